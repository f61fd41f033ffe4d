#pragma once
// The four addresses of a project (1 recipient, 2 operator or building site,
// 3 chimney sweep, 4 executing firm): the overview page, one page per
// address, copying the recipient into the others, opening an address's web
// page and mailing the project to it. The user's own address list lives in
// exchange/address_list.h.
#include "core/values/value_records.h"
#include "exchange/exchange_service.h"

#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

namespace vx {
struct TAddressPagesState {
    // The designation row shows this read-only copy while a partner
    // interface mode is on, so that the import's designation stays as given.
    TString DesignationCopy{};
    // The folders the project was saved into for a mail; the mail program
    // may still read them after the sending returns, so they stay.
    std::vector<std::string> MailFolders;
};
inline TAddressPagesState gAddressPages;
inline void reset_address_pages_state() { gAddressPages = TAddressPagesState{}; }
} // namespace vx

// Row ids of the address rows: 2019 + item number on every address page.
inline constexpr std::int32_t kAddressItemRowBase = 2019;

// The main window's caption: the user and product line.
void P_RefreshMainCaption();
// The web address that item 16 stands for: only http and https addresses
// (a bare "www." address is taken as http); empty for anything else.
std::string f_AddressWebUrl(const std::string& item);
// Opens item 16 of address kind in the browser when it is a web address.
void P_OpenAddressWebPage(std::int32_t kind);

void PA_AddressOverview(TvxForm& form);
void PA_AddressForm(TvxForm& form, std::int32_t kind);
void PA_AddressRecipient(TvxForm& form);
void PA_AddressSite(TvxForm& form);
void PA_AddressSweep(TvxForm& form);
void PA_AddressFirm(TvxForm& form);
// Registers the builders of the address pages 24..30.
void P_RegisterAddressPages();
