#pragma once
// The input-row factory. Page builders place their rows top-down with a
// running y; every input row comes from P_CreateMV, which takes the next free
// row of the page form's pool, binds it to its value record, stores all it
// needs for the rest of the page's life and lays out its name label, input
// element and unit label from a short layout code.
//
// Layout code: up to three parts separated by ".", giving in this order the
// widths of the name label, the input element and the unit label (a missing
// part is 0). A part is read by its first character:
//   "A"                 216 px
//   "C", "E", "I", "R"  48 px
//   "N"                 192 px
//   "P" n               n px
//   "X" [d]             the rest of the row less d button widths (27 px):
//                       (c * 12 - 6) - 27 * d, c = the 12-px columns from the
//                       row's column to the right end of the inner width
//   a number n          n columns (12 n px)
//   anything else       0
// Columns above 1000000 are pixel positions (column - 1000000).
#include "core/values/value_rec.h"
#include "ui/forms/widgets/input_row.h"

#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

namespace vx {
// Column values above this one are pixel positions.
inline constexpr std::int32_t kPixelColumn = 1000000;

struct TRowFactoryState {
    // Copied into every row made while it is set: a list row then takes its
    // value over when the user leaves it. The page build clears it after
    // the builder.
    bool ListCommitOnLeave = false;
    // The empty text that blank rows show.
    TString BlankText;
};
inline TRowFactoryState gRowFactory;
inline void reset_row_factory() { gRowFactory = TRowFactoryState{}; }

// The left edge in pixels of a column (12 px each, or a pixel position).
std::int32_t column_pixels(std::int32_t column);
} // namespace vx

inline bool& ListCommitOnLeave = vx::gRowFactory.ListCommitOnLeave;

// Takes the first part off the layout code (up to and including the first
// "."; the whole code without one) and returns its width in pixels;
// columnsRight is the number of columns from the row to the right end of the
// page. An empty code gives 0 and stays empty.
std::int32_t f_LayoutWidth(std::string& layout, std::int32_t columnsRight);

// The factory's arguments after form, kind and y, in their order.
struct TMVArgs {
    std::int32_t Column = 0;
    std::int32_t Height = -1; // -1 one line, 0 to the bottom of the form, n pixels
    std::string Layout{};
    std::string Caption{}; // singular "|" plural (the plural part is the hint)
    TValueRec ValueRec{};
    TValueRec LinkedRec{};
    double RangeLow = 0, RangeHigh = 0, MinValue = 0, MaxValue = 0;
    std::vector<std::int32_t> InfoIds{};        // up to 10
    std::vector<std::int32_t> ListIds{0};     // up to 31
    TRowProc OnCommit = NoCallback;
    TRowProc OnList = NoCallback;
    std::uint8_t DialogFlag = 0;
    std::uint8_t KeepClosed = 0;
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint{};
    std::string ExtraGlyph{};
    void* Context = nullptr;
    TRowProc OnExecute = NoCallback;
    std::uint8_t LinkedPage = 0;
    std::int32_t PageArg1 = -1, PageArg2 = -1, PageArg3 = -1;
    TValueRec PageArgPtr{};
    std::string DisplayText{};
    std::int32_t LinkId = 0;
    std::string ListFilter{};
    bool Visible = true;
    std::vector<TValueRec> FillRecs{nullptr}; // up to 101
    std::string RowGlyph{};
    // An inline list wraps its last text column at its right edge.
    bool WrapLastColumn = false;
};

// Places one input row of the kind (A, R, D, E, S, F, M, B, C, L) at y and
// advances y: by the height + 8 for a height of 0 or more, else by one line.
// A missing form, an invisible row or a used-up pool places nothing but
// advances y all the same. Returns the row, or nullptr when none was placed.
TMV* P_CreateMV(TvxForm* form, char kind, std::int32_t& y, const TMVArgs& args);
