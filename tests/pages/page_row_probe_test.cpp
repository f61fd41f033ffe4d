// Hostile text typed into the number rows of the main pages (site, heat
// generator, connecting piece, chimney) of an installation designed through
// the pages: each text is refused with the row's limits or taken within
// them and within the range of its quantity, and a result computed after
// it is valid only with the value in range (tests/support/page_row_probe.h).
// The whole of the pages' number rows: bench/page_row_probe.cpp.
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "heaters/pages/heater_pages_state.h"
#include "print/engine/printer_selection.h"
#include "texts/format/value_format.h"
#include "texts/texts_state.h"

#include "support/env_testing.h"
#include "support/page_row_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace page_row_probe_test {

using vx::TRange;
using vx::test::PageJourney;

// The end of the warning on the derived combustion-air row, and the
// sentence that names F4.
constexpr std::int64_t kMeldCombustionAirDerived = 97432;
constexpr std::int64_t kMeldF4Releases = 96321;
// The state word that fixed a value for good (bits 0 and 7).
constexpr std::int32_t kStateFixedForGood = 129;

class PageRowProbe : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        journey = std::make_unique<PageJourney>(prog, 1);
        ASSERT_TRUE(journey->ok()) << journey->faults_text();
    }
    void TearDown() override
    {
        journey.reset();
        ProgramRootTest::TearDown();
    }
    // A wood stove of 8 kW on 1.5 m of connecting piece and 6 m of a
    // double-wall chimney of 150 mm, as a newcomer designs it, computed.
    void design()
    {
        PageJourney& j = *journey;
        ASSERT_TRUE(vx::test::design_wood_stove(j)) << j.faults_text();
        j.compute();
        ASSERT_TRUE(ResultsValid) << vx::test::check_outcome() << j.faults_text();
    }
    std::unique_ptr<PageJourney> journey;
};

