#include "calc/heaters/heater_completion.h"

#include "calc/heaters/heater_defaults.h"
#include "calc/physics/ambient_air.h"
#include "calc/run/run_projects.h"
#include "core/codes/codes.h"
#include "core/numbers/numeric.h"
#include "heaters/flow_noise_steam.h"
#include "shell/editions/editions.h"
#include "support/calc_project.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kAuto = 1;
constexpr std::int32_t kTyped = 0;

void set(TZahl& z, double v, std::int32_t state)
{
    z.Value = v;
    z.State = state;
}

// Heat generator 1 of a single-inlet project, hand-entered, sized by output
// and heat input, with a minimal load of 10 kW and a nominal load of 20 kW;
// every characteristic value left to the program.
TWerzE& hand_entered(int cat, int fuel)
{
    vx::test::make_project(1);
    TWerzE& e = EDaten.WerzE[1];
    e.Kategorie.Code = cat;
    e.Brennstoff.Code = fuel;
    e.QNminAngegeben.Code = 2;
    e.xDispQN.Code = 2;
    e.xDispQF.Code = 2;
    e.MitGeblaese.Code = 1;
    set(e.QN[1], 10, kTyped);
    set(e.QN[2], 20, kTyped);
    for (int l = 1; l <= 2; ++l) {
        for (TZahl* z : {&e.Eta[l], &e.QF[l], &e.Co2W[l], &e.O2W[l], &e.mW[l], &e.VW[l], &e.TW[l], &e.PW[l],
                         &e.PWG[l], &e.HGV[l], &e.VbrLuft[l], &e.mVbrLuft[l]})
            set(*z, Undefiniert, kAuto);
        set(e.RelFeu[l], 0, kTyped);
        set(e.KondensGrad[l], 0, kTyped);
    }
    set(e.Beta, Undefiniert, kAuto);
    EDaten.UmgE.TuV[0].Value = 288;
    EDaten.UmgE.SE.Value = 1.5;
    return e;
}

// The same appliance chosen from the catalogue (maker and type given).
TWerzE& from_catalogue(int cat, int ownFuel, int catalogueFuel)
{
    TWerzE& e = hand_entered(cat, ownFuel);
    e.Hersteller.Code = 1;
    e.Typ.Code = 1;
    TWerzE& h = EDaten.WerzH[1];
    h.ZulBstS.Text = f_FuelLetter(catalogueFuel);
    h.QN[1].Value = 10;
    h.QN[2].Value = 20;
    h.QF[1].Value = 11;
    h.QF[2].Value = 21.5;
    h.Co2W[1].Value = 0.08;
    h.Co2W[2].Value = 0.1;
    h.mW[1].Value = 0.006;
    h.mW[2].Value = 0.01;
    h.TW[1].Value = 340;
    h.TW[2].Value = 380;
    h.PW[1].Value = 4;
    h.PW[2].Value = 8;
    return e;
}

TEST(CompleteHeaterData, Category100EndsDefined)
{
    vx::test::make_project(1);
    TWerzE& e = EDaten.WerzE[1];
    e.Kategorie.Code = 100;
    e.Brennstoff.Code = 101;
    for (int l = 1; l <= 2; ++l)
        for (TZahl* z : {&e.QN[l], &e.Eta[l], &e.Co2W[l], &e.O2W[l], &e.mW[l], &e.VW[l], &e.TW[l], &e.PW[l],
                         &e.PWX[l], &e.PWG[l], &e.HGV[l], &e.KondensGrad[l], &e.KondensMenge[l], &e.RelFeu[l]})
            set(*z, Undefiniert, kTyped);
    P_CompleteHeaterData(1);
    for (int l = 1; l <= 2; ++l) {
        const TZahl* fields[] = {&e.QN[l], &e.Eta[l], &e.Co2W[l], &e.O2W[l], &e.mW[l],
                                 &e.VW[l], &e.PW[l], &e.PWX[l], &e.PWG[l], &e.HGV[l]};
        for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(fields[i]->Value, 0) << "load " << l << " field " << i;
        EXPECT_DOUBLE_EQ(e.TW[l].Value, 273) << l;
    }
}

