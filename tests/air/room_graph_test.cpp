// Link codes, room groups, paths between groups and their door factors.
#include "air/room_graph.h"

#include "air/network_results.h"
#include "air_fixture.h"
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Base of the graph tests. A test links rooms with use_room, calls P_LvbResultSums(1) to build the
// groups in res(1), and only then asks for classes, factors or paths. After a link is changed the
// sums have to be built again, or res(1) still holds the groups of the old links.
class RoomGraph : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        // Category 3 is the one here that forms groups from the links; under 1 and 2 the same
        // rooms give the single group "1". It is set after the base setup so that nothing there
        // can replace it.
        net(1).LvbKategorie = sel(3);
    }
    // The path from c to b with its link codes written as numbers.
    static std::string path_text(int b, int c)
    {
        // The path alternates room digits at even positions with link codes at odd ones, each code
        // packed into one character that f_DigitValue turns back into a number. Five characters
        // thus become "3-30-2-10-1". Note the order of arguments: the target b comes first here,
        // but the start c comes first in P_LvbPath.
        std::string p, out;
        P_LvbPath(1, c, b, p, true);
        for (std::size_t i = 0; i < p.size(); ++i)
            out += (i % 2 ? "-" + std::to_string(f_DigitValue(p[i])) + "-" : std::string(1, p[i]));
        return out;
    }
};

struct LinkRow {
    int code;
    int doorOpen; // RVerbTuerOffen code
    // 1 to 3 grade a closed door, 4 is a link that counts like the room itself, such as an opening
    // or an open door. Class 0, no usable path, does not occur with a single link.
    int pathClass;
};

class PathClasses : public RoomGraph, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(PathClasses, ClassOfOneLinkBetweenTwoRooms)
{
    const LinkRow& row = GetParam();
    use_room(1, 2, row.code, 1);
    // The open mark outranks the kind of door: code 10 has class 1 when closed and class 4 when
    // marked open, the same as code 15.
    room(1, 2).RVerbTuerOffen = code(row.doorOpen);
    P_LvbResultSums(1);
    EXPECT_EQ(f_PathClass(1, 2, 1), row.pathClass) << "link " << row.code;
    // With one link the direction does not matter; with two or more it does, as the next test
    // shows.
    EXPECT_EQ(f_PathClass(1, 1, 2), row.pathClass) << "link " << row.code;
    EXPECT_EQ(f_PathClass(1, 1, 1), 4); // a room supplies itself
}

INSTANTIATE_TEST_SUITE_P(Air, PathClasses,
                         ::testing::Values(LinkRow{10, 1, 1}, LinkRow{11, 1, 2}, LinkRow{20, 1, 2}, LinkRow{12, 1, 3},
                                           LinkRow{21, 1, 3}, LinkRow{120, 1, 2}, LinkRow{121, 1, 3},
                                           LinkRow{30, 1, 4}, LinkRow{31, 1, 4}, LinkRow{40, 1, 4},
                                           LinkRow{22, 1, 4}, LinkRow{10, 2, 4}, LinkRow{12, 2, 4},
                                           LinkRow{15, 1, 4}));

// The class depends on the order of the links as walked from the supplying room, the last
// argument, to the supplied one. A door is accepted as the last link only, and its kind then sets
// the class: 30 then 10 gives 1, 30 then 12 gives 3.
TEST_F(RoomGraph, AnyLinkBehindADoorEndsThePathButADoorBehindAnOpeningCounts)
{
    use_room(1, 2, 10, 1); // door between 2 and 1
    use_room(1, 3, 30, 2); // opening between 3 and 2
    P_LvbResultSums(1);
    EXPECT_EQ(path_text(1, 3), "3-30-2-10-1");
    EXPECT_EQ(f_PathClass(1, 1, 3), 1); // opening, then the door
    EXPECT_EQ(path_text(3, 1), "1-10-2-30-3");
    EXPECT_EQ(f_PathClass(1, 3, 1), 0); // door, then the opening
    // Two closed doors in a row: class 0 and no air.
    room(1, 3).RVerbArtE = sel(20);
    P_LvbResultSums(1);
    EXPECT_EQ(f_PathClass(1, 1, 3), 0);
    EXPECT_DOUBLE_EQ(f_PathFactor(1, 2, 1, 1.0, 3), 0.0);
    // An opening and then a door 12.
    room(1, 2).RVerbArtE = sel(12);
    room(1, 3).RVerbArtE = sel(30);
    P_LvbResultSums(1);
    EXPECT_EQ(f_PathClass(1, 1, 3), 3);
}

