#pragma once
// The partner-program interfaces: the interface mode chosen at start from
// the first argument (or an OLK file or the Wosk exchange ini), the run of
// that mode (the OLK file, the Meridax ini, the exchange files in job
// form, the Wosk ini), the address reader shared with the address pages and
// the exchanges with the Meridax address file and the quotation program.
#include <cstdint>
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
