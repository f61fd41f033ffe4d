#pragma once
// A Pascal-bounded array whose elements are allocated on first write.
//
// The calculation record holds 124 cases, each with room for 951 flue and
// 951 air sections, 186 items and 96 evaluated item values per quantity. A
// real installation uses a few dozen sections and items, and a one-boiler
// project only a handful. Allocating the whole record up front would take
// about 170 MB and clearing it before every run several milliseconds, so the
// storage is kept in chunks that come into being the first time an element of
// the chunk is written.
//
// Behaviour is that of a zero-filled Arr<T, Lo, Hi>: every index Lo..Hi may
// be read and written, an index outside throws vx::index_error, an element
// never written reads as T{}. References stay valid until clear() (chunks
// never move). clear() gives every element back its T{} state: its cost
// follows what a run used, not the declared bounds. A cleared chunk is kept
// aside and given its T{} state again when an element of it is next written,
// so a run after the first allocates nothing where the last one wrote; the
// chunks past the highest one ever written are not looked at. An
// element type with a member keep_storage_reset() (a record holding lazy
// arrays or texts itself) is given back its T{} state through it, so that its
// own arrays and texts keep their storage too. An element whose T{} is all
// zero bits (apart from padding) and that copies as plain bytes is given it
// with one block clear of the chunk.
#include "core/base/arr.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace vx {

// Sets n bytes from p to zero with the C library's block clear (out of line:
// the clear of a chunk of a few hundred bytes costs a few dozen
// instructions there).
void clear_bytes(void* p, std::size_t n) noexcept;

// Whether T{} of a plain-bytes type is all zero bits apart from padding: a
// T{} built over zero bytes and one built over 0xFF bytes agree, and are
// zero, in every byte that is not padding.
template <typename T>
bool default_is_zero_bits() noexcept
{
    static_assert(std::is_trivially_copyable_v<T>);
    static const bool zero = [] {
        alignas(T) unsigned char a[sizeof(T)];
        alignas(T) unsigned char b[sizeof(T)];
        std::memset(a, 0, sizeof a);
        std::memset(b, 0xFF, sizeof b);
        ::new (static_cast<void*>(a)) T{};
        ::new (static_cast<void*>(b)) T{};
        for (std::size_t i = 0; i < sizeof(T); ++i)
            if (a[i] == b[i] && a[i] != 0) return false;
        return true;
    }();
    return zero;
}

// Gives the plain-numbers base part of a record its T{} state; next is the
// record's first own member (the block clear stops there).
template <typename Base>
void reset_plain_part(Base& part, const void* next) noexcept
{
    if (default_is_zero_bits<Base>()) {
        const auto* from = reinterpret_cast<const unsigned char*>(&part);
        const auto n = static_cast<std::size_t>(static_cast<const unsigned char*>(next) - from);
        clear_bytes(&part, std::min(sizeof(Base), n));
    } else {
        part = Base{};
    }
}

