#pragma once
// Interim: the heat-generator predicates the German terminology grammar asks,
// until the calculation engine provides them from the project. Until then they
// read the switches below (tests set them). The norm series comes from
// calc/interim_predicates.h.
#include "calc/interim_predicates.h"

namespace vx {
struct TInterimTermPredicates {
    bool AnyWerzIs100 = false;     // some heat generator has category 100
    bool AnyWerzSolidFuel = false; // some heat generator burns solid fuel
};
inline TInterimTermPredicates gInterimTermPredicates;
} // namespace vx

bool f_AnyWerzIs100();
bool f_AnyWerzSolidFuel();
