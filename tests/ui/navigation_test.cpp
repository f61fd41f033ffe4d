/*
 * Exercises moving through input pages by key, mouse wheel and page step, with a recording backend
 * in place of real windows. A test lists row positions in gPlaces and opens a page. The builder
 * registered for the pages turns those places into rows, so gPlaces must be filled before the
 * opening. Keys then go to the active row, and the result is read from the global state: the
 * active row, CurrentForm, the workflow position or the commands in vx::gActions.Trace. The
 * fixture sets that shared state up and resets it around each test.
 */
#include "core/ids/page_ids.h"
#include "ui/navigation.h"

#include "core/records/working_records.h"
#include "modules/masonry/masonry_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "tests/support/project_builder.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/workflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::sel;

namespace {

// The commands the dispatcher received, in order, and their commit flags.
std::vector<std::int32_t> action_codes()
{
    // Reads the trace without emptying it, so a test clears the trace just before the key whose
    // commands it wants to see.
    std::vector<std::int32_t> out;
    for (const auto& c : vx::gActions.Trace) out.push_back(c.Code);
    return out;
}
std::vector<bool> action_commits()
{
    // Runs parallel to action_codes(): entry i is the flag of command i, true where the row's text
    // is committed before the command runs.
    std::vector<bool> out;
    for (const auto& c : vx::gActions.Trace) out.push_back(c.Commit);
    return out;
}

// Where the rows of a test page stand: left, top and kind.
struct RowPlace {
    // Pixels on the page; two rows are on the same line when their tops are equal.
    int Left, Top;
    char Kind = 'R';
};
std::vector<RowPlace> gPlaces;
// The numbers the placed rows are bound to, indexed directly by page number and place, so a page
// can have at most 12 places. They are static because the rows keep working with them after the
// builder has returned.
TZahl gValues[180][12];

// Stands in for the real builders: whatever the page, it gets the rows of gPlaces in their order.
// Place i becomes row i + 1, since the form's rows count from 1; {250, 30} at index 3 is therefore
// row 4.
void placing_builder(TvxForm& form)
{
    TAblaRec& a = Abla[form.PageNo];
    // The page can be built again with other places; without this reset the test for the first row
    // below would keep the row of the earlier build.
    a.FirstElement = a.LastElement = nullptr;
    for (std::size_t i = 0; i < gPlaces.size(); ++i) {
        TMV* row = form.Rows.take();
        row->P_SetKind(gPlaces[i].Kind);
        row->P_BindValue(&gValues[form.PageNo][i]);
        row->RowVisible = row->NameShown = 1;
        row->Left = gPlaces[i].Left;
        row->Top = row->RowTop = gPlaces[i].Top;
        if (!a.FirstElement) a.FirstElement = row;
        a.LastElement = row;
    }
}

// Gives each test a one-strand project, fresh host forms and five standard rows. Helpers go
// through CurrentForm, so after a page change they refer to the form that is current then.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        // The real page contents are replaced on all pages from 1 to 179, so row positions depend
        // on gPlaces alone.
        for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), placing_builder);
        P_FillPageTable(true);
        UiVisible = true;
        // Two rows on the first line, one below at the left, one nearer
        // below the right one, one further down.
        gPlaces = {{0, 0}, {300, 0}, {0, 24}, {250, 30}, {500, 60}};
        // gValues outlives a single test, so values left by the previous one are zeroed here.
        for (auto& page : gValues)
            for (TZahl& z : page) z = TZahl{};
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    TvxForm& open(std::uint8_t page)
    {
        P_GotoPage(page, false, true);
        return *CurrentForm;
    }
    // Looked up anew at each call: after a step to another form, row(1) is a row of the new form.
    static TMV& row(int i) { return CurrentForm->Rows[i]; }
    // Compares addresses, not contents. 0 means that the active element is none of the current
    // form's used rows, or that there is none.
    static int active_index()
    {
        const TMV* a = f_ActiveElement();
        for (int i = 1; i <= CurrentForm->Rows.Used; ++i)
            if (&CurrentForm->Rows[i] == a) return i;
        return 0;
    }
    // Presses the key on the active row; its index afterwards.
    static int press(int key, std::uint8_t shift = 0)
    {
        // Drops the key's return value; tests that need to know whether the key was taken call
        // f_NavigateKey themselves.
        f_NavigateKey(f_ActiveElement(), key, shift, 0);
        return active_index();
    }
    TRecordingBackend backend;
};

