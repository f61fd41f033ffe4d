/*
 * Opens, paginates and closes an output job and converts between millimetres and pixels.
 * f_StartPrintJob opens the progress run, whose kind f_OutputKind reports from then on, and reads
 * the device metrics from which f_BeginPrintDoc works out the page geometry. Each block then asks
 * f_BlockPass twice, which puts a footer and a page break before a block that was measured as too
 * long. The steps share DruCtrl. A printer run takes PageCount from an earlier page-count run for
 * its progress, range and footer. P_FinishPrintJob hands the result to the printer, clipboard,
 * screen pane or report.
 */
#include "print/engine/output_jobs.h"

#include "core/editor/editor_helpers.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/printing/printer.h"
#include "platform/widgets/application.h"
#include "print/engine/line_printer.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_output.h"
#include "print/report/report_job.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "shell/window/actions.h"
#include "shell/window/notice_signal.h"
#include "shell/shell_service.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/progress.h"
#include "shell/users/users.h"
#include "shell/start/startup.h"

using vx::printing::Printer;

namespace {

bool is_canvas_kind(int kind) { return kind == 1 || kind == 2; }
bool range_in_force() { return PrintDlgSettings.PrintRange != vx::printing::TPrintRange::AllPages; }
int to_pixels(double value) { return static_cast<int>(vx::round_half_even(value)); }

} // namespace

int f_OutputKind() { return f_ProgressKind(); }

bool f_IsCanvasOutput(int kind) { return is_canvas_kind(kind == 0 ? f_OutputKind() : kind); }
bool f_IsReportOutput(int kind) { return (kind == 0 ? f_OutputKind() : kind) == 5; }
// PassNo keeps its 2 after a block's second pass, so the footer of a forced break between blocks
// still counts as drawing.
bool f_IsDrawPass() { return f_OutputKind() == 2 && DruCtrl.PassNo == 2; }

int f_MmToPixX(int device, double mm) { return to_pixels(mm * (device == 2 ? DruCtrl.DpiX : 72) / 25.4); }
int f_MmToPixY(int device, double mm) { return to_pixels(mm * (device == 2 ? DruCtrl.DpiY : 72) / 25.4); }
double f_DevToMmX(int pixels, int device) { return pixels * 25.4 / (device == 2 ? DruCtrl.DpiX : 72); }
double f_DevToMmY(int pixels, int device) { return pixels * 25.4 / (device == 2 ? DruCtrl.DpiY : 72); }

void P_GetDeviceMetrics()
{
    if (f_IsCanvasOutput(0)) {
        const vx::printing::TDeviceMetrics m = Printer().Metrics();
        DruCtrl.DpiX = m.DpiX;
        DruCtrl.DpiY = m.DpiY;
        DruCtrl.PhysOffsetX = m.PhysOffsetX;
        DruCtrl.PhysOffsetY = m.PhysOffsetY;
        DruCtrl.PageWidthPx = m.PageWidthPx;
        DruCtrl.PageHeightPx = m.PageHeightPx;
        DruCtrl.HorzSizeMm = m.HorzSizeMm;
        DruCtrl.VertSizeMm = m.VertSizeMm;
        DruCtrl.PhysWidthPx = m.PhysWidthPx;
        DruCtrl.PhysHeightPx = m.PhysHeightPx;
        return;
    }
    // Rich-edit output has no device of its own; at 72 dpi device 2 and the other devices convert
    // alike.
    DruCtrl.DpiX = DruCtrl.DpiY = 72;
    DruCtrl.PhysOffsetX = DruCtrl.PhysOffsetY = 0;
    DruCtrl.PageWidthPx = DruCtrl.PageHeightPx = 0;
    DruCtrl.HorzSizeMm = DruCtrl.VertSizeMm = 0.0;
    const TPoint screen = vx::widgets::screen_size();
    DruCtrl.PhysWidthPx = screen.X;
    DruCtrl.PhysHeightPx = screen.Y;
}

