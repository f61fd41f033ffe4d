#include "calc/topology/letter_sets.h"

#include "calc/context/engine_context.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Copies record a over record b of one data array; with exchange the two are
// swapped. Indices outside the array leave it alone.
template <typename A>
void move_record(A& arr, std::int32_t a, std::int32_t b, bool exchange)
{
    if (a < A::lo || a > A::hi || b < A::lo || b > A::hi || a == b) return;
    if (exchange) std::swap(arr[a], arr[b]);
    else arr[b] = arr[a];
}

// One list of the element assignment with everything the normalisation needs.
struct E2BList {
    vx::TE2BSets sets;
    std::int32_t* count;
    std::int32_t max;
    char kind; // element kind of its letters (P_AllLettersOfKind)
    TE2BMove move;
};

std::optional<E2BList> list_of_page(std::int32_t page)
{
    TE2B& e = EDaten.E2B;
    switch (page) {
    case page_id::InstallationRoomAssignment:
        return E2BList{vx::e2b_sets(e.WARaumES), &e.WARaumEN, 30, 'W', P_MoveWARaumData};
    case page_id::HeaterAssignment: return E2BList{vx::e2b_sets(e.WerzES), &e.WerzEN, 30, 'W', P_MoveWerzData};
    case page_id::DamperAssignment: return E2BList{vx::e2b_sets(e.WAKES), &e.WAKEN, 95, 'W', P_MoveWAKEData};
    case page_id::ConnectorProductAssignment:
        return E2BList{vx::e2b_sets(e.VManES), &e.VManEN, 62, 'V', P_MoveVManData};
    case page_id::ConnectorGeometryAssignment:
        return E2BList{vx::e2b_sets(e.VGeoES), &e.VGeoEN, 62, 'V', P_MoveVGeoData};
    case page_id::JunctionAssignment: return E2BList{vx::e2b_sets(e.KnoES), &e.KnoEN, 60, 'K', P_MoveKnoData};
    case page_id::ChimneyProductAssignment: return E2BList{vx::e2b_sets(e.SManES), &e.SManEN, 33, 'S', P_MoveSManData};
    case page_id::ChimneyGeometryAssignment: return E2BList{vx::e2b_sets(e.SGeoES), &e.SGeoEN, 33, 'S', P_MoveSGeoData};
    default: return std::nullopt;
    }
}

// A stored count is trusted only within the list's bounds.
std::int32_t used_sets(std::int32_t count, std::int32_t max) { return std::clamp(count, 0, max); }

// First set 1..count whose letters hold element n; -1 when none.
template <int Hi>
std::int32_t set_of_element(const Arr<TE2BVar, 1, Hi>& sets, std::int32_t count, std::int32_t n)
{
    const std::int32_t used = used_sets(count, Hi);
    for (std::int32_t i = 1; i <= used; ++i)
        if (vx::has_element(sets[i].Text, n)) return i;
    return -1;
}

template <int Hi>
std::string set_text(const Arr<TE2BVar, 1, Hi>& sets, std::int32_t i)
{
    return i >= 1 && i <= Hi ? sets[i].Text : std::string();
}

void clear_set(TE2BVar& set)
{
    set.Text.clear();
    set.State = 0;
}

// Moves the non-empty sets of first..last down over the empty ones, each data
// record with its set; returns the new last used place. Places freed at the
// end are cleared.
std::int32_t close_gaps(vx::TE2BSets sets, std::int32_t last, TE2BMove move)
{
    for (std::int32_t i = 1; i <= last; ++i) {
        while (sets[i].Text.empty() && i < last) {
            for (std::int32_t k = i + 1; k <= last; ++k) {
                sets[k - 1] = sets[k];
                move(k, k - 1, false);
            }
            clear_set(sets[last]);
            --last;
        }
    }
    while (last >= 1 && sets[last].Text.empty()) clear_set(sets[last--]);
    return last;
}

std::string all_letters(char kind)
{
    std::string letters;
    P_AllLettersOfKind(kind, letters);
    return letters;
}

} // namespace

