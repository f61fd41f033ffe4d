// Normalisation of the element-assignment letter sets, the data records that
// move with them, the lookups and the page queries.
#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "exchange/automation.h"
#include "texts/texts_state.h"

#include "core/state/reset_all_state.h"
#include "support/example_house.h"
#include "support/project_builder.h"

#include "support/current_page.h"
#include "support/host_forms.h"

#include <gtest/gtest.h>

#include <vector>

using vx::test::num;
using vx::test::ProjectBuilder;

namespace {

class LetterSets : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_project(); }
};

template <int Hi>
std::vector<std::string> texts(const Arr<TE2BVar, 1, Hi>& sets, std::int32_t n)
{
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= n; ++i) out.push_back(sets[i].Text);
    return out;
}

// Marks heat-generator data set i with a nominal output of `kw` in every
// record that moves with the set.
void mark_werz(std::int32_t i, double kw)
{
    EDaten.WerzE[i].QN[2] = num(kw);
    EDaten.WerzH[i].QN[2] = num(kw);
}
double werz_mark(std::int32_t i) { return EDaten.WerzE[i].QN[2].Value; }

// Sets "12", "3" of elements 1..4, edited set 1: element 4 gets a new set
// with a copy of data set 1, and the order becomes "4", "3", "12" with each
// data record following its set.
TEST_F(LetterSets, NewElementGetsCopyOfEditedSetAndOrderFollowsLastLetter)
{
    ProjectBuilder().strand(4).sets(60, {"12", "3"});
    mark_werz(1, 10.0);
    mark_werz(2, 20.0);
    P_NormalizeE2BList(60, 1);
    EXPECT_EQ(EDaten.E2B.WerzEN, 3);
    EXPECT_EQ(texts(EDaten.E2B.WerzES, 3), (std::vector<std::string>{"4", "3", "12"}));
    EXPECT_EQ(werz_mark(1), 10.0); // the copy of the edited set's data
    EXPECT_EQ(werz_mark(2), 20.0);
    EXPECT_EQ(werz_mark(3), 10.0);
    EXPECT_EQ(EDaten.WerzH[3].QN[2].Value, 10.0);
}

// Editing set 2 of "12", "3" to "23": set 1 loses "2", and the two sets
// change places with their data records.
TEST_F(LetterSets, EditedSetTakesItsLettersFromTheOthers)
{
    ProjectBuilder().strand(3).sets(60, {"12", "23"});
    mark_werz(1, 10.0);
    mark_werz(2, 20.0);
    P_NormalizeE2BList(60, 2);
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(texts(EDaten.E2B.WerzES, 2), (std::vector<std::string>{"23", "1"}));
    EXPECT_EQ(werz_mark(1), 20.0);
    EXPECT_EQ(werz_mark(2), 10.0);
}

TEST_F(LetterSets, SetsThatLoseAllLettersVanish)
{
    ProjectBuilder().sets(60, {"12", "3"}); // no heat generators exist
    EDaten.E2B.WerzES[1].State = 7;
    EDaten.E2B.WerzES[5].Text = "9"; // beyond the count
    P_NormalizeE2BList(60, 1);
    EXPECT_EQ(EDaten.E2B.WerzEN, 0);
    for (const TE2BVar& s : EDaten.E2B.WerzES) {
        EXPECT_EQ(s.Text, "");
        EXPECT_EQ(s.State, 0);
    }
}

// Reduction: blanks and repeats go, letters sort by byte code, letters of
// elements that do not exist go; an empty set in the middle closes up.
TEST_F(LetterSets, ReductionAndGapClosing)
{
    ProjectBuilder().strand(3).sets(60, {"3 1 1x", "", "2"});
    mark_werz(1, 10.0);
    mark_werz(3, 30.0);
    P_NormalizeE2BList(60, 1);
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(texts(EDaten.E2B.WerzES, 2), (std::vector<std::string>{"13", "2"}));
    EXPECT_EQ(werz_mark(1), 10.0);
    EXPECT_EQ(werz_mark(2), 30.0); // moved down with its set
}

