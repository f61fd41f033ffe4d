#include "core/ids/action_codes.h"
#include "modules/masonry/masonry_derivation.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "core/numbers/numeric.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_formulas.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "masonry_fixture.h"

#include <gtest/gtest.h>

namespace {

using vx::test::masonry_heater;
using vx::test::set_number;

class MasonryDerivation : public vx::test::MasonryTest {};

// Construction 20 at 0.12 m, 10 kW, entered efficiency 0.8, wood, module A:
// the values of the design example, by hand.
TEST_F(MasonryDerivation, HeaterBodyOfTheDesignExample)
{
    TWerzE& w = masonry_heater();
    P_CompleteHeaterData(1);
    const TGO& g = w.GO;
    const TGOErg& r = GOErg[1];
    struct value {
        const char* what;
        double actual, expected;
    };
    const value values[] = {
        {"storage time", g.Speicherdauer.Value, 8},
        {"storage min 0.85 x 8", r.SpeicherdauerMin, 6.8},
        {"storage max 1.15 x 8", r.SpeicherdauerMax, 9.2},
        {"specific output 0.75 x 0.82", g.SpezifischeWaermeleistung.Value, 0.615},
        {"output min", r.SpezWLMin, 0.5535},
        {"output max", r.SpezWLMax, 0.6765},
        {"surface temperature", g.Heizflaechentemperatur.Value, 349},
        {"temperature min", r.HFTempMin, 344},
        {"temperature max", r.HFTempMax, 354},
        {"active surface min 10 / 0.615", r.AktOberflMin, 16.26},
        {"active surface max", r.AktOberflMax, 24.39},
        {"nominal output 16.26 x 0.615", w.QN[2].Value, 10},
        {"entered efficiency kept", w.Eta[2].Value, 0.8},
        {"fuel amount 10 x 8 / (4 x 0.8)", g.Brennstoffmenge.Value, 25},
        {"burn duration, wood", g.Abbranddauer.Value, 1.4},
        {"throughput 25 / 1.4", g.Brennstoffdurchsatz.Value, 17.86},
        {"floor area min 0.9 x 0.014 x 17.86", r.AFRMin, 0.225},
        {"width max 2 sqrt(0.25004)", r.xFRMax, 1.0},
        {"depth max 2 x 0.5", r.yFRMax, 1.0},
        {"floor area 0.5 x 0.5", g.AFR.Value, 0.25},
        {"height min 0.95 x (2.25036 - 0.5) / 2", r.zFRMin, 0.83},
        {"height max 1.07 x 0.87518", r.zFRMax, 0.94},
        {"fire wall min, type 20", r.WandDickeMin, 0.10},
        {"fire wall max, type 20", r.WandDickeMax, 0.12},
        {"grate min 0.9 x 0.007 x 17.86", r.ARostMin, 0.1125},
        {"output share 0.0008 x 10", r.QNAnteil, 0.008},
        {"inner surface 0.126 x 17.86", r.AFRInnen, 2.2504},
        {"power 8 x 17.86", r.QLeistungGO, 142.9},
        {"air ratio wood, code 25", r.Lambda, 2.8},
        {"mass flow R5(0.001 x 1.484375 x 2.8 x 17.86)", w.mW[2].Value, 0.07423},
        {"temperature before the passes", HGZErg[1].TWVorHGZ, 923},
        {"CO2 default", w.Co2W[2].Value, f_DefaultCO2ByOutput(91, 80, 10)},
    };
    for (const value& v : values) EXPECT_NEAR(v.actual, v.expected, 1e-9) << v.what;
    EXPECT_EQ(w.Typ.Code, 0);
    EXPECT_EQ(w.QNminAngegeben.Code, 1);
    EXPECT_EQ(g.Speicherdauer.State, 129);
    EXPECT_EQ(g.WandDicke.State, 129);
    EXPECT_EQ(g.AktiveOberflaeche.State, 0);
    EXPECT_DOUBLE_EQ(g.WandDicke.Value, 0.11); // only proposed, never derived
    EXPECT_EQ(EDaten.HGZE[1].Bauart.Code, 20);
    EXPECT_DOUBLE_EQ(EDaten.HGZE[1].AbstandZuVerkleidung.Value, 0.12);
}

TEST_F(MasonryDerivation, PassesOfTheDesignExample)
{
    TWerzE& w = masonry_heater();
    P_CompleteHeaterData(1);
    const THGZErg& r = HGZErg[1];
    // Closed share 30 beyond 7 cm: 0.90; at 650 K above 273 K the type-20
    // polynomial gives 179.04 - 156.195 + 50.57325 = 73.41825.
    EXPECT_DOUBLE_EQ(r.KennwertHGZ, 66.076);
    // sqrt(1000 x 0.07423 x 650) / 66.076 = 3.32434
    EXPECT_DOUBLE_EQ(r.LMin, 9.14);
    EXPECT_DOUBLE_EQ(r.LMax, 24.77);
    // 0.0001 x 66.076 x 8 m = 0.0528608 m2
    EXPECT_DOUBLE_EQ(r.QSmMin, 0.0502);
    EXPECT_DOUBLE_EQ(r.QSmMax, 0.0555);
    EXPECT_DOUBLE_EQ(r.QS1Min, 0.0655); // 0.95 x 0.0689
    EXPECT_DOUBLE_EQ(r.QS2Max, 0.0445); // 1.05 x 0.0424
    EXPECT_DOUBLE_EQ(r.ABypass, 0.0037);
    EXPECT_DOUBLE_EQ(r.Wanddicke1Min, 0.095);
    EXPECT_DOUBLE_EQ(r.Wanddicke2Max, 0.08);
    // 74.23 g/s through 530 cm2 over 8 m: table 7 and the loss tables.
    const double heat = f_TrolPassHeat(20, 530, 8);
    EXPECT_DOUBLE_EQ(r.WaermeHGZ, heat);
    EXPECT_DOUBLE_EQ(r.TWNachHGZ, 923 - f_RoundDecimals(0, heat * 8 / 74.23));
    const double dp = f_TrolDpStraight(74.23, 530) * 8 + 3 * f_TrolDpK90(74.23, 530) + 2 * f_TrolDpK180(74.23, 530);
    EXPECT_DOUBLE_EQ(r.dPHGZ, f_RoundDecimals(1, dp));
    EXPECT_GT(r.dPHGZ, 0.0);
    // The flue-gas calculation gets the gas after the passes and the draught
    // of the fire chamber plus the passes.
    EXPECT_DOUBLE_EQ(w.TW[2].Value, r.TWNachHGZ);
    EXPECT_DOUBLE_EQ(w.PW[2].Value, 2 + r.dPHGZ);
    EXPECT_DOUBLE_EQ(w.HGV[2].Value, 2 + r.dPHGZ);
    EXPECT_DOUBLE_EQ(EDaten.HGZE[1].QSBypass.QA.Value, 0.0037);
    EXPECT_EQ(EDaten.HGZE[1].QSBypass.QA.State, 129);
}

// Language 3 offers no module A: the same heater gets the wide tolerances.
TEST_F(MasonryDerivation, WithoutModuleA)
{
    UserCfg.Sprache.Code = 3;
    EXPECT_FALSE(f_TrolGOAOffered());
    EXPECT_FALSE(f_TrolGOBOffered());
    EXPECT_FALSE(f_TrolGOAActive());
    masonry_heater();
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(GOErg[1].SpeicherdauerMin, 1.36);
    EXPECT_DOUBLE_EQ(GOErg[1].SpeicherdauerMax, 46);
    EXPECT_DOUBLE_EQ(HGZErg[1].LMin, -0.5);
    EXPECT_DOUBLE_EQ(HGZErg[1].LMax, 15.5);
    EXPECT_TRUE(f_TrolPassCheck1(1));
    // Surface temperature and active surface carry no tolerance factor.
    EXPECT_DOUBLE_EQ(GOErg[1].HFTempMin, 344);
    EXPECT_DOUBLE_EQ(GOErg[1].AktOberflMax, 24.39);
}

TEST_F(MasonryDerivation, ZeroChamberHeightMeansNoFlow)
{
    TWerzE& w = masonry_heater();
    set_number(w.GO.zFR, 0);
    GOErg[1].Lambda = 9; // kept: no air ratio without a chamber
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(w.mW[2].Value, 0);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 273);
    EXPECT_DOUBLE_EQ(w.PW[2].Value, 0);
    EXPECT_DOUBLE_EQ(w.HGV[2].Value, 0);
    EXPECT_DOUBLE_EQ(GOErg[1].Lambda, 9);
    EXPECT_DOUBLE_EQ(HGZErg[1].TWNachHGZ, 273);
    EXPECT_DOUBLE_EQ(HGZErg[1].dPHGZ, 0);
}

