#pragma once
// The flue-gas silencer pages: presence, position, product and up to three
// extension pieces (page 46), and the product on the section pages of a
// connecting piece (98) and of the chimney (116). Only silencer 1 is edited.
#include <cstdint>

class TvxForm;

// Page builders (the names of the page table).
void PA_AsdDevice(TvxForm& form);      // 46
void PA_AsdInConnector(TvxForm& form); // 98
void PA_AsdInChimney(TvxForm& form);   // 116
void P_RegisterSilencerPages();

// Maker, type, loss (resistance coefficient or pressure loss) and the
// extension pieces of silencer 1.
void P_ASDProductRows(TvxForm& form, std::int32_t& y, std::int32_t column);
// The section page of kind (1 connecting piece, 2 chimney) for the section
// that f_ASDSectionInLetters gave (negative: the set holds no silencer).
void P_ASDSectionPage(TvxForm& form, int kind, std::int32_t section);
