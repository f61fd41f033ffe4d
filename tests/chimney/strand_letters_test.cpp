// Letter-set upkeep when strands, heat generators per strand or common
// sections change: the letter primitives on small fixtures, and whole changes
// on built projects where each data set carries a mark so that the test sees
// which element its data went with.
#include "chimney/strand_letters.h"

#include "calc/record/calc_data.h"
#include "chimney/chimney_state.h"
#include "core/numbers/number_text.h"
#include "texts/messages/messages.h"
#include "pages/assignment_pages.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::test;

namespace {

struct Sets {
    Arr<TE2BVar, 1, 6> sets{};
    std::int32_t count = 0;
    explicit Sets(std::vector<std::string> texts)
    {
        for (const std::string& t : texts) sets[++count].Text = t;
    }
    vx::TE2BSets view() { return vx::e2b_sets(sets); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (std::int32_t i = 1; i <= count; ++i) out.push_back(sets[i].Text);
        return out;
    }
};

struct LetterCase {
    const char* what;
    std::vector<std::string> before;
    char letter;
    int op; // -1 remove, 0 insert mode 0, 1 insert mode 1, 2 insert mode 0 with the flag
    std::vector<std::string> after;
};

} // namespace

TEST(LetterPrimitives, RemoveAndInsertRenumberTheSets)
{
    const std::vector<LetterCase> cases = {
        {"remove: later letters move back", {"13", "2", "45"}, '3', -1, {"1", "2", "34"}},
        {"insert mode 0: joins the set that held the letter", {"13", "24"}, '3', 0, {"314", "25"}},
        {"insert mode 0 with flag: a set of its own", {"13", "24"}, '3', 2, {"14", "25", "3"}},
        {"insert mode 1: joins the set of the letter before", {"12", "4"}, '3', 1, {"312", "4"}},
        {"insert mode 1 without predecessor: a new set", {"5"}, '3', 1, {"5", "3"}},
        {"insert mode 0 of a letter nobody held: a new set", {"12"}, '3', 0, {"12", "3"}},
        // "A" is element 10 and "a" element 36: removing "A" must not take
        // "a" with it; "a" moves back to "Z" (element 35).
        {"remove compares exactly", {"A", "a"}, 'A', -1, {"", "Z"}},
    };
    for (const LetterCase& c : cases) {
        Sets s(c.before);
        if (c.op < 0) P_RemoveLetterFromSets(c.letter, s.count, s.view());
        else P_InsertLetterIntoSets(c.letter, s.count, s.view(), c.op == 2, c.op == 2 ? 0 : c.op);
        EXPECT_EQ(s.texts(), c.after) << c.what;
    }
}

TEST(LetterPrimitives, SeveralLettersKeepTheirOwnPlaces)
{
    // Removing "2" and "3": the last letter goes first, so "2" is still "2".
    Sets r({"1", "23", "45"});
    P_RemoveLettersFromSets("23", r.count, r.view());
    EXPECT_EQ(r.texts(), (std::vector<std::string>{"1", "", "23"}));
    // Inserting "23" after "1": both join the set of the old "2".
    Sets i({"1", "2"});
    P_InsertLettersIntoSets("23", i.count, i.view(), false, 0);
    EXPECT_EQ(i.texts(), (std::vector<std::string>{"1", "324"}));
    // An unknown mode changes nothing.
    Sets u({"12"});
    P_InsertLetterIntoSets('1', u.count, u.view(), false, 7);
    EXPECT_EQ(u.texts(), (std::vector<std::string>{"12"}));
}

namespace {

// Every heat-generator, node and connecting-piece element in a set of its own,
// each data set marked with the number of the element it belongs to.
void own_sets_with_marks()
{
    TE2B& e = EDaten.E2B;
    auto own = [](vx::TE2BSets sets, std::int32_t& count, char kind) {
        std::string all;
        P_AllLettersOfKind(kind, all);
        count = 0;
        for (char c : all) sets[++count].Text = std::string(1, c);
    };
    own(vx::e2b_sets(e.WerzES), e.WerzEN, 'W');
    own(vx::e2b_sets(e.KnoES), e.KnoEN, 'K');
    own(vx::e2b_sets(e.VGeoES), e.VGeoEN, 'V');
    P_NormalizeAllE2BLists();
    for (std::int32_t i = 1; i <= e.WerzEN; ++i) EDaten.WerzE[i].QN[2].Value = f_DigitValue(e.WerzES[i].Text[0]);
    for (std::int32_t i = 1; i <= e.KnoEN; ++i) EDaten.KnoE[i].Wid.Win.Value = f_DigitValue(e.KnoES[i].Text[0]);
    for (std::int32_t i = 1; i <= e.VGeoEN; ++i)
        EDaten.AKGeoE[i + 33].L.Value = f_DigitValue(e.VGeoES[i].Text[0]);
}

double werz_mark(std::int32_t w) { return EDaten.WerzE[f_WerzSetOfLetter(w)].QN[2].Value; }
double node_mark(std::int32_t k) { return EDaten.KnoE[f_KnoSetOfLetter(k)].Wid.Win.Value; }
double verb_mark(std::int32_t v) { return EDaten.AKGeoE[f_VGeoSetOfLetter(v)].L.Value; }

} // namespace

