/*
 * Records the address page calls in gInterimAddressPages: clearing and view changes as text,
 * stored addresses as bare numbers in a separate list. Clearing also empties the 20 item texts of
 * addresses 1 to 4.
 */
#include "exchange/interim_address_pages.h"

#include "core/records/working_records.h"

using vx::gInterimAddressPages;

void P_ClearAddress(std::int32_t no)
{
    gInterimAddressPages.Calls.push_back("P_ClearAddress " + std::to_string(no));
    if (no < 1 || no > 4) return;
    for (int i = 1; i <= 20; ++i) EDaten.AdrE.SubAdresse[no].Item[i].Text.clear();
}

void P_NextAddressView() { gInterimAddressPages.Calls.push_back("P_NextAddressView"); }

void P_SaveAddressToUserList(std::int32_t no) { gInterimAddressPages.AddressesStored.push_back(no); }

