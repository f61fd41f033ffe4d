/*
 * Checks three formulas against the same expressions written out by hand: a flow noise level, a
 * pressure with a velocity term and the heat needed for steam. Undefined input is handled
 * differently: the noise level becomes 0, the steam term stays undefined.
 */
#include "heaters/flow_noise_steam.h"

#include "calc/physics/ambient_air.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <gtest/gtest.h>

namespace {

TEST(FlowNoiseLevel, BranchesAndFloor)
{
    struct Case {
        double w, A, expected;
    };
    // 10 * log10(A) is added to the velocity part, so an area of 0.1 takes off 10 and 0.01 takes
    // off 20. Both branches give 55 at 10 m/s.
    const Case cases[] = {
        {10, 1, 55},                // 10 m/s takes the sixth-power branch: 60 - 5
        {9.999, 1, 50 * std::log10(9.999) + 5},
        {5, 0.1, 50 * std::log10(5.0) + 5 - 10},
        {20, 0.01, 60 * std::log10(20.0) - 5 - 20},
        {0.2, 0.01, 0},             // a negative level is reported as 0
        {0, 1, 0},
        {10, 0, 0},
        {-3, 1, 0},
        {Undefiniert, 1, 0},
        {10, Undefiniert, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(f_FlowNoiseLevel(c.w, c.A), c.expected, 1e-9) << c.w << " " << c.A;
}

TEST(QuadPressureTerm, DynamicPressureWithCorrection)
{
    // The correction is 1 + (w / 600) squared; w = 300 gives 1.25.
    EXPECT_DOUBLE_EQ(f_QuadPressureTerm(0, 1.2, 300), 1.2 * 300 * 300 / 2 * 1.25);
    EXPECT_DOUBLE_EQ(f_QuadPressureTerm(10, 1.0, 0), 10);
    EXPECT_NEAR(f_QuadPressureTerm(5, 0.8, 10), 5 + 0.8 * 100 / 2 * (1 + 0.25 / 900), 1e-12);
}

TEST(SteamEnthalpyTerm, SaturatedSteamLessFeedWater)
{
    // p = 0 bar gauge: saturation at 100 degC, feed water at 100 degC.
    EXPECT_DOUBLE_EQ(f_SteamEnthalpyTerm(3600, 0, 373), 2258);
    // With a flow of 1000 instead of 3600 the result is 2258 / 3.6, about 627.2.
    EXPECT_NEAR(f_SteamEnthalpyTerm(1000, 0, 373), 1000 * (2676.7 / 3600 - 0.1163), 0.6);
    // Colder feed water needs more heat; a higher pressure raises t_s.
    EXPECT_GT(f_SteamEnthalpyTerm(1000, 0, 293), f_SteamEnthalpyTerm(1000, 0, 373));
    EXPECT_GT(f_SteamEnthalpyTerm(1000, 15, 373), f_SteamEnthalpyTerm(1000, 0, 373));
    EXPECT_DOUBLE_EQ(f_SteamEnthalpyTerm(0, 3, 300), 0);
    EXPECT_TRUE(f_IsUndefined(f_SteamEnthalpyTerm(Undefiniert, 0, 373)));
    EXPECT_TRUE(f_IsUndefined(f_SteamEnthalpyTerm(100, Undefiniert, 373)));
    EXPECT_TRUE(f_IsUndefined(f_SteamEnthalpyTerm(100, 0, Undefiniert)));
}

} // namespace
