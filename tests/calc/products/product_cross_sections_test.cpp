/*
 * Checks the geometry derived from a chimney product: which of its two cross-sections carries flue
 * gas or air, how thick the walls are, what gap remains between pipe and shaft, and which codes
 * follow from that. The tests fill product 1 of the global project and then call functions that
 * take its index. The category code comes first in the chain, because it decides whether section
 * 1, section 2 or both count; shape, size and wall data of an unused section are ignored. Some of
 * the functions also write back into the project, so the order of calls matters.
 */
#include "calc/products/product_cross_sections.h"
#include "support/table_values.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "support/ceramic_liner_project.h"
#include "shell/editions/editions.h"
#include "tests/support/calc_project.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {


// The shape decides which sizes count: 1 is round with x as diameter, 3 is square with side x, and
// 4 is a rectangle of x by y. The callers pass 0 for y where the shape has no second size. The
// count is the number of flues in the section.
void set_section(TQuerschnittE& q, int shape, double x, double y, int count)
{
    q.AlterXY.Code = 1;
    q.QForm.Code = shape;
    q.QX.Value = x;
    q.QY.Value = y;
    q.QZ.Code = count;
}

// Each test gets a new project and a reset liner state before it runs. The edition is put back
// afterwards as well, because one test changes it and other fixtures would otherwise inherit it.
class Products : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::make_project(1);
        vx::reset_ceramic_liner_state();
        EditionCode = 0;
    }
    void TearDown() override { EditionCode = 0; }
    // Bound before SetUp runs, so it relies on make_project refilling this slot in place.
    TAKManE& p = EDaten.AKManE[1];
};

// The columns flue, outer, airPath and shaft hold section numbers, 1 for the inner and 2 for the
// outer section; -1 means that there is no air path.
struct CategoryRow {
    int category, mask, flue, outer, count, airPath, shaft;
    bool shaftWithPipe;
};

// The digit-mask rule decides everything: 30100 has mask 0100 (a separate
// air shaft next to a plain flue), a shaft alone is 31000.
const CategoryRow kCategories[] = {
    {31001, 1001, 1, 2, 2, 1, 2, true},   {31000, 1000, 2, 2, 1, -1, 2, false},
    {30100, 100, 1, 1, 1, -1, 1, false},  {31100, 1100, 1, 2, 2, 2, 1, false},
    {36100, 1100, 1, 2, 2, 2, 1, false},  {32002, 1001, 1, 2, 2, 1, 2, true},
    {30001, 1, 1, 1, 1, -1, 1, false},    {0, 0, 1, 1, 1, -1, 1, false}};

TEST_F(Products, CategoryDecidesSectionsAndAirPath)
{
    for (const auto& r : kCategories) {
        p.Kategorie.Code = r.category;
        // The mask drops the leading 3 and turns each remaining non-zero digit into 1: 32002
        // leaves 2002 and gives 1001, so it behaves like 31001.
        EXPECT_EQ(f_KategorieDigitMask(r.category), r.mask) << r.category;
        EXPECT_EQ(f_AKManFlueSection(1), r.flue) << r.category;
        EXPECT_EQ(f_AKManOuterSection(1), r.outer) << r.category;
        EXPECT_EQ(f_AKManSectionCount(1), r.count) << r.category;
        EXPECT_EQ(f_AKManTwoSections(1), r.count == 2) << r.category;
        EXPECT_EQ(f_AKManAirPath(1), r.airPath) << r.category;
        EXPECT_EQ(f_AKManShaftSection(1), r.shaft) << r.category;
        EXPECT_EQ(f_AKManIsShaftWithPipe(1), r.shaftWithPipe) << r.category;
        // Which section is used does not follow from the count: a shaft alone (31000) has one
        // section, and that one is section 2.
        EXPECT_EQ(f_AKManUsesSection(1, 2), r.outer == 2) << r.category;
    }
    EXPECT_EQ(f_AKManAirPath(-1), -1);
    p.Kategorie.Code = 30001;
    EDaten.xLRVorhB[1] = 1; // a separate air shaft entered for the item
    EXPECT_EQ(f_AKManAirPath(1), 2);
    // This function takes a chimney section and finds the product through the product sets,
    // whereas f_AKManAirPath takes the product index itself.
    EXPECT_EQ(f_SManAirPath(1), 2);
    EXPECT_EQ(f_SManAirPath(5), -1); // no product set holds section 5
}

