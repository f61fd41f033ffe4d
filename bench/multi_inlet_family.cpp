// The multi-inlet families, one benchmark per size: every member of a size
// (strands x boilers, the chimney diameters 0.20-0.50 m) computed once per
// iteration. Counters per size: active cases, balanced cases (every heat
// generator within 0.05 Pa or resting at zero flow), converged cases, cases
// whose first iteration stage ran to its step limit, cases left more than
// 0.2 Pa out of balance, iteration steps; the time is that of all members
// of the size together. Every case left unbalanced is named on stderr.
// A last benchmark computes thirty boilers in five strands alone and lists
// the steps of each case ("*": the first stage ran to its step limit).
//   build/bench/bench_multi_inlet_family --benchmark_filter=gas/5x6
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "tests/support/boiler_families.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using vx::test::FamilyMember;

void run_size(benchmark::State& state, std::vector<FamilyMember> members)
{
    vx::test::CaseTally sum;
    int refused = 0;
    for (auto _ : state) {
        sum = {};
        refused = 0;
        for (const FamilyMember& m : members) {
            state.PauseTiming();
            vx::test::build_member(m);
            state.ResumeTiming();
            if (!f_ComputeAll(false, "")) {
                ++refused;
                continue;
            }
            state.PauseTiming();
            const vx::test::CaseTally t = vx::test::tally_run();
            sum.active += t.active;
            sum.balanced += t.balanced;
            sum.converged += t.converged;
            sum.limit += t.limit;
            sum.far += t.far;
            sum.steps += t.steps;
            if (state.iterations() == 0)
                for (std::size_t i = 0; i < t.unbalanced.size(); ++i)
                    std::fprintf(stderr, "  %dx%d%s D %.2f: case %d left %.2f Pa\n", m.strands, m.heaters,
                                 m.mixed ? " mixed" : "", m.chimneyD, t.unbalanced[i], t.imbalance[i]);
            state.ResumeTiming();
        }
    }
    state.counters["members"] = static_cast<double>(members.size());
    state.counters["refused"] = refused;
    state.counters["active"] = sum.active;
    state.counters["balanced"] = sum.balanced;
    state.counters["converged"] = sum.converged;
    state.counters["limit"] = sum.limit;
    state.counters["far"] = sum.far;
    state.counters["steps"] = static_cast<double>(sum.steps);
}

void register_family(const char* name, const std::vector<FamilyMember>& family)
{
    std::map<std::pair<int, int>, std::vector<FamilyMember>> sizes;
    for (const FamilyMember& m : family) sizes[{m.strands, m.heaters}].push_back(m);
    for (const auto& [size, members] : sizes) {
        const std::string label =
            std::string(name) + "/" + std::to_string(size.first) + "x" + std::to_string(size.second);
        benchmark::RegisterBenchmark(label.c_str(), run_size, members)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

// Thirty boilers in five strands (D 0.45 m), one run per iteration: the
// time, the steps and the cases whose first stage ran to its step limit;
// the steps of every active case on stderr once.
void BM_ThirtyBoilersInFiveStrands(benchmark::State& state)
{
    vx::test::build_member({5, 6, 0.45});
    for (auto _ : state) {
        ResultsValid = 0;
        benchmark::DoNotOptimize(f_ComputeAll(false, ""));
    }
    const vx::test::CaseTally t = vx::test::tally_run();
    std::fprintf(stderr, "steps per case:");
    for (int c = 0; c <= 123; ++c)
        if (f_CaseActive(c)) std::fprintf(stderr, " %d:%d%s", c, vx::gRun.CaseSteps[c], vx::gRun.StepLimit[c] ? "*" : "");
    std::fprintf(stderr, "\n");
    state.counters["active"] = t.active;
    state.counters["balanced"] = t.balanced;
    state.counters["converged"] = t.converged;
    state.counters["limit"] = t.limit;
    state.counters["steps"] = static_cast<double>(t.steps);
}
BENCHMARK(BM_ThirtyBoilersInFiveStrands)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    // 1-6 strands x 1-6 boilers: the 36 heat generators of 6 x 6 are more
    // than an installation may have and are refused.
    register_family("gas", vx::test::gas_boiler_family(6, 6));
    register_family("mixed", vx::test::mixed_family());
    return true;
}();

} // namespace
