/*
 * Checks the printed combustion air sections by filling the global input EDaten and the global
 * results BDaten, running a print function, and comparing the lines it gives. The same section is
 * read as window lines, as report lines, or as draw calls recorded by the printer, and the column
 * layouts differ between these. Lines are split at tabs, so expected column counts and indexes
 * depend on empty cells being kept. Expected texts are mostly ids such as T2776 or M91360. Because
 * the data is global, each fixture's SetUp must run before a test changes single fields, and
 * changes inside a loop carry over to its next pass.
 */
#include "printout_fixture.h"

#include "air/pages/network_tables.h"
#include "calc/record/calc_data.h"
#include "core/notices/notices.h"
#include "air/tilted_windows.h"
#include "core/numbers/number_text.h"
#include "printout/combustion_air_sections.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"


namespace {

using vx::testing::PrintoutTest;

// Value-initialises the record first, so everything but Kind, State and Value is zero, including
// the Quantity that air_power sets.
TZahl air_value(double v)
{
    TZahl z{};
    z.Kind = 'R';
    z.State = 1;
    z.Value = v;
    return z;
}

// Differs from air_value only in Quantity, so heater and fireplace outputs carry 11 while volumes,
// flows and window sizes keep 0.
TZahl air_power(double kW)
{
    TZahl z = air_value(kW);
    z.Quantity = 11;
    return z;
}

// Base data is network 1 with three rooms in use, in category 3. Tests switch the category or add
// inlets, heaters and fireplaces through the static helpers, which write straight into EDaten.
class CombustionAir : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        EDaten.E2B.WARaumEN = 1;
        TLvbE& n = net();
        n.LvbKategorie.Code = 3;
        // Marks all nine rooms as unused first; the next loop then opens only rooms 1 to 3, so
        // rooms 4 to 9 keep -1.
        for (int r = 1; r <= 9; ++r) n.RaumE[r].RBezE.Code = -1;
        for (int r = 1; r <= 3; ++r) {
            TRaumE& room = n.RaumE[r];
            room.RBezE.Code = r;
            // Volumes are 10, 20 and 30, so each room has a different value.
            room.RVolE = air_value(10.0 * r);
            for (int i = 1; i <= 2; ++i) {
                room.RZusFeuE[i].Kategorie.Code = -1;
                room.RZusAblE[i].Kategorie.Code = -1;
            }
            room.RZulArtE.Code = -1;
            room.RAblArtE.Code = -1;
        }
        // Rooms 2 and 3 get different link kinds, 20 and 120. Tests that don't overwrite RVerbArtE
        // rely on them, for example on 120 not being marked as an open door.
        n.RaumE[2].RVerbZuE.Code = 1;
        n.RaumE[2].RVerbArtE.Code = 20;
        n.RaumE[3].RVerbZuE.Code = 2;
        n.RaumE[3].RVerbArtE.Code = 120;
    }
    // Returns a reference into the global data, so writes through it are seen by the next print
    // call. The print calls in the tests pass the same network number, 1.
    static TLvbE& net() { return EDaten.LvbE[1]; }
    static void with_inlets()
    {
        net().RALDVorhE.Code = 2;
        net().RaumE[2].RALD[1].Anzahl.Code = 2;
        net().RaumE[2].RALD[1].ALDVol = air_value(15);
    }
    // Heat generators 1 and 2 stand in the installation room.
    static void with_heaters(int category1, int category2)
    {
        // Both heaters are tied to the installation room by digit strings: the room's text "12"
        // lists heaters 1 and 2. A third heater would need its digit there and a higher count.
        EDaten.E2B.WerzEN = 2;
        EDaten.E2B.WARaumES[1].Text = "12";
        for (int w = 1; w <= 2; ++w) {
            EDaten.E2B.WerzES[w].Text = std::string(1, f_DigitChar(w));
            TWerzE& we = EDaten.WerzE[w];
            we.Kategorie.Code = w == 1 ? category1 : category2;
            we.xDispQN.Code = 2;
            // Outputs are 10 kW and 20 kW, so a printed row can be traced to its heater. The value
            // goes into slot 2, the same number as the xDispQN code.
            we.QN[2] = air_power(10.0 * w);
        }
        net().MitBezugsWerz.Code = 2;
    }
    static void with_fireplace(int room, int i, int category, double qn)
    {
        TZusFeuE& f = net().RaumE[room].RZusFeuE[i];
        f.Kategorie.Code = category;
        f.QN = air_power(qn);
        // Load equals output here, which is what lets the load row be left out in the installation
        // room test. Give FQN another value to see that row.
        f.FQN = air_power(qn);
    }
    static std::vector<std::string> fields(const std::string& line)
    {
        // Starts with one empty field, so n tabs always give n + 1 fields. An empty line gives one
        // field, and "a\t\tb" gives "a", "", "b"; a trailing tab yields a last empty cell, which
        // the column counts need.
        std::vector<std::string> out(1);
        for (const char ch : line)
            if (ch == '\t')
                out.emplace_back();
            else
                out.back() += ch;
        return out;
    }
    // Counts lines, not occurrences: a line holding the text twice counts once. It matches
    // substrings, so callers add a tab or colon, as in "T2078\t", to keep a longer id from
    // matching.
    static int count_of(const std::vector<std::string>& lines, const std::string& text)
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    // The x of a drawn text on the recording printer.
    int x_of(const std::string& text) const
    {
        for (const auto& c : printer.Calls)
            if (c.What == "Text" && c.Text == text) return c.X;
        // Takes the first exact match in call order and gives -1 when the text was not drawn.
        return -1;
    }
};

