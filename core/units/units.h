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
// The quantities of the unit table, by their stored code (the Quantity byte
// of a number record). Several codes share a base unit and differ in the
// display units they offer.
enum Quantity : std::uint8_t {
    qNone = 0,           // dimensionless
    qLength = 1,         // m, cm, mm
    qArea = 2,           // m2, cm2
    qLengthM = 3,        // m only
    qAreaM2 = 4,         // m2 only
    qVolume = 5,         // m3
    qVolumeFlow = 6,     // m3/h
    qVolumeFlowL = 7,    // m3/h, l/h
    qMass = 8,           // kg, g
    qMassFlow = 9,       // kg/s, kg/h, g/s
    qMassFlowH = 10,     // kg/h, t/h
    qPower = 11,         // kW, Mcal/h, kcal/h
    qTemperature = 12,   // K, degC, degF (by offset)
    qRatio = 13,         // 1, %
    qPressure = 14,      // Pa, mbar, mmWS
    qConductivity = 15,  // W/(m K)
    qResistance = 16,    // m2 K/W
    qAngle = 17,         // degree
    qPressureBar = 18,   // bar, at, atm
    qDistance = 19,      // m, km
    qFontSize = 20,      // pt
    qTimeS = 21,         // s, min, h
    qTimeMin = 22,       // min
    qTimeH = 23,         // h
    qDensity = 24,       // kg/m3
    qHeatTransfer = 25,  // W/(m2 K)
    qPowerW = 26,        // W, kW, kcal/h
    qSound = 27,         // dB(A)
    qFlowRes1 = 28,      // Pa s/kg
    qFlowRes2 = 29,      // Pa (s/kg)2
    qExpM12 = 30,        // the powers of ten shown as a unit
    qExpM9 = 31,
    qExpM6 = 32,
    qExpM3 = 33,
    qExpP3 = 34,
    qExpP6 = 35,
    qExpP9 = 36,
    qSpeed = 37,         // 1/min
    qVelocity = 38,      // m/s
    qHeatFlux = 39,      // kW/m2, W/m2, W/cm2
    qLengthSmall = 40,   // m, cm, mm
    qAreaSmall = 41,     // m2, cm2
    qVolumeSmall = 42,   // m3, dm3, cm3
    qConcentration = 43, // g/m3, mg/m3
    qConcentrationPpm = 44, // g/m3, mg/m3, ppm, %
    qAirChange = 45,     // 1/h
    qSpecificHeat = 46,  // J/(kg K)
    qPassHeatLoad = 47,  // gK/ms, the heat load of a masonry heater's flue passes
    qPassCharacteristic = 48, // (gK/m2s)**0.5, the characteristic value of the flue passes
};
inline constexpr int kQuantityLast = qPassCharacteristic;
inline constexpr int kUnitChoices = 4;
// The 49 x 4 entries, quantity-major: entry 4 * q + (u - 1).
extern const Arr<TEinheitRec, 0, 4 * (kQuantityLast + 1) - 1> EinheitTab;
// The Celsius zero of the program is 273 K, not 273.15 K, in both
// directions; stored temperatures and all results depend on it.
inline constexpr double kCelsiusZero = 273; // K
inline constexpr int kQuantitySpecificHeat = qSpecificHeat; // J/(kg K)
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
// A number that holds no value of its quantity: undefined, or at the zero a
// new record starts from (0 degC and below for a temperature, else 0). Only
// for quantities whose zero is not a real value (a flow, an output, a
// flue-gas temperature); a draught of 0 Pa is one.
bool f_NumberNotGiven(double x, std::uint8_t q);

// Removes the formula markers "[@T+]", "[@T-]", "[@H+]" and "[@H-]" (print
// engine marks for subscripts and superscripts); the marked text stays.
std::string f_StripTHMarkers(std::string_view text);
