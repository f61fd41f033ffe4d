// The overview grid of a multiple-occupancy run. The tables of scenario B
// (two oil boilers on one strand) are compared with a golden file; after an
// intended change of the tables rewrite it with
//   VX_UPDATE_GOLDEN=1 build/tests/test_calc --gtest_filter='MultiOverview.*'
// and review the difference.
#include "calc/record/result_index.h"
#include "calc/results/result_tables_multi.h"

#include "calc/geometry/item_lengths.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/topology/installation_topology.h"
#include "core/environment/environment_state.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include "../run/run_fixture.h"
#include "../run/run_projects.h"
#include "support/boiler_installations.h"
#include "support/room_sealed_boilers.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using vx::test::reset_engine_project;

class MultiOverview : public vx::test::RunTest {
protected:
    static std::string tables_text()
    {
        std::string s;
        for (int t = 0; t <= 15; ++t)
            for (int k = 0; k <= 1; ++k) {
                if (ResultLists[t][k].empty()) continue;
                s += "== type " + std::to_string(t) + " list " + std::to_string(k) + " grade " +
                     std::to_string(ResultGrades[t]) + "\n";
                for (const auto& line : ResultLists[t][k]) s += line + "\n";
            }
        return s;
    }
    static void compare(const std::string& name) { vx::test::expect_golden_file("golden/" + name, tables_text()); }
    static const vx::TResultList& overview() { return ResultLists[result_type::Overview][0]; }
    // The overview row that begins with the prefix; empty when none.
    static std::string row_of(const std::string& prefix)
    {
        for (const auto& l : overview())
            if (l.rfind(prefix, 0) == 0) return l;
        return {};
    }
    static std::string bold(const std::string& s) { return f_BoldStartText(s); }
};

TEST_F(MultiOverview, TwoOilBoilersOnOneStrand)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    compare("result_tables_two_oil_boilers.txt");
    EXPECT_EQ(ResultColumnCount, 2);
    EXPECT_EQ(ResultGrades[result_type::Overview], 1);
    // Only the overview is written into its pair, into entry 0.
    EXPECT_TRUE(ResultLists[result_type::Overview][1].empty());

    // A second run starts from cleared lists.
    ASSERT_TRUE(f_ComputeAll(false, ""));
    compare("result_tables_two_oil_boilers.txt");
}

TEST_F(MultiOverview, ThreeHeatersWithAnExtensionPiece)
{
    vx::test::gas_boiler_strands(1, 3, 0.25, 6.0);
    EDaten.KonzepE.Verlaengerung = vx::test::yes();
    // The extension piece: 1 m of the chimney's pipe above the top.
    EDaten.AKGeoE[33].H = EDaten.AKGeoE[33].L = vx::test::num(1.0);
    ASSERT_EQ(f_SManSetOfLetter(33), 33);
    vx::test::pipe_product(EDaten.AKManE[33], 0.25, 0.05, 0.04);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    compare("result_tables_three_heaters_extension.txt");
    EXPECT_EQ(ResultColumnCount, 3);
}

TEST_F(MultiOverview, HeadingsByHeaterAndSectionCount)
{
    // Three strands of one heater each: four chimney sections, and with the
    // extension piece its letter as the fifth.
    vx::test::gas_boiler_strands(3, 1, 0.45, 3.0);
    EDaten.KonzepE.Verlaengerung = vx::test::yes();
    P_WriteResultTablesMulti();
    EXPECT_EQ(ResultColumnCount, 5);
    std::string heaters = "KL1;" + bold(f_JoinTexts({f_Text(st[2644]), ": "})) + ";;";
    for (char c : std::string("123")) heaters += bold(std::string(1, c)) + "|" + f_Text1(st[2644]) + " " + c + ";";
    EXPECT_EQ(overview().front(), heaters);
    const std::string ext = f_Text(st[2526]);
    const std::string sections = row_of("KL1;" + bold(f_JoinTexts({f_Text(f_CapFlueVertical(2)), " "})));
    EXPECT_NE(sections.find(bold(ext) + "|" + f_Text1(st[94]) + " " + ext + ";"), std::string::npos) << sections;
    EXPECT_EQ(sections.find(bold("X")), std::string::npos) << sections;
    reset_engine_project();
    fresh_run();

    // One heater on one chimney section: no letter cells.
    vx::test::gas_boiler_strands(1, 1, 0.2, 6.0);
    ASSERT_EQ(f_WerzCount(), 1);
    ASSERT_EQ(f_SchoSectionCount(), 1);
    P_WriteResultTablesMulti();
    EXPECT_EQ(overview().front(), "KL1;" + bold(f_Text(st[2644])) + ";;");
    EXPECT_EQ(row_of("KL1;" + bold(f_Text(f_CapFlueVertical(3)))),
              "KL1;" + bold(f_Text(f_CapFlueVertical(3))) + ":;;");
    EXPECT_EQ(ResultColumnCount, 1);
}

