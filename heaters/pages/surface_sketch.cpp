/*
 * Turns the inputs and the result in EDaten.ObTE into a small picture for the screen or for paper.
 * P_DrawObTSketch converts one set of millimetre columns and rows to pixels and paints from back
 * to front: wall, hatching, insulation, flue, labels, leader lines. P_ReportSkizzeOB calls it for
 * the printer or for a PNG, or only moves y on. The sums in sketch_height and f_ObTSketchWidth
 * repeat the drawing's measures, so a measure changed in one place has to be changed in the others
 * too.
 */
#include "heaters/pages/surface_sketch.h"

#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/raster_canvas.h"
#include "print/print_service.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using vx::widgets::rgb;
using vx::widgets::TCanvas;
using vx::widgets::TColor;

namespace {

// The texts of the sketch, by their number in the text table.
namespace sketch_text {
constexpr int InnerSide = 32;                   // Inner side
constexpr int OuterWallOutdoors = 331;          // Outer wall outdoors
constexpr int Insulation = 560;                 // Insulation|Insulations
constexpr int TemperatureAtOuterSurface = 1268; // Temperature at the outer surface
constexpr int SurfaceTemperature = 1839;        // Surface temperature|Surface temperature
constexpr int Surroundings = 2443;              // Surroundings
constexpr int Surface = 2599;                   // Surface
} // namespace sketch_text

std::string sketch_temperature(double kelvin) { return f_FmtValueUnit(12, 2, kelvin); }

// A label of the sketch with the temperature it names.
std::string with_temperature(int text, double temperature)
{
    return f_JoinTexts({f_Text1(st[text]), " ", sketch_temperature(temperature)});
}

// The outline of an ellipse inside r, as a polygon the canvas can fill.
std::vector<TPoint> ellipse_points(const TRect& r)
{
    std::vector<TPoint> pts;
    const double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
    const double rx = (r.Right - r.Left) / 2.0, ry = (r.Bottom - r.Top) / 2.0;
    constexpr int kSteps = 32;
    for (int i = 0; i < kSteps; ++i) {
        // Steps of 11.25 degrees. The first point is not repeated at the end, so closing the
        // outline is left to the canvas.
        const double t = 2 * vx::kPi * i / kSteps;
        pts.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t))),
                       static_cast<int>(std::lround(cy + ry * std::sin(t)))});
    }
    return pts;
}

// A rectangle with quarter-circle corners of radius rc.
std::vector<TPoint> round_rect_points(const TRect& r, int rc)
{
    std::vector<TPoint> pts;
    // The radius is held to half the shorter side: 12 by 20 pixels with rc 8 gives 6.
    rc = std::max(0, std::min({rc, (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2}));
    // Pixel rows grow downwards, so -90 degrees points up. The arcs follow each other clockwise
    // from the top right; another order would make the outline cross itself.
    const struct {
        double cx, cy, from;
    } corners[] = {{double(r.Right - rc), double(r.Top + rc), -90},
                   {double(r.Right - rc), double(r.Bottom - rc), 0},
                   {double(r.Left + rc), double(r.Bottom - rc), 90},
                   {double(r.Left + rc), double(r.Top + rc), 180}};
    for (const auto& c : corners)
        for (int k = 0; k <= 4; ++k) {
            const double t = (c.from + 22.5 * k) * vx::kPi / 180;
            pts.push_back({static_cast<int>(std::lround(c.cx + rc * std::cos(t))),
                           static_cast<int>(std::lround(c.cy + rc * std::sin(t)))});
        }
    return pts;
}

// Converts each distance by itself, as P_DrawObTSketch does. Rounding the 48 mm in one go could
// give another pixel count, and the measured height would no longer match the drawn one.
int sketch_height(int kind)
{
    const int device = kind == 2 ? 2 : 1;
    return f_MmToPixY(device, 3) + f_MmToPixY(device, 26) + f_MmToPixY(device, 4) + f_MmToPixY(device, 6) +
           f_MmToPixY(device, 9);
}

} // namespace

