/*
 * Turns heat-generator records in EDaten into captions, names, sizes and value pairs, and
 * translates category codes and fuel keys into display texts. A data-set number is checked before
 * its record is read, and a number outside the range ends in a fallback text. Load and value
 * ranges meet in f_FmtValueRecPair, while category texts are sought in the selection lists and in
 * the fixed tables below. The routines only read the shared records, so they need no particular
 * order among themselves.
 */
#include "texts/captions/heater_texts.h"
#include "texts/table/text_table.h"

#include "calc/calc_service.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include <array>
#include <utility>

namespace {

using vx::text1;
// The -1 for an invalid number equals none of the category constants, so the caption routines fall
// through to their general text.
std::int32_t category_of(int i) { return vx::valid_heater_number(i) ? EDaten.WerzE[i].Kategorie.Code : -1; }
std::string range_word() { return f_LowerFirst(text1(476)); }

constexpr std::int32_t kCategoryOpenFireplace = 80;
constexpr std::int32_t kCategoryDryer = 100;
constexpr std::int32_t kCategoryC10 = 71;
constexpr std::int32_t kFuelList = 6050;

// Category code -> text entry.
constexpr std::array<std::pair<std::int32_t, int>, 29> kCategoryTexts{{
    {10, 1854}, {16, 620},  {20, 950},  {26, 958},  {30, 1860}, {31, 1859}, {32, 1857}, {33, 1855},
    {34, 1856}, {40, 947},  {41, 961},  {42, 954},  {43, 952},  {44, 953},  {50, 838},  {51, 1862},
    {52, 1294}, {53, 1289}, {54, 1293}, {57, 1917}, {58, 1918}, {59, 1916}, {60, 1853}, {65, 1858},
    {70, 949},  {75, 957},  {80, 1870}, {91, 1134}, {100, 2403},
}};

struct TFuelText {
    const char* key;
    int a, b, c; // entries joined with " / "; 0 = none
};
constexpr std::array<TFuelText, 17> kFuelTexts{{
    {"BSTAw_BOel", 2023, 0, 0},     {"BSTAw_Braunkohle", 509, 0, 0}, {"BSTAw_EGas", 771, 0, 0},
    {"BSTAw_Fest", 838, 0, 0},      {"BSTAw_FestFU", 838, 0, 0},     {"BSTAw_FGas", 888, 0, 0},
    {"BSTAw_Gas", 946, 0, 0},       {"BSTAw_Getreide", 1001, 0, 0},  {"BSTAw_Holz", 1205, 0, 0},
    {"BSTAw_Kohle", 2312, 0, 0},    {"BSTAw_Oel", 1163, 0, 0},       {"BSTAw_Pellets", 1919, 0, 0},
    {"BSTAw_SGas", 2281, 0, 0},     {"BSTAw_SOel", 2217, 0, 0},      {"BSTAw_Luft1", 72, 0, 0},
    {"BSTAw_Luft2", 72, 32, 0},     {"BSTAw_Luft3", 72, 32, 565},
}};

// Category key -> codes for oil, gas, solid and other fuels (0 = "?").
struct TCatFuel {
    const char* key;
    std::int32_t oil, gas, solid, other;
};
// Rows with the same code four times, such as WKatAw_FB, make the fuel irrelevant, even one that
// belongs to no group.
constexpr std::array<TCatFuel, 12> kCatFuel{{
    {"WKatAw_Atm", 30, 40, 0, 0},       {"WKatAw_Bw", 60, 70, 0, 0},      {"WKatAw_Mikro", 65, 75, 0, 0},
    {"WKatAw_FB", 50, 50, 50, 50},      {"WKatAw_Gebl", 10, 20, 0, 0},    {"WKatAw_KA", 32, 42, 52, 52},
    {"WKatAw_KC", 33, 43, 53, 0},       {"WKatAw_KE", 34, 44, 54, 0},     {"WKatAw_Mot", 16, 26, 0, 0},
    {"WKatAw_OF", 31, 41, 51, 0},       {"WKatAw_OK", 80, 80, 80, 80},    {"WKatAw_Tr", 100, 100, 100, 100},
}};

bool same_key(const std::string& a, const char* b) { return vx::cp_upper(a) == vx::cp_upper(std::string(b)); }

std::string value_pair(int i, const TZahl& low, const TZahl& high)
{
    // An open fireplace shows a single value even when it has a minimum load.
    const bool pair = f_HeaterHasMinLoad(i) && category_of(i) != kCategoryOpenFireplace;
    return f_FmtValueRecPair(low, high, range_word(), pair, false);
}

// The display text of the exact code in the category lists, "?" when the
// lists do not hold it: the usual fallback to the nearest lower code would
// name a neighbouring category (45 would read as 44).
std::string exact_category_text(std::int32_t code)
{
    bool fromDataFile = false;
    TAuswRec rec;
    for (const std::string& row : vx::list_rows(f_AwlIdWerzCategory(), fromDataFile)) {
        // Rows from a data file are not searched: the loop ends at the first one and the answer is
        // "?".
        if (fromDataFile) break;
        P_ParseCatalogueLine(row, 0, true, rec);
        // The undefined test comes first so that a row without a code is never compared.
        if (!f_IsUndefined(rec.Value) && f_RealEQ(rec.Value, code)) return f_AuswRecText(rec);
    }
    return "?";
}

double case_value(int a, bool scaled, bool raw)
{
    if (a < 0 || a > 123) return Undefiniert;
    double v = f_RoundDecimals(1, f_CaseDraughtBalance(a, raw));
    // The factor comes from data set 1 whichever case a names, and it is applied after rounding to
    // one decimal.
    if (scaled) v *= EDaten.WerzE[1].PWXFak.Code;
    return v;
}

} // namespace

