#pragma once
// The pages that edit the element assignment: page 174 ticks the items of
// the letter set chosen on the element-assignment form, page 175 exchanges
// two heat generators in the assignment (with their own connecting pieces
// when each has exactly one).
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "pages/pages_service.h"

#include <cstdint>
#include <string>

class TvxForm;

namespace vx {
struct TE2BSets;

struct TAssignmentPagesState {
    TAssignmentPagesState()
    {
        for (TAuswahlCode& c : E2BLetterChecks) c = TAuswahlCode{'C', 0, 1};
    }
    // One per item number on page 174: 2 = in the edited set.
    Arr<TAuswahlCode, 1, 66> E2BLetterChecks{};
    // A check row or an assignment button changed the ticks: the next build
    // of page 174 writes them into the edited set.
    bool E2BApplyPending = false;
    // Code a x 100 + b of the two heat generators to exchange (-1 none).
    TAuswahl SwapChoice{'A', 0, -1, {}};
    TAuswahlCode SwapVManToo{'C', 0, 2};
    TAuswahlCode SwapVGeoToo{'C', 0, 1};
    // c x 100 + d of the two own connecting-piece sections (-1 none).
    std::int32_t SwapVerbKey = -1;
};
inline TAssignmentPagesState gAssignmentPages;
inline void reset_assignment_pages_state() { gAssignmentPages = TAssignmentPagesState{}; }
} // namespace vx

inline Arr<TAuswahlCode, 1, 66>& E2BLetterChecks = vx::gAssignmentPages.E2BLetterChecks;
inline bool& E2BApplyPending = vx::gAssignmentPages.E2BApplyPending;
inline TAuswahl& SwapChoice = vx::gAssignmentPages.SwapChoice;
inline TAuswahlCode& SwapVManToo = vx::gAssignmentPages.SwapVManToo;
inline TAuswahlCode& SwapVGeoToo = vx::gAssignmentPages.SwapVGeoToo;
inline std::int32_t& SwapVerbKey = vx::gAssignmentPages.SwapVerbKey;

// Page 174: the items of the edited letter set as a grid of ticks.
void PA_E2BAssignButtons(TvxForm& form);
// Page 175: the exchange of two heat generators.
void PA_E2BSwap(TvxForm& form);
// P_ResetE2BPage: pages/pages_service.h.

std::int32_t f_SwapKey(std::int32_t a, std::int32_t b);
// The two item letters joined by " <-> ".
std::string P_SwapText(std::int32_t a, std::int32_t b);
// In the first `count` sets every letter key div 100 becomes letter key mod
// 100 and the other way round; all other letters stay. Letters compare
// exactly ("a" is not "A").
void P_SwapLettersInSets(std::int32_t key, std::int32_t count, const vx::TE2BSets& sets);
// Message base + n of the page code's list; empty for other pages.
std::string P_E2BHintMessage(std::int32_t pageCode, std::int32_t n);
// The description of data set `set` of the page code's list.
std::string P_E2BSetInfoText(std::int32_t pageCode, std::int32_t set);

void P_CbE2BLetterCheck();
void P_CbE2BAssignAll();
void P_CbE2BAssignAllButLast();
void P_CbE2BInfo();
void P_FillSwapList();
void P_CbSwapElements();

void P_RegisterAssignmentPages();