bool f_StartPrintJob(int kind, int& y, const std::string& title, bool withFooter, int progressMax)
{
    int pages = 0;
    if (is_canvas_kind(kind)) {
        pages = DruCtrl.PageCount;
        if (range_in_force()) {
            // Pages 3 to 5 give 3 for the progress run. A reversed range such as 5 to 3 gives -1
            // and is refused before anything has been opened.
            pages = PrintDlgSettings.ToPage - PrintDlgSettings.FromPage + 1;
            if (pages < 1) return false;
            if (pages > DruCtrl.PageCount) pages = DruCtrl.PageCount;
        }
    }
    // This comes before all steps below, because they ask f_OutputKind, which reads the kind of
    // the run opened here.
    if (!f_ProgressStart(kind, progressMax, pages, false)) return false;
    vx::gPrintEngine.Pictos.clear();
    if (is_canvas_kind(kind)) {
        Printer().Title = title.empty() ? f_WindowTitle() : title;
        // The page-count pass measures on the same printer canvas that the printer run draws on,
        // so both break pages alike.
        DruCtrl.DrawCanvas = &Printer().Canvas();
        DruCtrl.FooterLines = withFooter ? 2 : 0;
    } else {
        // The buffer collects this job's lines only.
        vx::print::rich_output_clear();
    }
    P_GetDeviceMetrics();
    P_SetBaseFont(false);
    if (f_BeginPrintDoc(y)) return true;
    // A failed start leaves neither a progress run nor a printer document.
    if (Printer().Printing()) Printer().Abort();
    P_ProgressEnd(false, true);
    return false;
}

bool f_BeginPrintDoc(int& y)
{
    const TDrucker& L = f_PrintLayout();
    bool result = true;
    DruCtrl.PrintWidthMm = f_LayoutMm(L.Druckbreite);
    if (f_IsCanvasOutput(0)) {
        // Margins count from the paper's edge, canvas coordinates from the printable area, hence
        // the subtracted offset: 20 mm at 600 dpi with an offset of 100 give 472 - 100 = 372.
        DruCtrl.LeftX = f_MmToPixX(2, f_LayoutMm(L.LiRand)) - DruCtrl.PhysOffsetX;
        DruCtrl.PageTopY = f_MmToPixY(2, f_LayoutMm(L.ObRand)) - DruCtrl.PhysOffsetY;
        DruCtrl.FirstPageTopY = f_MmToPixY(2, f_LayoutMm(L.ObRandFirKo)) - DruCtrl.PhysOffsetY;
        DruCtrl.AddressTopY = f_MmToPixY(2, f_LayoutMm(L.ObRandAdr)) - DruCtrl.PhysOffsetY;
        DruCtrl.Page1TopY = f_MmToPixY(2, f_LayoutMm(L.ObRand1)) - DruCtrl.PhysOffsetY;
        DruCtrl.AddressLeftX = f_MmToPixX(2, f_LayoutMm(L.LiRandAdr)) - DruCtrl.PhysOffsetX;
        DruCtrl.RightX = f_MmToPixX(2, DruCtrl.PrintWidthMm) + DruCtrl.LeftX;
        // The font size is taken off too, so that a line starting at BottomY stays above the
        // bottom margin. With 600 dpi, a paper height of 7016, a 20 mm margin, 10 points and an
        // offset of 100: 7016 - 472 - 83 - 100 = 6361.
        DruCtrl.BottomY = DruCtrl.PhysHeightPx - f_MmToPixY(2, f_LayoutMm(L.UnRand)) -
                          to_pixels(DruCtrl.DpiY * f_LayoutPoints(L.SchriftGrad, false) / 72.0) - DruCtrl.PhysOffsetY;
        P_SetDefaultTabStops();
        if (f_OutputKind() == 1) {
            // The first page counts at once, since P_NewPage adds one only at each break. The
            // printer branch leaves PageCount alone because it still needs the total.
            DruCtrl.PageCount = 1;
        } else {
            DruCtrl.PageNo = 1;
            DruCtrl.PageHasOutput = false;
            Printer().BeginDoc();
            if (UiVisible) vx::widgets::process_messages();
            result = Printer().Printing();
        }
    } else {
        DruCtrl.LeftX = DruCtrl.PageTopY = DruCtrl.FirstPageTopY = 0;
        DruCtrl.AddressTopY = DruCtrl.AddressLeftX = DruCtrl.Page1TopY = DruCtrl.BottomY = 0;
        DruCtrl.RightX = f_MmToPixX(2, DruCtrl.PrintWidthMm) + DruCtrl.LeftX;
        P_SetDefaultTabStops();
    }
    DruCtrl.FooterOn = true;
    y = DruCtrl.FirstPageTopY;
    return result;
}

