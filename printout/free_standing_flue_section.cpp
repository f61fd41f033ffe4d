/*
 * Prints the free-standing flue part: its title, the product with wall layers and verdict, the
 * soot-fire diagram with two result texts, and the input data. Each public function is a block of
 * its own, repeated for the passes f_BlockPass admits, and does nothing without an output kind.
 * The input comes from EDaten.RuBE, while verdict, result texts and diagram rest on the soot-fire
 * module's shared state (IvsState, IvsLayerCount). Nothing here starts that calculation, so its
 * results have to be in place before the layers or the diagram are printed.
 */
#include "printout/free_standing_flue_section.h"

#include "core/records/working_records.h"
#include "modules/soot_fire/soot_fire.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/diagram/xy_diagram.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/section_rows.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <string>

using vx::printout::report_line;
using vx::printout::row;
using vx::printout::value;

namespace {

std::string result_text(std::int32_t kind)
{
    // Kind 1 is the text beside the verdict; kinds 2 and 3 are the two paragraphs beneath the
    // diagram.
    std::string text;
    P_IvsResultText(kind, IvsLayerCount, text);
    return text;
}

// The verdict of the calculation: its sign.
std::int32_t calc_verdict() { return IvsState[1]; }

} // namespace

void P_PrintIvsPartTitle(int& y, bool blankLinesFirst)
{
    if (f_OutputKind() == 0) return;
    std::string title = st[2321];
    // Fills the first placeholder only. The title does not vary between passes, so it is built
    // once before them.
    vx::replace_first(title, "%%", "EN 13084, Teil 6");
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (blankLinesFirst) P_PrintBlankLines(y, 2);
        P_PrintTitle0(y, title, {});
        P_PrintProjectFileRow(y);
        P_PrintDateRow(y);
        P_PrintClerkRow(y);
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintIvsWallLayers(int& y)
{
    if (f_OutputKind() == 0) return;
    const TRuBE& r = EDaten.RuBE;
    const bool report = f_IsReportOutput(0);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        row(y, st[1166], f_PrintSafeText(r.SHersteller.Text));
        row(y, st[2420], f_PrintSafeText(r.STyp.Text));
        row(y, st[1452], value(r.DurchmesserE));
        // The report branch prints table and verdict with control lines and leaves the pass by
        // continue; the code after it is the canvas form of the same content.
        if (report) {
            for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) P_PrintLine(y, line);
            P_PrintRow2(y, st[750], f_PadToWidth(st[1559], 200), "\t" + st[618], 3, false);
            P_PrintLine(y, "<<<1>>>");
            row(y, "", "<<<Line>>>");
            P_PrintLine(y, "<<<0>>>");
            for (int k = 1; k <= 6; ++k) {
                const TLayerE& layer = r.LayerE[k];
                // A layer slot with a negative material code is passed over, and later slots are
                // still looked at.
                if (layer.Mat.Code < 0) continue;
                P_PrintRow2(y, "", f_PadToWidth(f_AuswahlText(layer.Mat, {8514}), 200), "\t" + value(layer.Dicke), 3,
                            false);
                P_PrintLine(y, "<<<0>>>");
            }
            P_PrintLine(y, "<<<1>>>");
            row(y, "", "<<<Line>>>");
            P_PrintLine(y, "<<<0>>>");
            P_PrintLine(y, "<<<1>>>");
            std::string text = result_text(1);
            // In the report the picture travels as a field inside the value text, and only if the
            // layout asks for pictures.
            if (f_PrintLayout().PictoInTitel.Code == 2)
                text += std::string(";<<<BildK>>>;") + (calc_verdict() > 0 ? "ErgOK" : "ErgNOK");
            row(y, "<<<Bold>>>" + st[787], text);
            P_PrintLine(y, "<<<0>>>");
            continue;
        }
        const double tab1 = DruCtrl.TabStopsMm[1], tab5 = DruCtrl.TabStopsMm[5];
        P_PrintHalfLines(y, 1);
        P_PrintRule(y, tab1, tab5);
        P_PrintRow4(y, st[750], st[1559], "", "", st[618], 9, false);
        P_PrintRule(y, tab1, tab5);
        for (int k = 1; k <= 6; ++k) {
            const TLayerE& layer = r.LayerE[k];
            if (layer.Mat.Code < 0) continue;
            P_PrintRow4(y, "", f_AuswahlText(layer.Mat, {8514}), "", "", value(layer.Dicke), 9, false);
        }
        P_PrintRule(y, tab1, tab5);
        P_PrintHalfLines(y, 1);
        // The verdict's label and its text share a line: the label is printed at y0, y is put
        // back, and the paragraph then starts beside it at the first tab stop. y ends below the
        // paragraph, and y0 serves once more to place the picture.
        const int y0 = y;
        P_PrintLine(y, f_BoldText(st[787]));
        y = y0;
        P_PrintParagraph(y, result_text(1), pass, tab1);
        if (calc_verdict() != 0) {
            // The picture sits 2 mm left of the first tab stop, between label and text. A verdict
            // of zero draws none.
            double x = tab1 - 2;
            f_PrintPicto(y0 + f_MmToPixY(2, 1), x, calc_verdict() < 0 ? "ErgNOK" : "ErgOK", 7, true, true, 2);
        }
    }
    // Stands outside the loop, so the closing space is added once and not per pass.
    P_PrintBlankLines(y, 1);
}

