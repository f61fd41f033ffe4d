#pragma once
// The combustion-air values that the flue-gas engine reads of a room's
// network and that no rule of the network itself names: the n_50 exponent,
// the switch of the supply-air pressure calculation and the flow
// characteristics of the room's supply ways. The
// air state, the opening-area rule and the base pressure difference come
// from the openings and ducts of the network (included for the engine).
//
// Pressures in Pa, areas in m2.
#include "air/air_service.h"
#include "air/openings_ducts.h"

