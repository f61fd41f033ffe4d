#include "printout/concept_sections.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/air_routing.h"
#include "chimney/outlet_fitting_update.h"
#include "chimney/silencers.h"
#include "core/records/working_records.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/printout_state.h"
#include "printout/section_rows.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <cstdint>
#include <string>
#include <vector>

using vx::printout::report_line;
using vx::printout::row;

namespace {

// "Division into sections", the caption of the counts row.
constexpr std::int64_t kMsgSectionDivision = 95617;

bool pictograms_wanted() { return f_PrintLayout().PictoInTitel.Code == 2; }
bool report_target() { return UserCfg.xAktDrucker.Code / 100 == 4; }

void concept_title(int& y)
{
    std::string t = vx::trim_text(EDaten.KonzepE.Beschreibung.Text);
    if (t.empty()) t = f_IsSingleWerz() ? st[722] : st[1582];
    // One installation has one concept: the title takes the singular
    // (Concept / Konzept), where the plural of the page caption read as if
    // several concepts followed.
    P_PrintTitle1(y, f_JoinTexts({f_Text1(st[1393]), " - ", f_PrintSafeText(t)}), {"SB_Ab_Kon"});
}

// Mode row of a single heat generator, or the strand count and, in the full
// printout, one row per strand from the highest down.
void strand_rows(int& y)
{
    const TKonzepE& k = EDaten.KonzepE;
    if (f_IsSingleWerz()) {
        row(y, st[397], f_ModeSelectionText());
        return;
    }
    row(y, st[242], f_SelectionText(k.xAnzE));
    if (!vx::gPrintout.Full) return;
    const std::int32_t n = std::min<std::int32_t>(f_StrandCount(), 30);
    for (std::int32_t s = n; s >= 1; --s) {
        std::string label = st[1948];
        vx::replace_all(label, "%%", std::to_string(s));
        row(y, label, f_AuswahlText(k.AnzWiE[s], {4020}));
    }
}

// The pictogram of the air routing beside the row that began at y0.
void routing_picto(int y0, const std::string& name)
{
    double x = DruCtrl.PrintWidthMm;
    f_PrintPicto(y0, x, name, 10, true, false, 2);
}

// A row beside the routing pictogram: its text breaks into lines that end
// before the picture (10 mm high, about as wide, at the end of the line).
void row_beside_picto(int& y, const std::string& label, const std::string& text)
{
    std::vector<std::string> lines{text};
    if (pictograms_wanted() && !report_target())
        lines = f_BreakToWidth(text, f_MmToPixX(2, DruCtrl.PrintWidthMm - 13.0 - DruCtrl.TabStopsMm[1]));
    row(y, label, lines.front());
    for (std::size_t k = 1; k < lines.size(); ++k) row(y, "", lines[k]);
}

void connector_row(int& y)
{
    if (f_IsSingleWerz() && (f_Kno1IsReduction() || !f_HasVerbst())) row(y, st[2274], f_WithWithoutConnector());
}

void accessory_rows(int& y)
{
    std::vector<std::string> items;
    if (EDaten.KonzepE.Verlaengerung.Code == 2) items.push_back(st[2525]);
    if (f_DueseVorh()) items.push_back(st[692]);
    if (f_SKVActive()) items.push_back(st[1396]);
    if (f_VEVActive()) items.push_back(st[720]);
    if (f_ASDVorh()) items.push_back(f_ASDInScho(1) ? st[1658] : st[55]);
    if (f_NLVActive()) items.push_back(st[1744]);
    for (std::size_t i = 0; i < items.size(); ++i) row(y, i == 0 ? st[2779] : std::string(), f_Text1(items[i]));
}

void outlet_row(int& y)
{
    // Keeps the outlet fitting in line with the top section; only fields of
    // the fitting change, the project is not marked modified.
    P_UpdateMuendWid();
    row(y, st[1656], f_OutletSelectionLine());
}

} // namespace

// "Air routing", the caption of the routing's input row.
constexpr int kAirRoutingCaption = 1521;

