/*
 * Tests the parser, the sample files, the interpolation and the lookups of seven numbered masonry
 * design tables. The sample files are parsed into a TTrolTable whose row 0 and column 0 hold the
 * keys, and small helpers read it by row and column. The parser also gets altered texts built in
 * memory, and the interpolation a table filled by hand. The last two tests go through the
 * program's own tables: one reads single values, the other places a cut-off table 3 in the program
 * folder and follows the undefined value through the derivation into the pass checks.
 */
#include "modules/masonry/masonry_derivation.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_tables.h"

#include "core/environment/protocol.h"
#include "core/numbers/numeric.h"
#include "masonry_fixture.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using vx::test::kSampleTablesFolder;

// A refused file is recorded with the parser's reason but does not stop the test, so the caller
// then gets the table as the parser left it.
TTrolTable sample(int n)
{
    const std::string text = vx::testing::slurp(kSampleTablesFolder + vx::trol_table_file_name(n));
    TTrolTable t;
    std::string reason;
    EXPECT_TRUE(vx::trol_parse_table(n, text, t, reason)) << "table " << n << ": " << reason;
    return t;
}

// Values start at (1, 1), because row 0 and column 0 are keys. A negative index turns into a huge
// size_t, which at() rejects with an exception instead of reading outside the vector.
double cell(const TTrolTable& t, int i, int j) { return t.Cells.at(static_cast<std::size_t>(f_TrolTableIndex(t.NC, i, j))); }

// The row of table t whose key is `key`, without the key.
std::vector<double> row_with_key(const TTrolTable& t, double key)
{
    // Row 0 is left out: its first cell is the corner 0 and the rest are column keys.
    for (int i = 1; i < t.NR; ++i) {
        if (!f_RealEQ(cell(t, i, 0), key)) continue;
        std::vector<double> r;
        for (int j = 1; j < t.NC; ++j) r.push_back(cell(t, i, j));
        return r;
    }
    // An unknown key gives an empty vector, which equals none of the known rows, so a missing row
    // fails the comparison.
    return {};
}

// The rows the guideline's documentation quotes; the sample set must carry
// them verbatim (a transcription fault here changes every pass result).
struct known_row {
    int table;
    double key;
    // Starts at column 1: seven values for tables 1 to 5, nine for tables 6 and 7.
    std::vector<double> values;
};
const std::vector<known_row> kKnownRows = {
    {1, 100, {1.5, 5.1, 8.7, 10, 10, 10, 10}}, {1, 300, {0.3, 1.2, 2, 2.9, 3.8, 4.7, 5.6}},
    {1, 600, {0, 0.3, 0.5, 0.7, 1, 1.3, 1.5}}, {1, 900, {0, 0, 0.1, 0.2, 0.3, 0.3, 0.3}},
    {2, 100, {1.1, 2.9, 4.9, 9.2, 10, 10, 10}}, {2, 300, {0.2, 0.9, 1.7, 3, 4.9, 8, 10}},
    {2, 600, {0, 0, 0.2, 0.4, 0.8, 1.2, 1.8}}, {2, 900, {0, 0, 0, 0, 0, 0, 0}},
    {3, 100, {0.7, 1.8, 3, 5.7, 9.4, 10, 10}}, {3, 300, {0.2, 0.5, 1.1, 1.9, 3, 5, 7}},
    {3, 600, {0, 0, 0.1, 0.2, 0.5, 0.8, 1.1}}, {3, 900, {0, 0, 0, 0, 0, 0, 0}},
    {4, 100, {1.7, 4.4, 7.9, 10, 10, 10, 10}}, {4, 300, {0.4, 1.4, 2.8, 4.8, 8, 10, 10}},
    {4, 600, {0, 0.1, 0.3, 0.6, 1.2, 2, 2.9}}, {4, 900, {0, 0, 0, 0, 0, 0, 0}},
    {5, 100, {0.6, 1.7, 2.9, 5.4, 8.9, 10, 10}}, {5, 300, {0.2, 0.5, 1.1, 1.8, 2.9, 4.7, 6.8}},
    {5, 600, {0, 0, 0.1, 0.2, 0.4, 0.7, 1.1}}, {5, 900, {0, 0, 0, 0, 0, 0, 0}},
    {6, 2, {940, 950, 950, 960, 980, 1000, 1020, 1060, 1110}},
    {6, 7, {840, 850, 850, 860, 870, 890, 920, 950, 1000}},
    {6, 14, {800, 810, 810, 820, 830, 850, 870, 900, 950}},
    {7, 2, {900, 910, 920, 930, 940, 960, 980, 1020, 1080}},
    {7, 7, {810, 810, 820, 830, 840, 860, 880, 920, 960}},
    {7, 14, {770, 780, 780, 790, 800, 820, 840, 870, 920}},
};

