#pragma once
// The keyboard of the page framework and the previous/next logic of its
// step buttons. f_NavigateKey turns a key on the active input row into a
// move to another row, a page step, the opening of a sub-page or a command
// of the dispatcher. f_PrevStep and f_NextStep say what "previous" and
// "next" mean on the page shown (a fixed group of pages, a list value, a
// sub-record, the element-assignment grid or the workflow list); asked
// without going they only tell whether a step exists, so that the step
// buttons can be shown enabled or disabled.
#include "core/ids/page_ids.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <vector>

class TMV;
class TvxForm;

// The fixed page groups that step among themselves.
inline constexpr std::uint8_t kAddressPageGroup[] = {
    page_id::AddressClient, page_id::AddressBuildingOwner, page_id::AddressChimneySweep, page_id::AddressCompany
};
inline constexpr std::uint8_t kSettingsPageGroup[] = {
    page_id::LanguageSettings, page_id::UserDataSettings, page_id::ProgramOptions, page_id::UserAddressSettings,
    page_id::NormSettings, page_id::LimitSettings, page_id::CalculationSwitches, page_id::CalculationOptions
};
inline constexpr std::uint8_t kTrolPageGroup[] = {
    page_id::MasonryHeaterFuel, page_id::MasonryHeaterFireChamber, page_id::MasonryHeaterPasses
};

namespace vx {
struct TNavigationState {
    // 1-based positions in the page groups; the builders of the group pages
    // set them when one of their pages is built.
    std::int32_t AddressPageGroupPos = 1;
    std::int32_t SettingsPageGroupPos = 1;
    std::int32_t TrolPageGroupPos = 1;
    // The sub-record shown by a multi-record page (its count is
    // SubRecordCount of the page switch); nil when the page has none.
    TAuswahl* SubRecordIndex = nullptr;
    // The list value the result pages 125/126 and 143/144 step through, and
    // the values of their list; set by those pages' builders.
    TAuswahl* PageListValue = nullptr;
    std::vector<std::int32_t> PageListValues;
    // Enter made a choice in a check or element-assignment row: the next
    // navigation key on the element-assignment form only re-activates it.
    bool JustChosen = false;
};
inline TNavigationState gNavigation;
inline void reset_navigation() { gNavigation = TNavigationState{}; }
} // namespace vx

inline bool& JustChosen = vx::gNavigation.JustChosen;

// Handles the key on the element; true when the key was consumed. arg goes
// on to the step routines.
bool f_NavigateKey(TMV* element, int key, std::uint8_t shift, std::int32_t arg);
// A key pressed in the form where no input row has the focus (the main
// window, the graphics window, a page form whose focus is on no row): a
// command key of the F-key row acts as pressed on the active row of the page
// on screen, or, without one, runs the command the key names for that page;
// Escape acts on the form itself; Ctrl+S saves the project. True when the
// key is such a key.
bool f_CommandKey(TvxForm& form, int key, std::uint8_t shift);
// The global short-cut hook asked before a form's own key handling: it
// takes no key.
bool f_GlobalKey(int key, std::uint8_t shift);
// go false only asks whether a step exists; true makes it.
bool f_PrevStep(TvxForm* form, bool go, std::int32_t arg);
bool f_NextStep(TvxForm* form, bool go, std::int32_t arg);
// Steps in the workflow list to the next enabled page or action below
// (back) or above (forward) the position; false when there is none.
bool P_WorkflowBack(bool go, std::int32_t arg);
bool P_WorkflowForward(bool go, std::int32_t arg);
// The active number row shows its value in the next display unit.
void P_CycleUnit();
// The row's value record is a project selection the Delete key may clear.
bool f_IsClearableRecord(const TMV* element);
