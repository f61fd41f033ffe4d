/*
 * Works out how well flue walls hold heat and how the temperature falls across them.
 * Conductivities are first written into the layer records of EDaten from estimated or calculated
 * layer temperatures; the resistance functions then read them, so an update must come before a
 * resistance is asked for. Shell, gap and additional-layer resistances are referred to an inner
 * hydraulic diameter, and P_AKManWallData combines shell and gap values or resistance groups for
 * the section set-up. A separate path copies one wall into the global WallLayerTable and computes
 * its face temperatures. Missing conductivities or diameters mostly show up as Undefiniert or
 * false.
 */
#include "calc/walls/wall_resistance.h"

#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/layer_temp_profile.h"
#include "calc/walls/materials.h"
#include "core/codes/codes.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "modules/modules_service.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"

#include <algorithm>
#include <cmath>

namespace {

bool valid(int a) { return vx::flue_items::in_table(a); }
bool valid_b(int b) { return b == 1 || b == 2; }
// A negative material code marks an empty layer slot; code 0 counts as a material.
bool has_material(const TSchichtE& l) { return l.Mat.Code >= 0; }

// The five standard resistance groups of the installation norm, m2 K/W.
constexpr double kWdwGroups[5] = {0.0, 0.12, 0.22, 0.4, 0.65};

// Hydraulic diameter of one flue of the section with the given sides.
double hydraulic(int shape, double X, double Y, double R)
{
    return f_HydraulicDiameter(f_ShapeArea(shape, X, Y, R, 1), f_ShapePerimeter(shape, X, Y, R));
}

struct Growth {
    int shape;
    double X, Y, R;
};

Growth start_of(const TQuerschnittE& section, bool setCorner)
{
    // The corner default is applied to a copy, so the caller's cross-section keeps its own radius.
    TQuerschnittE q = section;
    if (setCorner)
        P_QDefaultCornerRadius(q);
    else
        q.EckenRadius.Value = 0;
    return {f_ShapeCode(q.QForm.Code), q.QX.Value, q.QY.Value, q.EckenRadius.Value};
}

// The cylindrical sum over layers, EN 13384-1: R = y Dh0 / 2 * sum
// ln(Dh_k / Dh_k-1) / lambda_k, referred to the inner hydraulic diameter.
// skipThinClosedGaps: closed air gaps below 1 cm add no resistance (they
// still enlarge the diameter), as for the additional chimney layers.
double cylindrical(const TQuerschnittE& section, bool setCorner, const TSchichtList& layers, int count,
                   bool skipThinClosedGaps)
{
    Growth g = start_of(section, setCorner);
    const double y = f_FormFactor(g.shape);
    const double Dh0 = hydraulic(g.shape, g.X, g.Y, g.R);
    if (!f_RealGT(Dh0, 0)) return Undefiniert;
    double prev = Dh0;
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const TSchichtE& l = layers[i];
        if (!has_material(l)) continue;
        if (f_RiSpaVentilated(l.Mat.Code)) break; // the ventilated gap ends the wall
        const double d = l.Dicke.Value;
        g.X += 2 * d;
        g.Y += 2 * d;
        g.R += d;
        const double Dh = hydraulic(g.shape, g.X, g.Y, g.R);
        if (!f_RealGT(Dh, 0)) return Undefiniert;
        // A skipped gap also escapes the conductivity check below, so a missing Wlz there does not
        // make the whole wall undefined.
        const bool thinClosed = skipThinClosedGaps && f_RiSpaClosed(l.Mat.Code) && f_RealLT(d, 0.01);
        if (!thinClosed) {
            if (!f_RealGT(l.Wlz.Value, 0)) return Undefiniert;
            sum += std::log(Dh / prev) / l.Wlz.Value;
        }
        // Must advance for a skipped gap too, so that the next layer's logarithm starts at its
        // real inner diameter.
        prev = Dh;
    }
    // Example with y = 1: inner diameter 0.2 m and one layer of 0.1 m at lambda 1 give Dh = 0.4,
    // ln 2 = 0.693 and R = 0.5 * 0.2 * 0.693 = 0.069.
    return y * 0.5 * Dh0 * sum;
}

} // namespace

