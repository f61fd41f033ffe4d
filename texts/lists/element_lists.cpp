/*
 * Turns the rows of the shared AwWorkList into the entries of an input element, and a chosen row
 * back into the value records linked to that element. A refresh clears the entries, has AwWorkList
 * filled by the element's own routine or from its list ids, then filters, completes and sorts the
 * entries. In the other direction the line in ChosenRow is cut field by field along Links, so the
 * links must stand in the order of the fields. AwWorkList and MeldRec are shared with other code:
 * a refill replaces the rows of the one before, and a refresh puts back the message it found.
 */
#include "texts/lists/element_lists.h"

#include "core/context/core_context.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/text/text_helpers.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cmath>

namespace {
// Separator rows carry -2 or -3 in lists of kind A and L. Lists of kind R use -999992 and -999993
// instead, because -2 can be an ordinary number there.
constexpr double kRowMinus2 = -2, kRowMinus3 = -3;
constexpr double kNumberMinus2 = -999992, kNumberMinus3 = -999993;

bool is_separator(char kind, double x) { return f_IsRowMinus2(kind, x) || f_IsRowMinus3(kind, x); }

// 100000 and 200000 are main lists and do not count; 100001 or 200570 does. The result decides
// which State value apply_field gives a record.
bool is_product_list(std::int32_t id) { return id >= 100001 && id <= 299999 && id % 100000 != 0; }

// An integer field as the list fields hold it; false when it is none.
bool read_integer(const std::string& s, std::int32_t& out)
{
    if (!f_IsInteger(s)) return false;
    out = f_StrToIntDef(s, 0);
    return true;
}

// Writes one field of a row into one linked record. A leading '!' is removed and leaves the
// record's State as it was, but "~" (State 512) and, for a number, "*" still set their own State
// afterwards.
void apply_field(const TListLink& link, std::string field, bool productList)
{
    bool keepState = false;
    if (!field.empty() && field[0] == '!') {
        field.erase(0, 1);
        keepState = true;
    }
    const std::int32_t state = productList ? 21 : 5;
    if (auto* const* a = std::get_if<TAuswahl*>(&link)) {
        TAuswahl& r = **a;
        if (!keepState) r.State = state;
        if (field == "~") {
            r.State = 512;
            return;
        }
        const std::size_t bar = field.find('|');
        // "12|Text" gives Code 12, the text, and bit 8 in State, so 5 becomes 13. An empty part
        // leaves its member alone: "|Text" keeps the old Code. A code that is no integer becomes
        // -1.
        if (bar != std::string::npos) {
            std::int32_t v = 0;
            const std::string code = field.substr(0, bar), text = field.substr(bar + 1);
            if (!code.empty()) r.Code = read_integer(code, v) ? v : -1;
            if (!text.empty()) {
                r.Text = text;
                r.State |= 8;
            }
        } else {
            std::int32_t v = 0;
            r.Code = read_integer(field, v) ? v : -1;
        }
    } else if (auto* const* c = std::get_if<TAuswahlCode*>(&link)) {
        // Only the first character counts, so the field "12" is read as 1.
        if (!keepState) (*c)->State = state;
        (*c)->Code = field.empty() ? -1 : f_DigitValue(field[0]);
    } else if (auto* const* m = std::get_if<TNotiz*>(&link)) {
        if (!keepState) (*m)->State = state;
        (*m)->Text = field;
    } else if (auto* const* z = std::get_if<TZahl*>(&link)) {
        TZahl& r = **z;
        if (!keepState) r.State = state;
        if (field == "~") {
            r.State = 512;
        } else if (field == "*") {
            r.Value = 0;
            r.State = productList ? 23 : 7;
        } else {
            r.Value = f_StrToReal(field);
        }
    } else if (auto* const* s = std::get_if<TString*>(&link)) {
        TString& r = **s;
        if (!keepState) r.State = state;
        if (field == "~")
            r.State = 512;
        else if (field == "X")
            r.Text.clear();
        else
            r.Text = field;
    }
}

// Empties selections and strings only. Notes, numbers and code-only records stay as they are, and
// State is not touched.
void clear_record(const TListLink& link)
{
    if (auto* const* a = std::get_if<TAuswahl*>(&link)) {
        (*a)->Code = 0;
        (*a)->Text.clear();
    } else if (auto* const* s = std::get_if<TString*>(&link)) {
        (*s)->Text.clear();
    }
}
} // namespace

