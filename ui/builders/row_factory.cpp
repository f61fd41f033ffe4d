#include "ui/builders/row_factory.h"

#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/numbers/numeric.h"
#include "core/text/text_helpers.h"
#include "texts/lists/element_lists.h"
#include "platform/widgets/application.h"
#include "texts/table/markup.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cctype>

namespace vx {
std::int32_t column_pixels(std::int32_t column) { return column > kPixelColumn ? column - kPixelColumn : column * 12; }
} // namespace vx

namespace {

// A decimal number, or -1 when the text is none.
std::int32_t decimal(const std::string& s)
{
    if (s.empty() || s.size() > 9) return -1;
    std::int32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// What the row showed after its previous build, to tell whether its layout
// has to be made again.
struct TRowLook {
    double Value;
    std::string Text;
    std::uint8_t Quantity, UnitIndex;
    std::int32_t State, Top, Column, Height;
    std::string Layout;
    std::int32_t FirstList;
    bool Shown;
    std::string Caption;
    char Kind;
    std::string RowGlyph, ExtraGlyph;
    std::uint8_t Page;
};

TRowLook look_of(const TMV& r)
{
    return {r.Value,   r.Text,      r.Quantity,   r.UnitIndex, r.State,  r.RowTop,     r.RowColumn,
            r.RowHeight, r.LayoutCode, r.ListIds[1], r.Shown,   r.Caption, r.RowKind, r.RowGlyph,
            r.ExtraGlyph, r.BuiltPage};
}

bool same_look(const TRowLook& a, const TRowLook& b)
{
    return f_RealEQ(a.Value, b.Value) && a.Text == b.Text && a.Quantity == b.Quantity &&
           a.UnitIndex == b.UnitIndex && a.State == b.State && a.Top == b.Top && a.Column == b.Column &&
           a.Height == b.Height && a.Layout == b.Layout && a.FirstList == b.FirstList && a.Shown == b.Shown &&
           a.Caption == b.Caption && a.Kind == b.Kind && a.RowGlyph == b.RowGlyph && a.ExtraGlyph == b.ExtraGlyph &&
           a.Page == b.Page;
}

template <int Lo, int Hi, typename T>
void copy_open_array(Arr<T, Lo, Hi>& to, const std::vector<T>& from)
{
    to = Arr<T, Lo, Hi>{};
    const int n = std::min(static_cast<int>(from.size()), Hi - Lo + 1);
    for (int i = 0; i < n; ++i) to[Lo + i] = from[static_cast<std::size_t>(i)];
}

// A window row shows one line: the lines of a several-line text (the norm
// designations of a product, one per line) are joined with "; " so that
// they do not run together; empty lines drop out.
std::string one_line(const std::string& text)
{
    if (text.find('\n') == std::string::npos) return text;
    std::string out, line;
    const auto flush = [&] {
        const std::size_t b = line.find_first_not_of(' ');
        if (b != std::string::npos) {
            const std::size_t e = line.find_last_not_of(' ');
            if (!out.empty()) out += "; ";
            out += line.substr(b, e - b + 1);
        }
        line.clear();
    };
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') flush();
        else line += c;
    }
    flush();
    return out;
}

// A picture or picture button placed on the row's line left of its name
// (before the row) narrows the room the name has: the name ends 4 pixels
// right of it. The left edge of that room; 0 when nothing stands there.
std::int32_t left_of_name(const TvxForm& form, const vx::widgets::TLabel& name, std::int32_t rightEdge)
{
    constexpr std::int32_t kGapToPicture = 4, kLeastRoom = 24;
    const std::int32_t top = name.Top(), bottom = name.Top() + f_LineHeight();
    std::int32_t edge = 0;
    const auto look = [&](const vx::widgets::TControl& c) {
        if (!c.Visible() || c.Top() >= bottom || c.Top() + c.Height() <= top) return;
        const std::int32_t right = c.Left() + c.Width() + kGapToPicture;
        if (c.Left() < rightEdge && right + kLeastRoom <= rightEdge) edge = std::max(edge, right);
    };
    for (int i = 1; i <= form.Buttons.Used; ++i) look(form.Buttons[i]);
    for (int i = 1; i <= form.Panels.Used; ++i) look(form.Panels[i]);
    return edge;
}

// The captions are worded for the narrow dialog font of the original
// screens; in a wider system font a right-aligned caption can run past the
// form's left edge and lose its first letters. Such a caption is set a
// point or two smaller until it ends inside the form, never below 7 points.
// A caption that fits in neither size is broken at the blank that leaves
// the longer of its two lines shortest, and the label takes the height of a
// two-line caption.
void fit_name_to_form(vx::widgets::TLabel& name, std::int32_t rightEdge, std::int32_t leftEdge)
{
    constexpr int kMargin = 2, kSmallest = 7;
    const std::string caption = name.Caption();
    if (caption.empty() || caption.find('\n') != std::string::npos) return;
    const std::int32_t room = std::min(rightEdge - leftEdge, name.Width()) - kMargin;
    if (room <= 0) return;
    vx::widgets::TFont f = name.Font();
    const int start = f.Size;
    while (f.Size > kSmallest && vx::widgets::text_width(f, caption) > room) --f.Size;
    if (vx::widgets::text_width(f, caption) <= room) {
        if (f.Size != start) name.SetFont(f);
        return;
    }
    f.Size = start;
    std::size_t best = std::string::npos;
    int bestWidth = 0;
    for (std::size_t at = caption.find(' '); at != std::string::npos; at = caption.find(' ', at + 1)) {
        const int w = std::max(vx::widgets::text_width(f, caption.substr(0, at)),
                               vx::widgets::text_width(f, caption.substr(at + 1)));
        if (best == std::string::npos || w < bestWidth) {
            best = at;
            bestWidth = w;
        }
    }
    // A name that fits in neither size nor on two lines would show a few
    // letters cut at the form's edge: the row goes without it, and its
    // hint still names it.
    if (best == std::string::npos) {
        name.SetCaption("");
        return;
    }
    const std::string first = caption.substr(0, best), second = caption.substr(best + 1);
    while (f.Size > kSmallest && std::max(vx::widgets::text_width(f, first), vx::widgets::text_width(f, second)) > room)
        --f.Size;
    if (std::max(vx::widgets::text_width(f, first), vx::widgets::text_width(f, second)) > room) {
        name.SetCaption("");
        return;
    }
    name.SetFont(f);
    name.SetCaption(first + "\n" + second);
    name.SetHeight(3 * f_LineHeight());
}

void advance(TvxForm* form, std::int32_t& y, std::int32_t height)
{
    y += height >= 0 ? height + 8 : f_LineHeight();
    if (form && form->PageNo <= 179) {
        TAblaRec& a = Abla[form->PageNo];
        a.ContentHeight = std::max(a.ContentHeight, y);
    }
}

// Whether the selection lists offer "none" and "other" for the row, and its
// text refreshed from them.
void refresh_from_lists(TMV& row)
{
    TListElement e = row.f_ListElement();
    P_OpenOrShowSelection(e, false);
    if (e.Text != row.Text) row.P_SetText(e.Text);
    bool hasOther = false, hasNone = false;
    if (e.Kind == 'A' && !e.ListRoutine && e.Selection) {
        std::string text;
        P_AuswahlTextFromLists(*e.Selection, vx::element_list_ids(e), text, hasOther, hasNone, e.CodeFilter);
    }
    row.OffersNone = hasNone ? 1 : 0;
    row.OffersOther = hasOther ? 1 : 0;
    if (row.RangeLow > -1) row.OffersNone = 0;
    if (row.RangeLow > 0) row.OffersOther = 0;
}

} // namespace

