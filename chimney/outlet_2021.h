#pragma once
// Detailed outlet calculation of the 2021 rules of the 1. BImSchV: the outlet
// lies near the ridge when Af < At, and high enough when h1 > Af and
// h1 >= 0.4 m. One of the four distances At, Af, A (A / 2 = At + Af) or h1 is
// known (the method 1..4); h2 is the height of the roof below the outlet and
// h = h1 + h2. All values live in EDaten.KonzepE.BImSchVE.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

// Computes h2 and h, the three statements of the check rows and, when all
// distances are given (bauseitig = 2), the three results. True when all three
// results are 2. pitchCode is the pitch in degrees + 1000.
bool f_EvaluateOutlet2021(std::int32_t method, std::int32_t bauseitig, std::int32_t pitchCode,
                          TZahl& A,  // m
                          TZahl& At, // m
                          TZahl& Af, // m
                          TZahl& h1, // m
                          TZahl& h2, // m
                          TZahl& h,  // m
                          TAuswahlCode& AtOK, TAuswahlCode& AfOK, TAuswahlCode& h1OK, std::string& textAf,
                          std::string& textH1, std::string& textAt);

// Picture of the calculation: "biv2021_Kalk", "_1" from 20 degrees or "_0",
// then the method's distance.
void P_BImSchV2021CalcName(std::int32_t pitchCode, std::string& name);

double f_AfAtUsualMax(); // m
double f_AfAtMax();      // m
void P_AfChangedMethodA();
void P_AtChangedMethodA();
void P_AChanged();
void P_UpdateTotalDistance();
void P_MethodChanged();
// Takes the result over into the check list of the 2021 rules; the caller
// returns to the outlet page.
void P_TakeOverOutlet2021();

namespace vx {
struct Outlet2021Statements {
    std::string af, h1, at;
};
// The three results of the calculation: near the ridge (Af < At), above it
// (h1 > Af) and high enough (h1 >= 0.4 m); from the distances when all are
// given, else as confirmed by hand.
struct Outlet2021Results {
    bool near = false, above = false, min = false;
};
Outlet2021Results outlet_2021_results();
// What the calculation page writes before it shows its rows: the pitch of
// the calculation defaults to the roof pitch, the evaluation runs on the
// record, and the three results are marked as set by the program when all
// distances are given (they cannot be edited then). Returns the evaluation.
bool prepare_outlet_2021_calc(Outlet2021Statements& s);
} // namespace vx