namespace vx {
// Copies all 31 positions in order, zeros included. P_FillWorkingList skips the zeros, while
// P_AuswahlTextFromLists stops at the first one, so a gap hides the ids behind it from the text
// lookup.
TAwlIds element_list_ids(const TListElement& e)
{
    TAwlIds ids;
    for (int i = 1; i <= 31; ++i) ids.push_back(e.ListIds[i]);
    return ids;
}
} // namespace vx

bool f_ValueInFieldRange(const TListElement& e, double x)
{
    if (e.Kind == 'A') {
        // -999999 is the default and means no lower limit was set. Then Maximum is not looked at
        // either, and only 0 is refused: -1 and 5 pass. With Minimum 0 the row 0 passes too.
        if (e.Minimum == -999999) return x > e.Minimum && x != 0;
        return x >= e.Minimum && x <= e.Maximum;
    }
    if (e.Kind == 'R') return f_RealGE(x, e.Minimum) && f_RealLE(x, e.Maximum);
    return true;
}

bool f_IsRowMinus2(char kind, double x)
{
    if (kind == 'A' || kind == 'L') return f_RealEQ(x, kRowMinus2);
    return kind == 'R' && f_RealEQ(x, kNumberMinus2);
}

bool f_IsRowMinus3(char kind, double x)
{
    if (kind == 'A' || kind == 'L') return f_RealEQ(x, kRowMinus3);
    return kind == 'R' && f_RealEQ(x, kNumberMinus3);
}

// Works from the end, so a run such as 5, -2, -3 shrinks to 5. Separators between two ordinary
// entries remain.
void P_DropTrailingSpecialItems(char kind, TvxMultiEditItemList& items)
{
    while (vx::gCoreContext.listItemCount(items) > 0 && is_separator(kind, vx::gCoreContext.listItemValue(items, vx::gCoreContext.listItemCount(items) - 1)))
        vx::gCoreContext.deleteListItem(items, vx::gCoreContext.listItemCount(items) - 1);
}

