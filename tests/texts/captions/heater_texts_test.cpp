// Heat-generator texts: the category and fuel tables (transcription slips are
// the likely fault, so every row is walked), the category-and-fuel rows of the
// selection lists, the category display fallbacks, load ranges, the open
// front of an open fireplace and the case values of the export lines.
#include "shell/editions/editions.h"
#include "texts/texts_state.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "support/project_builder.h"
#include "texts/captions/heater_texts.h"
#include "texts/lists/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using vx::test::num;
using vx::test::ProjectBuilder;
using vx::test::sel;

std::string T(int n) { return "T" + std::to_string(n); }

TEST(HeaterTexts, CategoryTableRowByRow)
{
    ProjectBuilder b;
    // code -> text entry, as the category table of the heat-generator texts.
    const std::pair<int, int> rows[] = {
        {10, 1854}, {16, 620},  {20, 950},  {26, 958},  {30, 1860}, {31, 1859}, {32, 1857}, {33, 1855},
        {34, 1856}, {40, 947},  {41, 961},  {42, 954},  {43, 952},  {44, 953},  {50, 838},  {51, 1862},
        {52, 1294}, {53, 1289}, {54, 1293}, {57, 1917}, {58, 1918}, {59, 1916}, {60, 1853}, {65, 1858},
        {70, 949},  {75, 957},  {80, 1870}, {91, 1134}, {100, 2403},
    };
    for (const auto& [code, entry] : rows) EXPECT_EQ(f_WerzCategoryText(code), T(entry)) << code;
    for (int code : {0, 11, 45, 55, 71, 90, 99, 101, -1}) EXPECT_EQ(f_WerzCategoryText(code), "?") << code;
}

TEST(HeaterTexts, FuelKeysRowByRowWithoutRegardToCase)
{
    ProjectBuilder b;
    const std::pair<const char*, std::string> rows[] = {
        {"BSTAw_BOel", T(2023)},     {"BSTAw_Braunkohle", T(509)}, {"BSTAw_EGas", T(771)},
        {"BSTAw_Fest", T(838)},      {"BSTAw_FestFU", T(838)},     {"BSTAw_FGas", T(888)},
        {"BSTAw_Gas", T(946)},       {"BSTAw_Getreide", T(1001)},  {"BSTAw_Holz", T(1205)},
        {"BSTAw_Kohle", T(2312)},    {"BSTAw_Oel", T(1163)},       {"BSTAw_Pellets", T(1919)},
        {"BSTAw_SGas", T(2281)},     {"BSTAw_SOel", T(2217)},      {"BSTAw_Luft1", T(72)},
        {"BSTAw_Luft2", T(72) + " / " + T(32)},
        {"BSTAw_Luft3", T(72) + " / " + T(32) + " / " + T(565)},
    };
    for (const auto& [key, text] : rows) EXPECT_EQ(f_FuelKeyText(key), text) << key;
    EXPECT_EQ(f_FuelKeyText("bstaw_holz"), T(1205));
    EXPECT_EQ(f_FuelKeyText("BSTAw_Torf"), "?");
    EXPECT_EQ(f_FuelKeyText(""), "?");
}

TEST(HeaterTexts, CategoryWithFuel)
{
    ProjectBuilder b;
    struct Row {
        const char* category;
        const char* fuel;
        std::string expected;
    };
    const Row rows[] = {
        {"WKatAw_KA", "BSTAw_Torf", T(1294)}, // other fuels: code 52
        {"WKatAw_KC", "BSTAw_Torf", "?"},
        {"WKatAw_Atm", "BSTAw_BOel", T(1860)}, // bio oil is oil: code 30
        {"WKatAw_Atm", "BSTAw_EGas", T(947)},  {"WKatAw_Atm", "BSTAw_Holz", "?"},
        {"wkataw_kc", "bstaw_pellets", T(1289)}, {"WKatAw_FB", "BSTAw_Gas", T(838)},
        {"WKatAw_OK", "", T(1870)},            {"WKatAw_Tr", "BSTAw_Oel", T(2403)},
        {"WKatAw_Mot", "BSTAw_SGas", T(958)},  {"WKatAw_Unbekannt", "BSTAw_Oel", "?"},
        // A fuel key is matched whole: "BSTAw_Oe" is no oil key.
        {"WKatAw_Gebl", "BSTAw_Oe", "?"},
    };
    for (const Row& r : rows) EXPECT_EQ(f_WerzCatFuelText(r.category, r.fuel), r.expected) << r.category << " " << r.fuel;
}

TEST(HeaterTexts, CategoryDisplayFallsBackByExactCodeThenTableThenTens)
{
    ProjectBuilder b;
    AwlList = {"#;6010;Kategorien", ";40;;00;;;;Gasgeraet atmosph.", ";44;;00;;;;Gasgeraet Geblaese",
               ";33;;00;;;;Oel"};
    // Known to the list.
    EXPECT_EQ(f_WerzCategoryDisplay(sel(44)), "Gasgeraet Geblaese");
    // Not in the list, nor in the table: the text of its tens (40), not the
    // nearest lower code 44.
    EXPECT_EQ(f_WerzCategoryDisplay(sel(45)), "Gasgeraet atmosph.");
    // Not in the list, but in the table.
    EXPECT_EQ(f_WerzCategoryDisplay(sel(32)), T(1857));
    // A list text shorter than five characters gives way to the table.
    EXPECT_EQ(f_WerzCategoryDisplay(sel(33)), T(1855));
}

