/*
 * Supplies the conductivity, air-gap resistance, thickness limits and grouping of wall materials,
 * all chosen by numeric material code. f_MaterialLambda tries three sources in order: a
 * temperature formula, the resistance of an air gap turned into a conductivity, and the table of
 * fixed values. Formula and gap resistance both work on a temperature cut to 10 K steps by
 * material_step_temperature, so small temperature changes leave the result unchanged. The
 * remaining functions are plain range tests on the code and share no state.
 */
#include "calc/walls/materials.h"

#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

#include <algorithm>
#include <cmath>

namespace {

bool in(int c, int lo, int hi) { return c >= lo && c <= hi; }

// Insulating materials whose conductivity follows a quadratic in the mean
// temperature in degrees Celsius (manufacturers' measured curves).
struct QuadraticLambda {
    int code;
    double c0, c1, c2;
};
// An entry replaces the general curve of formula_lambda for its code. The coefficients expect
// whole degrees Celsius, not the hundreds of degrees used by the other formulas.
constexpr QuadraticLambda kQuadratic[] = {
    {450, 0.039, 0.0001212, 3.125e-7}, {451, 0.037, 0.0001604, 5.911e-7}, {452, 0.036, 6.577e-5, 3.821e-7},
    {453, 0.032, 6.8e-5, 4e-7},        {460, 0.036, 0.0001833, 5.064e-7}, {461, 0.037, 4.608e-5, 3.312e-7},
    {462, 0.036, 7.542e-5, 3.18e-7},   {463, 0.036, 0.0001257, 4e-7},     {470, 0.036, 6.594e-5, 3.455e-7},
    {471, 0.036, 6.594e-5, 3.455e-7},  {472, 0.037, 5.458e-5, 3.061e-7}};

// Fixed conductivities, W/(m K), of the materials without a temperature
// curve (and of every material when the temperature is unknown).
struct FixedLambda {
    int lo, hi; // code range, inclusive
    double lambda;
};
// The scan takes the first range that contains the code, so a new range must not overlap an
// earlier one. Codes 400 to 499 have a formula, so their entries here count only when the
// temperature is unknown.
constexpr FixedLambda kFixed[] = {
    {110, 111, 0.19},  {119, 119, 0.19},  {150, 151, 0.19},  {159, 159, 0.19},  {120, 121, 0.22},
    {129, 131, 0.22},  {139, 139, 0.22},  {561, 561, 0.22},  {1201, 1201, 0.22}, {140, 143, 0.4},
    {149, 149, 0.4},   {210, 212, 58.0},  {214, 214, 58.0},  {219, 219, 58.0},  {213, 213, 30.0},
    {220, 221, 50.0},  {229, 229, 50.0},  {240, 241, 50.0},  {249, 249, 50.0},  {230, 232, 200.0},
    {239, 239, 200.0}, {250, 250, 370.0}, {251, 251, 390.0}, {320, 321, 0.35},  {670, 670, 0.35},
    {951, 951, 0.35},  {955, 955, 0.35},  {322, 322, 1.1},   {420, 420, 0.07},  {422, 422, 0.07},
    {442, 442, 0.07},  {911, 911, 0.07},  {919, 920, 0.07},  {421, 421, 0.08},  {901, 901, 0.08},
    {423, 423, 0.09},  {541, 541, 0.09},  {543, 543, 0.09},  {430, 430, 0.03},  {431, 431, 0.02},
    {432, 432, 0.035}, {440, 440, 0.045}, {443, 443, 0.045}, {446, 446, 0.045}, {461, 461, 0.045},
    {441, 441, 0.06},  {444, 444, 0.06},  {540, 540, 0.06},  {542, 542, 0.06},  {445, 445, 0.1},
    {451, 451, 0.093}, {452, 452, 0.15},  {990, 990, 0.15},  {462, 462, 0.055}, {550, 550, 0.17},
    {552, 552, 0.17},  {555, 555, 0.17},  {830, 830, 0.17},  {840, 841, 0.17},  {930, 930, 0.17},
    {991, 991, 0.17},  {551, 551, 0.16},  {554, 554, 0.16},  {553, 553, 0.2},   {556, 556, 0.2},
    {802, 802, 0.2},   {984, 985, 0.2},   {560, 560, 0.05},  {562, 562, 0.7},   {630, 630, 0.7},
    {731, 731, 0.7},   {812, 812, 0.7},   {600, 600, 2.1},   {650, 650, 2.1},   {601, 603, 2.0},
    {640, 640, 2.0},   {610, 610, 0.46},  {660, 660, 0.46},  {952, 952, 0.46},  {611, 611, 0.63},
    {612, 612, 0.87},  {800, 800, 0.87},  {810, 810, 0.87},  {620, 620, 0.49},  {621, 621, 0.6},
    {635, 635, 0.6},   {622, 622, 0.73},  {632, 632, 1.0},   {680, 680, 1.0},   {690, 690, 1.0},
    {732, 732, 1.0},   {801, 801, 1.0},   {850, 850, 1.0},   {633, 633, 1.3},   {634, 634, 0.5},
    {730, 730, 0.5},   {751, 751, 0.5},   {636, 636, 0.52},  {639, 639, 0.52},  {637, 637, 0.47},
    {771, 771, 0.47},  {1303, 1303, 0.47}, {638, 638, 0.75}, {642, 642, 0.3},   {700, 700, 0.81},
    {710, 710, 0.81},  {722, 722, 0.81},  {701, 701, 0.96},  {711, 711, 0.96},  {740, 740, 0.96},
    {755, 755, 0.96},  {702, 702, 1.2},   {712, 712, 1.2},   {720, 720, 0.58},  {772, 772, 0.58},
    {1101, 1101, 0.58}, {1403, 1403, 0.58}, {721, 721, 0.68}, {753, 753, 0.68}, {761, 761, 0.36},
    {762, 762, 0.39},  {763, 763, 0.45},  {774, 774, 0.76},  {811, 811, 1.4},   {820, 820, 1.4},
    {831, 831, 0.081}, {832, 832, 0.23},  {953, 953, 0.23},  {902, 902, 0.18},  {950, 950, 0.29},
    {954, 954, 0.29},  {1203, 1203, 0.29}, {1301, 1301, 0.29}, {1401, 1401, 0.29}, {960, 962, 3.5},
    {970, 970, 3.5},   {963, 963, 2.3},   {971, 971, 2.3},   {972, 972, 0.93},  {981, 983, 0.13},
    {992, 992, 0.13},  {1202, 1202, 0.24}, {1302, 1302, 0.37}, {1402, 1402, 0.41}, {1501, 1501, 0.21}};

// Returns 0 for a code without a formula, which f_MaterialLambda reads as a signal to look
// further. Tm must be defined. The rounding belongs to the result: code 100 at 200 degrees Celsius
// has t = 2 and gives 1.03 + 0.34 = 1.37.
double formula_lambda(int code, double Tm)
{
    const double t = (Tm - vx::kCelsiusZero) * 0.01;
    switch (code / 10) {
    case 10: return f_RoundDecimals(2, 1.03 + 0.17 * t);
    case 20: return f_RoundDecimals(1, 15 + t);
    case 30:
    case 31: return f_RoundDecimals(1, 1 + 0.05 * t);
    default: break;
    }
    if (!in(code, 400, 499)) return 0;
    double l;
    if (code == 411) {
        l = 0.034 + 0.005 * std::pow(1.49, t);
    } else if (code == 402 || code == 403) {
        // This polynomial takes Tm in kelvin, unlike its neighbours, which count from zero degrees
        // Celsius.
        l = 0.0615412 - 0.000239086 * Tm + 5.14286e-7 * Tm * Tm;
    } else {
        // The general curve is the fallback for codes missing from kQuadratic. At 100 degrees
        // Celsius it gives 0.050, while code 450 ends with 0.039 + 0.01212 + 0.003125, rounded to
        // 0.054.
        l = 0.034 + 0.011 * std::pow(1.49, t);
        const double th = Tm - vx::kCelsiusZero;
        for (const auto& q : kQuadratic)
            if (q.code == code) l = q.c0 + q.c1 * th + q.c2 * th * th;
    }
    return f_RoundDecimals(3, l);
}

} // namespace

