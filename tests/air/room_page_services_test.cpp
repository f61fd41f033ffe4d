// The shared services of the combustion-air pages: result invalidation by
// page, the fireplace an edited row belongs to, inherited room links and
// the cycling of a fireplace's entered quantity (commands 34 and 35).
#include "air/pages/room_page_services.h"

#include "calc/record/calc_data.h"
#include "pages/result_invalidation.h"
#include "shell/window/actions.h"
#include "tests/air/room_page_fixture.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The tests call the services shared by the air pages on the fixture's project and read the
// outcome from return values, the room records and the globals ResultsValid and WerzResultFlags.
// Where the outcome depends on the active row or the page shown, page 130 is first opened from the
// overview, after the records are set, because its rows are built from them.
class RoomPageServices : public AirPages {};

TEST_F(RoomPageServices, AnEditClearsModuleResultsOnlyOnTheModulePagesAndAlwaysTheNetworkState)
{
    struct Case {
        int Page;
        bool ModulesCleared;
    };
    // The pages lie as neighbours on both sides of a change, such as 48/49, 59/60, 130/131,
    // 135/136 and 137/138, so a limit that is off by one shows up.
    for (const Case& c : {Case{48, false}, Case{49, true}, Case{59, true}, Case{60, false}, Case{128, false},
                          Case{130, false}, Case{131, true}, Case{135, true}, Case{136, false}, Case{137, false},
                          Case{138, true}}) {
        TvxForm& f = form(130);
        // The number is written straight into the form and no builder runs, so the outcome depends
        // on CurrentForm and its page number alone.
        f.PageNo = static_cast<std::uint8_t>(c.Page);
        CurrentForm = &f;
        ResultsValid = 1;
        for (int w = 1; w <= 30; ++w) WerzResultFlags[w] = 1;
        P_LvbInputChanged();
        EXPECT_EQ(ResultsValid == 0, c.ModulesCleared) << "page " << c.Page;
        // The network shown when no overview is open is network 1.
        EXPECT_EQ(WerzResultFlags[1], 0) << "page " << c.Page;
        EXPECT_EQ(WerzResultFlags[2], 1) << "page " << c.Page;
        // Set again because pages such as 49 have just cleared it; the wider call must clear it on
        // the other pages too.
        ResultsValid = 1;
        P_LvbInputChangedAll();
        EXPECT_EQ(ResultsValid, 0) << "page " << c.Page;
    }
}

TEST_F(RoomPageServices, TheActiveRowNamesItsFireplaceByLetter)
{
    TRaumE& r = room(1, 2);
    use_room(1, 2, 40, 1);
    nine_rooms(1);
    r.RZusFeuE[1].Kategorie = sel(20);
    r.RZusFeuE[2].Kategorie = sel(50);
    r.RZusFeuE[2].QNBez = sel(0);
    open_room_page(1, 2, 130);
    struct Case {
        TValueRec Active;
        std::string Letter;
        int Expected;
    };
    TZusFeuE& z1 = r.RZusFeuE[1];
    TZusFeuE& z2 = r.RZusFeuE[2];
    // "Q", "K", "H" and "T" each ask for one field, while "N" accepts several, so the category row
    // answers to both "K" and "N". Whatever does not match gives -1, not a fireplace number.
    for (const Case& c : {
             Case{&z2.QN, "Q", 2},
             Case{&z2.QN, "N", 2},        // "N": any of seven fields
             Case{&z2.QN, "L", -1},       // another field of the same fireplace
             Case{&z1.Kategorie, "K", 1},
             Case{&z1.Kategorie, "N", 1},
             Case{&z2.Kategorie, "K", 2},
             Case{&z1.Hersteller, "H", 1},
             Case{&z1.Typ, "T", 1},
             Case{&z1.QN, "X", -1},       // unknown letter
             Case{&z1.QN, "", -1},
         }) {
        activate(130, c.Active);
        EXPECT_EQ(f_ActiveZusFeuIndex(1, 2, c.Letter), c.Expected) << c.Letter;
    }
    // The same fields of another room are not this room's.
    activate(130, &z2.QN);
    EXPECT_EQ(f_ActiveZusFeuIndex(1, 3, "Q"), -1);
    EXPECT_EQ(f_ActiveZusFeuIndex(2, 2, "Q"), -1);
}

