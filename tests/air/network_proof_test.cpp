// The proof of a combustion-air network: the supply of each room group, the
// balance over the groups, the sizing of the installation room's ways, the
// result tables and the calculation commands.
#include "air/network_evaluation.h"
#include "air/network_results.h"
#include "air/openings_ducts.h"
#include "air/pages/network_tables.h"
#include "air_fixture.h"
#include "calc/results/result_lines.h"
#include "core/records/working_records.h"
#include "support/golden_file.h"
#include "ui/progress.h"
#include "pages/check_list.h"
#include "shell/project/project_reset.h"
#include "pages/result_invalidation.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vx::test;
using vx::test::expect_golden_file;

namespace {

// Copies the entries 1 to Count of one notice list into a vector. Comparing it whole checks the
// order as well as the numbers, and an unexpected extra notice fails too.
std::vector<std::int64_t> notices(int a, int list)
{
    const THinweis& h = LvbHinweisListen(a, list);
    std::vector<std::int64_t> out;
    for (int k = 1; k <= h.Count; ++k) out.push_back(h.Numbers[k]);
    return out;
}

// Network 1 of category 1: one installation room of 40 m3 with windows in a
// house of type 1, burning one gas boiler of category 40 at 20 kW.
class Scenario : public AirNetworks {
protected:
    // The base setup runs first, so the values here are laid over the state it prepares. Many
    // expected numbers below rest on the 40 m3 and 20 kW set here.
    void SetUp() override
    {
        AirNetworks::SetUp();
        werz_data(2, 40, 20.0);
        room(1, 1).RVolE = num(40.0);
        room(1, 1).xRFenVorhE = yes();
        net(1).LvbVLHaustyp = sel(1);
        net(1).Vbrluftnachweis = yes();
    }
};

TEST_F(Scenario, VolumeCarriesTheSupplyGroupWhileTheEnvelopeFailsTheApplianceGroup)
{
    // Evaluates without sizing. The 40 m3 of the room count as 40 kW against a need of 20, so the
    // first row passes. For the appliance the envelope gives 40 x 0.08125 = 3.25 kW, too little
    // for 20, so the second row fails.
    P_LvbEvaluate(1);
    const TLvbB& b = res(1);
    EXPECT_DOUBLE_EQ(b.Need(1, 1), 20.0);
    EXPECT_DOUBLE_EQ(b.Supply(1, 1)[0], 40.0);
    EXPECT_EQ(b.GroupResult(1, 1), 1);
    EXPECT_NEAR(b.Supply(2, 1)[0], 3.25, 1e-9);
    EXPECT_EQ(b.GroupResult(2, 1), -1);
    EXPECT_EQ(b.VolumeCodeAll, 1);
}
TEST_F(Scenario, SizingAddsASupplyOpeningAndTheCommandRecordsThePass)
{
    // The return value says that the calculation ran, not that the proof passed: it is true here
    // while the flag is -1 for a failed proof. After sizing the same call sets the flag to 1.
    EXPECT_TRUE(f_LvbCalcOne(1));
    EXPECT_EQ(WerzResultFlags[1], -1);
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{}));
    std::string t;
    P_LvbSupplyVerdictText(1, res(1).VolumeCodeAll, res(1).RowResult[1], t);
    EXPECT_EQ(t.substr(0, 6), "M90313");
    P_LvbApplianceVerdictText(1, 1, res(1).RowResult[2], t);
    EXPECT_EQ(t.substr(0, 6), "M90411");

    // Sizing changes the inputs, so it puts the flag back to 0 and the proof must be calculated
    // again. It adds a supply opening of 0.015 m2, that is 150 cm2, and leaves the exhaust way at
    // -1.
    P_LvbPrepare(1);
    EXPECT_EQ(WerzResultFlags[1], 0);
    EXPECT_EQ(room(1, 1).RZulArtE.Code, 2);
    EXPECT_EQ(room(1, 1).RAblArtE.Code, -1);
    EXPECT_NEAR(room(1, 1).RLOeffE[1].QS.QA.Value, 0.015, 1e-9);

    EXPECT_TRUE(f_LvbCalcOne(1));
    EXPECT_EQ(notices(1, 1), (std::vector<std::int64_t>{91020}));
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{91130}));
    // The opening alone gives 50 kW. The total is not 53.25, so the envelope's 3.25 kW is not
    // added on top of it.
    EXPECT_NEAR(res(1).Supply(2, 1)[0], 50.0, 1e-9);
    EXPECT_EQ(res(1).GroupResult(2, 1), 1);
    EXPECT_EQ(WerzResultFlags[1], 1);
    EXPECT_EQ(net(1).Vbrluftnachweis.Code, 2);
}

