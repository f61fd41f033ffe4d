/*
 * Prints equipment sections of the calculation printout: masonry-heater data, the design of its
 * heating-gas flues, a heat exchanger, a damper and an installation room. Each printer returns
 * early, leaving y untouched, when the output kind is 0 or its number is out of range, then reads
 * the working records by that number. The section body sits in a loop of two passes, and
 * f_BlockPass decides whether a pass runs, so a body has to give the same rows when it is
 * repeated. The print position travels through the calls in y. Report output and direct printing
 * share the bodies and differ in markers, padding and rules.
 */
#include "printout/equipment_sections.h"

#include "air/air_side_services.h"
#include "air/network_model.h"
#include "air/network_queries.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "modules/masonry/heating_gas_flues.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_state.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/titles.h"
#include "printout/printout_state.h"
#include "printout/section_rows.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <string>

using vx::printout::report_line;
using vx::printout::row;
using vx::printout::value;

namespace {

// The title of the heating-gas passes' design data (message 98500).
constexpr std::int64_t kFlueDesignTitle = 98500;

// A row of the masonry-heater sections: report output marks every label.
void go_row(int& y, const std::string& label, const std::string& text)
{
    row(y, f_IsReportOutput(0) ? "<<<Ref2>>>" + label : label, text);
}

// The quarter line between groups; the report gets its group break instead.
void go_break(int& y)
{
    if (f_IsReportOutput(0))
        P_PrintLine(y, "<<<0>>>");
    else
        P_PrintQuarterLines(y, 1);
}

} // namespace

// The sequence is title, own tab stops, rows, default tab stops. The number check has to stay
// ahead of the WerzE access, since w is used directly as the index.
void P_PrintHeatingGasFlues(std::int32_t w, int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const TGO& go = EDaten.WerzE[w].GO;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) P_PrintTitle1(y, f_Text1(st[1134]) + " - " + f_Text1(st[308]), {"WKat_GO"});
        // Set inside the pass, after the title, and undone by P_SetDefaultTabStops at the end of
        // the same pass. An exit added in between would leave these stops in force for whatever is
        // printed next.
        P_SetTabStops({0, 75, 100, 125, 150, 170});
        go_row(y, st[1002], value(go.QN));
        go_row(y, st[355], f_AuswahlText(go.Bauart, {6695}));
        go_break(y);
        std::string distance = value(go.AbstandZuVerkleidung);
        // The remark in brackets extends the distance value in the same row: st[1864] with option
        // 2, st[993] otherwise.
        if (f_TrolHgzPresent(w))
            distance += " " + f_EncloseText(f_Text1(f_TrolHgzOption2(w) ? st[1864] : st[993]), "(", ")");
        go_row(y, st[105], distance);
        go_row(y, f_Text1(st[160]) + " " + f_EncloseText(f_Text1(st[1088]), "(", ")"), value(go.AktiveOberflaeche));
        // Taken from the heater record itself, entry 2 of its QN, whereas the first row shows the
        // separate QN held in the GO part.
        go_row(y, st[309], value(EDaten.WerzE[w].QN[2]));
        go_break(y);
        P_PrintTitle3(y, st[849]);
        go_row(y, st[1889], value(go.xFR));
        go_row(y, st[1894], value(go.yFR));
        go_row(y, st[1891], value(go.zFR));
        go_row(y, st[514], value(go.AFR));
        go_row(y, st[63], value(go.TW));
        go_break(y);
        go_row(y, st[1538], f_AuswahlText(go.Luftzufuhr, {6712}));
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

