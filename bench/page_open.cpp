// Every page of the example house opened as the user opens it (with its
// parents, on the recording backend): the project fixture loaded and
// computed once, the program's pages registered, then each page built and
// shown per iteration. Goal: every page under 20 ms.
#include "calc/run/compute_all.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "pages/input_check.h"
#include "platform/widgets/recording_backend.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/fixture_pages_x99a.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

struct ExampleHousePages {
    vx::widgets::TRecordingBackend backend;
    std::string registry;
    bool Ok = false;
    ExampleHousePages()
    {
        registry = (std::filesystem::temp_directory_path() / "vx_bench_page_open.ini").string();
        ::setenv("VX_REGISTRY_FILE", registry.c_str(), 1);
        if (!vx::test::open_fixture_pages(vx::test::kProjectFixtures[0], std::string(VX_FIXTURES_DIR) + "/projects",
                                          backend))
            return;
        // Computed, so that the result pages show their tables.
        if (f_CheckInput(true, true) != 0 || !f_ComputeAll(false, "")) return;
        Ok = true;
    }
    ~ExampleHousePages()
    {
        vx::test::close_fixture_pages();
        vx::reset_all_state();
        std::filesystem::remove(registry);
    }
};

ExampleHousePages& pages()
{
    static ExampleHousePages p;
    return p;
}

void BM_PageOpen(benchmark::State& state)
{
    const auto page = static_cast<std::uint8_t>(state.range(0));
    if (!pages().Ok) {
        state.SkipWithError("the example house did not open");
        return;
    }
    if (!f_PageCanOpen(page)) {
        state.SkipWithError("the page cannot open");
        return;
    }
    for (auto _ : state) {
        P_GotoPage(page, false, true);
        pages().backend.Log.clear();
    }
}

// Every page of the table but those without a builder of their own.
void every_page(benchmark::internal::Benchmark* b)
{
    const std::set<int> without = {0, 14, 19, 20, 21, 22, 36, 37, 65, 160};
    for (int i = 0; i < vx::kPageTableRows; ++i)
        if (!without.count(vx::kPageTable[i].Page)) b->Arg(vx::kPageTable[i].Page);
}

BENCHMARK(BM_PageOpen)->Apply(every_page)->Unit(benchmark::kMillisecond);

} // namespace
