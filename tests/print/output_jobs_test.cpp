/*
 * Runs whole output jobs against a recording printer and checks page geometry, page counting, page
 * ranges, block breaking, the handover of buffered text, cancelling and the footer. A job is
 * opened with f_StartPrintJob, which sets y to the first line. The body then moves y on, and
 * P_FinishPrintJob closes the job. What was drawn is read back from printer.Calls and the document
 * events from printer.Log. Settings and results pass through globals such as DruCtrl, UserCfg and
 * PrintDlgSettings, so a test that opens several jobs has to reset what must not carry over.
 */
#include "print_test_support.h"

#include "core/files/project_state.h"
#include "platform/widgets/application.h"
#include "print/report/report_job.h"
#include "print/engine/rich_output.h"
#include "shell/window/actions.h"
#include "shell/window/main_window.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/progress.h"
#include "shell/editions/editions.h"

#include <algorithm>

namespace {

using vx::printing::TPrintCall;
using vx::printing::TPrintRange;

// Bodies are passed as functions of y because the same contents are run once to count the pages
// and again to print them.
class OutputJobs : public vx::testing::PrintEngineTest {
protected:
    // A printout of `pages` pages, each a block with the line "page <n>",
    // separated by forced breaks.
    std::function<void(int&)> pages_body(int pages)
    {
        // The page number is copied into the function, which outlives this call.
        return [pages](int& y) {
            for (int p = 1; p <= pages; ++p) {
                // Breaks stand only between pages, so n pages make n - 1 breaks and the last page
                // ends without one.
                if (p > 1) forced_break(y);
                block(y, {"page " + std::to_string(p)});
            }
        };
    }
    // The match is case-sensitive and at the start of the text, so a footer such as "Page 2 of 2"
    // is not taken for a body line.
    std::vector<std::string> body_texts() const
    {
        std::vector<std::string> out;
        for (const TPrintCall& c : printer.Calls)
            if (c.What == "Text" && c.Text.rfind("page ", 0) == 0) out.push_back(c.Text);
        return out;
    }
};

TEST_F(OutputJobs, PageGeometryComesFromTheLayoutInDevicePixels)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "Job", true, 0));
    EXPECT_EQ(DruCtrl.DpiX, 300);
    // Millimetres are rounded to the nearest pixel before the offset is taken off: 25 mm x 300 /
    // 25.4 = 295.3 gives 295, and 50 mm = 590.6 gives 591.
    EXPECT_EQ(DruCtrl.LeftX, 295 - 50);        // 25 mm less the unprintable offset
    EXPECT_EQ(DruCtrl.PageTopY, 236 - 50);     // 20 mm
    EXPECT_EQ(DruCtrl.FirstPageTopY, 591 - 50); // 50 mm
    EXPECT_EQ(y, DruCtrl.FirstPageTopY);
    EXPECT_EQ(DruCtrl.RightX, 2008 + DruCtrl.LeftX);
    EXPECT_EQ(DruCtrl.BottomY, 3508 - 177 - 42 - 50); // sheet less 15 mm, one font height and the offset
    EXPECT_EQ(DruCtrl.LineHeight, 50);
    // Blocks must end two lines above BottomY; footer_texts() below looks for the footer in that
    // strip.
    EXPECT_EQ(f_PageBottomY(), DruCtrl.BottomY - 2 * 50);
    EXPECT_EQ(f_MmToPixX(2, 25.4), 300);
    // The kind passed in sets the resolution, not the job that is open: one inch is 300 px for
    // kind 2 and 72 px for kind 1.
    EXPECT_EQ(f_MmToPixX(1, 25.4), 72);
    EXPECT_DOUBLE_EQ(f_DevToMmY(300, 2), 25.4);
    EXPECT_EQ(printer.Title, "Job");
    EXPECT_EQ(f_OutputKind(), 2);
    P_FinishPrintJob();
    EXPECT_EQ(f_OutputKind(), 0);
    EXPECT_EQ(printer.Log.back(), "EndDoc");
}

TEST_F(OutputJobs, CountPassCountsForcedBreaksWithoutDrawingAndThePrinterRunDrawsEveryPage)
{
    print_counted(pages_body(4));
    EXPECT_EQ(DruCtrl.PageCount, 4);
    // BeginDoc already supplies the first sheet, so four pages need only three NewPage entries.
    EXPECT_EQ(std::count(printer.Log.begin(), printer.Log.end(), "NewPage"), 3);
    EXPECT_EQ(printer.Log.front(), "BeginDoc Job x1");
    EXPECT_EQ(printer.Log.back(), "EndDoc");
    EXPECT_EQ(body_texts(), (std::vector<std::string>{"page 1", "page 2", "page 3", "page 4"}));
    // Nothing of the count pass reached the printer: every text lies on a sheet.
    for (const TPrintCall& c : printer.Calls) EXPECT_GE(c.Sheet, 1) << c.What << " " << c.Text;
}