std::int32_t f_LayoutWidth(std::string& layout, std::int32_t columnsRight)
{
    if (layout.empty()) return 0;
    std::string part;
    const std::size_t dot = layout.find('.');
    if (dot == std::string::npos) {
        part = layout;
        layout.clear();
    } else {
        part = layout.substr(0, dot);
        layout.erase(0, dot + 1);
    }
    if (part.empty()) return 0;
    switch (part[0]) {
    case 'A': return 216;
    case 'C': case 'E': case 'I': case 'R': return 48;
    case 'N': return 192;
    case 'P': return std::max<std::int32_t>(0, decimal(part.substr(1)));
    case 'X': {
        const int d = part.size() > 1 && std::isdigit(static_cast<unsigned char>(part[1])) ? part[1] - '0' : 0;
        return (columnsRight * 12 - 6) - d * 27;
    }
    default: {
        const std::int32_t n = decimal(part);
        return n > 0 ? n * 12 : 0;
    }
    }
}

// The row takes the builder's arguments: its place, layout and caption,
// ranges, lists, callbacks, page link and text.
void take_arguments(TMV& row, const TMVArgs& a, const std::string& layout, const std::string& caption,
                    const std::string& display, std::int32_t y, std::uint8_t page)
{
    row.RowTop = y;
    row.RowColumn = a.Column;
    row.RowHeight = a.Height;
    row.LayoutCode = layout;
    row.Caption = caption;
    row.LinkedRec = a.LinkedRec;
    row.RangeLow = a.RangeLow;
    row.RangeHigh = a.RangeHigh;
    row.MinValue = a.MinValue;
    row.MaxValue = a.MaxValue;
    copy_open_array(row.InfoIds, a.InfoIds);
    copy_open_array(row.ListIds, a.ListIds);
    row.OnCommit = a.OnCommit ? a.OnCommit : NoCallback;
    row.OnList = a.OnList ? a.OnList : NoCallback;
    row.DialogFlag = a.DialogFlag;
    row.KeepClosed = a.KeepClosed;
    row.OnExtra = a.OnExtra ? a.OnExtra : NoCallback;
    row.ExtraHint = f_StripMarkup(a.ExtraHint);
    row.LockNote.clear();
    row.ExtraLockNote.clear();
    row.EmptyListNote.clear();
    row.ZeroNotGiven = 0;
    row.ExtraGlyph = a.ExtraGlyph;
    row.Context = a.Context;
    row.OnExecute = a.OnExecute ? a.OnExecute : NoCallback;
    row.LinkedPage = a.LinkedPage;
    row.PageArg1 = a.PageArg1;
    row.PageArg2 = a.PageArg2;
    row.PageArg3 = a.PageArg3;
    row.PageArgPtr = a.PageArgPtr;
    row.DisplayText = display;
    row.LinkId = a.LinkId;
    row.ListFilter = a.ListFilter;
    row.RowVisible = a.Visible ? 1 : 0;
    copy_open_array(row.FillRecs, a.FillRecs);
    row.RowGlyph = a.RowGlyph;
    row.Spare1 = row.Spare2 = 0; // a page sets them on the row it placed
    row.WrapLastColumn = a.WrapLastColumn;
    row.RefillList = ListRefillRequest ? 1 : 0;
    row.CommitOnLeave = ListCommitOnLeave ? 1 : 0;
    row.ClickChooses = false; // a page that wants it sets it on the row it placed
    row.BuiltPage = page;
}

