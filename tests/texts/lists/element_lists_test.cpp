// The selection lists of input elements: building the entries, spreading a
// chosen row over the linked records and snapping numbers to the list.
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/marked_list_entries.h"
#include "shell/window/main_window.h"
#include "texts/lists/element_lists.h"
#include "texts/messages/messages.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/choice_list.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from the same element e, wired to the entry list items and to list 4711, whose
// rows SetUp writes straight into AwlList. A test changes single fields of e, makes one of the
// list calls and compares what it left in items, in the linked records or in the globals MeldRec
// and vx::gMainWindowSound. That state outlives a test, so the resets run both before and after
// it.
class ElementLists : public ::testing::Test {
public:
    void SetUp() override
    {
        vx::reset_texts_state();
        vx::reset_working_records();
        vx::reset_main_window_sound();
        vx::install_synthetic_texts();
        AwlList = {"#;4711;Test list", ";100;;00;;;;hundert;;", ";150;;00;;;;hundertfuenfzig;;",
                   ";200;;00;;;;zweihundert;;", ";-2;;00;;;-;;", ";5000;;00;;;;zu gross;;"};
        // AwlList is written directly here, so the change has to be announced. The other writes to
        // AwlList in these tests, the clearing in TearDown included, are followed by the same
        // call.
        vx::selection_lists_changed();
        e.Items = &items;
        e.Kind = 'R';
        e.ListIds[1] = 4711;
        e.Minimum = 0;
        e.Maximum = 1000;
    }
    void TearDown() override
    {
        AwlList.clear();
        vx::selection_lists_changed();
        vx::reset_texts_state();
        vx::reset_working_records();
        vx::reset_main_window_sound();
    }
    std::vector<double> values() const
    {
        std::vector<double> v;
        for (int i = 0; i < items.Count(); ++i) v.push_back(items.f_Item(i).Value);
        return v;
    }
    TvxMultiEditItemList items;
    TListElement e;
};

TEST_F(ElementLists, ADataFileListStartsWithNoneOtherAndOneSeparator)
{
    e.Kind = 'A';
    e.Minimum = -1;
    // The routine hands its rows over through the global AwWorkList, not as a return value. With
    // the filter "A" row 7 stays, since its code set AB holds an A, and row 8 with CD drops out;
    // row 9 lies above the maximum of 8. The -3 heading, with only a separator after it, is not
    // shown either.
    e.ListRoutine = [](TListElement&) {
        AwWorkList = {vx::gTexts.AwRowNone, vx::gTexts.AwRowOther, vx::gTexts.AwRowDash, "-2;;00;;;-",
                      "-1;;00;;;;noch eins", "7;AB;00;;;;Gas;;", "8;CD;00;;;;Oel;;", "9;;00;;;;fern", "-2;;00;;;-",
                      "-3;;00;;;;Ueberschrift", "-2;;00;;;-"};
    };
    e.CodeFilter = "A";
    e.Maximum = 8;
    P_RefreshInputElementList(e);
    // The second none row and the second separator are not shown; the row of
    // another code, the one out of range and the trailing separators neither.
    EXPECT_EQ(values(), (std::vector<double>{-1, 0, -2, 7}));
    EXPECT_EQ(items.f_Item(0).Column[0], "T1507");
    EXPECT_EQ(items.f_Item(0).PictureName1, "Aw_Loe");
    EXPECT_EQ(items.f_Item(1).Column[0], "T901");
    EXPECT_EQ(items.f_Item(1).PictureName1, "Aw_And");
    EXPECT_EQ(items.f_Item(2).Height, 3);
    EXPECT_EQ(items.f_Item(3).Height, 16);
    EXPECT_TRUE(MeldRec.text.empty());
}

TEST_F(ElementLists, AnEmptyListPreparesTheWarningExceptForInlineLists)
{
    // 100, 150, 200 and -2 lie below 2000 and 5000 lies above 3000, so no row of the list is left.
    e.Minimum = 2000;
    e.Maximum = 3000;
    P_RefreshInputElementList(e);
    EXPECT_EQ(items.Count(), 0);
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.text, "M20190 %% %%");
    EXPECT_EQ(MeldRec.title, "T337");

    // The warning of the first half has to go before the second refresh, because a refresh keeps a
    // message that was already pending. The reset takes the synthetic texts with it, so they are
    // installed again.
    vx::reset_texts_state();
    vx::install_synthetic_texts();
    AwlList = {"#;4711;x"};
    vx::selection_lists_changed();
    e.Kind = 'L';
    P_RefreshInputElementList(e);
    EXPECT_FALSE(MeldRec.pending);
}

