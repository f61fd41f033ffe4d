// Free-standing flue after EN 13084: layer table and properties, the
// soot-fire course of the wall, the admissible flue-gas temperature with the
// designation after EN 13084-7, and the result texts, tables and diagram.
// Material values are typed where a test depends on them, so that the
// results do not follow the material table.
#include "modules/soot_fire/soot_fire.h"

#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "print/diagram/xy_diagram.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One row of a test wall, from the flue side outwards. Density, heat capacity and conductivity are
// single numbers because the tests want them constant over temperature; tmax1 and tmax2 are the
// limits in K of the layer's two faces.
struct LayerSpec {
    std::int32_t mat;
    double d;            // m
    double rho, cp, lam; // lam 0: the material's own conductivity
    double tmax1 = 1273, tmax2 = 1273;
};

// The module works on global records (EDaten, the Ivs tables, IvsState), so the fixture rebuilds
// them before each test; a verdict left by one test would otherwise count as already computed in
// the next.
class SootFire : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::reset_engine_project();
        vx::reset_soot_fire_state();
        TRuBE& r = EDaten.RuBE;
        // Code -1 marks an empty layer, so every test starts without a wall until it calls
        // layers().
        for (int i = 1; i <= 6; ++i) r.LayerE[i].Mat.Code = -1;
        P_IvsDefaults();
        // These codes fix the designation the tests expect: an upper limit of 1000 degC for the
        // search, pressure H0 whatever the product code, M20 from load 2 and 20 years of life, and
        // no soot class.
        r.IVSBetriebstemperatur.Code = 1000;
        r.IVSSchweissNachweisVorh.Code = 2;
        r.IVSChemischeBelastung.Code = 2;
        r.IVSEntwurfslebensdauer.Code = 20;
        r.IVSMitRussbrandKlasse.Code = 1;
    }
    // Replaces the whole wall and drops cached verdicts. The records are cleared for indexes 1 to
    // 6, so spec may hold at most six rows.
    static void layers(const std::vector<LayerSpec>& spec)
    {
        TRuBE& r = EDaten.RuBE;
        for (int i = 1; i <= 6; ++i) r.LayerE[i] = TLayerE{};
        // A fresh TLayerE need not count as empty, so the unused places get the code -1
        // explicitly.
        for (int i = 1; i <= 6; ++i) r.LayerE[i].Mat.Code = -1;
        int i = 0;
        for (const auto& s : spec) {
            TLayerE& l = r.LayerE[++i];
            l.Mat.Code = s.mat;
            l.Mat.Text = "M" + std::to_string(s.mat);
            l.Dicke.Value = s.d;
            // Index 0 holds the property at 373 K and index 1 at 1273 K, with a straight line
            // between them. Equal values keep the property constant.
            for (int k = 0; k <= 1; ++k) {
                l.xRho[k].Value = s.rho;
                l.xCp[k].Value = s.cp;
                l.xLam[k].Value = s.lam;
            }
            l.xTmax1.Value = s.tmax1;
            l.xTmax2.Value = s.tmax2;
        }
        // Counts rows of the spec, empty ones included; f_IvsBuildLayers closes the gaps later.
        r.AnzLayerE.Code = i;
        // Needed because the fields were written directly. Without it f_IvsCalculate would keep
        // the verdict of the previous wall.
        P_IvsInputChanged();
    }
    // Three insulation layers of code 420: 2, 100 and 1 mm.
    static void insulated_wall()
    {
        layers({{420, 0.002, 150, 1000, 0}, {420, 0.100, 150, 1000, 0}, {420, 0.001, 150, 1000, 0}});
    }
};

// ---- layers and properties --------------------------------------------------------

TEST_F(SootFire, DefaultsAndInsulationConductivity)
{
    // Temperatures are kept in K with an offset of 273: 310 is 37 degC, 1273 is 1000 degC and the
    // critical 353 is 80 degC. Rise, plateau and fall are minutes, lengths are metres.
    const TRuBE& r = EDaten.RuBE;
    EXPECT_EQ(r.UmgTempE.Value, 310);
    EXPECT_EQ(r.RubTempE.Value, 1273);
    EXPECT_EQ(r.KriTempE.Value, 353);
    EXPECT_EQ(r.AnstiegE.Value, 10);
    EXPECT_EQ(r.DauerE.Value, 30);
    EXPECT_EQ(r.AbfallE.Value, 0);
    EXPECT_EQ(r.DurchmesserE.Value, 0.2);
    EXPECT_EQ(r.AnzLayerE.Code, 4);
    EXPECT_EQ(r.SchichtDmaxE.Value, 0.005);
    // 0.039 + 0.01212 + 0.003125 = 0.054245: three decimals.
    EXPECT_DOUBLE_EQ(f_IvsLayerLambda(420, 0.01, 100), 0.054);
    EXPECT_DOUBLE_EQ(f_IvsLayerLambda(441, 0.01, 0), 0.036);
}

