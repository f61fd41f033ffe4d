/*
 * Keeps the letter sets of the E2B lists in step with the number of strands, heat generators and
 * sections. A letter stands for an element's number, so adding or removing an element renumbers
 * the letters behind it in the lists of that kind. The row callbacks pass the old and new code on;
 * the sets are edited through the insert and remove primitives, all lists are normalised, and then
 * the dependent rules run. The numbering helpers answer for the codes stored in KonzepE at that
 * moment, so the point at which AnzWiE or xAnzE is written decides which letters are touched.
 */
#include "chimney/strand_letters.h"

#include "calc/context/engine_context.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "chimney/air_routing.h"
#include "chimney/chimney_state.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/fan_options.h"
#include "chimney/silencers.h"
#include "core/context/core_context.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"

#include <algorithm>

namespace {

std::int32_t value_of(char c) { return f_DigitValue(c); }

// Letters sorted by their place in the alphabet, so that inserting them first
// to last (or removing them last to first) never moves a letter still to come.
std::string ascending(std::string letters)
{
    std::sort(letters.begin(), letters.end(), [](char x, char y) { return value_of(x) < value_of(y); });
    return letters;
}

// Renumbers the letters from a given value upwards: with from = 2 and by = 1, "13" becomes "14".
// Characters without a digit value stay as they are.
void shift_letters(vx::TE2BSets sets, std::int32_t count, std::int32_t from, std::int32_t by)
{
    const std::int32_t used = std::clamp(count, 0, sets.size);
    for (std::int32_t i = 1; i <= used; ++i)
        for (char& c : sets[i].Text) {
            const std::int32_t v = value_of(c);
            if (v >= from && v >= 0) c = f_DigitChar(v + by);
        }
}

// Sets count from 1, so 0 means that no set in use holds the letter.
std::int32_t first_set_with(vx::TE2BSets sets, std::int32_t count, char c)
{
    const std::int32_t used = std::clamp(count, 0, sets.size);
    for (std::int32_t i = 1; i <= used; ++i)
        if (vx::has_letter(sets[i].Text, c)) return i;
    return 0;
}

void append_set(vx::TE2BSets sets, std::int32_t& count, char c)
{
    // A full list has no place left; the normalisation gives the element a set.
    if (count < 0 || count >= sets.size) return;
    ++count;
    sets[count].Text = std::string(1, c);
    sets[count].State = 0;
}

// The eight lists by the letters they hold.
struct Lists {
    // The views carry no element counts; those stay in E2B and are passed beside them, by
    // reference where an insertion may append a set.
    vx::TE2BSets werz, room, damper, vman, vgeo, kno, sman, sgeo;
};
Lists lists()
{
    TE2B& e = EDaten.E2B;
    return {vx::e2b_sets(e.WerzES), vx::e2b_sets(e.WARaumES), vx::e2b_sets(e.WAKES), vx::e2b_sets(e.VManES),
            vx::e2b_sets(e.VGeoES), vx::e2b_sets(e.KnoES),    vx::e2b_sets(e.SManES), vx::e2b_sets(e.SGeoES)};
}

// The three lists are keyed by the same heat generator numbers, so they must be changed together
// or their letters would name different appliances.
void insert_werz(const std::string& letters, bool flag)
{
    TE2B& e = EDaten.E2B;
    const Lists l = lists();
    P_InsertLettersIntoSets(letters, e.WerzEN, l.werz, flag, 0);
    P_InsertLettersIntoSets(letters, e.WARaumEN, l.room, flag, 0);
    P_InsertLettersIntoSets(letters, e.WAKEN, l.damper, flag, 0);
}

void remove_werz(const std::string& letters)
{
    TE2B& e = EDaten.E2B;
    const Lists l = lists();
    P_RemoveLettersFromSets(letters, e.WerzEN, l.werz);
    P_RemoveLettersFromSets(letters, e.WARaumEN, l.room);
    P_RemoveLettersFromSets(letters, e.WAKEN, l.damper);
}

// The connecting-piece lists for make and geometry share one numbering and therefore change as a
// pair.
void insert_verb(const std::string& letters, bool flag, std::int32_t mode)
{
    TE2B& e = EDaten.E2B;
    const Lists l = lists();
    P_InsertLettersIntoSets(letters, e.VManEN, l.vman, flag, mode);
    P_InsertLettersIntoSets(letters, e.VGeoEN, l.vgeo, flag, mode);
}

void remove_verb(const std::string& letters)
{
    TE2B& e = EDaten.E2B;
    const Lists l = lists();
    P_RemoveLettersFromSets(letters, e.VManEN, l.vman);
    P_RemoveLettersFromSets(letters, e.VGeoEN, l.vgeo);
}

// The code holds the kind in the hundreds and the number of heat generators in the rest: 203 is
// kind 2 with three of them.
std::int32_t strand_code(std::int32_t s) { return s >= 1 && s <= 30 ? EDaten.KonzepE.AnzWiE[s].Code : 0; }

// Connecting-piece sections of strands 1..n fitted into m: strands above n
// are dropped, the others give up heat generators from the last strand down.
void P_FitVerbSections(std::int32_t n, std::int32_t m)
{
    TKonzepE& k = EDaten.KonzepE;
    for (std::int32_t s = f_StrandCount(); s >= 1 && f_VerbSectionCount(n) > m; --s) {
        if (s > n) {
            k.AnzWiE[s].Code = -1;
            continue;
        }
        while (f_VerbSectionCount(n) > m && f_StrandWerzCount(s) > 1) {
            const std::int32_t oldCode = strand_code(s);
            // One heat generator goes per pass: 203 becomes 202. When a single one is left, the
            // strand falls back to the default kind, so 102 may end as 201.
            std::int32_t newCode = oldCode - 1;
            if (newCode % 100 == 1) newCode = f_DefaultStrandKind() + 1;
            // The new code is stored before the call because the removal there computes its
            // letters from the strand as already reduced.
            k.AnzWiE[s].Code = newCode;
            P_ChangeStrandWerzCount(s, oldCode, newCode);
            if (strand_code(s) == oldCode) break; // refused: nothing more to gain here
        }
    }
}

// Connecting-piece sections of the strands before s.
std::int32_t verb_sections_before(std::int32_t s) { return s <= 1 ? 0 : f_VerbSectionCount(s - 1); }

// Nodes numbered before the junctions of strand s: all base nodes and the
// junctions of the strands before s.
std::int32_t junctions_before(std::int32_t s)
{
    // Base nodes of all strands come first. With three strands, of which the first has two
    // junctions and the second one, the result for strand 3 is 3 + 2 + 1 = 6.
    std::int32_t n = f_StrandCount();
    for (std::int32_t i = 1; i < s; ++i) n += std::max(f_StrandJunctionCount(i), 0);
    return n;
}

void leave_run_4_if_set()
{
    if (EDaten.KonzepE.LageVerlauf.Code != 4) return;
    EDaten.KonzepE.LageVerlauf.Code = 1;
    P_LeaveRun4();
}

// Letters of a strand that exists only while the strand count reaches it.
template <typename F>
std::string letters_of_strand(std::int32_t s, F&& get)
{
    TAuswahl& count = EDaten.KonzepE.xAnzE;
    const std::int32_t keep = count.Code;
    // The count is set to s for the query because node numbers depend on the number of strands;
    // the letters then match an installation that ends with strand s. The former count must be put
    // back before anyone else reads it.
    count.Code = s;
    std::string letters;
    get(s, letters);
    count.Code = keep;
    return ascending(letters);
}

} // namespace

