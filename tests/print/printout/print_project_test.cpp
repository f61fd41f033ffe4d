/*
 * Checks which parts a project printout holds and how its job ends, by running f_PrintProject
 * against a recording printer, the clipboard or the report. A test sets switches in UserCfg and
 * values in EDaten, runs one pass directly or the count pass and the printing pass through
 * print_counted, and reads back drawn texts, report lines or global state. Kind 1 is the count
 * pass, 2 the printer, 3 the clipboard and 5 the report. The settings are globals, so loops that
 * need a fresh state call SetUp again and set their switches after it, because SetUp rewrites
 * several of them.
 */
#include "printout_fixture.h"

#include "core/numbers/numeric.h"
#include "support/surface_temperature_inputs.h"
#include "heaters/surface_temperature.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/print_pages_state.h"
#include "shell/editions/editions.h"
#include "print/report/report_job.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"

#include <filesystem>
#include <fstream>

namespace {

using vx::testing::PrintoutTest;

class PrintProject : public PrintoutTest {
protected:
    // A line or drawn text of the last printout (printer, clipboard or
    // report) begins with the prefix.
    bool output_has(const std::string& prefix) const
    {
        // The kind of the printout is not passed in, so the texts of all three targets are pooled;
        // whatever one of them still holds from an earlier job counts as well.
        std::vector<std::string> all = drawn();
        for (const std::string& l : vx::print::gReportJob.Lines) all.push_back(l);
        const std::string clip = vx::widgets::clipboard();
        std::size_t from = 0;
        // Splits at line feeds: "a\nb" gives "a" and "b", and a final line feed adds no empty line
        // because from then equals the size.
        while (from < clip.size()) {
            const std::size_t end = clip.find('\n', from);
            all.push_back(clip.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos) break;
            from = end + 1;
        }
        for (const std::string& l : all) {
            // With start position 0, rfind can match only at the beginning, so this is a prefix
            // test that does not scan the line.
            if (l.rfind(prefix, 0) == 0) return true;
            // Report titles stand in their group line.
            if (l.rfind("<<<DataSet>>>;" + prefix, 0) == 0) return true;
        }
        return false;
    }
};

TEST_F(PrintProject, AttachmentsOnlyStartAtTheTopOfPageOneWithoutCoverAndFooter)
{
    const std::string dir = std::string(VX_TEST_TMP) + "/printout_attachments";
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the attachment is complete on
    // disk before the printout reads it.
    std::ofstream(dir + "/one.rtf") << "{\\rtf1\\ansi Attachment one\\par}";
    UserCfg.AusdruckArt.Code = 8;
    UserCfg.DruAnhang[1].Code = 2;
    UserCfg.AnhangPfad[1].Text = dir + "/one.rtf";
    // A fax printer with a number would normally add fax commands to page one. The exact
    // comparison of all drawn texts below therefore rules these out along with the page footer.
    UserCfg.Drucker[1].Typ.Text = "Tobit Fax";
    PrintFaxNumber.Text = "0561 1234";
    print_counted();
    const auto texts = drawn();
    EXPECT_EQ(texts, std::vector<std::string>{"Attachment one"});
    ASSERT_EQ(printer.Calls.empty(), false);
    for (const auto& c : printer.Calls)
        if (c.What == "Text") {
            EXPECT_EQ(c.Sheet, 1);
            EXPECT_LT(c.Y, DruCtrl.PageTopY + DruCtrl.LineHeight);
        }
    std::filesystem::remove_all(dir);
}

TEST_F(PrintProject, FaxCommandsNeedAFaxPrinterAndANumber)
{
    // The number is trimmed at both ends but keeps its inner blank. A Tobit printer gets two
    // commands, an Active FAX printer one with the number embedded; without a number or without a
    // fax printer there are none.
    struct Case {
        std::string printerName, number;
        std::vector<std::string> lines;
    } cases[] = {
        {"Tobit Fax", " 0561 1234 ", {"@@NMR 0561 1234@@", "@@EILIG"}},
        {"TOBITFAX", "", {}},
        {"Active FAX", "0561", {"@F2110561@"}},
        {"Office", "0561", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printerName);
        // Empties the recorder, so that the commands collected below come from this case alone.
        SetUp();
        UserCfg.Drucker[1].Typ.Text = c.printerName;
        PrintFaxNumber.Text = c.number;
        print_counted();
        std::vector<std::string> fax;
        for (const std::string& t : drawn())
            if (t.rfind("@", 0) == 0) fax.push_back(t);
        EXPECT_EQ(fax, c.lines);
        if (!c.lines.empty()) {
            // front() needs a non-empty list, hence the condition around it.
            EXPECT_EQ(sheet_of(c.lines.front()), 1);
        }
    }
}

TEST_F(PrintProject, TheOutputKindAndRunModeDecideTheRunFlagsAndParts)
{
    UserCfg.DruObT.Code = 2;
    // Art 1 asks for the short printout, but the clipboard and run mode 8 print in full all the
    // same. Mode 8 also drops the surface temperature part although it is selected.
    struct Case {
        const char* name;
        int kind, setting, art, mode;
        bool shortForm, surfacePart;
    } cases[] = {
        {"printer, short printout", 2, 101, 1, 0, true, true},
        {"clipboard of a layout prints in full", 3, 201, 1, 0, false, true},
        {"report of setting 400 keeps the short printout", 5, 400, 1, 0, true, true},
        {"automation printer: calculation part only, in full", 2, 101, 1, 8, false, false},
        {"automation report: every part", 5, 400, 2, 9, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The inputs are complete in every case, so a surface part that does not appear is due to
        // the run mode and not to a temperature that could not be computed.
        vx::test::computable_surface_temperature();
        UserCfg.DruObT.Code = 2;
        UserCfg.xAktDrucker.Code = c.setting;
        UserCfg.AusdruckArt.Code = c.art;
        ParameterAutomat = c.mode;
        // Starts as true, so the check below also proves that the call writes the flag.
        bool aborted = true;
        ASSERT_TRUE(f_PrintProject(c.kind, "", aborted));
        EXPECT_FALSE(aborted);
        // The full concept has the counts row, the environment follows it.
        EXPECT_EQ(output_has("M95617"), !c.shortForm);
        EXPECT_EQ(output_has("T2441"), !c.shortForm);
        EXPECT_TRUE(output_has("T1393 - "));
        EXPECT_TRUE(output_has("T1660"));
        // Looks only at the target of this kind: an exact drawn text for the printer, a text
        // anywhere in a line for the clipboard and the report.
        EXPECT_EQ(printed_has(c.kind, "T2437"), c.surfacePart);
    }
}

// The surface temperature a project holds is 273 K until its calculation has
// run on complete inputs: a stored value alone prints no part, and the part
// prints the temperature its inputs give.
TEST_F(PrintProject, OnlyAComputedSurfaceTemperatureIsPrinted)
{
    UserCfg.DruObT.Code = 2;
    for (const double stored : {273.0, 350.0}) {
        SetUp();
        UserCfg.DruObT.Code = 2;
        EDaten.ObTE.TObf.Value = stored;
        bool aborted = true;
        ASSERT_TRUE(f_PrintProject(2, "", aborted));
        EXPECT_FALSE(printed_has(2, "T2437")) << stored;
    }
    SetUp();
    UserCfg.DruObT.Code = 2;
    vx::test::computable_surface_temperature();
    // Planted after the inputs are complete: the run has to replace it by the computed value,
    // rounded to one decimal.
    EDaten.ObTE.TObf.Value = 350;
    bool aborted = true;
    ASSERT_TRUE(f_PrintProject(2, "", aborted));
    EXPECT_TRUE(printed_has(2, "T2437"));
    EXPECT_DOUBLE_EQ(EDaten.ObTE.TObf.Value, f_RoundDecimals(1, f_ObTSurfaceTemperature()));
    // The equality above compares with the program's own function; this range additionally
    // excludes the 273 K of a project that was not computed.
    EXPECT_GT(EDaten.ObTE.TObf.Value, 293.0);
    EXPECT_LT(EDaten.ObTE.TObf.Value, 450.0);
}

TEST_F(PrintProject, EveryFurtherPartBeginsOnAPageOfItsOwn)
{
    UserCfg.DruRUB.Code = 2;
    IvsState[1] = 1;
    UserCfg.DruObT.Code = 2;
    vx::test::computable_surface_temperature();
    UserCfg.DruBImSchV.Code = 2;
    // With this font the calculation part takes one page, so the three pages are the calculation,
    // the free-standing flue and the surface temperature.
    small_font();
    EDaten.KonzepE.BImSchVE.QNGesamt.Value = 20;
    print_counted();
    EXPECT_EQ(DruCtrl.PageCount, 3);
    EXPECT_EQ(sheets(), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(drawn_has("Page " + std::to_string(page) + " of 3", page));
    // The calculation part printed the outlet distances: no part of their own.
    EXPECT_EQ(sheet_of("T468 T469 - T101"), 1);
    EXPECT_FALSE(drawn_has("T468"));
}

TEST_F(PrintProject, EditionsWithFixedPartsForceTheCalculationPartOn)
{
    for (const int edition : {0, 31, 90, 100, 110, 120, 122, 150, 160}) {
        SCOPED_TRACE(edition);
        SetUp();
        EditionCode = edition;
        // SetUp switches this part on, so it is switched off here to let the fixed editions show
        // that they turn it on again.
        UserCfg.DruDIN.Code = 1;
        UserCfg.DruDIN.State = 129;
        UserCfg.DruTROL.Code = 2;
        UserCfg.DruBImSchV.Code = 2;
        bool aborted = false;
        ASSERT_TRUE(f_PrintProject(3, "", aborted));
        // Holds for the codes in the list. Fixed editions keep the state 129 and switch the other
        // two parts off; the others clear the state to 0 and leave the selections alone.
        const bool fixed = edition >= 90;
        EXPECT_EQ(UserCfg.DruDIN.Code, fixed ? 2 : 1);
        EXPECT_EQ(UserCfg.DruDIN.State, fixed ? 129 : 0);
        EXPECT_EQ(UserCfg.DruTROL.Code, fixed ? 1 : 2);
        EXPECT_EQ(UserCfg.DruBImSchV.Code, fixed ? 1 : 2);
    }
}

TEST_F(PrintProject, TheProgressMaximumCountsTheSelectedParts)
{
    // The maximum is a sum: 28 for the calculation part and 10 in every case, 3 more on the
    // printer, 3 each for outlet distances and flue, 14 for two masonry heaters. The third case
    // gives 3 + 28 + 3 + 3 + 10 = 47.
    struct Case {
        const char* name;
        int kind;
        bool outletDistances, freeStanding, masonry;
        int maximum;
    } cases[] = {
        {"printer, calculation part", 2, false, false, false, 3 + 28 + 10},
        {"report, calculation part", 5, false, false, false, 28 + 10},
        {"with outlet distances and free-standing flue", 2, true, true, false, 3 + 28 + 3 + 3 + 10},
        {"masonry heater part of two heaters", 2, false, false, true, 3 + 28 + 14 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EDaten.E2B.WerzEN = 2;
        UserCfg.DruBImSchV.Code = c.outletDistances ? 2 : 1;
        UserCfg.DruRUB.Code = c.freeStanding ? 2 : 1;
        UserCfg.DruTROL.Code = c.masonry ? 2 : 1;
        int maximum = -1;
        // The maximum is read while the job runs, through the callback of the message loop; -1
        // would remain if no pass took place.
        vx::gProgress.PendingInput = [&] { maximum = Prozess.Maximum; };
        bool aborted = false;
        ASSERT_TRUE(f_PrintProject(c.kind, "", aborted));
        // The callback refers to a local variable and must be removed before that goes out of
        // scope.
        vx::gProgress.PendingInput = nullptr;
        EXPECT_EQ(maximum, c.maximum);
    }
}

TEST_F(PrintProject, ACancelEmptiesTheLaterSectionsAndTheJobStillEnds)
{
    EDaten.E2B.WerzEN = 1;
    EDaten.WerzE[1].Kategorie.Code = 30;
    // Cancels on each pass of the message loop, the first included, so no text reaches the
    // printer.
    vx::gProgress.PendingInput = [] { P_ProgressCancel(false); };
    bool aborted = false;
    EXPECT_TRUE(f_PrintProject(2, "", aborted));
    vx::gProgress.PendingInput = nullptr;
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(f_ProgressActive());
    ASSERT_FALSE(printer.Log.empty());
    EXPECT_EQ(printer.Log.back(), "Abort");
    EXPECT_FALSE(printer.Printing());
}

TEST_F(PrintProject, AFailedCheckBeforeTheCountPassAbortsWithoutAJob)
{
    ResultsValid = 0; // an empty project cannot be computed
    bool aborted = false;
    // The call returns true although nothing is printed; the abort is reported through the flag
    // alone, so a caller has to look at both.
    EXPECT_TRUE(f_PrintProject(1, "", aborted));
    EXPECT_TRUE(aborted);
    EXPECT_EQ(DruCtrl.PageCount, 0);
    EXPECT_TRUE(drawn().empty());
}

} // namespace

namespace {

TEST_F(PrintProject, TheWaitMessageNeedsTheUserInterface)
{
    for (const bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        SetUp();
        UiVisible = visible;
        bool aborted = false;
        ASSERT_TRUE(f_PrintProject(5, "", aborted));
        std::vector<std::string> modeless;
        // Modal messages are filtered out, as the wait message is a modeless one.
        for (const auto& m : vx::gTexts.MeldLog)
            if (!m.modal) modeless.push_back(m.text);
        EXPECT_EQ(modeless, visible ? std::vector<std::string>{"T663 - T482"} : std::vector<std::string>{});
        EXPECT_EQ(vx::print::gReportJob.Jobs, 1);
    }
    // The flag is global and would otherwise stay on for later tests.
    UiVisible = false;
}

} // namespace

namespace {

TEST_F(PrintProject, EveryMasonryHeaterGetsAMasonryHeaterPartOfItsOwn)
{
    EDaten.E2B.WerzEN = 3;
    EDaten.WerzE[1].Kategorie.Code = 91;
    EDaten.WerzE[2].Kategorie.Code = 30; // the rules do not apply to it
    EDaten.WerzE[3].Kategorie.Code = 91;
    UserCfg.DruTROL.Code = 2;
    small_font();
    int calculationPages = 0;
    // Language 3 has to come first: its run, without masonry parts, yields the page count that the
    // titles of the second run must lie beyond.
    for (const int language : {3, 1}) {
        SCOPED_TRACE(language);
        // There is no SetUp in this loop, since the project must survive; the recorder is emptied
        // by hand instead.
        printer.Calls.clear();
        UserCfg.Sprache.Code = language; // the rules are offered in German, English and Italian
        print_counted();
        const bool offered = language == 1;
        std::vector<int> titleSheets;
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Text == "T1087") titleSheets.push_back(c.Sheet);
        if (!offered) {
            // The calculation part alone.
            calculationPages = DruCtrl.PageCount;
            EXPECT_TRUE(titleSheets.empty());
            continue;
        }
        // Heaters 1 and 3 get a part each, heater 2 with category 30 gets none.
        ASSERT_EQ(titleSheets.size(), 2u);
        EXPECT_GT(titleSheets[0], calculationPages);
        EXPECT_GT(titleSheets[1], titleSheets[0]);
        EXPECT_EQ(sheets(), DruCtrl.PageCount);
        EXPECT_TRUE(drawn_has("Page " + std::to_string(sheets()) + " of " + std::to_string(sheets()), sheets()));
    }
}

TEST_F(PrintProject, WithoutMasonryHeatersThePartIsLeftOutButItsStepsAdvance)
{
    // The progress steps are counted through the message-loop passes of
    // one printer run; a project of masonry heaters makes as many.
    const auto loop_passes = [&](int category) {
        SetUp();
        EDaten.E2B.WerzEN = 2;
        for (int w = 1; w <= 2; ++w) EDaten.WerzE[w].Kategorie.Code = category;
        UserCfg.DruTROL.Code = 2;
        UserCfg.Sprache.Code = 1;
        int passes = 0;
        vx::gProgress.PendingInput = [&] { ++passes; };
        bool aborted = false;
        EXPECT_TRUE(f_PrintProject(2, "", aborted));
        // The callback counts into a local of this lambda, so it may not outlive the call.
        vx::gProgress.PendingInput = nullptr;
        return passes;
    };
    // The drawn texts have to be checked before the next call, whose SetUp clears the recorder.
    const int masonry = loop_passes(91);
    EXPECT_TRUE(drawn_has("T1087"));
    const int others = loop_passes(30);
    EXPECT_FALSE(drawn_has("T1087"));
    EXPECT_EQ(others, masonry);
}

} // namespace
