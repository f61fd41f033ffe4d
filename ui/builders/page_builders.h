#pragma once
// The label, spacing, frame, band and button builders. Page builders lay a
// page out top-down with a running y in pixels (passed by reference) on a
// grid of 12-pixel columns; a column above 1000000 is the pixel position
// column - 1000000. Each builder takes the next free widget of the matching
// pool of the page form; a used-up pool places nothing, but y advances as if
// the widget had been placed.
#include "core/values/value_rec.h"
#include "platform/widgets/graphics.h"
#include "ui/forms/widgets/page_widgets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

// ---- labels ---------------------------------------------------------------------------

// The base label builder. x is in pixels. Alignment 'R' places the label
// left-justified with its left edge at x; every other letter (the builders
// pass 'L') right-justified with its right edge 24 pixels before x. The
// letters read the other way round from what one would guess; the builders
// and every page rely on it. A wrap width of 0 or less wraps at the page's
// inner width. y advances by the lines the label takes, or by one line when
// nothing was placed.
void P_Label(TvxForm* form, std::int32_t& y, std::int32_t x, const std::string& text, std::int32_t tag,
             vx::widgets::TColor colour, std::uint8_t style, char alignment, bool visible, std::int32_t wrap);

void P_LabelLeft(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible = true,
                 std::int32_t wrap = 0);
// The left edge of a picture of the width that stands in front of the text
// of a label or row name ending 24 pixels before x: at most at preferred,
// else before the text; where the text leaves no room, in the button
// column at the page's right edge.
std::int32_t f_PictureBeforeText(const TvxForm& form, std::int32_t x, const std::string& text, std::int32_t width,
                                 std::int32_t preferred);
// The wrap width (characters) at which a label's text of the page font
// takes at most the given pixels per line.
std::int32_t f_LabelWrapFor(const std::string& text, std::int32_t pixels);
// How far P_LabelRight with this text moves the running y: the room a note
// below a list needs.
std::int32_t f_LabelRightAdvance(const TvxForm& form, std::int32_t column, const std::string& text);
void P_LabelRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible = true,
                  std::int32_t wrap = 0);
// At x pixels; the caller's y does not move.
void P_LabelRightPx(TvxForm* form, std::int32_t y, std::int32_t x, const std::string& text, bool visible = true,
                    std::int32_t wrap = 0);
void P_LabelRightTag(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, std::int32_t tag,
                     bool visible = true, std::int32_t wrap = 0);
// The column is taken as column x 12 only (no pixel positions).
void P_LabelRightCol(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text,
                     bool visible = true);
void P_HeadingLeft(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible = true);
void P_HeadingRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text,
                    bool visible = true);
// A left and a right label at the same column and y; y ends at the lower.
void P_LabelLeftRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& left,
                      const std::string& right, bool visible = true, std::int32_t wrap = 0);
void P_LabelLeftRight2(TvxForm* form, std::int32_t& y, std::int32_t column1, std::int32_t column2,
                       const std::string& left, const std::string& right1, const std::string& right2,
                       bool visible = true, std::int32_t wrap = 0);
// A left label at column, then one right label per column with the text of
// the same index (texts missing at the end are empty).
void P_LabelLeftRightN(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& left,
                       const std::vector<std::int32_t>& columns, const std::vector<std::string>& texts,
                       bool visible = true, std::int32_t wrap = 0);
// Two labels (columns 3 and 14) over a separator line; an empty right text
// is text 574.
void P_HeadingWithRule(TvxForm* form, std::int32_t& y, const std::string& left, const std::string& right);

// Several right labels on one row, each at its column.
struct TColumnText {
    std::int32_t Column = 0;
    std::string Text{};
};
namespace vx {
void labels_on_row(TvxForm* form, std::int32_t& y, const TColumnText* labels, std::size_t n, bool visible);
}
// clang-format off
inline void P_Labels2(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 2>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels3(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 3>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels4(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 4>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels5(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 5>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels6(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 6>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels7(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 7>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels8(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 8>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels9(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 9>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels10(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 10>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
inline void P_Labels11(TvxForm* f, std::int32_t& y, const std::array<TColumnText, 11>& l, bool visible = true) { vx::labels_on_row(f, y, l.data(), l.size(), visible); }
// clang-format on
// Three bold right labels on one row.
void P_HeadingsRight3(TvxForm* form, std::int32_t& y, const std::array<TColumnText, 3>& headings,
                      bool visible = true);

// ---- spacing --------------------------------------------------------------------------

// One line (4 px less on the small layout), half a line (3 px less) and a
// quarter line (2 px less).
void P_NextRow(std::int32_t& y);
void P_HalfRow(std::int32_t& y);
void P_QuarterRow(std::int32_t& y);

// ---- frames and bands -----------------------------------------------------------------

// A frame at y: mode -1 a line at the top of a row, 0 a line through the
// middle, 1 a line at the bottom, any other value a box that high. A width
// below 0 reaches to the right edge of the page. y advances one line.
void P_Bevel(TvxForm* form, std::int32_t& y, std::int32_t column, std::int32_t width, std::int32_t mode,
             bool visible = true);
void P_TopLineRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible = true);
void P_SeparatorRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible = true);
void P_BottomLineRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible = true);
// A coloured band across the page from topY to bottomY (or to the bottom of
// the form) with a line at its top and, unless it reaches the bottom, at its
// last pixel row.
void P_RowBand(TvxForm* form, std::int32_t topY, std::int32_t bottomY, vx::widgets::TColor colour,
               bool toBottom);

// ---- buttons --------------------------------------------------------------------------

struct TSpeedButtonArgs {
    std::int32_t Top = 0;
    std::int32_t Left = 0; // 0 or less: the right end of the page
    std::string Glyph{};     // empty: no button
    std::string Hint{};      // its plural part is shown
    TButtonProc OnClick = nullptr;
    std::uint8_t Action = 0;
    std::uint8_t Page = 0;
    TValueRec ValueRec{}; // not used: the button opens its page without a record
    bool Visible = true;
    std::int32_t Tag = 0;
    std::uint8_t Blink = 0;
    std::int32_t Width = 25;
    std::int32_t Height = 25;
};
// A picture button; nothing when the glyph name is empty or the button pool
// is used up. Returns the button placed, or nullptr.
TDatSB* P_SpeedButton(TvxForm* form, const TSpeedButtonArgs& args);
// A button running an action code; only when visible and with a glyph.
void P_NavButton(TvxForm* form, std::int32_t top, std::int32_t left, std::int32_t height, std::int32_t width,
                 const std::string& glyph, const std::string& hint, std::uint8_t action, bool visible);
// The page's previous and next step buttons (actions 146 and 147), greyed
// for a step that does not exist; nothing when neither exists.
void P_NavButtons(TvxForm* form, std::int32_t top, std::int32_t left, bool show);
// P_NavButtons at (y, x), x 0 or less the right end of the page; x then
// moves 27 pixels left.
void P_NavButtonsAt(TvxForm* form, std::int32_t y, std::int32_t& x, bool show);
void P_NavButtonsAt2(TvxForm* form, std::int32_t y, std::int32_t& x, bool show);
// Reserves the place of the step buttons, which the page build adds after
// the builder.
void P_SetNavPlace(TvxForm* form, std::int32_t y, std::int32_t& x);
