/*
 * Checks the rules that turn heat generator data into chimney and connecting-piece product data.
 * Nearly all tests work through global state: a builder lays out an installation, the test sets
 * records in EDaten and switches such as EditionCode, PageFilterMode or StartProjectPending, calls
 * one rule, and reads the result back from the same records. Because the rules answer from those
 * globals, each fixture resets or builds them first, and paths are built before a piece is looked
 * up by its path. A second fixture adds a compiled catalogue and hosted page forms, since there
 * the product type is chosen through the product page.
 */
#include "chimney/product_rules.h"
#include "core/ids/page_ids.h"

#include "calc/geometry/item_lengths.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/files/project_state.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "ui/page_history.h"
#include "ui/page_table.h"
#include "core/environment/folders.h"

#include "support/project_builder.h"

#include "support/current_page.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "chimney/pages/product_pages.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "ui/forms/forms_state.h"
#include "platform/widgets/recording_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vx::test::letters;
using vx::test::sel;

// Assigning this to EditionCode switches a test to the rules of the partner edition; 0 stands for
// running outside it.
constexpr int kWosk = 10;

class ProductRules : public ::testing::Test {
protected:
    // Rules read and write globals, so values left by one test would decide the next. Several
    // tests end with EditionCode at kWosk or StartProjectPending false and rely on this reset.
    // They also rely on it leaving StartProjectPending true, as they expect fresh-project
    // behaviour without setting the flag.
    void SetUp() override { vx::test::reset_engine_project(); }
};

// ---- classes ------------------------------------------------------------------------------------

TEST_F(ProductRules, TemperatureClassesByEdition)
{
    struct Case {
        int edition;
        double degC, expected;
    };
    // Class limits are inclusive: 400.0 stays in class 400, while 400.1 moves up to the next step,
    // which is 450 in edition 0 but 600 in the partner edition with its coarser steps. Values
    // above the top class, and an undefined temperature, end at 600.
    const Case cases[] = {
        {0, 400.0, 400}, {0, 400.1, 450}, {0, 79.0, 80}, {0, 601.0, 600}, {0, Undefiniert, 600},
        {kWosk, 400.0, 400}, {kWosk, 400.1, 600}, {kWosk, 150.0, 200},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        EXPECT_DOUBLE_EQ(f_TempClassOf(c.degC), c.expected) << c.edition << " " << c.degC;
    }
    EditionCode = 0;
    // The record holds kelvin while f_TempClassOf takes degrees Celsius. 673 less 273 is 400
    // degrees, exactly a class limit, so the class converted back is 673 again.
    EDaten.WerzE[1].TW[2] = vx::test::num(673.0);
    EXPECT_DOUBLE_EQ(f_WerzTempClass(1), 673.0);
}

