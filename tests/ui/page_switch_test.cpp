#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/main_window.h"
#include "tests/support/project_builder.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/editor/pane_helpers.h"
#include "ui/forms/colours.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/workflow.h"
#include "ui/popups/popups.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "print/schematic/graf_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// What the builders did, in order: "page@form kind".
std::vector<std::string> gBuilt;
// Must stay at 8 or below, because gSwitchValues holds eight values per page and builder indexes
// it by row.
int gRowsPerPage = 3;
// The number each row of a page edits.
TZahl gSwitchValues[180][8];
bool gReverse = false; // the builder binds the records in reverse order
// What after_check returns; true asks the page switch to build the page again.
bool gCheckAnswer = false;
int gChecks = 0;

// Counts its calls, so a test can tell a second check from a second build.
bool after_check(double)
{
    ++gChecks;
    return gCheckAnswer;
}

// Logs the call first, then takes rows, whose pool counts from 1: the pass with i = 0 fills
// Rows[1].
void builder(TvxForm& form)
{
    gBuilt.push_back(std::to_string(form.PageNo) + "@" + std::to_string(form.FormKind));
    for (int i = 0; i < gRowsPerPage; ++i) {
        TMV* row = form.Rows.take();
        row->P_SetKind('R');
        // With three rows the normal order binds values 0, 1, 2 to Rows[1] to Rows[3]; reversed,
        // Rows[1] gets value 2 and Rows[3] gets value 0.
        row->P_BindValue(&gSwitchValues[form.PageNo][gReverse ? gRowsPerPage - 1 - i : i]);
        row->RowVisible = row->NameShown = row->UnitShown = 1;
        // Row tops are 0, 24, 48 and so on, so Rows[8] lies at 168; the scrolling test relies on
        // this pitch.
        row->RowTop = 24 * i;
        row->Left = 12 * 16; // the fields of a page with its captions in 16 columns
    }
    // Takes exactly one label, so Labels[2] counts as unused and a refresh has to hide it.
    form.Labels.take();
}

// Sets the hook at each build, so it is set again during a rebuild; the switch must still not
// check a second time.
void checking_builder(TvxForm& form)
{
    builder(form);
    AfterPageCheck = after_check;
}

// Starts each test with two heat generators; a test that needs one calls one_heat_generator(),
// which sets up the project, forms and table again.
class PageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        two_heat_generators();
        // Cleared after the setup, so the log holds just the builds the test itself causes.
        gBuilt.clear();
        gRowsPerPage = 3;
        gReverse = false;
        for (auto& page : gSwitchValues)
            for (TZahl& z : page) z = TZahl{};
        gCheckAnswer = false;
        gChecks = 0;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    // The builders must be registered before P_FillPageTable, which carries them into the table; a
    // later registration takes effect only after another fill.
    void start()
    {
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), builder);
        P_FillPageTable(true);
        UiVisible = true;
    }
    // With two heat generators page 60 is the parent of page 61, which the chain tests count on.
    void two_heat_generators()
    {
        vx::test::ProjectBuilder b;
        b.strand(2).finish();
        start();
    }
    // With one heat generator page 61 has no parent page and opens alone.
    void one_heat_generator()
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        start();
    }
    // A fixture member, so it still exists while TearDown resets the application state.
    TRecordingBackend backend;
};

