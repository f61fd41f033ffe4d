/*
 * Works out the classification each flue product must meet from the heat generators in EDaten and
 * writes it into the product records, then lets category, type, sizes and building height follow.
 * P_DeriveAKRequirements gathers the demands in a Requirements value and hands them to
 * P_ApplyAKRequirements, which for a changed chimney item goes on to P_ChimneyDefaultsByProduct
 * and then P_AKProductTakeOver. Most rules first ask f_AKProductRule, so the edition and the
 * shared PageFilterMode decide whether an item may be altered. Type candidates travel as slash
 * lists, from which the class letters strike entries until the first one left is taken.
 */
#include "chimney/product_rules.h"

#include "air/air_service.h"
#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/product_upkeep.h"
#include "core/codes/codes.h"
#include "core/context/core_context.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

std::int32_t werz_sets() { return std::clamp<std::int32_t>(EDaten.E2B.WerzEN, 0, 30); }
// With at most 62 sets, v + 33 ends at 95, the last connecting-piece item.
std::int32_t verb_sets() { return std::clamp<std::int32_t>(EDaten.E2B.VManEN, 0, 62); }

bool page_in(std::uint8_t page, std::span<const std::uint8_t> pages)
{
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// The classification the products must meet, accumulated over heat
// generators.
struct Requirements {
    // The start values are what apply() writes when no generator was added. Each is the mildest
    // value for its accumulation, so any added generator can only tighten it.
    double Tmax = vx::kCelsiusZero; // K
    std::int32_t Korr = vx::gEngineContext.editionWosk() ? 2 : 1;
    // FU runs against the others: it starts at the top and is lowered by min, so one generator
    // with class 1 decides for the whole product.
    std::int32_t FU = 2;
    std::int32_t RussB = 1;
    std::int32_t NPH = 10;

    void add(int w)
    {
        Tmax = f_RealMax(Tmax, f_WerzTempClass(w));
        Korr = std::max(Korr, f_WerzFuelGroup2(w));
        FU = std::min(FU, f_WerzFuelClassA(w));
        RussB = std::max(RussB, f_WerzFuelClassB(w));
        NPH = std::max(NPH, f_WerzPressureClass(w));
    }
    void apply(int a) const { P_ApplyAKRequirements(a, Korr, FU, Tmax, RussB, NPH); }
};

// Supply air for the installation rooms of heat generators that work with
// positive pressure at their outlet, where no device supplies or exhausts
// the room's air.
void supply_air_for_positive_pressure()
{
    if (f_AirInGapPossible()) return;
    for (int w = 1; w <= werz_sets(); ++w) {
        if (!f_HeaterPositivePressure(w)) continue;
        // Each character of the text names one room, so a generator can touch several rooms.
        for (char c : EDaten.E2B.WerzES[w].Text) {
            const std::int32_t set = f_WARaumSetOfLetter(f_DigitValue(c));
            if (set < 1) continue;
            // Rooms are stored in reverse: set i is the room of network
            // R - i + 1.
            const std::int32_t n = f_WARaumRevIndex(set);
            if (n < 1 || n > 30) continue;
            if (!f_RaumHasZulDevice(n, 1) && !f_RaumHasAblDevice(n, 1)) EDaten.LvbE[n].RaumE[1].RZulArtE.Code = 2;
        }
    }
}

// The heat generators whose flue path passes connecting-piece product set
// `ak` (an AK index 34..95).
Requirements requirements_of_verb_set(std::int32_t ak)
{
    Requirements r;
    // k counts generators by letter, not by data set; f_WerzSetOfLetter translates it before the
    // set's classes are read.
    for (std::int32_t k = 1; k <= std::min<std::int32_t>(f_WerzCount(), 30); ++k) {
        const TWerzPathHalf& path = WerzPaths[k].Abgas;
        for (int j = 1; j <= 136; ++j) {
            const std::int32_t g = path.Items[j];
            if (g > 0 && f_AKManIndexOfItem(g) == ak) {
                const std::int32_t w = f_WerzSetOfLetter(k);
                if (w >= 1) r.add(w);
                // One matching item is enough: the generator counts once, however many sections of
                // its path use this product.
                break;
            }
        }
    }
    return r;
}

// Default type codes of the edition's chimney maker by category and
// designation letters, thinned by the letters; the codes are the catalogue
// values divided by ten.
struct DefaultTable {
    // The order in list is the order of preference, since the first surviving entry becomes the
    // type. Each other vector names the entries to strike for one class letter.
    std::vector<std::int32_t> list, t400, t600, p, h, w, k3, g;
};

// The tables are static, so the returned pointer stays valid. Null means the category has no
// default types, and the caller then leaves the product as it is.
const DefaultTable* default_table(std::int32_t kategorie, bool negativePressure)
{
    static const DefaultTable singleN{{10131, 10121, 10151, 10111}, {10121, 10111}, {10121, 10111, 10131, 10151},
                                      {}, {}, {10131}, {10121, 10151, 10111}, {10121, 10151, 10111}};
    static const DefaultTable singleP{{10221, 10241, 10211, 10251, 10271}, {10211}, {10211, 10221, 10241},
                                      {10221, 10241}, {10221, 10241, 10211}, {10221, 10251},
                                      {10211, 10241, 10271}, {10211, 10241, 10271}};
    static const DefaultTable shaftN{{201, 211, 811, 10111}, {811}, {811, 201, 211}, {}, {}, {201}, {211, 811},
                                     {211, 811}};
    static const DefaultTable shaftP{{205, 820, 823, 821, 822}, {820}, {820, 205, 822}, {205}, {205, 820},
                                     {205, 821, 823}, {820, 822}, {820, 822}};
    static const DefaultTable ceramic{{310, 311, 312}, {311, 312}, {311, 312, 310}, {310, 311, 312},
                                      {310, 311, 312}, {310}, {311, 312}, {311, 312}};
    switch (kategorie) {
    case 30001: case 31001: case 32001: case 36001: case 37001: return negativePressure ? &singleN : &singleP;
    case 30002: case 31002: case 32002: case 36002: return negativePressure ? &shaftN : &shaftP;
    case 38000: return &ceramic;
    default: return nullptr;
    }
}

// Slashes on both sides keep a code from matching inside a longer one: /31/ is not found in /310/.
std::string slash_entry(std::int32_t item) { return "/" + std::to_string(item) + "/"; }

} // namespace