TEST_F(RoomPageServices, ALinkIsInheritedFromTheNearestRoomBelow)
{
    nine_rooms(1);
    room(1, 1).RVerbArtE = sel(-1);
    room(1, 3).RVerbArtE = sel(21);
    room(1, 3).RVerbZuE = sel(2);
    room(1, 4).RVerbArtE = sel(-1);
    room(1, 4).RVerbZuE = sel(-1);
    struct Case {
        int Room;
        int Kind, Target;
    };
    // Room 3 has its own link, 21 to room 2, and keeps it. Room 4 holds -1 in both fields, so the
    // search steps down to room 3 and returns 21 and 2.
    for (const Case& c : {Case{1, -1, -1}, Case{3, 21, 2}, Case{4, 21, 2}}) {
        TAuswahl kind, target;
        P_InheritRVerbArt(1, c.Room, kind);
        P_InheritRVerbZu(1, c.Room, target);
        EXPECT_EQ(kind.Code, c.Kind) << c.Room;
        EXPECT_EQ(target.Code, c.Target) << c.Room;
    }
    // Room 1 without a kind keeps its own -1 (nothing lies below it).
    TAuswahl out = sel(5);
    P_InheritRVerbArt(1, 1, out);
    EXPECT_EQ(out.Code, -1);
}

TEST_F(RoomPageServices, Commands34And35StepTheQuantityOfTheirFireplace)
{
    nine_rooms(1);
    TRaumE& r = room(1, 3);
    r.RZusFeuE[1].Kategorie = sel(52);
    r.RZusFeuE[2].Kategorie = sel(52);
    open_room_page(1, 3, 130);
    struct Case {
        int Command, Start;
        std::vector<int> Steps;
    };
    // A step adds 2 and wraps to 0 past 4: 0, 2, 4, 0. From the odd code 1 it goes to 3, then 5
    // would be too high, so 0 follows and the even codes go on.
    for (const Case& c : {Case{34, 0, {2, 4, 0}}, Case{35, 1, {3, 0, 2}}, Case{34, 4, {0, 2, 4}}}) {
        TAuswahl& q = r.RZusFeuE[c.Command == 34 ? 1 : 2].QNBez;
        TAuswahl& other = r.RZusFeuE[c.Command == 34 ? 2 : 1].QNBez;
        q.Code = c.Start;
        other.Code = 0;
        for (int expected : c.Steps) {
            P_AktiviereAktion(c.Command);
            EXPECT_EQ(q.Code, expected) << c.Command << " from " << c.Start;
        }
        EXPECT_EQ(other.Code, 0);
        // The page was rebuilt for the room it shows.
        EXPECT_EQ(form(130).PageNo, 130);
    }
    r.RZusFeuE[1].QNBez.Code = 2;
    // An index of -1 stands for no fireplace, so the quantity just set to 2 must stay.
    P_CycleRaumLinkState(-1);
    EXPECT_EQ(r.RZusFeuE[1].QNBez.Code, 2);
}

TEST_F(RoomPageServices, InfoButtonsNameTheirTopic)
{
    EXPECT_EQ(f_InfoHintText("T1300"), "T1253: T1300");
    // A double slash in a text stands for a line break and comes out as CR LF.
    EXPECT_EQ(f_InfoHintText("a//b"), "T1253: a\r\nb");
    struct Case {
        int Id;
        std::string Title;
    };
    // An id without a title yields an empty string.
    for (const Case& c : {Case{11460, "T2768"}, Case{11252, "T1515-T838"}, Case{11260, "T2632 - T838"},
                          Case{11090, "T1157"}, Case{4711, ""}})
        EXPECT_EQ(f_RoomInfoTitle(c.Id), c.Title) << c.Id;
}

} // namespace
