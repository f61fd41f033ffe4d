#include "calc/heaters/heater_completion.h"

#include "calc/calc_service.h"
#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "core/codes/codes.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "heaters/heaters_service.h"
#include "modules/modules_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr std::int32_t kStateComputed = 129; // bits 0 and 7: set by the program, computed
constexpr std::int32_t kStateDerivedOpen = 1; // bit 0: set by the program, F4 gives it to the user

bool valid_l(int l) { return l == 1 || l == 2; }
bool automatic(const TZahl& z) { return (z.State & 1) != 0; }
bool undefined_or_not_positive(double x) { return f_IsUndefined(x) || f_RealLE(x, 0.0); }

double volume_from_mass(const TWerzE& we, int l)
{
    return f_VolumeFlowFromMassFlow(we.Brennstoff.Code, we.Co2W[l].Value, we.RelFeu[l].Value, we.mW[l].Value,
                                    vx::project_condensing_operation(), vx::project_flue_gas_settings());
}

double mass_from_volume(const TWerzE& we, int l)
{
    return f_MassFlowFromVolumeFlow(we.Brennstoff.Code, we.Co2W[l].Value, we.RelFeu[l].Value, we.VW[l].Value,
                                    vx::project_condensing_operation(), vx::project_flue_gas_settings());
}

bool positive_value(double x) { return !f_IsUndefined(x) && std::isfinite(x) && x > 0.0; }

// The flue-gas mass flow (kg/s) of a catalogue appliance run between the two
// loads it was measured at (0 < r < 1), or Undefiniert where the catalogue
// lacks a value. The flue gas is what the fuel burns to (EN 13384-1, Annex
// B: m = (fm1 / CO2 + fm2) QF), and its CO2 falls towards the minimal load;
// interpolated linearly, the mass flow fell short of what the interpolated
// CO2 and heat input burn, and the combustion air derived from them came out
// heavier than the flue gas (a pellet stove at 70 % of its output: 3.43 g/s
// of air against 3.40 g/s of flue gas). So the catalogue's measured flows
// enter as their ratio to the burnt mass, which is interpolated; at the
// measured loads themselves the catalogue's values stand as they are.
double between_catalogue_loads(const TWerzE& h, int cat, int fuel, double r, double co2, double QF)
{
    if (!(f_RealGT(r, 0.0) && f_RealLT(r, 1.0))) return Undefiniert;
    const double m1 = f_FlueGasMassFlowFromCO2(cat, fuel, h.Co2W[1].Value, h.QF[1].Value);
    const double m2 = f_FlueGasMassFlowFromCO2(cat, fuel, h.Co2W[2].Value, h.QF[2].Value);
    const double m = f_FlueGasMassFlowFromCO2(cat, fuel, co2, QF);
    if (!positive_value(m1) || !positive_value(m2) || !positive_value(m) || !positive_value(h.mW[1].Value) ||
        !positive_value(h.mW[2].Value))
        return Undefiniert;
    const double k1 = h.mW[1].Value / m1, k2 = h.mW[2].Value / m2;
    return m * (k1 + r * (k2 - k1));
}

// Fuel code of the catalogue's first admitted fuel, 0 when none.
int catalogue_fuel(int w)
{
    const std::string& s = EDaten.WerzH[w].ZulBstS.Text;
    return s.empty() ? 0 : f_FuelCodeFromLetter(s[0]);
}

// Mass flow and volume flow of one load (the flows step).
void complete_flows(int w, int l, bool catalogue)
{
    TWerzE& we = EDaten.WerzE[w];
    const int code = CommonData1.AltermV.Code;
    P_SyncPairState(we.mW[l], we.VW[l], code);
    if (automatic(we.mW[l])) {
        P_DeriveHeaterMassFlow(w, l, catalogue);
        we.VW[l].Value = volume_from_mass(we, l);
    } else if (code != 1) {
        we.mW[l].Value = mass_from_volume(we, l);
    } else {
        we.VW[l].Value = volume_from_mass(we, l);
    }
}