TEST_F(CombustionAir, TheRoomTableHasTheInletColumnOnlyWithInlets)
{
    for (const bool inlets : {false, true}) {
        SCOPED_TRACE(inlets);
        // The framework has already run SetUp once; running it again re-applies the base data
        // before each pass. Inlets come in the last pass, since SetUp here does not reset them
        // itself.
        SetUp();
        if (inlets) with_inlets();
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintNetworkSection(y, 1, true); });
        ASSERT_GE(lines.size(), 4u);
        const std::vector<std::string> header = fields(lines[1]);
        EXPECT_EQ(header.size(), inlets ? 13u : 12u);
        EXPECT_EQ(header.back(), "T2776");
        EXPECT_EQ(std::count(header.begin(), header.end(), "T167"), inlets ? 1 : 0);
        // Room 2's inlets: two of 15 m3/h.
        if (inlets) {
            EXPECT_EQ(fields(lines[4])[9], "30");
        }
        // The report joins the link columns: one column fewer, two without inlets.
        const std::vector<std::string> report = report_lines([](int& y) { P_PrintNetworkSection(y, 1, true); });
        EXPECT_EQ(fields(report[1]).size(), inlets ? 11u : 10u);
        // The canvas places the openings column by the tab table of the layout.
        printer.Calls.clear();
        PrintEngineTest::print_counted([](int& y) { P_PrintNetworkSection(y, 1, true); });
        // The label stands at the first stop, the windows column at the third.
        const double from = 37.7, to = inlets ? 143.26 : 135.72;
        EXPECT_NEAR(x_of("T2767") - x_of("T836"), f_MmToPixX(2, to - from), 2);
    }
}

TEST_F(CombustionAir, ALinkKindIsExplainedOnceAndByItsWholeCode)
{
    struct Case {
        int kind2, kind3;
        std::vector<std::int64_t> messages;
    } cases[] = {
        {20, 20, {91360}},
        {20, 25, {91360, 91360}},
        {120, 20, {91362, 91360}},
        {20, 120, {91360, 91362}},
        {99, 98, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind2) + "/" + std::to_string(c.kind3));
        net().RaumE[2].RVerbArtE.Code = c.kind2;
        net().RaumE[3].RVerbArtE.Code = c.kind3;
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintNetworkSection(y, 1, true); });
        std::vector<std::int64_t> shown;
        // Only a message at the start of a line counts, so the order of entries in the output is
        // kept in shown.
        for (const std::string& l : lines)
            for (const std::int64_t m : {91360, 91362})
                if (l.rfind("M" + std::to_string(m), 0) == 0) shown.push_back(m);
        EXPECT_EQ(shown, c.messages);
        // The closing entry always follows; its heading only when no entry came before.
        EXPECT_EQ(count_of(lines, "M42051"), 1);
        EXPECT_EQ(count_of(lines, "T2540: "), c.messages.empty() ? 1 : static_cast<int>(c.messages.size()));
    }
}

