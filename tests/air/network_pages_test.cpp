// Pages 49, 50, 51-59 and 131-142 opened through the page switch on the
// two-network project: the rows each builder places, what the builders
// correct and what the callbacks change.
#include "air/pages/network_pages.h"
#include "core/ids/page_ids.h"

#include "air/network_queries.h"
#include "air/pages/room_page_services.h"
#include "air/tilted_windows.h"
#include "calc/record/calc_data.h"
#include "core/numbers/undefined.h"
#include "texts/format/value_format.h"
#include "texts/messages/meld_types.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "tests/air/network_pages_fixture.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/navigation.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Adds the one setup most way tests share. Kind 13 is the default, and the callers pass only the
// section count. A second network exists beside network 1, so the tests can also see that it stays
// untouched.
class WayPages : public NetworkPages {
protected:
    // Network 1, room 1 with the supply duct of `sections` sections.
    TvxForm& supply_duct(int sections, int kind = 13)
    {
        // Kind and section count are written before the page opens, because the rows and
        // corrections the callers check are produced by that opening. Changing them afterwards
        // needs another open.
        room(1, 1).RZulArtE = sel(kind);
        net(1).LKSubAbs[1] = sel(sections);
        return open_from_overview(1, 1, 131);
    }
};

// ---- page 50 -------------------------------------------------------------------------------

TEST_F(NetworkPages, BasicsCorrectTheWaysAndShowTheirRows)
{
    // The first three codes are the input, the three After codes what opening page 50 must leave
    // behind. The last two fields say whether a message is pending and whether the window and
    // inlet rows are placed.
    struct Case {
        int Category, Supply, Exhaust;
        int SupplyAfter, ExhaustAfter, PressureAfter;
        bool Message, WindowRows;
    };
    // Traced: an exhaust way 2 without a supply way falls back to -1 and raises the message. In
    // category 2 the pair -1/-1 becomes 2/2 and the pressure code drops from 2 to 1, while 13/-1
    // only gains the exhaust opening and keeps its 2. Category 3 accepts -1/-1 without a message.
    for (const Case& c : {
             Case{1, -1, 2, -1, -1, 2, true, true},   // an exhaust way needs a supply way
             Case{1, 2, 4, 2, 4, 2, false, true},
             Case{2, -1, -1, 2, 2, 1, false, false},  // category 2 gets both ways as openings
             Case{2, 13, -1, 13, 2, 2, false, false},
             Case{3, -1, -1, -1, -1, 2, false, true},
         }) {
        TLvbE& l = net(1);
        l.LvbKategorie = sel(c.Category);
        // Written anew in each pass, since the third case leaves the code at 1. Without this the
        // fourth case could not show that its 2 was kept.
        l.MitPLBer = code(2);
        room(1, 1).RZulArtE = sel(c.Supply);
        room(1, 1).RAblArtE = sel(c.Exhaust);
        // The first case leaves a message pending. Clearing the record stops it from being counted
        // against the next case, which expects none.
        MeldRec = {};
        TvxForm& f = open_basics(1);
        ASSERT_EQ(f.PageNo, 50);
        EXPECT_EQ(room(1, 1).RZulArtE.Code, c.SupplyAfter) << c.Category;
        EXPECT_EQ(room(1, 1).RAblArtE.Code, c.ExhaustAfter) << c.Category;
        EXPECT_EQ(l.MitPLBer.Code, c.PressureAfter) << c.Category;
        EXPECT_EQ(MeldRec.pending, c.Message);
        if (c.Message) {
            EXPECT_EQ(MeldRec.text.substr(0, 6), "M22060");
        }
        TMV* category = prow(50, &l.LvbKategorie);
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->ListIds[1], 11010);
        EXPECT_EQ(category->OnCommit, P_LvbResultsChanged);
        TMV* supply = prow(50, &room(1, 1).RZulArtE);
        ASSERT_NE(supply, nullptr);
        EXPECT_EQ(supply->ListFilter, "1");
        EXPECT_EQ(supply->OnCommit, P_LvbInputChangedCb);
        TMV* exhaust = prow(50, &room(1, 1).RAblArtE);
        ASSERT_NE(exhaust, nullptr);
        EXPECT_EQ(exhaust->ListIds[1], 11140);
        EXPECT_EQ(exhaust->ListFilter, "A");
        EXPECT_EQ(exhaust->OnCommit, P_LvbResultsChanged);
        // Category 2 must lack this row as well as the two below, the inlet switch and the use
        // switch. Categories 1 and 3 must have all three.
        EXPECT_EQ(prow(50, &room(1, 1).xRFenVorhE) != nullptr, c.WindowRows);
        EXPECT_EQ(prow(50, &l.RALDVorhE) != nullptr, c.WindowRows);
        EXPECT_EQ(prow(50, &l.NutzEinhAngegeben) != nullptr, c.Category != 2);
    }
}

