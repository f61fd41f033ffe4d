/*
 * Turns the few strand numbers in EDaten.KonzepE into running numbers, positions and letters for
 * heat generators, connecting pieces, nodes and rooms. Strand counts feed the per-strand offsets,
 * these feed the number functions, and the letter strings list those numbers in position order.
 * The reverse lookups (strand of, position in) search these strings, so numbering and string order
 * must change together. Results are computed anew on each call, except where gCalc.Caches holds
 * run facts. Two functions go beyond topology: f_CheckWerzKategorie71 writes to the project, and
 * f_NLVOnConnectedPath needs the flue paths built first.
 */
#include "calc/topology/installation_topology.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/topology/flue_paths.h"
#include "chimney/chimney_service.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {

// Highest index used in the per-strand arrays, which are read from 1. f_StrandCount is clamped to
// it, so loops up to that count stay within the arrays.
constexpr std::int32_t kMaxStrands = 30;

// The lower bound wins when hi is below lo, so an empty range yields lo; std::clamp would be
// undefined there.
std::int32_t clamp_into(std::int32_t x, std::int32_t lo, std::int32_t hi) { return std::max(lo, std::min(x, hi)); }

// Strand code of s (kind * 100 + heat generators); 0 outside the stored array.
std::int32_t strand_code(std::int32_t s)
{
    return s >= 1 && s <= kMaxStrands ? EDaten.KonzepE.AnzWiE[s].Code : 0;
}

std::int32_t strand_kind(std::int32_t s) { return strand_code(s) / 100; }

// d_s: common-line sections between the chimney and the first junction.
std::int32_t strand_sub_sections(std::int32_t s)
{
    return s >= 1 && s <= kMaxStrands ? EDaten.KonzepE.VerbSubAbs[s].Code : 0;
}

// First connecting-piece number of strand s, less one.
std::int32_t verb_base(std::int32_t s)
{
    // With strand 1 coded 103 and strand 2 coded 202, each with one sub-section, strand 1 takes 3
    // own pieces and 3 common sections. The base of strand 2 is then 6 and its first piece is
    // number 7.
    std::int32_t base = 0;
    for (std::int32_t i = 1; i < s && i <= kMaxStrands; ++i)
        base += f_StrandWerzCount(i) + f_StrandCommonVerbCount(i);
    return base;
}

// Heat generators on the strands before s. With codes 103 and 202 the base of strand 2 is 3, so
// its heat generators are 4 and 5.
std::int32_t werz_base(std::int32_t s)
{
    std::int32_t base = 0;
    for (std::int32_t i = 1; i < s && i <= kMaxStrands; ++i) base += f_StrandWerzCount(i);
    return base;
}

// The room list's set of room r, or nullptr outside the stored array.
const TE2BVar* room_set(std::int32_t r)
{
    // The list is stored in reverse: with 3 rooms, room 1 is entry 3. Only the array bounds are
    // checked here, so r = 0 would give entry 4; callers that need a real room must check r
    // themselves.
    const std::int32_t i = f_WARaumCount() - r + 1;
    return i >= 1 && i <= 30 ? &EDaten.E2B.WARaumES[i] : nullptr;
}

// Strand s and junction position j of a node; j = 0 for a base node, -1 when
// no strand holds the node.
struct NodePlace {
    // The defaults match what the lookups return for an unknown node, so callers test s <= 0 first
    // and then j.
    std::int32_t s = 0;
    std::int32_t j = -1;
};
NodePlace node_place(std::int32_t node)
{
    return {f_StrandOfNode(node), f_NodePosInStrand(node)};
}

} // namespace

// ---- letters --------------------------------------------------------------

char vx::element_letter(std::int32_t n) { return f_DigitChar(n); }

