// Series of compute-all runs, as the tools make them:
//   height search: the effective-height search on one gas boiler (20 kW,
//   130 mm connecting piece, 150 mm chimney of 8 m; the boiler needs 25 Pa
//   so that the limit lies within the search range);
//   variants: 20 cross-section variants of the same house with a catalogue
//   chimney whose dimension list holds 25 rows from 100 mm;
//   diameter search: an automation job for three gas boilers on one strand
//   with 20 candidates per list and a chimney too low for any of them, so
//   that every admissible combination is computed.
// Counters report the calculation runs and combinations of one search.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"
#include "exchange/job_lists.h"
#include "pages/diameter_search.h"
#include "pages/height_search.h"
#include "pages/result_invalidation.h"
#include "pages/variant_calculation.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "tests/support/boiler_installations.h"
#include "ui/progress.h"
#include "shell/run/run_mode.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void one_boiler(double pw)
{
    vx::test::gas_boiler_strands(1, 1, 0.15, 8.0);
    EDaten.WerzE[f_WerzSetOfLetter(1)].PW[2] = vx::test::num(pw);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.HX = vx::test::num(8.0);
    g.HXFak = vx::test::sel(1);
    g.L.State = 1; // the length follows the height
}

void BM_HeightSearchOneBoiler(benchmark::State& state)
{
    one_boiler(25);
    TestFlags = 2;
    const int g = f_SGeoSetOfLetter(1);
    int runs = 0;
    for (auto _ : state) {
        P_SetTrialHeight(g, 8.0);
        HeightSearchState = 0;
        const int before = vx::gProgress.Runs;
        f_SearchEffectiveHeight();
        runs = vx::gProgress.Runs - before;
    }
    state.counters["runs"] = runs;
    state.counters["height_cm"] = EDaten.AKGeoE[g].HX.Value * 100;
    state.counters["state"] = HeightSearchState;
}
BENCHMARK(BM_HeightSearchOneBoiler)->Unit(benchmark::kMillisecond);

void BM_TwentyVariantsExampleHouse(benchmark::State& state)
{
    one_boiler(5);
    const int s = f_SManSetOfLetter(1);
    EDaten.AKManE[s].Hersteller = vx::test::sel(1);
    EDaten.AKManH[s].Dmin = vx::test::num(0.10);
    EDaten.AKManH[s].Dmax = vx::test::num(0.40);
    EDaten.AKManH[s].DANr = vx::test::sel(8890);
    AwlList = {"#;8890;Abmessungen"};
    for (int i = 0; i < 25; ++i) AwlList.push_back(";" + std::to_string(0.10 + 0.01 * i) + ";;00;;;;D");
    vx::selection_lists_changed();
    for (auto _ : state) {
        SimultanState = 0;
        f_SimultanCalculate();
    }
    state.counters["lines"] = static_cast<double>(SimultanLines.size());
    state.counters["runs"] = static_cast<double>(vx::gVariants.Calculations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TwentyVariantsExampleHouse)->Unit(benchmark::kMillisecond);

void BM_DiameterSearchThreeHeaters(benchmark::State& state)
{
    vx::test::gas_boiler_strands(1, 3, 0.2, 1.0);
    EDaten.WerzE[1].QS[1].QX = vx::test::num(0.13);
    // The collecting piece has a product set of its own.
    EDaten.E2B.VManES[1].Text = vx::test::letters({1, 2, 3});
    EDaten.E2B.VManES[2].Text = vx::test::letters({4});
    EDaten.E2B.VManEN = 2;
    P_NormalizeAllE2BLists();
    EDaten.AKManE[f_VManSetOfLetter(4)] = EDaten.AKManE[f_VManSetOfLetter(1)];
    for (int e = 1; e <= 3; ++e) {
        std::string diameters, walls;
        for (int i = 0; i < 20; ++i) {
            const std::string d = std::to_string(100 + 10 * i);
            diameters += (i ? "|" : "") + d;
            walls += (i ? "|" : "") + d + ",1.5/";
        }
        JobDiameterList[e] = diameters;
        JobThicknessList[e] = walls;
    }
    const auto lists = vx::gJobLists;
    for (auto _ : state) {
        vx::gJobLists = lists;
        f_OptimizeDiameters();
    }
    state.counters["runs"] = vx::gDiameterSearch.Runs;
    state.counters["combinations"] = vx::gDiameterSearch.Combinations;
}
BENCHMARK(BM_DiameterSearchThreeHeaters)->Unit(benchmark::kMillisecond);

} // namespace
