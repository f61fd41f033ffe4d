/*
 * Checks the writers that append single lines and titles to the detail protocol, without running a
 * computation. A stored line is its level digit followed directly by the fields, joined with
 * semicolons. The writers choose their list by the global DetailCase, and the debug bit in
 * TestFlags changes what they write. The fixture therefore fixes the case, the setting and the
 * decimal separator before each test, and the tests then compare the stored text exactly.
 */
#include "calc/detail/detail_protocol.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "platform/regional/regional.h"
#include "tests/support/calc_project.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class DetailLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::make_project(1);
        UserCfg.DetailStufe.Code = 19;
        DetailCase = 5;
        vx::set_decimal_separator('.');
    }
    void TearDown() override { vx::test::reset_engine_globals(); }
    // Fixed to the case set in SetUp; a test that changes DetailCase has to read DetailLists
    // itself.
    static const vx::TDetailList& list() { return DetailLists[5]; }
};

TEST_F(DetailLines, ValuesBecomeFieldsOfOneLine)
{
    struct Row {
        std::vector<TDetailValue> values;
        int decimals, level;
        std::string filter, line;
    };
    // The first character of each expected line is the level: "242;..." is level 2 followed by the
    // value 42. Decimals are an upper limit, so 12.50 at two places gives 12.5. The filter names
    // the positions to keep, counted from 1: "13" keeps a and c.
    const Row rows[] = {
        {{"Cap", "m", "g/s", 12.50}, 2, 0, "", "0Cap;m;g/s;12.5"},
        {{"Cap", "m", "g/s", Undefiniert}, 2, 0, "", "0Cap;m;g/s;?"},
        {{"Cap", "m", "g/s", 12.456}, 1, 3, "", "3Cap;m;g/s;12.5"},
        {{"Cap", "m", "", ""}, 1, 0, "", "0Cap;m"},     // empty trailing fields leave no ";"
        {{"Cap", "", "", 7.0}, 1, 9, "", "9Cap;;;7"},  // inner empty fields stay
        {{"a", "b", "c", "d"}, 0, 1, "13", "1a;c"},
        {{42, std::int64_t{1} << 40, true, false, 'x'}, 0, 2, "", "242;1099511627776;T;F;x"},
        {{"T5|plural", "((Werz1S))"}, 0, 0, "", "0T5;" + f_Text1("((Werz1S))")},
    };
    for (const Row& r : rows) {
        DetailLists[5].clear();
        P_AddDetailLine(r.values, r.decimals, r.level, r.filter);
        ASSERT_EQ(list().size(), 1u) << r.line;
        EXPECT_EQ(list()[0], r.line);
    }
}

// The extra decimals grow along the line: with 0 requested, the first value gets 2 and the second
// 4, while the fourth shows 7. They count by the fields written, not by position in the call, so
// the second value kept alone by filter "2" gets 2 again.
TEST_F(DetailLines, DebugModeShowsTwoMoreDecimalsPerValue)
{
    TestFlags = 1;
    P_AddDetailLine({1.23456789, 1.23456789, "x", 1.23456789}, 0, 0);
    P_AddDetailLine({1.23456789, 1.23456789}, 0, 0, "2");
    TestFlags = 2; // other bits are no debug mode
    P_AddDetailLine({1.23456789}, 0, 0);
    TestFlags = 0;
    ASSERT_EQ(list().size(), 3u);
    EXPECT_EQ(list()[0], "01.23;1.2346;x;1.2345679");
    EXPECT_EQ(list()[1], "01.23");
    EXPECT_EQ(list()[2], "01");
}

// Only the line directly before is compared, so the rule after "x" stays although the same text
// stands further up.
TEST_F(DetailLines, RepeatedLastLineIsDroppedOnceTheListHoldsTwo)
{
    P_AddDetailRule(0);
    P_AddDetailRule(0); // the first two lines are always kept
    P_AddDetailRule(0);
    P_AddDetailLine({"x"}, 0, 0);
    P_AddDetailRule(0);
    P_AddDetailRule(1); // another level is another line
    EXPECT_EQ(list(), (vx::TDetailList{"0-", "0-", "0x", "0-", "1-"}));
}

TEST_F(DetailLines, LinesOutsideTheCaseRangeAreDropped)
{
    // -1 and 124 are the nearest numbers outside the valid cases 0 to 123.
    for (int c : {-1, 124, 1000}) {
        DetailCase = c;
        P_AddDetailLine({"x"}, 0, 0);
        P_AddDetailTitle1("t", 0);
    }
    for (const auto& l : DetailLists) EXPECT_TRUE(l.empty());
    DetailCase = 123;
    P_AddDetailLine({"x"}, 0, 0);
    EXPECT_EQ(DetailLists[123].size(), 1u);
    P_ClearDetailLists();
    EXPECT_TRUE(DetailLists[123].empty());
}