// Returns a copy that callers may change without touching EDaten. An invalid product or shell
// gives six empty slots, not an error.
TSchichtList vx::shell_layers(int a, int b)
{
    TSchichtList l{};
    for (int i = 1; i <= 6; ++i) {
        l[i].Mat.Code = -1;
        if (valid(a) && valid_b(b)) l[i] = EDaten.AKManE[a].Schicht(b, i);
    }
    return l;
}

int vx::wdw_item_kind(int a) { return a >= 34 ? 1 : 2; }

double f_LayerMeanTemp(int a, int b, int i, int n)
{
    if (!valid(a)) return Undefiniert;
    // Share of the temperature drop still ahead at layer i. With n = 2 it is 1.0 for layer 1 and
    // 0.5 for layer 2; the clamp holds it within 0..1 when i lies outside 1..n, and n <= 0 counts
    // as fully hot.
    const double e = n <= 0 ? 1.0 : std::clamp(static_cast<double>(n - i + 1) / n, 0.0, 1.0);
    double g = EDaten.AKManE[a].Tmax.Value;
    // For chimney items that pass the soot-fire check, a positive operating temperature in the
    // record replaces the product's Tmax. It is held in degrees Celsius, hence the offset.
    if (vx::flue_items::chimney(a) && f_IvsSootFireOk() && EDaten.RuBE.IVSBetriebstemperatur.Code > 0)
        g = EDaten.RuBE.IVSBetriebstemperatur.Code + vx::kCelsiusZero;
    double h = vx::kCelsiusZero;
    if (f_AKManIsShaftWithPipe(a)) {
        // Pipe in a shaft: the inner shell falls to the middle temperature,
        // the outer one starts from it.
        const double mid = (g + vx::kCelsiusZero) / 2;
        if (b == 1)
            h = mid;
        else
            g = mid, h = vx::kCelsiusZero;
    }
    return h + (g - h) * e;
}

double f_AKManMeanTmax(int a) { return valid(a) ? (EDaten.AKManE[a].Tmax.Value + vx::kCelsiusZero) / 2 : Undefiniert; }

// A one-shell wall (MArt 2) has no layers and counts 0. Filled slots are counted wherever they
// stand, so the result need not be the index of the last one.
int f_AKManLayerCount(int a, int b)
{
    if (!valid(a) || !valid_b(b) || EDaten.AKManE[a].MArt[b].Code == 2) return 0;
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        if (has_material(EDaten.AKManE[a].Schicht(b, i))) ++n;
    return n;
}

// Only values whose State carries the bits of 3 are recalculated; others stay as entered. Layer
// thicknesses must already be set, because f_MaterialLambda depends on them.
void P_AKManUpdateLayerLambdas(int a, int b, bool profile)
{
    if (!valid(a) || !valid_b(b)) return;
    TAKManE& p = EDaten.AKManE[a];
    if (p.MArt[b].Code == 2) {
        if (f_HasBits(p.Mantel[b].Wdw.State, 3)) p.Mantel[b].Wdw.Value = f_WdwCodeToValue(p.Mantel[b].Bez.Code);
        return;
    }
    const int n = f_AKManLayerCount(a, b);
    for (int i = 1; i <= 6; ++i) {
        TSchichtE& l = p.Schicht(b, i);
        if (!has_material(l) || !f_HasBits(l.Wlz.State, 3)) continue;
        double Tm = 0;
        if (profile) Tm = f_CaseSectionTempProfile(a, b, i);
        // A profile result of 0 means no temperature was available, so the linear estimate takes
        // over; it is also used whenever profile is false.
        if (Tm == 0) Tm = f_LayerMeanTemp(a, b, i, n);
        l.Wlz.Value = f_MaterialLambda(l.Mat.Code, l.Dicke.Value, Tm);
    }
}

