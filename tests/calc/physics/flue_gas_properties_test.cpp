#include "support/calc_project.h"
#include "support/table_values.h"
#include "calc/physics/flue_gas_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {


// Series 2 at sea level unless a test says otherwise.
vx::flue_gas_settings series2_sea_level() { return {false, true, 0.0}; }

TEST(SaturationPressure, Table)
{
    struct Case {
        double T, expected, tol;
        const char* source;
    };
    const Case cases[] = {
        {273.0, 611.0, 1e-9, "0 degC: the fit's base value"},
        {250.0, 611.0, 1e-9, "below 0 degC t is raised to 0"},
        {293.0, 2336.85, 0.01, "hand calculation, steam table 2337 Pa"},
        {373.0, 101320.0, 0.5, "hand calculation, about 101300 Pa"},
        {423.0, 476100.0, 1500.0, "second fit, steam table 476 kPa at 150 degC"},
    };
    for (const Case& c : cases) EXPECT_NEAR(f_SaturationPressure(c.T), c.expected, c.tol) << c.source;
    // The two fits meet at 100 degC.
    EXPECT_NEAR(f_SaturationPressure(372.999) / f_SaturationPressure(373.0), 1.0, 1e-3);
    EXPECT_TRUE(f_IsUndefined(f_SaturationPressure(U)));
}

TEST(WaterVapour, Content)
{
    EXPECT_EQ(f_WaterVapourContent(20, 0.0), 0.011);
    EXPECT_EQ(f_WaterVapourContent(20, -0.1), 0.011);
    // 1 / (0.57 / 0.1 + 1) + 0.011 (hand calculation).
    EXPECT_NEAR(f_WaterVapourContent(20, 0.1), 0.1602537313, 1e-9);
    // Limited to 1.
    EXPECT_EQ(f_WaterVapourContent(19, 1000.0), 1.0);
    EXPECT_TRUE(f_IsUndefined(f_WaterVapourContent(20, U)));
}

TEST(GasConstants, WetAndDryTablesBySeries)
{
    EXPECT_NEAR(f_GasConstantWet(20, 0.1, false), 297.216, 1e-9);
    EXPECT_NEAR(f_GasConstantWet(20, 0.1, true), 297.504, 1e-9);
    EXPECT_NEAR(f_GasConstantDry(21, 0.1, false), 288.864, 1e-9);
    EXPECT_NEAR(f_GasConstantDry(21, 0.1, true), 288.576, 1e-9);
    EXPECT_EQ(f_GasConstantWet(20, 0.0, false), 288.0);
    EXPECT_TRUE(f_IsUndefined(f_GasConstantWet(101, 0.0, false)));
    EXPECT_TRUE(f_IsUndefined(f_GasConstantWet(20, U, false)));

    vx::test::make_project(1);
    vx::test::set_norm_series(1);
    EXPECT_NEAR(f_GasConstantWet(20, 0.1), 297.504, 1e-9);
    vx::test::reset_engine_globals();
}

TEST(GasConstants, DryPartAndMixture)
{
    const vx::flue_gas_settings s = series2_sea_level();
    // Gas 20 at 10 %: R 297.216, x = R / 462 x 0.1602537 = 0.1030952, R_dry = R (1 + x) - 462 x.
    EXPECT_NEAR(f_WaterVapourRatio(20, 0.1, 400.0, 0.9, s), 0.1030951797, 1e-9);
    EXPECT_NEAR(f_DryGasConstant(20, 0.1, s), 280.2275639, 1e-6);
    EXPECT_EQ(f_DryGasConstant(101, 0.1, s), 288.0);
    EXPECT_EQ(f_DryGasConstant(102, 0.1, s), 288.0);

    // All vapour kept: back to the gas constant the mixture started from.
    for (int fuel : {10, 12, 20, 40, 50, 80, 86}) {
        EXPECT_NEAR(f_MixGasConstant(fuel, false, 0.08, 0.0, 1.0, s), f_GasConstantWet(fuel, 0.08, false), 1e-9)
            << fuel;
        EXPECT_NEAR(f_MixGasConstant(fuel, true, 0.08, 0.0, 1.0, s), f_GasConstantDry(fuel, 0.08, false), 1e-9)
            << fuel;
    }
    // No vapour kept: the dry part.
    EXPECT_NEAR(f_MixGasConstant(20, false, 0.1, 0.0, 0.0, s), 280.2275639, 1e-6);

    // Humid air at 20 degC, 50 %, sea level, series 2 (97000 Pa): x = 0.6233766 p_D / (p_L - p_D).
    EXPECT_NEAR(f_MixGasConstant(101, false, 0.0, 0.5, 0.3, s), 289.3125151, 1e-6);
    EXPECT_NEAR(f_WaterVapourRatio(102, 0.0, 293.0, 0.5, s), 0.0076005223, 1e-9);
    EXPECT_EQ(f_MixGasConstant(101, false, 0.0, 0.0, 1.0, s), 288.0);
    // Higher site, lower air pressure, more vapour per kg of air.
    vx::flue_gas_settings high = s;
    high.site_altitude = 1500.0;
    EXPECT_GT(f_WaterVapourRatio(101, 0.0, 293.0, 0.5, high), f_WaterVapourRatio(101, 0.0, 293.0, 0.5, s));
}

