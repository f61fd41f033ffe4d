/*
 * Runs P_PrintCommand as a whole and checks where its output lands, with recorders standing in for
 * printer, messages, progress display and window actions. The setting in UserCfg.xAktDrucker
 * steers it: the hundreds choose the target (1 printer, 2 clipboard, 3 text window, 4 report) and
 * the last digit the layout. Depending on these, a count pass and a question come before the
 * actual printout. Settings and recorders are global, so table tests call SetUp() before each
 * case.
 */
#include "printout_fixture.h"

#include "print/report/report_job.h"
#include "shell/window/actions.h"
#include "texts/table/text_table.h"

#include <stdexcept>

namespace {

using vx::testing::PrintoutTest;

class PrintCommand : public PrintoutTest {
protected:
    // What the command sent to its target.
    std::string target() const
    {
        std::vector<std::string> out;
        if (std::find(printer.Log.begin(), printer.Log.end(), "EndDoc") != printer.Log.end()) out.push_back("printer");
        if (vx::widgets::clipboard().find("T497") != std::string::npos) out.push_back("clipboard");
        const auto& actions = vx::gActions.Trace;
        if (std::any_of(actions.begin(), actions.end(), [](const vx::TActionCall& a) { return a.Code == 153; }))
            out.push_back("screen");
        if (vx::print::gReportJob.Jobs > 0) out.push_back("report");
        return out.empty() ? "nothing" : out.size() == 1 ? out.front() : "several";
    }
    std::vector<std::string> questions() const
    {
        std::vector<std::string> out;
        // Messages with two buttons are taken as questions; notices that can only be acknowledged
        // are left out.
        for (const auto& m : vx::gTexts.MeldLog)
            if (m.buttons == 2) out.push_back(m.text);
        return out;
    }
};

TEST_F(PrintCommand, TheSettingChoosesCountPassQuestionAndTarget)
{
    // Setting 902 means target 9 with layout 2. Layout 0, as in 200 and 400, skips the count pass
    // and therefore the question, even when questions are switched on. A declined question leaves
    // one run, the count pass, and no output.
    struct Case {
        const char* name;
        int setting;
        bool question, twoPages, answer;
        int runs; // progress runs: the count pass and the printout
        std::vector<std::string> asked;
        std::string target;
    } cases[] = {
        {"printer", 101, false, false, true, 2, {}, "printer"},
        {"one page asks 2231", 101, true, false, true, 2, {"T2231"}, "printer"},
        {"two pages ask 2232, declined", 101, true, true, false, 1, {"2 pages, 2 in all"}, "nothing"},
        {"clipboard", 201, true, false, true, 2, {"T2231"}, "clipboard"},
        {"text window", 301, false, false, true, 2, {}, "screen"},
        {"report with a layout", 401, false, false, true, 2, {}, "report"},
        {"target 5", 501, false, false, true, 1, {}, "nothing"},
        {"target 9", 902, false, false, true, 1, {}, "nothing"},
        {"profile 0: no count pass, no question", 200, true, false, true, 1, {}, "clipboard"},
        {"report of setting 400", 400, true, false, true, 1, {}, "report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        st[2232] = "%% pages, %% in all";
        UserCfg.xAktDrucker.Code = c.setting;
        vx::testing::set_print_layout(UserCfg.Drucker[c.setting % 10]);
        small_font(c.setting % 10);
        UserCfg.DispPrintSeiten.Code = c.question ? 2 : 1;
        // Remarks on a page of their own raise the count to two pages, which switches the question
        // from text 2231 to text 2232 with its page numbers.
        if (c.twoPages) {
            set_remarks("Remarks on a page of their own");
            UserCfg.DruBemSeite1.Code = 2;
        }
        vx::gTexts.MeldAnswer = c.answer;
        P_PrintCommand();
        EXPECT_EQ(vx::gProgress.Runs, c.runs);
        EXPECT_EQ(questions(), c.asked);
        EXPECT_EQ(target(), c.target);
        // Both flags must be released on every way out, including the declined question and the
        // unknown targets.
        EXPECT_FALSE(f_ProgressActive());
        EXPECT_FALSE(vx::gPrintout.PrintCommandRunning);
    }
}

TEST_F(PrintCommand, Setting400GoesStraightToTheReportWithoutPrinterOrDialog)
{
    UserCfg.DispPrintDialog.Code = 2;
    // Index 1 differs from the layout's own printer, which is found at index 0 further down. If it
    // is still 1 afterwards, the command made no selection.
    printer.SetPrinterIndex(1);
    UserCfg.xAktDrucker.Code = 400;
    P_PrintCommand();
    EXPECT_EQ(printer.PrinterIndex(), 1); // the layout's printer was not selected
    EXPECT_TRUE(printer.Log.empty());
    EXPECT_EQ(vx::print::gReportJob.Jobs, 1);

    // A layout of the printer target selects its printer and shows the dialog.
    UserCfg.xAktDrucker.Code = 101;
    P_PrintCommand();
    EXPECT_EQ(printer.PrinterIndex(), 0);
    ASSERT_FALSE(printer.Log.empty());
    EXPECT_EQ(printer.Log.front(), "Dialog Office");
}

TEST_F(PrintCommand, NothingSelectedWarnsAndPrintsNothing)
{
    // Switching this part off leaves nothing to print. The command must stop with one warning
    // before any progress run starts.
    UserCfg.DruDIN.Code = 1;
    P_PrintCommand();
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    const TMeldShown& m = vx::gTexts.MeldLog.front();
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.title, "T2606");
    EXPECT_EQ(m.text.rfind("M20310", 0), 0u);
    EXPECT_EQ(vx::gProgress.Runs, 0);
    EXPECT_TRUE(printer.Log.empty());
}

TEST_F(PrintCommand, TheClipboardGetsTheFaxNumberForAFaxPrinterElseTheEmail)
{
    // A printer counts as a fax when its name contains "fax" in upper or lower case. Blanks around
    // the entries are trimmed. There is no fallback: a fax printer without a fax number gives an
    // empty clipboard even if an email is entered.
    struct Case {
        std::string printerName, fax, mail, expected;
    } cases[] = {
        {"Office", " 0561 1234 ", " mail@example.org ", "mail@example.org"},
        {"Office FAX", " 0561 1234 ", " mail@example.org ", "0561 1234"},
        {"tobitfax", "0561 1234", "", "0561 1234"},
        {"Office", "0561 1234", "", ""},
        {"Fax", "", "mail@example.org", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printerName + "/" + c.fax + "/" + c.mail);
        SetUp();
        UserCfg.Drucker[1].Typ.Text = c.printerName;
        EDaten.AdrE.SubAdresse[1].Item[12].Text = c.fax;
        EDaten.AdrE.SubAdresse[1].Item[15].Text = c.mail;
        P_PrintCommand();
        // A printer that is not installed ends the command after the
        // clipboard was filled.
        if (c.printerName != "Office") {
            EXPECT_EQ(vx::gProgress.Runs, 0);
        }
        EXPECT_EQ(vx::widgets::clipboard(), c.expected);
    }
}

TEST_F(PrintCommand, ASecondCommandWhilePrintingIsRefused)
{
    int inner = 0;
    // The hook is called while the outer command is running. The counter lets just the first call
    // start an inner command, and the two runs expected below show that this one added none.
    vx::gProgress.PendingInput = [&] {
        if (inner++ == 0) P_PrintCommand();
    };
    P_PrintCommand();
    // The hook refers to the local variable inner, so it has to be removed before the test
    // returns.
    vx::gProgress.PendingInput = nullptr;
    EXPECT_GT(inner, 0);
    EXPECT_EQ(vx::gProgress.Runs, 2); // one count pass and one printout
    EXPECT_EQ(std::count(printer.Log.begin(), printer.Log.end(), "EndDoc"), 1);
    EXPECT_FALSE(vx::gPrintout.PrintCommandRunning);
}

// A printer whose page change fails.
class FailingPrinter : public vx::printing::TRecordingPrinter {
public:
    // The first page does not need a page change, so the job is already under way when this
    // throws.
    void NewPage() override { throw std::runtime_error("paper jam"); }
};

TEST_F(PrintCommand, AFailureWhileWritingFinishesTheJobAndIsReported)
{
    FailingPrinter failing;
    failing.Queues = {"Office"};
    // The global printer now points to a local object. It must be set back to the fixture's
    // printer before the test ends.
    vx::printing::set_printer(&failing);
    set_remarks("Remarks ahead of the calculation part");
    // Remarks on their own page force the page change that makes this printer throw.
    UserCfg.DruBemSeite1.Code = 2;
    P_PrintCommand();
    vx::printing::set_printer(&printer);
    EXPECT_EQ(failing.Log.back(), "EndDoc"); // the pages written so far are output
    EXPECT_FALSE(f_ProgressActive());
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    const TMeldShown& m = vx::gTexts.MeldLog.back();
    EXPECT_EQ(m.kind, 3);
    EXPECT_NE(m.text.find("paper jam"), std::string::npos) << m.text;

    // Starts as true to show that the function writes the flag itself: a failure is reported by
    // the return value and is not the same as an abort by the user.
    bool aborted = true;
    vx::printing::set_printer(&failing);
    EXPECT_FALSE(f_PrintProject(2, "", aborted));
    vx::printing::set_printer(&printer);
    EXPECT_FALSE(aborted);
}

TEST_F(PrintCommand, TheTestPageNamesMissingFilesAndShowsTheLayout)
{
    // Kind 9 prints the test page in place of the project. It takes one progress run without a
    // count pass.
    UserCfg.AusdruckArt.Code = 9;
    TDrucker& L = UserCfg.Drucker[1];
    L.DruFirKo.Code = 2;
    // The file does not exist, so the page shows its name with the remark T573 and also its
    // folder.
    L.FirKoPfad.Text = "/nowhere/letterhead.rtf";
    L.DruLogo.Code = 1;
    P_PrintCommand();
    EXPECT_TRUE(drawn_has("letterhead.rtf (T573)"));
    EXPECT_TRUE(drawn_has("/nowhere/"));
    EXPECT_TRUE(drawn_has(f_TextNo())); // the logo is switched off
    EXPECT_TRUE(drawn_has("T2188"));
    EXPECT_TRUE(drawn_has("Office"));
    EXPECT_TRUE(drawn_has("Firma"));
    EXPECT_EQ(sheets(), 1);
    // The pictogram band: a white framed band across the print width.
    EXPECT_EQ(std::count_if(printer.Calls.begin(), printer.Calls.end(),
                            [](const auto& c) { return c.What == "Rectangle" && c.Brush == vx::widgets::clWhite; }),
              1);
    EXPECT_EQ(printer.Log.back(), "EndDoc");
    EXPECT_EQ(vx::gProgress.Runs, 1); // no count pass

    // Layout 0 prints no test page.
    printer.Calls.clear();
    UserCfg.xAktDrucker.Code = 100;
    P_PrintSettingsTestPage(2);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(PrintCommand, APrinterThatCannotWriteFilesGivesNoPdfAndKeepsTheSettings)
{
    UserCfg.xAktDrucker.Code = 301;
    // The call fails before any progress run, and the setting must read 301 afterwards, just as it
    // was before.
    EXPECT_FALSE(f_PrintProjectToPdf(std::string(VX_TEST_TMP) + "/never.pdf"));
    EXPECT_EQ(UserCfg.xAktDrucker.Code, 301);
    EXPECT_EQ(vx::gProgress.Runs, 0);
}

} // namespace
