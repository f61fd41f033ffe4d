/*
 * Compares the outlet distance printout with expected strings. Each test changes fields of the
 * global EDaten or UserCfg on top of the values from SetUp, lets P_PrintBImSchVSection write to
 * the text window, the report or the recording printer, and searches what came out. The part title
 * and the check phrases are also tested by direct calls. Expected strings such as T517 or M4300
 * stand for text and message numbers, so the wording of the text tables does not matter here.
 */
#include "printout_fixture.h"

#include "core/numbers/undefined.h"
#include "print/engine/printer_selection.h"
#include "chimney/outlet_rules.h"
#include "printout/outlet_distance_section.h"

namespace {

using vx::testing::PrintoutTest;

class OutletDistances : public PrintoutTest {
protected:
    // The baseline is a total output of 20, a heat input of 22, fuel group 1 and a pitched roof.
    // The base set-up has to run first, because the values here are laid over its state. Tests
    // call SetUp() again inside loops to start a case from this baseline.
    void SetUp() override
    {
        PrintoutTest::SetUp();
        TBImschV& r = rec();
        r.QNGesamt.Value = 20;
        r.QFGesamt.Value = 22;
        r.Brennstoffgruppe.Code = 1;
        r.Dachneigung.Code = 1030;
        r.DachneigungKalk.Code = 1030;
        // These three texts need real placeholders because the check phrases fill them. A defined
        // distance of 1.2 turns the first into "At 1,2 m"; an undefined one puts its name in place
        // of number and unit, giving "At At".
        st[1366] = "At %% m";
        st[1126] = "Af %% m";
        st[1130] = "A1 %%1 m A2 %%2";
    }
    static TBImschV& rec() { return EDaten.KonzepE.BImSchVE; }
    std::vector<std::string> window() { return window_lines([](int& y) { P_PrintBImSchVSection(y, true); }); }
    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Calling rfind with position 0 can match at the start of the line only, so this is a prefix
    // test. It suits rows whose value cells are not under test.
    static bool has_start(const std::vector<std::string>& lines, const std::string& start)
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    // Detail block of the 2021 rules switched on.
    static void with_detail()
    {
        rec().DeteilUber.Code = 2;
        rec().MitDeteilDrucken.Code = 2;
    }
};

TEST_F(OutletDistances, NoSectionWithoutAPositiveTotalNominalOutput)
{
    for (const double qn : {0.0, -1.0, Undefiniert}) {
        SCOPED_TRACE(qn);
        for (const int rules : {1, 2}) {
            SetUp();
            rec().QNGesamt.Value = qn;
            rec().BImSchV_2010.Code = rules;
            // With the detail block switched on as well, an empty window shows that the missing
            // output suppresses the whole section and not just its summary.
            with_detail();
            EXPECT_TRUE(window().empty());
        }
    }
}

TEST_F(OutletDistances, WithoutARuleCaseOnlyTheDataRowsAndTheExemptionFollow)
{
    // The heat input is in kW, so 1000 is the 1 MW limit and already counts as "from 1 MW". Fuel
    // group 2 ends up without a rule case at 22 and at 500, while group 1 does so at 1000.
    struct Case {
        const char* name;
        int rules, fuelGroup;
        double qf;
    } cases[] = {
        {"2010 rules, other fuel below 1 MW", 2, 2, 500},
        {"2010 rules, solid fuel from 1 MW", 2, 1, 1000},
        {"2021 rules, other fuel", 1, 2, 22},
        {"2021 rules, solid fuel from 1 MW", 1, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        rec().BImSchV_2010.Code = c.rules;
        rec().Brennstoffgruppe.Code = c.fuelGroup;
        rec().QFGesamt.Value = c.qf;
        const std::vector<std::string> lines = window();
        // This must be an ASSERT: the checks below index up to lines[4] and would read past the
        // end of a shorter list.
        ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[1].rfind("T517\t", 0), 0u);
        EXPECT_EQ(lines[2], "T1748\t20");
        EXPECT_EQ(lines[3].rfind("T852\t", 0), 0u);
        EXPECT_EQ(lines[4].rfind("M4300", 0), 0u) << lines[4];
    }
}

TEST_F(OutletDistances, TheEarlierTitleNamesLargeInstallationsOfFuelGroupTwoFromExactly1000)
{
    rec().BImSchV_2010.Code = 2;
    // The long-installation title needs both conditions at once. Group 2 gets T466 at 1000 but
    // T468 at 999.99, and group 1 stays with T468 even at 1000.
    struct Case {
        int fuelGroup;
        double qf;
        const char* title;
    } cases[] = {
        {2, 1000, "T466 - T1908"},
        {2, 12000, "T466 - T1908"},
        {2, 999.99, "T468 T470 - T101"},
        {1, 1000, "T468 T470 - T101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qf);
        rec().Brennstoffgruppe.Code = c.fuelGroup;
        rec().QFGesamt.Value = c.qf;
        EXPECT_EQ(window().front(), c.title);
        const std::vector<std::string> title =
            window_lines([](int& y) { P_PrintBImSchVPartTitle(y, false); });
        // The part title begins with the same text number as the section title, so the first four
        // characters suffice: "T468 T470 - T101" is cut to "T468".
        EXPECT_EQ(title.front(), std::string(c.title).substr(0, 4));
    }
}

TEST_F(OutletDistances, TheRoofPitchCarriesTheMarkUnlessTheRoofIsFlat)
{
    for (const int rules : {1, 2})
        for (const int pitch : {1000, 1001, 1030}) {
            // Puts both loop values into one number for the failure message: rules 1 with pitch
            // 1030 reads 11030.
            SCOPED_TRACE(rules * 10000 + pitch);
            rec().BImSchV_2010.Code = rules;
            rec().Dachneigung.Code = pitch;
            rec().DachneigungKalk.Code = pitch;
            const std::vector<std::string> lines = window();
            // The tab ends the label, so the marked and the unmarked prefix cannot match the same
            // row. Checking both shows that the row is present in either case and differs in its
            // mark alone.
            EXPECT_EQ(has_start(lines, "T553 (a)\t"), pitch != 1000);
            EXPECT_EQ(has_start(lines, "T553\t"), pitch == 1000);
            // The small-pitch row of the 2021 rules belongs to flat roofs.
            if (rules == 1) {
                EXPECT_EQ(has_start(lines, "T554 (a)\t"), pitch == 1000);
            }
        }
}

TEST_F(OutletDistances, TheSummaryOfTheCurrentRulesChecksRidgeHeightAndWindows)
{
    // Fuel group 1 below 1 MW: the summary of the 2021 rules with its rows.
    const std::vector<std::string> lines = window();
    EXPECT_TRUE(has_start(lines, "T107 (Af)\tT885? "));
    EXPECT_TRUE(has_start(lines, "T1198 (h1)\t"));
    EXPECT_TRUE(has_start(lines, "T1195 (hF)\t"));
}

TEST_F(OutletDistances, TheDetailBlockNeedsBothSwitchesAndTheEnteredValuesTheirOwn)
{
    // Code 2 switches a field on and 1 switches it off. The two middle cases have the entered
    // values switched on but one detail switch off, and expect neither block: the entered values
    // appear only inside the detail block.
    struct Case {
        int over, print, own;
        bool detail, entered;
    } cases[] = {
        {2, 2, 1, true, false}, {2, 1, 2, false, false}, {1, 2, 2, false, false}, {2, 2, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over * 100 + c.print * 10 + c.own);
        rec().DeteilUber.Code = c.over;
        rec().MitDeteilDrucken.Code = c.print;
        rec().BauseitigeWerte.Code = c.own;
        const std::vector<std::string> lines = window();
        EXPECT_EQ(has(lines, "T468 T469 - T979"), c.detail);
        EXPECT_EQ(has(lines, "T468 T469 - T1125"), c.detail);
        EXPECT_EQ(has(lines, "T468 T469 - T2777"), c.entered);
        EXPECT_EQ(has(lines, "T468 T469 - T396"), c.entered);
    }
}

TEST_F(OutletDistances, AnUndefinedDistancePrintsAQuestionMarkAndIsNamedInTheChecks)
{
    with_detail();
    rec().BauseitigeWerte.Code = 2;
    rec().At_Abstand.Value = Undefiniert;
    // Af is the one distance with a number among At, Af and h1, so the same printout shows both
    // forms: "1,5 m" in its own row and in the h1 check, and "?" or the bare name where At is
    // undefined.
    rec().Af_Abstand.Value = 1.5;
    rec().h1_Abstand.Value = Undefiniert;
    rec().A_Abstand.Value = 4;
    rec().calAuswahl2021.Code = 1;
    rec().Af_AbstandOK.Code = 2;
    const std::vector<std::string> lines = window();
    EXPECT_TRUE(has(lines, "T109 (At)\t? m"));
    EXPECT_TRUE(has(lines, "T107 (Af)\t1,5 m"));
    EXPECT_TRUE(has(lines, "T1198 (h1)\t? m"));
    // Method 1 checks Af (from At) and h1.
    EXPECT_TRUE(has(lines, "T107 (Af)\tAt At? T1281")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has(lines, "T1198 (h1)\tAf 1,5 m? T1746"));
}

TEST_F(OutletDistances, TheCheckTextsFollowTheMethodAndTheEnteredValues)
{
    const double U = Undefiniert;
    // Method 1 measures Af against At, and method 4 measures both At and Af against h1. Method 3
    // takes a quarter of A, so A = 5 gives "At 1,25 m", unless own is 2 and At is defined, which
    // then wins. With own 1, method 2 compares Af with 0.4: 0.3 gives the two-part text "A1 0,3 m
    // A2 0,4", whereas 0.5 gives plain "Af 0,5 m".
    struct Case {
        int own, method;
        double A, At, Af, h1;
        const char *at, *af, *h1Text;
    } cases[] = {
        {1, 1, U, 1.2, 0.5, 1, "-", "At 1,2 m", "A1 Af A2 0,4"},
        {1, 1, U, U, 0.5, 1, "-", "At At", "A1 Af A2 0,4"},
        {1, 2, U, 1, 0.3, 1, "Af 0,3 m", "-", "A1 0,3 m A2 0,4"},
        {1, 2, U, 1, 0.5, 1, "Af 0,5 m", "-", "Af 0,5 m"},
        {1, 2, U, 1, U, 1, "Af Af", "-", "A1 Af A2 0,4"},
        {1, 3, 5, U, U, U, "-", "At 1,25 m", "A1 Af A2 0,4"},
        {1, 3, U, 1, U, U, "-", "At At", "A1 Af A2 0,4"},
        {1, 4, U, 1, 1, 0.8, "Af 0,8 m", "At 0,8 m", "-"},
        {1, 4, U, 1, 1, U, "Af h1", "At h1", "-"},
        {2, 1, U, 1, 0.5, 1, "-", "At 1 m", "Af 0,5 m"},
        {2, 2, U, 1, 0.5, 1, "At 1 m", "At 1 m", "Af 0,5 m"},
        {2, 3, 5, 1, 0.5, 1, "-", "At 1 m", "Af 0,5 m"},
        {2, 3, 5, U, 0.5, 1, "-", "At 1,25 m", "Af 0,5 m"},
        {2, 3, U, U, 0.5, 1, "-", "At At", "Af 0,5 m"},
        {2, 4, U, 1, 0.5, U, "Af h1", "At h1", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + "/" + std::to_string(c.method) + " " + c.af);
        // The strings are filled with "-" beforehand, so an expected "-" means that the method has
        // no check for that distance and the text keeps its initial value.
        std::string at = "-", af = "-", h1 = "-";
        P_BImSchV2021CheckTexts(c.method, c.own, c.A, c.At, c.Af, c.h1, at, af, h1);
        EXPECT_EQ(at, c.at);
        EXPECT_EQ(af, c.af);
        EXPECT_EQ(h1, c.h1Text);
    }
}

TEST_F(OutletDistances, TheReportVerdictCarriesThePictogramOnlyWhenTheLayoutAsks)
{
    for (const int picto : {1, 2}) {
        SCOPED_TRACE(picto);
        UserCfg.Drucker[1].PictoInTitel.Code = picto;
        UserCfg.DruGrafik.Code = 2;
        const std::vector<std::string> lines = report_lines([](int& y) { P_PrintBImSchVSection(y, true); });
        // The search text stops after "Erg", so it finds the pictogram of either verdict. The test
        // is about its presence, not about the result.
        const bool withPicto = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find(";<<<BildK>>>;Erg") != std::string::npos;
        });
        EXPECT_EQ(withPicto, picto == 2);
        // The picture row names both pictures whatever the fuel group.
        EXPECT_TRUE(has(lines, "<<<BildBS_L>>>;biv2021_12\t<<<BildBS_R>>>;biv2021_21"))
            << ::testing::PrintToString(lines);
    }
}

TEST_F(OutletDistances, TheCanvasDrawsTheVerdictPictogramAndTheSecondPictureOnlyForFuelGroupOne)
{
    install_pictograms({"ErgOK", "ErgNOK"});
    UserCfg.DruGrafik.Code = 2;
    for (const int rules : {1, 2}) {
        SCOPED_TRACE(rules);
        rec().BImSchV_2010.Code = rules;
        rec().H_UeFirstOK.Code = 2;
        // The recording printer keeps adding to Calls, so without this the second pass would also
        // find the pictogram of the first.
        printer.Calls.clear();
        PrintEngineTest::print_counted([](int& y) { P_PrintBImSchVSection(y, true); });
        // The expected picture comes from the rule function that belongs to the rule set in use.
        // The test therefore checks that drawing and rules agree, and needs no change when the
        // baseline leads to another verdict.
        const bool met = rules == 1 ? f_OutletRules2021Met() : f_OldOutletRulesMet();
        EXPECT_EQ(drawn_pictograms(7), std::vector<std::string>{met ? "ErgOK" : "ErgNOK"});
    }
}

} // namespace
