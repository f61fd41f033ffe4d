/*
 * Reads one switch per kind, checking the range before the array is indexed.
 */
#include "calc/interim_norm_predicates.h"

bool f_WdwGroupsUsed(int kind)
{
    return kind >= 1 && kind <= 2 && vx::gInterimNormPredicates.WdwGroupsUsed[kind];
}
