#include "printout/print_command.h"

#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/program_version.h"
#include "core/environment/protocol.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/printing/printer.h"
#include "platform/widgets/application.h"
#include "print/engine/fax_printers.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "print/picture_prints.h"
#include "printout/print_project.h"
#include "printout/printout_state.h"
#include "shell/window/notice_signal.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "texts/format/value_format.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/progress.h"

#include <exception>
#include <filesystem>

namespace {

bool on(const TAuswahlCode& option) { return option.Code == 2; }

// The maker's address on the sample address block of the test page.
constexpr const char* kMakerCompany = "Tolm Software GmbH";
constexpr const char* kMakerStreet = "Am Schornsteinweg 12";
constexpr const char* kMakerTown = "34117 Kassel";
constexpr const char* kMakerCountry = "Deutschland";

// Reports a printout that failed while it was written.
void report_failure()
{
    const std::string& failure = vx::gPrintout.FailureText;
    if (failure.empty()) return;
    P_Log("P_PrintCommand: " + failure);
    P_SetMeld(3, st[2606], f_Text1(st[663]) + ": " + failure, {}, "");
    f_ShowMeld(true, 1);
}

double mm_y(double mm) { return f_MmToPixY(2, mm) - DruCtrl.PhysOffsetY; }

std::string file_part(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
std::string folder_part(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fmt(const TZahl& value) { return f_FmtValueRecUnit(value); }

// The rows of a letterhead or logo file: its name (marked when the file is
// missing), its folder and the position line.
void file_rows(int& y, int label, const TAuswahlCode& wanted, const std::string& path, const std::string& position)
{
    if (wanted.Code == 1) {
        P_PrintRow1(y, st[label], f_TextNo(), 1, false);
        return;
    }
    const std::string trimmed = vx::trim_blanks(path);
    if (trimmed.empty()) {
        P_PrintRow1(y, st[label], f_Text1(st[1326]), 1, false);
        return;
    }
    std::string name = file_part(trimmed);
    if (!f_FileExists(trimmed)) name += " (" + f_Text1(st[573]) + ")";
    P_PrintRow1(y, st[label], f_PrintSafeText(name), 1, false);
    P_PrintRow1(y, "", f_PrintSafeText(folder_part(trimmed)), 1, false);
    P_PrintRow1(y, "", position, 1, false);
}

std::string font_text(const TAuswahl& name, const TZahl& size, const TAuswahl& style, const TZahl& leading)
{
    return f_JoinTexts({name.Text, " ", fmt(size), " ", f_AuswahlText(style, {9112}), ", ", f_Text1(st[700]), " ",
                        fmt(leading)});
}

void test_page_content(int& y)
{
    const TDrucker& p = f_PrintLayout();
    y = DruCtrl.PageTopY;
    vx::printout::print_fax_commands(y);
    DruCtrl.PassNo = 2;
    P_ProgressStep();
    P_ProgressStep();

    y = static_cast<int>(mm_y(20));
    const auto letterhead = [&] { P_PrintRtfFile(y, f_ProgramPath("vbx_xFirKo.rtf"), 2, 0); };
    const auto logo = [&] {
        P_PrintBitmapFile(f_ProgramPath("vbx_xLogo.bmp"), false, 20, p.LiRand.Value * 1000.0 - 2, 20);
    };
    if (on(p.LogoImVordergrund)) {
        letterhead();
        logo();
    } else {
        logo();
        letterhead();
    }
    P_ProgressStep();

    y = static_cast<int>(mm_y(55));
    P_PrintLine(y, "Firma");
    P_PrintLine(y, kMakerCompany);
    P_PrintLine(y, "");
    P_PrintLine(y, kMakerStreet);
    P_PrintHalfLines(y, 1);
    P_PrintLine(y, std::string("[@F+]") + kMakerTown + "[@F-]");
    P_PrintHalfLines(y, 1);
    P_PrintLine(y, std::string("[@F+]") + kMakerCountry + "[@F-]");
    P_ProgressStep();

    y = static_cast<int>(mm_y(100));
    P_PrintPictoBand(y);
    P_PrintBlankLines(y, 2);
    P_ProgressStep();

    P_PrintRtfFile(y, f_LanguageFileName(f_ProgramPath("vbx_xtDEU.rtf")), 2, 0);
    P_PrintBlankLines(y, 1);
    P_ProgressStep();

    P_PrintRow1(y, st[436], f_WindowsVersionName(), 1, false);
    P_ProgressStep();
    std::string title = f_ProgramTitle(0);
    vx::replace_all_nocase(title, "vorbex", "[@F+][@K+][@SARIAL]Vorbex[@N] ");
    P_PrintRow1(y, st[1960], title + ProgramVersion, 1, false);
    P_PrintHalfLines(y, 1);
    P_ProgressStep();
    P_PrintRow1(y, st[668], f_PrintSafeText(p.Typ.Text), 1, false);
    P_PrintRow1(y, st[2188], font_text(p.Schrift, p.SchriftGrad, p.SchriftStil, p.Durchschuss), 1, false);
    P_ProgressStep();
    P_PrintRow1(y, st[678], "Y = " + fmt(p.ObRand) + ", X = " + fmt(p.LiRand) + ", B = " + fmt(p.Druckbreite), 1,
                false);
    P_PrintHalfLines(y, 1);
    P_ProgressStep();
    file_rows(y, 871, p.DruFirKo, p.FirKoPfad.Text, "Y = " + fmt(p.ObRandFirKo));
    P_PrintHalfLines(y, 1);
    P_ProgressStep();
    file_rows(y, 880, p.DruLogo, p.LogoPfad.Text,
              "Y = " + fmt(p.LogoY) + ", X = " + fmt(p.LogoX) + ", H = " + fmt(p.LogoH));
    P_PrintHalfLines(y, 1);
    P_ProgressStep();
    P_PrintRow1(y, st[151], "Y = " + fmt(p.ObRandAdr), 1, false);
    P_PrintRow1(y, st[2188], font_text(p.AdrSchrift, p.AdrSchriftGrad, p.AdrSchriftStil, p.AdrDurchschuss), 1,
                false);
    P_PrintHalfLines(y, 1);
    P_ProgressStep();
    P_PrintRow1(y, st[1927], f_YesNoText(p.PictoGenerell.Code), 1, false);
    P_PrintRow1(y, st[1926], f_YesNoText(p.PictoInTitel.Code), 1, false);
    P_PrintRow1(y, st[1925], f_YesNoText(p.PictoInErgebnis.Code), 1, false);
    P_ProgressStep();
}

} // namespace

void P_PrintCommand()
{
    vx::TPrintoutState& P = vx::gPrintout;
    if (P.PrintCommandRunning) return;
    P.PrintCommandRunning = true;
    struct Release {
        ~Release() { vx::gPrintout.PrintCommandRunning = false; }
    } release;
    try {
        const TAdresse& first = EDaten.AdrE.SubAdresse[1];
        const bool fax = f_PosNoCase("fax", f_PrintLayout().Typ.Text) > 0;
        vx::widgets::set_clipboard(vx::trim_blanks(first.Item[fax ? 12 : 15].Text));
        if (UserCfg.xAktDrucker.Code == 400) {
            P_PrintDispatch();
            return;
        }
        f_PrinterAktualisieren();
        if (!f_PrinterExists(true)) return;
        if (f_PrintProfile() != 0 && !f_PrinterDialogExecute()) return;
        if (UserCfg.AusdruckArt.Code == 9)
            P_PrintSettingsTestPage(2);
        else
            P_PrintDispatch();
    } catch (const std::exception& e) {
        P.FailureText = e.what();
        report_failure();
    }
}

void P_PrintDispatch()
{
    if (f_ProgressActive()) return;
    if (!f_AnyPrintPartSelected() && !f_PrintRemarksSelected() && !f_FirstAttachmentSelected() &&
        !f_OtherAttachmentSelected()) {
        f_MeldOK(2, st[2606], 20310);
        return;
    }
    DruCtrl = TDruCtrl{};
    bool ok = true;
    bool failed = false;
    bool aborted = false;
    if (f_PrintProfile() > 0) {
        failed = !f_PrintProject(1, "", aborted);
        if (failed) report_failure();
        if (!failed && !aborted && on(UserCfg.DispPrintSeiten)) {
            std::string question = f_Text1(st[DruCtrl.PageCount == 1 ? 2231 : 2232]);
            vx::replace_all(question, "%%", std::to_string(DruCtrl.PageCount));
            P_SetMeld(0, "", question, {}, "");
            ok = f_ShowMeld(true, 2);
        }
    }
    if (failed || aborted || !ok || f_ProgressCancelled()) return;
    int kind = 0;
    switch (UserCfg.xAktDrucker.Code / 100) {
    case 1: kind = 2; break;
    case 2: kind = 3; break;
    case 3: kind = 4; break;
    case 4: kind = 5; break;
    default: return;
    }
    if (!f_PrintProject(kind, "", aborted)) report_failure();
}

void P_PrintSettingsTestPage(int kind)
{
    if (f_ProgressActive()) return;
    DruCtrl = TDruCtrl{};
    if (f_PrintProfile() == 0) return;
    DruCtrl.PageCount = 1;
    int y = 0;
    if (f_StartPrintJob(kind, y, ProjectTitle.Text, true, 14) && f_ProgressBusy()) test_page_content(y);
    P_FinishPrintJob();
}

bool f_PrintProjectToPdf(const std::string& path)
{
    vx::printing::TPrinter& printer = vx::printing::Printer();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!printer.SetOutputFile(path)) return false;

    // The user's settings of the command, restored afterwards.
    const TAuswahl setting = UserCfg.xAktDrucker;
    const TAuswahl kind = UserCfg.AusdruckArt;
    const TAuswahlCode question = UserCfg.DispPrintSeiten;
    const TAuswahlCode dialog = UserCfg.DispPrintDialog;
    int profile = 1;
    for (int p = 1; p <= 3; ++p)
        if (!vx::trim_blanks(UserCfg.Drucker[p].Typ.Text).empty()) {
            profile = p;
            break;
        }
    const TAuswahl printerName = UserCfg.Drucker[profile].Typ;

    UserCfg.xAktDrucker.Code = 100 + profile;
    if (UserCfg.AusdruckArt.Code == 9) UserCfg.AusdruckArt.Code = 2;
    UserCfg.DispPrintSeiten.Code = 1;
    UserCfg.DispPrintDialog.Code = 1;
    const std::vector<std::string> printers = printer.Printers();
    UserCfg.Drucker[profile].Typ.Text = printers.empty() ? std::string() : printers.front();

    P_PrintCommand();

    UserCfg.Drucker[profile].Typ = printerName;
    UserCfg.DispPrintDialog = dialog;
    UserCfg.DispPrintSeiten = question;
    UserCfg.AusdruckArt = kind;
    UserCfg.xAktDrucker = setting;
    printer.SetOutputFile("");
    return std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > 0;
}
