// Result lists on paper, as report lines and on a result page, and the
// grade marks.
#include "print_test_support.h"

#include "calc/results/result_rows.h"
#include "print/engine/rich_output.h"
#include "print/results/printed_result_lines.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/forms/screen_metrics.h"
#include "ui/result_page_lines.h"

namespace {

using vx::printing::TPrintCall;

struct GradeCase {
    std::string Mark;
    std::string Icon, Marks, BoldMarks;
};

TEST(GradeMarks, NamesAndSignsOfTheGrades)
{
    const GradeCase cases[] = {
        {"#-2", "Aw_ErgNOK2", "--", "[@F+]--[@F-]"}, {"3", "Aw_ErgOK3", "+++", "[@F+]+++[@F-]"},
        {"#0", "", "", "[@F+][@F-]"},                {"", "", "", "[@F+][@F-]"},
        {"#-7", "Aw_ErgNOK7", "---", "[@F+]---[@F-]"}, {"#x", "", "", "[@F+][@F-]"},
        {"#1a", "", "", "[@F+][@F-]"},
    };
    for (const GradeCase& c : cases) {
        EXPECT_EQ(f_GradeIconName(c.Mark), c.Icon) << c.Mark;
        EXPECT_EQ(f_GradeMarks(c.Mark, false), c.Marks) << c.Mark;
        EXPECT_EQ(f_GradeMarks(c.Mark, true), c.BoldMarks) << c.Mark;
    }
}

class ResultLines : public vx::testing::PrintEngineTest {
protected:
    void SetUp() override
    {
        PrintEngineTest::SetUp();
        for (int i = 0; i <= 30; ++i) ResultTabs[i] = 10.0 + 12.0 * i;
        ResultTabs[0] = 0;
        ResultTabs[1] = 10;
        // One heat generator calculated as such: single occupancy.
        EDaten.KonzepE.xAnzE.Code = 1;
        EDaten.KonzepE.AnzWiE[1].Code = 101;
        CommonData3.BerEfbAlsEfb.Code = 2;
    }
    std::vector<std::string> printed_texts() const
    {
        std::vector<std::string> out;
        for (const TPrintCall& c : printer.Calls)
            if (c.What == "Text" && c.Sheet > 0) out.push_back(c.Text);
        return out;
    }
    const TPrintCall* printed(const std::string& text) const
    {
        for (const TPrintCall& c : printer.Calls)
            if (c.What == "Text" && c.Text == text) return &c;
        return nullptr;
    }
    std::vector<std::string> report(const std::vector<std::string>& list, int code)
    {
        EXPECT_TRUE(run_job(5, [&](int& y) { P_PrintResultLines(list, y, 2, code); }, false));
        return vx::print::rich_output_lines();
    }
    void paper(const std::vector<std::string>& list)
    {
        print_counted([&](int& y) {
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockPass(pass, y)) P_PrintResultLines(list, y, pass, 5);
        });
    }
};

TEST_F(ResultLines, HeaderLinesRenderNothingAnywhere)
{
    const std::vector<std::string> list{"$H;1;2", "$Tabs;3", "$"};
    paper({});
    const auto footerOnly = printed_texts();
    printer.Calls.clear();
    paper(list);
    EXPECT_EQ(printed_texts(), footerOnly);
    EXPECT_TRUE(report(list, 5).empty());
    TvxForm form;
    form.P_CreateKomps(0, 0, 0, 10, 10, 0, 0, 1);
    std::int32_t y = 10;
    P_ShowResultLines(&form, list, y, 1);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(form.Labels.Used, 0);
}

