#include "exchange/online_services.h"

#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/program_version.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/environment/system_errors.h"
#include "core/files/file_utils.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/http/http.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/jpeg.h"
#include "shell/start/startup.h"

#include <sodium.h>

#include <ctime>
#include <filesystem>

namespace {

// The maker's public key of the live-update list signature.
constexpr const char* kMakerUpdateKeyHex = "8be8417e13718a8cde146d08733836d5b611360e2dfa3938ce255ac16ef03b65";
constexpr std::size_t kMinTextBytes = 101;
constexpr std::size_t kMinJpegBytes = 1266;
constexpr std::size_t kMaxListLines = 100000;

std::string without_trailing_slash(std::string s)
{
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

std::vector<std::string> split_lines(const std::string& text) { return f_SplitLines(text, kMaxListLines); }

std::string first_field(const std::string& line) { return line.substr(0, line.find(';')); }

bool has_prefix_nocase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && vx::cp1252_upper(text.substr(0, prefix.size())) == vx::cp1252_upper(prefix);
}

bool settings_in_file_mode() { return !f_ParamValue("/Q").empty(); }

bool folder_of(const std::string& file, bool report)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (folder.empty() || vx::sys::is_folder(folder)) return true;
    if (vx::sys::create_folders(folder)) return true;
    if (report) P_SystemError(2, 31, folder);
    return false;
}

bool verify_list(const std::string& list, const std::string& signature)
{
    if (sodium_init() < 0) return false;
    const std::string hex = vx::gOnline.LiveUpdateKeyHex.empty() ? kMakerUpdateKeyHex : vx::gOnline.LiveUpdateKeyHex;
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    std::size_t len = 0;
    if (sodium_hex2bin(key, sizeof key, hex.data(), hex.size(), nullptr, &len, nullptr) != 0 || len != sizeof key)
        return false;
    if (signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(list.data()), list.size(), key) == 0;
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::string rest = line;
    for (;;) {
        const auto p = rest.find(';');
        out.push_back(vx::trim_blanks(rest.substr(0, p)));
        if (p == std::string::npos) break;
        rest.erase(0, p + 1);
    }
    return out;
}

} // namespace

namespace vx {
void reset_online_state() { gOnline = TOnlineState{}; }
} // namespace vx

std::string f_MakerBaseUrl()
{
    return without_trailing_slash(vx::gOnline.HomepageBase.empty() ? f_HomepageURL() : vx::gOnline.HomepageBase);
}

std::string f_PortalBaseUrl()
{
    return without_trailing_slash(vx::gOnline.PortalBase.empty() ? f_PortalURL() : vx::gOnline.PortalBase);
}

std::string P_LastUrlPart(const std::string& url)
{
    const auto p = url.rfind('/');
    return p == std::string::npos ? url : url.substr(p + 1);
}

bool f_PurgeUrlCache(const std::string& /*url*/) { return true; }

bool f_DownloadFile(const std::string& url, const std::string& file)
{
    folder_of(file, true);
    if (vx::trim_blanks(url).empty()) return false;
    if (vx::http::get_to_file(vx::trim_blanks(url), file)) return true;
    P_SystemError(2, 30, std::to_string(vx::http::gHttp.LastStatus));
    return false;
}

bool f_DownloadToFileEx(const std::string& url, const std::string& file)
{
    folder_of(file, false);
    if (vx::trim_blanks(url).empty()) return false;
    return vx::http::get_to_file(vx::trim_blanks(url), file);
}

std::optional<std::vector<std::string>> f_DownloadTextList(const std::string& url)
{
    if (url.empty()) return std::nullopt;
    std::string body;
    if (!vx::http::get(url, body)) return std::vector<std::string>{};
    if (body.size() < kMinTextBytes) return std::nullopt;
    return split_lines(body);
}

bool f_DownloadJpeg(const std::string& url, vx::widgets::TBitmap& picture)
{
    std::string body;
    if (url.empty() || !vx::http::get(url, body)) return false;
    if (body.size() < kMinJpegBytes) return false;
    return vx::widgets::decode_jpeg(reinterpret_cast<const unsigned char*>(body.data()), body.size(), picture);
}