// Combustion-air volume and mass flow of one load.
void complete_combustion_air(int w, int l)
{
    TWerzE& we = EDaten.WerzE[w];
    const int code = CommonData1.AltermLV.Code;
    // Air that neither the user nor the catalogue gives is the program's:
    // it follows the flue gas from then on (a changed heat output changes
    // both), instead of keeping the flow of the output it was first
    // derived for.
    // It stays open to the user: an appliance whose sheet states its air
    // (a room-sealed boiler with its own supply) is entered with it after
    // F4. A mark that fixed the value for good (bit 7) would lock the row
    // as if the edition forbade it; air so marked by an earlier save is
    // taken as derived.
    TZahl& given = code == 1 ? we.VbrLuft[l] : we.mVbrLuft[l];
    if (undefined_or_not_positive(given.Value) || given.State == kStateComputed) given.State = kStateDerivedOpen;
    if (undefined_or_not_positive(we.VbrLuft[l].Value))
        we.VbrLuft[l].Value = f_HeaterCombustionAirVolume(vx::heater_combustion_of(w), l);
    if (undefined_or_not_positive(we.mVbrLuft[l].Value))
        we.mVbrLuft[l].Value = f_HeaterCombustionAirMass(vx::heater_combustion_of(w), l);
    P_SyncPairState(we.VbrLuft[l], we.mVbrLuft[l], code);
    if (automatic(we.VbrLuft[l])) {
        we.VbrLuft[l].Value = f_HeaterCombustionAirVolume(vx::heater_combustion_of(w), l);
        we.mVbrLuft[l].Value = f_HeaterCombustionAirMass(vx::heater_combustion_of(w), l);
    } else if (code == 1) {
        // Air of 1.2 kg/m3. A volume equal to the one the program derives
        // (its own figure, taken as given once a job has read the project)
        // keeps the mass derived with it: the mass of the rounded figure
        // would let the job compute another air flow than the opened project.
        const vx::heater_combustion_data air = vx::heater_combustion_of(w);
        if (f_RealEQ(we.VbrLuft[l].Value, f_HeaterCombustionAirVolume(air, l)))
            we.mVbrLuft[l].Value = f_HeaterCombustionAirMass(air, l);
        else
            we.mVbrLuft[l].Value = f_RoundDecimals(5, we.VbrLuft[l].Value / 3600.0 * 1.2);
    } else {
        we.VbrLuft[l].Value = f_RoundDecimals(1, we.mVbrLuft[l].Value * 3600.0 / 1.2);
    }
}

void zero_if_undefined(TZahl& z)
{
    if (f_IsUndefined(z.Value)) z.Value = 0.0;
}

// Water-vapour mass flow (kg/s) of heat generator w at load l after the
// condensation stage.
double water_mass(int w, int l, int stage)
{
    vx::condensing_result r;
    P_FlueGasAfterCondensing(vx::heater_condensing_of(w, l), stage, vx::project_flue_gas_settings(), r);
    return r.mw;
}

} // namespace

void P_SyncPairState(TZahl& typedIf1, TZahl& derivedIf1, int code)
{
    if (code == 1) derivedIf1.State = typedIf1.State;
    else typedIf1.State = derivedIf1.State;
}

vx::heater_combustion_data vx::heater_combustion_of(int w)
{
    heater_combustion_data d;
    if (!vx::valid_heater_number(w)) return d;
    const TWerzE& we = EDaten.WerzE[w];
    d.Kategorie = we.Kategorie.Code;
    d.Brennstoff = we.Brennstoff.Code;
    d.BetriebOffen = we.BetriebOffen.Code;
    for (int l = 1; l <= 2; ++l) {
        d.QF[l] = we.QF[l].Value;
        d.Co2W[l] = we.Co2W[l].Value;
        d.mW[l] = we.mW[l].Value;
    }
    d.Beta = we.Beta;
    d.Brennstoffdurchsatz = we.GO.Brennstoffdurchsatz.Value;
    return d;
}

vx::heater_condensing_data vx::heater_condensing_of(int w, int l)
{
    heater_condensing_data d;
    if (!vx::valid_heater_number(w) || !valid_l(l)) return d;
    const TWerzE& we = EDaten.WerzE[w];
    d.Brennstoff = we.Brennstoff.Code;
    d.Co2W = we.Co2W[l].Value;
    d.TW = we.TW[l].Value;
    d.RelFeu = we.RelFeu[l].Value;
    d.mW = we.mW[l].Value;
    d.KondensGrad = we.KondensGrad[l].Value;
    d.exchanger_present = EDaten.WTE[w].Vorh.Code == 2;
    d.exchanger_KondensGrad = EDaten.WTE[w].KondensGrad[l].Value;
    return d;
}

