#include "calc/walls/materials.h"
#include "support/table_values.h"
#include "core/numbers/undefined.h"

#include <gtest/gtest.h>

#include <string>

namespace {


struct LambdaRow {
    int code;
    double s, T; // m, K
    double expected; // W/(m K): formula of the material group or the fixed table
};

const LambdaRow kLambda[] = {
    {100, 0.01, 373, 1.2},      // 1.03 + 0.17 t, t = 1
    {100, 0.01, 377, 1.2},      // stepped down to 373 K first
    {100, 0.01, 250, 1.03},     // never below 273 K
    {200, 0.01, 573, 18.0},     // 15 + t
    {300, 0.01, 473, 1.1},      // 1 + 0.05 t, 1 decimal
    {400, 0.05, 373, 0.05},     // 0.034 + 0.011 * 1.49^t
    {420, 0.05, 373, 0.05},     // a listed code of the group still takes the formula ...
    {420, 0.05, U, 0.07},       // ... but the table when the temperature is unknown
    {411, 0.05, 473, 0.045},    // 0.034 + 0.005 * 1.49^2
    {402, 0.05, 373, 0.044},    // quadratic in kelvins
    {450, 0.05, 373, 0.054},    // quadratic in degrees Celsius
    {472, 0.05, 573, 0.081},
    {451, 0.05, U, 0.093},
    {213, 0.01, 373, 30.0},     // fixed values
    {1201, 0.01, 373, 0.22},
    {1501, 0.01, 373, 0.21},
    {960, 0.01, 373, 3.5},
    {14000123, 0.01, 373, 16.0}, // long codes of the 14000 family count as 200
    {15000, 0.01, 373, 58.0},    // other long codes as 210
    {999, 0.01, 373, 0},         // unknown: the value so far
    {520, 0.02, 373, 0.472},     // a gap as a layer: s / R
    {501, 0.02, 373, U},         // no resistance, no finite conductivity
    {520, 0.0, 373, U},
};

TEST(Materials, ConductivityByCodeAndTemperature)
{
    for (const auto& r : kLambda) {
        const double l = f_MaterialLambda(r.code, r.s, r.T);
        if (f_IsUndefined(r.expected))
            EXPECT_TRUE(f_IsUndefined(l)) << r.code << " gave " << l;
        else
            EXPECT_NEAR(l, r.expected, 1e-12) << r.code << " at " << r.T;
    }
}

TEST(Materials, AirGapResistance)
{
    // EN 13384-1 gap formulas at 373 K and 2 cm (hand calculation).
    EXPECT_NEAR(f_RiSpaAirResistance(520, 373, 0.02), 0.0423555, 1e-6);
    EXPECT_NEAR(f_RiSpaAirResistance(510, 373, 0.02), 0.0423555, 1e-6);
    EXPECT_NEAR(f_RiSpaAirResistance(500, 373, 0.02), 0.1024517, 1e-6);
    EXPECT_NEAR(f_RiSpaAirResistance(500, 379, 0.02), 0.1024517, 1e-6); // 10 K steps
    EXPECT_EQ(f_RiSpaAirResistance(501, 373, 0.02), 0);
    EXPECT_EQ(f_RiSpaAirResistance(520, 373, -0.01), 0); // negative width counts as 0
    EXPECT_TRUE(f_IsUndefined(f_RiSpaAirResistance(540, 373, 0.02)));
    EXPECT_TRUE(f_IsUndefined(f_RiSpaAirResistance(500, U, 0.02)));
}

TEST(Materials, KindCodesResistanceAndGapGroups)
{
    EXPECT_EQ(f_MaterialKindCode(150), 12);
    EXPECT_EQ(f_MaterialKindCode(250), 10);
    EXPECT_EQ(f_MaterialKindCode(399), 11);
    EXPECT_EQ(f_MaterialKindCode(100), 0);
    EXPECT_TRUE(f_RiSpaClosed(509));
    EXPECT_FALSE(f_RiSpaClosed(510));
    EXPECT_TRUE(f_RiSpaVentilated(539));
    EXPECT_FALSE(f_RiSpaVentilated(540));
    for (int c : {400, 419, 455, 469, 499}) EXPECT_TRUE(f_RiSpaMatGroupA(c)) << c;
    for (int c : {420, 430, 470, 500}) EXPECT_FALSE(f_RiSpaMatGroupA(c)) << c;
    for (int c : {430, 449, 540, 569}) EXPECT_TRUE(f_RiSpaMatGroupB(c)) << c;
    for (int c : {450, 520, 570}) EXPECT_FALSE(f_RiSpaMatGroupB(c)) << c;
}

TEST(Materials, PlausibleThicknesses)
{
    struct Row {
        bool shell;
        int code;
        double min, max;
    };
    const Row rows[] = {{false, 150, 0.0005, 0.01}, {false, 310, 0.005, 0.05}, {false, 1120, 0.005, 0.05},
                        {false, 415, 0.0005, 0.01}, {false, 450, 0.01, 0.1},   {false, 1410, 0.01, 0.1},
                        {false, 520, 0.01, 0.2},    {false, 660, 0.01, 0.5},   {false, 661, 0.03, 0.5},
                        {false, 1520, 0.01, 0.05},  {false, 985, 0.02, 0.5},   {false, 995, 0.005, 0.1},
                        {false, 950, 0.05, 0.5},    {false, 720, 0.05, 0.5},   {false, 1201, 0.05, 0.1},
                        {false, 1001, 0.005, 0.1},  {true, 111, 0, 0.115},     {true, 112, 0.05, 0.115},
                        {true, 121, 0.05, 0.115},   {true, 139, 0.02, 0.24},   {true, 164, 0.05, 0.5},
                        {true, 165, 0.1, 0.5}};
    for (const auto& r : rows) {
        double mn = -1, mx = -1;
        if (r.shell)
            P_ShellThicknessRange(r.code, mn, mx);
        else
            P_LayerThicknessRange(r.code, mn, mx);
        EXPECT_DOUBLE_EQ(mn, r.min) << r.code;
        EXPECT_DOUBLE_EQ(mx, r.max) << r.code;
    }
}

} // namespace
