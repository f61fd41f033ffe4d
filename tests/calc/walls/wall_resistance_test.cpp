#include "calc/record/calc_data.h"
#include "support/table_values.h"
#include "calc/walls/wall_resistance.h"
#include "modules/soot_fire/soot_fire.h"
#include "support/soot_fire_project.h"
#include "tests/support/calc_project.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {


TQuerschnittE section(int shape, double x, double y = 0)
{
    TQuerschnittE q{};
    q.AlterXY.Code = 1;
    q.QForm.Code = shape;
    q.QX.Value = x;
    q.QY.Value = y;
    q.QZ.Code = 1;
    return q;
}

TSchichtList layers(std::initializer_list<TSchichtE> l)
{
    TSchichtList r{};
    for (int i = 1; i <= 6; ++i) r[i].Mat.Code = -1;
    int i = 1;
    for (const auto& x : l) r[i++] = x;
    return r;
}

TSchichtE layer(int mat, double d, double wlz)
{
    TSchichtE l{};
    l.Mat.Code = mat;
    l.Dicke.Value = d;
    l.Wlz.Value = wlz;
    return l;
}

class Walls : public ::testing::Test {
protected:
    void SetUp() override { vx::test::make_project(1); }
    // A product with shell b layered from the given layers.
    void layered(int a, int b, std::initializer_list<TSchichtE> l)
    {
        auto& p = EDaten.AKManE[a];
        p.MArt[b].Code = 1;
        const auto list = layers(l);
        for (int i = 1; i <= 6; ++i) p.Schicht(b, i) = list[i];
    }
    void groups_for(int kind)
    {
        EDaten.KonzepE.HausIndustrie.Code = 1;
        CommonData2.UseAnlagenNorm[1].Code = 2;
        CommonData3.WdwGruppenWert[kind].Code = 2;
    }
};

TEST_F(Walls, CylindricalResistanceOfLayers)
{
    const TMantelE none{};
    // Round 0.2 m, 5 cm at 0.04 W/(m K): 0.1 ln(1.5) / 0.04 (EN 13384-1 form).
    EXPECT_NEAR(f_WallResistance(section(1, 0.2), 1, none, false, layers({layer(400, 0.05, 0.04)})), 1.0136628, 1e-6);
    // Square: form factor 1.1; the outer face gets a corner radius of the thickness.
    EXPECT_NEAR(f_WallResistance(section(3, 0.2), 1, none, false, layers({layer(400, 0.05, 0.04)})), 1.2527708, 1e-6);
    // A ventilated gap ends the wall.
    EXPECT_NEAR(f_WallResistance(section(1, 0.2), 1, none, false,
                                 layers({layer(400, 0.05, 0.04), layer(520, 0.02, 0.5), layer(400, 0.05, 0.04)})),
                1.0136628, 1e-6);
    // A layer without a positive conductivity makes the wall undefined.
    EXPECT_TRUE(f_IsUndefined(
        f_WallResistance(section(1, 0.2), 1, none, false, layers({layer(400, 0.05, 0.04), layer(400, 0.05, 0)}))));
    EXPECT_TRUE(f_IsUndefined(f_WallResistance(section(1, 0), 1, none, false, layers({layer(400, 0.05, 0.04)}))));
    // One shell: its resistance as given.
    TMantelE m{};
    m.Wdw.Value = 0.33;
    EXPECT_DOUBLE_EQ(f_WallResistance(section(1, 0.2), 2, m, false, layers({})), 0.33);
}

