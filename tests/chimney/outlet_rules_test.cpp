/*
 * Runs the outlet rule functions on small hand-worked tables and compares classes, cases, heights,
 * radii, sentences and verdicts. A test writes fuel group, heat input and pitch code through
 * input(), sets further fields through b(), and the function under test reads the same global
 * record. A field that a row does not set therefore keeps the value of the row before. The later
 * tests store message templates of their own for the sentences, then recompute the verdicts from
 * the case definitions over whole grids of inputs.
 */
#include "chimney/outlet_rules.h"

#include "outlet_test_support.h"

#include <cmath>

namespace {

using vx::test::OutletRecord;
using vx::test::U;

// Pitch codes are 1000 plus the degrees, so 1020 is a pitch of 20 degrees. roofClass keeps 20 in
// class 2, while atLeast2 has no class 1 and already puts 20 in class 3.
struct RoofRow {
    std::int32_t code;
    std::int32_t roofClass, atLeast2;
};

TEST_F(OutletRecord, RoofClassesFromPitchCode)
{
    // A pitch of exactly 20 degrees falls on different sides of the two classings.
    const RoofRow rows[] = {{1000, 1, 2}, {1001, 2, 2}, {1019, 2, 2}, {1020, 2, 3}, {1021, 3, 3}, {1045, 3, 3}};
    for (const auto& r : rows) {
        input(1, 100, r.code);
        EXPECT_EQ(f_RoofClass(), r.roofClass) << r.code;
        EXPECT_EQ(f_RoofClassAtLeast2(), r.atLeast2) << r.code;
    }
}

// anyOld is not the OR of a, b and f: group 1 at 1000 kW has a and f set but anyOld clear, and
// group 1 with an unknown heat input has it the other way round.
struct CaseRow {
    std::int32_t bg;
    double qf;
    bool below1, from1to10, from10, a, b, f, anyOld;
};

TEST_F(OutletRecord, HeatInputBandsAndRuleCases)
{
    // Hand-evaluated from the definitions of the 2010 rules; 1000 kW counts as 1 MW.
    const CaseRow rows[] = {
        {1, 999.9, true, false, false, true, true, false, true},
        {1, 1000, false, true, false, true, false, true, false},
        {2, 1000, false, true, false, true, false, true, true},
        {2, 500, true, false, false, false, false, false, false},
        {2, 10000, false, false, true, true, false, true, false},
        {1, U, false, false, false, false, false, false, true},
        {2, U, false, false, false, false, false, false, false},
    };
    for (const auto& r : rows) {
        input(r.bg, r.qf, 1030);
        SCOPED_TRACE(testing::Message() << "BG " << r.bg << " QF " << r.qf);
        // The bands are half-open: 1000 kW belongs to the middle band and 10000 kW to the top one,
        // and an unknown heat input is in none of them.
        EXPECT_EQ(f_HeatInputBelow1MW(), r.below1);
        EXPECT_EQ(f_HeatInput1To10MW(), r.from1to10);
        EXPECT_EQ(f_HeatInputFrom10MW(), r.from10);
        EXPECT_EQ(f_OutletCaseA(), r.a);
        EXPECT_EQ(f_OutletCaseB(), r.b);
        EXPECT_EQ(f_OutletCaseF(), r.f);
        EXPECT_EQ(f_AnyOldOutletCase(), r.anyOld);
    }
}

TEST_F(OutletRecord, RoofCasesDependOnPitchAndHeatInput)
{
    input(1, 150, 1000);
    EXPECT_TRUE(f_OutletCaseC());
    EXPECT_FALSE(f_OutletCaseD()); // flat
    EXPECT_TRUE(f_OutletCaseG());
    input(1, 250, 1000);
    EXPECT_FALSE(f_OutletCaseG()); // flat roof above 200 kW
    input(1, 250, 1010);
    EXPECT_TRUE(f_OutletCaseD());
    EXPECT_TRUE(f_OutletCaseG());
    EXPECT_FALSE(f_OutletCaseE());
    // Case E still holds at 20 degrees and ends at 21, the same side of the limit that f_RoofClass
    // takes.
    input(2, 1500, 1020);
    EXPECT_TRUE(f_OutletCaseE());
    input(2, 1500, 1021);
    EXPECT_FALSE(f_OutletCaseE());
}

struct HeightRow {
    std::int32_t bg;
    double qf;
    std::int32_t code;
    double gable, expected;
    const char* source;
};

TEST_F(OutletRecord, RequiredHeightOfOldRules)
{
    // The comparison roof of 20 degrees and the real roof are each measured over half the gable
    // width, and each rise is rounded to centimetres before the sum. For 12 m that gives 3 + 2.18
    // - 1.06 = 4.12; rounding just the end result would give 4.13. Without a usable gable width
    // the rises drop out and 3 m remain.
    const HeightRow rows[] = {
        {2, 1500, 1010, 12, 4.12, "3 + 2.18 (20 deg over 6 m) - 1.06 (10 deg over 6 m)"},
        {1, 1500, 1000, 10, 4.82, "flat: 3 + 2.18 rounded tan 20 x 5 = 1.82"},
        {1, 500, 1000, 10, 1.0, "flat below 1 MW: no ridge rise"},
        {1, 500, 1030, 10, 0.4, "pitched below 1 MW"},
        {2, 1500, 1030, 12, 3.0, "steeper than 20 deg: no comparison roof"},
        {2, 1500, 1010, 0, 3.0, "gable width 0"},
        {2, 1500, 1010, U, 3.0, "gable width unknown"},
    };
    for (const auto& r : rows) {
        input(r.bg, r.qf, r.code);
        b().Giebelbreite.Value = r.gable;
        EXPECT_NEAR(f_OldRuleRequiredHeight(), r.expected, 1e-9) << r.source;
    }
}

TEST_F(OutletRecord, RadiusGrowsTwoMetresPerStarted50kWUpTo40)
{
    // Above 50 kW each started step of 50 kW adds 2 m: 625 kW is 575 above, 11.5 steps, counted as
    // 12, so 15 + 24 = 39. At 700 kW 13 steps would give 41, which the cap cuts to 40.
    const std::pair<double, double> rows[] = {{0, 15},   {50, 15},  {51, 17},  {100, 17},
                                              {101, 19}, {625, 39}, {650, 39}, {700, 40}};
    for (const auto& [q, r] : rows) {
        input(1, q, 1030);
        EXPECT_DOUBLE_EQ(f_OldRuleRadius(), r) << q;
    }
}

TEST_F(OutletRecord, InputsOf2021CalculationComplete)
{
    b().At_Abstand.Value = 3;
    b().Af_Abstand.Value = U;
    b().A_Abstand.Value = U;
    b().h1_Abstand.Value = 1;
    b().calAuswahl2021.Code = 1;
    EXPECT_TRUE(f_BImSchV2021InputsComplete());
    b().calAuswahl2021.Code = 2;
    EXPECT_FALSE(f_BImSchV2021InputsComplete());
    b().calAuswahl2021.Code = 4;
    EXPECT_TRUE(f_BImSchV2021InputsComplete());
    // Under selection 4 the same inputs stop being complete once BauseitigeWerte is 2; Af_Abstand
    // and A_Abstand together complete them again.
    b().BauseitigeWerte.Code = 2;
    EXPECT_FALSE(f_BImSchV2021InputsComplete());
    b().Af_Abstand.Value = 1;
    b().A_Abstand.Value = 8;
    EXPECT_TRUE(f_BImSchV2021InputsComplete());
}

TEST_F(OutletRecord, ResetOf2021ChecksClearsDistancesAndConfirmations)
{
    b().Dachneigung.Code = 1035;
    b().DeteilUber.Code = 2;
    b().At_Abstand.Value = 3;
    b().h1_Abstand.Value = 1;
    b().H_UeFirstOK.Code = 2;
    b().a_DachKleiner20.Code = 2;
    b().H_UeFensterOk.Code = 2;
    // The reset returns the confirmations from 2 to 1, makes the distances undefined rather than
    // zero, and copies the entered pitch into DachneigungKalk.
    P_ResetBImSchV2021Checks();
    EXPECT_EQ(b().DachneigungKalk.Code, 1035);
    EXPECT_EQ(b().DeteilUber.Code, 1);
    EXPECT_TRUE(f_IsUndefined(b().At_Abstand.Value));
    EXPECT_TRUE(f_IsUndefined(b().h1_Abstand.Value));
    EXPECT_EQ(b().H_UeFirstOK.Code, 1);
    EXPECT_EQ(b().a_DachKleiner20.Code, 1);
    EXPECT_EQ(b().H_UeFensterOk.Code, 2); // the window check has its own reset
    P_ResetWindowCheck();
    EXPECT_EQ(b().H_UeFensterOk.Code, 1);
}

// ---- sentences ------------------------------------------------------------

class OutletTexts : public OutletRecord {
protected:
    void SetUp() override
    {
        // The base SetUp resets the texts state, so it has to run before the templates below are
        // stored.
        OutletRecord::SetUp();
        // Switched off so that the messages come from MldList below; the verdict tests do not
        // touch it and see texts like M43042 %% %%.
        vx::gTexts.SyntheticMessages = false;
        vx::gTexts.MldList = {"43031;;Radius %%1, height %%2", "43032;;Wide radius %%1, height %%2",
                              "43002;;Large %%1 MW over %%2", "43003;;Solid %%1 MW from %%2",
                              "43004;;Other %%1 MW below %%2"};
        st[1252] = "Above openings %%1 within %%2";
        st[1597] = "Height %%|Heights %%";
    }
};

struct BandRow {
    double qf;
    const char* expected;
};

TEST_F(OutletTexts, RadiusRule2021ByHeatInputBand)
{
    // The radius is 15 m plus 2 m per started 50 kW above 50, here capped at 50 m: 900 kW is 17
    // steps and 49 m, 900.1 kW would be 51. The height rises separately, and above 200 kW the wide
    // template takes over. Filled sentences begin in lower case; the unfilled templates keep their
    // capital.
    const BandRow rows[] = {
        {-5, "radius 15 m, height 1 m;above openings 1 m within 15 m"},
        {0, "radius 15 m, height 1 m;above openings 1 m within 15 m"},
        {50, "radius 15 m, height 1 m;above openings 1 m within 15 m"},
        {50.5, "radius 17 m, height 2 m;above openings 2 m within 17 m"},
        {200, "radius 21 m, height 3 m;above openings 3 m within 21 m"},
        {200.5, "wide radius 23 m, height 4 m;above openings 4 m within 23 m"},
        {400.5, "wide radius 31 m, height 5 m;above openings 5 m within 31 m"},
        {900, "wide radius 49 m, height 5 m;above openings 5 m within 49 m"},
        {900.1, "wide radius 50 m, height 5 m;above openings 5 m within 50 m"},
        // No band: the placeholders stay.
        {U, "Radius %%1, height %%2;Above openings %%1 within %%2"},
    };
    for (const auto& r : rows) {
        input(1, r.qf, 1030);
        EXPECT_EQ(P_RadiusRule2021(), r.expected) << r.qf;
    }
}

TEST_F(OutletTexts, RequiredHeightSentence)
{
    const struct {
        std::int32_t bg;
        double qf;
        std::int32_t code;
        double gable;
        const char* expected;
    } rows[] = {
        {1, 500, 1030, 10, "height 40 cm|heights 40 cm"},
        {1, 500, 1000, 10, "height 1.00 m|heights 1.00 m"},
        {2, 1500, 1010, 12, "height 4.12 m|heights 4.12 m"},
        // Above 10 m both decimals stay (3 + 18.20 for 20 deg over 50 m).
        {1, 1500, 1000, 100, "height 21.20 m|heights 21.20 m"},
    };
    // The expected texts have a point for both separators, so the height is written independently
    // of the regional setting.
    for (char sep : {',', '.'}) {
        vx::set_decimal_separator(sep);
        for (const auto& r : rows) {
            input(r.bg, r.qf, r.code);
            b().Giebelbreite.Value = r.gable;
            EXPECT_EQ(P_OutletHeightText(), r.expected) << r.qf << " " << sep;
        }
    }
    // The record still holds the last row, whose calculated height is 21.20 m; this sentence says
    // 40 cm regardless.
    EXPECT_EQ(P_OutletHeightTextCm(), "height 40 cm|heights 40 cm");
}

TEST_F(OutletTexts, FixedHeightSentencesJoinTheirParts)
{
    input(1, 500, 1030);
    EXPECT_EQ(P_Text10m(), "");
    EXPECT_EQ(P_Text1m(), "height 1.00 m|heights 1.00 m t1251");
    EXPECT_EQ(P_Text230m(), "height 2.30 m|heights 2.30 m t2572");
    input(1, 1000, 1030);
    EXPECT_EQ(P_Text10m(), "height 10 m|heights 10 m");
}

TEST_F(OutletTexts, HeatInputOutsideTheRules)
{
    vx::set_decimal_separator('.');
    const struct {
        std::int32_t bg;
        double qf;
        const char* expected;
    } rows[] = {
        {1, 1234.5678, "Solid 1.235 MW from 1"},
        {1, 1000, "Solid 1 MW from 1"},
        {2, 500, "Other 0.5 MW below 1"},
        {2, 12000, "Large 12 MW over 10"},
        {2, 5000, ""},
        {1, 999, ""},
    };
    for (const auto& r : rows) {
        input(r.bg, r.qf, 1030);
        // Despite its name the function gets the heat input in kW. It prints megawatts with up to
        // three decimals, 1234.5678 becoming 1.235, and returns an empty text when the value lies
        // within the range for the fuel group.
        EXPECT_EQ(P_FormatHeight(r.qf), r.expected) << r.bg << " " << r.qf;
    }
}

// ---- verdicts ---------------------------------------------------------------

TEST_F(OutletRecord, OldRulesVerdictOverEveryCombination)
{
    for (std::int32_t bg : {1, 2})
        for (double qf : {500.0, 1500.0, U})
            for (std::int32_t code : {1000, 1030})
                for (int m = 0; m < 16; ++m) {
                    input(bg, qf, code);
                    // Each bit of m is one confirmation, so 0 to 15 runs through all their
                    // combinations: m = 10 sets d and hF and leaves h and H clear.
                    const bool h = m & 1, d = m & 2, H = m & 4, hF = m & 8;
                    b().H_UeFirstOK.Code = h ? 2 : 1;
                    b().D_ZuDachOk.Code = d ? 2 : 1;
                    b().H_UeGelaendeOk.Code = H ? 2 : 1;
                    b().H_UeFensterOk.Code = hF ? 2 : 1;
                    const bool big = !std::isnan(qf) && qf >= 1000, small = !std::isnan(qf) && qf < 1000;
                    const bool caseA = (bg == 1 && small) || big;
                    const bool caseD = code > 1000 && bg == 1 && small;
                    // The confirmation d can stand in for h just in case D: group 1, 500 kW, code
                    // 1030 and m = 10 pass, the same with code 1000 does not. An unknown heat
                    // input is neither big nor small, so caseA fails and nothing passes.
                    const bool expected = caseA && (h || (caseD && d)) && (!big || H) && (bg != 1 || hF);
                    EXPECT_EQ(f_OldOutletRulesMet(), expected) << bg << " " << qf << " " << code << " " << m;
                    EXPECT_EQ(P_OldRulesResultText(), expected ? "M43042 %% %%" : "M43041 %% %%");
                }
}

TEST_F(OutletRecord, Rules2021VerdictOverEveryCombination)
{
    for (std::int32_t bg : {1, 2})
        for (double qf : {500.0, 1500.0})
            for (std::int32_t code : {1000, 1030})
                for (int m = 0; m < 16; ++m) {
                    input(bg, qf, code);
                    const bool af = m & 1, h1 = m & 2, hF = m & 4, a = m & 8;
                    b().AF_FirstnahOK.Code = af ? 2 : 1;
                    b().H_UeFirstOK.Code = h1 ? 2 : 1;
                    b().H_UeFensterOk.Code = hF ? 2 : 1;
                    b().a_DachKleiner20.Code = a ? 2 : 1;
                    const bool caseB = bg == 1 && qf < 1000, caseC = bg == 1 && code == 1000;
                    // Group 1 below 1000 kW is a condition in itself, so group 2 or 1500 kW cannot
                    // pass. The pitched roof passes with m = 7 and 15; the flat one also needs a,
                    // which leaves m = 15.
                    const bool expected = caseB && af && h1 && hF && (!caseC || a);
                    EXPECT_EQ(f_OutletRules2021Met(), expected) << bg << " " << qf << " " << code << " " << m;
                    EXPECT_EQ(P_Rules2021ResultText(), expected ? "M43042 %% %%" : "M43041 %% %%");
                }
}

TEST_F(OutletRecord, TopicsAndFilters)
{
    input(1, 100, 1000);
    EXPECT_EQ(f_TopicRoofHeight(), 17005);
    EXPECT_EQ(P_RoofClassText(), "T858");
    input(1, 100, 1020);
    EXPECT_EQ(f_TopicRoofHeight(), 17006);
    EXPECT_EQ(f_TopicRidgeHeight2021(), 17034);
    EXPECT_EQ(f_TopicNearRidge(), 17035);
    EXPECT_EQ(P_RoofClassText2(), "T1198");
    input(1, 100, 1019);
    EXPECT_EQ(f_TopicRidgeHeight2021(), 17033);
    EXPECT_EQ(f_TopicNearRidge(), 17036);
    b().BImSchV_2010.Code = 2;
    EXPECT_EQ(f_RuleVersionFilter(), "A");
    b().BImSchV_2010.Code = 1;
    EXPECT_EQ(f_RuleVersionFilter2(), "N");
    EXPECT_EQ(f_FuelListFilter(), "N");
}

} // namespace
