#pragma once
// The effective-height search: repeated calculation runs find the smallest
// effective height of the chimney's top section at which the pressure
// condition is met, or, when a heat generator works with positive pressure
// or a second fan is chosen, the largest. The trials halve a bracket of
// whole centimetres between 0 and 200 m, starting at 100 m, so that no
// height is tried twice and about fifteen runs find the limit to the
// centimetre: at the height found the condition is met, one centimetre
// beyond (below for the smallest, above for the largest) it is not. The
// length of the section follows each trial height, and the project is
// computed at the height found.
#include "pages/pages_service.h"

#include <functional>
#include <string>

namespace vx {
// What one trial run tells the search.
struct THeightTrial {
    bool Ok = false;        // the run computed (no input error)
    bool Fulfilled = false; // the pressure condition is met at this height
    bool Cancelled = false; // the user cancelled the run
};
struct THeightSearchOutcome {
    double Height = 0;      // m, the limit height found (meaningful unless NoHeightFound)
    int Runs = 0;           // trial runs made
    bool Cancelled = false; // the search ended by a cancel
    bool Refused = false;   // a trial run was refused by the input check
    // No trial met the condition (or the search ended before one did):
    // the height from before the search is to be restored.
    bool NoHeightFound = false;
};
using THeightTrialRun = std::function<THeightTrial(double height)>;
// The search loop proper; trial sets the height (m), computes and reports.
THeightSearchOutcome search_effective_height(bool maxMode, const THeightTrialRun& trial);
} // namespace vx

// f_SimultanAvailable and f_SearchEffectiveHeight are declared in the
// service header.
// Effective height h (m) of geometry set g; the signed height follows from
// it, and the length keeps its offset over the height (an automatic length
// is derived again), so that no trial height exceeds its length.
void P_SetTrialHeight(int g, double h);
