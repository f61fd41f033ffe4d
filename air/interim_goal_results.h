#pragma once
// Interim: which protection goals and room groups of a calculated
// combustion-air network hold results, until the network results answer it
// under the same names. Read from the goal and group results of the network.
#include "calc/record/calc_data.h"

// Goal 1 or 2 of network a has results.
inline bool f_LvbGoalHasResults(int a, int goal)
{
    if (a < 1 || a > 30 || goal < 1 || goal > 2) return false;
    return BDaten.LvbB[a].RowResult[goal] != 0;
}
// Room group k (1..9) of goal 1 or 2 of network a has results.
inline bool f_LvbGroupHasResults(int a, int goal, int k)
{
    if (a < 1 || a > 30 || goal < 1 || goal > 2 || k < 1 || k > 9) return false;
    return BDaten.LvbB[a].GroupResult(goal, k) != 0;
}