TEST_F(ResultLines, PrefixesAndSuppressionChooseTheOutputs)
{
    const std::vector<std::string> list{"N;plain;;1",  "*DN;paperOnly;;2", "*BN;screenOnly;;3", "*XN;nowhere;;4",
                                        "U",           "N;hidden;;5",      "V",                 "N;again;;6",
                                        "X",           "N;afterEnd;;7"};
    paper(list);
    const auto texts = printed_texts();
    for (const char* shown : {"plain", "paperOnly", "again"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    for (const char* hidden : {"screenOnly", "nowhere", "hidden", "afterEnd"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), hidden), texts.end()) << hidden;

    const auto lines = report(list, 5);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    for (const char* shown : {"plain", "paperOnly", "again"}) EXPECT_NE(all.find(shown), std::string::npos) << shown;
    for (const char* hidden : {"screenOnly", "nowhere", "hidden", "afterEnd"})
        EXPECT_EQ(all.find(hidden), std::string::npos) << hidden;

    // On screen U, V and X mean nothing: everything but the printed-only
    // and foreign rows shows.
    TvxForm form;
    form.P_CreateKomps(0, 0, 0, 40, 10, 0, 0, 1);
    std::int32_t y = 0;
    P_ShowResultLines(&form, list, y, 1);
    std::vector<std::string> captions;
    for (int i = 1; i <= form.Labels.Used; ++i) captions.push_back(form.Labels[i].Caption());
    for (const char* shown : {"plain", "screenOnly", "hidden", "again", "afterEnd"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), shown), captions.end()) << shown;
    for (const char* hidden : {"paperOnly", "nowhere"})
        EXPECT_EQ(std::find(captions.begin(), captions.end(), hidden), captions.end()) << hidden;
}

TEST_F(ResultLines, AGradeValuePrintsBoldMarksAndShowsItsPicture)
{
    paper({"N;Zug;;#-2;ok"});
    const TPrintCall* marks = printed("--");
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(marks->Font.bold());
    EXPECT_FALSE(printed("Zug")->Font.bold());

    const auto lines = report({"N;Zug;;#-2"}, 5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("--"), std::string::npos);

    TvxForm form;
    form.P_CreateKomps(0, 0, 0, 10, 10, 0, 0, 1);
    std::int32_t y = 40;
    P_ShowResultLines(&form, {"N;Zug;;#-2;#0"}, y, 1);
    ASSERT_EQ(form.Panels.Used, 1); // grade 0 and the empty mark show no picture
    const TDatPanel& panel = form.Panels[1];
    EXPECT_TRUE(panel.Hint().ends_with(f_Text2(st[2168]))) << panel.Hint();
    EXPECT_EQ(panel.Top(), 38);
    EXPECT_EQ(panel.Left(), static_cast<int>(ResultTabs[2] * 12));
}

// The overview of several heat generators is a grid of one-letter columns:
// on paper each cell stands centred in its column, the last one too (it has
// no stop after it), so that a narrow "I" and a wide "M" are spaced alike
// and a grade mark stands under its letter. Other lists set their cells
// flush left at the stops.
TEST_F(ResultLines, TheOverviewGridCentresItsCellsInTheirColumns)
{
    CommonData3.BerEfbAlsEfb.Code = 1; // several heat generators
    const std::vector<std::string> list = {"KL1;Heat generator:;;I;M;1", "G;Condition;;#1;#-2;#1"};
    constexpr int kChar = 20; // px a character on the recording canvas
    struct Cell {
        const char* text;
        int column; // 0: the first after the label and the grade
    } const cells[] = {{"I", 0}, {"M", 1}, {"1", 2}, {"--", 1}};
    for (const int code : {0, 5}) {
        SCOPED_TRACE(code == 0 ? "overview" : "another list");
        printer.Calls.clear();
        vx::Arr<double, 0, 31> stops{};
        print_counted([&](int& y) {
            // The overview's stops of three columns, without one after the last.
            P_SetTabStops({0, 53, 55, 65, 75});
            stops = DruCtrl.TabStopsMm;
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockPass(pass, y)) P_PrintResultLines(list, y, pass, code);
            // The stops are the list's again for what follows.
            for (long tab = 2; tab <= 4; ++tab) EXPECT_EQ(DruCtrl.TabStopsMm[tab], stops[tab]) << tab;
        });
        const double width = stops[3] - stops[2];
        for (const Cell& c : cells) {
            SCOPED_TRACE(c.text);
            const TPrintCall* drawn = nullptr;
            for (const TPrintCall& call : printer.Calls)
                if (call.What == "Text" && call.Sheet > 0 && call.Text == c.text) drawn = &call;
            ASSERT_NE(drawn, nullptr);
            const double from = stops[2 + c.column];
            if (code == 0) {
                const int centre = DruCtrl.LeftX + f_MmToPixX(2, from + width / 2);
                const int drawnCentre = drawn->X + kChar * static_cast<int>(std::string(c.text).size()) / 2;
                EXPECT_NEAR(drawnCentre, centre, 2);
            } else {
                EXPECT_EQ(drawn->X, DruCtrl.LeftX + f_MmToPixX(2, from));
            }
        }
    }
}

