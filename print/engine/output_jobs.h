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
#include <string>

// Kind 0 asks about the running output kind.
bool f_IsCanvasOutput(int kind);
bool f_IsReportOutput(int kind);
// The running kind is 2 and the block is being drawn (not measured).
bool f_IsDrawPass();
// The running output kind; 0 when no job runs.
int f_OutputKind();

// Millimetres to pixels of device 2 (the current device) or, for any other
// device, of 72 dpi; rounded, halves to even.
int f_MmToPixX(int device, double mm);
int f_MmToPixY(int device, double mm);
double f_DevToMmX(int pixels, int device);
double f_DevToMmY(int pixels, int device);
int f_MmToDevX(double mm);

void P_GetDeviceMetrics();
// Starts a job; y receives the y of the first text line. An empty title
// gives the printer job the main window's title.
bool f_StartPrintJob(int kind, int& y, const std::string& title, bool withFooter, int progressMax);
bool f_BeginPrintDoc(int& y);
void P_FinishPrintJob();

// The keep-together protocol: pass 1 measures the block, pass 2 draws it
// where it began or, when it does not fit above the footer, on a new page.
bool f_BlockPass(int pass, int& y);
int f_PageBottomY();
void P_NewPage(int& y);
// Asked by every drawing primitive right before it draws.
bool f_PageInRange();
void P_PrintPageFooter();
// The project part of the page footer: the label and the project
// designation or file name as the configuration asks; empty without one.
std::string f_FooterProjectText();
int f_TextLeftX();