// ---- data moves ---------------------------------------------------------------

void P_MoveWARaumData(std::int32_t, std::int32_t, bool) {}
void P_MoveWAKEData(std::int32_t, std::int32_t, bool) {}

void P_MoveWerzData(std::int32_t a, std::int32_t b, bool exchange)
{
    move_record(EDaten.WerzE, a, b, exchange);
    move_record(EDaten.WerzH, a, b, exchange);
    move_record(EDaten.WTE, a, b, exchange);
    move_record(EDaten.RSSE, a, b, exchange);
}

void P_MoveVManData(std::int32_t a, std::int32_t b, bool exchange)
{
    move_record(EDaten.AKManE, a + 33, b + 33, exchange);
    move_record(EDaten.AKManH, a + 33, b + 33, exchange);
}

void P_MoveVGeoData(std::int32_t a, std::int32_t b, bool exchange)
{
    move_record(EDaten.AKGeoE, a + 33, b + 33, exchange);
}

void P_MoveKnoData(std::int32_t a, std::int32_t b, bool exchange) { move_record(EDaten.KnoE, a, b, exchange); }

void P_MoveSManData(std::int32_t a, std::int32_t b, bool exchange)
{
    move_record(EDaten.AKManE, a, b, exchange);
    move_record(EDaten.AKManH, a, b, exchange);
}

void P_MoveSGeoData(std::int32_t a, std::int32_t b, bool exchange) { move_record(EDaten.AKGeoE, a, b, exchange); }

// ---- normalisation ----------------------------------------------------------

void P_NormalizeLetterSets(std::int32_t M, const std::string& L, std::int32_t& N, vx::TE2BSets sets,
                           std::int32_t e, TE2BMove move)
{
    M = std::clamp(M, 0, sets.size);
    N = used_sets(N, M);
    // 1. Each set: no blanks, no repeats, ascending, existing elements only.
    for (std::int32_t i = 1; i <= N; ++i) sets[i].Text = vx::reduce_letter_set(sets[i].Text, L);
    // 2. Places beyond the count are free.
    for (std::int32_t i = N + 1; i <= M; ++i) clear_set(sets[i]);
    // 3. The edited set takes its letters away from the others.
    const bool editedValid = e >= 1 && e <= M;
    const std::string edited = editedValid ? sets[e].Text : std::string();
    for (std::int32_t i = 1; i <= N; ++i)
        if (i != e && !sets[i].Text.empty()) vx::remove_letters_of(edited, sets[i].Text);
    // 4. Empty sets vanish; the sets behind move down with their data.
    N = close_gaps(sets, N, move);
    // 5. A letter held by several sets stays in the first of them.
    std::string seen;
    for (std::int32_t i = 1; i <= N; ++i) {
        std::string kept;
        for (char c : sets[i].Text)
            if (!vx::has_letter(seen, c)) {
                kept += c;
                seen += c;
            }
        sets[i].Text = kept;
    }
    // 6. That can empty a set that step 4 has passed (only in inconsistent
    //    input); it is removed the same way, so sets 1..N stay non-empty.
    N = close_gaps(sets, N, move);
    // 7. Elements in no set form a new set that starts with a copy of the
    //    edited set's data, or join the set after the edited one when the
    //    list is full.
    std::string unassigned;
    for (char c : L) {
        bool held = false;
        for (std::int32_t i = 1; i <= N && !held; ++i) held = vx::has_letter(sets[i].Text, c);
        if (!held && !vx::has_letter(unassigned, c)) unassigned += c;
    }
    if (!unassigned.empty() && M > 0) {
        if (N < M) {
            ++N;
            sets[N].Text = unassigned;
            if (editedValid) move(e, N, false);
        } else {
            const std::int32_t target = editedValid && e < M ? e + 1 : 1;
            sets[target].Text += unassigned;
        }
    }
    // 8. Fixed order: descending byte code of the last letter.
    P_SortE2BSets(1, N, sets, move);
}

