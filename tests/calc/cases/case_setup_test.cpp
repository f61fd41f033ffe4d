#include "calc/cases/case_setup.h"
#include "calc/cases/item_setup.h"
#include "calc/record/calc_data.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "chimney/silencers.h"
#include "core/numbers/undefined.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using vx::test::num;
using vx::test::sel;
constexpr double kPi = std::numbers::pi;

TQuerschnittE round(double d)
{
    TQuerschnittE q{};
    q.AlterXY = sel(1);
    q.QForm = sel(1);
    q.QX = num(d);
    q.QZ = sel(1);
    return q;
}
TQuerschnittE square(double a)
{
    TQuerschnittE q = round(a);
    q.QForm = sel(3);
    q.QY = num(a);
    return q;
}

// A single pipe of inner diameter d with one insulating layer (5 cm,
// 0.04 W/(m K)) and 1 mm roughness.
void pipe(TAKManE& p, double d) { vx::test::pipe_product(p, d, 0.05, 0.04); }

// One heat generator, one strand, two chimney sections of 3 m and 5 m
// (a quarter of the chimney outside, a quarter unheated), own piece and
// common line 1 m high and 2 m long with two bends of 0.15 each.
class CaseSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).chimney(2).sets(112, {vx::test::letters({1}), vx::test::letters({2})}).finish();
        auto& k = EDaten.KonzepE;
        k.Betriebsweise = sel(1);
        k.BetriebsweiseW = sel(1);
        pipe(EDaten.AKManE[f_SManSetOfLetter(1)], 0.2);
        pipe(EDaten.AKManE[f_VManSetOfLetter(1)], 0.15);
        for (int c : {1, 2}) {
            TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(c)];
            g.H = g.L = num(c == 1 ? 3.0 : 5.0);
        }
        TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
        v.H = num(1.0);
        v.L = num(2.0);
        v.Wid[1].Anz = sel(2);
        v.Wid[1].Zeta = num(0.3);
        CommonData0.AlterSObfLenAnt = sel(2);
        CommonData0.AlterAKObfLenAnt = sel(2);
        EDaten.SAntFKW[1] = num(0.25);
        EDaten.SAntFKW[2] = num(0.25);
        vx::test::ambient(258, 293);
        b.heater(1, 20, 400, 5);
        TWerzE& w = EDaten.WerzE[1];
        w.mW[2] = num(0.01);
        w.Co2W[2] = num(0.09);
        w.QSAuto = vx::test::yes();
    }
    void TearDown() override { vx::test::reset_engine_project(); }

    static void set_up(int c)
    {
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        P_SetCaseFlags(c);
        P_SetCaseEnvironment(c);
        P_SetupHeaterInlets(c);
        P_SetCaseConditions(c);
        P_SetupCaseSections(c);
    }
};

