#include "ui/forms/widgets/value_commit.h"

#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "pages/pages_service.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "texts/texts_service.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/popups/popups.h"

#include <algorithm>

namespace {

// "The input ... is not a number; admissible are values from ... to ...".
constexpr std::int64_t kNotANumberMessage = 21024;

// Quantities shown in one unit only.
bool fixed_quantity(std::uint8_t q)
{
    static constexpr std::uint8_t kFixed[] = {0,  3,  4,  5,  6,  13, 15, 16, 17, 22, 24, 25, 27, 28,
                                              29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 45};
    return std::find(std::begin(kFixed), std::end(kFixed), q) != std::end(kFixed);
}

// A date row's separators become full stops.
std::string date_with_stops(std::string text)
{
    for (char from : {',', '-', '/', '\\'}) std::replace(text.begin(), text.end(), from, '.');
    return text;
}

// Digits and date separators only: a date, not a folder path.
bool looks_like_date(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '/' || c == '\\' || c == '.' || c == ' '))
            return false;
    return text.front() != '/' && text.front() != '\\';
}

std::string code_text(std::int32_t code) { return code == -1 ? "-" : std::to_string(code); }

void take_over_selection(TMV& row, bool& changed, TvxMultiEditItem* item)
{
    TAuswahl* rec = row.ValueRec.auswahl();
    if (!rec) return;
    OldValue = {static_cast<double>(rec->Code), rec->Code, rec->Text};
    if (item) {
        row.f_SetValue(item->Value);
        if (f_RealEQ(item->Value, 0)) {
            row.P_SetText(rec->Text);
        } else {
            Arr<std::string, 1, 5> texts{};
            for (int i = 0; i <= 2; ++i) texts[i + 1] = item->Column[i];
            row.P_SetText(f_CatalogueDisplayText(texts, item->Order2, item->Order3));
        }
        row.P_DropDown(false);
    }
    // Dates only: a folder path edited in a row of the same kind letter
    // keeps its separators.
    if (row.RowKind == 'D' && looks_like_date(row.Text)) row.P_SetText(date_with_stops(row.Text));
    NewValue = {row.Value, f_RealToInt(row.Value), row.Text};
    // A catalogue name shown in the window's language is no new text: the
    // stored wording stays.
    if (!item && NewValue.Text == f_CatalogueNameInLanguage(OldValue.Text)) NewValue.Text = OldValue.Text;
    changed = !f_RealEQ(OldValue.Value, NewValue.Value) || OldValue.Text != NewValue.Text;
    rec->Code = NewValue.IntValue;
    rec->Text = NewValue.Text;
    if (row.Kind == 'L') row.P_DropDown(false);
}

void take_over_check(TMV& row, bool& changed)
{
    std::int32_t* code = nullptr;
    if (TAuswahlCode* c = row.ValueRec.code()) code = &c->Code;
    else if (TAuswahl* a = row.ValueRec.auswahl()) code = &a->Code;
    if (!code) return;
    OldValue = {static_cast<double>(*code), *code, code_text(*code)};
    const std::int32_t now = f_RealToInt(row.Value);
    NewValue = {row.Value, now, code_text(now)};
    changed = OldValue.IntValue != NewValue.IntValue;
    *code = now;
}

void take_over_text(TMV& row, bool& changed)
{
    std::string* text = row.ValueRec.auswahl() ? nullptr : row.ValueRec.text();
    if (!text) return;
    OldValue = {0.0, 0, *text};
    NewValue = {0.0, 0, row.Text};
    changed = OldValue.Text != NewValue.Text;
    *text = row.Text;
}