// A row label as long as its column, or longer, is broken so that the
// row's values stay under their headings: a label that ended closer than a
// blank before the first value's stop pushed every value one column on
// (a backflow row's pressure under "Permitted positive pressure kept?").
// Where the break would cut a bracket, the bracket goes whole onto the
// next line ("(to junction 8)", not "(to junction" over "8)").
TEST_F(ResultLines, ALongLabelLeavesItsValuesUnderTheirHeadings)
{
    CommonData3.BerEfbAlsEfb.Code = 1; // several heat generators
    for (int words = 1; words <= 24; ++words) {
        std::string label;
        for (int k = 0; k < words; ++k) label += (k == 0 ? "" : " ") + std::string(k % 3 + 1, 'a');
        for (const std::string& tail : {std::string(), std::string(" (to junction 8)")}) {
            SCOPED_TRACE(label + tail);
            printer.Calls.clear();
            int valueX = -1, stop = 0;
            print_counted([&](int& y) {
                P_SetTabStops({0, 53, 55, 79, 115});
                stop = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[2]);
                for (int pass = 1; pass <= 2; ++pass)
                    if (f_BlockPass(pass, y)) P_PrintResultLines({"N;" + label + tail + ";;10.6;Yes"}, y, pass, 10);
            });
            std::vector<std::string> texts;
            for (const TPrintCall& c : printer.Calls) {
                if (c.What != "Text" || c.Sheet <= 0) continue;
                texts.push_back(c.Text);
                if (c.Text == "10.6") valueX = c.X;
            }
            EXPECT_EQ(valueX, stop);
            if (!tail.empty()) {
                const bool whole = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
                    return t.ends_with("(to junction 8)");
                });
                EXPECT_TRUE(whole) << ::testing::PrintToString(texts);
            }
        }
    }
}

TEST_F(ResultLines, ReportWidthsFollowTheListCodeAndRowKind)
{
    const std::string wide = "123456789012345678901234567890";
    const std::string fit40 = f_FitToWidth(wide, 40), pad40 = f_PadToWidth("1", 40);
    // A single-occupancy N row of list 5 fits every value to 40 pixels.
    auto lines = report({"N;L;;" + wide + ";" + wide + ";" + wide}, 5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "L\t" + fit40 + "\t" + fit40 + "\t" + fit40 + "\t");
    // A grid row pads: value 2 to 80, values 4 and 6 to 50, the others to 40.
    lines = report({"G;L;;1;1;1;1;1"}, 5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "L\t" + f_PadToWidth("1", 80) + "\t" + pad40 + "\t" + f_PadToWidth("1", 50) + "\t" +
                            pad40 + "\t" + f_PadToWidth("1", 50) + "\t");
    // List 888 fits value 2 to 110 whatever the kind.
    lines = report({"K;L;;" + wide}, 888);
    EXPECT_EQ(lines[0], "L\t" + f_FitToWidth(wide, 110) + "\t");
}

