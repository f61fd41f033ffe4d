// The combustion-air part: air-duct paths, fans, wall openings, exhaust
// appliances and tilted windows of a network.
#include "printout/combustion_air_sections.h"

#include "air/network_model.h"
#include "air/tilted_windows.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/titles.h"
#include "printout/flue_sections.h"
#include "printout/section_rows.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string>

using vx::printout::row;

namespace {

using vx::text1;

// The separator of a bracketed addition: a tab in the report.
std::string addition_separator() { return f_IsReportOutput(0) ? "\t" : " "; }

std::string supply_kind_text(const TRaumE& room) { return f_AuswahlText(room.RZulArtE, {11110}); }
std::string exhaust_kind_text(const TRaumE& room) { return f_AuswahlText(room.RAblArtE, {11140}); }

std::string opening_text(const TOeffE& opening, std::int32_t path, std::int32_t c)
{
    // Code 2 means that the opening is a window, which is named by its caption; otherwise the
    // cross-section describes it. Only the window text depends on path and c.
    if (opening.OeffIdentKan.Code != 2) return f_CrossSectionText(opening.QS, true, true);
    std::string text = f_WindowCaption(path, c);
    // A grille over the window opening is named in words, as a duct's
    // cross-section names it, not by a bare mark.
    if (opening.QS.Gitter.Code == 2) text += addition_separator() + "(" + text1(1010) + ")";
    return text;
}

// The maker and type of an exhaust appliance, when it says anything.
std::string maker_type(const TZusAblE& appliance)
{
    // Fewer than three characters count as no entry, so a lone dash yields an empty text. The
    // caller in the category 3 list relies on this to leave out the brackets.
    return appliance.HerstellerTyp.Text.size() >= 3 ? f_PrintSafeText(appliance.HerstellerTyp.Text) : std::string();
}

} // namespace

void P_PrintNetworkOpenings(int& y, std::int32_t a)
{
    if (f_OutputKind() == 0 || !valid_network(a)) return;
    const TRaumE& room = EDaten.LvbE[a].RaumE[1];
    // The last digit of each kind says how the air is led: 2 is an opening, 3 a duct and 4 a fan.
    // A supply kind of 13 gives 13 % 10 = 3 and prints the duct path, while its tens digit, 1, is
    // a separate piece of information.
    const std::int32_t s = room.RZulArtE.Code, e = room.RAblArtE.Code;
    if (s % 10 == 3) P_PrintAirDuctPath(y, a, 1, st[2762], 0);
    if (s % 10 == 4) P_PrintPathFan(y, a, 1, st[2760]);
    if (e % 10 == 3)
        P_PrintAirDuctPath(y, a, 2, f_IsLvbKategorie3(a) ? st[76] : f_WindowKindText(2, s / 10), s / 10);
    if (e % 10 == 4) P_PrintPathFan(y, a, 2, st[74]);
    // Category 3 has several rooms and needs the lists by room. These functions test for
    // themselves whether there is anything to print, so they are called without a condition.
    if (f_IsLvbKategorie3(a)) {
        P_PrintAirOpeningsCat3(y, a);
        P_PrintExhaustAppliancesCat3(y, a);
    } else {
        P_PrintAirOpenings(y, a);
        P_PrintExhaustAppliances(y, a);
    }
}

