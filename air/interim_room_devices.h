#pragma once
// Interim: the supply-air and exhaust-air device predicates of a room of a
// combustion-air network (network a = 1..30, room r = 1..9), until the
// combustion-air pages provide them under the same names.

// RZulArtE code mod 10 is 2, 3 or 4.
bool f_RaumHasZulDevice(int a, int r);
// RAblArtE code mod 10 is 2 or 4, or the code is 13 or 23.
bool f_RaumHasAblDevice(int a, int r);
