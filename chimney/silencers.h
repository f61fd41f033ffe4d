#pragma once
// Flue-gas silencers (KonzepE.ASD[1..ASDAnzahl]): presence and position.
// EinbauOrt mod 10 = 1 in a connecting piece (number EinbauAbsNr), 2 at the
// top chimney section. The position kind of silencer 1 decides for all.
#include <cstdint>

// KonzepE.ASDVorh has code 2.
bool f_ASDVorh();
// A silencer is present and silencer i sits in a connecting piece.
bool f_ASDInVerb(std::int32_t i);
// A silencer is present and silencer i sits at the top of the chimney.
bool f_ASDInScho(std::int32_t i);
// The last silencer (1..ASDAnzahl) fitted in AK item a; -1 when none.
std::int32_t f_ASDOfItem(std::int32_t a);
