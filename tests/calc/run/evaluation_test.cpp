#include "calc/record/result_index.h"
#include "calc/run/evaluation.h"

#include "calc/cases/case_setup.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/letter_sets.h"
#include "calc/record/calc_data.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "core/numbers/undefined.h"
#include "shell/run/run_mode.h"

#include "run_projects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(Grades, ThresholdTablesOfEveryKind)
{
    struct Row {
        char kind;
        double x;
        int grade;
    };
    const Row rows[] = {
        {'P', 0.0, 3},   {'P', -0.5, -1}, {'P', 15, 2},    {'P', 25, 1},   {'P', -25, -3},
        {'P', -10, -1},  {'A', 7, 2},     {'A', -6, -2},   {'T', -0.5, -1}, {'T', 25, 3},
        {'T', 0, 1},     {'S', 60, 2},    {'S', -60, -2},  {'W', 0.15, 2},  {'W', -0.05, -1},
        {'V', -0.3, -1}, {'V', 0.3, 1},   {'X', 1.0, 3},   {'X', 0.95, -1}, {'X', 1.25, 1},
        {'M', 0.0015, 2}, {'Q', 5, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(f_GradeOfValue(r.kind, true, r.x), r.grade) << r.kind << " " << r.x;
    // Undefined values never pass: the first grade of the kind.
    EXPECT_EQ(f_GradeOfValue('P', true, Undefiniert), -3);
    EXPECT_EQ(f_GradeOfValue('V', true, Undefiniert), -1);
    // A value within 1e-9 above a threshold counts as reaching it.
    EXPECT_EQ(f_GradeOfValue('P', true, -0.5e-9), 3);
    for (char k : {'P', 'A', 'T', 'S', 'W', 'V', 'X'}) EXPECT_EQ(f_GradeOfValue(k, false, -100), 0);
}

// The general threshold rule: an undefined or non-finite x gets g[0]; else
// the first i with x below t[i] by more than 1e-9 gives g[i]; none gives g[5].
int threshold_grade(const double (&t)[5], const int (&g)[6], double x)
{
    if (!std::isfinite(x)) return g[0];
    for (int i = 0; i < 5; ++i)
        if (x < t[i] - 1e-9) return g[i];
    return g[5];
}

// The grade of a value right at a threshold's tolerance edge (and one bit
// either side) is the one the general threshold rule gives, for every kind;
// so are infinities and NaNs.
TEST(Grades, EdgesOfEveryKindFollowTheThresholdRule)
{
    struct Scale {
        char kind;
        double t[5];
        int g[6];
    };
    const Scale scales[] = {
        {'P', {-20, -10, 0, 10, 20}, {-3, -2, -1, 3, 2, 1}},
        {'A', {-10, -5, 0, 5, 10}, {-3, -2, -1, 1, 2, 3}},
        {'T', {-20, -10, 0, 10, 20}, {-3, -2, -1, 1, 2, 3}},
        {'S', {-100, -50, 0, 50, 100}, {-3, -2, -1, 1, 2, 3}},
        {'W', {-0.2, -0.1, 0, 0.1, 0.2}, {-3, -2, -1, 1, 2, 3}},
        {'V', {-0.2, -0.1, 0, 0.1, 0.2}, {-1, -1, -1, 1, 1, 1}},
        {'M', {-0.002, -0.001, 0, 0.001, 0.002}, {-3, -2, -1, 3, 2, 1}},
        {'X', {0.8, 0.9, 1.0, 1.1, 1.2}, {-3, -2, -1, 3, 2, 1}},
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Scale& s : scales) {
        std::vector<double> xs{inf, -inf, std::nan(""), Undefiniert};
        for (double t : s.t) {
            const double edge = t - 1e-9;
            xs.insert(xs.end(), {edge, std::nextafter(edge, -inf), std::nextafter(edge, inf), t});
        }
        for (double x : xs)
            EXPECT_EQ(f_GradeOfValue(s.kind, true, x), threshold_grade(s.t, s.g, x)) << s.kind << " " << x;
    }
}

// Case 0 of one boiler set up from the project; the iteration's results
// are then set by hand so that every evaluation formula is visible.
class Evaluation : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        EDaten.WerzE[1].mW[2] = vx::test::num(0.01);
        EDaten.WerzE[1].Co2W[2] = vx::test::num(0.09);
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        P_SetCaseFlags(0);
        P_SetCaseEnvironment(0);
        P_SetupHeaterInlets(0);
        P_SetCaseConditions(0);
        P_SetupCaseSections(0);
    }
    void TearDown() override
    {
        vx::test::reset_engine_project();
        vx::reset_run_mode_state();
    }
};

