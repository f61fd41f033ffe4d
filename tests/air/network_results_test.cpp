// The result record of a network: reset, the reference heat generators,
// the result sums, the group notices and the room-order check.
#include "air/network_results.h"

#include "air/room_graph.h"
#include "air_fixture.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Category-3 network 1 with rooms 1, 3 and 4 in use (room 2 is not):
// room 3 shares the air space of room 1 (open passage), room 4 is linked to
// room 3 by a door 11. Room 1 holds the network's heat generator (data set
// 2, category 41, 20 kW), room 3 a fireplace of category 30 (5 kW), room 4
// a stove of category 52 (8 kW) and exhaust appliances of 100 m3/h.
class ResultSums : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        net(1).LvbKategorie = sel(3);
        werz_data(2, 41, 20.0);
        use_room(1, 1);
        use_room(1, 3, 50, 1);
        use_room(1, 4, 11, 3);
        room(1, 1).RVolE = num(30.0);
        room(1, 3).RVolE = num(20.0);
        room(1, 4).RVolE = num(10.0);
        room(1, 1).RZulArtE = sel(12);
        room(1, 3).RZulArtE = sel(13);
        room(1, 4).xRFenVorhE = yes();
        fireplace(1, 3, 1, 30, 5.0);
        fireplace(1, 4, 2, 52, 8.0);
        exhaust(1, 4, 100.0);
    }
    static void exhaust(int a, int r, double flow)
    {
        room(a, r).RZusAblE[1].Kategorie = sel(1);
        room(a, r).RZusAblE[1].Volstrom = num(flow);
    }
    // One tilted window of 0.5 m x 0.5 m with a gap that gives 150 m3/h.
    static void tilted_window(int a, int r)
    {
        room(a, r).RKippFenVorhE = yes();
        room(a, r).RKippFenAnzE = sel(1);
        room(a, r).RKippFenE[1].KippFenBreite = num(0.5);
        room(a, r).RKippFenE[1].KippFenHoehe = num(0.5);
        room(a, r).RKippFenE[1].KippFenSpalt = num(0.035625);
    }
};

TEST_F(ResultSums, CountsLoadsLinksGroupsChainsAndNames)
{
    P_LvbResultSums(1);
    const TLvbB& b = res(1);
    EXPECT_EQ(b.Category, 3);
    EXPECT_EQ(b.ApplianceCount, 3);
    EXPECT_EQ(b.ApplianceCount4, 1);
    EXPECT_EQ(b.OpenFireplaceCount, 0);
    EXPECT_DOUBLE_EQ(b.LoadNoOpenFire, 33.0);
    EXPECT_DOUBLE_EQ(b.Load1234679, 25.0);
    EXPECT_DOUBLE_EQ(b.Load1235679, 13.0);
    EXPECT_DOUBLE_EQ(b.Load4, 20.0);

    // Room 4's door leads into the group of room 1; room 3 keeps its own
    // link inside the group.
    EXPECT_EQ(b.RaumB[1].GroupRooms, "13");
    EXPECT_EQ(b.RaumB[4].GroupRooms, "4");
    EXPECT_EQ(b.RaumB[3].GroupRooms, "");
    EXPECT_EQ(b.RaumB[4].LinkTarget, 1);
    EXPECT_EQ(b.RaumB[4].LinkCode, 11);
    EXPECT_EQ(b.RaumB[1].LinkTarget, -1);
    EXPECT_EQ(b.LinkTarget[4], 1);
    EXPECT_EQ(b.LinkCode[4], 11);
    EXPECT_EQ(b.LinkTarget[3], 1);
    EXPECT_EQ(b.LinkCode[3], 50);
    EXPECT_EQ(b.LinkTarget[2], -1); // not in use
    EXPECT_EQ(b.Chain[1], "14");
    EXPECT_EQ(b.Chain[4], "41");
    EXPECT_EQ(b.Chain[3], "");

    // Group sums stand in the head's record.
    EXPECT_DOUBLE_EQ(b.RaumB[1].Volume, 50.0);
    EXPECT_DOUBLE_EQ(b.RaumB[4].Volume, 10.0);
    EXPECT_DOUBLE_EQ(b.RaumB[1].NeedRow2, 20.0);
    EXPECT_DOUBLE_EQ(b.RaumB[1].NeedRow3, 25.0);
    EXPECT_DOUBLE_EQ(b.RaumB[4].NeedRow3, 8.0);
    EXPECT_DOUBLE_EQ(b.RaumB[4].NeedRow3Copy, 8.0);
    EXPECT_DOUBLE_EQ(b.RaumB[1].Load123467910, 25.0);
    EXPECT_DOUBLE_EQ(b.RaumB[4].Load123467910, 0.0);
    EXPECT_DOUBLE_EQ(b.RaumB[1].LoadNonKKK, 25.0);
    EXPECT_DOUBLE_EQ(b.RaumB[4].LoadNonKKK, 0.0); // the stove is a room heater
    EXPECT_EQ(b.RaumB[1].HasWindows, 0);
    EXPECT_EQ(b.RaumB[4].HasWindows, 1);
    EXPECT_DOUBLE_EQ(b.RaumB[4].ExhaustFlow, 100.0);
    EXPECT_EQ(b.RaumB[1].SupplyRoom, 1);
    EXPECT_EQ(b.RaumB[1].SupplyRoom2, 3);
    EXPECT_EQ(b.RaumB[1].ExhaustRoom, 1); // none: the head
    EXPECT_EQ(b.RaumB[1].ExhaustRoom2, -1);
    EXPECT_EQ(b.RaumB[4].SupplyRoom, 4);

    EXPECT_EQ(b.RaumB[1].Name, "R1 (T279 t2465 2)");
    EXPECT_EQ(b.RaumB[3].Name, "R3");
    EXPECT_EQ(b.RaumB[4].Name, "R4");
    EXPECT_EQ(b.RaumB[2].Name, "");

    // Rows 2 and 3.
    EXPECT_EQ(b.GroupCount[2], 2);
    EXPECT_EQ(b.GroupRooms(2, 1), "1");
    EXPECT_EQ(b.GroupRooms(2, 2), "4");
    EXPECT_EQ(b.GroupCount[3], 2);
    EXPECT_EQ(b.GroupRooms(3, 1), "14");
    EXPECT_EQ(b.GroupRooms(3, 2), "3");
    for (int g = 1; g <= 9; ++g) EXPECT_EQ(b.GroupRooms(1, g), "");

    // The other network's record is untouched.
    EXPECT_EQ(res(2).Category, -1);
    EXPECT_EQ(res(2).RaumB[1].GroupRooms, "");
}