TEST_F(PageSwitch, BuildsChildFirstAndShowsParentsFirst)
{
    P_GotoPage(page_id::HeaterCatalogueCurve, false, true); // 73 under 72 under 61 under 60 (E2B)
    // The log runs from the page asked for up to its topmost parent. The numbers after the @ are
    // form kinds: 5 is fkDat2, 4 fkDat1, 3 fkDat0 and 2 fkE2B.
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"73@5", "72@4", "61@3", "60@2"}));
    for (int kind : {fkE2B, fkDat0, fkDat1, fkDat2}) EXPECT_TRUE(FormTable[kind]->Visible()) << kind;
    EXPECT_FALSE(FormTable[fkDat3]->Visible());
    EXPECT_EQ(CurrentForm, FormTable[fkDat2]);
    EXPECT_EQ(FormTable[fkDat2]->PageNo, 73);
    EXPECT_EQ(FormTable[fkDat2]->Caption(), " T2644 - T595 - T2121");
    // The rows the page used are shown, the rest of every pool hidden.
    TvxForm& f = *FormTable[fkDat2];
    EXPECT_TRUE(f.Rows[3].Shown);
    EXPECT_TRUE(f.Rows[3].NameLabel.Visible());
    EXPECT_FALSE(f.Rows[4].Shown);
    EXPECT_FALSE(f.Rows[4].NameLabel.Visible());
    // Shown by hand although the builder took one label only; the refresh must hide it again.
    f.Labels[2].Show();
    P_RefreshPage(false, nullptr);
    EXPECT_FALSE(f.Labels[2].Visible());
    // The left band is shown from its column count.
    EXPECT_EQ(f.ColShapes.Used, 1);
    f.BandColumns = 5;
    P_RefreshPage(false, nullptr);
    EXPECT_TRUE(f.ColShapes[1].Visible());
    EXPECT_EQ(f.ColShapes[1].Width(), 44);
    EXPECT_EQ(f.ColShapes[1].Height(), 600);
    // A band wider than the captions' column ends before the fields.
    f.BandColumns = 29;
    P_RefreshPage(false, nullptr);
    // The fields start at 12 * 16 = 192, so the band is cut to 188 and leaves a gap of 4 before
    // them.
    EXPECT_EQ(f.ColShapes[1].Width(), 12 * 16 - 4);
    // No record was passed to the switch, so the first row becomes active.
    EXPECT_EQ(Abla[page_id::HeaterCatalogueCurve].ActiveElement, &f.Rows[1]);
    // One switch and three refreshes make 4.
    EXPECT_EQ(Abla[page_id::HeaterCatalogueCurve].Visits, 4); // each refresh shows the page once more
    EXPECT_EQ(Abla[page_id::Heater].Visits, 0); // parents are built, not visited
}

TEST_F(PageSwitch, APageUnderAnAssignmentPageOpensTheAssignmentPageUnlessDirect)
{
    // The third argument asks for the page directly. With false, page 61 gives way to its
    // assignment page 60, which is then built alone.
    P_GotoPage(page_id::Heater, false, false);
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"60@2"}));
    EXPECT_EQ(FormTable[fkE2B]->PageNo, 60);
    gBuilt.clear();
    P_GotoPage(page_id::Heater, false, true);
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"61@3", "60@2"}));

    one_heat_generator();
    gBuilt.clear();
    // Without an assignment page above it, page 61 opens even though the call is not direct.
    P_GotoPage(page_id::Heater, false, false);
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"61@3"}));
    EXPECT_FALSE(FormTable[fkE2B]->Visible());
}

TEST_F(PageSwitch, FirstLevelFormsTakeTurns)
{
    P_GotoPage(page_id::Heater, false, true); // several heat generators: 61 under 60, both forms shown
    EXPECT_TRUE(FormTable[fkE2B]->Visible());
    EXPECT_TRUE(FormTable[fkDat0]->Visible());
    // Page 61 left both forms showing, so this switch has to hide fkE2B and keep fkDat0.
    P_GotoPage(page_id::Concept, false, true); // a first-level page of the first input form
    EXPECT_FALSE(FormTable[fkE2B]->Visible());
    EXPECT_TRUE(FormTable[fkDat0]->Visible());
    P_GotoPage(page_id::DamperAssignment, false, true); // an element-assignment page
    EXPECT_TRUE(FormTable[fkE2B]->Visible());
    EXPECT_FALSE(FormTable[fkDat0]->Visible());
}

TEST_F(PageSwitch, AttachedPageHangsUnderTheNearestVisibleLowerHost)
{
    P_GotoPage(page_id::AccessoryOutletNozzle, false, true); // Dat2Form shows 42
    P_GotoPage(page_id::Internet, false, true); // attached, on Dat2Form: the nearest lower host is Dat1Form (page 40)
    // An attached page has no fixed parent: the switch writes Parent into the table, so the value
    // depends on the forms visible at that moment.
    EXPECT_EQ(Abla[page_id::Internet].Parent, 40);
    P_GotoPage(page_id::HeaterFilter, false, true); // attached, on Dat4Form
    EXPECT_EQ(Abla[page_id::HeaterFilter].Parent, 172);
    // Hides the form kinds 2 to 9, so the search for a visible lower host finds nothing and has no
    // new parent to write.
    for (int k = 2; k <= 9; ++k) FormTable[k]->Hide();
    P_GotoPage(page_id::HeaterFilter, false, true);
    EXPECT_EQ(Abla[page_id::HeaterFilter].Parent, 172); // none visible: the last parent stays
}

