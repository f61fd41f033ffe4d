#pragma once
// Interim: the least of the message preparation and of the code-run list
// that the engine's letter-set routines call, until the text module lands
// here. A prepared message is kept pending as the message catalogue does:
// while one is pending a second one is dropped unless the pending one was
// marked for appending. Every prepared message is also logged for tests.
#include <cstdint>
#include <string>
#include <vector>

using TMeldArgs = std::vector<std::string>;

// The pending message.
struct TMeldRec {
    bool pending = false;
    bool append = false; // the next prepared message is appended to this one
    std::int32_t kind = 0;
    std::string title;
    std::string text;
};

namespace vx {
struct TInterimPrepared {
    std::int32_t kind = 0;
    std::int64_t id = 0;
    TMeldArgs args;
};
struct TInterimMessages {
    TMeldRec MeldRec{};
    std::vector<TInterimPrepared> Prepared; // every P_SetMeldById call, kept or not
};
inline TInterimMessages gInterimMessages;
inline void reset_interim_messages() { gInterimMessages = TInterimMessages{}; }
} // namespace vx

inline TMeldRec& MeldRec = vx::gInterimMessages.MeldRec;

// Prepares message id; its text here is "M<id>" followed by the arguments.
void P_SetMeldById(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args = {});
// Runs of three or more consecutive digit-alphabet codes become
// "first...last"; the other codes are separated by ", " (the conjunction word
// before the last code comes with the text table).
std::string f_CompressCodeRuns(const std::string& codes);
