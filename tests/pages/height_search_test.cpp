// The effective-height search: the trial sequence on a stubbed decision,
// the real engine on the one-boiler project, refusal, repetition and cancel.
#include "calc/record/result_index.h"
#include "pages/height_search.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "core/environment/protocol.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "pages/result_invalidation.h"
#include "pages/variant_calculation.h"
#include "shell/editions/editions.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/page_history.h"

#include "support/ceramic_liner_project.h"
#include "series_project.h"
#include "shell/run/run_mode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Every trial height is new, the first is 100 m, and the answer brackets
// the switch: met at the height found, not met one centimetre beyond it.
TEST(HeightSearchLoop, FindsTheSwitchToTheCentimetreWithoutRepeatingATrial)
{
    for (bool maxMode : {false, true})
        for (double limit : {12.34, 0.63, 0.65, 8.25, 8.28, 0.01, 199.99, 100.0}) {
            SCOPED_TRACE(std::string(maxMode ? "maximum " : "minimum ") + std::to_string(limit));
            SwitchingChimney chimney{limit, maxMode, {}};
            const auto out = vx::search_effective_height(maxMode, std::ref(chimney));
            EXPECT_NEAR(out.Height, limit, 1e-9);
            EXPECT_LE(out.Runs, 15);
            EXPECT_EQ(out.Runs, static_cast<int>(chimney.trials.size()));
            EXPECT_FALSE(out.Cancelled);
            EXPECT_FALSE(out.Refused);
            EXPECT_FALSE(out.NoHeightFound);
            ASSERT_FALSE(chimney.trials.empty());
            EXPECT_DOUBLE_EQ(chimney.trials.front(), 100.0);
            std::vector<double> sorted = chimney.trials;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a trial height repeats";
            for (double h : chimney.trials) EXPECT_NEAR(h * 100, std::round(h * 100), 1e-6);
            const double beyond = maxMode ? limit + 0.01 : limit - 0.01;
            EXPECT_FALSE(chimney(beyond).Fulfilled);
        }
}

