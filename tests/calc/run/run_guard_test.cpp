// Results that are numbers: no condition that is not a number is graded
// "met", and a run that meets one has no valid results.
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"

#include "calc/record/load_cases.h"
#include "calc/sections/calc_sections.h"
#include "calc/record/calc_data.h"
#include "calc/detail/detail_lists.h"
#include "calc/run/evaluation.h"
#include "calc/context/engine_context.h"
#include "calc/topology/installation_topology.h"
#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "texts/format/value_format.h"
#include "pages/check_list.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/page_switch.h"
#include "ui/progress.h"

#include "run_projects.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace {

TEST(ConditionGrade, ValuesThatAreNotNumbersGetTheFirstGrade)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first grade of each kind (a failure; "V" fails with -1).
    const std::pair<char, int> kinds[] = {{'P', -3}, {'T', -3}, {'W', -3}, {'A', -3}, {'S', -3}, {'V', -1}, {'X', -3}};
    for (const auto& [kind, first] : kinds)
        for (double x : {inf, -inf, nan, Undefiniert}) {
            SCOPED_TRACE(std::string(1, kind) + " " + std::to_string(x));
            EXPECT_EQ(f_GradeOfValue(kind, true, x), first);
            EXPECT_EQ(f_GradeOfValue(kind, false, x), 0);
        }
}

class RunGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_progress();
        vx::reset_run_state();
        vx::reset_notices_state();
        vx::gTexts.MeldRec = TMeldRec{};
        vx::gTexts.MeldLog.clear();
    }
    void TearDown() override
    {
        vx::test::reset_engine_project();
        vx::reset_progress();
        vx::reset_run_state();
        vx::gTexts.MeldRec = TMeldRec{};
        vx::gTexts.MeldLog.clear();
    }
    static void gas_boiler()
    {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        EDaten.WerzE[1].mW[2] = vx::test::num(0.01);
        EDaten.WerzE[1].Co2W[2] = vx::test::num(0.09);
        EDaten.WerzE[1].QSAuto = vx::test::yes();
    }
    static bool error_message_prepared()
    {
        if (vx::gTexts.MeldRec.pending && vx::gTexts.MeldRec.kind == 3) return true;
        for (const auto& m : vx::gTexts.MeldLog)
            if (m.kind == 3) return true;
        return false;
    }
};

// Inputs that would leave a graded condition without a value never reach
// the engine: the input check refuses them, nothing is computed and the
// results do not count as valid.
TEST_F(RunGuard, UndefinedConditionsAreNeverMetAndLeaveTheResultsInvalid)
{
    const std::tuple<const char*, std::function<void()>, const char*> rows[] = {
        {"chimney without cross-section", [] { EDaten.AKManE[f_SManSetOfLetter(1)].QS[1].QX.Value = Undefiniert; }, ";M50800"},
        {"chimney height undefined", [] {
             TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
             g.H.Value = g.L.Value = Undefiniert;
         }, ";M50810"},
    };
    for (const auto& [what, spoil, finding] : rows) {
        SCOPED_TRACE(what);
        SetUp();
        gas_boiler();
        spoil();
        EXPECT_FALSE(f_ComputeAll(true, ""));
        EXPECT_FALSE(ResultsValid);
        EXPECT_GE(ErrorCount, 1);
        bool found = false;
        for (const std::string& line : CheckList) found = found || line.find(finding) != std::string::npos;
        EXPECT_TRUE(found);
        for (int c = 0; c <= 123; ++c) EXPECT_FALSE(BDaten.Ber[c].Berechnet) << c;
        TearDown();
    }
    // The same project with its inputs whole gives valid results.
    gas_boiler();
    EXPECT_TRUE(f_ComputeAll(true, ""));
    EXPECT_TRUE(ResultsValid);
    EXPECT_FALSE(error_message_prepared());
}