// ---- page filters and rule switches ----------------------------------------------------

std::int32_t f_PageFilterMode() { return PageFilterMode; }
void P_SetPageFilterMode(std::int32_t mode) { PageFilterMode = mode; }

// Only mode 1 restricts pages. In mode 1 page 23 passes and page 24 does not; in any other mode
// both pass.
bool f_PageAllowedInMode1(std::uint8_t page)
{
    static constexpr std::array<std::uint8_t, 5> pages{23, 35, 61, 87, 103};
    return PageFilterMode != 1 || page_in(page, pages);
}

bool f_PageAllowedInMode1b(std::uint8_t page)
{
    static constexpr std::array<std::uint8_t, 14> pages{45, 46, 62, 63, 64, 65, 66, 67, 93, 96, 140, 145, 148, 149};
    return PageFilterMode != 1 || page_in(page, pages);
}

// In the Wosk edition the kind and the item play no part: all rules are on while
// StartProjectPending is set and off otherwise. In the other editions a product with a maker type
// is kept from kinds 0, 3, 4 and 5 unless f_AllWerzC10BW holds, while kind 2 looks at the mode
// alone.
bool f_AKProductRule(int a, int k)
{
    if (vx::gEngineContext.editionWosk()) return StartProjectPending;
    switch (k) {
    case 0: case 3: case 4: case 5:
        return (PageFilterMode > 0 && !f_AKManHasMakerType(a)) || f_AllWerzC10BW();
    case 2: return PageFilterMode > 0;
    default: return false;
    }
}

bool f_AKEditionRule(int, int) { return vx::gEngineContext.editionWosk() || PageFilterMode > 0; }
bool f_AKRuleBuildingHeight() { return vx::gEngineContext.editionWosk() || PageFilterMode > 0; }

// ---- classes -------------------------------------------------------------------------------

double f_TempClassOf(double x)
{
    // The tables must stay ascending, because the loop stops at the first class that is not below
    // x. 170 gives 200 in both tables, 250 gives 250 or, in the Wosk edition, 400. A value above
    // the last class falls out of the loop with 600.
    static constexpr std::array<double, 11> standard{80, 100, 120, 140, 160, 200, 250, 300, 400, 450, 600};
    static constexpr std::array<double, 3> wosk{200, 400, 600};
    const std::span<const double> table = vx::gEngineContext.editionWosk() ? std::span<const double>(wosk) : standard;
    double r = 400;
    for (double entry : table) {
        r = entry;
        if (f_RealLE(x, entry)) break;
    }
    return r;
}

double f_WerzTempClass(int w)
{
    if (w < 1 || w > 30) return f_TempClassOf(Undefiniert) + vx::kCelsiusZero;
    const double t = EDaten.WerzE[w].TW[2].Value;
    // The class is looked up in degrees Celsius and returned in kelvin: 443.15 K is 170, class
    // 200, result 473.15 K. An undefined temperature is passed on without subtracting the offset,
    // so that its marker value is not shifted.
    return f_TempClassOf(f_IsUndefined(t) ? Undefiniert : t - vx::kCelsiusZero) + vx::kCelsiusZero;
}

