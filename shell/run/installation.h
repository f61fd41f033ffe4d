#pragma once
// The installation settings: how this installation of the program is
// configured, fixed before the settings store is chosen and never changed
// during a run. They come from "vbx_install.ini" in the program folder (the
// name in any letter case), which the program only reads:
//
//   [Installation]
//   Edition=0            customer edition code (0: the standard edition)
//   Customer=0           customer number of the licence holder
//   NeutralTitle=0       1: the neutral application title
//   ForceEntwurf2013=0   1: the 2013 draft of the multi-inlet norm is forced
//   AltermLVDefault=0    1: an empty air-excess choice takes its default
//
// A missing file, section or key gives the standard edition: every value 0
// or off. A number outside its range counts as missing.
#include <cstdint>
#include <string>

namespace vx {
struct TInstallationState {
    std::int32_t EditionCode = 0;
    std::int32_t CustomerNumber = 0;
    bool NeutralTitle = false;
    bool ForceEntwurf2013 = false;
    bool AltermLVDefault = false;
    bool Read = false; // the settings were read in this run
};
inline TInstallationState gInstallation;
inline void reset_installation_state() { gInstallation = TInstallationState{}; }

inline constexpr const char* kInstallationFile = "vbx_install.ini";
inline constexpr const char* kInstallationSection = "Installation";
inline constexpr std::int32_t kMaxEditionCode = 9999;
inline constexpr std::int32_t kMaxCustomerNumber = 99999999;

// Reads the installation settings of the program folder into gInstallation
// and hands the edition code and the customer number to the editions (the
// customer number also as the edition's CustomerNo text).
void read_installation_settings();
} // namespace vx

inline bool& NeutralTitle = vx::gInstallation.NeutralTitle;
inline bool& ForceEntwurf2013 = vx::gInstallation.ForceEntwurf2013;
inline bool& AltermLVDefault = vx::gInstallation.AltermLVDefault;
