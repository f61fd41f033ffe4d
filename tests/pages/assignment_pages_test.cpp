/*
 * Tests the pages that assign elements to data sets, where a set is a string of letters and each
 * letter names one element, and the exchange of two heat generators. The SwapLetters tests call
 * the helpers directly. The others build a project, set up the forms and activate a row on a list
 * page; that row tells the engine which set the tick grid on page 174 edits. Globals such as
 * EDaten, E2BLetterChecks and SwapChoice carry the data between pages, so the order matters:
 * project, forms, chosen row, then the dependent page. Ticks reach the sets only when page 174 is
 * opened again.
 */
#include "core/ids/page_ids.h"
#include "pages/assignment_pages.h"

#include "air/network_model.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "ui/editor/pane_helpers.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "pages/junction_pages.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "support/fixtures_w84.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/ui_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using vx::test::sel;

namespace {

// ---- letters ----------------------------------------------------------------------------

TEST(SwapLetters, OnlyTheTwoLettersChangePlaces)
{
    // A key holds both items as first * 100 + second, so 205 means items 2 and 5, and 1036 means
    // items 10 and 36. A key of -1 stands for no exchange.
    struct Case {
        std::int32_t Key;
        std::vector<std::string> Before, After;
    };
    for (const Case& c : {
             // 2 and 5 exchange; a set with both keeps both, one with
             // neither keeps its letters.
             Case{205, {"2", "5", "25", "134"}, {"5", "2", "25", "134"}},
             Case{502, {"12", "35", "4"}, {"15", "23", "4"}},
             // Letters compare exactly: item 10 is "A", item 36 is "a".
             Case{1036, {"A", "a", "Aa", "B"}, {"a", "A", "Aa", "B"}},
             // No key: nothing moves.
             Case{-1, {"2", "5"}, {"2", "5"}},
         }) {
        Arr<TE2BVar, 1, 30> sets{};
        // The vectors count from 0 and the sets from 1, hence the shift by one here and in the
        // comparison below.
        for (std::size_t i = 0; i < c.Before.size(); ++i) sets[static_cast<int>(i) + 1].Text = c.Before[i];
        // Only the first count sets are touched.
        sets[static_cast<int>(c.Before.size()) + 1].Text = "25";
        // The order of the two items in the key makes no difference, and a changed set is put back
        // in letter order: with key 502 the set "35" turns its 5 into a 2 and is stored as "23",
        // not "32".
        P_SwapLettersInSets(c.Key, static_cast<std::int32_t>(c.Before.size()), vx::e2b_sets(sets));
        for (std::size_t i = 0; i < c.After.size(); ++i)
            EXPECT_EQ(sets[static_cast<int>(i) + 1].Text, c.After[i]) << c.Key << " set " << i + 1;
        EXPECT_EQ(sets[static_cast<int>(c.Before.size()) + 1].Text, "25") << c.Key;
    }
    EXPECT_EQ(f_SwapKey(2, 5), 205);
    // Items from 10 on are written as letters, so item 11 reads B.
    EXPECT_EQ(P_SwapText(2, 11), "2 <-> B");
}

TEST(SwapLetters, HintMessageByPageCode)
{
    vx::test::ProjectBuilder b;
    struct Case {
        std::int32_t Page, Base;
    };
    // Each page has its own block of messages, and the second argument is added to the base: page
    // 60 with 2 gives message 40722.
    for (const Case c : {Case{49, 40710}, Case{60, 40720}, Case{84, 40730}, Case{86, 40740}, Case{94, 40750},
                         Case{100, 40760}, Case{102, 40770}, Case{112, 40780}})
        for (std::int32_t n : {0, 1, 2})
            EXPECT_EQ(P_E2BHintMessage(c.Page, n), f_MeldText(c.Base + n)) << c.Page << " " << n;
    // A page without a block gets an empty text and not the message of a neighbouring page.
    EXPECT_EQ(P_E2BHintMessage(61, 0), "");
    EXPECT_EQ(P_E2BSetInfoText(84, 1), "");
}

// ---- pages --------------------------------------------------------------------------------

// Page 49 as a plain letter-set list: the room choice of the engine reads
// the active row of the element-assignment form.
void room_sets_page(TvxForm& form)
{
    std::int32_t y = 12;
    // Each row edits its set directly and carries the set number as LinkId, by which set_row finds
    // it again.
    for (int s = 1; s <= EDaten.E2B.WARaumEN; ++s)
        P_RowTextWin(&form, y, 3, {.Layout = "3.8", .Value = &EDaten.E2B.WARaumES[s], .LinkId = s});
}

// Each test builds its project first and calls forms afterwards. The helpers then work on the real
// forms: open builds a page, choose makes a set's row the active one, and the page opened next
// takes the edited set from there.
class AssignmentPages : public vx::test::ProgramPagesTest {
protected:
    void forms()
    {
        // Registered before the base class sets up the forms, so that page 49 is built by
        // room_sets_page.
        P_RegisterPageBuilder(page_id::InstallationRoomAssignment, room_sets_page);
        ProgramPagesTest::forms();
    }
    // Three heat generators on two strands.
    void three_heaters(std::initializer_list<std::string> heaterSets)
    {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1);
        // The sets given here belong to page 60, the heat generator list.
        b.sets(60, heaterSets);
        b.finish();
        forms();
    }
    static TvxForm& open(int page)
    {
        // Opening a page again builds it again. Tests use this after a tick or an assignment,
        // because the sets are rearranged during that build.
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *f_PageHostForm(page);
    }
    static TMV* set_row(TvxForm& f, int set)
    {
        // Both conditions count: the set number in LinkId and a value that is a letter set. A row
        // that merely carries the same number is passed over.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].LinkId == set && f.Rows[i].ValueRec.e2b()) return &f.Rows[i];
        return nullptr;
    }
    // Opens the assignment page and makes the row of `set` the active one.
    static TvxForm& choose(int page, int set)
    {
        TvxForm& f = open(page);
        TMV* row = set_row(f, set);
        // The function returns a reference, and the ASSERT macros work only in functions returning
        // void. A missing row is therefore reported here and the activation skipped.
        EXPECT_NE(row, nullptr) << page << " set " << set;
        if (row) P_ActivateElement(&f, row);
        return f;
    }
    // A tick box is found by the record it edits; null means the grid has no box for that item.
    static TMV* check_row(TvxForm& f, int i) { return vx::test::page_row(f, &E2BLetterChecks[i]); }
    static std::vector<std::string> sets(const Arr<TE2BVar, 1, 30>& a, int n)
    {
        // The texts keep their stored order. Tests that do not care about the order sort the
        // result first.
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i) v.push_back(a[i].Text);
        return v;
    }
    static std::vector<std::string> labels(TvxForm& f)
    {
        std::vector<std::string> v;
        for (int i = 1; i <= f.Labels.Used; ++i) v.push_back(f.Labels[i].Caption());
        return v;
    }
    static bool has_label(TvxForm& f, const std::string& text)
    {
        // A part of a caption is enough, so a message also counts when the page puts a prefix such
        // as "T170: " before it.
        for (const std::string& l : labels(f))
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AssignmentPages, TheEngineReadsTheSetChosenOnTheRealForm)
{
    vx::test::ProjectBuilder b;
    b.strand(2).strand(1);
    b.sets(100, {"1", "2", "3"});
    b.sets(49, {"1", "2", "3"});
    b.finish();
    forms();
    choose(100, 2);
    EXPECT_EQ(f_E2BFormPage(), 100);
    EXPECT_EQ(f_E2BCurrentSet(), 2);
    EXPECT_EQ(f_E2BCurrentRowSet(), 2);
    choose(100, 3);
    EXPECT_EQ(f_E2BCurrentSet(), 3);
    // The installation room of the set chosen on the room page.
    choose(49, 1);
    // Kept to show that the result really changes with the chosen set and is not a constant.
    const int first = f_CurrentLvb();
    choose(49, 3);
    EXPECT_EQ(f_E2BCurrentSet(), 3);
    EXPECT_EQ(f_CurrentLvb(), f_WARaumRevIndex2(3));
    EXPECT_NE(f_CurrentLvb(), first);
}

