// The tool and workflow buttons: where the entries land in the two rows,
// which entries take no place, the group-dependent gaps, the state glyphs,
// the entries that follow the active input row, the page filter, the click
// and the marker.
#include "core/ids/action_codes.h"
#include "shell/window/main_buttons.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "chimney/product_rules.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "pages/height_search.h"
#include "shell/project/current_items.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "shell/window/main_window.h"
#include "shell/project/project_reset.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/page_table.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <map>
#include <string>

namespace {

using vx::gMainButtons;

// Each test starts from default program settings and a reset project, but with no main window.
// Tests that need real buttons call build() themselves; those that only ask P_ButtonDef for one
// entry work without it.
class MainButtons : public vx::testing::ProgramRootTest {
protected:
    // The backend is installed by address, so TearDown has to detach it before the fixture, and
    // this member with it, is destroyed.
    vx::widgets::TRecordingBackend backend;

    // The backend goes in before the screen, colours and defaults are initialised, so whatever
    // they do with widgets reaches the recorder. The window is left out on purpose: the last test
    // relies on there being none after SetUp.
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
    }
    // Runs in the reverse order of SetUp: the program state is reset while the backend is still
    // installed, then the backend is detached, and the base class comes last.
    void TearDown() override
    {
        vx::reset_all_state();
        vx::widgets::set_backend(nullptr);
        ProgramRootTest::TearDown();
    }
    // Both states are reset first so that a test can build more than once. The edition test does
    // so after changing EditionCode and TestFlags, which take effect on the buttons only through a
    // new build.
    void build()
    {
        vx::reset_main_buttons_state();
        vx::reset_main_form_state();
        P_CreateMainForm();
    }
    // The button made from the table entry; nullptr when it has none.
    THauptButton* button(int no) const
    {
        // The slots run from 1 to 50, while table numbers go up to at least 98, so a slot's index
        // is not its entry number. An entry that takes no place also shifts the later ones. Hence
        // the search by TableNo, with empty slots skipped.
        for (int i = 1; i <= 50; ++i) {
            THauptButton* b = gMainButtons.HauptButtons[i].get();
            if (b && b->TableNo == no) return b;
        }
        return nullptr;
    }
    // Centres a button 25 high in the tool bar. The division is in whole numbers, so an odd
    // remainder goes below the button: a bar 40 high gives 15 / 2 = 7 above and 8 below.
    int upper_top() const
    {
        const auto& m = vx::gForms.Metrics;
        return m.ToolBarTop + (m.BarHeight - 25) / 2;
    }
    int lower_top() const
    {
        const auto& m = vx::gForms.Metrics;
        return m.WorkflowBarTop + (m.BarHeight - 25) / 2;
    }
};

