#pragma once
// The maker's web site and product portal: downloads into files, lists and
// pictures, the connection test, the live-update check and the portal
// index with its product keys. Every download is synchronous with the
// timeouts of the web layer; no connection is ever fatal.
#include "core/base/arr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx::widgets {
class TBitmap;
}

namespace vx {
struct TOnlineState {
    // Base addresses (no trailing "/"); empty: the built-in ones.
    std::string HomepageBase;
    std::string PortalBase;
    // The public key (64 hex digits) that signs the live-update list;
    // empty: the maker's key built into the program.
    std::string LiveUpdateKeyHex;
    // The portal index of the run.
    bool PortalLoaded = false;
    std::vector<std::string> PortalIndex;
    std::vector<std::string> PortalKeys;
    // Downloaded documents of this run.
    std::string DownloadFolder;
    // The user may write into the program folder (tested once).
    std::optional<bool> LiveUpdateWritable;
};
inline TOnlineState gOnline;
void reset_online_state();
} // namespace vx

// The maker's web site and the portal, without trailing "/".
std::string f_MakerBaseUrl();
std::string f_PortalBaseUrl();

// The part after the last "/" (the whole text without one).
std::string P_LastUrlPart(const std::string& url);
// Caches are bypassed by every request; kept for the callers, always true.
bool f_PurgeUrlCache(const std::string& url);
// Downloads to a file (its folder created when missing); system error 30 or
// 31 on failure.
bool f_DownloadFile(const std::string& url, const std::string& file);
// The same without messages.
bool f_DownloadToFileEx(const std::string& url, const std::string& file);
// The lines of a text of more than 100 bytes; none for a shorter body or a
// failure.
std::optional<std::vector<std::string>> f_DownloadTextList(const std::string& url);
// A JPEG picture of at least 1266 bytes; none otherwise.
bool f_DownloadJpeg(const std::string& url, vx::widgets::TBitmap& picture);
// The web site answers "handshake.txt".
bool f_InternetAvailable();
void P_NoBindCallback();

// ---- live update ----
// year * 365 + month * 30 + day.
std::int32_t f_DayNumber(int year, int month, int day);
bool f_LiveUpdateEnabled();
bool f_VozoZerozizaerPresent();
bool f_LiveUpdateDue();
// The check for the given date (weekday 0 = Sunday).
bool f_LiveUpdateDueOn(int year, int month, int day, int weekday);
void P_InstallVozoZerozizaer();
// 0 no check, 1 no connection, 2 nothing to update, 3 updates available.
std::int32_t f_CheckLiveUpdate();
bool f_ShowStartHint();
// A file name of the update list that stays inside the program folder.
bool f_SafeUpdateName(const std::string& name);

// ---- portal index ----
std::string P_PortalIndexUrl();
bool f_LoadPortalIndex();
bool f_PortalIndexLoaded();
bool f_PortalKeyKnown(const std::string& line);
int f_PortalIndexFind(const std::string& key, const std::string& endText);
std::string P_PortalKey(std::int32_t base, std::int32_t number, const std::string& name);
std::string P_PortalGeneralEntry(const std::string& key);
std::string P_PortalPictureUrl(const std::string& key);
std::string P_PortalProductPictureUrl(std::int32_t base, std::int32_t number, const std::string& name);
std::string P_PortalFileUrl(const std::string& name);
std::string P_NormalizeUrlSlashes(const std::string& text);
