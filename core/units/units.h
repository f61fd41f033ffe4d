#pragma once
// Units of measure. Every number is held in the base unit of its quantity
// (m, m2, kW, Pa, K ...); a number record names its quantity (0..46) and the
// display unit chosen for it (1..4). A display value is the base value times
// the factor of the chosen unit; temperatures are converted by offset instead.
#include "core/base/arr.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TEinheitRec {
    double Factor;    // display value per base value; 0 for temperatures and
                      // for a choice the quantity does not have
    const char* Name; // CP1252
};

namespace vx {
inline constexpr int kQuantityLast = 46;
inline constexpr int kUnitChoices = 4;
// The 47 x 4 entries, quantity-major: entry 4 * q + (u - 1).
extern const Arr<TEinheitRec, 0, 4 * (kQuantityLast + 1) - 1> EinheitTab;
// The Celsius zero of the program is 273 K, not 273.15 K, in both
// directions; stored temperatures and all results depend on it.
inline constexpr double kCelsiusZero = 273; // K
inline constexpr int kQuantityTemperature = 12;
inline constexpr int kQuantitySpecificHeat = 46; // J/(kg K)
} // namespace vx

// Name of unit choice u (1..4) of quantity q (0..46); empty outside the table.
std::string f_UnitName(std::uint8_t q, std::uint8_t u);
// Factor of unit choice u of quantity q; 0 outside the table.
double f_UnitFactor(std::uint8_t q, std::uint8_t u);
// Base value -> display value. Temperatures keep 4 significant digits.
// Undefined stays undefined; a choice the quantity does not have gives
// Undefiniert.
double f_ToDisplayUnit(std::uint8_t q, std::uint8_t u, double x);
// Display value -> base value.
double f_FromDisplayUnit(std::uint8_t q, std::uint8_t u, double x);

// Removes the formula markers "[@T+]", "[@T-]", "[@H+]" and "[@H-]" (print
// engine marks for subscripts and superscripts); the marked text stays.
std::string f_StripTHMarkers(std::string_view text);
