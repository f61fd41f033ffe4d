/*
 * Checks the yes/no questions and small sums that the program asks about heat generators, flues,
 * air paths and print hints. Apart from the pure code tables at the top, the functions read global
 * project data. Each such test therefore calls make_project first, changes a few codes directly in
 * the globals, and asks again after each change. Later expectations often build on earlier writes
 * in the same test, so the order of the lines matters.
 */
#include "calc/predicates/heater_predicates.h"

#include "calc/topology/installation_topology.h"
#include "shell/shell_service.h"
#include "support/calc_project.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

namespace {

using vx::test::make_project;

// Tests here write to globals such as EDaten, EditionCode and ResultsValid. TearDown also runs
// after a failed expectation, so no state leaks into the next test. The two tests on pure code
// tables use plain TEST because they set no globals.
class HeaterPredicates : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_globals(); }
};

TEST(KategorieFuels, AllowedFuelsByCategoryGroup)
{
    struct Row {
        int kategorie;
        std::vector<int> fuels;
    };
    const Row rows[] = {
        {10, {10, 12, 13, 14, 15}},
        {16, {11, 12, 13, 14, 15}},
        {65, {10, 12, 13, 14, 15}},
        {26, {20, 21, 30, 31, 40, 25}},
        {75, {20, 21, 30, 31, 40, 25}},
        {50, {80, 81, 85, 50, 60, 70, 86}},
        {57, {85}},
        {80, {80, 81, 50, 30, 31, 40, 25, 60, 70, 20, 21}},
        {91, {80, 81, 70, 50, 60, 85}},
        {92, {}},
        {100, {101, 102}},
        {0, {}},
    };
    for (const Row& r : rows) {
        Arr<std::uint8_t, 1, 21> codes;
        // The array is filled with 99 beforehand, so a slot the function forgets to clear turns up
        // in the collected list. Codes are gathered in slot order, so the order of the fuels is
        // tested too.
        codes.fill(99);
        P_KategorieFuelCodes(r.kategorie, codes);
        std::vector<int> got;
        for (auto c : codes)
            if (c) got.push_back(c);
        EXPECT_EQ(got, r.fuels) << r.kategorie;
        // The longest list has 11 codes, so slot 21 lies behind the end of each list and must be
        // 0.
        EXPECT_EQ(codes[21], 0) << "zero-filled";
    }
    EXPECT_TRUE(f_KategorieAllowsFuel(16, 11));
    EXPECT_FALSE(f_KategorieAllowsFuel(16, 10));
    EXPECT_FALSE(f_KategorieAllowsFuel(57, 50));
    // Unused slots hold 0, so a bare search for fuel 0 would hit the padding. The answer must
    // still be no.
    EXPECT_FALSE(f_KategorieAllowsFuel(92, 0));
    std::string letters;
    P_KategorieFuelLetters(100, letters);
    EXPECT_EQ(letters, "+12");
    // The string still holds the previous result, so the function must replace it and not append.
    // Two equal letters in a row are kept, and a category without fuels gives an empty string
    // without the plus sign.
    P_KategorieFuelLetters(20, letters);
    EXPECT_EQ(letters, "+ELSSFM");
    P_KategorieFuelLetters(92, letters);
    EXPECT_EQ(letters, "");
}

TEST(PressureClasses, AdmissiblePressure)
{
    // A result of 0 does not single out an unknown code: 10 and 11 give 0 just as 99 and 0 do.
    const std::pair<int, double> rows[] = {{5000, 5000}, {30, 5000}, {32, 5000}, {11, 0},  {10, 0},
                                           {21, 200},    {40, 1500}, {150, 100}, {99, 0}, {0, 0}};
    for (auto [code, pa] : rows) EXPECT_EQ(f_PressureClassMaxPa(code), pa) << code;
}