// ---- supply of each room group -----------------------------------------------------

TEST_F(Scenario, EnvelopeByHouseType)
{
    struct Case {
        int type;
        double perCubicMetre;
    };
    // The factors are kW per m3 of room volume, so type 1 gives 3.25 kW and type 7 gives 10 kW for
    // 40 m3. Codes 9, 71 and 72 share type 7's factor. The loop ends on 72, which is the code the
    // rewrite check after it sees.
    const Case cases[] = {{1, 0.08125}, {2, 0.09375}, {3, 0.11875}, {4, 0.1375}, {5, 0.1625},
                          {6, 0.1875},  {7, 0.25},    {9, 0.25},    {71, 0.25}, {72, 0.25}};
    for (const Case& c : cases) {
        net(1).LvbVLHaustyp = sel(c.type);
        EXPECT_NEAR(vx::lvb_envelope_supply(1, 40.0), 40.0 * c.perCubicMetre, 1e-9) << c.type;
    }
    EXPECT_EQ(net(1).LvbVLHaustyp.Code, 7); // the old codes are rewritten

    // House type 8 with n50 never given: 3.0 per hour is taken and kept.
    net(1).LvbVLHaustyp = sel(8);
    net(1).LvbVLNutz = sel(100);
    net(1).LvbN50.Kind = '%';
    // The result is rounded to two decimals: 0.39 per hour on 50 m3 is 19.5 m3/h, and at 1.6 m3/h
    // per kW that is 12.1875, given as 12.19. The call also fills in the missing n50, which the
    // next checks read.
    EXPECT_DOUBLE_EQ(vx::lvb_envelope_supply(1, 50.0), 12.19);
    EXPECT_DOUBLE_EQ(net(1).LvbN50.Value, 3.0);
    EXPECT_NE(net(1).LvbN50.Kind, '%');
    EXPECT_DOUBLE_EQ(vx::lvb_air_change(1), 0.39); // 3.0 x 0.7 x 0.1857
    // Volume and n50 stay the same here, so the rise from 12.19 to 13.93 comes from the usable
    // area alone.
    net(1).LvbVLNutz = sel(200);
    EXPECT_DOUBLE_EQ(vx::lvb_envelope_supply(1, 50.0), 13.93);

    P_LvbResultSums(1);
    // The house type is changed after the sums and still takes effect, so the group evaluation
    // reads it itself. Slot 1 means different things in the two arrays: the envelope in
    // SupplyPlain, the room volume in SupplyMin.
    net(1).LvbVLHaustyp = sel(1);
    P_LvbEvaluateGroups(1, true, true);
    EXPECT_NEAR(res(1).RaumB[1].SupplyPlain[1], 3.25, 1e-9);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].SupplyMin[1], 40.0);
}

TEST_F(Scenario, CategoryTwoCountsNeitherVolumeNorWindowsNorEnvelopeNorInlets)
{
    // The inlets are given so that slot 5 has something to count. Category 1 runs as the control:
    // it must count volume, envelope and inlets from the same data for which category 2 counts
    // none.
    net(1).RALDVorhE = yes();
    room(1, 1).RALD[1].Anzahl = sel(1);
    room(1, 1).RALD[1].ALDVol = num(40.0);
    for (int category : {1, 2}) {
        net(1).LvbKategorie = sel(category);
        P_LvbResultSums(1);
        P_LvbEvaluateGroups(1, true, true);
        const TRaumB& g = res(1).RaumB[1];
        const bool counted = category == 1;
        EXPECT_EQ(f_RealGT(g.SupplyMin[1], 0.0), counted) << category;
        EXPECT_EQ(f_RealGT(g.SupplyPlain[1], 0.0), counted) << category;
        EXPECT_EQ(f_RealGT(g.SupplyPlain[5], 0.0), counted) << category;
    }
}

