#include "core/units/units.h"

#include "core/numbers/numeric.h"
#include "core/text/text_helpers.h"

namespace vx {
namespace {
constexpr TEinheitRec N{0, ""}; // choice not present
} // namespace

// The factors are the ones stored results were computed with: 0.01666667 and
// 0.0002777778 are not 1/60 and 1/3600, 1 mmWS counts as 10 Pa and 1 ppm as
// 1/800 g/m3.
const Arr<TEinheitRec, 0, 4 * (kQuantityLast + 1) - 1> EinheitTab{{{
    /* 0 dimensionless */ {1, ""}, N, N, N,
    /* 1 length */ {1, "m"}, {100, "cm"}, {1000, "mm"}, N,
    /* 2 area */ {1, "m\xB2"}, {10000, "cm\xB2"}, N, N,
    /* 3 length */ {1, "m"}, N, N, N,
    /* 4 area */ {1, "m\xB2"}, N, N, N,
    /* 5 volume */ {1, "m\xB3"}, N, N, N,
    /* 6 volume flow */ {1, "m\xB3/h"}, N, N, N,
    /* 7 volume flow */ {1, "m\xB3/h"}, {1000, "l/h"}, N, N,
    /* 8 mass */ {1, "kg"}, {1000, "g"}, N, N,
    /* 9 mass flow */ {1, "kg/s"}, {3600, "kg/h"}, {1000, "g/s"}, N,
    /* 10 mass flow */ {1, "kg/h"}, {0.001, "t/h"}, N, N,
    /* 11 heat output */ {1, "kW"}, {0.86, "Mcal/h"}, {860, "kcal/h"}, N,
    /* 12 temperature */ {0, "K"}, {0, "\xB0" "C"}, {0, "\xB0" "F"}, N,
    /* 13 ratio */ {1, ""}, {100, "%"}, N, N,
    /* 14 pressure */ {1, "Pa"}, {0.01, "mbar"}, {0.1, "mmWS"}, N,
    /* 15 thermal conductivity */ {1, "W/mK"}, N, N, N,
    /* 16 thermal resistance */ {1, "m\xB2K/W"}, N, N, N,
    /* 17 angle */ {1, "\xB0"}, N, N, N,
    /* 18 pressure */ {1, "bar"}, {1.0194, "at"}, {0.98694, "atm"}, N,
    /* 19 distance */ {1, "m"}, {0.001, "km"}, N, N,
    /* 20 font size */ {1, "pt"}, N, N, N,
    /* 21 time */ {1, "s"}, {0.01666667, "min"}, {0.0002777778, "h"}, N,
    /* 22 time */ {1, "min"}, N, N, N,
    /* 23 time */ {1, "h"}, N, N, N,
    /* 24 density */ {1, "kg/m\xB3"}, N, N, N,
    /* 25 heat transfer coefficient */ {1, "W/m\xB2K"}, N, N, N,
    /* 26 power */ {1, "W"}, {0.001, "kW"}, {0.86, "kcal/h"}, N,
    /* 27 sound level */ {1, "dB(A)"}, N, N, N,
    /* 28 flow resistance */ {1, "Pa(s/kg)"}, N, N, N,
    /* 29 flow resistance, square law */ {1, "Pa(s/kg)\xB2"}, N, N, N,
    /* 30 */ {1, "E-12"}, N, N, N,
    /* 31 */ {1, "E-9"}, N, N, N,
    /* 32 */ {1, "E-6"}, N, N, N,
    /* 33 */ {1, "E-3"}, N, N, N,
    /* 34 */ {1, "E+3"}, N, N, N,
    /* 35 */ {1, "E+6"}, N, N, N,
    /* 36 */ {1, "E+9"}, N, N, N,
    /* 37 speed of rotation */ {1, "1/min"}, N, N, N,
    /* 38 velocity */ {1, "m/s"}, N, N, N,
    /* 39 heat flux */ {1, "kW/m\xB2"}, {1000, "W/m\xB2"}, {0.1, "W/cm\xB2"}, N,
    /* 40 length */ {1, "m"}, {100, "cm"}, {1000, "mm"}, N,
    /* 41 area */ {1, "m\xB2"}, {10000, "cm\xB2"}, N, N,
    /* 42 volume */ {1, "m\xB3"}, {1000, "dm\xB3"}, {1000000, "cm\xB3"}, N,
    /* 43 concentration */ {1, "g/m\xB3"}, {1000, "mg/m\xB3"}, N, N,
    /* 44 concentration */ {1, "g/m\xB3"}, {1000, "mg/m\xB3"}, {800, "ppm"}, {0.08, "%"},
    /* 45 air change rate */ {1, "1/h"}, N, N, N,
    // The specific heat of wall materials (soot-fire layers): the table had
    // no quantity for it, and the layers showed it as a thermal resistance.
    /* 46 specific heat */ {1, "J/kgK"}, N, N, N,
    // The two figures of a masonry heater's flue passes, in the units the
    // sizing rules state them in.
    /* 47 heat load of the flue passes */ {1, "gK/ms"}, N, N, N,
    /* 48 characteristic value of the flue passes */ {1, "(gK/m\xB2s)**0.5"}, N, N, N,
}}};

namespace {
const TEinheitRec* unit_entry(std::uint8_t q, std::uint8_t u)
{
    if (q > kQuantityLast || u < 1 || u > kUnitChoices) return nullptr;
    return &EinheitTab[4 * q + (u - 1)];
}
} // namespace
} // namespace vx

std::string f_UnitName(std::uint8_t q, std::uint8_t u)
{
    const TEinheitRec* e = vx::unit_entry(q, u);
    return e ? e->Name : "";
}

double f_UnitFactor(std::uint8_t q, std::uint8_t u)
{
    const TEinheitRec* e = vx::unit_entry(q, u);
    return e ? e->Factor : 0;
}

double f_ToDisplayUnit(std::uint8_t q, std::uint8_t u, double x)
{
    if (f_IsUndefined(x)) return Undefiniert;
    if (q == vx::qTemperature) {
        double t = x;
        if (u == 2) t = x - vx::kCelsiusZero;
        if (u == 3) t = (x - vx::kCelsiusZero) * 1.8 + 32;
        return f_RoundSignificant(4, t);
    }
    const double f = f_UnitFactor(q, u);
    if (f == 0) return Undefiniert; // the quantity has no such unit
    return x * f;
}

double f_FromDisplayUnit(std::uint8_t q, std::uint8_t u, double x)
{
    if (f_IsUndefined(x)) return Undefiniert;
    if (q == vx::qTemperature) {
        double t = x;
        if (u == 2) t = x + vx::kCelsiusZero;
        if (u == 3) t = (x - 32) / 1.8 + vx::kCelsiusZero;
        return f_RoundSignificant(4, t);
    }
    const double f = f_UnitFactor(q, u);
    if (f == 0) return Undefiniert; // the quantity has no such unit
    return x / f;
}

bool f_NumberNotGiven(double x, std::uint8_t q)
{
    if (f_IsUndefined(x)) return true;
    return q == vx::qTemperature ? f_RealLE(x, vx::kCelsiusZero) : f_RealEQ(x, 0.0);
}

std::string f_StripTHMarkers(std::string_view text)
{
    std::string r(text);
    for (const char* m : {"[@T+]", "[@T-]", "[@H+]", "[@H-]"}) r = vx::replace_all_exact(r, m, "");
    return r;
}
