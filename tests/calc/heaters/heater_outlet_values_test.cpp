#include "calc/heaters/heater_outlet_values.h"
#include "calc/cases/case_setup.h"
#include "calc/record/result_index.h"

#include "calc/physics/fuel_data.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "support/calc_project.h"

#include <gtest/gtest.h>

namespace {

// All curve coefficients of heat generator w left to the program.
void curves_automatic(int w)
{
    auto& k = EDaten.WerzE[w].Kennlinie;
    for (int f = 1; f <= 2; ++f) {
        for (int i = 0; i <= 4; ++i) {
            k.bi(f, i) = TZahl{'R', 1, Undefiniert, 0, 1};
            k.ba(f, i) = TZahl{'R', 1, Undefiniert, 0, 1};
        }
        for (int i = 0; i <= 2; ++i) {
            k.yi(f, i) = TZahl{'R', 1, Undefiniert, 0, 1};
            k.ya(f, i) = TZahl{'R', 1, Undefiniert, 0, 1};
        }
    }
}

std::array<double, 5> row5(const Arr2<TZahl, 1, 2, 0, 4>& a, int f)
{
    return {a(f, 0).Value, a(f, 1).Value, a(f, 2).Value, a(f, 3).Value, a(f, 4).Value};
}
std::array<double, 3> row3(const Arr2<TZahl, 1, 2, 0, 2>& a, int f)
{
    return {a(f, 0).Value, a(f, 1).Value, a(f, 2).Value};
}

// Heat generator 1 of a single-inlet project: category cat, minimal load
// 10 kW, nominal 20 kW, TW 400/450 K, PWG 5/8 Pa, HGV 2/3 Pa; outside air 283 K.
void outlet_heater(int cat, int projectSize = 1)
{
    vx::test::make_project(projectSize);
    auto& e = EDaten.WerzE[1];
    e.Kategorie.Code = cat;
    e.QNminAngegeben.Code = 2;
    e.TW[1].Value = 400;
    e.TW[2].Value = 450;
    e.PWG[1].Value = 5;
    e.PWG[2].Value = 8;
    e.HGV[1].Value = 2;
    e.HGV[2].Value = 3;
    e.PW[1].Value = -3;
    e.PW[2].Value = -5;
    EDaten.UmgE.TuV[0].Value = 283;
    EDaten.UmgE.TuV[1].Value = 268;
    curves_automatic(1);
}

TEST(PresetKennlinie, PresetsByGroup)
{
    using A5 = std::array<double, 5>;
    using A3 = std::array<double, 3>;
    struct Case {
        int cat, fan;
        A5 bi, ba;
        A3 yi;
    };
    // Nominal load (f = 2): R = HGV = 3, TWo = 450 K, T = 283 K.
    const Case cases[] = {
        {30, 1, {-8, 0, 3, 0, 0}, {0, 0, 13.5, 0, 0}, {177, 0, 0}},
        {40, 1, {-8, 0, 3, 0, 0}, {0, 0, 3.6, 0, 0}, {10, 167, -1}},
        {52, 1, {-8, 0, 0, 0, 3}, {0, 0, 13.5, 0, 0}, {0, 177, 0}},
        {92, 1, {-8, 0, 0, 0, 3}, {0, 0, 13.5, 0, 0}, {0, 177, 0}},
        {50, 2, {-8, 0, 3, 0, 0}, {0, 0, 13.5, 0, 0}, {0, 177, 0.4}}, // group 50 with fan
        {57, 2, {-8, 0, 0, 0, 3}, {0, 0, 13.5, 0, 0}, {0, 177, 0}},   // pellets stay in 50
        {10, 1, {-8, 0, 3, 0, 0}, {0, 0, 3, 0, 0}, {177, 0, 0}},
        {70, 1, {-8, 0, 3, 0, 0}, {0, 0, 3, 0, 0}, {177, 0, 0}},
        {16, 1, {0, 0, 0, 0, 0}, {0, 0, 3, 0, 0}, {177, 0, 0}},       // engine: constant mass flow
    };
    for (const auto& c : cases) {
        outlet_heater(c.cat);
        EDaten.WerzE[1].MitGeblaese.Code = c.fan;
        P_WerzPresetKennlinie(1, 0, true);
        const auto& k = EDaten.WerzE[1].Kennlinie;
        EXPECT_EQ(k.NachDIN.Code, 2);
        EXPECT_EQ(row5(k.bi, 2), c.bi) << c.cat;
        EXPECT_EQ(row5(k.ba, 2), c.ba) << c.cat;
        EXPECT_EQ(row3(k.yi, 2), c.yi) << c.cat;
        EXPECT_EQ(row3(k.ya, 2), (A3{10, 0, 0})) << c.cat;
    }
    // The second temperature slot, the minimal load and the expert option.
    outlet_heater(30);
    P_WerzPresetKennlinie(1, 1, true);
    const auto& k = EDaten.WerzE[1].Kennlinie;
    EXPECT_EQ(row5(k.bi, 1), (A5{-5, 0, 2, 0, 0}));
    EXPECT_EQ(row3(k.yi, 1), (A3{127, 0, 0}));
    EXPECT_EQ(row3(k.ya, 1), (A3{-5, 0, 0}));
    outlet_heater(30);
    CommonData1.GutachterWerzKonstMass.Code = 2;
    P_WerzPresetKennlinie(1, 0, true);
    EXPECT_EQ(row5(k.bi, 2), (A5{0, 0, 0, 0, 0}));
    EXPECT_EQ(row5(k.ba, 2), (A5{0, 0, 3, 0, 0}));
}

TEST(PresetKennlinie, OnlyDefinedAndAutomaticValues)
{
    outlet_heater(30);
    auto& k = EDaten.WerzE[1].Kennlinie;
    k.bi(2, 2) = TZahl{'R', 0, 77, 0, 1}; // entered by the user
    k.bi(2, 1).Value = 4;
    P_WerzPresetKennlinie(1, 0, false);
    EXPECT_EQ(k.NachDIN.Code, 0);
    EXPECT_DOUBLE_EQ(k.bi(2, 0).Value, -8);
    EXPECT_DOUBLE_EQ(k.bi(2, 1).Value, 4); // not forced to 0
    EXPECT_DOUBLE_EQ(k.bi(2, 2).Value, 77);
    EXPECT_TRUE(f_IsUndefined(k.bi(2, 3).Value));

    // Without a minimal load both loads read load 2.
    outlet_heater(30);
    EDaten.WerzE[1].QNminAngegeben.Code = 1;
    P_WerzPresetKennlinie(1, 0, true);
    EXPECT_EQ(row5(k.bi, 1), row5(k.bi, 2));
    EXPECT_EQ(row3(k.yi, 1), row3(k.yi, 2));

    // Every heat generator of the project.
    vx::test::make_project(3);
    for (int w = 1; w <= 3; ++w) curves_automatic(w);
    P_PresetAllKennlinien(0, true);
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(EDaten.WerzE[w].Kennlinie.NachDIN.Code, 2) << w;
}

// In a compute-all run the heat generator's data are read once per run; the
// outside temperature of each slot is read at every preset.
TEST(PresetKennlinie, InACompleteRunTheDataOfTheRunAndTheSlotsTemperature)
{
    using A5 = std::array<double, 5>;
    using A3 = std::array<double, 3>;
    outlet_heater(30);
    const auto& k = EDaten.WerzE[1].Kennlinie;
    FullRun = 1;
    vx::start_setup_run();
    P_PresetAllKennlinien(0, true);
    EXPECT_EQ(row5(k.bi, 2), (A5{-8, 0, 3, 0, 0}));
    EXPECT_EQ(row3(k.ya, 2), (A3{10, 0, 0}));
    P_PresetAllKennlinien(1, true);
    EXPECT_EQ(row3(k.ya, 2), (A3{-5, 0, 0}));
    EXPECT_EQ(row5(k.bi, 2), (A5{-8, 0, 3, 0, 0}));
    // The next run reads the changed heat generator.
    EDaten.WerzE[1].HGV[2].Value = 4;
    EDaten.WerzE[1].PWG[2].Value = 6;
    vx::start_setup_run();
    P_PresetAllKennlinien(0, true);
    FullRun = 0;
    EXPECT_EQ(row5(k.bi, 2), (A5{-6, 0, 4, 0, 0}));
    EXPECT_EQ(row3(k.ya, 2), (A3{10, 0, 0}));
}

TEST(PartLoad, DraughtAndTemperatureCurves)
{
    outlet_heater(30, 2);
    ASSERT_TRUE(f_IsMFBCalc());
    auto& k = EDaten.WerzE[1].Kennlinie;
    for (int i = 0; i <= 4; ++i) {
        k.bi(2, i).Value = i + 1; // 1 + 2x + 3x^2 + 4x^3 + 5x^4
        k.ba(2, i).Value = 1;
    }
    EXPECT_DOUBLE_EQ(f_WerzDraughtAtPartLoad(1, 2, true, 0.5), 1 + 1 + 0.75 + 0.5 + 0.3125);
    EXPECT_DOUBLE_EQ(f_WerzDraughtAtPartLoad(1, 2, false, 2), 31);
    k.yi(2, 0).Value = 20;
    k.yi(2, 1).Value = 100;
    k.yi(2, 2).Value = 0.5;
    EXPECT_DOUBLE_EQ(f_WerzTWAtPartLoad(1, 2, true, 0.25), 20 + 50 + 273);
    EXPECT_DOUBLE_EQ(f_WerzTWAtPartLoad(1, 2, true, 0), 20 + 273);
    // A falling law, the dilution of a draught diverter (20 + 100 / x degC):
    // above the appliance's own flow the drawn room air cools the gas; below
    // it the diverter spills and the flue gets the gas at x = 1, never the
    // unbounded heat the law would give towards a standstill.
    k.yi(2, 2).Value = -1;
    const struct {
        double x, tw; // -, K (hand calculation)
    } dilution[] = {{4, 20 + 25 + 273}, {2, 20 + 50 + 273}, {1, 20 + 100 + 273}, {0.5, 20 + 100 + 273},
                    {0.0075, 20 + 100 + 273}, {0, 20 + 100 + 273}};
    for (const auto& d : dilution) EXPECT_DOUBLE_EQ(f_WerzTWAtPartLoad(1, 2, true, d.x), d.tw) << d.x;

    // Single-occupancy: every curve at x = 1.
    outlet_heater(30, 1);
    for (int i = 0; i <= 4; ++i) k.bi(2, i).Value = i + 1;
    EXPECT_DOUBLE_EQ(f_WerzDraughtAtPartLoad(1, 2, true, 0.3), 15);
    // Without a category: the stated values.
    EDaten.WerzE[1].Kategorie.Code = 0;
    EXPECT_DOUBLE_EQ(f_WerzDraughtAtPartLoad(1, 1, true, 0.3), -3);
    EXPECT_DOUBLE_EQ(f_WerzTWAtPartLoad(1, 2, true, 0.3), 450);
}

TEST(PartLoad, CO2WithAutomaticFuelFeed)
{
    outlet_heater(30, 2);
    auto& e = EDaten.WerzE[1];
    e.Brennstoff.Code = 10;
    e.Co2W[2].Value = 0.1;
    const double cap = f_FuelCO2Max(10);
    // 1 / (5 - 0.5 x 0.935) = 0.2206, above CO2max of the fuel.
    ASSERT_LT(cap, 0.2206);
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, true, 0.5), cap);
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, true, 1), 0.1);
    EXPECT_NEAR(f_WerzCO2AtPartLoad(1, 2, true, 1.5), 1 / (15 + 0.5 * 0.9349593495934959), 1e-12);
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, true, -5), cap); // divisor not above 0
    struct Case {
        int fuel;
        double d;
    };
    const Case ds[] = {{20, 1.420911528150134}, {30, 1.8518518518518519}, {25, 0}, {86, 0.9172932330827067},
                       {99, 1}};
    for (const auto& c : ds) {
        e.Brennstoff.Code = c.fuel;
        e.Co2W[2].Value = 0.05;
        const double expected = 1 / (2 / 0.05 + c.d);
        const double cap2 = f_FuelCO2Max(c.fuel);
        EXPECT_NEAR(f_WerzCO2AtPartLoad(1, 2, true, 2), f_IsUndefined(cap2) || expected <= cap2 ? expected : cap2,
                    1e-12)
            << c.fuel;
    }
    // Without automatic fuel feed the stated CO2; without the rule 0.
    e.Brennstoff.Code = 50;
    e.Kategorie.Code = 52;
    e.Co2W[2].Value = 0.08;
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, true, 0.5), 0.08);
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, false, 0.5), 0);
    e.Co2W[2].Value = 0;
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, true, 0.5), 0);
    e.Kategorie.Code = 0;
    e.Co2W[2].Value = 0.07;
    EXPECT_DOUBLE_EQ(f_WerzCO2AtPartLoad(1, 2, false, 0.5), 0.07);
}

