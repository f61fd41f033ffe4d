#include "modules/masonry/masonry_formulas.h"

#include "calc/physics/fuel_data.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "modules/masonry/masonry_state.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool valid_a(int a) { return a >= 1 && a <= 30; }

// Index 0..2 of a construction code 10, 20, 30; -1 for any other.
int type_index(int code)
{
    switch (code) {
    case 10: return 0;
    case 20: return 1;
    case 30: return 2;
    default: return -1;
    }
}

bool is_coal(int fuel) { return fuel == 50 || fuel == 60 || fuel == 70; }
bool is_wood(int fuel) { return fuel == 80 || fuel == 81 || fuel == 85; }

double by_type(int code, const std::array<double, 3>& values)
{
    const int i = type_index(code);
    return i < 0 ? Undefiniert : values[static_cast<std::size_t>(i)];
}

constexpr std::array<double, 3> kRate{5, 8, 12};          // h
constexpr std::array<double, 3> kFactorBase{0.9, 0.75, 0.5}; // kW/m2
constexpr std::array<double, 3> kSurfaceTemp{359, 349, 334}; // K

// Air ratio by air-supply code 10, 21, 25, 29, 30.
constexpr std::array<int, 5> kAirCodes{10, 21, 25, 29, 30};
constexpr std::array<double, 5> kLambdaCoal{1.5, 1.7, 2.0, 2.3, 3.2};
constexpr std::array<double, 5> kLambdaWood{2.4, 2.5, 2.8, 3.1, 3.2};

// Wall thickness (m) by kind 0..2 and construction code 10, 20, 30.
constexpr std::array<std::array<double, 3>, 3> kWallMin{{{0.09, 0.10, 0.12}, {0.075, 0.095, 0.115}, {0.05, 0.05, 0.05}}};
constexpr std::array<std::array<double, 3>, 3> kWallMax{{{0.11, 0.12, 0.14}, {0.095, 0.115, 0.135}, {0.06, 0.08, 0.10}}};

// Cladding factor of the passes by share code 10, 20, 30: closed up to
// 1, 3, 5, 7 cm and beyond; open (ventilated) up to 3, 6 cm and beyond.
struct cladding_row {
    int share;
    std::array<double, 5> closed;
    std::array<double, 3> open;
};
constexpr std::array<double, 4> kClosedBounds{0.01, 0.03, 0.05, 0.07}; // m
constexpr std::array<double, 2> kOpenBounds{0.03, 0.06};              // m
constexpr std::array<cladding_row, 3> kCladding{{
    {10, {0.95, 0.93, 0.90, 0.87, 0.85}, {0.96, 1.01, 1.05}},
    {20, {0.97, 0.95, 0.93, 0.91, 0.87}, {1.00, 1.05, 1.10}},
    {30, {1.00, 0.97, 0.95, 0.93, 0.90}, {1.04, 1.09, 1.15}},
}};

// First step whose bound d does not exceed; the last value beyond them all.
template <std::size_t N>
double step_value(double d, const std::array<double, N - 1>& bounds, const std::array<double, N>& values)
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (f_RealLE(d, bounds[i])) return values[i];
    return values[N - 1];
}

} // namespace

double f_TrolLimitFactor(double x)
{
    if (f_IsUndefined(x) || f_TrolGOAActive()) return x;
    if (f_RealLT(x, 1.0)) return 0.2 * x;
    if (f_RealGT(x, 1.0)) return 5.0 * x;
    return x;
}

double f_TrolRateByType(int code) { return by_type(code, kRate); }

double f_TrolFactorByType(int code, double d)
{
    const double base = by_type(code, kFactorBase);
    if (f_IsUndefined(base) || f_IsUndefined(d)) return Undefiniert;
    const double q = f_RoundDecimals(3, (1.0 - (100.0 * d) * 0.015) * base);
    // Far from the cladding the linear rule would give no output or a
    // negative one; the surface is then not designed by this rule.
    return f_RealGT(q, 0.0) ? q : Undefiniert;
}

double f_TrolTempByType(int code) { return by_type(code, kSurfaceTemp); }

double f_TrolRatio(double q, double r, double h, double e)
{
    if (!f_RealGT(h, 0.0) || !f_RealGT(e, 0.0) || f_IsUndefined(q) || f_IsUndefined(r)) return Undefiniert;
    return f_RoundDecimals(2, q * r / (h * e));
}

double f_TrolFuelValue(int fuel)
{
    switch (fuel) {
    case 70: return 5.6;
    case 80: return 4.0;
    case 81: {
        // Wood of another moisture: the wood value scaled by the heating values.
        const double h80 = f_FuelHeatingValue(80);
        const double h81 = f_FuelHeatingValue(81);
        if (!f_RealGT(h80, 0.0) || f_IsUndefined(h81)) return Undefiniert;
        return 4.0 * h81 / h80;
    }
    default: return f_FuelHeatingValue(fuel);
    }
}

double f_TrolFuelFactor(int fuel)
{
    if (is_coal(fuel)) return 1.5;
    if (is_wood(fuel)) return 1.4;
    return Undefiniert;
}

double f_TrolLambda(int fuel, int air)
{
    const std::array<double, 5>* row = is_coal(fuel) ? &kLambdaCoal : is_wood(fuel) ? &kLambdaWood : nullptr;
    if (!row) return Undefiniert;
    for (std::size_t i = 0; i < kAirCodes.size(); ++i)
        if (kAirCodes[i] == air) return (*row)[i];
    return Undefiniert;
}

