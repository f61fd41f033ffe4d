#pragma once
// Interim: the number input row as far as the range check of a typed value
// reads and writes it, until the input element provides the full row under
// the same name. Nothing here needs a window.
#include "core/values/value_records.h"

#include <string>

struct TMV {
    TZahl* Zahl = nullptr;   // the value record bound to the row; nullptr for none
    char Kind = ' ';         // kind letter of the bound record
    double Value = 0.0;      // the row's value in the base unit
    double Min = 0.0;        // admissible minimum
    double Max = 0.0;        // admissible maximum
    double UsualMin = 0.0;   // usual range: values outside it are marked
    double UsualMax = 0.0;
    std::string NameLabel;   // the row's caption
    bool DropWarning = false; // the drop button shows the warning glyph
};
