#pragma once
// The check page (122, and 124 for the second check) and the variant page
// (123): the findings of the last check behind two switches, and the
// cross-section variants of the last variant calculation.
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <cstdint>

class TvxForm;

namespace vx {
struct TCheckPagesState {
    // Fields 10 to 19 of the chosen finding: note, page, three element
    // numbers, record, values, kind, message and title. A chosen entry
    // spreads its line from field 10 on over these records.
    Arr<TString, 10, 19> CheckTarget{};
};
inline TCheckPagesState gCheckPages;
inline void reset_check_pages_state() { gCheckPages = TCheckPagesState{}; }
} // namespace vx

void PA_CheckPage(TvxForm& form);
void PA_CheckPage2(TvxForm& form);
// The body of both check pages.
void PA_CheckPageForm(TvxForm& form, std::int32_t variant, std::int32_t flag);
// Page 123.
void PA_Simultan(TvxForm& form);
// The lines of the last variant calculation into the page's list.
void P_SimultanFillList();

void P_RegisterCheckPages();