void P_SZusSchichtLambdas(int zone)
{
    if (zone < 1 || zone > 3) return;
    for (int i = 1; i <= 6; ++i) {
        TSchichtE& l = EDaten.SZusSchicht(zone, i);
        // Additional layers are all evaluated at the same fixed temperature and rounded to two
        // decimals, unlike the product layers above.
        if (has_material(l) && f_HasBits(l.Wlz.State, 3))
            l.Wlz.Value = f_RoundDecimals(2, f_MaterialLambda(l.Mat.Code, l.Dicke.Value, vx::kCelsiusZero));
    }
}

// One complete layer is enough here, so f_ShellResistanceSum can still return Undefiniert when
// another layer lacks its conductivity.
bool f_ShellHasValues(int mart, const TMantelE& mantel, const TSchichtList& layers)
{
    if (mart == 2)
        return mantel.Bez.Code >= 0 && f_RealGT(mantel.Dicke.Value, 0) && f_RealGT(mantel.Wdw.Value, 0);
    for (int i = 1; i <= 6; ++i)
        if (has_material(layers[i]) && f_RealGT(layers[i].Dicke.Value, 0) && f_RealGT(layers[i].Wlz.Value, 0))
            return true;
    return false;
}

// Ignores curvature, so no cross-section is needed. Layers of 0.05 m at 0.04 and 0.1 m at 1.0 give
// 1.25 + 0.1 = 1.35. A mart other than 1 or 2 gives 0.
double f_ShellResistanceSum(int mart, const TMantelE& mantel, const TSchichtList& layers)
{
    if (mart == 2) return mantel.Wdw.Value;
    if (mart != 1) return 0;
    double sum = 0;
    for (int i = 1; i <= 6; ++i) {
        if (!has_material(layers[i])) continue;
        if (!f_RealGT(layers[i].Wlz.Value, 0)) return Undefiniert;
        sum += layers[i].Dicke.Value / layers[i].Wlz.Value;
    }
    return sum;
}

double f_WallResistance(const TQuerschnittE& q, int mart, const TMantelE& mantel, bool setCorner,
                        const TSchichtList& layers)
{
    if (mart == 2) return mantel.Wdw.Value;
    return cylindrical(q, setCorner, layers, 6, false);
}

