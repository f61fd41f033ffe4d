#include "core/files/file_load_save.h"

#include "calc/calc_service.h"
#include "chimney/chimney_service.h"
#include "core/context/core_context.h"
#include "texts/texts_service.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/files/file_utils.h"
#include "core/files/lzhuf.h"
#include "core/files/lzhuf_coder.h"
#include "core/files/project_file_format.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/read_bounds.h"
#include "core/records/serializer.h"
#include "core/records/settings_copy.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/values/value_codec.h"
#include "modules/modules_service.h"
#include "platform/system/files.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

using vx::kFileHeaderLength;
using vx::kSummaryBlockLength;

// A masonry heater's stored storage time that is no storage time: heat
// generator, stored value, lowest and highest storage time.
constexpr std::int32_t kMeldStorageTimeDerived = 97421;

// The file name without folder: the title of the file layer's messages.
std::string name_only(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string folder_of(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string{} : path.substr(0, cut + 1);
}

std::string head_of(const std::string& text) { return text.substr(0, std::min(text.size(), kFileHeaderLength)); }

// The header of a project: the product field exactly, and "PRO" anywhere.
bool project_header_ok(const std::string& header)
{
    return f_HeaderProductOf(header) == f_HeaderProduct() &&
           vx::cp1252_upper(header).find("PRO") != std::string::npos;
}

// The header of a template: the product field and exactly the category.
bool template_header_ok(const std::string& header, const char* category)
{
    return f_HeaderProductOf(header) == f_HeaderProduct() && f_HeaderCategoryOf(header) == category;
}

// The part of a file text from byte n on (empty for a shorter text).
std::string_view from_byte(const std::string& text, std::size_t n)
{
    return std::string_view(text).substr(std::min(n, text.size()));
}

std::string after(const std::string& text, std::size_t n) { return std::string(from_byte(text, n)); }

// A project payload that the record reader can take: it begins with the
// schema chunk of a project record, whole within the payload, that names at
// least one field of the project record.
bool readable_project_payload(std::string_view payload)
{
    if (payload.size() < 10 || payload.substr(4, 2) != "*R") return false;
    const std::int32_t schemaLength = vx::get_bin4(payload, 0);
    if (schemaLength < 10 || static_cast<std::size_t>(schemaLength) > payload.size()) return false;
    const std::string_view schema = payload.substr(0, static_cast<std::size_t>(schemaLength));
    const auto& ours = vx::field_ops<TEDaten>();
    const std::int64_t stated = vx::get_bin4(schema, 6);
    std::size_t p = 10;
    for (std::int64_t k = 0; k < stated && p < schema.size(); ++k) {
        const std::string_view entry = vx::chunk_at(schema, p);
        if (entry.size() < 4) break;
        const std::string_view nameChunk = vx::chunk_at(entry, 4);
        const std::string_view name = nameChunk.size() > 4 ? nameChunk.substr(4) : std::string_view{};
        for (const vx::FieldOps& f : ours)
            if (vx::ascii_iequal(f.name, name)) return true;
        p += entry.size();
    }
    return false;
}

// Unpacks a project payload into `buffer` and gives the record text (the
// payload itself when it is not packed). Whatever the record reader could
// not take is refused here: taken over, it would leave the start project in
// place of the user's data, and the next save would overwrite the file with
// it. That is a payload that is neither exactly packed nor a project record
// (a damaged packing marker), a packed length of 0 or below, a damaged code
// stream, and a file that ends after its header.
bool unpack_payload(std::string_view payload, vx::lzh::TextBuffer& buffer, std::string_view& out)
{
    if (!payload.starts_with(vx::kLzpMarker)) {
        if (!readable_project_payload(payload)) return false;
        out = payload;
        return true;
    }
    if (!vx::lzh_unpack(payload.substr(vx::kLzpMarker.size()), buffer)) return false;
    out = buffer.view();
    return readable_project_payload(out);
}

// A damaged file is refused with message 20040 and the file name, like a
// file that cannot be read at all.
void refuse_damaged(const std::string& fileName, bool allowMessages)
{
    if (allowMessages) P_SetMeldById(mkError, name_only(fileName), 20040, {fileName});
}

// Temporary files that an interrupted save left in a project folder go when
// the folder is used again.
void tidy_project_folder(const std::string& fileName)
{
    const std::string folder = folder_of(fileName);
    vx::sys::remove_stale_temp_files(folder.empty() ? std::string(".") : folder);
    // The leftovers of an interrupted save of this very file go whatever
    // their age: they are full-size copies nobody will ever finish.
    vx::sys::remove_temp_files_of(fileName);
}

void mark_changed()
{
    P_SetModified(true);
    ProjectAutoSaved = false;
}

// The editor pane (0..3) a file kind loads into or saves from; -1 for none.
int pane_of_kind(char kind)
{
    switch (kind) {
    case 'H': case 'P': case 'I': case 'Q': return 0;
    case 'J': case 'K': return 1;
    case 'L': case 'M': return 2;
    case 'S': case 'T': return 3;
    default: return -1;
    }
}

bool write_file(const std::string& name, const std::string& text, bool allowMessages)
{
    return f_WriteStringToFile(name, text, allowMessages, vx::gProjectFile.SaveFollowsLink);
}

// The project record as stored in a project file of the kind: header, summary
// block and the (optionally packed) record.
std::string project_file_text(char kind, bool packed, bool withUserTag)
{
    std::string text = f_SaveRec_TEDaten(EDaten);
    if (packed) text = f_LzpPack(text);
    P_PrependProjectSummary(text, withUserTag);
    P_PrependFileHeader(text, kind);
    return text;
}

void progress_step(int n) { vx::gCoreContext.progressStep(n, true); }
void progress_one() { progress_step(1); }

// Opening a project (kinds "-" and "0"): returns false for a refusal that
// ends the load; sets meld for a message shown by the caller.
bool load_project(const std::string& fileName, char kind, const std::string& text, bool allowMessages,
                  std::int32_t& meld)
{
    const std::string header = head_of(text);
    if (!project_header_ok(header)) {
        meld = 20090;
        return true;
    }
    if (vx::file_checksum(text) == vx::FileChecksum::Damaged) {
        refuse_damaged(fileName, allowMessages);
        return false;
    }
    // The letter is a byte: 0x80 and above come after "C", control
    // characters are no format letter at all.
    const unsigned char letter = vx::header_format_byte(header);
    const std::string version = f_HeaderVersionOf(header);
    if (letter == 0) {
        refuse_damaged(fileName, allowMessages);
        return false;
    }
    if (letter > 'C') {
        f_MeldOK(mkInformation, vx::text1(1972), 20280, {version, ProgramVersion});
        return false;
    }
    if (f_IsAutomationProject(text) && vx::gCoreContext.parameterAutomat() != 8) {
        f_MeldOK(mkInformation, vx::text1(1972), 20290, {std::string{}});
        return false;
    }
    const std::string summary(from_byte(text, kFileHeaderLength).substr(0, kSummaryBlockLength));
    vx::lzh::TextBuffer unpacked;
    std::string_view payload;
    if (!unpack_payload(from_byte(text, kFileHeaderLength + kSummaryBlockLength), unpacked, payload)) {
        refuse_damaged(fileName, allowMessages);
        return false;
    }
    tidy_project_folder(fileName);

    StartProjectPending = false;
    // The outlet angles belong to the project shown, not to the one before.
    vx::reset_outlet_position_state();
    ProjectFileUser.clear();
    if (kind == '-' && MeldAllowed) ProjectFileUser = f_SummaryValue(summary, "/U/");

    vx::gCoreContext.loadEditionStartProject();
    P_LoadRec_TEDaten(EDaten, payload);
    // Seen before the numbers are bounded, so that a value that was no
    // number is named as such.
    const std::vector<std::string> storageTime = vx::trol_damaged_storage_time();
    vx::bound_read_project(EDaten);
    P_MigrateOldFormat(static_cast<char>(letter));

    if (kind == '0') {
        P_SetModified(true);
        ProjectAutoSaved = true;
        ProjectTitle.Text = vx::text1(1761);
        ProjectFileName.Text.clear();
        ProjectFilePath.clear();
    } else {
        P_SetModified(false);
        ProjectAutoSaved = false;
        ProjectFileName.Text = f_ProjectName(fileName);
        ProjectFilePath = fileName;
        const bool exportName = vx::cp1252_upper(ProjectFileName.Text).rfind("VBX_EXP", 0) == 0;
        if (UserCfg.ProDateiBezIdProBez.Code == 2 && !exportName)
            ProjectTitle.Text = ProjectFileName.Text;
        else
            ProjectTitle.Text = EDaten.AdrE.xxxProjektBez.Text;
    }
    const vx::TCoreContext& window = vx::gCoreContext;
    window.refreshMainCaption();
    vx::take_project_common_data();
    window.invalidateResults();
    P_MigrateProject(version, meld);
    window.resetPageVisits();
    window.clearDataClip();
    window.initPagesAndMenus(false);
    window.gotoStartPage();
    // A masonry heater's storage time is always derived from its
    // construction type: a damaged one goes, and the user is told which.
    if (!storageTime.empty() && allowMessages) P_SetMeldById(mkWarning, name_only(fileName), kMeldStorageTimeDerived,
                                                             storageTime);
    return true;
}

// The start project (kind "5"): read over the project in memory as it is.
void load_start_project(const std::string& text, std::int32_t& meld)
{
    const std::string header = head_of(text);
    if (project_header_ok(header)) {
        vx::lzh::TextBuffer unpacked;
        std::string_view payload;
        // Damaged: the caller resets the project instead.
        const unsigned char letter = vx::header_format_byte(header);
        if (vx::file_checksum(text) == vx::FileChecksum::Damaged || letter == 0 ||
            !unpack_payload(from_byte(text, kFileHeaderLength + kSummaryBlockLength), unpacked, payload)) {
            meld = 20040;
            return;
        }
        P_LoadRec_TEDaten(EDaten, payload);
        vx::bound_read_project(EDaten);
        P_MigrateOldFormat(static_cast<char>(letter));
        P_MigrateProject(f_HeaderVersionOf(header), meld);
    } else {
        // A start project without header is a bare payload of the current
        // format and version: no migration may run on it (the version test
        // would take its missing version for the oldest of all).
        vx::lzh::TextBuffer unpacked;
        std::string_view payload;
        if (!unpack_payload(text, unpacked, payload)) {
            meld = 20040;
            return;
        }
        P_LoadRec_TEDaten(EDaten, payload);
        vx::bound_read_project(EDaten);
    }
}

// A template file: the header must name the category; the buffer is first
// filled from the target, so that fields an older template lacks keep the
// target's values and never those of a template handled before.
bool template_text(const std::string& text, const char* category, std::string& payload)
{
    if (!template_header_ok(head_of(text), category)) return false;
    payload = after(text, kFileHeaderLength);
    return true;
}

// A template whose checksum does not match is damaged.
bool template_damaged(const std::string& text) { return vx::file_checksum(text) == vx::FileChecksum::Damaged; }

// The heat generator and the flue-system item the input pages show.
int current_werz() { return vx::gCoreContext.currentWerz(); }
int current_item() { return vx::gCoreContext.currentAKItem(); }
bool valid_werz() { return current_werz() >= 1 && current_werz() <= 30; }
bool valid_item() { return vx::flue_items::in_table(current_item()); }

bool save_project(const std::string& fileName, char kind, bool allowMessages)
{
    const bool web = kind == '/';
    if (!vx::gCoreContext.progressStart(9, 17, 0, 1)) return false;
    if (!web) progress_one();
    // The names the file gives the project; they hold only once the file
    // stands: a save that fails leaves the project as it was.
    const TString fileNameBefore = ProjectFileName, titleBefore = ProjectTitle,
                  designationBefore = EDaten.AdrE.xxxProjektBez;
    ProjectFileName.Text = f_ProjectName(fileName);
    if (UserCfg.ProDateiBezIdProBez.Code == 2) ProjectTitle.Text = ProjectFileName.Text;
    EDaten.AdrE.xxxProjektBez.Text = ProjectTitle.Text;
    if (!web) vx::gCoreContext.refreshMainCaption();
    vx::store_common_data_in_project();

    std::string text = f_SaveRec_TEDaten(EDaten);
    if (!web) {
        progress_step(2);
        vx::gCoreContext.progressText(20032, "", "", "");
    }
    text = f_LzpPack(text);
    if (!web) progress_step(5);
    P_PrependProjectSummary(text, !web);
    if (!web) progress_one();
    P_PrependFileHeader(text, kind);
    if (!web) progress_one();

    tidy_project_folder(fileName);
    const bool ok = write_file(fileName, text, allowMessages);
    if (ok && !web) {
        // The file now carries the user who saved it: it is his own, and
        // the next save writes it again in place.
        ProjectFilePath = fileName;
        ProjectFileUser = vx::gCoreContext.userName();
    } else if (!ok) {
        ProjectFileName = fileNameBefore;
        ProjectTitle = titleBefore;
        EDaten.AdrE.xxxProjektBez = designationBefore;
        if (!web) vx::gCoreContext.refreshMainCaption();
    }
    if (ok) {
        // Only a project that stands in its file counts as saved, and the
        // folder index describes the file as it now is.
        if (!web) P_SetModified(false);
        std::vector<std::string> index;
        vx::gCoreContext.updateProjectIndex(index, folder_of(fileName), !web, web ? nullptr : &progress_one);
    }
    if (!web) {
        progress_one();
        const std::string backupDir = f_SettingsRead(vx::kSettingsSection, "BackupDir");
        if (!backupDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(backupDir, ec);
            if (std::filesystem::is_directory(backupDir, ec)) {
                const std::string name =
                    vx::backup_file_name(fileName, vx::gCoreContext.userName(), f_TodayYYYYMMDD(), f_NowHHMM());
                write_file(f_JoinPath(backupDir, name), text, false); // a failed backup is ignored
            }
        }
        progress_one();
        vx::gCoreContext.refreshPage();
    }
    vx::gCoreContext.progressEnd(allowMessages, true);
    return ok;
}

bool save_pane(const std::string& fileName, char kind, bool allowMessages)
{
    const int pane = pane_of_kind(kind);
    std::string text;
    if (!vx::gCoreContext.paneText(pane, text)) return false;
    const bool ok = write_file(fileName, text, allowMessages);
    if (ok) vx::gCoreContext.paneSaved(pane); // the pane's text stands in the file only now
    return ok;
}

bool older(std::int32_t version, const char* than) { return version < vx::version_number(than); }

} // namespace