// The input check keeps such inputs away from the engine; should a graded
// condition still end without a value, the run's guard sees it in the case.
TEST_F(RunGuard, AGradedConditionWithoutValueIsSeenInItsCase)
{
    gas_boiler();
    ASSERT_TRUE(f_ComputeAll(true, ""));
    int c = 0;
    while (c <= 123 && !BDaten.Ber[c].Berechnet) ++c;
    ASSERT_LE(c, 123);
    EXPECT_FALSE(vx::case_has_undefined_condition(c));
    int a = 1;
    while (a <= 95 && BDaten.Ber[c].ItemNote[grade_index::PressureCondition][a] == 0) ++a;
    ASSERT_LE(a, 95);
    for (double bad : {Undefiniert, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const double kept = BDaten.Ber[c].ItemErg[result_index::PressureCondition][a];
        BDaten.Ber[c].ItemErg[result_index::PressureCondition][a] = bad;
        EXPECT_TRUE(vx::case_has_undefined_condition(c)) << bad;
        BDaten.Ber[c].ItemErg[result_index::PressureCondition][a] = kept;
    }
}

TEST_F(RunGuard, ProjectWithoutHeatGeneratorIsRefused)
{
    // A run starts with no fresh notice for the result page, whatever an
    // earlier run left.
    NoticePending = 1;
    NoticePending2 = 1;
    gas_boiler();
    EDaten.KonzepE.AnzWiE[1].Code = 100; // a strand without heat generators
    ASSERT_EQ(f_WerzCount(), 0);
    EXPECT_FALSE(f_ComputeAll(true, ""));
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(error_message_prepared());
    for (int c = 0; c <= 123; ++c) EXPECT_FALSE(BDaten.Ber[c].Berechnet) << c;
    EXPECT_EQ(NoticePending + NoticePending2, 0);
}

// When the check after the run finds warnings, the note saying so is titled
// with the installation room's caption. It is prepared only where messages
// are shown, and again when the results are still valid from the run before.
TEST_F(RunGuard, WarningsFoundAfterTheRunAreNotedUnderTheInstallationRoomCaption)
{
    struct Kept {
        decltype(vx::gEngineContext.checkAfterCalculation) check = vx::gEngineContext.checkAfterCalculation;
        ~Kept() { vx::gEngineContext.checkAfterCalculation = check; }
    } kept;
    vx::gEngineContext.checkAfterCalculation = [](bool) { return std::int32_t{1}; };
    gas_boiler();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    EXPECT_FALSE(vx::gTexts.MeldRec.pending) << vx::gTexts.MeldRec.text;
    ASSERT_TRUE(f_ComputeAll(true, ""));
    const TMeldRec& note = vx::gTexts.MeldRec;
    ASSERT_TRUE(note.pending);
    EXPECT_EQ(note.kind, 1);
    EXPECT_FALSE(note.text.empty());
    ASSERT_FALSE(f_Text1(st[283]).empty());
    EXPECT_EQ(note.title, f_Text1(st[283]));
    vx::gTexts.MeldRec = TMeldRec{};
    vx::gEngineContext.checkAfterCalculation = [](bool) { return std::int32_t{0}; };
    ASSERT_TRUE(f_ComputeAll(true, ""));
    EXPECT_FALSE(vx::gTexts.MeldRec.pending) << "no warnings, no note";
}

// A value that is not a number, or one that no flue gas can have, planted
// in one section of a computed case, is found with its section and symbol; the wall comes before what follows
// from it, and the case-level balance is looked at last.
TEST_F(RunGuard, ANonFiniteSectionValueIsNamed)
{
    gas_boiler();
    ASSERT_TRUE(f_ComputeAll(true, ""));
    EXPECT_EQ(vx::invalid_run_reason(), "");
    const int c = 0;
    TBer& B = BDaten.Ber[c];
    ASSERT_TRUE(B.Berechnet);
    EXPECT_EQ(vx::case_first_non_finite(c), "");
    const int j = AKItemSections[1].Nr[1];
    const int v = f_CaseIsMBVariant(c);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        double* slot;
        double bad;
        std::string expected;
    };
    const Row rows[] = {
        {"NaN in the mean temperature", &B.A[j].TM[v], nan, "section " + std::to_string(j) + ": T_m"},
        {"undefined wall", &B.A[j].RLambda, Undefiniert, "section " + std::to_string(j) + ": 1/Lambda"},
        {"infinite draught", &B.A[j].PH, inf, "section " + std::to_string(j) + ": P_H"},
        {"negative infinity in the balance", &B.PZe, -inf, "P_Ze"},
        // Numbers no flue gas can have: a friction loss of 1E304 Pa, a gas
        // hotter than any heat generator gives.
        {"friction beyond any flue", &B.A[j].PR, -1.8879785e304,
         "section " + std::to_string(j) + ": P_R = " + f_FmtValueUnit(vx::qPressure, 1, -1.8879785e304)},
        {"a gas hotter than any flue gas", &B.A[j].TM[v], 20000, "section " + std::to_string(j) + ": T_m = 20000 K"},
        {"a balance of ten bar and more", &B.PZ, 2e6, "P_Z = " + f_FmtValueUnit(vx::qPressure, 1, 2e6)},
        // A required draught below a vacuum (the minimal-load cases of a
        // user's project showed one as computed), and the air's pressure
        // itself at the edge: beyond it the gas would have no pressure left.
        {"a requirement below a vacuum", &B.PZe, -338271.0, "P_Ze = " + f_FmtValueUnit(vx::qPressure, 1, -338271.0)},
        {"a draught beyond the air's pressure", &B.A[j].PZ, 101300.5,
         "section " + std::to_string(j) + ": P_Z = " + f_FmtValueUnit(vx::qPressure, 1, 101300.5)},
        {"a requirement of the air's pressure itself", &B.PZe, -101300.0, ""},
        // Written with the decimals the results show, not every digit.
        {"a balance with all its digits", &B.PZe, 1006312.2658, "P_Ze = " + f_FmtValueUnit(vx::qPressure, 1, 1006312.3)},
        {"a velocity beyond sound", &B.A[j].wM[v], -1234.56789,
         "section " + std::to_string(j) + ": w_m = " + f_FmtValueUnit(vx::qVelocity, 1, -1234.57)},
        {"a density of a solid", &B.A[j].rhoM[v], 123.45678,
         "section " + std::to_string(j) + ": rho_m = " + f_FmtValueUnit(vx::qDensity, 1, 123.457)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const double kept = *r.slot;
        *r.slot = r.bad;
        EXPECT_EQ(vx::case_first_non_finite(c), r.expected);
        *r.slot = kept;
    }
    // Two at once: the wall is named, not the temperature that follows.
    const double keptT = B.A[j].TM[v], keptR = B.A[j].RLambda;
    B.A[j].TM[v] = nan;
    B.A[j].RLambda = nan;
    EXPECT_EQ(vx::case_first_non_finite(c), "section " + std::to_string(j) + ": 1/Lambda");
    B.A[j].TM[v] = keptT;
    B.A[j].RLambda = keptR;
}

} // namespace

