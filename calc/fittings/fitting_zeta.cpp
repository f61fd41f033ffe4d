/*
 * Turns fitting codes, angles and cross-section areas into resistance coefficients. f_ZetaFitting
 * takes a catalogue bend value if there is one; otherwise raw_zeta supplies a value with a
 * conversion class, which is then rescaled to the requested cross-section, clamped and rounded.
 * The junction formulas work from the flows of a node instead. P_UpdateWidZetas walks the rows of
 * one item and stores results through P_WidAutoZeta. ZetaEnlargementMode and the EDaten records
 * are read at call time, so both must be set before zetas are computed.
 */
#include "calc/fittings/fitting_zeta.h"

#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vx {

// Finds the first point at or above x and interpolates from its predecessor. With the
// sudden-change table, x = 0.5 lies between 0.33 and 0.25 and gives 0.29. The points must rise in
// x and n must be at least 1.
double interpolate_points(const ZetaPoint* p, int n, double x)
{
    if (f_IsUndefined(x)) return Undefiniert;
    if (f_RealLE(x, p[0].x)) return p[0].y;
    for (int i = 1; i < n; ++i)
        if (f_RealLE(x, p[i].x)) return f_Interpolate(x, p[i - 1].x, p[i].x, p[i - 1].y, p[i].y);
    return p[n - 1].y;
}