// A stale lower-case letter never passes for the upper-case one: with 12
// heat generators "a" (element 36) does not exist and goes, "A" (10) stays.
TEST_F(LetterSets, CaseSensitiveReduction)
{
    ProjectBuilder b;
    for (int s = 1; s <= 4; ++s) b.strand(3);
    b.sets(60, {"aA123456789", "BCb"});
    P_NormalizeE2BList(60, 1);
    EXPECT_EQ(texts(EDaten.E2B.WerzES, EDaten.E2B.WerzEN), (std::vector<std::string>{"BC", "123456789A"}));
}

// Inconsistent input: a letter in several sets stays in the first; a set
// emptied that way is removed as well.
TEST_F(LetterSets, DuplicatedLettersStayInTheFirstSet)
{
    ProjectBuilder().strand(3).sets(60, {"12", "3", "1", "2"});
    mark_werz(1, 10.0);
    mark_werz(2, 20.0);
    P_NormalizeE2BList(60, 2);
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(texts(EDaten.E2B.WerzES, 2), (std::vector<std::string>{"3", "12"}));
    EXPECT_EQ(werz_mark(1), 20.0);
    EXPECT_EQ(werz_mark(2), 10.0);
    EXPECT_EQ(EDaten.E2B.WerzES[3].Text, "");
}

// A list at its maximum: new elements join the set after the edited one, or
// the first set when the edited one is the last.
TEST_F(LetterSets, FullListAppendsNewElementsAfterTheEditedSet)
{
    struct Row {
        std::int32_t edited;
        std::vector<std::string> expected;
        std::vector<std::string> moves;
    };
    const Row rows[] = {
        {1, {"23", "1"}, {"1<>2"}},
        {2, {"13", "2"}, {}},
    };
    static std::vector<std::string> moves;
    for (const Row& r : rows) {
        Arr<TE2BVar, 1, 2> sets{};
        sets[1].Text = "1";
        sets[2].Text = "2";
        std::int32_t n = 2;
        moves.clear();
        P_NormalizeLetterSets(2, "123", n, vx::e2b_sets(sets), r.edited, [](std::int32_t a, std::int32_t b, bool x) {
            moves.push_back(std::to_string(a) + (x ? "<>" : ">") + std::to_string(b));
        });
        EXPECT_EQ(n, 2);
        EXPECT_EQ(texts(sets, 2), r.expected) << r.edited;
        EXPECT_EQ(moves, r.moves) << r.edited;
    }
}

// The room and damper lists reorder their sets but move no data record.
TEST_F(LetterSets, RoomAndDamperListsMoveNoData)
{
    ProjectBuilder().strand(2).strand(1).sets(49, {"12", "3"}).sets(84, {"1", "23"});
    EDaten.LvbE[1].dPLBasis = num(1.0);
    EDaten.LvbE[2].dPLBasis = num(2.0);
    EDaten.WAKE[2].Vorh = vx::test::yes();
    P_NormalizeE2BList(49, 1);
    P_NormalizeE2BList(84, 1);
    EXPECT_EQ(texts(EDaten.E2B.WARaumES, 2), (std::vector<std::string>{"3", "12"}));
    EXPECT_EQ(texts(EDaten.E2B.WAKES, 2), (std::vector<std::string>{"23", "1"}));
    EXPECT_EQ(EDaten.LvbE[1].dPLBasis.Value, 1.0);
    EXPECT_EQ(EDaten.LvbE[2].dPLBasis.Value, 2.0);
    EXPECT_EQ(EDaten.WAKE[2].Vorh.Code, 2);
    // A room's number counts from the end of the room list.
    EXPECT_EQ(f_WARaumSetOfLetter(3), 1);
    EXPECT_EQ(f_WARaumOfLetter(3), 2);
}

