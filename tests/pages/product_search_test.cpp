// The product search over the search lists: each filter's window on small
// search lists (tests/fixtures/search/, the heat generators' tails scrambled
// by tools/searchfiles_main.cpp), the special lines, the cap and the random
// portal pick.
#include "pages/product_search.h"

#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "core/text/text_helpers.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class ProductSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        ProgramFolder = std::string(VX_FIXTURES_DIR) + "/search/";
        // The maker lists as the catalogue gives them: number, ..., name.
        auto& s = vx::gProductSearch;
        s.HeaterMakers = {"5;;00;;;;Allgemein;;", "7;;00;;;;Kessel AG;;", "9;;00;;;;XY;;"};
        s.FlueMakers = {"5;;00;;;;Abgastechnik;;", "7;;00;;;;Keramikwerk;;"};
        s.HeaterMakersRead = s.FlueMakersRead = true;
    }
    void TearDown() override { vx::reset_all_state(); }
    // The type numbers (heat generators: field 13) or kept fields (flue
    // products: field 13) of the result lines, in list order.
    static std::vector<std::string> column(int field)
    {
        std::vector<std::string> v;
        for (const std::string& l : AwWorkList) v.push_back(f_SemiField(l, field));
        return v;
    }
    static std::vector<std::string> sorted(std::vector<std::string> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(ProductSearch, HeatGeneratorFiltersTakeTheirWindows)
{
    struct Case {
        const char* what;
        std::function<void(TUserCfg&)> set;
        std::vector<std::string> types;
    };
    const auto z = [](TZahl& v, double x) { v.Value = x; };
    const Case cases[] = {
        // 9.6 rounds to 10 and the window is widened by one: 9..21.
        {"output 10..20 kW", [&](TUserCfg& u) { z(u.WerzSuchQNUG, 10), z(u.WerzSuchQNOG, 20); }, {"1", "2", "5", "8"}},
        {"output from 10 kW only", [&](TUserCfg& u) { z(u.WerzSuchQNUG, 10); }, {"1", "2", "3", "5", "8"}},
        // 353 K: 352 K at the least, that is 79 degC; 78.4 degC fails.
        {"temperature from 353 K", [&](TUserCfg& u) { z(u.WerzSuchTWUG, 353); }, {"3", "4", "5"}},
        // An unreadable temperature fails even a window without lower bound.
        {"temperature to 353 K", [&](TUserCfg& u) { z(u.WerzSuchTWOG, 353); }, {"1", "2", "3", "8"}},
        // 0 degC typed in both bounds is no temperature filter.
        {"temperature 0 degC", [&](TUserCfg& u) { z(u.WerzSuchTWUG, 273.15), z(u.WerzSuchTWOG, 273.15), u.WerzSuchJahr.Code = 2019; },
         {"5", "8"}},
        {"diameter 0.13..0.13 m", [&](TUserCfg& u) { z(u.WerzSuchDUG, 0.13), z(u.WerzSuchDOG, 0.13); },
         {"1", "2", "3"}},
        {"draught 5..10 Pa", [&](TUserCfg& u) { z(u.WerzSuchPWUG, 5), z(u.WerzSuchPWOG, 10); }, {"1", "8"}},
        // Mirrored: -11..-4; -12 and -3 stay outside.
        {"draught 5..10 Pa negative",
         [&](TUserCfg& u) { z(u.WerzSuchPWUG, 5), z(u.WerzSuchPWOG, 10), u.WerzSuchPWVZ.Code = -1; }, {"2", "3"}},
        {"marker BIV", [](TUserCfg& u) { u.WerzSuchMerkmal.Code = 1; }, {"1", "5"}},
        {"marker POR", [](TUserCfg& u) { u.WerzSuchMerkmal.Code = 2; }, {"2", "3", "5"}},
        {"marker RLU", [](TUserCfg& u) { u.WerzSuchMerkmal.Code = 4; }, {"4", "5"}},
        {"marker ZUL", [](TUserCfg& u) { u.WerzSuchMerkmal.Code = 8; }, {"3", "5"}},
        {"all four markers", [](TUserCfg& u) { u.WerzSuchMerkmal.Code = 15; }, {"5"}},
        {"category 50 takes its group", [](TUserCfg& u) { u.WerzSuchKategorie.Code = 50; }, {"3", "4"}},
        {"category 52 alone", [](TUserCfg& u) { u.WerzSuchKategorie.Code = 52; }, {"3"}},
        {"fuel 20", [](TUserCfg& u) { u.WerzSuchBrennstoff.Code = 20; }, {"2", "5"}},
        {"year from 2015", [](TUserCfg& u) { u.WerzSuchJahr.Code = 2015; }, {"2", "3", "5", "8"}},
        {"maker chosen", [](TUserCfg& u) { u.WerzSuchHer[2].Code = 7; }, {"8"}},
        {"maker by reference", [](TUserCfg& u) { u.WerzSuchHerVerw[1].Text = "7"; }, {"8"}},
        // A stored empty reference reads back as a blank: no maker filter.
        {"blank maker reference",
         [](TUserCfg& u) { u.WerzSuchHerVerw[2].Text = " ", u.WerzSuchBrennstoff.Code = 20; }, {"2", "5"}},
        {"type text", [](TUserCfg& u) { u.WerzSuchFabrikat.Text = "brenn-wert"; }, {"1", "8"}},
        // The maker "XY" is too short to list: line 6 fits but never shows.
        {"fuel 10 and output 15", [&](TUserCfg& u) { u.WerzSuchBrennstoff.Code = 10, z(u.WerzSuchQNUG, 15); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::reset_all_state();
        SetUp();
        c.set(UserCfg);
        P_SearchHeaters();
        if (c.types.empty()) {
            ASSERT_EQ(AwWorkList.size(), 1u);
            EXPECT_EQ(AwWorkList[0], "-1;;00;Aw_Loe;;;T1770;;;");
            continue;
        }
        EXPECT_EQ(sorted(column(13)), c.types);
        // Running numbers 1..n, in the order the lines were read.
        EXPECT_EQ(sorted(column(1)).size(), c.types.size());
    }
}

TEST_F(ProductSearch, HeatGeneratorResultLineCarriesTheLineAndTheTail)
{
    UserCfg.WerzSuchHer[1].Code = 7;
    P_SearchHeaters();
    ASSERT_EQ(AwWorkList.size(), 1u);
    const std::string& l = AwWorkList[0];
    EXPECT_EQ(f_SemiField(l, 1), "1");
    EXPECT_EQ(f_SemiField(l, 3), "00");
    EXPECT_EQ(f_SemiField(l, 7), "Kessel AG");
    EXPECT_EQ(f_SemiField(l, 8), "Kessel 12 Brennwert");
    EXPECT_EQ(f_SemiField(l, 9), "12 kW");
    EXPECT_EQ(f_SemiField(l, 11), "10");
    EXPECT_EQ(f_SemiField(l, 12), "7");
    EXPECT_EQ(f_SemiField(l, 13), "8");
    // The tail stays scrambled as read; unscrambled its 9th field is the draught.
    const std::string tail = l.substr(l.find(";8;") + 3);
    EXPECT_EQ(f_SemiField(f_UnscrambleText(tail), 9), "8");
}

TEST_F(ProductSearch, SpecialLinesOfTheHeatGeneratorSearch)
{
    // No filter: an empty list without the empty-result line.
    P_SearchHeaters();
    EXPECT_TRUE(AwWorkList.empty());
    // A one-letter type text is no filter either.
    UserCfg.WerzSuchFabrikat.Text = "K";
    P_SearchHeaters();
    EXPECT_TRUE(AwWorkList.empty());
    // A missing list: empty, no special line.
    UserCfg.WerzSuchKategorie.Code = 10;
    ProgramFolder = std::string(VX_FIXTURES_DIR) + "/nowhere/";
    P_SearchHeaters();
    EXPECT_TRUE(AwWorkList.empty());
}

TEST_F(ProductSearch, HeatGeneratorSearchStopsAtTheCap)
{
    const std::filesystem::path folder = std::filesystem::path(VX_TEST_TMP) / "product_search_cap";
    std::filesystem::create_directories(folder);
    {
        std::ofstream f(folder / "vbx_WSRC.txt", std::ios::binary);
        for (int i = 1; i <= vx::kHeaterSearchCap + 1; ++i)
            f << "2005;10;" << i << ";Kessel " << i << ";;10;15;;60;;130;2010;;" << f_ScrambleText("x;1;2;3;4;5;6;7;5")
              << "\r\n";
    }
    ProgramFolder = folder.string() + "/";
    UserCfg.WerzSuchKategorie.Code = 10;
    P_SearchHeaters();
    ASSERT_EQ(AwWorkList.size(), static_cast<std::size_t>(vx::kHeaterSearchCap + 2));
    EXPECT_EQ(AwWorkList[vx::kHeaterSearchCap], "-2");
    EXPECT_EQ(AwWorkList.back(), "999999;;00;;;;MAXIMUM 5000 ITEMS");
    // The 5001st line was never read.
    for (int i = 0; i < vx::kHeaterSearchCap; ++i) ASSERT_NE(f_SemiField(AwWorkList[i], 13), "5001");
    std::filesystem::remove_all(folder);
}

TEST_F(ProductSearch, FlueProductFiltersAcceptTheBetterClasses)
{
    struct Case {
        const char* what;
        std::function<void(TUserCfg&)> set;
        std::vector<std::string> kept; // field 13: the third field, kept
    };
    const Case cases[] = {
        // The repeated "Alpha" right after the first one is listed once; the
        // one after "Gamma" again.
        {"pressure N", [](TUserCfg& u) { u.SchoSuchNPH.Code = 1; }, {"11", "13", "14", "15"}},
        {"pressure P", [](TUserCfg& u) { u.SchoSuchNPH.Code = 2; }, {"13", "14"}},
        {"pressure H", [](TUserCfg& u) { u.SchoSuchNPH.Code = 3; }, {"14"}},
        {"condensate D", [](TUserCfg& u) { u.SchoSuchDW.Code = 1; }, {"11", "13", "14", "15", "16"}},
        {"condensate W", [](TUserCfg& u) { u.SchoSuchDW.Code = 2; }, {"13", "16"}},
        {"soot fire O", [](TUserCfg& u) { u.SchoSuchSO.Code = 1; }, {"11", "13", "14", "15"}},
        {"soot fire G", [](TUserCfg& u) { u.SchoSuchSO.Code = 3; }, {"13", "14"}},
        {"temperature class from 673 K", [](TUserCfg& u) { u.SchoSuchT.Value = 673; }, {"11", "14", "15"}},
        {"category 30002", [](TUserCfg& u) { u.SchoSuchKategorie.Code = 30002; }, {"13"}},
        {"maker 7", [](TUserCfg& u) { u.SchoSuchHersteller.Code = 7; }, {"14"}},
        {"marker POR", [](TUserCfg& u) { u.SchoSuchMerkmal.Code = 2; }, {"11", "14"}},
        {"markers POR and ZUL", [](TUserCfg& u) { u.SchoSuchMerkmal.Code = 10; }, {"14"}},
        {"second approval", [](TUserCfg& u) { u.SchoSuchZulassung.Text = "ce 0036"; }, {"13"}},
        // A two-letter approval is no approval: "AB" is not searched.
        {"short approval ignored", [](TUserCfg& u) { u.SchoSuchZulassung.Text = "AB"; }, {}},
        {"type text", [](TUserCfg& u) { u.SchoSuchFabrikat.Text = "edel stahl"; }, {"13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::reset_all_state();
        SetUp();
        c.set(UserCfg);
        P_SearchFlueProducts();
        if (c.kept.empty()) {
            ASSERT_EQ(AwWorkList.size(), 1u);
            EXPECT_EQ(AwWorkList[0], "-1;;00;Aw_Loe;;;T1770;;;");
            continue;
        }
        EXPECT_EQ(sorted(column(13)), c.kept);
    }
}

TEST_F(ProductSearch, FlueResultLineAndSpecialLines)
{
    UserCfg.SchoSuchHersteller.Code = 7;
    P_SearchFlueProducts();
    ASSERT_EQ(AwWorkList.size(), 1u);
    const std::string& l = AwWorkList[0];
    EXPECT_EQ(f_SemiField(l, 7), "Keramikwerk");
    EXPECT_EQ(f_SemiField(l, 8), "Gamma - Keramik - 160");
    EXPECT_EQ(f_SemiField(l, 9), "T600 H D 3 G");
    EXPECT_EQ(f_SemiField(l, 11), "1");
    EXPECT_EQ(f_SemiField(l, 12), "7");
    EXPECT_EQ(f_SemiField(l, 14), "Z-7.3-300");
    EXPECT_EQ(f_SemiField(l, 18), "T600 H D 3 G");
    // Searching an approval shows it in place of the classes.
    UserCfg.SchoSuchHersteller.Code = -1;
    UserCfg.SchoSuchZulassung.Text = "Z-7.3";
    P_SearchFlueProducts();
    ASSERT_EQ(AwWorkList.size(), 1u);
    EXPECT_EQ(f_SemiField(AwWorkList[0], 9), "Z-7.3-300");

    // No filter: empty; a missing list: the empty-result line.
    vx::reset_all_state();
    SetUp();
    P_SearchFlueProducts();
    EXPECT_TRUE(AwWorkList.empty());
    UserCfg.SchoSuchNPH.Code = 1;
    ProgramFolder = std::string(VX_FIXTURES_DIR) + "/nowhere/";
    P_SearchFlueProducts();
    EXPECT_EQ(AwWorkList, std::vector<std::string>{"-1;;00;Aw_Loe;;;T1770;;;"});
}

TEST(ProductSearchNumbers, RoundingAndUnreadableNumbers)
{
    struct Case {
        double x;
        int r;
    };
    for (const Case& c : {Case{9.6, 10}, Case{9.5, 10}, Case{9.4, 9}, Case{-11.5, -12}, Case{-11.4, -11},
                          Case{-0.4, 0}}) {
        EXPECT_EQ(vx::search_round(c.x), c.r) << c.x;
    }
    EXPECT_EQ(vx::search_number(" 12.5 "), 12.5);
    for (const char* bad : {"", "abc", "1,5", "12x", "nan"}) EXPECT_EQ(vx::search_number(bad), -1) << bad;
    EXPECT_EQ(vx::search_fields("a;b;c;d", 3), (std::vector<std::string>{"a", "b", "c;d"}));
    EXPECT_EQ(vx::search_fields("a", 3), (std::vector<std::string>{"a", "", ""}));
}

TEST_F(ProductSearch, RandomPortalPickTakesOnlyPortalLinesOfCategoryAndMaker)
{
    std::vector<std::uint32_t> asked;
    vx::gProductSearch.PortalPick = [&asked](std::uint32_t n) {
        asked.push_back(n);
        return n - 1; // the last kept line
    };
    struct Case {
        int category, maker;
        bool found;
        std::uint32_t kept;
        int category2, maker2, type;
    };
    for (const Case& c : {
             Case{0, 0, true, 3, 30, 5, 5},    // portal lines 2, 3, 5
             Case{50, 0, true, 1, 52, 5, 3},   // the group 50
             Case{20, 5, true, 1, 20, 5, 2},
             Case{10, 0, false, 0, 10, 0, -7}, // no portal line of category 10
             Case{0, 7, false, 0, 0, 7, -7},   // maker 7 has none
         }) {
        SCOPED_TRACE(c.category * 100 + c.maker);
        asked.clear();
        std::int32_t category = c.category, maker = c.maker, type = -7;
        EXPECT_EQ(f_RandomPortalHeater(category, maker, type), c.found);
        EXPECT_EQ(category, c.category2);
        EXPECT_EQ(maker, c.maker2);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(asked, c.found ? std::vector<std::uint32_t>{c.kept} : std::vector<std::uint32_t>{});
    }
    // Flue products: category by its number (code modulo 10000).
    std::int32_t category = 30001, maker = 0, type = 0;
    ASSERT_TRUE(f_RandomPortalChimney(category, maker, type));
    EXPECT_EQ(asked.back(), 3u); // the two Alpha lines and Gamma
    EXPECT_EQ(category, 1);
    EXPECT_EQ(maker, 7);
    EXPECT_EQ(type, 14);
    // The pick without an injected generator stays among the kept lines.
    vx::gProductSearch.PortalPick = nullptr;
    category = 50, maker = 0, type = 0;
    ASSERT_TRUE(f_RandomPortalHeater(category, maker, type));
    EXPECT_EQ(type, 3);
}

} // namespace
