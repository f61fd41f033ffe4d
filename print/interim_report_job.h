#pragma once
// Interim: the end of a report job, until the report output fills the
// report table and shows the report under this name. It keeps the printed
// lines so that the report can be built from them.
#include <string>
#include <vector>

namespace vx {
struct TInterimReportJob {
    std::vector<std::string> Lines; // the lines of the last report job
    int Jobs = 0;                   // report jobs ended since the reset
};
inline TInterimReportJob gInterimReportJob;
inline void reset_interim_report_job() { gInterimReportJob = TInterimReportJob{}; }
} // namespace vx

// Takes the lines of the output buffer at the end of a report job.
void P_FinishReportJob(const std::vector<std::string>& lines);