// A page before the range takes no sheet: for 2..2 of 5 the log has no NewPage at all. The body
// still runs on through pages 3 to 5 and the job is finished afterwards, yet the document must be
// ended exactly once.
TEST_F(OutputJobs, PageRangeInksOnlyItsPagesEndsTheDocumentAfterItAndAnnouncesItsLength)
{
    struct Case {
        int pages, from, to;
        bool starts;
        int announced;
        std::vector<std::string> inked;
        std::vector<std::string> log;
    } cases[] = {
        {5, 2, 2, true, 1, {"page 2"}, {"BeginDoc Job x1", "EndDoc"}},
        {5, 2, 3, true, 2, {"page 2", "page 3"}, {"BeginDoc Job x1", "NewPage", "EndDoc"}},
        {4, 1, 10, true, 4, {"page 1", "page 2", "page 3", "page 4"},
         {"BeginDoc Job x1", "NewPage", "NewPage", "NewPage", "EndDoc"}},
        {5, 3, 1, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        printer.Calls.clear();
        printer.Log.clear();
        PrintDlgSettings.PrintRange = TPrintRange::PageNums;
        PrintDlgSettings.FromPage = c.from;
        PrintDlgSettings.ToPage = c.to;
        // The reset stands before the count run, not after it, because the printer job needs the
        // page count found there to clip its range.
        DruCtrl = TDruCtrl{};
        EXPECT_EQ(run_job(1, pages_body(c.pages)), c.starts); // the count pass refuses an empty range too
        int y = 0;
        const int runs = vx::gProgress.Runs;
        EXPECT_EQ(f_StartPrintJob(2, y, "Job", true, 10), c.starts);
        if (!c.starts) {
            EXPECT_FALSE(f_ProgressActive());
            EXPECT_EQ(vx::gProgress.Runs, runs); // no progress run was opened
            EXPECT_TRUE(printer.Log.empty());
            continue;
        }
        // Only pages that exist are announced: 2..3 of 5 gives 2, and 1..10 of 4 is clipped to 4.
        EXPECT_EQ(vx::gProgress.Number, c.announced);
        pages_body(c.pages)(y);
        // No break follows the last page, so its footer is asked for here, while the job is still
        // open.
        P_PrintPageFooter();
        P_FinishPrintJob();
        EXPECT_EQ(body_texts(), c.inked);
        EXPECT_EQ(printer.Log, c.log);
        // Every ink lies on a sheet of the document.
        for (const TPrintCall& call : printer.Calls) EXPECT_GE(call.Sheet, 1);
    }
}

// Pins the limit to the pixel: a block whose end equals f_PageBottomY() moves on, while one ending
// a pixel higher stays where it began.
TEST_F(OutputJobs, ABlockEndingExactlyAtTheUsableBottomMovesToTheNextPage)
{
    for (const int above : {0, 1}) {
        SCOPED_TRACE(above);
        DruCtrl = TDruCtrl{};
        int y = 0;
        ASSERT_TRUE(f_StartPrintJob(1, y, "", true, 0));
        // One line block whose measured end lies `above` pixels over the bottom.
        y = f_PageBottomY() - DruCtrl.LineHeight - above;
        const int start = y;
        int drawnAt = -1;
        // Pass 1 only measures and leaves y at the block's end. f_BlockPass(2, y) then sets y back
        // to the start or to the top of the next page, so the drawing position can be read only
        // inside pass 2.
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                if (pass == 2) drawnAt = y;
                P_PrintLine(y, "line");
            }
        EXPECT_EQ(DruCtrl.PageCount, above == 0 ? 2 : 1);
        EXPECT_EQ(drawnAt, above == 0 ? DruCtrl.PageTopY : start);
        P_FinishPrintJob();
    }
}

TEST_F(OutputJobs, ABlockTallerThanAPageStartsOnANewPageAndIsNotSplit)
{
    // 80 x 50 = 4000 px is more than even the whole sheet of 3508 px, so moving to a new page
    // cannot make the block fit.
    std::vector<std::string> tall(80, "row"); // 80 lines of 50 px exceed a page
    print_counted([&](int& y) {
        block(y, {"head"});
        block(y, tall);
    });
    EXPECT_EQ(DruCtrl.PageCount, 2);
    int onSecond = 0;
    for (const TPrintCall& c : printer.Calls)
        if (c.What == "Text" && c.Text == "row") {
            // Rows beyond the lower edge still count for sheet 2; a split block would put some of
            // them on a third sheet.
            EXPECT_EQ(c.Sheet, 2);
            ++onSecond;
        }
    EXPECT_EQ(onSecond, 80);
}

