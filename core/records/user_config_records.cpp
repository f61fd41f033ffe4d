/*
 * Expands the I/O implementation macros for the user configuration, in the TOP form, and for its
 * three sub-records.
 */
#include "core/records/user_config_records.h"

#include "core/records/serializer.h"

VX_RECORD_IO_IMPL(TDrucker)
VX_RECORD_IO_IMPL(TLastDialog)
VX_RECORD_IO_IMPL(TFilter)
VX_RECORD_IO_TOP_IMPL(TUserCfg)
