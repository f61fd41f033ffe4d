/*
 * Checks the building blocks of the result tables by calling them directly, without a calculation
 * run. The row writers return a semicolon-separated line and fold its grades into an overall grade
 * passed by reference, so the tests set that grade before a call and compare both results. The
 * other tests cover tab stops, status lines and fan notices, which are left in global tables and
 * lists. The input comes partly from a built project and partly from values written straight into
 * the global records, so the order of setting, calling and resetting matters.
 */
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"

#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/captions/mode_texts.h"
#include "platform/regional/regional.h"
#include "shell/window/notice_signal.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

class ResultRows : public ::testing::Test {
protected:
    // The functions under test read global project records. Resetting before and after keeps
    // values planted in EDaten or BDaten from reaching the next test.
    void SetUp() override { vx::test::reset_engine_project(); }
    void TearDown() override { vx::test::reset_engine_project(); }
    // A strand of n heat generators, all connected.
    static void heaters(int n) { vx::test::ProjectBuilder().strand(n).chimney(1).finish(); }
};

TEST_F(ResultRows, GradeSignCountsZeroAsNotMet)
{
    // Each entry is the grade so far, the new grade and the expected fold. A failure sticks: -1
    // with 5 stays -1. A zero fails a met grade: 1 with 0 gives -1. A positive old grade is kept
    // as it is, so 2 with 1 gives 2, not 1.
    const std::array<int, 3> cases[] = {
        {0, 3, 1}, {0, -2, -1}, {1, 0, -1}, {-1, 5, -1}, {1, 2, 1}, {0, 0, -1}, {2, 1, 2},
    };
    for (const auto& [old, g, want] : cases) EXPECT_EQ(f_GradeSign(old, g), want) << old << " " << g;
}

TEST_F(ResultRows, ValueRowsWriteValuesMarksAndFoldTheGrades)
{
    vx::set_decimal_separator('.'); // values are written with the regional separator
    std::string row;
    int overall = 0;
    // In both arrays index 1 is the nominal load and index 0 the minimal load, while the row shows
    // nominal first: 12.5 with #1, then 4.2 with #-1. The overall grade goes from 0 to -1 because
    // one of the two fails.
    P_ResultValueRowMulti("L", "S", "Pa", row, overall, true, {-1, 1}, {4.2, 12.5});
    EXPECT_EQ(row, "G;L;;S;Pa;12.5;#1;4.2;#-1");
    EXPECT_EQ(overall, -1);

    // An ungraded nominal load: the head and the "not graded" text only.
    overall = 1;
    // The overall grade must stay 1. Folding the zero through f_GradeSign would turn it into -1,
    // so an ungraded load has to bypass the fold.
    P_ResultValueRowMulti("L", "S", "Pa", row, overall, true, {0, 0}, {4.2, 12.5});
    EXPECT_EQ(row, "G;L;;S;Pa;t761");
    EXPECT_EQ(overall, 1);

    // One load, or an ungraded minimal load: no minimal-load cell.
    overall = 0;
    // With the two-load flag off, the minimal load's -1 is neither shown nor folded. The cell
    // keeps the full grade 2, but the overall grade only takes its sign, 1.
    P_ResultValueRowMulti("L", "S", "Pa", row, overall, false, {-1, 2}, {4.2, 12.5});
    EXPECT_EQ(row, "G;L;;S;Pa;12.5;#2;");
    EXPECT_EQ(overall, 1);
    P_ResultValueRowMulti("L", "S", "Pa", row, overall, true, {0, 1}, {Undefiniert, 3});
    EXPECT_EQ(row, "G;L;;S;Pa;3;#1;");
    EXPECT_EQ(overall, 1);

    // This writer takes values without grades. The cells where grades would stand stay empty, so
    // the columns line up with graded rows, and an undefined value shows as a question mark.
    P_ResultValueRow("L", "S", "m/s", row, true, {Undefiniert, 7.25});
    EXPECT_EQ(row, "G;L;;S;m/s;7.25;;?");
    P_ResultValueRow("L", "", "", row, false, {1, 2});
    EXPECT_EQ(row, "G;L;;;;2;;");

    overall = 0;
    // Unlike the two-load row, a zero grade is written here as #0 and does count: the overall
    // grade drops from 0 to -1.
    P_ResultValueRowList("L", true, {1.5, 2}, row, overall, 0);
    EXPECT_EQ(row, "G;L;;1.5;2;#0");
    EXPECT_EQ(overall, -1);
    overall = 0;
    // With the flag off the row ends after its label. The text is left out, and the grade 1 does
    // not reach the overall grade.
    P_ResultTextRow("L", false, {"a"}, row, overall, 1);
    EXPECT_EQ(row, "G;L;;");
    EXPECT_EQ(overall, 0);
}