TEST_F(OutputJobs, RichEditOutputWritesEachBlockOnceAndNeverBreaksPages)
{
    for (const int kind : {3, 4, 5}) {
        SCOPED_TRACE(kind);
        int y = 0;
        ASSERT_TRUE(f_StartPrintJob(kind, y, "", true, 0));
        EXPECT_EQ(vx::gProgress.Number, 0);
        EXPECT_EQ(DruCtrl.DpiX, 72);
        // The measuring pass is refused, so a block's body runs once; otherwise its lines would
        // stand in the buffer twice.
        EXPECT_FALSE(f_BlockPass(1, y));
        EXPECT_TRUE(f_BlockPass(2, y));
        P_PrintLine(y, "a");
        P_NewPage(y);
        P_PrintLine(y, "b");
        // Buffered output has no vertical position, so neither lines nor page breaks move y.
        EXPECT_EQ(y, 0);
        const std::vector<std::string> expected =
            kind == 5 ? std::vector<std::string>{"a", "<<<NewP>>>", "b"} : std::vector<std::string>{"a", "b"};
        EXPECT_EQ(vx::print::rich_output_lines(), expected);
        P_FinishPrintJob();
    }
    EXPECT_TRUE(printer.Log.empty());
}

TEST_F(OutputJobs, TheEndOfARichEditJobHandsItsTextOn)
{
    // Clipboard: the lines without the trailing empty ones.
    ASSERT_TRUE(run_job(3, [](int& y) {
        P_PrintLine(y, "one\ttwo");
        P_PrintLine(y, "[@F+]three");
        P_PrintLine(y, "");
        P_PrintLine(y, "");
    }));
    // The lines are joined by CR LF with none after the last, and the [@F+] tag leaves nothing in
    // the text.
    EXPECT_EQ(vx::widgets::clipboard(), "one\ttwo\r\nthree");
    EXPECT_EQ(PrintBuffer->Lines().front(), "one\ttwo"); // kept until the next job

    // Screen text: the pane receives the lines, the buffer is emptied and the
    // pane is shown by action 153.
    ASSERT_TRUE(run_job(4, [](int& y) { P_PrintLine(y, "shown\tvalue"); }));
    EXPECT_EQ(f_PaneOfIndex(3)->PlainLines(), std::vector<std::string>{"shown\tvalue"});
    EXPECT_FALSE(f_PaneOfIndex(3)->Document().Paragraphs[0].Format.Tabs.empty()); // the columns go along
    EXPECT_TRUE(vx::print::rich_output_lines().empty());
    // A single entry also shows that the clipboard job before it triggered no action.
    ASSERT_EQ(vx::gActions.Trace.size(), 1u);
    EXPECT_EQ(vx::gActions.Trace[0].Code, 153);
    EXPECT_EQ(vx::gEditor.CurrentPane, 3);

    // Report: each job ends as a report job with its own lines only.
    ASSERT_TRUE(run_job(5, [](int& y) { P_PrintLine(y, "r1"); }));
    ASSERT_TRUE(run_job(5, [](int& y) { P_PrintLine(y, "r2"); }));
    // "r1" must be gone: the second job starts with an empty buffer instead of adding to the first
    // one's lines.
    EXPECT_EQ(vx::print::rich_output_lines(), std::vector<std::string>{"r2"});
    EXPECT_EQ(vx::print::gReportJob.Jobs, 2);
}

TEST_F(OutputJobs, AJobThatCannotStartLeavesNoProgressRunAndNoDocument)
{
    int y = 0;
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, false));
    EXPECT_FALSE(f_StartPrintJob(2, y, "Job", true, 0)); // another run is active
    EXPECT_TRUE(printer.Log.empty());
    // The foreign run has to end here, or the next start would be refused for the same reason and
    // never reach the failing printer.
    P_ProgressEnd(false, true);

    printer.StartFails = true;
    EXPECT_FALSE(f_StartPrintJob(2, y, "Job", true, 0));
    // The progress run opened for the job must be closed again when the printer fails, or it would
    // block the jobs after it.
    EXPECT_FALSE(f_ProgressActive());
    EXPECT_FALSE(printer.Printing());
}

TEST_F(OutputJobs, AnEmptyTitleGivesThePrinterJobTheMainWindowTitle)
{
    ProjectTitle.Text = "House 7";
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "", false, 0));
    EXPECT_EQ(printer.Title, f_WindowTitle());
    // Checked separately, since the comparison above would also hold if both titles lacked the
    // project.
    EXPECT_NE(printer.Title.find("House 7"), std::string::npos);
    P_FinishPrintJob();
}