TEST_F(MainButtons, EntriesLandInTheirRowsWithTheGapsOfTheTable)
{
    build();
    // The second block of both rows starts here. It depends on a screen metric, so its expected
    // positions are written relative to it, while those of the first block are plain numbers
    // counted from 22.
    const int e2b = 12 * vx::gForms.Metrics.E2BWidth + 10;
    // Positions add up along a row, so a wrong advance in one entry shows in the entries after it,
    // and a sample is enough. For example, entry 51 at 200 plus its own 25 plus the 105 of entry
    // 52 puts entry 53 at 330. In the lower row entry 93 ends at 100, and 225 more gives the 325
    // of entry 97.
    const struct {
        int no;
        int left;
        bool lower;
    } cases[] = {
        {1, 22, false}, {2, 47, false}, {3, 72, false},
        // entry 4 is a gap of 25
        {10, 122, false}, {23, 422, false}, {29, 472, false},
        // whatever of 31 and 32 is present, entry 38 makes up for the
        // height search: the wood-fire guide always follows at 562
        {39, 562, false},
        {41, e2b, false}, {44, e2b + 50, false}, {47, e2b + 100, false}, {51, e2b + 200, false},
        // group 4 counted 11 numbers: entry 52 advances 105
        {53, e2b + 330, false}, {54, e2b + 355, false},
        {60, 22, true}, {65, 122, true}, {67, 172, true}, {70, 247, true},
        // entry 71 advances 30, the unit selector 70
        {73, 372, true}, {82, 522, true},
        {90, e2b, true}, {93, e2b + 75, true},
        // six entries of group 6 were counted: entry 94 advances 225
        {97, e2b + 325, true},
    };
    // The trace adds the entry number to a failure message. The ASSERT leaves the test when the
    // button is missing, before the pointer is used.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.no);
        const THauptButton* b = button(c.no);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Left(), c.left);
        EXPECT_EQ(b->Top(), c.lower ? lower_top() : upper_top());
        EXPECT_EQ(b->Width(), 25);
        EXPECT_EQ(b->Height(), 25);
    }
    // Entry 70 at 247 ends at 272, where entry 71 stands; its advance of 30 leads to 302 for the
    // selector, and the selector's 70 leads to 372 for entry 73.
    ASSERT_NE(gMainButtons.UnitSelector, nullptr);
    EXPECT_EQ(gMainButtons.UnitSelector->Left(), 302);
    // Entry 97 is never visible and keeps its place all the same.
    EXPECT_FALSE(button(97)->Visible());
    // The status texts stand at the x of their entry.
    ASSERT_NE(f_StatusPanel(103), nullptr);
    // Panel numbers are the bar times 100 plus the place in the bar: 103 is number 3 of bar 1 and
    // shares its x with entry 41, 204 is number 4 of bar 2 and shares its x with entry 71.
    EXPECT_EQ(f_StatusPanel(103)->Left(), e2b);
    EXPECT_EQ(f_StatusPanel(103)->Caption(), "T2493");
    EXPECT_TRUE(f_StatusPanel(103)->Visible());
    EXPECT_EQ(f_StatusPanel(204)->Left(), 272);
    EXPECT_EQ(f_StatusPanel(204)->Caption(), "F2");
    // A sub-panel without a text is hidden.
    EXPECT_FALSE(f_StatusPanel(120)->Visible());
    // The texts of a bar never run into each other: the surface-temperature
    // text ends before the soot-fire text beside it.
    for (int bar : {1, 2}) {
        // Only visible panels count, and they are sorted by x because panel numbers need not
        // follow the order on screen. Neighbours are then compared strictly: a text at 100 that is
        // 40 wide needs the next one at 141 or later, since touching already fails. A bar with
        // fewer than two texts has nothing to compare.
        std::vector<const TLabel*> shown;
        for (int n = 1; n <= 20; ++n)
            if (const TLabel* p = f_StatusPanel(bar * 100 + n); p && p->Visible()) shown.push_back(p);
        std::sort(shown.begin(), shown.end(), [](const TLabel* a, const TLabel* b) { return a->Left() < b->Left(); });
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_LT(shown[i - 1]->Left() + shown[i - 1]->Width(), shown[i]->Left())
                << shown[i - 1]->Caption() << " runs into " << shown[i]->Caption();
    }
}

TEST_F(MainButtons, AnEntryAbsentAtBuildTimeTakesNoPlaceAndTheFiftyFirstGetsNoButton)
{
    // The standard edition with the height search: all 51 button entries
    // are present, the last one (align) finds no slot.
    TestFlags |= 2;
    // Whether the height search is offered depends on the project as well as the flag. Without it
    // the count of 51 entries does not hold, so the test is skipped rather than failed.
    if (!f_SimultanAvailable()) GTEST_SKIP() << "the height search is not offered for the start project";
    build();
    // The count stops at the 50 slots. The entry left over is dropped without an error, so looking
    // it up by number or by action gives nullptr.
    EXPECT_EQ(gMainButtons.ButtonCount, 50);
    EXPECT_NE(button(31), nullptr);
    EXPECT_EQ(button(32)->Left(), 522);
    EXPECT_EQ(button(98), nullptr);
    EXPECT_EQ(f_HauptButtonByAction(action_code::ArrangeForms), nullptr);
    // An edition without the optimisation: entry 31 takes no place, the
    // height search moves 25 to the left and align gets its button.
    EditionCode = 90;
    // The flag set above is taken back together with the change of edition, and only the build
    // after it makes the layout follow. No button pointer is kept from the first build, because
    // that build's buttons are reset.
    TestFlags &= ~2;
    build();
    EXPECT_EQ(button(31), nullptr);
    ASSERT_NE(button(98), nullptr);
    EXPECT_EQ(f_HauptButtonByAction(action_code::ArrangeForms), button(98));
    // Entry 97 is invisible but still takes its 25, so the align button stands one full place
    // after it.
    EXPECT_EQ(button(98)->Left(), button(97)->Left() + 25);
}

