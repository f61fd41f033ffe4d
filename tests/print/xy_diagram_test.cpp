// The X-Y diagram: nice axes, the drawing on a canvas (recorded and as
// pixels), the picture on a page and the printed and report forms.
#include "print_test_support.h"

#include "core/numbers/undefined.h"
#include "core/values/value_codec.h"
#include "platform/widgets/raster_canvas.h"
#include "platform/widgets/recording_backend.h"
#include "print/diagram/xy_diagram.h"
#include "print/report/report_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vx::widgets::TRaster;
using vx::widgets::TRasterCanvas;
using vx::widgets::TRecordingCanvas;

TEST(DiagNiceTicks, MaximumStepAndTickString)
{
    struct Case {
        double x;
        double max, step;
        const char* ticks;
    };
    const Case cases[] = {
        {57, 65, 10, "L1 0;L1 10;L1 20;L1 30;L1 40;L1 50;L1 60"},
        {250, 350, 100, "L1 0;L1 100;L1 200;L1 300"},
        {0, 0, 0, "L1 0;L1 0;L1 0;L1 0;L1 0;L1 0"},
        {Undefiniert, 0, 0, "L1 0;L1 0;L1 0;L1 0;L1 0;L1 0"},
        {912, 1100, 200, "L1 0;L1 200;L1 400;L1 600;L1 800;L1 1000"}, // n = 10: five intervals
        {1.4, 2, 0, "L1 0;L1 0;L1 0;L1 0;L1 0"}, // a step of 0.5 rounds to the even 0
        {5.5, 6.5, 1, "L1 0;L1 1;L1 2;L1 3;L1 4;L1 5;L1 6"},
    };
    for (const Case& c : cases) {
        double max = -1;
        std::string ticks;
        EXPECT_EQ(f_DiagNiceTicks(max, ticks, c.x), c.step) << c.x;
        EXPECT_EQ(max, c.max) << c.x;
        EXPECT_EQ(ticks, c.ticks) << c.x;
    }
}

double diag_steep(double x) { return x * 1000.0; }
double diag_line(double x) { return x; }
double diag_undefined(double) { return Undefiniert; }

// A 400 × 200 box with margins 40, axes 0..100 both ways.
TDiagRec diag_box(int width = 400)
{
    TDiagRec r;
    P_DiagInit(r);
    r.Width = width;
    r.Height = 200;
    r.MarginLeft = r.MarginBottom = 40;
    r.XMax = r.YMax = 100;
    r.XTicks = "L1 0;T2 50;L1 100";
    r.YTicks = "L1 0;L1 100";
    r.XCaption = "[@F+]x axis[@F-]";
    r.YCaption = "y axis";
    return r;
}

int diag_lines_in(const std::vector<std::string>& calls, const std::string& colour)
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.rfind("Line ", 0) == 0 && c.size() >= colour.size() &&
               c.compare(c.size() - colour.size(), colour.size(), colour) == 0;
    }));
}

class DiagDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        // Print style at 72 dpi, as in a report: 1 mm is 3 px.
        DruCtrl.DpiX = DruCtrl.DpiY = 72;
    }
    void TearDown() override { vx::reset_all_state(); }
};

TEST_F(DiagDraw, CurveSamplesFollowTheBoxWidth)
{
    // A rising line over the whole axis: one segment per sample interval.
    struct Case {
        int width;
        int segments;
    };
    for (const Case c : {Case{400, 72}, Case{500, 80}, Case{240, 40}}) {
        TDiagRec r = diag_box(c.width);
        r.CurveCount = 1;
        r.CurveFunc[1] = diag_line;
        r.CurveXTo[1] = 100;
        r.CurveColour[1] = 0x4049D8;
        TRecordingCanvas canvas;
        std::int32_t y = 10;
        P_DiagDraw(1, canvas, y, r, 0);
        EXPECT_EQ(y, 210);
        EXPECT_EQ(diag_lines_in(canvas.Calls, "#D84940"), c.segments) << c.width;
    }
}

