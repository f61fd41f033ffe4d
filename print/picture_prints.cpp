#include "print/picture_prints.h"

#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/tessmar_templates.h"
#include "platform/widgets/raster_canvas.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/titles.h"
#include "print/report/report_job.h"
#include "print/schematic/schematic_state.h"
#include "print/schematic/schematic_symbols.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace vx::print {

namespace {

constexpr int kScreenPixelsPerInch = 96;
// The captions of the strips of a cut drawing.
constexpr std::int64_t kStripOf = 96801;             // "Strip %% of %%"
constexpr std::int64_t kStripContinuedFrom = 96802;  // "continued from strip %%"
constexpr std::int64_t kStripContinuesIn = 96803;    // "continues in strip %%"
// Of the page height, what a schematic leaves for the page's top margin, the
// title above the drawing and its captions below (mm).
constexpr double kSchemaPageReserveMm = 60.0;

const std::array<const char*, 22> kPictoList = {
    "SB_Ab_Pro", "SB_Ab_Kon", "SB_Ab_Umg", "SB_Ab_Wer", "SB_Ab_WAK", "SB_Ab_AR", "SB_Ab_VerB", "SB_Ab_VerG",
    "SB_Ab_SchB", "SB_Ab_SchG", "SB_Ab_Kno", "SB_Ab_Pro", "SB_Ab_Kon", "SB_Ab_Umg", "SB_Ab_Wer", "SB_Ab_WAK",
    "SB_Ab_AR", "SB_Ab_VerB", "SB_Ab_VerG", "SB_Ab_SchB", "SB_Ab_SchG", "SB_Ab_Kno"};

// The overview picture of the view: the element images (rooms left out) on
// white, each screen pixel drawn as fineness x fineness pixels.
widgets::TBitmap overview(int view, int fineness = 1)
{
    schematic::TGrafLayout layout = schematic::f_GrafLayout(view);
    return widgets::bitmap_of_raster(schematic::f_GrafDrawingPicture(layout, false, fineness), widgets::clWhite);
}

// The smallest share of its screen size a drawing is printed at: its badge
// letters then print at 6 pt, about 2 mm. A drawing that the print width
// holds only smaller is printed in bands, one below the other.
constexpr double kSmallestShare = 6.0 / schematic::kBadgeFontSize;
// The finest a printed drawing is drawn (device pixels need no more on
// paper), and the most pixels one drawing may take.
constexpr int kFinestDrawing = 4;
constexpr double kMostDrawingPixels = 16e6;

// How many pixels per screen pixel a drawing of W x H screen pixels is drawn
// with when each screen pixel covers devicePixels printer pixels.
int fineness_for(int width, int height, double devicePixels)
{
    int k = std::clamp(static_cast<int>(std::ceil(devicePixels - 1e-9)), 1, kFinestDrawing);
    while (k > 1 && static_cast<double>(width) * k * height * k > kMostDrawingPixels) --k;
    return k;
}

// Columns [from, from + width) of the picture from row top down, on white.
widgets::TBitmap band_of(const widgets::TRaster& picture, int from, int width, int top = 0)
{
    width = std::clamp(width, 0, std::max(0, picture.Width - from));
    top = std::clamp(top, 0, picture.Height);
    widgets::TRaster band(width, picture.Height - top);
    for (int y = top; y < picture.Height; ++y)
        for (int x = 0; x < width; ++x) band.at(x, y - top) = picture.at(from + x, y);
    return widgets::bitmap_of_raster(band, widgets::clWhite);
}

// Screen pixels of sky kept above the highest thing drawn in a strip.
constexpr int kSkyAboveStrip = 4;

} // namespace

int f_StripTopRow(const widgets::TRaster& picture, int from, int width)
{
    const int to = std::min(picture.Width, from + std::max(0, width));
    for (int y = 0; y < picture.Height; ++y)
        for (int x = std::max(0, from); x < to; ++x)
            if ((picture.at(x, y) >> 24) != 0) return std::max(0, y - kSkyAboveStrip);
    return 0;
}