// The language page opened from the menu over an input page stands over it
// and leaves it as it was; from the settings overview it is the overview's
// page.
TEST_F(PageSwitch, TheLanguagePageLeavesTheInputPageBeneath)
{
    // With a single heat generator the heater page stands alone on fkDat0, so the language page on
    // fkDat1 has just that one page beneath it.
    one_heat_generator();
    P_GotoPage(page_id::Heater, false, true);
    gBuilt.clear();
    P_GotoPage(page_id::LanguageSettings, false, true);
    EXPECT_EQ(FormTable[fkDat0]->PageNo, page_id::Heater);
    EXPECT_EQ(FormTable[fkDat1]->PageNo, page_id::LanguageSettings);
    EXPECT_EQ(f_PageParent(page_id::LanguageSettings), page_id::Heater);
    // A build of page 1 on form kind 3 would have replaced the heater page on fkDat0.
    EXPECT_EQ(std::count(gBuilt.begin(), gBuilt.end(), "1@3"), 0);

    P_GotoPage(page_id::SettingsOverview, false, true);
    P_GotoPage(page_id::LanguageSettings, false, true);
    EXPECT_EQ(FormTable[fkDat0]->PageNo, page_id::SettingsOverview);
    EXPECT_EQ(f_PageParent(page_id::LanguageSettings), page_id::SettingsOverview);
}

TEST_F(PageSwitch, PagesThatCannotOpenChangeNothingButTheHistory)
{
    // Without a builder a page cannot open; the table has to be filled again for the null to reach
    // it.
    P_RegisterPageBuilder(page_id::AccessoryList, nullptr);
    P_FillPageTable(true);
    P_GotoPage(page_id::AccessoryList, false, true);
    constexpr int kPageWithoutRow = 14;
    P_GotoPage(kPageWithoutRow, false, true);
    EXPECT_TRUE(gBuilt.empty());
    // The newest entry is at index 0. Both refused switches are recorded, 14 after 40, although
    // neither built a page nor counted a visit.
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, kPageWithoutRow);
    EXPECT_EQ(vx::gPageHistory.Entries[1].Page, 40);
    EXPECT_EQ(Abla[page_id::AccessoryList].Visits, 0);
}

TEST_F(PageSwitch, AnUnavailableParentEndsTheChain)
{
    EditionCode = 90; // page 5, the parent of 6 to 8, is not offered in this edition
    P_FillPageTable(false);
    P_GotoPage(page_id::SubWindowSettings, false, true);
    // Page 7 is still built on its own form; the chain stops at the missing page 5 instead of
    // refusing the switch.
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"7@5"}));
    EXPECT_FALSE(FormTable[fkDat1]->Visible());
}

TEST_F(PageSwitch, WithoutUserInterfacePagesAreBuiltButNotShown)
{
    UiVisible = false;
    P_GotoPage(page_id::AccessoryList, false, true);
    // The whole chain is built and the visit counted as usual; only showing the forms is left out.
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"40@4", "35@3"}));
    EXPECT_FALSE(FormTable[fkDat1]->Visible());
    EXPECT_EQ(Abla[page_id::AccessoryList].Visits, 1);
}

TEST_F(PageSwitch, VisitsStopAtAMillion)
{
    Abla[page_id::Site].Visits = 999999;
    P_GotoPage(page_id::Site, false, true);
    // The first switch reaches 1000000; the second would make it 1000001 if the count did not
    // stop.
    P_GotoPage(page_id::Site, false, true);
    EXPECT_EQ(Abla[page_id::Site].Visits, 1000000);
}

TEST_F(PageSwitch, RefreshRebuildsTheCurrentPageOnly)
{
    P_RefreshPage(false, nullptr);
    EXPECT_TRUE(gBuilt.empty()); // no current form
    P_GotoPage(page_id::AccessoryList, false, true);
    gBuilt.clear();
    // A recorded switch moves the earlier page from index 0 to index 1, so an entry made by the
    // refresh would change this value.
    const int entries = vx::gPageHistory.Entries[1].Page;
    P_RefreshPage(false, nullptr);
    // The parents are built again along with the current page, in the same order as in a switch.
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"40@4", "35@3"}));
    EXPECT_EQ(vx::gPageHistory.Entries[1].Page, entries);
    EXPECT_TRUE(vx::gMainWindowSound.SoundRequests.empty()); // the first switch is silent, a refresh never sounds
}