TEST(MasonryDesignTables, SampleSetCarriesTheDocumentedRowsVerbatim)
{
    for (const known_row& k : kKnownRows) {
        const TTrolTable t = sample(k.table);
        // Vector equality compares the length and each value exactly, without a tolerance.
        EXPECT_EQ(row_with_key(t, k.key), k.values) << "table " << k.table << ", row " << k.key;
    }
    // Two missing rows would compare equal here, but row 14 of both tables is already held to
    // fixed values by the list above.
    for (int n : {6, 7}) {
        const TTrolTable t = sample(n);
        EXPECT_EQ(row_with_key(t, 13), row_with_key(t, 14)) << "table " << n;
    }
}

// Loss tables: 0..10 Pa, falling towards large sections, never falling with
// the flow; heat tables: falling with the length, never with the section.
TEST(MasonryDesignTables, SampleSetIsCappedAndMonotone)
{
    for (int n = 1; n <= 7; ++n) {
        const TTrolTable t = sample(n);
        // The key row counts too: 17 pressure rows make 18, 13 heat rows make 14. A wrong size
        // ends the test, as the loops below run on NR and NC.
        ASSERT_EQ(t.NR, n <= 5 ? 18 : 14);
        ASSERT_EQ(t.NC, n <= 5 ? 8 : 10);
        for (int i = 1; i < t.NR; ++i)
            for (int j = 1; j < t.NC; ++j) {
                const double v = cell(t, i, j);
                if (n <= 5) {
                    EXPECT_GE(v, 0.0);
                    EXPECT_LE(v, 10.0) << "table " << n << " (" << i << ", " << j << ")";
                }
                // Column 0 is a key, so the comparison to the left starts at column 2. Equal
                // neighbours pass, which the capped rows need: 8.7, 10, 10.
                if (j > 1) {
                    EXPECT_LE(cell(t, i, j - 1), v) << "table " << n << " (" << i << ", " << j << ")";
                }
                // Row 0 is a key row, so the comparison upwards starts at row 2. In table 1 the
                // first column falls from 1.5 at key 100 to 0.3 at key 300.
                if (i > 1) {
                    EXPECT_GE(cell(t, i - 1, j), v) << "table " << n << " (" << i << ", " << j << ")";
                }
            }
    }
}

TEST(MasonryDesignTables, KeysOfTheGuideline)
{
    // One table of each shape; the last indexes are 7 and 17 for the pressure table, 9 and 13 for
    // the heat table.
    const TTrolTable p = sample(1), h = sample(7);
    EXPECT_EQ(cell(p, 0, 0), 0.0);
    EXPECT_EQ(cell(p, 0, 1), 10.0);
    EXPECT_EQ(cell(p, 0, 7), 40.0);
    EXPECT_EQ(cell(p, 1, 0), 100.0);
    EXPECT_EQ(cell(p, 17, 0), 900.0);
    EXPECT_EQ(cell(h, 0, 1), 100.0);
    EXPECT_EQ(cell(h, 0, 9), 900.0);
    EXPECT_EQ(cell(h, 1, 0), 2.0);
    EXPECT_EQ(cell(h, 13, 0), 14.0);
}