TEST(OutletValues, HeatExchangerAndOpenFireplace)
{
    outlet_heater(30);
    auto& wt = EDaten.WTE[1];
    EXPECT_DOUBLE_EQ(f_WerzOutletTW(1, 1), 400);
    EXPECT_DOUBLE_EQ(f_WerzFlowResistance(1, 2), 3);
    EXPECT_DOUBLE_EQ(f_WerzDraughtRequirement(1, 1), -3);
    wt.Vorh.Code = 2;
    wt.T2[1].Value = 330;
    wt.T2[2].Value = 340;
    wt.dP[1].Value = 4;
    wt.dP[2].Value = 6;
    EXPECT_DOUBLE_EQ(f_WerzOutletTW(1, 1), 330);
    EXPECT_DOUBLE_EQ(f_WTPressureDrop(1, 2), 6);
    EXPECT_DOUBLE_EQ(f_WerzFlowResistance(1, 2), 9);
    EXPECT_DOUBLE_EQ(f_WerzDraughtRequirement(1, 2), 1);
    // Without a minimal load both loads read load 2.
    EDaten.WerzE[1].QNminAngegeben.Code = 1;
    EXPECT_DOUBLE_EQ(f_WerzOutletTW(1, 1), 340);
    // A heat generator without own draught that compensates the drop.
    EDaten.WerzE[1].PW[2].Value = 0;
    EXPECT_TRUE(f_WTZeroDraughtWithDP(1));
    EXPECT_FALSE(f_WTDraughtCompensated(1, 2));
    wt.ZugBedarfKompensieren.Code = 2;
    EXPECT_TRUE(f_WTDraughtCompensated(1, 2));
    EXPECT_DOUBLE_EQ(f_WTPressureDrop(1, 2), 0);
    EXPECT_DOUBLE_EQ(f_WerzFlowResistance(1, 2), 3);
    // An open fireplace's resistance is its draught.
    EDaten.WerzE[1].Kategorie.Code = 80;
    EDaten.WerzE[1].PW[2].Value = 7;
    wt.Vorh.Code = 1;
    EXPECT_DOUBLE_EQ(f_WerzFlowResistance(1, 2), 7);
}

