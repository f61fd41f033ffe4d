#pragma once
// Small helpers of the core: whether an address holds data, a text as CR LF
// lines and rounding halves to even. The pane and layout helpers of the
// forms are in ui/editor/pane_helpers.h.
#include "core/records/site_address_records.h"

#include <string>

bool f_AddressHasData(const TAdresse& address);

namespace vx {
// The text as lines ending in CR LF (lines split at CR LF, LF or CR).
std::string text_as_crlf_lines(const std::string& text);
// Nearest integer, halves to the even neighbour.
long round_half_even(double x);
} // namespace vx