TEST_F(Scenario, LoadAboveFiftyKilowattsDropsEnvelopeAndInletsUnlessAllowed)
{
    // 60 kW lies above the limit of 50, so the envelope's 3.25 kW drops to 0 and notice 91100 says
    // so.
    werz_data(2, 40, 60.0);
    P_LvbResultSums(1);
    P_LvbEvaluateGroups(1, true, true);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].SupplyPlain[1], 0.0);
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{91100}));

    // The notices of the first evaluation would otherwise still be in the list and spoil the exact
    // comparison. The sums are not repeated, since the load has not changed. With the setting at 2
    // the 3.25 kW count again and 91102 takes the place of 91100.
    vx::reset_notices_state();
    CommonData1.GutachterZuluftFensterAuchUeber35kW = code(2);
    P_LvbEvaluateGroups(1, true, true);
    EXPECT_NEAR(res(1).RaumB[1].SupplyPlain[1], 3.25, 1e-9);
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{91102}));
}

TEST_F(Scenario, SingleSupplyOpeningOfOneHundredFiftySquareCentimetres)
{
    room(1, 1).RZulArtE = sel(12);
    // The cross-section record is initialised first and then given its area. The 0.015 m2 are the
    // 150 cm2 of the test's name.
    P_InitValueRecord(room(1, 1).RLOeffE[1].QS, 2, 3, 0);
    P_SetOpeningArea(1, 1, 1, 0.015);
    struct Case {
        int category;           // of the boiler: family 4 applies the minimum rule
        double supplyMin2;      // kW
        std::vector<std::int64_t> list1;
    };
    // The boiler category changes only the first row: category 30 gets 62.5 kW from the opening,
    // category 40 gets nothing and notice 91020. The second row counts 50 kW in both cases.
    const Case cases[] = {{30, 62.5, {}}, {40, 0.0, {91020}}};
    for (const Case& c : cases) {
        vx::reset_notices_state();
        werz_data(2, c.category, 20.0);
        P_LvbResultSums(1);
        P_LvbEvaluateGroups(1, true, true);
        const TRaumB& g = res(1).RaumB[1];
        EXPECT_NEAR(g.SupplyMin[2], c.supplyMin2, 1e-9) << c.category;
        EXPECT_NEAR(g.SupplyPlain[2], 50.0, 1e-9) << c.category;
        EXPECT_EQ(g.WayCount, 1);
        EXPECT_EQ(notices(1, 1), c.list1) << c.category;
    }

    // Without the supply way nothing of the opening counts.
    vx::reset_notices_state();
    // The opening keeps its area, only the flag for the supply way is off. Supply, way count and
    // notices must all stay empty, although the boiler is still the category 40 that raised 91020
    // before.
    P_LvbEvaluateGroups(1, false, true);
    EXPECT_DOUBLE_EQ(res(1).RaumB[1].SupplyPlain[2], 0.0);
    EXPECT_EQ(res(1).RaumB[1].WayCount, 0);
    EXPECT_EQ(notices(1, 1), (std::vector<std::int64_t>{}));
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{}));
}

TEST_F(Scenario, SupplyAndExhaustOpeningsCountTogether)
{
    // Index 1 is the supply opening and index 2 the exhaust opening, both 150 cm2. Together they
    // serve 125 kW, more than twice the 50 kW of a single one, so the pair is rated as a whole and
    // not added up.
    for (int j = 1; j <= 2; ++j) {
        P_InitValueRecord(room(1, 1).RLOeffE[j].QS, 2, 3, 0);
        P_SetOpeningArea(1, 1, j, 0.015);
    }
    room(1, 1).RZulArtE = sel(12);
    room(1, 1).RAblArtE = sel(12);
    P_LvbResultSums(1);
    P_LvbEvaluateGroups(1, true, true);
    const TRaumB& g = res(1).RaumB[1];
    EXPECT_EQ(g.WayCount, 2);
    // Two ways of 150 cm2 with the minimum rule: 300 cm2 serve 125 kW, more
    // than the room volume, which then counts nothing.
    EXPECT_NEAR(g.SupplyMin[2], 125.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.SupplyMin[1], 0.0);
    EXPECT_NEAR(g.SupplyPlain[2], 125.0, 1e-9);
    EXPECT_EQ(notices(1, 1), (std::vector<std::int64_t>{91210}));
}