bool vx::has_letter(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

// The range test comes first because a number beyond the alphabet has no letter; such an element
// counts as absent.
bool vx::has_element(std::string_view letters, std::int32_t n)
{
    return n >= 0 && n < kDigitAlphabetSize && has_letter(letters, element_letter(n));
}

std::int32_t vx::letter_position(std::string_view letters, char c)
{
    const auto p = letters.find(c);
    return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p) + 1;
}

// For example "bAb C" with allowed "Ab" becomes "bAC", is sorted to "ACb" and ends as "Ab".
std::string vx::reduce_letter_set(std::string_view text, std::string_view allowed)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && !has_letter(out, c)) out += c;
    // Compared as unsigned bytes, because plain char may be signed and would then sort the CP1252
    // characters above 127 before the digits.
    std::sort(out.begin(), out.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    out.erase(std::remove_if(out.begin(), out.end(), [&](char c) { return !has_letter(allowed, c); }), out.end());
    return out;
}

void vx::remove_letters_of(std::string_view letters, std::string& text)
{
    // One occurrence goes per letter listed: "AAB" without "A" leaves "AB". A letter set without
    // repeats loses the element completely.
    for (char c : letters) {
        const auto p = text.find(c);
        if (p != std::string::npos) text.erase(p, 1);
    }
}

// For a single strand 103 with one sub-section, heat generator 1 has position 3: own piece 1, then
// common sections 4, 5 and 6. With code 203 the line has only two sections, so the path is 1, 4,
// 5.
std::string vx::werz_verb_path_letters(std::int32_t w)
{
    std::string letters;
    if (!f_HasVerbst() || w < 1 || w > f_WerzCount()) return letters;
    const std::int32_t s = f_StrandOfWerz(w);
    const std::int32_t p = f_WerzPosInStrand(s, w);
    if (s <= 0 || p <= 0) return letters;
    letters += element_letter(f_WerzOwnVerbNumber(s, p));
    // The flue gas leaves through the junction of its own piece: common-line
    // sections p + d - 1 (clamped to the strand's line) down to the chimney.
    const std::int32_t last = std::min(p + strand_sub_sections(s) - 1, f_StrandCommonVerbCount(s));
    for (std::int32_t k = last; k >= 1; --k) letters += element_letter(f_CommonVerbNumber(s, k));
    return letters;
}

// ---- mode predicates ------------------------------------------------------

bool f_IsSingleWerz() { return f_WerzCount() == 1; }
bool f_IsMultiWerz() { return !f_IsSingleWerz(); }
bool f_SingleWerzAsMFB() { return CommonData3.BerEfbAlsEfb.Code != 2; }
bool f_IsEFBCalc()
{
    // While run facts are held, the stored answer wins over the project, so edits to the project
    // don't show here until the facts are released. f_IsIndustrial works the same way.
    if (vx::gCalc.Caches.RunFactsHeld) return vx::gCalc.Caches.RunSingleInlet != 0;
    return f_IsSingleWerz() && !f_SingleWerzAsMFB();
}
bool f_IsMFBCalc() { return !f_IsEFBCalc(); }
bool f_IsLuftfuehrung21() { return EDaten.KonzepE.Luftfuehrung.Code == 21; }
bool f_IsLuftfuehrung26() { return EDaten.KonzepE.Luftfuehrung.Code == 26; }
bool f_IsLuftfuehrung22To25()
{
    const std::int32_t c = EDaten.KonzepE.Luftfuehrung.Code;
    return c >= 22 && c <= 25;
}
bool f_IsLuftversorgung2() { return EDaten.KonzepE.Luftversorgung.Code == 2; }
// The OEM edition counts as domestic whatever the project's code says, and f_IsIndustrial excludes
// it in the same way when it reads the project.
bool f_IsDomestic() { return vx::gEngineContext.oemEdition() || EDaten.KonzepE.HausIndustrie.Code == 1; }
bool f_IsIndustrial()
{
    if (vx::gCalc.Caches.RunFactsHeld) return vx::gCalc.Caches.RunIndustrial != 0;
    return !vx::gEngineContext.oemEdition() && EDaten.KonzepE.HausIndustrie.Code == 2;
}
bool f_IsSingleStrand() { return f_StrandCount() == 1; }
// Reads the stored code directly, so unlike f_StrandWerzCount it doesn't check that s lies within
// the current strand count.
bool f_StrandHasOneWerz(std::int32_t s) { return strand_code(s) % 100 == 1; }
bool f_IsStrandKind1(std::int32_t s) { return strand_kind(s) == 1; }
bool f_IsStrandKind2(std::int32_t s) { return strand_kind(s) == 2; }

