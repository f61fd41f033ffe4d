// Tilted windows: gap area and air flow by the opening-area rule, the sums
// over a room's windows, and the opening an opening row takes from its
// window. Expected values by hand from the rule (area S x B + S x H, at most
// B x H; flow ((A / 1.5 - 0.015) / 0.0002 + 50) x 1.6 m3/h).
#include "air/tilted_windows.h"
#include "core/records/working_records.h"

#include <gtest/gtest.h>

namespace {

struct WindowCase {
    double B, H, S;
    double area; // m2
    double flow; // m3/h
};

class TiltedWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(TiltedWindow, AreaAndFlow)
{
    const WindowCase& c = GetParam();
    EXPECT_NEAR(f_KippFenArea(c.B, c.H, c.S), c.area, 1e-9);
    EXPECT_NEAR(f_KippFenAirFlow(c.B, c.H, c.S), c.flow, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiltedWindow,
    ::testing::Values(WindowCase{1.0, 1.2, 0.1, 0.22, 1133.3}, // hand calculation
                      WindowCase{0.8, 1.0, 0.005, 0.009, 0},   // below 0.015 m2: no flow
                      WindowCase{0.5, 0.5, 1.0, 0.25, 1293.3}, // capped at B x H
                      WindowCase{0.5, 0.5, 0.0, 0, 0}, WindowCase{-1, 1, 0.1, 0, 0}));

class RoomWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_working_records();
        TRaumE& r = EDaten.LvbE[2].RaumE[3];
        r.RKippFenVorhE.Code = 2;
        r.RKippFenAnzE.Code = 2;
        r.RKippFenE[1] = {{'R', 0, 1.0}, {'R', 0, 1.2}, {'R', 0, 0.1}, {}};
        r.RKippFenE[2] = {{'R', 0, 0.8}, {'R', 0, 1.0}, {'R', 0, 0.005}, {}};
        r.RKippFenE[3] = {{'R', 0, 1.0}, {'R', 0, 1.0}, {'R', 0, 0.1}, {}}; // beyond the count
        EDaten.LvbE[2].LvbKategorie.Code = 1;
    }
    void TearDown() override { vx::reset_working_records(); }
};

TEST_F(RoomWindows, SumsOverTheCountedWindows)
{
    EXPECT_NEAR(f_RaumKippFenArea(2, 3), 0.229, 1e-9);
    EXPECT_NEAR(f_RaumKippFenAirFlow(2, 3), 1133.3, 1e-9);
    // Category-2 networks take no air from tilted windows.
    EDaten.LvbE[2].LvbKategorie.Code = 2;
    EXPECT_FALSE(f_RaumHasKippFen(2, 3));
    EXPECT_EQ(f_RaumKippFenAirFlow(2, 3), 0);
    // Numbers read from the project are checked.
    EXPECT_EQ(f_RaumKippFenAirFlow(31, 3), 0);
    EXPECT_EQ(f_RaumKippFenAirFlow(2, 10), 0);
}

TEST_F(RoomWindows, OpeningFromItsTiltedWindow)
{
    TRaumE& r = EDaten.LvbE[2].RaumE[3];
    TOeffBerE& o = r.RLOeffBerE[1];
    o.OeffBerAuswahl.Code = 1;
    o.KippFenBreite.Value = 1.0;
    o.KippFenHoehe.Value = 1.2;
    o.KippFenSpalt.Value = 0.1;
    EXPECT_NEAR(f_OeffKippFenArea(2, 3, 1), 0.22, 1e-9);
    // (1133.3 x 0.625 - 50) x 0.0002 + 0.015 = 0.1466625
    EXPECT_NEAR(f_OeffKippFenEqArea(2, 3, 1), 0.14666, 1e-9);

    TQuerschnittE& q = r.RLOeffE[1].QS;
    q.Gitter.Code = 2;
    ASSERT_TRUE(P_OeffFromKippFen(2, 3, 1));
    EXPECT_EQ(q.AlterXY.Code, 2);
    EXPECT_EQ(q.QForm.Code, 3);
    EXPECT_EQ(q.Gitter.Code, 1);
    EXPECT_NEAR(q.QA.Value, 0.14666, 1e-9);
    EXPECT_NEAR(q.QX.Value * q.QY.Value, 0.14666, 1e-4); // sides rounded
    EXPECT_EQ(q.QA.State, 129);

    // Entered by hand again: the state words are released, the values kept.
    o.OeffBerAuswahl.Code = 2;
    EXPECT_FALSE(P_OeffFromKippFen(2, 3, 1));
    EXPECT_EQ(q.QA.State, 0);
    EXPECT_NEAR(q.QA.Value, 0.14666, 1e-9);
    EXPECT_FALSE(P_OeffFromKippFen(2, 3, 3));
}

} // namespace
