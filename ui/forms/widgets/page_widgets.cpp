/*
 * Draws the labels, frames, bands, picture panels, grids and buttons around a page's input rows
 * and turns clicks on them into form actions. The constructors leave labels, frames, bands,
 * panels, grids and buttons hidden and take font or colours from the shared form state. A mouse
 * press on a band, panel or grid climbs to the owning page form in that form's coordinates. A
 * label click reaches input rows through a shared link id, entering them and, depending on the
 * click mode, opening their linked page. Grid cells hold raw text that is split into shown part
 * and hint only while painting.
 */
#include "ui/forms/widgets/page_widgets.h"

#include "core/text/text_helpers.h"
#include "platform/widgets/application.h"
#include "print/print_service.h"
#include "shell/shell_service.h"
#include "texts/table/markup.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <vector>

using namespace vx::widgets;

namespace {

// Tests the control itself before its parents, so a form passed in yields itself. A null control
// or a chain without a page form gives nullptr, which callers must check.
TvxForm* owning_form(TControl* c)
{
    for (; c; c = c->Parent())
        if (auto* f = dynamic_cast<TvxForm*>(c)) return f;
    return nullptr;
}

TFont program_font()
{
    TFont f{};
    P_SetFont(f, -1);
    return f;
}

// The lines of a caption (CR LF or LF separated).
std::vector<std::string> caption_lines(const std::string& text)
{
    // There is at least one line, even for an empty caption, and a trailing LF adds an empty last
    // line. "A\r\nB" gives "A" and "B".
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    lines.push_back(cur);
    return lines;
}

// Passes a mouse press on a widget to its page form, in form coordinates.
void to_form(TControl& widget, TMouseButton button, std::uint8_t shift, int x, int y)
{
    // Only the widget's own offset is added, so the result is in form coordinates when the widget
    // sits directly on the form. A press at x 5 on a widget with Left 30 arrives as 35. Without an
    // owning form the press is dropped.
    if (TvxForm* f = owning_form(widget.Parent())) f->MouseDown(button, shift, x + widget.Left(), y + widget.Top());
}

// The used rows of the label's form tied to the link id.
std::vector<TMV*> tied_rows(TTextLabel& label)
{
    std::vector<TMV*> rows;
    TvxForm* f = owning_form(label.Parent());
    // A negative link id ties the label to nothing. Rows start with link id 0, so a label set to 0
    // would match each used row still carrying that default.
    if (!f || label.LinkId < 0) return rows;
    // The pool counts from 1, and rows beyond Used are left out because they may still carry the
    // link id of an earlier build.
    for (int i = 1; i <= f->Rows.Used; ++i)
        if (f->Rows[i].LinkId == label.LinkId) rows.push_back(&f->Rows[i]);
    return rows;
}

void open_linked_page(TMV& row)
{
    if (row.LinkedPage != 0) P_GotoPage(row.LinkedPage, false, true, nullptr, 0, -1, -1, -1);
}

} // namespace

// ---- text label -------------------------------------------------------------------------

TTextLabel::TTextLabel(TControl* parent) : TLabel(parent)
{
    Alignment = TAlignment::Left;
    SetTransparent(true);
    SetFont(program_font());
    SetVisible(false);
}

void TTextLabel::P_AutoSize()
{
    int w = 0, n = 0;
    for (const std::string& line : caption_lines(strip_accelerator(Caption()))) {
        w = std::max(w, text_width(Font(), line));
        ++n;
    }
    SetBounds(Left(), Top(), w, n * text_height(Font()));
}

void TTextLabel::Paint(TCanvas& canvas)
{
    canvas.Font = Font();
    if (!Enabled()) canvas.Font.Color = clGrayText;
    int y = 0;
    for (const std::string& line : caption_lines(strip_accelerator(Caption()))) {
        int x = 0;
        if (Alignment != TAlignment::Left) {
            // With a width of 100 and a text of 40, right alignment starts at 60 and centring at
            // 30. A text wider than the label gives a negative start and loses its left end.
            const int free = Width() - canvas.TextWidth(line);
            x = Alignment == TAlignment::Right ? free : free / 2;
        }
        canvas.TextOut(x, y, line);
        // An empty line advances by the height of "X", so blank lines in a caption keep their
        // space.
        y += canvas.TextHeight(line.empty() ? std::string("X") : line);
    }
    TControl::Paint(canvas);
}

