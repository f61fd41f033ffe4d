#include "calc/heaters/heater_outlet_values.h"

#include "air/air_service.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

#include <cmath>

namespace {


// d of the part-load CO2 law 1 / (x / CO2 + (x - 1) d) by fuel code: the
// excess-air growth of a burner with automatic fuel feed when it throttles.
struct fuel_d {
    int fuel;
    double d;
};
constexpr fuel_d kPartLoadCO2D[] = {
    {10, 0.9349593495934959}, {11, 0.9349593495934959}, {12, 0.8469055374592834},
    {13, 0.851063829787234},  {14, 0.851063829787234},  {15, 0.9218436873747495},
    {20, 1.420911528150134},  {21, 1.4555256064690028}, {25, 0.0},
    {101, 0.0},               {102, 0.0},               {30, 1.8518518518518519},
    {31, 1.4882506527415145}, {40, 1.1666666666666667}, {50, 0.45390070921985815},
    {60, 0.5778491171749599}, {70, 0.8320726172465961}, {80, 1.1111111111111112},
    {81, 1.271186440677966},  {85, 0.9172932330827067}, {86, 0.9172932330827067},
};
constexpr double kPartLoadCO2DOther = 1.0;

double part_load_d(int fuel)
{
    for (const auto& r : kPartLoadCO2D)
        if (r.fuel == fuel) return r.d;
    return kPartLoadCO2DOther;
}

} // namespace

bool f_WTZeroDraughtWithDP(int w)
{
    if (!vx::valid_heater_number(w)) return false;
    const auto& wt = EDaten.WTE[w];
    return f_RealEQ(EDaten.WerzE[w].PW[2].Value, 0.0) && wt.Vorh.Code == 2 && f_RealGT(wt.dP[2].Value, 0.0);
}

bool f_WTDraughtCompensated(int w, int)
{
    return f_WTZeroDraughtWithDP(w) && EDaten.WTE[w].ZugBedarfKompensieren.Code == 2;
}

double f_WTPressureDrop(int w, int load)
{
    if (!vx::valid_heater_number(w)) return 0.0;
    const int li = f_HeaterLoadIndex(w, load);
    const auto& wt = EDaten.WTE[w];
    if (wt.Vorh.Code != 2 || f_WTDraughtCompensated(w, load)) return 0.0;
    return wt.dP[li].Value;
}

double f_WerzDraughtRequirement(int w, int load)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int li = f_HeaterLoadIndex(w, load);
    return EDaten.WerzE[w].PW[li].Value + f_HeaterOutletPressureTerm(w, li) + f_WTPressureDrop(w, load);
}

double f_WerzOutletTW(int w, int load)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int li = f_HeaterLoadIndex(w, load);
    if (EDaten.WTE[w].Vorh.Code == 2) return EDaten.WTE[w].T2[li].Value;
    return EDaten.WerzE[w].TW[li].Value;
}

double f_WerzFlowResistance(int w, int load)
{
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const int li = f_HeaterLoadIndex(w, load);
    const TWerzE& we = EDaten.WerzE[w];
    const double r = we.Kategorie.Code == 80 ? we.PW[li].Value : we.HGV[li].Value;
    return r + f_WTPressureDrop(w, load);
}

void P_SetAutoValues5(TZahl* fields, const std::array<double, 5>& values)
{
    for (int i = 0; i < 5; ++i)
        if (!f_IsUndefined(values[i]) && (fields[i].State & 1) != 0) fields[i].Value = values[i];
}

namespace {

void set_auto3(TZahl* fields, double a, double b, double c)
{
    const std::array<double, 3> v{a, b, c};
    for (int i = 0; i < 3; ++i)
        if (!f_IsUndefined(v[i]) && (fields[i].State & 1) != 0) fields[i].Value = v[i];
}

} // namespace

