#include "calc/heaters/heater_pressures.h"

#include "calc/heaters/heater_outlet_values.h"

#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "core/values/magnitude_and_sign.h"
#include "support/calc_project.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Pressures {
    double PW, PWG, HGV;
};

Pressures at(int w, int l)
{
    const auto& e = EDaten.WerzE[w];
    return {e.PW[l].Value, e.PWG[l].Value, e.HGV[l].Value};
}

void put(int w, int l, Pressures p)
{
    auto& e = EDaten.WerzE[w];
    e.PW[l].Value = p.PW;
    e.PWG[l].Value = p.PWG;
    e.HGV[l].Value = p.HGV;
}

// One single-inlet heat generator of the given category, 20 kW at nominal load.
void single(int cat)
{
    vx::test::make_project(1);
    auto& e = EDaten.WerzE[1];
    e.Kategorie.Code = cat;
    e.MitGeblaese.Code = 1;
    e.QN[1].Value = 10;
    e.QN[2].Value = 20;
    for (int l = 1; l <= 2; ++l) put(1, l, {Undefiniert, Undefiniert, Undefiniert});
}

TEST(HeaterPressureTwoOfThree, TypedDraught)
{
    // Fan appliance (group 1, default fan pressure 30 Pa at 20 kW).
    single(10);
    put(1, 2, {-10, Undefiniert, Undefiniert});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "PW");
    Pressures p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.HGV, 30);
    EXPECT_DOUBLE_EQ(p.PWG, 40);
    EXPECT_DOUBLE_EQ(p.PW, p.HGV - p.PWG);

    // Without fan a negative draught becomes 0 and no fan pressure remains.
    single(30);
    put(1, 2, {-10, Undefiniert, Undefiniert});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "PW");
    p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.PW, 0);
    EXPECT_DOUBLE_EQ(p.PWG, 0);
    EXPECT_DOUBLE_EQ(p.PWG, p.HGV);

    // Without fan a positive draught is its own resistance.
    single(30);
    put(1, 2, {5, Undefiniert, Undefiniert});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "PW");
    p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.PW, 5);
    EXPECT_DOUBLE_EQ(p.PWG, 0);
    EXPECT_DOUBLE_EQ(p.HGV, 5);
}

TEST(HeaterPressureTwoOfThree, TypedFanPressureAndResistance)
{
    single(30);
    put(1, 2, {4, 30, 6});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "PWG"); // no fan: no fan pressure
    Pressures p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.PWG, 0);
    EXPECT_DOUBLE_EQ(p.HGV, 4);
    EXPECT_DOUBLE_EQ(p.PW, 4);

    single(10);
    put(1, 2, {-20, 15, 0});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "PWG"); // HGV = PW + PWG = -5 <= 0: default
    p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.HGV, 30);
    EXPECT_DOUBLE_EQ(p.PW, 15);
    EXPECT_DOUBLE_EQ(p.PWG, 15);

    single(10);
    put(1, 2, {Undefiniert, 12, 0});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "HGV"); // HGV 0 takes the default
    p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.HGV, 30);
    EXPECT_DOUBLE_EQ(p.PW, 18);

    single(30);
    put(1, 2, {Undefiniert, 12, 5});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "HGV"); // no fan and PW < 0
    p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.PW, 0);
    EXPECT_DOUBLE_EQ(p.PWG, 5);
    EXPECT_DOUBLE_EQ(p.HGV, 5);

    // The catalogue copy is balanced in place, the working data stay.
    single(10);
    EDaten.WerzH[1] = EDaten.WerzE[1];
    EDaten.WerzH[1].PW[2].Value = -8;
    EDaten.WerzH[1].HGV[2].Value = 12;
    P_HeaterPressureTwoOfThree(1, 2, 'H', "PW");
    EXPECT_DOUBLE_EQ(EDaten.WerzH[1].PWG[2].Value, 20);
    EXPECT_TRUE(f_IsUndefined(EDaten.WerzE[1].PWG[2].Value));
}

