// Property functions of the section computation's inner loop. Each benchmark
// walks a small table of realistic inputs so that the branch predictor and
// the optimiser cannot settle on one constant argument.
#include "calc/physics/flue_gas_properties.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<double, 8> kTemperatures{303.0, 333.0, 373.0, 413.0, 453.0, 493.0, 553.0, 623.0}; // K
constexpr std::array<double, 8> kCO2{0.04, 0.06, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13};
constexpr std::array<int, 8> kFuels{10, 12, 20, 21, 40, 50, 80, 85};
constexpr std::array<double, 8> kReynolds{900.0, 2300.0, 5e3, 1.2e4, 3e4, 8e4, 2e5, 1e6};
constexpr std::array<double, 8> kRoughness{0.001, 0.0015, 0.002, 0.003, 0.001, 0.005, 0.0005, 0.001}; // m
constexpr std::array<double, 8> kDiameters{0.08, 0.1, 0.13, 0.15, 0.2, 0.25, 0.3, 0.5};               // m

void BM_FlueGasSpecificHeat(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_FlueGasSpecificHeat(kFuels[i & 7], kCO2[i & 7], kTemperatures[(i + 3) & 7]));
        ++i;
    }
}
BENCHMARK(BM_FlueGasSpecificHeat);

void BM_FlueGasConductivity(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_FlueGasConductivity(kTemperatures[i & 7]));
        ++i;
    }
}
BENCHMARK(BM_FlueGasConductivity);

void BM_FlueGasViscosity(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_FlueGasViscosity(kTemperatures[i & 7]));
        ++i;
    }
}
BENCHMARK(BM_FlueGasViscosity);

void BM_FrictionColebrook(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_FrictionColebrook(kReynolds[i & 7], kRoughness[(i + 1) & 7], kDiameters[(i + 5) & 7]));
        ++i;
    }
}
BENCHMARK(BM_FrictionColebrook);

void BM_FrictionSmooth(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_FrictionSmooth(kReynolds[i & 7]));
        ++i;
    }
}
BENCHMARK(BM_FrictionSmooth);

// Baseline of the same run: one table read and a multiply-add, to read the
// figures above against.
void BM_Baseline(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kTemperatures[i & 7] * 1.5 + 2.0);
        ++i;
    }
}
BENCHMARK(BM_Baseline);

} // namespace
