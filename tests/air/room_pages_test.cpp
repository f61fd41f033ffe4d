// Pages 128 to 130 opened through the page switch on the two-network
// project: the rows each builder places (bound record, kind, layout,
// ranges, lists, filter, side button, callback, linked page, enabled
// state), what the builders write and what the callbacks change.
#include "air/pages/room_pages.h"
#include "core/ids/action_codes.h"

#include "air/fireplace_load.h"
#include "air/pages/fireplace_rows.h"
#include "air/network_queries.h"
#include "air/pages/room_page_services.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/files/project_state.h"
#include "core/values/value_ranges.h"
#include "pages/result_invalidation.h"
#include "shell/window/actions.h"
#include "texts/messages/meld_types.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/texts_state.h"
#include "tests/air/room_page_fixture.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/navigation.h"
#include "ui/forms/widgets/value_commit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vx::test;

namespace {

// The tests write input into the project record, open page 128, 129 or 130 through the page
// switch, and compare the rows, labels and buttons built with what the record calls for. Builders
// also write to the record, so many checks read it back after opening. Callbacks are mostly called
// directly; the row they belong to is made active first, since they take no arguments and work on
// the page and row shown. Pages are opened again after a change to the record, because rows are
// built from it on opening.
class RoomPages : public AirPages {
protected:
    // Every row of the page as "kind layout list info" in order.
    static std::vector<std::string> row_keys(int page)
    {
        std::vector<std::string> keys;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Rows.Used; ++i) {
            const TMV& r = f.Rows[i];
            if (!r.RowVisible) continue;
            keys.push_back(std::string(1, r.RowKind) + " " + r.LayoutCode + " " + std::to_string(r.ListIds[1]) + " " +
                           std::to_string(r.InfoIds[1]));
        }
        return keys;
    }
    // Hidden rows count as absent, because row() passes over them.
    static bool has_row(int page, TValueRec rec) { return row(page, rec) != nullptr; }
    // Searches for a part of the caption, so a label may carry more text around the wanted key.
    static bool has_label(int page, const std::string& text)
    {
        const std::vector<std::string> l = labels(page);
        return std::any_of(l.begin(), l.end(), [&text](const std::string& s) { return s.find(text) != std::string::npos; });
    }
    // Called after the page is opened and before the callback, so that a 0 found afterwards comes
    // from the callback and not from building the page.
    static void results_valid()
    {
        for (int w = 1; w <= 30; ++w) WerzResultFlags[w] = 1;
    }
};

// ---- page 128 -----------------------------------------------------------------------------------

TEST_F(RoomPages, OverviewRowsFollowCategoryUseAndHouseType)
{
    struct Case {
        int Category, Use, House;
        bool UseRows, N50Row;
        std::string HouseFilter, FooterLabel;
    };
    // The n50 row needs house type 8 and also the house-type row it stands beside: the category 2
    // case has type 8 too but shows neither. The house filter follows the use, 100 giving "EU" and
    // 200 giving "MU", whatever the house type is.
    for (const Case& c : {
             Case{1, 100, 3, true, false, "EU", "T1185: T283"},
             Case{1, 200, 8, true, true, "MU", "T1185: T283"},
             Case{2, 100, 8, false, false, "", "T1185: T1164"},
             Case{3, 200, 2, true, false, "MU", "T1185: T1531"},
         }) {
        TLvbE& l = net(2);
        l.LvbKategorie = sel(c.Category);
        l.LvbVLNutz = sel(c.Use);
        l.LvbVLHaustyp = sel(c.House);
        TvxForm& f = open_overview(2);
        ASSERT_EQ(f.PageNo, 128);
        EXPECT_EQ(f.Caption(), " " + f_LvbOverviewTitle(2));
        TMV* network = row(128, &EDaten.LvbAuswahl);
        ASSERT_NE(network, nullptr);
        EXPECT_EQ(network->LayoutCode, "N.12");
        EXPECT_EQ(network->ListIds[1], 1);
        EXPECT_EQ(network->OnList, P_FillLvbList);
        TMV* category = row(128, &l.LvbKategorie);
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->RowKind, 'A');
        EXPECT_EQ(category->ListIds[1], 11010);
        EXPECT_EQ(category->OnCommit, P_LvbKategorieChanged);
        EXPECT_EQ(has_row(128, &l.LvbVLNutz), c.UseRows) << c.Category;
        TMV* house = row(128, &l.LvbVLHaustyp);
        EXPECT_EQ(house != nullptr, c.UseRows);
        // Category 2 has no house-type row, so the pointer may be null here. The use row is looked
        // up inside the same branch because the two appear together.
        if (house) {
            EXPECT_EQ(house->ListFilter, c.HouseFilter);
            EXPECT_EQ(house->OnCommit, P_LvbInputChanged);
            EXPECT_EQ(row(128, &l.LvbVLNutz)->OnCommit, P_LvbNutzChanged);
            EXPECT_EQ(row(128, &l.LvbVLNutz)->LayoutCode, "N.X2");
        }
        TMV* n50 = row(128, &l.LvbN50);
        EXPECT_EQ(n50 != nullptr, c.N50Row) << c.House;
        if (n50) {
            // On the house-type line, 18 columns further right.
            EXPECT_EQ(n50->RowTop, house->RowTop);
            EXPECT_EQ(n50->RowColumn, house->RowColumn + 18);
            EXPECT_EQ(n50->LayoutCode, "N.R.E");
            EXPECT_DOUBLE_EQ(n50->MaxValue, 100);
        }
        // The proof row is expected in each of the categories, unlike the use and house-type rows.
        TMV* proof = row(128, &l.Vbrluftnachweis);
        ASSERT_NE(proof, nullptr);
        EXPECT_EQ(proof->RowKind, 'C');
        EXPECT_EQ(proof->InfoIds[1], 11002);
        EXPECT_TRUE(has_label(128, c.FooterLabel)) << c.Category;
        // Only a nine-room network has the view button.
        const std::vector<std::string> g = glyphs(128);
        // The glyph names the view the button leads to: Disp2 is offered while view 1 is shown,
        // Disp1 while view 2 is.
        EXPECT_EQ(std::count(g.begin(), g.end(), "SB_F6LvbDisp2"), c.Category == 3 ? 1 : 0);
    }
    // Category 2 names the 50 kW its footer speaks of.
    net(2).LvbKategorie = sel(2);
    open_overview(2);
    EXPECT_TRUE(has_label(128, "M42052 50")) << ::testing::PrintToString(labels(128));
}

