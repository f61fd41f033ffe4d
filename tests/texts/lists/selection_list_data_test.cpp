// The shipped selection lists, compiled and read back with the shipped
// language file: every list the program addresses by id exists in German and
// English, the codes the program relies on are present, and no row text is
// left with an unresolved reference.
#include "core/base/cp1252.h"
#include "core/codes/codes.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

// Every list id of the selection-list file that the program reads.
const std::int32_t kListIds[] = {
    104,   200,   1110,  1210,  1240,  1242,  1246,  1248,  1265,  1311,  1312,  1321,  1322,  1330,  1331,
    1332,  1431,  1631,  3140,  4030,  4032,  4051,  4142,  4143,  6010,  6020,  6050,  6200,  6201,  6202,
    8012,  8013,  8014,  8016,  8130,  8152,  8170,  8500,  8510,  8511,  8512,  8540,  8630,  8632,  8634,
    8636,  8680,  8681,  8682,  9270,  11010, 11020, 11040, 11080, 11090, 11110, 11140, 11220, 11410, 12000,
    13320, 16605, 20100, 38012, 38014, 38630, 38634, 38636, 78012, 78014, 88012, 88014, 4100,
};

// Codes that defaults, migrations and checks of the program rely on.
const std::pair<std::int32_t, std::vector<std::int32_t>> kReliedCodes[] = {
    {104, {1, 2, 3}},
    {200, {1, 2, 3, 4, 5, 6, 7, 9, 111, 113, 131, 133}},
    {1110, {1, 2, 23}},
    {1210, {1, 999999}},
    {1240, {1}},
    {1242, {1}},
    {1246, {1}},
    {1248, {1}},
    {1265, {-1, 1}},
    {1311, {111, 211}},
    {1312, {112, 212}},
    {1321, {121, 221}},
    {1322, {122, 222}},
    {1330, {1}},
    {1331, {1}},
    {1332, {1}},
    {1431, {1}},
    {1631, {-1, 1}},
    {3140, {10, 11, 12}},
    {4030, {1, 2, 12}},
    {4032, {1, 2}},
    {4051, {1, 2, 3, 4}},
    {4142, {11, 12, 21, 22, 23, 24, 25, 26}},
    {4143, {11, 21}},
    {6010, {-1, 10, 16, 20, 26, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54, 57, 58, 59, 60, 65,
            70, 71, 75, 80, 90, 91, 99, 100}},
    {6050, {10, 11, 12, 13, 14, 15, 20, 21, 25, 30, 31, 40, 50, 60, 70, 80, 81, 85, 86, 90, 101, 102}},
    {6200, {1, 2, 3, 4}},
    {6201, {4}},
    {6202, {4}},
    {8012, {30001}},
    {8014, {30001, 30002, 31001, 31002, 36000, 36001, 36002, 36100, 38000, 38100, 39000}},
    {8130, {10, 11, 20, 21, 30, 31, 32, 40, 41}},
    {8152, {1, 2}},
    {8170, {1, 2, 3}},
    {8500, {-1, 1, 2}},
    {8512, {-1, 200, 211, 700, 110, 150, 510, 14404, 14435, 14539, 14571}},
    {8540, {500, 501, 520, 530}},
    {8630, {1, 2, 3, 11, 21, 24, 27, 45, 49, 50, 51, 53, 56, 59, 70, 71, 80, 83}},
    {8634, {50, 56}},
    {8636, {2}},
    {8680, {1}},
    {8681, {63, 68}},
    {8682, {68}},
    {11010, {1, 2, 3}},
    {11020, {200}},
    {11040, {1}},
    {11080, {100}},
    {11090, {7}},
    {11110, {-1, 1}},
    {11140, {-1, 1}},
    {11220, {-1, 1}},
    {11410, {-1, 0}},
    {16605, {1, 2}},
};

class SelectionListData : public ::testing::Test {
public:
    std::filesystem::path dir;

    void SetUp() override
    {
        // One folder per test: CTest runs the tests of this suite in parallel.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "texts_lists_data" / info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ProgramFolder = dir.string() + "/";
        vx::reset_datafiles_state();
        vx::reset_texts_state();
        vx::reset_working_records();
        for (const char* name : {"texts/vbx_LNG.CSV", "texts/vbx_DLK.CSV", "texts/vbx_MLD.CSV", "lists/vbx_AWL.CSV",
                                 "lists/vbx_ZUL.TXT"}) {
            std::vector<std::string> messages;
            ASSERT_TRUE(vx::compile_source_file(std::string(VX_SOURCE_DIR) + "/data/" + name, dir.string(), messages))
                << name << ": " << (messages.empty() ? "" : messages.back());
        }
    }
    void TearDown() override
    {
        vx::reset_texts_state();
        vx::reset_working_records();
    }