// Fuel codes not listed, and sets outside 1..30, fall into group 1.
std::int32_t f_WerzFuelGroup(int w)
{
    if (w < 1 || w > 30) return 1;
    switch (EDaten.WerzE[w].Brennstoff.Code) {
    case 10: case 11: case 12: case 13: case 14: case 15: case 19: return 2;
    case 50: case 60: case 70: case 80: case 81: case 85: case 86: return 3;
    default: return 1;
    }
}

std::int32_t f_WerzFuelGroup2(int w)
{
    const std::int32_t g = f_WerzFuelGroup(w);
    // Group 3 is only returned for w in 1..30, so this return also guards the index into WerzE
    // below.
    if (g != 3) return g;
    const TWerzE& h = EDaten.WerzE[w];
    const std::int32_t fuel = h.Brennstoff.Code;
    if (fuel != 80 && fuel != 81 && fuel != 85 && fuel != 86) return g;
    const std::int32_t kat = h.Kategorie.Code;
    const bool openFireplace = kat == 80;
    // The last digit of the category decides together with BetriebOffen. With fuel 80 and
    // BetriebOffen 2, category 42 lowers the group to 2 while category 41 leaves it at 3.
    const bool operatedOpen = (kat % 10 == 2 || kat % 10 == 4) && h.BetriebOffen.Code == 2;
    return openFireplace || operatedOpen ? 2 : g;
}

// Condensate uses the lowered group and soot fire the plain one, so the two can differ: fuel 80 in
// category 80 gives class 2 here but still 3 in f_WerzFuelClassB.
std::int32_t f_WerzFuelClassA(int w) { return f_WerzFuelGroup2(w) == 3 ? 1 : 2; }
std::int32_t f_WerzFuelClassB(int w) { return f_WerzFuelGroup(w) == 3 ? 3 : 1; }

std::int32_t f_WerzPressureClass(int w)
{
    if (w < 1 || w > 30) return 10;
    const TWerzE& h = EDaten.WerzE[w];
    // Category 71 gets 20 whatever its pressure value is.
    if (h.Kategorie.Code == 71) return 20;
    const double p = h.PW[2].Value;
    // The stronger limit must be tested first, as -250 also passes the second test. -250 gives 30,
    // -200 and -50 give 20, and 0 gives 10.
    if (f_RealLT(p, -200.0)) return 30;
    if (f_RealLT(p, 0.0)) return 20;
    return 10;
}

// ---- rules ---------------------------------------------------------------------------------

void P_DeriveAKRequirements()
{
    supply_air_for_positive_pressure();
    Requirements all;
    // Chimney sets are given the demands of all generator sets together, while a connecting piece
    // below gets only those of the generators whose path runs through it.
    for (int w = 1; w <= werz_sets(); ++w) all.add(w);
    Arr<std::int32_t, 0, 33> sets;
    P_ListSManSets(sets);
    for (int i = 1; i <= 33; ++i)
        if (sets[i] >= 1 && f_AKProductRule(sets[i], 3)) all.apply(sets[i]);
    for (int v = 1; v <= verb_sets(); ++v)
        if (f_AKProductRule(v + 33, 3)) requirements_of_verb_set(v + 33).apply(v + 33);
}

void P_ApplyAKRequirements(int a, std::int32_t Korr, std::int32_t FU, double Tmax, std::int32_t RussB,
                           std::int32_t NPH)
{
    if (!vx::flue_items::flue(a)) return;
    TAKManE& p = EDaten.AKManE[a];
    // Tracks whether any field really took a new value; only then is the chosen type thrown away,
    // so repeating the call with the same demands leaves the product alone.
    bool changed = false;
    if (f_RealNE(p.Tmax.Value, Tmax)) {
        p.Tmax.Value = Tmax;
        changed = true;
    }
    auto take = [&changed](TAuswahl& field, std::int32_t code) {
        if (field.Code == code) return;
        field.Code = code;
        changed = true;
    };
    take(p.Korr, Korr);
    take(p.FU, FU);
    take(p.RussB, RussB);
    take(p.NPH, NPH);
    // The further class stays inside the range corrosion and condensate allow.
    const std::int32_t lo = f_MapTypeKindA(Korr, FU);
    const std::int32_t hi = f_MapTypeKindB(Korr, FU);
    // Moves the code only as far as the nearer limit: with a range of 2 to 4, 1 becomes 2 and 5
    // becomes 4. A move counts as a change too.
    if (p.XV.Code < lo) take(p.XV, lo);
    else if (p.XV.Code > hi) take(p.XV, hi);
    // Connecting pieces stop here with their new classes; the default type and the take-over are
    // for chimney items.
    if (!changed || !vx::flue_items::chimney(a)) return;
    // The -1 stops P_ChimneyDefaultsByProduct from keeping the old type. If no default is chosen
    // there, P_AKProductTakeOver turns the -1 into 0 and clears the type text.
    p.Typ.Code = -1;
    P_ChimneyDefaultsByProduct(a, f_SManSetFirstItem(a));
    P_AKProductTakeOver(a);
    // Must come after P_AKProductTakeOver, which sets this flag to 1 as its last step.
    ProductTakenOver = 0;
    vx::gCoreContext.clearModuleResults(true);
}