// The widths of a row's three parts (name, entry, unit) from its layout, in
// pixels, and the entry's left edge.
struct TRowWidths {
    std::int32_t Name = 0, Entry = 0, Unit = 0, Left = 0;
};

TRowWidths row_widths(const TvxForm& form, const TMVArgs& a, const std::string& layout)
{
    // A pixel column counts the columns to the right from its own pixel
    // position; taken as a column number it would give a width of minus
    // twelve million pixels.
    const std::int32_t ownColumn = a.Column > vx::kPixelColumn ? (a.Column - vx::kPixelColumn) / 12 : a.Column;
    const std::int32_t columnsRight = form.TargetInnerWidth / 12 - ownColumn;
    std::string rest = layout;
    std::int32_t wn = f_LayoutWidth(rest, columnsRight);
    const std::int32_t we = f_LayoutWidth(rest, columnsRight);
    const std::int32_t wu = f_LayoutWidth(rest, columnsRight);
    const std::int32_t x = vx::column_pixels(a.Column);
    if (wn > 0) wn = x - 12;
    return {wn, we, wu, x};
}

// The row's entry, name and unit labels placed on the form.
void place_parts(TMV& row, const TvxForm& form, char kind, std::int32_t y, const TMVArgs& a, const TRowWidths& w,
                 const std::string& caption, const std::string& display, const std::string& plain)
{
    const std::int32_t x = w.Left, wn = w.Name, we = w.Entry, wu = w.Unit;
    const std::int32_t nameLeft = x - wn - (kind == 'E' ? 4 : 24);
    const std::int32_t unitLeft = x + we + 2;
    row.P_ReleaseParts();
    row.DropButtonDX = row.WinButtonDX = -16;
    row.DropButtonWidth = row.WinButtonWidth = 16;
    row.DropButtonHeight = row.WinButtonHeight = 17;

    const std::int32_t lh = f_LineHeight();
    const std::int32_t height = a.Height < 0 ? 17 : a.Height == 0 ? form.TargetClientHeight - y : a.Height;
    row.Top = y;
    row.Left = x;
    row.Width = x == 0 ? form.TargetClientWidth : we;
    row.Height = height;
    row.ButtonWidth = we;
    row.ButtonHeight = height;

    row.P_SetNameCaption(caption);
    if (kind == 'F' || kind == 'B') {
        row.P_SetText(display);
        row.State = 0;
    } else if (kind == 'C') {
        row.P_SetText(display);
    }
    row.NameLabel.SetHint("#B0" + plain);
    const bool twoLines = row.NameLabel.Caption().find('\n') != std::string::npos;
    const std::int32_t nameTop = kind == 'B' ? y + 4 + (height - 17) / 2 : y;
    row.NameLabel.SetBounds(nameLeft, nameTop, wn, twoLines ? 3 * lh : lh * 3 / 2);
    fit_name_to_form(row.NameLabel, nameLeft + wn, left_of_name(form, row.NameLabel, nameLeft + wn));
    // A unit longer than its columns ("Pa(s/kg)²") is shown whole.
    const std::int32_t unitWidth =
        wu > 0 ? std::max(wu, vx::widgets::text_width(row.UnitLabel.Font(), row.UnitLabel.Caption())) : wu;
    row.UnitLabel.SetBounds(unitLeft, y, unitWidth, text_height(row.UnitLabel.Font()));
}