bool vx::project_condensing_operation()
{
    // Asked once per section and step of the iteration. A multi-inlet run
    // follows the operation mode alone, so the heat generators are gathered
    // (on the stack) only for a single-inlet one.
    const bool efb = f_IsEFBCalc();
    if (!efb) return f_CondensingOperation({}, false, f_WetOperation(-1));
    std::array<heater_condensing_state, 30> hs{};
    const int n = std::clamp<int>(EDaten.E2B.WerzEN, 0, 30);
    for (int w = 1; w <= n; ++w) {
        heater_condensing_state& s = hs[static_cast<std::size_t>(w - 1)];
        const TWerzE& we = EDaten.WerzE[w];
        s.Kategorie = we.Kategorie.Code;
        s.first_load = f_FirstLoadIndex(w);
        s.exchanger_present = EDaten.WTE[w].Vorh.Code == 2;
        for (int l = 1; l <= 2; ++l) {
            s.KondensGrad[l] = we.KondensGrad[l].Value;
            s.exchanger_KondensGrad[l] = EDaten.WTE[w].KondensGrad[l].Value;
        }
    }
    return f_CondensingOperation(std::span<const heater_condensing_state>(hs.data(), static_cast<std::size_t>(n)), true,
                                 false);
}

double f_CatalogueLoadRatio(int w, int l)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return 1.0;
    if (!f_WerzSizedByQN(w) || !f_WerzIsCatalogueAppliance(w)) return 1.0;
    const double q1 = EDaten.WerzH[w].QN[1].Value, q2 = EDaten.WerzH[w].QN[2].Value;
    if (f_RealEQ(q2 - q1, 0.0)) return 1.0;
    return (EDaten.WerzE[w].QN[l].Value - q1) / (q2 - q1);
}

void P_DeriveHeatInput(int w, int l)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    TWerzE& we = EDaten.WerzE[w];
    if (!f_WerzSizedByQF(w) || !f_WerzSizedByQN(w) || !f_RealGT(we.QN[l].Value, 0.0)) {
        we.QF[l].Value = 0.0;
        return;
    }
    if (!automatic(we.QF[l])) return;
    double QF;
    if (f_WerzIsCatalogueAppliance(w)) {
        const TWerzE& h = EDaten.WerzH[w];
        QF = h.QF[1].Value + f_CatalogueLoadRatio(w, l) * (h.QF[2].Value - h.QF[1].Value);
    } else {
        // The nominal-load efficiency serves both loads.
        const double eta = automatic(we.Eta[2])
                               ? f_DefaultEfficiencyByOutput(we.Kategorie.Code, we.Brennstoff.Code, we.QN[l].Value)
                               : we.Eta[2].Value;
        QF = (f_IsUndefined(eta) || f_RealEQ(eta, 0.0)) ? Undefiniert : we.QN[l].Value / eta;
    }
    we.QF[l].Value = f_RoundDecimals(2, QF);
}

void P_DeriveHeaterCO2(int w, int l, bool catalogue)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    TWerzE& we = EDaten.WerzE[w];
    if (!automatic(we.Co2W[l])) return;
    const int cat = we.Kategorie.Code, fuel = we.Brennstoff.Code;
    const double QN = we.QN[l].Value;
    double co2;
    if (catalogue) {
        // The catalogue was measured with its first admitted fuel; another
        // fuel scales the load-dependent part by the ratio of the curves.
        const int fc = catalogue_fuel(w);
        double c = 1.0;
        if (fc != fuel) {
            const double g = f_DefaultCO2ByOutput(cat, fuel, QN);
            c = f_RealEQ(g, 0.0) ? 1.0 : f_DefaultCO2ByOutput(cat, fc, QN) / g;
        }
        const TWerzE& h = EDaten.WerzH[w];
        co2 = h.Co2W[1].Value + f_CatalogueLoadRatio(w, l) * c * (h.Co2W[2].Value - h.Co2W[1].Value);
    } else {
        co2 = f_DefaultCO2ByCategory(cat);
        if (f_IsUndefined(co2)) co2 = f_DefaultCO2ByOutput(cat, fuel, QN);
    }
    we.Co2W[l].Value = f_RoundDecimals(4, co2);
}

