#pragma once
// Interim: the address services of the data exchange that the context menu
// calls (clearing a project address, reading an address from the mail
// program's lines, the partner programs' address transfers), until the data
// exchange lands here under the same names. Each records its call; the
// partner transfers answer PartnerAnswer.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimAddressImport {
    std::vector<std::string> Calls;
    bool PartnerAnswer = false;
};
inline TInterimAddressImport gInterimAddressImport;
inline void reset_interim_address_import() { gInterimAddressImport = TInterimAddressImport{}; }
} // namespace vx

// Empties every item of project address no (1..4).
void P_ClearAddress(std::int32_t no);
// Fills project address no from the lines of an address copied in the mail
// program, starting at line first.
bool f_ReadOlkAddress(std::int32_t no, const std::vector<std::string>& lines, std::int32_t first);
bool f_ImportMeridaxAddresses();
bool f_HarbontRoundTrip(std::int32_t no);
// The address page shows the next of its views.
void P_NextAddressView();