TEST_F(ProductRules, PressureAndFuelClassesOfAHeatGenerator)
{
    struct Case {
        int kategorie;
        double pw;
        int expected;
    };
    // For category 30 the limits are 0 and -200, both belonging to the milder class: 0.0 gives 10,
    // -0.1 and -200.0 give 20, and -200.1 gives 30. Undefined counts like 0. Category 71 gives 20
    // even at +50, so here the category outweighs the pressure.
    const Case pressure[] = {
        {30, -200.0, 20}, {30, -200.1, 30}, {30, 0.0, 10}, {30, -0.1, 20}, {30, Undefiniert, 10}, {71, 50.0, 20},
    };
    // A reference into the global record, so what is written through w is what the rules find when
    // called with index 1.
    TWerzE& w = EDaten.WerzE[1];
    for (const Case& c : pressure) {
        w.Kategorie = sel(c.kategorie);
        w.PW[2] = vx::test::num(c.pw);
        EXPECT_EQ(f_WerzPressureClass(1), c.expected) << c.kategorie << " " << c.pw;
    }

    struct Fuel {
        int brennstoff, kategorie, betriebOffen;
        int group, group2, classA, classB;
    };
    // The two groups differ only for solid fuel that counts wet: group stays 3 while group2 drops
    // to 2. In these rows class A follows group2 (1 for group2 of 3, otherwise 2) and class B
    // follows group (3 for group 3, otherwise 1). An open fireplace therefore is wet in class A
    // and still soot-fire resistant in class B.
    const Fuel fuels[] = {
        {20, 30, 1, 1, 1, 2, 1},  // gas
        {12, 30, 1, 2, 2, 2, 1},  // oil
        {50, 50, 1, 3, 3, 1, 3},  // wood: dry flue, soot-fire resistant
        {80, 80, 1, 3, 2, 2, 3},  // an open fireplace counts wet
        {85, 52, 2, 3, 2, 2, 3},  // operated open
        {85, 52, 1, 3, 3, 1, 3},  // closed
        {50, 52, 2, 3, 3, 1, 3},  // fuel 50 never counts wet
    };
    for (const Fuel& f : fuels) {
        w.Brennstoff = sel(f.brennstoff);
        w.Kategorie = sel(f.kategorie);
        w.BetriebOffen = vx::test::code(f.betriebOffen);
        EXPECT_EQ(f_WerzFuelGroup(1), f.group) << f.brennstoff << "/" << f.kategorie;
        EXPECT_EQ(f_WerzFuelGroup2(1), f.group2) << f.brennstoff << "/" << f.kategorie;
        EXPECT_EQ(f_WerzFuelClassA(1), f.classA) << f.brennstoff << "/" << f.kategorie;
        EXPECT_EQ(f_WerzFuelClassB(1), f.classB) << f.brennstoff << "/" << f.kategorie;
    }
}

// ---- rule switches ---------------------------------------------------------------------------

TEST_F(ProductRules, SwitchesOutsideThePartnerEditionNeedC10AppliancesOnly)
{
    vx::test::ProjectBuilder b;
    // The last heater argument is the category. 30 is not a C10 appliance, so outside the partner
    // edition each switch has to be off until the category becomes 71 below.
    b.strand(1).heater(1, 20.0, 400.0, 10.0, 30).finish();
    for (int k = 0; k <= 5; ++k) EXPECT_FALSE(f_AKProductRule(1, k)) << k;
    EXPECT_FALSE(f_AKEditionRule(1, 6));
    EXPECT_FALSE(f_AKRuleBuildingHeight());

    EDaten.WerzE[1].Kategorie = sel(71);
    for (int k : {0, 3, 4, 5}) EXPECT_TRUE(f_AKProductRule(1, k)) << k;
    // Defaults by product and the clearing of dimensions never act here.
    EXPECT_FALSE(f_AKProductRule(1, 1));
    EXPECT_FALSE(f_AKProductRule(1, 2));

    // In the partner edition every switch follows the fresh-project flag.
    EditionCode = kWosk;
    EDaten.WerzE[1].Kategorie = sel(30);
    for (int k = 0; k <= 5; ++k) EXPECT_TRUE(f_AKProductRule(1, k)) << k;
    // Clearing the flag turns off product rules 0 to 5, while edition rule 6 stays on because it
    // depends on the edition or the filter mode and not on the project being fresh.
    StartProjectPending = false;
    for (int k = 0; k <= 5; ++k) EXPECT_FALSE(f_AKProductRule(1, k)) << k;
    EXPECT_TRUE(f_AKEditionRule(1, 6));
}

TEST_F(ProductRules, EditionRuleFollowsThePartnerEditionOrTheFilterMode)
{
    vx::test::ProjectBuilder b;
    b.strand(1).heater(1, 20.0, 400.0, 10.0, 30).finish();
    struct Case {
        int edition, filterMode;
        bool holds;
    };
    // Either condition alone is enough: filter mode 1 in edition 0, or the partner edition in mode
    // 0. Edition 90 shows that an edition code other than 0 does not by itself switch the rule on.
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{kWosk, 0, true}, Case{90, 0, false}}) {
        EditionCode = c.edition;
        PageFilterMode = c.filterMode;
        EXPECT_EQ(f_AKEditionRule(1, 6), c.holds) << c.edition << " " << c.filterMode;
    }
    EditionCode = 0;
    PageFilterMode = 0;
}

