#pragma once
// The template pictures of the ceramic-liner module that the graphics
// window and the printout show while the module applies: one per number of
// strands the expert opinion covers.
#include <cstdint>
#include <string>

// The number of strands (code of KonzepE.xAnzE) limited to 1..3.
std::int32_t f_TessmarTemplateCount();
// "tessmar_1".."tessmar_3" by the count, "_prn" appended for printing.
void P_TessmarTemplateName(bool forPrinting, std::string& name);
// Height in pixels of the template picture.
std::int32_t f_TessmarTemplateHeight();
