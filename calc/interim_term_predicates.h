#pragma once
// Interim: the project predicates the German terminology grammar asks, until
// the calculation engine provides them from the project. Until then they read
// the switches below (tests set them).
namespace vx {
struct TInterimTermPredicates {
    bool AnyWerzIs100 = false;     // some heat generator has category 100
    bool NormSeries2 = false;      // norm codes 211, 212, 221 or 222
    bool AnyWerzSolidFuel = false; // some heat generator burns solid fuel
};
inline TInterimTermPredicates gInterimTermPredicates;
} // namespace vx

bool f_AnyWerzIs100();
bool f_NormSeries2();
bool f_AnyWerzSolidFuel();
