/*
 * Checks how the annular-gap mode is kept in step between the chimney sections (RiSpaMatB) and the
 * products covering them (RiSpaMatE). A test writes modes on one side, runs one rule and reads the
 * other side back; where sections of one product disagree, the rule also splits its set. The last
 * three tests use the same chimney for height and length edits, default lengths and the outlet
 * fitting. Everything passes through the global EDaten, so inputs must be written after the
 * project is built and before the rule runs.
 */
#include "chimney/air_gap_rules.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/pages/product_pages.h"
#include "chimney/product_rules.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"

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
        // The tests below count sets after a split, which means something only when they start
        // from four sections and a single set.
        ASSERT_EQ(f_SchoSectionCount(), 4);
        ASSERT_EQ(EDaten.E2B.SManEN, 1);
    }
    // The array counts from 0 and the record from 1: m[0] is section 1, the lowest.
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
    // Listed from the lowest section up. In the first row section 2 (530) stands on 500 and
    // becomes 500, section 3 keeps 520, and section 4 (530) stands on 520 and becomes 520.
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
    // The existing set 1 keeps the upper sections 3 and 4, while the new set 2 receives 1 and 2.
    // The 530 stored in the product beforehand is lost, because the sections decide: set 1 gets
    // 520 and set 2 gets 500.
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
    // Which set gets which mode is left open. It is enough that no set is empty and that each
    // section agrees with the product covering it.
    for (int i = 1; i <= 3; ++i) {
        const std::string& t = EDaten.E2B.SManES[i].Text;
        ASSERT_FALSE(t.empty());
        all += t;
        for (char c : t) EXPECT_EQ(EDaten.RiSpaMatB[f_DigitValue(c)], EDaten.AKManE[i].RiSpaMatE.Code) << i;
    }
    // Four letters in total, shared as one, one and two, so the split neither drops nor adds a
    // section.
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(ChimneyGaps, CounterCurrentRoutingForcesTheLowestSection)
{
    EDaten.KonzepE.Luftfuehrung = sel(26);
    modes({500, 500, 500, 500});
    P_SetChimneyAirGapMat();
    // Routing 26 changes section 1 from 500 to 530 before the sets are formed. The sections above
    // do not all follow, hence two sets from four equal inputs.
    EXPECT_EQ(EDaten.RiSpaMatB[1], 530);
    EXPECT_EQ(EDaten.E2B.SManEN, 2);
}

// ---- gap mode by the operating pressure --------------------------------------------------

TEST_F(ChimneyGaps, GapModeFollowsTheOperatingPressure)
{
    // The rule acts for C10 appliances; the product is a pipe in a shaft.
    EDaten.WerzE[1].Kategorie = sel(71);
    EDaten.AKManE[1].Kategorie = sel(36001);
    struct Case {
        int betriebsweise, before, after;
    };
    // Operating mode 2 turns 500 and 410 into 520, and mode 1 turns 520 back into 500. A gap of
    // 530 is left as it is in both.
    const Case cases[] = {
        {2, 500, 520}, {2, 410, 520}, {2, 530, 530}, {1, 520, 500}, {1, 530, 530}, {1, 500, 500},
    };
    for (const Case& c : cases) {
        EDaten.KonzepE.Betriebsweise = sel(c.betriebsweise);
        // Written again for each case, because the previous call may have changed the product's
        // mode.
        EDaten.AKManE[1].RiSpaMatE = sel(c.before);
        P_ChimneyGapByRule(1);
        EXPECT_EQ(EDaten.AKManE[1].RiSpaMatE.Code, c.after) << c.betriebsweise << " " << c.before;
    }
    // The sections follow the product.
    EDaten.KonzepE.Betriebsweise = sel(2);
    EDaten.AKManE[1].RiSpaMatE = sel(500);
    P_ChimneyGapByRule(1);
    EXPECT_EQ(modes(), (std::array<std::int32_t, 4>{520, 520, 520, 520}));

    // Without C10 appliances the gap is the user's.
    EDaten.WerzE[1].Kategorie = sel(30);
    // The operating mode is still 2, which made 520 out of 500 above. The unchanged 500 is
    // therefore due to the appliance category alone.
    EDaten.AKManE[1].RiSpaMatE = sel(500);
    P_ChimneyGapByRule(1);
    EXPECT_EQ(EDaten.AKManE[1].RiSpaMatE.Code, 500);
}

