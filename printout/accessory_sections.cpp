/*
 * Prints the entered data of the flue accessories from EDaten.KonzepE together with calculated
 * values from one case of BDaten. The section functions return at once when the output kind is 0;
 * otherwise they run their body for passes 1 and 2 as f_BlockPass admits them, and y, passed by
 * reference, carries the print position from row to row. The two fans share one section body and
 * one diagram body, told apart by a flag. Tab stops are shared printer state, so the stabiliser
 * table sets its own and restores the defaults on both ways out.
 */
#include "printout/accessory_sections.h"

#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/fan_curves.h"
#include "chimney/silencers.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "print/diagram/xy_diagram.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/titles.h"
#include "printout/section_rows.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cmath>
#include <string>
#include <utility>

using vx::printout::report_line;
using vx::printout::row;
using vx::printout::value;

namespace {

// "Operating point: %%, %%" below a fan's diagram.
constexpr std::int64_t kOperatingPointCaption = 96805;

// The calculation case whose results the accessory sections show.
const TBer& result_case()
{
    // The mode is an index here and Ber is read without a further check, so a value outside 0..123
    // falls back to case 0: -1 and 124 both give case 0, while 123 stays. The result is a
    // reference into BDaten, not a copy.
    int c = f_NLCaseMode();
    if (c < 0 || c > 123) c = 0;
    return BDaten.Ber[c];
}

// A rule of the stabiliser table: tab stop 1 to tab stop 4.
void table_rule(int& y)
{
    // The ends of the rule come from the tab stops in force, so set the table's stops before the
    // first rule and restore the defaults after the last.
    vx::printout::report_rule(y);
    P_PrintRule(y, DruCtrl.TabStopsMm[1], DruCtrl.TabStopsMm[4]);
}

// Zero and negative counts both become a dash, so an unused side of the stabiliser doesn't show as
// "0".
std::string count_or_dash(std::int32_t n) { return n > 0 ? std::to_string(n) : std::string("-"); }

// A column heading in two lines, broken at its last blank: "before the
// draught stabiliser" is wider than its column.
std::pair<std::string, std::string> two_lines(const std::string& heading)
{
    // The break is sought in the text f_Text1 returns, not in the raw caption. "before the draught
    // stabiliser" becomes "before the draught" and "stabiliser". A heading without a blank gets an
    // empty first line, so its word stands in the lower row beside the other headings.
    const std::string h = f_Text1(heading);
    const std::size_t at = h.rfind(' ');
    if (at == std::string::npos) return {std::string(), h};
    return {h.substr(0, at), h.substr(at + 1)};
}

// Prints two blocks under the same columns: height and length as a whole, before and after the
// stabiliser, then the fittings with their counts on either side.
void stabiliser_table(int& y, const TAKGeoE& g)
{
    const std::string whole = st[988], before = st[2568], after = st[1680];
    // Columns wide enough for the second line of the headings.
    P_SetTabStops({0, 55, 80, 125, 170});
    table_rule(y);
    const auto [before1, before2] = two_lines(before);
    const auto [after1, after2] = two_lines(after);
    P_PrintRow3(y, "", "", before1, after1, 7, false);
    P_PrintRow3(y, st[1424], whole, before2, after2, 7, false);
    table_rule(y);
    // The whole height goes through magnitude, while the two partial heights are printed as they
    // are stored.
    P_PrintRow3(y, st[2668], value(vx::printout::magnitude(g.H)), value(g.HXvorNLV), value(g.HXnachNLV), 7, false);
    P_PrintRow3(y, st[998], value(g.L), value(g.LvorNLV), value(g.LnachNLV), 7, false);
    table_rule(y);
    // Without fittings the second block would be headings over nothing. This exit has to restore
    // the tab stops itself, or the rows that follow would be set in the table's columns.
    if (!f_AnyFittingEntered(g.Wid)) {
        P_SetDefaultTabStops();
        return;
    }
    P_PrintRow3(y, "", "", before1, after1, 7, false);
    P_PrintRow3(y, st[2650], whole, before2, after2, 7, false);
    table_rule(y);
    // Rows 1 to 8 of the fittings; the row number also selects the caption passed to
    // f_PartDescription.
    for (int j = 1; j <= 8; ++j) {
        const TWidE& w = g.Wid[j];
        // A row needs a positive count and a chosen kind; kind code 0 counts as chosen, a negative
        // one doesn't.
        if (w.Anz.Code <= 0 || w.Art.Code < 0) continue;
        // The description takes the column of the whole values, so the total isn't printed. A
        // fitting with 3 pieces before and 0 after shows "3" and "-".
        P_PrintRow3(y, "", f_PartDescription(w, f_WidRowCaptionId(j), false), count_or_dash(w.AnzVorNLV.Code),
                    count_or_dash(w.AnzNachNLV.Code), 7, false);
    }
    table_rule(y);
    P_SetDefaultTabStops();
}

// The body for both fans: title is an index into st, and second selects the result block, VEV when
// true and SKV when false.
void fan_section(int& y, const TSKV& fan, int title, bool second)
{
    if (f_OutputKind() == 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        P_PrintTitle1(y, f_Text1(st[title]), {"SKV"});
        vx::printout::maker_row(y, fan.Hersteller, fan.Typ);
        // The speed is shown for code 2 alone, with its remark in brackets.
        if (fan.Regelbar.Code == 2)
            row(y, st[645], value(fan.Drehzahl) + " " + f_EncloseText(f_Text1(st[2106]), "(", ")"));
        if (report)
            P_PrintLine(y, "<<<1>>>");
        else
            P_PrintQuarterLines(y, 1);
        // Exactly one generator by f_WerzCount takes st[186]; 0 takes st[190] just as 2 or more
        // do.
        const std::string load = "(" + f_Text1(f_WerzCount() == 1 ? st[186] : st[190]) + ")";
        // The report sets bold and spacing by markers in the text, the canvas by f_BoldText and
        // quarter lines, so a change to this heading has to be made in both branches.
        if (report) {
            P_PrintLine(y, "<<<1>>>");
            row(y, "<<<Bold>>>" + f_Text1(st[254]), load);
            P_PrintLine(y, "<<<2>>>");
        } else {
            row(y, f_BoldText(f_Text1(st[254])), load);
            P_PrintQuarterLines(y, 1);
        }
        if (second) {
            report_line(y, "<<<0>>>");
            P_PrintQuarterLines(y, 1);
        }
        // Maker and speed above are entered data; flow and pressure from here on are results of
        // the calculation case.
        const TGeblaeseB& op = second ? result_case().VEV : result_case().SKV;
        row(y, st[66], f_FmtValueUnit(6, 1, f_RoundDecimals(1, op.V)));
        row(y, st[662], f_FmtValueUnit(14, 1, f_RoundDecimals(1, op.P)));
        P_PrintBlankLines(y, 1);
    }
}

// Unlike the sections, this prints its closing blank line once, after both passes and outside the
// check of the output kind.
void fan_curve(int& y, bool second)
{
    if (f_OutputKind() != 0) {
        int c = f_NLCaseMode();
        for (int pass = 1; pass <= 2; ++pass) {
            if (!f_BlockPass(pass, y)) continue;
            // A fresh record for each pass, so that no point or size carries over from the pass
            // before.
            TDiagRec d;
            if (second)
                P_VEVKennlinienDiagram(d, c);
            else
                P_SKVKennlinienDiagram(d, c);
            // 95 mm by 60 mm with margins for the axis labels, converted to pixels. They are set
            // after the curve is filled in, so they replace sizes the fill may have left.
            d.Width = f_MmToPixX(2, 95);
            d.Height = f_MmToPixY(2, 60);
            d.MarginLeft = f_MmToPixX(2, 10);
            d.MarginBottom = f_MmToPixY(2, 11);
            // German puts the curve before its fan ("Kennlinie" /
            // "Abgasventilator"); English names it after the fan
            // ("Flue-gas fan" / "characteristic").
            const std::string fan = f_Text1(second ? st[720] : st[1396]);
            // "//" parts the two halves of the caption. The second half loses its capital when the
            // fan comes first, as in "Flue-gas fan//characteristic"; in language 1 both keep
            // theirs, being German nouns.
            const std::string caption = vx::text_language() == 1 ? f_Text1(st[1345]) + "//" + fan
                                                                 : fan + "//" + f_LowerFirst(f_Text1(st[1345]));
            // The report places the diagram at 0; the canvas needs the left edge added to the tab
            // stop.
            const int x = f_IsReportOutput(0) ? 0 : f_MmToPixX(2, DruCtrl.TabStopsMm[1]) + DruCtrl.LeftX;
            P_DiagPrint(y, x, d, second ? "_EV" : "_KV", caption);
            // The operating point the diagram marks, named below it.
            if (d.PointShown)
                row(y, "", f_MeldTextFilled(kOperatingPointCaption,
                                            {f_FmtValueUnit(6, 1, f_RoundDecimals(1, d.PointX)),
                                             f_FmtValueUnit(14, 1, f_RoundDecimals(1, d.PointY))}));
        }
    }
    P_PrintBlankLines(y, 1);
}

} // namespace

