/*
 * Checks the predicates that turn project data and settings into yes/no answers about norms,
 * pressure and display, and the hint list built from the same data. A test builds a project with
 * make_project, writes codes straight into globals such as EDaten and CommonData2, and then asks.
 * Because the answers come from those globals, the order of the writes is part of a test: later
 * checks build on what earlier lines left set. The second fixture also needs texts installed,
 * since its hints are turned into message strings.
 */
#include "calc/predicates/norm_options.h"
#include "core/records/settings_copy.h"

#include "calc/geometry/item_lengths.h"
#include "support/calc_project.h"
#include "texts/lists/selection_lists.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

namespace {

using vx::test::make_project;

// The tests change process-wide settings and make_project is not their counterpart, so the reset
// belongs in the teardown, where it also runs after a failed check.
class NormOptions : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_globals(); }
};

// Each norm code holds only in its own method and installation kind.
TEST_F(NormOptions, NormCodesByMethodAndInstallation)
{
    // The rows cover seven of the eight combinations. The missing one, industrial single-inlet
    // under series 1, would be norm 121, which has a test of its own below.
    struct Row {
        int heaters;     // 1: single-inlet method, 2: multi-inlet method
        bool industrial;
        int series;
        bool s1, s2, ind2;
    };
    const Row rows[] = {
        {1, false, 1, true, false, false}, {1, false, 2, false, true, false},
        {1, true, 2, false, true, true},   {2, false, 1, true, false, false},
        {2, false, 2, false, true, false}, {2, true, 1, true, false, false},
        {2, true, 2, false, true, true},
    };
    for (const Row& r : rows) {
        make_project(r.heaters);
        EDaten.KonzepE.HausIndustrie.Code = r.industrial ? 2 : 1;
        vx::test::set_norm_series(r.series);
        SCOPED_TRACE(testing::Message() << r.heaters << " " << r.industrial << " " << r.series);
        EXPECT_EQ(f_NormSeries1(), r.s1);
        EXPECT_EQ(f_NormSeries1Chosen(), r.s1);
        EXPECT_EQ(f_NotNormSeries1(), !r.s1);
        EXPECT_EQ(f_NormSeries2(), r.s2);
        EXPECT_EQ(f_NormIndustrialSeries2(), r.ind2);
        // The three digits of a norm code are series, installation kind and method. The row {2,
        // true, 1} therefore makes 122 true and the other six codes false.
        const bool efb = r.heaters == 1, dom = !r.industrial;
        EXPECT_EQ(f_NormEFB111(), efb && dom && r.series == 1);
        EXPECT_EQ(f_NormEFB211(), efb && dom && r.series == 2);
        EXPECT_EQ(f_NormEFB221(), efb && !dom && r.series == 2);
        EXPECT_EQ(f_NormMFB112(), !efb && dom && r.series == 1);
        EXPECT_EQ(f_NormMFB212(), !efb && dom && r.series == 2);
        EXPECT_EQ(f_NormMFB122(), !efb && !dom && r.series == 1);
        EXPECT_EQ(f_NormMFB222(), !efb && !dom && r.series == 2);
    }
}

