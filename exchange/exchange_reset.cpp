/*
 * Puts the data exchange back to its starting state by calling the reset functions of eight
 * modules one after another in a fixed sequence; it holds no state of its own.
 */
#include "core/state/reset_all_state.h"
#include "exchange/automat_result.h"
#include "exchange/address_pages.h"
#include "exchange/online_services.h"
#include "exchange/web_documents.h"
#include "exchange/web_pages.h"
#include "exchange/automation.h"
#include "exchange/partner_interface.h"
#include "exchange/job_lists.h"

namespace vx {

void reset_exchange_subsystem()
{
    reset_automation_state();
    reset_address_pages_state();
    reset_online_state();
    reset_web_documents_state();
    reset_web_pages_state();
    reset_automat_result_state();
    reset_job_list_state();
    reset_partner_interface_state();
}

} // namespace vx