namespace vx {

std::int32_t version_number(const std::string& version)
{
    const std::string t = vx::trim_blanks(version);
    std::int32_t parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t dot = i < 2 ? t.find('.', pos) : t.size();
        if (dot == std::string::npos) return -1;
        const std::string p = vx::trim_blanks(t.substr(pos, dot - pos));
        if (p.empty() || p.size() > 4) return -1;
        const auto r = std::from_chars(p.data(), p.data() + p.size(), parts[i]);
        if (r.ec != std::errc{} || r.ptr != p.data() + p.size() || parts[i] < 0) return -1;
        pos = dot + 1;
    }
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

std::string backup_file_name(const std::string& projectPath, const std::string& user, std::int32_t yyyymmdd,
                             std::int32_t hhmm)
{
    // The user name may hold any character; cleaned like a file name (folder
    // separators included) it can neither leave the backup folder nor make
    // the write fail.
    std::string cleanUser = user;
    for (char& c : cleanUser)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    cleanUser = f_CleanFileName(cleanUser, true);
    return f_ProjectName(projectPath) + " [" + cleanUser + "_" + std::to_string(yyyymmdd) + "_" +
           std::to_string(hhmm) + "].vbq";
}

} // namespace vx

void P_SetModified(bool Modified)
{
    if (!ProjectPageActive) return;
    if (ProjectModified == Modified) return;
    ProjectModified = Modified;
    vx::gCoreContext.updateHauptButtons(1);
}

