/*
 * Prints the block of one heater into the running output. P_PrintHeaterSection checks the output
 * and the index, then builds a HeaterWriter for each pass that f_BlockPass accepts and calls its
 * methods in printing order. They read shared records such as EDaten and CommonData1 and move the
 * caller's y by reference, so the order of calls is the order on paper. In the load arrays index 2
 * is the nominal load and index 1 the minimal load. Report output gets marker lines in triple
 * angle brackets and padded columns, other output a drawn rule under the column headers.
 */
#include "printout/heater_section.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/results/result_tables_single.h"
#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "exchange/exchange_service.h"
#include "heaters/emission_stages.h"
#include "modules/masonry/masonry_state.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/printout_state.h"
#include "printout/section_rows.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cmath>
#include <string>

using vx::printout::value;
using vx::printout::value_in_unit_of;

namespace {

// The flue-gas volume flow at standard conditions of load k: VW x TW / 273,
// one decimal in the unit the volume flow is shown in, with that unit.
std::string standard_volume_flow(const TWerzE& we, int k)
{
    // Working on a copy keeps the quantity and unit for the formatting and leaves the heater's
    // record unchanged.
    TZahl flow = we.VW[k];
    const double tw = we.TW[k].Value;
    if (f_IsUndefined(flow.Value) || f_IsUndefined(tw)) {
        flow.Value = Undefiniert;
    } else {
        // Rounding happens in the display unit, because one decimal there is not one decimal in
        // the stored unit. A shown 12.34 becomes 123.4, then 123, then 12.3, and is converted back
        // since the formatter takes the stored unit.
        const double shown = f_ToDisplayUnit(flow.Quantity, flow.Unit, flow.Value * tw / 273.0);
        flow.Value = f_FromDisplayUnit(flow.Quantity, flow.Unit, std::round(shown * 10.0) / 10.0);
    }
    return f_FmtValueRecUnit(flow);
}

// The outlet of heater w differs from the first section of its flue: the
// areas that the first calculation case compares for the transition.
bool transition_differs(std::int32_t w)
{
    // The first character of the heater's assignment text picks the inlet. An empty text or a
    // value outside 1..30 counts as no difference, so no transition row is printed and Inlet is
    // not read out of range.
    const std::string& letters = EDaten.E2B.WerzES[w].Text;
    if (letters.empty()) return false;
    const int q = f_DigitValue(letters.front());
    if (q < 1 || q > 30) return false;
    const TInletB& in = BDaten.Ber[0].Inlet[q];
    return !f_RealEQ(in.AStutzen, in.AErsterAbschnitt);
}

// Serves one heater for one pass. It keeps references to y and to the heater's record, so both
// must outlive it.
class HeaterWriter {
public:
    // The index goes straight into EDaten.WerzE, so the caller must have checked that w lies in
    // 1..30.
    HeaterWriter(std::int32_t w, int& y, int pass)
        : w_(w), y_(y), pass_(pass), we_(EDaten.WerzE[w]), report_(f_IsReportOutput(0)),
          c_(f_HeaterHasMinLoad(w) ? 3u : 1u)
    {
    }

    // The caption of the pressure at the heater's outlet by the sign of the
    // value the calculation reads.
    std::string pressure_caption() const { return f_SignCaption(we_.PW[2].Value, 0); }

    void title()
    {
        // The category's text key also depends on whether a backflow device is present, by the
        // same code 2 that backflow_device tests.
        const std::int32_t category = we_.Kategorie.Code;
        P_PrintTitle1(y_, f_WerzSectionTitle(EDaten.E2B.WerzES[w_].Text, 2, ""),
                      {"SB_Ab_Wer", f_WKatTextKey(category, EDaten.RSSE[w_].Vorh.Code == 2),
                       f_BstTextKey(we_.Brennstoff.Code)});
    }

    void identification()
    {
        std::string category = f_AuswahlText(we_.Kategorie, {f_AwlIdWerzCategory()});
        // The open fireplace's note in brackets, left out where it would
        // only repeat the category's own name ("Open fireplace (open
        // fireplace)").
        if (we_.Kategorie.Code == 80) {
            const std::string note = f_MeldText(40022);
            if (!f_SameTextUpper(category, note)) category += " (" + note + ")";
        }
        row(st[1300], category);
        // Maker and type print as stored, whereas the category above and the fuel below are looked
        // up in selection lists.
        maker_row(f_SelectionText(we_.Hersteller), f_SelectionText(we_.Typ));
        row(f_WerzCaptionByKind(w_), f_AuswahlText(we_.Brennstoff, {6050}));
        P_PrintQuarterLines(y_, 1);
    }

