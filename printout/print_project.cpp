#include "printout/print_project.h"

#include "air/network_model.h"
#include "air/network_results.h"
#include "air/pages/network_tables.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/results/result_types.h"
#include "calc/topology/installation_topology.h"
#include "chimney/outlet_rules.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/protocol.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/pages/breeching_block.h"
#include "heaters/surface_temperature.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "modules/masonry/masonry_state.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "pages/check_page.h"
#include "pages/result_invalidation.h"
#include "platform/widgets/application.h"
#include "print/engine/fax_printers.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/titles.h"
#include "print/schematic/graf_window.h"
#include "shell/graphics/graf_timer.h"
#include "print/picture_prints.h"
#include "print/print_pages_state.h"
#include "printout/header_sections.h"
#include "printout/accessory_sections.h"
#include "printout/combustion_air_sections.h"
#include "printout/concept_sections.h"
#include "printout/equipment_sections.h"
#include "printout/extra_results.h"
#include "printout/flue_sections.h"
#include "printout/free_standing_flue_section.h"
#include "printout/heater_section.h"
#include "printout/masonry_heater_section.h"
#include "printout/outlet_distance_section.h"
#include "printout/outlet_sections.h"
#include "printout/result_sections.h"
#include "printout/surface_temperature_section.h"
#include "printout/printout_state.h"
#include "shell/editions/editions.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/page_switch.h"
#include "ui/progress.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace {

bool option_on(const TAuswahlCode& option) { return option.Code == 2; }
void step() { P_ProgressStep(); }
void steps(int n)
{
    for (int i = 0; i < n; ++i) step();
}

bool automation_printer_mode() { return ParameterAutomat == 8 || ParameterAutomat == 9; }

// The editions that print only the calculation part.
bool fixed_parts_edition()
{
    return f_Edition90() || f_Edition100() || f_Edition110() || f_Edition120() || f_Edition150() || f_Edition160();
}

void set_run_flags(int kind)
{
    vx::TPrintoutState& P = vx::gPrintout;
    const std::int32_t art = UserCfg.AusdruckArt.Code;
    const auto from_kind = [&] {
        P.Short = art >= 1;
        P.Full = art >= 2;
        P.Extended = art >= 3;
        P.AttachmentsOnly = art == 8;
    };
    const auto normal = [&] {
        P.Short = false;
        P.Full = true;
        P.Extended = false;
        P.AttachmentsOnly = false;
    };
    if (f_IsCanvasOutput(kind)) {
        if (automation_printer_mode())
            normal();
        else
            from_kind();
    } else if (UserCfg.xAktDrucker.Code == 400) {
        from_kind();
    } else {
        normal();
        P.Short = true;
    }
    P.HeaderBlocksPrinted = false;
    P.RemarksPrinted = false;
    P.RemarksRefPrinted = false;
}

int requested_networks()
{
    int n = 0;
    for (int a = 1; a <= f_WARaumCount(); ++a)
        if (f_LvbNachweisRequested(a, false)) ++n;
    return n;
}

int progress_steps(int kind)
{
    int n = f_IsCanvasOutput(kind) ? 3 : 0;
    if (option_on(UserCfg.DruDIN)) n += 28;
    if (option_on(UserCfg.DruVBR)) n += 7 * requested_networks();
    if (option_on(UserCfg.DruTROL)) n += 7 * std::clamp(EDaten.E2B.WerzEN, 0, 30);
    if (option_on(UserCfg.DruBImSchV)) n += 3;
    if (option_on(UserCfg.DruRUB)) n += 3;
    if (option_on(UserCfg.DruObT)) n += 3;
    return n + 10;
}

// One run of the composition: the cover, the parts and the attachments.
class Composer {
public:
    Composer(int kind, int& y) : kind_(kind), y_(y), P(vx::gPrintout) {}

    void cover()
    {
        if (f_IsCanvasOutput(kind_))
            canvas_cover();
        else if ((kind_ == 3 || kind_ == 4) && !P.AttachmentsOnly)
            text_cover();
    }