bool f_InternetAvailable()
{
    // The answer itself is not needed: it goes to a temporary file of its own.
    // The window waits for it at most ten seconds.
    const vx::http::TTotalLimit limit(10000);
    std::string body;
    if (vx::http::get(f_MakerBaseUrl() + "/handshake.txt", body)) return true;
    P_SystemError(2, 30, std::to_string(vx::http::gHttp.LastStatus));
    return false;
}

// ---- live update ------------------------------------------------------------------

std::int32_t f_DayNumber(int year, int month, int day) { return year * 365 + month * 30 + day; }

bool f_LiveUpdateEnabled()
{
    auto& w = vx::gOnline.LiveUpdateWritable;
    if (!w) w = f_UserCanWriteToPath(ProgramFolder);
    return *w;
}

bool f_VozoZerozizaerPresent() { return vx::sys::is_file(f_LiveUpdatePath("VozoZeroziza.exe")); }

bool f_LiveUpdateDueOn(int year, int month, int day, int weekday)
{
    if (settings_in_file_mode() && !AdminLoggedIn) return false;
    const std::int32_t interval = UserCfg.LiveUpdateAbstand.Code;
    if (interval == 888888) return true;
    if (interval == 999999) return false;
    const std::int32_t d = f_DayNumber(year, month, day);
    const std::string stored = f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LiveUpdate");
    if (stored.empty()) {
        f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LiveUpdate", std::to_string(d));
        return false;
    }
    const std::int32_t c = f_IsInteger(stored) ? f_StrToIntDef(stored, 0) : 0;
    const bool due = interval == 777777 ? d - c > 0 && weekday == 0 : d - c >= interval;
    if (due) f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LiveUpdate", std::to_string(d));
    return due;
}

bool f_LiveUpdateDue()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return f_LiveUpdateDueOn(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday);
}

void P_InstallVozoZerozizaer()
{
    const std::string fresh = f_LiveUpdatePath("$VozoZeroziza.exe");
    if (vx::sys::is_file(fresh)) f_CopyFile(fresh, f_LiveUpdatePath("VozoZeroziza.exe"));
}

bool f_SafeUpdateName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;
    std::string n = name;
    for (char& c : n)
        if (c == '\\') c = '/';
    std::size_t from = 0;
    for (;;) {
        const auto p = n.find('/', from);
        if (n.substr(from, p == std::string::npos ? std::string::npos : p - from) == "..") return false;
        if (p == std::string::npos) return true;
        from = p + 1;
    }
}

std::int32_t f_CheckLiveUpdate()
{
    if (!f_LiveUpdateEnabled() || settings_in_file_mode()) return 0;
    const std::string url = f_MakerBaseUrl() + "/LUPFiles/LUPFileList.txt";
    const std::string local = f_CommonUserPath("LUPFileList.txt");
    const std::string installed = f_LiveUpdatePath("LUPFileList0.txt");
    const bool ok = f_DownloadFile(url, local);
    P_Log("LiveUpdate: " + url);
    P_Log("LiveUpdate: " + local);
    P_Log("LiveUpdate: " + installed);
    if (UiVisible) vx::sys::process_messages();
    if (!ok) {
        P_Log("LiveUpdate: Verbindung nichtn OK");
        return 1;
    }
    P_Log("LiveUpdate: Verbindung OK");
    std::string list;
    vx::sys::read_file_whole(local, list);
    vx::sys::remove_file(local);
    // The list counts only with the maker's signature beside it.
    std::string signature;
    if (!vx::http::get(url + ".sig", signature) || !verify_list(list, signature)) {
        P_Log("LiveUpdate: Signatur nicht OK");
        return 2;
    }
    std::vector<std::string> old;
    std::string oldText;
    if (vx::sys::is_file(installed) && vx::sys::read_file_whole(installed, oldText)) old = split_lines(oldText);
    bool any = false;
    for (const std::string& line : split_lines(list)) {
        if (vx::trim_blanks(line).empty()) continue;
        const auto f = fields(line);
        const std::string& name = f[0];
        if (!f_SafeUpdateName(name)) {
            P_Log("LiveUpdate: Name abgelehnt " + name);
            continue;
        }
        if (f_PosNoCase("LUPFileList0.txt", name) > 0) continue;
        const std::int32_t v = f.size() > 1 ? f_StrToIntDef(f[1], 0) : 0;
        std::int32_t w = 0;
        for (const std::string& o : old) {
            const auto of = fields(o);
            if (vx::cp1252_upper(of[0]) == vx::cp1252_upper(name)) {
                w = of.size() > 1 ? f_StrToIntDef(of[1], 0) : 0;
                break;
            }
        }
        if (!vx::sys::is_file(f_ProgramPath(name)) || w < v) any = true;
    }
    return any ? 3 : 2;
}