// Connecting-piece and chimney lists carry their data at the AK index.
TEST_F(LetterSets, ProductAndGeometryDataMoveAtTheirAkIndex)
{
    ProjectBuilder b;
    b.strand(3).chimney(3).sets(86, {"1234", "56"}).sets(102, {"1", "23"});
    EDaten.AKManE[34].Dmin = num(0.1);
    EDaten.AKManE[35].Dmin = num(0.2);
    EDaten.AKManE[1].Dmin = num(1.0);
    EDaten.AKManE[2].Dmin = num(2.0);
    EDaten.AKManE[33].Dmin = num(33.0); // the extension piece belongs to no set
    P_NormalizeE2BList(86, 1);
    P_NormalizeE2BList(102, 1);
    EXPECT_EQ(texts(EDaten.E2B.VManES, 2), (std::vector<std::string>{"56", "1234"}));
    EXPECT_EQ(EDaten.AKManE[34].Dmin.Value, 0.2);
    EXPECT_EQ(EDaten.AKManE[35].Dmin.Value, 0.1);
    EXPECT_EQ(texts(EDaten.E2B.SManES, 2), (std::vector<std::string>{"23", "1"}));
    EXPECT_EQ(EDaten.AKManE[1].Dmin.Value, 2.0);
    EXPECT_EQ(EDaten.AKManE[2].Dmin.Value, 1.0);
    EXPECT_EQ(EDaten.AKManE[33].Dmin.Value, 33.0);

    EXPECT_EQ(f_VManSetOfLetter(5), 34);
    EXPECT_EQ(f_VManSetOfLetter(2), 35);
    EXPECT_EQ(f_VManSetOfLetter(7), -1);
    EXPECT_EQ(f_AKManIndexOfItem(f_VerbToAKItem(3)), 35);
    EXPECT_EQ(f_AKManIndexOfItem(3), 1);
    EXPECT_EQ(f_SManSetOfLetter(33), 33);
    EXPECT_EQ(f_SManSetOfLetter(1), 2);
    EXPECT_EQ(f_SManSetFirstItem(1), 2);
    EXPECT_EQ(f_VManSetFirstItem(35), 1);
    EXPECT_TRUE(f_SManSetHasSection1(2));
    EXPECT_FALSE(f_SManSetHasSection1(1));
}

// A connecting-piece section numbered 33 ("X") is an ordinary element.
TEST_F(LetterSets, ConnectingPiece33IsOrdinary)
{
    ProjectBuilder b;
    for (int s = 1; s <= 6; ++s) b.strand(3); // 36 connecting-piece sections
    std::string rest;
    for (int v = 1; v <= 36; ++v)
        if (v != 33) rest += vx::element_letter(v);
    b.sets(86, {"X", rest});
    P_NormalizeE2BList(86, 1);
    EXPECT_EQ(EDaten.E2B.VManEN, 2);
    EXPECT_EQ(EDaten.E2B.VManES[1].Text, rest);
    EXPECT_EQ(EDaten.E2B.VManES[2].Text, "X");
    EXPECT_EQ(f_VManSetOfLetter(33), 35);
    EXPECT_EQ(f_VManSetOfLetter(36), 34); // "a" is not "A"
}

// The normalisation runs only for a page of the element-assignment form, or
// under the automation; it needs no window, only the page table.
TEST_F(LetterSets, GatingOnTheHostForm)
{
    auto run = [](std::int32_t page) {
        EDaten.E2B.WerzES[1].Text = "21";
        EDaten.E2B.WerzEN = 1;
        P_NormalizeE2BList(page, 1);
        return EDaten.E2B.WerzES[1].Text;
    };
    ProjectBuilder().strand(2);
    EXPECT_EQ(run(60), "12"); // page table filled: hosted by the form
    vx::reset_page_table(); // table not filled (no user interface)
    EXPECT_EQ(run(60), "21");
    AutomatRunning = true;
    EXPECT_EQ(run(60), "12");
    EXPECT_EQ(run(61), "21"); // not a letter-set page
    AutomatRunning = false;
    Abla[page_id::HeaterAssignment].HostForm = vx::THostForm::Dat1Form;
    EXPECT_EQ(run(60), "21");
}

