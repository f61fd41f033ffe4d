#pragma once
// A backend for tests: it shows nothing and writes down what a window system
// would be asked. Texts are measured with the fixed metrics (6 px a
// character, 13 px a line), the clock moves only when a test advances it, the
// cursor is where the test puts it, and painting a control gives the list of
// drawing calls.
#include "platform/widgets/backend.h"
#include "platform/widgets/canvas.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

class TControl;

// Writes every drawing call as one line, e.g. "FillRect 0 0 10 5 #F0F0F0".
class TRecordingCanvas : public TCanvas {
public:
    std::vector<std::string> Calls;
    void FillRect(const TRect& r) override;
    void FrameRect(const TRect& r) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawPart(int x, int y, const TBitmap& bitmap, int w, int h) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Rectangle(const TRect& r) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void StretchDraw(const TRect& r, const TBitmap& bitmap) override;
    void SetClip(const TRect& r) override;
    void ClearClip() override;
};

// "#RRGGBB" of a colour (system colours resolved).
std::string color_text(TColor c);

class TRecordingBackend : public TBackend {
public:
    // "realize <name>", "mirror <name> <what>", "activate <name>", ...; a
    // form's scroll bars as "hbar=<range>@<position>" or "hbar=off" (vbar
    // the same).
    std::vector<std::string> Log;
    std::int64_t Clock = 0;
    TPoint Screen{1280, 1024};
    TPoint Cursor{-1, -1};
    std::string ClipboardText;
    int Realized = 0;
    // The answers of modal forms, one step per round of their loop: a step
    // acts on the form (clicks a button, sends a key, closes it); an empty
    // step lets the round pass. When the steps run out the form is closed
    // as by the system menu.
    std::deque<std::function<void(TForm&)>> ModalSteps;

    // Paints a control as its view would and returns the drawing calls.
    static std::vector<std::string> paint(TControl& control);

    void realize(TControl& control) override;
    void mirror(TControl& control, std::uint32_t dirty) override;
    void release(TControl& control) override;
    void activate(TControl& form) override;
    int text_width(const TFont& font, const std::string& text) override;
    int text_height(const TFont& font) override;
    TPoint screen_size() override { return Screen; }
    TPoint cursor_pos() override { return Cursor; }
    void process_events(int max_ms) override; // the clock moves by max_ms
    std::int64_t now_ms() override { return Clock; }
    void set_clipboard(const std::string& text) override { ClipboardText = text; }
    std::string clipboard() override { return ClipboardText; }
    void message_box(const std::string& text, const std::string& caption) override;
    // Logs "menu <caption>|<caption>..." (a disabled entry in brackets) and
    // answers MenuChoice, then sets it back to -1.
    int popup_menu(const std::vector<TMenuEntry>& entries, TPoint screen) override;
    int MenuChoice = -1;
    std::vector<TMenuEntry> LastMenu;
    // Logs "list <item>|<item>..." and answers ListChoice, then sets it
    // back to -1.
    int drop_down_list(TComboBox& combo, TPoint screen) override;
    int ListChoice = -1;
    // Logs "flash <name>" and answers FlashWasActive.
    bool flash_caption(TForm& form) override;
    bool FlashWasActive = false;
    void modal_round(TForm& form) override;
    // Logs "file dialog <title>" and answers with the next scripted answer,
    // which may fill in the file name; cancelled when none is left.
    bool file_dialog(TFileDialog& dialog) override;
    std::deque<std::function<bool(TFileDialog&)>> FileDialogAnswers;
    std::vector<TFileDialog> FileDialogs; // as each was shown
    std::vector<std::string> font_families() override { return FontFamilies; }
    std::vector<std::string> FontFamilies;

    // Logs "icon <file>" and answers IconLoads.
    bool set_application_icon(const std::string& file) override;
    bool IconLoads = true;
    // Logs "watch messages on|off".
    void watch_messages(bool on) override;
    bool key_up_waiting() override { return KeyUpWaiting; }
    bool KeyUpWaiting = false; // what the look into the queue finds

    // Name of a control in the log: its kind and caption.
    static std::string name_of(const TControl& control);
};

} // namespace vx::widgets