void P_ChimneyDefaultsByProduct(int a, std::int32_t e)
{
    if (!vx::flue_items::chimney(a) || !f_AKProductRule(a, 1) || f_AKManHasMakerType(a)) return;
    const TAKManE& p = EDaten.AKManE[a];
    // A maker other than the edition's own is left untouched; a code of 0 or below counts as no
    // maker.
    if (p.Hersteller.Code > 0 && p.Hersteller.Code != vx::gEngineContext.editionMaker("S")) return;

    const double t = p.Tmax.Value;
    const std::string T = "T" + f_RealToStr(f_TempClassOf(f_IsUndefined(t) ? Undefiniert : t - vx::kCelsiusZero));
    const std::string P = f_EnPressureClassText(p.NPH.Code).substr(0, 1);
    const DefaultTable* table = default_table(p.Kategorie.Code, P == "N");
    if (!table) return;
    std::string list;
    // Striking keeps the order of the rest, so the sequence of the removals below does not affect
    // the result.
    P_SlashListAdd(list, table->list);
    if (T == "T400") P_SlashListRemove(list, table->t400);
    if (T == "T600") P_SlashListRemove(list, table->t600);
    if (P == "P") P_SlashListRemove(list, table->p);
    if (P == "H") P_SlashListRemove(list, table->h);
    if (f_EnCondensateText(p.FU.Code) == "W") P_SlashListRemove(list, table->w);
    if (f_EnCorrosionText(p.Korr.Code) == "3") P_SlashListRemove(list, table->k3);
    if (f_EnSootFireText(p.RussB.Code) == "G") P_SlashListRemove(list, table->g);
    // When the classes rule out every candidate, the product keeps its present type.
    if (list.empty()) return;
    if (p.Typ.Code != -1 && f_SlashListHas(p.Typ.Code, list)) return;
    // The search starts at 1 to skip the opening slash. For singleN at T400 with condensate W,
    // T400 strikes 10121 and 10111 and W strikes 10131. That leaves /10151/, so the end is at 6,
    // the code is 10151 and the type passed on is 101510.
    const std::size_t end = list.find('/', 1);
    const std::int32_t first = std::stoi(list.substr(1, end - 1));
    vx::gEngineContext.chooseChimneyType(a, e, first * 10);
}

void P_AdaptChimneyCategoryToRun()
{
    const TKonzepE& k = EDaten.KonzepE;
    if (k.Luftversorgung.Code == 2) return;
    const bool inside = k.LageVerlauf.Code == 1;
    const std::int32_t target = inside ? 36001 : 30002;
    const int targetSections = inside ? 2 : 1;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(EDaten.E2B.SManEN, 33); ++i) {
        const std::int32_t s = f_SManSetOfLetter(i);
        // Set 33, the extension piece, is left out, so its category does not follow the run.
        if (s < 1 || s >= 33 || !f_AKProductRule(s, 0)) continue;
        // The section count decides, not the category code: a set that already has the wanted
        // number of sections keeps its own category.
        if (f_AKManSectionCount(s) == targetSections) continue;
        EDaten.AKManE[s].Kategorie.Code = target;
        // Called after the new category is stored, because it reads the category's digits to reset
        // the rest of the product.
        P_AKProductChanged(s);
        vx::gCoreContext.clearModuleResults(true);
    }
}

