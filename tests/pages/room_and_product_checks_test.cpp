// Checks of the installation rooms and of the products against the fuels and
// the calculation results: the supply-air device of rooms under positive
// pressure, the distance row of pipe-in-shaft products, the corrosion class
// against the fuel, the draught diverters outside their heat generators and
// the supply-air requirement of a room.
#include "calc/record/calc_data.h"
#include "calc/record/calc_record.h"
#include "calc/record/load_cases.h"
#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "pages/after_calculation_check.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "shell/editions/editions.h"
#include "texts/texts_state.h"

#include "calc/run/run_projects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vx::test::num;
using vx::test::sel;

std::vector<std::string> check_fields(const std::string& line)
{
    std::vector<std::string> f(1);
    for (char c : line) {
        if (c == ';')
            f.emplace_back();
        else
            f.back() += c;
    }
    return f;
}

// The check-list line of message m (its explanation id is m + 1); empty when
// there is none.
std::vector<std::string> line_of(std::int32_t m)
{
    for (const std::string& line : CheckList) {
        auto f = check_fields(line);
        if (f.size() > 18 && f[18] == std::to_string(m + 1)) return f;
    }
    return {};
}

bool has_notice(int list, std::int64_t n)
{
    const THinweis& h = HinweisListen[list];
    for (int k = 1; k <= h.Count; ++k)
        if (h.Numbers[k] == n) return true;
    return false;
}

// The gas boiler of the input-check tests: one installation room, a
// connecting piece and one chimney section.
void gas_boiler()
{
    vx::test::ProjectBuilder b;
    vx::test::single_gas_boiler(b);
    b.heater(1, 20, 400, 5);
    TWerzE& w = EDaten.WerzE[1];
    w.mW[2] = num(0.0105);
    w.Co2W[2] = num(0.09);
    w.QSAuto = vx::test::no();
    w.QS[1] = vx::test::round_section(0.13);
}

class RoomAndProductChecks : public ::testing::Test {
protected:
    void SetUp() override { gas_boiler(); }
    void TearDown() override { vx::reset_edition_state(); }
};

