/*
 * Hands out the fields of the shared gInterimProject unchanged. The fields are independent:
 * setting NormEFB221 does not alter NormSeries2, and the argument of f_PositivePressureOperation
 * has no effect.
 */
#include "calc/interim_predicates.h"

bool f_NormSeries1() { return gInterimProject.NormSeries1; }
bool f_NormSeries2() { return gInterimProject.NormSeries2; }
bool f_NormEFB221() { return gInterimProject.NormEFB221; }
bool f_NormMFB222() { return gInterimProject.NormMFB222; }
bool f_UseEN133842Draft() { return gInterimProject.UseEN133842Draft; }
bool f_PositivePressureOperation(std::int32_t) { return gInterimProject.PositivePressure; }
std::int32_t f_SystemType() { return gInterimProject.SystemType; }
double vx::interim_site_altitude() { return gInterimProject.HGeo; }
