#include "modules/ceramic_liner/tessmar.h"

#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/ids/list_numbers.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "modules/modules_service.h"
#include "texts/messages/messages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

std::uint8_t& TessmarState = vx::gCeramicLiner.TessmarState;

std::int32_t f_TessmarResultCode() { return TessmarObject.ResultCode; }
void P_ClearTessmarResult() { TessmarObject.ResultCode = 0; }
bool f_TessmarLastApplicable() { return TessmarObject.Applicable; }
bool f_TessmarBlocked() { return vx::gCeramicLiner.TessmarBlocked; }

namespace {

// Nearest integer, halves to the even neighbour (the default rounding mode).
// A missing or absurd value becomes the smallest integer, which every check
// of the evaluation refuses.
std::int32_t round_even(double x)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (!std::isfinite(x)) return std::numeric_limits<std::int32_t>::min();
    const double r = std::nearbyint(x);
    if (r <= lo) return std::numeric_limits<std::int32_t>::min();
    if (r >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

std::int32_t fuel_group(std::int32_t code)
{
    switch (code) {
    case 80:
    case 85: return 4;
    case 10: case 11: case 12: case 13: case 14: case 15: case 19: return 2;
    case 20: case 21: case 25: case 30: case 31: case 40: return 1;
    default: return 0;
    }
}

// The flue dimension classes of the tables of largest (lo) and smallest (hi)
// flows. A square liner is classed by its area against the circles of 160,
// 180, 200 and 250 mm, so that it needs at least the flow of the circle it
// exceeds.
bool dimension_classes(std::int32_t d, bool square, std::int32_t& lo, std::int32_t& hi)
{
    const std::int64_t area = static_cast<std::int64_t>(d) * d;
    if (d > 250 || d < 140) return false;
    if (d == 250) {
        lo = hi = 250;
        return !square;
    }
    if (d > 200) {
        lo = 200;
        hi = 250;
        return !(square && area > 49087);
    }
    if (d == 200) {
        lo = 200;
        hi = square ? 250 : 200;
        return true;
    }
    if (d > 180) {
        lo = 180;
        hi = square ? (area > 31415 ? 250 : 200) : 200;
        return true;
    }
    if (d == 180) {
        lo = 180;
        hi = square ? 200 : 180;
        return true;
    }
    if (d > 160) {
        lo = 160;
        hi = square ? (area > 25446 ? 200 : 180) : 180;
        return true;
    }
    if (d == 160) {
        lo = 160;
        hi = square ? 180 : 160;
        return true;
    }
    if (d > 140) {
        lo = 140;
        hi = square ? (area > 20106 ? 180 : 160) : 160;
        return true;
    }
    lo = 140;
    hi = square ? 160 : 140;
    return true;
}

// The classes of the connecting piece's two dimensions (mm) in the tables:
// 0, or the refusal code of the first dimension (-6) or the second (-7).
std::int32_t connector_classes(std::int32_t conn1, std::int32_t conn2, std::int32_t& class1, std::int32_t& class2)
{
    if (conn1 > 200) return -6;
    if (conn1 >= 150)
        class1 = 150;
    else if (conn1 >= 130)
        class1 = 130;
    else
        return -6;
    if (conn2 > 150) return -7;
    if (conn2 >= 120)
        class2 = 120;
    else if (conn2 >= 100)
        class2 = 100;
    else
        return -7;
    return 0;
}

// The draught class (Pa) of the tables that covers pw, or 0 outside them.
std::int32_t draught_class(std::int32_t pw, std::int32_t strands)
{
    if (pw > 15) return 0;
    if (pw > 12) return 15;
    if (pw > 9) return 12;
    if (pw > 6) return 9;
    if (pw > 0) return strands == 1 ? 9 : 6;
    return 0;
}

// The two flue-gas temperature classes (degC) of the tables between which tw
// lies; false outside them.
bool temperature_classes(std::int32_t tw, std::int32_t& tLo, std::int32_t& tHi)
{
    if (tw > 400) return false;
    if (tw >= 300)
        tLo = 300, tHi = 300;
    else if (tw >= 240)
        tLo = 240, tHi = 300;
    else if (tw >= 190)
        tLo = 190, tHi = 240;
    else if (tw >= 150)
        tLo = 150, tHi = 190;
    else
        return false;
    return true;
}

using WideLookup = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t, std::int32_t&);
using NarrowLookup = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t&);

} // namespace

