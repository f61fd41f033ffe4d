#pragma once
// The entries of a notice list as the report prints them, one by one.
#include "core/notices/notices.h"

#include <string>

namespace vx::printout {
// The message of entry n (1..Count) with its ";"-separated arguments filled
// into the "%%" one after the other; false when the entry's number is
// suppressed (written as "/n/" in the suppression text, letter case ignored).
bool notice_entry_text(const THinweis& list, int n, std::string& text);
} // namespace vx::printout
