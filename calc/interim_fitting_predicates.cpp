#include "calc/interim_fitting_predicates.h"

#include "core/records/working_records.h"

#include <string>

bool f_WidFitsKnoSet(std::int32_t set, std::int32_t code)
{
    // Kind code of the node set: "T" for a set other than node 1 alone.
    std::string setKind;
    if (set >= 1 && set <= 60 && EDaten.E2B.KnoES[set].Text != "1") setKind = "T";
    // Junction fittings form fitting-code class 2 (code div 10 is 4, 14 or 24).
    const std::int32_t tens = code / 10;
    const std::string fitKind = (tens == 4 || tens == 14 || tens == 24) ? "T" : "Andere";
    return setKind.empty() || setKind.find(fitKind) != std::string::npos;
}
