/*
 * Builds for each heat generator two linked lists of items, the way its flue gas takes and the way
 * its combustion air takes, and answers queries on the flue lists. P_BuildPaths drives it: it
 * empties the old lists, builds the flue paths, numbers the air ducts after the highest flue item,
 * then builds the air paths, several of which are reversed copies of flue paths. That order is
 * binding, since each step reads what the one before it wrote. WerzPaths and LvbDuctBase hold the
 * result, and PathEntriesUsed remembers how far the lists were filled.
 */
#include "calc/topology/flue_paths.h"

#include "air/air_service.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {

// Entries of one half, indexed from 1 to 136.
constexpr std::int32_t kSlots = 136;

// Paths exist for heat generators 1 to 30, so a count outside that range is cut before it serves
// as a loop limit.
std::int32_t werz_limit() { return std::clamp(f_WerzCount(), 0, 30); }

// Looks at item and kind alone, so an entry that holds nothing but a link still counts as empty;
// entry_blank below is the stricter test.
bool entry_empty(const TWerzPathHalf& h, std::int32_t j) { return h.Items[j] == 0 && h.Arten[j] == 0; }

void clear_entry(TWerzPathHalf& h, std::int32_t j)
{
    h.Items[j] = 0;
    h.Arten[j] = 0;
    h.AnfRef[j] = 0;
    h.AnfArt[j] = 0;
    h.EndRef[j] = 0;
    h.EndArt[j] = 0;
}

// Appends an entry to a flue path: its begin link is also the end link of
// the entry before it; then the draught-stabiliser split. Entries beyond the
// fixed path length are dropped (no real installation comes near it).
void add_flue_entry(TWerzPathHalf& h, std::int32_t& j, std::int32_t item, char kind, std::int32_t ref, char art)
{
    if (j >= kSlots) return;
    ++j;
    h.Items[j] = item;
    h.Arten[j] = kind;
    h.AnfRef[j] = ref;
    h.AnfArt[j] = art;
    // After a split the entry before this one is the second half, so it gets the end link while
    // the first half keeps its "N". An item split into entries 1 and 2 is thus closed at entry 2
    // when entry 3 is added.
    if (j > 1) {
        h.EndRef[j - 1] = ref;
        h.EndArt[j - 1] = art;
    }
    // May move j on by one, so callers must go on with the updated j.
    P_SplitAtNLV(j, h);
}

// Common-line sections k1..k2 of strand s (clamped to its common line),
// as connecting-piece numbers in the order k1 .. k2.
std::string common_letters(std::int32_t s, std::int32_t k1, std::int32_t k2)
{
    std::string letters;
    const std::int32_t c = f_StrandCommonVerbCount(s);
    if (c <= 0) return letters;
    const std::int32_t lo = std::max(1, std::min(k1, k2)), hi = std::min(c, std::max(k1, k2));
    // Clamping can leave nothing: sections 3 to 4 of a line with 2 sections give lo 3 and hi 2.
    if (lo > hi) return letters;
    // The direction follows the limits as passed in, not the clamped ones.
    if (k1 <= k2)
        for (std::int32_t k = lo; k <= hi; ++k) letters += vx::element_letter(f_CommonVerbNumber(s, k));
    else
        for (std::int32_t k = hi; k >= lo; --k) letters += vx::element_letter(f_CommonVerbNumber(s, k));
    return letters;
}

// Reads back one character written by common_letters; the path builder takes those strings apart
// character by character, so both encodings must match.
std::int32_t letter_number(char c) { return f_DigitValue(c); }

std::int32_t duct_count(std::int32_t r) { return f_LvbDuctSectionCount(r); }
} // namespace

bool vx::flue_path_has_entry(std::int32_t w, std::int32_t a, char art)
{
    if (w < 1 || w > 30) return false;
    const auto& p = WerzPaths[w].Abgas;
    for (std::int32_t j = 1, last = vx::flue_path_last_entry(w); j <= last; ++j) {
        // Empty entries are skipped and do not end the search, because the last entry in use may
        // belong to a longer air path. It also keeps item 0 with kind 0 from matching.
        if (entry_empty(p, j)) continue;
        if (p.Items[j] == a && p.Arten[j] == art) return true;
    }
    return false;
}