void TTextLabel::Click()
{
    TLabel::Click();
    for (TMV* row : tied_rows(*this)) {
        switch (ClickMode) {
        case 1: row->P_EnterRow(); break;
        case 2:
            // The active row is compared before anything is entered: the first click only enters
            // the row, and a click while it is already active opens its page.
            if (f_ActiveElement() != row)
                row->P_EnterRow();
            else
                open_linked_page(*row);
            break;
        case 3:
            row->P_EnterRow();
            open_linked_page(*row);
            break;
        default: break;
        }
    }
}

void TTextLabel::DblClick()
{
    TLabel::DblClick();
    // In mode 3 Click already enters the row and opens the page, so doing it here would open the
    // page a second time.
    if (ClickMode >= 3) return;
    for (TMV* row : tied_rows(*this)) {
        row->P_EnterRow();
        open_linked_page(*row);
    }
}

// ---- frames and bands -------------------------------------------------------------------

TRahmen::TRahmen(TControl* parent) : TShape(parent)
{
    // Only its lines are drawn: what lies under the frame stays visible.
    SetTransparent(true);
    SetColor(vx::gForms.Colours.Page);
    SetVisible(false);
}

void TRahmen::Paint(TCanvas& canvas)
{
    // A lowered bevel: a dark line with a light one below (or right of) it.
    const TColor dark = rgb(160, 160, 160), light = clWhite;
    const int w = Width(), h = Height();
    auto line = [&canvas](int y, int x1, int x2, TColor c) {
        canvas.PenColor = c;
        canvas.Line(x1, y, x2, y);
    };
    switch (Shape) {
    case TRahmenShape::TopLine:
        line(0, 0, w - 1, dark);
        line(1, 0, w - 1, light);
        break;
    // The pair lies on the last two pixel rows: a height of 10 puts the dark line at 8 and the
    // light one at 9.
    case TRahmenShape::BottomLine:
        line(h - 2, 0, w - 1, dark);
        line(h - 1, 0, w - 1, light);
        break;
    case TRahmenShape::Box:
        canvas.PenColor = dark;
        canvas.Line(0, 0, w - 1, 0);
        canvas.Line(0, 0, 0, h - 1);
        canvas.PenColor = light;
        canvas.Line(0, h - 1, w - 1, h - 1);
        canvas.Line(w - 1, 0, w - 1, h - 1);
        break;
    }
    TControl::Paint(canvas);
}

TColShape::TColShape(TControl* parent) : TShape(parent)
{
    PenVisible = false;
    const TvxForm* f = owning_form(parent);
    // On a form of kind fkE2B the band takes the page colour and does not stand out. Without an
    // owning form the band colour is used.
    SetColor(f && f->FormKind == fkE2B ? vx::gForms.Colours.Page : vx::gForms.Colours.Band);
    SetVisible(false);
}

void TColShape::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) { to_form(*this, button, shift, x, y); }

TRowShape::TRowShape(TControl* parent) : TShape(parent)
{
    PenVisible = false;
    SetColor(vx::gForms.Colours.Page);
    SetVisible(false);
}

void TRowShape::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) { to_form(*this, button, shift, x, y); }

// ---- picture panels ---------------------------------------------------------------------

TDatImage::TDatImage(TControl* parent) : TImage(parent)
{
    SetBounds(0, 0, 200, 200);
    Center = false;
    SetTransparent(false);
}

void TDatImage::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    // The press goes up in two steps, each adding one offset. An image at 4 in a panel at 100
    // turns x 10 into 14 here, and the panel's own handler makes it 114.
    if (auto* p = dynamic_cast<TDatPanel*>(Parent())) p->MouseDown(button, shift, x + Left(), y + Top());
}

TDatPanel::TDatPanel(TControl* parent) : TPanel(parent), Image(this)
{
    SetBounds(0, 0, 200, 200);
    SetColor(rgb(255, 255, 239));
    BevelOuter = TBevel::Lowered;
    BorderWidth = 0;
    SetVisible(false);
}

void TDatPanel::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) { to_form(*this, button, shift, x, y); }

// ---- draw grid ----------------------------------------------------------------------------

TDGrid::TDGrid(TControl* parent) : TGrid(parent)
{
    SetColor(vx::gForms.Colours.Page);
    SetFont(program_font());
    SetEnabled(false);
    SetVisible(false);
    P_Clear();
}

