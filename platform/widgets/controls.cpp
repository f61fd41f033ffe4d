/*
 * Implements the model side of the window layer: the control tree, the painting of the simple
 * controls, and the showing, closing and scrolling of forms. Property setters store the value and
 * set a bit in Dirty; the native view follows later, when the application syncs its views through
 * the backend. Parents and children hold plain pointers to one another, which the constructor,
 * SetParent and the destructor keep in step on both sides. A derived Paint draws first and ends in
 * TControl::Paint, so the program's OnPaint draws on top. Forms also enter themselves in
 * gApplication and take themselves out when destroyed.
 */
#include "platform/widgets/controls.h"

#include "platform/widgets/application.h"

#include <algorithm>

namespace vx::widgets {

TControl::TControl(TControlKind kind, TControl* parent) : Kind(kind), parent_(parent)
{
    if (parent_) parent_->children_.push_back(this);
}

// Children are not deleted with their parent: they are only cut loose, so their own destructors do
// not reach back into a parent that is gone.
TControl::~TControl()
{
    forget_drag_control(*this);
    for (TControl* c : children_) c->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
    if (Handle && backend()) backend()->release(*this);
}

// Bits add up until the view is next brought up to date, so several changes in between are
// mirrored together.
void TControl::mark(std::uint32_t what) { Dirty |= what; }

void TControl::SetParent(TControl* parent)
{
    if (parent == parent_) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    // Joining at the end of the list puts the control above its new siblings, as ControlAt
    // searches from the back.
    if (parent_) parent_->children_.push_back(this);
    // The native view was made under the old parent, so it is dropped, and everything is marked
    // for a view made afresh.
    if (Handle && backend()) backend()->release(*this);
    mark(DirtyAll);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    mark(DirtyBounds);
}

void TControl::SetCaption(const std::string& text)
{
    // The comma keeps the store and the mark under one condition: setting an equal text leaves the
    // control unmarked.
    if (text != caption_) caption_ = text, mark(DirtyCaption);
}
void TControl::SetFont(const TFont& font)
{
    if (!(font == font_)) font_ = font, mark(DirtyFont);
}
void TControl::SetColor(TColor c)
{
    if (c != color_) color_ = c, mark(DirtyColor);
}
void TControl::SetVisible(bool v)
{
    if (v != visible_) visible_ = v, mark(DirtyVisible);
}
void TControl::SetEnabled(bool v)
{
    if (v != enabled_) enabled_ = v, mark(DirtyEnabled);
}
void TControl::SetHint(const std::string& text)
{
    if (text != hint_) hint_ = text, mark(DirtyHint);
}
// The nearest control up the parent chain with a setting of its own decides; a negative show_hint_
// means none was made. With none anywhere, hints are on.
bool TControl::ShowHint() const
{
    for (const TControl* c = this; c != nullptr; c = c->parent_)
        if (c->show_hint_ >= 0) return c->show_hint_ == 1;
    return true;
}
void TControl::SetShowHint(bool on)
{
    const std::int8_t v = on ? 1 : 0;
    if (v != show_hint_) show_hint_ = v, mark(DirtyHint);
}
void TControl::SetTransparent(bool v)
{
    if (v != transparent_) transparent_ = v, mark(DirtyLook);
}

// Climbs to the root of the tree; null when that root is not a form, as for a control without a
// parent.
TForm* TControl::OwnerForm()
{
    TControl* c = this;
    while (c->parent_) c = c->parent_;
    return c->Kind == TControlKind::Form ? static_cast<TForm*>(c) : nullptr;
}

bool TControl::Showing() const
{
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

// Adds the offsets up to and including the form's own. A point (0, 0) in a button at (10, 20) on a
// form at (100, 200) becomes (110, 220).
TPoint TControl::ClientToScreen(TPoint p) const
{
    for (const TControl* c = this; c; c = c->parent_) {
        p.X += c->left_;
        p.Y += c->top_;
    }
    return p;
}

// Takes the point in this control's client coordinates and returns the deepest visible control
// there, disabled ones included. It does not test its own bounds: a point that hits no child
// yields this control itself. Right and bottom edges are exclusive: Left 10 with Width 20 covers
// 10 to 29.
TControl* TControl::ControlAt(TPoint p)
{
    // Later children lie above earlier ones.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        TControl* c = *it;
        if (!c->visible_) continue;
        if (p.X >= c->left_ && p.X < c->left_ + c->width_ && p.Y >= c->top_ && p.Y < c->top_ + c->height_)
            return c->ControlAt({p.X - c->left_, p.Y - c->top_});
    }
    return this;
}

void TControl::Paint(TCanvas& canvas)
{
    if (OnPaint) OnPaint(canvas);
}
void TControl::Click()
{
    if (OnClick) OnClick();
}
void TControl::MouseMove(std::uint8_t, int, int) {}
void TControl::MouseDown(TMouseButton, std::uint8_t, int, int) {}
void TControl::KeyDown(int&, std::uint8_t) {}

bool TControl::SetFocus()
{
    TForm* form = OwnerForm();
    if (!form || !Showing() || !Enabled()) return false;
    if (form != this && form->ActiveControl != this) {
        // Set before DoEnter, so that code run from there already finds this control active and a
        // repeated SetFocus does not enter it twice.
        form->ActiveControl = this;
        DoEnter();
    }
    return true;
}

// Answers from the model only: being the form's active control is enough, whether or not that form
// is the active one.
bool TControl::Focused() const
{
    const TControl* c = this;
    while (c->Parent()) c = c->Parent();
    return c->Kind == TControlKind::Form && static_cast<const TForm*>(c)->ActiveControl == this;
}

void TLabel::Paint(TCanvas& canvas)
{
    if (!Transparent()) {
        canvas.BrushColor = Color();
        canvas.FillRect({0, 0, Width(), Height()});
    }
    canvas.Font = Font();
    if (!Enabled()) canvas.Font.Color = clGrayText;
    // Line by line: a caption may hold line breaks.
    const std::string all = strip_accelerator(Caption());
    int y = 0;
    // The comparison includes the end, so a caption ending in a line break still yields its last,
    // empty line. For "ab\ncd" the starts are 0 and 3; the next, 6, ends the loop.
    for (std::size_t from = 0; from <= all.size();) {
        std::size_t end = all.find('\n', from);
        if (end == std::string::npos) end = all.size();
        std::string text = all.substr(from, end - from);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        int x = 0;
        if (Alignment != TAlignment::Left) {
            // Negative when the text is wider than the label: with Width 50 and a text of 80,
            // right alignment starts at -30 and centring at -15.
            const int free = Width() - canvas.TextWidth(text);
            x = Alignment == TAlignment::Right ? free : free / 2;
        }
        canvas.TextOut(x, y, text);
        y += canvas.TextHeight(text.empty() ? std::string("X") : text);
        from = end + 1;
    }
    TControl::Paint(canvas);
}

void TPanel::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    if (BevelOuter != TBevel::None) {
        const TColor light = clWhite, dark = rgb(160, 160, 160);
        // Light on the top and left edges with dark on the others looks raised; swapping the two
        // looks sunken. End points are included in a line, hence the Width() - 1 and Height() - 1.
        canvas.PenColor = BevelOuter == TBevel::Raised ? light : dark;
        canvas.Line(0, 0, Width() - 1, 0);
        canvas.Line(0, 0, 0, Height() - 1);
        canvas.PenColor = BevelOuter == TBevel::Raised ? dark : light;
        canvas.Line(0, Height() - 1, Width() - 1, Height() - 1);
        canvas.Line(Width() - 1, 0, Width() - 1, Height() - 1);
    }
    if (!Caption().empty()) {
        canvas.Font = Font();
        const std::string text = strip_accelerator(Caption());
        canvas.TextOut((Width() - canvas.TextWidth(text)) / 2, (Height() - canvas.TextHeight(text)) / 2, text);
    }
    TControl::Paint(canvas);
}

