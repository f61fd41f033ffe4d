// The picture prints: the size of the printed schematic views, the views on
// the printer and in a report, and the ceramic-liner template picture.
#include "print_test_support.h"

#include "modules/ceramic_liner/tessmar_templates.h"
#include "print/picture_prints.h"
#include "print/report/report_job.h"
#include "print/schematic/schematic_layout.h"
#include "print/schematic/schematic_state.h"
#include "print/schematic/schematic_symbols.h"
#include "platform/widgets/raster_canvas.h"
#include "support/boiler_installations.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vx;
using vx::print::f_SchemaSize;
using vx::print::TSchemaSize;

class PicturePrints : public vx::testing::PrintEngineTest {
protected:
    // The project builder starts from a fresh program state: the printer
    // and the print layout come back.
    void print_setup()
    {
        vx::install_synthetic_texts();
        printing::set_printer(&printer);
        UserCfg.xAktDrucker.Code = 101;
        vx::testing::set_print_layout(UserCfg.Drucker[1]);
        UserCfg.DruDIN.Code = 2;
    }
    // Two strands, each with its heat generator: both views are needed.
    void two_strands()
    {
        vx::test::ProjectBuilder().strand(1).strand(1).finish();
        print_setup();
        ASSERT_TRUE(vx::print::f_SchemaView1Needed());
        ASSERT_TRUE(vx::print::f_SchemaView2Needed());
    }
    static bool has_line(const std::vector<std::string>& lines, const std::string& prefix)
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

TEST_F(PicturePrints, ViewsShrinkInFiveMillimetreStepsUntilBothFit)
{
    DruCtrl.DpiX = DruCtrl.DpiY = 300;
    DruCtrl.PrintWidthMm = 170;
    // 400 screen px at 300 div 96 = 3 device px each: 101.6 mm, less 5 mm
    // per step until two views of 2.5 times the height and 5 mm fit.
    TSchemaSize s = f_SchemaSize(1000, 400, 0, false);
    EXPECT_EQ(s.HeightPx, f_MmToPixY(2, 101.6 - 14 * 5.0));
    EXPECT_EQ(s.GapPx, f_MmToPixX(2, 5.0));
    EXPECT_LT(2 * f_DevToMmX(s.WidthPx, 2) + 5.0, 170.0);
    EXPECT_GE(2 * (1000 * (101.6 - 13 * 5.0) / 400) + 5.0, 170.0);
    // A small drawing still loses one step.
    s = f_SchemaSize(100, 100, 0, false);
    EXPECT_EQ(s.HeightPx, f_MmToPixY(2, 25.4 - 5.0));
    // The report starts from the full device height with a 1 mm gap.
    s = f_SchemaSize(100, 100, 0, true);
    EXPECT_EQ(s.GapPx, f_MmToPixX(2, 1.0));
    EXPECT_LE(2 * f_DevToMmX(s.WidthPx, 2) + 1.0, 170.0 + 1e-6);
    // A drawing without size prints nothing and the sizing ends.
    EXPECT_EQ(f_SchemaSize(100, 0, 0, false).HeightPx, 0);
    EXPECT_EQ(f_SchemaSize(0, 100, 0, true).HeightPx, 0);
}

TEST_F(PicturePrints, PrinterDrawsBothViewsSideBySideWithCaptions)
{
    two_strands();
    print_counted([&](int& y) { P_PrintSchema(y, 0); });
    EXPECT_EQ(SchemaView, 0);
    std::vector<int> lefts;
    for (const auto& c : printer.Calls)
        if (c.What == "Bitmap" || c.What == "StretchDraw") lefts.push_back(c.X);
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_GT(lefts[1], lefts[0]);
    const std::vector<std::string> texts = printer.texts_on(1);
    for (const char* t : {"T2160", "T1802", "T2576", "T92"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "T1802"), 2);
}

// Every installation from one heat generator to thirty prints its views
// whole: each picture drawn at the size the sizing gives it (never scaled to
// nothing), within the print width and the page body, with the outlet on top.
TEST_F(PicturePrints, EveryInstallationUpToThirtyHeatersPrintsItsViewsWhole)
{
    struct Case {
        int strands, heaters;
    } const cases[] = {{1, 1}, {1, 2}, {2, 3}, {5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strands * c.heaters);
        vx::test::gas_boiler_strands(c.strands, c.heaters, 0.45, 3.0);
        print_setup();
        bool outlet = false;
        for (const auto& p : vx::schematic::f_GrafLayout(1).Items) outlet = outlet || p.Kind == vx::schematic::gkOutlet;
        EXPECT_TRUE(outlet) << "an open outlet is drawn too";
        printer.Calls.clear();
        print_counted([&](int& y) { P_PrintSchema(y, 0); });
        int pictures = 0;
        const int right = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm);
        std::vector<const vx::printing::TPrintCall*> drawn;
        for (const auto& call : printer.Calls) {
            if (call.What != "Bitmap") continue;
            drawn.push_back(&call);
            ++pictures;
            EXPECT_GT(call.X2 - call.X, 10);
            EXPECT_GT(call.Y2 - call.Y, 10);
            EXPECT_LE(call.X2, right);
            EXPECT_LE(call.Y2, DruCtrl.BottomY);
        }
        EXPECT_GE(pictures, 1);
        // Every picture keeps at least two thirds of its screen size, so
        // that its badge letters stay readable on paper: the printed widths
        // of the pictures (whole views or their strips) over the screen
        // widths of the views drawn. (A strip's height leaves out the sky
        // above the roof and says nothing of its scale.)
        const double perScreenPixel = DruCtrl.DpiX / 96.0;
        const bool v1 = vx::print::f_SchemaView1Needed(), v2 = vx::print::f_SchemaView2Needed();
        const int screenWidth = (v1 || !v2 ? vx::schematic::f_GrafLayout(1).DrawingWidth : 0) +
                                (v2 ? vx::schematic::f_GrafLayout(2).DrawingWidth : 0);
        int printedWidth = 0;
        for (const auto* d : drawn) printedWidth += d->X2 - d->X;
        ASSERT_GT(screenWidth, 0);
        EXPECT_GE(printedWidth, 2.0 / 3.0 * perScreenPixel * screenWidth - 2 * pictures);
        // Thirty heat generators side by side do not fit the print width at
        // that size: each view goes on in bands one below the other, all at
        // the left edge.
        if (c.strands * c.heaters == 30) {
            ASSERT_GT(drawn.size(), 2u);
            for (std::size_t i = 1; i < drawn.size(); ++i) {
                EXPECT_EQ(drawn[i]->X, drawn[0]->X);
                if (drawn[i]->Sheet == drawn[i - 1]->Sheet) {
                    EXPECT_GT(drawn[i]->Y, drawn[i - 1]->Y2);
                }
            }
            EXPECT_GT(drawn[0]->X2 - drawn[0]->X, f_MmToPixX(2, 0.6 * DruCtrl.PrintWidthMm));
        }
    }
}