TEST_F(DiagDraw, CurveAfterAShortCurveKeepsTheStepOfTheSampleCount)
{
    // Curve 2 is drawn first and ends at x = 30 (22 points); curve 1 after
    // it still walks the whole axis in steps of 100 / 72, not in steps of
    // the range over curve 2's last point index (21 segments).
    TDiagRec r = diag_box(400);
    r.CurveCount = 2;
    r.CurveFunc[1] = diag_line;
    r.CurveXTo[1] = 100;
    r.CurveColour[1] = 0x0000FF;
    r.CurveFunc[2] = diag_line;
    r.CurveXTo[2] = 30;
    r.CurveColour[2] = 0x00FF00;
    TRecordingCanvas canvas;
    std::int32_t y = 0;
    P_DiagDraw(1, canvas, y, r, 0);
    EXPECT_EQ(diag_lines_in(canvas.Calls, "#00FF00"), 21);
    EXPECT_EQ(diag_lines_in(canvas.Calls, "#FF0000"), 72);
}

TEST_F(DiagDraw, WithoutCurvesFrameGridCaptionsAndLabels)
{
    TDiagRec r = diag_box();
    r.CurveFunc[1] = diag_line; // CurveCount 0 leaves it out
    TRecordingCanvas canvas;
    std::int32_t y = 0;
    P_DiagDraw(2, canvas, y, r, 5);
    const std::vector<std::string> expected = {
        "SetClip 5 0 405 200",
        "FillRect 5 0 405 200 #FFFFFF",
        "Line 45 160 45 16 #000000",  // x = 0 across the plot, below the caption's strip
        "Line 225 160 225 157 #000000", // x = 50 a tick mark of 1 mm at 72 dpi
        "Line 405 160 405 16 #000000",
        "Line 45 160 405 160 #000000",
        "Line 45 16 405 16 #000000",
        "FillRect 5 160 405 200 #E0E0E0",
        "FillRect 5 0 45 200 #E0E0E0",
    };
    ASSERT_GE(canvas.Calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(canvas.Calls.begin(), canvas.Calls.begin() + expected.size()), expected);
    const auto has = [&](const std::string& call) {
        return std::find(canvas.Calls.begin(), canvas.Calls.end(), call) != canvas.Calls.end();
    };
    // Captions without markup; labels centred, the right-hand one ending
    // 4 px left of the box edge, y labels right-aligned 1 mm left of the plot.
    EXPECT_TRUE(has("TextOut 45 179 #000000 x axis"));
    EXPECT_TRUE(has("TextOut 51 1 #000000 y axis")); // in a strip above the plot
    EXPECT_TRUE(has("TextOut 42 163 #000000 0"));
    EXPECT_TRUE(has("TextOut 383 163 #000000 100"));
    EXPECT_TRUE(has("TextOut 36 154 #000000 0"));
    EXPECT_TRUE(has("TextOut 24 10 #000000 100"));
    EXPECT_EQ(canvas.Calls[canvas.Calls.size() - 3], "Rectangle 5 0 405 200 none #000000 1");
    EXPECT_EQ(canvas.Calls.back(), "ClearClip");
}