TEST_F(RoomPages, TheOverviewCorrectsWhatItShows)
{
    struct Case {
        int Selected, Shown;
    };
    // The project has two networks, so 5 lies above the range and 0 below it; both fall back to
    // network 1. The text is rewritten together with the code, otherwise the row would show a
    // letter that does not fit the number.
    for (const Case& c : {Case{5, 1}, Case{0, 1}, Case{2, 2}}) {
        open_overview(c.Selected);
        EXPECT_EQ(EDaten.LvbAuswahl.Code, c.Shown) << c.Selected;
        EXPECT_EQ(EDaten.LvbAuswahl.Text, f_LetterTitleA(c.Shown));
    }
    // The network list counts down from the last installation room.
    P_FillLvbList();
    ASSERT_EQ(AwWorkList.size(), 2u);
    // A list line is a record with fields parted by semicolons: the first is the code that is
    // chosen, the seventh the title shown. P_FillLvbList leaves its lines in AwWorkList, which the
    // list of link targets uses as well, so it must be read before another list is filled.
    EXPECT_EQ(AwWorkList[0], "2;;00;;;;" + f_LetterTitleA(2) + ";;;;;");
    EXPECT_EQ(AwWorkList[1].substr(0, 8), "1;;00;;;");

    TLvbE& l = net(1);
    l.LvbKategorie = sel(1);
    l.LvbVLHaustyp = sel(71);
    open_overview(1);
    // Opening the page alone turns the stored code 71 into 7; no callback is involved.
    EXPECT_EQ(l.LvbVLHaustyp.Code, 7);
    l.LvbVLHaustyp = sel(8);
    l.LvbN50.Kind = '%';
    l.LvbN50.Value = 0;
    l.LvbN50.Unit = 3;
    open_overview(1);
    // The page replaces an n50 of 0 by 3.0 and sets kind and unit along with it, so '%' with unit
    // 3 becomes '-' with unit 1. House type 8 is entered first because it is the one that brings
    // the n50 row.
    EXPECT_DOUBLE_EQ(l.LvbN50.Value, 3.0);
    EXPECT_EQ(l.LvbN50.Kind, '-');
    EXPECT_EQ(l.LvbN50.Unit, 1);
    EXPECT_EQ(f_HaustypListFilter(100), "EU");
    EXPECT_EQ(f_HaustypListFilter(200), "MU");
}

TEST_F(RoomPages, TheRoomBlockRowsAndTheirWays)
{
    TLvbE& l = net(1);
    TRaumE& r1 = room(1, 1);
    struct Case {
        int Category, Supply, Exhaust;
        int SupplyAfter, ExhaustAfter, MitPLBer;
        bool Message;
        std::vector<int> Windows;
    };
    // In the first case the exhaust way 12 has no supply way beside it: it is set back to -1 and a
    // message is left pending. The second case has both ways and stays as it is. In category 2
    // both missing ways become 2 without a message, and MitPLBer drops from 2 to 1.
    for (const Case& c : {
             Case{1, -1, 12, -1, -1, 2, true, {130, 133, 131, 138, 141}},
             Case{1, 2, 12, 2, 12, 2, false, {130, 133, 131, 138, 141}},
             Case{2, -1, -1, 2, 2, 1, false, {130}}, // no pressure calculation without a supply way
         }) {
        l.LvbKategorie = sel(c.Category);
        l.MitPLBer = code(2);
        r1.RZulArtE = sel(c.Supply);
        r1.RAblArtE = sel(c.Exhaust);
        // MeldRec is global and keeps its content between passes; emptied here, a pending message
        // can only stem from the page opened next.
        MeldRec = {};
        open_overview(1);
        EXPECT_EQ(r1.RZulArtE.Code, c.SupplyAfter) << c.Category;
        EXPECT_EQ(r1.RAblArtE.Code, c.ExhaustAfter) << c.Category;
        EXPECT_EQ(l.MitPLBer.Code, c.MitPLBer) << c.Category;
        EXPECT_EQ(MeldRec.pending, c.Message);
        if (c.Message) {
            EXPECT_EQ(MeldRec.title, "T72");
            EXPECT_EQ(MeldRec.text, "M22060 %% %%");
        }
        std::vector<int> windows;
        TvxForm& f = form(128);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == 'F') windows.push_back(f.Rows[i].LinkedPage);
        // The whole list is compared, so the order of the window rows counts as well as their
        // number.
        EXPECT_EQ(windows, c.Windows) << c.Category;
        TMV* volume = row(128, &r1.RVolE);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->RowKind, 'R');
        EXPECT_EQ(volume->ExtraGlyph, "SB_F6Calc");
        EXPECT_EQ(volume->OnExtra, P_GotoRaumDimensions);
        // RangeLow and RangeHigh are kept apart from MaxValue, so the upper range of 1000 here is
        // not the limit a typed volume is held to.
        EXPECT_DOUBLE_EQ(volume->RangeLow, 2);
        EXPECT_DOUBLE_EQ(volume->RangeHigh, 1000);
        // The same limit as the room's own page, which a typed volume
        // must not lose on the way back to the table.
        EXPECT_DOUBLE_EQ(volume->MaxValue, vx::range_max(vx::TRange::RoomVolume));
        EXPECT_EQ(has_row(128, &r1.xRFenVorhE), c.Category != 2);
        if (c.Category != 2) {
            // This row uses the wider callback, which clears ResultsValid on whatever page it is
            // called, and not just the state of the network shown.
            EXPECT_EQ(row(128, &r1.xRFenVorhE)->OnCommit, P_LvbInputChangedAll);
        }
    }
}

