#pragma once
// Interim: the two norm predicates the code tables of the core ask, until the
// calculation engine answers them from the project's norm settings. Until
// then they read the switches below (tests set them).
namespace vx {
struct TInterimNormPredicates {
    bool NormSeries2 = false;                // norm codes 211, 212, 221 or 222
    bool WdwGroupsUsed[3] = {false, false, false}; // per item kind 1 and 2
};
inline TInterimNormPredicates gInterimNormPredicates;
inline void reset_interim_norm_predicates() { gInterimNormPredicates = TInterimNormPredicates{}; }
} // namespace vx

// The norm in use is one of the norm codes 211, 212, 221 and 222.
bool f_NormSeries2();
// The installation norm applies the WdW groups to this item kind (1 or 2).
bool f_WdwGroupsUsed(int kind);
