/*
 * Checks how the text lines of a result list are turned into rows for the screen and the printout
 * and into lines for the export. Fields are separated by semicolons, and a prefix decides who may
 * read a line. The display reader filters by medium, then splits the line into kind, label, grade
 * and cells, while the export takes only lines starting with a dollar sign. The tests pass small
 * lists and compare what each reader returns, with the engine project reset around each test.
 */
#include "calc/results/result_lines.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vx::ResultExportKind;
using vx::ResultMedium;
using vx::TResultReadOptions;

class ResultLines : public ::testing::Test {
protected:
    void SetUp() override { vx::test::reset_engine_project(); }
    void TearDown() override { vx::test::reset_engine_project(); }

    // Joins kind and label into one text such as "G:a", so one comparison covers the selection,
    // the order and the content of the rows.
    static std::vector<std::string> kinds(const std::vector<std::string>& list, ResultMedium m)
    {
        std::vector<std::string> out;
        for (const auto& r : vx::read_result_rows(list, TResultReadOptions{m, 19, 1.0}))
            out.push_back(r.Kind + ":" + r.Label);
        return out;
    }
};

TEST_F(ResultLines, EachReaderTakesOnlyTheLinesMeantForIt)
{
    // The prefix *B admits the screen only, *D the printout only, and *Q and $ neither. The kinds
    // Z and - carry no prefix, yet only the screen shows them.
    struct Case {
        const char* line;
        bool screen, printout;
    } const cases[] = {
        {"G;a;;x", true, true},         {"*BG;a;;x", true, false},       {"*DT;a;;x", false, true},
        {"*QG;a;;x", false, false},     {"$Druckbedingung;G;a;;x", false, false},
        {"", false, false},             {"W;a", false, false}, // a kind no reader knows
        {"Z;40", true, false},          {"-", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(vx::read_result_rows({c.line}, {ResultMedium::Screen, 19, 1.0}).size(), c.screen ? 1u : 0u);
        EXPECT_EQ(vx::read_result_rows({c.line}, {ResultMedium::Printout, 19, 1.0}).size(), c.printout ? 1u : 0u);
    }
    // The prefix is removed: the kind is what follows it.
    EXPECT_EQ(vx::read_result_rows({"*BG;a;;x"}, {})[0].Kind, "G");
}

TEST_F(ResultLines, PrintoutLeavesOutUToVAndStopsAtX)
{
    const std::vector<std::string> list = {"G;a", "U", "G;b", "V", "G;c", "X", "G;d"};
    // The screen ignores the markers U, V and X: it shows what they enclose or cut off, and the
    // markers themselves give no rows.
    EXPECT_EQ(kinds(list, ResultMedium::Screen), (std::vector<std::string>{"G:a", "G:b", "G:c", "G:d"}));
    EXPECT_EQ(kinds(list, ResultMedium::Printout), (std::vector<std::string>{"G:a", "G:c"}));
}

TEST_F(ResultLines, FieldsCellsAndHeights)
{
    // Missing fields read empty.
    const auto shortRow = vx::read_result_rows({"G", "T;lab"}, {});
    ASSERT_EQ(shortRow.size(), 2u);
    EXPECT_EQ(shortRow[0].Label, "");
    EXPECT_EQ(shortRow[0].Grade, "");
    EXPECT_TRUE(shortRow[0].Cells.empty());
    EXPECT_EQ(shortRow[1].Label, "lab");
    // A T row has one cell even when its text is missing, whereas the short G row above has none.
    EXPECT_EQ(shortRow[1].Cells, (std::vector<std::string>{""}));

    // A row of 40 fields: label, grade and at most 30 cells, one per heat
    // generator of the largest installation.
    std::string line = "N;lab;#1";
    // Three leading fields and 37 cells make 40 fields. Only c0 to c29 are kept; the last seven
    // are dropped without an error.
    for (int i = 0; i < 37; ++i) line += ";c" + std::to_string(i);
    const auto wide = vx::read_result_rows({line}, {})[0];
    EXPECT_EQ(wide.Grade, "#1");
    ASSERT_EQ(wide.Cells.size(), 30u);
    EXPECT_EQ(wide.Cells.front(), "c0");
    EXPECT_EQ(wide.Cells.back(), "c29");

    // "Y;19": 19 pixels on the screen; in the printout in proportion to the
    // printed row height.
    EXPECT_DOUBLE_EQ(vx::read_result_rows({"Y;19"}, {ResultMedium::Screen, 19, 4.0})[0].Height, 19.0);
    EXPECT_DOUBLE_EQ(vx::read_result_rows({"Y;19"}, {ResultMedium::Printout, 19, 4.0})[0].Height, 4.0);
    // The pixels are divided by the screen row height and multiplied by the printed one: 9 / 18 x
    // 4.0 = 2.0.
    EXPECT_DOUBLE_EQ(vx::read_result_rows({"Y;9"}, {ResultMedium::Printout, 18, 4.0})[0].Height, 2.0);
    EXPECT_EQ(vx::read_result_rows({"Z;120"}, {})[0].Position, 120);
}

TEST_F(ResultLines, GradeMarksPrintAsSigns)
{
    // The number gives the count of signs, at most three, so 5 prints as +++ and -7 as ---. Zero,
    // a mark without a number and a text without # all print nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"#-3", "---"}, {"#2", "++"}, {"#0", ""}, {"#+1", "+"}, {"#5", "+++"}, {"#-7", "---"}, {"#", ""}, {"x", ""},
    };
    for (const auto& [mark, signs] : cases) EXPECT_EQ(vx::grade_mark_signs(mark), signs) << mark;
    EXPECT_TRUE(vx::is_grade_mark("#1"));
    EXPECT_FALSE(vx::is_grade_mark("1"));
    // The value keeps its sign.
    EXPECT_EQ(vx::grade_mark_value("#-2"), -2);
}

