#pragma once
// Controls of the window layer: plain C++ objects with the properties and
// events the forms use. They are the model; a backend (backend.h) shows them.
// Every setter marks what changed so that the view is brought up to date in
// one pass (TApplication::sync) after each event, each page and when idle.
// A control without a native view costs only its fields: views are made the
// first time a control is showing while the application syncs.
#include "platform/widgets/backend.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/popup_menu.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

// Key codes of the window system as the keyboard rules name them.
enum TKey : int {
    kKeyBack = 8, kKeyTab = 9, kKeyReturn = 13, kKeyEscape = 27, kKeySpace = 32, kKeyPrior = 33,
    kKeyNext = 34, kKeyEnd = 35, kKeyHome = 36, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40,
    kKeyInsert = 45, kKeyDelete = 46, kKeyApps = 93, kKeyAdd = 107, kKeyF1 = 112, kKeyF12 = 123,
};
// Shift state bits.
enum TShift : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
enum class TMouseButton : std::uint8_t { Left, Right, Middle };
enum class TAlignment : std::uint8_t { Left, Right, Center };
enum class TControlKind : std::uint8_t {
    Form, Label, Panel, Shape, SpeedButton, Image, ProgressBar, Grid,
    Edit, Memo, ListBox, CheckBox, // input_controls.h
    RichEdit,                      // rich_edit.h
    ComboBox,                      // input_controls.h
};

class TForm;

// Where a drag stands relative to the control asked about it.
enum class TDragState : std::uint8_t { Enter, Leave, Move };

class TControl {
public:
    TControl(TControlKind kind, TControl* parent);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const TControlKind Kind;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The area inside the form's scroll bars (the whole control without).
    int ClientWidth() const { return width_ - inset_w_; }
    int ClientHeight() const { return height_ - inset_h_; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& text);
    // Whether the hint is shown: the control's own setting, else its
    // parent's; a control without either shows it.
    bool ShowHint() const;
    void SetShowHint(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // Something only the control's own painting shows has changed.
    void Invalidate() { mark(DirtyLook); }

    TControl* Parent() const { return parent_; }
    // Moves the control under another parent (null: none); its view is made
    // again under the new parent's.
    void SetParent(TControl* parent);
    const std::vector<TControl*>& Children() const { return children_; }
    TForm* OwnerForm();
    // Visible together with every parent.
    bool Showing() const;
    // The point (client coordinates of this control) on the screen.
    TPoint ClientToScreen(TPoint p) const;
    // The deepest showing child (disabled ones included) under a client
    // point, or this control.
    TControl* ControlAt(TPoint p);

    std::function<void()> OnClick;
    std::function<void(TCanvas&)> OnPaint;
    // The context menu of the control (not owned); null: the parent's.
    TPopupMenu* PopupMenu = nullptr;

    // Draws the control's client area; the default draws the kind's look and
    // then OnPaint.
    virtual void Paint(TCanvas& canvas);
    virtual void Click();
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void MouseMove(std::uint8_t shift, int x, int y);
    virtual void MouseDown(TMouseButton button, std::uint8_t shift, int x, int y);
    virtual void KeyDown(int& key, std::uint8_t shift);
    // A typed character (CP1252; control characters for Backspace, Tab,
    // Return and Escape); set it to 0 to swallow it.
    virtual void KeyPress(char& ch) { (void)ch; }
    virtual void KeyUp(int& key, std::uint8_t shift) { (void)key; (void)shift; }
    virtual void MouseUp(TMouseButton button, std::uint8_t shift, int x, int y)
    {
        (void)button; (void)shift; (void)x; (void)y;
    }
    virtual void DblClick() {}
    // Drag-and-drop between controls of the layer: the source control itself
    // is what is dragged (no clipboard, no native drag data). DragOver asks
    // the control under the mouse whether it would take the source; the
    // control that accepted last gets DragDrop when the button goes up.
    virtual void DragOver(TControl& source, TDragState state, bool& accept)
    {
        (void)source; (void)state;
        accept = false;
    }
    virtual void DragDrop(TControl& source, int x, int y) { (void)source; (void)x; (void)y; }
    // Starts a drag of this control with the left button down: at once, or
    // once the mouse has moved by the drag threshold.
    void BeginDrag(bool immediate);
    // One wheel notch (up or down); true when the control used it.
    virtual bool MouseWheel(bool up, std::uint8_t shift) { (void)up; (void)shift; return false; }
    // Makes the control the one of its form that gets the keys; false when it
    // cannot take the focus (not showing or disabled).
    bool SetFocus();
    bool Focused() const;
    // Runs when the focus moves onto this control (not when it already has it).
    virtual void DoEnter() {}

    // Kept for the backend.
    void* Handle = nullptr;
    std::uint32_t Dirty = DirtyAll;

protected:
    void mark(std::uint32_t what);
    // What the scroll bars take off the client area.
    int inset_w_ = 0, inset_h_ = 0;

private:
    TControl* parent_;
    std::vector<TControl*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string caption_, hint_;
    TFont font_{};
    TColor color_ = clBtnFace;
    bool visible_ = true, enabled_ = true, transparent_ = false;
    // -1 follows the parent, 0 off, 1 on.
    std::int8_t show_hint_ = -1;
};

class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent) : TControl(TControlKind::Label, parent) { SetTransparent(true); }
    TAlignment Alignment = TAlignment::Left;
    void Paint(TCanvas& canvas) override;
};

enum class TBevel : std::uint8_t { None, Raised, Lowered };

class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent) : TControl(TControlKind::Panel, parent) {}
    TBevel BevelOuter = TBevel::None;
    void Paint(TCanvas& canvas) override;
};