TEST_F(AssignmentPages, JunctionListRowsPerSet)
{
    vx::test::ProjectBuilder b;
    b.strand(2).strand(1);
    b.sets(100, {"12", "3"});
    b.finish();
    forms();
    TvxForm& f = open(100);
    // The distance check at the end needs the rows of sets 1 and 2.
    ASSERT_GE(EDaten.E2B.KnoEN, 2);
    for (int s = 1; s <= EDaten.E2B.KnoEN; ++s) {
        TMV* row = set_row(f, s);
        ASSERT_NE(row, nullptr) << s;
        EXPECT_EQ(row->Kind, 'E');
        EXPECT_EQ(row->LayoutCode, "3.8");
        EXPECT_EQ(row->InfoIds[1], 2850);
        EXPECT_EQ(row->OnCommit, P_CbKnoSetChanged);
        EXPECT_EQ(row->LinkedPage, 101);
        // The linked page is opened for the first letter of the set: "12" passes 1 and "3" passes
        // 3.
        EXPECT_EQ(row->PageArg1, f_DigitValue(EDaten.E2B.KnoES[s].Text.front()));
        EXPECT_TRUE(row->InputEnabled) << s;
    }
    // Each set takes at least four rows.
    EXPECT_GE(set_row(f, 2)->Top - set_row(f, 1)->Top, 4 * f_LineHeight());
}

