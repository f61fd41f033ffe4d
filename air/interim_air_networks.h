#pragma once
// Interim: the base pressure difference of a combustion-air network, as far
// as the part-load pressure of the engine reads it.

// Pa: 4 for n < 0 (no particular network); the network's typed dPLBasis;
// otherwise 4 without a reference heat generator, else 3, written back.
double f_LvbDPLBasis(int n);
