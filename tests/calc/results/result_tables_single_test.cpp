// The single-occupancy result tables through a whole run. The tables of
// scenario A are compared with golden files; after an intended change of the
// tables rewrite them with
//   VX_UPDATE_GOLDEN=1 build/tests/test_calc --gtest_filter='SingleTables.*'
// and review the difference.
#include "calc/record/result_index.h"
#include "calc/results/result_tables_single.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/symbols/formula_symbols.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "shell/window/notice_signal.h"
#include "shell/run/run_mode.h"
#include "texts/captions/mode_texts.h"
#include "texts/format/value_format.h"

#include "../run/run_fixture.h"
#include "../run/run_projects.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using vx::test::num;

// Runs the calculation on a small project and checks the tables it leaves in ResultLists and
// ResultGrades. Tests either compare the whole text with a golden file or pick single lines by
// their beginning. Several change a computed record and call P_WriteResultTablesSingle again,
// which shows the effect of one value without a new calculation that would overwrite it.
class SingleTables : public vx::test::RunTest {
protected:
    // Scenario A: one gas boiler; with minimal-load cases the boiler has a
    // minimal load of 8 kW and the settings compute it.
    static void scenario_a(bool minimalLoad)
    {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        TWerzE& w = EDaten.WerzE[1];
        // In the heat generator's arrays index 2 is the nominal load and index 1 the minimal load.
        // The summary values checked below use 1 and 0 instead.
        w.mW[2] = num(0.01);
        w.Co2W[2] = num(0.09);
        w.QSAuto = vx::test::yes();
        if (minimalLoad) {
            w.QNminAngegeben = vx::test::code(2);
            w.QN[1] = num(8);
            w.TW[1] = num(350);
            w.PW[1] = num(3);
            w.mW[1] = num(0.005);
            w.Co2W[1] = num(0.07);
            // Both settings are needed for the second load: the boiler must state a minimal load,
            // and the calculation must be told to compute it. The compute helper verifies the
            // outcome with f_CalcMinLoadCases.
            CommonData3.BerAuchMinLast = vx::test::code(2);
        }
    }
    static void compute(bool minimalLoad)
    {
        // A failing ASSERT here leaves only this helper, and the calling test goes on. Failures
        // further down may therefore just follow from a run that did not succeed.
        scenario_a(minimalLoad);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(ResultsValid);
        ASSERT_EQ(f_CalcMinLoadCases(), minimalLoad);
    }

    // The tables as text. The formula symbols are the symbol table's
    // business and stand as "<symbol>" here; the tests below check the
    // symbols of a few rows against the table.
    static std::string tables_text()
    {
        std::string s;
        for (int t = 0; t <= 3; ++t)
            for (int k = 0; k <= 1; ++k) {
                // The heading is written for empty lists too, so the golden file also records
                // which types have no table and what grade they carry.
                s += "== type " + std::to_string(t) + " list " + std::to_string(k) + " grade " +
                     std::to_string(ResultGrades[t]) + "\n";
                for (const auto& line : ResultLists[t][k]) s += masked(line) + "\n";
            }
        return s;
    }
    static std::string masked(const std::string& line)
    {
        auto f = vx::result_line_fields(line);
        // A line may start with a $ key, which moves the remaining fields one place to the right.
        // The symbol is then field 4 instead of field 3. Lines that are not G rows, or are too
        // short to hold a symbol and a unit, are returned unchanged.
        const std::size_t kind = !line.empty() && line[0] == '$' ? 1 : 0;
        if (vx::result_field(f, kind) != "G" || f.size() < kind + 5) return line;
        f[kind + 3] = "<symbol>";
        std::string s = f[0];
        for (std::size_t i = 1; i < f.size(); ++i) s += ";" + f[i];
        return s;
    }
    static std::string symbol(int id)
    {
        std::string s;
        P_FormulaSymbol(id, 0, s);
        return s;
    }
    static void expect_golden(const std::string& name)
    {
        vx::test::expect_golden_file("result_tables/" + name, tables_text());
    }
    static bool has_notice(std::int64_t number, int list = 0)
    {
        // Notices are stored from index 1 up to and including Count.
        const THinweis& h = HinweisListen[list];
        for (int i = 1; i <= h.Count; ++i)
            if (h.Numbers[i] == number) return true;
        return false;
    }
    // The result points into the list itself, or is null when no line begins with the head. It
    // must not be used after the tables have been written again.
    static const std::string* line_starting(const vx::TResultList& list, const std::string& head)
    {
        for (const auto& l : list)
            if (l.rfind(head, 0) == 0) return &l;
        return nullptr;
    }
};