TEST_F(AssignmentPages, TickGridMirrorsTheEditedSet)
{
    three_heaters({"13", "2"});
    choose(60, 1);
    // Page 174 is opened after the row was chosen. The engine must still name page 60 as the list
    // being edited, which the assertion below checks before the boxes are read.
    TvxForm& f = open(174);
    ASSERT_EQ(f_E2BFormPage(), 60);
    struct Case {
        int Item, Code, X, Line;
    };
    // The edited set is "13", so items 1 and 3 are ticked with code 2 and item 2 has code 1. The
    // boxes start at x 24 and stand 20 apart: item 3 is at 24 + 2 * 20 = 64.
    for (const Case c : {Case{1, 2, 24, 0}, Case{2, 1, 44, 0}, Case{3, 2, 64, 0}}) {
        TMV* row = check_row(f, c.Item);
        ASSERT_NE(row, nullptr) << c.Item;
        EXPECT_EQ(E2BLetterChecks[c.Item].Code, c.Code) << c.Item;
        EXPECT_EQ(row->Kind, 'C');
        EXPECT_EQ(row->LayoutCode, "0.0");
        EXPECT_EQ(row->InfoIds[1], 862);
        EXPECT_EQ(row->OnCommit, P_CbE2BLetterCheck);
        EXPECT_EQ(row->Left, c.X) << c.Item;
    }
    // The project has three heat generators, so there is no fourth box.
    EXPECT_EQ(check_row(f, 4), nullptr);
    // Three items, the edited set is not all of them: the assign button at
    // x 24 with its label reading on from its right edge.
    const TDatSB* button = nullptr;
    for (int i = 1; i <= f.Buttons.Used && !button; ++i)
        if (f.Buttons[i].GlyphName == "SB_E2BZuord") button = &f.Buttons[i];
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Left(), 24);
    const TTextLabel* label = nullptr;
    // Message 40722 is the third text in the block of page 60.
    for (int i = 1; i <= f.Labels.Used && !label; ++i)
        if (f.Labels[i].Caption().find(f_MeldText(40722)) != std::string::npos) label = &f.Labels[i];
    ASSERT_NE(label, nullptr);
    // The label may not start before the button's right edge, and its top must lie above the
    // button's lower edge, so the two read as one line.
    EXPECT_GE(label->Left(), button->Left() + button->Width());
    EXPECT_LT(label->Top(), button->Top() + button->Height());
    // The helper page takes over the flag letters of the list it works for.
    EXPECT_EQ(Abla[page_id::AssignmentButtons].FlagLetters, Abla[page_id::HeaterAssignment].FlagLetters);
}