TEST_F(LetterSets, NormalizeAllListsFromTheBuilder)
{
    ProjectBuilder().strand(3).strand(2, 2).chimney(2).heater(1, 24.0, 433.0, 5.0).finish();
    EXPECT_EQ(EDaten.WerzE[1].QN[2].Value, 24.0);
    EXPECT_EQ(EDaten.WerzE[1].TW[2].State, 0); // entered by hand: no preset overrides it
    EXPECT_EQ(EDaten.E2B.WerzES[1].Text, "12345");
    EXPECT_EQ(EDaten.E2B.WARaumES[1].Text, "12345");
    EXPECT_EQ(EDaten.E2B.WAKES[1].Text, "12345");
    EXPECT_EQ(EDaten.E2B.VManES[1].Text, "123456789");
    EXPECT_EQ(EDaten.E2B.VGeoEN, 1);
    EXPECT_EQ(EDaten.E2B.KnoES[1].Text, "123456");
    EXPECT_EQ(EDaten.E2B.SManES[1].Text, "123");
    EXPECT_EQ(EDaten.E2B.SGeoEN, 1);
}

// A room set naming one heat generator of a three-heater strand gets the
// whole strand and the attention message; a whole strand gets none.
TEST_F(LetterSets, RoomsHoldWholeStrands)
{
    ProjectBuilder().strand(3).strand(1).sets(49, {"4", "3"});
    P_SetWARaumLetters(2, true);
    EXPECT_EQ(texts(EDaten.E2B.WARaumES, 2), (std::vector<std::string>{"4", "123"}));
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.kind, mkAttention);
    EXPECT_EQ(MeldRec.text, "M20060 3...1 %%");

    MeldRec = TMeldRec{};
    P_SetWARaumLetters(2, true);
    EXPECT_FALSE(MeldRec.pending);
    P_SetWARaumLetters(0, true); // nothing
    EXPECT_EQ(texts(EDaten.E2B.WARaumES, 2), (std::vector<std::string>{"4", "123"}));
}

// More than 10 heat generators in one room: whole strands go from the end,
// with the warning appended to the pending message.
TEST_F(LetterSets, RoomLimitRemovesWholeStrands)
{
    ProjectBuilder b;
    for (int s = 1; s <= 4; ++s) b.strand(3);
    b.sets(49, {"123456789AB2"});
    P_SetWARaumLetters(1, true);
    // "C" was missing from strand 4: the attention message stays pending
    // (asked again for "B", that one is dropped), and the warning is
    // appended to it.
    EXPECT_EQ(MeldRec.kind, mkAttention);
    EXPECT_EQ(MeldRec.text, "M20060 C...A %%\r\nM20170 10 %%");
    // Strand 4 (heat generators 10..12) left the room and forms a room of its own.
    EXPECT_EQ(texts(EDaten.E2B.WARaumES, 2), (std::vector<std::string>{"ABC", "123456789"}));
}

// Node 1 sits at the chimney bottom: when the fitting of its set is no
// junction, a set of several nodes cannot hold it.
TEST_F(LetterSets, NodeOneNeedsAFittingSet)
{
    struct Row {
        std::int32_t fitting;
        std::vector<std::string> expected;
        bool message;
    };
    const Row rows[] = {
        {41, {"1234"}, false},     // a junction fits every node
        {10, {"234", "1"}, true},  // a bend does not: node 1 alone
    };
    for (const Row& r : rows) {
        ProjectBuilder().strand(3).sets(100, {"1234"}).junction(1, r.fitting);
        P_SetKnoLetters(1, true);
        EXPECT_EQ(texts(EDaten.E2B.KnoES, EDaten.E2B.KnoEN), r.expected) << r.fitting;
        ASSERT_EQ(MeldRec.pending, r.message) << r.fitting;
        if (r.message) {
            EXPECT_EQ(MeldRec.text, "M20172 %% %%");
            EXPECT_EQ(MeldRec.kind, mkWarning);
            // The new set of the other nodes starts from a copy of the data.
            EXPECT_EQ(EDaten.KnoE[1].Wid.Art.Code, 10);
            EXPECT_EQ(EDaten.KnoE[2].Wid.Art.Code, 10);
        }
    }
}

