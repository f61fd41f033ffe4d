#pragma once
// Interim: the partner-program interfaces as far as the start-up uses them,
// until they land here under the same names: the interface mode chosen from
// the first start parameter, the detection of installed partner programs
// (none is detected) and whether an interface run succeeded (never).
#include <cstdint>

namespace vx {
struct TInterimPartnerInterface {
    std::int32_t InterfaceMode = 0; // 0 none; 1..11 the partner keywords
    int Detections = 0;             // calls of P_DetectPartnerPrograms
};
inline TInterimPartnerInterface gInterimPartnerInterface;
inline void reset_interim_partner_interface() { gInterimPartnerInterface = TInterimPartnerInterface{}; }
} // namespace vx

inline std::int32_t& InterfaceMode = vx::gInterimPartnerInterface.InterfaceMode;

inline void P_DetectPartnerPrograms() { ++vx::gInterimPartnerInterface.Detections; }
inline bool f_PartnerInterfaceSucceeded() { return false; }