TEST_F(AssignmentPages, GridOfThirtyItemsWrapsAfterSixteen)
{
    vx::test::ProjectBuilder b;
    b.strand(30);
    // Thirty letters: 1 to 9, then A to U for items 10 to 30.
    b.sets(60, {"123456789ABCDEFGHIJKLMNOPQRSTU"});
    b.finish();
    forms();
    choose(60, 1);
    TvxForm& f = open(174);
    TMV* first = check_row(f, 1);
    TMV* seventeenth = check_row(f, 17);
    TMV* last = check_row(f, 30);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(seventeenth, nullptr);
    ASSERT_NE(last, nullptr);
    // Item 17 starts the second line at the left edge again. Item 30 is the fourteenth box there,
    // hence thirteen steps of 20. The lines are two row heights apart because each box has its
    // letter above it.
    EXPECT_EQ(seventeenth->Left, 24);
    EXPECT_EQ(last->Left, 24 + 20 * 13);
    EXPECT_EQ(seventeenth->Top - first->Top, 2 * f_RowHeight());
    EXPECT_EQ(E2BLetterChecks[30].Code, 2);
    // Every letter shows above its own box, clear of every box and button
    // of the page (a box or button drawn over it hides it).
    const auto overlap = [](const TRect& a, const TRect& b) {
        // The comparisons are strict, so rectangles that only share an edge do not overlap.
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    std::vector<TRect> covers;
    for (int i = 1; i <= 30; ++i) {
        // A box counts as a square of 17 by 17 from the row's corner.
        const TMV* r = check_row(f, i);
        covers.push_back({r->Left, r->Top, r->Left + 17, r->Top + 17});
    }
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].Visible())
            covers.push_back({f.Buttons[i].Left(), f.Buttons[i].Top(), f.Buttons[i].Left() + f.Buttons[i].Width(),
                              f.Buttons[i].Top() + f.Buttons[i].Height()});
    for (int item = 1; item <= 30; ++item) {
        const std::string letter(1, f_DigitChar(item));
        const TTextLabel* label = nullptr;
        // The caption must be exactly the one letter, so longer texts containing it are not
        // mistaken for it.
        for (int i = 1; i <= f.Labels.Used && !label; ++i)
            if (f.Labels[i].Caption() == letter) label = &f.Labels[i];
        ASSERT_NE(label, nullptr) << letter;
        EXPECT_TRUE(label->Visible()) << letter;
        const TRect at{label->Left(), label->Top(), label->Left() + label->Width(), label->Top() + label->Height()};
        const TMV* box = check_row(f, item);
        // The loop over covers is stricter still: the letter's own box is among them, so the label
        // may touch its upper edge but not reach into it.
        EXPECT_LT(at.Bottom, box->Top + 2) << letter << " above its box";
        EXPECT_GE(at.Left, box->Left) << letter;
        EXPECT_LE(at.Right, box->Left + 17) << letter;
        for (const TRect& c : covers) EXPECT_FALSE(overlap(at, c)) << letter << " covered";
    }
    // All items in the set and no chimney geometry: no assign button.
    bool button = false;
    for (int i = 1; i <= f.Buttons.Used; ++i) button |= f.Buttons[i].GlyphName == "SB_E2BZuord";
    EXPECT_FALSE(button);
}

TEST_F(AssignmentPages, TickedLetterJoinsTheEditedSetAtTheNextBuild)
{
    three_heaters({"1", "2", "3"});
    // The sets stand by their last letter from the highest down.
    ASSERT_EQ(sets(EDaten.E2B.WerzES, 3), (std::vector<std::string>{"3", "2", "1"}));
    // In this order set 3 is the one holding the letter 1.
    choose(60, 3);
    const std::string title = open(174).Caption();
    // Cleared after the page is built, so that the flag found at the end comes from the tick.
    ProjectModified = false;
    // This imitates the user: the tick changes the record first, then the commit handler runs. The
    // sets themselves follow when the page is opened next.
    E2BLetterChecks[3].Code = 2;
    P_CbE2BLetterCheck();
    // The page keeps its own title, not that of the list rebuilt beside it.
    EXPECT_EQ(open(174).Caption(), title);
    // The letter 3 left its old set, which became empty and disappeared, so two sets remain. "13"
    // now ends in the highest letter and moves to the first place.
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(sets(EDaten.E2B.WerzES, 2), (std::vector<std::string>{"13", "2"}));
    // The set holding the new letters is the active row again.
    EXPECT_EQ(f_E2BCurrentSet(), 1);
    EXPECT_EQ(E2BLetterChecks[3].Code, 2);
    EXPECT_TRUE(ProjectModified);
}

