#pragma once
// The customer editions. One integer of the installation, the edition code,
// selects the edition: 0 is the standard product, the others are made for
// firms that sell the program under their own name with their own products
// preselected. Everything that depends on the code directly lives here: the
// edition predicates the whole program asks, titles, icon, address line,
// logo and letterhead, start picture, text block and countries, the makers
// of the edition's own products per product-category letter and the product
// groups built from them, the built-in product combinations, the default
// heat-generator category, fuel and node fitting, and the switches of the
// settings topics. No other file compares the edition code.
//
// The edition code and the other installation values are configured for the
// installation, read before start-up stage 0a and never changed during a run.
#include "core/values/value_records.h"
#include "shell/shell_service.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vx {
struct TEditionState {
    // ---- installation values (fixed for the run) ----
    std::int32_t EditionCode = 0; // customer edition; 0 standard
    std::string CustomerNo;       // customer number of the installation
    std::string LoginCustomerNo;  // the configured customer number whose installations need a login
    std::string EditionAddressLine;  // the edition firm's address line (edition 90)
    std::string MakerCompany;        // the maker's company name
    std::string MakerTown;           // the maker's postal code and town
    std::string MakerWeb;            // the maker's web address
    std::string MakerCountry;        // the maker's country
    bool IntlEditionFlag = false;    // foreign-market edition: English section heads in the export
    // ---- partner interface of the firm Wosk (set when started through it) ----
    bool WoskInterfaceActive = false; // interface mode 9 or 10
    bool InterfaceMode10 = false;     // interface mode 10
    // ---- derived and shared ----
    std::uint8_t CountryEdition = 0;
    // The product groups the product pages currently allow ("/c|g//c/"),
    // set from P_ProductGroupList; empty: no restriction.
    std::string ProductGroupList;
    std::string ApplicationIcon; // icon file set by P_SetEditionIcon; empty: unchanged
    // Lines of "OEM_FileList.csv" of the edition folder, loaded at start stage 0b.
    std::vector<std::string> EditionFileList;
};
inline TEditionState gEdition;
inline void reset_edition_state() { gEdition = TEditionState{}; }
} // namespace vx

// Edition code of this installation (0 = standard product).
inline std::int32_t& EditionCode = vx::gEdition.EditionCode;
inline bool& WoskInterfaceActive = vx::gEdition.WoskInterfaceActive;
inline std::string& ProductGroupList = vx::gEdition.ProductGroupList;
