#pragma once
// The window system moved a form's window (the user dragged it, or the
// desktop placed it): the form takes the new position, then the handler the
// forms layer installed runs for it. A move to where the form already
// stands is the form's own placement coming back and is not delivered.
//
// A form's bounds are those of its client area; the window system draws its
// title bar and borders around them. The margins it last reported let the
// placement keep title bars on the screen and off the windows above.
#include <functional>

namespace vx::widgets {
class TForm;

using TWindowMoveHandler = std::function<void(TForm&)>;
// Runs once the window system first reports its frame: the windows placed
// before it was known are placed again.
using TWindowFrameHandler = std::function<void()>;

struct TWindowFrame {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TWindowMoveState {
    TWindowMoveHandler Handler;
    TWindowFrame Frame;
    TWindowFrameHandler FrameHandler;
};
inline TWindowMoveState gWindowMoves;
inline void reset_window_moves() { gWindowMoves = TWindowMoveState{}; }

void set_window_move_handler(TWindowMoveHandler handler);
bool window_move_handler_set();
void deliver_move(TForm& form, int left, int top);
void set_window_frame_handler(TWindowFrameHandler handler);
bool window_frame_handler_set();
// The margins of a decorated window; the first margins reported after none
// were known run the frame handler. Margins with a side below zero (a window
// not yet framed) change nothing.
void report_window_frame(const TWindowFrame& frame);
inline const TWindowFrame& window_frame() { return gWindowMoves.Frame; }
// The frame of the form's own window where the window system has framed it,
// else the margins last reported.
TWindowFrame window_frame_of(const TForm& form);
} // namespace vx::widgets
