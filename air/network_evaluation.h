#pragma once
// The combustion-air proof of a network: what each room group can supply
// through its volume, windows and envelope, outside-air inlets and its
// supply and exhaust ways, weighed over the groups against the need of the
// appliances; and the sizing of the installation room's ways.
//
// All values are kW-equivalent: an air flow V (m3/h) counts as V x 0.625
// kW, an opening area as the load the opening-area rule allows for it.
// Row 1 of the balance is the supply groups (gas appliances of family 4,
// with the minimum-opening rule), row 2 the appliance groups.
#include "air/air_service.h"

// Evaluates every room group of network a into its record; withSupply off
// ignores the supply-air way, withExhaust off the exhaust ways that are
// openings or ducts (an exhaust fan still counts).
void P_LvbEvaluateGroups(int a, bool withSupply, bool withExhaust);
// Windows and ways may be added for room r of network a.
bool f_WindowsAddable(int a, int r);
// The minimum opening areas apply to the network's plain ways.
bool f_LvbMinAreaRule(int a);
// The balance of network a; inner skips the reassignment of rooms shared by
// appliance groups and the grades (the repeated pass).
void P_LvbBalance(int a, bool inner);
// The complete proof of network a with its network notices.
void P_LvbEvaluate(int a);

namespace vx {
// 1/h: air change of the building of network a by its house type.
double lvb_air_change(int a);
// kW per m3 of room volume that the building envelope supplies: the air
// change divided by 1.6; for house type 8 the value of the volume V,
// rounded to two decimals.
double lvb_envelope_supply(int a, double V);
} // namespace vx