TEST_F(HeaterPredicates, OutputSumsCountAnOpenFireplaceByItsOpening)
{
    // Both orders are tried so that the result cannot depend on which data set comes first. The
    // opening of 0.2 counts as an output of 45, so QN is 45 + 20 = 65 and QF is 45 / 0.7 + 25 =
    // 89.29.
    for (bool fireplaceFirst : {true, false}) {
        make_project(2);
        const int f = fireplaceFirst ? 1 : 2, b = fireplaceFirst ? 2 : 1;
        EDaten.WerzE[f].Kategorie.Code = 80;
        EDaten.WerzE[f].Brennstoff.Code = 80;
        EDaten.WerzE[f].OKOeAF.Value = 0.2;
        EDaten.WerzE[b].Kategorie.Code = 50;
        EDaten.WerzE[b].Brennstoff.Code = 50;
        EDaten.WerzE[b].QN[2].Value = 20.0;
        EDaten.WerzE[b].QF[2].Value = 25.0;
        EXPECT_NEAR(f_SumWerzQN(1), 65.0, 1e-12) << fireplaceFirst;
        EXPECT_NEAR(f_SumWerzQF(1), 45.0 / 0.7 + 25.0, 1e-12) << fireplaceFirst;
        // With argument 0 the fireplace brings the whole sum to 0; the 20 of the boiler does not
        // remain. Without a fireplace the same argument gives a normal sum, as the 40 below shows.
        EXPECT_EQ(f_SumWerzQN(0), 0.0) << fireplaceFirst;
    }
    // The sum runs over the letters: two letters sharing one data set count twice.
    make_project(2);
    // One data set stands behind the two letters, so its output of 20 is added twice.
    EDaten.E2B.WerzEN = 1;
    EDaten.E2B.WerzES[1].Text = "12";
    EXPECT_EQ(f_SumWerzQN(0), 40.0);
}

