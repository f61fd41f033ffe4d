#include "calc/outlet/outlet_zeta.h"
#include "support/table_values.h"
#include "calc/record/calc_data.h"
#include "tests/support/calc_project.h"

#include <gtest/gtest.h>

namespace {


struct OutletRow {
    std::int32_t code;
    double ratio, diameter; // -, m
    double expected;        // outlet catalogue table, or hand calculation
};

const OutletRow kOutlets[] = {
    {91, 0, 0.1, 1.5},          // no shape ratio
    {91, 0.05, 0.1, 5.0},       // a narrow shape counts as ratio 1/9
    {91, 0.2, 0.1, 3.0},        // 0.5 (1 + 5)
    {91, 1, 0.1, 1.0},
    {92, 0, 0.1, 1.0},
    {90, 0, 0.1, 0},
    {94, 0, U, 0.7},            // fixed codes ignore the diameter
    {101, 0, 0.1, 0.16},        // grille of 90 % free area
    {106302, 0, 0.1, 0.1},
    {106302, 0, 0.2, 0.2},
    {134840, 0, 0.1, 1.18},
    {11297103, 0, 0.1, 0.542},
    {13792302, 0, 0.1, 0.3},
    {1363090, 0, 0.045, 0.4},   // small diameters have their own value
    {1363090, 0, 0.15, 0.76},   // table T12
    {1363100, 0, 0.125, 0.5},   // table T13
    {1297001, 0, 0.09, 1.6},    // T1 between 80 and 100 mm
    {1297001, 0, 0.05, 1.78},   // first value below the table
    {1297001, 0, 0.7, 0.8},     // last value beyond it
    {1297014, 0, 0.155, 1.18},  // T8 between 130 and 180 mm
    {1297008, 0, 0.255, 0.72},  // T5 between 230 and 280 mm
    {1297019, 0, 0.3, 0.91},    // T11 at its last point
    {1297001, 0, U, U},         // the table passes an undefined diameter
    {1363090, 0, U, U},
    {120, 0, 0.1, 0.5},         // only the fitting table knows it
    {0, 0, 0.1, U},             // nothing chosen
};

TEST(OutletZeta, CatalogueValuesTablesAndFittingFallback)
{
    vx::test::reset_engine_globals();
    for (const auto& r : kOutlets) {
        const double z = f_ZetaMuendung(r.code, r.ratio, r.diameter);
        if (f_IsUndefined(r.expected))
            EXPECT_TRUE(f_IsUndefined(z)) << r.code << " gave " << z;
        else
            EXPECT_NEAR(z, r.expected, 1e-12) << r.code << " ratio " << r.ratio << " diameter " << r.diameter;
    }
}

TEST(OutletZeta, DiameterTableTextIsReadPairWise)
{
    EXPECT_DOUBLE_EQ(vx::interpolate_diameter_table("100, 1.0, 200, 2.0", 150), 1.5);
    EXPECT_DOUBLE_EQ(vx::interpolate_diameter_table("100, 1.0", 50), 1.0);
    // A damaged text keeps the pairs read before the damage.
    EXPECT_DOUBLE_EQ(vx::interpolate_diameter_table("100, 1.0, 200, x", 300), 1.0);
    EXPECT_TRUE(f_IsUndefined(vx::interpolate_diameter_table("", 100)));
}

TEST(OutletZeta, AirInletCoefficients)
{
    struct Row {
        std::int32_t code;
        double zeta;
    };
    const Row rows[] = {{103601, 4.2},  {106021, 2.5},  {999190, 1.7},    {999902, 3.2},
                        {11297701, 3.2}, {999901, 0},    {1297000, 1.2},   {1363040, 3.5},
                        {11297103, 1.388}, {11297401, 0.55}, {94, 2.3}};
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(f_MuendungCoefficient(r.code), r.zeta) << r.code;
}

TEST(OutletZeta, DeductionPassesTheZetaThroughExceptForWholeDeductions)
{
    EXPECT_EQ(f_ZetaMuendungDeduction(101101, 1.6), 0);
    EXPECT_EQ(f_ZetaMuendungDeduction(999902, 2.0), 0);
    EXPECT_EQ(f_ZetaMuendungDeduction(94, 0.7), 0.7);
    EXPECT_EQ(f_ZetaMuendungDeduction(94, -0.3), 0);
    EXPECT_TRUE(f_IsUndefined(f_ZetaMuendungDeduction(94, Undefiniert)));
}

class OutletRules : public ::testing::Test {
protected:
    void SetUp() override { vx::test::make_project(1); }
    TMuendung& m = EDaten.KonzepE.MuendungE;
};

TEST_F(OutletRules, AutomaticWindPressureByRegionAndRule)
{
    m.PL.State = 1;
    m.PL.Value = 12;
    m.Region.Code = 1;
    // Rule A: not high, not near; wide distance.
    m.H_GE_40.Code = 1;
    m.D_GE_230.Code = 1;
    m.W_GT_40.Code = 2;
    EXPECT_TRUE(f_MuendungRuleA());
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 40);
    m.Region.Code = 2;
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 25);
    m.Region.Code = 3;
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 0);
    // Rule A's second path needs all three answers.
    m.Region.Code = 1;
    m.W_GT_40.Code = 1;
    m.W_GT_25.Code = 2;
    m.M_First_VBR.Code = 2;
    m.S_GT_100.Code = 1;
    EXPECT_FALSE(f_MuendungRuleA());
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 0);
    // Rule B: L_GT_15 unanswered counts as not yes.
    m.HW_GT_10.Code = 2;
    m.BW_GT_30.Code = 2;
    EXPECT_TRUE(f_MuendungRuleB());
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 40);
    // Outside the second norm series the automatic value is 0.
    vx::test::set_norm_series(1);
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 0);
    // An entered value stays.
    m.PL.State = 0;
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 12);
}

TEST_F(OutletRules, CounterCurrentTopAndNozzleBlock)
{
    EDaten.AKManE[1].Kategorie.Code = 31001; // pipe in shaft
    EDaten.AKManE[1].RiSpaMatE.Code = 530;
    EXPECT_TRUE(f_TopSchoIsRiSpaCounterFlow());
    EDaten.AKManE[1].RiSpaMatE.Code = 520;
    EXPECT_FALSE(f_TopSchoIsRiSpaCounterFlow());

    EDaten.KonzepE.DueseVorh.Code = 2;
    EXPECT_TRUE(f_DueseVorh());
    auto& d = EDaten.KonzepE.Duese;
    d.WidArt.Code = 59;
    d.KonusWin.Value = 30;
    d.Dh2_Dh1.Value = 0.5;
    BDaten.Ber[3].Item[1].A = 0.04;
    BDaten.Ber[3].Item[1].Dh = 0.2;
    P_CaseSetDuese(3);
    const TDueseB& b = BDaten.Ber[3].Duese;
    EXPECT_EQ(b.WidArt, 59);
    EXPECT_DOUBLE_EQ(b.KonusWin, 30);
    EXPECT_DOUBLE_EQ(b.Dh2_Dh1Quadrat, 0.25);
    EXPECT_DOUBLE_EQ(b.A2, 0.01);
    EXPECT_DOUBLE_EQ(b.Dh2, 0.1);
}

} // namespace
