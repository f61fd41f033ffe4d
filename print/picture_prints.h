#pragma once
// The pictures of the printout: the schematic drawing of the flue system in
// one or two views, the ceramic-liner template picture and the band of
// section pictograms of the print-settings test page.
//
// The views are drawn from the drawing's layout straight onto a picture;
// the graphic window is left as it is, so printing needs no window.
#include <string>
#include <utility>
#include <vector>

namespace vx::schematic {
struct TGrafLayout;
}
namespace vx::widgets {
struct TRaster;
}

// The schematic views: on the canvas side by side, shrunk in 5 mm steps
// until both fit the print width; in a report as the pictures "BildAL" and
// "BildAR" of the job's folder with their report lines. x0 is an extra left
// offset in device pixels.
void P_PrintSchema(int& y, int x0);
// The template picture 100, 110 or 120 mm high by the number of templates;
// xMm 0 takes the first tab stop.
void P_PrintTessmarPicture(int& y, double xMm);
// The 22 section pictograms in one framed band ending at the right margin.
void P_PrintPictoBand(int& y);

namespace vx::print {
// Which schematic views the installation needs: the first (the strands,
// heat generators and nodes) and the second (sections of chimney and
// connecting pieces).
bool f_SchemaView1Needed();
bool f_SchemaView2Needed();
// The printed size of one view, in device pixels, for a drawing of
// width × height screen pixels: the height shrinks in 5 mm steps (report:
// the gap is 1 mm and equality fits) until two views, x0 and the gap fit the
// print width. Height 0 when the drawing has no size.
struct TSchemaSize {
    int HeightPx = 0, WidthPx = 0, GapPx = 0;
};
TSchemaSize f_SchemaSize(int width, int height, int x0, bool report);
// The strips a drawing too wide for the page is cut into, as (first column,
// width) in screen pixels of the drawing, each at most `widest` wide: every
// cut runs between elements, never through a heat generator, a badge, a
// junction or the chimney.
std::vector<std::pair<int, int>> f_SchemaBands(const schematic::TGrafLayout& layout, int widest);
// The row a strip of the drawing's picture (columns from .. from + width)
// is printed from: a few pixels above the highest thing drawn in those
// columns, so that a strip right of the chimney leaves out the open sky.
int f_StripTopRow(const widgets::TRaster& picture, int from, int width);
} // namespace vx::print
