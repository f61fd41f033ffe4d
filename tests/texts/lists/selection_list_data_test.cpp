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
#include "texts/captions/heater_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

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
    {11220, {-1, 21, 40}},
    {11410, {-1, 0}},
    {16605, {1, 2}},
};

// The lists the program names and the row codes each must hold, as kept in
// tools/texts/required_lists.txt ("id: codes", a..b a range).
std::map<std::int32_t, std::vector<std::int32_t>> required_lists()
{
    std::map<std::int32_t, std::vector<std::int32_t>> lists;
    // If the file cannot be opened, the loop below does not run and the map stays empty. The tests
    // that use the map check its content first, so this ends in a failure and not in a pass with
    // nothing compared.
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/tools/texts/required_lists.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        // The entry is created even when no codes follow the colon, so such a list is still
        // required to exist. A second line with the same id adds its codes to the first.
        auto& codes = lists[std::stoi(line.substr(0, colon))];
        std::istringstream words(line.substr(colon + 1));
        for (std::string w; words >> w;) {
            // A word is either one code or a range with both ends included: "10..14" gives from 10
            // and to 14 and adds 10, 11, 12, 13 and 14. For a plain "7" the search finds no dots,
            // substr takes the whole word, and from and to are both 7. Negative codes work as
            // well, since stoi reads the sign.
            const auto dots = w.find("..");
            const int from = std::stoi(w.substr(0, dots));
            const int to = dots == std::string::npos ? from : std::stoi(w.substr(dots + 2));
            for (int c = from; c <= to; ++c) codes.push_back(c);
        }
    }
    return lists;
}

// The value of every row of a list, in file order.
std::vector<double> row_values(std::int32_t id)
{
    // list_rows needs this as an output argument; its answer is not used here.
    bool fromDataFile = false;
    std::vector<double> values;
    for (const std::string& row : vx::list_rows(id, fromDataFile)) {
        // A fresh record per row keeps fields of the previous row from showing through. Codes that
        // occur twice stay twice in the result.
        TAuswRec rec;
        P_ParseCatalogueLine(row, 0, true, rec);
        values.push_back(rec.Value);
    }
    return values;
}

// SetUp compiles the shipped sources into a folder of its own for each test and points
// ProgramFolder there, but it loads nothing. Each test has to call load() with a language before
// it reads a list; calling it again switches the language on the same compiled files.
class SelectionListData : public ::testing::Test {
public:
    std::filesystem::path dir;

