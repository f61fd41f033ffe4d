// The combustion-air part: its title, the heading and data section of a
// network and the appliances that draw air from it.
#include "printout/combustion_air_sections.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/room_graph.h"
#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/section_rows.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <string>
#include <utility>
#include <vector>

using vx::printout::row;

namespace {

// The superscript three is the single byte B3, so this text is in a single-byte character set and
// not in UTF-8. The slash after it ends the hex escape; a hex digit in that place would be read as
// part of the byte.
constexpr const char* kFlowUnit = "m\xB3/h";

using vx::print_text1;

// m3/h of the outside-air inlets of a room.
double inlet_flow(const TRaumE& room)
{
    double sum = 0;
    // Anzahl.Code is used here as a plain count, not as a list choice. Two inlets at 30 in the
    // first slot and one at 15 in the second give 2 * 30 + 1 * 15 = 75.
    for (int j = 1; j <= 2; ++j) sum += room.RALD[j].Anzahl.Code * room.RALD[j].ALDVol.Value;
    return sum;
}

std::string category_text(const TAuswahl& category) { return f_AuswahlText(category, {f_AwlIdWerzCategory()}); }

void project_rows(int& y)
{
    P_PrintProjectFileRow(y);
    P_PrintDateRow(y);
    P_PrintClerkRow(y);
}

// The message explaining a link kind; 0 for a kind without one.
std::int64_t link_message(int code)
{
    // Codes that differ by 5 share a message, as 10 and 15 do. A result of 0 makes
    // room_table_notes pass over the kind, so a new code without a case here would show up in the
    // room table but not in the legend.
    switch (code) {
    case 10: case 15: return 91350;
    case 11: case 16: return 91351;
    case 12: case 17: return 91352;
    case 20: case 25: return 91360;
    case 21: case 26: return 91361;
    case 22: case 27: case 120: case 125: return 91362;
    case 121: case 126: return 91363;
    case 30: return 91370;
    case 31: return 91371;
    case 40: return 91380;
    case 50: return 91390;
    default: return 0;
    }
}

// The link kinds of the rooms in order, each code once.
using TLinkKinds = std::vector<std::pair<int, std::string>>;

void add_link_kind(TLinkKinds& kinds, const TRaumE& room)
{
    // A room that is not linked to a target adds nothing to the legend, whatever its link kind
    // says.
    if (room.RVerbZuE.Code <= 0) return;
    const int code = room.RVerbArtE.Code;
    // Duplicates are found by code, not by text, and the first room with a code fixes its place.
    // Rooms with the codes 10, 20, 10 leave the entries 10, 20.
    for (const auto& k : kinds)
        if (k.first == code) return;
    kinds.emplace_back(code, f_AuswahlText(room.RVerbArtE, {11220}));
}

bool door_marked(int r, const TRaumE& room)
{
    // The first room never gets a mark, in line with room_cells, which fills the link cells only
    // from room 2 on.
    return r > 1 && f_IsRVerbDoorCode(room.RVerbArtE.Code) && f_RVerbCodeHighDigit(room.RVerbArtE.Code);
}

void legend_heading(int& y, int pass)
{
    // These stops replace those of the room table, so the last table row must be out before the
    // heading is printed. room_table_notes goes back to the default stops at its end.
    P_SetTabStops({18.85, 173.42});
    P_PrintHalfLines(y, 1);
    P_PrintParagraph(y, f_Text2(st[2540]) + ": ", pass, 0);
    P_PrintQuarterLines(y, 1);
}

void legend_entry(int& y, int pass, const std::string& label, const std::string& text)
{
    // Printing the label moves y down. Setting it back puts the paragraph beside the label,
    // indented by 30.16, and the next entry then starts below the paragraph.
    const int y0 = y;
    P_PrintLine(y, label);
    y = y0;
    P_PrintParagraph(y, text, pass, 30.16);
    P_PrintHalfLines(y, 1);
}

// The door note and the legend of the link kinds below the room table.
void room_table_notes(int& y, int pass, bool doorMarked, const TLinkKinds& kinds)
{
    // The report gets its layout from markup lines between the rows, the other output from tab
    // stops and indents. Both branches have to carry the same notes, so a change to one belongs in
    // the other as well.
    const bool report = f_IsReportOutput(0);
    if (doorMarked) {
        if (report)
            P_PrintLine(y, "<<<1>>>");
        else
            P_PrintHalfLines(y, 1);
        P_PrintParagraph(y, f_Text2(st[1185]) + ": " + f_MeldText(91316), pass, 0);
    }
    bool anyEntry = false;
    for (const auto& [code, text] : kinds) {
        const std::int64_t message = link_message(code);
        // A kind without a message leaves anyEntry as it is, so the heading is still printed
        // further down if no other kind brings one.
        if (message == 0) continue;
        if (report) {
            P_PrintLine(y, "<<<2>>>");
            P_PrintLine(y, f_Text2(st[2540]) + ": ");
            P_PrintLine(y, "<<<1>>>");
            row(y, text, f_MeldText(message));
            P_PrintLine(y, "<<<0>>>");
        } else {
            legend_heading(y, pass);
            legend_entry(y, pass, text, f_MeldText(message));
        }
        anyEntry = true;
    }
    if (report) {
        // The closing entry needs a heading even when no link kind has printed one, for example in
        // a network whose rooms have no links.
        if (!anyEntry) {
            P_PrintLine(y, "<<<2>>>");
            P_PrintLine(y, f_Text2(st[2540]) + ": ");
            P_PrintLine(y, "<<<1>>>");
        }
        // st[861] is also the heading of the load column in both room tables; its explanation
        // closes the legend whether or not there were link kinds.
        row(y, st[861], f_MeldText(42051));
        P_PrintLine(y, "<<<1>>>");
    } else {
        if (!anyEntry) legend_heading(y, pass);
        legend_entry(y, pass, f_Text1(st[861]), f_MeldText(42051));
    }
    // Undoes the stops of the table and of the legend, so that the next section does not inherit
    // them.
    P_SetDefaultTabStops();
    P_PrintBlankLines(y, 1);
}

void one_room_section(int& y, std::int32_t a, bool withTitle)
{
    const TLvbE& n = EDaten.LvbE[a];
    const TRaumE& room = n.RaumE[1];
    // f_BlockPass decides for each pass whether the body runs. The body can therefore run more
    // than once and must build its content afresh each time, without carrying anything over from
    // the pass before.
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) P_PrintTitle1(y, f_AuswahlText(n.LvbKategorie, {11010}), {"SB_Ab_Lvb"});
        if (f_RaumHasFenster(a, 1)) row(y, st[833], st[1622]);
        row(y, st[2078], f_FmtValueRecUnit(room.RVolE));
        const std::string output = f_RoomHeatOutputText(a, 1, true);
        row(y, st[1748], output);
        const std::string load = f_FmtPower(f_LvbVbrLoad(a, "123456789"));
        // The two are compared as printed texts, not as numbers. A load that differs from the
        // output only in digits lost by formatting gives no second row.
        if (load != output) row(y, f_Text(st[860]), load);
        // The inlet row needs both category 1 and an inlet in the network; the flow shown is that
        // of room 1 alone.
        if (f_IsLvbKategorie1(a) && f_LvbRALDVorh(a))
            row(y, f_Text2(st[167]), f_FmtValueUnit(6, 1, inlet_flow(room)));
        row(y, st[2751], f_OpeningLine(1, a, 1, 1));
        row(y, st[72], f_OpeningLine(2, a, 1, 1));
        if (!f_IsLvbKategorie2(a)) row(y, st[2775], f_RoomFlowText(a, 1, true));
        P_PrintBlankLines(y, 1);
    }
}

