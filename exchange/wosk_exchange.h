#pragma once
// The exchange ini of the partner calculation program Wosk: at program end
// the export writes its design and result sections into the ini the
// partner handed over (ExchangeFile) and marks the interface inactive;
// sections of the partner's own survive.
#include <cstdint>
#include <string>

// Writes the result of the run (overall grade) into the exchange ini; false
// without an exchange file or when it could not be written.
bool f_ExportWosk(std::int32_t grade);
// The partner's system code of a chimney type code.
std::int32_t f_WoskSystemCode(std::int32_t typeCode);
// A diameter (m) as the partner reads it: six decimals.
std::string f_WoskDiameter(double metres);