TEST_F(MasonryDerivation, BypassHasAMinimum)
{
    masonry_heater();
    set_number(EDaten.HGZE[1].QSm.QA, 0.01);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(HGZErg[1].ABypass, 0.001); // 0.0007 raised to the minimum
    EXPECT_DOUBLE_EQ(EDaten.HGZE[1].QSBypass.QA.Value, 0.001);
}

// A baffle counts as a T90 turn; each adds its table value once.
TEST_F(MasonryDerivation, BafflesAddTheT90Loss)
{
    auto loss = [](int t90, int baffles) {
        masonry_heater();
        THGZE& h = EDaten.HGZE[1];
        h.AnzK90.Code = -1;
        h.AnzK180.Code = 0;
        h.AnzT90.Code = t90;
        h.AnzPrall.Code = baffles;
        P_CompleteHeaterData(1);
        return HGZErg[1].dPHGZ;
    };
    const double none = loss(-1, -1);
    const double baffles = loss(-1, 4);
    EXPECT_DOUBLE_EQ(baffles, loss(4, 0));
    EXPECT_NEAR(baffles - none, 4 * f_TrolDpT90(74.23, 530), 1e-9);
    EXPECT_GT(baffles, none);
}

TEST_F(MasonryDerivation, StorageOutputAbove20IsReplaced)
{
    TWerzE& w = masonry_heater();
    set_number(w.GO.QN, 25);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(w.GO.QN.Value, 4);
    set_number(w.GO.QN, 20);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(w.GO.QN.Value, 20);
}

