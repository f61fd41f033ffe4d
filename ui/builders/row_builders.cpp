/*
 * Gathers what a page says about one input row into a single TMVArgs record and has P_CreateMV
 * place the row under a kind letter. Apart from the blank row, the arguments run through row_args,
 * after which a builder overrides what its kind fixes. The y reference passes from builder to
 * builder, so the order of the calls is the order down the page. It moves on even when P_CreateMV
 * places nothing, so callers must allow for a nullptr result. The alternatives row also stores its
 * two codes in the row's range, where P_ToggleAlternative later reads them back.
 */
#include "ui/builders/row_builders.h"

#include "core/numbers/numeric.h"
#include "core/text/text_helpers.h"
#include "texts/table/markup.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "shell/shell_service.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kWholeRange = 2147483647.0;

// The code of a selection or yes/no record; 0 for none.
std::int32_t record_code(const TValueRec& rec)
{
    // Both kinds of record are tried, since a yes/no row may be bound to either; an unbound row
    // falls through to 0.
    if (const TAuswahlCode* c = rec.code()) return c->Code;
    if (const TAuswahl* a = rec.auswahl()) return a->Code;
    return 0;
}

// The part of each half of "a~b|c~d" for the alternative: before the tilde
// for the first, after it for the second.
std::string alternative_part(const std::string& half, bool first)
{
    // With "on~off" the first alternative gets "on" and the second "off". Without a tilde the
    // whole text belongs to the first and the second gets an empty text.
    const std::size_t t = half.find('~');
    if (t == std::string::npos) return first ? half : std::string();
    return first ? half.substr(0, t) : half.substr(t + 1);
}

// Turns a row's double range ends back into the integer codes they were set from.
std::int32_t rounded(double x) { return static_cast<std::int32_t>(std::lround(x)); }

// The factory's arguments of a row: the shared part, then every field the
// kind's own struct shares by name with TMVArgs, so each builder sets only
// what its kind fixes or derives.
TMVArgs row_args(std::int32_t column, const TRowArgs& row)
{
    // Designated initialisers must follow the member order of TMVArgs; members not named here keep
    // that struct's defaults.
    return {.Column = column,
            .Layout = row.Layout,
            .Caption = row.Caption,
            .ValueRec = row.Value,
            .InfoIds = row.InfoIds,
            .OnCommit = row.OnCommit,
            .OnList = row.OnList,
            .LinkId = row.LinkId,
            .Visible = row.Visible};
}

// Each member is tested by name at compile time, so one struct may lack what another has. A member
// renamed on one side only still compiles, but its value no longer reaches the row.
template <class A>
TMVArgs row_args(std::int32_t column, const TRowArgs& row, const A& a)
{
    TMVArgs m = row_args(column, row);
    if constexpr (requires { a.Height; }) m.Height = a.Height;
    if constexpr (requires { a.LinkedRec; }) m.LinkedRec = a.LinkedRec;
    if constexpr (requires { a.RangeLow; }) m.RangeLow = a.RangeLow;
    if constexpr (requires { a.RangeHigh; }) m.RangeHigh = a.RangeHigh;
    if constexpr (requires { a.MinValue; }) m.MinValue = a.MinValue;
    if constexpr (requires { a.MaxValue; }) m.MaxValue = a.MaxValue;
    if constexpr (requires { a.ListIds; }) m.ListIds = a.ListIds;
    if constexpr (requires { a.DialogFlag; }) m.DialogFlag = a.DialogFlag;
    if constexpr (requires { a.KeepClosed; }) m.KeepClosed = a.KeepClosed;
    if constexpr (requires { a.OnExtra; }) m.OnExtra = a.OnExtra;
    if constexpr (requires { a.ExtraHint; }) m.ExtraHint = a.ExtraHint;
    if constexpr (requires { a.ExtraGlyph; }) m.ExtraGlyph = a.ExtraGlyph;
    if constexpr (requires { a.Context; }) m.Context = a.Context;
    if constexpr (requires { a.OnExecute; }) m.OnExecute = a.OnExecute;
    if constexpr (requires { a.LinkedPage; }) m.LinkedPage = a.LinkedPage;
    if constexpr (requires { a.PageArg1; }) m.PageArg1 = a.PageArg1;
    if constexpr (requires { a.PageArg2; }) m.PageArg2 = a.PageArg2;
    if constexpr (requires { a.PageArg3; }) m.PageArg3 = a.PageArg3;
    if constexpr (requires { a.PageArgPtr; }) m.PageArgPtr = a.PageArgPtr;
    if constexpr (requires { a.DisplayText; }) m.DisplayText = a.DisplayText;
    if constexpr (requires { a.ListFilter; }) m.ListFilter = a.ListFilter;
    if constexpr (requires { a.FillRecs; }) m.FillRecs = a.FillRecs;
    // The names differ here: a button's Glyph is the factory's RowGlyph.
    if constexpr (requires { a.Glyph; }) m.RowGlyph = a.Glyph;
    if constexpr (requires { a.WrapLastColumn; }) m.WrapLastColumn = a.WrapLastColumn;
    return m;
}

} // namespace

TMV* P_RowSelect(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowSelectArgs& a)
{
    TMVArgs m = row_args(column, row, a);
    // The lower code also decides about special entries: where the factory consults the lists, a
    // RangeLow of 0 removes "none", and 1 or more removes "other" too.
    m.RangeLow = m.MinValue = a.LowestCode;
    m.RangeHigh = m.MaxValue = a.HighestCode;
    return P_CreateMV(form, 'A', y, m);
}