TEST_F(Products, DigitAndClassificationRules)
{
    // 37106 has 7 in the thousands, 1 in the hundreds and 6 in the last place, so it holds an air
    // shaft and two digits in the range 6 to 8. In 35001 neither 5 nor 1 lies in that range.
    p.Kategorie.Code = 37106;
    EXPECT_TRUE(f_AKManHasAirShaft(1));
    EXPECT_TRUE(f_AKManDigitIs678(1, 1));
    EXPECT_TRUE(f_AKManDigitIs678(1, 2));
    p.Kategorie.Code = 35001;
    EXPECT_FALSE(f_AKManDigitIs678(1, 2));
    EXPECT_TRUE(f_AllSchoProductsShaftCat5());
    p.Kategorie.Code = 34001;
    EXPECT_FALSE(f_AllSchoProductsShaftCat5());

    EXPECT_FALSE(f_AKManHasMakerType(1));
    p.Hersteller.Code = 3;
    p.Typ.Code = 1;
    EXPECT_TRUE(f_AKManHasMakerType(1));

    p.Kategorie.Code = 30001;
    // The stored 1 does not change between the two checks. It is hidden while the category has one
    // section and readable as soon as 31001 gives it two.
    p.KlassifizFuer.Code = 1;
    EXPECT_EQ(f_AKManKlassifizFuer(1), -1); // only for two sections
    p.Kategorie.Code = 31001;
    EXPECT_EQ(f_AKManKlassifizFuer(1), 1);
    EXPECT_TRUE(f_AKManKlassifizFuer1(1));
    p.KlassifizFuer.Code = 2;
    EXPECT_TRUE(f_AKManKlassifizFuer2(1));
    EXPECT_TRUE(f_AllowMFZ());
}

TEST_F(Products, SizesAndClearances)
{
    p.Kategorie.Code = 31001;
    set_section(p.QS[1], 1, 0.1, 0, 1);
    set_section(p.QS[2], 4, 0.3, 0.25, 1);
    p.MArt[1].Code = 2;
    p.Mantel[1].Dicke.Value = 0.05; // one shell: 0.1 more across
    EXPECT_DOUBLE_EQ(f_AKManShellThickness(1, 1), 0.05);
    // The last argument picks the side, 1 for inside and 2 for outside: 0.1 plus two shells of
    // 0.05 is 0.2.
    EXPECT_DOUBLE_EQ(f_AKManMaxDim(1, 1, 2), 0.2);
    EXPECT_DOUBLE_EQ(f_AKManMinDim(1, 2, 1), 0.25);
    EXPECT_DOUBLE_EQ(f_AKManMaxDim(1, 2, 1), 0.3);
    // Beside the 0.2 pipe the 0.3 x 0.25 shaft leaves 0.1 and 0.05. The tighter direction decides,
    // and half of it lies on either side.
    EXPECT_NEAR(f_AKManAnnularGap(1), 0.025, 1e-12); // 1/2 max(min(0.1, 0.05), min(0.1, 0.05))
    EXPECT_DOUBLE_EQ(f_AKManInnerOuterDim(1), 0.2);

    // Lying the same way, 0.15 x 0.1 in 0.3 x 0.2 leaves 0.15 and 0.1; turned, it leaves 0.05 and
    // 0.2. The better position has 0.1 as its tighter value, and half of that is 0.05.
    EXPECT_NEAR(f_RectGap(0.3, 0.2, 0.15, 0.1), 0.05, 1e-12);
    EXPECT_NEAR(f_RectRoundGap(0.4, 0.2, 0.15, 0.15), 0.025, 1e-12);

    // Flue counts: (n inner, N outer) -> gap; 1 in a two-flue shaft is impossible.
    struct Row {
        int n, N;
        bool undefined;
    };
    // A gap exists for equal counts or when several flues share one outer section. The other pairs
    // here give the undefined value, not 0, so a caller has to test for it.
    const Row rows[] = {{1, 2, true}, {3, 2, true}, {2, 3, true}, {1, 4, true}, {3, 3, false}, {2, 1, false}};
    for (const auto& r : rows) {
        p.QS[1].QZ.Code = r.n;
        p.QS[2].QZ.Code = r.N;
        EXPECT_EQ(f_IsUndefined(f_AKManAnnularGap(1)), r.undefined) << r.n << " in " << r.N;
    }
    p.QS[1].QZ.Code = 2;
    p.QS[2].QZ.Code = 1;
    EXPECT_DOUBLE_EQ(f_AKManInnerOuterDim(1), 0.4); // two flues side by side
    // An outer count of 5 is a case of its own: the gap is 0, not undefined as for the mismatched
    // pairs above.
    p.QS[2].QZ.Code = 5;
    EXPECT_EQ(f_AKManAnnularGap(1), 0);
    // A shaft alone has no inner pipe. The sizes still stored in section 1 must not produce a gap.
    p.Kategorie.Code = 31000;
    EXPECT_EQ(f_AKManAnnularGap(1), 0);
}

