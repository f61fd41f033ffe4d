/*
 * Filters a set's letters down to those whose item is flagged 1 in EDaten.xLRVorhB; an akIndex
 * outside the list's range gives an empty string.
 */
#include "calc/topology/interim_air_gap_letters.h"

#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

namespace {

// The letters of text whose item (letter number + offset) has air in the gap.
std::string gap_letters(const std::string& text, int offset)
{
    std::string out;
    for (char c : text) {
        const int item = f_DigitValue(c) + offset;
        // The digit value is tested on its own because the offset could hide a failure: -1 + 33
        // would pass as item 32.
        if (f_DigitValue(c) >= 0 && item >= 0 && item <= 95 && EDaten.xLRVorhB[item] == 1) out += c;
    }
    return out;
}

} // namespace

void P_VManAirGapLetters(std::int32_t akIndex, std::string& letters)
{
    const int set = akIndex - 33;
    letters = (set >= 1 && set <= 62) ? gap_letters(EDaten.E2B.VManES[set].Text, 33) : std::string();
}

void P_SManAirGapLetters(std::int32_t akIndex, std::string& letters)
{
    letters = (akIndex >= 1 && akIndex <= 33) ? gap_letters(EDaten.E2B.SManES[akIndex].Text, 0) : std::string();
}
