/*
 * Prints the flue part of the calculation: an item's product with its wall build-up, designation
 * and approvals, then its fittings, height and lengths, and the run of the chimney or its
 * extension piece. The three block sections share one frame: they return early without an output
 * kind or a valid item or run, then go through two passes and print in those that f_BlockPass
 * admits, moving the caller's y down row by row. The helpers for wall, fittings and approvals open
 * no block of their own and rely on the caller's pass. Input comes from the global record EDaten,
 * tab stops and indent from the shared DruCtrl.
 */
#include "printout/flue_sections.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "chimney/pages/page_services.h"
#include "core/codes/codes.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "modules/soot_fire/soot_fire.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/section_rows.h"
#include "shell/shell_service.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <string>

using vx::printout::report_line;
using vx::printout::row;
using vx::printout::value;

namespace {

bool valid_item(std::int32_t a) { return vx::flue_items::flue(a); }
// Kind 1 is the connecting piece; an item of another kind is titled and printed as a chimney
// section.
bool is_connector(std::int32_t a) { return f_AKItemKind2(a) == 1; }

std::string material(const TSchichtE& s) { return f_AuswahlText(s.Mat, {8512}); }

// The layer rule of a table: report rule lines, on the canvas a rule from
// tab stop 1 to the given stop.
void layer_rule(int& y, int toStop)
{
    // toStop matters on the canvas only, since the report rule takes no width. Callers pass the
    // stop of their table's last column: 4 for the additional layers, 5 for the wall build-up.
    if (f_IsReportOutput(0))
        vx::printout::report_rule(y);
    else
        P_PrintRule(y, DruCtrl.TabStopsMm[1], DruCtrl.TabStopsMm[toStop]);
}

// The report header of a layer table: label, the three column captions.
void report_layer_header(int& y, const std::string& label)
{
    // The columns are spaced by padding and tabs inside the texts. The layer rows printed beneath
    // pad to widths of their own (150, then 30 or 60), so change the widths of header and rows
    // together.
    vx::printout::report_rule(y);
    P_PrintRow3(y, label, f_PadToWidth(f_Text1(st[1559]), 60), "\t\t\t" + f_PadToWidth(f_Text1(st[618]), 60),
                st[2582], 7, false);
    vx::printout::report_rule(y);
}

// The lengths by region, or their shares.
void region_rows(int& y, bool lengths, const vx::Arr<TZahl, 1, 3>& len, const vx::Arr<TZahl, 1, 3>& share)
{
    // Lengths and shares are alternatives: the flag picks one array with its three captions and
    // the other is not printed. Callers derive the flag from a code equal to 1 in CommonData0.
    if (lengths) {
        row(y, st[1419], value(len[1]));
        row(y, st[1420], value(len[2]));
        row(y, st[1421], value(len[3]));
    } else {
        row(y, st[230], value(share[1]));
        row(y, st[231], value(share[2]));
        row(y, st[232], value(share[3]));
    }
}

// The additional layers of region j of the chimney run.
void additional_layers(int& y, const std::string& label, int j)
{
    const bool report = f_IsReportOutput(0);
    if (report) {
        report_layer_header(y, label);
    } else {
        layer_rule(y, 4);
        P_PrintRow3(y, label, st[1559], st[618], st[2582], 7, false);
        layer_rule(y, 4);
    }
    // The label stands in the header row only, so the layer rows pass an empty one and stay
    // grouped beneath it.
    for (int i = 1; i <= 6; ++i) {
        const TSchichtE& s = EDaten.SZusSchicht(j, i);
        // A slot with a negative material code is skipped and does not end the table: with slot 2
        // negative and slot 3 filled, slot 3 still prints.
        if (s.Mat.Code < 0) continue;
        if (report) {
            P_PrintRow3(y, "", f_FitToWidth(material(s), 150), "\t" + f_PadToWidth(value(s.Dicke), 30),
                        "\t" + value(s.Wlz), 7, false);
            P_PrintLine(y, "<<<0>>>");
        } else {
            P_PrintRow3(y, "", material(s), value(s.Dicke), value(s.Wlz), 7, false);
        }
    }
    layer_rule(y, 4);
}

} // namespace

