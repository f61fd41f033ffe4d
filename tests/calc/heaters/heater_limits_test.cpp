/*
 * Checks the plausible and the admissible range of each heat generator input, and the proposed
 * values and limits of the section rows. The limit functions take a heat generator index and a
 * load, 1 for minimal and 2 for nominal, and read the rest from global data. heater() rebuilds
 * that data with known figures, after which a test changes single fields and asks for the bounds
 * again. Two further globals, JobEngineMode and the limit settings, shift the bounds and must be
 * back at their defaults before a new case starts.
 */
#include "calc/heaters/heater_limits.h"

#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "calc/products/product_cross_sections.h"
#include "core/numbers/numeric.h"
#include "exchange/automation.h"
#include "support/calc_project.h"

#include <gtest/gtest.h>

namespace {

// The field order is the order of the values in each Range{...} below: plausible minimum and
// maximum, then admissible minimum and maximum.
struct Range {
    double plausMin, plausMax, admMin, admMax;
};

// Pastes the four suffixes onto fn, so one line covers four functions that must share a prefix.
// Wrap the Range argument in parentheses: the preprocessor would otherwise split it at the commas
// inside its braces.
#define EXPECT_RANGE(fn, w, l, r)                              \
    do {                                                       \
        EXPECT_DOUBLE_EQ(fn##PlausMin(w, l), (r).plausMin);    \
        EXPECT_DOUBLE_EQ(fn##PlausMax(w, l), (r).plausMax);    \
        EXPECT_DOUBLE_EQ(fn##AdmMin(w, l), (r).admMin);        \
        EXPECT_DOUBLE_EQ(fn##AdmMax(w, l), (r).admMax);        \
    } while (0)

// Rebuilds the whole project, so fields set before the call are lost and special data must be
// written afterwards. The returned reference points at the global entry 1 that the limit functions
// read.
TWerzE& heater(int cat, int fuel)
{
    vx::test::make_project(1);
    // Both settings outlive a test, so they are cleared here; otherwise raised limits from one
    // case would leak into the next.
    vx::reset_heater_limit_settings();
    JobEngineMode = false;
    TWerzE& e = EDaten.WerzE[1];
    e.Kategorie.Code = cat;
    e.KategorieVorwahl.Code = cat;
    e.Brennstoff.Code = fuel;
    e.xDispQN.Code = 2;
    e.QN[1].Value = 8;
    e.QN[2].Value = 20;
    for (int l = 1; l <= 2; ++l) {
        e.Co2W[l].Value = 0.09;
        // The heat input matches an efficiency of 0.9, which the mass flow test relies on when it
        // works out 20 / 0.9.
        e.QF[l].Value = e.QN[l].Value / 0.9;
        e.mW[l].Value = 0.01 * l;
        e.RelFeu[l].Value = 0;
    }
    return e;
}

TEST(HeaterLimits, ContentsByGroup)
{
    heater(10, 20);
    const double m = f_FuelCO2Max(20);
    // The literals below are multiples of 0.12, so the test stops here if the fuel's CO2max
    // changes.
    ASSERT_DOUBLE_EQ(m, 0.12);
    // Category 10 allows 0.5 to 1.2 times CO2max: 0.12 x 0.5 = 0.06 and 0.12 x 1.2 = 0.144. Low
    // CO2 means high O2, so the O2 minimum comes from the CO2 maximum: 0.21 x (1 - 0.144 / 0.12) =
    // -0.042.
    EXPECT_RANGE(f_HeaterCO2, 1, 2, (Range{0.06, 0.144, 0.003, 0.144}));
    // The O2 of a CO2 above CO2max is negative and stays so.
    EXPECT_RANGE(f_HeaterO2, 1, 2, (Range{-0.042, 0.105, -0.042, f_O2FromCO2(20, 0.003)}));

    struct Case {
        int cat;
        double lo, hi; // as multiples of CO2max
    };
    const Case cases[] = {{20, 0.5, 1.2}, {60, 0.5, 1.2}, {30, 0.3, 0.6}, {40, 0.3, 0.6}, {50, 0.1, 1.5},
                          {91, 1, 1}, {100, 1, 1}};
    for (const auto& c : cases) {
        heater(c.cat, 20);
        EXPECT_DOUBLE_EQ(f_HeaterCO2PlausMin(1, 2), f_RoundDecimals(4, 0.12 * c.lo)) << c.cat;
        EXPECT_DOUBLE_EQ(f_HeaterCO2PlausMax(1, 2), f_RoundDecimals(4, 0.12 * c.hi)) << c.cat;
    }
    heater(80, 50);
    // An open fireplace has fixed bounds that are not multiples of CO2max.
    EXPECT_DOUBLE_EQ(f_HeaterCO2PlausMin(1, 2), 0.003);
    EXPECT_DOUBLE_EQ(f_HeaterCO2PlausMax(1, 2), 0.01);
}

TEST(HeaterLimits, FlueTemperatureByGroup)
{
    struct Case {
        int cat;
        double lo, hi;
    };
    // Only the plausible range depends on the group; the admissible one is 273 to 10273 K for each
    // case. Category 0, with no group, gets the same range as 91.
    const Case cases[] = {{10, 353, 573}, {20, 353, 573}, {30, 333, 473}, {44, 333, 473}, {50, 433, 623},
                          {60, 303, 373}, {75, 303, 373}, {80, 313, 373}, {91, 353, 673}, {100, 273, 473},
                          {0, 353, 673}};
    for (const auto& c : cases) {
        heater(c.cat, 20);
        EXPECT_RANGE(f_HeaterTW, 1, 2, (Range{c.lo, c.hi, 273, 10273}));
    }
}

TEST(HeaterLimits, OutputBounds)
{
    TWerzE& e = heater(10, 20);
    EXPECT_RANGE(f_HeaterQN, 1, 2, (Range{3, 10000, 0, 1000000}));
    // The minimal load may not plausibly exceed the nominal output, while the nominal load itself
    // goes up to 10000.
    EXPECT_DOUBLE_EQ(f_HeaterQNPlausMax(1, 1), 20); // the own nominal output
    heater(33, 20);
    EXPECT_DOUBLE_EQ(f_HeaterQNPlausMax(1, 2), 20);
    heater(91, 50);
    EXPECT_DOUBLE_EQ(f_HeaterQNPlausMax(1, 2), 20);
    heater(36, 20); // ending in 6
    EXPECT_DOUBLE_EQ(f_HeaterQNPlausMax(1, 2), 10000);

    // Catalogue appliance with a minimal load.
    e = heater(10, 20);
    // Manufacturer and type codes make it a catalogue appliance, and the minimal load has to be
    // declared as well. The bounds then come from the WerzH entry: 6 to 24, both plausible and
    // admissible at nominal load.
    EDaten.WerzE[1].Hersteller.Code = EDaten.WerzE[1].Typ.Code = 1;
    EDaten.WerzE[1].QNminAngegeben.Code = 2;
    EDaten.WerzH[1].QN[1].Value = 6;
    EDaten.WerzH[1].QN[2].Value = 24;
    EDaten.WerzH[1].mW[1].Value = 0.004;
    EDaten.WerzH[1].mW[2].Value = 0.012;
    EXPECT_RANGE(f_HeaterQN, 1, 2, (Range{6, 24, 6, 24}));
    EXPECT_DOUBLE_EQ(f_HeaterQNAdmMin(1, 1), f_RoundDecimals(5, 2.4));
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMin(1, 2), 0.004);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMin(1, 1), 0.0036);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMax(1, 2), 0.012);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMax(1, 1), 0.02); // the own nominal mass flow

    // An engine-mode automation job accepts the outputs as they came.
    JobEngineMode = true;
    // The bounds now close on the entered outputs: 8 is both the plausible maximum and the
    // admissible minimum at minimal load, and the admissible maximum is the entered nominal 20.
    EXPECT_DOUBLE_EQ(f_HeaterQNPlausMax(1, 1), 8);
    EXPECT_DOUBLE_EQ(f_HeaterQNAdmMin(1, 1), 8);
    EXPECT_DOUBLE_EQ(f_HeaterQNAdmMax(1, 1), 20);
    JobEngineMode = false;

    // Raised bounds for the configured customers.
    heater(16, 20);
    EXPECT_DOUBLE_EQ(f_HeaterPWPlausMax(1, 2), 2000);
    EXPECT_DOUBLE_EQ(f_HeaterPWAdmMax(1, 2), 10000);
    // Set only after heater(), which would clear it again. For the engine category the plausible
    // and admissible pressure maxima then meet at 55000.
    vx::gHeaterLimitSettings.RaisedLimitsCustomer = true;
    EXPECT_DOUBLE_EQ(f_HeaterQNAdmMax(1, 2), 5000000);
    EXPECT_DOUBLE_EQ(f_HeaterQFAdmMax(1, 2), 5000000);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowAdmMax(1, 2), 500000);
    EXPECT_DOUBLE_EQ(f_HeaterPWPlausMax(1, 2), 55000);
    EXPECT_DOUBLE_EQ(f_HeaterPWAdmMax(1, 2), 55000);
}