// The cells of one table row as finished text, shared by both forms of the room table. The header
// rows fill the fields by position, so a field that is moved or inserted here must be moved or
// inserted in those brace lists too.
struct TRoomCells {
    std::string Name, Windows, Volume, Output, Load, Kind, Door, Target, Inlets, Openings1, Openings2, Flow;
};

TRoomCells room_cells(std::int32_t a, int r)
{
    const TRaumE& room = EDaten.LvbE[a].RaumE[r];
    TRoomCells c;
    // The code in CommonData0 selects the list of room names by offset: code 0 reads list 11040,
    // code 1 reads list 11041.
    c.Name = f_AuswahlText(room.RBezE, {11040 + CommonData0.AlterRaumBez.Code});
    c.Windows = f_RaumHasFenster(a, r) ? "X" : "";
    c.Volume = f_FmtFloat(room.RVolE.Value);
    c.Output = f_RoomHeatOutputText(a, r, false);
    c.Load = f_FmtFloat(f_RaumVbrLoad(a, r, "123456789"));
    // The first room keeps empty link cells; links are shown from the second room on, as a link
    // from that room to its target.
    if (r > 1) {
        c.Kind = f_AuswahlText(room.RVerbArtE, {11220});
        c.Door = door_marked(r, room) ? "X" : "";
        c.Target = f_PrintSafeText(room.RVerbZuE.Text);
    }
    const double inlets = inlet_flow(room);
    // A dash stands for a room without inlet flow. The cell is filled in any case, but the tables
    // print it only when the network has inlets.
    c.Inlets = inlets > 0 ? f_FmtFloat(inlets) : "-";
    c.Openings1 = f_RoomOpeningsText(1, a, r);
    c.Openings2 = f_RoomOpeningsText(2, a, r);
    c.Flow = f_RoomFlowText(a, r, false);
    return c;
}