TEST(CompleteHeaterData, HeatInputPair)
{
    // Efficiency typed at nominal load: it serves the minimal load too.
    TWerzE& e = hand_entered(10, 20);
    set(e.Eta[2], 0.9, kTyped);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.QF[2].Value, 22.22);
    EXPECT_EQ(e.QF[2].State, kTyped); // follows the typed efficiency
    EXPECT_DOUBLE_EQ(e.QF[1].Value, 11.11);
    EXPECT_DOUBLE_EQ(e.Eta[1].Value, 0.9001);

    // Nothing typed: the default efficiency of each output.
    TWerzE& d = hand_entered(10, 20);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(d.QF[1].Value, f_RoundDecimals(2, 10 / f_DefaultEfficiencyByOutput(10, 20, 10)));
    EXPECT_DOUBLE_EQ(d.Eta[2].Value, f_RoundDecimals(4, 20 / d.QF[2].Value));

    // Heat input typed (setting code 1): the efficiency is QN / QF.
    TWerzE& q = hand_entered(10, 20);
    CommonData1.AlterQFEta.Code = 1;
    set(q.QF[2], 25, kTyped);
    set(q.QF[1], 12, kTyped);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(q.Eta[2].Value, 0.8);
    EXPECT_DOUBLE_EQ(q.Eta[1].Value, 0.8333);
    EXPECT_EQ(q.Eta[1].State, kTyped);

    // Not sized by heat input: QF is 0.
    TWerzE& n = hand_entered(10, 20);
    n.xDispQF.Code = 1;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(n.QF[2].Value, 0);
}

TEST(CompleteHeaterData, ContentPairAndFlows)
{
    TWerzE& e = hand_entered(30, 20);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.Co2W[2].Value, 0.07);
    EXPECT_DOUBLE_EQ(e.O2W[2].Value, f_O2FromCO2(20, 0.07));
    EXPECT_DOUBLE_EQ(e.mW[2].Value, f_RoundDecimals(5, f_FlueGasMassFlowFromCO2(30, 20, 0.07, e.QF[2].Value)));
    EXPECT_GT(e.VW[2].Value, 0);
    EXPECT_EQ(e.VW[2].State, e.mW[2].State);

    // O2 typed (setting not 1): CO2 follows it, and takes its state.
    TWerzE& o = hand_entered(10, 20);
    set(o.O2W[2], 0.05, kTyped);
    P_CompleteHeaterData(1);
    EXPECT_EQ(o.Co2W[2].State, kTyped);
    EXPECT_DOUBLE_EQ(o.Co2W[2].Value, f_CO2FromO2(20, 0.05));

    // Volume typed (setting not 1): the mass flow comes from it.
    TWerzE& v = hand_entered(10, 20);
    set(v.VW[2], 30, kTyped);
    P_CompleteHeaterData(1);
    EXPECT_EQ(v.mW[2].State, kTyped);
    EXPECT_NEAR(v.mW[2].Value, 30.0 * 1.25 / 3600, 0.002);
}

