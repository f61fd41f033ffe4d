#include "printout/interim_section_writers.h"

namespace {
void record(const char* routine, std::int32_t arg)
{
    vx::gInterimSectionWriters.Calls.push_back(std::string(routine) + " " + std::to_string(arg));
}
} // namespace

void P_PrintAddressLines(int&, std::int32_t no) { record("P_PrintAddressLines", no); }
void P_PrintHeaterSection(int&, std::int32_t set) { record("P_PrintHeaterSection", set); }
void P_PrintNodeSection(int&, std::int32_t set) { record("P_PrintNodeSection", set); }
void P_PrintConnectorChimneySection(int&, std::int32_t set) { record("P_PrintConnectorChimneySection", set); }
