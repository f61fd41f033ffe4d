#include "printout/extra_results.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_types.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "calc/walls/wall_resistance.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/section_rows.h"
#include "texts/format/value_format.h"
#include "texts/captions/mode_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <string>

using vx::printout::report_line;
using vx::printout::row;

namespace {

int result_case_index()
{
    const int c = f_NLCaseMode();
    return c >= 0 && c <= 123 ? c : 0;
}

// Messages 98740 and 98741: the load the temperatures through the wall are
// computed for, alone or with every heat generator of the chimney.
constexpr int kWallTemperaturesAtNominalLoad = 98740, kWallTemperaturesAllAtNominalLoad = 98741;

// The load index of nominal heat output (1 is the lowest).
constexpr int kNominalLoad = 2;

// The sentence under the wall temperatures that names their load case (the
// main case, at nominal heat output, so that they are not read against the
// temperature condition's table, whose case and place differ) and their gas
// temperature, the one entering each section. Empty when the case is not
// one of nominal heat output for every heat generator in operation.
std::string wall_temperature_load(int c)
{
    const int heaters = f_WerzCount();
    for (int w = 1; w <= heaters; ++w)
        if (f_WerzIsConnected(w) && (f_CaseLoadIndex(c, w) != kNominalLoad || !f_WerzActiveInCase(c, w)))
            return {};
    return f_MeldText(heaters > 1 ? kWallTemperaturesAllAtNominalLoad : kWallTemperaturesAtNominalLoad);
}

// The additional values of a case in their stored order: 0 outlet area,
// 1 outlet velocity, 2 entry velocity, 3 outlet density, 4 entry density,
// 5 sound level, 6 and 7 the velocities at 258 K and 288 K, 8 sum of the
// theoretical draughts, 9 the quadratic pressure term.
// "Density at the outlet" and "Density at the inlet".
constexpr int kDensityAtOutlet = 610, kDensityAtInlet = 611;

double additional_value(const TBer& b, int i)
{
    switch (i) {
    case 0: return b.AMuendung;
    case 1: return b.OutletVelocity;
    case 2: return b.wEintritt;
    case 3: return b.rhoMuendung;
    case 4: return b.rhoEintritt;
    case 5: return b.Schallpegel;
    case 6: return b.Wert258;
    case 7: return b.Wert288;
    case 8: return b.PHSumme;
    case 9: return b.PQuadrat;
    default: return Undefiniert;
    }
}

std::string celsius(double kelvin) { return f_FmtValueUnit(12, 2, kelvin); }

std::string symbol_header(int id, const char* unit, bool report)
{
    // The symbol alone: a caption after "|" would take the unit with it
    // when the row prints only the text before the bar.
    std::string s;
    P_FormulaSymbol(id, 1, s);
    s += std::string(" (") + unit + ")";
    if (report) {
        vx::replace_all(s, "[@T+]", "");
        vx::replace_all(s, "[@T-]", "");
        s = f_PadToWidth(s, 80);
    }
    return s;
}

} // namespace

void P_PrintFlowNoiseResults(int& y, bool)
{
    if (f_OutputKind() == 0) return;
    const TBer& b = BDaten.Ber[result_case_index()];
    // The run forms these values only while they are shown: switched on
    // after the run, the case holds none, and zeros are not its values.
    if (!f_RealGT(b.AMuendung, 0)) return;
    const auto v = [&](int i, std::uint8_t q, std::uint8_t u) { return f_FmtValueUnit(q, u, additional_value(b, i)); };
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, st[2783], {"ZusErg"});
        row(y, st[1657], v(0, 2, 2));
        row(y, st[110], v(1, 38, 1));
        // Two densities stand in this block, the flue gas's at the outlet
        // and at the inlet: each is named by its place, where one caption
        // "Density" for both read as the same value printed twice.
        row(y, st[kDensityAtOutlet], v(3, 24, 1));
        row(y, st[2325], v(5, 27, 1));
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        // The two flow-noise velocities only where the run formed them.
        if (f_RealGT(b.Wert258, 0) || f_RealGT(b.Wert288, 0)) {
            row(y, st[644], f_Text1(st[2658]));
            row(y, st[372], v(6, 38, 1));
            row(y, st[373], v(7, 38, 1));
            report_line(y, "<<<0_1>>>");
            P_PrintHalfLines(y, 1);
        }
        row(y, st[2124], v(8, 14, 1));
        row(y, st[kDensityAtInlet], v(4, 24, 1));
        row(y, st[40], v(2, 38, 1));
        const std::string note = f_EncloseText(f_Text1(st[2473]), "(", ")");
        P_PrintRow2(y, st[1570], v(9, 14, 1), (f_IsReportOutput(0) ? "\t\t\t" : "") + note, 3, false);
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintWallTemperatureSection(int& y, bool)
{
    if (f_OutputKind() == 0) return;
    const int c = result_case_index();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        P_PrintTitle1(y, st[2164], {"ZusErg"});
        P_PrintParagraph(y, f_MeldText(40860), pass, 0);
        P_PrintParagraph(y, wall_temperature_load(c), pass, 0);
        report_line(y, "<<<1>>>");
        const auto layer_row = [&](const std::string& label, const std::string& thickness, double kelvin) {
            std::string first = thickness;
            std::string second = celsius(kelvin);
            if (report) {
                first = f_PadToWidth(first, 60);
                second = "\t" + second;
            }
            P_PrintRow2(y, "   " + f_Text1(label), first, second, 3, false);
        };
        for (std::int32_t s = f_SchoSectionCount(); s >= 1; --s) {
            if (!f_FillWallLayerTable(c, 'S', s)) continue;
            const TSchichtT& t = WallLayerTable;
            const int n = std::clamp(t.Anzahl, 0, 13);
            report_line(y, "<<<1>>>");
            P_PrintHalfLines(y, 1);
            P_PrintLine(y, f_Text1(st[94]) + " " + f_DigitChar(s));
            // The profile through the wall from the flue gas outwards: the
            // gas, the inner surface, the outside of each layer, the
            // surroundings (the outer-surface caption would name face 0 wrong).
            layer_row(st[428], "", t.TGas);
            layer_row(st[32], "", t.T[0]);
            for (int k = 1; k <= n; ++k)
                layer_row(f_PrintSafeText(t.Name[k]), f_FmtValueUnit(1, 3, t.Dicke[k]), t.T[k]);
            if (report)
                P_PrintLine(y, "<<<1>>>");
            else
                P_PrintHalfLines(y, 1);
            layer_row(st[2443], "", t.T[n + 1]);
            P_PrintBlankLines(y, 1);
        }
    }
}

