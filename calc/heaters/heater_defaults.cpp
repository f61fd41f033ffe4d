/*
 * Derives default efficiency, CO2, temperature, flow resistance and pressure from an appliance's
 * category, fuel and output, and converts a value known at one operating point to another. The
 * output curves live in two tables searched from the top, with a fallback row when nothing
 * matches. The efficiency and CO2 scalings call the same curves at both outputs and apply only the
 * ratio, so a typed value keeps its distance from the default. Undefiniert marks a result that
 * cannot be formed. The resistance, fireplace flow and group 4 temperature read EDaten, so that
 * data must be filled before they are called.
 */
#include "calc/heaters/heater_defaults.h"

#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/codes/codes.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// A row of a default-curve table applies to the listed category groups and
// fuels; an empty fuel list means every fuel. The first row that applies wins.
struct match_lists {
    std::array<int, 3> groups; // 0-padded; group 0 never occurs in a row
    std::array<int, 4> fuels;  // 0-padded; all zero = any fuel
};

// Padding zeros are skipped, so a category below 10, whose group is 0, does not match the unused
// places of a row.
bool is_listed(int v, const auto& list)
{
    for (int x : list)
        if (x != 0 && x == v) return true;
    return false;
}

// Only the first place is tested, so a fuel list must be filled from the front; a leading 0 would
// make the row match every fuel.
bool any_fuel(const std::array<int, 4>& f) { return f[0] == 0; }

bool row_applies(const match_lists& m, int group, int fuel)
{
    return is_listed(group, m.groups) && (any_fuel(m.fuels) || is_listed(fuel, m.fuels));
}

// Integer division keeps three-digit codes apart: 56 gives group 5 and 100 gives group 10, not
// group 1.
int group_of(int category) { return category / 10; }

// Efficiency eta = d + b log10(x), x clamped into [1, upper].
struct efficiency_row {
    match_lists m;
    double d, b, upper;
};
// Order matters: the group 5 row without fuels must stay below the two with fuels, or it would
// hide them. It and the group 10 row give efficiency 0, which f_ScaleByEfficiencyRatio turns into
// Undefiniert instead of dividing by it.
constexpr efficiency_row kEfficiencyRows[] = {
    {{{5}, {50, 60, 70}}, 0.6865, 0.0435, 2000},
    {{{5}, {80, 81, 85, 86}}, 0.67, 0.06, 1000},
    {{{5}, {}}, 0, 0, 1000},
    {{{6}, {}}, 0.96, 0.01, 1000},
    {{{7}, {}}, 0.98, 0.01, 1000},
    {{{10}, {}}, 0, 0, 1000},
};
constexpr efficiency_row kEfficiencyOther{{}, 0.85, 0.01, 1000};

// CO2 by output: form 1 F / (1 - E log10 x), form 2 F + E log10 x, form 3 F;
// x clamped into [lo, hi].
struct co2_row {
    match_lists m;
    int form;
    double F, E, lo, hi;
};
// Group 9 stands in both the form 1 and the form 2 rows, and the fuel decides between them. With E
// at most 0.08 and x at most 100, the form 1 denominator stays at 0.84 or more, so a new row must
// keep E log10(hi) below 1.
constexpr co2_row kCO2Rows[] = {
    {{{1, 6}, {}}, 1, 0.112, 0.076, 10, 100},
    {{{2, 7}, {20, 21, 25}}, 1, 0.086, 0.078, 10, 100},
    {{{2, 7}, {30}}, 1, 0.085, 0.079, 10, 100},
    {{{2, 7}, {31}}, 1, 0.089, 0.076, 10, 100},
    {{{2, 7}, {40}}, 1, 0.1, 0.08, 10, 100},
    {{{3}, {}}, 3, 0.07, 0, 10, 100},
    {{{4, 5, 9}, {20, 21, 25}}, 1, 0.051, 0.075, 10, 100},
    {{{4, 5, 9}, {30}}, 1, 0.049, 0.078, 10, 100},
    {{{4, 5, 9}, {31}}, 1, 0.052, 0.074, 10, 100},
    {{{4, 5, 9}, {40}}, 1, 0.059, 0.079, 10, 100},
    {{{5, 9}, {50, 60, 70}}, 2, 0.041, 0.027, 100, 2000},
    {{{5, 9}, {80, 81, 85, 86}}, 2, 0.06, 0.02, 10, 1000},
};
// F = 0 makes the CO2 of an unlisted pair of group and fuel 0 rather than Undefiniert;
// f_ScaleByCO2Ratio catches that zero before dividing.
constexpr co2_row kCO2Other{{}, 1, 0, 0, 10, 100};

bool is_engine(int category) { return category % 10 == 6; }

} // namespace

