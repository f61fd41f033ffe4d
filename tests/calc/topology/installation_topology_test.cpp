// Numbering, letters and queries of the installation topology. Expected
// numbers are worked out by hand from the numbering rules in topology.h.
#include "calc/topology/installation_topology.h"
#include "shell/editions/editions.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

using vx::test::letters;
using vx::test::ProjectBuilder;

namespace {

std::string werz_letters(std::int32_t s)
{
    std::string out;
    P_StrandAllWerzLetters(s, out);
    return out;
}
std::string verb_letters(std::int32_t s)
{
    std::string out;
    P_StrandAllVerbLetters(s, out);
    return out;
}
std::string common_letters(std::int32_t s)
{
    std::string out;
    P_StrandCommonVerbLetters(s, out);
    return out;
}
std::string node_letters(std::int32_t s)
{
    std::string out;
    P_StrandNodeLetters(s, out);
    return out;
}
std::string all_of_kind(char kind)
{
    std::string out;
    P_AllLettersOfKind(kind, out);
    return out;
}

class InstallationTopology : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_project(); }
};

// One strand of kind 1 with three heat generators and d = 1.
TEST_F(InstallationTopology, OneStrandKind1ThreeHeaters)
{
    ProjectBuilder().strand(3).finish();
    EXPECT_EQ(f_StrandCount(), 1);
    EXPECT_EQ(f_WerzCount(), 3);
    EXPECT_EQ(werz_letters(1), "321"); // numbered from the chimney outward
    EXPECT_EQ(f_WerzOwnVerbNumber(1, 1), 3);
    EXPECT_EQ(f_WerzOwnVerbNumber(1, 3), 1);
    EXPECT_EQ(f_StrandCommonVerbCount(1), 3);
    EXPECT_EQ(f_CommonVerbNumber(1, 1), 6); // section at the chimney
    EXPECT_EQ(common_letters(1), "654");
    EXPECT_EQ(verb_letters(1), "123654"); // own pieces ascending, then k = 1, 2, ...
    EXPECT_EQ(f_StrandJunctionCount(1), 3);
    EXPECT_EQ(f_NodeNumber(1, 0), 1); // base node
    EXPECT_EQ(f_NodeNumber(1, 1), 4);
    EXPECT_EQ(f_NodeNumber(1, 3), 2);
    EXPECT_EQ(node_letters(1), "1432");
    EXPECT_EQ(f_NodeCount(), 4);
    EXPECT_EQ(f_VerbSectionCount(0), 6);
    EXPECT_EQ(f_SchoSectionCount(), 1);

    // Geometry of the junctions: section 6 leads from the chimney to junction
    // 1 (node 4); section 5 arrives at junction 1 from junction 2.
    EXPECT_EQ(f_NodeAtVerbEnd(6), 4);
    EXPECT_EQ(f_NodeAtVerbEnd(4), 2);
    EXPECT_EQ(f_NodeAtVerbEnd(3), 0); // an own piece
    EXPECT_EQ(f_VerbIntoNode(4), 6);
    EXPECT_EQ(f_VerbIntoNode(1), 0);   // the base node
    EXPECT_EQ(f_VerbAfterNode(4), 5);
    EXPECT_EQ(f_VerbAfterNode(2), 0);  // last junction of a kind-1 strand
    EXPECT_EQ(f_VerbBeforeNode(4), 3); // own piece of the heat generator at position 1
    EXPECT_EQ(f_VerbBeforeNode(2), 1);
    EXPECT_EQ(f_NodePosInStrand(1), 0);
    EXPECT_EQ(f_NodePosInStrand(4), 1);
    EXPECT_EQ(f_NodePosInStrand(2), 3);
    EXPECT_EQ(f_NodePosInStrand(5), -1);
    EXPECT_EQ(f_NodePosInStrand(0), -1);

    EXPECT_EQ(f_WerzPosInStrand(1, 3), 1);
    EXPECT_EQ(f_WerzPosInStrand(1, 1), 3);
    EXPECT_EQ(f_VerbPosInStrand(1, 6), 1);
    EXPECT_EQ(f_VerbPosInStrand(1, 3), 0);
    EXPECT_TRUE(f_IsCommonVerb(4));
    EXPECT_FALSE(f_IsCommonVerb(3));
    EXPECT_TRUE(f_VerbOnStrand(1, 6));
    EXPECT_FALSE(f_VerbOnStrand(1, 5));
    EXPECT_EQ(f_StrandOfWerz(2), 1);
    EXPECT_EQ(f_StrandOfWerz(4), 0);
    EXPECT_EQ(f_StrandOfVerb(6), 1);
    EXPECT_EQ(f_StrandOfVerb(7), 0);

    // Flue gas of the heat generator nearest the chimney passes its own piece
    // and section 6; the farthest one passes the whole common line.
    EXPECT_EQ(vx::werz_verb_path_letters(3), "36");
    EXPECT_EQ(vx::werz_verb_path_letters(1), "1456");
}