// Appends to the entries already in e.Items; P_RefreshInputElementList clears them first. Rows are
// checked for marks, code filter and range before defaults and pictures are added.
void P_FillInputElementItems(TListElement& e)
{
    if (AwWorkList.empty() || !e.Items) return;
    bool marked = false;
    if (const auto hash = e.CodeFilter.find('#'); hash != std::string::npos) {
        // The '#' is taken out of the element's own CodeFilter, because f_CatalogueCodeMatches
        // lets every filter that begins with '#' match.
        e.CodeFilter.erase(hash, 1);
        marked = vx::gCoreContext.showMarkedListEntries();
    }
    const std::int32_t listId = e.ListIds[1];
    const int displayMode = e.LabelText == f_Text(st[1166]) ? 1 : 3;
    bool hadZero = false, hadNone = false;
    TvxMultiEditItemList& items = *e.Items;
    for (const std::string& line : AwWorkList) {
        if (line.empty() || line[0] == '#') continue;
        TAuswRec rec;
        P_ParseCatalogueLine(line, listId, true, rec);
        if (f_IsUndefined(rec.Value)) continue;
        // With marked entries on, a row needs '#' in its code set or no code set at all. Rows that
        // then fail the filter or the range are still listed, but without the "Aw_OK" picture.
        if (marked && !rec.CodeSet.empty() && rec.CodeSet.find('#') == std::string::npos) continue;
        const bool separator = is_separator(e.Kind, rec.Value);
        const bool enabled = f_CatalogueCodeMatches(e.CodeFilter, rec.CodeSet) &&
                             (f_ValueInFieldRange(e, rec.Value) || separator);
        if (!enabled && !marked) continue;
        // Several lists may each bring a row 0 and a row -1; only the first of each is kept.
        if (rec.Value == 0) {
            if (hadZero) continue;
            hadZero = true;
        } else if (rec.Value == -1) {
            if (hadNone) continue;
            hadNone = true;
        }
        // A -2 row is dropped at the top and right after another separator. The rows -2, 5, -2,
        // -2, 7 therefore give 5, -2, 7.
        if (f_IsRowMinus2(e.Kind, rec.Value) &&
            (vx::gCoreContext.listItemCount(items) == 0 || is_separator(e.Kind, vx::gCoreContext.listItemValue(items, vx::gCoreContext.listItemCount(items) - 1))))
            continue;
        // Defaults of the none and other rows and of marked rows.
        if (rec.Value == 0) {
            rec.Codes[1] = "Aw_And";
            if (rec.Texts[1].empty()) rec.Texts[1] = f_Text1(st[901]);
        } else if (rec.Value == -1) {
            rec.Codes[1] = "Aw_Loe";
            if (rec.Texts[1].empty() || rec.Texts[1] == "-") rec.Texts[1] = f_Text1(st[1507]);
        } else if (rec.Value > 0 && enabled && marked) {
            rec.Codes[1] = "Aw_OK";
        }
        // Info pictures for rows with a source tag.
        if (!rec.SourceTag.empty() && (listId == 200000 || listId == 100000)) {
            std::string pics;
            if (listId == 200000) {
                pics = "Aw_Space";
                const char* tags[] = {"/BIV/", "/POR/", "/RLU/", "/HE/"};
                const char* shown[] = {"Aw_InfoEMI", "Aw_InfoPOR", "Aw_InfoRLU", "Aw_InfoZUL"};
                // Each tag keeps its place, and a missing one is filled with "Aw_15" so the
                // pictures stay in columns. "/BIV/HE/" gives
                // "Aw_Space/Aw_InfoEMI/Aw_15/Aw_15/Aw_InfoZUL".
                for (int i = 0; i < 4; ++i)
                    pics += std::string("/") + (rec.SourceTag.find(tags[i]) != std::string::npos ? shown[i] : "Aw_15");
            } else {
                pics = "Aw_SchoSpace";
                pics += rec.SourceTag.find("/ZUL/") != std::string::npos ? "/Aw_InfoSchoZUL" : "/Aw_Scho15";
                pics += rec.SourceTag.find("/POR/") != std::string::npos ? "/Aw_InfoSchoPOR" : "/Aw_Scho15";
            }
            rec.Codes[3] = rec.Codes[3].empty() ? pics : rec.Codes[3] + "/" + pics;
        }
        // The entry keeps the row's data text, fields 11 on: a chosen entry
        // spreads it over the records its row governs (a catalogue type's
        // first governed record takes field 11, its category).
        std::string data = line;
        for (int f = 1; f <= 10; ++f) f_CutToken(data, ";");
        vx::gCoreContext.newListItem(items, rec.CodeSet, rec.Code, rec.Value, rec.Codes[1], rec.Codes[2], rec.Codes[3], rec.Texts[1],
                      rec.Texts[2], rec.Texts[3], displayMode, rec.Mark2, rec.Mark3, rec.SourceTag, rec.Remark, data,
                      separator ? 3 : 16);
    }
    P_DropTrailingSpecialItems(e.Kind, items);
}

void P_RefreshInputElementList(TListElement& e)
{
    if (!e.Items) return;
    // Only a message prepared while the list is built is taken back.
    const TMeldRec before = MeldRec;
    bool filled = false;
    vx::gCoreContext.clearListItems(*e.Items);
    // With no routine and -1 as the first id, nothing is refilled and the entries come from the
    // rows AwWorkList already holds. No warning follows in that case.
    if (e.ListRoutine || e.ListIds[1] != -1) {
        AwWorkList.clear();
        if (e.ListRoutine)
            e.ListRoutine(e);
        else
            P_FillWorkingList(vx::element_list_ids(e), e.CodeFilter, "", true);
        filled = true;
    }
    P_FillInputElementItems(e);
    // A pending sort is used once. Columns count from 1 here and from 0 in sortListItems.
    if (e.SortColumn >= 1 && e.SortColumn <= 4) {
        vx::gCoreContext.sortListItems(*e.Items, e.SortColumn - 1);
        e.SortColumn = 0;
    }
    // The old message must be back before the warning is set, or it would overwrite the warning.
    MeldRec = before;
    if (filled && (e.ListIds[1] == 0 || vx::gCoreContext.listItemCount(*e.Items) == 0) && e.Kind != 'L')
        P_SetMeldById(mkAttention, f_Text(st[337]), 20190);
}