TEST_F(LetterSets, LookupsAndSetContents)
{
    ProjectBuilder().strand(4).sets(60, {"4", "3", "21"}).sets(94, {"12"}).sets(86, {"3", "12", "4"});
    EXPECT_EQ(f_WerzSetOfLetter(1), 3);
    EXPECT_EQ(f_WerzSetOfLetter(5), -1);
    std::string s;
    P_WerzSetLetters(3, s);
    EXPECT_EQ(s, "21");
    P_WerzSetLetters(31, s);
    EXPECT_EQ(s, "");
    EXPECT_EQ(f_FindLetterSet(2, vx::e2b_sets(EDaten.E2B.WerzES), 3), 3);
    EXPECT_EQ(f_FindLetterSet(9, vx::e2b_sets(EDaten.E2B.WerzES), 3), 1); // none: 1, not -1
    EXPECT_EQ(f_FindLetterSet(-1, vx::e2b_sets(EDaten.E2B.WerzES), 3), 1);

    EXPECT_TRUE(f_LettersWithin("", "1"));
    EXPECT_FALSE(f_LettersWithin("", ""));
    EXPECT_FALSE(f_LettersWithin("13", "12"));

    EDaten.xLRVorhB[35] = 1; // connecting piece 2 carries air in an annular gap
    P_VManAirGapLetters(35, s);
    EXPECT_EQ(s, "2");
    EDaten.xLRVorhB[1] = 1;
    EDaten.E2B.SManES[1].Text = "12";
    EDaten.E2B.SManEN = 1;
    P_SManAirGapLetters(1, s);
    EXPECT_EQ(s, "1");
}

TEST_F(LetterSets, NodeSetProbeAndSlotLists)
{
    ProjectBuilder().strand(3).strand(1).chimney(2).extension();
    EDaten.E2B.KnoES[1].Text = "53";
    EDaten.E2B.KnoES[2].Text = "5";
    EXPECT_EQ(f_KnoSetProbe(1), -1); // strands 1..2: no letter qualifies
    EDaten.E2B.KnoES[1].Text = "52";
    EXPECT_EQ(f_KnoSetProbe(1), 2);
    EXPECT_EQ(f_KnoSetProbe(2), -1);
    EXPECT_EQ(f_KnoSetProbe(-1), -1);

    Arr<std::int32_t, 0, 33> scho{};
    P_ListSchoSections(scho);
    EXPECT_EQ(scho[0], -1);
    EXPECT_EQ(scho[3], 3);
    EXPECT_EQ(scho[4], -1);
    EXPECT_EQ(scho[33], 33);
    Arr<std::int32_t, 0, 62> verb{};
    P_ListVerbSections(verb);
    EXPECT_EQ(verb[8], 8);
    EXPECT_EQ(verb[9], -1);
}

