#pragma once
// Item lengths and the cold-length rule of the chimney. This file holds the
// part the result-type switches need so far.

// m: chimney length in the outside and the cold zone, SLenFKW[1] + SLenFKW[2].
double f_SchoLenFK();
// -: share of the chimney length in those zones, SAntFKW[1] + SAntFKW[2].
double f_SchoAntFK();
// The cold-length rule holds for the case: always under the second norm
// series; otherwise it fails only for a domestic installation without
// extension piece, outside the existing-shaft variant, whose top chimney
// section is a pipe-in-shaft product with a co-current annular gap and at
// most 5 m of chimney in the outside and cold zones.
bool f_ColdLengthRuleOK(int c);