TEST(HeaterLimits, FlowsEfficiencyAndOpening)
{
    heater(10, 20);
    const double m = f_FlueGasMassFlowFromCO2(10, 20, 0.09, 20 / 0.9);
    // The plausible flow runs from 0.05 to 2 times the flow calculated from the stated CO2 and
    // heat input. It needs xDispQN code 2; with code 1 a fixed maximum of 100 applies.
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMin(1, 2), f_RoundDecimals(5, 0.05 * m));
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMax(1, 2), f_RoundDecimals(5, 2 * m));
    EXPECT_GT(f_HeaterVolumeFlowPlausMax(1, 2), f_HeaterVolumeFlowPlausMin(1, 2));
    EXPECT_DOUBLE_EQ(f_HeaterVolumeFlowAdmMin(1, 2), 0);
    EDaten.WerzE[1].xDispQN.Code = 1; // not sized by output
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMax(1, 2), 100);

    heater(100, 101);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMin(1, 2), 0);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMax(1, 2), f_HeaterMassFlowAdmMax(1, 2));

    TWerzE& o = heater(80, 50);
    o.OKSeiten.Code = 3;
    o.OKBoForm.Code = 4;
    o.OKOeForm.Code = 4;
    o.OKBoA.Value = 1.0;
    o.OKBoB.Value = 0.5;
    o.OKOeH.Value = 0.6;
    // For an open fireplace the reference is f_StoveMassFlow, 0.2 with these dimensions, and the
    // range is half to twice that.
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMin(1, 2), 0.1);
    EXPECT_DOUBLE_EQ(f_HeaterMassFlowPlausMax(1, 2), 0.4);
    EXPECT_RANGE(f_HeaterOpening, 1, 2, (Range{0.2, 1, 0.2, 1}));
    // Only the form code changes, so the lower bound of the opening follows the form: 0.2 for 4,
    // 1.0 for 6 and 0.5 for 7.
    o.OKOeForm.Code = 6;
    EXPECT_DOUBLE_EQ(f_HeaterOpeningAdmMin(1, 2), 1.0);
    o.OKOeForm.Code = 7;
    EXPECT_DOUBLE_EQ(f_HeaterOpeningAdmMin(1, 2), 0.5);

    heater(60, 20);
    // Category 60 may exceed an efficiency of 1, up to 1.12, but only as an admissible value; the
    // plausible maximum stays 1.
    EXPECT_RANGE(f_HeaterEta, 1, 2, (Range{0, 1, 0, 1.12}));
    heater(30, 20);
    EXPECT_DOUBLE_EQ(f_HeaterEtaAdmMax(1, 2), 1);
    EXPECT_RANGE(f_HeaterQF, 1, 2, (Range{0, 10000, 0, 1000000}));
    EXPECT_RANGE(f_HeaterAux, 1, 2, (Range{0, 1000, 0, 1000}));
    EXPECT_RANGE(f_HeaterPW, 1, 2, (Range{0, 1000, 0, 10000}));
}