namespace {

// SchemaView is the view being printed and goes back to the screen's 0 on
// every way out.
struct TViewScope {
    explicit TViewScope(int view) { SchemaView = view; }
    ~TViewScope() { SchemaView = 0; }
    TViewScope(const TViewScope&) = delete;
    TViewScope& operator=(const TViewScope&) = delete;
};

// The height the report's picture row gives a schematic view (mm), and the
// resolution a printer draws it with (dots per inch): a view saved for the
// report is drawn fine enough for both, not as screen pixels the report
// would enlarge.
constexpr double kReportPictureMm = 80.0;
constexpr double kReportDotsPerInch = 300.0;

// A picture of the report job's folder, the old file removed first; the
// path is named in the report even when the old file stayed.
std::string save_overview(int view, const std::string& name)
{
    const std::string folder = f_ReportJobFolder();
    if (folder.empty()) return {};
    const std::string path = folder + "/" + name;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!ec && !std::filesystem::exists(path, ec)) {
        const TViewScope scope(view);
        schematic::TGrafLayout layout = schematic::f_GrafLayout(view);
        const int W = layout.DrawingWidth, H = layout.DrawingHeight;
        const double dots = kReportPictureMm / 25.4 * kReportDotsPerInch;
        widgets::TRaster picture =
            schematic::f_GrafDrawingPicture(layout, false, H > 0 ? fineness_for(W, H, dots / H) : 1);
        // White ground as the printed picture has it.
        for (std::uint32_t& p : picture.Pixels)
            if ((p >> 24) == 0) p = 0xFFFFFFFFu;
        widgets::save_png(picture, path);
    }
    return path;
}

int drawing_width() { return schematic::f_GrafLayout(0).DrawingWidth; }
int drawing_height() { return schematic::f_GrafLayout(0).DrawingHeight; }

struct TCaptions {
    std::string Common, View1, View2;
};
TCaptions captions(bool v1, bool v2)
{
    return {st[1802], v1 ? st[2576] : std::string(), v2 ? st[92] : std::string()};
}

// A view below which both views of a wide installation stand one above the
// other at the whole print width rather than side by side as strips (mm).
constexpr double kStackBelowMm = 40.0;

// One view at the whole print width, no taller than half the page body.
TSchemaSize stacked_size(int width, int height, int x0)
{
    TSchemaSize out;
    if (width <= 0 || height <= 0) return out;
    double hMm = (DruCtrl.PrintWidthMm - f_DevToMmX(x0, 2)) * height / width * 0.99;
    if (DruCtrl.BottomY > 0) hMm = std::min(hMm, (f_DevToMmY(DruCtrl.BottomY, 2) - kSchemaPageReserveMm) / 2.0);
    if (hMm <= 0) return out;
    out.HeightPx = f_MmToPixY(2, hMm);
    out.WidthPx = f_MmToPixX(2, width * hMm / height);
    return out;
}

} // namespace

std::vector<std::pair<int, int>> f_SchemaBands(const schematic::TGrafLayout& layout, int widest)
{
    const int W = layout.DrawingWidth;
    std::vector<std::pair<int, int>> out;
    if (W <= 0) return out;
    widest = std::max(1, widest);
    // The columns no cut may run through: a heat generator, a badge, a
    // junction, a bend, a rising connecting piece or the chimney is drawn
    // whole in one strip. The long elements (building, rooms, horizontal
    // connecting pieces, air ducts, wall flues) may be cut, but not through
    // the badge at a horizontal piece's right end or a room's.
    std::vector<bool> blocked(static_cast<std::size_t>(W) + 1, false);
    const auto block = [&](int from, int to) {
        for (int x = std::max(1, from); x <= std::min(W - 1, to); ++x) blocked[static_cast<std::size_t>(x)] = true;
    };
    for (const schematic::TGrafPlacement& e : layout.Items) {
        if (e.W <= 0 || e.H <= 0) continue;
        const TRect& r = e.Screen;
        switch (e.Kind) {
        case schematic::gkBuilding:
        case schematic::gkWallFlue:
        case schematic::gkRoomStripLow:
        case schematic::gkRoomStripHigh:
        case schematic::gkAirDuct: break;
        case schematic::gkVerbHorizontal:
            // Its badge stands 10 px in from the right end (or the left end
            // when the drawing is mirrored).
            if (layout.Mirrored)
                block(r.Left, r.Left + 20);
            else
                block(r.Right - 20, r.Right);
            break;
        case schematic::gkRoom:
            if (layout.Mirrored)
                block(r.Left + 6, r.Left + 26);
            else
                block(r.Right - 26, r.Right - 6);
            break;
        default: block(r.Left - 1, r.Right + 1); break;
        }
    }
    int from = 0;
    while (from < W) {
        int to = std::min(W, from + widest);
        if (to < W) {
            // The free column nearest the widest cut; no strip narrower than
            // a quarter of the widest unless nothing else is free.
            int cut = to;
            while (cut > from + widest / 4 && blocked[static_cast<std::size_t>(cut)]) --cut;
            if (!blocked[static_cast<std::size_t>(cut)]) to = cut;
        }
        out.emplace_back(from, to - from);
        from = to;
    }
    return out;
}

