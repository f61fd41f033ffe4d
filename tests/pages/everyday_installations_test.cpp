// Installations heating engineers bring every day, designed through the
// pages as a user designs them (PageJourney): each computes or its input
// check names what to change, and the values of its heat generators add up
// on the page as in the run.
#include "air/air_service.h"
#include "calc/calc_service.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/run/flow_solver.h"
#include "calc/run/run_reasons.h"
#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "pages/check_list.h"
#include "pages/result_invalidation.h"
#include "texts/lists/selection_lists.h"
#include "pages/variant_calculation.h"
#include "core/ids/action_codes.h"
#include "core/text/text_helpers.h"

#include "support/boiler_families.h"
#include "support/env_testing.h"
#include "support/everyday_sweep.h"
#include "support/heater_value_faults.h"
#include "support/page_journey.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

namespace everyday_installations_test {

using vx::test::PageJourney;

class EverydayInstallations : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        journey = std::make_unique<PageJourney>(prog);
        ASSERT_TRUE(journey->ok()) << faults();
    }
    void TearDown() override
    {
        journey.reset();
        ProgramRootTest::TearDown();
    }
    std::string faults() const { return journey->faults_text(); }
    // A plastic liner of the flue size in a round shaft, a connecting piece
    // of 1 m, the site München: typed and picked as a user does.
    static void liner_in_shaft(PageJourney& j, const char* flue, const char* shaft, const char* height)
    {
        j.open(page_id::ConnectorProduct);
        j.type(j.row_by_id(page_id::ConnectorProduct, 8210), flue);
        j.open(page_id::ConnectorGeometry);
        j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), "1");
        j.open(page_id::ChimneyProduct);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), 36001);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), 5);
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210), flue);
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210, 2), shaft);
        j.open(page_id::ChimneyGeometry);
        j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), height);
        j.open(page_id::Site);
        j.pick(page_id::Site, &CommonData0.GeoOrt, 1080331);
    }
    // The check's findings and the reason of a run without results.
    static std::string outcome() { return vx::test::check_outcome(); }
    // The text the page shows in the row bound to the record.
    std::string shown(int page, TValueRec rec)
    {
        const TMV* r = journey->row(page, rec);
        return r ? r->Text : std::string();
    }
    // Heat generator `letter` from the generic catalogue on the heater page
    // (type 0: category and maker only).
    void catalogue_heater(int letter, std::int32_t category, std::int32_t type)
    {
        PageJourney& j = *journey;
        j.open(page_id::Heater, letter);
        j.pick(j.row_by_id(page_id::Heater, 6010), category);
        j.pick(j.row_by_id(page_id::Heater, 6020), 5);
        if (type > 0) j.pick(j.row_by_id(page_id::Heater, 6030), type);
    }
    // The gas boiler with draught diverter of 24 kW and the pellet stove
    // of 10 kW, each on its own connecting piece of `connector` m, on one
    // insulated stainless chimney of 8 m and 150 mm in Dresden.
    void boiler_and_stove(const std::string& stoveConnector = "1")
    {
        PageJourney& j = *journey;
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &EDaten.KonzepE.xAnzE, 2);
        catalogue_heater(1, 40, 3);
        catalogue_heater(2, 57, 3);
        for (int v = 1; v <= 2; ++v) {
            j.open(page_id::ConnectorProduct, v);
            j.type(j.row_by_id(page_id::ConnectorProduct, 8210), v == 1 ? "130" : "80");
            j.open(page_id::ConnectorGeometry, v);
            j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), v == 1 ? "1" : stoveConnector);
        }
        vx::test::stainless_chimney_150(j);
        j.open(page_id::Site);
        j.pick(page_id::Site, &CommonData0.GeoOrt, 1001067);
    }
    std::unique_ptr<PageJourney> journey;
};

// A room-sealed gas condensing boiler of 24 kW turned down to 20 kW, its
// plastic liner in an existing shaft of 14 m, the combustion air coming
// down the shaft's annular gap, in Munich. The boiler's concentric spigot
// comes with it from the catalogue: the check asks for nothing more, and
// the run computes.
TEST_F(EverydayInstallations, CondensingBoilerWithAPlasticLinerInAnExistingShaft)
{
    PageJourney& j = *journey;
    TKonzepE& k = EDaten.KonzepE;
    j.open(page_id::Concept);
    j.pick(page_id::Concept, &k.Luftversorgung, 2);
    j.pick(page_id::Concept, &k.Luftfuehrung, 21);

    catalogue_heater(1, 70, 2);
    TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    j.open(page_id::HeaterData);
    j.type(page_id::HeaterData, &boiler.QN[2], "20");
    // The heat input, the flue gas and the combustion air follow the
    // output on the page at once (before: 24,74 kW and 11,6 g/s kept). The
    // flue gas is what 20,61 kW burn at the 8,9 % CO2 of that output, with
    // the catalogue's measured-to-burnt ratio between its loads.
    EXPECT_EQ(shown(page_id::HeaterData, &boiler.QF[2]), "20,61");
    EXPECT_EQ(shown(page_id::HeaterData, &boiler.mW[2]), "9,75");
    for (const std::string& f : vx::test::heater_value_faults(f_WerzSetOfLetter(1))) ADD_FAILURE() << f;

    liner_in_shaft(j, "80", "200", "14");
    ASSERT_TRUE(j.Faults.empty()) << faults();

    j.compute();
    EXPECT_EQ(ErrorCount, 0) << outcome();
    EXPECT_TRUE(ResultsValid) << outcome();
    // The run takes the values the page showed.
    EXPECT_DOUBLE_EQ(boiler.QF[2].Value, 20.61);
    EXPECT_DOUBLE_EQ(boiler.mW[2].Value, 0.00975);
    for (const std::string& f : vx::test::heater_value_faults(f_WerzSetOfLetter(1))) ADD_FAILURE() << f;
}

