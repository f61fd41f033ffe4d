// The outlet fitting follows the top chimney section.
#include "chimney/outlet_fitting_update.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(OutletFittingUpdate, KindAndCoefficientFollowTheTopSection)
{
    vx::test::reset_engine_project();
    TWidE& m = EDaten.KonzepE.MuendWid;
    // Without a counter-current top the counter-current variant goes back.
    const struct {
        std::int32_t from, to;
    } rows[] = {{999902, 999901}, {999901, 999901}, {199100, 199100}, {90, 90}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.from);
        m.Art.Code = r.from;
        P_UpdateMuendWid();
        EXPECT_EQ(m.Art.Code, r.to);
    }
    // A counter-current air-flue top takes the counter-current variants.
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(1).sets(102, {vx::test::letters({1})}).finish();
    TAKManE& top = EDaten.AKManE[f_SManSetOfLetter(1)];
    top.Kategorie = vx::test::sel(31001);
    top.RiSpaMatE = vx::test::sel(530);
    ASSERT_TRUE(f_TopSchoIsRiSpaCounterFlow());
    const struct {
        std::int32_t from, to;
    } counter[] = {{999901, 999902}, {199100, 90}, {199200, 90}, {999902, 999902}};
    for (const auto& r : counter) {
        SCOPED_TRACE(r.from);
        m.Art.Code = r.from;
        m.Info.Text = "note";
        P_UpdateMuendWid();
        EXPECT_EQ(m.Art.Code, r.to);
    }
    m.Art.Code = 199100;
    P_UpdateMuendWid();
    EXPECT_TRUE(m.Info.Text.empty());
    m.Art.Code = 999901;
    P_UpdateMuendWid();
    EXPECT_EQ(m.Info.Text, "M1438999902 %% %%");

    // A kind without code drops the program's mark on the coefficient; a
    // coefficient the user typed stays.
    m.Art.Code = 0;
    m.Zeta = vx::test::num(0.7);
    m.Zeta.State = 3;
    P_UpdateMuendWid();
    EXPECT_EQ(m.Zeta.State, 0);
    EXPECT_DOUBLE_EQ(m.Zeta.Value, 0.7);
}

} // namespace
