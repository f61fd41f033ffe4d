#pragma once
// The partner-program interfaces: the interface mode chosen at start from
// the first argument (or an OLK file or the Wosk exchange ini), the run of
// that mode (the OLK file, the Meridax ini, the exchange files in job
// form, the Wosk ini), the address reader shared with the address pages and
// the exchanges with the Meridax address file and the quotation program.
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

inline std::int32_t& InterfaceMode = vx::gPartnerInterface.InterfaceMode;
inline std::string& ExchangeFile = vx::gPartnerInterface.ExchangeFile;
inline std::string& ExchangeProjectFile = vx::gPartnerInterface.ExchangeProjectFile;
inline std::string& InterfaceProjectName = vx::gPartnerInterface.InterfaceProjectName;
inline bool& InterfaceProjectLoaded = vx::gPartnerInterface.InterfaceProjectLoaded;
inline bool& WoskIniMissing = vx::gPartnerInterface.WoskIniMissing;

// The interface mode of the start arguments (ParamTable); may put "OLK" in
// front of the arguments or take them from the Wosk exchange ini.
std::uint8_t f_DetectInterfaceMode();
// After the start page is shown: the installed partner programs, then the
// run of the interface mode.
void P_DetectPartnerPrograms();
bool f_RunInterfaceMode();
// The run of the interface mode at start succeeded.
bool f_PartnerInterfaceSucceeded();

// Fills project address a from the lines b..b+6 of a list (three name
// lines among b..b+4, street, postcode and town); every line is first cut
// before "//" and trimmed. True when any of those lines holds text.
bool f_ReadOlkAddress(std::int32_t a, const std::vector<std::string>& lines, std::int32_t first);
// The addresses of the Meridax address file "tolm.exp" in the partner's
// folder (the folder is a setting; no library of the partner is loaded).
bool f_ImportMeridaxAddresses();
// Starts the quotation program and waits for its exchange file (with a
// time limit and Cancel); true when the file was read.
bool f_HarbontRoundTrip(std::int32_t a);
bool f_ExchangeKind4or6();