namespace {

template <std::size_t N>
double table(const ZetaPoint (&p)[N], double x)
{
    return interpolate_points(p, static_cast<int>(N), x);
}

// Contraction tables over r = Y/X (sudden change and the cones of 30, 60 and
// 90 degrees), the side-branch term J of a T-piece and the mitres over the
// angle.
constexpr ZetaPoint kSudden[] = {{0, 0.4}, {0.2, 0.38}, {0.4, 0.33}, {0.6, 0.25}, {0.8, 0.15}, {1, 0}};
constexpr ZetaPoint kK30[] = {{0, 5}, {0.1, 0.05}, {0.25, 0.04}, {0.45, 0.05}, {1, 0}};
constexpr ZetaPoint kK60[] = {{0, 5}, {0.1, 0.08}, {0.25, 0.07}, {0.45, 0.07}, {1, 0}};
constexpr ZetaPoint kK90[] = {{0, 5}, {0.1, 0.19}, {0.25, 0.17}, {0.45, 0.14}, {1, 0}};
// Equal to kSudden from r = 0.4 upwards; only the steep part below differs.
constexpr ZetaPoint kJunction[] = {{0, 10}, {0.2, 1.0}, {0.4, 0.33}, {0.6, 0.25}, {0.8, 0.15}, {1, 0}};
constexpr ZetaPoint kMitre11[] = {{0, 0}, {10, 0.1}, {30, 0.3}, {45, 0.4}, {60, 0.7}, {90, 1.6}};
constexpr ZetaPoint kMitre12[] = {{0, 0}, {10, 0.1}, {30, 0.2}, {45, 0.3}, {60, 0.5}, {90, 1.2}};
// Sudden enlargement over r >= 1.
constexpr ZetaPoint kEnlargement[] = {{1, 0}, {1.25, 0.156}, {1.667, 0.556}, {2.5, 2.5}, {5, 17.5}};

// Codes 1 and 2 reach this table only when f_ZetaMakerBend has no value for them. Code 2 at 45
// degrees gives 0.3 * 0.707, rounded to 0.21.
struct BendFactor {
    std::int32_t code;
    double k;
};
// zeta = k * sin(angle) for the bends and segmented bends.
constexpr BendFactor kBends[] = {{1, 0.5},  {2, 0.3},   {22, 0.3},  {23, 0.3},  {3, 0.2},  {8, 0.2},
                                 {6, 0.4},  {21, 0.4},  {7, 0.25},  {24, 0.25}, {25, 0.18}, {26, 0.17},
                                 {27, 0.17}, {28, 0.13}, {29, 0.12}};

struct FixedZeta {
    std::int32_t code;
    double zeta;
};
// Open ends, grilles and other fixed resistances (no conversion).
constexpr FixedZeta kFixed[] = {
    {60, 1.2},  {62, 0.15}, {63, 0.28}, {64, 0.51}, {66, 0.79}, {68, 0.5},  {69, 2.6},  {70, 0.6},
    {71, 1.1},  {72, 1.6},  {73, 2.1},  {80, 1.0},  {81, 1.5},  {82, 2.0},  {83, 2.5},  {111, 0.5},
    {112, 0.5}, {113, 0.5}, {114, 0.5}, {115, 0.5}, {120, 0.5}, {121, 1.5}, {122, 4.5}, {123, 20.0},
    {1001, 0.7}, {1098001, 0.7}, {1098002, 0.7}};

bool in(std::int32_t c, std::int32_t lo, std::int32_t hi) { return c >= lo && c <= hi; }

// Code 244 is not a junction here. Codes 140 to 149 are also left out because raw_zeta computes
// them separately; f_WidArtIsJunction adds them back.
bool is_junction_code(std::int32_t c) { return in(c, 41, 49) || in(c, 240, 243) || in(c, 245, 248); }

// raw_zeta applies this factor to the 1.2 angle term only, while f_ZetaJunctionOrPlain applies it
// to the whole through value.
double junction_multiplier(std::int32_t c)
{
    if (in(c, 240, 243)) return 2;
    if (in(c, 245, 248)) return 1.5;
    return 1;
}

// The cone table a bend with cross-section change takes below r = 1.
double bend_change_contraction(std::int32_t c, double r)
{
    if (in(c, 140, 143)) return table(kK90, r);
    if (in(c, 144, 146)) return table(kK60, r);
    return table(kK30, r);
}

// The fallback of 1 means "no change of section", so callers without areas can pass 0 for both and
// still get a valid r and f.
double ratio(double num, double den)
{
    if (!f_RealGT(den, 0) || f_IsUndefined(num)) return 1;
    return num / den;
}

// Zeta before the reference conversion; C gets the conversion class.
double raw_zeta(int mode, std::int32_t code, int reference, double angle, double X, double Y, int& C)
{
    // Class 0 means the value holds for either reference. Class 2 marks a value referred to Y, 1
    // one referred to X, and 12 one converted with the mean-velocity factor.
    C = 0;
    const double r = ratio(Y, X);
    const double f = ratio(X, Y);
    const double s = f_SinDeg(angle);
    const double c = f_CosDeg(angle);
    if (code == 0) return Undefiniert;
    if (code == -1) return 0;
    for (const auto& b : kBends)
        if (b.code == code) return b.k * s;
    if (code == 11) return table(kMitre11, angle);
    if (code == 12) return table(kMitre12, angle);
    if (is_junction_code(code)) {
        C = 2;
        const double m = junction_multiplier(code);
        double z;
        // Both branches meet at r = 1, where each leaves 1.2 * m * (1 - c): 1.2 for a plain
        // junction at 90 degrees, halved to 0.6 for codes 41 to 44.
        if (f_RealGE(r, 1))
            z = 1.2 * m * (1 - r * c) + 0.8 * (r * r - 1) + c * (r - 1);
        else
            z = 1.2 * m * (1 - c) + table(kJunction, r);
        if (in(code, 41, 44)) z /= 2;
        return z;
    }
    switch (code) {
    case 50:
        C = 2;
        return f_RealGE(r, 1) ? table(kEnlargement, r) : table(kSudden, r);
    case 51: C = 2; return 0;
    case 53:
    case 56:
    case 59:
        if (f_RealGE(r, 1)) {
            // The shared mode itself becomes the conversion class. For code 53 with Y twice X, the
            // raw value is 0.81 * 0.25 = 0.2025; referred to Y, mode 1 multiplies by 4 to 0.81 and
            // mode 12 by 2.25 to about 0.46.
            C = ZetaEnlargementMode;
            return (code == 53 ? 0.81 : 1.12) * (1 - f) * (1 - f);
        }
        C = 2;
        return code == 53 ? table(kK30, r) : code == 56 ? table(kK60, r) : table(kK90, r);
    case 200:
        if (f_RealGT(r, 1)) return 0;
        C = 2;
        {
            // Interpolates over the cone angle between values already read at r. For r = 0.45 the
            // 30 and 60 degree cones give 0.05 and 0.07, so 45 degrees gives 0.06.
            const ZetaPoint cone[] = {
                {0, 0}, {30, table(kK30, r)}, {60, table(kK60, r)}, {90, table(kK90, r)}, {180, table(kSudden, r)}};
            return table(cone, angle);
        }
    // The nested calls have already converted to the reference, so C must stay 0 here or the areas
    // would be applied twice.
    case 250: return f_ZetaFitting(mode, 49, reference, 45, X, Y);
    case 251: return f_ZetaFitting(mode, 49, reference, 45, X, Y) + f_ZetaFitting(mode, 11, reference, 45, X, Y);
    default: break;
    }
    if (in(code, 140, 149)) {
        C = 2;
        const double bend = 1.2 * (1 - c);
        if (f_RealGE(r, 1)) {
            // The enlargement part is converted to Y here, before the bend term is added, because
            // the whole sum leaves as class 2. With r = 2, 1.12 * 0.25 = 0.28 becomes 1.12 in mode
            // 1 and 0.63 in mode 12.
            double z = (in(code, 140, 146) ? 1.12 : 0.81) * (1 - f) * (1 - f);
            if (ZetaEnlargementMode == 12)
                z *= (1 + r) * (1 + r) / 4;
            else if (ZetaEnlargementMode == 1)
                z *= r * r;
            return z + bend;
        }
        return bend + bend_change_contraction(code, r);
    }
    for (const auto& x : kFixed)
        if (x.code == code) return x.zeta;
    return 0;
}

} // namespace

