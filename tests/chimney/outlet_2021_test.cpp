/*
 * Tests the calculation for flue outlets near a roof ridge: from the distances A, At, Af and h1
 * and a roof pitch coded as 1000 plus degrees it derives the heights h2 and h, the yes/no results
 * (code 2 and 1) and the short limit texts. The tests write distances into one shared record, run
 * an evaluation or a change callback, then read the same record back. Method 1 to 4 selects which
 * quantity the limits are stated for; the second evaluation argument is 1 for results confirmed by
 * hand and 2 for results computed from given values.
 */
#include "chimney/outlet_2021.h"

#include "chimney/outlet_rules.h"
#include "outlet_test_support.h"

namespace {

using vx::test::U;

// Keeps the three statement texts of the last evaluation beside the inherited record, so a test
// can check both after one call.
class Outlet2021 : public vx::test::OutletRecord {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the separator and texts set below are the ones in
        // force. The expected strings depend on them: a comma separator or other wording would
        // fail the comparisons.
        OutletRecord::SetUp();
        vx::set_decimal_separator('.');
        st[1126] = "Over %% m";
        st[1130] = "Over %%1 m and %%2 m";
        st[1366] = "Below %% m";
    }
    // Writes the values alone. The confirmation codes survive from one call to the next, so tests
    // of hand-confirmed results must set the codes they rely on.
    void distances(double A, double At, double Af, double h1)
    {
        b().A_Abstand.Value = A;
        b().At_Abstand.Value = At;
        b().Af_Abstand.Value = Af;
        b().h1_Abstand.Value = h1;
    }
    // The record's fields go in directly, so heights and result codes land in the record. The
    // texts are passed in the order af, h1, at, unlike the distances, which run At, Af, h1.
    bool evaluate(std::int32_t method, std::int32_t bauseitig, std::int32_t pitchCode)
    {
        TBImschV& r = b();
        return f_EvaluateOutlet2021(method, bauseitig, pitchCode, r.A_Abstand, r.At_Abstand, r.Af_Abstand,
                                    r.h1_Abstand, r.h2_UnterhalbFW, r.h_SchornsteinHW, r.At_AbstandOK,
                                    r.Af_AbstandOK, r.h1_AbstandOK, af, h1, at);
    }
    std::string af, h1, at;
};

TEST_F(Outlet2021, HeightBelowTheOutlet)
{
    // Below 20 degrees h2 is measured against a 20 degree comparison roof and needs At + Af; from
    // 20 degrees it is tan(pitch) x Af. The result is rounded to two decimals and h = h1 + h2:
    // 0.927 gives 0.93, and with h1 = 1 the height is 1.93. The pair 1020 and 1019 pins the switch
    // between the two formulas.
    const struct {
        std::int32_t code;
        double at, af, h1, h2, h;
        const char* source;
    } rows[] = {
        {1010, 3, 1, 1, 0.93, 1.93, "tan20 x 4 - tan10 x 4 + tan10 x 1 = 0.927"},
        {1030, U, 1, 1, 0.58, 1.58, "tan30 x 1 = 0.577"},
        {1020, 3, 1, 0.5, 0.36, 0.86, "from 20 deg only Af counts: tan20 = 0.364"},
        {1019, 3, 1, 0.5, 0.42, 0.92, "tan20 x 4 - tan19 x 4 + tan19 x 1 = 0.4229"},
        {1000, 3, 1, U, 1.46, U, "flat: tan20 x 4 = 1.456, h1 unknown"},
        {1010, U, 1, 1, U, U, "comparison roof needs At"},
    };
    for (const auto& r : rows) {
        distances(U, r.at, r.af, r.h1);
        evaluate(4, 1, r.code);
        SCOPED_TRACE(r.source);
        if (f_IsUndefined(r.h2))
            EXPECT_TRUE(f_IsUndefined(b().h2_UnterhalbFW.Value));
        else
            EXPECT_NEAR(b().h2_UnterhalbFW.Value, r.h2, 1e-9);
        if (f_IsUndefined(r.h))
            EXPECT_TRUE(f_IsUndefined(b().h_SchornsteinHW.Value));
        else
            EXPECT_NEAR(b().h_SchornsteinHW.Value, r.h, 1e-9);
    }
}

