#pragma once
// The maker's web site and product portal: downloads into files, lists and
// pictures, the connection test and the portal index with its product keys.
// Every download is synchronous with the timeouts of the web layer; no
// connection is ever fatal. Program updates come with the packages of the
// system: the program downloads and starts no updater of its own.
//
// The portal index is loaded once at start while the windows show. Offline,
// or when the portal does not answer within kPortalIndexTimeLimitMs, the
// start goes on without it: a protocol line, and the portal texts and the
// help window's portal buttons stay inactive for the run.
//
// The environment variable VX_PORTAL_URL names another portal address in
// place of the built-in one; the tests give every program they start one on
// 127.0.0.1, so that no test reaches beyond this computer.
#include "core/base/arr.h"
#include "exchange/exchange_service.h"

#include <cstdint>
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
    // The portal index of the run.
    std::vector<std::string> PortalIndex;
    std::vector<std::string> PortalKeys;
    // Downloaded documents of this run.
    std::string DownloadFolder;
};
inline TOnlineState gOnline;
inline constexpr const char* kPortalAddressVariable = "VX_PORTAL_URL";
// The start waits no longer than this for the portal index, however slow
// the connection or the name lookup.
inline constexpr std::int32_t kPortalIndexTimeLimitMs = 3000;
void reset_online_state();
} // namespace vx