struct FactorRow {
    int code;
    double x; // m3/h
    // Falls as the flow x grows, for door 10 from 0.912 at 1 m3/h to 0.450 at 10 m3/h. The formula
    // divides by x, so a flow of 0 is a case of its own with factor 1; an opening such as 30 keeps
    // 1 at the flow tested.
    double factor;
};

class DoorFactors : public RoomGraph, public ::testing::WithParamInterface<FactorRow> {};

TEST_P(DoorFactors, TypeTwoFollowsTheDoorGapRule)
{
    const FactorRow& row = GetParam();
    use_room(1, 2, row.code, 1);
    P_LvbResultSums(1);
    // The second argument is the type, then come the supplied room, the flow and the supplying
    // room. The tolerance is half a unit of the third decimal, to which most of the factors are
    // rounded.
    EXPECT_NEAR(f_PathFactor(1, 2, 1, row.x, 2), row.factor, 5e-4) << row.code << " at " << row.x;
}

// Hand calculation: d = a / (4 x), (sqrt(d^2 + b) - d) / x.
INSTANTIATE_TEST_SUITE_P(Air, DoorFactors,
                         ::testing::Values(FactorRow{10, 1.0, 0.912}, FactorRow{11, 1.0, 0.9165},
                                           FactorRow{12, 1.0, 0.960}, FactorRow{10, 10.0, 0.450},
                                           FactorRow{11, 10.0, 0.842}, FactorRow{12, 10.0, 0.928},
                                           FactorRow{10, 0.0, 1.0}, FactorRow{30, 7.0, 1.0}));

// Type 1 accepts a direct link by two openings (40) but not by one (30). From 3 to 2 the way is 30
// and then 40 through room 1, which gives 0 as well.
TEST_F(RoomGraph, TwoOpeningsFactorAndOtherTypes)
{
    use_room(1, 2, 40, 1);
    use_room(1, 3, 30, 1);
    P_LvbResultSums(1);
    EXPECT_DOUBLE_EQ(f_PathFactor(1, 1, 1, 5.0, 2), 1.0);
    EXPECT_DOUBLE_EQ(f_PathFactor(1, 1, 1, 5.0, 3), 0.0);
    EXPECT_DOUBLE_EQ(f_PathFactor(1, 1, 1, 5.0, 1), 1.0); // a room to itself
    EXPECT_DOUBLE_EQ(f_PathFactor(1, 1, 2, 5.0, 3), 0.0); // two links
    EXPECT_DOUBLE_EQ(f_PathFactor(1, 3, 1, 5.0, 2), 0.0);
    EXPECT_TRUE(f_PathIsTwoOpenings(1, 2, 1));
}

TEST_F(RoomGraph, OpenPassagesJoinRoomGroupsAndTwoOpeningsJoinSupplyGroups)
{
    use_room(1, 2, 50, 1);
    use_room(1, 3, 10, 2);
    P_LvbResultSums(1);
    EXPECT_EQ(res(1).RaumB[1].GroupRooms, "12");
    EXPECT_EQ(res(1).RaumB[3].GroupRooms, "3");
    EXPECT_EQ(res(1).RaumB[2].GroupRooms, "");
    EXPECT_EQ(res(1).GroupCount[2], 2); // level 40 keeps two supply groups
    // Supply groups list the heads of room groups, not every room: room 2 is missing because it
    // belongs to room 1 through the passage 50. For the same reason f_LvbGroupOfRoom gives -1 for
    // it.
    EXPECT_EQ(res(1).GroupRooms(2, 1), "1");
    EXPECT_EQ(res(1).GroupRooms(2, 2), "3");
    EXPECT_EQ(f_LvbGroupOfRoom(1, 3), 2);
    EXPECT_EQ(f_LvbGroupOfRoom(1, 2), -1);

    // Two openings between the groups make them one supply group; the room
    // without a link of that level heads it.
    room(1, 3).RVerbArtE = sel(40);
    // Room 3 is linked to room 2, yet it joins room 1, the head of room 2's group, so the supply
    // group reads "13".
    P_LvbResultSums(1);
    EXPECT_EQ(res(1).GroupCount[2], 1);
    EXPECT_EQ(res(1).GroupRooms(2, 1), "13");
    std::string letters;
    P_RaumLinkLetters(1, 1, 3, letters);
    EXPECT_EQ(letters, "1");
}

