#pragma once
// Where the window layer's message loop stands, for whoever drives the
// program from outside as a user would (the started-program tests): a key
// or click belongs to a moment when the program waits for one.
namespace vx::widgets {

struct TMessageLoopState {
    // Set while a message loop (the program's or a modal form's) waits for
    // the next native event with none of its timers due; cleared while a
    // handler at work lets waiting events in (process_messages): an event
    // let in by a run in progress is no sign that the run is over.
    bool AwaitingInput = false;
};
inline TMessageLoopState gMessageLoop;

} // namespace vx::widgets
