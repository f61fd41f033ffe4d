#pragma once
// Interim: the entry points of the unattended runs that the start-up and the
// graphics window's timer call, until the folder loop and the web engine
// land here under the same names. No job is read: each run logs and ends the
// program normally. The caller-token check refuses every token (there is no
// token that is always accepted).
#include <string>

// Starts the folder loop (modes 2 and 3); ends the program at once.
void P_AutomatLoop();
// Starts the web engine (modes 7, 8 and 9); ends the program at once.
void P_WebEngineStart();
// One step of the web engine; the engine stops.
void P_WebEngineTick();
// The token of "/K"; refused.
bool f_CheckCallerToken(const std::string& token);