TEST(CompleteHeaterData, CatalogueInterpolationAndFuelCorrection)
{
    struct Case {
        int ownFuel;
        double QN, r;
    };
    const Case cases[] = {{20, 15, 0.5}, {20, 25, 1.5}, {30, 15, 0.5}, {30, 12, 0.2}};
    for (const auto& c : cases) {
        TWerzE& e = from_catalogue(20, c.ownFuel, 20);
        e.QN[2].Value = c.QN;
        P_CompleteHeaterData(1);
        // The load-dependent part of CO2 is scaled by the ratio of the
        // default curves of the catalogue's fuel and the own fuel.
        const double k = c.ownFuel == 20 ? 1.0
                                         : f_DefaultCO2ByOutput(20, 20, c.QN) / f_DefaultCO2ByOutput(20, c.ownFuel, c.QN);
        EXPECT_DOUBLE_EQ(e.Co2W[2].Value, f_RoundDecimals(4, 0.08 + c.r * k * 0.02)) << c.ownFuel << " " << c.QN;
        EXPECT_DOUBLE_EQ(e.TW[2].Value, f_RoundDecimals(1, 340 + c.r * 40)) << c.QN; // no fuel correction
        EXPECT_DOUBLE_EQ(e.QF[2].Value, f_RoundDecimals(2, 11 + c.r * 10.5));
        EXPECT_DOUBLE_EQ(e.PW[2].Value, f_RoundDecimals(1, 4 + c.r * 4));
        if (c.ownFuel == 20 && c.r > 1)
            EXPECT_DOUBLE_EQ(e.mW[2].Value, f_RoundDecimals(5, 0.006 + c.r * 0.004));
        else
            EXPECT_NE(e.mW[2].Value, f_RoundDecimals(5, 0.006 + c.r * 0.004));
    }
    // Halfway between the catalogue's loads the flue gas is what 16,25 kW
    // burn at 9 % CO2 (EN 13384-1, Annex B: 7,632 g/s) times the halfway
    // ratio of the catalogue's measured flows to the burnt ones (1,0454 and
    // 1,0867): 8,14 g/s by hand, where a straight line between 6 and 10 g/s
    // gave 8 g/s.
    TWerzE& half = from_catalogue(20, 20, 20);
    half.QN[2].Value = 15;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(half.mW[2].Value, 0.00814);
}

// A catalogue appliance turned down between its two measured loads, CO2
// falling from its nominal to its minimal value: the combustion air its
// heat input burns at that CO2 stays below its flue gas at both loads, and
// at the measured loads the catalogue's own flows stand. The rows: the
// generic catalogue's pellet stove of 8 kW (2,4 kW / 5,5 % / 3,4 g/s to
// 8 kW / 9 % / 7 g/s), whose straight-line flue gas at 70 % carried
// 3,43 g/s of air against 3,40 g/s of flue gas, and the gas boiler of the
// test catalogue above.
TEST(CompleteHeaterData, TurnedDownBetweenCatalogueLoadsTheAirStaysBelowTheFlueGas)
{
    struct Case {
        const char* name;
        int category, fuel;
        double QN1, QF1, CO21, mW1, QN2, QF2, CO22, mW2;
    };
    const Case cases[] = {
        {"pellet stove 8 kW", 57, 85, 2.4, 2.67, 0.055, 0.0034, 8, 8.79, 0.09, 0.007},
        {"gas boiler 20 kW", 20, 20, 10, 11, 0.08, 0.006, 20, 21.5, 0.1, 0.01},
    };
    for (const Case& c : cases) {
        for (const double share : {0.0, 0.3, 0.5, 0.7, 0.9, 1.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(share));
            TWerzE& e = from_catalogue(c.category, c.fuel, c.fuel);
            TWerzE& h = EDaten.WerzH[1];
            h.QN[1].Value = c.QN1;
            h.QN[2].Value = c.QN2;
            h.QF[1].Value = c.QF1;
            h.QF[2].Value = c.QF2;
            h.Co2W[1].Value = c.CO21;
            h.Co2W[2].Value = c.CO22;
            h.mW[1].Value = c.mW1;
            h.mW[2].Value = c.mW2;
            e.QN[1].Value = c.QN1;
            e.QN[2].Value = c.QN1 + share * (c.QN2 - c.QN1);
            P_CompleteHeaterData(1);
            for (int l = 1; l <= 2; ++l) {
                EXPECT_GT(e.mVbrLuft[l].Value, 0.85 * e.mW[l].Value) << "load " << l;
                EXPECT_LT(e.mVbrLuft[l].Value, e.mW[l].Value) << "load " << l;
            }
            EXPECT_DOUBLE_EQ(e.mW[1].Value, c.mW1);
            if (share == 1.0) {
                EXPECT_DOUBLE_EQ(e.mW[2].Value, c.mW2);
            }
            EXPECT_GE(e.mW[2].Value, c.mW1);
            EXPECT_LE(e.mW[2].Value, c.mW2);
        }
    }
    // Below the catalogue's minimal load the draught runs to 0 at no output.
    TWerzE& e = from_catalogue(20, 20, 20);
    e.QN[1].Value = 5;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.PW[1].Value, 2);
    EXPECT_DOUBLE_EQ(e.TW[1].Value, 320); // the temperature line is continued
}

