// The way predicates of the rooms of a network and the summary texts.
#include "air/network_queries.h"

#include "air/air_side_services.h"

#include "air_fixture.h"
#include "calc/topology/installation_topology.h"
#include "pages/result_invalidation.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Each row sets one supply and one exhaust code on the same room and reads back all nine
// predicates, so a code must match its own kind and also be refused by the others. In these rows
// supply 12, 23 and 34 fall to kinds 2, 3 and 4 by their last digit, while exhaust 13 and 23 each
// have a predicate of their own and 33 matches none.
TEST_F(AirNetworks, WayPredicatesByCode)
{
    struct Case {
        int supply, exhaust;
        bool zul2, zul3, zul4, zulDevice, abl2, abl4, abl13, abl23, ablDevice;
    };
    const Case cases[] = {
        {12, 12, true, false, false, true, true, false, false, false, true},
        {23, 13, false, true, false, true, false, false, true, false, true},
        {34, 23, false, false, true, true, false, false, false, true, true},
        {-1, 33, false, false, false, false, false, false, false, false, false},
        {-12, 24, false, false, false, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        room(1, 2).RZulArtE = sel(c.supply);
        room(1, 2).RAblArtE = sel(c.exhaust);
        EXPECT_EQ(f_RaumZulKind2(1, 2), c.zul2) << c.supply;
        EXPECT_EQ(f_RaumZulKind3(1, 2), c.zul3) << c.supply;
        EXPECT_EQ(f_RaumZulKind4(1, 2), c.zul4) << c.supply;
        EXPECT_EQ(f_RaumHasZulDevice(1, 2), c.zulDevice) << c.supply;
        EXPECT_EQ(f_RaumAblKind2(1, 2), c.abl2) << c.exhaust;
        EXPECT_EQ(f_RaumAblKind4(1, 2), c.abl4) << c.exhaust;
        EXPECT_EQ(f_RaumAblKind13(1, 2), c.abl13) << c.exhaust;
        EXPECT_EQ(f_RaumAblKind23(1, 2), c.abl23) << c.exhaust;
        EXPECT_EQ(f_RaumHasAblDevice(1, 2), c.ablDevice) << c.exhaust;
    }
    // Network 31 and room 10 must yield false; the rooms of a network run from 1 to 9.
    EXPECT_FALSE(f_RaumHasZulDevice(31, 1));
    EXPECT_FALSE(f_RaumHasAblDevice(1, 10));
}

// The steps build on each other: the category 2 set for the window check stays in force for the
// air way checks after it.
TEST_F(AirNetworks, WindowsAndAirWaysOfTheInstallationRoom)
{
    room(1, 1).xRFenVorhE = yes();
    EXPECT_TRUE(f_RaumHasFenster(1, 1));
    net(1).LvbKategorie = sel(2);
    EXPECT_FALSE(f_RaumHasFenster(1, 1)); // never in category 2

    room(1, 1).RZulArtE = sel(13);
    // The flag belongs to one network: network 1 leaves the DPL basis, while network 2, left as
    // the fixture made it, stays on it.
    net(1).MitPLBer = yes();
    EXPECT_TRUE(f_LvbRoom1HasAirWay(1));
    EXPECT_FALSE(f_LvbUsesDPLBasis(1));
    EXPECT_TRUE(f_LvbPLBerActive(1));
    EXPECT_TRUE(f_LvbUsesDPLBasis(2));
    EXPECT_FALSE(f_LvbRoom1HasAirWay(2));
    // This setting belongs to the whole project and overrides the room: supply code 13 is still
    // entered, yet room 1 no longer counts as having an air way.
    EDaten.KonzepE.Luftversorgung = sel(2);
    EXPECT_FALSE(f_LvbRoom1HasAirWay(1));
    EXPECT_FALSE(f_LvbUsesDPLBasis(1));
}

TEST_F(AirNetworks, SummaryOfARoomWithoutWaysStillShowsItsCategory)
{
    std::string out;
    P_RaumFensterSummary(1, out);
    EXPECT_EQ(out, f_TextNotStated());
    // The string still holds the previous text, so the exact match also shows that the call
    // replaces it instead of appending.
    P_LvbOpeningSummary(1, out);
    EXPECT_EQ(out, f_TextNotStated());
    P_LvbSummary(f_WARaumCount(), out); // network 1
    EXPECT_NE(out.find("T2751: " + f_TextNotStated()), std::string::npos);
    EXPECT_NE(out.find("T72: " + f_TextNotStated()), std::string::npos);
}

// The room's supply ways read as one list: English writes the items after
// the first in lower case ("Windows, air connections"), German keeps its
// nouns' capitals, and an abbreviation keeps its capitals in both.
TEST_F(AirNetworks, TheSupplyWaysOfARoomReadAsOneList)
{
    struct Case {
        int language;
        const char *windows, *connections, *want;
    } const cases[] = {
        {2, "Windows", "Air connections", "Windows, air connections"},
        {2, "Windows", "ALD connections", "Windows, ALD connections"},
        {1, "Fenster", "Luftverbindungen", "Fenster, Luftverbindungen"},
    };
    room(1, 1).xRFenVorhE = yes();
    net(1).RALDVorhE = yes();
    // The language is global state, so it is kept here and put back at the end; the EXPECT checks
    // let the test run on to that line even after a failure.
    const int language = UserCfg.Sprache.Code;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        UserCfg.Sprache.Code = c.language;
        vx::gTexts.st[833] = c.windows;
        vx::gTexts.st[168] = c.connections;
        std::string out;
        P_RaumFensterSummary(1, out);
        EXPECT_EQ(out, c.want);
    }
    // The first item keeps its capital also where it is not the windows.
    UserCfg.Sprache.Code = 2;
    // With the windows gone, the connections become the first item and must not be lowered.
    room(1, 1).xRFenVorhE = no();
    vx::gTexts.st[168] = "Air connections";
    std::string out;
    P_RaumFensterSummary(1, out);
    EXPECT_EQ(out, "Air connections");
    UserCfg.Sprache.Code = language;
}

TEST_F(AirNetworks, ResultLineFillsTheAreaOfTheSupplyOpening)
{
    vx::gTexts.st[766] = "Free area";
    vx::gTexts.st[767] = "Of the supply way: %%";
    std::string out;
    P_LvbRoomResultLine(1, 1, out);
    // Without a supply way the placeholder is filled with nothing, and the second text continues
    // the first in lower case.
    EXPECT_EQ(out, "Free area of the supply way: ");

    room(1, 1).RZulArtE = sel(12);
    // An area of 0.015 is shown as 150, a factor of 10,000 as from m2 to cm2.
    room(1, 1).RLOeffE[1].QS.QA = num(0.015);
    P_LvbRoomResultLine(1, 1, out);
    EXPECT_NE(out.find("150"), std::string::npos) << out;
    EXPECT_EQ(out.find("%%"), std::string::npos) << out;
}

TEST_F(AirNetworks, ResultsChangedClearsTheCurrentNetworkOnly)
{
    // Both flags start nonzero, so clearing the wrong one or both would show.
    WerzResultFlags[1] = 1;
    WerzResultFlags[2] = -1;
    const int current = f_CurrentLvb();
    P_LvbResultsChanged();
    EXPECT_EQ(WerzResultFlags[current], 0);
    // 3 - current names the other network, 2 for 1 and 1 for 2, which holds only while the current
    // one is 1 or 2.
    EXPECT_NE(WerzResultFlags[3 - current], 0);
}

} // namespace