TEST_F(Scenario, ExhaustFanDrawsAirUnlessInterlocked)
{
    room(1, 1).RZulArtE = sel(12);
    P_InitValueRecord(room(1, 1).RLOeffE[1].QS, 2, 3, 0);
    P_SetOpeningArea(1, 1, 1, 0.015);
    room(1, 1).RAblArtE = sel(14);
    net(1).LGeblE[2].Volstrom = num(100.0);
    struct Case {
        int interlocked;
        double demand4;
        bool notice;
    };
    // The fan's 100 m3/h at 1.6 m3/h per kW make a demand of 62.5 kW. Interlocked, with code 2, it
    // draws nothing against the appliances and notice 91220 is given instead.
    for (const Case& c : {Case{1, 62.5, false}, Case{2, 0.0, true}}) {
        vx::reset_notices_state();
        net(1).LGeblE[2].Verriegelt = code(c.interlocked);
        P_LvbResultSums(1);
        P_LvbEvaluateGroups(1, true, true);
        EXPECT_NEAR(res(1).RaumB[1].DemandRow3[4], c.demand4, 1e-9);
        // Only this one notice is counted, so other entries in the list do not matter here.
        const auto list2 = notices(1, 2);
        EXPECT_EQ(std::count(list2.begin(), list2.end(), 91220), c.notice ? 1 : 0);
    }
}

// ---- balance ---------------------------------------------------------------------------

TEST_F(Scenario, GroupPassesWithinFiveHundredthsOfAKilowatt)
{
    struct Case {
        double need;
        int grade;
    };
    // Against a supply of 10.0 the need may be up to 0.05 higher, and the limit itself still
    // passes: 10.05 gives 1 and 10.06 gives -1. A need of 0 gets grade 0, neither passed nor
    // failed.
    for (const Case& c : {Case{10.04, 1}, Case{10.05, 1}, Case{10.06, -1}, Case{0.0, 0}}) {
        P_LvbResultSums(1);
        P_LvbEvaluateGroups(1, true, true);
        TRaumB& g = res(1).RaumB[1];
        // Need and supply are written after the group evaluation, which would replace them, and
        // before the balance, which reads them. Clearing SupplyMin first leaves slot 1 as the only
        // supply, so the sum is exactly 10.0.
        g.NeedRow2 = c.need;
        g.SupplyMin = {};
        g.SupplyMin[1] = 10.0;
        P_LvbBalance(1, false);
        EXPECT_EQ(res(1).GroupResult(1, 1), c.grade) << c.need;
        EXPECT_EQ(res(1).RowResult[1], c.grade) << c.need;
    }
}

TEST_F(Scenario, SharedRoomStaysWithTheGroupOfTheLargerMargin)
{
    net(1).LvbKategorie = sel(3);
    use_room(1, 2, 50, 1);
    use_room(1, 3, 50, 2);
    P_LvbResultSums(1);
    P_LvbEvaluateGroups(1, true, true);
    TLvbB& b = res(1);
    // Two appliance groups share room 2; an exhaust appliance in the rooms
    // lets air pass freely between them.
    b.GroupCount[3] = 2;
    // Each digit is a room number, so "12" means rooms 1 and 2, and room 2 stands in both groups.
    // The groups are set by hand after the evaluation, so that the balance meets exactly this
    // overlap.
    b.GroupRooms(3, 1) = "12";
    b.GroupRooms(3, 2) = "32";
    // Entry 0 is unused, rooms count from 1. The first group has 0 + 30 against a need of 10, a
    // margin of 20. The second has 20 + 30 against 10, a margin of 40, and so keeps room 2.
    const double supply[] = {0, 0.0, 30.0, 20.0};
    const double need[] = {0, 10.0, 0.0, 10.0};
    for (int r = 1; r <= 3; ++r) {
        TRaumB& g = b.RaumB[r];
        g.SupplyPlain = {};
        g.SupplyPlain[1] = supply[r];
        g.SupplyPlainOn = {};
        g.SupplyPlainOn[1] = 1;
        g.NeedRow3 = need[r];
        g.DemandRow3 = {};
        g.DemandRow3On = {};
        g.DemandRow3On[7] = 1;
    }
    // The balance changes the room lists itself. Left with room 1 only, the first group has 0 kW
    // against 10 and fails. The second passes with 50, but one failed group is enough to fail the
    // whole row.
    P_LvbBalance(1, false);
    EXPECT_EQ(b.GroupRooms(3, 1), "1");
    EXPECT_EQ(b.GroupRooms(3, 2), "32");
    // The balance ran again without room 2 in the first group.
    EXPECT_DOUBLE_EQ(b.Supply(2, 1)[0], 0.0);
    EXPECT_DOUBLE_EQ(b.Supply(2, 2)[0], 50.0);
    EXPECT_EQ(b.GroupResult(2, 1), -1);
    EXPECT_EQ(b.GroupResult(2, 2), 1);
    EXPECT_EQ(b.RowResult[2], -1);
}

