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
// The free area of the supply-air way of the current room.
void P_LvbResultLine(int a, std::string& out);

// The network tables (air/network_tables.cpp).
// Checks and calculates network a; false when the check found errors.
bool f_LvbCalcOne(int a);
