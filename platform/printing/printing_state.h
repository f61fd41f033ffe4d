#pragma once
// The printer in force: the one a backend installed, else a recording
// printer without queues made on first use.
#include "platform/printing/recording_printer.h"

#include <memory>

namespace vx::printing {
struct TPrintingState {
    TPrinter* Installed = nullptr;
    std::unique_ptr<TRecordingPrinter> StandIn;
};
inline TPrintingState gPrinting;
inline void reset_printing_state() { gPrinting = TPrintingState{}; }
} // namespace vx::printing
