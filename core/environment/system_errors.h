#pragma once
// The catalogue of system errors: numbered bilingual messages about folders,
// settings, downloads and start parameters, shown in a plain system box apart
// from the message catalogue. Kinds: 2 warning, 3 error, 4 error that ends
// the program (the caller ends it). Kinds 2 and 3 show only when the start
// parameter "/M" switched ShowSystemErrors on; number 100 and kind 4 always
// show; nothing shows while MeldAllowed is off (unattended runs).
#include "core/environment/environment_state.h"

#include <cstdint>
#include <string>

void P_SystemError(std::int32_t kind, std::int32_t number, const std::string& argument);

namespace vx {
// The catalogue text of a number with "%%" and "//" still in place;
// "Unbekannter Fehler." for a number the catalogue does not hold.
std::string system_error_text(std::int32_t number);
// The text as the box shows it: "//" becomes a line break indented by three
// blanks, every "%%" the argument, and three blanks stand around the whole.
std::string system_error_box_text(std::int32_t number, const std::string& argument);
// Box title of a kind; empty for a kind that is never shown.
std::string system_error_title(std::int32_t kind);
} // namespace vx