bool f_ProjectNeedsAutoSave() { return ProjectModified && !ProjectAutoSaved; }

namespace {

// What a template load answers: 0 taken, kRefused for a damaged file (the
// user was told), else the number of the message that says why it was not
// taken.
constexpr std::int32_t kRefused = -1;

// The payload of a template of the category; `notTaken` when the file is no
// such template or the template has no place (`fits` false), kRefused for a
// damaged one.
std::int32_t template_payload(const std::string& FileName, const std::string& text, const char* category, bool fits,
                              std::int32_t notTaken, bool AllowMessages, std::string& payload)
{
    if (!template_text(text, category, payload) || !fits) return notTaken;
    if (template_damaged(text)) {
        refuse_damaged(FileName, AllowMessages);
        return kRefused;
    }
    return 0;
}

// A heat-generator template into the current heat generator.
std::int32_t load_heater_template(const std::string& FileName, const std::string& text, bool AllowMessages)
{
    std::string payload;
    if (const std::int32_t r = template_payload(FileName, text, "WRZ", valid_werz(), 20120, AllowMessages, payload))
        return r;
    TempWerz.WerzH = EDaten.WerzH[current_werz()];
    TempWerz.WerzE = EDaten.WerzE[current_werz()];
    P_LoadRec_TTempWerz(TempWerz, payload);
    vx::undefine_non_finite(TempWerz);
    EDaten.WerzH[current_werz()] = TempWerz.WerzH;
    EDaten.WerzE[current_werz()] = TempWerz.WerzE;
    vx::gCoreContext.clearResultFlags(0);
    vx::gCoreContext.clearModuleResults(true);
    mark_changed();
    return 0;
}

// A connecting-piece or chimney template into the current item.
std::int32_t load_item_template(const std::string& FileName, char FileKind, const std::string& text,
                                bool AllowMessages)
{
    const bool connector = FileKind == '@';
    std::string payload;
    if (const std::int32_t r = template_payload(FileName, text, connector ? "VER" : "SCH", valid_item(),
                                                connector ? 20110 : 20100, AllowMessages, payload))
        return r;
    TempAKMan.AKManH = EDaten.AKManH[current_item()];
    TempAKMan.AKManE = EDaten.AKManE[current_item()];
    P_LoadRec_TTempAKMan(TempAKMan, payload);
    vx::undefine_non_finite(TempAKMan);
    if (!f_AKManFitsAirCode(current_item(), TempAKMan.AKManE.Kategorie.Code)) return connector ? 20112 : 20102;
    EDaten.AKManH[current_item()] = TempAKMan.AKManH;
    EDaten.AKManE[current_item()] = TempAKMan.AKManE;
    vx::gCoreContext.clearModuleResults(true);
    mark_changed();
    return 0;
}

// A soot-fire template.
std::int32_t load_soot_fire_template(const std::string& FileName, const std::string& text, bool AllowMessages)
{
    std::string payload;
    if (const std::int32_t r = template_payload(FileName, text, "RUB", true, 20105, AllowMessages, payload)) return r;
    RuBE = EDaten.RuBE;
    P_LoadRec_TRuBE(RuBE, payload);
    vx::undefine_non_finite(RuBE);
    RuBE.AnzLayerE.Code = std::clamp(RuBE.AnzLayerE.Code, -1, 6);
    EDaten.RuBE = RuBE;
    vx::gCoreContext.resetIvs();
    mark_changed();
    return 0;
}

} // namespace