TEST_F(OutputJobs, ACancelledRunAbandonsItsPrinterDocument)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "Job", true, 0));
    // The job was started with progress on, which gives the cancel a run to act on. Finishing is
    // still required afterwards: it ends the document with Abort instead of EndDoc.
    P_ProgressCancel(false);
    P_PrintLine(y, "after the cancel");
    P_FinishPrintJob();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Log.back(), "Abort");
    EXPECT_TRUE(printer.texts_on(1).empty());
}

class PageFooter : public OutputJobs {
protected:
    void SetUp() override
    {
        OutputJobs::SetUp();
        // %%1 takes the page number and %%2 the page count, so page 2 of two reads "Page 2 of 2".
        st[2230] = "Page %%1 of %%2";
    }
    // Selects by height alone, using the limits DruCtrl still holds after the job. A body that
    // overruns its page would be picked up too.
    std::vector<TPrintCall> footer_texts() const
    {
        std::vector<TPrintCall> out;
        for (const TPrintCall& c : printer.Calls)
            if (c.What == "Text" && c.Y > DruCtrl.BottomY - 2 * DruCtrl.LineHeight) out.push_back(c);
        return out;
    }
};

TEST_F(PageFooter, AFittingFooterIsOneLineWithThePageNumberEndingAtTheRightEdge)
{
    // The blanks in front must be trimmed: the footer is searched for "house" after a single
    // space.
    ProjectFileName.Text = "  house  ";
    print_counted(pages_body(2));
    const auto texts = footer_texts();
    ASSERT_FALSE(texts.empty());
    const auto page = std::find_if(texts.begin(), texts.end(), [](const TPrintCall& c) { return c.Text == "Page 2 of 2"; });
    ASSERT_NE(page, texts.end());
    EXPECT_EQ(page->X2, DruCtrl.RightX);
    // The product name is bold, italic and Arial; the project text follows.
    bool bold = false, project = false;
    for (const TPrintCall& c : texts) {
        // Heights are compared with the page number found on sheet 2, so texts of sheet 1 are left
        // out.
        if (c.Sheet != 2) continue;
        if (c.Text == "vorbex") bold = c.Font.bold() && c.Font.Name == "ARIAL";
        if (c.Text.find(" - T571 house") != std::string::npos) project = c.Y == page->Y;
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(project);
    // The footer rule spans the print width.
    const auto rule = std::find_if(printer.Calls.begin(), printer.Calls.end(),
                                   [](const TPrintCall& c) { return c.What == "Line" && c.Sheet == 1; });
    ASSERT_NE(rule, printer.Calls.end());
    EXPECT_EQ(rule->X, DruCtrl.LeftX);
    EXPECT_EQ(rule->X2, DruCtrl.RightX);
}

TEST_F(PageFooter, ATooWideFooterPutsTheShortenedProjectTextOnASecondLine)
{
    // With this code the footer shows the project title instead of the file name.
    UserCfg.ProDateiBezIdProBez.Code = 2;
    // At 20 px a character this takes 4000 px, about twice the print width of 2008 px.
    ProjectTitle.Text = std::string(200, 'x');
    print_counted(pages_body(1));
    const auto texts = footer_texts();
    ASSERT_FALSE(texts.empty());
    const TPrintCall& last = texts.back();
    EXPECT_EQ(last.Text.rfind("T1967 x", 0), 0u);
    EXPECT_EQ(last.Text.substr(last.Text.size() - 3), "...");
    const auto page = std::find_if(texts.begin(), texts.end(), [](const TPrintCall& c) { return c.Text == "Page 1 of 1"; });
    ASSERT_NE(page, texts.end());
    EXPECT_EQ(last.Y, page->Y + DruCtrl.LineHeight);
    // The shortened text stays narrower than the room left of the page number, although it has the
    // second line to itself.
    EXPECT_LT(last.X2 - last.X, page->X - DruCtrl.LeftX);
}

TEST_F(PageFooter, NoFooterWithoutASelectedPrintoutPart)
{
    UserCfg.DruDIN.Code = 1;
    print_counted(pages_body(1));
    EXPECT_TRUE(footer_texts().empty());
}

TEST_F(OutputJobs, MillimetresToDevicePixelsAcross)
{
    int y = 0;
    ASSERT_TRUE(f_StartPrintJob(2, y, "Job", true, 0));
    // The 1 mm row tells rounding from cutting off: 300 / 25.4 = 11.8 must give 12, not 11.
    const std::pair<double, int> rows[] = {{25.4, 300}, {10, 118}, {0, 0}, {1, 12}, {210, 2480}};
    for (const auto& [mm, px] : rows) EXPECT_EQ(f_MmToPixX(2, mm), px) << mm;
    P_FinishPrintJob();
}

} // namespace
