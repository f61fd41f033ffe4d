#pragma once
// Interim: the soot-fire result of the free-standing flue as the engine's
// predicates read it. Until the module exists no result is valid.
#include <string>

namespace vx {
struct TInterimSootFire {
    bool Ok = false;          // industrial and a valid positive result
    std::string DruckKlasse;  // pressure-class letter found: "H", "M", "P" or another
};
inline TInterimSootFire gInterimSootFire;
inline void reset_interim_soot_fire() { gInterimSootFire = TInterimSootFire{}; }
} // namespace vx

bool f_IvsSootFireOk();
// The pressure-class letter of the last valid soot-fire calculation.
std::string f_IvsPressureClassLetter();