// Directions are 3 and -3 for forward and backward, 2 and -2 for down and up, 1 and -1 for right
// and left. When nothing lies that way the starting row itself comes back, not null.
TEST_F(Navigation, NearestElementByDirection)
{
    TvxForm& f = open(72);
    struct Case {
        int From, Direction, Want;
        const char* Why;
    };
    // The 240 px limit decides the vertical cases. Down from row 2 at left 300, row 3 is nearer in
    // height but 300 px to the side, so row 4, 50 px to the side, wins. Down from row 1, row 4 is
    // 250 px to the side and drops out, leaving row 3.
    for (const Case& c : {
             Case{1, 3, 2, "forward: the row on the same line beats the nearer row below"},
             Case{2, 3, 3, "forward from the line's last row: the nearest row below"},
             Case{3, -3, 1, "backward with no row left on the line: the first of the line above"},
             Case{1, -3, 1, "backward from the first row: none"},
             Case{2, 2, 4, "down: within 240 px, the nearest below"},
             Case{1, 2, 3, "down: the nearest below in the band"},
             Case{4, -2, 2, "up: within 240 px"},
             Case{5, 2, 5, "down from the lowest row: none"},
             Case{1, 1, 2, "right on the same line"},
             Case{2, -1, 1, "left on the same line"},
             Case{3, 1, 3, "right with nothing on the line"},
         }) {
        EXPECT_EQ(f.f_NearestElement(&f.Rows[c.From], c.Direction), &f.Rows[c.Want]) << c.Why;
    }
}

TEST_F(Navigation, DownOutsideTheBandTakesTheSecondPass)
{
    // Below the first row only rows further than 240 px to the side: the
    // first below is taken, then replaced by one not lower and nearer to
    // the side; a higher one further to the side does not replace it.
    gPlaces = {{0, 0}, {600, 40}, {400, 80}, {700, 20}, {300, 30}, {10, 50, 'B'}};
    TvxForm& f = open(72);
    // Row 2 (600, 40) is taken first. Row 3 is lower and row 4 further to the side, so neither
    // replaces it; row 5 (300, 30) is both higher and nearer. The button in row 6 is 10 px off the
    // column, so the band ignores it, and at 50 it is lower than row 5.
    EXPECT_EQ(f.f_NearestElement(&f.Rows[1], 2), &f.Rows[5]);
    // A button row counts in the band only straight below.
    gPlaces = {{0, 0}, {10, 50, 'B'}, {0, 90, 'B'}};
    open(72);
    // The button at left 10 is higher but not straight below, so the one at left 0 wins although
    // it stands at 90. f is still valid because page 72 is shown on the same form again.
    EXPECT_EQ(f.f_NearestElement(&f.Rows[1], 2), &f.Rows[3]);
}

TEST_F(Navigation, KeysMoveBetweenRowsOfASubPage)
{
    open(72);
    EXPECT_EQ(active_index(), 1);
    EXPECT_EQ(press(kKeyTab), 2);
    EXPECT_EQ(press(kKeyTab), 3);
    // Backward is not the reverse of forward: Tab came to row 3 from row 2, but Shift+Tab goes to
    // the first row of the line above.
    EXPECT_EQ(press(kKeyTab, ssShift), 1);
    EXPECT_EQ(press(kKeyDown), 3);
    EXPECT_EQ(press(kKeyUp), 1);
    EXPECT_EQ(press(kKeyRight), 2);
    EXPECT_EQ(press(kKeyReturn), 3);
    // With the drop-down open the keys belong to the list.
    row(3).Dropped = true;
    // False tells the caller that the key was not used here, so it stays available to the open
    // list.
    EXPECT_FALSE(f_NavigateKey(&row(3), kKeyDown, 0, 0));
    EXPECT_EQ(active_index(), 3);
    row(3).Dropped = false;
}