// Title 3 puts the last title 2 in front of its own text, in the original spelling, and an empty
// title 2 removes that prefix, as "flow" shows. Two level-2 titles in a row share one rule,
// because the repeated line is dropped.
TEST_F(DetailLines, TitlesFrameTheirText)
{
    P_AddDetailTitle1("Case abc", 0);
    P_AddDetailTitle2("Inlet\xE4", 1);
    P_AddDetailTitle3("temperatures", 2);
    P_AddDetailTitle3("", 2);
    P_AddDetailTitle2("", 0);
    P_AddDetailTitle3("flow", 0);
    EXPECT_EQ(list(), (vx::TDetailList{"0*", "0*", "0CASE ABC", "0*", "1=", "1INLET\xC4", "1=", "2-",
                                       "2Inlet\xE4 - temperatures", "2-", "2Inlet\xE4", "2-", "0=", "0", "0=",
                                       "0-", "0flow", "0-"}));
    // The debug mode prefixes every title with the case.
    DetailLists[5].clear();
    TestFlags = 1;
    P_AddDetailTitle2("b", 0);
    TestFlags = 0;
    EXPECT_EQ(list()[1], "0T401 5 - B");
}

TEST_F(DetailLines, LabelsAndCaseTitles)
{
    std::string s;
    P_DetailItemLabel(12, s);
    EXPECT_EQ(s, "C (12)");
    P_DetailItemLabel(9, s);
    EXPECT_EQ(s, "9");
    P_DetailCaseVariantSuffix(true, s);
    EXPECT_EQ(s, "(mB)");
    P_DetailCaseVariantSuffix(false, s);
    EXPECT_EQ(s, "(oB)");

    // The same case number has different titles in the two kinds of calculation, so each group
    // first asserts which kind the project is.
    ASSERT_TRUE(f_IsEFBCalc());
    P_DetailCaseTitle(0, s);
    EXPECT_EQ(s, "T658 - T2643 - T1882");
    P_DetailCaseTitle(15, s);
    EXPECT_EQ(s, "T2373 - T2642 - T1629 - T1811");

    vx::test::make_project(6);
    ASSERT_FALSE(f_IsEFBCalc());
    // Both placeholders receive the same number, and the text from the bar onwards is cut off.
    st[179] = "Backflow %% off %%|plural";
    P_DetailCaseTitle(22, s);
    EXPECT_EQ(s, "Backflow 5 off 5");
    const std::pair<int, const char*> multi[] = {
        {0, "T2373 - T182"}, {1, "T658 - T185"}, {2, "T658 - T182"}, {3, ""}, {20, "T1820"}, {45, "T1818"},
        {43, "T178"}};
    for (const auto& [a, title] : multi) {
        P_DetailCaseTitle(a, s);
        EXPECT_EQ(s, title) << a;
    }
}

// A line of level n needs a setting of at least 10 + n: at 11, levels 0 and 1 are shown and level
// 2 is not.
TEST_F(DetailLines, ShownFromTheLevelOfTheSetting)
{
    EXPECT_TRUE(f_DetailLineShown("0x", 11, false));
    EXPECT_TRUE(f_DetailLineShown("1x", 11, false));
    EXPECT_FALSE(f_DetailLineShown("2x", 11, false));
    UserCfg.DetailStufe.Code = 9;
    EXPECT_FALSE(f_DetailValuesOn());
    EXPECT_FALSE(f_DetailLineShown("0x", 9, false));
    // In the debug mode every line is shown.
    EXPECT_TRUE(f_DetailLineShown("9x", 9, true));
}

// The note goes to list 1 although DetailCase is 5, so the current case's list must stay empty.
TEST_F(DetailLines, ErrorNotesGoToCaseOneInTheDebugModeOnly)
{
    P_AddDetailError("FEHLER in: Luftweg", 7);
    EXPECT_TRUE(DetailLists[1].empty());
    TestFlags = 1;
    P_AddDetailError("FEHLER in: Luftweg", 7);
    TestFlags = 0;
    EXPECT_EQ(DetailLists[1], (vx::TDetailList{"0FEHLER in: Luftweg; A.;7"}));
    EXPECT_TRUE(list().empty());
}

} // namespace
