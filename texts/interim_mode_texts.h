#pragma once
// Interim: the display text of the norm selection that applies (single or
// multiple occupancy, domestic or industrial), until the selection lists can
// render it. It answers the text that the selection carries, "?" when none.
#include <string>

std::string f_ModeSelectionText();

// The direction in which the pressure conditions are tested: -1 when the
// flue system as a whole works with positive pressure, else 1.
int f_PressureSign();