TEST_F(SootFire, LayerTableAndItsValidation)
{
    // The second row is empty on purpose. Rows 1, 3 and 4 must end up as table entries 1, 2 and 3,
    // with the group taken from the hundreds of the code (420 gives 4).
    layers({{100, 0.003, 7850, 500, 50}, {-1, 0, 0, 0, 0}, {420, 0.05, 150, 1000, 0}, {110, 0.001, 7850, 500, 50}});
    ASSERT_TRUE(f_IvsBuildLayers());
    EXPECT_EQ(IvsLayerCount, 3); // the empty layer closes up
    EXPECT_EQ(IvsLayers[2].Mat, 420);
    EXPECT_EQ(IvsLayers[2].MatGruppe, 4);
    EXPECT_EQ(IvsLayers[3].Mat, 110);

    // One change to an otherwise valid wall, the answer expected from f_IvsBuildLayers, and the
    // reason printed on failure.
    struct Case {
        std::function<void(TRuBE&)> change;
        bool ok;
        const char* why;
    } cases[] = {
        {[](TRuBE& r) { for (int i = 1; i <= 6; ++i) r.LayerE[i].Mat.Code = -1; }, false, "no material"},
        {[](TRuBE& r) { r.LayerE[4].Mat.Code = 510; }, false, "an air gap outermost"},
        {[](TRuBE& r) { r.LayerE[3].Dicke.Value = 0; }, false, "no thickness"},
        {[](TRuBE& r) { r.LayerE[1].xRho[1].Value = -1; }, false, "density"},
        {[](TRuBE& r) { r.LayerE[4].xCp[0].Value = 0; }, false, "heat capacity"},
        {[](TRuBE& r) { r.LayerE[1].xTmax2.Value = 0; }, false, "face limit"},
        {[](TRuBE& r) { r.LayerE[1].xLam[0].Value = 0; }, true, "conductivities are not tested"},
        {[](TRuBE& r) { r.KriTempE.Value = 273; }, false, "critical temperature at 0 degC"},
        {[](TRuBE& r) { r.AnstiegE.Value = -1; }, false, "negative rise"},
        {[](TRuBE& r) { r.AbfallE.Value = 0; }, true, "no fall"},
        {[](TRuBE& r) { r.DauerE.Value = 0; }, false, "no plateau"},
        {[](TRuBE& r) { r.DurchmesserE.Value = 0; }, false, "no diameter"},
        // What a damaged file leaves (a non-finite number is undefined once
        // read) or holds, and no page takes, is no input.
        {[](TRuBE& r) { r.RubTempE.Value = Undefiniert; }, false, "an undefined soot-fire temperature"},
        {[](TRuBE& r) { r.DurchmesserE.Value = Undefiniert; }, false, "an undefined diameter"},
        {[](TRuBE& r) { r.DurchmesserE.Value = 1e308; }, false, "a diameter of 1E308 m"},
        {[](TRuBE& r) { r.LayerE[3].Dicke.Value = 5; }, false, "a layer 5 m thick"},
        {[](TRuBE& r) { r.AbgTemp1E.Value = 1e308; }, false, "flue gas of 1E308 K"},
        {[](TRuBE& r) { r.UmgTempE.Value = 500; }, false, "surroundings above 100 degC"},
        {[](TRuBE& r) { r.DauerE.Value = 1e308; }, false, "a soot fire lasting 1E308 min"},
        {[](TRuBE& r) { r.AnstiegE.Value = Undefiniert; }, false, "an undefined rise"},
        {[](TRuBE& r) { r.alfaE.Value = 1e6; }, false, "a surface coefficient of 1E6 W/(m2 K)"},
        {[](TRuBE& r) {
             // Plateau, fire temperature and rise are set to their greatest accepted values
             // together, so a limit tested with "less than" in place of "at most" would show up
             // here.
             r.DauerE.Value = 360;
             r.RubTempE.Value = 3273;
             r.AnstiegE.Value = 360;
         },
         true, "the ranges' upper edges"},
    };
    // Each case starts again from the valid wall. Without the copy, the first case, which empties
    // every layer, would make the later refusals pass for the wrong reason.
    const TRuBE saved = EDaten.RuBE;
    for (const auto& c : cases) {
        EDaten.RuBE = saved;
        c.change(EDaten.RuBE);
        EXPECT_EQ(f_IvsBuildLayers(), c.ok) << c.why;
    }
}

