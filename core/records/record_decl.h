#pragma once
// Declare-once records. A record type is written down once as a field list
//
//   #define VX_FIELDS_TWidE(F, A1, A2)
//       F(TAuswahl, Anz)
//       F(TZahl, Win)
//       A1(TZahl, Werte, 1, 9)
//       A2(TSchichtE, Schicht, 1, 2, 1, 6)
//   VX_RECORD(TWidE, 8)
//
// (with line continuations). F is a single field, A1 a one-dimensional and
// A2 a two-dimensional Pascal array. The member names are the stored field
// names. Field types are the value records (TZahl, TAuswahl, TAuswahlCode,
// TString, TNotiz, TE2BVar), std::int32_t for a plain integer, or another
// declared record. VX_RECORD defines the struct, checks the declared field
// count and gives the visitor from which the schema writer, the value writer
// and the reader are generated, so the list is never written twice.
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <cstddef>
#include <cstdint>

namespace vx {
// Carries the stored name with every visited field.
struct FieldName {
    const char* name;
};
} // namespace vx

#define VX_REC_MEMBER_F(type, name) type name{};
#define VX_REC_MEMBER_A1(type, name, lo, hi) ::vx::Arr<type, lo, hi> name{};
#define VX_REC_MEMBER_A2(type, name, lo1, hi1, lo2, hi2) ::vx::Arr2<type, lo1, hi1, lo2, hi2> name{};

#define VX_REC_COUNT_F(type, name) +1
#define VX_REC_COUNT_A1(type, name, lo, hi) +1
#define VX_REC_COUNT_A2(type, name, lo1, hi1, lo2, hi2) +1

#define VX_REC_VISIT_F(type, name) v(::vx::FieldName{#name}, r.name);
#define VX_REC_VISIT_A1(type, name, lo, hi) v(::vx::FieldName{#name}, r.name);
#define VX_REC_VISIT_A2(type, name, lo1, hi1, lo2, hi2) v(::vx::FieldName{#name}, r.name);

// Defines struct T from VX_FIELDS_T, with the field count N checked at compile
// time and a static visitor over (name, member) pairs in declaration order.
#define VX_RECORD(T, N)                                                                   \
    struct T {                                                                            \
        VX_FIELDS_##T(VX_REC_MEMBER_F, VX_REC_MEMBER_A1, VX_REC_MEMBER_A2)                \
        static constexpr std::size_t field_count =                                        \
            0 VX_FIELDS_##T(VX_REC_COUNT_F, VX_REC_COUNT_A1, VX_REC_COUNT_A2);            \
        static constexpr const char* type_name = #T;                                      \
        template <typename Rec, typename V>                                               \
        static void visit_fields(Rec& r, V&& v)                                           \
        {                                                                                 \
            VX_FIELDS_##T(VX_REC_VISIT_F, VX_REC_VISIT_A1, VX_REC_VISIT_A2)               \
        }                                                                                 \
    };                                                                                    \
    static_assert(T::field_count == (N), #T ": declared field count differs from the list");