// Choosing the appliance gives the installation what it needs: a fan that
// pushes the flue gas under positive pressure gives its installation room
// a supply-air opening when the air comes from the room (before: the first
// F8 was refused for it), and none when the air comes down the annular gap,
// where the appliance takes the air connection; an appliance without fan
// asks for nothing.
TEST_F(EverydayInstallations, ChoosingTheApplianceGivesItsRoomAndAirConnectionWhatItNeeds)
{
    // The supply-air opening is not asked of a room-sealed installation:
    // before its chimney is chosen no annular gap carries air yet, and the
    // derivation gives the room one, which the room-sealed run does not use.
    const struct {
        const char* name;
        std::int32_t category, type;
        bool roomSealed;
        std::optional<bool> supplyAir; // the room's supply-air opening after the choice
        bool airConnection;            // the appliance's air connection after the choice
    } cases[] = {
        {"condensing boiler (concentric spigot), air from the room", 70, 2, false, true, true},
        {"fan-burner gas boiler, air from the room", 20, 11, false, true, false},
        {"fan-burner gas boiler, air from the annular gap", 20, 11, true, std::nullopt, true},
        {"gas boiler with draught diverter", 40, 3, false, false, false},
    };
    PageJourney& j = *journey;
    TKonzepE& k = EDaten.KonzepE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        j.new_project();
        if (c.roomSealed) {
            j.open(page_id::Concept);
            j.pick(page_id::Concept, &k.Luftversorgung, 2);
            j.pick(page_id::Concept, &k.Luftfuehrung, 21);
        }
        catalogue_heater(1, c.category, c.type);
        ASSERT_TRUE(j.Faults.empty()) << faults();
        const TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(1)];
        if (c.supplyAir) {
            EXPECT_EQ(f_RaumHasZulDevice(1, 1), *c.supplyAir) << EDaten.LvbE[1].RaumE[1].RZulArtE.Code;
        }
        EXPECT_EQ(e.WLAVorh.Code == 2, c.airConnection) << e.WLAVorh.Code;
    }
}

// A fan-burner gas boiler of 45 kW, room-sealed with its air from the
// annular gap of a plastic liner: the catalogue line gives no size of its
// air connection and takes its sections automatically, so the data page
// shows no row for the air inlet. The check's line leads to the switch of
// the automatic sections, which the page shows; turned off, the air inlet's
// row appears, and with its size typed the run computes.
TEST_F(EverydayInstallations, ARoomSealedApplianceWithoutAnAirInletSizeIsLedToWhereItIsTyped)
{
    PageJourney& j = *journey;
    TKonzepE& k = EDaten.KonzepE;
    j.open(page_id::Concept);
    j.pick(page_id::Concept, &k.Luftversorgung, 2);
    j.pick(page_id::Concept, &k.Luftfuehrung, 21);
    catalogue_heater(1, 20, 11);
    TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    ASSERT_EQ(boiler.QSAuto.Code, 2);
    liner_in_shaft(j, "130", "250", "10");
    ASSERT_TRUE(j.Faults.empty()) << faults();

    j.compute();
    ASSERT_GE(ErrorCount, 1) << outcome();
    for (const std::string& line : CheckList) {
        if (f_StrToIntDef(f_SemiField(line, 1), 0) / 100000 != 3) continue;
        SCOPED_TRACE(line);
        EXPECT_EQ(f_StrToIntDef(f_SemiField(line, 19), 0), 50635); // the explanation of 50634
        ASSERT_EQ(f_StrToIntDef(f_SemiField(line, 12), 0), page_id::HeaterAuxiliary);
        EXPECT_EQ(f_SemiField(line, 16), f_CheckRecordIdentity(&boiler.QSAuto));
        // The switch is where the jump lands: the finding says to untick it.
        EXPECT_EQ(f_SemiField(line, 11), f_MeldText(97310));
    }
    j.open(page_id::HeaterAuxiliary, 1);
    ASSERT_NE(j.row(page_id::HeaterAuxiliary, &boiler.QSAuto), nullptr) << faults();
    EXPECT_EQ(j.row(page_id::HeaterAuxiliary, &boiler.QS[2].QX), nullptr);
    j.Faults.clear();
    j.pick(page_id::HeaterAuxiliary, &boiler.QSAuto, 1);
    j.type(page_id::HeaterAuxiliary, &boiler.QS[2].QX, "200");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    j.compute();
    EXPECT_EQ(ErrorCount, 0) << outcome();
    EXPECT_TRUE(ResultsValid) << outcome();
}