    // Prints single-column rows from the nominal load alone, in place of value_table.
    void open_fireplace()
    {
        const std::int32_t sides = we_.OKSeiten.Code;
        row(st[1890], f_AuswahlText(we_.OKSeiten, {6200}));
        // One open side prints the form from OKOeForm, any other code the form from OKBoForm, both
        // read from the same list. The second dimension OKBoB needs more than one side: code 1
        // gives A and H, code 2 gives A, B and H.
        if (sides == 1)
            row(st[1892], f_AuswahlText(we_.OKOeForm, {6202}));
        else
            row(st[1888], f_AuswahlText(we_.OKBoForm, {6202}));
        row(st[1889], value(we_.OKBoA));
        if (sides > 1) row(st[1894], value(we_.OKBoB));
        row(st[1891], value(we_.OKOeH));
        report_line("<<<0>>>");
        P_PrintQuarterLines(y_, 1);
        row(st[546], value(we_.Co2W[2]));
        if (CommonData1.AlterCo2O2.Code == 2) row(st[1832], value(we_.O2W[2]));
        row(st[49], value(we_.mW[2]));
        if (CommonData1.AltermV.Code == 2) {
            row(volume_label(1787), value(we_.VW[2]));
            if (vx::gPrintout.Extended) row(volume_label(443), standard_volume_flow(we_, 2) + "    (1013 hPa)");
        }
        // The combustion air is shown in the unit of the flue-gas mass flow above, so that the two
        // figures can be compared directly.
        row(st[2496], value_in_unit_of(we_.mVbrLuft[2], we_.mW[2]));
        row(st[1515], value(we_.VbrLuft[2]));
        report_line("<<<0>>>");
        row(st[63], value(we_.TW[2]));
        // The sign is carried by the caption, so the figure prints as a magnitude: -12 appears as
        // 12 under the caption for negative values.
        row(pressure_caption(), value(vx::printout::magnitude(we_.PW[2])));
    }

    void value_table()
    {
        // This also decides whether the load rows st[1748] and st[852] appear, not just the
        // header.
        const bool withHeader = f_KategorieNot100(we_.Kategorie.Code);
        if (report_) {
            if (withHeader) {
                report_line("<<<0>>>");
                header_row("", 80);
                report_line("<<<1>>>");
                P_PrintRow1(y_, "", "<<<Line>>>", 1, true);
                report_line("<<<0>>>");
            }
        } else {
            P_PrintQuarterLines(y_, 1);
            if (withHeader) {
                header_row("", 0);
                rule_under_header();
            }
        }
        const std::string notGiven = st[1327];
        if (withHeader) {
            if (f_WerzSizedByQN(w_))
                pair(st[1748], value(we_.QN[2]), value(we_.QN[1]), c_);
            else
                pair(st[1748], notGiven, notGiven, c_);
            // While AutomatRunning is not 0, both columns show the not-given text even for a
            // heater sized by QF.
            if (f_WerzSizedByQF(w_) && AutomatRunning == 0)
                pair(st[852], value(we_.QF[2]), value(we_.QF[1]), c_);
            else
                pair(st[852], notGiven, notGiven, c_);
        }
        // The masonry-heater rows belong to the heater printed here.
        const bool masonry = f_WerzIsGrundofen(w_);
        // The masonry result has a single value, so column 2 shows the not-given text. The same
        // flag leaves out the combustion-air mass flow row further down.
        if (masonry) pair(f_Text(st[865]), f_FmtValueUnit(11, 1, GOErg[w_].QLeistungGO), notGiven, c_);
        pair(st[546], value(we_.Co2W[2]), value(we_.Co2W[1]), c_);
        if (CommonData1.AlterCo2O2.Code == 2) pair(st[1832], value(we_.O2W[2]), value(we_.O2W[1]), c_);
        pair(st[49], value(we_.mW[2]), value(we_.mW[1]), c_);
        if (CommonData1.AltermV.Code == 2) {
            pair(volume_label(1787), value(we_.VW[2]), value(we_.VW[1]), c_);
            if (vx::gPrintout.Extended)
                pair(volume_label(443), standard_volume_flow(we_, 2), standard_volume_flow(we_, 1) + "    (1013 hPa)",
                     3);
        }
        if (!masonry)
            pair(st[2496], value_in_unit_of(we_.mVbrLuft[2], we_.mW[2]), value_in_unit_of(we_.mVbrLuft[1], we_.mW[1]),
                 c_);
        pair(st[1515], value(we_.VbrLuft[2]), value(we_.VbrLuft[1]), c_);
        report_line("<<<0>>>");
        pair(st[63], value(we_.TW[2]), value(we_.TW[1]), c_);
        pair(pressure_caption(), value(vx::printout::magnitude(we_.PW[2])), value(vx::printout::magnitude(we_.PW[1])),
             c_);
        if (f_WerzActualValuesPos())
            pair(f_ActualDraughtCaption(w_, true), f_FmtValueUnit(14, 1, f_HeaterActualPressure(0, 2)),
                 f_FmtValueUnit(14, 1, f_HeaterActualPressure(1, 1)), c_);
        // One load above zero is enough to print the row, and then both loads are shown: 0 and 4
        // give a row with both figures.
        if (f_RealGT(we_.PWVbrLuft[2].Value, 0) || f_RealGT(we_.PWVbrLuft[1].Value, 0))
            pair(st[2501], f_FmtValueUnit(14, 1, we_.PWVbrLuft[2].Value), f_FmtValueUnit(14, 1, we_.PWVbrLuft[1].Value),
                 c_);
    }