TEST(StrandUpkeep, AnAddedHeatGeneratorLeavesTheOtherStrandsWithTheirData)
{
    ProjectBuilder b;
    b.strand(2).strand(1).finish();
    own_sets_with_marks();
    // Strand 2: heat generator 3, own piece 5, common section 6, junction 5.
    ASSERT_EQ(f_WerzNumber(2, 1), 3);
    ASSERT_EQ(f_WerzOwnVerbNumber(2, 1), 5);
    ASSERT_EQ(f_NodeNumber(2, 1), 5);
    ResultsValid = 1;
    EDaten.KonzepE.AnzWiE[1].Code = 103;
    P_ChangeStrandWerzCount(1, 102, 103);
    // Everything of strand 2 is numbered one higher and kept its data.
    EXPECT_EQ(werz_mark(4), 3);
    EXPECT_EQ(verb_mark(7), 5);
    EXPECT_EQ(node_mark(6), 5);
    // The heat generators of strand 1 kept theirs; the new farthest one shares
    // the data set of the farthest one before.
    EXPECT_EQ(werz_mark(3), 2);
    EXPECT_EQ(werz_mark(2), 1);
    EXPECT_EQ(werz_mark(1), 1);
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_EQ(ConceptListsStale, 1);
}

TEST(StrandUpkeep, AFullInstallationRoomRefusesTheHeatGenerator)
{
    ProjectBuilder b;
    b.strand(10).finish();
    EDaten.KonzepE.Luftfuehrung.Code = 23;
    EDaten.WerzIstAngeschlossen[4].Code = 1;
    ResultsValid = 1;
    const TE2B before = EDaten.E2B;
    EDaten.KonzepE.AnzWiE[1].Code = 111;
    P_ChangeStrandWerzCount(1, 110, 111);
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[1].Code, 110);
    for (std::int32_t i = 1; i <= 30; ++i) EXPECT_EQ(EDaten.E2B.WerzES[i].Text, before.WerzES[i].Text);
    for (std::int32_t i = 1; i <= 62; ++i) EXPECT_EQ(EDaten.E2B.VManES[i].Text, before.VManES[i].Text);
    for (std::int32_t i = 1; i <= 60; ++i) EXPECT_EQ(EDaten.E2B.KnoES[i].Text, before.KnoES[i].Text);
    EXPECT_EQ(MeldRec.kind, 1);
    EXPECT_EQ(MeldRec.text.rfind("M20170 10", 0), 0u) << MeldRec.text;
    // The steps after the letters still run.
    EXPECT_EQ(EDaten.KonzepE.Luftfuehrung.Code, 24);
    EXPECT_EQ(EDaten.WerzIstAngeschlossen[4].Code, 2);
    EXPECT_EQ(ResultsValid, 0);
}

TEST(StrandUpkeep, FewerHeatGeneratorsKeepTheLettersConsistent)
{
    ProjectBuilder b;
    b.strand(3).strand(1).finish();
    own_sets_with_marks();
    EDaten.KonzepE.AnzWiE[1].Code = 102;
    P_ChangeStrandWerzCount(1, 103, 102);
    // Strand 2 moved down by one element of each kind and kept its data.
    EXPECT_EQ(werz_mark(3), 4);
    EXPECT_EQ(verb_mark(f_WerzOwnVerbNumber(2, 1)), 7);
    // Nearest the chimney, strand 1 kept the data of its old first heater.
    EXPECT_EQ(werz_mark(f_WerzNumber(1, 1)), 3);
    std::string all;
    P_AllLettersOfKind('W', all);
    EXPECT_EQ(all, "123");
    EXPECT_EQ(EDaten.E2B.WerzEN, 3);
}

TEST(StrandUpkeep, StrandsAddedAndRemoved)
{
    ProjectBuilder b;
    b.strand(2).finish();
    own_sets_with_marks();
    EDaten.KonzepE.xAnzE.Code = 2;
    P_ChangeStrandCount(1, 2);
    // The new strand has the default kind with one heat generator in a data
    // set of its own; strand 1 kept its data.
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[2].Code, 201);
    EXPECT_EQ(werz_mark(1), 1);
    EXPECT_EQ(werz_mark(2), 2);
    EXPECT_EQ(EDaten.E2B.WerzES[f_WerzSetOfLetter(3)].Text, "3");
    EXPECT_EQ(EDaten.E2B.WerzEN, 3);
    // Its base node 2 moved strand 1's junctions up by one.
    EXPECT_EQ(node_mark(4), 3);
    // Chimney section 2 shares the product of section 1.
    EXPECT_EQ(f_SManSetOfLetter(2), f_SManSetOfLetter(1));

    EDaten.KonzepE.xAnzE.Code = 1;
    P_ChangeStrandCount(2, 1);
    EXPECT_EQ(EDaten.KonzepE.AnzWiE[2].Code, 0);
    EXPECT_EQ(EDaten.E2B.WerzEN, 2);
    EXPECT_EQ(werz_mark(2), 2);
    EXPECT_EQ(node_mark(3), 3);
}

