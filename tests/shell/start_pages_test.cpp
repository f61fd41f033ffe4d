// The start dialog: the notice chosen by date, settings and the start's
// random number, and the pages 16, 17 and 23 built on their host form.
#include "core/ids/page_ids.h"
#include "shell/start/start_pages.h"

#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "calc/record/calc_data.h"
#include "pages/result_invalidation.h"
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"
#include "platform/registry/registry.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "exchange/partner_interface.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "platform/system/system.h"
#include "texts/messages/meld_types.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vx::widgets;
using vx::testing::ProgramRootTest;

// These tests fix what normally varies from start to start, namely the day, the random number and
// the stored settings, and then check which notice number f_SelectStartNotice returns and what it
// leaves in StartNotice. A selection also writes settings such as "Seminar" and "LastRun" that the
// next selection reads, so repeated calls and leftover settings change the outcome. The page tests
// build on the same fixture: they open a page on its host form with P_GotoPage and search the
// rows, buttons and labels it produced. Input goes in through the recording backend or the row's
// own action, and its effect is read from the program's global state.
std::string start_setting(const char* name) { return f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, name); }
// Stores the number as decimal text, the form in which start_setting hands it back, so the tests
// compare against std::to_string.
void set_start_setting(const char* name, std::int32_t v) { f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, name, std::to_string(v)); }