TEST_F(ChimneyGaps, SectionsOfAProductWithoutInnerPipeAreClosed)
{
    // The category overrules the modes: product and sections agree on 520 here, yet both end at
    // 500.
    EDaten.AKManE[1].Kategorie = sel(30002);
    EDaten.AKManE[1].RiSpaMatE = sel(520);
    modes({520, 520, 520, 520});
    P_SetChimneyGapFromProducts();
    EXPECT_EQ(modes(), (std::array<std::int32_t, 4>{500, 500, 500, 500}));
    EXPECT_EQ(EDaten.AKManE[1].RiSpaMatE.Code, 500);
}

// ---- heights and lengths ------------------------------------------------------------------

TEST_F(ChimneyGaps, HeightAndLengthEditsStayConsistent)
{
    TAKGeoE& g = EDaten.AKGeoE[1];
    // The edit callbacks have no parameters and find the geometry to correct through this global.
    CurrentAKItem = 1;
    // The factor carries the sign of the height: -1 times 6.0 gives H = -6.0. The length of 5.0
    // would be shorter than that height difference and is raised to 6.0.
    g.HXFak = sel(-1);
    g.HX = vx::test::num(6.0);
    g.L = vx::test::num(5.0);
    P_SchoHXChanged();
    EXPECT_DOUBLE_EQ(g.H.Value, -6.0);
    EXPECT_DOUBLE_EQ(g.L.Value, 6.0);

    g.HXFak = sel(1);
    g.HX = vx::test::num(4.0);
    g.H = vx::test::num(4.0);
    // The other direction: now the length is the edited value, so a length of 3.0 pulls HX and H
    // down from 4.0 to 3.0.
    g.L = vx::test::num(3.0);
    P_SchoLChanged();
    EXPECT_DOUBLE_EQ(g.HX.Value, 3.0);
    EXPECT_DOUBLE_EQ(g.H.Value, 3.0);
}

TEST_F(ChimneyGaps, DefaultLengthsInThePartnerEditionOnly)
{
    EDaten.AKGeoE[34].L = vx::test::num(0.0);
    EDaten.AKGeoE[1].H = vx::test::num(0.0);
    EDaten.AKGeoE[1].HXFak = sel(1);
    // Without the edition code set further down, zero lengths must stay zero; the same calls fill
    // them in afterwards.
    P_AKGeoDefaultLength(34);
    P_AKGeoDefaultLength(1);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[34].L.Value, 0.0);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].HX.Value, 0.0);

    EditionCode = 10;
    P_AKGeoDefaultLength(34);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[34].L.Value, 2.5);
    P_AKGeoDefaultLength(-1); // the top section's set
    // Worked out here as well, because -1 names no set: the top section's letter leads to the set
    // that holds its geometry.
    const int top = f_SManSetOfLetter(f_SchoSectionCount());
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[top].HX.Value, 4.0);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[top].H.Value, 4.0);
    // An undefined length gets no default.
    EDaten.AKGeoE[35].L = vx::test::num(Undefiniert);
    // Zero and undefined are different states: 0.0 was replaced by 2.5 above, while the undefined
    // marker has to survive.
    P_AKGeoDefaultLength(35);
    EXPECT_TRUE(f_IsUndefined(EDaten.AKGeoE[35].L.Value));
}

TEST_F(ChimneyGaps, OutletFittingOfAnotherMakerFallsBackToThePlainOutlet)
{
    TWidE& w = EDaten.KonzepE.MuendWid;
    // The angle and loss value belong to this fitting. When the kind falls back to 90 they must go
    // to zero too, or the plain outlet would carry another fitting's numbers.
    w.Art = sel(95, "no such fitting");
    w.Win = vx::test::num(0.5);
    w.Zeta = vx::test::num(1.2);
    P_CheckOutletFittingKind(11);
    EXPECT_EQ(w.Art.Code, 90);
    EXPECT_DOUBLE_EQ(w.Win.Value, 0.0);
    EXPECT_DOUBLE_EQ(w.Zeta.Value, 0.0);
}

} // namespace