void TShape::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    if (PenVisible) {
        canvas.PenColor = PenColor;
        canvas.FrameRect({0, 0, Width(), Height()});
    }
    TControl::Paint(canvas);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph)
{
    glyph_ = glyph;
    // Set on the button's own copy, whatever the flag of the bitmap passed in.
    glyph_.Transparent = true;
    Invalidate();
}

void TSpeedButton::MouseEnter()
{
    if (!mouse_in_) mouse_in_ = true, Invalidate();
}
void TSpeedButton::MouseLeave()
{
    if (mouse_in_) mouse_in_ = false, Invalidate();
}

void TSpeedButton::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    // A flat button shows its edges only while the mouse is over it and it is enabled.
    if (!Flat || (mouse_in_ && Enabled())) {
        canvas.PenColor = clWhite;
        canvas.Line(0, 0, Width() - 1, 0);
        canvas.Line(0, 0, 0, Height() - 1);
        canvas.PenColor = rgb(160, 160, 160);
        canvas.Line(0, Height() - 1, Width() - 1, Height() - 1);
        canvas.Line(Width() - 1, 0, Width() - 1, Height() - 1);
    }
    int x = 0;
    if (!glyph_.empty()) {
        const int w = std::min(glyph_.Width, Width()), h = std::min(glyph_.Height, Height());
        const int text_w = Caption().empty() ? 0 : canvas.TextWidth(strip_accelerator(Caption())) + 4;
        // Glyph, gap and text are centred as one block. With Width 100, w 16 and text_w 34, the
        // glyph starts at 25 and the text at 45.
        x = (Width() - w - text_w) / 2;
        // A glyph higher than the button shows its middle, cut at the
        // button's edges, as a glyph button does.
        if (glyph_.Height > Height())
            canvas.DrawPart(x, (Height() - glyph_.Height) / 2, glyph_, w, glyph_.Height);
        else
            canvas.DrawPart(x, (Height() - h) / 2, glyph_, w, h);
        x += w + 4;
    }
    if (!Caption().empty()) {
        canvas.Font = Font();
        if (!Enabled()) canvas.Font.Color = clGrayText;
        const std::string text = strip_accelerator(Caption());
        if (glyph_.empty()) x = (Width() - canvas.TextWidth(text)) / 2;
        canvas.TextOut(x, (Height() - canvas.TextHeight(text)) / 2, text);
    }
    TControl::Paint(canvas);
}

