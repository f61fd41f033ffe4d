#pragma once
// What every print page shares: its place on the host form, the project
// flag it leaves alone, the greyed rows and the editions that print fixed
// parts.
#include "core/values/value_records.h"

#include <cstdint>

class TvxForm;
class TMV;

namespace vx::print_pages {
// The column of the pages' input fields, in characters.
inline constexpr std::int32_t kColumn = 16;
// The upper bound of a list row that takes every code of its list.
inline constexpr std::int32_t kHighestCode = 2147483647;
// A two-way switch is on.
inline bool on(const TAuswahlCode& c) { return c.Code == 2; }

// Places the page with the form's defaults and keeps the build from marking
// the project modified: the pages edit the user configuration.
void begin_page(TvxForm& form);
// A row whose input does not apply stays in place, greyed.
void set_enabled(TMV* row, bool enabled);
// The editions that print the flue-gas calculation only.
bool fixed_part_edition();
} // namespace vx::print_pages
