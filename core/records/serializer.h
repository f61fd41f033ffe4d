#pragma once
// Tagged record serialization: the self-describing stored form of every
// record, generated from the declare-once field lists (record_decl.h).
//
// Stored record = schema chunk + data chunk, nothing before, between or after.
//
//   schema  Chunk("*R" Bin4(n) E1 .. En)           n = number of entries
//   entry   Chunk(Chunk(name) D)                   name as declared, case kept
//   D       value field:  tag chunk ("TR" "TA" "TC" "TS" "TE" "TM" "IN")
//           record field: that record's schema chunk, in full
//           array field:  Chunk("*A" Bin4(k) Bin4(lo1) Bin4(hi1) [Bin4(lo2) Bin4(hi2)] De)
//                         De = element descriptor, given once
//   data    Chunk(V1 .. Vn)                        same order as the schema
//   V       value chunk | record data chunk |
//           Chunk(elements in index order, last index fastest)
//
// Byte offsets used by the reader (0-based; every chunk starts with its
// Bin4 length, which counts itself):
//   schema: +4 "*R", +6 n, +10 first entry
//   entry:  +0 length, +4 name chunk (length a), +4+a descriptor chunk
//   array descriptor: +4 "*A", +6 k, +10 lo1, +14 hi1, then De at +18 (k = 1)
//                     or lo2 at +18, hi2 at +22 and De at +26 (k = 2)
//   data:   +4 first value
//
// Reading takes the stored schema, not our own: fields are matched by name
// (ASCII case-insensitive), unknown fields are skipped, fields the stored
// schema lacks keep their values, arrays are matched element by element by
// index, and a kind that changed leaves the field alone (value codec rules).
//
// Nothing read is trusted: every view is bounded by its parent chunk, a
// length that reaches past the parent is cut at the parent's end (missing
// bytes read as zeros or as an empty chunk), a length too small to cover its
// own four bytes ends the walk of that level, and counts and array bounds
// never make the walk go further than the stored bytes reach (apart from the
// elements of our own bounds, which a truncated text reads as empty chunks).
// Nesting follows our own record types, so it cannot be deeper than they are.
#include "core/records/record_decl.h"
#include "core/values/value_codec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vx {

// ----- type dispatch -------------------------------------------------------

template <typename T>
concept DeclaredRecord = requires {
    T::field_count;
    T::type_name;
};

template <typename T>
struct is_arr1 : std::false_type {};
template <typename E, int Lo, int Hi>
struct is_arr1<Arr<E, Lo, Hi>> : std::true_type {};
template <typename T>
struct is_arr2 : std::false_type {};
template <typename E, int Lo1, int Hi1, int Lo2, int Hi2>
struct is_arr2<Arr2<E, Lo1, Hi1, Lo2, Hi2>> : std::true_type {};

template <typename T>
concept ValueField = requires(const T* p) { tag_of(p); };

// ----- stored views --------------------------------------------------------

// The chunk at offset pos of parent: its stated length, cut at the parent's
// end. A chunk that is missing entirely is empty.
inline std::string_view chunk_at(std::string_view parent, std::size_t pos) noexcept
{
    if (pos >= parent.size()) return {};
    const std::int32_t len = get_bin4(parent, pos);
    if (len <= 0) return {};
    return parent.substr(pos, static_cast<std::size_t>(len));
}