TEST_F(RoomPages, TheRoomTableInBothViews)
{
    nine_rooms(2);
    room(2, 6).RBezE = sel(-1); // room 6 left out
    struct Case {
        int View;
        int RowsPerRoom;
        std::vector<int> Windows; // the pages room 2's line opens
    };
    // View 2 drops the two link rows of a room and adds the windows to pages 131, 138 and 141, so
    // 6 - 2 + 3 gives 7 rows. Anyone who adds a row to a view must change its count here.
    for (const Case& c : {Case{1, 6, {130}}, Case{2, 7, {130, 131, 138, 141}}}) {
        LvbViewMode = c.View;
        open_overview(2);
        TvxForm& f = form(128);
        for (int i = 1; i <= 9; ++i) {
            int count = 0;
            std::vector<int> windows;
            for (int k = 1; k <= f.Rows.Used; ++k) {
                // A row belongs to room i by its PageArg3. Rows above the name row of room 1 are
                // skipped, since they are not part of the table even if they carry the same
                // number.
                if (f.Rows[k].PageArg3 != i || f.Rows[k].RowTop < row(128, &room(2, 1).RBezE)->RowTop) continue;
                ++count;
                if (f.Rows[k].RowKind == 'F') windows.push_back(f.Rows[k].LinkedPage);
            }
            // A room without a name shows only its name row.
            const int expected = i == 6 ? 1 : c.RowsPerRoom;
            EXPECT_EQ(count, expected) << "view " << c.View << " room " << i;
            if (i == 2) {
                EXPECT_EQ(windows, c.Windows);
            }
        }
        TMV* name = row(128, &room(2, 3).RBezE);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->LayoutCode, "N.P92");
        EXPECT_EQ(name->ListFilter, "2");
        EXPECT_EQ(name->OnExtra, P_ToggleAlterRaumBez);
        EXPECT_EQ(row(128, &room(2, 1).RBezE)->ListFilter, "A");
        TMV* volume = row(128, &room(2, 3).RVolE);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->LayoutCode, "0.P44.0");
        // Name and volume of a room share one line of the table.
        EXPECT_EQ(volume->RowTop, name->RowTop);
        const bool links = c.View == 1;
        EXPECT_EQ(has_row(128, &room(2, 3).RVerbArtE), links);
        EXPECT_EQ(has_row(128, &room(2, 3).RVerbZuE), links);
        if (links) {
            // Room 1 never edits its links; the others do.
            EXPECT_EQ(row(128, &room(2, 1).RVerbArtE)->Editable, 0);
            EXPECT_EQ(row(128, &room(2, 1).RVerbZuE)->Editable, 0);
            TMV* kind = row(128, &room(2, 3).RVerbArtE);
            EXPECT_EQ(kind->Editable, 1);
            EXPECT_EQ(kind->LayoutCode, "0.P64");
            EXPECT_EQ(kind->ListIds[1], 11220);
            EXPECT_EQ(kind->OnCommit, P_LvbInputChangedCb);
            // The link kind here is 40, as nine_rooms() sets it; its last digit is below 5, so the
            // filter is "G" and not the "O" of the open doors.
            EXPECT_EQ(kind->ListFilter, "G");
            TMV* target = row(128, &room(2, 3).RVerbZuE);
            EXPECT_EQ(target->Editable, 1);
            EXPECT_EQ(target->OnList, P_FillRVerbZuList);
            EXPECT_EQ(target->LayoutCode, "0.X");
        }
        // Heading of the link column or of the ways.
        EXPECT_EQ(has_label(128, "T2491"), links);
        // The two headings exclude each other, because the ways take the place of the links in
        // view 2; the kW heading below stands in both views.
        EXPECT_EQ(has_label(128, "T2767"), !links);
        EXPECT_TRUE(has_label(128, "T861\nkW"));
    }
}

