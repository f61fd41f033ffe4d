// The copies of the shared settings between the working copies, the user
// configuration and the project.
#include "core/records/settings_copy.h"
#include "shell/default_program_settings.h"

#include "support/record_testing.h"

#include <gtest/gtest.h>

namespace {

using vx::test::first_difference;

// The user's and the project's copies as they were.
struct CopiesBefore {
    TCommonData0 u0 = UserCfg.ComData0, e0 = EDaten.ComData0;
    TCommonData1 u1 = UserCfg.ComData1, e1 = EDaten.ComData1;
    TCommonData2 u2 = UserCfg.ComData2, e2 = EDaten.ComData2;
    TCommonData3 u3 = UserCfg.ComData3, e3 = EDaten.ComData3;
};

// Three distinct settings sets: working copies, user configuration, project.
class SettingsCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_working_records();
        vx::test::RandomFiller r(7);
        r.fill(CommonData0);
        r.fill(CommonData1);
        r.fill(CommonData2);
        r.fill(CommonData3);
        r.fill(UserCfg.ComData0);
        r.fill(UserCfg.ComData1);
        r.fill(UserCfg.ComData2);
        r.fill(UserCfg.ComData3);
        r.fill(EDaten.ComData0);
        r.fill(EDaten.ComData1);
        r.fill(EDaten.ComData2);
        r.fill(EDaten.ComData3);
    }
    void TearDown() override { vx::reset_working_records(); }
};

TEST_F(SettingsCopy, ReadingTheUserConfigurationTakesPartZeroOnlyWithTheTreeOff)
{
    UserCfg.ComData0.DispGrafikTree.Code = 2;
    const TCommonData0 stored0 = UserCfg.ComData0;
    const TCommonData1 w1 = CommonData1;
    const TCommonData2 w2 = CommonData2;
    const TCommonData3 w3 = CommonData3;

    vx::take_user_cfg_common_data0();

    EXPECT_EQ(CommonData0.DispGrafikTree.Code, 1);
    EXPECT_EQ(UserCfg.ComData0.DispGrafikTree.Code, 1);
    TCommonData0 expected = stored0;
    expected.DispGrafikTree.Code = 1;
    EXPECT_EQ(first_difference(CommonData0, expected, "CommonData0"), "");
    EXPECT_EQ(first_difference(CommonData1, w1, "CommonData1"), "");
    EXPECT_EQ(first_difference(CommonData2, w2, "CommonData2"), "");
    EXPECT_EQ(first_difference(CommonData3, w3, "CommonData3"), "");

    // Start stage 0b (or 2) then brings parts 1..3 of the user over.
    vx::take_user_cfg_common_data();
    EXPECT_EQ(first_difference(CommonData1, UserCfg.ComData1, "CommonData1"), "");
    EXPECT_EQ(first_difference(CommonData2, UserCfg.ComData2, "CommonData2"), "");
    EXPECT_EQ(first_difference(CommonData3, UserCfg.ComData3, "CommonData3"), "");
}

TEST_F(SettingsCopy, OpeningAProjectReplacesAllFourAndSavingTheUserStoresOnlyPartZero)
{
    const TCommonData2 user_norms = UserCfg.ComData2;
    vx::take_project_common_data();
    EXPECT_EQ(first_difference(CommonData0, EDaten.ComData0, "CommonData0"), "");
    EXPECT_EQ(first_difference(CommonData1, EDaten.ComData1, "CommonData1"), "");
    EXPECT_EQ(first_difference(CommonData2, EDaten.ComData2, "CommonData2"), "");
    EXPECT_EQ(first_difference(CommonData3, EDaten.ComData3, "CommonData3"), "");

    vx::store_common_data0_in_user_cfg();
    EXPECT_EQ(first_difference(UserCfg.ComData0, EDaten.ComData0, "UserCfg.ComData0"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData2, user_norms, "UserCfg.ComData2"), "")
        << "the project's norms must not reach the user configuration";
}

TEST_F(SettingsCopy, SavingAProjectCarriesTheSettingsInForce)
{
    vx::store_common_data_in_project();
    EXPECT_EQ(first_difference(EDaten.ComData0, CommonData0, "EDaten.ComData0"), "");
    EXPECT_EQ(first_difference(EDaten.ComData1, CommonData1, "EDaten.ComData1"), "");
    EXPECT_EQ(first_difference(EDaten.ComData2, CommonData2, "EDaten.ComData2"), "");
    EXPECT_EQ(first_difference(EDaten.ComData3, CommonData3, "EDaten.ComData3"), "");
}

TEST_F(SettingsCopy, StoreCommonDataCopiesAllFourIntoTheUserConfigurationOnly)
{
    const TCommonData1 project1 = EDaten.ComData1;
    P_StoreCommonData();
    EXPECT_EQ(first_difference(UserCfg.ComData0, CommonData0, "UserCfg.ComData0"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData1, CommonData1, "UserCfg.ComData1"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData2, CommonData2, "UserCfg.ComData2"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData3, CommonData3, "UserCfg.ComData3"), "");
    EXPECT_EQ(first_difference(EDaten.ComData1, project1, "EDaten.ComData1"), "");

    // Deep copies: changing the working copy afterwards leaves the user's.
    CommonData0.xDatumZusatz.Text = "changed";
    EXPECT_NE(UserCfg.ComData0.xDatumZusatz.Text, "changed");
}

TEST_F(SettingsCopy, ApplyCopiesOnePartIntoUserAndProjectAndNothingElse)
{
    for (int part = -1; part <= 4; ++part) {
        SetUp();
        const CopiesBefore before;
        P_CommonDataApply(part);
        SCOPED_TRACE("part " + std::to_string(part));
        const bool p1 = part == 1, p2 = part == 2, p3 = part == 3;
        EXPECT_EQ(first_difference(UserCfg.ComData0, before.u0, "u0"), "");
        EXPECT_EQ(first_difference(EDaten.ComData0, before.e0, "e0"), "");
        EXPECT_EQ(first_difference(UserCfg.ComData1, p1 ? CommonData1 : before.u1, "u1"), "");
        EXPECT_EQ(first_difference(EDaten.ComData1, p1 ? CommonData1 : before.e1, "e1"), "");
        EXPECT_EQ(first_difference(UserCfg.ComData2, p2 ? CommonData2 : before.u2, "u2"), "");
        EXPECT_EQ(first_difference(EDaten.ComData2, p2 ? CommonData2 : before.e2, "e2"), "");
        EXPECT_EQ(first_difference(UserCfg.ComData3, p3 ? CommonData3 : before.u3, "u3"), "");
        EXPECT_EQ(first_difference(EDaten.ComData3, p3 ? CommonData3 : before.e3, "e3"), "");
    }
}

} // namespace