void TImage::SetPicture(const TBitmap& picture)
{
    picture_ = picture;
    Invalidate();
}

void TImage::Paint(TCanvas& canvas)
{
    // An image has no background of its own: where its picture does not
    // reach (no picture, or a smaller one) the control it stands on shows.
    // An opaque view is not painted underneath, so that colour is laid here.
    if (!Transparent()) {
        canvas.BrushColor = Parent() ? Parent()->Color() : Color();
        canvas.FillRect({0, 0, Width(), Height()});
    }
    if (!picture_.empty()) {
        // Drawn from a copy, because the transparency follows the control while the stored picture
        // keeps its own flag.
        TBitmap shown = picture_;
        shown.Transparent = Transparent();
        if (Stretch) {
            canvas.StretchDraw({0, 0, Width(), Height()}, shown);
        } else {
            // A picture larger than the control starts at 0 and is cut at the right and bottom. In
            // a Width of 100, a picture 40 wide starts at 30, while one 150 wide shows its first
            // 100 columns.
            const int x = Center ? std::max(0, (Width() - shown.Width) / 2) : 0;
            const int y = Center ? std::max(0, (Height() - shown.Height) / 2) : 0;
            canvas.DrawPart(x, y, shown, std::min(shown.Width, Width() - x), std::min(shown.Height, Height() - y));
        }
    }
    TControl::Paint(canvas);
}

void TProgressBar::SetPosition(int p)
{
    // Values outside the range are pulled to its nearer end; std::clamp requires that Min is not
    // above Max.
    p = std::clamp(p, Min, Max);
    if (p != position_) position_ = p, Invalidate();
}

void TProgressBar::Paint(TCanvas& canvas)
{
    canvas.BrushColor = clWindow;
    canvas.FillRect({0, 0, Width(), Height()});
    // An empty range draws no bar and would divide by zero. With Width 200, range 0 to 50 and
    // position 20, the bar is 80 wide.
    if (Max > Min) {
        canvas.BrushColor = clHighlight;
        canvas.FillRect({0, 0, Width() * (position_ - Min) / (Max - Min), Height()});
    }
    TControl::Paint(canvas);
}

