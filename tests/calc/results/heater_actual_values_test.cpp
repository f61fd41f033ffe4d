// The actual values of the heat generators of a multi-inlet installation, as
// the result summary and the printed proof show them: the run's figures at
// the operating point in the load the summary shows, the same figures the
// mass-flow tables show under the same formula symbol.
#include "calc/results/heater_actual_values.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/table/markup.h"

#include "../run/run_fixture.h"
#include "../run/run_projects.h"
#include "support/boiler_families.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HeaterActualValues : public vx::test::RunTest {
protected:
    // The actual mass flow that the table of mass-flow type t shows for
    // heat generator k (the first value cell of its row).
    static std::string table_mass_flow(int t, int k)
    {
        const std::string suffix = " " + std::string(1, f_DigitChar(k));
        for (const vx::TResultRow& r : vx::read_result_rows(ResultLists[t][0], {vx::ResultMedium::Screen, 19, 1.0}))
            if (r.Kind == "G" && f_StripMarkup(r.Label).ends_with(suffix) && !r.Cells.empty())
                return f_StripMarkup(r.Cells[0]);
        return "(no row)";
    }
};

// A mixed installation: boilers with a lowest output, wood stoves without
// one and an oil boiler with a fan. At the nominal load every heat
// generator shows the figure of the mass-flow table (a) and the draught at
// its outlet at the operating point; the lowest load is the next case,
// where the boilers with a lowest output show table (b)'s figure. Every run starts the summary at the nominal load
// again.
TEST_F(HeaterActualValues, TheLoadChosenForTheSummaryPicksTheCaseAndTheTablesFigures)
{
    vx::test::build_member_in_memory({2, 4, 0.30, true, false});
    CommonData3.BerAuchMinLast.Code = 2;
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    ASSERT_TRUE(f_IsMFBCalc());
    ASSERT_TRUE(f_AnyWerzMinLoad());
    const int main = f_NLCaseMode();
    EXPECT_EQ(ResultLoadChoice.Code, vx::kSummaryLoadNominal);
    EXPECT_EQ(vx::summary_load_case(), main);
    EXPECT_FALSE(vx::summary_shows_lowest_load());
    for (int k = 1; k <= f_WerzCount(); ++k) {
        const vx::THeaterActualValues v = vx::heater_actual_values(main, k);
        ASSERT_TRUE(v.Connected);
        EXPECT_EQ(v.MassFlow, table_mass_flow(result_type::MassFlowAll, k)) << k;
        const double pw = BDaten.Ber[main].WerzErg[k].PW;
        EXPECT_EQ(v.Pressure, f_FmtFloat(f_RoundDecimals(1, pw))) << k;
        EXPECT_EQ(v.PositivePressure, f_RoundDecimals(1, pw) < 0) << k;
    }

    ResultLoadChoice.Code = vx::kSummaryLoadLowest;
    EXPECT_TRUE(vx::summary_shows_lowest_load());
    const int lowest = vx::summary_load_case();
    EXPECT_EQ(lowest, main + 1);
    int withLowest = 0;
    for (int k = 1; k <= f_WerzCount(); ++k) {
        const vx::THeaterActualValues v = vx::heater_actual_values(lowest, k);
        if (!f_HeaterHasMinLoad(f_WerzSetOfLetter(k))) continue;
        ++withLowest;
        EXPECT_EQ(v.MassFlow, table_mass_flow(result_type::MassFlowAllMinimalLoad, k)) << k;
    }
    EXPECT_GT(withLowest, 0);

    ResultsValid = 0;
    ASSERT_TRUE(f_ComputeAll(false, ""));
    EXPECT_EQ(ResultLoadChoice.Code, vx::kSummaryLoadNominal);
    EXPECT_EQ(vx::summary_load_case(), main);
}

// Without a minimal load anywhere the lowest load is no choice: the
// summary stays at the main case whatever the choice holds.
TEST_F(HeaterActualValues, WithoutAMinimalLoadTheSummaryStaysAtTheMainCase)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_FALSE(f_AnyWerzMinLoad());
    ResultLoadChoice.Code = vx::kSummaryLoadLowest;
    EXPECT_FALSE(vx::summary_shows_lowest_load());
    EXPECT_EQ(vx::summary_load_case(), f_NLCaseMode());
}

// The figures as shown, from the values of a case: the mass flow rounded in
// kg/s and shown in g/s (the graded value, also where a fan boiler lacked
// draught), the temperature less the program's one Celsius zero, the
// pressure to 1 decimal with the positive-pressure remark only for a shown
// value below 0, a heat generator without flow with its zeros; dashes for a
// case not run or a value that is not defined, no values for a heat
// generator not connected.
TEST_F(HeaterActualValues, EachFigureIsRoundedAndMarkedAsShown)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int c = f_NLCaseMode();
    struct Case {
        const char* what;
        double mass, kelvin, pressure;
        const char *massShown, *temperatureShown, *pressureShown;
        bool positive;
    };
    const double u = Undefiniert;
    const Case cases[] = {
        {"ordinary", 0.012345, 373.15, 12.34, "12,3", "100,1", "12,3", false},
        {"rounded in kg/s first", 0.01236, 400, 0, "12,4", "127", "0", false},
        {"pushing", 0.0099, 330, -2.54, "9,9", "57", "-2,5", true},
        {"below 0 but shown as 0", 0.0099, 330, -0.04, "9,9", "57", "0", false},
        {"no flow through it", 0, 273, 0, "0", "0", "0", false},
        {"a record the run never wrote", 0, 0, -5, "-", "-", "-", false},
        {"undefined", u, u, u, "-", "-", "-", false},
    };
    for (const Case& x : cases) {
        BDaten.Ber[c].MWerzTat[1] = x.mass;
        BDaten.Ber[c].WerzErg[1].TW = x.kelvin;
        BDaten.Ber[c].WerzErg[1].PW = x.pressure;
        const vx::THeaterActualValues v = vx::heater_actual_values(c, 1);
        EXPECT_EQ(v.MassFlow, x.massShown) << x.what;
        EXPECT_EQ(v.Temperature, x.temperatureShown) << x.what;
        EXPECT_EQ(v.Pressure, x.pressureShown) << x.what;
        EXPECT_EQ(v.PositivePressure, x.positive) << x.what;
    }
    // The lowest output's case, which a run without a minimal load leaves
    // out, has no figures.
    ASSERT_FALSE(f_CaseActive(c + 1));
    const vx::THeaterActualValues notRun = vx::heater_actual_values(c + 1, 2);
    EXPECT_EQ(notRun.MassFlow + notRun.Temperature + notRun.Pressure, "---");
    EDaten.WerzIstAngeschlossen[1].Code = 1;
    const vx::THeaterActualValues loose = vx::heater_actual_values(c, 1);
    EXPECT_FALSE(loose.Connected);
    EXPECT_EQ(loose.MassFlow + loose.Temperature + loose.Pressure, "");
    EXPECT_FALSE(loose.Caption.empty());
}

// A case without a result shows no figures: the words instead.
TEST_F(HeaterActualValues, ACaseWithoutAResultShowsNoFigures)
{
    vx::test::two_oil_boilers();
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const int c = f_NLCaseMode();
    vx::gRun.Unbalanced[c] = 1;
    ASSERT_TRUE(vx::case_not_computed(c));
    const vx::THeaterActualValues v = vx::heater_actual_values(c, 1);
    EXPECT_EQ(v.MassFlow, vx::not_computed_words());
    EXPECT_EQ(v.Temperature + v.Pressure, "");
    EXPECT_FALSE(v.PositivePressure);
}

} // namespace