// The numbers are the Julian date at midnight with its half day cut off, one below the usual
// noon-based day number: 1 January 1970 begins at 2440587.5 and gives 2440587.
TEST(StartDays, JulianDayNumbers)
{
    struct Case {
        int y, m, d;
        std::int32_t day;
    };
    // 1 March 2000 lies 31 + 29 = 60 days after 1 January, 2451544 + 60 = 2451604, so the case
    // fails if the leap day of the century year is lost.
    for (const Case& c : {Case{2000, 1, 1, 2451544}, Case{1970, 1, 1, 2440587}, Case{2000, 3, 1, 2451604},
                          Case{2024, 12, 31, 2460675}})
        EXPECT_EQ(f_JulianDayNumber(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
}

// Fixture for the notice selection. Both lists describe one conversation: the message stored at
// asked[i] was answered with answers[i], so a test that clears one has to set the other anew.
class StartNotices : public ProgramRootTest {
protected:
    std::vector<std::int64_t> asked; // message numbers shown, in order
    std::vector<bool> answers;       // answered in turn; true once they run out
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        // Two heat generators are the normal case; the portal notice needs exactly one, and its
        // cases call fresh again.
        fresh(2);
    }
    // A project with the number of heat generators, in German, with the
    // messages answered by the script.
    void fresh(int heaters)
    {
        {
            vx::test::ProjectBuilder b;
            b.strand(heaters).finish();
        }
        // The override has to be in place before P_SetProgramFolder, so that the program folder is
        // the test's own and not that of the test binary.
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        UserCfg.Sprache.Code = 1;
        // A middle value on which the seasonal notices appear; tests that depend on the draw set
        // their own after fresh.
        StartRandom = 0.5;
        vx::gTexts.MeldAllowed = true;
        // The handler captures the fixture and replaces the real message display, so no test waits
        // for a person to answer.
        vx::gTexts.MeldDisplay = [this](TMeldRec& m, int) {
            // The number stands between the text's first character and its first space. With the
            // space at index 6, five characters from index 1 are read, for example 40006. A text
            // without a number there makes std::stoll throw and the test fail.
            asked.push_back(std::stoll(m.text.substr(1, m.text.find(' ') - 1)));
            const std::size_t i = asked.size() - 1;
            return i < answers.size() ? static_cast<bool>(answers[i]) : true;
        };
    }
    // The day lives in gStartPages, so replacing that whole structure also loses it and on has to
    // be called again.
    void on(int y, int m, int d)
    {
        vx::gStartPages.TodayYear = y;
        vx::gStartPages.TodayMonth = m;
        vx::gStartPages.TodayDay = d;
    }
    std::int32_t day(int y, int m, int d) { return f_JulianDayNumber(y, m, d); }
};

// Separates two kinds of unusable value: a missing setting gives 1, while text that is no number
// gives 0. Neither equals a real day number, so neither passes for a start made today.
TEST_F(StartNotices, LastRunReadsOneWhenMissing)
{
    EXPECT_EQ(f_LastRun(), 1);
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LastRun", "abc");
    EXPECT_EQ(f_LastRun(), 0);
    P_SetLastRun(2460000);
    EXPECT_EQ(f_LastRun(), 2460000);
}

TEST_F(StartNotices, FirstStartOnTheFirstDayOfSpring)
{
    on(2026, 3, 21);
    // "Seminar" was never written: the seminar notice wins, and waits then.
    EXPECT_EQ(f_SelectStartNotice(), 201);
    // The selection itself writes today's day number under both names. That is why the second call
    // below no longer finds the seminar notice due and gets as far as the spring one.
    EXPECT_EQ(start_setting("Seminar"), std::to_string(day(2026, 3, 21)));
    EXPECT_EQ(start_setting("LastRun"), std::to_string(day(2026, 3, 21)));
    EXPECT_EQ(StartNotice.Title, "[@F+]Alt gewohnt und doch ganz neu ...");
    EXPECT_EQ(StartNotice.Button2Caption, "Aktuelle Termine im Internet");
    EXPECT_EQ(StartNotice.Button2Action, 114);
    // The rebuild of the same day shows the spring.
    EXPECT_EQ(f_SelectStartNotice(), 301);
    EXPECT_EQ(StartNotice.Picture, "jz_fruehling");
    EXPECT_EQ(StartNotice.Text, "//Der Winter ist vorbei.//Jetzt kann es Fr\xFChling werden!");
    // The spring notice has neither title nor second button. Empty fields show that nothing of
    // notice 201, selected just before, stays behind in StartNotice.
    EXPECT_EQ(StartNotice.Title, "");
    EXPECT_EQ(StartNotice.Button2Caption, "");
}

// Each row is a separate start with empty settings, and neighbouring rows mostly differ in one
// condition, so a failing row points at the rule that broke.
TEST_F(StartNotices, TheNoticeOfTheDay)
{
    struct Case {
        const char* name;
        int y, m, d;
        double r;
        int liveUpdate;
        int seminarDaysAgo; // -1: never written
        int portalDaysAgo;  // -1: never written
        bool secondStart;   // LastRun is today
        int language, edition, heaters;
        std::int32_t want;
        // Zero means the trainer notice was shown today and cannot be due. Only the rows that test
        // it give another value: three days bring 202, two do not.
        int trainerDaysAgo = 0;
    };
    // The rows also fix the precedence. Live update results 1 and 3 beat a seminar notice that is
    // due and the first day of spring, while result 2 lets the selection go on to 301. Edition 121
    // in English loses the seminar notice but keeps 113, and edition 90 shows nothing even after a
    // failed update.
    const Case cases[] = {
        {"live update failed wins", 2026, 3, 21, 0.5, 1, -1, -1, false, 1, 0, 2, 111},
        {"live update new files", 2026, 3, 21, 0.5, 3, -1, -1, false, 1, 0, 2, 113},
        {"live update nothing new", 2026, 3, 21, 0.5, 2, 1, -1, false, 1, 0, 2, 301},
        {"portal never shown", 2014, 11, 10, 0.5, 0, 1, -1, false, 1, 0, 1, 0},
        {"portal three days ago", 2014, 11, 10, 0.5, 0, 1, 3, false, 1, 0, 1, 211},
        {"portal on a second start", 2014, 11, 10, 0.5, 0, 1, 3, true, 1, 0, 1, 0},
        {"portal with two heaters", 2014, 11, 10, 0.5, 0, 1, 3, false, 1, 0, 2, 0},
        {"seminar after 15 days", 2026, 5, 10, 0.5, 0, 15, -1, false, 1, 0, 2, 201},
        {"seminar after 14 days", 2026, 5, 10, 0.5, 0, 14, -1, false, 1, 0, 2, 0},
        {"trainer seminar", 2023, 7, 20, 0.5, 0, 1, -1, false, 1, 0, 2, 202, 3},
        {"trainer seminar after two days", 2023, 7, 20, 0.5, 0, 1, -1, false, 1, 0, 2, 0, 2},
        {"trainer seminar is over", 2023, 7, 27, 0.5, 0, 1, -1, false, 1, 0, 2, 0, 3},
        {"pdf feature", 2024, 5, 10, 0.2, 0, 1, -1, false, 1, 0, 2, 450},
        {"pdf feature on a second start", 2024, 5, 10, 0.2, 0, 1, -1, true, 1, 0, 2, 0},
        {"christmas", 2026, 12, 24, 0.5, 0, 1, -1, false, 1, 0, 2, 311},
        {"christmas unlucky", 2026, 12, 24, 0.9, 0, 1, -1, false, 1, 0, 2, 0},
        {"new year", 2026, 12, 30, 0.5, 0, 1, -1, false, 1, 0, 2, 312},
        {"autumn", 2026, 9, 22, 0.5, 0, 1, -1, true, 2, 0, 2, 303},
        {"dust filter", 2024, 9, 10, 0.3, 0, 1, -1, false, 1, 0, 2, 500},
        {"dust filter in English", 2024, 9, 10, 0.3, 0, 1, -1, false, 2, 0, 2, 0},
        {"edition 121 in English drops the seminar", 2026, 5, 10, 0.5, 0, -1, -1, false, 2, 121, 2, 0},
        {"edition 121 in German", 2026, 5, 10, 0.5, 0, -1, -1, false, 1, 121, 2, 201},
        {"edition 121 in English keeps live update", 2026, 5, 10, 0.5, 3, -1, -1, false, 2, 121, 2, 113},
        {"edition without notices", 2026, 5, 10, 0.5, 1, -1, -1, false, 1, 90, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings written by the row before must go, otherwise -1 would not mean "never written"
        // and an old "LastRun" could turn a first start into a second one.
        std::filesystem::remove(root + "/registry.ini");
        std::filesystem::remove_all(settings_ini());
        // Has to come before the assignments below, because fresh sets StartRandom back to 0.5 and
        // the language to 1 and would overwrite the row's values.
        if (f_WerzCount() != c.heaters) fresh(c.heaters);
        on(c.y, c.m, c.d);
        const std::int32_t today = day(c.y, c.m, c.d);
        StartRandom = c.r;
        LiveUpdateResult = c.liveUpdate;
        UserCfg.Sprache.Code = c.language;
        EditionCode = c.edition;
        // Stored as a day number counted back from the row's date. With 15 days the notice is due
        // again, with 14 it is not, so the limit lies between the two.
        if (c.seminarDaysAgo >= 0) set_start_setting("Seminar", today - c.seminarDaysAgo);
        set_start_setting("SeminarWQ", today - c.trainerDaysAgo);
        if (c.portalDaysAgo >= 0) set_start_setting("Portal", today - c.portalDaysAgo);
        if (c.secondStart) set_start_setting("LastRun", today);
        EXPECT_EQ(f_SelectStartNotice(), c.want);
    }
}

TEST_F(StartNotices, NoticeTextsAsWritten)
{
    ProgramVersion = "3.0.0";
    // Dates the seminar notice to Christmas Eve, so it is due on neither day used here: 31
    // December is only 7 days later, below the 15 that bring it back.
    set_start_setting("Seminar", day(2026, 12, 24));
    set_start_setting("SeminarWQ", day(2026, 12, 24));
    on(2026, 12, 24);
    ASSERT_EQ(f_SelectStartNotice(), 311);
    const std::string product = f_ProgramTitle(0);
    // The year comes from the day set above. The notice texts are single-byte strings in which
    // \xFC is the letter ü.
    EXPECT_EQ(StartNotice.Text,
              "//Ein frohes und besinnliches Weihnachtsfest 2026 w\xFCnscht Ihnen//Ihr " + product + " Team");
    on(2026, 12, 31);
    ASSERT_EQ(f_SelectStartNotice(), 312);
    // The New Year text names the year to come, so a start on 31 December 2026 has to say 2027.
    EXPECT_EQ(StartNotice.Text,
              "//Einen guten Rutsch und ein erfolgreiches neues Jahr 2027 w\xFCnscht Ihnen//Ihr " + product + " Team");
    // A version other than the one the registry last saw is announced.
    UiVisible = true;
    // Still 31 December, yet the version notice comes out instead of 312, so it ranks above the
    // seasonal one.
    ASSERT_EQ(f_SelectStartNotice(), 11);
    UiVisible = false;
    EXPECT_EQ(StartNotice.Text, "Hier ist " + product + " in der neuen Version 3.0.0.");
    // The literal is split because a hex escape takes in every hex digit that follows: the "c" of
    // "ckwunsch" would otherwise become part of \xFC.
    EXPECT_EQ(StartNotice.Title, "[@F+]Gl\xFC" "ckwunsch!");
    EXPECT_EQ(StartNotice.Button1Glyph, "SB_Info");
    EXPECT_EQ(StartNotice.Button1Action, 138);
}

// Checks which messages a selection puts up and in what order; the notice number it returns plays
// no part here.
TEST_F(StartNotices, InterfaceAndPrivacyMessagesAnsweredByScript)
{
    on(2026, 5, 10);
    struct Case {
        bool woskInactive;
        std::vector<bool> answers;
        int edition;
        std::vector<std::int64_t> asked; // over two selections
    };
    // In the fourth row 10600 is refused, so 40006 follows and is confirmed. The second selection
    // shows 10600 again, now answered true because the script has run out, and 40006 stays away.
    // In the third row confirming 10600 is enough to keep 40006 from being asked.
    const Case cases[] = {
        {false, {true}, 0, {40006}},                // confirmed: asked once in the run
        {false, {false, true}, 0, {40006, 40006}},  // refused: asked again
        {true, {true}, 0, {10600, 10600}},          // the interface notice, at every selection
        {true, {false, true}, 0, {10600, 40006, 10600}},
        {false, {true}, 121, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.size());
        // Makes each row a new run: a confirmation of 40006 given in the row before would
        // otherwise suppress the question. The day is lost with it and is set again on the next
        // line.
        vx::gStartPages = vx::TStartPagesState{};
        on(2026, 5, 10);
        WoskIniMissing = c.woskInactive;
        EditionCode = c.edition;
        asked.clear();
        answers = c.answers;
        f_SelectStartNotice();
        f_SelectStartNotice();
        EXPECT_EQ(asked, c.asked);
    }
}

// --- The pages on their host form -----------------------------------------

class StartPages : public StartNotices {
protected:
    // Handed over by address, so it must stay alive until TearDown has reset the application
    // state.
    TRecordingBackend backend;
    // The order matters: the backend is set before the host forms are created on it, and the page
    // builders are registered before P_FillPageTable enters them in the table.
    void SetUp() override
    {
        StartNotices::SetUp();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterStartPages();
        P_FillPageTable(true);
        UiVisible = true;
        on(2026, 5, 10);
        // With the seminar notice shown today and no season on 10 May, the pages open without a
        // notice unless a test changes the day.
        set_start_setting("Seminar", day(2026, 5, 10));
    }
    // Undoes the set-up in reverse, forms first and then the application, while the backend member
    // still exists.
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        StartNotices::TearDown();
    }
    // Opens the page and returns the host form that carries it. Pages 16, 17 and 23 share this
    // form, so a reference from an earlier call shows the page opened last.
    TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *FormTable[fkDat1];
    }
    // Counts the language flags in use. The form's lists run from 1 to Used, and rfind with
    // position 0 tests whether the glyph name begins with "flag_".
    static int flags(TvxForm& f)
    {
        int n = 0;
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].Tag > 0 && f.Buttons[i].GlyphName.rfind("flag_", 0) == 0) ++n;
        return n;
    }
    // Returns the link numbers of the visible start buttons in row order, so comparing the result
    // checks both which buttons exist and their sequence.
    static std::vector<std::int32_t> button_rows(TvxForm& f)
    {
        std::vector<std::int32_t> ids;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Shown && f.Rows[i].LinkId >= 2110 && f.Rows[i].LinkId <= 2130)
                ids.push_back(f.Rows[i].LinkId);
        return ids;
    }
};

