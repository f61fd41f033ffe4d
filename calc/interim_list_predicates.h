#pragma once
// Interim: the installation predicates that choose between selection lists,
// until the topology and heat-generator predicates of the engine provide them.
// The strand count, the first items' makers and the junction sets are read
// from the working project; whether every heat generator burns gas is a state
// value that tests set.
#include <cstdint>

namespace vx {
struct TInterimListPredicates {
    bool AllWerzGasFuel = false;
};
inline TInterimListPredicates gInterimListPredicates;
inline void reset_interim_list_predicates() { gInterimListPredicates = TInterimListPredicates{}; }
} // namespace vx

// Every heat generator burns a gas fuel.
bool f_AllWerzGasFuel();
// The product of the first connecting piece (item 34) or of the first chimney
// section (item 1) has the given maker and type numbers; a number below 1
// matches anything, both below 1 give false.
bool f_FirstAKManIsMakerType(std::int32_t maker, std::int32_t type);
// Number of strands of the installation (code of KonzepE.xAnzE), at least 1.
std::int32_t f_StrandCount();
// Smallest digit value among the letters of junction set n that lies from 1
// to the strand count; -1 when there is none or n is negative.
std::int32_t f_KnoSetProbe(std::int32_t n);
