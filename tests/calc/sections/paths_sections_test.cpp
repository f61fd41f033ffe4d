#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "core/numbers/undefined.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::test::ProjectBuilder;

// "item:begin-end" per entry, e.g. "35:W2-T3 37:T3-T1".
std::string render(const TWerzPathHalf& h)
{
    std::string out;
    for (int j = 1; j <= 136; ++j) {
        if (h.Items[j] == 0 && h.Arten[j] == 0) break;
        if (!out.empty()) out += ' ';
        out += std::to_string(h.Items[j]) + ":" + h.AnfArt[j] + std::to_string(h.AnfRef[j]) + "-" + h.EndArt[j] +
               std::to_string(h.EndRef[j]);
    }
    return out;
}
std::string flue(int w) { return render(WerzPaths[w].Abgas); }
std::string air(int w) { return render(WerzPaths[w].Luft); }

std::string chain(const TSectionChainHalf& c)
{
    std::string out;
    for (int n = 1; n <= 1360 && c.Abschnitte[n] != 0; ++n) out += (out.empty() ? "" : " ") + std::to_string(c.Abschnitte[n]);
    return out;
}

void build_all()
{
    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
}

void stabiliser_in(int einbauOrt, int absNr)
{
    EDaten.KonzepE.NLVVorh = vx::test::yes();
    EDaten.KonzepE.NLV.EinbauOrt = vx::test::sel(einbauOrt);
    EDaten.KonzepE.NLV.EinbauAbsNr = vx::test::sel(absNr);
}

class Paths : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_project(); }
};

TEST_F(Paths, OneHeaterOneStrand)
{
    ProjectBuilder().strand(1).finish();
    P_BuildPaths();
    EXPECT_EQ(flue(1), "34:W1-T2 35:T2-T1 1:T1-F0");
    EXPECT_EQ(air(1), ""); // Luftfuehrung 11: air from the room, no path
    EXPECT_EQ(f_PathEntryNode(1), 2);
    EXPECT_EQ(f_PathEntryItem(1), 35);
    EXPECT_EQ(f_PathOwnVerb(1), 1);
    EXPECT_EQ(f_WerzOfOwnVerb(1), 1);
    EXPECT_EQ(f_WerzOfOwnVerb(2), -1);
}

// The searches of a flue path stop at its last entry: what a build wrote,
// and entries that someone else filled straight after it, which a build
// would empty too; a shorter path built after a longer one ends earlier.
TEST_F(Paths, TheLastEntryOfAFluePathCoversAllItHolds)
{
    ProjectBuilder().strand(1).finish();
    P_BuildPaths();
    EXPECT_EQ(vx::flue_path_last_entry(1), 3);
    EXPECT_EQ(vx::flue_path_last_entry(2), 0);
    EXPECT_TRUE(vx::flue_path_has_entry(1, 1, 'S'));
    WerzPaths[1].Abgas.Items[4] = 2;
    WerzPaths[1].Abgas.Arten[4] = 'S';
    WerzPaths[2].Abgas.EndArt[1] = 'F'; // a path nobody built, filled from its first entry
    EXPECT_EQ(vx::flue_path_last_entry(1), 4);
    EXPECT_EQ(vx::flue_path_last_entry(2), 1);
    EXPECT_TRUE(vx::flue_path_has_entry(1, 2, 'S'));
    P_BuildPaths();
    EXPECT_EQ(flue(1), "34:W1-T2 35:T2-T1 1:T1-F0");
    EXPECT_FALSE(vx::flue_path_has_entry(1, 2, 'S'));
    EXPECT_EQ(vx::flue_path_last_entry(2), 0);
    EXPECT_EQ(vx::flue_path_last_entry(31), 0);
}

TEST_F(Paths, TwoHeatersTwoChimneySections)
{
    ProjectBuilder().strand(2).chimney(2).finish();
    P_BuildPaths();
    // Heat generator 2 is nearest the chimney; node 3 is junction 1, node 2
    // junction 2, node 1 the base node.
    EXPECT_EQ(flue(2), "35:W2-T3 37:T3-T1 1:T1-U0 2:U0-F0");
    EXPECT_EQ(flue(1), "34:W1-T2 36:T2-D3 37:D3-T1 1:T1-U0 2:U0-F0");
    EXPECT_EQ(WerzPaths[1].Strang, 1);
    std::string letters;
    P_WerzLettersUsingItem(37, letters);
    EXPECT_EQ(letters, vx::test::letters({1, 2}));
    P_WerzLettersUsingItem(36, letters);
    EXPECT_EQ(letters, vx::test::letters({1}));
    P_PathVerbLetters(1, letters); // up to the first end link with a number
    EXPECT_EQ(letters, vx::test::letters({1}));
    P_PathVerbLetters(3, letters);
    EXPECT_EQ(letters, "");
}