TEST_F(Products, LayeredShellsAndGapGroups)
{
    p.Kategorie.Code = 31001;
    set_section(p.QS[1], 1, 0.15, 0, 1);
    set_section(p.QS[2], 3, 0.3, 0, 1);
    p.MArt[1].Code = 1;
    // -1 marks a layer as empty. All six are cleared first so that no layer from the project setup
    // enters the sums.
    for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat.Code = -1;
    p.Schicht(1, 1).Mat.Code = 210;
    p.Schicht(1, 1).Dicke.Value = 0.001;
    p.Schicht(1, 2).Mat.Code = 455; // gap-filling insulation
    p.Schicht(1, 2).Dicke.Value = 0.02;
    // Both layers count towards the wall, 0.001 + 0.02, while the group sum below takes just the
    // insulation.
    EXPECT_DOUBLE_EQ(f_AKManShellThickness(1, 1), 0.021);
    EXPECT_DOUBLE_EQ(f_AKManLayerThicknessOfGroup(1, 1), 0.02);
    // The product's gap takes the mode of its chimney section.
    EDaten.RiSpaMatB[1] = 500; // a closed gap is not ventilated
    EXPECT_EQ(f_AKManVentilatedGap(1), 0);
    EDaten.RiSpaMatB[1] = 435; // group B
    // The pipe measures 0.15 + 2 x 0.021 = 0.192 outside, which leaves 0.054 on either side of the
    // 0.3 shaft.
    EXPECT_NEAR(f_AKManVentilatedGap(1), (0.3 - 0.192) / 2, 1e-12);
    // Asking for the gap also writes: the mode of the chimney section has arrived in the product's
    // own field.
    EXPECT_EQ(p.RiSpaMatE.Code, 435);
}

TEST_F(Products, MinimumAnnularGap)
{
    p.Kategorie.Code = 31001;
    set_section(p.QS[1], 1, 0.15, 0, 1);
    set_section(p.QS[2], 1, 0.3, 0, 1);
    p.RiSpaMatE.Code = 520;
    EXPECT_DOUBLE_EQ(f_AKManMinAnnularGap(1), 0.001);
    // Co-current ventilation of a positive-pressure flue under the
    // installation norm: 3 cm, 2 cm in a rectangular shaft.
    EDaten.KonzepE.HausIndustrie.Code = 1;
    // Index 1 is the entry for a domestic installation and has to match the installation code set
    // just before, or the option would have no effect.
    CommonData2.UseAnlagenNorm[1].Code = 2;
    p.NPH.Code = 200;
    EDaten.KonzepE.VEVVorh.Code = 2;
    EDaten.KonzepE.VEV.Hersteller.Code = 1;
    EDaten.KonzepE.VEV.Typ.Code = 1;
    EXPECT_DOUBLE_EQ(f_AKManMinAnnularGap(1), 0.03);
    p.QS[2].QForm.Code = 4;
    EXPECT_DOUBLE_EQ(f_AKManMinAnnularGap(1), 0.02);
    // The conditions for the 2 cm are all still set. Standing in the open lifts them, and the
    // minimum falls back to 0.001.
    EDaten.SObfGanzFrei.Code = 2; // completely in the open
    EXPECT_DOUBLE_EQ(f_AKManMinAnnularGap(1), 0.001);
    p.RiSpaMatE.Code = 500;
    EXPECT_DOUBLE_EQ(f_AKManMinAnnularGap(1), 0.01);
    EditionCode = 10; // the Wosk editions
    p.FU.Code = 2;
    // Under this edition a moisture-resistant product in mode 500 needs 0.019 instead of 0.01.
    EXPECT_NEAR(f_AKManMinAnnularGap(1), 0.019, 1e-12);
    p.RiSpaMatE.Code = 530;
    EXPECT_NEAR(f_AKManMinAnnularGap(1), 0, 1e-12);
}