TEST_F(LetterSets, ElementAssignmentPageQueries)
{
    ProjectBuilder();
    Abla[page_id::Heater].Parent = 60;
    Abla[page_id::HeaterFilter].Parent = 61;
    EXPECT_TRUE(f_IsE2BPageOrChild(page_id::HeaterFilter));
    EXPECT_TRUE(f_IsE2BPageOrChild(page_id::AssignmentButtons));
    EXPECT_FALSE(f_IsE2BPageOrChild(page_id::Concept));
    Abla[page_id::Concept].Parent = 35; // a broken table ends, it does not loop
    EXPECT_FALSE(f_IsE2BPageOrChild(page_id::Concept));

    Abla[page_id::HeaterAssignment].HasActiveElement = true;
    Abla[page_id::HeaterAssignment].ActiveElementSet = 3;
    vx::test::CurrentPage current(62);
    EXPECT_FALSE(f_E2BFieldActive()) << "no element-assignment form";
    EXPECT_EQ(f_E2BCurrentSet(), 1);
    EXPECT_EQ(f_E2BCurrentRowSet(), 1);

    // The element-assignment form the program creates answers the queries.
    vx::test::HostForms forms;
    TE2BForm& e2b = forms.e2b();
    CurrentForm = &current.form;
    EXPECT_FALSE(f_E2BFieldActive()) << "the form shows no page yet";
    EXPECT_EQ(f_E2BCurrentSet(), 1);
    e2b.PageNo = 60;
    EXPECT_TRUE(f_E2BFieldActive());
    EXPECT_EQ(f_E2BCurrentSet(), 3);
    Abla[page_id::HeaterAssignment].ActiveElementSet = 0;
    EXPECT_EQ(f_E2BCurrentSet(), 1);
    EXPECT_EQ(f_E2BCurrentRowSet(), 1);
    e2b.HasLastActive = true;
    e2b.LastActiveSet = 4;
    EXPECT_EQ(f_E2BCurrentRowSet(), 4);
    e2b.PageNo = 0;
    EXPECT_EQ(f_E2BCurrentRowSet(), 1) << "a form without a page has no active element";

    e2b.Choices = {{true, true, "3", 1}, {true, true, "1", 1}, {true, false, "2", 1}, {false, true, "4", 2}};
    std::string s = "x";
    P_E2BCheckedLetters(s);
    EXPECT_EQ(s, ""); // hidden
    e2b.Show();
    P_E2BCheckedLetters(s);
    EXPECT_EQ(s, "13");
}

TEST_F(LetterSets, ChimneyProductSetsAreListedByNumberWithTheExtension)
{
    ProjectBuilder().strand(1).finish();
    EDaten.E2B.SManEN = 3;
    Arr<std::int32_t, 0, 33> list{};
    for (const int extension : {1, 2}) {
        EDaten.KonzepE.Verlaengerung.Code = extension;
        P_ListSManSets(list);
        for (int i = 0; i <= 33; ++i)
            EXPECT_EQ(list[i], (i >= 1 && i <= 3) || (i == 33 && extension == 2) ? i : -1) << extension << " " << i;
    }
}


// The bundled example house is laid out as the window lays a project out:
// every connecting and chimney section has a product and a geometry set, and
// the window's normalisation of the lists (run when a list is edited) leaves
// the project as it is, so that the example computes the same whether it is
// opened and computed at once, headless, or after a visit to the element
// assignment.
TEST(ExampleHouseSets, EverySectionIsInASetAndTheWindowsNormalisationChangesNothing)
{
    vx::reset_all_state();
    example_house::read_program_texts();
    ASSERT_TRUE(example_house::load());
    ASSERT_EQ(f_VerbSectionCount(0), 2) << "the boiler's own section and the common one";
    for (std::int32_t v = 1; v <= f_VerbSectionCount(0); ++v) {
        EXPECT_GE(f_VManSetOfLetter(v), 34) << "connecting section " << v;
        EXPECT_GE(f_VGeoSetOfLetter(v), 34) << "connecting section " << v;
    }
    for (std::int32_t c = 1; c <= f_SchoSectionCount(); ++c) {
        EXPECT_GE(f_SManSetOfLetter(c), 1) << "chimney section " << c;
        EXPECT_GE(f_SGeoSetOfLetter(c), 1) << "chimney section " << c;
    }
    const std::string stored = f_SaveRec_TEDaten(EDaten);
    P_FillPageTable(true);
    P_NormalizeAllE2BLists();
    EXPECT_TRUE(f_SaveRec_TEDaten(EDaten) == stored) << "the normalisation changed the example";
    vx::reset_all_state();
}

} // namespace