void P_SortE2BSets(std::int32_t lo, std::int32_t hi, vx::TE2BSets sets, TE2BMove move)
{
    auto key = [&](std::int32_t i) {
        const std::string& t = sets[i].Text;
        return t.empty() ? -1 : static_cast<int>(static_cast<unsigned char>(t.back()));
    };
    lo = std::max(lo, 1);
    hi = std::min(hi, sets.size);
    for (std::int32_t i = lo; i < hi; ++i)
        for (std::int32_t j = i + 1; j <= hi; ++j)
            if (key(j) > key(i)) {
                std::swap(sets[i], sets[j]);
                move(i, j, true);
            }
}

void P_NormalizeE2BList(std::int32_t page, std::int32_t e)
{
    const std::optional<E2BList> list = list_of_page(page);
    if (!list) return;
    // The page table says which form hosts a page; no window needs to exist.
    if (!vx::gEngineContext.pageOnE2BForm(page) && !vx::gEngineContext.automatRunning()) return;
    P_NormalizeLetterSets(list->max, all_letters(list->kind), *list->count, list->sets, e, list->move);
}

void P_NormalizeAllE2BLists()
{
    for (std::int32_t page = 0; page <= 179; ++page) P_NormalizeE2BList(page, 1);
}

void P_SetWARaumLetters(std::int32_t a, bool warn)
{
    if (a <= 0 || a > 30) return;
    TE2B& e2b = EDaten.E2B;
    const std::string werz = all_letters('W');
    for (std::int32_t i = 1; i <= f_WARaumCount(); ++i)
        e2b.WARaumES[i].Text = vx::reduce_letter_set(e2b.WARaumES[i].Text, werz);
    // A room holds whole strands: the heat generators of one strand share
    // their connecting pieces, so they share the room's combustion air.
    const std::string set = e2b.WARaumES[a].Text;
    std::string result;
    std::string strand;
    for (char c : set) {
        P_StrandAllWerzLetters(f_StrandOfWerz(f_DigitValue(c)), strand);
        if (warn && !f_LettersWithin(strand, set))
            P_SetMeldById(1, "", 20060, {f_CompressCodeRuns(strand)});
        result += strand;
    }
    result = vx::reduce_letter_set(result, werz);
    const std::int32_t limit = f_MaxWerzPerRoom2();
    if (static_cast<std::int32_t>(result.size()) > limit) {
        if (warn) {
            MeldRec.append = true;
            P_SetMeldById(2, "", 20170, {std::to_string(limit)});
        }
        while (static_cast<std::int32_t>(result.size()) > limit) {
            P_StrandAllWerzLetters(f_StrandOfWerz(f_DigitValue(result.back())), strand);
            const std::size_t before = result.size();
            vx::remove_letters_of(strand, result);
            if (result.size() == before) result.pop_back();
        }
    }
    e2b.WARaumES[a].Text = result;
    P_NormalizeE2BList(49, a);
}

void P_SetKnoLetters(std::int32_t a, bool warn)
{
    if (a <= 0 || a > 60) return;
    TE2B& e2b = EDaten.E2B;
    const std::string nodes = all_letters('K');
    const std::int32_t used = used_sets(e2b.KnoEN, 60);
    for (std::int32_t i = 1; i <= used; ++i) e2b.KnoES[i].Text = vx::reduce_letter_set(e2b.KnoES[i].Text, nodes);
    std::string set = e2b.KnoES[a].Text;
    if (!set.empty() && vx::has_element(set, 1)) {
        // Node 1 sits at the bottom of the chimney; its fitting must suit the
        // other nodes of its set, or node 1 gets a set of its own.
        const std::int32_t holder = f_KnoSetOfLetter(1);
        if (holder > 0 && !f_WidFitsKnoSet(holder, EDaten.KnoE[holder].Wid.Art.Code)) {
            if (warn) {
                MeldRec.append = true;
                P_SetMeldById(2, "", 20172);
            }
            set = "1";
        }
    }
    e2b.KnoES[a].Text = set;
    P_NormalizeE2BList(100, a);
}

