/*
 * Places labels, ruled lines, bands and picture buttons on a page form, taking each widget from
 * one of the form's pools. Every label ends in P_Label, ruled rows in P_Bevel and picture buttons
 * in P_SpeedButton; the functions around them choose colours, columns and alignment. Wrapping and
 * right-edge places are worked out from the form's Target sizes, so the page geometry has to be
 * set before a builder runs. Labels also raise the page's ContentHeight in Abla, while frames and
 * buttons leave it alone.
 */
#include "ui/builders/page_builders.h"

#include "core/text/text_helpers.h"
#include "platform/widgets/application.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/navigation.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>

using namespace vx::widgets;
using vx::column_pixels;

namespace {

// The right part of a heading with a rule when it is given none.
constexpr int kRuleHeadingText = 574; // Files

const vx::TColourScheme& scheme() { return vx::gForms.Colours; }

// Page numbers above 179 leave the table untouched. The height can grow here but not shrink: after
// 300, a call with 260 keeps 300.
void raise_content(TvxForm* form, std::int32_t y)
{
    if (form && form->PageNo <= 179) Abla[form->PageNo].ContentHeight = std::max(Abla[form->PageNo].ContentHeight, y);
}

// Turns "A & B" into "A && B". P_Label and f_LabelRightAdvance both do this before they measure
// and wrap, so the added characters count in the width.
std::string doubled_ampersands(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

// The wrap width in characters for a label at x: the room to the right end
// of the page over the text's mean character width, at least one.
std::int32_t wrap_width(const TvxForm& form, std::int32_t x, const TFont& font, const std::string& text)
{
    // With an inner width of 724, x at 100 and 50 characters measuring 300 pixels, the mean is 6
    // and the room 724 - 100 - 24 = 600, which gives 100 characters.
    const int width = text_width(font, text);
    // This return has to come before the divisions below, which need a text length and a mean
    // width above zero.
    if (text.empty() || width <= 0) return 1;
    const double mean = static_cast<double>(width) / static_cast<double>(text.size());
    const long chars = std::lround(static_cast<double>(form.TargetInnerWidth - x - 24) / mean);
    // An x near or beyond the right end makes the count zero or negative; the clamp turns that
    // into 1.
    return static_cast<std::int32_t>(std::clamp<long>(chars, 1, 100000));
}

std::string nav_hint(int text, int keyText)
{
    return f_Text(st[text]) + " (" + f_Text(st[keyText]) + ")";
}

} // namespace

// ---- labels ---------------------------------------------------------------------------------

namespace {
// The font of a page label: a caption starting "[@F+]" is a heading.
TFont label_font(TFont font, TColor colour, std::uint8_t style, const std::string& source)
{
    // Colour and style are written after P_SetFont, so they win over what it sets. The heading
    // mark in turn wins over the colour and style the caller passed.
    P_SetFont(font, -1);
    if (source.rfind("[@F+]", 0) == 0) {
        font.Color = scheme().HeadingText;
        font.Style = static_cast<std::uint8_t>(TFontStyle::Bold);
    } else {
        font.Color = colour;
        font.Style = style;
    }
    return font;
}

// The first part of a label's text, wrapped as the label shows it; the
// second part (its hint) in hint.
std::string label_lines(const TvxForm& form, std::int32_t x, const std::string& text, const TFont& font,
                        char alignment, std::int32_t wrap, std::string& hint)
{
    // The text is normalised and stripped of markup before it is split, so the caption and the
    // hint both come out of the cleaned text.
    std::string normal = text;
    P_NormalizeText(normal, 1);
    normal = f_StripMarkup(normal);
    hint = f_Text2(normal);
    std::string shown = f_Text1(normal);
    // When both parts are the same, the hint would merely repeat the caption, so it is dropped.
    if (hint == shown) hint.clear();
    if (shown.empty()) return shown;
    // A label in front of x ends 24 pixels before it: it wraps within the
    // room left of that, a label from x within the room to the page's
    // right edge.
    const bool inFront = alignment != 'R';
    // The 26 is the 24 pixel gap before x plus the 2 pixels P_Label keeps free at the left edge.
    // For x = 226 the room is 200 pixels: a 50 character text 300 pixels wide is wrapped at 30
    // characters, even if the caller asked for 40. A narrower wrap from the caller stays.
    if (inFront && x - 26 > 0 && text_width(font, shown) > x - 26) {
        const std::int32_t room = f_LabelWrapFor(shown, x - 26);
        wrap = wrap > 0 ? std::min(wrap, room) : room;
    }
    return f_WrapText(shown, wrap > 0 ? wrap : wrap_width(form, x, font, shown));
}

// How far a label of the given height moves the running y.
std::int32_t label_advance(std::int32_t height) { return f_LineHeight() * (height / f_LineHeight() + 1); }
} // namespace

// A dry run of P_LabelRight without a wrap width: it takes no widget and moves nothing. It goes
// through the same steps as P_Label (ampersands, font, wrapping), so a change to those steps there
// has to be made here too. Empty text counts as one line, as it does in P_Label.
std::int32_t f_LabelRightAdvance(const TvxForm& form, std::int32_t column, const std::string& text)
{
    const std::string source = doubled_ampersands(text);
    if (source.empty()) return f_LineHeight();
    const TFont font = label_font(TFont{}, scheme().LabelText, 0, source);
    std::string hint;
    const std::string shown = label_lines(form, column_pixels(column), source, font, 'R', 0, hint);
    // There is no label to size itself here, so the height is estimated from the line breaks: two
    // breaks mean three lines.
    const auto lines = static_cast<std::int32_t>(std::count(shown.begin(), shown.end(), '\n')) + 1;
    return label_advance(lines * text_height(font));
}

void P_Label(TvxForm* form, std::int32_t& y, std::int32_t x, const std::string& text, std::int32_t tag,
             TColor colour, std::uint8_t style, char alignment, bool visible, std::int32_t wrap)
{
    const std::int32_t lh = f_LineHeight();
    const std::string source = doubled_ampersands(text);
    // The text is tested before the pool is asked, so an empty label does not use up a widget.
    TTextLabel* label = form && !source.empty() ? form->Labels.take() : nullptr;
    if (!label) {
        // With no form, no text or no free label, y still moves one line, which keeps the rows
        // below in place.
        y += lh;
        raise_content(form, y);
        return;
    }
    const TFont font = label_font(label->Font(), colour, style, source);
    label->SetFont(font);
    std::string hint;
    const std::string shown = label_lines(*form, x, source, font, alignment, wrap, hint);
    label->SetCaption(shown);
    label->SetHint("#T0" + hint);
    label->LinkId = tag;
    // The font and the caption must be set before this, and the bounds after it: the measured
    // width decides the left edge of a label that ends before x, and the height decides how far y
    // moves.
    label->P_AutoSize();
    if (alignment == 'R') {
        label->Alignment = TAlignment::Left;
        label->SetBounds(x, y, label->Width(), label->Height());
    } else {
        // A caption wider than its column keeps its start on the form
        // instead of being cut at the left edge.
        label->Alignment = TAlignment::Right;
        // For x = 226 a caption 150 pixels wide starts at 52. One 230 pixels wide would start at
        // -28 and is put at 2 instead, so it reaches past the gap before x.
        label->SetBounds(std::max(x - 24 - label->Width(), 2), y, label->Width(), label->Height());
    }
    label->SetVisible(visible);
    // With a line height of 20, a label 16 high moves y by 20 and one 30 high by 40. A height of
    // exactly 20 also gives 40, because the division is rounded down before one line is added.
    // Hidden labels move y and raise the content height just as visible ones do.
    y += label_advance(label->Height());
    raise_content(form, y);
}

std::int32_t f_PictureBeforeText(const TvxForm& form, std::int32_t x, const std::string& text, std::int32_t width,
                                 std::int32_t preferred)
{
    TFont font;
    P_SetFont(font, -1);
    // For x = 324 and a text 200 pixels wide, the text starts at 100. A picture 16 wide then has
    // its limit at 100 - 4 - 16 = 80: a preferred place of 60 is kept, one of 90 becomes 80.
    const std::int32_t textLeft = x - 24 - text_width(font, f_Text1(text));
    const std::int32_t room = textLeft - 4 - width;
    if (room >= 2) return std::min(preferred, room);
    // This is 27 pixels left of where P_SpeedButton puts a button without a given left edge, so
    // the picture does not cover one there.
    return form.TargetInnerWidth - 2 * 27;
}

std::int32_t f_LabelWrapFor(const std::string& text, std::int32_t pixels)
{
    TFont font;
    P_SetFont(font, -1);
    const int width = text_width(font, text);
    // Text without width or a room of zero or less cannot be divided, so the result is the
    // smallest wrap width, 1.
    if (text.empty() || width <= 0 || pixels <= 0) return 1;
    // The mean width of a character, taken down a little: a line of wide
    // letters must not pass the room.
    const double mean = static_cast<double>(width) / static_cast<double>(text.size()) * 1.1;
    // For 50 characters measuring 300 pixels the raised mean is 6.6, so 200 pixels hold 30
    // characters instead of 33. The lower limit of 1 covers a room narrower than one character.
    return static_cast<std::int32_t>(std::max(1.0, std::floor(pixels / mean)));
}

void P_LabelLeft(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible,
                 std::int32_t wrap)
{
    P_Label(form, y, column_pixels(column), text, -1, scheme().BandLabelText, 0, 'L', visible, wrap);
}

void P_LabelRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible,
                  std::int32_t wrap)
{
    P_Label(form, y, column_pixels(column), text, -1, scheme().LabelText, 0, 'R', visible, wrap);
}

