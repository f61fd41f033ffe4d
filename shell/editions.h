#pragma once
// The customer editions: the edition code of the installation (0 in the
// standard product; the shell sets it at start-up), the partner interface
// flag, the edition file list and the tests of the edition code that the
// engine, the texts and the pages ask.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TEditionState {
    std::int32_t EditionCode = 0;       // customer edition; 0 standard
    std::uint8_t CountryEdition = 0;
    bool SystemCombination = false;     // answer of f_SystemCombination
    bool WoskInterfaceActive = false;   // started through that partner's interface
    // Lines of "OEM_FileList.csv" of the edition folder, loaded at start stage 0b.
    std::vector<std::string> EditionFileList;
};
inline TEditionState gEdition;
inline void reset_edition_state() { gEdition = TEditionState{}; }
} // namespace vx

inline std::uint8_t& CountryEdition = vx::gEdition.CountryEdition;
// Edition code of this installation (0 = standard product).
inline std::int32_t& EditionCode = vx::gEdition.EditionCode;
inline bool& WoskInterfaceActive = vx::gEdition.WoskInterfaceActive;
inline std::vector<std::string>& EditionFileList = vx::gEdition.EditionFileList;

bool f_Edition31(); // forces category 70 on every heat generator
bool f_Edition40();
bool f_EditionWosk(); // editions 10 and 11, or started through that partner's interface

bool f_Edition90();
bool f_Edition100();
bool f_Edition110();
bool f_Edition120(); // editions 120, 121 and 122
bool f_Edition150();
bool f_Edition160();
bool f_SystemCombination();
std::int32_t f_ProductListId();
bool f_NotEdition90();
// True in the customer editions 90, 100, 160, 31, 70, 110 and 150.
bool f_OemEdition();
// Forces category and fuel to what the customer edition allows; nothing in
// the standard edition. Edition 90: a category other than 60 or 70 becomes 70.
void P_EditionFuel(TAuswahl& kategorie, TAuswahl& brennstoff);
