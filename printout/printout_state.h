#pragma once
// The state of the printout composer: the run flags of one printout, which
// the master sets at the start of every run and the section writers read,
// and the guard of the print command.
#include <string>

namespace vx {
struct TPrintoutState {
    // From the printout kind: short (>= 1), full (>= 2), extended (>= 3),
    // attachments only (8).
    bool Short = false;
    bool Full = false;
    bool Extended = false;
    bool AttachmentsOnly = false;
    // Blocks printed at most once per run.
    bool HeaderBlocksPrinted = false;
    bool RemarksPrinted = false;
    bool RemarksRefPrinted = false;
    // What stopped the last printout while it was written; empty when
    // nothing did.
    std::string FailureText;
    // A print command is running.
    bool PrintCommandRunning = false;
};
inline TPrintoutState gPrintout;
inline void reset_printout_state() { gPrintout = TPrintoutState{}; }
} // namespace vx
