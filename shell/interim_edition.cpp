#include "shell/interim_edition.h"

bool f_OemEdition()
{
    switch (vx::gInterimEdition.Code) {
    case 90: case 100: case 160: case 31: case 70: case 110: case 150: return true;
    default: return false;
    }
}

void P_EditionFuel(TAuswahl& category, TAuswahl& /*fuel*/)
{
    switch (vx::gInterimEdition.Code) {
    case 90:
        if (category.Code != 60 && category.Code != 70) category.Code = 70;
        category.State = 0;
        break;
    case 31:
        category.Code = 70;
        category.State = 129;
        break;
    case 160: {
        const std::int32_t c = category.Code;
        if (!((c >= 50 && c <= 59) || c == 80 || c == 91)) category.Code = 50;
        break;
    }
    default: break;
    }
}