TEST_F(StartPages, TheFlagRowWidensThePage)
{
    const int width = vx::gForms.Metrics.PageWidth + 1;
    struct Case {
        int language;
        int flags;
        int extraColumns;
    };
    for (const Case& c : {Case{1, 14, 12}, Case{7, 15, 14}}) {
        SCOPED_TRACE(c.language);
        // Set before the page is opened, because the flags are chosen while the page is being
        // built.
        UserCfg.Sprache.Code = c.language;
        TvxForm& f = open(16);
        EXPECT_EQ(flags(f), c.flags);
        // The width is counted in columns of 12 units. With a PageWidth of 80, language 1 would
        // give 12 * (81 + 12) = 1116 and language 7, with one more flag, 12 * (81 + 14) = 1140.
        EXPECT_EQ(Abla[page_id::Start].Width, 12 * (width + c.extraColumns));
    }
}

TEST_F(StartPages, EditsCountAsProjectChangesOnlyOnTheProjectsPages)
{
    // An empty page with only a size is enough, since the test asks what kind of page is active
    // and not what it shows.
    P_RegisterPageBuilder(page_id::Site, [](TvxForm& f) {
        f.TargetWidth = 400;
        f.TargetHeight = 200;
    });
    // The table was filled in SetUp before this builder existed, so it is filled again to take it
    // in.
    P_FillPageTable(true);
    struct Case {
        int page;
        bool marks; // an edit on the page marks the project modified
    };
    // Page 31 comes after 16 and again after 23, so the switch is tested in both directions and a
    // flag that is set once and kept would fail.
    for (const Case c : {Case{16, false}, Case{31, true}, Case{23, false}, Case{31, true}}) {
        SCOPED_TRACE(c.page);
        // Cleared in each round, otherwise the true left by page 31 would still be there on page
        // 23.
        ProjectModified = false;
        P_GotoPage(static_cast<std::uint8_t>(c.page), false, true);
        EXPECT_EQ(ProjectPageActive, c.marks);
        P_SetModified(true);
        EXPECT_EQ(ProjectModified, c.marks);
    }
    // Removes the test's builder so that later tests do not find it registered.
    P_RegisterPageBuilder(page_id::Site, nullptr);
}

