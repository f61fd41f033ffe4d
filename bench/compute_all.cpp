// Compute-all runs from one call, as the compute command does them:
//   scenario A: one gas boiler, its connecting piece and one chimney section
//   (single inlet, all active cases);
//   large installation: 5 strands of 6 gas boilers (30 heat generators on
//   one chimney, multi inlet, every active case).
// The results are invalidated before each run so that every iteration
// computes; counters report the cases iterated (a case that stops after its
// set-up because it can only end without a result is not among them), the
// iteration steps and the converged cases of one run. The speed goal is an
// instruction count: bench/compute_all_instructions.sh runs both under
// callgrind (with VX_NO_RUN_CACHES=1, without any kept value).
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "tests/support/boiler_installations.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

void run(benchmark::State& state)
{
    for (auto _ : state) {
        ResultsValid = 0;
        const bool ok = f_ComputeAll(false, "");
        benchmark::DoNotOptimize(ok);
    }
    int active = 0, converged = 0;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        ++active;
        if (BDaten.Ber[c].Berechnet && BDaten.Ber[c].Konvergiert) ++converged;
    }
    state.counters["valid"] = ResultsValid;
    state.counters["cases"] = vx::gRun.CasesComputed;
    state.counters["active"] = active;
    state.counters["converged"] = converged;
    state.counters["iterations"] = static_cast<double>(vx::gRun.Iterations);
    state.counters["sections"] = SectionCount;
}

void BM_ComputeAllScenarioA(benchmark::State& state)
{
    vx::test::gas_boiler_strands(1, 1, 0.15, 8.0);
    run(state);
}
BENCHMARK(BM_ComputeAllScenarioA)->Unit(benchmark::kMillisecond);

void BM_ComputeAll30HeatGenerators(benchmark::State& state)
{
    vx::test::gas_boiler_strands(5, 6, 0.45, 3.0);
    run(state);
}
BENCHMARK(BM_ComputeAll30HeatGenerators)->Unit(benchmark::kMillisecond);

// Baseline of the machine's speed in this run: a copy of 2.4 MB, the size
// of a project record.
void BM_BaselineCopy2400kB(benchmark::State& state)
{
    std::vector<char> from(2400 * 1024, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineCopy2400kB)->Unit(benchmark::kMillisecond);

} // namespace