// Reads HGZE under the same heater number. f_TrolGOAActive switches two separate parts on
// together: the title and surface-share rows near the top and the bypass group at the end.
void P_PrintHeatingGasFlueDesign(std::int32_t w, int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const THGZE& h = EDaten.HGZE[w];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        if (withTitle) P_PrintTitle1(y, f_MeldText(kFlueDesignTitle), {"WKat_GO"});
        P_SetTabStops({0, 75, 100, 125, 150, 170});
        go_row(y, st[355], f_AuswahlText(h.Bauart, {6695}));
        if (f_TrolGOAActive()) {
            std::string title;
            P_TrolPassTitle(w, title);
            go_row(y, st[105], title);
            go_row(y, st[1022], f_AuswahlText(h.AnteilWaOberflaecheAw, {6780}));
        }
        go_break(y);
        go_row(y, st[990], value(h.LGesamt));
        go_break(y);
        // Report output gets quarter lines here on top of the marker from go_break; direct
        // printing already got its quarter line there.
        if (report) P_PrintQuarterLines(y, 1);
        // With code 2 three values appear in the order QS1, QSm, QS2; with any other code the QSm
        // row stands alone.
        const bool decreasing = h.QAbnehmend.Code == 2;
        if (decreasing) go_row(y, st[2015], value(h.QS1.QA));
        go_row(y, st[1100], value(h.QSm.QA));
        if (decreasing) go_row(y, st[2016], value(h.QS2.QA));
        go_break(y);
        P_PrintTitle3(y, st[2455]);
        // One variable serves all the count labels, so each P_TrolCountWord call must stay
        // directly ahead of its own row, or that row shows the previous label.
        std::string word;
        P_TrolCountWord1(h.AnzK90.Code, word);
        go_row(y, word, f_AuswahlText(h.AnzK90, {6770}));
        P_TrolCountWord2(h.AnzK180.Code, word);
        go_row(y, word, f_AuswahlText(h.AnzK180, {6770}));
        // The AnzPrall and AnzB90 rows drop out at code 0, while the K90 and K180 rows above are
        // printed whatever their code.
        if (h.AnzPrall.Code > 0) {
            P_TrolCountWord3(h.AnzPrall.Code, word);
            go_row(y, word, f_AuswahlText(h.AnzPrall, {6770}));
        }
        if (h.AnzB90.Code > 0) {
            P_TrolCountWord4(h.AnzB90.Code, word);
            go_row(y, word,
                   f_JoinTexts({f_AuswahlText(h.AnzB90, {6770}), " ", f_LowerFirst(f_Text1(st[1084])) + " 1"}));
        }
        if (f_TrolGOAActive()) {
            go_break(y);
            P_PrintTitle3(y, f_Text1(st[963]) + " " + f_EncloseText(f_Text1(st[522]), "(", ")"));
            go_row(y, st[774], value(h.QSBypass.QA));
        }
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintHeatExchangerSection(std::int32_t w, int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !vx::valid_heater_number(w)) return;
    const TWT& wt = EDaten.WTE[w];
    const bool minLoad = f_HeaterHasMinLoad(w);
    // The same value goes to the heading row and to every value pair, 3 with a minimum load and 1
    // without, so that headings and values keep the same columns.
    const std::uint32_t c = minLoad ? 3u : 1u;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        if (withTitle) P_PrintTitle1(y, f_WTSectionTitle(EDaten.E2B.WerzES[w].Text, 2, ""), {"WT"});
        vx::printout::maker_row(y, wt.Hersteller, wt.Typ);
        const std::string kind = "[@F+]" + f_Text1(f_WerzKindCaption(w));
        const std::string caption = "[@F+]" + f_Text1(f_WerzCaption(w));
        if (report) {
            P_PrintRow2(y, "", "<<<Bold>>>" + f_PadToWidth(kind, 80), "\t\t" + caption, c, false);
            vx::printout::report_rule(y);
        } else {
            P_PrintQuarterLines(y, 1);
            P_PrintRow2(y, "", kind, caption, c, false);
            P_PrintRule(y, DruCtrl.TabStopsMm[1], DruCtrl.TabStopsMm[4]);
        }
        // Entry 2, the nominal value, is printed first and entry 1, the minimal one, second, the
        // reverse of the stored order. For the report, padding and tabs are added just to
        // non-empty texts, so a missing value stays an empty string.
        const auto pair = [&](int label, const Arr<TZahl, 1, 2>& v) {
            std::string nominal = value(v[2]);
            std::string minimal = value(v[1]);
            if (report) {
                if (!nominal.empty()) nominal = f_PadToWidth(nominal, 80);
                if (!minimal.empty()) minimal = "\t\t" + minimal;
            }
            P_PrintRow2(y, st[label], nominal, minimal, c, false);
        };
        pair(747, wt.T1);
        pair(335, wt.T2);
        // The minimum-load entry counts only if the heater has such a load. With 0 in entry 2 and
        // 5 in entry 1, the row appears for a heater with minimum load and is left out otherwise.
        // KondensMenge additionally needs the extended printout.
        const bool condensing = f_RealGT(wt.KondensGrad[2].Value, 0) || (minLoad && f_RealGT(wt.KondensGrad[1].Value, 0));
        if (condensing) pair(764, wt.KondensGrad);
        if (condensing && vx::gPrintout.Extended) pair(1381, wt.KondensMenge);
        if (vx::gPrintout.Extended) pair(2580, wt.Q);
        pair(2701, wt.dP);
        report_line(y, "<<<0>>>");
        P_PrintQuarterLines(y, 1);
        if (wt.ZugBedarfKompensieren.Code == 2) {
            P_PrintQuarterLines(y, 1);
            vx::printout::tab_paragraph(y, f_MeldText(40336), pass);
        }
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintDamperSection(std::int32_t w, int& y, bool withTitle)
{
    // The range 1 to 30 is tested here directly because w indexes both WAKE and the letters in
    // E2B.WAKES.
    if (f_OutputKind() == 0 || w < 1 || w > 30) return;
    const TWAKE& wak = EDaten.WAKE[w];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) P_PrintTitle1(y, f_WAKSectionTitle(EDaten.E2B.WAKES[w].Text, 2, ""), {"SB_Ab_WAK"});
        vx::printout::maker_row(y, wak.Hersteller, wak.Typ);
        row(y, st[2696], value(wak.Zeta[1]));
        row(y, st[2697], value(wak.Zeta[2]));
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintInstallationRoomSection(std::int32_t a, int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || a < 1 || a > 30) return;
    const TLvbE& lvb = EDaten.LvbE[a];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) {
            const std::int32_t r = f_WARaumRevIndex(a);
            // A room without a valid reverse index still gets its title, with empty letters,
            // instead of an access outside WARaumES.
            const std::string letters = r >= 1 && r <= 30 ? EDaten.E2B.WARaumES[r].Text : std::string();
            P_PrintTitle1(y, f_ARSectionTitle(letters, 2, ""), {"SB_Ab_AR"});
        }
        row(y, st[1300], f_AuswahlText(lvb.LvbKategorie, {11010}));
        // The free area of the installation room's own supply-air way, not
        // of the room a window has open; until the network is computed its
        // windows and inlets.
        std::string text;
        // An active network calculation is not enough: while its supply-area text is empty, the
        // window summary is used as well.
        if (f_LvbPLBerActive(a) && !f_LvbSupplyAreaText(a, 1).empty())
            P_LvbRoomResultLine(a, 1, text);
        else
            P_RaumFensterSummary(a, text);
        row(y, st[2751], text);
        // The string is reused for the openings row; clearing it keeps the supply-air text from
        // carrying over.
        text.clear();
        P_LvbOpeningSummary(a, text);
        row(y, st[72], text);
        // Usage unit, user and room designation depend on this test together; the user row also
        // drops out when the name is blank after trimming.
        if (f_LvbNutzEinhGiven(a)) {
            row(y, st[1827], f_AuswahlText(lvb.Nutzungseinheit, {11020}));
            const std::string user = vx::trim_text(lvb.Nutzer.Text);
            if (!user.empty()) row(y, st[1826], f_PrintSafeText(user));
            // The selection list follows the common setting: code 1 gives list 11041, code 2 gives
            // 11042. A new code therefore needs a list at the matching number.
            row(y, st[2036], f_AuswahlText(lvb.RaumE[1].RBezE, {11040 + CommonData0.AlterRaumBez.Code}));
        }
        P_PrintBlankLines(y, 1);
    }
}