TEST_F(NetworkPages, RoomAirIndependentInstallationNamesItsHeaters)
{
    EDaten.KonzepE.Luftversorgung = sel(2);
    struct Case {
        std::string Letters;
        bool Two;
    };
    // One letter gives the wording M40310. Two letters give M40312 together with M40314, and
    // M40310 must then be gone, so the two wordings exclude each other.
    for (const Case& c : {Case{"1", false}, Case{"12", true}}) {
        // Both installation rooms get the same letters, so the result does not hang on which of
        // them page 50 reads for network 1.
        for (int s = 1; s <= 2; ++s) EDaten.E2B.WARaumES[s].Text = c.Letters;
        open_basics(1);
        EXPECT_EQ(plabel(50, "M40312"), c.Two) << c.Letters;
        EXPECT_EQ(plabel(50, "M40314"), c.Two);
        EXPECT_EQ(plabel(50, "M40310"), !c.Two);
    }
}

TEST_F(NetworkPages, UseRowsFollowTheirSwitch)
{
    TLvbE& l = net(1);
    // Code 1 hides both the use row and the room name row, code 2 shows both. The null check below
    // is therefore part of the expected outcome in the first pass and not only a guard.
    for (int given : {1, 2}) {
        l.NutzEinhAngegeben = code(given);
        open_basics(1);
        EXPECT_EQ(prow(50, &l.Nutzungseinheit) != nullptr, given == 2);
        TMV* name = prow(50, &room(1, 1).RBezE);
        EXPECT_EQ(name != nullptr, given == 2);
        if (name) {
            // The list follows the naming setting, so its id is calculated here: code 1 selects
            // list 11041 and code 2 list 11042.
            EXPECT_EQ(name->ListIds[1], 11040 + CommonData0.AlterRaumBez.Code);
            EXPECT_EQ(name->OnExtra, P_ToggleAlterRaumBez);
            EXPECT_EQ(name->OnCommit, P_LvbRoomNameChanged);
        }
    }
}

// Which rows lead to the inlet pages: the single-room block of category 1
// to page 133 (category 2 has no inlets), the room table of category 3 to
// pages 134 and 135; page 50 edits the inlet switch in place and leads to
// no inlet page.
TEST_F(NetworkPages, InletPagesAreReachedFromTheOverviewByCategory)
{
    // The inlet switch is on for all three categories, so a missing link can only come from the
    // category and not from a network without inlets.
    net(1).RALDVorhE = code(2);
    LvbViewMode = 2;
    struct Case {
        int Category;
        std::vector<int> Linked, NotLinked;
    };
    // Linked and NotLinked together name all four inlet pages in each case, so a link that appears
    // in the wrong category fails just as a missing one does.
    for (const Case& c : {Case{1, {133}, {132, 134, 135}}, Case{2, {}, {132, 133, 134, 135}},
                          Case{3, {134, 135}, {132, 133}}}) {
        // Category 3 takes its rooms from nine_rooms, which must also leave the network in
        // category 3, as nothing else in this loop writes it. The other two categories are set
        // directly on the network.
        if (c.Category == 3) nine_rooms(1);
        else net(1).LvbKategorie = sel(c.Category);
        open_overview(1);
        // Rows count from 1 up to Used, and only visible ones are taken. A hidden row that still
        // carries the target page is not a way to reach it.
        const auto linked = [](int page, int target) {
            TvxForm& f = host(page);
            for (int i = 1; i <= f.Rows.Used; ++i)
                if (f.Rows[i].RowVisible && f.Rows[i].LinkedPage == target) return true;
            return false;
        };
        for (int page : c.Linked) EXPECT_TRUE(linked(128, page)) << c.Category << " " << page;
        for (int page : c.NotLinked) EXPECT_FALSE(linked(128, page)) << c.Category << " " << page;
        open_basics(1);
        for (int page : {132, 133, 134, 135}) EXPECT_FALSE(linked(50, page)) << c.Category << " " << page;
    }
}

// ---- page 49 -------------------------------------------------------------------------------