double zeta_table_sudden(double r) { return table(kSudden, r); }
double zeta_table_k30(double r) { return table(kK30, r); }
double zeta_table_k60(double r) { return table(kK60, r); }
double zeta_table_k90(double r) { return table(kK90, r); }
double zeta_table_junction(double r) { return table(kJunction, r); }

} // namespace vx

double f_ZetaFitting(int mode, std::int32_t code, int reference, double angle, double X, double Y, double)
{
    const double maker = f_ZetaMakerBend(mode, code, angle);
    if (maker > 0) return maker;
    int C = 0;
    double z = vx::raw_zeta(mode, code, reference, angle, X, Y, C);
    // Undefined must leave before the scaling and clamping below, which are meant for real
    // coefficients.
    if (f_IsUndefined(z)) return Undefiniert;
    // Dynamic pressure goes with the inverse square of the area, hence the squared ratios. Code 50
    // with X = 0.04 and Y = 0.02 reads 0.29 at r = 0.5; referred to X it becomes 0.29 * 4 = 1.16.
    const double r = vx::ratio(Y, X);
    const double f = vx::ratio(X, Y);
    if (C == 2 && reference == 1)
        z *= f * f;
    else if (C == 1 && reference == 2)
        z *= r * r;
    else if (C == 12 && reference == 1)
        z *= (1 + f) * (1 + f) / 4;
    else if (C == 12 && reference == 2)
        z *= (1 + r) * (1 + r) / 4;
    z = std::clamp(z, -999.0, 999.0);
    return f_RoundDecimals(2, z);
}

// A maker or type below 1 matches anything, but not both at once. Items 34 and 1 are tested in
// turn, and one of them must meet both conditions by itself.
bool f_FirstAKManIsMakerType(std::int32_t maker, std::int32_t type)
{
    if (maker < 1 && type < 1) return false;
    for (int a : {34, 1}) {
        const TAKManE& p = EDaten.AKManE[a];
        if ((maker < 1 || p.Hersteller.Code == maker) && (type < 1 || p.Typ.Code == type)) return true;
    }
    return false;
}

