#include "core/state/reset_all_state.h"
#include "exchange/automat_result.h"
#include "exchange/interim_address_import.h"
#include "exchange/interim_web_documents.h"
#include "exchange/automation.h"
#include "exchange/partner_interface.h"
#include "exchange/job_lists.h"

namespace vx {

void reset_exchange_subsystem()
{
    reset_automation_state();
    reset_interim_address_import();
    reset_interim_web_documents();
    reset_automat_result_state();
    reset_job_list_state();
    reset_partner_interface_state();
}

} // namespace vx
