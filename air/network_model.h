#pragma once
// Combustion-air networks: which network and room the pages work on, the
// network categories, and the appliance counts and combustion-air loads on
// which every later step of the proof rests.
//
// Network a is EDaten.LvbE[a], the network of installation room a; its
// heat generators are the letters of that room's element-assignment set
// (stored at f_WARaumRevIndex(a)). Room 1 of a network is the installation
// room itself; rooms 2..9 exist only in category 3 and only while their
// RBezE code is 0 or more.
//
// A combustion-air load is an equivalent heat load in kW: an air volume flow
// V in m3/h counts as V / 1.6 kW. Areas in m2, flows in m3/h.
//
// Category filters are digit strings such as "123456789": an appliance
// passes when the decimal text of its category code div 10 occurs in the
// string (a dryer, 100, gives "10"); an empty filter passes every appliance.
// Division truncates towards zero, so an unchosen category (-1) gives "0",
// which only the filters that end in "10" contain.
#include "air/air_service.h"

#include <string>
#include <vector>

// ---- network and room numbers --------------------------------------------------

// Networks 1..30 (one per installation room); rooms 1..9 of a network.
inline bool valid_network(int a) { return a >= 1 && a <= 30; }
inline bool valid_room(int r) { return r >= 1 && r <= 9; }

// ---- categories and switches --------------------------------------------------

// 9 for category 3, else 1: every loop over the rooms of a network.
int f_LvbRoomCount(int a);
// The proof is requested for network a; when not and warn is set, message
// 22020 is prepared (title text 2492).
bool f_LvbNachweisRequested(int a, bool warn);
bool f_LvbNutzEinhGiven(int a);
// x (kW) undefined or not above 0 is replaced by the network's load with
// the filter "12354679" / "1234679".
bool f_LvbLoadAbove100kW(int a, double x);
// mode 1 and no network has a supply-air way for its room 1: the outlet
// rule's first-combustion-air answer becomes 1.
void P_SetMuendungFirstVbr(int mode);

// ---- category filters and appliance counts --------------------------------------

bool f_VbrFilterPasses(const std::string& filter, int category);
int f_WARaumApplianceCount(int a, const std::string& filter);
int f_RaumZusFeuCount(int a, int b, const std::string& filter);
int f_RaumApplianceCount(int a, int b, const std::string& filter);
// rooms: a string of room digits.
int f_RoomsApplianceCount(int a, const std::string& rooms, const std::string& filter);
int f_LvbApplianceCount(int a, const std::string& filter);

// ---- loads (kW) ---------------------------------------------------------------------

double f_WARaumVbrLoad(int a, const std::string& filter);
double f_RaumZusFeuVbrLoad(int a, int b, const std::string& filter);
double f_RaumVbrLoad(int a, int b, const std::string& filter);
double f_LvbVbrLoad(int a, const std::string& filter);
// The appliances of room b that are not room heaters, unfiltered.
double f_RaumNonKKKLoad(int a, int b);
// kW: nominal output of the solid-fuel boilers (50, 51, 55..59).
double f_LvbSolidBoilerOutput(int a);
// m2: fireplace opening areas of the open fireplaces of room b, each
// recomputed from its outline and stored back into its OKOeAF.
double f_RaumOpenFireplaceArea(int a, int b);
double f_LvbOpenFireplaceArea(int a);

// m3/h: air flow of open fireplaces of opening area x (m2): 360 per m2 for
// one appliance in the network, 540 for more.
double f_VbrCountFactor(int n, double x);
// kW: that flow for the network's appliance count, times 0.625.
double f_LvbFireplaceAirRate(int a, double x);

// ---- conversions (2 decimals; undefined passes through) ----------------------------

double f_VbrLoadFromAirFlow(double x);  // m3/h -> kW
double f_VbrAirFlowFromLoad(double x);  // kW -> m3/h
double f_VbrLoadFromAirFlow8(double x); // m3/h -> kW per 8
double f_VbrAirFlowFromLoad8(double x); // kW -> m3/h times 8
double f_VbrAirFromFuelMass(double x);  // kg/h -> m3/h (12.5 m3 of air per kg)
// kg/h: round2(round2(QN / Eta) / H), H the heating value of the fuel.
double f_VbrFuelMassFlow(int fuel, double QN /* kW */, double Eta /* - */);
double f_VbrAirFromFuel(int fuel, double QN /* kW */, double Eta /* - */);
// kW: equivalent load of a solid-fuel appliance from its fuel throughput.
double f_VbrEquivLoad(int category, int fuel, double QN /* kW */, double Eta /* - */);
// kW: load from output by the kind of appliance, and its inverse.
double f_VbrKindFactor(int category, double x);
double f_VbrKindFactorInverse(int category, double x);

// ---- further predicates ---------------------------------------------------------------

bool f_LvbHasZulAbl2(int a);
bool f_LvbHasZusAbl(int a);
bool f_WARaumAllKKK(int a);
bool f_RaumZusFeuAllKKK(int a, int b);
bool f_LvbAllKKK(int a);

namespace vx {
// The network number a is within 1..f_WARaumCount.
bool lvb_in_range(int a);
// Room b of network a exists (a within 1..30, b within 1..9, RBezE code 0
// or more).
bool lvb_room_exists(int a, int b);
// The heat generators of installation room a that belong to its network
// (MitBezugsWerz 2): their data-set numbers, one per letter.
std::vector<int> lvb_werz_sets(int a);
} // namespace vx