// Also true when there are no strands at all.
bool f_AllStrandsOneVerbSubAbs()
{
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s)
        if (strand_sub_sections(s) != 1) return false;
    return true;
}

bool f_NoASDInVerb() { return !(f_ASDVorh() && f_ASDInVerb(1)); }

bool f_VerbstOptional() { return f_IsSingleWerz() || f_LageVerlaufIs4(); }
// Where connecting pieces are not optional they count as present whatever VerbstVorhanden holds;
// the flag decides only for a single heat generator or when f_LageVerlaufIs4 holds.
bool f_HasVerbst() { return !f_VerbstOptional() || EDaten.VerbstVorhanden.Code == 2; }
bool f_AKItemPresent(std::int32_t a) { return f_HasVerbst() || f_AKItemKind(a) != 1; }

bool f_WerzIsConnected(std::int32_t w)
{
    return w >= 1 && w <= 30 && EDaten.WerzIstAngeschlossen[w].Code == 2;
}

std::int32_t f_ConnectedWerzCount()
{
    std::int32_t n = 0;
    for (std::int32_t w = 1; w <= f_WerzCount(); ++w)
        if (f_WerzIsConnected(w)) ++n;
    return n;
}

bool f_WerzKategorie71Allowed()
{
    // Category 71 (several heat generators on one shared air-flue system,
    // each on a strand of its own) needs that very shape of installation.
    const std::int32_t strands = f_StrandCount();
    // The section count also excludes kind 1. Two strands coded 201 with one sub-section have 2
    // sections in all, one own piece each, and pass; coded 101 each gains a common section, giving
    // 4, and fails.
    return f_WerzCount() > 1 && f_IsDomestic() && f_IsLuftfuehrung21() && f_NoASDInVerb() &&
           f_WerzCount() == strands && f_VerbSectionCount(0) == strands && f_AllStrandsOneVerbSubAbs();
}

bool f_CheckWerzKategorie71()
{
    const bool allowed = f_WerzKategorie71Allowed();
    if (!allowed) {
        // The bound of 30 keeps the loop within the stored heat generators, since 30 strands could
        // add up to more.
        const std::int32_t n = std::min<std::int32_t>(f_WerzCount(), 30);
        for (std::int32_t w = 1; w <= n; ++w) {
            TWerzE& werz = EDaten.WerzE[w];
            // Runs before the reset below, so the call receives the preselection as it stood,
            // possibly still 71.
            if (werz.Kategorie.Code == 71) vx::gEngineContext.editionFuel(werz.KategorieVorwahl, werz.Brennstoff);
            // The preselection alone decides here, and both codes are then set to 70 together so
            // that they agree.
            if (werz.KategorieVorwahl.Code == 71) {
                werz.KategorieVorwahl.Code = 70;
                werz.Kategorie.Code = 70;
            }
        }
    }
    return allowed;
}

// Whether the stabiliser can act on a heat generator in use. It looks up the built flue paths, so
// P_BuildPaths must have run for the current topology.
bool f_NLVOnConnectedPath()
{
    const TKonzepE& k = EDaten.KonzepE;
    if (k.NLVVorh.Code != 2) return false;
    // Only the units digit of the place code tells a connecting piece (1) from the rest. Anywhere
    // else the answer is true without looking at the connected heat generators.
    if (k.NLV.EinbauOrt.Code % 10 != 1) return true;
    // In a connecting piece the stabiliser draws secondary air only when some
    // connected heat generator's flue gas passes that piece.
    const std::int32_t item = f_VerbToAKItem(k.NLV.EinbauAbsNr.Code);
    for (std::int32_t w = 1; w <= std::min<std::int32_t>(f_WerzCount(), 30); ++w)
        if (f_WerzIsConnected(w) && vx::flue_path_has_entry(w, item, 'V')) return true;
    return false;
}

