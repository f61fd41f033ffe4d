/*
 * Checks how item, chimney and extension lengths are totalled and divided among three zones, and
 * when the cold-length rule applies. The tests write inputs into shared project globals such as
 * EDaten and CommonData0, call the functions, and read many results back from those same globals.
 * Statement order inside a test therefore matters, because later blocks build on settings and
 * results left by earlier ones. The fixture rebuilds the project before each test, and a derived
 * fixture adds a state in which the cold-length rule fails.
 */
#include "calc/geometry/item_lengths.h"
#include "exchange/automation.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "tests/support/calc_project.h"

#include <gtest/gtest.h>

namespace {

void expect3(const Arr<TZahl, 1, 3>& x, double a, double b, double c, const char* what)
{
    EXPECT_NEAR(x[1].Value, a, 1e-12) << what << " [1]";
    EXPECT_NEAR(x[2].Value, b, 1e-12) << what << " [2]";
    EXPECT_NEAR(x[3].Value, c, 1e-12) << what << " [3]";
}

// Only Value is written, so the State of each entry stays as it was. Leaving out c clears the
// third zone, which lets a test see the remainder arrive there.
void set3(Arr<TZahl, 1, 3>& x, double a, double b, double c = 0)
{
    x[1].Value = a;
    x[2].Value = b;
    x[3].Value = c;
}

class Lengths : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::make_project(1);
        JobEngineMode = false;
        // Two chimney geometry sets: sections 1 and 2 share set 1 (3 m each),
        // section 3 has set 2 (2 m).
        auto& e2b = EDaten.E2B;
        e2b.SGeoEN = 2;
        e2b.SGeoES[1].Text = "12";
        e2b.SGeoES[2].Text = "3";
        EDaten.AKGeoE[1].L.Value = 3;
        EDaten.AKGeoE[1].H.Value = 2.5;
        EDaten.AKGeoE[2].L.Value = 2;
        EDaten.AKGeoE[2].H.Value = 2;
        EDaten.HueS.Value = 1.5;
    }
    // One test switches the job mode on; resetting it here keeps it from leaking into tests
    // outside this fixture.
    void TearDown() override { JobEngineMode = false; }
};

TEST_F(Lengths, ItemLengthFromHeightAndBends)
{
    auto& g = EDaten.AKGeoE[40];
    g.H.Value = 3;
    // State 1 has the length derived from height and bends; State 0 further down makes the entered
    // value count.
    g.L.State = 1;
    EXPECT_DOUBLE_EQ(f_AKGeoLength(40), 3); // no fitting rows: the height
    g.Wid[1].Anz.Code = 3; // three bends of one row add their offset once
    g.Wid[1].Win.Value = 60;
    g.Wid[1].dL.Value = 1;
    g.Wid[5].Anz.Code = 1; // rows beyond 4 are not offsets
    g.Wid[5].Win.Value = 90;
    g.Wid[5].dL.Value = 5;
    // The height of 3 plus a single 0.5 for the row; counting all three bends would give 4.5.
    EXPECT_NEAR(f_AKGeoLength(40), 3.5, 1e-12);
    g.L.State = 0;
    g.L.Value = 4.12345;
    // The entered length is rounded to three decimals, as is the height below: 2.0004 becomes 2.0.
    EXPECT_DOUBLE_EQ(f_AKGeoLength(40), 4.123);
    g.H.Value = 2.0004;
    EXPECT_DOUBLE_EQ(f_AKGeoHeight(40), 2.0);
}

