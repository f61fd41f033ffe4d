#pragma once
// Bounds applied to a record right after it was read from a file, before any
// other code sees it. The reader takes over whatever the file holds; a count
// beyond its array, or a number that is not finite, would otherwise travel
// into loops, index arithmetic and the calculation. Here, at the record
// boundary, every such value is brought into its range once:
//
//   numbers     a non-finite value (an infinity, a NaN other than the
//               undefined value) becomes the undefined value
//   counts      strand, heat-generator, section and set counts are clamped
//               to the arrays they count (bound_project_counts)
//
// Records written by the program itself never hold values outside these
// bounds, so they load unchanged.
#include "core/numbers/undefined.h"
#include "core/records/record_decl.h"

#include <cmath>
#include <cstdint>

struct TEDaten;

namespace vx {

namespace detail {

struct UndefineNonFinite {
    void operator()(FieldName, TZahl& z) const
    {
        if (!std::isfinite(z.Value) && !f_IsUndefined(z.Value)) z.Value = Undefiniert;
    }
    // The other value kinds hold no number.
    void operator()(FieldName, TAuswahl&) const {}
    void operator()(FieldName, TAuswahlCode&) const {}
    void operator()(FieldName, TString&) const {}
    void operator()(FieldName, TNotiz&) const {}
    void operator()(FieldName, TE2BVar&) const {}
    void operator()(FieldName, std::int32_t&) const {}
    template <typename E, int Lo, int Hi>
    void operator()(FieldName n, Arr<E, Lo, Hi>& a) const
    {
        for (E& e : a) (*this)(n, e);
    }
    template <typename E, int Lo1, int Hi1, int Lo2, int Hi2>
    void operator()(FieldName n, Arr2<E, Lo1, Hi1, Lo2, Hi2>& a) const
    {
        for (E& e : a) (*this)(n, e);
    }
    template <typename R>
        requires requires { R::field_count; }
    void operator()(FieldName, R& r) const
    {
        R::visit_fields(r, *this);
    }
};

} // namespace detail

// Every number of the record that is not finite becomes the undefined value.
template <typename R>
void undefine_non_finite(R& rec)
{
    R::visit_fields(rec, detail::UndefineNonFinite{});
}

// Clamps the counts of a project read from a file to the arrays they count.
// Codes of the old strand form (11 to 99) are left for the migration, which
// turns them into the present form right after the read.
void bound_project_counts(TEDaten& e);

// Both of the above: what every project read from a file goes through.
void bound_read_project(TEDaten& e);

} // namespace vx