TEST_F(CombustionAir, AnOpenDoorIsMarkedAndExplained)
{
    net().RaumE[2].RVerbArtE.Code = 25;
    const std::vector<std::string> lines = window_lines([](int& y) { P_PrintNetworkSection(y, 1, true); });
    // Kind 25 in room 2 sets the mark in column 7; room 3 on the next line keeps kind 120 from
    // SetUp and stays empty.
    EXPECT_EQ(fields(lines[4])[7], "X");
    EXPECT_EQ(fields(lines[5])[7], "");
    EXPECT_EQ(count_of(lines, "T1185: M91316"), 1);
}

TEST_F(CombustionAir, TheInstallationRoomAloneHasNoRoomTable)
{
    for (const int category : {1, 2}) {
        SCOPED_TRACE(category);
        net().LvbKategorie.Code = category;
        // Output and load are both 8 kW, the condition for the missing T860 row checked below.
        with_fireplace(1, 1, 30, 8);
        net().RaumE[1].xRFenVorhE.Code = 2;
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintNetworkSection(y, 1, true); });
        EXPECT_EQ(count_of(lines, "T2077"), 0);
        EXPECT_EQ(count_of(lines, "T2078\t"), 1);
        // Windows count only outside category 2.
        EXPECT_EQ(count_of(lines, "T833\tT1622"), category == 1 ? 1 : 0);
        EXPECT_EQ(count_of(lines, "T2775\t"), category == 1 ? 1 : 0);
        // The load row is left out while it reads as the output row.
        const std::string load = lines.size() > 3 ? lines[3] : "";
        EXPECT_EQ(count_of(lines, "T860\t"), 0) << ::testing::PrintToString(lines);
    }
}

TEST_F(CombustionAir, TheHeatersOfTheRoomBelongToTheNetworkOnlyWhenAsked)
{
    net().LvbKategorie.Code = 1;
    with_heaters(30, 50);
    with_fireplace(1, 1, 30, 8);
    for (const int with : {2, 1}) {
        SCOPED_TRACE(with);
        net().MitBezugsWerz.Code = with;
        const std::vector<std::string> lines = window_lines([](int& y) { P_PrintNetworkHeaters(y, 1, true); });
        std::vector<std::string> values;
        // Keeps only label and value lines; titles and notes have another field count.
        for (const std::string& l : lines)
            if (fields(l).size() == 2) values.push_back(fields(l)[1]);
        if (with == 2) {
            // Category 50 is listed here; its equivalent load follows in brackets.
            ASSERT_EQ(values.size(), 3u) << ::testing::PrintToString(lines);
            EXPECT_EQ(values[0], "10 kW");
            EXPECT_EQ(values[1].rfind("20 kW", 0), 0u);
        } else {
            ASSERT_EQ(values.size(), 1u) << ::testing::PrintToString(lines);
        }
        // The fireplace is printed after the heaters, so it is last in both passes. The size
        // assertions above must come first, as back() on an empty list is undefined.
        EXPECT_EQ(values.back(), "8 kW");
    }
}

TEST_F(CombustionAir, TheRoomListOfAppliancesLabelsEachRoomOnceAndLeavesOutCategory50)
{
    // Heater 2 has category 50 and drops out, leaving heater 1 in room 1 and two fireplaces in
    // room 2: three rows of 10, 5 and 6 kW.
    with_heaters(30, 50);
    with_fireplace(2, 1, 30, 5);
    with_fireplace(2, 2, 31, 6);
    for (const bool report : {false, true}) {
        SCOPED_TRACE(report);
        const auto body = [](int& y) { P_PrintNetworkHeatersCat3(y, 1, true); };
        const std::vector<std::string> lines = report ? report_lines(body) : window_lines(body);
        std::vector<std::vector<std::string>> rows;
        for (const std::string& l : lines)
            if (fields(l).size() == 4) rows.push_back(fields(l));
        ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(lines);
        const std::string room1 = f_RoomLabel(1, 1), room2 = f_RoomLabel(1, 2);
        if (report) {
            // The report puts the room label and the short title into one cell, while the window
            // shows the label alone.
            EXPECT_EQ(rows[0][0], room1 + " " + f_LvbTitleShort(1, 1));
            EXPECT_EQ(rows[1][0], room2 + " " + f_LvbTitleShort(1, 2));
            EXPECT_EQ(rows[2][0], "");
            EXPECT_EQ(rows[2][3], "6 kW");
        } else {
            EXPECT_EQ(rows[0][0], room1);
            EXPECT_EQ(rows[0][3], "10 kW");
            EXPECT_EQ(rows[1][0], room2);
            EXPECT_EQ(rows[2][0], "");
            EXPECT_EQ(rows[2][1], "");
            EXPECT_EQ(rows[2][3], "6 kW");
        }
    }
}

