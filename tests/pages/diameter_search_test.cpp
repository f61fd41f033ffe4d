// The diameter search of automation jobs: list reading, windows, applying a
// candidate, the order of the trials, the stop at the first pass and the
// base combination without one; and the automation grades it collects.
#include "pages/diameter_search.h"

#include "calc/record/calc_data.h"
#include "calc/results/result_rows.h"
#include "exchange/automat_result.h"
#include "exchange/job_lists.h"
#include "pages/check_list.h"
#include "pages/variant_calculation.h"

#include "series_project.h"
#include "support/boiler_installations.h"

#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

using vx::test::num;
using vx::test::sel;

TEST(DiameterSearchLists, ScaledChimneyDiameter)
{
    vx::test::reset_engine_project();
    struct Case {
        int mode, n, d, expected;
    };
    // sqrt(0.8 n) d rounded, at least d; d itself in positive-pressure operation.
    const Case cases[] = {{1, 3, 130, 201}, {1, 2, 130, 164}, {1, 1, 130, 130}, {2, 3, 130, 130}, {12, 3, 130, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 1000 + c.n);
        EDaten.KonzepE.Betriebsweise = sel(c.mode);
        EXPECT_EQ(f_ScaledChimneyDiameter(c.n, c.d), c.expected);
    }
}

TEST(DiameterSearchLists, PickListValue)
{
    TDiameterValues v{};
    v.fill(-1);
    const int list[] = {110, 130, 150, 180};
    for (int i = 0; i < 4; ++i) v[i] = list[i];
    struct Case {
        int a, offset, expected;
    };
    const Case cases[] = {
        {130, 0, 130}, {130, 1, 150}, {130, -1, 110}, {120, 0, 130}, {130, 3, 180},
        {200, 0, 180}, // none at or above: the last
        {100, -1, 110}, // never below the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.offset));
        EXPECT_EQ(f_PickListValue(c.a, v, c.offset), c.expected);
    }
    v.fill(-1);
    EXPECT_EQ(f_PickListValue(130, v, 0), 0);
}

TEST(DiameterSearchLists, KeysAndValues)
{
    std::int32_t count = 0;
    std::vector<std::string> keys;
    P_ListKeys("200/250,ignored|130|150,x", count, keys);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(keys, (std::vector<std::string>{"200/250", "130", "150"}));
    P_ListKeys("", count, keys);
    EXPECT_EQ(count, 0);

    const std::string list = "110,1.0/2|130,1.5/|1300,9|150,/3";
    const std::pair<std::string, std::string> cases[] = {
        {"110", "1,0/2"}, {"130", "1,5/"}, {"150", "/3"}, {"13", ""}, {"1300", "9"}, {"200", ""}};
    for (const auto& [key, value] : cases) {
        std::string v = "stale";
        P_ListValueOfKey(key, list, v);
        EXPECT_EQ(v, value) << key;
    }
}

TEST(DiameterSearchLists, ApplyingACandidate)
{
    vx::test::reset_engine_project();
    const int item = 40;
    TAKManE& p = EDaten.AKManE[item];
    TAKManE& h = EDaten.AKManH[item];
    p.QS[2].QX = num(0.5);
    p.Mantel[2].Dicke = num(0.009);
    h.Mantel[2].Dicke = num(0.009);
    p.Mantel[1].Wdw.State = 3;
    p.IWRauh[2] = num(0.007);
    vx::TDiameterNotes notes;

    P_ApplyDiameterKey(item, 2, true, notes, 200, 250);
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.2);
    EXPECT_DOUBLE_EQ(p.QS[1].QY.Value, 0.2);
    EXPECT_DOUBLE_EQ(p.QS[2].QX.Value, 0.25);
    P_ApplyDiameterKey(item, 2, false, notes, 210, -1); // "210" alone
    EXPECT_DOUBLE_EQ(p.QS[1].QX.Value, 0.21);
    EXPECT_DOUBLE_EQ(p.QS[2].QX.Value, 0.25);

    P_ApplyThicknessKey(item, "1,5/", 2, notes, true);
    EXPECT_DOUBLE_EQ(p.Mantel[1].Dicke.Value, 0.0015);
    EXPECT_DOUBLE_EQ(h.Mantel[1].Dicke.Value, 0.0015);
    EXPECT_DOUBLE_EQ(p.Mantel[2].Dicke.Value, 0.009);
    EXPECT_DOUBLE_EQ(h.Mantel[2].Dicke.Value, 0.009);

    P_ApplyThermalResKey(item, "12/", 2, notes, true);
    EXPECT_DOUBLE_EQ(p.Mantel[1].Wdw.Value, 0.12);
    EXPECT_EQ(p.Mantel[1].Wdw.State, 0);
    P_ApplyRoughnessKey(item, "/2", 2, notes, true);
    EXPECT_DOUBLE_EQ(p.IWRauh[2].Value, 0.002);
    EXPECT_DOUBLE_EQ(h.IWRauh[2].Value, 0.002);

    // The noted values of slot 2, for applying them again.
    EXPECT_TRUE(notes[2].Noted);
    EXPECT_EQ(notes[2].Item, item);
    EXPECT_EQ(notes[2].A, 200);
    EXPECT_EQ(notes[2].B, 250);
    EXPECT_EQ(notes[2].Thickness, "1,5/");
    EXPECT_EQ(notes[2].Rugosity, "/2");
    EXPECT_FALSE(notes[1].Noted);
}

