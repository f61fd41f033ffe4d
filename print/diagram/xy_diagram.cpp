#include "print/diagram/xy_diagram.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/text/text_helpers.h"
#include "core/values/value_codec.h"
#include "platform/widgets/raster_canvas.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/report/report_job.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

void P_DiagInit(TDiagRec& rec)
{
    for (int i = 1; i <= 2; ++i) {
        rec.CurveFunc[i] = f_ZeroCallback1;
        rec.CurveMarkX[i] = Undefiniert;
        rec.CurveColour[i] = 0;
        rec.CurveWidth[i] = 1;
        rec.CurveXFrom[i] = 0;
        rec.CurveXTo[i] = 0;
    }
}

void P_DiagRangeTicks(double min, double max, std::string& ticks)
{
    ticks = "L1 " + f_RealToStr(min) + ";L1 " + f_RealToStr(max);
}

double f_DiagNiceTicks(double& max, std::string& ticks, double x)
{
    double d = 0;
    std::int32_t n = 0;
    P_AxisDecade(d, n, x);
    max = n * d;
    int c;
    switch (n) {
    case 2: case 4: case 7: case 8: c = 4; break;
    case 3: case 9: c = 3; break;
    case 6: c = 6; break;
    default: c = 5; break;
    }
    // Whole-numbered steps, halves to the even neighbour.
    const double step = std::nearbyint(max / c);
    max += 0.5 * step;
    ticks = "L1 0";
    for (int k = 1; k <= c; ++k) ticks += ";L1 " + f_RealToStr(k * step);
    return step;
}

void P_DiagNiceTicks(double& max, std::string& ticks, double x) { f_DiagNiceTicks(max, ticks, x); }

namespace {

using vx::widgets::TCanvas;
using vx::widgets::TColor;

// One item of a tick string.
struct TTick {
    bool Line = false; // "L": across the plot; "T": a short mark
    bool Thick = false;
    double Value = 0;
    std::string Label;
};

std::vector<TTick> parse_ticks(const std::string& ticks)
{
    std::vector<TTick> out;
    std::size_t pos = 0;
    while (pos <= ticks.size()) {
        std::size_t end = ticks.find(';', pos);
        if (end == std::string::npos) end = ticks.size();
        const std::string item = ticks.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty()) {
            if (end == ticks.size()) break;
            continue;
        }
        TTick t;
        t.Line = item[0] == 'L' || item[0] == 'l';
        t.Thick = item.size() > 1 && item[1] == '2';
        t.Label = item.size() > 3 ? item.substr(3) : std::string();
        const double v = f_StrToReal(t.Label);
        t.Value = f_IsUndefined(v) ? 0.0 : v;
        out.push_back(std::move(t));
        if (end == ticks.size()) break;
    }
    return out;
}

// The geometry and pens of one drawing.
struct TDiagFrame {
    const TDiagRec& R;
    int X, Y;
    int Top = 0; // the strip above the plot that holds the y caption

    int px(double v) const
    {
        const double range = R.XMax - R.XMin;
        if (range == 0) return X + R.MarginLeft;
        return X + f_RealToInt((v - R.XMin) * (R.Width - R.MarginLeft) / range + R.MarginLeft);
    }
    int py(double v) const
    {
        const double range = R.YMax - R.YMin;
        const double d =
            range == 0 ? std::nan("") : (v - R.YMin) * (R.Height - Top - R.MarginBottom) / range + R.MarginBottom;
        if (!std::isfinite(d)) return Y + Top; // an arithmetic failure gives the plot top
        return Y + R.Height - f_RealToInt(d);
    }
};