TEST_F(HeaterPredicates, HeatGeneratorKinds)
{
    make_project(1);
    auto& we = EDaten.WerzE[1];
    struct Row {
        int kategorie, mitGeblaese;
        bool fan, engine, fanOrUnknown, base, autoFeed;
    };
    // Category 30 appears twice to show that its fan depends on MitGeblaese, while category 10 has
    // one even at 1. Two rows show that the fan columns are separate questions: category 0 has no
    // fan but passes as fan or unknown, and category 80 has a fan but does not.
    const Row rows[] = {
        {0, 1, false, false, true, false, true},   {10, 1, true, false, true, true, true},
        {16, 1, false, true, true, true, true},    {30, 1, false, false, false, true, true},
        {30, 2, true, false, true, true, true},    {55, 1, false, false, false, false, false},
        {80, 2, true, false, false, false, false}, {91, 1, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        we.Kategorie.Code = r.kategorie;
        we.MitGeblaese.Code = r.mitGeblaese;
        EXPECT_EQ(f_WerzHasFan(1, 'E'), r.fan) << r.kategorie;
        EXPECT_EQ(f_WerzIsEngine(1, 'E'), r.engine) << r.kategorie;
        EXPECT_EQ(f_WerzFanOrUnknown(1, 'E'), r.fanOrUnknown) << r.kategorie;
        EXPECT_EQ(f_WerzKategorieIsBase(1), r.base) << r.kategorie;
        EXPECT_EQ(f_WerzAutoFuelFeed(1), r.autoFeed) << r.kategorie;
    }
    // Category 50 is not automatic by itself; code 2 in AutoBstZufuhr makes it so.
    we.Kategorie.Code = 50;
    EXPECT_FALSE(f_WerzAutoFuelFeed(1));
    we.AutoBstZufuhr.Code = 2;
    EXPECT_TRUE(f_WerzAutoFuelFeed(1));
    // The catalogue copy answers for 'H'.
    EDaten.WerzH[1].Kategorie.Code = 26;
    // The two copies hold different categories at this point, 26 in WerzH and 50 in WerzE, so a
    // mixed-up letter would show.
    EXPECT_TRUE(f_WerzIsEngine(1, 'H'));
    EXPECT_FALSE(f_WerzIsEngine(1, 'E'));
    // Constant mass flow: engine, controlled fan or the expert option.
    we.Kategorie.Code = 20;
    EXPECT_FALSE(f_WerzConstMassFlow(1));
    we.PWGeregelt.Code = 2;
    EXPECT_TRUE(f_WerzConstMassFlowOfLetter(1));
}

TEST_F(HeaterPredicates, SizedByOutputNeedsACatalogueValue)
{
    make_project(1);
    auto& we = EDaten.WerzE[1];
    we.xDispQN.Code = 2;
    EXPECT_TRUE(f_WerzSizedByQN(1));
    // Once a manufacturer and type are set, the display code alone is no longer enough: the output
    // must also be present in the WerzH copy. It is first undefined, then 18.
    we.Hersteller.Code = we.Typ.Code = 4; // a catalogue appliance
    EDaten.WerzH[1].QN[2].Value = Undefiniert;
    EXPECT_FALSE(f_WerzSizedByQN(1));
    EDaten.WerzH[1].QN[2].Value = 18.0;
    EXPECT_TRUE(f_WerzSizedByQN(1));
    // The catalogue output of 18 is still there, so the category alone turns the answer to no.
    we.Kategorie.Code = 100;
    EXPECT_FALSE(f_WerzSizedByQN(1));
    EXPECT_FALSE(f_WerzSizedByQF(1));
}

TEST_F(HeaterPredicates, QuantifiersOverTheDataSets)
{
    make_project(2);
    EXPECT_TRUE(f_AllWerzGasFuel());
    EXPECT_TRUE(f_NoSolidFuel());
    EXPECT_FALSE(f_AnyWerzMinLoad());
    EXPECT_FALSE(f_WerzFanMixed());
    // The project now has one gas and one solid fuel set, so the "all" questions fail for both
    // kinds while the "any" questions hold. Category 10 in the first set has a fan and the second
    // differs, which makes the fans mixed.
    EDaten.WerzE[2].Brennstoff.Code = 85;
    EDaten.WerzE[2].Kategorie.Code = 58;
    EDaten.WerzE[2].QNminAngegeben.Code = 2;
    EDaten.WerzE[1].Kategorie.Code = 10;
    EXPECT_FALSE(f_AllWerzGasFuel());
    EXPECT_TRUE(f_AnyWerzSolidFuel());
    EXPECT_TRUE(f_AKManAnySolidFuel(5));
    EXPECT_FALSE(f_AllWerzSolidFuel());
    EXPECT_TRUE(f_AnyWerzPelletKategorie());
    EXPECT_TRUE(f_AnyWerzMinLoad());
    EXPECT_TRUE(f_WerzFanMixed());
    EXPECT_FALSE(f_AllWerzC10BW());
    // For C10BW both sets are switched together, since one set of another category is enough to
    // make the "all" form false.
    EDaten.WerzE[1].Kategorie.Code = EDaten.WerzE[2].Kategorie.Code = 71;
    EXPECT_TRUE(f_AllWerzC10BW());
    EXPECT_TRUE(f_AnyWerzC10BW());
}

TEST_F(HeaterPredicates, Edition90SwitchesOffStabiliserAndFans)
{
    make_project(1);
    auto& k = EDaten.KonzepE;
    k.NLVVorh.Code = 2;
    k.SKVVorh.Code = 2;
    // The stabiliser counts as chosen only with both codes set; clearing Typ alone at the end of
    // the test is enough to lose it.
    k.SKV.Hersteller.Code = k.SKV.Typ.Code = 1;
    EXPECT_TRUE(f_NLVActive());
    EXPECT_TRUE(f_SKVActive());
    EXPECT_TRUE(f_FanPageAvailable());
    EditionCode = 90;
    EXPECT_FALSE(f_NLVActive2());
    EXPECT_FALSE(f_SKVActive());
    // Being chosen depends on the selection and not on the edition, so this stays true while
    // f_SKVActive turns false.
    EXPECT_TRUE(f_SKVChosen());
    EDaten.E2B.WARaumEN = 2;
    EXPECT_FALSE(f_FanPageAvailable()); // two installation rooms
    EDaten.E2B.WARaumEN = 1;
    EXPECT_TRUE(f_FanPageAvailable()); // single-line installation
    EDaten.E2B.WARaumEN = 0;
    EXPECT_TRUE(f_FanPageAvailable()); // at most one room is still a single line
    EXPECT_FALSE(f_NLVActive());
    k.SKV.Typ.Code = 0;
    EXPECT_FALSE(f_SKVChosen());
}

TEST_F(HeaterPredicates, AirInTheAnnularGap)
{
    make_project(2);
    EDaten.E2B.VManEN = 1;
    EDaten.E2B.VManES[1].Text = vx::test::letters(1, 4);
    EDaten.AKManE[34].Kategorie.Code = 2001; // pipe in shaft, air in the gap
    EDaten.KonzepE.Luftfuehrung.Code = 21;
    EXPECT_TRUE(f_VerbAllAirInGap());
    EDaten.KonzepE.Luftfuehrung.Code = 23;
    EXPECT_FALSE(f_VerbAllAirInGap());
    // Luftfuehrung is still 23, which failed a moment ago. With both heat generators in category
    // 71 the answer is yes all the same.
    EDaten.WerzE[1].Kategorie.Code = EDaten.WerzE[2].Kategorie.Code = 71;
    EXPECT_TRUE(f_VerbAllAirInGap());
    // Chimney with the air in its gap, depending on the item's gap kind.
    EDaten.AKManE[1].Kategorie.Code = 2001;
    EXPECT_FALSE(f_SchoAirPathOK());
    // The category of the chimney is not enough by itself; the gap kind of item 1 has to be 2 as
    // well.
    AKItemSections[1].SpaltArt = 2;
    EXPECT_TRUE(f_SchoAirPathOK());
    EXPECT_TRUE(f_AirInGapPossible());
    EDaten.KonzepE.LageVerlauf.Code = 2;
    // The gap kind is taken away again, so the yes below comes from LageVerlauf 2 and not from the
    // earlier setting.
    AKItemSections[1].SpaltArt = -1;
    EXPECT_TRUE(f_SchoAirPathOK());
}

TEST_F(HeaterPredicates, CalculationItemsAreReadWithoutAllocating)
{
    make_project(1);
    AKItemSections[1].Art = 'S';
    AKItemSections[96].Art = 'L';
    EXPECT_TRUE(f_ItemIsFlue(1));
    EXPECT_FALSE(f_ItemIsFlue(96));
    EXPECT_FALSE(f_ItemIsFlue(186));
    EXPECT_FALSE(f_CaseSectionItemIsFlue(5, 3));
    EXPECT_FALSE(f_CaseSectionValueNonZero(5, 3));
    // This count must come before the writes below, which index Ber to fill it. A predicate that
    // created an entry merely by looking would raise it above 0.
    EXPECT_EQ(BDaten.Ber.allocated_chunks(), 0u);
    // The section points to item 1, whose Art is 'S', so the predicate has to follow the link from
    // case 5, section 3 to the item table.
    BDaten.Ber[5].Abschnitt[3].Item = 1;
    BDaten.Ber[5].L[3].m = 0.002;
    EXPECT_TRUE(f_CaseSectionItemIsFlue(5, 3));
    EXPECT_TRUE(f_CaseSectionValueNonZero(5, 3));
}

TEST_F(HeaterPredicates, PrintHints)
{
    make_project(1);
    UserCfg.DruHinweisFeu.Code = 2;
    // Option and moisture flag are both set, yet the hint waits for ResultsValid. The icing and
    // expert hints stay off because only the moisture flag was raised.
    BDaten.MoistureFlag = 1;
    EXPECT_FALSE(f_PrintHintMoisture()); // results not valid
    ResultsValid = 1;
    EXPECT_TRUE(f_PrintHintMoisture());
    EXPECT_FALSE(f_PrintHintIcing());
    EXPECT_FALSE(f_PrintHintExpert());
}

TEST_F(HeaterPredicates, ConnectingFlueWithoutPieces)
{
    make_project(1);
    EDaten.KonzepE.LageVerlauf.Code = 2;
    EXPECT_FALSE(f_VerbWithoutVerbst(1)); // connecting pieces present
    // LageVerlauf 2 is not enough while connecting pieces are present. With code 1 the answer is
    // yes for argument 1 but not for 2.
    EDaten.VerbstVorhanden.Code = 1;
    EXPECT_TRUE(f_VerbWithoutVerbst(1));
    EXPECT_FALSE(f_VerbWithoutVerbst(2));
}

TEST_F(HeaterPredicates, CategoryOfOneHeatGenerator)
{
    make_project(1);
    auto& we = EDaten.WerzE[1];
    // The same data set is rewritten on each pass, so the answer must follow the current code.
    // Code 0 must give a plain no.
    for (const auto& [kategorie, is100] : {std::pair{100, true}, std::pair{30, false}, std::pair{0, false}}) {
        we.Kategorie.Code = kategorie;
        EXPECT_EQ(f_WerzIs100(1), is100) << kategorie;
    }
}

} // namespace