void P_PrintWallBuildUp(int& y, std::int32_t a, int f)
{
    // f indexes MArt, Schicht, Mantel and IWRauh below, so anything but cross-section 1 or 2 has
    // to leave here. No block is opened: call this from within an admitted pass, as
    // P_PrintConnectorChimneySection does.
    if (!valid_item(a) || f < 1 || f > 2) return;
    const TAKManE& p = EDaten.AKManE[a];
    const std::string m = f_AuswahlText(p.MArt[f], {8500});
    const bool report = f_IsReportOutput(0);
    // The wall kind decides the form. Kind 1 prints a table of up to six layers, kind 2 prints
    // plain rows with the material taken from layer slot 1, and other kinds print nothing. Both
    // printed forms end with the IWRauh row.
    switch (p.MArt[f].Code) {
    case 1:
        if (report) {
            report_layer_header(y, m);
        } else {
            layer_rule(y, 5);
            P_PrintRow4(y, m, st[1559], "", st[618], st[2582], 15, false);
            layer_rule(y, 5);
        }
        for (int i = 1; i <= 6; ++i) {
            const TSchichtE& s = p.Schicht(f, i);
            if (s.Mat.Code < 0) continue;
            // A ventilated layer is printed with its thickness but without a Wlz value. In the
            // report the row then has one column less and the thickness is padded to 60 instead of
            // 30.
            const bool gap = f_RiSpaVentilated(s.Mat.Code);
            if (report) {
                const std::string mat = f_FitToWidth(material(s), 150);
                if (gap)
                    P_PrintRow2(y, "", mat, "\t" + f_PadToWidth(value(s.Dicke), 60), 3, false);
                else
                    P_PrintRow3(y, "", mat, "\t" + f_PadToWidth(value(s.Dicke), 30), "\t" + value(s.Wlz), 7, false);
                P_PrintLine(y, "<<<0>>>");
            } else if (gap) {
                P_PrintRow3(y, "", material(s), "", value(s.Dicke), 7, false);
            } else {
                P_PrintRow4(y, "", material(s), "", value(s.Dicke), value(s.Wlz), 15, false);
            }
        }
        layer_rule(y, 5);
        row(y, st[2028], value(p.IWRauh[f]));
        break;
    case 2:
        row(y, f_Text1(st[2574]), value(p.Mantel[f].Wdw));
        row(y, f_Text1(st[616]), value(p.Mantel[f].Dicke));
        row(y, st[1269], material(p.Schicht(f, 1)));
        row(y, st[2028], value(p.IWRauh[f]));
        break;
    default: break;
    }
}

bool P_PrintApprovalRows(std::int32_t a, int& y, bool)
{
    if (!valid_item(a)) return false;
    // Has to come before the texts are copied into the list below, because the copies would not
    // follow a later update.
    f_UpdateApprovalTexts(a);
    const TAKManE& p = EDaten.AKManE[a];
    std::vector<std::string> texts;
    // The order of this list is the order in print: LE1, LE2, CE, Z1 and, where it was added, Z2.
    for (const TString* s : {&p.BezLE1, &p.BezLE2, &p.BezCE, &p.BezZ1}) texts.push_back(s->Text);
    // The second additional approval belongs to the first.
    if (!p.BezZ1.Text.empty()) texts.push_back(p.BezZ2.Text);
    // BezZ2 needs no test here: it is in the list only when BezZ1 has text, and that already makes
    // the condition true.
    if (!p.BezLE1.Text.empty() || !p.BezLE2.Text.empty() || !p.BezCE.Text.empty() || !p.BezZ1.Text.empty())
        report_line(y, "<<<1>>>");
    bool printed = false;
    for (const std::string& t : texts) {
        if (t.empty()) continue;
        // The caption depends on what has been printed, not on the position in the list. With LE1
        // and LE2 empty and CE and Z1 filled, CE gets st[2537] and Z1 gets st[2465] with a lowered
        // first letter.
        row(y, printed ? f_LowerFirst(f_Text1(st[2465])) : st[2537], f_PrintSafeText(t));
        printed = true;
    }
    return printed;
}

