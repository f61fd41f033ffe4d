/*
 * Pins the fuel tables and the combustion formulas built on them. Rows of expected numbers are
 * first run through the functions that read single table columns; hand-worked cases then check
 * flue gas flow, O2 and CO2 conversion, air ratio and combustion air. The formulas draw on the
 * same columns, so one changed table entry can fail tests in both halves. Where an overload takes
 * its norm series or draft setting from the project, the test builds a project, sets the option,
 * and resets the engine globals before it ends.
 */
#include "support/calc_project.h"
#include "support/table_values.h"
#include "calc/physics/fuel_data.h"

#include <gtest/gtest.h>

namespace {

// Expected values are the fuel tables as printed in the fuel data sheet; a
// value of U means the table has no value (Undefiniert).

void expect_value(double expected, double actual, const char* what, int fuel)
{
    // An empty cell is matched by predicate and not by number, so a function that returns 0 where
    // the table has a gap fails here. The fuel code goes into the message because the callers loop
    // over many rows.
    if (f_IsUndefined(expected))
        EXPECT_TRUE(f_IsUndefined(actual)) << what << " of fuel " << fuel << " is " << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected) << what << " of fuel " << fuel;
}

// Rows are filled by position and the six columns are all doubles, so a swapped pair would
// compile. Keep the member order in step with the table below.
struct CombustionCase {
    int fuel;
    double fm1, fm2, e, d, Hu, CO2max;
};

// Rows chosen for what can go wrong: shared rows (11, 86), the two fm1 columns
// that differ (15, 19), gaps (15, 25, 30), the CO2max of 20 versus 21, the
// air codes and the "any other" row.
const CombustionCase kCombustion[] = {
    {10, 4.94, 0.023, 0.0494, 0.046, 11.86, 0.154},
    {11, 4.94, 0.023, 0.0494, 0.046, 11.86, 0.154},
    {12, 6.14, 0.022, 0.0614, 0.052, 9.43, 0.1617},
    {14, 6.07, 0.023, 0.0607, 0.052, 9.74, 0.1609},
    {15, 4.94, 0.023, 0.0499, 0.046, U, 0.156},
    {19, 5.09, 0.023, 0.0, 0.0, 12.09, 0.12},
    {20, 3.75, 0.032, 0.0375, 0.053, 10.03, 0.12},
    {21, 3.72, 0.03, 0.0372, 0.054, 9.03, 0.118},
    {25, 3.72, 0.03, 0.0372, 0.054, U, 0.118},
    {30, U, U, 0.0351, 0.065, 4.31, 0.118},
    {31, U, U, 0.0383, 0.057, 4.21, 0.121},
    {40, 4.2, 0.028, 0.042, 0.049, 26.67, 0.138},
    {50, 7.06, 0.001, 0.0706, 0.033, 8.06, 0.206},
    {70, 6.61, 0.005, 0.0661, 0.055, 5.42, 0.195},
    {81, 7.08, 0.001, 0.0708, 0.09, 3.12, 0.205},
    {86, 6.66, 0.002, 0.0666, 0.06, 5.27, 0.203},
    {101, U, U, U, U, 0.0, 0.0},
    {102, U, U, U, U, 10.03, 0.03},
    {0, U, U, 0.0, 0.0, U, 0.12},
    {16, U, U, 0.0, 0.0, U, 0.12},
    {103, U, U, 0.0, 0.0, U, 0.12},
};

TEST(FuelTables, CombustionColumns)
{
    // A failed expectation does not stop the loop, so one run reports every wrong cell of the
    // table.
    for (const CombustionCase& c : kCombustion) {
        expect_value(c.fm1, f_FuelFm1(c.fuel), "fm1", c.fuel);
        expect_value(c.fm2, f_FuelFm2(c.fuel), "fm2", c.fuel);
        expect_value(c.e, f_FuelFlueGasE(c.fuel), "e", c.fuel);
        expect_value(c.d, f_FuelFlueGasD(c.fuel), "d", c.fuel);
        expect_value(c.Hu, f_FuelHeatingValue(c.fuel), "H_u", c.fuel);
        expect_value(c.CO2max, f_FuelCO2Max(c.fuel), "CO2max", c.fuel);
    }
}

