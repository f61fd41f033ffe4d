#pragma once
// The application object of the window layer: the list of forms, the message
// loop with its timers and idle hook, clipboard, screen and text metrics.
//
// Without a backend (unattended runs, most tests) nothing is shown: timers
// run on a plain loop over the steady clock, texts are measured with the
// fixed metrics of the recording backend, the screen is 1280 x 1024 and the
// clipboard is a string. Every event handler of the native side runs through
// the deliver_* routines, which call it through vx::dispatch_event and bring
// the views up to date afterwards.
#include "platform/widgets/backend.h"
#include "platform/widgets/controls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

struct TTimer {
    int Id = 0;
    int Interval = 0; // ms
    std::int64_t Due = 0;
    std::function<void()> OnTimer;
};

// A keyboard message of the window system as the application's message event
// sees it before it is dispatched: its number and first parameter (the key).
struct TMessage {
    std::uint32_t Msg = 0;
    std::int32_t WParam = 0;
};
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_KEYLAST = 0x0109;
// Setting handled drops the message.
using TMessageEvent = std::function<void(const TMessage&, bool& handled)>;
// The drag under way: its source, the control under the mouse and whether
// that control accepted the source.
struct TDragInfo {
    TControl* Source = nullptr;
    TControl* Target = nullptr;
    TPoint Start{0, 0}; // screen point where the drag was begun
    bool Active = false; // the threshold was passed
    bool Accepted = false;
};

// Pixels the mouse moves before a drag that is not immediate begins.
constexpr int kDragThreshold = 5;

struct TApplicationState {
    TBackend* Backend = nullptr;
    std::vector<TForm*> Forms;   // in creation order
    TForm* ActiveForm = nullptr; // the form the layer last activated
    // The number of the layer's last request to the window system to
    // activate a form (TForm::ActivationAnswerDue).
    std::uint32_t ActivationRequests = 0;
    std::vector<TTimer> Timers;
    int NextTimerId = 1;
    // Runs when no message waits; returns true when its work is done (the
    // loop then waits for the next message).
    std::function<bool()> OnIdle;
    bool Terminated = false;
    // The program's hint window: shows the hint of a control at a screen
    // point (true when shown) and hides it again. While unset, the window
    // system shows hints in its own way.
    std::function<bool(TControl&, TPoint)> OnShowHint;
    std::function<void()> OnHideHint;
    std::string Clipboard; // without a backend
    // The code page the texts of the controls are written in (that of the
    // program language); the views show them converted from it.
    int TextCodePage = 1252;
    // The forms shown modally, innermost last.
    std::vector<TForm*> ModalForms;
    TPoint Cursor{-1, -1};   // without a backend
    // The application's message event: sees every keyboard message first.
    TMessageEvent OnMessage;
    TDragInfo Drag;
    TPoint PressAt{0, 0}; // screen point of the last button going down
};
inline TApplicationState gApplication;
// Forms unregister themselves when destroyed. Forms still standing lose
// their native views first: a form freed later, with no backend current,
// could no longer release them, and a view left standing would still be
// painted and fed events for a control that is gone.
void reset_application_state();

// Fixed text metrics without a window system: every character 6 px wide, a
// line 13 px high.
constexpr int kFixedCharWidth = 6;
constexpr int kFixedLineHeight = 13;

void set_backend(TBackend* backend);
TBackend* backend();

// Brings every native view up to date: makes views of showing controls that
// have none and mirrors what changed.
void sync_views();
// The same for one control only (its children wait for the next sync).
void sync_view(TControl& control);
// One round of the loop: native events, due timers, and the idle hook when
// nothing else was waiting. Waits up to max_ms for an event.
void handle_message(int max_ms);
// The framework's ProcessMessages: handles what is waiting, never waits.
void process_messages();
// Runs the loop until Terminate.
void run();
void terminate();