void P_FinishPrintJob()
{
    // Read before P_ProgressEnd closes the run that holds the kind; the switch below depends on
    // it.
    const int kind = f_OutputKind();
    P_ProgressEnd(true, true);
    vx::print::rich_output_flush();
    vx::gPrintEngine.Pictos.clear();
    switch (kind) {
    case 0:
        // A cancelled run: its printer document is abandoned.
        if (Printer().Printing()) Printer().Abort();
        break;
    case 2:
        // P_NewPage may have ended the document already, after the last page of a print range.
        if (Printer().Printing()) Printer().EndDoc();
        break;
    case 3:
        vx::widgets::set_clipboard(vx::print::rich_output_clipboard_text());
        break;
    case 4:
        vx::print::rich_output_to_screen_pane();
        vx::print::rich_output_clear();
        P_AktiviereAktion(action_code::ScreenTextPane);
        break;
    case 5:
        P_FinishReportJob(vx::print::rich_output_lines());
        break;
    default:
        break;
    }
}

// Canvas output runs a block in both passes, first to measure and then to draw; the other kinds
// run it in pass 2 only.
bool f_BlockPass(int pass, int& y)
{
    if (!f_IsCanvasOutput(0)) return pass == 2;
    DruCtrl.PassNo = pass;
    if (pass == 1) {
        DruCtrl.BlockStartY = y;
    } else if (pass == 2) {
        // After pass 1, y is the block's end. With a page bottom of 6000, a block from 5000 to
        // 5800 is drawn from 5000 again, while one ending at 6000 or below moves to a new page. A
        // block longer than a page is also moved just once.
        if (f_PageBottomY() > y) {
            y = DruCtrl.BlockStartY;
        } else {
            // The footer must come first: P_NewPage leaves the page and raises PageNo, which the
            // footer prints.
            P_PrintPageFooter();
            P_NewPage(y);
        }
    }
    return true;
}

int f_PageBottomY()
{
    // With a line height of 100, two footer lines and BottomY 6361, the body ends at 6161; with
    // the footer off it gains a line and ends at 6461.
    if (DruCtrl.FooterOn) return DruCtrl.BottomY - DruCtrl.FooterLines * DruCtrl.LineHeight;
    return DruCtrl.BottomY + DruCtrl.LineHeight;
}

void P_NewPage(int& y)
{
    const int kind = f_OutputKind();
    if (kind == 5) P_PrintLine(y, "<<<NewP>>>");
    if (!is_canvas_kind(kind)) return;
    if (kind == 2) {
        // Pages before the print range draw nothing, so they cause no sheet: for a range from 3 to
        // 4, leaving pages 1 and 2 only raises PageNo.
        if (DruCtrl.PageHasOutput) {
            const bool rangeDone = range_in_force() && PrintDlgSettings.ToPage < DruCtrl.PageCount &&
                                   DruCtrl.PageNo == PrintDlgSettings.ToPage;
            if (rangeDone) {
                // Ending the document here avoids an empty sheet after the range. When the range
                // reaches the last counted page, P_FinishPrintJob ends it instead.
                if (Printer().Printing()) Printer().EndDoc();
            } else if (Printer().Printing()) {
                Printer().NewPage();
            }
        }
        ++DruCtrl.PageNo;
        DruCtrl.PageHasOutput = false;
    } else {
        ++DruCtrl.PageCount;
    }
    y = DruCtrl.PageTopY;
}