// ---- counts ---------------------------------------------------------------

std::int32_t f_StrandCount() { return clamp_into(EDaten.KonzepE.xAnzE.Code, 0, kMaxStrands); }

std::int32_t f_StrandWerzCount(std::int32_t s)
{
    if (s < 1 || s > f_StrandCount()) return 0;
    const std::int32_t code = strand_code(s);
    // A code of 0 or less means an empty strand; the test also keeps the remainder from going
    // negative. Code 203 gives 3.
    return code <= 0 ? 0 : code % 100;
}

std::int32_t f_WerzCount()
{
    // A negative value marks the cache as unset, so a held count of 0 is still valid. Everything
    // built on this count, such as f_IsSingleWerz and f_StrandOfWerz, follows the held value.
    if (vx::gCalc.Caches.RunWerzCount >= 0) return vx::gCalc.Caches.RunWerzCount;
    std::int32_t n = 0;
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s) n += f_StrandWerzCount(s);
    return n;
}

std::int32_t f_StrandCommonVerbCount(std::int32_t s)
{
    if (s < 1) return -1;
    const std::int32_t n = f_StrandWerzCount(s);
    const std::int32_t d = strand_sub_sections(s);
    // Three heat generators and one sub-section give 3 sections on kind 1 and 2 on any other kind.
    // The fallback below applies for one heat generator without sub-sections, where -1 becomes 0.
    if (f_IsStrandKind1(s)) return n + d - 1;
    // The farthest heat generator continues the common line straight into
    // the last junction, which saves one section.
    return n + d - 2 < 0 ? n + d - 1 : n + d - 2;
}

// Uses the kind-1 formula for every strand kind, so on other kinds it can exceed
// f_StrandCommonVerbCount by one.
std::int32_t f_StrandLastCommonVerb(std::int32_t s) { return f_StrandWerzCount(s) + strand_sub_sections(s) - 1; }

std::int32_t f_StrandVerbSectionCount(std::int32_t s) { return f_StrandWerzCount(s) + f_StrandCommonVerbCount(s); }

// A running total up to strand s, not the count of one strand; s <= 0 asks for the whole
// installation. Strands 103 and 202 with one sub-section each give 6 for s = 1 and 9 for s = 2 or
// 0.
std::int32_t f_VerbSectionCount(std::int32_t s)
{
    const std::int32_t last = s <= 0 ? f_StrandCount() : std::min(s, f_StrandCount());
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= last; ++i) n += f_StrandVerbSectionCount(i);
    return n;
}

std::int32_t f_StrandJunctionCount(std::int32_t s)
{
    // The sub-sections before the first junction end at no junction, except the last of them. With
    // 4 common sections and 2 sub-sections there are 3 junctions.
    return f_StrandCommonVerbCount(s) - strand_sub_sections(s) + 1;
}

// The extra one is the strand's base node at the chimney, so summing this over the strands gives
// the node count.
std::int32_t f_StrandNodesPlusOne(std::int32_t s) { return f_StrandJunctionCount(s) + 1; }

std::int32_t f_NodeCount()
{
    std::int32_t n = 0;
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s) n += f_StrandNodesPlusOne(s);
    return n;
}

std::int32_t f_SchoSectionCount()
{
    return std::max(0, f_StrandCount() + EDaten.KonzepE.SchoSubAbs.Code - 1);
}

std::int32_t f_WARaumCount()
{
    const std::int32_t n = EDaten.E2B.WARaumEN;
    // A count beyond the stored array is treated as a single room, not cut to 30.
    if (n > 30) return 1;
    return std::max(0, n);
}

