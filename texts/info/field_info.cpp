/*
 * Builds the formatted text of a product, manufacturer or list entry sheet for a field topic.
 * f_FieldInfoDynamicText splits a catalogue line into numbered columns, and the topic picks the
 * branch that composes a template by number and fills its "%%" marks from left to right. The
 * values come from those columns, from the project record in EDaten and from the global
 * HighlightedEntry, which must be set before a call with an empty line. The order of the values is
 * therefore tied to the wording of the template. Some sheets also change the help window through
 * gCoreContext while their text is being built.
 */
#include "texts/info/field_info.h"
#include "core/context/core_context.h"

#include "calc/calc_service.h"
#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/info/info_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <cmath>

using vx::rtf_value;
using vx::TInfoColumns;

namespace {

// Catalogue values closer to zero than this count as not given or as unusable divisors, and two
// ends of a range closer than this count as equal.
constexpr double kTolerance = 1e-9;
// The sheets show temperatures in degC: the catalogues' kelvin less
// vx::kCelsiusZero.

std::string float_text(double v)
{
    std::string s;
    f_FloatText(v, s);
    return s;
}
std::string float_with(double v, const std::string& unit)
{
    std::string s;
    f_FloatWithText(v, unit, s);
    return s;
}
std::string range_with(const std::string& unit, bool range, double a, double b)
{
    std::string s;
    f_RangeWithUnit(unit, range, s, a, b);
    return s;
}
// Rounds to one decimal, so 90.04 becomes 90.0. An undefined value passes through unchanged, so
// that later f_IsUndefined tests still recognise it.
double round1(double x) { return f_IsUndefined(x) ? x : std::round(x * 10.0) / 10.0; }

// A column with its unit; "-" for an empty column or "0" (or only for an
// empty one when zeroShows).
std::string column_with(const std::string& col, const std::string& unit, double factor = 1.0,
                        bool zeroShows = false)
{
    const std::string t = vx::trim_blanks(col);
    // The zero test compares text, not numbers: "0" gives a dash, while "0.0" is converted and
    // shown.
    if (t.empty() || (!zeroShows && t == "0")) return "-";
    const double v = f_StrToReal(t);
    // The factor is applied to defined values alone, since scaling the undefined marker could turn
    // it into an ordinary number. With a factor of 1000 a column of 0.08 is shown as 80 mm.
    return float_with(f_IsUndefined(v) ? v : v * factor, unit);
}
std::string temperature(const std::string& col)
{
    const std::string t = vx::trim_blanks(col);
    if (t.empty() || t == "0") return "-";
    const double v = f_StrToReal(t);
    // The offset is likewise subtracted from a defined value alone, so that an unreadable column
    // still reaches the number text as undefined.
    return float_with(f_IsUndefined(v) ? v : v - vx::kCelsiusZero, "\xB0" "C");
}

// The maker, type and remark of the product record, by whether the caller
// passed the line.
struct TProduct {
    std::string Maker, Type, Remark;
};
// The maker is read from the project record in both cases. With fromList the type and the remark
// come from the highlighted entry, because the record still holds its own selection while the user
// moves through the list. The remark is escaped first and its text references are expanded
// afterwards, so this function does not escape the expanded text.
TProduct product(const TAuswahl& maker, const TAuswahl& type, const TString& remark, bool fromList,
                 bool trimListRemark = false)
{
    TProduct p;
    p.Maker = rtf_value(maker.Text);
    std::string r;
    if (fromList) {
        p.Type = rtf_value(f_AuswRecText(HighlightedEntry));
        r = trimListRemark ? vx::trim_blanks(HighlightedEntry.Remark) : HighlightedEntry.Remark;
    } else {
        p.Type = rtf_value(type.Text);
        r = remark.Text;
    }
    f_ExpandTextRefs(rtf_value(r), true, p.Remark);
    return p;
}

std::string compose(std::int32_t id)
{
    std::string t;
    P_ComposeInfoText({id}, t);
    return t;
}

// The current heat generator (1..30) and item (0..95) of the window, the
// first of each when none is current.
int current_werz()
{
    const int werz = vx::gCoreContext.currentWerz();
    return werz >= 1 && werz <= 30 ? werz : 1;
}

int current_item()
{
    const int item = vx::gCoreContext.currentAKItem();
    return vx::flue_items::in_table(item) ? item : 0;
}

// Fills template 620 for a heat generator. In range mode t1, p1 and pn describe one end of the
// output range and t2, p2 and p2out the other, and a missing t2 or p2 is estimated from the first
// end before the values are printed.
std::string heater_sheet(const TInfoColumns& c, bool fromList, bool documents)
{
    const TWerzE& w = EDaten.WerzE[current_werz()];
    const TProduct p = product(w.Hersteller, w.Typ, w.TypZusInfo, fromList);
    // The comparison goes character by character: "2" and "10" count as a range, while "1", "0"
    // and an empty column do not.
    const bool range = c(11) > "1";
    const double pn = f_StrToReal(c(4)), p2out = f_StrToReal(c(12));
    const double t1 = f_StrToReal(c(8)) - vx::kCelsiusZero;
    double t2 = f_StrToReal(c(16)) - vx::kCelsiusZero;
    const double p1 = f_StrToReal(c(9));
    double p2 = f_StrToReal(c(17));
    if (range) {
        // A column of 0 is far below zero after the shift to degC and so counts as not given. The
        // excess over 293 K is then scaled with the output: 433 K at 20 kW gives 293 + 140 * 10 /
        // 20 = 363 K at 10 kW. The rounding happens in kelvin, before the shift back. Without
        // usable outputs the temperature becomes undefined.
        if (!f_IsUndefined(t2) && t2 <= kTolerance) {
            t2 = (f_IsUndefined(pn) || std::fabs(pn) < kTolerance || f_IsUndefined(t1) || f_IsUndefined(p2out))
                     ? Undefiniert
                     : round1(293.0 + (t1 + vx::kCelsiusZero - 293.0) * p2out / pn) - vx::kCelsiusZero;
        }
        // A zero second pressure is derived from the first one. A positive p1 scales with the
        // square of the output ratio: 12 Pa at 20 kW gives 12 * 0.5 * 0.5 = 3 Pa at 10 kW. A
        // negative p1 is taken over unchanged, and missing or zero outputs give 0, which also
        // avoids a division by zero.
        if (!f_IsUndefined(p1) && std::fabs(p1) > kTolerance && !f_IsUndefined(p2) && std::fabs(p2) < kTolerance) {
            if (p1 < 0) p2 = p1;
            else if (f_IsUndefined(pn) || f_IsUndefined(p2out) || std::fabs(pn) < kTolerance ||
                     std::fabs(p2out) < kTolerance)
                p2 = 0.0;
            else p2 = round1(p1 * (p2out / pn) * (p2out / pn));
        }
    }
    TAuswahl category;
    category.Code = static_cast<std::int32_t>(std::lround(f_IsUndefined(f_StrToReal(c(1))) ? 0 : f_StrToReal(c(1))));
    std::string fuels;
    for (char letter : c(3)) {
        TAuswahl fuel;
        fuel.Code = f_FuelCodeFromLetter(letter);
        const std::string text = f_AuswahlText(fuel, {6050});
        // A letter without a text in list 6050 is skipped before the comma is added, so no empty
        // item appears in the enumeration.
        if (text.empty()) continue;
        fuels += (fuels.empty() ? "" : ", ") + text;
    }
    std::string remark = rtf_value(f_RemoveMarkers(fromList ? HighlightedEntry.Remark : w.TypZusInfo.Text));
    f_ExpandTextRefs(remark, true, remark);
    if (c(47) == "1") {
        std::string notice = f_MeldText(20510);
        // Both kinds of line break become RTF paragraphs. The search resumes five characters on,
        // which is the length of the inserted "\par ".
        for (const char* br : {"//", "\r\n"})
            for (auto q = notice.find(br); q != std::string::npos; q = notice.find(br, q + 5))
                notice.replace(q, std::string(br).size(), "\\par ");
        remark = f_JoinTexts({remark, "\\par \\par ", notice});
    }
    std::string month = c(38);
    // Six characters are turned round, so "202305" becomes "05.2023". Five are split before the
    // last one, so "20231" becomes "2023-1". Other lengths stay as they are.
    if (month.size() == 6) month = month.substr(4, 2) + "." + month.substr(0, 4);
    else if (month.size() == 5) month = month.substr(0, 4) + "-" + month.substr(4, 1);
    // The sign is expressed by the caption and the pressures are printed as absolute values, so -5
    // Pa appears as 5 Pa under the negative caption. One negative end is enough to select that
    // caption.
    const bool negative = (!f_IsUndefined(p2) && p2 < 0) || (!f_IsUndefined(p1) && p1 < 0);
    const bool withPn = !f_IsUndefined(pn) && pn > 0;
    std::string text = compose(620);
    // The list is positional. A value that does not apply is passed as an empty string and not
    // dropped, because otherwise all later values would move up by one placeholder.
    vx::fill_placeholders(
        text,
        {rtf_value(f_WerzCategoryDisplay(category)), rtf_value(c(41)), p.Maker, p.Type,
         c(40).empty() ? "" : rtf_value(f_Text1(st[2240])), c(40).empty() ? "" : rtf_value([&] {
             std::string s = c(40);
             // Percent signs are replaced because a "%%" inside this value would be taken for the
             // next placeholder. The step of three passes over the inserted dots.
             for (auto q = s.find('%'); q != std::string::npos; q = s.find('%', q + 3)) s.replace(q, 1, "...");
             return s;
         }()),
         rtf_value(fuels), rtf_value(withPn ? f_Text1(st[1748]) : f_Text1(st[1890])),
         rtf_value(withPn ? range_with("kW", range, p2out, pn) : HighlightedEntry.Texts[3]),
         rtf_value(range_with("\xB0" "C", range, t2, t1)), rtf_value(f_SignCaption(negative ? -1 : 1, 1)),
         rtf_value(range_with("Pa", range, f_IsUndefined(p2) ? p2 : std::fabs(p2), f_IsUndefined(p1) ? p1 : std::fabs(p1))),
         remark, c(44).empty() ? "" : rtf_value(f_Text1(st[951])), rtf_value(c(44)), rtf_value(month),
         rtf_value(c(39).size() > 3 ? c(39).substr(3) : ""), fromList ? f_RealToStr(HighlightedEntry.Value) : ""});
    vx::gCoreContext.helpPortalDocuments('W', vx::gCoreContext.currentWerz(), !documents, f_AuswRecText(HighlightedEntry));
    (void)c(46);
    return text;
}

// Fills the template with nine values: category, maker, type, classes, four approval slots and the
// remark. The templates must keep that order.
std::string product_sheet(int templ, const TInfoColumns& c, bool fromList, bool documents)
{
    const int item = current_item();
    const TAKManE& a = EDaten.AKManE[item];
    const TProduct p = product(a.Hersteller, a.Typ, a.TypZusInfo, fromList);
    const std::int32_t kind = f_AKItemKind2(item);
    TAuswahl type;
    const double code = f_StrToReal(c(1));
    // The ten-thousands of the record's category are combined with the code of the catalogue line:
    // category 20003 and column value 12 give 20012. An undefined column counts as 0.
    type.Code = static_cast<std::int32_t>(f_IsUndefined(code) ? 0 : std::lround(code)) + (a.Kategorie.Code / 10000) * 10000;
    // An item of another kind gets an empty category, which removes its placeholder.
    const std::string category = kind == 1 ? f_ProductTypeText8012(type) : kind == 2 ? f_ProductTypeTextByEdition(type) : "";
    const double tmax = f_StrToReal(c(5));
    std::string classes = float_with(f_IsUndefined(tmax) ? tmax : tmax - vx::kCelsiusZero, "\xB0" "C");
    const double pressure = f_StrToReal(c(6));
    // The integer division keeps the tens, so 10 to 19 give class 1 and 25 gives class 2.
    // Undefined or smaller values give 0, which adds no pressure text below.
    const int pclass = f_IsUndefined(pressure) ? 0 : static_cast<int>(pressure) / 10;
    auto with_pa = [](int entry, const char* pa) {
        std::string s = f_Text1(st[entry]);
        vx::replace_first_ci(s, "%%", pa);
        return s;
    };
    // Texts are put in front of what is already there, so the finished line reads in reverse of
    // the code: the text for column 7, then the pressure class, then the temperature.
    if (pclass == 1) classes = f_Text1(st[2470]) + ", " + classes;
    else if (pclass == 2) classes = with_pa(2427, "200 Pa") + ", " + classes;
    else if (pclass == 3) classes = with_pa(1189, "5000 Pa") + ", " + classes;
    // An empty column 7 is treated like 'D'. A first character other than the four tested below
    // adds no text.
    const char wet = c(7).empty() ? 'D' : c(7)[0];
    if (wet == '1' || wet == 'D') classes = f_Text1(st[822]) + ", " + classes;
    else if (wet == '2' || wet == 'W') classes = f_Text1(st[909]) + ", " + classes;
    std::vector<std::string> values{rtf_value(category), p.Maker, p.Type, rtf_value(classes)};
    // Counts the approval slots still open. Unused ones are filled with dashes, so two approvals
    // are followed by two dashes and the remark still lands in the ninth placeholder.
    int free = 4;
    for (int col = 47; col <= 50; ++col)
        if (c(col).size() > 1) {
            // The approval text is made in the user's configured language. Columns of a single
            // character do not get here and use up no slot.
            values.push_back(rtf_value(f_ApprovalText(UserCfg.Sprache.Code, "", c(col), true)));
            --free;
        }
    for (; free > 0; --free) values.push_back("-");
    std::string remark = p.Remark;
    // A blank remark is shown as a dash, and one without a closing full stop or exclamation mark
    // gets a full stop.
    if (vx::trim_blanks(remark).empty()) remark = "-";
    else if (remark.back() != '!' && remark.back() != '.') remark += ".";
    values.push_back(remark);
    std::string text = compose(templ);
    vx::fill_placeholders(text, values);
    vx::gCoreContext.helpPortalDocuments(templ == 631 ? 'V' : 'S', item, !documents, f_AuswRecText(HighlightedEntry));
    return text;
}

// Serves both fan topics, which differ in the template number and the project record passed in.
// The first character of column 1 selects the kind text, and an empty or unknown one gives a dash.
std::string fan_sheet(int templ, const TSKV& f, const TInfoColumns& c, bool fromList)
{
    const TProduct p = product(f.Hersteller, f.Typ, f.TypZusInfo, fromList);
    const char k = c(1).empty() ? '0' : c(1)[0];
    const std::string kind = k == '1'   ? f_Text1(st[350])
                             : k == '2' ? f_Text1(st[2691])
                             : k == '3' ? f_Text1(st[2691]) + " + " + "Zazavudovu"
                                        : "-";
    const double d = f_StrToReal(c(10));
    // A column holding exactly "-1" apart from blanks stands for no value and is shown as a dash.
    auto dash = [](const std::string& s) { return vx::trim_blanks(s) == "-1" ? std::string("-") : s; };
    std::string text = compose(templ);
    vx::fill_placeholders(text, {p.Maker, p.Type, rtf_value(kind), rtf_value(c(2)), rtf_value(c(8)), rtf_value(c(9)),
                                 f_IsUndefined(d) ? "?" : float_text(d * 1000.0), rtf_value(dash(c(14))),
                                 rtf_value(dash(c(15))), rtf_value(dash(c(17))), p.Remark});
    return text;
}

// Joins two templates: 902 with the address data, and a follow-up one whose placeholder takes the
// category of the current record. The topic decides which record supplies the category, and a
// topic not named here uses 903 with an empty category. As a side effect the mail, links, caption,
// title and picture of the help window are set for this manufacturer.
std::string manufacturer_sheet(std::int32_t topic, const TInfoColumns& c)
{
    int follow = 903;
    std::string category;
    if (topic == 6020) {
        follow = 904;
        category = EDaten.WerzE[current_werz()].Kategorie.Text;
    } else if (topic == 8020) {
        follow = 906;
        category = EDaten.AKManE[current_item()].Kategorie.Text;
    } else if (topic == 11520) {
        follow = 904;
        const std::int32_t n = EDaten.LvbAuswahl.Code;
        // The code is used as an index into LvbE, so a value outside 1 to 30 leaves the category
        // empty.
        if (n >= 1 && n <= 30) category = EDaten.LvbE[n].LvbKategorie.Text;
    }
    std::string text = compose(902);
    std::vector<std::string> values;
    for (int col = 2; col <= 7; ++col) values.push_back(rtf_value(c(col)));
    std::string mail = vx::trim_blanks(c(8));
    // Lower-cases the letters A to Z alone, independent of the locale, and uses the result both
    // for the window's mail and for the displayed text.
    for (char& ch : mail)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    vx::gCoreContext.helpSetMail(mail);
    values.push_back(rtf_value(mail));
    // This call sets the links of the window and also returns the text to display, so leaving it
    // out would affect both.
    values.push_back(rtf_value(vx::gCoreContext.helpSetLinks(c(9))));
    std::string remark;
    f_ExpandTextRefs(rtf_value(HighlightedEntry.Remark), true, remark);
    remark = vx::trim_blanks(f_RemoveMarkers(remark));
    if (!remark.empty()) {
        // The search continues behind the kept character, so "&&&&" becomes "&&" and not a single
        // "&".
        for (auto q = remark.find("&&"); q != std::string::npos; q = remark.find("&&", q + 1)) remark.replace(q, 2, "&");
        remark = rtf_value(f_Text2(st[2785])) + ": " + remark;
    }
    values.push_back(remark);
    vx::fill_placeholders(text, values);
    // Normalises the address part before the follow-up text is appended. The caller normalises the
    // joined text again, so P_NormalizeText has to tolerate a second pass.
    P_NormalizeText(text, 1);
    std::string next = compose(follow);
    vx::replace_first_ci(next, "%%", rtf_value(category));
    text += "\\par " + next;
    vx::gCoreContext.helpSetCaption(f_Text2(st[1385]));
    vx::gCoreContext.helpSetIdButton(false, 0);
    vx::gCoreContext.helpSetTitle("");
    vx::gCoreContext.helpLoadPicture(c(10));
    return text;
}

std::string list_entry_sheet(const TInfoColumns& c)
{
    auto dash = [](const std::string& s) { return rtf_value(f_JoinOrDash(s, "")); };
    std::string shown = f_AuswRecText(HighlightedEntry);
    // A leading asterisk of the list text is not part of the name shown on the sheet.
    if (!shown.empty() && shown.front() == '*') shown.erase(0, 1);
    // The approvals list codes its materials and its product kinds between
    // carets; a column without a caret is shown as it stands.
    auto coded = [&dash](const std::string& col, std::string (*expand)(const std::string&)) {
        return col.find('^') == std::string::npos ? dash(col) : dash(expand(col));
    };
    std::string text = compose(660);
    vx::fill_placeholders(text, {dash(f_JoinTexts({c(12), ": ", c(13)})), dash(shown), dash(c(2)), dash(c(3)),
                                 coded(c(11), vx::gCoreContext.expandMaterialCodes), dash(c(5)), dash(c(6)), dash(c(7)),
                                 coded(c(10), vx::gCoreContext.expandProductCodes)});
    return text;
}

// One more than kEntryFieldsBeforeColumns, so column 1 of a check line is its twelfth field.
constexpr std::size_t kCheckLineFieldsBeforeColumns = 11;

// Works on the highlighted entry alone, whose value carries the number of the info text. Texts
// other than 980 and 981 are returned as composed, without filling placeholders.
std::string entry_info_sheet()
{
    const double v = HighlightedEntry.Value;
    std::int32_t id = 0;
    // The last five digits form the id: 300980 gives 980. An undefined value, one up to 0.5 or a
    // multiple of 100000 leaves 0, and the sheet stays empty.
    if (!f_IsUndefined(v) && v > 0.5) id = static_cast<std::int32_t>(std::llround(v) % 100000);
    if (id < 1) return "";
    std::string text = compose(id);
    if (id != 980 && id != 981) return text;
    // A line of the check list: its columns begin behind the code and the
    // ten fields before the page number, so column 6 is its value text,
    // column 8 its explanation message and column 9 its caption.
    const TInfoColumns c(HighlightedEntry.Line, kCheckLineFieldsBeforeColumns);
    const double mid = f_StrToReal(c(8));
    std::string message = f_IsUndefined(mid) ? "" : f_MeldText(static_cast<std::int64_t>(mid));
    for (auto q = message.find("\r\n"); q != std::string::npos; q = message.find("\r\n", q + 1)) message.replace(q, 2, " ");
    std::string values = c(6);
    // Distributes the values separated by "|" over the placeholders: "5|7" turns "%% of %%" into
    // "5 of 7". The loop ends when either side is used up, and the limit of 64 stops it if a value
    // keeps bringing in new "%%" marks.
    for (int guard = 0; guard < 64 && message.find("%%") != std::string::npos && !values.empty(); ++guard) {
        const auto bar = values.find('|');
        vx::replace_first_ci(message, "%%", values.substr(0, bar));
        values = bar == std::string::npos ? "" : values.substr(bar + 1);
    }
    std::string second = f_Text2(c(9));
    P_NormalizeText(second, 1);
    std::string remark;
    f_ExpandTextRefs(rtf_value(HighlightedEntry.Remark), true, remark);
    vx::fill_placeholders(text, {rtf_value(HighlightedEntry.Texts[1]), rtf_value(second), rtf_value(message), remark});
    return text;
}

bool one_of(std::int32_t t, std::initializer_list<std::int32_t> list)
{
    for (auto x : list)
        if (x == t) return true;
    return false;
}

} // namespace