// ---- course -----------------------------------------------------------------------------

TEST_F(SootFire, SubdivisionAndContactResistances)
{
    // Six layers that cover the different cuts at a cell limit of 5 mm: a thick solid, two gaps of
    // group 5 with different codes, a layer of exactly 5 mm, and two thin neighbours of one
    // material.
    Arr<TRubLayer, 0, 6> l{};
    auto layer = [](std::int32_t mat, double d) {
        TRubLayer r;
        r.Mat = mat;
        r.MatGruppe = mat / 100;
        r.Dicke = d;
        return r;
    };
    l[1] = layer(100, 0.012);
    l[2] = layer(510, 0.02);
    l[3] = layer(420, 0.005);
    l[4] = layer(500, 0.01);
    l[5] = layer(110, 0.003);
    l[6] = layer(110, 0.003);
    Arr<TRubLayer, 0, 120> cells{};
    std::int32_t m = 0;
    ASSERT_TRUE(P_IvsSubdivideLayers(l, 6, 0.005, true, m, cells));
    // The 12 mm layer gets boundary cells of 2 mm on both sides and its remaining 8 mm become two
    // cells of 4 mm. The 5 mm layer is halved, the 3 mm layers stay whole, and both gaps remain
    // one cell whatever their thickness.
    const std::vector<double> d{0.002, 0.004, 0.004, 0.002, 0.02, 0.0025, 0.0025, 0.01, 0.003, 0.003};
    ASSERT_EQ(m, static_cast<std::int32_t>(d.size()));
    for (int i = 1; i <= m; ++i) EXPECT_NEAR(cells[i].Dicke, d[static_cast<std::size_t>(i - 1)], 1e-12) << i;
    // RKontakt of cell i is the resistance towards cell i + 1, hence one value fewer than cells.
    // Cuts inside a layer and equal neighbours give 0; both sides of a gap carry a value that
    // depends on its code, 0.125 for 510 and 0.04348 for 500.
    const std::vector<double> rk{0, 0, 0, 0.125, 0.125, 0, 0.04348, 0.04348, 0};
    for (int i = 1; i < m; ++i) EXPECT_DOUBLE_EQ(cells[i].RKontakt, rk[static_cast<std::size_t>(i - 1)]) << i;
    // Two different solids meet with a small resistance.
    l[6] = layer(100, 0.003);
    ASSERT_TRUE(P_IvsSubdivideLayers(l, 6, 0.005, true, m, cells));
    EXPECT_DOUBLE_EQ(cells[m - 1].RKontakt, 0.001);
    // Without boundary cells a 12 mm layer is cut evenly.
    ASSERT_TRUE(P_IvsSubdivideLayers(l, 1, 0.005, false, m, cells));
    // 12 mm over at most 5 mm needs three cells, so each is 4 mm.
    EXPECT_EQ(m, 3);
    EXPECT_NEAR(cells[1].Dicke, 0.004, 1e-12);
    // More than the model's cells is refused, not written past the table.
    l[1] = layer(100, 1.0);
    // At 5 mm per cell, 1 m needs at least 200 cells, while the table ends at index 120.
    EXPECT_FALSE(P_IvsSubdivideLayers(l, 1, 0.005, true, m, cells));
}

TEST_F(SootFire, GasTemperatureOfTheStandardCourse)
{
    IvsParams = TIvsParams{310, 310, 310, 1273, 353, 10, 30, 0, 17, 24, 0.2};
    // Times are seconds from the start of the rise. Halfway through the 10 min rise the gas is at
    // 310 + 963 / 2 = 791.5 K. The plateau ends at (10 + 30) * 60 = 2400 s, and with a fall of 0
    // the temperature drops at that very second.
    const std::pair<double, double> cases[] = {{-600, 310}, {0, 310}, {300, 791.5}, {600, 1273}, {2399, 1273}, {2400, 310}};
    for (const auto& [t, T] : cases) EXPECT_DOUBLE_EQ(f_IvsGasTemperature(t), T) << t;
    IvsParams.Abfall = 10;
    // With a fall of 10 min, 2700 s lies 5 min into it, so the value is again the middle, 791.5 K.
    EXPECT_DOUBLE_EQ(f_IvsGasTemperature(2700), 791.5);
}