TEST_F(Paths, ThreeHeatersByStrandKind)
{
    ProjectBuilder().strand(3).finish();
    P_BuildPaths();
    EXPECT_EQ(flue(3), "36:W3-T4 39:T4-T1 1:T1-F0");
    EXPECT_EQ(flue(1), "34:W1-T2 37:T2-D3 38:D3-D4 39:D4-T1 1:T1-F0");

    // Kind 2: the farthest heat generator runs straight into junction 2.
    ProjectBuilder().strand(3, 2).finish();
    P_BuildPaths();
    EXPECT_EQ(flue(1), "34:W1-D2 37:D2-D3 38:D3-T1 1:T1-F0");
    EXPECT_EQ(flue(2), "35:W2-T2 37:T2-D3 38:D3-T1 1:T1-F0");
}

TEST_F(Paths, CommonLineBeforeTheFirstJunction)
{
    // d = 2: one common-line section between the chimney and junction 1,
    // joined plainly.
    ProjectBuilder().strand(1, 1, 2).finish();
    P_BuildPaths();
    EXPECT_EQ(flue(1), "34:W1-T2 35:T2-U0 36:U0-T1 1:T1-F0");
}

TEST_F(Paths, DraughtStabiliserDoublesTheEntry)
{
    ProjectBuilder b;
    b.strand(2).chimney(2).finish();
    stabiliser_in(11, 4); // common-line section at the chimney, item 37
    P_BuildPaths();
    EXPECT_EQ(flue(2), "35:W2-T3 37:T3-N0 37:N0-T1 1:T1-U0 2:U0-F0");
    EXPECT_EQ(flue(1), "34:W1-T2 36:T2-D3 37:D3-N0 37:N0-T1 1:T1-U0 2:U0-F0");

    // In the own piece: the common-line entry stands third and begins "D".
    stabiliser_in(11, 2);
    P_BuildPaths();
    EXPECT_EQ(flue(2), "35:W2-N0 35:N0-D3 37:D3-T1 1:T1-U0 2:U0-F0");

    // At the bottom of the chimney: strand 1 enters with "X".
    stabiliser_in(12, 0);
    P_BuildPaths();
    EXPECT_EQ(flue(2), "35:W2-T3 37:T3-X1 1:X1-U0 2:U0-F0");
}

TEST_F(Paths, WithoutConnectingPieces)
{
    ProjectBuilder().strand(1).chimney(2).connecting_pieces(false).finish();
    P_BuildPaths();
    EXPECT_EQ(flue(1), "1:W1-U0 2:U0-F0");
    EXPECT_EQ(f_PathOwnVerb(1), -1);
    EXPECT_EQ(f_PathEntryNode(1), -1);
    EXPECT_EQ(f_PathEntryItem(1), 1);
}

TEST_F(Paths, ExtensionPieceEndsThePath)
{
    ProjectBuilder().strand(1).extension().finish();
    P_BuildPaths();
    EXPECT_EQ(flue(1), "34:W1-T2 35:T2-T1 1:T1-U0 33:U0-F0");
}

TEST_F(Paths, AirDownTheAnnularGapUpToThePlainItem)
{
    ProjectBuilder b;
    b.strand(1).chimney(3).air(2, 21).sets(102, {vx::test::letters({1, 2}), vx::test::letters({3})}).finish();
    EDaten.AKManE[f_SManSetOfLetter(1)].Kategorie = vx::test::sel(31001); // pipe in shaft, air in the gap
    EDaten.AKManE[f_SManSetOfLetter(3)].Kategorie = vx::test::sel(30001);
    EDaten.RiSpaMatB[1] = EDaten.RiSpaMatB[2] = EDaten.RiSpaMatB[3] = 530;
    EXPECT_TRUE(f_IsAnnularGapItem(2));
    EXPECT_FALSE(f_IsAnnularGapItem(3));
    P_BuildPaths();
    EXPECT_EQ(flue(1), "34:W1-T2 35:T2-T1 1:T1-U0 2:U0-U0 3:U0-F0");
    EXPECT_EQ(air(1), "2:F0-U0 1:U0-T1 35:T1-T2 34:T2-W1");
    EXPECT_EQ(f_PathItemCount(1), 4);

    // 12 and 22: only the connecting pieces, from the room or from outside.
    EDaten.KonzepE.Luftfuehrung = vx::test::sel(12);
    P_BuildPaths();
    EXPECT_EQ(air(1), "35:R0-T2 34:T2-W1");
    EDaten.KonzepE.Luftfuehrung = vx::test::sel(22);
    P_BuildPaths();
    EXPECT_EQ(air(1), "35:F0-T2 34:T2-W1");
}

