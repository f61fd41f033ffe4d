/*
 * Implements I/O for item product data, geometry and junctions; their nested records are handled
 * in cross_section_records.cpp.
 */
#include "core/records/flue_item_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TAKManE)
VX_RECORD_IO_IMPL(TAKGeoE)
VX_RECORD_IO_IMPL(TKnoE)