    void load(int language)
    {
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
    }
};

TEST_F(SelectionListData, EveryListIsPresentWithResolvedTextsInBothLanguages)
{
    const std::regex placeholder("S[0-9]{4}");
    for (int language : {1, 2}) {
        load(language);
        for (std::int32_t id : kListIds) {
            bool fromDataFile = true;
            const auto rows = vx::list_rows(id, fromDataFile);
            EXPECT_FALSE(fromDataFile) << id;
            EXPECT_FALSE(rows.empty()) << "list " << id;
            std::set<long long> values;
            for (const std::string& row : rows) {
                TAuswRec rec;
                P_ParseCatalogueLine(row, 0, true, rec);
                ASSERT_FALSE(f_IsUndefined(rec.Value)) << id << ": " << row;
                EXPECT_TRUE(values.insert(static_cast<long long>(rec.Value)).second) << id << ": " << row;
                const std::string text = f_AuswRecText(rec);
                EXPECT_FALSE(text.empty()) << id << ": " << row;
                EXPECT_EQ(text.find('$'), std::string::npos) << id << ": " << text;
                EXPECT_EQ(text.find('*'), std::string::npos) << id << ": " << text;
                EXPECT_FALSE(std::regex_search(text, placeholder)) << id << ": " << text;
            }
        }
    }
}

TEST_F(SelectionListData, CodesTheProgramReliesOn)
{
    load(1);
    for (const auto& [id, codes] : kReliedCodes)
        for (std::int32_t code : codes) {
            const std::string line = f_CatalogueLineByNumber(code, id);
            if (code > 0) {
                EXPECT_FALSE(line.empty()) << "list " << id << " code " << code;
            } else {
                EXPECT_NE(f_AuswahlText(TAuswahl{'A', 0, code, ""}, {id}), "?") << "list " << id << " code " << code;
            }
        }
    // Each fuel row carries the fuel's catalogue letter as its code set, so a
    // category's allowed letters filter the fuel list.
    bool fromDataFile = false;
    for (const auto& row : vx::list_rows(6050, fromDataFile)) {
        TAuswRec rec;
        P_ParseCatalogueLine(row, 0, true, rec);
        const auto code = static_cast<std::int32_t>(rec.Value);
        if (code == 90) continue; // "other fuel": offered only unfiltered
        EXPECT_EQ(rec.CodeSet, f_FuelLetter(code)) << code;
    }
    std::string text;
    P_AuswahlTextFiltered(TAuswahl{'A', 0, 85, ""}, {6050}, text, "+HP");
    EXPECT_EQ(text, "Holzpellets");
    P_AuswahlTextFiltered(TAuswahl{'A', 0, 85, ""}, {6050}, text, "+EL");
    EXPECT_EQ(text, "Erdgas LL"); // pellets filtered out: the nearest lower gas row
}

TEST_F(SelectionListData, DisplayTextsInGermanAndEnglish)
{
    struct Case {
        std::int32_t id, code;
        const char8_t* de;
        const char8_t* en;
    } cases[] = {
        {6010, 80, u8"Offener Kamin", u8"Open fireplace"},
        {6010, 91, u8"Grundofen", u8"Masonry heater"},
        {6050, 20, u8"Erdgas E", u8"Natural gas E"},
        {8014, 36001, u8"Abgasleitung im Schacht", u8"Flue pipe in a shaft"},
        {8130, 30, u8"H1 - \u00dcberdruck bis 5000 Pa", u8"H1 - positive pressure up to 5000 Pa"},
        {3140, 11, u8"\u00d6sterreich", u8"Austria"},
        {1311, 211, u8"DIN EN 13384-1", u8"DIN EN 13384-1"},
        {4100, 2, u8"Ja", u8"Yes"},
        {1631, 4, u8"4", u8"4"},
        {8540, 520, u8"Luftspalt, hinterl\u00fcftet (Gleichstrom)", u8"Ventilated air gap (co-current)"},
    };
    auto cp = [](const char8_t* s) { return vx::utf8_to_cp1252(reinterpret_cast<const char*>(s)); };
    for (int language : {1, 2}) {
        load(language);
        for (const auto& c : cases)
            EXPECT_EQ(f_AuswahlText(TAuswahl{'A', 0, c.code, ""}, {c.id}), cp(language == 1 ? c.de : c.en))
                << c.id << "/" << c.code;
    }
}

} // namespace
