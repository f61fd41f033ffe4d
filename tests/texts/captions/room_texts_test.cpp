// Room, opening and combustion-air network texts. Result-record room
// strings and names are set by hand here.
#include "calc/record/calc_data.h"
#include "support/project_builder.h"
#include "texts/captions/room_texts.h"
#include "texts/lists/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using vx::test::num;
using vx::test::ProjectBuilder;
using vx::test::sel;

// Each test starts from a one-strand project whose network 1 is of kind 1. The tests write into
// the global records, through net for the input side, and then call text functions that look the
// values up by index.
class RoomTexts : public ::testing::Test {
protected:
    ProjectBuilder b;
    TLvbE& net = EDaten.LvbE[1];
    void SetUp() override
    {
        b.strand(1).finish();
        net.LvbKategorie = sel(1);
    }
};

TEST_F(RoomTexts, RoomListsAndLabels)
{
    // Each character is one room number. Room 1 has its own caption T279 and a later room shows
    // its number less one, so "134" gives T279, 2 and 3, with the and-word before the last.
    EXPECT_EQ(f_RoomListText("134"), "T279, 2 t2465 3");
    EXPECT_EQ(f_RoomListText("3"), "2");
    EXPECT_EQ(f_RoomListText(""), "");
    EXPECT_EQ(f_RoomLabel(0, 10), "?");
    EXPECT_EQ(f_RoomLabel(0, 0), "?");
    EXPECT_EQ(f_RoomLabel(0, 1), "T279");
    EXPECT_EQ(f_LvbRoomLabel(1, 2), "");
    // A free text under code 0 is the label; with code -1 further down the same text is still
    // stored but no longer shown.
    net.RaumE[2].RBezE = sel(0, "Flur");
    EXPECT_EQ(f_LvbRoomLabel(1, 2), "Flur");
    net.RaumE[2].RBezE.Code = -1;
    EXPECT_EQ(f_LvbRoomLabel(1, 2), "");
    // A network number out of range gives "?", which keeps it apart from a valid room without a
    // name.
    EXPECT_EQ(f_LvbRoomLabel(31, 2), "?");
}

TEST_F(RoomTexts, TitlesByNetworkKind)
{
    EXPECT_EQ(f_LvbTitle(1, 1), "T283");
    net.LvbKategorie = sel(3);
    net.RaumE[3].RBezE = sel(0, "Keller");
    // Kind 3 names the room: room 3 shows as 2, followed by its free text in brackets.
    EXPECT_EQ(f_LvbTitle(1, 3), "T2074 2 (Keller)");
    EXPECT_EQ(f_LvbTitleShort(1, 3), "Keller");
    // Without a free text the short title falls back on the caption and the code, here 5; the code
    // -2 further down becomes "?".
    net.RaumE[3].RBezE = sel(5, "");
    EXPECT_EQ(f_LvbTitleShort(1, 3), "T2074 5");
    EXPECT_EQ(f_LvbTitleLong(1, 3), "T2074 2");
    EXPECT_EQ(f_LvbTitleLong(1, 1), "T2074 T279");
    net.RaumE[3].RBezE = sel(-2, "");
    EXPECT_EQ(f_LvbTitleShort(1, 3), "T2074 ?");
    EXPECT_EQ(f_LvbTitle(0, 1), "?");
    EXPECT_EQ(f_LetterTitleA(1), "T929 T1827 1");
}

TEST_F(RoomTexts, RoomGroupTitleNeedsSeveralFlaggedRooms)
{
    TLvbB& r = BDaten.LvbB[1];
    r.RaumFlag(1, 2) = 1;
    r.RaumText(1, 2) = "3";
    r.Raum[3].Name = "Bad";
    EXPECT_EQ(f_LvbRoomGroupTitle(1, 1, 2), ""); // one flagged room
    // The title needs a second flag in the row, even though column 4 is not the one asked for.
    r.RaumFlag(1, 4) = 1;
    EXPECT_EQ(f_LvbRoomGroupTitle(1, 1, 2), "T2074 2 (Bad)");
    // Two room numbers switch to another caption with a list, 2 and 3 shown as 1 and 2, and the
    // name "Bad" is dropped.
    r.RaumText(1, 2) = "23";
    EXPECT_EQ(f_LvbRoomGroupTitle(1, 1, 2), "T2071 1 t2465 2");
    EXPECT_EQ(f_LvbRoomGroupTitle(1, 1, 10), "");
    EXPECT_EQ(f_LvbRoomGroupTitle(1, 4, 2), "");
    EXPECT_EQ(f_LvbItemTitle("P", 1, 1, 2), "P - T2203 t929 T2071 1 t2465 2");
    EXPECT_EQ(f_LvbItemTitle("P", 1, 0, 2), "P - T2439");
}