TEST_F(ResultLines, TheExportSeesOnlyTheDollarLines)
{
    // Holds display lines and export lines side by side. The value row occurs twice, once plain
    // for the display and once with a dollar name for the export.
    const std::vector<std::string> list = {
        "$Beg2",
        "$Tab0|37.5|50",
        "$Lin1",
        "KL0;[@F+]Bedingung;;Symbol;Einheit",
        "$Bedingung;K;;;$Einheit;$FormelzeichenAbk;$Nennlast",
        "$",
        "G;Druck;;P[@T+]Z[@T-]|Zugbedingung;Pa;12.5;#1;4.2;#-2",
        "$Druckbedingung;G;Druck;;P[@T+]Z[@T-]|Zugbedingung;Pa;12.5;#1;4.2;#-2",
        "$Zusatzinformation;H",
        "*DT;;#+1;ok",
        "$T_92100",
        "$Lin0",
        "$End",
    };
    const auto lines = vx::export_result_lines(list);
    // Pairs each line's kind with its fields joined by a bar, in list order, so a missing or
    // misplaced line fails the comparison.
    std::vector<std::pair<ResultExportKind, std::string>> got;
    for (const auto& l : lines) got.emplace_back(l.Kind, l.joined());
    // In the text line the kind field G is dropped and the empty field stays. The markup around Z
    // and the words after the bar in the symbol go, leaving PZ, and the grades #1 and #-2 become +
    // and --. A name without a kind field, as in $T_92100, becomes a memo, and a lone dollar sign
    // an empty line.
    const std::vector<std::pair<ResultExportKind, std::string>> want = {
        {ResultExportKind::Block, "2"},
        {ResultExportKind::Tab, "0|37.5|50"},
        {ResultExportKind::Rule, "1"},
        {ResultExportKind::ColumnHeading, "$Bedingung|||$Einheit|$FormelzeichenAbk|$Nennlast"},
        {ResultExportKind::Empty, ""},
        {ResultExportKind::Text, "$Druckbedingung|Druck||PZ|Pa|12.5|+|4.2|--"},
        {ResultExportKind::Heading, "$Zusatzinformation"},
        {ResultExportKind::Memo, "$T_92100"},
        {ResultExportKind::Rule, "0"},
        {ResultExportKind::End, ""},
    };
    EXPECT_EQ(got, want);
    // No display reader shows the export copy.
    for (ResultMedium m : {ResultMedium::Screen, ResultMedium::Printout})
        for (const auto& r : vx::read_result_rows(list, {m, 19, 1.0})) EXPECT_NE(r.Kind, "Druckbedingung");
    // Default options read as the screen does, so the *DT line, meant for the printout, is not
    // counted.
    EXPECT_EQ(vx::read_result_rows(list, {}).size(), 2u); // the heading and the value row
}

} // namespace