void draw_curve(TCanvas& canvas, const TDiagFrame& f, int i)
{
    const TDiagRec& r = f.R;
    const TDiagCurveFunc fn = r.CurveFunc[i];
    const int yb = f.Y + r.Height - r.MarginBottom;
    if (fn == nullptr || fn == vx::gValues.ZeroCallback1) return;
    if (fn == vx::gValues.ZeroCallback2) {
        if (f_IsUndefined(r.CurveMarkX[i])) return;
        const int xm = f.px(r.CurveMarkX[i]);
        canvas.Line(xm, yb, xm, f.Y + f.Top);
        return;
    }
    // A collapsed axis leaves nothing to draw a curve on.
    if (r.XMax == r.XMin || r.YMax == r.YMin) return;
    const int n = std::min(80, (r.Width - r.MarginLeft) / 5);
    if (n <= 0) return;
    const double step = (r.XMax - r.XMin) / n;
    const double range = r.YMax - r.YMin;
    const double lo = r.YMin - 10 * range, hi = r.YMax + 10 * range;
    std::vector<TPoint> points;
    double x = r.CurveXFrom[i];
    for (int k = 0; k <= 80; ++k) {
        if (x > r.CurveXTo[i] + 1e-9) break;
        double v = fn(x);
        if (std::isnan(v)) v = lo;
        v = std::clamp(v, std::min(lo, hi), std::max(lo, hi));
        points.push_back({f.px(x), f.py(v)});
        x += step;
    }
    for (std::size_t k = 1; k < points.size(); ++k)
        canvas.Line(points[k - 1].X, points[k - 1].Y, points[k].X, points[k].Y);
}

// The grid lines and tick marks of both axes; a thick tick is drawn with
// the pen width of the frame.
void draw_grid(TCanvas& canvas, const TDiagFrame& f, const std::vector<TTick>& xt, const std::vector<TTick>& yt,
               int thick, int mm1x, int mm1y)
{
    const TDiagRec& rec = f.R;
    const int yb = f.Y + rec.Height - rec.MarginBottom;
    const int xl = f.X + rec.MarginLeft;
    for (const TTick& t : xt) {
        canvas.PenWidth = t.Thick ? thick : 1;
        const int px = f.px(t.Value);
        canvas.Line(px, yb, px, t.Line ? f.Y + f.Top : yb - mm1y);
    }
    for (const TTick& t : yt) {
        canvas.PenWidth = t.Thick ? thick : 1;
        const int py = f.py(t.Value);
        canvas.Line(xl, py, t.Line ? f.X + rec.Width : xl + mm1x, py);
    }
}

// A level or upright line drawn as dashes of the given length and gap,
// beginning with a dash at (x1, y1).
void dashed_line(TCanvas& canvas, int x1, int y1, int x2, int y2, int dash, int gap)
{
    dash = std::max(1, dash);
    gap = std::max(1, gap);
    const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const int sx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, sy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
    for (int at = 0; at <= length; at += dash + gap) {
        const int end = std::min(length, at + dash - 1);
        canvas.Line(x1 + sx * at, y1 + sy * at, x1 + sx * end, y1 + sy * end);
    }
}

// A filled ellipse of the given radii about (x, y), in one colour.
void filled_dot(TCanvas& canvas, int x, int y, int rx, int ry, vx::widgets::TColor colour)
{
    std::vector<TPoint> dot;
    for (int k = 0; k < 16; ++k) {
        const double a = k * vx::kPi / 8;
        dot.push_back({x + static_cast<int>(std::lround(rx * std::cos(a))),
                       y + static_cast<int>(std::lround(ry * std::sin(a)))});
    }
    canvas.PenColor = colour;
    canvas.BrushColor = colour;
    canvas.Polygon(dot);
}

// The operating point: a black dot in a white ring, with dashed lines to
// both axes in the width of the frame. Where a line lies on a curve (the
// line to the y axis on a nearly flat fan curve) its dashes still read over
// the curve, and the ring parts the dot from the curve it sits on.
void draw_point_mark(TCanvas& canvas, const TDiagFrame& f, int thick, int mm1x, int mm1y)
{
    const TDiagRec& rec = f.R;
    if (!rec.PointShown || !std::isfinite(rec.PointX) || !std::isfinite(rec.PointY) || rec.XMax == rec.XMin ||
        rec.YMax == rec.YMin)
        return;
    const int yb = f.Y + rec.Height - rec.MarginBottom;
    const int xl = f.X + rec.MarginLeft;
    const int px = f.px(rec.PointX), py = f.py(rec.PointY);
    canvas.PenColor = vx::widgets::clBlack;
    canvas.PenWidth = std::max(1, thick);
    dashed_line(canvas, xl, py, px, py, 2 * mm1x, mm1x);
    dashed_line(canvas, px, yb, px, py, 2 * mm1y, mm1y);
    canvas.PenWidth = 1;
    const int rx = std::max(2, mm1x * 6 / 5), ry = std::max(2, mm1y * 6 / 5);
    filled_dot(canvas, px, py, rx + std::max(1, mm1x / 2), ry + std::max(1, mm1y / 2), vx::widgets::clWhite);
    filled_dot(canvas, px, py, rx, ry, vx::widgets::clBlack);
}

