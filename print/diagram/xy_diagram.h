#pragma once
// The X-Y diagram record: a box with two axes, a grid given as tick strings
// and up to two curves given as functions of x. Callers (heat-generator and
// fan characteristics, the soot-fire course) describe a diagram in one
// record; the plotter draws it on a page or in a printout.
//
// Tick string: items separated by ";", each "L" (grid line) or "T" (tick
// mark), then "1" (thin) or "2" (thick pen), a blank and the value, which is
// also the label as written: "L1 0;L1 10;L2 80".
#include "core/base/arr.h"

#include <cstdint>
#include <string>

namespace vx::widgets {
class TCanvas;
}
class TvxForm;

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
};

// Both curve slots: no curve, mark undefined, colour 0, width 1, range 0.
void P_DiagInit(TDiagRec& rec);
// "L1 min;L1 max".
void P_DiagRangeTicks(double min, double max, std::string& ticks);
// The nice axis for the largest value x: max and the tick string; the step
// is returned by f_DiagNiceTicks. x = 57 gives max 65 and ticks 0..60 by 10.
void P_DiagNiceTicks(double& max, std::string& ticks, double x);
double f_DiagNiceTicks(double& max, std::string& ticks, double x);

// Draws the diagram with the top-left corner of its box at (x, y) and adds
// Height to y. Mode 1 screen style (info background, the scheme's face
// colour for margins and grid), mode 2 print style (white, grey margins,
// black grid, frames around box and plot).
void P_DiagDraw(int mode, vx::widgets::TCanvas& canvas, std::int32_t& y, const TDiagRec& rec, std::int32_t x);
// Shows the diagram in the next picture panel of the page form at (x, y);
// nothing without a form or with its panels used up. y grows by Height.
void P_DiagOnPage(TvxForm* form, std::int32_t& y, std::int32_t x, const TDiagRec& rec);
// Prints the diagram in the running output job: on the printer in the
// drawing pass with the label line above it, in a report as the PNG picture
// "Bild_Diagramm" + id of the job's folder with its report lines; y grows by
// Height in every output.
void P_DiagPrint(std::int32_t& y, std::int32_t x, const TDiagRec& rec, const std::string& id,
                 const std::string& label);