TEST_F(CombustionAir, TheTiltedWindowBlockShowsTheWindowsOfItsOwnRoom)
{
    for (int r = 1; r <= 3; ++r) {
        TRaumE& room = net().RaumE[r];
        room.RZusAblE[1].Kategorie.Code = 1;
        room.RZusAblE[1].Volstrom = air_value(100);
        room.RKippFenVorhE.Code = 2;
        room.RKippFenAnzE.Code = 1;
        // Widths are 0.5, 1.0 and 1.5 with equal height and gap, so a block that took another
        // room's window would show different numbers.
        room.RKippFenE[1].KippFenBreite = air_value(0.5 * r);
        room.RKippFenE[1].KippFenHoehe = air_value(1.0);
        room.RKippFenE[1].KippFenSpalt = air_value(0.1);
    }
    const std::vector<std::string> lines = window_lines([](int& y) { P_PrintExhaustAppliancesCat3(y, 1); });
    // Expected flow and area come from the calculation functions themselves, so this checks which
    // room is printed, not the formula.
    const std::string flow3 = f_FmtValueUnit(6, 1, f_RaumKippFenAirFlow(1, 3));
    const std::string area3 = f_FmtValueUnit(2, 2, f_RaumKippFenArea(1, 3));
    // Guards the search below: if rooms 2 and 3 had the same flow, the heading could not tell them
    // apart.
    ASSERT_NE(flow3, f_FmtValueUnit(6, 1, f_RaumKippFenAirFlow(1, 2)));
    // The line count serves as "not found", which makes the assertion after the loop fail before
    // any line is indexed.
    std::size_t heading = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "\tT1357: T2751 " + flow3) heading = i;
    ASSERT_LT(heading + 4, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[heading + 1], "\tT830 (b) " + f_FmtValueRecUnit(net().RaumE[3].RKippFenE[1].KippFenBreite));
    EXPECT_EQ(lines[heading + 4], "\tT903 " + area3);
}

// Adds results for two rooms to the base data by writing them directly into BDaten, so the printed
// numbers follow from the values set here.
class ProtectionGoals : public CombustionAir {
protected:
    void SetUp() override
    {
        CombustionAir::SetUp();
        TLvbB& B = BDaten.LvbB[1];
        // Each digit names a room of the group. Printing goal 2 reads the list under index 3, as
        // the test that narrows this list shows.
        B.GroupRooms(3, 1) = "12";
        B.GroupRooms(2, 1) = "12";
        for (int r = 1; r <= 2; ++r) {
            TRaumB& R = B.RaumB[r];
            R.Name = "Room" + std::to_string(r);
            R.Volume = 20;
            R.NeedRow3 = 5;
            // Room 2 has no supply, which gives the empty cell in its row; room 1's 10 is printed
            // as 16.
            R.SupplyPlainW[0] = r == 1 ? 10 : 0;
            R.DemandRow3W[0] = 2.5;
            R.SupplyMinW[0] = 4;
            R.DemandRow2W[0] = 0;
        }
        B.Need(2, 1) = 10;
        B.Supply(2, 1)[0] = 10;
        B.DemandW(2, 1)[0] = 0;
    }
    // Rows with more than five fields belong to the room table; headings and notes have fewer.
    static std::vector<std::vector<std::string>> table(const std::vector<std::string>& lines)
    {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& l : lines)
            if (fields(l).size() > 5) rows.push_back(fields(l));
        return rows;
    }
};

TEST_F(ProtectionGoals, TheAirFlowGoalShowsOutputsTimes16AndEmptyCellsForZero)
{
    const std::vector<std::string> lines =
        window_lines([](int& y) { P_PrintProtectionGoalDetail(y, 1, 2, 1, true); });
    const auto rows = table(lines);
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(lines);
    // Header, units, two rooms and the totals: 7 value columns without inlets.
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[2][1], "Room1");
    EXPECT_EQ(rows[2][5], "5");
    // 10 x 1.6 = 16, and the 2.5 in the next column becomes 4. The need of 5 is not scaled.
    EXPECT_EQ(rows[2][6], "16");
    EXPECT_EQ(rows[2][7], "4");
    EXPECT_EQ(rows[3][6], "");
    EXPECT_EQ(rows[4][1], "T988");
    EXPECT_EQ(rows[4][5], "10");
    EXPECT_EQ(rows[4][6], "16");
    // A zero in the totals row is written as "0", unlike in a room row, where it stays empty.
    EXPECT_EQ(rows[4][7], "0");
}