// Zero and negative numbers are sorted out before f_HeaterHasMinLoad is asked, and give the
// caption for a generator without minimum load.
std::string f_WerzKindCaption(int n) { return n > 0 && vx::valid_heater_number(n) && f_HeaterHasMinLoad(n) ? st[2544] : st[1747]; }
std::string f_WerzCaption(int) { return st[2365]; }
std::string f_WerzCaptionByKind(int n) { return category_of(n) == kCategoryDryer ? st[1580] : st[515]; }

std::string f_WerzCaptionByKind2(int n)
{
    // A negative n (the result-type list asks with -1) reads no data set.
    if (n < 0) return st[59];
    const std::int32_t c = category_of(n);
    if (c == kCategoryDryer) return st[1511];
    return c == kCategoryC10 ? st[35] : st[59];
}

std::string f_WerzCaptionByTest(int n) { return f_WerzCaptionByKind2(n); }

// Zero counts as positive here, unlike in f_SignCaptionOfWerz, where a factor of 0 takes the
// negative caption.
std::string f_SignCaption(double a, int part) { return f_TextPart(a < 0 ? st[1569] : st[1796], part, true); }

std::string f_SignCaptionOfWerz(int a, int part)
{
    // An invalid number is treated like a factor that is not above zero and gets the negative
    // caption.
    const bool positive = vx::valid_heater_number(a) && EDaten.WerzE[a].PWXFak.Code > 0;
    return f_TextPart(positive ? st[1796] : st[1569], part, true);
}

namespace actual_draught {
// This one is an index into the text table st, whereas the 98xxx numbers below are message numbers
// for f_MeldText; the two cannot be exchanged.
constexpr int WithHeatExchanger = 2353;             // Draught with heat exchanger
constexpr std::int64_t AvailableDraught = 98320;            // Available draught
constexpr std::int64_t PositivePressureUsed = 98321;        // Positive pressure used by the fan
constexpr std::int64_t PositivePressureUsedWithExchanger = 98360;
constexpr std::int32_t ExchangerPresent = 2;
} // namespace actual_draught

