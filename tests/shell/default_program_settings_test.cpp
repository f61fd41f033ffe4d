// The shell's copies of the shared settings into the user configuration and
// the project.
#include "shell/default_program_settings.h"

#include "core/records/settings_copy_fixture.h"

#include <gtest/gtest.h>

namespace {

using vx::test::first_difference;
using vx::testing::CopiesBefore;
using vx::testing::SettingsCopy;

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