TEST_F(Navigation, LastRowOfASubPageStaysOrClosesTheForm)
{
    TvxForm& f = open(72); // on the second input form, under page 61
    // The rest relies on page 72 having a form of its own, with page 61 remaining on the first
    // form beneath it.
    ASSERT_EQ(f.FormKind, fkDat1);
    P_ActivateElement(&f, &row(5));
    EXPECT_EQ(press(kKeyReturn), 5); // nothing configured: the focus stays
    EXPECT_TRUE(f.Visible());
    // Code 2 turns on closing from the last row; the same position that just held the focus now
    // leaves the form.
    UserCfg.CloseSubFOnLastMV = vx::test::code(2);
    f_NavigateKey(&row(5), kKeyTab, 0, 0);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(CurrentForm, FormTable[fkDat0]); // back on the parent page
    EXPECT_EQ(CurrentForm->PageNo, 61);
}

TEST_F(Navigation, EscapeKeepsTheFormWhileItsDropDownIsOpen)
{
    TvxForm& f = open(72);
    row(1).Dropped = true;
    // Unlike the arrow key, Escape counts as taken even with the list open, yet the form stays;
    // the second Escape closes it.
    EXPECT_TRUE(f_NavigateKey(&row(1), kKeyEscape, 0, 0));
    EXPECT_TRUE(f.Visible());
    row(1).Dropped = false;
    EXPECT_TRUE(f_NavigateKey(&row(1), kKeyEscape, 0, 0));
    EXPECT_FALSE(f.Visible());
}

TEST_F(Navigation, TabOnTheLastRowOfTheFirstFormStepsThroughTheWorkflow)
{
    EDaten.VerbstVorhanden = vx::test::code(2);
    open(31);
    // Fixes the starting position, so that 4 below proves a single step forward from page 31 to
    // page 61.
    ASSERT_EQ(Workflow.WorkflowPos, 3);
    P_ActivateElement(CurrentForm, &row(5));
    f_NavigateKey(&row(5), kKeyTab, 0, 0);
    EXPECT_EQ(FormTable[fkDat0]->PageNo, 61);
    EXPECT_EQ(Workflow.WorkflowPos, 4);
    // Shift+Tab on the first row goes back, arriving on the last row.
    P_ActivateElement(CurrentForm, &row(1));
    f_NavigateKey(&row(1), kKeyTab, ssShift, 0);
    EXPECT_EQ(FormTable[fkDat0]->PageNo, 31);
    // Going back lands on the last row instead of the first, so repeated Shift+Tab continues
    // upwards through the earlier page.
    EXPECT_EQ(f_ActiveElement(), Abla[page_id::Site].LastElement);
}

// Function key codes are consecutive, so kKeyF1 + 3 is F4 and kKeyF1 + 6 is F7. The command can
// depend on the page: F7 gives 25 on page 125, 38 on page 143 and nothing on page 72.
TEST_F(Navigation, KeyTableCommands)
{
    struct Case {
        int Key;
        std::uint8_t Shift;
        std::uint8_t Page;
        std::vector<std::int32_t> Actions;
        std::vector<bool> Commits;
    };
    EDaten.WerzE[1].Kategorie = sel(91); // a masonry heater on page 61
    for (const Case& c : {
             Case{kKeyF1 + 3, ssCtrl, 72, {86}, {false}},
             Case{kKeyF1 + 3, 0, 72, {}, {}}, // a value the user typed: nothing
             Case{kKeyF1 + 4, 0, 72, {91}, {true}},
             Case{kKeyF1 + 6, 0, 125, {25}, {false}},
             Case{kKeyF1 + 6, 0, 143, {38}, {false}},
             Case{kKeyF1 + 6, 0, 72, {}, {}},
             Case{kKeyF1 + 7, 0, 72, {23}, {true}},
             Case{kKeyF1 + 7, ssCtrl, 72, {22}, {true}},
             Case{kKeyF1 + 8, 0, 72, {37}, {true}},
             Case{kKeyF1 + 8, ssCtrl, 72, {36}, {true}},
             // Ctrl+S saves, the row's text committed first; S alone and
             // with more keys held is no command.
             Case{'S', ssCtrl, 72, {46}, {true}},
             Case{'S', 0, 72, {}, {}},
             Case{'S', ssCtrl | ssShift, 72, {}, {}},
         }) {
        // The page is opened before the trace is cleared, so commands recorded during opening
        // cannot count as the key's.
        open(c.Page);
        vx::gActions.Trace.clear();
        f_NavigateKey(f_ActiveElement(), c.Key, c.Shift, 0);
        EXPECT_EQ(action_codes(), c.Actions) << c.Key << "/" << int(c.Shift) << "/" << int(c.Page);
        EXPECT_EQ(action_commits(), c.Commits) << c.Key;
    }
    // Ctrl+S also where no row has the focus (the main window, a result page).
    vx::gActions.Trace.clear();
    // Takes the form instead of a row, which is why it works without a focused row.
    EXPECT_TRUE(f_CommandKey(open(72), 'S', ssCtrl));
    EXPECT_EQ(action_codes(), std::vector<std::int32_t>{46});
    // F4 on a value the program derived or took from a list.
    open(72);
    vx::gActions.Trace.clear();
    row(1).State = 4;
    f_NavigateKey(&row(1), kKeyF1 + 3, 0, 0);
    EXPECT_EQ(action_codes(), std::vector<std::int32_t>{85});
}

