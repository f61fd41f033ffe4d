#pragma once
// Test support for declared records: a generic equality that compares doubles
// by their bits (so undefined values and signed zeros count), and a visitor
// that fills every field with pseudo-random values for round-trip tests.
#include "core/records/serializer.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace vx::test {

// Path of the first field in which a and b differ, or "" when equal.
template <typename M>
std::string first_difference(const M& a, const M& b, const std::string& path);

template <typename R>
    requires DeclaredRecord<R>
std::string record_difference(const R& a, const R& b, const std::string& path)
{
    std::vector<const void*> theirs;
    theirs.reserve(R::field_count);
    R::visit_fields(b, [&](FieldName, const auto& m) { theirs.push_back(&m); });
    std::string diff;
    std::size_t i = 0;
    R::visit_fields(a, [&](FieldName n, const auto& m) {
        using M = std::remove_cvref_t<decltype(m)>;
        const M& other = *static_cast<const M*>(theirs[i++]);
        if (diff.empty()) diff = first_difference(m, other, path + "." + n.name);
    });
    return diff;
}

template <typename M>
std::string first_difference(const M& a, const M& b, const std::string& path)
{
    if constexpr (std::is_same_v<M, TZahl>) {
        if (a.Kind != b.Kind || a.State != b.State || a.Quantity != b.Quantity || a.Unit != b.Unit ||
            double_bits(a.Value) != double_bits(b.Value))
            return path;
        return {};
    } else if constexpr (std::is_same_v<M, TAuswahl>) {
        return (a.Kind != b.Kind || a.State != b.State || a.Code != b.Code || a.Text != b.Text) ? path
                                                                                               : "";
    } else if constexpr (std::is_same_v<M, TAuswahlCode>) {
        return (a.Kind != b.Kind || a.State != b.State || a.Code != b.Code) ? path : "";
    } else if constexpr (std::is_same_v<M, TString> || std::is_same_v<M, TNotiz> ||
                         std::is_same_v<M, TE2BVar>) {
        return (a.Kind != b.Kind || a.State != b.State || a.Text != b.Text) ? path : "";
    } else if constexpr (std::is_same_v<M, std::int32_t>) {
        return a != b ? path : "";
    } else if constexpr (DeclaredRecord<M>) {
        return record_difference(a, b, path);
    } else {
        const auto* pa = a.begin();
        const auto* pb = b.begin();
        for (std::size_t k = 0; pa + k != a.end(); ++k) {
            std::string d = first_difference(pa[k], pb[k], path + "[" + std::to_string(k) + "]");
            if (!d.empty()) return d;
        }
        return {};
    }
}

// Calls f(mine, theirs) for every number of a with its counterpart in b.
template <typename M, typename F>
void for_each_number_pair(M& a, const M& b, F&& f)
{
    if constexpr (std::is_same_v<M, TZahl>) {
        f(a, b);
    } else if constexpr (DeclaredRecord<M>) {
        std::vector<const void*> theirs;
        theirs.reserve(M::field_count);
        M::visit_fields(b, [&](FieldName, const auto& m) { theirs.push_back(&m); });
        std::size_t i = 0;
        M::visit_fields(a, [&](FieldName, auto& m) {
            using T = std::remove_cvref_t<decltype(m)>;
            for_each_number_pair(m, *static_cast<const T*>(theirs[i++]), f);
        });
    } else if constexpr (requires { a.begin(); }) {
        auto* pa = a.begin();
        const auto* pb = b.begin();
        for (std::size_t k = 0; pa + k != a.end(); ++k) for_each_number_pair(pa[k], pb[k], f);
    }
}

template <typename R>
bool equal_by_bits(const R& a, const R& b)
{
    return first_difference(a, b, R::type_name).empty();
}

// Fills every field with values that survive storing unchanged: kind letters
// as the decoders set them, display units 1..4, no signalling NaNs (read as 0
// by design), texts with any byte (00, 0D, 0A included), undefined numbers.
class RandomFiller {
public:
    explicit RandomFiller(std::uint32_t seed) : rng_(seed) {}

    template <typename M>
    void fill(M& m)
    {
        if constexpr (std::is_same_v<M, TZahl>) {
            m.Kind = 'R';
            m.State = next_int();
            m.Quantity = static_cast<std::uint8_t>(rng_());
            m.Unit = static_cast<std::uint8_t>(1 + rng_() % 4);
            m.Value = next_double();
        } else if constexpr (std::is_same_v<M, TAuswahl>) {
            m.Kind = 'A';
            m.State = next_int();
            m.Code = next_int();
            m.Text = next_text();
        } else if constexpr (std::is_same_v<M, TAuswahlCode>) {
            m.Kind = 'C';
            m.State = next_int();
            m.Code = next_int();
        } else if constexpr (std::is_same_v<M, TString>) {
            fill_text(m, 'S');
        } else if constexpr (std::is_same_v<M, TNotiz>) {
            fill_text(m, 'M');
        } else if constexpr (std::is_same_v<M, TE2BVar>) {
            fill_text(m, 'E');
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            m = next_int();
        } else if constexpr (DeclaredRecord<M>) {
            M::visit_fields(m, [&](FieldName, auto& f) { fill(f); });
        } else {
            for (auto& e : m) fill(e);
        }
    }

    std::uint32_t raw() { return rng_(); }

private:
    std::int32_t next_int()
    {
        switch (rng_() % 4) {
        case 0: return static_cast<std::int32_t>(rng_() % 5) - 1; // the usual -1..3
        case 1: return static_cast<std::int32_t>(rng_());
        default: return static_cast<std::int32_t>(rng_() % 100);
        }
    }
    double next_double()
    {
        switch (rng_() % 5) {
        case 0: return Undefiniert;
        case 1: {
            std::uint64_t u = (static_cast<std::uint64_t>(rng_()) << 32) | rng_();
            // Keep the bits, but never a signalling NaN.
            if ((u & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL) u |= 0x0008000000000000ULL;
            double d;
            std::memcpy(&d, &u, sizeof d);
            return d;
        }
        default: return std::uniform_real_distribution<double>(-1e4, 1e4)(rng_);
        }
    }
    std::string next_text()
    {
        static const char specials[] = {'\0', '\r', '\n', 'A', '\xE4', ';'};
        std::string s(rng_() % 12, '\0');
        for (char& c : s) c = (rng_() % 3 == 0) ? specials[rng_() % sizeof specials] : static_cast<char>(rng_());
        return s;
    }
    template <typename T>
    void fill_text(T& t, char kind)
    {
        t.Kind = kind;
        t.State = next_int();
        t.Text = next_text();
    }

    std::mt19937 rng_;
};

template <typename R>
void fill_random(R& rec, std::uint32_t seed)
{
    RandomFiller(seed).fill(rec);
}

} // namespace vx::test
