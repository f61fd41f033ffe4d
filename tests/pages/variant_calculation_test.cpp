// The cross-section variants: stepping through the catalogue dimensions,
// the variant lines, the project left as it was, cancelling and taking a
// variant over.
#include "pages/variant_calculation.h"

#include "calc/record/calc_data.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/text/text_helpers.h"
#include "pages/result_invalidation.h"
#include "texts/messages/messages.h"
#include "exchange/web_documents.h"
#include "shell/window/actions.h"

#include "calc/run/run_reasons.h"
#include "support/boiler_families.h"

#include "series_project.h"

namespace {

using vx::test::num;
using vx::test::sel;

class VariantCalculation : public vx::test::SeriesTest {
protected:
    // Rows from 0.10 m in steps of 1 cm.
    static std::vector<std::string> rows(int n, double from = 0.10)
    {
        std::vector<std::string> r;
        for (int i = 0; i < n; ++i) r.push_back(row(from + 0.01 * i));
        return r;
    }
    static std::vector<TQuerschnittE> chimney_sections()
    {
        std::vector<TQuerschnittE> q;
        for (int s = 1; s <= 33; ++s)
            for (int k = 1; k <= 2; ++k) q.push_back(EDaten.AKManE[s].QS[k]);
        return q;
    }
    static bool same(const std::vector<TQuerschnittE>& a, const std::vector<TQuerschnittE>& b)
    {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].QX.Value != b[i].QX.Value || a[i].QY.Value != b[i].QY.Value ||
                a[i].EckenRadius.Value != b[i].EckenRadius.Value || a[i].QForm.Code != b[i].QForm.Code)
                return false;
        return true;
    }
};

