/*
 * Drives the settings pages, numbers 1 to 13, without a real window system and checks what they
 * show and what their callbacks change. A test first writes the global records (UserCfg,
 * CommonData1 to 3, EDaten, the administrator and edition variables), then opens a page, and reads
 * the rows of CurrentForm or finds one by the address of the record it edits. Which rows exist and
 * which are locked is settled while a page opens, so the records have to be set before that. Other
 * tests call a page's callback directly and look only at the globals it leaves behind.
 */
#include "core/ids/page_ids.h"
#include "pages/settings_pages.h"

#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "shell/users/users.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "support/program_root_pages.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vx::test::sel;

namespace {

// Codes 1 and 2 are the two choices of a switch; 2 is the one that brings up dependent rows in the
// tests below. 3 - code therefore gives the opposite choice.
TAuswahlCode yes_no(std::int32_t code)
{
    TAuswahlCode c;
    c.Code = code;
    return c;
}

// Shared fixture: registers the settings pages in the program root of the base class and offers
// short ways to open a page and look into its form.
class SettingsPages : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        // The base goes first because the registration below uses its prog.
        ProgramRootTest::SetUp();
        vx::test::pages_in_program_root(backend, prog, P_RegisterSettingsPages);
        // A fixed start language; with code 1 the language page has a dialect row and no notice.
        UserCfg.Sprache = sel(1);
    }
    void TearDown() override
    {
        // Forms go before the application state, and the base comes last, in reverse of SetUp. The
        // backend is a member, so it still exists during all of this.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        ProgramRootTest::TearDown();
    }
    void edition(std::int32_t code)
    {
        EditionCode = code;
        // The offered pages depend on EditionCode, so the page table is filled again after each
        // change of it.
        P_FillPageTable(true);
    }
    // Returns whatever form is current after the switch; tests that depend on arriving at the page
    // compare PageNo themselves.
    TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *CurrentForm;
    }
    // Finds a row by the address of the record it edits, not by caption or position. Tests read
    // nullptr as "this page does not offer the setting".
    static TMV* row(TValueRec rec) { return f_FindElement(rec); }
    // Collects the target pages of the window rows in row order. Duplicates stay in, since two
    // rows may lead to the same page.
    static std::vector<int> window_pages(TvxForm& f)
    {
        std::vector<int> pages;
        // Rows and Labels count from 1, and Used is the last valid index.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F') pages.push_back(f.Rows[i].LinkedPage);
        return pages;
    }
    static bool label_starts(TvxForm& f, const std::string& start)
    {
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // text after the message number is left open.
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption().rfind(start, 0) == 0) return true;
        return false;
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(SettingsPages, StepsRunThroughTheOfferedPages)
{
    struct Case {
        std::int32_t Edition;
        std::vector<int> Pages;
    };
    for (const Case& c : {Case{0, {2, 3, 4, 5, 9, 10, 12, 13}}, Case{90, {2, 3, 10}}}) {
        edition(c.Edition);
        open(2);
        // Starting with the current page keeps seen.back() valid in the first loop check.
        std::vector<int> seen{CurrentForm->PageNo};
        // Stops when the step is refused or leaves the page unchanged; ten steps are the upper
        // bound. For edition 0 seven steps lead from page 2 to 13, and the eighth adds nothing.
        for (int i = 0; i < 10 && f_NextStep(CurrentForm, true, 0) && CurrentForm->PageNo != seen.back(); ++i)
            seen.push_back(CurrentForm->PageNo);
        EXPECT_EQ(seen, c.Pages) << c.Edition;
        // Back again to the first.
        while (f_PrevStep(CurrentForm, true, 0) && CurrentForm->PageNo != page_id::LanguageSettings) {
        }
        // The loop above also ends when f_PrevStep refuses, so the page reached still has to be
        // checked.
        EXPECT_EQ(CurrentForm->PageNo, 2);
    }
}

// Page 6 is not among the pages the step run above visits, yet a step from it must join that run
// at page 9.
TEST_F(SettingsPages, TheAdministratorPageStepsOnToTheNorms)
{
    open(6);
    ASSERT_EQ(CurrentForm->PageNo, 6);
    ASSERT_TRUE(f_NextStep(CurrentForm, true, 0));
    EXPECT_EQ(CurrentForm->PageNo, 9);
}

