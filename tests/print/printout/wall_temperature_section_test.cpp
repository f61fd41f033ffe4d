// The wall-temperature section of the additional results: the temperature
// profile through the wall of every chimney section, the highest section
// first, on a project with a two-section chimney.
#include "printout_fixture.h"

#include "calc/record/calc_data.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "printout/extra_results.h"
#include "support/project_builder.h"
#include "texts/format/value_format.h"

namespace {

using vx::test::ProjectBuilder;

class WallTemperatureSection : public vx::testing::PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        ProjectBuilder b;
        b.strand(1)
            .chimney(2)
            .heater(1, 20, 433, 10)
            .chimney_product(1, [](TAKManE& p) { vx::test::pipe_product(p, 0.15, 0.05, 0.05); })
            .finish();
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        print_settings();
        ResultsValid = 1;
        CommonData0.SchichtTUmg.Value = 293;
    }
    // Flue-gas temperature (K) and inner heat-transfer coefficient at the
    // entry of chimney section n in case 0.
    static void section(int n, double te, double alphaI)
    {
        TBA& a = BDaten.Ber[0].A[AKItemSections[n].Nr[1]];
        a.TE[0] = te;
        a.alphaI = alphaI;
    }
};

TEST_F(WallTemperatureSection, ListsTheProfileOfEverySectionFromTheTopDown)
{
    ASSERT_EQ(f_SchoSectionCount(), 2);
    section(1, 473, 20);
    section(2, 423, 3); // below the least inner coefficient of 4 W/(m2 K)
    const auto lines = window_lines([](int& y) { P_PrintWallTemperatureSection(y, true); });
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    const auto t = [](double kelvin) { return f_FmtValueUnit(12, 2, kelvin); };
    const std::string layer = f_FmtValueUnit(1, 3, 0.05);
    // Hand calculation per metre of a round wall: inner 0.15 m, outer
    // 0.25 m, ln(0.25/0.15) / (2 pi 0.05) = 1.626 K m/W through the layer,
    // 1 / (alpha pi d) at both faces with 8 W/(m2 K) outside and 20 (at
    // least 4) inside, 20 degC around.
    // Section 2: 130 K / (0.531 + 1.626 + 0.159) = 56.1 W/m: 150 - 29.8 =
    // 120 degC inside, 20 + 8.9 = 29 degC outside. Section 1: 180 K /
    // (0.106 + 1.626 + 0.159) = 95.2 W/m: 190 and 35 degC. The rows name
    // the flue gas, the inner surface (not the outer one), the outside of the
    // layer and the surroundings.
    EXPECT_EQ(text, "T2164\n"
                    "M40860 %% %%\n"
                    "M98740 %% %%\n"
                    "T94 2\n"
                    "   T428\t\t" + t(423) + "\n"
                    "   T32\t\t" + t(393) + "\n"
                    "   ?\t" + layer + "\t" + t(302) + "\n"
                    "   T2443\t\t" + t(293) + "\n"
                    "T94 1\n"
                    "   T428\t\t" + t(473) + "\n"
                    "   T32\t\t" + t(463) + "\n"
                    "   ?\t" + layer + "\t" + t(308) + "\n"
                    "   T2443\t\t" + t(293) + "\n");
}

// The temperatures through the wall are the main case's, at nominal heat
// output, and are read beside the temperature condition's table of another
// case and place: the sentence under the title names their load, with every
// heat generator in operation where several share the chimney.
class WallTemperatureLoad : public vx::testing::PrintoutTest {};

TEST_F(WallTemperatureLoad, TheSentenceUnderTheTitleNamesTheLoadCase)
{
    struct Case {
        const char* name;
        int heaters;
        const char* sentence;
    } const cases[] = {
        {"one heat generator", 1, "M98740 %% %%"},
        {"two on one strand", 2, "M98741 %% %%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectBuilder b;
        b.strand(c.heaters).chimney(2);
        for (int w = 1; w <= c.heaters; ++w) b.heater(w, 20, 433, 10);
        b.finish();
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        print_settings();
        ResultsValid = 1;
        const auto lines = window_lines([](int& y) { P_PrintWallTemperatureSection(y, true); });
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "M40860 %% %%");
        EXPECT_EQ(lines[2], c.sentence);
    }
}

} // namespace
