#pragma once
// The answer to an automation job: the result file (section
// "[Automat-Ergebnis]", key layout or the numbered layout of run mode 3), the
// result-text file (section "[RESULT]") and the signal file that tells the
// job's producer the answer is complete. Answers are written whole through
// the atomic writer; a symbolic link as target is refused. Each file's bytes
// are on the disk before it appears; the folder entries of the answer files
// are synced by their writer's caller, once per job or batch of jobs, except
// that the result's entry is synced before the signal is written.
#include "exchange/automation.h"

#include <string>
#include <vector>

bool f_BuildAutomatResult(std::vector<std::string>& list, bool checkOnly);
bool f_BuildAutomatResultMode3(std::vector<std::string>& list, bool checkOnly);
bool f_WriteAutomatResult(const std::string& resultPath, const std::string& signalPath,
                          const std::string& firstFile, bool checkOnly);
bool P_WriteResultSection(const std::string& path, bool checkOnly);
void P_ResultLinesToJobForm(const std::string& line, bool singleInlet, std::string& out);
// "---" or "+++" cut to |grade| (at most 3), empty for 0; bold wraps it in
// "[@F+]" and "[@F-]".
std::string f_GradeMarks(std::int32_t grade, bool bold);
// hh " h " mm " m " ss " s " microseconds of the time of day.
void P_TimeText(vx::TJobClock::time_point t, std::string& out);
// "DD.MM.YYYY hh:mm:ss" of a job time.
std::string f_JobTimeText(vx::TJobClock::time_point t);
// The warnings and notes blocks of the answer.
bool P_ExpWarnings(std::vector<std::string>& list);
bool P_ExpNotes(std::vector<std::string>& list);
// Why the project in memory has no valid result, worded as a job's answer
// gives it: the input check's errors, or the calculation's reason.
std::vector<std::string> f_NoResultReasons();
// Writes the lines (CR LF) to path through the atomic writer, the folder's
// sync left to the caller; refuses a symbolic link.
bool f_WriteAnswerFile(const std::string& path, const std::vector<std::string>& lines);