double f_ZetaMakerBend(int mode, std::int32_t code, double angle)
{
    // The one catalogue line (maker 47, type 8110) whose bends were measured
    // with their own coefficients by nominal diameter and angle.
    if ((code != 1 && code != 2) || !f_FirstAKManIsMakerType(47, 8110)) return -1;
    // An undefined angle or diameter counts as 0 and so falls into the lowest class. Code 2 at 45
    // degrees with QX 0.1 gives D = 100 and 0.35.
    const int A = f_IsUndefined(angle) ? 0 : static_cast<int>(std::lround(angle));
    int item = 1;
    // Mode 2 reads the diameter from item 1, other modes from the item at 33 plus the section
    // count; the clamp keeps the index within 0..95.
    if (mode != 2) item = std::clamp(33 + f_VerbSectionCount(0), 0, 95);
    const double qx = EDaten.AKManE[item].QS[1].QX.Value;
    const long D = f_IsUndefined(qx) ? 0 : std::lround(qx * 1000);
    double z;
    if (A <= 15)
        z = D <= 60 ? 0.22 : 0.16;
    else if (A <= 30)
        z = D <= 60 ? 0.39 : 0.35;
    else if (A <= 45)
        z = D <= 80 ? 0.34 : D <= 130 ? 0.35 : D <= 150 ? 0.32 : 0.55;
    else if (code == 1)
        z = D <= 80 ? 1.29 : D <= 100 ? 0.95 : 0.85;
    else
        z = D <= 60 ? 0.85 : D <= 80 ? 0.8 : D <= 130 ? 0.82 : 0.77;
    return f_RoundDecimals(2, z);
}

// With equal areas, 90 degrees and q2 half of q1, the three terms are 0.0075 + 0.155 + 0.25 =
// 0.4125. The result is neither rounded nor clamped.
double f_ZetaJunctionMerge(double angle, double A1, double A2, double q1, double q2)
{
    if (!f_RealGT(A2, 0) || !f_RealGT(q1, 0)) return 0;
    const double c = f_CosDeg(angle);
    const double h = A1 / A2;
    const double g = q2 / q1;
    return 0.03 * (1 - g) * (1 - g) - g * g * ((h * c - 1) * 1.62 + 1 - (1 - 1 / h) * 0.38) +
           (1 - g) * g * (2 - 1 / h);
}

double f_ZetaJunctionThrough(double angle, double A1, double A2, double q1, double q2)
{
    if (!f_RealGT(A1, 0) || !f_RealGT(A2, 0) || !f_RealGT(q1, 0)) return 0;
    const double c = f_CosDeg(angle);
    const double h = A1 / A2;
    // This mode uses the areas and angle alone, although the guard above still demands a positive
    // q1. For h of at least 1 it equals the flow formula below at q2 = q1.
    if (f_IsEFBCalc()) {
        if (f_RealGE(h, 1)) return (h * h - 1) * 0.8 + (1 - h * c) * 1.2 + c * (h - 1);
        return vx::zeta_table_junction(h) + (1 - c) * 1.2;
    }
    const double o = q2 / q1;
    return -0.92 * (1 - o) * (1 - o) - o * o * ((1 - h * h) * 0.8 + (h * c - 1) * 1.2 - c * (h - 1)) +
           (1 - o) * o * (2 - 1 / h);
}

double f_ZetaJunctionBranch(double angle, double A1, double A2, double q1, double q2)
{
    // Unlike the merge and through formulas, which return 0, an unusable input gives undefined
    // here, so callers must test for it. Equal areas and flows at 90 degrees give 0.7 * 2 = 1.4.
    if (!f_RealGT(A1, 0) || !f_RealGT(A2, 0) || !f_RealGT(q1, 0) || !f_RealGT(q2, 0)) return Undefiniert;
    const double a = A1 / A2;
    const double q = q1 / q2;
    const double c = f_CosDeg(angle);
    return (1 - 0.3 * std::pow(a, 0.27) * std::pow(q, 0.11)) * ((q * a) * (q * a) + 1 - 2 * q * a * c);
}

double f_ZetaJunctionBranch2(double angle, double A1, double A2, double q1, double q2)
{
    return f_ZetaJunctionBranch(angle, A1, A2, q1, q2);
}

double f_ZetaJunctionOrPlain(std::int32_t code, double angle, double Y, double X, double q1, double q2)
{
    // Without a flow difference the fitting is computed as a plain one referred to Y. Note that Y
    // comes before X in this signature but after it in f_ZetaFitting.
    if (f_RealEQ(q1, q2)) return f_ZetaFitting(0, code, 2, angle, X, Y);
    if (vx::is_junction_code(code)) return f_ZetaJunctionThrough(angle, Y, X, q1, q2) * vx::junction_multiplier(code);
    // Passing Y for both areas sets h to 1, so only angle and flows count; for codes 140 to 149
    // the narrowing is then added from the cone table.
    double z = f_ZetaJunctionThrough(angle, Y, Y, q1, q2);
    if (code >= 140 && code <= 149) {
        const double r = vx::ratio(Y, X);
        if (f_RealLT(r, 1)) z += vx::bend_change_contraction(code, r);
    }
    return z;
}

