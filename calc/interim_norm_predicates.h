#pragma once
// Interim: whether the installation norm applies the WdW groups to an item
// kind, until the calculation engine answers it from the shared settings
// (WdwGruppenWert of CommonData3). Until then it reads the switches below
// (tests set them). f_NormSeries2 is answered by calc/interim_predicates.h.
namespace vx {
struct TInterimNormPredicates {
    bool WdwGroupsUsed[3] = {false, false, false}; // per item kind 1 and 2
};
inline TInterimNormPredicates gInterimNormPredicates;
inline void reset_interim_norm_predicates() { gInterimNormPredicates = TInterimNormPredicates{}; }
} // namespace vx

// The installation norm applies the WdW groups to this item kind (1 or 2).
bool f_WdwGroupsUsed(int kind);
