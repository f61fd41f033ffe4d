#pragma once
// The maker's web site and product portal: downloads into files, lists and
// pictures, the connection test, the live-update check and the portal
// index with its product keys. Every download is synchronous with the
// timeouts of the web layer; no connection is ever fatal.
#include "core/base/arr.h"
#include "exchange/exchange_service.h"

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
