#include "shell/interim_edition.h"

bool f_Edition90() { return vx::gInterimEdition.EditionCode == 90; }
bool f_NotEdition90() { return !f_Edition90(); }

bool f_OemEdition()
{
    switch (vx::gInterimEdition.EditionCode) {
    case 90: case 100: case 160: case 31: case 70: case 110: case 150: return true;
    default: return false;
    }
}

void P_EditionFuel(TAuswahl& kategorie, TAuswahl&)
{
    if (f_Edition90() && kategorie.Code != 60 && kategorie.Code != 70) kategorie.Code = 70;
}