TEST_F(SettingsPages, OverviewRowsByFeature)
{
    struct Case {
        std::int32_t Edition;
        std::vector<int> Windows;
    };
    // Not the same as the step order: page 6 has a window row here but is no step, and edition 0
    // has two rows that lead to page 12.
    for (const Case& c : {Case{0, {2, 3, 5, 6, 4, 9, 10, 12, 12, 13}}, Case{90, {2, 3, 6, 10, 12}}}) {
        edition(c.Edition);
        UserName = "";
        TvxForm& f = open(1);
        ASSERT_EQ(f.PageNo, 1);
        EXPECT_EQ(window_pages(f), c.Windows) << c.Edition;
        // The summary of the limits names the setting, a colon, then its choice.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F' && f.Rows[i].LinkedPage == 10)
                EXPECT_EQ(f.Rows[i].DisplayText.rfind("T726: ", 0), 0u) << f.Rows[i].DisplayText;
        TMV* name = row(&OverviewUserName);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(OverviewUserName.Text, "T2464");
        EXPECT_TRUE(name->ReadOnly);
    }
    UserName = "  Meier ";
    // The name is put into the row while the page opens, hence the second open. The blanks around
    // it are dropped.
    open(1);
    EXPECT_EQ(OverviewUserName.Text, "Meier");
}

TEST_F(SettingsPages, UserPagesNeverMarkTheProjectModified)
{
    for (int page = 1; page <= 13; ++page) {
        open(page);
        ASSERT_EQ(CurrentForm->PageNo, page);
        // Opening a page sets this flag: pages 1 to 8 belong to the user, pages 9 to 13 to the
        // project.
        EXPECT_EQ(vx::gPageSwitch.PageMarksModified, page >= 9) << page;
        // A value taken over on the page.
        ProjectModified = false;
        // Takes the first row that has a value record, whichever setting that is.
        TMV* row = nullptr;
        for (int i = 1; i <= CurrentForm->Rows.Used && !row; ++i)
            if (CurrentForm->Rows[i].ValueRec) row = &CurrentForm->Rows[i];
        ASSERT_NE(row, nullptr) << page;
        // Without its own callback the row can change ProjectModified only through the general
        // commit path, which is what is tested here.
        row->OnCommit = NoCallback; // the take-over alone
        P_CommitElement(row, false);
        EXPECT_EQ(ProjectModified, page >= 9) << page;
    }
}

TEST_F(SettingsPages, LanguagePageNoticeAndDialect)
{
    struct Case {
        std::int32_t Language;
        bool Notice, Dialect;
    };
    // Codes 6 and 23 bring the notice, and only code 1 of these five has the dialect row. Codes 2
    // and 8 have neither.
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{6, true, false}, Case{8, false, false},
                          Case{23, true, false}}) {
        UserCfg.Sprache = sel(c.Language);
        TvxForm& f = open(2);
        EXPECT_EQ(label_starts(f, "M40050"), c.Notice) << c.Language;
        EXPECT_EQ(row(&UserCfg.Dialekt) != nullptr, c.Dialect) << c.Language;
        TMV* language = row(&UserCfg.Sprache);
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->OnCommit, P_LanguageChanged);
        EXPECT_EQ(language->ListIds[1], 1110);
        EXPECT_EQ(vx::gNavigation.SettingsPageGroupPos, 1);
    }
}

TEST_F(SettingsPages, AdministratorRowsAreLockedForOtherUsers)
{
    for (bool admin : {true, false}) {
        AdminLoggedIn = admin;
        // State 129 marks a locked value and goes together with ReadOnly; 0 is a free one.
        const std::int32_t state = admin ? 0 : 129;
        open(6);
        // Wrapping each address in TValueRec gives the braced list one element type, whatever
        // record the address points to.
        for (TValueRec rec : {TValueRec(&AdminAnwSprache), TValueRec(&AdminAdrSaveOrt),
                              TValueRec(&AdminMitBenutzerliste)}) {
            TMV* m = row(rec);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->State, state) << admin;
            EXPECT_EQ(m->ReadOnly != 0, !admin);
            EXPECT_EQ(m->OnCommit, P_CbUserAdminChanged);
        }
        // The storage place also has a row on page 4, which must follow the same lock.
        open(4);
        TMV* place = row(&AdminAdrSaveOrt);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->ReadOnly != 0, !admin);
    }
}

TEST_F(SettingsPages, TheUpdateIntervalIsTheAdministratorsInFileMode)
{
    // The row is locked only when file mode is on and the administrator is not logged in; without
    // file mode an ordinary user may edit it.
    for (auto [fileMode, admin, locked] : {std::tuple{false, false, false}, {true, true, false}, {true, false, true}}) {
        vx::gSettingsPages.SettingsFileMode = fileMode;
        AdminLoggedIn = admin;
        open(5);
        TMV* m = row(&UserCfg.LiveUpdateAbstand);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ReadOnly != 0, locked);
    }
}