TEST_F(SingleTables, ScenarioAWithoutMinimalLoad)
{
    // Lists and grades of an earlier run are replaced.
    for (int t = 0; t <= 3; ++t) {
        // The old lines and the grade 7 must disappear for inactive types as well, which are
        // expected to end up empty with grade 0.
        ResultLists[t][0] = {"old"};
        ResultLists[t][1] = {"old"};
        ResultGrades[t] = 7;
    }
    compute(false);
    expect_golden("scenario_a_one_load.txt");

    const int first = f_FirstActiveResultType();
    for (int t = 0; t <= 3; ++t) {
        SCOPED_TRACE(t);
        if (!f_ResultTypeActive(t)) {
            EXPECT_TRUE(ResultLists[t][0].empty());
            EXPECT_TRUE(ResultLists[t][1].empty());
            EXPECT_EQ(ResultGrades[t], 0);
            continue;
        }
        for (int k = 0; k <= 1; ++k) {
            const auto& list = ResultLists[t][k];
            ASSERT_GE(list.size(), 3u);
            EXPECT_EQ(list[0], "$Beg2");
            EXPECT_EQ(list[1], "$Tab0|37.5|50");
            EXPECT_EQ(list.back(), "$End");
        }
        const std::string* heading = line_starting(ResultLists[t][0], "$Bedingung;K;");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(*heading, "$Bedingung;K;;;$Einheit;$FormelzeichenAbk;$Nennlast");
        // The pressure condition: one value and one grade cell.
        const TBer& b = BDaten.Ber[2 * t];
        const std::string* pressure = line_starting(ResultLists[t][0], "$Druckbedingung;");
        ASSERT_NE(pressure, nullptr);
        const auto cells = vx::result_line_fields(*pressure);
        // The nine cells are key, G, label, an empty cell, symbol, unit, value, grade and a last
        // empty cell after the closing semicolon. This puts the symbol at index 4 and the grade at
        // index 7.
        ASSERT_EQ(cells.size(), 9u);
        std::string pressureSymbol;
        P_PressureCaption3(pressureSymbol);
        EXPECT_EQ(cells[4], pressureSymbol);
        const std::string* temperature = line_starting(ResultLists[t][0], "$Temperaturbedingung;");
        ASSERT_NE(temperature, nullptr);
        EXPECT_EQ(vx::result_field(vx::result_line_fields(*temperature), 4), symbol(20044));
        EXPECT_EQ(cells[7], "#" + std::to_string(b.ItemNote[grade_index::PressureCondition][1]));
        // The type passes only if the pressure condition at section 1 and the temperature
        // condition at the top section are both graded above zero. A zero therefore gives -1 as
        // well.
        EXPECT_EQ(ResultGrades[t], b.ItemNote[grade_index::PressureCondition][1] > 0 &&
                                           b.ItemNote[grade_index::TemperatureCondition][f_TopSchoSection()] > 0
                                       ? 1
                                       : -1);
        // The verdict closes the main table, with its reference for the export.
        EXPECT_NE(line_starting(ResultLists[t][0], ResultGrades[t] > 0 ? "*DT;;#+1;M92100" : "*DT;;#-1;M92102"),
                  nullptr);
    }
    // The index of the first active type selects the case below, so a negative result has to stop
    // the test here.
    ASSERT_GE(first, 0);
    const TSummaryValues& s = BDaten.SummaryValues;
    const TBer& n = BDaten.Ber[2 * first];
    const int top = f_TopSchoSection();
    EXPECT_EQ(s.Typ, first);
    EXPECT_EQ(s.ZweiLasten, 0);
    EXPECT_EQ(s.PZ[1], n.ItemErg[result_index::Draught][1]);
    EXPECT_EQ(s.PZe[1], n.ItemErg[result_index::RequiredDraught][1]);
    // The case holds temperatures in kelvin and the summary holds them in degrees Celsius, hence
    // the 273.
    EXPECT_EQ(s.Tob[1], n.ItemErg[result_index::FlueGasTemperatureTop][top] - 273);
    EXPECT_EQ(s.Tg[1], n.ItemErg[result_index::LimitTemperature][top] - 273);
    EXPECT_EQ(s.Wm[1], n.ItemErg[result_index::MeanVelocity][top]);
    // Index 0 belongs to the minimal load, which was not computed, so it stays zero.
    EXPECT_EQ(s.PZ[0], 0.0);
    EXPECT_EQ(BDaten.MoistureFlag + BDaten.IcingFlag, 0);
    // No minimal load anywhere.
    EXPECT_TRUE(has_notice(92306));
    EXPECT_TRUE(has_notice(92306, 40));
}

