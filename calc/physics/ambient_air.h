#pragma once
// The outside-air side of the calculation: outside-air temperature of a
// load case, site air pressure from the altitude, outside-air density, the
// default flow safety coefficient S_E and the ambient-temperature presets
// of the site by system type.
//
// Temperatures in K (273 K = 0 degC), pressures in Pa, altitudes in m.
//
// The procedures that write the site record take the records as
// parameters (any record with the fields of `TUmgE` and `TNLE`: value
// records with a state word, bit 0 = set by the program) so that they run on
// the project and in tests alike.
#include "calc/physics/flue_gas_properties.h"
#include "core/numbers/undefined.h"

#include <cstdint>
#include <span>

namespace vx {

inline constexpr std::int32_t kStateStandardValue = 131; // bits 0, 1 and 7: standard value in force
inline constexpr double kDefaultAmbientKelvin = kStandardAirKelvin;   // K   TuV and secondary air preset
inline constexpr double kDefaultSecondaryAirHumidity = 0.6;

inline bool set_by_program(std::int32_t state) noexcept { return (state & 1) != 0; }

// The five preset ambient temperatures in degC: TuD, Tuo, TuFKW[1..3].
struct ambient_preset {
    double TuD, Tuo, TuFKW1, TuFKW2, TuFKW3;
};

// The preset of a system type (1..6; others as 1 outside series 2).
// wetOperation: the whole flue system runs wet; schoLenFK (m): chimney length
// in the outside and cold zones. Both are read only under series 2.
ambient_preset ambient_preset_for(int systemType, bool normSeries2, bool wetOperation,
                                  double schoLenFK) noexcept;

} // namespace vx

// Reference outside-air temperature in K of a code 0..15 (above 15 as 0).
double f_RefAirTemperature(int code) noexcept;

// Outside-air temperature T_L in K of a calculation case.
double f_CaseAirTemperature(int slot,                       // 0 or 1
                            bool multiInlet,                // calculated by the multiple-inlet method
                            bool wetOrNotDomestic,          // flue runs wet in the case, or not domestic
                            int NLMode,                     // 1: the case runs with secondary air
                            double TuD,                     // K  UmgE.TuD
                            std::int32_t TuDState) noexcept; // state word of UmgE.TuD

// Air pressure in Pa, rounded to whole hundreds of Pa.
double f_AirPressureAtAltitude(double z,          // m         altitude above sea level
                               double T,          // K         temperature of the air column
                               double R,          // J/(kg K)  gas constant of the air
                               bool normSeries2); //           f_NormSeries2
double f_AirPressureAtAltitude(double z, double T, double R); // reads f_NormSeries2
// Air pressure of the site in Pa (altitude of the project, R = 288).
double f_AirPressureAtTemp(double T); // K  temperature of the air column

// Density of outside air in kg/m3.
double f_AirDensity(double p,           // Pa  air pressure
                    double T) noexcept; // K   air temperature

// Default flow safety coefficient S_E (-).
double f_DefaultSE(bool industrial,       // f_IsIndustrial
                   bool efbCalc,          // f_IsEFBCalc
                   bool normEFB221,       // f_NormEFB221
                   bool normMFB222,       // f_NormMFB222
                   bool positivePressure) noexcept; // f_PositivePressureOperation
double f_DefaultSE();

// Reference temperatures (K) of a section's surroundings.
double f_AmbientTempLow(int systemType) noexcept;
double f_AmbientTempHigh(int systemType) noexcept;
double f_AmbientTempLow();
double f_AmbientTempHigh();

// State words of the ambient values from the two standard switches.
template <class TUmg, class TNL>
void P_SetAmbientStateFlags(TUmg& UmgE, TNL& NL)
{
    const std::int32_t tu = UmgE.TuStandard.Code == 2 ? vx::kStateStandardValue : 0;
    UmgE.TuD.State = tu;
    UmgE.Tuo.State = tu;
    for (int z = 1; z <= 3; ++z) UmgE.TuFKW[z].State = tu;
    const std::int32_t tx = UmgE.TxStandard.Code == 2 ? vx::kStateStandardValue : 0;
    UmgE.TuV[0].State = tx;
    UmgE.TuV[1].State = tx;
    NL.T.State = tx;
    NL.H2oRel.State = tx;
}

// Stores each temperature (degC) + 273 as K where the field's state word has bit 0.
template <class TUmg>
void P_SetAmbientTemperatures(TUmg& UmgE, double TuD, double Tuo, double TuFKW1, double TuFKW2,
                              double TuFKW3)
{
    auto put = [](auto& field, double celsius) {
        if (vx::set_by_program(field.State)) field.Value = celsius + vx::kCelsiusZero;
    };
    put(UmgE.TuD, TuD);
    put(UmgE.Tuo, Tuo);
    put(UmgE.TuFKW[1], TuFKW1);
    put(UmgE.TuFKW[2], TuFKW2);
    put(UmgE.TuFKW[3], TuFKW3);
}

// Presets of the ambient temperatures by system type; nothing happens unless
// UmgE.TuStandard has code 2.
template <class TUmg, class TNL>
void P_PresetAmbientBySystemType(TUmg& UmgE, TNL& NL, int systemType, bool normSeries2,
                                 bool wetOperation, double schoLenFK)
{
    if (UmgE.TuStandard.Code != 2) return;
    const vx::ambient_preset p = vx::ambient_preset_for(systemType, normSeries2, wetOperation, schoLenFK);
    P_SetAmbientTemperatures(UmgE, p.TuD, p.Tuo, p.TuFKW1, p.TuFKW2, p.TuFKW3);
    if (vx::set_by_program(UmgE.TuV[0].State)) UmgE.TuV[0].Value = vx::kDefaultAmbientKelvin;
    if (vx::set_by_program(UmgE.TuV[1].State)) UmgE.TuV[1].Value = vx::kDefaultAmbientKelvin;
    if (vx::set_by_program(NL.T.State)) NL.T.Value = vx::kDefaultAmbientKelvin;
    if (vx::set_by_program(NL.H2oRel.State)) NL.H2oRel.Value = vx::kDefaultSecondaryAirHumidity;
}

// Per case and on the site page: the default S_E where it is a standard
// value (state bits 0 and 1), the state flags, then the presets.
// defaultSE: f_DefaultSE of the project.
template <class TUmg, class TNL>
void P_PresetCaseConditions(TUmg& UmgE, TNL& NL, int systemType, double defaultSE, bool normSeries2,
                            bool wetOperation, double schoLenFK)
{
    if ((UmgE.SE.State & 3) == 3) UmgE.SE.Value = defaultSE;
    P_SetAmbientStateFlags(UmgE, NL);
    P_PresetAmbientBySystemType(UmgE, NL, systemType, normSeries2, wetOperation, schoLenFK);
}

// Secondary-air header of the calculation record, ten values in stored
// order: temperature (K), reference temperature (K), CO2 content, water-vapour
// content, four specific-heat coefficients, two further values.
// NL_T: the secondary-air temperature NL.T in K.
void P_ResetCalcAirDefaults(std::span<double, 10> Kopf, double NL_T) noexcept;
