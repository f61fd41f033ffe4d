#pragma once
// Item lengths and heights, the chimney totals and the cold-length rule.
// This file holds the part the engine's predicates and result switches need
// so far. Lengths and heights in m.

// Length of item a: with L marked as derived (state bit 0), its height plus
// dL x (1 - cos angle) of the fitting rows 1..4 in use; else the entered L.
// Rounded to 3 decimals.
double f_AKGeoLength(int a);
// Height of item a, rounded to 3 decimals.
double f_AKGeoHeight(int a);
// The extra top height applies: no layout 4, no extension piece, and the top
// chimney section's product has two cross-sections while no heat generator
// burns solid fuel.
bool f_HueSApplies();
// The extra top height of case c (0 for c < 0 and in the existing-shaft variant).
double f_HueS(int c);
// Sums over the chimney geometry sets, each times its number of sections,
// plus the extra top height of the case.
double f_SchoTotalLength(int c);
double f_SchoTotalHeight(int c);
// Length and height of the common chimney part: the sections from the one of
// the last strand joint upward, plus the extra top height where it applies.
double f_SchoListLengthSum();
double f_SchoListHeightSum();

// SLenFKW[1] + SLenFKW[2]: chimney length outside and in cold rooms.
double f_SchoLenFK();
// SAntFKW[1] + SAntFKW[2]: its share of the chimney length.
double f_SchoAntFK();
// The cold-length rule holds for the case: always under the second norm
// series; otherwise it fails only for a domestic installation without
// extension piece, outside the existing-shaft variant, whose top chimney
// section is a pipe-in-shaft product with a co-current annular gap and at
// most 5 m of chimney in the outside and cold zones.
bool f_ColdLengthRuleOK(int c);
