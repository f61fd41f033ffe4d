#pragma once
// Interim: the product ranges of the customer editions and the type of the
// partner interface, as far as the chimney product rules ask them, until the
// application shell provides them under the same names.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimEditionProducts {
    bool InterfaceMode10 = false; // started through the partner interface of type 10
};
inline TInterimEditionProducts gInterimEditionProducts;
inline void reset_interim_edition_products() { gInterimEditionProducts = TInterimEditionProducts{}; }
} // namespace vx

// The first maker code the edition lists for a product-category letter
// ("S" chimney sections, "V" connecting pieces); 0 when none. Interim: only
// the letters S and V are known.
std::int32_t f_EditionMaker(const std::string& letter);
// The partner edition, started through its interface of type 10.
bool f_WoskInterface10();