std::int32_t f_WARaumWerzCount(std::int32_t r)
{
    // Rejects numbers outside the room list first, because f_WARaumLetterCount checks only the
    // array bounds. The result is the length of the letter set, so a blank or repeated letter
    // would count too.
    if (r < 1 || r > f_WARaumCount()) return 0;
    return f_WARaumLetterCount(r);
}

std::int32_t f_WARaumLetterCount(std::int32_t r)
{
    const TE2BVar* set = room_set(r);
    return set ? static_cast<std::int32_t>(set->Text.size()) : 0;
}

// ---- running numbers and positions ----------------------------------------

std::int32_t f_WerzNumber(std::int32_t s, std::int32_t k)
{
    const std::int32_t n = f_StrandWerzCount(s);
    if (n <= 0) return 0;
    // Positions count away from the chimney while numbers count towards it. On strand 2 of 103 and
    // 202, position 1 is 3 + 2 - 1 + 1 = 5 and position 2 is 4. A position outside the strand is
    // clamped to its nearest end.
    return werz_base(s) + n - clamp_into(k, 1, n) + 1;
}

std::int32_t f_WerzOwnVerbNumber(std::int32_t s, std::int32_t k)
{
    const std::int32_t n = f_StrandWerzCount(s);
    if (n <= 0) return 0;
    return verb_base(s) + n - clamp_into(k, 1, n) + 1;
}

std::int32_t f_CommonVerbNumber(std::int32_t s, std::int32_t k)
{
    const std::int32_t c = f_StrandCommonVerbCount(s);
    if (c <= 0) return 0;
    // Common sections follow the strand's own pieces. On strand 1 coded 103 with one sub-section,
    // section 1 is 0 + 3 + 3 - 1 + 1 = 6 and section 3 is 4.
    return verb_base(s) + f_StrandWerzCount(s) + c - clamp_into(k, 1, c) + 1;
}

std::int32_t f_StrandVerbNumber(std::int32_t s, std::int32_t k)
{
    const std::int32_t v = f_CommonVerbNumber(s, k);
    // A strand without a common line has just the own piece leading to the chimney, so that piece
    // stands in for section k.
    return v != 0 ? v : f_WerzOwnVerbNumber(s, k);
}

std::int32_t f_NodeNumber(std::int32_t s, std::int32_t j)
{
    const std::int32_t junctions = f_StrandJunctionCount(s);
    // A strand without junctions ends at its base node (a single heat
    // generator on a strand of kind 2 runs straight into the chimney).
    if (j <= 0 || junctions <= 0) return s;
    std::int32_t before = 0;
    for (std::int32_t i = 1; i < s && i <= kMaxStrands; ++i) before += f_StrandJunctionCount(i);
    // Junction numbers start after all base nodes. With strands 103 and 202 and one sub-section
    // each, junctions 1 to 3 of strand 1 are nodes 5, 4 and 3, and the junction of strand 2 is
    // node 6.
    return f_StrandCount() + before + junctions - clamp_into(j, 1, junctions) + 1;
}

std::int32_t f_StrandBaseNode(std::int32_t s) { return s; }

// The place in the letter string is the position k, because P_StrandAllWerzLetters starts at the
// chimney; this undoes f_WerzNumber. 0 means not on this strand.
std::int32_t f_WerzPosInStrand(std::int32_t s, std::int32_t w)
{
    if (w < 0 || w >= kDigitAlphabetSize) return 0;
    std::string letters;
    P_StrandAllWerzLetters(s, letters);
    return vx::letter_position(letters, vx::element_letter(w));
}

std::int32_t f_VerbPosInStrand(std::int32_t s, std::int32_t v)
{
    if (v < 0 || v >= kDigitAlphabetSize) return 0;
    std::string letters;
    P_StrandCommonVerbLetters(s, letters);
    return vx::letter_position(letters, vx::element_letter(v));
}