TEST_F(NetworkPages, InstallationRoomListHasABlockOfAtLeastFourRowsPerRoom)
{
    // Page 49 is searched for its visible rows of kind E. The two-network project must give
    // exactly two, and the ASSERT on the size protects the indexing that follows.
    TvxForm& f = open(49);
    std::vector<TMV*> rows;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].RowVisible && f.Rows[i].RowKind == 'E') rows.push_back(&f.Rows[i]);
    ASSERT_EQ(rows.size(), 2u);
    // The vector counts from 0 but the room records from 1, so rows[0] must be bound to
    // WARaumES[1] and rows[1] to WARaumES[2].
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[std::size_t(i)]->ValueRec, TValueRec(&EDaten.E2B.WARaumES[i + 1]));
        EXPECT_EQ(rows[std::size_t(i)]->LinkedPage, 50);
        EXPECT_EQ(rows[std::size_t(i)]->LayoutCode, "3.8");
        EXPECT_EQ(rows[std::size_t(i)]->OnCommit, P_WARaumLettersChanged);
    }
    // The distance between the two E rows is the height of the first room's block. The check is a
    // lower bound, so a taller block still passes.
    EXPECT_GE(rows[1]->RowTop - rows[0]->RowTop, 4 * f_LineHeight());
}

// ---- inlets ---------------------------------------------------------------------------------

TEST_F(NetworkPages, InletPagesByMode)
{
    // The first inlet entry gives 3 pieces of 30 each. The second holds 50 but its count code is
    // -1, so it must add nothing: the total label further down reads 3 x 30 = 90.
    TLvbE& l = net(1);
    l.RALDVorhE = code(2);
    room(1, 1).RALD[1].Anzahl = sel(3);
    room(1, 1).RALD[1].ALDVol = num(30);
    room(1, 1).RALD[1].Hersteller = sel(12);
    room(1, 1).RALD[2].Anzahl = sel(-1);
    room(1, 1).RALD[2].ALDVol = num(50);
    struct Case {
        int Page;
        std::int32_t State;
        bool Rows;
    };
    // Pages 132 and 134 must show nothing but the switch row, 133 and 135 the full inlet rows.
    // Only page 135 leaves the switch with State -1, the other three with 0.
    for (const Case& c : {Case{132, 0, false}, Case{134, 0, false}, Case{133, 0, true}, Case{135, -1, true}}) {
        // Page 132 hangs below the network basics, the others below the overview.
        if (c.Page == page_id::NetworkAirConnections)
            open_basics(1);
        else
            open_overview(1);
        open(c.Page);
        EXPECT_EQ(l.RALDVorhE.State, c.State) << c.Page;
        TMV* check = prow(c.Page, &l.RALDVorhE);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->InfoIds[1], 11439);
        EXPECT_EQ(check->OnCommit, P_LvbInputChangedCb);
        if (!c.Rows) {
            EXPECT_EQ(visible_rows(c.Page), 1) << c.Page;
            continue;
        }
        // The type list belongs to the chosen maker: its id 1000012 ends in the code 12 that was
        // selected as Hersteller above.
        TMV* type = prow(c.Page, &room(1, 1).RALD[1].Typ);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->ListIds[1], 1000012);
        EXPECT_EQ(type->ListFilter, "H");
        EXPECT_EQ(prow(c.Page, &room(1, 1).RALD[2].Hersteller)->ListIds[1], 100000);
        EXPECT_EQ(prow(c.Page, &room(1, 1).RALD[1].Anzahl)->OnCommit, P_ALDAnzahlChanged);
        EXPECT_TRUE(plabel(c.Page, "(bei einer Druckdifferenz von 4 Pa)")) << ::testing::PrintToString(plabels(c.Page));
        EXPECT_TRUE(plabel(c.Page, f_FmtValueUnit(6, 1, 90))) << ::testing::PrintToString(plabels(c.Page));
    }
    // The condition of the flow reads in the program's language.
    UserCfg.Sprache.Code = 2;
    // The label text is made while the page is built, so the page is opened again after the
    // language changes. The code is put back to 1 at the end, and a failed EXPECT before it does
    // not skip that.
    open_overview(1);
    open(133);
    EXPECT_TRUE(plabel(133, "(at a pressure difference of 4 Pa)")) << ::testing::PrintToString(plabels(133));
    UserCfg.Sprache.Code = 1;
}

TEST_F(NetworkPages, InletCallbacksRunOverEveryRoomOfTheNetwork)
{
    // Rooms 1 and 4 show that the callbacks reach beyond the first room. Room 1 of network 2 gets
    // the same inlet volume as a control and must keep its 25.
    for (int r : {1, 4}) {
        room(1, r).RALD[2].Anzahl = sel(-1);
        room(1, r).RALD[2].ALDVol = num(25);
        room(1, r).RALD[1].Hersteller = sel(-1);
        room(1, r).RALD[1].Typ = sel(7, "T");
    }
    room(2, 1).RALD[2].Anzahl = sel(-1);
    room(2, 1).RALD[2].ALDVol = num(25);
    // The callbacks take no arguments, so the open overview decides that they work on network 1.
    // The results are marked valid afterwards, so that a cleared flag can only come from the
    // callbacks.
    open_overview(1);
    results_valid();
    // Count code -1 makes the first callback set the volume from 25 to 0. The second turns the
    // maker's -1 into 0 and clears the type, its code 7 as well as its text.
    P_ALDAnzahlChanged();
    P_ALDHerstellerChanged();
    for (int r : {1, 4}) {
        EXPECT_DOUBLE_EQ(room(1, r).RALD[2].ALDVol.Value, 0.0);
        EXPECT_EQ(room(1, r).RALD[1].Hersteller.Code, 0);
        EXPECT_EQ(room(1, r).RALD[1].Typ.Code, 0);
        EXPECT_TRUE(room(1, r).RALD[1].Typ.Text.empty());
    }
    EXPECT_DOUBLE_EQ(room(2, 1).RALD[2].ALDVol.Value, 25.0); // another network
    EXPECT_EQ(WerzResultFlags[1], 0);
    EXPECT_EQ(WerzResultFlags[2], 1);
}