// The suffixes give the second argument of the lookups: _other is read with false, _series1 with
// true. fw has one column because f_FuelFw takes no series.
struct PropertyCase {
    int fuel;
    double fR_other, fR_series1, fRDry_other, fRDry_series1, fw;
};

// Every two-valued entry, a few single-valued ones, the air codes and an unlisted code.
const PropertyCase kProperties[] = {
    {10, -0.02, -0.01, -0.18, -0.18, 1.11},
    {11, -0.02, -0.01, -0.18, -0.18, 1.11},
    {12, -0.12, -0.12, -0.24, -0.25, 1.42},
    {15, -0.04, -0.04, -0.19, -0.19, 1.16},
    {19, 0.0, 0.0, 0.0, 0.0, 1.0},
    {20, 0.32, 0.33, 0.02, 0.02, 0.57},
    {21, 0.33, 0.34, 0.03, 0.02, 0.56},
    {25, 0.34, 0.34, 0.02, 0.02, 1.0},
    {30, 0.55, 0.55, 0.13, 0.13, 0.41},
    {40, 0.13, 0.14, -0.09, -0.1, 0.77},
    {50, -0.36, -0.34, -0.38, -0.34, 12.37},
    {60, -0.28, -0.28, -0.33, -0.28, 3.7},
    {70, -0.14, -0.13, -0.26, -0.13, 1.49},
    {80, 0.01, 0.01, -0.18, 0.01, 0.9},
    {81, 0.1, 0.1, 0.13, 0.13, 0.72},
    {85, -0.1, -0.1, -0.24, -0.1, 1.27},
    {86, -0.1, -0.1, -0.24, -0.1, 1.27},
    {101, U, U, U, U, U},
    {102, 0.33, 0.33, 0.02, 0.02, 0.57},
    {99, 0.0, 0.0, 0.0, 0.0, 1.0},
};

TEST(FuelTables, GasConstantFactorsBySeries)
{
    // Both flags are tried on each row, also where the two values agree. Fuel 50 shows the split:
    // f_R is -0.36 with false and -0.34 with true.
    for (const PropertyCase& c : kProperties) {
        expect_value(c.fR_other, f_FuelFR(c.fuel, false), "f_R", c.fuel);
        expect_value(c.fR_series1, f_FuelFR(c.fuel, true), "f_R series 1", c.fuel);
        expect_value(c.fRDry_other, f_FuelFRDry(c.fuel, false), "f_R,dry", c.fuel);
        expect_value(c.fRDry_series1, f_FuelFRDry(c.fuel, true), "f_R,dry series 1", c.fuel);
        expect_value(c.fw, f_FuelFw(c.fuel), "f_w", c.fuel);
    }
}

TEST(FuelTables, ProjectWrapperFollowsTheNormSeries)
{
    // The one-argument overloads find the series in the project, so a project must exist before
    // the series is set. The numbers repeat the two-argument results for fuels 50 and 80, which
    // shows that the wrapper passes the right flag on.
    vx::test::make_project(1);
    vx::test::set_norm_series(1);
    EXPECT_DOUBLE_EQ(f_FuelFR(50), -0.34);
    EXPECT_DOUBLE_EQ(f_FuelFRDry(80), 0.01);
    vx::test::set_norm_series(2);
    EXPECT_DOUBLE_EQ(f_FuelFR(50), -0.36);
    EXPECT_DOUBLE_EQ(f_FuelFRDry(80), -0.18);
    vx::test::reset_engine_globals();
}

