#include "chimney/pages/outlet_sketches.h"

#include "chimney/chimney_state.h"
#include "chimney/outlet_position.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "print/print_service.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using vx::widgets::rgb;
using vx::widgets::TCanvas;
using vx::widgets::TColor;

namespace {

// The texts of the outlet sketches, by their number in the text table.
namespace sketch_text {
constexpr int NextBuilding = 1674;       // Next building
constexpr int InTheWindDirection = 2555; // In the wind direction
constexpr int OutletRidgeArea = 2765;    // Outlet in the ridge area
} // namespace sketch_text

constexpr TColor kGrey = rgb(128, 128, 128);
constexpr TColor kMagenta = rgb(255, 0, 255);
constexpr TColor kPeach = rgb(255, 195, 175);
constexpr TColor kNavy = rgb(0, 0, 128);

// One sketch being drawn: the target's colours and pens and the conversion
// of millimetres from the origin into device pixels.
class Sketch {
public:
    Sketch(int mode, TCanvas& canvas, int x, int y)
        : c(canvas), screen_(mode == 1), device_(mode == 2 ? 2 : 1), x0_(x), y0_(y)
    {
        background = screen_ ? vx::widgets::clInfoBk : vx::widgets::clWhite;
        ink = screen_ ? kNavy : vx::widgets::clBlack;
        sight = screen_ ? vx::widgets::clBlue : vx::widgets::clBlack;
        thin = screen_ ? 1 : std::max(1, f_PrintDpiX() / 72);
        thick = screen_ ? 2 : 2 * thin;
    }

    int px(double mm) const { return f_MmToPixX(device_, mm); }
    int py(double mm) const { return f_MmToPixY(device_, mm); }
    int X(double mm) const { return x0_ + px(mm); }
    int Y(double mm) const { return y0_ + py(mm); }
    int x0() const { return x0_; }
    int y0() const { return y0_; }
    bool screen() const { return screen_; }

    void pen(int width, TColor colour, TSketchStyle style = TSketchStyle::Solid)
    {
        P_SketchPen(c, width, colour, style);
    }
    void brush(TColor colour, TSketchStyle style = TSketchStyle::Solid) { P_SketchBrush(c, colour, style); }

    // A line in the current pen, end point included; a dotted pen draws
    // every other run of one pen width.
    void line_px(int x1, int y1, int x2, int y2)
    {
        const auto style = static_cast<TSketchStyle>(vx::gChimney.SketchPenStyle);
        if (style == TSketchStyle::Clear) return;
        if (style == TSketchStyle::Solid) {
            c.Line(x1, y1, x2, y2);
            return;
        }
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        const int run = std::max(1, c.PenWidth);
        for (int i = 0; i <= steps; i += 2 * run) {
            const int j = std::min(steps, i + run - 1);
            const auto at = [&](int k, int a, int b) { return steps == 0 ? a : a + (b - a) * k / steps; };
            c.Line(at(i, x1, x2), at(i, y1, y2), at(j, x1, x2), at(j, y1, y2));
        }
    }
    void line(double x1, double y1, double x2, double y2) { line_px(X(x1), Y(y1), X(x2), Y(y2)); }
    void rect(double l, double t, double r, double b) { c.Rectangle({X(l), Y(t), X(r), Y(b)}); }
    void polygon(std::initializer_list<std::pair<double, double>> points)
    {
        std::vector<TPoint> p;
        for (const auto& [x, y] : points) p.push_back({X(x), Y(y)});
        c.Polygon(p);
    }
    // A measuring dot: a filled magenta circle of 2 mm, its box moved down
    // by one pixel; drawn as a polygon of 16 corners inscribed in the box.
    void dot_px(int cx, int cy)
    {
        pen(thin, kMagenta);
        brush(kMagenta);
        const double l = cx - px(1), t = cy - py(1) + 1, r = cx + px(1), b = cy + py(1) + 1;
        std::vector<TPoint> p;
        for (int k = 0; k < 16; ++k) {
            const double a = k * vx::kPi / 8;
            p.push_back({static_cast<int>(std::lround((l + r) / 2 + (r - l) / 2 * std::cos(a))),
                         static_cast<int>(std::lround((t + b) / 2 + (b - t) / 2 * std::sin(a)))});
        }
        c.Polygon(p);
    }
    void dot(double x, double y) { dot_px(X(x), Y(y)); }
    // Text with a zero-width pen and a clear brush in the text colour.
    void text_px(int x, int y, const std::string& s)
    {
        pen(0, ink);
        brush(ink, TSketchStyle::Clear);
        c.Font.Color = ink;
        c.TextOut(x, y, s);
    }
    void write(double x, double y, const std::string& s) { text_px(X(x), Y(y), s); }