TEST(SectionRows, DefaultsAndLimits)
{
    vx::test::make_project(1);
    EXPECT_DOUBLE_EQ(f_SectionRowUpperLimit(1), 10);  // chimney section
    EXPECT_DOUBLE_EQ(f_SectionRowUpperLimit(34), 15); // connecting piece
    EXPECT_DOUBLE_EQ(f_SectionRowLowerLimit(1), 0);
    EXPECT_DOUBLE_EQ(f_SectionRowSecondDefault(1, 1), 1.2);

    // Chimney product 1: the part that does not carry the flue gas starts at
    // the flue dimension plus twice the shell.
    auto& p = EDaten.AKManE[1];
    // The two parts are numbered 1 and 2, so 3 - flue is the other one.
    const int flue = f_AKManFlueSection(1), other = 3 - flue;
    p.QS[1].QX.Value = 0.2;
    // The dimension is entered for part 1, so this check applies only when the flue gas runs in
    // part 2. With a shell of 0.03 the proposal is 0.2 + 2 x 0.03 = 0.26.
    if (other == 1) {
        EXPECT_DOUBLE_EQ(f_SectionRowDefaultValue(1, other), 0.2); // no shell
        p.MArt[1].Code = 2;
        p.Mantel[1].Dicke.Value = 0.03;
        EXPECT_DOUBLE_EQ(f_SectionRowDefaultValue(1, other), 0.26);
    }
    // The flue part: gas and oil start smaller than solid fuel.
    EXPECT_DOUBLE_EQ(f_SectionRowDefaultValue(1, flue), 0.05);
    EDaten.WerzE[1].Brennstoff.Code = 50;
    EXPECT_DOUBLE_EQ(f_SectionRowDefaultValue(1, flue), 0.1);
    // A catalogue product proposes its own range.
    p.Hersteller.Code = p.Typ.Code = 1;
    EDaten.AKManH[1].Dmin.Value = 0.08;
    EDaten.AKManH[1].Dmax.Value = 0.6;
    // The catalogue minimum replaces the solid fuel start of 0.1, even though it is smaller. The
    // part without flue gas keeps its general 1.2.
    EXPECT_DOUBLE_EQ(f_SectionRowDefaultValue(1, flue), 0.08);
    EXPECT_DOUBLE_EQ(f_SectionRowSecondDefault(1, flue), 0.6);
    EXPECT_DOUBLE_EQ(f_SectionRowSecondDefault(1, other), 1.2);
}

TEST(HeaterLimits, SwitchedOff)
{
    // The reset comes first so that the first check sees the default and not a code left by
    // another test.
    vx::test::reset_engine_globals();
    EXPECT_FALSE(f_LimitsOff());
    CommonData1.Grenzen.Code = 999999;
    EXPECT_TRUE(f_LimitsOff());
}

} // namespace