// The wood stove; every hostile text into each of ten rows (the stove's
// output and the combustion air the program derived released with F4
// first, as a user releases a catalogue value; its flue-gas temperature
// stays the catalogue's).
TEST_F(PageRowProbe, HostileTextIsRefusedWithItsRangeOrTakenWithinIt)
{
    PageJourney& j = *journey;
    ASSERT_NO_FATAL_FAILURE(design());

    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    TLvbE& network = EDaten.LvbE[1];
    TBImschV& roof = EDaten.KonzepE.BImSchVE;
    const int connector = f_VerbToAKItem(1);
    constexpr std::int32_t kTypedBend = 1;       // a fitting kind whose angle is typed
    constexpr std::int32_t kRoofHeightAndPitchGiven = 1423; // hs and a given, S and d computed
    constexpr std::int32_t kSwitchOn = 2;
    constexpr std::int32_t kHouseTypeOwnN50 = 8; // the house type whose air tightness is typed
    constexpr std::int32_t kOwnAddressFont = 1;  // the address block has a font of its own
    struct Row {
        int page;
        TZahl* rec;
        TRange range;
    };
    const Row rows[] = {
        {page_id::Site, &CommonData0.HGeo, TRange::SiteHeight},
        {page_id::HeaterData, &stove.QN[2], TRange::HeaterOutput},
        {page_id::HeaterData, &stove.VbrLuft[2], TRange::CombustionAirVolume},
        {page_id::ConnectorProduct, &EDaten.AKManE[connector].QS[1].QX, TRange::ConnectorSection},
        {page_id::ConnectorGeometry, &EDaten.AKGeoE[connector].L, TRange::ConnectorLength},
        {page_id::ChimneyGeometry, &EDaten.AKGeoE[1].HX, TRange::ChimneyHeight},
        {page_id::ChimneyProduct, &EDaten.AKManE[1].QS[1].QX, TRange::ChimneySection},
        // Rows that narrow their quantity's range (the transition from the
        // stove's spigot, a bend whose angle is typed) or whose quantity
        // only the network's pages take: the air tightness of a house of
        // the type that has its own, the negative pressure of the room.
        {page_id::HeaterInletResistance, &stove.UeWid.Win, TRange::FittingAngle},
        {page_id::CombustionAirOverview, &network.LvbN50, TRange::AirTightnessN50},
        {page_id::AirNetwork, &network.dPLBasis, TRange::BasePressureDifference},
        // The building around the chimney, the rated temperature of the
        // chimney's walls, and the roof triangle the outlet's pitch is
        // worked out from (its height and pitch typed, the other two
        // computed).
        {page_id::ChimneyCourse, &EDaten.SBauhoehe, TRange::BuildingHeight},
        {page_id::ChimneyProductData, &EDaten.AKManE[1].Tmax, TRange::LayerMaxTemperature},
        {page_id::RoofPitch, &roof.calHoehe, TRange::RoofDistance},
        {page_id::RoofPitch, &roof.calNeig, TRange::RoofPitch},
        // Settings: the operating pressure an expert admits (expert mode
        // on), the pages' font size.
        {page_id::FurtherLimitSettings, &CommonData1.GutachterMaxBetriebsdruck, TRange::OperatingPressureMax},
        {page_id::UserDataSettings, &UserCfg.BSchriftgrad, TRange::FontSize},
        // The flue gas of the surface-temperature check, and the print
        // layout's address block (its own font shown): its distance from
        // the top edge of the sheet and its font size.
        {page_id::SurfaceTemperature, &EDaten.ObTE.Te, TRange::SurfaceFlueGasTemperature},
        {page_id::PrintAddressBlock, &f_PrintLayout().ObRandAdr, TRange::PrintPosition},
        {page_id::PrintAddressBlock, &f_PrintLayout().AdrSchriftGrad, TRange::FontSize},
    };
    stove.UeWid.Art.Code = kTypedBend;
    network.LvbVLHaustyp.Code = kHouseTypeOwnN50;
    roof.calAuswahl.Code = kRoofHeightAndPitchGiven;
    CommonData1.GutachterModus.Code = kSwitchOn;
    f_PrintLayout().AdrSchriftIdSchrift.Code = kOwnAddressFont;
    vx::test::TRowProbe probe(j);
    for (const Row& r : rows) {
        j.open(r.page, 1);
        std::vector<std::string> texts = vx::test::hostile_texts();
        // And numbers just beyond the range of the row's quantity: a row
        // whose own limits reach past it (a roof pitch of 1000 degrees)
        // takes them.
        if (const TMV* row = j.row(r.page, r.rec))
            for (const std::string& t : vx::test::beyond_limit_texts(*row, vx::range_min(r.range), vx::range_max(r.range)))
                texts.push_back(t);
        for (const std::string& text : texts) probe.type(r.page, r.rec, r.range, text);
    }
    std::string faults;
    for (const std::string& f : probe.Faults) faults += f + "\n";
    EXPECT_TRUE(probe.Faults.empty()) << faults;
    EXPECT_EQ(probe.Tried + probe.Locked, 19 * 12) << "ten hostile texts and two beyond the range into each row";
    EXPECT_EQ(probe.Locked, 0) << "rows F4 does not release: " << testing::PrintToString(probe.LockedRows);
    EXPECT_GT(probe.Refused, 0);
    RecordProperty("typed", probe.Tried);
    RecordProperty("refused", probe.Refused);
    RecordProperty("taken", probe.Taken);
    RecordProperty("valid_after_taken", probe.Valid);
    // The installation computes again as designed.
    j.compute();
    EXPECT_TRUE(ResultsValid) << vx::test::check_outcome();
}