// The same strand as kind 2: the farthest heat generator's own piece runs
// straight into the last junction, which saves a common-line section.
TEST_F(InstallationTopology, OneStrandKind2ThreeHeaters)
{
    ProjectBuilder().strand(3, 2).finish();
    EXPECT_EQ(f_StrandCommonVerbCount(1), 2);
    EXPECT_EQ(f_StrandJunctionCount(1), 2);
    EXPECT_EQ(f_VerbSectionCount(0), 5);
    EXPECT_EQ(common_letters(1), "54");
    EXPECT_EQ(node_letters(1), "132");
    EXPECT_EQ(f_VerbAfterNode(2), 1); // junction 2 is fed by the own piece of position 3
    EXPECT_EQ(f_VerbAfterNode(3), 4); // junction 1 from junction 2 through section 4
    EXPECT_EQ(vx::werz_verb_path_letters(1), "145");
    EXPECT_TRUE(f_IsStrandKind2(1));
    EXPECT_FALSE(f_IsStrandKind1(1));
}

// A single heat generator on a kind-2 strand has neither common line nor
// junction: its own piece enters the chimney at the base node.
TEST_F(InstallationTopology, SingleHeaterKind2HasNoJunction)
{
    ProjectBuilder().strand(1, 2).finish();
    EXPECT_EQ(f_StrandCommonVerbCount(1), 0);
    EXPECT_EQ(f_StrandJunctionCount(1), 0);
    EXPECT_EQ(f_CommonVerbNumber(1, 1), 0);
    EXPECT_EQ(f_StrandVerbNumber(1, 1), 1); // falls back to the own piece
    EXPECT_EQ(node_letters(1), "1");
    EXPECT_EQ(f_NodeNumber(1, 1), 1);
    EXPECT_EQ(f_VerbAfterNode(1), 1);
    EXPECT_EQ(vx::werz_verb_path_letters(1), "1");
}

// Two strands: the second strand's numbers continue after the first strand's
// block; junctions follow after all base nodes.
TEST_F(InstallationTopology, TwoStrandsContinueTheNumbering)
{
    ProjectBuilder().strand(3).strand(2, 1, 2).chimney(3).finish();
    EXPECT_EQ(f_WerzCount(), 5);
    EXPECT_EQ(werz_letters(2), "54");
    EXPECT_EQ(f_StrandCommonVerbCount(2), 3);
    EXPECT_EQ(verb_letters(2), "78BA9");
    EXPECT_EQ(node_letters(1), "1543");
    EXPECT_EQ(node_letters(2), "276");
    EXPECT_EQ(f_NodeCount(), 7);
    EXPECT_EQ(f_VerbSectionCount(1), 6);
    EXPECT_EQ(f_VerbSectionCount(2), 11);
    EXPECT_EQ(f_VerbSectionCount(5), 11); // beyond the last strand: all strands
    EXPECT_EQ(f_StrandLastCommonVerb(2), 3);
    EXPECT_EQ(f_SchoSectionCount(), 4);

    // Base nodes of the first and of the last strand both sit at position 0.
    EXPECT_EQ(f_NodePosInStrand(1), 0);
    EXPECT_EQ(f_NodePosInStrand(2), 0);
    EXPECT_EQ(f_StrandOfNode(7), 2);
    EXPECT_EQ(f_NodePosInStrand(6), 2);

    // d = 2: sections 11 and 10 lead from the chimney to junction 1 (node 7).
    EXPECT_EQ(f_NodeAtVerbEnd(11), 0);
    EXPECT_EQ(f_NodeAtVerbEnd(10), 7);
    EXPECT_EQ(f_VerbIntoNode(7), 10);
    EXPECT_TRUE(f_VerbOnStrand(2, 11));
    EXPECT_TRUE(f_VerbOnStrand(2, 10));
    EXPECT_FALSE(f_VerbOnStrand(2, 9));
    EXPECT_TRUE(f_VerbOnAnyStrand(6));
    EXPECT_FALSE(f_VerbOnAnyStrand(5));
    EXPECT_FALSE(f_AllStrandsOneVerbSubAbs());

    EXPECT_EQ(all_of_kind('W'), "12345");
    EXPECT_EQ(all_of_kind('V'), "123456789AB");
    EXPECT_EQ(all_of_kind('S'), "1234");
    EXPECT_EQ(all_of_kind('K'), "1234567");
    EXPECT_EQ(all_of_kind('X'), "");
    EXPECT_EQ(all_of_kind('w'), "");

    std::string range;
    P_StrandVerbLettersRange(2, 3, 1, range);
    EXPECT_EQ(range, "9AB"); // in the order of k, k1 first
    P_StrandWerzLetters(1, 2, 9, range);
    EXPECT_EQ(range, "21");
    P_StrandWerzLetters(1, 3, 2, range);
    EXPECT_EQ(range, "");
    P_StrandNodeLettersRange(1, -4, 1, range);
    EXPECT_EQ(range, "15");
}