namespace {

// Under a strip of a cut drawing: which strip it is and where it goes on.
std::string strip_caption(int strip, int strips)
{
    std::string s = f_MeldTextFilled(kStripOf, {std::to_string(strip), std::to_string(strips)});
    if (strip > 1) s += " - " + f_MeldTextFilled(kStripContinuedFrom, {std::to_string(strip - 1)});
    if (strip < strips) s += " - " + f_MeldTextFilled(kStripContinuesIn, {std::to_string(strip + 1)});
    return s;
}

// A drawing too wide for the print width at a readable size: each view at
// the smallest readable share, cut into strips no wider than the print
// width, between elements rather than through them; each strip is a block
// of its own, so that the strips go on on the next page, and says below it
// which strip it is and where the drawing goes on.
void print_canvas_bands(int& y, int x0, const TCaptions& c, bool v1, bool v2)
{
    const double perX = kSmallestShare * DruCtrl.DpiX / kScreenPixelsPerInch; // printer pixels per screen pixel
    const double perY = kSmallestShare * DruCtrl.DpiY / kScreenPixelsPerInch;
    const int room = f_MmToPixX(2, DruCtrl.PrintWidthMm) - x0;
    if (perX <= 0 || perY <= 0 || room <= 0) return;
    const int firstView = v1 || !v2 ? 1 : 2;
    for (int n = firstView; n <= 2; ++n) {
        if (n == 2 && !v2) break;
        const TViewScope scope(n);
        schematic::TGrafLayout layout = schematic::f_GrafLayout(n);
        const int W = layout.DrawingWidth, H = layout.DrawingHeight;
        if (W <= 0 || H <= 0) continue;
        const std::vector<std::pair<int, int>> strips =
            f_SchemaBands(layout, static_cast<int>(std::floor(room / perX)));
        const int bands = static_cast<int>(strips.size());
        const int k = fineness_for(W, H, perX);
        // Only the chimney rises above the roof: a strip without it begins
        // just above the highest thing drawn in it, not with the open sky
        // the chimney's strip needs.
        schematic::TGrafLayout sketch = layout;
        const widgets::TRaster coarse = schematic::f_GrafDrawingPicture(sketch, false, 1);
        widgets::TRaster picture;
        for (int b = 0; b < bands; ++b) {
            const auto [from, width] = strips[static_cast<std::size_t>(b)];
            if (width <= 0) break;
            const int top = f_StripTopRow(coarse, from, width);
            const int heightPx = static_cast<int>(std::lround((H - top) * perY));
            for (int pass = 1; pass <= 2; ++pass) {
                if (!f_BlockPass(pass, y)) continue;
                if (n == firstView && b == 0) P_PrintTitle1(y, f_Text1(st[2160]), {});
                // With two views each is named above its first strip, so that
                // the name is not read as the heading of the strip below it.
                if (b == 0 && !c.View2.empty()) P_PrintTitle3(y, n == 1 ? c.View1 : c.View2);
                if (f_IsDrawPass() && DruCtrl.DrawCanvas != nullptr && f_PageInRange()) {
                    if (picture.empty()) picture = schematic::f_GrafDrawingPicture(layout, false, k);
                    P_DrawBitmapScaled(*DruCtrl.DrawCanvas, f_TextLeftX() + x0, y,
                                       static_cast<int>(std::lround(width * perX)), heightPx,
                                       band_of(picture, from * k, width * k, top * k));
                }
                y += heightPx;
                // At the left edge under the strip, on one line, clear of
                // the picture's lower edge.
                if (bands > 1) {
                    y += DruCtrl.LineHeight / 4;
                    P_PrintLine(y, strip_caption(b + 1, bands));
                }
                P_PrintBlankLines(y, 1);
            }
        }
    }
}

void print_canvas(int& y, int x0)
{
    if (!f_ProgressBusy()) return;
    const int W = drawing_width(), H = drawing_height();
    TSchemaSize size = f_SchemaSize(W, H, x0, false);
    const bool v1 = f_SchemaView1Needed(), v2 = f_SchemaView2Needed();
    const TCaptions c = captions(v1, v2);
    // A wide installation (many heat generators side by side) leaves two
    // views beside each other only a strip each.
    const TSchemaSize one = stacked_size(W, H, x0);
    const bool stacked = v1 && v2 && f_DevToMmY(size.HeightPx, 2) < kStackBelowMm && one.HeightPx > 3 * size.HeightPx / 2;
    if (stacked) size = one;
    // Printer pixels per screen pixel.
    const double share = H > 0 && DruCtrl.DpiY > 0 ? size.HeightPx / (H * DruCtrl.DpiY / double(kScreenPixelsPerInch)) : 0;
    if (size.HeightPx <= 0 || share < kSmallestShare - 1e-9) {
        print_canvas_bands(y, x0, c, v1, v2);
        return;
    }
    const int fineness = fineness_for(W, H, H > 0 ? double(size.HeightPx) / H : 1.0);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_Text1(st[2160]), {});
        const bool draw = f_IsDrawPass() && size.HeightPx > 0 && DruCtrl.DrawCanvas != nullptr;
        int x = x0;
        auto view = [&](int n, const std::string& caption) {
            if (draw) {
                const TViewScope scope(n);
                if (f_PageInRange())
                    P_DrawBitmapScaled(*DruCtrl.DrawCanvas, f_TextLeftX() + x, y, size.WidthPx, size.HeightPx,
                                       overview(n, fineness));
                P_SetTabStops({0.0, f_DevToMmX(x, 2) + 2.0});
                if (!c.View2.empty()) {
                    int rowY = y + size.HeightPx;
                    P_PrintRow1(rowY, "", c.Common, 1, true);
                    P_PrintRow1(rowY, "", caption, 1, true);
                }
            }
            if (stacked) y += size.HeightPx + 2 * DruCtrl.LineHeight;
        };
        if (v1 || !v2) {
            view(1, c.View1);
            x += size.GapPx + size.WidthPx;
        }
        if (stacked) x = x0;
        if (v2) view(2, c.View2);
        if (draw) P_SetDefaultTabStops();
        if (!stacked) {
            y += size.HeightPx;
            if (!(c.View1 + c.View2).empty()) y += 2 * DruCtrl.LineHeight;
        }
        P_PrintBlankLines(y, 1);
    }
}