// A number typed just beyond the limits of a row whose change the page
// follows up (a room's volume, on the network's table and on the room's own
// page, gives its floor area; a soot-fire diameter of nothing takes the
// product's; a junction's angle its kind; a heat generator's pressure loss
// of nothing its standard value), or whose default lies at its lower limit
// (a soot fire that falls back at once, in 0 min): the message
// names the typed value, both limits and the value put in, that value is
// the one the row then holds, and the value before can be typed again.
TEST_F(PageRowProbe, AValueBeyondARowsLimitsIsReplacedByTheValueTheMessageNames)
{
    PageJourney& j = *journey;
    ASSERT_NO_FATAL_FAILURE(design());
    struct Row {
        int page;
        TZahl* rec;
        // A check box the user clears first, as he takes over values the
        // program set (the heat generator's draught values).
        TAuswahl* untick = nullptr;
    };
    TRaumE& room = EDaten.LvbE[1].RaumE[1];
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    const Row rows[] = {
        {page_id::CombustionAirOverview, &room.RVolE},
        {page_id::RoomVolume, &room.RXE},
        {page_id::RoomVolume, &room.RYE},
        {page_id::RoomVolume, &room.RAE},
        {page_id::RoomVolume, &room.RZE},
        {page_id::RoomVolume, &room.RVolE},
        {page_id::SootFireWallLayers, &EDaten.RuBE.DurchmesserE},
        {page_id::SootFireIndustrialPipe, &EDaten.RuBE.DurchmesserE},
        {page_id::Junction, &EDaten.KnoE[1].Wid.Win},
        {page_id::SootFireFuel, &EDaten.RuBE.AbfallE},
        {page_id::HeaterCurves, &stove.HGV[2], &vx::gHeaterPages.DraughtSignChoice},
    };
    vx::test::TRowProbe probe(j);
    for (const Row& r : rows) {
        j.open(r.page, 1);
        if (r.untick) j.pick(j.row(r.page, r.untick), 1);
        TMV* row = j.row(r.page, r.rec);
        ASSERT_NE(row, nullptr) << r.page << j.faults_text();
        std::vector<std::string> texts = vx::test::beyond_limit_texts(*row);
        texts.insert(texts.end(), {"1e308", "-1e308", "NaN"});
        for (const std::string& text : texts) {
            j.open(r.page, 1);
            probe.type(r.page, r.rec, std::nullopt, text, false);
        }
    }
    std::string faults;
    for (const std::string& f : probe.Faults) faults += f + "\n";
    EXPECT_TRUE(probe.Faults.empty()) << faults;
    EXPECT_EQ(probe.Tried, 11 * 5) << "five texts into each of the eleven rows";
}

// A heat generator's pressure loss of 0 Pa stands for one not given: the
// usual value takes its place, and the message names it with the row's
// limits; a value of the user's own above 0 Pa is kept without a word.
TEST_F(PageRowProbe, APressureLossOfNothingIsReplacedByTheUsualValueTheMessageNames)
{
    PageJourney& j = *journey;
    ASSERT_NO_FATAL_FAILURE(design());
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    j.open(page_id::HeaterCurves, 1);
    j.pick(j.row(page_id::HeaterCurves, &vx::gHeaterPages.DraughtSignChoice), 1);
    struct Typed {
        const char* text;
        bool replaced;
    };
    for (const Typed& t : {Typed{"0", true}, Typed{"0,5", false}, Typed{"12", false}}) {
        SCOPED_TRACE(t.text);
        j.open(page_id::HeaterCurves, 1);
        TMV* r = j.row(page_id::HeaterCurves, &stove.HGV[2]);
        ASSERT_NE(r, nullptr) << j.faults_text();
        const auto shown = [r](double x) { return f_FmtValueUnit(r->Quantity, r->UnitIndex, x); };
        vx::gTexts.MeldRec = {};
        j.type(r, t.text);
        const std::string told = vx::gTexts.MeldRec.text;
        if (!t.replaced) {
            EXPECT_DOUBLE_EQ(stove.HGV[2].Value, f_StrToReal(t.text));
            EXPECT_EQ(told, "");
            continue;
        }
        EXPECT_GT(stove.HGV[2].Value, 0);
        for (const double named : {stove.HGV[2].Value, r->MinValue, r->MaxValue})
            EXPECT_NE(told.find(shown(named)), std::string::npos) << shown(named) << " in " << told;
        EXPECT_EQ(told.find("%%"), std::string::npos) << told;
    }
    EXPECT_TRUE(j.Faults.empty()) << j.faults_text();
}

