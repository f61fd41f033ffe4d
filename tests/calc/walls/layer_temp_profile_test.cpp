/*
 * Checks the temperatures inside a layered wall: first the plain quadratic curve, then layer
 * temperatures from a computed case. The fixture writes the wall to EDaten and hand-made flow
 * results to BDaten, so the lookups run without a calculation. Tests add layers through set_layer
 * before asking for thicknesses or temperatures.
 */
#include "calc/record/calc_data.h"
#include "calc/walls/layer_temp_profile.h"
#include "tests/support/calc_project.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LayerTemperatures, QuadraticThroughTheWall)
{
    EXPECT_DOUBLE_EQ(f_LayerTempQuadratic(473, 0.1, 0), 473);
    EXPECT_NEAR(f_LayerTempQuadratic(473, 0.1, 0.05), 323, 1e-9); // 273 + (473 - 273) / 4
    EXPECT_NEAR(f_LayerTempQuadratic(473, 0.1, 0.1), 273, 1e-9);
    EXPECT_DOUBLE_EQ(f_LayerTempQuadratic(473, 0, 0), 473); // no wall
}

class CaseProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::make_project(1);
        auto& p = EDaten.AKManE[1];
        p.Kategorie.Code = 30001;
        p.MArt[1].Code = 1;
        // Code -1 marks an empty layer, so a test sees only the layers it sets itself.
        for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat.Code = -1;
        // One strand, one heat generator, no stabiliser: case 0 is the
        // representative case, variant 0.
        TBer& ber = BDaten.Ber[0];
        // Perimeter and area match the round 0.2 m section: pi * 0.2 and pi * 0.2^2 / 4.
        ber.Item[1].U = 3.14159265358979 * 0.2;
        ber.Item[1].Dh = 0.2;
        ber.Item[1].A = 3.14159265358979 * 0.01;
        AKItemSections[1].Anzahl = 2;
        AKItemSections[1].Nr[1] = 3;
        AKItemSections[1].Nr[2] = 4;
        // A reference to section 3; its values must be complete before the copy into section 4.
        TBA& s = ber.A[3];
        s.m = 0.01;
        s.cp[0] = 1100;
        s.TE[0] = 473;
        s.TA[0] = 463;
        s.alphaI = 10;
        ber.Abschnitt[3].L = 2;
        // A second flowing section of length 0: skipped, not 0/0.
        ber.A[4] = s;
        ber.Abschnitt[4].L = 0;
    }
    void set_layer(int i, int mat, double d)
    {
        EDaten.AKManE[1].Schicht(1, i).Mat.Code = mat;
        EDaten.AKManE[1].Schicht(1, i).Dicke.Value = d;
    }
};

TEST_F(CaseProfile, ThicknessSumsSkipOrStopAtEmptyLayers)
{
    set_layer(1, 400, 0.02);
    set_layer(3, 400, 0.03);
    EXPECT_DOUBLE_EQ(f_LayerThicknessBefore(1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(f_LayerThicknessBefore(1, 1, 3), 0.02);
    EXPECT_DOUBLE_EQ(f_LayerThicknessBefore(1, 1, 4), 0.05);
    // The total stops at empty layer 2, while the sum before layer 4 skips it and reaches 0.05.
    EXPECT_DOUBLE_EQ(f_LayerThicknessTotal(1, 1), 0.02);
}

TEST_F(CaseProfile, FirstLayerFromTheInnerHeatFlux)
{
    set_layer(1, 400, 0.05);
    // q = m cp (TE - TA) / (U L) = 110 / (0.628 * 2); lambda of 400 at the
    // quadratic's 323 K is 0.047.
    const double q = 110 / (3.14159265358979 * 0.2 * 2);
    // Inner film 1/alphaI = 0.1 plus half the layer, 0.025 / 0.047: about 473 - 87.5 * 0.632 =
    // 417.7 K at mid-layer.
    EXPECT_NEAR(f_CaseSectionTempProfile(1, 1, 1), 473 - q * (0.1 + 0.025 / 0.047), 1e-9);
}

TEST_F(CaseProfile, OuterLayersCoolFurther)
{
    set_layer(1, 400, 0.02);
    set_layer(2, 400, 0.03);
    set_layer(3, 400, 0.03);
    const double t1 = f_CaseSectionTempProfile(1, 1, 1);
    const double t2 = f_CaseSectionTempProfile(1, 1, 2);
    const double t3 = f_CaseSectionTempProfile(1, 1, 3);
    // The same material throughout, so the order comes from depth alone.
    EXPECT_GT(t1, t2);
    EXPECT_GT(t2, t3);
    EXPECT_GT(t3, 273);
}

TEST_F(CaseProfile, NoProfileWithoutFlowOrLayer)
{
    set_layer(1, 400, 0.05);
    EXPECT_EQ(f_CaseSectionTempProfile(1, 1, 2), 0); // not a used layer
    BDaten.Ber[0].A[3].m = 0;
    // Section 4 holds its own copy of the mass flow, so it is cleared separately.
    BDaten.Ber[0].A[4].m = 0;
    EXPECT_EQ(f_CaseSectionTempProfile(1, 1, 1), 0);
}

} // namespace
