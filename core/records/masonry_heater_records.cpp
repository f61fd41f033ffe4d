/*
 * Implements I/O for the masonry heater records; THGZE nests twenty THGZE1 passes, TGO sits in
 * TWerzE.
 */
#include "core/records/masonry_heater_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TGO)
VX_RECORD_IO_IMPL(THGZE1)
VX_RECORD_IO_IMPL(THGZE)