// Adds the widest label to the 44 mm left of the text column. Both variants of the wall label and
// of the surface label are measured, so the width does not depend on which one is drawn.
int f_ObTSketchWidth()
{
    const TObTE& ob = EDaten.ObTE;
    vx::widgets::TFont font;
    font.Name = "MS Sans Serif";
    font.Size = 8;
    int widest = 0;
    for (const std::string& text :
         {with_temperature(sketch_text::InnerSide, ob.Te.Value), f_Text1(st[sketch_text::Insulation]),
          f_Text1(st[sketch_text::OuterWallOutdoors]),
          f_Text1(st[sketch_text::TemperatureAtOuterSurface]), f_Text1(st[sketch_text::SurfaceTemperature]),
          with_temperature(sketch_text::Surface, ob.TObf.Value),
          with_temperature(sketch_text::Surroundings, ob.Tu.Value)})
        widest = std::max(widest, vx::widgets::text_width(font, text));
    return f_MmToPixX(1, 5 + 6 + 4 + 26 + 3) + widest + 4;
}

void P_DrawObTSketch(int kind, TCanvas& canvas, int& y, bool draw, int& x)
{
    const int device = kind == 2 ? 2 : 1;
    const auto px = [&](double mm) { return f_MmToPixX(device, mm); };
    const auto py = [&](double mm) { return f_MmToPixY(device, mm); };
    const int x0 = x, y0 = y;
    // From s to p lies the wall, from p to q the insulation, from q to r the room for the flue; t
    // is the text column.
    const int s = x0 + px(5), p = s + px(6), q = p + px(4), r = q + px(26), t = r + px(3);
    const int h = y0 + py(3), m = h + py(26), o = m + py(4), w = o + py(6), bottom = w + py(9);
    // The height is added before the early return, so measuring and drawing move y alike; x is
    // only read.
    y += bottom - y0;
    if (!draw) return;
    const TObTE& ob = EDaten.ObTE;
    const bool insulated = ob.DaemmE.Vorhanden.Code == 2;
    const bool print = kind == 2;
    const TColor background = print ? vx::widgets::clWhite : vx::widgets::clInfoBk;
    const TColor wall = print ? vx::widgets::clWhite : rgb(224, 224, 224);
    const TColor insulation = print ? rgb(255, 213, 112) : rgb(255, 251, 133);
    const TColor ink = print ? vx::widgets::clBlack : rgb(0, 0, 128);
    // Keeps lines about 1/72 inch wide on paper: 600 dpi gives 8 pixels.
    const int pen = print ? std::max(1, f_PrintDpiX() / 72) : 1;
    canvas.PenWidth = pen;
    if (print) {
        canvas.BrushColor = background;
        canvas.PenColor = vx::widgets::clBlack;
        canvas.Rectangle({x0, y0, t + px(50), bottom});
    } else {
        canvas.BrushColor = background;
        canvas.FillRect({0, 0, std::max(260, f_ObTSketchWidth()), 140});
    }
    canvas.BrushColor = wall;
    canvas.PenColor = ink;
    canvas.Polygon({{s, h}, {s, w}, {r, w}, {r, o}, {p, o}, {p, h}});
    // Hatching of the wall in backward diagonals.
    canvas.PenColor = rgb(216, 73, 64);
    // The minimum of 2 keeps the loop advancing even if 2 mm round to 0 pixels.
    const int step = std::max(2, px(2));
    // k is the column where a diagonal meets row w. The first starts w - h left of s and so just
    // reaches s in the top row h; starting at s would leave the upper left of the wall bare.
    for (int k = s - (w - h); k < r; k += step)
        for (int yy = h; yy < w; ++yy) {
            const int xx = k + (w - yy);
            const bool inWall = xx >= s && xx < r && ((xx < p && yy >= h) || (yy >= o && yy < w));
            if (inWall) canvas.Line(xx, yy, xx, yy);
        }
    if (insulated) {
        canvas.BrushColor = insulation;
        canvas.PenColor = ink;
        canvas.Polygon({{p, h}, {p, o}, {r, o}, {r, m}, {q, m}, {q, h}});
    }
    const int shape = ob.AKE.QS.QForm.Code % 10;
    // Oval and rectangular flues are drawn 2 mm wider, 22 by 20 mm instead of 20 by 20.
    const int wide = (shape == 2 || shape == 4) ? px(2) : 0;
    // The flue stands in the inner corner; insulation moves it 4 mm right and 4 mm up.
    const int fx = insulated ? q : p, fy = insulated ? m : o;
    canvas.BrushColor = rgb(128, 128, 128);
    canvas.PenColor = rgb(128, 128, 128);
    canvas.Rectangle({fx, fy - py(20), fx + px(20) + wide, fy});
    // The flue opening: round and oval flues as an ellipse, square and
    // rectangular ones with rounded corners.
    canvas.BrushColor = vx::widgets::clWhite;
    const TRect opening{fx + px(4), fy - py(16), fx + px(16) + wide, fy - py(4)};
    if (shape == 1 || shape == 2 || shape == 9)
        canvas.Polygon(ellipse_points(opening));
    else if (shape == 3 || shape == 4)
        canvas.Polygon(round_rect_points(opening, px(2)));
    else
        canvas.Rectangle(opening);
    // Paints over the outline at the top and right ends, so the building parts seem to run on.
    // This has to follow the polygons that drew those edges.
    canvas.PenColor = background;
    canvas.Line(s, h, q, h);
    canvas.Line(r, w, r, m);
    canvas.Font.Name = print ? "Arial" : "MS Sans Serif";
    canvas.Font.Size = print ? 9 : 8;
    canvas.Font.Color = ink;
    canvas.TextOut(t, h + py(6), with_temperature(sketch_text::InnerSide, ob.Te.Value));
    if (insulated) canvas.TextOut(t, m - py(1), f_Text1(st[sketch_text::Insulation]));
    canvas.TextOut(t, o + py(1), f_Text1(st[ob.WandE.InnenAussen.Code == 2 ? sketch_text::OuterWallOutdoors
                                                                       : sketch_text::TemperatureAtOuterSurface]));
    // Without a usable result the label names the temperature but shows no number.
    if (f_IsUndefined(ob.TObf.Value))
        canvas.TextOut(t, h + py(16), f_Text1(st[sketch_text::SurfaceTemperature]));
    else
        canvas.TextOut(t, h + py(16), with_temperature(sketch_text::Surface, ob.TObf.Value));
    canvas.TextOut(t, w + py(2), with_temperature(sketch_text::Surroundings, ob.Tu.Value));
    canvas.PenColor = ink;
    canvas.PenWidth = 1;
    const int cx = fx + (px(20) + wide) / 2, cy = fy - py(10);
    const int end = r + px(2);
    // The leader lines end 3 mm below the top of their labels, which start at h + 6, h + 16 and w
    // + 2 mm. A moved label needs its line moved too.
    canvas.Line(cx, cy, end, h + py(9));
    canvas.Line(cx, o, end, h + py(19));
    canvas.Line(cx, (w + bottom) / 2, end, w + py(5));
    canvas.BrushColor = rgb(255, 0, 0);
    canvas.PenColor = rgb(255, 0, 0);
    const int dot = std::max(1, px(1));
    for (const TPoint& c : std::vector<TPoint>{{cx, cy}, {cx, o}, {cx, (w + bottom) / 2}})
        canvas.Polygon(ellipse_points({c.X - dot, c.Y - dot, c.X + dot, c.Y + dot}));
}