TEST_F(DiagDraw, MarkersAndCollapsedAxesDrawNoCurve)
{
    TDiagRec r = diag_box();
    r.CurveCount = 2;
    r.CurveFunc[1] = f_ZeroCallback2; // a vertical line at x = 25
    r.CurveMarkX[1] = 25;
    r.CurveColour[1] = 0x0000FF;
    r.CurveFunc[2] = f_ZeroCallback1;
    r.CurveColour[2] = 0x00FF00;
    TRecordingCanvas canvas;
    std::int32_t y = 0;
    P_DiagDraw(1, canvas, y, r, 0);
    EXPECT_EQ(diag_lines_in(canvas.Calls, "#FF0000"), 1);
    EXPECT_NE(std::find(canvas.Calls.begin(), canvas.Calls.end(), "Line 130 160 130 16 #FF0000"), canvas.Calls.end());
    EXPECT_EQ(diag_lines_in(canvas.Calls, "#00FF00"), 0);

    // An undefined mark, and a function curve on an axis without range.
    r.CurveMarkX[1] = Undefiniert;
    r.CurveFunc[2] = diag_line;
    r.CurveXTo[2] = 100;
    r.YMax = r.YMin;
    canvas.Calls.clear();
    P_DiagDraw(1, canvas, y, r, 0);
    EXPECT_EQ(diag_lines_in(canvas.Calls, "#FF0000"), 0);
    EXPECT_EQ(diag_lines_in(canvas.Calls, "#00FF00"), 0);
    EXPECT_EQ(y, 400);

    // A collapsed x axis: the curve has no width to be drawn on, whether it
    // starts at the axis or ends there.
    r.YMax = 100;
    for (const double x : {0.0, 100.0}) {
        r.XMin = r.XMax = x;
        canvas.Calls.clear();
        P_DiagDraw(1, canvas, y, r, 0);
        EXPECT_EQ(diag_lines_in(canvas.Calls, "#00FF00"), 0) << x;
    }
}

TEST_F(DiagDraw, OvershootIsFlattenedAndCoveredByTheMargin)
{
    TDiagRec r = diag_box();
    r.CurveCount = 1;
    r.CurveFunc[1] = diag_steep;
    r.CurveXTo[1] = 100;
    r.CurveColour[1] = 0x0000FF; // red
    r.CurveWidth[1] = 1;
    TRecordingCanvas rec;
    std::int32_t y = 0;
    P_DiagDraw(1, rec, y, r, 0);
    // YMax + 10 × range = 1100 lies ten plot heights (144 px below the
    // caption's strip of 16 px) above the top.
    EXPECT_NE(std::find(rec.Calls.begin(), rec.Calls.end(), "Line 40 160 45 -1424 #FF0000"), rec.Calls.end());
    EXPECT_NE(std::find(rec.Calls.begin(), rec.Calls.end(), "Line 394 -1424 399 -1424 #FF0000"), rec.Calls.end());

    TRaster raster(400, 200);
    TRasterCanvas canvas(raster);
    y = 0;
    r.CurveFunc[2] = diag_undefined; // undefined values stay inside the clamp
    r.CurveXTo[2] = 100;
    r.CurveCount = 2;
    P_DiagDraw(1, canvas, y, r, 0);
    const auto red = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int yy = y0; yy < y1; ++yy)
            for (int xx = x0; xx < x1; ++xx) n += raster.at(xx, yy) == 0xFFFF0000u;
        return n;
    };
    EXPECT_GT(red(40, 0, 400, 160), 0);   // the rise at the left of the plot
    EXPECT_EQ(red(0, 160, 400, 200), 0);  // nothing in the bottom margin
    EXPECT_EQ(red(0, 0, 40, 200), 0);     // nor in the left one
    EXPECT_EQ(raster.at(200, 190), 0xFFF0F0F0u);
    EXPECT_EQ(raster.at(300, 80), 0xFFFFFFE1u);
}

// The y caption stands in a strip above the plot: no grid line and no curve,
// not even one running along the top of the plot, crosses its letters, on
// screen and on paper.
TEST_F(DiagDraw, TheYCaptionStandsClearOfThePlotAndItsCurves)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        TDiagRec r = diag_box();
        r.CurveCount = 1;
        r.CurveFunc[1] = diag_steep; // up past the top of the plot
        r.CurveXTo[1] = 100;
        r.CurveColour[1] = 0x0000FF;
        TRecordingCanvas canvas;
        std::int32_t y = 0;
        P_DiagDraw(mode, canvas, y, r, 0);
        const int height = canvas.TextHeight("y axis"), width = canvas.TextWidth("y axis");
        int cx = -1, cy = -1;
        for (const std::string& c : canvas.Calls)
            if (c.size() > 7 && c.compare(c.size() - 7, 7, " y axis") == 0)
                std::sscanf(c.c_str(), "TextOut %d %d", &cx, &cy);
        ASSERT_GE(cy, 0) << "the caption is drawn";
        const int bottom = cy + height;
        for (const std::string& c : canvas.Calls) {
            int x1, y1, x2, y2;
            if (std::sscanf(c.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2) != 4) continue;
            // Lines in the left margin (ticks of the y axis) stay left of it.
            if (std::max(x1, x2) < cx || std::min(x1, x2) > cx + width) continue;
            // A line that leaves the box is clipped to it, and the strip is
            // filled over it afterwards: what is drawn wholly inside the box
            // keeps below the caption.
            if (std::min(y1, y2) >= 0) {
                EXPECT_GE(std::min(y1, y2), bottom) << c;
            }
        }
    }
}