class DiameterSearch : public vx::test::SeriesTest {
protected:
    // The connecting piece's and the chimney's diameters (mm) at the start
    // of every calculation run of the search.
    std::vector<std::pair<int, int>> tried;
    int throwAtRun = 0;
    int lastRun = 0; // the window may call a copy of the input handler

    void watch(int connecting, int chimney)
    {
        lastRun = vx::gProgress.Runs;
        vx::gProgress.PendingInput = [this, connecting, chimney] {
            if (vx::gProgress.Runs == lastRun) return;
            lastRun = vx::gProgress.Runs;
            tried.emplace_back(static_cast<int>(std::lround(EDaten.AKManE[connecting].QS[1].QX.Value * 1000)),
                               static_cast<int>(std::lround(EDaten.AKManE[chimney].QS[1].QX.Value * 1000)));
            if (static_cast<int>(tried.size()) == throwAtRun) throw std::runtime_error("broken run");
        };
    }
    static void one_boiler(double height, double pw)
    {
        gas_boiler(height, pw);
        EDaten.WerzE[1].QS[1].QX = num(0.13);
        JobDiameterList[1] = "110|130|150|180";
        JobDiameterList[3] = "110|130|150|180|200";
        JobThicknessList[3] = "130,1.5/";
    }
};

TEST_F(DiameterSearch, WithoutAPassTheBaseCombinationIsAppliedAndComputed)
{
    one_boiler(2.0, 25); // too low for its draught: no diameter passes
    const int v = f_VManSetOfLetter(1), s = f_SManSetOfLetter(1);
    watch(v, s);
    EXPECT_TRUE(f_OptimizeDiameters());
    // The connecting piece tries 130 and 150 only; the chimney from the one
    // below the scaled diameter (130) up, never below the connecting piece.
    const std::vector<std::pair<int, int>> expected = {
        {130, 130}, {130, 150}, {130, 180}, {130, 200}, {150, 150}, {150, 180}, {150, 200}, {130, 130}};
    EXPECT_EQ(tried, expected);
    EXPECT_EQ(vx::gDiameterSearch.Combinations, 7);
    EXPECT_EQ(AutomatGrades[kErg], -1);
    EXPECT_EQ(AutomatDOpt[1], "130");
    EXPECT_EQ(AutomatDOpt[2], "130");
    EXPECT_EQ(AutomatDOpt[3], "130");
    // The base combination's wall values came back with it.
    EXPECT_DOUBLE_EQ(EDaten.AKManE[s].Mantel[1].Dicke.Value, 0.0015);
    EXPECT_EQ(ResultsValid, 1);
    EXPECT_EQ(SimultanChoice.Code, 1);
}

TEST_F(DiameterSearch, StopsAtTheFirstPassAndABrokenRunDoesNotPass)
{
    one_boiler(8.0, 5); // every diameter passes
    const int v = f_VManSetOfLetter(1), s = f_SManSetOfLetter(1);
    throwAtRun = 1; // the first run breaks: the connecting piece's next candidate follows
    watch(v, s);
    EXPECT_TRUE(f_OptimizeDiameters());
    const std::vector<std::pair<int, int>> expected = {{130, 130}, {150, 150}};
    EXPECT_EQ(tried, expected);
    EXPECT_EQ(AutomatGrades[kErg], 1);
    EXPECT_EQ(AutomatDOpt[1], "150");
    EXPECT_EQ(AutomatDOpt[2], "150");
    EXPECT_EQ(AutomatDOpt[3], "150");
    EXPECT_FALSE(f_ProgressActive());
}