namespace {

using TCurveInputs = vx::TRunCaches::THeaterCurveInputs;

// What the curves of heat generator w are preset from, besides the outside
// temperature: its kind, its flow resistance, outlet temperature and fan
// pressure per load.
void curve_inputs(int w, TCurveInputs& in)
{
    const TWerzE& we = EDaten.WerzE[w];
    // What the heat generator is (asked once: the curves do not change it).
    const bool expertConstMass = f_GutachterWerzConstMass(w);
    in.ConstMassFlow = f_WerzConstMassFlow(w);
    int G = (we.Kategorie.Code / 10) * 10;
    if (expertConstMass) G = 9999;
    else if (G == 50 && we.MitGeblaese.Code == 2 && we.Kategorie.Code != 57 && we.Kategorie.Code != 59)
        G = 501;
    in.Kind = G;
    for (int f = 1; f <= 2; ++f) {
        in.R[f] = f_WerzFlowResistance(w, f);
        in.TWo[f] = f_WerzOutletTW(w, f);
        // A heat generator without a minimal load gets its nominal-load curve twice.
        in.PWG[f] = -we.PWG[f_HeaterLoadIndex(w, f)].Value;
    }
}

void preset_curves(int w, int slot, bool set, const TCurveInputs& in)
{
    TKennlinie& k = EDaten.WerzE[w].Kennlinie;
    const double T = EDaten.UmgE.TuV[slot == 1 ? 1 : 0].Value;
    const double b = set ? 0.0 : Undefiniert;
    if (set) k.NachDIN.Code = 2;
    for (int f = 1; f <= 2; ++f) {
        const double R = in.R[f];
        const double TWo = in.TWo[f];
        const double PWG = in.PWG[f];
        std::array<double, 5> bi{PWG, b, R, b, b};
        std::array<double, 5> ba{b, b, R, b, b};
        std::array<double, 3> yi{TWo - vx::kCelsiusZero, b, b};
        switch (in.Kind) {
        case 30:
            ba = {b, b, 13.5, b, b};
            break;
        case 40:
            ba = {b, b, 3.6, b, b};
            yi = {T - vx::kCelsiusZero, TWo - T, -1.0};
            break;
        case 50:
        case 90:
            bi = {PWG, b, b, b, R};
            ba = {b, b, 13.5, b, b};
            yi = {b, TWo - vx::kCelsiusZero, 0.0};
            break;
        case 501:
            ba = {b, b, 13.5, b, b};
            yi = {b, TWo - vx::kCelsiusZero, 0.4};
            break;
        default: break;
        }
        if (in.ConstMassFlow) bi = {0, 0, 0, 0, 0};
        P_SetAutoValues5(&k.bi(f, 0), bi);
        P_SetAutoValues5(&k.ba(f, 0), ba);
        set_auto3(&k.yi(f, 0), yi[0], yi[1], yi[2]);
        set_auto3(&k.ya(f, 0), T - vx::kCelsiusZero, b, b);
    }
}

} // namespace

void P_WerzPresetKennlinie(int w, int slot, bool set)
{
    if (!vx::valid_heater_number(w)) return;
    TCurveInputs in;
    curve_inputs(w, in);
    preset_curves(w, slot, set, in);
}

// Within a run the heat generators' data do not change (they are completed
// before it starts): what a heat generator's curves are preset from, but
// the outside temperature, is worked out in the run's first case and taken
// by the later ones.
void P_PresetAllKennlinien(int slot, bool set)
{
    for (int w = 1; w <= EDaten.E2B.WerzEN && w <= 30; ++w) {
        auto& kept = vx::gCalc.Caches.HeaterCurvesKept[w];
        preset_curves(w, slot, set,
                      vx::once_per_run(kept.Run, kept.Inputs, [w](TCurveInputs& in) { curve_inputs(w, in); }));
    }
}

double f_WerzDraughtAtPartLoad(int letter, int load, bool firstSet, double x)
{
    const int w = f_WerzSetOfLetter(letter);
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const TWerzE& we = EDaten.WerzE[w];
    const int li = f_HeaterLoadIndex(w, load);
    if (f_WerzKategorieNone(w)) return we.PW[li].Value;
    if (f_IsEFBCalc()) x = 1.0;
    double c[5];
    for (int i = 0; i < 5; ++i) c[i] = firstSet ? we.Kennlinie.bi(li, i).Value : we.Kennlinie.ba(li, i).Value;
    return f_Polynomial(c, x);
}

