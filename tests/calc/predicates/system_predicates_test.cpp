#include "calc/predicates/system_predicates.h"

#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "modules/soot_fire/soot_fire.h"
#include "support/calc_project.h"
#include "support/soot_fire_project.h"

#include <gtest/gtest.h>

namespace {

using vx::test::make_project;

class SystemPredicates : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_globals(); }
};

TEST_F(SystemPredicates, LoadsOfAHeatGenerator)
{
    make_project(1);
    auto& we = EDaten.WerzE[1];
    EXPECT_EQ(f_FirstLoadIndex(1), 2);
    we.QNminAngegeben.Code = 2;
    EXPECT_EQ(f_FirstLoadIndex(1), 1);
    EXPECT_EQ(f_HeaterLoadIndex(1, 1), 1);
    for (int k : {80, 91}) { // open fireplace, masonry heater
        we.Kategorie.Code = k;
        EXPECT_FALSE(f_HeaterHasMinLoad(1)) << k;
        EXPECT_EQ(f_FirstLoadIndex(1), 2) << k;
        EXPECT_EQ(f_HeaterLoadIndex(1, 1), 2) << k;
    }
    we.Kategorie.Code = 30;
    EXPECT_FALSE(f_HeaterCatalogueHasMinLoad(1));
    EDaten.WerzH[1].QNminAngegeben.Code = 2;
    EXPECT_TRUE(f_HeaterCatalogueHasMinLoad(1));
}

TEST_F(SystemPredicates, PositivePressureOfHeatersIncludesTheExchangerDrop)
{
    make_project(2);
    EXPECT_FALSE(f_AnyHeaterPositivePressure());
    EDaten.WerzE[2].PW[2].Value = -3.0; // delivers 3 Pa positive pressure
    EXPECT_TRUE(f_HeaterPositivePressure(2));
    EXPECT_TRUE(f_AnyHeaterPositivePressure());
    EXPECT_FALSE(f_FirstHeaterPositivePressure());
    EDaten.WTE[2].Vorh.Code = 2;
    EDaten.WTE[2].dP[2].Value = 4.0; // exchanger drop, not compensated
    EXPECT_EQ(f_WerzDraughtRequirement(2, 2), 1.0);
    EXPECT_FALSE(f_HeaterPositivePressure(2));
    // A fan heat generator with zero draught does not need draught.
    EDaten.WerzE[1].Kategorie.Code = 10;
    EDaten.WerzE[1].PW[2].Value = 0.0;
    EXPECT_TRUE(f_WerzFanOrUnknown(1, 'E'));
}

TEST_F(SystemPredicates, AutomaticOperatingModeIsRecomputedAndWritten)
{
    make_project(1);
    auto& bw = EDaten.KonzepE.Betriebsweise;
    bw.State = 1; // chosen by the program
    EDaten.WerzE[1].PW[2].Value = -20.0;
    EXPECT_TRUE(f_PositivePressureOperation());
    EXPECT_EQ(bw.Code, 2);
    // A chimney product of a negative-pressure class forbids it.
    EDaten.AKManE[1].NPH.Code = 11;
    EXPECT_FALSE(f_PositivePressureOperation());
    EXPECT_EQ(bw.Code, 1);
    // A second fan makes positive pressure possible without such a heater.
    EDaten.AKManE[1].NPH.Code = 20;
    EDaten.WerzE[1].PW[2].Value = 10.0;
    EXPECT_FALSE(f_PositivePressureOperation());
    EDaten.KonzepE.VEVVorh.Code = 2;
    EDaten.KonzepE.VEV.Hersteller.Code = 3;
    EDaten.KonzepE.VEV.Typ.Code = 1;
    EXPECT_TRUE(f_PositivePressureOperation());
    EXPECT_EQ(bw.Code, 2);
    // Typed by the user: only read; the automatic marker is dropped by mod 10.
    bw.State = 0;
    bw.Code = 12;
    EDaten.KonzepE.VEVVorh.Code = 1;
    EXPECT_TRUE(f_PositivePressureOperation());
    EXPECT_EQ(bw.Code, 12);
    P_BetriebsweiseFixAuto();
    EXPECT_EQ(bw.Code, 2);
}