TEST_F(Paths, AirThroughTheDuctsOfTheRoom)
{
    ProjectBuilder().strand(1).air(2, 23).air_network(1, 2).finish();
    P_BuildPaths();
    EXPECT_EQ(LvbDuctBase[1], 35); // after the largest flue item
    EXPECT_EQ(air(1), "36:F0-U0 37:U0-W1");

    // 24: the own piece and the ducts, reversed.
    EDaten.KonzepE.Luftfuehrung = vx::test::sel(24);
    P_BuildPaths();
    EXPECT_EQ(air(1), "36:F0-U0 37:U0-T2 34:T2-W1");
}

class Sections : public Paths {};

TEST_F(Sections, NumbersAndChainsOfTwoHeaters)
{
    ProjectBuilder().strand(2).chimney(2).finish();
    build_all();
    EXPECT_EQ(SectionCount, 6);
    for (int a : {1, 2}) EXPECT_EQ(AKItemSections[a].Nr[1], a);
    for (int a = 34; a <= 37; ++a) {
        EXPECT_EQ(AKItemSections[a].Art, 'V');
        EXPECT_EQ(AKItemSections[a].Anzahl, 1);
        EXPECT_EQ(AKItemSections[a].Nr[1], a - 31);
    }
    EXPECT_EQ(AKItemSections[3].Art, ' ');
    EXPECT_EQ(chain(WerzSectionChains[2].Abgas), "4 6 1 2");
    EXPECT_EQ(chain(WerzSectionChains[1].Abgas), "3 5 6 1 2");
    const auto& c2 = WerzSectionChains[2].Abgas;
    EXPECT_EQ((std::string{c2.AnfArt[1], c2.AnfArt[2], c2.AnfArt[3], c2.AnfArt[4]}), "WTTU");
    EXPECT_EQ(c2.EndArt[4], 'F');

    // Every case a run of two heat generators computes (0..11) holds the
    // links; the cases above it are not brought into being by the build.
    for (int c = 0; c <= 11; ++c) {
        SCOPED_TRACE(c);
        const TBer& b = BDaten.Ber[c];
        const TAbschnittB& s6 = b.Abschnitt[6];
        // Written last by heat generator 2.
        EXPECT_EQ(s6.Item, 37);
        EXPECT_EQ(s6.Vorher, 4);
        EXPECT_EQ(s6.AnfArt, 'T');
        EXPECT_EQ(s6.AnfRef, 3);
        EXPECT_EQ(s6.Nachher, 1);
        EXPECT_EQ(s6.EndArt, 'T');
        EXPECT_EQ(s6.EndRef, 1);
        EXPECT_EQ(b.Abschnitt[5].Vorher, 3);
        EXPECT_EQ(b.Abschnitt[5].Nachher, 6);
        EXPECT_EQ(b.Abschnitt[4].Vorher, 0); // slot 1
        EXPECT_EQ(b.Abschnitt[4].AnfArt, 'W');
        EXPECT_EQ(b.Abschnitt[2].Nachher, 0); // the empty slot after the last
        EXPECT_EQ(b.Abschnitt[2].EndArt, 'F');
        EXPECT_EQ(b.Abschnitt[1].LuftWeg, -1);
    }
    for (int c : {12, 15, 16, 123}) EXPECT_FALSE(BDaten.Ber.allocated(c)) << c;
    EXPECT_EQ(f_PrevSectionInChain(4, 6), 5);
    EXPECT_EQ(f_PrevSectionInChain(5, 6), 4); // heat generator 2 decides last
    EXPECT_EQ(f_PrevSectionInChain(4, 3), 0);
    EXPECT_TRUE(f_SectionInChain(1, 5, 'A'));
    EXPECT_FALSE(f_SectionInChain(2, 5, 'A'));
    EXPECT_FALSE(f_SectionInChain(2, 5, 'L'));
}

TEST_F(Sections, SharedCommonLineTakesThePredecessorOfTheHighestHeater)
{
    ProjectBuilder().strand(3).finish();
    build_all();
    // Items 1, 34..39 are sections 1..7; item 39 (section 7) lies on all
    // three chains.
    EXPECT_EQ(chain(WerzSectionChains[1].Abgas), "2 5 6 7 1");
    EXPECT_EQ(chain(WerzSectionChains[3].Abgas), "4 7 1");
    // Case 15, the highest of a three-heater run.
    EXPECT_EQ(BDaten.Ber[15].Abschnitt[7].Vorher, 4);
    EXPECT_EQ(BDaten.Ber[15].Abschnitt[7].AnfArt, 'T');
}

