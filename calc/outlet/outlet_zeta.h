#pragma once
// Resistance of the outlet at the top of the flue system, the air-inlet
// coefficient of counter-current air-flue outlets, the outlet nozzle block
// of a case and the outlet position rules that give the automatic wind
// pressure PL.
#include <cstdint>
#include <string_view>

// Outlet zeta by outlet code. ratio: MuendWid.Win (shape ratio of the codes
// 91 and 92); diameter: hydraulic diameter of the top section's flue.
double f_ZetaMuendung(std::int32_t code, double ratio /* - */, double diameter /* m */);
// Air-inlet zeta of the outlet product, and whether the code has its own.
double f_MuendungCoefficient(std::int32_t code);
// The part of the outlet zeta that stays in the section sum: 0 for the codes
// whose whole zeta is deducted, else the zeta (below 0 raised to 0;
// anything else, the undefined value included, passes through).
double f_ZetaMuendungDeduction(std::int32_t code, double zeta);
// The top chimney section's product has two cross-sections and a
// counter-current ventilated annular gap (530).
bool f_TopSchoIsRiSpaCounterFlow();
bool f_DueseVorh();
// Copies the nozzle into case c and derives its area and hydraulic diameter
// from the top chimney section of the case.
void P_CaseSetDuese(int c);

bool f_MuendungRuleA();
bool f_MuendungRuleB();
bool f_MuendungRuleMet();
bool f_MuendungRegionRules();
// Pa: automatic wind pressure (40 region 1, 25 region 2, else 0), or the
// entered value.
double f_MuendungPL();

namespace vx {
// Linear interpolation over a stored table text "d1, z1, d2, z2, ..." with
// the diameter in mm; first zeta below the first diameter, last beyond the
// last, 2 decimals; undefined diameter gives undefined.
double interpolate_diameter_table(std::string_view pairs, double diameterMm);
} // namespace vx