TEST_F(ProductRules, PageFiltersPassEverythingInMode0)
{
    // The fixture's reset leaves the filter mode at 0, where both filters let the page through. In
    // mode 1 they are separate lists: ChimneyProduct passes the first filter and fails the second.
    EXPECT_TRUE(f_PageAllowedInMode1(page_id::CalculationSwitches));
    EXPECT_TRUE(f_PageAllowedInMode1b(page_id::CalculationSwitches));
    PageFilterMode = 1;
    EXPECT_TRUE(f_PageAllowedInMode1(page_id::ChimneyProduct));
    EXPECT_FALSE(f_PageAllowedInMode1(page_id::ChimneyProductAssignment));
    EXPECT_TRUE(f_PageAllowedInMode1b(page_id::SootFireDimensions));
    EXPECT_FALSE(f_PageAllowedInMode1b(page_id::ChimneyProduct));
}

// ---- derived classification ----------------------------------------------------------------

TEST_F(ProductRules, NoHeatGeneratorsDeriveTheLowestClassification)
{
    for (int edition : {0, kWosk}) {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        EDaten.E2B.WerzEN = 0;
        EditionCode = edition;
        TAKManE& p = EDaten.AKManE[1];
        // Starts well above the expected result, so 273 proves that the derivation overwrites the
        // old temperature and does not keep the larger of the two.
        p.Tmax = vx::test::num(900.0);
        P_DeriveAKRequirements();
        EXPECT_DOUBLE_EQ(p.Tmax.Value, 273.0);
        // Of the five derived fields checked here, only this one depends on the edition.
        EXPECT_EQ(p.Korr.Code, edition == kWosk ? 2 : 1);
        EXPECT_EQ(p.FU.Code, 2);
        EXPECT_EQ(p.RussB.Code, 1);
        EXPECT_EQ(p.NPH.Code, 10);
    }
}

TEST_F(ProductRules, HeatGeneratorsThatAreNotAllC10LeaveProductsAlone)
{
    vx::test::ProjectBuilder b;
    // One appliance of category 30 beside one of 71 is enough to stop the derivation for the whole
    // installation.
    b.strand(2).heater(1, 20.0, 400.0, 10.0, 71).heater(2, 20.0, 400.0, 10.0, 30);
    b.sets(60, {letters({1}), letters({2})}).finish();
    // 30 is neither the 10 derived without heat generators nor the 20 derived for C10 appliances,
    // so finding it afterwards shows that the field was not rewritten.
    EDaten.AKManE[1].NPH = sel(30);
    P_DeriveAKRequirements();
    EXPECT_EQ(EDaten.AKManE[1].NPH.Code, 30);
}