TEST_F(ResultRows, GradeCellsPerHeatGenerator)
{
    const std::vector<int> grades = {2, -3, 1};
    std::string row;
    int overall = 0;

    // More heat generators than the layout metric: signs only, the stored
    // grades still fold.
    heaters(12);
    ASSERT_EQ(f_WerzCount(), 12);
    // The last argument is the column of the vector's first grade, so with 1 the grades 2, -3, 1
    // belong to heat generators 1, 2 and 3. The row has as many cells as the vector has grades,
    // not one for each of the 12 heat generators.
    P_ResultValueRowTexts("L", grades, row, "", overall, "W123", 1);
    EXPECT_EQ(row, "G;L;;#1;#-1;#1;");
    EXPECT_EQ(overall, -1);

    heaters(10);
    overall = 0;
    P_ResultValueRowTexts("L", grades, row, "", overall, "W123", 1);
    EXPECT_EQ(row, "G;L;;#2;#-3;#1;");

    // An unconnected heat generator's column stays empty and does not count.
    EDaten.WerzIstAngeschlossen[2] = vx::test::no();
    overall = 0;
    P_ResultValueRowTexts("L", grades, row, "", overall, "W123", 1);
    EXPECT_EQ(row, "G;L;;#2;;#1;");
    EXPECT_EQ(overall, 1);

    // A filter keeps only its letters; base 0 indexes from column 0.
    EDaten.WerzIstAngeschlossen[2] = vx::test::yes();
    overall = 0;
    // With base 0 the grade at index 1 belongs to letter 1, so 5 and 4 land under letters 1 and 3.
    // Letter 2 is filtered out but keeps an empty cell, and its -1 does not spoil the overall
    // grade.
    P_ResultValueRowTexts("L", {0, 5, -1, 4}, row, "13", overall, "W123", 0);
    EXPECT_EQ(row, "G;L;;#5;;#4;");
    EXPECT_EQ(overall, 1);

    // Chimney sections without flow in case 0 stay empty.
    BDaten.Ber[0].ItemErg[result_index::MeanVelocity][1] = 2.5;
    overall = 0;
    P_ResultValueRowTexts("L", {-1, 0}, row, "", overall, "S12", 1);
    EXPECT_EQ(row, "G;L;;#-1;;");
    EXPECT_EQ(overall, -1);
}

TEST_F(ResultRows, TabStops)
{
    P_ResultTabStops(2);
    const std::vector<double> single = {2, 2, 2, 8, 13, 17, 22, 26, 28, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ResultTabs[i], single[static_cast<std::size_t>(i)]) << i;

    // The overview: one column per heat generator, the step limited to 1..5
    // and the last edge one step further out.
    struct Case {
        int n;
        double step;
    } const overview[] = {{31, 1}, {4, 5}, {10, 3}, {28, 1}};
    for (const Case& c : overview) {
        SCOPED_TRACE(c.n);
        P_ResultTabStopsByType(1, 0, c.n);
        EXPECT_EQ(ResultTabs[0], 1);
        EXPECT_EQ(ResultTabs[1], 1);
        EXPECT_EQ(ResultTabs[2], 1);
        EXPECT_EQ(ResultTabs[3], 1 + c.step);
        // For 10 columns the step is 3: the last column starts at 1 + 9 * 3 = 28 and the outer
        // edge is at 1 + 11 * 3 = 34. For 31 columns only the first stops are checked.
        if (c.n <= 28) {
            EXPECT_EQ(ResultTabs[c.n + 1], 1 + (c.n - 1) * c.step);
            EXPECT_EQ(ResultTabs[c.n + 2], 1 + (c.n + 1) * c.step);
        }
    }
    P_ResultTabStopsByType(1, 0, 0);
    EXPECT_EQ((std::vector<double>{ResultTabs[0], ResultTabs[1], ResultTabs[2], ResultTabs[3]}),
              (std::vector<double>{1, 1, 4, 0}));

    P_ResultTabStopsByType(3, 10, 0);
    EXPECT_EQ((std::vector<double>{ResultTabs[2], ResultTabs[3], ResultTabs[6], ResultTabs[7]}),
              (std::vector<double>{3, 7, 33, 0}));
    // The second argument changes the layout of the same type: stop 3 moves from 7 to 9 and stop 6
    // from 33 to 27.
    P_ResultTabStopsByType(3, 5, 0);
    EXPECT_EQ((std::vector<double>{ResultTabs[3], ResultTabs[4], ResultTabs[5], ResultTabs[6]}),
              (std::vector<double>{9, 15, 24, 27}));
}