// A gas boiler with draught diverter of 24 kW and a pellet stove of 10 kW on
// one insulated stainless chimney of 8 m, each on its own inlet, in
// Dresden. The stove's flue gas is the catalogue's 8,8 g/s on its page and
// in the run (before: 9,04 g/s in the run, its catalogue fuel read as
// another).
TEST_F(EverydayInstallations, GasBoilerAndPelletStoveOnOneStainlessChimney)
{
    PageJourney& j = *journey;
    boiler_and_stove();
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(2)];
    j.open(page_id::HeaterData, 2);
    EXPECT_EQ(shown(page_id::HeaterData, &stove.mW[2]), "8,8");
    ASSERT_TRUE(j.Faults.empty()) << faults();

    j.compute();
    EXPECT_EQ(ErrorCount, 0) << outcome();
    EXPECT_TRUE(ResultsValid) << outcome();
    EXPECT_DOUBLE_EQ(stove.mW[2].Value, 0.0088);
    for (int w = 1; w <= 2; ++w)
        for (const std::string& f : vx::test::heater_value_faults(f_WerzSetOfLetter(w))) ADD_FAILURE() << f;
}

// A concentric air-flue system of the generic maker (80/125) whose flue
// pipe the user types wider: the outer pipe, left at the product's size,
// would no longer hold it (before: the check refused 121 of 2,000 sweep
// installations with "annular gap smaller than the smallest allowed"). The
// outer section follows the typed pipe with the smallest gap; a size typed
// into the outer row itself stays as typed, and a pipe that does not fit
// it is the check's finding on that row.
TEST_F(EverydayInstallations, AnOuterPipeFollowsAWiderFluePipeButKeepsWhatIsTyped)
{
    PageJourney& j = *journey;
    catalogue_heater(1, 40, 3);
    j.open(page_id::ChimneyProduct, 1);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), 30002);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), 7);
    const int a = f_SManSetOfLetter(1);
    TAKManE& p = EDaten.AKManE[a];
    ASSERT_TRUE(f_AKManTwoSections(a) && f_AKManIsShaftWithPipe(a)) << p.Kategorie.Code;
    const int outer = f_AKManOuterSection(a);
    struct Step {
        const char* what;
        int nth; // 1 the flue pipe's row, 2 the outer pipe's
        const char* typed;
        double outerSide; // m, what the outer section holds afterwards
    };
    const Step steps[] = {
        {"the flue pipe typed wider: the outer follows", 1, "200", 0},
        {"a narrower flue pipe leaves the outer as it is", 1, "150", -1},
        {"the outer typed smaller than the pipe stays as typed", 2, "150", 0.15},
    };
    double before = p.QS[outer].QX.Value;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210, st.nth), st.typed);
        j.open(page_id::ChimneyProduct, 1);
        if (st.outerSide > 0) {
            EXPECT_DOUBLE_EQ(p.QS[outer].QX.Value, st.outerSide);
        } else if (st.outerSide < 0) {
            EXPECT_DOUBLE_EQ(p.QS[outer].QX.Value, before);
        } else {
            EXPECT_GE(f_RoundDecimals(4, f_AKManAnnularGap(a)), f_AKManMinAnnularGap(a)) << p.QS[outer].QX.Value;
        }
        before = p.QS[outer].QX.Value;
    }
    ASSERT_TRUE(j.Faults.empty()) << faults();
    // 150 mm with its walls in an outer pipe of 150 mm: the check names the
    // outer pipe's size as what to change.
    f_CheckInput(true, true);
    bool named = false;
    for (const std::string& l : CheckList)
        if (f_SemiField(l, 16) == f_CheckRecordIdentity(&p.QS[outer].QX) && f_StrToIntDef(f_SemiField(l, 18), 0) == 3)
            named = true;
    EXPECT_TRUE(named) << outcome();
}

