// The breeching block of the printout: when it applies, and what it prints
// on a one-heater project whose chimney has two flues.
#include "print/printout/printout_fixture.h"

#include "calc/record/calc_data.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "core/environment/environment_state.h"
#include "heaters/pages/breeching_block.h"
#include "support/project_builder.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using vx::test::ProjectBuilder;
using vx::test::sel;

// Flue counts of the own connecting piece (item 34), the common connecting
// piece (item 35) and the chimney (item 1), each in a product set of its own.
void breeching_project(int ownPiece, int commonPiece, int chimney, bool singleInlet)
{
    ProjectBuilder b;
    b.strand(1)
        .single_inlet_method(singleInlet)
        .heater(1, 20, 433, 10)
        .sets(86, {vx::test::letters({1}), vx::test::letters({2})})
        .verb_product(1, [&](TAKManE& p) {
            // The three product callbacks set the flue count in QZ of the first cross section,
            // each from its own parameter, so the counts along the path can be varied
            // independently.
            vx::test::pipe_product(p, 0.13, 0.02, 0.04);
            p.QS[1].QZ = sel(ownPiece);
        })
        .verb_product(2, [&](TAKManE& p) {
            vx::test::pipe_product(p, 0.13, 0.02, 0.04);
            p.QS[1].QZ = sel(commonPiece);
        })
        .chimney_product(1, [&](TAKManE& p) {
            vx::test::pipe_product(p, 0.13, 0.03, 0.04);
            p.QS[1].QZ = sel(chimney);
        })
        .finish();
    // The queries under test work on the built paths. On a reset project without any path they
    // answer -1 and false, so this has to follow finish().
    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
}

// One set of flue counts with the expected answers. firstPos counts from 1 along the path but
// passes over the first item: counts 2, 1, 1 give -1, although maxChannels is 2. A split needs
// such a later position, a maximum of exactly two flues and the single-inlet method, so 1, 2, 3
// has position 2 and still no split.
struct TBreechingCase {
    const char* name;
    int own, common, chimney;
    bool singleInlet;
    int firstPos, maxChannels;
    bool split;
};

class BreechingApplies : public ::testing::TestWithParam<TBreechingCase> {
protected:
    // The project is global, so each case has to leave it empty for the next one.
    void TearDown() override { vx::test::reset_engine_project(); }
};

// The path runs 34 (own piece), 35 (common piece), 1 (chimney).
const TBreechingCase kBreechingCases[] = {
    {"SplitBehindTheConnectingPieces", 1, 1, 2, true, 3, 2, true},
    {"SplitBehindTheFirstItem", 1, 2, 2, true, 2, 2, true},
    {"OnlyTheFirstItemHasTwoFlues", 2, 1, 1, true, -1, 2, false},
    {"AThreeFlueItemFurtherOn", 1, 2, 3, true, 2, 3, false},
    {"MultiInletCalculation", 1, 1, 2, false, 3, 2, false},
    {"NoItemWithSeveralFlues", 1, 1, 1, true, -1, 1, false},
};

TEST_P(BreechingApplies, ByTheFlueCountsOfThePath)
{
    const TBreechingCase& c = GetParam();
    breeching_project(c.own, c.common, c.chimney, c.singleInlet);
    EXPECT_EQ(f_FirstMultiChannelPos(), c.firstPos);
    EXPECT_EQ(f_MaxItemChannels(), c.maxChannels);
    EXPECT_EQ(f_HasBreechingSplit(), c.split);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Paths, BreechingApplies, ::testing::ValuesIn(kBreechingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BreechingPaths, WithoutAnyPathThereIsNoItem)
{
    vx::test::reset_engine_project();
    EXPECT_EQ(f_MaxItemChannels(), -1);
    EXPECT_EQ(f_FirstMultiChannelPos(), -1);
    EXPECT_FALSE(f_HasBreechingSplit());
}

// Prepares a project with a split, two loads and a small method text in a program folder of its
// own. The calculation is not run: the tests write the few results the printout reads through
// results().
class BreechingBlock : public vx::testing::PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        breeching_project(1, 1, 2, true);
        print_settings();
        // Marks the results as valid by hand, since no calculation sets this here.
        ResultsValid = 1;
        // The heat generator has a minimal load: two columns.
        EDaten.WerzE[1].QNminAngegeben = vx::test::code(2);
        EDaten.WerzE[1].QN[1] = vx::test::num(8);
        folder_ = std::string(VX_TEST_TMP) + "/breeching_block";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ProgramFolder = folder_ + "/";
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a test prints it.
        std::ofstream(folder_ + "/vbx_tmfz_DEU.txt") << "Method of the split.";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        PrintoutTest::TearDown();
    }
    // Results of one case at the chimney's first section and of heat
    // generator 1.
    static void results(int c, double pw, double tw, double supplyAir, double pze, double te, double m, double co2)
    {
        TBer& b = BDaten.Ber[c];
        b.WerzErg[1].PW = pw;
        b.WerzErg[1].TW = tw;
        b.WerzErg[1].ZuluftBedarf = supplyAir;
        // The index comes from the sections built by breeching_project, so the project must exist
        // before results are written.
        TBA& a = b.A[AKItemSections[1].Nr[1]];
        a.PZe = pze;
        a.TE[0] = te;
        a.m = m;
        a.CO2 = co2;
    }
    std::string folder_;
};