bool f_LoadFile(const std::string& FileName, char FileKind, bool AllowMessages)
{
    std::int32_t meld = 0;
    std::string text;
    if (!f_ReadFileToString(FileName, text, AllowMessages)) return false;

    switch (FileKind) {
    case '\'': {
        const auto layouts = UserCfg.Drucker;
        P_LoadRec_TUserCfg(UserCfg, text);
        for (const vx::TLayoutValueReplaced& r : vx::bound_print_layouts(UserCfg.Drucker, layouts))
            P_Log("Print layout " + std::to_string(r.Layout) + ": " + r.Field + " " + f_RealToStr(r.Read) + " outside " +
                  f_RealToStr(r.Range.Min) + " .. " + f_RealToStr(r.Range.Max) + ", kept " + f_RealToStr(r.Kept));
        vx::take_user_cfg_common_data0();
        vx::gCoreContext.setClickModes(UserCfg.AktionMouseDown.Code, UserCfg.AktionMouseDownInListe.Code);
        vx::gCoreContext.invalidateResults();
        break;
    }
    case '-':
    case '0':
        if (!load_project(FileName, FileKind, text, AllowMessages, meld)) return false;
        break;
    case '5':
        load_start_project(text, meld);
        break;
    case '9':
        if (vx::gCoreContext.readJobFile() > 0) {
            StartProjectPending = false;
            meld = 20080;
            // A project file the job named was not used, or lines of the job
            // were not taken: the user learns why.
            if (vx::gCoreContext.tellJobFindings(AllowMessages)) return true;
        } else {
            meld = 20082;
        }
        break;
    case ':': {
        const std::int32_t n = vx::gCoreContext.activeAddressNo();
        if (n == -1) break;
        Adresse = EDaten.AdrE.SubAdresse[n];
        P_LoadRec_TAdresse(Adresse, text);
        EDaten.AdrE.SubAdresse[n] = Adresse;
        mark_changed();
        break;
    }
    case '>':
        meld = load_heater_template(FileName, text, AllowMessages);
        if (meld == kRefused) return false;
        break;
    case '@':
    case 'B':
        meld = load_item_template(FileName, FileKind, text, AllowMessages);
        if (meld == kRefused) return false;
        break;
    case 'D':
        meld = load_soot_fire_template(FileName, text, AllowMessages);
        if (meld == kRefused) return false;
        break;
    case 'F': {
        // Into the note row shown; the commit of the row marks the project.
        vx::gCoreContext.setActiveNoteText(text);
        break;
    }
    case 'H': case 'P': case 'J': case 'L': case 'S': {
        vx::gCoreContext.loadPaneText(pane_of_kind(FileKind), text);
        if (FileKind == 'J') {
            EDaten.AdrE.Bemerkung.Text = text;
            mark_changed();
        }
        break;
    }
    default:
        break;
    }

    if (meld != 0) {
        if (AllowMessages) P_SetMeldById(mkWarning, name_only(FileName), meld, {std::string{}});
        return false;
    }
    return true;
}