TEST_F(MultiOverview, TheSectionHeadingReadsAsAHeadingInBothLanguages)
{
    // The shipped texts: the English heading keeps "section" lowercase after
    // the caption, the German one keeps its noun.
    const struct {
        int language;
        const char* word;
        const char* wrong;
    } cases[] = {{1, "Abschnitt: ", "abschnitt"}, {2, "section: ", "Section:"}};
    for (const auto& c : cases) {
        vx::reset_all_state();
        vx::test::gas_boiler_strands(3, 1, 0.45, 3.0);
        ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
        UserCfg.Sprache.Code = c.language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_message_catalogue());
        vx::gTexts.SyntheticMessages = false;
        P_WriteResultTablesMulti();
        const std::string caption = f_Text1(f_CapFlueVertical(2));
        ASSERT_FALSE(caption.empty());
        const std::string heading = row_of("KL1;" + bold(caption));
        EXPECT_NE(heading.find(bold(caption + " " + c.word)), std::string::npos) << heading;
        EXPECT_EQ(heading.find(c.wrong), std::string::npos) << heading;
    }
    vx::reset_all_state();
}

TEST_F(MultiOverview, TemperatureRowInWetOperation)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int top = f_TopSchoSection();
    ASSERT_EQ(top, 2);
    auto& ber = BDaten.Ber[0];
    ber.ItemNote[grade_index::TemperatureCondition][1] = 2;
    const std::string label = "G;" + f_Text(st[2373]) + ";;";

    P_WriteResultTablesMulti();
    EXPECT_EQ(row_of(label), label + "#2;#3;") << "dry: every section";

    struct Case {
        const char* name;
        int topGrade;
        double limit; // K
        int icing, moisture;
    };
    for (const Case& c : {Case{"met", 3, 250, 0, 0}, Case{"failed above freezing", -1, 280, 0, 1},
                          Case{"failed at freezing", -1, 273, 1, 0}}) {
        SCOPED_TRACE(c.name);
        EDaten.KonzepE.BetriebsweiseW = vx::test::sel(2);
        BDaten.IcingFlag = BDaten.MoistureFlag = 0;
        ber.ItemNote[grade_index::TemperatureCondition][top] = c.topGrade;
        ber.ItemErg[result_index::LimitTemperature][top] = c.limit;
        P_WriteResultTablesMulti();
        EXPECT_EQ(row_of(label), label + ";#" + std::to_string(c.topGrade) + ";");
        EXPECT_EQ(vx::gResultTables.TemperatureFilter, std::string(1, f_DigitChar(top)));
        EXPECT_EQ(BDaten.IcingFlag, c.icing);
        EXPECT_EQ(BDaten.MoistureFlag, c.moisture);
        // The table of the type shows the filtered section only.
        std::vector<std::string> rows;
        for (const auto& l : ResultLists[result_type::TemperatureCondition][0])
            if (l.rfind("G;", 0) == 0) rows.push_back(l.substr(0, l.find(";;")));
        EXPECT_EQ(rows, (std::vector<std::string>{"G;" + f_Text(st[94]) + " 2"}));
    }
}

// The notices of list i as "number(arguments)" entries.
std::vector<std::string> notices_of(int i)
{
    std::vector<std::string> v;
    const auto& h = HinweisListen[i];
    for (int k = 1; k <= h.Count; ++k) v.push_back(std::to_string(h.Numbers[k]) + "(" + h.Arguments[k] + ")");
    return v;
}
bool has_notice(int i, const std::string& entry)
{
    const auto v = notices_of(i);
    return std::find(v.begin(), v.end(), entry) != v.end();
}

