#include "printout/outlet_sections.h"

#include "calc/outlet/outlet_zeta.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/outlet_position.h"
#include "chimney/pages/outlet_sketches.h"
#include "core/records/working_records.h"
#include "pages/junction_pages.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/section_rows.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <string>

using vx::printout::report_line;
using vx::printout::row;

namespace {

std::string with_symbol(int text, const char* symbol) { return f_Text1(st[text]) + " (" + symbol + ")"; }

// One question of the outlet rules: the question with its limit, " ? " and
// the answer.
void question(int& y, const std::string& label, int text, const std::string& limit, std::int32_t answer)
{
    std::string q = f_Text1(st[text]);
    if (!limit.empty()) vx::replace_first(q, "%%", limit);
    row(y, label, f_UpperFirst(q) + " ? " + f_YesNoText(answer));
}

void rule_set_a(int& y, bool questions)
{
    const TMuendung& m = EDaten.KonzepE.MuendungE;
    const std::string vbrLabel = f_Text1(st[1656]) + " / " + f_Text1(st[2765]);
    if (questions) {
        question(y, with_symbol(1198, "h"), 1597, "40 cm", m.H_GE_40.Code);
        if (f_MuendHeightOK()) question(y, with_symbol(2569, "d"), 1597, "2,30 m", m.D_GE_230.Code);
        if (f_MuendDistanceOK()) question(y, st[553], 1127, "40\xB0", m.W_GT_40.Code);
        if (f_MuendPitchRule40()) question(y, st[553], 1127, "25\xB0", m.W_GT_25.Code);
        if (f_MuendPitchRule25()) question(y, vbrLabel, 286, "", m.M_First_VBR.Code);
        if (f_MuendRuleVbr()) question(y, with_symbol(102, "s"), 1127, "1 m", m.S_GT_100.Code);
    } else {
        row(y, with_symbol(1198, "h"), f_FmtValueRecUnit(m.mueH));
        if (f_MuendHeightOK()) row(y, with_symbol(2569, "d"), f_FmtValueRecUnit(m.mueD));
        if (f_MuendDistanceOK() || f_MuendPitchRule40()) row(y, st[553], f_FmtValueRecUnit(m.mueW));
        if (f_MuendPitchRule25()) row(y, vbrLabel, f_SelectionText(m.mueVbr));
        if (f_MuendRuleVbr()) row(y, with_symbol(102, "s"), f_FmtValueRecUnit(m.mueDFi));
    }
}

void rule_set_b(int& y, bool questions)
{
    const TMuendung& m = EDaten.KonzepE.MuendungE;
    if (questions) {
        question(y, with_symbol(99, "L"), 1127, "15 m", m.L_GT_15.Code);
        if (f_MuendLengthRule()) {
            question(y, with_symbol(1193, "beta"), 1127, "10\xB0", m.HW_GT_10.Code);
            question(y, with_symbol(512, "alfa"), 1127, "30\xB0", m.BW_GT_30.Code);
        }
    } else {
        row(y, with_symbol(99, "L"), f_FmtValueRecUnit(m.mueL));
        if (f_MuendLengthRule()) {
            row(y, with_symbol(763, "s0"), f_FmtValueRecUnit(m.mueS0));
            row(y, with_symbol(763, "s1"), f_FmtValueRecUnit(m.mueS1));
            row(y, with_symbol(763, "s2"), f_FmtValueRecUnit(m.mueS2));
        }
    }
}

// A sketch at the left margin reserves 45 mm below y when pictures are
// printed.
void sketch(int& y, void (*draw)(int&, int))
{
    if (UserCfg.DruGrafik.Code != 2) return;
    const int y0 = y;
    draw(y, DruCtrl.LeftX);
    y = y0 + f_MmToPixY(2, 45);
}

// The cross-section code of the flue-carrying section of a product.
std::int32_t flue_section_code(std::int32_t a)
{
    if (a < 0 || a > 95) return -1;
    int q = f_AKManFlueSection(a);
    if (q < 1 || q > 2) q = 1;
    return EDaten.AKManE[a].QS[q].QZ.Code;
}

void breeching_block(int& y, int pass)
{
    report_line(y, "<<<0_1>>>");
    const std::int32_t s = f_SManSetOfLetter(1);
    const std::int32_t v = f_VManSetOfLetter(f_StrandVerbNumber(1, 1));
    if (s < 0 || v < 0) return;
    const std::int32_t chimney = flue_section_code(s);
    const std::int32_t connector = flue_section_code(v);
    if (chimney == connector) return;
    P_PrintTitle3(y, st[1209]);
    const bool widening = chimney > connector;
    const std::string direction = f_Text1(widening ? st[2327] : st[2328]);
    const TAuswahl& lage = EDaten.SHoStE.Lage;
    row(y, st[719], f_AuswahlText(lage, {8680}));
    row(y, st[291], f_AuswahlText(EDaten.SHoStE.Art, {widening ? 8682 : 8683}));
    std::string m = f_MeldText(lage.Code == 1 ? 40380 : 40382);
    vx::replace_first(m, "%%", direction);
    vx::printout::tab_paragraph(y, m, pass);
}

} // namespace