TEST_F(MainButtons, ThePageFilterHidesEntriesAndTurnsNewIntoEndingTheWizard)
{
    // The filter has to be set before the build, because the build decides which entries get a
    // button at all.
    PageFilterMode = 1;
    build();
    const THauptButton* neu = button(3);
    ASSERT_NE(neu, nullptr);
    // Under the filter entry 3 stays in place but changes its purpose: it carries an action and no
    // page, so Page has to be 0.
    EXPECT_EQ(neu->Hint(), "Wizard beenden");
    EXPECT_EQ(neu->Action, 140);
    EXPECT_EQ(neu->Page, 0);
    // Pages and actions the filter does not allow take their entries away.
    EXPECT_EQ(button(10), nullptr); // page 24
    EXPECT_NE(button(11), nullptr); // page 35
    EXPECT_EQ(f_HauptButtonByAction(action_code::CheckAfreshAndCompute), nullptr);
    EXPECT_NE(f_HauptButtonByAction(action_code::OpenProject), nullptr);
    // Entries lost to a page do not count for their group: entry 52 then
    // advances 130.
    gMainButtons.GroupCount = {};
    // The gap of entry 52 depends on what was counted for its group earlier in the same pass. The
    // counters are therefore cleared and the entries asked in order from 1, as a build would; only
    // the last answer is kept. The result is 25 more than the 105 of the unfiltered row.
    gMainButtons.PassGroup = 1;
    TButtonDef d;
    for (int no = 1; no <= 52; ++no) d = P_ButtonDef(no, nullptr);
    EXPECT_EQ(d.Advance, 130);
}

TEST_F(MainButtons, TheComputeButtonShowsTheGradeOfTheFirstActiveResultType)
{
    build();
    const THauptButton* calc = f_HauptButtonByAction(action_code::Calculate);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->GlyphName, "SB_Calc");
    // The grade is stored per result type, so a negative index has to stop the test before
    // ResultGrades is written.
    const int t = f_FirstActiveResultType();
    ASSERT_GE(t, 0);
    // The order of the steps matters. Grade 0 leaves the glyph as it was, so the third step shows
    // SB_CalcOK only because the second one set it; straight after the first step it would still
    // be SB_CalcNOK. The last step shows that invalid results bring back the neutral glyph
    // whatever the grade.
    const struct {
        std::uint8_t valid;
        std::int32_t grade;
        const char* glyph;
    } steps[] = {
        {1, -1, "SB_CalcNOK"},
        {1, 1, "SB_CalcOK"},
        {1, 0, "SB_CalcOK"}, // no grade: the glyph stays
        {0, -1, "SB_Calc"},
    };
    for (const auto& s : steps) {
        ResultsValid = s.valid;
        ResultGrades[t] = s.grade;
        // The update changes the existing button, so the pointer fetched before the loop stays
        // good for every step.
        P_UpdateHauptButtons(5);
        EXPECT_EQ(calc->GlyphName, s.glyph) << int(s.valid) << " " << s.grade;
    }
    // The project's changed flag decides the save glyph of group 1.
    ProjectModified = true;
    // The flag is set to true first because a fresh build already shows SB_SaveNoNeed; this way
    // both changes of the glyph are seen.
    P_UpdateHauptButtons(1);
    EXPECT_EQ(button(2)->GlyphName, "SB_Save");
    ProjectModified = false;
    P_UpdateHauptButtons(1);
    EXPECT_EQ(button(2)->GlyphName, "SB_SaveNoNeed");
}

TEST_F(MainButtons, PageButtonsWithoutAHintOfTheirOwnShowThePagesCaption)
{
    // The hints come from the page table, so it has to be filled first; no window is needed.
    P_FillPageTable(true);
    // Table number and page of the project buttons.
    for (const auto& [n, page] : {std::pair{10, 24}, {11, 35}, {12, 31}, {14, 61}, {16, 50}, {19, 103}, {20, 113},
                                 {22, 119}, {23, 117}}) {
        SCOPED_TRACE(n);
        const TButtonDef d = P_ButtonDef(n, nullptr);
        ASSERT_EQ(d.Page, page);
        // Checked before the comparison because two empty texts would also be equal and prove
        // nothing.
        EXPECT_FALSE(Abla[page].Caption.empty());
        EXPECT_EQ(d.Hint, Abla[page].Caption);
        EXPECT_NE(d.Hint, f_PageCaption(page)) << "not the text of the page's number";
    }
}

