#include "chimney/outlet_position.h"

#include "calc/outlet/outlet_zeta.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/project/project_reset.h"

#include "support/calc_project.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using vx::test::num;

constexpr int kAnswers = 1;
constexpr int kDimensions = 2;

class OutletPosition : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        CommonData0.StaubereichEingabe.Code = kAnswers;
    }
    static TMuendung& m() { return EDaten.KonzepE.MuendungE; }
    static std::array<int, 9> answers()
    {
        const TMuendung& o = m();
        return {o.H_GE_40.Code, o.D_GE_230.Code, o.W_GT_40.Code, o.W_GT_25.Code, o.M_First_VBR.Code,
                o.S_GT_100.Code, o.L_GT_15.Code, o.HW_GT_10.Code, o.BW_GT_30.Code};
    }
    static void set_answers(const std::array<int, 9>& a)
    {
        TMuendung& o = m();
        TAuswahlCode* fields[] = {&o.H_GE_40, &o.D_GE_230, &o.W_GT_40, &o.W_GT_25, &o.M_First_VBR,
                                  &o.S_GT_100, &o.L_GT_15, &o.HW_GT_10, &o.BW_GT_30};
        for (int i = 0; i < 9; ++i) fields[i]->Code = a[i];
    }
};

TEST_F(OutletPosition, DimensionsDecideTheAnswersAndTheWindPressure)
{
    CommonData0.StaubereichEingabe.Code = kDimensions;
    TMuendung& o = m();
    o.mueH = num(0.3);
    o.mueD = num(1.5);
    o.mueW = num(45.0);
    o.mueVbr = vx::test::sel(2);
    o.mueDFi = num(2.0);
    o.mueL = num(12.0);
    o.mueS0 = num(13.0);
    o.mueS1 = num(14.0);
    o.mueS2 = num(15.0);
    P_SyncMuendung();
    EXPECT_EQ(answers(), (std::array<int, 9>{1, 1, 2, 2, 1, 2, 1, 2, 2}));
    EXPECT_NEAR(MuendBeta, 22.62, 0.005);
    EXPECT_NEAR(MuendAlfa, 67.87, 0.005);
    EXPECT_TRUE(f_MuendungRuleA());
    EXPECT_TRUE(f_MuendungRuleB());

    // The engine's wind pressure: automatic, by region, only for the second
    // norm series.
    o.PL.State = 1;
    vx::test::set_norm_series(2);
    o.Region = vx::test::sel(1);
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 40.0);
    o.Region = vx::test::sel(2);
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 25.0);
    vx::test::set_norm_series(1);
    EXPECT_DOUBLE_EQ(f_MuendungPL(), 0.0);
}

TEST_F(OutletPosition, LimitsOfTheDimensionMode)
{
    CommonData0.StaubereichEingabe.Code = kDimensions;
    TMuendung& o = m();
    // Exactly 0.4 m counts as at least 0.4 m; 40 degrees and 15 m do not
    // exceed their limits.
    o.mueH = num(0.4);
    o.mueW = num(40.0);
    o.mueL = num(15.0);
    o.mueS0 = num(10.0); // closer than L: raised to L, beta 0
    P_SyncMuendung();
    EXPECT_EQ(o.H_GE_40.Code, 2);
    EXPECT_FALSE(f_MuendHeightOK());
    EXPECT_EQ(o.W_GT_40.Code, 1);
    EXPECT_EQ(o.W_GT_25.Code, 2);
    EXPECT_EQ(o.L_GT_15.Code, 1);
    EXPECT_TRUE(f_MuendLengthRule());
    EXPECT_DOUBLE_EQ(o.mueS0.Value, 15.0);
    EXPECT_DOUBLE_EQ(MuendBeta, 0.0);
    EXPECT_EQ(o.HW_GT_10.Code, 1);

    // An undefined height asks the next question and answers no.
    o.mueH.Value = Undefiniert;
    EXPECT_TRUE(f_MuendHeightOK());
    P_SyncMuendung();
    EXPECT_EQ(o.H_GE_40.Code, 1);
}

TEST_F(OutletPosition, QuestionChainInAnswerMode)
{
    // Nothing answered: height, distance and the 40-degree question are
    // asked, the 25-degree one is not; the outlet rule needs explicit noes.
    EXPECT_TRUE(f_MuendHeightOK());
    EXPECT_TRUE(f_MuendDistanceOK());
    EXPECT_TRUE(f_MuendPitchRule40());
    EXPECT_FALSE(f_MuendPitchRule25());
    EXPECT_FALSE(f_MuendRuleVbr());
    EXPECT_TRUE(f_MuendLengthRule());
    EXPECT_FALSE(f_MuendungRuleA());

    set_answers({1, 1, 1, 2, 2, 0, 2, 0, 0});
    EXPECT_TRUE(f_MuendPitchRule25());
    EXPECT_TRUE(f_MuendRuleVbr());
    EXPECT_FALSE(f_MuendLengthRule());
    // A yes higher up ends the chain below it.
    m().H_GE_40.Code = 2;
    EXPECT_FALSE(f_MuendDistanceOK());
    EXPECT_FALSE(f_MuendRuleVbr());
}

TEST_F(OutletPosition, AnswersGiveDimensions)
{
    TMuendung& o = m();
    o.mueL = num(10.0);
    o.HW_GT_10.Code = 2;
    o.W_GT_40.Code = 2;
    o.W_GT_25.Code = 1;
    P_SyncMuendung();
    EXPECT_DOUBLE_EQ(MuendBeta, 15.0);
    EXPECT_DOUBLE_EQ(o.mueS0.Value, 10.35);
    // Over 40 degrees but not over 25 cannot both hold: the second answer wins.
    EXPECT_DOUBLE_EQ(o.mueW.Value, 25.0);

    o.S_GT_100.Code = 2;
    o.mueDFi = num(0.5);
    o.BW_GT_30.Code = 2;
    P_SyncMuendung();
    EXPECT_GT(o.mueDFi.Value, 1.0 + 1e-9);
    EXPECT_GT(MuendAlfa, 30.0 + 1e-9);
    EXPECT_LT(MuendAlfa, 180.0);
    EXPECT_DOUBLE_EQ(o.mueS1.Value, o.mueS2.Value);
}

// Every consistent set of answers survives the way to dimensions and back.
TEST_F(OutletPosition, AnswersRoundTripThroughDimensions)
{
    for (int bits = 0; bits < 512; ++bits) {
        std::array<int, 9> a{};
        for (int i = 0; i < 9; ++i) a[i] = (bits >> i) & 1 ? 2 : 1;
        if (a[2] == 2 && a[3] == 1) continue; // over 40 degrees is over 25 degrees
        SetUp();
        m().mueL = num(10.0);
        set_answers(a);
        P_SyncMuendung();
        CommonData0.StaubereichEingabe.Code = kDimensions;
        P_SyncMuendung();
        EXPECT_EQ(answers(), a) << bits;
    }
}

TEST_F(OutletPosition, AnglesStartAgainWithANewProject)
{
    MuendBeta = 20.0;
    MuendAlfa = 40.0;
    P_ResetProject();
    EXPECT_DOUBLE_EQ(MuendBeta, 0.0);
    EXPECT_DOUBLE_EQ(MuendAlfa, 0.0);
}

} // namespace
