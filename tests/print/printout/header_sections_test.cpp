/*
 * Checks the parts around the calculation printout: remarks and the reference to them, address
 * blocks, the clerk and project file rows, note files and the flue attachment. The tests set
 * global options and address records, print through print_counted or run_job, and read the result
 * back from the calls the printer recorded; the report test reads the lines of the report job
 * instead. Because that state is global, tests that print repeatedly run SetUp again or clear the
 * recorded calls before the next print.
 */
#include "printout_fixture.h"

#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/report/report_job.h"
#include "printout/header_sections.h"
#include "shell/editions/editions.h"

#include <filesystem>
#include <fstream>

namespace {

using vx::testing::PrintoutTest;

class HeaderSections : public PrintoutTest {
protected:
    // The standard rows print inside a block of their caller.
    static void block_of(int& y, const std::function<void()>& rows)
    {
        // f_BlockPass decides in each of the two passes whether the rows run, so a row routine may
        // be called more than once; y is carried from pass to pass.
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) rows();
    }
    int y_of(const std::string& text) const
    {
        // Takes the first match in drawing order, whatever its page, and returns -1 for a text
        // that was not drawn. Since -1 would satisfy an upper limit, the reference test asserts
        // that its text is there before it compares heights.
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Text == text) return c.Y;
        return -1;
    }
    bool drawn_contains(const std::string& part) const
    {
        for (const std::string& t : drawn())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HeaderSections, RemarksOnPageOnePrintOnceAheadOfTheFirstPartWhoseTitleRepeats)
{
    set_remarks("Remark body");
    UserCfg.DruBemSeite1.Code = 2;
    print_counted();
    EXPECT_EQ(DruCtrl.PageCount, 2);
    // Counted over both pages, so a remark repeated along with the title on page 2 would give 2
    // here.
    EXPECT_EQ(drawn_count("Remark body"), 1);
    EXPECT_EQ(sheet_of("Remark body"), 1);
    EXPECT_EQ(drawn_count("T497"), 2); // the title of the calculation part, on both pages
    EXPECT_TRUE(drawn_has("T497", 1));
    EXPECT_TRUE(drawn_has("T497", 2));
    EXPECT_TRUE(drawn_has("Page 1 of 2", 1));
    EXPECT_TRUE(drawn_has("Page 2 of 2", 2));
}

TEST_F(HeaderSections, RemarksAtTheEndAreReferencedTwoLinesAboveTheTitleWithTheCountedPage)
{
    // The %% is replaced by the page number: with the remarks on page 2 the drawn text becomes
    // "see page 2".
    st[481] = "see page %%";
    // A second part puts the remarks on page 2.
    UserCfg.DruRUB.Code = 2;
    IvsState[1] = 1;
    small_font();
    print_counted();
    // The first run has neither remark nor reference; its heights are the yardstick for the second
    // run.
    const int titleY = y_of("T497");
    const int fileRowY = y_of("T581");

    // The two runs may differ only in the remark and its reference, so after the renewed set-up
    // the text, the options and the font are set the same again.
    SetUp();
    st[481] = "see page %%";
    UserCfg.DruRUB.Code = 2;
    IvsState[1] = 1;
    small_font();
    set_remarks("Closing remark");
    UserCfg.DruBemVerweisSeite1.Code = 2;
    print_counted();
    EXPECT_EQ(DruCtrl.RemarkRefPage, 2);
    EXPECT_EQ(sheet_of("Closing remark"), 2);
    ASSERT_TRUE(drawn_has("see page 2"));
    EXPECT_EQ(sheet_of("see page 2"), 1);
    // Y grows down the page, so the reference has to stand at least one line height above the
    // title.
    EXPECT_LE(y_of("see page 2"), titleY - DruCtrl.LineHeight);
    // The reference moves nothing below it.
    EXPECT_EQ(y_of("T497"), titleY);
    EXPECT_EQ(y_of("T581"), fileRowY);
}

TEST_F(HeaderSections, EmptyHeaderBlocksAndAppointmentsAreLeftOut)
{
    // An address of two blanks counts as empty, and edition 10 prints the building block although
    // the option is off. Only the last case fills an appointment part.
    struct Case {
        const char* name;
        bool buildingOption;
        int edition;
        std::string buildingLine, appointment2;
        bool block, appointment;
    } cases[] = {
        {"option on, address empty", true, 0, "  ", "", false, false},
        {"option on, address given", true, 0, "Building site", "", true, false},
        {"partner edition without option", false, 10, "Building site", "", true, false},
        {"option off", false, 0, "Building site", "", false, false},
        {"one appointment part", false, 0, "", "10:00", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        UserCfg.DruBV.Code = c.buildingOption ? 2 : 1;
        EditionCode = c.edition;
        EDaten.AdrE.SubAdresse[2].Item[1].Text = c.buildingLine;
        // Filled in every case, so the first case also shows that a contact without an address
        // does not bring out the block.
        EDaten.AdrE.SubAdresse[2].Item[12].Text = "0561 99";
        EDaten.AdrE.Termin[2].Text = c.appointment2;
        EDaten.AdrE.Sachbearbeiter.Text = "Jane Doe";
        ASSERT_TRUE(run_job(2, [](int& y) {
            block_of(y, [&] { P_PrintClerkRow(y); });
            P_PrintHeaderBlocks(y);
        }));
        EXPECT_EQ(drawn_has("Building site"), c.block);
        EXPECT_EQ(drawn_has("0561 99"), c.block); // the contact beside the address
        EXPECT_EQ(vx::gPrintout.HeaderBlocksPrinted, c.block);
        EXPECT_TRUE(drawn_has("Jane Doe"));
        EXPECT_EQ(drawn_has("Termin "), c.appointment);
        if (c.appointment) {
            EXPECT_TRUE(drawn_has("10:00")); // no separators around empty parts
        }
    }
}

TEST_F(HeaderSections, TheProjectFileRowFollowsTheNamingOption)
{
    // Option 2 suppresses the row even with a file name, and an empty name suppresses it under
    // option 1.
    struct Case {
        std::string file;
        int option;
        bool row;
    } cases[] = {{"house", 1, true}, {"house", 2, false}, {"", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.option));
        SetUp();
        ProjectFileName.Text = c.file;
        UserCfg.ProDateiBezIdProBez.Code = c.option;
        ASSERT_TRUE(run_job(2, [](int& y) { block_of(y, [&] { P_PrintProjectFileRow(y); }); }));
        EXPECT_EQ(drawn_has("T1967"), c.row);
    }
}