TEST_F(SingleTables, LinesOfALongerEarlierTableDoNotRemain)
{
    // The tables are written over the lines of the last run: lines it had
    // beyond the new table's end must go, and a long line written over must
    // not keep its tail.
    scenario_a(false);
    // The filler is meant to exceed the new tables both in the number of lines and in their
    // length. It has to be in place before the run, so this test calls scenario_a and f_ComputeAll
    // itself instead of the compute helper.
    const std::string longLine(300, 'x');
    for (int t = 0; t <= 40; ++t)
        for (int k = 0; k <= 1; ++k) ResultLists[t][k] = vx::TResultList(120, longLine);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    // This is the same golden file as for the run over short old lists, so a leftover line or tail
    // in types 0 to 3 shows up as a difference.
    expect_golden("scenario_a_one_load.txt");
    for (int t = 4; t <= 40; ++t) EXPECT_TRUE(ResultLists[t][0].empty() && ResultLists[t][1].empty()) << t;
}

TEST_F(SingleTables, ScenarioAWithMinimalLoad)
{
    compute(true);
    expect_golden("scenario_a_two_loads.txt");
    const int first = f_FirstActiveResultType();
    const auto& main = ResultLists[first][0];
    ASSERT_GE(main.size(), 2u);
    // The second load adds a fourth tab stop at 75. The heading changes with it, from one
    // nominal-load column to separate columns for full and partial load.
    EXPECT_EQ(main[1], "$Tab0|37.5|50|75");
    const std::string* heading = line_starting(main, "$Bedingung;K;");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(*heading, "$Bedingung;K;;;$Einheit;$FormelzeichenAbk;$Vollast;;$Teillast");
    EXPECT_EQ(ResultLists[first][1][1], "$Tab0|37.5|50|75");

    // The summary: [1] the nominal-load case, [0] the minimal-load case.
    const TSummaryValues& s = BDaten.SummaryValues;
    EXPECT_EQ(s.ZweiLasten, 1);
    EXPECT_EQ(s.PZ[1], BDaten.Ber[2 * first].ItemErg[result_index::Draught][1]);
    EXPECT_EQ(s.PZ[0], BDaten.Ber[2 * first + 1].ItemErg[result_index::Draught][1]);
    // Guards against both summary entries being filled from the same case, which the two
    // comparisons above would miss if the cases had equal draughts.
    EXPECT_NE(s.PZ[0], s.PZ[1]);
    EXPECT_FALSE(has_notice(92306));
    // The cold minimal load fails the temperature condition above freezing.
    const auto* temperature = line_starting(main, "$Temperaturbedingung;");
    ASSERT_NE(temperature, nullptr);
    // -17,2 K: short by 10 to 20 K.
    EXPECT_EQ(vx::result_field(vx::result_line_fields(*temperature), 9), "#-2");
    // The row shows the graded step -2, while the type's grade keeps only the sign, -1.
    EXPECT_EQ(ResultGrades[first], -1);
    EXPECT_EQ(BDaten.MoistureFlag, 1);
    EXPECT_EQ(BDaten.IcingFlag, 0);
}