TEST_F(ProductRules, ConnectingPiecesTakeOnlyTheHeatGeneratorsTheyCarry)
{
    vx::test::ProjectBuilder b;
    b.strand(2).heater(1, 20.0, 473.0, 10.0, 71).heater(2, 20.0, 673.0, 10.0, 71);
    b.sets(60, {letters({1}), letters({2})});
    const int pieces = f_VerbSectionCount(0);
    // Needs more pieces than the two that belong to one heat generator each, so that a shared one
    // can exist.
    ASSERT_GE(pieces, 3);
    b.finish();
    // One product set per connecting piece.
    for (int v = 1; v <= pieces; ++v) EDaten.E2B.VManES[v].Text = letters({v});
    EDaten.E2B.VManEN = pieces;
    // The assignment of sets has just changed, so the paths are built again before the derivation
    // and the path queries below use them.
    P_BuildPaths();
    P_DeriveAKRequirements();

    const int own1 = f_PathOwnVerb(1);
    const int own2 = f_PathOwnVerb(2);
    // The results serve as letters for looking up a product set, so the test stops here if either
    // heat generator has no piece of its own.
    ASSERT_GT(own1, 0);
    ASSERT_GT(own2, 0);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[f_VManSetOfLetter(own1)].Tmax.Value, 473.0);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[f_VManSetOfLetter(own2)].Tmax.Value, 673.0);
    // A piece both heat generators pass, and the chimney, take the hotter one.
    for (int v = 1; v <= pieces; ++v) {
        if (v == own1 || v == own2) continue;
        const std::string path1 = vx::werz_verb_path_letters(1);
        // Only pieces found on both paths are compared: they carry 473 and 673 together and must
        // be laid out for 673.
        if (vx::has_element(path1, v) && vx::has_element(vx::werz_verb_path_letters(2), v)) {
            EXPECT_DOUBLE_EQ(EDaten.AKManE[f_VManSetOfLetter(v)].Tmax.Value, 673.0) << v;
        }
    }
    // Chimney and connecting-piece products share the array AKManE; entry 1 is the chimney's,
    // which both heat generators feed.
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].Tmax.Value, 673.0);
    EXPECT_EQ(EDaten.AKManE[1].NPH.Code, 20); // C10 appliances work with positive pressure
}

TEST_F(ProductRules, PositivePressureGivesTheHeatGeneratorsRoomSupplyAir)
{
    vx::test::ProjectBuilder b;
    // Both appliances have category 71 and differ in the fourth value, -50 against 10. Only the
    // room of the first is expected to change.
    b.strand(1).strand(1).heater(1, 20.0, 400.0, -50.0, 71).heater(2, 20.0, 400.0, 10.0, 71);
    b.sets(60, {letters({1}), letters({2})});
    // Two installation rooms, heat generator 1 in the first room set.
    b.sets(49, {letters({1}), letters({2})});
    b.finish();
    const int set = f_WARaumSetOfLetter(1);
    ASSERT_GE(set, 1);
    const int network = f_WARaumRevIndex(set);
    // The networks are numbered 1 and 2, so subtracting from 3 gives the other one: 3 - 1 = 2 and
    // 3 - 2 = 1.
    const int other = 3 - network;
    P_DeriveAKRequirements();
    EXPECT_EQ(EDaten.LvbE[network].RaumE[1].RZulArtE.Code, 2);
    EXPECT_NE(EDaten.LvbE[other].RaumE[1].RZulArtE.Code, 2);
}

TEST_F(ProductRules, FurtherClassStaysInsideTheRangeOfCorrosionAndCondensate)
{
    struct Case {
        int korr, fu, xvBefore, xvAfter;
    };
    // XV is pulled to the nearest end of a range set by korr and fu. For 1/1 the range is 1 to 3,
    // so 0 becomes 1 and 4 becomes 3; with fu 2 the upper end falls to 2; korr 2 raises the lower
    // end to 2. For 3/2 only -1 is left, and it is reached from above and from below.
    const Case cases[] = {
        {1, 1, 0, 1}, {1, 1, 4, 3}, {1, 2, 3, 2}, {2, 1, 1, 2}, {2, 2, 3, 2}, {3, 1, 2, 2}, {3, 2, 2, -1},
        {3, 2, -1, -1}, {3, 2, -3, -1},
    };
    for (const Case& c : cases) {
        EDaten.AKManE[40].XV = sel(c.xvBefore);
        // After the set number come corrosion, condensate, temperature in kelvin, soot-fire and
        // pressure codes. The last three stay fixed so that only the first two decide the result.
        P_ApplyAKRequirements(40, c.korr, c.fu, 473.0, 1, 10);
        EXPECT_EQ(EDaten.AKManE[40].XV.Code, c.xvAfter) << c.korr << "/" << c.fu << " " << c.xvBefore;
    }
}

