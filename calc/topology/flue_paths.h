#pragma once
// Flue-gas and combustion-air paths of the heat generators (WerzPaths,
// LvbDuctBase), rebuilt from the topology before every calculation.
//
// A flue path runs from the heat generator to the outlet, an air path from
// the air inlet (outside "F" or the installation room "R") to the heat
// generator. Every entry is an item with its kind ("V" connecting piece,
// "S" chimney section, "L" air duct) and the links at its two ends: "W" the
// heat generator, "T" a node entered from the side, "D" a node passed
// straight through, "U" a plain joint, "N" the draught stabiliser inside the
// item, "X" strand 1 entering the chimney at a stabiliser at the bottom,
// "F" the open air, "R" the installation room.
#include <cstdint>
#include <string>

struct TWerzPathHalf;

// Clears WerzPaths and LvbDuctBase, builds the flue paths, numbers the air
// ducts of every installation room after the largest flue item, then builds
// the air paths.
void P_BuildPaths();
void P_BuildFluePaths();
void P_BuildAirPaths();
// Reverses the air path of heat generator w (links swap their ends).
void P_ReverseAirPath(std::int32_t w);
// The draught-stabiliser split of entry count of the half just added: when
// the stabiliser sits in its item, the entry is doubled ("N" between them).
void P_SplitAtNLV(std::int32_t& count, TWerzPathHalf& half);

// ---- queries on the flue path of heat generator w --------------------------
// Begin-link number of the first entry that begins "T" or "D"; -1 when an
// empty entry comes first or there is none.
std::int32_t f_PathEntryNode(std::int32_t w);
// The item of that entry; the first item when there is none.
std::int32_t f_PathEntryItem(std::int32_t w);
// Connecting-piece number of entry 1 when it is a "V" entry, else -1.
std::int32_t f_PathOwnVerb(std::int32_t w);
// First heat generator whose entry 1 is the "V" entry of piece v; -1 none.
std::int32_t f_WerzOfOwnVerb(std::int32_t v);
// The letters of all heat generators whose flue path has a "V" or "S" entry
// with AK item a, each once, in heat-generator order.
void P_WerzLettersUsingItem(std::int32_t a, std::string& letters);
// Letters of the "V" entries in order, up to and including the first whose
// end link carries a number; empty for w outside 1..f_WerzCount.
void P_PathVerbLetters(std::int32_t w, std::string& letters);
// Entries of the air path: the highest slot whose item is above 0; 0 none.
std::int32_t f_PathItemCount(std::int32_t w);
// The chimney item's product guides combustion air and its annular-gap
// material is 530.
bool f_IsAnnularGapItem(std::int32_t a);

namespace vx {
// Whether the flue path of heat generator w has an entry of kind art with item a.
bool flue_path_has_entry(std::int32_t w, std::int32_t a, char art);
// The last entry of heat generator w's flue path that may hold anything:
// the entries after it are empty (the build writes from entry 1 on and
// empties what it wrote before, and filled entries straight after those).
std::int32_t flue_path_last_entry(std::int32_t w);
} // namespace vx