void P_PrintIvsSootFire(int& y)
{
    if (f_OutputKind() == 0) return;
    const bool report = f_IsReportOutput(0);
    const double tab1 = DruCtrl.TabStopsMm[1];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        TDiagRec record;
        P_IvsSootFireDiagram(record, IvsLayerCount, true);
        // Size and margins are set after P_IvsSootFireDiagram has had the record, so that the call
        // cannot overwrite them: 95 by 60 mm, with 10 mm on the left and 11 mm at the bottom.
        record.Width = f_MmToPixX(2, 95);
        record.Height = f_MmToPixY(2, 60);
        record.MarginLeft = f_MmToPixX(2, 10);
        record.MarginBottom = f_MmToPixY(2, 11);
        if (report) {
            P_DiagPrint(y, 0, record, "_RUB", st[2379]);
            P_PrintParagraph(y, "\t" + result_text(2), pass, tab1);
            P_PrintLine(y, "<<<1>>>");
            P_PrintParagraph(y, "\t" + result_text(3), pass, tab1);
            continue;
        }
        // The canvas needs the position in device units: the first tab stop converted, plus the
        // left offset of the page. The report passes 0.
        P_DiagPrint(y, f_MmToPixX(2, tab1) + DruCtrl.LeftX, record, "_RUB", st[2379]);
        P_PrintBlankLines(y, 1);
        P_PrintParagraph(y, result_text(2), pass, tab1);
        P_PrintQuarterLines(y, 1);
        P_PrintParagraph(y, result_text(3), pass, tab1);
    }
    P_PrintBlankLines(y, 1);
}

void P_PrintIvsInputData(int& y)
{
    if (f_OutputKind() == 0) return;
    const TRuBE& r = EDaten.RuBE;
    for (int pass = 1; pass <= 2; ++pass) {
        // Title, values and the closing paragraph form one block, so an admitted pass prints them
        // all together.
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle0(y, f_JoinTexts({st[2320], " - ", st[353]}), {});
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        row(y, st[2322], value(r.RubTempE));
        row(y, st[228], value(r.AnstiegE));
        row(y, st[583], value(r.DauerE));
        row(y, st[31], value(r.AbfallE));
        row(y, st[1407] + " *)", value(r.KriTempE));
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        row(y, st[441], value(r.AbgTemp1E));
        row(y, st[438], value(r.AbgTemp2E));
        row(y, st[2450], value(r.UmgTempE));
        P_PrintHalfLines(y, 1);
        row(y, st[2589], value(r.alfiE));
        row(y, st[2588], value(r.alfaE));
        report_line(y, "<<<2>>>");
        P_PrintBlankLines(y, 1);
        P_PrintParagraph(y, f_MeldText(40450), pass, 0);
    }
    P_PrintBlankLines(y, 1);
}
