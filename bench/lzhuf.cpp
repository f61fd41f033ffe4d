// Packing and unpacking a saved project of about 2.4 MB of record text
// (goal: pack below 100 ms, unpack below 50 ms).
#include "core/files/lzhuf.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

void put_bin4(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string chunk(const std::string& content)
{
    std::string s;
    put_bin4(s, static_cast<std::uint32_t>(content.size() + 4));
    return s + content;
}

// One stored value: mostly numbers (18-byte chunks: state, quantity, unit,
// eight raw bytes), then selections with short texts, check boxes and texts.
std::string random_value(std::mt19937& rng)
{
    static const char* words[] = {"", "", "", "Edelstahl", "Schamotte", "Heizkessel", "rund", "eckig", "Erdgas"};
    std::string c;
    const unsigned kind = rng() % 10;
    put_bin4(c, rng() % 8 == 0 ? 1u : 0u);
    if (kind < 6) {
        c.push_back(static_cast<char>(1 + rng() % 40));
        c.push_back(1);
        const double v = rng() % 2 == 0 ? 0.0 : static_cast<double>(rng() % 4000) / 8.0;
        char bytes[8];
        std::memcpy(bytes, &v, 8);
        c.append(bytes, 8);
    } else if (kind < 8) {
        put_bin4(c, rng() % 20);
        c += chunk(words[rng() % 9]);
    } else if (kind < 9) {
        put_bin4(c, 1 + rng() % 2);
    } else {
        c += chunk(words[rng() % 9]);
    }
    return chunk(c);
}

// Shaped like a stored project record: a schema of field names, then arrays of
// records. A new project fills every array with copies of its first element;
// in a worked project a few elements are edited (`edit_share` of them, in
// about a tenth of their values).
std::string project_payload(std::size_t size, unsigned edit_share_percent)
{
    std::mt19937 rng(2026);
    std::string s;
    s.reserve(size + 65536);
    for (int f = 0; f < 1500; ++f) s += chunk(chunk("Feld" + std::to_string(f)) + chunk(f % 3 ? "TR" : "TA"));
    const int fields_per_record[] = {40, 120, 260, 500};
    const int elements_per_array[] = {30, 96, 62, 30};
    for (int a = 0; s.size() < size; ++a) {
        std::vector<std::string> record;
        for (int f = 0; f < fields_per_record[a % 4]; ++f) record.push_back(random_value(rng));
        for (int e = 0; e < elements_per_array[a % 4] && s.size() < size; ++e) {
            const bool edited = rng() % 100 < edit_share_percent;
            for (const auto& v : record) s += edited && rng() % 10 == 0 ? random_value(rng) : v;
        }
    }
    s.resize(size);
    return s;
}

constexpr std::size_t kProjectSize = 2400 * 1024;

// A worked project (a tenth of the array elements edited), and a worst case
// in which every element is edited.
const std::string& payload(int which)
{
    static const std::string worked = project_payload(kProjectSize, 10);
    static const std::string all_edited = project_payload(kProjectSize, 100);
    return which == 0 ? worked : all_edited;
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
    state.counters["packed_bytes"] = static_cast<double>(packed);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PackProject)->Arg(0)->Arg(1)->ArgName("all_edited")->Unit(benchmark::kMillisecond);

void BM_UnpackProject(benchmark::State& state)
{
    const std::string& text = payload(static_cast<int>(state.range(0)));
    const std::string packed = f_LzpPack(text);
    for (auto _ : state) {
        std::string out = f_LzpUnpack(packed);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UnpackProject)->Arg(0)->Arg(1)->ArgName("all_edited")->Unit(benchmark::kMillisecond);

} // namespace