TEST(CompleteHeaterData, FlueTemperatureWithoutDefaultBecomesTyped)
{
    TWerzE& e = hand_entered(10, 20);
    set(e.TW[2], 350, 3 | 16);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.TW[2].Value, 350);
    EXPECT_EQ(e.TW[2].State, 16);

    TWerzE& a = hand_entered(40, 20);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(a.TW[2].Value, 388); // 130 K above 15 degC
}

// An open fireplace's opening of 1.0 x 0.5 m, 0.6 m high, open on three
// sides, its output given, its combustion data left to the program.
void open_fireplace_opening(TWerzE& w)
{
    w.QNminAngegeben.Code = 1;
    w.OKSeiten.Code = 3;
    w.OKBoForm.Code = 4;
    w.OKOeForm.Code = 4;
    w.OKBoA.Value = 1.0;
    w.OKBoB.Value = 0.5;
    w.OKOeH.Value = 0.6;
    for (TZahl* z : {&w.Co2W[2], &w.O2W[2], &w.mW[2], &w.TW[2], &w.PW[2]}) z->State = 3;
}

TEST(CompleteHeaterData, OpenFireplace)
{
    TWerzE& e = hand_entered(80, 50);
    open_fireplace_opening(e);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.OKOeAF.Value, 1.2);
    EXPECT_DOUBLE_EQ(e.Co2W[2].Value, 0.01);
    EXPECT_DOUBLE_EQ(e.mW[2].Value, 0.2);
    EXPECT_DOUBLE_EQ(e.TW[2].Value, 353);
    EXPECT_DOUBLE_EQ(e.O2W[2].Value, f_O2FromCO2(50, 0.01));
    EXPECT_TRUE(f_IsUndefined(e.PW[2].Value)); // no outlet cross-section

    TWerzE& f = hand_entered(80, 50);
    open_fireplace_opening(f);
    f.QS[1].AlterXY.Code = 1;
    f.QS[1].QForm.Code = 4;
    f.QS[1].QX.Value = 0.5;
    f.QS[1].QY.Value = 0.4;
    f.QS[1].QZ.Code = 1;
    P_CompleteHeaterData(1);
    const double R = f_MixGasConstant(50, false, 0.01, 0.0, 1.0);
    const double rho = f_AirPressureAtTemp(288) / R / 353;
    EXPECT_DOUBLE_EQ(f.PW[2].Value, f_RoundDecimals(1, 1.5 * 0.5 * 0.04 / rho / 0.04));
}

// An open fireplace whose outlet takes the cross-section of what follows it:
// its connecting piece (130 mm round), or without connecting pieces the
// chimney (150 mm round). The draught it needs comes from that
// cross-section, the same as for an outlet typed at that size, and never
// stays undefined while the calculation gives the outlet that area.
TEST(CompleteHeaterData, OpenFireplaceOnAnOutletTakenOverNeedsTheDraughtOfWhatFollows)
{
    const auto fireplace = [](bool connectingPiece, bool takenOver, double diameter) {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        EDaten.VerbstVorhanden = connectingPiece ? vx::test::yes() : vx::test::no();
        b.heater(1, 10, 353, 0, 80, 50);
        TWerzE& f = EDaten.WerzE[1];
        open_fireplace_opening(f);
        f.QSAuto = takenOver ? vx::test::yes() : vx::test::no();
        f.QS[1] = takenOver ? TQuerschnittE{} : vx::test::round_section(diameter);
        P_CompleteHeaterData(1);
        return f.PW[2].Value;
    };
    struct Case {
        bool ConnectingPiece;
        double Diameter;
    };
    for (const Case& c : {Case{true, 0.13}, Case{false, 0.15}}) {
        const double typed = fireplace(c.ConnectingPiece, false, c.Diameter);
        ASSERT_TRUE(f_RealGT(typed, 0.0)) << typed;
        EXPECT_DOUBLE_EQ(fireplace(c.ConnectingPiece, true, 0.0), typed) << c.ConnectingPiece;
    }
}

