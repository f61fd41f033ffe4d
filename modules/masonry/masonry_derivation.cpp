#include "modules/masonry/masonry_derivation.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/physics/fuel_data.h"
#include "core/context/core_context.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_formulas.h"
#include "modules/masonry/masonry_state.h"
#include "modules/masonry/masonry_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::int32_t kStateDerived = 129; // bits 0 and 7: the module's value, shown locked
// K: the temperature the module hands on when no flue gas flows; no flue
// gas leaves the passes colder.
constexpr double kNoFlowTemperature = 273.0;
// Records of the passes held per heater.
constexpr int kMaxPasses = 20;

bool yes(std::int32_t code) { return code == 2; }

void derive(TZahl& z, double v)
{
    if (f_HasBits(z.State, 1)) z.Value = v;
}

double R(int n, double x) { return f_RoundDecimals(n, x); }
double F(double x) { return f_TrolLimitFactor(x); }
// f x v, undefined with an undefined factor or value.
double times(double f, double v) { return (f_IsUndefined(f) || f_IsUndefined(v)) ? Undefiniert : f * v; }
// a / b, undefined unless b is positive.
double per(double a, double b) { return (f_IsUndefined(a) || !f_RealGT(b, 0.0)) ? Undefiniert : a / b; }
double root(double x) { return (f_IsUndefined(x) || f_RealLT(x, 0.0)) ? Undefiniert : std::sqrt(std::max(x, 0.0)); }

// The first fire-chamber width, height and glass-door steps (fire-chamber
// proposal), then the height and the door, which depend on each other.
void derive_fire_chamber(int w, double B, double n)
{
    TGO& g = EDaten.WerzE[w].GO;
    TGOErg& r = GOErg[w];
    if (TrolProposeFireChamber) {
        double x = g.xFR.Value, y = g.yFR.Value, A = g.AFR.Value;
        if (!f_RealGT(A, 0.0) || !f_TrolInLimits(r.AFRMin, A, r.AFRMax)) A = n;
        if (!f_RealGT(x, 0.0) || !f_TrolInLimits(r.xFRMin, x, r.xFRMax)) {
            x = y = root(A);
        } else {
            y = per(A, x);
            // A chamber twice as long as wide burns unevenly: make it square.
            if (f_RealGE(f_TrolAspectRatio(x, y), 2.0)) x = y = root(A);
        }
        g.xFR.Value = R(2, x);
        g.yFR.Value = R(2, y);
    }
    g.AFR.Value = R(4, times(g.xFR.Value, g.yFR.Value));

    // The door may be no wider than the chamber and no higher than it, and
    // the required height depends on the door area: three rounds settle both.
    const bool glass = yes(g.Glastuer.Code);
    for (int round = 1; round <= 3; ++round) {
        r.AGlastuer = R(4, times(g.xGlastuer.Value, g.yGlastuer.Value));
        const double v = f_TrolChamberHeight(glass, B, g.xFR.Value, g.yFR.Value, r.AGlastuer);
        r.zFRMin = R(2, times(F(0.95), v));
        r.zFRMax = R(2, times(F(1.07), v));
        if (TrolProposeFireChamber && !f_TrolFireCheck2(w)) g.zFR.Value = R(2, v);
        g.xGlastuer.Value = f_RealMin(g.xFR.Value, g.xGlastuer.Value);
        g.yGlastuer.Value = f_RealMin(g.zFR.Value, g.yGlastuer.Value);
        r.AGlastuer = R(4, times(g.xGlastuer.Value, g.yGlastuer.Value));
    }
}

} // namespace

