#include "shell/editions.h"

bool f_Edition90() { return EditionCode == 90; }
bool f_NotEdition90() { return !f_Edition90(); }

bool f_OemEdition()
{
    switch (EditionCode) {
    case 90: case 100: case 160: case 31: case 70: case 110: case 150: return true;
    default: return false;
    }
}

// The customer editions offer only the categories of their own appliances.
void P_EditionFuel(TAuswahl& kategorie, TAuswahl& /*brennstoff*/)
{
    switch (EditionCode) {
    case 90:
        if (kategorie.Code != 60 && kategorie.Code != 70) kategorie.Code = 70;
        kategorie.State = 0;
        break;
    case 31:
        kategorie.Code = 70;
        kategorie.State = 129;
        break;
    case 160: {
        const std::int32_t c = kategorie.Code;
        if (!((c >= 50 && c <= 59) || c == 80 || c == 91)) kategorie.Code = 50;
        break;
    }
    default: break;
    }
}

bool f_Edition31() { return EditionCode == 31; }
bool f_Edition40() { return EditionCode == 40; }
bool f_EditionWosk()
{
    const int e = EditionCode;
    return e == 10 || e == 11 || vx::gEdition.WoskInterfaceActive;
}
bool f_Edition100() { return EditionCode == 100; }
bool f_Edition110() { return EditionCode == 110; }
bool f_Edition120()
{
    const int e = EditionCode;
    return e >= 120 && e <= 122;
}
bool f_Edition150() { return EditionCode == 150; }
bool f_Edition160() { return EditionCode == 160; }
bool f_SystemCombination() { return vx::gEdition.SystemCombination; }
std::int32_t f_ProductListId() { return 200000; }