TEST(SpecialHeaterDefaults, Category71)
{
    struct Case {
        double QN1, QN2, PW2;
    };
    const Case cases[] = {{20, 20, -25}, {20.0 / 3, 20, -61}, {0, 20, -115}, {20, 0, 0}};
    for (const auto& c : cases) {
        TWerzE& e = hand_entered(71, 20);
        e.QN[1].Value = c.QN1;
        e.QN[2].Value = c.QN2;
        P_SpecialHeaterDefaults(1);
        EXPECT_DOUBLE_EQ(e.PW[2].Value, c.PW2) << c.QN1;
        EXPECT_EQ(e.PW[2].State, 129);
        EXPECT_EQ(e.PW[2].Quantity, 14);
    }
    TWerzE& e = hand_entered(71, 20);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.PW[1].Value, -25);
    EXPECT_DOUBLE_EQ(e.PW[2].Value, -47); // 10 and 20 kW: 25 x (4/3)^2.2 = 47.07
    for (int l = 1; l <= 2; ++l) {
        EXPECT_DOUBLE_EQ(e.TW[l].Value, 298);
        EXPECT_EQ(e.TW[l].State, 129);
        EXPECT_EQ(e.TW[l].Quantity, 12);
        EXPECT_EQ(e.TW[l].Unit, 2);
    }
    EXPECT_EQ(e.MitGeblaese.Code, 2);
    EXPECT_EQ(e.MitGeblaese.State, 5);
    EXPECT_EQ(e.RSSOptional.Code, 1);
    EXPECT_EQ(EDaten.RSSE[1].Vorh.Code, 2);
    EXPECT_EQ(EDaten.RSSE[1].Vorh.State, 129);
    EXPECT_EQ(e.PWXFak.Code, 1);
}

TEST(CompleteHeaterData, CommonSteps)
{
    // Condensing share only for the base categories; no backflow preventer
    // without fan; Beta rounded; combustion air derived.
    TWerzE& e = hand_entered(33, 20);
    e.KondensGrad[2].Value = 0.3;
    EDaten.RSSE[1].Vorh.Code = 2;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(e.KondensGrad[2].Value, 0);
    EXPECT_TRUE(f_HasBits(e.KondensMenge[2].State, 129));
    EXPECT_EQ(EDaten.RSSE[1].Vorh.Code, 1);
    EXPECT_DOUBLE_EQ(e.Beta.Value, f_RoundDecimals(2, e.Beta.Value));
    EXPECT_GT(e.VbrLuft[2].Value, 0);
    EXPECT_GT(e.mVbrLuft[2].Value, 0);

    // A condensing boiler keeps its share and gets condensate.
    TWerzE& c = hand_entered(60, 20);
    c.KondensGrad[2].Value = 0.3;
    c.MitGeblaese.Code = 2;
    EDaten.RSSE[1].Vorh.Code = 2;
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(c.KondensGrad[2].Value, 0.3);
    EXPECT_GT(c.KondensMenge[2].Value, 0);
    EXPECT_EQ(EDaten.RSSE[1].Vorh.Code, 2);

    // Combustion-air volume typed (setting code 1): the mass at 1.2 kg/m3.
    TWerzE& a = hand_entered(10, 20);
    CommonData1.AltermLV.Code = 1;
    set(a.VbrLuft[2], 36, kTyped);
    P_CompleteHeaterData(1);
    EXPECT_DOUBLE_EQ(a.mVbrLuft[2].Value, 0.012);
    EXPECT_EQ(a.mVbrLuft[2].State, kTyped);

    // The customer edition 31 fixes the category.
    TWerzE& k = hand_entered(10, 20);
    EditionCode = 31;
    P_CompleteHeaterData(1);
    EXPECT_EQ(k.Kategorie.Code, 70);
    EXPECT_EQ(k.KategorieVorwahl.Code, 70);
    EXPECT_EQ(k.KategorieVorwahl.State, 129);
    EditionCode = 0;
}

