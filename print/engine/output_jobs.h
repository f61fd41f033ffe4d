#pragma once
// Output jobs of the print engine. A job has one of five output kinds:
// 1 page-count pass, 2 printer (both "canvas output"), 3 clipboard, 4 screen
// text, 5 report ("rich-edit output"). The running kind is the run kind of
// the progress run the job opens.
//
// Calling order: f_StartPrintJob (nothing else when it fails); blocks, each
// run for pass 1 and pass 2 and executed in a pass only when f_BlockPass
// returns true; forced page breaks as P_PrintPageFooter then P_NewPage; the
// footer of the last page; P_FinishPrintJob.
#include "print/print_service.h"

#include <string>

// Kind 0 asks about the running output kind.
bool f_IsCanvasOutput(int kind);

// f_IsReportOutput, f_IsDrawPass, f_OutputKind, f_MmToPixX/Y,
// f_StartPrintJob, P_FinishPrintJob and f_BlockPass are declared in
// print/print_service.h.

double f_DevToMmX(int pixels, int device);
double f_DevToMmY(int pixels, int device);

void P_GetDeviceMetrics();
bool f_BeginPrintDoc(int& y);

int f_PageBottomY();
void P_NewPage(int& y);
// Asked by every drawing primitive right before it draws.
bool f_PageInRange();
void P_PrintPageFooter();
// The project part of the page footer: the label and the project
// designation or file name as the configuration asks; empty without one.
std::string f_FooterProjectText();
int f_TextLeftX();
