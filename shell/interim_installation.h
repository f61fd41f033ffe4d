#pragma once
// Interim: the installation switches and run-state flags of the start-up
// and the program end that the command dispatcher reads and sets, until
// those land here under the same names.
#include <cstdint>

namespace vx {
struct TInterimInstallation {
    bool ForceEntwurf2013 = false;     // the installation forces the 2013 draft of the norm
    bool NeutralTitle = false;         // the installation asks for a neutral title
    bool ProgramFolderWritable = false;
    bool ArrangeAllowed = false;       // the next arrange command also arranges the main window
    std::int32_t ProgramEndKind = 0;
};
inline TInterimInstallation gInterimInstallation;
inline void reset_interim_installation() { gInterimInstallation = TInterimInstallation{}; }
} // namespace vx

inline bool& ArrangeAllowed = vx::gInterimInstallation.ArrangeAllowed;
inline std::int32_t& ProgramEndKind = vx::gInterimInstallation.ProgramEndKind;
