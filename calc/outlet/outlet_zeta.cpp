/*
 * Finds the coefficients of chimney outlets and evaluates the project's Duese and Muendung inputs.
 * f_ZetaMuendung tries the specially handled codes first, then the fixed values, then the diameter
 * tables, and passes a code found in none of them to the general fitting lookup. Diameters enter
 * it in metres and are converted for the tables, which are in millimetres. P_CaseSetDuese works on
 * one case of the calculation record and relies on the top section's item values there. The
 * Muendung rule predicates decide which value f_MuendungPL returns when none was typed in.
 */
#include "calc/outlet/outlet_zeta.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/norm_options.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

bool one_of(std::int32_t c, std::initializer_list<std::int32_t> l)
{
    for (auto x : l)
        if (x == c) return true;
    return false;
}

struct FixedOutlet {
    std::int32_t code;
    double zeta;
};

// Catalogue outlets with a fixed coefficient.
constexpr FixedOutlet kFixedOutlets[] = {
    {90, 0},         {105101, 0},     {105102, 0},     {106011, 0},     {106021, 0},     {192001, 0},
    {199200, 0},     {999110, 0},     {999120, 0},     {1297002, 0},    {1297009, 0},    {1297020, 0},
    {1363060, 0},    {11298001, 0},   {13791104, 0},   {13791203, 0},   {13791204, 0},   {13793101, 0},
    {13793201, 0},   {13793301, 0},   {94, 0.7},       {95, 1.6},       {96, 1.6},       {97, 1.6},
    {98, 1.6},       {99, 1.6},       {101101, 1.6},   {129705, 1.6},   {199100, 1.6},   {999901, 1.6},
    {103601, 1.0},   {106301, 1.0},   {1363010, 1.0},  {1363050, 1.0},  {1363080, 1.0},  {104801, 0.2},
    {134301, 0.2},   {1297000, 0.2},  {106304, 0.1},   {106305, 0.1},   {185900, 0.1},   {999180, 0.1},
    {1099200, 0.1},  {1099210, 0.1},  {1099220, 0.1},  {1099230, 0.1},  {1099240, 0.1},  {1099250, 0.1},
    {1099260, 0.1},  {1363040, 0.1},  {134810, 1.66},  {134830, 1.66},  {134820, 2.0},   {999200, 2.0},
    {999902, 2.0},   {1297003, 2.0},  {1297006, 2.0},  {1297010, 2.0},  {1297012, 2.0},  {1297015, 2.0},
    {1297016, 2.0},  {1297021, 2.0},  {11297801, 2.0}, {11297901, 2.0}, {134840, 1.18},  {134850, 1.85},
    {999130, 1.5},   {999140, 1.41},  {999150, 1.41},  {999160, 0.84},  {999170, 0.84},  {999190, 0.4},
    {1363020, 0.6},  {1363030, 0.6},  {1363070, 0.6},  {11297101, 1.25}, {11297102, 0.42}, {11297103, 0.542},
    {11297201, 0.75}, {11297301, 0.86}, {11297401, 0.38}, {11297501, 0.37}, {11297701, 0.37}, {11297601, 1.37},
    {11298101, 0.66}, {13791101, 1.4}, {13791102, 1.4}, {13791103, 1.4}, {13791201, 1.4}, {13791202, 1.4},
    {13791401, 1.4}, {13791402, 1.4}, {13792101, 0.3}, {13792102, 0.3}, {13792103, 0.3}, {13792104, 0.3},
    {13792201, 0.3}, {13792202, 0.3}, {13792301, 0.3}, {13792302, 0.3}};

// The pairs stay text until a lookup hits the code; in each row the diameters rise from left to
// right.
struct OutletTable {
    std::int32_t code;
    const char* pairs; // diameter in mm, zeta
};