TEST_F(Products, FlowGeometryOfBothSides)
{
    p.Kategorie.Code = 30001;
    set_section(p.QS[1], 1, 0.2, 0, 1);
    p.MArt[1].Code = 2;
    p.Mantel[1].Dicke.Value = 0.05;
    const double pi = 3.14159265358979;
    EXPECT_NEAR(f_AKManSectionArea(1, 1, 1, 0, true), pi * 0.01, 1e-12);
    // Side 2 includes the shell: 0.2 + 2 x 0.05 = 0.3 across, so the radius is 0.15 and its square
    // 0.0225.
    EXPECT_NEAR(f_AKManSectionArea(1, 1, 2, 0, true), pi * 0.0225, 1e-12);
    EXPECT_NEAR(f_AKManHydraulicDiameter(1, 1, 2, 0, true), 0.3, 1e-12);
    p.QS[1].QZ.Code = 2; // two flues: twice the area, the same hydraulic diameter
    EXPECT_NEAR(f_AKManSectionArea(1, 1, 1, 0, true), 2 * pi * 0.01, 1e-12);
    EXPECT_NEAR(f_AKManSectionPerimeter(1, 1, 1, 0, true), 2 * pi * 0.2, 1e-12);
    // Four times the area over the perimeter: both double with the second flue, so the quotient
    // stays at 0.2.
    EXPECT_NEAR(f_AKManHydraulicDiameter(1, 1, 1, 0, true), 0.2, 1e-12);
    // A square with the program's corner radius: two fifths of the side, halved.
    set_section(p.QS[1], 3, 0.2, 0, 1);
    p.QS[1].EckenRadius.State = 1;
    // The radius is 0.2 x 2/5 / 2 = 0.04. Rounding four corners removes (4 - pi) r², with r² =
    // 0.0016. Passing false as the last argument ignores the rounding and returns the full square.
    EXPECT_NEAR(f_AKManSectionArea(1, 1, 1, 0, true), 0.04 - (4 - pi) * 0.0016, 1e-12);
    EXPECT_NEAR(f_AKManSectionArea(1, 1, 1, 0, false), 0.04, 1e-12);
}

TEST_F(Products, AdditionalLayersWidenTheShaftInTheirZone)
{
    p.Kategorie.Code = 31000;
    p.MArt[2].Code = 2;
    p.Mantel[2].Dicke.Value = 0.1;
    EDaten.xSZusSchichtVorh[1].Code = 2;
    EDaten.SZusSchichtImFreienBekannt.Code = 2;
    auto& z = EDaten.SZusSchicht;
    for (int i = 1; i <= 6; ++i) z(1, i).Mat.Code = -1;
    z(1, 1).Mat.Code = 400;
    z(1, 1).Dicke.Value = 0.03;
    z(1, 2).Mat.Code = 520; // a ventilated gap: the rest is outside the wall
    z(1, 2).Dicke.Value = 0.02;
    z(1, 3).Mat.Code = 400;
    z(1, 3).Dicke.Value = 0.05;
    // 0.1 of shell plus the 0.03 layer. Counting stops at the ventilated gap, so neither its 0.02
    // nor the 0.05 behind it is added.
    EXPECT_NEAR(f_AKManWallThicknessWithExtra(1, 2, 1), 0.13, 1e-12);
    EXPECT_NEAR(f_AKManWallThicknessWithExtra(1, 2, 2), 0.1, 1e-12);
    // Item 34 is a connecting piece: the chimney's extra layers do not apply to it, and it has no
    // outer wall of its own here.
    EXPECT_NEAR(f_AKManWallThicknessWithExtra(34, 2, 1), 0, 1e-12);
    EDaten.SZusSchichtImFreienBekannt.Code = 1; // zone 1 only when its layers are known
    EXPECT_NEAR(f_AKManWallThicknessWithExtra(1, 2, 1), 0.1, 1e-12);
}