TEST_F(Walls, PlaneSumAndShellValues)
{
    const TMantelE none{};
    const auto l = layers({layer(400, 0.05, 0.05), layer(-1, 0, 0), layer(100, 0.02, 1.0)});
    EXPECT_NEAR(f_ShellResistanceSum(1, none, l), 1.02, 1e-12);
    EXPECT_TRUE(f_IsUndefined(f_ShellResistanceSum(1, none, layers({layer(400, 0.05, 0)}))));
    EXPECT_TRUE(f_ShellHasValues(1, none, l));
    EXPECT_FALSE(f_ShellHasValues(1, none, layers({layer(400, 0, 0.05)})));
    TMantelE m{};
    m.Bez.Code = 0;
    m.Dicke.Value = 0.1;
    m.Wdw.Value = 0.4;
    EXPECT_TRUE(f_ShellHasValues(2, m, l));
    m.Wdw.Value = 0;
    EXPECT_FALSE(f_ShellHasValues(2, m, l));
}

TEST_F(Walls, ResistanceGroups)
{
    // Without groups: half a unit of the second decimal off, never below 0.
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(2, 0.394), 0.39);
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(2, 0.004), 0);
    EXPECT_TRUE(f_IsUndefined(f_WdwGroupValue(2, U)));
    EXPECT_EQ(f_WdwCode(2, 0.39), 139);
    groups_for(2);
    EXPECT_TRUE(f_WdwGroupsUsed(2));
    EXPECT_FALSE(f_WdwGroupsUsed(1));
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(2, 0.39), 0.22);
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(2, 0.7), 0.65);
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(2, 0.4), 0.4);
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(2, 0.1), 0);
    EXPECT_EQ(f_WdwCode(2, 0.39), 122);
    EXPECT_DOUBLE_EQ(f_WdwGroupValue(1, 0.394), 0.39); // connecting pieces: no groups
    CountryEdition = 1; // the national norm switch is off in country editions
    EXPECT_FALSE(f_WdwGroupsUsed(2));
    CountryEdition = 0;

    EXPECT_EQ(f_WdwGroupIndex(0.3), 2);
    EXPECT_EQ(f_WdwGroupIndex(0.65), 4);
    EXPECT_EQ(f_WdwGroupIndex(-1), 0);
    EXPECT_DOUBLE_EQ(f_WdwGroupByIndex(7), 0.65);
    EXPECT_DOUBLE_EQ(f_WdwGroupByIndex(-2), 0);
    EXPECT_DOUBLE_EQ(f_WdwCodeToValue(140), 0.4);
    // Combined groups: indices of both shells plus gap and insulation steps.
    EXPECT_DOUBLE_EQ(f_WdwGroupCombined(0.03, 0.02, 0.22, 0.12), 0.4);
    EXPECT_DOUBLE_EQ(f_WdwGroupCombined(0.05, 0, 0.7, 0.4), 0.7);
    EXPECT_DOUBLE_EQ(f_WdwGroupCombined(0.01, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(f_WdwGroupCombined(0.05, 0, 0, 0), 0.22);
}

TEST_F(Walls, LayerMeanTemperatures)
{
    auto& p = EDaten.AKManE[1];
    p.Tmax.Value = 473;
    p.Kategorie.Code = 30001; // a single pipe
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(1, 1, 1, 2), 473);
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(1, 1, 2, 2), 373);
    p.Kategorie.Code = 31001; // pipe in shaft: the gap takes the middle temperature
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(1, 1, 2, 2), 423);
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(1, 2, 1, 1), 373);
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(1, 2, 2, 2), 323);
    EXPECT_DOUBLE_EQ(f_AKManMeanTmax(1), 373);
    // A complete designation of the free-standing flue raises the chimney's
    // inner temperature to its operating temperature.
    vx::test::set_free_standing_flue_designed(1000);
    ASSERT_TRUE(f_IvsSootFireOk()) << IvsDesignation;
    p.Kategorie.Code = 30001;
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(1, 1, 1, 1), 1273);
    EXPECT_DOUBLE_EQ(f_LayerMeanTemp(34, 1, 1, 1), EDaten.AKManE[34].Tmax.Value); // not for connecting pieces
}