TEST_F(SettingsPages, AutomaticSubWindowsKeepBothClosingOptionsEqual)
{
    // The sequence 1, 2, 1 checks the change in both directions.
    for (std::int32_t code : {1, 2, 1}) {
        UserCfg.OpenSubFAuto = yes_no(code);
        // Both closing options start at the opposite code (2 when code is 1), so equality
        // afterwards can only come from the callback.
        UserCfg.CloseSubFOnFirstMV = yes_no(3 - code);
        UserCfg.CloseSubFOnLastMV = yes_no(3 - code);
        P_CbSubFormAutoChanged();
        EXPECT_EQ(UserCfg.CloseSubFOnFirstMV.Code, code);
        EXPECT_EQ(UserCfg.CloseSubFOnLastMV.Code, code);
        open(7);
        // Delay and duration have rows only while code is 2.
        EXPECT_EQ(row(&UserCfg.OpenSubFAutoDelay) != nullptr, code == 2);
        EXPECT_EQ(row(&UserCfg.OpenSubFAutoDauer) != nullptr, code == 2);
    }
}

TEST_F(SettingsPages, TheFontRowListsThePlatformFonts)
{
    backend.FontFamilies = {"DejaVu Sans", "Liberation Serif", "Noto Mono"};
    open(3);
    TMV* font = row(&UserCfg.BSchrift);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->OnList, P_FillFontList);
    EXPECT_EQ(font->OnCommit, P_CbFontChanged);
    P_FillFontList();
    // One list line per font: a number counted from 1 in the first field and the family name in
    // the seventh.
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{"1;;00;;;;DejaVu Sans;;;;;", "2;;00;;;;Liberation Serif;;;;;",
                                                    "3;;00;;;;Noto Mono;;;;;"}));
}

TEST_F(SettingsPages, NormPageDraftRowAndSecondSingleNorm)
{
    struct Case {
        std::int32_t Efb1, Mfb1;
        bool Draft;
    };
    // One 2xx code in the first pair is enough for the draft row: 111 with 212 shows it, and so
    // does 211 with 112, but 111 with 112 does not.
    for (const Case& c : {Case{111, 212, true}, Case{211, 112, true}, Case{111, 112, false}}) {
        CommonData2.NormEFB[1] = sel(c.Efb1);
        CommonData2.NormMFB[1] = sel(c.Mfb1);
        CommonData2.NormEFB[2] = sel(121);
        open(9);
        EXPECT_EQ(row(&CommonData2.UseEN133842Entwurf2013) != nullptr, c.Draft) << c.Mfb1;
        // Opening the page rewrites the second norm from 121 to 221, whatever the first pair
        // holds.
        EXPECT_EQ(CommonData2.NormEFB[2].Code, 221);
        EXPECT_EQ(CommonData2.NormVbrLvb.State, 129);
        TMV* first = row(&CommonData2.NormEFB[1]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->OnCommit, P_CbNormsChanged);
        EXPECT_EQ(row(&CommonData2.NormMFB[2])->ListIds[1], 1322);
    }
}

TEST_F(SettingsPages, ANormChangeRefreshesCaptionsAndInvalidatesResults)
{
    // A stale caption and valid results are set up first, so that both effects of the callback can
    // be seen.
    Abla[page_id::NormSettings].Caption = "old";
    ResultsValid = true;
    P_CbNormsChanged();
    EXPECT_EQ(Abla[page_id::NormSettings].Caption, "T1785");
    EXPECT_FALSE(ResultsValid);
}

TEST_F(SettingsPages, CalculationSwitchesWithoutTheTestFlagFixTheTwoCodes)
{
    for (std::int32_t flags : {0, 1}) {
        TestFlags = flags;
        // Both codes start opposite to the fixed ones. With flags 0 opening the page turns 2 and 1
        // into 1 and 2; with flags 1 they stay as set.
        CommonData3.MindestQuerschnitteSZ2FuerKKK = yes_no(2);
        CommonData3.FensterZuluftAddierbarFuerKKK = yes_no(1);
        open(12);
        const bool shown = flags != 0;
        EXPECT_EQ(row(&CommonData3.MindestQuerschnitteSZ2FuerKKK) != nullptr, shown);
        EXPECT_EQ(CommonData3.MindestQuerschnitteSZ2FuerKKK.Code, shown ? 2 : 1);
        EXPECT_EQ(CommonData3.FensterZuluftAddierbarFuerKKK.Code, shown ? 1 : 2);
    }
    // TestFlags is global and would otherwise stay 1 for the tests that follow.
    TestFlags = 0;
}

