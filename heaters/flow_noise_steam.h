#pragma once
// Pure functions of the values at the end of the flue path (pressure term,
// flow noise, air-flow term) and the heat output carried by steam. All
// comparisons are the tolerant ones (false when an operand is undefined).

// Pa: p + rho w^2 / 2 x (1 + 0.25 (w / 300)^2), the dynamic pressure with its
// compressibility correction.
double f_QuadPressureTerm(double p,   // Pa     static pressure
                          double rho, // kg/m3  density
                          double w);  // m/s    velocity
// dB(A): flow-noise level at the outlet; 0 unless w > 0 and A > 0, and 0 in
// place of a level not above 0.
double f_FlowNoiseLevel(double w,  // m/s  velocity
                        double A); // m2   cross-section area
// 3.0625 a b / rho_L with rho_L the density of outside air at T and the site
// air pressure at T; 0 when rho_L or the result is not above 0.
double f_AirFlowTerm(double a,  // -  coefficient (the calculation run passes 258)
                     double b,  // -  second factor
                     double T); // K  outside-air temperature
// kW, whole number: heat output carried by a steam flow; `Undefiniert` when
// any argument is.
double f_SteamEnthalpyTerm(double m,  // kg/h  steam mass flow
                           double p,  // bar   gauge pressure
                           double T); // K     feed-water temperature