TEST_F(SystemPredicates, AutomaticWetOperationFollowsTheChimneyProducts)
{
    make_project(1);
    auto& bw = EDaten.KonzepE.BetriebsweiseW;
    bw.State = 1;
    EXPECT_FALSE(f_WetOperation(-1));
    EXPECT_EQ(bw.Code, 1);
    EDaten.AKManE[1].FU.Code = 2; // moisture-resistant
    EXPECT_TRUE(f_WetOperation(-1));
    EXPECT_EQ(bw.Code, 2);
    // The existing-shaft variant of a full run is never computed wet.
    FullRun = 1;
    EXPECT_TRUE(f_WetOperation(0));
    EXPECT_FALSE(f_WetOperation(4));
    EXPECT_EQ(bw.Code, 1);
    FullRun = 0;
    EXPECT_TRUE(f_WetOperation(4));
    // The extension piece counts as a chimney section.
    EDaten.KonzepE.Verlaengerung.Code = 2;
    EXPECT_FALSE(f_AllProductsMoistureResistant(-1));
    EDaten.AKManE[33].FU.Code = 2;
    EXPECT_TRUE(f_AllProductsMoistureResistant(-1));
}

TEST_F(SystemPredicates, NegativePressureClassesOfTheProducts)
{
    make_project(2); // several heat generators: connecting pieces always present
    EDaten.E2B.VManEN = 1;
    EDaten.E2B.VManES[1].Text = vx::test::letters(1, 4);
    EDaten.AKManE[34].NPH.Code = 10;
    EXPECT_FALSE(f_NoNegClassConnector());
    EXPECT_TRUE(f_NoNegClassChimney());
    // With one heat generator and no connecting pieces the product is not used.
    make_project(1);
    EDaten.VerbstVorhanden.Code = 1;
    EDaten.E2B.VManEN = 1;
    EDaten.E2B.VManES[1].Text = "1";
    EDaten.AKManE[34].NPH.Code = 10;
    EXPECT_TRUE(f_NoNegClassConnector());
    // The soot-fire result of a free-standing flue decides for the chimney.
    EDaten.AKManE[1].NPH.Code = 11;
    EXPECT_FALSE(f_NoNegClassChimney());
    vx::test::set_free_standing_flue_designed();
    EDaten.RuBE.IVSSchweissNachweisVorh.Code = 1;
    EDaten.RuBE.IVSProdukt.Code = 23; // pressure part "M1"
    EXPECT_TRUE(f_NoNegClassChimney());
    EDaten.RuBE.IVSProdukt.Code = 10; // no pressure class: the designation is incomplete
    P_IvsDesignationChanged();
    EXPECT_FALSE(f_NoNegClassChimney());
}

TEST_F(SystemPredicates, ConceptRowsAndNetworks)
{
    make_project(1);
    struct Row {
        int lage;
        bool is4;
    };
    for (const Row r : {Row{1, false}, Row{2, false}, Row{4, true}}) {
        EDaten.KonzepE.LageVerlauf.Code = r.lage;
        EXPECT_EQ(f_LageVerlaufIs4(), r.is4);
    }
    EDaten.E2B.WARaumEN = 2;
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = -1;
    EDaten.LvbE[2].RaumE[1].RZulArtE.Code = -1;
    EXPECT_FALSE(f_AnyLvbEntryAssigned());
    EDaten.LvbE[2].RaumE[1].RZulArtE.Code = 3;
    EXPECT_TRUE(f_AnyLvbEntryAssigned());
}

TEST(Fittings, ClassesAndSpecialKinds)
{
    const std::pair<int, int> classes[] = {{0, 1},   {35, 1},  {45, 2},  {145, 2}, {245, 2}, {55, 3},
                                           {65, 4},  {75, 5},  {85, 5},  {95, 6},  {205, 6}, {305, 6},
                                           {115, 7}, {125, 7}, {100, -1}, {135, -1}, {1000, -1}};
    for (auto [code, cls] : classes) EXPECT_EQ(f_FittingCodeClass(code), cls) << code;
    for (int code : {49, 140, 149, 1000000}) EXPECT_TRUE(f_IsSpecialFittingKind(code)) << code;
    for (int code : {50, 150, 999999}) EXPECT_FALSE(f_IsSpecialFittingKind(code)) << code;

    Arr<TWidE, 1, 9> list{};
    EXPECT_FALSE(f_AnyFittingEntered(list));
    list[9].Anz.Code = 1; // only the first 8 rows count
    EXPECT_FALSE(f_AnyFittingEntered(list));
    list[8].Anz.Code = 2;
    list[8].Art.Code = -1;
    EXPECT_FALSE(f_AnyFittingEntered(list));
    list[8].Art.Code = 0;
    EXPECT_TRUE(f_AnyFittingEntered(list));
}