// A marked point (a fan's operating point) is a black dot in a white ring,
// centred where its values meet the axes, with a dashed line to each axis;
// on screen and on paper, and not at all when it is not asked for or the
// axes have no range. The dashes and the ring are what keep the point
// readable where a line lies on a curve (a nearly flat fan curve runs along
// the line to the y axis): a solid hairline would vanish into the curve.
TEST_F(DiagDraw, AMarkedPointStandsWhereItsValuesMeetTheAxes)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        TDiagRec r = diag_box();
        r.PointShown = true;
        r.PointX = 25;
        r.PointY = 50;
        TRecordingCanvas canvas;
        std::int32_t y = 0;
        P_DiagDraw(mode, canvas, y, r, 0);
        // The y grid lines at 0 and 100 give the pixels of the y axis.
        std::vector<int> grid;
        for (const std::string& c : canvas.Calls) {
            int x1, y1, x2, y2;
            if (std::sscanf(c.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == 40 && x2 == 400 &&
                y1 == y2)
                grid.push_back(y1);
        }
        ASSERT_EQ(grid.size(), 2u);
        const int yb = std::max(grid[0], grid[1]), top = std::min(grid[0], grid[1]);
        const int px = 40 + 25 * 360 / 100, py = yb - (yb - top) / 2;
        // The dots as (colour, centre, mean radius), in drawing order.
        struct Dot {
            std::string colour;
            double x, y, radius;
        };
        std::vector<Dot> dots;
        for (const std::string& c : canvas.Calls) {
            if (c.rfind("Polygon ", 0) != 0) continue;
            std::istringstream in(c.substr(8));
            std::vector<std::pair<int, int>> points;
            int px1, py1;
            char comma;
            while (in >> px1 >> comma >> py1 && comma == ',') points.emplace_back(px1, py1);
            ASSERT_GT(points.size(), 2u) << c;
            Dot d{c.substr(c.size() - 15), 0, 0, 0};
            for (const auto& [a, b] : points) {
                d.x += a / double(points.size());
                d.y += b / double(points.size());
            }
            for (const auto& [a, b] : points) d.radius += std::hypot(a - d.x, b - d.y) / double(points.size());
            dots.push_back(d);
        }
        ASSERT_EQ(dots.size(), 2u);
        EXPECT_EQ(dots[0].colour, "#FFFFFF #FFFFFF");
        EXPECT_EQ(dots[1].colour, "#000000 #000000");
        for (const Dot& d : dots) {
            EXPECT_NEAR(d.x, px, 1.0);
            EXPECT_NEAR(d.y, py, 1.0);
        }
        EXPECT_GT(dots[0].radius, dots[1].radius) << "the ring stands out around the dot";
        // Each line runs from its axis to the dot in black dashes: the dashes
        // cover more than half of the way and leave gaps between them.
        const auto dashes = [&](bool level) {
            int covered = 0, count = 0;
            for (const std::string& c : canvas.Calls) {
                int x1, y1, x2, y2;
                char colour[16] = {};
                if (std::sscanf(c.c_str(), "Line %d %d %d %d %15s", &x1, &y1, &x2, &y2, colour) != 5 ||
                    std::string(colour) != "#000000")
                    continue;
                if (level && y1 == py && y2 == py && std::min(x1, x2) >= 40 && std::max(x1, x2) <= px) {
                    covered += std::abs(x2 - x1) + 1;
                    ++count;
                }
                if (!level && x1 == px && x2 == px && std::min(y1, y2) >= py && std::max(y1, y2) <= yb) {
                    covered += std::abs(y2 - y1) + 1;
                    ++count;
                }
            }
            return std::pair{covered, count};
        };
        for (const bool level : {true, false}) {
            SCOPED_TRACE(level ? "to the y axis" : "to the x axis");
            const int way = level ? px - 40 + 1 : yb - py + 1;
            const auto [covered, count] = dashes(level);
            EXPECT_GT(covered, way / 2);
            EXPECT_LT(covered, way);
            EXPECT_GE(count, 3);
        }

        for (auto off : {+[](TDiagRec& d) { d.PointShown = false; }, +[](TDiagRec& d) { d.YMax = d.YMin; }}) {
            TDiagRec without = r;
            off(without);
            canvas.Calls.clear();
            P_DiagDraw(mode, canvas, y, without, 0);
            EXPECT_EQ(std::count_if(canvas.Calls.begin(), canvas.Calls.end(),
                                    [](const std::string& c) { return c.rfind("Polygon", 0) == 0; }),
                      0);
        }
    }
}

