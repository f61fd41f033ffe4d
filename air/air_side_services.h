#pragma once
// The combustion-air services that the flue-gas engine reads of a room's
// combustion-air network: air state in ducts and rooms, the n_50 value, the
// switch of the supply-air pressure calculation and the pressure loss of an
// air volume flow through a flow characteristic.
//
// Air in ducts and rooms is taken at 288 K, outside air at 273 K; air
// density is p / (288 T) with p the site air pressure computed for 273 K.
// Pressures in Pa, areas in m2.

// J/(kg K): gas constant of dry air.
double f_AirGasConstant();
// K: air temperature in ducts and rooms.
double f_DuctAirTemperature();
// kg/m3: air density at 288 K under the site pressure for 273 K.
double f_DuctAirDensity();
// kg/m3: p_L(273 K) / (288 T); 1.2 when 288 T is not positive.
double f_AirDensityAtTemp(double T); // K
// kW: heat load that a free opening area A (m2) serves; category 2 has the
// base area 0.03 m2, the others 0.015 m2.
double f_OeffLoadForArea(int category, bool withMinimum, double A);
// Pa: pressure difference of the air volume flow x (m3/s) through the flow
// characteristic A (an equivalent free area, m2); 999 when it carries no flow.
double f_ZetaFromFlow(double A, double x);
// 2 when room 1 of network a has both a supply-air way and an exhaust-air
// way chosen, else 1.5 (the exponent of the part-load room pressure).
double f_LvbWayCountFactor(int a);
// The n_50 value of the network of room n (the same rule).
double f_LvbHasNoN50(int n);
// The combustion air comes from the room (Luftversorgung not 2), the room's
// supply way is of the second or third kind (openings or ducts) and the
// network's supply-air pressure calculation is on.
bool f_LvbPLBerActive(int n);
// m2: flow characteristic of the first supply-air duct of network n: the
// area of its first piece. Only the equivalent area is known here.
double f_LvbDuctZeta(int duct, int n);
// m2: flow characteristic of the supply openings of room 1 of network n for
// the pressure calculation: the free area of its first supply opening.
double f_LvbPressureResult(int n);
