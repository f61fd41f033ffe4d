// The combustion-air load of an additional fireplace: open fireplaces by
// their opening, masonry heaters by surface and burn duration, the others
// by the quantity the user entered.
#include "air/fireplace_load.h"

#include "air/network_model.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "core/numbers/undefined.h"
#include "tests/air/air_fixture.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

class FireplaceLoad : public AirNetworks {
protected:
    TZusFeuE& z = room(1, 1).RZusFeuE[1];
    void masonry(int bauart, double duration)
    {
        z.Kategorie = sel(91);
        masonry_surface(z, duration);
        z.Bauart = sel(bauart);
    }
};

TEST_F(FireplaceLoad, AMasonryHeaterDrawsAirByItsFuelPerBurn)
{
    // Construction 20: 0.75 kW/m2 and 8 h storage; wood: 4 kWh/kg and an
    // efficiency of 0.76. 13.34 m2 give P = 10 kW, so m = 10 x 8 / (4 x
    // 0.76) = 26.32 kg per burn (hand calculation).
    masonry(20, 1.5);
    const vx::TZusFeuFigures f = P_ZusFeuMasonryLoad(z);
    EXPECT_DOUBLE_EQ(f.ProposedArea, 13.33); // 10 / 0.75
    EXPECT_DOUBLE_EQ(f.BurnDuration, 1.4);
    EXPECT_DOUBLE_EQ(z.Brennstoffdurchsatz.Value, 17.55); // 26.32 / 1.5
    EXPECT_DOUBLE_EQ(z.FQN.Value, 140.4);                 // 8 x 17.55
    EXPECT_DOUBLE_EQ(z.ZVVbrLuft.Value, 219.4);           // 12.5 x 17.55
}

TEST_F(FireplaceLoad, AMasonryHeaterWithoutAUsableDurationOrFactorHasNoLoad)
{
    struct Case {
        const char* What;
        int Bauart;
        double Duration;
    };
    for (const Case& c : {Case{"no duration", 20, 0.0}, Case{"negative duration", 20, -1.0},
                          Case{"unknown duration", 20, Undefiniert}, Case{"unknown construction", 99, 1.5}}) {
        masonry(c.Bauart, c.Duration);
        z.FQN = num(55);
        P_ZusFeuMasonryLoad(z);
        EXPECT_TRUE(f_IsUndefined(z.Brennstoffdurchsatz.Value)) << c.What;
        EXPECT_TRUE(f_IsUndefined(z.FQN.Value)) << c.What;
        EXPECT_TRUE(f_IsUndefined(z.ZVVbrLuft.Value)) << c.What;
    }
    // An unknown construction leaves the proposed surface unknown too.
    masonry(99, 1.5);
    EXPECT_TRUE(f_IsUndefined(P_ZusFeuMasonryLoad(z).ProposedArea));
    // Without an output the surface proposes nothing and no fuel burns.
    masonry(20, 1.5);
    z.QN = num(0);
    P_ZusFeuMasonryLoad(z);
    EXPECT_DOUBLE_EQ(z.FQN.Value, 0.0);
}

TEST_F(FireplaceLoad, AnOpenFireplaceDrawsByItsOpeningAndHasNoOutput)
{
    z.Kategorie = sel(80);
    z.QN = num(12);
    z.OKSeiten = sel(2);
    z.OKOeForm = sel(1);
    z.OKBoForm = sel(4);
    z.OKBoA = num(0.8);
    z.OKBoB = num(0.5);
    z.OKOeH = num(0.6);
    const vx::TZusFeuFigures f = P_ZusFeuOpenFireplaceLoad(1, z);
    EXPECT_DOUBLE_EQ(z.QN.Value, 0.0);
    EXPECT_EQ(z.OKOeForm.Code, 4); // more than one open side: a rectangular opening
    const double area = f_CrossSectionFromOutline(2, 4, 4, 0.8, 0.5, 0.6);
    EXPECT_GT(area, 0.0);
    EXPECT_DOUBLE_EQ(f.OpeningArea, area);
    EXPECT_DOUBLE_EQ(z.OKOeAF.Value, area);
    EXPECT_DOUBLE_EQ(z.FQN.Value, f_VbrKindFactor(80, f_LvbFireplaceAirRate(1, area)));
}

TEST_F(FireplaceLoad, OtherCategoriesFollowTheEnteredQuantity)
{
    // A gas appliance (20) counts with its output.
    z.Kategorie = sel(20);
    z.QN = num(18.5);
    z.QNBez = sel(2);
    P_ZusFeuOtherLoad(z);
    EXPECT_DOUBLE_EQ(z.FQN.Value, 18.5);

    // A solid-fuel stove without a product: output, throughput and air flow
    // are three ways of stating one demand; each leads back to the same load.
    z.Kategorie = sel(52);
    z.Typ = sel(0);
    z.QN = num(10);
    z.QNBez = sel(0);
    P_ZusFeuOtherLoad(z);
    const double load = z.FQN.Value;
    EXPECT_DOUBLE_EQ(load, 24.0); // 10 kW x 0.3 x 8 (hand calculation)
    EXPECT_DOUBLE_EQ(z.ZVVbrLuft.Value, 38.4);
    const double rate = z.Brennstoffdurchsatz.Value, flow = z.ZVVbrLuft.Value;
    for (int q : {2, 4}) {
        z.QNBez = sel(q);
        z.QN = num(0);
        z.Brennstoffdurchsatz = num(rate);
        z.ZVVbrLuft = num(flow);
        P_ZusFeuOtherLoad(z);
        EXPECT_NEAR(z.FQN.Value, load, 0.05) << q;
        EXPECT_NEAR(z.QN.Value, 10.0, 0.05) << q;
    }
}

TEST_F(FireplaceLoad, AProductsValuesAreTakenOverAndAZeroEfficiencyLeavesTheInputUnknown)
{
    const double hv = f_FuelHeatingValue(80);
    ASSERT_GT(hv, 0.0);
    struct Case {
        int Q;
        double Eta;
        bool InputKnown;
    };
    for (const Case& c : {Case{0, 0.8, true}, Case{2, 0.8, true}, Case{4, 0.8, true}, Case{0, 0.0, false}}) {
        z.Kategorie = sel(53);
        z.Typ = sel(1);
        z.Brennstoff = sel(80);
        z.QNBez = sel(c.Q);
        z.OQN = num(8);
        z.ETA = num(c.Eta);
        z.QN = num(3);
        for (TZahl* f : {&z.QN, &z.Brennstoffdurchsatz, &z.ZVVbrLuft}) f->State = 3;
        P_ZusFeuOtherLoad(z);
        EXPECT_DOUBLE_EQ(z.QN.Value, 8.0) << c.Q;
        if (!c.InputKnown) {
            EXPECT_TRUE(f_IsUndefined(z.QFMax.Value));
            EXPECT_TRUE(f_IsUndefined(z.Brennstoffdurchsatz.Value));
            continue;
        }
        EXPECT_DOUBLE_EQ(z.QFMax.Value, 10.0) << c.Q; // 8 / 0.8
        EXPECT_DOUBLE_EQ(z.Brennstoffdurchsatz.Value, f_QuotientRound2(hv, 10.0)) << c.Q;
        EXPECT_DOUBLE_EQ(z.FQN.Value, f_VbrEquivLoad(53, 80, 8, 0.8)) << c.Q;
    }
}

} // namespace