// ---- way pages ------------------------------------------------------------------------------

TEST_F(WayPages, SupplyDuctRowsBySectionCount)
{
    struct Case {
        int Sections, Chosen, ChosenAfter;
        bool SectionRow;
    };
    // A chosen section outside the count falls back to 1 and is not clamped to the nearest: with 2
    // sections both 3 and 0 become 1, while 2 of 3 stays. With a single section there is nothing
    // to choose and the row is left out.
    for (const Case& c : {Case{1, 1, 1, false}, Case{2, 3, 1, true}, Case{3, 2, 2, true}, Case{2, 0, 1, true}}) {
        LKanSectionSel[1].Code = c.Chosen;
        supply_duct(c.Sections);
        EXPECT_EQ(LKanSectionSel[1].Code, c.ChosenAfter) << c.Sections << "/" << c.Chosen;
        TMV* kind = prow(131, &room(1, 1).RZulArtE);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->ExtraGlyph, "SB_AbsWaag");
        EXPECT_EQ(kind->OnExtra, P_GotoLKanSections1);
        EXPECT_EQ(kind->ListIds[1], 11110);
        EXPECT_EQ(kind->ListFilter, "1");
        TMV* section = prow(131, &LKanSectionSel[1]);
        EXPECT_EQ(section != nullptr, c.SectionRow);
        if (section) {
            EXPECT_DOUBLE_EQ(section->RangeHigh, c.Sections);
            EXPECT_EQ(section->OnCommit, P_LvbInputChanged);
        }
        // The current duct section and the rows on the page must be the same record. The callbacks
        // take no argument, so if the two differed an edit would act on another section than the
        // one shown.
        EXPECT_EQ(f_CurrentLKan(), &net(1).LKanE(1, c.ChosenAfter));
        TMV* length = prow(131, &net(1).LKanE(1, c.ChosenAfter).L);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->OnCommit, P_LKanLengthChanged);
        EXPECT_DOUBLE_EQ(length->MaxValue, 1000);
    }
}

TEST_F(WayPages, WayKindsChooseTheirBlocks)
{
    struct Case {
        int Kind;
        bool Opening, Fan, Duct;
    };
    // Each kind must bring its own block and neither of the other two: 2 the opening, 4 the fan,
    // 13 the duct. With -1 the kind row stands without a block.
    for (const Case& c : {Case{2, true, false, false}, Case{4, false, true, false}, Case{13, false, false, true},
                          Case{-1, false, false, false}}) {
        room(1, 1).RZulArtE = sel(c.Kind);
        open_from_overview(1, 1, 131);
        EXPECT_EQ(prow(131, &room(1, 1).RLOeffE[1].QS.Gitter) != nullptr, c.Opening) << c.Kind;
        EXPECT_EQ(prow(131, &net(1).LGeblE[1].Volstrom) != nullptr, c.Fan) << c.Kind;
        EXPECT_EQ(prow(131, &net(1).LKanE(1, 1).HX) != nullptr, c.Duct) << c.Kind;
        EXPECT_EQ(prow(131, &room(1, 1).RZulArtE)->ExtraGlyph, c.Duct ? "SB_AbsWaag" : "");
        // Nothing sized yet: the effective area is not stated, never "?".
        for (const std::string& l : plabels(131)) EXPECT_EQ(l.find('?'), std::string::npos) << c.Kind << ": " << l;
        // The placeholder text belongs to the blocks that state an effective area. A fan or a
        // missing way must not show it.
        EXPECT_EQ(plabel(131, f_TextNotStated()), c.Opening || c.Duct) << c.Kind;
    }
    // The exhaust fan's interlock is editable, the supply fan's is not.
    room(1, 1).RZulArtE = sel(4);
    room(1, 1).RAblArtE = sel(4);
    open_from_overview(1, 1, 138);
    // Index 2 is the exhaust fan shown on page 138, index 1 the supply fan on page 131. Both ways
    // are set to kind 4 so that both fan blocks exist.
    TMV* exhaust = prow(138, &net(1).LGeblE[2].Verriegelt);
    ASSERT_NE(exhaust, nullptr);
    EXPECT_EQ(exhaust->Editable, 1);
    open_from_overview(1, 1, 131);
    TMV* supply = prow(131, &net(1).LGeblE[1].Verriegelt);
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->Editable, 0);
}

