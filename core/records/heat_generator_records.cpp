/*
 * Implements I/O for TWerzE and its nested TKennlinie; the nested TGO is handled in
 * masonry_heater_records.cpp.
 */
#include "core/records/heat_generator_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TKennlinie)
VX_RECORD_IO_IMPL(TWerzE)
