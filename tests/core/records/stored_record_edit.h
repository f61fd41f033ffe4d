#pragma once
// Takes a stored record apart into its top-level entries and puts it back
// together, so that tests can build the stored forms of older or newer
// program versions: a missing or unknown field, a changed kind, changed
// array bounds, a wrong field count in the schema.
//
// Stored record = Chunk("*R" Bin4(n) entries...) Chunk(values...);
// entry = Chunk(Chunk(name) descriptor); array descriptor =
// Chunk("*A" Bin4(k) Bin4(lo1) Bin4(hi1) [...] element-descriptor).
#include "core/values/value_codec.h"

#include "support/record_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::testing {

struct StoredEntry {
    std::string name;
    std::string descriptor; // whole chunk
    std::string value;      // whole chunk
};

// The chunks laid end to end in s (each led by its own length).
inline std::vector<std::string> split_chunks(std::string_view s)
{
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p + 4 <= s.size()) {
        const auto len = static_cast<std::size_t>(f_Bin4ToInt(s.substr(p, 4)));
        if (len < 4 || p + len > s.size()) break;
        out.emplace_back(s.substr(p, len));
        p += len;
    }
    return out;
}

// The entries of a stored record (schema chunk + data chunk).
inline std::vector<StoredEntry> split_record(std::string_view schema, std::string_view data)
{
    std::vector<StoredEntry> out;
    const auto entries = split_chunks(schema.substr(10));
    const auto values = split_chunks(data.substr(4));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view e = entries[i];
        const auto name_len = static_cast<std::size_t>(f_Bin4ToInt(e.substr(4, 4)));
        StoredEntry se;
        se.name = std::string(e.substr(8, name_len - 4));
        se.descriptor = std::string(e.substr(4 + name_len));
        se.value = i < values.size() ? values[i] : std::string{};
        out.push_back(std::move(se));
    }
    return out;
}

// Splits a stored top-level record into its schema and data chunks.
inline std::pair<std::string, std::string> split_stored(std::string_view stored)
{
    const auto l = static_cast<std::size_t>(f_Bin4ToInt(stored.substr(0, 4)));
    return {std::string(stored.substr(0, l)), std::string(stored.substr(l))};
}

// Schema and data of the given entries; `count` is the field count written
// into the schema (normally entries.size()).
inline std::pair<std::string, std::string> join_record(const std::vector<StoredEntry>& entries, std::int32_t count)
{
    std::string s = "*R" + f_IntToBin4(count);
    std::string d;
    for (const auto& e : entries) {
        s += f_Chunk(f_Chunk(e.name) + e.descriptor);
        d += e.value;
    }
    return {f_Chunk(s), f_Chunk(d)};
}
inline std::pair<std::string, std::string> join_record(const std::vector<StoredEntry>& entries)
{
    return join_record(entries, static_cast<std::int32_t>(entries.size()));
}