TEST_F(Outlet2021, H1StatementNamesTheLargerBound)
{
    // From Af = 0.4 upwards Af alone is the bound. Below that, or with Af unknown, the text names
    // both Af and the fixed 0.4 m.
    const struct {
        double af;
        const char* expected;
    } rows[] = {{0.5, "Over 0.5 m"}, {0.4, "Over 0.4 m"}, {0.3, "Over 0.3 m and 0.4 m"}, {U, "Over Af and 0.4 m"}};
    for (const auto& r : rows) {
        distances(U, 3, r.af, 1);
        evaluate(2, 2, 1030);
        EXPECT_EQ(h1, r.expected) << r.af;
    }
}

TEST_F(Outlet2021, StatementsAndHandConfirmedResultsPerMethod)
{
    // Method 1, confirmed by hand: the At row follows the Af row.
    distances(U, 3, U, U);
    // The two codes start out different, so the check shows which row is copied to which: At
    // changes from 1 to 2.
    b().Af_AbstandOK.Code = 2;
    b().At_AbstandOK.Code = 1;
    evaluate(1, 1, 1030);
    EXPECT_EQ(af, "Below 3 m");
    EXPECT_EQ(h1, "Over Af and 0.4 m");
    EXPECT_EQ(b().At_AbstandOK.Code, 2);
    distances(U, U, U, U);
    // With At unknown the text falls back to the symbol instead of a number.
    evaluate(1, 1, 1030);
    EXPECT_EQ(af, "Below At");

    // Method 2: the Af row follows the At row.
    distances(U, U, 0.6, U);
    b().At_AbstandOK.Code = 1;
    b().Af_AbstandOK.Code = 2;
    evaluate(2, 1, 1030);
    EXPECT_EQ(at, "Over 0.6 m");
    EXPECT_EQ(h1, "Over 0.6 m");
    EXPECT_EQ(b().Af_AbstandOK.Code, 1);

    // Method 3: a quarter of A.
    distances(9, U, U, U);
    // Since A = 2 (At + Af), Af is smaller than At exactly when it is below A / 4: 9 / 4 = 2.25.
    evaluate(3, 1, 1030);
    EXPECT_EQ(af, "Below 2.25 m");
    distances(U, U, U, U);
    evaluate(3, 1, 1030);
    EXPECT_EQ(af, "Below At");
    distances(9, 3, 1.5, 1);
    // With At given as 3 and the results computed, the limit is At itself, no longer the quarter
    // of A.
    evaluate(3, 2, 1030);
    EXPECT_EQ(af, "Below 3 m");

    // Method 4: h1 is confirmed when both distance rows are.
    distances(U, U, U, 0.8);
    b().Af_AbstandOK.Code = 2;
    b().At_AbstandOK.Code = 2;
    // Here h1 is the known quantity and both distance limits are stated from it. The return value
    // follows the confirmations too, so withdrawing At alone turns it and the h1 result to no.
    EXPECT_TRUE(evaluate(4, 1, 1030));
    EXPECT_EQ(af, "Below 0.8 m");
    EXPECT_EQ(at, "Over 0.8 m");
    EXPECT_EQ(b().h1_AbstandOK.Code, 2);
    b().At_AbstandOK.Code = 1;
    EXPECT_FALSE(evaluate(4, 1, 1030));
    EXPECT_EQ(b().h1_AbstandOK.Code, 1);
}

