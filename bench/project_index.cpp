// Bringing the project folder index of a folder with 500 project files up to
// date: unchanged (goal: under 20 ms; only the index and the folder are
// read, nothing is written) and from scratch (every project file is opened
// for its summary block; the figure is reported).
#include "bench/alloc_meter.h"
#include "shell/project/project_index.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kProjects = 500;

// A folder of 500 project files of 20 kB each: a 79-byte header, a summary
// block and a payload.
const std::string& folder()
{
    static const std::string f = [] {
        const std::string dir = (std::filesystem::temp_directory_path() / "vx_bench_project_index/").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (int i = 0; i < kProjects; ++i) {
            std::string text(79, 'H');
            std::string block = "/U/;Anna;/TD/;14.12.2026;/A/;Kunde " + std::to_string(i) + ";Hauptstra\xDF" "e;";
            block.resize(1000, ' ');
            text += block;
            text.append(20000, 'P');
            std::ofstream(dir + "Projekt " + std::to_string(i) + ".vbq", std::ios::binary) << text;
        }
        return dir;
    }();
    return f;
}

void BM_UnchangedFolder(benchmark::State& state)
{
    std::vector<std::string> list;
    P_UpdateProjectIndex(list, folder(), false, nullptr); // makes the index
    long long worst = 0;
    for (auto _ : state) {
        const long long before = g_live.load();
        g_peak.store(before);
        P_UpdateProjectIndex(list, folder(), false, nullptr);
        worst = std::max(worst, g_peak.load() - before);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["lines"] = static_cast<double>(list.size());
    state.counters["peak_MB"] = static_cast<double>(worst) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UnchangedFolder)->Unit(benchmark::kMillisecond);

void BM_FromScratch(benchmark::State& state)
{
    std::vector<std::string> list;
    long long worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(folder() + kProjectIndexName);
        state.ResumeTiming();
        const long long before = g_live.load();
        g_peak.store(before);
        P_UpdateProjectIndex(list, folder(), false, nullptr);
        worst = std::max(worst, g_peak.load() - before);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["lines"] = static_cast<double>(list.size());
    state.counters["peak_MB"] = static_cast<double>(worst) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FromScratch)->Unit(benchmark::kMillisecond);

} // namespace
