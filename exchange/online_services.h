#pragma once
// The maker's web site and product portal: downloads into files, lists and
// pictures, the connection test and the portal index with its product keys.
// Every download is synchronous with the timeouts of the web layer; no
// connection is ever fatal. Program updates come with the packages of the
// system: the program downloads and starts no updater of its own.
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
    bool PortalLoaded = false;
    std::vector<std::string> PortalIndex;
    std::vector<std::string> PortalKeys;
    // Downloaded documents of this run.
    std::string DownloadFolder;
};
inline TOnlineState gOnline;
void reset_online_state();
} // namespace vx