TEST(SpecificHeat, FormulaAndCoefficients)
{
    // Gas 20, 10 % CO2, 100 degC: (1019 + (23.1 + 1.5 - 0.07) x 10) / 1.142 (hand calculation).
    EXPECT_NEAR(f_FlueGasSpecificHeat(20, 0.1, 373.0), 1107.0928196, 1e-6);
    // Without coefficients (fuel 19): the air part alone.
    EXPECT_NEAR(f_FlueGasSpecificHeat(19, 0.1, 373.0), 1019.0, 1e-9);
    EXPECT_NEAR(f_FlueGasSpecificHeat(20, 0.0, 273.0), 1011.0, 1e-9);
    TCpCoeffs c{};
    P_FuelCpCoefficients(20, c);
    EXPECT_EQ(f_SpecificHeatFromCoeffs(c, 0.1, 373.0), f_FlueGasSpecificHeat(20, 0.1, 373.0));
    EXPECT_TRUE(f_IsUndefined(f_FlueGasSpecificHeat(20, 0.1, U)));
    EXPECT_TRUE(f_IsUndefined(f_FlueGasSpecificHeat(20, U, 373.0)));
}

TEST(NormDensity, DensityAndFlows)
{
    const vx::flue_gas_settings s = series2_sea_level();
    EXPECT_NEAR(f_FlueGasNormDensity(101, 0.0, 0.0, false, s), 1.2884108, 1e-7); // 371.0623 / 288
    EXPECT_NEAR(f_FlueGasNormDensity(20, 0.1, 0.0, false, s), 371.0623 / 297.216, 1e-12);
    // Condensing operation: the dry table.
    EXPECT_NEAR(f_FlueGasNormDensity(20, 0.1, 0.0, true, s), 371.0623 / 288.576, 1e-12);
    EXPECT_TRUE(f_IsUndefined(f_FlueGasNormDensity(101, 0.0, U, false, s)));

    // 0.01 kg/s x 3600 / 1.2484 = 28.837 m3/h -> 28.8.
    EXPECT_DOUBLE_EQ(f_VolumeFlowFromMassFlow(20, 0.1, 0.0, 0.01, false, s), 28.8);
    // 28.8 m3/h x 1.2484 / 3600 = 0.0099875 -> 5 decimals.
    EXPECT_DOUBLE_EQ(f_MassFlowFromVolumeFlow(20, 0.1, 0.0, 28.8, false, s), 0.00999);
    EXPECT_TRUE(f_IsUndefined(f_VolumeFlowFromMassFlow(20, U, 0.0, 0.01, false, s)));
    EXPECT_TRUE(f_IsUndefined(f_MassFlowFromVolumeFlow(20, 0.1, 0.0, U, false, s)));
}