// ---- default type in the partner edition --------------------------------------------------------

// The type is chosen on the product page as a user chooses it: the page
// with its forms and the partner maker's type list compiled from the
// shipped catalogue.
class DefaultsByProduct : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        // The base goes first because prog, the folder the catalogue is compiled into, comes from
        // it.
        ProgramRootTest::SetUp();
        std::vector<std::string> messages;
        ASSERT_TRUE(vx::compile_source_file(std::string(VX_SOURCE_DIR) + "/data/catalogues/vbx_SCH.TXT", prog,
                                            messages));
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        // The catalogue rows open as at program start; only the chimney one is there.
        ProgramFolder = prog;
        for (int row = 3; row <= 12; ++row) f_OpenDataFile(row);
        EditionCode = kWosk;
        // This classification equals the first row of the table in TypeFollowsTheClassification,
        // so the later tests that keep it expect type 2010.
        TAKManE& p = EDaten.AKManE[1];
        p.Kategorie = sel(30002);
        p.NPH = sel(10);
        p.Tmax = vx::test::num(673.0);
        p.FU = sel(1);
        p.Korr = sel(2);
        p.RussB = sel(1);
        // Forms are hosted and the pages registered before the page table is filled, and the user
        // interface counts as visible only once all of that stands.
        vx::test::recording_host_forms(backend);
        P_RegisterChimneyProductPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        // Takes down in reverse what SetUp built: forms and widgets first, while backend still
        // exists, then the open catalogue files, and the base last.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        f_CloseAllDataFiles();
        ProgramRootTest::TearDown();
    }
    // A member and not a local of SetUp, so that it outlives the test body and the reset in
    // TearDown.
    vx::widgets::TRecordingBackend backend;
};

TEST_F(DefaultsByProduct, TypeFollowsTheClassification)
{
    struct Case {
        int kategorie, nph, fu, korr, russB;
        double tmax;
        int typ;
    };
    // The chosen code is ten times the number of the list entry, and the first entry left is
    // taken. In the first row 201, 211 and 10111 remain, giving 2010; at 873 kelvin, which is 600
    // degrees, only 10111 remains, giving 101110.
    const Case cases[] = {
        {30002, 10, 1, 2, 1, 673.0, 2010},   // 201, 211, 10111 after 811 left out
        {30002, 10, 1, 2, 1, 873.0, 101110}, // only 10111 takes 600 degrees
        {30002, 20, 2, 2, 1, 673.0, 8220},   // P1, wet: 205, 820, 821, 823 out
        {30001, 10, 1, 2, 1, 473.0, 101310},
        {30001, 10, 2, 3, 3, 473.0, 0},      // nothing left: the type stays
        {38000, 30, 1, 1, 1, 473.0, 0},
        {38001, 10, 1, 2, 1, 673.0, 0},      // no table for the category
    };
    for (const Case& c : cases) {
        TAKManE& p = EDaten.AKManE[1];
        p.Kategorie = sel(c.kategorie);
        p.NPH = sel(c.nph);
        p.FU = sel(c.fu);
        p.Korr = sel(c.korr);
        p.RussB = sel(c.russB);
        p.Tmax = vx::test::num(c.tmax);
        // Cleared for each row, so that a type left alone shows as 0 and the result of the row
        // before cannot pass for a new choice.
        p.Typ = sel(0);
        P_ChimneyDefaultsByProduct(1, 1);
        EXPECT_EQ(p.Typ.Code, c.typ) << c.kategorie << " " << c.nph << " " << c.tmax;
    }
}