// Catalogue outlets measured over the nominal diameter (tables T1..T13).
constexpr OutletTable kOutletTables[] = {
    {1297001, "80, 1.78, 100, 1.42, 130, 1.05, 150, 1.07, 180, 0.99, 200, 0.97, 250, 0.94, 300, 0.91, 350, "
              "0.90, 400, 0.93, 450, 0.88, 500, 0.85, 600, 0.80"},
    {1297004, "80, 1.96, 100, 1.57, 130, 1.44, 140, 1.34, 150, 1.25, 180, 1.21, 200, 1.09, 250, 0.87, 300, "
              "0.72, 350, 0.62, 400, 0.62, 450, 0.55, 500, 0.49, 600, 0.41"},
    {1297005, "80, 0.68, 100, 0.74, 130, 0.80, 140, 0.81, 150, 0.83, 180, 0.86, 200, 0.87, 250, 0.90, 300, "
              "0.91, 350, 0.94, 400, 0.95, 450, 0.95, 500, 0.96, 600, 0.97"},
    {1297007, "80, 1.01, 100, 0.81, 130, 0.62, 150, 0.54"},
    {1297008, "155, 1.17, 180, 1.01, 200, 0.91, 230, 0.79, 280, 0.65"},
    {1297011, "155, 1.14, 180, 0.98, 200, 0.89, 230, 0.77, 280, 0.63"},
    {1297013, "150, 1.18, 180, 0.98, 200, 0.89, 250, 0.71, 300, 0.59"},
    {1297014, "130, 1.37, 180, 0.99, 230, 0.77"},
    {1297017, "80, 1.96, 100, 1.57, 130, 1.44, 150, 1.25, 180, 1.21, 200, 1.09, 250, 0.87, 300, 0.72"},
    {1297018, "80, 0.68, 100, 0.74, 130, 0.80, 150, 0.83, 180, 0.86, 200, 0.87, 250, 0.90, 300, 0.91"},
    {1297019, "80, 1.78, 100, 1.42, 130, 1.05, 150, 1.07, 180, 0.99, 200, 0.97, 250, 0.94, 300, 0.91"},
    {1363090, "80, 0.54, 100, 0.84, 110, 0.82, 120, 0.81, 125, 0.8, 130, 0.79, 140, 0.77, 150, 0.76, 160, "
              "0.74, 175, 0.71, 180, 0.7, 200, 0.67, 250, 0.59"},
    {1363100, "80, 0.87, 100, 0.52, 110, 0.52, 120, 0.5, 125, 0.5, 130, 0.5, 140, 0.48, 150, 0.48, 160, 0.48, "
              "175, 0.46, 180, 0.46, 200, 0.44, 250, 0.42"},
};

struct InletCoefficient {
    std::int32_t code;
    double zeta;
};

// A listed 0, as for 999901, is a real coefficient and differs from a code not listed, for which
// f_MuendungCoefficient returns 2.3.
constexpr InletCoefficient kInletCoefficients[] = {
    {103601, 4.2},   {106011, 2.5},    {106021, 2.5},     {999180, 1.7},    {999190, 1.7},    {999200, 3.2},
    {999902, 3.2},   {11297501, 3.2},  {11297601, 3.2},   {11297701, 3.2},  {11297801, 3.2},  {11297901, 3.2},
    {999901, 0},     {1297000, 1.2},   {1363020, 1.0},    {1363040, 3.5},   {11297101, 0.82}, {11297102, 2.01},
    {11297103, 1.388}, {11297201, 2.44}, {11297301, 0.61}, {11297401, 0.55}};

// Skips blanks and commas, reads one number and moves pos behind it. On failure pos goes to the
// end of the text, so the second read of a pair fails as well.
double number_at(std::string_view s, std::size_t& pos)
{
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == ',')) ++pos;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), v);
    if (ec != std::errc()) {
        pos = s.size();
        return Undefiniert;
    }
    pos = static_cast<std::size_t>(p - s.data());
    return v;
}

// A diameter of 0.15 m is looked up as 150 mm; a code without a table gives Undefiniert.
double table_zeta(std::int32_t code, double diameter)
{
    for (const auto& t : kOutletTables)
        if (t.code == code) return vx::interpolate_diameter_table(t.pairs, diameter * 1000);
    return Undefiniert;
}

bool small_diameter(double d) { return f_RealGE(d, 0.03) && f_RealLE(d, 0.06); }

} // namespace

// Parses the text anew at each call and rounds the interpolated coefficient to two decimals. An
// undefined diameter or a text without a complete pair gives Undefiniert.
double vx::interpolate_diameter_table(std::string_view pairs, double diameterMm)
{
    if (f_IsUndefined(diameterMm)) return Undefiniert;
    std::vector<vx::ZetaPoint> p;
    std::size_t pos = 0;
    while (pos < pairs.size()) {
        const double d = number_at(pairs, pos);
        const double z = number_at(pairs, pos);
        // An incomplete pair ends the reading but keeps the earlier points: "80, 1.01, 100" yields
        // just the point 80 with 1.01.
        if (f_IsUndefined(d) || f_IsUndefined(z)) break;
        p.push_back({d, z});
    }
    if (p.empty()) return Undefiniert;
    return f_RoundDecimals(2, vx::interpolate_points(p.data(), static_cast<int>(p.size()), diameterMm));
}

