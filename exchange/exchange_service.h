#pragma once
// The operations of the data exchange that the lower subsystems call:
// whether an automation run or a job is under way and in which mode.
// Declarations only: the automation state stays in exchange/automation.h,
// and this header includes nothing above the core.
#include <cstdint>
#include <string>

// The folder loop or the web engine runs (0: neither).
extern std::uint8_t& AutomatRunning;
// The job holds the key "Engine".
extern bool& JobEngineMode;
// The 2013 draft of the multiple-inlet method applies.
extern bool& JobDraft2013;
// A job file is being read.
extern bool& ParsingJob;
// The program runs the set-up of the web engine (run mode 7).
bool f_AutomatNachSetupStarten();
// The folder loop repeats (run modes 1, 3, 8 and 9).
bool f_AutomatLoopMode();
// The first project file that the last job named outside its folder and that
// was therefore not used; empty when none was refused.
std::string f_FirstRefusedJobFile();
// Mails the project to the first project address (the mail button of the
// result, combustion-air network and ceramic-liner result pages).
void P_MailProject();
