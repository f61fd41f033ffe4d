/*
 * Checks the roof triangle at a chimney outlet: two of the values hs, S, d and pitch a yield the
 * other two, and a complete triangle hands its pitch and a distance verdict to the outlet proof.
 * The helpers write the triangle into the record behind b(), call the routine, and the tests read
 * the results from the same record. The take-over works on the values as they stand, so computed
 * sides need a solve first.
 */
#include "chimney/roof_geometry.h"

#include "chimney/outlet_rules.h"
#include "outlet_test_support.h"

namespace {

using vx::test::U;

class RoofGeometry : public vx::test::OutletRecord {
protected:
    // The digits of order stand for hs, S, d and a as 1 to 4. The first two name the given values
    // and the last two the computed ones, so 1324 takes hs and d and overwrites S and a in place.
    void solve(std::int32_t order, double hs, double S, double d, double a)
    {
        TBImschV& r = b();
        r.calHoehe.Value = hs;
        r.calSenk.Value = S;
        r.calWaag.Value = d;
        r.calNeig.Value = a;
        P_SolveRoofGeometry(order, r.calHoehe, r.calSenk, r.calWaag, r.calNeig);
    }
    // Fuel group 1, 500 kW and a pitch of 30 degrees in the outlet proof;
    // the triangle as its page holds it, taken over.
    void take_over(double hs, double S, double d, double a)
    {
        input(1, 500, 1030);
        TBImschV& r = b();
        // Cleared so that a take-over that sets no verdict still reads 0, distinct from the
        // results 1 and 2.
        r.D_ZuDachOk.Code = 0;
        r.calHoehe.Value = hs;
        r.calSenk.Value = S;
        r.calWaag.Value = d;
        r.calNeig.Value = a;
        P_TakeOverRoofGeometry();
    }
    // The tolerance of 1e-9 makes the rounding part of the check: an unrounded 2.286 would fail
    // against 2.29.
    static void expect(double actual, double expected, const char* what)
    {
        if (f_IsUndefined(expected))
            EXPECT_TRUE(f_IsUndefined(actual)) << what << " = " << actual;
        else
            EXPECT_NEAR(actual, expected, 1e-9) << what;
    }
};

struct SolveRow {
    std::int32_t order;
    double hs, S, d, a;         // given (the other two are ignored)
    double eHs, eS, eD, eA;     // expected after solving
    const char* source;
};

TEST_F(RoofGeometry, SolverByOrderCode)
{
    // The pitch is rounded to whole degrees before the remaining side is computed from it: arccos
    // 0.75 = 41.4 becomes 41, and 1.5 / sin 41 gives 2.29, where 41.4 would give 2.27. A 9 marks
    // an ignored input; it survives only where the code is rejected.
    const SolveRow rows[] = {
        {1234, 2, 1.5, 9, 9, 2, 1.5, 2.29, 41, "arccos 0.75 = 41.4; 1.5 / sin 41 = 2.286"},
        {2143, 2, 1.5, 9, 9, 2, 1.5, 2.29, 41, "same pair in another order"},
        {1234, 1.5, 2, 9, 9, 1.5, 2, U, U, "S longer than hs"},
        {1234, 2, 2, 9, 9, 2, 2, U, 0, "S = hs: flat, no distance"},
        {1324, 1, 9, 2, 9, 1, 0.89, 2, 27, "arctan 0.5 = 26.6; cos 27 = 0.891"},
        {3142, 1, 9, 0, 9, 1, 0, 0, 90, "d = 0: vertical"},
        {1423, 2, 9, 9, 0, 2, 2, U, 0, "a = 0: no distance"},
        {1432, 2, 9, 9, 30, 2, 1.73, 3.46, 30, "cos 30 x 2; 2 / tan 30"},
        {2413, 9, 1.5, 9, 30, 1.73, 1.5, 3, 30, "1.5 / cos 30; 1.5 / sin 30"},
        {2431, 9, 1.5, 9, 30, 1.73, 1.5, 3, 30, "the order of the computed rows does not matter"},
        {2413, 9, 1.5, 9, 0, 1.5, 1.5, U, 0, "a = 0"},
        {1243, U, 1, 9, 9, U, 1, U, U, "hs unknown"},
        {1123, 2, 1.5, 9, 9, 2, 1.5, 9, 9, "not a permutation: nothing changes"},
        {0, 2, 1.5, 9, 9, 2, 1.5, 9, 9, "no code"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.order << ": " << r.source);
        solve(r.order, r.hs, r.S, r.d, r.a);
        expect(b().calHoehe.Value, r.eHs, "hs");
        expect(b().calSenk.Value, r.eS, "S");
        expect(b().calWaag.Value, r.eD, "d");
        expect(b().calNeig.Value, r.eA, "a");
    }
}

// S may not exceed hs, and the side just edited wins. Setting hs to 1 pulls S down from 1.5,
// setting S to 2.5 lifts hs, and a later S of 2 leaves hs at 2.5.
TEST_F(RoofGeometry, HypotenuseAndLegKeepEachOther)
{
    b().calHoehe.Value = 1;
    b().calSenk.Value = 1.5;
    P_HsChanged();
    EXPECT_DOUBLE_EQ(b().calSenk.Value, 1);
    b().calSenk.Value = 2.5;
    P_SChanged();
    EXPECT_DOUBLE_EQ(b().calHoehe.Value, 2.5);
    b().calSenk.Value = 2;
    P_SChanged();
    EXPECT_DOUBLE_EQ(b().calHoehe.Value, 2.5);
}

TEST_F(RoofGeometry, PitchCodeRoundsHalvesToEven)
{
    // The code is 1000 plus the whole degrees. Only the halves tell the rounding modes apart: 40.5
    // goes down to 1040, while rounding half up would give 1041.
    const std::pair<double, std::int32_t> rows[] = {{41, 1041}, {40.5, 1040}, {41.5, 1042}, {41.49, 1041}, {0, 1000}};
    for (const auto& [a, code] : rows) {
        b().calNeig.Value = a;
        P_PitchChanged();
        EXPECT_EQ(b().Dachneigung.Code, code) << a;
    }
}

TEST_F(RoofGeometry, TakeOverSetsPitchAndRoofDistance)
{
    // Case D (pitched roof, solid fuel below 1 MW): steep roofs prove d > 2.3 m,
    // flatter ones S > 1.0 m.
    const struct {
        double hs, S, d, a;
        std::int32_t code, distanceOk;
        const char* source;
    } rows[] = {
        {4, 2, 2.31, 60, 1060, 2, "class 3, d above 2.3"},
        {4, 2, 2.3, 60, 1060, 1, "class 3, d = 2.3 is not above"},
        {4, 1.01, 9, 15, 1015, 2, "class 2, S above 1.0"},
        {4, 1.0, 9, 15, 1015, 1, "class 2, S = 1.0"},
        {4, 3, 9, 20.5, 1020, 2, "20.5 rounds to 20: class 2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        take_over(r.hs, r.S, r.d, r.a);
        EXPECT_EQ(b().Dachneigung.Code, r.code);
        EXPECT_EQ(b().D_ZuDachOk.Code, r.distanceOk);
    }
}

TEST_F(RoofGeometry, TakeOverNeedsACompleteTriangle)
{
    input(1, 500, 1030);
    // The pitch of 0 is itself defined, but the missing d blocks the whole take-over, so the code
    // stays 1030 instead of becoming 1000.
    solve(1423, 2, 9, 9, 0); // d undefined
    P_TakeOverRoofGeometry();
    EXPECT_EQ(b().Dachneigung.Code, 1030);
    EXPECT_EQ(b().D_ZuDachOk.Code, 0);

    // Outside case D only the pitch is taken.
    input(2, 500, 1030);
    solve(1432, 2, 9, 9, 30);
    P_TakeOverRoofGeometry();
    EXPECT_EQ(b().Dachneigung.Code, 1030);
    // Changed without solving again, so the new code can only come from the pitch field itself.
    b().calNeig.Value = 35;
    P_TakeOverRoofGeometry();
    EXPECT_EQ(b().Dachneigung.Code, 1035);
    EXPECT_EQ(b().D_ZuDachOk.Code, 0);
}

// A triangle as a damaged project file may hold it, never solved on its
// page: a side or a pitch outside its range (1E308 degrees has no pitch
// code) is not taken over, and the pitch the outlet proof has stays.
TEST_F(RoofGeometry, TakeOverLeavesADamagedTriangle)
{
    // Each row spoils one value of a triangle that is otherwise accepted. In the last two the
    // pitch of 60 is valid, yet 1030 stays: nothing is taken over in part.
    const struct {
        double hs, S, d, a;
        const char* what;
    } rows[] = {
        {4, 2, 2.31, 1e308, "a pitch of 1E308 degrees"},
        {4, 2, 2.31, -30, "a negative pitch"},
        {4, 2, 2.31, 91, "a pitch beyond the vertical"},
        {1e308, 2, 2.31, 60, "a chimney side of 1E308 m"},
        {4, 2, 1e6, 60, "a horizontal distance of 1000 km"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        take_over(r.hs, r.S, r.d, r.a);
        EXPECT_EQ(b().Dachneigung.Code, 1030);
        EXPECT_EQ(b().D_ZuDachOk.Code, 0);
    }
}

TEST_F(RoofGeometry, ChoiceLists)
{
    P_FillLengthList();
    // The sizes are asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(AwWorkList.size(), 1001u);
    EXPECT_EQ(AwWorkList.back().substr(0, 4), "100;");
    P_FillPitchList();
    ASSERT_EQ(AwWorkList.size(), 17u);
    // The degree sign is the single byte B0; its two-byte UTF-8 form would not match here.
    EXPECT_NE(AwWorkList[1].find(";5;\xB0;"), std::string::npos);
    P_FillGableList();
    EXPECT_EQ(AwWorkList.size(), 99u);
}

} // namespace
