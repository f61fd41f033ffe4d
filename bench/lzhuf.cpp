// Packing and unpacking a saved project: the stored project record, about
// 2.4 MB (goal: pack below 30 ms, unpack below 8 ms).
#include "core/files/lzhuf.h"
#include "core/records/working_records.h"
#include "../tests/support/record_testing.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// 0: a fresh project (every array element written, texts empty, as after a
// reset); 1: a worked project: addresses, two heat generators, four flue-system
// items and one combustion-air network filled with arbitrary values;
// 2: the worst case, every field of the record filled with arbitrary values.
const std::string& payload(int which)
{
    static const std::string fresh = [] {
        vx::reset_working_records();
        return f_SaveRec_TEDaten(EDaten);
    }();
    static const std::string worked = [] {
        vx::reset_working_records();
        vx::test::RandomFiller r(2026);
        r.fill(EDaten.AdrE);
        for (int w = 1; w <= 2; ++w) r.fill(EDaten.WerzE[w]);
        for (int i = 1; i <= 4; ++i) {
            r.fill(EDaten.AKManE[i]);
            r.fill(EDaten.AKGeoE[i]);
        }
        r.fill(EDaten.LvbE[1]);
        return f_SaveRec_TEDaten(EDaten);
    }();
    static const std::string arbitrary = [] {
        vx::reset_working_records();
        vx::test::RandomFiller r(2027);
        r.fill(EDaten);
        std::string s = f_SaveRec_TEDaten(EDaten);
        vx::reset_working_records();
        return s;
    }();
    return which == 0 ? fresh : which == 1 ? worked : arbitrary;
}

void BM_PackProject(benchmark::State& state)
{
    const std::string& text = payload(static_cast<int>(state.range(0)));
    std::size_t packed = 0;
    for (auto _ : state) {
        std::string out = f_LzpPack(text);
        packed = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.counters["packed_bytes"] = static_cast<double>(packed);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PackProject)->ArgName("payload")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UnpackProject(benchmark::State& state)
{
    const std::string& text = payload(static_cast<int>(state.range(0)));
    const std::string packed = f_LzpPack(text);
    for (auto _ : state) {
        std::string out = P_LzhString(false, packed.substr(vx::kLzpMarker.size()));
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnpackProject)->ArgName("payload")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Baseline of the machine's speed in this run: a copy of the worked
// project's text.
void BM_BaselineCopyRecord(benchmark::State& state)
{
    const std::string& text = payload(1);
    for (auto _ : state) {
        std::string out = text;
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BaselineCopyRecord)->Unit(benchmark::kMillisecond);

} // namespace