TEST(OutletValues, NetworkPressureAndSignAlignment)
{
    outlet_heater(30, 2);
    EXPECT_DOUBLE_EQ(f_LvbAirPressureAtPartLoad(-1, 1, 0.5), 4);
    BDaten.LvbB[2].dPL = 10;
    BDaten.LvbB[2].n50 = 0.5;
    EXPECT_DOUBLE_EQ(f_LvbAirPressureAtPartLoad(2, 1, 0.25), 5);
    EXPECT_DOUBLE_EQ(f_LvbAirPressureAtPartLoad(2, 0, 0.25), 4); // no x1
    BDaten.LvbB[2].dPL = -1;
    EXPECT_DOUBLE_EQ(f_LvbAirPressureAtPartLoad(2, 1, 0.25), 4);
    outlet_heater(30, 1);
    BDaten.LvbB[2].dPL = 10;
    BDaten.LvbB[2].n50 = 0.5;
    EXPECT_DOUBLE_EQ(f_LvbAirPressureAtPartLoad(2, 1, 0.25), 10); // x = 1

    auto& e = EDaten.WerzE[1];
    e.PW[1].Value = -5;
    e.PW[2].Value = 10;
    e.PWG[2].Value = 1;
    e.HGV[2].Value = 11;
    P_WerzAlignDraughtSigns(1);
    EXPECT_DOUBLE_EQ(e.PW[1].Value, 10);
    EXPECT_DOUBLE_EQ(e.PWG[1].Value, 1);
    EXPECT_DOUBLE_EQ(e.HGV[1].Value, 11);
    e.PW[1].Value = 0;
    e.PW[2].Value = -4;
    P_WerzAlignDraughtSigns(1);
    EXPECT_DOUBLE_EQ(e.PW[1].Value, 0); // 0 has no sign
}

} // namespace

