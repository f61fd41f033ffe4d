#pragma once
// Interim: the customer-edition switches of the application shell, as far as
// the engine's predicates read them. The edition code is 0 in the standard
// edition; the shell sets it at start-up.
#include "core/values/value_records.h"

#include <cstdint>

namespace vx {
struct TInterimEdition {
    std::int32_t EditionCode = 0;       // customer edition; 0 standard
    std::uint8_t CountryEdition = 0;
    bool SystemCombination = false;     // answer of f_SystemCombination
    bool WoskInterfaceActive = false;   // started through that partner's interface
};
inline TInterimEdition gInterimEdition;
inline void reset_interim_edition() { gInterimEdition = TInterimEdition{}; }
} // namespace vx

inline std::uint8_t& CountryEdition = vx::gInterimEdition.CountryEdition;

bool f_Edition90();
bool f_Edition100();
bool f_Edition110();
bool f_Edition120(); // editions 120, 121 and 122
bool f_Edition150();
bool f_SystemCombination();
std::int32_t f_ProductListId();
bool f_NotEdition90();
// True in the customer editions 90, 100, 160, 31, 70, 110 and 150.
bool f_OemEdition();
// Forces category and fuel to what the customer edition allows; nothing in
// the standard edition. Edition 90: a category other than 60 or 70 becomes 70.
void P_EditionFuel(TAuswahl& kategorie, TAuswahl& brennstoff);