void P_DeriveHeaterMassFlow(int w, int l, bool catalogue)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    TWerzE& we = EDaten.WerzE[w];
    if (!automatic(we.mW[l]) || !f_WerzSizedByQF(w)) return;
    const int cat = we.Kategorie.Code, fuel = we.Brennstoff.Code;
    const double co2 = we.Co2W[l].Value, QF = we.QF[l].Value;
    double m;
    if (catalogue) {
        const int fc = catalogue_fuel(w);
        double c = 1.0;
        if (fc != fuel) {
            const double g = f_FlueGasMassFlowFromCO2(cat, fuel, co2, QF);
            c = f_RealEQ(g, 0.0) ? 1.0 : f_FlueGasMassFlowFromCO2(cat, fc, co2, QF) / g;
        }
        const TWerzE& h = EDaten.WerzH[w];
        const double r = f_CatalogueLoadRatio(w, l);
        const double burnt = fc == fuel ? between_catalogue_loads(h, cat, fuel, r, co2, QF) : Undefiniert;
        m = !f_IsUndefined(burnt) ? burnt : h.mW[1].Value + r * c * (h.mW[2].Value - h.mW[1].Value);
    } else {
        m = f_FlueGasMassFlowFromCO2(cat, fuel, co2, QF);
    }
    we.mW[l].Value = f_RoundDecimals(5, m);
}

void P_DeriveFlueGasTemperature(int w, int l, bool catalogue)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    TWerzE& we = EDaten.WerzE[w];
    if (!automatic(we.TW[l])) return;
    double T;
    if (catalogue) {
        const TWerzE& h = EDaten.WerzH[w];
        T = h.TW[1].Value + f_CatalogueLoadRatio(w, l) * (h.TW[2].Value - h.TW[1].Value);
    } else {
        if (we.Kategorie.Code == vx::kCategoryMasonryHeater) {
            const TGO& go = we.GO;
            T = f_RealGT(go.xFR.Value * go.yFR.Value * go.zFR.Value, 0.0) ? go.TW.Value : vx::kCelsiusZero;
        } else {
            T = f_DefaultFlueTempByCategory(we.Kategorie.Code);
        }
        if (f_IsUndefined(T)) {
            // No default for this category: the value becomes the user's.
            we.TW[l].State &= ~3;
            return;
        }
    }
    we.TW[l].Value = f_RoundDecimals(1, T);
}

bool f_HeaterSteamCapable(int w)
{
    if (!vx::valid_heater_number(w) || f_WerzIsCatalogueAppliance(w)) return false;
    switch (EDaten.WerzE[w].Kategorie.Code) {
    case 10: case 20: case 50: case 60: case 65: case 70: case 71: case 75: case 100: return true;
    default: return false;
    }
}

bool f_HeaterSteamDataUsed(int w) { return f_HeaterSteamCapable(w) && EDaten.WerzE[w].Check_Dampf.Code == 2; }

void P_DeriveHeaterSteamValues(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    if (f_HeaterSteamDataUsed(w)) {
        we.QN[2].Value = f_SteamEnthalpyTerm(we.Dampf_N[2].Value, we.Dampf_P[2].Value, we.Dampf_TSW[2].Value);
        if (f_HeaterHasMinLoad(w))
            we.QN[1].Value = f_SteamEnthalpyTerm(we.Dampf_N[1].Value, we.Dampf_P[1].Value, we.Dampf_TSW[1].Value);
        we.QN[1].State = kStateComputed;
        we.QN[2].State = kStateComputed;
    } else if (we.Kategorie.Code == vx::kCategoryMasonryHeater) {
        // A masonry heater gives off its heat through its active surface.
        we.QNminAngegeben.Code = 1;
        we.QN[2].Value = f_RoundDecimals(1, we.GO.AktiveOberflaeche.Value * we.GO.SpezifischeWaermeleistung.Value);
        we.QN[1].Value = we.QN[2].Value;
        we.QN[1].State = kStateComputed;
        we.QN[2].State = kStateComputed;
    } else {
        we.QN[1].State = 0;
        we.QN[2].State = 0;
    }
}