TEST_F(Walls, AutomaticConductivities)
{
    auto& p = EDaten.AKManE[1];
    p.Tmax.Value = 373;
    p.Kategorie.Code = 30001;
    layered(1, 1, {layer(100, 0.01, 0), layer(100, 0.01, 0.9)});
    p.Schicht(1, 1).Wlz.State = 3;
    P_AKManUpdateLayerLambdas(1, 1, true); // no computed case: interpolation
    EXPECT_DOUBLE_EQ(p.Schicht(1, 1).Wlz.Value, 1.2);
    EXPECT_DOUBLE_EQ(p.Schicht(1, 2).Wlz.Value, 0.9); // entered by hand
    p.MArt[2].Code = 2;
    p.Mantel[2].Bez.Code = 140;
    p.Mantel[2].Wdw.State = 3;
    P_AKManUpdateLayerLambdas(1, 2, false);
    EXPECT_DOUBLE_EQ(p.Mantel[2].Wdw.Value, 0.4);
    EXPECT_EQ(f_AKManLayerCount(1, 1), 2);
    EXPECT_EQ(f_AKManLayerCount(1, 2), 0);

    EDaten.SZusSchicht(1, 1) = layer(100, 0.01, 0);
    EDaten.SZusSchicht(1, 1).Wlz.State = 3;
    P_SZusSchichtLambdas(1);
    EXPECT_DOUBLE_EQ(EDaten.SZusSchicht(1, 1).Wlz.Value, 1.03);
}

// A concentric chimney product: round flue of 0.15 m with 1 mm steel in a
// square shaft of 0.25 m, closed gap.
void concentric(int a)
{
    auto& p = EDaten.AKManE[a];
    p.Kategorie.Code = 31001;
    p.QS[1] = section(1, 0.15);
    p.QS[2] = section(3, 0.25);
    p.MArt[1].Code = 1;
    p.MArt[2].Code = 1;
    for (int b = 1; b <= 2; ++b)
        for (int i = 1; i <= 6; ++i) p.Schicht(b, i).Mat.Code = -1;
    p.Schicht(1, 1) = layer(210, 0.001, 50);
    p.Schicht(2, 1) = layer(400, 0.05, 0.04);
    p.RiSpaMatE.Code = 500;
    p.Tmax.Value = 473;
}

TEST_F(Walls, AnnularGapResistance)
{
    concentric(1);
    // Dh = 0.15, D = 0.152, gap e = 0.049 m at the mean of Tmax and 273 K.
    EXPECT_NEAR(f_AKManGapResistance(1), 0.3002962, 1e-6);
    EDaten.AKManE[1].RiSpaMatE.Code = 400; // filled with insulation: the cylindrical formula
    EXPECT_NEAR(f_AKManGapResistance(1), 0.7463706, 1e-6);
    EDaten.AKManE[1].RiSpaMatE.Code = 501; // no thermal effect
    EXPECT_EQ(f_AKManGapResistance(1), 0);
    EDaten.AKManE[1].RiSpaMatE.Code = 500;
    CommonData3.WdwGruppenWert[2].Code = 2; // the gap is part of the group values
    EXPECT_EQ(f_AKManGapResistance(1), 0);
    EDaten.AKManE[1].Kategorie.Code = 31000; // not a pipe in a shaft
    EXPECT_EQ(f_AKManGapResistance(1), 0);
}

TEST_F(Walls, AdditionalChimneyLayers)
{
    auto& p = EDaten.AKManE[1];
    p.Kategorie.Code = 31000; // shaft only: the shaft is QS[2]
    p.QS[2] = section(1, 0.2);
    EDaten.xSZusSchichtVorh[1].Code = 2;
    EDaten.SZusSchichtImFreienBekannt.Code = 2;
    // A closed gap of 8 mm adds nothing but still widens the diameter.
    EDaten.SZusSchicht(1, 1) = layer(500, 0.008, 0.1);
    EDaten.SZusSchicht(1, 2) = layer(400, 0.05, 0.04);
    for (int i = 3; i <= 6; ++i) EDaten.SZusSchicht(1, i).Mat.Code = -1;
    EXPECT_NEAR(f_SZusResistance(1, 1), 0.9511595, 1e-6);
    EXPECT_EQ(f_SZusResistance(34, 1), 0); // connecting pieces have none
    // Zone 2 is used only for a chimney of run 1; otherwise it is switched off.
    EDaten.KonzepE.LageVerlauf.Code = 2;
    EDaten.xSZusSchichtVorh[2].Code = 2;
    EXPECT_EQ(f_SZusResistance(1, 2), 0);
    EXPECT_EQ(EDaten.xSZusSchichtVorh[2].Code, 1);
}

