/*
 * Checks which calculation cases and result types are active for a project, and what a case number
 * means. A single-inlet system reads the number as four bits, whereas a multi-inlet system uses
 * the cases 0 to 2 for the whole installation and 4k + t for heat generator k with variant t. The
 * tests build a project in the global records, change one setting at a time and ask again, since
 * the answers follow the current settings. Later expectations in a test therefore depend on the
 * settings made before them, and the fixture resets the globals at the end.
 */
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"

#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "support/calc_project.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using vx::test::make_project;

class LoadCases : public ::testing::Test {
protected:
    void TearDown() override { vx::test::reset_engine_globals(); }

    // Collects the active cases as a set. The loop asks one number beyond each end of the valid
    // range 0..123, so a predicate that accepts -1 or 124 spoils the comparison.
    static std::set<int> active_cases()
    {
        std::set<int> s;
        for (int c = -1; c <= 124; ++c)
            if (f_CaseActive(c)) s.insert(c);
        return s;
    }
    // Code 2 states that a minimal load is given; code 1 takes it back.
    static void give_min_load(int w) { EDaten.WerzE[w].QNminAngegeben.Code = 2; }
    static void add_stabiliser() { EDaten.KonzepE.NLVVorh.Code = 2; }
    // Every heat generator delivers positive pressure; products allow it.
    static void all_positive_pressure(int n)
    {
        // The sign is reversed against the name: a negative value here stands for positive
        // pressure at the outlet.
        for (int w = 1; w <= n; ++w) EDaten.WerzE[w].PW[1].Value = EDaten.WerzE[w].PW[2].Value = -10.0;
    }
};

TEST_F(LoadCases, SingleInletWithoutStabiliser)
{
    make_project(1);
    ASSERT_TRUE(f_IsEFBCalc());
    // Case 8 is case 0 with bit 8 set. A minimal load adds bit 1 to both, which gives 1 and 9 in
    // the next expectation.
    EXPECT_EQ(active_cases(), (std::set<int>{0, 8}));
    give_min_load(1);
    EXPECT_EQ(active_cases(), (std::set<int>{0, 1, 8, 9}));
    // The heat generator still has its minimal load; the project switch alone removes the cases.
    CommonData3.BerAuchMinLast.Code = 1; // minimal-load cases switched off
    EXPECT_EQ(active_cases(), (std::set<int>{0, 8}));
}

TEST_F(LoadCases, SingleInletWithStabiliser)
{
    make_project(1);
    give_min_load(1);
    add_stabiliser();
    // Bit 2 marks secondary air. With a stabiliser only numbers containing it remain: 2, 3 = 2 +
    // 1, 10 = 8 + 2 and 11 = 8 + 2 + 1.
    EXPECT_EQ(active_cases(), (std::set<int>{2, 3, 10, 11}));
    // Asks for the cases without secondary air as well, which adds the same four numbers less 2:
    // 0, 1, 8 and 9.
    CommonData3.BerAuchOhneNL.Code = 2;
    EXPECT_EQ(active_cases(), (std::set<int>{0, 1, 2, 3, 8, 9, 10, 11}));
    // Edition 90 switches the draught stabiliser off.
    EditionCode = 90;
    EXPECT_EQ(active_cases(), (std::set<int>{0, 1, 8, 9}));
}

TEST_F(LoadCases, ExistingShaftVariantNeedsShaftProductsAndTheSwitch)
{
    make_project(1);
    EDaten.AKManE[1].Kategorie.Code = 5001; // shaft with a flue inside
    // The product qualifies, but the switch is still off, so no case with bit 4 appears.
    EXPECT_EQ(active_cases(), (std::set<int>{0, 8}));
    CommonData3.BerAuchVorhS.Code = 2;
    // Bit 4 is added to both existing cases: 0 + 4 = 4 and 8 + 4 = 12.
    EXPECT_EQ(active_cases(), (std::set<int>{0, 4, 8, 12}));
    EDaten.AKManE[1].Kategorie.Code = 4001; // thousands digit below 5
    EXPECT_EQ(active_cases(), (std::set<int>{0, 8}));
    EDaten.AKManE[1].Kategorie.Code = 5000; // units digit 0
    EXPECT_EQ(active_cases(), (std::set<int>{0, 8}));
}