TEST_F(SingleTables, TemperatureFailureSetsIcingAtTheFreezingLimitElseMoisture)
{
    compute(false);
    const int t = f_FirstActiveResultType(), top = f_TopSchoSection();
    ASSERT_TRUE(f_ColdLengthRuleOK(2 * t));
    TBer& b = BDaten.Ber[2 * t];
    // The failure is planted in the computed record. Only the table writer runs afterwards, so the
    // grade stays in place for all four limits.
    b.ItemNote[grade_index::TemperatureCondition][top] = -1;
    struct Case {
        double limit;
        int icing, moisture;
    } const cases[] = {{273.0, 1, 0}, {273.0 + 1e-12, 1, 0}, {272.0, 1, 0}, {273.5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // Both flags are cleared for each case, so that a flag set by the case before cannot
        // satisfy or break the checks.
        BDaten.IcingFlag = BDaten.MoistureFlag = 0;
        b.ItemErg[result_index::LimitTemperature][top] = c.limit;
        P_WriteResultTablesSingle();
        EXPECT_EQ(BDaten.IcingFlag, c.icing);
        EXPECT_EQ(BDaten.MoistureFlag, c.moisture);
        EXPECT_EQ(ResultGrades[t], -1);
    }
}

TEST_F(SingleTables, SupplyAirConditionGradesTheHeldBackRow)
{
    compute(false);
    const int t = f_FirstActiveResultType();
    ASSERT_TRUE(f_NegativePressureSystem());
    TBer& b = BDaten.Ber[2 * t];
    // One of the two draught grades fails and the other passes, so the overall grade shows whether
    // the failing one was counted, wherever its row is placed.
    b.ItemNote[grade_index::DraughtOverRoomPressure][1] = -1; // P_Z - P_LU fails
    b.ItemNote[grade_index::DraughtOverSupplyAirPressure][1] = 1;

    SupplyAirCondition = 1;
    P_WriteResultTablesSingle();
    // This is a reference to the global list, so the checks after the second call see the newly
    // written table.
    const auto& main = ResultLists[t][0];
    EXPECT_EQ(ResultGrades[t], -1);
    EXPECT_NE(line_starting(main, "$UnterdruckZumAufstellraum;G;T2477;"), nullptr);
    // The row T2479 belongs to the additional block, which appears if either predicate holds. The
    // expectation is computed from them rather than fixed.
    const bool additional = f_NotNormSeries1() || f_ShowWerzActualValuesEFB();
    EXPECT_EQ(line_starting(main, "G;T2479;") != nullptr, additional);
    EXPECT_EQ(line_starting(main, "G;T2476;"), nullptr);

    // Without the additional block (first norm series) the row is not
    // shown anywhere, and still counts.
    CommonData2.NormEFB[1] = vx::test::sel(111);
    ASSERT_FALSE(f_NotNormSeries1() || f_ShowWerzActualValuesEFB());
    P_WriteResultTablesSingle();
    EXPECT_EQ(ResultGrades[t], -1);
    EXPECT_EQ(line_starting(main, "G;T2479;"), nullptr);
    EXPECT_EQ(line_starting(main, "$Zusatzinformation;H"), nullptr);
    EXPECT_NE(line_starting(main, "$UnterdruckZumAufstellraum;G;T2477;"), nullptr);

    SupplyAirCondition = 0;
    P_WriteResultTablesSingle();
    EXPECT_EQ(ResultGrades[t], -1);
    // With the supply air condition off, the same key introduces row T2476 instead of T2477, so
    // readers of the key find a row either way.
    EXPECT_NE(line_starting(ResultLists[t][0], "$UnterdruckZumAufstellraum;G;T2476;"), nullptr);
    EXPECT_EQ(line_starting(ResultLists[t][0], "G;T2477;"), nullptr);
}

TEST_F(SingleTables, PreliminaryMethodNoticeUntilTheEndOf2015)
{
    compute(false);
    CommonData2.NormEFB[1] = vx::test::sel(211);
    CommonData2.UseEN133842Entwurf2013 = vx::test::code(2);
    ASSERT_TRUE(f_UseEN133842Draft());
    // Dates are whole numbers in the order year, month, day, so they compare by size: 20151231 is
    // the last day with the notice and 20160101 the first without it.
    const std::pair<std::int32_t, bool> cases[] = {{20151231, true}, {20160101, false}, {20140615, true}};
    for (const auto& [today, shown] : cases) {
        SCOPED_TRACE(today);
        // A notice from the previous date would still be found by has_notice, so the lists are
        // emptied before each date.
        vx::reset_notices_state();
        vx::gResultTables.DateOverride = today;
        P_WriteResultTablesSingle();
        EXPECT_EQ(has_notice(92720), shown);
    }
}

TEST_F(SingleTables, StabiliserNoticeCarriesTheSetPressure)
{
    vx::test::gas_boiler_with_stabiliser(5);
    auto& pnl = EDaten.KonzepE.NLV.PNL;
    pnl.State = 1; // set by the program: the largest of the cases with air
    ASSERT_TRUE(f_ComputeAll(false, ""));
    double largest = 0;
    for (int c = 0; c <= 15; ++c)
        if (BDaten.Ber[c].NL.mNLIter > 0) largest = std::max(largest, BDaten.Ber[c].NL.P_NL);
    ASSERT_GT(largest, 0.0);
    const THinweis& h = HinweisListen[0];
    int at = 0;
    for (int i = 1; i <= h.Count; ++i)
        if (h.Numbers[i] == 92830) at = i;
    ASSERT_GT(at, 0);
    // The set pressure is held between 10 and 20 before it is formatted: a largest value of 7
    // would give 10, 15 would stay 15, and 25 would give 20.
    EXPECT_EQ(h.Arguments[at], f_FmtValueUnit(14, 1, std::clamp(largest, 10.0, 20.0)));
    EXPECT_EQ(HinweisSignal & 1, 1);
}

} // namespace