// A key typed into a row that takes no typing and that F4 does not release
// is answered with why and with how the row is released instead: the
// ambient temperatures while the default values are ticked (the tick
// named), the fan curve's coefficients the program computes, and a layer's
// thickness and conductivity the page greys while no material is chosen
// (which say nothing of a value the program computed). The probe then
// finds no row whose warning leaves the way out.
TEST_F(PageRowProbe, AKeyIntoARowThatTakesNoTypingSaysHowItIsReleased)
{
    PageJourney& j = *journey;
    ASSERT_NO_FATAL_FAILURE(design());
    constexpr std::int64_t kMeldDefaultInForce = 98420, kMeldComputedFromOthers = 98421,
                           kMeldGreyedByChoice = 98422, kMeldComputedByProgram = 21001;
    constexpr int kTextDefaultValues = 342;
    struct Page {
        int page;
        std::string way;
    };
    const Page pages[] = {
        {page_id::AmbientAir, f_MeldTextFilled(kMeldDefaultInForce, {f_Text1(st[kTextDefaultValues])})},
        {page_id::HeaterCurves, f_MeldText(kMeldComputedFromOthers)},
        {page_id::ConnectorFlueGasPath, f_MeldText(kMeldGreyedByChoice)},
    };
    vx::test::TRowProbe probe(j);
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        ASSERT_FALSE(p.way.empty());
        TvxForm* f = j.open(p.page, 1);
        ASSERT_NE(f, nullptr) << j.faults_text();
        int locked = 0;
        for (int i = 1; i <= f->Rows.Used; ++i) {
            TMV& r = f->Rows[i];
            if (!r.RowVisible || r.Kind != 'R' || !f_RowLocked(&r) || f_RowLockReleasable(r.State)) continue;
            ++locked;
            vx::gTexts.MeldRec = {};
            r.P_SetInputStateMeld();
            const std::string told = vx::gTexts.MeldRec.text;
            EXPECT_NE(told.find(p.way), std::string::npos) << r.Caption << ": " << told;
            if ((r.State & 1) == 0)
                EXPECT_EQ(told.find(f_MeldText(kMeldComputedByProgram)), std::string::npos) << r.Caption << ": " << told;
            probe.key_into_locked(p.page, &r);
        }
        EXPECT_GT(locked, 0);
    }
    std::string faults;
    for (const std::string& f : probe.Faults) faults += f + "\n";
    EXPECT_TRUE(probe.Faults.empty()) << faults;
}

// The combustion air the program derives from the flue gas is set by the
// program and open to the user: the row says what it follows from and that
// F4 releases it; a value the appliance's sheet gives is then taken and
// kept (the mass flow follows it at 1.2 kg/m3, the run takes it), and 0
// hands the air back to the program. An earlier save marked the derived air
// as fixed for good, which locked the row as if the edition forbade typing:
// such a project opens with the row released as well.
TEST_F(PageRowProbe, DerivedCombustionAirSaysWhyAndTakesTheSheetsValueAfterF4)
{
    PageJourney& j = *journey;
    ASSERT_NO_FATAL_FAILURE(design());
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    const double derived = stove.VbrLuft[2].Value;
    ASSERT_GT(derived, 0);
    stove.VbrLuft[2].State = kStateFixedForGood;
    stove.mVbrLuft[2].State = kStateFixedForGood;
    j.open(page_id::HeaterData, 1);
    TMV* r = j.row(page_id::HeaterData, &stove.VbrLuft[2]);
    ASSERT_NE(r, nullptr) << j.faults_text();
    EXPECT_TRUE(f_RowLocked(r));
    EXPECT_TRUE(f_RowLockReleasable(r->State)) << r->State;
    // A key typed into the locked row.
    vx::gTexts.MeldRec = {};
    r->P_SetInputStateMeld();
    EXPECT_NE(vx::gTexts.MeldRec.text.find(f_MeldText(kMeldCombustionAirDerived)), std::string::npos) << vx::gTexts.MeldRec.text;
    EXPECT_NE(vx::gTexts.MeldRec.text.find(f_MeldText(kMeldF4Releases)), std::string::npos) << vx::gTexts.MeldRec.text;

    P_ActivateElement(CurrentForm, r);
    P_AktiviereAktion(action_code::ToggleProgramMark, true);
    r = j.row(page_id::HeaterData, &stove.VbrLuft[2]);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(f_RowLocked(r));
    j.type(r, "30");
    EXPECT_DOUBLE_EQ(stove.VbrLuft[2].Value, 30);
    EXPECT_DOUBLE_EQ(stove.mVbrLuft[2].Value, 0.01);
    j.open(page_id::Heater, 1);
    j.open(page_id::HeaterData, 1);
    j.compute();
    EXPECT_TRUE(ResultsValid) << vx::test::check_outcome();
    EXPECT_DOUBLE_EQ(stove.VbrLuft[2].Value, 30);

    j.open(page_id::HeaterData, 1);
    j.type(j.row(page_id::HeaterData, &stove.VbrLuft[2]), "0");
    EXPECT_DOUBLE_EQ(stove.VbrLuft[2].Value, derived);
    r = j.row(page_id::HeaterData, &stove.VbrLuft[2]);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(f_RowLocked(r));
    EXPECT_TRUE(j.Faults.empty()) << j.faults_text();
}

} // namespace page_row_probe_test