TEST_F(ResultLines, ReportRowsCarryTheirLineTags)
{
    const auto lines = report({"N;[@F+]Bold label;;v", "N;only label;;  ", "KL1;k;;1", "Y;8", "L0", "T;Title;;Long text"},
                              50);
    const std::vector<std::string> expected{
        "<<<Bold>>>Bold label\t" + f_PadToWidth("v", 60) + "\t",
        "only label",
        "k\t" + f_PadToWidth("1", 60) + "\t",
        "<<<1>>>",
        "\t<<<Line>>>",
        "<<<0>>>",
        "<<<2>>>",
        "<<<1>>>",
        "<<<Line>>>",
        "<<<0>>>",
        "Title\tLong text",
        "<<<0>>>",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ResultLines, MultipleOccupancySeparatesTextRowsAndBoldsListZero)
{
    CommonData3.BerEfbAlsEfb.Code = 1;
    EXPECT_EQ(report({"T;a;;x", "T;b;;y"}, 5),
              (std::vector<std::string>{"a\tx", "<<<0>>>", "<<<1>>>", "<<<Line>>>", "<<<0>>>", "b\ty", "<<<0>>>"}));
    EXPECT_EQ(report({"N;l;;1"}, 0), (std::vector<std::string>{"l\t<<<Bold>>>" + f_PadToWidth("1", 5) + "\t"}));
}

TEST_F(ResultLines, TextRowsNameTheirGradePictureWhenPicturesAreOn)
{
    UserCfg.Drucker[1].PictoInErgebnis.Code = 2;
    EXPECT_EQ(f_GradeOkIconName("#-1"), "ErgNOK");
    EXPECT_EQ(f_GradeOkIconName("2"), "ErgOK");
    EXPECT_EQ(f_GradeOkIconName("0"), "");
    const auto lines = report({"T;[@F+]Hinweis;#1;Text"}, 5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<<<Bold>>>Hinweis\tText;<<<BildK>>>;ErgOK");
    UserCfg.Drucker[1].PictoInErgebnis.Code = 1;
    EXPECT_EQ(f_GradeOkIconName("#-1"), "");
}

TEST_F(ResultLines, GridsStopAtThirtyRowsAndThirtyColumns)
{
    TvxForm form;
    form.P_CreateKomps(0, 0, 0, 100, 50, 0, 0, 2);
    std::vector<std::string> list;
    std::string wideRow = "G;label;";
    for (int c = 0; c < 35; ++c) wideRow += ";c" + std::to_string(c);
    for (int r = 0; r < 35; ++r) list.push_back(r == 34 ? wideRow : "G;r" + std::to_string(r) + ";;x" + std::to_string(r));
    form.clear_pools();
    std::int32_t y = 100;
    P_ShowResultLines(&form, list, y, 2);
    const TDGrid& cells = form.Grids[2];
    // A row and a column for each of thirty heat generators; rows and
    // values past them are not shown.
    EXPECT_EQ(cells.RowCount, 30);
    EXPECT_EQ(cells.ColCount, 30);
    EXPECT_EQ(cells.Cells[0][28].Text, "x28");
    EXPECT_EQ(cells.Cells[0][29].Text, "c0"); // the last rows share index 29
    EXPECT_EQ(cells.Cells[29][29].Text, "c29");
    EXPECT_EQ(cells.ColWidths[0], 12 * 12);
    EXPECT_EQ(form.Grids[2].Top(), 100);
    EXPECT_EQ(form.Grids[2].Height(), 35 * f_LineHeight());
}

TEST_F(ResultLines, ScreenRowsMoveYAsTheirKindSays)
{
    TvxForm form;
    form.P_CreateKomps(0, 10, 0, 40, 10, 0, 0, 1);
    const int lh = f_LineHeight();
    struct Case {
        std::vector<std::string> List;
        int Y;
    };
    const Case cases[] = {
        {{"N;a;;1"}, lh},
        {{"K;a;;1"}, lh - 4},
        {{"KL0;a;;1"}, 2 * lh - 4},
        {{"Y;7"}, 7},
        {{"N;a;;1", "Z;300", "N;b"}, 300 + lh},
    };
    for (const Case& c : cases) {
        form.clear_pools();
        std::int32_t y = 0;
        P_ShowResultLines(&form, c.List, y, 1);
        EXPECT_EQ(y, c.Y) << c.List[0];
    }
}

} // namespace