TEST_F(WayPages, DirectionFollowsTheSignOfTheHeightOnSupplyDuctsOnly)
{
    struct Case {
        int Page, Kind;
        double H;
        double Rise;
        int Direction;
        std::string Glyph;
        std::uint8_t DirectionEditable;
    };
    // H = -2 is split into the amount 2 and the direction -1. At 0 there is nothing to turn, so
    // glyph, callback and editing are all off and the direction stays 1. The exhaust duct is split
    // in the same way but offers no turning.
    for (const Case& c : {Case{131, 13, -2, 2, -1, "SB_F5Alter2", 1}, Case{131, 13, 3, 3, 1, "SB_F5Alter1", 1},
                          Case{131, 13, 0, 0, 1, "", 0}, Case{138, 13, -2, 2, -1, "", 0}}) {
        // Duct index 1 belongs to the supply page 131 and index 2 to the exhaust page 138. The
        // section count and the duct record must use the same index as the page.
        const int k = c.Page == page_id::NetworkSupplyAir ? 1 : 2;
        net(1).LKSubAbs[k] = sel(1);
        TLKanE& d = net(1).LKanE(k, 1);
        d.H = num(c.H);
        // The direction starts at 1, so an expected -1 can only come from the sign of H when the
        // page opens.
        d.HXFak = sel(1);
        (c.Page == page_id::NetworkSupplyAir ? room(1, 1).RZulArtE : room(1, 1).RAblArtE) = sel(c.Kind);
        open_from_overview(1, 1, c.Page);
        EXPECT_DOUBLE_EQ(d.HX.Value, c.Rise) << c.Page << " " << c.H;
        EXPECT_EQ(d.HXFak.Code, c.Direction);
        TMV* rise = prow(c.Page, &d.HX);
        ASSERT_NE(rise, nullptr);
        EXPECT_EQ(rise->ExtraGlyph, c.Glyph);
        EXPECT_EQ(rise->OnCommit, P_LKanHeightFromRise);
        EXPECT_EQ(rise->OnExtra, c.Glyph.empty() ? NoCallback : P_LKanFlipRise);
        TMV* direction = prow(c.Page, &d.HXFak);
        ASSERT_NE(direction, nullptr);
        EXPECT_EQ(direction->Editable, c.DirectionEditable);
    }
}

TEST_F(WayPages, RiseAndLengthKeepEachOtherConsistent)
{
    TLKanE& d = net(1).LKanE(1, 1);
    struct Case {
        std::int32_t LengthState;
        double LengthAfterRise;
    };
    // State 0 lets the length follow: a rise of 5 stretches 3 to 5. State 1 holds the length at 3
    // although H becomes 5. In both cases a length of 2 entered later cuts rise and height to 2.
    for (const Case& c : {Case{0, 5}, Case{1, 3}}) {
        d.H = num(1);
        d.HXFak = sel(1);
        d.L = num(3);
        // The state comes after the num() assignment, which replaces the whole record and with it
        // any state set before.
        d.L.State = c.LengthState;
        d.H.State = 0;
        supply_duct(1);
        // This stands for the user's entry: the value is written into the bound record first, then
        // the commit callback runs. The page has to be open by then, since the callback works on
        // the current duct.
        d.HX.Value = 5;
        results_valid();
        P_LKanHeightFromRise();
        EXPECT_DOUBLE_EQ(d.H.Value, 5);
        EXPECT_DOUBLE_EQ(d.L.Value, c.LengthAfterRise) << c.LengthState;
        EXPECT_EQ(WerzResultFlags[1], 0);
        d.L.Value = 2;
        results_valid();
        P_LKanLengthChanged();
        EXPECT_DOUBLE_EQ(d.HX.Value, 2);
        EXPECT_DOUBLE_EQ(d.H.Value, 2);
        EXPECT_EQ(WerzResultFlags[1], 0);
    }
    // A rise going down keeps its sign through the length cut.
    d.H = num(-4);
    d.L = num(6);
    supply_duct(1);
    // Opening the page has split H = -4 into an amount of 4 and the direction -1. Cutting the
    // length to 1 limits the amount to 1, and the kept direction makes H -1 and not 1.
    d.L.Value = 1;
    P_LKanLengthChanged();
    EXPECT_DOUBLE_EQ(d.H.Value, -1);
}

