/*
 * Checks the surface temperature calculation for a series of thermal resistances, comparing
 * results with the formula written out by hand. The fixture fills the global EDaten record with a
 * valid base case. Most tests then change a few inputs in EDaten.ObTE, call
 * f_ObTSurfaceTemperature and read back the returned value and the numbers left in
 * ObTHinweisListe. The last test bypasses that path and calls the thickness and conductivity
 * helpers on local records. Because the inputs are global, a loop that needs the base case again
 * has to call SetUp itself.
 */
#include "heaters/surface_temperature.h"

#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/format/value_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SurfaceTemperature : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_working_records();
        vx::reset_notices_state();
        TObTE& o = EDaten.ObTE;
        o.BasisE.TuA.Value = 273;
        o.BasisE.TuR.Value = 293;
        o.BasisE.alfaA.Value = 23;
        o.BasisE.alfaR.Value = 8;
        o.alfi.Value = 17;
        o.Te.Value = 673;
        shell(o.AKE.MArt, o.AKE.Mantel, 0.1);
        o.DaemmE.Vorhanden.Code = 1;
        shell(o.DaemmE.MArt, o.DaemmE.Mantel, 0);
        // Overrides the 120 that shell has just set, so the insulation has no usable values. That
        // does no harm while Vorhanden is 1, but counts once a test sets it to 2.
        o.DaemmE.Mantel.Bez.Code = -1;
        shell(o.WandE.MArt, o.WandE.Mantel, 0.2);
        o.WandE.InnenAussen.Code = 1;
    }
    void TearDown() override { vx::reset_notices_state(); }
    // A part given as a whole by its thermal resistance (m2 K/W).
    static void shell(TAuswahl& mart, TMantelE& m, double R)
    {
        mart.Code = 2;
        m.Bez.Code = 120;
        // The thickness has to be nonzero even though the resistance is given directly: a part
        // with thickness 0 is rejected as incomplete.
        m.Dicke.Value = 0.1;
        m.Wdw.Value = R;
    }
    static std::vector<std::int64_t> notices()
    {
        std::vector<std::int64_t> v;
        // The notice list counts from 1, so the entry at Count is the last one.
        for (int i = 1; i <= ObTHinweisListe.Count; ++i) v.push_back(ObTHinweisListe.Numbers[i]);
        return v;
    }
};

TEST_F(SurfaceTemperature, ResistanceSeriesTowardsARoom)
{
    // 293 + 380 x (1/8 + 0.2) / (1/17 + 0.1 + 0 + 0.2 + 1/8) = 548.26 K (hand calculation)
    const double T = f_ObTSurfaceTemperature();
    EXPECT_NEAR(T, 293 + 380 * (1.0 / 8 + 0.2) / (1.0 / 17 + 0.1 + 0.2 + 1.0 / 8), 1e-9);
    EXPECT_NEAR(f_RoundDecimals(2, T), 548.26, 1e-9);
    EXPECT_DOUBLE_EQ(EDaten.ObTE.Tu.Value, 293);
    EXPECT_DOUBLE_EQ(EDaten.ObTE.alfa.Value, 8);
    EXPECT_EQ(notices(), (std::vector<std::int64_t>{40900, 40910, 40930}));
}

// The fall is now 673 - 273 = 400 K and the parts add up to 0.1 + 1.0 + 0.2 = 1.3. The surface
// comes to about 342.5 K, below the 358 K limit, hence 40932 instead of 40930.
TEST_F(SurfaceTemperature, OutdoorSideAndInsulation)
{
    TObTE& o = EDaten.ObTE;
    o.WandE.InnenAussen.Code = 2;
    o.DaemmE.Vorhanden.Code = 2;
    o.DaemmE.Mantel.Bez.Code = 120;
    o.DaemmE.Mantel.Wdw.Value = 1.0;
    // Outdoor film 1/23, insulation 1.0 m2 K/W in the series.
    EXPECT_NEAR(f_ObTSurfaceTemperature(), 273 + 400 * (1.0 / 23 + 0.2) / (1.0 / 17 + 1.3 + 1.0 / 23), 1e-9);
    EXPECT_DOUBLE_EQ(o.Tu.Value, 273);
    EXPECT_EQ(notices(), (std::vector<std::int64_t>{40900, 40910, 40932}));
}