    // Common start: in mode 1 the whole panel in the background colour.
    void start()
    {
        if (!screen_) return;
        pen(thin, background);
        brush(background);
        c.Rectangle({x0_, y0_, x0_ + 284, y0_ + 120});
    }
    // Common end: in mode 1 the separator of the two halves; then a plain
    // black pen and brush.
    void finish()
    {
        if (screen_) {
            pen(thick, vx::widgets::clBtnFace);
            line_px(X(50), y0_ - 100, X(50), Y(40) + 100);
        }
        pen(1, vx::widgets::clBlack);
        brush(vx::widgets::clBlack);
    }

    TCanvas& c;
    TColor background{}, ink{}, sight{};
    int thin = 1, thick = 2;

private:
    bool screen_;
    int device_;
    int x0_, y0_;
};

const TMuendung& outlet() { return EDaten.KonzepE.MuendungE; }

// The wind arrow of the plan, 6 mm long half-way up the plan, with its two
// texts below it.
void wind_arrow(Sketch& s)
{
    const double y = 25.5;
    const bool left = outlet().M_First_VBR.Code == 2;
    const double tip = left ? 91 : 59, tail = left ? 97 : 53, back = left ? 92 : 58;
    s.pen(s.thick, vx::widgets::clBlue);
    s.brush(vx::widgets::clBlue);
    s.line(tail, y, tip, y);
    s.line(tip, y, back, y - 1);
    s.line(tip, y, back, y + 1);
    const std::string first = f_TextPart(st[sketch_text::OutletRidgeArea], 1, true);
    const std::string second = f_LowerFirst(f_TextPart(st[sketch_text::InTheWindDirection], 1, true));
    const int ty = s.Y(y + 3);
    const int tx = left ? s.X(tip) - s.c.TextWidth(first) : s.X(tip);
    s.text_px(tx, ty, first);
    const int tx2 = left ? s.X(tip) - s.c.TextWidth(second) : s.X(tip);
    s.text_px(tx2, ty + s.c.TextHeight(first), second);
}

} // namespace

void P_SketchPen(TCanvas& canvas, int width, TColor colour, TSketchStyle style)
{
    canvas.PenWidth = width;
    canvas.PenColor = colour;
    vx::gChimney.SketchPenStyle = static_cast<std::uint8_t>(style);
}

void P_SketchBrush(TCanvas& canvas, TColor colour, TSketchStyle style)
{
    canvas.BrushColor = style == TSketchStyle::Clear ? vx::widgets::clNone : colour;
}

void P_MuendSketch1(int mode, TCanvas& canvas, int& y, int& x, bool draw)
{
    if (!draw) return;
    Sketch s(mode, canvas, x, y);
    s.start();
    const TMuendung& m = outlet();
    // Roof: eaves e and ridge r above the base line at 40 mm.
    double e = 5, r = 30;
    if (f_MuendPitchRule40()) {
        e = m.W_GT_25.Code == 2 ? 11 : 17;
        r = m.W_GT_25.Code == 2 ? 29 : 28;
    }
    const double c = m.H_GE_40.Code == 2 ? 35 : 26;
    const bool inside = EDaten.KonzepE.LageVerlauf.Code == 1;
    const double xc = inside ? 9 : 2, xp = inside ? 59 : 52;
    // Chimney, gable view, plan with its ridge and chimney, base line.
    s.pen(s.thin, vx::widgets::clBlack);
    s.brush(kGrey);
    s.rect(xc, 40 - c, xc + 3, 40);
    s.pen(s.thick, vx::widgets::clBlack);
    s.brush(vx::widgets::clWhite);
    s.polygon({{5, 40}, {5, 40 - e}, {25, 40 - r}, {45, 40 - e}, {45, 40}});
    s.brush(kPeach);
    s.rect(55, 11, 95, 40);
    s.pen(s.thin, vx::widgets::clBlack);
    s.line(75, 40, 75, 11);
    s.brush(kGrey);
    s.rect(xp, 18, xp + 3, 21);
    s.pen(s.thick, s.background);
    s.line(0, 40, 95, 40);
    const double t = 40 - c, mid = xc + 1.5;
    if (f_MuendHeightOK()) {
        // The distance d from the outlet to the roof surface at its height;
        // the roof point in whole pixels as the panel draws it.
        const int eaves = s.py(40 - e), ridge = s.py(40 - r);
        const int q = s.x0() + s.px(5) + (s.py(t) - eaves) * s.px(20) / (ridge - eaves);
        const int mx = s.X(mid), ty = s.Y(t);
        s.pen(s.thin, s.ink, TSketchStyle::Dot);
        s.brush(s.ink, TSketchStyle::Clear);
        s.line_px(s.X(mid - 5), ty, q + s.px(5), ty);
        s.dot_px(mx, ty);
        s.dot_px(q, ty);
        s.pen(s.thin, kMagenta);
        s.line_px(mx, ty, mx, s.Y(t - 8));
        s.line_px(q, ty, q, s.Y(t - 8));
        s.line_px(mx, s.Y(t - 7), q, s.Y(t - 7));
        s.text_px((mx + q) / 2 - s.px(1), s.Y(t - 12), "d");
    } else {
        // The height h of the outlet above the ridge.
        s.dot(mid, t);
        s.dot(25, 40 - r);
        s.pen(s.thin, kMagenta);
        s.line(mid, t, 30, t);
        s.line(25, 40 - r, 30, 40 - r);
        s.line(29, t, 29, 40 - r);
        s.write(30, t, "h");
    }
    if (f_MuendPitchRule25()) wind_arrow(s);
    if (f_MuendRuleVbr()) {
        const double cx = xp + 1.5, cy = 19.5;
        s.pen(s.thin, kMagenta);
        s.line(cx, cy, 75, 11);
        s.dot(cx, cy);
        s.dot(75, 11);
        s.write((cx + 75) / 2, (cy + 11) / 2 + 1, "s");
    }
    s.finish();
}

