/*
 * Answers edition questions by comparing the shared edition code afresh on each call, so a change
 * counts at once; the product-list id is fixed.
 */
#include "shell/interim_editions.h"

bool f_Edition90() { return vx::gInterimEdition.EditionCode == 90; }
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
