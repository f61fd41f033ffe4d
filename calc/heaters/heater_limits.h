#pragma once
// Plausible and admissible ranges of the heat-generator values, per heat
// generator w and load row l (1 minimal, 2 nominal load). Outside the
// plausible range an input row warns; outside the admissible range the value
// is refused (and the input check refuses the calculation). Every bound is in
// the base unit of its value: kW, fraction, kg/s, m3/h, K, Pa, m.

namespace vx {
// Installations whose customer number is in the configured list get raised
// upper bounds for outputs, flows and draughts.
struct THeaterLimitSettings {
    bool RaisedLimitsCustomer = false;
};
inline THeaterLimitSettings gHeaterLimitSettings;
inline void reset_heater_limit_settings() { gHeaterLimitSettings = THeaterLimitSettings{}; }
} // namespace vx

// Nominal output QN, kW.
double f_HeaterQNPlausMin(int w, int l);
double f_HeaterQNPlausMax(int w, int l);
double f_HeaterQNAdmMin(int w, int l);
double f_HeaterQNAdmMax(int w, int l);
// Dimensions of the fire opening of an open fireplace, m.
double f_HeaterOpeningPlausMin(int w, int l);
double f_HeaterOpeningPlausMax(int w, int l);
double f_HeaterOpeningAdmMin(int w, int l);
double f_HeaterOpeningAdmMax(int w, int l);
// Heat input QF, kW.
double f_HeaterQFPlausMin(int w, int l);
double f_HeaterQFPlausMax(int w, int l);
double f_HeaterQFAdmMin(int w, int l);
double f_HeaterQFAdmMax(int w, int l);
// Efficiency, fraction (condensing groups up to 1.12 on the lower heating value).
double f_HeaterEtaPlausMin(int w, int l);
double f_HeaterEtaPlausMax(int w, int l);
double f_HeaterEtaAdmMin(int w, int l);
double f_HeaterEtaAdmMax(int w, int l);
// CO2 content, fraction, 4 decimals.
double f_HeaterCO2PlausMin(int w, int l);
double f_HeaterCO2PlausMax(int w, int l);
double f_HeaterCO2AdmMin(int w, int l);
double f_HeaterCO2AdmMax(int w, int l);
// O2 content, fraction: the O2 of the opposite CO2 bound.
double f_HeaterO2PlausMin(int w, int l);
double f_HeaterO2PlausMax(int w, int l);
double f_HeaterO2AdmMin(int w, int l);
double f_HeaterO2AdmMax(int w, int l);
// Flue-gas mass flow, kg/s, 5 decimals.
double f_HeaterMassFlowPlausMin(int w, int l);
double f_HeaterMassFlowPlausMax(int w, int l);
double f_HeaterMassFlowAdmMin(int w, int l);
double f_HeaterMassFlowAdmMax(int w, int l);
// Flue-gas volume flow, m3/h: the volume of the mass-flow bound.
double f_HeaterVolumeFlowPlausMin(int w, int l);
double f_HeaterVolumeFlowPlausMax(int w, int l);
double f_HeaterVolumeFlowAdmMin(int w, int l);
double f_HeaterVolumeFlowAdmMax(int w, int l);
// Flue-gas temperature TW, K, 1 decimal.
double f_HeaterTWPlausMin(int w, int l);
double f_HeaterTWPlausMax(int w, int l);
double f_HeaterTWAdmMin(int w, int l);
double f_HeaterTWAdmMax(int w, int l);
// Draught PW, Pa.
double f_HeaterPWPlausMin(int w, int l);
double f_HeaterPWPlausMax(int w, int l);
double f_HeaterPWAdmMin(int w, int l);
double f_HeaterPWAdmMax(int w, int l);
// Auxiliary heat-generator rows.
double f_HeaterAuxPlausMin(int w, int l);
double f_HeaterAuxPlausMax(int w, int l);
double f_HeaterAuxAdmMin(int w, int l);
double f_HeaterAuxAdmMax(int w, int l);

// Dimension rows of flue product a (AK index), part b (1 inner, 2 outer), m.
double f_SectionRowDefaultValue(int a, int b);
double f_SectionRowSecondDefault(int a, int b);
double f_SectionRowLowerLimit(int a);
double f_SectionRowUpperLimit(int a);

// The limits are switched off (setting Grenzen code 999999).
bool f_LimitsOff();