double f_ZetaMuendung(std::int32_t code, double ratio, double diameter)
{
    if (code == 91 || code == 92) {
        // The zero ratio is caught here because the formula below divides by it.
        if (f_RealEQ(ratio, 0)) return code == 91 ? 1.5 : 1.0;
        // A very narrow shape counts as ratio 1/9, not 1/10.
        const double inv = f_RealLE(ratio, 0.1) ? 9 : 1 / ratio;
        // Ratio 1 gives 1, ratio 0.5 gives 0.5 * (1 + 2) = 1.5, and ratio 0.1 gives 0.5 * (1 + 9)
        // = 5.
        return 0.5 * (1 + inv);
    }
    if (code == 101) return f_ZetaGrille(0.9);
    if (code == 106302 || code == 106303) return f_RealLT(diameter, 0.15) ? 0.1 : 0.2;
    // These two codes also stand in kOutletTables, so they must be handled before the table loop,
    // which would skip their fixed value for small diameters. At 50 mm this code gives 0.4, while
    // 70 mm goes to the table although that begins at 80.
    if (code == 1363090) return small_diameter(diameter) ? 0.4 : table_zeta(code, diameter);
    if (code == 1363100) return small_diameter(diameter) ? 0.5 : table_zeta(code, diameter);
    for (const auto& f : kFixedOutlets)
        if (f.code == code) return f.zeta;
    for (const auto& t : kOutletTables)
        if (t.code == code) return table_zeta(code, diameter);
    return f_ZetaFitting(2, code, 1, 0, 0, 0);
}

double f_MuendungCoefficient(std::int32_t code)
{
    for (const auto& c : kInletCoefficients)
        if (c.code == code) return c.zeta;
    return 2.3;
}

// Zeta passes through unchanged, except that the four listed codes and negative values give 0.
double f_ZetaMuendungDeduction(std::int32_t code, double zeta)
{
    if (one_of(code, {101101, 134301, 999901, 999902})) return 0;
    if (zeta < 0) return 0;
    return zeta;
}

bool f_TopSchoIsRiSpaCounterFlow()
{
    // The material code is stored with the product, so the top section is first turned into its
    // product set.
    const int p = f_SManSetOfLetter(f_TopSchoSection());
    return f_AKManTwoSections(p) && p >= 0 && EDaten.AKManE[p].RiSpaMatE.Code == 530;
}

bool f_DueseVorh() { return EDaten.KonzepE.DueseVorh.Code == 2; }

// Copies the project's Duese inputs into case c and derives the second cross-section from the
// first. The item values A and Dh of the top section must be in the case before the call.
void P_CaseSetDuese(int c)
{
    if (c < 0 || c > 123) return;
    const TDuese& d = EDaten.KonzepE.Duese;
    TBer& ber = BDaten.Ber[c];
    TDueseB& b = ber.Duese;
    b.WidArt = d.WidArt.Code;
    b.KonusWin = d.KonusWin.Value;
    b.Dh2_Dh1 = d.Dh2_Dh1.Value;
    b.Dh2_Dh1Quadrat = b.Dh2_Dh1 * b.Dh2_Dh1;
    const int top = f_TopSchoSection();
    // Without a top section in the table, A1 and Dh1 keep what the case held, and the products
    // below use that.
    if (vx::flue_items::in_table(top)) {
        b.A1 = ber.Item[top].A;
        b.Dh1 = ber.Item[top].Dh;
    }
    // The area follows the squared ratio, Dh the plain one: with a ratio of 0.8, A1 = 0.05 gives
    // A2 = 0.032, and Dh1 = 0.25 gives Dh2 = 0.2.
    b.A2 = b.Dh2_Dh1Quadrat * b.A1;
    b.Dh2 = b.Dh2_Dh1 * b.Dh1;
}

namespace {
// A code other than 1 and 2 is neither yes nor no, so both helpers return false for it.
bool yes(const TAuswahlCode& v) { return v.Code == 2; }
bool no(const TAuswahlCode& v) { return v.Code == 1; }
} // namespace

bool f_MuendungRuleA()
{
    const TMuendung& m = EDaten.KonzepE.MuendungE;
    // Both first answers must be an explicit no. After that W_GT_40 suffices alone, while W_GT_25
    // needs M_First_VBR and S_GT_100 as well.
    return no(m.H_GE_40) && no(m.D_GE_230) &&
           (yes(m.W_GT_40) || (yes(m.W_GT_25) && yes(m.M_First_VBR) && yes(m.S_GT_100)));
}

bool f_MuendungRuleB()
{
    const TMuendung& m = EDaten.KonzepE.MuendungE;
    // L_GT_15 only must not be yes, so a code that is neither yes nor no passes here, unlike the
    // no tests of rule A.
    return !yes(m.L_GT_15) && yes(m.HW_GT_10) && yes(m.BW_GT_30);
}

bool f_MuendungRuleMet() { return f_MuendungRuleA() || f_MuendungRuleB(); }

bool f_MuendungRegionRules()
{
    const int r = EDaten.KonzepE.MuendungE.Region.Code;
    return f_NormSeries2() && (r == 1 || r == 2);
}

double f_MuendungPL()
{
    const TMuendung& m = EDaten.KonzepE.MuendungE;
    // With bit 0 clear the value was not filled by the program, and it takes precedence over
    // region and rules.
    if ((m.PL.State & 1) == 0) return m.PL.Value;
    if (!f_MuendungRegionRules() || !f_MuendungRuleMet()) return 0;
    // Region can only be 1 or 2 here, because f_MuendungRegionRules has turned away the others;
    // region 2 therefore gets 25.
    return m.Region.Code == 1 ? 40 : 25;
}
