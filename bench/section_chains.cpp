// Topology rebuilt at the start of every calculation: the paths of every
// heat generator, the calculation sections and the section chains, whose
// link records are written into all 124 cases.
//   one boiler: one strand with one heat generator;
//   large project: 5 strands of 6 heat generators (30 heat generators,
//   60 connecting pieces, 9 chimney sections).
// The record is cleared before each build, as a run does.
#include "calc/record/calc_data.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "tests/support/project_builder.h"

#include <benchmark/benchmark.h>

namespace {

void build_project(int strands, int heaters)
{
    vx::test::ProjectBuilder b;
    for (int s = 1; s <= strands; ++s) b.strand(heaters);
    b.chimney(5).finish();
}

void BM_PathsSectionsChains(benchmark::State& state)
{
    build_project(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        vx::clear_calc_record(BDaten);
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        benchmark::DoNotOptimize(BDaten.Ber[123].Abschnitt[1].Nachher);
    }
    state.counters["sections"] = SectionCount;
}
BENCHMARK(BM_PathsSectionsChains)->Args({1, 1})->Args({5, 6})->Unit(benchmark::kMillisecond);

} // namespace