TEST(HeaterTexts, SizeTextShowsTheRangeOnlyWithADifferentMinimalLoad)
{
    ProjectBuilder b;
    b.strand(1).heater(1, 24, 400, 10, 30, 10);
    TWerzE& w = EDaten.WerzE[1];
    w.xDispQN = vx::test::yes();
    w.QN[1] = num(8, 11);
    w.QN[2] = num(24, 11);
    w.QNminAngegeben = vx::test::yes();
    EXPECT_EQ(f_WerzSizeText(1), "8 t476 24 kW");
    w.QN[1] = num(24, 11);
    EXPECT_EQ(f_WerzSizeText(1), "24 kW");
    w.QN[1] = num(8, 11);
    w.QNminAngegeben = vx::test::no();
    EXPECT_EQ(f_WerzSizeText(1), "24 kW");
    w.xDispQN = vx::test::no();
    EXPECT_EQ(f_WerzSizeText(1), T(1327));
    EXPECT_EQ(f_WerzSizeText(31), T(1327));
}

TEST(HeaterTexts, OpenFireplaceFrontIsOutlineByHeight)
{
    ProjectBuilder b;
    b.strand(1).heater(1, 10, 500, 10, 80, 60);
    TWerzE& w = EDaten.WerzE[1];
    w.OKSeiten = sel(3);
    w.OKBoForm = sel(4);
    w.OKBoA = num(0.5);
    w.OKBoB = num(0.8);
    w.OKOeH = num(0.6, 1);
    w.OKOeH.Unit = 1; // m
    // Three open sides of a straight floor: b + 2a = 0.8 + 1.0.
    EXPECT_EQ(f_WerzConnectionText(1), "1,8 x 0,6 m");
    EXPECT_EQ(f_WerzDescription(1).rfind(T(1870) + ", 1,8 x 0,6 m, " + T(515), 0), 0u);
}

TEST(HeaterTexts, CaseValuesFollowThePressureOfTheActualValues)
{
    ProjectBuilder b;
    b.strand(1).heater(1, 20, 400, 10, 30, 10).finish();
    BDaten.Ber[3].WerzErg[1].ZugBilanz = 12.34;
    BDaten.Ber[3].WerzErg[1].ZugBilanzRoh = -5.06;
    EDaten.WerzE[1].PWXFak = sel(-1);
    // Negative-pressure actual values: A is undefined, B the raw balance.
    ASSERT_FALSE(f_WerzActualValuesPos());
    ASSERT_TRUE(f_WerzActualValuesNeg());
    EXPECT_TRUE(f_IsUndefined(f_CaseValueA(3, true)));
    EXPECT_DOUBLE_EQ(f_CaseValueB(3, false), -5.1);
    EXPECT_DOUBLE_EQ(f_CaseValueB(3, true), 5.1);
    EXPECT_TRUE(f_IsUndefined(f_CaseValueB(124, false)));
    // A heat generator that works with positive pressure: A is the limited
    // balance, B undefined.
    EDaten.WerzE[1].PW[2] = num(-50);
    ASSERT_TRUE(f_WerzActualValuesPos());
    EXPECT_DOUBLE_EQ(f_CaseValueA(3, false), 12.3);
    EXPECT_DOUBLE_EQ(f_CaseValueA(3, true), -12.3);
    EXPECT_TRUE(f_IsUndefined(f_CaseValueB(3, false)));
}

TEST(HeaterTexts, CaptionsByKind)
{
    ProjectBuilder b;
    b.heater(1, 20, 400, 10, 100).heater(2, 20, 400, 10, 71).heater(3, 20, 400, 10, 30);
    EXPECT_EQ(f_WerzCaptionByKind2(1), "T1511");
    EXPECT_EQ(f_WerzCaptionByKind2(2), "T35");
    EXPECT_EQ(f_WerzCaptionByKind2(3), "T59");
    // The result-type list asks with -1: no data set is read.
    EXPECT_EQ(f_WerzCaptionByKind2(-1), "T59");
    EXPECT_EQ(f_WerzCaptionByKind(1), "T1580");
    EXPECT_EQ(f_WerzCaptionByKind(-1), "T515");
    EXPECT_EQ(f_SignCaption(-0.5, 1), "T1569");
    EXPECT_EQ(f_SignCaption(0, 1), "T1796");
}

TEST(HeaterTexts, ValuePairOnlyWithAMinimalLoadAndNotForAnOpenFireplace)
{
    ProjectBuilder b;
    b.strand(1).heater(1, 24, 400, 10, 30, 10);
    TWerzE& w = EDaten.WerzE[1];
    w.PWX[1] = num(8, 11);
    w.PWX[2] = num(24, 11);
    w.QNminAngegeben = vx::test::yes();
    EXPECT_EQ(f_WerzValuePairC(1), "8 t476 24 kW");
    w.QNminAngegeben = vx::test::no();
    EXPECT_EQ(f_WerzValuePairC(1), "24 kW");
    w.QNminAngegeben = vx::test::yes();
    w.Kategorie.Code = 80; // open fireplace
    EXPECT_EQ(f_WerzValuePairC(1), "24 kW");
    EXPECT_EQ(f_WerzValuePairC(0), "");
    EXPECT_EQ(f_WerzValuePairC(31), "");
}

} // namespace
