/*
 * Puts the state of the core back to its start by running a row of reset routines one after
 * another.
 */
#include "core/context/core_context.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/protocol.h"
#include "core/files/project_state.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "core/state/subsystem_resets.h"
#include "core/values/value_codec.h"

namespace vx {

void reset_core_subsystem()
{
    reset_core_context();
    // The records are assigned in place, so references such as EDaten stay bound.
    reset_working_records();
    reset_environment_state();
    reset_protocol_state();
    reset_value_globals();
    reset_project_file_state();
    reset_notices_state();
    reset_datafiles_state();
}

} // namespace vx
