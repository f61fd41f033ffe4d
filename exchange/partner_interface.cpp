/*
 * Takes over data that a partner program hands to this one at start, and fetches addresses or a
 * job from a partner on request. f_DetectInterfaceMode turns the command line, a waiting OLK file
 * or an ini file into a mode number and may rewrite ParamTable and ParamCount. f_RunInterfaceMode
 * then acts on InterfaceMode and reads its file names from the same table, so detection has to
 * come first. The handlers load the named project, then write the addresses or read the job.
 * Results stay in shared state: gPartnerInterface, EDaten and CommonData0.
 */
#include "exchange/partner_interface.h"

#include "core/base/cp1252.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/address_pages.h"
#include "exchange/automation.h"
#include "exchange/job_reader.h"
#include "platform/ini/ini_file.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "shell/editions/editions.h"
#include "shell/run/run_mode.h"
#include "texts/messages/messages.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

using namespace vx::literals;

// These names are references into gPartnerInterface, so a write through either name is seen
// through the other.
std::int32_t& InterfaceMode = vx::gPartnerInterface.InterfaceMode;
std::string& ExchangeProjectFile = vx::gPartnerInterface.ExchangeProjectFile;
bool& WoskIniMissing = vx::gPartnerInterface.WoskIniMissing;

namespace {

// The position sets the mode number: the first keyword is mode 1, the eleventh mode 11. The switch
// in f_RunInterfaceMode relies on these numbers, so a keyword inserted in the middle would shift
// all those after it.
constexpr std::array<std::string_view, 11> kKeywords{"OLK",     "MERIDAX", "PLOVAN", "TUSIR", "VESTO",    "FEBA",
                                                     "DRAVE",   "SORBECK", "WOSK",   "PARVELT", "KALDERUNE"};
constexpr const char* kHarbontKey = "Software\\VB and VBA Program Settings\\Harbont_Angebotsprogramm\\Tolm";
constexpr const char* kOlkFile = "vbx_OLK.dat";
constexpr std::size_t kMaxExchangeLines = 1000;

// Case does not matter, but the whole argument must equal the keyword; 0 means no keyword.
std::uint8_t keyword_mode(const std::string& argument)
{
    const std::string key = vx::cp1252_upper(argument);
    for (std::size_t i = 0; i < kKeywords.size(); ++i)
        if (key == kKeywords[i]) return static_cast<std::uint8_t>(i + 1);
    return 0;
}

// A file that cannot be read gives an empty list, the same result as an empty file.
std::vector<std::string> read_lines(const std::string& path)
{
    std::vector<std::string> out;
    std::string text;
    if (!vx::sys::read_file_whole(path, text, -1, 1 << 20)) return out;
    return f_SplitLines(text, kMaxExchangeLines);
}

std::string line_at(const std::vector<std::string>& l, std::size_t i) { return i < l.size() ? l[i] : std::string(); }

// Drops everything from the first "//" on and trims the rest: "Ringweg 5 // Hof" becomes "Ringweg
// 5".
std::string cut_remark(const std::string& line)
{
    const auto p = line.find("//");
    return vx::trim_blanks(p == std::string::npos ? line : line.substr(0, p));
}

// A file that only this user can have put there: owned by the user and
// writable by nobody else.
bool owned_and_private(const std::string& path)
{
    struct stat st{};
    // lstat looks at the name itself, so a symbolic link is not a regular file and is refused even
    // if its target would pass.
    if (::lstat(vx::sys::os_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Reading by others is allowed, writing is not: mode 0644 passes, 0664 fails on the group's
    // write bit.
    return st.st_uid == ::getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The result keeps its dot, so "job.ini" gives ".INI", the form f_DetectInterfaceMode compares
// with.
std::string extension_upper(const std::string& path)
{
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : vx::cp1252_upper(path.substr(dot));
}

void set_operator_kind(int code)
{
    CommonData0.BetreiberBez.Code = code;
    CommonData0.BetreiberBez.State = 0;
}

// The project file a partner names, confined to the folder of the exchange
// file it handed over (no link on the way below it); empty, with message
// 20053 naming the file, when it lies elsewhere.
std::string confined_project(const std::string& project, const std::string& exchange)
{
    const std::string path = f_ExpandFolderMacros(project);
    std::string folder = std::filesystem::path(vx::sys::os_path(exchange)).parent_path().string();
    // An exchange file named without a folder lies in the current one.
    if (folder.empty()) folder = ".";
    // JobOwnFolder is shared with the reading of jobs. It is changed only for the one call of
    // f_JobProjectPath and then put back, or later job names would be judged against the partner's
    // folder.
    auto& own = vx::gAutomation.JobOwnFolder;
    const std::string before = own;
    own = vx::sys::from_os_name(folder);
    // Without an exchange file there is no folder to confine the project to, so the name is
    // refused.
    const std::string confined = exchange.empty() ? std::string() : f_JobProjectPath(path);
    own = before;
    if (confined.empty()) {
        P_Log("Schnittstelle: Projektdatei abgelehnt: " + path);
        P_SetMeldById(mkError, path, 20053, {path});
    }
    return confined;
}

// The shared steps for the project file of the interface, its path settled.
void take_project_file(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) vx::sys::create_folders(folder);
    // The path is kept even if no such file exists yet; only InterfaceProjectLoaded tells whether
    // a project was really loaded.
    ExchangeProjectFile = path;
    InterfaceProjectLoaded = vx::sys::is_file(path) && f_LoadFile(path, '-', false);
}

void take_project(const std::string& project, const std::string& exchange)
{
    // No project named is not an error: nothing is loaded and no message is set.
    if (project.empty()) return;
    const std::string path = confined_project(project, exchange);
    if (!path.empty()) take_project_file(path);
}

// A job handed over by a partner program whose READ or SAVE names were
// refused, or with lines that were not taken: the user learns why.
void read_exchange_job(const std::string& file, std::uint8_t mode)
{
    f_ReadJobFile(file, "", "", mode);
    f_TellJobFindings(true);
}

std::string file_name_of(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void copy_address(int from, int to)
{
    // The items of an address count from 1.
    for (int i = 1; i <= 20; ++i) EDaten.AdrE.SubAdresse[to].Item[i] = EDaten.AdrE.SubAdresse[from].Item[i];
}

bool read_olk_file()
{
    ExchangeFile = f_CommonUserPath(kOlkFile);
    // Owner and rights are tested here as well, because mode 1 can also come from the keyword
    // alone, without the test in f_DetectInterfaceMode.
    if (!owned_and_private(ExchangeFile)) return false;
    std::vector<std::string> l = read_lines(ExchangeFile);
    // A short file is filled up with empty lines, so the fixed indexes up to 15 stay within the
    // list.
    if (l.size() < 16) l.resize(16);
    for (std::string& s : l) s = cut_remark(s);
    // The OLK file lies in the user's own folder, and only a file of his
    // that nobody else may write is taken (f_DetectInterfaceMode): the
    // project folder it names is his own choice.
    const std::string project = f_JoinPath(l[0], l[1]);
    if (!project.empty()) take_project_file(f_ExpandFolderMacros(project));
    f_ReadOlkAddress(2, l, 2);
    bool anyFirst = false;
    for (int i = 9; i <= 15; ++i) anyFirst = anyFirst || !l[static_cast<std::size_t>(i)].empty();
    // If all seven lines of address 1 are blank, it takes over address 2, which must therefore be
    // read before.
    if (anyFirst)
        f_ReadOlkAddress(1, l, 9);
    else
        copy_address(2, 1);
    InterfaceProjectName = l[1];
    // The file is used up here; left in place, it would switch the next start without a keyword to
    // mode 1 again.
    vx::sys::remove_file(ExchangeFile);
    set_operator_kind(3);
    return true;
}

bool read_meridax_ini(const std::string& ini)
{
    // Both addresses are emptied first, so items without a key in the ini keep nothing from an
    // earlier address.
    P_ClearAddress(1);
    P_ClearAddress(2);
    const std::pair<const char*, int> sections[] = {{"Empfaenger", 1}, {"Liegenschaft", 2}};
    for (const auto& [section, a] : sections) {
        auto& item = EDaten.AdrE.SubAdresse[a].Item;
        auto value = [&](const char* key) { return vx::ini::read_string(ini, section, key, ""); };
        item[1].Text = value("Anrede");
        item[2].Text = value("Name");
        item[3].Text = value("Zusatz");
        item[4].Text = value("Strasse");
        const std::string plz = value("PLZ"), ort = value("Ort");
        // The blank is set only between two filled parts, so a missing postal code or town leaves
        // no stray space.
        item[5].Text = plz.empty() ? ort : ort.empty() ? plz : plz + " " + ort;
        item[11].Text = value("Telefon");
        item[12].Text = value("Telefax");
        item[15].Text = value("eMail");
    }
    return true;
}

std::string meridax_ini() { return f_JoinPath(f_WinDir(), "Meridax.INI"); }

// Needs the partner's own ini in the Windows folder as well as an existing exchange file as
// parameter 2; parameter 3 names the project.
bool run_meridax_mode()
{
    if (!vx::sys::is_file(meridax_ini()) || ParamCount < 3 || !vx::sys::is_file(ParamTable[2])) return false;
    ExchangeFile = ParamTable[2];
    // The project is loaded before the addresses are read, so the partner's addresses are written
    // last. The exchange file may be removed only after both steps.
    take_project(ParamTable[3], ExchangeFile);
    read_meridax_ini(ExchangeFile);
    InterfaceProjectName = file_name_of(ParamTable[3]);
    vx::sys::remove_file(ExchangeFile);
    set_operator_kind(5);
    return true;
}

// Succeeds even without an exchange file, and leaves that file in place. As in the other modes,
// the project comes before the job, so the job's values are written last.
bool run_exchange_mode(std::uint8_t mode)
{
    ExchangeFile = ParamTable[2];
    take_project(ParamTable[3], ExchangeFile);
    if (!ExchangeFile.empty() && vx::sys::is_file(ExchangeFile)) read_exchange_job(ExchangeFile, mode);
    InterfaceProjectName = file_name_of(ParamTable[3]);
    set_operator_kind(5);
    return true;
}

// Loads only a project that already exists: unlike take_project, it neither creates a folder nor
// sets ExchangeProjectFile. InterfaceProjectName keeps the name as given, with any folder part.
bool run_wosk_mode(std::uint8_t mode)
{
    ExchangeFile = ParamTable[2];
    const std::string project = ParamTable[3];
    if (!project.empty()) {
        const std::string path = confined_project(project, ExchangeFile);
        InterfaceProjectLoaded = !path.empty() && vx::sys::is_file(path) && f_LoadFile(path, '-', false);
    }
    if (!ExchangeFile.empty() && vx::sys::is_file(ExchangeFile)) read_exchange_job(ExchangeFile, mode);
    InterfaceProjectName = project;
    set_operator_kind(3);
    return true;
}

// A block of nine lines of "tolm.exp" into address a.
void meridax_block(const std::vector<std::string>& l, std::size_t first, int a)
{
    // The nine lines fill only items 1 to 5, 11, 12 and 15; the others stay as P_ClearAddress left
    // them.
    P_ClearAddress(a);
    auto& item = EDaten.AdrE.SubAdresse[a].Item;
    item[1].Text = line_at(l, first);
    item[2].Text = line_at(l, first + 1);
    item[3].Text = line_at(l, first + 2);
    item[4].Text = line_at(l, first + 3);
    const std::string plz = line_at(l, first + 4), town = line_at(l, first + 5);
    item[5].Text = plz.empty() ? town : town.empty() ? plz : plz + " " + town;
    item[11].Text = f_OemToAnsi(line_at(l, first + 6));
    item[12].Text = f_OemToAnsi(line_at(l, first + 7));
    item[15].Text = f_OemToAnsi(line_at(l, first + 8));
}

} // namespace

// Three sources are tried in turn: the keyword in parameter 1, an OLK file left for the user, then
// an ini file with an "Interface" section. The later two rewrite the parameters as if they had
// been given on the command line, so the handlers need only one way to read them.
std::uint8_t f_DetectInterfaceMode()
{
    P_Log("Start0a Schnittstelle Start");
    std::uint8_t mode = ParamCount >= 1 ? keyword_mode(ParamTable[1]) : 0;
    // An OLK file left for this user by the partner program.
    const std::string olk = f_CommonUserPath(kOlkFile);
    if (mode == 0 && vx::cp1252_upper(ParamTable[1]) != "OLK" && owned_and_private(olk)) {
        // Copying from the top down keeps each entry until it has been moved; the old parameter 1
        // ends up at 2 and the last entry drops out. The count stays at 15 at most.
        for (int i = 15; i >= 2; --i) ParamTable[i] = ParamTable[i - 1];
        ParamTable[1] = "OLK";
        ParamCount = std::min(ParamCount + 1, 15);
        mode = 1;
    }
    // Only modes 0, 9 and 10 can be changed by an ini file; a keyword of another mode stands.
    if ((!f_OemEdition() || f_Edition10()) && (mode == 0 || mode == 9 || mode == 10)) {
        std::string ini;
        // An ini file given as parameter 2 goes before the one named in the settings.
        if (extension_upper(ParamTable[2]) == ".INI") {
            ini = ParamTable[2];
        } else if (!f_GetSetting(HKEY_LOCAL_MACHINE, "SOFTWARE\\WoskKalk", "Ort").empty()) {
            ini = f_GetSetting(HKEY_LOCAL_MACHINE, "SOFTWARE\\WoskKalk", "WoskTolm");
        }
        if (!ini.empty() && vx::sys::is_file(ini)) {
            // Once the ini file exists it alone decides: unless "Aktiv" reads "Ja", the mode
            // becomes 0 even if the command line gave keyword 9 or 10.
            mode = 0;
            if (vx::cp1252_upper(vx::trim_blanks(vx::ini::read_string(ini, "Interface", "Aktiv", "Nein"))) == "JA") {
                ParamTable[1] = vx::ini::read_string(ini, "Interface", "Schnittstelle", "");
                // The ini file itself becomes parameter 2, so run_wosk_mode reads it as the
                // exchange file and confines the project to its folder.
                ParamTable[2] = ini;
                ParamTable[3] = vx::ini::read_string(ini, "Interface", "Projektdatei", "");
                ParamCount = std::max(ParamCount, 3);
                const std::string k = vx::cp1252_upper(vx::trim_blanks(ParamTable[1]));
                mode = k == "WOSK" ? 9 : k == "PARVELT" ? 10 : 0;
            }
        } else if (vx::cp1252_upper(ParamTable[1]) == "WOSK") {
            WoskIniMissing = true;
        }
    }
    // Both flags are written on each call, so a new detection also clears them.
    vx::gEdition.WoskInterfaceActive = mode == 9 || mode == 10;
    vx::gEdition.InterfaceMode10 = mode == 10;
    P_Log("Start0a Schnittstelle Stop");
    return mode;
}

// InterfaceMode must be set before this call, because its last step runs the interface and keeps
// the result for f_PartnerInterfaceSucceeded.
void P_DetectPartnerPrograms()
{
    if (!f_GetSetting(HKEY_CURRENT_USER, kHarbontKey, "Programm_Ort").empty()) UserCfg.AdrUeNaArt.Code = 8;
    const std::string ini = meridax_ini();
    // Tells the partner where this program lies, but only in an ini file that already exists, so
    // none is created for a partner that is not there.
    if (vx::sys::is_file(ini)) vx::ini::write_value(ini, "Installation", "TolmVorbex", vx::sys::program_file_path());
    vx::gPartnerInterface.InterfaceSucceeded = f_RunInterfaceMode();
}

bool f_RunInterfaceMode()
{
    const auto mode = static_cast<std::uint8_t>(InterfaceMode);
    bool ok = false;
    switch (mode) {
    case 1: ok = read_olk_file(); break;
    case 2: ok = run_meridax_mode(); break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11: ok = run_exchange_mode(mode); break;
    case 9:
    case 10: ok = run_wosk_mode(mode); break;
    default: ok = false;
    }
    // A failed handler counts as no interface, so later readers of InterfaceMode see 0.
    if (!ok) InterfaceMode = 0;
    return ok;
}

// The reverse of keyword_mode; a number outside 1 to 11 gives an empty text.
std::string f_InterfaceKeyword(std::int32_t mode)
{
    return mode >= 1 && mode <= 11 ? std::string(kKeywords[static_cast<std::size_t>(mode - 1)]) : std::string();
}

bool f_PartnerInterfaceSucceeded() { return vx::gPartnerInterface.InterfaceSucceeded; }

// Reads seven lines from first on: five for names, then street and town. The result is true if at
// least one of them holds text.
bool f_ReadOlkAddress(std::int32_t a, const std::vector<std::string>& lines, std::int32_t first)
{
    if (a < 1 || a > 4 || first < 0) return false;
    const auto b = static_cast<std::size_t>(first);
    auto& item = EDaten.AdrE.SubAdresse[a].Item;
    bool any = false;
    int name = 1;
    for (std::size_t i = b; i <= b + 4; ++i) {
        const std::string s = cut_remark(line_at(lines, i));
        any = any || !s.empty();
        // The item number moves on only after a filled line, so blank lines leave no gap: "",
        // "Muster", "", "Bau" fills items 1 and 2. A fourth name is dropped but still counts for
        // the result.
        if (!s.empty() && name <= 3) item[name++].Text = s;
    }
    const std::string street = cut_remark(line_at(lines, b + 5));
    const std::string town = cut_remark(line_at(lines, b + 6));
    item[4].Text = street;
    item[5].Text = town;
    return any || !street.empty() || !town.empty();
}

bool f_ImportMeridaxAddresses()
{
    // The partner's folder; its address library is never loaded here: the
    // address file it leaves is read as it stands.
    std::string folder = vx::ini::read_string(meridax_ini(), "Installation", "Meridax", "");
    // The ini entry goes first; the program's own setting is used only when that is empty.
    if (folder.empty()) folder = f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "MeridaxFolder");
    if (folder.empty()) {
        P_SetMeld(3, "", u8"Datei \u00BBmeridax.ini\u00AB nicht gefunden."_cp, {}, "");
        f_ShowMeld(true, 1);
        return false;
    }
    const std::string file = f_JoinPath(folder, "tolm.exp");
    if (!vx::sys::is_file(file)) {
        P_SetMeld(3, "", u8"Adressdatei \u00BBtolm.exp\u00AB nicht gefunden."_cp, {}, "");
        f_ShowMeld(true, 1);
        return false;
    }
    const std::vector<std::string> l = read_lines(file);
    if (l.empty()) return false;
    // Each block is judged by its second line, the name: index 10 for the block starting at 9,
    // index 1 for the one starting at 0. Address 2 comes first because it may be copied into
    // address 1.
    if (!vx::trim_blanks(line_at(l, 10)).empty()) meridax_block(l, 9, 2);
    if (vx::trim_blanks(line_at(l, 1)).empty())
        copy_address(2, 1);
    else
        meridax_block(l, 0, 1);
    return true;
}

bool f_HarbontRoundTrip(std::int32_t /*a*/)
{
    const std::string program = f_GetSetting(HKEY_CURRENT_USER, kHarbontKey, "Programm_Ort");
    if (program.empty()) return false;
    // Only an existing executable file is started, with no arguments.
    if (!vx::sys::is_file(program) || ::access(vx::sys::os_path(program).c_str(), X_OK) != 0) return false;
    // The mark is set before the partner starts. Set afterwards, it could overwrite a "False"
    // already written, and the loop would wait in vain.
    f_SetSetting(HKEY_CURRENT_USER, kHarbontKey, "Start", "True");
    if (!vx::sys::spawn_detached({program})) return false;
    auto& s = vx::gPartnerInterface;
    std::uint32_t waited = 0;
    for (;;) {
        // The answer is tested before cancel and time limit, so a "False" that arrives during the
        // last pause still counts.
        if (vx::cp1252_upper(f_GetSetting(HKEY_CURRENT_USER, kHarbontKey, "Start")) == "FALSE") break;
        if ((s.CancelRequested && s.CancelRequested()) || waited >= s.QuotationWaitMs) return false;
        // Handling messages here lets the windows go on working while this call waits.
        vx::sys::process_messages();
        vx::sys::sleep_ms(s.QuotationPollMs);
        // Only the pauses are added up, not the time spent on messages: with a wait of 1000 and a
        // poll of 250 the loop gives up after four pauses.
        waited += s.QuotationPollMs;
    }
    const std::string exchange = f_GetSetting(HKEY_CURRENT_USER, kHarbontKey, "Austausch_Ini");
    // The job is read with mode 0, as no keyword is involved. A missing exchange file still ends
    // in true, since the partner has answered.
    if (!exchange.empty() && vx::sys::is_file(exchange)) read_exchange_job(exchange, 0);
    return true;
}

bool f_ExchangeKind4or6() { return UserCfg.AdrUeNaArt.Code == 4 || UserCfg.AdrUeNaArt.Code == 6; }
