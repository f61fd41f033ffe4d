// Compute-all of the large installation (5 strands of 6 gas boilers, 30
// heat generators on one chimney, multi inlet) with the detail-values
// protocol on (detail setting 19, every level) and off (setting 0). The
// counters report the lines and bytes of the protocol of one run; the run
// with the protocol off is the baseline of the same program.
#include "calc/detail/detail_lists.h"
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "core/records/working_records.h"
#include "tests/support/boiler_installations.h"

#include <benchmark/benchmark.h>

namespace {

void run(benchmark::State& state, int setting)
{
    vx::test::gas_boiler_strands(5, 6, 0.45, 3.0);
    UserCfg.DetailStufe.Code = setting;
    for (auto _ : state) {
        ResultsValid = 0;
        const bool ok = f_ComputeAll(false, "");
        benchmark::DoNotOptimize(ok);
    }
    double lines = 0, bytes = 0;
    for (const auto& list : DetailLists) {
        lines += static_cast<double>(list.size());
        for (const auto& line : list) bytes += static_cast<double>(line.size());
    }
    state.counters["valid"] = ResultsValid;
    state.counters["cases"] = vx::gRun.CasesComputed;
    state.counters["iterations"] = static_cast<double>(vx::gRun.Iterations);
    state.counters["lines"] = lines;
    state.counters["bytes"] = bytes;
}

void BM_ComputeAll30HeatGeneratorsProtocolOff(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_ComputeAll30HeatGeneratorsProtocolOff)->Unit(benchmark::kMillisecond);

void BM_ComputeAll30HeatGeneratorsProtocolOn(benchmark::State& state) { run(state, 19); }
BENCHMARK(BM_ComputeAll30HeatGeneratorsProtocolOn)->Unit(benchmark::kMillisecond);

} // namespace
