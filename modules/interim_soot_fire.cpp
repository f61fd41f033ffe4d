#include "modules/interim_soot_fire.h"

bool f_IvsSootFireOk() { return vx::gInterimSootFire.Ok; }
std::string f_IvsPressureClassLetter() { return vx::gInterimSootFire.DruckKlasse; }