TEST_F(MasonryDerivation, ProposalRequestsProposeOnce)
{
    TWerzE& w = masonry_heater();
    TGO& g = w.GO;
    set_number(g.xFR, 0.1); // outside 0.22 .. 1.0
    set_number(g.AFR, 0);
    set_number(g.AktiveOberflaeche, 3);
    g.WandDicke.Value = 0.2;
    vx::trol_request_all_proposals();
    P_CompleteHeaterData(1);
    // Fire chamber: the floor area 0.014 x 17.86 as a square.
    EXPECT_DOUBLE_EQ(g.xFR.Value, 0.5);
    EXPECT_DOUBLE_EQ(g.yFR.Value, 0.5);
    EXPECT_DOUBLE_EQ(g.AFR.Value, 0.25);
    EXPECT_DOUBLE_EQ(g.AktiveOberflaeche.Value, 16.26);
    // Passes: the middle of the length limits, then the cross-section for it.
    EXPECT_DOUBLE_EQ(EDaten.HGZE[1].LGesamt.Value, 17); // R0((9.14 + 24.77) / 2)
    EXPECT_TRUE(f_TrolPassCheck1(1));
    EXPECT_TRUE(f_TrolPassCheck2(1));
    EXPECT_DOUBLE_EQ(g.WandDicke.Value, 0.11); // (0.10 + 0.12) / 2
    EXPECT_FALSE(TrolProposeSurface);
    EXPECT_FALSE(TrolProposeFireChamber);
    EXPECT_FALSE(TrolProposePasses);

    set_number(g.xFR, 0.1);
    EDaten.HGZE[1].LGesamt.Value = 3;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(g.xFR.Value, 0.1);
    EXPECT_DOUBLE_EQ(EDaten.HGZE[1].LGesamt.Value, 3);
}

