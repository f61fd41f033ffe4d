#pragma once
// The operations of print/ that the lower subsystems call. Declarations
// only: the state stays in the headers of print/, and this header includes
// nothing above the core.
#include "core/base/arr.h"

#include <cstdint>
#include <string>
#include <vector>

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

namespace vx::widgets {
class TCanvas;
}
class TEditor;
class TMultiLineEdit;
class TvxForm;

// ---- output jobs (print/engine/output_jobs.cpp) -----------------------------------
// A job has one of five output kinds: 1 page-count pass, 2 printer (both
// "canvas output"), 3 clipboard, 4 screen text, 5 report ("rich-edit
// output"). Kind 0 asks about the running output kind.
bool f_IsReportOutput(int kind);
// The running kind is 2 and the block is being drawn (not measured).
bool f_IsDrawPass();
// The running output kind; 0 when no job runs.
int f_OutputKind();
// Millimetres to pixels of device 2 (the current device) or, for any other
// device, of 72 dpi; rounded, halves to even.
int f_MmToPixX(int device, double mm);
int f_MmToPixY(int device, double mm);
// Starts a job; y receives the y of the first text line. An empty title
// gives the printer job the main window's title.
bool f_StartPrintJob(int kind, int& y, const std::string& title, bool withFooter, int progressMax);
void P_FinishPrintJob();
// The keep-together protocol: pass 1 measures the block, pass 2 draws it
// where it began or, when it does not fit above the footer, on a new page.
bool f_BlockPass(int pass, int& y);

// ---- the print device (print/engine/print_state.cpp) ------------------------------
// The horizontal resolution of the print device (dpi); 0 before a job.
std::int32_t f_PrintDpiX();
// The canvas the running job draws on; null without one.
vx::widgets::TCanvas* f_DrawCanvas();
// Tab stop n (0..30) in mm from the left margin; 0 outside.
double f_TabStopMm(int n);

// ---- lines, rows and titles (print/engine/line_printer.cpp, titles.cpp) -----------
// Prints one marked-up line and advances y by one line on the canvas; for
// rich-edit output the plain text becomes a new line of the output buffer.
// With blankIfEmpty an empty text prints as one blank.
void P_PrintLine(int& y, const std::string& text, bool addressFont = false, bool blankIfEmpty = false);
void P_PrintBlankLines(int& y, int n);
// A rule: the left end fromMm right of the margin (0: the text start), the
// right end toMm right of the text start (0: the print width).
void P_PrintRule(int& y, double fromMm, double toMm);
// Label/value rows: the label and, for each value whose flag bit
// 2^(k-1) is set, a tab and the value. Skipped when no value has text and
// force is not set.
void P_PrintRow1(int& y, const std::string& label, const std::string& v1, std::uint32_t flags, bool force);
void P_PrintRow2(int& y, const std::string& label, const std::string& v1, const std::string& v2, std::uint32_t flags,
                 bool force);
void P_PrintTitle1(int& y, const std::string& title, const std::vector<std::string>& pictograms);
void P_PrintTitle3(int& y, const std::string& title);

// ---- rich text (print/engine/rich_pages.cpp) --------------------------------------
// Prints the rich text of the editor (canvas output) or appends its lines
// unfilled (other output).
void P_PrintRichEditFrom(int& y, const TEditor& editor, int pass, double indentMm);
// The same for the plain text of an edit control, set in the canvas font.
void P_PrintEditorText(int& y, const TMultiLineEdit& editor, int pass, double indentMm);
// A note text file as a titled section; "%%1".."%%3" are filled with the
// non-empty values. A file beginning with ">>" is switched off.
void P_PrintTextFileSection(int& y, const std::string& title, const std::string& fileName, int pass,
                            const std::string& value1, const std::string& value2, const std::string& value3);

// ---- print settings (print/engine/printer_selection.cpp) --------------------------
// The index of the current print layout: the last digit of the print
// setting; a digit 4..9 names no layout and selects layout 0.
std::int32_t f_PrintProfile();

// ---- grade pictures (print/results/printed_result_lines.cpp) --------------------------------
// The mark is "#n" or "n" (n an integer). "Aw_ErgNOK" followed by |n| when
// n < 0, "Aw_ErgOK" followed by n when n > 0, empty for 0, an empty mark or
// a mark that is no integer.
std::string f_GradeIconName(const std::string& mark);

// ---- the X-Y diagram (print/diagram/xy_diagram.cpp) -------------------------------
// A box with two axes, a grid given as tick strings and up to two curves
// given as functions of x. Tick string: items separated by ";", each "L"
// (grid line) or "T" (tick mark), then "1" (thin) or "2" (thick pen), a blank
// and the value, which is also the label as written: "L1 0;L1 10;L2 80".
using TDiagCurveFunc = double (*)(double x);

// Curve markers, recognised by identity: f_ZeroCallback1 no curve,
// f_ZeroCallback2 a vertical line at CurveMarkX (core/values).

struct TDiagRec {
    std::int32_t CurveCount = 0;
    std::int32_t Width = 0;        // px
    std::int32_t Height = 0;       // px
    std::int32_t MarginLeft = 0;   // px
    std::int32_t MarginBottom = 0; // px
    double XMin = 0, XMax = 0;
    double YMin = 0, YMax = 0;
    Arr<double, 1, 2> CurveXFrom{};
    Arr<double, 1, 2> CurveXTo{};
    Arr<TDiagCurveFunc, 1, 2> CurveFunc{};
    Arr<double, 1, 2> CurveMarkX{};
    Arr<std::int32_t, 1, 2> CurveColour{}; // $00BBGGRR
    Arr<std::int32_t, 1, 2> CurveWidth{};  // pen width at 72 dpi
    std::string XCaption, YCaption;
    std::string XTicks, YTicks;
    std::string DiagHint;
    // A point marked on the curves, such as a fan's operating point: a dot
    // with thin lines to both axes, where the values are read.
    bool PointShown = false;
    double PointX = 0, PointY = 0;
};

// Both curve slots: no curve, mark undefined, colour 0, width 1, range 0.
void P_DiagInit(TDiagRec& rec);
// "L1 min;L1 max".
void P_DiagRangeTicks(double min, double max, std::string& ticks);
// The nice axis for the largest value x: max and the tick string; the step
// is returned by f_DiagNiceTicks. x = 57 gives max 65 and ticks 0..60 by 10.
void P_DiagNiceTicks(double& max, std::string& ticks, double x);
double f_DiagNiceTicks(double& max, std::string& ticks, double x);
// Shows the diagram in the next picture panel of the page form at (x, y);
// nothing without a form or with its panels used up. y grows by Height.
void P_DiagOnPage(TvxForm* form, std::int32_t& y, std::int32_t x, const TDiagRec& rec);
