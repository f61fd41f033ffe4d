/*
 * Expands the record I/O implementation macro for the combustion-air record types.
 */
#include "core/records/combustion_air_records.h"

#include "core/records/serializer.h"

// Keep this list in step with the header's VX_RECORD_IO lines.
VX_RECORD_IO_IMPL(TOeffE)
VX_RECORD_IO_IMPL(TOeffBerE)
VX_RECORD_IO_IMPL(TZusAblE)
VX_RECORD_IO_IMPL(TKippFenE)
VX_RECORD_IO_IMPL(TZusALD)
VX_RECORD_IO_IMPL(TZusFeuE)
VX_RECORD_IO_IMPL(TLKanE)
VX_RECORD_IO_IMPL(TGeblE)
VX_RECORD_IO_IMPL(TRaumE)
VX_RECORD_IO_IMPL(TLvbE)
