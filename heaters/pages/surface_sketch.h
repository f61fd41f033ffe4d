#pragma once
// The sketch of the surface-temperature check: the building wall in an L,
// the insulation inside it, the flue in the corner and the three
// temperatures with leader lines. Kind 1 draws for the screen (72 dpi, page
// colours), kind 2 for print (printer resolution, white).
#include "platform/widgets/canvas.h"

#include <string>

// Adds the sketch's height to y in every case; draws only with draw set.
void P_DrawObTSketch(int kind, vx::widgets::TCanvas& canvas, int& y, bool draw, int& x);
// The width of the screen sketch: the drawing and the room its texts take
// beside it, as on paper.
int f_ObTSketchWidth();
// The sketch in the running print job with its caption: drawn on the
// printer in the drawing pass, handed to the report as a picture file,
// only measured otherwise.
void P_ReportSkizzeOB(int& y, int x, const std::string& caption);