TEST_F(WayPages, PreviousAndNextStepThroughTheSectionsFirst)
{
    LKanSectionSel[1].Code = 1;
    TvxForm& f = supply_duct(2);
    // The call with false only asks whether there is a step and must leave section 1 selected. Had
    // it moved already, the next call with true would start from section 2 and could not end there
    // on the same page.
    ASSERT_TRUE(f_NextStep(&f, false, 0));
    ASSERT_TRUE(f_NextStep(&f, true, 0));
    EXPECT_EQ(LKanSectionSel[1].Code, 2);
    EXPECT_EQ(f.PageNo, 131);
    EXPECT_EQ(f_CurrentLKan(), &net(1).LKanE(1, 2));
    EXPECT_TRUE(f_PrevStep(&f, true, 0));
    EXPECT_EQ(LKanSectionSel[1].Code, 1);
}

TEST_F(WayPages, ExhaustSubPagesStayEmptyUnlessTheExhaustIsADuct)
{
    // The exhaust kinds need a supply way beside them, because an exhaust way alone is corrected
    // away, as the basics test shows. Kind 2 is an opening, so no supply duct is involved here.
    room(1, 1).RZulArtE = sel(2);
    for (int kind : {2, 13, 23}) {
        room(1, 1).RAblArtE = sel(kind);
        net(1).LKSubAbs[2] = sel(1);
        for (int page : {139, 140}) {
            open_from_overview(1, 1, 138);
            open(page);
            // Kinds 13 and 23 both end in 3 and count as ducts, 2 does not. The check asks only
            // whether there are rows, not which.
            EXPECT_EQ(visible_rows(page) > 0, kind % 10 == 3) << kind << " " << page;
        }
    }
}

TEST_F(WayPages, EndOpeningWithTheDuctsCrossSectionFollowsIt)
{
    // Two sections of 0.16 and 0.2 make the source visible: the first end opening must take the
    // first section's size, the last one that of section 2. OeffIdentKan 2 means taken over, 1
    // means its own size.
    TLvbE& l = net(1);
    l.LKSubAbs[1] = sel(2);
    l.LKanE(1, 1).QS = round_section(0.16);
    l.LKanE(1, 2).QS = round_section(0.2);
    l.LKanOeffE(1, 1).OeffIdentKan = code(2);
    l.LKanOeffE(1, 2).OeffIdentKan = code(1);
    l.LKanOeffE(1, 2).QS = round_section(0.1);
    // The opening with its own size starts with the program's mark 129 on purpose. Its row must
    // still be editable, so a mark left from an earlier takeover does not keep it greyed.
    l.LKanOeffE(1, 2).QS.QX.State = 129;
    supply_duct(2);
    open(137);
    EXPECT_DOUBLE_EQ(l.LKanOeffE(1, 1).QS.QX.Value, 0.16);
    // The way page behind it is rebuilt after it and evaluates the duct:
    // the taken-over sizes stay marked as the program's.
    for (const std::int32_t state : {l.LKanOeffE(1, 1).QS.QForm.State, l.LKanOeffE(1, 1).QS.QX.State,
                                     l.LKanOeffE(1, 1).QS.QA.State, l.LKanOeffE(1, 1).QS.QZ.State})
        EXPECT_EQ(state, 129);
    // The taken-over cross-section is the program's: its rows are greyed.
    TMV* side = prow(137, &l.LKanOeffE(1, 1).QS.QX);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->Editable, 0);
    EXPECT_DOUBLE_EQ(l.LKanOeffE(1, 2).QS.QX.Value, 0.1);
    TMV* own = prow(137, &l.LKanOeffE(1, 2).QS.QX);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Editable, 1);
    TMV* same = prow(137, &l.LKanOeffE(1, 1).OeffIdentKan);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->InfoIds[1], 11660);
    EXPECT_EQ(same->OnCommit, P_LvbInputChanged);
    // The last end follows the last section, and every change of it.
    l.LKanOeffE(1, 2).OeffIdentKan = code(2);
    open(137);
    EXPECT_DOUBLE_EQ(l.LKanOeffE(1, 2).QS.QX.Value, 0.2);
    // No callback runs after this change. Opening page 137 again must be enough to carry the new
    // 0.25 from the section into the opening, replacing the 0.2 taken over before.
    l.LKanE(1, 2).QS.QX = num(0.25);
    open(137);
    EXPECT_DOUBLE_EQ(l.LKanOeffE(1, 2).QS.QX.Value, 0.25);
}