// Shows the form and runs the loop (timers included) until the form is
// hidden again. Without a backend nobody could answer: the form is not shown.
void show_modal(TForm& form);
// The form being shown modally, innermost; null when none.
TForm* modal_form();

// Installs the application's message event (empty: none); the window
// system hands keyboard messages to it only while one is installed.
void set_message_event(TMessageEvent event);
const TMessageEvent& message_event();
// A keyboard message arrives: true when the message event dropped it.
bool deliver_message(const TMessage& message);
// A key-up message of any window waits in the queue (looked at, not taken).
bool key_up_waiting();

void set_text_code_page(int code_page);
int text_code_page();

int add_timer(int interval_ms, std::function<void()> on_timer);
void remove_timer(int id);
std::int64_t now_ms();

int text_width(const TFont& font, const std::string& text);
int text_height(const TFont& font);
TPoint screen_size();
TPoint cursor_pos();
void set_clipboard(const std::string& text);
std::string clipboard();
void message_box(const std::string& text, const std::string& caption);
// The picture file becomes the icon of the application's windows; false
// when it cannot be loaded, and always without a window system.
bool set_application_icon(const std::string& file);
// Flashes the title bar of the form once to draw the eye to it; true when it
// was the active window before. Nothing happens without a window system.
bool flash_caption(TForm& form);

// The control under a screen point over the showing forms, topmost form
// first; null when none.
TControl* find_control_at(TPoint screen);

// The drag under way (null source when none); a control going away ends it.
const TDragInfo& drag_info();
void cancel_drag();
void forget_drag_control(TControl& control);

// Native input, as the backend reports it. While a drag is under way, the
// moves of its source ask the control under the mouse (DragOver) and the
// button going up drops the source there (DragDrop) when it accepted.
void deliver_click(TControl& control);
void deliver_mouse_enter(TControl& control);
void deliver_mouse_leave(TControl& control);
void deliver_mouse_move(TControl& control, std::uint8_t shift, int x, int y);
void deliver_mouse_down(TControl& control, TMouseButton button, std::uint8_t shift, int x, int y);
// The control that takes the keys arriving at control: a form hands them to
// its active control while that shows.
TControl& key_target(TControl& control);
// The key goes to the form first when it previews keys, then to the control
// unless the form consumed it (set it to 0).
void deliver_key_down(TControl& control, int key, std::uint8_t shift);
// The same for a typed character, a key going up, a button going up, a
// double click and a wheel notch. Keys a form receives go to its
// ActiveControl when it has one.
void deliver_key_press(TControl& control, char ch);
void deliver_key_up(TControl& control, int key, std::uint8_t shift);
void deliver_mouse_up(TControl& control, TMouseButton button, std::uint8_t shift, int x, int y);
void deliver_double_click(TControl& control);
// True when the control used the notch.
bool deliver_mouse_wheel(TControl& control, bool up, std::uint8_t shift);
// The window system activated a form: forwarded only when the layer has not
// activated that form itself already. Answers to the layer's own requests
// may come in any order: the form asked for last keeps the keys, an answer
// to an earlier request coming after the later one's is none of the user's.
void deliver_activate(TForm& form);
// How long the layer waits for the window system to answer a request to
// activate a form (ms); after it an activation it did not ask for is the
// user's.
constexpr std::int64_t kActivationAnswerWaitMs = 1000;
// The mouse rests over a control with a hint: false when the program has no
// hint window of its own (the window system then shows it); true without
// showing anything when the control's hints are switched off.
bool deliver_hint(TControl& control, TPoint screen);
void deliver_hint_hide();
void deliver_close(TForm& form);
// The user dragged the frame of the form to the size: true when the form
// took it; a refused size puts the view back (TForm::UserResize).
bool deliver_resize(TForm& form, int width, int height);
// The user moved a scroll bar of the form to the position.
void deliver_scroll(TForm& form, TScrollKind kind, int position);
// Activates a form in the model and asks the window system to follow.
void activate_form(TForm& form);

} // namespace vx::widgets
