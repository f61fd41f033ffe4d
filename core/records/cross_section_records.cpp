/*
 * Implements I/O for the cross-section, fitting and wall records that larger records embed.
 */
#include "core/records/cross_section_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TQuerschnittE)
VX_RECORD_IO_IMPL(TWidE)
VX_RECORD_IO_IMPL(TSchichtE)
VX_RECORD_IO_IMPL(TMantelE)