// y is taken by value, so P_Label advances this copy. The content height of the page is still
// raised.
void P_LabelRightPx(TvxForm* form, std::int32_t y, std::int32_t x, const std::string& text, bool visible,
                    std::int32_t wrap)
{
    P_Label(form, y, x, text, -1, scheme().LabelText, 0, 'R', visible, wrap);
}

void P_LabelRightTag(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, std::int32_t tag,
                     bool visible, std::int32_t wrap)
{
    P_Label(form, y, column_pixels(column), text, tag, scheme().LabelText, 0, 'R', visible, wrap);
}

void P_LabelRightCol(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible)
{
    P_Label(form, y, column * 12, text, -1, scheme().LabelText, 0, 'R', visible, 0);
}

void P_HeadingLeft(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible)
{
    // The column is multiplied directly here and in P_HeadingRight, without column_pixels. A pixel
    // position such as 1000200 would therefore land at 12002400, far off the page; pass plain grid
    // columns.
    P_Label(form, y, column * 12, text, -1, scheme().LeftHeadingText, static_cast<std::uint8_t>(TFontStyle::Bold),
            'L', visible, 0);
}

void P_HeadingRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& text, bool visible)
{
    P_Label(form, y, column * 12, text, -1, scheme().HeadingText, static_cast<std::uint8_t>(TFontStyle::Bold), 'R',
            visible, 0);
}

