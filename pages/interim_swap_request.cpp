/*
 * Turns two heat-generator numbers into a key, 2 and 3 giving 203, and into a display text.
 */
#include "pages/interim_swap_request.h"

#include "core/numbers/number_text.h"

std::int32_t f_SwapKey(std::int32_t w, std::int32_t neighbour) { return w * 100 + neighbour; }

void P_SwapText(std::int32_t w, std::int32_t neighbour, std::string& text)
{
    text = std::string(1, f_DigitChar(w)) + " <-> " + std::string(1, f_DigitChar(neighbour));
}
