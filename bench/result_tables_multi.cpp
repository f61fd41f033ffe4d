// The result tables of a multiple-occupancy run for the large installation
// (5 strands of 6 gas boilers, 30 heat generators on one chimney): the
// writer alone, after one compute-all run. The counters report the lines of
// all tables and the grade of the overview.
#include "calc/record/calc_data.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/run/compute_all.h"
#include "core/records/working_records.h"
#include "tests/support/boiler_installations.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WriteResultTablesMulti30HeatGenerators(benchmark::State& state)
{
    vx::test::gas_boiler_strands(5, 6, 0.45, 3.0);
    const bool ok = f_ComputeAll(false, "");
    for (auto _ : state) {
        P_WriteResultTablesMulti();
        benchmark::DoNotOptimize(ResultLists[result_type::Overview][0].data());
    }
    double lines = 0;
    for (int t = 0; t <= 40; ++t) lines += static_cast<double>(ResultLists[t][0].size());
    state.counters["valid"] = ok && ResultsValid;
    state.counters["lines"] = lines;
    state.counters["columns"] = ResultColumnCount;
}
BENCHMARK(BM_WriteResultTablesMulti30HeatGenerators)->Unit(benchmark::kMillisecond);

} // namespace