// The outlet button leads to the outlet-height proof of the German rules
// where they apply, and in English to the outlet position page, where the
// height above the ridge and the roof pitch are entered: never nowhere.
TEST_F(MainButtons, TheOutletButtonLeadsToAnOutletPageInEveryLanguage)
{
    const struct {
        std::int32_t language;
        int page;
        const char* glyph;
    } cases[] = {{1, page_id::OutletPosition, "SB_Ab_BIV"}, {2, page_id::ChimneyFittings, "SB_Ab_BIV_TRGI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is read each time the entry is asked for, so changing the setting between
        // two calls is enough to change both page and glyph.
        UserCfg.Sprache.Code = c.language;
        const TButtonDef d = P_ButtonDef(49, nullptr);
        EXPECT_EQ(d.Page, c.page);
        EXPECT_EQ(d.Glyph, c.glyph);
    }
}

TEST_F(MainButtons, TheListKeyEntryFollowsTheKindOfTheActiveRow)
{
    // A list key without a glyph is hidden, even if it still has a hint, as kind L shows. The
    // action stays 145 in every case, so visibility alone tells whether the key is offered.
    const struct {
        char kind;
        std::int32_t state;
        const char* glyph;
        const char* hint;
    } cases[] = {
        {'A', 0, "SB_F2Dropdown", "T338 (F2)"},
        {'R', 0, "SB_F2Dropdown", "T338 (F2)"},
        {'B', 0, "SB_F2Button", "T2153 (F2)"},
        {'E', 0, "SB_F2SubAbla", "T2332 (F2)"},
        {'L', 0, "", "(F2)"},
        // a value the program set itself offers no list
        {'A', 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + std::to_string(c.state));
        // A new row for each case keeps the kind and state of the case before from showing
        // through.
        TMV row(nullptr);
        row.P_SetKind(c.kind);
        row.State = c.state;
        gMainButtons.PassGroup = 5;
        const TButtonDef d = P_ButtonDef(71, &row);
        EXPECT_EQ(d.Glyph, c.glyph);
        EXPECT_EQ(d.Hint, c.hint);
        // The first character of an empty glyph is the terminating zero, so the entry is expected
        // to be visible exactly when a glyph is expected.
        EXPECT_EQ(d.Visible, *c.glyph != 0);
        EXPECT_EQ(d.Action, 145);
    }
    // Without an active row there is nothing to list, and a null row has to be accepted.
    gMainButtons.PassGroup = 5;
    EXPECT_FALSE(P_ButtonDef(71, nullptr).Visible);
}

// Does nothing, because the entry is only asked for and never clicked. What counts is that OnExtra
// is set, which makes entry 76 visible.
void FKeyExtraCommand() {}

TEST_F(MainButtons, TheFKeyEntriesFollowThePageAndTheActiveRow)
{
    build();
    P_CreateHostForms();
    // One host form serves all cases: its page number is changed instead of opening the real
    // pages. It exists only after P_CreateHostForms.
    TvxForm& form = *vx::gForms.Dat0Form;
    // What the row and the page look like in one situation.
    struct Setup {
        // The defaults describe a neutral situation, so a case names only what differs. Designated
        // initialisers have to follow the order of these members.
        int page = 31; // the page on screen (its form is the data-page form)
        int edition = 0;
        char kind = 0; // 0: no active row
        std::int32_t state = 0;
        // An ordinary choice. 0 means that "other" is already chosen and -1 that "none" is, and
        // either takes away the offer of that same choice.
        std::int32_t code = 5;
        bool offersNone = false, offersOther = false;
        bool extra = false;
        const char* extraHint = "";
        int infoId = 0;
        bool filterOff = false;
        bool catalogueHeater = false;
        // Puts the heat generator into category 100, which brings the mode warning to entry 82.
        // The case that uses it also has the selection at none, so the entry is not taken by the
        // offer of "none".
        bool heater100 = false;
    };
    // One entry's answer; a hint ending in "*" is compared up to it.
    struct Want {
        int no;
        const char* glyph;
        const char* hint;
        int action, page;
        bool visible;
        // An empty string is not the same as nullptr here: it demands that the status text is
        // empty.
        const char* status = nullptr; // nullptr: not compared
    };
    const struct Case {
        const char* what;
        Setup setup;
        std::vector<Want> wants;
    } cases[] = {
        {"no data page, no row", {},
         {{60, "SB_Open", "T2362", 0, 0, false, ""}, {61, "SB_Save", "T2363", 0, 0, false, ""},
          {74, "SB_F4WerzAuto", "T177 (T2323-F4)", 86, 0, false}, {76, "", "", 91, 0, false},
          {77, "", "", 0, 0, false}, {80, "", "", 0, 0, false}, {81, "SB_AuswAnd", "T901", 92, 0, false},
          {82, "", "", 0, 0, false}}},
        {"a note row opens and saves the note", {.kind = 'M'},
         {{60, "SB_Open", "T1791", 70, 0, true, "T1789"}, {61, "SB_Save", "T1793", 71, 0, true, ""}}},
        {"a note row on the note page", {.page = 173, .kind = 'M'},
         {{60, "SB_Open", "T1682", 70, 0, true, "T1681"}, {61, "SB_Save", "T1682", 71, 0, true}}},
        {"the heat-generator data page", {.page = 61},
         {{60, "SB_Open", "T2625", 62, 0, true, "T2645"}, {61, "SB_Save", "T2628", 63, 0, true},
          {77, "SB_Search", "T2646 (F6)", 0, 83, true}}},
        {"the soot-fire data page in a customer edition", {.page = 145, .edition = 90},
         {{60, "SB_Open", "T2136", 68, 0, true, "IVS"}, {61, "SB_Save", "T2137", 69, 0, false}}},
        {"the project page without an address field", {.page = 24},
         {{60, "SB_Open", "T2362", 0, 0, false, ""}, {61, "SB_Save", "T2363", 0, 0, false}}},
        {"the heat-generator search is not offered in a customer edition", {.page = 61, .edition = 90},
         {{77, "SB_Search", "T2646 (F6)", 0, 83, false}}},
        {"the chimney page searches chimneys", {.page = 103},
         {{77, "SB_Search", "T62 (F6)", 0, 111, true}}},
        {"the operator row turns the designation", {.page = 24, .kind = 'A', .infoId = 2052},
         {{77, "*", "T451 (F6)", 33, 0, true}}},
        {"another row of the project page", {.page = 24, .kind = 'A', .infoId = 2051},
         {{77, "*", "T451 (F6)", 33, 0, false}}},
        {"the element assignment", {.page = 174}, {{80, "SB_F6E2BZuord", "T2771 (F7)", 0, 174, true}}},
        {"the combustion-air results", {.page = 143}, {{80, "SB_Opti", "T785 (F7)", 38, 0, true}}},
        {"a heat generator given by its output", {.page = 63},
         {{74, "SB_F4WerzAuto", "T177 (T2323-F4)", 86, 0, true}}},
        {"a catalogue heat generator", {.page = 63, .catalogueHeater = true},
         {{74, "SB_F4WerzAuto", "T177 (T2323-F4)", 86, 0, false}}},
        {"the same heat generator on another page", {.page = 61}, {{74, "SB_F4WerzAuto", "*", 86, 0, false}}},
        {"a row with an extra command", {.kind = 'R', .extra = true, .extraHint = "Sortieren"},
         {{76, "SB_Extra", "Sortieren (F5)", 91, 0, true}}},
        {"the heat-generator filter switched off", {.kind = 'A', .extra = true, .extraHint = "T868", .filterOff = true},
         {{76, "SB_F5FilterAus", "T868 (F5)\r\n*", 91, 0, true}}},
        {"the heat-generator filter switched on", {.kind = 'A', .extra = true, .extraHint = "T868"},
         {{76, "SB_F5FilterEin", "T868 (F5)\r\n*", 91, 0, true}}},
        {"a selection offering other and none", {.kind = 'A', .offersNone = true, .offersOther = true},
         {{81, "SB_AuswAnd", "T901", 92, 0, true}, {82, "SB_AuswLoe", "T2620", 93, 0, true}}},
        {"a selection already at other", {.kind = 'A', .code = 0, .offersNone = true, .offersOther = true},
         {{81, "SB_AuswAnd", "T901", 92, 0, false}, {82, "SB_AuswLoe", "T2620", 93, 0, true}}},
        {"a selection the program set",
         {.kind = 'A', .state = 1, .offersNone = true, .offersOther = true},
         {{81, "SB_AuswAnd", "T901", 92, 0, false}, {82, "", "", 0, 0, false}}},
        {"a selection at none, and a mode warning",
         {.kind = 'A', .code = -1, .offersNone = true, .heater100 = true},
         {{82, "Warnung", "T1771", 94, 0, true}}},
        {"a number row offers neither", {.kind = 'R', .offersNone = true, .offersOther = true},
         {{81, "SB_AuswAnd", "T901", 92, 0, false}, {82, "", "", 0, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Setup& u = c.setup;
        EditionCode = u.edition;
        // The page number is stored in eight bits, so a case can use pages up to 255; the highest
        // here is 174.
        form.PageNo = static_cast<std::uint8_t>(u.page);
        CurrentForm = &form;
        // This is a reference into the project data, so the changes below are real ones. The copy
        // is written back at the end of the case, otherwise a catalogue code or category 100 would
        // carry over into the next.
        TWerzE& heater = EDaten.WerzE[CurrentWerz];
        const TWerzE keep = heater;
        heater.Hersteller.Code = heater.Typ.Code = u.catalogueHeater ? 7 : 0;
        heater.xDispQN.Code = 2;
        if (u.heater100) heater.Kategorie.Code = 100;
        const TFilter filter = UserCfg.WerzFilter;
        // An Art code of -1 stands for the filter being switched off, any real choice such as 3
        // for switched on; entry 76 picks its glyph by this.
        UserCfg.WerzFilter.Art.Code = u.filterOff ? -1 : 3;
        UserCfg.WerzFilter.NurLieferbare.Code = 1;
        // Declared before the row, which is bound to its address, so that it is destroyed after
        // the row.
        TAuswahl value;
        value.Code = u.code;
        TMV row(nullptr);
        if (u.kind != 0) {
            row.P_SetKind(u.kind);
            row.P_BindValue(&value);
            row.State = u.state;
            row.OffersNone = u.offersNone;
            row.OffersOther = u.offersOther;
            row.InfoIds[1] = u.infoId;
            if (u.extra) {
                row.OnExtra = FKeyExtraCommand;
                row.ExtraGlyph = "SB_Extra";
                row.ExtraHint = u.extraHint;
            }
        }
        for (const Want& w : c.wants) {
            SCOPED_TRACE(w.no);
            gMainButtons.PassGroup = 5;
            // A case without a kind passes nullptr rather than a blank row, since having no active
            // row is a situation of its own.
            const TButtonDef d = P_ButtonDef(w.no, u.kind != 0 ? &row : nullptr);
            EXPECT_EQ(d.Kind, 1);
            if (std::string(w.glyph) != "*") {
                EXPECT_EQ(d.Glyph, w.glyph);
            }
            const std::string hint = w.hint;
            // The text before the star has to match: "T868 (F5)\r\n*" compares 11 characters and
            // leaves the rest open, and a lone "*" compares nothing. A hint shorter than the
            // expected start fails the comparison without throwing.
            if (!hint.empty() && hint.back() == '*') {
                EXPECT_EQ(d.Hint.substr(0, hint.size() - 1), hint.substr(0, hint.size() - 1));
            } else {
                EXPECT_EQ(d.Hint, hint);
            }
            EXPECT_EQ(d.Action, w.action);
            EXPECT_EQ(d.Page, w.page);
            EXPECT_EQ(d.Visible, w.visible);
            if (w.status) {
                EXPECT_EQ(d.StatusText, w.status);
            }
        }
        heater = keep;
        UserCfg.WerzFilter = filter;
    }
    // The pointer must not outlast the form, which goes when TearDown resets the state.
    CurrentForm = nullptr;
}

TEST_F(MainButtons, TheLockEntryFollowsTheStateWordOfTheActiveRow)
{
    // The two lowest bits choose locks 1 to 3, and 4 added to them changes nothing: 5 gives 1 and
    // 6 gives 2. 4 together with 16 gives lock 4 and wins over the 2 in 6 | 16, while 4 alone
    // gives none. An added 32 or 256 takes the lock away, as 1 | 32 and 3 | 256 show.
    const struct {
        std::int32_t state;
        int lock;
        const char* glyph;
        const char* caption;
    } cases[] = {
        {1, 1, "SB_F4SperreAus", "T724 (F4)"},
        {5, 1, "SB_F4SperreAus", "T724 (F4)"},
        {2, 2, "SB_F4SperreEin", "T344 (F4)"},
        {3, 3, "SB_F4SperreAus", "T343 (F4)"},
        {4 | 16, 4, "SB_F4SperreEin", "T1904 (F4)"},
        {4, 0, "", "unchanged"},
        {6, 2, "SB_F4SperreEin", "T344 (F4)"},
        {6 | 16, 4, "SB_F4SperreEin", "T1904 (F4)"},
        {1 | 32, 0, "", "unchanged"},
        {3 | 256, 0, "", "unchanged"},
        {8, 0, "", "unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The state word is checked on its own first, so a failure tells whether the decoding or
        // the button entry is wrong.
        EXPECT_EQ(f_LockState(c.state), c.lock);
        TMV row(nullptr);
        row.State = c.state;
        // Asking for entry 73 also writes the caption of the row passed in. The preset text shows
        // that a row without a lock keeps its own.
        row.Caption = "unchanged";
        gMainButtons.PassGroup = 5;
        const TButtonDef d = P_ButtonDef(73, &row);
        EXPECT_EQ(d.Glyph, c.glyph);
        EXPECT_EQ(d.Visible, c.lock != 0);
        EXPECT_EQ(d.Action, c.lock != 0 ? 85 : 0);
        EXPECT_EQ(row.Caption, c.caption);
    }
}

TEST_F(MainButtons, AClickRunsTheTargetOnlyOfAnActiveButton)
{
    build();
    THauptButton* numbers = f_HauptButtonByAction(action_code::GraphicsNumbers);
    ASSERT_NE(numbers, nullptr);
    // Cleared just before the click, so that the count of one covers this click and nothing the
    // build may have recorded.
    vx::gActions.Trace.clear();
    vx::widgets::deliver_click(*numbers);
    ASSERT_EQ(vx::gActions.Trace.size(), 1u);
    EXPECT_EQ(vx::gActions.Trace[0].Code, 16);
    EXPECT_TRUE(vx::gActions.Trace[0].Commit);
    // Without a data page on screen the open-data button is inactive: the
    // click runs nothing, but the button still toggles by its group index.
    THauptButton* openData = button(60);
    ASSERT_NE(openData, nullptr);
    EXPECT_FALSE(openData->Active);
    vx::gActions.Trace.clear();
    // Click is called directly here, which shows that the button itself holds back the target when
    // it is inactive, not the delivery of the event.
    openData->Click();
    EXPECT_TRUE(vx::gActions.Trace.empty());
    EXPECT_TRUE(openData->Down);
}

TEST_F(MainButtons, TheMarkerStandsAtTheButtonOfThePage)
{
    build();
    const THauptButton* site = button(12); // page 31
    ASSERT_NE(site, nullptr);
    P_PlaceButtonMarker(31);
    // The two strips share one corner, one pixel left of and above the button, and form an angle:
    // the top one is 25 by 2, the left one 2 by 25.
    for (const auto* m : {gMainButtons.MarkerTop.get(), gMainButtons.MarkerLeft.get()}) {
        EXPECT_TRUE(m->Visible());
        EXPECT_EQ(m->Left(), site->Left() - 1);
        EXPECT_EQ(m->Top(), site->Top() - 1);
    }
    EXPECT_EQ(gMainButtons.MarkerTop->Width(), 25);
    EXPECT_EQ(gMainButtons.MarkerTop->Height(), 2);
    EXPECT_EQ(gMainButtons.MarkerLeft->Width(), 2);
    EXPECT_EQ(gMainButtons.MarkerLeft->Height(), 25);
    // A page without a button hides it.
    P_PlaceButtonMarker(131);
    // The marker was visible a moment ago, so this proves that it is taken away and not merely
    // never shown.
    EXPECT_FALSE(gMainButtons.MarkerTop->Visible());
    EXPECT_FALSE(gMainButtons.MarkerLeft->Visible());
}

TEST_F(MainButtons, NothingIsBuiltWithoutTheMainWindowOrChangedWhileTheProgramEnds)
{
    // Called before any build: the update has to return quietly and the lookup has to find
    // nothing.
    P_UpdateHauptButtons(1);
    EXPECT_EQ(f_HauptButtonByAction(action_code::OpenProject), nullptr);
    build();
    // Set after the build, so that the buttons exist. The changed project would normally bring
    // SB_Save; the glyph from the build stays because the update does nothing once the program is
    // ending.
    ProgramEnding = true;
    ProjectModified = true;
    P_UpdateHauptButtons(1);
    EXPECT_EQ(button(2)->GlyphName, "SB_SaveNoNeed");
}

} // namespace