TEST_F(CaseSetup, ItemsAndSectionsOfTheChimney)
{
    set_up(0);
    const TBer& b = BDaten.Ber[0];
    EXPECT_NEAR(b.Item[1].A, kPi * 0.01, 1e-9);
    EXPECT_NEAR(b.Item[1].Dh, 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(b.Item[1].r, 0.001);
    EXPECT_EQ(b.ItemL[1].A, 0.0); // no air side
    EXPECT_DOUBLE_EQ(b.HGes, 8.0);
    EXPECT_NEAR(b.Schlankheit, 40.0, 1e-9);
    EXPECT_NEAR(b.SchlankheitMax, 200.0, 1e-9); // 212.5 - 12500 x 0.001

    // Zones: 2 m outside from the bottom, 2 m unheated, the rest heated.
    const TAbschnittB& s1 = b.Abschnitt[1];
    EXPECT_NEAR(s1.FZone[1], 2.0 / 3, 1e-9);
    EXPECT_NEAR(s1.FZone[2], 1.0 / 3, 1e-9);
    EXPECT_NEAR(s1.FZone[3], 0.0, 1e-9);
    const TAbschnittB& s2 = b.Abschnitt[2];
    EXPECT_NEAR(s2.FZone[2], 0.2, 1e-9);
    EXPECT_NEAR(s2.FZone[3], 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(s2.H, 5.0);
    EXPECT_DOUBLE_EQ(s2.L, 5.0);

    // Zone-weighted surroundings.
    EXPECT_NEAR(b.A[1].Tu, 2.0 / 3 * 258 + 1.0 / 3 * 273, 1e-9);
    EXPECT_NEAR(b.A[2].Tu, 0.2 * 273 + 0.8 * 293, 1e-9);
    EXPECT_DOUBLE_EQ(b.Item[2].Tuo, 258.0); // the top section takes UmgE.Tuo
    EXPECT_DOUBLE_EQ(b.Item[1].Tuo, 258.0); // first zone given: outside

    // Wall: 0.1 ln(1.5) / 0.04 through the layer (kept to 2 decimals),
    // outer diameter 0.3 m.
    const double R = 1.01;
    EXPECT_NEAR(b.A[2].RLambda, R, 1e-6);
    EXPECT_DOUBLE_EQ(b.A[2].alphaA, 8.0);
    EXPECT_NEAR(b.A[2].RAussen, 0.2 / 0.3 / 8, 1e-6);
    EXPECT_NEAR(b.A[2].RWand[1], R + 0.2 / 0.3 / 8, 1e-6);
    EXPECT_NEAR(b.A[2].RWand[0], 0.5 * (R + 0.2 / 0.3 / 8), 1e-6);
    EXPECT_DOUBLE_EQ(b.ItemWand[2].alphaA, 8.0);
    EXPECT_NEAR(b.A[1].alphaA, 8 + 15 * 2.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(b.ItemWand[1].alphaA, 23.0);
    EXPECT_NEAR(b.ItemWand[1].Dha, 0.3, 1e-9);
}

TEST_F(CaseSetup, ConnectingPiecesAndInlets)
{
    set_up(0);
    const TBer& b = BDaten.Ber[0];
    // Items 34, 35 are sections 3, 4; two bends given as 0.3 for the row.
    const TAbschnittB& s3 = b.Abschnitt[3];
    EXPECT_DOUBLE_EQ(s3.H, 1.0);
    EXPECT_DOUBLE_EQ(s3.L, 2.0);
    EXPECT_NEAR(s3.ZetaZus, 0.3, 1e-12);
    EXPECT_NEAR(b.Item[34].ZetaSumme, 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(s3.FZone[3], 1.0);
    EXPECT_DOUBLE_EQ(b.A[3].Tu, 293.0);
    EXPECT_DOUBLE_EQ(b.A[3].alphaA, 8.0);
    EXPECT_DOUBLE_EQ(b.ItemWand[34].alphaA, 8.0);
    EXPECT_DOUBLE_EQ(b.Item[34].Tuo, 278.0); // UmgE.TuV[1]

    const TInletB& in = b.Inlet[1];
    EXPECT_EQ(in.Brennstoff, 20);
    EXPECT_EQ(in.LastAnz, 1);
    for (int k : {1, 2}) { // without a minimal load both loads use the nominal one
        EXPECT_DOUBLE_EQ(in.mW[k], 0.01);
        EXPECT_DOUBLE_EQ(in.CO2W[k], 0.09);
        EXPECT_DOUBLE_EQ(in.TW[k], 400.0);
        EXPECT_TRUE(f_IsUndefined(in.RFeu[k]));
    }
    EXPECT_NEAR(in.AErsterAbschnitt, kPi * 0.075 * 0.075, 1e-9);
    EXPECT_DOUBLE_EQ(in.AStutzen, in.AErsterAbschnitt); // outlet taken automatically
    EXPECT_DOUBLE_EQ(in.ZetaStutzen, 0.0);

    // Ambient conditions: the typed design temperature without secondary air.
    EXPECT_DOUBLE_EQ(b.TL[0], 258.0);
    EXPECT_NEAR(b.rhoL[0], b.pL[0] / (288 * 258.0), 1e-3);
    EXPECT_DOUBLE_EQ(b.SE, 1.5);
    EXPECT_DOUBLE_EQ(b.TuZone[1], 258.0);
}

TEST_F(CaseSetup, InletsOfSpecialHeaters)
{
    vx::test::ProjectBuilder b;
    b.strand(2).connected(1, false).sets(60, {vx::test::letters({1}), vx::test::letters({2})}).finish();
    const int off = f_WerzSetOfLetter(1), air = f_WerzSetOfLetter(2);
    ASSERT_NE(off, air);
    b.heater(off, 20, 400, 5).heater(air, 20, 350, 5, 30, 102);
    EDaten.WerzE[air].RelFeu[1] = num(0.5);
    EDaten.WerzE[air].RelFeu[2] = num(0.5);
    for (int k : {1, 2}) EDaten.WerzE[off].mW[k] = num(0.02);
    set_up(0);
    const TBer& ber = BDaten.Ber[0];
    EXPECT_DOUBLE_EQ(ber.Inlet[1].mW[2], 0.0); // not connected
    EXPECT_DOUBLE_EQ(ber.Inlet[1].TW[2], 273.0);
    const TInletB& in = ber.Inlet[2];
    EXPECT_DOUBLE_EQ(in.CO2W[2], 0.025);
    const double x = f_WaterVapourRatio(102, 0.025, in.TW[2], 0.5);
    EXPECT_DOUBLE_EQ(in.xFeu[2], x);
    EXPECT_NEAR(in.RFeu[2], (x * 462 + 288) / (x + 1), 1e-9);
    EXPECT_GT(in.RFeu[2], 288.0);
}

TEST_F(CaseSetup, ExistingShaftInAFullRun)
{
    FullRun = 1;
    set_up(4); // existing-shaft variant of the single-inlet method
    EXPECT_EQ(BDaten.Ber[4].VorhSVariante, 1);
    EXPECT_DOUBLE_EQ(BDaten.Ber[4].TuZone[1], 273.0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[4].TuZone[2], 273.0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[4].TuZone[3], 293.0);
    EDaten.KonzepE.HausIndustrie = sel(2);
    set_up(4);
    EXPECT_DOUBLE_EQ(BDaten.Ber[4].TuZone[1], 258.0);
    // The same case alone (graphic view) keeps the project's values.
    EDaten.KonzepE.HausIndustrie = sel(1);
    EDaten.UmgE.TuFKW[1] = num(263);
    FullRun = 0;
    set_up(4);
    EXPECT_DOUBLE_EQ(BDaten.Ber[4].TuZone[1], 263.0);
}

TEST_F(CaseSetup, PipeInShaftAirGapAndExistingShaft)
{
    TAKManE& p = EDaten.AKManE[f_SManSetOfLetter(1)];
    p.Kategorie = sel(31001); // pipe in shaft, air in the annular gap
    p.QS[2] = square(0.4);
    p.IWRauh[2] = num(0.002);
    set_up(0);
    const TBer& b0 = BDaten.Ber[0];
    EXPECT_EQ(AKItemSections[1].LuftWeg, 1);
    EXPECT_NEAR(b0.Item[1].A, kPi * 0.01, 1e-9);
    // The gap: the shaft less the pipe's outer face (0.3 m).
    EXPECT_NEAR(b0.ItemL[1].A, 0.16 - kPi * 0.15 * 0.15, 1e-6);
    EXPECT_NEAR(b0.ItemL[1].U, 1.6 + kPi * 0.3, 1e-6);
    EXPECT_NEAR(b0.ItemL[1].Dh, 4 * b0.ItemL[1].A / b0.ItemL[1].U, 1e-9);
    EXPECT_GE(b0.ItemL[1].r, 0.002);
    // Existing shaft: the flue gas is computed in the shaft.
    set_up(4);
    EXPECT_NEAR(BDaten.Ber[4].Item[1].A, 0.16, 1e-9);
    EXPECT_NEAR(BDaten.Ber[4].ItemL[1].A, 0.16, 1e-9);
}

TEST_F(CaseSetup, SlendernessLimitUnderPositivePressure)
{
    EDaten.KonzepE.Betriebsweise = sel(2);
    set_up(0);
    EXPECT_NEAR(BDaten.Ber[0].SchlankheitMax, 299.25, 1e-9);
    // Without a hydraulic diameter the slenderness is undefined and the run
    // is marked faulty.
    EDaten.AKManE[f_SManSetOfLetter(1)].QS[1].QX = num(0);
    BDaten.Fehler = 0;
    set_up(0);
    EXPECT_TRUE(f_IsUndefined(BDaten.Ber[0].Schlankheit));
    EXPECT_EQ(BDaten.Fehler, 1);
}

TEST_F(CaseSetup, SmallColdShareTakesTheHighReference)
{
    EDaten.SAntFKW[1] = num(0.1);
    EDaten.SAntFKW[2] = num(0.1);
    set_up(0);
    // Below the high reference of 288 K with less than a quarter outside
    // or unheated: the reference holds.
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].A[1].Tu, 288.0);
}

TEST_F(CaseSetup, WithoutConnectingPieces)
{
    EDaten.VerbstVorhanden = vx::test::no();
    set_up(0);
    const TBer& b = BDaten.Ber[0];
    // Connecting-piece items take chimney section 1's cross-section and no length.
    EXPECT_NEAR(b.Item[34].A, b.Item[1].A, 1e-12);
    EXPECT_DOUBLE_EQ(b.Item[34].FZone[3], 1.0);
    EXPECT_DOUBLE_EQ(b.Item[34].Tuo, 273.0);
    EXPECT_DOUBLE_EQ(b.Item[34].H, 0.0);
}

TEST(ItemSetup, CountGivenValuesAndAnnularAir)
{
    EXPECT_EQ(f_CountGivenValues(0, 0, 0), 4);
    EXPECT_EQ(f_CountGivenValues(0, 0.3, 0.7), 2);
    EXPECT_EQ(f_CountGivenValues(0.1, 0, 0), 1);
    vx::test::reset_engine_project();
    AKItemSections[5].LuftWeg = 1;
    AKItemSections[5].SpaltArt = 2;
    EXPECT_FALSE(f_ItemNoAnnularAir(5));
    AKItemSections[5].LuftWeg = 2;
    EXPECT_TRUE(f_ItemNoAnnularAir(5));
    vx::test::reset_engine_project();
}

} // namespace

namespace {

TEST_F(CaseSetup, SilencerOnItsSection)
{
    auto& k = EDaten.KonzepE;
    k.ASDVorh = vx::test::yes();
    k.ASDAnzahl = sel(1);
    k.ASD[1].EinbauOrt = sel(11);
    k.ASD[1].EinbauAbsNr = sel(2); // connecting piece 2, item 35, section 4
    k.ASD[1].AlterZetaDP = sel(1);
    k.ASD[1].Zeta = num(0.8);
    k.ASD[1].dP = num(10);
    k.ASD[1].ErweiterungVorh = vx::test::yes();
    k.ASD[1].Erweiterung[1].Typ = sel(1);
    k.ASD[1].Erweiterung[1].Zeta = num(0.2);
    k.ASD[1].Erweiterung[1].dP = num(3);
    EXPECT_EQ(f_ASDOfItem(35), 1);
    EXPECT_EQ(f_ASDOfItem(34), -1);
    set_up(0);
    EXPECT_EQ(BDaten.Ber[0].Abschnitt[4].ZubehoerNr, 1);
    EXPECT_NEAR(BDaten.Ber[0].Abschnitt[4].ZubehoerZeta, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].Abschnitt[4].ZubehoerP, 0.0);
    EXPECT_EQ(BDaten.Ber[0].Abschnitt[3].ZubehoerNr, 0);
    // Given by its pressure loss instead.
    k.ASD[1].AlterZetaDP = sel(2);
    vx::clear_calc_record(BDaten);
    set_up(0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].Abschnitt[4].ZubehoerZeta, 0.0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].Abschnitt[4].ZubehoerP, 13.0);

    // At the top of the chimney every silencer of the list counts there;
    // the last one wins.
    k.ASDAnzahl = sel(2);
    k.ASD[1].EinbauOrt = sel(12);
    EXPECT_EQ(f_ASDOfItem(2), 2);
    EXPECT_EQ(f_ASDOfItem(1), -1);
}

