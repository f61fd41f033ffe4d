// Free-standing flue: the soot-fire course of a four-layer wall with 5 mm
// cells, and the engine's repeated question whether the flue is designed.
#include "modules/soot_fire/soot_fire.h"

#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "tests/support/soot_fire_project.h"

#include <benchmark/benchmark.h>

namespace {

// Stainless liner, mineral wool, ventilated gap, steel jacket.
void four_layer_wall()
{
    vx::reset_working_records();
    vx::reset_soot_fire_state();
    P_IvsDefaults();
    vx::test::set_free_standing_flue_designed();
    vx::test::set_free_standing_flue_four_layers();
    EDaten.RuBE.IVSMitRussbrandKlasse.Code = 2;
}

void BM_SootFireCourse(benchmark::State& state)
{
    four_layer_wall();
    std::int32_t v = 0;
    for (auto _ : state) {
        P_ClearIvsResults();
        v = f_IvsCalculate(1);
        benchmark::DoNotOptimize(v);
    }
    state.counters["verdict"] = v;
    state.counters["steps"] = IvsStepCount;
    state.counters["halvings"] = vx::gSootFire.IvsHalvings;
    state.counters["cells"] = IvsCellCount;
}
BENCHMARK(BM_SootFireCourse)->Unit(benchmark::kMillisecond);

void BM_SootFireOkUnchanged(benchmark::State& state)
{
    four_layer_wall();
    bool ok = f_IvsSootFireOk();
    for (auto _ : state) {
        ok = f_IvsSootFireOk();
        benchmark::DoNotOptimize(ok);
    }
    state.counters["ok"] = ok;
}
BENCHMARK(BM_SootFireOkUnchanged);

} // namespace