TEST_F(SettingsPages, ResetButtonWritesTheWorkingCopyIntoConfigurationAndProject)
{
    for (int page : {10, 9, 12, 13}) {
        CommonData1.Grenzen = sel(3);
        CommonData2.NormEFB[1] = sel(211);
        CommonData3.BerAuchMinLast = yes_no(2);
        // Configuration and project are cleared while the working copy keeps its values, so a
        // value found there later was written by the button.
        UserCfg.ComData1 = EDaten.ComData1 = TCommonData1{};
        UserCfg.ComData2 = EDaten.ComData2 = TCommonData2{};
        UserCfg.ComData3 = EDaten.ComData3 = TCommonData3{};
        TvxForm& f = open(page);
        TMV* reset = nullptr;
        // The button has no value record to search for, so it is recognised by its glyph.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowGlyph == "SB_Reset") reset = &f.Rows[i];
        ASSERT_NE(reset, nullptr) << page;
        reset->P_Execute();
        if (page == page_id::LimitSettings) {
            EXPECT_EQ(UserCfg.ComData1.Grenzen.Code, 3);
            EXPECT_EQ(EDaten.ComData1.Grenzen.Code, 3);
        } else if (page == page_id::NormSettings) {
            EXPECT_EQ(UserCfg.ComData2.NormEFB[1].Code, 211);
            EXPECT_EQ(EDaten.ComData2.NormEFB[1].Code, 211);
        } else {
            // Pages 12 and 13 both work on the third common record, so either button writes it
            // whole enough to carry this value.
            EXPECT_EQ(UserCfg.ComData3.BerAuchMinLast.Code, 2) << page;
            EXPECT_EQ(EDaten.ComData3.BerAuchMinLast.Code, 2) << page;
        }
        // The button applies its own page's part only.
        EXPECT_EQ(UserCfg.ComData1.Grenzen.Code == 3, page == page_id::LimitSettings) << page;
        EXPECT_EQ(EDaten.ComData2.NormEFB[1].Code == 211, page == page_id::NormSettings) << page;
        EXPECT_EQ(UserCfg.ComData3.BerAuchMinLast.Code == 2,
                  page != page_id::LimitSettings && page != page_id::NormSettings)
            << page;
    }
}

TEST_F(SettingsPages, TheEmissionOrdinanceSwitchIsCopiedInverted)
{
    // Code 2 becomes 1 and 1 becomes 2, while text and state are carried over unchanged.
    for (auto [user, project] : {std::pair{2, 1}, {1, 2}}) {
        UserCfg.BImSchV_Neu = sel(user, "Text");
        UserCfg.BImSchV_Neu.State = 4;
        ResultsValid = true;
        P_CbBImSchVChanged();
        const TAuswahl& p = EDaten.KonzepE.BImSchVE.BImSchV_2010;
        EXPECT_EQ(p.Code, project);
        EXPECT_EQ(p.Text, "Text");
        EXPECT_EQ(p.State, 4);
        EXPECT_FALSE(ResultsValid);
    }
}

TEST_F(SettingsPages, ExpertModeAsksOnlyForMinusTwo)
{
    struct Case {
        std::int32_t Code;
        bool Answer;
        std::int32_t After;
        std::size_t Asked;
    };
    // Codes 2 and 1 come back as they were; -2 ends as 2 with the hook set to answer false.
    for (const Case& c : {Case{2, true, 2, 0}, Case{1, true, 1, 0}, Case{-2, false, 2, 1}}) {
        vx::gTexts.MeldLog.clear();
        vx::gTexts.MeldDisplay = [&c](TMeldRec& m, int) {
            m.answer = c.Answer;
            return c.Answer;
        };
        CommonData1.GutachterModus = yes_no(c.Code);
        P_CbExpertModeChanged();
        EXPECT_EQ(CommonData1.GutachterModus.Code, c.After) << c.Code;
    }
    // The hook holds a reference to the loop's case, so it must not stay installed after the loop.
    vx::gTexts.MeldDisplay = nullptr;
}