double f_DefaultEfficiencyByOutput(int category, int fuel, double QN)
{
    if (category == vx::kCategoryMasonryHeater) return 0.76;
    // Without this test the clamp below would lift an output of 0 to 1 kW and return a plausible
    // efficiency for an appliance without output.
    if (f_IsUndefined(QN) || f_RealLE(QN, 0.0)) return Undefiniert;
    const int g = group_of(category);
    const efficiency_row* row = &kEfficiencyOther;
    for (const auto& r : kEfficiencyRows)
        if (row_applies(r.m, g, fuel)) {
            row = &r;
            break;
        }
    // Beyond the upper end the curve stays flat. Category 61 at 100 kW gives 0.96 + 0.01 x 2 =
    // 0.98, and from 1000 kW upwards 0.99.
    const double x = f_RealClamp(QN, 1.0, row->upper);
    return row->d + row->b * std::log10(x);
}

double f_DefaultCO2ByOutput(int category, int fuel, double QN)
{
    // Tested before the output, so category 100 gets its value even when QN is undefined.
    if (category == 100) return fuel == 102 ? 0.025 : 0.0;
    if (f_IsUndefined(QN) || f_RealLE(QN, 0.0)) return Undefiniert;
    const int g = group_of(category);
    const co2_row* row = &kCO2Other;
    for (const auto& r : kCO2Rows)
        if (row_applies(r.m, g, fuel)) {
            row = &r;
            break;
        }
    // Group 1 gives 0.112 / (1 - 0.076 x 1) = 0.1212 at 10 kW and 0.112 / (1 - 0.076 x 2) = 0.1321
    // at 100 kW; outputs outside that span take the value of the nearer end.
    const double x = f_RealClamp(QN, row->lo, row->hi);
    double co2 = row->F;
    if (row->form == 1) co2 = row->F / (1.0 - row->E * std::log10(x));
    else if (row->form == 2) co2 = row->F + row->E * std::log10(x);
    return f_RoundDecimals(4, co2);
}

double f_DefaultCO2ByCategory(int category)
{
    if (category == 91) return 0.08;
    if (category >= 31 && category <= 34) return 0.07;
    if (category >= 51 && category <= 54) return 0.081;
    return Undefiniert;
}

double f_DefaultFlueTempByCategory(int category)
{
    if ((category >= 31 && category <= 34) || (category >= 50 && category <= 54)) return 523.0;
    if (category == 80 || category == 100) return 353.0;
    // Atmospheric gas appliances with draught diverter: 130 K above the
    // outside air at the diverter.
    if (group_of(category) == 4) return 130.0 - (EDaten.UmgE.TuV[0].Value - vx::kCelsiusZero) + vx::kCelsiusZero;
    return Undefiniert;
}

double f_DefaultHeaterResistance(int w, int load)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const TWerzE& we = EDaten.WerzE[w];
    const int c = we.Kategorie.Code;
    // Engines are recognised by the last digit in whatever group, so this must precede the group
    // tests: code 16 gets 1050 Pa, not the 50 Pa of group 1.
    if (is_engine(c)) return 1050.0;
    if (c == vx::kCategoryOpenFireplace || c == vx::kCategoryMasonryHeater) return 0.0;
    const int g = group_of(c);
    if (f_IsMFBCalc()) {
        if (g == 1 || g == 2 || g == 6 || g == 7) return 50.0;
        if (g == 5) return we.MitGeblaese.Code == 2 ? 9.0 : 0.0;
        return 0.0;
    }
    if (f_WKatWithFan(c) || we.MitGeblaese.Code == 2) {
        // A load other than 1 reads the nominal entry, which keeps the index at 1 or 2.
        const int l = (load == 1) ? 1 : 2;
        return we.HGV[l].Value;
    }
    return 0.0;
}

double f_DefaultHeaterPressure(int c, int /*fuel*/, bool /*withFan*/, double QNnom, double QNload)
{
    if (is_engine(c)) return 50.0;
    if (c == 100) return 0.0;
    if (c == 91 || c == 80) return 1.0;
    const int g = group_of(c);
    const bool fanGroup = g == 1 || g == 2 || g == 6 || g == 7;
    if (f_IsMFBCalc()) {
        if (fanGroup) return 50.0;
        if (g == 3 || g == 5) return 9.0;
        if (g == 4) return 3.1;
        return Undefiniert;
    }
    // The 9 Pa apply at nominal output and fall with the square of the load: 30 kW nominal at 10
    // kW gives 9 / 9 = 1 Pa.
    if (g == 3 || g == 5) return f_ScalePressureBySquaredRatio(9.0, QNnom, QNload);
    if (g == 4) return f_ScalePressureBySquaredRatio(3.1, QNnom, QNload);
    if (fanGroup) {
        if (f_IsUndefined(QNload) || f_RealLE(QNload, 0.0)) return Undefiniert;
        // The lower clamp keeps the logarithmic curve positive: up to 100 kW it gives -47 + 38.5 x
        // 2 = 30 Pa, at 1000 kW 68.5 Pa.
        const double x = f_RealClamp(QNload, 100.0, 1000000.0);
        return -47.0 + 38.5 * std::log10(x);
    }
    return Undefiniert;
}