void take_over_number(TMV& row, bool& changed, TvxMultiEditItem* item)
{
    TZahl* rec = row.ValueRec.zahl();
    if (!rec) return;
    const std::string shown = row.f_NumberText(rec->Value);
    OldValue = {rec->Value, f_RealToInt(rec->Value), shown};
    if (item) {
        row.f_SetValue(item->Value);
        row.P_SetText(f_RealToStr(f_ToDisplayUnit(row.Quantity, row.UnitIndex, item->Value)));
        row.P_DropDown(false);
    } else if (row.Text == shown) {
        // The text shown was not edited: the value stays as stored, also
        // where its display is rounded.
        row.f_SetValue(rec->Value);
    } else if (const std::string typed = vx::trim_text(row.Text);
               !typed.empty() && typed != "?" && f_IsUndefined(f_StrToReal(typed))) {
        // No number: the value and the values that follow from it stay as
        // they are, and the text stays in the field to be put right.
        P_SetMeldById(mkError, row.f_EditText(), kNotANumberMessage,
                      {typed, f_FmtValueUnit(row.Quantity, row.UnitIndex, row.MinValue),
                       f_FmtValueUnit(row.Quantity, row.UnitIndex, row.MaxValue)});
        vx::gInputRows.LastCommitRefused = true;
        NewValue = OldValue;
        changed = false;
        return;
    } else {
        row.f_SetValue(f_FromDisplayUnit(row.Quantity, row.UnitIndex, f_StrToReal(row.Text)));
    }
    NewValue = {row.Value, f_RealToInt(row.Value), row.Text};
    const bool wasUndefined = f_IsUndefined(OldValue.Value);
    changed = !f_RealEQ(OldValue.Value, NewValue.Value) || f_IsUndefined(NewValue.Value);
    if (wasUndefined && (row.Text == "?" || vx::trim_text(row.Text).empty())) changed = false;
    rec->Value = NewValue.Value;
    // A value the program filled in but left open to the user is his once
    // he typed or picked another: the program does not work it out again.
    if (changed) rec->State &= ~std::int32_t{1};
}

} // namespace

void P_TakeOverValue(TMV* row, bool& changed, TvxMultiEditItem* item)
{
    vx::gInputRows.LastCommitRefused = false;
    if (!row) return;
    switch (row->Kind) {
    case 'A': case 'D': case 'L': take_over_selection(*row, changed, item); break;
    case 'C': take_over_check(*row, changed); break;
    case 'E': case 'M': case 'S': take_over_text(*row, changed); break;
    case 'R': take_over_number(*row, changed, item); break;
    case 'F':
        OldValue = NewValue = TUrwert{};
        row->P_SetText("");
        break;
    default: break;
    }
    if (changed && !f_CheckFieldRange(row) && row->Kind == 'R') {
        // The value was set to the broken limit: that is what goes on, and a
        // limit equal to the value before changes nothing.
        NewValue = {row->Value, f_RealToInt(row->Value), row->Text};
        changed = !f_RealEQ(OldValue.Value, NewValue.Value);
    }
}

void P_MarkViewChoice(const void* record)
{
    std::vector<const void*>& v = vx::gInputRows.ViewChoiceRecords;
    if (record && std::find(v.begin(), v.end(), record) == v.end()) v.push_back(record);
}

void P_CommitElement(TMV*& row, bool refresh)
{
    const std::vector<const void*>& view = vx::gInputRows.ViewChoiceRecords;
    if (!row || std::find(view.begin(), view.end(), row->ValueRec.address()) == view.end()) {
        P_SetModified(true);
        ProjectAutoSaved = false;
    }
    RefreshAfterCommit = true;
    if (row) EditRowTag = row->LinkId;
    if (row && row->OnCommit) row->OnCommit();
    if (refresh && RefreshAfterCommit) P_RefreshPage(false, nullptr);
    RefreshAfterCommit = true;
}

void P_CommitActiveElement(bool refresh)
{
    TMV* row = f_ActiveElement();
    if (!row || f_RowLocked(row)) return;
    bool changed = false;
    switch (row->Kind) {
    case 'A': case 'D': case 'E': case 'M': case 'R': case 'S': P_TakeOverValue(row, changed, nullptr); break;
    case 'L':
        // A list row takes its value over on leaving only when its page
        // asked for it; otherwise only a choice commits it.
        if (row->CommitOnLeave) P_TakeOverValue(row, changed, nullptr);
        break;
    default: break;
    }
    LastCommitChanged = changed;
    if (changed) P_CommitElement(row, refresh);
    P_HideInfoPopups();
}

void P_SetUnitIndex(TMV* row, std::uint8_t index)
{
    if (!row) return;
    if (TZahl* z = row->ValueRec.zahl()) z->Unit = index;
    if (TZahl* z = row->LinkedRec.zahl()) z->Unit = index;
    row->UnitIndex = index;
    P_RefreshPage(false, nullptr);
}

bool f_UnitSwitchable(const TMV* row) { return row && !fixed_quantity(row->Quantity); }

std::int32_t f_ActiveAddressNo()
{
    for (int n = 1; n <= 4; ++n)
        for (int i = 1; i <= 20; ++i)
            if (f_IsActiveValue(TValueRec(&EDaten.AdrE.SubAdresse[n].Item[i]))) return n;
    return -1;
}
