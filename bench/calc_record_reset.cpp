// Reset of the calculation record before a run, and its memory.
//
// A run first clears BDaten, then the topology writes the link record of
// every section into all 124 cases, then every active case is computed. The
// benchmarks fill the record the way such a run does and time the clear that
// the next run starts with:
//   one boiler: 4 flue sections (chimney, connecting piece, split at the
//     draught stabiliser), 16 single-inlet cases computed;
//   large project: 30 heat generators, 62 connecting pieces, 33 chimney
//     sections and 90 air ducts (186 items, 200 sections), all 124 cases
//     computed.
// Counters: record_MB is the record's memory after the fill (fixed part plus
// the storage the fill allocated); eager_MB what a record with every case at
// its full declared size would take; the baseline zero-fills such a block.
#include "calc/record/calc_data.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstring>
#include <vector>

namespace {

void fill_case(TBer& b, int sections, int items, int heaters)
{
    b.Berechnet = 1;
    for (int w = 1; w <= heaters; ++w) {
        b.Inlet[w].mW[2] = 0.01;
        b.WerzErg[w].mWerz = 0.01;
        b.WerzZubehoer[w].m = 0.0;
    }
    for (int a = 0; a < items; ++a) {
        const int item = a <= 95 ? a : 95;
        b.Item[item].A = 0.02;
        b.ItemWand[item].Dha = 0.2;
        b.ItemL[a].A = 0.03;
        b.ItemWandL[a].Dha = 0.3;
        for (int k = 0; k <= 19; ++k) b.ItemErg[k][item] = 1.0;
        for (int k = 0; k <= 7; ++k) b.ItemNote[k][item] = 1;
    }
    for (int s = 0; s <= sections; ++s) {
        b.A[s].m = 0.01;
        b.A[s].TM[0] = 400.0;
        b.L[s].m = 0.01;
        b.LAbschnitt[s].Item = s;
    }
}

// What one run leaves in the record.
void fill_run(TBDaten& d, int sections, int items, int heaters, int computedCases)
{
    for (int c = 0; c <= 123; ++c)
        for (int s = 0; s <= sections; ++s) d.Ber[c].Abschnitt[s].Item = s; // links in every case
    for (int c = 0; c < computedCases; ++c) fill_case(d.Ber[c], sections, items, heaters);
}

double mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::size_t eager_bytes()
{
    const std::size_t perCase = sizeof(TBer) + 951 * 2 * (sizeof(TBA) + sizeof(TAbschnittB)) +
                                186 * (sizeof(TItemB) + sizeof(TItemWandB)) +
                                96 * (sizeof(TItemB) + sizeof(TItemWandB)) + 28 * 96 * 8 +
                                30 * (sizeof(TInletB) + sizeof(TWerzErgB) + sizeof(TWerzZubehoerB));
    return sizeof(TBDaten) + 124 * perCase;
}

void run_reset(benchmark::State& state, int sections, int items, int heaters, int cases)
{
    TBDaten& d = BDaten;
    vx::clear_calc_record(d);
    fill_run(d, sections, items, heaters, cases);
    state.counters["record_MB"] = mb(vx::calc_record_bytes(d));
    state.counters["eager_MB"] = mb(eager_bytes());
    for (auto _ : state) {
        fill_run(d, sections, items, heaters, cases);
        const auto t0 = std::chrono::steady_clock::now();
        vx::clear_calc_record(d);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void BM_ResetOneBoiler(benchmark::State& state) { run_reset(state, 4, 3, 1, 16); }
BENCHMARK(BM_ResetOneBoiler)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ResetLargeProject(benchmark::State& state) { run_reset(state, 200, 186, 30, 124); }
BENCHMARK(BM_ResetLargeProject)->UseManualTime()->Unit(benchmark::kMicrosecond);

long minor_faults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// A run of `first`, then one of `second`, then the clear that starts the
// next run: the time is that of clearing what `second` left, and
// faults_per_round counts the pages the process had to fault in for the
// whole round: were the freed record handed back to the system, every
// refill would fault its tens of megabytes in again.
struct Shape {
    int sections, items, heaters, cases;
};
constexpr Shape kSmall{4, 3, 1, 16};
constexpr Shape kLarge{200, 186, 30, 124};

// `handBack` gives the freed heap back to the system after every clear, as
// the allocator's default trimming did before the record kept its memory:
// the comparison figure in the same run.
void run_sequence(benchmark::State& state, Shape first, Shape second, bool handBack = false)
{
    TBDaten& d = BDaten;
    const auto clear = [&] {
        vx::clear_calc_record(d);
#if defined(__GLIBC__)
        if (handBack) malloc_trim(0);
#endif
    };
    const long faults0 = minor_faults();
    for (auto _ : state) {
        clear();
        fill_run(d, first.sections, first.items, first.heaters, first.cases);
        clear();
        fill_run(d, second.sections, second.items, second.heaters, second.cases);
        const auto t0 = std::chrono::steady_clock::now();
        clear();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["faults_per_round"] =
        static_cast<double>(minor_faults() - faults0) / static_cast<double>(state.iterations());
}

// The large project's reset when its run followed a small one or another
// large one, and the small project's after a large one: every order must stay
// fast, since the record neither goes back to the system nor is faulted in
// again.
void BM_ResetLargeAfterSmall(benchmark::State& state) { run_sequence(state, kSmall, kLarge); }
BENCHMARK(BM_ResetLargeAfterSmall)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ResetLargeAfterLarge(benchmark::State& state) { run_sequence(state, kLarge, kLarge); }
BENCHMARK(BM_ResetLargeAfterLarge)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ResetSmallAfterLarge(benchmark::State& state) { run_sequence(state, kLarge, kSmall); }
BENCHMARK(BM_ResetSmallAfterLarge)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ResetLargeAfterSmallHandedBack(benchmark::State& state) { run_sequence(state, kSmall, kLarge, true); }
BENCHMARK(BM_ResetLargeAfterSmallHandedBack)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Reset and refill together: the storage a one-boiler run uses is allocated
// and zeroed again during the run; this is the whole cost of starting over.
void BM_ResetAndRefillOneBoiler(benchmark::State& state)
{
    TBDaten& d = BDaten;
    for (auto _ : state) {
        vx::clear_calc_record(d);
        fill_run(d, 4, 3, 1, 16);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetAndRefillOneBoiler)->Unit(benchmark::kMicrosecond);

// Baseline: the same record as one static block at its declared size,
// zero-filled before every run as a whole.
void BM_BaselineEagerZeroFill(benchmark::State& state)
{
    const std::size_t n = eager_bytes();
    std::vector<unsigned char> block(n, 1);
    for (auto _ : state) {
        std::memset(block.data(), 0, n);
        benchmark::ClobberMemory();
    }
    state.counters["eager_MB"] = mb(n);
}
BENCHMARK(BM_BaselineEagerZeroFill)->Unit(benchmark::kMicrosecond);

} // namespace
