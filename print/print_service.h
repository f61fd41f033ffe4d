#pragma once
// The operations of print/ that the lower subsystems call. Declarations
// only: the state stays in the headers of print/, and this header includes
// nothing above the core.
#include <cstdint>
#include <string>

// The graphic window's content (print/schematic/graf_window.cpp).
class TGrafForm;

// Rebuilds the window's content for the current page.
void P_UpdateGrafForm();
// Fits the content to a new window size.
void P_RedrawGrafForm();
// Sizes the template's picture panel (index > 0) or the drawing area.
void P_SizeGrafArea(bool reset, int index, int width, int height);
void P_SizeDrawingArea(bool reset);
void P_SizePicturePanel(bool reset, int index, int width, int height);
// Lays out and draws the schematic drawing on the window's pictures.
void P_LayoutGrafElements(TGrafForm& form);

// The report jobs (print/report/report_job.cpp).
// The running report job's folder, made on first use; empty when it
// cannot be made.
std::string f_ReportJobFolder();
