#pragma once
// Fixture for the shared-settings copies: the working copies, the user's
// copies and the project's copies each hold different random content.
#include "core/records/working_records.h"

#include "support/record_testing.h"

#include <gtest/gtest.h>

namespace vx::testing {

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

} // namespace vx::testing
