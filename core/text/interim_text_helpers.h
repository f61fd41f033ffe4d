#pragma once
// Interim: the least of the text helpers that the data files, the notice lists
// and the edition files need, until the text-helper module lands here. Only the
// ";"-field cutting and the CP1252 upper-casing are offered.
#include <string>
#include <string_view>

// The text before the first separator; the source loses it and the separator.
// Without the separator the whole source is the result and the source empties.
std::string f_CutToken(std::string& source, std::string_view separator);

// For ";": the number of ";" in the (trimmed) text.
int f_CountSeparators(std::string_view separator, std::string_view text);

// Upper case by the fixed CP1252 table (letters with diacritics included).
std::string f_UpperCase(std::string_view text);

// Both texts upper-cased and equal.
bool f_SameTextUpper(std::string_view a, std::string_view b);

// Blanks and control characters removed at both ends.
std::string f_Trim(std::string_view text);