// A true answer in the draw pass also marks the page as used, which makes P_NewPage advance the
// printer. Ask only when something is about to be drawn.
bool f_PageInRange()
{
    if (!f_IsDrawPass()) return true;
    if (range_in_force() &&
        (DruCtrl.PageNo < PrintDlgSettings.FromPage || DruCtrl.PageNo > PrintDlgSettings.ToPage))
        return false;
    DruCtrl.PageHasOutput = true;
    return true;
}

int f_TextLeftX()
{
    if (!f_IsCanvasOutput(0) && !f_IsReportOutput(0)) return 0;
    return DruCtrl.LeftX + (DruCtrl.IndentOn ? f_MmToPixX(2, 4.0) : 0);
}

namespace {

// The footer's left text: the program title with the product name set bold,
// italic and in Arial, and the version; the user's name in the customer
// editions.
std::string footer_left_text()
{
    if (f_OemEdition()) return UserName;
    std::string title = f_ProgramTitle(0);
    // "[@N]" closes the tags, so the version that follows prints in the base font.
    vx::replace_all_nocase(title, "vorbex", "[@F+][@K+][@SARIAL]vorbex[@N] ");
    return title + ProgramVersion;
}

} // namespace

std::string f_FooterProjectText()
{
    const bool byDesignation = UserCfg.ProDateiBezIdProBez.Code == 2;
    const std::string name = vx::trim_blanks(byDesignation ? ProjectTitle.Text : ProjectFileName.Text);
    if (name.empty()) return {};
    return f_Text1(st[byDesignation ? 1967 : 571]) + " " + name;
}

void P_PrintPageFooter()
{
    if (!f_IsDrawPass() || DruCtrl.FooterLines <= 0 || !DruCtrl.FooterOn || !f_AnyPrintPartSelected()) return;
    vx::widgets::TCanvas& canvas = *DruCtrl.DrawCanvas;
    int fy = DruCtrl.BottomY - (DruCtrl.FooterLines - 1) * DruCtrl.LineHeight;
    P_SetBaseFont(false);
    P_PrintRule(fy, 0, 0);

    std::string page = f_Text1(st[2230]);
    vx::replace_all(page, "%%1", std::to_string(DruCtrl.PageNo));
    vx::replace_all(page, "%%2", std::to_string(DruCtrl.PageCount));
    const int px = DruCtrl.RightX - canvas.TextWidth(page);
    // TextOut goes straight to the canvas, so the range has to be asked here.
    if (f_PageInRange()) canvas.TextOut(px, fy, page);

    const std::string left = footer_left_text();
    std::string project = f_FooterProjectText();
    const std::string line = f_JoinTexts({left, " - ", project});
    if (canvas.TextWidth(line) < px + DruCtrl.LeftX / 2) {
        P_PrintLine(fy, "[@N]" + line);
        return;
    }
    P_PrintLine(fy, "[@N]" + left);
    // Shortened until it fits left of the page number; a text that can never
    // fit ends as the bare dots.
    while (canvas.TextWidth(project) >= px - DruCtrl.LeftX && project.size() > 3)
        project = project.substr(0, project.size() > 5 ? project.size() - 5 : 0) + "...";
    P_PrintLine(fy, "[@N]" + project);
}

std::int32_t f_PrintDpiX() { return DruCtrl.DpiX; }

vx::widgets::TCanvas* f_DrawCanvas() { return DruCtrl.DrawCanvas; }

double f_TabStopMm(int n) { return n >= 0 && n <= 30 ? DruCtrl.TabStopsMm[n] : 0.0; }
