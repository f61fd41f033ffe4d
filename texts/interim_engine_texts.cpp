/*
 * Formats engine values; the number is converted to the display unit first, so it matches the unit
 * name behind it.
 */
#include "texts/interim_engine_texts.h"

#include "core/numbers/number_text.h"
#include "core/units/units.h"

std::string f_FmtValueUnit(std::uint8_t q, std::uint8_t u, double x)
{
    return f_RealToStr(f_ToDisplayUnit(q, u, x)) + " " + f_UnitName(q, u);
}

void f_AuswahlText(const TAuswahl& value, std::int32_t, std::string& text) { text = value.Text; }