// Door and height depend on each other; by hand, B = 17.86, chamber 0.5 x
// 0.5, door 1 x 1 m: round 1 height 0.53 and the door cut to 0.5 x 0.53;
// round 2 (door 0.265 m2) height R2((2.25036 - 0.1855 - 0.5) / 2) = 0.78;
// round 3 keeps it. One round would leave 0.53 with limits 0.50 .. 0.56.
TEST_F(MasonryDerivation, HeightAndDoorSettle)
{
    TWerzE& w = masonry_heater();
    TGO& g = w.GO;
    g.Glastuer.Code = 2;
    set_number(g.xGlastuer, 1);
    set_number(g.yGlastuer, 1);
    set_number(g.zFR, 0);
    TrolProposeFireChamber = true;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(g.zFR.Value, 0.78);
    EXPECT_DOUBLE_EQ(GOErg[1].zFRMin, 0.74);
    EXPECT_DOUBLE_EQ(GOErg[1].zFRMax, 0.84);
    EXPECT_DOUBLE_EQ(g.xGlastuer.Value, 0.5);
    EXPECT_DOUBLE_EQ(g.yGlastuer.Value, 0.53);
    EXPECT_DOUBLE_EQ(GOErg[1].AGlastuer, 0.265);
    EXPECT_DOUBLE_EQ(GOErg[1].AFRInnen, 2.0649); // 2.25036 - 0.7 x 0.265
    EXPECT_TRUE(f_TrolFireCheck2(1));
}

// Decisions: a factor or an efficiency not above 0 is undefined, so nothing
// divides by it; the checks then fail.
TEST_F(MasonryDerivation, FactorAndEfficiencyNotPositiveAreUndefined)
{
    TWerzE& w = masonry_heater();
    set_number(w.GO.AbstandZuVerkleidung, 0.7);
    P_TrolDeriveGOA(1);
    EXPECT_TRUE(f_IsUndefined(w.GO.SpezifischeWaermeleistung.Value));
    EXPECT_TRUE(f_IsUndefined(GOErg[1].SpezWLMax));
    EXPECT_TRUE(f_IsUndefined(GOErg[1].AktOberflMin));
    EXPECT_FALSE(f_TrolFuelCheck2(1));
    std::string s;
    P_TrolFuelText2(1, s);
    EXPECT_EQ(s, "T1065");

    masonry_heater();
    set_number(w.GO.AbstandZuVerkleidung, 0.12);
    set_number(w.Eta[2], 0);
    P_TrolDeriveGOA(1);
    EXPECT_TRUE(f_IsUndefined(w.QF[2].Value));
    EXPECT_TRUE(f_IsUndefined(w.GO.Brennstoffmenge.Value));
    EXPECT_TRUE(f_IsUndefined(w.GO.Brennstoffdurchsatz.Value));
    set_number(w.Eta[2], -0.5);
    P_TrolDeriveGOA(1);
    EXPECT_TRUE(f_IsUndefined(w.QF[2].Value));
    // An unknown construction leaves its limits undefined.
    masonry_heater();
    w.GO.Bauart.Code = 40;
    P_CompleteHeaterData(1);
    EXPECT_TRUE(f_IsUndefined(GOErg[1].SpeicherdauerMin));
    EXPECT_FALSE(f_TrolFuelCheck1(1));
}