// A filled rectangle (its brush is Color) with an optional outline.
class TShape : public TControl {
public:
    explicit TShape(TControl* parent) : TControl(TControlKind::Shape, parent) {}
    TColor PenColor = clBlack;
    bool PenVisible = false;
    void Paint(TCanvas& canvas) override;
};

// A flat button: it shows a raised frame only while the mouse is in it.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TControl* parent) : TControl(TControlKind::SpeedButton, parent) {}
    bool Flat = true;
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& glyph);
    bool MouseInControl() const { return mouse_in_; }
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint(TCanvas& canvas) override;

private:
    TBitmap glyph_;
    bool mouse_in_ = false;
};

class TImage : public TControl {
public:
    explicit TImage(TControl* parent) : TControl(TControlKind::Image, parent) {}
    const TBitmap& Picture() const { return picture_; }
    void SetPicture(const TBitmap& picture);
    // The picture scaled to the client area, or centred in it (else drawn
    // from the top-left corner).
    bool Stretch = false;
    bool Center = false;
    void Paint(TCanvas& canvas) override;

private:
    TBitmap picture_;
};

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TControl* parent) : TControl(TControlKind::ProgressBar, parent) {}
    int Min = 0, Max = 100, Step = 1;
    int Position() const { return position_; }
    void SetPosition(int p);
    void StepIt() { SetPosition(position_ + Step); }
    void Paint(TCanvas& canvas) override;

private:
    int position_ = 0;
};

// A cell grid; the page grids draw their cells through OnPaint.
class TGrid : public TControl {
public:
    explicit TGrid(TControl* parent) : TControl(TControlKind::Grid, parent) {}
};

enum class TBorderStyle : std::uint8_t { None, Single, Sizeable, Dialog };

// A scroll bar of a form: along the bottom edge (horizontal) or the right
// edge (vertical), kScrollBarSize thick, outside the client area. Range is
// the extent of the content; Position how much of it lies scrolled out at
// the left or top.
enum class TScrollKind : std::uint8_t { Horizontal, Vertical };
struct TScrollBar {
    bool Visible = false;
    int Range = 0;
    int Position = 0;
};
constexpr int kScrollBarSize = 16;
// The icons in a form's title bar.
enum TBorderIcon : std::uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TForm : public TControl {
public:
    TForm();
    ~TForm() override;
    TBorderStyle BorderStyle = TBorderStyle::Sizeable;
    // TBorderIcon bits; read when the window is shown.
    std::uint8_t BorderIcons = biSystemMenu | biMinimize | biMaximize;
    bool KeyPreview = false;
    bool HorzScrollBarVisible = true, VertScrollBarVisible = true;
    bool AutoScroll = false;
    // A window of its own beside another form (no task-bar entry, never the
    // main window); kept above the other windows with StayOnTop.
    bool ToolWindow = false;
    bool StayOnTop = false;
    // Shown modally (show_modal): the other windows take no input meanwhile.
    bool Modal = false;
    // The control that gets the keys the form receives; null: the form.
    TControl* ActiveControl = nullptr;
    // The menu bar above the client area (not owned); null: none. Set it
    // before the form is first shown.
    TMainMenu* Menu = nullptr;
    // The items of the menu bar changed: the view rebuilds its bar.
    void MenuChanged() { mark(DirtyMenu); }
    // Height of the menu bar (0 without one); the client area is the rest.
    int MenuBarHeight() const;

    // The scroll bars (both hidden until set). Scrolling moves every control
    // of the form by the change of the position, as a window system moves a
    // scrolled form's content; a hidden bar scrolls back to 0. Positions
    // stay within 0 .. Range - client extent.
    const TScrollBar& ScrollBar(TScrollKind kind) const;
    void SetScrollBar(TScrollKind kind, bool visible, int range);
    void SetScrollPosition(TScrollKind kind, int position);
    int MaxScrollPosition(TScrollKind kind) const;

    // Shows the form and, as the window system would, activates it.
    void ShowForm();
    // Asks DoClose and hides the form unless it refused.
    void Close();
    // Called when the form becomes the active window.
    virtual void Activate() {}
    // The number of the layer's request to the window system to activate
    // the form whose answer has not come yet (0: none): that answer is not
    // a new activation.
    std::uint32_t ActivationAnswerDue = 0;
    // When that request was made (the backend's clock, ms).
    std::int64_t ActivationAskedAt = 0;
    // The answer to that request may still come after the answer to a later
    // request of the layer: it is then no activation by the user.
    bool ActivationAnswerLate = false;
    // Called after a scroll bar's position changed (by the user or in code).
    virtual void Scrolled(TScrollKind kind) { (void)kind; }
    // Whether the user may drag the window's frame to the size; the window
    // system asks with the form's own size whether the frame may be dragged
    // at all.
    virtual bool CanResize(int newWidth, int newHeight) const
    {
        (void)newWidth; (void)newHeight;
        return true;
    }
    // The user dragged the frame to the size: the form takes it when
    // CanResize agrees; a refused size puts the view back to the form's own
    // size. True when the form took it.
    bool UserResize(int width, int height);
    // The close request: set allow to false to keep the form open.
    virtual void DoClose(bool& allow) { (void)allow; }
    // Called after Close hid the form.
    virtual void Closed() {}
    void Paint(TCanvas& canvas) override;

private:
    TScrollBar hbar_{}, vbar_{};
    TScrollBar& bar(TScrollKind kind) { return kind == TScrollKind::Horizontal ? hbar_ : vbar_; }
    void scroll_to(TScrollKind kind, int position);
};

} // namespace vx::widgets