void P_PrintAirDuctPath(int& y, std::int32_t a, std::int32_t path, const std::string& title, std::int32_t c)
{
    // Path 1 is the supply side and path 2 the exhaust side; 3 is accepted as well, and the
    // choices below treat it partly like one and partly like the other.
    if (f_OutputKind() == 0 || !valid_network(a) || path < 1 || path > 3) return;
    const TLvbE& n = EDaten.LvbE[a];
    // The cap keeps the section index within 1 to 3. A count of zero or less prints nothing, not
    // even the title.
    const int sections = std::min(n.LKSubAbs[path].Code, 3);
    for (int i = 1; i <= sections; ++i) {
        const TLKanE& duct = n.LKanE(path, i);
        // The passes run inside the loop over the sections, so each section is a block of its own
        // and the path as a whole is not held together.
        for (int pass = 1; pass <= 2; ++pass) {
            if (!f_BlockPass(pass, y)) continue;
            if (i == 1) {
                std::string t = title;
                // An empty title falls back on the kind chosen in room 1, the supply kind for path
                // 1 and the exhaust kind for the others.
                if (t.empty()) t = path == 1 ? supply_kind_text(n.RaumE[1]) : exhaust_kind_text(n.RaumE[1]);
                P_PrintTitle1(y, t, {});
            }
            // A single section needs no number. With several, the number fits in one character
            // because there are at most three.
            if (sections > 1) P_PrintTitle2(y, text1(94) + " " + std::string(1, f_DigitChar(i)));
            row(y, st[2020], f_CrossSectionText(duct.QS, true, true));
            row(y, st[1269], f_AuswahlText(duct.IWMat, {8512}));
            row(y, st[2028], f_FmtValueRecUnit(duct.IWRauh));
            std::string height = f_FmtValueRecUnit(duct.H);
            // The sign is explained in words on the supply path alone: below zero gives st[2755],
            // above zero st[2766]. A height of exactly zero stays without an addition.
            if (path == 1 && duct.H.Value != 0) {
                height += " (" + st[duct.H.Value < 0 ? 2755 : 2766] + ")";
            }
            row(y, st[2668], height);
            row(y, st[998], f_FmtValueRecUnit(duct.L));
            // The last argument tells the fitting rows whether another section follows.
            P_PrintFittingRows(y, duct.Wid, i < sections);
            // The first opening belongs to the start of the path and the second to its end, so a
            // path with one section prints both in the same block. The captions test different
            // paths: path 3 gets st[1516] here and st[1510] in the next row.
            if (i == 1) row(y, st[path == 1 ? 1518 : 1516], opening_text(n.LKanOeffE(path, 1), path, c));
            if (i == sections) row(y, st[path == 2 ? 1512 : 1510], opening_text(n.LKanOeffE(path, 2), path, c));
            P_PrintBlankLines(y, 1);
        }
    }
}

