#pragma once
// The partner-program interfaces: the interface mode chosen at start from
// the first argument (or an OLK file or the Wosk exchange ini), the run of
// that mode (the OLK file, the Meridax ini, the exchange files in job
// form, the Wosk ini), the address reader shared with the address pages and
// the exchanges with the Meridax address file and the quotation program.
#include "exchange/exchange_service.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx {
struct TPartnerInterfaceState {
    std::int32_t InterfaceMode = 0; // 0 none; 1..11 the partner keywords
    std::string ExchangeFile;
    std::string ExchangeProjectFile;
    std::string InterfaceProjectName;
    bool InterfaceProjectLoaded = false;
    bool WoskIniMissing = false;
    bool InterfaceSucceeded = false; // the last f_RunInterfaceMode
    // The wait for the quotation program: its limit and the user's Cancel
    // (asked between polls; the window layer installs it).
    std::uint32_t QuotationWaitMs = 30 * 60 * 1000;
    std::uint32_t QuotationPollMs = 200;
    std::function<bool()> CancelRequested;
};
inline TPartnerInterfaceState gPartnerInterface;
inline void reset_partner_interface_state() { gPartnerInterface = TPartnerInterfaceState{}; }
} // namespace vx

inline std::string& ExchangeFile = vx::gPartnerInterface.ExchangeFile;
inline std::string& InterfaceProjectName = vx::gPartnerInterface.InterfaceProjectName;
inline bool& InterfaceProjectLoaded = vx::gPartnerInterface.InterfaceProjectLoaded;