TEST_F(DefaultsByProduct, ChoosingTheTypeVisitsTheProductPageAndComesBack)
{
    vx::test::CurrentPage current(61);
    // Set beforehand so that the 0 expected at the end proves the call itself clears the mark.
    ProductTakenOver = 1;
    P_ChimneyDefaultsByProduct(1, 1);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Code, 2010);
    // Chosen on the row: the catalogue line is taken over with its name.
    EXPECT_EQ(EDaten.AKManE[1].Typ.Text, "WS 400 doppelwandig");
    EXPECT_EQ(EDaten.AKManE[1].Hersteller.Code, 11);
    // Entry 0 is the latest page and entry 1 the one before it, so the trip to page 103 has to be
    // followed by a return to 61.
    EXPECT_EQ(vx::gPageHistory.Entries[1].Page, 103); // the product page, then back
    EXPECT_EQ(vx::gPageHistory.Entries[0].Page, 61);
    EXPECT_EQ(ProductTakenOver, 0);
}

// An unattended run has no window system and no page forms: the page is
// built on forms of its own and the type chosen on its row all the same.
TEST_F(DefaultsByProduct, AnUnattendedRunChoosesTheTypeOnThePageToo)
{
    // Undoes the hosting done in SetUp. The assertion below makes sure that no form is left for
    // the page, as otherwise the test would only repeat the visible case.
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    UiVisible = false;
    ASSERT_EQ(f_PageHostForm(page_id::ChimneyProduct), nullptr);
    P_ChimneyDefaultsByProduct(1, 1);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Code, 2010);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Text, "WS 400 doppelwandig");
}

TEST_F(DefaultsByProduct, OtherMakersAndStaleProjectsKeepTheirType)
{
    // Two conditions must hold together: the edition's own maker and a fresh project. Maker 99
    // fails the first and the cleared flag fails the second; restoring the flag alone then brings
    // 2010, so nothing else had blocked the choice.
    EDaten.AKManE[1].Hersteller = sel(99);
    P_ChimneyDefaultsByProduct(1, 1);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Code, 0);
    EDaten.AKManE[1].Hersteller = sel(11); // the edition's own chimney maker
    StartProjectPending = false;
    P_ChimneyDefaultsByProduct(1, 1);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Code, 0);
    StartProjectPending = true;
    P_ChimneyDefaultsByProduct(1, 1);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Code, 2010);
}

TEST_F(DefaultsByProduct, ChangedClassificationChoosesTheTypeAgain)
{
    // Only the temperature differs from SetUp, 873 in place of 673. The type is chosen within this
    // call, without calling P_ChimneyDefaultsByProduct, and moves to the one entry that takes 600
    // degrees.
    P_ApplyAKRequirements(1, 2, 1, 873.0, 1, 10);
    EXPECT_EQ(EDaten.AKManE[1].Typ.Code, 101110);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].Tmax.Value, 873.0);
    EXPECT_EQ(ProductTakenOver, 0);
}

// ---- category by run, connecting-piece variants, small rules ---------------------------------

TEST_F(ProductRules, ChimneyCategoryFollowsTheRun)
{
    vx::test::ProjectBuilder b;
    b.strand(1).heater(1, 20.0, 400.0, 10.0, 71).finish();
    ASSERT_GE(EDaten.E2B.SManEN, 1);
    const int s = f_SManSetOfLetter(1);
    EDaten.AKManE[s].Kategorie = sel(30002);
    EDaten.KonzepE.LageVerlauf = sel(1);
    P_AdaptChimneyCategoryToRun();
    EXPECT_EQ(EDaten.AKManE[s].Kategorie.Code, 36001);
    // The change works both ways: run 1 turned 30002 into 36001, and run 2 has to bring back the
    // category it started from.
    EDaten.KonzepE.LageVerlauf = sel(2);
    P_AdaptChimneyCategoryToRun();
    EXPECT_EQ(EDaten.AKManE[s].Kategorie.Code, 30002);
    // Room-air-independent operation leaves the category alone.
    EDaten.KonzepE.Luftversorgung = sel(2);
    // The same run turned 30002 into 36001 above, so an unchanged category can only come from the
    // air supply setting.
    EDaten.KonzepE.LageVerlauf = sel(1);
    P_AdaptChimneyCategoryToRun();
    EXPECT_EQ(EDaten.AKManE[s].Kategorie.Code, 30002);
}