void P_LabelLeftRight(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& left,
                      const std::string& right, bool visible, std::int32_t wrap)
{
    // Each side moves its own copy of y, so both start on the same row. If the left text wraps to
    // two lines and the right one takes one, the next row starts below the left text.
    std::int32_t yl = y, yr = y;
    P_LabelLeft(form, yl, column, left, visible, wrap);
    P_LabelRight(form, yr, column, right, visible, wrap);
    y = std::max(yl, yr);
}

void P_LabelLeftRight2(TvxForm* form, std::int32_t& y, std::int32_t column1, std::int32_t column2,
                       const std::string& left, const std::string& right1, const std::string& right2, bool visible,
                       std::int32_t wrap)
{
    std::int32_t yl = y, y1 = y, y2 = y;
    P_LabelLeft(form, yl, column1, left, visible, wrap);
    P_LabelRight(form, y1, column1, right1, visible, wrap);
    P_LabelRight(form, y2, column2, right2, visible, wrap);
    y = std::max({yl, y1, y2});
}

void P_LabelLeftRightN(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& left,
                       const std::vector<std::int32_t>& columns, const std::vector<std::string>& texts, bool visible,
                       std::int32_t wrap)
{
    const std::int32_t top = y;
    std::int32_t yl = top;
    P_LabelLeft(form, yl, column, left, visible, wrap);
    std::int32_t end = yl;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::int32_t yr = top;
        // A missing text becomes an empty label, which takes no widget from the pool. Texts beyond
        // the last column are ignored.
        P_LabelRight(form, yr, columns[i], i < texts.size() ? texts[i] : std::string(), visible, wrap);
        end = std::max(yr, yl);
    }
    y = end;
}