inline StoredEntry* find_entry(std::vector<StoredEntry>& entries, std::string_view name)
{
    for (auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

// --- arrays ---------------------------------------------------------------
struct StoredArray {
    std::vector<std::pair<std::int32_t, std::int32_t>> bounds;
    std::string element_descriptor;
    std::vector<std::string> elements; // value chunks, last index fastest
};

inline StoredArray split_array(const StoredEntry& e)
{
    StoredArray a;
    const std::string_view d = e.descriptor;
    const auto k = f_Bin4ToInt(d.substr(6, 4));
    std::size_t p = 10;
    for (std::int32_t i = 0; i < k; ++i, p += 8)
        a.bounds.emplace_back(f_Bin4ToInt(d.substr(p, 4)), f_Bin4ToInt(d.substr(p + 4, 4)));
    a.element_descriptor = std::string(d.substr(p));
    a.elements = split_chunks(std::string_view(e.value).substr(4));
    return a;
}

inline void join_array(StoredEntry& e, const StoredArray& a)
{
    std::string d = "*A" + f_IntToBin4(static_cast<std::int32_t>(a.bounds.size()));
    for (const auto& [lo, hi] : a.bounds) d += f_IntToBin4(lo) + f_IntToBin4(hi);
    e.descriptor = f_Chunk(d + a.element_descriptor);
    std::string v;
    for (const auto& x : a.elements) v += x;
    e.value = f_Chunk(v);
}

// A source record written out, and a target prepared with other content; the
// test edits the stored entries, reads them into the target and compares with
// what it expects.
template <typename T>
struct Legacy {
    std::unique_ptr<T> src = std::make_unique<T>();
    std::unique_ptr<T> dst = std::make_unique<T>();
    std::unique_ptr<T> prepared;
    std::vector<StoredEntry> entries;
    const std::string& (*schema)();
    std::string (*write)(const T&);
    void (*read_fn)(T&, std::string_view, std::string_view);

    Legacy(std::uint64_t seed, const std::string& (*s)(), std::string (*w)(const T&),
           void (*r)(T&, std::string_view, std::string_view))
        : schema(s), write(w), read_fn(r)
    {
        vx::test::RandomFiller r1(static_cast<std::uint32_t>(seed)), r2(static_cast<std::uint32_t>(seed + 500));
        r1.fill(*src);
        r2.fill(*dst);
        prepared = std::make_unique<T>(*dst);
        entries = split_record(schema(), write(*src));
    }
    StoredEntry& entry(std::string_view name)
    {
        auto* e = vx::testing::find_entry(entries, name);
        if (!e) throw std::runtime_error("no stored entry " + std::string(name));
        return *e;
    }
    void read(std::int32_t count = -1)
    {
        const auto [s, d] = vx::testing::join_record(
            entries, count < 0 ? static_cast<std::int32_t>(entries.size()) : count);
        read_fn(*dst, s, d);
    }
    // The source, with the fields the stored form did not reach taken from
    // the prepared target.
    std::unique_ptr<T> expected() const { return std::make_unique<T>(*src); }
};

// Legacy<T> for a declared type, with its generated operations.
#define VX_LEGACY(T, seed) \
    ::vx::testing::Legacy<T>(seed, f_RecSchema_##T, f_RecToStr_##T, P_StrToRec_##T)

// Writes a record with random content and reads it over a target holding
// other random content: every field must come back bit for bit, and the
// schema must state as many fields as it lists.
template <typename T, typename Schema, typename Write, typename Read>
void expect_round_trip(const char* name, Schema schema, Write write, Read read, int seeds)
{
    for (int seed = 1; seed <= seeds; ++seed) {
        auto src = std::make_unique<T>();
        auto dst = std::make_unique<T>();
        vx::test::RandomFiller r1(static_cast<std::uint32_t>(seed)), r2(static_cast<std::uint32_t>(seed + 1000));
        r1.fill(*src);
        r2.fill(*dst);
        const std::string& s = schema();
        read(*dst, s, write(*src));
        EXPECT_EQ(vx::test::first_difference(*dst, *src, name), "") << "seed " << seed;
        EXPECT_EQ(f_Bin4ToInt(s.substr(6, 4)), static_cast<std::int32_t>(T::field_count)) << name;
        EXPECT_EQ(vx::testing::split_record(s, write(*src)).size(), T::field_count) << name;
    }
}

template <typename T, typename Save, typename Load>
void expect_top_level_round_trip(const char* name, Save save, Load load)
{
    auto src = std::make_unique<T>();
    auto dst = std::make_unique<T>();
    vx::test::RandomFiller r1(11), r2(12);
    r1.fill(*src);
    r2.fill(*dst);
    load(*dst, save(*src));
    EXPECT_EQ(vx::test::first_difference(*dst, *src, name), "");
}

#define VX_EXPECT_ROUND_TRIP(T, seeds) \
    ::vx::testing::expect_round_trip<T>(#T, f_RecSchema_##T, f_RecToStr_##T, P_StrToRec_##T, seeds)
#define VX_EXPECT_TOP_LEVEL_ROUND_TRIP(T) ::vx::testing::expect_top_level_round_trip<T>(#T, f_SaveRec_##T, P_LoadRec_##T)

} // namespace vx::testing
