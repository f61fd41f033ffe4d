#include "heaters/required_cross_section.h"

#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "shell/editions/editions.h"
#include "texts/texts_state.h"

#include "support/bound_rows.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using vx::test::sel;

// A square outlet of a given free area (no corner radius, one flue; the
// side 0.1772 m stays when sides are rounded down to centimetres).
TQuerschnittE square_outlet(double area)
{
    TQuerschnittE q;
    q.QForm = sel(3);
    q.QZ = sel(1);
    q.QX.Value = std::sqrt(area);
    q.QY.Value = std::sqrt(area);
    return q;
}

// A rectangular outlet (sides in whole millimetres, so the rounding of the
// sides to centimetres leaves them).
TQuerschnittE rect_outlet(double a, double b)
{
    TQuerschnittE q;
    q.QForm = sel(4);
    q.QZ = sel(1);
    q.QX.Value = a;
    q.QY.Value = b;
    return q;
}

// Strand 1 with two heat generators on one common section, strand 2 with
// one; every connecting piece in one product set (item 34) until a test
// chooses the set's letters.
class RequiredSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1).sets(60, {"1", "2", "3"});
        for (int w = 1; w <= 3; ++w) b.heater(w, 20.0, 450.0, 10.0);
        b.finish();
        P_BuildPaths();
        vx::reset_required_section_state();
        for (int w = 1; w <= 3; ++w) EDaten.WerzE[w].QS[1] = square_outlet(0.0314);
    }
    // The connecting-piece letter whose item carries exactly these heat generators.
    static char piece_carrying(const std::string& heaters)
    {
        for (int v = 1; v <= f_VerbSectionCount(-1); ++v) {
            std::string s;
            P_WerzLettersUsingItem(v + 33, s);
            if (s == heaters) return f_DigitChar(v);
        }
        ADD_FAILURE() << "no connecting piece carries " << heaters;
        return '0';
    }
    // The data set of heat-generator letter w (normalising the sets may reorder them).
    static TWerzE& heater(int w) { return EDaten.WerzE[f_WerzSetOfLetter(w)]; }
    static void set_letters(const std::string& letters) { EDaten.E2B.VManES[1].Text = letters; }
};

TEST_F(RequiredSection, EightyPercentOfTheSumPerItemAndAtLeastTheLargestOutlet)
{
    set_letters(std::string(1, piece_carrying("12")));
    ResultsValid = true;
    EXPECT_NEAR(f_AKSetRequiredArea(34, 1, false), 0.05024, 1e-12);
    EXPECT_FALSE(ResultsValid);
    // Each item is summed on its own: another item with one heat generator
    // of 0.06 m2 raises the result to its outlet.
    heater(3).QS[1] = rect_outlet(0.3, 0.2);
    set_letters(std::string(1, piece_carrying("12")) + piece_carrying("3"));
    EXPECT_NEAR(f_AKSetRequiredArea(34, 1, false), 0.06, 1e-12);
    // Kind 2 reads the second sections, which are empty here.
    EXPECT_EQ(f_AKSetRequiredArea(34, 2, false), 0.0);
    EXPECT_EQ(f_AKSetRequiredArea(0, 1, false), 0.0);
    EXPECT_EQ(f_AKSetRequiredArea(96, 1, false), 0.0);
}

TEST_F(RequiredSection, HeaterWithoutOutletStopsTheSizingAndNamesItsLetter)
{
    heater(3).QS[1].QX.Value = 0.0;
    set_letters(std::string(1, piece_carrying("12")) + piece_carrying("3"));
    vx::gTexts.MeldLog.clear();
    EXPECT_EQ(f_AKSetRequiredArea(34, 1, true), 0.0);
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].kind, mkWarning);
    EXPECT_EQ(vx::gTexts.MeldLog[0].title, "T2022");
    EXPECT_EQ(vx::gTexts.MeldLog[0].text.rfind("M30006 3", 0), 0u) << vx::gTexts.MeldLog[0].text;
    vx::gTexts.MeldLog.clear();
    EXPECT_EQ(f_AKSetRequiredArea(34, 1, false), 0.0);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    // Nothing is sized from the items before it.
    EDaten.AKManE[34].QS[1] = vx::test::round_section(0.1);
    P_AKSetFlueDimension(34, false);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[34].QS[1].QX.Value, 0.1);
}