TEST_F(ResultSums, OutsideAirInletsCountOnlyInNetworksWithInlets)
{
    room(1, 1).RALD[1].Anzahl = sel(2);
    room(1, 1).RALD[1].ALDVol = num(15.0);
    room(1, 3).RALD[2].Anzahl = sel(1);
    room(1, 3).RALD[2].ALDVol = num(10.0);
    room(1, 3).RALD[1].ALDVol = num(99.0); // no count chosen
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].ALDFlow, 0.0);
    net(1).RALDVorhE = yes();
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].ALDFlow, 40.0);
    // A network supplied only through its ways takes nothing from its inlets.
    net(1).LvbKategorie = sel(2);
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].ALDFlow, 0.0);
}

TEST_F(ResultSums, TiltedWindowsOffsetTheExhaustRoomByRoom)
{
    // Room 4 alone: the window covers its exhaust appliances.
    tilted_window(1, 4);
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(res(1).RaumB[4].ExhaustFlow, 0.0);

    // A group of rooms 1 and 3: the window of its first room cannot cover
    // the appliances of the second...
    room(1, 4).RKippFenVorhE = no();
    room(1, 4).RZusAblE[1].Kategorie = sel(-1);
    tilted_window(1, 1);
    exhaust(1, 3, 100.0);
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].ExhaustFlow, 100.0);
    // ... while in the other order it does.
    room(1, 1).RKippFenVorhE = no();
    room(1, 3).RZusAblE[1].Kategorie = sel(-1);
    exhaust(1, 1, 100.0);
    tilted_window(1, 3);
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].ExhaustFlow, 0.0);
}

TEST_F(ResultSums, EmptyNetworkKeepsItsCategoryAndCounts)
{
    for (int r = 1; r <= 9; ++r) room(1, r).RBezE = sel(-1);
    P_LvbResultSums(1);
    EXPECT_EQ(res(1).Category, 3);
    EXPECT_EQ(res(1).ApplianceCount, 1); // the installation room's heat generator
    EXPECT_EQ(res(1).GroupCount[2], 0);
    EXPECT_EQ(res(1).GroupCount[3], 0);
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(res(1).RaumB[r].GroupRooms, "");
        EXPECT_EQ(res(1).Chain[r], "");
    }
}

TEST_F(ResultSums, LinkTargetsFromTheProjectAreChecked)
{
    room(1, 4).RVerbZuE = sel(12);
    room(1, 3).RVerbArtE = sel(150); // above 100: stored less 100
    EXPECT_NO_THROW(P_LvbResultSums(1));
    EXPECT_EQ(res(1).LinkTarget[4], -1);
    EXPECT_EQ(res(1).RaumB[4].LinkTarget, -1);
    EXPECT_EQ(res(1).LinkCode[3], 50);
}

TEST_F(ResultSums, ResetClearsTheRecordToItsEmptyState)
{
    P_LvbResultSums(1);
    res(1).RaumDruck[5] = 2.0;
    P_ResetLvbB(1);
    const TLvbB& b = res(1);
    EXPECT_EQ(b.Category, -1);
    EXPECT_EQ(b.ApplianceCount, 0);
    EXPECT_DOUBLE_EQ(b.RaumDruck[5], 0.0);
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(b.LinkTarget[r], -1);
        EXPECT_EQ(b.LinkCode[r], -1);
        EXPECT_EQ(b.Chain[r], "");
        EXPECT_EQ(b.RaumB[r].SupplyRoom, -1);
        EXPECT_EQ(b.RaumB[r].LinkTarget, -1);
        EXPECT_EQ(b.RaumB[r].GroupRooms, "");
    }
    EXPECT_NO_THROW(P_ResetLvbB(31));
}

