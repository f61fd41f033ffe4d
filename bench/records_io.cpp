// Writing and reading stored records: one heat-generator record and the 96
// flue-system items (product data and geometry, indexes 0..95), filled with
// pseudo-random values. The copy of the stored bytes is the baseline of the
// same run.
#include "core/records/flue_item_records.h"
#include "core/records/heat_generator_records.h"
#include "core/records/serializer.h"
#include "tests/support/record_testing.h"

#include <benchmark/benchmark.h>

#include <memory>

#define VX_FIELDS_TBenchItems(F, A1, A2) \
    A1(TAKManE, AKManE, 0, 95)           \
    A1(TAKGeoE, AKGeoE, 0, 95)
VX_RECORD(TBenchItems, 2)

namespace {

// Each record type T gets one record, built on the first call and kept until the program ends. The
// fixed seed 1234 gives the write, read and copy runs of a type the same content, so their figures
// can be compared.
template <typename T>
const T& filled()
{
    static const std::unique_ptr<T> rec = [] {
        auto r = std::make_unique<T>();
        vx::test::fill_random(*r, 1234);
        return r;
    }();
    return *rec;
}

template <typename T>
void BM_Write(benchmark::State& state)
{
    // Filling happens before the loop and stays out of the measured time.
    const T& rec = filled<T>();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The string is made and released inside the loop, so its allocation counts towards the
        // time of a write.
        std::string s = vx::save_rec(rec);
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

template <typename T>
void BM_Read(benchmark::State& state)
{
    const std::string stored = vx::save_rec(filled<T>());
    // One record serves all passes: the first load meets a new record, later loads overwrite one
    // that is already filled.
    auto rec = std::make_unique<T>();
    for (auto _ : state) {
        vx::load_rec(*rec, stored);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}

template <typename T>
void BM_CopyBaseline(benchmark::State& state)
{
    const std::string stored = vx::save_rec(filled<T>());
    for (auto _ : state) {
        // A new string per pass pays for an allocation plus the copying, as BM_Write also pays for
        // its result.
        std::string copy = stored;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}

} // namespace

BENCHMARK(BM_Write<TWerzE>);
BENCHMARK(BM_Read<TWerzE>);
BENCHMARK(BM_CopyBaseline<TWerzE>);
BENCHMARK(BM_Write<TBenchItems>);
BENCHMARK(BM_Read<TBenchItems>);
BENCHMARK(BM_CopyBaseline<TBenchItems>);
