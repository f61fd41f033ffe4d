/*
 * Checks the reference air temperatures, the site pressure and air density, the default S_E and
 * the presets for a site's ambient values. Several routines exist in two forms, one fed by
 * arguments and one reading the project globals; tests of the second form build a project and
 * reset the engine globals at the end. Presets take two steps: the switches TuStandard and
 * TxStandard set the state flags, then values are written to fields whose flags mark them as
 * standard. P_PresetCaseConditions runs both steps in that order. The records hold kelvin, with
 * 273 as the offset from degC.
 */
#include "support/calc_project.h"
#include "support/table_values.h"
#include "calc/physics/ambient_air.h"
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <gtest/gtest.h>

#include <array>

namespace {


// The site records as the project stores them (the fields these routines use).
struct SiteRecord {
    TZahl SE{};
    TAuswahlCode TuStandard{};
    TAuswahlCode TxStandard{};
    TZahl TuD{};
    Arr<TZahl, 1, 3> TuFKW{};
    Arr<TZahl, 0, 1> TuV{};
    TZahl Tuo{};
};
// The preset routines accept these test-local types, so they are templates bound by member name; a
// further member used there has to be added here as well.
struct SecondaryAir {
    TZahl T{};
    TZahl H2oRel{};
};

TEST(RefAirTemperature, EveryCode)
{
    // Bit 1 always selects the cold value, bit 0 does so only together with bit 3, and bit 2 makes
    // the cold value 258 instead of 273. Code 5 (4 + 1) therefore stays at 288, while code 13 (8 +
    // 4 + 1) gives 258.
    const double expected[16] = {288, 288, 273, 273, 288, 288, 258, 258,
                                 288, 273, 273, 273, 288, 258, 258, 258};
    for (int code = 0; code < 16; ++code) EXPECT_EQ(f_RefAirTemperature(code), expected[code]) << code;
    // Codes outside 0 to 15 fall back to 288.
    EXPECT_EQ(f_RefAirTemperature(16), 288.0);
    EXPECT_EQ(f_RefAirTemperature(-1), 288.0);
}

TEST(CaseAirTemperature, MethodWetAndSecondaryAir)
{
    struct Case {
        bool multi, wet;
        int NLMode;
        double slot0, slot1;
    };
    // The rows agree with the code table above when the code is 8 multi + 4 wet + 2 NLMode + slot.
    // Multi, wet, mode 0 and slot 1 make 13, hence 258; without multi the slot makes no
    // difference.
    const Case cases[] = {
        {false, false, 0, 288, 288}, {false, false, 1, 273, 273}, {false, true, 0, 288, 288},
        {false, true, 1, 258, 258},  {true, false, 0, 288, 273},  {true, false, 1, 273, 273},
        {true, true, 0, 288, 258},   {true, true, 1, 258, 258},
    };
    for (const Case& c : cases) {
        // State 131 has bit 0 set, so the 250 counts as a program value and must not show up in
        // the result.
        EXPECT_EQ(f_CaseAirTemperature(0, c.multi, c.wet, c.NLMode, 250.0, 131), c.slot0)
            << c.multi << c.wet << c.NLMode;
        EXPECT_EQ(f_CaseAirTemperature(1, c.multi, c.wet, c.NLMode, 250.0, 131), c.slot1)
            << c.multi << c.wet << c.NLMode;
    }
    // A TuD typed by the user replaces the reference only without secondary air.
    EXPECT_EQ(f_CaseAirTemperature(1, true, true, 0, 301.0, 0), 301.0);
    // In mode 1 even a typed 301 is ignored and the reference of 273 stays.
    EXPECT_EQ(f_CaseAirTemperature(0, false, false, 1, 301.0, 0), 273.0);
    EXPECT_EQ(f_CaseAirTemperature(0, false, false, 0, 301.0, 2), 301.0); // bit 0 clear: typed
}

TEST(AirPressure, AltitudeAndNormSeries)
{
    struct Case {
        double z, T;
        bool series2;
        double expected;
        const char* source;
    };
    // Results are rounded to 100 Pa, which is why exact comparison works: 86180.2 becomes 86200.
    // Series 1 subtracts 4300 after the exponential, series 2 starts from 97000 instead, so the
    // two agree at altitude 0 but differ by 500 Pa at 1000 m.
    const Case cases[] = {
        {0, 288, false, 97000, "101300 - 4300"},
        {0, 288, true, 97000, "97000"},
        {1000, 288, false, 85700, "101300 exp(-9.81 1000 / (288 288)) - 4300 = 85700.6"},
        {1000, 288, true, 86200, "97000 exp(-9.81 1000 / (288 288)) = 86180.2"},
        {500, 293, true, 91500, "hand calculation, rounded to hundreds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f_AirPressureAtAltitude(c.z, c.T, 288.0, c.series2), c.expected) << c.source;
    EXPECT_TRUE(f_IsUndefined(f_AirPressureAtAltitude(1000, U, 288.0, true)));
    EXPECT_TRUE(f_IsUndefined(f_AirPressureAtAltitude(U, 288, 288.0, true)));
    // The temperature stands in the divisor of the exponent, so 0 gives undefined instead of a
    // pressure.
    EXPECT_TRUE(f_IsUndefined(f_AirPressureAtAltitude(1000, 0.0, 288.0, true)));
}

TEST(AirPressure, SiteOfTheProject)
{
    vx::test::make_project(1);
    CommonData0.HGeo.Value = 1000.0;
    vx::test::set_norm_series(1);
    EXPECT_EQ(f_AirPressureAtTemp(288.0), 85700.0);
    vx::test::set_norm_series(2);
    EXPECT_EQ(f_AirPressureAtTemp(288.0), 86200.0);
    // Without the last argument the series comes from the global setting, here still 2.
    EXPECT_EQ(f_AirPressureAtAltitude(1000, 288, 288), 86200.0);
    vx::test::reset_engine_globals();
}

TEST(AirDensity, Formula)
{
    EXPECT_NEAR(f_AirDensity(97000.0, 288.0), 97000.0 / (288.0 * 288.0), 1e-15);
    // Unlike the pressure, the density answers a temperature of 0 or below with a fixed 1.2; only
    // undefined input gives undefined.
    EXPECT_EQ(f_AirDensity(97000.0, 0.0), 1.2);
    EXPECT_EQ(f_AirDensity(97000.0, -5.0), 1.2);
    EXPECT_TRUE(f_IsUndefined(f_AirDensity(U, 288.0)));
    EXPECT_TRUE(f_IsUndefined(f_AirDensity(97000.0, U)));
}

TEST(DefaultSE, IndustrialNormsAndPressure)
{
    struct Case {
        bool industrial, efb, n221, n222, positive;
        double expected;
    };
    // For industrial systems efb chooses which norm flag counts: n221 when it is set, n222 when it
    // is not. A match gives 1.1, otherwise 1.2. Other systems ignore both flags and get 1.2 with
    // positive pressure, else 1.5.
    const Case cases[] = {
        {true, true, true, false, false, 1.1},  {true, true, false, true, false, 1.2},
        {true, false, false, true, false, 1.1}, {true, false, true, false, false, 1.2},
        {true, true, false, false, true, 1.2},  {false, true, true, true, false, 1.5},
        {false, true, false, false, true, 1.2}, {false, false, false, false, false, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f_DefaultSE(c.industrial, c.efb, c.n221, c.n222, c.positive), c.expected)
            << c.industrial << c.efb << c.n221 << c.n222 << c.positive;

    vx::test::make_project(1);
    EXPECT_EQ(f_DefaultSE(), 1.5);
    EDaten.KonzepE.Betriebsweise.Code = 2; // typed by the user: only read
    EXPECT_EQ(f_DefaultSE(), 1.2);
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_EQ(f_DefaultSE(), 1.1); // single-inlet 221
    // The settings build on each other, so the order matters: the system is already industrial,
    // and from here NormMFB[2] decides. 122 is no match and gives 1.2, 222 gives 1.1.
    CommonData3.BerEfbAlsEfb.Code = 1; // multi-inlet method
    CommonData2.NormMFB[2].Code = 122;
    EXPECT_EQ(f_DefaultSE(), 1.2);
    CommonData2.NormMFB[2].Code = 222;
    EXPECT_EQ(f_DefaultSE(), 1.1);
    vx::test::reset_engine_globals();
}

TEST(AmbientReferences, LowAndHigh)
{
    // These equal the type 2 presets further down: -24 + 273 = 249 and 37 + 273 = 310.
    EXPECT_EQ(f_AmbientTempLow(2), 249.0);
    EXPECT_EQ(f_AmbientTempHigh(2), 310.0);
    for (int type : {1, 3, 4, 5, 6}) {
        EXPECT_EQ(f_AmbientTempLow(type), 273.0);
        EXPECT_EQ(f_AmbientTempHigh(type), 288.0);
    }
    vx::test::make_project(1);
    EXPECT_EQ(f_AmbientTempLow(), 273.0);
    EDaten.KonzepE.HausIndustrie.Code = 2; // industrial: system type 2
    EXPECT_EQ(f_AmbientTempLow(), 249.0);
    EXPECT_EQ(f_AmbientTempHigh(), 310.0);
    vx::test::reset_engine_globals();
}

// A site record with every ambient value marked as set by the program.
SiteRecord standard_site(SecondaryAir& NL)
{
    SiteRecord s;
    s.TuStandard.Code = 2;
    s.TxStandard.Code = 2;
    // The flags depend on the two codes, so this call has to follow them. With both at 2 all
    // ambient fields get State 131, without which the presets would write nothing.
    P_SetAmbientStateFlags(s, NL);
    return s;
}

struct PresetCase {
    int type;
    bool series2, wet;
    double len;
    double TuD, Tuo, F1, F2, F3; // degC
};

TEST(AmbientPresets, BySystemTypeAndSeries)
{
    // Type 4 in series 2 with wet operation switches on the length: 5 still gives 15 degC in
    // TuFKW[1] and TuFKW[2], 5.5 gives -15 and 0. Type 1 turns cold only when series 2 and wet
    // meet. Types 0 and 7 get the same values as a type 1 that is not wet.
    const PresetCase cases[] = {
        {1, false, true, 9, 15, 0, 0, 0, 20},        {1, true, false, 0, 15, 0, 0, 0, 20},
        {1, true, true, 0, 15, -15, -15, 0, 20},     {2, false, false, 0, 37, -24, -24, -24, 20},
        {2, true, true, 0, 37, -24, -24, -24, 20},   {3, false, false, 0, 15, -15, -15, 0, 20},
        {3, true, true, 0, 15, 0, 0, 0, 20},         {4, false, false, 0, 15, -15, -15, 0, 20},
        {4, true, true, 5, 15, 0, 15, 15, 20},       {4, true, true, 5.5, 15, -15, -15, 0, 20},
        {4, true, false, 5.5, 15, 0, 0, 0, 20},      {5, true, false, 0, 15, -15, -15, 0, 20},
        {5, false, false, 0, 15, -15, -15, 0, 20},   {6, true, false, 0, 15, -15, -15, 0, 20},
        {6, false, false, 0, 15, -15, -15, 0, 20},   {7, true, true, 9, 15, 0, 0, 0, 20},
        {0, false, true, 9, 15, 0, 0, 0, 20},
    };
    for (const PresetCase& c : cases) {
        SecondaryAir NL;
        SiteRecord s = standard_site(NL);
        P_PresetAmbientBySystemType(s, NL, c.type, c.series2, c.wet, c.len);
        const auto where = ::testing::Message() << "type " << c.type << " series2 " << c.series2 << " wet "
                                                << c.wet << " length " << c.len;
        EXPECT_EQ(s.TuD.Value, c.TuD + 273) << where;
        EXPECT_EQ(s.Tuo.Value, c.Tuo + 273) << where;
        EXPECT_EQ(s.TuFKW[1].Value, c.F1 + 273) << where;
        EXPECT_EQ(s.TuFKW[2].Value, c.F2 + 273) << where;
        EXPECT_EQ(s.TuFKW[3].Value, c.F3 + 273) << where;
        // TuV and the secondary air do not depend on the type, so one expectation serves all rows.
        EXPECT_EQ(s.TuV[0].Value, 288.0) << where;
        EXPECT_EQ(s.TuV[1].Value, 288.0) << where;
        EXPECT_EQ(NL.T.Value, 288.0) << where;
        EXPECT_EQ(NL.H2oRel.Value, 0.6) << where;
    }
}

TEST(AmbientPresets, TypedValuesAndTheSwitch)
{
    // Only values marked as set by the program are overwritten.
    SecondaryAir NL;
    SiteRecord s = standard_site(NL);
    // The states are cleared after standard_site, which would otherwise set them to 131 again.
    // TuV[1] is typed while TuV[0] stays marked, so the check is made per element.
    s.Tuo.State = 0;
    s.Tuo.Value = 260.0;
    s.TuV[1].State = 0;
    s.TuV[1].Value = 290.0;
    NL.H2oRel.State = 0;
    NL.H2oRel.Value = 0.8;
    P_PresetAmbientBySystemType(s, NL, 2, true, false, 0);
    EXPECT_EQ(s.TuD.Value, 310.0);
    EXPECT_EQ(s.Tuo.Value, 260.0);
    EXPECT_EQ(s.TuV[0].Value, 288.0);
    EXPECT_EQ(s.TuV[1].Value, 290.0);
    EXPECT_EQ(NL.T.Value, 288.0);
    EXPECT_EQ(NL.H2oRel.Value, 0.8);

    // With TuStandard not 2 nothing changes, TuV and NL neither.
    SecondaryAir NL2;
    SiteRecord t = standard_site(NL2);
    // The flags are still 131 from standard_site, so it is the switch itself that stops the preset
    // here, not the states.
    t.TuStandard.Code = 1;
    const SiteRecord before = t;
    P_PresetAmbientBySystemType(t, NL2, 2, true, false, 0);
    EXPECT_EQ(t.TuD.Value, before.TuD.Value);
    EXPECT_EQ(t.TuFKW[1].Value, before.TuFKW[1].Value);
    EXPECT_EQ(t.TuV[0].Value, 0.0);
    EXPECT_EQ(NL2.T.Value, 0.0);
    EXPECT_EQ(NL2.H2oRel.Value, 0.0);
}

TEST(AmbientPresets, StateFlagsFromTheSwitches)
{
    SecondaryAir NL;
    SiteRecord s;
    s.TuStandard.Code = 2;
    s.TxStandard.Code = 1;
    // Starting from 131 shows that the routine also takes marks away and does not merely leave a 0
    // in place.
    s.TuV[0].State = 131;
    NL.T.State = 131;
    P_SetAmbientStateFlags(s, NL);
    for (const TZahl* z : {&s.TuD, &s.Tuo, &s.TuFKW[1], &s.TuFKW[2], &s.TuFKW[3]}) EXPECT_EQ(z->State, 131);
    for (const TZahl* z : {&s.TuV[0], &s.TuV[1], &NL.T, &NL.H2oRel}) EXPECT_EQ(z->State, 0);

    // Each switch governs its own group of fields, and 0 acts like 1: just the code 2 means
    // standard.
    s.TuStandard.Code = 0;
    s.TxStandard.Code = 2;
    P_SetAmbientStateFlags(s, NL);
    for (const TZahl* z : {&s.TuD, &s.Tuo, &s.TuFKW[1], &s.TuFKW[2], &s.TuFKW[3]}) EXPECT_EQ(z->State, 0);
    for (const TZahl* z : {&s.TuV[0], &s.TuV[1], &NL.T, &NL.H2oRel}) EXPECT_EQ(z->State, 131);
}

TEST(AmbientPresets, CaseConditions)
{
    // S_E is replaced only while it is a standard value (bits 0 and 1).
    for (std::int32_t state : {0, 1, 2, 3, 131}) {
        // Both low bits are needed: 1 and 2 alone keep 1.4, while 3 and 131 (128 + 3) take 1.1.
        SecondaryAir NL;
        SiteRecord s;
        s.TuStandard.Code = 2;
        s.SE.State = state;
        s.SE.Value = 1.4;
        P_PresetCaseConditions(s, NL, 2, 1.1, true, false, 0);
        EXPECT_EQ(s.SE.Value, (state & 3) == 3 ? 1.1 : 1.4) << state;
        // The flags are set before the presets run, so the presets land.
        EXPECT_EQ(s.TuD.State, 131);
        EXPECT_EQ(s.TuD.Value, 310.0);
        EXPECT_EQ(NL.T.State, 0); // TxStandard not 2: secondary air typed
        EXPECT_EQ(NL.T.Value, 0.0);
    }
}

TEST(CalcAirDefaults, Header)
{
    std::array<double, 10> Kopf;
    // The filler 7.0 proves that the zeros expected from index 4 on are really written.
    Kopf.fill(7.0);
    P_ResetCalcAirDefaults(Kopf, 281.0);
    const std::array<double, 10> expected{281.0, 288.0, 0.0, 0.011, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Kopf, expected);
}

} // namespace