    void outlet()
    {
        // Returns before the spacing too, so y does not move.
        if (f_WerzQSAuto(w_)) return;
        row(f_WerzCaptionByKind2(w_), f_WerzOutletText(w_));
        // A transition fitting is named only where the areas differ. Otherwise the outlet row
        // stands alone.
        if (transition_differs(w_)) {
            std::string fitting = f_AuswahlText(we_.UeWid.Art, {f_AwlId8634A()});
            if (f_IsSpecialFittingKind(we_.UeWid.Art.Code)) fitting += value(we_.UeWid.Win);
            row(st[259], fitting);
        }
        report_line("<<<0>>>");
        P_PrintQuarterLines(y_, 1);
    }

    void condensation()
    {
        if (!f_WerzKategorieIsBase(w_)) return;
        const bool nominal = f_RealGT(we_.KondensGrad[2].Value, 0);
        // The minimal load counts only for a heater that has one. A leftover KondensGrad[1] of 0.3
        // beside a nominal 0 therefore does not bring up an otherwise empty block.
        const bool minimal = f_HeaterHasMinLoad(w_) && f_RealGT(we_.KondensGrad[1].Value, 0);
        if (!nominal && !minimal) return;
        const std::string label = "[@F+]" + f_Text1(st[1380]) + "[@F-]";
        if (report_) {
            report_line("<<<1>>>");
            // With pad 0 the report header is neither padded nor given the bold marker, unlike the
            // header of value_table.
            header_row(label, 0);
            report_line("<<<1>>>");
            report_line("<<<Line>>>");
            report_line("<<<0>>>");
        } else {
            P_PrintQuarterLines(y_, 1);
            header_row(label, 0);
            rule_under_header();
        }
        pair(st[764], value(we_.KondensGrad[2]), value(we_.KondensGrad[1]), c_, 50);
        if (vx::gPrintout.Extended)
            pair(st[1381], value(we_.KondensMenge[2]), value(we_.KondensMenge[1]), c_, 50);
    }

    void emissions()
    {
        if (!f_WerzBurnsSolidFuel(w_)) return;
        if (report_) {
            report_line("<<<0>>>");
            P_PrintTitle3(y_, st[757]);
            report_line("<<<0>>>");
        } else {
            P_PrintQuarterLines(y_, 1);
            P_PrintLine(y_, "[@F+]" + f_Text1(st[757]));
            P_PrintQuarterLines(y_, 1);
        }
        // Column 2 holds a date here, not the minimal load, so the row uses the fixed flags 3
        // instead of c_ and does not go through pair.
        const auto emission = [&](const std::string& label, const TZahl& amount, bool entered,
                                  const std::string& date) {
            // Amount and date are decided separately: an amount of 0 reads as not given, yet the
            // date column is still filled when the entry predicate holds.
            std::string first = f_RealGT(amount.Value, 0) ? value(amount) : st[1327];
            if (report_) first = f_PadToWidth(f_Text1(first), 50);
            const std::string second = entered ? f_Text1(st[2291]) + " " + f_PrintSafeText(date) : std::string();
            P_PrintRow2(y_, label, first, second, 3, false);
        };
        emission(f_Text1(st[1373]) + " (CO)", we_.BIVCO, f_WerzHasEmissionA(w_), we_.BIVCODatum.Text);
        emission(st[2309], we_.BIVStaub, f_WerzHasEmissionB(w_), we_.BIVStaubDatum.Text);
        emission(st[2671], we_.BIVEta, f_WerzHasEmissionC(w_), we_.BIVEtaDatum.Text);
        std::string stage;
        // The stage text comes back through the second argument. If it stays empty, paragraph
        // prints neither text nor spacing.
        P_WerzBImSchVStageText(w_, stage);
        paragraph(stage);
        paragraph(f_PrintSafeText(f_MarkedPart(we_.TypZusInfo.Text)));
    }