TEST_F(Products, Roughness)
{
    struct Row {
        int code;
        double r;
    };
    // Neighbouring codes can differ, as 670 and 671 or 555 and 560 do, so the hundreds digit alone
    // does not decide the roughness.
    const Row rows[] = {{111, 0.005}, {750, 0.005}, {211, 0.002}, {975, 0.002}, {302, 0.0015}, {450, 0.003},
                        {555, 0.003}, {670, 0.002}, {671, 0.003}, {805, 0.003}, {520, 0},      {580, 0},
                        {100, 0.001}, {560, 0}};
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(f_MaterialRoughness(r.code), r.r) << r.code;

    p.MArt[1].Code = 1;
    for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat.Code = -1;
    p.Schicht(1, 1).Mat.Code = 211;
    p.IWRauh[1].Value = 0.0001;
    P_AKManAutoRoughness(1, 1); // entered by hand: kept
    EXPECT_DOUBLE_EQ(p.IWRauh[1].Value, 0.0001);
    // The state decides who owns the value. With 3 the program may replace it, and layer material
    // 211 yields 0.002.
    p.IWRauh[1].State = 3;
    P_AKManAutoRoughness(1, 1);
    EXPECT_DOUBLE_EQ(p.IWRauh[1].Value, 0.002);
    EXPECT_DOUBLE_EQ(f_AKManRoughness(1, 1, 2), 0.002); // only layer 1: the stored value
    p.Schicht(1, 3).Mat.Code = 450;
    // Layer 2 is empty and is skipped, so layer 3 with material 450 forms the outer face. The
    // inner face keeps the roughness of layer 1.
    EXPECT_DOUBLE_EQ(f_AKManRoughness(1, 1, 2), 0.003); // the outermost layer outside
    EXPECT_DOUBLE_EQ(f_AKManRoughness(1, 1, 1), 0.002);
}

TEST_F(Products, FlueCountsOfPipeInShaft)
{
    // The correction below logs a message, and its wording can be checked because the synthetic
    // texts show the number and the values, here the inner count 1 and the outer count 2.
    vx::install_synthetic_texts();
    p.Kategorie.Code = 31001;
    set_section(p.QS[1], 1, 0.15, 0, 1);
    set_section(p.QS[2], 3, 0.3, 0, 2);
    P_AKManMatchFlueCounts(1, true); // one flue in a two-flue shaft: corrected
    EXPECT_EQ(p.QS[2].QZ.Code, 1);
    // The combined code is count x 10000 + shape, so it has to be rewritten together with the
    // count: one square flue is 10003, two are 20003.
    EXPECT_EQ(p.QS[2].QFormX.Code, 10003);
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_NE(vx::gTexts.MeldLog[0].text.find("M21084 1 2"), std::string::npos) << vx::gTexts.MeldLog[0].text;

    p.QS[1].QZ.Code = 2;
    p.QS[2].QZ.Code = 1;
    P_AKManMatchFlueCounts(1, true); // admissible: kept
    EXPECT_EQ(p.QS[2].QZ.Code, 1);
    // A catalogue product whose outer size comes from the catalogue always
    // takes the inner count.
    p.Hersteller.Code = 1;
    p.Typ.Code = 1;
    p.QS[2].QX.State = 5;
    P_AKManMatchFlueCounts(1, false);
    EXPECT_EQ(p.QS[2].QZ.Code, 2);
    EXPECT_EQ(p.QS[2].QFormX.Code, 20003);
    // Still the one message from the first call: keeping an admissible pair and taking over the
    // catalogue count both stay silent.
    EXPECT_EQ(vx::gTexts.MeldLog.size(), 1u);
}