void P_HeadingWithRule(TvxForm* form, std::int32_t& y, const std::string& left, const std::string& right)
{
    std::int32_t y1 = y, y2 = y;
    P_LabelRight(form, y1, 3, left, true, 0);
    P_LabelRight(form, y2, 14, right.empty() ? f_Text1(st[kRuleHeadingText]) : right, true, 0);
    // The rule has to go below the taller of the two labels, so y is settled before the separator
    // row is placed.
    y = std::max(y1, y2);
    P_SeparatorRow(form, y, 1, true);
}

namespace vx {
void labels_on_row(TvxForm* form, std::int32_t& y, const TColumnText* labels, std::size_t n, bool visible)
{
    const std::int32_t top = y;
    for (std::size_t i = 0; i < n; ++i) {
        // Each label moves y, so it is put back to the top to keep them all on one row. With n = 0
        // y stays where it was.
        y = top;
        P_LabelRightCol(form, y, labels[i].Column, labels[i].Text, visible);
    }
}
} // namespace vx

void P_HeadingsRight3(TvxForm* form, std::int32_t& y, const std::array<TColumnText, 3>& headings, bool visible)
{
    const std::int32_t top = y;
    for (const TColumnText& h : headings) {
        y = top;
        P_HeadingRight(form, y, h.Column, h.Text, visible);
    }
}

// ---- spacing ----------------------------------------------------------------------------------

void P_NextRow(std::int32_t& y) { y += f_LineHeight() - (f_SmallLayout() ? 4 : 0); }
// The divisions round down: with a line height of 21 a half row is 10 and a quarter row 5, so two
// half rows do not quite add up to one P_NextRow.
void P_HalfRow(std::int32_t& y) { y += f_LineHeight() / 2 - (f_SmallLayout() ? 3 : 0); }
void P_QuarterRow(std::int32_t& y) { y += f_LineHeight() / 4 - (f_SmallLayout() ? 2 : 0); }

// ---- frames and bands ---------------------------------------------------------------------------

void P_Bevel(TvxForm* form, std::int32_t& y, std::int32_t column, std::int32_t width, std::int32_t mode, bool visible)
{
    const std::int32_t lh = f_LineHeight();
    if (TRahmen* f = form ? form->Frames.take() : nullptr) {
        // Frames begin 16 pixels left of the column, so that the labels placed at the same column
        // stand inside them.
        const std::int32_t left = column_pixels(column) - 16;
        std::int32_t w = width;
        if (width < 0) {
            f->Stretch = 1;
            // The width is measured from the shifted left edge, so the frame ends one pixel short
            // of the page width wherever it starts.
            w = form->TargetWidth - left - 1;
        } else {
            f->Stretch = 0;
        }
        std::int32_t top = y, h = lh;
        switch (mode) {
        case -1: f->Shape = TRahmenShape::TopLine; break;
        // The middle line is the top edge of a frame that starts halfway down: with a line height
        // of 20 it stands at y + 10 and is 11 high.
        case 0:
            f->Shape = TRahmenShape::TopLine;
            h = lh / 2 + 1;
            top = y + lh / 2;
            break;
        case 1: f->Shape = TRahmenShape::BottomLine; break;
        // The mode itself is the height of the box. y still moves by a single line, so the rows
        // that follow can be placed inside the box, and the caller must get past its lower edge.
        default:
            f->Shape = TRahmenShape::Box;
            h = mode;
            break;
        }
        f->SetBounds(left, top, w, h);
        f->SetVisible(visible);
    }
    y += lh;
}