double f_WerzTWAtPartLoad(int letter, int load, bool firstSet, double x)
{
    const int w = f_WerzSetOfLetter(letter);
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const TWerzE& we = EDaten.WerzE[w];
    const int li = f_HeaterLoadIndex(w, load);
    if (f_WerzKategorieNone(w)) return we.TW[li].Value;
    if (f_IsEFBCalc()) x = 1.0;
    double k[3];
    for (int i = 0; i < 3; ++i) k[i] = firstSet ? we.Kennlinie.yi(li, i).Value : we.Kennlinie.ya(li, i).Value;
    // A falling law (negative exponent) is the dilution of a draught
    // diverter: what the chimney draws beyond the appliance's own flue gas is
    // room air, so the gas cools as the flow grows (EN 13384-2, appliances
    // with draught diverter). Below the appliance's own flow the diverter
    // spills instead, and what reaches the flue is the appliance's gas at its
    // outlet temperature; read on, the law would heat it without bound
    // (1e10 K at a standstill) and no balance with such a rest could hold.
    if (f_RealLT(k[2], 0.0) && f_RealLT(x, 1.0)) x = 1.0;
    return f_PowerLawCapped(std::span<const double, 3>(k, 3), x, 1e10) + vx::kCelsiusZero;
}

double f_WerzCO2AtPartLoad(int letter, int load, bool apply, double x)
{
    const int w = f_WerzSetOfLetter(letter);
    if (!vx::valid_heater_number(w)) return Undefiniert;
    const TWerzE& we = EDaten.WerzE[w];
    const int li = f_HeaterLoadIndex(w, load);
    const double co2 = we.Co2W[li].Value;
    if (f_WerzKategorieNone(w)) return co2;
    if (f_IsEFBCalc()) x = 1.0;
    if (!apply || !f_RealGT(co2, 0.0)) return 0.0;
    if (!f_WerzAutoFuelFeed(w)) return co2;
    const int fuel = we.Brennstoff.Code;
    const double co2max = f_FuelCO2Max(fuel);
    const double divisor = x / co2 + (x - 1.0) * part_load_d(fuel);
    if (!f_RealGT(divisor, 0.0)) return co2max;
    const double r = 1.0 / divisor;
    return f_RealGT(r, co2max) ? co2max : r;
}

double f_LvbAirPressureAtPartLoad(int n, double x1, double x)
{
    const double def = f_LvbDPLBasis(-1);
    if (f_IsEFBCalc()) x = 1.0;
    if (n < 1 || n > 30) return def;
    const double c0 = BDaten.LvbB[n].dPL, c1 = BDaten.LvbB[n].n50;
    if (f_RealGT(x, 0.0) && f_RealGT(x1, 0.0) && f_RealGE(c0, 0.0)) return c0 * f_RealPower(x, c1);
    return def;
}

void P_WerzAlignDraughtSigns(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    const double a = we.PW[1].Value, b = we.PW[2].Value;
    if ((f_RealLT(a, 0.0) && f_RealGT(b, 0.0)) || (f_RealGT(a, 0.0) && f_RealLT(b, 0.0))) {
        we.PW[1] = we.PW[2];
        we.PWG[1] = we.PWG[2];
        we.HGV[1] = we.HGV[2];
    }
}

void P_WerzEntryValue(int c, int w, int& item, bool ownPath, double& value, int& node)
{
    if (ownPath) {
        node = -1;
        item = (w >= 1 && w <= 30) ? WerzPaths[w].Abgas.Items[1] : 0;
    } else {
        node = f_PathEntryNode(w);
        item = f_PathEntryItem(w);
    }
    value = (c >= 0 && c <= 123 && vx::flue_items::in_table(item))
                ? BDaten.Ber[c].ItemErg[result_index::DraughtOverRoomPressure][item]
                : Undefiniert;
}