// ---- letter primitives ------------------------------------------------------

void P_RemoveLetterFromSets(char L, std::int32_t count, vx::TE2BSets sets)
{
    const std::int32_t used = std::clamp(count, 0, sets.size);
    // The letter goes before the shift; the other way round it would itself be moved down and stay
    // in its set. Removing 2 from "13" and "2" leaves "12" and an empty set, which remains in the
    // list here.
    for (std::int32_t i = 1; i <= used; ++i) std::erase(sets[i].Text, L);
    const std::int32_t v = value_of(L);
    if (v >= 0) shift_letters(sets, count, v, -1);
}

void P_RemoveLettersFromSets(const std::string& letters, std::int32_t count, vx::TE2BSets sets)
{
    // The letters must come in ascending order. Taking 2 before 3 would turn the old 3 into 2, and
    // the next step would then remove the old 4.
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) P_RemoveLetterFromSets(*it, count, sets);
}

void P_InsertLetterIntoSets(char L, std::int32_t& count, vx::TE2BSets sets, bool flag, std::int32_t mode)
{
    const std::int32_t v = value_of(L);
    if (v < 0) return;
    if (mode == 0) {
        // The set is looked up before the shift, since afterwards no set holds L any more.
        // Inserting 2 into "12" and "3" without flag first gives "13" and "4", then "213" and "4".
        const std::int32_t i = first_set_with(sets, count, L);
        shift_letters(sets, count, v, 1);
        if (flag || i == 0) append_set(sets, count, L);
        else sets[i].Text.insert(sets[i].Text.begin(), L);
    } else if (mode == 1) {
        // Mode 1 shifts nothing: the new letter joins the set of its predecessor, or gets a set of
        // its own when there is none. It suits a number that is not yet in use, because an
        // existing L would then occur twice.
        const std::int32_t i = v >= 1 ? first_set_with(sets, count, f_DigitChar(v - 1)) : 0;
        if (i > 0) sets[i].Text.insert(sets[i].Text.begin(), L);
        else append_set(sets, count, L);
    }
}

