#pragma once
// The numbers of the flue system's items, written once. An item is a
// section of the chimney (1..32, 33 its extension above the roof) or a
// connecting piece (34..95); its product and geometry data sets carry the
// same range of numbers with 0 as a set of its own (AKManE[0..95],
// AKGeoE[0..95]). Air ducts follow the flue items in the calculation's
// item table (96..185).
#include <cstdint>

namespace vx::flue_items {

inline constexpr std::int32_t kFirstChimney = 1;
inline constexpr std::int32_t kLastChimney = 33; // the extension piece
inline constexpr std::int32_t kFirstConnector = 34;
inline constexpr std::int32_t kLastConnector = 95;
// The tables of the flue items and their data sets (Item[0..95] of a
// calculation case, AKManE[0..95], AKGeoE[0..95]).
inline constexpr std::int32_t kFirstInTable = 0;
inline constexpr std::int32_t kLastInTable = 95;

constexpr bool chimney(std::int32_t a) { return a >= kFirstChimney && a <= kLastChimney; }
constexpr bool connector(std::int32_t a) { return a >= kFirstConnector && a <= kLastConnector; }
constexpr bool flue(std::int32_t a) { return a >= kFirstChimney && a <= kLastConnector; }
constexpr bool in_table(std::int32_t a) { return a >= kFirstInTable && a <= kLastInTable; }

} // namespace vx::flue_items