TEST_F(RoomAndProductChecks, RoomsUnderPositivePressureNeedAnAirDevice)
{
    // Air from the room, no annular gap that could bring it: a heat
    // generator with positive pressure at its outlet or a second fan in the
    // flue asks for a supply-air or an exhaust-air device in its room.
    struct Row {
        const char* what;
        bool positive, secondFan, airFromOutside;
        std::int32_t supply, exhaust, edition;
        std::int32_t expected; // 0 none
    };
    const Row rows[] = {
        {"negative pressure", false, false, false, 1, 1, 0, 0},
        {"positive pressure, no device", true, false, false, 1, 1, 0, 50850},
        {"second fan, no device", false, true, false, 1, 1, 0, 50850},
        {"air from outside", true, false, true, 1, 1, 0, 50852},
        {"supply-air device", true, false, false, 12, 1, 0, 0},
        {"exhaust-air device", true, false, false, 1, 13, 0, 0},
        {"customer edition", true, false, false, 1, 1, 90, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        gas_boiler();
        EditionCode = r.edition;
        // A fan appliance keeps the positive pressure it states.
        EDaten.WerzE[1].MitGeblaese = vx::test::yes();
        EDaten.WerzE[1].PW[2] = num(r.positive ? -20 : 5);
        TKonzepE& k = EDaten.KonzepE;
        if (r.secondFan) {
            k.VEVVorh = vx::test::yes();
            k.VEV.Hersteller = sel(5);
            k.VEV.Typ = sel(7);
        }
        k.Luftversorgung = sel(r.airFromOutside ? 2 : 1);
        k.Luftfuehrung = sel(r.airFromOutside ? 23 : 11);
        TRaumE& room = EDaten.LvbE[1].RaumE[1];
        room.RZulArtE = sel(r.supply);
        room.RAblArtE = sel(r.exhaust);
        f_CheckInput(true, true);
        for (std::int32_t m : {50850, 50852}) {
            const auto f = line_of(m);
            EXPECT_EQ(!f.empty(), m == r.expected) << m;
            if (f.empty()) continue;
            EXPECT_EQ(f[11], "50");  // page of the installation room
            EXPECT_EQ(f[12], "1");   // room 1
            EXPECT_EQ(f[17], "3");   // an error
            EXPECT_EQ(f[15], f_CheckRecordIdentity(&room.RZulArtE));
        }
    }
}

// Two installation rooms, each with one solid-fuel boiler on its own strand;
// only the boiler of network 1 is above 50 kW. Rooms are stored in reverse,
// so room 2 is network 1: its sum, its category and its finding all belong
// to network 1, whatever the category of the other network.
TEST_F(RoomAndProductChecks, SolidFuelOutputOfARoomAgainstItsOwnNetwork)
{
    struct Row {
        const char* what;
        std::int32_t cat1, cat2; // LvbKategorie of networks 1 and 2
        bool finding;
    };
    const Row rows[] = {
        {"network 1 of category 2", 2, 1, false},
        {"network 1 of another category", 1, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        vx::test::ProjectBuilder b;
        b.strand(1).strand(1).chimney(1).air(1, 11).site(200, 258);
        b.sets(60, {vx::test::letters({1}), vx::test::letters({2})});
        b.sets(49, {vx::test::letters({1}), vx::test::letters({2})}).finish();
        ASSERT_EQ(f_WARaumCount(), 2);
        b.heater(f_WerzSetOfLetter(1), 60, 450, 10, 50, 80);
        b.heater(f_WerzSetOfLetter(2), 20, 450, 10, 50, 80);
        ASSERT_EQ(f_WARaumOfLetter(1), 1);
        EDaten.LvbE[1].LvbKategorie = sel(r.cat1);
        EDaten.LvbE[2].LvbKategorie = sel(r.cat2);
        f_CheckInput(true, true);
        const auto f = line_of(60140);
        EXPECT_EQ(!f.empty(), r.finding);
        if (f.empty()) continue;
        EXPECT_EQ(f[12], "2"); // room 2 ...
        EXPECT_EQ(f[15], f_CheckRecordIdentity(&EDaten.LvbE[1].LvbKategorie)); // ... is network 1
    }
}

TEST_F(RoomAndProductChecks, PipeInShaftClassifiedForThePipeNeedsItsDistance)
{
    // A pipe-in-shaft chimney product whose designation is given for the
    // inner pipe asks for the distance row; an unclassified one does not.
    CommonData0.AlterSystemKlass[2] = sel(1);
    TAKManE& p = EDaten.AKManE[f_SManSetOfLetter(1)];
    const struct {
        std::int32_t category, klassifiz, xxl;
        bool error;
    } rows[] = {{36001, 1, -1, true}, {36001, 1, 1090, false}, {36001, 2, -1, false}, {30001, 1, -1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.category * 10 + r.klassifiz);
        p.Kategorie = sel(r.category);
        p.KlassifizFuer = sel(r.klassifiz);
        p.XXL = sel(r.xxl);
        p.XXL.Text = r.xxl == -1 ? "" : "90";
        f_CheckInput(true, true);
        const auto f = line_of(50806);
        EXPECT_EQ(!f.empty(), r.error);
        if (f.empty()) continue;
        EXPECT_EQ(f[11], "109");
        EXPECT_EQ(f[15], f_CheckRecordIdentity(&p.XXL));
    }
}

TEST_F(RoomAndProductChecks, CorrosionClassAgainstTheFuel)
{
    // Solid fuel through a chimney that resists condensate but only corrosion
    // class 1: a notice, pellets with a catalogue product approved for them
    // the pellet notice. Without condensate resistance the class is compared
    // with the fuel group where the designation shows it.
    CommonData0.AlterSystemKlass[2] = sel(1);
    TAKManE& p = EDaten.AKManE[f_SManSetOfLetter(1)];
    TWerzE& w = EDaten.WerzE[1];
    struct Row {
        const char* what;
        std::int32_t fuel, korr, fu, fuPellets;
        double tmax;
        bool catalogue;
        std::int64_t notice;
        bool warns;
    };
    const Row rows[] = {
        {"wood, class 1, wet", 50, 1, 2, 1, 673, false, 92492, false},
        {"pellets, class 2, wet, approved", 85, 2, 2, 2, 673, true, 92493, false},
        {"pellets, not from the catalogue", 85, 2, 2, 2, 673, false, 92492, false},
        {"wood, class 1, dry", 50, 1, 1, 1, 673, false, 0, true},
        {"wood, class 3, dry", 50, 3, 1, 1, 673, false, 0, false},
        {"gas, class 1, dry", 20, 1, 1, 1, 673, false, 0, false},
        {"oil, class 1, dry", 10, 1, 1, 1, 673, false, 0, true},
        // Pellets through a class-2 product for 400 K and more pass; below
        // 400 K, or with wood, class 2 is below the fuel group.
        {"pellets, class 2, dry, 400 K", 85, 2, 1, 1, 400, false, 0, false},
        {"pellets, class 2, dry, 390 K", 85, 2, 1, 1, 390, false, 0, true},
        {"wood, class 2, dry, 400 K", 50, 2, 1, 1, 400, false, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CheckList.clear();
        WarningCount = 0;
        P_ClearAllHinweis();
        w.Brennstoff = sel(r.fuel);
        p.Korr = sel(r.korr);
        p.FU = sel(r.fu);
        p.FUPellets = sel(r.fuPellets);
        p.Tmax = num(r.tmax);
        p.Hersteller = sel(r.catalogue ? 5 : 0);
        p.Typ = sel(r.catalogue ? 7 : 0);
        f_CheckAfterCalculation(true);
        EXPECT_EQ(has_notice(0, 92492), r.notice == 92492);
        EXPECT_EQ(has_notice(0, 92493), r.notice == 92493);
        const auto f = line_of(50864);
        EXPECT_EQ(!f.empty(), r.warns);
        EXPECT_TRUE(line_of(50866).empty()); // one heat generator
        if (f.empty()) continue;
        EXPECT_EQ(f[10], "1"); // the heat generator's letter
        EXPECT_EQ(f[11], "106");
        EXPECT_EQ(f[15], f_CheckRecordIdentity(&p.Korr));
    }
}

TEST_F(RoomAndProductChecks, DraughtDiverterOutsideItsHeatGeneratorWithSeveralHeatGenerators)
{
    vx::test::two_oil_boilers();
    const std::int32_t set = f_WerzSetOfLetter(2);
    TWerzE& w = EDaten.WerzE[set];
    TRSS& r = EDaten.RSSE[set];
    const std::int64_t notice = 9000000001, makerNotice = 9000470100;
    const struct {
        const char* what;
        bool fan;
        std::int32_t vorh, inside, maker;
        bool notices, makers;
    } rows[] = {
        {"outside, fan", true, 2, 1, 5, true, false},
        {"outside, fan, that maker", true, 2, 1, 47, true, true},
        {"inside the heat generator", true, 2, 2, 47, false, false},
        {"no diverter", true, 1, 1, 47, false, false},
        {"heat generator without fan", false, 2, 1, 47, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        P_ClearAllHinweis();
        w.MitGeblaese = row.fan ? vx::test::yes() : vx::test::no();
        r.Vorh.Code = row.vorh;
        r.ImWErz.Code = row.inside;
        r.Hersteller = sel(row.maker);
        f_CheckAfterCalculation(true);
        for (int list : {0, 7, 40}) {
            EXPECT_EQ(has_notice(list, notice), row.notices) << list;
            EXPECT_EQ(has_notice(list, makerNotice), row.makers) << list;
        }
    }
    // One heat generator never gets the notices.
    gas_boiler();
    P_ClearAllHinweis();
    EDaten.WerzE[1].MitGeblaese = vx::test::yes();
    EDaten.RSSE[1].Vorh.Code = 2;
    EDaten.RSSE[1].ImWErz.Code = 1;
    f_CheckAfterCalculation(true);
    EXPECT_FALSE(has_notice(0, notice));
}

TEST_F(RoomAndProductChecks, FlueGasTemperatureOfTheCaseVariant)
{
    // The case compared computes in temperature variant 0: its upper
    // flue-gas temperature counts, not the one of variant 1.
    TAKManE& p = EDaten.AKManE[f_SManSetOfLetter(1)];
    p.Tmax = num(350);
    const struct {
        double variant0, variant1;
        bool warns;
    } rows[] = {{500, 300, true}, {300, 500, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.variant0);
        CheckList.clear();
        WarningCount = 0;
        for (int c = 0; c <= 15; ++c) {
            BDaten.Ber[c].ItemWand[1].TOb[0] = r.variant0;
            BDaten.Ber[c].ItemWand[1].TOb[1] = r.variant1;
        }
        f_CheckAfterCalculation(true);
        const auto f = line_of(50862);
        EXPECT_EQ(!f.empty(), r.warns);
        if (f.empty()) continue;
        EXPECT_EQ(f[11], "106");
    }
}

TEST_F(RoomAndProductChecks, SupplyAirRequirementAboveFiveHundredPascals)
{
    const struct {
        std::int32_t luftversorgung;
        double need;
        bool warns;
    } rows[] = {{1, 499.5, false}, {1, 499.6, true}, {2, 800, false}};
    st[192] = "Installation room";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.need);
        CheckList.clear();
        WarningCount = 0;
        EDaten.KonzepE.Luftversorgung = sel(r.luftversorgung);
        for (int c = 0; c <= 15; ++c) BDaten.Ber[c].WerzErg[1].ZuluftBedarf = 0;
        BDaten.Ber[f_NLCaseMode()].WerzErg[1].ZuluftBedarf = r.need;
        f_CheckAfterCalculation(true);
        const auto f = line_of(9000);
        EXPECT_EQ(!f.empty(), r.warns);
        if (f.empty()) continue;
        // The room is named in the window's language.
        EXPECT_NE(f[7].find("Installation room 1"), std::string::npos) << f[7];
        EXPECT_EQ(f[11], "61");
        EXPECT_EQ(f[12], "1");
        EXPECT_EQ(f[15], f_CheckRecordIdentity(&EDaten.WerzE[1].KategorieVorwahl));
    }
}

} // namespace