TEST_F(Outlet2021, ResultsFromGivenValues)
{
    // Near the ridge means Af strictly less than At, and both distance rows carry that one answer.
    // High enough means h1 above Af and not below 0.4 m; an unknown h1 counts as no. The return
    // value needs both.
    const struct {
        double at, af, h1;
        bool near, above;
        const char* source;
    } rows[] = {
        {3, 1, 1.5, true, true, "near the ridge and high enough"},
        {3, 1, 1.0, true, false, "h1 must exceed Af"},
        {3, 0.2, 0.3, true, false, "h1 below 0.4 m"},
        {1, 1, 1.5, false, true, "Af equal to At is not near"},
        {3, 1, U, true, false, "h1 unknown"},
    };
    for (const auto& r : rows) {
        distances(U, r.at, r.af, r.h1);
        const bool ok = evaluate(1, 2, 1030);
        SCOPED_TRACE(r.source);
        EXPECT_EQ(b().Af_AbstandOK.Code, r.near ? 2 : 1);
        EXPECT_EQ(b().At_AbstandOK.Code, r.near ? 2 : 1);
        EXPECT_EQ(b().h1_AbstandOK.Code, r.above ? 2 : 1);
        EXPECT_EQ(ok, r.near && r.above);
    }
}

TEST_F(Outlet2021, TotalDistanceCallbacks)
{
    // Starts as taken over (2) to show that a changed A withdraws the mark. Half of A is At + Af,
    // so 6 / 2 - 1 = 2 fills the missing Af.
    b().DeteilUber.Code = 2;
    distances(6, 1, U, U);
    P_AChanged();
    EXPECT_DOUBLE_EQ(b().Af_Abstand.Value, 2);
    EXPECT_EQ(b().DeteilUber.Code, 1);

    distances(10, 1, 1, U);
    P_AChanged();
    EXPECT_DOUBLE_EQ(b().At_Abstand.Value, 4); // the surplus goes to At
    EXPECT_DOUBLE_EQ(b().Af_Abstand.Value, 1);

    // Half of A is 1.5, less than the At + Af = 2 already entered, so both parts are cleared
    // rather than one being shortened.
    distances(3, 1, 1, U);
    P_AChanged();
    EXPECT_TRUE(f_IsUndefined(b().At_Abstand.Value));
    EXPECT_TRUE(f_IsUndefined(b().Af_Abstand.Value));

    distances(2, U, 1.5, U);
    P_AChanged();
    EXPECT_TRUE(f_IsUndefined(b().At_Abstand.Value)); // negative rest is not taken

    // When one part is edited, A stays and the other part gives way: 10 / 2 - 2 = 3 for At, and
    // below 10 / 2 - 4 = 1 for Af.
    distances(10, 1, 2, U);
    P_AfChangedMethodA();
    EXPECT_DOUBLE_EQ(b().At_Abstand.Value, 3);
    EXPECT_DOUBLE_EQ(b().A_Abstand.Value, 10);
    distances(10, 4, 2, U);
    P_AtChangedMethodA();
    EXPECT_DOUBLE_EQ(b().Af_Abstand.Value, 1);

    // Without A the total comes from the parts: 2 x (1.234 + 1.111) = 4.69.
    distances(U, 1.234, 1.111, U);
    P_MethodChanged();
    EXPECT_NEAR(b().A_Abstand.Value, 4.69, 1e-12);
    P_UpdateTotalDistance();
    EXPECT_DOUBLE_EQ(b().A_Abstand.Value, 4.69);

    // Without a total distance fixed limits apply; with one, a part can be at most half of it:
    // 7.555 / 2 = 3.7775, rounded to 3.78.
    distances(U, 1, 1, U);
    EXPECT_DOUBLE_EQ(f_AfAtUsualMax(), 25);
    EXPECT_DOUBLE_EQ(f_AfAtMax(), 50);
    b().A_Abstand.Value = 7.555;
    EXPECT_DOUBLE_EQ(f_AfAtMax(), 3.78);
}

