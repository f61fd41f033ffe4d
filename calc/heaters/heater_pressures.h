#pragma once
// Heat-generator pressures at each load l (1 minimal, 2 nominal), in Pa: the
// draught PW the appliance needs at its outlet (negative: it delivers
// positive pressure), the pressure PWG of its fan and its own flow
// resistance HGV, tied by PW = HGV - PWG. An appliance without fan (see
// f_WerzFanOrUnknown) may have neither a negative PW nor a positive PWG.
//
// Records: 'E' the working data EDaten.WerzE[w], 'H' the catalogue copy
// EDaten.WerzH[w].
#include "core/values/value_records.h"

#include <string_view>

// Keeps the three values of load l consistent after the user typed `which`
// ("PW", "PWG" or "HGV"). When both PW become 0 the sign selection PWXFak
// returns to +1 (and, for the working data, a positive-pressure operating
// mode no appliance needs any more is reset with a message).
void P_HeaterPressureTwoOfThree(int w, int l, char record, std::string_view which);
// Derives PW, PWG and HGV of load l: a typed PW is balanced by the
// two-of-three rule; otherwise defaults, or for a catalogue appliance the
// catalogue values interpolated over the output.
void P_HeaterDraughtFromPressures(int w, int l, bool catalogue);
// Additional draught term in Pa (0 or negative) of a marked catalogue
// appliance whose PW at load l is 0: the loss of 4 m of straight flue with
// a coefficient of 0.6 at the appliance's outlet diameter, counted twice.
double f_HeaterOutletPressureTerm(int w,  // -  heat-generator data set
                                  int l); // -  load index 1 minimal, 2 nominal
// Back to negative-pressure operation, with a message, when no appliance and
// no second fan needs positive pressure any more.
void P_BetriebsweiseAutoHint();
// State words of the pressure values after the user changed PW.
void P_CopyHeaterValueState(int w);
// Between PW and the page's pair magnitude PWX and sign PWXFak.
void P_PWToMagnitudeAndSign(int w);
void P_ApplyPWXFactor(int w);
// The same split for any number value: core/values/magnitude_and_sign.h.