TEST_F(AssignmentPages, FewItemsGiveNoButtonOrOnlyTheText)
{
    {
        vx::test::ProjectBuilder b;
        b.strand(2);
        b.sets(60, {"1", "2"});
        b.finish();
        forms();
        choose(60, 1);
        TvxForm& f = open(174);
        EXPECT_NE(check_row(f, 2), nullptr);
        // One letter in the set: the hint asks for more.
        EXPECT_TRUE(has_label(f, f_MeldText(40721)));
        bool button = false;
        for (int i = 1; i <= f.Buttons.Used; ++i) button |= f.Buttons[i].GlyphName == "SB_E2BZuord";
        EXPECT_FALSE(button);
        // Called by hand to clear the first project before the second is built; the test framework
        // calls it once more at the end.
        TearDown();
    }
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    forms();
    choose(60, 1);
    TvxForm& f = open(174);
    // A single heat generator leaves nothing to assign: no boxes, only a text.
    EXPECT_EQ(check_row(f, 1), nullptr);
    EXPECT_TRUE(has_label(f, "T153"));
}

TEST_F(AssignmentPages, AllButLastLeavesTheTopSectionAlone)
{
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(4);
    b.sets(112, {"1234"});
    b.finish();
    forms();
    ASSERT_EQ(f_SchoSectionCount(), 4);
    // The only set holds all four sections, yet the button is offered here, unlike on the heat
    // generator grid with all items in one set.
    choose(112, 1);
    TvxForm& f = open(174);
    bool button = false;
    for (int i = 1; i <= f.Buttons.Used; ++i) button |= f.Buttons[i].GlyphName == "SB_E2BZuord";
    EXPECT_TRUE(button);
    EXPECT_TRUE(has_label(f, "T170: " + f_MeldText(40782)));
    // The handler comes first and the page is opened again after it, since the build carries out
    // the assignment. Sections 1 to 3 stay together and section 4, the top one, gets a set of its
    // own.
    P_CbE2BAssignAllButLast();
    open(174);
    EXPECT_EQ(EDaten.E2B.SGeoEN, 2);
    std::vector<std::string> s = {EDaten.E2B.SGeoES[1].Text, EDaten.E2B.SGeoES[2].Text};
    // Only the division into sets matters here, not their order.
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<std::string>{"123", "4"}));
}

// ---- swap ------------------------------------------------------------------------------

TEST_F(AssignmentPages, SwapListOffersEveryOtherHeater)
{
    vx::test::ProjectBuilder b;
    b.strand(5);
    b.finish();
    forms();
    // The first half of the key, 2, is the heat generator being swapped. The list offers it every
    // other one under the key 200 + n and leaves out 202, an exchange with itself.
    SwapChoice.Code = 205;
    P_FillSwapList();
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{"-1;;00;;;;$Keine", "-2", "201;;00;;;;2 <-> 1",
                                                     "203;;00;;;;2 <-> 3", "204;;00;;;;2 <-> 4",
                                                     "205;;00;;;;2 <-> 5"}));
}

TEST_F(AssignmentPages, SwapExchangesTheHeaterSetsOnlyOnTheHeaterList)
{
    vx::test::ProjectBuilder b;
    b.strand(5);
    b.sets(60, {"2", "5", "134"});
    b.finish();
    forms();
    // Exchanging 2 and 5 between two sets of one letter each gives the same texts as before. The
    // name marks the data, so the test can tell which letter uses it afterwards.
    EDaten.WerzE[f_WerzSetOfLetter(2)].Typ.Text = "zwei";
    const std::vector<std::string> before = sets(EDaten.E2B.WerzES, EDaten.E2B.WerzEN);
    // The form shows another list: nothing happens.
    choose(100, 1);
    // The key is valid, so only the list shown on the form can prevent the exchange.
    SwapChoice.Code = 205;
    P_CbSwapElements();
    EXPECT_EQ(sets(EDaten.E2B.WerzES, EDaten.E2B.WerzEN), before);
    choose(60, 1);
    SwapChoice.Code = 205;
    // Code 1 means no: the connecting pieces' products and geometries stay where they are.
    SwapVManToo.Code = 1;
    SwapVGeoToo.Code = 1;
    P_CbSwapElements();
    // Heat generator 5 now uses the data heat generator 2 had.
    const std::int32_t set5 = f_WerzSetOfLetter(5);
    EXPECT_EQ(EDaten.WerzE[set5].Typ.Text, "zwei");
    std::vector<std::string> after = sets(EDaten.E2B.WerzES, EDaten.E2B.WerzEN);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, (std::vector<std::string>{"134", "2", "5"}));
}