void P_ReportSkizzeOB(int& y, int x, const std::string& caption)
{
    if (f_IsDrawPass() && f_DrawCanvas() != nullptr) {
        const int y0 = y;
        P_PrintLine(y, caption);
        // The sketch starts level with the caption, and y grows by the sketch's height alone, as
        // in the measuring branch at the end.
        y = y0;
        P_DrawObTSketch(2, *f_DrawCanvas(), y, true, x);
        return;
    }
    if (f_IsReportOutput(0)) {
        vx::widgets::TRaster raster(280, 180, 0xFFFFFFFFu);
        vx::widgets::TRasterCanvas canvas(raster);
        // The picture has its own origin, so y moves only through the print calls below.
        int by = 0, bx = 0;
        P_DrawObTSketch(2, canvas, by, true, bx);
        // The report's pictures live in the job's folder; an old picture
        // that cannot be removed is not written over.
        const std::string folder = f_ReportJobFolder();
        const std::string path = folder.empty() ? std::string() : folder + "/Bild_SkizzeOB.png";
        if (!path.empty() && (!vx::sys::path_exists(path) || vx::sys::remove_file(path)))
            vx::widgets::save_png(raster, path);
        P_PrintLine(y, "<<<2>>>");
        P_PrintLine(y, "<<<2>>>");
        P_PrintRow1(y, caption, "<<<Bild_SkizzeOB>>>;" + path, 1, true);
        P_PrintLine(y, "<<<0>>>");
        return;
    }
    y += sketch_height(2);
}
