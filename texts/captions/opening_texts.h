#pragma once
// The texts and help topics of an open fire's opening, by their numbers:
// the heat generator's output page and the room's fireplace rows both
// build the opening's rows from them.

#include <cstdint>

namespace opening_text {
inline constexpr int OpeningCrossSection = 1887; // Opening cross-section %%
inline constexpr int ShapeOfHearth = 1888;       // Shape of the hearth
inline constexpr int OpeningWidth = 1889;        // Width of the opening
inline constexpr int FireplaceOpening = 1890;    // Fireplace opening
inline constexpr int OpeningHeight = 1891;       // Height of the opening
inline constexpr int OpeningShape = 1892;        // Shape of the opening
inline constexpr int OpeningDepth = 1894;        // Depth of the opening
} // namespace opening_text

namespace opening_help {
inline constexpr std::int32_t OpenSides = 6200;
inline constexpr std::int32_t ShapeOfHearth = 6201;
inline constexpr std::int32_t OpeningShape = 6202;
inline constexpr std::int32_t OpeningHeight = 6206;
inline constexpr std::int32_t OpeningWidth = 6207;
inline constexpr std::int32_t OpeningDepth = 6208;
} // namespace opening_help