// ---- sizing ------------------------------------------------------------------------------

TEST_F(Scenario, SizingCoversTheDeficitWithTheMinimumRule)
{
    struct Case {
        double volume, load, area;
    };
    // For 20 kW the smallest opening of 150 cm2 is enough. 100 kW needs 250 cm2, which fits 150
    // cm2 up to 50 kW plus 2 cm2 for each kW above it. The 300 cm2 for 125 kW in the test of two
    // openings fit the same line.
    for (const Case& c : {Case{40.0, 20.0, 0.015}, Case{200.0, 100.0, 0.025}}) {
        // The pass before left a sized opening behind. Taking the supply way out again makes the
        // sizing start from nothing.
        room(1, 1).RZulArtE = sel(-1);
        room(1, 1).RVolE = num(c.volume);
        werz_data(2, 40, c.load);
        P_LvbPrepare(1);
        EXPECT_EQ(room(1, 1).RZulArtE.Code, 2) << c.load;
        EXPECT_EQ(room(1, 1).RAblArtE.Code, -1) << c.load;
        EXPECT_NEAR(room(1, 1).RLOeffE[1].QS.QA.Value, c.area, 1e-9) << c.load;
    }
}

TEST_F(Scenario, SizingInCategoryTwoAsksForBothWaysAndSharesTheArea)
{
    net(1).LvbKategorie = sel(2);
    room(1, 1).RVolE = num(20.0);
    // The flag starts at 1 so that the drop to 0 shows that sizing makes the results due again.
    WerzResultFlags[1] = 1;
    P_LvbPrepare(1);
    EXPECT_EQ(WerzResultFlags[1], 0);
    EXPECT_EQ(room(1, 1).RZulArtE.Code, 2);
    EXPECT_EQ(room(1, 1).RAblArtE.Code, 2);
    // 300 cm2 at least, half in each opening.
    EXPECT_NEAR(room(1, 1).RLOeffE[1].QS.QA.Value, 0.015, 1e-9);
    EXPECT_NEAR(room(1, 1).RLOeffE[2].QS.QA.Value, 0.015, 1e-9);
}

TEST_F(Scenario, SizingLeavesACategoryThreeNetworkAlone)
{
    net(1).LvbKategorie = sel(3);
    // Only the ways are left alone: no supply opening is added. The choice of a tilted window is
    // still reset, from 1 to -1, in category 3 too.
    room(1, 1).RLOeffBerE[1].OeffBerAuswahl = sel(1);
    P_LvbPrepare(1);
    EXPECT_EQ(room(1, 1).RLOeffBerE[1].OeffBerAuswahl.Code, -1);
    EXPECT_EQ(room(1, 1).RZulArtE.Code, -1);
}

// ---- result tables and commands ----------------------------------------------------------