std::int32_t f_TessmarEvaluate(std::int32_t strands, std::int32_t fuelGroup, char mode, std::int32_t pw,
                               std::int32_t tw, std::int32_t height, std::int32_t conn1, std::int32_t conn2,
                               std::int32_t gap, std::int32_t shape, std::int32_t liner, double givenRatio,
                               double& smallest, double& largest)
{
    smallest = 0;
    largest = 0;
    if (fuelGroup != 4) return -12;
    if (gap < 1) return -2;
    if (liner < 1) return -3;
    double area;
    if (shape == 1)
        area = static_cast<double>(liner) * liner * 0.25 * std::numbers::pi;
    else if (shape == 2)
        area = static_cast<double>(liner) * liner;
    else
        return -4;

    const double r = f_RealGT(givenRatio, 0) && !f_IsUndefined(givenRatio) ? givenRatio : gap / area;
    if (f_RealLT(r, 1.3) && strands > 1) return -16;
    std::int32_t ratioClass;
    if (r > 5) return -5;
    if (r >= 1.5)
        ratioClass = 15;
    else if (r >= 1.3)
        ratioClass = 13;
    else if (r >= 1.1)
        ratioClass = 11;
    else
        return -5;

    std::int32_t class1 = 0, class2 = 0;
    if (const std::int32_t refused = connector_classes(conn1, conn2, class1, class2)) return refused;
    const std::int32_t draught = draught_class(pw, strands);
    if (draught == 0) return -11;
    std::int32_t tLo = 0, tHi = 0;
    if (!temperature_classes(tw, tLo, tHi)) return -8;

    std::int32_t dLo = 0, dHi = 0;
    if (!dimension_classes(liner, shape == 2, dLo, dHi)) return -9;
    if (strands == 1 ? (liner < 140 || liner > 250) : (liner < 160 || liner > 200)) return -9;

    // Only the larger connecting piece in both dimensions reaches the pair
    // (150, 120); every other combination is judged as (130, 100).
    if (class1 * 1000 + class2 >= 150120)
        class1 = 150, class2 = 120;
    else if (class1 * 1000 + class2 >= 130100)
        class1 = 130, class2 = 100;
    else
        return -10;

    WideLookup wide;
    NarrowLookup wet, dry;
    switch (strands) {
    case 1: wide = f_TessmarLookup1, wet = f_TessmarLookup2, dry = f_TessmarLookup3; break;
    case 2: wide = f_TessmarLookup4, wet = f_TessmarLookup5, dry = f_TessmarLookup6; break;
    case 3: wide = f_TessmarLookup7, wet = f_TessmarLookup5, dry = f_TessmarLookup6; break;
    default: return -1;
    }
    if (!vx::tessmar_tables_ready()) return vx::kTessmarTablesMissing;

    std::int32_t y0, y1, largestMg, smallestMg;
    const std::int32_t c0 = wide(ratioClass, class1, class2, draught, tLo, height, dLo, y0);
    const std::int32_t c1 = wide(ratioClass, class1, class2, draught, tHi, height, dLo, y1);
    std::int32_t code = f_TessmarInterp2(tw, tLo, y0, tHi, y1, c0, c1, largestMg);
    if (code != 0) return code;

    const NarrowLookup narrow = mode == 'W' ? wet : dry;
    const std::int32_t m0 = narrow(height, tLo, dHi, y0);
    const std::int32_t m1 = narrow(height, tHi, dHi, y1);
    code = f_TessmarInterp2(tw, tLo, y0, tHi, y1, m0, m1, smallestMg);
    smallest = smallestMg * 0.001;
    largest = largestMg * 0.001;
    return code;
}

