#pragma once
// Pure functions of the values at the end of the flue path (pressure term,
// flow noise, air-flow term) and the heat output carried by steam. All
// comparisons are the tolerant ones (false when an operand is undefined).
#include "heaters/heaters_service.h"

// 3.0625 a b / rho_L with rho_L the density of outside air at T and the site
// air pressure at T; 0 when rho_L or the result is not above 0.
double f_AirFlowTerm(double a,  // -  coefficient (the calculation run passes 258)
                     double b,  // -  second factor
                     double T); // K  outside-air temperature
