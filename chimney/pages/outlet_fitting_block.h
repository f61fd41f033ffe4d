#pragma once
// The rows of the outlet fitting (KonzepE.MuendWid): the outlet maker group
// where the chimney maker leaves it open, the fitting kind from the maker's
// list, its shape value and resistance coefficient, the inlet coefficient of
// a counter-current air-flue top, the fitting's picture with its note and the
// part of its coefficient the outlet's wind pressure takes back. The outlet
// fitting page and the chimney product pages share it.
#include <cstdint>
#include <string>

class TvxForm;

// Places the rows from y on (label column 16); y ends below the block.
void P_MuendWidBlock(TvxForm& form, std::int32_t& y);

namespace vx {
// The note of the outlet fitting as shown: message and info references
// expanded, the markers that pick the part a message box shows removed.
std::string outlet_fitting_note(const std::string& info);
} // namespace vx