TEST_F(WayPages, SectionCountPageEditsTheDuctOfTheWayPage)
{
    struct Case {
        int Page, Kind;
        TRowProc Go;
        int Duct;
        std::string Note;
    };
    // The supply way leads to count 1 with note M42201, the exhaust way to count 2 with note
    // M42202. The supply kind 13 from the first pass is still set in the second, so the exhaust
    // way has its supply way.
    for (const Case& c : {Case{131, 13, P_GotoLKanSections1, 1, "M42201"},
                          Case{138, 23, P_GotoLKanSections2, 2, "M42202"}}) {
        (c.Page == page_id::NetworkSupplyAir ? room(1, 1).RZulArtE : room(1, 1).RAblArtE) = sel(c.Kind);
        open_from_overview(1, 1, c.Page);
        TMV* kind = prow(c.Page, c.Page == page_id::NetworkSupplyAir ? TValueRec(&room(1, 1).RZulArtE)
                                                                     : TValueRec(&room(1, 1).RAblArtE));
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->OnExtra, c.Go);
        // The callback is run through the row and not by its name, so the test covers the path a
        // click takes. It must open page 142 for the duct of the page it was called from.
        kind->OnExtra();
        TvxForm& f = host(142);
        EXPECT_EQ(f.PageNo, 142);
        TMV* count = prow(142, &net(1).LKSubAbs[c.Duct]);
        ASSERT_NE(count, nullptr) << c.Page;
        EXPECT_EQ(count->ListIds[1], 104);
        EXPECT_EQ(count->OnCommit, P_LvbInputChanged);
        EXPECT_TRUE(plabel(142, c.Note));
    }
}

TEST_F(WayPages, OpeningAsTiltedWindowShowsItsRowsInsteadOfTheArea)
{
    // Selection 1 describes the opening by window sizes, so the gap row appears and the grille
    // field is locked. With -1 the sizes stay in the record, but their row goes and the field can
    // be edited again.
    TRaumE& r = room(1, 1);
    r.RZulArtE = sel(2);
    r.RLOeffBerE[1].OeffBerAuswahl = sel(1);
    r.RLOeffBerE[1].KippFenBreite = num(1.0);
    r.RLOeffBerE[1].KippFenHoehe = num(1.2);
    r.RLOeffBerE[1].KippFenSpalt = num(0.1);
    open_from_overview(1, 1, 131);
    EXPECT_NE(prow(131, &r.RLOeffBerE[1].KippFenSpalt), nullptr);
    EXPECT_EQ(prow(131, &r.RLOeffE[1].QS.Gitter)->Editable, 0);
    EXPECT_FALSE(plabel(131, "T767"));
    r.RLOeffBerE[1].OeffBerAuswahl = sel(-1);
    open_from_overview(1, 1, 131);
    EXPECT_EQ(prow(131, &r.RLOeffBerE[1].KippFenSpalt), nullptr);
    EXPECT_EQ(prow(131, &r.RLOeffE[1].QS.Gitter)->Editable, 1);
}

// ---- page 141 ----------------------------------------------------------------------------------

TEST_F(NetworkPages, TiltedWindowShowsTheFlowItsSizeGives)
{
    // The area 0.22 equals the gap 0.1 times the sum of width and height, 2.2. The flow of about
    // 1133.3 calculated from the sizes replaces the typed 5.0 and is marked 129 as the program's
    // value.
    TRaumE& r = room(1, 1);
    r.RKippFenVorhE = code(2);
    r.RKippFenAnzE = sel(1);
    TKippFenE& w = r.RKippFenE[1];
    w.KippFenBreite = num(1.0);
    w.KippFenHoehe = num(1.2);
    w.KippFenSpalt = num(0.1);
    w.KippFenVolstrom = num(5.0); // typed before: replaced
    open_from_overview(1, 1, 141);
    EXPECT_NEAR(w.KippFenVolstrom.Value, 1133.3, 0.05);
    EXPECT_EQ(w.KippFenVolstrom.State, 129);
    EXPECT_NEAR(f_RaumKippFenArea(1, 1), 0.22, 1e-9);
    EXPECT_TRUE(plabel(141, "T1356"));
    EXPECT_NE(prow(141, &w.KippFenVolstrom), nullptr);
    // In category 2 the same page keeps the exhaust appliances but drops the window rows, although
    // the window data are still in the room.
    net(1).LvbKategorie = sel(2);
    open_overview(1);
    open(141);
    EXPECT_NE(prow(141, &r.RZusAblE[1].Kategorie), nullptr);
    EXPECT_EQ(prow(141, &r.RKippFenVorhE), nullptr);
    EXPECT_EQ(prow(141, &w.KippFenBreite), nullptr);
}

