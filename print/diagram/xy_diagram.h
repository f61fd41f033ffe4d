#pragma once
// The X-Y diagram record: a box with two axes, a grid given as tick strings
// and up to two curves given as functions of x. Callers (heat-generator and
// fan characteristics, the soot-fire course) describe a diagram in one
// record; the plotter draws it on a page or in a printout.
//
// Tick string: items separated by ";", each "L" (grid line) or "T" (tick
// mark), then "1" (thin) or "2" (thick pen), a blank and the value, which is
// also the label as written: "L1 0;L1 10;L2 80".
//
// The record and the calls the curve pages make (P_DiagInit, the tick
// strings, P_DiagOnPage) are in print/print_service.h.
#include "print/print_service.h"

#include <cstdint>
#include <string>

// Draws the diagram with the top-left corner of its box at (x, y) and adds
// Height to y. Mode 1 screen style (info background, the scheme's face
// colour for margins and grid), mode 2 print style (white, grey margins,
// black grid, frames around box and plot).
void P_DiagDraw(int mode, vx::widgets::TCanvas& canvas, std::int32_t& y, const TDiagRec& rec, std::int32_t x);
// Prints the diagram in the running output job: on the printer in the
// drawing pass with the label line above it, in a report as the PNG picture
// "Bild_Diagramm" + id of the job's folder with its report lines; y grows by
// Height in every output.
void P_DiagPrint(std::int32_t& y, std::int32_t x, const TDiagRec& rec, const std::string& id,
                 const std::string& label);
