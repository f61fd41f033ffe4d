/*
 * Checks the set pressure that f_NLVSetPressure derives from the project record and the calculated
 * cases. The fixture writes the entered value, its range and the cases into the global EDaten and
 * BDaten, and the test reads the result back through the function. Both records outlive a test, so
 * they are reset around it and again between table rows.
 */
#include "chimney/draught_stabiliser.h"

#include "calc/record/calc_data.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StabiliserSetPressure : public ::testing::Test {
protected:
    void SetUp() override { vx::test::reset_engine_project(); }
    void TearDown() override { vx::test::reset_engine_project(); }

    // Entered set pressure, its range, whether the program sets it, and the
    // cases with (secondary-air flow, set pressure of the case).
    static void stabiliser(double pnl, double lo, double hi, bool programSet,
                           const std::vector<std::pair<int, std::pair<double, double>>>& cases)
    {
        auto& nlv = EDaten.KonzepE.NLV;
        nlv.PNL = vx::test::num(pnl);
        // State 129 marks the pressure as set by the program; with 0 the entered value is used
        // even where cases have air.
        nlv.PNL.State = programSet ? 129 : 0;
        nlv.PNLmin = vx::test::num(lo);
        nlv.PNLmax = vx::test::num(hi);
        for (const auto& [c, v] : cases) {
            BDaten.Ber[c].NL.mNLIter = v.first;
            BDaten.Ber[c].NL.P_NL = v.second;
        }
    }
};

TEST_F(StabiliserSetPressure, LargestCaseWithSecondaryAirWithinTheRange)
{
    const double U = Undefiniert;
    // In the first row case 5 has the highest pressure, 40, but no flow, so 17 from case 3 wins.
    // The range also limits an entered value: 30 within 10 to 20 gives 20.
    struct Case {
        const char* what;
        double pnl, lo, hi;
        bool programSet, useCalculated;
        std::vector<std::pair<int, std::pair<double, double>>> cases;
        double want;
    } const cases[] = {
        {"largest of the cases with air", 12, 10, 50, true, true, {{0, {0.001, 14}}, {3, {0.002, 17}}, {5, {0, 40}}},
         17},
        {"clamped to the maximum", 12, 10, 15, true, true, {{2, {0.001, 17}}}, 15},
        {"no case with air: 0, raised to the minimum", 12, 10, 50, true, true, {{2, {0, 30}}}, 10},
        {"entered value when not set by the program", 12, 10, 50, false, true, {{2, {0.001, 17}}}, 12},
        {"entered value without calculated results", 30, 10, 20, true, false, {{2, {0.001, 17}}}, 20},
        {"undefined maximum does not limit", 12, 10, U, true, true, {{123, {0.001, 75}}}, 75},
        {"undefined minimum does not limit", 3, U, 50, false, true, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::test::reset_engine_project();
        stabiliser(c.pnl, c.lo, c.hi, c.programSet, c.cases);
        EXPECT_DOUBLE_EQ(f_NLVSetPressure(c.useCalculated), c.want);
    }
    // An undefined set pressure of a case with air makes the result undefined.
    vx::test::reset_engine_project();
    // The undefined case lies between two defined ones, so neither 14 before it nor 16 after it
    // may hide it.
    stabiliser(12, 10, 50, true, {{1, {0.001, 14}}, {4, {0.001, U}}, {6, {0.001, 16}}});
    EXPECT_TRUE(f_IsUndefined(f_NLVSetPressure(true)));
}

} // namespace
