/*
 * Expands the I/O implementation macro for the surface-temperature record TObTE and the four
 * sub-records it is built from.
 */
#include "core/records/surface_temp_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TObTBasisE)
VX_RECORD_IO_IMPL(TObTAKE)
VX_RECORD_IO_IMPL(TObTDaemmE)
VX_RECORD_IO_IMPL(TObTWandE)
VX_RECORD_IO_IMPL(TObTE)