// Decision: a long pass with a small flow would cool the gas below 0 K; the
// flue-gas calculation gets 273 K.
TEST_F(MasonryDerivation, TemperatureAfterThePassesAtLeastNoFlowValue)
{
    TWerzE& w = masonry_heater();
    set_number(w.GO.QN, 1);
    set_number(w.GO.AktiveOberflaeche, 1.626); // 1 kW
    set_number(EDaten.HGZE[1].LGesamt, 14);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(w.mW[2].Value, 0.00744);
    EXPECT_LT(HGZErg[1].TWNachHGZ, 0.0);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 273);
}

TEST_F(MasonryDerivation, PassCountClampedToTheRecords)
{
    masonry_heater();
    EDaten.HGZE[1].ZugAnz.Code = 25;
    P_CompleteHeaterData(1);
    EXPECT_EQ(EDaten.HGZE[1].ZugAnz.Code, 20);
}

TEST_F(MasonryDerivation, OtherHeatersLeaveTheResultsAlone)
{
    EDaten.E2B.WerzEN = 1;
    EDaten.WerzE[1].Kategorie.Code = 30;
    EDaten.WerzE[1].Brennstoff.Code = 20;
    GOErg[1].Lambda = 7;
    HGZErg[1].dPHGZ = 3;
    TrolProposePasses = true;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(GOErg[1].Lambda, 7);
    EXPECT_DOUBLE_EQ(HGZErg[1].dPHGZ, 3);
    EXPECT_TRUE(TrolProposePasses);
    EXPECT_FALSE(f_TrolAnyHeater());
    EDaten.E2B.WerzEN = 2;
    EDaten.WerzE[2].Kategorie.Code = 91;
    EXPECT_TRUE(f_TrolAnyHeater());
}

TEST_F(MasonryDerivation, Actions)
{
    EXPECT_TRUE(vx::trol_run_action(action_code::MasonryHeaterProposals));
    EXPECT_FALSE(TrolSwitch);
    // Module A inactive: no request, no rebuild.
    EXPECT_FALSE(vx::trol_run_action(action_code::ProposeMasonryHeaterDimensions));
    EXPECT_FALSE(TrolProposeSurface);
    EXPECT_TRUE(vx::trol_run_action(action_code::MasonryHeaterProposals));
    EXPECT_TRUE(TrolSwitch);
    EXPECT_TRUE(vx::trol_run_action(action_code::ProposeFireChamber));
    EXPECT_TRUE(TrolProposeFireChamber);
    EXPECT_FALSE(TrolProposeSurface);
    EXPECT_TRUE(vx::trol_run_action(action_code::ProposeFluePasses));
    EXPECT_TRUE(TrolProposePasses);
    EXPECT_FALSE(vx::trol_run_action(action_code::RowExtraCommand));
}

TEST_F(MasonryDerivation, RecomputeRequestsProposalsAndClearsResults)
{
    masonry_heater();
    CurrentWerz = 1;
    EDaten.WerzE[1].Brennstoff.Code = 50;
    WerzResultFlags[4] = 1;
    vx::gCalc.ResultsValid = 1;
    P_TrolSetHeaterKind();
    EXPECT_EQ(EDaten.WerzE[1].Brennstoff.Code, 80);
    EXPECT_TRUE(TrolProposeSurface && TrolProposeFireChamber && TrolProposePasses);
    EXPECT_EQ(WerzResultFlags[4], 0);
    EXPECT_EQ(vx::gCalc.ResultsValid, 0);
    EXPECT_DOUBLE_EQ(GOErg[1].Lambda, 2.8); // the heater was completed
    // Without module A nothing is requested.
    vx::reset_masonry_heater_state();
    UserCfg.Sprache.Code = 3;
    P_TrolRecompute();
    EXPECT_FALSE(TrolProposeSurface || TrolProposeFireChamber || TrolProposePasses);
    vx::reset_current_items();
}

} // namespace