// The values beside the ticks, in black whatever the caption's colour: an
// x label at the right edge ends there, a y label at the top starts there.
void draw_tick_labels(TCanvas& canvas, const TDiagFrame& f, const std::vector<TTick>& xt,
                      const std::vector<TTick>& yt, int mm1x, int mm1y)
{
    const TDiagRec& rec = f.R;
    const int yb = f.Y + rec.Height - rec.MarginBottom;
    const int xl = f.X + rec.MarginLeft;
    const TColor textColour = canvas.Font.Color;
    canvas.Font.Color = vx::widgets::clBlack;
    for (const TTick& t : xt) {
        const int px = f.px(t.Value);
        const int w = canvas.TextWidth(t.Label);
        const int left = px == f.X + rec.Width ? px - 4 - w : px - w / 2;
        canvas.TextOut(left, yb + mm1y, t.Label);
    }
    for (const TTick& t : yt) {
        const int py = f.py(t.Value);
        const int h = canvas.TextHeight(t.Label);
        canvas.TextOut(xl - mm1x - canvas.TextWidth(t.Label), py == f.Y ? py : py - h / 2, t.Label);
    }
    canvas.Font.Color = textColour;
}

} // namespace

void P_DiagDraw(int mode, vx::widgets::TCanvas& canvas, std::int32_t& y, const TDiagRec& rec, std::int32_t x)
{
    using namespace vx::widgets;
    const bool print = mode == 2;
    const int device = print ? 2 : 1;
    TColor back, margin, grid;
    int thick, factor;
    if (print) {
        back = clWhite;
        margin = rgb(0xE0, 0xE0, 0xE0);
        grid = clBlack;
        if (f_IsReportOutput(0)) {
            thick = 2;
            factor = 1;
        } else {
            thick = factor = std::max(1, DruCtrl.DpiY / 72);
        }
    } else {
        back = clInfoBk;
        margin = grid = clBtnFace;
        thick = 2;
        factor = 1;
    }
    const TColor oldPen = canvas.PenColor, oldBrush = canvas.BrushColor;
    const int oldWidth = canvas.PenWidth;
    const TFont oldFont = canvas.Font;
    if (print) {
        canvas.Font.Size = 8;
        canvas.Font.Color = clBlack;
    } else {
        P_SetFont(canvas.Font, 8);
    }
    canvas.Font.Size = 8;
    const int mm1x = f_MmToPixX(device, 1.0), mm1y = f_MmToPixY(device, 1.0);
    const int mm2x = f_MmToPixX(device, 2.0), mm2y = f_MmToPixY(device, 2.0);

    const TRect box{x, y, x + rec.Width, y + rec.Height};
    const int yb = y + rec.Height - rec.MarginBottom;
    const int xl = x + rec.MarginLeft;
    // The y caption stands in a strip of its own above the plot: inside it,
    // the curves and the grid would run through its letters.
    std::string yCaption = rec.YCaption;
    P_StripMarkup(yCaption);
    const int top =
        yCaption.empty() ? 0 : std::min(canvas.TextHeight(yCaption) + mm1y, (rec.Height - rec.MarginBottom) / 3);
    const int plotTop = y + top;
    const TDiagFrame f{rec, x, y, top};
    canvas.SetClip(box);
    canvas.BrushColor = back;
    canvas.FillRect(box);

    canvas.PenColor = grid;
    const std::vector<TTick> xt = parse_ticks(rec.XTicks), yt = parse_ticks(rec.YTicks);
    draw_grid(canvas, f, xt, yt, thick, mm1x, mm1y);

    for (int i = std::min(rec.CurveCount, 2); i >= 1; --i) {
        canvas.PenColor = static_cast<TColor>(rec.CurveColour[i]) & 0xFFFFFFu;
        canvas.PenWidth = std::max(1, rec.CurveWidth[i] * factor);
        draw_curve(canvas, f, i);
    }
    draw_point_mark(canvas, f, thick, mm1x, mm1y);

    // The margins cover whatever of the curves ran outside the plot.
    canvas.BrushColor = margin;
    canvas.FillRect({x, yb, x + rec.Width, y + rec.Height});
    canvas.FillRect({x, y, xl, y + rec.Height});
    canvas.BrushColor = back;
    canvas.FillRect({xl, y, x + rec.Width, plotTop});

    std::string caption = rec.XCaption;
    P_StripMarkup(caption);
    canvas.TextOut(xl, yb + mm2y + canvas.TextHeight(caption), caption);
    canvas.TextOut(xl + mm2x, y + (top - canvas.TextHeight(yCaption)) / 2, yCaption);

    draw_tick_labels(canvas, f, xt, yt, mm1x, mm1y);

    if (print) {
        canvas.PenColor = clBlack;
        canvas.BrushColor = clNone;
        canvas.PenWidth = 1;
        canvas.Rectangle(box);
        canvas.PenWidth = thick;
        canvas.Rectangle({xl, plotTop, x + rec.Width, yb});
    }
    canvas.PenColor = oldPen;
    canvas.BrushColor = oldBrush;
    canvas.PenWidth = oldWidth;
    canvas.Font = oldFont;
    canvas.ClearClip();
    y += rec.Height;
}

