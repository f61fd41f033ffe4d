#include "print/report/report_job.h"

#include "ui/editor/pane_helpers.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/report/report_table.h"
#include "platform/report/report_template.h"
#include "platform/report/report_viewer.h"
#include "platform/richtext/rtf.h"
#include "platform/system/files.h"
#include "print/engine/output_jobs.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_pages.h"
#include "print/report/report_lines.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "shell/window/notice_signal.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/editor_pane.h"

#include <charconv>

namespace vx::print {
void reset_report_job()
{
    if (!gReportJob.Folder.empty()) sys::remove_folder_tree(gReportJob.Folder);
    gReportJob = TReportJobState{};
}
} // namespace vx::print

using vx::print::gReportJob;

namespace {

// Files the report reads; bounded so that a wrong path cannot exhaust memory.
constexpr std::int64_t kMaxReportFileBytes = 32LL * 1024 * 1024;
// The report text read back: at most this many lines.
constexpr std::size_t kMaxReportLines = 1000000;

bool choice_on(const TAuswahlCode& c) { return c.Code == 2; }
// Numbers as the template reads them: shortest form, "." as the decimal
// point.
std::string num(double v)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}
std::string num(std::int32_t v) { return std::to_string(v); }
// A length of the print layout as stored (metres).
std::string len(const TZahl& z) { return num(z.Value); }
std::string code(const TAuswahlCode& c) { return std::to_string(c.Code); }

std::string existing_file(const std::string& path)
{
    return !vx::trim_blanks(path).empty() && vx::sys::is_file(path) ? path : std::string();
}

bool inside(const std::string& file, const std::string& folder)
{
    if (file.empty() || folder.empty()) return false;
    return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 && file[folder.size()] == '/';
}

std::string join_crlf(const std::vector<std::string>& lines)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "\r\n" : "") + lines[i];
    return out;
}

std::vector<std::string> split_crlf(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos <= text.size() && out.size() < kMaxReportLines) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        pos = end + 1;
    }
    if (!out.empty() && out.back().empty() && !text.empty() && text.back() == '\n') out.pop_back();
    return out;
}

// Logo, letterhead and documents: any file the configuration names.
class JobResources : public vx::report::TReportResources {
public:
    std::string picture(const std::string& path) override
    {
        std::string bytes;
        if (!vx::sys::is_file(path) || !vx::sys::read_file_whole(path, bytes, -1, kMaxReportFileBytes)) return {};
        return bytes;
    }
    bool document(const std::string& path, vx::rt::Document& out) override
    {
        std::string bytes;
        if (!vx::sys::is_file(path) || !vx::sys::read_file_whole(path, bytes, -1, kMaxReportFileBytes)) return false;
        vx::rt::Document d;
        if (!vx::rt::read_rtf(bytes, d).ok()) return false;
        out = std::move(d);
        return true;
    }
};

} // namespace

std::string f_ReportJobFolder()
{
    if (gReportJob.Folder.empty()) {
        const std::string user = f_NoTrailingBackslash(f_UserPath(""));
        gReportJob.Folder = vx::sys::make_temp_folder(user, "vbx_Report.");
    }
    return gReportJob.Folder;
}

std::string f_ReportPictureFile(const std::string& fileName)
{
    const std::string file = vx::sys::canonical_path(vx::trim_blanks(fileName));
    if (file.empty() || !vx::sys::is_file(file)) return {};
    if (!gReportJob.Folder.empty() && inside(file, vx::sys::canonical_path(gReportJob.Folder))) return file;
    if (inside(file, vx::sys::canonical_path(f_NoTrailingBackslash(ProgramFolder)))) return file;
    return {};
}

void P_ReportAddVariable(const std::string& category, const std::string& name, bool quoted,
                         const std::string& value)
{
    gReportJob.Variables.add(category, name, quoted, value);
}

std::string P_FooterVersionProjectText()
{
    std::string left;
    if (f_OemEdition()) {
        left = UserName;
    } else {
        left = f_ProgramTitle(0);
        vx::replace_all_nocase(left, "vorbex", "<b><i>vorbex</i></b> ");
        left += ProgramVersion;
    }
    return f_JoinTexts({left, " - ", f_FooterProjectText()});
}

std::string P_FooterPageText()
{
    const std::string text = f_Text1(st[2230]);
    return text.substr(0, text.find("%%1"));
}

std::string P_FooterPageOfText()
{
    std::string text = f_Text1(st[2230]);
    const std::size_t at = text.find("%%1");
    if (at != std::string::npos) text.erase(0, std::min(text.size(), at + 4));
    vx::replace_all_nocase(text, "%%2", "");
    return text;
}

