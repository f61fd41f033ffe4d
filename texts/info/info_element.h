#pragma once
// What the info texts read of the active input element, as one plain
// snapshot: the texts subsystem composes help from it without knowing the
// forms, and the forms fill it (f_ActiveInfoElement, ui/ui_service.h).
#include <array>
#include <cstdint>
#include <string>

namespace vx {
struct TInfoElement {
    char Kind = ' ';               // the element's kind letter
    std::int32_t Options = 0;      // the state word of its value record
    std::uint8_t Quantity = 0;     // for kind "R": quantity code and unit index
    std::uint8_t UnitIndex = 1;
    std::string EditText;          // its caption as the user reads it
    std::string ValueText;         // the value it shows
    double Low = 0.0, High = 0.0;  // its range, in the unit it shows
    std::string PageCaption;       // caption of the current page
    std::string LinkedPageCaption; // caption of the page it links to
    bool DropDownOpen = false;
    bool HasSelectedEntries = false; // kind "L" with entries chosen
    bool SearchResultList = false;   // the result list of the project search
    std::array<std::int32_t, 10> InfoIds{};
};
} // namespace vx