// The product's designation, and for a chimney the designations after the
// other norms beneath it.
static void P_PrintDesignationRows(std::int32_t a, int& y, bool connector)
{
    const std::string caption = f_ProductTypeCaption1(a);
    std::string designation;
    if (connector) {
        f_Designation(a, designation);
        row(y, caption, designation);
    } else {
        // The calculation has to run before f_IvsSootFireOk is asked. When the check holds,
        // IvsDesignation replaces the product's own designation and the row for the other norms is
        // left out.
        P_IvsSootFireCalc();
        if (f_IvsSootFireOk()) {
            row(y, caption, IvsDesignation);
        } else {
            f_Designation(a, designation);
            row(y, caption, designation);
            if (f_HasDesignation(a)) {
                // The designations for all norms begin with the product's
                // own, printed in the row above: a reviewer would read it twice.
                // The row goes on under the same label with the others
                // (the installation norm's), each headed by its norm.
                const std::string all = f_DesignationAllNorms(a);
                // Searching backwards from position 0 tests the start of the text only. An empty
                // designation would match any text, hence the first condition. Example:
                // designation "A1" and all "A1", line break, "B2" leave a line break and "B2"; the
                // next step removes the break and "B2" is printed. Without a match the whole text
                // goes out under its own caption.
                const bool ownFirst = !designation.empty() && all.rfind(designation, 0) == 0;
                std::string others = ownFirst ? all.substr(designation.size()) : all;
                if (others.rfind("\r\n", 0) == 0) others.erase(0, 2);
                row(y, ownFirst ? std::string() : f_ProductTypeCaption2(a), others);
                // On the canvas the line printer moves on by each line of
                // the value; elsewhere it sets the second line below its
                // row without moving on: the room is made here, or the
                // next title would sit on it.
                if (others.find("\r\n") != std::string::npos && !f_IsCanvasOutput(0)) P_PrintHalfLines(y, 2);
            }
        }
    }
}