TEST_F(SystemPredicates, OutletPressureTermOfMarkedCatalogueAppliances)
{
    make_project(1);
    auto& we = EDaten.WerzE[1];
    auto& h = EDaten.WerzH[1];
    h.Brennstoff.Code = 20;
    h.Co2W[2].Value = 0.09;
    h.mW[2].Value = 0.012;
    h.TW[2].Value = 273.0 + 120.0;
    h.QS[1].QX.Value = 0.06;
    we.PW[2].Value = 0.0;
    EXPECT_EQ(f_HeaterOutletPressureTerm(1, 2), 0.0); // not marked
    we.Vaillant.Text = "1";
    const double t = f_HeaterOutletPressureTerm(1, 2);
    EXPECT_LT(t, 0.0);
    EXPECT_EQ(t, 2.0 * std::round(t / 2.0)); // twice a whole number
    EXPECT_EQ(f_WerzDraughtRequirement(1, 2), t);
    we.PW[2].Value = 3.0; // a stated draught stands as it is
    EXPECT_EQ(f_HeaterOutletPressureTerm(1, 2), 0.0);
    we.PW[2].Value = 0.0;
    h.TW[2].Value = 273.0; // not above 0 degrees C
    EXPECT_EQ(f_HeaterOutletPressureTerm(1, 2), 0.0);
}

} // namespace

namespace {

TEST(ItemLengths, DerivedLengthAddsTheBendLegs)
{
    vx::test::make_project(1);
    auto& g = EDaten.AKGeoE[34];
    g.H.Value = 3.0;
    g.L.Value = 7.0;
    g.Wid[1].Anz.Code = 2; // the count does not multiply
    g.Wid[1].dL.Value = 0.5;
    g.Wid[1].Win.Value = 90.0;
    g.Wid[2].Anz.Code = 1;
    g.Wid[2].dL.Value = 0.4;
    g.Wid[2].Win.Value = 45.0;
    g.Wid[5].Anz.Code = 1; // rows above 4 do not count
    g.Wid[5].dL.Value = 9.0;
    g.Wid[5].Win.Value = 90.0;
    EXPECT_EQ(f_AKGeoLength(34), 7.0); // entered
    g.L.State = 1;                     // derived by the program
    EXPECT_DOUBLE_EQ(f_AKGeoLength(34), 3.617); // 3 + 0.5 + 0.4 (1 - cos 45), 3 decimals
    g.Wid[2].Win.Value = Undefiniert;
    EXPECT_TRUE(f_IsUndefined(f_AKGeoLength(34)));
    vx::test::reset_engine_globals();
}

TEST(ItemLengths, ExtraTopHeightOfAPipeInShaft)
{
    vx::test::make_project(1);
    EDaten.HueS.Value = 0.8;
    EDaten.E2B.SGeoEN = 1;
    EDaten.E2B.SGeoES[1].Text = "1";
    EDaten.AKGeoE[1].H.Value = 6.0;
    EXPECT_FALSE(f_HueSApplies()); // a single-wall shaft
    EDaten.AKManE[1].Kategorie.Code = 1001;
    EXPECT_TRUE(f_HueSApplies());
    EXPECT_DOUBLE_EQ(f_SchoTotalHeight(0), 6.8);
    EXPECT_DOUBLE_EQ(f_SchoTotalHeight(-1), 6.0); // no particular case
    EXPECT_DOUBLE_EQ(f_SchoTotalHeight(4), 6.0);  // existing-shaft variant
    EDaten.WerzE[1].Brennstoff.Code = 50;          // solid fuel
    EXPECT_FALSE(f_HueSApplies());
    vx::test::reset_engine_globals();
}

} // namespace