void P_AdaptVerbToWLA(int w, bool derive)
{
    if (w < 1 || w > 30) return;
    P_BuildPaths();
    TWerzE& h = EDaten.WerzE[w];
    const std::int32_t k = h.Kategorie.Code / 10;
    std::int32_t mode = 0;
    if (h.WLAVorh.Code == 2) {
        mode = h.WLALage.Code;
        if (derive) {
            // k is the category without its last digit, so category 52 gives k 5 and mode 2, and
            // category 41 gives mode 1.
            mode = k == 5 ? 2 : 1;
            h.WLALage.Code = mode;
        }
    }
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(f_WerzCount(), 30); ++i) {
        if (f_WerzSetOfLetter(i) != w) continue;
        const std::int32_t v = f_PathOwnVerb(i);
        if (v < 1) continue;
        const std::int32_t s = f_VManSetOfLetter(v);
        if (s < 34 || s > 95) continue;
        std::int32_t d = EDaten.AKManE[s].Kategorie.Code;
        if (EDaten.KonzepE.Luftfuehrung.Code == 21) h.WLAVorh.Code = 2;
        // The device variants carry the combustion air to the appliance.
        if (mode == 2 || (mode == 0 && k == 5)) {
            if (d == 31001) d = 31100;
            else if (d == 31002) d = 32100;
        } else {
            if (d == 31100) d = 31001;
            else if (d == 32100) d = 31002;
        }
        // Without this exit an unchanged piece would go through P_AKProductChanged and have its
        // product data reset for nothing.
        if (d == EDaten.AKManE[s].Kategorie.Code) continue;
        EDaten.AKManE[s].Kategorie.Code = d;
        P_AKProductChanged(s);
        // With an open mode the first piece converted settles it for the pieces that follow. With
        // k 5, 31001 becomes 31100, WLALage becomes 2, and later pieces are handled in mode 2.
        if (mode != 0) continue;
        if (d == 31001 || d == 31002) {
            h.WLAVorh.Code = 2;
            h.WLALage.Code = 1;
            mode = 1;
        } else if (d == 31100 || d == 32100) {
            h.WLAVorh.Code = 2;
            h.WLALage.Code = 2;
            mode = 2;
        }
    }
}

void P_ClearAKProductDims()
{
    auto clear = [](int a) {
        if (!f_AKProductRule(a, 2)) return;
        for (int s = 1; s <= 2; ++s) {
            EDaten.AKManE[a].QS[s].QX.Value = 0;
            EDaten.AKManE[a].QS[s].QY.Value = 0;
        }
    };
    for (int v = 1; v <= verb_sets(); ++v) clear(v + 33);
    Arr<std::int32_t, 0, 33> sets;
    P_ListSManSets(sets);
    for (int i = 1; i <= 33; ++i)
        if (sets[i] >= 1) clear(sets[i]);
}

void P_AKManMinCode1090(int a)
{
    if (!vx::flue_items::flue(a) || !f_AKProductRule(a, 5)) return;
    TAuswahl& xxl = EDaten.AKManE[a].XXL;
    // Codes from 1000 up are kept: 0 becomes 1090, 1120 stays.
    if (xxl.Code < 1000) xxl.Code = 1090;
}

void P_SyncBuildingHeight(bool flag)
{
    if (!f_AKRuleBuildingHeight()) return;
    TZahl& h = EDaten.SBauhoehe;
    if (vx::gEngineContext.editionWosk()) {
        const double b = f_SchoTotalLengthExt(0);
        if (f_IsUndefined(b)) return;
        // The height is set one above the chimney length. With b = 8, a height of 12 becomes 9 if
        // flag is set and stays 12 if not; a height of 7 becomes 9 either way.
        if ((flag && f_RealNE(h.Value, b + 1.0)) || f_RealLT(h.Value, b)) h.Value = b + 1.0;
    } else {
        const double b = f_SchoTotalHeightExt(0);
        // Here flag has no effect and the height is only ever raised, to exactly b.
        if (f_RealLT(h.Value, b)) h.Value = b;
    }
}

void P_InputChanged() { vx::gCoreContext.clearModuleResults(true); }

// ---- code lists ----------------------------------------------------------------------------

void P_SlashListAdd(std::string& list, const std::vector<std::int32_t>& items)
{
    // Codes already present are skipped, so the list holds no duplicates and keeps the order of
    // first insertion.
    for (std::int32_t item : items)
        if (!f_SlashListHas(item, list)) list += slash_entry(item);
}

void P_SlashListRemove(std::string& list, const std::vector<std::int32_t>& items)
{
    for (std::int32_t item : items) {
        const std::string entry = slash_entry(item);
        // The whole entry goes with both its slashes, which leaves the neighbours intact:
        // /201//211//811/ without 211 is /201//811/.
        for (std::size_t p = list.find(entry); p != std::string::npos; p = list.find(entry)) list.erase(p, entry.size());
    }
}

bool f_SlashListHas(std::int32_t item, const std::string& list)
{
    return list.find(slash_entry(item)) != std::string::npos;
}
