#pragma once
// Interim: the item-code services of the calculation engine that the file
// layer's migration and template loading call, until the engine provides
// them under the same names.
#include <cstdint>

// Normalises the corrosion class code Korr of flue-system item a (0..95) in
// EDaten.AKManH and EDaten.AKManE: 12 where Korr and FUPellets of the same
// record both have the code 2; otherwise a code other than 12 keeps only its
// last decimal digit (remainder of a signed division by 10). Nothing else of
// the records changes.
void P_AKManNormKorr(int a);
// Adds 1000 to a code from 0 to 999; other codes stay.
void P_Code1000(std::int32_t& code);
// Whether a product of the category may stand at item a: false when the
// concept's LageVerlauf has code 4 and the thousands digit of the category
// exceeds 1; else the product's air code ("1" or "2", "V" added for chimney
// items without solid fuel) must contain the item's own air code. Interim:
// the items carry no air code yet, which admits every product.
bool f_AKManFitsAirCode(int a, std::int32_t category);
// Rebuilds paths, items and sections of case a; true when an item entry of a
// flue-gas section differs from that of a neighbour. Interim: answers the
// switch below.
bool f_RecalcCaseSections(int a);

namespace vx {
struct TInterimItemCodes {
    bool RecalcCaseSectionsAnswer = true;
};
inline TInterimItemCodes gInterimItemCodes;
inline void reset_interim_item_codes() { gInterimItemCodes = TInterimItemCodes{}; }
} // namespace vx

// Which cross-section (1 or 2) of the product at item a carries the flue gas:
// 2 for a shaft-only category, else 1. Interim: the shaft-only categories are
// not known yet, so always 1.
int f_AKManFlueSection(int a);
