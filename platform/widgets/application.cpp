#include "platform/widgets/application.h"
#include "platform/widgets/message_loop.h"
#include "platform/widgets/window_moves.h"

#include "core/core_service.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace vx::widgets {

namespace {
TApplicationState& app() { return gApplication; }

// Children first: their views live inside their parent's.
void release_views(TControl& c, TBackend& b)
{
    for (TControl* child : std::vector<TControl*>(c.Children())) release_views(*child, b);
    if (c.Handle) b.release(c);
}
void release_all_views(TBackend& b)
{
    for (TForm* f : std::vector<TForm*>(app().Forms)) release_views(*f, b);
}

void sync_control(TControl& c, TBackend& b)
{
    if (!c.Handle && c.Showing()) {
        b.realize(c);
        c.Dirty = DirtyAll;
    }
    if (c.Handle && c.Dirty) b.mirror(c, c.Dirty);
    if (c.Handle) c.Dirty = 0;
    for (TControl* child : c.Children()) sync_control(*child, b);
}

// Runs the timers that are due; true when one ran.
bool run_due_timers()
{
    // Runs pass here at every progress step: without timers, no clock.
    if (app().Timers.empty()) return false;
    const std::int64_t now = now_ms();
    bool ran = false;
    // A handler may add or remove timers: walk by id over a snapshot.
    std::vector<int> due;
    for (const TTimer& t : app().Timers)
        if (t.Due <= now) due.push_back(t.Id);
    for (int id : due) {
        auto it = std::find_if(app().Timers.begin(), app().Timers.end(), [id](const TTimer& t) { return t.Id == id; });
        if (it == app().Timers.end()) continue;
        it->Due = now + std::max(1, it->Interval);
        std::function<void()> handler = it->OnTimer;
        ran = true;
        if (handler) vx::dispatch_event(handler);
    }
    return ran;
}

int ms_to_next_timer(int max_ms)
{
    const std::int64_t now = now_ms();
    std::int64_t wait = max_ms;
    for (const TTimer& t : app().Timers) wait = std::min(wait, std::max<std::int64_t>(0, t.Due - now));
    return static_cast<int>(wait);
}

template <typename F>
void deliver(F&& f)
{
    vx::dispatch_event(std::forward<F>(f));
    sync_views();
}
} // namespace

TBackend::~TBackend()
{
    if (app().Backend == this) app().Backend = nullptr;
}

void reset_application_state()
{
    if (app().Backend) release_all_views(*app().Backend);
    gApplication = TApplicationState{};
    gMessageLoop = TMessageLoopState{};
}

void set_backend(TBackend* b)
{
    // The views of the forms belong to the backend that made them: a form
    // freed after the backend changed would leave its view behind.
    if (app().Backend && app().Backend != b) release_all_views(*app().Backend);
    if (app().Backend && app().OnMessage) app().Backend->watch_messages(false);
    app().Backend = b;
    if (b && app().OnMessage) b->watch_messages(true);
}
TBackend* backend() { return app().Backend; }

void sync_views()
{
    if (!app().Backend) return;
    for (TForm* f : std::vector<TForm*>(app().Forms)) sync_control(*f, *app().Backend);
}

void sync_view(TControl& c)
{
    if (!app().Backend) return;
    if (!c.Handle && c.Showing()) {
        app().Backend->realize(c);
        c.Dirty = DirtyAll;
    }
    if (c.Handle && c.Dirty) app().Backend->mirror(c, c.Dirty);
    if (c.Handle) c.Dirty = 0;
}