void room_table_canvas(int& y, std::int32_t a, bool withTitle, int pass)
{
    const TLvbE& n = EDaten.LvbE[a];
    const bool inlets = f_LvbRALDVorh(a);
    // The first eight stops are the same in both layouts. After them the columns run to the same
    // right end at 173.42, in steps of 15.08 with the inlet column and 18.85 without it.
    if (inlets)
        P_SetTabStops({3.77, 30.16, 37.7, 49.01, 60.32, 71.63, 79.17, 86.71, 113.1, 128.18, 143.26, 158.34, 173.42});
    else
        P_SetTabStops({3.77, 30.16, 37.7, 49.01, 60.32, 71.63, 79.17, 86.71, 116.87, 135.72, 154.57, 173.42});
    if (withTitle) P_PrintTitle1(y, f_AuswahlText(n.LvbKategorie, {11010}), {"SB_Ab_Lvb"});
    // Header and data rows go through the same lambda, so they cannot differ in their columns. The
    // mask has one bit set per cell after the label, 0xFFF for twelve and 0x7FF for eleven; a
    // change in the number of cells needs a new mask and new tab stops.
    const auto table_row = [&](const std::string& label, const TRoomCells& c) {
        if (inlets)
            P_PrintRow12(y, label, c.Name, c.Windows, c.Volume, c.Output, c.Load, c.Kind, c.Door, c.Target, c.Inlets,
                         c.Openings1, c.Openings2, c.Flow, 0xFFF, false);
        else
            P_PrintRow11(y, label, c.Name, c.Windows, c.Volume, c.Output, c.Load, c.Kind, c.Door, c.Target,
                         c.Openings1, c.Openings2, c.Flow, 0x7FF, false);
    };
    table_row("", {print_text1(2077), print_text1(836), print_text1(2552), print_text1(1753), f_Text(st[861]), print_text1(2489), "", print_text1(2772), print_text1(167), print_text1(2767),
                   print_text1(81), print_text1(2776)});
    table_row("", {"", "", "m\xB3", "kW", "kW", "", "", "", kFlowUnit, "", "", kFlowUnit});
    P_PrintRule(y, 0, 0);
    TLinkKinds kinds;
    bool doorMarked = false;
    for (int r = 1; r <= f_LvbRoomCount(a); ++r) {
        const TRaumE& room = n.RaumE[r];
        // A negative name code marks a slot without a room. The label is made from the slot number
        // r and not from a count of printed rows, so skipping a slot does not relabel the rooms
        // after it.
        if (room.RBezE.Code < 0) continue;
        const TRoomCells c = room_cells(a, r);
        table_row(f_RoomLabel(a, r), c);
        // The legend is gathered while the rows are printed, so it lists the link kinds in the
        // order in which the rooms use them.
        add_link_kind(kinds, room);
        if (!c.Door.empty()) doorMarked = true;
    }
    room_table_notes(y, pass, doorMarked, kinds);
}