    void SetUp() override
    {
        // One folder per test: CTest runs the tests of this suite in parallel.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "texts_lists_data" / info->name();
        // What an earlier run left behind is removed first, so a test cannot pass on stale
        // compiled files. TearDown leaves the folder in place, which allows a look at the files
        // after a failure.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // ProgramFolder ends with a slash, while the compiler call below gets the same folder
        // without one.
        ProgramFolder = dir.string() + "/";
        vx::reset_datafiles_state();
        vx::reset_texts_state();
        vx::reset_working_records();
        for (const char* name : {"texts/vbx_LNG.CSV", "texts/vbx_DLK.CSV", "texts/vbx_MLD.CSV", "lists/vbx_AWL.CSV",
                                 "lists/vbx_ZUL.TXT"}) {
            // The messages are collected per file, so the last one printed on a failure belongs to
            // the file named. A failed ASSERT in SetUp also keeps the test body from running.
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

    // The language is set before the two readers run, so that both work with it: the language file
    // first, then the selection lists. ASSERT works here because the function returns void; it
    // leaves only load(), and the calling test goes on.
    void load(int language)
    {
        UserCfg.Sprache.Code = language;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
    }
};

TEST_F(SelectionListData, EveryListIsPresentWithResolvedTextsInBothLanguages)
{
    // A reference that was not replaced by its text would show as an S with four digits, for
    // example S0123.
    const std::regex placeholder("S[0-9]{4}");
    for (int language : {1, 2}) {
        load(language);
        // The lists the program names, and every block the file holds.
        std::set<std::int32_t> ids(std::begin(kListIds), std::end(kListIds));
        // Three sources are merged: the fixed ids above, the ids of the requirements file and the
        // blocks in the loaded file. The set removes the overlap, so each list is checked once per
        // language.
        for (const auto& [id, codes] : required_lists()) ids.insert(id);
        // The fixed ids alone are far fewer than 300, so this fails when the requirements file was
        // not read.
        ASSERT_GT(ids.size(), 300u);
        // A block starts with a line such as "#;4711;Test list". Skipping two characters leaves
        // "4711;Test list", and stoi stops at the semicolon, which gives 4711. AwlList is filled
        // by load(), so this has to come after it.
        for (const std::string& line : AwlList)
            if (!line.empty() && line[0] == '#') ids.insert(static_cast<std::int32_t>(std::stoi(line.substr(2))));
        for (std::int32_t id : ids) {
            // Starting with true makes the check below meaningful: it passes only if list_rows
            // really sets the flag to false.
            bool fromDataFile = true;
            const auto rows = vx::list_rows(id, fromDataFile);
            EXPECT_FALSE(fromDataFile) << id;
            EXPECT_FALSE(rows.empty()) << "list " << id << " is missing";
            // The set finds repeated codes: insert reports false in second when the value is
            // already there. A code has to be unique within its list, but may occur again in
            // another one.
            std::set<double> values;
            for (const std::string& row : rows) {
                TAuswRec rec;
                P_ParseCatalogueLine(row, 0, true, rec);
                // A row without a readable number ends the test here, before its value goes into
                // the set.
                ASSERT_FALSE(f_IsUndefined(rec.Value)) << id << ": " << row;
                EXPECT_TRUE(values.insert(rec.Value).second) << "list " << id << " holds the code twice: " << row;
                const std::string text = f_AuswRecText(rec);
                EXPECT_FALSE(text.empty()) << id << ": " << row;
                // The characters $, * and | belong to the stored form of a text. Each of them left
                // in a display text means that a reference or a choice between forms was not
                // resolved.
                EXPECT_EQ(text.find('$'), std::string::npos) << id << ": " << text;
                EXPECT_EQ(text.find('*'), std::string::npos) << id << ": " << text;
                EXPECT_EQ(text.find('|'), std::string::npos) << id << ": " << text;
                EXPECT_FALSE(std::regex_search(text, placeholder)) << id << ": " << text;
            }
        }
    }
}

TEST_F(SelectionListData, EveryNamedListHoldsTheCodesItsTablesName)
{
    load(1);
    const auto lists = required_lists();
    // Three ids known to be in the file are asked for first. Without this an empty map would let
    // the loop below run zero times and the test pass.
    ASSERT_TRUE(lists.count(6010) && lists.count(8630) && lists.count(4050));
    for (const auto& [id, codes] : lists) {
        // The values are doubles, and the codes are converted for the search. Whole numbers of
        // this size are exact in a double, so comparing with == is fine here.
        const std::vector<double> values = row_values(id);
        EXPECT_FALSE(values.empty()) << "list " << id << " is missing";
        for (std::int32_t code : codes)
            EXPECT_NE(std::find(values.begin(), values.end(), static_cast<double>(code)), values.end())
                << "list " << id << " lacks the code " << code;
    }
}

TEST_F(SelectionListData, CodesTheProgramReliesOn)
{
    load(1);
    for (const auto& [id, codes] : kReliedCodes)
        for (std::int32_t code : codes) {
            const std::string line = f_CatalogueLineByNumber(code, id);
            // Positive codes are looked up as a row by number. Codes of 0 and below, such as -1 in
            // list 1265 or 0 in list 11410, are checked by their text instead, where "?" is the
            // answer for an unknown code.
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
    // The same code 85 is asked for under two filters. "+HP" lets the pellet row through and its
    // own text comes back. "+EL" removes that row, so the answer is the text of the nearest lower
    // row still allowed, not an empty text and not "?".
    P_AuswahlTextFiltered(TAuswahl{'A', 0, 85, ""}, {6050}, text, "+HP");
    EXPECT_EQ(text, "Holzpellets");
    P_AuswahlTextFiltered(TAuswahl{'A', 0, 85, ""}, {6050}, text, "+EL");
    EXPECT_EQ(text, "Erdgas LL"); // pellets filtered out: the nearest lower gas row
}

// A T-piece chosen at a junction brings the angle its name and picture say
// into the angle row, as on the fitting rows of the pipes.
TEST_F(SelectionListData, TPiecesAtJunctionsBringTheirAngle)
{
    load(1);
    // Codes 45 to 49 have to be present with a W_T picture in all three lists; a row without one
    // ends the test, because the cutting below needs a valid position.
    for (std::int32_t list : {8630, 8636, 38636})
        for (int code = 45; code <= 49; ++code) {
            const std::string line = f_CatalogueLineByNumber(code, list);
            const std::size_t pic = line.find(";W_T");
            ASSERT_NE(pic, std::string::npos) << list << ": " << line;
            // The angle is the part between ";W_T" and the next semicolon. In ";W_T60;" that
            // semicolon stands 6 places after pic, so 6 - 4 = 2 characters are taken, "60". The
            // search starts at pic + 1 because pic itself is a semicolon.
            const std::string angle = line.substr(pic + 4, line.find(';', pic + 1) - pic - 4);
            const std::string tail = ";" + angle + ";*";
            // The row has to end with the angle and a star, for example ";60;*". The length is
            // compared first because the subtraction is unsigned and would wrap round to a huge
            // start position for a short row.
            EXPECT_TRUE(line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                << list << ": " << line;
        }
}

// The supply-air and exhaust-air ways a room's list offers: the room pages
// filter with "1" (supply) or "A" (exhaust) for the installation room and
// with "123456789" for the other rooms; ducts and the supply-air fan belong to
// the installation room, an opening to the outside to every room.
TEST_F(SelectionListData, EveryRoomIsOfferedItsAirWays)
{
    load(1);
    struct Case {
        std::int32_t List;
        const char* Filter;
        std::vector<std::int32_t> Codes;
    };
    // The codes stand in file order, not sorted, so 13 comes before 4. The vectors are compared as
    // a whole: a missing row, an extra row and a changed order all fail. In list 11110 the codes
    // 3, 13 and 4 are for the installation room only; in 11140 code 4 is offered to the other
    // rooms too, but 13 and 23 are not.
    const Case cases[] = {
        {11110, "1", {-1, 1, 2, 3, 13, 4}},
        {11110, "123456789", {-1, 1, 2}},
        {11140, "A", {-1, 1, 2, 13, 23, 4}},
        {11140, "123456789", {-1, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        bool fromDataFile = false;
        std::vector<std::int32_t> offered;
        for (const std::string& row : vx::list_rows(c.List, fromDataFile)) {
            TAuswRec rec;
            P_ParseCatalogueLine(row, 0, true, rec);
            // The test applies the filter to each row itself and keeps the rows in the order in
            // which list_rows gives them.
            if (f_CatalogueCodeMatches(c.Filter, rec.CodeSet)) offered.push_back(static_cast<std::int32_t>(rec.Value));
        }
        EXPECT_EQ(offered, c.Codes) << c.List << " filtered by " << c.Filter;
    }
}

TEST_F(SelectionListData, DisplayTextsInGermanAndEnglish)
{
    // Each row names a list, a code and the exact text expected in both languages. f_AuswahlText
    // falls back to a lower row when a code is missing, so comparing the full text also shows that
    // the right row answered.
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
        // One row of every list that a page, the printout or a letter field reads.
        {200, 2, u8"Oval", u8"Oval"},
        {1110, 2, u8"Englisch", u8"English"},
        {1312, 212, u8"DIN EN 13384-2", u8"DIN EN 13384-2"},
        {1321, 221, u8"DIN EN 13384-1 (Industrieanlagen)", u8"DIN EN 13384-1 (industrial installations)"},
        {1322, 222, u8"DIN EN 13384-2 (Industrieanlagen)", u8"DIN EN 13384-2 (industrial installations)"},
        {1330, 2, u8"Nach Technischer Regel Gasinstallation", u8"By the technical rule for gas installations"},
        {1430, 2, u8"Zwischenablage, f\u00fcnf Zeilen", u8"Clipboard, five lines"},
        {1431, 2, u8"In der Adressdatei", u8"In the address file"},
        {2220, 2, u8"Der Fehlerbericht", u8"The error report"},
        {2230, 200, u8"Frage zum Programm", u8"Question about the program"},
        {4020, 202, u8"2, davon 1 seitlich und zuletzt 1 gerade angeschlossen", u8"2, 1 joining from the side and the last straight"},
        {4030, 2, u8"\u00dcberdruck", u8"Positive pressure"},
        {4050, 2, u8"An der Au\u00dfenwand", u8"On the outer wall"},
        {4120, 2, u8"Raumluftunabh\u00e4ngig, Verbrennungsluft von au\u00dfen", u8"Room-sealed, combustion air from outside"},
        {4380, 90, u8"Offene M\u00fcndung", u8"Open outlet"},
        {4660, 12, u8"Im Anschlussst\u00fcck der Abgasanlage", u8"In the base of the chimney"},
        {6020, 16, u8"\u00d6l-Motor (Blockheizkraftwerk)", u8"Oil engine (combined heat and power)"},
        {6200, 2, u8"Zwei Seiten offen", u8"Open on two sides"},
        {6202, 2, u8"Korbbogen", u8"Basket arch"},
        {6695, 30, u8"Grundofen, schwere Bauart", u8"Masonry heater, heavy construction"},
        {6712, 25, u8"Luftzahl 2,8 (Holz) / 2,0 (Kohle)", u8"Air ratio 2.8 (wood) / 2.0 (coal)"},
        {6770, 2, u8"2", u8"2"},
        {6780, 30, u8"30 %", u8"30 %"},
        {8012, 30002, u8"Abgasleitung doppelwandig, ged\u00e4mmt", u8"Double-wall flue pipe, insulated"},
        {8170, 2, u8"2 - Gas, \u00d6l, Holz", u8"2 - gas, oil, wood"},
        {8500, 2, u8"Als Ganzes", u8"As a whole"},
        {8511, 112, u8"W\u00e4rmedurchlasswiderstand 0,12 m\u00b2K/W", u8"Thermal resistance 0.12 m\u00b2K/W"},
        {8512, 101, u8"Keramik", u8"Ceramic"},
        {8514, 101, u8"Keramik", u8"Ceramic"},
        {8630, 24, u8"Segmentbogen, 3 Segmente, eng (Zeta 0,25)", u8"Segmented bend, 3 segments, tight (zeta 0.25)"},
        {8636, 49, u8"Abzweig 90\u00b0", u8"Branch 90\u00b0"},
        {8680, 2, u8"Symmetrisch", u8"Symmetrical"},
        {8682, 63, u8"Hosenst\u00fcck 45\u00b0", u8"Breeching 45\u00b0"},
        {8683, 63, u8"Hosenst\u00fcck 45\u00b0", u8"Breeching 45\u00b0"},
        {8825, 125, u8"An einer Seite (25 %)", u8"On one side (25 %)"},
        {9010, 101, u8"Drucker, Layout 1", u8"Printer, layout 1"},
        {9010, 400, u8"Bericht", u8"Report"},
        {9112, 2, u8"Kursiv", u8"Italic"},
        {11010, 2, u8"Aufstellraum mit Nebenraum", u8"Installation room with an adjoining room"},
        {11020, 200, u8"Einfamilienhaus", u8"Detached house"},
        {11040, 2, u8"K\u00fcche", u8"Kitchen"},
        {11080, 200, u8"B\u00fcrogeb\u00e4ude", u8"Office building"},
        {11090, 2, u8"Freistehend, zweigeschossig", u8"Detached, two storeys"},
        {11110, 2, u8"\u00d6ffnung ins Freie", u8"Opening to the outside"},
        {11140, 2, u8"Abluft\u00f6ffnung ins Freie", u8"Exhaust-air opening to the outside"},
        {11220, 21, u8"T\u00fcr ohne Dichtung, Spalt 10 mm", u8"Unsealed door, 10 mm gap"},
        {11410, 21, u8"Abluft-W\u00e4schetrockner", u8"Vented tumble dryer"},
        {16605, 2, u8"Im Freien", u8"Outdoors"},
        {17002, 1, u8"Feste Brennstoffe", u8"Solid fuels"}, // fuel group 1 is the solid fuels
        {17002, 2, u8"Fl\u00fcssige und gasf\u00f6rmige Brennstoffe", u8"Liquid and gaseous fuels"},
        {17023, 1001, u8"1\u00b0", u8"1\u00b0"},
        {17025, 1010, u8"10\u00b0", u8"10\u00b0"},
        {17050, 2, u8"Af", u8"Af"},
    };
    // The expected texts are UTF-8 literals, while the program's texts are in code page 1252, so
    // they are converted before the comparison. The cast is needed because char8_t is a type of
    // its own; reading its bytes as char is allowed.
    auto cp = [](const char8_t* s) { return vx::utf8_to_cp1252(reinterpret_cast<const char*>(s)); };
    for (int language : {1, 2}) {
        load(language);
        for (const auto& c : cases)
            EXPECT_EQ(f_AuswahlText(TAuswahl{'A', 0, c.code, ""}, {c.id}), cp(language == 1 ? c.de : c.en))
                << c.id << "/" << c.code;
    }
}

// The category codes of the heat-generator texts: a family differs in the tens
// digit by fuel, oil in the tens 10, 30 and 60, gas in 20, 40 and 70, solid
// fuel in 50. Every category list of an edition offers each code under a
// text that names the right fuel.
TEST_F(SelectionListData, CategoryListsFollowTheFuelOfTheTensDigit)
{
    // Any marks a code whose text is not held to one fuel. It is used even in the fifties, for 52,
    // 54 and 57 to 59, where the tens digit alone would say solid fuel.
    enum Fuel { Oil, Gas, Solid, Any };
    const struct {
        std::int32_t code;
        Fuel fuel;
    } table[] = {
        {10, Oil}, {16, Oil}, {20, Gas}, {26, Gas}, {30, Oil}, {31, Oil}, {32, Oil}, {33, Oil}, {34, Oil},
        {40, Gas}, {41, Gas}, {42, Gas}, {43, Gas}, {44, Gas}, {50, Solid}, {51, Solid}, {52, Any}, {53, Solid},
        {54, Any}, {57, Any}, {58, Any}, {59, Any}, {60, Oil}, {65, Oil}, {70, Gas}, {75, Gas}, {80, Any},
        {91, Any}, {100, Any},
    };
    for (int language : {1, 2}) {
        load(language);
        // The German word is written as \xD6l, the code page 1252 form of the loaded texts. No
        // split is needed, since l is not a hex digit.
        const std::string oil = language == 1 ? "\xD6l" : "oil";
        const std::string gas = "gas";
        const std::string solid = language == 1 ? "fest" : "solid";
        // Each of the four lists has to hold all codes of the table; one that lacks a code fails
        // the first check or the wording checks after it.
        for (std::int32_t list : {6010, 6012, 36010, 6020}) {
            for (const auto& [code, fuel] : table) {
                const std::string text = f_AuswahlText(TAuswahl{'A', 0, code, ""}, {list});
                EXPECT_NE(text, "?") << list << "/" << code;
                const bool namesOil = vx::find_nocase(text, oil) != std::string::npos;
                // This finds the letters anywhere in a word, so "Abgas" counts as naming gas as
                // well. An oil or solid-fuel text in these lists therefore must not contain such a
                // word.
                const bool namesGas = vx::find_nocase(text, gas) != std::string::npos;
                const bool namesSolid = vx::find_nocase(text, solid) != std::string::npos;
                // Oil and gas exclude each other, so a text naming both fails for either fuel. A
                // solid-fuel text must name neither. For Any the result is true whatever the text
                // says, and only the check against "?" counts.
                const bool right = fuel == Oil   ? namesOil && !namesGas
                                   : fuel == Gas ? namesGas && !namesOil
                                   : fuel == Solid ? namesSolid && !namesOil && !namesGas
                                                   : true;
                EXPECT_TRUE(right) << list << "/" << code << ": " << text;
                // The list names a category as its caption does; the engine,
                // the solid-fuel inserts and the cooker keep their own wording.
                if (code != 16 && (code < 52 || code > 54)) {
                    EXPECT_EQ(text, f_WerzCategoryText(code)) << list << "/" << code;
                }
            }
            // A category no family holds stays unknown; the nearest lower row
            // answers for it.
            EXPECT_EQ(f_AuswahlText(TAuswahl{'A', 0, 45, ""}, {list}),
                      f_AuswahlText(TAuswahl{'A', 0, 44, ""}, {list}));
        }
    }
}

} // namespace