TEST_F(SootFire, SteadyStartWithoutDifferenceStaysFlat)
{
    insulated_wall();
    ASSERT_TRUE(f_IvsBuildLayers());
    // The faces have no neighbouring layer, so the surface resistances 1/17 and 1/24 go into entry
    // 0 and the last entry. They are set after the table is built and before it is subdivided.
    IvsLayers[0].RKontakt = 1.0 / 17;
    IvsLayers[IvsLayerCount].RKontakt = 1.0 / 24;
    std::int32_t m = 0;
    ASSERT_TRUE(P_IvsSubdivideLayers(IvsLayers, IvsLayerCount, 0.005, true, m, IvsCells));
    P_IvsCellGeometry(IvsCells, m, 0.2);
    P_IvsSteadyStart(IvsCells, m, 400, 400);
    EXPECT_TRUE(IvsStepsOk);
    // With 400 K on both sides no heat flows, so any deviation comes from the solver. The loop
    // includes 0 and m + 1, the gas and air places beside the wall cells.
    for (int i = 0; i <= m + 1; ++i) EXPECT_NEAR(IvsCells[i].T, 400, 1e-9) << i;
}

TEST_F(SootFire, VerdictsOfTwoWalls)
{
    // A bare steel wall of 3 mm gets as hot as the fire outside.
    layers({{100, 0.003, 7850, 500, 50}});
    // Set to 1 beforehand so that the later check for 2 proves the calculation changed it.
    UserCfg.DruRUB.Code = 1;
    // The verdict is 1 for passed and -1 for too hot.
    EXPECT_EQ(f_IvsCalculate(1), -1);
    EXPECT_EQ(IvsState[1], -1);
    EXPECT_EQ(UserCfg.DruRUB.Code, 2);
    EXPECT_FALSE(IvsInputError);
    EXPECT_EQ(IvsCellCount, 1);
    // tUeber is the time in seconds at which the critical temperature was exceeded, so a positive
    // value belongs to the failed verdict.
    EXPECT_GT(IvsCells[1].tUeber, 0);
    // A second call of the same kind computes nothing and keeps the verdict.
    EXPECT_EQ(f_IvsCalculate(1), 0);
    EXPECT_EQ(IvsState[1], -1);

    // Goes through P_IvsInputChanged, which is why the next call computes again instead of
    // answering 0.
    insulated_wall();
    EXPECT_EQ(f_IvsCalculate(1), 1);
    EXPECT_TRUE(IvsStepsOk);
    // Nothing in the wall becomes hotter than the fire or colder than the
    // surroundings: the step rule keeps the explicit scheme from overshooting.
    for (int i = 1; i <= IvsCellCount; ++i) {
        EXPECT_LE(IvsCells[i].TMax, 1273 + 1e-6) << i;
        EXPECT_GE(IvsCells[i].T, 310 - 1e-6) << i;
    }
    // The verdict rests on the outermost cell: its peak stays within the critical 353 K.
    EXPECT_LE(IvsCells[IvsCellCount].TMax, 353);
    EXPECT_FALSE(IvsResultLists[0].empty()); // kind 1 writes its tables
}

TEST_F(SootFire, InputErrorsGiveNoVerdict)
{
    // The air gap lies outermost, which f_IvsBuildLayers refuses, so no course is computed.
    layers({{100, 0.003, 7850, 500, 50}, {510, 0.01, 1, 1000, 0.03}});
    EXPECT_EQ(f_IvsCalculate(1), 0);
    EXPECT_TRUE(IvsInputError);
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(vx::gTexts.MeldLog.back().text, "M10150 %% %%");
    // A heat capacity that turns negative above 1273 K is refused, not followed.
    layers({{100, 0.003, 7850, 500, 50}});
    // From 500 to -200 over the 900 K between the two points is a loss of about 0.78 per K, which
    // uses up the 500 after some 643 K. The value at 373 K alone looks valid.
    EDaten.RuBE.LayerE[1].xCp[1].Value = -200; // 500 at 373 K, 0 near 1016 K, negative above
    EXPECT_EQ(f_IvsCalculate(1), 0);
    EXPECT_TRUE(IvsInputError);
    EXPECT_EQ(IvsState[1], 0);
}