TEST_F(Products, DesignNumberAndCategoryCodes)
{
    TAuswahl out{};
    out.Text = "old";
    set_section(p.QS[1], 4, 0.2, 0.1, 1);
    p.Kategorie.Code = 30001;
    P_AKManDANr(1, 1, out);
    // Without maker and type the number comes from the shape: 90002 for the rectangle here, 90001
    // for shape 2 below. The old text is cleared along with it.
    EXPECT_EQ(out.Code, 90002);
    EXPECT_EQ(out.Text, "");
    p.QS[1].QForm.Code = 2;
    P_AKManDANr(1, 1, out);
    EXPECT_EQ(out.Code, 90001);
    p.Hersteller.Code = 1;
    p.Typ.Code = 1;
    EDaten.AKManH[1].DANr.Code = 4711;
    P_AKManDANr(1, 1, out);
    EXPECT_EQ(out.Code, 4711);
    p.Kategorie.Code = 31001;
    set_section(p.QS[2], 3, 0.3, 0, 1);
    P_AKManDANr(1, 2, out); // the shaft of a catalogue pipe-in-shaft product
    EXPECT_EQ(out.Code, 90002);

    struct Row {
        int c, o, result;
        bool changed;
    };
    // A single digit goes into the last place if the category has one there (31002 with 1 gives
    // 31001), otherwise into the thousands (31100 with 2 gives 32100). A 9 clears its place: 31000
    // with 9100 gives 30100. The return value tells whether the code differs afterwards.
    const Row rows[] = {{31100, 2, 32100, true},  {31001, 1, 31001, false}, {36100, 6000, 36100, false},
                        {31002, 1, 31001, true},  {32100, 1, 31100, true},  {31000, 9100, 30100, true},
                        {31000, 1000, 31000, false}, {36002, 31, 30031, true}};
    for (const auto& r : rows) {
        TAuswahl c{};
        c.Code = r.c;
        EXPECT_EQ(f_CombineAKKategorie(true, c, r.o), r.changed) << r.c << "+" << r.o;
        EXPECT_EQ(c.Code, r.result) << r.c << "+" << r.o;
    }
    TAuswahl c{};
    c.Code = 31100;
    // The same pair changed the code in the first row. With false as first argument it is left
    // alone and no change is reported.
    EXPECT_FALSE(f_CombineAKKategorie(false, c, 2));
    EXPECT_EQ(c.Code, 31100);
    TAuswahl t{};
    c.Code = 1100;
    c.Text = "x";
    // The short form 1100 receives the leading 30000 on copying; the text goes along unchanged.
    P_CopyAKKategorie(c, t);
    EXPECT_EQ(t.Code, 31100);
    EXPECT_EQ(t.Text, "x");
}

// Under the ceramic-liner module the connecting pieces of an air-flue
// chimney carry no air code: the module's products take the air in the gap.
TEST_F(Products, AirRoutingCodeUnderTheCeramicLinerModule)
{
    std::string code;
    vx::test::set_ceramic_liner_applicable(true);
    P_ItemAirCode(40, code);
    EXPECT_EQ(code, "");
    // Item and air routing stay the same, so the empty code above is due to the module alone.
    vx::test::set_ceramic_liner_applicable(false);
    P_ItemAirCode(40, code);
    EXPECT_EQ(code, "2");
}

TEST_F(Products, AirRoutingCodes)
{
    std::string code;
    auto& k = EDaten.KonzepE;
    k.Luftfuehrung.Code = 12;
    P_ItemAirCode(34, code);
    EXPECT_EQ(code, "2");
    k.Luftfuehrung.Code = 22;
    P_ItemAirCode(40, code);
    EXPECT_EQ(code, "2");
    k.Luftfuehrung.Code = 25;
    P_ItemAirCode(34, code);
    EXPECT_EQ(code, "1");
    P_ItemAirCode(33, code);
    EXPECT_EQ(code, "V");
    // The string still holds "V" from the previous call, so this also proves that an item without
    // a code clears the output.
    P_ItemAirCode(1, code);
    EXPECT_EQ(code, "");
    k.Luftfuehrung.Code = 26; // section 1 is in the product set "1"
    P_ItemAirCode(1, code);
    EXPECT_EQ(code, "2");

    // Item code "2" fits a concentric product, not a plain one.
    EXPECT_TRUE(f_AKManFitsAirCode(1, 31001));
    EXPECT_FALSE(f_AKManFitsAirCode(1, 30001));
    // Routing 11 gives connecting piece 34 the code "1", which reverses the result: the plain
    // product fits and the concentric one does not.
    k.Luftfuehrung.Code = 11;
    EXPECT_TRUE(f_AKManFitsAirCode(34, 30001)); // "1" in "1"
    EXPECT_FALSE(f_AKManFitsAirCode(34, 31001));
    EXPECT_TRUE(f_AKManFitsAirCode(33, 31001)); // the extension piece "V" fits "2V"
    k.LageVerlauf.Code = 4;
    EXPECT_FALSE(f_AKManFitsAirCode(34, 32001));
}

} // namespace
