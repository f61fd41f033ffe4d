// The characteristic diagrams of the flue-gas fan and the second fan: the
// axis ranges, which curves a diagram carries and the curve callbacks the
// plotter samples.
#include "calc/record/calc_data.h"
#include "chimney/chimney_state.h"
#include "chimney/fan_curves.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "print/diagram/xy_diagram.h"
#include "support/project_builder.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr std::int32_t kSetColour = 216 | (73 << 8) | (64 << 16);
constexpr std::int32_t kSystemColour = 143 | (151 << 8) | (199 << 16);
constexpr std::int32_t kReferenceColour = 197 | (217 << 8) | (239 << 16);

// A fan curve p = a0 + a1 V/1000 at reference speed 2000, 123..987 m3/h.
void linear_fan(TSKV& f, double a0, double a1, double speed)
{
    f = TSKV{};
    f.a[0].Value = a0;
    f.a[1].Value = a1;
    f.Vmin0.Value = 123;
    f.Vmax0.Value = 987;
    f.DrehzahlBezug.Value = 2000;
    f.Drehzahl.Value = speed;
}

class FanDiagrams : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder().strand(1).finish();
        st[66] = "Flow";
        // The y axis is the fan's pressure, not the flue's negative pressure.
        st[2470] = "Negative pressure";
    }
};

