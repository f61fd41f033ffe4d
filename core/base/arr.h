#pragma once
// Arrays with Pascal bounds. The bounds are part of the type because the
// record serializer writes them into every stored schema. Every access is
// checked: an index out of range throws vx::index_error and never touches
// memory outside the array.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vx {

class index_error : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] inline void throw_index_error(long index, long lo, long hi)
{
    throw index_error("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                      std::to_string(hi));
}

template <typename T, int Lo, int Hi>
struct Arr {
    static_assert(Hi >= Lo, "empty Pascal array");
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);

    std::array<T, count> data{};

    static constexpr bool in_range(long i) noexcept { return i >= Lo && i <= Hi; }

    T& operator[](long i)
    {
        if (!in_range(i)) throw_index_error(i, Lo, Hi);
        return data[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](long i) const
    {
        if (!in_range(i)) throw_index_error(i, Lo, Hi);
        return data[static_cast<std::size_t>(i - Lo)];
    }
    T* begin() noexcept { return data.data(); }
    T* end() noexcept { return data.data() + count; }
    const T* begin() const noexcept { return data.data(); }
    const T* end() const noexcept { return data.data() + count; }
    void fill(const T& v) { data.fill(v); }

    friend bool operator==(const Arr&, const Arr&) = default;
};

// Two-dimensional Pascal array; the last index runs fastest in memory, as in
// the stored files.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
struct Arr2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty Pascal array");
    static constexpr int lo1 = Lo1, hi1 = Hi1, lo2 = Lo2, hi2 = Hi2;
    static constexpr std::size_t count1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
    static constexpr std::size_t count2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);

    std::array<T, count1 * count2> data{};

    static constexpr bool in_range(long i, long j) noexcept
    {
        return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2;
    }

    T& operator()(long i, long j)
    {
        if (i < Lo1 || i > Hi1) throw_index_error(i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) throw_index_error(j, Lo2, Hi2);
        return data[static_cast<std::size_t>(i - Lo1) * count2 + static_cast<std::size_t>(j - Lo2)];
    }
    const T& operator()(long i, long j) const
    {
        if (i < Lo1 || i > Hi1) throw_index_error(i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) throw_index_error(j, Lo2, Hi2);
        return data[static_cast<std::size_t>(i - Lo1) * count2 + static_cast<std::size_t>(j - Lo2)];
    }
    T* begin() noexcept { return data.data(); }
    T* end() noexcept { return data.data() + data.size(); }
    const T* begin() const noexcept { return data.data(); }
    const T* end() const noexcept { return data.data() + data.size(); }
    void fill(const T& v) { data.fill(v); }

    friend bool operator==(const Arr2&, const Arr2&) = default;
};

} // namespace vx

using vx::Arr;
using vx::Arr2;
