#pragma once
// Interim: the swap request of two heat generators that the swap page reads
// (a selection value: code neighbour key, text the two letters), until the
// project pages land here under the same names.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

namespace vx {
struct TInterimSwapRequest {
    TAuswahl SwapRequest{};
};
inline TInterimSwapRequest gInterimSwapRequest;
inline void reset_interim_swap_request() { gInterimSwapRequest = TInterimSwapRequest{}; }
} // namespace vx

inline TAuswahl& SwapRequest = vx::gInterimSwapRequest.SwapRequest;

// w x 100 + the neighbour.
std::int32_t f_SwapKey(std::int32_t w, std::int32_t neighbour);
// The two heat-generator letters joined by " <-> ".
void P_SwapText(std::int32_t w, std::int32_t neighbour, std::string& text);
