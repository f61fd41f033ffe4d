#pragma once
// Position of the draught stabiliser (secondary-air device) in the flue
// system. KonzepE.NLV.EinbauOrt: code mod 10 = 1 in a connecting piece, 2 on
// the chimney side; code 12 at the bottom of the chimney (item 0); codes
// 10..19 need junction 1 without a reduction. EinbauAbsNr is the section
// number within that kind (0: the base section where the code allows it).
#include <cstdint>
#include <string>

// A stabiliser can be fitted: air from the room, negative pressure, at most
// one installation room.
bool f_NLVPossible();
// Switches an impossible stabiliser off and puts its position back to the
// first section (codes only).
void f_CheckNLVPosition();
// The section of the active stabiliser of kind (1 connecting piece, 2
// chimney) when the letters of a letter set name it; -1 otherwise.
std::int32_t f_NLVSectionInLetters(std::int32_t kind, const std::string& letters);
// A stabiliser is active and sits in AK item a.
bool f_NLVInItem(std::int32_t a);
// The first item 0..95 that holds the active stabiliser; -1 when none.
std::int32_t f_NLVItem();
// m: length of the geometry set of the section that holds the stabiliser.
double f_NLVItemLength();
// Filter codes of the position list.
void P_NLVPositionFilter(std::string& filter);

// Pa: the set pressure of the stabiliser. With useCalculated and the entered
// value marked as set by the program (bit 0 of its state), the largest
// set pressure of the computed cases with secondary air (undefined when one
// of them is); otherwise the entered value. Limited to PNLmin..PNLmax; an
// undefined limit does not limit.
double f_NLVSetPressure(bool useCalculated);

// Pa: the pressure of the stabiliser's characteristic at the volume flow
// x (m3/h), a1 m + a2 m^2 with the air mass flow m = x 1.2 / 3600 (kg/s).
double f_NLVCurve(double x);