double f_AKManShellResistance(int a, int b, bool firstOnly)
{
    if (!valid(a) || !valid_b(b)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    TSchichtList layers = vx::shell_layers(a, b);
    // Emptying slots 2 to 6 leaves only the innermost layer. It has no effect on a one-shell wall,
    // whose resistance comes from Wdw.
    if (firstOnly)
        for (int i = 2; i <= 6; ++i) layers[i].Mat.Code = -1;
    double R = f_WallResistance(p.QS[b], p.MArt[b].Code, p.Mantel[b], true, layers);
    if (f_RealLT(R, 0.001)) R = 0;
    // Layered walls are taken down to a group or to two decimals; the stated value of a one-shell
    // wall is used unchanged.
    if (p.MArt[b].Code != 2) R = f_WdwGroupValue(vx::wdw_item_kind(a), R);
    return R;
}

// Resistance between pipe and shaft, referred to the pipe's inner diameter Dh. It is 0 when there
// is no such gap, for code 501, and for an unfilled gap when the group setting is 2, because
// f_WdwGroupCombined takes the gap width into account itself.
double f_AKManGapResistance(int a)
{
    if (!f_AKManIsShaftWithPipe(a) || !f_AKManTwoSections(a)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    const double Dh = f_AKManHydraulicDiameter(a, 1, 1, 0, true);
    const double D = f_AKManHydraulicDiameter(a, 1, 2, 0, true);
    const double e = f_AKManAnnularGap(a);
    if (!f_RealGT(Dh, 0) || !f_RealGT(D, 0) || !f_RealGE(e, 0)) return Undefiniert;
    const int code = p.RiSpaMatE.Code;
    if (f_RiSpaMatGroupA(code) || f_RiSpaMatGroupB(code)) {
        const double lambda = f_MaterialLambda(code, e, f_AKManMeanTmax(a));
        if (!f_RealGT(lambda, 0)) return Undefiniert;
        const double y = f_FormFactor(f_ShapeCode(p.QS[1].QForm.Code));
        // D cancels out, leaving y * Dh / 2 * ln((D + 2e) / D) / lambda, the same form as one
        // layer in cylindrical().
        return (Dh / D) * std::log((D + 2 * e) / D) * (D * y / 2) / lambda;
    }
    // Each gap face adds 1/8, scaled to the inner surface by its diameter. With Dh = 0.2, D = 0.25
    // and e = 0.05 the two terms are 0.1 and 0.071, plus the air resistance between them.
    if (code != 501 && CommonData3.WdwGruppenWert[vx::wdw_item_kind(a)].Code != 2)
        return Dh / (8 * D) + f_RiSpaAirResistance(code, f_AKManMeanTmax(a), e) + Dh / (8 * (D + 2 * e));
    return 0;
}

// Not a pure query: a zone from 1 to 3 that is not in use has its layer flag in EDaten reset to 1,
// which makes f_SZusZoneHasLayers false for it.
bool f_SZusZoneUsed(int c)
{
    if (c == 1 || (c == 2 && EDaten.KonzepE.LageVerlauf.Code == 1)) return true;
    if (c >= 1 && c <= 3) EDaten.xSZusSchichtVorh[c].Code = 1;
    return false;
}

bool f_SZusZoneHasLayers(int c)
{
    if (!f_SZusZoneUsed(c) || EDaten.xSZusSchichtVorh[c].Code != 2) return false;
    // In the open, the layers are inspected only if SZusSchichtImFreienBekannt is 2 and
    // SZusSchichtImFreienWDW01 is not 2; otherwise the flag alone counts.
    if (c == 1 && (EDaten.SZusSchichtImFreienBekannt.Code != 2 || EDaten.SZusSchichtImFreienWDW01.Code == 2))
        return true;
    for (int i = 1; i <= 6; ++i) {
        const TSchichtE& l = EDaten.SZusSchicht(c, i);
        if (has_material(l) && f_RealGT(l.Dicke.Value, 0) && !f_IsUndefined(l.Wlz.Value)) return true;
    }
    return false;
}

double f_SZusResistance(int a, int c)
{
    if (a < 1 || a > 33 || !f_SZusZoneHasLayers(c)) return 0;
    TSchichtList layers{};
    for (int i = 1; i <= 6; ++i) layers[i] = EDaten.SZusSchicht(c, i);
    // Starts from the shaft section with corner radius 0 and leaves out thin closed gaps. Layers
    // without material simply add nothing.
    return cylindrical(EDaten.AKManE[a].QS[f_AKManShaftSection(a)], false, layers, 6, true);
}

bool f_AKManGapPressureRule(int a)
{
    if (!valid(a)) return false;
    const TAKManE& p = EDaten.AKManE[a];
    // The digit test lowers the required contact code, so a SHausKontakt of 150 meets it only when
    // that test is true.
    const int contact = f_AKManDigitIs678(a, 2) ? 101 : 200;
    return f_PositivePressureOperation() && f_AKManTwoSections(a) && EDaten.SObfGanzFrei.Code == 1 &&
           EDaten.SHausKontakt.Code >= contact && p.RiSpaMatE.Code != 520 && p.RiSpaMatE.Code != 530;
}

// ---- resistance groups ------------------------------------------------------------

bool f_WdwGroupsUsed(int kind)
{
    // The range check on kind must stay first, as it guards the index into WdwGruppenWert.
    return (kind == 1 || kind == 2) && f_AnlagenNormOn() && CommonData3.WdwGruppenWert[kind].Code == 2;
}

double f_WdwGroupValue(int kind, double R)
{
    if (f_IsUndefined(R)) return Undefiniert;
    if (f_WdwGroupsUsed(kind)) {
        for (int i = 4; i >= 1; --i)
            if (f_RealGE(R, kWdwGroups[i])) return kWdwGroups[i];
        return 0;
    }
    // Without groups the value is taken down by half a unit of the second
    // decimal so that a catalogue value never rounds up.
    const double v = f_RoundDecimals(2, R - 0.005);
    return f_RealGT(v, 0) ? v : 0;
}

double f_WdwGroupByIndex(int i) { return kWdwGroups[std::clamp(i, 0, 4)]; }

int f_WdwGroupIndex(double R)
{
    for (int i = 4; i >= 0; --i)
        if (f_RealLE(kWdwGroups[i], R)) return i;
    return 0;
}

std::int32_t f_WdwCode(int kind, double R)
{
    if (f_WdwGroupsUsed(kind)) R = f_WdwGroupValue(kind, R);
    // Codes are hundredths offset by 100: 0.65 gives 165, which f_WdwCodeToValue turns back into
    // 0.65. The cap leaves room for adding 100 without overflowing 32 bits.
    return f_IntMin(f_RealToInt(std::trunc(R * 100 + 0.5)), 2147483547) + 100;
}

double f_WdwCodeToValue(std::int32_t code) { return (code - 100) * 0.01; }

double f_WdwGroupCombined(double gap, double insulation, double Router, double Rinner)
{
    // Starts from the sum of both group indices. The gap then adds 0 below 0.02 m, 1 from 0.02 and
    // 2 from 0.04; insulation adds 1 from 0.015 m and 2 from 0.03. Rinner 0.12, Router 0, gap 0.03
    // and insulation 0.02 give index 3, so 0.4.
    int i = f_WdwGroupIndex(Rinner) + f_WdwGroupIndex(Router) + 1;
    if (f_RealGE(gap, 0.02)) ++i;
    if (f_RealLT(gap, 0.04)) --i;
    if (f_RealGE(insulation, 0.015)) ++i;
    if (f_RealGE(insulation, 0.03)) ++i;
    const double v = f_WdwGroupByIndex(i);
    // The combination alone never yields more than 0.4; a higher result needs an outer shell that
    // exceeds it by itself.
    if (v > 0.4) return Router > 0.4 ? Router : 0.4;
    return v;
}

// ---- wall data of an item ------------------------------------------------------------

void P_AKManWallData(int a, bool outer, double& R, double& Dh, double& Dh1, double& Dh2, bool shaftOnly)
{
    R = Dh = Dh1 = Dh2 = 0;
    if (!valid(a)) return;
    const int F = f_AKManFlueSection(a);
    const int O = f_AKManOuterSection(a);
    const bool pipeInShaft = f_AKManIsShaftWithPipe(a);
    const bool chimney = a <= 33;
    const int kind = vx::wdw_item_kind(a);
    const auto dh = [a](int s, int k) { return f_AKManHydraulicDiameter(a, s, k, 0, true); };

    // In a full run the shaft-only call for a chimney delivers just the resistance; the diameters
    // stay 0.
    if (FullRun && chimney && shaftOnly) {
        R = pipeInShaft ? f_AKManShellResistance(a, O, false) : 0;
        return;
    }
    double RF = 0, RO = 0, gap = 0, DhFOuter = 0;
    int caseNo;
    // Three layouts: no pipe in a shaft (flue section only), the shaft alone, or pipe and shaft
    // together. In the last, Dh2 is the pipe's inner and Dh1 the shaft's inner diameter, and outer
    // decides whose outside Dh describes.
    if (!chimney || !pipeInShaft) {
        caseNo = 1;
        Dh1 = Dh2 = dh(F, 1);
        DhFOuter = Dh = dh(F, 2);
        RF = f_AKManShellResistance(a, F, false);
    } else if (shaftOnly) {
        caseNo = 2;
        Dh1 = Dh2 = dh(O, 1);
        RO = f_AKManShellResistance(a, O, false);
        Dh = dh(O, 2);
        DhFOuter = Dh;
    } else {
        caseNo = 3;
        Dh2 = dh(F, 1);
        Dh1 = dh(O, 1);
        RF = f_AKManShellResistance(a, F, false);
        RO = f_AKManShellResistance(a, O, false);
        gap = f_AKManGapResistance(a);
        DhFOuter = dh(F, 2);
        Dh = outer ? dh(O, 2) : DhFOuter;
    }
    if (f_AKManTwoSections(a)) {
        const double t = f_AKManLayerThicknessOfGroup(a, 1);
        const double w = f_AKManVentilatedGap(a);
        const bool groups = f_WdwGroupsUsed(kind);
        if (outer) {
            if (groups) {
                // Groups take only the first inner layer as Rinner, since the thickness t enters
                // separately as insulation.
                R = f_WdwGroupCombined(w, t, RO, f_AKManShellResistance(a, F, true));
            } else {
                const double g = f_RealGT(DhFOuter, 0) ? gap : Undefiniert;
                const double o = f_RealGT(Dh1, 0) ? RO : Undefiniert;
                R = RF + g + o;
            }
            return;
        }
        if (groups) {
            R = f_WdwGroupCombined(w, t, 0, f_AKManShellResistance(a, F, true));
            return;
        }
    }
    R = caseNo == 2 ? 0 : RF;
}

void P_AKManNormKorr(int a)
{
    if (!valid(a)) return;
    for (TAKManE* p : {&EDaten.AKManH[a], &EDaten.AKManE[a]}) {
        // Code 12 has to be exempt from the % 10 below, which would turn it back into 2.
        if (p->Korr.Code == 2 && p->FUPellets.Code == 2)
            p->Korr.Code = 12;
        else if (p->Korr.Code != 12)
            p->Korr.Code %= 10;
    }
}

// Codes already at 1000 or above and negative ones stay as they are, so a second call changes
// nothing.
void P_Code1000(std::int32_t& code)
{
    if (code >= 0 && code <= 999) code += 1000;
}

// ---- wall-layer table --------------------------------------------------------------------

void P_ClearWallLayerTable()
{
    WallLayerTable = TSchichtT{};
    WallLayerTable.TUmg = CommonData0.SchichtTUmg.Value - vx::kCelsiusZero;
}

bool f_WallTempProfile(const TQuerschnittE& q, int rows, const Arr<std::int32_t, 1, 13>& kinds,
                       const Arr<double, 1, 13>& thicknesses, const Arr<double, 1, 13>& values, double Tamb,
                       double Tgas, double alphaA, double alphaI, Arr<double, 0, 14>& temps)
{
    // temps ends at index 14, so 13 rows still leave room for the outermost value at rows + 1.
    rows = std::clamp(rows, 0, 13);
    Growth g = start_of(q, false);
    const double y = f_FormFactor(g.shape);
    const double Dh0 = hydraulic(g.shape, g.X, g.Y, g.R);
    if (!f_RealGT(Dh0, 0) || !f_RealGT(alphaI, 0) || !f_RealGT(alphaA, 0)) return false;
    Arr<double, 0, 14> R{};
    R[0] = 1 / alphaI;
    double prev = Dh0;
    for (int k = 1; k <= rows; ++k) {
        g.X += 2 * thicknesses[k];
        g.Y += 2 * thicknesses[k];
        g.R += thicknesses[k];
        const double Dh = hydraulic(g.shape, g.X, g.Y, g.R);
        if (kinds[k] == 1) {
            if (!f_RealGT(Dh, 0) || !f_RealGT(prev, 0) || !f_RealGT(values[k], 0)) return false;
            R[k] = R[k - 1] + std::log(Dh / prev) * y * 0.5 * Dh0 / values[k];
        } else {
            // A resistance given per unit of its own surface, referred to the
            // inner surface by the diameter ratio.
            R[k] = R[k - 1] + (Dh0 / prev) * values[k];
        }
        prev = Dh;
    }
    if (!f_RealGT(prev, 0)) return false;
    R[rows + 1] = R[rows] + (Dh0 / prev) / alphaA;
    // The drop is shared out by resistance. Without rows and with both alphas 8, R is 0.125 and
    // 0.25, so 473 K gas and 273 K ambient give 373 K at the wall and 273 K at the end. temps is
    // written only on success.
    for (int k = 0; k <= rows + 1; ++k)
        temps[k] = f_RoundDecimals(0, Tgas + R[k] / R[rows + 1] * (Tamb - Tgas));
    return true;
}

namespace {
std::string name_before_bracket(const std::string& s)
{
    const auto p = s.find('(');
    return vx::trim_blanks(p == std::string::npos ? s : s.substr(0, p));
}
} // namespace

bool f_FillWallLayerTable(int c, char kind, int n)
{
    // Cleared before any check, so a rejected request leaves no rows of an earlier wall behind.
    P_ClearWallLayerTable();
    if (!ResultsValid || c < 0 || c > 123) return false;
    int item, a;
    if (kind == 'S') {
        item = n;
        a = f_SManSetOfLetter(n);
    } else if (kind == 'V') {
        // Connecting pieces follow the 33 chimney sections in the item numbering, so piece 1 is
        // item 34.
        item = n + 33;
        a = f_VManSetOfLetter(n);
    } else {
        return false;
    }
    if (!valid(item) || !valid(a)) return false;
    TSchichtT& t = WallLayerTable;
    const TBer& ber = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    t.Fall = c;
    t.Variante = v;
    const TAKItemSection& sec = AKItemSections[item];
    const int first = sec.Anzahl >= 1 ? sec.Nr[1] : 0;
    const TBA& ba = ber.A[first];
    const double ai = f_RoundDecimals(1, ba.alphaI);
    t.alphaI = f_RealLT(ai, 4) ? 4.0 : ai;
    t.alphaA = 8.0;
    t.TGas = f_RoundDecimals(0, ba.TE[v]);
    t.TUmg = CommonData0.SchichtTUmg.Value;

    const TAKManE& p = EDaten.AKManE[a];
    const int F = f_AKManFlueSection(a), O = f_AKManOuterSection(a);
    const int itemKind = vx::wdw_item_kind(a);
    int r = 0;
    for (int b = F; b <= O; ++b) {
        // The gap row goes in just before the outer shell, keeping the rows in order from the flue
        // outwards. The r < 13 tests protect the fixed-size row arrays.
        if (b == O && O != F && f_AKManIsShaftWithPipe(a) && r < 13) {
            ++r;
            std::string name;
            f_AuswahlText(p.RiSpaMatE, {8540}, name);
            t.Name[r] = name_before_bracket(name);
            const double e = f_AKManAnnularGap(a);
            t.Dicke[r] = f_RoundDecimals(4, e);
            const int code = p.RiSpaMatE.Code;
            if (f_RiSpaMatGroupA(code) || f_RiSpaMatGroupB(code)) {
                t.Art[r] = 1;
                t.Wert[r] = f_RoundDecimals(2, f_MaterialLambda(code, e, f_AKManMeanTmax(a)));
            } else {
                const double Dh = f_AKManHydraulicDiameter(a, 1, 1, 0, true);
                const double D = f_AKManHydraulicDiameter(a, 1, 2, 0, true);
                t.Art[r] = 2;
                t.Wert[r] = f_RoundDecimals(
                    3, Dh / (8 * D) + f_RiSpaAirResistance(code, f_AKManMeanTmax(a), e) + Dh / (8 * (D + 2 * e)));
            }
        }
        if (p.MArt[b].Code == 2) {
            if (p.Mantel[b].Bez.Code >= -1 && r < 13) {
                ++r;
                std::string bez;
                f_AuswahlText(p.Mantel[b].Bez, {f_TextId8510ByRule(itemKind)}, bez);
                t.Name[r] = " (" + bez + ")";
                t.Art[r] = 2;
                t.Dicke[r] = f_RoundDecimals(4, p.Mantel[b].Dicke.Value);
                t.Wert[r] = f_RoundDecimals(3, p.Mantel[b].Wdw.Value);
            }
        } else {
            for (int i = 1; i <= 6 && r < 13; ++i) {
                const TSchichtE& l = p.Schicht(b, i);
                if (!has_material(l)) continue;
                ++r;
                std::string name;
                f_AuswahlText(l.Mat, {8512}, name);
                t.Name[r] = name;
                t.Art[r] = 1;
                t.Dicke[r] = f_RoundDecimals(4, l.Dicke.Value);
                // The profile is computed from these rounded values, so a conductivity of 0.004
                // becomes 0 and f_WallTempProfile returns false.
                t.Wert[r] = f_RoundDecimals(2, l.Wlz.Value);
            }
        }
        if (O == F) break;
    }
    t.Anzahl = r;
    return f_WallTempProfile(p.QS[F], r, t.Art, t.Dicke, t.Wert, t.TUmg, t.TGas, t.alphaA, t.alphaI, t.T);
}
