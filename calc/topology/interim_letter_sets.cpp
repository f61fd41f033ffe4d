/*
 * Finds the first letter set that holds an element by turning its number into a letter and
 * searching the sets in ascending order.
 */
#include "calc/topology/interim_letter_sets.h"

#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {
template <typename Sets>
int set_of_letter(const Sets& sets, int count, int n)
{
    if (n < 0 || n >= kDigitAlphabetSize) return -1;
    const char c = f_DigitChar(n);
    // A stored count larger than the array must not lead the loop past its end.
    const int last = std::min(count, Sets::hi);
    for (int i = 1; i <= last; ++i)
        if (sets[i].Text.find(c) != std::string::npos) return i;
    return -1;
}
} // namespace

int f_KnoSetOfLetter(int k) { return set_of_letter(EDaten.E2B.KnoES, EDaten.E2B.KnoEN, k); }

int f_VGeoSetOfLetter(int v)
{
    const int s = set_of_letter(EDaten.E2B.VGeoES, EDaten.E2B.VGeoEN, v);
    // -1 must bypass the shift, or "none" would come back as index 32.
    return s < 0 ? -1 : s + 33;
}

bool f_SManSetHasSection1(int akIndex)
{
    if (akIndex < 1 || akIndex > 33) return false;
    return EDaten.E2B.SManES[akIndex].Text.find(f_DigitChar(1)) != std::string::npos;
}