namespace {
TMV* select_dialog(TvxForm* form, char kind, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                   const TRowSelectDialogArgs& a)
{
    TMVArgs m = row_args(column, row, a);
    // The low end lies below -1, so the range itself never takes "none" or "other" out of the
    // list.
    m.RangeLow = m.MinValue = -kWholeRange;
    m.RangeHigh = m.MaxValue = kWholeRange;
    m.KeepClosed = 1;
    return P_CreateMV(form, kind, y, m);
}
} // namespace

TMV* P_RowSelectDialog(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                       const TRowSelectDialogArgs& a)
{
    return select_dialog(form, 'A', y, column, row, a);
}

TMV* P_RowDate(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowSelectDialogArgs& a)
{
    return select_dialog(form, 'D', y, column, row, a);
}

TMV* P_RowList(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowListArgs& a)
{
    // A Height of 0 stretches the list to the bottom of the form, yet y moves on by only 8 pixels.
    return P_CreateMV(form, 'L', y, row_args(column, row, a));
}

TMV* P_RowCheck(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowCheckArgs& a)
{
    TMVArgs m = row_args(column, row, a);
    // The text is chosen when the row is built. Any code but 1, including the 0 of an unbound
    // record, takes the second part.
    if (!a.Text.empty()) m.DisplayText = record_code(row.Value) == 1 ? f_Text1(a.Text) : f_Text2(a.Text);
    return P_CreateMV(form, 'C', y, m);
}

TMV* P_RowReal(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowRealArgs& a)
{
    return P_CreateMV(form, 'R', y, row_args(column, row, a));
}

TMV* P_RowRealEx(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowRealExArgs& a)
{
    return P_CreateMV(form, 'R', y, row_args(column, row, a));
}

TMV* P_RowString(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowStringArgs& a)
{
    TMV* placed = P_CreateMV(form, 'S', y, row_args(column, row, a));
    // Added even for an invisible row, so the rows below keep the same spacing either way.
    y += 1;
    return placed;
}

TMV* P_RowWindow(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowWindowArgs& a)
{
    TMVArgs m = row_args(column, row, a);
    // WindowText has no namesake in TMVArgs, so row_args passes it over and it is set here, with
    // its markup removed.
    m.DisplayText = f_Text1(a.WindowText);
    P_StripMarkup(m.DisplayText);
    return P_CreateMV(form, 'F', y, m);
}

TMV* P_RowWindowValue(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                      const TRowWindowValueArgs& a)
{
    return P_CreateMV(form, 'F', y, row_args(column, row, a));
}

TMV* P_RowTextWin(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowTextWinArgs& a)
{
    return P_CreateMV(form, 'E', y, row_args(column, row, a));
}

TMV* P_RowMemo(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowMemoArgs& a)
{
    return P_CreateMV(form, 'M', y, row_args(column, row, a));
}

TMV* P_RowButton(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row, const TRowButtonArgs& a)
{
    return P_CreateMV(form, 'B', y, row_args(column, row, a));
}

TMV* P_RowBlank(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible)
{
    // Layout "0" gives name, entry and unit no width. Blank rows share one text record, so nothing
    // may be written through them.
    return P_CreateMV(form, 'S', y,
                      {.Column = column, .Layout = "0", .ValueRec = &vx::gRowFactory.BlankText, .InfoIds = {-1},
                       .Visible = visible});
}

TMV* P_RowAlternative(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                      const TRowAlternativeArgs& a)
{
    const TAuswahl* selection = row.Value.auswahl();
    // A missing selection or a code that is neither alternative counts as the second.
    const bool first = selection && selection->Code == a.Alternative1;
    const std::string singular = alternative_part(f_TextPart(a.Text, 1, false), first);
    const std::string plural = alternative_part(f_TextPart(a.Text, 2, false), first);
    const std::int32_t top = y;
    std::int32_t rowY = y - 3;
    const double lo = a.Alternative1, hi = a.Alternative2;
    TMVArgs m = row_args(column, row, a);
    // The factory adds 19 + 8 to rowY: with y at 100 the button stands at 97 and y ends at 124.
    m.Height = 19;
    m.Layout = "0.P19";
    // The range holds the two codes for P_ToggleAlternative, not bounds, so the first may be the
    // larger.
    m.RangeLow = m.MinValue = lo;
    m.RangeHigh = m.MaxValue = hi;
    m.OnExecute = P_ToggleAlternative;
    m.RowGlyph = first ? "Aw_Alter1" : "Aw_Alter2";
    TMV* placed = P_CreateMV(form, 'B', rowY, m);
    // P_CreateMV skips an invisible button by itself, but the label is a separate control and
    // needs its own test.
    if (row.Visible) {
        std::int32_t labelY = top; // the label leaves y where the row put it
        P_LabelRight(form, labelY, column + 2, singular + "|" + plural, true, 0);
    }
    y = rowY;
    return placed;
}

void P_ToggleAlternative()
{
    // An execute procedure gets no arguments, so the row is found as the active element.
    TMV* row = f_ActiveElement();
    if (!row) return;
    TAuswahl* rec = row->ValueRec.auswahl();
    if (!rec) return;
    const std::int32_t lo = rounded(row->RangeLow), hi = rounded(row->RangeHigh);
    // With codes 3 and 7, 3 becomes 7 and 7 becomes 3; a stray 5 becomes 3, which fits the builder
    // showing it as the second alternative.
    rec->Code = rec->Code == lo ? hi : lo;
    // The commit must follow the change of code, so that whatever it triggers finds the new one.
    P_CommitElement(row, true);
    vx::main_window_sound(2);
}