// An oil boiler with a burner fan beside the gas boiler with draught
// diverter on one stainless chimney of only 100 mm (the installation the
// started program shows in German and English): the check finds nothing to
// refuse. Where the fan boiler fires at its nominal load it pushes the gas
// boiler's flue gas back: that boiler discharges nothing (its diverter
// spills), and the proof says so in its grades (pressure condition and
// backflow of heat generator 2 not met) instead of leaving cases without a
// result. No case heats the spilling boiler's gas above its own outlet
// temperature.
TEST_F(EverydayInstallations, AFanBoilerBesideADraughtDiverterBoilerOnANarrowChimneySaysWhatToChange)
{
    PageJourney& j = *journey;
    boiler_and_stove();
    catalogue_heater(1, 20, 11);
    catalogue_heater(2, 40, 3);
    // Every installation room gets its supply-air opening, as the input
    // check asks under positive pressure.
    vx::test::give_rooms_supply_air(j);
    j.open(page_id::ChimneyProduct, 1);
    j.type(j.row_by_id(page_id::ChimneyProduct, 8210), "100");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    j.compute();
    EXPECT_TRUE(ResultsValid) << outcome();
    EXPECT_TRUE(vx::invalid_run_reasons().empty()) << outcome();
    EXPECT_LT(ResultGrades[result_type::Overview], 0);
    EXPECT_LT(ResultGrades[result_type::MassFlowAll], 0);
    EXPECT_LT(ResultGrades[result_type::Backflow], 0);
    constexpr int kAllAtNominalLoad = 1, kGasBoiler = 2;
    EXPECT_EQ(BDaten.Ber[kAllAtNominalLoad].WerzErg[kGasBoiler].mWerz, 0.0);
    const double outlet = EDaten.WerzE[f_WerzSetOfLetter(kGasBoiler)].TW[2].Value;
    for (int c = 0; c <= 123; ++c)
        if (f_CaseActive(c)) EXPECT_LE(BDaten.Ber[c].WerzErg[kGasBoiler].TW, outlet) << "case " << c;
}

