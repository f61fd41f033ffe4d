#pragma once
// The initialisers with which every default of the program is written. Each
// overwrites the whole value record: kind letter, state word and value.
// State words used by the defaults: 0, 2, 3, 5, 129, 131 (bit 0: the program
// set the value itself).
#include "core/values/value_records.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// Kind "R"; Value in the base unit of Quantity, shown in display unit Unit.
void P_InitZahl(TZahl& rec, std::uint8_t Quantity, std::uint8_t Unit, double Value, std::int32_t State);
// Kind "A". The text is Text (expanded) when Text is given, when no list is
// given or when the first list id is 0; otherwise the lists' text of Code.
// The text is chosen before the state word is replaced, so a record whose
// present state word holds the bits of value 1 and 8 (a text the user
// typed), or a Code of 0, keeps its text then.
void P_InitAuswahl(TAuswahl& rec, std::initializer_list<std::int32_t> Lists, std::int32_t Code,
                   const std::string& Text = {}, std::int32_t State = 0);
// Kind "D": a selection that holds a folder path in its text.
void P_InitOrdner(TAuswahl& rec, std::int32_t Code, const std::string& Text, std::int32_t State = 0);
// Kind "C": the code-only yes/no switch (2 yes, 1 no).
void P_InitAuswahlCode(TAuswahlCode& rec, std::int32_t Code, std::int32_t State = 0);
void P_InitString(TString& rec, const std::string& Text, std::int32_t State = 0);
void P_InitE2BVar(TE2BVar& rec, const std::string& Text, std::int32_t Integer);
void P_InitNotiz(TNotiz& rec, const std::string& Text, std::int32_t State = 0);

// Short forms for the long default lists: A a selection, C a yes/no switch,
// S a text, Z a number of a quantity of the unit table.
namespace vx::init {
inline void A(TAuswahl& r, std::initializer_list<std::int32_t> lists, std::int32_t code, const std::string& text = {},
              std::int32_t state = 0)
{
    P_InitAuswahl(r, lists, code, text, state);
}
inline void C(TAuswahlCode& r, std::int32_t code, std::int32_t state = 0) { P_InitAuswahlCode(r, code, state); }
inline void S(TString& r, const std::string& text) { P_InitString(r, text, 0); }
inline void Z(TZahl& z, std::uint8_t quantity, std::uint8_t unit, double v, std::int32_t state = 0)
{
    P_InitZahl(z, quantity, unit, v, state);
}
} // namespace vx::init
