#pragma once
// The undefined value: one fixed quiet NaN that marks a number that was not
// given or cannot be computed. It is recognised by its bits, never by
// std::isnan: a NaN whose low word is not zero is an ordinary (bad) number.
// The tolerant comparisons live here too because the engine calls them in its
// inner loops.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vx {
inline constexpr std::uint64_t kUndefinedBits = 0xFFF8000000000000ULL;
inline double undefined_value() noexcept
{
    double d;
    std::uint64_t b = kUndefinedBits;
    std::memcpy(&d, &b, sizeof d);
    return d;
}
inline std::uint64_t double_bits(double x) noexcept
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
inline constexpr double kRealTolerance = 1e-9;
} // namespace vx

// Set once at start-up, never changed afterwards.
inline const double Undefiniert = vx::undefined_value();

inline bool f_IsUndefined(double x) noexcept
{
    const std::uint64_t b = vx::double_bits(x);
    return ((b >> 32) & 0x7FF80000u) == 0x7FF80000u && (b & 0xFFFFFFFFu) == 0;
}

inline bool f_RealEQ(double x, double y) noexcept
{
    const bool ux = f_IsUndefined(x), uy = f_IsUndefined(y);
    if (ux || uy) return ux && uy;
    return std::fabs(x - y) < vx::kRealTolerance;
}
inline bool f_RealNE(double x, double y) noexcept
{
    const bool ux = f_IsUndefined(x), uy = f_IsUndefined(y);
    if (ux || uy) return !(ux && uy);
    return std::fabs(x - y) > vx::kRealTolerance;
}
inline bool f_RealLE(double x, double y) noexcept
{
    if (f_IsUndefined(x) || f_IsUndefined(y)) return false;
    return x < y + vx::kRealTolerance;
}
inline bool f_RealLT(double x, double y) noexcept
{
    if (f_IsUndefined(x) || f_IsUndefined(y)) return false;
    return x < y - vx::kRealTolerance;
}
inline bool f_RealGT(double x, double y) noexcept
{
    if (f_IsUndefined(x) || f_IsUndefined(y)) return false;
    return x > y + vx::kRealTolerance;
}
inline bool f_RealGE(double x, double y) noexcept
{
    if (f_IsUndefined(x) || f_IsUndefined(y)) return false;
    return x > y - vx::kRealTolerance;
}