void P_InsertLettersIntoSets(const std::string& letters, std::int32_t& count, vx::TE2BSets sets, bool flag,
                             std::int32_t mode)
{
    for (char c : letters) P_InsertLetterIntoSets(c, count, sets, flag, mode);
}

// ---- small rules ------------------------------------------------------------

std::int32_t f_DefaultStrandKind() { return EDaten.KonzepE.Luftfuehrung.Code == 24 ? 100 : 200; }

void P_NoDampersForSingleWerz()
{
    // With no heat generator at all the dampers are left alone; with exactly one, all 30 records
    // are reset, whether in use or not.
    if (f_WerzCount() != 1) return;
    for (std::int32_t w = 1; w <= 30; ++w) EDaten.WAKE[w].Vorh.Code = 1;
}

void P_DefaultNodeFittings()
{
    if (f_NodeCount() < 2) return;
    // Node 1 is treated apart: it gets the default fitting only as a reduction, while the nodes
    // from 2 on get it whenever their fitting is not a junction. A junction already chosen there
    // is kept.
    if (f_Kno1IsReduction()) {
        const std::int32_t set = f_KnoSetOfLetter(1);
        if (set >= 1 && set <= 60) EDaten.KnoE[set].Wid.Art.Code = vx::gEngineContext.defaultKnoCode();
    }
    for (std::int32_t node = 2; node <= 60; ++node) {
        const std::int32_t set = f_KnoSetOfLetter(node);
        if (set < 1 || set > 60) continue;
        TAuswahl& art = EDaten.KnoE[set].Wid.Art;
        if (!f_WidArtIsJunction(art.Code)) art.Code = vx::gEngineContext.defaultKnoCode();
    }
}

void vx::concept_structure_follow_up()
{
    // The callers come here after normalising the lists and only when the code or count really
    // changed. The position checks may switch off a silencer whose connecting piece has just gone.
    P_SplitChimneyLength();
    P_SetAirGapFlags();
    ConceptListsStale = 1;
    P_DropVEVUnlessSingleLine();
    f_CheckNLVPosition();
    f_CheckASDPosition();
    vx::gCoreContext.invalidateResults();
    vx::gCoreContext.updateHauptButtons(3);
    P_NoDampersForSingleWerz();
}