// Appliances on one chimney whose pressure balance does not close, as the
// sweep of everyday installations met them: three fan appliances on 20 m
// of an 80 mm liner, where the others' flue gas holds one back by friction
// (a larger cross-section helps: the reason leads to its connecting piece);
// a solid-fuel boiler and a gas boiler with fan burner on 25 m of the
// user's own 270 mm product on the outer wall, where the solid-fuel boiler
// alone at its lowest output gets no draught: its flue gas cools in the
// wide cold chimney to no lighter than the outside air, and a larger
// cross-section would make that worse (before: the reason asked for one;
// now it asks for a smaller or better insulated chimney and leads to the
// chimney's cross-section). The run names the heat generator and the
// difference left, and no balance in which it flows exists along its flow
// (the others balanced at each). The change each reason advises computes: the liner one
// size wider, the solid-fuel boiler's chimney 180 mm instead of 270 mm (at
// 200 mm it still gets no draught). Three condensing boilers on 4.5 m of an 80 mm air-flue
// system, where the pressures at one out of operation did not balance while
// another fired, compute: the chimney draws that boiler just above zero
// flow and pushes it back at a little more, and it balances at a small flow
// of its own.
TEST_F(EverydayInstallations, TwoAppliancesWhoseBalanceDoesNotCloseNameTheOneThatCannotDischarge)
{
    struct Case {
        const char* name;
        vx::test::TSweepInstallation s;
        std::int32_t message;
        bool firing;       // the heat generator named fires in its case
        std::uint8_t page; // where the reason leads
        int advised;       // mm: the chimney diameter the reason's advice leads to, which computes
    };
    const auto installation = [](std::vector<vx::test::TSweepHeater> heaters, int run, std::int32_t category,
                                 std::int32_t type, int own, int diameter, double height, double connector,
                                 int place) {
        vx::test::TSweepInstallation s;
        s.Heaters = std::move(heaters);
        s.Run = run;
        s.ChimneyCategory = category;
        s.ChimneyType = type;
        s.OwnType = own;
        s.Diameter = diameter;
        s.Height = height;
        s.ConnectorLength = connector;
        s.Place = place;
        return s;
    };
    vx::test::TSweepInstallation liner =
        installation({{60, 1, 1}, {20, 13, 1}, {70, 1, 0.8}}, 1, 36001, 5, 0, 80, 20, 0.7, 698);
    liner.ShaftSide = 180;
    const Case cases[] = {
        {"three fan appliances, 80 mm liner", liner, vx::kMsgCaseCannotDischarge, true, page_id::ConnectorProduct, 100},
        {"solid-fuel and fan-burner gas boiler, 270 mm",
         installation({{50, 2, 1}, {20, 1, 1}}, 2, 30002, 0, 193, 270, 25, 1.4, 333), vx::kMsgCaseNoBuoyancy, true,
         page_id::ChimneyProduct, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::test::design(*journey, c.s);
        ASSERT_TRUE(journey->Faults.empty()) << faults();
        journey->compute();
        ASSERT_FALSE(ResultsValid) << c.s.describe() << "\n" << outcome();
        const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
        int named = 0;
        for (const vx::TRunReason& r : reasons) {
            if (r.Message != c.message) continue;
            ++named;
            SCOPED_TRACE(vx::run_reason_text(r));
            // Its values: the case, the heat generators in operation, the
            // one named, the difference left.
            ASSERT_EQ(r.Values.size(), 4u);
            const int w = f_StrToIntDef(r.Values[2], 0);
            EXPECT_TRUE(w >= 1 && w <= static_cast<int>(c.s.Heaters.size())) << r.Values[2];
            const std::string firing = ", " + r.Values[1] + ",";
            EXPECT_EQ(firing.find(", " + r.Values[2] + ",") != std::string::npos, c.firing) << r.Values[1];
            EXPECT_NE(r.Values[3].find("Pa"), std::string::npos) << r.Values[3];
            EXPECT_EQ(r.Page, c.page);
            EXPECT_NE(r.Record, nullptr);
            EXPECT_FALSE(r.Place.empty());
            // No balance in which it flows was passed over: held at any
            // flow from 0.05 to 3 times its nominal one, the others
            // balanced at each, the chimney leaves it short by more than
            // the balance's tolerance (not a number: at no such flow do the
            // others keep flowing).
            vx::test::set_up_case_again(r.Case);
            double share = 0;
            const double most = vx::held_flow_draught(r.Case, w, share);
            EXPECT_FALSE(most >= -0.05) << "drawn by " << most << " Pa at " << share << " nominal flows";
        }
        EXPECT_GT(named, 0) << outcome();
        for (const vx::TRunReason& r : reasons)
            EXPECT_NE(r.Message, vx::kMsgCaseBalanceOpen) << vx::run_reason_text(r);
        // Each reason is a finding of the check, which leads to its field.
        EXPECT_EQ(ErrorCount, static_cast<std::int32_t>(reasons.size())) << outcome();
        vx::test::TSweepInstallation advised = c.s;
        advised.Diameter = c.advised;
        vx::test::design(*journey, advised);
        ASSERT_TRUE(journey->Faults.empty()) << faults();
        journey->compute();
        EXPECT_TRUE(ResultsValid) << advised.describe() << "\n" << outcome();
    }
    vx::test::design(*journey, installation({{70, 4, 1}, {70, 1, 1}, {70, 2, 0.8}}, 1, 31001, 7, 0, 80, 4.5, 2, 400));
    ASSERT_TRUE(journey->Faults.empty()) << faults();
    journey->compute();
    EXPECT_TRUE(ResultsValid) << outcome();
}

// A room-sealed gas boiler of 100 kW with fan burner on a concentric
// air-flue system, as the sweep of everyday installations met it: flue
// outlet 180 mm, air inlet typed 250 mm.
vx::test::TSweepInstallation room_sealed_fan_boiler()
{
    vx::test::TSweepInstallation s;
    s.Heaters = {{20, 14, 1}};
    s.RoomSealed = true;
    s.ChimneyCategory = 31001;
    s.ChimneyType = 6;
    s.Diameter = 60;
    s.Height = 13;
    s.ConnectorLength = 1.7;
    s.Place = 667;
    return s;
}

// The concentric connecting piece sits on the boiler's air-flue spigot: its
// outer pipe takes the size of the boiler's air inlet, whether the inlet
// is typed before the piece's page is first shown (the sweep's order) or
// after it (before: the outer pipe stayed at the flue pipe with 1 mm of
// gap, 184 mm, and the run found no state in which the air passes). An
// outer pipe left at the smallest gap or narrower than the inlet follows a
// new inlet; one typed wider stays.
TEST_F(EverydayInstallations, AConcentricConnectingPieceTakesTheBoilersAirInlet)
{
    PageJourney& j = *journey;
    vx::test::design(j, room_sealed_fan_boiler());
    ASSERT_TRUE(j.Faults.empty()) << faults();
    TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    const int a = f_VManSetOfLetter(1);
    ASSERT_TRUE(f_AKManTwoSections(a) && f_AKManIsShaftWithPipe(a)) << EDaten.AKManE[a].Kategorie.Code;
    TZahl& outer = EDaten.AKManE[a].QS[f_AKManOuterSection(a)].QX;
    EXPECT_DOUBLE_EQ(outer.Value, 0.25) << "the air inlet typed before the piece's page";
    j.compute();
    EXPECT_TRUE(ResultsValid) << outcome();

    const struct {
        const char* what;
        bool airInlet; // typed into the boiler's air inlet, else into the piece's outer pipe
        const char* typed;
        double outer; // m, the outer pipe afterwards
    } steps[] = {
        {"the outer pipe typed to the smallest gap around the flue pipe", false, "184", 0.184},
        {"the air inlet typed after the piece's page: the outer follows", true, "240", 0.24},
        {"the outer pipe typed wider", false, "300", 0.3},
        {"a narrower air inlet keeps the outer typed wider", true, "260", 0.3},
        {"a wider air inlet takes the outer along", true, "320", 0.32},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.what);
        if (st.airInlet) {
            j.open(page_id::HeaterAuxiliary, 1);
            j.type(page_id::HeaterAuxiliary, &boiler.QS[2].QX, st.typed);
        } else {
            j.open(page_id::ConnectorProduct, 1);
            j.type(page_id::ConnectorProduct, &outer, st.typed);
        }
        ASSERT_TRUE(j.Faults.empty()) << faults();
        EXPECT_NEAR(outer.Value, st.outer, 1e-9);
    }
    j.compute();
    EXPECT_TRUE(ResultsValid) << outcome();
}

