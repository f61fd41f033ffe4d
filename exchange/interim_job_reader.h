#pragma once
// Interim: the automation job reader that the file layer calls, until the
// data-exchange subsystem provides it. No job format is read yet: every job
// counts as not read.
#include <string>

// Reads the job file into the project; a positive result means it was read.
int f_ReadJobFile(const std::string& fileName, int a, int b, int c);
// The program runs in automation mode 7 (the calculation engine).
bool f_IsEngineMode();
