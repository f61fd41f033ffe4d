#pragma once
// Flue-gas silencers (KonzepE.ASD[1..ASDAnzahl]): presence, position,
// product and extension pieces. EinbauOrt mod 10 = 1 in a connecting piece
// (number EinbauAbsNr), 2 at the top chimney section. The position kind of
// silencer 1 decides for all; only silencer 1 is edited.
#include <cstdint>
#include <string>

// KonzepE.ASDVorh has code 2.
bool f_ASDVorh();
// Silencer i has a maker and a type.
bool f_ASDChosen(std::int32_t i);
// Silencer i has extension pieces (only while silencer 1 is present and chosen).
bool f_ASDExtensionPresent(std::int32_t i);
// A silencer is present and silencer i sits in a connecting piece.
bool f_ASDInVerb(std::int32_t i);
// A silencer is present and silencer i sits at the top of the chimney.
bool f_ASDInScho(std::int32_t i);
// The last silencer (1..ASDAnzahl) fitted in AK item a; -1 when none.
std::int32_t f_ASDOfItem(std::int32_t a);
// The section of silencer 1 of kind (1 connecting piece, 2 chimney) when the
// letters of a letter set name it; -1 otherwise.
std::int32_t f_ASDSectionInLetters(std::int32_t kind, const std::string& letters);
// Switches a silencer in a connecting piece that no longer exists off and
// moves it to the top chimney section (codes only).
void f_CheckASDPosition();

// Row callbacks of the silencer pages.
void P_ASDChanged();
void P_ASDMakerChanged();
void P_ASDTypeChanged();
void P_ASDPositionChanged();
void P_ASDToggleZetaDP();
void P_ASDMakerInfo();
void P_ASDTypeInfo();

namespace vx {
// The data rules the silencer page applies at every build: the silencer
// count follows the presence; without connecting pieces or with a condensing
// appliance of type C10 the silencer sits at the chimney; values without a
// catalogue type lose their program marks, an extension without a type text
// loses its loss values. Returns the filter codes of the position list ("S":
// chimney positions only).
std::string apply_silencer_page_rules();
} // namespace vx