TEST_F(PageSwitch, AfterPageCheckRebuildsOnceExceptOnTheSearchPages)
{
    for (int p : {40, 83, 111}) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), checking_builder);
    P_FillPageTable(true);
    gCheckAnswer = true;
    P_GotoPage(page_id::AccessoryList, false, true);
    // The check runs after the whole chain is built, since 35 comes before the second 40. The
    // rebuild repeats the chain, and gChecks stays at 1 though the hook was set again.
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"40@4", "35@3", "40@4", "35@3"}));
    EXPECT_EQ(gChecks, 1);
    for (int p : {83, 111}) {
        gBuilt.clear();
        gChecks = 0;
        P_GotoPage(static_cast<std::uint8_t>(p), false, true);
        EXPECT_EQ(gChecks, 1) << p;
        EXPECT_EQ(gBuilt.front(), std::to_string(p) + "@7") << p;
        // Pages 83 and 111 are checked too, but a true answer does not build them a second time.
        EXPECT_EQ(std::count(gBuilt.begin(), gBuilt.end(), gBuilt.front()), 1) << p;
    }
}

TEST_F(PageSwitch, BackAndForwardOpenTheRecordedPages)
{
    // The row of the record given becomes active and the history entry
    // keeps that record, so going back activates the same row.
    TZahl* rec = &gSwitchValues[31][1];
    P_GotoPage(page_id::Site, false, true, rec);
    EXPECT_EQ(Abla[page_id::Site].ActiveElement, &FormTable[fkDat0]->Rows[2]);
    P_GotoPage(page_id::Concept, false, true);
    // Both pages use the same form and so the same rows; without a record the first row becomes
    // active, which makes the return to Rows[2] below a real change.
    EXPECT_EQ(Abla[page_id::Concept].ActiveElement, &FormTable[fkDat0]->Rows[1]);
    gBuilt.clear();
    ASSERT_TRUE(P_HistoryGo(true));
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"31@3"}));
    EXPECT_EQ(HistoryPos, 2);
    EXPECT_FALSE(HistorySkip);
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, 31); // the switch itself recorded nothing
    EXPECT_EQ(vx::gPageHistory.Entries[0].Rec.address(), rec);
    EXPECT_EQ(Abla[page_id::Site].ActiveElement, &FormTable[fkDat0]->Rows[2]);
    EXPECT_TRUE(FormTable[fkDat0]->Rows[2].Active);
    EXPECT_FALSE(FormTable[fkDat0]->Rows[1].Active);
    ASSERT_TRUE(P_HistoryGo(false));
    EXPECT_EQ(FormTable[fkDat0]->PageNo, 35);
    EXPECT_EQ(HistoryPos, 0);
    // Position 0 is the forward end of the history, so a further step forward is refused and must
    // leave HistorySkip cleared.
    EXPECT_FALSE(P_HistoryGo(false));
    EXPECT_FALSE(HistorySkip);
}

TEST_F(PageSwitch, TheGuidePageClosesAVisibleGuide)
{
    TvxForm guide;
    // The table holds a plain pointer to a local form, so the entry must be cleared before the
    // test ends and the form is destroyed.
    FormTable[fkGuide] = &guide;
    guide.ShowForm();
    P_GotoPage(page_id::TopicGuide);
    EXPECT_FALSE(guide.Visible());
    EXPECT_TRUE(gBuilt.empty());
    // Closing the guide is not a page switch: nothing is built and no history entry is made.
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, 0);
    FormTable[fkGuide] = nullptr;
}

TEST_F(PageSwitch, TheActiveRowFollowsItsRecordWhenTheBuilderBindsAnew)
{
    P_GotoPage(page_id::Site, false, true, &gSwitchValues[31][1]);
    TvxForm& f = *FormTable[fkDat0];
    ASSERT_EQ(Abla[page_id::Site].ActiveElement, &f.Rows[2]);
    // Four rows are needed: with three, reversing would leave value 1 on Rows[2] (3 - 1 - 1 = 1)
    // and the test would prove nothing. With four, it moves to the pass i = 2, which is Rows[3].
    gRowsPerPage = 4;
    gReverse = true; // record 1 is now bound to row 3
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(Abla[page_id::Site].ActiveElement, &f.Rows[3]);
    EXPECT_EQ(f_ActiveElement()->ValueRec, TValueRec(&gSwitchValues[31][1]));
    // The refresh keeps the record in the current history entry, so going back still finds the
    // row.
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Rec.address(), &gSwitchValues[31][1]);
}

