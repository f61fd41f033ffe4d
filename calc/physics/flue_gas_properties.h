#pragma once
// State properties of the flue gas and of humid air (EN 13384-1): gas
// constants, water vapour, specific heat, normal density, condensation, dew
// point with the acid rise, conductivity, viscosity and the friction factors
// of a flow path.
//
// Temperatures are in K with 273 K (not 273.15 K) as 0 degC, as the norm's
// formulas are fitted; t = T - kCelsiusZero (core/units) is used inside the
// formulas. CO2 contents are fractions. Gas constants: 288 J/(kg K) dry air, 462 J/(kg K) water vapour.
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
#include "core/units/units.h"

#include <cstdint>
#include <span>

namespace vx {

inline constexpr double kRDryAir = 288.0;      // J/(kg K)  gas constant of (dry) air
inline constexpr double kRWaterVapour = 462.0; // J/(kg K)  gas constant of water vapour
// K  15 degC: the air of ducts and rooms, the reference of the warmer cases
// and of the heat generators' draught values.
inline constexpr double kStandardAirKelvin = 288.0;
inline constexpr double kGravity = 9.81; // m/s2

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

// Gas constant of the flue gas, J/(kg K), from the wet (f_R) or dry (f_R,dry) table.
double f_GasConstantWet(int fuel,          // -  fuel code
                        double CO2,        // -  CO2 content (fraction)
                        bool normSeries1) noexcept;
double f_GasConstantDry(int fuel,          // -  fuel code
                        double CO2,        // -  CO2 content (fraction)
                        bool normSeries1) noexcept;
double f_GasConstantWet(int fuel, double CO2); // reads f_NormSeries1
double f_GasConstantDry(int fuel, double CO2); // reads f_NormSeries1

// Saturation pressure of water vapour in Pa; below 273 K the value at 273 K.
double f_SaturationPressure(double T) noexcept; // K  temperature

// Volume fraction of water vapour in the flue gas (-). Not for fuels 101/102.
double f_WaterVapourContent(int fuel,              // -  fuel code
                            double CO2) noexcept;  // -  CO2 content (fraction)

// Water-vapour load x in kg water per kg gas.
double f_WaterVapourRatio(int fuel,      // -  fuel code
                          double CO2,    // -  CO2 content (fraction)
                          double T,      // K  temperature (air fuels only)
                          double phi,    // -  relative humidity (air fuels only)
                          const vx::flue_gas_settings& s) noexcept;
double f_WaterVapourRatio(int fuel, double CO2, double T, double phi);

// Gas constant of the dry part of the flue gas, J/(kg K).
double f_DryGasConstant(int fuel,        // -  fuel code
                        double CO2,      // -  CO2 content (fraction)
                        const vx::flue_gas_settings& s) noexcept;
double f_DryGasConstant(int fuel, double CO2);

// Gas constant, J/(kg K), of a flue gas of which `share` of the water vapour
// is still vapour.
double f_MixGasConstant(int fuel,        // -  fuel code
                        bool dryTable,   //    start from f_R,dry instead of f_R
                        double CO2,      // -  CO2 content (fraction)
                        double phi,      // -  relative humidity (air fuels only)
                        double share,    // -  share of the vapour kept, 0..1
                        const vx::flue_gas_settings& s) noexcept;
double f_MixGasConstant(int fuel, bool dryTable, double CO2, double phi, double share);

// ---- Specific heat ----------------------------------------------------------

// Specific heat c_p of the flue gas in J/(kg K).
double f_SpecificHeatFromCoeffs(const TCpCoeffs& c, // coefficients of the fuel
                                double CO2,         // -  CO2 content (fraction)
                                double T) noexcept; // K  temperature
double f_FlueGasSpecificHeat(int fuel,              // -  fuel code
                             double CO2,            // -  CO2 content (fraction)
                             double T) noexcept;    // K  temperature

// ---- Condensing operation, density and flows --------------------------------

// Condensing operation assumed for the installation.
bool f_CondensingOperation(std::span<const vx::heater_condensing_state> heaters, // 1..count
                           bool efbCalc,       // single-inlet calculation
                           bool wetOperation); // the flue system runs wet (decides multiple-inlet)

// Density at 101300 Pa and 273 K in kg/m3.
double f_FlueGasNormDensity(int fuel,        // -  fuel code
                            double CO2,      // -  CO2 content (fraction)
                            double phi,      // -  relative humidity (air fuels only)
                            bool condensing, //    f_CondensingOperation: from the dry table
                            const vx::flue_gas_settings& s) noexcept;
// Volume flow in m3/h, 1 decimal.
double f_VolumeFlowFromMassFlow(int fuel,        // -     fuel code
                                double CO2,      // -     CO2 content (fraction)
                                double phi,      // -     relative humidity (air fuels only)
                                double m,        // kg/s  mass flow
                                bool condensing, //       f_CondensingOperation
                                const vx::flue_gas_settings& s);
// Mass flow in kg/s, 5 decimals.
double f_MassFlowFromVolumeFlow(int fuel,        // -     fuel code
                                double CO2,      // -     CO2 content (fraction)
                                double phi,      // -     relative humidity (air fuels only)
                                double V,        // m3/h  volume flow
                                bool condensing, //       f_CondensingOperation
                                const vx::flue_gas_settings& s);

// ---- Condensation ------------------------------------------------------------

// Water-vapour load of a heat generator at one load, kg/kg.
double f_HeaterWaterVapourRatio(const vx::heater_condensing_data& w, const vx::flue_gas_settings& s);

// Flue gas of a heat generator after condensation: stage 0 as it forms,
// 1 after the heat generator, 2 after its flue-gas heat exchanger (stage 2
// counts as 1 without an exchanger). All seven results go to out.
void P_FlueGasAfterCondensing(const vx::heater_condensing_data& w, // one heat generator at one load
                              int stage,                            // 0, 1 or 2
                              const vx::flue_gas_settings& s, vx::condensing_result& out);

// The calculation run's variant over explicit values.
void P_FlueGasAfterCondensate(int fuel,                  // -         fuel code
                              double CO2,                // -         CO2 content (fraction)
                              double T,                  // K         temperature (air fuels only)
                              double phi,                // -         relative humidity (air fuels only)
                              double condensedHeater,    // -         share condensed in the heat generator
                              double condensedExchanger, // -         share condensed in the heat exchanger
                              double& m,                 // kg/s      mass flow, in and out
                              double& R,                 // J/(kg K)  out: gas constant
                              double& ratio,             // -         out: water-vapour volume ratio
                              bool condensing,           //           f_CondensingOperation
                              const vx::flue_gas_settings& s);

// ---- Dew point ---------------------------------------------------------------

// Acid dew-point rise in K; sets AcidDewPointRaised (the flag of the
// calculation record) to 1 when the rise is positive.
double f_AcidDewPointRise(double A,                                // K  coefficient A of the fuel
                          double B,                                // K  coefficient B of the fuel
                          std::int32_t& AcidDewPointRaised) noexcept;

// Dew point of the flue gas in K; the acid rise is added only under norm series 2.
double f_DewPoint(const TAcidDewCoeffs& c, // A, B of the fuel (K)
                  double pressure,         // Pa  pressure of the flue gas
                  double ratio,            // -   water-vapour volume ratio
                  bool normSeries2,        //     f_NormSeries2
                  std::int32_t& AcidDewPointRaised) noexcept;

// ---- Transport properties and friction ---------------------------------------

double f_FlueGasConductivity(double T) noexcept; // K -> lambda_A in W/(m K)
double f_FlueGasViscosity(double T) noexcept;    // K -> eta_A in N s/m2

// Friction factor psi (-) of a hydraulically smooth pipe.
double f_FrictionSmooth(double Re) noexcept; // -  Reynolds number
// Friction factor psi (-) after Colebrook.
double f_FrictionColebrook(double Re,          // -  Reynolds number
                           double r,           // m  mean roughness
                           double Dh) noexcept; // m  hydraulic diameter
// The same with the pipe's own term 1 / sqrt(psi) of the fully rough pipe
// taken beforehand by f_FrictionRoughPipe(r, Dh): a section asks for psi in
// every pass at a new Reynolds number but always in the same pipe.
double f_FrictionRoughPipe(double r, double Dh) noexcept;
double f_FrictionColebrook(double Re, double r, double Dh, double roughPipe) noexcept;
// Approximate friction factor psi (-).
double f_FrictionApprox(double r,           // m  mean roughness
                        double D) noexcept; // m  diameter

namespace vx {
// ---- Heat transfer inside a flowing section (EN 13384-1, 5.8.3) ---------------
// Shared by the flue sections (calc/run/section_thermal.cpp) and the air in
// an annular gap (chimney/annular_air_side.cpp): one formula for both media.

// The Reynolds number of the flow, at least 2300: laminar flow is computed
// as at the start of turbulence.
double flow_reynolds(double w,            // m/s    mean velocity
                     double Dh,           // m      hydraulic diameter
                     double rho,          // kg/m3  mean density
                     double eta) noexcept; // N s/m2 dynamic viscosity
// The Reynolds number of the Nusselt formula: under the second norm series
// a velocity below 0.5 m/s counts as 0.5 m/s (the formula's lower bound),
// and the number is at least 2300; under the first it is Re.
double nusselt_reynolds(double Re, double w, double Dh, double rho, double eta, bool normSeries2) noexcept;
// The entry term 1 + (Dh / L)^(2/3) of a section of length L (m).
double nusselt_entry_term(double Dh, double L) noexcept;
// Nu = 0.0214 (psi / psi_smooth)^(2/3) (Re^0.8 - 100) Pr^0.4 times the
// entry term.
double nusselt_number(double psi, double psiSmooth, double reNu, double Pr, double entryTerm) noexcept;

// The Prandtl and Reynolds numbers of the medium in a section at its mean
// state; conductivity, viscosity and heat capacity are the medium's own
// (flue gas in the flue, air in an annular gap).
struct TFlowNumbers {
    double Pr; // -
    double Re; // -  at least 2300
};
TFlowNumbers flow_numbers(double lambda, // W/(m K)  conductivity
                          double eta,    // N s/m2   dynamic viscosity
                          double cp,     // J/(kg K) specific heat
                          double w,      // m/s      mean velocity
                          double Dh,     // m        hydraulic diameter
                          double rho) noexcept; // kg/m3 mean density

// The Nusselt number and the inner heat-transfer coefficient
// alpha_i = lambda Nu / Dh of a section with a positive Dh and length; for
// any other section both are undefined: without a diameter or a length the
// formula has no meaning. psi and psiSmooth are the friction factors at
// flow.Re, entryTerm is nusselt_entry_term(Dh, L) (a caller may keep it).
struct TInnerTransfer {
    double Nu;    // -
    double alpha; // W/(m2 K)
};
TInnerTransfer inner_transfer(double lambda, double eta, const TFlowNumbers& flow, double psi, double psiSmooth,
                              double w, double Dh, double rho, double L, bool normSeries2,
                              double entryTerm) noexcept;
} // namespace vx