TEST_F(VariantCalculation, SteppingThroughTheCatalogueGivesAtMostTwentyLines)
{
    gas_boiler();
    // 25 dimensions within the limits, one below and one above them.
    std::vector<std::string> list = rows(25);
    list.insert(list.begin(), row(0.08));
    list.push_back(row(0.40));
    catalogue_chimney(list, 0.10, 0.35);
    const auto before = chimney_sections();
    ASSERT_TRUE(f_SimultanCalculate());

    ASSERT_EQ(SimultanLines.size(), 20u);
    EXPECT_EQ(vx::gVariants.Calculations, 20);
    for (int i = 1; i <= 20; ++i) {
        const std::string& line = SimultanLines[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(line);
        EXPECT_EQ(f_SemiField(line, 1), std::to_string(i));
        EXPECT_EQ(f_SemiField(line, 3), "00");
        EXPECT_EQ(f_SemiField(line, 4).rfind("Aw_Erg", 0), 0u);
        EXPECT_EQ(f_SemiField(line, 8).rfind("   PZ-PZe = ", 0), 0u);
        EXPECT_EQ(f_SemiField(line, 9).rfind("   tiob-tg = ", 0), 0u);
        EXPECT_EQ(line.substr(line.size() - 3), ";;;");
    }
    // Each variant's flue section is its own dimension; the project keeps its own.
    const int s = f_SManSetOfLetter(1);
    EXPECT_DOUBLE_EQ(SimultanVariants(1, s, 1).QX.Value, 0.10);
    EXPECT_DOUBLE_EQ(SimultanVariants(20, s, 1).QX.Value, 0.29);
    EXPECT_TRUE(same(before, chimney_sections()));
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_EQ(SimultanState, 1);
    EXPECT_EQ(SimultanChoice.Code, 1);
    EXPECT_EQ(SeriesRunning, 0);
    EXPECT_FALSE(f_ProgressActive());

    // Asked again without a change: the same lines, nothing computed.
    const auto lines = SimultanLines;
    EXPECT_TRUE(f_SimultanCalculate());
    EXPECT_EQ(vx::gVariants.Calculations, 20);
    EXPECT_EQ(SimultanLines, lines);
    // A change of the project makes them due again.
    P_InvalidateResults();
    EXPECT_TRUE(f_SimultanCalculate());
    EXPECT_EQ(vx::gVariants.Calculations, 40);
    EXPECT_EQ(SimultanLines, lines);
}

TEST_F(VariantCalculation, MarginsAreThoseOfTheVariantsOwnRun)
{
    gas_boiler();
    catalogue_chimney(rows(3, 0.13), 0.10, 0.35);
    ASSERT_TRUE(f_SimultanCalculate());
    ASSERT_EQ(SimultanLines.size(), 3u);
    // The second variant computed on its own gives the numbers of line 2.
    const int s = f_SManSetOfLetter(1);
    EDaten.AKManE[s].QS[1].QX.Value = EDaten.AKManE[s].QS[1].QY.Value = 0.14;
    ResultsValid = 0;
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const TSummaryValues& v = BDaten.SummaryValues;
    const std::string line = SimultanLines[1];
    EXPECT_EQ(f_SemiField(line, 8), "   PZ-PZe = " + f_RealToStr(f_RoundDecimals(1, v.PZ[1] - v.PZe[1])) + " Pa");
    EXPECT_EQ(f_SemiField(line, 9),
              "   tiob-tg = " + f_RealToStr(f_RoundDecimals(1, v.Tiob[1] - v.Tg[1])) + " \xB0" "C");
}

TEST_F(VariantCalculation, NoDimensionWithinTheLimitsGivesNoLine)
{
    gas_boiler();
    catalogue_chimney({row(0.05), row(0.40)}, 0.10, 0.35);
    const auto before = chimney_sections();
    EXPECT_TRUE(f_SimultanCalculate());
    EXPECT_TRUE(SimultanLines.empty());
    EXPECT_EQ(vx::gVariants.Calculations, 0);
    EXPECT_TRUE(same(before, chimney_sections()));
    // The page says why there is nothing to choose.
    EXPECT_EQ(vx::gVariants.NothingFound, kMsgNoVariantNoDimension);
}

// Variants the engine gives no valid results for are listed as such, the
// series goes on through the wider dimensions, and when none of them gives
// results the page says so and where the reasons are named.
TEST_F(VariantCalculation, VariantsWithoutValidResultsAreListedAndTheSeriesGoesOn)
{
    gas_boiler();
    catalogue_chimney(rows(3), 0.10, 0.35);
    EDaten.WerzE[1].TW[2] = num(5000); // a flue-gas temperature the engine cannot follow
    EXPECT_TRUE(f_SimultanCalculate());
    ASSERT_EQ(SimultanLines.size(), 3u);
    for (const std::string& line : SimultanLines) {
        EXPECT_EQ(f_SemiField(line, 4), "Aw_Fehler") << line;
        EXPECT_EQ(f_SemiField(line, 8), "   " + f_MeldText(kMsgVariantNotValid)) << line;
    }
    EXPECT_EQ(vx::gVariants.Calculations, 3);
    EXPECT_EQ(vx::gVariants.NothingFound, kMsgNoVariantValid);
    // A series with valid results has nothing to explain.
    gas_boiler();
    catalogue_chimney(rows(3), 0.10, 0.35);
    EXPECT_TRUE(f_SimultanCalculate());
    EXPECT_EQ(SimultanLines.size(), 3u);
    EXPECT_EQ(vx::gVariants.NothingFound, 0);
}

// Boilers on two inlets whose cases with one boiler firing do not balance at
// any width of the chimney: every variant is listed without valid results,
// and the page says so with the widest of them and the first reason of its
// run, in the words of the result page (the heat generator that cannot
// discharge its flue gas and what would let it).
TEST_F(VariantCalculation, AMultiInletSeriesWithoutValidResultsNamesTheReasonOfItsWidestVariant)
{
    vx::test::boilers_with_a_fan_that_cuts_out(250);
    catalogue_chimney(rows(3, 0.30), 0.10, 0.45);
    EXPECT_TRUE(f_SimultanCalculate());
    ASSERT_EQ(SimultanLines.size(), 3u);
    for (const std::string& line : SimultanLines) EXPECT_EQ(f_SemiField(line, 4), "Aw_Fehler") << line;
    EXPECT_EQ(vx::gVariants.NothingFound, kMsgNoVariantValid);
    // The reason is that of the widest variant's own run.
    const int s = f_SManSetOfLetter(1);
    EDaten.AKManE[s].QS[1].QX.Value = EDaten.AKManE[s].QS[1].QY.Value = 0.32;
    ResultsValid = 0;
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_FALSE(ResultsValid);
    const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
    ASSERT_FALSE(reasons.empty());
    EXPECT_EQ(vx::gVariants.WidestWhy,
              "M" + std::to_string(kMsgWidestVariantWhy) + " " + f_SemiField(SimultanLines.back(), 7) + " " +
                  vx::run_reason_text(reasons.front()));
    // A series with a valid variant has nothing to explain.
    gas_boiler();
    catalogue_chimney(rows(3), 0.10, 0.35);
    P_InvalidateResults();
    EXPECT_TRUE(f_SimultanCalculate());
    EXPECT_TRUE(vx::gVariants.WidestWhy.empty());
}

TEST_F(VariantCalculation, DimensionRowOfAVariant)
{
    gas_boiler();
    const int s = f_SManSetOfLetter(1);
    struct Case {
        const char* what;
        int shape;
        std::vector<std::string> rows;
        double from, width, qy, radius;
        int index;
    };
    const Case cases[] = {
        {"the later of two equal rows", 2, {row(0.2, "0.25", "0.01"), row(0.2, "0.3", "0.02")}, 0.2, 0.2, 0.3, 0.02, 1},
        {"empty second side takes the first", 4, {row(0.2, "", "0.03")}, 0.15, 0.2, 0.2, 0.03, 0},
        {"round shapes keep their second side", 1, {row(0.2, "0.3")}, 0.2, 0.2, 0.77, 0, 0},
        {"a start below 0 starts at the minimum", 1, {row(0.05), row(0.12), row(0.11)}, -1, 0.11, 0.77, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        catalogue_chimney(c.rows, 0.10, 0.35);
        TQuerschnittE& q = EDaten.AKManE[s].QS[1];
        q.QForm = sel(c.shape);
        q.QY = num(0.77);
        double w = 0;
        EXPECT_EQ(f_SetVariantSection(3, s, w, c.from), c.index);
        EXPECT_DOUBLE_EQ(w, c.width);
        EXPECT_DOUBLE_EQ(q.QX.Value, c.width);
        EXPECT_DOUBLE_EQ(q.QY.Value, c.qy);
        EXPECT_DOUBLE_EQ(q.EckenRadius.Value, c.radius);
        EXPECT_DOUBLE_EQ(SimultanVariants(3, s, 1).QX.Value, c.width);
    }
    // Nothing from x up: -1 and the section unchanged.
    double w = 5;
    EXPECT_EQ(f_SetVariantSection(4, s, w, 0.3), -1);
    EXPECT_EQ(w, 5);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[s].QS[1].QX.Value, 0.11);
}

TEST_F(VariantCalculation, AFailingFirstVariantGivesTheErrorLine)
{
    gas_boiler();
    const int s = catalogue_chimney(rows(5), 0.10, 0.35);
    EDaten.AKManE[s].IWRauh[1] = num(0.0); // refused by the input check
    EXPECT_TRUE(f_SimultanCalculate());
    ASSERT_EQ(SimultanLines.size(), 1u);
    const std::string section = f_SemiField(SimultanLines[0], 7);
    EXPECT_FALSE(section.empty());
    EXPECT_EQ(SimultanLines[0], "1;;00;Aw_Fehler;;;" + section + ";   T827;   ;;;");
    EXPECT_EQ(vx::gVariants.Calculations, 1);
    EXPECT_EQ(SimultanState, 1);
}

TEST_F(VariantCalculation, ALowerSetWithoutAFittingRowKeepsItsSection)
{
    // Two chimney sections; the lower one's own list ends below the top's
    // first dimension. The project is not computable, so the run ends after
    // the first variant with its error line.
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(2).air(2, 11).sets(102, {vx::test::letters({1}), vx::test::letters({2})}).finish();
    const int lower = 1, top = EDaten.E2B.SManEN;
    ASSERT_EQ(top, 2);
    for (int set : {lower, top}) {
        vx::test::pipe_product(EDaten.AKManE[set], 0.2, 0.05, 0.04);
        EDaten.AKManE[set].Hersteller = sel(1);
        EDaten.AKManH[set].Dmin = num(0.10);
        EDaten.AKManH[set].Dmax = num(0.35);
    }
    EDaten.AKManH[lower].DANr = sel(8891);
    EDaten.AKManH[top].DANr = sel(8890);
    AwlList = {"#;8890;oben", ";" + row(0.11), ";" + row(0.12), "#;8891;unten", ";" + row(0.105)};
    vx::selection_lists_changed();
    SimultanVariants(1, lower, 1).QX.Value = 0.9; // left from an earlier run

    f_SimultanCalculate();
    ASSERT_EQ(SimultanLines.size(), 1u);
    EXPECT_EQ(f_SemiField(SimultanLines[0], 4), "Aw_Fehler");
    EXPECT_DOUBLE_EQ(SimultanVariants(1, top, 1).QX.Value, 0.11);
    EXPECT_DOUBLE_EQ(SimultanVariants(1, lower, 1).QX.Value, 0.2);

    // Taking the variant over gives the top its dimension and leaves the
    // lower set as it is.
    SimultanChoice.Code = 1;
    P_SimultanTakeOver();
    EXPECT_DOUBLE_EQ(EDaten.AKManE[top].QS[1].QX.Value, 0.11);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[lower].QS[1].QX.Value, 0.2);
}