TEST_F(RoomPages, TheDetailedViewCompletesLinks)
{
    nine_rooms(1);
    room(1, 3).RVerbArtE = sel(21);
    room(1, 3).RVerbZuE = sel(2);
    room(1, 4).RVerbArtE = sel(-1);
    room(1, 4).RVerbZuE = sel(-1);
    room(1, 5).RVerbArtE = sel(40);
    room(1, 5).RVerbZuE = sel(0);
    room(1, 1).RBezE = sel(0, "Hall");
    LvbViewMode = 1;
    open_overview(1);
    // Room 4 has neither kind nor target and takes both from room 3, the nearest room below with a
    // link: 21 to room 2. The values are written into the record, so they remain after the page is
    // left.
    EXPECT_EQ(room(1, 4).RVerbArtE.Code, 21);
    EXPECT_EQ(room(1, 4).RVerbZuE.Code, 2);
    // Room 5 has a kind but target 0, so its kind stays and the target becomes room 1. The text is
    // set with it and shows the label of that room.
    EXPECT_EQ(room(1, 5).RVerbZuE.Code, 1);
    EXPECT_EQ(room(1, 5).RVerbZuE.Text, f_LvbRoomLabel(1, 1));
    // A door standing open (last digit 5..9) offers the open-door list.
    room(1, 7).RVerbArtE = sel(26);
    open_overview(1);
    EXPECT_EQ(row(128, &room(1, 7).RVerbArtE)->ListFilter, "O");
    // Such a door of an older project is pointed out by a warning button
    // (command 95); the compact view has none.
    const auto warning = [] {
        // Returns the command of the warning button, or 0 when there is none, so one comparison
        // covers both its presence and its action.
        TvxForm& f = form(128);
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == "Warnung") return static_cast<int>(f.Buttons[i].Action);
        return 0;
    };
    EXPECT_EQ(warning(), 95);
    LvbViewMode = 2;
    open_overview(1);
    EXPECT_EQ(warning(), 0);
    LvbViewMode = 1;
    // From 26 to 21 the last digit falls below 5: the door is no longer an open one and the
    // warning must go in the same view that showed it.
    room(1, 7).RVerbArtE = sel(21);
    open_overview(1);
    EXPECT_EQ(warning(), 0);
}

TEST_F(RoomPages, CommandsSwitchTheViewAndTheF6Button)
{
    nine_rooms(1);
    LvbViewMode = 2;
    open_overview(1);
    EXPECT_FALSE(has_row(128, &room(1, 3).RVerbArtE));
    // Choosing category 3 again opens the detailed view.
    activate(128, &net(1).LvbKategorie);
    // View 2 was set before, so the 1 expected next comes from the callback.
    P_LvbKategorieChanged();
    EXPECT_EQ(LvbViewMode, 1);
    P_AktiviereAktion(action_code::NetworkViewMode);
    EXPECT_EQ(LvbViewMode, 2);
    EXPECT_FALSE(has_row(128, &room(1, 3).RVerbArtE));
    std::vector<std::string> g = glyphs(128);
    EXPECT_NE(std::find(g.begin(), g.end(), "SB_F6LvbDisp1"), g.end());
    P_AktiviereAktion(action_code::NetworkViewMode);
    EXPECT_EQ(LvbViewMode, 1);
    EXPECT_TRUE(has_row(128, &room(1, 3).RVerbArtE));
    g = glyphs(128);
    EXPECT_NE(std::find(g.begin(), g.end(), "SB_F6LvbDisp2"), g.end());
    // F6 on the page switches the view as well.
    activate(128, &room(1, 3).RBezE);
    // f_NavigateKey is called without a real key event, so the test sets the form globals that say
    // which page has the input. The key code is counted from F1, where 5 more is F6.
    LastActiveForm = CurrentForm = &form(128);
    f_NavigateKey(row(128, &room(1, 3).RBezE), vx::widgets::kKeyF1 + 5, 0, 0);
    EXPECT_EQ(LvbViewMode, 2);
    EXPECT_FALSE(has_row(128, &room(1, 3).RVerbArtE));
    // The row is looked up again because the first key press rebuilt the page, and a pointer taken
    // before need not be the same row any more.
    f_NavigateKey(row(128, &room(1, 3).RBezE), vx::widgets::kKeyF1 + 5, 0, 0);
    EXPECT_EQ(LvbViewMode, 1);
    // The view button runs command 32.
    TvxForm& f = form(128);
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_F6LvbDisp2") {
            // The view is back at 1, hence the glyph ending in 2.
            EXPECT_EQ(f.Buttons[i].Action, 32);
            EXPECT_NE(f.Buttons[i].Hint().find("(F6)"), std::string::npos);
        }
}

TEST_F(RoomPages, OverviewCallbacks)
{
    TLvbE& l = net(1);
    l.LvbKategorie = sel(1);
    struct Case {
        int Use, House, HouseAfter;
    };
    // A house type that fits the use is kept, such as 3 for use 100 or 4 and 8 for use 200. One
    // that does not fit is replaced by a default that depends on the use: 1 for use 100, so 4 and
    // 7 become 1, and 2 for use 200, so 5 becomes 2.
    for (const Case& c : {Case{100, 4, 1}, Case{100, 3, 3}, Case{100, 7, 1}, Case{200, 5, 2}, Case{200, 4, 4},
                          Case{200, 8, 8}}) {
        l.LvbVLNutz = sel(c.Use);
        l.LvbVLHaustyp = sel(c.House);
        open_overview(1);
        results_valid();
        P_LvbNutzChanged();
        EXPECT_EQ(l.LvbVLHaustyp.Code, c.HouseAfter) << c.Use << "/" << c.House;
        EXPECT_EQ(WerzResultFlags[1], 0);
        EXPECT_EQ(WerzResultFlags[2], 1);
    }
}