TEST_F(Evaluation, PressuresTemperaturesAndConditionsOfTheChimneyItem)
{
    TBer& b = BDaten.Ber[0];
    b.A[1].TE[0] = 400;
    b.TL[0] = 258;
    b.HGes = 9.0;
    b.PZ = 12.34;
    b.PZe = 7.26;
    b.ItemWand[1].TOb[1] = 330.04;
    b.ItemWand[1].TiOb[1] = 320.06;
    b.ItemWand[1].TP = 318.96;
    b.A[AKItemSections[1].Nr[AKItemSections[1].Anzahl]].wM[0] = 1.234;
    b.WerzErg[1].mWerz = 0.0100004;
    BDaten.LvbB[1].RaumDruck[0] = -4.04;

    P_EvaluateCaseVelocityLimits(0);
    P_EvaluateCasePressures(0);
    P_EvaluateCaseConditions(0);

    // (400 - 258) x 9 / 175 = 7.3029 -> 7.3 Pa
    EXPECT_DOUBLE_EQ(b.EvalPZmin, 7.3);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::Draught][1], 12.3);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::RequiredDraught][1], 7.3);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::ConnectorPressure][1], -12.3);
    EXPECT_NEAR(b.ItemErg[result_index::PressureCondition][1], 5.0, 1e-9);
    EXPECT_EQ(b.ItemNote[grade_index::PressureCondition][1], 3);
    EXPECT_NEAR(b.ItemErg[result_index::DraughtOverMinimum][1], 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::FlueGasTemperatureTop][1], 330.0);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::InnerWallTemperatureTop][1], 320.1);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::LimitTemperature][1], 319.0); // dry: the dew point is the limit
    EXPECT_NEAR(b.ItemErg[result_index::TemperatureCondition][1], 1.1, 1e-9);
    EXPECT_NEAR(b.ItemErg[result_index::FlueGasTemperatureMargin][1], 27.0, 1e-9); // TOb - 303 K
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::MeanVelocity][1], 1.23);
    // w_min of a 0.15 m pipe: 0.5 x (0.017671 / 0.01)^0.25 = 0.58 m/s
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::MinimumVelocity][1], 0.58);
    EXPECT_NEAR(b.ItemErg[result_index::VelocityCondition][1], 0.65, 1e-9);
    EXPECT_DOUBLE_EQ(b.MWerzNenn[1], 0.01);
    EXPECT_DOUBLE_EQ(b.MWerzTat[1], 0.01);
    EXPECT_EQ(b.MWerzNote[1], 3);
    EXPECT_DOUBLE_EQ(b.RaumDruck[1], -4.0);
    // The room pressure acts on the item unless it lies wholly outside.
    const double zone1 = b.Item[1].FZone[1];
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::RoomPressure][1], zone1 == 1 ? 0.0 : -4.0);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::SupplyAirPressure][1],
                     b.ItemErg[result_index::RoomPressure][1]); // without the supply-air switch
    EXPECT_EQ(b.ItemNote[grade_index::DraughtOverSupplyAirPressure][1], 0);
    EXPECT_NEAR(b.ItemErg[result_index::DraughtOverRoomPressure][1], 12.3 - b.ItemErg[result_index::RoomPressure][1],
                1e-9);
}

TEST_F(Evaluation, WetOperationTestsTheWallAgainstFreezingAndUndefinedValuesFail)
{
    EDaten.KonzepE.BetriebsweiseW = vx::test::sel(2);
    TBer& b = BDaten.Ber[0];
    b.PZ = Undefiniert;
    b.ItemWand[1].TiOb[1] = 280;
    b.ItemWand[1].TP = 320;
    P_EvaluateCaseVelocityLimits(0);
    P_EvaluateCasePressures(0);
    P_EvaluateCaseConditions(0);
    EXPECT_DOUBLE_EQ(b.ItemErg[result_index::LimitTemperature][1], 273.0);
    EXPECT_NEAR(b.ItemErg[result_index::TemperatureCondition][1], 7.0, 1e-9);
    EXPECT_TRUE(f_IsUndefined(b.ItemErg[result_index::PressureCondition][1]));
    EXPECT_EQ(b.ItemNote[grade_index::PressureCondition][1], -3);
}

TEST_F(Evaluation, ConstantFlowHeaterShortOfDraughtShowsBelowItsNominalFlow)
{
    TBer& b = BDaten.Ber[0];
    b.WerzErg[1].mWerz = 0.01;
    b.WerzErg[1].ZugMangel = 1;
    P_EvaluateCasePressures(0);
    P_EvaluateCaseConditions(0);
    EXPECT_NEAR(b.MWerzTat[1], 0.009, 1e-12);
    EXPECT_NEAR(b.MWerzDiff[1], -0.001, 1e-12);
    EXPECT_EQ(b.MWerzNote[1], -1); // ratio 0.9: below 1, not below 0.9
}

} // namespace

namespace {

// Backflow check after a multi-inlet run: the entry value of each heat
// generator at rest (case 4k + 2) and at minimal load (4k + 3).
TEST(InletConditions, BackflowGradedByTheEntryPressureUnlessTheHeaterHasItsOwnDevice)
{
    vx::test::ProjectBuilder b;
    b.strand(2).sets(60, {vx::test::letters({1}), vx::test::letters({2})}).finish();
    WerzPaths[1].Abgas.Items[1] = 34;
    WerzPaths[2].Abgas.Items[1] = 35;
    BDaten.Ber[6].ItemErg[result_index::DraughtOverRoomPressure][34] = 2.5;  // k = 1 at rest
    BDaten.Ber[7].ItemErg[result_index::DraughtOverRoomPressure][34] = -0.1; // k = 1 at minimal load
    BDaten.Ber[10].ItemErg[result_index::DraughtOverRoomPressure][35] = -3.0;
    BDaten.Ber[11].ItemErg[result_index::DraughtOverRoomPressure][35] = 0.0;
    // Heat generator 2 has a backflow device built in.
    const int set2 = f_WerzSetOfLetter(2);
    EDaten.RSSE[set2].Vorh = vx::test::yes();
    EDaten.RSSE[set2].ImWErz = vx::test::yes();
    P_EvaluateInletConditions();
    EXPECT_DOUBLE_EQ(BDaten.RueckstromRoh(1, 0), 2.5);
    EXPECT_EQ(BDaten.RueckstromNote(1, 0), 1);
    EXPECT_EQ(BDaten.RueckstromNote(1, 1), -1);
    EXPECT_EQ(BDaten.MitGeblaese[1], 0);
    EXPECT_EQ(BDaten.MitGeblaese[2], 1);
    EXPECT_EQ(BDaten.RueckstromNote(2, 0), 1); // negative, but protected
    EXPECT_EQ(BDaten.RueckstromNote(2, 1), 1);
    vx::test::reset_engine_project();
}

} // namespace