TEST(HeaterPressureTwoOfThree, BothDraughtsZeroResetsPositivePressure)
{
    for (int n : {1, 2}) {
        vx::test::make_project(n);
        vx::install_synthetic_texts();
        vx::gTexts.MeldLog.clear();
        auto& e = EDaten.WerzE[1];
        e.Kategorie.Code = 30;
        e.PWXFak.Code = -1;
        EDaten.KonzepE.Betriebsweise.Code = 2;
        put(1, 2, {0, 0, 3});
        P_HeaterPressureTwoOfThree(1, 2, 'E', "PW");
        EXPECT_EQ(e.PWXFak.Code, 1);
        EXPECT_EQ(EDaten.KonzepE.Betriebsweise.Code, 1);
        ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
        EXPECT_NE(vx::gTexts.MeldLog[0].text.find(n == 1 ? "M20174" : "M20176"), std::string::npos)
            << vx::gTexts.MeldLog[0].text;
    }
    // A draught left at load 1 keeps the sign selection.
    vx::test::make_project(1);
    auto& e = EDaten.WerzE[1];
    e.Kategorie.Code = 30;
    e.QNminAngegeben.Code = 2;
    e.PWXFak.Code = -1;
    put(1, 1, {-3, 3, 0});
    put(1, 2, {0, 0, 3});
    P_HeaterPressureTwoOfThree(1, 2, 'E', "PW");
    EXPECT_EQ(e.PWXFak.Code, -1);
}

TEST(HeaterDraughtFromPressures, DefaultDerivationWithoutCatalogue)
{
    // Without fan and without catalogue data the default value D is the
    // appliance's draught requirement, completed as the no-fan rule of the
    // catalogue branch: no fan pressure, HGV = PW = D. Its characteristic
    // -PWG + HGV x^2 therefore asks +D at nominal load.
    struct Case {
        int cat;      // category without fan
        bool multi;   // multi-inlet calculation (D is not scaled there)
        int load;
        double D;     // Pa, default pressure of the category
    };
    const Case cases[] = {
        {30, false, 2, 9}, {30, false, 1, 2.3}, // 9 Pa scaled by (10/20)^2, 1 decimal
        {40, false, 2, 3.1}, {50, false, 2, 9}, {80, false, 2, 1},
        {30, true, 2, 9}, {40, true, 1, 3.1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "category " << k.cat << " load " << k.load << " multi " << k.multi);
        if (k.multi) {
            vx::test::make_project(2);
            auto& e = EDaten.WerzE[1];
            e.Kategorie.Code = k.cat;
            e.MitGeblaese.Code = 1;
            e.QN[1].Value = 10;
            e.QN[2].Value = 20;
            for (int l = 1; l <= 2; ++l) put(1, l, {Undefiniert, Undefiniert, Undefiniert});
        } else {
            single(k.cat);
        }
        EDaten.WerzE[1].PW[k.load].State = 1;
        P_HeaterDraughtFromPressures(1, k.load, false);
        const Pressures p = at(1, k.load);
        EXPECT_DOUBLE_EQ(p.PWG, 0);
        EXPECT_DOUBLE_EQ(p.HGV, k.D);
        EXPECT_DOUBLE_EQ(p.PW, k.D);
        EXPECT_DOUBLE_EQ(p.PW, p.HGV - p.PWG); // the two-of-three relation holds
        // The part-load characteristic preset from these values asks D at x = 1.
        if (k.multi && k.cat == 30) {
            auto& kl = EDaten.WerzE[1].Kennlinie;
            for (int i = 0; i <= 4; ++i) kl.bi(k.load, i).State |= 1;
            P_WerzPresetKennlinie(1, 0, true);
            EXPECT_DOUBLE_EQ(f_WerzDraughtAtPartLoad(1, k.load, true, 1.0), k.D);
            EXPECT_GT(f_WerzDraughtAtPartLoad(1, k.load, true, 0.5), 0.0);
        }
    }

    // A fan appliance keeps its resistance; its draught is PWG - HGV.
    single(10);
    auto& e = EDaten.WerzE[1];
    e.PW[2].State = 1;
    e.HGV[2].Value = 12.34;
    P_HeaterDraughtFromPressures(1, 2, false);
    Pressures p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.PWG, 30);
    EXPECT_DOUBLE_EQ(p.HGV, 12.3);
    EXPECT_DOUBLE_EQ(p.PW, 17.7);

    // A typed draught is balanced by the two-of-three rule instead.
    single(10);
    e.PW[2].State = 0;
    put(1, 2, {-10, Undefiniert, Undefiniert});
    P_HeaterDraughtFromPressures(1, 2, false);
    p = at(1, 2);
    EXPECT_DOUBLE_EQ(p.PW, -10);
    EXPECT_DOUBLE_EQ(p.PW, p.HGV - p.PWG);
}

