/*
 * Checks the visit history behind the back and forward steps, and the reset of the page visit
 * counters. Pages are recorded newest first into one global list, and HistoryPos marks the entry
 * now shown. The tests step through that list and compare its pages, position and record
 * addresses.
 */
#include "core/ids/page_ids.h"
#include "core/state/reset_all_state.h"
#include "ui/page_history.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PageHistory : public ::testing::Test {
protected:
    // The history is global, so without this reset entries of an earlier test would shift the
    // expected positions.
    void SetUp() override { vx::reset_all_state(); }
    // An expected trailing 0 proves that the list ends there, since unused entries hold page 0.
    std::vector<int> pages(int n) const
    {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(vx::gPageHistory.Entries[i].Page);
        return v;
    }
    // The history keeps the addresses of these records, so they must live as long as the test.
    TZahl recA, recB;
};

TEST_F(PageHistory, BackAndForwardKeepThePageLeftReachable)
{
    P_HistoryRecord(31, &recA);
    P_HistoryRecord(35, &recB);
    EXPECT_EQ(pages(3), (std::vector<int>{35, 31, 0}));
    EXPECT_EQ(HistoryPos, 0);
    EXPECT_FALSE(f_HistoryForward(false));

    // Back puts page 31 in front again, which pushes its old entry from index 1 to 2.
    ASSERT_TRUE(f_HistoryBack(true));
    EXPECT_EQ(pages(4), (std::vector<int>{31, 35, 31, 0}));
    EXPECT_EQ(HistoryPos, 2);
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, 31);
    EXPECT_EQ(vx::gPageHistory.Entries[0].Rec.address(), &recA); // the record travels with its page
    EXPECT_FALSE(f_HistoryBack(false)); // nothing older than the first visit

    // Forward takes that extra front entry away again, so 35 returns to index 0.
    ASSERT_TRUE(f_HistoryForward(true));
    EXPECT_EQ(pages(3), (std::vector<int>{35, 31, 0}));
    EXPECT_EQ(HistoryPos, 0);
    EXPECT_FALSE(f_HistoryForward(true));
    EXPECT_EQ(HistoryPos, 0);
}

TEST_F(PageHistory, RecordsOnlyNewPagesOutsideTheKeptOutSet)
{
    for (int p : {0, 16, 17, 23, 174, 179}) P_HistoryRecord(static_cast<std::uint8_t>(p), nullptr);
    EXPECT_EQ(pages(1), (std::vector<int>{0}));
    EXPECT_EQ(HistoryPos, 0);
    P_HistoryRecord(40, &recA);
    P_HistoryRecord(40, &recB); // the page shown: no new entry, record kept
    EXPECT_EQ(pages(2), (std::vector<int>{40, 0}));
    EXPECT_EQ(vx::gPageHistory.Entries[0].Rec.address(), &recA);
    P_HistorySetValue(41, &recB); // another page: nothing
    EXPECT_EQ(vx::gPageHistory.Entries[0].Rec.address(), &recA);
    P_HistorySetValue(40, &recB);
    EXPECT_EQ(vx::gPageHistory.Entries[0].Rec.address(), &recB);
}

TEST_F(PageHistory, HoldsTwentyOneEntriesAndBackStopsBeforeTheEnd)
{
    // Pages 31 to 60 avoid the kept-out numbers; 31 to 39 fall off the end.
    for (int p = 1; p <= 30; ++p) P_HistoryRecord(static_cast<std::uint8_t>(p + 30), nullptr);
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, 60);
    EXPECT_EQ(vx::gPageHistory.Entries[20].Page, 40); // the oldest dropped out
    int backs = 0;
    while (f_HistoryBack(true)) ++backs;
    // Each back moves the position two places towards the end; it stops
    // before position 19.
    EXPECT_EQ(backs, 10);
    EXPECT_EQ(HistoryPos, 20);
}

TEST_F(PageHistory, ResetPageVisitsClearsEveryPage)
{
    Abla[0].Visits = 1;
    Abla[page_id::Heater].Visits = 1000000;
    Abla[page_id::TopicGuide].Visits = 3;
    P_ResetPageVisits();
    for (int p = 0; p <= 179; ++p) EXPECT_EQ(Abla[p].Visits, 0) << p;
}

} // namespace