class DiagPrint : public vx::testing::PrintEngineTest {};

TEST_F(DiagPrint, PrinterDrawsInTheDrawingPassOnly)
{
    TDiagRec r = diag_box();
    int after = 0;
    print_counted([&](int& y) {
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                const int top = y;
                P_DiagPrint(y, 100, r, "7", "Characteristic");
                EXPECT_EQ(y, top + 200);
                after = y;
            }
    });
    EXPECT_GT(after, 0);
    // Label once and the frame at 300 dpi: the thick pen is 300 div 72 = 4.
    const std::vector<std::string> texts = printer.texts_on(1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Characteristic"), 1);
    int thick = 0;
    for (const auto& c : printer.Calls)
        if (c.What == "Rectangle" && c.PenWidth == 4) ++thick;
    EXPECT_EQ(thick, 1);

    // Clipboard and screen text only move y.
    printer.Calls.clear();
    ASSERT_TRUE(run_job(4, [&](int& y) {
        const int top = y;
        P_DiagPrint(y, 0, r, "7", "Characteristic");
        EXPECT_EQ(y, top + 200);
    }));
    EXPECT_TRUE(printer.Calls.empty());
}

TEST_F(DiagPrint, ReportSavesThePictureAndNamesItInItsRow)
{
    TDiagRec r = diag_box();
    std::string picture;
    std::vector<std::string> lines;
    ASSERT_TRUE(run_job(5, [&](int& y) {
        const std::string file = f_ReportJobFolder() + "/Bild_Diagramm12.png";
        std::ofstream(file) << "old";
        const int top = y;
        P_DiagPrint(y, 0, r, "12", "Draught curve");
        EXPECT_EQ(y, top + 200);
        std::ifstream in(file, std::ios::binary);
        picture.assign(std::istreambuf_iterator<char>(in), {});
        lines = {"<<<2>>>", "<<<2>>>", "Draught curve\t<<<Bild_Diagramm>>>;" + file, "<<<0>>>"};
    }));
    TRaster raster;
    ASSERT_TRUE(vx::widgets::decode_png(picture, raster));
    EXPECT_EQ(raster.Width, 400);
    EXPECT_EQ(raster.Height, 200);
    EXPECT_EQ(raster.at(300, 80), 0xFFFFFFFFu);
    const auto& printed = vx::print::gReportJob.Lines;
    ASSERT_GE(printed.size(), lines.size());
    EXPECT_TRUE(std::search(printed.begin(), printed.end(), lines.begin(), lines.end()) != printed.end());
}

} // namespace
