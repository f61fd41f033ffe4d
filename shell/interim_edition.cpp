/*
 * Answers edition questions from the shared state in gInterimEdition, read afresh on each call, so
 * a changed edition code counts at once. P_EditionFuel instead corrects the caller's category in
 * place and leaves it untouched for editions without a case.
 */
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

// The customer editions offer only the categories of their own appliances.
void P_EditionFuel(TAuswahl& kategorie, TAuswahl& /*brennstoff*/)
{
    switch (vx::gInterimEdition.EditionCode) {
    case 90:
        // 60 and 70 are kept and any other category, say 50, becomes 70; State is cleared either
        // way.
        if (kategorie.Code != 60 && kategorie.Code != 70) kategorie.Code = 70;
        kategorie.State = 0;
        break;
    case 31:
        kategorie.Code = 70;
        kategorie.State = 129;
        break;
    case 160: {
        const std::int32_t c = kategorie.Code;
        // 50 to 59, 80 and 91 pass, while 60, for example, falls back to 50. Unlike in the cases
        // above, State stays as it was.
        if (!((c >= 50 && c <= 59) || c == 80 || c == 91)) kategorie.Code = 50;
        break;
    }
    default: break;
    }
}

bool f_Edition100() { return vx::gInterimEdition.EditionCode == 100; }
bool f_Edition110() { return vx::gInterimEdition.EditionCode == 110; }
bool f_Edition120()
{
    const int e = vx::gInterimEdition.EditionCode;
    return e >= 120 && e <= 122;
}
bool f_Edition150() { return vx::gInterimEdition.EditionCode == 150; }
bool f_SystemCombination() { return vx::gInterimEdition.SystemCombination; }
std::int32_t f_ProductListId() { return 200000; }
