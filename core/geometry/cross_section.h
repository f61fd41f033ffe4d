#pragma once
// Cross-section geometry: free area, wetted perimeter, hydraulic diameter and
// sizes from an area, first on plain numbers (section code and dimensions)
// and then on the cross-section record TQuerschnittE. Lengths in m, areas in
// m2; every number may be Undefiniert, which the arithmetic carries through.
//
// Section codes: shape = code mod 10000, parallel flues = code div 10000
// (0 counts as 1). Shapes: 1 and 9 round, 2 oval (rectangle with semicircular
// ends), 3 square, 4 rectangular, 5 elliptic, 6 and 7 arched (rectangle with
// a rounded top of two heights), 111 ring between two circles, 113 circle in
// a square, 133 square in a square; 131 has no formula (area and perimeter 0).
//
// Parallel flues: a section with n flues has n times the area and perimeter
// of one flue and the hydraulic diameter of one flue. The count is applied
// exactly once: f_ShapeArea/f_ShapePerimeter by the count in the code they
// are given, the record functions by f_FlueCount(QForm, QZ) on the area of
// one flue (the record's QA is the area of one flue).
#include "core/records/cross_section_records.h"

#include <cstdint>

// Area of the section: n flues of the shape, times factor k; corner radius R
// for the shapes 3 and 4 (limited to half of each side).
double f_ShapeArea(std::int32_t code, //       section code
                   double A,          // m     first dimension (diameter, side, width)
                   double B,          // m     second dimension (total height for 6 and 7)
                   double R,          // m     corner radius
                   double k);         // -     factor
// Wetted perimeter of the section (n flues).
double f_ShapePerimeter(std::int32_t code, double A /* m */, double B /* m */, double R /* m */);
// Diameter (shapes 1, 2, 9) or side (3, 4) from the area; which = 1 gives the
// smaller and which = 2 the larger side for the side ratio; 0 for other
// shapes. The area is divided by k first.
double f_SizeFromArea(std::int32_t code, int which, double area /* m2 */, double ratio /* - */,
                      double k /* - */);
// Ratio of the longer to the shorter side, at least 1; 1 when a side is
// missing or 0. The code is not used.
double f_SideRatio(std::int32_t code, double a /* m */, double b /* m */);
// 4 A / U; 0 when the perimeter is not above 0.
double f_HydraulicDiameter(double area /* m2 */, double perimeter /* m */);
// Form factor of the wall resistance: 1 for round and oval, 1.1 otherwise.
double f_FormFactor(std::int32_t shape);

// ---- on the section record --------------------------------------------------

// Smaller and larger side from the record's area QA and side ratio QSV.
double f_QSideX(const TQuerschnittE& q);
double f_QSideY(const TQuerschnittE& q);
// Area of the record (dimensions for AlterXY code 1, QA for code 2), times
// the flue count when asked or when there are several flues. With corner:
// the default corner radius is set first; without: the radius and its state
// word become 0.
double f_QArea(TQuerschnittE& q, bool withCorner, bool withCount);
// Perimeter of one flue; with count times the code of QZ itself (0 gives 0).
double f_QPerimeter(TQuerschnittE& q, bool withCorner, bool withCount);
// Hydraulic diameter of one flue; the caller's record is not changed.
double f_QHydraulicDiameter(const TQuerschnittE& q, bool withCorner);
// Square and rectangular sections whose radius is set by the program (bit 0
// of its state word): two fifths of the first side rounded to 2 decimals,
// halved. Other shapes: radius 0.
void P_QDefaultCornerRadius(TQuerschnittE& q);
// The radius that rule gives for a section of shape code `form` whose first
// side is qx and whose radius field is `radius` (its value where the rule
// keeps it).
double f_QDefaultCornerRadius(std::int32_t form, const TZahl& radius, double qx);
// After an input: QA (area of one flue) and QSV from the dimensions, or QX
// and QY from QA and QSV, as AlterXY says.
void P_QUpdateAreaRatio(TQuerschnittE& q, bool withCorner);
void P_QUpdateSides(TQuerschnittE& q);
void P_QUpdateDerived(TQuerschnittE& q, bool withCorner);
