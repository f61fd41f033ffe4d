// One project, one answer: the job answer grades what the result tables
// show and reads its values from the cases the tables show, the cases a
// table cannot show are said to be not computed (in the tables, their
// verdict, the notices and the answer, each case on a line of its own), and
// the answer names the rule of a job that differs from the project's own.
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "calc/run/evaluation.h"
#include "calc/topology/installation_topology.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "exchange/automat_answer.h"
#include "exchange/automat_result.h"
#include "exchange/exchange_service.h"
#include "pages/check_list.h"
#include "support/boiler_families.h"
#include "support/boiler_installations.h"
#include "support/project_builder.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OneAnswer : public ::testing::Test {
protected:
    void SetUp() override { vx::test::reset_engine_project(); }
    void TearDown() override { vx::test::reset_engine_project(); }

    static bool compute()
    {
        vx::reset_progress();
        AutomatCheckList.clear();
        return f_ComputeAll(false, "");
    }
    // The grade lines of the key layout: "ERGPU=-1" and so on.
    static std::vector<std::string> answer()
    {
        P_ResetAutomatResult();
        P_CollectAutomatResult();
        std::vector<std::string> l;
        f_BuildAutomatResult(l, false);
        return l;
    }
    static bool holds(const std::vector<std::string>& l, const std::string& line)
    {
        for (const std::string& s : l)
            if (s == line) return true;
        return false;
    }
};

// The negative pressure against the installation room is a condition of
// the inlets: the table of result type 6 has a row per inlet and none for
// the sections above the last one, and the answer's ERGPU grades exactly
// those rows: a failing grade planted in the section above the last inlet
// changes no road, one planted at an inlet fails the table and the answer.
TEST_F(OneAnswer, TheNegativePressureIsGradedWhereTheTableGradesIt)
{
    for (const vx::test::FamilyMember& m : {vx::test::FamilyMember{2, 5, 0.20}, vx::test::FamilyMember{3, 3, 0.20}}) {
        SCOPED_TRACE(testing::Message() << m.strands << " x " << m.heaters << " D " << m.chimneyD);
        vx::test::build_member(m);
        ASSERT_TRUE(compute());
        ASSERT_TRUE(ResultsValid);
        ASSERT_TRUE(f_NegativePressureSystem());
        std::vector<int> inlets;
        for (int s = m.strands; s >= 1; --s) inlets.push_back(s);
        EXPECT_EQ(vx::inlet_pressure_items(), inlets);
        int rows = 0;
        for (const std::string& l : ResultLists[result_type::InletNegativePressure][0])
            rows += l.rfind("$AbschnittSing ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(rows, m.strands);
        ASSERT_GT(ResultGrades[result_type::InletNegativePressure], 0);
        ASSERT_TRUE(holds(answer(), "ERGPU=1"));
        const TBDaten computed = BDaten;
        const int above = m.strands + 1;
        ASSERT_GT(BDaten.Ber[4].ItemErg[result_index::MeanVelocity][above], 0);
        for (const auto& [item, fails] : {std::pair{above, false}, std::pair{m.strands, true}}) {
            SCOPED_TRACE(testing::Message() << "planted at section " << item);
            BDaten = computed;
            BDaten.Ber[4].ItemErg[result_index::DraughtOverRoomPressure][item] = -0.8;
            BDaten.Ber[4].ItemNote[grade_index::DraughtOverRoomPressure][item] = -1;
            vx::reset_notices_state();
            P_WriteResultTablesMulti();
            EXPECT_EQ(ResultGrades[result_type::InletNegativePressure] < 0, fails);
            EXPECT_TRUE(holds(answer(), fails ? "ERGPU=-1" : "ERGPU=1"));
        }
        BDaten = computed;
    }
}

// A load case that does not balance has no result. Every table that would
// show it says so where its numbers would stand, with the failing mark, and
// its verdict says that the conditions could not be computed; one notice
// names every such case, a line each; the job answer has an error line for
// each of them.
TEST_F(OneAnswer, CasesWithoutAResultAreSaidToBeNotComputedEverywhere)
{
    vx::test::boilers_with_a_fan_that_cuts_out(250);
    ASSERT_TRUE(compute());
    ASSERT_FALSE(ResultsValid);
    const std::vector<int> cases = vx::cases_not_computed();
    ASSERT_GE(cases.size(), 2u);
    const std::string words = vx::not_computed_words();
    for (const int c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        for (int k = 1; k <= f_WerzCount(); ++k) {
            for (int t : {result_type::MassFlowOneAlone, result_type::MassFlowOneAloneMinimalLoad,
                          result_type::MassFlowOneBackflow}) {
                if (!f_ResultTypeActive(t) || vx::mass_flow_case(t, k) != c) continue;
                // The row of heat generator k: its label, the words, no number.
                const std::string label = "G;" + f_JoinTexts({f_Text(st[2644]), " ", std::string(1, f_DigitChar(k))});
                bool found = false;
                for (const std::string& l : ResultLists[t][0]) {
                    if (l.rfind(label + ";", 0) != 0) continue;
                    found = true;
                    EXPECT_EQ(l, label + ";;" + words + ";;;#-1") << t;
                }
                EXPECT_TRUE(found) << t;
            }
        }
        for (const int t : vx::result_types_of_case(c)) {
            if (!f_ResultTypeActive(t) || t == result_type::OutletVelocity) continue;
            EXPECT_TRUE(vx::type_shows_case_not_computed(t)) << t;
        }
    }
    // The overview's verdict: not computed, naming the cases.
    std::string verdict;
    for (const std::string& l : ResultLists[result_type::Overview][0])
        if (l.rfind("*DT;", 0) == 0) verdict = l;
    EXPECT_EQ(verdict.rfind("*DT;;#-1;M96101 ", 0), 0u) << verdict;
    for (const int c : cases) EXPECT_NE(verdict.find(std::to_string(c)), std::string::npos) << verdict;
    // One notice, a line per case.
    const std::string notices = f_AllHinweisText(false, 0);
    for (const int c : cases)
        EXPECT_NE(notices.find("\r\nM92395 " + std::to_string(c) + " "), std::string::npos) << notices;
    // The answer: an error line per case, with the reason the result page
    // gives it where the run names one (the heat generator that cannot
    // discharge), else the case's notice.
    const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
    AutomatCheckList.clear();
    P_AutomatNoValidResult();
    ASSERT_EQ(AutomatCheckList.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string said = "M92395 " + std::to_string(cases[i]) + " ";
        for (const vx::TRunReason& r : reasons)
            if (r.Case == cases[i]) {
                said = vx::run_reason_text(r);
                break;
            }
        EXPECT_NE(AutomatCheckList[i].find(said), std::string::npos) << AutomatCheckList[i];
    }
    AutomatCheckList.clear();
}

} // namespace
