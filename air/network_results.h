#pragma once
// The result record of a combustion-air network (BDaten.LvbB[a]) and its
// first layer: whether the installation room's heat generators take part,
// and the counts, loads, links, room groups, chains and group sums that the
// evaluation of each group builds on.
#include "air/air_service.h"

void P_ResetLvbB(int a);
// Decides whether the heat generators of installation room a belong to its
// network (MitBezugsWerz); the first step of every calculation of it.
void P_LvbSetBezugsWerz(int a);
// Notice 91000 for every room group of several rooms, in both notice lists
// of the network.
void P_LvbGroupHints(int a);
// Goal 1 or 2 of network a holds results; false outside 1..30 and 1..2.
bool f_LvbGoalHasResults(int a, int goal);
// Room group k (1..9) of goal 1 or 2 of network a holds results; false
// outside those ranges.
bool f_LvbGroupHasResults(int a, int goal, int k);