// The row's colours by its kind: a link caption in the page colour, a menu
// row as the pop-ups, every other row as an input field.
void colour_row(TMV& row, char kind, std::int32_t x)
{
    const vx::TColourScheme& c = vx::gForms.Colours;
    if (kind == 'C' && x < 96) {
        row.CaptionColour = row.CaptionHoverColour = c.Page;
        row.ActiveColour = vx::widgets::rgb(0, 0, 255);
    } else if (kind == 'M') {
        row.CaptionColour = row.ActiveColour = c.PopupBack;
        row.CaptionHoverColour = c.Page;
    } else {
        row.CaptionColour = c.FocusedFieldBack;
        row.ActiveColour = c.FieldBack;
        row.CaptionHoverColour = c.FieldUnderMouse;
    }
}

// What the row does: its button picture, read-only state, dialog, the list
// entries "none" and "other", and which of its labels show.
void set_behaviour(TMV& row, char kind, const std::string& caption, const TRowWidths& w)
{
    const std::int32_t wn = w.Name, wu = w.Unit;
    row.P_SetButtonGlyph(vx::cp_upper(row.RowGlyph));
    row.ReadOnly = (row.State & 1) != 0 ? 1 : 0;
    row.P_SetInputEnabled(!row.ReadOnly);
    if (row.OnList != NoCallback) {
        const TRowProc list = row.OnList;
        row.DialogProc = [list](TvxMultiEdit&) { list(); };
    } else {
        row.DialogProc = nullptr;
    }
    row.IsDialog = row.DialogFlag != 0;
    row.DialogKeepsDropped = row.KeepClosed == 0;

    if (kind == 'A' || kind == 'L') {
        const std::int32_t list = row.ListIds[1];
        if (f_ProductCatalogueGroup(list) != 13) {
            row.OffersNone = 1;
            row.OffersOther = list != 299999 && list != 199999 ? 1 : 0;
        } else {
            refresh_from_lists(row);
        }
    }
    row.NameShown = !caption.empty() && wn > 0 ? 1 : 0;
    row.UnitShown = wu > 0 && row.Quantity != 0 ? 1 : 0;
    if (kind == 'L' && row.Items.Count() > 0) {
        TIndArray selected;
        row.P_SelectedIndexes(selected);
        if (selected.empty()) row.P_ShowItem(0);
    }
}