TEST_F(DiameterSearch, ABaseCombinationNeverTriedIsReportedAsZero)
{
    one_boiler(2.0, 25);
    // No chimney candidate is as wide as the connecting piece.
    JobDiameterList[1] = "130|150";
    JobDiameterList[3] = "100|110|120";
    const int v = f_VManSetOfLetter(1), s = f_SManSetOfLetter(1);
    watch(v, s);
    f_OptimizeDiameters();
    EXPECT_EQ(vx::gDiameterSearch.Combinations, 0);
    ASSERT_EQ(tried.size(), 1u); // only the closing run
    EXPECT_EQ(AutomatDOpt[1], "0");
    EXPECT_EQ(AutomatDOpt[2], "0");
}

TEST_F(DiameterSearch, ThreeElementsLoopConnectingPieceChimneyCollector)
{
    vx::test::gas_boiler_strands(1, 3, 0.2, 1.0);
    EDaten.WerzE[1].QS[1].QX = num(0.13);
    // The collecting piece (letter 4) gets a product set of its own.
    EDaten.E2B.VManES[1].Text = vx::test::letters({1, 2, 3});
    EDaten.E2B.VManES[2].Text = vx::test::letters({4});
    EDaten.E2B.VManEN = 2;
    P_NormalizeAllE2BLists();
    const int v = f_VManSetOfLetter(1), collector = f_VManSetOfLetter(4), s = f_SManSetOfLetter(1);
    ASSERT_GE(collector, 34);
    ASSERT_NE(collector, v);
    EDaten.AKManE[collector] = EDaten.AKManE[v];
    JobDiameterList[1] = "130|150";
    JobDiameterList[2] = "200|210|220|230";
    JobDiameterList[3] = "200|250|300";
    // Record the collector with the connecting piece.
    std::vector<std::tuple<int, int, int>> order;
    int last = vx::gProgress.Runs;
    vx::gProgress.PendingInput = [&] {
        if (vx::gProgress.Runs == last) return;
        last = vx::gProgress.Runs;
        auto mm = [](int item) { return static_cast<int>(std::lround(EDaten.AKManE[item].QS[1].QX.Value * 1000)); };
        order.emplace_back(mm(v), mm(s), mm(collector));
    };
    f_OptimizeDiameters();
    EXPECT_EQ(vx::gDiameterSearch.ScaledDiameter, 201);
    EXPECT_EQ(AutomatGrades[kErg], -1); // a 1 m chimney serves no combination
    // The collector changes fastest, the connecting piece slowest; the
    // collector keeps to 210..230 around the scaled 201 mm, the chimney to
    // the candidates next to the collector's; the base combination closes.
    std::vector<std::tuple<int, int, int>> expected;
    for (int x1 : {130, 150})
        for (int x3 : {200, 250})
            for (int x2 : {210, 220, 230}) expected.emplace_back(x1, x3, x2);
    expected.emplace_back(130, 250, 210);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(AutomatDOpt[1], "130");
    EXPECT_EQ(AutomatDOpt[2], "210");
    EXPECT_EQ(AutomatDOpt[3], "250");
}

class AutomatResult : public vx::test::SeriesTest {};

TEST_F(AutomatResult, CombiningGrades)
{
    struct Case {
        int full, part;
        bool flag;
        int expected;
    };
    const Case cases[] = {{-1, 1, false, -1}, {1, -1, true, -1}, {1, -1, false, 1}, {0, 1, true, 1},
                          {0, 1, false, 0},  {0, 0, true, 0},   {2, 3, true, 1}};
    for (const Case& c : cases) EXPECT_EQ(f_CombineGrades(c.full, c.part, c.flag), c.expected);
}

TEST_F(AutomatResult, CollectedFromTheRunJustMade)
{
    struct Case {
        double height, pw;
        int erg;
    };
    for (const Case c : {Case{8.0, 5, 1}, Case{2.0, 25, -1}}) {
        SCOPED_TRACE(c.height);
        SetUp();
        gas_boiler(c.height, c.pw);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        P_ResetAutomatResult();
        P_CollectAutomatResult();
        EXPECT_EQ(AutomatGrades[kErg], c.erg);
        EXPECT_EQ(AutomatGrades[kErgP], c.erg); // the pressure condition decides here
        EXPECT_EQ(AutomatGrades[kErgPMA], 0);   // multi-inlet keys stay unset
        P_ResetAutomatResult();
        for (int k = 1; k <= 14; ++k) EXPECT_EQ(AutomatGrades[k], 0);
    }
    // An input error leaves the grades as they are.
    AutomatGrades[kErgP] = 7;
    AutomatCheckList.push_back("50800;x");
    P_CollectAutomatResult();
    EXPECT_EQ(AutomatGrades[kErgP], 7);
    EXPECT_EQ(AutomatGrades[kErg], 0);
}

} // namespace