void print_report(int& y, int x0)
{
    if (!f_ProgressBusy()) return;
    const int W = drawing_width(), H = drawing_height();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_Text1(st[2160]), {});
        const TSchemaSize size = f_SchemaSize(W, H, x0, true);
        const bool v1 = f_SchemaView1Needed(), v2 = f_SchemaView2Needed();
        const TCaptions c = captions(v1, v2);
        if (size.HeightPx > 0) {
            int ry = y;
            if (v1 && v2) {
                const std::string left = save_overview(1, "BildAL.png");
                const std::string right = save_overview(2, "BildAR.png");
                P_PrintRow1(ry, "<<<Ref3>>><<<BildAL>>>;" + left, "<<<BildAR>>>;" + right, 1, true);
                P_PrintLine(ry, "<<<2>>>");
                if (!c.View2.empty()) {
                    P_PrintRow1(ry, "<<<Ref3>>>" + c.Common, c.Common, 1, true);
                    P_PrintRow1(ry, "<<<Ref3>>>" + c.View1, c.View2, 1, true);
                }
                P_PrintLine(ry, "<<<0>>>");
            } else if (!v2) {
                const std::string left = save_overview(1, "BildAL.png");
                P_PrintLine(ry, "<<<Ref3>>><<<BildAL>>>;" + left);
                P_PrintLine(ry, "<<<2>>>");
                P_PrintLine(ry, "<<<0>>>");
            } else {
                const std::string left = save_overview(2, "BildAL.png");
                P_PrintLine(ry, "<<<Ref3>>><<<BildAL>>>;" + left);
                P_PrintLine(ry, "<<<2>>>");
                P_PrintLine(ry, "<<<Ref3>>>" + c.Common);
                P_PrintLine(ry, "<<<Ref3>>>" + c.View2);
                P_PrintLine(ry, "<<<0>>>");
            }
        }
        P_SetDefaultTabStops();
        y += size.HeightPx;
        if (!(c.View1 + c.View2).empty()) y += 2 * DruCtrl.LineHeight;
        P_PrintBlankLines(y, 1);
    }
}

} // namespace