std::string P_RecipientBlockText()
{
    std::vector<std::string> items;
    for (int i = 1; i <= 5; ++i) {
        const std::string& item = EDaten.AdrE.SubAdresse[1].Item[i].Text;
        if (!item.empty()) items.push_back(item);
    }
    return join_crlf(items);
}

std::string P_AddressContactText()
{
    static constexpr int kItems[4] = {11, 12, 13, 15};
    static constexpr int kLabels[4] = {125, 126, 127, 129};
    std::vector<std::string> lines;
    for (int k = 0; k < 4; ++k) {
        const std::string& item = EDaten.AdrE.SubAdresse[1].Item[kItems[k]].Text;
        if (vx::trim_blanks(item).empty()) continue;
        const std::string label = f_Text1(st[kLabels[k]]);
        const int width = static_cast<int>(label.size());
        const int blanks = (width <= 20 ? 20 : 30) - width;
        lines.push_back(label + "\t" + std::string(static_cast<std::size_t>(std::max(0, blanks)), ' ') + "\t" +
                        vx::trim_blanks(item));
    }
    return join_crlf(lines);
}

void P_SetReportVariables()
{
    const TDrucker& L = f_PrintLayout();
    gReportJob.Variables.clear();
    const auto add = P_ReportAddVariable;
    add("vaFirKoPlatzFrei", "MitFirKoPlatzFrei", true, code(L.DruSpaceFirKo));
    add("vaAdrPlatzFrei", "MitAdrPlatzFrei", true, code(L.DruSpaceAdr));
    add("vaTitleLogo", "MitLogo", true, code(L.DruLogo));
    add("vaTitleLogo", "LogoPath", true, existing_file(L.LogoPfad.Text));
    add("vaTitleLogo", "LogoX", false, len(L.LogoX));
    add("vaTitleLogo", "LogoY", false, len(L.LogoY));
    add("vaTitleLogo", "LogoB", false, len(L.LogoB));
    add("vaTitleLogo", "LogoH", false, len(L.LogoH));
    add("vaTitleLogo", "LogoLiReRand", false, num(L.LogoLiReRand.Code));
    add("vaTitleKopf", "MitFirmenkopf", true, code(L.DruFirKo));
    add("vaTitleKopf", "Firmenkopf", true, existing_file(L.FirKoPfad.Text));
    add("vaTitleKopf", "FirmenkopfY", false, len(L.ObRandFirKo));
    add("vaTitleAdress", "MitAdressfeld", true, code(L.DruAdr));
    add("vaTitleAdress", "Adressfeld", true, P_RecipientBlockText());
    add("vaTitleAdress", "AdressfeldY", false, len(L.ObRandAdr));
    add("vaTitleAdress", "AdressfeldX", false, len(L.LiRandAdr));
    add("vaTitleAdress", "MitAdressfeldTel", false, code(L.AdrTelDrucken));
    add("vaTitleAdress", "AdressfeldTel", true, P_AddressContactText());
    add("vaTitleAdress", "AdressfeldTelY", false, len(L.AdrTelY));
    add("vaTitleAdress", "AdressfeldTelX", false, len(L.AdrTelX));
    add("vaFussVersionProjekt", "VersionProjekt", true, P_FooterVersionProjectText());
    add("vaFussVersionSeite", "VersionSeite", true, P_FooterPageText());
    add("vaFussVersionSeiteVon", "VersionSeiteVon", true, P_FooterPageOfText());
    add("vaTitleAdress", "AdressSchriftIdSchrift", false, code(L.AdrSchriftIdSchrift));
    add("vaTitleAdress", "AdressSchrift", true, L.AdrSchrift.Text);
    add("vaTitleAdress", "AdressSchriftStil", true, L.AdrSchriftStil.Text);
    add("vaTitleAdress", "AdressSchriftGrad", false, num(L.AdrSchriftGrad.Value));
    add("vaTitleAdress", "AdressDurchschuss", false, num(L.AdrDurchschuss.Value));
    add("vaDruckerseiteEinrichten", "DruckerSchrift", true, L.Schrift.Text);
    add("vaDruckerseiteEinrichten", "DruckerLiRand", false, len(L.LiRand));
    add("vaDruckerseiteEinrichten", "DruckerObRand1", false, len(L.ObRand1));
    add("vaDruckerseiteEinrichten", "DruckerObRand", false, len(L.ObRand));
    add("vaDruckerseiteEinrichten", "DruckerUnRand", false, len(L.UnRand));
    add("vaDruckerseiteEinrichten", "DruckerSchriftStil", false, num(L.SchriftStil.Code));
    add("vaDruckerseiteEinrichten", "DruckerSchriftGrad", false, num(L.SchriftGrad.Value));
    add("vaDruckerseiteEinrichten", "DruckerDurchschuss", false, num(L.Durchschuss.Value));
    add("vaDruckerseiteDesign", "DruckerTitelDesign", false, num(L.TitelDesign.Code));
    add("vaDruckerseiteDesign", "DruckerPictoGenerell", false, code(L.PictoGenerell));
    add("vaDruckerseiteDesign", "DruckerPictoInTitel", false, code(L.PictoInTitel));
    add("vaDruckerseiteDesign", "DruckerPictoInErgebnis", false, code(L.PictoInErgebnis));
    add("vaDruckerseiteDesign", "DruBem", false, code(UserCfg.DruBem));
    add("vaDruckerseiteDesign", "DruBemSeite1", false, code(UserCfg.DruBemSeite1));
    add("vaDruckerseiteDesign", "DruBemVerweisSeite1", false, code(UserCfg.DruBemVerweisSeite1));
    add("vaDruckerseiteDesign", "DruBemVerweisSeite1Text", true, f_PrintText1(st[481]));
    for (int i = 0; i <= 9; ++i) add("vaDruckerAnhang", "DruAnhangText" + std::to_string(i), true, "");
    add("vaDruckerBemerkung", "DruBemerkung", true, "");
}