TEST_F(StartPages, TheFlagClickChangesTheLanguageWhole)
{
    // The program's language files, and a user whose configuration is kept.
    for (const auto& e : std::filesystem::directory_iterator(VX_PROG_DIR_BUILT))
        if (e.is_regular_file() && e.path().filename().string().rfind("vbx_", 0) == 0 &&
            e.path().filename().string().rfind("vbx_Protokoll", 0) != 0)
            std::filesystem::create_symlink(e.path(), prog + e.path().filename().string());
    UserCfg.Sprache.Code = 1;
    TvxForm& f = open(16);
    UserName = "MEIER";
    UserNo = 1;
    // Asked for only after the user is set, as the path belongs to that user's folder.
    const std::string cfg = f_UserPath("vbx_USR.cfg");
    TDatSB* english = nullptr;
    // A flag button's Tag is the language code it switches to, so Tag 2 together with a flag glyph
    // is the English one.
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].Tag == 2 && f.Buttons[i].GlyphName.rfind("flag_", 0) == 0) english = &f.Buttons[i];
    ASSERT_NE(english, nullptr);
    // Marks results as present in all three places, so the checks after the click can tell
    // clearing from never having been set.
    ResultsValid = 1;
    WerzResultFlags[1] = 1;
    SimultanState = 1;
    deliver_click(*english);
    EXPECT_EQ(UserCfg.Sprache.Code, 2);
    EXPECT_EQ(ResultsValid, 0) << "results computed in the old language are no longer shown";
    EXPECT_EQ(WerzResultFlags[1], 0);
    EXPECT_EQ(SimultanState, 0);
    // The configuration is saved with the new language: a fresh read has it.
    ASSERT_TRUE(std::filesystem::exists(cfg));
    // Put back to German first, so that the 2 found after loading can only come from the file.
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_LoadFile(cfg, '\'', false));
    EXPECT_EQ(UserCfg.Sprache.Code, 2);
}

