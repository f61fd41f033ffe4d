/*
 * Returns two independent switches; setting one leaves the other unchanged.
 */
#include "calc/interim_term_predicates.h"

bool f_AnyWerzIs100() { return vx::gInterimTermPredicates.AnyWerzIs100; }
bool f_AnyWerzSolidFuel() { return vx::gInterimTermPredicates.AnyWerzSolidFuel; }