namespace {

// Every case without secondary air is computed for its twin, shown or not;
// one that is not shown and ends with values that are not numbers (the
// existing-shaft cases of a project without shaft products) is neither
// computed nor converged, and the run keeps its valid results. Its wall
// has no resistance after the set-up, so it stops there unless its detail
// protocol is asked for; the shown cases and the grades are the same
// either way.
TEST_F(RunGuard, InactiveCasesWithoutNumbersAreNotComputed)
{
    struct Shown {
        double pz, tiob;
        std::int32_t grade;
    };
    std::vector<Shown> shown[2];
    for (const bool protocol : {false, true}) {
        SCOPED_TRACE(protocol ? "detail protocol" : "no detail protocol");
        gas_boiler();
        UserCfg.DetailStufe.Code = protocol ? 19 : 0;
        ASSERT_TRUE(f_ComputeAll(true, ""));
        EXPECT_TRUE(ResultsValid);
        int guarded = 0;
        for (int c = 0; c <= 15; ++c) {
            const TBer& B = BDaten.Ber[c];
            if (f_CaseActive(c))
                shown[protocol].push_back({B.PZ, B.ItemErg[result_index::InnerWallTemperatureTop][1],
                                           B.ItemNote[grade_index::PressureCondition][1]});
            if (vx::case_first_non_finite(c).empty()) continue;
            SCOPED_TRACE(c);
            EXPECT_FALSE(f_CaseActive(c));
            EXPECT_FALSE(B.Berechnet);
            EXPECT_FALSE(B.Konvergiert);
            EXPECT_EQ(vx::case_first_non_finite(c), "section 1: 1/Lambda");
            EXPECT_EQ(vx::gRun.CaseSteps[c] > 0, protocol);
            EXPECT_EQ(!DetailLists[c].empty(), protocol);
            ++guarded;
        }
        EXPECT_GE(guarded, 1); // the existing-shaft cases
        TearDown();
        SetUp();
    }
    ASSERT_EQ(shown[0].size(), shown[1].size());
    ASSERT_FALSE(shown[0].empty());
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_EQ(shown[0][i].pz, shown[1][i].pz);
        EXPECT_EQ(shown[0][i].tiob, shown[1][i].tiob);
        EXPECT_EQ(shown[0][i].grade, shown[1][i].grade);
    }
}

} // namespace
