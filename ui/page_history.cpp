/*
 * Keeps visited pages in a shifting list, newest in front. A recorded visit resets the position to
 * 0. A step back or forward moves it by two, once itself and once through the push or pop.
 */
#include "ui/page_history.h"

#include "core/ids/page_ids.h"
#include "ui/page_table.h"

using vx::gPageHistory;

void P_HistoryPush(std::uint8_t page, TValueRec rec)
{
    auto& e = gPageHistory.Entries;
    // Oldest first, so no entry is overwritten before it is copied.
    for (int i = 20; i >= 1; --i) e[i] = e[i - 1];
    e[0] = {page, rec};
    ++HistoryPos;
}

void P_HistoryPop()
{
    auto& e = gPageHistory.Entries;
    for (int i = 0; i < 20; ++i) e[i] = e[i + 1];
    e[20] = {};
    --HistoryPos;
}

namespace {
bool kept_out(std::uint8_t page)
{
    return page == 0 || page == page_id::Start || page == page_id::StartProject || page == page_id::NewProject ||
           page == page_id::AssignmentButtons || page == page_id::TopicGuide;
}
bool pos_valid() { return HistoryPos >= 0 && HistoryPos <= 20; }
} // namespace

void P_HistoryRecord(std::uint8_t page, TValueRec rec)
{
    if (kept_out(page)) return;
    if (pos_valid() && gPageHistory.Entries[HistoryPos].Page == page) return;
    P_HistoryPush(page, rec);
    HistoryPos = 0;
}

void P_HistorySetValue(std::uint8_t page, TValueRec rec)
{
    if (pos_valid() && gPageHistory.Entries[HistoryPos].Page == page) gPageHistory.Entries[HistoryPos].Rec = rec;
}

bool f_HistoryBack(bool go)
{
    // The step and the push add 2, so 18 is the last start that ends within 20.
    const bool available = HistoryPos >= 0 && HistoryPos < 19 && gPageHistory.Entries[HistoryPos + 1].Page != 0;
    if (go && available) {
        ++HistoryPos;
        const vx::THistoryEntry e = gPageHistory.Entries[HistoryPos];
        // A, B, C at 0 becomes B, A, B, C at 2, keeping A reachable.
        P_HistoryPush(e.Page, e.Rec);
    }
    return available;
}

bool f_HistoryForward(bool go)
{
    const bool available = HistoryPos > 0;
    if (go && available) {
        --HistoryPos;
        // Drops the front copy: B, A, B, C at 2 becomes A, B, C at 0.
        P_HistoryPop();
    }
    return available;
}

void P_ResetPageVisits()
{
    for (int p = 0; p <= 179; ++p) Abla[p].Visits = 0;
}