TEST(HeaterDraughtFromPressures, CatalogueInterpolation)
{
    struct Case {
        double QN, PW, HGV;
    };
    // Catalogue points (10 kW; PW 4, HGV 20) and (20 kW; PW 8, HGV 30).
    const Case cases[] = {
        {15, 6, 25}, {20, 8, 30}, {10, 4, 20},
        {30, 12, 40},  // continued beyond the nominal load
        {5, 2, 10},    // below the minimal load the line runs through (0, 0)
        {0, 0, 0},
    };
    for (int cat : {30, 10}) {
        for (const auto& c : cases) {
            single(cat);
            auto& e = EDaten.WerzE[1];
            auto& h = EDaten.WerzH[1];
            h.QN[1].Value = 10;
            h.QN[2].Value = 20;
            h.PW[1].Value = 4;
            h.PW[2].Value = 8;
            h.HGV[1].Value = 20;
            h.HGV[2].Value = 30;
            e.QN[2].Value = c.QN;
            e.PW[2].State = 1;
            P_HeaterDraughtFromPressures(1, 2, true);
            const Pressures p = at(1, 2);
            EXPECT_DOUBLE_EQ(p.PW, c.PW) << cat << " " << c.QN;
            if (cat == 30) { // without fan
                EXPECT_DOUBLE_EQ(p.PWG, 0);
                EXPECT_DOUBLE_EQ(p.HGV, c.PW);
            } else {
                EXPECT_DOUBLE_EQ(p.HGV, c.HGV) << c.QN;
                EXPECT_DOUBLE_EQ(p.PWG, c.HGV - c.PW);
            }
        }
    }
    // Equal catalogue outputs: the nominal-load value.
    single(30);
    auto& h = EDaten.WerzH[1];
    h.QN[1].Value = h.QN[2].Value = 20;
    h.PW[1].Value = 4;
    h.PW[2].Value = 8;
    EDaten.WerzE[1].QN[2].Value = 7;
    EDaten.WerzE[1].PW[2].State = 1;
    P_HeaterDraughtFromPressures(1, 2, true);
    EXPECT_DOUBLE_EQ(at(1, 2).PW, 8);
}