// The industrial single-inlet norm 121 is withdrawn: a project or a user
// configuration that names it (or a code outside its list) is computed
// after 221 from the moment it is taken over, and the predicates only read.
TEST_F(NormOptions, IndustrialSingleInletNormIs221WhereSettingsAreTakenOver)
{
    make_project(1);
    EDaten.KonzepE.HausIndustrie.Code = 2;
    // Both stored copies start equal to the settings in force, so the norm code planted in the
    // loop is the one difference a takeover can bring in.
    EDaten.ComData0 = UserCfg.ComData0 = CommonData0;
    EDaten.ComData1 = UserCfg.ComData1 = CommonData1;
    EDaten.ComData2 = UserCfg.ComData2 = CommonData2;
    EDaten.ComData3 = UserCfg.ComData3 = CommonData3;
    // 121 is the withdrawn code, 0 lies outside the list, and 221 must pass through unchanged.
    for (int stored : {121, 0, 221}) {
        SCOPED_TRACE(stored);
        EDaten.ComData2.NormEFB[2].Code = stored;
        vx::take_project_common_data();
        EXPECT_EQ(CommonData2.NormEFB[2].Code, 221);
        EXPECT_EQ(EDaten.ComData2.NormEFB[2].Code, stored); // the project's copy stays as read until stored
        EXPECT_FALSE(f_NormSeries1());
        EXPECT_TRUE(f_NormSeries2());
        UserCfg.ComData2.NormEFB[2].Code = stored;
        // Wipes the 221 left by the project takeover. Without this the next check would pass even
        // if the user configuration were never read.
        CommonData2.NormEFB[2].Code = 0;
        vx::take_user_cfg_common_data();
        EXPECT_EQ(CommonData2.NormEFB[2].Code, 221);
    }
    // Asking writes nothing: a 121 planted into the settings in force stays
    // and is answered as it stands.
    CommonData2.NormEFB[2].Code = 121;
    // 121 belongs to the first series, so the series answers are the reverse of those given for
    // 221 in the loop.
    EXPECT_TRUE(f_NormSeries1());
    EXPECT_TRUE(f_NormEFB121());
    EXPECT_FALSE(f_NormSeries2());
    EXPECT_EQ(CommonData2.NormEFB[2].Code, 121);
}

TEST_F(NormOptions, PreliminaryVersion2013)
{
    make_project(2);
    CommonData2.UseEN133842Entwurf2013.Code = 2;
    EXPECT_TRUE(f_UseEN133842Draft()); // 212 with the option
    // Index 1 holds the domestic norm. With 112 in force the draft is off although its option
    // still stands at 2.
    CommonData2.NormMFB[1].Code = 112;
    CommonData2.NormEFB[1].Code = 111;
    EXPECT_FALSE(f_UseEN133842Draft());
    // The automation follows its job file alone.
    AutomatRunning = 1;
    // The job flag wins in both directions: it switches the draft on under norm 112, and below,
    // when false, keeps it off under 212 with the option set.
    JobDraft2013 = true;
    EXPECT_TRUE(f_UseEN133842Draft());
    vx::test::set_norm_series(2);
    JobDraft2013 = false;
    EXPECT_FALSE(f_UseEN133842Draft());
}

TEST_F(NormOptions, InstallationNormAndEdition)
{
    make_project(1);
    CommonData2.UseAnlagenNorm[2].Code = 2;
    EXPECT_FALSE(f_AnlagenNormUsed()); // domestic installation asks [1]
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_TRUE(f_AnlagenNormOn());
    EXPECT_FALSE(f_AnlagenNormOnAlt());
    // The setting itself is untouched. The country edition alone moves the positive answer from
    // the one predicate to the other.
    CountryEdition = 1;
    EXPECT_FALSE(f_AnlagenNormOn());
    EXPECT_TRUE(f_AnlagenNormOnAlt());
}

TEST_F(NormOptions, PressureChecksOfSeveralHeatGenerators)
{
    make_project(2);
    EXPECT_TRUE(f_NegativePressureSystem());
    EXPECT_FALSE(f_NegPressureNormOK()); // 212 is not among the negative-pressure norms
    vx::test::set_norm_series(1);
    EXPECT_TRUE(f_NegPressureNormOK());
    EXPECT_FALSE(f_MultiPosPressure());
    // A negative draught requirement means delivered positive pressure, here 8 Pa. That breaks the
    // negative-pressure condition although the norm series still fits.
    EDaten.WerzE[2].PW[2].Value = -8.0;
    EXPECT_FALSE(f_NegPressureNormOK());
    EXPECT_TRUE(f_MultiPosPressure());
    EXPECT_FALSE(f_OperatingPressureCheck()); // air routing 11
    EDaten.KonzepE.Luftfuehrung.Code = 23;
    EXPECT_TRUE(f_OperatingPressureCheck());
    EXPECT_TRUE(f_OperatingPressureResult());
    // With the selection at -1 the check is off, even though air routing 23 still asks for it.
    CommonData1.GutachterMaxBetriebsdruckAuswahl.Code = -1;
    EXPECT_FALSE(f_OperatingPressureCheck());
    // Backflow: minimal-load cases and positive-pressure operation.
    EXPECT_FALSE(f_BackflowCheck());
    EDaten.WerzE[1].QNminAngegeben.Code = 2;
    EDaten.KonzepE.Betriebsweise.Code = 2;
    EXPECT_TRUE(f_BackflowCheck());
    EXPECT_FALSE(f_PosPressureNormSeries2());
    vx::test::set_norm_series(2);
    EXPECT_TRUE(f_PosPressureNormSeries2());
    // The -8 Pa and the positive-pressure mode still stand. Both answers fall because these checks
    // need more than one connected heat generator, not merely two in the project.
    EDaten.WerzIstAngeschlossen[1].Code = 1; // only one connected
    EXPECT_FALSE(f_BackflowCheck());
    EXPECT_FALSE(f_MultiPosPressure());
}