std::string f_ActualDraughtCaption(int a, bool positive)
{
    const bool exchanger = vx::valid_heater_number(a) && EDaten.WTE[a].Vorh.Code == actual_draught::ExchangerPresent;
    // Under positive pressure the value is the amount the fan gives up the
    // flue, not a draught: the caption says so, with or without exchanger.
    if (positive)
        return f_MeldText(exchanger ? actual_draught::PositivePressureUsedWithExchanger
                                    : actual_draught::PositivePressureUsed);
    return exchanger ? f_Text1(st[actual_draught::WithHeatExchanger]) : f_MeldText(actual_draught::AvailableDraught);
}

std::string f_MoistureClassText(std::int32_t code) { return code == 2 ? text1(847) : text1(845); }

std::string f_WerzNameLine(int i)
{
    if (!vx::valid_heater_number(i)) return {};
    const TWerzE& w = EDaten.WerzE[i];
    return f_JoinPlain({f_CatalogueNameInLanguage(w.Hersteller.Text), " ", f_CatalogueNameInLanguage(w.Typ.Text)}, false);
}

// An open fireplace is described by the size of its opening, any other generator by category and
// load; the fuel follows in both cases.
std::string f_WerzDescription(int i)
{
    if (!vx::valid_heater_number(i)) return {};
    const TWerzE& w = EDaten.WerzE[i];
    std::string head;
    if (w.Kategorie.Code == kCategoryOpenFireplace)
        head = f_JoinPlain({text1(1870), ", ", f_WerzConnectionText(i)}, false);
    else
        head = f_JoinPlain({f_AuswahlText(w.Kategorie, {f_AwlIdWerzCategory()}), " ", f_WerzSizeText(i)}, false);
    const std::string fuel = f_JoinPlain({text1(515), " ", f_AuswahlText(w.Brennstoff, {kFuelList})}, false);
    return f_JoinPlain({head, ", ", fuel}, false);
}

std::string f_WerzSizeText(int i)
{
    // A generator not sized by QN gets the same fallback text as an invalid number, so the caller
    // cannot tell the two apart.
    if (!vx::valid_heater_number(i) || !f_WerzSizedByQN(i)) return text1(1327);
    const TWerzE& w = EDaten.WerzE[i];
    return f_FmtValueRecPair(w.QN[1], w.QN[2], range_word(), f_HeaterHasMinLoad(i), false);
}

// f_WerzSetOfLetter turns the order number into a data-set number, and f_WerzSizeText then checks
// its range.
std::string f_WerzSizeTextByOrder(int n) { return f_WerzSizeText(f_WerzSetOfLetter(n)); }

std::string f_WerzConnectionText(int i)
{
    if (!vx::valid_heater_number(i)) return {};
    const TWerzE& w = EDaten.WerzE[i];
    // The open width runs along the open sides of the hearth: b for one side,
    // a + b, 2a + b, 2(a + b) for more (the outline routine's first side).
    TZahl width = w.OKOeH;
    width.Value = f_OutlineLength(w.OKSeiten.Code, w.OKBoForm.Code, w.OKBoB.Value, w.OKBoA.Value);
    return f_FmtValueRecPair(width, w.OKOeH, "x", true, true);
}

std::string f_WerzConnectionTextByOrder(int n) { return f_WerzConnectionText(f_WerzSetOfLetter(n)); }

std::string f_WerzValuePairB(int i)
{
    return vx::valid_heater_number(i) ? value_pair(i, EDaten.WerzE[i].TW[1], EDaten.WerzE[i].TW[2]) : std::string();
}
std::string f_WerzValuePairC(int i)
{
    return vx::valid_heater_number(i) ? value_pair(i, EDaten.WerzE[i].PWX[1], EDaten.WerzE[i].PWX[2]) : std::string();
}