TEST_F(ProductRules, ConnectingPieceFollowsTheAirFlueConnection)
{
    vx::test::ProjectBuilder b;
    b.strand(1).heater(1, 20.0, 400.0, 10.0, 30).finish();
    P_BuildPaths();
    const int v = f_PathOwnVerb(1);
    ASSERT_GT(v, 0);
    const int s = f_VManSetOfLetter(v);
    TWerzE& w = EDaten.WerzE[1];
    struct Case {
        int wlaVorh, wlaLage, before, after;
    };
    // Position 2 selects the device variant and position 1 the plain one, in pairs: 31001 with
    // 31100, and 31002 with 32100. The last row already has the plain variant and must stay as it
    // is.
    const Case cases[] = {
        {2, 2, 31001, 31100}, {2, 1, 31100, 31001}, {2, 2, 31002, 32100}, {2, 1, 32100, 31002}, {2, 1, 31001, 31001},
    };
    for (const Case& c : cases) {
        w.WLAVorh = vx::test::code(c.wlaVorh);
        w.WLALage = sel(c.wlaLage);
        EDaten.AKManE[s].Kategorie = sel(c.before);
        // With false the position stored in the heat generator is used as it stands; true, further
        // down, derives it from the category first and stores it.
        P_AdaptVerbToWLA(1, false);
        EXPECT_EQ(EDaten.AKManE[s].Kategorie.Code, c.after) << c.before << " mode " << c.wlaLage;
    }
    // Without the device a solid-fuel appliance takes the device variant and
    // with it the device.
    w.WLAVorh = vx::test::code(1);
    w.Kategorie = sel(50);
    EDaten.AKManE[s].Kategorie = sel(31001);
    P_AdaptVerbToWLA(1, false);
    EXPECT_EQ(EDaten.AKManE[s].Kategorie.Code, 31100);
    EXPECT_EQ(w.WLAVorh.Code, 2);
    EXPECT_EQ(w.WLALage.Code, 2);
    // Deriving the position: 2 for solid fuel, 1 otherwise.
    w.Kategorie = sel(30);
    // The step before left position 2 and category 31100. With category 30 the derived position is
    // 1, and the piece follows it back to 31001 in the same call.
    P_AdaptVerbToWLA(1, true);
    EXPECT_EQ(w.WLALage.Code, 1);
    EXPECT_EQ(EDaten.AKManE[s].Kategorie.Code, 31001);
}

TEST_F(ProductRules, ClassificationCodeAndBuildingHeight)
{
    vx::test::ProjectBuilder b;
    b.strand(1).heater(1, 20.0, 400.0, 10.0, 71).finish();
    // 1090 is a lower limit only: 500 is raised to it, 1200 is kept.
    EDaten.AKManE[1].XXL = sel(500);
    P_AKManMinCode1090(1);
    EXPECT_EQ(EDaten.AKManE[1].XXL.Code, 1090);
    EDaten.AKManE[1].XXL = sel(1200);
    P_AKManMinCode1090(1);
    EXPECT_EQ(EDaten.AKManE[1].XXL.Code, 1200);

    // Outside the partner edition the building height is left alone.
    EDaten.SBauhoehe = vx::test::num(1.0);
    EDaten.AKGeoE[1].H = vx::test::num(8.0);
    EDaten.AKGeoE[1].HX = vx::test::num(8.0);
    P_SyncBuildingHeight(true);
    EXPECT_DOUBLE_EQ(EDaten.SBauhoehe.Value, 1.0);
}

