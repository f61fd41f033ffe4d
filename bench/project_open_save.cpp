// Opening the bundled example project through f_LoadFile (goal: under
// 10 ms) and saving it packed (goal: under 40 ms), each with the peak of the
// memory it holds beyond what was allocated before it ("peak_MB").
//
// The example is the one `make run` writes into the program folder of the
// build tree (prog/Beispielprojekt.vbq); without it the benchmark writes a
// new project of the same form. Both run on copies in a temporary folder.
#include "bench/alloc_meter.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

struct Setup {
    std::string folder;
    std::string example;
    bool bundled = false;
    bool texts = false; // texts, messages and selection lists read
};

// The program's texts and lists, default settings and the example project in
// a temporary folder; done once for all runs.
const Setup& setup()
{
    static const Setup s = [] {
        Setup r;
        // The program folder of the build tree, beside bench/.
        ProgramFolder = f_ExeFolder() + "../prog/";
        ProgramVersion = "3.0.0";
        r.texts = f_ReadTextkonstanten() && vx::load_message_catalogue() && vx::load_selection_lists();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        MeldAllowed = false;
        r.folder = (std::filesystem::temp_directory_path() / "vx_bench_open_save").string();
        std::filesystem::create_directories(r.folder);
        r.example = r.folder + "/Beispielprojekt.vbq";
        const std::string bundled = f_ProgramPath("Beispielprojekt.vbq");
        std::error_code ec;
        if (std::filesystem::exists(bundled, ec)) {
            std::filesystem::copy_file(bundled, r.example, std::filesystem::copy_options::overwrite_existing, ec);
            r.bundled = !ec;
        }
        if (!r.bundled) {
            P_ResetProject();
            f_SaveFile(r.example, '.', false);
        }
        return r;
    }();
    return s;
}

void BM_OpenExampleProject(benchmark::State& state)
{
    const Setup& s = setup();
    bool ok = true;
    long long worst = 0;
    for (auto _ : state) {
        const long long before = g_live.load();
        g_peak.store(before);
        ok = f_LoadFile(s.example, '-', false) && ok;
        worst = std::max(worst, g_peak.load() - before);
    }
    state.counters["opened"] = ok ? 1 : 0;
    state.counters["bundled"] = s.bundled ? 1 : 0;
    state.counters["texts"] = s.texts ? 1 : 0;
    state.counters["peak_MB"] = static_cast<double>(worst) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenExampleProject)->Unit(benchmark::kMillisecond);

void BM_SaveExamplePacked(benchmark::State& state)
{
    const Setup& s = setup();
    f_LoadFile(s.example, '-', false);
    const std::string target = s.folder + "/gepackt.vbq";
    bool ok = true;
    long long worst = 0;
    for (auto _ : state) {
        const long long before = g_live.load();
        g_peak.store(before);
        ok = f_SaveProjectPacked(target, false) && ok;
        worst = std::max(worst, g_peak.load() - before);
    }
    state.counters["saved"] = ok ? 1 : 0;
    state.counters["peak_MB"] = static_cast<double>(worst) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SaveExamplePacked)->Unit(benchmark::kMillisecond);

// The reset alone: what every open runs before reading the file when the
// edition's start project is missing.
void BM_ResetProject(benchmark::State& state)
{
    setup();
    for (auto _ : state) {
        P_ResetProject();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetProject)->Unit(benchmark::kMillisecond);

// Baseline of the machine's speed in this run: a copy of the working
// project record.
void BM_BaselineCopyRecord(benchmark::State& state)
{
    setup();
    auto copy = std::make_unique<TEDaten>();
    for (auto _ : state) {
        *copy = EDaten;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineCopyRecord)->Unit(benchmark::kMillisecond);

} // namespace