TEST_F(MultiOverview, NoticesOfTheRun)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    // Without minimal loads the notice lands in the overview's list only.
    EXPECT_TRUE(has_notice(0, "92308((b);(d))"));
    for (int i = 1; i <= 40; ++i) EXPECT_FALSE(has_notice(i, "92308((b);(d))")) << i;
    const vx::TResultList& minimalLoad = ResultLists[result_type::MassFlowAllMinimalLoad][0];
    EXPECT_EQ(std::vector<std::string>(minimalLoad.end() - 5, minimalLoad.end() - 3),
              (std::vector<std::string>{"T;;;" + [] {
                                            std::string m = f_MeldText(40650);
                                            vx::replace_first(m, "%%", "(b)");
                                            return m;
                                        }(),
                                        "$T_40650"}));
}

TEST_F(MultiOverview, HeatersThatAreNotConnected)
{
    // Oil boilers without fan: an installation that meets every condition
    // (five gas boilers with draught diverter on this chimney do not).
    vx::test::gas_boiler_strands(1, 5, 0.2, 3.0, false, vx::test::BoilerKind::OilWithoutFan);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    for (int k : {2, 3, 4}) EDaten.WerzIstAngeschlossen[k].Code = 1;
    vx::reset_notices_state();
    for (int k = 1; k <= 5; ++k) BDaten.Ber[1].MWerzNote[k] = k == 3 ? -1 : 1;
    P_WriteResultTablesMulti();
    // One compressed run of letters.
    const std::string run = f_CompressCodeRuns("234");
    EXPECT_NE(run, "234");
    EXPECT_TRUE(has_notice(0, "92452(" + run + ")")) << ::testing::PrintToString(notices_of(0));
    // The mass-flow table: rows from the highest letter down, label lines
    // for the heaters not connected, whose failed grade reaches no grade.
    std::vector<std::string> rows;
    for (const auto& l : ResultLists[result_type::MassFlowAll][0])
        if (l.rfind("G;", 0) == 0) rows.push_back(l.substr(0, l.find(";;") + 2));
    const std::string h = f_Text(st[2644]);
    EXPECT_EQ(rows, (std::vector<std::string>{"G;" + h + " 5;;", "G;" + h + " 4;;", "G;" + h + " 3;;",
                                              "G;" + h + " 2;;", "G;" + h + " 1;;"}));
    const vx::TResultList& massFlow = ResultLists[result_type::MassFlowAll][0];
    EXPECT_NE(std::find(massFlow.begin(), massFlow.end(), "G;" + h + " 3;;"), massFlow.end());
    EXPECT_EQ(ResultGrades[result_type::MassFlowAll], 1);
    EXPECT_EQ(ResultGrades[result_type::Overview], 1);
    EXPECT_EQ(row_of("G;" + f_Text(st[191])), "G;" + f_Text(st[191]) + " (a);;#1;;;;#1;");
}

TEST_F(MultiOverview, BackflowValuesAndVerdicts)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    // A heater with positive pressure at its outlet makes the backflow
    // check apply.
    EDaten.WerzE[f_WerzSetOfLetter(1)].PW[2] = vx::test::num(-10);
    ASSERT_TRUE(f_ResultTypeActive(result_type::Backflow));
    BDaten.Rueckstrom(2, 0) = -3.456;
    BDaten.Rueckstrom(1, 0) = 0;
    BDaten.RueckstromNote(2, 0) = -1;
    BDaten.RueckstromNote(1, 0) = 1;
    BDaten.MitGeblaese[2] = 1;
    P_WriteResultTablesMulti();
    std::vector<std::string> rows;
    for (const auto& l : ResultLists[result_type::Backflow][0])
        if (l.rfind("G;", 0) == 0) rows.push_back(l.substr(l.find(";;") + 2));
    ASSERT_EQ(rows.size(), 2u);
    // Value; whether the permitted positive pressure is kept, as the grade
    // says; whether the heat generator has a fan; the grade.
    EXPECT_EQ(rows[0], "-3,46;" + f_TextNo() + ";" + f_TextYes() + ";#-1");
    EXPECT_EQ(rows[1], "0;" + f_TextYes() + ";" + f_TextNo() + ";#1");
    EXPECT_EQ(ResultGrades[result_type::Backflow], -1);
}

