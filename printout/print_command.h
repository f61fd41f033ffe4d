#pragma once
// The print command: the printer is prepared, the page-count pass runs and
// the printout goes to the target of the print setting (printer, clipboard,
// text window or report); or the test page of the print layout is printed.
#include "printout/printout_service.h"

#include <string>

// The page-count pass, the page question and the printout to the target.
void P_PrintDispatch();
// One page showing the settings of the current print layout.
void P_PrintSettingsTestPage(int kind);

// Prints the open, computed project through the print command into the PDF
// file (replaced when it exists), on the first print layout that names a
// printer, or layout 1; the print settings are the user's again afterwards.
// False when the printer cannot write PDF files or no file was written.
bool f_PrintProjectToPdf(const std::string& path);
