/*
 * Prints the surface-temperature calculation held in EDaten.ObTE, with its sketch, notices and
 * conditions, as blocks that advance one print position y. Each block loops over two passes, and
 * f_BlockPass decides whether a pass runs its body. The build-up tables go through build_up, which
 * has one form for report output, built from tag lines, and one for other output, built from drawn
 * rules. Every entry point returns at once when f_OutputKind() is 0, leaving y as it was.
 */
#include "printout/surface_temperature_section.h"

#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/pages/surface_sketch.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/notice_entries.h"
#include "printout/section_rows.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <string>

using vx::printout::report_line;
using vx::printout::row;

namespace {

// The build-up table of one part: its layers or its jacket.
void build_up(int& y, std::int32_t kind, const TMantelE& jacket, const Arr<TSchichtE, 1, 6>& layers, bool flueItem)
{
    // Kind 2 prints three jacket rows and ignores the layers, kind 1 prints the layer table. With
    // another kind nothing is printed here, so the caller's title stands alone.
    if (kind == 2) {
        row(y, st[2608], f_AuswahlText(jacket.Bez, {8511}));
        row(y, st[616], f_FmtValueRecUnit(jacket.Dicke));
        row(y, st[2574], f_FmtValueRecUnit(jacket.Wdw));
        return;
    }
    if (kind != 1) return;
    if (f_IsReportOutput(0)) {
        if (flueItem)
            for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) P_PrintLine(y, line);
        P_PrintRow3(y, st[750], f_PadToWidth(st[1559], 60), "\t\t\t" + f_PadToWidth(st[618], 60), st[2582], 7,
                    false);
        P_PrintLine(y, "<<<1>>>");
        row(y, "", "<<<Line>>>");
        P_PrintLine(y, "<<<0>>>");
        for (int k = 1; k <= 6; ++k) {
            const TSchichtE& layer = layers[k];
            // A negative material code marks an empty slot. It is skipped instead of ending the
            // loop, so a layer behind a gap still prints: codes 5, -1, 7 in slots 1 to 3 give rows
            // for slots 1 and 3.
            if (layer.Mat.Code < 0) continue;
            P_PrintRow3(y, "", f_FitToWidth(f_AuswahlText(layer.Mat, {8512}), 150),
                        "\t" + f_PadToWidth(f_FmtValueRecUnit(layer.Dicke), 30), "\t" + f_FmtValueRecUnit(layer.Wlz),
                        7, false);
            P_PrintLine(y, "<<<0>>>");
        }
        return;
    }
    // The first rule spans the table from 0 to tab stop 4. The one below the head starts at tab
    // stop 1, which leaves the caption column open.
    P_PrintRule(y, 0, DruCtrl.TabStopsMm[4]);
    P_PrintRow4(y, st[750], st[1559], "", st[618], st[2582], 13, false);
    P_PrintRule(y, DruCtrl.TabStopsMm[1], DruCtrl.TabStopsMm[4]);
    for (int k = 1; k <= 6; ++k) {
        const TSchichtE& layer = layers[k];
        if (layer.Mat.Code < 0) continue;
        P_PrintRow4(y, "", f_AuswahlText(layer.Mat, {8512}), "", f_FmtValueRecUnit(layer.Dicke),
                    f_FmtValueRecUnit(layer.Wlz), 13, false);
    }
}

} // namespace