TEST_F(StartPages, TheOpenLastRowNeedsARecoveryCopy)
{
    EXPECT_EQ(button_rows(open(16)), (std::vector<std::int32_t>{2110, 2120}));
    const std::string copy7 = f_AutoSaveFileName(7);
    // An output stream creates the file but not its folder, so the folder has to exist beforehand.
    std::filesystem::create_directories(std::filesystem::path(copy7).parent_path());
    // The content is no project at all: for the row to appear it is enough that the file exists.
    // The temporary stream closes at the end of this statement, before the page is opened.
    std::ofstream(copy7) << "x";
    EXPECT_EQ(button_rows(open(16)), (std::vector<std::int32_t>{2110, 2120, 2130}));
    EXPECT_EQ(button_rows(open(23)), (std::vector<std::int32_t>{2110, 2120, 2130}));
}

TEST_F(StartPages, AButtonCaptionDotShowsTheGlyphAlone)
{
    on(2024, 9, 10);
    // The date written in SetUp lies in 2026, after the day used here, so it is replaced to keep
    // the seminar notice from being due.
    set_start_setting("Seminar", day(2024, 9, 10));
    // With this draw, 10 September 2024 and German, the dust filter notice is selected, whose
    // first button has a single dot as caption.
    StartRandom = 0.3;
    TvxForm& f = open(16);
    ASSERT_EQ(StartNotice.Button1Caption, ".");
    bool glyphShown = false;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].Shown && f.Rows[i].RowGlyph == "SB_Internet") glyphShown = true;
    EXPECT_TRUE(glyphShown);
    for (int i = 1; i <= f.Labels.Used; ++i) EXPECT_NE(f.Labels[i].Caption(), ".");
}