TMV* P_CreateMV(TvxForm* form, char kind, std::int32_t& y, const TMVArgs& a)
{
    std::string layout = a.Layout;
    if (f_PageFilterMode() >= 1) {
        if (const std::size_t x = layout.find(".X"); x != std::string::npos) layout = layout.substr(0, x) + ".X2";
    }
    if (form && a.Visible && form->Rows.Used >= form->Rows.Size) ++form->Rows.Refused;
    if (!form || !a.Visible || form->Rows.Used >= form->Rows.Size) {
        y += a.Height >= 0 ? a.Height + 8 : f_LineHeight();
        return nullptr;
    }
    TMV& row = *form->Rows.take();
    // The previous shown flag is noted before the row is hidden: hidden
    // first, every row would look changed and the layout be made anew.
    const TRowLook before = look_of(row);
    row.P_Show(false);
    row.NameLabel.Hide();
    row.UnitLabel.Hide();

    if (form->PageNo <= 179) {
        TAblaRec& page = Abla[form->PageNo];
        if (!page.FirstElement) page.FirstElement = &row;
        page.LastElement = &row;
    }
    const std::string display = kind == 'F' ? one_line(f_Text1(a.DisplayText)) : f_Text1(a.DisplayText);

    row.P_SetKind(kind);
    row.RowKind = kind;
    row.P_BindValue(a.ValueRec);
    if (kind == 'F' || kind == 'B' || kind == 'C') row.P_SetText(display);
    if (kind == 'E') row.AltCaption = display;

    const std::string plain = f_StripMarkup(f_Text2(a.Caption));
    const std::string caption = f_Text1(a.Caption);

    take_arguments(row, a, layout, caption, display, y, form->PageNo);
    row.P_DropDown(false);
    row.P_SetEditAllowed(!((kind == 'A' || kind == 'D' || kind == 'L') && !f_RealEQ(row.Value, 0)));

    const bool visited = form->PageNo <= 179 && Abla[form->PageNo].Visits != 0;
    if (row.OnList == NoCallback && visited && same_look(before, look_of(row))) {
        advance(form, y, a.Height);
        return &row;
    }

    if (kind == 'R') {
        if (TZahl* z = a.ValueRec.zahl(); z && (z->Unit < 1 || z->Unit > 4)) z->Unit = 1;
    }
    const TRowWidths w = row_widths(*form, a, layout);
    place_parts(row, *form, kind, y, a, w, caption, display, plain);
    colour_row(row, kind, w.Left);
    set_behaviour(row, kind, caption, w);
    advance(form, y, a.Height);
    return &row;
}