TEST(FuelTables, CpCoefficientsAndTheRowsWithoutThem)
{
    // The four coefficients of fuel 12 all differ, so a mix-up between c0 and c3 cannot go
    // unnoticed.
    TCpCoeffs c{};
    P_FuelCpCoefficients(12, c);
    EXPECT_DOUBLE_EQ(c.c0, 10.7);
    EXPECT_DOUBLE_EQ(c.c1, 0.014);
    EXPECT_DOUBLE_EQ(c.c2, -1.2e-05);
    EXPECT_DOUBLE_EQ(c.c3, 0.0082);

    // Code 102 must give the same coefficients as gas 20, so the two records are compared with
    // each other and not with fixed numbers.
    TCpCoeffs gas{}, air2{};
    P_FuelCpCoefficients(20, gas);
    P_FuelCpCoefficients(102, air2);
    EXPECT_DOUBLE_EQ(air2.c0, gas.c0);
    EXPECT_DOUBLE_EQ(air2.c3, gas.c3);

    // Codes 85 and 86 are separate rows that agree in c3. The fixed 11.6 ties down c0 of 86 on its
    // own.
    TCpCoeffs pellets{}, grain{};
    P_FuelCpCoefficients(85, pellets);
    P_FuelCpCoefficients(86, grain);
    EXPECT_DOUBLE_EQ(grain.c0, 11.6);
    EXPECT_DOUBLE_EQ(pellets.c3, grain.c3);

    // Air 1 has zero coefficients: they overwrite whatever was there.
    TCpCoeffs air1{1, 2, 3, 4};
    P_FuelCpCoefficients(101, air1);
    EXPECT_EQ(air1.c0, 0.0);
    EXPECT_EQ(air1.c3, 0.0);

    // 19, 25 and unlisted codes leave the record as the caller passed it.
    for (int fuel : {19, 25, 0, 99}) {
        // Four distinct non-zero values make both a zero fill and a partial write visible.
        TCpCoeffs kept{1.5, 2.5, 3.5, 4.5};
        P_FuelCpCoefficients(fuel, kept);
        EXPECT_EQ(kept.c0, 1.5) << fuel;
        EXPECT_EQ(kept.c1, 2.5) << fuel;
        EXPECT_EQ(kept.c2, 3.5) << fuel;
        EXPECT_EQ(kept.c3, 4.5) << fuel;
    }
}

TEST(FuelTables, AcidDewCoefficients)
{
    // The flag matters only for some fuels: 80, 81 and 85 drop from A = 15 to 0 with it, while 86
    // keeps 15 and 12 keeps 94 and 7.
    struct Case {
        int fuel;
        bool draft2013;
        double A, B;
    };
    const Case cases[] = {
        {12, false, 94, 7}, {13, false, 89, 7}, {14, false, 85, 7}, {50, false, 99, 7},
        {60, false, 93, 7}, {70, false, 80, 7}, {80, false, 15, 0}, {81, false, 15, 0},
        {85, false, 15, 0}, {86, false, 15, 0}, {10, false, 0, 0},  {20, false, 0, 0},
        {101, false, 0, 0}, {12, true, 94, 7},  {80, true, 0, 0},   {81, true, 0, 0},
        {85, true, 0, 0},   {86, true, 15, 0},
    };
    for (const Case& c : cases) {
        TAcidDewCoeffs k{};
        P_FuelAcidDewCoeffs(c.fuel, k, c.draft2013);
        EXPECT_EQ(k.A, c.A) << c.fuel << (c.draft2013 ? " draft 2013" : "");
        EXPECT_EQ(k.B, c.B) << c.fuel << (c.draft2013 ? " draft 2013" : "");
        // The single-value function must agree with the record: index 1 returns A and index 2
        // returns B.
        EXPECT_EQ(f_FuelAcidDewCoeff(c.fuel, 1, c.draft2013), c.A);
        EXPECT_EQ(f_FuelAcidDewCoeff(c.fuel, 2, c.draft2013), c.B);
    }

    vx::test::make_project(1);
    // The calls below leave out the draft flag, so it has to come from this project option. With
    // Code 2, fuel 81 falls to 0 and 86 stays at 15, as in the rows with true above; Code 1 brings
    // back 15 for fuel 85.
    CommonData2.UseEN133842Entwurf2013.Code = 2; // with the single-inlet norm 211

    EXPECT_EQ(f_FuelAcidDewCoeff(81, 1), 0.0);
    EXPECT_EQ(f_FuelAcidDewCoeff(86, 1), 15.0);
    CommonData2.UseEN133842Entwurf2013.Code = 1;
    TAcidDewCoeffs k{};
    P_FuelAcidDewCoeffs(85, k);
    EXPECT_EQ(k.A, 15.0);
    vx::test::reset_engine_globals();
}