TEST(CondensingOperation, SingleAndMultipleInlet)
{
    vx::heater_condensing_state boiler;
    boiler.Kategorie = 11;
    boiler.first_load = 2;
    std::vector<vx::heater_condensing_state> hs{boiler};
    EXPECT_FALSE(f_CondensingOperation(hs, true, true));
    EXPECT_TRUE(f_CondensingOperation(hs, false, true)); // multiple-inlet: the wet operation decides
    EXPECT_FALSE(f_CondensingOperation(hs, false, false));

    for (int category : {60, 65, 70, 71, 75}) {
        hs[0].Kategorie = category;
        EXPECT_TRUE(f_CondensingOperation(hs, true, false)) << category;
    }
    hs[0] = boiler;
    hs[0].KondensGrad[1] = 0.3; // below the first load index: not looked at
    EXPECT_FALSE(f_CondensingOperation(hs, true, false));
    hs[0].first_load = 1;
    EXPECT_TRUE(f_CondensingOperation(hs, true, false));

    hs[0] = boiler;
    hs[0].exchanger_KondensGrad[2] = 0.5;
    EXPECT_FALSE(f_CondensingOperation(hs, true, false)); // exchanger not present
    hs[0].exchanger_present = true;
    EXPECT_TRUE(f_CondensingOperation(hs, true, false));

    hs = {boiler, boiler};
    hs[1].Kategorie = 71;
    EXPECT_TRUE(f_CondensingOperation(hs, true, false));
}

vx::heater_condensing_data gas_heater()
{
    vx::heater_condensing_data w;
    w.Brennstoff = 20;
    w.Co2W = 0.1;
    w.TW = 330.0;
    w.mW = 0.01;
    w.KondensGrad = 0.4;
    w.exchanger_KondensGrad = 0.5;
    return w;
}

TEST(Condensation, StagesOfAHeatGenerator)
{
    const vx::flue_gas_settings s = series2_sea_level();
    const double x0 = 0.1030951797, Rd = 280.2275639;
    vx::condensing_result r0, r1, r2;
    vx::heater_condensing_data w = gas_heater();

    P_FlueGasAfterCondensing(w, 0, s, r0);
    EXPECT_NEAR(r0.x, x0, 1e-9);
    EXPECT_NEAR(r0.md, 0.01 / (1 + x0), 1e-12);
    EXPECT_NEAR(r0.md + r0.mw, 0.01, 1e-15);
    EXPECT_NEAR(r0.R, 297.216, 1e-6); // all vapour still in: the wet gas constant
    // Before condensation the volume ratio is the water-vapour content.
    EXPECT_NEAR(r0.ratio, f_WaterVapourContent(20, 0.1), 1e-12);
    EXPECT_NEAR(r0.Rd, Rd, 1e-6);

    P_FlueGasAfterCondensing(w, 1, s, r1);
    EXPECT_NEAR(r1.x, 0.6 * x0, 1e-9);
    EXPECT_NEAR(r1.mw, r1.x / (r1.x + 1) * 0.01, 1e-12);
    EXPECT_NEAR(r1.m, 0.01, 1e-15);
    EXPECT_NEAR(r1.R, (r1.x * 462 + Rd) / (r1.x + 1), 1e-6);

    // Without a heat exchanger stage 2 is stage 1.
    P_FlueGasAfterCondensing(w, 2, s, r2);
    EXPECT_EQ(r2.x, r1.x);
    EXPECT_EQ(r2.m, r1.m);
    EXPECT_EQ(r2.R, r1.R);
    EXPECT_EQ(r2.ratio, r1.ratio);

    w.exchanger_present = true;
    P_FlueGasAfterCondensing(w, 2, s, r2);
    EXPECT_NEAR(r2.x, 0.5 * r1.x, 1e-12);
    EXPECT_NEAR(r2.md, r1.md, 1e-15); // the exchanger takes water only
    EXPECT_NEAR(r2.mw, r2.x * r1.md, 1e-15);
    EXPECT_NEAR(r2.m, r2.md + r2.mw, 1e-15);

    w.exchanger_KondensGrad = 1.0; // all condensed: dry gas
    P_FlueGasAfterCondensing(w, 2, s, r2);
    EXPECT_EQ(r2.x, 0.0);
    EXPECT_NEAR(r2.R, r2.Rd, 1e-12);
    EXPECT_EQ(r2.ratio, 0.0);

    EXPECT_NEAR(f_HeaterWaterVapourRatio(w, s), x0, 1e-9);
}

