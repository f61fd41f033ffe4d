#pragma once
// Interim: the print templates of the ceramic-liner module, until the module
// provides them under the same names. The number of templates is the
// module's project value; here it is kept in the interim state, 1 unless
// set.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimTessmarTemplates {
    std::int32_t TemplateCount = 1;
};
inline TInterimTessmarTemplates gInterimTessmarTemplates;
inline void reset_interim_tessmar_templates() { gInterimTessmarTemplates = TInterimTessmarTemplates{}; }
} // namespace vx

// The number of print templates, 1..3.
inline std::int32_t f_TessmarTemplateCount()
{
    const std::int32_t n = vx::gInterimTessmarTemplates.TemplateCount;
    return n < 1 ? 1 : n > 3 ? 3 : n;
}
// "tessmar_1".."tessmar_3" by the count, "_prn" appended for printing.
inline void P_TessmarTemplateName(bool forPrinting, std::string& name)
{
    name = "tessmar_" + std::to_string(f_TessmarTemplateCount()) + (forPrinting ? "_prn" : "");
}
// Height in pixels of the template picture.
inline std::int32_t f_TessmarTemplateHeight()
{
    switch (f_TessmarTemplateCount()) {
    case 2: return 689;
    case 3: return 913;
    default: return 517;
    }
}