TEST(CombustionQuantities, FlueGasMassFlowFromCO2)
{
    // Gas 20 at 10 % CO2 and 20 kW: (0.0375 / 0.1 + 0.053) x 0.001 x 20 (hand calculation).
    EXPECT_NEAR(f_FlueGasMassFlowFromCO2(10, 20, 0.1, 20.0), 0.00856, 1e-12);
    // Not rounded.
    EXPECT_NEAR(f_FlueGasMassFlowFromCO2(10, 10, 0.13, 17.3), (0.0494 / 0.13 + 0.046) * 0.0173, 1e-15);
    // Masonry heater: 0 for any positive CO2, whatever the fuel.
    EXPECT_EQ(f_FlueGasMassFlowFromCO2(91, 80, 0.05, 30.0), 0.0);
    // Fuel 101 has no e or d, yet the result is 0 and not undefined, so the masonry category must
    // override missing fuel coefficients.
    EXPECT_EQ(f_FlueGasMassFlowFromCO2(91, 101, 0.05, 30.0), 0.0);
    // The CO2 check comes before the category rule: without a positive CO2 even category 91 has no
    // result.
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(91, 80, 0.0, 30.0)));
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(10, 20, 0.0, 20.0)));
    // Taken as a real value, 5e-10 would give a flow of about (0.0375 / 5e-10) x 0.02 = 1.5
    // million, so values this close to zero count as zero.
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(10, 20, 5e-10, 20.0))); // tolerant <= 0
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(10, 20, U, 20.0)));
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(10, 20, 0.1, U)));
    // Both air codes lack e and d, and the gap carries through to the result although CO2 and
    // output are valid.
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(10, 101, 0.1, 20.0)));
    EXPECT_TRUE(f_IsUndefined(f_FlueGasMassFlowFromCO2(10, 102, 0.1, 20.0)));
}

TEST(CombustionQuantities, O2AndCO2Conversion)
{
    // The rule is O2 = 0.21 x (1 - CO2 / CO2max). For fuel 20, CO2max is 0.12, so 0.06 is half of
    // it and gives half of 0.21, which is 0.105. The next line runs the inverse, 0.12 x (1 - 0.105
    // / 0.21) = 0.06. At O2 = -0.05 the inverse would reach about 0.149, hence the cap tested
    // further down.
    EXPECT_DOUBLE_EQ(f_O2FromCO2(20, 0.06), 0.105);
    EXPECT_DOUBLE_EQ(f_CO2FromO2(20, 0.105), 0.06);
    EXPECT_DOUBLE_EQ(f_O2FromCO2(10, 0.1), 0.0736); // 0.0736364 rounded to 4 decimals
    EXPECT_DOUBLE_EQ(f_CO2FromO2(10, 0.05), 0.1173); // 0.154 x (1 - 0.05 / 0.21) = 0.117333
    // Above CO2max the O2 turns negative and is kept.
    EXPECT_DOUBLE_EQ(f_O2FromCO2(20, 0.15), -0.0525);
    // A negative O2 cannot give more than CO2max.
    EXPECT_DOUBLE_EQ(f_CO2FromO2(20, -0.05), 0.12);
    // Air 1 has CO2max 0.
    EXPECT_TRUE(f_IsUndefined(f_O2FromCO2(101, 0.05)));
    // Only the other direction divides by CO2max. This one multiplies by it, so a CO2max of 0
    // gives a plain 0.
    EXPECT_EQ(f_CO2FromO2(101, 0.1), 0.0);
    EXPECT_TRUE(f_IsUndefined(f_O2FromCO2(20, U)));
    EXPECT_TRUE(f_IsUndefined(f_CO2FromO2(20, U)));
}