// The same boiler with the outer pipe of its concentric connecting piece
// typed to 1 mm of gap around the flue pipe. No fan can draw the combustion
// air through that: the run has no operating state to compute, says so of
// the gap, with its width and the velocity the air would need, and leads to
// the outer pipe; widened there, it computes.
TEST_F(EverydayInstallations, CombustionAirInAGapTooNarrowIsLedToTheOuterPipe)
{
    PageJourney& j = *journey;
    vx::test::design(j, room_sealed_fan_boiler());
    const int a = f_VManSetOfLetter(1);
    j.open(page_id::ConnectorProduct, 1);
    j.type(page_id::ConnectorProduct, &EDaten.AKManE[a].QS[f_AKManOuterSection(a)].QX, "184");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    j.compute();
    ASSERT_FALSE(ResultsValid) << outcome();
    const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
    ASSERT_FALSE(reasons.empty()) << outcome();
    TMV* outer = nullptr;
    for (const vx::TRunReason& r : reasons) {
        SCOPED_TRACE(vx::run_reason_text(r));
        EXPECT_EQ(r.Message, vx::kMsgCaseAirGapChoked);
        ASSERT_EQ(r.Values.size(), 4u);
        EXPECT_EQ(r.Values[2], "1 mm");
        // The air would have to rush through at tens of metres a second.
        EXPECT_GT(f_StrToReal(r.Values[3].substr(0, r.Values[3].find(' '))), 30.0) << r.Values[3];
        ASSERT_EQ(r.Page, page_id::ConnectorProduct);
        j.open(r.Page, r.Element);
        TvxForm* f = f_PageHostForm(r.Page);
        outer = nullptr;
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].ValueRec.address() == r.Record) outer = &f->Rows[i];
        ASSERT_NE(outer, nullptr) << "the page shows no row for the field";
    }
    EXPECT_EQ(ErrorCount, static_cast<std::int32_t>(reasons.size())) << outcome();
    // The outer pipe as wide as the boiler's air inlet.
    j.type(outer, "250");
    j.compute();
    EXPECT_TRUE(ResultsValid) << outcome();
}

// The chimney's product with the dimension list a maker's catalogue gives
// it (the generic catalogue gives none): 130 to 250 mm.
void with_dimension_list()
{
    const int s = f_SManSetOfLetter(1);
    EDaten.AKManH[s].DANr.Code = 8890;
    AwlList.push_back("#;8890;Abmessungen");
    for (int d : {130, 150, 180, 200, 250}) AwlList.push_back(";" + std::to_string(d / 1000.0) + ";;00;;;;D;;;;;");
    vx::selection_lists_changed();
}

// The cross-section variants (F7) of the shared chimney of two heat
// generators: the generic product has no dimensions to step through, and
// the page says so; with a maker's dimension list each dimension is
// computed, those that compute are offered with their grade and one taken
// over computes. (A series in which none computes: variant_calculation_test.)
TEST_F(EverydayInstallations, TheVariantsOfASharedChimneyOfferWhatComputes)
{
    PageJourney& j = *journey;
    boiler_and_stove();
    ASSERT_TRUE(j.Faults.empty()) << faults();
    // The generic product has no dimensions to step through: the page says so.
    P_AktiviereAktion(action_code::Optimise, true);
    EXPECT_TRUE(SimultanLines.empty());
    EXPECT_EQ(vx::gVariants.NothingFound, kMsgNoVariantNoDimension);
    with_dimension_list();
    P_InvalidateResults();
    P_AktiviereAktion(action_code::Optimise, true);
    ASSERT_FALSE(SimultanLines.empty()) << vx::gVariants.NothingFound;
    int offered = 0;
    for (const std::string& line : SimultanLines)
        if (f_SemiField(line, 4) != "Aw_Fehler") ++offered;
    EXPECT_GT(offered, 0);
    EXPECT_EQ(vx::gVariants.NothingFound, 0);
    EXPECT_TRUE(vx::gVariants.WidestWhy.empty());
    // The first offered variant taken over computes.
    std::string offeredLine;
    for (const std::string& line : SimultanLines)
        if (f_SemiField(line, 4) != "Aw_Fehler") {
            offeredLine = line;
            SimultanChoice.Code = f_StrToIntDef(f_SemiField(line, 1), 0);
            break;
        }
    P_SimultanTakeOver();
    ASSERT_TRUE(ResultsValid) << outcome();
    // Its margins are the tightest rows of the result page's tables after
    // the take-over: the inlet with the least negative pressure to spare and
    // the section with the least wall temperature to spare, by name.
    const struct {
        int type;
        int field;
        const char* symbol;
        const char* unit;
    } margins[] = {
        {result_type::InletNegativePressure, 8, "PZ-PLU", "Pa"},
        {result_type::TemperatureCondition, 9, "tiob-tg", "K"},
    };
    for (const auto& m : margins) {
        SCOPED_TRACE(m.symbol);
        const vx::TResultRow* tightest = nullptr;
        double least = 0;
        for (const vx::TResultRow& r : vx::read_result_rows(ResultLists[m.type][0], {})) {
            if (r.Kind != "G" || r.Cells.size() < 3) continue;
            const double v = f_StrToReal(r.Cells[2]);
            if (tightest == nullptr || v < least) tightest = &r, least = v;
        }
        ASSERT_NE(tightest, nullptr);
        const std::string shownMargin = f_SemiField(offeredLine, m.field);
        const std::string head = std::string("   ") + m.symbol + " = ";
        ASSERT_EQ(shownMargin.rfind(head, 0), 0u) << shownMargin;
        const std::string tail = std::string(" ") + m.unit + " (" + tightest->Label + ")";
        ASSERT_GT(shownMargin.size(), head.size() + tail.size()) << shownMargin;
        EXPECT_EQ(shownMargin.substr(shownMargin.size() - tail.size()), tail) << shownMargin;
        const double margin =
            f_StrToReal(shownMargin.substr(head.size(), shownMargin.size() - head.size() - tail.size()));
        EXPECT_NEAR(margin, least, 0.051) << shownMargin << " against " << tightest->Cells[2];
    }
}