void room_table_report(int& y, std::int32_t a, bool withTitle, int pass)
{
    const TLvbE& n = EDaten.LvbE[a];
    const bool inlets = f_LvbRALDVorh(a);
    if (withTitle) P_PrintTitle1(y, f_AuswahlText(n.LvbKategorie, {11010}), {"SB_Ab_Lvb"});
    // Kind, door mark and target share one cell here, which leaves ten or nine cells instead of
    // twelve or eleven. The Kind, Door and Target fields of c are not read; the caller gives their
    // common caption as link.
    const auto header_row = [&](const TRoomCells& c, const std::string& link) {
        const std::string name = f_PadToWidth(c.Name, 115);
        // Without the inlet column the freed width goes mainly to the link cell, which grows from
        // 100 to 150.
        const std::string windows = f_FitToWidth(c.Windows, inlets ? 30 : 35);
        const std::string linkCell = f_PadToWidth(link, inlets ? 100 : 150);
        if (inlets)
            P_PrintRow10(y, "<<<Ref4>>>", name, windows, f_FitToWidth(c.Volume, 40), f_FitToWidth(c.Output, 40),
                         f_FitToWidth(c.Load, 40), linkCell, f_FitToWidth(c.Inlets, 40),
                         f_FitToWidth(c.Openings1, 40), f_FitToWidth(c.Openings2, 40), f_FitToWidth(c.Flow, 35),
                         0x3FF, false);
        else
            P_PrintRow9(y, "<<<Ref4>>>", name, windows, f_FitToWidth(c.Volume, 40), f_FitToWidth(c.Output, 40),
                        f_FitToWidth(c.Load, 40), linkCell, f_FitToWidth(c.Openings1, 40),
                        f_FitToWidth(c.Openings2, 35), f_FitToWidth(c.Flow, 40), 0x1FF, false);
    };
    header_row({print_text1(2077), print_text1(836), print_text1(2552), print_text1(1753), f_Text(st[861]), "", "", "", print_text1(167), print_text1(2767), print_text1(81),
                print_text1(2776)},
               f_JoinTexts({print_text1(2489), " ", print_text1(2772)}));
    header_row({"", "", "m\xB3", "kW", "kW", "", "", "", kFlowUnit, "", "", kFlowUnit}, "");
    // These markup lines separate the header from the data rows, and their order counts: the rule
    // line stands between the two others.
    for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) P_PrintLine(y, line);
    TLinkKinds kinds;
    bool doorMarked = false;
    for (int r = 1; r <= f_LvbRoomCount(a); ++r) {
        const TRaumE& room = n.RaumE[r];
        if (room.RBezE.Code < 0) continue;
        const TRoomCells c = room_cells(a, r);
        const auto cell = [](const std::string& s) { return f_PadToWidth(s, 10); };
        // A data row is built as one text with tabs between the fields and handed over as a single
        // cell, unlike the header with its separate cells. The fields must keep the header's
        // order, with the label and the name together in the first one.
        std::string value = f_RoomLabel(a, r) + " " + f_FitToWidth(c.Name, 90) + " \t" + c.Windows;
        value += "\t" + cell(c.Volume) + "\t" + cell(c.Output) + "\t" + cell(c.Load);
        // The three link texts are padded one by one and then fitted as a whole, so a long target
        // is held to the common width of 120 or 160 and cannot push the later fields aside.
        value += "\t" + f_FitToWidth(f_JoinTexts({cell(c.Kind), " ", cell(c.Door), " ", cell(c.Target)}),
                                     inlets ? 120 : 160);
        if (inlets) value += "\t" + cell(c.Inlets);
        value += "\t" + cell(c.Openings1) + "\t" + cell(c.Openings2) + "\t" + cell(c.Flow);
        P_PrintRow1(y, "<<<Ref4>>>", value, 1, false);
        add_link_kind(kinds, room);
        if (!c.Door.empty()) doorMarked = true;
    }
    room_table_notes(y, pass, doorMarked, kinds);
}

