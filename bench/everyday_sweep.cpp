// The sweep of everyday installations (tests/support/everyday_sweep.h):
// VX_SWEEP_COUNT installations (default 2000) from the seed VX_SWEEP_SEED
// (default 1), each designed through the pages, checked and computed with
// F8. The counters give the installations of each outcome class; stderr
// names each installation of a faulty class with what it met (the first
// VX_SWEEP_SHOW of each class, default 5), and the findings that refused
// installations with their counts. VX_SWEEP_ONLY=n designs installation n
// alone and lists its check's findings; VX_SWEEP_FROM=n designs from
// installation n on (those before are drawn only). VX_SWEEP_PROOF=1 prints the proof's
// heat-generator sections of every installation that computes and compares
// them with the pages (a difference is a value that does not add up).
// VX_SWEEP_KEEP=folder saves every installation that has no valid result
// and is not refused by the check as folder/everyday_<n>.vbq, to be opened
// in the program; with VX_SWEEP_ONLY the one installation whatever its
// outcome; VX_SWEEP_DIAMETER (mm) and VX_SWEEP_RUN (1 inside, 2 on the
// outer wall, 3 partly inside) change its chimney. VX_SWEEP_LOOK=1 names every installation without a valid
// result and, for each heat generator a reason names as unable to discharge,
// the temperatures of its case (flue gas at its connection and at the
// outlet, the air outside), the draught the chimney gives above it, and the
// most its residual reaches over 0.05-3 nominal flows with the other heat
// generators balanced at each (above -0.05 Pa a balance was missed).
//   build/bench/bench_everyday_sweep
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "platform/system/system.h"
#include "texts/testing/synthetic_texts.h"

#include "calc/run/flow_solver.h"
#include "calc/run/iteration.h"

#include "support/boiler_families.h"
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

#include <unistd.h>

namespace {

long env_number(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The case of a reason that names a heat generator unable to discharge,
// looked at closer (VX_SWEEP_LOOK).
void look_at_reason(const vx::TRunReason& r)
{
    if (r.Message != vx::kMsgCaseNoBuoyancy && r.Message != vx::kMsgCaseCannotDischarge) return;
    const int c = r.Case, h = r.Values.size() > 2 ? f_StrToIntDef(r.Values[2], 0) : 0;
    if (h < 1 || h > 30) return;
    const TBer& B = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    const TSectionChainHalf& ch = WerzSectionChains[h].Abgas;
    const int len = std::min(vx::case_path_length(h), 1360);
    double buoyancy = 0, friction = 0, first = 0, last = 0, outside = 0;
    for (int i = 1; i <= len; ++i) {
        const int s = ch.Abschnitte[i];
        if (!vx::case_flue_slot(c, s)) continue;
        if (first == 0) first = B.A[s].TE[v];
        last = B.A[s].TA[v];
        outside = B.A[s].Tu;
        if (std::isfinite(B.A[s].PH)) buoyancy += B.A[s].PH;
        if (std::isfinite(B.A[s].PR)) friction += B.A[s].PR;
        if (std::getenv("VX_SWEEP_SECTIONS"))
            std::fprintf(stderr, "      section %d (item %d): H %.2f m, Tu %.1f K, TE %.1f TM %.1f TA %.1f K, m %.5f kg/s, PH %.3f Pa, PR %.3f Pa\n",
                         s, B.Abschnitt[s].Item, B.Abschnitt[s].H, B.A[s].Tu, B.A[s].TE[v], B.A[s].TM[v], B.A[s].TA[v],
                         B.A[s].m, B.A[s].PH, B.A[s].PR);
    }
    const double flow = B.WerzErg[h].mWerz;
    vx::test::set_up_case_again(c);
    double share = 0;
    const double most = vx::held_flow_draught(c, h, share);
    // The complementarity solve from a grid of starts (shares of the
    // nominal flows, the same for the heat generators that fire): a balance
    // in which every firing heat generator flows was missed.
    int starts = 0, flowing = 0;
    const std::array<double, 6> grid{0.2, 0.5, 1.0, 1.5, 2.0, 3.0};
    const int n = f_WerzCount();
    std::array<std::size_t, 31> at{};
    for (bool more = true; more;) {
        std::array<double, 31> shares{};
        for (int k = 1; k <= n && k <= 30; ++k) shares[static_cast<std::size_t>(k)] = grid[at[static_cast<std::size_t>(k)]];
        ++starts;
        if (vx::test::solve_case_from_split(c, shares)) {
            bool all = true;
            for (int k = 1; k <= n; ++k) {
                const int load = f_CaseLoadIndex(c, k);
                if (!f_WerzActiveInCase(c, k) || load < 1 || load > 2) continue;
                all = all && B.WerzErg[k].mWerz >= vx::kStandstillShare * B.Inlet[k].mW[load];
            }
            flowing += all ? 1 : 0;
            if (all && flowing == 1)
                for (int k = 1; k <= n; ++k)
                    std::fprintf(stderr, "      a balance from shares %.1f: heat generator %d flows %.5f kg/s (nominal %.5f), residual %.3f Pa\n",
                                 shares[static_cast<std::size_t>(k)], k, B.WerzErg[k].mWerz,
                                 B.Inlet[k].mW[std::clamp(f_CaseLoadIndex(c, k), 1, 2)], vx::heater_residual(c, k));
        }
        more = false;
        for (int k = 1; k <= n && k <= 30 && !more; ++k) {
            std::size_t& a = at[static_cast<std::size_t>(k)];
            if (++a < grid.size()) more = true;
            else a = 0;
        }
    }
    std::fprintf(stderr,
                 "    case %d, heat generator %d (message %d): flow %.5f kg/s, flue gas %.1f -> %.1f K, outside %.1f K, "
                 "buoyancy above %.2f Pa, resistance %.2f Pa; most residual over its flows %.3f Pa at %.2f nominal; "
                 "%d of %d starts end in a balance where every firing heat generator flows\n",
                 c, h, static_cast<int>(r.Message), flow, first, last, outside, buoyancy, friction, most, share, flowing,
                 starts);
}

void BM_EverydaySweep(benchmark::State& state)
{
    namespace fs = std::filesystem;
    // A folder of this run's own: sweeps run side by side (other seeds, one
    // installation looked at) must not remove each other's place lists.
    const fs::path root = fs::temp_directory_path() / ("vx_bench_everyday_sweep_" + std::to_string(::getpid()));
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
    const long from = env_number("VX_SWEEP_FROM", 0);  // the installations before it drawn, not designed
    const bool proof = env_number("VX_SWEEP_PROOF", 0) != 0;
    const char* keep = std::getenv("VX_SWEEP_KEEP");
    const bool look = env_number("VX_SWEEP_LOOK", 0) != 0;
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
            vx::test::TSweepInstallation s = vx::test::draw_installation(rng);
            if ((only >= 0 && i != only) || i < from) continue;
            // The one installation with another chimney diameter or run,
            // to try what a reason advises.
            if (only >= 0) {
                s.Diameter = static_cast<int>(env_number("VX_SWEEP_DIAMETER", s.Diameter));
                s.Run = static_cast<std::int32_t>(env_number("VX_SWEEP_RUN", s.Run));
            }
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
            if (look && o.Class == vx::test::TSweepClass::InvalidWithReason) {
                std::fprintf(stderr, "%ld: %s\n    %s\n", i, s.describe().c_str(), o.What.c_str());
                for (const vx::TRunReason& r : vx::invalid_run_reasons()) look_at_reason(r);
            }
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