TEST_F(ElementLists, ARefreshKeepsAMessagePendingBeforeIt)
{
    // Message 111 is pending before the refresh and 222 is prepared during it. Afterwards 111 has
    // to be back, while the row built along the way is still listed.
    P_SetMeldById(mkWarning, "T1", 111);
    e.ListRoutine = [](TListElement&) {
        P_SetMeldById(mkError, "T2", 222); // prepared while the list is built
        AwWorkList = {"5;;00;;;;fuenf"};
    };
    P_RefreshInputElementList(e);
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.text, "M111 %% %%");
    EXPECT_EQ(values(), (std::vector<double>{5}));
}

TEST_F(ElementLists, SnappingTakesTheNextListValueUpOrTheLastOne)
{
    TZahl number;
    // 160 has no row of its own, so the next one up, 200, is answered and written to the linked
    // number. For 250 the row 5000 does not count, as Maximum is 1000.
    e.Links = {&number};
    EXPECT_EQ(f_SnapToListValue(e, 160), 200);
    EXPECT_EQ(number.Value, 200);
    EXPECT_EQ(number.State, 5);
    EXPECT_EQ(f_SnapToListValue(e, 100), 100);
    EXPECT_EQ(f_SnapToListValue(e, 250), 250); // answers x, applies the last row in range
    EXPECT_EQ(number.Value, 200);
    e.Minimum = 5000;
    e.Maximum = 4000;
    // The value 1 occurs in no row, so a write by the next call would show.
    number.Value = 1;
    EXPECT_EQ(f_SnapToListValue(e, 7), 7); // nothing in range: nothing applied
    EXPECT_EQ(number.Value, 1);
    // Sound 3 is requested once per applied row: the calls with 160, 100 and 250 give three
    // requests, the call with 7 none.
    EXPECT_EQ(vx::gMainWindowSound.SoundRequests, (std::vector<int>{3, 3, 3}));
}

TEST_F(ElementLists, AChosenRowSpreadsOverTheLinkedRecords)
{
    // The record starts as 3, "alt", 99, so each case shows which parts the field replaces.
    // "12|Text" sets code and text, "|nur" only the text and "!7" only the code, with the state
    // left at 99. "abc" is no number and gives code -1, and "~" changes nothing but the state.
    // List 100005 gives a state 16 higher than 4711 does, 29 instead of 13.
    struct Case {
        const char* field;
        std::int32_t listId;
        std::int32_t code;
        const char* text;
        std::int32_t state;
    } cases[] = {
        {"12|Text", 4711, 12, "Text", 13}, {"12|Text", 100005, 12, "Text", 29}, {"!7", 4711, 7, "alt", 99},
        {"abc", 4711, -1, "alt", 5},       {"|nur", 4711, 3, "nur", 13},        {"~", 4711, 3, "alt", 512},
    };
    for (const Case& c : cases) {
        TAuswahl sel;
        sel.Code = 3;
        sel.Text = "alt";
        sel.State = 99;
        e.ListIds[1] = c.listId;
        e.Links = {&sel};
        e.ChosenRow = c.field;
        EXPECT_TRUE(f_ApplyListRowToElement(e, 0));
        EXPECT_EQ(sel.Code, c.code) << c.field;
        EXPECT_EQ(sel.Text, c.text) << c.field;
        EXPECT_EQ(sel.State, c.state) << c.field << " " << c.listId;
    }
    // Free positions, clear markers and the other record kinds.
    TAuswahl cleared;
    cleared.Code = 4;
    cleared.Text = "weg";
    TAuswahlCode check;
    TNotiz note;
    TZahl number, product;
    TString text, kept;
    kept.Text = "bleibt";
    e.ListIds[1] = 4711;
    // Fields and links are paired by position. The free link uses up "skip"; the clear marker uses
    // up no field but empties the record after it. So "2" goes to check, "Notiz" to note and "*"
    // to number, which ends as value 0 with state 7.
    e.Links = {TListLinkFree{}, TListLinkClear{}, &cleared, &check, &note, &number, &text, &kept};
    e.ChosenRow = "skip;2;Notiz;*;X;";
    EXPECT_TRUE(f_ApplyListRowToElement(e, 1));
    EXPECT_EQ(cleared.Code, 0);
    EXPECT_EQ(cleared.Text, "");
    EXPECT_EQ(check.Code, 2);
    EXPECT_EQ(note.Text, "Notiz");
    EXPECT_EQ(number.Value, 0);
    EXPECT_EQ(number.State, 7);
    EXPECT_EQ(text.Text, "");
    EXPECT_EQ(kept.Text, ""); // the empty last field clears the text
    e.ListIds[1] = 200001;
    e.Links = {&product};
    e.ChosenRow = "*";
    f_ApplyListRowToElement(e, 0);
    EXPECT_EQ(product.State, 23);
    TAuswahl untouched;
    e.Links = {&untouched};
    e.ChosenRow = "9";
    // With -1 as the row there is nothing to apply: the call answers false and the "9" does not
    // reach the record.
    EXPECT_FALSE(f_ApplyListRowToElement(e, -1));
    EXPECT_EQ(untouched.Code, 0);
}