// Doubles the entry at count when the draught stabiliser sits in its item. Both halves carry the
// same item and kind and meet in an "N" link without a reference. The end link of the second half
// is left to the next added entry or to the closing "F". In the last slot there is no room for a
// second half, so the entry stays whole.
void P_SplitAtNLV(std::int32_t& count, TWerzPathHalf& half)
{
    const std::int32_t j = count;
    if (j < 1 || j >= kSlots || !f_NLVInItem(half.Items[j])) return;
    half.Items[j + 1] = half.Items[j];
    half.Arten[j + 1] = half.Arten[j];
    half.AnfRef[j + 1] = 0;
    half.AnfArt[j + 1] = 'N';
    half.EndRef[j] = 0;
    half.EndArt[j] = 'N';
    count = j + 1;
}

// Writes each path in flow direction: the generator's own connecting piece, the common line
// towards the chimney, the chimney items from its strand upwards, then the extension piece.
// Entries are written from the front of each half, so the halves must have been emptied before.
void P_BuildFluePaths()
{
    const auto& k = EDaten.KonzepE;
    const std::int32_t strands = std::clamp(f_StrandCount(), 0, 30);
    for (std::int32_t w = 1; w <= werz_limit(); ++w) {
        TWerzPath& path = WerzPaths[w];
        TWerzPathHalf& h = path.Abgas;
        std::int32_t j = 0;
        const std::int32_t s = f_StrandOfWerz(w);
        path.Strang = s;
        const std::int32_t p = f_WerzPosInStrand(s, w);
        const bool verbst = f_HasVerbst();
        if (verbst && s >= 1) {
            const std::int32_t d = k.VerbSubAbs[std::clamp(s, 1, 30)].Code;
            const std::int32_t c = f_StrandCommonVerbCount(s);
            // The common line is cut at d and both parts are walked backwards below. With d = 2,
            // position p = 3 and 4 common sections, first holds section 1 and second holds 2, 3,
            // 4, so the path runs own piece, 4, 3, 2, 1, chimney.
            const std::string first = d > 1 ? common_letters(s, 1, d - 1) : std::string();
            const std::string second = c >= d ? common_letters(s, d, p + d - 1) : std::string();
            // Connecting piece v is item v + 33, so piece 1 is item 34, directly above the
            // extension piece's item 33.
            add_flue_entry(h, j, f_WerzOwnVerbNumber(s, p) + 33, 'V', w, 'W');
            const bool farthestOnKind2 = f_IsStrandKind2(s) && p == f_StrandWerzCount(s);
            for (auto it = second.rbegin(); it != second.rend(); ++it) {
                const std::int32_t v = letter_number(*it);
                const std::int32_t n = f_NodeAtVerbEnd(v);
                // A section with no node at its end is a plain transition "U". With a node, the
                // second entry of the path gets "T", unless the generator is the last one on a
                // strand of kind 2; all further ones keep "D".
                char art = 'D';
                if (n == 0)
                    art = 'U';
                else if (j + 1 == 2)
                    art = farthestOnKind2 ? 'D' : 'T';
                add_flue_entry(h, j, v + 33, 'V', n, art);
            }
            for (auto it = first.rbegin(); it != first.rend(); ++it)
                add_flue_entry(h, j, letter_number(*it) + 33, 'V', 0, 'U');
        }
        // A generator on strand 2 of 3 enters the chimney at item 2 and then passes item 3; the
        // items below its strand are not on its path.
        for (std::int32_t c = std::max(s, 1); c <= strands; ++c) {
            if (!verbst)
                add_flue_entry(h, j, c, 'S', w, 'W');
            else if (c == s)
                add_flue_entry(h, j, c, 'S', c,
                               s == 1 && f_NLVActive() && k.NLV.EinbauOrt.Code == 12 ? 'X' : 'T');
            else
                add_flue_entry(h, j, c, 'S', c, 'D');
        }
        // The additional chimney sections are numbered after the strands: with 2 strands and code
        // 3 they are items 3 and 4.
        for (std::int32_t c = 2; c <= k.SchoSubAbs.Code; ++c) add_flue_entry(h, j, strands + c - 1, 'S', 0, 'U');
        if (k.Verlaengerung.Code == 2) add_flue_entry(h, j, 33, 'S', 0, 'U');
        // No later entry closes the last one, so its end link is set here; a path without entries
        // stays blank.
        if (j >= 1) {
            h.EndRef[j] = 0;
            h.EndArt[j] = 'F';
        }
    }
}

