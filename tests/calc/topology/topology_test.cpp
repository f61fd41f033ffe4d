#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"

#include "support/calc_project.h"

#include <gtest/gtest.h>

namespace {

using vx::test::make_project;

class Topology : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_globals(); }
};

TEST_F(Topology, CountsOfOneStrandByKind)
{
    make_project(3);
    // Kind 1: every heat generator joins at a junction of its own.
    EXPECT_EQ(f_WerzCount(), 3);
    EXPECT_EQ(f_StrandCommonVerbCount(1), 3);
    EXPECT_EQ(f_VerbSectionCount(0), 6);
    // Kind 2: the farthest heat generator continues the common line.
    EDaten.KonzepE.AnzWiE[1].Code = 203;
    EXPECT_EQ(f_StrandCommonVerbCount(1), 2);
    EXPECT_EQ(f_VerbSectionCount(0), 5);
    // A code of 0 or below counts as no heat generators.
    EDaten.KonzepE.AnzWiE[1].Code = -5;
    EXPECT_EQ(f_WerzCount(), 0);
    EXPECT_TRUE(f_IsMultiWerz());
    EXPECT_TRUE(f_IsMFBCalc());
}

TEST_F(Topology, SingleInletOnlyWithTheSwitch)
{
    make_project(1);
    EXPECT_TRUE(f_IsEFBCalc());
    CommonData3.BerEfbAlsEfb.Code = 0;
    EXPECT_FALSE(f_IsEFBCalc());
    EXPECT_TRUE(f_IsMFBCalc());
}

TEST_F(Topology, ConnectingPiecesAreOptionalWithOneHeaterOrLayout4)
{
    make_project(1);
    EDaten.VerbstVorhanden.Code = 1;
    EXPECT_FALSE(f_HasVerbst());
    EXPECT_FALSE(f_AKItemPresent(34));
    EXPECT_TRUE(f_AKItemPresent(1));
    make_project(2);
    EDaten.VerbstVorhanden.Code = 1;
    EXPECT_TRUE(f_HasVerbst());
    EDaten.KonzepE.LageVerlauf.Code = 4;
    EXPECT_FALSE(f_HasVerbst());
}

TEST_F(Topology, LetterLookupsAreCaseSensitive)
{
    make_project(1);
    EDaten.E2B.SManEN = 2;
    EDaten.E2B.SManES[1].Text = "a"; // section 36
    EDaten.E2B.SManES[2].Text = "1A"; // sections 1 and 10
    EXPECT_EQ(f_SManSetOfLetter(10), 2);
    EXPECT_EQ(f_SManSetOfLetter(36), 1);
    EXPECT_EQ(f_SManSetOfLetter(33), 33); // the extension piece
    EXPECT_EQ(f_SManSetOfLetter(2), -1);
    EDaten.E2B.VManEN = 1;
    EDaten.E2B.VManES[1].Text = "2";
    EXPECT_EQ(f_VManSetOfLetter(2), 34);
    EXPECT_EQ(f_VManSetOfLetter(1), -1);

    EDaten.KonzepE.SchoSubAbs.Code = 3;
    Arr<int, 0, 33> list;
    P_ListSchoSections(list);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(list[3], 3);
    EXPECT_EQ(list[4], -1);
    EXPECT_EQ(list[33], -1);
    EDaten.KonzepE.Verlaengerung.Code = 2;
    P_ListSchoSections(list);
    EXPECT_EQ(list[33], 33);
}

// Category 71 (C10 condensing appliances on a common flue) is allowed only on
// a domestic multi-strand installation where every strand is one heat
// generator with one connecting piece straight into the chimney.
TEST_F(Topology, Kategorie71IsResetWhereItIsNotAllowed)
{
    make_project(1);
    auto& k = EDaten.KonzepE;
    k.xAnzE.Code = 2;
    k.AnzWiE[1].Code = k.AnzWiE[2].Code = 201;
    k.VerbSubAbs[2].Code = 1;
    k.Luftfuehrung.Code = 21;
    for (int w = 1; w <= 2; ++w) {
        EDaten.WerzE[w].KategorieVorwahl.Code = 71;
        EDaten.WerzE[w].Kategorie.Code = 71;
    }
    ASSERT_EQ(f_WerzCount(), 2);
    ASSERT_EQ(f_VerbSectionCount(0), 2);
    EXPECT_TRUE(f_CheckWerzKategorie71());
    EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, 71);

    k.Luftfuehrung.Code = 22;
    EDaten.WerzE[2].KategorieVorwahl.Code = 70; // category 71 chosen without the preselection
    EXPECT_FALSE(f_CheckWerzKategorie71());
    EXPECT_EQ(EDaten.WerzE[1].KategorieVorwahl.Code, 70);
    EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, 70);
    EXPECT_EQ(EDaten.WerzE[2].Kategorie.Code, 71); // left to the edition's rule
    // Edition 90 turns every category other than 60 and 70 into 70.
    EditionCode = 90;
    EDaten.WerzE[2].KategorieVorwahl.Code = 80;
    EXPECT_FALSE(f_CheckWerzKategorie71());
    EXPECT_EQ(EDaten.WerzE[2].KategorieVorwahl.Code, 70);
}

} // namespace
