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
#include <string>
#include <string_view>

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

#define VX_REC_TYPE_F(type, name) v.template field<type>(::vx::FieldName{#name});
#define VX_REC_TYPE_A1(type, name, lo, hi) v.template field<::vx::Arr<type, lo, hi>>(::vx::FieldName{#name});
#define VX_REC_TYPE_A2(type, name, lo1, hi1, lo2, hi2) \
    v.template field<::vx::Arr2<type, lo1, hi1, lo2, hi2>>(::vx::FieldName{#name});

// Defines struct T from VX_FIELDS_T, with the field count N checked at compile
// time, a static visitor over (name, member) pairs in declaration order, and a
// static visitor over (name, member type) pairs that needs no instance (the
// schema depends on the type only): v.template field<M>(name).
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
        template <typename V>                                                             \
        static void visit_types(V&& v)                                                    \
        {                                                                                 \
            VX_FIELDS_##T(VX_REC_TYPE_F, VX_REC_TYPE_A1, VX_REC_TYPE_A2)                  \
        }                                                                                 \
    };                                                                                    \
    static_assert(T::field_count == (N), #T ": declared field count differs from the list");

// The stored-record operations of a type, declared beside the record:
//   f_RecToStr_T(rec)             the data chunk
//   f_RecSchema_T()               the schema chunk (same bytes at every call)
//   P_StrToRec_T(rec, schema, data)  takes the stored fields over
// and for the types stored as a file of their own (VX_RECORD_IO_TOP):
//   f_SaveRec_T(rec)              schema chunk followed by data chunk
//   P_LoadRec_T(rec, stored)      splits and reads
// The definitions come from VX_RECORD_IO_IMPL / VX_RECORD_IO_TOP_IMPL
// (core/records/serializer.h) in one source file per header.
#define VX_RECORD_IO(T)                                                                   \
    std::string f_RecToStr_##T(const T& rec);                                             \
    const std::string& f_RecSchema_##T();                                                 \
    void P_StrToRec_##T(T& rec, std::string_view schema, std::string_view data);

#define VX_RECORD_IO_TOP(T)                                                               \
    VX_RECORD_IO(T)                                                                       \
    std::string f_SaveRec_##T(const T& rec);                                              \
    void P_LoadRec_##T(T& rec, std::string_view stored);
