#pragma once
// Values with their units: a stored value (in the base unit of its quantity)
// converted into the display unit chosen for it and written in the program's
// one number format (f_RealToStr: "?" for Undefiniert, 12 significant digits,
// the regional decimal separator), followed by the unit name where asked.
// Callers everywhere rely on the exact shape: one blank between number and
// unit, "?" for a missing value, a pair only when its two values differ.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

// Number, one blank (always, also for an empty unit name), unit name.
std::string f_FmtValueUnit(std::uint8_t quantity, std::uint8_t unit, double value);
std::string f_FmtValue(std::uint8_t quantity, std::uint8_t unit, double value);
std::string f_FmtValueRec(TZahl value);
// f_FmtValueRec, and " " + unit name when the name is not empty.
std::string f_FmtValueRecUnit(TZahl value);
// "A word B unit" when the pair is wanted and A, B > 0 differ, or when it is
// forced; otherwise B with its unit.
std::string f_FmtValueRecPair(TZahl a, TZahl b, const std::string& word, bool pairWanted, bool pairForced);
std::string f_FmtFloat(double value);
// Empty for a value equal to 0 within 1e-9, else f_FmtFloat.
std::string f_FmtFloatNonZero(double value);
// value in kW, rounded to 2 decimals, with the unit "kW".
std::string f_FmtPower(double value);
std::string f_DigitCode(std::int32_t code);