TEST(NetworkVerdicts, MessageIdsByCategoryKindAndGrade)
{
    // This test runs without the fixture, so it resets the project itself.
    reset_engine_project();
    struct Case {
        bool supply;
        int category, kindOrCount, grade;
        const char* id;
    };
    // In these cases the last digit carries the grade, 3 for passed and 1 for failed. Grade 0
    // gives no text at all, and the prefix of an empty string is again empty, which matches the
    // empty id.
    const Case cases[] = {
        {true, 1, 1, 1, "M90313"},  {true, 1, 1, -1, "M90311"}, {true, 2, 3, 1, "M90363"},
        {true, 3, 0, -1, "M90361"}, {true, 4, 2, 1, "M90323"},  {true, 1, 1, 0, ""},
        {false, 1, 1, -1, "M90411"}, {false, 1, 3, 1, "M90423"}, {false, 3, 1, 1, "M90473"},
        {false, 0, 2, -1, "M90421"}, {false, 2, 1, 0, ""},
    };
    for (const Case& c : cases) {
        std::string t;
        if (c.supply)
            P_LvbSupplyVerdictText(c.category, c.kindOrCount, c.grade, t);
        else
            P_LvbApplianceVerdictText(c.category, c.kindOrCount, c.grade, t);
        EXPECT_EQ(t.substr(0, 6), c.id) << c.supply << " " << c.category << " " << c.kindOrCount << " " << c.grade;
    }
}

std::string all_tables(int a)
{
    std::string out;
    // Group 0 has a single list, groups 1 and 2 have nine each, which makes 19 in all. The heading
    // is written for empty lists too, so a table that moves to another position shows up in the
    // golden file.
    for (int i = 0; i <= 2; ++i)
        for (int j = 1; j <= (i == 0 ? 1 : 9); ++j) {
            const auto& list = LvbResultLists[a](i, j);
            out += "[" + std::to_string(i) + "," + std::to_string(j) + "]\n";
            for (const std::string& line : list) out += line + "\n";
            // Every line reads back as a row of the result page.
            EXPECT_EQ(vx::read_result_rows(list, {}).size(), list.size());
        }
    return out;
}

TEST_F(Scenario, TablesBeforeAndAfterSizing)
{
    ASSERT_TRUE(f_LvbCalcOne(1));
    std::string out = all_tables(1);
    // Sizing clears the result, so the second calculation is needed before the tables are read
    // again. Both states go into one golden file, separated by a marker line.
    P_LvbPrepare(1);
    ASSERT_TRUE(f_LvbCalcOne(1));
    out += "-- sized --\n" + all_tables(1);
    expect_golden_file("golden/air_network_one_room.txt", out);

    // The appliance rows are shown in m3/h: 50 kW reads 80, 20 kW 32.
    const auto rows = vx::read_result_rows(LvbResultLists[1](2, 1), {});
    // The first row of kind N is the total. Its presence and its number of cells are asserted
    // first, because the checks after that read cells 1 to 3.
    const auto total = std::find_if(rows.begin(), rows.end(), [](const vx::TResultRow& r) { return r.Kind == "N"; });
    ASSERT_NE(total, rows.end());
    ASSERT_GE(total->Cells.size(), 4u);
    EXPECT_EQ(total->Cells[1], "[@F+]80");
    EXPECT_EQ(total->Cells[2], "[@F+]32");
    EXPECT_EQ(vx::grade_mark_value(total->Cells[3]), 1);
}

TEST_F(Scenario, TablesOfAThreeRoomNetwork)
{
    net(1).LvbKategorie = sel(3);
    use_room(1, 2, 50, 1); // one air space with room 1
    use_room(1, 3, 40, 1); // two openings into room 1
    room(1, 2).RVolE = num(20.0);
    room(1, 3).RVolE = num(15.0);
    room(1, 3).xRFenVorhE = yes();
    fireplace(1, 3, 1, 30, 8.0);
    room(1, 3).RZusAblE[1].Kategorie = sel(1);
    room(1, 3).RZusAblE[1].Volstrom = num(40.0);
    ASSERT_TRUE(f_LvbCalcOne(1));
    expect_golden_file("golden/air_network_three_rooms.txt", all_tables(1));
}

TEST_F(Scenario, CategoryTwoTablesSpeakOfSupplyAirAndShowNoRoomRows)
{
    net(1).LvbKategorie = sel(2);
    room(1, 1).RVolE = num(20.0);
    // The sizing gives the category 2 network both its ways first, so that the tables describe a
    // network with openings.
    P_LvbPrepare(1);
    ASSERT_TRUE(f_LvbCalcOne(1));
    const auto& summary = LvbResultLists[1](0, 1);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary[0], "N;;;[@F+]T2214");
    for (const std::string& line : LvbResultLists[1](1, 1)) {
        EXPECT_EQ(line.find("T2514"), std::string::npos) << line;
        EXPECT_EQ(line.find("T2203"), std::string::npos) << line;
    }
}

