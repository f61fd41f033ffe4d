#pragma once
// Part of the input check: every number of the project that a page or a job
// sets is tested against the range of its quantity (core/values/value_ranges.h).
// A project file may carry any finite number, and a value put in by a
// program step rather than typed has passed no input row; a value outside
// its range is an error finding that names it, its range and its place,
// and the project is not computed.
#include "core/values/value_ranges.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

namespace vx {
void check_value_ranges();

// A present value that a finding of the check refuses at or below `low`
// (an output of 0 kW, a chimney height of -3 m): the message and its
// values naming the value, the range of the quantity r, shown in the unit
// of `shownAs`, and the value's caption, so that a line of the check names
// which value it means. Where `low` is the range's lower bound the range
// is named open below it ("greater than 0 kW up to 1000000 kW"), else as
// the range table has it.
struct TRangeFinding {
    std::int32_t MessageId;
    std::string Values; // value;lowest;highest;caption
};
TRangeFinding range_finding(const TZahl& shownAs, double value, TRange r, double low, const std::string& caption);
// A present value above the range of its quantity r, or not finite (the
// magnitude of a signed one, whose range is then named from -max to max):
// the finding that names it, as range_finding names it; MessageId 0 for a
// value within the range, below it or undefined, which the finding of its
// minimum judges.
TRangeFinding range_finding_above(const TZahl& value, TRange r, double low, const std::string& caption,
                                  bool magnitude = false);

// The `low` of a finding that refuses only a value below the range's lower
// bound, which is admissible: the range is named closed.
inline constexpr double kRefusedOnlyBelowRange = -1e300;
// The first side of a flue product's cross-section is refused at 10 mm or
// below (m).
inline constexpr double kCheckedSectionAbove = 0.01;
// The range of the inner wall's roughness of flue item a: a connecting
// piece's or a chimney's.
TRange wall_roughness_range(int a);
// Whether the check refuses a chimney height of 0 or below as an error
// (the extension piece: extension), where a run down the outside wall and
// a check with the input limits off take it.
bool chimney_height_checked_above_0(bool extension);
} // namespace vx
