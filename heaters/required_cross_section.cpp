#include "heaters/required_cross_section.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/letter_sets.h"
#include "core/codes/codes.h"
#include "core/context/core_context.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {


// Shapes sized by a diameter: round, oval and elliptic.
bool sized_by_diameter(std::int32_t qform)
{
    const int shape = qform % 10000;
    return shape == 1 || shape == 2 || shape == 5 || shape == 9;
}

// Side (m, 3 decimals) of n flues of the shape holding `area` m2.
double side_for_area(double area, const TQuerschnittE& q)
{
    double x = area / f_IntMax(q.QZ.Code, 1);
    if (sized_by_diameter(q.QForm.Code)) x = x * 4.0 / std::numbers::pi;
    return f_RoundDecimals(3, std::sqrt(x));
}

const TQuerschnittE& outlet_section(int h, int l)
{
    const TWT& wt = EDaten.WTE[h];
    return wt.Vorh.Code == 2 ? wt.QS[l] : EDaten.WerzE[h].QS[l];
}

double outlet_area(const TQuerschnittE& q)
{
    const double one = f_ShapeArea(q.QForm.Code % 10000, f_AKRoundDown2(q.QX.Value), f_AKRoundDown2(q.QY.Value),
                                   q.EckenRadius.Value, 1.0);
    return one * q.QZ.Code;
}

bool open_side(const TZahl& z) { return f_RealLE(z.Value, 0.0); }

bool section_open(const TQuerschnittE& q) { return open_side(q.QX) || open_side(q.QY); }

// The combustion-air connection of the appliances that feed connecting-piece
// set a and draw their air concentrically through the piece's annular gap:
// the widest one given, nullptr when none is. With `only` in 1..30 only a set
// that heat-generator data set feeds counts.
const TQuerschnittE* concentric_air_spigot(int a, int only = 0)
{
    if (!vx::flue_items::connector(a)) return nullptr;
    const TQuerschnittE* widest = nullptr;
    bool fedByOnly = only < 1;
    for (char letter : EDaten.E2B.VManES[a - 33].Text) {
        const int v = f_DigitValue(letter);
        if (v < 0) continue;
        std::string heaters;
        P_WerzLettersUsingItem(v + 33, heaters);
        for (char hl : heaters) {
            const int h = f_WerzSetOfLetter(f_DigitValue(hl));
            if (h < 1 || h > 30) continue;
            if (h == only) fedByOnly = true;
            const TWerzE& w = EDaten.WerzE[h];
            // A separate air pipe (position 2) does not enter the annular gap.
            if (w.WLAVorh.Code != 2 || w.WLALage.Code == 2) continue;
            const TQuerschnittE& q = outlet_section(h, 2);
            if (!f_RealGT(q.QX.Value, 0.0)) continue;
            if (widest == nullptr || f_RealGT(q.QX.Value, widest->QX.Value)) widest = &q;
        }
    }
    return fedByOnly ? widest : nullptr;
}

} // namespace

double f_AKRoundDown2(double x)
{
    const double c = f_RealInt(x * 100.0) * 0.01;
    return (f_RealLT(x - c, 0.005) && f_RealGT(c, 0.01)) ? c : x;
}

double f_AKSetRequiredArea(int a, int kind, bool warn)
{
    if (!vx::flue_items::connector(a) && !vx::flue_items::chimney(a)) return 0.0;
    const std::string& letters = vx::flue_items::connector(a) ? EDaten.E2B.VManES[a - 33].Text : EDaten.E2B.SManES[a].Text;
    const int offset = vx::flue_items::connector(a) ? 33 : 0;
    const int l = kind == 1 ? 1 : 2;
    double result = 0.0, largest = 0.0;
    for (char letter : letters) {
        const int v = f_DigitValue(letter);
        if (v < 0) continue;
        std::string heaters;
        P_WerzLettersUsingItem(v + offset, heaters);
        // Each item is sized on its own: the sum starts afresh per letter.
        double sum = 0.0;
        for (char hl : heaters) {
            const int h = f_WerzSetOfLetter(f_DigitValue(hl));
            const double area = (h >= 1 && h <= 30) ? outlet_area(outlet_section(h, l)) : 0.0;
            if (!f_RealGT(area, 0.0)) {
                if (warn) f_MeldOK(mkWarning, f_Text(st[2022]), 30006, {std::string(1, hl)});
                // Nothing is sized from a partial result.
                return 0.0;
            }
            largest = f_RealMax(largest, area);
            sum += area;
        }
        if (heaters.size() > 1) sum *= 0.8;
        result = f_RealMax(result, sum);
    }
    result = f_RealMax(result, largest);
    vx::gCoreContext.invalidateResults();
    return result;
}

void P_AKSetFlueDimension(int a, bool warn)
{
    if (!vx::flue_items::connector(a) && !vx::flue_items::chimney(a)) return;
    const int c = f_AKManFlueSection(a);
    const double area = f_AKSetRequiredArea(a, 1, warn);
    if (!f_RealGT(area, 0.0)) return;
    double d = side_for_area(area, EDaten.AKManE[a].QS[c]);
    // The partner edition's negative-pressure products start at 130 mm.
    if (vx::gEngineContext.editionWosk() && !f_PositivePressureOperation()) d = f_RealMax(0.13, d);
    vx::gEngineContext.snapDimensionToList(a, c, d);
    vx::gCoreContext.invalidateResults();
}

