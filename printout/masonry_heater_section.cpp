/*
 * Prints the masonry-heater part in four blocks, fuel, fire, passes and verdict, from the entered
 * values in EDaten and the limits and results in GOErg and HGZErg under the same heater number w.
 * The blocks only read these records, so the limits have to be derived before printing. Each block
 * goes through two passes, runs those that f_BlockPass admits, sets the tab stops and puts the
 * default ones back. The row functions turn values, limits and selections into text, and y carries
 * the print position from row to row and block to block.
 */
#include "printout/masonry_heater_section.h"

#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "modules/masonry/heating_gas_flues.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_formulas.h"
#include "modules/masonry/masonry_state.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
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

namespace {

constexpr int kTrolCellWidth = 80;

// Display-unit choices of the unit table for the derived values of the
// passes, which no project record carries.
constexpr std::uint8_t kOnlyUnit = 1;          // the one unit of a quantity
constexpr std::uint8_t kKelvin = 1;            // a temperature difference
constexpr std::uint8_t kCelsius = 2;           // a temperature
constexpr std::uint8_t kSquareCentimetres = 2; // an area

// Both conditions have to hold: the row asks for the reference layout and the output is a report.
// Other output therefore gets plain labels and uncut values from the same calls.
bool reference(bool ref) { return ref && f_IsReportOutput(0); }

std::string cell(const std::string& text, bool ref) { return reference(ref) ? f_FitToWidth(text, kTrolCellWidth) : text; }

std::string row_label(const std::string& label, bool ref) { return reference(ref) ? "<<<Ref2>>>" + label : label; }

// A value in the display unit of another value.
std::string in_unit_of(const TZahl& value, double x)
{
    // The copy keeps everything of the entered value but its number, so a limit prints in the same
    // display unit as the value beside it and the two can be compared. The project's value stays
    // unchanged.
    TZahl z = value;
    z.Value = x;
    return f_FmtValueRecUnit(z);
}

using vx::print_text1;

} // namespace

// The label starts at 0 and the values from 75 on, which leaves a range row its four columns. The
// verdict paragraph also takes its indent from the second stop, so a change here moves it too.
void P_SetTrolTabStops() { P_SetTabStops({0, 75, 100, 125, 150, 170}); }

// The suffix is joined on before the text is fitted to its column, so in report output a long
// value can push part of the suffix out of the cell.
void P_PrintTrolValueRow(int& y, const std::string& lbl, const TZahl& value, bool show, const std::string& suffix,
                         bool ref)
{
    if (!show) return;
    std::string text = f_FmtValueRecUnit(value);
    if (!suffix.empty()) text += " " + suffix;
    P_PrintRow1(y, row_label(lbl, ref), cell(text, ref), 1, false);
}

// The minimum stands beside the value without a verdict; the row does not compare the two.
void P_PrintTrolMinRow(int& y, const std::string& lbl, const TZahl& value, double minimum, bool show, bool ref)
{
    if (!show) return;
    P_PrintRow2(y, row_label(lbl, ref), cell(f_FmtValueRecUnit(value), ref),
                cell(f_Text1(st[1607]) + " " + in_unit_of(value, minimum), ref), 3, false);
}

// The row does not test the value against its limits: within comes from the caller, which takes it
// from a check function of the masonry modules. Value, limits and check must therefore belong to
// the same quantity, or the printed verdict contradicts the numbers beside it.
void P_PrintTrolRangeRow(int& y, const std::string& lbl, const TZahl& value, double minimum, double maximum,
                         bool within, bool show, bool ref)
{
    if (!show) return;
    // A limit or a verdict wider than its column goes on in a second line
    // within it (the line printer breaks each value to its column).
    P_PrintRow4(y, row_label(lbl, ref), cell(f_FmtValueRecUnit(value), ref),
                cell(f_Text1(st[1607]) + " " + in_unit_of(value, minimum), ref),
                cell(f_Text1(st[1577]) + " " + in_unit_of(value, maximum), ref), cell(st[within ? 1886 : 1772], ref), 15,
                false);
}