TEST_F(ResultSums, GroupNoticesLandInBothListsOfTheNetwork)
{
    P_LvbResultSums(1);
    P_LvbGroupHints(1);
    for (int kind = 1; kind <= 2; ++kind) {
        const THinweis& h = LvbHinweisListen(1, kind);
        ASSERT_EQ(h.Count, 1);
        EXPECT_EQ(h.Numbers[1], 91000);
        EXPECT_EQ(h.Arguments[1], "T279 t2465 2");
        EXPECT_EQ(LvbHinweisListen(2, kind).Count, 0);
    }
    // A full list takes nothing more.
    P_ClearLvbHinweis(1, 2);
    for (int i = 1; i <= 20; ++i) P_AddLvbHinweis(1, 2, 91001, {}, 0);
    P_LvbGroupHints(1);
    EXPECT_EQ(LvbHinweisListen(1, 1).Count, 2);
    EXPECT_EQ(LvbHinweisListen(1, 2).Count, 20);
    EXPECT_EQ(LvbHinweisListen(1, 2).Numbers[20], 91001);

    // Networks of one room have no groups to tell.
    net(2).LvbKategorie = sel(1);
    P_LvbResultSums(2);
    P_LvbGroupHints(2);
    EXPECT_EQ(LvbHinweisListen(2, 1).Count, 0);
}

struct BezugsRow {
    const char* source;
    int dispQN;         // of the heat generator of network 1
    int category;
    int luftversorgung;
    int previous;       // MitBezugsWerz before
    int code;           // after
    int state;          // after; -1 unchanged
};

class ReferenceHeaters : public AirNetworks, public ::testing::WithParamInterface<BezugsRow> {};

TEST_P(ReferenceHeaters, DecidedFromTheInstallationRoomsHeatGenerators)
{
    const BezugsRow& row = GetParam();
    EDaten.WerzE[2].xDispQN = code(row.dispQN);
    EDaten.WerzE[2].Kategorie = sel(row.category);
    EDaten.KonzepE.Luftversorgung = sel(row.luftversorgung);
    net(1).MitBezugsWerz = code(row.previous);
    net(1).MitBezugsWerz.State = 5;
    P_LvbSetBezugsWerz(1);
    EXPECT_EQ(net(1).MitBezugsWerz.Code, row.code) << row.source;
    EXPECT_EQ(net(1).MitBezugsWerz.State, row.state < 0 ? 5 : row.state) << row.source;
    EXPECT_EQ(net(2).MitBezugsWerz.Code, 2) << "network 2 untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Air, ReferenceHeaters,
    ::testing::Values(BezugsRow{"output given otherwise", 1, 30, 1, 2, 1, -1},
                      BezugsRow{"room-air independent supply", 2, 30, 2, 2, 1, -1},
                      BezugsRow{"a load: the user's answer stays, free", 2, 30, 1, 2, 2, 0},
                      BezugsRow{"a load: a no stays as well", 2, 30, 1, 1, 1, 0},
                      BezugsRow{"no load (a dryer): no, locked", 2, 100, 1, 2, 1, 129}));

struct OrderRow {
    const char* source;
    int category;
    int room2, room3; // RBezE codes
    int link3To;      // RVerbZuE of room 3 (linked by a door 10)
    int result;
};

class RoomOrder : public AirNetworks, public ::testing::WithParamInterface<OrderRow> {};

TEST_P(RoomOrder, BrokenWhenARoomInUseFollowsAGapOrLinksToNothing)
{
    const OrderRow& row = GetParam();
    net(1).LvbKategorie = sel(row.category);
    use_room(1, 2, 10, 1);
    use_room(1, 3, 10, row.link3To);
    room(1, 2).RBezE = sel(row.room2);
    room(1, 3).RBezE = sel(row.room3);
    EXPECT_EQ(f_LvbCheckRoomOrder(1), row.result) << row.source;
}

INSTANTIATE_TEST_SUITE_P(Air, RoomOrder,
                         ::testing::Values(OrderRow{"rooms 1..3 in order", 3, 0, 0, 2, 0},
                                           OrderRow{"room 3 after the unused room 2", 3, -1, 0, 1, 5},
                                           OrderRow{"room 3 linked to the unused room 4", 3, 0, 0, 4, 5},
                                           OrderRow{"room 3 linked to no room", 3, 0, 0, -1, 5},
                                           OrderRow{"room 3 unused at the end", 3, 0, -1, 4, 0},
                                           OrderRow{"one-room networks keep no order", 1, -1, 0, 4, 0}));

} // namespace