TEST_F(ProductRules, BuildingHeightFollowsTheChimney)
{
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(2).finish();
    // Length and height get different values, 6 and 5, so the partner rule, which uses the length,
    // can be told apart from the filter rule, which uses the height.
    for (int set = 1; set <= EDaten.E2B.SGeoEN; ++set) {
        EDaten.AKGeoE[set].H = vx::test::num(5.0);
        EDaten.AKGeoE[set].HX = vx::test::num(5.0);
        EDaten.AKGeoE[set].L = vx::test::num(6.0);
    }
    TZahl& h = EDaten.SBauhoehe;
    // The partner edition keeps the building a metre above the chimney's length.
    EditionCode = kWosk;
    const double length = f_SchoTotalLengthExt(0);
    ASSERT_GT(length, 6.0);
    h = vx::test::num(1.0);
    // With false the height is only raised: 1 becomes length + 1, while length + 5 is kept. With
    // true it is set to exactly length + 1, which also lowers it.
    P_SyncBuildingHeight(false);
    EXPECT_DOUBLE_EQ(h.Value, length + 1.0);
    h.Value = length + 5.0;
    P_SyncBuildingHeight(false);
    EXPECT_DOUBLE_EQ(h.Value, length + 5.0);
    P_SyncBuildingHeight(true);
    EXPECT_DOUBLE_EQ(h.Value, length + 1.0);
    // Elsewhere, with a page filter, the building is at least as high as the chimney.
    EditionCode = 0;
    PageFilterMode = 1;
    const double height = f_SchoTotalHeightExt(0);
    h.Value = 1.0;
    // Here true does not lower the building: a height of 3 m above the chimney stays, and no extra
    // metre is added when it is raised.
    P_SyncBuildingHeight(true);
    EXPECT_DOUBLE_EQ(h.Value, height);
    h.Value = height + 3.0;
    P_SyncBuildingHeight(true);
    EXPECT_DOUBLE_EQ(h.Value, height + 3.0);
}

TEST_F(ProductRules, ProductDimensionsAreClearedForAFreshPartnerProject)
{
    vx::test::ProjectBuilder b;
    b.strand(1).finish();
    auto fill = [] {
        // Entry 34 lies far behind the first one, so the test also shows that the clearing does
        // not stop at the first product.
        for (int a : {1, 34}) {
            EDaten.AKManE[a].QS[1].QX = vx::test::num(0.2);
            EDaten.AKManE[a].QS[2].QY = vx::test::num(0.3);
        }
    };
    fill();
    P_ClearAKProductDims();
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].QS[1].QX.Value, 0.2);
    EditionCode = kWosk;
    P_ClearAKProductDims();
    for (int a : {1, 34}) {
        EXPECT_DOUBLE_EQ(EDaten.AKManE[a].QS[1].QX.Value, 0.0) << a;
        EXPECT_DOUBLE_EQ(EDaten.AKManE[a].QS[2].QY.Value, 0.0) << a;
    }
    fill();
    // The dimensions were filled again just before, so their survival shows that the partner
    // edition clears them only while the project is fresh.
    StartProjectPending = false;
    P_ClearAKProductDims();
    EXPECT_DOUBLE_EQ(EDaten.AKManE[34].QS[1].QX.Value, 0.2);
}

// Uses no fixture because the list functions work on the string passed to them alone.
TEST(SlashLists, AddRemoveAndFind)
{
    std::string list;
    // Each entry carries a slash on both sides, so neighbours meet in a double slash. The second
    // 201 is dropped as a duplicate.
    P_SlashListAdd(list, {201, 211, 201});
    EXPECT_EQ(list, "/201//211/");
    P_SlashListAdd(list, {10111});
    EXPECT_TRUE(f_SlashListHas(10111, list));
    // The digits 11 occur inside both 211 and 10111, but no entry is bounded by slashes as 11.
    EXPECT_FALSE(f_SlashListHas(11, list)); // whole entries only
    // An entry goes together with its own two slashes, which leaves the neighbours well formed.
    // 999 is not in the list and is passed over.
    P_SlashListRemove(list, {211, 999});
    EXPECT_EQ(list, "/201//10111/");
    std::string empty;
    P_SlashListRemove(empty, {1});
    EXPECT_EQ(empty, "");
}

} // namespace