// Cuts to the 10 K step below and never goes under zero degrees Celsius: 187 becomes 180, and -25
// becomes 0. An undefined temperature stays undefined.
double vx::material_step_temperature(double T)
{
    if (f_IsUndefined(T)) return Undefiniert;
    return std::max(vx::kCelsiusZero, 10 * std::trunc((T - vx::kCelsiusZero) / 10) + vx::kCelsiusZero);
}

double f_MaterialLambda(int code, double s, double T)
{
    const double Tm = vx::material_step_temperature(T);
    if (code > 9999) code = code / 1000 == 14000 ? 200 : 210;
    double l = f_IsUndefined(Tm) ? Undefiniert : formula_lambda(code, Tm);
    // 0 means no formula and Undefiniert no temperature; both go on to the gap and the fixed
    // table.
    if (!f_IsUndefined(l) && l != 0) return l;
    if (code == 500 || code == 501 || code == 510 || code == 520 || code == 530) {
        // The gap as a layer: the conductivity that gives its resistance.
        const double R = f_RiSpaAirResistance(code, T, s);
        if (!(R > 0)) return Undefiniert; // no finite conductivity (501, zero width)
        // Code 500 with s = 0.02 m at 100 degrees Celsius has R of about 0.102, hence 0.195 W/(m
        // K).
        return f_RoundDecimals(3, s / R);
    }
    for (const auto& f : kFixed)
        if (code >= f.lo && code <= f.hi) return f.lambda;
    // A code found nowhere yields 0 when the temperature is known and Undefiniert when it is not.
    return l;
}

