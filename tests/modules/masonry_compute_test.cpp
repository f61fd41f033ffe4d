// A masonry heater through the whole calculation: the completion in the
// input check runs both derivations, and the engine works with the flue-gas
// values they hand on.
#include "calc/run/compute_all.h"

#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "core/numbers/numeric.h"
#include "modules/masonry/masonry_checks.h"
#include "ui/progress.h"
#include "masonry_fixture.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

namespace {

using vx::test::num;
using vx::test::sel;

class MasonryCompute : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_progress();
        vx::reset_run_state();
        vx::reset_notices_state();
        vx::reset_masonry_heater_state();
    }
    void TearDown() override
    {
        vx::test::reset_engine_project();
        vx::reset_progress();
        vx::reset_run_state();
        vx::reset_masonry_heater_state();
    }
};

// The design example's heater on one strand: a connecting piece (1 m high,
// 1.5 m long, 0.2 m) into 8 m of chimney of 0.25 m, negative pressure.
void masonry_project()
{
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(1).air(2, 11).sets(112, {vx::test::letters({1})}).site(200, 258).finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    vx::test::pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.25, 0.05, 0.04);
    vx::test::pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.2, 0.03, 0.04);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = g.L = num(8.0);
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    v.H = num(1.0);
    v.L = num(1.5);
    vx::test::ambient(258, 293);
    for (int node = 1; node <= 2; ++node) {
        const int set = f_KnoSetOfLetter(node);
        if (set < 1) continue;
        EDaten.KnoE[set].Wid.Art = sel(181);
        EDaten.KnoE[set].Wid.Zeta = num(0.4);
        EDaten.KnoE[set].Wid.Win = num(0.6);
    }
    CommonData3.StdWidUebergang = sel(-1);
    CommonData3.StdWidHosenstueck = sel(-1);
    b.heater(1, 10, 923, 0, 91, 80);
    vx::test::masonry_heater();
}

TEST_F(MasonryCompute, EngineGetsTheDerivedFlueGas)
{
    masonry_project();
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(vx::trol_load_design_tables(vx::test::kSampleTablesFolder));
    ASSERT_TRUE(f_ComputeAll(false, ""));
    const TWerzE& w = EDaten.WerzE[1];
    // The derivations ran inside the calculation, with module A.
    EXPECT_DOUBLE_EQ(GOErg[1].SpeicherdauerMin, 6.8);
    EXPECT_DOUBLE_EQ(GOErg[1].SpeicherdauerMax, 9.2);
    EXPECT_DOUBLE_EQ(HGZErg[1].LMin, 9.14);
    EXPECT_DOUBLE_EQ(w.mW[2].Value, 0.07423);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, HGZErg[1].TWNachHGZ);
    EXPECT_LT(w.TW[2].Value, 923.0);
    // The engine's nominal case works with that mass flow and temperature.
    const TBer& c = BDaten.Ber[0];
    ASSERT_TRUE(c.Berechnet);
    EXPECT_DOUBLE_EQ(c.WerzErg[1].mWerz, w.mW[2].Value);
    EXPECT_DOUBLE_EQ(c.WerzErg[1].TW, w.TW[2].Value);
    EXPECT_DOUBLE_EQ(c.WerzErg[1].PW, w.PW[2].Value);
}

} // namespace
