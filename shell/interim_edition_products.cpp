/*
 * Maps a category letter and the running edition to one maker code; the first matching test
 * returns, so their order decides.
 */
#include "shell/interim_edition_products.h"

#include "shell/editions.h"

std::int32_t f_EditionMaker(const std::string& letter)
{
    if (letter != "S" && letter != "V") return 0;
    // Edition 130's makers win over every other rule.
    if (EditionCode == 130) return 11;
    if (EditionCode == 40 && letter == "S") return 13;
    if (EditionCode == 60 && letter == "S") return 24;
    // Comes after the letter rules: edition 40 with "S" has already returned 13, while "V" still
    // gets here.
    if (f_EditionWosk()) return 11;
    switch (EditionCode) {
    case 31: return 854;
    case 70: return 371;
    case 80: return 297;
    case 100: return 36;
    case 90: return 47;
    case 110: return 315;
    case 150: return 130;
    default: return 0;
    }
}

bool f_WoskInterface10() { return f_EditionWosk() && vx::gInterimEditionProducts.InterfaceMode10; }