TEST(HeightSearchLoop, EndValuesOfConditionsThatNeverSwitch)
{
    struct Case {
        const char* what;
        bool maxMode, alwaysMet;
        double height; // m, unless none is found
        bool none;
    };
    const Case cases[] = {
        {"minimum, always met: the lowest centimetre", false, true, 0.01, false},
        {"maximum, always met: the search's upper end", true, true, 199.99, false},
        {"minimum, never met", false, false, 0, true},
        {"maximum, never met", true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> trials;
        const auto out = vx::search_effective_height(c.maxMode, [&](double h) {
            trials.push_back(h);
            return vx::THeightTrial{true, c.alwaysMet, false};
        });
        EXPECT_EQ(out.NoHeightFound, c.none);
        if (!c.none) {
            EXPECT_NEAR(out.Height, c.height, 1e-9);
        }
        EXPECT_LE(out.Runs, 15);
        for (double h : trials) EXPECT_GT(h, 0.0);
    }
}

TEST(HeightSearchLoop, AFailedOrCancelledRunEndsTheSearch)
{
    struct Case {
        const char* what;
        int failAt;
        bool cancel;
        bool noHeight;
        double height; // m, the height kept when there is one
    };
    // The switch at 12.34 m: the trials run 100, 50, 25, 12.5 m ...
    const Case cases[] = {
        {"input error in the first run", 1, false, true, 0},
        {"cancel in the first run", 1, true, true, 0},
        {"input error in the fourth run: nothing certain is kept", 4, false, true, 0},
        {"cancel in the fourth run: the lowest height met so far", 4, true, false, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> trials;
        const auto out = vx::search_effective_height(false, [&](double h) {
            trials.push_back(h);
            const bool at = static_cast<int>(trials.size()) == c.failAt;
            return vx::THeightTrial{!(at && !c.cancel), h >= 12.34, at && c.cancel};
        });
        EXPECT_EQ(out.Runs, c.failAt);
        EXPECT_EQ(out.NoHeightFound, c.noHeight);
        EXPECT_EQ(out.Cancelled, c.cancel);
        EXPECT_EQ(out.Refused, !c.cancel);
        if (!c.noHeight) {
            EXPECT_DOUBLE_EQ(out.Height, c.height);
        }
    }
}

class HeightSearch : public vx::test::SeriesTest {
protected:
    // The one-boiler project with the test option that offers the tool.
    static void project(double pw = 25)
    {
        gas_boiler(8.0, pw);
        chimney_height(8.0);
        TestFlags = 2;
    }
    // A second fan with a flat curve of 20 Pa over its whole range.
    static void second_fan()
    {
        auto& k = EDaten.KonzepE;
        k.VEVVorh = vx::test::yes();
        k.VEV.Hersteller = vx::test::sel(1);
        k.VEV.Typ = vx::test::sel(1);
        k.VEV.Vmin0 = num(0);
        k.VEV.Vmax0 = num(5000);
        k.VEV.DrehzahlBezug = num(1000);
        k.VEV.Drehzahl = num(1000);
        k.VEV.D = num(0.13);
        k.VEV.a[0] = num(20);
        // The fan in the flue asks for a supply-air device in the room.
        EDaten.LvbE[1].RaumE[1].RZulArtE = vx::test::sel(12);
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
        return BDaten.Ber[0].ItemNote[grade_index::PressureCondition][1] > 0;
    }
};

// The search on the engine brackets the limit: at the height found the
// pressure condition is met, one centimetre below it is not. The example's
// typed length follows every trial height, so no trial is refused.
TEST_F(HeightSearch, TheHeightFoundIsTheLeastThatMeetsThePressureCondition)
{
    struct Row {
        const char* what;
        double pw;       // Pa, the draught the boiler needs
        bool typedLength;
        bool fan;        // a second fan at the start of the connecting piece
    };
    const Row rows[] = {
        {"the example's typed length, 25 Pa", 25, true, false},
        {"15 Pa, length following the height", 15, false, false},
        {"second fan of 20 Pa, 40 Pa", 40, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        project(r.pw);
        if (r.typedLength) chimney_geometry().L.State = 0;
        if (r.fan) second_fan();
        ASSERT_TRUE(f_SimultanAvailable());
        const int runsBefore = vx::gProgress.Runs;
        vx::gTexts.MeldLog.clear();
        EXPECT_FALSE(f_SearchEffectiveHeight());
        const int runs = vx::gProgress.Runs - runsBefore;
        EXPECT_LE(runs, 16); // at most 15 trials and the final run
        EXPECT_GT(runs, 10);
        EXPECT_TRUE(vx::gTexts.MeldLog.empty());
        const double found = chimney_geometry().HX.Value;
        std::printf("[ figures  ] %s: %.2f m in %d runs\n", r.what, found, runs);
        EXPECT_NEAR(found * 100, std::round(found * 100), 1e-6);
        // The project is computed at that height and the geometry page is open.
        EXPECT_EQ(ResultsValid, 1);
        EXPECT_DOUBLE_EQ(chimney_geometry().H.Value, found);
        EXPECT_GE(chimney_geometry().L.Value, found);
        EXPECT_GT(BDaten.Ber[0].ItemNote[grade_index::PressureCondition][1], 0);
        EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, 113);
        EXPECT_EQ(HeightSearchState, 1);
        EXPECT_EQ(SeriesRunning, 0);
        EXPECT_FALSE(f_ProgressActive());

        // Asked again without a change: nothing runs.
        const int runsAfter = vx::gProgress.Runs;
        f_SearchEffectiveHeight();
        EXPECT_EQ(vx::gProgress.Runs, runsAfter);

        EXPECT_TRUE(met_at(found));
        EXPECT_FALSE(met_at(found - 0.01));
    }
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

TEST_F(HeightSearch, CancellingKeepsTheLowestHeightMetSoFar)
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
    vx::gProgress.PendingInput = nullptr;
    ASSERT_GE(trials.size(), 5u);
    // The first four trials (100, 50, 25, 12.5 m) all meet the condition of
    // this chimney; the lowest of them is kept.
    EXPECT_DOUBLE_EQ(chimney_geometry().HX.Value, 12.5);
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

// A trial the input check refuses ends the search with a message, and the
// height from before the search stays.
TEST_F(HeightSearch, ARefusedTrialEndsTheSearchWithAMessage)
{
    project();
    // A building height below every trial: refused from the first run on.
    EDaten.SBauhoehe = num(9.0);
    vx::gTexts.MeldLog.clear();
    vx::gTexts.MeldRec = TMeldRec{};
    f_SearchEffectiveHeight();
    EXPECT_DOUBLE_EQ(chimney_geometry().HX.Value, 8.0);
    // The engine's message that the results are not valid, as an error.
    const std::string text = f_MeldText(10200);
    ASSERT_FALSE(text.empty());
    bool said = vx::gTexts.MeldRec.pending && vx::gTexts.MeldRec.kind == mkError &&
                vx::gTexts.MeldRec.text.find(text) != std::string::npos;
    for (const auto& m : vx::gTexts.MeldLog) said = said || (m.kind == mkError && m.text.find(text) != std::string::npos);
    EXPECT_TRUE(said);
}

} // namespace
