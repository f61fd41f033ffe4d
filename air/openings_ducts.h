#pragma once
// Openings to the outside, air ducts and fans of a combustion-air network:
// the rules that turn each into a free area and an air volume flow, and
// back, and the sizing of openings and ducts.
//
// The opening-area rule of the firing ordinance: 150 cm2 (300 cm2 in a
// category-2 network, supplied only through its ways) up to 50 kW, and
// 2 cm2 more per kW above. Ducts are balanced at the base pressure
// difference of the network: resistance and velocity terms against the
// buoyancy of the air column and the available pressure.
//
// Air in ducts and rooms is taken at 288 K, outside air at 273 K; density is
// p / (288 T) with p the site pressure computed for 273 K. Areas in m2,
// flows in m3/h unless said, loads in kW, pressures in Pa, lengths in m.
#include "air/air_service.h"
#include "core/base/arr.h"
#include "core/records/combustion_air_records.h"

struct TLKanB; // result records of the network (calc/record/calc_record.h)
struct TOeffB;

// ---- the opening-area rule --------------------------------------------------------

// m2: free area that the load Q (kW) needs; with the minimum never below
// the base area A0 (0.03 m2 in category 2, else 0.015 m2); never negative.
double f_OeffAreaForLoad(int category, bool withMinimum, double Q);
// kW: the load that the free area A (m2) serves; with the minimum 0 below
// 50 kW; never negative.
double f_OeffLoadForArea(int category, bool withMinimum, double A);
double f_OeffMinArea(int category);
double f_OeffAreaForLoadMin(int category, double Q);
// m2 for the flow V (m3/h): type 1 the flow shared by two openings, type 2
// one opening; 0 for other types.
double f_OeffAreaForFlow(int category, int type, bool withMinimum, double V);
// m3/h for the area A (m2), types as above.
double f_OeffFlowForArea(int category, int type, bool withMinimum, double A);
double f_ShareFactor(int type, double a, double b);

// ---- grilles and openings ------------------------------------------------------------

// m2: a grille takes its share of the area; undefined when the share is 1.
double f_EffFromGrossArea(bool hasGrid, double share, double A);
double f_GrossFromEffArea(bool hasGrid, double share, double A);
// 2 when the supply and the exhaust way of room b are both openings or both
// ducts, else 1.
int f_RaumWaysSameKind(int a, int b);
// Gives opening j of room b the effective area A (m2); a count QZ below 1
// counts as 1.
void P_SetOpeningArea(int a, int b, int j, double A);
// Fan k of network a delivers the flow of the area A (m2), 1 decimal.
void P_SetFanFlowForArea(int a, int k, int type, double A);

// ---- air state -------------------------------------------------------------------------

double f_DuctAirTemperature(); // K

// ---- air ducts -----------------------------------------------------------------------------

// The two end openings of a duct: some has a grille; the larger grille share
// of those with one; A reduced by that share.
bool f_LKanOeffHasGrid(const TOeffE& inlet, const TOeffE& outlet);
double f_LKanOeffGridShare(const TOeffE& inlet, const TOeffE& outlet);
double f_LKanOeffEffArea(const TOeffE& inlet, const TOeffE& outlet, double A);

namespace vx {
// One air duct of a network with its result records: duct 1 the supply
// duct (results LKanB[1..3], OeffB[1..2]), duct 2 the exhaust duct
// (LKanB[4..6], OeffB[3..4]). count is LKSubAbs[k], clamped to 0..3.
struct TLKanView {
    int k = 1;
    int count = 0;
    Arr<TLKanE*, 1, 3> sections{};
    TOeffE* inlet = nullptr;
    TOeffE* outlet = nullptr;
    Arr<TLKanB*, 1, 3> sectionResults{};
    TOeffB* inletResult = nullptr;
    TOeffB* outletResult = nullptr;
};
// Duct k (1 or 2) of network a (1..30) of the working project.
TLKanView lvb_duct(int a, int k);
} // namespace vx

// While the length of the section is the program's (state bits 0 and 1):
// the height plus the length that the fittings 1..4 add beyond it.
void P_LKanAutoLength(TLKanE& section);
void P_LKanPrepareSections(const vx::TLKanView& d);
// m3/h: flow through the bare area A at 4 Pa; undefined when A <= 0.
double f_AreaFlowAtBase(double A);
// m3/h through the duct in direction 1 or 2 at the available pressure dp;
// 0 when pressure and buoyancy together are not positive; undefined when
// the resistance is not positive or an end opening has no area.
double f_LKanFlow(const vx::TLKanView& d, int direction, double dp);
// m2: equivalent free area of the duct at dp, and that area reduced by the
// grilles of its end openings.
double f_LKanEquivArea(const vx::TLKanView& d, int direction, double dp);
double f_LKanEffEquivArea(const vx::TLKanView& d, int direction, double dp);
// Sizes the sections of duct k of network a so that its effective
// equivalent area at the base pressure difference is A (m2).
void P_LKanSize(int a, int k, int direction, double A);

// ---- network values read by the engine --------------------------------------------------

// 2 when room 1 of network a has both a supply-air and an exhaust-air way,
// else 1.5.
double f_LvbWayCountFactor(int a);