// The own connecting pieces of both heat generators decide what the swap
// may take along: with one own section each, their products (ticked by
// default) and geometries (when ticked) change places too; with two own
// sections on one of them both switches are fixed to "no" and only the
// heat-generator letters change places.
TEST_F(AssignmentPages, SwapTakesTheOwnConnectingPiecesAlongOnlyOneToOne)
{
    // State is the value expected on both switches, VerbKey the key of the two connecting pieces
    // that change places, or -1 when none do.
    struct Case {
        bool TwoOwnSections; // heat generator 1
        int GeometriesToo;   // the switch as the user leaves it
        int State, VerbKey;
        std::vector<std::string> Products, Geometries;
    };
    // Key 102 exchanges pieces 1 and 2: "1" becomes "2", "23" becomes "13" and "456" has neither
    // letter and stays. In the second case the products move but the geometries do not; in the
    // third nothing moves.
    const Case cases[] = {
        {false, 1, 0, 102, {"13", "2", "456"}, {"1", "23", "456"}},
        {false, 2, 0, 102, {"13", "2", "456"}, {"13", "2", "456"}},
        {true, 2, 129, -1, {"1", "23", "456"}, {"1", "23", "456"}},
    };
    for (const Case& c : cases) {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1);
        b.sets(60, {"1", "2", "3"});
        b.sets(86, {"1", "23", "456"});
        b.sets(94, {"1", "23", "456"});
        b.finish();
        forms();
        EDaten.WerzE[f_WerzSetOfLetter(1)].Typ.Text = "eins";
        // The paths must be built before the block below changes them, because it inserts into the
        // finished path.
        P_BuildPaths();
        if (c.TwoOwnSections) {
            // Connecting piece 3 runs on from heat generator 1's own piece
            // before the first junction: two own sections.
            TWerzPathHalf& h = WerzPaths[1].Abgas;
            // Copied from the back to the front, so that each entry is moved on before its place
            // is overwritten. Slot 1 is then free for the added piece.
            for (int j = 135; j >= 1; --j) {
                h.Items[j + 1] = h.Items[j];
                h.Arten[j + 1] = h.Arten[j];
                h.EndRef[j + 1] = h.EndRef[j];
            }
            h.Items[1] = 33 + 3;
            h.Arten[1] = 'V';
            h.EndRef[1] = 0;
        }
        std::string own;
        P_PathVerbLetters(1, own);
        // Makes sure that the path really has the number of own sections the case is about before
        // the swap is judged.
        ASSERT_EQ(own.size(), c.TwoOwnSections ? 2u : 1u) << own;
        choose(60, 1);
        // The switches are globals, so the choice from the case before must be cleared first.
        P_ResetE2BPage();
        P_StartHeaterSwap(1);
        // Without a current form the comparison sees 0 and the test fails instead of dereferencing
        // null.
        ASSERT_EQ(CurrentForm ? CurrentForm->PageNo : 0, 175);
        EXPECT_EQ(SwapVManToo.State, c.State) << c.TwoOwnSections;
        EXPECT_EQ(SwapVGeoToo.State, c.State) << c.TwoOwnSections;
        EXPECT_EQ(SwapVerbKey, c.VerbKey) << c.TwoOwnSections;
        if (c.TwoOwnSections) {
            EXPECT_EQ(SwapVManToo.Code, 1);
            EXPECT_EQ(SwapVGeoToo.Code, 1);
        } else {
            EXPECT_EQ(SwapVManToo.Code, 2) << "products go along by default";
            // Set only after the swap page was opened, as a user would do it.
            SwapVGeoToo.Code = c.GeometriesToo;
        }
        P_CbSwapElements();
        std::vector<std::string> heaters = sets(EDaten.E2B.WerzES, EDaten.E2B.WerzEN);
        std::sort(heaters.begin(), heaters.end());
        EXPECT_EQ(heaters, (std::vector<std::string>{"1", "2", "3"}));
        // Heat generator 2 now has the data heat generator 1 had.
        EXPECT_EQ(EDaten.WerzE[f_WerzSetOfLetter(2)].Typ.Text, "eins") << c.TwoOwnSections;
        std::vector<std::string> products, geometries;
        for (int i = 1; i <= EDaten.E2B.VManEN; ++i) products.push_back(EDaten.E2B.VManES[i].Text);
        for (int i = 1; i <= EDaten.E2B.VGeoEN; ++i) geometries.push_back(EDaten.E2B.VGeoES[i].Text);
        std::sort(products.begin(), products.end());
        std::sort(geometries.begin(), geometries.end());
        EXPECT_EQ(products, c.Products) << c.TwoOwnSections << " " << c.GeometriesToo;
        EXPECT_EQ(geometries, c.Geometries) << c.TwoOwnSections << " " << c.GeometriesToo;
        // Each case builds its own project, so the state is cleared by hand between the cases.
        TearDown();
    }
}