TEST_F(CaseSetup, InletsOfBothLoads)
{
    TWerzE& w = EDaten.WerzE[1];
    w.QNminAngegeben = vx::test::code(2);
    w.mW[1] = num(0.004);
    w.Co2W[1] = num(0.05);
    w.TW[1] = num(350);
    set_up(0);
    const TInletB& in = BDaten.Ber[0].Inlet[1];
    EXPECT_EQ(in.LastAnz, 2);
    EXPECT_DOUBLE_EQ(in.mW[1], 0.004);
    EXPECT_DOUBLE_EQ(in.CO2W[1], 0.05);
    EXPECT_DOUBLE_EQ(in.TW[1], 350.0);
    EXPECT_DOUBLE_EQ(in.mW[2], 0.01);
}

} // namespace

namespace {

TEST_F(CaseSetup, RecalcForTheGraphicReportsFormChanges)
{
    EXPECT_FALSE(f_RecalcCaseSections(0)); // round throughout
    EXPECT_NEAR(BDaten.Ber[0].Item[34].A, kPi * 0.075 * 0.075, 1e-9);
    EDaten.AKManE[f_VManSetOfLetter(1)].QS[1] = square(0.15);
    EXPECT_TRUE(f_RecalcCaseSections(0));
}

} // namespace

