#pragma once
// The end of a report job (output kind 5): the printed lines become the
// report table in an SQLite file, the print layout becomes the report
// variables, and the report template lays both out for the preview, from
// which the user prints the report or saves it as PDF.
//
// Every file of a report job lives in one folder of its own, made inside
// the user's folder when the job first needs it and removed with
// everything in it when the job ends, also when it fails: the report text,
// the database, the converted attachments and remarks, and the pictures
// the writers hand over (PNG files named after their tags).
#include "platform/report/report_layout.h"
#include "platform/report/report_variables.h"
#include "print/print_service.h"

#include <string>
#include <vector>

namespace vx::print {
struct TReportJobState {
    std::string Folder;                 // the running job's folder; empty between jobs
    report::TReportVariables Variables; // the variables of the last job
    report::TReportDocument Document;   // the last report laid out
    long long Rows = -1;                // rows the last job's table held
    std::int32_t Jobs = 0;              // report jobs ended since the reset
    std::vector<std::string> Lines;     // the printed lines of the last job
};
inline TReportJobState gReportJob;
void reset_report_job();
} // namespace vx::print

// The template in the program folder.
inline constexpr const char* kReportTemplateFile = "vbx_Report.rpt";

// The file as the report reads it: its full path when it lies in the
// report job's folder or the program folder, else empty.
std::string f_ReportPictureFile(const std::string& fileName);

// The report engine's variable list: adds the variable under its category.
void P_ReportAddVariable(const std::string& category, const std::string& name, bool quoted,
                         const std::string& value);
// Sets every report variable of the print layout anew (attachments and
// remarks empty).
void P_SetReportVariables();

// Texts of the report's footer and address field.
std::string P_FooterVersionProjectText();
std::string P_FooterPageText();
std::string P_FooterPageOfText();
std::string P_RecipientBlockText();
std::string P_AddressContactText();

// Ends the report job with the lines of the output buffer.
void P_FinishReportJob(const std::vector<std::string>& lines);