namespace {

TEST(OutletValues, EntryIntoTheCommonFlue)
{
    vx::test::make_project(2);
    // Heat generator 1: own piece 34 from the appliance, piece 36 entering
    // junction node 2 from the side, then chimney section 1.
    auto& p = WerzPaths[1].Abgas;
    p.Items[1] = 34;
    p.Arten[1] = 'V';
    p.AnfArt[1] = 'W';
    p.AnfRef[1] = 1;
    p.Items[2] = 36;
    p.Arten[2] = 'V';
    p.AnfArt[2] = 'T';
    p.AnfRef[2] = 2;
    p.Items[3] = 1;
    p.Arten[3] = 'S';
    p.AnfArt[3] = 'D';
    p.AnfRef[3] = 1;
    BDaten.Ber[5].ItemErg[result_index::DraughtOverRoomPressure][36] = -7.5;
    BDaten.Ber[5].ItemErg[result_index::DraughtOverRoomPressure][34] = 2.5;
    int item = 0, node = 0;
    double value = 0;
    P_WerzEntryValue(5, 1, item, false, value, node);
    EXPECT_EQ(node, 2);
    EXPECT_EQ(item, 36);
    EXPECT_DOUBLE_EQ(value, -7.5);
    P_WerzEntryValue(5, 1, item, true, value, node);
    EXPECT_EQ(node, -1);
    EXPECT_EQ(item, 34);
    EXPECT_DOUBLE_EQ(value, 2.5);
    // A path without junction: node -1 and its first item.
    p.AnfArt[2] = 'U';
    p.AnfArt[3] = 'U';
    P_WerzEntryValue(5, 1, item, false, value, node);
    EXPECT_EQ(node, -1);
    EXPECT_EQ(item, 34);
}

} // namespace