template <typename T, int Lo, int Hi, int Chunk = 16>
class LazyArr {
    static_assert(Hi >= Lo, "empty Pascal array");
    static_assert(Chunk > 0);

public:
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);
    static constexpr std::size_t chunk_count = (count + Chunk - 1) / Chunk;

    LazyArr() = default;
    LazyArr(const LazyArr& o) { copy_from(o); }
    LazyArr& operator=(const LazyArr& o)
    {
        if (this != &o) {
            clear();
            copy_from(o);
        }
        return *this;
    }
    LazyArr(LazyArr&&) noexcept = default;
    LazyArr& operator=(LazyArr&&) noexcept = default;

    static constexpr bool in_range(long i) noexcept { return i >= Lo && i <= Hi; }

    // The calculation reads and writes elements millions of times per run:
    // the access stays small enough to be inlined, the rare first write of a
    // chunk goes out of line.
    T& operator[](long i)
    {
        if (!in_range(i)) [[unlikely]]
            throw_index_error(i, Lo, Hi);
        const auto off = static_cast<std::size_t>(i - Lo);
        T* c = chunks_[off / Chunk].get();
        if (!c) [[unlikely]]
            c = make_chunk(off / Chunk);
        return c[off % Chunk];
    }
    const T& operator[](long i) const
    {
        if (!in_range(i)) [[unlikely]]
            throw_index_error(i, Lo, Hi);
        const auto off = static_cast<std::size_t>(i - Lo);
        const T* c = chunks_[off / Chunk].get();
        return c ? c[off % Chunk] : zero();
    }

    // Back to all elements T{}; the chunks are kept aside for the next writes.
    void clear() noexcept
    {
        // A chunk in use has no spare (make_chunk took it): the two swap.
        for (std::size_t k = 0; k < used_; ++k)
            if (chunks_[k]) spare_[k].swap(chunks_[k]);
    }
    // Whether element i has storage (was written, or shares a chunk with one).
    bool allocated(long i) const noexcept
    {
        return in_range(i) && chunks_[static_cast<std::size_t>(i - Lo) / Chunk] != nullptr;
    }
    // The highest index with storage, Lo - 1 when none: every element after
    // it reads as a zero-filled one.
    long last_allocated() const noexcept
    {
        for (std::size_t k = used_; k-- > 0;)
            if (chunks_[k]) return std::min<long>(Hi, Lo + static_cast<long>((k + 1) * Chunk) - 1);
        return Lo - 1;
    }
    std::size_t allocated_chunks() const noexcept
    {
        std::size_t n = 0;
        for (std::size_t k = 0; k < used_; ++k) n += chunks_[k] ? 1 : 0;
        return n;
    }
    static constexpr std::size_t chunk_bytes() noexcept { return sizeof(T) * Chunk; }

    // Visits every element that has storage with its index.
    template <typename F>
    void for_each_allocated(F&& f)
    {
        for (std::size_t k = 0; k < used_; ++k) {
            if (!chunks_[k]) continue;
            for (std::size_t j = 0; j < static_cast<std::size_t>(Chunk); ++j) {
                const std::size_t off = k * Chunk + j;
                if (off >= count) break;
                f(static_cast<long>(off) + Lo, chunks_[k][j]);
            }
        }
    }
    template <typename F>
    void for_each_allocated(F&& f) const
    {
        for (std::size_t k = 0; k < used_; ++k) {
            if (!chunks_[k]) continue;
            for (std::size_t j = 0; j < static_cast<std::size_t>(Chunk); ++j) {
                const std::size_t off = k * Chunk + j;
                if (off >= count) break;
                f(static_cast<long>(off) + Lo, static_cast<const T&>(chunks_[k][j]));
            }
        }
    }

private:
    [[gnu::noinline]] T* make_chunk(std::size_t k)
    {
        used_ = std::max(used_, k + 1);
        if (spare_[k]) {
            chunks_[k] = std::move(spare_[k]);
            T* c = chunks_[k].get();
            if constexpr (std::is_arithmetic_v<T>) {
                clear_bytes(c, sizeof(T) * Chunk); // a number's T{} is all zero bits
            } else if constexpr (std::is_trivially_copyable_v<T>) {
                if (default_is_zero_bits<T>())
                    clear_bytes(c, sizeof(T) * Chunk);
                else
                    for (std::size_t j = 0; j < static_cast<std::size_t>(Chunk); ++j) c[j] = T{};
            } else {
                for (std::size_t j = 0; j < static_cast<std::size_t>(Chunk); ++j) {
                    if constexpr (requires(T& t) { t.keep_storage_reset(); })
                        c[j].keep_storage_reset();
                    else
                        c[j] = T{};
                }
            }
            return c;
        }
        chunks_[k] = std::make_unique<T[]>(Chunk); // value-initialised: zeros
        return chunks_[k].get();
    }
    static const T& zero()
    {
        static const T z{};
        return z;
    }
    void copy_from(const LazyArr& o)
    {
        for (std::size_t k = 0; k < o.used_; ++k) {
            if (!o.chunks_[k]) continue;
            T* c = make_chunk(k);
            for (std::size_t j = 0; j < static_cast<std::size_t>(Chunk); ++j) c[j] = o.chunks_[k][j];
        }
    }

    std::array<std::unique_ptr<T[]>, chunk_count> chunks_{};
    std::array<std::unique_ptr<T[]>, chunk_count> spare_{}; // cleared, kept for reuse
    // Every chunk from this one on is empty and has no spare: a record that
    // uses its first chunks only is cleared and visited at their cost.
    std::size_t used_ = 0;
};

} // namespace vx
