#pragma once
// Interim: the fax number field of the print settings page, until the page
// provides it under the same name.
#include <string>

namespace vx {
struct TInterimPrintSettingsPage {
    std::string PrintFaxNumber; // the text of the fax number field
};
inline TInterimPrintSettingsPage gInterimPrintSettingsPage;
inline void reset_interim_print_settings_page() { gInterimPrintSettingsPage = TInterimPrintSettingsPage{}; }
} // namespace vx

inline std::string& PrintFaxNumber = vx::gInterimPrintSettingsPage.PrintFaxNumber;