std::int32_t f_NodePosInStrand(std::int32_t node)
{
    if (node < 1 || node > f_NodeCount()) return -1;
    const std::int32_t s = f_StrandOfNode(node);
    if (s <= 0) return -1;
    std::string letters;
    P_StrandNodeLetters(s, letters);
    // The string starts with the base node, so taking one off gives 0 for the base, 1 for the
    // first junction and -1 for an absent letter.
    return vx::letter_position(letters, vx::element_letter(node)) - 1;
}

// ---- membership -----------------------------------------------------------

std::int32_t f_StrandOfWerz(std::int32_t w)
{
    if (w < 1 || w > f_WerzCount()) return 0;
    std::string letters;
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s) {
        P_StrandAllWerzLetters(s, letters);
        if (vx::has_element(letters, w)) return s;
    }
    return 0;
}

// Searches own pieces and common sections alike. A number too large for the digit alphabet has no
// letter and gives 0, as for an unknown piece.
std::int32_t f_StrandOfVerb(std::int32_t v)
{
    if (v < 1 || v > f_VerbSectionCount(0)) return 0;
    std::string letters;
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s) {
        P_StrandAllVerbLetters(s, letters);
        if (vx::has_element(letters, v)) return s;
    }
    return 0;
}

std::int32_t f_StrandOfNode(std::int32_t node)
{
    if (node < 1 || node > f_NodeCount()) return 0;
    std::string letters;
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s) {
        P_StrandNodeLetters(s, letters);
        if (vx::has_element(letters, node)) return s;
    }
    return 0;
}

// Negative strand numbers pass through unchanged; only 0 and numbers past the last strand are
// moved.
std::int32_t f_StrandOrFirst(std::int32_t s)
{
    if (s == 0) return 1;
    if (s > f_StrandCount()) return f_StrandCount();
    return s;
}

bool f_VerbOnStrand(std::int32_t s, std::int32_t v)
{
    const std::int32_t d = strand_sub_sections(s);
    // Covers the stretch between chimney and first junction. Through f_StrandVerbNumber, a strand
    // without a common line answers with its own piece.
    for (std::int32_t i = 1; i <= d; ++i)
        if (f_StrandVerbNumber(s, i) == v) return true;
    return false;
}

bool f_VerbOnAnyStrand(std::int32_t v)
{
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s)
        if (f_VerbOnStrand(s, v)) return true;
    return false;
}

bool f_IsCommonVerb(std::int32_t v)
{
    const std::int32_t s = f_StrandOfVerb(v);
    return s > 0 && f_VerbPosInStrand(s, v) > 0;
}

std::int32_t f_NodeAtVerbEnd(std::int32_t v)
{
    const std::int32_t s = f_StrandOfVerb(v);
    if (s <= 0) return 0;
    const std::int32_t k = f_VerbPosInStrand(s, v);
    const std::int32_t d = strand_sub_sections(s);
    // Own pieces have position 0, and sections nearer the chimney than the first junction end in a
    // plain joint. With two sub-sections, section 1 gives 0 and section 2 gives junction 1.
    if (k <= 0 || k < d) return 0;
    return f_NodeNumber(s, k - d + 1);
}

// The common section on the chimney side of a junction, the inverse of f_NodeAtVerbEnd. Base nodes
// give 0, since beyond them lies the chimney.
std::int32_t f_VerbIntoNode(std::int32_t node)
{
    const NodePlace p = node_place(node);
    if (p.s <= 0 || p.j <= 0) return 0;
    return f_CommonVerbNumber(p.s, p.j + strand_sub_sections(p.s) - 1);
}

