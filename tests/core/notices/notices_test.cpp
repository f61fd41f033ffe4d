/*
 * Exercises the notice lists: notices are added by number, rendered as text through a message
 * catalogue, exported and cleared again. All of this lives in global state, so the fixture brings
 * the lists, the texts, the signal counter, the page switch and the job mode to a known start
 * before a test body runs. Tests then add notices and check the raw list entries, the rendered
 * text or both. Expected texts depend on the small catalogue loaded by the fixture and on the
 * order in which notices were added.
 */
#include "core/notices/notices.h"

#include "exchange/automation.h"
#include "shell/editions/editions.h"
#include "shell/window/notice_signal.h"
#include "texts/texts_state.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

namespace {
// The state under test is global, so it is reset on both sides of a test: before, to be
// independent of earlier tests, and after, to leave nothing for later ones.
class Notices : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_notices_state();
        vx::reset_texts_state();
        HinweisSignal = 0;
        vx::reset_page_switch();
        // The export has two forms chosen by this flag. Off is the default here, and the export
        // test switches it on halfway.
        JobEngineMode = false;
        // Catalogue lines "id;sound codes;text" as the message loader keeps them.
        MldList = {"1;;One %%", "2;;Two", "3;;Three %% %% %%", "12;;Twelve", "7;;Seven %%",
                   "1000001;;K1", "1000007;;K7", "1000012;;K12"};
    }
    void TearDown() override
    {
        vx::reset_notices_state();
        vx::reset_texts_state();
        JobEngineMode = false;
    }
};
} // namespace

TEST_F(Notices, ListHoldsTwentyAndClearingMakesRoom)
{
    // The numbers run from 101 to 121. Entries count from 1, so entry 20 holding 120 shows that
    // the 21st notice is dropped rather than pushing out an older one.
    for (int n = 1; n <= 21; ++n) P_AddHinweis(100 + n, {5}, {}, false, 0);
    EXPECT_EQ(HinweisListen[5].Count, 20);
    EXPECT_EQ(HinweisListen[5].Numbers[20], 120);
    P_ClearAllHinweis();
    EXPECT_FALSE(f_HinweisListUsed(5));
    EXPECT_EQ(HinweisListen[5].Numbers[1], 0);
    P_AddHinweis(121, {5}, {}, false, 0);
    EXPECT_EQ(HinweisListen[5].Numbers[1], 121);
}

// The numbered lists and the ObT list keep a repeated number once, while an Lvb list keeps both
// entries and therefore renders "Two" twice.
TEST_F(Notices, DuplicatesPerListKind)
{
    P_AddHinweis(2, {0}, {}, false, 0);
    P_AddHinweis(2, {0}, {}, false, 0);
    P_AddObTHinweis(2, {}, 0);
    P_AddObTHinweis(2, {}, 0);
    P_AddLvbHinweis(30, 2, 2, {}, 0);
    P_AddLvbHinweis(30, 2, 2, {}, 0);
    EXPECT_EQ(HinweisListen[0].Count, 1);
    EXPECT_EQ(ObTHinweisListe.Count, 1);
    EXPECT_EQ(LvbHinweisListen(30, 2).Count, 2);
    EXPECT_EQ(f_LvbHinweisText(30, 2, false), "Two\r\nTwo");
    EXPECT_EQ(f_ObTHinweisText(false), "Two");
    EXPECT_TRUE(f_LvbHinweisUsed(30, 2));
    EXPECT_FALSE(f_LvbHinweisUsed(30, 3));
    P_ClearLvbHinweis(30, 2);
    P_ClearObTHinweis();
    EXPECT_FALSE(f_LvbHinweisUsed(30, 2));
    EXPECT_FALSE(f_ObTHinweisUsed());
}

TEST_F(Notices, AllListsAndSignal)
{
    // Starting at 4 separates counting from setting: the expected 5 shows one increment for the
    // call, not one for each of the 41 lists it fills.
    HinweisSignal = 4;
    P_AddHinweis(2, {-1}, {}, true, 0);
    for (int i = 0; i <= 40; ++i) EXPECT_TRUE(f_HinweisListUsed(i)) << i;
    EXPECT_EQ(HinweisSignal, 5);
    P_AddHinweis(12, {3, 7}, {}, false, 0);
    EXPECT_EQ(f_AllHinweisText(false, 0), "Two\r\nTwelve");
    // The second argument names a notice to leave out; 0 leaves out none. Notice 2 sits in all the
    // lists yet is written once.
    EXPECT_EQ(f_AllHinweisText(false, 2), "Twelve");
    // The true flag puts an empty line between notices, hence the doubled line break.
    EXPECT_EQ(f_HinweisText(7, true), "Two\r\n\r\nTwelve");
    P_ClearAllHinweis();
    EXPECT_FALSE(f_AnyHinweis());
}

TEST_F(Notices, OnlyAFlaggedNoticeMarksTheResultPage)
{
    P_AddHinweis(12, {3}, {}, false, 0);
    EXPECT_EQ(NoticePending, 0);
    EXPECT_EQ(HinweisSignal, 0);
    P_AddHinweis(2, {4}, {}, true, 0);
    EXPECT_EQ(NoticePending, 1);
    EXPECT_EQ(NoticePending2, 0);
    EXPECT_EQ(HinweisSignal, 1);
}

