// Filling the approval search's result list over 20,000 approval lines with
// 2,000 documents in the approval-documents folder, once by maker (every
// line of the maker listed with its document looked up) and once by numbers.
// Goal: under 50 ms a fill.
#include "shell/approvals/approval_search.h"

#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/system/files.h"
#include "texts/texts_state.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Fixture {
    std::string Folder;
    Fixture()
    {
        vx::reset_all_state();
        Folder = std::filesystem::temp_directory_path().string() + "/vx_bench_approvals";
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        char number[32];
        for (int i = 0; i < 2000; ++i) {
            std::snprintf(number, sizeof number, "Z-7.1-%04d", i * 10);
            vx::sys::write_file_atomic(Folder + "/" + number + ".pdf", "%PDF");
        }
        ZulList.clear();
        for (int i = 0; i < 20000; ++i) {
            std::snprintf(number, sizeof number, "Z-7.1-%04d", i);
            ZulList.push_back(std::to_string(i + 1) + ";;;Aw_Zul;;;" + number + ";;;;Maker" + std::to_string(i % 4) +
                              ";Werk;;;;;Ort;rest");
        }
        UserCfg.ZulassungsOrdner.Text = Folder;
    }
    ~Fixture() { std::filesystem::remove_all(Folder); }
};

// Argument 0: the maker filter alone; 1: three numbers without a maker.
void BM_ApprovalList(benchmark::State& state)
{
    Fixture f;
    const bool byMaker = state.range(0) == 0;
    for (auto _ : state) {
        ApprovalMaker.Text = byMaker ? "maker1" : "";
        ApprovalNumber.Text = byMaker ? "" : "7.1-12, Z-7.1-0999, 45";
        P_FillApprovalList();
        benchmark::DoNotOptimize(AwWorkList.data());
    }
    state.counters["listed"] = static_cast<double>(AwWorkList.size());
}
BENCHMARK(BM_ApprovalList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