// The flue-gas outlet area of an open fireplace. Where the outlet takes the
// cross-section of what follows it, the run gives it the area of the first
// item of its flue path: its own connecting piece, or without connecting
// pieces the chimney section of its strand. The draught it needs is derived
// from that same area, so that the proof prints the value the calculation
// uses.
namespace {
double stove_outlet_area(int w)
{
    TQuerschnittE q = EDaten.WerzE[w].QS[1];
    const double own = f_QArea(q, false, false);
    if (!f_WerzQSAuto(w) || f_RealGT(own, 0.0)) return own;
    const std::int32_t s = f_StrandOfWerz(w);
    std::int32_t a = -1;
    if (!f_HasVerbst()) {
        a = f_SManSetOfLetter(std::max(s, 1));
    } else {
        const std::int32_t pos = f_WerzPosInStrand(s, w);
        if (s >= 1 && pos >= 1) a = f_VManSetOfLetter(f_WerzOwnVerbNumber(s, pos));
    }
    if (a < 0 || a > 95) return own;
    return f_AKManSectionArea(a, f_AKManFlueSection(a), 1, 0, true);
}
} // namespace

void P_DeriveStoveData(int w, bool catalogue)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    we.OKOeAF.Value = f_CrossSectionFromOutline(we.OKSeiten.Code, we.OKBoForm.Code, we.OKOeForm.Code,
                                                we.OKBoA.Value, we.OKBoB.Value, we.OKOeH.Value);
    if (catalogue) return;
    if (f_HasBits(we.Co2W[2].State, 3)) we.Co2W[2].Value = 0.01;
    if (f_HasBits(we.mW[2].State, 3)) we.mW[2].Value = f_StoveMassFlow(w);
    if (f_HasBits(we.TW[2].State, 3)) we.TW[2].Value = 353.0;
    if (!f_HasBits(we.PW[2].State, 3)) return;
    // The draught an open fireplace needs: the dynamic pressure of its flue
    // gas in its outlet, times the flow safety coefficient.
    P_PresetAmbientBySystemType(EDaten.UmgE, EDaten.NL, f_SystemType(), f_NormSeries2(), f_WetOperation(-1),
                                f_SchoLenFK());
    const double R = f_MixGasConstant(we.Brennstoff.Code, false, we.Co2W[2].Value, 0.0, 1.0);
    const double pL = f_AirPressureAtTemp(vx::kStandardAirKelvin);
    const double A = stove_outlet_area(w);
    const double rho = pL / R / we.TW[2].Value;
    if (f_RealGT(A, 0.0) && f_RealGT(rho, 0.0)) {
        const double m = we.mW[2].Value;
        we.PW[2].Value = f_RoundDecimals(1, EDaten.UmgE.SE.Value * 0.5 * m * m / rho / (A * A));
    } else {
        we.PW[2].Value = Undefiniert;
    }
}

void P_HeaterCondensateAmount(int w, int l)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    EDaten.WerzE[w].KondensMenge[l].Value =
        f_RoundDecimals(5, (water_mass(w, l, 0) - water_mass(w, l, 1)) * 3600.0 / 1000.0);
}

void P_HeatExchangerCondensateAmount(int w, int l)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    EDaten.WTE[w].KondensMenge[l].Value =
        f_RoundDecimals(5, (water_mass(w, l, 1) - water_mass(w, l, 2)) * 3600.0 / 1000.0);
}

double f_HeatExchangerHeat(int w, int l)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return Undefiniert;
    const TWerzE& we = EDaten.WerzE[w];
    const double TW = we.TW[l].Value, T2 = EDaten.WTE[w].T2[l].Value;
    // An exchanger cannot leave the flue gas hotter than it came.
    if (f_IsUndefined(TW) || f_IsUndefined(T2) || f_RealGT(T2, TW)) return Undefiniert;
    const double cp = f_FlueGasSpecificHeat(we.Brennstoff.Code, we.Co2W[l].Value, TW);
    const double sensible = we.mW[l].Value * 0.001 * cp * (TW - T2);
    // Latent heat of the condensed water, 2300 kJ/kg.
    const double latent = (water_mass(w, l, 1) - water_mass(w, l, 2)) * 2300.0;
    const double q = sensible + latent;
    return std::isfinite(q) ? f_RoundDecimals(2, q) : Undefiniert;
}