namespace {

// The operating mode the program sets itself: wet only when every
// chimney section (and the extension piece) is a product for wet
// operation.
void set_operating_mode(TTessmar& t)
{
    TAuswahl& mode = EDaten.KonzepE.BetriebsweiseW;
    if (mode.State & 1) {
        Arr<std::int32_t, 0, 33> sections;
        P_ListSchoSections(sections);
        bool wet = true;
        for (std::int32_t i = 1; i <= 33; ++i) {
            if (sections[i] < 0) continue;
            const std::int32_t s = f_SManSetOfLetter(sections[i]);
            if (s < 0 || s > 95 || EDaten.AKManE[s].FU.Code != 2) wet = false;
        }
        mode.Code = wet ? 2 : 1;
    }
    t.ModeLetter = mode.Code % 10 == 2 ? 'W' : 'D';
}

// Heat generator of letter 1; load index 1 is the minimal, 2 the nominal load.
// True with a minimal load given.
bool take_heater_values(TTessmar& t)
{
    const std::int32_t w = f_WerzSetOfLetter(1);
    bool minimalLoad = false;
    t.MassFlowNom = t.MassFlowMinLoad = 0;
    t.PWNom = t.PWMin = t.TWNom = t.TWMin = 0;
    t.FuelGroup = 0;
    if (w >= 1 && w <= 30) {
        const TWerzE& h = EDaten.WerzE[w];
        minimalLoad = h.QNminAngegeben.Code == 2;
        t.MassFlowNom = 1000 * h.mW[2].Value;
        t.PWNom = round_even(h.PW[2].Value);
        // Kelvin to degC with 273, as the expert opinion's tables are keyed.
        t.TWNom = round_even(h.TW[2].Value - vx::kCelsiusZero);
        if (minimalLoad) {
            t.MassFlowMinLoad = 1000 * h.mW[1].Value;
            t.PWMin = round_even(h.PW[1].Value);
            t.TWMin = round_even(h.TW[1].Value - vx::kCelsiusZero);
        } else {
            t.MassFlowMinLoad = t.MassFlowNom;
            t.PWMin = t.PWNom;
            t.TWMin = t.TWNom;
        }
        t.FuelGroup = fuel_group(h.Brennstoff.Code);
    }
    return minimalLoad;
}

// Connecting piece of letter 1: its dimensions are product data, so
// they come from its product set. Without one the dimensions stay 0 and
// the evaluation names the connecting piece.
void take_connector_dimensions(TTessmar& t)
{
    const std::int32_t v = f_VManSetOfLetter(1);
    t.ConnDim1 = t.ConnDim2 = 0;
    if (vx::flue_items::connector(v)) {
        t.ConnDim1 = round_even(1000 * EDaten.AKManE[v].QS[1].QX.Value);
        t.ConnDim2 = round_even(1000 * EDaten.AKManE[v].QS[2].QX.Value);
    }
}

// Chimney product of section 1: the liner and the air gap around it.
void take_liner(TTessmar& t)
{
    const std::int32_t s = f_SManSetOfLetter(1);
    t.LinerShape = 0;
    t.LinerDim = 0;
    t.GapArea = 0;
    t.GivenRatio = 0;
    if (s >= 0 && s <= 33) {
        TAKManE& p = EDaten.AKManE[s];
        t.LinerShape = p.QS[1].QForm.Code == 1 ? 1 : p.QS[1].QForm.Code == 3 ? 2 : 0;
        t.LinerDim = round_even(1000 * p.QS[1].QX.Value);
        const int k1 = f_AKManFlueSection(s);
        const int k2 = f_AKManOuterSection(s);
        if (k1 != k2) {
            // The flue's outer area with square corners, the shaft's inner
            // area with its default corner radius; both settings stay in the
            // project so that the pages show what was computed.
            p.QS[k1].EckenRadius.Value = 0;
            P_QDefaultCornerRadius(p.QS[k2]);
            const std::int32_t a1 = round_even(1e6 * f_AKManSectionArea(s, k1, 2, 1, false));
            const std::int32_t a2 = round_even(1e6 * f_AKManSectionArea(s, k2, 1, 1, true));
            t.GapArea = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(a2) - a1, std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max()));
        }
        t.GivenRatio = p.TessmarQV.Value;
    }
}