TEST_F(SettingsPages, ExpertPageShowsItsRowsOnlyInExpertMode)
{
    for (std::int32_t code : {1, 2}) {
        CommonData1.GutachterModus = yes_no(code);
        // Selection -1 makes the pressure row read-only with a maximum of 10000; selection 0,
        // tested after the loop, leaves it open for entry.
        CommonData1.GutachterMaxBetriebsdruckAuswahl = sel(-1);
        open(11);
        TMV* pressure = row(&CommonData1.GutachterMaxBetriebsdruck);
        EXPECT_EQ(pressure != nullptr, code == 2);
        if (pressure) {
            EXPECT_TRUE(pressure->ReadOnly);
            EXPECT_DOUBLE_EQ(pressure->MaxValue, 10000);
        }
        EXPECT_EQ(row(&CommonData1.GutachterModus)->OnCommit, P_CbExpertModeChanged);
    }
    CommonData1.GutachterMaxBetriebsdruckAuswahl = sel(0);
    // Starts locked, so opening the page has to clear the state to 0. Expert mode is still 2 from
    // the last round, which keeps the row on the page.
    CommonData1.GutachterMaxBetriebsdruck.State = 129;
    open(11);
    EXPECT_EQ(CommonData1.GutachterMaxBetriebsdruck.State, 0);
    EXPECT_FALSE(row(&CommonData1.GutachterMaxBetriebsdruck)->ReadOnly);
}

TEST_F(SettingsPages, TheExchangeFolderIsChosenInTheFolderDialog)
{
    for (bool ok : {true, false}) {
        UserCfg.AdrUeNaPfad.Text = "/austausch/alt";
        // Queued before the call that opens the dialog. It fills in a new folder even when it
        // returns false, so the second round proves that a cancelled choice is ignored.
        backend.FileDialogAnswers.push_back([ok](TFileDialog& d) {
            d.FileName = "/austausch/neu";
            return ok;
        });
        P_CbChooseExchangeFolder();
        EXPECT_EQ(UserCfg.AdrUeNaPfad.Text, ok ? "/austausch/neu" : "/austausch/alt");
        ASSERT_FALSE(backend.FileDialogs.empty());
        EXPECT_EQ(backend.FileDialogs.back().DialogKind, TFileDialog::Kind::Folder);
        EXPECT_EQ(backend.FileDialogs.back().Title, "T1898");
        // The dialog must start in the folder stored before the choice, not in the new one.
        EXPECT_EQ(backend.FileDialogs.back().InitialDir, "/austausch/alt");
    }
}

TEST_F(SettingsPages, RowsOfTheUserPages)
{
    struct Case {
        int Page;
        TValueRec Rec;
        // Topic and list are separate numbers and may differ, as with 1144 and 1142. List 0 leaves
        // the list check out.
        std::int32_t Topic, List;
        TRowProc Commit;
    };
    for (const Case& c : {
             Case{3, &UserCfg.Farbsatz, 1140, 1140, P_CbColourSchemeChanged},
             Case{3, &UserCfg.HighlightMaus, 1144, 1142, P_CbHighlightChanged},
             Case{3, &UserCfg.BSchriftgrad, 1148, 9120, P_CbFontChanged},
             Case{5, &UserCfg.AktionMouseDown, 1612, 1612, P_CbMouseDownAction},
             Case{5, &UserCfg.AblaBlaetterFolge, 1622, 1622, P_CbPageOrderChanged},
             Case{10, &CommonData1.Grenzen, 1210, 1210, P_CbSharedSettingChanged},
             Case{12, &UserCfg.BImSchV_Neu, 17045, 17045, P_CbBImSchVChanged},
             Case{13, &UserCfg.DetailStufe, 1640, 1640, P_CbDetailLevelChanged},
             Case{13, &CommonData3.DispErgWerzTatWerteMFB, 1566, 0, P_CbSettingsChanged},
             // The flow values are formed only while shown: a change makes the results stale.
             Case{13, &CommonData3.DispErgStroemungsrauschen, 1560, 0, P_CbSharedSettingChanged},
         }) {
        open(c.Page);
        TMV* m = row(c.Rec);
        ASSERT_NE(m, nullptr) << c.Page << " " << c.Topic;
        EXPECT_EQ(m->InfoIds[1], c.Topic);
        if (c.List != 0) {
            EXPECT_EQ(m->ListIds[1], c.List) << c.Topic;
        }
        EXPECT_EQ(m->OnCommit, c.Commit) << c.Topic;
    }
    // The formatted export follows the export.
    for (std::int32_t code : {1, 2}) {
        UserCfg.DoExport = yes_no(code);
        open(4);
        // Code 1 locks the formatted export, code 2 frees it.
        EXPECT_EQ(row(&UserCfg.DoExportFormatiert)->ReadOnly != 0, code != 2);
    }
}

} // namespace