// A good table 6 text with one line replaced.
std::string heat_table_with(int line, const std::string& replacement)
{
    // Entry 0 is the key row and entry n the row with key n + 1, so replacing entry 5 changes the
    // row of key 6.
    std::vector<std::string> lines = {"0;100;200;300;400;500;600;700;800;900"};
    for (int L = 2; L <= 14; ++L) lines.push_back(std::to_string(L) + ";9;9;9;9;9;9;9;9;9");
    // A negative line leaves the text good. An empty replacement leaves a blank line, which the
    // parser skips, so the table is one row short.
    if (line >= 0) lines.at(static_cast<std::size_t>(line)) = replacement;
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

TEST(MasonryDesignTables, LoaderRefusesBadFiles)
{
    struct bad_case {
        const char* what;
        std::string text;
    };
    // Each text breaks one thing. With 950 in place of 900 the keys still ascend, so this case
    // needs the parser to compare them with the expected keys.
    const std::vector<bad_case> cases = {
        {"first cell not 0", heat_table_with(0, "1;100;200;300;400;500;600;700;800;900")},
        {"column key changed", heat_table_with(0, "0;100;200;300;400;500;600;700;800;950")},
        {"keys not ascending", heat_table_with(0, "0;200;100;300;400;500;600;700;800;900")},
        {"row key changed", heat_table_with(5, "7;9;9;9;9;9;9;9;9;9")},
        {"row missing a cell", heat_table_with(3, "4;9;9;9;9;9;9;9;9")},
        {"row with an extra cell", heat_table_with(3, "4;9;9;9;9;9;9;9;9;9;9")},
        {"cell is no number", heat_table_with(3, "4;9;9;9;x;9;9;9;9;9")},
        {"cell is not finite", heat_table_with(3, "4;9;9;9;inf;9;9;9;9;9")},
        {"too few rows", heat_table_with(13, "")},
        {"too many rows", heat_table_with(-1, "") + "15;9;9;9;9;9;9;9;9;9\r\n"},
        {"empty file", ""},
    };
    std::string reason;
    TTrolTable t;
    // The unchanged text has to pass first, otherwise the cases below could be refused for a
    // reason they all share.
    ASSERT_TRUE(vx::trol_parse_table(6, heat_table_with(-1, ""), t, reason)) << reason;
    // Comments, blank lines, "," decimals and a trailing separator are read.
    ASSERT_TRUE(vx::trol_parse_table(6, "# sample\n\n" + heat_table_with(2, "3;9,5;9;9;9;9;9;9;9;9;"), t, reason))
        << reason;
    EXPECT_EQ(cell(t, 2, 1), 9.5);
    // The same table is reused after a good parse, so a refusal has to clear Ok and not merely
    // leave it unset.
    for (const bad_case& c : cases) {
        reason.clear();
        EXPECT_FALSE(vx::trol_parse_table(6, c.text, t, reason)) << c.what;
        EXPECT_FALSE(t.Ok) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
    }
    // A pressure table's text is no heat table: its keys differ.
    const std::string pressure = vx::testing::slurp(kSampleTablesFolder + vx::trol_table_file_name(1));
    EXPECT_FALSE(vx::trol_parse_table(6, pressure, t, reason));
}

// Hand calculation on a 3 x 3 fixture: X keys 1, 3; Y keys 10, 20.
TEST(MasonryDesignTables, InterpolationBracketsAndClamps)
{
    TTrolTable t;
    t.NR = 3;
    t.NC = 3;
    // Row by row with the keys: 0, 1, 3, then 10 with 2 and 6, then 20 with 4 and 12.
    t.Cells = {0, 1, 3, 10, 2, 6, 20, 4, 12};
    t.Ok = true;
    struct row {
        double X, Y, expected;
        const char* source;
    };
    const row rows[] = {
        {2, 15, 6, "bilinear centre: rows 4 and 8, mean 6"},
        {1, 10, 2, "corner cell"},
        {0, 10, 2, "X below the first key: column 1, no extrapolation"},
        {5, 20, 12, "X above the last key: last column"},
        {3, 30, 12, "Y above the last key: last row"},
        {2, 5, 4, "Y below the first key: row 1, X halfway (2 and 6)"},
    };
    for (const row& r : rows) EXPECT_DOUBLE_EQ(f_TrolInterpolate2D(t, r.X, r.Y), r.expected) << r.source;
    EXPECT_TRUE(f_IsUndefined(f_TrolInterpolate2D(t, Undefiniert, 10)));
    // The cells stay as they were and would give 2 here, so the cleared flag alone makes the
    // result undefined.
    t.Ok = false;
    EXPECT_TRUE(f_IsUndefined(f_TrolInterpolate2D(t, 1, 10)));
}

class MasonryTableLookup : public vx::test::MasonryTest {};

TEST_F(MasonryTableLookup, TableFunctions)
{
    // 1.5 + (5.1 - 1.5) x 0.5 between the 10 and 15 g/s columns.
    EXPECT_DOUBLE_EQ(f_TrolDpStraight(12.5, 100), 3.3);
    // 50 g/s reads the 40 g/s column, 5 g/s the 10 g/s column.
    EXPECT_DOUBLE_EQ(f_TrolDpStraight(50, 300), 5.6);
    EXPECT_DOUBLE_EQ(f_TrolDpStraight(5, 300), 0.3);
    // Both keys are hit exactly: 25 g/s is the fourth column, and row 300 of table 2 holds 3
    // there.
    EXPECT_DOUBLE_EQ(f_TrolDpK90(25, 300), 3.0);
    EXPECT_DOUBLE_EQ(f_TrolDpB90(40, 600), 1.1);
    EXPECT_DOUBLE_EQ(f_TrolDpK180(20, 100), 7.9);
    EXPECT_DOUBLE_EQ(f_TrolDpT90(35, 300), 4.7);
    EXPECT_DOUBLE_EQ(f_TrolDpBaffle(35, 300), 4.7);
    // Types 10, 20, 30 read table 7, every other code table 6.
    EXPECT_DOUBLE_EQ(f_TrolPassHeat(20, 100, 2), 900);
    EXPECT_DOUBLE_EQ(f_TrolPassHeat(0, 100, 2), 940);
    // 20 lies beyond the last row key and reads row 14; type 30 takes table 7, whose last column
    // holds 920.
    EXPECT_DOUBLE_EQ(f_TrolPassHeat(30, 900, 20), 920);
}

class MasonryBadTables : public vx::testing::ProgramRootTest {};

// A refused file: one protocol line, the pass values undefined, and the
// pass checks fail with their third status text.
TEST_F(MasonryBadTables, RefusedFileLeavesThePassesUndefined)
{
    vx::reset_masonry_heater_state();
    UserCfg.Sprache.Code = 1;
    for (int n = 1; n <= 7; ++n)
        std::filesystem::copy_file(kSampleTablesFolder + vx::trol_table_file_name(n), prog + vx::trol_table_file_name(n));
    {
        // Overwrites the good copy of table 3 with a key row of two keys and no data rows. Binary
        // mode keeps the line end as written.
        std::ofstream f(prog + vx::trol_table_file_name(3), std::ios::binary | std::ios::trunc);
        f << "0;10;15\r\n";
    }
    P_StartLog(true);
    EXPECT_FALSE(vx::trol_design_tables_available());
    // The set as a whole is unavailable, yet each table keeps its own Ok, so a single refused file
    // does not spoil table 1.
    EXPECT_TRUE(vx::trol_design_table(1).Ok);
    EXPECT_FALSE(vx::trol_design_table(3).Ok);
    const std::string protocol = vx::testing::slurp(vx::protocol_file_path());
    EXPECT_NE(protocol.find("vbx_TROL3.TAB nicht OK"), std::string::npos) << protocol;
    EXPECT_EQ(protocol.find("vbx_TROL1.TAB"), std::string::npos) << protocol;
    EXPECT_TRUE(f_IsUndefined(f_TrolDpB90(20, 300)));

    vx::test::masonry_heater();
    // The derivation runs with table 3 refused; the undefined loss has to show in the results
    // instead of counting as zero.
    P_TrolDeriveGOA(1);
    P_TrolDeriveGOB(1);
    const THGZErg& r = HGZErg[1];
    EXPECT_TRUE(f_IsUndefined(r.LMin));
    EXPECT_TRUE(f_IsUndefined(r.QSmMax));
    EXPECT_TRUE(f_IsUndefined(r.TWNachHGZ));
    EXPECT_TRUE(f_IsUndefined(r.dPHGZ));
    EXPECT_TRUE(f_IsUndefined(EDaten.WerzE[1].TW[2].Value));
    EXPECT_FALSE(f_TrolPassCheck1(1));
    std::string s;
    P_TrolLText(1, s);
    EXPECT_EQ(s, "T1056");
    P_TrolQSmText(1, s);
    EXPECT_EQ(s, "T1029");
    EXPECT_FALSE(f_TrolPassesOk(1));
}

} // namespace