double f_ZetaGrille(double phi)
{
    if (f_IsUndefined(phi)) return Undefiniert;
    // The lower limit keeps the divisor away from 0 and caps the result at 115.2; phi = 0.5 gives
    // 2.56.
    phi = std::clamp(phi, 0.1, 0.9);
    return f_RoundDecimals(2, (1 - phi) * 1.28 / (phi * phi));
}

void P_WidAutoZeta(int mode, TWidE& row, int reference, double X, double Y)
{
    // Rows without state bit 0 keep the zeta they already hold.
    if (row.Anz.Code < 0 || (row.Zeta.State & 1) == 0) return;
    row.Zeta.Value = row.Anz.Code * f_ZetaFitting(mode, row.Art.Code, reference, row.Win.Value, X, Y);
}

void P_UpdateWidZetas(char kind, int index, int duct, int ductCount)
{
    int mode = 0;
    int k = 0;
    switch (kind) {
    case 'S': mode = 2; break;
    case 'V': mode = 1; break;
    case 'z': k = 1; break;
    case 'a': k = 2; break;
    case 'd': k = 3; break;
    default: return;
    }
    if (k == 0) {
        if (index < 0 || index > 95) return;
        // Flue items carry no cross-section change inside their own rows:
        // both areas 0 make the ratio 1.
        for (int i = 1; i <= 9; ++i) P_WidAutoZeta(mode, EDaten.AKGeoE[index].Wid[i], 1, 0, 0);
        return;
    }
    if (index < 1 || index > 30 || duct < 1 || duct > 3) return;
    auto& seg = EDaten.LvbE[index].LKanE;
    // The last segment has no successor, so both areas stay 0 and the ratio becomes 1. The check
    // against 3 also keeps duct + 1 inside the segment array.
    double X = 0, Y = 0;
    if (duct < ductCount && duct + 1 <= 3) {
        X = f_QArea(seg(k, duct).QS, true, false);
        Y = f_QArea(seg(k, duct + 1).QS, true, false);
    }
    for (int i = 1; i <= 9; ++i) P_WidAutoZeta(mode, seg(k, duct).Wid[i], 1, X, Y);
}

bool f_WidArtIsJunction(std::int32_t code) { return vx::is_junction_code(code) || vx::in(code, 140, 149); }
bool f_WidArtIsReduction(std::int32_t code) { return code / 10 == 5; }
// Covers codes up to 29, so the mitres 11 and 12 count as bends too.
bool f_WidArtIsBend(std::int32_t code) { return code / 10 < 3; }

namespace {
std::int32_t kno1_code()
{
    const int set = f_KnoSetOfLetter(1);
    if (set < 1 || set > 60) return -1;
    return EDaten.KnoE[set].Wid.Art.Code;
}
} // namespace

bool f_Kno1IsJunction() { return f_WidArtIsJunction(kno1_code()); }
bool f_Kno1IsReduction() { return f_WidArtIsReduction(kno1_code()); }
bool f_Kno1IsBend() { return f_WidArtIsBend(kno1_code()); }
bool f_Kno1IsJunction2() { return f_Kno1IsJunction(); }
bool f_Kno1IsReduction2() { return f_Kno1IsReduction(); }

void P_KnoSetKindCode(int set, std::string& out)
{
    out.clear();
    if (set < 1 || set > 60) return;
    if (EDaten.E2B.KnoES[set].Text != "1") out = "T";
}

// The kind code is either empty or "T". An empty one, also given for a set outside 1..60, accepts
// every fitting; "T" accepts only fittings of class 2.
bool f_WidFitsKnoSet(int set, std::int32_t code)
{
    std::string kindCode;
    P_KnoSetKindCode(set, kindCode);
    const std::string fitting = f_FittingCodeClass(code) == 2 ? "T" : "Andere";
    if (kindCode.empty() || fitting.empty()) return true;
    return kindCode.find(fitting) != std::string::npos;
}