void P_PrintOutletSection(int& y)
{
    if (f_OutputKind() == 0) return;
    const TWidE& w = EDaten.KonzepE.MuendWid;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, st[1660], {"SB_Ab_LagMue"});
        const int y0 = y;
        row(y, st[1660], f_OutletSelectionText());
        row(y, st[2695], f_FmtValueRecUnit(w.Zeta));
        P_PrintHalfLines(y, 1);
        if (w.Art.Code > 90 && DruCtrl.PageHeightPx > 0) {
            double x = DruCtrl.PrintWidthMm;
            f_PrintPicto(y0, x, "B_Mue" + f_SixDigitKey(w.Art.Code), 10, true, false, 2);
        }
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintOutletRulesSection(int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !f_MuendungRegionRules()) return;
    const bool a = f_MuendungRuleA();
    const bool b = f_MuendungRuleB();
    const double pl = f_MuendungPL();
    if (!a && !b && !(pl > 0)) return;
    const bool questions = CommonData0.StaubereichEingabe.Code == 1;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) P_PrintTitle1(y, st[2657], {"SB_Ab_LagMue"});
        row(y, st[2657], f_FmtValueUnit(14, 1, pl));
        P_PrintBlankLines(y, 1);
        report_line(y, "<<<1>>>");
        const auto group = [&](int titleText, void (*draw)(int&, int), void (*rows)(int&, bool)) {
            std::string title = f_Text1(st[1656]) + " " + f_Text1(st[titleText]);
            vx::replace_all(title, "\r\n", " ");
            vx::replace_all(title, "\n", " ");
            P_PrintTitle2(y, title);
            sketch(y, draw);
            rows(y, questions);
            report_line(y, "<<<0_1>>>");
            P_PrintHalfLines(y, 1);
        };
        if (a) group(1234, P_DrawMuendSketch1, rule_set_a);
        if (b) group(1235, P_DrawMuendSketch2, rule_set_b);
        if (a || b) {
            report_line(y, "<<<0_1>>>");
            P_PrintHalfLines(y, 1);
        }
    }
}

void P_PrintNodeSection(std::int32_t a, int& y, bool)
{
    if (f_OutputKind() == 0 || a < 1 || a > 60 || !f_HasVerbst()) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, f_KnoSectionTitle(EDaten.E2B.KnoES[a].Text, 2, ""), {"SB_Ab_Kno"});
        row(y, st[2654], f_WidthText(EDaten.KnoE[a].Wid, f_AwlId8636(-1)));
        P_PrintHalfLines(y, 1);
        if (f_NodeHasLine1(a)) breeching_block(y, pass);
        P_PrintBlankLines(y, 1);
    }
}