void P_PrintConceptSection(int& y)
{
    if (f_OutputKind() == 0) return;
    const TKonzepE& k = EDaten.KonzepE;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        concept_title(y);
        strand_rows(y);
        row(y, st[33], f_ProductKindCaption());
        row(y, st[1428], f_AuswahlText(k.LageVerlauf, {f_AwlId4051()}));
        const int y0 = y;
        row_beside_picto(y, st[1535], f_AuswahlText(k.Luftversorgung, {4120}));
        std::int32_t code = k.Luftfuehrung.Code;
        std::string filter;
        P_CheckLuftfuehrungCode(code, filter);
        TAuswahl routing = k.Luftfuehrung;
        routing.Code = code;
        std::string r;
        P_AuswahlTextFiltered(routing, {f_AwlId4142()}, r, filter);
        const std::string picture = f_AwLuftPicName(k.Luftfuehrung.Code);
        // The routing row carries the caption of its input row (Air
        // routing), so that it does not read as a second combustion-air
        // supply under the same caption as the row above it.
        if (report_target() && pictograms_wanted()) {
            row(y, st[kAirRoutingCaption], r + ";<<<Bild0>>>;" + picture);
        } else {
            row_beside_picto(y, st[kAirRoutingCaption], r);
            if (pictograms_wanted()) routing_picto(y0, picture);
        }
        connector_row(y);
        // How each item is divided ("connecting piece: 1"), not how many
        // sections the installation has: the plain caption would contradict
        // the titles of the sections that follow.
        if (vx::gPrintout.Full) row(y, f_MeldText(kMsgSectionDivision), f_CountsLine());
        accessory_rows(y);
        outlet_row(y);
    }
    P_PrintBlankLines(y, 1);
}

void P_PrintConceptShort(int& y)
{
    if (f_OutputKind() == 0) return;
    const TKonzepE& k = EDaten.KonzepE;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        concept_title(y);
        strand_rows(y);
        row(y, st[33],
            f_JoinTexts({f_ProductKindCaption(), ", ", f_LowerFirst(f_AuswahlText(k.LageVerlauf, {4050}))}));
        const int y0 = y;
        row_beside_picto(y, st[1535],
                         f_JoinTexts({f_AuswahlText(k.Luftversorgung, {4120}), ", ",
                                      f_LowerFirst(f_AuswahlText(k.Luftfuehrung, {f_AwlId4142()}))}));
        if (pictograms_wanted()) {
            const std::string picture = f_AwLuftPicName(k.Luftfuehrung.Code);
            routing_picto(y0, picture);
            if (f_IsReportOutput(0)) row(y, "", "<<<Bild0>>>;" + picture);
        }
        connector_row(y);
        accessory_rows(y);
        outlet_row(y);
        P_PrintQuarterLines(y, 1);
        const std::int32_t sets = std::min<std::int32_t>(EDaten.E2B.WerzEN, 30);
        for (std::int32_t w = 1; w <= sets; ++w) {
            const std::string name = f_WerzNameLine(w);
            const std::string label = f_WerzSectionTitle(EDaten.E2B.WerzES[w].Text, 1, "");
            if (!name.empty()) {
                row(y, label, f_PrintSafeText(name));
                row(y, "", f_PrintSafeText(f_WerzDescription(w)));
            } else {
                row(y, label, f_PrintSafeText(f_WerzDescription(w)));
            }
        }
        if (f_IsSingleWerz() && f_HasVerbst()) {
            const std::int32_t v = f_VManSetOfLetter(1);
            if (v >= 0 && v <= 185) {
                TAuswahl category{};
                P_CopyAKKategorie(EDaten.AKManE[v].Kategorie, category);
                row(y, f_AuswahlText(category, {8012}), f_PrintSafeText(f_ProductLine(v, false)));
            }
        }
        P_PrintQuarterLines(y, 1);
        const std::int32_t s = f_SManSetOfLetter(1);
        if (s >= 0 && s <= 185)
            row(y, f_AuswahlText(EDaten.AKManE[s].Kategorie, {f_AwlId8014()}), f_ProductLine(s, true));
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintEnvironmentSection(int& y, bool withTitle)
{
    if (f_OutputKind() == 0) return;
    const TUmgE& u = EDaten.UmgE;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        if (withTitle) P_PrintTitle1(y, st[2441], {"SB_Ab_Umg"});
        row(y, st[2303], f_PrintSafeText(f_SelectionText(CommonData0.GeoOrt)));
        row(y, st[981], f_FmtValueRecUnit(CommonData0.HGeo));
        row(y, st[2247], f_FmtValueRecUnit(u.SE));
        row(y, st[1405], f_FmtValueRecUnit(u.SH));
        P_PrintHalfLines(y, 1);
        const std::string s = u.TuStandard.Code == 2 ? st[2301] : st[716];
        report_line(y, "<<<1>>>");
        P_PrintLine(y, f_JoinTexts({f_Text1(st[2449]), " ", f_EncloseText(f_Text1(s), "(", ")")}));
        const std::string tabs = report ? "\t\t" : "";
        const auto temperature = [&](int label, const TZahl& value, int note) {
            P_PrintRow2(y, st[label], f_FmtValueRecUnit(value), tabs + "(" + f_Text1(st[note]) + ")", 3, false);
        };
        temperature(211, u.Tuo, 2373);
        temperature(1220, u.TuFKW[1], 2373);
        temperature(1223, u.TuFKW[2], 2373);
        temperature(1238, u.TuFKW[3], 2373);
        temperature(2443, u.TuD, 658);
        P_PrintBlankLines(y, 1);
    }
}