TEST_F(RoomPages, DoorKindsAreCopiedAndLinkTargetsListed)
{
    nine_rooms(1);
    room(1, 2).RVerbArtE = sel(21);
    room(1, 3).RVerbArtE = sel(12);
    room(1, 4).RVerbArtE = sel(17);
    room(1, 5).RVerbArtE = sel(40); // an opening: not a door
    // Rooms 2 to 4 hold doors of different kinds, 21, 12 and 17. The openings with code 40 take no
    // part in the comparison: they are still there when the result turns to false after the copy.
    EXPECT_TRUE(f_LvbDoorGroupsDiffer(1));
    LvbViewMode = 1;
    open_overview(1);
    EXPECT_EQ(row(128, &room(1, 2).RVerbArtE)->OnExtra, P_CopyDoorKindToRooms);
    EXPECT_EQ(row(128, &room(1, 2).RVerbArtE)->ExtraGlyph, "SB_F5CopyTuerD");
    // An opening has no door kind to hand on, so its row carries no copy callback.
    EXPECT_EQ(row(128, &room(1, 5).RVerbArtE)->OnExtra, NoCallback);
    activate(128, &room(1, 2).RVerbArtE);
    results_valid();
    P_CopyDoorKindToRooms();
    EXPECT_EQ(room(1, 2).RVerbArtE.Code, 21);
    EXPECT_EQ(room(1, 3).RVerbArtE.Code, 21);
    // The kind is copied but each door stays open or closed as it was: 17 is the open form of 12,
    // five higher, so room 4 gets 21 + 5 = 26, while the closed door of room 3 gets 21 itself.
    EXPECT_EQ(room(1, 4).RVerbArtE.Code, 26);
    EXPECT_EQ(room(1, 5).RVerbArtE.Code, 40);
    EXPECT_EQ(WerzResultFlags[1], 0);
    EXPECT_FALSE(f_LvbDoorGroupsDiffer(1));
    room(1, 2).RVerbArtE = sel(120);
    activate(128, &room(1, 2).RVerbArtE);
    P_CopyDoorKindToRooms();
    EXPECT_EQ(room(1, 3).RVerbArtE.Code, 120);
    // Code 120 is passed on unchanged, also to the door that stood open: 26 becomes 120 and not
    // 125.
    EXPECT_EQ(room(1, 4).RVerbArtE.Code, 120);

    // The link-target list leaves out the room itself, with "-2" after room 1.
    struct Case {
        int Room;
        std::vector<std::string> Values;
    };
    // Entry "-2" follows room 1 and is missing when room 1 is the one being linked. Room 3
    // therefore gets nine entries, eight rooms and "-2", and room 1 gets eight.
    for (const Case& c : {Case{3, {"1", "-2", "2", "4", "5", "6", "7", "8", "9"}},
                          Case{1, {"2", "3", "4", "5", "6", "7", "8", "9"}}}) {
        activate(128, &room(1, c.Room).RBezE);
        // The callback takes no room number; the row made active just before decides which room is
        // left out.
        P_FillRVerbZuList();
        std::vector<std::string> values;
        for (const std::string& line : AwWorkList) values.push_back(line.substr(0, line.find(';')));
        EXPECT_EQ(values, c.Values) << c.Room;
    }
    activate(128, &room(1, 3).RBezE);
    P_FillRVerbZuList();
    EXPECT_EQ(AwWorkList[0], "1;;00;;;;R1;(" + f_RoomLabel(1, 1) + ");;;;");
}

// ---- page 129 -----------------------------------------------------------------------------------

TEST_F(RoomPages, RoomSizesStayConsistent)
{
    nine_rooms(2);
    room(2, 1).RZE = num(2.4);
    // Height 0 counts as not entered: opening the page for room 3 fills in the 2.4 of room 1.
    room(2, 3).RZE = num(0);
    TvxForm& f = open_room_page(2, 3, 129);
    ASSERT_EQ(f.PageNo, 129);
    EXPECT_EQ(f.Caption(), " " + f_LvbTitleLong(2, 3));
    EXPECT_DOUBLE_EQ(room(2, 3).RZE.Value, 2.4);
    struct RowCase {
        TValueRec Rec;
        int List, Info;
        double Max, TypicalHigh;
        TRowProc Commit;
    };
    TRaumE& x = room(2, 3);
    // Length and width share list 11210 but have their own info topics. The usual upper values fit
    // together: 200 by 200 gives the area 40000, and times the height of 10 the volume 400000. The
    // maxima lie well above them.
    for (const RowCase& c : {
             RowCase{&x.RXE, 11210, 11210, 1000, 200, P_RaumLengthWidthChanged},
             RowCase{&x.RYE, 11210, 11212, 1000, 200, P_RaumLengthWidthChanged},
             RowCase{&x.RAE, 11216, 11216, 1000000, 40000, P_RaumAreaChanged},
             RowCase{&x.RZE, 11214, 11214, 100, 10, P_RaumHeightChanged},
             RowCase{&x.RVolE, 11218, 11218, 10000000, 400000, P_RaumVolumeChanged},
         }) {
        TMV* r = row(129, c.Rec);
        ASSERT_NE(r, nullptr) << c.Info;
        EXPECT_EQ(r->RowKind, 'R');
        EXPECT_EQ(r->LayoutCode, "N.R.E");
        EXPECT_EQ(r->ListIds[1], c.List);
        EXPECT_EQ(r->InfoIds[1], c.Info);
        EXPECT_DOUBLE_EQ(r->MaxValue, c.Max);
        EXPECT_DOUBLE_EQ(r->RangeHigh, c.TypicalHigh);
        EXPECT_EQ(r->OnCommit, c.Commit);
    }

    // Callbacks on the room the page shows; each voids the network's results.
    results_valid();
    activate(129, &x.RXE);
    x.RXE.Value = 4;
    x.RYE.Value = 3.5;
    x.RZE.Value = 2.5;
    // The area is 4 x 3.5 = 14 and the volume 14 x 2.5 = 35. Only the flag of network 2, whose
    // room the page shows, is cleared.
    P_RaumLengthWidthChanged();
    EXPECT_DOUBLE_EQ(x.RAE.Value, 14);
    EXPECT_DOUBLE_EQ(x.RVolE.Value, 35);
    EXPECT_EQ(WerzResultFlags[2], 0);
    EXPECT_EQ(WerzResultFlags[1], 1);
    results_valid();
    x.RVolE.Value = 50;
    // Volume 50 at height 2.5 leads back to area 20. An area does not tell its two sides, so
    // length and width become undefined instead of keeping values that contradict it.
    P_RaumVolumeChanged();
    EXPECT_DOUBLE_EQ(x.RAE.Value, 20);
    EXPECT_TRUE(f_IsUndefined(x.RXE.Value));
    EXPECT_TRUE(f_IsUndefined(x.RYE.Value));
    EXPECT_EQ(WerzResultFlags[2], 0);
    x.RZE.Value = 0;
    // With height 0 no area can be had by division, so it becomes undefined.
    P_RaumVolumeChanged();
    EXPECT_TRUE(f_IsUndefined(x.RAE.Value));
    results_valid();
    x.RAE.Value = 10;
    x.RZE.Value = 3;
    // A new height keeps the area and recomputes the volume, 10 x 3 = 30.
    P_RaumHeightChanged();
    EXPECT_DOUBLE_EQ(x.RVolE.Value, 30);
    EXPECT_EQ(WerzResultFlags[2], 0);
    results_valid();
    x.RXE.Value = 2;
    // A typed area drops the sides as a typed volume does, here the length of 2, and gives the
    // volume 10 x 3 = 30 again.
    P_RaumAreaChanged();
    EXPECT_TRUE(f_IsUndefined(x.RXE.Value));
    EXPECT_DOUBLE_EQ(x.RVolE.Value, 30);
    EXPECT_EQ(WerzResultFlags[2], 0);
    // An unknown side leaves area and volume unknown.
    x.RXE.Value = Undefiniert;
    x.RYE.Value = 3;
    P_RaumLengthWidthChanged();
    EXPECT_TRUE(f_IsUndefined(x.RAE.Value));
    EXPECT_TRUE(f_IsUndefined(x.RVolE.Value));
    // Other rooms were left alone; room 1 of height 0 stays 0.
    EXPECT_DOUBLE_EQ(room(2, 1).RZE.Value, 2.4);
    room(2, 1).RZE = num(0);
    open_room_page(2, 1, 129);
    EXPECT_DOUBLE_EQ(room(2, 1).RZE.Value, 0);
}

