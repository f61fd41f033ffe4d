#pragma once
// When the ceramic-liner module applies, and its result lines.
//
// The module is not chosen on a page: it switches itself on for projects
// that fit the expert opinion (option on, German program language, every
// chimney section a listed ceramic air-flue-gas product, at most three
// strands of one room-sealed wood or pellet appliance each, domestic use,
// position 1). A change of the answer rebuilds pages and menus once.
#include "modules/modules_service.h"

#include <cstdint>
#include <string>

// The 89 article keys of the listed products, "/" + maker code + "." + six
// digits each, one after another.
const std::string& f_TessmarArticleList();

// "#-1" for a negative reserve (below -1e-9), else "#+1".
std::string f_TessmarGradeMark(double x);
void P_TessmarResultLines();
void P_TessmarVerdictLines();
