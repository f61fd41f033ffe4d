#pragma once
// The digits of a number rounded to significant digits, straight from its
// decimal expansion: the text forms of numbers use them without going
// through the rounded double and a second expansion.
#include <string>

namespace vx {

// The significant digits (no leading zero, trailing zeros removed) and the
// decimal exponent of the first of f_RoundSignificant(12, x), as 15
// significant digits of that double read; empty digits for a number that
// rounds to 0. False where this shortcut does not apply (undefined, not
// finite, zero, an exponent beyond +-300): the caller goes the long way.
bool round_significant12_digits(double x, std::string& digits, int& exponent, bool& negative);

} // namespace vx