TEST_F(VariantCalculation, CancellingKeepsTheLinesSoFar)
{
    gas_boiler();
    catalogue_chimney(rows(10), 0.10, 0.35);
    const auto before = chimney_sections();
    // The user cancels during the third run.
    // A command asked for meanwhile is refused.
    constexpr std::uint8_t kAnyOtherCommand = 11; // a code that names no document
    int runs = 0;
    int lastRun = 0;
    vx::reset_actions();
    vx::gProgress.PendingInput = [&] {
        if (vx::gProgress.Runs != lastRun) {
            lastRun = vx::gProgress.Runs;
            if (++runs == 3) P_ProgressCancel(false);
            if (runs == 2) P_AktiviereAktion(kAnyOtherCommand, true);
        }
    };
    EXPECT_TRUE(f_SimultanCalculate());
    EXPECT_EQ(vx::gVariants.Calculations, 3);
    ASSERT_EQ(SimultanLines.size(), 2u);
    EXPECT_EQ(f_SemiField(SimultanLines[1], 1), "2");
    EXPECT_EQ(SimultanState, 0);
    EXPECT_EQ(SeriesRunning, 0);
    EXPECT_TRUE(same(before, chimney_sections()));
    // Refused: the command's document was never asked for.
    EXPECT_TRUE(vx::gActions.Trace.empty());
    EXPECT_TRUE(vx::gWebDocuments.Requests.empty());
    // The next command computes again.
    vx::gProgress.PendingInput = nullptr;
    f_SimultanCalculate();
    EXPECT_EQ(SimultanLines.size(), 10u);
    EXPECT_EQ(SimultanState, 1);
}