void P_MuendSketch2(int mode, TCanvas& canvas, int& y, int& x, bool draw)
{
    if (!draw) return;
    Sketch s(mode, canvas, x, y);
    s.start();
    const TMuendung& m = outlet();
    const double a = m.L_GT_15.Code == 2 ? 38 : 33;
    const double k = m.HW_GT_10.Code == 2 ? 31 : 24;
    const double p = m.BW_GT_30.Code == 2 ? 30 : 20;
    const bool sight = f_MuendLengthRule();
    const bool dimensions = s.screen() && CommonData0.StaubereichEingabe.Code == 2;
    // Elevation: the outlet chimney, the distance L, the neighbouring
    // building with its axis, the base line.
    s.pen(s.thin, vx::widgets::clBlack);
    s.brush(kGrey);
    s.rect(3, 20, 6, 40);
    s.dot(4.5, 20);
    s.dot(a, 40 - k);
    s.pen(s.thin, kMagenta);
    s.line(4.5, 5, a, 5);
    s.line(4.5, 20, 4.5, 4);
    s.line(a, 40 - k, a, 4);
    s.write((4.5 + a) / 2, 0, "L");
    s.pen(s.thick, vx::widgets::clBlack);
    s.brush(vx::widgets::clWhite);
    s.polygon({{a - 10, 40}, {a + 10, 40}, {a + 10, 50 - k}, {a, 40 - k}, {a - 10, 50 - k}});
    s.pen(s.thin, vx::widgets::clBlack, TSketchStyle::Dot);
    s.line(a, 40, a, 40 - k);
    s.pen(30, s.background);
    s.line(0, 40, a + 10, 40);
    if (sight) {
        s.pen(s.thin, s.sight);
        s.line(4.5, 20, a, 20);
        s.line(4.5, 20, a, 40 - k);
        s.write(11, 15, "beta");
        if (dimensions) s.write(a - 10, 38 - k, "s0");
    }
    s.write(a - 19, 37, f_Text1(st[sketch_text::NextBuilding]));
    // Plan, 50 mm to the right.
    s.pen(s.thin, vx::widgets::clBlack);
    s.brush(kGrey);
    s.rect(53, 18.5, 56, 21.5);
    s.dot(54.5, 20);
    s.pen(s.thick, vx::widgets::clBlack);
    s.brush(kPeach);
    s.rect(a + 40, 20 - p / 2, a + 60, 20 + p / 2);
    s.pen(s.thin, vx::widgets::clBlack);
    s.line(a + 50, 20 - p / 2, a + 50, 20 + p / 2);
    if (sight) {
        s.pen(s.thin, s.sight);
        s.line(54.5, 20, a + 50, 20 - p / 2);
        s.line(54.5, 20, a + 50, 20 + p / 2);
        if (dimensions) {
            s.write(a + 34, 20 - p / 2, "s1");
            s.write(a + 34, 16 + p / 2, "s2");
        }
        s.dot(a + 50, 20 - p / 2);
        s.dot(a + 50, 20 + p / 2);
        s.write(61, 17.5, "alfa");
    }
    s.write(a + 31, 37, f_Text1(st[sketch_text::NextBuilding]));
    s.finish();
}

void P_PaintMuendSketch1(TCanvas& canvas)
{
    int y = 0, x = 0;
    P_MuendSketch1(1, canvas, y, x, true);
}

void P_PaintMuendSketch2(TCanvas& canvas)
{
    int y = 0, x = 0;
    P_MuendSketch2(1, canvas, y, x, true);
}

void P_DrawMuendSketch1(int& y, int x)
{
    vx::widgets::TCanvas* canvas = f_DrawCanvas();
    if (canvas == nullptr) return;
    P_MuendSketch1(2, *canvas, y, x, f_IsDrawPass());
}

void P_DrawMuendSketch2(int& y, int x)
{
    vx::widgets::TCanvas* canvas = f_DrawCanvas();
    if (canvas == nullptr) return;
    P_MuendSketch2(2, *canvas, y, x, f_IsDrawPass());
}