bool f_ShowStartHint()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return (t.tm_year + 1900) * 100 + t.tm_mon + 1 > 202600 && vx::gStartup.StartRandom < 0.1;
}

// ---- portal index -------------------------------------------------------------------

std::string P_NormalizeUrlSlashes(const std::string& text)
{
    std::string s = text;
    for (auto p = s.find("\\\\"); p != std::string::npos; p = s.find("\\\\")) s.erase(p, 1);
    for (auto p = s.find("//"); p != std::string::npos; p = s.find("//")) s.erase(p, 1);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string P_PortalFileUrl(const std::string& name) { return f_PortalBaseUrl() + "/" + P_NormalizeUrlSlashes(name); }

std::string P_PortalIndexUrl() { return P_PortalFileUrl("portalindex.txt"); }

bool f_LoadPortalIndex()
{
    auto& o = vx::gOnline;
    o.PortalIndex.clear();
    o.PortalKeys.clear();
    const auto list = f_DownloadTextList(P_PortalIndexUrl());
    if (!list) {
        P_Log("Portal: Index nicht geladen");
        return false;
    }
    o.PortalIndex = *list;
    for (const std::string& line : o.PortalIndex) o.PortalKeys.push_back(first_field(line));
    return f_PortalIndexLoaded();
}

bool f_PortalIndexLoaded() { return !vx::gOnline.PortalIndex.empty(); }

bool f_PortalKeyKnown(const std::string& line)
{
    if (!f_PortalIndexLoaded()) return false;
    const std::string key = vx::cp1252_upper(first_field(line));
    for (const std::string& k : vx::gOnline.PortalKeys)
        if (vx::cp1252_upper(k) == key) return true;
    return false;
}

int f_PortalIndexFind(const std::string& key, const std::string& endText)
{
    if (key.empty()) return -1;
    const std::string k = key.back() == ';' ? key : key + ";";
    const std::string end = vx::cp1252_upper(endText);
    const auto& index = vx::gOnline.PortalIndex;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (!has_prefix_nocase(index[i], k)) continue;
        if (end.empty()) return static_cast<int>(i);
        const std::string line = vx::cp1252_upper(index[i]);
        const auto p = line.find(end);
        if (p != std::string::npos && p + end.size() == line.size()) return static_cast<int>(i);
    }
    return -1;
}

std::string P_PortalKey(std::int32_t base, std::int32_t number, const std::string& name)
{
    if (number < 0) return {};
    std::string key;
    if (name.size() >= 5 && f_IsInteger(name.substr(0, 4)))
        key = name;
    else
        key = std::to_string(base + (base != 0 ? number % base : number)) + name + ";";
    return key + ";";
}

std::string P_PortalGeneralEntry(const std::string& key)
{
    if (!f_PortalIndexLoaded() || key.empty()) return {};
    const std::string k = key.back() == ';' ? key : key + ";";
    const std::string general = k.substr(0, 4) + "ALLGEMEIN;";
    std::string out;
    for (const std::string& line : vx::gOnline.PortalIndex) {
        if (line.empty() || !(has_prefix_nocase(line, k) || has_prefix_nocase(line, general))) continue;
        const auto p = line.find(';');
        if (!out.empty()) out += ';';
        out += p == std::string::npos ? std::string() : line.substr(p + 1);
    }
    return out;
}

std::string P_PortalPictureUrl(const std::string& key)
{
    if (!f_PortalIndexLoaded()) return {};
    const int i = f_PortalIndexFind(key, ".JPG");
    if (i < 0) return {};
    const std::string& line = vx::gOnline.PortalIndex[static_cast<std::size_t>(i)];
    const auto p = line.find(';');
    return P_PortalFileUrl(p == std::string::npos ? std::string() : line.substr(p + 1));
}

std::string P_PortalProductPictureUrl(std::int32_t base, std::int32_t number, const std::string& name)
{
    if (!f_PortalIndexLoaded() || number < 0) return {};
    const std::string k = P_PortalKey(base, number, name);
    return f_PortalIndexFind(k, ".JPG") >= 0 ? P_PortalPictureUrl(k) : std::string();
}