// A plain double carries no unit of its own, so the caller names both the quantity and the display
// unit. The value rows take them from the TZahl record instead.
void P_PrintTrolNumberRow(int& y, const std::string& lbl, std::uint8_t quantity, double x, std::uint8_t unit, bool show,
                          bool ref)
{
    if (!show) return;
    P_PrintRow1(y, row_label(lbl, ref), cell(f_FmtValueUnit(quantity, unit, x), ref), 1, false);
}

// The wording is looked up in the lists named by listIds, so the ids have to suit the field: the
// fuel is printed with list 6050, the four counts of the passes with 6770.
void P_PrintTrolSelectionRow(int& y, const std::string& lbl, const TAuswahl& value, const std::string& suffix,
                             const std::vector<std::int32_t>& listIds, bool show, bool ref)
{
    if (!show) return;
    std::string text = f_AuswahlText(value, listIds);
    if (!suffix.empty()) text += " " + suffix;
    P_PrintRow1(y, row_label(lbl, ref), cell(text, ref), 1, false);
}

// With output kind 0 it returns before y or the tab stops are touched. Otherwise the stops are set
// and reset inside the pass, so a pass that f_BlockPass turns down leaves them as they were.
void P_PrintTrolBlockHeader(int& y, bool blankLinesFirst)
{
    if (f_OutputKind() == 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTrolTabStops();
        if (blankLinesFirst) P_PrintBlankLines(y, 2);
        P_PrintTitle0(y, st[1087], {});
        P_PrintProjectFileRow(y);
        P_PrintDateRow(y);
        P_PrintClerkRow(y);
        P_PrintHalfLines(y, 1);
        P_SetDefaultTabStops();
    }
}