TEST_F(LoadCases, SingleInletCaseFlagsAreTheBits)
{
    make_project(1);
    give_min_load(1);
    // Runs through all 16 numbers, active or not, because these functions decode the number
    // itself. Case 13 = 8 + 4 + 1, for example, has load index 1, no secondary air, shaft index 1
    // and MB variant 1. Its result type is 13 / 2 = 6, and type 6 with load 1 leads back to 13.
    for (int c = 0; c <= 15; ++c) {
        EXPECT_EQ(f_CaseLoadIndex(c, 1), (c & 1) ? 1 : 2) << c;
        EXPECT_EQ(f_CaseNLMode(c), (c & 2) ? 1 : 0) << c;
        EXPECT_EQ(f_CaseWithNL(c), (c & 2) != 0) << c;
        EXPECT_EQ(f_CaseVorhSVariant(c), (c & 4) != 0) << c;
        EXPECT_EQ(f_CaseVorhSIndex(c), (c & 4) ? 1 : 2) << c;
        EXPECT_EQ(f_CaseIsMBVariant(c), (c & 8) ? 1 : 0) << c;
        EXPECT_EQ(f_ResultTypeOfCase(c), c / 2) << c;
        EXPECT_EQ(f_CaseFromTypeLoad(c / 2, (c & 1) ? 1 : 2), c) << c;
    }
    // Without a minimal load the heat generator computes its nominal load.
    EDaten.WerzE[1].QNminAngegeben.Code = 1;
    // Case 1 asks for the minimal load, but load index 2, the nominal load, is the fallback when
    // none is given.
    EXPECT_EQ(f_CaseLoadIndex(1, 1), 2);
    // An open fireplace never has a minimal load.
    give_min_load(1);
    EDaten.WerzE[1].Kategorie.Code = 80;
    EXPECT_EQ(f_CaseLoadIndex(1, 1), 2);
}

TEST_F(LoadCases, MainCaseAndFirstActiveResultType)
{
    make_project(1);
    EXPECT_EQ(f_NLCaseMode(), 0);
    EXPECT_EQ(f_FirstActiveResultType(), 0);
    add_stabiliser();
    // With the stabiliser the main case moves to 2, which belongs to result type 2 / 2 = 1.
    EXPECT_EQ(f_NLCaseMode(), 2);
    EXPECT_EQ(f_FirstActiveResultType(), 1); // only the secondary-air type
    CommonData3.BerAuchOhneNL.Code = 2;
    EXPECT_TRUE(f_ResultTypeActive(result_type::WithoutSecondaryAir));
    EXPECT_EQ(f_FirstActiveResultType(), 1); // 1 comes before 0
    // The same single heat generator is now numbered the multi-inlet way, where case 1 is the
    // whole installation at nominal load and belongs to result type 0.
    CommonData3.BerEfbAlsEfb.Code = 1; // the one heat generator as a multi-inlet system
    EXPECT_EQ(f_NLCaseMode(), 1);
    EXPECT_EQ(f_FirstActiveResultType(), 0);
}

TEST_F(LoadCases, MultiInletCaseNumbering)
{
    make_project(3);
    ASSERT_FALSE(f_IsEFBCalc());
    // Besides 0 and 1 for the installation, each of the three heat generators has its case with t
    // = 0: 4, 8 and 12.
    EXPECT_EQ(active_cases(), (std::set<int>{0, 1, 4, 8, 12}));
    give_min_load(2);
    // One heat generator with a minimal load is enough: it adds case 2 and, with t = 1, the cases
    // 5, 9 and 13 of all three, not just its own.
    EXPECT_EQ(active_cases(), (std::set<int>{0, 1, 2, 4, 5, 8, 9, 12, 13}));
    all_positive_pressure(3);
    const auto s = active_cases();
    EXPECT_TRUE(s.count(15)); // k = 3, t = 3
    EXPECT_FALSE(s.count(16)); // beyond 4 x 3 + 3
    EXPECT_FALSE(s.count(3));
    // The three cases 0, 1 and 2 plus four variants for each of three heat generators make 15;
    // number 3 stays unused.
    EXPECT_EQ(s.size(), 3u + 4u * 3u);
}

