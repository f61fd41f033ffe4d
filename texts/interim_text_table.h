#pragma once
// Interim: the text table and its singular-form getter, as far as the project
// file format needs them, until the texts subsystem provides them under the
// same names.
#include "core/base/arr.h"

#include <string>

// The text table: field N holds entry N of the language file (0..2793).
using Tst = Arr<std::string, 0, 2793>;

namespace vx {
struct TInterimTextTable {
    Tst st{};
};
inline TInterimTextTable gInterimTextTable;
inline void reset_interim_text_table() { gInterimTextTable = TInterimTextTable{}; }
} // namespace vx

inline Tst& st = vx::gInterimTextTable.st;

// The singular form: the text before the first "|" (placeholders are not
// expanded here).
std::string f_Text1(const std::string& text);
