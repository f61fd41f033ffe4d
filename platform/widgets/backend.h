#pragma once
// What a window system offers the window layer. The controls are the model;
// a backend makes a native view for a control on demand, mirrors the
// properties that changed, paints through the control's own Paint and feeds
// the native input back through the deliver_* routines of application.h.
#include "platform/widgets/graphics.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/widgets/popup_menu.h"
#include "platform/widgets/window_moves.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx::widgets {

class TControl;
class TForm;
class TComboBox;

// Which properties changed since the view was last brought up to date.
enum TDirty : std::uint32_t {
    DirtyBounds = 1,
    DirtyCaption = 2,
    DirtyFont = 4,
    DirtyColor = 8,
    DirtyVisible = 16,
    DirtyEnabled = 32,
    DirtyHint = 64,
    DirtyLook = 128, // anything else that changes the drawing
    DirtyMenu = 256, // the form's menu bar
    DirtyScroll = 512, // the form's scroll bars
    DirtyAll = 1023,
};

class TBackend {
public:
    // A backend that goes while current is current no longer. A backend that
    // still holds views releases them in its own destructor (the base cannot).
    virtual ~TBackend();
    // Makes the native view of a control whose parent already has one.
    virtual void realize(TControl& control) = 0;
    // Copies the dirty properties into the native view.
    virtual void mirror(TControl& control, std::uint32_t dirty) = 0;
    // The control goes away: drop its native view.
    virtual void release(TControl& control) = 0;
    // Gives a native view the window system's activation and focus.
    virtual void activate(TControl& form) = 0;

    virtual int text_width(const TFont& font, const std::string& text) = 0;
    virtual int text_height(const TFont& font) = 0;
    virtual TPoint screen_size() = 0;
    virtual TPoint cursor_pos() = 0;
    // Handles the native events that are waiting; waits up to max_ms for
    // one when none is.
    virtual void process_events(int max_ms) = 0;
    virtual std::int64_t now_ms() = 0;
    virtual void set_clipboard(const std::string& text) = 0;
    virtual std::string clipboard() = 0;
    virtual void message_box(const std::string& text, const std::string& caption) = 0;
    // Shows a popup menu at the screen point and waits for the choice: the
    // index of the chosen entry, -1 when the menu was dismissed.
    virtual int popup_menu(const std::vector<TMenuEntry>& entries, TPoint screen) = 0;
    // Shows the open or save dialog and waits: true with the chosen file in
    // dialog.FileName, false when it was cancelled. Without a window system
    // nothing can be chosen.
    virtual bool file_dialog(TFileDialog& dialog)
    {
        (void)dialog;
        return false;
    }
    // The font families of the screen in the window system's order.
    virtual std::vector<std::string> font_families() { return {}; }
    // Opens the list of a combo box below it (screen: the point under its
    // left edge) and waits: the index of the chosen item, -1 when the list
    // was closed without a choice.
    virtual int drop_down_list(TComboBox& combo, TPoint screen)
    {
        (void)combo; (void)screen;
        return -1;
    }
    // Flashes the title bar of a form once; answers whether it was the
    // active window before.
    virtual bool flash_caption(TForm& form)
    {
        (void)form;
        return false;
    }
    // One round of the loop of a modal form has passed (the user answers
    // through the native events; a test backend answers here).
    virtual void modal_round(TForm& form) { (void)form; }
    // Keyboard messages go to the application's message event (deliver_message)
    // from now on, or no longer.
    virtual void watch_messages(bool on) { (void)on; }
    // A key-up message waits in the native queue; false where the window
    // system cannot look ahead.
    virtual bool key_up_waiting() { return false; }
    // Height of a form's menu bar, which stands above its client area.
    virtual int menu_bar_height() { return 20; }
    // The margins the window system draws around the form's window now
    // (title bar, borders): a window that cannot be resized may have a
    // thinner lower border than one that can. All zero while the window is
    // not framed.
    virtual TWindowFrame frame_of(const TForm& form)
    {
        (void)form;
        return {};
    }
    // The picture file becomes the icon of the application's windows; false
    // when the window system cannot load it.
    virtual bool set_application_icon(const std::string& file)
    {
        (void)file;
        return false;
    }
};

} // namespace vx::widgets