TEST_F(Navigation, F7OpensTheMasonryModuleOnlyForAMasonryHeaterWithTheModuleOffered)
{
    for (int category : {91, 10}) {
        EDaten.WerzE[1].Kategorie = sel(category);
        open(61);
        vx::gActions.Trace.clear();
        f_NavigateKey(f_ActiveElement(), kKeyF1 + 6, 0, 0);
        // The expectation follows what is offered: without the module, category 91 expects an
        // empty trace just as category 10 does.
        const bool want = category == 91 && f_TrolGOAOffered();
        EXPECT_EQ(action_codes(), want ? std::vector<std::int32_t>{87} : std::vector<std::int32_t>{})
            << category;
    }
}

TEST_F(Navigation, F12OpensTheGuideAndDeleteClearsAChoiceThatOffersNone)
{
    // The guide opens in German and in English.
    for (const auto& [language, switches] : {std::pair{1, 2u}, std::pair{2, 2u}}) {
        UserCfg.Sprache.Code = language;
        // Set to zero before the page is opened, because that opening is the first of the two
        // counted switches.
        vx::gPageSwitch.Switches = 0;
        open(72);
        f_NavigateKey(f_ActiveElement(), kKeyF12, 0, 0);
        EXPECT_EQ(vx::gPageSwitch.Switches, switches) << language; // 72, then 179
    }
    TAuswahl chosen = sel(5), none = sel(0);
    struct Case {
        TAuswahl* Value;
        bool OffersNone, ReadOnly;
        bool Clears;
    };
    // Command 93 needs three things together: a code other than 0, a row that offers "none", and a
    // row that is not read-only. Each later case breaks one of them.
    for (const Case& c : {Case{&chosen, true, false, true}, Case{&none, true, false, false},
                          Case{&chosen, false, false, false}, Case{&chosen, true, true, false}}) {
        gPlaces = {{0, 0, 'A'}};
        open(72);
        TMV& r = row(1);
        // Has to follow open(), since the builder binds the row to a number from gValues.
        r.P_BindValue(c.Value);
        r.OffersNone = c.OffersNone;
        r.ReadOnly = c.ReadOnly;
        vx::gActions.Trace.clear();
        // The key is reported as not taken even in the case where the command is recorded.
        EXPECT_FALSE(f_NavigateKey(&r, kKeyDelete, 0, 0));
        EXPECT_EQ(action_codes().size(), c.Clears ? 1u : 0u) << c.Value->Code << c.OffersNone;
        if (c.Clears) {
            EXPECT_EQ(action_codes()[0], 93);
        }
    }
}

TEST_F(Navigation, WithoutAnActiveRowNoKeyIsTaken)
{
    TvxForm& f = open(72);
    TMV* r = &row(1);
    Abla[page_id::HeaterCatalogue].ActiveElement = nullptr;
    // r is a valid row, but the page has no active element, and that alone makes the key be
    // refused.
    EXPECT_FALSE(f_NavigateKey(r, kKeyTab, 0, 0));
    EXPECT_FALSE(f.MouseWheel(false, 0));
    EXPECT_EQ(Abla[page_id::HeaterCatalogue].ActiveElement, nullptr);
    EXPECT_FALSE(f_GlobalKey(kKeyF1, 0));
}

TEST_F(Navigation, TheWheelStepsRows)
{
    TvxForm& f = open(72);
    // False steps on and true steps back. The step follows forward order, not down: from row 1,
    // down would have reached row 3.
    EXPECT_TRUE(f.MouseWheel(false, 0));
    EXPECT_EQ(active_index(), 2);
    EXPECT_TRUE(f.MouseWheel(true, 0));
    EXPECT_EQ(active_index(), 1);
}

