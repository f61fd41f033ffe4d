/*
 * Expands the I/O implementation macros for the wall layer and, in the TOP form, for the soot-fire
 * input that contains six of them.
 */
#include "core/records/soot_fire_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TLayerE)
VX_RECORD_IO_TOP_IMPL(TRuBE)