void P_PrintDraughtStabiliserSection(int& y, bool)
{
    if (f_OutputKind() == 0) return;
    const TNLV& nlv = EDaten.KonzepE.NLV;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_Text1(st[1744]), {"NLVG"});
        vx::printout::maker_row(y, nlv.Hersteller, nlv.Typ);
        row(y, st[719], f_AuswahlText(nlv.EinbauOrt, {4660}));
        const std::int32_t place = nlv.EinbauOrt.Code;
        // The last digit of the place code decides which sections are counted: 11 or 21 asks for
        // the connecting piece, 12 or 22 for the chimney.
        const bool several = place % 10 == 1 ? f_VerbSectionCount(-1) > 1 : f_SchoSectionCount() > 1;
        // The section number is worth a row only if there is more than one section to choose from;
        // place 12 never gets one.
        if (place != 12 && several) row(y, st[94], f_IntToStrOr(nlv.EinbauAbsNr.Code, "-"));
        row(y, st[1136], f_IntToStrOr(nlv.Gruppe.Code, "-"));
        row(y, st[742], f_FmtValueUnit(14, 1, f_NLVSetPressure(ResultsValid != 0)));
        const std::int32_t item = f_NLVItem();
        if (item > 0) {
            // The item number is turned into a table index, which has to pass in_table before it
            // may address AKGeoE. Without a valid index the section ends after the pressure row.
            const std::int32_t g = f_AKGeoIndexOfItem(item);
            if (vx::flue_items::in_table(g)) stabiliser_table(y, EDaten.AKGeoE[g]);
        }
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintSilencerSection(int& y, bool)
{
    if (f_OutputKind() == 0) return;
    const TASD& asd = EDaten.KonzepE.ASD[1];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_Text1(f_ASDInScho(1) ? st[1658] : st[55]), {"ASD"});
        vx::printout::maker_row(y, asd.Hersteller, asd.Typ);
        // This switch governs the main row as well as the extensions, so that one section never
        // mixes zeta values with pressure losses.
        const bool byZeta = asd.AlterZetaDP.Code == 1;
        row(y, byZeta ? st[2695] : st[2701], value(byZeta ? asd.Zeta : asd.dP));
        for (int i = 1; i <= 3; ++i) {
            const TASDErweiterung& e = asd.Erweiterung[i];
            const TZahl& v = byZeta ? e.Zeta : e.dP;
            // An extension needs a type text and a value in the chosen quantity: with zeta chosen,
            // one that has dP 5 but zeta 0 is left out.
            if (e.Typ.Text.empty() || v.Value == 0) continue;
            row(y, "   " + f_Text1(st[794]),
                e.Typ.Text + ", " + f_Text1(byZeta ? st[2695] : st[683]) + " = " + value(v));
        }
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintSkvSection(int& y, bool) { fan_section(y, EDaten.KonzepE.SKV, 1396, false); }
void P_PrintVevSection(int& y, bool) { fan_section(y, EDaten.KonzepE.VEV, 720, true); }
void P_PrintSkvCurve(int& y) { fan_curve(y, false); }
void P_PrintVevCurve(int& y) { fan_curve(y, true); }

void P_PrintNozzleSection(int& y, bool)
{
    if (f_OutputKind() == 0) return;
    const TDuese& d = EDaten.KonzepE.Duese;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_Text1(st[692]), {"Duese"});
        row(y, st[1390], value(d.KonusWin));
        row(y, st[2521], value(d.Dh2_Dh1));
        if (f_IsReportOutput(0))
            P_PrintLine(y, "<<<1>>>");
        else
            P_PrintQuarterLines(y, 1);
        // The entered cone angle and diameter ratio end here; the rows below are results of the
        // calculation case.
        const TDueseB& r = result_case().Duese;
        row(y, st[1213], f_FmtValueUnit(1, 3, f_RoundDecimals(3, r.Dh1)));
        row(y, st[1214], f_FmtValueUnit(1, 3, f_RoundDecimals(3, r.Dh2)));
        row(y, st[2695], f_FmtValue(0, 1, f_RoundDecimals(2, r.Zeta))); // a pure number
        row(y, st[2651], f_FmtValueUnit(14, 1, f_RoundDecimals(1, r.PGes)));
        P_PrintBlankLines(y, 1);
    }
}
