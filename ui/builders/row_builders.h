#pragma once
// The typed row builders: one per kind of input row, each a thin front of
// the input-row factory that fixes the kind letter and what its kind does
// not use. Every builder takes the page form, the running y (advanced by the
// factory) and the column, then two argument structs written with
// designated initialisers in the order of their members:
//   - TRowArgs, the part every kind shares (layout, caption, record, info
//     topics, callbacks, visibility, link);
//   - the kind's own struct (TRowSelectArgs, ...) with only what that kind
//     adds (ranges, lists, extra button, linked page, ...). Where a row
//     needs none of it the argument may be left out.
//   P_RowReal(&form, y, column, {.Layout = "N.R.E", .Caption = st[998], .Value = &d.L},
//             {.RangeLow = 0, .RangeHigh = 100, .MaxValue = 1000});
// A member left out keeps the value every builder gives it (no callback, no
// list, visible, ...). Each returns the row placed, or nullptr when none was
// (invisible row, used-up pool).
#include "core/values/value_rec.h"
#include "ui/forms/widgets/input_row.h"

#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

// What every kind of row takes. A kind that has no use for a member (a
// button's record, an alternative's layout) leaves the factory's default.
struct TRowArgs {
    std::string Layout{};
    std::string Caption{};
    TValueRec Value{};
    std::vector<std::int32_t> InfoIds{};
    TRowProc OnCommit = NoCallback;
    TRowProc OnList = NoCallback;
    bool Visible = true;
    std::int32_t LinkId = 0;
};

struct TRowSelectArgs {
    std::int32_t LowestCode = 0, HighestCode = 0;
    std::vector<std::int32_t> ListIds{0};
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
    std::string ListFilter{};
    std::vector<TValueRec> FillRecs{nullptr};
    std::uint8_t KeepClosed = 0;
};
// A selection row (A); the codes bound its range.
// The range of a selection row over catalogue numbers (makers, types,
// products): the special rows lie below 0.
inline constexpr std::int32_t kLowestCatalogueCode = -999999;
inline constexpr std::int32_t kHighestCatalogueCode = 2147483647;
TMV* P_RowSelect(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                 const TRowSelectArgs& a = {});

struct TRowSelectDialogArgs {
    std::uint8_t DialogFlag = 0;
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
    std::string ListFilter{};
    std::vector<TValueRec> FillRecs{nullptr};
};
// A selection row (A) whose drop button runs a dialog; the drop-down stays
// closed afterwards.
TMV* P_RowSelectDialog(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                       const TRowSelectDialogArgs& a = {});
// The same as a date row (D).
TMV* P_RowDate(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
               const TRowSelectDialogArgs& a = {});

struct TRowListArgs {
    std::int32_t Height = -1;
    std::vector<std::int32_t> ListIds{0};
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
    TRowProc OnExecute = NoCallback;
    std::string ListFilter{};
    std::vector<TValueRec> FillRecs{nullptr};    // Texts of the last column longer than the list is wide go on in lines
    // below instead of running past its right edge.
    bool WrapLastColumn = false;
};
// An inline list (L).
TMV* P_RowList(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
               const TRowListArgs& a);

struct TRowCheckArgs {
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
    std::string Text{}; // beside the box: its singular part for code 1, else its plural part
};
// A check box (C).
TMV* P_RowCheck(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                const TRowCheckArgs& a = {});

struct TRowRealArgs {
    double RangeLow = 0, RangeHigh = 0, MinValue = 0, MaxValue = 0;
    std::vector<std::int32_t> ListIds{0};
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
    std::string ListFilter{};
    std::vector<TValueRec> FillRecs{nullptr};
    std::uint8_t DialogFlag = 0;
};
// A number (R).
TMV* P_RowReal(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
               const TRowRealArgs& a = {});

struct TRowRealExArgs {
    TValueRec LinkedRec{};
    double RangeLow = 0, RangeHigh = 0, MinValue = 0, MaxValue = 0;
    std::vector<std::int32_t> ListIds{0};
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
    std::string ListFilter{};
    std::vector<TValueRec> FillRecs{nullptr};
};
// A number (R) with a second record kept in step (unit, state).
TMV* P_RowRealEx(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                 const TRowRealExArgs& a);

struct TRowStringArgs {
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    void* Context = nullptr;
};
// A text (S); it takes one pixel more than a line.
TMV* P_RowString(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                 const TRowStringArgs& a = {});

struct TRowWindowArgs {
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{}, ExtraGlyph{};
    std::uint8_t LinkedPage = 0;
    TValueRec PageArgPtr{}; // the row to activate on the linked page
    std::string WindowText{};
    std::uint8_t KeepClosed = 0;
};
// A display with a window button (F) opening its page.
TMV* P_RowWindow(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                 const TRowWindowArgs& a);

struct TRowWindowValueArgs {
    std::uint8_t LinkedPage = 0;
    std::int32_t PageArg1 = -1, PageArg2 = -1, PageArg3 = -1; // element, opening, room
    TValueRec PageArgPtr{};
    std::string DisplayText{};
};
TMV* P_RowWindowValue(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                      const TRowWindowValueArgs& a);

struct TRowTextWinArgs {
    std::uint8_t LinkedPage = 0;
    std::string DisplayText{};
};
// A text with a window button beside it (E).
TMV* P_RowTextWin(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                  const TRowTextWinArgs& a = {});

struct TRowMemoArgs {
    std::int32_t Height = -1;
};
// A note (M).
TMV* P_RowMemo(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
               const TRowMemoArgs& a = {});

struct TRowButtonArgs {
    std::int32_t Height = -1;
    TRowProc OnExecute = NoCallback;
    std::uint8_t LinkedPage = 0;
    std::string Glyph{};
    std::string DisplayText{};
};
// A button (B): runs its execute procedure, else opens its page.
TMV* P_RowButton(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                 const TRowButtonArgs& a);

// An empty text row that only takes its place.
TMV* P_RowBlank(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible);

struct TRowAlternativeArgs {
    std::int32_t Alternative1 = 0, Alternative2 = 0;
    // "alternative 1~alternative 2" in each of the singular and plural parts
    std::string Text{};
};
// A button switching a selection between two codes, with the text of the
// alternative shown beside it; the row's record is the selection (TAuswahl)
// it switches. The row stands 3 pixels above y.
TMV* P_RowAlternative(TvxForm* form, std::int32_t& y, std::int32_t column, const TRowArgs& row,
                      const TRowAlternativeArgs& a);
// The execute procedure of the alternatives rows: switches the active row's
// code to the other alternative and commits it.
void P_ToggleAlternative();