TEST_F(AssignmentPages, ContextMenuStartsTheSwapWithTheNeighbour)
{
    three_heaters({"1", "2", "3"});
    struct Case {
        int A, Key;
    };
    // The partner is the next heat generator. The last one has none after it and takes the one
    // before: 3 gives 302, not 203, so the one clicked stays first.
    for (const Case c : {Case{1, 102}, Case{2, 203}, Case{3, 302}}) {
        P_StartHeaterSwap(c.A);
        EXPECT_EQ(SwapChoice.Code, c.Key);
        // Dividing the key takes it apart again: 302 / 100 is 3 and 302 % 100 is 2.
        EXPECT_EQ(SwapChoice.Text, P_SwapText(c.Key / 100, c.Key % 100));
        EXPECT_EQ(CurrentForm ? CurrentForm->PageNo : 0, 175);
    }
    // This is the form left by the last case, heat generator 3, which is why the list filter below
    // is "3".
    TvxForm& f = *CurrentForm;
    TMV* choice = vx::test::page_row(f, &SwapChoice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Kind, 'A');
    EXPECT_EQ(choice->LayoutCode, "N.X1");
    EXPECT_EQ(choice->InfoIds[1], 870);
    EXPECT_EQ(choice->ListIds[1], 1);
    EXPECT_EQ(choice->OnList, P_FillSwapList);
    EXPECT_EQ(choice->ListFilter, "3");
    for (TAuswahlCode* rec : {&SwapVManToo, &SwapVGeoToo}) {
        TMV* row = vx::test::page_row(f, rec);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Kind, 'C');
        EXPECT_EQ(row->LayoutCode, "0.X1");
        EXPECT_EQ(row->InfoIds[1], 872);
    }
    bool button = false;
    // The swap button is an ordinary row, recognised by the procedure it runs.
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].OnExecute == P_CbSwapElements) {
            button = true;
            EXPECT_EQ(f.Rows[i].LayoutCode, "N.P26");
            EXPECT_EQ(f.Rows[i].InfoIds[1], 879);
        }
    EXPECT_TRUE(button);
}

TEST_F(AssignmentPages, ResetRestoresTheSwapDefaults)
{
    // Each value differs from its default, so a field the reset left out would show. By default
    // there is no partner, the products go along and the geometries do not.
    SwapChoice.Code = 305;
    SwapVManToo.Code = 1;
    SwapVGeoToo.Code = 2;
    SwapVerbKey = 708;
    P_ResetE2BPage();
    EXPECT_EQ(SwapChoice.Code, -1);
    EXPECT_EQ(SwapVManToo.Code, 2);
    EXPECT_EQ(SwapVGeoToo.Code, 1);
    EXPECT_EQ(SwapVerbKey, -1);
}

} // namespace