// ---- designation ------------------------------------------------------------------------

TEST_F(SootFire, TemperatureClasses)
{
    // The temperature less 273 is rounded down to a class: 872.9 K is 599.9 degC and already falls
    // to 400, 1272.97 K falls to 900. Below 200 degC the answer is 0.
    const std::pair<double, std::int32_t> cases[] = {
        {872.9, 400}, {873, 600}, {1273, 1000}, {1272.97, 900}, {1023, 750}, {473, 200}, {472.9, 0}};
    for (const auto& [T, c] : cases) EXPECT_EQ(f_TemperatureClass(T), c) << T;
}

TEST_F(SootFire, AdmissibleTemperatureByBisection)
{
    // Insulation 2/200/1 mm: the outer shell stays cool at any gas temperature.
    layers({{420, 0.002, 150, 1000, 0, 2000, 2000}, {420, 0.2, 150, 1000, 0, 2000, 2000}, {420, 0.001, 150, 1000, 0}});
    P_IvsSootFireCalc();
    // When every trial passes, the bisection closes in on 1273 K without reaching it. The
    // remaining 0.03 K matters: 999.97 degC is rounded down to T900, not T1000.
    EXPECT_NEAR(vx::gSootFire.IvsAdmissibleTemp, 1272.97, 0.005);
    EXPECT_EQ(IvsClassText, "T900");

    EDaten.RuBE.IVSBetriebstemperatur.Code = 600;
    P_IvsInputChanged();
    P_IvsSootFireCalc();
    // Here the result is exactly the operating temperature, 600 + 273. A value just short of it,
    // such as 872.97, would already give T400.
    EXPECT_DOUBLE_EQ(vx::gSootFire.IvsAdmissibleTemp, 873);
    EXPECT_EQ(IvsClassText, "T600");

    // The inner layer may take 700 K on both faces.
    EDaten.RuBE.IVSBetriebstemperatur.Code = 1000;
    EDaten.RuBE.LayerE[1].xTmax1.Value = 700;
    EDaten.RuBE.LayerE[1].xTmax2.Value = 700;
    P_IvsInputChanged();
    P_IvsSootFireCalc();
    // The gas may be hotter than the 700 K allowed for the layer because the surface resistance
    // lies between them. 715.4 K is 442 degC, hence T400.
    EXPECT_NEAR(vx::gSootFire.IvsAdmissibleTemp, 715.4, 0.1);
    EXPECT_EQ(IvsClassText, "T400");

    // An inner layer that may not even reach 27 degC: every trial fails.
    layers({{100, 0.002, 7850, 500, 50, 300, 300}, {100, 0.001, 7850, 500, 50}});
    P_IvsSootFireCalc();
    // With every trial failing, the search ends just above its lower end of 373 K, so this number
    // is no proof that the wall bears 100 degC.
    EXPECT_NEAR(vx::gSootFire.IvsAdmissibleTemp, 373.03, 0.005);
    EXPECT_EQ(IvsClassText, "T???"); // below 200 degC no class fits
}