// The fireplace opening area of an open fireplace, m2.
template <typename T>
double opening_area(const T& f)
{
    // A template because heat generators and the fireplaces of a room are different record types
    // that carry the same outline fields.
    return f_CrossSectionFromOutline(f.OKSeiten.Code, f.OKBoForm.Code, f.OKOeForm.Code, f.OKBoA.Value, f.OKBoB.Value,
                                     f.OKOeH.Value);
}

std::string fireplace_value(std::int32_t a, double area)
{
    // The rate depends on the number of appliances in the network as well as on the area. A count
    // factor of 40, for example, gives 40 * 0.625 = 25, printed as a power with the area in
    // brackets behind it.
    const double rate = f_VbrCountFactor(f_LvbApplianceCount(a, ""), area) * 0.625;
    return f_FmtPower(rate) + " (" + f_FmtValueUnit(2, 2, area) + ")";
}

// The value with its combustion-air equivalent in brackets when that differs.
std::string with_equivalent(const std::string& value, double equivalent)
{
    // The comparison is made on the formatted text, so an equivalent that prints the same as the
    // value is not repeated. One that formats to blanks is dropped too, which avoids empty
    // brackets.
    const std::string e = f_FmtPower(equivalent);
    if (e == value || vx::trim_blanks(e).empty()) return value;
    return f_JoinTexts({value, " ", "(" + e + ")"});
}

std::string heater_value(std::int32_t a, std::int32_t s)
{
    const TWerzE& we = EDaten.WerzE[s];
    const int k = we.Kategorie.Code;
    // Integer division catches the categories 80 to 89, the open fireplaces. They are rated by
    // their opening area and leave here, before the nominal output is looked at.
    if (k / 10 == 8) {
        const double area = opening_area(we);
        return with_equivalent(fireplace_value(a, area), f_VbrKindFactor(k, f_LvbFireplaceAirRate(a, area)));
    }
    // A heater that is not sized by its nominal output shows a fixed text instead of a number. The
    // equivalent is still worked out below and then stands in brackets behind that text.
    const std::string value = f_WerzSizedByQN(s) ? f_FmtValueRecUnit(we.QN[2]) : f_Text1(st[1327]);
    // The nominal output is the starting value, so a category without a branch below gets brackets
    // only if its value prints differently. Category 91 uses eight times the fuel flow, rounded to
    // one decimal: 1.26 gives 10.08 and so 10.1. Categories 50 to 54 take fuel and efficiency into
    // account once a type is chosen, and otherwise just the category and the output. Category 100
    // goes by its combustion-air volume.
    double equivalent = we.QN[2].Value;
    if (k == 91)
        equivalent = f_RoundDecimals(1, 8.0 * we.GO.Brennstoffdurchsatz.Value);
    else if (k >= 50 && k <= 54)
        equivalent = we.Typ.Code > 0 ? f_VbrEquivLoad(k, we.Brennstoff.Code, we.QN[2].Value, we.Eta[2].Value)
                                     : f_VbrKindFactor(k, we.QN[2].Value);
    else if (k == 100)
        equivalent = f_VbrLoadFromAirFlow(f_HeaterCombustionAirVolume(vx::heater_combustion_of(s), 2));
    return with_equivalent(value, equivalent);
}