TEST_F(NormOptions, DisplaySwitches)
{
    make_project(1);
    EXPECT_FALSE(f_ShowFlowNoise());
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_TRUE(f_ShowFlowNoise2());
    EDaten.KonzepE.HausIndustrie.Code = 1;

    CommonData3.DispErgWerzTatWerteEFB.Code = 2;
    EXPECT_TRUE(f_WerzActualValuesNeg());
    EXPECT_FALSE(f_WerzActualValuesPos());
    EXPECT_TRUE(f_ShowWerzActualValuesEFB());
    // Both load entries are set to 4 Pa of positive pressure, which brings in the
    // positive-pressure display beside the negative one.
    EDaten.WerzE[1].PW[1].Value = EDaten.WerzE[1].PW[2].Value = -4.0;
    EXPECT_TRUE(f_WerzActualValuesPos());
    EditionCode = 90;
    EXPECT_FALSE(f_WerzActualValuesPos());
    EXPECT_FALSE(f_ShowWerzActualValuesEFB());
    // Back to edition 0, so that the next false answer comes from the heat generator's marker and
    // not from the edition.
    EditionCode = 0;
    EDaten.WerzE[1].Vaillant.Text = "1";
    EXPECT_FALSE(f_ShowWerzActualValuesEFB());
    EXPECT_FALSE(f_ShowWerzActualValuesMFB());
    // The marker is still set, yet the multi-inlet display answers true for one heat generator
    // once this code is 1 and its own switch is 2.
    CommonData3.BerEfbAlsEfb.Code = 1;
    CommonData3.DispErgWerzTatWerteMFB.Code = 2;
    EXPECT_TRUE(f_ShowWerzActualValuesMFB());
}

TEST_F(NormOptions, MinimumVelocityRule)
{
    make_project(1);
    EDaten.WerzE[1].QNminAngegeben.Code = 2;
    // A stated minimal load is not enough; the rule also needs its option. Argument 1 asks for the
    // minimal-load case of heat generator 1, argument 0 for the case without one.
    EXPECT_FALSE(f_UseWminRule(1));
    CommonData3.UseWminNachSVA.Code = 2;
    EXPECT_TRUE(f_UseWminRule(1)); // minimal load of heat generator 1
    EXPECT_FALSE(f_UseWminRule(0));
    CommonData3.UseWminNachDIN4705A1.Code = 2;
    EDaten.KonzepE.BetriebsweiseW.Code = 2;
    EXPECT_TRUE(f_UseWminRule(0)); // wet operation
    // Both options, the minimal load and wet operation remain set, so this shows that an
    // industrial installation overrides them all.
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_FALSE(f_UseWminRule(1));
}

TEST_F(NormOptions, ExpertOptions)
{
    make_project(1);
    CommonData1.GutachterMaxBetriebsdruck.Value = 200.0;
    EXPECT_EQ(f_GutachterMaxPressure(), 200.0);
    EXPECT_FALSE(f_GutachterWerzConstMass(1));
    CommonData1.GutachterWerzKonstMass.Code = 2;
    EXPECT_TRUE(f_GutachterWerzConstMass(1));
}

} // namespace

namespace {

using vx::test::make_project;

class ModeHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_texts_state();
        vx::install_synthetic_texts();
    }
    void TearDown() override
    {
        vx::test::reset_engine_globals();
        vx::reset_texts_state();
    }
    // Starts from an empty string on each call, so a result reflects the globals of that moment.
    // The list begins with the norm's name, or "?" if none is found, followed by the hint numbers;
    // a value belonging to a hint follows it after a comma.
    static std::string hints()
    {
        std::string l;
        P_CollectModeHints(l);
        return l;
    }
};