void P_PrintObtPartTitle(int& y, bool blankLinesFirst)
{
    if (f_OutputKind() == 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        // A refused pass is skipped with continue, not break, so pass 2 still gets its turn after
        // a refusal in pass 1.
        if (!f_BlockPass(pass, y)) continue;
        if (blankLinesFirst) P_PrintBlankLines(y, 2);
        P_PrintTitle0(y, st[2437], {});
        P_PrintProjectFileRow(y);
        P_PrintDateRow(y);
        P_PrintClerkRow(y);
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintObtSketch(int& y)
{
    if (f_OutputKind() == 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // Tab stops are kept in millimetres while the sketch takes a pixel position, so the stop
        // is converted before LeftX is added.
        const int x = f_MmToPixX(2, DruCtrl.TabStopsMm[1]) + DruCtrl.LeftX;
        P_ReportSkizzeOB(y, x, f_BoldStartText(st[2253]));
    }
    // Stands outside the pass loop so that the blank line is added once, not per pass.
    P_PrintBlankLines(y, 1);
}

void P_PrintObtResults(int& y)
{
    if (f_OutputKind() == 0) return;
    const TObTE& ob = EDaten.ObTE;
    // The two optional parts use code 2 in opposite senses: here it leaves the flue item out,
    // while for the insulation below it is the condition for printing. The wall has no such test.
    if (ob.AKE.VonDINE.Code != 2)
        for (int pass = 1; pass <= 2; ++pass) {
            if (!f_BlockPass(pass, y)) continue;
            for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) report_line(y, line);
            P_PrintTitle3(y, st[33]);
            build_up(y, ob.AKE.MArt.Code, ob.AKE.Mantel, ob.AKE.Schicht, true);
        }
    if (ob.DaemmE.Vorhanden.Code == 2)
        for (int pass = 1; pass <= 2; ++pass) {
            if (!f_BlockPass(pass, y)) continue;
            P_PrintTitle3(y, st[560]);
            build_up(y, ob.DaemmE.MArt.Code, ob.DaemmE.Mantel, ob.DaemmE.Schicht, false);
        }
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle3(y, f_AuswahlText(ob.WandE.InnenAussen, {16605}));
        build_up(y, ob.WandE.MArt.Code, ob.WandE.Mantel, ob.WandE.Schicht, false);
    }
    report_line(y, "<<<2>>>");
    P_PrintBlankLines(y, 1);
    // Built once before the loop so that both passes print the same text. The remark in brackets
    // is added from 1000 upwards: 1000 gets it, 900 does not. An undefined ob.Te is ruled out
    // before the comparison, because its marker is no temperature.
    std::string value = f_FmtValueRecUnit(ob.TObf);
    if (!f_IsUndefined(ob.Te.Value) && f_RealGE(ob.Te.Value, 1000)) value += " " + f_EncloseText(st[2130], "(", ")");
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (f_IsReportOutput(0)) {
            P_PrintLine(y, "<<<1>>>");
            row(y, "<<<Bold>>>" + st[1839], value);
            P_PrintLine(y, "<<<2>>>");
        } else {
            row(y, f_BoldStartText(st[1839]), value);
        }
    }
    P_PrintBlankLines(y, 1);
}

void P_PrintObtNotices(int& y)
{
    if (f_OutputKind() == 0 || !f_ObTHinweisUsed()) return;
    const THinweis& list = ObTHinweisListe;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (f_IsReportOutput(0)) {
            // Declared inside the pass, so each pass prints the caption again. It turns false only
            // after an entry has been printed: if entry 1 is blank, entry 2 carries the caption.
            bool first = true;
            for (int n = 1; n <= std::min<int>(list.Count, kHinweisMax); ++n) {
                std::string text;
                if (!vx::printout::notice_entry_text(list, n, text) || vx::trim_blanks(text).empty()) continue;
                if (first) P_PrintLine(y, "<<<2>>>");
                row(y, first ? "<<<Bold>>>" + st[1184] : "", text);
                P_PrintLine(y, "<<<0>>>");
                first = false;
            }
            continue;
        }
        // Caption and text share a line. After the caption is printed, y goes back to its start
        // and the paragraph begins at the first tab stop beside it.
        const int y0 = y;
        P_PrintLine(y, f_BoldText(st[1184]));
        y = y0;
        P_PrintParagraph(y, f_ObTHinweisText(true), pass, DruCtrl.TabStopsMm[1]);
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintObtConditions(int& y)
{
    if (f_OutputKind() == 0) return;
    const TObTE& ob = EDaten.ObTE;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle0(y, f_JoinTexts({f_PrintText1(st[1839]), " - ", f_PrintText1(st[353])}), {});
        P_PrintHalfLines(y, 1);
        // This is the value P_PrintObtResults compares with 1000 for its remark.
        row(y, st[63], f_FmtValueRecUnit(ob.Te));
        row(y, st[2444], f_FmtValueRecUnit(ob.Tu));
        row(y, st[2589], f_FmtValueRecUnit(ob.alfi));
        row(y, st[2588], f_FmtValueRecUnit(ob.alfa));
    }
    P_PrintBlankLines(y, 1);
}