namespace {
void line_row(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible, std::int32_t mode)
{
    // A hidden row takes no frame from the pool but moves y exactly as a shown one: with a line
    // height of 20 on the small layout, both move it by 16.
    if (!visible) {
        P_NextRow(y);
        return;
    }
    P_Bevel(form, y, column, -1, mode, true);
    if (f_SmallLayout()) y -= 4;
}
} // namespace

void P_TopLineRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible)
{
    line_row(form, y, column, visible, -1);
}
void P_SeparatorRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible)
{
    line_row(form, y, column, visible, 0);
}
void P_BottomLineRow(TvxForm* form, std::int32_t& y, std::int32_t column, bool visible)
{
    line_row(form, y, column, visible, 1);
}

void P_RowBand(TvxForm* form, std::int32_t topY, std::int32_t bottomY, TColor colour, bool toBottom)
{
    TRowShape* band = form ? form->RowShapes.take() : nullptr;
    if (band) {
        band->SetColor(colour);
        // bottomY belongs to the band: from 100 to 139 it is 40 pixels high.
        const std::int32_t h = toBottom ? form->TargetHeight - topY : bottomY - topY + 1;
        band->SetBounds(0, topY, form->TargetClientWidth + 1, h);
        band->Show();
    }
    // The lines are placed with a local y, since P_TopLineRow moves it. They are drawn even when
    // no band shape was free.
    std::int32_t y = topY;
    P_TopLineRow(form, y, 0, true);
    if (!toBottom) {
        y = bottomY;
        P_TopLineRow(form, y, 0, true);
    }
}

// ---- buttons ------------------------------------------------------------------------------------

namespace {
// Picture buttons of rows stand 4 pixels above their row and are 25 pixels
// high, more than a row: on two rows that follow each other, the upper
// button ends where the lower one starts, so that neither paints over the
// other's picture.
// A button cut lower than this would cut its picture: such pairs stay as
// placed.
constexpr std::int32_t kLowestRowButton = 16;

void fit_under_earlier_buttons(TvxForm& form, TDatSB& placed)
{
    for (int i = 1; i < form.Buttons.Used; ++i) {
        TDatSB& b = form.Buttons[i];
        if (&b == &placed || !b.Visible()) continue;
        // Only a real overlap counts. A button from 100 to 125 and one starting at 125 merely
        // touch and are left alone.
        const bool sameColumn = b.Left() < placed.Left() + placed.Width() && placed.Left() < b.Left() + b.Width();
        const std::int32_t gap = placed.Top() - b.Top();
        // An earlier button at 100 and 25 high, with the new one at 120, is cut to 20. A gap of 12
        // is below the limit, a gap of 25 needs no cut, and a new button above the earlier one
        // gives a negative gap; in these cases nothing changes.
        if (sameColumn && gap >= kLowestRowButton && gap < b.Height()) b.SetBounds(b.Left(), b.Top(), b.Width(), gap);
    }
}
} // namespace

TDatSB* P_SpeedButton(TvxForm* form, const TSpeedButtonArgs& a)
{
    // Tested before the pool is asked, so a button without a picture name uses up no widget.
    if (a.Glyph.empty() || !form) return nullptr;
    // A full pool places nothing, as every other builder does.
    TDatSB* b = form->Buttons.take();
    if (!b) return nullptr;
    const std::int32_t left = a.Left <= 0 ? form->TargetInnerWidth - 27 : a.Left;
    b->SetBounds(left, a.Top, a.Width, a.Height);
    b->SetHint(f_Text2(a.Hint));
    b->OnClickProc = a.OnClick;
    b->Page = a.Page;
    b->Action = a.Action;
    b->PageArgPtr = nullptr;
    b->Tag = a.Tag;
    b->Blink = a.Blink;
    b->GlyphName = a.Glyph;
    // The picture is looked up by its upper-case name, while GlyphName keeps the spelling given.
    // The result is ignored: the button is placed whether or not a picture was set.
    if (BitmapList) (void)BitmapList->f_SetGlyph(vx::cp_upper(a.Glyph), *b);
    b->SetCaption("");
    b->ShownFlag = a.Visible ? 1 : 0;
    b->SetVisible(a.Visible);
    // Runs after the bounds are set, because it compares them with the earlier buttons. A hidden
    // button must not shorten a neighbour, so it is left out.
    if (a.Visible) fit_under_earlier_buttons(*form, *b);
    return b;
}

