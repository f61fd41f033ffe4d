#pragma once
// The page history: 21 entries (page, value record), entry 0 the newest, and
// the position of the entry shown. Back and forward move the position and
// rearrange the entries so that the page left stays reachable. Value records
// are identified by their address.
#include "core/base/arr.h"
#include "core/values/value_rec.h"
#include "ui/ui_service.h"

#include <cstdint>

namespace vx {
struct THistoryEntry {
    std::uint8_t Page = 0;
    TValueRec Rec;
};
struct TPageHistoryState {
    Arr<THistoryEntry, 0, 20> Entries{};
    std::int32_t HistoryPos = 0;
    bool HistorySkip = false; // set before back and forward: the next switch records nothing
};
inline TPageHistoryState gPageHistory;
inline void reset_page_history() { gPageHistory = TPageHistoryState{}; }
} // namespace vx

inline std::int32_t& HistoryPos = vx::gPageHistory.HistoryPos;
inline bool& HistorySkip = vx::gPageHistory.HistorySkip;

void P_HistoryPush(std::uint8_t page, TValueRec rec);
void P_HistoryPop();
// Records a visit unless the entry shown already holds the page or the page
// is kept out of the history (0, 16, 17, 23, 174, 179).
void P_HistoryRecord(std::uint8_t page, TValueRec rec);
// The entry shown takes rec when it holds the page.
void P_HistorySetValue(std::uint8_t page, TValueRec rec);
// Whether going back (forward) is possible; with go, goes.
bool f_HistoryBack(bool go);
bool f_HistoryForward(bool go);

// P_ResetPageVisits (ui/ui_service.h) sets the visit count of every page to 0.