// Two networks ask for their proof, so the tests can tell what a command did to each. The message
// log is shared state and is emptied, so that only messages of the running test are found.
class CalcCommands : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        net(2).Vbrluftnachweis = yes();
        room(2, 1).RVolE = num(40.0);
        vx::gTexts.MeldLog.clear();
    }
    bool message_shown(std::int64_t id) const
    {
        // rfind with position 0 is a test for the beginning of the text: a message counts when it
        // starts with M and the id.
        for (const auto& m : vx::gTexts.MeldLog)
            if (m.text.rfind("M" + std::to_string(id), 0) == 0) return true;
        return false;
    }
};

TEST_F(CalcCommands, NothingDueOpensNoProgressRun)
{
    net(1).Vbrluftnachweis = no();
    net(2).Vbrluftnachweis = no();
    // The run counter is compared with its value before the call, since earlier tests may have
    // raised it. Having nothing to do still counts as success.
    const int runs = vx::gProgress.Runs;
    EXPECT_TRUE(f_LvbCalcAll());
    EXPECT_EQ(vx::gProgress.Runs, runs);
}

TEST_F(CalcCommands, AllDueNetworksAreComputedInOneRun)
{
    EXPECT_TRUE(f_LvbCalcAll());
    // Network 1 fails its proof as in the unsized scenario, and the command still returns true.
    // For network 2 it only matters that it was calculated, whatever its grade.
    EXPECT_EQ(WerzResultFlags[1], -1);
    EXPECT_NE(WerzResultFlags[2], 0);
    EXPECT_FALSE(f_ProgressBusy());
    EXPECT_FALSE(LvbResultLists[2](0, 1).empty());
}

TEST_F(CalcCommands, CheckErrorStopsEverythingAndTheAnswerOpensTheCheckPage)
{
    // A volume of 0 in network 2 is the check error. Network 1 is in order and comes first, yet
    // its flag must stay 0, so the checks run before anything is calculated.
    room(2, 1).RVolE = num(0.0);
    // The declined answer has to come first: it expects LvbAuswahl still at 0, and the accepted
    // one sets it to 2, the network with the error. Accepting also swaps the two display switches
    // to show errors and hide warnings.
    for (bool ok : {false, true}) {
        vx::gTexts.MeldAnswer = ok;
        CheckShowErrors = code(1);
        CheckShowWarnings = code(2);
        EXPECT_FALSE(f_LvbCalcAll());
        EXPECT_TRUE(message_shown(10100));
        EXPECT_EQ(WerzResultFlags[1], 0);
        EXPECT_EQ(CheckShowErrors.Code, ok ? 2 : 1);
        EXPECT_EQ(CheckShowWarnings.Code, ok ? 1 : 2);
        EXPECT_EQ(EDaten.LvbAuswahl.Code, ok ? 2 : 0);
        EXPECT_FALSE(f_LvbCalcOne(2));
        EXPECT_EQ(WerzResultFlags[2], 0);
    }
    vx::gTexts.MeldAnswer = true;
}

TEST_F(CalcCommands, CancelledRunLeavesTheRemainingNetworksUncomputed)
{
    int steps = 0;
    vx::gProgress.PendingInput = [&] {
        // The hook is called repeatedly while the command works. The fifth call falls after
        // network 1 is finished and before network 2 is, so a change in how often the calculation
        // calls it can move the cancel to another place.
        if (++steps == 5) P_ProgressCancel(false);
    };
    EXPECT_FALSE(f_LvbCalcAll());
    // The hook refers to the local counter, so it must be gone before the test ends. It is removed
    // before the second command, which then runs through without it.
    vx::gProgress.PendingInput = nullptr;
    EXPECT_FALSE(f_ProgressActive()); // the command ended its run
    EXPECT_EQ(WerzResultFlags[1], -1);
    EXPECT_EQ(WerzResultFlags[2], 0);
    // The next command computes what is left.
    EXPECT_TRUE(f_LvbCalcAll());
    EXPECT_NE(WerzResultFlags[2], 0);
}

} // namespace
