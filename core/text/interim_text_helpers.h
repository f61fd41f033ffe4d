#pragma once
// Interim: the least of the text helpers that the data files, the notice lists
// and the edition files need, until the text-helper module lands here. The ";"-field cutting
// now comes from the text-helper module; the upper-casing and trimming stay here.
#include "core/text/text_helpers.h"

#include <string>
#include <string_view>

// Upper case by the fixed CP1252 table (letters with diacritics included).
std::string f_UpperCase(std::string_view text);

// Blanks and control characters removed at both ends.
std::string f_Trim(std::string_view text);