std::int32_t f_PathItemCount(std::int32_t w)
{
    if (w < 1 || w > 30) return 0;
    // Searched from the back, so the result is the position of the last filled entry.
    const auto& h = WerzPaths[w].Luft;
    for (std::int32_t j = kSlots; j >= 1; --j)
        if (h.Items[j] > 0) return j;
    return 0;
}

void P_ReverseAirPath(std::int32_t w)
{
    if (w < 1 || w > 30) return;
    const std::int32_t n = f_PathItemCount(w);
    // The copy is needed because the entries change places within the same half.
    const TWerzPathHalf old = WerzPaths[w].Luft;
    TWerzPathHalf& h = WerzPaths[w].Luft;
    for (std::int32_t i = 1; i <= kSlots; ++i) clear_entry(h, i);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t o = n - i + 1;
        h.Items[i] = old.Items[o];
        h.Arten[i] = old.Arten[o];
        // Begin and end links swap along with the order. Of three entries, the new first is the
        // old third, and its begin is what used to be the old third's end.
        h.AnfRef[i] = old.EndRef[o];
        h.AnfArt[i] = old.EndArt[o];
        h.EndRef[i] = old.AnfRef[o];
        h.EndArt[i] = old.AnfArt[o];
    }
}

bool f_IsAnnularGapItem(std::int32_t a)
{
    // The range is tested before the item number is used as an index.
    if (a < 0 || a > 95) return false;
    const std::int32_t route = f_SManAirPath(a);
    return (route == 1 || route == 2) && EDaten.RiSpaMatB[a] == 530;
}

// Needs finished flue paths for the copying cases and the duct bases for cases 23 and 24. Those
// two leave some link fields unwritten and rely on the half having been emptied beforehand.
void P_BuildAirPaths()
{
    const std::int32_t code = EDaten.KonzepE.Luftfuehrung.Code;
    for (std::int32_t w = 1; w <= werz_limit(); ++w) {
        TWerzPath& path = WerzPaths[w];
        TWerzPathHalf& h = path.Luft;
        switch (code) {
        case 21:
        case 26: {
            // Air flows down the annular gap of the chimney items that have
            // one; above the first item without a gap it cannot come from
            // the chimney.
            h = path.Abgas;
            bool cut = false;
            for (std::int32_t j = 1; j <= kSlots; ++j) {
                if (h.Arten[j] != 'S') continue;
                if (!cut && !f_IsAnnularGapItem(h.Items[j])) cut = true;
                if (cut) clear_entry(h, j);
            }
            P_ReverseAirPath(w);
            // After the cut and the reversal the first entry would still begin with the link to
            // what followed it on the flue path, so the inlet is written over it. This happens
            // even when no item is left, which gives an entry that is empty but not blank.
            h.AnfRef[1] = 0;
            h.AnfArt[1] = 'F';
            break;
        }
        case 12:
        case 22:
            h = path.Abgas;
            for (std::int32_t j = 1; j <= kSlots; ++j)
                if (h.Arten[j] == 'S') clear_entry(h, j);
            P_ReverseAirPath(w);
            h.AnfRef[1] = 0;
            h.AnfArt[1] = code == 12 ? 'R' : 'F';
            break;
        case 23: {
            const std::int32_t r = f_WARaumOfLetter(w);
            const std::int32_t n = duct_count(r);
            // The ducts are already numbered in air direction, from the inlet at 1 to the
            // generator at n, so this path needs no reversal. A single duct gets both the "F"
            // begin and the "W" end.
            for (std::int32_t i = 1; i <= n; ++i) {
                h.Items[i] = LvbDuctBase[r] + i;
                h.Arten[i] = 'L';
                h.AnfArt[i] = 'U';
                h.EndArt[i] = 'U';
            }
            if (n >= 1) {
                h.AnfArt[1] = 'F';
                h.EndRef[n] = w;
                h.EndArt[n] = 'W';
            }
            break;
        }
        // Built from the generator outwards and then reversed. With p = 1, d = 1, 3 common
        // sections and 2 ducts it collects own piece, sections 2 and 3, ducts 2 and 1; the air
        // then passes duct 1, duct 2, section 3, section 2, own piece.
        case 24: {
            const std::int32_t s = f_StrandOfWerz(w);
            path.Strang = s;
            const std::int32_t p = f_WerzPosInStrand(s, w);
            const std::int32_t r = f_WARaumOfLetter(w);
            const std::int32_t n = duct_count(r);
            std::int32_t j = 0;
            if (s >= 1 && p >= 1) {
                const std::int32_t d = EDaten.KonzepE.VerbSubAbs[std::clamp(s, 1, 30)].Code;
                ++j;
                h.Items[j] = f_WerzOwnVerbNumber(s, p) + 33;
                h.Arten[j] = 'V';
                h.AnfRef[j] = w;
                h.AnfArt[j] = 'W';
                h.EndRef[j] = f_NodeAtVerbEnd(f_CommonVerbNumber(s, p + d - 1));
                h.EndArt[j] = 'T';
                const std::int32_t c = f_StrandCommonVerbCount(s);
                for (std::int32_t k = p + d; k <= c && j < kSlots; ++k) {
                    const std::int32_t v = f_CommonVerbNumber(s, k);
                    ++j;
                    h.Items[j] = v + 33;
                    h.Arten[j] = 'V';
                    h.AnfRef[j] = h.EndRef[j - 1];
                    h.AnfArt[j] = h.EndArt[j - 1];
                    h.EndRef[j] = f_NodeAtVerbEnd(v);
                    h.EndArt[j] = 'D';
                }
            }
            for (std::int32_t i = n; i >= 1 && j < kSlots; --i) {
                ++j;
                h.Items[j] = LvbDuctBase[r] + i;
                h.Arten[j] = 'L';
                // The duct nearest the connecting pieces takes over the end link of the last one,
                // so both sides of that joint name the same node. Without connecting pieces it
                // gets a plain "U".
                if (i == n && j > 1) {
                    h.AnfRef[j] = h.EndRef[j - 1];
                    h.AnfArt[j] = h.EndArt[j - 1];
                } else {
                    h.AnfArt[j] = 'U';
                }
                h.EndArt[j] = i == 1 ? 'F' : 'U';
            }
            P_ReverseAirPath(w);
            break;
        }
        default: break; // 11, 25 and the rest: combustion air from the room, no path
        }
    }
}

