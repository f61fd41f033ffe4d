/*
 * Expands the I/O implementation macros for the project-wide records; TAdresse uses the TOP form,
 * matching its declaration in the header.
 */
#include "core/records/site_address_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TE2B)
VX_RECORD_IO_TOP_IMPL(TAdresse)
VX_RECORD_IO_IMPL(TAdrE)
VX_RECORD_IO_IMPL(TUmgE)
VX_RECORD_IO_IMPL(TNLE)
VX_RECORD_IO_IMPL(THoStE)
