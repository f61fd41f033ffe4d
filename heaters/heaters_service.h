#pragma once
// The operations of heaters/ that the lower subsystems call. Declarations
// only: the state stays in the headers of heaters/, and this header includes
// nothing above the core.

// The required cross-section of a flue product set
// (heaters/required_cross_section.cpp).
// m2: required free area of set a from the heat generators' flue-gas
// outlets (kind 1) or their second sections (any other kind). Several heat
// generators on one item need 80 % of their summed outlets, and the set
// never less than its largest single outlet. A heat
// generator without a usable outlet stops the sizing (message 30006 naming
// its letter with warn) and the result is 0. Invalidates the results.
double f_AKSetRequiredArea(int a, int kind, bool warn);
// Fills the open sides (0 or less; an undefined side is not open) of set a;
// true when something was filled or a pending snap was done.
bool f_FillMissingQSDims(int a);
