#pragma once
// Numbers as text (input fields, ";"-separated lists, settings, printouts) and
// the digit alphabet that packs a small number 0..100 into one character.
// Texts are CP1252 byte strings. The decimal separator written is the
// program-wide regional one (platform/regional); both "," and "." are read.
#include <cstdint>
#include <string>
#include <string_view>

// "?" for the undefined value; otherwise 12 significant digits and at most 8
// decimals, written in the shortest general form: fixed notation from 0.0001
// up to below 1E15, scientific notation ("1E15", "1,5E20", "1E-5") outside.
std::string f_RealToStr(double x);
namespace vx {
// f_RealToStr(x) appended to out, without a text of its own.
void append_real_text(std::string& out, double x);
} // namespace vx
// Trimmed text to number: "?", an empty text and a text that does not start
// with one of "-+.,0123456789" give Undefiniert; "," and "." both count as
// the decimal separator; the value is rounded to 12 significant digits. A
// text that is no number (two separators, trailing letters) gives Undefiniert.
double f_StrToReal(std::string_view text);

// Tolerant reading of typed integers: blanks are removed, letters dropped, a
// sign kept only in front. A text holding the regional decimal separator, a
// lone sign or a value beyond 32 bits gives the default; a "." on a system
// with "," is dropped (12.5 reads as 125 there).
std::int32_t f_StrToIntDef(std::string_view text, std::int32_t def);
std::string f_IntToStrOr(std::int32_t n, std::string_view text);

// The strict 32-bit integer conversion accepts the text: optional leading
// blanks, an optional sign, decimal digits, nothing after them.
bool f_IsInteger(std::string_view text);
// Trimmed, one leading sign removed, then only "0".."9" and not empty.
bool f_IsDigitString(std::string_view text);

// The digit alphabet: index 0..100 <-> one CP1252 character. Used to keep a
// set of small numbers (element letters, item numbers) as a text.
inline constexpr int kDigitAlphabetSize = 101;
// '?' (not part of the alphabet) for an index outside 0..100.
char f_DigitChar(int i);
// -1 when c is not in the alphabet; case-sensitive ("a" 36, "A" 10).
int f_DigitValue(char c);
std::string f_DigitCharsFrom(int k, int n);
