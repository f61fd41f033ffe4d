#include "exchange/wosk_exchange.h"

bool f_ExportWosk(std::int32_t /*grade*/) { return false; }
