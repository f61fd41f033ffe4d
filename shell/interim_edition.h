#pragma once
// Interim: the edition predicates that switch settings pages on and off, until
// the edition rules provide them under the same names. Every feature is on
// unless a test switches it off.
#include "core/base/arr.h"

#include <string>

namespace vx {
struct TInterimEdition {
    Arr<bool, 0, 31> FeatureOff{}; // feature n switched off by the edition
    int LogoAndLetterSets = 0;     // calls of P_EditionLogoAndLetter
};
inline TInterimEdition gInterimEdition;
inline void reset_interim_edition() { gInterimEdition = TInterimEdition{}; }
// Feature n of the edition is on.
inline bool interim_feature(int n) { return n < 0 || n > 31 || !gInterimEdition.FeatureOff[n]; }
} // namespace vx

inline bool f_Feature2() { return vx::interim_feature(2); }
inline bool f_Feature3() { return vx::interim_feature(3); }
inline bool f_Feature4() { return vx::interim_feature(4); }
inline bool f_Feature5() { return vx::interim_feature(5); }
inline bool f_Feature6() { return vx::interim_feature(6); }
inline bool f_Feature9() { return vx::interim_feature(9); }
inline bool f_Feature10() { return vx::interim_feature(10); }
inline bool f_Feature12() { return vx::interim_feature(12); }
inline bool f_Feature13() { return vx::interim_feature(13); }

// Sets the printout logo and letterhead files of the running edition
// (recorded).
inline void P_EditionLogoAndLetter() { ++vx::gInterimEdition.LogoAndLetterSets; }

// The edition's address line at the head of a printout on the clipboard or
// in the text window; empty in the standard edition.
inline std::string f_EditionAddressLine() { return {}; }