bool f_SaveFile(const std::string& FileName, char FileKind, bool AllowMessages)
{
    switch (FileKind) {
    case '(':
    case ')':
        vx::store_common_data0_in_user_cfg();
        return write_file(FileName, f_SaveRec_TUserCfg(UserCfg), AllowMessages);
    case '4':
    case '6':
        tidy_project_folder(FileName);
        return write_file(FileName, project_file_text(FileKind, false, false), AllowMessages);
    case '.':
    case '/':
        return save_project(FileName, FileKind, AllowMessages);
    case ';': {
        const std::int32_t n = vx::gCoreContext.activeAddressNo();
        if (n == -1) return false;
        Adresse = EDaten.AdrE.SubAdresse[n];
        return write_file(FileName, f_SaveRec_TAdresse(Adresse), AllowMessages);
    }
    case '?': {
        if (!valid_werz()) return false;
        TempWerz.WerzH = EDaten.WerzH[current_werz()];
        TempWerz.WerzE = EDaten.WerzE[current_werz()];
        std::string text = f_SaveRec_TTempWerz(TempWerz);
        P_PrependFileHeader(text, FileKind);
        return write_file(FileName, text, AllowMessages);
    }
    case 'A':
    case 'C': {
        if (!valid_item()) return false;
        TempAKMan.AKManH = EDaten.AKManH[current_item()];
        TempAKMan.AKManE = EDaten.AKManE[current_item()];
        std::string text = f_SaveRec_TTempAKMan(TempAKMan);
        P_PrependFileHeader(text, FileKind);
        return write_file(FileName, text, AllowMessages);
    }
    case 'E': {
        RuBE = EDaten.RuBE;
        std::string text = f_SaveRec_TRuBE(RuBE);
        P_PrependFileHeader(text, FileKind);
        return write_file(FileName, text, AllowMessages);
    }
    case 'G': {
        std::string note;
        if (!vx::gCoreContext.activeNoteText(note)) return false;
        return write_file(FileName, note, AllowMessages);
    }
    case 'I': case 'Q': case 'K': case 'M': case 'T':
        return save_pane(FileName, FileKind, AllowMessages);
    default:
        return false;
    }
}

