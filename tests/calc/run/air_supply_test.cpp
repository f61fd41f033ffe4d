// Combustion air of a room-air-independent boiler through an air duct: the
// supply-air requirement P_B that the whole run puts into the required
// draught, against a calculation written here from the formulas.
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "calc/sections/calc_sections.h"
#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "run_fixture.h"
#include "ui/progress.h"

#include "run_projects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vx::test::num;
using vx::test::sel;

constexpr double kG = 9.81;

struct Duct {
    double D, L, H;        // m: diameter, length, rise
    double grille, bend;   // -: resistance coefficients of the fittings
};

// Scenario A with its combustion air taken from outside through one duct of
// the room's network (air routing 23).
void boiler_with_air_duct(const Duct& d)
{
    vx::test::ProjectBuilder b;
    vx::test::single_gas_boiler(b);
    b.heater(1, 20, 400, 5);
    TWerzE& w = EDaten.WerzE[1];
    w.mW[2] = num(0.01);
    w.Co2W[2] = num(0.09);
    w.QSAuto = vx::test::yes();
    b.air(2, 23).air_network(1, 1, [&](TLvbE& lvb) {
        TLKanE& k = lvb.LKanE(3, 1);
        k.QS = vx::test::round_section(d.D);
        k.IWRauh = num(0.001);
        k.L = num(d.L);
        k.H = num(d.H);
        k.Wid[1].Anz = sel(1);
        k.Wid[1].Zeta = num(d.grille);
        k.Wid[2].Anz = sel(1);
        k.Wid[2].Zeta = num(d.bend);
    });
}

// Darcy friction factor of the Colebrook law by fixed-point iteration.
double colebrook(double Re, double r, double D)
{
    double psi = 0.02;
    for (int i = 0; i < 100; ++i) {
        const double x = -2.0 * std::log10(2.51 / (Re * std::sqrt(psi)) + r / (3.71 * D));
        psi = 1.0 / (x * x);
    }
    return psi;
}

// P_B of the duct for the combustion-air flow m (kg/s): air at 288 K under
// the site pressure, the inlet grille of the duct opening (0.7) and the
// fittings as single resistances, friction, and the theoretical draught of
// the air column against outside air at 273 K.
double supply_air_requirement(const Duct& d, double m, double SE)
{
    const double pL = f_AirPressureAtTemp(273.0);
    const double rho = pL / (288.0 * 288.0), rhoOut = pL / (288.0 * 273.0);
    const double A = M_PI * d.D * d.D / 4.0;
    const double w = m / (A * rho);
    const double t = 15.0;
    const double eta = 1.5e-5 + t * (4.7e-8 - 2e-11 * t);
    const double Re = std::max(2300.0, w * d.D * rho / eta);
    const double dyn = rho * w * w / 2.0;
    const double friction = (colebrook(Re, 0.001, d.D) * d.L / d.D + d.grille + d.bend) * dyn;
    const double opening = 0.7 * dyn;
    const double PH = (rhoOut - rho) * d.H * kG;
    return SE * (opening + friction) - PH;
}

class AirSupply : public vx::test::RunTest {};

TEST_F(AirSupply, DuctRequirementEntersTheRequiredDraught)
{
    const Duct duct{0.1, 3.0, 2.0, 1.5, 0.3};
    boiler_with_air_duct(duct);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    const TBer& B = BDaten.Ber[0];
    const TSectionChainHalf& air = WerzSectionChains[1].Luft;
    ASSERT_NE(air.Abschnitte[1], 0);
    EXPECT_EQ(air.EndArt[1], 'W');
    const TBA& s = B.L[air.Abschnitte[1]];
    // The duct carries the boiler's combustion air: its flue-gas flow times
    // the air-to-flue-gas ratio completed from the fuel.
    const double ratio = EDaten.WerzE[1].Beta.Value;
    ASSERT_GT(ratio, 0.5);
    EXPECT_NEAR(s.m, ratio * B.WerzErg[1].mWerz, 1e-5);
    // An air duct under the first norm series carries S_E = 1, under the
    // second 1.2.
    const double SE = f_NormSeries2() ? 1.2 : 1.0;
    const double PB = supply_air_requirement(duct, s.m, SE);
    EXPECT_GT(PB, 0.0);
    EXPECT_NEAR(B.WerzErg[1].ZuluftBedarf, PB, 0.05);
    // It is part of the required draught at the foot of the chimney.
    const int foot = AKItemSections[1].Nr[1];
    const TSectionChainHalf& flue = WerzSectionChains[1].Abgas;
    double before = 0;
    for (int p = 1; flue.Abschnitte[p] != foot; ++p) before += B.A[flue.Abschnitte[p]].PNetto;
    EXPECT_NEAR(B.A[foot].PZe, before + B.WerzErg[1].PW + PB, 0.05);
    EXPECT_GE(B.ItemNote[grade_index::PressureCondition][1], 1); // pressure condition met
}

// A new project's fitting rows stand empty: count 0, no coefficient. The
// rows the user leaves so add nothing to the duct's requirement.
TEST_F(AirSupply, EmptyFittingRowsOfTheDuctAddNothing)
{
    const Duct duct{0.1, 3.0, 2.0, 1.5, 0.3};
    boiler_with_air_duct(duct);
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const double filled = BDaten.Ber[0].WerzErg[1].ZuluftBedarf;
    boiler_with_air_duct(duct);
    for (int k = 3; k <= 8; ++k) {
        TWidE& w = EDaten.LvbE[1].LKanE(3, 1).Wid[k];
        w.Anz = sel(0);
        w.Zeta = num(Undefiniert);
    }
    ASSERT_TRUE(f_ComputeAll(false, ""));
    EXPECT_TRUE(ResultsValid) << vx::invalid_run_reason();
    EXPECT_NEAR(BDaten.Ber[0].WerzErg[1].ZuluftBedarf, filled, 1e-9);
}

TEST_F(AirSupply, LongNarrowDuctFailsThePressureCondition)
{
    boiler_with_air_duct({0.04, 25.0, 0.0, 1.5, 0.3});
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const TBer& B = BDaten.Ber[0];
    EXPECT_GT(B.WerzErg[1].ZuluftBedarf, 20.0);
    EXPECT_LT(B.ItemErg[result_index::PressureCondition][1], 0.0);
    EXPECT_LT(B.ItemNote[grade_index::PressureCondition][1], 0);
}

} // namespace

TEST_F(AirSupply, AirRoutingThroughPiecesWithoutAnAirPathIsAnErrorOfTheCase)
{
    // Scenario A's pipes have no annular gap and no air shaft, so the air
    // routings that lead the combustion air along the flue have no way.
    for (int routing : {12, 21, 22, 24}) {
        SCOPED_TRACE(routing);
        vx::reset_run_state();
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        EDaten.WerzE[1].mW[2] = num(0.01);
        EDaten.WerzE[1].Co2W[2] = num(0.09);
        EDaten.WerzE[1].QSAuto = vx::test::yes();
        b.air(2, routing);
        f_ComputeAll(false, "");
        const TBer& B = BDaten.Ber[0];
        EXPECT_EQ(BDaten.Fehler, 1);
        // The missing way shows as undefined, never as a number.
        EXPECT_TRUE(f_IsUndefined(B.WerzErg[1].ZuluftBedarf));
        EXPECT_TRUE(f_IsUndefined(B.ItemErg[result_index::PressureCondition][1]));
        vx::test::reset_engine_project();
    }
}