// ---- strand count -------------------------------------------------------------

void P_ChangeStrandCount(std::int32_t a, std::int32_t b)
{
    TKonzepE& k = EDaten.KonzepE;
    TE2B& e = EDaten.E2B;
    a = std::clamp(a, 0, 30);
    b = std::clamp(b, 0, 30);
    if (b > a) {
        const std::int32_t limit = std::clamp(vx::gChimney.VerbSectionLimit, 1, 10);
        // Makes room before strands are added. With a limit of 10 and a step from 2 to 5 strands,
        // the two existing strands are fitted into 10 + 2 - 3 = 9 sections.
        P_FitVerbSections(a, limit + 2 - (b - a));
    }
    for (std::int32_t c = a + 1; c <= b; ++c) {
        // A new strand starts with one heat generator, and its code must stand before its letters
        // are asked for.
        k.AnzWiE[c].Code = f_DefaultStrandKind() + 1;
        const Lists l = lists();
        // With the flag set, each heat generator of the new strand opens a set of its own instead
        // of joining the set that held its number.
        insert_werz(letters_of_strand(c, P_StrandAllWerzLetters), true);
        insert_verb(letters_of_strand(c, P_StrandAllVerbLetters), false, 0);
        const char section = f_DigitChar(c);
        P_InsertLetterIntoSets(section, e.SManEN, l.sman, false, 1);
        P_InsertLetterIntoSets(section, e.SGeoEN, l.sgeo, false, 0);
        P_InsertLetterIntoSets(f_DigitChar(f_StrandBaseNode(c)), e.KnoEN, l.kno, true, 0);
    }
    // Strands go from the last one down, so the numbering of those still to be removed stays
    // valid.
    for (std::int32_t c = a; c > b; --c) {
        const Lists l = lists();
        remove_werz(letters_of_strand(c, P_StrandAllWerzLetters));
        remove_verb(letters_of_strand(c, P_StrandAllVerbLetters));
        P_RemoveLettersFromSets(letters_of_strand(c, P_StrandNodeLetters), e.KnoEN, l.kno);
        // The code is cleared last, because the letters above are derived from it.
        k.AnzWiE[c].Code = 0;
    }
    P_NormalizeAllE2BLists();
    if (a != b) vx::concept_structure_follow_up();
    // The fittings are found through the node letters, so this has to follow the normalisation.
    P_DefaultNodeFittings();
    for (std::int32_t w = 1; w <= 30; ++w) {
        EDaten.WerzIstAngeschlossen[w].Code = 2;
        TWerzE& werz = EDaten.WerzE[w];
        vx::gEngineContext.editionFuel(werz.KategorieVorwahl, werz.Brennstoff);
        werz.Kategorie.State = werz.KategorieVorwahl.State;
    }
    leave_run_4_if_set();
}

// ---- one strand ---------------------------------------------------------------

