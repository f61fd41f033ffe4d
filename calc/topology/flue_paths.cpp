#include "calc/topology/flue_paths.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"

#include <algorithm>

bool vx::flue_path_has_entry(int w, int a, char art)
{
    if (w < 1 || w > 30) return false;
    const auto& p = WerzPaths[w].Abgas;
    for (int j = 1; j <= 136; ++j) {
        if (p.Items[j] == 0 && p.Arten[j] == 0) continue; // empty entry
        if (p.Items[j] == a && p.Arten[j] == art) return true;
    }
    return false;
}

void P_WerzLettersUsingItem(int a, std::string& letters)
{
    letters.clear();
    for (int w = 1; w <= std::min(f_WerzCount(), 30); ++w)
        if (vx::flue_path_has_entry(w, a, 'V') || vx::flue_path_has_entry(w, a, 'S'))
            letters += f_DigitChar(w);
}