namespace {

// j in 1..kSlots (asked for every heat generator's two halves on every
// build: read without the bounds test).
bool entry_blank(const TWerzPathHalf& h, std::int32_t j)
{
    // The raw array counts from 0, the entries from 1.
    const auto k = static_cast<std::size_t>(j - 1);
    return h.Items.data[k] == 0 && h.Arten.data[k] == 0 && h.AnfRef.data[k] == 0 && h.AnfArt.data[k] == 0 &&
           h.EndRef.data[k] == 0 && h.EndArt.data[k] == 0;
}

// Empties entries 1..used and any filled entries that follow them (written
// by someone other than the build), so the path reads as if cleared whole.
void clear_half(TWerzPathHalf& h, std::int32_t used)
{
    // With caches off the whole half is emptied; with them on, the remembered count is enough and
    // the loop below adds filled entries that follow directly.
    std::int32_t last = vx::run_caches_on() ? std::clamp(used, 0, kSlots) : kSlots;
    while (last < kSlots && !entry_blank(h, last + 1)) ++last;
    for (std::int32_t j = 1; j <= last; ++j) clear_entry(h, j);
}

std::int32_t entries_in_use(const TWerzPathHalf& h)
{
    // Counts from the front and stops at the first blank entry, so anything behind a gap is not
    // included.
    std::int32_t n = 0;
    while (n < kSlots && !entry_blank(h, n + 1)) ++n;
    return n;
}

} // namespace

std::int32_t vx::flue_path_last_entry(std::int32_t w)
{
    if (w < 1 || w > 30) return 0;
    const TWerzPathHalf& h = WerzPaths[w].Abgas;
    // The remembered count is the larger of the flue and air halves, so it may reach past the end
    // of the flue path; callers have to test the entries for being empty.
    std::int32_t last = std::clamp(vx::gCalc.Caches.PathEntriesUsed[w], 0, kSlots);
    while (last < kSlots && !entry_blank(h, last + 1)) ++last;
    return last;
}