// A strand code of 0 or below counts as no heat generators.
TEST_F(InstallationTopology, EmptyStrandCodes)
{
    for (std::int32_t code : {0, -5}) {
        ProjectBuilder b;
        b.strand(1);
        EDaten.KonzepE.xAnzE.Code = 2;
        EDaten.KonzepE.AnzWiE[2].Code = code;
        EDaten.KonzepE.VerbSubAbs[2].Code = 1;
        EXPECT_EQ(f_StrandWerzCount(2), 0) << code;
        EXPECT_EQ(f_WerzNumber(2, 1), 0) << code;
        EXPECT_EQ(f_WerzOwnVerbNumber(2, 1), 0) << code;
        EXPECT_EQ(werz_letters(2), "") << code;
        EXPECT_EQ(f_WerzCount(), 1) << code;
    }
}

TEST_F(InstallationTopology, RoomCountAndRoomNumbering)
{
    ProjectBuilder().strand(3).strand(2).sets(49, {"45", "123"});
    EXPECT_EQ(f_WARaumCount(), 2);
    // Room r is set R - r + 1.
    EXPECT_EQ(f_WARaumOfLetter(1), 1);
    EXPECT_EQ(f_WARaumOfLetter(5), 2);
    EXPECT_EQ(f_WARaumOfLetter(6), 0);
    EXPECT_EQ(f_WARaumWerzCount(1), 3);
    EXPECT_EQ(f_WARaumWerzCount(3), 0);
    EXPECT_EQ(f_WARaumRevIndex(1), 2);
    std::string out;
    P_WARaumWerzLetters(1, out);
    EXPECT_EQ(out, "321");
    EXPECT_EQ(f_StrandWARaum(2), 2);
    EXPECT_EQ(f_VerbWARaum(8), 2);
    EXPECT_EQ(f_AKItemWARaum(f_VerbToAKItem(8)), 2);
    EXPECT_EQ(f_AKItemWARaum(1), 1);
    EXPECT_EQ(f_AKItemWARaum(3), 2); // chimney section above the joints: last strand
    EXPECT_EQ(f_AKItemWARaum(0), 1);

    // WARaumEN above 30 is read as one room; room 1 is then set 1.
    struct Row {
        std::int32_t stored, count, room1Letters;
    };
    for (Row r : {Row{0, 0, 0}, Row{30, 30, 0}, Row{31, 1, 2}, Row{95, 1, 2}, Row{-3, 0, 0}}) {
        EDaten.E2B.WARaumEN = r.stored;
        EXPECT_EQ(f_WARaumCount(), r.count) << r.stored;
        EXPECT_EQ(f_WARaumLetterCount(1), r.room1Letters) << r.stored;
    }
}

// Letters are exact bytes: element 36 is "a", element 10 is "A".
TEST_F(InstallationTopology, LettersAreCaseSensitive)
{
    ProjectBuilder b;
    for (int s = 1; s <= 7; ++s) b.strand(3); // 42 connecting-piece sections
    b.finish();
    EXPECT_EQ(vx::element_letter(10), 'A');
    EXPECT_EQ(vx::element_letter(36), 'a');
    EXPECT_EQ(f_StrandOfVerb(10), 2);
    EXPECT_EQ(f_StrandOfVerb(36), 6);
    EXPECT_EQ(verb_letters(2), "789CBA");
    EXPECT_EQ(verb_letters(6), "VWXaZY");
    EXPECT_FALSE(vx::has_element("A", 36));
    EXPECT_TRUE(vx::has_element("A", 10));
    EXPECT_EQ(vx::reduce_letter_set("aA b1A", "A1"), "1A");
    std::string text = "Aa";
    vx::remove_letters_of("a", text);
    EXPECT_EQ(text, "A");
}