TEST_F(VariantCalculation, TakingAVariantOverWritesOnlyItsFlueSections)
{
    gas_boiler();
    const int s = catalogue_chimney(rows(4), 0.10, 0.35);
    ASSERT_TRUE(f_SimultanCalculate());
    ASSERT_EQ(SimultanLines.size(), 4u);
    EDaten.AKManE[s].QS[2].QX.Value = 0.5; // the second section stays
    vx::reset_actions();

    SimultanChoice.Code = 3;
    P_SimultanTakeOver();
    EXPECT_DOUBLE_EQ(EDaten.AKManE[s].QS[1].QX.Value, 0.12);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[s].QS[2].QX.Value, 0.5);
    EXPECT_EQ(SimultanState, 0);
    ASSERT_EQ(vx::gActions.Trace.size(), 1u);
    EXPECT_EQ(vx::gActions.Trace[0].Code, 23);
    EXPECT_FALSE(vx::gActions.Trace[0].Commit);

    // A variant the run did not list is not taken over.
    SimultanChoice.Code = 7;
    P_SimultanTakeOver();
    EXPECT_DOUBLE_EQ(EDaten.AKManE[s].QS[1].QX.Value, 0.12);
    EXPECT_EQ(vx::gActions.Trace.size(), 1u);

    // No choice clears the lines.
    SimultanChoice.Code = 0;
    P_SimultanTakeOver();
    EXPECT_TRUE(SimultanLines.empty());
    EXPECT_EQ(vx::gActions.Trace.size(), 1u);
}

} // namespace