void P_PrintConnectorChimneySection(std::int32_t a, int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !valid_item(a)) return;
    const bool connector = is_connector(a);
    // This condition on the heat generators drops the section for connecting pieces only; chimney
    // items go on.
    if (connector && f_AllWerzC10BW()) return;
    const TAKManE& p = EDaten.AKManE[a];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // Without a connecting piece the section still takes half a line in an admitted pass.
        // P_PrintConnectorChimneyGeometry returns before its passes in the same case and takes no
        // room.
        if (connector && !f_HasVerbst()) {
            P_PrintHalfLines(y, 1);
            continue;
        }
        std::string gapLetters;
        if (connector)
            P_VManAirGapLetters(a, gapLetters);
        else
            P_SManAirGapLetters(a, gapLetters);
        // Only whether there are letters counts. With an air gap the cross-sections get
        // subheadings and are printed even where f_AKManUsesSection says no; without one, unused
        // cross-sections are skipped and no subheading appears.
        const bool g = !gapLetters.empty();
        if (withTitle) {
            std::string title;
            if (connector) {
                // Connecting pieces follow the chimney items in the numbering, while their title
                // texts start again at 1: item 34 reads entry 1, item 95 reads entry 62. An index
                // outside 1 to 62 passes an empty text instead of reading beyond the table.
                const std::int32_t v = a - 33;
                title = f_VerTitle(a, 0, st[355], v >= 1 && v <= 62 ? EDaten.E2B.VManES[v].Text : std::string());
            } else {
                P_AKManProductText(a, 0, st[355], title, a <= 33 ? EDaten.E2B.SManES[a].Text : std::string());
            }
            // The annular picture is wanted only for a chimney built as a shaft with pipe that has
            // more than one section; otherwise the picture list ends with an empty name.
            const std::string annular = !connector && f_AKManIsShaftWithPipe(a) && f_AKManSectionCount(a) > 1
                                            ? f_AnnularFlowPicName(p.RiSpaMatE.Code)
                                            : std::string();
            P_PrintTitle1(y, title,
                          {connector ? "SB_Ab_VerB" : "SB_Ab_SchB",
                           f_SystemCategoryPicName(f_SKatNormCode(p.Kategorie.Code)), f_MoistureClassPicName(p.FU.Code),
                           f_PressureClassPicName(p.NPH.Code), annular});
        }
        TAuswahl category{};
        P_CopyAKKategorie(p.Kategorie, category);
        row(y, st[1300], f_AuswahlText(category, {connector ? 8012 : f_AwlId8014()}));
        const std::string maker = f_JoinTexts({f_ProductMakerText(p.Hersteller), ", ", f_SelectionText(p.Typ)});
        row(y, f_JoinTexts({f_Text1(st[1166]), ", ", f_Text1(st[2420])}), f_PrintSafeText(maker));
        const int e = f_AKManFlueSection(a);
        // Raises a start below 1 to 1, so that f stays a valid index. A start of 2 prints
        // cross-section 2 alone.
        for (int f = std::max(e, 1); f <= 2; ++f) {
            if (!g && !f_AKManUsesSection(a, f)) continue;
            if (g) {
                report_line(y, "<<<1>>>");
                P_PrintHalfLines(y, 1);
                if (f == 1)
                    P_PrintTitle3(y, f_VerKindText(a, 1, false));
                else if (connector)
                    P_PrintTitle3(y, f_Text1(st[1524]) + " " + f_EncloseText(f_Text1(st[2492]), "(", ")"));
                else
                    P_PrintTitle3(y, f_VerKindText(a, 2, false));
                report_line(y, "<<<0>>>");
                P_PrintQuarterLines(y, 1);
            }
            // The indent is state shared through DruCtrl, so it is set off here, after the
            // subheading, and again after the wall build-up, whatever those calls left behind.
            DruCtrl.IndentOn = false;
            // The size name and the order number are printed only for an active wall part;
            // otherwise the row holds the bare section text.
            const bool active = f_IsActiveWallPart(a, f);
            std::string section = f_ProductSectionText(f_AKItemKind2(a), f, a);
            if (active && !p.QS[f].NWBez.Text.empty()) section += " (" + f_PrintSafeText(p.QS[f].NWBez.Text) + ")";
            row(y, st[2020], section);
            if (active && !p.QS[f].BestellNummer.Text.empty())
                row(y, st[418], f_PrintSafeText(p.QS[f].BestellNummer.Text));
            // The ratio of the ceramic-liner module, a German-only row.
            if (f_RealGT(p.TessmarQV.Value, 0) && f_TessmarApplicable() && f_LanguageGerman())
                row(y, "Querschnittsverh. Luft/Abgas", value(p.TessmarQV));
            P_PrintWallBuildUp(y, a, f);
            if (!connector && f == 1 && f_AKManIsShaftWithPipe(a)) row(y, st[2115], f_PrintSafeText(p.RiSpaMatE.Text));
            DruCtrl.IndentOn = false;
        }
        report_line(y, "<<<1>>>");
        P_PrintHalfLines(y, 1);
        P_PrintDesignationRows(a, y, connector);
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        // The result is not used: the half lines around the approvals are spent whether or not a
        // row was printed.
        P_PrintApprovalRows(a, y, true);
        P_PrintHalfLines(y, 1);
    }
}

void P_PrintFittingRows(int& y, const vx::Arr<TWidE, 1, 9>& rows, bool ninthRowToo)
{
    // Remembers whether a row was listed. Only the first one carries the caption, and when none
    // was, a single row says that nothing is stated.
    bool any = false;
    for (int r = 1; r <= 9; ++r) {
        const TWidE& w = rows[r];
        // A row is listed when its count code is positive. Row 9 needs more if ninthRowToo is
        // false: its Art code must exceed 999999. Rows 1 to 8 pass without that test.
        const bool listed = w.Anz.Code > 0 && (r <= (ninthRowToo ? 9 : 8) || w.Art.Code > 999999);
        if (!listed) continue;
        row(y, any ? std::string() : st[2650], f_WidthText(w, f_WidRowCaptionId(r)));
        any = true;
    }
    if (!any) row(y, st[2650], f_TextNotStated());
}

