#pragma once
// Interim: the installation settings, run-state flags and user-page values
// of the start-up, the program end and the user accounts that the command
// dispatcher reads and sets, until those land here under the same names.
#include "core/values/value_records.h"

#include <cstdint>

namespace vx {
struct TInterimInstallation {
    std::int32_t CustomerNumber = 0;   // the installation's customer number; 0 none
    bool ForceEntwurf2013 = false;     // the installation forces the 2013 draft of the norm
    bool NeutralTitle = false;         // the installation asks for a neutral title
    bool ProgramFolderWritable = false;
    bool ArrangeAllowed = false;       // the next arrange command also arranges the main window
    std::int32_t ProgramEndKind = 0;
    // The user page's chosen user and new name.
    TAuswahl UserPageChoice{'A', 0, 0, ""};
    TString UserPageName{};
    std::int32_t LoginAnswer = 0;      // answer of the login check
};
inline TInterimInstallation gInterimInstallation;
inline void reset_interim_installation() { gInterimInstallation = TInterimInstallation{}; }
} // namespace vx

inline bool& ArrangeAllowed = vx::gInterimInstallation.ArrangeAllowed;
inline std::int32_t& ProgramEndKind = vx::gInterimInstallation.ProgramEndKind;
inline TAuswahl& UserPageChoice = vx::gInterimInstallation.UserPageChoice;
inline TString& UserPageName = vx::gInterimInstallation.UserPageName;

// The login check of the current user: 0 accepted, negative refused.
inline std::int32_t f_CheckLogin() { return vx::gInterimInstallation.LoginAnswer; }