// With open the list is rebuilt. Without it only the shown text is renewed, and only for a kind A
// element that has a bound selection and no list routine of its own.
void P_OpenOrShowSelection(TListElement& e, bool open)
{
    if (open) {
        P_RefreshInputElementList(e);
        if (e.Kind != 'L') vx::gCoreContext.main_window_sound(4);
        return;
    }
    if (e.Kind != 'A' || e.ListRoutine || !e.Selection) return;
    std::string text;
    TAuswahl& v = *e.Selection;
    // Code 0, or State with bits 1 and 8 both set (13, for instance), means free text. The
    // element's own text is then kept instead of being looked up.
    if (v.Code == 0 || (v.State & 9) == 9) {
        text = e.Text;
    } else {
        bool hasOther = false, hasNone = false;
        P_AuswahlTextFromLists(v, vx::element_list_ids(e), text, hasOther, hasNone, e.CodeFilter);
    }
    text += e.SuffixText;
    // The suffix is used up here, so a second call does not append it again.
    e.SuffixText.clear();
    e.Text = text;
    v.Text = text;
}

// ChosenRow must hold the row before the call; rowIndex is only tested for its sign.
bool f_ApplyListRowToElement(TListElement& e, int rowIndex)
{
    vx::gCoreContext.main_window_sound(3);
    if (rowIndex < 0) return false;
    const bool productList = is_product_list(e.ListIds[1]);
    std::string rest = e.ChosenRow;
    bool clearNext = false;
    const std::size_t n = std::min<std::size_t>(e.Links.size(), 101);
    for (std::size_t i = 0; i < n; ++i) {
        const TListLink& link = e.Links[i];
        if (std::holds_alternative<TListLinkFree>(link)) {
            f_CutToken(rest, ";");
            continue;
        }
        // Neither the marker nor the record it clears takes a field. The links clear, A, B with
        // the row "7;8" empty A and give 7 to B. A free position in between takes its field and
        // leaves the clearing pending.
        if (std::holds_alternative<TListLinkClear>(link)) {
            clearNext = true;
            continue;
        }
        if (clearNext) {
            clear_record(link);
            clearNext = false;
            continue;
        }
        apply_field(link, f_CutToken(rest, ";"), productList);
    }
    return true;
}

// Picks the smallest offered value not below x and applies its row to the links; of equal values
// the later row wins. With 10, 20, 30 an x of 12 gives 20. For 35 the last usable row, 30, is
// applied but 35 is returned. Without a usable row x comes back and the links stay unchanged.
double f_SnapToListValue(TListElement& e, double x)
{
    P_FillWorkingList(vx::element_list_ids(e), "", "", true);
    int best = -1, last = -1;
    double bestValue = 0;
    for (std::size_t i = 0; i < AwWorkList.size(); ++i) {
        const double v = f_StrToReal(AwWorkList[i].substr(0, AwWorkList[i].find(';')));
        if (f_IsUndefined(v) || is_separator(e.Kind, v)) continue;
        if (!f_ValueInFieldRange(e, v)) continue;
        last = static_cast<int>(i);
        if (v >= x && (best < 0 || v <= bestValue)) {
            best = static_cast<int>(i);
            bestValue = v;
        }
    }
    if (last < 0) return x;
    if (best < 0) {
        best = last;
        bestValue = f_StrToReal(AwWorkList[std::size_t(last)].substr(0, AwWorkList[std::size_t(last)].find(';')));
    }
    // f_ApplyListRowToElement reads ChosenRow, so the found row is lent to it and the user's last
    // choice is put back afterwards.
    const std::string held = e.ChosenRow;
    e.ChosenRow = AwWorkList[std::size_t(best)];
    f_ApplyListRowToElement(e, best);
    e.ChosenRow = held;
    return bestValue < x ? x : bestValue;
}

void P_ShowListReference(const TListElement& e) { P_MeldTextRefs(st[113], e.ChosenRemark); }