void P_DeriveHeatExchangerData(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    TWT& wt = EDaten.WTE[w];
    wt.QS[1].QY = wt.QS[1].QX;
    wt.Q[1].State = 3;
    wt.Q[2].State = 3;
    wt.T2[1].State = wt.T2[2].State;
    wt.dP[1].State = wt.dP[2].State;
    const bool minLoad = f_HeaterHasMinLoad(w);
    if (minLoad) {
        if (automatic(wt.T2[1])) {
            wt.T2[1].Value = f_ScaleTempByLoad(wt.T2[2].Value, we.TW[2].Value, we.TW[1].Value);
            // Never below 30 degC.
            if (f_RealLT(wt.T2[1].Value, 303.0)) wt.T2[1].Value = 303.0;
        }
        if (automatic(wt.dP[1]))
            wt.dP[1].Value = f_ScalePressureBySquaredRatio(wt.dP[2].Value, we.QN[2].Value, we.QN[1].Value);
    }
    for (int l = 2; l >= f_FirstLoadIndex(w); --l) {
        wt.T2[l].State = 0;
        P_SetBits(wt.KondensMenge[l].State, kStateComputed);
        P_HeatExchangerCondensateAmount(w, l);
        if (f_HasBits(wt.Q[l].State, 3)) wt.Q[l].Value = f_HeatExchangerHeat(w, l);
    }
    if (f_RealLT(we.TW[2].Value, wt.T2[2].Value)) wt.T2[2].Value = we.TW[2].Value;
    if (minLoad && f_RealLT(we.TW[1].Value, wt.T2[1].Value)) wt.T2[1].Value = we.TW[1].Value;
}

void P_SpecialHeaterDefaults(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    auto yes = [](TAuswahlCode& a, int code, std::int32_t state) {
        a.Code = code;
        a.State = state;
    };
    yes(we.QNminAngegeben, 2, 5);
    yes(we.MitGeblaese, 2, 5);
    yes(we.PWGeregelt, 2, 5);
    yes(we.RSSVorh, 2, 5);
    yes(we.RSSOptional, 1, 5);
    yes(EDaten.RSSE[w].Vorh, 2, kStateComputed);
    yes(EDaten.RSSE[w].ImWErz, 2, 5);
    we.PWXFak.Code = 1;
    we.PWXFak.State = 1;
    for (int l = 1; l <= 2; ++l) {
        we.TW[l].Value = 298.0;
        we.TW[l].State = kStateComputed;
        we.TW[l].Quantity = 12;
        we.TW[l].Unit = 2;
    }
    we.PW[1].Value = -25.0;
    we.PW[1].State = kStateComputed;
    we.PW[1].Quantity = 14;
    we.PW[1].Unit = 1;
    // The positive pressure at nominal load grows with the modulation range:
    // -25 Pa at the minimal load, scaled by (2 / (QN1/QN2 + 1))^2.2.
    const double q1 = we.QN[1].Value, q2 = we.QN[2].Value;
    double pw2 = 0.0;
    if (f_RealNE(q2, 0.0) && f_RealNE(q1 / q2 + 1.0, 0.0)) {
        const double r = f_RealPower(2.0 / (q1 / q2 + 1.0), 2.2);
        // Halves to even, as the stored files of this appliance class have it.
        if (!f_IsUndefined(r) && std::isfinite(r)) pw2 = -std::nearbyint(25.0 * r);
        else pw2 = Undefiniert;
    }
    we.PW[2].Value = pw2;
    we.PW[2].State = kStateComputed;
    we.PW[2].Quantity = 14;
    we.PW[2].Unit = 1;
    for (int l = 2; l >= f_FirstLoadIndex(w); --l) complete_combustion_air(w, l);
}

