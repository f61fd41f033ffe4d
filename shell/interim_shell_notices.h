#pragma once
// Interim: the least of the application-shell state that the notice lists and
// the edition files read, until the shell module lands here.
#include "shell/interim_edition.h"

#include <cstdint>
#include <string>
#include <vector>

// Raised when a general notice is added with its flag set; the buttons of the
// approval documents read and reset it.
inline std::uint8_t HinweisSignal = 0;

// Lines of "OEM_FileList.csv" of the edition folder, loaded at start stage 0b.
inline std::vector<std::string> EditionFileList;

// Edition code of this installation (0 = standard product).
inline std::int32_t& EditionCode = vx::gInterimEdition.EditionCode;
inline bool& WoskInterfaceActive = vx::gInterimEdition.WoskInterfaceActive;
inline bool f_Edition40() { return EditionCode == 40; }
inline bool f_EditionWosk() { return EditionCode == 10 || EditionCode == 11 || WoskInterfaceActive; }