void P_TrolDeriveGOA(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    TGO& g = we.GO;
    TGOErg& r = GOErg[w];
    const int fuel = we.Brennstoff.Code;
    const int type = g.Bauart.Code;

    for (TZahl* z : {&g.Speicherdauer, &g.SpezifischeWaermeleistung, &g.Heizflaechentemperatur, &g.Brennstoffmenge,
                     &g.Abbranddauer, &g.Brennstoffdurchsatz, &g.WandDicke})
        z->State = kStateDerived;
    g.AktiveOberflaeche.State = 0;
    // A storage output above 20 kW lies outside these rules; it falls back
    // to 4 kW, a small heater that the rules cover.
    if (f_RealGT(g.QN.Value, 20.0)) g.QN.Value = 4.0;

    const double rate = f_TrolRateByType(type);
    r.SpeicherdauerMin = R(2, times(F(0.85), rate));
    r.SpeicherdauerMax = R(2, times(F(1.15), rate));
    derive(g.Speicherdauer, rate);

    const double q = f_TrolFactorByType(type, g.AbstandZuVerkleidung.Value);
    r.SpezWLMin = R(4, times(F(0.9), q));
    r.SpezWLMax = R(4, times(F(1.1), q));
    derive(g.SpezifischeWaermeleistung, q);
    EDaten.HGZE[w].AbstandZuVerkleidung.Value = g.AbstandZuVerkleidung.Value;

    const double T = f_TrolTempByType(type);
    r.HFTempMin = R(0, f_IsUndefined(T) ? T : T - 5.0);
    r.HFTempMax = R(0, f_IsUndefined(T) ? T : T + 5.0);
    derive(g.Heizflaechentemperatur, T);

    const double A = R(2, per(g.QN.Value, g.SpezifischeWaermeleistung.Value));
    r.AktOberflMin = A;
    r.AktOberflMax = R(2, times(1.5, A));
    if (TrolProposeSurface) g.AktiveOberflaeche.Value = A;

    P_DeriveHeaterSteamValues(w);
    derive(we.Eta[2], R(3, f_DefaultEfficiencyByOutput(we.Kategorie.Code, fuel, we.QN[2].Value)));
    // An efficiency not above 0 is no efficiency: no heat input from it.
    derive(we.QF[2], R(1, per(we.QN[2].Value, we.Eta[2].Value)));

    derive(g.Brennstoffmenge, R(2, f_TrolRatio(we.QN[2].Value, rate, f_TrolFuelValue(fuel), we.Eta[2].Value)));
    derive(g.Abbranddauer, R(2, f_TrolFuelFactor(fuel)));
    derive(g.Brennstoffdurchsatz, R(2, per(g.Brennstoffmenge.Value, g.Abbranddauer.Value)));
    const double B = g.Brennstoffdurchsatz.Value;

    const double n = f_TrolFloorArea(B);
    r.AFRMin = R(4, times(F(0.9), n));
    r.AFRMax = R(4, times(F(1.25), n));
    r.xFRMin = 0.22;
    r.xFRMax = R(2, times(2.0, root(n)));
    r.yFRMin = 0.22;
    r.yFRMax = R(2, times(2.0, g.xFR.Value));
    derive_fire_chamber(w, B, n);

    r.WandDickeMin = f_TrolWallMin(type, 0);
    r.WandDickeMax = f_TrolWallMax(type, 0);
    if (TrolProposeFireChamber && !f_TrolWallCheck(w))
        g.WandDicke.Value = R(2, (r.WandDickeMin + r.WandDickeMax) / 2.0);

    const double grate = f_TrolGrateArea(B);
    r.ARostMin = R(4, times(F(0.9), grate));
    r.ARostMax = R(4, times(F(1.1), grate));
    if (TrolProposeFireChamber && !f_TrolFireCheck3(w)) g.ARost.Value = R(4, grate);

    r.QNAnteil = times(0.0008, we.QN[2].Value);
    r.AFRInnen = R(4, f_TrolInnerSurface(yes(g.Glastuer.Code), B, r.AGlastuer));
    EDaten.HGZE[w].Bauart.Code = type;
    r.VLuftGO = R(1, times(12.5, B));
    r.QLeistungGO = R(1, times(8.0, B));

    // From here on the module owns the flue-gas values of the nominal load.
    we.Typ.Code = 0;
    we.QNminAngegeben.Code = 1;
    for (TZahl* z : {&we.Co2W[2], &we.mW[2], &we.TW[2], &we.PW[2], &we.HGV[2], &we.VbrLuft[2]}) P_SetBits(z->State, 1);

    double m = 0.0, TW = kNoFlowTemperature, p = 0.0;
    if (f_RealGT(g.xFR.Value, 0.0) && f_RealGT(g.yFR.Value, 0.0) && f_RealGT(g.zFR.Value, 0.0)) {
        r.Lambda = f_TrolLambda(fuel, g.Luftzufuhr.Code);
        m = R(5, f_TrolMassFlow(fuel, r.Lambda, B));
        TW = g.TW.Value;
        // A baffle plate in the fire chamber needs more draught.
        p = yes(g.Prallplatte.Code) ? 5.0 : 2.0;
    }
    derive(we.Co2W[2], f_DefaultCO2ByOutput(we.Kategorie.Code, fuel, we.QN[2].Value));
    derive(we.mW[2], m);
    derive(we.TW[2], TW);
    derive(we.PW[2], p);
    derive(we.HGV[2], p);

    TrolProposeSurface = false;
    TrolProposeFireChamber = false;
}