// Effective height: last chimney section plus last connecting-piece
// section. A missing set leaves the height 0, which the tables refuse.
void take_effective_height(TTessmar& t)
{
    const std::int32_t gs = f_SGeoSetOfLetter(f_SchoSectionCount());
    const std::int32_t gv = f_VGeoSetOfLetter(f_VerbSectionCount(0));
    if (vx::flue_items::in_table(gs) && vx::flue_items::in_table(gv))
        t.EffHeight = round_even(1000 * (EDaten.AKGeoE[gs].H.Value + EDaten.AKGeoE[gv].H.Value));
    else
        t.EffHeight = 0;
}

} // namespace

void P_TessmarCalculate()
{
    TTessmar& t = TessmarObject;
    t.ResultCode = 0;
    t.NomOK = false;
    t.MinOK = false;
    t.StrandCount = EDaten.KonzepE.xAnzE.Code;

    set_operating_mode(t);
    const bool minimalLoad = take_heater_values(t);
    take_connector_dimensions(t);
    take_liner(t);
    take_effective_height(t);

    double smallest = 0, largest = 0;
    std::int32_t code = f_TessmarEvaluate(t.StrandCount, t.FuelGroup, t.ModeLetter, t.PWNom, t.TWNom, t.EffHeight,
                                          t.ConnDim1, t.ConnDim2, t.GapArea, t.LinerShape, t.LinerDim,
                                          t.GivenRatio, smallest, largest);
    t.MassFlowMinLimit = smallest;
    t.MassFlowMaxLimit = largest;
    // The smallest flow is judged at the minimal load's conditions.
    if (code >= 0 && minimalLoad) {
        code = f_TessmarEvaluate(t.StrandCount, t.FuelGroup, t.ModeLetter, t.PWMin, t.TWMin, t.EffHeight,
                                 t.ConnDim1, t.ConnDim2, t.GapArea, t.LinerShape, t.LinerDim, t.GivenRatio,
                                 smallest, largest);
        t.MassFlowMinLimit = smallest;
    }

    if (code < 0) {
        t.ResultCode = code;
    } else {
        t.MassFlowMinLoad = f_RoundDecimals(1, t.MassFlowMinLoad);
        t.MassFlowMinLimit = f_RoundDecimals(1, t.MassFlowMinLimit);
        t.MassFlowMaxLimit = f_RoundDecimals(1, t.MassFlowMaxLimit);
        t.ReserveNom = t.MassFlowMaxLimit - t.MassFlowNom;
        t.NomOK = f_RealGE(t.ReserveNom, 0);
        t.ReserveMin = t.MassFlowMinLoad - t.MassFlowMinLimit;
        t.MinOK = f_RealGE(t.ReserveMin, 0);
        t.ResultCode = 1;
    }
    for (std::int64_t id : {92221, 92222, 92223}) P_AddHinweis(id, {notice_list::All}, {}, false, 0);
}

namespace {

struct ErrorRow {
    std::int64_t Message;
    std::uint8_t Page;
    TessmarField Field;
    char Letters; // element-assignment list of the letter: 'S' chimney products, 'V' connecting pieces,
                  // 'W' heat generators, 'G' chimney geometry, 0 none
};

ErrorRow error_row(std::int32_t code)
{
    const std::int32_t c = code < 0 ? -code : code;
    if (code == vx::kTessmarTablesMissing) return {60346, 0, TessmarField::None, 0};
    switch (c) {
    case 0: return {0, 0, TessmarField::None, 0};
    case 1: return {60300, 35, TessmarField::StrandCount, 0};
    case 2: return {60302, 103, TessmarField::ProductDim2, 'S'};
    case 3: return {60304, 103, TessmarField::ProductDim1, 'S'};
    case 4: return {60306, 103, TessmarField::ProductShape, 'S'};
    case 5: return {60308, 103, TessmarField::ProductDim1, 'S'};
    case 6: return {60312, 87, TessmarField::ProductDim1, 'V'};
    case 7: return {60314, 87, TessmarField::ProductDim2, 'V'};
    case 8: return {60318, 61, TessmarField::HeaterTW, 'W'};
    case 9:
        return {EDaten.KonzepE.xAnzE.Code > 1 ? 60342 : 60310, 103, TessmarField::ProductDim1, 'S'};
    case 10: return {60316, 87, TessmarField::ProductDim2, 'V'};
    case 11: return {60320, 61, TessmarField::HeaterPWX, 'W'};
    case 12: return {60322, 61, TessmarField::HeaterFuel, 'W'};
    case 13: return {60324, 113, TessmarField::GeometryHX, 'G'};
    case 14: return {60326, 113, TessmarField::GeometryHX, 'G'};
    case 15: return {60328, 0, TessmarField::None, 0};
    case 16: return {60344, 103, TessmarField::ProductDim1, 'S'};
    default: return {60330, 0, TessmarField::None, 0};
    }
}

} // namespace

