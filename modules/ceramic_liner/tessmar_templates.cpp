/*
 * Picks name and height of the template picture from the same limited strand count, so the two
 * belong together.
 */
#include "modules/ceramic_liner/tessmar_templates.h"

#include "core/records/working_records.h"

#include <algorithm>

// A code of 0 counts as 1 and a code of 5 as 3.
std::int32_t f_TessmarTemplateCount() { return std::clamp(EDaten.KonzepE.xAnzE.Code, 1, 3); }

void P_TessmarTemplateName(bool forPrinting, std::string& name)
{
    name = "tessmar_" + std::to_string(f_TessmarTemplateCount()) + (forPrinting ? "_prn" : "");
}

std::int32_t f_TessmarTemplateHeight()
{
    switch (f_TessmarTemplateCount()) {
    case 2: return 689;
    case 3: return 913;
    default: return 517;
    }
}
