/*
 * Checks how a masonry heater's values are judged against their derived limits, and which status
 * texts and verdicts follow. The fixture fills heater 1 and completes it, which leaves the limits
 * in GOErg[1] and HGZErg[1]. The tests then change entered values or limits directly and call the
 * checks, which read the current records. Limits that depend on a changed value stay stale until
 * P_CompleteHeaterData(1) runs again, so the order of edit, completion and check matters.
 */
#include "modules/masonry/masonry_checks.h"

#include "calc/heaters/heater_completion.h"
#include "core/numbers/numeric.h"
#include "modules/masonry/masonry_derivation.h"
#include "texts/format/value_format.h"
#include "masonry_fixture.h"

#include <gtest/gtest.h>

namespace {

using vx::test::masonry_heater;
using vx::test::set_number;

// The rows place the tolerance between 5e-10 and 2e-9 at the lower limit: 1 - 5e-10 still passes,
// 1 - 2e-9 does not. An undefined value in any of the three positions fails.
TEST(MasonryLimits, InLimitsIsTolerantAndFailsOnUndefined)
{
    struct row {
        double min, v, max;
        bool expected;
    };
    const row rows[] = {
        {1, 1, 2, true},
        {1, 2, 2, true},
        {1, 1 - 5e-10, 2, true},
        {1, 2 + 5e-10, 2, true},
        {1, 1 - 2e-9, 2, false},
        {1, 2.1, 2, false},
        {Undefiniert, 1.5, 2, false},
        {1, Undefiniert, 2, false},
        {1, 1.5, Undefiniert, false},
    };
    for (const row& r : rows) EXPECT_EQ(f_TrolInLimits(r.min, r.v, r.max), r.expected) << r.min << " " << r.v << " " << r.max;
}

class MasonryChecks : public vx::test::MasonryTest {
protected:
    void SetUp() override
    {
        vx::test::MasonryTest::SetUp();
        masonry_heater();
        P_CompleteHeaterData(1);
    }
    // The preset "unset" separates a status function that writes an empty text from one that
    // leaves the string alone.
    static std::string text(void (*status)(int, std::string&))
    {
        std::string s = "unset";
        status(1, s);
        return s;
    }
};

TEST_F(MasonryChecks, RangeChecksAndTheirStatusTexts)
{
    TGO& g = EDaten.WerzE[1].GO;
    // The example's fire chamber: 0.25 m2 in 0.225 .. 0.3126, 0.9 m in 0.83 .. 0.94.
    EXPECT_TRUE(f_TrolFireCheck1(1));
    EXPECT_EQ(text(P_TrolAFRText), "T1040");
    g.AFR.Value = GOErg[1].AFRMax + 5e-10; // within the tolerance
    EXPECT_TRUE(f_TrolFireCheck1(1));
    // 0.2 lies below the minimum 0.225 and 0.4 further down lies above the maximum 0.3126; each
    // side has its own text.
    g.AFR.Value = 0.2;
    EXPECT_FALSE(f_TrolFireCheck1(1));
    EXPECT_EQ(text(P_TrolAFRText), "T1042");
    g.AFR.Value = 0.4;
    EXPECT_EQ(text(P_TrolAFRText), "T1041");
    // An undefined limit fails the check, with the third text.
    g.AFR.Value = 0.25;
    GOErg[1].AFRMin = Undefiniert;
    EXPECT_FALSE(f_TrolFireCheck1(1));
    EXPECT_EQ(text(P_TrolAFRText), "T1040");
    // A missing value fails where the value must be positive.
    g.zFR.Value = 0;
    // With the minimum at 0 a height of 0 would be inside the range, so the failure can only come
    // from the demand for a positive value.
    GOErg[1].zFRMin = 0;
    EXPECT_FALSE(f_TrolFireCheck2(1));
    EXPECT_EQ(text(P_TrolZFRText), "T1047");
    // Width and depth: the depth limit is twice the width.
    EXPECT_TRUE(f_TrolXFRCheck(1));
    g.yFR.Value = 1.2;
    EXPECT_FALSE(f_TrolYFRCheck(1));
    EXPECT_EQ(text(P_TrolYFRText), "T1051");
    g.xFR.Value = 0.1;
    EXPECT_EQ(text(P_TrolXFRText), "T1046");
    // Fuel checks have a pass and a fail text.
    EXPECT_EQ(text(P_TrolFuelText1), "T1064");
    EXPECT_EQ(text(P_TrolFuelText2), "T1066");
    EXPECT_EQ(text(P_TrolFuelText3), "T1068");
    // The derived surface temperature is 349, within 344 .. 354; a maximum of 340 puts it above
    // the range.
    GOErg[1].HFTempMax = 340;
    EXPECT_EQ(text(P_TrolFuelText3), "T1067");
    // Walls: the fire-chamber wall 0.11 in 0.10 .. 0.12; pass walls 0.1 and 0.06.
    EXPECT_TRUE(f_TrolWallCheck(1));
    EXPECT_TRUE(f_TrolWall1Check(1));
    EXPECT_TRUE(f_TrolWall2Check(1));
    EDaten.HGZE[1].Wanddicke2.Value = 0;
    EXPECT_FALSE(f_TrolWall2Check(1));
}

TEST_F(MasonryChecks, GrateAndTaperingApplyOnlyWhenPresent)
{
    TGO& g = EDaten.WerzE[1].GO;
    EXPECT_TRUE(f_TrolFireCheck3(1));
    EXPECT_EQ(text(P_TrolARostText), "");
    g.Rost.Code = 2;
    g.ARost.Value = 0;
    EXPECT_FALSE(f_TrolFireCheck3(1));
    EXPECT_EQ(text(P_TrolARostText), "T1055");
    // The derived minimum is 0.1125, 0.9 x 0.007 x 17.86, so 0.12 is enough.
    g.ARost.Value = 0.12;
    EXPECT_TRUE(f_TrolFireCheck3(1));
    EXPECT_EQ(text(P_TrolARostText), "T1053");

    THGZE& h = EDaten.HGZE[1];
    EXPECT_TRUE(f_TrolPassCheck3(1));
    EXPECT_TRUE(f_TrolPassCheck4(1));
    EXPECT_EQ(text(P_TrolQS1Text), "");
    EXPECT_EQ(text(P_TrolQS2Text), "");
    h.QAbnehmend.Code = 2;
    // For the mean cross-section 0.053 the first pass should be near 0.0689 and the last near
    // 0.0424, each within 5 percent. So 0.1 is too large and 0.042 fits.
    h.QS1.QA.Value = 0.1;
    h.QS2.QA.Value = 0.042;
    EXPECT_FALSE(f_TrolPassCheck3(1));
    EXPECT_EQ(text(P_TrolQS1Text), "T1033");
    EXPECT_TRUE(f_TrolPassCheck4(1));
    EXPECT_EQ(text(P_TrolQS2Text), "T1035");
    h.LGesamt.Value = 12;
    set_number(h.QSm.QA, 0.08);
    // Completion must run again, because the limits follow the new length and cross-section. The
    // first pass now aims at 1.3 x 0.08 = 0.104, so the 0.1 that failed before fits.
    P_CompleteHeaterData(1);
    // 0.08 m2 asks for 0.0608 .. 0.0672 m2 at the last pass.
    EXPECT_TRUE(f_TrolPassCheck1(1) && f_TrolPassCheck2(1) && f_TrolPassCheck3(1));
    EXPECT_FALSE(f_TrolPassCheck4(1));
    EXPECT_FALSE(f_TrolPassesOk(1));
    // Without tapering the last pass no longer counts, so the group passes with no new completion.
    h.QAbnehmend.Code = 1;
    EXPECT_TRUE(f_TrolPassesOk(1));
}

TEST_F(MasonryChecks, GroupsAndVerdict)
{
    std::string s;
    // Fire chamber in order, passes 8 m long where 9.14 m are needed.
    EXPECT_TRUE(f_TrolFireOk(1));
    EXPECT_FALSE(f_TrolPassesOk(1));
    EXPECT_FALSE(f_TrolAllOk(1));
    EXPECT_EQ(text(P_TrolFireOkText), "T1026");
    EXPECT_EQ(text(P_TrolPassesOkText), "T1061");
    EXPECT_EQ(text(P_TrolLText), "T1058");
    // Group 0 reports the failing groups together, 1 the fire chamber, 2 the passes. The flag
    // details adds the texts of the failed checks, and noClosing drops the final T1097.
    struct verdict {
        int group;
        bool details, noClosing;
        const char* expected;
    };
    const verdict rows[] = {
        // No separator before the first part; group 0 never closes with 1097.
        {0, true, false, "T1060 T1058 T1109"},
        {0, false, false, "T1060 T1109"},
        // The fire group alone passes while the whole verdict does not.
        {1, true, false, "T1027 T1107"},
        {2, true, false, "T1060 T1058 T1109////T1097"},
        {2, true, true, "T1060 T1058 T1109"},
    };
    // The same string serves all rows uncleared, so the function has to replace its content, not
    // append to it.
    for (const verdict& v : rows) {
        P_TrolVerdictText(1, v.group, v.details, s, v.noClosing);
        EXPECT_EQ(s, v.expected) << v.group << v.details << v.noClosing;
    }
    // Both groups fail: a too low chamber and the short passes.
    EDaten.WerzE[1].GO.zFR.Value = 0.5;
    // The height limits are still 0.83 .. 0.94, so 0.5 fails; "////" separates the two group
    // parts.
    P_TrolVerdictText(1, 0, true, s, false);
    EXPECT_EQ(s, "T1028 T1049 T1107////T1060 T1058 T1109");
    P_TrolVerdictText(1, 1, false, s, false);
    EXPECT_EQ(s, "T1028 T1107////T1097");
    // Everything in order.
    EDaten.WerzE[1].GO.zFR.Value = 0.9;
    EDaten.HGZE[1].LGesamt.Value = 12;
    set_number(EDaten.HGZE[1].QSm.QA, 0.08);
    // At 12 m the cross-section should be about 0.0001 x 66.076 x 12 = 0.0793. The old limits,
    // 0.0502 .. 0.0555 for 8 m, would reject 0.08.
    P_CompleteHeaterData(1);
    EXPECT_TRUE(f_TrolAllOk(1));
    P_TrolVerdictText(1, 2, true, s, false);
    EXPECT_EQ(s, "T1083 T1108");
    EXPECT_EQ(text(P_TrolPassesOkText), "T1062");
}

TEST_F(MasonryChecks, FuelStateOpen)
{
    EXPECT_FALSE(f_TrolFuelStateOpen(1)); // all three derived
    EDaten.WerzE[1].GO.Heizflaechentemperatur.State = 0;
    EXPECT_TRUE(f_TrolFuelStateOpen(1));
    // The state is still 0 here, so the switch alone turns the answer to false.
    TrolSwitch = false;
    EXPECT_FALSE(f_TrolFuelStateOpen(1));
}

TEST_F(MasonryChecks, PrintoutTexts)
{
    THGZE& h = EDaten.HGZE[1];
    std::string s;
    const std::string distance = f_FmtValueRecUnit(h.AbstandZuVerkleidung);
    h.AbstandOffen.Code = 2;
    P_TrolPassTitle(1, s);
    EXPECT_EQ(s, distance + " (T1101)");
    h.AbstandOffen.Code = 1;
    P_TrolPassTitle(1, s);
    EXPECT_EQ(s, distance + " (T1086)");
    // A distance of 0 drops the bracketed text, although AbstandOffen still holds 1.
    h.AbstandZuVerkleidung.Value = 0;
    P_TrolPassTitle(1, s);
    EXPECT_EQ(s, f_FmtValueRecUnit(h.AbstandZuVerkleidung));

    // These functions share the signature of the status functions, but their first argument is a
    // count, not a heater index. Counts 0 and 1 take the same word.
    struct word {
        void (*f)(int, std::string&);
        const char *one, *more;
    };
    const word words[] = {
        {P_TrolCountWord1, "T1078", "T1079"},
        {P_TrolCountWord2, "T1076", "T1077"},
        {P_TrolCountWord3, "T1102", "T1104"},
        {P_TrolCountWord4, "T1105", "T1106"},
    };
    for (const word& w : words) {
        w.f(0, s);
        EXPECT_EQ(s, w.one);
        w.f(1, s);
        EXPECT_EQ(s, w.one);
        w.f(2, s);
        EXPECT_EQ(s, w.more);
    }
}

} // namespace