// ---- page 130 -----------------------------------------------------------------------------------

TEST_F(RoomPages, FireplaceRowsByCategory)
{
    nine_rooms(1);
    struct Case {
        int Category;
        // The rows are given as functions from a fireplace to one of its fields, because a row is
        // recognised by the address of the field it is bound to. The lambdas below capture nothing
        // and so convert to plain function pointers.
        std::vector<TValueRec (*)(TZusFeuE&)> Rows; // rows after the type row
        bool Rotate;
    };
    using F = TValueRec (*)(TZusFeuE&);
    const F qn = [](TZusFeuE& z) { return TValueRec(&z.QN); };
    const F sides = [](TZusFeuE& z) { return TValueRec(&z.OKSeiten); };
    const F shape = [](TZusFeuE& z) { return TValueRec(&z.OKOeForm); };
    const F a = [](TZusFeuE& z) { return TValueRec(&z.OKBoA); };
    const F h = [](TZusFeuE& z) { return TValueRec(&z.OKOeH); };
    const F fuel = [](TZusFeuE& z) { return TValueRec(&z.Brennstoff); };
    const F bauart = [](TZusFeuE& z) { return TValueRec(&z.Bauart); };
    const F dist = [](TZusFeuE& z) { return TValueRec(&z.AbstandZuVerkleidung); };
    const F surface = [](TZusFeuE& z) { return TValueRec(&z.AktiveOberflaeche); };
    const F duration = [](TZusFeuE& z) { return TValueRec(&z.Abbranddauer); };
    // Category 80 asks for the sides and opening of an open fireplace and shows no output row
    // among them. Category 91 adds fuel, construction, surface and burning time to the output. Of
    // the four, 53 alone has the button that changes the quantity.
    for (const Case& c : {
             Case{20, {qn}, false},
             Case{53, {qn}, true},
             Case{80, {sides, shape, a, h}, false},
             Case{91, {qn, fuel, bauart, dist, surface, duration}, false},
         }) {
        TZusFeuE& z = room(1, 4).RZusFeuE[2];
        z.Kategorie = sel(c.Category);
        z.Hersteller = sel(0);
        // Quantity 0 makes the output QN the row expected first; another code would put a
        // different field there.
        z.QNBez = sel(0);
        z.OKSeiten = sel(1);
        open_room_page(1, 4, 130);
        ASSERT_EQ(form(130).PageNo, 130);
        TMV* type = row(130, &z.Typ);
        ASSERT_NE(type, nullptr) << c.Category;
        // The index stops one before the type row. Rows count from 1, so the type is row k + 1 and
        // the first row after it k + 2. The assertion in the loop keeps the access within
        // Rows.Used.
        int k = 0;
        TvxForm& f = form(130);
        while (k < f.Rows.Used && &f.Rows[k + 1] != type) ++k;
        for (std::size_t j = 0; j < c.Rows.size(); ++j) {
            ASSERT_LE(k + 2 + static_cast<int>(j), f.Rows.Used);
            EXPECT_TRUE(f.Rows[k + 2 + static_cast<int>(j)].ValueRec == c.Rows[j](z)) << c.Category << " row " << j;
        }
        const std::vector<std::string> g = glyphs(130);
        // The button may carry either of two glyph names, so it is enough that one of them occurs.
        EXPECT_EQ(std::count(g.begin(), g.end(), "SB_Rotate0") + std::count(g.begin(), g.end(), f_RotatePicName(0)) > 0,
                  c.Rotate)
            << c.Category;
        EXPECT_EQ(row(130, &z.Kategorie)->OnCommit, P_ZusFeuKategorieChanged);
        EXPECT_EQ(row(130, &z.Kategorie)->ListFilter, "R");
    }
    // No heat-generator section on a room other than 1.
    EXPECT_FALSE(has_row(130, &net(1).MitBezugsWerz));
    EXPECT_EQ(form(130).Caption(), " " + f_LvbTitleLong(1, 4) + " - T2641");
}

