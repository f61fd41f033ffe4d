// The sweep of everyday installations (tests/support/everyday_sweep.h):
// VX_SWEEP_COUNT installations (default 2000) from the seed VX_SWEEP_SEED
// (default 1), each designed through the pages, checked and computed with
// F8. The counters give the installations of each outcome class; stderr
// names each installation of a faulty class with what it met (the first
// VX_SWEEP_SHOW of each class, default 5), and the findings that refused
// installations with their counts. VX_SWEEP_ONLY=n designs installation n
// alone and lists its check's findings. VX_SWEEP_PROOF=1 prints the proof's
// heat-generator sections of every installation that computes and compares
// them with the pages (a difference is a value that does not add up).
// VX_SWEEP_KEEP=folder saves every installation that has no valid result
// and is not refused by the check as folder/everyday_<n>.vbq, to be opened
// in the program; with VX_SWEEP_ONLY the one installation whatever its
// outcome.
//   build/bench/bench_everyday_sweep
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "platform/system/system.h"
#include "texts/testing/synthetic_texts.h"

#include "support/everyday_sweep.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

long env_number(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

void BM_EverydaySweep(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "vx_bench_everyday_sweep";
    fs::remove_all(root);
    fs::create_directories(root / "prog");
    ::setenv("VX_REGISTRY_FILE", (root / "registry.ini").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    vx::reset_all_state();
    vx::install_synthetic_texts();
    vx::sys::gSystemPlatform.ProgramFileOverride = (root / "prog" / "vorbex").string();
    P_SetProgramFolder();
    const long count = env_number("VX_SWEEP_COUNT", 2000), show = env_number("VX_SWEEP_SHOW", 5);
    const long only = env_number("VX_SWEEP_ONLY", -1); // the one installation of that number alone
    const bool proof = env_number("VX_SWEEP_PROOF", 0) != 0;
    const char* keep = std::getenv("VX_SWEEP_KEEP");
    std::array<long, static_cast<int>(vx::test::TSweepClass::Count)> classes{};
    std::map<std::string, long> refusals; // the first error of each refused installation
    std::map<std::int32_t, long> invalid; // the reasons of runs without a valid result, by message
    long proofValues = 0;                  // values read from the printed proofs and compared
    for (auto _ : state) {
        vx::test::PageJourney j((root / "prog").string() + "/");
        if (!j.ok()) {
            state.SkipWithError("the program's data did not load");
            return;
        }
        std::mt19937 rng(static_cast<std::uint32_t>(env_number("VX_SWEEP_SEED", 1)));
        for (long i = 0; i < count; ++i) {
            const vx::test::TSweepInstallation s = vx::test::draw_installation(rng);
            if (only >= 0 && i != only) continue;
            vx::test::design(j, s);
            const vx::test::TSweepOutcome o = vx::test::check_and_compute(j, proof);
            const long seen = ++classes[static_cast<int>(o.Class)];
            proofValues += o.ProofValues;
            if (o.Class == vx::test::TSweepClass::Refused) ++refusals[o.What];
            if (o.Class == vx::test::TSweepClass::InvalidWithReason)
                for (const vx::TRunReason& r : vx::invalid_run_reasons()) ++invalid[r.Message];
            if (keep && *keep && (only >= 0 || (o.Class != vx::test::TSweepClass::Refused &&
                                                o.Class != vx::test::TSweepClass::Computed)) &&
                !f_SaveFile(std::string(keep) + "/everyday_" + std::to_string(i) + ".vbq", '.', false))
                std::fprintf(stderr, "%ld could not be saved in %s\n", i, keep);
            if (only >= 0)
                for (const std::string& l : CheckList) std::fprintf(stderr, "  check: %s\n", l.c_str());
            if ((vx::test::sweep_fault(o.Class) && seen <= show) || only >= 0)
                std::fprintf(stderr, "%ld (%s): %s\n    %s\n", i, vx::test::sweep_class_name(o.Class),
                             s.describe().c_str(), o.What.c_str());
        }
    }
    for (int c = 0; c < static_cast<int>(classes.size()); ++c) {
        state.counters[vx::test::sweep_class_name(static_cast<vx::test::TSweepClass>(c))] =
            static_cast<double>(classes[static_cast<std::size_t>(c)]);
        std::fprintf(stderr, "%-34s %ld\n", vx::test::sweep_class_name(static_cast<vx::test::TSweepClass>(c)),
                     classes[static_cast<std::size_t>(c)]);
    }
    if (proof) {
        state.counters["proof values compared"] = static_cast<double>(proofValues);
        std::fprintf(stderr, "%-34s %ld\n", "proof values compared", proofValues);
    }
    // The findings that refused installations, most frequent first.
    std::vector<std::pair<long, std::string>> byCount;
    for (const auto& [what, n] : refusals) byCount.emplace_back(n, what);
    std::sort(byCount.rbegin(), byCount.rend());
    for (const auto& [n, what] : byCount) std::fprintf(stderr, "  %5ld  %s\n", n, what.c_str());
    // The reasons of the runs without a valid result (one per case named).
    for (const auto& [message, n] : invalid)
        std::fprintf(stderr, "  %5ld  cases without a valid value, message %d\n", n, static_cast<int>(message));
    fs::remove_all(root);
}
BENCHMARK(BM_EverydaySweep)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