bool f_SchemaView1Needed() { return f_WerzCount() > 1 || f_StrandCount() > 1 || f_NodeCount() > 1; }
bool f_SchemaView2Needed() { return f_SchoSectionCount() > 1 || f_VerbSectionCount(-1) > 1; }

TSchemaSize f_SchemaSize(int width, int height, int x0, bool report)
{
    TSchemaSize out;
    if (width <= 0 || height <= 0 || DruCtrl.DpiY <= 0 || DruCtrl.DpiX <= 0) return out;
    double hMm = report ? f_DevToMmY(height * DruCtrl.DpiY, 2)
                        : f_DevToMmY(height * std::max(1, DruCtrl.DpiY / kScreenPixelsPerInch), 2);
    const double gapMm = report ? 1.0 : 5.0;
    const double x0Mm = f_DevToMmX(x0, 2);
    // A tall installation keeps to the page body, with room for the title
    // above and the captions below.
    if (DruCtrl.BottomY > 0) hMm = std::min(hMm, f_DevToMmY(DruCtrl.BottomY, 2) - kSchemaPageReserveMm);
    // The height at which two views just fill the print width: a very wide
    // installation is drawn that small rather than not at all.
    const double fitMm = (DruCtrl.PrintWidthMm - x0Mm - gapMm) / 2.0 * height / width * 0.99;
    const auto sized = [&](double h) {
        out.HeightPx = f_MmToPixY(2, h);
        out.WidthPx = f_MmToPixX(2, width * h / height);
        out.GapPx = f_MmToPixX(2, gapMm);
        return f_DevToMmX(2 * out.WidthPx, 2) + x0Mm + gapMm;
    };
    for (;;) {
        hMm -= 5.0;
        if (hMm <= 0) {
            if (fitMm <= 0) return TSchemaSize{};
            sized(fitMm);
            return out;
        }
        const double total = sized(hMm);
        if (report ? total <= DruCtrl.PrintWidthMm : total < DruCtrl.PrintWidthMm) return out;
    }
}

} // namespace vx::print

void P_PrintSchema(int& y, int x0)
{
    if (f_IsReportOutput(0))
        vx::print::print_report(y, x0);
    else
        vx::print::print_canvas(y, x0);
}

void P_PrintTessmarPicture(int& y, double xMm)
{
    if (!f_ProgressBusy()) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (UserCfg.DruGrafik.Code == 2) {
            const int count = f_TessmarTemplateCount();
            const double heightMm = count == 2 ? 110.0 : count == 3 ? 120.0 : 100.0;
            double x = xMm == 0 ? DruCtrl.TabStopsMm[1] : xMm;
            std::string name;
            P_TessmarTemplateName(true, name);
            if (f_IsReportOutput(0)) {
                P_PrintLine(y, "<<<2>>>");
                P_PrintRow1(y, "", "<<<TessmarBild_R>>>;" + name, 1, true);
                P_PrintLine(y, "<<<0>>>");
            } else {
                f_PrintPicture(y, x, name, heightMm);
            }
        }
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintPictoBand(int& y)
{
    const int y1 = y + f_MmToPixY(2, 8.0);
    P_PrintRect(y, y1, vx::widgets::clWhite, 0.0, vx::widgets::clBlack, 1, 0.0, 0.0);
    double x = DruCtrl.PrintWidthMm;
    for (auto it = vx::print::kPictoList.rbegin(); it != vx::print::kPictoList.rend(); ++it) {
        f_PrintPicto(y + f_MmToPixY(2, 0.5), x, *it, 7.0, true, true, 0);
        x -= 0.5 + 0.3;
    }
    y = y1 + DruCtrl.LineHeight / 2;
}
