#pragma once
// Characteristic curves of the two fans of the flue system: the flue-gas fan
// KonzepE.SKV at the outlet and the second fan KonzepE.VEV at the start of a
// connecting flue. A curve is given at a reference speed for the density
// 1.2 kg/m3; the fan affinity laws (V ~ n, p ~ n^2) move it to another
// speed, and a density-dependent fan is scaled with rho / 1.2.
// Volume flows in m3/h, pressures in Pa; speeds in any unit (only the ratio
// counts).
#include "chimney/chimney_service.h"
#include "core/records/concept_records.h"

struct TDiagRec;

// v x n / DrehzahlBezug: a volume flow of the curve moved to speed n; v
// unchanged when n or the reference speed is not positive.
double f_SKVCurveValue(double v, double n);
double f_VEVCurveValue(double v, double n);
// Pa: fan pressure at volume flow V and speed n, with the gas density at the
// fan stored in calculation case k (k < 0: no density correction).
double f_SKVPressureAt(int k, double V, double n);
double f_VEVPressureAt(int k, double V, double n);

// Diagram callbacks (x the volume flow; chimney/pages/fan_diagram.cpp): the
// curve at the reference speed, the curve at the set speed and the parabola
// of the flue system through the operating point of the case FanDiagramCase.
double f_SKVCurveRef(double x);
double f_SKVCurveSet(double x);
double f_SKVSystemCurve(double x);
double f_VEVCurveRef(double x);
double f_VEVCurveSet(double x);
double f_VEVSystemCurve(double x);
// The largest pressure of the second fan at speed n sampled over the x
// range of the diagram.
double f_VEVCurveMax(const TDiagRec& diagram, int k, double n);

namespace vx {
double fan_curve_value(const TSKV& f, double v, double n);
// rho: gas density at the fan (kg/m3), used when the fan is density dependent.
double fan_pressure_at(const TSKV& f, double V, double n, bool haveDensity, double rho);
} // namespace vx
