#include "chimney/air_gap_rules.h"

#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using vx::test::letters;
using vx::test::sel;

// One strand below four chimney sections, all in one product set.
class ChimneyGaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).chimney(4).sets(102, {letters({1, 2, 3, 4})}).finish();
        ASSERT_EQ(f_SchoSectionCount(), 4);
        ASSERT_EQ(EDaten.E2B.SManEN, 1);
    }
    static void modes(std::array<std::int32_t, 4> m)
    {
        for (int c = 1; c <= 4; ++c) EDaten.RiSpaMatB[c] = m[c - 1];
    }
    static std::array<std::int32_t, 4> modes()
    {
        return {EDaten.RiSpaMatB[1], EDaten.RiSpaMatB[2], EDaten.RiSpaMatB[3], EDaten.RiSpaMatB[4]};
    }
};

TEST_F(ChimneyGaps, ModesPropagateUpwards)
{
    struct Case {
        std::array<std::int32_t, 4> before, after;
    };
    const Case cases[] = {
        // A counter-current section above another mode takes that mode; a
        // co-current one carries on upwards.
        {{500, 530, 520, 530}, {500, 500, 520, 520}},
        // Counter-current air stays only above counter-current sections.
        {{530, 530, 500, 530}, {530, 530, 500, 500}},
        {{520, 500, 410, 530}, {520, 520, 520, 520}},
    };
    for (const Case& c : cases) {
        modes(c.before);
        P_PropagateChimneyGapModes();
        EXPECT_EQ(modes(), c.after) << c.before[0] << " " << c.before[1] << " " << c.before[2] << " " << c.before[3];
    }
}

TEST_F(ChimneyGaps, SetOfTwoModesSplitsAndProductsTakeTheirFirstSectionsMode)
{
    EDaten.AKManE[1].Hersteller = sel(77);
    EDaten.AKManE[1].RiSpaMatE = sel(530);
    modes({500, 500, 520, 520});
    P_SetChimneyAirGapMat();
    ASSERT_EQ(EDaten.E2B.SManEN, 2);
    EXPECT_EQ(EDaten.E2B.SManES[1].Text, letters({3, 4}));
    EXPECT_EQ(EDaten.E2B.SManES[2].Text, letters({1, 2}));
    EXPECT_EQ(EDaten.AKManE[1].RiSpaMatE.Code, 520);
    EXPECT_EQ(EDaten.AKManE[2].RiSpaMatE.Code, 500);
    // The new set starts as a copy of the product it was split from.
    EXPECT_EQ(EDaten.AKManE[2].Hersteller.Code, 77);
}

TEST_F(ChimneyGaps, ThreeModesGiveThreeSets)
{
    modes({530, 500, 520, 520});
    P_SetChimneyAirGapMat();
    ASSERT_EQ(EDaten.E2B.SManEN, 3);
    std::string all;
    for (int i = 1; i <= 3; ++i) {
        const std::string& t = EDaten.E2B.SManES[i].Text;
        ASSERT_FALSE(t.empty());
        all += t;
        for (char c : t) EXPECT_EQ(EDaten.RiSpaMatB[f_DigitValue(c)], EDaten.AKManE[i].RiSpaMatE.Code) << i;
    }
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(ChimneyGaps, CounterCurrentRoutingForcesTheLowestSection)
{
    EDaten.KonzepE.Luftfuehrung = sel(26);
    modes({500, 500, 500, 500});
    P_SetChimneyAirGapMat();
    EXPECT_EQ(EDaten.RiSpaMatB[1], 530);
    EXPECT_EQ(EDaten.E2B.SManEN, 2);
}

} // namespace