// The margin columns of the variants of a shared chimney say in words which
// condition the run does not verify there, and give the tightest value of
// the one it verifies: under positive pressure (two condensing boilers on
// a stainless pipe) no negative pressure at the inlets is asked, while the
// temperature condition still is.
TEST_F(EverydayInstallations, TheVariantsOfASharedChimneySayWhichConditionIsNotVerified)
{
    struct Case {
        const char* name;
        std::int32_t heaterCategory[2], heaterType[2];
        std::int32_t chimneyCategory, chimneyType;
        const char* connector[2];
        std::int32_t pressureNotVerified; // 0: the tightest margin is shown
        std::int32_t temperatureNotVerified;
        const char* shaft = nullptr; // the shaft around a liner, its annular gap ventilated
        std::int32_t normEdition = 0; // the norm's edition for several inlets, 0 as set
    };
    const Case cases[] = {
        {"draught diverter and pellet stove, negative pressure", {40, 57}, {3, 3}, 30002, 2, {"130", "80"}, 0, 0},
        {"two condensing boilers, positive pressure", {70, 70}, {2, 3}, 30001, 1, {"80", "80"},
         kMsgInletPressureNotVerified, 0},
        // A liner in a shaft whose annular gap is ventilated, with no more
        // than 5 m of it in the cold, computed after the norm's first
        // edition for several inlets (setting 112): that edition asks no
        // temperature condition there.
        {"two condensing boilers, liner in a ventilated shaft, first edition", {70, 70}, {2, 3}, 36001, 5,
         {"80", "80"}, kMsgInletPressureNotVerified, kMsgWallTemperatureNotVerified, "250", 112},
    };
    with_dimension_list();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageJourney& j = *journey;
        j.new_project();
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &EDaten.KonzepE.xAnzE, 2);
        if (c.shaft) {
            // The liner ends at the shaft's top, without an extension piece.
            j.open(page_id::AccessoryList);
            j.pick(page_id::AccessoryList, &EDaten.KonzepE.Verlaengerung, 1);
        }
        for (int w = 1; w <= 2; ++w) catalogue_heater(w, c.heaterCategory[w - 1], c.heaterType[w - 1]);
        for (int v = 1; v <= 2; ++v) {
            j.open(page_id::ConnectorProduct, v);
            j.type(j.row_by_id(page_id::ConnectorProduct, 8210), c.connector[v - 1]);
            j.open(page_id::ConnectorGeometry, v);
            j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), "1");
        }
        j.open(page_id::ChimneyProduct, 1);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), c.chimneyCategory);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), c.chimneyType);
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210), "150");
        if (c.shaft) j.type(j.row_by_id(page_id::ChimneyProduct, 8210, 2), c.shaft);
        for (int s = 1; s <= f_SchoSectionCount(); ++s) {
            j.open(page_id::ChimneyGeometry, s);
            j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), s < f_SchoSectionCount() ? "1" : "7");
        }
        j.open(page_id::Site);
        j.pick(page_id::Site, &CommonData0.GeoOrt, 1001067);
        // Under positive pressure the installation room has its supply-air
        // opening, as the input check asks.
        if (c.pressureNotVerified) vx::test::give_rooms_supply_air(j);
        ASSERT_TRUE(j.Faults.empty()) << faults();
        EDaten.AKManH[f_SManSetOfLetter(1)].DANr.Code = 8890; // the dimension list above
        const TAuswahl edition = CommonData2.NormMFB[1];
        if (c.normEdition) CommonData2.NormMFB[1].Code = c.normEdition;
        P_InvalidateResults();
        P_AktiviereAktion(action_code::Optimise, true);
        CommonData2.NormMFB[1] = edition;
        std::string offeredLine;
        for (const std::string& line : SimultanLines)
            if (f_SemiField(line, 4) != "Aw_Fehler") {
                offeredLine = line;
                break;
            }
        std::string all;
        for (const std::string& line : SimultanLines) all += line + "\n";
        ASSERT_FALSE(offeredLine.empty()) << vx::gVariants.NothingFound << " " << vx::gVariants.WidestWhy << all << outcome();
        const struct {
            int field;
            std::int32_t notVerified;
            const char* symbol;
        } columns[] = {{8, c.pressureNotVerified, "PZ-PLU"}, {9, c.temperatureNotVerified, "tiob-tg"}};
        for (const auto& col : columns) {
            const std::string shownMargin = f_SemiField(offeredLine, col.field);
            if (col.notVerified)
                EXPECT_EQ(shownMargin, "   " + f_MeldText(col.notVerified));
            else
                EXPECT_EQ(shownMargin.rfind(std::string("   ") + col.symbol + " = ", 0), 0u) << shownMargin;
            EXPECT_EQ(shownMargin.find(f_MeldText(kMsgMarginNotComputed)), std::string::npos) << shownMargin;
        }
    }
}

