/*
 * Ends an unattended run as soon as it starts: the start is logged, AutomatRunning drops to 0 and
 * the main form is closed. A tick only clears the flag.
 */
#include "exchange/interim_engine_loop.h"

#include "core/environment/protocol.h"
#include "exchange/interim_automation.h"
#include "shell/interim_main_form.h"

void P_AutomatLoop()
{
    P_Log("P_AutomatLoop");
    AutomatRunning = 0;
    P_CloseMainForm();
}

void P_WebEngineStart()
{
    P_Log("P_WebEngineStart");
    AutomatRunning = 0;
    P_CloseMainForm();
}

void P_WebEngineTick() { AutomatRunning = 0; }

bool f_CheckCallerToken(const std::string&) { return false; }
