#pragma once
// Resistance coefficients (zeta, dimensionless) of fittings: bends, mitres,
// T-pieces, cross-section changes, grilles and fixed resistances, and the
// junction formulas applied with the real flows of a node.
//
// A zeta is referred to the dynamic pressure of one of two cross-sections:
// X, the section of the item itself, and Y, the section behind the fitting.
// r = Y/X and f = X/Y (each 1 when its divisor is not above 0). Areas in m2
// (a diameter works as well where only the ratio matters); angles in degrees.
#include "calc/calc_service.h"
#include "core/records/cross_section_records.h"

#include "core/values/value_codec.h"

#include <cstdint>
#include <string>

// How the zeta of an enlargement is referred to the other cross-section:
// 1 with the factor r^2 (the present rule), 12 with the mean-velocity factor
// (1 + r)^2 / 4 of project files written before version 2.18.2. The mode is
// the one shared value the project-file upgrade sets (12 for such files, 1
// for any newer file), so it follows the file loaded last.
inline std::int32_t& ZetaEnlargementMode = vx::gValues.ZetaEnlargementMode;
namespace vx {
inline void reset_fitting_state() { gValues.ZetaEnlargementMode = TValueGlobals{}.ZetaEnlargementMode; }
} // namespace vx

// Zeta of one fitting, 2 decimals within -999..999; code 0 is undefined,
// -1 and unknown codes give 0.
double f_ZetaFitting(int mode,           // 2 chimney rows, 1 connecting-piece rows, 0 air ducts and others
                     std::int32_t code,  // fitting kind code
                     int reference,      // 1 refer to X, 2 refer to Y
                     double angle,       // degrees
                     double X,           // m2  area of the item's own section
                     double Y,           // m2  area of the section behind the fitting
                     double ignored = 90);
// Catalogue zeta of a bend of the one catalogue product line that publishes
// its own bend values, or -1.
double f_ZetaMakerBend(int mode, std::int32_t code, double angle /* degrees */);

// Junction formulas (EN 13384-2 annex): h = A1/A2 of the two areas passed,
// g and o = q2/q1 of the two flows passed (any consistent flow unit).
double f_ZetaJunctionMerge(double angle /* degrees */, double A1 /* m2 */, double A2 /* m2 */, double q1,
                           double q2);
double f_ZetaJunctionThrough(double angle /* degrees */, double A1 /* m2 */, double A2 /* m2 */, double q1,
                             double q2);
double f_ZetaJunctionBranch(double angle /* degrees */, double A1 /* m2 */, double A2 /* m2 */, double q1,
                            double q2);
double f_ZetaJunctionBranch2(double angle /* degrees */, double A1 /* m2 */, double A2 /* m2 */, double q1,
                             double q2);
double f_ZetaJunctionOrPlain(std::int32_t code, double angle /* degrees */, double Y /* m2 */, double X /* m2 */,
                             double q1, double q2);

// Grille of free-area ratio phi (clamped to 0.1..0.9), 2 decimals.
double f_ZetaGrille(double phi /* - */);

// Fills the row's zeta when it is computed by the program (Zeta state bit 0)
// and the row is used (Anz at least 0): Anz x f_ZetaFitting.
void P_WidAutoZeta(int mode, TWidE& row, int reference, double X /* m2 */, double Y /* m2 */);
// All nine rows of a chimney item ('S'), a connecting-piece item ('V', index
// = AK item) or an air-duct segment of network `index` ('z', 'a', 'd' = duct
// kinds 1..3, duct = segment number, ductCount = number of segments).
void P_UpdateWidZetas(char kind, int index, int duct, int ductCount);

// ---- predicates ---------------------------------------------------------------
bool f_WidArtIsJunction(std::int32_t code);
bool f_WidArtIsReduction(std::int32_t code);
bool f_WidArtIsBend(std::int32_t code);
bool f_Kno1IsJunction();
bool f_Kno1IsReduction();
bool f_Kno1IsBend();
bool f_Kno1IsJunction2();
// "T" when the node set's letters are not exactly "1", else empty.
void P_KnoSetKindCode(int set, std::string& out);
bool f_WidFitsKnoSet(int set, std::int32_t code);

namespace vx {
// Piecewise linear over points with rising x; constant outside; undefined x
// gives undefined.
struct ZetaPoint {
    double x, y;
};
double interpolate_points(const ZetaPoint* p, int n, double x);
// The contraction tables over r (sudden change and the 30/60/90 degree cones)
// and the junction side-branch table J.
double zeta_table_sudden(double r);
double zeta_table_k30(double r);
double zeta_table_k60(double r);
double zeta_table_k90(double r);
double zeta_table_junction(double r);
} // namespace vx