void P_ChangeStrandWerzCount(std::int32_t s, std::int32_t oldCode, std::int32_t newCode)
{
    if (s < 1 || s > 30) return;
    TKonzepE& k = EDaten.KonzepE;
    TE2B& e = EDaten.E2B;
    const std::int32_t n = newCode % 100;
    // Only the last two digits count here: from 203 to 201 gives d = -2, from 201 to 101 gives 0
    // and is handled as a change of kind.
    const std::int32_t d = n - oldCode % 100;
    if (d < 0) {
        const std::int32_t m = -d;
        const Lists l = lists();
        remove_werz(f_DigitCharsFrom(f_WerzNumber(s, 1), m));
        // The strand's own sections go before the common ones, whose start below is counted with
        // the reduced number.
        remove_verb(f_DigitCharsFrom(f_WerzOwnVerbNumber(s, 1), m));
        // Common section 1 and junction 1 of the strand as it is now; when it
        // has none left, the place where they were.
        const std::int32_t commonStart =
            verb_sections_before(s) + f_StrandWerzCount(s) + std::max(f_StrandCommonVerbCount(s), 1);
        // Example for strand 1 cut from four to two heat generators with one common section left:
        // own sections 1 to 4 and common 5 to 7 have become 1, 2 and 3 to 5. The start is 0 + 2 +
        // 1 = 3, so 3 and 4 go and one common section stays.
        remove_verb(f_DigitCharsFrom(commonStart, m));
        const std::int32_t nodeStart = junctions_before(s) + std::max(f_StrandJunctionCount(s), 1);
        P_RemoveLettersFromSets(f_DigitCharsFrom(nodeStart, m), e.KnoEN, l.kno);
        P_NormalizeAllE2BLists();
    } else if (d > 0) {
        // The strand's heat generators share one installation room; it must
        // take the added ones too.
        k.AnzWiE[s].Code = oldCode;
        // The room is looked up under the old code, when the lists and the strand still agree.
        const std::int32_t room = f_StrandWARaum(s);
        k.AnzWiE[s].Code = newCode;
        const std::int32_t limit = f_MaxWerzPerRoom2();
        // With a limit of 4, a room holding three cannot take two more. The old code is then put
        // back, and that is how a caller can tell the refusal.
        if (room > 0 && f_WARaumWerzCount(room) + d > limit) {
            k.AnzWiE[s].Code = oldCode;
            P_SetMeldById(1, "", 20170, {limit > 0 ? std::to_string(limit) : std::string("-")});
        } else {
            const Lists l = lists();
            insert_werz(f_DigitCharsFrom(f_WerzNumber(s, 99), d), false);
            insert_verb(f_DigitCharsFrom(f_WerzOwnVerbNumber(s, 99), d), false, 0);
            const char common = f_DigitChar(f_CommonVerbNumber(s, 99));
            // If all common sections are new, the strand had no set for them, and the first must
            // open one; otherwise it would join whatever set holds that number now.
            const bool ownCommonSet = f_StrandCommonVerbCount(s) == d;
            // The same letter is inserted d times, each time pushing the former one up. For letter
            // 5 and d = 2 with an own set, "5" is followed by "56".
            for (std::int32_t i = 1; i <= d; ++i) insert_verb(std::string(1, common), i == 1 && ownCommonSet, 0);
            // One node per added heat generator: a further insertion would
            // move the junction letters of the strands behind this one.
            const char node = f_DigitChar(f_NodeNumber(s, 99));
            const bool ownNodeSet = f_StrandJunctionCount(s) == d;
            for (std::int32_t i = 1; i <= d; ++i)
                P_InsertLetterIntoSets(node, e.KnoEN, l.kno, i == 1 && ownNodeSet, 0);
            P_NormalizeAllE2BLists();
        }
    } else if (n > 0 && oldCode != newCode) {
        // Same number of heat generators, another kind.
        const Lists l = lists();
        // At an equal number of heat generators, kind 1 has one common section and one junction
        // more than kind 2, so a change from 201 to 101 adds one of each.
        if (newCode / 100 == 1) {
            insert_verb(std::string(1, f_DigitChar(f_CommonVerbNumber(s, 1))), false, 0);
            P_InsertLetterIntoSets(f_DigitChar(f_NodeNumber(s, 1)), e.KnoEN, l.kno, false, 0);
        } else if (newCode / 100 == 2) {
            // The section and junction that go are named as they were: a
            // strand of one heat generator of kind 2 has neither any more.
            k.AnzWiE[s].Code = oldCode;
            const char common = f_DigitChar(f_CommonVerbNumber(s, 99));
            const char node = f_DigitChar(f_NodeNumber(s, 99));
            k.AnzWiE[s].Code = newCode;
            remove_verb(std::string(1, common));
            P_RemoveLetterFromSets(node, e.KnoEN, l.kno);
        }
        P_NormalizeAllE2BLists();
    }
    // Once the code is 24, f_DefaultStrandKind gives 100, so strands added later start as 101.
    if (n > 1 && k.Luftfuehrung.Code == 23) k.Luftfuehrung.Code = 24;
    if (oldCode != newCode) vx::concept_structure_follow_up();
    P_DefaultNodeFittings();
    for (std::int32_t w = 1; w <= 30; ++w) EDaten.WerzIstAngeschlossen[w].Code = 2;
    leave_run_4_if_set();
}