TEST_F(ModeHints, NoHintGivesAnEmptyList)
{
    make_project(2);
    EXPECT_EQ(hints(), "");
    // Filled beforehand to prove that the output is replaced, not appended to.
    std::string t = "x";
    P_ModeHintTexts(t);
    EXPECT_EQ(t, "");
}

TEST_F(ModeHints, MultiInletHintsUnderTheFirstSeries)
{
    make_project(2);
    // Series 1 with several heat generators in a domestic installation is norm 112, the code
    // carried by the list entry below, so its name opens the result.
    vx::test::set_norm_series(1);
    // The norm reads through the multiple-occupancy norm list.
    AwlList = {"#;1312;Normen", ";112;;00;;;;EN 13384-2"};
    vx::selection_lists_changed();
    EDaten.KonzepE.Luftfuehrung.Code = 22;
    EDaten.WerzE[1].Kategorie.Code = 10; // one with a fan, one without
    EXPECT_EQ(hints(), "EN 13384-2;100102;100103;100999");
    vx::test::set_norm_series(2);
    AwlList.clear();
    vx::selection_lists_changed();
    EXPECT_EQ(hints(), "?;100103;100999"); // 100102 only under the first series
    // Several installation rooms with a stabiliser and an assigned entry.
    EDaten.E2B.WARaumEN = 2;
    EDaten.KonzepE.NLVVorh.Code = 2;
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 1;
    // 100114 stands before 100105: the hints keep the order in which they are collected and are
    // not sorted by number.
    EXPECT_EQ(hints(), "?;100103;100114;100105;100999");
}

TEST_F(ModeHints, HeightOfSeparateChimneySectionsAboveTwelveAndAHalfMetres)
{
    make_project(1);
    CommonData3.BerEfbAlsEfb.Code = 1;
    auto& k = EDaten.KonzepE;
    k.xAnzE.Code = 2; // two strands of one heat generator each
    k.AnzWiE[2].Code = 101;
    k.VerbSubAbs[2].Code = 1;
    EDaten.E2B.WerzEN = 2;
    EDaten.E2B.WerzES[2].Text = "2";
    EDaten.WerzE[2] = EDaten.WerzE[1];
    EDaten.E2B.SGeoEN = 1;
    EDaten.E2B.SGeoES[1].Text = "12"; // both chimney sections share one geometry
    EDaten.AKGeoE[1].H.Value = 12.5;
    // The shared geometry counts once per section: 2 x 12.5 = 25.0 in total.
    EXPECT_EQ(f_SchoTotalHeight(-1), 25.0);
    EXPECT_EQ(f_SchoListHeightSum(), 12.5); // only section 2 lies above the last joint
    EXPECT_EQ(hints(), ""); // a difference of exactly 12.5 m
    EDaten.AKGeoE[1].H.Value = 13.0;
    // The limit is exclusive: 12.5 gave nothing, 13.0 gives the hint and passes the height along
    // as its value.
    EXPECT_EQ(hints(), "?;100109,13;100999");
    k.Luftfuehrung.Code = 21;
    EXPECT_EQ(hints(), "");
    std::string t;
    k.Luftfuehrung.Code = 11;
    P_ModeHintTexts(t);
    // A synthetic text is its number followed by two places. The 13 fills both for 100109, they
    // stay empty for 100999, and "////" separates the messages.
    EXPECT_EQ(t, "M100109 13 13////M100999  ");
}

TEST_F(ModeHints, Category100)
{
    make_project(1);
    EDaten.WerzE[1].Kategorie.Code = 100;
    AwlList = {"#;1311;Normen", ";111;;00;;;;EN 13384-1"};
    EXPECT_EQ(hints(), "EN 13384-1;100106;100999");
    // A new project with two heat generators falls under norm 212, which the list set above does
    // not contain, hence the "?".
    make_project(2);
    EDaten.WerzE[2].Kategorie.Code = 100;
    EXPECT_EQ(hints(), "?;100103;100107;100999"); // category 100 is a fan category
}

} // namespace