TEST_F(NetworkPages, ExhaustAppliancesFilterTheirTypesByFamily)
{
    struct Case {
        int Category, TypeBefore, TypeAfter;
        bool TypeRow;
        std::string Filter;
    };
    // Each family gives its own filter letter and keeps type 5. Without a family there is no type
    // row, and the type takes over the category's code: 0 gives 0 and -1 gives -1, so no stale 5
    // is left.
    for (const Case& c : {Case{23, 5, 5, true, "W"}, Case{11, 5, 5, true, "D"}, Case{51, 5, 5, true, "S"},
                          Case{0, 5, 0, false, ""}, Case{-1, 5, -1, false, ""}}) {
        TZusAblE& z = room(1, 1).RZusAblE[1];
        z.Kategorie = sel(c.Category);
        z.HerstellerTyp = sel(c.TypeBefore);
        open_from_overview(1, 1, 141);
        EXPECT_EQ(z.HerstellerTyp.Code, c.TypeAfter) << c.Category;
        TMV* type = prow(141, &z.HerstellerTyp);
        EXPECT_EQ(type != nullptr, c.TypeRow) << c.Category;
        if (type) {
            EXPECT_EQ(type->ListFilter, c.Filter);
            EXPECT_EQ(type->ListIds[1], 11420);
            EXPECT_EQ(type->OnCommit, P_ZusAblTypChanged);
        }
    }
    // The two kinds' category rows read apart.
    TMV* first = prow(141, &room(1, 1).RZusAblE[1].Kategorie);
    TMV* second = prow(141, &room(1, 1).RZusAblE[2].Kategorie);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The page still stands as the last pass built it, with category -1. The category rows must be
    // there even so, since they are where a family is chosen.
    EXPECT_NE(first->NameLabel.Caption(), second->NameLabel.Caption());
    // The letter changes with the ten of the code: 11 gives D, 23 W, 31 A, 41 K and 51 S. A code
    // below ten such as 7 gets X.
    EXPECT_EQ(f_ZusAblKategorieLetter(41), "K");
    EXPECT_EQ(f_ZusAblKategorieLetter(31), "A");
    EXPECT_EQ(f_ZusAblKategorieLetter(7), "X");
}

// Pages 51-59 show the way pages of room 1 of the network whose basics
// are shown, whatever the room of the overview was.
TEST_F(WayPages, PageEntriesBelowTheBasicsShowRoomOneOfThatNetwork)
{
    TLvbE& l = net(1);
    room(1, 1).RZulArtE = sel(13);
    room(1, 1).RAblArtE = sel(23);
    // All three ducts get two sections, so their section and end opening pages have records to
    // show. Page 56 is checked on the second end of duct 2, the other opening pages on the first
    // end.
    for (int k = 1; k <= 3; ++k) l.LKSubAbs[k] = sel(2);
    struct Case {
        int Page;
        TValueRec Bound;
    };
    // The pages come in threes for supply, exhaust and connection: the way itself, its section and
    // its end openings. Each is recognised by one record that a row must be bound to. Page 57
    // binds ConnDuctKind and not a field of the room.
    for (const Case& c : {Case{51, &room(1, 1).RZulArtE}, Case{52, &l.LKanE(1, 1).Wid[1].Anz},
                          Case{53, &l.LKanOeffE(1, 1).OeffIdentKan}, Case{54, &room(1, 1).RAblArtE},
                          Case{55, &l.LKanE(2, 1).Wid[1].Anz}, Case{56, &l.LKanOeffE(2, 2).OeffIdentKan},
                          Case{57, &ConnDuctKind}, Case{58, &l.LKanE(3, 1).Wid[1].Anz},
                          Case{59, &l.LKanOeffE(3, 1).OeffIdentKan}}) {
        // The basics are opened again before each page, because they decide which network the page
        // belongs to.
        open_basics(1);
        TvxForm& f = open(c.Page);
        EXPECT_EQ(f.PageNo, c.Page);
        EXPECT_EQ(f_CurrentLvb(), 1) << c.Page;
        EXPECT_NE(prow(c.Page, c.Bound), nullptr) << c.Page;
    }
}

// Every change callback of these pages makes the network's results due.
TEST_F(WayPages, CallbacksInvalidateTheNetworksResults)
{
    // The duct callbacks need a current section to work on, so a supply duct page is opened once
    // before the loop.
    supply_duct(1);
    for (TRowProc callback : {P_ALDHerstellerChanged, P_ALDTypChanged, P_ALDVolChanged, P_ALDAnzahlChanged,
                              P_LKanHeightFromRise, P_LKanHeightFromRise2, P_LKanLengthChanged, P_LKanFlipRise,
                              P_ZusAblTypChanged}) {
        // Inside the loop on purpose: the callback before has already set flag 1 to 0, and without
        // a fresh start the next one would pass without doing anything. Flag 2 must stay 1, so
        // clearing all networks fails too.
        results_valid();
        callback();
        EXPECT_EQ(WerzResultFlags[1], 0);
        EXPECT_EQ(WerzResultFlags[2], 1);
    }
}

} // namespace
