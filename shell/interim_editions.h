#pragma once
// Interim: the customer-edition predicates and the product-list id that the
// selection lists ask for, until the application shell provides them. The
// edition code is a plain state value (0: standard edition) that start-up or
// tests set; the predicates follow the edition table of the shell.
#include <cstdint>

namespace vx {
struct TInterimEditionState {
    int EditionCode = 0;            // customer edition; 0 standard
    bool SystemCombination = false; // answer of f_SystemCombination
};
inline TInterimEditionState gInterimEdition;
inline void reset_interim_editions() { gInterimEdition = TInterimEditionState{}; }
} // namespace vx

bool f_Edition90();
bool f_Edition100();
bool f_Edition110();
bool f_Edition120(); // editions 120, 121 and 122
bool f_Edition150();
// Heat generator, first connecting piece and chimney form one of the built-in
// product combinations. Interim: the state value.
bool f_SystemCombination();
// Id of the heat-generator product list.
std::int32_t f_ProductListId();
