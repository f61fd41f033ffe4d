/*
 * Changes freshly read records in place so that later loops and index arithmetic stay within their
 * arrays. A project passes through bound_read_project, which first replaces non-finite numbers and
 * then clamps the counts, some of whose limits depend on counts clamped before them. Print layouts
 * take a separate path: bound_print_layouts walks the old and the new layout in the same field
 * order, asks print_layout_range for each limit and reports what it replaced.
 */
#include "core/records/read_bounds.h"

#include "core/records/project_record.h"
#include "core/values/value_ranges.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vx {

namespace {

constexpr std::int32_t kStrands = 30;      // KonzepE.AnzWiE, VerbSubAbs
constexpr std::int32_t kHeatGenerators = 30; // WerzE
constexpr std::int32_t kConnectingPieces = 62;
constexpr std::int32_t kChimneySections = 33; // the last one is the extension piece

void clamp_code(std::int32_t& code, std::int32_t lo, std::int32_t hi) { code = std::clamp(code, lo, hi); }

// Strand codes are kind * 100 + heat generators on the strand. The heat
// generators of all strands share WerzE[1..30], so the counts are cut where
// their sum would pass it; the kind keeps one digit.
void bound_strand_codes(TKonzepE& k)
{
    // Must already be clamped: it decides which strands draw on the shared total.
    const std::int32_t strands = k.xAnzE.Code;
    std::int32_t total = 0;
    for (std::int32_t s = 1; s <= kStrands; ++s) {
        std::int32_t& c = k.AnzWiE[s].Code;
        if (c <= 0) {
            c = 0;
            continue;
        }
        // Kept unchanged, but its last digit still uses up room: 34 leaves 4 fewer for the strands
        // after it.
        if (c >= 11 && c <= 99) { // old form: kind * 10 + count
            total += c % 10;
            continue;
        }
        // With 30 places free, 1234 gives kind 9 (cut from 12) and count 30 (cut from 34), stored
        // as 930.
        const std::int32_t kind = std::min(c / 100, 9);
        std::int32_t n = c % 100;
        // With two strands coded 120 and 215, the first takes 20, leaving room for 10, so the
        // second becomes 210. Strands past the strand count take nothing from the total and are
        // cut at 30 each.
        const std::int32_t room = s <= strands ? std::max(0, kHeatGenerators - total) : kHeatGenerators;
        n = std::min(n, room);
        if (s <= strands) total += n;
        c = kind * 100 + n;
    }
}

} // namespace

void bound_project_counts(TEDaten& e)
{
    TKonzepE& k = e.KonzepE;
    // Comes first because the strand codes and the SchoSubAbs limit below both use it. At most 30
    // strands keeps that limit at 3 or more, never under its lower bound of 1.
    clamp_code(k.xAnzE.Code, 1, kStrands);
    bound_strand_codes(k);
    for (std::int32_t s = 1; s <= kStrands; ++s) clamp_code(k.VerbSubAbs[s].Code, 1, kConnectingPieces);
    // The chimney sections of the strands and those above the highest joint
    // share the sections below the extension piece.
    clamp_code(k.SchoSubAbs.Code, 1, kChimneySections - k.xAnzE.Code);
    clamp_code(k.ASDAnzahl.Code, -1, 31);

    TE2B& a = e.E2B;
    clamp_code(a.WerzEN, 0, kHeatGenerators);
    clamp_code(a.WAKEN, 0, 30);
    clamp_code(a.WARaumEN, 0, 30);
    clamp_code(a.VManEN, 0, kConnectingPieces);
    clamp_code(a.VGeoEN, 0, kConnectingPieces);
    clamp_code(a.SManEN, 0, kChimneySections);
    clamp_code(a.SGeoEN, 0, kChimneySections);
    clamp_code(a.KnoEN, 0, 60);

    for (TLvbE& n : e.LvbE) {
        for (TAuswahl& d : n.LKSubAbs) clamp_code(d.Code, 1, 3);
        for (TRaumE& r : n.RaumE) clamp_code(r.RKippFenAnzE.Code, -1, 3);
    }
    for (THGZE& h : e.HGZE) clamp_code(h.ZugAnz.Code, -1, 20);
    clamp_code(e.RuBE.AnzLayerE.Code, -1, 6);
}

void bound_read_project(TEDaten& e)
{
    undefine_non_finite(e);
    bound_project_counts(e);
}

namespace {

bool named(const char* field, const char* name) { return std::strcmp(field, name) == 0; }

TLayoutRange row_range(TRange r) { return {range_min(r), range_max(r)}; }

// Visits the numbers of a layout in their stored order.
template <typename Layout, typename F>
void each_number(Layout& l, F&& f)
{
    TDrucker::visit_fields(l, [&f](FieldName n, auto& m) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, TZahl>) f(n.name, m);
    });
}

} // namespace

TLayoutRange print_layout_range(int layout, const char* field)
{
    const bool ownLayout = layout > 0;
    if (named(field, "SchriftGrad"))
        return ownLayout ? TLayoutRange{kPrintFontSizeMin, kPrintFontSizeMax} : row_range(TRange::FontSize);
    if (named(field, "Durchschuss")) return {range_min(TRange::PrintLeading), kPrintLeadingMax};
    if (named(field, "AdrSchriftGrad")) return row_range(TRange::FontSize);
    if (named(field, "AdrDurchschuss")) return row_range(TRange::PrintLeading);
    // Any name not listed above lands here, so a new number that is not a position needs its own
    // line.
    return row_range(TRange::PrintPosition);
}

std::vector<TLayoutValueReplaced> bound_print_layouts(Arr<TDrucker, 0, 3>& layouts, const Arr<TDrucker, 0, 3>& before)
{
    std::vector<TLayoutValueReplaced> replaced;
    for (int i = Arr<TDrucker, 0, 3>::lo; i <= Arr<TDrucker, 0, 3>::hi; ++i) {
        std::vector<double> old;
        each_number(before[i], [&old](const char*, const TZahl& z) { old.push_back(z.Value); });
        // Pairs each number with its old value by position, which works because both walks follow
        // the same field list.
        std::size_t k = 0;
        each_number(layouts[i], [&](const char* name, TZahl& z) {
            const double previous = old[k++];
            const TLayoutRange r = print_layout_range(i, name);
            if (in_bounds(z.Value, r.Min, r.Max)) return;
            const double kept = in_bounds(previous, r.Min, r.Max) ? previous : into_bounds(z.Value, r.Min, r.Max);
            // Recorded before the assignment, while z.Value still holds what was read.
            replaced.push_back({i, name, z.Value, r, kept});
            z.Value = kept;
        });
    }
    return replaced;
}

} // namespace vx