TEST(StrandUpkeep, DefaultStrandKindFollowsTheAirRouting)
{
    for (const auto& [routing, kind] : {std::pair{24, 100}, {23, 200}, {11, 200}}) {
        ProjectBuilder b;
        b.air(2, routing).strand(1, 1).finish();
        EXPECT_EQ(f_DefaultStrandKind(), kind) << routing;
        EDaten.KonzepE.xAnzE.Code = 2;
        P_ChangeStrandCount(1, 2);
        EXPECT_EQ(EDaten.KonzepE.AnzWiE[2].Code, kind + 1) << routing;
    }
}

TEST(StrandUpkeep, MoreThanTenStrandsFixOneCommonSectionEach)
{
    struct Case {
        std::int32_t from, to, state;
    };
    for (const Case c : {Case{11, 12, 129}, Case{9, 10, 0}}) {
        ProjectBuilder b;
        for (std::int32_t s = 1; s <= c.from; ++s) b.strand(1, 2, s % 2 == 0 ? 2 : 1);
        b.finish();
        EDaten.KonzepE.VerbSubAbs[1].State = 129;
        EDaten.KonzepE.xAnzE.Code = c.to;
        EditOldCode = c.from;
        EditNewCode = c.to;
        ResultsValid = 1;
        // A swap chosen before no longer fits the new strands.
        SwapChoice.Code = 102;
        SwapVerbKey = 304;
        P_StrandCountChanged();
        EXPECT_EQ(SwapChoice.Code, -1);
        EXPECT_EQ(SwapVerbKey, -1);
        EXPECT_EQ(ResultsValid, 0);
        for (std::int32_t s = 1; s <= c.to; ++s) {
            EXPECT_EQ(EDaten.KonzepE.VerbSubAbs[s].State, c.state) << c.to << " strand " << s;
            if (c.state == 129) {
                EXPECT_EQ(EDaten.KonzepE.VerbSubAbs[s].Code, 1) << s;
            }
        }
    }
}

TEST(StrandUpkeep, CommonSectionRowsAddLettersAndInvalidate)
{
    ProjectBuilder b;
    b.strand(1).chimney(1).finish();
    EDaten.KonzepE.SchoSubAbs.Code = 3;
    EditOldCode = 1;
    EditNewCode = 3;
    ResultsValid = 1;
    P_SchoSubSectionsChanged();
    // Sections 2 and 3 share the product of section 1 and get their own
    // geometry data.
    EXPECT_EQ(EDaten.E2B.SManEN, 1);
    EXPECT_EQ(f_SManSetOfLetter(3), 1);
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_EQ(ConceptListsStale, 1);
}

TEST(StrandUpkeep, SingleHeatGeneratorHasNoDampers)
{
    ProjectBuilder b;
    b.strand(1).finish();
    EDaten.WAKE[1].Vorh.Code = 2;
    EDaten.WAKE[7].Vorh.Code = 2;
    P_NoDampersForSingleWerz();
    EXPECT_EQ(EDaten.WAKE[1].Vorh.Code, 1);
    EXPECT_EQ(EDaten.WAKE[7].Vorh.Code, 1);
}

TEST(StrandUpkeep, NodeFittingsThatDoNotSuitTheirNodeGoBackToTheDefault)
{
    ProjectBuilder b;
    b.strand(2).sets(100, {"1", "2", "3"}).finish();
    ASSERT_EQ(f_NodeCount(), 3);
    auto fitting = [](std::int32_t node) -> TAuswahl& { return EDaten.KnoE[f_KnoSetOfLetter(node)].Wid.Art; };
    fitting(1) = sel(56); // a reduction at the inlet
    fitting(2) = sel(20); // a bend where a junction belongs
    fitting(3) = sel(243); // a junction kind stays
    P_DefaultNodeFittings();
    EXPECT_EQ(fitting(1).Code, 46);
    EXPECT_EQ(fitting(2).Code, 46);
    EXPECT_EQ(fitting(3).Code, 243);
}

TEST(StrandUpkeep, AStrandLeftWithoutCommonSectionAndJunction)
{
    // Kind 2 from two heat generators to one: the strand loses its only common
    // section and its only junction; the base nodes and the next strand keep
    // their letters' data.
    ProjectBuilder b;
    b.strand(2, 2).strand(1, 1).finish();
    own_sets_with_marks();
    EDaten.KonzepE.AnzWiE[1].Code = 201;
    P_ChangeStrandWerzCount(1, 202, 201);
    EXPECT_EQ(werz_mark(2), 3);
    EXPECT_EQ(verb_mark(1), 2);
    EXPECT_EQ(verb_mark(2), 4);
    EXPECT_EQ(verb_mark(3), 5);
    EXPECT_EQ(node_mark(1), 1);
    EXPECT_EQ(node_mark(2), 2);
    EXPECT_EQ(node_mark(3), 4);
    EXPECT_EQ(f_NodeCount(), 3);
}
