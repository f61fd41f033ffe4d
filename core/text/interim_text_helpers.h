#pragma once
// Short names the data-file readers use for two of the text helpers.
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"

#include <string>
#include <string_view>

// Upper case by the fixed CP1252 table.
inline std::string f_UpperCase(std::string_view text) { return vx::cp1252_upper(text); }

// Blanks and control characters removed at both ends.
inline std::string f_Trim(std::string_view text) { return vx::trim_blanks(text); }
