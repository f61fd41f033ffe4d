#pragma once
// The exchange ini of the partner calculation program Wosk: at program end
// the export writes its result sections into the ini the partner handed
// over; sections of the partner's own survive.
#include <cstdint>

// Writes the result of the run (overall grade) into the exchange ini.
bool f_ExportWosk(std::int32_t grade);