// Returns a fresh record by value, so a test can spoil one field and call again for a clean start.
// CO2 is held as a fraction (0.09), while the fuel formula works in percent (9).
vx::heater_combustion_data gas_boiler()
{
    vx::heater_combustion_data w;
    w.Kategorie = 11;
    w.Brennstoff = 20;
    w.QF[2] = 20.0;
    w.Co2W[2] = 0.09;
    w.mW[1] = 0.004;
    w.mW[2] = 0.0095;
    // 129 is 128 + 1, so bit 0 is set and Beta does not count as typed by the user.
    w.Beta.State = 129; // computed by the program
    return w;
}

TEST(CombustionQuantities, AirRatioFromFuel)
{
    vx::heater_combustion_data w = gas_boiler();
    // ((3.75 / 9 + 0.032) x 20) / (0.0095 x 1000) (hand calculation).
    EXPECT_NEAR(f_HeaterAirRatioFromFuel(w), 0.9445614035, 1e-9);

    // CO2 and the nominal mass flow are the two divisors of the formula. Each is set to zero
    // alone, with the record rebuilt in between, so that each guard is tested by itself.
    w.Co2W[2] = 0.0;
    EXPECT_TRUE(f_IsUndefined(f_HeaterAirRatioFromFuel(w)));
    w = gas_boiler();
    w.mW[2] = 0.0;
    EXPECT_TRUE(f_IsUndefined(f_HeaterAirRatioFromFuel(w)));

    // The CO2 and mass flow of the gas boiler are still in the record, so an exact 1.0 shows that
    // this category does not go through the formula.
    vx::heater_combustion_data open = gas_boiler();
    open.Kategorie = 80;
    open.Brennstoff = 80;
    EXPECT_EQ(f_HeaterAirRatioFromFuel(open), 1.0);

    // The ratio comes from the fuel throughput here: 6 x 12.5 / 3600 x 1.2 = 0.025, divided by the
    // mass flow 0.03, gives 0.833.
    vx::heater_combustion_data masonry = gas_boiler();
    masonry.Kategorie = 91;
    masonry.Brennstoff = 80;
    masonry.Brennstoffdurchsatz = 6.0; // kg/h
    masonry.mW[2] = 0.03;
    EXPECT_NEAR(f_HeaterAirRatioFromFuel(masonry), (6.0 * 12.5 / 3600 * 1.2) / 0.03, 1e-12);
    masonry.mW[2] = 0.0;
    EXPECT_TRUE(f_IsUndefined(f_HeaterAirRatioFromFuel(masonry)));

    // A ratio typed by the user (state bit 0 clear) wins everywhere.
    for (vx::heater_combustion_data typed : {gas_boiler(), open, masonry}) {
        // The masonry record still has a mass flow of 0 from the check above, so the typed ratio
        // must win even where the computed one is undefined.
        typed.Beta.State = 0;
        typed.Beta.Value = 1.7;
        EXPECT_EQ(f_HeaterAirRatioFromFuel(typed), 1.7);
        EXPECT_EQ(f_HeaterAirRatioSolid(typed), 1.7);
        EXPECT_EQ(f_HeaterAirToFlueGasRatio(typed), 1.7);
    }
}