std::string fireplace_row_value(std::int32_t a, const TZusFeuE& f)
{
    // The same split as in heater_value, but the equivalent is read from the record's FQN and not
    // computed here.
    if (f.Kategorie.Code / 10 == 8) {
        const double area = opening_area(f);
        return with_equivalent(fireplace_value(a, area), f.FQN.Value);
    }
    return with_equivalent(f_FmtValueRecUnit(f.QN), f.FQN.Value);
}

// The heat generators of installation room a; letters without a data set
// are left out.
std::vector<std::int32_t> network_heaters(std::int32_t a)
{
    std::vector<std::int32_t> sets;
    // Without code 2 the network has no heat generators from an installation room, and the callers
    // go on with the fireplaces entered in the rooms.
    if (EDaten.LvbE[a].MitBezugsWerz.Code != 2) return sets;
    const std::int32_t index = f_WARaumRevIndex(a);
    if (index < 1 || index > 30) return sets;
    // Each character of the text is one heater letter, turned into a number and then into the
    // index of its data set. The result keeps the order of the text, and the range check protects
    // the later access to EDaten.WerzE.
    for (const char ch : EDaten.E2B.WARaumES[index].Text) {
        const std::int32_t s = f_WerzSetOfLetter(f_DigitValue(ch));
        if (s >= 1 && s <= 30) sets.push_back(s);
    }
    return sets;
}

} // namespace

