#pragma once
// Texts of the expert-opinion options of the norm settings.
#include <string>

// The display text of the expert opinion's maximum-pressure choice.
void P_GutachterMaxPressureText(std::string& text);
