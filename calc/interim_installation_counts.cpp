/*
 * Derives the single-generator answer from the count, so the two agree.
 */
#include "calc/interim_installation_counts.h"

int f_WerzCount() { return vx::gInterimInstallationCounts.WerzCount; }
bool f_IsSingleWerz() { return f_WerzCount() == 1; }
int f_SchoToAKItem(int n) { return n; }