TEST_F(Lengths, ChimneyTotalsAndTheExtraTopHeight)
{
    EXPECT_DOUBLE_EQ(f_SchoTotalLength(-1), 8);   // 2 x 3 + 2, never HueS without a case
    EXPECT_DOUBLE_EQ(f_SchoTotalHeight(-1), 7);
    EXPECT_FALSE(f_HueSApplies());                // the top product is a shaft alone
    EDaten.AKManE[1].Kategorie.Code = 31001;      // pipe in shaft
    EXPECT_TRUE(f_HueSApplies());
    // 8 plus the 1.5 of HueS, now that the top product is a pipe in shaft.
    EXPECT_DOUBLE_EQ(f_SchoTotalLength(0), 9.5);
    EXPECT_DOUBLE_EQ(f_SchoTotalLength(4), 8);    // the existing-shaft variant has none
    EXPECT_DOUBLE_EQ(f_HueSAtTop(0, 1), 1.5);
    EXPECT_DOUBLE_EQ(f_HueSAtTop(0, 2), 0);
    // Common part: section 1 from its set plus HueS.
    EXPECT_DOUBLE_EQ(f_SchoListLengthSum(), 4.5);
    // Height 2.5 of set 1 plus 1.5.
    EXPECT_DOUBLE_EQ(f_SchoListHeightSum(), 4.0);
    // With an extension piece the top height gives way to the piece.
    EDaten.KonzepE.Verlaengerung.Code = 2;
    EDaten.AKGeoE[33].L.Value = 1.2;
    EDaten.AKGeoE[33].H.Value = 1;
    EXPECT_FALSE(f_HueSApplies());
    // 8 + 1.2: the piece is added and HueS drops out, although case 0 would otherwise include it.
    EXPECT_DOUBLE_EQ(f_SchoTotalLengthExt(0), 9.2);
    EXPECT_DOUBLE_EQ(f_SchoTotalHeightExt(0), 8);
}

TEST_F(Lengths, ZoneSplitOfTheChimney)
{
    CommonData0.AlterSObfLenAnt.Code = 2; // fractions entered
    // The fractions add up to 1.2, so the second is cut to the 0.3 left after the first and the
    // third zone gets nothing.
    set3(EDaten.SAntFKW, 0.7, 0.5);
    P_SplitSchoLenFKW(1, 10);
    expect3(EDaten.SAntFKW, 0.7, 0.3, 0, "fractions over 1");
    expect3(EDaten.SLenFKW, 7, 3, 0, "lengths");
    EXPECT_EQ(EDaten.SHausKontakt.Code, 200); // run 1
    EXPECT_DOUBLE_EQ(EDaten.SObfHausKontakt.Value, 1.0);

    CommonData0.AlterSObfLenAnt.Code = 1; // lengths entered
    set3(EDaten.SLenFKW, 1, 1);
    P_SplitSchoLenFKW(1, 3);
    // The third zone takes the remaining 1 of 3. Fractions are rounded, yet the lengths must still
    // be 1 and not 0.9999.
    expect3(EDaten.SAntFKW, 0.3333, 0.3333, 0.3333, "thirds, 4 decimals");
    expect3(EDaten.SLenFKW, 1, 1, 1, "lengths");

    EDaten.KonzepE.LageVerlauf.Code = 2; // no warm zone
    EDaten.SHausKontakt.Code = 200;
    // Lengths are still the entered side. With no third zone, the second absorbs the rest: 10 - 2
    // = 8, replacing the entered 3.
    set3(EDaten.SLenFKW, 2, 3);
    P_SplitSchoLenFKW(1, 10);
    expect3(EDaten.SAntFKW, 0.2, 0.8, 0, "run 2");
    expect3(EDaten.SLenFKW, 2, 8, 0, "run 2");
    // The split overwrites the contact code preset to 200; 125 corresponds to the fraction 0.25
    // and 100 to 0.
    EXPECT_EQ(EDaten.SHausKontakt.Code, 125);
    EXPECT_DOUBLE_EQ(EDaten.SObfHausKontakt.Value, 0.25);

    EDaten.SObfGanzFrei.Code = 2; // completely in the open
    EDaten.SObfGanzFrei.State = 1;
    P_SplitSchoLenFKW(1, 10);
    expect3(EDaten.SAntFKW, 1, 0, 0, "open");
    expect3(EDaten.SLenFKW, 10, 0, 0, "open");
    EXPECT_EQ(EDaten.SHausKontakt.Code, 100);
    EXPECT_DOUBLE_EQ(EDaten.SObfHausKontakt.Value, 0);
    // The split resets the State from 1 to 0 but leaves the chosen code alone.
    EXPECT_EQ(EDaten.SObfGanzFrei.State, 0);
    EXPECT_EQ(EDaten.SObfGanzFrei.Code, 2);
}

