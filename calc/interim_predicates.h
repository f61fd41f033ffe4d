#pragma once
// Interim answers of the norm-series, method and installation predicates.
//
// The project records that these predicates read (the norm selections, the
// installation concept, the site altitude) are not in the program yet. Until
// they are, each predicate answers from one state struct that tests set; the engine already calls the final names, so only
// the bodies in interim_predicates.cpp change when the records arrive.
#include <cstdint>

struct TInterimProject {
    bool NormSeries1 = false;        // one of the norms 111, 112, 121, 122 holds
    bool NormSeries2 = true;         // one of the norms 211, 212, 221, 222 holds
    bool NormEFB221 = false;         // single-inlet industrial norm 221
    bool NormMFB222 = false;         // multiple-inlet industrial norm 222
    bool UseEN133842Draft = false;   // preliminary 2013 version of the multiple-inlet method
    bool PositivePressure = false;   // flue system works with positive pressure
    std::int32_t SystemType = 1;     // 1..6
    double HGeo = 200.0;             // m  altitude of the site above sea level
};

inline TInterimProject gInterimProject;
inline void reset_interim_project() { gInterimProject = TInterimProject{}; }

bool f_NormSeries1();
bool f_NormSeries2();
bool f_NormEFB221();
bool f_NormMFB222();
bool f_UseEN133842Draft();
bool f_PositivePressureOperation(std::int32_t c = -1);
std::int32_t f_SystemType();
namespace vx {
double interim_site_altitude(); // m  CommonData0.HGeo
}
