/*
 * Implements I/O for three accessory records, none of which nests another.
 */
#include "core/records/heater_accessory_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TWT)
VX_RECORD_IO_IMPL(TWAKE)
VX_RECORD_IO_IMPL(TRSS)