void P_DiagOnPage(TvxForm* form, std::int32_t& y, std::int32_t x, const TDiagRec& rec)
{
    if (form == nullptr) return;
    TDatPanel* p = form->Panels.take();
    if (p == nullptr) return;
    constexpr int kBevel = 2;
    p->BevelOuter = vx::widgets::TBevel::Lowered;
    p->BorderWidth = kBevel;
    p->SetBounds(x, y, rec.Width, rec.Height);
    p->SetColor(vx::widgets::rgb(0xFF, 0xFF, 0xEF));
    p->SetHint(rec.DiagHint);
    p->SetVisible(true);
    p->Image.OnPaint = nullptr;
    p->Image.Stretch = p->Image.Center = false;
    // A panel of the pool keeps the picture area of its last use.
    p->Image.SetBounds(kBevel, kBevel, rec.Width - 2 * kBevel, rec.Height - 2 * kBevel);
    vx::widgets::TRaster raster(rec.Width - 2 * kBevel, rec.Height - 2 * kBevel);
    vx::widgets::TRasterCanvas canvas(raster);
    std::int32_t top = 0;
    P_DiagDraw(1, canvas, top, rec, 0);
    p->Image.SetPicture(vx::widgets::bitmap_of_raster(raster, vx::widgets::clWhite));
    y += rec.Height;
}

void P_DiagPrint(std::int32_t& y, std::int32_t x, const TDiagRec& rec, const std::string& id, const std::string& label)
{
    if (f_IsDrawPass() && DruCtrl.DrawCanvas != nullptr) {
        // "//" in the label breaks the line.
        int labelY = y;
        std::string rest = label;
        for (std::size_t at = rest.find("//"); at != std::string::npos; at = rest.find("//")) {
            P_PrintLine(labelY, rest.substr(0, at));
            rest.erase(0, at + 2);
        }
        P_PrintLine(labelY, rest);
        std::int32_t top = y;
        P_DiagDraw(2, *DruCtrl.DrawCanvas, top, rec, x);
    } else if (f_IsReportOutput(0)) {
        vx::widgets::TRaster raster(rec.Width, rec.Height, 0xFFFFFFFFu);
        vx::widgets::TRasterCanvas canvas(raster);
        std::int32_t top = 0;
        P_DiagDraw(2, canvas, top, rec, 0);
        const std::string folder = f_ReportJobFolder();
        const std::string path = folder.empty() ? std::string() : folder + "/Bild_Diagramm" + id + ".png";
        if (!path.empty()) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
            // An old picture that stays would be shown again: nothing new
            // is written over it.
            if (!ec && !std::filesystem::exists(path, ec)) vx::widgets::save_png(raster, path);
        }
        int ry = y;
        P_PrintLine(ry, "<<<2>>>");
        P_PrintLine(ry, "<<<2>>>");
        std::string oneLine = label;
        for (std::size_t at = oneLine.find("//"); at != std::string::npos; at = oneLine.find("//"))
            oneLine.replace(at, 2, " ");
        P_PrintRow1(ry, oneLine, "<<<Bild_Diagramm>>>;" + path, 1, true);
        P_PrintLine(ry, "<<<0>>>");
    }
    y += rec.Height;
}
