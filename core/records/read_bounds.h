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
//   layouts     the print layouts' margins, positions, font sizes and
//               leading, which the print engine turns into device pixels
//               and whole points, are held to their ranges
//               (bound_print_layouts)
//
// Records written by the program itself never hold values outside these
// bounds, so they load unchanged.
#include "core/numbers/undefined.h"
#include "core/records/record_decl.h"
#include "core/records/user_config_records.h"

#include <cmath>
#include <cstdint>
#include <vector>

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

// The range of one number of a print layout (base unit: m, pt).
struct TLayoutRange {
    double Min, Max;
};
// A number of a print layout that was outside its range as read.
struct TLayoutValueReplaced {
    int Layout;        // 0..3
    const char* Field; // the field's stored name
    double Read;       // as the file held it
    TLayoutRange Range;
    double Kept;       // what the layout holds now
};
// The positions and margins on the sheet and the print width take the
// PrintPosition row; the address block's font size and leading the
// FontSize and PrintLeading rows; the body text of a layout of its own
// (1..3) the narrower font size and leading its page allows, layout 0 (no
// layout of its own, whose font page takes every size) the FontSize row.
TLayoutRange print_layout_range(int layout, const char* field);
// Every number of the four layouts outside its range (not finite,
// negative, beyond the sheet or the sizes a printer sets) takes the value
// it held before the read, which is the program's default at the start,
// or the nearer bound where that was outside too. Returns what it
// replaced, for the protocol.
std::vector<TLayoutValueReplaced> bound_print_layouts(Arr<TDrucker, 0, 3>& layouts, const Arr<TDrucker, 0, 3>& before);

} // namespace vx