TEST_F(Walls, ShellResistanceOfAProduct)
{
    auto& p = EDaten.AKManE[34];
    p.Kategorie.Code = 30001;
    p.QS[1] = section(1, 0.2);
    layered(34, 1, {layer(400, 0.05, 0.04)});
    EXPECT_DOUBLE_EQ(f_AKManShellResistance(34, 1, false), 1.01); // 1.0137 - 0.005, 2 decimals
    groups_for(1);
    EXPECT_DOUBLE_EQ(f_AKManShellResistance(34, 1, false), 0.65);
    layered(34, 1, {layer(400, 0.00001, 0.04)});
    EXPECT_EQ(f_AKManShellResistance(34, 1, false), 0);
}

TEST_F(Walls, WallDataOfItems)
{
    double R, Dh, Dh1, Dh2;
    // A single pipe: its own shell only.
    auto& v = EDaten.AKManE[34];
    v.Kategorie.Code = 30001;
    v.QS[1] = section(1, 0.2);
    layered(34, 1, {layer(400, 0.05, 0.04)});
    P_AKManWallData(34, true, R, Dh, Dh1, Dh2, false);
    EXPECT_DOUBLE_EQ(R, 1.01);
    EXPECT_DOUBLE_EQ(Dh1, 0.2);
    EXPECT_DOUBLE_EQ(Dh2, 0.2);
    EXPECT_NEAR(Dh, 0.3, 1e-12);

    // A concentric chimney: flue shell, gap and shaft shell in series.
    concentric(1);
    const double RF = f_AKManShellResistance(1, 1, false);
    const double RO = f_AKManShellResistance(1, 2, false);
    const double gap = f_AKManGapResistance(1);
    P_AKManWallData(1, true, R, Dh, Dh1, Dh2, false);
    EXPECT_NEAR(R, RF + gap + RO, 1e-12);
    EXPECT_DOUBLE_EQ(Dh2, 0.15);
    EXPECT_DOUBLE_EQ(Dh1, 0.25);
    P_AKManWallData(1, false, R, Dh, Dh1, Dh2, false);
    EXPECT_NEAR(Dh, 0.152, 1e-12); // the flue's outer side
    EXPECT_DOUBLE_EQ(R, RF);
    // The shaft alone.
    P_AKManWallData(1, true, R, Dh, Dh1, Dh2, true);
    EXPECT_DOUBLE_EQ(R, RO);
    EXPECT_DOUBLE_EQ(Dh1, 0.25);
    EXPECT_DOUBLE_EQ(Dh2, 0.25);
    // During the full run only the shaft resistance is asked for.
    FullRun = 1;
    Dh = -1;
    P_AKManWallData(1, true, R, Dh, Dh1, Dh2, true);
    EXPECT_DOUBLE_EQ(R, RO);
    EXPECT_EQ(Dh, 0);
    FullRun = 0;
}

TEST_F(Walls, CodeNormalisations)
{
    EDaten.AKManE[3].Korr.Code = 2;
    EDaten.AKManE[3].FUPellets.Code = 2;
    EDaten.AKManH[3].Korr.Code = 23;
    P_AKManNormKorr(3);
    EXPECT_EQ(EDaten.AKManE[3].Korr.Code, 12);
    EXPECT_EQ(EDaten.AKManH[3].Korr.Code, 3);
    std::int32_t c = 520;
    P_Code1000(c);
    EXPECT_EQ(c, 1520);
    P_Code1000(c);
    EXPECT_EQ(c, 1520);
}

