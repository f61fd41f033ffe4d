#pragma once
// The characteristic of a draught diverter (or backflow device) given as a
// curve: pressure loss in Pa over the flue-gas volume flow in m3/s.

// Pa: a[0] + a[1] x + ... + a[6] x^6 of data set w (EDaten.RSSE[w]) at the
// flow x (m3/s); 0 for a negative flow.
double f_RSSCurveValue(int w, double x);