void P_CompleteHeaterData(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    if (vx::gEngineContext.edition31()) {
        we.KategorieVorwahl.Code = 70;
        we.KategorieVorwahl.State = kStateComputed;
        we.Kategorie.Code = 70;
    }
    const bool catalogue = f_WerzIsCatalogueAppliance(w);
    // An emission sheet's efficiency kept as its percentage (a project saved
    // while the catalogue's figure was taken over unconverted) is a fraction.
    if (f_RealGT(we.BIVEta.Value, 2.0)) we.BIVEta.Value *= 0.01;
    const int cat = we.Kategorie.Code;
    const int fuel = we.Brennstoff.Code;
    if (cat == vx::kCategoryOpenFireplace) {
        P_SyncPairState(we.Co2W[2], we.O2W[2], CommonData1.AlterCo2O2.Code);
        we.VW[2].State = we.mW[2].State;
        P_DeriveStoveData(w, catalogue);
        we.O2W[2].Value = f_O2FromCO2(fuel, we.Co2W[2].Value);
        we.VW[2].Value = f_VolumeFlowFromMassFlow(fuel, we.Co2W[2].Value, Undefiniert, we.mW[2].Value,
                                                  vx::project_condensing_operation(),
                                                  vx::project_flue_gas_settings());
    } else if (cat == vx::kCategoryMasonryHeater) {
        P_TrolDeriveGOA(w);
        P_DeriveHeaterSteamValues(w);
        P_DeriveHeatInput(w, 2);
        P_TrolDeriveGOB(w);
    } else if (cat == 100) {
        for (int l = 2; l >= 1; --l) {
            for (TZahl* z : {&we.QN[l], &we.Eta[l], &we.Co2W[l], &we.O2W[l], &we.mW[l], &we.VW[l]})
                zero_if_undefined(*z);
            // The humidity enters the flow conversion: it is made defined
            // first, so that a category-100 appliance ends with defined flows.
            zero_if_undefined(we.RelFeu[l]);
            complete_flows(w, l, catalogue);
            if (f_IsUndefined(we.TW[l].Value)) we.TW[l].Value = vx::kCelsiusZero;
            for (TZahl* z : {&we.PW[l], &we.PWX[l], &we.PWG[l], &we.HGV[l], &we.KondensGrad[l],
                             &we.KondensMenge[l], &we.RelFeu[l]})
                zero_if_undefined(*z);
            P_DeriveFlueGasTemperature(w, l, catalogue);
            P_HeaterDraughtFromPressures(w, l, catalogue);
        }
    } else {
        for (int l = 2; l >= f_FirstLoadIndex(w); --l) {
            const int qfCode = CommonData1.AlterQFEta.Code;
            P_SyncPairState(we.QF[l], we.Eta[l], qfCode);
            if (automatic(we.QF[l])) {
                P_DeriveHeatInput(w, l);
                we.Eta[l].Value = f_QuotientRound4(we.QF[l].Value, we.QN[l].Value);
            } else if (qfCode == 1) {
                we.Eta[l].Value = f_QuotientRound4(we.QF[l].Value, we.QN[l].Value);
            } else {
                we.QF[l].Value = f_QuotientRound2(we.Eta[l].Value, we.QN[l].Value);
            }
            const int co2Code = CommonData1.AlterCo2O2.Code;
            P_SyncPairState(we.Co2W[l], we.O2W[l], co2Code);
            if (automatic(we.Co2W[l])) {
                P_DeriveHeaterCO2(w, l, catalogue);
                we.O2W[l].Value = f_O2FromCO2(fuel, we.Co2W[l].Value);
            } else if (co2Code == 1) {
                we.O2W[l].Value = f_O2FromCO2(fuel, we.Co2W[l].Value);
            } else {
                we.Co2W[l].Value = f_CO2FromO2(fuel, we.O2W[l].Value);
            }
            complete_flows(w, l, catalogue);
            P_DeriveFlueGasTemperature(w, l, catalogue);
            P_HeaterDraughtFromPressures(w, l, catalogue);
        }
    }
    for (int l = 2; l >= f_FirstLoadIndex(w); --l) {
        P_SetBits(we.KondensMenge[l].State, kStateComputed);
        if (!f_WerzKategorieIsBase(w)) we.KondensGrad[l].Value = 0.0;
        P_HeaterCondensateAmount(w, l);
        if (!f_WerzFanOrUnknownE(w)) EDaten.RSSE[w].Vorh.Code = 1;
        we.Beta.Value = f_RoundDecimals(2, f_HeaterAirToFlueGasRatio(vx::heater_combustion_of(w)));
        complete_combustion_air(w, l);
        if (we.Kategorie.Code == 71) P_SpecialHeaterDefaults(w);
    }
}
