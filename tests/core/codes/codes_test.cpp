/*
 * Pins the tables and rules that turn stored code numbers into text keys, letters, classes and
 * list ids, and back again. Most tests run rows of input and expected output through one lookup,
 * with rows for unknown codes, and some sweep a whole range to prove a rule that single rows
 * cannot. The page names, the list ids and the number selection also depend on global state, so
 * their tests set it up first and reset it at the end.
 */
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"

#include "support/calc_project.h"
#include "platform/regional/regional.h"
#include "shell/run/engine_connection.h"
#include "texts/texts_state.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Codes, ProductGroups)
{
    struct Row { std::int32_t n, group; };
    // The rows sit on the edges of the groups. From 200000 to 899999 they fit n / 100000 + 2, so
    // 350000 gives 3 + 2 = 5. Above that the order turns round, with 12 for 900000 and 11 for
    // 1000000. Numbers outside the ranges, negative ones included, give 13.
    const Row rows[] = {{90000, 3},   {199999, 3}, {200000, 4},  {350000, 5},  {899999, 10},
                        {900000, 12}, {999999, 12}, {1000000, 11}, {1099999, 11}, {1100000, 13},
                        {89999, 13},  {-90000, 13}, {0, 13}};
    for (const Row& r : rows) EXPECT_EQ(f_ProductCatalogueGroup(r.n), r.group) << r.n;
    // 100000 itself belongs to neither of the two groups: the first does not include it and the
    // second begins after it.
    EXPECT_TRUE(f_IsProductGroup9(95000));
    EXPECT_FALSE(f_IsProductGroup9(100000));
    EXPECT_TRUE(f_IsProductGroup10(100001));
    EXPECT_FALSE(f_IsProductGroup10(100000));
}