// The head comes first and the others follow by number, not along the chain of links. In the
// second half 2 hangs on 4 and 4 on 3, so 3 is the head and the text is "324", not "342".
TEST_F(RoomGraph, HeadOfAGroupIsItsFirstRoomWithoutALinkOfTheLevel)
{
    use_room(1, 2, -1);
    use_room(1, 3, 50, 2);
    use_room(1, 4, 50, 3);
    int count = 0;
    TLvbGroupList groups;
    P_LvbResultSums(1);
    P_LvbGroupRooms(1, 50, count, groups);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(groups[1], "1");
    EXPECT_EQ(groups[2], "234");
    room(1, 2).RVerbArtE = sel(50);
    room(1, 2).RVerbZuE = sel(4);
    room(1, 3).RVerbArtE = sel(-1);
    P_LvbResultSums(1);
    P_LvbGroupRooms(1, 50, count, groups);
    EXPECT_EQ(groups[2], "324");
}

TEST_F(RoomGraph, ApplianceGroupsGatherTheRoomsThatCanSupplyThem)
{
    use_room(1, 2, 40, 1);
    use_room(1, 3, 10, 2);
    use_room(1, 4, 20, 1);
    use_room(1, 5, 10, 4);
    // The second appliance gives room 5 a group of its own. Rooms 1 and 5 are two closed doors
    // apart (20 and 10), so neither is in the other's group.
    fireplace(1, 5, 1, 30, 4.0);
    P_LvbResultSums(1);
    // Room 1: its heat generator, supplied from 2 (openings), 3 (openings,
    // then a door) and 4 (a door); room 5 only from 4.
    EXPECT_EQ(res(1).GroupCount[3], 2);
    EXPECT_EQ(res(1).GroupRooms(3, 1), "1234");
    EXPECT_EQ(res(1).GroupRooms(3, 2), "45");
    std::string letters;
    // One room can serve several appliance groups: room 4 is in "1234" and in "45", so it gets the
    // numbers of both.
    P_RaumLinkLetters(1, 2, 4, letters);
    EXPECT_EQ(letters, "12");
}

// The passage 50 would join rooms 1 and 2 to "12" in category 3; here it has no effect and room 1
// stays alone.
TEST_F(RoomGraph, OtherCategoriesHaveTheSingleGroupOne)
{
    for (int category : {1, 2}) {
        net(1).LvbKategorie = sel(category);
        use_room(1, 2, 50, 1);
        P_LvbResultSums(1);
        SCOPED_TRACE(category);
        EXPECT_EQ(res(1).GroupCount[2], 1);
        EXPECT_EQ(res(1).GroupCount[3], 1);
        EXPECT_EQ(res(1).GroupRooms(2, 1), "1");
        EXPECT_EQ(res(1).GroupRooms(3, 1), "1");
        EXPECT_EQ(res(1).RaumB[1].GroupRooms, "1");
    }
}

