// Compute-all runs from one call, as the compute command does them:
//   scenario A: one gas boiler, its connecting piece and one chimney section
//   (single inlet, all active cases);
//   large installation: 5 strands of 6 gas boilers (30 heat generators on
//   one chimney, multi inlet, every active case).
// The results are invalidated before each run so that every iteration
// computes; counters report the cases and the iteration steps of one run.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"
#include "tests/support/project_builder.h"

#include <benchmark/benchmark.h>

namespace {

using vx::test::num;
using vx::test::sel;


void pipe(TAKManE& p, double d) { vx::test::pipe_product(p, d, 0.05, 0.04); }

// strands x heaters gas boilers of 20 kW; chimney sections 3 m high.
void build(int strands, int heaters, double chimneyD, double chimneyH)
{
    vx::test::ProjectBuilder b;
    for (int s = 1; s <= strands; ++s) b.strand(heaters);
    b.chimney(strands == 1 ? 1 : 2).air(2, 11).site(200, 258);
    const int sections = strands + (strands == 1 ? 0 : 1);
    if (sections == 1) {
        b.sets(112, {vx::test::letters({1})});
    } else {
        // one geometry set per chimney section
        b.sets(112, {vx::test::letters({1}), vx::test::letters({2}), vx::test::letters({3}), vx::test::letters({4}),
                     vx::test::letters({5}), vx::test::letters({6})});
    }
    b.finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    for (int c = 1; c <= f_SchoSectionCount(); ++c) {
        if (f_SManSetOfLetter(c) >= 0) pipe(EDaten.AKManE[f_SManSetOfLetter(c)], chimneyD);
        const int g = f_SGeoSetOfLetter(c);
        if (g >= 0) EDaten.AKGeoE[g].H = EDaten.AKGeoE[g].L = num(sections == 1 ? chimneyH : 3.0);
    }
    for (int v = 1; v <= 62; ++v) {
        if (f_VManSetOfLetter(v) >= 1) pipe(EDaten.AKManE[f_VManSetOfLetter(v)], 0.13);
        const int g = f_VGeoSetOfLetter(v);
        if (g < 1) continue;
        EDaten.AKGeoE[g].H = num(1.0);
        EDaten.AKGeoE[g].L = num(1.5);
    }
    vx::test::ambient(258, 293);
    for (int w = 1; w <= f_WerzCount(); ++w) {
        const int set = f_WerzSetOfLetter(w);
        if (set < 1) continue;
        b.heater(set, 20, 400, 5);
        TWerzE& we = EDaten.WerzE[set];
        we.mW[2] = num(0.01);
        we.Co2W[2] = num(0.09);
        we.QSAuto = vx::test::yes();
        // The heater's characteristic (draught requirement and flue-gas
        // temperature over the load ratio) is preset by the program from its
        // data: entered as zeros it would give every boiler, firing or not,
        // a flue gas of 0 degC and no draught requirement at any flow.
        auto automatic = [](TZahl& z) { z.State |= 1; };
        for (int l = 1; l <= 2; ++l) {
            for (int i = 0; i <= 4; ++i) {
                automatic(we.Kennlinie.bi(l, i));
                automatic(we.Kennlinie.ba(l, i));
            }
            for (int i = 0; i <= 2; ++i) {
                automatic(we.Kennlinie.yi(l, i));
                automatic(we.Kennlinie.ya(l, i));
            }
        }
    }
    for (int node = 1; node <= 60; ++node) {
        const int set = f_KnoSetOfLetter(node);
        if (set < 1) continue;
        EDaten.KnoE[set].Wid.Art = sel(181);
        EDaten.KnoE[set].Wid.Zeta = num(0.4);
        EDaten.KnoE[set].Wid.Win = num(0.6);
    }
    CommonData1.AlterCo2O2 = sel(1);
    CommonData1.AltermV = sel(1);
    CommonData3.StdWidUebergang = sel(-1);
    CommonData3.StdWidHosenstueck = sel(-1);
}

void run(benchmark::State& state)
{
    for (auto _ : state) {
        ResultsValid = 0;
        const bool ok = f_ComputeAll(false, "");
        benchmark::DoNotOptimize(ok);
    }
    state.counters["valid"] = ResultsValid;
    state.counters["cases"] = vx::gRun.CasesComputed;
    state.counters["iterations"] = static_cast<double>(vx::gRun.Iterations);
    state.counters["sections"] = SectionCount;
}

void BM_ComputeAllScenarioA(benchmark::State& state)
{
    build(1, 1, 0.15, 8.0);
    run(state);
}
BENCHMARK(BM_ComputeAllScenarioA)->Unit(benchmark::kMillisecond);

void BM_ComputeAll30HeatGenerators(benchmark::State& state)
{
    build(5, 6, 0.45, 3.0);
    run(state);
}
BENCHMARK(BM_ComputeAll30HeatGenerators)->Unit(benchmark::kMillisecond);

} // namespace