TEST(Codes, HeatGeneratorCategoryKeysAndLetters)
{
    struct Row { std::int32_t code; bool flag; const char* key; };
    const Row rows[] = {
        {65, true, "WKat_Mikro_RSS"}, {65, false, "WKat_Mikro"}, {71, true, "WKat_C10BW"},
        {35, false, "WKat_ATM"},      {5, false, ""},            {110, false, ""},
        {0, true, ""},                {13, false, "WKat_GEBL"},   {16, true, "WKat_MOT"},
        {55, false, "WKat_FB"},       {63, true, "WKat_BW_RSS"},  {78, false, "WKat_BW"},
        {85, true, "WKat_OK"},        {95, false, "WKat_FB"},     {99, false, "WKat_FB"},
        {105, false, "WKat_Tr"},      {57, true, "WKat_PH"},      {59, false, "WKat_PE"},
        {-10, false, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(f_WKatTextKey(r.code, r.flag), r.key) << r.code << " " << r.flag;
    // The accessory flag matters only in the decades 60 and 70, except 71.
    for (int c = -5; c <= 115; ++c) {
        const bool differs = f_WKatTextKey(c, true) != f_WKatTextKey(c, false);
        EXPECT_EQ(differs, c >= 60 && c <= 79 && c != 71) << c;
    }
    EXPECT_EQ(f_WKatAwTextKey(80, false), "WKatAw_OK");
    EXPECT_EQ(f_WKatAwTextKey(60, true), "WKatAw_BW_RSS");
    EXPECT_EQ(f_WKatAwTextKey(5, false), "");

    EXPECT_EQ(f_WKatLetter(34), 'b');
    EXPECT_EQ(f_WKatLetter(71), '\x87');
    EXPECT_EQ(f_WKatLetter(99), 'A');
    // '@' stands for no letter, both for gaps in the table and for code 0.
    EXPECT_EQ(f_WKatLetter(12), '@');
    EXPECT_EQ(f_WKatLetter(0), '@');
    // Letters of the table are unique, so a catalogue filter letter names one category.
    std::set<char> letters;
    int table_codes = 0;
    for (int c = 1; c <= 110; ++c)
        if (f_WKatLetter(c) != '@') {
            // insert reports false in second when the letter is already in the set, so a letter
            // used twice fails at its second code.
            EXPECT_TRUE(letters.insert(f_WKatLetter(c)).second) << c;
            ++table_codes;
        }
    // Fixes the size of the table, so a code that is added or lost shows up even if all the
    // letters stay unique.
    EXPECT_EQ(table_codes, 32);
}

TEST(Codes, HeatGeneratorPredicates)
{
    struct Row { std::int32_t code; bool fan, mot, setB, plain; };
    // setB and plain overlap, but neither contains the other: 20 is only in setB, 33 is only
    // plain, and 0 is both.
    const Row rows[] = {
        {0, false, false, true, true},    {10, true, false, false, false}, {16, false, true, false, false},
        {20, true, false, true, false},   {40, false, false, true, true},  {50, false, false, true, true},
        {71, true, false, true, false},   {80, false, true, false, false}, {91, false, true, false, false},
        {100, true, false, true, false},  {33, false, false, false, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(f_WKatWithFan(r.code), r.fan) << r.code;
        EXPECT_EQ(f_WKatIsMotOkGo(r.code), r.mot) << r.code;
        EXPECT_EQ(f_WKatNotMotOkGo(r.code), !r.mot) << r.code;
        EXPECT_EQ(f_WKatInSetB(r.code), r.setB) << r.code;
        EXPECT_EQ(f_WKatPlain(r.code), r.plain) << r.code;
        // With true the result is that of f_WKatInSetB, with false it is false for every code.
        EXPECT_EQ(f_WKatSetBIf(r.code, true), r.setB) << r.code;
        EXPECT_FALSE(f_WKatSetBIf(r.code, false)) << r.code;
    }
}

TEST(Codes, Fuels)
{
    // Codes 12 and 13 share the letter W. Reading it back gives 12, so the way from code to letter
    // and back does not always return the code that was stored.
    EXPECT_EQ(f_FuelLetter(13), "W");
    EXPECT_EQ(f_FuelCodeFromLetter('W'), 12) << "a shared letter reads back as the first code";
    EXPECT_EQ(f_FuelCodeFromLetter('S'), 30);
    EXPECT_EQ(f_FuelLetter(10), "\xD6");
    EXPECT_EQ(f_FuelCodeFromLetter('\xD6'), 10);
    EXPECT_EQ(f_BstTextKey(25), "") << "letter M exists, text key does not";
    EXPECT_EQ(f_FuelLetter(25), "M");
    EXPECT_EQ(f_BstTextKey(90), "");
    EXPECT_EQ(f_FuelLetter(90), "X");
    EXPECT_EQ(f_BstTextKey(70), "BST_Braunkohle");
    EXPECT_EQ(f_BstTextKey(102), "BST_Luft2");
    EXPECT_EQ(f_FuelLetter(99), "");
    EXPECT_EQ(f_FuelCodeFromLetter('w'), 0) << "letters compare exactly";
    EXPECT_EQ(f_FuelCodeFromLetter('Q'), 0);
    EXPECT_EQ(f_BstAwTextKey(10), "BstAw_Oel");
    EXPECT_EQ(f_BstAwTextKey(25), "");

    // Reading a fuel's letter back gives a fuel with the same letter and the
    // same text key, so filters and texts agree whichever code was stored.
    int fuels = 0;
    // A code without a letter must have no text key either. The reverse does not hold: 25 and 90
    // have a letter but an empty key, and the comparison of keys below covers them too.
    for (int c = -5; c <= 200; ++c) {
        const std::string letter = f_FuelLetter(c);
        if (letter.empty()) {
            EXPECT_EQ(f_BstTextKey(c), "") << c;
            continue;
        }
        ++fuels;
        const std::int32_t back = f_FuelCodeFromLetter(letter[0]);
        EXPECT_EQ(f_FuelLetter(back), letter) << c;
        EXPECT_EQ(f_BstTextKey(back), f_BstTextKey(c)) << c;
    }
    EXPECT_EQ(fuels, 22);
}

TEST(Codes, ChimneyCategories)
{
    struct Row { std::int32_t code; const char* key; };
    // Different numbers may lead to one key: 46001, 6001 and 7001 all give SKat_S1xR1.
    const Row rows[] = {{46001, "SKat_S1xR1"}, {6001, "SKat_S1xR1"}, {7001, "SKat_S1xR1"}, {30003, ""},
                        {1, "SKat_R1"},        {32002, "SKat_R1xR2"}, {38100, "SKat_S3_LS"}, {36100, "SKat_S1_LS"},
                        {8000, "SKat_S3"},     {6000, "SKat_S1"},    {0, ""}};
    for (const Row& r : rows) EXPECT_EQ(f_SKatTextKey(r.code), r.key) << r.code;
    // 46001 is 40000 + 6001. The number drops the 40000, and the norm code puts 30000 in its
    // place, which gives 36001.
    EXPECT_EQ(f_SKatNumber(46001), 6001);
    EXPECT_EQ(f_SKatNormCode(46001), 36001);
}

TEST(Codes, DesignationClasses)
{
    struct Pc { const char* text; std::int32_t code; };
    // A value in brackets is stored as value * 1000 + class code, so P1(20) gives 20 * 1000 + 20 =
    // 20020 and P2(5) gives 5021. Brackets that are empty or hold no number give -1000. An unknown
    // or empty text falls back to 10, which is N1.
    const Pc pcs[] = {{"P1", 20},   {"P1(20)", 20020}, {"H0", 32}, {"XY", 10}, {"P1()", -1000},
                      {"N1", 10},   {"N2", 11},        {"M2", 41}, {"", 10},   {"H1(x)", -1000},
                      {"P2(5)", 5021}};
    for (const Pc& p : pcs) EXPECT_EQ(f_EnPressureClassCode(p.text), p.code) << p.text;
    EXPECT_EQ(f_EnPressureClassText(20020), "P1(20)");
    EXPECT_EQ(f_EnPressureClassText(99), "N1");
    EXPECT_EQ(f_EnPressureClassText(32), "H0");
    // Text -> code -> text round trip over every class.
    for (const char* t : {"N1", "N2", "P1", "P2", "H1", "H2", "H0", "M1", "M2", "P1(200)", "H1(5000)"})
        EXPECT_EQ(f_EnPressureClassText(f_EnPressureClassCode(t)), t);

    // These codes have a default for unknown input: D for condensate and 2 for corrosion, in both
    // directions for the latter.
    EXPECT_EQ(f_EnCondensateCode("W"), 2);
    EXPECT_EQ(f_EnCondensateCode("w"), 1) << "exact comparison";
    EXPECT_EQ(f_EnCondensateText(2), "W");
    EXPECT_EQ(f_EnCondensateText(1), "D");
    EXPECT_EQ(f_EnCorrosionCode("1"), 1);
    EXPECT_EQ(f_EnCorrosionCode("3"), 3);
    EXPECT_EQ(f_EnCorrosionCode("x"), 2);
    EXPECT_EQ(f_EnCorrosionText(3), "3");
    EXPECT_EQ(f_EnCorrosionText(7), "2");
    EXPECT_EQ(f_EnSootFireCode("G"), 3);
    // G and S both read as 3, while the text G is written for code 2, so this pair of functions is
    // no round trip.
    EXPECT_EQ(f_EnSootFireCode("S"), 3);
    EXPECT_EQ(f_EnSootFireCode("O"), 1);
    EXPECT_EQ(f_EnSootFireText(2), "G");
    EXPECT_EQ(f_EnSootFireText(1), "O");
    // The three tables from here on have no default and give an empty text for an unknown code.
    EXPECT_EQ(f_InstallationClassText(2), "E");
    EXPECT_EQ(f_InstallationClassText(4), "");
    EXPECT_EQ(f_ReactionToFireText(12), "A2");
    EXPECT_EQ(f_ReactionToFireText(13), "");
    EXPECT_EQ(f_DistanceClassText(30), "L1");
    EXPECT_EQ(f_DistanceClassText(0), "");

    EXPECT_EQ(f_MoistureClassTextKey("", ""), "S_FE");
    EXPECT_EQ(f_MoistureClassTextKey("3", ""), "BST_Fest");
    // Longer texts count as well: 31 with W1 still gives the key for 3 combined with W.
    EXPECT_EQ(f_MoistureClassTextKey("31", "W1"), "BST_FestFU");
    EXPECT_EQ(f_MoistureClassTextKey("2", "W"), "S_FU");
    EXPECT_EQ(f_PressureClassTextKey(""), "S_DruckN");
    EXPECT_EQ(f_PressureClassTextKey("H1"), "S_DruckH");
    EXPECT_EQ(f_PressureClassTextKey("P2"), "S_DruckP");
}

TEST(Codes, CountriesFlagsIso)
{
    EXPECT_EQ(f_CountryLetters(10), "D");
    EXPECT_EQ(f_CountryLetters(150), "RUS");
    EXPECT_EQ(f_CountryLetters(220), "FIN");
    EXPECT_EQ(f_CountryLetters(200), "");
    EXPECT_EQ(f_FlagCodeFromIso("de"), "D0");
    EXPECT_EQ(f_FlagCodeFromIso("gr"), "GRI");
    // An unknown country code comes back in capitals, while known ones are translated through the
    // table.
    EXPECT_EQ(f_FlagCodeFromIso("xx"), "XX");
    EXPECT_EQ(f_FlagPictureName("d0"), "FLAG_D0");
    EXPECT_EQ(f_FlagPictureName(""), "");
}

TEST(Codes, SectionCodesAndMaps)
{
    // A section code is count * 10000 + shape, so 20003 means shape 3 with count 2.
    EXPECT_EQ(f_ShapeCode(20003), 3);
    // A missing count becomes 1. A count already in the code wins over the argument, which is why
    // 20003 with 5 stays 20003.
    EXPECT_EQ(f_CodeWithCount(3, 0), 10003);
    EXPECT_EQ(f_CodeWithCount(3, 2), 20003);
    EXPECT_EQ(f_CodeWithCount(20003, 5), 20003);
    EXPECT_EQ(f_FlueCount(20003, 0), 2);
    EXPECT_EQ(f_FlueCount(3, 0), 1);
    EXPECT_EQ(f_FlueCount(3, 4), 4);
    EXPECT_EQ(f_FlueCount(3, -1), 1);
    // The shapes are passed with a count in front, which must not change the number of sides.
    for (int s : {2, 4, 111, 113, 131, 133}) EXPECT_EQ(f_SideCount(10000 + s), 2) << s;
    for (int s : {1, 3, 5, 6, 7, 9}) EXPECT_EQ(f_SideCount(s), 1) << s;

    struct Row { int type, kind, a, b; };
    // A pair that is not in the map, such as type 3 with kind 2, gives -1 from both functions.
    const Row rows[] = {{1, 1, 1, 3}, {1, 2, 1, 2}, {2, 1, 2, 3}, {2, 2, 2, 2}, {3, 1, 2, 3}, {3, 2, -1, -1},
                        {0, 1, -1, -1}};
    for (const Row& r : rows) {
        EXPECT_EQ(f_MapTypeKindA(r.type, r.kind), r.a) << r.type << "," << r.kind;
        EXPECT_EQ(f_MapTypeKindB(r.type, r.kind), r.b) << r.type << "," << r.kind;
    }
}

TEST(Codes, PageAndLimitKeys)
{
    // The captions are the window's page table, reached through the
    // program's connection (the engine alone has no page to name).
    vx::connect_engine_context();
    vx::reset_page_table();
    Abla[page_id::AccessoryList].Caption = "Abgasanlage";
    // This page has a fixed key name, F3, so the caption set here must not appear.
    Abla[page_id::Site].Caption = "ignored";
    EXPECT_EQ(f_PageKeyName(page_id::AccessoryList), "Abgasanlage");
    EXPECT_EQ(f_PageKeyName(page_id::Site), "F3");
    EXPECT_EQ(f_PageKeyName(page_id::ChimneyGeometry), "F6");
    EXPECT_EQ(f_PageKeyName(page_id::ConnectorProductData), "F5");
    EXPECT_EQ(f_PageKeyName(200), "");
    vx::reset_page_table();

    struct Row { std::int32_t n; const char* key; };
    // "-999" is the answer for a number without a key. The negative side ends earlier than the
    // positive one: 25 has a key, -25 has none. Two numbers may share a key, as -20 and -21 do.
    const Row rows[] = {{0, "-999"},      {-7, "-999"},     {54, "-999"},   {-25, "-999"},  {1, "GeoH"},
                        {12, "Eta_Min"},  {25, "QX_0"},     {53, "SWarm"},  {43, "VWarm"},  {-8, "QN_00"},
                        {-20, "mW_Max0"}, {-21, "mW_Max0"}, {-23, "NwD_Max"}, {-24, "MF_Max0"}, {-12, "Eta_Min0"}};
    for (const Row& r : rows) EXPECT_EQ(f_LimitKeyName(r.n), r.key) << r.n;
}

TEST(Codes, SelectionListIdsByRule)
{
    vx::test::reset_engine_globals();
    vx::test::set_norm_series(1);
    EXPECT_EQ(f_TextId8150ByRule(), 8150);
    EXPECT_EQ(f_TextId8130ByRule(), 8130);
    EXPECT_EQ(f_TextId8152ByRule(), 8152);
    EXPECT_EQ(f_TextId8510ByRule(1), 8511);
    vx::test::set_norm_series(2);
    // Resistance groups for chimney items: the installation norm in use for a
    // domestic installation and the group switch of item kind 2.
    EDaten.KonzepE.HausIndustrie.Code = 1;
    // With these switches set, the first three ids move up by one, for example from 8150 to 8151.
    // The 8510 list goes the other way and gives the lower id for item kind 2.
    CommonData2.UseAnlagenNorm[1].Code = 2;
    CommonData3.WdwGruppenWert[2].Code = 2;
    EXPECT_EQ(f_TextId8150ByRule(), 8151);
    EXPECT_EQ(f_TextId8130ByRule(), 8131);
    EXPECT_EQ(f_TextId8152ByRule(), 8153);
    EXPECT_EQ(f_TextId8510ByRule(2), 8510);
    EXPECT_EQ(f_TextId8510ByRuleB(1), 8511);
    // The variants without a rule keep the base id although the same switches are set.
    EXPECT_EQ(f_TextId8130(), 8130);
    EXPECT_EQ(f_TextId8152(), 8152);
    vx::test::reset_engine_globals();
}

TEST(Codes, NumberSelectionLines)
{
    AwWorkList.clear();
    vx::set_decimal_separator(',');
    // The old line must be gone after the call: filling replaces the list and does not append to
    // it.
    AwWorkList.push_back("stale");
    P_FillNumberSelection(1, "m", "", 0, 1, 0.1, 1);
    ASSERT_EQ(AwWorkList.size(), 11u) << "accumulated steps still include the end within 1e-9";
    EXPECT_EQ(AwWorkList.front(), "0;;00;;;;0;m;");
    EXPECT_EQ(AwWorkList.back(), "1;;00;;;;1;m;");

    // The first field keeps the value itself and the later one shows it times the factor: 0.25 *
    // 100 = 25. From 0.2 to 1.0 in steps of 0.05 makes 16 steps and so 17 lines.
    P_FillNumberSelection(0, "cm", "x", 0.2, 1.0, 0.05, 100);
    ASSERT_EQ(AwWorkList.size(), 17u);
    EXPECT_EQ(AwWorkList[1], "0,25;;00;;;;25;cm;x");

    P_FillNumberSelection(1, "m", "", 0, 1, 0, 1);
    EXPECT_TRUE(AwWorkList.empty()) << "a zero step adds nothing instead of looping";
    AwWorkList.clear();
    vx::reset_regional_settings();
}

} // namespace