TEST_F(ResultRows, StatusLinesFollowTheOverallGrade)
{
    vx::test::ProjectBuilder().strand(1).chimney(1).finish();
    std::string hints;
    P_CollectModeHints(hints);
    ASSERT_TRUE(hints.empty());
    std::string verdict = "M92100 %% %%";
    // Only the first placeholder is filled. The second remains in the expected text, which is why
    // the hints are required to be empty above.
    vx::replace_first(verdict, "%%", f_ModeSelectionText());

    // Any result type will do; its status lines are what is looked at.
    constexpr int kType = 2;
    ResultGrades[kType] = 0;
    P_ResultStatusLines(kType, true);
    EXPECT_EQ(ResultLists[kType][0], (vx::TResultList{"*DL1"}));

    ResultLists[kType][0].clear();
    ResultGrades[kType] = 1;
    // A positive grade is written as #+1, with an explicit sign. The flag adds the $T_ reference
    // line, which is missing from the call with false below.
    P_ResultStatusLines(kType, true);
    EXPECT_EQ(ResultLists[kType][0], (vx::TResultList{"*DL1", "*DT;;#+1;" + verdict, "$T_92100"}));

    ResultLists[kType][0].clear();
    ResultGrades[kType] = -1;
    P_ResultStatusLines(kType, false);
    vx::replace_all(verdict, "92100", "92102");
    EXPECT_EQ(ResultLists[kType][0], (vx::TResultList{"*DL1", "*DT;;#-1;" + verdict}));
}

// Every language names the fan's volume flow and the end of its map: a
// notice without them would leave its placeholder in the printout.
TEST_F(ResultRows, FanNoticesByLanguage)
{
    struct Case {
        int language, status;
        bool second;
        std::int64_t number;
        const char* args;
    } const cases[] = {
        {1, 1, false, 92510, "80;75"}, {1, 2, false, 92512, "80;75"}, {2, 1, false, 92510, "80;75"},
        {2, 2, false, 92512, "80;75"}, {1, 2, true, 92532, "80;75"},  {3, 1, true, 92530, "80;75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        vx::reset_notices_state();
        HinweisSignal = 0;
        UserCfg.Sprache.Code = c.language;
        // Both devices get the same status and values, so the notice number alone shows which
        // function wrote it: 92510 or 92512 for the fan, 92530 or 92532 for the second device.
        BDaten.SKVStatus = BDaten.VEVStatus = c.status;
        BDaten.SKVWert = BDaten.VEVWert = "80";
        BDaten.SKVGrenze = BDaten.VEVGrenze = "75";
        c.second ? P_ResultSecondDeviceMessage() : P_ResultFanMessage();
        // The notice must arrive in both lists. Their entries count from 1, so index 1 is the
        // first notice.
        for (int list : {0, 40}) {
            ASSERT_EQ(HinweisListen[list].Count, 1);
            EXPECT_EQ(HinweisListen[list].Numbers[1], c.number);
            EXPECT_EQ(HinweisListen[list].Arguments[1], c.args);
        }
        EXPECT_EQ(HinweisSignal & 1, 1);
    }
    vx::reset_notices_state();
    // Status 0 means no notice. The lists are reset first, as the last case left an entry that
    // would be counted here.
    BDaten.SKVStatus = 0;
    P_ResultFanMessage();
    EXPECT_EQ(HinweisListen[0].Count, 0);
}

} // namespace
