#pragma once
// The combustion-air load of the two additional fireplaces of a room
// (RZusFeuE[1..2]): the rows that follow a fireplace's type row on the room
// appliances page, by its category, and the rules that turn what the user
// entered into the load FQN (kW) that the network sums.
//
// Three kinds are told apart: an open fireplace (category 80) by its fire
// opening, a masonry heater (91) by its heating surface and burn duration,
// and the others, whose demand is entered as nominal output, fuel
// throughput or combustion-air flow (QNBez 0, 2, 4).
#include "core/records/working_records.h"


namespace vx {
// What a derivation found besides the fields it wrote, for the labels of
// the page.
struct TZusFeuFigures {
    double OpeningArea = 0;  // m2, open fireplace
    double ProposedArea = 0; // m2, masonry heater: the surface the output needs (A0)
    double BurnDuration = 0; // h, masonry heater: the fuel's typical duration
};
} // namespace vx

// Open fireplace of network n: opening area, load from the air rate of the
// network; QN becomes 0.
vx::TZusFeuFigures P_ZusFeuOpenFireplaceLoad(int n, TZusFeuE& z);
// Masonry heater: output from the heating surface, fuel per burn, fuel
// throughput over the burn duration, air flow and load. An unknown surface
// factor or a burn duration not above 0 leaves the results undefined.
vx::TZusFeuFigures P_ZusFeuMasonryLoad(TZusFeuE& z);
// Every other category: by the quantity entered (QNBez) the two others
// and the load follow; categories 50..54 by their fuel, the others take the
// output as their load.
void P_ZusFeuOtherLoad(TZusFeuE& z);

// The categories 50..54, whose load follows from their (solid) fuel.
bool f_ZusFeuSolidFuelKind(int category);
// x rounded to the decimals; an undefined value stays undefined.
double f_ZusFeuRounded(int decimals, double x);