void TDGrid::P_Clear()
{
    RowCount = ColCount = 0;
    // The row height is taken anew at each clearing and replaces the field's initial value; the
    // default column width stays as it was.
    DefaultRowHeight = f_LineHeight();
    SetBounds(Left(), Top(), 0, 0);
    // The whole array is cleared, not just the used part, so a grid that grows later shows no text
    // or colour of an earlier page.
    for (int c = 0; c <= kLastColumn; ++c)
        for (int r = 0; r <= kLastRow; ++r) Cells[c][r] = TDGridZelle{};
    ColWidths = {};
    RowHeights = {};
}

void TDGrid::DGridDrawCell(TCanvas& canvas, int c, int r, const TRect& rect)
{
    if (c < 0 || c > kLastColumn || r < 0 || r > kLastRow) return;
    TDGridZelle& cell = Cells[c][r];
    if (cell.Colour != -1) {
        canvas.BrushColor = static_cast<TColor>(cell.Colour);
        canvas.FillRect(rect);
    }
    const std::string shown = f_Text1(cell.Text);
    // The hint is stored before the early returns, so a cell with nothing to show still gets one.
    // Until a cell has been drawn its hint is empty or belongs to its previous text.
    cell.Hint = f_Text2(cell.Text);
    if (shown.empty()) return;
    if (shown.front() == '#') {
        const std::string name = vx::cp_upper(f_GradeIconName(shown));
        // Without a picture name or a bitmap list the cell keeps just its fill; the "#" text
        // itself is not drawn.
        if (name.empty() || !BitmapList) return;
        if (TvxBitmap* b = BitmapList->f_Bitmap(name)) {
            // A column narrower than the mark (the overview of many heat
            // generators) gets it smaller, a pixel clear of each neighbour;
            // in the middle of its column it stands under the column's head.
            const int w = rect.Right - rect.Left;
            if (b->Width > w - 2 && w > 4) {
                // The picture is scaled to a square of the column width less 2. A 16 by 16 picture
                // in a column of 12 becomes 10 by 10, 1 pixel in from the left and 3 down, keeping
                // its vertical middle.
                const int side = w - 2;
                const int top = rect.Top + std::max(0, (b->Height - side) / 2);
                canvas.StretchDraw({rect.Left + 1, top, rect.Left + 1 + side, top + side}, *b);
            } else {
                canvas.Draw(rect.Left + std::max(0, (w - b->Width) / 2), rect.Top, *b);
            }
            TvxBitmap* release = b;
            // Each picture fetched from the list is handed back once drawn, so a return added
            // between the two would skip the release.
            P_ReleaseBitmap(release);
        }
        return;
    }
    std::string text = shown;
    P_NormalizeText(text, 1);
    canvas.Font = Font();
    canvas.TextOut(rect.Left, rect.Top, f_StripMarkup(text));
}

void TDGrid::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    int y = 0;
    // The counts are plain fields that may exceed the arrays, so both loops stop at the array
    // bounds.
    for (int r = 0; r < std::min(RowCount, kLastRow + 1); ++r) {
        const int h = RowHeights[r] > 0 ? RowHeights[r] : DefaultRowHeight;
        int x = 0;
        for (int c = 0; c < std::min(ColCount, kLastColumn + 1); ++c) {
            // A stored width of 0 means the default. Widths 60 and 0 with a default of 48 put the
            // second cell from 60 to 108.
            const int w = ColWidths[c] > 0 ? ColWidths[c] : DefaultColWidth;
            DGridDrawCell(canvas, c, r, {x, y, x + w, y + h});
            x += w;
        }
        y += h;
    }
    TControl::Paint(canvas);
}

void TDGrid::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) { to_form(*this, button, shift, x, y); }

// ---- picture button -----------------------------------------------------------------------

TDatSB::TDatSB(TControl* parent) : TvxSpeedButton(parent)
{
    SetColor(vx::gForms.Colours.Page);
    SetBounds(0, 0, 25, 25);
    Flat = true;
    SetVisible(false);
}

void TDatSB::Click()
{
    TvxSpeedButton::Click();
    // Set before anything is started, because a procedure serving several buttons reads the tag to
    // learn which one was clicked.
    LastButtonTag = Tag;
    // Only the first target that is set runs: a button with both an action and a page runs the
    // action and leaves the page closed.
    if (Action != 0) {
        P_AktiviereAktion(Action, true);
    } else if (Page != 0) {
        P_GotoPage(Page, true, true, PageArgPtr, 0, -1, -1, -1);
    } else if (OnClickProc) {
        OnClickProc(*this);
    }
}