TForm::TForm() : TControl(TControlKind::Form, nullptr)
{
    SetVisible(false);
    gApplication.Forms.push_back(this);
}

// Runs before the base destructor, which then cuts the children loose and releases the native
// view.
TForm::~TForm()
{
    std::erase(gApplication.Forms, this);
    std::erase(gApplication.ModalForms, this);
    if (gApplication.ActiveForm == this) gApplication.ActiveForm = nullptr;
}

void TForm::ShowForm()
{
    SetVisible(true);
    activate_form(*this);
}

// DoClose may refuse by clearing allow, and the form then stays as it was. Closed comes last, when
// the form is already hidden.
void TForm::Close()
{
    bool allow = true;
    DoClose(allow);
    if (!allow) return;
    Hide();
    // An activation answer still awaited must not carry over to the next time the form is shown.
    ActivationAnswerDue = 0;
    ActivationAnswerLate = false;
    Closed();
}

bool TForm::UserResize(int width, int height)
{
    if (!CanResize(width, height)) {
        // The model has not changed, but the view already has the user's size; marking the bounds
        // makes the next sync put the old size back.
        mark(DirtyBounds);
        return false;
    }
    SetBounds(Left(), Top(), width, height);
    return true;
}

int TForm::MenuBarHeight() const
{
    if (!Menu) return 0;
    TBackend* b = backend();
    return b ? b->menu_bar_height() : 20;
}

const TScrollBar& TForm::ScrollBar(TScrollKind kind) const
{
    return kind == TScrollKind::Horizontal ? hbar_ : vbar_;
}

// The farthest position still filled by content: Range 500 in a client width of 300 gives 200.
// Content that fits gives 0.
int TForm::MaxScrollPosition(TScrollKind kind) const
{
    const TScrollBar& b = ScrollBar(kind);
    const int extent = kind == TScrollKind::Horizontal ? ClientWidth() : ClientHeight();
    return std::max(0, b.Range - extent);
}

// Scrolling moves the children themselves, so their Left and Top hold scrolled positions. Going
// from 0 to 30 makes delta -30 and shifts them 30 pixels left or up. Scrolled is called only after
// a real move, once the children stand in their new places.
void TForm::scroll_to(TScrollKind kind, int position)
{
    TScrollBar& b = bar(kind);
    position = std::clamp(position, 0, MaxScrollPosition(kind));
    const int delta = b.Position - position;
    if (delta == 0) return;
    b.Position = position;
    for (TControl* c : Children()) {
        if (kind == TScrollKind::Horizontal)
            c->SetLeft(c->Left() + delta);
        else
            c->SetTop(c->Top() + delta);
    }
    mark(DirtyScroll);
    Scrolled(kind);
}

void TForm::SetScrollBar(TScrollKind kind, bool visible, int range)
{
    TScrollBar& b = bar(kind);
    range = std::max(0, range);
    if (b.Visible != visible || b.Range != range) mark(DirtyScroll);
    // Scrolled back before the bar is hidden, so the children return to their unscrolled places;
    // SetScrollPosition ignores a hidden bar.
    if (!visible) scroll_to(kind, 0);
    b.Visible = visible;
    b.Range = range;
    // The vertical bar takes from the width, the horizontal one from the height.
    inset_w_ = vbar_.Visible ? kScrollBarSize : 0;
    inset_h_ = hbar_.Visible ? kScrollBarSize : 0;
    // The other bar's room may have changed with this one.
    scroll_to(TScrollKind::Horizontal, hbar_.Position);
    // Passing the present position again clamps it to the new limits: at position 200, a maximum
    // lowered to 100 moves the children back by 100.
    scroll_to(TScrollKind::Vertical, vbar_.Position);
}

void TForm::SetScrollPosition(TScrollKind kind, int position)
{
    if (bar(kind).Visible) scroll_to(kind, position);
}

void TForm::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    TControl::Paint(canvas);
}

} // namespace vx::widgets