// The height comes before the width in this parameter list, unlike in SetBounds. Both are
// integers, so a swapped pair compiles without complaint.
void P_NavButton(TvxForm* form, std::int32_t top, std::int32_t left, std::int32_t height, std::int32_t width,
                 const std::string& glyph, const std::string& hint, std::uint8_t action, bool visible)
{
    if (!visible || glyph.empty()) return;
    if (TDatSB* b = P_SpeedButton(form, {.Top = top,
                                         .Left = left,
                                         .Glyph = f_Text1(glyph),
                                         .Hint = hint,
                                         .Action = action,
                                         .Visible = true,
                                         .Width = width,
                                         .Height = height}))
        b->GlyphName = f_Text1(glyph);
}

void P_NavButtons(TvxForm* form, std::int32_t top, std::int32_t left, bool show)
{
    if (!form) return;
    const bool next = f_NextStep(form, false, 0);
    const bool prev = f_PrevStep(form, false, 0);
    if (!show || (!next && !prev)) return;
    const std::string prevHint = nav_hint(340, 2352), nextHint = nav_hint(339, 2351);
    // The page number is checked before Abla is read; && stops at the first false part, so a page
    // above 179 gets the small buttons.
    const bool large = form->FormKind == fkE2B ||
                       (form->FormKind == fkDat0 && form->PageNo <= 179 && Abla[form->PageNo].Parent == 0);
    if (large) {
        // Large buttons stand side by side around left: for 600 the previous one covers 575 to 600
        // and the next one 600 to 625.
        P_NavButton(form, top, left - 25, 25, 25, prev ? "SB_GoPrev" : "SB_GoPrevOff", prevHint, 146, true);
        P_NavButton(form, top, left, 25, 25, next ? "SB_GoNext" : "SB_GoNextOff", nextHint, 147, true);
    } else {
        // Small buttons are stacked, each 12 high, and so take 24 pixels, about the height of one
        // normal button. They meet without overlapping, so neither is cut when the second is
        // placed.
        P_NavButton(form, top, left, 12, 25, prev ? "SB_PgUp" : "SB_PgUpOff", prevHint, 146, true);
        P_NavButton(form, top + 12, left, 12, 25, next ? "SB_PgDn" : "SB_PgDnOff", nextHint, 147, true);
    }
}

void P_NavButtonsAt(TvxForm* form, std::int32_t y, std::int32_t& x, bool show)
{
    if (!form) return;
    if (x <= 0) x = form->TargetInnerWidth - 27;
    P_NavButtons(form, y, x, show);
    // x moves on even when no buttons were placed, which keeps the next button to the left in the
    // same spot on every page. With an inner width of 700 and x = 0, the place is 673 and x
    // becomes 646.
    x -= 27;
}

void P_NavButtonsAt2(TvxForm* form, std::int32_t y, std::int32_t& x, bool show) { P_NavButtonsAt(form, y, x, show); }

void P_SetNavPlace(TvxForm* form, std::int32_t y, std::int32_t& x)
{
    if (!form) return;
    if (x <= 0) x = form->TargetInnerWidth - 27;
    // The place is kept in the page table, so pages above 179 have none stored; x still moves left
    // for them. The 4 pixels lift the buttons above their row like the other row buttons.
    if (form->PageNo <= 179) {
        Abla[form->PageNo].NavTop = y - 4;
        Abla[form->PageNo].NavLeft = form->TargetInnerWidth - 27;
    }
    x -= 27;
}