TEST_F(SootFire, DesignationParts)
{
    layers({{14404, 0.002, 7850, 500, 50, 2000, 2000}, {420, 0.2, 150, 1000, 0}, {100, 0.001, 7850, 500, 50}});
    EDaten.RuBE.LayerE[1].Mat.Text = "1.4404";
    P_IvsSootFireCalc();
    // The trailing blank stands before the soot class, which is empty with the fixture's setting
    // 1.
    EXPECT_EQ(IvsDesignation, "DIN EN 13084-7 - " + IvsClassText + " H0 W M20 1.4404 ");
    EXPECT_EQ(IvsState[3], 1);

    // One change to the complete designation above, the four parts it must give, and whether the
    // whole still counts as complete.
    struct Case {
        std::function<void(TRuBE&)> change;
        std::string pressure, liner, chem, material;
        bool complete;
    } cases[] = {
        {[](TRuBE& r) { r.IVSSchweissNachweisVorh.Code = 1, r.IVSProdukt.Code = 21; }, "H1", "W", "M20", "1.4404", true},
        {[](TRuBE& r) { r.IVSSchweissNachweisVorh.Code = 1, r.IVSProdukt.Code = 22; }, "P1", "W", "M20", "1.4404", true},
        {[](TRuBE& r) { r.IVSSchweissNachweisVorh.Code = 1, r.IVSProdukt.Code = 11; }, "H0", "W", "M20", "1.4404", true},
        {[](TRuBE& r) { r.IVSSchweissNachweisVorh.Code = 1, r.IVSProdukt.Code = 20; }, "??", "W", "M20", "1.4404", false},
        {[](TRuBE& r) { r.IVSProdukt.Code = 20; }, "H0", "W", "M20", "1.4404", true},
        {[](TRuBE& r) { r.LayerE[1].Mat.Code = 14301; }, "H0", "D", "M20", "1.4404", true},
        {[](TRuBE& r) { r.IVSChemischeBelastung.Code = 4, r.IVSEntwurfslebensdauer.Code = -1; }, "H0", "W", "V-",
         "1.4404", true},
        {[](TRuBE& r) { r.IVSChemischeBelastung.Code = 7; }, "H0", "W", "L20", "1.4404", true},
        {[](TRuBE& r) { r.LayerE[1].Mat.Text = "St"; }, "H0", "W", "M20", "?.????", false},
    };
    const TRuBE saved = EDaten.RuBE;
    for (const auto& c : cases) {
        EDaten.RuBE = saved;
        c.change(EDaten.RuBE);
        // The cases write into the record directly, so the cached designation must be dropped by
        // hand or every case would see the first one's texts.
        P_IvsDesignationChanged();
        P_IvsSootFireCalc();
        EXPECT_EQ(IvsPressureText, c.pressure);
        EXPECT_EQ(IvsLinerText, c.liner);
        EXPECT_EQ(IvsChemText, c.chem);
        EXPECT_EQ(IvsMaterialText, c.material);
        EXPECT_EQ(IvsState[3] > 0, c.complete) << IvsDesignation;
    }
}

TEST_F(SootFire, EngineQuestionIsCachedAndIndustrialOnly)
{
    layers({{14404, 0.002, 7850, 500, 50, 2000, 2000}, {420, 0.2, 150, 1000, 0}, {100, 0.001, 7850, 500, 50}});
    EDaten.RuBE.LayerE[1].Mat.Text = "1.4404";
    EDaten.KonzepE.HausIndustrie.Code = 1;
    EXPECT_FALSE(f_IvsSootFireOk());
    EXPECT_EQ(IvsState[3], 0); // not computed for a domestic project
    EDaten.KonzepE.HausIndustrie.Code = 2;
    EXPECT_TRUE(f_IvsSootFireOk());

    // An incomplete designation is remembered until an input changes.
    EDaten.RuBE.LayerE[1].Mat.Text = "St";
    // The text was changed without notice to the module, so the earlier answer still holds.
    // Whoever writes to EDaten.RuBE must call P_IvsInputChanged afterwards.
    EXPECT_TRUE(f_IvsSootFireOk());
    P_IvsInputChanged();
    EXPECT_FALSE(f_IvsSootFireOk());
    EXPECT_EQ(IvsState[3], -1);
    EDaten.RuBE.LayerE[1].Mat.Text = "1.4404";
    // The cache works the same way for a negative answer: the corrected text has no effect without
    // a new notice.
    EXPECT_FALSE(f_IvsSootFireOk());
}

TEST_F(SootFire, EmptyLayersAreNoPartOfTheDesignatedWall)
{
    insulated_wall();
    EDaten.RuBE.LayerE[1].Mat.Text = "1.4404";
    EDaten.RuBE.AnzLayerE.Code = 3;
    P_IvsSootFireCalc();
    ASSERT_EQ(IvsState[3], 1) << IvsDesignation;
    const std::string three = IvsDesignation;
    // The pages always keep four layers; the fourth stays empty.
    EDaten.RuBE.AnzLayerE.Code = 4;
    // The layer count was written directly; without this call the comparison would pass on the
    // cached text alone.
    P_IvsDesignationChanged();
    P_IvsSootFireCalc();
    EXPECT_EQ(IvsDesignation, three);
    // No layer at all: no class.
    for (int i = 1; i <= 6; ++i) EDaten.RuBE.LayerE[i].Mat.Code = -1;
    P_IvsDesignationChanged();
    P_IvsSootFireCalc();
    EXPECT_EQ(IvsClassText, "T???");
    // -1 means computed but incomplete, as opposed to 0 for not computed.
    EXPECT_EQ(IvsState[3], -1);
}