// The piece that runs straight on from the node, away from the chimney. In the 103 and 202
// example, node 6 is the last junction of strand 2 and gives own piece 7, that of the farthest
// heat generator.
std::int32_t f_VerbAfterNode(std::int32_t node)
{
    const NodePlace p = node_place(node);
    if (p.s <= 0 || p.j < 0) return 0;
    if (p.j != f_StrandJunctionCount(p.s)) return f_CommonVerbNumber(p.s, p.j + strand_sub_sections(p.s));
    // On kind 1 the farthest heat generator joins at the last junction from the side, so nothing
    // continues straight on.
    if (f_IsStrandKind1(p.s)) return 0;
    return f_WerzOwnVerbNumber(p.s, p.j + 1);
}

std::int32_t f_VerbBeforeNode(std::int32_t node)
{
    const NodePlace p = node_place(node);
    if (p.s <= 0 || p.j < 0) return 0;
    // The own piece joining at junction j; node 6 of the example gives piece 8. For a base node,
    // position 0 is clamped to 1, the heat generator nearest the chimney.
    return f_WerzOwnVerbNumber(p.s, p.j);
}

std::int32_t f_WARaumOfLetter(std::int32_t w)
{
    const std::int32_t rooms = f_WARaumCount();
    for (std::int32_t i = 1; i <= rooms; ++i)
        if (vx::has_element(EDaten.E2B.WARaumES[i].Text, w)) return rooms - i + 1;
    return 0;
}

std::int32_t f_WARaumRevIndex(std::int32_t r) { return f_WARaumCount() - r + 1; }
std::int32_t f_WARaumRevIndex2(std::int32_t r) { return f_WARaumRevIndex(r); }

// The heat generator nearest the chimney stands for the whole strand, so a strand whose heat
// generators are in different rooms gets the room of that one.
std::int32_t f_StrandWARaum(std::int32_t s) { return f_WARaumOfLetter(f_WerzNumber(s, 1)); }
std::int32_t f_StrandWARaumClamped(std::int32_t s) { return f_StrandWARaum(f_StrandOrFirst(s)); }
std::int32_t f_VerbWARaum(std::int32_t v) { return f_StrandWARaum(f_StrandOfVerb(v)); }

std::int32_t f_AKItemWARaum(std::int32_t a)
{
    // A chimney item number is used as a strand number: section c belongs to strand c, the bottom
    // (0) to strand 1, and sections above the last joint to the last strand.
    return f_AKItemKind(a) == 1 ? f_VerbWARaum(f_AKItemToVerb(a)) : f_StrandWARaumClamped(a);
}

// ---- letter strings -------------------------------------------------------

void P_StrandWerzLetters(std::int32_t s, std::int32_t from, std::int32_t to, std::string& letters)
{
    letters.clear();
    const std::int32_t n = f_StrandWerzCount(s);
    // An inverted range gives an empty string, and this must be tested before clamping: 5 to 4 on
    // a strand of three would otherwise become 3 to 3.
    if (n <= 0 || to < from) return;
    for (std::int32_t k = clamp_into(from, 1, n); k <= clamp_into(to, 1, n); ++k)
        letters += vx::element_letter(f_WerzNumber(s, k));
}

// The upper end 99 stands for "to the end", which holds because a strand code leaves only two
// digits for the count.
void P_StrandAllWerzLetters(std::int32_t s, std::string& letters) { P_StrandWerzLetters(s, 1, 99, letters); }

// Lists the room's heat generators in topology order, nearest the chimney first on each strand,
// whatever the order of letters in the stored set. Letters that match no heat generator drop out.
void P_WARaumWerzLetters(std::int32_t r, std::string& letters)
{
    letters.clear();
    for (std::int32_t s = 1; s <= f_StrandCount(); ++s)
        for (std::int32_t k = 1; k <= f_StrandWerzCount(s); ++k) {
            const std::int32_t w = f_WerzNumber(s, k);
            if (f_WARaumOfLetter(w) == r) letters += vx::element_letter(w);
        }
}

