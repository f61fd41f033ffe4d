#include "calc/topology/letter_sets.h"

#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {
// First set 1..count whose letters hold the letter of element n.
template <typename Sets>
int set_of_letter(const Sets& sets, int count, int n)
{
    if (n < 0 || n >= kDigitAlphabetSize) return -1;
    const char c = f_DigitChar(n);
    const int last = std::min(count, Sets::hi);
    for (int i = 1; i <= last; ++i)
        if (sets[i].Text.find(c) != std::string::npos) return i;
    return -1;
}
} // namespace

int f_WerzSetOfLetter(int w) { return set_of_letter(EDaten.E2B.WerzES, EDaten.E2B.WerzEN, w); }

int f_VManSetOfLetter(int v)
{
    const int s = set_of_letter(EDaten.E2B.VManES, EDaten.E2B.VManEN, v);
    return s < 0 ? -1 : s + 33;
}

int f_SManSetOfLetter(int c)
{
    if (c == 33) return 33; // the extension piece has its data set of its own
    return set_of_letter(EDaten.E2B.SManES, EDaten.E2B.SManEN, c);
}

void P_VManSetLetters(int akIndex, std::string& letters)
{
    const int i = akIndex - 33;
    letters = (i >= 1 && i <= 62) ? EDaten.E2B.VManES[i].Text : std::string{};
}

void P_SManSetLetters(int akIndex, std::string& letters)
{
    letters = (akIndex >= 1 && akIndex <= 33) ? EDaten.E2B.SManES[akIndex].Text : std::string{};
}

void P_ListVerbSections(Arr<int, 0, 62>& list)
{
    list.fill(-1);
    const int n = std::min(f_VerbSectionCount(0), 62);
    for (int i = 1; i <= n; ++i) list[i] = i;
}

void P_ListSchoSections(Arr<int, 0, 33>& list)
{
    list.fill(-1);
    const int n = std::min(f_SchoSectionCount(), 33);
    for (int i = 1; i <= n; ++i) list[i] = i;
    if (EDaten.KonzepE.Verlaengerung.Code == 2) list[33] = 33;
}