void P_BuildPaths()
{
    // The paths take 120 kB; a build writes a few entries at the front of
    // each, so only those are emptied again.
    for (std::int32_t w = 1; w <= 30; ++w) {
        TWerzPath& path = WerzPaths[w];
        path.Strang = 0;
        // The old count is needed for both halves and may be reset to 0 only after them.
        clear_half(path.Abgas, vx::gCalc.Caches.PathEntriesUsed[w]);
        clear_half(path.Luft, vx::gCalc.Caches.PathEntriesUsed[w]);
        vx::gCalc.Caches.PathEntriesUsed[w] = 0;
    }
    P_BuildFluePaths();
    for (std::int32_t r = 1; r <= 30; ++r) LvbDuctBase[r] = 0;
    std::int32_t m = 0;
    // Only the flue paths just built hold entries, each from entry 1 on.
    for (std::int32_t w = 1; w <= werz_limit(); ++w) {
        const TWerzPathHalf& h = WerzPaths[w].Abgas;
        for (std::int32_t j = 1, n = entries_in_use(h); j <= n; ++j) m = std::max(m, h.Items[j]);
    }
    // Each room's ducts follow those of the room before, so no number is used twice. If the
    // highest flue item is 40 and rooms 1 and 2 have 3 and 2 ducts, the bases are 40 and 43 and
    // the ducts are items 41 to 43 and 44 to 45.
    for (std::int32_t r = 1; r <= std::clamp(f_WARaumCount(), 0, 30); ++r) {
        LvbDuctBase[r] = m;
        m += duct_count(r);
    }
    P_BuildAirPaths();
    // Kept for the next build, which empties that many entries, and for flue_path_last_entry,
    // which starts its search there.
    for (std::int32_t w = 1; w <= werz_limit(); ++w)
        vx::gCalc.Caches.PathEntriesUsed[w] = std::max(entries_in_use(WerzPaths[w].Abgas), entries_in_use(WerzPaths[w].Luft));
}

// ---- queries --------------------------------------------------------------

std::int32_t f_PathEntryNode(std::int32_t w)
{
    if (w < 1 || w > 30) return -1;
    const auto& h = WerzPaths[w].Abgas;
    for (std::int32_t j = 1; j <= kSlots; ++j) {
        if (entry_empty(h, j)) return -1;
        // The first begin link of kind "T" or "D" decides; other kinds, such as "X" at a chimney
        // item, are passed over.
        if (h.AnfArt[j] == 'T' || h.AnfArt[j] == 'D') return h.AnfRef[j];
    }
    return -1;
}

std::int32_t f_PathEntryItem(std::int32_t w)
{
    if (w < 1 || w > 30) return 0;
    const auto& h = WerzPaths[w].Abgas;
    for (std::int32_t j = 1; j <= kSlots; ++j) {
        if (entry_empty(h, j)) break;
        if (h.AnfArt[j] == 'T' || h.AnfArt[j] == 'D') return h.Items[j];
    }
    // Without such a link the first item of the path is the answer, which is 0 for an empty path.
    return h.Items[1];
}

std::int32_t f_PathOwnVerb(std::int32_t w)
{
    if (w < 1 || w > 30) return -1;
    const auto& h = WerzPaths[w].Abgas;
    // The own connecting piece can stand only in entry 1; a path that starts in the chimney gives
    // -1.
    return h.Arten[1] == 'V' ? h.Items[1] - 33 : -1;
}

std::int32_t f_WerzOfOwnVerb(std::int32_t v)
{
    // Inverse of f_PathOwnVerb; the lowest matching generator is returned, and -1 when there is
    // none.
    for (std::int32_t w = 1; w <= werz_limit(); ++w)
        if (WerzPaths[w].Abgas.Arten[1] == 'V' && WerzPaths[w].Abgas.Items[1] == v + 33) return w;
    return -1;
}

void P_WerzLettersUsingItem(std::int32_t a, std::string& letters)
{
    // Each generator adds at most one letter, in ascending order, whether the item is a connecting
    // piece or a chimney item on its path.
    letters.clear();
    for (std::int32_t w = 1; w <= werz_limit(); ++w)
        if (vx::flue_path_has_entry(w, a, 'V') || vx::flue_path_has_entry(w, a, 'S')) letters += f_DigitChar(w);
}

void P_PathVerbLetters(std::int32_t w, std::string& letters)
{
    letters.clear();
    if (w < 1 || w > f_WerzCount() || w > 30) return;
    const auto& h = WerzPaths[w].Abgas;
    for (std::int32_t j = 1; j <= kSlots; ++j) {
        if (h.Arten[j] != 'V') continue;
        letters += f_DigitChar(h.Items[j] - 33);
        // Stops after the first piece that ends at a reference, a node or the chimney strand;
        // pieces joined by plain transitions have reference 0 and are collected together.
        if (h.EndRef[j] != 0) break;
    }
}