TEST_F(PageSwitch, ScrollingKeepsTheActiveRowAtMostFourRowsBelowTheMargin)
{
    gRowsPerPage = 8;
    P_GotoPage(page_id::Site, false, true);
    TvxForm& f = *FormTable[fkDat0];
    // A height of 120 is less than the eight rows need, as the last one starts at 168.
    f.SetBounds(f.Left(), f.Top(), f.Width(), 120);
    f.ScrollBarVisible = true;
    const int pitch = 24; // the builder's row pitch
    const int margin = 2 * f_LineHeight() + f_RowHeight();
    struct Case {
        const char* Why;
        int Pos;  // position before
        int Row;  // row activated
    };
    const Case cases[] = {
        {"a row far down lands four rows below the margin", 0, 8},
        {"a row near the top needs no scrolling", 60, 1},
        {"a row above the view comes back into it", 500, 5},
    };
    for (const Case& c : cases) {
        // Set for every case, since P_ScrollToElement changes the position and the cases must not
        // depend on one another.
        f.ScrollPos = c.Pos;
        const TMV& row = f.Rows[c.Row];
        P_ScrollToElement(&f, &row);
        const int below = row.RowTop - f.ScrollPos - margin; // distance below the margin
        // A row in the upper two thirds of the window is visible unscrolled, so the position goes
        // back to 0. With a client height of 120 the limit would be 80: row 1 at 0 is under it,
        // rows 5 and 8 at 96 and 168 are not.
        if (row.RowTop < f.ClientHeight() * 2 / 3) {
            EXPECT_EQ(f.ScrollPos, 0) << c.Why;
        } else {
            EXPECT_GE(below, 0) << c.Why;
            // The window scrolls no further than its content: at the bar's
            // end the row may stay lower.
            if (f.ScrollPos < f.MaxScrollPosition(TScrollKind::Vertical) || !f.ScrollBar(TScrollKind::Vertical).Visible) {
                EXPECT_LE(below, 4 * pitch) << c.Why;
            }
        }
    }
    // Without a scroll bar nothing moves.
    f.ScrollBarVisible = false;
    f.ScrollPos = 33;
    P_ScrollToElement(&f, &f.Rows[8]);
    EXPECT_EQ(f.ScrollPos, 33);
}

void sized_builder(TvxForm& form)
{
    builder(form);
    // The width depends on the page, so page 31 gives 431 and a size taken from another page would
    // be noticed.
    form.TargetWidth = 400 + form.PageNo;
    form.TargetHeight = 300;
}

TEST_F(PageSwitch, ShowingLaysTheFormOutAndSetsItsTitleBar)
{
    // Written straight into the table row, so it works without registering the builder and filling
    // the table again.
    Abla[page_id::Site].Builder = sized_builder;
    Abla[page_id::HeaterCatalogueCurve].Builder = sized_builder;
    TSchoInfoForm& info = P_CreateSchoInfoForm();
    info.Show();
    P_GotoPage(page_id::Site, false, true);
    TvxForm& dat0 = *FormTable[fkDat0];
    EXPECT_FALSE(info.Visible()) << "a switch hides the info pop-ups";
    EXPECT_EQ(std::pair(dat0.Width(), dat0.Height()), std::pair(431, 300));
    EXPECT_EQ(dat0.BorderIcons, 0) << "first-level page form";
    // The size is unchanged now: the resize handler still runs and
    // stretches the left band to the form.
    dat0.BandColumns = 5;
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(dat0.ColShapes[1].Height(), 5 * 300 + 1);

    P_GotoPage(page_id::HeaterCatalogueCurve, false, true);
    EXPECT_EQ(FormTable[fkDat2]->BorderIcons, biSystemMenu);
    EXPECT_EQ(FormTable[fkE2B]->BorderIcons, biSystemMenu | biMinimize | biMaximize) << "shown as a parent only";
    // The same form that was a parent above is now the page asked for, and as a first-level page
    // it loses all its title bar icons.
    P_GotoPage(page_id::HeaterAssignment, false, true);
    EXPECT_EQ(FormTable[fkE2B]->BorderIcons, 0);
}

// Takes two buttons and flags only the first, so a button can be in use and still hidden.
void button_builder(TvxForm& form)
{
    builder(form);
    form.Buttons.take()->ShownFlag = 1;
    form.Buttons.take()->ShownFlag = 0;
}

