/*
 * Keeps the latest job's lines, replacing earlier ones, and counts jobs.
 */
#include "print/interim_report_job.h"

void P_FinishReportJob(const std::vector<std::string>& lines)
{
    vx::gInterimReportJob.Lines = lines;
    ++vx::gInterimReportJob.Jobs;
}
