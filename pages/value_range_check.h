#pragma once
// Part of the input check: every number of the project that a page or a job
// sets is tested against the range of its quantity (core/values/value_ranges.h).
// A project file may carry any finite number, and a value put in by a
// program step rather than typed has passed no input row; a value outside
// its range is an error finding that names it, its range and its place,
// and the project is not computed.
namespace vx {
void check_value_ranges();
} // namespace vx