// A drawing cut into strips is cut between elements: no heat generator,
// junction, rising connecting piece or badge is split between two strips,
// the strips cover the drawing without gap or overlap, none is wider than
// the page allows, and each says on paper which strip it is and where the
// drawing goes on. Only the chimney rises above the roof: a strip right of
// it begins just above the highest thing drawn in it, so that it prints no
// band of open sky, and nothing drawn is left out above it.
TEST_F(PicturePrints, ACutDrawingGoesOnBetweenElementsAndSaysWhere)
{
    using namespace vx::schematic;
    vx::test::gas_boiler_strands(5, 6, 0.45, 3.0);
    print_setup();
    for (int view : {1, 2}) {
        SCOPED_TRACE(view);
        SchemaView = view;
        TGrafLayout layout = f_GrafLayout(view);
        const vx::widgets::TRaster picture = f_GrafDrawingPicture(layout, false);
        SchemaView = 0;
        const int W = layout.DrawingWidth;
        {
            const auto strips = vx::print::f_SchemaBands(layout, W / 3 + 7);
            const int chimneyTop = vx::print::f_StripTopRow(picture, strips[0].first, strips[0].second);
            for (const auto& [from, width] : strips) {
                const int top = vx::print::f_StripTopRow(picture, from, width);
                for (int y = 0; y < top; ++y) {
                    for (int x = from; x < from + width; ++x) ASSERT_EQ(picture.at(x, y) >> 24, 0u) << x << "," << y;
                }
                if (from > 0) {
                    EXPECT_GT(top, chimneyTop + 20) << "strip from " << from;
                }
            }
        }
        // Widths that fall on heat generators, badges and gaps alike.
        for (int widest : {W / 3 + 7, W / 4 + 19, 181, 203}) {
            SCOPED_TRACE(widest);
            const auto strips = vx::print::f_SchemaBands(layout, widest);
            ASSERT_GT(strips.size(), 1u);
            int next = 0;
            for (const auto& [from, width] : strips) {
                EXPECT_EQ(from, next);
                EXPECT_GT(width, 0);
                EXPECT_LE(width, widest);
                next = from + width;
                if (from == 0) continue;
                for (const TGrafPlacement& e : layout.Items) {
                    const bool whole = e.Kind == gkWerz || e.Kind == gkJunction || e.Kind == gkVerbVertical ||
                                       e.Kind == gkBend || e.Kind == gkSection || e.Kind == gkChimneyJunction;
                    if (whole && e.W > 0 && e.H > 0) {
                        EXPECT_FALSE(e.Screen.Left < from && from < e.Screen.Right)
                            << "kind " << int(e.Kind) << " " << e.ElemNo << " cut at " << from;
                    }
                    // The badge at a horizontal piece's right end.
                    if (e.Kind == gkVerbHorizontal && e.W > 0) {
                        EXPECT_FALSE(e.Screen.Right - 20 <= from && from <= e.Screen.Right)
                            << "badge of connecting piece " << e.ElemNo << " cut at " << from;
                    }
                }
            }
            EXPECT_EQ(next, W);
        }
    }
    // On paper: under each strip its number, and where the drawing goes on.
    printer.Calls.clear();
    print_counted([&](int& y) { P_PrintSchema(y, 0); });
    std::vector<std::string> captions;
    for (const auto& call : printer.Calls)
        if (call.What == "Text" && call.Text.find("M96801") != std::string::npos) captions.push_back(call.Text);
    ASSERT_GE(captions.size(), 2u);
    EXPECT_NE(captions.front().find("M96803"), std::string::npos) << captions.front();
    EXPECT_EQ(captions.front().find("M96802"), std::string::npos) << captions.front();
    EXPECT_NE(captions.back().find("M96802"), std::string::npos) << captions.back();
    // Each view is named once, above its first strip: the name stands
    // between the last strip of view 1 and the first of view 2, and is
    // followed by a picture, never by nothing.
    std::vector<std::string> order;
    for (const auto& call : printer.Calls) {
        if (call.What == "Bitmap") order.push_back("picture");
        if (call.What == "Text" && (call.Text.find("T2576") != std::string::npos || call.Text.find("T92") != std::string::npos))
            order.push_back(call.Text.find("T2576") != std::string::npos ? "view 1" : "view 2");
    }
    ASSERT_EQ(std::count(order.begin(), order.end(), "view 1"), 1) << ::testing::PrintToString(order);
    ASSERT_EQ(std::count(order.begin(), order.end(), "view 2"), 1) << ::testing::PrintToString(order);
    const auto view1 = std::find(order.begin(), order.end(), "view 1");
    const auto view2 = std::find(order.begin(), order.end(), "view 2");
    EXPECT_EQ(view1, order.begin()) << ::testing::PrintToString(order);
    ASSERT_LT(view1, view2);
    EXPECT_GT(view2 - view1, 2) << "view 1 in one strip";
    EXPECT_EQ(*(view2 + 1), "picture");
    // The strip after the chimney's is the lower one.
    std::vector<int> heights;
    for (const auto& call : printer.Calls)
        if (call.What == "Bitmap") heights.push_back(call.Y2 - call.Y);
    ASSERT_GT(heights.size(), 2u);
    EXPECT_LT(heights[1], heights[0] * 9 / 10);
}