TEST_F(RoomTexts, OpeningKindsOutsideTwoToFourShowADash)
{
    TRaumE& room = net.RaumE[1];
    room.RZulArtE = sel(15);
    room.RAblArtE = sel(-1);
    for (int side : {1, 2}) {
        EXPECT_EQ(f_OpeningText(side, 1, 1, true, 1), "-");
        EXPECT_EQ(f_RoomOpeningsText(side, 1, 1), "-");
        EXPECT_EQ(f_OpeningValue(side, 1, 1, 1), 0);
    }
    EXPECT_EQ(f_OpeningLine(1, 1, 1, 1), "-");
    EXPECT_EQ(f_OpeningLine(2, 1, 1, 1), "-");
    // A fan: its volume flow.
    room.RZulArtE = sel(14);
    net.LGeblE[1].Volstrom = num(120, 6);
    EXPECT_EQ(f_OpeningValue(1, 1, 1, 1), 120);
    EXPECT_EQ(f_RoomOpeningsText(1, 1, 1), "T968");
    // An own opening with a grille.
    room.RZulArtE = sel(2);
    room.RLOeffBerE[1].OeffBerAuswahl = sel(2);
    room.RLOeffE[1].QS.AlterXY = sel(2);
    room.RLOeffE[1].QS.QForm = sel(3);
    room.RLOeffE[1].QS.QA = num(0.02, 2);
    room.RLOeffE[1].QS.QSV = num(1);
    room.RLOeffE[1].QS.QZ = sel(1);
    room.RLOeffE[1].QS.Gitter = vx::test::yes();
    EXPECT_EQ(f_RoomOpeningsText(1, 1, 1), "T1846 #");
    EXPECT_NEAR(f_OpeningValue(1, 1, 1, 1), 0.02, 1e-9);
    // Numbers from the project are checked.
    EXPECT_EQ(f_OpeningText(1, 31, 1, true, 1), "-");
    EXPECT_EQ(f_OpeningText(1, 1, 1, true, 4), "-");
}

TEST_F(RoomTexts, AirInletsAndExhaustFlows)
{
    TRaumE& room = net.RaumE[1];
    EXPECT_EQ(f_LvbOpeningList(1, 1), "T1778");
    net.RALDVorhE = vx::test::yes();
    // A count of 0 still yields a list entry with the flow 0, while the sum shows a dash.
    room.RALD[1].Anzahl = sel(0);
    room.RALD[1].ALDVol = num(30, 6);
    room.RALD[2].Anzahl = sel(0);
    EXPECT_EQ(f_LvbOpeningList(1, 1), "T992: 0");
    EXPECT_EQ(f_LvbSumText(1, 1), "-");
    // Count times flow: 2 x 30 = 60. The second entry, with count 0, adds nothing.
    room.RALD[1].Anzahl = sel(2);
    EXPECT_EQ(f_LvbOpeningList(1, 1), "T992: 60 m\xB3/h");
    EXPECT_EQ(f_RoomAirInletFlowText(1, 1, true), "60 m\xB3/h");
    EXPECT_EQ(f_RoomAirInletFlowText(1, 1, false), "60");
    EXPECT_EQ(f_LvbSumText(1, 1), "60");

    // Exhaust devices less the tilted windows, never negative.
    EXPECT_EQ(f_RoomFlowText(1, 1, true), "-");
    room.RZusAblE[1].Kategorie = sel(1);
    room.RZusAblE[1].Anzahl = sel(1);
    room.RZusAblE[1].Volstrom = num(400, 6);
    room.RZusAblE[2].Kategorie = sel(-1);
    EXPECT_EQ(f_RoomFlowText(1, 1, true), "400 m\xB3/h");
    // The window's 1133.3 exceeds the 400 of the device, so the difference is negative and the
    // text falls back to a dash, with or without the unit.
    room.RKippFenVorhE = vx::test::yes();
    room.RKippFenAnzE = sel(1);
    room.RKippFenE[1].KippFenBreite = num(1.0);
    room.RKippFenE[1].KippFenHoehe = num(1.2);
    room.RKippFenE[1].KippFenSpalt = num(0.1); // 1133.3 m3/h
    EXPECT_EQ(f_RoomFlowText(1, 1, true), "-");
    EXPECT_EQ(f_RoomFlowText(1, 1, false), "-");
}

TEST_F(RoomTexts, HeatOutputOfRoomOneCountsTheRoomsHeatGenerators)
{
    b.heater(1, 24, 400, 10, 30, 10);
    EDaten.WerzE[1].xDispQN = vx::test::yes();
    EDaten.E2B.WARaumEN = 1;
    EDaten.E2B.WARaumES[1].Text = "1";
    EDaten.E2B.WerzEN = 1;
    EDaten.E2B.WerzES[1].Text = "1";
    net.MitBezugsWerz = vx::test::yes();
    net.RaumE[1].RZusFeuE[1].Kategorie = sel(50);
    net.RaumE[1].RZusFeuE[1].QN = num(8, 11);
    // Category -1 keeps the entry out of the sum, so its 100 must not show up in either room.
    net.RaumE[1].RZusFeuE[2].Kategorie = sel(-1);
    net.RaumE[1].RZusFeuE[2].QN = num(100, 11);
    net.RaumE[2].RZusFeuE[1] = net.RaumE[1].RZusFeuE[1];
    net.RaumE[2].RZusFeuE[2] = net.RaumE[1].RZusFeuE[2];
    EXPECT_EQ(f_RoomHeatOutputText(1, 1, true), "32 kW");
    // Room 2 counts only its additional fireplaces.
    EXPECT_EQ(f_RoomHeatOutputText(1, 2, true), "8 kW");
    EXPECT_EQ(f_RoomHeatOutputText(1, 3, false), "-");
    // With MitBezugsWerz off, room 1 loses the 24 of the heat generator from its 32 and keeps the
    // 8 of its own entry.
    net.MitBezugsWerz = vx::test::no();
    EXPECT_EQ(f_RoomHeatOutputText(1, 1, false), "8");
}

} // namespace
