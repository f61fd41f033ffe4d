#include "air/network_queries.h"

#include "core/records/working_records.h"

#include <algorithm>

bool f_IsRoomAirIndependent() { return EDaten.KonzepE.Luftversorgung.Code == 2; }

bool f_IsAirViaLvbDucts()
{
    const std::int32_t c = EDaten.KonzepE.Luftfuehrung.Code;
    return f_IsRoomAirIndependent() && (c == 23 || c == 24);
}

std::int32_t f_LvbDuctSectionCount(std::int32_t r)
{
    if (r < 1 || r > 30) return 0;
    return std::clamp(EDaten.LvbE[r].LKSubAbs[3].Code, 0, 3);
}