// ---- common sections -----------------------------------------------------------

void P_AddSubSectionLetters(char kind, std::int32_t a, std::int32_t b)
{
    // The pair -1, -1 asks for the codes of the current edit instead of explicit counts.
    if (a == -1 && b == -1) {
        a = vx::gEngineContext.editOldCode();
        b = vx::gEngineContext.editNewCode();
    }
    a = std::clamp(a, 0, 99);
    b = std::clamp(b, 0, 99);
    TE2B& e = EDaten.E2B;
    const Lists l = lists();
    // From 2 to 4 the letters 3 and 4 are added. For connecting pieces 3 joins the set of 2, and 4
    // then follows it there. A decrease inserts nothing and leaves the lists to the normalisation.
    for (std::int32_t p = a + 1; p <= b; ++p) {
        const char c = f_DigitChar(p);
        if (kind == 'S') {
            P_InsertLetterIntoSets(c, e.SManEN, l.sman, false, 1);
            P_InsertLetterIntoSets(c, e.SGeoEN, l.sgeo, false, 0);
        } else if (kind == 'V') {
            insert_verb(std::string(1, c), false, 1);
        }
    }
    P_NormalizeAllE2BLists();
    if (a != b) {
        P_SplitChimneyLength();
        P_SetAirGapFlags();
        ConceptListsStale = 1;
    }
    vx::gCoreContext.invalidateResults();
}

// ---- row callbacks ---------------------------------------------------------------

void P_StrandCountChanged()
{
    P_ChangeStrandCount(vx::gEngineContext.editOldCode(), vx::gEngineContext.editNewCode());
    vx::gEngineContext.resetE2BPage();
    TKonzepE& k = EDaten.KonzepE;
    const std::int32_t strands = f_StrandCount();
    for (std::int32_t s = 1; s <= strands; ++s) {
        if (strands > 10) {
            // The former value is read before it is overwritten, so that a strand already at 1
            // causes no letter change.
            const bool wasOne = k.VerbSubAbs[s].Code == 1;
            k.VerbSubAbs[s].Code = 1;
            k.VerbSubAbs[s].State = 129;
            if (!wasOne) P_AddSubSectionLetters('V', vx::gEngineContext.editOldCode(), vx::gEngineContext.editNewCode());
        } else {
            // Up to ten strands just the mark is taken off; the number of sub-sections stays as it
            // was.
            k.VerbSubAbs[s].State = 0;
        }
    }
    vx::gCoreContext.invalidateResults();
}

void P_StrandWerzCountChanged()
{
    // The tag of the edited row is the strand number.
    P_ChangeStrandWerzCount(vx::gEngineContext.editRowTag(), vx::gEngineContext.editOldCode(), vx::gEngineContext.editNewCode());
    vx::gEngineContext.resetE2BPage();
    vx::gCoreContext.invalidateResults();
}

void P_VerbSubSectionsChanged()
{
    P_AddSubSectionLetters('V', -1, -1);
    // P_AddSubSectionLetters does not check positions itself, so both checks follow here, once the
    // sections have their new numbering.
    f_CheckNLVPosition();
    f_CheckASDPosition();
}

void P_SchoSubSectionsChanged()
{
    P_AddSubSectionLetters('S', -1, -1);
    f_CheckNLVPosition();
    f_CheckASDPosition();
}
