/*
 * Generates the schema, save and load functions of the three record types.
 */
#include "core/records/project_record.h"

#include "core/records/serializer.h"

VX_RECORD_IO_TOP_IMPL(TEDaten)
VX_RECORD_IO_TOP_IMPL(TTempWerz)
VX_RECORD_IO_TOP_IMPL(TTempAKMan)