// ---- lookups ------------------------------------------------------------------

std::int32_t f_WerzSetOfLetter(std::int32_t w)
{
    if (vx::gCalc.Caches.RunFactsHeld && w >= 1 && w <= 30) return vx::gCalc.Caches.RunWerzSet[w];
    return set_of_element(EDaten.E2B.WerzES, EDaten.E2B.WerzEN, w);
}
std::int32_t f_WAKESetOfLetter(std::int32_t w) { return set_of_element(EDaten.E2B.WAKES, EDaten.E2B.WAKEN, w); }
std::int32_t f_WARaumSetOfLetter(std::int32_t w)
{
    return set_of_element(EDaten.E2B.WARaumES, EDaten.E2B.WARaumEN, w);
}

std::int32_t f_VManSetOfLetter(std::int32_t v)
{
    const std::int32_t i = set_of_element(EDaten.E2B.VManES, EDaten.E2B.VManEN, v);
    return i < 0 ? -1 : i + 33;
}

std::int32_t f_VGeoSetOfLetter(std::int32_t v)
{
    const std::int32_t i = set_of_element(EDaten.E2B.VGeoES, EDaten.E2B.VGeoEN, v);
    return i < 0 ? -1 : i + 33;
}

std::int32_t f_SManSetOfLetter(std::int32_t c)
{
    if (c == 33) return 33;
    return set_of_element(EDaten.E2B.SManES, EDaten.E2B.SManEN, c);
}

std::int32_t f_SGeoSetOfLetter(std::int32_t c)
{
    if (c == 33) return 33;
    return set_of_element(EDaten.E2B.SGeoES, EDaten.E2B.SGeoEN, c);
}

std::int32_t f_KnoSetOfLetter(std::int32_t k) { return set_of_element(EDaten.E2B.KnoES, EDaten.E2B.KnoEN, k); }

std::int32_t f_AKManIndexOfItem(std::int32_t a)
{
    return f_AKItemKind(a) == 1 ? f_VManSetOfLetter(a - 33) : f_SManSetOfLetter(a);
}

std::int32_t f_AKGeoIndexOfItem(std::int32_t a)
{
    return f_AKItemKind(a) == 1 ? f_VGeoSetOfLetter(a - 33) : f_SGeoSetOfLetter(a);
}

std::int32_t f_FindLetterSet(std::int32_t letter, vx::TE2BSets sets, std::int32_t highest)
{
    if (letter == -1) return f_E2BCurrentSet();
    const std::int32_t last = std::min(highest, sets.size);
    for (std::int32_t i = 1; i <= last; ++i)
        if (vx::has_element(sets[i].Text, letter)) return i;
    return 1;
}

// ---- set contents ----------------------------------------------------------------

void P_WerzSetLetters(std::int32_t i, std::string& letters) { letters = set_text(EDaten.E2B.WerzES, i); }
void P_VManSetLetters(std::int32_t akIndex, std::string& letters)
{
    letters = set_text(EDaten.E2B.VManES, akIndex - 33);
}
void P_VGeoSetLetters(std::int32_t akIndex, std::string& letters)
{
    letters = set_text(EDaten.E2B.VGeoES, akIndex - 33);
}
void P_SManSetLetters(std::int32_t akIndex, std::string& letters) { letters = set_text(EDaten.E2B.SManES, akIndex); }
void P_SGeoSetLetters(std::int32_t akIndex, std::string& letters) { letters = set_text(EDaten.E2B.SGeoES, akIndex); }

std::int32_t f_VManSetFirstItem(std::int32_t akIndex)
{
    const std::string t = set_text(EDaten.E2B.VManES, akIndex - 33);
    return t.empty() ? -1 : f_DigitValue(t.front());
}

std::int32_t f_SManSetFirstItem(std::int32_t akIndex)
{
    const std::string t = set_text(EDaten.E2B.SManES, akIndex);
    return t.empty() ? -1 : f_DigitValue(t.front());
}