// Every appliance of the generic catalogue, chosen on the heater page and
// then given an output of its own: its values add up on the page and stay
// what the page showed when the check completes them for the run.
TEST_F(EverydayInstallations, EveryCatalogueApplianceKeepsItsValuesInStep)
{
    PageJourney& j = *journey;
    const std::int32_t categories[] = {10, 20, 40, 50, 51, 57, 59, 60, 70};
    for (const std::int32_t category : categories) {
        catalogue_heater(1, category, 0);
        TMV* typeRow = j.row_by_id(page_id::Heater, 6030);
        const std::vector<double> types = j.entries(typeRow);
        ASSERT_FALSE(types.empty()) << category;
        for (const double type : types) {
            // An appliance of one's own brings no catalogue values to keep.
            if (f_IsOwnApplianceType(static_cast<std::int32_t>(type))) continue;
            SCOPED_TRACE("category " + std::to_string(category) + ", type " + std::to_string(type));
            j.new_project();
            catalogue_heater(1, category, static_cast<std::int32_t>(type));
            const int w = f_WerzSetOfLetter(1);
            TWerzE& e = EDaten.WerzE[w];
            const double nominal = e.QN[2].Value, nominalInput = e.QF[2].Value;
            j.open(page_id::HeaterData);
            const std::string before = shown(page_id::HeaterData, &e.mW[2]);
            for (const std::string& f : vx::test::heater_value_faults(w)) ADD_FAILURE() << f;
            // What the page shows is what the check completes for the run.
            f_CheckInput(true, true);
            j.open(page_id::HeaterData);
            EXPECT_EQ(before, shown(page_id::HeaterData, &e.mW[2])) << "catalogue output " << nominal;
            j.type(page_id::HeaterData, &e.QN[2], vx::test::decimal_text(nominal * 0.8));
            for (const std::string& f : vx::test::heater_value_faults(w)) ADD_FAILURE() << f;
            const std::string typed = shown(page_id::HeaterData, &e.QF[2]);
            f_CheckInput(true, true);
            j.open(page_id::HeaterData);
            EXPECT_EQ(typed, shown(page_id::HeaterData, &e.QF[2])) << "output " << e.QN[2].Value;
            EXPECT_LT(e.QF[2].Value, nominalInput) << "the heat input follows the smaller output";
        }
    }
    EXPECT_TRUE(j.Faults.empty()) << faults();
}

// A seeded sample of the sweep of everyday installations
// (bench/everyday_sweep.cpp runs thousands): each is refused by a check
// that leads to its field, computes, or names for every case without a
// result the input to change; and the values of its heat generators add up,
// are the run's as the page showed them, and are printed in the proof as
// the page showed them.
TEST_F(EverydayInstallations, ASeededSampleComputesOrSaysWhatToChange)
{
    constexpr int kSample = 60;
    std::mt19937 rng(20261216);
    PageJourney& j = *journey;
    int computed = 0, proofValues = 0;
    for (int i = 0; i < kSample; ++i) {
        const vx::test::TSweepInstallation s = vx::test::draw_installation(rng);
        vx::test::design(j, s);
        const vx::test::TSweepOutcome o = vx::test::check_and_compute(j, true);
        EXPECT_FALSE(vx::test::sweep_fault(o.Class))
            << i << " (" << vx::test::sweep_class_name(o.Class) << "): " << s.describe() << "\n    " << o.What;
        computed += o.Class == vx::test::TSweepClass::Computed ? 1 : 0;
        proofValues += o.ProofValues;
        // The proof of each that computes was read: flue-gas mass flow and
        // heat input of every heat generator, its efficiency where the data
        // page shows one.
        if (o.Class == vx::test::TSweepClass::Computed) {
            EXPECT_GE(o.ProofValues, 2 * static_cast<int>(s.Heaters.size())) << i << ": " << s.describe();
        }
    }
    // Most everyday installations compute.
    EXPECT_GE(computed, kSample / 2);
    EXPECT_GT(proofValues, 2 * computed);
}

} // namespace everyday_installations_test