TEST_F(FanDiagrams, RangesAndCurvesFollowSpeedAndResults)
{
    struct Case {
        const char* what;
        double speed;
        bool results;
        int k;
        int curves;
        int fanCase;
        double xMin, xMax, yMax;
        TDiagCurveFunc second;
        double secondFrom, secondTo;
        std::int32_t secondColour;
    };
    // Falling curve 200 - 100 V/1000; the top of the y axis is the pressure
    // at the lower end of the catalogue range rounded, then raised in its
    // second digit: 200 - 12.3 = 187.7 -> 188 -> 190; at half speed
    // 50 - 50 x 0.123 = 43.85 -> 44 -> 45. The x range: 123 cut to 120,
    // 987 raised to 990; at half speed 61.5 -> 61 and 493.5 -> 500.
    const Case cases[] = {
        {"page, set speed = reference", 2000, false, -1, 1, -1, 120, 990, 190, nullptr, 0, 0, 0},
        {"page, half speed", 1000, false, -1, 2, -1, 61, 500, 45, f_SKVCurveRef, 123, 987, kReferenceColour},
        {"results but no case", 1000, true, -1, 2, -1, 61, 500, 45, f_SKVCurveRef, 123, 987, kReferenceColour},
        {"printout with results", 2000, true, 0, 2, 0, 120, 990, 190, f_SKVSystemCurve, 120, 990, kSystemColour},
        {"printout without results", 2000, false, 0, 1, -1, 120, 990, 190, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        linear_fan(EDaten.KonzepE.SKV, 200, -100, c.speed);
        ResultsValid = c.results ? 1 : 0;
        FanDiagramCase = 7;
        TDiagRec d;
        P_SKVKennlinienDiagram(d, c.k);
        EXPECT_EQ(d.Width, 236);
        EXPECT_EQ(d.Height, 180);
        EXPECT_EQ(d.MarginLeft, 40);
        EXPECT_EQ(d.MarginBottom, 40);
        EXPECT_EQ(d.CurveCount, c.curves);
        EXPECT_EQ(FanDiagramCase, c.fanCase);
        EXPECT_DOUBLE_EQ(d.XMin, c.xMin);
        EXPECT_DOUBLE_EQ(d.XMax, c.xMax);
        EXPECT_DOUBLE_EQ(d.YMin, 0);
        EXPECT_DOUBLE_EQ(d.YMax, c.yMax);
        // The curve at the set speed over the catalogue range moved with it.
        EXPECT_EQ(d.CurveFunc[1], f_SKVCurveSet);
        EXPECT_EQ(d.CurveColour[1], kSetColour);
        EXPECT_EQ(d.CurveWidth[1], 2);
        EXPECT_DOUBLE_EQ(d.CurveXFrom[1], 123 * c.speed / 2000);
        EXPECT_DOUBLE_EQ(d.CurveXTo[1], 987 * c.speed / 2000);
        if (c.curves == 2) {
            EXPECT_EQ(d.CurveFunc[2], c.second);
            EXPECT_EQ(d.CurveColour[2], c.secondColour);
            EXPECT_EQ(d.CurveWidth[2], c.second == f_SKVSystemCurve ? 1 : 2);
            EXPECT_DOUBLE_EQ(d.CurveXFrom[2], c.secondFrom);
            EXPECT_DOUBLE_EQ(d.CurveXTo[2], c.secondTo);
        }
        EXPECT_EQ(d.XCaption, "Flow (m\xB3/h)");
        EXPECT_EQ(d.YCaption, f_MeldText(96804) + " (Pa)");
        EXPECT_EQ(d.DiagHint, "T1343");
    }
}

// A case's diagram marks that case's operating point of its own fan; the
// page's diagram (no case), a run without results or a fan that did not run
// mark none. A point beyond the fan's map widens the x axis to it.
TEST_F(FanDiagrams, ACaseDiagramMarksItsFansOperatingPoint)
{
    struct Case {
        const char* what;
        bool second, results;
        int k;
        double v;
        bool shown;
        double xMax;
    };
    const Case cases[] = {
        {"flue-gas fan in its map", false, true, 1, 500, true, 990},
        {"second fan in its map", true, true, 1, 400, true, 990},
        {"beyond the map", false, true, 1, 1500, true, 1600}, // 1575 raised to 1600
        {"another case", false, true, 2, 700, true, 990},
        {"page without a case", false, true, -1, 500, false, 990},
        {"no results", false, false, 1, 500, false, 990},
        {"the fan did not run", false, true, 1, 0, false, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        linear_fan(EDaten.KonzepE.SKV, 200, -100, 2000);
        linear_fan(EDaten.KonzepE.VEV, 200, -100, 2000);
        ResultsValid = c.results ? 1 : 0;
        // Every case and the other fan hold other points than the one asked.
        for (int k = 0; k <= 3; ++k) {
            BDaten.Ber[k].SKV = {};
            BDaten.Ber[k].VEV = {};
            BDaten.Ber[k].SKV.V = BDaten.Ber[k].VEV.V = 333;
            BDaten.Ber[k].SKV.P = BDaten.Ber[k].VEV.P = 33;
        }
        if (c.k >= 0) {
            TGeblaeseB& op = c.second ? BDaten.Ber[c.k].VEV : BDaten.Ber[c.k].SKV;
            op.V = c.v;
            op.P = 0.1 * c.v;
        }
        TDiagRec d;
        if (c.second)
            P_VEVKennlinienDiagram(d, c.k);
        else
            P_SKVKennlinienDiagram(d, c.k);
        EXPECT_EQ(d.PointShown, c.shown);
        EXPECT_DOUBLE_EQ(d.XMax, c.xMax);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(d.PointX, c.v);
            EXPECT_DOUBLE_EQ(d.PointY, 0.1 * c.v);
            // The system curve runs over the whole axis, through the point.
            EXPECT_DOUBLE_EQ(d.CurveXTo[2], c.xMax);
        }
    }
}

TEST_F(FanDiagrams, TheYAxisEndsAtZeroOrAtTheHighestSampledPressure)
{
    struct Case {
        const char* what;
        double a0, a1;
        double skvTop, vevTop;
    };
    // The flue-gas fan takes the pressure at the lower range end, the second
    // fan the highest pressure sampled over the x range 120..990.
    const Case cases[] = {
        {"falling", 200, -100, 190, 190},
        {"rising", 200, 100, 220, 300},   // 212.3 -> 220; 299 at 990 -> 300
        {"below zero", -10, -100, 1, 1}, // 0 raises to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        linear_fan(EDaten.KonzepE.SKV, c.a0, c.a1, 2000);
        linear_fan(EDaten.KonzepE.VEV, c.a0, c.a1, 2000);
        TDiagRec skv, vev;
        P_SKVKennlinienDiagram(skv, -1);
        P_VEVKennlinienDiagram(vev, -1);
        EXPECT_DOUBLE_EQ(skv.YMax, c.skvTop);
        EXPECT_DOUBLE_EQ(vev.YMax, c.vevTop);
        EXPECT_EQ(vev.CurveFunc[1], f_VEVCurveSet);
    }
}

TEST_F(FanDiagrams, DegenerateRangesAndSpeedsStayBounded)
{
    struct Case {
        const char* what;
        double vmin, vmax, reference, speed;
        double xMin, xMax;
    };
    // A reference speed of 0 keeps the catalogue range.
    const Case cases[] = {
        {"equal range ends", 500, 500, 2000, 2000, 500, 510},
        {"no reference speed", 123, 987, 0, 1000, 120, 990},
        {"no speed at all", 123, 987, 0, 0, 120, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSKV& f = EDaten.KonzepE.VEV;
        linear_fan(f, 200, 100, c.speed);
        f.Vmin0.Value = c.vmin;
        f.Vmax0.Value = c.vmax;
        f.DrehzahlBezug.Value = c.reference;
        TDiagRec d;
        P_VEVKennlinienDiagram(d, -1);
        EXPECT_DOUBLE_EQ(d.XMin, c.xMin);
        EXPECT_DOUBLE_EQ(d.XMax, c.xMax);
        // The pressure at the top of the range, rounded up to two digits.
        const double top = 200 + 100 * c.xMax / 1000;
        EXPECT_DOUBLE_EQ(d.YMax, f_RoundUpToDigits(2, top));
    }
    // The sampling of the second fan counts (236 - 40) div 5 = 39 steps.
    TDiagRec d;
    d.Width = 236;
    d.MarginLeft = 40;
    d.XMin = 0;
    d.XMax = 390;
    linear_fan(EDaten.KonzepE.VEV, 0, 1000, 2000); // p = V
    EXPECT_DOUBLE_EQ(f_VEVCurveMax(d, -1, 2000), 390);
    // A zero or undefined step samples the lower end once.
    d.XMin = d.XMax = 250;
    EXPECT_DOUBLE_EQ(f_VEVCurveMax(d, -1, 2000), 250);
    d.XMax = std::nan("");
    EXPECT_DOUBLE_EQ(f_VEVCurveMax(d, -1, 2000), 250);
    d.Width = 40;
    EXPECT_DOUBLE_EQ(f_VEVCurveMax(d, -1, 2000), 0);
}

TEST_F(FanDiagrams, CurveCallbacksAreZeroOutsideTheirRange)
{
    TSKV& f = EDaten.KonzepE.SKV;
    linear_fan(f, 200, -100, 1000);
    FanDiagramCase = -1;
    struct Case {
        double x;
        double set, reference;
    };
    // At half speed the set curve runs 61.5..493.5, the reference curve
    // 123..987: p(V, n) = r^2 p0(V / r) = 50 - 50 V/1000.
    for (const Case c : {Case{50, 0, 0}, Case{61.5, 50 - 50 * 0.0615, 0}, Case{200, 40, 180},
                         Case{493.5, 50 - 50 * 0.4935, 200 - 49.35}, Case{600, 0, 140}, Case{1000, 0, 0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(f_SKVCurveSet(c.x), c.set, 1e-9);
        EXPECT_NEAR(f_SKVCurveRef(c.x), c.reference, 1e-9);
    }
    // A density-dependent fan follows the density of the diagram's case.
    f.DichteAbhaengig.Code = 2;
    BDaten.Ber[3].SKV.rho = 0.9;
    FanDiagramCase = 3;
    EXPECT_NEAR(f_SKVCurveSet(200), 0.75 * 40, 1e-9);
}

TEST_F(FanDiagrams, TheSystemCurveRunsThroughTheOperatingPoint)
{
    // One heat generator by the single-occupancy method: case 0; the
    // second fan's operating point lies in the same case.
    ASSERT_TRUE(f_IsEFBCalc());
    BDaten.Ber[0].SKV.V = 200;
    BDaten.Ber[0].SKV.P = 80;
    BDaten.Ber[0].VEV.V = 100;
    BDaten.Ber[0].VEV.P = 10;
    BDaten.Ber[1].SKV.V = 400;
    BDaten.Ber[1].SKV.P = 80;
    ResultsValid = 0;
    EXPECT_DOUBLE_EQ(f_SKVSystemCurve(100), 0);
    ResultsValid = 1;
    EXPECT_DOUBLE_EQ(f_SKVSystemCurve(100), 20);
    EXPECT_DOUBLE_EQ(f_VEVSystemCurve(200), 40);
    // Several heat generators: the multi-inlet case 1.
    vx::test::ProjectBuilder().strand(2).finish();
    ResultsValid = 1;
    BDaten.Ber[1].SKV.V = 400;
    BDaten.Ber[1].SKV.P = 80;
    EXPECT_DOUBLE_EQ(f_SKVSystemCurve(100), 5);
    BDaten.Ber[1].SKV.V = 0;
    EXPECT_DOUBLE_EQ(f_SKVSystemCurve(100), 0);
}

} // namespace
