#pragma once
// Tilted windows of the rooms of a combustion-air network: the free area of
// the gap, the air flow it lets through by the opening-area rule, and the
// equivalent cross-section an opening takes when it is calculated from a
// tilted window. Widths, heights and gaps in m, areas in m2, flows in m3/h.
//
// Networks are LvbE[1..30], rooms RaumE[1..9], openings RLOeffE[1..2]; a
// number outside gives 0 (or false) and changes nothing.
#include "air/air_service.h"

double f_KippFenArea(double B, double H, double S);
double f_KippFenAirFlow(double B, double H, double S);
bool f_RaumHasKippFen(int a, int b);
double f_RaumKippFenArea(int a, int b);
double f_OeffKippFenArea(int a, int b, int j);
double f_OeffKippFenEqArea(int a, int b, int j);
