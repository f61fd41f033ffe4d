/*
 * Answers the address calls by appending a line with the function name and its arguments to
 * gInterimAddressImport.Calls. Only P_ClearAddress also changes project data, and the two partner
 * transfers return the preset PartnerAnswer.
 */
#include "exchange/interim_address_import.h"

#include "core/records/working_records.h"

using vx::gInterimAddressImport;

void P_ClearAddress(std::int32_t no)
{
    gInterimAddressImport.Calls.push_back("P_ClearAddress " + std::to_string(no));
    // The call is recorded before this check, so number 5 leaves the line "P_ClearAddress 5" but
    // touches no address.
    if (no < 1 || no > 4) return;
    for (int i = 1; i <= 20; ++i) EDaten.AdrE.SubAdresse[no].Item[i].Text.clear();
}

bool f_ReadOlkAddress(std::int32_t no, const std::vector<std::string>& lines, std::int32_t first)
{
    gInterimAddressImport.Calls.push_back("f_ReadOlkAddress " + std::to_string(no) + " " +
                                          std::to_string(lines.size()) + " " + std::to_string(first));
    return true;
}

bool f_ImportMeridaxAddresses()
{
    gInterimAddressImport.Calls.push_back("f_ImportMeridaxAddresses");
    return gInterimAddressImport.PartnerAnswer;
}

bool f_HarbontRoundTrip(std::int32_t no)
{
    gInterimAddressImport.Calls.push_back("f_HarbontRoundTrip " + std::to_string(no));
    return gInterimAddressImport.PartnerAnswer;
}

void P_NextAddressView() { gInterimAddressImport.Calls.push_back("P_NextAddressView"); }