void P_PrintConnectorChimneyGeometry(std::int32_t a, int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !valid_item(a)) return;
    const bool connector = is_connector(a);
    if (connector && (f_AllWerzC10BW() || !f_HasVerbst())) return;
    const TAKGeoE& g = EDaten.AKGeoE[a];
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) {
            std::string title;
            if (connector) {
                const std::int32_t v = a - 33;
                title = f_VerTitle(a, 0, st[983], v >= 1 && v <= 62 ? EDaten.E2B.VGeoES[v].Text : std::string());
            } else {
                P_AKManProductText(a, 0, st[983], title, a <= 33 ? EDaten.E2B.SGeoES[a].Text : std::string());
            }
            P_PrintTitle1(y, title, {connector ? "SB_Ab_VerG" : "SB_Ab_SchG"});
        }
        P_PrintFittingRows(y, g.Wid, false);
        // The height is printed without its sign, and a word in the next column takes the sign's
        // place: -1.5 becomes 1.5 followed by st[38], while zero and positive heights leave that
        // column empty.
        P_PrintRow2(y, st[2668], value(vx::printout::magnitude(g.H)), g.H.Value < 0 ? st[38] : std::string(), 3, false);
        row(y, st[998], value(g.L));
        // For connecting pieces only; the chimney's lengths or shares by region are printed by
        // P_PrintChimneyRunSection.
        if (connector) region_rows(y, CommonData0.AlterAKObfLenAnt.Code == 1, g.LenFKW, g.AntFKW);
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintChimneyRunSection(std::int32_t run, int& y, bool)
{
    if (f_OutputKind() == 0 || (run != 1 && run != 2)) return;
    const TKonzepE& k = EDaten.KonzepE;
    // The extension piece's geometry; without the piece run 2 has nothing to
    // show, even when the letter sets still hold its letter.
    const std::int32_t x = run == 2 ? f_SGeoSetOfLetter(33) : 0;
    // x becomes an index into AKGeoE, so a set number outside 0 to 95 ends the section here. For
    // run 1 it stays 0 and is not used.
    if (run == 2 && (k.Verlaengerung.Code != 2 || x < 0 || x > 95)) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        std::string title;
        if (run == 2 && k.Verlaengerung.Code == 2)
            title = f_JoinTexts({st[2525], " - ", st[2527]});
        else
            // The caption's two forms are long and short, not singular and
            // plural: the title takes the long one.
            title = f_JoinTexts({f_Text1(f_CapFlueVertical(3)), " - ", st[2527], " ",
                                 "(" + f_LowerFirst(f_AuswahlText(k.LageVerlauf, {4050})) + ")"});
        P_PrintTitle1(y, title, {"SchornVerlauf"});
        if (run == 1) {
            region_rows(y, CommonData0.AlterSObfLenAnt.Code == 1, EDaten.SLenFKW, EDaten.SAntFKW);
            if (f_HueSApplies()) row(y, f_ProductClassCaption(), value(EDaten.HueS));
            row(y, st[967], f_AuswahlText(EDaten.SHausKontakt, {8825}));
            report_line(y, "<<<1>>>");
            P_PrintTitle3(y, st[2780]);
            report_line(y, "<<<2>>>");
            for (int j = 1; j <= 2; ++j) {
                const std::string l = f_ItemKindText3(j);
                // The first test that holds settles the region, so their order matters: no share,
                // no additional layers, then for region 1 alone two cases with a bracketed remark,
                // and the layer table last. Example: region 1 with share 40, presence code 2 and
                // known code 1 prints "yes" with the remark st[2464]. The share decides even when
                // the rows above show lengths.
                if (f_RealLE(EDaten.SAntFKW[j].Value, 0))
                    row(y, l, f_LowerFirst(f_Text1(st[761])));
                else if (EDaten.xSZusSchichtVorh[j].Code != 2)
                    row(y, l, f_TextNo());
                else if (j == 1 && EDaten.SZusSchichtImFreienBekannt.Code != 2)
                    row(y, l, f_TextYes() + " " + f_EncloseText(f_Text1(st[2464]), "(", ")"));
                else if (j == 1 && EDaten.SZusSchichtImFreienWDW01.Code == 2)
                    row(y, l, f_TextYes() + " " + f_EncloseText(f_Text1(st[1395]), "(", ")"));
                else
                    additional_layers(y, l, j);
            }
        } else {
            // The extension piece has its own switch between lengths and shares and takes both
            // from geometry record x. House contact and additional layers are printed for run 1
            // only.
            region_rows(y, CommonData0.AlterSVObfLenAnt.Code == 1, EDaten.AKGeoE[x].LenFKW, EDaten.AKGeoE[x].AntFKW);
        }
        P_PrintBlankLines(y, 1);
    }
}
