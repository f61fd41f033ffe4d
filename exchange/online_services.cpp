/*
 * Builds addresses on the maker's site and the portal, fetches text, pictures and files from them,
 * and answers look-ups in the portal index. f_LoadPortalIndex fills PortalIndex and PortalKeys in
 * vx::gOnline; the look-up functions only read that shared state, so they find nothing until a
 * load has succeeded. A picture address is made in steps: P_PortalKey forms the key,
 * f_PortalIndexFind picks the line, and the text after its first ";" goes through P_PortalFileUrl.
 * Failed downloads come back as false or as a missing or empty list.
 */
#include "exchange/online_services.h"

#include "core/environment/program_version.h"
#include "core/environment/protocol.h"
#include "core/environment/system_errors.h"
#include "core/numbers/number_text.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/http/http.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/jpeg.h"

#include <filesystem>

namespace {

// Smallest accepted body of a text list: 100 bytes are refused, 101 are split into lines.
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

// True when the file name has no folder part, or when its folder exists or could be created.
bool folder_of(const std::string& file)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return folder.empty() || vx::sys::is_folder(folder) || vx::sys::create_folders(folder);
}

} // namespace

namespace vx {
// Assigning a fresh state also drops the base addresses set for the run, so the next request uses
// the defaults again.
void reset_online_state() { gOnline = TOnlineState{}; }
} // namespace vx

std::string f_MakerBaseUrl()
{
    return without_trailing_slash(vx::gOnline.HomepageBase.empty() ? f_HomepageURL() : vx::gOnline.HomepageBase);
}

std::string f_PortalBaseUrl()
{
    // PortalBase wins over the environment variable, and the built-in address is used only when
    // both are empty.
    std::string base = vx::gOnline.PortalBase;
    if (base.empty()) base = vx::sys::get_env(vx::kPortalAddressVariable);
    return without_trailing_slash(base.empty() ? f_PortalURL() : base);
}

// Without a "/" the whole text is returned; an address ending in "/" gives an empty name.
std::string P_LastUrlPart(const std::string& url)
{
    const auto p = url.rfind('/');
    return p == std::string::npos ? url : url.substr(p + 1);
}

bool f_PurgeUrlCache(const std::string& /*url*/) { return true; }

bool f_DownloadToFileEx(const std::string& url, const std::string& file)
{
    folder_of(file);
    if (vx::trim_blanks(url).empty()) return false;
    return vx::http::get_to_file(vx::trim_blanks(url), file);
}

// A missing list means an empty address or a body that is too short; a failed request gives an
// empty list instead. f_LoadPortalIndex treats both as not loaded, but a new caller must test
// both.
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
    // The size is checked before decoding, so a body of 1265 bytes is refused whatever it holds.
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

// ---- portal index -------------------------------------------------------------------

std::string P_NormalizeUrlSlashes(const std::string& text)
{
    std::string s = text;
    // The search starts again after each erased character, so a run of any length shrinks to one:
    // "a////b" becomes "a/b".
    for (auto p = s.find("\\\\"); p != std::string::npos; p = s.find("\\\\")) s.erase(p, 1);
    for (auto p = s.find("//"); p != std::string::npos; p = s.find("//")) s.erase(p, 1);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// Only the name is normalized. Run over the whole address, it would turn the "//" after "http:"
// into a single slash.
std::string P_PortalFileUrl(const std::string& name) { return f_PortalBaseUrl() + "/" + P_NormalizeUrlSlashes(name); }

std::string P_PortalIndexUrl() { return P_PortalFileUrl("portalindex.txt"); }

bool f_LoadPortalIndex()
{
    auto& o = vx::gOnline;
    // Both lists are emptied first, so a failed reload leaves no old entries behind.
    o.PortalIndex.clear();
    o.PortalKeys.clear();
    const std::string url = P_PortalIndexUrl();
    std::optional<std::vector<std::string>> list;
    {
        // The inner block ends the life of the limit object right after the download.
        const vx::http::TTotalLimit limit(vx::kPortalIndexTimeLimitMs);
        list = f_DownloadTextList(url);
    }
    if (list) o.PortalIndex = *list;
    // PortalKeys runs parallel to PortalIndex: entry i is the text of line i before its first ";".
    for (const std::string& line : o.PortalIndex) o.PortalKeys.push_back(first_field(line));
    if (f_PortalIndexLoaded())
        P_Log("Portal: Index geladen, " + std::to_string(o.PortalIndex.size()) + " Zeilen");
    else
        P_Log("Portal: Index nicht geladen " + url +
              (vx::http::gHttp.LastError.empty() ? std::string() : ": " + vx::http::gHttp.LastError));
    return f_PortalIndexLoaded();
}

bool f_PortalIndexLoaded() { return !vx::gOnline.PortalIndex.empty(); }

// Accepts a whole index line as well as a bare key, since only the part before the first ";" is
// compared, without regard to case.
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
    // The closing ";" makes the match cover the whole key: "1005AB" does not find a line starting
    // with "1005ABC;".
    const std::string k = key.back() == ';' ? key : key + ";";
    const std::string end = vx::cp1252_upper(endText);
    const auto& index = vx::gOnline.PortalIndex;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (!has_prefix_nocase(index[i], k)) continue;
        if (end.empty()) return static_cast<int>(i);
        const std::string line = vx::cp1252_upper(index[i]);
        // The first place where endText occurs must be the end of the line: with ".JPG",
        // "1005AB;x.jpg" fits and "1005AB;x.jpg;2" does not.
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
    // The first four characters select the general lines: "1005AB;" also collects those starting
    // with "1005ALLGEMEIN;".
    const std::string general = k.substr(0, 4) + "ALLGEMEIN;";
    std::string out;
    for (const std::string& line : vx::gOnline.PortalIndex) {
        if (line.empty() || !(has_prefix_nocase(line, k) || has_prefix_nocase(line, general))) continue;
        const auto p = line.find(';');
        // The texts of all matching lines are joined by ";" in index order, each without its key.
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