TEST_F(RequiredSection, DiameterFromTheArea)
{
    set_letters(std::string(1, piece_carrying("3")));
    TAKManE& p = EDaten.AKManE[34];
    p.Kategorie = sel(30001);
    p.QS[1] = vx::test::round_section(0.1);
    p.QS[1].QZ = sel(1);
    // The size goes through the row of the side: without one nothing is stored.
    P_AKSetFlueDimension(34, false);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.1);
    vx::test::BoundRows rows({&p.QS[1].QX});
    P_AKSetFlueDimension(34, false);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.2); // sqrt(0.0314 x 4 / pi), 3 decimals
    EXPECT_FALSE(PendingQSSnap);
    // The partner edition sizes negative-pressure flues from 130 mm.
    heater(3).QS[1] = rect_outlet(0.1, 0.05);
    P_AKSetFlueDimension(34, false);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.08);
    EditionCode = 10;
    P_AKSetFlueDimension(34, false);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.13);
    EDaten.KonzepE.Betriebsweise = sel(2);
    P_AKSetFlueDimension(34, false);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.08);
}

TEST_F(RequiredSection, RoundDownToCentimetres)
{
    const std::pair<double, double> cases[] = {{0.1234, 0.12}, {0.129, 0.129}, {0.2, 0.2}, {0.005, 0.005},
                                               {0.0149, 0.0149}};
    for (auto [x, want] : cases) EXPECT_NEAR(f_AKRoundDown2(x), want, 1e-12) << x;
    EXPECT_TRUE(f_IsUndefined(f_AKRoundDown2(Undefiniert)));
}

TEST_F(RequiredSection, FillsOnlyOpenSides)
{
    set_letters(std::string(1, piece_carrying("3")));
    TAKManE& p = EDaten.AKManE[34];
    p.Kategorie = sel(30001);
    p.QS[1].QForm = sel(1);
    p.QS[1].QZ = sel(1);
    p.QS[1].QX.Value = Undefiniert;
    p.QS[1].QY.Value = Undefiniert;
    vx::test::BoundRows rows({&p.QS[1].QX});
    EXPECT_FALSE(f_FillMissingQSDims(34));
    EXPECT_TRUE(f_IsUndefined(p.QS[1].QX.Value));
    p.QS[1].QX.Value = 0.0;
    p.QS[1].QY.Value = 0.0;
    EXPECT_TRUE(f_FillMissingQSDims(34));
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.2);
    EXPECT_FALSE(PendingQSSnap);
    // A snap left pending by a product take-over is done once, then cleared,
    // even with nothing open.
    PendingQSSnap = true;
    EXPECT_TRUE(f_FillMissingQSDims(34));
    EXPECT_FALSE(PendingQSSnap);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.2);
}

TEST_F(RequiredSection, OuterSectionOfAShaftWithPipe)
{
    set_letters(std::string(1, piece_carrying("3")));
    TAKManE& p = EDaten.AKManE[34];
    p.Kategorie = sel(31001);
    EXPECT_TRUE(f_AKManShaftWithPipe(34));
    EXPECT_FALSE(f_AKManShaftWithAirShaft(34));
    p.Kategorie = sel(31100);
    EXPECT_TRUE(f_AKManShaftWithAirShaft(34));
    p.Kategorie = sel(30001); // no outer section: nothing happens, nothing is invalidated
    ResultsValid = true;
    P_AKSetOuterDimension(34, false);
    EXPECT_TRUE(ResultsValid);
}

TEST_F(RequiredSection, DefaultCornerRadiusOnlyForSquareAndRectangularSections)
{
    TQuerschnittE& q = EDaten.AKManE[1].QS[1];
    q.QForm = sel(10001);
    EXPECT_FALSE(f_AKQSetDefaultCornerRadius(1, 1));
    q.QForm = sel(4);
    q.QX.Value = 0.2;
    q.QY.Value = 0.3;
    q.EckenRadius.State = 1;
    EXPECT_TRUE(f_AKQSetDefaultCornerRadius(1, 1));
    EXPECT_GT(q.EckenRadius.Value, 0.0);
    EXPECT_FALSE(f_AKQSetDefaultCornerRadius(1, 3));
    EXPECT_FALSE(f_AKQSetDefaultCornerRadius(-1, 1));
}

} // namespace