TEST_F(Notices, SuppressionActsWithinItsListOnly)
{
    // 2 suppressed by a later notice, 12 by an earlier one; list 4 is free.
    P_AddHinweis(2, {1, 4}, {}, false, 0);
    // The last argument is the number to suppress. Notice 2 is already stored in list 1, so it has
    // to be hidden when the text is built.
    P_AddHinweis(1, {1}, {"x"}, false, 2);
    // Here 12 is suppressed before it is added, so the list must remember the number for notices
    // still to come.
    P_AddHinweis(7, {1}, {"y"}, false, 12);
    P_AddHinweis(12, {1, 4}, {}, false, 0);
    // Each number has a slash on both sides, "/2/" then "/12/", which keeps 2 distinct from the
    // end of 12.
    EXPECT_EQ(HinweisListen[1].Suppressed, "/2//12/");
    EXPECT_EQ(f_HinweisText(1, false), "One x\r\nSeven y");
    EXPECT_EQ(f_HinweisText(4, false), "Two\r\nTwelve");
    // Across lists each number is written once, from the first list showing it.
    EXPECT_EQ(f_AllHinweisText(false, 0), "One x\r\nSeven y\r\nTwo\r\nTwelve");
    // A negative suppression number records nothing.
    P_AddHinweis(2, {0}, {}, false, -5);
    EXPECT_EQ(HinweisListen[0].Suppressed, "");
}

TEST_F(Notices, ArgumentsFillPlaceholdersInOrder)
{
    // Leading empty arguments are not stored, so "b" moves to the first placeholder. An empty
    // argument between two others fills its placeholder with nothing, a trailing one leaves it
    // standing, a surplus one is stored but not shown, and an inserted "%%" is not filled again.
    struct Case {
        std::vector<std::string> args;
        std::string stored, text;
    } cases[] = {
        {{"a", "", "b"}, "a;;b", "Three a  b"},
        {{"", "b"}, "b", "Three b %% %%"},
        {{"a", ""}, "a;", "Three a %% %%"},
        {{"a", "b", "c", "d"}, "a;b;c;d", "Three a b c"},
        {{"%%", "x"}, "%%;x", "Three %% x %%"},
        {{}, "", "Three %% %% %%"},
    };
    for (const auto& c : cases) {
        P_ClearAllHinweis();
        P_AddHinweis(3, {0}, c.args, false, 0);
        EXPECT_EQ(HinweisListen[0].Arguments[1], c.stored);
        EXPECT_EQ(f_HinweisText(0, false), c.text) << c.stored;
    }
}

TEST_F(Notices, ExportForm)
{
    P_AddHinweis(12, {0}, {}, false, 0);
    P_AddHinweis(1, {0}, {"a", "b"}, false, 0);
    P_AddHinweis(7, {0}, {"z"}, false, 0);
    P_AddHinweis(2, {1}, {}, false, 0); // not list 0: never exported
    // Key 1 is part of key 12 but is its own notice and stays.
    EXPECT_EQ(f_HinweisExportText(0), ";$T_Hinweis_12\r\n;$T_Hinweis_1;a;b\r\n;$T_Hinweis_7;z");
    // The argument is the number to leave out, so 7 drops the last line and 0 drops none.
    EXPECT_EQ(f_HinweisExportText(7), ";$T_Hinweis_12\r\n;$T_Hinweis_1;a;b");
    // A number past 32 bits keeps its whole key.
    P_AddHinweis(9000000001, {0}, {}, false, 0);
    EXPECT_EQ(f_HinweisExportText(12), ";$T_Hinweis_1;a;b\r\n;$T_Hinweis_7;z\r\n;$T_Hinweis_9000000001");
    P_ClearAllHinweis();
    P_AddHinweis(12, {0}, {}, false, 0);
    P_AddHinweis(1, {0}, {"a", "b"}, false, 0);
    P_AddHinweis(7, {0}, {"z"}, false, 0);

    // In this mode a line is the catalogue text of 1000000 plus the number, then the notice text:
    // 12 reads entry 1000012 and gives "K12;Twelve".
    JobEngineMode = true;
    EXPECT_EQ(f_HinweisExportText(0), "K12;Twelve\r\nK1;One a\r\nK7;Seven z");
    // Equal notice texts are written once.
    MldList.push_back("8;;one A");
    MldList.push_back("1000008;;K8");
    // Notice 8 renders "one A", equal to "One a" but for case, so it is dropped although its own
    // first part would be "K8". The earlier notice wins.
    P_AddHinweis(8, {0}, {}, false, 0);
    EXPECT_EQ(f_HinweisExportText(12), "K1;One a\r\nK7;Seven z");
}

TEST_F(Notices, OutOfRangeCallsAreHarmless)
{
    P_AddLvbHinweis(31, 1, 2, {}, 0);
    P_AddLvbHinweis(1, 0, 2, {}, 0);
    // One call mixes a valid list with two invalid ones: list 3 still receives the notice. The
    // value -2 does not act like -1, which means all lists, so list 40 stays empty.
    P_AddHinweis(2, {3, 41, -2}, {}, false, 0);
    P_ClearLvbHinweis(0, 1);
    EXPECT_EQ(f_HinweisText(41, false), "");
    EXPECT_EQ(f_LvbHinweisText(31, 1, false), "");
    EXPECT_FALSE(f_HinweisListUsed(-1));
    EXPECT_TRUE(f_HinweisListUsed(3));
    EXPECT_FALSE(f_HinweisListUsed(40));
}