    void parts()
    {
        if (P.AttachmentsOnly) return;
        if (option_on(UserCfg.DruDIN)) calculation_part();
        if (!automation_printer_mode() || kind_ == 5) {
            air_part();
            free_standing_part();
            surface_temperature_part();
            outlet_distance_part();
            masonry_heater_part();
            closing_remarks();
        }
    }

    void trailing_attachments()
    {
        if (!f_IsCanvasOutput(kind_)) return;
        if (P.AttachmentsOnly) {
            DruCtrl.BlockStartY = DruCtrl.PageTopY + 1;
            y_ = DruCtrl.PageTopY + 2;
            SkipNextPageBreak[1] = true;
            SkipNextPageBreak[2] = true;
        }
        for (std::int32_t n = 1; n <= 9; ++n) {
            P_PrintAttachment(y_, n);
            step();
        }
        P_PrintIvsAttachment(y_, 1);
        step();
    }

private:
    void canvas_cover()
    {
        const TDrucker& layout = f_PrintLayout();
        if (!P.AttachmentsOnly) vx::printout::print_fax_commands(y_);
        steps(2);
        if ((f_AnyPrintPartSelected() || f_PrintRemarksSelected()) && !P.AttachmentsOnly) {
            if (option_on(UserCfg.DruAnhang[0])) P_PrintFirstAttachment(y_);
            P_PrintLetterhead(y_);
            // The address stands at the envelope window's place; the first
            // section follows two lines below it rather than at the first
            // page's top margin, which would leave a band of blank paper
            // between them. The first page's top margin keeps the window
            // free when the user wants the space left and prints no address;
            // a recipient without an address leaves no empty window.
            const bool address = option_on(layout.DruAdr) && f_AddressHasLines(UserCfg.AusdruckEmpfaenger.Code);
            if (address) {
                P_PrintRecipientAddress(y_, UserCfg.AusdruckEmpfaenger.Code);
                P_PrintBlankLines(y_, 2);
            } else if (option_on(layout.DruSpaceAdr)) {
                y_ = std::max(y_, DruCtrl.Page1TopY);
            }
        }
        if (!f_AnyPrintPartSelected() && f_PrintRemarksSelected() && !P.AttachmentsOnly) P_PrintRemarksFirstPage(y_);
        step();
    }

    void text_cover()
    {
        y_ = 0;
        const std::string line = f_EditionAddressLine();
        if (!line.empty()) {
            P_PrintTitle0(y_, line, {});
            P_PrintBlankLines(y_, 1);
        }
        const std::int32_t recipient = UserCfg.AusdruckEmpfaenger.Code;
        if (recipient >= 1 && recipient <= 4)
            for (int j = 1; j <= 5; ++j) {
                const std::string item = vx::trim_blanks(EDaten.AdrE.SubAdresse[recipient].Item[j].Text);
                if (!item.empty()) P_PrintLine(y_, f_PrintSafeText(item));
            }
        P_PrintBlankLines(y_, 1);
    }

    void part_break()
    {
        if (partBegun_) {
            P_PrintPageFooter();
            P_NewPage(y_);
        }
        partBegun_ = true;
    }

    // The remarks on the first page of a part, with the part's title again
    // on the page after them.
    void remarks_first_page(const std::function<void()>& title)
    {
        if (P.RemarksPrinted || !f_RemarksOnFirstPage()) return;
        P_PrintRemarksFirstPage(y_);
        title();
    }

    void header_blocks()
    {
        if (f_AnyHeaderBlock()) P_PrintHeaderBlocks(y_);
    }