bool f_AutoSaveProject()
{
    const std::int32_t n = UserCfg.AnzahlLetzteSitzungen.Code - 1;
    for (int i = 9; i >= 0; --i) {
        const std::string copy = f_AutoSaveFileName(i);
        if (i >= n) {
            if (f_FileExists(copy)) f_DeleteFileRetry(copy, 4);
        } else if (f_FileExists(copy)) {
            // A rename onto an existing copy would replace it: it fails and
            // leaves both files, as on the systems the copies come from.
            const std::string next = f_AutoSaveFileName(i + 1);
            std::error_code ec;
            if (!std::filesystem::exists(next, ec)) std::filesystem::rename(copy, next, ec);
        }
    }
    vx::store_common_data_in_project();
    const bool ok = write_file(f_AutoSaveFileName(0), project_file_text('1', false, false), true);
    // Only a copy that was written holds the current state.
    if (ok) ProjectAutoSaved = true;
    return ok;
}

bool f_SaveProjectPacked(const std::string& FileName, bool AllowMessages)
{
    vx::store_common_data_in_project();
    tidy_project_folder(FileName);
    return write_file(FileName, project_file_text('2', true, true), AllowMessages);
}

void P_MigrateOldFormat(char FormatLetter)
{
    if (FormatLetter == ' ') FormatLetter = 'A';
    if (FormatLetter > 'A') return;
    TEDaten& e = EDaten;
    // Format "A" had 32 chimney sections with the extension at 8; the items
    // 8..32 reappear as 33..57 (the source items stay).
    for (int i = 8; i <= 32; ++i) {
        e.AKManE[i + 25] = e.AKManE[i];
        e.AKManH[i + 25] = e.AKManH[i];
        e.AKGeoE[i + 25] = e.AKGeoE[i];
    }
    for (auto* set : {&e.E2B.SManES, &e.E2B.SGeoES}) {
        (*set)[33] = (*set)[8];
        (*set)[8].Text.clear();
        (*set)[8].State = 0;
    }
    P_ExtensionLetters(33);
    P_SetAirGapFlags();
}

