#pragma once
// The version gate of the unattended runs: the folder loop and the web
// engine start only in a program version above 2.12.00.
#include "exchange/exchange_service.h"

#include <string>

namespace vx {
// The version text ("a.b.c") is above 2.12.00, compared number by number; a
// missing part, or one that is no number, counts 0.
bool engine_version_ok(const std::string& version);
} // namespace vx