namespace vx {

// Splits the line at its semicolons and drops the first skip fields. A trailing semicolon yields
// one more empty column, so "a;b;" has three. An empty line has no column at all, and neither has
// a line with no more than skip fields.
TInfoColumns::TInfoColumns(const std::string& line, std::size_t skip)
{
    std::size_t start = 0;
    std::vector<std::string> all;
    while (start <= line.size()) {
        const std::size_t semi = line.find(';', start);
        all.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        // "~" marks a value the catalogue does not give: the sheet leaves it out.
        if (all.back() == "~") all.back().clear();
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    if (line.empty()) all.clear();
    if (skip < all.size()) cols_.assign(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
}

const std::string& TInfoColumns::operator()(int n) const
{
    // Static, so that the returned reference stays valid for a missing column. A reference to an
    // existing column lives as long as the TInfoColumns object.
    static const std::string kEmpty;
    return n >= 1 && n <= count() ? cols_[static_cast<std::size_t>(n - 1)] : kEmpty;
}

void fill_placeholders(std::string& text, const std::vector<std::string>& values)
{
    // The search starts at the beginning of the text for every value, so a "%%" brought in by one
    // value would receive the next one. Placeholders left over when the values run out stay in the
    // text.
    for (const std::string& v : values) replace_first_ci(text, "%%", v);
}

} // namespace vx

void f_FloatText(double value, std::string& out) { out = f_RealToStr(value); }

void f_FloatWithText(double value, const std::string& text, std::string& out) { out = f_RealToStr(value) + " " + text; }

void f_RangeWithUnit(const std::string& unit, bool range, std::string& out, double a, double b)
{
    f_FloatWithText(b, unit, out);
    // One defined and one undefined end count as different, while two undefined ends count as
    // equal and are shown once.
    const bool differ = f_IsUndefined(a) != f_IsUndefined(b) ||
                        (!f_IsUndefined(a) && std::fabs(a - b) > kTolerance);
    if (range && differ) out = f_JoinTexts({f_RealToStr(a), " ", f_TextTo(), " ", out});
}

void f_FieldInfoDynamicText(std::int32_t topic, bool documents, const std::string& line, std::string& out)
{
    out.clear();
    const bool fromList = line.empty();
    // The line of a list entry has ten leading fields to skip, whereas a line passed by the caller
    // begins directly with column 1.
    const TInfoColumns c(fromList ? HighlightedEntry.Line : line, fromList ? vx::kEntryFieldsBeforeColumns : 0);
    const int werz = current_werz();
    std::string text;
    if (one_of(topic, {620, 6030, 11530})) {
        text = heater_sheet(c, fromList, documents);
    } else if (one_of(topic, {622, 5030})) {
        const TWAKE& d = EDaten.WAKE[werz];
        const TProduct p = product(d.Hersteller, d.Typ, d.TypZusInfo, fromList);
        text = compose(622);
        vx::fill_placeholders(text, {p.Maker, p.Type, rtf_value(c(1)), rtf_value(c(2)),
                                     rtf_value(f_JoinOrDash(vx::trim_blanks(c(3)), " mm")),
                                     rtf_value(f_JoinOrDash(vx::trim_blanks(c(4)), " mm")), p.Remark});
    } else if (one_of(topic, {624, 6630})) {
        const TWT& x = EDaten.WTE[werz];
        const TProduct p = product(x.Hersteller, x.Typ, x.TypZusInfo, fromList);
        // The emptiness test works on the column text, so a missing output shows a dash and is not
        // printed as an undefined number.
        auto kw = [&](int col) {
            const double v = f_StrToReal(c(col));
            return vx::trim_blanks(c(col)).empty() || vx::trim_blanks(c(col)) == "0" ? std::string("-")
                                                                                     : float_with(round1(v), "kW");
        };
        text = compose(624);
        // Columns 10 and 11 are passed twice because the template shows the same temperatures
        // again behind the two outputs.
        vx::fill_placeholders(text, {p.Maker, p.Type, rtf_value(temperature(c(10))), rtf_value(temperature(c(11))),
                                     column_with(c(3), "Pa"), column_with(c(5), "mm", 1000.0), p.Remark, kw(6), kw(7),
                                     rtf_value(temperature(c(10))), rtf_value(temperature(c(11)))});
    } else if (one_of(topic, {631, 632, 8050})) {
        const int item = current_item();
        // The general topic 8050 has no template of its own and takes 631 for an item of kind 1
        // and 632 for the rest. The other two topics are already template numbers.
        const int templ = topic == 8050 ? (f_AKItemKind2(item) == 1 ? 631 : 632) : topic;
        text = product_sheet(templ, c, fromList, documents);
    } else if (one_of(topic, {642, 4511})) {
        const TASD& s = EDaten.KonzepE.ASD[1];
        const TProduct p = product(s.Hersteller, s.Typ, s.TypZusInfo, fromList);
        const double k = f_StrToReal(c(1));
        const int kind = f_IsUndefined(k) ? -1 : static_cast<int>(k);
        std::vector<std::string> values{p.Maker, p.Type};
        // All three branches add exactly two values, which keeps the dimensions that follow on
        // their placeholders.
        if (kind == 1) {
            values.push_back(rtf_value(f_Text1(st[2654])));
            values.push_back(rtf_value(c(2)));
        } else if (kind == 2) {
            values.push_back(rtf_value(f_Text1(st[2701])));
            values.push_back(float_with(f_StrToReal(c(3)), "Pa"));
        } else { // the two kind placeholders stay empty
            values.push_back("");
            values.push_back("");
        }
        for (const std::string& v :
             {rtf_value(f_Text1(st[697])), column_with(c(5), "mm", 1000.0), rtf_value(f_Text1(st[718])),
              column_with(c(6), "mm", 1000.0), rtf_value(f_Text1(st[564])), column_with(c(9), "dBA"), p.Remark})
            values.push_back(v);
        text = compose(642);
        vx::fill_placeholders(text, values);
    } else if (one_of(topic, {646, 4611})) {
        const TNLV& s = EDaten.KonzepE.NLV;
        const TProduct p = product(s.Hersteller, s.Typ, s.TypZusInfo, fromList, true);
        text = compose(646);
        // Here zero is a real pressure, so a column of "0" is printed with its unit and not as a
        // dash.
        vx::fill_placeholders(text, {p.Maker, p.Type, rtf_value(c(1)), column_with(c(4), "Pa", 1.0, true),
                                     column_with(c(5), "Pa", 1.0, true), p.Remark});
    } else if (one_of(topic, {648, 4411})) {
        text = fan_sheet(648, EDaten.KonzepE.SKV, c, fromList);
    } else if (one_of(topic, {649, 4491})) {
        text = fan_sheet(649, EDaten.KonzepE.VEV, c, fromList);
    } else if (one_of(topic, {650, 6454})) {
        const TRSS& r = EDaten.RSSE[werz];
        const TProduct p = product(r.Hersteller, r.Typ, r.TypZusInfo, fromList);
        text = compose(650);
        vx::fill_placeholders(text, {p.Maker, p.Type, p.Remark});
    } else if (one_of(topic, {4410, 4510, 4610, 5020, 6020, 6041, 6043, 6452, 6620, 8020, 8041, 8043, 8990, 11520})) {
        // The remark on this sheet comes from the highlighted entry even when the caller passed a
        // line.
        text = manufacturer_sheet(topic, c);
    } else if (topic == 8996) {
        text = list_entry_sheet(c);
    } else if (topic == 9270) {
        // Does not use the columns split above, because check lines start their columns one field
        // later.
        text = entry_info_sheet();
    } else {
        // Leaves the output empty, which tells the caller that the topic has no sheet.
        return;
    }
    P_NormalizeText(text, 1);
    out = text;
}