TEST(Condensation, RunVariantWithExplicitValues)
{
    const vx::flue_gas_settings s = series2_sea_level();
    double m = 0.01, R = 0, ratio = 0;
    P_FlueGasAfterCondensate(20, 0.1, 330.0, 0.0, 0.0, 0.0, m, R, ratio, false, s);
    EXPECT_NEAR(m, 0.01, 1e-15); // nothing condensed: mass kept
    EXPECT_NEAR(R, 297.216, 1e-6);

    m = 0.01;
    P_FlueGasAfterCondensate(20, 0.1, 330.0, 0.0, 0.4, 1.0, m, R, ratio, false, s);
    const double x1 = 0.6 * 0.1030951797;
    EXPECT_NEAR(m, 0.01 / (x1 + 1), 1e-12); // only the dry mass is left
    EXPECT_NEAR(R, 280.2275639, 1e-6);
    EXPECT_EQ(ratio, 0.0);

    // Condensing operation: R_dry / R_wet x R replaces R when not below R_d.
    m = 0.01;
    double Rc = 0, ratioc = 0;
    P_FlueGasAfterCondensate(20, 0.1, 330.0, 0.0, 0.0, 0.0, m, Rc, ratioc, true, s);
    EXPECT_NEAR(Rc, 288.576, 1e-6); // 288.576 / 297.216 x 297.216
    double m2 = 0.01, Rn = 0, ration = 0;
    P_FlueGasAfterCondensate(20, 0.1, 330.0, 0.0, 0.0, 0.0, m2, Rn, ration, false, s);
    EXPECT_EQ(ratioc, ration); // the ratio is formed before the replacement
    // Fully condensed: F = 288.576 / 297.216 x 280.23 falls below R_d and is not taken.
    m = 0.01;
    P_FlueGasAfterCondensate(20, 0.1, 330.0, 0.0, 1.0, 0.0, m, Rc, ratioc, true, s);
    EXPECT_NEAR(Rc, 280.2275639, 1e-6);
}

TEST(DewPoint, ClampsAndAcidRise)
{
    const TAcidDewCoeffs none{0, 0};
    const TAcidDewCoeffs oil{94, 7};
    std::int32_t flag = 0;

    EXPECT_EQ(f_DewPoint(none, 100000.0, 0.006, false, flag), 273.0); // p_D 600 Pa
    EXPECT_EQ(f_DewPoint(none, 100000.0, 0.006128, false, flag), 273.0); // just below 612.9 Pa
    // p_D 9700 Pa: 4077.9 / (23.6448 - ln 9700) - 236.67 + 273 (hand calculation).
    EXPECT_NEAR(f_DewPoint(none, 97000.0, 0.1, false, flag), 318.2465490, 1e-6);
    // Above 100000 Pa the pressure is taken as 100000 Pa.
    EXPECT_NEAR(f_DewPoint(none, 200000.0, 0.9, false, flag), 372.4610726, 1e-6);
    EXPECT_EQ(f_DewPoint(none, 200000.0, 0.9, false, flag), f_DewPoint(none, 100000.0, 1.0, false, flag));
    EXPECT_TRUE(f_IsUndefined(f_DewPoint(none, 97000.0, U, false, flag)));

    // Series 1: never the acid rise, the flag stays clear.
    EXPECT_NEAR(f_DewPoint(oil, 97000.0, 0.1, false, flag), 318.2465490, 1e-6);
    EXPECT_EQ(flag, 0);
    // Series 2: A + B ln 2 on top, and the flag is set.
    EXPECT_NEAR(f_DewPoint(oil, 97000.0, 0.1, true, flag), 318.2465490 + 98.8520303, 1e-6);
    EXPECT_EQ(flag, 1);
    // Even the clamped water dew point gets the rise.
    flag = 0;
    EXPECT_NEAR(f_DewPoint(TAcidDewCoeffs{15, 0}, 100000.0, 0.001, true, flag), 288.0, 1e-12);
    EXPECT_EQ(flag, 1);
    // A fuel without rise leaves the flag alone under series 2.
    flag = 0;
    EXPECT_EQ(f_DewPoint(none, 100000.0, 0.001, true, flag), 273.0);
    EXPECT_EQ(flag, 0);
}