TEST_F(Lengths, ZoneSplitOfTheExtensionPieceAndOfItems)
{
    EDaten.KonzepE.Verlaengerung.Code = 2;
    EDaten.AKGeoE[33].L.Value = 2;
    EDaten.SVObfGanzFrei.Code = 2;
    EXPECT_DOUBLE_EQ(f_ExtLengthSplit(), 2);
    expect3(EDaten.AKGeoE[33].AntFKW, 1, 0, 0, "extension");
    expect3(EDaten.AKGeoE[33].LenFKW, 2, 0, 0, "extension");
    CommonData0.AlterSObfLenAnt.Code = 2;
    set3(EDaten.SAntFKW, 0.5, 0.5);
    // Case -1 leaves HueS out, so the fractions divide 8 into 4 and 4.
    EXPECT_DOUBLE_EQ(f_SchoLengthSplit(-1), 8);
    expect3(EDaten.SLenFKW, 4, 4, 0, "chimney by fractions");
    EDaten.KonzepE.Verlaengerung.Code = 1;
    EXPECT_EQ(f_ExtLengthSplit(), 0);

    auto& g = EDaten.AKGeoE[40];
    g.L.Value = 4;
    CommonData0.AlterAKObfLenAnt.Code = 1;
    set3(g.LenFKW, 1, 1);
    EXPECT_DOUBLE_EQ(f_AKGeoSplitLenFKW(40), 4);
    expect3(g.AntFKW, 0.25, 0.25, 0.5, "item fractions");
    expect3(g.LenFKW, 1, 1, 2, "item lengths");
    CommonData0.AlterAKObfLenAnt.Code = 2;
    g.L.Value = 10;
    set3(g.AntFKW, 0.6, 0.6);
    f_AKGeoSplitLenFKW(40);
    expect3(g.AntFKW, 0.6, 0.4, 0, "item fractions over 1");
    expect3(g.LenFKW, 6, 4, 0, "item lengths over L");
    // A length of 0 divides nothing; a negative one only in the engine job mode.
    CommonData0.AlterAKObfLenAnt.Code = 1;
    g.L.Value = -2;
    set3(g.LenFKW, 1, 0);
    set3(g.AntFKW, 0.1, 0.1);
    f_AKGeoSplitLenFKW(40);
    // With a negative length outside the job mode, the fractions keep their earlier values.
    EXPECT_DOUBLE_EQ(g.AntFKW[1].Value, 0.1);
    JobEngineMode = true;
    // The lengths are entered again so that the second call starts from the same input; now 1 / -2
    // gives -0.5.
    set3(g.LenFKW, 1, 0);
    f_AKGeoSplitLenFKW(40);
    EXPECT_DOUBLE_EQ(g.AntFKW[1].Value, -0.5);

    g.L.Value = 5;
    set3(g.AntFKW, 0.2, 0.3, 0.5);
    // Works from fractions to lengths even though the setting still says lengths are entered: 5 x
    // 0.2 = 1.
    EXPECT_DOUBLE_EQ(f_AKGeoFKWLengthsFromFractions(40), 5);
    expect3(g.LenFKW, 1, 1.5, 2.5, "lengths from fractions");
    set3(EDaten.SAntFKW, 0.25, 0.25, 0.5);
    EXPECT_DOUBLE_EQ(f_SchoFKWLengthsFromFractions(), 8);
    expect3(EDaten.SLenFKW, 2, 2, 4, "chimney lengths from fractions");
    // The code is 100 plus the percentage, so 125 means 25 %.
    EXPECT_DOUBLE_EQ(f_PercentCodeToFraction(125), 0.25);
}