double f_TrolMassFlow(int fuel, double lambda, double B)
{
    // kg of flue gas per kg of fuel and unit of air ratio, per hour into per
    // second and gram into kilogram.
    const double c = is_coal(fuel) ? 2.078125 : is_wood(fuel) ? 1.484375 : Undefiniert;
    if (f_IsUndefined(c) || f_IsUndefined(lambda) || f_IsUndefined(B)) return Undefiniert;
    return f_RoundDecimals(5, 0.001 * c * lambda * B);
}

double f_TrolFloorArea(double B) { return f_IsUndefined(B) ? Undefiniert : 0.014 * B; }
double f_TrolGrateArea(double B) { return f_IsUndefined(B) ? Undefiniert : 0.007 * B; }

double f_TrolInnerSurface(bool glass, double B, double G)
{
    const double g = glass ? G : 0.0;
    if (f_IsUndefined(B) || f_IsUndefined(g)) return Undefiniert;
    return 0.126 * B - 0.7 * g;
}

double f_TrolChamberHeight(bool glass, double B, double a, double b, double G)
{
    if (f_IsUndefined(a) || f_IsUndefined(b)) return Undefiniert;
    const double p = 2.0 * (a + b);
    if (f_RealLE(p, 0.0)) return 0.0;
    const double inner = f_TrolInnerSurface(glass, B, G);
    if (f_IsUndefined(inner)) return Undefiniert;
    return (inner - 2.0 * a * b) / p;
}

double f_TrolAspectRatio(double x, double y)
{
    if (f_IsUndefined(x) || f_IsUndefined(y)) return Undefiniert;
    if (f_RealEQ(x, 0.0) || f_RealEQ(y, 0.0)) return 0.0;
    return std::max(x / y, y / x);
}

double f_TrolWallMin(int code, int kind)
{
    if (kind < 0 || kind > 2) return Undefiniert;
    return by_type(code, kWallMin[static_cast<std::size_t>(kind)]);
}

double f_TrolWallMax(int code, int kind)
{
    if (kind < 0 || kind > 2) return Undefiniert;
    return by_type(code, kWallMax[static_cast<std::size_t>(kind)]);
}

void P_TrolRangeText(int code, int kind, std::string& text)
{
    // Centimetres; the rounding keeps 0.075 m from printing as 7.4999...
    const double lo = f_RoundDecimals(4, 100.0 * f_TrolWallMin(code, kind));
    const double hi = f_RoundDecimals(4, 100.0 * f_TrolWallMax(code, kind));
    text = f_JoinTexts({f_RealToStr(lo), " - ", f_RealToStr(hi), " ", "cm"});
}

double f_TrolCladdingFactor(int a)
{
    if (!valid_a(a)) return Undefiniert;
    const THGZE& h = EDaten.HGZE[a];
    const double d = h.AbstandZuVerkleidung.Value;
    const int share = h.AnteilWaOberflaecheAw.Code;
    for (const cladding_row& r : kCladding) {
        if (r.share != share) continue;
        if (f_IsUndefined(d)) return Undefiniert;
        // A ventilated gap behind the passes lets them give off more heat.
        const bool open = f_RealGT(d, 0.0) && h.AbstandOffen.Code == 2;
        return open ? step_value<3>(d, kOpenBounds, r.open) : step_value<5>(d, kClosedBounds, r.closed);
    }
    return 1.0;
}

double f_TrolPassPolynomial(int a, double T)
{
    if (!valid_a(a) || f_IsUndefined(T)) return Undefiniert;
    const double t = T - vx::kCelsiusZero;
    switch (EDaten.HGZE[a].Bauart.Code) {
    case 10: return 213.81 - 0.2843 * t + 0.0001394 * t * t;
    case 20: return 179.04 - 0.2403 * t + 0.0001197 * t * t;
    default: return 152.04 - 0.202 * t + 0.0001 * t * t;
    }
}

double f_TrolPassCoefficient(int a, double T)
{
    const double f = f_TrolCladdingFactor(a);
    const double p = f_TrolPassPolynomial(a, T);
    if (f_IsUndefined(f) || f_IsUndefined(p)) return Undefiniert;
    return f_RoundDecimals(3, f * p);
}

double f_TrolPassRefLength(int a, double T, double m)
{
    if (f_IsUndefined(T) || f_IsUndefined(m)) return Undefiniert;
    const double s = 1000.0 * m * (T - vx::kCelsiusZero);
    if (f_RealLT(s, 0.0)) return Undefiniert;
    const double k = f_TrolPassCoefficient(a, T);
    if (!f_RealGT(k, 0.0)) return Undefiniert;
    return std::sqrt(std::max(s, 0.0)) / k;
}

double f_TrolPassLengthMin(int a, double T, double m)
{
    if (!f_TrolGOAActive()) return f_RoundDecimals(2, 0.0 - 0.5);
    const double ref = f_TrolPassRefLength(a, T, m);
    return f_IsUndefined(ref) ? Undefiniert : f_RoundDecimals(2, 2.9 * ref - 0.5);
}

double f_TrolPassLengthMax(int a, double T, double m)
{
    if (!f_TrolGOAActive()) return f_RoundDecimals(2, 15.0 + 0.5);
    const double ref = f_TrolPassRefLength(a, T, m);
    return f_IsUndefined(ref) ? Undefiniert : f_RoundDecimals(2, 7.3 * ref + 0.5);
}