TEST_F(StartPages, TheHandedOverProjectsPage)
{
    StartFile = root + "/Projekte/Haus Muster.vbp";
    ProjectOpenedAtStart = true;
    TvxForm& f = open(17);
    // Compares the last 13 characters, the length of ": Haus Muster". The caption carries the name
    // without folder and extension, whereas the label checked below shows it with the extension.
    EXPECT_EQ(PageCaptionOverride.substr(PageCaptionOverride.size() - 13), ": Haus Muster");
    std::vector<std::int32_t> rows = button_rows(f);
    bool found = false;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkId == 2112) found = f.Rows[i].RowGlyph == "SB_Open";
    EXPECT_TRUE(found);
    bool named = false;
    for (int i = 1; i <= f.Labels.Used; ++i)
        if (f.Labels[i].Caption() == "Haus Muster.vbp") named = true;
    EXPECT_TRUE(named);
}

// "Neues Projekt" leads to the project's name with its text selected, from
// the start page (whose user row had the keys) as from the new-project page:
// a name typed then replaces the default instead of running on after it.
TEST_F(StartPages, NewProjectLeadsToTheNameSelectedForTyping)
{
    // A page with the project title as its one input row, enough to receive the jump and show
    // where the keys go.
    P_RegisterPageBuilder(page_id::AddressOverview, [](TvxForm& f) {
        f.TargetWidth = 400;
        f.TargetHeight = 200;
        std::int32_t y = 12;
        P_RowString(&f, y, 16, {.Caption = "Projekt", .Value = &ProjectTitle});
    });
    P_FillPageTable(true);
    // The start page is visited again at the end, so the selection also has to work when the name
    // field has been shown before.
    for (const int page : {16, 23, 16}) {
        SCOPED_TRACE(page);
        // Each round types over the title, so the default is restored to have something to
        // replace.
        ProjectTitle.Text = "Neues Projekt";
        TvxForm& f = open(page);
        TMV* button = nullptr;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Shown && f.Rows[i].LinkId == 2110) button = &f.Rows[i];
        ASSERT_NE(button, nullptr);
        button->P_Execute();
        ASSERT_NE(CurrentForm, nullptr);
        TvxForm& shown = *CurrentForm;
        ASSERT_EQ(shown.PageNo, page_id::AddressOverview);
        TMV* name = nullptr;
        // The row is recognised by the record it edits, not by its caption or position.
        for (int i = 1; i <= shown.Rows.Used; ++i)
            if (shown.Rows[i].ValueRec == TValueRec(&ProjectTitle)) name = &shown.Rows[i];
        ASSERT_NE(name, nullptr);
        TvxMultiEditEdit* edit = name->EditPart();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(shown.ActiveControl, edit) << "the name has the keys";
        // The keys go to the form, which passes them to its active control. Without the selection
        // the field would end up as "Neues ProjektHaus Schmidt".
        for (char ch : std::string("Haus Schmidt")) deliver_key_press(shown, ch);
        EXPECT_EQ(edit->Text(), "Haus Schmidt");
    }
    P_RegisterPageBuilder(page_id::AddressOverview, nullptr);
}

} // namespace