class ColdLength : public Lengths {
protected:
    void SetUp() override
    {
        // The base setup must come first, since it rebuilds the project that the following lines
        // adjust.
        Lengths::SetUp();
        vx::test::set_norm_series(1);
        EDaten.AKManE[1].Kategorie.Code = 31001;
        AKItemSections[1].SpaltArt = 1; // co-current gap
        // 2 + 2.5 = 4.5 m in the first two zones, just under the 5 m limit.
        set3(EDaten.SLenFKW, 2, 2.5);
        vx::install_synthetic_texts();
        vx::gTexts.SyntheticMessages = false;
        // The three placeholders are filled in order: the temperature condition, the limit and the
        // norm reference.
        vx::gTexts.MldList = {"92320;;Cold %% below %% in %%"};
        // The norm of the rule text reads through the single-occupancy norm list.
        AwlList = {"#;1311;Normen", ";111;;00;;;;EN 13384-1"};
    }
};

// Starts from the failing state and lifts one condition at a time, restoring it before the next,
// so each pass has a single cause.
TEST_F(ColdLength, RuleFailsOnlyForAShortColdConcentricTop)
{
    EXPECT_FALSE(f_ColdLengthRuleOK(0));
    std::string text;
    P_ColdLengthRuleText(text);
    EXPECT_EQ(text, "Cold tiob-tg below " + f_FmtValueUnit(1, 1, 5.0) + " in T2249 EN 13384-1 T2344 6.");
    EXPECT_TRUE(f_ColdLengthRuleOK(4)); // the existing-shaft variant
    EDaten.SLenFKW[2].Value = 3.5;      // more than 5 m outside and cold
    EXPECT_TRUE(f_ColdLengthRuleOK(0));
    P_ColdLengthRuleText(text);
    // The string still held the earlier message, so this also shows that a passing rule clears it.
    EXPECT_EQ(text, "");
    EDaten.SLenFKW[2].Value = 2.5;
    AKItemSections[1].SpaltArt = 2; // counter-current
    EXPECT_TRUE(f_ColdLengthRuleOK(0));
    AKItemSections[1].SpaltArt = 1;
    EDaten.KonzepE.Verlaengerung.Code = 2;
    EXPECT_TRUE(f_ColdLengthRuleOK(0));
    EDaten.KonzepE.Verlaengerung.Code = 1;
    vx::test::set_norm_series(2);
    EXPECT_TRUE(f_ColdLengthRuleOK(0));
}

TEST_F(ColdLength, ShownUnderTheSecondSeriesBelowTheTop)
{
    vx::test::set_norm_series(2);
    EXPECT_FALSE(f_ColdLengthRuleShown(0)); // one chimney section
    EDaten.KonzepE.SchoSubAbs.Code = 2;
    EXPECT_TRUE(f_ColdLengthRuleShown(0));
    // Back to one section, so that the extension piece alone must make the rule appear.
    EDaten.KonzepE.SchoSubAbs.Code = 1;
    EDaten.KonzepE.Verlaengerung.Code = 2;
    EXPECT_TRUE(f_ColdLengthRuleShown(0));
    vx::test::set_norm_series(1);
    EXPECT_FALSE(f_ColdLengthRuleShown(0));
}

TEST_F(Lengths, SectionNumbering)
{
    EDaten.KonzepE.SchoSubAbs.Code = 3;
    EXPECT_EQ(f_TopSchoSection(), 3);
    EXPECT_EQ(f_SchoSectionBelowTop(), 2);
    EXPECT_TRUE(f_IsLastSchoSection(3));
    EXPECT_FALSE(f_IsLastSchoSection(2));
    EDaten.KonzepE.Verlaengerung.Code = 2;
    // The extension piece, item 33, becomes the top, and the last chimney section moves to the
    // place below it.
    EXPECT_EQ(f_TopSchoSection(), 33);
    EXPECT_EQ(f_SchoSectionBelowTop(), 3);
    EDaten.KonzepE.Verlaengerung.Code = 1;
    EDaten.KonzepE.SchoSubAbs.Code = 1;
    // A single section without an extension has nothing below it, which is reported as -1.
    EXPECT_EQ(f_SchoSectionBelowTop(), -1);
}

} // namespace