TEST(SteamValues, OutputFromSteamOrSurface)
{
    TWerzE& e = hand_entered(10, 20);
    EXPECT_TRUE(f_HeaterSteamCapable(1));
    EXPECT_FALSE(f_HeaterSteamDataUsed(1));
    e.Check_Dampf.Code = 2;
    EXPECT_TRUE(f_HeaterSteamDataUsed(1));
    for (int l = 1; l <= 2; ++l) {
        e.Dampf_N[l].Value = 1000.0 * l;
        e.Dampf_P[l].Value = 1;
        e.Dampf_TSW[l].Value = 363;
    }
    P_DeriveHeaterSteamValues(1);
    EXPECT_DOUBLE_EQ(e.QN[2].Value, f_SteamEnthalpyTerm(2000, 1, 363));
    EXPECT_DOUBLE_EQ(e.QN[1].Value, f_SteamEnthalpyTerm(1000, 1, 363));
    EXPECT_EQ(e.QN[1].State, 129);

    e.Kategorie.Code = 30;
    EXPECT_FALSE(f_HeaterSteamCapable(1));
    P_DeriveHeaterSteamValues(1);
    EXPECT_EQ(e.QN[2].State, 0);
    e.Kategorie.Code = 10;
    e.Hersteller.Code = e.Typ.Code = 1;
    EXPECT_FALSE(f_HeaterSteamCapable(1)); // catalogue appliances bring their output

    TWerzE& g = hand_entered(91, 50);
    g.GO.AktiveOberflaeche.Value = 6;
    // The masonry-heater derivation sets the specific output from the
    // construction: type 10 at 3.7 cm from the cladding gives 0.85 kW/m2.
    g.GO.Bauart.Code = 10;
    g.GO.AbstandZuVerkleidung.Value = 0.037;
    P_CompleteHeaterData(1);
    EXPECT_EQ(g.QNminAngegeben.Code, 1);
    EXPECT_DOUBLE_EQ(g.QN[2].Value, 5.1);
    EXPECT_DOUBLE_EQ(g.QN[1].Value, 5.1);
    EXPECT_EQ(g.QN[2].State, 129);
    EXPECT_DOUBLE_EQ(g.QF[2].Value, f_RoundDecimals(2, 5.1 / 0.76));
}

TEST(HeatExchanger, DerivedValues)
{
    TWerzE& e = hand_entered(60, 20);
    e.MitGeblaese.Code = 2;
    P_CompleteHeaterData(1);
    TWT& wt = EDaten.WTE[1];
    wt.Vorh.Code = 2;
    wt.QS[1].QX.Value = 0.1;
    set(wt.T2[2], 330, kTyped);
    set(wt.T2[1], Undefiniert, kTyped); // takes the state of T2[2]
    set(wt.dP[2], 20, kAuto);
    set(wt.KondensGrad[2], 0.2, kTyped);
    set(wt.KondensGrad[1], 0.2, kTyped);
    e.TW[1].Value = 340;
    e.TW[2].Value = 360;
    P_DeriveHeatExchangerData(1);
    EXPECT_DOUBLE_EQ(wt.QS[1].QY.Value, 0.1);
    EXPECT_TRUE(f_IsUndefined(wt.T2[1].Value));       // typed like T2[2]: not scaled
    EXPECT_DOUBLE_EQ(wt.dP[1].Value, 5);              // 20 x (10/20)^2
    EXPECT_EQ(wt.T2[2].State, 0);
    EXPECT_EQ(wt.Q[2].State, 3);
    EXPECT_GT(wt.Q[2].Value, 0);
    EXPECT_GT(wt.KondensMenge[2].Value, 0);

    set(wt.T2[2], 330, kAuto);
    P_DeriveHeatExchangerData(1);
    // 293 + 37 x 340/360, never below 303 K.
    EXPECT_DOUBLE_EQ(wt.T2[1].Value, 327.9);
    set(wt.T2[2], 300, kAuto);
    P_DeriveHeatExchangerData(1);
    EXPECT_DOUBLE_EQ(wt.T2[1].Value, 303);

    // An outlet hotter than the flue gas: no heat, and T2 clipped to TW.
    set(wt.T2[2], 400, kTyped);
    P_DeriveHeatExchangerData(1);
    EXPECT_TRUE(f_IsUndefined(wt.Q[2].Value));
    EXPECT_DOUBLE_EQ(wt.T2[2].Value, 360);
}

} // namespace
