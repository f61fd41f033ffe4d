#include "calc/topology/flue_paths.h"

#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include <algorithm>

// Until the paths are built for the calculation, the entries are read from
// the topology: the connecting-piece sections of a heat generator ("V", item
// v + 33) and the chimney sections from its strand's joint up to the outlet
// ("S"), which are the entries the path builder writes.
bool vx::flue_path_has_entry(int w, int a, char art)
{
    if (w < 1 || w > std::min(f_WerzCount(), 30)) return false;
    if (art == 'V') return f_AKItemKind(a) == 1 && has_element(werz_verb_path_letters(w), f_AKItemToVerb(a));
    if (art != 'S') return false;
    if (a == 33) return EDaten.KonzepE.Verlaengerung.Code == 2;
    return a >= f_StrandOfWerz(w) && a >= 1 && a <= f_SchoSectionCount();
}

void P_WerzLettersUsingItem(int a, std::string& letters)
{
    letters.clear();
    for (int w = 1; w <= std::min(f_WerzCount(), 30); ++w)
        if (vx::flue_path_has_entry(w, a, 'V') || vx::flue_path_has_entry(w, a, 'S')) letters += f_DigitChar(w);
}