void P_MigrateProject(const std::string& FileVersion, std::int32_t& MeldNr)
{
    TEDaten& e = EDaten;
    const std::int32_t v = vx::version_number(FileVersion);
    if (older(v, "2.3.4")) {
        CommonData0.GeoNat.Code = 0;
        CommonData0.GeoNat.Text.clear();
        CommonData0.GeoBezirk.Code = 0;
        CommonData0.GeoBezirk.Text.clear();
    }
    // Only the corrosion class code is normalised: the values entered in the
    // project stay, catalogue classifications are not copied over them.
    for (int a = 0; a <= 95; ++a) P_AKManNormKorr(a);
    for (int j = 1; j <= 30; ++j) {
        std::int32_t& c = e.KonzepE.AnzWiE[j].Code;
        if (c >= 11 && c <= 99) c = (c % 10) + (c / 10) * 100;
    }
    for (int j = 1; j <= 30; ++j)
        if (e.WerzE[j].BIVCO.Quantity == 43) e.WerzE[j].BIVCO.Quantity = 44;
    for (int j = 1; j <= 30; ++j) e.WTE[j].ZugBedarfKompensieren.Code = e.WTE[j].AlterDPWS.Code == 1 ? 2 : 1;
    if (older(v, "2.5.6")) {
        // Such files hold no masonry-heater and heating-gas-flue groups.
        vx::gCoreContext.resetInputPart1();
        vx::gCoreContext.resetInputPart2();
        // Their masonry heaters get fresh proposals from the module.
        if (f_TrolGOAActive()) vx::trol_request_all_proposals();
    }
    if (older(v, "2.16.2")) {
        for (int j = 1; j <= 30; ++j) {
            TWerzE& w = e.WerzE[j];
            if (w.Typ.Code <= 0) continue;
            // Codes come from the file: the list id is formed in 64 bits and
            // an id beyond the 32-bit range names no list.
            const std::int64_t list =
                200000 + 100 * static_cast<std::int64_t>(w.Hersteller.Code) + w.Kategorie.Code;
            if (list < 0 || list > INT32_MAX) continue;
            f_CatalogueSourceTag(w.Typ.Code, static_cast<std::int32_t>(list), w.TypMerkmal.Text);
        }
    }
    if (older(v, "2.16.3"))
        for (int j = 1; j <= 95; ++j) f_UpdateApprovalTexts(j);
    for (int a = 0; a <= 95; ++a) {
        P_Code1000(e.AKManH[a].XLMat.Code);
        P_Code1000(e.AKManE[a].XLMat.Code);
    }
    if (f_RecalcCaseSections(0)) {
        auto breeches = [&MeldNr](std::int32_t& code) {
            if (code == 69) {
                code = 68;
                MeldNr = 40384;
            }
        };
        breeches(CommonData3.StdWidHosenstueck.Code);
        breeches(e.SHoStE.Art.Code);
        for (int j = 1; j <= 30; ++j) breeches(e.XHoStE[j].Art.Code);
    }
    vx::gValues.ZetaEnlargementMode = older(v, "2.18.2") ? 12 : 1;
}