void P_PrintPathFan(int& y, std::int32_t a, std::int32_t path, const std::string&)
{
    // Fans exist for the supply and the exhaust path only, so path 3 is turned away here, although
    // the duct function accepts it.
    if (f_OutputKind() == 0 || !valid_network(a) || path < 1 || path > 2) return;
    const TLvbE& n = EDaten.LvbE[a];
    const TGeblE& fan = n.LGeblE[path];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // The heading is the kind chosen in room 1, the same text that a duct path uses when it is
        // given no title.
        P_PrintTitle1(y, path == 1 ? supply_kind_text(n.RaumE[1]) : exhaust_kind_text(n.RaumE[1]), {});
        std::string flow = f_FmtValueRecUnit(fan.Volstrom);
        // Code 2 adds a remark in brackets behind the flow, set off by a tab in the report and by
        // a blank elsewhere.
        if (fan.Verriegelt.Code == 2) flow += addition_separator() + "(" + st[2529] + ")";
        row(y, st[1537], flow);
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintTiltWindows(int& y, std::int32_t mode, std::int32_t a, bool compact, std::int32_t r)
{
    // There is no pass loop and no test of the output kind here. The callers in this part call it
    // from inside their own passes, so it must print the same on each call.
    if (!valid_network(a) || r < 1 || r > 9) return;
    const TRaumE& room = EDaten.LvbE[a].RaumE[r];
    std::string heading, closing;
    // These point into the room's record and are not copies. Each branch that goes on sets all
    // three, and the remaining case returns, so they are never null when the lines below read
    // them.
    const TZahl *width = nullptr, *height = nullptr, *gap = nullptr;
    // Mode 1 is the window that serves the exhaust appliances and mode 2 the one chosen for the
    // supply opening. If the room has no such window, nothing is printed and y does not move.
    if (mode == 1 && room.RKippFenVorhE.Code == 2) {
        heading = text1(1357) + ": " + text1(2751) + " " + f_FmtValueUnit(6, 1, f_RaumKippFenAirFlow(a, r));
        const TKippFenE& w = room.RKippFenE[1];
        width = &w.KippFenBreite;
        height = &w.KippFenHoehe;
        gap = &w.KippFenSpalt;
        // Only mode 1 has a closing line with the area; in mode 2 the text stays empty and the
        // line is skipped.
        closing = text1(903) + " " + f_FmtValueUnit(2, 2, f_RaumKippFenArea(a, r));
    } else if (mode == 2 && room.RLOeffBerE[1].OeffBerAuswahl.Code == 1) {
        heading = text1(1358) + ": ";
        const TOeffBerE& w = room.RLOeffBerE[1];
        width = &w.KippFenBreite;
        height = &w.KippFenHoehe;
        gap = &w.KippFenSpalt;
    } else {
        return;
    }
    // The compact form puts the text in the second cell, to suit the lists by room with their
    // label and title columns. The mask follows the cell: 2 for the second, 1 for the first.
    const auto line = [&](const std::string& text) {
        if (compact)
            P_PrintRow2(y, "", "", text, 2, false);
        else
            P_PrintRow1(y, "", text, 1, false);
    };
    P_PrintQuarterLines(y, 1);
    // Keeps the height of the heading, so that the picture is placed beside the lines and not
    // below them.
    const int y0 = y;
    line(heading);
    P_PrintQuarterLines(y, 1);
    line(text1(830) + " (b) " + f_FmtValueRecUnit(*width));
    line(text1(831) + " (h) " + f_FmtValueRecUnit(*height));
    line(text1(835) + " (s) " + f_FmtValueRecUnit(*gap));
    P_PrintQuarterLines(y, 1);
    if (!closing.empty()) line(closing);
    // The picture stands 125 mm right of the layout's left margin.
    double x = 125;
    f_PrintPicto(y0, x, "KippFen", 18, true, true, 1);
}

void P_PrintAirOpenings(int& y, std::int32_t a)
{
    // Without an opening in the network the whole section is left out, title included.
    if (f_OutputKind() == 0 || !valid_network(a) || !f_LvbHasZulAbl2(a)) return;
    const TRaumE& room = EDaten.LvbE[a].RaumE[1];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, st[1850], {});
        if (room.RZulArtE.Code % 10 == 2) {
            row(y, st[2751], f_CrossSectionText(room.RLOeffE[1].QS, true, true));
            // Belongs to the supply opening only. It prints nothing unless a tilted window is
            // chosen, while the half line after it comes in any case.
            P_PrintTiltWindows(y, 2, a, false, 1);
            P_PrintHalfLines(y, 1);
        }
        if (room.RAblArtE.Code % 10 == 2) row(y, st[72], f_CrossSectionText(room.RLOeffE[2].QS, true, true));
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintAirOpeningsCat3(int& y, std::int32_t a)
{
    if (f_OutputKind() == 0 || !valid_network(a) || !f_LvbHasZulAbl2(a)) return;
    const TLvbE& n = EDaten.LvbE[a];
    const bool report = f_IsReportOutput(0);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTabStops({3.77, 55, 100, 170});
        P_PrintTitle1(y, st[1850], {});
        for (int r = 1; r <= f_LvbRoomCount(a); ++r) {
            const TRaumE& room = n.RaumE[r];
            if (room.RBezE.Code < 0) continue;
            const std::string label = f_RoomLabel(a, r), title = f_LvbTitleShort(a, r);
            // The first row of a room carries its label and title, whichever opening that is. A
            // room with just an exhaust opening shows them on the exhaust row.
            bool first = true;
            const auto opening_row = [&](int caption, const TOeffE& opening) {
                const std::string kind = text1(caption) + ": ";
                const std::string text = f_CrossSectionText(opening.QS, true, true);
                if (report)
                    P_PrintRow3(y, first ? label + " " + title : "", kind, "", text, 7, false);
                else
                    P_PrintRow3(y, first ? label : "", first ? title : "", kind, text, 7, false);
                first = false;
            };
            if (room.RZulArtE.Code % 10 == 2) {
                opening_row(2751, room.RLOeffE[1]);
                // Called in the compact form, so the window lines stay clear of the label column;
                // the room number must be passed on, since the window data differ by room.
                P_PrintTiltWindows(y, 2, a, true, r);
                P_PrintHalfLines(y, 1);
            }
            if (room.RAblArtE.Code % 10 == 2) opening_row(72, room.RLOeffE[2]);
        }
        // The stops were set inside the pass and are taken back inside it, so each pass starts and
        // ends in the same state.
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintExhaustAppliances(int& y, std::int32_t a)
{
    if (f_OutputKind() == 0 || !valid_network(a) || !f_LvbHasZusAbl(a)) return;
    const TRaumE& room = EDaten.LvbE[a].RaumE[1];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, st[2775], {});
        for (int j = 1; j <= 2; ++j) {
            const TZusAblE& appliance = room.RZusAblE[j];
            // A negative category is an empty slot. The room has two slots, and either can be
            // filled without the other.
            if (appliance.Kategorie.Code < 0) continue;
            row(y, f_AuswahlText(appliance.Kategorie, {11410}),
                f_JoinTexts({maker_type(appliance), ": ", f_JoinTexts({text1(72), " ", f_FmtValueRecUnit(appliance.Volstrom)})}));
        }
        // The window is a property of the room and not of an appliance, so it comes once, after
        // both slots.
        P_PrintTiltWindows(y, 1, a, false, 1);
        P_PrintHalfLines(y, 1);
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintExhaustAppliancesCat3(int& y, std::int32_t a)
{
    if (f_OutputKind() == 0 || !valid_network(a) || !f_LvbHasZusAbl(a)) return;
    const TLvbE& n = EDaten.LvbE[a];
    const bool report = f_IsReportOutput(0);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // The third stop is at 70 and not at 100 as in the openings list, because the appliance
        // text fills the third column alone and the fourth stays empty.
        P_SetTabStops({3.77, 55, 70, 170});
        P_PrintTitle1(y, st[2775], {});
        for (int r = 1; r <= f_LvbRoomCount(a); ++r) {
            const TRaumE& room = n.RaumE[r];
            if (room.RBezE.Code < 0) continue;
            const std::string label = f_RoomLabel(a, r), title = f_LvbTitleShort(a, r);
            bool first = true;
            for (int j = 1; j <= 2; ++j) {
                const TZusAblE& appliance = room.RZusAblE[j];
                if (appliance.Kategorie.Code < 0) continue;
                const std::string makerType = maker_type(appliance);
                std::string value = f_AuswahlText(appliance.Kategorie, {11410});
                // Brackets are added only around an existing maker text. The value then reads as
                // category, maker in brackets, colon and flow, all in one cell.
                if (!makerType.empty()) value += " (" + makerType + ")";
                value += ": " + f_JoinTexts({text1(72), " ", f_FmtValueRecUnit(appliance.Volstrom)});
                if (report)
                    P_PrintRow3(y, first ? label + " " + title : "", value, "", "", 7, false);
                else
                    P_PrintRow3(y, first ? label : "", first ? title : "", value, "", 7, false);
                first = false;
            }
            // Reached for each room that exists, even one without exhaust appliances. The half
            // line therefore separates the rooms in any case, while the window lines depend on the
            // room's own data.
            P_PrintTiltWindows(y, 1, a, true, r);
            P_PrintHalfLines(y, 1);
        }
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}
