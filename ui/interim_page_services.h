#pragma once
// Interim: the page-framework services that the file layer and the project
// reset call, until the forms and page framework provides them under the same
// names: page visits and navigation, the active input
// element of the current page form. Each records what was
// asked so that the callers can be followed in tests.
#include "ui/page_history.h" // page visits
#include "ui/page_switch.h"  // page switching and refresh
#include "ui/progress.h" // the progress run, for the callers of these services

#include <cstdint>
#include <memory>
#include <string>

// The active input element of the current page form, as far as the file
// layer reads it: its kind letter, its value text and the project address
// (1..4) whose item it edits, -1 when none.
struct TInterimActiveElement {
    bool Present = false;
    char Kind = ' ';
    std::string Text;
    std::int32_t AddressNo = -1;
};

namespace vx {
struct TInterimPageServices {
    TInterimActiveElement ActiveElement;
};
inline TInterimPageServices gInterimPageServices;
inline void reset_interim_page_services()
{
    gInterimPageServices = TInterimPageServices{};
    reset_progress();
}
} // namespace vx

// The number 1..4 of the project address one of whose items is the active
// input element; -1 when none.
std::int32_t f_ActiveAddressNo();
// The active input element of the current page form; nullptr when none.
const TInterimActiveElement* f_FormActiveElement();
// A note loaded from its own file goes into the active input element when
// that element is a note (kind "M"); false when there is none.
bool P_SetActiveNoteText(const std::string& text);


