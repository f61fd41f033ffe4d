#pragma once
// Interim: the section writers of the printout that the context menu calls
// (address lines, heat-generator, node and connector/chimney sections),
// until the printout lands here under the same names. Each records its call
// as "<routine> <argument>" so that callers can be followed in tests.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimSectionWriters {
    std::vector<std::string> Calls;
};
inline TInterimSectionWriters gInterimSectionWriters;
inline void reset_interim_section_writers() { gInterimSectionWriters = TInterimSectionWriters{}; }
} // namespace vx

// The lines of project address no (1..4) into the running output job.
void P_PrintAddressLines(int& y, std::int32_t no);
// The data of one heat-generator set, node set or connecting-piece/chimney
// product set (AK index) into the running output job.
void P_PrintHeaterSection(int& y, std::int32_t set);
void P_PrintNodeSection(int& y, std::int32_t set);
void P_PrintConnectorChimneySection(int& y, std::int32_t set);