TEST_F(SootFire, SootClassOfTheStandardCourse)
{
    insulated_wall();
    // The free text is accepted for this insulation layer, whereas "St" on the steel liner made
    // the designation incomplete.
    EDaten.RuBE.LayerE[1].Mat.Text = "Mineralwolle";
    EDaten.RuBE.IVSMitRussbrandKlasse.Code = 2;
    // A course of kind 1 is dropped by the standard course of the designation.
    ASSERT_EQ(f_IvsCalculate(1), 1);
    P_IvsSootFireCalc();
    EXPECT_EQ(IvsSootText, "G");
    // The designation runs its own course, so the verdict of kind 1 is withdrawn and has to be
    // computed anew before it is shown.
    EXPECT_EQ(IvsState[1], 0);
    EXPECT_EQ(IvsState[3], 1);
    EXPECT_EQ(IvsDesignation.back(), 'G');
}

// ---- results ----------------------------------------------------------------------------

TEST_F(SootFire, RowMarksAndCourseValues)
{
    // The marks as the row list of the course page numbers its rows.
    const auto marks = [] {
        P_IvsFillRowList();
        std::string s;
        // Keeps the part of each row before the first semicolon, which is its mark.
        for (const std::string& row : AwWorkList) s += (s.empty() ? "" : ";") + row.substr(0, row.find(';'));
        return s;
    };
    IvsCellCount = 20;
    for (int r = 1; r <= 20; ++r) IvsCells[r].Mat = r <= 7 ? 100 : r <= 12 ? 420 : 110;
    // A mark is the cell number times 10, plus 0 for the first cell of a material and 1 for its
    // last. Cells 1 to 7, 8 to 12 and 13 to 20 therefore give 10 and 71, 80 and 121, 130 and 201.
    EXPECT_EQ(marks(), "10;71;80;121;130;201");
    IvsCellCount = 9;
    for (int r = 1; r <= 9; ++r) IvsCells[r].Mat = 420;
    EXPECT_EQ(marks(), "10;91");
    IvsCells[1].Mat = 0; // a cell without material is no wall position
    EXPECT_EQ(marks(), "20;91");

    // Pairs of minute and degC. Before the first pair its value holds, and between pairs the value
    // is interpolated: at -4.5, halfway from -9 to 0, (47 + 97) / 2 = 72. After the last pair, and
    // for a row beyond the table, the answer is 0.
    IvsCells[3].Verlauf = "-10;37;-9;47;0;97;";
    EXPECT_DOUBLE_EQ(f_IvsCourseValue(3, -20), 37);
    EXPECT_DOUBLE_EQ(f_IvsCourseValue(3, -9.5), 42);
    EXPECT_DOUBLE_EQ(f_IvsCourseValue(3, -4.5), 72);
    EXPECT_DOUBLE_EQ(f_IvsCourseValue(3, 1), 0);
    EXPECT_DOUBLE_EQ(f_IvsCourseValue(200, 0), 0);
}

TEST_F(SootFire, ResultTexts)
{
    // With synthetic messages on, the log holds just a number and placeholders, as in "M10150 %%
    // %%"; the real wording is needed here.
    vx::gTexts.SyntheticMessages = false;
    // The literals are split after \xFC because a hexadecimal escape runs on through following hex
    // digits, and the "be" of the next word would be swallowed.
    MldList = {"40400;;Nach %%1.", "40412;;Bei %%1 erreicht die Wand %%2 Grad, zul\xE4ssig %%3.",
               "40420;;Nach %%1 ab %%4 min \xFC" "ber %%3."};
    IvsCells[2].TMax = 373.4;
    IvsCells[2].tUeber = 1290;
    EDaten.RuBE.KriTempE.Value = 353;
    std::string text;
    P_IvsResultText(-1, 2, text);
    EXPECT_EQ(text, "Nach EN 13084, Teil 6.");
    P_IvsResultText(1, 2, text);
    EXPECT_TRUE(text.empty()); // no verdict yet
    // The text of kind 1 depends on this state; at 0 it stays empty even though the cell already
    // holds values.
    IvsState[1] = -1;
    P_IvsResultText(1, 2, text);
    // 373.4 K less 273 is 100.4, shown as 100; the critical 353 K becomes 80.
    EXPECT_EQ(text, "Bei EN 13084, Teil 6 erreicht die Wand 100 Grad, zul\xE4ssig 80.");
    P_IvsResultText(2, 2, text);
    // The 1290 s of tUeber are 21.5 min, rounded up to 22.
    EXPECT_EQ(text, "Nach EN 13084, Teil 6 ab 22 min \xFC" "ber 80.");
}