// Codes 100 to 109 are left out of the first range and give 0, like everything from 400 up.
int f_MaterialKindCode(int code)
{
    if (in(code, 110, 199)) return 12;
    if (in(code, 200, 299)) return 10;
    if (in(code, 300, 399)) return 11;
    return 0;
}

double f_RiSpaAirResistance(int code, double T, double s)
{
    const double Tm = vx::material_step_temperature(T);
    if (f_IsUndefined(s) || f_IsUndefined(Tm)) return Undefiniert;
    // A negative width counts as zero, where the bracket below becomes 1 - 0 - 1 and the
    // resistance vanishes.
    if (s < 0) s = 0;
    const double e = 1.227 * std::exp(-0.0065 * Tm);
    if (code == 500) return e * (1 - 1.25 * s - std::exp(-(0.375 * Tm + 32.6) * s));
    // The ventilated gaps keep 0.4 of the factor e and approach their limit faster with growing
    // width than the closed gap 500.
    if (code == 510 || code == 520 || code == 530) return 0.4 * e * (1 - 1.25 * s - std::exp(-(1.125 * Tm + 32.6) * s));
    if (code == 501) return 0;
    return Undefiniert;
}

// The hundreds of the code pick the limits in metres. Codes below 100, from 1000 to 1099 and from
// 1600 up have no case of their own and take the default.
void P_LayerThicknessRange(int code, double& min, double& max)
{
    switch (code / 100) {
    case 1:
    case 2: min = 0.0005, max = 0.01; break;
    case 3:
    case 11: min = 0.005, max = 0.05; break;
    case 4:
        if (in(code, 410, 429))
            min = 0.0005, max = 0.01;
        else
            min = 0.01, max = 0.1;
        break;
    case 13:
    case 14: min = 0.01, max = 0.1; break;
    case 5: min = 0.01, max = 0.2; break;
    case 6: min = code == 660 ? 0.01 : 0.03, max = 0.5; break;
    case 8:
    case 15: min = 0.01, max = 0.05; break;
    case 9:
        if (in(code, 980, 989))
            min = 0.02, max = 0.5;
        else if (in(code, 990, 999))
            min = 0.005, max = 0.1;
        else
            min = 0.05, max = 0.5;
        break;
    case 7: min = 0.05, max = 0.5; break;
    case 12: min = 0.05, max = 0.1; break;
    default: min = 0.005, max = 0.1; break;
    }
}

void P_ShellThicknessRange(int code, double& min, double& max)
{
    if (code < 112)
        min = 0, max = 0.115;
    else if (code <= 121)
        min = 0.05, max = 0.115;
    else if (code <= 139)
        min = 0.02, max = 0.24;
    else
        min = code > 164 ? 0.1 : 0.05, max = 0.5;
}

bool f_RiSpaClosed(int code) { return in(code, 500, 509); }
bool f_RiSpaVentilated(int code) { return in(code, 510, 539); }

bool f_RiSpaMatGroupA(int code)
{
    // Dropping the last digit compares whole tens: 400 to 419, 450 to 469 and 490 to 499 belong to
    // this group.
    const int d = code / 10;
    return code >= 0 && (d == 40 || d == 41 || d == 45 || d == 46 || d == 49);
}

bool f_RiSpaMatGroupB(int code)
{
    // By the same division this group covers 430 to 449 and 540 to 569, so no code is in both
    // groups.
    const int d = code / 10;
    return code >= 0 && (d == 43 || d == 44 || d == 54 || d == 55 || d == 56);
}