namespace {

TEST_F(CaseSetup, OutsideCladdingCountsAsSheltered)
{
    EDaten.xSZusSchichtVorh[1] = vx::test::yes();
    EDaten.SZusSchichtImFreienBekannt = vx::test::no();
    set_up(0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].ItemWand[1].alphaA, 8.0);
    EXPECT_NEAR(BDaten.Ber[0].A[1].alphaA, 18.0, 1e-9); // the mixed value stays
    // Known cladding: only 1 to 5 cm of the listed materials shelter.
    EDaten.SZusSchichtImFreienBekannt = vx::test::yes();
    for (int i = 1; i <= 6; ++i) EDaten.SZusSchicht(1, i).Mat = sel(-1);
    EDaten.SZusSchicht(1, 1).Mat = sel(510);
    EDaten.SZusSchicht(1, 1).Dicke = num(0.03);
    set_up(0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].ItemWand[1].alphaA, 8.0);
    EDaten.SZusSchicht(1, 1).Dicke = num(0.1);
    set_up(0);
    EXPECT_DOUBLE_EQ(BDaten.Ber[0].ItemWand[1].alphaA, 23.0);
}

TEST_F(CaseSetup, ChimneyAlongTheOuterWall)
{
    EDaten.KonzepE.LageVerlauf = sel(2);
    EDaten.SHausKontakt = sel(200); // becomes 125: a quarter in contact
    set_up(0);
    const TAbschnittB& s1 = BDaten.Ber[0].Abschnitt[1];
    const double outside = (1 - 2.0 / 3) * (1 - 0.25) + 2.0 / 3;
    EXPECT_NEAR(s1.FZone[1], outside, 1e-9);
    EXPECT_NEAR(s1.FZone[2], 1 - outside, 1e-9);
    EXPECT_DOUBLE_EQ(s1.FZone[3], 0.0);
}

} // namespace
