#pragma once
// The two sketches of the outlet position questions: the own building
// (gable view with the chimney and the dimension h or d, plan with the
// ridge, the wind arrow and the distance s) and a neighbouring building
// (elevation with the distance L and the angle beta, plan with the angle
// alfa). The shapes follow the answers, so that a sketch shows the case the
// user is in.
//
// Mode 1 draws on a paint panel of the outlet position page (72 dpi, page
// colours), mode 2 on the printer canvas (printer resolution, white). Every
// length is given in millimetres from the origin (x, y) and turned into
// device pixels on its own. A sketch never moves y: the printout reserves
// its height.
#include "platform/widgets/canvas.h"

#include <cstdint>

// Pen and brush styles of the sketches. The canvas has no dotted pen: a
// dotted pen is remembered here and its lines are drawn as dots.
enum class TSketchStyle : std::uint8_t { Solid, Dot, Clear };

// With draw false (the measuring pass of the print engine) nothing is drawn.
void P_MuendSketch1(int mode, vx::widgets::TCanvas& canvas, int& y, int& x, bool draw);
void P_MuendSketch2(int mode, vx::widgets::TCanvas& canvas, int& y, int& x, bool draw);
// Paint callbacks of the page's two sketch panels.
void P_PaintMuendSketch1(vx::widgets::TCanvas& canvas);
void P_PaintMuendSketch2(vx::widgets::TCanvas& canvas);
// The sketches on the print engine's canvas at (x, y); drawn in its drawing
// pass only.
void P_DrawMuendSketch1(int& y, int x);
void P_DrawMuendSketch2(int& y, int x);

// Width in pixels; a clear pen draws no lines, a clear brush fills nothing.
void P_SketchPen(vx::widgets::TCanvas& canvas, int width, vx::widgets::TColor colour, TSketchStyle style);
void P_SketchBrush(vx::widgets::TCanvas& canvas, vx::widgets::TColor colour, TSketchStyle style);