void P_PrintTrolFuel(int& y, std::int32_t w)
{
    // The number is checked before it indexes WerzE and GOErg, so an invalid heater prints
    // nothing. The other blocks begin with the same test and can be called on their own.
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const TWerzE& we = EDaten.WerzE[w];
    const TGO& go = we.GO;
    const TGOErg& lim = GOErg[w];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTrolTabStops();
        P_PrintTitle2(y, f_MeldText(72104));
        P_PrintHalfLines(y, -1);
        P_PrintTitle2(y, f_MeldText(72106));
        P_PrintHalfLines(y, 1);
        report_line(y, "<<<1>>>");
        P_PrintTitle2(y, st[353]);
        report_line(y, "<<<0>>>");
        P_PrintTrolValueRow(y, print_text1(1002), go.QN, true, "", true);
        P_PrintTrolSelectionRow(y, print_text1(515), we.Brennstoff, "", {6050}, true, true);
        P_PrintTrolSelectionRow(y, print_text1(355), go.Bauart, "", {6695}, true, true);
        report_line(y, "<<<0>>>");
        P_PrintHalfLines(y, 1);
        // The distance row is printed only when f_TrolHgzPresent holds for this heater. Its
        // suffix, in parentheses, is text 1864 or 993, depending on f_TrolHgzOption2.
        if (f_TrolHgzPresent(w))
            P_PrintTrolValueRow(y, print_text1(105), go.AbstandZuVerkleidung, true,
                                f_EncloseText(st[f_TrolHgzOption2(w) ? 1864 : 993], "(", ")"), true);
        P_PrintTrolValueRow(y, print_text1(2276), go.SpezifischeWaermeleistung, true, "", true);
        P_PrintTrolValueRow(y, print_text1(1099), go.Heizflaechentemperatur, true, "", true);
        report_line(y, "<<<0>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolMinRow(y, print_text1(160), go.AktiveOberflaeche, lim.AktOberflMin, true, true);
        P_PrintTrolValueRow(y, print_text1(1748), we.QN[2], true, "", true);
        P_PrintTrolValueRow(y, print_text1(851), we.Eta[2], true, "", true);
        P_PrintTrolValueRow(y, print_text1(852), we.QF[2], true, "", true);
        // This row adds the report prefix to its label itself and passes the value on at full
        // width, where the row family would fit it to the column.
        P_PrintRow1(y, (f_IsReportOutput(0) ? "<<<Ref2>>>" : "") + f_Text(st[865]),
                    f_FmtValueUnit(11, 1, lim.QLeistungGO), 1, false);
        report_line(y, "<<<0>>>");
        P_PrintHalfLines(y, 1);
        // The verdict of f_TrolFuelCheck1 belongs to the storage duration and its two limits; the
        // three rows after it print entered values without limits.
        P_PrintTrolRangeRow(y, f_JoinTexts({print_text1(2269), " / ", print_text1(1678)}), go.Speicherdauer, lim.SpeicherdauerMin,
                            lim.SpeicherdauerMax, f_TrolFuelCheck1(w), true, true);
        P_PrintTrolValueRow(y, print_text1(518), go.Brennstoffmenge, true, "", true);
        P_PrintTrolValueRow(y, print_text1(29), go.Abbranddauer, true, "", true);
        P_PrintTrolValueRow(y, print_text1(516), go.Brennstoffdurchsatz, true, "", true);
        P_SetDefaultTabStops();
        report_line(y, "<<<0>>>");
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintTrolFire(int& y, std::int32_t w)
{
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const TGO& go = EDaten.WerzE[w].GO;
    const TGOErg& lim = GOErg[w];
    const bool report = f_IsReportOutput(0);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTrolTabStops();
        report_line(y, "<<<1>>>");
        P_PrintTitle2(y, f_JoinTexts({print_text1(848), " - ", print_text1(308)}));
        report_line(y, "<<<1>>>");
        P_PrintTrolValueRow(y, print_text1(1889) + " (a)", go.xFR, true, "", true);
        P_PrintTrolValueRow(y, print_text1(1894) + " (b)", go.yFR, true, "", true);
        P_PrintTrolRangeRow(y, print_text1(514) + " (a x b)", go.AFR, lim.AFRMin, lim.AFRMax, f_TrolFireCheck1(w), true,
                            true);
        P_PrintTrolRangeRow(y, print_text1(1891) + " (h)", go.zFR, lim.zFRMin, lim.zFRMax, f_TrolFireCheck2(w), true, true);
        // Code 2 of the grate selection brings in the grate area with its limits and the share
        // row. With another code both are left out together with their half line, so no gap
        // remains.
        if (go.Rost.Code == 2) {
            P_PrintHalfLines(y, 1);
            P_PrintTrolRangeRow(y, print_text1(2117), go.ARost, lim.ARostMin, lim.ARostMax, f_TrolFireCheck3(w), true, true);
            P_PrintTrolNumberRow(y, print_text1(262), 42, lim.QNAnteil, 2, true, true);
        }
        // The three door rows follow the same pattern: two entered sizes and the derived area from
        // GOErg, printed only with code 2.
        if (go.Glastuer.Code == 2) {
            report_line(y, "<<<0_1>>>");
            P_PrintQuarterLines(y, 1);
            P_PrintTrolValueRow(y, print_text1(1017) + " " + print_text1(1889) + " (a)", go.xGlastuer, true, "", true);
            P_PrintTrolValueRow(y, print_text1(1017) + " " + print_text1(1891) + " (h)", go.yGlastuer, true, "", true);
            P_PrintTrolNumberRow(y, print_text1(1014), 2, lim.AGlastuer, 2, true, true);
        }
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolNumberRow(y, print_text1(251), 2, lim.AFRInnen, 2, true, true);
        report_line(y, "<<<0_1>>>");
        P_PrintQuarterLines(y, 1);
        // P_TrolRangeText is asked with the index 0 to 2 and the construction code, so the order
        // of these labels has to match its indexes; swapping two labels would put a range under
        // the wrong name.
        const int labels[3] = {2597, 2596, 2598};
        for (int index = 0; index < 3; ++index) {
            std::string range;
            P_TrolRangeText(go.Bauart.Code, index, range);
            std::string first = range, second = st[2113];
            std::string lbl = print_text1(labels[index]);
            // The row holds two ready texts and no value record, so the report layout of the row
            // family is repeated by hand here: the prefix on the label and both texts fitted to
            // the column.
            if (report) {
                lbl = "<<<Ref2>>>" + lbl;
                first = f_FitToWidth(first, kTrolCellWidth);
                second = f_FitToWidth(second, kTrolCellWidth);
            }
            P_PrintRow2(y, lbl, first, second, 3, false);
        }
        P_SetDefaultTabStops();
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintTrolPasses(int& y, std::int32_t w)
{
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const THGZE& h = EDaten.HGZE[w];
    const THGZErg& lim = HGZErg[w];
    const bool report = f_IsReportOutput(0);
    // With code 2 three cross-sections are printed, QS1, QSm and QS2, each with its own limits and
    // check. With another code the rows of QS1 and QS2 are called with show false and print
    // nothing, which leaves QSm alone.
    const bool tapering = h.QAbnehmend.Code == 2;
    // The label of a count row depends on the count: the word function receives the chosen code
    // and writes the matching wording into text, which then goes through f_PrintText1. The count
    // itself is printed as the value of the row.
    const auto count_label = [](void (*word)(int, std::string&), const TAuswahl& count) {
        std::string text;
        word(count.Code, text);
        return f_PrintText1(text);
    };
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTrolTabStops();
        report_line(y, "<<<1>>>");
        P_PrintTitle2(y, st[1094]);
        report_line(y, "<<<1>>>");
        std::string share = print_text1(1022);
        // The label is fitted before the row function puts the report prefix in front of it, so
        // the markup is not part of the fitted text.
        if (report) share = f_FitToWidth(share, 240);
        P_PrintTrolSelectionRow(y, share, h.AnteilWaOberflaecheAw, "", {6780}, true, true);
        report_line(y, "<<<0_1>>>");
        P_PrintQuarterLines(y, 1);
        P_PrintTrolRangeRow(y, print_text1(1085), h.LGesamt, lim.LMin, lim.LMax, f_TrolPassCheck1(w), true, true);
        report_line(y, "<<<0_1>>>");
        P_PrintQuarterLines(y, 1);
        P_PrintTrolRangeRow(y, print_text1(1082), h.QS1.QA, lim.QS1Min, lim.QS1Max, f_TrolPassCheck3(w), tapering, true);
        P_PrintTrolRangeRow(y, print_text1(1100), h.QSm.QA, lim.QSmMin, lim.QSmMax, f_TrolPassCheck2(w), true, true);
        P_PrintTrolRangeRow(y, print_text1(1096), h.QS2.QA, lim.QS2Min, lim.QS2Max, f_TrolPassCheck4(w), tapering, true);
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolSelectionRow(y, count_label(P_TrolCountWord1, h.AnzK90), h.AnzK90, "", {6770}, true, true);
        P_PrintTrolSelectionRow(y, count_label(P_TrolCountWord2, h.AnzK180), h.AnzK180, "", {6770}, true, true);
        P_PrintTrolSelectionRow(y, count_label(P_TrolCountWord3, h.AnzPrall), h.AnzPrall, "", {6770}, true, true);
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolSelectionRow(y,
                                count_label(P_TrolCountWord4, h.ZugAnz) + " " + f_LowerFirst(print_text1(1084)) + " 1",
                                h.ZugAnz, "", {6770}, true, true);
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolNumberRow(y, print_text1(772), vx::qArea, lim.ABypass, kSquareCentimetres, true, true);
        const std::string ref = report ? "<<<Ref2>>>" : "";
        report_line(y, "<<<1>>>");
        // The extra half line is for output other than a report; in a report only the "<<<1>>>"
        // line separates the two rows.
        if (!report) P_PrintHalfLines(y, 1);
        P_PrintTrolNumberRow(y, print_text1(625), vx::qPassCharacteristic, lim.KennwertHGZ, kOnlyUnit, true, true);
        report_line(y, "<<<0_1>>>");
        P_PrintQuarterLines(y, 1);
        P_PrintTrolNumberRow(y, print_text1(2375), vx::qPassHeatLoad, lim.WaermeHGZ, kOnlyUnit, true, true);
        P_PrintTrolNumberRow(y, print_text1(747), vx::qTemperature, lim.TWVorHGZ, kCelsius, true, true);
        // The difference is formed only when both temperatures are defined; otherwise the
        // undefined marker is passed on, so that it does not enter a subtraction and come out as a
        // number. For 500 before and 180 after the passes the row shows a drop of 320.
        const double difference = f_IsUndefined(lim.TWVorHGZ) || f_IsUndefined(lim.TWNachHGZ)
                                      ? Undefiniert
                                      : lim.TWVorHGZ - lim.TWNachHGZ;
        // The drop is formatted with the unit choice of a temperature difference. The Celsius
        // choice of the rows above and below is for temperatures and must not be used for it.
        P_PrintRow1(y, ref + print_text1(2376), f_FmtValueUnit(vx::qTemperature, kKelvin, difference), 1, false);
        P_PrintTrolNumberRow(y, print_text1(335), vx::qTemperature, lim.TWNachHGZ, kCelsius, true, true);
        P_SetDefaultTabStops();
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintTrolVerdict(int& y, std::int32_t w)
{
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const TWerzE& we = EDaten.WerzE[w];
    const TGOErg& lim = GOErg[w];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTrolTabStops();
        report_line(y, "<<<1>>>");
        P_PrintTitle2(y, f_JoinTexts({print_text1(777), " / ", print_text1(67)}));
        report_line(y, "<<<1>>>");
        P_PrintTrolSelectionRow(y, print_text1(1538), we.GO.Luftzufuhr, "", {6712}, true, true);
        P_PrintTrolNumberRow(y, print_text1(1530), 0, lim.Lambda, 1, true, true);
        P_PrintTrolSelectionRow(y, print_text1(515), we.Brennstoff, "", {6050}, true, true);
        P_PrintTrolValueRow(y, print_text1(516), we.GO.Brennstoffdurchsatz, true, "", true);
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolValueRow(y, print_text1(49), we.mW[2], true, "", true);
        P_PrintTrolValueRow(y, print_text1(63), we.TW[2], true, "", true);
        P_PrintTrolValueRow(y, print_text1(1796), we.PW[2], true, "", true);
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintTrolNumberRow(y, print_text1(2492), 6, lim.VLuftGO, 1, true, true);
        P_PrintTrolNumberRow(y, print_text1(865), 11, lim.QLeistungGO, 1, true, true);
        report_line(y, "<<<2>>>");
        P_PrintBlankLines(y, 1);
        P_PrintTitle3(y, st[2782]);
        std::string verdict;
        P_TrolVerdictText(w, 0, true, verdict, false);
        // The verdict text marks its line ends with "//". They have to become real line breaks
        // before the paragraph is printed, or the marks would appear in the printout.
        vx::replace_all(verdict, "//", "\n");
        // The indent is read from the tab stops while those of this part are still set, so the
        // default stops may come back only after the paragraph.
        P_PrintParagraph(y, verdict, pass, DruCtrl.TabStopsMm[1]);
        P_SetDefaultTabStops();
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
    }
}

// The order of the calls is the order on the page, since each block starts at the y the one before
// it left. No test is needed here: each block checks the output kind and the heater number itself.
void P_PrintTrolSection(int& y, std::int32_t w)
{
    P_PrintTrolFuel(y, w);
    P_PrintTrolFire(y, w);
    P_PrintTrolPasses(y, w);
    P_PrintTrolVerdict(y, w);
}