TEST_F(LoadCases, MultiInletLoadIndexAndFiringHeaters)
{
    make_project(3);
    for (int w = 1; w <= 3; ++w) give_min_load(w);
    struct Row {
        int c;
        int load1, load2, load3;
        bool fire1, fire2, fire3;
    };
    // The rows 8 to 11 show the four variants for k = 2: it fires alone at nominal load, alone at
    // minimal load, not at all while the others run at nominal load, or at minimal load with the
    // others at nominal. Case 15 = 4 x 3 + 3 is the last variant for the third one. The unused
    // number 3 gives load index 0 and no firing.
    const Row rows[] = {
        {0, 1, 1, 1, true, true, true},    {1, 2, 2, 2, true, true, true},
        {2, 1, 1, 1, true, true, true},    {3, 0, 0, 0, false, false, false},
        {8, 2, 2, 2, false, true, false},  {9, 1, 1, 1, false, true, false},
        {10, 2, 2, 2, true, false, true},  {11, 2, 1, 2, true, true, true},
        {15, 2, 2, 1, true, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(f_CaseLoadIndex(r.c, 1), r.load1) << r.c;
        EXPECT_EQ(f_CaseLoadIndex(r.c, 2), r.load2) << r.c;
        EXPECT_EQ(f_CaseLoadIndex(r.c, 3), r.load3) << r.c;
        EXPECT_EQ(f_WerzActiveInCase(r.c, 1), r.fire1) << r.c;
        EXPECT_EQ(f_WerzActiveInCase(r.c, 2), r.fire2) << r.c;
        EXPECT_EQ(f_WerzActiveInCase(r.c, 3), r.fire3) << r.c;
    }
    // The bit meanings of the single-inlet numbering must not leak in here: 8 and 4 are plain
    // cases of heat generators 2 and 1.
    EXPECT_TRUE(f_CaseMBVariant(0));
    EXPECT_FALSE(f_CaseMBVariant(8));
    EXPECT_FALSE(f_CaseVorhSVariant(4));
    // A heat generator that is not connected fires in no case.
    EDaten.WerzIstAngeschlossen[2].Code = 1;
    EXPECT_FALSE(f_WerzActiveInCase(1, 2));
    // Case 8 is the one in which heat generator 2 would fire alone, and even there it stays off.
    EXPECT_FALSE(f_WerzActiveInCase(8, 2));
}

TEST_F(LoadCases, MultiInletSecondaryAirNeedsTheStabiliserOnAConnectedPath)
{
    make_project(2);
    add_stabiliser();
    auto& nlv = EDaten.KonzepE.NLV;
    // At this place no path entry is needed for the stabiliser to count.
    nlv.EinbauOrt.Code = 12; // at the foot of the chimney
    EXPECT_EQ(f_CaseNLMode(5), 1);
    nlv.EinbauOrt.Code = 11; // in connecting piece 2 (item 35)
    nlv.EinbauAbsNr.Code = 2;
    EXPECT_EQ(f_CaseNLMode(5), 0); // no path passes it
    // Puts item 35 into the flue gas path of heat generator 1, with its kind in the same position
    // of the parallel list.
    WerzPaths[1].Abgas.Items[1] = 35;
    WerzPaths[1].Abgas.Arten[1] = 'V';
    EXPECT_EQ(f_CaseNLMode(5), 1);
    // The path still contains item 35, but a path counts only while its heat generator is
    // connected.
    EDaten.WerzIstAngeschlossen[1].Code = 1; // its heat generator is not connected
    EXPECT_EQ(f_CaseNLMode(5), 0);
}

TEST_F(LoadCases, MultiInletResultTypes)
{
    make_project(2);
    // Reads the settings anew at each call. The loop runs to 20, past the highest type expected
    // below, so unexpected types are seen too.
    auto active = [] {
        std::set<int> s;
        for (int t = 0; t <= 20; ++t)
            if (f_ResultTypeActive(t)) s.insert(t);
        return s;
    };
    // Second series, negative pressure, no minimal load.
    EXPECT_EQ(active(), (std::set<int>{0, 1, 3, 5, 6}));
    vx::test::set_norm_series(1);
    give_min_load(1);
    // First series with a minimal load: the types 2, 4, 7 and 8 join the five from before.
    EXPECT_EQ(active(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    vx::test::set_norm_series(2);
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_TRUE(active().count(9));
    // Set back so that the following expectations depend on the pressure settings alone.
    EDaten.KonzepE.HausIndustrie.Code = 1;
    // Positive pressure (automatic operating mode) on two connected heat generators.
    all_positive_pressure(2);
    EDaten.KonzepE.Betriebsweise.State = 1;
    EDaten.KonzepE.Luftfuehrung.Code = 21;
    auto s = active();
    EXPECT_FALSE(s.count(6));
    EXPECT_TRUE(s.count(10) && s.count(11) && s.count(12) && s.count(15));
    // With both heat generators in this category the types 12 and 15 disappear again.
    EDaten.WerzE[1].Kategorie.Code = EDaten.WerzE[2].Kategorie.Code = 71;
    s = active();
    EXPECT_FALSE(s.count(12) || s.count(15));
}

TEST_F(LoadCases, CaseAllZeroCountsUndefinedAsZeroAndAllocatesNothing)
{
    make_project(1);
    EXPECT_TRUE(f_CaseAllZero(7));
    EXPECT_EQ(BDaten.Ber.allocated_chunks(), 0u);
    BDaten.Ber[7].ItemErg[result_index::SupplyAirPressure][3] = Undefiniert;
    BDaten.Ber[7].ItemErg[result_index::SupplyAirPressure][0] = 4.0; // item 0 is not looked at
    BDaten.Ber[7].ItemErg[result_index::RoomPressure][9] = 4.0; // another quantity
    EXPECT_TRUE(f_CaseAllZero(7));
    // A small negative value in the last item: neither the sign nor the end of the range may be
    // overlooked.
    BDaten.Ber[7].ItemErg[result_index::SupplyAirPressure][95] = -0.1;
    EXPECT_FALSE(f_CaseAllZero(7));
}

TEST_F(LoadCases, SystemType)
{
    make_project(1);
    EXPECT_EQ(f_SystemType(), 1);
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_EQ(f_SystemType(), 2);
    EDaten.KonzepE.HausIndustrie.Code = 1;
    // Second series: pipe-in-shaft products by their annular-gap material.
    EDaten.KonzepE.SchoSubAbs.Code = 2; // two chimney sections, each its own product
    EDaten.E2B.SManEN = 2;
    // The texts assign products to chimney sections crosswise: section 1 uses product 2 and
    // section 2, the top one, uses product 1. That is why product 2 is edited first and its
    // material 520 has no effect.
    EDaten.E2B.SManES[1].Text = "2";
    EDaten.E2B.SManES[2].Text = "1";
    EDaten.AKManE[2].Kategorie.Code = 1001; // chimney section 1: pipe in shaft
    EDaten.AKManE[2].RiSpaMatE.Code = 530;
    EXPECT_EQ(f_SystemType(), 5);
    EDaten.AKManE[2].RiSpaMatE.Code = 520;
    EXPECT_EQ(f_SystemType(), 1); // 520 counts only on the top section
    EDaten.AKManE[1].Kategorie.Code = 1001;
    EDaten.AKManE[1].RiSpaMatE.Code = 520;
    // Product 1 serves the top section, so its 520 counts.
    EXPECT_EQ(f_SystemType(), 4);
    // First series: wet operation decides.
    vx::test::set_norm_series(1);
    // The pipe-in-shaft products are still set, yet the first series does not look at them. The
    // settings below add up, and each new one takes precedence over those before it: 3, 4, 5, then
    // 6.
    EXPECT_EQ(f_SystemType(), 1);
    EDaten.KonzepE.BetriebsweiseW.Code = 2;
    EXPECT_EQ(f_SystemType(), 3);
    EDaten.KonzepE.Betriebsweise.Code = 2;
    EXPECT_EQ(f_SystemType(), 4);
    EDaten.KonzepE.Luftfuehrung.Code = 26;
    EXPECT_EQ(f_SystemType(), 5);
    EDaten.KonzepE.LageVerlauf.Code = 2;
    EXPECT_EQ(f_SystemType(), 6);
}

} // namespace
