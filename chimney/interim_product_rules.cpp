/*
 * Both functions only raise shared counters; the arguments are ignored.
 */
#include "chimney/interim_product_rules.h"

void P_AdaptChimneyCategoryToRun() { ++vx::gInterimProductRules.CategoryByRunCalls; }
void P_AdaptVerbToWLA(int, bool) { ++vx::gInterimProductRules.VerbToWLACalls; }
