#pragma once
// The shell's notice signal, raised by the texts when a general notice with
// its flag set is added.
#include "shell/shell_service.h"
#include <cstdint>
#include <string>

namespace vx {
struct TNoticeSignalState {
    // Raised when a general notice is added with its flag set; the buttons of
    // the approval documents read and reset it.
    std::uint8_t HinweisSignal = 0;
};
inline TNoticeSignalState gNoticeSignal;
inline void reset_notice_signal() { gNoticeSignal = TNoticeSignalState{}; }
} // namespace vx