void P_AKSetOuterDimension(int a, bool warn)
{
    if (!vx::flue_items::connector(a) && !vx::flue_items::chimney(a)) return;
    if (f_AKManShaftWithPipe(a)) {
        double d = 2.0 * f_AKManMinAnnularGap(a) + f_AKManInnerOuterDim(a);
        // A concentric connecting piece is pushed onto the appliance's
        // air-flue spigot: its outer pipe is as wide as the spigot's air
        // connection, never narrower than the pipe with the smallest gap.
        if (const TQuerschnittE* air = concentric_air_spigot(a)) d = f_RealMax(d, air->QX.Value);
        vx::gEngineContext.snapDimensionToList(a, f_AKManOuterSection(a), d);
    } else if (f_AKManShaftWithAirShaft(a)) {
        const double area = f_AKSetRequiredArea(a, 2, warn);
        if (f_RealGT(area, 0.0)) vx::gEngineContext.snapDimensionToList(a, 2, side_for_area(area, EDaten.AKManE[a].QS[2]));
    } else {
        return;
    }
    vx::gCoreContext.invalidateResults();
}

bool f_AKManShaftWithPipe(int a)
{
    return vx::flue_items::in_table(a) && f_KategorieDigitMask(EDaten.AKManE[a].Kategorie.Code) == 1001;
}

bool f_AKManShaftWithAirShaft(int a)
{
    return vx::flue_items::in_table(a) && f_KategorieDigitMask(EDaten.AKManE[a].Kategorie.Code) == 1100;
}

bool f_FillMissingQSDims(int a)
{
    if (a < 0 || a > 95) return false;
    TAKManE& p = EDaten.AKManE[a];
    const int b = f_AKManFlueSection(a);
    if (PendingQSSnap) {
        vx::gEngineContext.snapDimensionToList(a, b, p.QS[b].QX.Value);
        PendingQSSnap = false;
        return true;
    }
    const int c = f_AKManOuterSection(a);
    const bool two = f_AKManTwoSections(a);
    bool flueSized = false, outerSized = false;
    if (section_open(p.QS[b])) {
        P_AKSetFlueDimension(a, false);
        flueSized = true;
        if (two && (section_open(p.QS[c]) ||
                    f_RealLT(f_RoundDecimals(4, f_AKManAnnularGap(a)), f_AKManMinAnnularGap(a)))) {
            P_AKSetOuterDimension(a, false);
            outerSized = true;
        }
    }
    if (!outerSized && two && section_open(p.QS[c])) {
        P_AKSetOuterDimension(a, false);
        return true;
    }
    return flueSized;
}

void P_AKOuterFollowsFlue(int a)
{
    if (!vx::flue_items::connector(a) && !vx::flue_items::chimney(a)) return;
    // The second side of a round pipe is filled in when its page is built.
    if (!f_AKManTwoSections(a) || !f_AKManShaftWithPipe(a) || open_side(EDaten.AKManE[a].QS[f_AKManFlueSection(a)].QX))
        return;
    if (f_RealLT(f_RoundDecimals(4, f_AKManAnnularGap(a)), f_AKManMinAnnularGap(a))) P_AKSetOuterDimension(a, false);
}

void P_ConnectorsFollowAirInlet(int w)
{
    if (w < 1 || w > 30) return;
    bool changed = false;
    for (int v = 1; v <= std::min(EDaten.E2B.VManEN, 62); ++v) {
        const int a = v + 33;
        // A catalogue product keeps the sizes of its own dimension list.
        if (!f_AKManShaftWithPipe(a) || !f_AKManTwoSections(a) || f_AKManHasMakerType(a)) continue;
        const TQuerschnittE* air = concentric_air_spigot(a, w);
        if (air == nullptr) continue;
        TQuerschnittE& outer = EDaten.AKManE[a].QS[f_AKManOuterSection(a)];
        const double least = 2.0 * f_AKManMinAnnularGap(a) + f_AKManInnerOuterDim(a);
        // Left to the program: open, or sized around the pipe with the
        // smallest gap before the air connection was known.
        const bool derived = open_side(outer.QX) || f_RealLE(outer.QX.Value, least);
        if (!derived && !f_RealLT(outer.QX.Value, air->QX.Value)) continue;
        outer.QX.Value = f_RealMax(least, air->QX.Value);
        const int shape = f_ShapeCode(outer.QForm.Code);
        if (shape != 1 && shape != 3 && shape != 9)
            outer.QY.Value = f_RealMax(least, f_RealGT(air->QY.Value, 0.0) ? air->QY.Value : air->QX.Value);
        changed = true;
    }
    if (changed) vx::gCoreContext.invalidateResults();
}

bool f_AKQSetDefaultCornerRadius(int a, int section)
{
    if (a < 0 || a > 95 || section < 1 || section > 2) return false;
    TQuerschnittE& q = EDaten.AKManE[a].QS[section];
    // The default rule knows single square and rectangular flues only.
    if (q.QForm.Code != 3 && q.QForm.Code != 4) return false;
    P_QDefaultCornerRadius(q);
    return true;
}

void P_OnRequiredDimensions()
{
    P_AKSetFlueDimension(vx::gCoreContext.currentAKItem(), true);
    P_AKSetOuterDimension(vx::gCoreContext.currentAKItem(), true);
    vx::gEngineContext.refreshPage();
}

void P_OnRequiredOuterDimension()
{
    P_AKSetOuterDimension(vx::gCoreContext.currentAKItem(), true);
    vx::gEngineContext.refreshPage();
}