TEST_F(Outlet2021, TakeOverIntoTheCheckList)
{
    // Below 20 degrees: flat under the 2021 rules, (a) confirmed.
    b().DachneigungKalk.Code = 1015;
    // Differs from the calculation's pitch on purpose: the take-over must overwrite it, and 15
    // degrees arrives as 1000, not as 1015.
    b().Dachneigung.Code = 1030;
    b().BauseitigeWerte.Code = 1;
    b().At_AbstandOK.Code = b().Af_AbstandOK.Code = b().h1_AbstandOK.Code = 2;
    P_TakeOverOutlet2021();
    EXPECT_EQ(b().Dachneigung.Code, 1000);
    EXPECT_EQ(b().a_DachKleiner20.Code, 2);
    EXPECT_EQ(b().AF_FirstnahOK.Code, 2);
    EXPECT_EQ(b().H_UeFirstOK.Code, 2);
    EXPECT_EQ(b().DeteilUber.Code, 2);

    // From given values: near the ridge but h1 too small.
    b().DachneigungKalk.Code = 1030;
    b().BauseitigeWerte.Code = 2;
    distances(U, 3, 1, 0.3);
    P_TakeOverOutlet2021();
    EXPECT_EQ(b().Dachneigung.Code, 1030);
    EXPECT_EQ(b().a_DachKleiner20.Code, 1);
    EXPECT_EQ(b().AF_FirstnahOK.Code, 1);
    EXPECT_EQ(b().H_UeFirstOK.Code, 1);
    // h1 = 0.35 exceeds Af = 0.3 but misses 0.4 m, so the two check-list answers part. In the case
    // before, h1 = 0.3 missed both bounds.
    distances(U, 3, 0.3, 0.35);
    P_TakeOverOutlet2021();
    EXPECT_EQ(b().AF_FirstnahOK.Code, 2);
    EXPECT_EQ(b().H_UeFirstOK.Code, 1);
}

TEST_F(Outlet2021, PictureNames)
{
    std::string name;
    // The digit is 1 from 20 degrees and 0 below; the ending follows the method. Method 0, no
    // choice yet, shares the h1 picture of method 4.
    const struct {
        std::int32_t method, code;
        const char* expected;
    } rows[] = {{1, 1020, "biv2021_Kalk_1_At"}, {1, 1019, "biv2021_Kalk_0_At"}, {2, 1045, "biv2021_Kalk_1_Af"},
                {3, 1000, "biv2021_Kalk_0_A"},  {4, 1030, "biv2021_Kalk_1_h1"}, {0, 1030, "biv2021_Kalk_1_h1"}};
    for (const auto& r : rows) {
        b().calAuswahl2021.Code = r.method;
        P_BImSchV2021CalcName(r.code, name);
        EXPECT_EQ(name, r.expected);
    }
}

TEST_F(Outlet2021, PreparationDefaultsPitchAndMarksComputedResults)
{
    b().Dachneigung.Code = 1030;
    // A pitch code of 0 counts as not set and is filled from the record's roof pitch; the 1010 set
    // further down is kept.
    b().DachneigungKalk.Code = 0;
    b().calAuswahl2021.Code = 1;
    b().BauseitigeWerte.Code = 2;
    distances(U, 3, 1, 1.5);
    vx::Outlet2021Statements s;
    EXPECT_TRUE(vx::prepare_outlet_2021_calc(s));
    EXPECT_EQ(b().DachneigungKalk.Code, 1030);
    EXPECT_EQ(s.af, "Below 3 m");
    // The lowest state bit marks a result as computed. It has to be cleared again when the same
    // record switches to confirmation by hand, which the second call checks.
    EXPECT_EQ(b().h1_AbstandOK.State & 1, 1);
    b().BauseitigeWerte.Code = 1;
    b().DachneigungKalk.Code = 1010;
    vx::prepare_outlet_2021_calc(s);
    EXPECT_EQ(b().DachneigungKalk.Code, 1010);
    EXPECT_EQ(b().h1_AbstandOK.State & 1, 0);
    EXPECT_EQ(b().At_AbstandOK.State & 1, 0);
}

} // namespace