void P_TessmarErrorText(std::int32_t part, std::int32_t code, std::string& text)
{
    TessmarErrorLetter = -1;
    vx::gCeramicLiner.TessmarErrorExtra1 = -1;
    vx::gCeramicLiner.TessmarErrorExtra2 = -1;
    TessmarErrorText.clear();
    TessmarErrorPage = 0;
    TessmarErrorHelpId = 0;
    TessmarErrorField = {};
    text.clear();

    const ErrorRow row = error_row(code);
    if (row.Message == 0) return;

    // The input lives in the data set of letter 1 of its list; the product
    // sets are those the module read its values from.
    const TE2B& e = EDaten.E2B;
    std::int32_t index = -1;
    const std::string* letters = nullptr;
    switch (row.Letters) {
    case 'S': index = f_SManSetOfLetter(1), letters = &e.SManES[1].Text; break;
    case 'V': index = f_VManSetOfLetter(1), letters = &e.VManES[1].Text; break;
    case 'W': index = f_WerzSetOfLetter(1), letters = &e.WerzES[1].Text; break;
    case 'G': index = f_SGeoSetOfLetter(f_SchoSectionCount()), letters = &e.SGeoES[1].Text; break;
    default: break;
    }
    if (row.Field != TessmarField::None && (row.Field == TessmarField::StrandCount || index >= 0))
        TessmarErrorField = {row.Field, index};
    if (letters && !letters->empty()) TessmarErrorLetter = f_DigitValue((*letters)[0]);
    TessmarErrorPage = row.Page;
    TessmarErrorText = f_MeldText(row.Message);
    TessmarErrorHelpId = static_cast<std::int32_t>(row.Message + 1);
    text = part == 1 ? TessmarErrorText : f_MeldText(row.Message + 1);
}

TTessmarFieldTarget f_TessmarFieldTarget(const TTessmarFieldHandle& handle)
{
    TTessmarFieldTarget out;
    const std::int32_t i = handle.Index;
    const bool product = vx::flue_items::in_table(i);
    const bool heater = i >= 1 && i <= 30;
    switch (handle.Field) {
    case TessmarField::None: break;
    case TessmarField::StrandCount: out.Selection = &EDaten.KonzepE.xAnzE; break;
    case TessmarField::ProductDim1: if (product) out.Number = &EDaten.AKManE[i].QS[1].QX; break;
    case TessmarField::ProductDim2: if (product) out.Number = &EDaten.AKManE[i].QS[2].QX; break;
    case TessmarField::ProductShape: if (product) out.Selection = &EDaten.AKManE[i].QS[1].QForm; break;
    case TessmarField::HeaterTW: if (heater) out.Number = &EDaten.WerzE[i].TW[2]; break;
    case TessmarField::HeaterPWX: if (heater) out.Number = &EDaten.WerzE[i].PWX[2]; break;
    case TessmarField::HeaterFuel: if (heater) out.Selection = &EDaten.WerzE[i].Brennstoff; break;
    case TessmarField::GeometryHX: if (product) out.Number = &EDaten.AKGeoE[i].HX; break;
    }
    return out;
}
