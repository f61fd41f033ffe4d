// Writing and reading the whole project record, the largest stored record
// (about 2.4 MB of data). Besides the time, the write reports how many bytes
// it held at its peak beyond what was allocated before it, as a multiple of
// the stored size ("copies"): the goal is at most two.
#include "bench/alloc_meter.h"
#include "core/records/working_records.h"
#include "../tests/support/record_testing.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A project with pseudo-random content in every field (short texts), set up
// once for all runs.
void prepare_project()
{
    static bool done = false;
    if (done) return;
    vx::test::RandomFiller r(2026);
    r.fill(EDaten);
    done = true;
}

void BM_WriteProject(benchmark::State& state)
{
    prepare_project();
    std::size_t size = 0;
    long long worst = 0;
    for (auto _ : state) {
        const long long before = g_live.load();
        g_peak.store(before);
        std::string stored = f_SaveRec_TEDaten(EDaten);
        worst = std::max(worst, g_peak.load() - before);
        size = stored.size();
        benchmark::DoNotOptimize(stored.data());
    }
    state.counters["stored_bytes"] = static_cast<double>(size);
    state.counters["peak_copies"] = static_cast<double>(worst) / static_cast<double>(size);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(size));
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state)
{
    prepare_project();
    const std::string stored = f_SaveRec_TEDaten(EDaten);
    for (auto _ : state) {
        P_LoadRec_TEDaten(EDaten, stored);
        benchmark::ClobberMemory();
    }
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(stored.size()));
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

// A new project holds empty texts everywhere: the smallest stored form.
void BM_WriteEmptyProject(benchmark::State& state)
{
    auto empty = std::make_unique<TEDaten>();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string stored = f_SaveRec_TEDaten(*empty);
        size = stored.size();
        benchmark::DoNotOptimize(stored.data());
    }
    state.counters["stored_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteEmptyProject)->Unit(benchmark::kMillisecond);

} // namespace
