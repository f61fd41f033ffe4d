#pragma once
// The window layer shown with Qt6 Widgets. Every control gets one plain
// QWidget with absolute geometry (no Qt layouts) that paints through the
// control's own Paint on a QPainter canvas and hands mouse, key, activation
// and close events back to the model. Texts cross into Qt as UTF-8; fonts
// are measured at 96 dpi with metric-compatible stand-ins for the fonts the
// forms name.
#include "platform/widgets/backend.h"

#include <memory>

class QApplication;
class QWidget;

namespace vx::qt {

// Creates the QApplication with 96 dpi and no desktop scaling; under Wayland
// it chooses XWayland, because forms are placed at absolute screen positions.
std::unique_ptr<QApplication> make_application(int& argc, char** argv);

// The Qt family that stands in for a Windows font name.
const char* font_family(const std::string& name);

// Pictures drawn in memory get their texts in the toolkit's fonts: for the
// backend's lifetime, and in a run without windows for its printout.
void install_raster_text();
void remove_raster_text();

class TQtBackend : public widgets::TBackend {
public:
    TQtBackend();
    ~TQtBackend() override;
    void realize(widgets::TControl& control) override;
    void mirror(widgets::TControl& control, std::uint32_t dirty) override;
    void release(widgets::TControl& control) override;
    void activate(widgets::TControl& form) override;
    int text_width(const widgets::TFont& font, const std::string& text) override;
    int text_height(const widgets::TFont& font) override;
    int menu_bar_height() override;
    widgets::TWindowFrame frame_of(const widgets::TForm& form) override;
    TPoint screen_size() override;
    TPoint cursor_pos() override;
    void process_events(int max_ms) override;
    std::int64_t now_ms() override;
    void set_clipboard(const std::string& text) override;
    std::string clipboard() override;
    void message_box(const std::string& text, const std::string& caption) override;
    int popup_menu(const std::vector<widgets::TMenuEntry>& entries, TPoint screen) override;
    int drop_down_list(widgets::TComboBox& combo, TPoint screen) override;
    bool flash_caption(widgets::TForm& form) override;
    bool file_dialog(TFileDialog& dialog) override;
    std::vector<std::string> font_families() override;
    void watch_messages(bool on) override;
    bool set_application_icon(const std::string& file) override;
    bool key_up_waiting() override;

    // The native view of a control (null when none yet).
    static QWidget* view_of(const widgets::TControl& control);
    // Qt's own dialogs speak the program language (ui_language): its
    // translation of Qt is installed, or removed for a language Qt has none
    // of. Called before such a dialog opens.
    void follow_ui_language();
    // The window system gave a form's window the keys. True when they came
    // straight from another shown window of the program's.
    bool keys_moved_to(QWidget* window);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vx::qt
