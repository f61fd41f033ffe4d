// The undefined test and the tolerant comparisons run in the engine's inner
// loops: they must cost about as much as a plain comparison (ratio against
// the baseline loop below close to 1). The text conversions are measured for
// reference: they round on the decimal expansion and are not meant for loops.
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> sample(std::size_t n)
{
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = (i % 17 == 0) ? Undefiniert : std::sin(double(i)) * 100;
    return v;
}

void BM_Baseline_PlainLess(benchmark::State& state)
{
    const auto v = sample(4096);
    for (auto _ : state) {
        int count = 0;
        for (std::size_t i = 1; i < v.size(); ++i) count += v[i - 1] < v[i];
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Baseline_PlainLess);

void BM_RealLT(benchmark::State& state)
{
    const auto v = sample(4096);
    for (auto _ : state) {
        int count = 0;
        for (std::size_t i = 1; i < v.size(); ++i) count += f_RealLT(v[i - 1], v[i]);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_RealLT);

void BM_IsUndefined(benchmark::State& state)
{
    const auto v = sample(4096);
    for (auto _ : state) {
        int count = 0;
        for (double x : v) count += f_IsUndefined(x);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_IsUndefined);

void BM_Baseline_IsNan(benchmark::State& state)
{
    const auto v = sample(4096);
    for (auto _ : state) {
        int count = 0;
        for (double x : v) count += std::isnan(x);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Baseline_IsNan);

void BM_RoundSignificant12(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_RoundSignificant(12, x));
        x += 0.37;
    }
}
BENCHMARK(BM_RoundSignificant12);

void BM_RealToStr(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_RealToStr(x));
        x += 0.37;
    }
}
BENCHMARK(BM_RealToStr);

void BM_StrToReal(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(f_StrToReal("1234,5678"));
}
BENCHMARK(BM_StrToReal);

} // namespace