std::string f_WerzOutletText(int i)
{
    if (!vx::valid_heater_number(i)) return {};
    // An automatically chosen cross-section shows a fixed text in place of the stored one.
    if (f_WerzQSAuto(i)) return text1(341);
    return f_CrossSectionText(EDaten.WerzE[i].QS[1], true, false);
}

// A and B differ in two ways: each answers only when its own kind of actual value is in use, and B
// asks for the raw balance where A does not.
double f_CaseValueA(int a, bool scaled) { return f_WerzActualValuesPos() ? case_value(a, scaled, false) : Undefiniert; }
double f_CaseValueB(int a, bool scaled) { return f_WerzActualValuesNeg() ? case_value(a, scaled, true) : Undefiniert; }

std::string f_WerzCategoryText(std::int32_t code)
{
    // Matches exact codes only: 45 is not in the table and gives "?", not the text of 44.
    for (const auto& [c, n] : kCategoryTexts)
        if (c == code) return text1(n);
    return "?";
}

std::string f_WerzCategoryDisplay(const TAuswahl& category)
{
    std::string t;
    // Code 0, or a record with both state bits 1 and 8 set, takes the usual list text; any other
    // code must match a list row exactly.
    if (category.Code == 0 || ((category.State & 1) != 0 && (category.State & 8) != 0))
        t = f_AuswahlText(category, {f_AwlIdWerzCategory()});
    else
        t = exact_category_text(category.Code);
    // Fewer than five characters, "?" included, do not count as a usable text and send the search
    // on to the fixed table.
    if (t.size() >= 5) return t;
    t = f_WerzCategoryText(category.Code);
    if (t != "?") return t;
    // The last resort is the group's base code by integer division: 45, found neither in the lists
    // nor in the table, is looked up as 40.
    return exact_category_text(category.Code / 10 * 10);
}

std::string f_WerzCatFuelText(const std::string& categoryKey, const std::string& fuelKey)
{
    // The slashes on both sides make the search match whole keys, so "BSTAw_Fest" is not mistaken
    // for "BSTAw_FestFU". An empty key becomes "//", occurs in no group and counts as other fuel.
    const std::string f = vx::cp_upper("/" + fuelKey + "/");
    auto in = [&f](const char* group) { return vx::cp_upper(std::string(group)).find(f) != std::string::npos; };
    // Oil before gas before solid fuel.
    int group = 3;
    if (in("/BSTAw_Oel/BSTAw_SOel/BSTAw_BOel/"))
        group = 0;
    else if (in("/BSTAw_Gas/BSTAw_EGas/BSTAw_FGas/BSTAw_SGas/"))
        group = 1;
    else if (in("/BSTAw_Fest/BSTAw_Braunkohle/BSTAw_FestFU/BSTAw_Getreide/BSTAw_Holz/BSTAw_Kohle/BSTAw_Pellets/"))
        group = 2;
    for (const TCatFuel& r : kCatFuel) {
        if (!same_key(categoryKey, r.key)) continue;
        const std::int32_t code = group == 0 ? r.oil : group == 1 ? r.gas : group == 2 ? r.solid : r.other;
        // WKatAw_KA with BSTAw_Gas picks the gas column, 42, and so text entry 954. WKatAw_Mot
        // with a solid fuel finds 0 and gives "?".
        return code == 0 ? std::string("?") : f_WerzCategoryText(code);
    }
    return "?";
}

std::string f_FuelKeyText(const std::string& fuelKey)
{
    for (const TFuelText& r : kFuelTexts) {
        if (!same_key(fuelKey, r.key)) continue;
        // The first entry is always printed and the others only when not 0: BSTAw_Luft2 joins
        // entries 72 and 32 with " / ".
        std::string s = text1(r.a);
        if (r.b) s += " / " + text1(r.b);
        if (r.c) s += " / " + text1(r.c);
        return s;
    }
    return "?";
}