void P_StrandVerbLetters(std::int32_t s, std::string& letters)
{
    letters.clear();
    const std::int32_t base = verb_base(s);
    // Ascending numbers, so the piece farthest from the chimney comes first, the reverse of
    // P_StrandWerzLetters. A place in this string is therefore not a position k.
    for (std::int32_t v = base + 1; v <= base + f_StrandWerzCount(s); ++v) letters += vx::element_letter(v);
}

void P_StrandVerbLettersRange(std::int32_t s, std::int32_t k1, std::int32_t k2, std::string& letters)
{
    letters.clear();
    const std::int32_t c = f_StrandCommonVerbCount(s);
    if (c <= 0) return;
    const std::int32_t a = clamp_into(k1, 1, c), b = clamp_into(k2, 1, c);
    const std::int32_t step = a <= b ? 1 : -1;
    // Both ends are included and k1 may exceed k2, which lists the sections towards the chimney.
    // The break comes after the append so that a range of one section still yields its letter.
    for (std::int32_t k = a;; k += step) {
        letters += vx::element_letter(f_CommonVerbNumber(s, k));
        if (k == b) break;
    }
}

void P_StrandCommonVerbLetters(std::int32_t s, std::string& letters) { P_StrandVerbLettersRange(s, 1, 99, letters); }

void P_StrandAllVerbLetters(std::int32_t s, std::string& letters)
{
    std::string common;
    P_StrandVerbLetters(s, letters);
    P_StrandCommonVerbLetters(s, common);
    letters += common;
}

void P_StrandNodeLettersRange(std::int32_t s, std::int32_t from, std::int32_t to, std::string& letters)
{
    letters.clear();
    if (to < from) return;
    // Position 0, the base node, remains even when the strand has no junction, so its string is
    // never empty for a full range.
    const std::int32_t junctions = std::max(0, f_StrandJunctionCount(s));
    for (std::int32_t j = clamp_into(from, 0, junctions); j <= clamp_into(to, 0, junctions); ++j)
        letters += vx::element_letter(f_NodeNumber(s, j));
}

void P_StrandNodeLetters(std::int32_t s, std::string& letters) { P_StrandNodeLettersRange(s, 0, 99, letters); }

void P_AllLettersOfKind(char kind, std::string& letters)
{
    letters.clear();
    std::int32_t n = 0;
    switch (kind) {
    case 'W': n = f_WerzCount(); break;
    case 'V': n = f_VerbSectionCount(0); break;
    case 'S': n = f_SchoSectionCount(); break;
    case 'K': n = f_NodeCount(); break;
    default: return;
    }
    // Stops at the last number the alphabet can express, so further elements have no letter in the
    // result.
    for (std::int32_t i = 1; i <= std::min(n, kDigitAlphabetSize - 1); ++i) letters += vx::element_letter(i);
}

// ---- item conversions -----------------------------------------------------

std::int32_t f_VerbToAKItem(std::int32_t v) { return v + 33; }
std::int32_t f_AKItemToVerb(std::int32_t a) { return a - 33; }
std::int32_t f_SchoToAKItem(std::int32_t c) { return c; }
std::int32_t f_AKItemToScho(std::int32_t c) { return c; }

std::int32_t f_AKItemKind(std::int32_t a)
{
    if (a < 0 || a > 95) return 0;
    // Item 33, the extension piece, is still on the chimney side; item 34 is connecting piece 1.
    return a <= 33 ? 2 : 1;
}

std::int32_t f_AKItemKind2(std::int32_t a) { return f_AKItemKind(a); }

std::int32_t vx::stabiliser_room()
{
    const TNLV& nlv = EDaten.KonzepE.NLV;
    const bool inConnectingPiece = nlv.EinbauOrt.Code % 10 == 1;
    const std::int32_t room = inConnectingPiece ? f_VerbWARaum(nlv.EinbauAbsNr.Code) : f_WARaumOfLetter(1);
    // The lookups give 0 when the piece or heat generator 1 is in no room; falling back to 1 means
    // callers always get an index from 1 to 30.
    return room >= 1 && room <= 30 ? room : 1;
}