TEST(HeaterOutletPressureTerm, MarkedAppliancesOnly)
{
    vx::test::make_project(1);
    auto& e = EDaten.WerzE[1];
    auto& h = EDaten.WerzH[1];
    h.Brennstoff.Code = 20;
    h.Co2W[2].Value = 0.09;
    h.mW[2].Value = 0.012;
    h.TW[2].Value = 353;
    h.QS[1].QX.Value = 0.06;
    e.PW[2].Value = 0;
    e.Vaillant.Text = "0";
    EXPECT_DOUBLE_EQ(f_HeaterOutletPressureTerm(1, 2), 0);
    e.Vaillant.Text = "1";
    const double R = f_MixGasConstant(20, false, 0.09, 0.0, 1.0);
    const double rho = f_AirPressureAtTemp(288) / R / 353;
    const double A = 3.14159265358979 * 0.03 * 0.03;
    const double v = 0.012 / rho / A;
    const double term = rho / 2 * v * v * (4 * f_FrictionApprox(0.001, 0.06) / 0.06 + 0.6);
    ASSERT_GT(term, 1.0);
    // -2 x the whole number nearest to the term (halves up).
    EXPECT_DOUBLE_EQ(f_HeaterOutletPressureTerm(1, 2), -2 * std::floor(term + 0.5));
    EXPECT_EQ(std::fmod(f_HeaterOutletPressureTerm(1, 2), 2.0), -0.0);

    e.PW[2].Value = 3; // only for a load without own draught
    EXPECT_DOUBLE_EQ(f_HeaterOutletPressureTerm(1, 2), 0);
    e.PW[2].Value = 0;
    h.TW[2].Value = 273; // missing or impossible values give 0
    EXPECT_DOUBLE_EQ(f_HeaterOutletPressureTerm(1, 2), 0);
    h.TW[2].Value = 353;
    h.QS[1].QX.Value = Undefiniert;
    EXPECT_DOUBLE_EQ(f_HeaterOutletPressureTerm(1, 2), 0);
}

TEST(DraughtMagnitudeAndSign, SplitAndApply)
{
    vx::test::make_project(1);
    auto& e = EDaten.WerzE[1];
    e.QNminAngegeben.Code = 2;
    e.Kategorie.Code = 10;
    e.PW[1].Value = -4;
    e.PW[1].State = 129;
    e.PW[2].Value = -12;
    e.PWX[1].Unit = 3;
    P_PWToMagnitudeAndSign(1);
    EXPECT_DOUBLE_EQ(e.PWX[1].Value, 4);
    EXPECT_DOUBLE_EQ(e.PWX[2].Value, 12);
    EXPECT_EQ(e.PWX[1].State, 129);
    EXPECT_EQ(e.PWX[1].Unit, 3); // its own display unit is kept
    EXPECT_EQ(e.PWXFak.Code, -1);

    e.PWXFak.Code = 1;
    P_ApplyPWXFactor(1);
    EXPECT_DOUBLE_EQ(e.PW[1].Value, 4);
    EXPECT_DOUBLE_EQ(e.PW[2].Value, 12);

    // Both zero: the sign selection is left as it is.
    e.PW[1].Value = e.PW[2].Value = 0;
    e.PWXFak.Code = -1;
    P_PWToMagnitudeAndSign(1);
    EXPECT_EQ(e.PWXFak.Code, -1);
    e.PW[2].Value = 5;
    P_PWToMagnitudeAndSign(1);
    EXPECT_EQ(e.PWXFak.Code, 1);

    TZahl n{}, m{};
    TAuswahl s{};
    n.Value = -2.5;
    m.Unit = 2;
    P_NumberToMagnitudeAndSign(n, m, s);
    EXPECT_DOUBLE_EQ(m.Value, 2.5);
    EXPECT_EQ(s.Code, -1);
    EXPECT_EQ(n.Unit, 2);
    TZahl back{};
    P_NumberFromMagnitudeAndSign(back, m, s);
    EXPECT_DOUBLE_EQ(back.Value, -2.5);
}

TEST(CopyHeaterValueState, FollowsNominalDraught)
{
    vx::test::make_project(1);
    auto& e = EDaten.WerzE[1];
    e.PW[2].State = 1;
    P_CopyHeaterValueState(1);
    EXPECT_EQ(e.PW[1].State, 1);
    for (int l = 1; l <= 2; ++l) {
        EXPECT_EQ(e.PWG[l].State, 129);
        EXPECT_EQ(e.HGV[l].State, 129);
    }
    e.PW[2].State = 16;
    P_CopyHeaterValueState(1);
    EXPECT_EQ(e.PW[1].State, 16);
    EXPECT_EQ(e.HGV[2].State, 0);
}

} // namespace