inline bool ascii_iequal(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// ----- schema writer -------------------------------------------------------

template <DeclaredRecord T>
const std::string& record_schema();

template <typename M>
void append_descriptor(std::string& out)
{
    if constexpr (ValueField<M>) {
        put_chunk(out, tag_of(static_cast<const M*>(nullptr)));
    } else if constexpr (DeclaredRecord<M>) {
        out += record_schema<M>();
    } else if constexpr (is_arr1<M>::value || is_arr2<M>::value) {
        const std::size_t start = out.size();
        put_bin4(out, 0);
        out += "*A";
        if constexpr (is_arr1<M>::value) {
            put_bin4(out, 1);
            put_bin4(out, M::lo);
            put_bin4(out, M::hi);
        } else {
            put_bin4(out, 2);
            put_bin4(out, M::lo1);
            put_bin4(out, M::hi1);
            put_bin4(out, M::lo2);
            put_bin4(out, M::hi2);
        }
        append_descriptor<std::remove_cvref_t<decltype(*std::declval<M&>().begin())>>(out);
        patch_bin4(out, start, static_cast<std::int32_t>(out.size() - start));
    } else {
        static_assert(sizeof(M) == 0, "field type without a stored form");
    }
}

// Appends one schema entry per visited field: Chunk(Chunk(name) descriptor).
struct SchemaEntryWriter {
    std::string& out;
    template <typename M>
    void field(FieldName n)
    {
        const std::size_t start = out.size();
        put_bin4(out, 0);
        put_chunk(out, n.name);
        append_descriptor<M>(out);
        patch_bin4(out, start, static_cast<std::int32_t>(out.size() - start));
    }
};

template <DeclaredRecord T>
std::string build_schema()
{
    std::string out;
    put_bin4(out, 0);
    out += "*R";
    put_bin4(out, static_cast<std::int32_t>(T::field_count));
    T::visit_types(SchemaEntryWriter{out});
    patch_bin4(out, 0, static_cast<std::int32_t>(out.size()));
    return out;
}

// The schema depends on the type only: built once, on first use, and never
// changed afterwards (thread-safe initialisation of a constant).
template <DeclaredRecord T>
const std::string& record_schema()
{
    static const std::string schema = build_schema<T>();
    return schema;
}

// ----- value writer ----------------------------------------------------------

template <DeclaredRecord T>
void append_record_data(std::string& out, const T& rec);

template <typename M>
void append_member(std::string& out, const M& m)
{
    if constexpr (ValueField<M>) {
        append_value(out, m);
    } else if constexpr (DeclaredRecord<M>) {
        append_record_data(out, m);
    } else {
        // Arr2 keeps the last index fastest in memory, which is the stored
        // order, so both array kinds are written in storage order.
        const std::size_t start = out.size();
        put_bin4(out, 0);
        for (const auto& e : m) append_member(out, e);
        patch_bin4(out, start, static_cast<std::int32_t>(out.size() - start));
    }
}

template <DeclaredRecord T>
void append_record_data(std::string& out, const T& rec)
{
    const std::size_t start = out.size();
    put_bin4(out, 0);
    T::visit_fields(rec, [&out](FieldName, const auto& m) { append_member(out, m); });
    patch_bin4(out, start, static_cast<std::int32_t>(out.size() - start));
}

// Exact size of the data chunk, so that the writer allocates once.
template <typename M>
std::size_t stored_size(const M& m)
{
    if constexpr (std::is_same_v<M, TZahl>) {
        return 18;
    } else if constexpr (std::is_same_v<M, TAuswahl>) {
        return 16 + m.Text.size();
    } else if constexpr (std::is_same_v<M, TAuswahlCode>) {
        return 12;
    } else if constexpr (std::is_same_v<M, std::int32_t>) {
        return 8;
    } else if constexpr (ValueField<M>) {
        return 12 + m.Text.size(); // TString, TNotiz, TE2BVar
    } else if constexpr (DeclaredRecord<M>) {
        std::size_t n = 4;
        M::visit_fields(m, [&n](FieldName, const auto& f) { n += stored_size(f); });
        return n;
    } else {
        std::size_t n = 4;
        for (const auto& e : m) n += stored_size(e);
        return n;
    }
}

// ----- reader ------------------------------------------------------------------
//
// A stored schema is resolved once into a plan: per stored entry the index of
// our field it names (or -1) and its descriptor, and for record fields and
// arrays of records the plan of the stored sub-schema. Arrays of records
// share one plan for all their elements, so a schema is never walked twice.

struct StoredPlan;

struct StoredEntry {
    int field; // index in our declaration order, or -1 when unknown
    std::string_view descriptor;
    std::unique_ptr<StoredPlan> sub; // record fields and arrays of records
};

struct StoredPlan {
    std::vector<StoredEntry> entries;
    std::vector<std::size_t> matched; // positions in entries with field >= 0
};

template <DeclaredRecord T>
std::unique_ptr<StoredPlan> plan_record(std::string_view schema);

// The element type of an array member.
template <typename A>
using element_of = std::remove_cvref_t<decltype(*std::declval<A&>().begin())>;

template <typename A>
constexpr int dims_of()
{
    return is_arr1<A>::value ? 1 : 2;
}

// A stored array descriptor fits our array when it has the same number of
// dimensions; its element descriptor follows the bounds.
template <typename A>
bool array_fits(std::string_view descriptor)
{
    return descriptor.size() >= 10 && descriptor.substr(4, 2) == "*A" &&
           get_bin4(descriptor, 6) == dims_of<A>();
}
template <typename A>
std::string_view array_element_descriptor(std::string_view descriptor)
{
    return chunk_at(descriptor, dims_of<A>() == 1 ? 18 : 26);
}

// Plan of the stored sub-schema of a member, where it has one.
template <typename M>
std::unique_ptr<StoredPlan> plan_member(std::string_view descriptor)
{
    if constexpr (DeclaredRecord<M>) {
        return plan_record<M>(descriptor);
    } else if constexpr (is_arr1<M>::value || is_arr2<M>::value) {
        if constexpr (DeclaredRecord<element_of<M>>) {
            if (array_fits<M>(descriptor))
                return plan_record<element_of<M>>(array_element_descriptor<M>(descriptor));
        }
        return nullptr;
    } else {
        static_cast<void>(descriptor);
        return nullptr;
    }
}

// Per type, built once: our field names in declaration order (matched ASCII
// case-insensitively) and the planner of each field.
struct FieldOps {
    std::string_view name;
    std::unique_ptr<StoredPlan> (*plan)(std::string_view descriptor);
};

struct FieldOpsCollector {
    std::vector<FieldOps>& v;
    template <typename M>
    void field(FieldName n)
    {
        v.push_back({n.name, &plan_member<M>});
    }
};

template <DeclaredRecord T>
const std::vector<FieldOps>& field_ops()
{
    static const std::vector<FieldOps> ops = [] {
        std::vector<FieldOps> v;
        T::visit_types(FieldOpsCollector{v});
        return v;
    }();
    return ops;
}

template <DeclaredRecord T>
std::unique_ptr<StoredPlan> plan_record(std::string_view schema)
{
    if (schema.size() < 6 || schema.substr(4, 2) != "*R") return nullptr;
    auto plan = std::make_unique<StoredPlan>();
    const std::int64_t stated = get_bin4(schema, 6);
    const auto& ops = field_ops<T>();
    std::vector<bool> seen(ops.size(), false);
    std::size_t p = 10;
    std::size_t hint = 0;
    // Entries beyond the schema's end would be empty and match no field, so
    // the walk ends there even when the stated count is larger (stored
    // schemas of some record types state one entry too many). Every entry
    // takes at least four bytes, so the walk is bounded by the schema size.
    for (std::int64_t k = 0; k < stated && p < schema.size(); ++k) {
        const std::string_view entry = chunk_at(schema, p);
        if (entry.size() < 4) break; // a length that cannot cover itself: damaged
        const std::string_view name_chunk = chunk_at(entry, 4);
        const std::string_view name = name_chunk.size() > 4 ? name_chunk.substr(4) : std::string_view{};
        const std::size_t dpos = 4 + std::max<std::size_t>(name_chunk.size(), 4);
        StoredEntry e{-1, chunk_at(entry, dpos), nullptr};
        if (!name.empty()) {
            std::size_t found = ops.size();
            if (hint < ops.size() && ascii_iequal(ops[hint].name, name)) {
                found = hint;
            } else {
                for (std::size_t i = 0; i < ops.size(); ++i)
                    if (ascii_iequal(ops[i].name, name)) {
                        found = i;
                        break;
                    }
            }
            // A name listed twice occurs only in a damaged schema: the first
            // entry counts, so the matched entries never outnumber our fields.
            if (found < ops.size() && !seen[found]) {
                seen[found] = true;
                hint = found + 1;
                e.field = static_cast<int>(found);
                e.sub = ops[found].plan(e.descriptor);
                plan->matched.push_back(plan->entries.size());
            }
        }
        plan->entries.push_back(std::move(e));
        p += entry.size();
    }
    return plan;
}

template <typename M>
void read_member(M& m, const StoredEntry& e, std::string_view value);

// Where each of our fields lies in a record and how it is read: the same
// for every record of a type, so worked out once, at the first record read.
struct MemberSlot {
    std::ptrdiff_t offset;
    void (*read)(void*, const StoredEntry&, std::string_view);
};

template <DeclaredRecord T>
const MemberSlot* member_slots(T& rec)
{
    static const auto slots = [&rec] {
        std::array<MemberSlot, T::field_count> t{};
        std::size_t n = 0;
        T::visit_fields(rec, [&](FieldName, auto& m) {
            using M = std::remove_cvref_t<decltype(m)>;
            t[n++] = {reinterpret_cast<char*>(&m) - reinterpret_cast<char*>(&rec),
                      [](void* p, const StoredEntry& e, std::string_view v) { read_member(*static_cast<M*>(p), e, v); }};
        });
        return t;
    }();
    return slots.data();
}

// Reads the stored values of one record along a resolved plan.
template <DeclaredRecord T>
void read_record_planned(T& rec, const StoredPlan& plan, std::string_view data)
{
    if (plan.matched.empty()) return;
    const MemberSlot* slots = member_slots(rec);
    char* const base = reinterpret_cast<char*>(&rec);
    auto read = [&](const StoredEntry& e, std::string_view value) {
        const MemberSlot& slot = slots[e.field];
        slot.read(base + slot.offset, e, value);
    };
    std::size_t q = 4;
    std::size_t k = 0;
    for (; k < plan.entries.size() && q < data.size(); ++k) {
        const StoredEntry& e = plan.entries[k];
        const std::string_view value = chunk_at(data, q);
        if (e.field >= 0) read(e, value);
        // A value chunk too short to cover its own length means the data is
        // damaged from here on: the remaining fields read as missing.
        q = value.size() >= 4 ? q + value.size() : data.size();
    }
    // The data ended before the schema did: the missing values read as empty
    // chunks, which matters only for the entries that name our fields.
    if (k == plan.entries.size()) return;
    for (std::size_t m : plan.matched) {
        if (m < k) continue;
        read(plan.entries[m], {});
    }
}

template <DeclaredRecord T>
void read_record(T& rec, std::string_view schema, std::string_view data)
{
    if (auto plan = plan_record<T>(schema)) read_record_planned(rec, *plan, data);
}

// Reads one stored array into ours: elements are matched by index; stored
// elements outside our bounds are skipped, ours outside the stored bounds
// keep their values. For arrays of records e.sub is the plan of the stored
// element schema, shared by all elements.
template <typename A>
void read_array(A& arr, const StoredEntry& e, std::string_view value)
{
    using E = element_of<A>;
    constexpr int dims = dims_of<A>();
    const std::string_view descriptor = e.descriptor;
    if (!array_fits<A>(descriptor)) return;
    if constexpr (DeclaredRecord<E>) {
        if (!e.sub) return; // element descriptor is not a record schema
    }
    const std::int64_t slo1 = get_bin4(descriptor, 10), shi1 = get_bin4(descriptor, 14);
    std::int64_t slo2 = 0, shi2 = 0, olo1, ohi1, olo2 = 0, ohi2 = 0;
    if constexpr (dims == 1) {
        olo1 = A::lo;
        ohi1 = A::hi;
    } else {
        slo2 = get_bin4(descriptor, 18);
        shi2 = get_bin4(descriptor, 22);
        olo1 = A::lo1;
        ohi1 = A::hi1;
        olo2 = A::lo2;
        ohi2 = A::hi2;
    }
    if (shi1 < slo1 || shi2 < slo2) return;
    const StoredEntry element{-1, array_element_descriptor<A>(descriptor), nullptr};

    auto read_one = [&](std::int64_t i, std::int64_t j, std::string_view v) {
        E* target;
        if constexpr (dims == 1) {
            static_cast<void>(j);
            target = &arr[static_cast<long>(i)];
        } else {
            target = &arr(static_cast<long>(i), static_cast<long>(j));
        }
        if constexpr (DeclaredRecord<E>)
            read_record_planned(*target, *e.sub, v);
        else
            decode_value(*target, element.descriptor, v);
    };
    auto ours = [&](std::int64_t i, std::int64_t j) {
        return i >= olo1 && i <= ohi1 && (dims == 1 || (j >= olo2 && j <= ohi2));
    };

    // Walk the stored elements while the value holds bytes; every element
    // takes at least four of them, so this part is bounded by the value size.
    std::size_t q = 4;
    std::int64_t i = slo1, j = slo2;
    while (i <= shi1 && q < value.size()) {
        const std::string_view v = chunk_at(value, q);
        if (ours(i, j)) read_one(i, j, v);
        q = v.size() >= 4 ? q + v.size() : value.size();
        if (dims == 2 && j < shi2) {
            ++j;
        } else {
            j = slo2;
            ++i;
        }
    }
    // The text ended before the stored bounds did: the remaining stored
    // elements read as empty chunks, which matters only within our bounds.
    if (i > shi1) return;
    const std::int64_t ihi = std::min(shi1, ohi1);
    for (std::int64_t ii = std::max(i, olo1); ii <= ihi; ++ii) {
        if constexpr (dims == 1) {
            read_one(ii, 0, {});
        } else {
            const std::int64_t jfrom = (ii == i) ? std::max(j, olo2) : std::max(slo2, olo2);
            const std::int64_t jto = std::min(shi2, ohi2);
            for (std::int64_t jj = jfrom; jj <= jto; ++jj) read_one(ii, jj, {});
        }
    }
}

template <typename M>
void read_member(M& m, const StoredEntry& e, std::string_view value)
{
    if constexpr (ValueField<M>) {
        decode_value(m, e.descriptor, value);
    } else if constexpr (DeclaredRecord<M>) {
        if (e.sub) read_record_planned(m, *e.sub, value);
    } else {
        read_array(m, e, value);
    }
}

// ----- the per-type operations ------------------------------------------------

template <DeclaredRecord T>
std::string rec_to_str(const T& rec)
{
    std::string out;
    out.reserve(stored_size(rec));
    append_record_data(out, rec);
    return out;
}

template <DeclaredRecord T>
std::string save_rec(const T& rec)
{
    const std::string& schema = record_schema<T>();
    std::string out;
    out.reserve(schema.size() + stored_size(rec));
    out += schema;
    append_record_data(out, rec);
    return out;
}

template <DeclaredRecord T>
void load_rec(T& rec, std::string_view stored)
{
    const std::int32_t len = get_bin4(stored, 0);
    if (len <= 0) return;
    const std::size_t l = std::min(stored.size(), static_cast<std::size_t>(len));
    read_record(rec, stored.substr(0, l), stored.substr(l));
}

} // namespace vx

// Defines the operations that VX_RECORD_IO / VX_RECORD_IO_TOP declare.
#define VX_RECORD_IO_IMPL(T)                                                               \
    std::string f_RecToStr_##T(const T& rec) { return ::vx::rec_to_str(rec); }             \
    const std::string& f_RecSchema_##T() { return ::vx::record_schema<T>(); }               \
    void P_StrToRec_##T(T& rec, std::string_view schema, std::string_view data)            \
    {                                                                                      \
        ::vx::read_record(rec, schema, data);                                              \
    }

#define VX_RECORD_IO_TOP_IMPL(T)                                                           \
    VX_RECORD_IO_IMPL(T)                                                                   \
    std::string f_SaveRec_##T(const T& rec) { return ::vx::save_rec(rec); }                \
    void P_LoadRec_##T(T& rec, std::string_view stored) { ::vx::load_rec(rec, stored); }
