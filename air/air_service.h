#pragma once
// The operations of air/ that the lower subsystems call. Declarations
// only: the state stays in the headers of air/, and this header includes
// nothing above the core.
#include <cstdint>
#include <string>

// The queries over the combustion-air supply of the installation and its
// networks (EDaten.LvbE[1..30], one per installation room): which ways a
// room uses, how the installation is supplied with air, short summary texts
// of a network, and the change callbacks of the network pages.
//
// Way codes of a room (RZulArtE, RAblArtE): the last digit is the way,
// 2 a wall opening, 3 a combustion-air duct, 4 a fan; the exhaust codes 13
// and 23 are the duct ways that count as exhaust devices; -1 is no way. The
// remainder keeps the sign of the code, so a negative code matches no digit.
// Network a outside 1..30 or room r outside 1..9 answers false. (air/network_queries.cpp)

// ---- predicates ------------------------------------------------------------------------

// Not a category-2 network and the room has windows (xRFenVorhE 2).
bool f_RaumHasFenster(int a, int r);
// The network has outside-air inlets.
bool f_LvbHasALD(int a);
bool f_RaumZulKind2(int a, int r);
bool f_RaumZulKind3(int a, int r);
bool f_RaumZulKind4(int a, int r);
bool f_RaumAblKind2(int a, int r);
bool f_RaumAblKind4(int a, int r);
bool f_RaumAblKind13(int a, int r);
bool f_RaumAblKind23(int a, int r);
// A supply-air way of kind 2, 3 or 4.
bool f_RaumHasZulDevice(int a, int r);
// An exhaust-air way of kind 2 or 4, or the duct ways 13 and 23.
bool f_RaumHasAblDevice(int a, int r);
// KonzepE.Luftversorgung has code 2: the heat generators take no air from
// the room.
bool f_IsRoomAirIndependent();
// Room-air independent and KonzepE.Luftfuehrung 23 or 24: the combustion
// air comes through the air ducts of the room's network.
bool f_IsAirViaLvbDucts();
// Not room-air independent and room 1 takes its air through an opening or a
// duct.
bool f_LvbRoom1HasAirWay(int a);
// Neither room-air independent nor with the supply-air pressure calculation.
bool f_LvbUsesDPLBasis(int a);
// Number of air-duct sections of the network of room r (LKSubAbs[3],
// clamped to 0..3; 0 outside 1..30).
std::int32_t f_LvbDuctSectionCount(std::int32_t r);

// ---- change callbacks of the network pages ------------------------------------------------

// The current network and the module results must be computed again.
void P_LvbResultsChanged();
void P_WARaumLettersChanged();
void P_LvbRoomNameChanged();
// Switches between the two lists of room names and refreshes the page.
void P_ToggleAlterRaumBez();

// ---- summary texts (out is set, never appended to) ------------------------------------------

// Room 1's ways of air supply: windows, inlets, its supply-air way.
void P_RaumFensterSummary(int a, std::string& out);
// Room 1's exhaust-air way.
void P_LvbOpeningSummary(int a, std::string& out);
// The summary of installation room a as the element assignment counts it.
void P_LvbSummary(int a, std::string& out);
// The result line of network a: the free area of the supply-air way of its
// room r (the printout names the room it prints, not the room the pages
// show).
void P_LvbRoomResultLine(int a, int r, std::string& out);
// That free area with its unit; empty when the way has none or it is not
// computed yet.
std::string f_LvbSupplyAreaText(int a, int r);

// The network tables (air/pages/network_tables.cpp).
// Checks and calculates network a; false when the check found errors.
bool f_LvbCalcOne(int a);

// The room and network pages (air/pages/room_page_services.cpp).
// 1 the detailed room table of a category-3 network (room links), 2 the
// compact one (ways of each room).
extern std::int32_t& LvbViewMode;
// The detail chosen on the combustion-air results page (100 and more: the
// details of a room).
extern std::int32_t& LvbDetailChoice;
// Actions 34 (i = 1) and 35 (i = 2): the quantity entered for additional
// fireplace i of the current room steps output (0) -> fuel throughput (2)
// -> air flow (4) -> output; the page is rebuilt. i = -1 does nothing.
void P_CycleRaumLinkState(std::int32_t i);

// The air-side values of the engine (air/air_side_services.cpp).
// m2: flow characteristic of the first supply-air duct of network n: the
// area of its first piece. Only the equivalent area is known here.
double f_LvbDuctZeta(int duct, int n);
// The n_50 exponent of the network of room n: the way-count factor
// (2 with a supply and an exhaust way in room 1, else 1.5).
double f_LvbHasNoN50(int n);
// The combustion air comes from the room (Luftversorgung not 2), the room's
// supply way is of the second or third kind (openings or ducts) and the
// network's supply-air pressure calculation is on.
bool f_LvbPLBerActive(int n);
// m2: flow characteristic of the supply openings of room 1 of network n for
// the pressure calculation: the free area of its first supply opening.
double f_LvbPressureResult(int n);

// Openings and ducts (air/openings_ducts.cpp).
// Pa: the entered base pressure difference, or on automatic 3 when room 1
// has a supply-air way and 4 without, written back; 4 for no network.
double f_LvbDPLBasis(int a);
double f_AirDensityAtTemp(double T /* K */); // kg/m3; 1.2 when 288 T is not positive
double f_DuctAirDensity();     // kg/m3 at 288 K
// Pa: pressure difference of the flow x (m3/s) through the area A (m2):
// 3 Pa at the flow the area serves by the opening-area rule, growing with
// the square of the flow; 999 when the area serves no flow.
double f_ZetaFromFlow(double A, double x);

// The network evaluation (air/network_evaluation.cpp).
// Decides whether the installation room of a category-1 or -2 network needs
// a supply and an exhaust way and sizes them to cover the deficit.
void P_LvbPrepare(int a);

// The network model (air/network_model.cpp).
bool f_IsLvbKategorie1(int a);
bool f_IsLvbKategorie2(int a);
bool f_IsLvbKategorie3(int a);
// The network the pages work on: LvbAuswahl while its overview page (128)
// is shown, else the network of the selected element, else that of the set
// chosen on the installation-room assignment page (49), else 1. Always
// within 1..f_WARaumCount when that is at least 1.
// (air/pages/current_network.cpp, as f_CurrentRaum.)
int f_CurrentLvb();
// The room the room pages work on, at least 1.
int f_CurrentRaum();

// The network results (air/network_results.cpp).
// Fills the result record of network a from the input.
void P_LvbResultSums(int a);
// Greater than 4 when the order of the network's rooms is broken: in a
// category-3 network a room in use follows an unused room, or is linked to
// a room not in use (5); else 0.
int f_LvbCheckRoomOrder(int a);

// The room connections (air/room_graph.cpp).
bool f_IsRVerbDoorCode(int code);
bool f_RVerbCodeLowDigit(int code);  // last digit 0..4

// Tilted windows (air/tilted_windows.cpp).
// Sets the cross-section of opening j of room b from its tilted window;
// true when the opening was set.
bool P_OeffFromKippFen(int a, int b, int j);
double f_RaumKippFenAirFlow(int a, int b);

// Grilles (air/openings_ducts.cpp): the share of a grille's bars in its
// area from the free width a and the bar width b; type 1 a grid of bars
// both ways, 1 - (a / (a + b))^2; type 2 bars one way, b / (a + b); a when
// b is 0, 1 when a is 0, else 0.
double f_ShareFactor(int type, double a, double b);
