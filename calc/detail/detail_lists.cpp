/*
 * Empties the per-case lists but leaves DetailCase and the titles alone.
 */
#include "calc/detail/detail_lists.h"

void P_ClearDetailLists()
{
    for (auto& list : DetailLists) list.clear();
}