void handle_message(int max_ms)
{
    const int wait = ms_to_next_timer(max_ms);
    if (app().Backend) {
        // A timer due now is work the program still owes before it waits.
        const bool outer = std::exchange(gMessageLoop.AwaitingInput, wait > 0);
        app().Backend->process_events(wait);
        gMessageLoop.AwaitingInput = outer;
    } else if (wait > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    sync_views();
    const bool timers = run_due_timers();
    if (!timers && app().OnIdle) vx::dispatch_event([] { app().OnIdle(); });
    sync_views();
}

void process_messages()
{
    if (app().Backend) {
        const bool outer = std::exchange(gMessageLoop.AwaitingInput, false);
        app().Backend->process_events(0);
        gMessageLoop.AwaitingInput = outer;
    }
    sync_views();
    run_due_timers();
    sync_views();
}

void run()
{
    while (!app().Terminated) handle_message(100);
}

void terminate() { app().Terminated = true; }

void show_modal(TForm& form)
{
    if (!app().Backend) return;
    app().ModalForms.push_back(&form);
    form.Modal = true;
    form.ShowForm();
    sync_views();
    while (form.Visible() && !app().Terminated) {
        handle_message(100);
        if (form.Visible() && app().Backend) app().Backend->modal_round(form);
    }
    std::erase(app().ModalForms, &form);
    form.Modal = false;
    sync_views();
}

TForm* modal_form() { return app().ModalForms.empty() ? nullptr : app().ModalForms.back(); }

void set_message_event(TMessageEvent event)
{
    const bool was = static_cast<bool>(app().OnMessage);
    app().OnMessage = std::move(event);
    const bool is = static_cast<bool>(app().OnMessage);
    if (app().Backend && was != is) app().Backend->watch_messages(is);
}
const TMessageEvent& message_event() { return app().OnMessage; }

bool deliver_message(const TMessage& message)
{
    if (!app().OnMessage) return false;
    bool handled = false;
    // The handler may replace the event while it runs: call a copy.
    const TMessageEvent event = app().OnMessage;
    event(message, handled);
    return handled;
}

bool key_up_waiting() { return app().Backend && app().Backend->key_up_waiting(); }

void set_text_code_page(int code_page) { app().TextCodePage = code_page; }
int text_code_page() { return app().TextCodePage; }

int add_timer(int interval_ms, std::function<void()> on_timer)
{
    TTimer t;
    t.Id = app().NextTimerId++;
    t.Interval = interval_ms;
    t.Due = now_ms() + std::max(1, interval_ms);
    t.OnTimer = std::move(on_timer);
    app().Timers.push_back(std::move(t));
    return app().Timers.back().Id;
}

void remove_timer(int id)
{
    auto& timers = app().Timers;
    const auto removed = [id](const TTimer& t) { return t.Id == id; };
    timers.erase(std::remove_if(timers.begin(), timers.end(), removed), timers.end());
}

std::int64_t now_ms()
{
    if (app().Backend) return app().Backend->now_ms();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int text_width(const TFont& font, const std::string& text)
{
    if (app().Backend) return app().Backend->text_width(font, text);
    return kFixedCharWidth * static_cast<int>(text.size());
}

int text_height(const TFont& font)
{
    return app().Backend ? app().Backend->text_height(font) : kFixedLineHeight;
}

TPoint screen_size() { return app().Backend ? app().Backend->screen_size() : TPoint{1280, 1024}; }
TPoint cursor_pos() { return app().Backend ? app().Backend->cursor_pos() : app().Cursor; }

void set_clipboard(const std::string& text)
{
    if (app().Backend)
        app().Backend->set_clipboard(text);
    else
        app().Clipboard = text;
}

std::string clipboard() { return app().Backend ? app().Backend->clipboard() : app().Clipboard; }

bool flash_caption(TForm& form) { return app().Backend ? app().Backend->flash_caption(form) : false; }
bool set_application_icon(const std::string& file)
{
    return app().Backend ? app().Backend->set_application_icon(file) : false;
}

void message_box(const std::string& text, const std::string& caption)
{
    if (app().Backend) app().Backend->message_box(text, caption);
}

TControl* find_control_at(TPoint p)
{
    std::vector<TForm*> order;
    if (app().ActiveForm) order.push_back(app().ActiveForm);
    for (auto it = app().Forms.rbegin(); it != app().Forms.rend(); ++it) order.push_back(*it);
    for (TForm* f : order) {
        if (!f->Visible()) continue;
        if (p.X >= f->Left() && p.X < f->Left() + f->Width() && p.Y >= f->Top() && p.Y < f->Top() + f->Height())
            return f->ControlAt({p.X - f->Left(), p.Y - f->Top()});
    }
    return nullptr;
}

void deliver_click(TControl& c)
{
    if (c.Enabled()) deliver([&c] { c.Click(); });
}
void deliver_mouse_enter(TControl& c)
{
    deliver([&c] { c.MouseEnter(); });
}
void deliver_mouse_leave(TControl& c)
{
    deliver([&c] { c.MouseLeave(); });
}
bool deliver_hint(TControl& c, TPoint screen)
{
    if (!c.ShowHint()) return true; // nothing is shown, not even the system's hint
    if (!app().OnShowHint || c.Hint().empty()) return false;
    bool shown = false;
    deliver([&] { shown = app().OnShowHint(c, screen); });
    return shown;
}
void deliver_hint_hide()
{
    if (app().OnHideHint) deliver([] { app().OnHideHint(); });
}
const TDragInfo& drag_info() { return app().Drag; }

void cancel_drag()
{
    TDragInfo& d = app().Drag;
    if (d.Source && d.Target && d.Active) {
        TControl* target = d.Target;
        TControl* source = d.Source;
        d.Target = nullptr;
        bool accept = false;
        target->DragOver(*source, TDragState::Leave, accept);
    }
    app().Drag = TDragInfo{};
}

void forget_drag_control(TControl& control)
{
    TDragInfo& d = app().Drag;
    if (d.Source == &control) d = TDragInfo{};
    if (d.Target == &control) {
        d.Target = nullptr;
        d.Accepted = false;
    }
}

void TControl::BeginDrag(bool immediate)
{
    TDragInfo& d = app().Drag;
    d = TDragInfo{};
    d.Source = this;
    d.Start = app().PressAt;
    d.Active = immediate;
}

namespace {
// The drag's source moved to a screen point: the control under it is asked.
void drag_move(TPoint screen)
{
    TDragInfo& d = app().Drag;
    if (!d.Active) {
        if (std::abs(screen.X - d.Start.X) < kDragThreshold && std::abs(screen.Y - d.Start.Y) < kDragThreshold) return;
        d.Active = true;
    }
    TControl* over = find_control_at(screen);
    TControl* source = d.Source;
    if (over != d.Target && d.Target) {
        bool accept = false;
        d.Target->DragOver(*source, TDragState::Leave, accept);
        d.Target = nullptr;
        d.Accepted = false;
    }
    if (!over || !d.Source) return;
    const TDragState state = over == d.Target ? TDragState::Move : TDragState::Enter;
    d.Target = over;
    bool accept = false;
    over->DragOver(*source, state, accept);
    if (d.Target == over) d.Accepted = accept;
}
} // namespace

void deliver_mouse_move(TControl& c, std::uint8_t shift, int x, int y)
{
    deliver([&] {
        c.MouseMove(shift, x, y);
        if (app().Drag.Source == &c) drag_move(c.ClientToScreen({x, y}));
    });
}
void deliver_mouse_down(TControl& c, TMouseButton button, std::uint8_t shift, int x, int y)
{
    app().PressAt = c.ClientToScreen({x, y});
    deliver([&] { c.MouseDown(button, shift, x, y); });
}

TControl& key_target(TControl& c)
{
    if (c.Kind == TControlKind::Form) {
        TControl* active = static_cast<TForm&>(c).ActiveControl;
        if (active && active->Showing()) return *active;
    }
    return c;
}

void deliver_key_down(TControl& control, int key, std::uint8_t shift)
{
    TControl& c = key_target(control);
    deliver([&] {
        TForm* form = c.OwnerForm();
        if (form && form != &c && form->KeyPreview) form->KeyDown(key, shift);
        if (key != 0) c.KeyDown(key, shift);
    });
}

void deliver_key_press(TControl& control, char ch)
{
    TControl& c = key_target(control);
    deliver([&] { c.KeyPress(ch); });
}

void deliver_key_up(TControl& control, int key, std::uint8_t shift)
{
    TControl& c = key_target(control);
    deliver([&] { c.KeyUp(key, shift); });
}

void deliver_mouse_up(TControl& c, TMouseButton button, std::uint8_t shift, int x, int y)
{
    if (app().Drag.Source == &c && button == TMouseButton::Left) {
        deliver([&] {
            drag_move(c.ClientToScreen({x, y}));
            TDragInfo d = app().Drag;
            cancel_drag();
            if (d.Active && d.Target && d.Accepted && d.Source) {
                const TPoint at = c.ClientToScreen({x, y});
                const TPoint origin = d.Target->ClientToScreen({0, 0});
                d.Target->DragDrop(*d.Source, at.X - origin.X, at.Y - origin.Y);
            }
        });
    }
    deliver([&] { c.MouseUp(button, shift, x, y); });
    if (button != TMouseButton::Right) return;
    // The right button released opens the context menu of the control.
    TControl* owner = nullptr;
    if (TPopupMenu* menu = popup_menu_of(c, &owner)) {
        const TPoint at = c.ClientToScreen({x, y});
        deliver([&] { menu->Popup(*owner, at); });
    }
}

void deliver_double_click(TControl& c)
{
    if (c.Enabled()) deliver([&c] { c.DblClick(); });
}

bool deliver_mouse_wheel(TControl& c, bool up, std::uint8_t shift)
{
    bool used = false;
    deliver([&] { used = c.MouseWheel(up, shift); });
    return used;
}

namespace {
// Whether the answer to the form's last request may still come. A request
// left unanswered stops counting after the wait, so that the user's own
// activation is never held up by it.
bool answer_awaited(const TForm& form)
{
    return app().Backend && app().Backend->now_ms() - form.ActivationAskedAt < kActivationAnswerWaitMs;
}

// Asks the window system to give the form's window the keys; its answer is
// awaited unless the window is known to be active already.
void ask_for_keys(TForm& form, bool activeAlready)
{
    form.ActivationAnswerDue = activeAlready ? 0 : ++app().ActivationRequests;
    form.ActivationAnswerLate = false;
    form.ActivationAskedAt = app().Backend->now_ms();
    app().Backend->activate(form);
}
} // namespace

void deliver_activate(TForm& form)
{
    // The answer to the layer's own activation, also when the layer has
    // activated another form since (a page switch that opens a form on the
    // one it showed first): the form was activated then, and activating it
    // again now would close the forms stacked on it.
    if (const std::uint32_t due = std::exchange(form.ActivationAnswerDue, 0); due != 0) {
        // A request made before this one and still unanswered is answered
        // after it (a window manager that activates a page itself once it
        // maps) or not at all (its window was active already for the
        // window system).
        for (TForm* f : app().Forms)
            if (f->ActivationAnswerDue != 0 && f->ActivationAnswerDue < due) {
                f->ActivationAnswerDue = 0;
                f->ActivationAnswerLate = true;
            }
        if (form.Visible()) return;
    }
    // The late answer to a request the layer has made another one since:
    // that one stands, its window is asked for again. After the wait for
    // the answer an activation of that form is the user's.
    if (std::exchange(form.ActivationAnswerLate, false) && answer_awaited(form)) {
        TForm* last = app().ActiveForm;
        if (last && last != &form && last->Visible() && last->Handle) {
            ask_for_keys(*last, false);
            return;
        }
    }
    if (app().ActiveForm == &form && form.Visible()) return;
    // A window manager gives the keys to a window of its own choice when a
    // window closes (the one active before the progress window), also after
    // the layer asked for another one it has not answered yet (the result
    // window the run opened). That is no activation by the user: the request
    // stands and is asked again.
    if (app().Backend) {
        for (TForm* f : app().Forms)
            if (f != &form && f->ActivationAnswerDue != 0 && f->Visible() && f->Handle && answer_awaited(*f)) {
                app().Backend->activate(*f);
                return;
            }
    }
    deliver([&form] {
        app().ActiveForm = &form;
        form.Activate();
    });
}

void deliver_close(TForm& form)
{
    deliver([&form] { form.Close(); });
}

bool deliver_resize(TForm& form, int width, int height)
{
    bool taken = false;
    deliver([&] { taken = form.UserResize(width, height); });
    return taken;
}

void deliver_scroll(TForm& form, TScrollKind kind, int position)
{
    deliver([&] { form.SetScrollPosition(kind, position); });
}

void activate_form(TForm& form)
{
    // The window that is active already gets no answer from the window system.
    const bool wasActive = app().ActiveForm == &form;
    app().ActiveForm = &form;
    form.Activate();
    sync_views();
    if (app().Backend && form.Handle) ask_for_keys(form, wasActive);
}

} // namespace vx::widgets

namespace vx::widgets {

void set_window_move_handler(TWindowMoveHandler handler) { gWindowMoves.Handler = std::move(handler); }

bool window_move_handler_set() { return static_cast<bool>(gWindowMoves.Handler); }

void set_window_frame_handler(TWindowFrameHandler handler) { gWindowMoves.FrameHandler = std::move(handler); }

bool window_frame_handler_set() { return static_cast<bool>(gWindowMoves.FrameHandler); }

namespace {
// Margins with a side below zero are no frame the window manager drew: the
// window system reports them for a window mapped before its frame stands
// (a frame of 1 x 1 pixel at the window's corner), as for the calculation's
// progress window under load. Taken as the frame, they placed the next
// result window without its title bar, over the main window's key rows.
bool drawn(const TWindowFrame& f) { return f.Left >= 0 && f.Top >= 0 && f.Right >= 0 && f.Bottom >= 0; }
} // namespace

void report_window_frame(const TWindowFrame& frame)
{
    if (!drawn(frame)) return;
    TWindowFrame& known = gWindowMoves.Frame;
    const bool first = known.Left == 0 && known.Top == 0 && known.Right == 0 && known.Bottom == 0;
    known = frame;
    if (first && gWindowMoves.FrameHandler) deliver([] { gWindowMoves.FrameHandler(); });
}

TWindowFrame window_frame_of(const TForm& form)
{
    if (app().Backend && form.Handle) {
        const TWindowFrame own = app().Backend->frame_of(form);
        if (drawn(own) && (own.Left != 0 || own.Top != 0 || own.Right != 0 || own.Bottom != 0)) return own;
    }
    return gWindowMoves.Frame;
}

void deliver_move(TForm& form, int left, int top)
{
    if (form.Left() == left && form.Top() == top) return;
    form.SetBounds(left, top, form.Width(), form.Height());
    if (gWindowMoves.Handler) deliver([&form] { gWindowMoves.Handler(form); });
}

} // namespace vx::widgets
