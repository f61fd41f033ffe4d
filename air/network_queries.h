#pragma once
// Queries over the combustion-air supply of the installation and its
// networks (EDaten.LvbE[1..30], one per installation room).
#include <cstdint>

// KonzepE.Luftversorgung has code 2: the heat generators take no air from
// the room.
bool f_IsRoomAirIndependent();
// Room-air independent and KonzepE.Luftfuehrung 23 or 24: the combustion
// air comes through the air ducts of the room's network.
bool f_IsAirViaLvbDucts();
// Number of air-duct sections of the network of room r (LKSubAbs[3],
// clamped to 0..3; 0 outside 1..30).
std::int32_t f_LvbDuctSectionCount(std::int32_t r);