void P_PrintAirPartTitle(int& y, bool blankLinesFirst)
{
    if (f_OutputKind() == 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // The blank lines lie inside the block, so they are part of what a pass covers, together
        // with the title.
        if (blankLinesFirst) P_PrintBlankLines(y, 2);
        P_PrintTitle0(y, st[2497], {});
        project_rows(y);
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintNetworkTitle(int& y, std::int32_t a, bool blankLinesFirst)
{
    // The check comes before the reference to EDaten.LvbE[a] is taken, so an invalid number never
    // reaches the array; y stays as it was.
    if (f_OutputKind() == 0 || !valid_network(a)) return;
    const TLvbE& n = EDaten.LvbE[a];
    // A copy, because the placeholder is replaced in it and the text table must stay as it is for
    // the next network.
    std::string title = st[2498];
    vx::replace_all(title, "%%", f_AuswahlText(CommonData2.NormVbrLvb, {1330}));
    // The letter tells networks apart and is left out when there is only one installation room.
    if (f_WARaumCount() > 1) title += " " + f_LetterTitleA(a);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (blankLinesFirst) P_PrintBlankLines(y, 2);
        P_PrintTitle0(y, title, {});
        if (CommonData1.GutachterModus.Code == 2) row(y, st[1964], st[924]);
        project_rows(y);
        row(y, st[1300], f_AuswahlText(n.LvbKategorie, {11010}));
        // Category 2 has neither a usage unit nor a house type in its heading. The N50 row is
        // narrower still and appears only for house type 8.
        if (!f_IsLvbKategorie2(a)) {
            P_PrintHalfLines(y, 1);
            row(y, f_Text("Beschreibung Nutzungseinheit"), f_AuswahlText(n.LvbVLNutz, {11080}));
            row(y, f_Text("Haustyp"), f_AuswahlText(n.LvbVLHaustyp, {11090}));
            if (n.LvbVLHaustyp.Code == 8) row(y, f_Text(st[1668]), f_FmtValueRecUnit(n.LvbN50));
        }
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintNetworkSection(int& y, std::int32_t a, bool withTitle)
{
    // The choice is made once here for callers that do not care about the form; both forms can
    // also be called directly.
    if (f_IsReportOutput(0))
        P_PrintNetworkSectionReport(y, a, withTitle);
    else
        P_PrintNetworkSectionCanvas(y, a, withTitle);
}

namespace {
// A network of one room prints its room section; a network of several rooms
// prints the room table in the form of the output.
void network_section(int& y, std::int32_t a, bool withTitle, void (*room_table)(int&, std::int32_t, bool, int))
{
    if (f_OutputKind() == 0 || !valid_network(a)) return;
    // Networks outside category 3 take the one-room layout, and room_table is then not called, so
    // both public forms print the same for them.
    if (!f_IsLvbKategorie3(a)) {
        one_room_section(y, a, withTitle);
        return;
    }
    for (int pass = 1; pass <= 2; ++pass)
        if (f_BlockPass(pass, y)) room_table(y, a, withTitle, pass);
}
} // namespace

void P_PrintNetworkSectionCanvas(int& y, std::int32_t a, bool withTitle)
{
    network_section(y, a, withTitle, room_table_canvas);
}

void P_PrintNetworkSectionReport(int& y, std::int32_t a, bool withTitle)
{
    network_section(y, a, withTitle, room_table_report);
}

void P_PrintNetworkHeaters(int& y, std::int32_t a, bool withTitle)
{
    if (f_OutputKind() == 0 || !valid_network(a)) return;
    // Only the first room is read here. Networks whose other rooms may hold appliances are covered
    // by P_PrintNetworkHeatersCat3.
    const TRaumE& room = EDaten.LvbE[a].RaumE[1];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTabStops({55, 100, 170});
        if (withTitle) P_PrintTitle1(y, st[2641], {"SB_Ab_Wer"});
        // Heat generators of the installation room come first, then the fireplaces entered in the
        // room itself.
        for (const std::int32_t s : network_heaters(a))
            row(y, category_text(EDaten.WerzE[s].Kategorie), heater_value(a, s));
        for (int i = 1; i <= 2; ++i) {
            const TZusFeuE& f = room.RZusFeuE[i];
            // A negative category marks an empty slot; code 0 still counts as an entry.
            if (f.Kategorie.Code >= 0) row(y, category_text(f.Kategorie), fireplace_row_value(a, f));
        }
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintNetworkHeatersCat3(int& y, std::int32_t a, bool withTitle)
{
    if (f_OutputKind() == 0 || !valid_network(a)) return;
    const TLvbE& n = EDaten.LvbE[a];
    const bool report = f_IsReportOutput(0);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetTabStops({3.77, 55, 100, 170});
        if (withTitle) P_PrintTitle1(y, st[2641], {"SB_Ab_Wer"});
        for (int r = 1; r <= f_LvbRoomCount(a); ++r) {
            const TRaumE& room = n.RaumE[r];
            if (room.RBezE.Code < 0) continue;
            const std::string label = f_RoomLabel(a, r), title = f_LvbTitleShort(a, r);
            // Set anew for each room, so that label and title stand only on the room's first
            // appliance. A room without appliances leaves no row at all.
            bool first = true;
            const auto appliance = [&](const std::string& kind, const std::string& value) {
                // The report joins label and title in the first cell and leaves one cell empty;
                // the other output gives each its own column. Both calls therefore fill the same
                // number of cells and can use the same mask.
                if (report)
                    P_PrintRow3(y, first ? label + " " + title : "", kind, "", value, 7, false);
                else
                    P_PrintRow3(y, first ? label : "", first ? title : "", kind, value, 7, false);
                first = false;
            };
            // The heat generators belong to the installation room, which is room 1 of the network;
            // without this test they would be repeated for each room.
            if (r == 1)
                for (const std::int32_t s : network_heaters(a))
                    if (EDaten.WerzE[s].Kategorie.Code != 50)
                        appliance(category_text(EDaten.WerzE[s].Kategorie), heater_value(a, s));
            for (int i = 1; i <= 2; ++i) {
                const TZusFeuE& f = room.RZusFeuE[i];
                if (f.Kategorie.Code >= 0 && f.Kategorie.Code != 50)
                    appliance(category_text(f.Kategorie), fireplace_row_value(a, f));
            }
        }
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}