// ---- page steps ------------------------------------------------------------------------

TEST_F(Navigation, WorkflowStepsSkipDisabledPagesAndRunActions)
{
    // Steps count from 1 and hold page, enabled flag and command. Forward from step 1 passes the
    // disabled page 35 and the empty step 3, and stops at step 4, which has no page but runs
    // command 9.
    Workflow.WorkflowCount = 4;
    Workflow.Steps[1] = {24, true, 0};
    Workflow.Steps[2] = {35, false, 0};
    Workflow.Steps[3] = {0, false, 0};
    Workflow.Steps[4] = {0, false, 9}; // a command that changes nothing
    Workflow.WorkflowPos = 1;
    EXPECT_FALSE(P_WorkflowBack(true, 0));
    // With false as first argument the call answers whether a step exists, without moving or
    // running anything.
    EXPECT_TRUE(P_WorkflowForward(false, 0));
    EXPECT_EQ(Workflow.WorkflowPos, 1); // only asked
    EXPECT_TRUE(P_WorkflowForward(true, 0));
    EXPECT_EQ(Workflow.WorkflowPos, 4);
    EXPECT_EQ(action_codes(), std::vector<std::int32_t>{9});
    EXPECT_FALSE(P_WorkflowForward(true, 0)); // nothing after the last
    // A position past the end, 30 with 4 steps, is left alone by a forward step, while a step back
    // brings it to the last step, 4.
    Workflow.WorkflowPos = 30;
    EXPECT_FALSE(P_WorkflowForward(true, 0));
    EXPECT_EQ(Workflow.WorkflowPos, 30);
    EXPECT_TRUE(P_WorkflowBack(true, 0));
    EXPECT_EQ(Workflow.WorkflowPos, 4);
}

TEST_F(Navigation, SettingsPagesStepOverTopicsTheEditionDoesNotOffer)
{
    TvxForm& f = open(5);
    // The step counts from this group position, so it has to match the page shown: 4 goes with
    // page 5 and 6 with page 10. Position 5 is passed over on the way forward and on the way back.
    vx::gNavigation.SettingsPageGroupPos = 4;
    EditionCode = 80; // does not offer topic 9
    EXPECT_TRUE(f_NextStep(&f, true, 0));
    EXPECT_EQ(CurrentForm->PageNo, 10);
    EXPECT_EQ(vx::gNavigation.SettingsPageGroupPos, 6);
    EXPECT_TRUE(f_PrevStep(CurrentForm, true, 0));
    EXPECT_EQ(CurrentForm->PageNo, 5);
    // From the last offered page no later page opens.
    EditionCode = 90; // offers neither topic 12 nor topic 13
    vx::gNavigation.SettingsPageGroupPos = 6;
    open(10);
    // The result is true although the page stays the same, so the page number has to be checked as
    // well.
    EXPECT_TRUE(f_NextStep(CurrentForm, true, 0));
    EXPECT_EQ(CurrentForm->PageNo, 10);
    vx::gNavigation.SettingsPageGroupPos = 8;
    EXPECT_FALSE(f_NextStep(CurrentForm, false, 0));
}

// The last argument 1 steps through sub-records instead of pages. The globals point at the local
// count and index, so a step shows directly in index: 1 to 2 to 3, with no step below 1 or beyond
// the count of 3.
TEST_F(Navigation, SubRecordsStepWithinTheirCount)
{
    TAuswahl count = sel(3), index = sel(1);
    TvxForm& f = open(72);
    vx::gPageSwitch.SubRecordCount = &count;
    vx::gNavigation.SubRecordIndex = &index;
    EXPECT_FALSE(f_PrevStep(&f, false, 1));
    EXPECT_TRUE(f_NextStep(&f, true, 1));
    EXPECT_EQ(index.Code, 2);
    vx::gPageSwitch.SubRecordCount = &count;
    vx::gNavigation.SubRecordIndex = &index;
    EXPECT_TRUE(f_NextStep(&f, true, 1));
    vx::gPageSwitch.SubRecordCount = &count;
    EXPECT_FALSE(f_NextStep(&f, false, 1));
    EXPECT_EQ(index.Code, 3);
}

} // namespace