TEST_F(SootFire, TablesRowListAndDiagram)
{
    insulated_wall();
    ASSERT_EQ(f_IvsCalculate(1), 1);
    const auto& temps = IvsResultLists[0];
    ASSERT_EQ(temps.size(), 2u + 1 + 2 + 1); // header, units, gas, inner and outer side, air
    EXPECT_EQ(temps[1], "KL0;;;;\xB0" "C;\xB0" "C;");
    // rfind with position 0 tests whether the row begins with this text.
    EXPECT_EQ(temps[2].rfind("G;T32;;;", 0), 0u);
    EXPECT_EQ(temps[2].substr(temps[2].size() - 6), ";1000;"); // the gas peaks at the fire
    EXPECT_EQ(temps[3].rfind("G;M420;;T1259;", 0), 0u);
    EXPECT_EQ(temps[5].rfind("G;T2443;;;", 0), 0u);
    // The second table has two header rows and the two wall sides, but no rows for gas and air.
    EXPECT_EQ(IvsResultLists[1].size(), 2u + 2);

    P_IvsFillRowList();
    // The three layers share code 420, so they form one run of material with a first and a last
    // row.
    ASSERT_EQ(AwWorkList.size(), 2u);
    EXPECT_EQ(AwWorkList[0], "10;;00;;;;M420;>T1260;;");

    const std::int32_t outer = IvsCellCount;
    TDiagRec d;
    P_IvsSootFireDiagram(d, outer, true);
    EXPECT_EQ(d.CurveCount, 2);
    EXPECT_EQ(d.Width, 300);
    // Diagram minutes count from the end of the rise: -10 is its start and 30 the end of the
    // plateau, which gets a mark of its own (L2).
    EXPECT_EQ(d.XTicks, "L1 -10;L1 0;L1 10;L1 20;L1 30;L1 40;L1 50;L1 60;L2 30");
    EXPECT_EQ(d.CurveFunc[1], &f_IvsRowCourse);
    EXPECT_EQ(d.CurveFunc[2], &f_IvsGasCourse);
    EXPECT_EQ(d.CurveColour[1], 0x4049D8);
    EXPECT_EQ(IvsDiagRow, outer);
    // With the gas curve the axis reaches 990 degC: 80 is below a quarter of it.
    EXPECT_EQ(d.YTicks.find("L2 80"), std::string::npos);
    P_IvsSootFireDiagram(d, outer, false);
    EXPECT_EQ(d.CurveCount, 1);
    // Without the gas curve the axis follows the cool outer cell, so the critical 80 degC is high
    // enough on it to get its mark.
    EXPECT_NE(d.YTicks.find(";L2 80"), std::string::npos) << d.YTicks;
}

// The ticks run to the first multiple of the step that covers the value, and the axis ends half a
// step beyond: 57 gives ticks to 60 and an axis to 65, 250 gives 300 and 350. A value of 0 gives
// step 0 and six ticks at 0.
TEST(XYDiagram, NiceAxis)
{
    struct Case {
        double x, max, step;
        const char* ticks;
    } cases[] = {
        {57, 65, 10, "L1 0;L1 10;L1 20;L1 30;L1 40;L1 50;L1 60"},
        {250, 350, 100, "L1 0;L1 100;L1 200;L1 300"},
        {0, 0, 0, "L1 0;L1 0;L1 0;L1 0;L1 0;L1 0"},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so the check shows that the function sets it, even
        // for 0.
        double max = -1;
        std::string ticks;
        EXPECT_DOUBLE_EQ(f_DiagNiceTicks(max, ticks, c.x), c.step) << c.x;
        EXPECT_DOUBLE_EQ(max, c.max) << c.x;
        EXPECT_EQ(ticks, c.ticks) << c.x;
    }
}

} // namespace
