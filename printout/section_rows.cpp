/*
 * Turns value records into text and places label and value rows for the calculation printout. The
 * print position y passes through by reference, so a section writer can chain these calls without
 * tracking the height itself. The report-only helpers test f_IsReportOutput(0) first and leave y
 * untouched for other output.
 */
#include "printout/section_rows.h"

#include "core/numbers/undefined.h"
#include "core/values/value_records.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "printout/header_sections.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

namespace vx::printout {

TZahl magnitude(const TZahl& z)
{
    TZahl m = z;
    // The undefined test comes first so that the marker of a missing value is never negated.
    // Quantity and unit stay with the copy: -5 becomes 5 in the same unit.
    if (!f_IsUndefined(z.Value) && z.Value < 0) m.Value = -z.Value;
    return m;
}

void row(int& y, const std::string& label, const std::string& value) { P_PrintRow1(y, label, value, 1, false); }

std::string value(const TZahl& z) { return f_FmtValueRecUnit(z); }

std::string value_in_unit_of(const TZahl& z, const TZahl& like)
{
    // Works on a copy, so the record keeps its own unit. If both records name different
    // quantities, or `like` names none, z prints in its own unit.
    TZahl shown = z;
    // A record of an old project carries no quantity: it is the other's.
    if ((z.Quantity == 0 || z.Quantity == like.Quantity) && like.Quantity != 0) {
        shown.Quantity = like.Quantity;
        shown.Unit = like.Unit;
    }
    return value(shown);
}

void report_line(int& y, const std::string& line)
{
    if (f_IsReportOutput(0)) P_PrintLine(y, line);
}

void maker_row(int& y, const TAuswahl& maker, const TAuswahl& type)
{
    const std::string text = f_JoinTexts({f_ProductMakerText(maker), " ", f_SelectionText(type)});
    if (text.empty()) return;
    row(y, f_JoinTexts({f_Text1(st[1166]), ", ", f_Text1(st[2420])}), f_PrintSafeText(text));
}

void tab_paragraph(int& y, const std::string& text, int pass)
{
    P_PrintParagraph(y, text, pass, DruCtrl.TabStopsMm[1]);
}

void report_rule(int& y)
{
    if (!f_IsReportOutput(0)) return;
    P_PrintLine(y, "<<<1>>>");
    P_PrintRow1(y, "", "<<<Line>>>", 1, true);
    P_PrintLine(y, "<<<0>>>");
}

} // namespace vx::printout