void P_TrolDeriveGOB(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    THGZE& h = EDaten.HGZE[w];
    THGZErg& r = HGZErg[w];
    // The pass table holds 20 records; a larger count from a file means all.
    if (h.ZugAnz.Code > kMaxPasses) h.ZugAnz.Code = kMaxPasses;
    h.QSBypass.QA.State = kStateDerived;

    if (!vx::trol_design_tables_available()) {
        // Without the design tables the passes cannot be assessed: every pass
        // value stays undefined, so their checks fail, and the flue-gas
        // calculation gets no temperature or draught it could trust.
        r = vx::undefined_pass_results();
        r.mWHGZ = we.mW[2].Value;
        r.TWVorHGZ = we.TW[2].Value;
        derive(we.TW[2], Undefiniert);
        derive(we.PW[2], Undefiniert);
        derive(we.HGV[2], Undefiniert);
        TrolProposePasses = false;
        return;
    }

    r.mWHGZ = we.mW[2].Value;
    r.TWVorHGZ = we.TW[2].Value;
    r.KennwertHGZ = f_TrolPassCoefficient(w, r.TWVorHGZ);
    r.LMin = f_TrolPassLengthMin(w, r.TWVorHGZ, r.mWHGZ);
    r.LMax = f_TrolPassLengthMax(w, r.TWVorHGZ, r.mWHGZ);
    if (TrolProposePasses && !f_TrolPassCheck1(w)) h.LGesamt.Value = R(0, (r.LMin + r.LMax) / 2.0);

    const double q = times(0.0001, times(r.KennwertHGZ, h.LGesamt.Value));
    r.QSmMin = R(4, times(F(0.95), q));
    r.QSmMax = R(4, times(F(1.05), q));
    if (TrolProposePasses && !f_TrolPassCheck2(w)) h.QSm.QA.Value = R(3, q);

    // Tapering passes: the first a third wider, the last a fifth narrower.
    const double q1 = R(4, times(1.3, h.QSm.QA.Value));
    const double q2 = R(4, times(0.8, h.QSm.QA.Value));
    const bool has1 = f_RealGT(q1, 0.0), has2 = f_RealGT(q2, 0.0);
    r.QS1Min = has1 ? R(4, times(F(0.95), q1)) : 0.0;
    r.QS1Max = has1 ? R(4, times(F(1.05), q1)) : 1.0;
    r.QS2Min = has2 ? R(4, times(F(0.95), q2)) : 0.0;
    r.QS2Max = has2 ? R(4, times(F(1.05), q2)) : 1.0;
    if (TrolProposePasses) {
        if (!f_TrolPassCheck3(w)) h.QS1.QA.Value = R(3, q1);
        if (!f_TrolPassCheck4(w)) h.QS2.QA.Value = R(3, q2);
    }

    // The bypass takes 7 % of the mean cross-section, 10 cm2 at least.
    r.ABypass = f_RealMax(R(4, times(0.07, h.QSm.QA.Value)), 0.001);
    derive(h.QSBypass.QA, r.ABypass);

    const int type = h.Bauart.Code;
    r.Wanddicke1Min = f_TrolWallMin(type, 1);
    r.Wanddicke1Max = f_TrolWallMax(type, 1);
    r.Wanddicke2Min = f_TrolWallMin(type, 2);
    r.Wanddicke2Max = f_TrolWallMax(type, 2);
    if (TrolProposePasses && !f_TrolWall1Check(w))
        h.Wanddicke1.Value = R(2, (r.Wanddicke1Min + r.Wanddicke1Max) / 2.0);
    if (TrolProposePasses && !f_TrolWall2Check(w))
        h.Wanddicke2.Value = R(2, (r.Wanddicke2Min + r.Wanddicke2Max) / 2.0);

    // The design tables run in cm2 and g/s.
    const double L = h.LGesamt.Value;
    const double A = times(10000.0, h.QSm.QA.Value);
    const bool passes = f_RealGT(L, 0.0) && f_RealGT(A, 0.0);
    const double m = passes ? times(1000.0, we.mW[2].Value) : 0.0;
    if (!passes || !f_RealGT(m, 0.0)) {
        r.TWNachHGZ = kNoFlowTemperature;
        r.dPHGZ = 0.0;
    } else {
        r.WaermeHGZ = f_TrolPassHeat(type, A, L);
        r.TWNachHGZ = r.TWVorHGZ - R(0, r.WaermeHGZ * L / m);
        double dp = f_TrolDpStraight(m, A) * L;
        const std::pair<const TAuswahl*, double (*)(double, double)> turns[] = {
            {&h.AnzK90, f_TrolDpK90},   {&h.AnzK180, f_TrolDpK180}, {&h.AnzB90, f_TrolDpB90},
            {&h.AnzT90, f_TrolDpT90},   {&h.AnzPrall, f_TrolDpBaffle},
        };
        for (const auto& [count, loss] : turns)
            if (count->Code > 0) dp += count->Code * loss(m, A);
        r.dPHGZ = R(1, dp);
    }

    // A long pass with a small flow would cool the gas below any real
    // temperature; the flue-gas calculation gets at least the no-flow value.
    derive(we.TW[2], passes ? f_RealMax(r.TWNachHGZ, kNoFlowTemperature) : kNoFlowTemperature);
    derive(we.PW[2], we.PW[2].Value + r.dPHGZ);
    derive(we.HGV[2], we.HGV[2].Value + r.dPHGZ);

    TrolProposePasses = false;
}

void P_TrolClearResults()
{
    vx::gCoreContext.clearModuleResults(true);
    vx::gCoreContext.clearResultFlags(0);
}

void P_TrolRecomputeHeater(int w)
{
    if (!vx::valid_heater_number(w)) return;
    P_CompleteHeaterData(w);
    P_PWToMagnitudeAndSign(w);
    if (f_TrolGOAActive()) vx::trol_request_all_proposals();
    P_TrolClearResults();
}

void P_TrolRecompute() { P_TrolRecomputeHeater(vx::gCoreContext.currentWerz()); }

void P_TrolSetHeaterKind()
{
    if (!vx::valid_heater_number(vx::gCoreContext.currentWerz())) return;
    EDaten.WerzE[vx::gCoreContext.currentWerz()].Brennstoff.Code = 80;
    P_TrolRecomputeHeater(vx::gCoreContext.currentWerz());
}
