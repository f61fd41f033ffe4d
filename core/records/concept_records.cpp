/*
 * Expands the I/O implementation macro for the eight concept records; TKonzepE nests the others,
 * TASDErweiterung through TASD.
 */
#include "core/records/concept_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TASDErweiterung)
VX_RECORD_IO_IMPL(TASD)
VX_RECORD_IO_IMPL(TNLV)
VX_RECORD_IO_IMPL(TSKV)
VX_RECORD_IO_IMPL(TDuese)
VX_RECORD_IO_IMPL(TMuendung)
VX_RECORD_IO_IMPL(TBImschV)
VX_RECORD_IO_IMPL(TKonzepE)
