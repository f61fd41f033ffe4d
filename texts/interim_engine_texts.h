#pragma once
// Interim: the text services of value formatting and selection display
// texts that the engine's notices and the wall-layer table use, until the
// texts subsystem provides them. Least versions: a value in its display unit
// with the unit name; a selection's own text.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>


// x (base unit of quantity q) in display unit u, followed by the unit name.
std::string f_FmtValueUnit(std::uint8_t q, std::uint8_t u, double x);
// Display text of a selection value in the selection lists `listIds`.
void f_AuswahlText(const TAuswahl& value, std::int32_t listIds, std::string& text);
