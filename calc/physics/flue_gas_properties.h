#pragma once
// State properties of the flue gas and of humid air (EN 13384-1, 5.7 and
// annex B): gas constants, water vapour, specific heat, normal density,
// condensation, dew point with the acid rise, conductivity, viscosity and the
// friction factors of a flow path.
//
// Temperatures are in K with 273 K (not 273.15 K) as 0 degC, as the norm's
// formulas are fitted; t = T - 273 is used inside the formulas. CO2 contents
// are fractions. Gas constants: 288 J/(kg K) dry air, 462 J/(kg K) water vapour.
//
// The section computation calls these per calculation section and iteration,
// millions of times in a large run: no allocation, no strings, no logging.
// Missing inputs (`Undefiniert`) propagate to the result; no function reports.
//
// The functions that depend on project settings come twice: with the
// settings as parameters (the calculation run reads them once per case) and
// with the short argument list, which reads them from the project.
#include "calc/physics/fuel_data.h"
#include "core/base/arr.h"

#include <cstdint>
#include <span>

namespace vx {

inline constexpr double kRDryAir = 288.0;      // J/(kg K)
inline constexpr double kRWaterVapour = 462.0; // J/(kg K)
inline constexpr double kZeroCelsius = 273.0;  // K

// Project settings the humid-air and gas-constant formulas depend on.
struct flue_gas_settings {
    bool norm_series1 = false;  // f_NormSeries1: second value of f_R and f_R,dry
    bool norm_series2 = true;   // f_NormSeries2: site air-pressure formula
    double site_altitude = 0.0; // m  altitude of the site above sea level
};
// The settings of the current project.
flue_gas_settings project_flue_gas_settings();

// One heat generator at one load, as the condensation stages read it.
struct heater_condensing_data {
    int Brennstoff = 0;            // fuel code
    double Co2W = 0.0;             // -     CO2 content (fraction)
    double TW = 0.0;               // K     flue-gas temperature
    double RelFeu = 0.0;           // -     relative humidity (air in place of a fuel)
    double mW = 0.0;               // kg/s  flue-gas mass flow
    double KondensGrad = 0.0;      // -     share of the water vapour condensed in the heat generator
    bool exchanger_present = false;  // flue-gas heat exchanger `WTE`[w].Vorh code 2
    double exchanger_KondensGrad = 0.0; // - share condensed in the heat exchanger
};

// One heat generator as the condensing-operation test reads it.
struct heater_condensing_state {
    int Kategorie = 0;                       // category code
    int first_load = 2;                      // first load index (1 or 2)
    Arr<double, 1, 2> KondensGrad{};         // -  per load
    bool exchanger_present = false;          // heat exchanger present (code 2)
    Arr<double, 1, 2> exchanger_KondensGrad{}; // -  per load
};

// The seven results of a condensation stage.
struct condensing_result {
    double ratio = 0.0; // -         water-vapour volume ratio 462 / R x x
    double x = 0.0;     // kg/kg     water-vapour load
    double m = 0.0;     // kg/s      total mass flow
    double mw = 0.0;    // kg/s      water-vapour mass flow
    double md = 0.0;    // kg/s      dry mass flow
    double R = 0.0;     // J/(kg K)  gas constant of the mixture
    double Rd = 0.0;    // J/(kg K)  gas constant of the dry gas
};

} // namespace vx

// ---- Gas constants and water vapour -----------------------------------------

double f_GasConstantWet(int fuel, double CO2, bool normSeries1) noexcept; // J/(kg K); CO2 fraction
double f_GasConstantDry(int fuel, double CO2, bool normSeries1) noexcept; // J/(kg K); CO2 fraction
double f_GasConstantWet(int fuel, double CO2);
double f_GasConstantDry(int fuel, double CO2);

// Saturation pressure of water vapour in Pa at T in K (below 273 K: 611 Pa).
double f_SaturationPressure(double T) noexcept;

// Volume fraction of water vapour in the flue gas (-). Not for fuels 101/102.
double f_WaterVapourContent(int fuel, double CO2) noexcept;

// Water-vapour load x in kg water per kg (dry) gas.
double f_WaterVapourRatio(int fuel,      // -  fuel code
                          double CO2,    // -  CO2 content (fraction)
                          double T,      // K  temperature (air fuels only)
                          double phi,    // -  relative humidity (air fuels only)
                          const vx::flue_gas_settings& s) noexcept;
