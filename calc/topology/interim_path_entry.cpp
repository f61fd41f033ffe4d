#include "calc/topology/interim_path_entry.h"

#include "calc/record/calc_data.h"

namespace {

// Index of the first entry that begins at a junction or base node, 0 when an
// empty entry comes first or none does.
int entry_index(int w)
{
    if (w < 1 || w > 30) return 0;
    const TWerzPathHalf& p = WerzPaths[w].Abgas;
    for (int j = 1; j <= 136; ++j) {
        if (p.Items[j] == 0 && p.Arten[j] == 0) return 0;
        if (p.AnfArt[j] == 'T' || p.AnfArt[j] == 'D') return j;
    }
    return 0;
}

} // namespace

int f_PathEntryNode(int w)
{
    const int j = entry_index(w);
    return j == 0 ? -1 : WerzPaths[w].Abgas.AnfRef[j];
}

int f_PathEntryItem(int w)
{
    if (w < 1 || w > 30) return 0;
    const int j = entry_index(w);
    return WerzPaths[w].Abgas.Items[j == 0 ? 1 : j];
}
