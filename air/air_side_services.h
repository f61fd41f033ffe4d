#pragma once
// The combustion-air values that the flue-gas engine reads of a room's
// network and that no rule of the network itself names: the gas constant of
// the air, the n_50 exponent, the switch of the supply-air pressure
// calculation and the flow characteristics of the room's supply ways. The
// air state, the opening-area rule and the base pressure difference come
// from the openings and ducts of the network (included for the engine).
//
// Pressures in Pa, areas in m2.
#include "air/openings_ducts.h"

// J/(kg K): gas constant of dry air.
double f_AirGasConstant();
// The n_50 exponent of the network of room n: the way-count factor
// (2 with a supply and an exhaust way in room 1, else 1.5).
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
