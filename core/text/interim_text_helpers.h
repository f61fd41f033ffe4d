#pragma once
// Interim: the text helpers the data files, notices, edition files and editor
// helpers use, until the text-helper module lands here. Names and signatures
// are those of that module (text_helpers.h, text_case.h), so that it replaces
// this file by an include swap.
#include <string>
#include <string_view>

// The text before the first separator; the source loses it and the separator.
// Without the separator the whole source is the result and the source empties.
std::string f_CutToken(std::string& source, std::string_view separator);
// Number of ";"-fields cut while the rest still holds the separator.
int f_CountSeparators(std::string_view separator, std::string_view text);
bool f_SameTextUpper(std::string_view a, std::string_view b);

namespace vx {
// Upper case by the fixed CP1252 table (not the C locale).
std::string cp1252_upper(std::string_view s);
// Leading and trailing characters with codes 0..32 removed.
std::string trim_blanks(std::string_view s);
} // namespace vx
