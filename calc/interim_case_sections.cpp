/*
 * Answers the recalculation from a settable switch, whichever case is asked for.
 */
#include "calc/interim_case_sections.h"

bool f_RecalcCaseSections(int) { return vx::gInterimCaseSections.RecalcCaseSectionsAnswer; }
