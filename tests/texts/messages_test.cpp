#include "core/records/interim_user_cfg.h"
#include "texts/messages/messages.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

namespace {

struct MeldTest : ::testing::Test {
    void SetUp() override
    {
        vx::reset_texts_state();
        UserCfg = TUserCfg{};
        vx::install_synthetic_texts();
    }
};

TEST_F(MeldTest, SyntheticMessageFillsPlaceholdersInOrder)
{
    EXPECT_TRUE(f_MeldOK(mkWarning, st[5], 4711, {"x", "y"}));
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].text, "M4711 x y");
    EXPECT_EQ(vx::gTexts.MeldLog[0].title, "T5");
    EXPECT_EQ(vx::gTexts.MeldLog[0].kind, mkWarning);

    P_SetMeldById(mkError, "t", 12, {"x"});
    EXPECT_EQ(MeldRec.text, "M12 x %%");
}

TEST_F(MeldTest, UnattendedShowsNothing)
{
    MeldAllowed = false;
    EXPECT_FALSE(f_MeldOKCancel(mkError, "t", 1, {}));
    EXPECT_FALSE(MeldRec.pending);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
}

} // namespace
