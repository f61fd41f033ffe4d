/*
 * Counts each reset request in the shared record and touches nothing else.
 */
#include "pages/interim_e2b_page.h"

void P_ResetE2BPage() { ++vx::gInterimE2BPage.ResetCalls; }