TEST_F(ElementLists, RangesAndSeparatorCodes)
{
    TListElement a;
    a.Kind = 'A';
    a.Minimum = -999999;
    EXPECT_TRUE(f_ValueInFieldRange(a, -1));
    EXPECT_FALSE(f_ValueInFieldRange(a, 0));
    a.Minimum = 1;
    a.Maximum = 5;
    EXPECT_FALSE(f_ValueInFieldRange(a, 0));
    EXPECT_TRUE(f_ValueInFieldRange(a, 5));
    TListElement r;
    r.Kind = 'R';
    r.Minimum = 1;
    r.Maximum = 2;
    // The upper bound tolerates rounding noise, so 2 + 1e-10 still counts as 2.
    EXPECT_TRUE(f_ValueInFieldRange(r, 2 + 1e-10));
    EXPECT_TRUE(f_IsRowMinus2('L', -2));
    EXPECT_FALSE(f_IsRowMinus2('R', -2));
    // For kind 'R' the plain -2 is no separator; its special rows have codes far from ordinary
    // numbers, here -999993 for a -3 row.
    EXPECT_TRUE(f_IsRowMinus3('R', -999993));
}

TEST_F(ElementLists, OpeningPlaysTheSoundAndShowingSetsTheDisplayText)
{
    e.Kind = 'A';
    // Maximum is still the 1000 from SetUp, yet 5000 gets listed: with -999999 as Minimum the
    // upper bound is not applied either.
    e.Minimum = -999999;
    TAuswahl sel;
    sel.Code = 150;
    e.Selection = &sel;
    P_OpenOrShowSelection(e, true);
    // Without a lower bound every value but 0 is in range; the separator stays.
    EXPECT_EQ(values(), (std::vector<double>{100, 150, 200, -2, 5000}));
    EXPECT_EQ(vx::gMainWindowSound.SoundRequests, (std::vector<int>{4}));
    // The suffix lasts for one call: it is appended to the row's text, reaches both e.Text and
    // sel.Text and is then emptied.
    e.SuffixText = " (x)";
    P_OpenOrShowSelection(e, false);
    EXPECT_EQ(e.Text, "hundertfuenfzig (x)");
    EXPECT_EQ(sel.Text, "hundertfuenfzig (x)");
    EXPECT_EQ(e.SuffixText, "");
}

TEST_F(ElementLists, MarkedEntriesOnlyWithTheOptionOnAndGermanAsTheLanguage)
{
    struct Case {
        std::int32_t option, language;
        bool shown;
    } cases[] = {{2, 1, true}, {1, 1, false}, {2, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        UserCfg.AuswahlHerAuchOhneTypen.Code = c.option;
        UserCfg.Sprache.Code = c.language;
        EXPECT_EQ(f_ShowMarkedListEntries(), c.shown) << c.option << " " << c.language;
    }
    // In marked mode a "#" filter shows the rows of an empty or marked code
    // set, the disabled ones included.
    UserCfg.AuswahlHerAuchOhneTypen.Code = 2;
    UserCfg.Sprache.Code = 1;
    e.Kind = 'A';
    e.Minimum = 1;
    e.CodeFilter = "#A";
    // Row 1 is marked by the # in "A#", row 3 has an empty code set, and 2000 is marked too and
    // shown although Maximum is 1000. Row 2 with B falls out. The refresh also takes the # off the
    // filter.
    e.ListRoutine = [](TListElement&) { AwWorkList = {"1;A#;00;;;;a", "2;B;00;;;;b", "3;;00;;;;c", "2000;#;00;;;;d"}; };
    P_RefreshInputElementList(e);
    EXPECT_EQ(values(), (std::vector<double>{1, 3, 2000}));
    EXPECT_EQ(items.f_Item(0).PictureName1, "Aw_OK");
    EXPECT_EQ(e.CodeFilter, "A");
}

} // namespace