TEST_F(ProtectionGoals, TheOutputGoalHasNoLoadColumnAndTheInletColumnOnlyWithInlets)
{
    for (const bool inlets : {false, true}) {
        SCOPED_TRACE(inlets);
        if (inlets) with_inlets();
        const auto rows = table(window_lines([](int& y) { P_PrintProtectionGoalDetail(y, 1, 1, 1, true); }));
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].size(), inlets ? 8u : 7u);
        // The inlet column sits before the supply column and moves it from index 5 to 6. The 4 is
        // SupplyMinW unscaled, and the zero demand leaves the last cell empty.
        EXPECT_EQ(rows[2][inlets ? 6 : 5], "4");
        EXPECT_EQ(rows[2].back(), "");
    }
}

TEST_F(ProtectionGoals, ARoomOutsideTheGroupOrWithoutNameIsNotListed)
{
    BDaten.LvbB[1].GroupRooms(3, 1) = "1";
    BDaten.LvbB[1].GroupRooms(3, 2) = "2";
    // Steps build on each other: five rows fall to four when room 2 leaves the group, then to
    // three, header, units and totals, when room 1 loses its name.
    EXPECT_EQ(table(window_lines([](int& y) { P_PrintProtectionGoalDetail(y, 1, 2, 1, true); })).size(), 4u);
    BDaten.LvbB[1].RaumB[1].Name.clear();
    EXPECT_EQ(table(window_lines([](int& y) { P_PrintProtectionGoalDetail(y, 1, 2, 1, true); })).size(), 3u);
    // Networks of the installation room alone have no room table.
    net().LvbKategorie.Code = 1;
    EXPECT_TRUE(window_lines([](int& y) { P_PrintProtectionGoalDetail(y, 1, 2, 1, true); }).empty());
}

TEST_F(ProtectionGoals, TheReportRoomTableJoinsLabelAndNameAndAddsTheSpacerColumns)
{
    with_inlets();
    const std::vector<std::string> lines =
        report_lines([](int& y) { P_PrintProtectionGoalDetail(y, 1, 2, 1, true); });
    std::vector<std::vector<std::string>> rows;
    for (const std::string& l : lines)
        if (fields(l).size() == 10) rows.push_back(fields(l));
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(lines);
    EXPECT_EQ(rows[2][0], f_PadToWidth(f_RoomLabel(1, 1) + " Room1", 100));
    EXPECT_EQ(rows[2][6], "");
    // The supply was at index 6 in the window without inlets; the inlet column and a spacer move
    // it right and the joined label moves it left, giving 7.
    EXPECT_EQ(rows[2][7], f_PadToWidth("16", 40));
    EXPECT_EQ(rows[1][0], "");
}

TEST_F(ProtectionGoals, ACategory2NetworkNamesGoalOneByItsOwnText)
{
    for (const int category : {1, 2}) {
        SCOPED_TRACE(category);
        net().LvbKategorie.Code = category;
        const std::vector<std::string> lines =
            window_lines([](int& y) { P_PrintProtectionGoalNone(y, 1, 1); });
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines[0], category == 2 ? "T2214" : "T2203");
    }
}

TEST_F(ProtectionGoals, ASuppressedFirstNoticeHandsTheGoalTitleToTheNext)
{
    P_AddLvbHinweis(1, 2, 91001, {"a", "b", "c"}, 0);
    P_AddLvbHinweis(1, 2, 91002, {"x"}, 0);
    // Numbers are listed between slashes. Notice 91001 stays in the list and is skipped only when
    // printing, so the bold title must move to the first notice actually shown, 91002.
    LvbHinweisListen(1, 2).Suppressed = "/91001/";
    const std::vector<std::string> lines = report_lines([](int& y) { P_PrintNetworkNotices(y, 1); });
    EXPECT_EQ(count_of(lines, "M91001"), 0);
    EXPECT_EQ(count_of(lines, "<<<Bold>>>T2209\tM91002 x %%"), 1) << ::testing::PrintToString(lines);
}

} // namespace