TEST_F(Sections, PieceCounts)
{
    EXPECT_EQ(vx::section_piece_count(5.0), 1);
    EXPECT_EQ(vx::section_piece_count(0.0), 1);
    EXPECT_EQ(vx::section_piece_count(-2.0), 1);
    EXPECT_EQ(vx::section_piece_count(Undefiniert), 1);
    EXPECT_EQ(vx::section_piece_count(2.5e10), 3);
}

TEST_F(Sections, StabiliserSplitsItsItem)
{
    ProjectBuilder().strand(2).chimney(2).finish();
    stabiliser_in(11, 4);
    build_all();
    const TAKItemSection& it = AKItemSections[37];
    EXPECT_EQ(it.MitNLV, 1);
    EXPECT_EQ(it.VorNLV, 1);
    EXPECT_EQ(it.NachNLV, 1);
    EXPECT_EQ(it.Anzahl, 2);
    EXPECT_EQ(SectionCount, 7);
    // Before the stabiliser the first section, after it the second.
    EXPECT_EQ(chain(WerzSectionChains[2].Abgas), "4 6 7 1 2");
    EXPECT_EQ(BDaten.Ber[3].Abschnitt[6].EndArt, 'N');
    EXPECT_EQ(BDaten.Ber[3].Abschnitt[7].AnfArt, 'N');

    // More than ten pieces: the larger part is scaled (9 and 4 -> 6 and 4).
    const int g = f_VGeoSetOfLetter(4);
    EDaten.AKGeoE[g].LvorNLV = vx::test::num(8.5e10);
    EDaten.AKGeoE[g].LnachNLV = vx::test::num(3.5e10);
    build_all();
    EXPECT_EQ(AKItemSections[37].VorNLV, 6);
    EXPECT_EQ(AKItemSections[37].NachNLV, 4);
    // Equal parts: the part after the stabiliser is scaled first.
    EDaten.AKGeoE[g].LvorNLV = vx::test::num(7.5e10);
    EDaten.AKGeoE[g].LnachNLV = vx::test::num(7.5e10);
    build_all();
    EXPECT_EQ(AKItemSections[37].NachNLV, 5);
    EXPECT_EQ(AKItemSections[37].VorNLV, 5);
}

TEST_F(Sections, ItemWithoutGeometryGetsNoSection)
{
    ProjectBuilder().strand(1).finish();
    EDaten.E2B.SGeoEN = 0;
    for (int i = 1; i <= 33; ++i) EDaten.E2B.SGeoES[i] = TE2BVar{};
    build_all();
    EXPECT_EQ(AKItemSections[1].Art, 'S');
    EXPECT_EQ(AKItemSections[1].Anzahl, 0);
    EXPECT_EQ(AKItemSections[34].Nr[1], 1);
    EXPECT_EQ(SectionCount, 2);
    EXPECT_EQ(chain(WerzSectionChains[1].Abgas), "1 2");
}

TEST_F(Sections, AirDuctsAreNumberedAfterTheFlueItems)
{
    ProjectBuilder().strand(1).air(2, 23).air_network(1, 2).finish();
    build_all();
    EXPECT_EQ(LvbSectionBase[1], 3);
    EXPECT_EQ(SectionCount, 5);
    EXPECT_EQ(AKItemSections[36].Art, 'L');
    EXPECT_EQ(AKItemSections[36].SpaltArt, 2);
    EXPECT_EQ(AKItemSections[37].Nr[1], 5);
    EXPECT_EQ(chain(WerzSectionChains[1].Luft), "4 5");
    const TAbschnittB& l = BDaten.Ber[0].LAbschnitt[4];
    EXPECT_EQ(l.Item, 36);
    EXPECT_EQ(l.AnfArt, 'F');
    EXPECT_EQ(l.Nachher, 5);
    EXPECT_EQ(BDaten.Ber[7].LAbschnitt[5].EndArt, 'W');
}

} // namespace

namespace {

TEST_F(Paths, TwoStrandsPassTheHigherBaseNodeStraight)
{
    ProjectBuilder().strand(1).strand(1).finish();
    P_BuildPaths();
    // Strand 1 joins at base node 1 and passes base node 2 straight; the
    // junctions of the strands are nodes 3 and 4.
    EXPECT_EQ(flue(1), "34:W1-T3 35:T3-T1 1:T1-D2 2:D2-F0");
    EXPECT_EQ(flue(2), "36:W2-T4 37:T4-T2 2:T2-F0");
    EXPECT_EQ(WerzPaths[2].Strang, 2);
}

} // namespace
