#include "exchange/interim_engine_loop.h"

void P_AutomatLoop() { ++vx::gInterimEngineLoop.Loops; }