// A condition that fails in any computed case fails its result type and the
// overview, whichever case the type's table is built from: a failing grade
// is planted in one case of each result type, one at a time.
TEST_F(MultiOverview, AFailedCaseFailsItsResultTypeAndTheOverview)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    P_WriteResultTablesMulti();
    ASSERT_EQ(ResultGrades[result_type::Overview], 1)
        << "the installation meets every condition before a failure is planted";
    const int top = f_TopSchoSection();
    struct Plant {
        int type;
        const char* what;
        std::function<void()> fail;
    };
    const auto mass_flow = [](int c, int k) {
        return [c, k] {
            BDaten.Ber[c].MWerzDiff[k] = -0.001;
            BDaten.Ber[c].MWerzNote[k] = -1;
        };
    };
    const auto item = [](int c, int note, int i) { return [c, note, i] { BDaten.Ber[c].ItemNote[note][i] = -1; }; };
    const std::vector<Plant> plants = {
        {1, "all at nominal load, heater 2", mass_flow(1, 2)},
        {3, "only heater 2 at nominal load", mass_flow(8, 2)},
        {5, "temperature at the outlet with only heater 1 at nominal load", item(4, 5, top)},
        {5, "temperature at the outlet with all heaters at nominal load", item(1, 5, top)},
        {6, "negative pressure at the inlet with only heater 2 at nominal load", item(8, 1, 1)},
    };
    const TBDaten computed = BDaten;
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(f_ResultTypeActive(p.type)) << p.type;
        BDaten = computed;
        p.fail();
        vx::reset_notices_state();
        P_WriteResultTablesMulti();
        EXPECT_LT(ResultGrades[p.type], 0) << tables_text();
        EXPECT_LT(ResultGrades[result_type::Overview], 0) << tables_text();
        // The type's table shows the failing grade on one of its rows.
        EXPECT_TRUE(std::any_of(ResultLists[p.type][0].begin(), ResultLists[p.type][0].end(),
                                [](const std::string& l) { return l.rfind("G;", 0) == 0 && l.ends_with(";#-1"); }))
            << tables_text();
    }
    BDaten = computed;
}

} // namespace

namespace {

// The grades the tables show are recorded with their case, so that a reader
// that reports a case (the terminal) grades it where the tables do: the
// multi-inlet tables grade no case by its pressure condition at the first
// section, though the room-sealed boilers' backflow cases fail it there; a
// single-inlet table grades the first section's pressure condition in both
// of its cases.
TEST_F(MultiOverview, ACaseIsGradedWhereTheTablesGradeIt)
{
    vx::test::room_sealed_condensing_boilers(4);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    int failing = 0;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        int g = 0;
        EXPECT_FALSE(vx::shown_condition_grade(c, grade_index::PressureCondition, 1, g)) << c;
        failing += BDaten.Ber[c].ItemNote[grade_index::PressureCondition][1] < 0 ? 1 : 0;
    }
    EXPECT_GT(failing, 0) << "no case fails the pressure condition the tables do not grade";
    // Every grade the negative-pressure rows show is recorded with its case.
    bool temperature = false;
    for (const vx::TShownGrade& s : vx::gResultTables.ShownGrades) {
        EXPECT_EQ(s.Grade, BDaten.Ber[s.Case].ItemNote[s.Condition][s.Item]) << s.Case << " " << s.Item;
        temperature = temperature || s.Condition == grade_index::TemperatureCondition;
    }
    EXPECT_TRUE(temperature);

    reset_engine_project();
    vx::test::gas_boiler_20kw();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(f_IsEFBCalc());
    for (int c = 0; c <= 1; ++c) {
        if (!f_CaseActive(c)) continue;
        int g = 0;
        ASSERT_TRUE(vx::shown_condition_grade(c, grade_index::PressureCondition, 1, g)) << c;
        EXPECT_EQ(g, BDaten.Ber[c].ItemNote[grade_index::PressureCondition][1]) << c;
    }
}

} // namespace