TEST_F(BreechingBlock, PrintsTheMethodAndBothSidesPerLoad)
{
    ASSERT_TRUE(f_HasBreechingSplit());
    ASSERT_GE(AKItemSections[1].Nr[1], 1);
    // Case 0 the nominal load, case 1 the minimal load. The connecting
    // piece needs 14.57 - 10 - 1.2 = 3.4 Pa (nominal) and 7 - 5 - 0.5 =
    // 1.5 Pa (minimal) up to the breeching; each of the two flues carries
    // half the mass flow.
    results(0, 10, 433.04, 1.2, 14.57, 420.26, 0.01234, 0.0912);
    results(1, 5, 383, 0.5, 7, 375.04, 0.006, 0.07);
    const auto lines = window_lines([](int& y) { P_PrintBreechingResults(y); });
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    // 273 K prints as zero degrees; dropping that leading digit leaves the unit just as the
    // formatter writes it.
    const std::string deg = f_FmtValueUnit(12, 2, 273).substr(1);
    // The minimal load stands in the left column, although it is case 1. Temperatures are 273 less
    // than the record: 420.26 gives 147,3. In the last block the mass flow is halved, 0.01234 to
    // 0,0062 kg/s, and the pressure is PZe less the supply air, 14.57 - 1.2 = 13,4 Pa and 7 - 0.5
    // = 6,5 Pa.
    EXPECT_EQ(text, "T1587\n"
                    "Method of the split.\n"
                    "T2089\n"
                    "T2644\tT2365\tT2544\n"
                    "T1748\t8 kW\t20 kW\n"
                    "T546\t7 %\t9,1 %\n"
                    "T49\t0,006 kg/s\t0,0123 kg/s\n"
                    "T63\t110" + deg + "\t160" + deg + "\n"
                    "T1569\t5 Pa\t10 Pa\n"
                    "T2544\t" + f_ProductSectionText(0, 1, 1) + "\n"
                    "T2791\n"
                    "T63\t102" + deg + "\t147,3" + deg + " M98952 %% %%\n"
                    "T1569\t1,5 Pa\t3,4 Pa M98953 %% %%\n"
                    "T2090\n"
                    "T2644\tT2365\tT2544\n"
                    "T1748\t8 kW\t20 kW\n"
                    "T546\t7 %\t9,1 %\n"
                    "T49\t0,003 kg/s\t0,0062 kg/s\n"
                    "T63\t102" + deg + "\t147,3" + deg + "\n"
                    "T1569\t6,5 Pa\t13,4 Pa\n"
                    "T2544\t" + f_ProductSectionText(0, 1, 1) + "\n");
}

TEST_F(BreechingBlock, WithoutASplitNothingIsPrinted)
{
    // Replaces the fixture's project. The two flues now sit in the first item of the path, which
    // does not count as a split.
    breeching_project(2, 1, 1, true);
    print_settings();
    EXPECT_TRUE(window_lines([](int& y) { P_PrintBreechingResults(y); }).empty());
}

TEST_F(BreechingBlock, AnOpenFireplaceKeepsOnlyTheHandedOverValues)
{
    // Without a minimal load one column: the nominal case.
    EDaten.WerzE[1].Kategorie = sel(80);
    // Filling case 0 is enough: SetUp entered a minimal load of 8 kW, but category 80 leaves just
    // the nominal column.
    results(0, 10, 433.04, 1.2, 14.57, 420.26, 0.01234, 0.0912);
    // Calls the inner block directly, so the heading and method text of the whole printout are not
    // among the expected lines. The pressure is again 14.57 - 10 - 1.2 = 3.37, shown as 3,4 Pa.
    const auto lines = window_lines([](int& y) { P_PrintBreechingBlock(y, 0, 1, 1); });
    const std::string deg = f_FmtValueUnit(12, 2, 273).substr(1);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "T2089", "T2791", "T63\t147,3" + deg + " M98952 %% %%",
                         "T1569\t3,4 Pa M98953 %% %%"}));
}

// The method text ships in German and English, switched on.
TEST(BreechingMethodText, ShipsInBothLanguages)
{
    for (const char* name : {"vbx_tmfz_DEU.txt", "vbx_tmfz_ENG.txt"}) {
        std::ifstream in(std::string(VX_SOURCE_DIR) + "/data/printout/" + name, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened reads as an empty text and fails here, with its name in the
        // message.
        EXPECT_GT(text.size(), 100u) << name;
        // Searching backwards from position 0 can match only at the very front, so ">>" further on
        // in the text does no harm.
        EXPECT_NE(text.rfind(">>", 0), 0u) << name;
    }
}

} // namespace
