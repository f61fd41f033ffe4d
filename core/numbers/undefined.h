#pragma once
// The undefined value: one fixed quiet NaN that marks a number that was not
// given or cannot be computed. It is recognised by its bits, never by
// std::isnan: a NaN whose low word is not zero is an ordinary (bad) number.
// The tolerant comparisons live here too because the engine calls them in its
// inner loops.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vx {
inline constexpr std::uint64_t kUndefinedBits = 0xFFF8000000000000ULL;
constexpr double undefined_value() noexcept { return std::bit_cast<double>(kUndefinedBits); }
constexpr std::uint64_t double_bits(double x) noexcept { return std::bit_cast<std::uint64_t>(x); }
inline constexpr double kRealTolerance = 1e-9;
} // namespace vx

// Constant-initialised, so that records and tables with static storage that
// default to it see the right bits whatever the order of initialisation.
inline constexpr double Undefiniert = vx::undefined_value();

constexpr bool f_IsUndefined(double x) noexcept
{
    const std::uint64_t b = vx::double_bits(x);
    return ((b >> 32) & 0x7FF80000u) == 0x7FF80000u && (b & 0xFFFFFFFFu) == 0;
}

// The undefined value is a NaN, and every ordered comparison with a NaN is
// false: the four ordered comparisons need no test of their own, which keeps
// them as cheap as a plain comparison (the build never uses -ffast-math).
inline bool f_RealEQ(double x, double y) noexcept
{
    return std::fabs(x - y) < vx::kRealTolerance || (f_IsUndefined(x) && f_IsUndefined(y));
}
inline bool f_RealNE(double x, double y) noexcept
{
    return std::fabs(x - y) > vx::kRealTolerance || (f_IsUndefined(x) != f_IsUndefined(y));
}
inline bool f_RealLE(double x, double y) noexcept { return x < y + vx::kRealTolerance; }
inline bool f_RealLT(double x, double y) noexcept { return x < y - vx::kRealTolerance; }
inline bool f_RealGT(double x, double y) noexcept { return x > y + vx::kRealTolerance; }
inline bool f_RealGE(double x, double y) noexcept { return x > y - vx::kRealTolerance; }