    void calculation_part()
    {
        const TEDaten& E = EDaten;
        const auto& E2B = E.E2B;
        step();
        part_break();
        P_PrintRemarksReference(y_);
        P_PrintPartTitle(y_, false, false);
        header_blocks();
        if (kind_ == 5 && option_on(UserCfg.DruBemSeite1) && !vx::trim_blanks(E.AdrE.Bemerkung.Text).empty())
            P_PrintPartTitle(y_, false, true);
        else
            remarks_first_page([&] { P_PrintPartTitle(y_, false, false); });
        vx::printout::print_not_computed_cases(y_);

        step();
        if (P.Short && !P.Full)
            P_PrintConceptShort(y_);
        else
            P_PrintConceptSection(y_);
        step();
        if (P.Full) P_PrintEnvironmentSection(y_, true);
        step();
        if (P.Full)
            for (std::int32_t w = 1; w <= std::min(E2B.WerzEN, 30); ++w) {
                P_PrintHeaterSection(w, y_, true);
                if (f_WerzIsGrundofen(w)) {
                    P_PrintHeatingGasFlues(w, y_, true);
                    P_PrintHeatingGasFlueDesign(w, y_, true);
                }
                if (E.WTE[w].Vorh.Code == 2) P_PrintHeatExchangerSection(w, y_, true);
            }
        step();
        if (P.Full)
            for (std::int32_t k = 1; k <= std::min(E2B.WAKEN, 95); ++k)
                if (f_WAKVorh(k)) P_PrintDamperSection(k, y_, true);
        step();
        if (P.Full)
            for (std::int32_t a = f_WARaumCount(); a >= 1; --a) P_PrintInstallationRoomSection(a, y_, true);
        step();
        const std::int32_t routing = E.KonzepE.Luftfuehrung.Code;
        if (P.Full && (routing == 23 || routing == 24))
            for (std::int32_t a = f_WARaumCount(); a >= 1; --a)
                P_PrintAirDuctPath(y_, a, 3, f_JoinTexts({f_Text1(st[2502]), " - ", f_Text1(st[613])}), 1);
        step();
        if (P.Full)
            for (std::int32_t v = 1; v <= std::min(E2B.VManEN, 62); ++v) P_PrintConnectorChimneySection(f_VerbToAKItem(v), y_, true);
        step();
        if (P.Full)
            for (std::int32_t v = 1; v <= std::min(E2B.VGeoEN, 62); ++v) P_PrintConnectorChimneyGeometry(f_VerbToAKItem(v), y_, true);
        step();
        if (P.Full) P_PrintItemKindResults('V', y_);
        step();
        if (P.Full)
            for (std::int32_t s = 1; s <= std::min(E2B.SManEN, 33); ++s) P_PrintConnectorChimneySection(f_SchoToAKItem(s), y_, true);
        step();
        if (P.Full)
            for (std::int32_t s = 1; s <= std::min(E2B.SGeoEN, 33); ++s) P_PrintConnectorChimneyGeometry(f_SchoToAKItem(s), y_, true);
        step();
        if (P.Full) P_PrintChimneyRunSection(1, y_, true);
        if (P.Full && E.KonzepE.Verlaengerung.Code == 2) {
            step();
            P_PrintConnectorChimneySection(33, y_, true);
            step();
            P_PrintConnectorChimneyGeometry(33, y_, true);
            step();
            P_PrintChimneyRunSection(2, y_, true);
        } else {
            steps(3);
        }
        P_PrintOutletSection(y_);
        step();
        if (P.Full)
            for (std::int32_t k = 1; k <= std::min(E2B.KnoEN, 60); ++k) P_PrintNodeSection(k, y_, true);
        if (P.Full) P_PrintOutletRulesSection(y_, true);

        if (TessmarState <= 1 && TessmarObject.ResultCode == 1) {
            P_PrintTessmarResults(y_, true);
            step();
            P_PrintTessmarPicture(y_, 0);
            closing_notices();
        } else {
            regular_form();
        }
        P_PrintBlankLines(y_, 1);
        if (P.Full && option_on(UserCfg.DruBImSchV)) {
            P_PrintBImSchVSection(y_, true);
            outletDistancesPrinted_ = true;
        }
    }

    void closing_notices()
    {
        P_PrintIcingNotice(y_);
        step();
        P_PrintNoticeLists(y_);
        step();
        P_PrintWarnings(y_);
        step();
        P_PrintBlankLines(y_, 1);
        P_PrintNoteTexts(y_);
    }

