// Hostile text, and numbers just beyond each row's limits, typed into every
// number row of every page an installation designed through the pages
// opens (the values the program set released with F4 first), as
// tests/support/page_row_probe.h types it: each text refused with the
// row's limits or taken within them, a value put in its place named, and
// no valid result with a value beyond them. A row that takes no typing
// gets a key, whose warning must say how the row is released. The counters give the rows and texts tried, refused, taken
// and computed; stderr names each fault.
//   build/bench/bench_page_row_probe
#include "calc/record/calc_data.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/folders.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/system/system.h"
#include "texts/testing/synthetic_texts.h"

#include "support/page_row_probe.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The last page there is.
constexpr int kLastPage = page_id::TopicGuide;

void BM_PageRowProbe(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "vx_bench_page_row_probe";
    fs::remove_all(root);
    fs::create_directories(root / "prog");
    ::setenv("VX_REGISTRY_FILE", (root / "registry.ini").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    vx::reset_all_state();
    vx::install_synthetic_texts();
    vx::sys::gSystemPlatform.ProgramFileOverride = (root / "prog" / "vorbex").string();
    P_SetProgramFolder();
    // Every page the design opens: the main pages and those of the air
    // supply, the accessories and the results.
    std::vector<int> pages;
    for (int page = 1; page <= kLastPage; ++page) pages.push_back(page);
    int rows = 0, valid0 = 0, fixed = 0;
    for (auto _ : state) {
        vx::test::PageJourney j((root / "prog").string() + "/", 1);
        vx::test::design_wood_stove(j);
        j.compute();
        valid0 = ResultsValid ? 1 : 0;
        vx::test::TRowProbe probe(j);
        rows = 0;
        fixed = 0;
        for (const int page : pages) {
            TvxForm* f = j.open(page, 1);
            if (!f) continue;
            // The records of the number rows the page shows as it opens and
            // a user can type into: as they stand, or after F4 has
            // released a value the program set.
            std::vector<TZahl*> recs;
            for (int i = 1; i <= f->Rows.Used; ++i) {
                TMV& r = f->Rows[i];
                if (!r.RowVisible || r.Kind != 'R' || !r.ValueRec.zahl()) continue;
                if (!f_RowLocked(&r) || f_RowLockReleasable(r.State)) {
                    recs.push_back(r.ValueRec.zahl());
                } else {
                    // Neither open nor released by F4: named, for a reader
                    // to judge whether the program rightly keeps it.
                    ++fixed;
                    std::fprintf(stderr, "fixed for good: page %d, %s (state %d)\n", page, r.Caption.c_str(),
                                 static_cast<int>(r.State));
                    probe.key_into_locked(page, &r);
                }
            }
            for (TZahl* rec : recs) {
                ++rows;
                std::vector<std::string> texts = vx::test::hostile_texts();
                if (TMV* r = j.row(page, rec)) {
                    const std::vector<std::string> beyond = vx::test::beyond_limit_texts(*r);
                    texts.insert(texts.end(), beyond.begin(), beyond.end());
                }
                for (const std::string& text : texts) {
                    if (!j.open(page, 1)) break;
                    probe.type(page, rec, std::nullopt, text);
                }
            }
        }
        for (const std::string& fault : probe.Faults) std::fprintf(stderr, "%s\n", fault.c_str());
        std::vector<std::string> locked = probe.LockedRows;
        locked.erase(std::unique(locked.begin(), locked.end()), locked.end());
        for (const std::string& row : locked) std::fprintf(stderr, "locked after F4: %s\n", row.c_str());
        state.counters["rows"] = rows;
        state.counters["fixed_rows"] = fixed;
        state.counters["typed"] = probe.Tried;
        state.counters["refused"] = probe.Refused;
        state.counters["taken"] = probe.Taken;
        state.counters["locked"] = probe.Locked;
        state.counters["keys_into_locked"] = probe.LockedKeys;
        state.counters["computed"] = probe.Computed;
        state.counters["valid_after_taken"] = probe.Valid;
        state.counters["faults"] = static_cast<double>(probe.Faults.size());
        state.counters["design_valid"] = valid0;
    }
    fs::remove_all(root);
}
BENCHMARK(BM_PageRowProbe)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