TEST(DewPoint, AcidRise)
{
    std::int32_t flag = 0;
    EXPECT_EQ(f_AcidDewPointRise(0, 0, flag), 0.0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(f_AcidDewPointRise(15, 0, flag), 15.0);
    EXPECT_EQ(flag, 1);
    flag = 0;
    EXPECT_NEAR(f_AcidDewPointRise(99, 7, flag), 99 + 7 * std::log(2.0), 1e-12);
    EXPECT_EQ(flag, 1);
    // A set flag is never cleared here.
    EXPECT_EQ(f_AcidDewPointRise(0, 0, flag), 0.0);
    EXPECT_EQ(flag, 1);
}

TEST(TransportProperties, ConductivityAndViscosity)
{
    EXPECT_NEAR(f_FlueGasConductivity(273.0), 0.0223, 1e-15);
    EXPECT_NEAR(f_FlueGasConductivity(473.0), 0.0353, 1e-15);
    EXPECT_NEAR(f_FlueGasViscosity(273.0), 1.5e-5, 1e-18);
    EXPECT_NEAR(f_FlueGasViscosity(473.0), 1.5e-5 + 9.4e-6 - 8e-7, 1e-18);
    EXPECT_TRUE(f_IsUndefined(f_FlueGasConductivity(U)));
    EXPECT_TRUE(f_IsUndefined(f_FlueGasViscosity(U)));
}

TEST(Friction, Smooth)
{
    EXPECT_NEAR(f_FrictionSmooth(1e5), 0.0180201, 1e-7); // Prandtl: 0.0180 at Re 1e5
    EXPECT_EQ(f_FrictionSmooth(1000.0), f_FrictionSmooth(2300.0));
    EXPECT_EQ(f_FrictionSmooth(0.0), f_FrictionSmooth(2300.0));
    EXPECT_NEAR(f_FrictionSmooth(2300.0), 0.0477627, 1e-7);
    EXPECT_TRUE(f_IsUndefined(f_FrictionSmooth(U)));
}

TEST(Friction, Colebrook)
{
    struct Case {
        double Re, r, Dh, expected, tol;
        const char* source;
    };
    const Case cases[] = {
        {1e5, 0.0, 0.2, 0.0, 0.0, "no roughness"},
        {1e5, -0.001, 0.2, 0.0, 0.0, "negative roughness"},
        {1e5, 0.001, 0.0, 0.118, 0.0, "no diameter"},
        {0.0, 0.001, 0.2, 0.118, 0.0, "no flow"},
        {1e5, 4.0, 1.0, 0.0, 0.0, "q so rough that 1/sqrt(psi) <= 0"},
        {1e5, 0.001, 0.2, 0.0312831, 1e-7, "hand calculation, Moody chart about 0.031"},
        {1e8, 0.001, 0.2, 0.0303294, 1e-7, "fully rough: 1 / (1.14 - 0.86859 ln 0.005)^2"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(f_FrictionColebrook(c.Re, c.r, c.Dh), c.expected, c.tol) << c.source;

    // At the fully rough limit the Reynolds number no longer matters.
    const double y = 1.14 - 0.86859 * std::log(0.005);
    EXPECT_EQ(f_FrictionColebrook(1e8, 0.001, 0.2), 1.0 / (y * y));
    EXPECT_EQ(f_FrictionColebrook(1e9, 0.001, 0.2), f_FrictionColebrook(1e8, 0.001, 0.2));
    // Laminar is computed at Re 2300.
    EXPECT_EQ(f_FrictionColebrook(1000.0, 0.001, 0.2), f_FrictionColebrook(2300.0, 0.001, 0.2));
    // Rougher pipe, more friction.
    EXPECT_GT(f_FrictionColebrook(1e5, 0.003, 0.2), f_FrictionColebrook(1e5, 0.001, 0.2));
    EXPECT_TRUE(f_IsUndefined(f_FrictionColebrook(U, 0.001, 0.2)));
    EXPECT_TRUE(f_IsUndefined(f_FrictionColebrook(1e5, U, 0.2)));
    EXPECT_TRUE(f_IsUndefined(f_FrictionColebrook(1e5, 0.001, U)));
}

TEST(Friction, Approximation)
{
    EXPECT_NEAR(f_FrictionApprox(0.001, 0.2), 0.0399457, 1e-7); // 0.118 x 0.001^0.25 / 0.2^0.4
    EXPECT_EQ(f_FrictionApprox(0.0, 0.2), 0.0);
    EXPECT_EQ(f_FrictionApprox(0.001, 0.0), 0.0);
    EXPECT_EQ(f_FrictionApprox(0.001, -1.0), 0.0);
    EXPECT_TRUE(f_IsUndefined(f_FrictionApprox(U, 0.2)));
}

} // namespace