    void regular_form()
    {
        step();
        if (P.Full && f_ASDVorh2()) P_PrintSilencerSection(y_, true);
        step();
        if (P.Full && f_NLVActive2()) P_PrintDraughtStabiliserSection(y_, true);
        step();
        if (P.Full && f_VEVChosen()) {
            P_PrintVevSection(y_, true);
            P_PrintVevCurve(y_);
        }
        step();
        if (P.Full && f_DueseVorh()) P_PrintNozzleSection(y_, true);
        step();
        if (P.Full && f_SKVChosen()) {
            P_PrintSkvSection(y_, true);
            P_PrintSkvCurve(y_);
        }
        step();
        if (!automation_printer_mode() && option_on(UserCfg.DruGrafik) && f_StrandCount() <= 10) P_PrintSchema(y_, 0);
        step();
        if (P.Full || P.Extended) {
            if (f_ShowFlowNoise()) P_PrintFlowNoiseResults(y_, true);
            if (f_ShowFlowNoise2()) P_PrintWallTemperatureSection(y_, true);
            if (f_ShowWerzActualValuesMFB()) P_PrintWerzActualValues(y_, true);
        }
        step();
        if (P.Extended) {
            P_PrintPressureProfile(y_, true, true);
            P_PrintPressureProfile(y_, false, true);
        }
        step();
        if (P.Full && option_on(f_PrintLayout().DruMFZnachZIV) && f_HasBreechingSplit()) P_PrintBreechingResults(y_);
        step();
        result_types();
        closing_notices();
    }

    void result_types()
    {
        std::string types;
        P_ActiveResultTypes(types);
        const bool single = f_IsEFBCalc();
        const bool withoutStabiliser = option_on(UserCfg.DruErgAuchOhneNL);
        const bool existingChimney = option_on(UserCfg.DruErgAuchVorhS);
        for (const char digit : types) {
            // The types past 9 (backflow, operating pressure, condition (e))
            // come as the letters of the digit alphabet.
            const std::int32_t t = f_DigitValue(digit);
            if (t < 0) continue;
            if (!single) {
                P_PrintResultTypeSection(y_, t, false, true);
                continue;
            }
            const bool printed = t == 1 || (t == 0 && (!f_NLVActive() || withoutStabiliser)) ||
                                 (t == 2 && existingChimney && withoutStabiliser) || (t == 3 && existingChimney);
            if (!printed) continue;
            if (P.Extended || f_Edition20()) {
                P_PrintResultTypeSection(y_, t, true, true);
                P_PrintResultTypeSection(y_, t, false, false);
            } else {
                P_PrintResultTypeSection(y_, t, false, true);
            }
        }
    }