TEST(CombustionQuantities, AirRatioOfSolidFuels)
{
    // The solid rule returns a fixed 0.9 for gas and oil, whereas the fuel formula gives 0.9446
    // for this same record.
    vx::heater_combustion_data w = gas_boiler();
    EXPECT_EQ(f_HeaterAirRatioSolid(w), 0.9); // gas
    w.Brennstoff = 10;
    EXPECT_EQ(f_HeaterAirRatioSolid(w), 0.9); // oil

    // The throughput of 2.7027 kg/h then runs as for the masonry heater: 2.7027 x 12.5 / 3600 x
    // 1.2 = 0.01126, divided by 0.008, gives 1.4077.
    vx::heater_combustion_data stove;
    stove.Kategorie = 52;
    stove.Brennstoff = 80;
    stove.Beta.State = 129;
    stove.QF[2] = 10.0;
    stove.mW[2] = 0.008;
    // Throughput QF / H_u = 10 / 3.7 kg/h (hand calculation).
    EXPECT_NEAR(f_HeaterAirRatioSolid(stove), 1.4076576577, 1e-9);
    stove.BetriebOffen = 2; // category ending in 2, door open
    EXPECT_EQ(f_HeaterAirRatioSolid(stove), 0.864);
    stove.Kategorie = 53; // ending in 3: the door does not count
    EXPECT_NEAR(f_HeaterAirRatioSolid(stove), 1.4076576577, 1e-9);
    stove.Kategorie = 54;
    EXPECT_EQ(f_HeaterAirRatioSolid(stove), 0.864);

    vx::heater_combustion_data fireplace = stove;
    fireplace.Kategorie = 80;
    // Category 80 gets the open-door value even with BetriebOffen at 1. The field is reset because
    // the copy took over the 2 from the stove.
    fireplace.BetriebOffen = 1;
    EXPECT_EQ(f_HeaterAirRatioSolid(fireplace), 0.864);

    // Category and door go back to the closed case first; otherwise the fixed 0.864 would hide the
    // missing mass flow.
    stove.Kategorie = 52;
    stove.BetriebOffen = 1;
    stove.mW[2] = 0.0;
    EXPECT_TRUE(f_IsUndefined(f_HeaterAirRatioSolid(stove)));
}

TEST(CombustionQuantities, AirToFlueGasRatioFallsBackToTheSolidRule)
{
    // Gas 30 has no fm1: the fuel formula is undefined, the solid rule gives 0.9.
    vx::heater_combustion_data w = gas_boiler();
    // Only the fuel code changes. With fuel 20, which has fm1, the last check gets the formula
    // value 0.9446 and not the fallback.
    w.Brennstoff = 30;
    EXPECT_TRUE(f_IsUndefined(f_HeaterAirRatioFromFuel(w)));
    EXPECT_EQ(f_HeaterAirToFlueGasRatio(w), 0.9);

    EXPECT_NEAR(f_HeaterAirToFlueGasRatio(gas_boiler()), 0.9445614035, 1e-9);
}

TEST(CombustionQuantities, CombustionAirMassAndVolume)
{
    vx::heater_combustion_data w = gas_boiler();
    // 0.94456 x 0.0095 = 0.0089733 -> 5 decimals.
    EXPECT_DOUBLE_EQ(f_HeaterCombustionAirMass(w, 2), 0.00897);
    // The ratio is still the one from the nominal values at index 2; only the mass flow comes from
    // index 1: 0.94456 x 0.004 = 0.003778. The next call replaces that flow by the 0.02 passed in.
    EXPECT_DOUBLE_EQ(f_HeaterCombustionAirMass(w, 1), 0.00378);
    EXPECT_DOUBLE_EQ(f_HeaterCombustionAirMassOf(w, 1, 0.02), 0.01889);
    // 0.94456 x 0.0095 / 1.2 x 3600 = 26.92 -> 1 decimal.
    EXPECT_DOUBLE_EQ(f_HeaterCombustionAirVolume(w, 2), 26.9);

    // A positive Beta is used for the mass even when the program set it.
    w.Beta.Value = 1.3;
    // 1.3 x 0.0095 = 0.01235 while State is still 129, so the value decides here and not the state
    // bit.
    EXPECT_DOUBLE_EQ(f_HeaterCombustionAirMass(w, 2), 0.01235);

    // A wood stove without a nominal mass flow has no ratio at all.
    vx::heater_combustion_data stove;
    stove.Kategorie = 52;
    stove.Brennstoff = 80;
    stove.Beta.State = 129;
    stove.QF[2] = 10.0;
    // Only index 1 gets a mass flow. The ratio needs the one at index 2, so even a request for
    // index 1 stays undefined.
    stove.mW[1] = 0.005;
    EXPECT_TRUE(f_IsUndefined(f_HeaterCombustionAirMass(stove, 1)));
    EXPECT_TRUE(f_IsUndefined(f_HeaterCombustionAirVolume(stove, 1)));
}

} // namespace
