#pragma once
// Element-assignment letter sets: which elements share one data set.
//
// Each of the eight lists of EDaten.E2B holds letter sets (TE2BVar, the
// string is the set): set i names, by their letters, the elements that use
// data set i. The data sets live in the matching arrays of the project:
//
//   page list      count     max  letters of          data set i
//   49   WARaumES  WARaumEN  30   heat generators     room WARaumEN - i + 1 (does not move)
//   60   WerzES    WerzEN    30   heat generators     WerzE, WerzH, WTE, RSSE [i]
//   84   WAKES     WAKEN     95   heat generators     flue-gas damper sets (nothing moves)
//   86   VManES    VManEN    62   connecting pieces   AKManE, AKManH [i + 33]
//   94   VGeoES    VGeoEN    62   connecting pieces   AKGeoE [i + 33]
//   100  KnoES     KnoEN     60   nodes               KnoE [i]
//   102  SManES    SManEN    33   chimney sections    AKManE, AKManH [i]
//   112  SGeoES    SGeoEN    33   chimney sections    AKGeoE [i]
//
// The extension piece (item 33) belongs to no chimney set.
//
// After normalisation: sets 1..count are non-empty and disjoint, their
// letters name existing elements only, every existing element is in exactly
// one set, sets count + 1 .. max are empty with integer 0, and the sets stand
// in descending order of the byte code of their last letter; each data record
// moves with its set.
#include "calc/calc_service.h"
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

namespace vx {

// Sets 1..size of one list, bounds-checked.
struct TE2BSets {
    TE2BVar* first = nullptr;
    std::int32_t size = 0;
    TE2BVar& operator[](std::int32_t i) const
    {
        if (i < 1 || i > size) throw_index_error(i, 1, size);
        return first[i - 1];
    }
};
template <int Hi>
TE2BSets e2b_sets(Arr<TE2BVar, 1, Hi>& a)
{
    return {a.begin(), Hi};
}

} // namespace vx

// move(a, b, exchange): copies data set a over data set b; with exchange, b's
// former content goes to a.
using TE2BMove = void (*)(std::int32_t a, std::int32_t b, bool exchange);

void P_MoveWARaumData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveWerzData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveWAKEData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveVManData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveVGeoData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveKnoData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveSManData(std::int32_t a, std::int32_t b, bool exchange);
void P_MoveSGeoData(std::int32_t a, std::int32_t b, bool exchange);

// ---- normalisation ----------------------------------------------------------
// L: all existing letters of the list's kind; e: the edited set.
void P_NormalizeLetterSets(std::int32_t M, const std::string& L, std::int32_t& N, vx::TE2BSets sets,
                           std::int32_t e, TE2BMove move);
void P_SortE2BSets(std::int32_t lo, std::int32_t hi, vx::TE2BSets sets, TE2BMove move);
// Runs the normalisation of the page's list when the page is hosted by the
// element-assignment form or the automation runs; other pages do nothing.
void P_NormalizeE2BList(std::int32_t page, std::int32_t e);
void P_NormalizeAllE2BLists();
void P_SetWARaumLetters(std::int32_t a, bool warn);
void P_SetKnoLetters(std::int32_t a, bool warn);

// ---- lookups: element number -> set ----------------------------------------
std::int32_t f_WAKESetOfLetter(std::int32_t w);
std::int32_t f_WARaumSetOfLetter(std::int32_t w);
std::int32_t f_VGeoSetOfLetter(std::int32_t v);
std::int32_t f_SGeoSetOfLetter(std::int32_t c);
std::int32_t f_AKManIndexOfItem(std::int32_t a);
std::int32_t f_AKGeoIndexOfItem(std::int32_t a);
// 1-based first of sets 1..highest holding the letter; 1 when none;
// letter -1 gives f_E2BCurrentSet.
std::int32_t f_FindLetterSet(std::int32_t letter, vx::TE2BSets sets, std::int32_t highest);

// ---- set contents ------------------------------------------------------------
void P_VManSetLetters(std::int32_t akIndex, std::string& letters);
void P_VGeoSetLetters(std::int32_t akIndex, std::string& letters);
void P_SManSetLetters(std::int32_t akIndex, std::string& letters);
void P_SGeoSetLetters(std::int32_t akIndex, std::string& letters);
// Element number of the set's first letter; -1 for an empty set.
std::int32_t f_VManSetFirstItem(std::int32_t akIndex);
std::int32_t f_SManSetFirstItem(std::int32_t akIndex);
bool f_SManSetHasSection1(std::int32_t akIndex);
void P_VManAirGapLetters(std::int32_t akIndex, std::string& letters);
void P_SManAirGapLetters(std::int32_t akIndex, std::string& letters);
bool f_LettersWithin(const std::string& x, const std::string& y);
void P_ListVerbSections(Arr<std::int32_t, 0, 62>& list);
void P_ListSchoSections(Arr<std::int32_t, 0, 33>& list);
void P_ListSManSets(Arr<std::int32_t, 0, 33>& list);

// ---- element-assignment page queries ---------------------------------------
bool f_IsE2BPageOrChild(std::int32_t page);
bool f_E2BFieldActive();
std::int32_t f_E2BCurrentSet();
std::int32_t f_E2BCurrentRowSet();
void P_E2BCheckedLetters(std::string& letters);