void P_PrintWerzActualValues(int& y, bool)
{
    if (f_OutputKind() == 0) return;
    // The load the result summary shows, as the page shows it.
    const int c = vx::summary_load_case();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        P_PrintTitle1(y, f_Text(st[2641]) + " - " + f_Text(st[2354]), {"ZusErg"});
        P_PrintParagraph(y, f_MeldTextFilled(40850, {f_LoadCaseName(c)}), pass, 0);
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintLine(y, f_Text1(st[445]) + ": " + f_LoadCaseName(c));
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        report_line(y, "<<<0>>>");
        // The value columns closer together than the default stops: the
        // remark ("(Heat generator's positive pressure)") needs the room up
        // to the margin.
        P_SetTabStops({0, 40, 60, 80, 100, 170});
        P_PrintRow4(y, "   ", symbol_header(13050, "g/s", report), symbol_header(20200, "\xB0" "C", report),
                    symbol_header(16180, "Pa", report), "", 15, false);
        vx::printout::report_rule(y);
        P_PrintRule(y, 0, DruCtrl.PrintWidthMm - 7);
        for (std::int32_t w = std::min<std::int32_t>(f_WerzCount(), 30); w >= 1; --w) {
            const vx::THeaterActualValues v = vx::heater_actual_values(c, w);
            if (!v.Connected) {
                P_PrintLine(y, v.Caption);
                continue;
            }
            std::string m = v.MassFlow, t = v.Temperature, p = v.Pressure;
            if (report) {
                P_PrintLine(y, "<<<0>>>");
                m = f_PadToWidth(m, 80);
                t = f_PadToWidth(t, 80);
                p = f_PadToWidth(p, 80);
            }
            P_PrintRow4(y, "   " + v.Caption, m, t, p, v.Remark, 15, false);
        }
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

namespace {

void pressure_profile(int& y, bool flag, bool report)
{
    if (f_OutputKind() == 0) return;
    const int c = result_case_index();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (!f_OperatingPressureResult()) continue;
        P_SetTabStops({55, 70, 100, 170});
        P_PrintTitle1(y, report && flag ? st[430] + "\t" : st[430], {"S_DruckP"});
        const bool zero = f_CaseAllZero(c);
        const std::string m = f_MeldText(zero ? (flag ? 40831 : 40833) : (flag ? 40832 : 40830));
        if (report)
            P_PrintLine(y, m);
        else
            P_PrintParagraph(y, m, pass, 0);
        const int loads = f_AnyWerzMinLoad() ? 2 : 1;
        for (int j = 1; j <= loads; ++j) {
            // Case j holds load j: the nominal, then the lowest heat output.
            const std::string heading = f_LoadCaseName(j);
            if (report) {
                P_PrintLine(y, "<<<1>>>");
                P_PrintLine(y, "<<<Bold>>>" + f_Text1(heading));
            } else {
                P_PrintHalfLines(y, 1);
                P_PrintTitle3(y, heading);
            }
            const std::int32_t n = std::min<std::int32_t>(f_WerzCount(), 30);
            for (std::int32_t k = 1; k <= n; ++k) {
                std::string caption, text, verdict, pressure;
                f_ResultValueLine(j, k, caption, flag, text, verdict, pressure);
                if (!f_WerzIsConnected(k)) {
                    P_PrintLine(y, caption);
                    continue;
                }
                if (report) pressure = f_PadToWidth(pressure, 80);
                P_PrintRow2(y, caption, pressure, verdict, 3, false);
            }
        }
        P_PrintBlankLines(y, 1);
        P_SetDefaultTabStops();
    }
}

} // namespace

void P_PrintPressureProfileCanvas(int& y, bool flag, bool) { pressure_profile(y, flag, false); }
void P_PrintPressureProfileReport(int& y, bool flag, bool) { pressure_profile(y, flag, true); }

void P_PrintPressureProfile(int& y, bool flag, bool withTitle)
{
    if (f_IsReportOutput(0))
        P_PrintPressureProfileReport(y, flag, withTitle);
    else
        P_PrintPressureProfileCanvas(y, flag, withTitle);
}
