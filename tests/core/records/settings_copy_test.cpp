// The copies of the shared settings between the working copies, the user
// configuration and the project.
#include "core/records/settings_copy.h"

#include "core/records/settings_copy_fixture.h"

#include <gtest/gtest.h>

namespace {

using vx::test::first_difference;
using vx::testing::SettingsCopy;

// Reading the user configuration happens in two steps, and the test checks after the first that
// parts 1 to 3 of the working copies are still untouched.
TEST_F(SettingsCopy, ReadingTheUserConfigurationTakesPartZeroOnlyWithTheTreeOff)
{
    // Set to 2 beforehand so that the 1 expected below can only come from the call. It is expected
    // in the working copy and in the user configuration itself.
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

    // Start stage 0b (or 2) then brings parts 1..3 of the user over, the
    // industrial single-inlet norm as 221 whatever the user's file holds.
    vx::take_user_cfg_common_data();
    EXPECT_EQ(first_difference(CommonData1, UserCfg.ComData1, "CommonData1"), "");
    TCommonData2 user2 = UserCfg.ComData2;
    // Shows that 221 is not what the user configuration holds, even after the call; otherwise the
    // comparison below could not tell a replaced norm from a copied one.
    EXPECT_NE(user2.NormEFB[2].Code, 221);
    user2.NormEFB[2].Code = 221;
    EXPECT_EQ(first_difference(CommonData2, user2, "CommonData2"), "");
    EXPECT_EQ(first_difference(CommonData3, UserCfg.ComData3, "CommonData3"), "");
}

TEST_F(SettingsCopy, OpeningAProjectReplacesAllFourAndSavingTheUserStoresOnlyPartZero)
{
    // Taken before anything is copied, as the reference for the last check.
    const TCommonData2 user_norms = UserCfg.ComData2;
    vx::take_project_common_data();
    EXPECT_EQ(first_difference(CommonData0, EDaten.ComData0, "CommonData0"), "");
    EXPECT_EQ(first_difference(CommonData1, EDaten.ComData1, "CommonData1"), "");
    TCommonData2 project2 = EDaten.ComData2;
    project2.NormEFB[2].Code = 221;
    EXPECT_EQ(first_difference(CommonData2, project2, "CommonData2"), "");
    EXPECT_EQ(first_difference(CommonData3, EDaten.ComData3, "CommonData3"), "");

    // The working copies now hold the project's settings. Part 0 must therefore arrive in the user
    // configuration with the project's values, while part 2 must still equal the copy taken at the
    // start.
    vx::store_common_data0_in_user_cfg();
    EXPECT_EQ(first_difference(UserCfg.ComData0, EDaten.ComData0, "UserCfg.ComData0"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData2, user_norms, "UserCfg.ComData2"), "")
        << "the project's norms must not reach the user configuration";
}

TEST_F(SettingsCopy, SavingAProjectCarriesTheSettingsInForce)
{
    // In this direction no field is replaced: all four parts, norms included, must equal the
    // working copies as they stand.
    vx::store_common_data_in_project();
    EXPECT_EQ(first_difference(EDaten.ComData0, CommonData0, "EDaten.ComData0"), "");
    EXPECT_EQ(first_difference(EDaten.ComData1, CommonData1, "EDaten.ComData1"), "");
    EXPECT_EQ(first_difference(EDaten.ComData2, CommonData2, "EDaten.ComData2"), "");
    EXPECT_EQ(first_difference(EDaten.ComData3, CommonData3, "EDaten.ComData3"), "");
}

} // namespace
