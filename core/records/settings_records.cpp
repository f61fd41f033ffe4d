/*
 * Expands the I/O implementation macro once for each settings record whose I/O the header
 * declares.
 */
#include "core/records/settings_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TCommonData0)
VX_RECORD_IO_IMPL(TCommonData1)
VX_RECORD_IO_IMPL(TCommonData2)
VX_RECORD_IO_IMPL(TCommonData3)
