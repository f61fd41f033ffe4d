/*
 * Reports each job as not read and takes engine mode from ParameterAutomat being 7.
 */
#include "exchange/interim_job_reader.h"
#include "shell/run_mode.h"


int f_ReadJobFile(const std::string&, int, int, int) { return 0; }
bool f_IsEngineMode() { return ParameterAutomat == 7; }