namespace {

struct DialogRow {
    const char* kinds;
    int openTitle, saveTitle; // text-table entries; 0: none
    const char* ext;
    int filter;               // text-table entry of the filter description
    int folder;               // text-table entry of the default folder; -1: the user folder
};

// Per kind: titles, extension, filter description and default folder.
constexpr DialogRow kDialogRows[] = {
    {"-.", 1972, 1973, "vbq", 1971, 634},  {"0", 1450, 1450, "vbq", 1971, -1},
    {">?", 2625, 2628, "vbh", 2626, 639},  {"DE", 2136, 2137, "vbz", 2135, 636},
    {"FG", 1791, 1793, "txt", 1789, 633},  {"HIJKST", 2383, 2388, "rtf", 2387, 637},
    {"LM", 876, 879, "rtf", 2387, 632},    {"N", 872, 0, "rtf", 2387, 632},
    {"O", 881, 0, "bmp", 480, 632},        {"R", 216, 0, "rtf", 2387, 637},
};

std::string entry(int n) { return n > 0 ? vx::text1(n) : std::string{}; }

} // namespace

void P_SetupFileDialog(TFileDialog& Dialog, char FileKind)
{
    const bool save = Dialog.DialogKind == TFileDialog::Kind::Save;
    std::string title, ext, description, folder;
    const bool connector = FileKind == '@' || FileKind == 'A';
    if (connector || FileKind == 'B' || FileKind == 'C') {
        title = f_Text1(connector ? (save ? f_CapConnectorSave() : f_CapConnectorRead())
                                  : (save ? f_CapFlueSave() : f_CapFlueRead()));
        ext = connector ? "vbc" : "vbg";
        description = f_Text1(connector ? f_CapConnectorData() : f_CapFlueData());
        folder = f_CommonDataPath(entry(connector ? 638 : 635), true);
    } else {
        for (const DialogRow& r : kDialogRows) {
            if (std::string_view(r.kinds).find(FileKind) == std::string_view::npos) continue;
            title = entry(save ? r.saveTitle : r.openTitle);
            ext = r.ext;
            description = entry(r.filter);
            folder = r.folder < 0 ? f_UserPath("") : f_CommonDataPath(entry(r.folder), true);
            break;
        }
    }

    const int group = f_FileKindFolderIndex(FileKind);
    if (save && group > 0 && (FileKind == '?' || FileKind == 'A' || FileKind == 'C')) {
        // Propose a name that describes the data set being saved.
        std::vector<std::string> parts;
        if (FileKind == '?') {
            const TWerzE& w = EDaten.WerzE[valid_werz() ? current_werz() : 1];
            parts = {w.KategorieVorwahl.Text, " ", w.Hersteller.Text, " ", w.Typ.Text, " ",
                     f_WerzSizeText(valid_werz() ? current_werz() : 1)};
        } else {
            const int a = valid_item() ? current_item() : 0;
            const TAKManE& p = EDaten.AKManE[a];
            parts = {p.Kategorie.Text, " ", p.Hersteller.Text, " ", p.Typ.Text, " ",
                     f_ProductSectionText(1, f_AKManFlueSection(a), a)};
        }
        UserCfg.LastDialog[group].FileName.Text = f_JoinTexts(parts);
    }

    Dialog.Title = title;
    Dialog.DefaultExt = ext;
    Dialog.Filter = ext.empty() ? std::string{} : description + " (*." + ext + ")|*." + ext;
    if (FileKind == '-') Dialog.Filter += ";*.axp";
    Dialog.FilterIndex = 1;
    if (group > 0) {
        const std::string& last = UserCfg.LastDialog[group].InitialDir.Text;
        Dialog.InitialDir = last.empty() ? folder : last;
        Dialog.FileName = UserCfg.LastDialog[group].FileName.Text;
    } else {
        Dialog.InitialDir = folder;
        Dialog.FileName.clear();
    }
    if (save) {
        if (FileKind == '.') {
            if (ProjectTitle.Text == entry(1761))
                Dialog.FileName.clear();
            else
                Dialog.FileName =
                    UserCfg.ProDateiBezIdProBez.Code == 2 ? ProjectTitle.Text : ProjectFileName.Text;
        }
        Dialog.FileName = f_CleanFileName(Dialog.FileName, false);
    }
    Dialog.OverwritePrompt = Dialog.HideReadOnly = Dialog.NoChangeDir = true;
    Dialog.PathMustExist = Dialog.FileMustExist = Dialog.EnableSizing = true;
    if (vx::gCoreContext.isProjectIndexFile(Dialog.FileName)) Dialog.FileName.clear();
}