TEST_F(InstallationTopology, ItemConversions)
{
    struct Row {
        std::int32_t item, kind;
    };
    for (Row r : {Row{-1, 0}, Row{0, 2}, Row{1, 2}, Row{33, 2}, Row{34, 1}, Row{95, 1}, Row{96, 0}}) {
        EXPECT_EQ(f_AKItemKind(r.item), r.kind) << r.item;
        EXPECT_EQ(f_AKItemKind2(r.item), r.kind) << r.item;
    }
    EXPECT_EQ(f_VerbToAKItem(1), 34);
    EXPECT_EQ(f_AKItemToVerb(95), 62);
    EXPECT_EQ(f_AKItemToScho(33), 33);
}

TEST_F(InstallationTopology, CalculationMethodAndConnectingPieces)
{
    struct Row {
        std::int32_t heaters, berEfbAlsEfb;
        bool efb;
    };
    for (Row r : {Row{1, 2, true}, Row{1, 1, false}, Row{1, 0, false}, Row{2, 2, false}}) {
        ProjectBuilder b;
        b.strand(r.heaters);
        CommonData3.BerEfbAlsEfb.Code = r.berEfbAlsEfb;
        EXPECT_EQ(f_IsEFBCalc(), r.efb) << r.heaters << " " << r.berEfbAlsEfb;
        EXPECT_EQ(f_IsMFBCalc(), !r.efb);
    }
    ProjectBuilder b;
    EXPECT_TRUE(f_IsMultiWerz()); // also without heat generators

    // Connecting pieces are optional for one heat generator or LageVerlauf 4.
    b.strand(1).connecting_pieces(false);
    EXPECT_TRUE(f_VerbstOptional());
    EXPECT_FALSE(f_HasVerbst());
    EXPECT_FALSE(f_AKItemPresent(34));
    EXPECT_TRUE(f_AKItemPresent(1));
    EXPECT_EQ(vx::werz_verb_path_letters(1), "");
    b.strand(1);
    EXPECT_TRUE(f_HasVerbst());
    EDaten.KonzepE.LageVerlauf.Code = 4;
    EXPECT_FALSE(f_HasVerbst());
}

TEST_F(InstallationTopology, DomesticIndustrialAndEdition)
{
    ProjectBuilder b;
    b.industrial();
    EXPECT_TRUE(f_IsIndustrial());
    EXPECT_FALSE(f_IsDomestic());
    EditionCode = 90; // a customer edition computes domestic installations only
    EXPECT_FALSE(f_IsIndustrial());
    EXPECT_TRUE(f_IsDomestic());
}

TEST_F(InstallationTopology, Kategorie71)
{
    // Allowed: several heat generators, each on a strand of its own with one
    // connecting piece, domestic, air-flue system 21.
    ProjectBuilder b;
    b.strand(1, 2).strand(1, 2).air(2, 21);
    EDaten.WerzE[1].KategorieVorwahl.Code = 71;
    EDaten.WerzE[1].Kategorie.Code = 71;
    EXPECT_TRUE(f_CheckWerzKategorie71());
    EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, 71);

    // A silencer in a connecting piece forbids it, and the categories fall back.
    EDaten.KonzepE.ASDVorh.Code = 2;
    EDaten.KonzepE.ASD[1].EinbauOrt.Code = 11;
    EXPECT_FALSE(f_CheckWerzKategorie71());
    EXPECT_EQ(EDaten.WerzE[1].KategorieVorwahl.Code, 70);
    EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, 70);

    // Common line (kind 1 strands) forbids it as well.
    ProjectBuilder().strand(1).strand(1).air(2, 21);
    EXPECT_FALSE(f_CheckWerzKategorie71());
}

// Whether the stabiliser sits on a connected path is asked of the flue paths
// only when it sits in a connecting piece (tested with the paths).
TEST_F(InstallationTopology, DraughtStabiliserOnConnectedPath)
{
    ProjectBuilder b;
    b.strand(2);
    TKonzepE& k = EDaten.KonzepE;
    EXPECT_FALSE(f_NLVOnConnectedPath());
    k.NLVVorh.Code = 2;
    k.NLV.EinbauOrt.Code = 12; // bottom of the chimney
    EXPECT_TRUE(f_NLVOnConnectedPath());
    k.NLV.EinbauOrt.Code = 22; // in a chimney section
    EXPECT_TRUE(f_NLVOnConnectedPath());
    k.NLV.EinbauOrt.Code = 21; // in a connecting piece, but no heat generator connected
    k.NLV.EinbauAbsNr.Code = 4;
    b.connected(1, false).connected(2, false);
    EXPECT_FALSE(f_NLVOnConnectedPath());
    EXPECT_EQ(f_ConnectedWerzCount(), 0);
}

} // namespace