// A printer canvas that fails on the first picture, noting the view that
// was being drawn.
class PictureFailingCanvas : public vx::widgets::TCanvas {
public:
    int ViewAtFailure = -1;
    void FillRect(const TRect&) override {}
    void FrameRect(const TRect&) override {}
    void Line(int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    void DrawPart(int, int, const vx::widgets::TBitmap&, int, int) override
    {
        ViewAtFailure = SchemaView;
        throw std::runtime_error("printer gone");
    }
    int TextWidth(const std::string&) override { return 0; }
    int TextHeight(const std::string&) override { return 0; }
};

TEST_F(PicturePrints, ScreenViewComesBackWhenDrawingAViewFails)
{
    two_strands();
    DruCtrl = TDruCtrl{};
    ASSERT_TRUE(run_job(1, [&](int& y) { P_PrintSchema(y, 0); }));
    PictureFailingCanvas failing;
    bool threw = false;
    ASSERT_TRUE(run_job(2, [&](int& y) {
        vx::widgets::TCanvas* printerCanvas = DruCtrl.DrawCanvas;
        DruCtrl.DrawCanvas = &failing;
        try {
            P_PrintSchema(y, 0);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        DruCtrl.DrawCanvas = printerCanvas;
    }));
    ASSERT_TRUE(threw);
    EXPECT_EQ(failing.ViewAtFailure, 1);
    EXPECT_EQ(SchemaView, 0);
}

TEST_F(PicturePrints, ReportNamesBothPicturesInOneRow)
{
    two_strands();
    std::vector<std::string> files;
    std::vector<int> finer;
    ASSERT_TRUE(run_job(5, [&](int& y) {
        P_PrintSchema(y, 0);
        for (const char* name : {"BildAL.png", "BildAR.png"}) {
            const std::string path = f_ReportJobFolder() + "/" + name;
            if (!std::filesystem::exists(path)) continue;
            files.push_back(name);
            // The report lays the view on paper: drawn at the printer's
            // resolution, a whole number of pixels per screen pixel, not as
            // screen pixels it would enlarge.
            std::ifstream in(path, std::ios::binary);
            const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            vx::widgets::TRaster picture;
            const int screen = vx::schematic::f_GrafLayout(files.size() == 1 ? 1 : 2).DrawingWidth;
            if (vx::widgets::decode_png(data, picture) && screen > 0 && picture.Width % screen == 0)
                finer.push_back(picture.Width / screen);
        }
    }));
    EXPECT_EQ(files, (std::vector<std::string>{"BildAL.png", "BildAR.png"}));
    ASSERT_EQ(finer.size(), 2u);
    for (const int k : finer) EXPECT_GE(k, 2) << "pixels per screen pixel";
    const auto& lines = vx::print::gReportJob.Lines;
    EXPECT_TRUE(has_line(lines, "<<<Ref3>>><<<BildAL>>>;"));
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("<<<Ref3>>><<<BildAL>>>;", 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_NE(row->find("\t<<<BildAR>>>;"), std::string::npos);
    EXPECT_TRUE(has_line(lines, "<<<Ref3>>>T1802"));
    EXPECT_TRUE(has_line(lines, "<<<Ref3>>>T2576\tT92"));
    EXPECT_EQ(SchemaView, 0);
}

TEST_F(PicturePrints, OneViewAloneWithoutCaptions)
{
    // One heat generator running straight into the chimney.
    vx::test::ProjectBuilder().strand(1, 2).finish();
    print_setup();
    ASSERT_FALSE(vx::print::f_SchemaView1Needed());
    ASSERT_FALSE(vx::print::f_SchemaView2Needed());
    ASSERT_TRUE(run_job(5, [&](int& y) { P_PrintSchema(y, 0); }));
    const auto& lines = vx::print::gReportJob.Lines;
    EXPECT_TRUE(has_line(lines, "<<<Ref3>>><<<BildAL>>>;"));
    EXPECT_FALSE(has_line(lines, "<<<Ref3>>>T1802"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("BildAR") != std::string::npos; }), 0);
}

TEST_F(PicturePrints, TemplatePictureHeightByTemplateCount)
{
    UserCfg.DruGrafik.Code = 2;
    UserCfg.Drucker[1].PictoGenerell.Code = 2;
    for (const auto& [count, mm] : std::vector<std::pair<int, double>>{{1, 100}, {2, 110}, {3, 120}, {7, 120}}) {
        EDaten.KonzepE.xAnzE.Code = count;
        int grown = 0;
        ASSERT_TRUE(run_job(1, [&](int& y) {
            const int top = y;
            P_PrintTessmarPicture(y, 0);
            grown = y - top;
        }));
        EXPECT_EQ(grown, f_MmToPixY(2, mm) + DruCtrl.LineHeight) << count;
    }
    EDaten.KonzepE.xAnzE.Code = 2;
    ASSERT_TRUE(run_job(5, [&](int& y) { P_PrintTessmarPicture(y, 0); }));
    EXPECT_TRUE(has_line(vx::print::gReportJob.Lines, "\t<<<TessmarBild_R>>>;tessmar_2_prn"));
}

} // namespace