TEST_F(RoomPages, TheHeatGeneratorsOfTheInstallationRoomByLetterCount)
{
    nine_rooms(1);
    // Network 1 is letter set 2 of the installation rooms.
    const int set = f_WARaumRevIndex(1);
    struct Case {
        int WithHeaters; // MitBezugsWerz
        std::string Letters;
        int Pages61;       // window rows into the heat-generator page
        bool NoHeaterNote; // message 40300
        bool Footer;       // message 42051
    };
    // One letter with the switch at 2 gives four rows leading to page 61. Two letters give two
    // such rows and the footer. With the switch at 1, or without a letter, no row is left and the
    // note takes their place.
    for (const Case& c : {
             Case{2, letters({1}), 4, false, false},
             Case{1, letters({1}), 0, true, false},
             Case{2, "", 0, true, false},
             Case{2, letters({1, 2}), 2, false, true},
         }) {
        net(1).MitBezugsWerz = code(c.WithHeaters);
        EDaten.E2B.WARaumES[set].Text = c.Letters;
        open_room_page(1, 1, 130);
        int pages61 = 0;
        TvxForm& f = form(130);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && f.Rows[i].LinkedPage == 61) ++pages61;
        EXPECT_EQ(pages61, c.Pages61) << c.WithHeaters << " " << c.Letters.size();
        EXPECT_EQ(has_label(130, "M40300"), c.NoHeaterNote) << c.WithHeaters << " " << c.Letters.size();
        EXPECT_EQ(has_label(130, "M42051"), c.Footer) << c.Letters.size();
        // The switch itself must stay on the page in each case, also when it is off, otherwise it
        // could not be turned on again.
        TMV* check = row(130, &net(1).MitBezugsWerz);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->OnCommit, P_LvbMitBezugsWerzChanged);
    }
    // One heat generator: its size and its load (a gas appliance counts with
    // its output, 20 kW).
    net(1).MitBezugsWerz = code(2);
    EDaten.E2B.WARaumES[set].Text = letters({1});
    open_room_page(1, 1, 130);
    const int w = f_WerzSetOfLetter(1);
    // The result is used as an index into WerzE, so the test stops here when the letter has no
    // set.
    ASSERT_GE(w, 1);
    EXPECT_DOUBLE_EQ(f_LvbWerzLoad(1, w), EDaten.WerzE[w].QN[2].Value);
    // Room-air independent: the pending message names one heat generator.
    EDaten.KonzepE.Luftversorgung = sel(2);
    MeldRec = {};
    activate(130, &net(1).MitBezugsWerz);
    P_LvbMitBezugsWerzChanged();
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.text, "M20300 %% %%");
}

TEST_F(RoomPages, TheRotateButtonShowsTheNextQuantity)
{
    nine_rooms(1);
    TZusFeuE& z = room(1, 2).RZusFeuE[1];
    z.Kategorie = sel(52);
    z.QNBez = sel(0);
    open_room_page(1, 2, 130);
    // The record starts with quantity 0, so the presses lead to 2, 4 and back to 0: fuel rate,
    // combustion air, output. Each quantity brings its own row and its own callback.
    const std::vector<TValueRec> expected{&z.Brennstoffdurchsatz, &z.ZVVbrLuft, &z.QN};
    const std::vector<TRowProc> callbacks{P_ZusFeuFuelRateChanged, P_ZusFeuAirFlowChanged, P_ZusFeuQNChanged};
    for (std::size_t press = 0; press < expected.size(); ++press) {
        // Form and button are fetched anew for each press, because the press before rebuilt the
        // page.
        TvxForm& f = form(130);
        TDatSB* rotate = nullptr;
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].Action == 34) rotate = &f.Buttons[i];
        ASSERT_NE(rotate, nullptr);
        rotate->Click();
        TMV* r = row(130, expected[press]);
        ASSERT_NE(r, nullptr) << press;
        EXPECT_EQ(r->OnCommit, callbacks[press]);
        EXPECT_EQ(r->LayoutCode, "N.R.E");
    }
}