namespace {

// The attachments converted with their fields filled and the remarks as a
// rich-text file, all in the job's folder; their paths go to the variables.
void write_documents(const std::string& folder)
{
    for (int i = 0; i <= 9; ++i) {
        std::string value;
        if (choice_on(UserCfg.DruAnhang[i])) {
            value = f_JoinPath(folder, "DruAnhangText" + std::to_string(i) + ".rtf");
            P_ConvertRtfFile(UserCfg.AnhangPfad[i].Text, value, 0);
        }
        P_ReportAddVariable("vaDruckerAnhang", "DruAnhangText" + std::to_string(i), true, value);
    }
    std::string remarks;
    if (choice_on(UserCfg.DruBem)) {
        f_LoadRtf(EDaten.AdrE.Bemerkung.Text, *PrintBuffer, 0);
        if (f_EditorHasText(*PrintBuffer)) {
            const std::string path = f_JoinPath(folder, "Bemerkung_Dru.rtf");
            if (f_WriteStringToFile(path, PrintBuffer->SaveToBytes(), false)) remarks = path;
        }
    }
    P_ReportAddVariable("vaDruckerBemerkung", "DruBemerkung", true, remarks);
}

bool build_report(const std::vector<std::string>& printed)
{
    const std::string templateFile = f_ProgramPath(kReportTemplateFile);
    vx::report::TReportTemplate templ;
    std::string reason;
    if (!vx::report::load_report_template(templateFile, templ, reason)) {
        f_MeldOK(mkError, f_Text1(st[668]), 20040, {templateFile});
        P_Log("Bericht nicht OK: " + templateFile);
        return false;
    }
    const std::string folder = f_ReportJobFolder();
    if (folder.empty()) return false;
    // The report text is saved and read back as the table's source.
    const std::string textFile = f_JoinPath(folder, "vbx_ReportTemp.txt");
    std::string text;
    if (!vx::sys::write_file_atomic(textFile, join_crlf(printed) + "\r\n") ||
        !vx::sys::read_file_whole(textFile, text, -1, kMaxReportFileBytes))
        return false;

    vx::report::TReportDatabase db;
    if (!db.create(f_JoinPath(folder, "tmp_DB_Report.db")) || !db.insert(vx::print::report_rows(split_crlf(text)))) {
        P_Log("Bericht nicht OK: " + db.error());
        return false;
    }
    gReportJob.Rows = db.count();
    P_SetReportVariables();
    write_documents(folder);

    std::unique_ptr<vx::report::TRowSource> rows = db.rows();
    if (!rows) return false;
    JobResources resources;
    gReportJob.Document =
        vx::report::layout_report(templ, *rows, gReportJob.Variables, resources, vx::report::report_measure());
    rows.reset();
    db.close();
    vx::report::TReportViewer* viewer = vx::report::report_viewer();
    if (!UiVisible || viewer == nullptr) {
        // Unattended runs show nothing: a preview would wait for a user.
        P_Log("Bericht ohne Vorschau (" + std::to_string(gReportJob.Document.Pages.size()) + " Seiten)");
        return true;
    }
    viewer->preview(gReportJob.Document, f_ProgramTitle(0));
    return true;
}

} // namespace

void P_FinishReportJob(const std::vector<std::string>& lines)
{
    ++gReportJob.Jobs;
    gReportJob.Lines = lines;
    gReportJob.Rows = -1;
    gReportJob.Document = {};
    build_report(lines);
    // Clean-up, whatever happened.
    if (!gReportJob.Folder.empty()) vx::sys::remove_folder_tree(gReportJob.Folder);
    gReportJob.Folder.clear();
}