    void backflow_device()
    {
        const TRSS& r = EDaten.RSSE[w_];
        if (!f_WerzFanOrUnknownE(w_) || r.Vorh.Code != 2) return;
        report_line("<<<0>>>");
        P_PrintQuarterLines(y_, 1);
        // A device that is part of the heater gets one row and no product data, so the maker and
        // resistance rows below are skipped.
        if (f_RSSInWerz(w_)) {
            row("[@F+]" + f_Text1(st[2121]) + "[@F-]", st[1239]);
            return;
        }
        P_PrintTitle3(y_, st[2121]);
        // The maker goes through f_ProductMakerText, which prints some makers under one fixed
        // name. The heater's own maker in identification does not.
        maker_row(f_ProductMakerText(r.Hersteller), f_SelectionText(r.Typ));
        // The code selects which resistance is shown: 1 the Zeta value, 2 the dP value, 3 a fixed
        // text under the same label as 2. Other codes print no row.
        switch (r.AlterZetaDP.Code) {
        case 1: row(st[2695], value(r.Zeta)); break;
        case 2: row(st[2701], value(r.dP)); break;
        case 3: row(st[2701], st[702]); break;
        default: break;
        }
    }

private:
    void row(const std::string& label, const std::string& text) { P_PrintRow1(y_, label, text, 1, false); }
    // Does nothing outside report output, so callers can place markers without testing report_
    // themselves.
    void report_line(const std::string& line)
    {
        if (report_) P_PrintLine(y_, line);
    }
    void maker_row(const std::string& maker, const std::string& type)
    {
        const std::string text = f_JoinTexts({maker, " ", type});
        if (!text.empty())
            row(f_JoinTexts({f_Text1(st[1166]), ", ", f_Text1(st[2420])}), f_PrintSafeText(text));
    }
    std::string volume_label(int second) const { return f_JoinTexts({f_Text1(st[32]), " - ", f_Text1(st[second])}); }
    // Column 1 the nominal load, column 2 the minimal load; report output
    // pads column 1 and sets column 2 two tabs further.
    void pair(const std::string& label, const std::string& nominal, const std::string& minimal, std::uint32_t flags,
              int pad = 80)
    {
        if (!report_) {
            P_PrintRow2(y_, label, nominal, minimal, flags, false);
            return;
        }
        // Empty texts stay empty, without padding or tabs. Other nominal texts are padded so that
        // column 2 starts at the same place in each row of a table, which is why the rows of one
        // table should share the same pad.
        const std::string first = nominal.empty() ? nominal : f_PadToWidth(f_Text1(nominal), pad);
        const std::string second = minimal.empty() ? minimal : "\t\t" + minimal;
        P_PrintRow2(y_, label, first, second, flags, false);
    }
    // The header row: the kind caption over column 1, the caption over
    // column 2 (for report output column 1 padded to `pad` pixels).
    void header_row(const std::string& label, int pad)
    {
        std::string first = "[@F+]" + f_Text1(f_WerzKindCaption(w_));
        std::string second = "[@F+]" + f_Text1(f_WerzCaption(w_));
        if (report_) {
            if (pad > 0) first = "<<<Bold>>>" + f_PadToWidth(first, pad);
            second = "\t\t" + second;
        }
        P_PrintRow2(y_, label, first, second, c_, false);
    }
    void rule_under_header() { P_PrintRule(y_, DruCtrl.TabStopsMm[1], DruCtrl.TabStopsMm[4]); }
    void paragraph(const std::string& text)
    {
        // Leaving here keeps the half lines before and after from opening a gap around nothing.
        if (text.empty()) return;
        report_line("<<<0_1>>>");
        P_PrintHalfLines(y_, 1);
        P_PrintParagraph(y_, text, pass_, 0);
        report_line("<<<0_1>>>");
        P_PrintHalfLines(y_, 1);
    }

    std::int32_t w_;
    int& y_;
    // Needed by P_PrintParagraph, which has to know the current pass.
    int pass_;
    const TWerzE& we_;
    bool report_;
    // 3 for a heater with a minimal load, otherwise 1. Passed as the flags of the header and value
    // rows, so that they agree on the columns.
    std::uint32_t c_;
};

} // namespace

void P_PrintHeaterSection(std::int32_t w, int& y, bool withTitle)
{
    // Without an output job, or with an index outside 1..30, y stays as it was.
    if (f_OutputKind() == 0 || w < 1 || w > 30) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // Built anew in each pass, because the writer carries the pass number.
        HeaterWriter writer(w, y, pass);
        if (withTitle) writer.title();
        writer.identification();
        // Code 80 is the open fireplace, the same code for which identification adds its note.
        if (EDaten.WerzE[w].Kategorie.Code == 80)
            writer.open_fireplace();
        else
            writer.value_table();
        writer.outlet();
        writer.condensation();
        writer.emissions();
        writer.backflow_device();
        // Stands inside the pass so that the closing blank line belongs to the block kept
        // together.
        P_PrintBlankLines(y, 1);
    }
}