TEST_F(Walls, TemperatureProfileThroughTheRows)
{
    Arr<std::int32_t, 1, 13> kinds{};
    Arr<double, 1, 13> d{}, values{};
    Arr<double, 0, 14> T{};
    kinds[1] = 1;
    d[1] = 0.05;
    values[1] = 0.04;
    // R0 = 1/10, R1 = R0 + 1.0137, R2 = R1 + (0.2/0.3)/8.
    ASSERT_TRUE(f_WallTempProfile(section(1, 0.2), 1, kinds, d, values, 273, 473, 8, 10, T));
    EXPECT_EQ(T[0], 456);
    EXPECT_EQ(T[1], 287);
    EXPECT_EQ(T[2], 273);
    // A row given by its resistance is referred to the inner surface.
    kinds[2] = 2;
    d[2] = 0.01;
    values[2] = 0.2;
    ASSERT_TRUE(f_WallTempProfile(section(1, 0.2), 2, kinds, d, values, 273, 473, 8, 10, T));
    EXPECT_EQ(T[1], 305);
    EXPECT_EQ(T[2], 285);
    EXPECT_EQ(T[3], 273);
    values[1] = 0;
    EXPECT_FALSE(f_WallTempProfile(section(1, 0.2), 2, kinds, d, values, 273, 473, 8, 10, T));
    EXPECT_FALSE(f_WallTempProfile(section(1, 0), 1, kinds, d, values, 273, 473, 8, 10, T));
}

TEST_F(Walls, WallLayerTableOfAChimneySection)
{
    CommonData0.SchichtTUmg.Value = 288;
    ResultsValid = 0;
    EXPECT_FALSE(f_FillWallLayerTable(0, 'S', 1));
    EXPECT_DOUBLE_EQ(WallLayerTable.TUmg, 15); // the cleared table holds degrees Celsius

    auto& p = EDaten.AKManE[1];
    p.Kategorie.Code = 30001;
    p.QS[1] = section(1, 0.2);
    layered(1, 1, {layer(400, 0.05, 0.04)});
    p.Schicht(1, 1).Mat.Text = "Mineral wool";
    p.Schicht(1, 1).Mat.State = 1 | 8; // the layer shows its own text, not the list row
    AKItemSections[1].Anzahl = 1;
    AKItemSections[1].Nr[1] = 5;
    BDaten.Ber[0].A[5].alphaI = 9.96;
    BDaten.Ber[0].A[5].TE[0] = 473.4;
    ResultsValid = 1;
    ASSERT_TRUE(f_FillWallLayerTable(0, 'S', 1));
    const TSchichtT& t = WallLayerTable;
    EXPECT_EQ(t.Anzahl, 1);
    EXPECT_EQ(t.Name[1], "Mineral wool");
    EXPECT_EQ(t.Art[1], 1);
    EXPECT_DOUBLE_EQ(t.Dicke[1], 0.05);
    EXPECT_DOUBLE_EQ(t.Wert[1], 0.04);
    EXPECT_DOUBLE_EQ(t.alphaI, 10.0);
    EXPECT_DOUBLE_EQ(t.alphaA, 8.0);
    EXPECT_DOUBLE_EQ(t.TGas, 473);
    EXPECT_DOUBLE_EQ(t.TUmg, 288);
    EXPECT_EQ(t.T[0], 458); // 473 - 0.1 / 1.197 * 185
    EXPECT_EQ(t.T[2], 288);
    // A slow inner coefficient is shown as at least 4.
    BDaten.Ber[0].A[5].alphaI = 2;
    ASSERT_TRUE(f_FillWallLayerTable(0, 'S', 1));
    EXPECT_DOUBLE_EQ(WallLayerTable.alphaI, 4.0);
    ResultsValid = 0;
}

} // namespace