TEST_F(RoomGraph, PathsNeedGroupHeads)
{
    use_room(1, 2, 50, 1);
    use_room(1, 3, 10, 2);
    P_LvbResultSums(1);
    std::string p;
    P_LvbPath(1, 3, 1, p, false);
    // Without the codes only the rooms remain. The step goes from 3 straight to 1, since room 2,
    // on which the link really ends, is part of room 1's group.
    EXPECT_EQ(p, "31");
    P_LvbPath(1, 3, 2, p, false); // room 2 heads no group
    EXPECT_EQ(p, "");
    P_LvbPath(1, 3, 3, p, true);
    EXPECT_EQ(p, "3");
    room(1, 2).RVerbTuerOffen = yes(); // marks the passage open, not the door of room 3
    room(1, 3).RVerbTuerOffen = yes();
    P_LvbResultSums(1);
    // The door 10 marked as open appears in the path as code 15.
    EXPECT_EQ(path_text(1, 3), "3-15-1");
}

// A merge moves the union into the first set, each room once, and empties the second; without a
// common room both stay as they are. An empty set shares nothing, so it never merges.
TEST(RoomSets, MergeOnlyWhenTheyShareARoom)
{
    std::string s = "13", t = "34";
    EXPECT_TRUE(f_MergeRoomSets(s, t));
    EXPECT_EQ(s, "134");
    EXPECT_EQ(t, "");
    std::string u = "5";
    EXPECT_FALSE(f_MergeRoomSets(s, u));
    EXPECT_EQ(u, "5");
    std::string empty;
    EXPECT_FALSE(f_MergeRoomSets(empty, u));
}

TEST(LinkCodes, DoorsOpeningsAndTheirTexts)
{
    // This test has no fixture to set up the project, so it does so itself before any text is
    // read.
    vx::test::reset_engine_project(); // synthetic texts
    struct {
        int code;
        const char* icon;
        const char* text;
    } rows[] = {{10, "Aw_TD", "T1263, T2412"},        {11, "Aw_TD10", "T1263, T2410"},
                {22, "Aw_T15", "T1267, T2411"},       {121, "Aw_T10MU", "T1265, T2410"},
                {15, "Aw_OT", "T1263, T2412"},        {125, "Aw_OT", "T1265, T2412"},
                {30, "Aw_O1", "T696 150 cm\xB2"},     {40, "Aw_O2", "T695 2 x 150 cm\xB2"},
                {50, "Aw_OD", "T1867"},               {35, "", ""},
                {-1, "", ""},                         {23, "", ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        // Starting from "x" proves that codes without an icon or text really clear both strings
        // instead of leaving them untouched.
        std::string icon = "x", text = "x";
        P_RVerbIconKey(r.code, icon);
        P_RVerbText(r.code, text);
        EXPECT_EQ(icon, r.icon);
        EXPECT_EQ(text, r.text);
    }
    EXPECT_TRUE(f_IsRVerbDoorCode(22));
    EXPECT_TRUE(f_IsRVerbDoorCode(121));
    EXPECT_FALSE(f_IsRVerbDoorCode(50));
    EXPECT_TRUE(f_RVerbCodeHighDigit(15));
    EXPECT_TRUE(f_RVerbCodeLowDigit(12));
}

TEST_F(RoomGraph, OldOpenDoorsAreCountedOverTheRoomsInUse)
{
    // Codes 15 and 26 count as open doors. Room 5 has its link written directly, without use_room,
    // so it is left out although its code would count.
    use_room(1, 2, 15, 1);
    use_room(1, 3, 26, 1);
    use_room(1, 4, 35, 1); // an opening, not a door
    room(1, 5).RVerbArtE = sel(15); // not in use
    EXPECT_EQ(f_LvbOldOpenDoorCount(1), 2);
    EXPECT_EQ(f_LvbOldOpenDoorCount(2), 0);
}

TEST_F(RoomGraph, GroupsWithAResultAreCountedPerRow)
{
    // Any result other than 0 counts, so -1 counts just like 1, and gaps between the group numbers
    // do not matter: row 1 has groups 2 and 5 and gives 2.
    res(1).GroupResult(1, 2) = 1;
    res(1).GroupResult(1, 5) = -1;
    res(1).GroupResult(2, 1) = 1;
    EXPECT_EQ(f_LvbRowGroupsEvaluated(1, 1), 2);
    EXPECT_EQ(f_LvbRowGroupsEvaluated(1, 2), 1);
    EXPECT_EQ(f_LvbRowGroupsEvaluated(1, 3), 0);
}

} // namespace