TEST_F(PageSwitch, ButtonsShowByTheirShownFlagAfterTheBuild)
{
    Abla[page_id::Site].Builder = button_builder;
    TvxForm& f = *FormTable[fkDat0];
    // The builder never takes this button, so the switch itself must clear the old flag, or it
    // would show on the wrong page.
    f.Buttons[3].ShownFlag = 1; // left over from another page
    P_GotoPage(page_id::Site, false, true);
    EXPECT_TRUE(f.Buttons[1].Visible());
    EXPECT_FALSE(f.Buttons[2].Visible());
    EXPECT_FALSE(f.Buttons[3].Visible());
    EXPECT_EQ(f.Buttons[3].ShownFlag, 0);
}

TEST_F(PageSwitch, WhileTheLoginDialogIsUpPageFormsStayHidden)
{
    LoginDialogUp = true;
    P_GotoPage(page_id::Site, false, true);
    // The login dialog holds back only the showing; the page is already built on its form, so a
    // refresh is enough to bring it up later.
    EXPECT_EQ(FormTable[fkDat0]->PageNo, 31);
    EXPECT_FALSE(FormTable[fkDat0]->Visible());
    LoginDialogUp = false;
    P_RefreshPage(false, nullptr);
    EXPECT_TRUE(FormTable[fkDat0]->Visible());
}

TEST_F(PageSwitch, ASwitchRefreshesWorkflowButtonsMenuAndGraphicsARefreshOnlyTheGraphics)
{
    vx::widgets::TForm mainWindow;
    vx::gMainForm.HauptFormExists = true;
    P_CreateHauptButtons(mainWindow);
    // The page whose button carries the marker; 0 when it is hidden.
    auto marked = []() -> int {
        const auto* top = vx::gMainButtons.MarkerTop.get();
        if (!top->Visible()) return 0;
        for (int i = 1; i <= 50; ++i) {
            const THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
            if (b && b->Left() == top->Left() + 1 && b->Top() == top->Top() + 1) return b->Page;
        }
        return -1;
    };
    P_GotoPage(page_id::Site, false, true);
    // Page 31 opens the input workflow and stands at its third step.
    EXPECT_EQ(Workflow.Steps[3].Page, 31);
    EXPECT_EQ(Workflow.WorkflowPos, 3);
    EXPECT_EQ(vx::gMainMenu.Refreshes, 1);
    EXPECT_EQ(vx::gGrafWindow.Updates, 1);
    EXPECT_EQ(marked(), 31);
    P_GotoPage(page_id::AccessoryList, false, true); // a page under 35: the marker is at 35's button
    EXPECT_EQ(FormTable[fkDat0]->PageNo, 35);
    // Page 40 has no button of its own here; the marker goes by the page on the first input form,
    // its parent 35.
    EXPECT_EQ(marked(), 35);
    int unmarked = 0; // a first-level page of the first input form without a workflow button
    // Takes the first page that fits. The pages listed are those to be passed over, so a
    // first-level page that gains a workflow button has to be added.
    for (int p = 1; p <= 179 && !unmarked; ++p)
        if (Abla[p].HostForm == vx::THostForm::Dat0Form && Abla[p].Parent == 0 && f_PageCanOpen(p) &&
            p != page_id::AddressOverview && p != page_id::Site && p != page_id::Concept && p != page_id::AirNetwork &&
            p != page_id::Heater && p != page_id::Damper && p != page_id::ConnectorProduct &&
            p != page_id::ConnectorGeometry && p != page_id::Junction && p != page_id::ChimneyProduct &&
            p != page_id::ChimneyGeometry && p != page_id::ChimneyFittings && p != page_id::ChimneyCourse &&
            p != page_id::CombustionAirOverview && p != page_id::SootFireWallLayers && p != page_id::SurfaceTemperature)
            unmarked = p;
    // Stops the test if no page fits, as 0 is no page to switch to.
    ASSERT_NE(unmarked, 0);
    P_GotoPage(static_cast<std::uint8_t>(unmarked), false, true);
    EXPECT_EQ(marked(), 0);
    P_RefreshPage(false, nullptr);
    // Three switches refreshed the menu three times; the graphics count is 4 because the last
    // refresh updates them as well.
    EXPECT_EQ(vx::gMainMenu.Refreshes, 3);
    EXPECT_EQ(vx::gGrafWindow.Updates, 4);
}

} // namespace
