/*
 * Runs the computed example house through the whole printout, once to the printer with counted
 * pages and once to the clipboard and the text window, and looks for known texts in what comes
 * out. The fixture computes the house and then formats the nominal output of heater 1 with the
 * program's own formatter, so the tests compare against that text instead of a fixed literal. A
 * house that fails to compute ends the set-up, and the test body does not run.
 */
#include "printout_fixture.h"

#include "example_house.h"
#include "core/files/project_state.h"
#include "texts/format/value_format.h"

namespace {

using vx::testing::PrintoutTest;

class ExampleHouse : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        ASSERT_TRUE(vx::testing::computed_example_house());
        print_settings();
        nominal = f_FmtValueRecUnit(EDaten.WerzE[1].QN[2]);
    }
    static bool has_line_with(const std::vector<std::string>& lines, const std::string& a, const std::string& b)
    {
        for (const std::string& l : lines)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> split_lines(const std::string& text)
    {
        std::vector<std::string> out;
        std::size_t from = 0;
        // The loop still runs when from equals the text size, so a final line break yields a
        // closing empty entry: "a\r\nb" gives "a" and "b", "a\r\n" gives "a" and "".
        while (from <= text.size()) {
            const std::size_t end = text.find("\r\n", from);
            out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos) break;
            from = end + 2;
        }
        return out;
    }
    std::string nominal;
};

TEST_F(ExampleHouse, PrintsOnThePrinterWithTitleProjectRowsHeaterTableAndFooter)
{
    ProjectFileName.Text = "Beispielprojekt";
    EDaten.AdrE.Tagesdatum.Text = "14.12.2026";
    print_counted();
    ASSERT_GE(DruCtrl.PageCount, 1);
    EXPECT_TRUE(drawn_has("T850") || drawn_has("T382")); // the title of a computed calculation part
    EXPECT_TRUE(drawn_has("Beispielprojekt"));
    EXPECT_TRUE(drawn_has("14.12.2026"));
    EXPECT_TRUE(drawn_has("T1748"));
    EXPECT_TRUE(drawn_has(nominal));
    EXPECT_TRUE(drawn_has("T63"));
    const std::string total = " of " + std::to_string(DruCtrl.PageCount);
    for (int page = 1; page <= DruCtrl.PageCount; ++page)
        EXPECT_TRUE(drawn_has("Page " + std::to_string(page) + total, page));
    EXPECT_EQ(sheets(), DruCtrl.PageCount);
}

TEST_F(ExampleHouse, GoesToTheClipboardAndTheTextWindowLineByLine)
{
    UserCfg.xAktDrucker.Code = 201;
    bool aborted = false;
    ASSERT_TRUE(f_PrintProject(3, "", aborted));
    const std::vector<std::string> clip = split_lines(vx::widgets::clipboard());
    EXPECT_TRUE(has_line_with(clip, "T1748", nominal)) << vx::widgets::clipboard();
    EXPECT_TRUE(has_line_with(clip, "T63", "\t"));

    UserCfg.xAktDrucker.Code = 301;
    ASSERT_TRUE(f_PrintProject(4, "", aborted));
    const std::vector<std::string> pane = f_PaneOfIndex(3)->PlainLines();
    EXPECT_TRUE(has_line_with(pane, "T1748", nominal));
    // Both destinations must break the same print into the same number of lines, a trailing empty
    // one included.
    EXPECT_EQ(pane.size(), clip.size());
}

} // namespace
