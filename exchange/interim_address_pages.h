#pragma once
// Interim: the services of the address pages that the context menu and the
// command dispatcher call (clearing a project address, the next view of the
// address page, storing an address in the user's list), until the address
// pages land here under the same names. Each records its call.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimAddressPages {
    std::vector<std::string> Calls;
    std::vector<std::int32_t> AddressesStored; // P_SaveAddressToUserList
};
inline TInterimAddressPages gInterimAddressPages;
inline void reset_interim_address_pages() { gInterimAddressPages = TInterimAddressPages{}; }
} // namespace vx

// Empties every item of project address no (1..4).
void P_ClearAddress(std::int32_t no);
// The address page shows the next of its views.
void P_NextAddressView();
// Stores project address no (1..4) in the user's address list.
void P_SaveAddressToUserList(std::int32_t no);