    void air_part()
    {
        const int networks = f_WARaumCount();
        bool anyResult = false;
        for (int a = 1; a <= std::min(networks, 30); ++a)
            if (WerzResultFlags[a] != 0) anyResult = true;
        if (!option_on(UserCfg.DruVBR) || !anyResult) {
            steps(12);
            return;
        }
        part_break();
        if ((f_AnyHeaderBlock() && networks > 1) || f_RemarksOnFirstPage()) {
            if (!(P.RemarksPrinted && P.HeaderBlocksPrinted)) {
                P_PrintRemarksReference(y_);
                P_PrintAirPartTitle(y_, true);
            }
            header_blocks();
            if (f_RemarksOnFirstPage()) P_PrintRemarksFirstPage(y_);
        }
        for (std::int32_t a = 1; a <= std::min(networks, 30); ++a) {
            if (!f_LvbNachweisRequested(a, false) || WerzResultFlags[a] == 0) continue;
            P_PrintNetworkTitle(y_, a, a > 1);
            header_blocks();
            remarks_first_page([&] { P_PrintNetworkTitle(y_, a, a > 1); });
            const bool goal1 = f_LvbGoalHasResults(a, 1);
            const bool goal2 = f_LvbGoalHasResults(a, 2);
            for (std::int32_t goal = 1; goal <= 2; ++goal) {
                step();
                if (!f_LvbGoalHasResults(a, goal)) {
                    P_PrintProtectionGoalNone(y_, a, goal);
                    continue;
                }
                for (std::int32_t k = 1; k <= 9; ++k)
                    if (f_LvbGroupHasResults(a, goal, k)) P_PrintProtectionGoal(y_, a, goal, k);
            }
            if (!goal1 && !goal2) {
                steps(5);
                continue;
            }
            step();
            if (P.Full) P_PrintNetworkSection(y_, a, true);
            step();
            if (P.Full) {
                if (f_IsLvbKategorie3(a))
                    P_PrintNetworkHeatersCat3(y_, a, true);
                else
                    P_PrintNetworkHeaters(y_, a, true);
            }
            step();
            if (P.Full) P_PrintNetworkOpenings(y_, a);
            step();
            if (P.Full)
                for (std::int32_t goal = 1; goal <= 2; ++goal)
                    if (f_LvbGoalHasResults(a, goal))
                        for (std::int32_t k = 1; k <= 9; ++k)
                            if (f_LvbGroupHasResults(a, goal, k)) P_PrintProtectionGoalDetail(y_, a, goal, k, true);
            step();
            if (P.Full) P_PrintNetworkNotices(y_, a);
        }
    }

    // The frame every further part begins with: the page break, the
    // reference to the remarks, the title, the header blocks and the
    // remarks of page 1 followed by the title again.
    void part_head(const std::function<void()>& title)
    {
        part_break();
        P_PrintRemarksReference(y_);
        title();
        header_blocks();
        remarks_first_page(title);
    }

    void free_standing_part()
    {
        if (!option_on(UserCfg.DruRUB) || IvsState[1] == 0) {
            steps(3);
            return;
        }
        part_head([&] { P_PrintIvsPartTitle(y_, false); });
        P_PrintRule(y_, 0, 0);
        P_PrintHalfLines(y_, 1);
        step();
        P_PrintIvsWallLayers(y_);
        step();
        P_PrintIvsSootFire(y_);
        step();
        if (P.Full) P_PrintIvsInputData(y_);
    }

    void surface_temperature_part()
    {
        // The stored surface temperature is 273 K until the calculation has
        // run on complete inputs: only a computed one is printed, the one
        // its inputs give now.
        const double surface = f_ObTInputsComplete() ? f_ObTSurfaceTemperature() : Undefiniert;
        if (!option_on(UserCfg.DruObT) || f_IsUndefined(surface) || !f_RealGT(surface, 0)) {
            steps(3);
            return;
        }
        EDaten.ObTE.TObf.Value = f_RoundDecimals(1, surface);
        part_head([&] { P_PrintObtPartTitle(y_, false); });
        P_PrintRule(y_, 0, 0);
        P_PrintHalfLines(y_, 1);
        P_PrintObtSketch(y_);
        step();
        P_PrintObtResults(y_);
        step();
        if (P.Full) P_PrintObtNotices(y_);
        step();
        if (P.Full) P_PrintObtConditions(y_);
    }

    void outlet_distance_part()
    {
        if (!option_on(UserCfg.DruBImSchV) || !f_BImSchVProofActive() || outletDistancesPrinted_) return;
        part_break();
        P_PrintRemarksReference(y_);
        if (P.RemarksPrinted || !f_RemarksOnFirstPage()) P_PrintBImSchVPartTitle(y_, false);
        header_blocks();
        remarks_first_page([&] { P_PrintBImSchVPartTitle(y_, false); });
        P_PrintHalfLines(y_, 1);
        step();
        P_PrintBImSchVSection(y_, true);
        step();
    }

