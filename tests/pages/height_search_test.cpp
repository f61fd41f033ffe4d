// The effective-height search: the trial sequence on a stubbed decision,
// the real engine on the one-boiler project, refusal, repetition and cancel.
#include "pages/height_search.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "core/environment/protocol.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "pages/result_invalidation.h"
#include "pages/variant_calculation.h"
#include "shell/editions.h"
#include "ui/page_history.h"

#include "support/ceramic_liner_project.h"
#include "series_project.h"
#include "shell/run_mode.h"

#include <cmath>
#include <functional>

namespace {

using vx::test::num;

// A chimney whose pressure condition switches at limit (m): met from the
// limit up (a minimum search), or up to it (a maximum search).
struct SwitchingChimney {
    double limit;
    bool maxMode;
    std::vector<double> trials;
    vx::THeightTrial operator()(double h)
    {
        trials.push_back(h);
        const bool above = h > limit - 1e-9;
        const bool below = h < limit + 1e-9;
        return {true, maxMode ? below : above, false};
    }
};

TEST(HeightSearchLoop, FindsTheSwitchToTheCentimetreInSeventeenRuns)
{
    for (bool maxMode : {false, true}) {
        SCOPED_TRACE(maxMode ? "maximum" : "minimum");
        SwitchingChimney chimney{12.34, maxMode, {}};
        const auto out = vx::search_effective_height(maxMode, std::ref(chimney));
        EXPECT_DOUBLE_EQ(out.Height, 12.34);
        EXPECT_EQ(out.Runs, 17);
        EXPECT_FALSE(out.Cancelled);
        EXPECT_FALSE(out.NoHeightFound);
        ASSERT_FALSE(chimney.trials.empty());
        // Half a centimetre towards the limit side lies just below the tie:
        // both searches start at 100 m.
        EXPECT_DOUBLE_EQ(chimney.trials.front(), 100.0);
    }
}

TEST(HeightSearchLoop, EndValuesOfConditionsThatNeverSwitch)
{
    struct Case {
        const char* what;
        bool maxMode, alwaysMet;
        double height;
    };
    const Case cases[] = {
        {"minimum, always met", false, true, 0.07},
        {"maximum, always met", true, true, 199.95},
        {"minimum, never met", false, false, 200.06},
        {"maximum, never met: no trial below ground", true, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> trials;
        const auto out = vx::search_effective_height(c.maxMode, [&](double h) {
            trials.push_back(h);
            return vx::THeightTrial{true, c.alwaysMet, false};
        });
        EXPECT_NEAR(out.Height, c.height, 1e-9);
        EXPECT_EQ(out.Runs, 17);
        for (double h : trials) EXPECT_GE(h, 0.0);
    }
}

TEST(HeightSearchLoop, AFailedOrCancelledRunEndsTheSearch)
{
    struct Case {
        const char* what;
        int failAt;
        bool cancel;
        int runs;
        bool noHeight;
    };
    const Case cases[] = {
        {"input error in the first run", 1, false, 1, true},
        {"cancel in the first run", 1, true, 1, true},
        {"input error in the fourth run", 4, false, 4, false},
        {"cancel in the fourth run", 4, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> trials;
        const auto out = vx::search_effective_height(false, [&](double h) {
            trials.push_back(h);
            const bool at = static_cast<int>(trials.size()) == c.failAt;
            return vx::THeightTrial{!(at && !c.cancel), h >= 12.34, at && c.cancel};
        });
        EXPECT_EQ(out.Runs, c.runs);
        EXPECT_EQ(out.NoHeightFound, c.noHeight);
        EXPECT_EQ(out.Cancelled, c.cancel);
        // The trial before the last one is kept.
        if (!c.noHeight) {
            EXPECT_DOUBLE_EQ(out.Height, trials[trials.size() - 2]);
        }
    }
}

class HeightSearch : public vx::test::SeriesTest {
protected:
    // The one-boiler project with the test option that offers the tool.
    static void project()
    {
        gas_boiler(8.0, 25);
        chimney_height(8.0);
        TestFlags = 2;
    }
    static TAKGeoE& chimney_geometry() { return EDaten.AKGeoE[f_SGeoSetOfLetter(1)]; }
    static void chimney_height(double h)
    {
        TAKGeoE& g = chimney_geometry();
        g.HX = num(h);
        g.HXFak = vx::test::sel(1);
        g.H = g.L = num(h);
        g.L.State = 1; // the length follows the height
    }
    static bool met_at(double h)
    {
        P_SetTrialHeight(f_SGeoSetOfLetter(1), h);
        P_InvalidateResults();
        EXPECT_TRUE(f_ComputeAll(false, ""));
        return BDaten.Ber[0].ItemNote[0][1] > 0;
    }
};

// The search steps by halves and keeps the trial before the last one: the
// height found meets the condition and lies at most a few centimetres above
// the smallest height that does (at most 6.7 cm for any limit, by
// simulation of the trial sequence).
TEST_F(HeightSearch, TheHeightFoundMeetsThePressureConditionCloseAboveTheLimit)
{
    project();
    ASSERT_TRUE(f_SimultanAvailable());
    const int runsBefore = vx::gProgress.Runs;
    EXPECT_FALSE(f_SearchEffectiveHeight());
    EXPECT_EQ(vx::gProgress.Runs - runsBefore, 18); // 17 trials and the final run
    const double found = chimney_geometry().HX.Value;
    EXPECT_NEAR(found * 100, std::round(found * 100), 1e-6);
    // The project is computed at that height and the geometry page is open.
    EXPECT_EQ(ResultsValid, 1);
    EXPECT_DOUBLE_EQ(chimney_geometry().H.Value, found);
    EXPECT_GT(BDaten.Ber[0].ItemNote[0][1], 0);
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, 113);
    EXPECT_EQ(HeightSearchState, 1);
    EXPECT_EQ(SeriesRunning, 0);
    EXPECT_FALSE(f_ProgressActive());

    // Asked again without a change: nothing runs.
    const int runsAfter = vx::gProgress.Runs;
    f_SearchEffectiveHeight();
    EXPECT_EQ(vx::gProgress.Runs, runsAfter);

    EXPECT_TRUE(met_at(found));
    EXPECT_FALSE(met_at(found - 0.07));
}

TEST_F(HeightSearch, RefusedWhereTheToolIsNotOffered)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"without test option bit 1", [] { TestFlags = 1; }},
        {"in a customer edition", [] { EditionCode = 90; }},
        {"in a ceramic-liner project", [] { vx::test::set_ceramic_liner_applicable(true); }},
        {"for a multi-inlet project", [] { EDaten.KonzepE.AnzWiE[1].Code = 102; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        project();
        c.spoil();
        EXPECT_FALSE(f_SimultanAvailable());
        const int runs = vx::gProgress.Runs;
        f_SearchEffectiveHeight();
        EXPECT_EQ(vx::gProgress.Runs, runs);
        EXPECT_DOUBLE_EQ(chimney_geometry().HX.Value, 8.0);
        vx::test::set_ceramic_liner_applicable(false);
    }
}

TEST_F(HeightSearch, CancellingKeepsTheTrialBeforeTheLast)
{
    project();
    // Cancelled during the fifth trial run.
    int lastRun = vx::gProgress.Runs, runs = 0;
    std::vector<double> trials;
    vx::gProgress.PendingInput = [&] {
        if (vx::gProgress.Runs == lastRun) return;
        lastRun = vx::gProgress.Runs;
        trials.push_back(chimney_geometry().HX.Value);
        if (++runs == 5) P_ProgressCancel(false);
    };
    f_SearchEffectiveHeight();
    ASSERT_GE(trials.size(), 5u);
    EXPECT_DOUBLE_EQ(chimney_geometry().HX.Value, trials[3]);
    EXPECT_EQ(HeightSearchState, 0);
    EXPECT_EQ(SeriesRunning, 0);

    // Cancelled in the first run: the height from before the search stays.
    SetUp();
    project();
    vx::gProgress.PendingInput = [] { P_ProgressCancel(false); };
    f_SearchEffectiveHeight();
    EXPECT_DOUBLE_EQ(chimney_geometry().HX.Value, 8.0);
    EXPECT_DOUBLE_EQ(chimney_geometry().H.Value, 8.0);
    EXPECT_EQ(HeightSearchState, 0);
    vx::gProgress.PendingInput = nullptr;
}

} // namespace