TEST_F(HeaderSections, NoteFilesFallBackFromTheLanguageToEnglishThenGerman)
{
    const std::string dir = std::string(VX_TEST_TMP) + "/printout_notes";
    // Notes left by an earlier run would break the first check, which expects no file at all.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ProgramFolder = dir + "/";
    UserCfg.DruHinweisGut.Code = 2;
    UserCfg.Sprache.Code = 3;
    // Overwrites the file. The temporary stream closes at the end of the statement, so the text is
    // written out before the next print reads it.
    const auto note = [&](const char* file, const char* text) { std::ofstream(dir + "/" + file) << text; };
    const auto printed = [&] {
        // Without this, a heading drawn by an earlier call would still be found and the last check
        // for no note could not hold.
        printer.Calls.clear();
        EXPECT_TRUE(run_job(2, [](int& y) { P_PrintNoteTexts(y); }));
        return drawn_has("T1143");
    };
    EXPECT_FALSE(printed()); // no file, no note

    note("vbx_tgut_DEU.txt", "Deutscher Hinweis");
    EXPECT_TRUE(printed());
    EXPECT_TRUE(drawn_contains("Deutscher"));

    // Both files exist from here on, and the English one wins over the German.
    note("vbx_tgut_ENG.txt", "English note");
    EXPECT_TRUE(printed());
    EXPECT_TRUE(drawn_contains("English"));
    EXPECT_FALSE(drawn_contains("Deutscher"));

    // The German file is still there, so an English note starting with >> ends the search instead
    // of passing it on.
    note("vbx_tgut_ENG.txt", ">> switched off");
    EXPECT_FALSE(printed());
    std::filesystem::remove_all(dir);
}

TEST_F(HeaderSections, TheFreeStandingAttachmentNeedsOrderAndClientOfThreeCharacters)
{
    const std::string dir = std::string(VX_TEST_TMP) + "/printout_ivs";
    std::filesystem::create_directories(dir);
    ProgramFolder = dir + "/";
    std::ofstream(dir + "/vbx_attach_ivspk.rtf") << "{\\rtf1\\ansi Attachment of the flue\\par}";
    // The client's name is long enough both times, so the order number decides: "AB" with 2
    // characters prints nothing, "ABC" with 3 prints the attachment.
    for (const std::string order : {"AB", "ABC"}) {
        SCOPED_TRACE(order);
        printer.Calls.clear();
        EDaten.RuBE.IVSAuftragnummer.Text = order;
        EDaten.RuBE.IVSAuftraggeber.Text = "Client";
        EDaten.RuBE.DurchmesserE.Value = 0.3;
        EDaten.RuBE.IVSBauhoehe.Value = 12;
        ASSERT_TRUE(run_job(2, [](int& y) {
            IvsState[3] = 1; // the soot-fire result is valid
            P_PrintIvsAttachment(y, 1);
        }));
        EXPECT_EQ(drawn_contains("Attachment of the flue"), order.size() > 2);
    }
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

TEST_F(HeaderSections, AHeaderBlockInTheReportCarriesItsTagsAndContacts)
{
    UserCfg.DruBSM.Code = 2;
    EDaten.AdrE.SubAdresse[3].Item[1].Text = "Sweep office";
    EDaten.AdrE.SubAdresse[3].Item[2].Text = "Main street 1";
    EDaten.AdrE.SubAdresse[3].Item[11].Text = "0561 11";
    ASSERT_TRUE(run_job(5, [](int& y) { P_PrintHeaderBlocks(y); }));
    const std::vector<std::string>& lines = vx::print::gReportJob.Lines;
    const auto at = std::find(lines.begin(), lines.end(), "<<<Bold>>>T519");
    ASSERT_NE(at, lines.end());
    // The line before the heading can be read only if the heading is not the first line.
    ASSERT_GT(at - lines.begin(), 0);
    EXPECT_EQ(*(at - 1), "<<<2>>>");
    // The first line carries the contact of item 11 beside it.
    const std::string first = f_FitToWidth("Sweep office", 200) + "\tT125\t\t0561 11";
    // The search wants the whole line: address text fitted to 200, a tab, the contact's caption,
    // two tabs, the contact.
    const auto row = std::find(lines.begin(), lines.end(), first);
    ASSERT_NE(row, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_EQ(*(row + 1), "<<<0>>>");
    // Item 2 has no contact beside it, so its line is the fitted text alone, without tabs.
    EXPECT_NE(std::find(lines.begin(), lines.end(), f_FitToWidth("Main street 1", 200)), lines.end());
}

} // namespace