// Length of the open edge for n open sides; an unlisted shape or number of sides gives 0. A
// rectangle with A = 1 and B = 0.5 gives 1, 1.5, 2 and 3 m for one to four sides.
double f_OutlineLength(int n, int floorShape, double A, double B)
{
    double L = 0.0;
    if (floorShape == 2) {
        // Elliptic floor: the open part of the perimeter of the ellipse whose
        // visible half-axes are A and B.
        switch (n) {
        case 1: L = A; break;
        // Doubling a side completes the visible arc to a full ellipse, of which a quarter is open
        // here and a half with three sides.
        case 2: L = f_EllipsePerimeter(2 * A, 2 * B) / 4; break;
        case 3: L = f_EllipsePerimeter(A, 2 * B) / 2; break;
        case 4: L = f_EllipsePerimeter(A, B); break;
        default: break;
        }
    } else if (floorShape == 4) {
        switch (n) {
        case 1: L = A; break;
        case 2: L = A + B; break;
        case 3: L = A + 2 * B; break;
        case 4: L = 2 * (A + B); break;
        default: break;
        }
    }
    return f_RoundDecimals(3, L);
}

double f_CrossSectionFromOutline(int n, int floorShape, int openingShape, double A, double B, double H)
{
    // A temporary cross-section record lets f_QArea compute the area for the opening shape, with
    // the outline as width; no project record is touched.
    TQuerschnittE q{};
    q.AlterXY.Code = 1;
    q.QForm.Code = openingShape;
    q.QX.Value = f_OutlineLength(n, floorShape, A, B);
    q.QY.Value = H;
    q.QZ.Code = 1;
    return f_RoundDecimals(4, f_QArea(q, false, false));
}

double f_StoveMassFlow(int w)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const TWerzE& we = EDaten.WerzE[w];
    const double Ao = f_CrossSectionFromOutline(we.OKSeiten.Code, we.OKBoForm.Code, we.OKOeForm.Code,
                                                we.OKBoA.Value, we.OKBoB.Value, we.OKOeH.Value);
    const double L = f_OutlineLength(we.OKSeiten.Code, we.OKBoForm.Code, we.OKBoA.Value, we.OKBoB.Value);
    // 500 m3/h of flue gas per m2 of fire opening at 1.2 kg/m3 over 3600 s,
    // one fifth more for an opening wider than it is high.
    double m = Ao * 500.0 / 3600.0;
    // L is the whole open outline, so a fireplace open on several sides compares the sum of its
    // sides with the height.
    if (f_RealGT(L, we.OKOeH.Value)) m *= 1.2;
    return f_RoundDecimals(5, m);
}

double f_ScaleByEfficiencyRatio(int category, int fuel, double value, double QNfrom, double QNto)
{
    const double g = f_DefaultEfficiencyByOutput(category, fuel, QNfrom);
    if (f_IsUndefined(g)) return Undefiniert;
    if (f_RealEQ(g, 0.0)) return Undefiniert;
    // Category 61 with 0.95 at 10 kW gives 0.95 x 0.98 / 0.97 = 0.9598 at 100 kW.
    return f_RoundDecimals(4, value * f_DefaultEfficiencyByOutput(category, fuel, QNto) / g);
}

double f_ScaleByCO2Ratio(int category, int fuel, double value, double QNfrom, double QNto)
{
    const double g = f_DefaultCO2ByOutput(category, fuel, QNfrom);
    if (f_IsUndefined(g)) return Undefiniert;
    if (f_RealEQ(g, 0.0)) return Undefiniert;
    return f_RoundDecimals(4, value * f_DefaultCO2ByOutput(category, fuel, QNto) / g);
}

double f_ScaleByMassFlowRatio(int category, int fuel, double value, double CO2from, double CO2to,
                              double QFfrom, double QFto)
{
    const double m0 = f_FlueGasMassFlowFromCO2(category, fuel, CO2from, QFfrom);
    // The mass flow at the starting point is the divisor, so an undefined or zero one ends the
    // scaling here.
    if (f_IsUndefined(m0) || f_RealEQ(m0, 0.0)) return Undefiniert;
    return f_RoundDecimals(5, value * f_FlueGasMassFlowFromCO2(category, fuel, CO2to, QFto) / m0);
}

double f_ScaleTempByLoad(double T, double from, double to)
{
    if (f_IsUndefined(from) || f_RealEQ(from, 0.0)) return Undefiniert;
    // The excess over 20 degC scales with the load.
    return f_RoundDecimals(1, 293.0 + (T - 293.0) * to / from);
}

double f_ScalePressureBySquaredRatio(double p, double from, double to)
{
    // Catches a zero starting load before the division below. A negative pressure is then returned
    // as it is, without scaling.
    if (f_RealEQ(p, 0.0) || f_RealEQ(from, 0.0) || f_RealEQ(to, 0.0)) return 0.0;
    if (f_RealLT(p, 0.0)) return p;
    const double r = to / from;
    return f_RoundDecimals(1, p * r * r);
}

// The divisor comes first: a = 0.9 and b = 18 give 20.
double f_QuotientRound2(double a, double b)
{
    if (f_IsUndefined(a) || f_RealEQ(a, 0.0)) return Undefiniert;
    return f_RoundDecimals(2, b / a);
}

double f_QuotientRound4(double a, double b)
{
    if (f_IsUndefined(a) || f_RealEQ(a, 0.0)) return Undefiniert;
    return f_RoundDecimals(4, b / a);
}
