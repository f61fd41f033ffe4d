#pragma once
// The effective-height search: repeated calculation runs find the smallest
// effective height of the chimney's top section at which the pressure
// condition is still met, or, when a heat generator works with positive
// pressure or a flue-gas fan is chosen, the largest. The trial height
// starts at 100 m; after each run the step halves and turns towards the
// limit, so that 17 runs find it to the centimetre. The project keeps the
// trial before the last one and is computed at it.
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
    double Height = 0;      // m, the trial before the last one
    int Runs = 0;           // trial runs made
    bool Cancelled = false; // the search ended by a cancel
    // The first trial failed or was cancelled: no trial before the last
    // exists, and the height from before the search is to be restored.
    bool NoHeightFound = false;
};
using THeightTrialRun = std::function<THeightTrial(double height)>;
// The search loop proper; trial sets the height (m), computes and reports.
THeightSearchOutcome search_effective_height(bool maxMode, const THeightTrialRun& trial);
} // namespace vx

// The variant calculation and the height search are offered: test option
// bit 1 set, the standard edition, no ceramic-liner project, a single-inlet
// calculation and not the overpressure check case.
bool f_SimultanAvailable();
// Runs the search unless it is current or not offered, leaves the project
// computed at the height found and opens the chimney geometry page; false.
bool f_SearchEffectiveHeight();
// Effective height h (m) of geometry set g; the signed height and the length
// follow from it.
void P_SetTrialHeight(int g, double h);