TEST_F(RoomPages, AppliancesPageWritesAndCallbacks)
{
    nine_rooms(1);
    TZusFeuE& z = room(1, 1).RZusFeuE[1];
    z.Kategorie = sel(0, "x");
    z.Hersteller = sel(7, "maker");
    z.Typ = sel(3, "type");
    z.Abbranddauer.State = 0;
    open_room_page(1, 1, 130);
    // Without a category there can be no product: opening the page clears code and text of maker
    // and type, though both were set, and hides the maker row. The burning time moves from state 0
    // to 129 at the same time.
    EXPECT_EQ(z.Hersteller.Code, 0);
    EXPECT_EQ(z.Typ.Code, 0);
    EXPECT_EQ(z.Hersteller.Text, "");
    EXPECT_EQ(z.Typ.Text, "");
    EXPECT_EQ(z.Abbranddauer.State, 129);
    EXPECT_FALSE(has_row(130, &z.Hersteller));

    // Room 1 begins with the heat generators of the installation room.
    EXPECT_TRUE(has_row(130, &net(1).MitBezugsWerz));

    // Makers chosen are remembered whole.
    std::string makers;
    // A new maker goes to the front, and one already listed is not entered twice: 17, 17, 5, 7
    // gives "7,5,17,".
    for (int m : {17, 17, 5, 7}) P_AddMakerToList(makers, m);
    EXPECT_EQ(makers, "7,5,17,");
    makers.clear();
    P_AddMakerToList(makers, 17);
    // The text "17," also contains "7,", so a plain search for that part would take maker 7 as
    // already listed. It must still be added.
    P_AddMakerToList(makers, 7);
    EXPECT_EQ(makers, "7,17,");

    // Choosing a category for fireplace 1: the quantity and product start over.
    z.Kategorie = sel(91);
    z.Hersteller = sel(4);
    z.Typ = sel(2);
    z.QNBez = sel(4);
    open_room_page(1, 1, 130);
    activate(130, &z.Kategorie);
    // The callback is called directly, without an edit before it, so the old and new codes of the
    // edit are set by hand.
    EditOldCode = 0;
    EditNewCode = 91;
    results_valid();
    P_ZusFeuKategorieChanged();
    EXPECT_EQ(z.QNBez.Code, 0);
    EXPECT_EQ(z.QN.State, 3);
    EXPECT_EQ(z.Hersteller.Code, 0);
    EXPECT_EQ(z.Typ.Code, 0);
    // Choosing category 91 also enters a fuel, code 80, and a burning time of 1.4, so the new rows
    // do not start empty.
    EXPECT_EQ(z.Brennstoff.Code, 80);
    EXPECT_DOUBLE_EQ(z.Abbranddauer.Value, 1.4);
    EXPECT_EQ(WerzResultFlags[1], 0);

    // A type chosen: its output is the product's; its figures count as taken over.
    z.Kategorie = sel(52);
    z.Hersteller = sel(5);
    open_room_page(1, 1, 130);
    activate(130, &z.Typ);
    z.Typ.Code = 1;
    z.QN.Value = 7.5;
    results_valid();
    P_ZusFeuTypChanged();
    // OQN keeps the output as it was when the type was chosen.
    EXPECT_DOUBLE_EQ(z.OQN.Value, 7.5);
    EXPECT_EQ(z.ZVVbrLuft.State, 3);
    EXPECT_EQ(WerzResultFlags[1], 0);
    // A maker chosen empties the type.
    activate(130, &z.Hersteller);
    P_ZusFeuHerstellerChanged();
    EXPECT_EQ(z.Typ.Code, 0);
    // The open-fireplace and masonry rows forget the product.
    z.Typ.Code = 4;
    z.Kategorie = sel(80);
    open_room_page(1, 1, 130);
    activate(130, &z.OKSeiten);
    // Changed opening data no longer describe the chosen product, so the type is emptied.
    P_ZusFeuOKChanged1();
    EXPECT_EQ(z.Typ.Code, 0);
}

TEST_F(RoomPages, AMasonryHeaterOnThePageShowsItsLoad)
{
    nine_rooms(1);
    TZusFeuE& z = room(1, 3).RZusFeuE[1];
    z.Kategorie = sel(91);
    masonry_surface(z);
    open_room_page(1, 3, 130);
    // Opening the page computes the load; the test writes no FQN itself.
    EXPECT_DOUBLE_EQ(z.FQN.Value, 140.4);
    TMV* surface = row(130, &z.AktiveOberflaeche);
    ASSERT_NE(surface, nullptr);
    EXPECT_DOUBLE_EQ(surface->RangeLow, 13.33);
    EXPECT_DOUBLE_EQ(surface->RangeHigh, 20.0);
    TMV* duration = row(130, &z.Abbranddauer);
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(duration->OnList, P_FillBurnDurationList);
    // The limits are half and one and a half times the 1.4 that choosing category 91 enters: 0.7
    // and 2.1.
    EXPECT_DOUBLE_EQ(duration->RangeLow, 0.7);
    EXPECT_DOUBLE_EQ(duration->RangeHigh, 2.1);
    // The output changed: the surface follows, the page keeps its state.
    activate(130, &z.QN);
    z.QN.Value = 15;
    P_ZusFeuQNChanged();
    // The surface is worked out again from the output 15 and gets state 3, the mark that figures
    // taken over from a product also carry.
    EXPECT_DOUBLE_EQ(z.AktiveOberflaeche.Value, 20.0);
    EXPECT_EQ(z.AktiveOberflaeche.State, 3);
}

TEST_F(RoomPages, AValueChangedOnAPageMarksTheProjectModified)
{
    nine_rooms(1);
    open_room_page(1, 2, 129);
    // Cleared after the page is opened, since a builder may write to the record; what sets it
    // again is then the edit.
    ProjectModified = false;
    TMV* length = row(129, &room(1, 2).RXE);
    ASSERT_NE(length, nullptr);
    P_ActivateElement(&form(129), length);
    // Here the value takes the user's way, as text in the active row that is then committed, and
    // is not written to the record directly. That commit must both store 4.0 and mark the project.
    length->P_SetText("4");
    P_CommitActiveElement(true);
    EXPECT_TRUE(ProjectModified);
    EXPECT_DOUBLE_EQ(room(1, 2).RXE.Value, 4.0);
}

} // namespace