    void masonry_heater_part()
    {
        if (!option_on(UserCfg.DruTROL) || !f_TrolGOAOffered()) {
            steps(3);
            return;
        }
        for (std::int32_t w = 1; w <= std::min(EDaten.E2B.WerzEN, 30); ++w) {
            // The rules apply to masonry heaters only; the others keep their
            // progress steps.
            if (!f_WerzIsGrundofen(w)) {
                steps(2);
                continue;
            }
            part_head([&] { P_PrintTrolBlockHeader(y_, false); });
            if (kind_ == 5)
                for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) P_PrintLine(y_, line);
            P_PrintRule(y_, 0, 0);
            P_PrintHalfLines(y_, 1);
            step();
            P_PrintTrolSection(y_, w);
            step();
        }
    }

    void closing_remarks()
    {
        if (!P.RemarksPrinted && f_RemarksAtEnd()) P_PrintRemarksAtEnd(y_);
        step();
        if (TEditor* remarks = f_PaneOfIndex(1)) f_LoadRtf(EDaten.AdrE.Bemerkung.Text, *remarks, 0);
    }

    int kind_;
    int& y_;
    vx::TPrintoutState& P;
    bool partBegun_ = false;
    bool outletDistancesPrinted_ = false;
};

} // namespace

void vx::printout::print_fax_commands(int y)
{
    const std::string fax = vx::trim_blanks(PrintFaxNumber.Text);
    if (fax.empty()) return;
    // Drawn at once: the commands stand outside every keep-together block.
    DruCtrl.PassNo = 2;
    if (f_IsTobitFaxPrinter()) {
        P_PrintLine(y, "@@NMR " + fax + "@@");
        P_PrintLine(y, "@@EILIG");
    } else if (f_IsActiveFaxPrinter()) {
        P_PrintLine(y, "[@SACTIVEFAX]@F211" + fax + "@" + "[@N]");
    }
}

bool f_PrintProject(int kind, const std::string& title, bool& aborted)
{
    if (f_TessmarToCalculate() && !f_TessmarSelected() && TessmarState == 0) return true;
    struct ClearWaitMessage {
        ~ClearWaitMessage() { GrafWaitMessagePending = false; }
    } clearWaitMessage;
    vx::TPrintoutState& P = vx::gPrintout;
    P.FailureText.clear();

    SkipNextPageBreak[1] = false;
    SkipNextPageBreak[2] = false;
    // The wait message is a window: none without the user interface (the
    // report job of the program end runs without one).
    if (kind >= 2 && kind <= 5 && UiVisible) {
        P_SetMeld(0, "", f_Text2(st[663]) + " - " + f_Text1(st[482]), {}, "");
        f_ShowMeld(false, 0);
    }
    set_run_flags(kind);

    if (fixed_parts_edition()) {
        UserCfg.DruDIN.Code = 2;
        UserCfg.DruVBR.Code = 1;
        UserCfg.DruTROL.Code = 1;
        UserCfg.DruBImSchV.Code = 1;
        UserCfg.DruDIN.State = 129;
    } else {
        UserCfg.DruDIN.State = 0;
    }

    aborted = false;
    if (kind == 1 && option_on(UserCfg.DruDIN) && !ResultsValid) aborted = !f_CheckBeforeCalculation(1);
    if (!aborted && option_on(UserCfg.DruVBR)) {
        aborted = !f_LvbCalcAll();
        if (aborted) P_GotoPage(page_id::NetworkResults);
    }
    if (aborted) return true;

    const int progressMax = progress_steps(kind);
    int y = 0;
    if (!f_StartPrintJob(kind, y, title, true, progressMax)) return false;
    if (UiVisible) vx::widgets::process_messages();
    y = DruCtrl.PageTopY;

    bool failed = false;
    try {
        Composer composer(kind, y);
        composer.cover();
        composer.parts();
        composer.trailing_attachments();
    } catch (const std::exception& e) {
        failed = true;
        P.FailureText = e.what();
    } catch (...) {
        failed = true;
        P.FailureText = "?";
    }
    if (failed) P_Log("f_PrintProject: " + P.FailureText);

    step();
    if (!P.AttachmentsOnly) P_PrintPageFooter();
    P_FinishPrintJob();
    return !failed;
}
