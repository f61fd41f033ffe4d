#include "core/state/reset_all_state.h"
#include "exchange/interim_address_import.h"
#include "exchange/interim_automation.h"

namespace vx {

void reset_exchange_subsystem()
{
    reset_interim_automation();
    reset_interim_address_import();
}

} // namespace vx