double f_WaterVapourRatio(int fuel, double CO2, double T, double phi);

// Gas constant of the dry part of the flue gas, J/(kg K).
double f_DryGasConstant(int fuel, double CO2, const vx::flue_gas_settings& s) noexcept;
double f_DryGasConstant(int fuel, double CO2);

// Gas constant, J/(kg K), of a flue gas of which `share` (-) of the water
// vapour is still vapour; dryTable: start from f_R,dry instead of f_R.
double f_MixGasConstant(int fuel, bool dryTable, double CO2, double phi, double share,
                        const vx::flue_gas_settings& s) noexcept;
double f_MixGasConstant(int fuel, bool dryTable, double CO2, double phi, double share);

// ---- Specific heat ----------------------------------------------------------

// c_p in J/(kg K) of a flue gas with CO2 content CO2 (fraction) at T (K).
double f_SpecificHeatFromCoeffs(const TCpCoeffs& c, double CO2, double T) noexcept;
double f_FlueGasSpecificHeat(int fuel, double CO2, double T) noexcept;

// ---- Condensing operation, density and flows --------------------------------

// Condensing operation assumed for the installation. efbCalc: single-inlet
// calculation; wetOperation: the flue system runs wet (decides a
// multiple-inlet calculation).
bool f_CondensingOperation(std::span<const vx::heater_condensing_state> heaters, bool efbCalc,
                           bool wetOperation);

// Density at 101300 Pa and 273 K in kg/m3; condensing: f_CondensingOperation.
double f_FlueGasNormDensity(int fuel, double CO2, double phi, bool condensing,
                            const vx::flue_gas_settings& s) noexcept;
// Volume flow in m3/h (1 decimal) from mass flow m in kg/s.
double f_VolumeFlowFromMassFlow(int fuel, double CO2, double phi, double m, bool condensing,
                                const vx::flue_gas_settings& s);
// Mass flow in kg/s (5 decimals) from volume flow V in m3/h.
double f_MassFlowFromVolumeFlow(int fuel, double CO2, double phi, double V, bool condensing,
                                const vx::flue_gas_settings& s);

// ---- Condensation ------------------------------------------------------------

// Water-vapour load of a heat generator at one load (kg/kg).
double f_HeaterWaterVapourRatio(const vx::heater_condensing_data& w, const vx::flue_gas_settings& s);

// Flue gas of a heat generator after condensation: stage 0 as it forms,
// 1 after the heat generator, 2 after its flue-gas heat exchanger (stage 2
// counts as 1 without an exchanger).
void P_FlueGasAfterCondensing(const vx::heater_condensing_data& w, int stage,
                              const vx::flue_gas_settings& s, vx::condensing_result& out);

// The calculation run's variant over explicit values. m (kg/s) is the mass
// flow in and out; R (J/(kg K)) and ratio (-) are results.
void P_FlueGasAfterCondensate(int fuel, double CO2, double T, double phi,
                              double condensedHeater,    // -  share condensed in the heat generator
                              double condensedExchanger, // -  share condensed in the heat exchanger
                              double& m, double& R, double& ratio, bool condensing,
                              const vx::flue_gas_settings& s);

// ---- Dew point ---------------------------------------------------------------

// Acid dew-point rise in K; sets AcidDewPointRaised (the flag of the
// calculation record) to 1 when the rise is positive.
double f_AcidDewPointRise(double A, double B, std::int32_t& AcidDewPointRaised) noexcept;

// Dew point in K of a flue gas at pressure (Pa) with water-vapour volume
// ratio (-); the acid rise is added only under norm series 2.
double f_DewPoint(const TAcidDewCoeffs& c, double pressure, double ratio, bool normSeries2,
                  std::int32_t& AcidDewPointRaised) noexcept;

// ---- Transport properties and friction ---------------------------------------

double f_FlueGasConductivity(double T) noexcept; // W/(m K) at T in K
double f_FlueGasViscosity(double T) noexcept;    // N s/m2 at T in K

// Friction factor psi (-) of a hydraulically smooth pipe at Reynolds number Re (-).
double f_FrictionSmooth(double Re) noexcept;
// Friction factor psi (-) after Colebrook.
double f_FrictionColebrook(double Re, // -  Reynolds number
                           double r,  // m  mean roughness
                           double Dh) noexcept; // m  hydraulic diameter
// Approximate friction factor psi (-).
double f_FrictionApprox(double r,  // m  mean roughness
                        double D) noexcept; // m  diameter