TEST_F(SurfaceTemperature, LimitAndWallNotices)
{
    TObTE& o = EDaten.ObTE;
    const struct {
        double Te, Rw, limit;
        std::vector<std::int64_t> expected;
        const char* source;
    } rows[] = {
        {1273, 0.2, 373, {40900, 40910, 40930}, "soot fire: 100 degC limit, still exceeded"},
        {1272.9, 5, 358, {40900, 40910, 40920, 40930}, "thick wall above 2.5, 85 degC limit"},
        {350, 2.5, 358, {40900, 40910, 40932}, "2.5 exactly gives no wall notice"},
    };
    // Nothing is reset between rows, so the exact comparison also shows that each calculation
    // starts a new notice list instead of appending to the old one.
    for (const auto& r : rows) {
        o.Te.Value = r.Te;
        o.WandE.Mantel.Wdw.Value = r.Rw;
        const double T = f_ObTSurfaceTemperature();
        EXPECT_EQ(notices(), r.expected) << r.source;
        const std::string last = ObTHinweisListe.Arguments[ObTHinweisListe.Count];
        EXPECT_EQ(last, f_FmtValueUnit(12, 2, f_RoundDecimals(1, T)) + ";" + f_FmtValueUnit(12, 2, r.limit))
            << r.source;
    }
}

TEST_F(SurfaceTemperature, ResultEqualToTheLimitPasses)
{
    // Choose Te so that the surface lies exactly at 358 K: share A / B of the fall.
    TObTE& o = EDaten.ObTE;
    const double A = 1.0 / 8 + 0.2, B = 1.0 / 17 + 0.1 + 0.2 + 1.0 / 8;
    // Solves the series formula for Te: with A = 0.325 and B = 0.4838 this gives about 389.8 K.
    o.Te.Value = 293 + (358 - 293) * B / A;
    EXPECT_NEAR(f_ObTSurfaceTemperature(), 358, 1e-9);
    EXPECT_EQ(notices().back(), 40932);
}

TEST_F(SurfaceTemperature, IncompleteInputsNameTheFirstUnusablePart)
{
    TObTE& o = EDaten.ObTE;
    const struct {
        const char* source;
        void (*spoil)(TObTE&);
        std::int64_t expected;
    } rows[] = {
        {"flue gas at 273 K", [](TObTE& x) { x.Te.Value = 273; }, 40991},
        {"flue part without resistance", [](TObTE& x) { x.AKE.Mantel.Wdw.Value = 0; }, 40991},
        {"insulation present without values",
         [](TObTE& x) {
             x.DaemmE.Vorhanden.Code = 2;
             x.DaemmE.Mantel.Bez.Code = -1;
         },
         40992},
        {"wall without values", [](TObTE& x) { x.WandE.Mantel.Dicke.Value = 0; }, 40993},
        {"no outer heat transfer", [](TObTE& x) { x.BasisE.alfaR.Value = 0; }, 40990},
    };
    for (const auto& r : rows) {
        // Each row spoils the shared record, so the base case is restored first; otherwise an
        // earlier fault could decide the notice.
        SetUp();
        r.spoil(o);
        EXPECT_TRUE(f_IsUndefined(f_ObTSurfaceTemperature())) << r.source;
        EXPECT_EQ(notices(), (std::vector<std::int64_t>{r.expected})) << r.source;
    }
}

TEST_F(SurfaceTemperature, PartThicknessAndAutomaticConductivities)
{
    Arr<TSchichtE, 1, 6> layers{};
    for (int i = 1; i <= 6; ++i) layers[i].Mat.Code = -1;
    TMantelE m{};
    m.Dicke.Value = 0.24;
    layers[1].Mat.Code = 5;
    layers[1].Dicke.Value = 0.02;
    layers[6].Mat.Code = 5;
    layers[6].Dicke.Value = 0.1;
    layers[3].Dicke.Value = 7; // no material
    // Mode 1 adds the layers that have a material: 0.02 + 0.1 = 0.12. Layer 3 is skipped despite
    // its thickness of 7, and layer 6 counts although the last argument is 5. Mode 2 takes the
    // thickness of the whole part, and mode 3 gives 0.
    EXPECT_DOUBLE_EQ(f_ObTPartThickness(1, m, layers, 5), 0.12);
    EXPECT_DOUBLE_EQ(f_ObTPartThickness(2, m, layers, 5), 0.24);
    EXPECT_DOUBLE_EQ(f_ObTPartThickness(3, m, layers, 5), 0);

    m.Bez.Code = 150;
    m.Wdw.Value = 9;
    m.Wdw.State = 1; // typed in
    // State decides whether the value may be replaced: with 1 the typed 9 survives, with 3 the
    // same call overwrites it.
    P_ObTUpdateLambdas(2, m, layers);
    EXPECT_DOUBLE_EQ(m.Wdw.Value, 9);
    m.Wdw.State = 3;
    P_ObTUpdateLambdas(2, m, layers);
    EXPECT_DOUBLE_EQ(m.Wdw.Value, 0.5);
}

} // namespace