bool f_SManSetHasSection1(std::int32_t akIndex) { return vx::has_element(set_text(EDaten.E2B.SManES, akIndex), 1); }

namespace {
// Letters whose item (letter number + offset) carries the combustion air in
// an annular gap.
std::string air_gap_letters(const std::string& set, std::int32_t offset)
{
    std::string out;
    for (char c : set) {
        const std::int32_t item = f_DigitValue(c) + offset;
        if (vx::flue_items::in_table(item) && EDaten.xLRVorhB[item] == 1) out += c;
    }
    return out;
}
} // namespace

void P_VManAirGapLetters(std::int32_t akIndex, std::string& letters)
{
    letters = air_gap_letters(set_text(EDaten.E2B.VManES, akIndex - 33), 33);
}

void P_SManAirGapLetters(std::int32_t akIndex, std::string& letters)
{
    letters = air_gap_letters(set_text(EDaten.E2B.SManES, akIndex), 0);
}

bool f_LettersWithin(const std::string& x, const std::string& y)
{
    if (y.empty()) return false;
    return std::all_of(x.begin(), x.end(), [&](char c) { return vx::has_letter(y, c); });
}

std::int32_t f_KnoSetProbe(std::int32_t set)
{
    if (set < 0) return -1;
    std::int32_t best = -1;
    const std::int32_t strands = f_StrandCount();
    for (char c : set_text(EDaten.E2B.KnoES, set)) {
        const std::int32_t v = f_DigitValue(c);
        if (v >= 1 && v <= strands && (best < 0 || v < best)) best = v;
    }
    return best;
}

void P_ListVerbSections(Arr<std::int32_t, 0, 62>& list)
{
    list.fill(-1);
    for (std::int32_t i = 1; i <= std::min(f_VerbSectionCount(0), 62); ++i) list[i] = i;
}

void P_ListSchoSections(Arr<std::int32_t, 0, 33>& list)
{
    list.fill(-1);
    for (std::int32_t i = 1; i <= std::min(f_SchoSectionCount(), 33); ++i) list[i] = i;
    if (EDaten.KonzepE.Verlaengerung.Code == 2) list[33] = 33;
}

void P_ListSManSets(Arr<std::int32_t, 0, 33>& list)
{
    list.fill(-1);
    for (std::int32_t i = 1; i <= used_sets(EDaten.E2B.SManEN, 33); ++i) list[i] = i;
    if (EDaten.KonzepE.Verlaengerung.Code == 2) list[33] = 33;
}

// ---- element-assignment page queries ---------------------------------------

bool f_IsE2BPageOrChild(std::int32_t page)
{
    if (page == page_id::AssignmentButtons) return true;
    // Parents are bytes; a chain longer than the table is a broken table.
    for (int steps = 0; page > 0 && page <= 179 && steps <= 180; ++steps) {
        if (vx::gEngineContext.pageOnE2BForm(page)) return true;
        page = vx::gEngineContext.pageParent(page);
    }
    return false;
}

bool f_E2BFieldActive()
{
    const vx::TEngineContext& e = vx::gEngineContext;
    if (!f_IsE2BPageOrChild(e.currentPageNo()) || !e.e2BFormExists()) return false;
    std::int32_t set = 0;
    return e.e2BFormActiveSet(set);
}

std::int32_t f_E2BCurrentSet()
{
    std::int32_t set = 1;
    if (!f_E2BFieldActive() || !vx::gEngineContext.e2BFormActiveSet(set)) return 1;
    return std::max(1, set);
}

std::int32_t f_E2BCurrentRowSet()
{
    std::int32_t set = 1;
    if (!vx::gEngineContext.e2BFormLastActiveSet(set)) return 1;
    return std::max(1, set);
}

void P_E2BCheckedLetters(std::string& letters)
{
    letters = vx::gEngineContext.e2BFormTickedLetters();
    std::sort(letters.begin(), letters.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
}
