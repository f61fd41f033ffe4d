// Ceramic-liner module: the mass-flow tables and their loader, the classing
// and evaluation of a project, the error texts, the applicability and the
// result lines. The tables are the bundled sample set; its rows that the
// expert opinion's documentation states are verbatim, so lookups on them
// give the documented values.
#include "modules/ceramic_liner/tessmar.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "modules/ceramic_liner/tessmar_tables.h"

#include "core/environment/protocol.h"
#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "support/ceramic_liner_project.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/builders/page_geometry.h"
#include "ui/progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vx::TessmarTable;

const std::string kSampleFolder = std::string(VX_SOURCE_DIR) + "/data/tessmar";

// Gives a test an empty module state that reads the bundled tables. The reset comes first so that
// the folder set after it stays in force.
void use_sample_tables()
{
    vx::reset_ceramic_liner_state();
    vx::gCeramicLiner.TablesFolder = kSampleFolder;
}

// ---- tables and interpolation ---------------------------------------------------

TEST(TessmarTables, SampleSetLiesOnTheKeyGrids)
{
    // Each table is one flat array of numbers, so its size is rows times fields: 2880 x 9 = 25920
    // for the first. The second has 159 rows where the third has 160, because its grid lacks the
    // row for height 3500, temperature 150 and dimension 140.
    const vx::TTessmarTables t = vx::tessmar_load_tables(kSampleFolder);
    ASSERT_TRUE(t.Ok) << t.Error;
    EXPECT_TRUE(t.Sample);
    const std::size_t rows[] = {2880, 159, 160, 864, 72, 72, 864};
    const std::size_t width[] = {9, 4, 4, 9, 4, 4, 9};
    for (int i = 0; i < vx::kTessmarTableCount; ++i)
        EXPECT_EQ(t.Rows[static_cast<std::size_t>(i)].size(), rows[i] * width[i]) << i;
}

// One call of a lookup with six keys. The return code is 0 when a value was found and negative
// otherwise, in which case the value handed back must be 0.
struct WideCase {
    std::int32_t (*lookup)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t, std::int32_t&);
    std::int32_t ratio, c1, c2, draught, temp, height, dim;
    std::int32_t code, value;
    const char* why;
};

// Between two table heights the value is interpolated in whole numbers and truncated. A leading
// zero marks a height that is not permitted, not a flow of 0: at 7000 the lower point (6000) is
// still zero, so the lookup fails with -13 instead of returning about half of 7522.
TEST(TessmarTables, WideLookups)
{
    use_sample_tables();
    const WideCase cases[] = {
        {f_TessmarLookup1, 11, 130, 100, 9, 150, 8000, 140, 0, 7522, "table height: its row exactly"},
        {f_TessmarLookup1, 11, 130, 100, 9, 150, 16000, 140, 0, 9170, "the group's last height"},
        {f_TessmarLookup1, 15, 150, 120, 15, 300, 14000, 250, 0, 40501,
         "37102 + (2000 x 6798) div 4000, truncated"},
        {f_TessmarLookup1, 11, 130, 100, 9, 150, 9000, 140, 0, 7522 + (1000 * 702) / 2000, "between 8000 and 10000"},
        {f_TessmarLookup1, 11, 130, 100, 9, 150, 4500, 140, -13, 0, "inside the leading zero run"},
        {f_TessmarLookup1, 11, 130, 100, 9, 150, 7000, 140, -13, 0, "lower point still in the zero run"},
        {f_TessmarLookup1, 11, 130, 100, 9, 150, 16001, 140, -14, 0, "above the last height"},
        {f_TessmarLookup1, 11, 130, 100, 15, 150, 10000, 140, -13, 0, "a group that is 0 throughout"},
        {f_TessmarLookup4, 13, 130, 100, 6, 150, 4000, 160, 0, 5093, "two strands, first row"},
        {f_TessmarLookup4, 13, 130, 100, 6, 150, 12001, 160, -14, 0, "two strands end at 12000"},
        {f_TessmarLookup4, 13, 130, 100, 15, 150, 6000, 160, -13, 0, "no draught class 15 for two strands"},
        {f_TessmarLookup7, 13, 130, 100, 6, 150, 5000, 160, -13, 0, "three strands: zero run to 5000"},
        {f_TessmarLookup7, 13, 130, 100, 6, 150, 6000, 160, 0, 4392, "three strands"},
    };
    for (const auto& c : cases) {
        // Starting from -1 shows that the lookup writes its output on failure too; an untouched
        // variable would not compare equal to 0.
        std::int32_t v = -1;
        EXPECT_EQ(c.lookup(c.ratio, c.c1, c.c2, c.draught, c.temp, c.height, c.dim, v), c.code) << c.why;
        EXPECT_EQ(v, c.value) << c.why;
    }
}

// These tables have only height, temperature and dimension as keys. Height 4500 gives 3686 + 33 =
// 3719, the half being cut off. Height 3750 fails because its lower neighbour 3500 is not in the
// table; the value is not extrapolated downwards from 4000.
TEST(TessmarTables, NarrowLookups)
{
    use_sample_tables();
    struct Case {
        std::int32_t (*lookup)(std::int32_t, std::int32_t, std::int32_t, std::int32_t&);
        std::int32_t height, temp, dim, code, value;
        const char* why;
    } cases[] = {
        {f_TessmarLookup2, 4000, 150, 140, 0, 3686, "wet, one strand"},
        {f_TessmarLookup2, 3500, 150, 140, -13, 0, "the row (3500, 150, 140) is absent"},
        {f_TessmarLookup2, 3750, 150, 140, -13, 0, "no lower point below the first row"},
        {f_TessmarLookup2, 4500, 150, 140, 0, 3686 + (500 * 67) / 1000, "between 4000 and 5000"},
        {f_TessmarLookup3, 3500, 150, 140, 0, 4556, "dry, one strand, complete grid"},
        {f_TessmarLookup3, 16000, 150, 140, 0, 11845, "dry, last height"},
        {f_TessmarLookup5, 4000, 150, 160, 0, 4680, "wet, two or three strands"},
        {f_TessmarLookup5, 12000, 150, 160, 0, 5112, "wet, last height"},
        {f_TessmarLookup5, 6000, 150, 250, -13, 0, "no dimension 250 for several strands"},
        {f_TessmarLookup6, 12000, 150, 160, 0, 9909, "dry, two or three strands"},
    };
    for (const auto& c : cases) {
        std::int32_t v = -1;
        EXPECT_EQ(c.lookup(c.height, c.temp, c.dim, v), c.code) << c.why;
        EXPECT_EQ(v, c.value) << c.why;
    }
}

// The step between two temperature keys rounds to the nearest integer with halves going to the
// even one, whereas the step between heights truncates. For 160 between 150 and 190 with values
// 200 and 100, the change is 10 x (-100) / 40 = -25, giving 175. Equal keys must be handled before
// the division. Codes of failed lookups are passed on ahead of the check for a value of 0, so -13
// is not hidden by -1.
TEST(TessmarTables, TemperatureStep)
{
    struct Case {
        std::int32_t t, t0, y0, t1, y1, code0, code1, code, value;
        const char* why;
    } cases[] = {
        {170, 150, 100, 190, 101, 0, 0, 0, 100, "q = 0.5 rounds to the even 0"},
        {170, 150, 100, 190, 103, 0, 0, 0, 102, "q = 1.5 rounds to the even 2"},
        {170, 150, 100, 190, 105, 0, 0, 0, 102, "q = 2.5 rounds to the even 2"},
        {170, 150, 100, 190, 106, 0, 0, 0, 103, "q = 3"},
        {160, 150, 200, 190, 100, 0, 0, 0, 175, "falling values"},
        {350, 300, 900, 300, 950, 0, 0, 0, 900, "equal keys give the lower lookup"},
        {170, 150, 0, 190, 100, 0, 0, -1, 0, "a value of 0"},
        {170, 190, 100, 150, 120, 0, 0, -3, 0, "keys not ascending"},
        {170, 150, 0, 190, 0, -13, -14, -13, 0, "the first failing lookup wins"},
        {170, 150, 100, 190, 0, 0, -14, -14, 0, "else the second"},
    };
    for (const auto& c : cases) {
        std::int32_t v = -1;
        EXPECT_EQ(f_TessmarInterp2(c.t, c.t0, c.y0, c.t1, c.y1, c.code0, c.code1, v), c.code) << c.why;
        EXPECT_EQ(v, c.value) << c.why;
    }
    std::int32_t v = -1;
    // Here both keys come first and then both values, unlike f_TessmarInterp2, where each key is
    // followed by its value. Descending keys, 6000 before 4000, give -15 and clear the output.
    EXPECT_EQ(f_TessmarInterp(5000, 6000, 4000, 10, 20, v), -15);
    EXPECT_EQ(v, 0);
}

// ---- loader -------------------------------------------------------------------------

class TessmarLoader : public vx::testing::ProgramRootTest {
protected:
    // Copy of the table set below the test's program root, which the tests may damage without
    // touching the bundled files.
    std::string folder;
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::reset_ceramic_liner_state();
        folder = prog + "Tessmar";
        fs::create_directories(folder);
        // Without an overwrite option copy_file throws if the target exists, so this relies on the
        // folder holding no tables yet.
        for (const auto& e : fs::directory_iterator(kSampleFolder)) fs::copy_file(e.path(), folder + "/" + e.path().filename().string());
        // The log has to be running before the tables are loaded, because two of the tests look
        // for the loader's messages in the protocol file.
        P_StartLog(true);
    }
    // Reads a table as raw lines. Element 0 is the line before the data, so the edits below
    // address the first data row as l[1].
    std::vector<std::string> lines(TessmarTable t)
    {
        std::ifstream in(folder + "/" + vx::tessmar_table_file(t), std::ios::binary);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // Replaces the whole file and ends each row with a line feed, the character that lines()
    // splits at, so rows saved by lines() can be put back unchanged.
    void write(TessmarTable t, const std::vector<std::string>& rows)
    {
        std::ofstream out(folder + "/" + vx::tessmar_table_file(t), std::ios::binary | std::ios::trunc);
        for (const auto& r : rows) out << r << "\n";
    }
};

// No tables folder is set in this fixture, so the set must be found below the program root. The
// protocol has to mention that it is sample data.
TEST_F(TessmarLoader, ProgramFolderSetLoads)
{
    EXPECT_TRUE(vx::tessmar_tables_ready());
    EXPECT_NE(vx::testing::slurp(vx::protocol_file_path()).find("Beispieldaten"), std::string::npos);
}

// Each case breaks one rule in one file: field count, grid keys, row order, row count, number
// format, or the course of the values. Flows may not fall with height, nor return to 0 after a
// positive value. The last case would complete the grid of the wet table to 160 rows and is
// refused all the same, since the loader expects exactly the known gap.
TEST_F(TessmarLoader, DamagedTablesAreRefusedAsAWhole)
{
    using Edit = std::function<void(std::vector<std::string>&)>;
    struct Case {
        TessmarTable table;
        Edit edit;
        const char* why;
    } cases[] = {
        {TessmarTable::MaxFlow1, [](auto& l) { l[1] = "1;11;130;100;9;150;3500;140"; }, "a field missing"},
        {TessmarTable::MaxFlow1, [](auto& l) { l[1] += ";0"; }, "a field too many"},
        {TessmarTable::MaxFlow1, [](auto& l) { l[1] = "1;11;130;100;9;150;3500;150;0"; }, "a dimension off the grid"},
        {TessmarTable::MaxFlow2, [](auto& l) { std::swap(l[2], l[3]); }, "heights out of order"},
        {TessmarTable::MaxFlow1, [](auto& l) { l.pop_back(); }, "a row missing"},
        {TessmarTable::MinFlowDry23, [](auto& l) { l.push_back(l.back()); }, "a row too many"},
        {TessmarTable::MaxFlow1, [](auto& l) { l[6] = "1;11;130;100;9;150;10000;140;1"; }, "value decreases"},
        {TessmarTable::MaxFlow2, [](auto& l) { l[2] = "2;13;130;100;6;150;5000;160;0"; }, "a zero after a value"},
        {TessmarTable::MinFlowWet23, [](auto& l) { l[1] = "4000;150;160;0"; }, "zero smallest flow"},
        {TessmarTable::MinFlowWet1, [](auto& l) { l[1] = "4000;150;140;3686x"; }, "not a number"},
        {TessmarTable::MinFlowWet1, [](auto& l) { l.insert(l.begin() + 1, "3500;150;140;3600"); },
         "the row the expert opinion leaves out"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> saved = lines(c.table);
        std::vector<std::string> damaged = saved;
        c.edit(damaged);
        write(c.table, damaged);
        // Loads straight from the folder and returns a separate set, so each round sees the file
        // just written.
        const vx::TTessmarTables t = vx::tessmar_load_tables(folder);
        EXPECT_FALSE(t.Ok) << c.why;
        EXPECT_NE(t.Error.find(vx::tessmar_table_file(c.table)), std::string::npos) << c.why << ": " << t.Error;
        // One bad file empties all the tables, including the undamaged ones, so no calculation can
        // run on a partly loaded set.
        for (const auto& rows : t.Rows) EXPECT_TRUE(rows.empty()) << c.why;
        // Puts the file back so that the next case has a single damaged table; the load after the
        // loop confirms that the set is whole again.
        write(c.table, saved);
    }
    EXPECT_TRUE(vx::tessmar_load_tables(folder).Ok);
}

// A missing file: the module reports its own error instead of computing.
TEST_F(TessmarLoader, MissingTableGivesTheModulesOwnError)
{
    // The file goes before anything is evaluated. SetUp has just reset the module, so the first
    // evaluation is the one that has to load the tables and meets the gap.
    fs::remove(folder + "/" + vx::tessmar_table_file(TessmarTable::MinFlowDry1));
    double smallest = -1, largest = -1;
    EXPECT_EQ(f_TessmarEvaluate(1, 4, 'D', 5, 150, 8000, 130, 100, 30000, 1, 160, 0, smallest, largest),
              vx::kTessmarTablesMissing);
    EXPECT_EQ(smallest, 0);
    EXPECT_EQ(largest, 0);
    EXPECT_NE(vx::testing::slurp(vx::protocol_file_path()).find("TessmarMinFlowDryTable1.tab: missing"),
              std::string::npos);
    std::string text;
    P_TessmarErrorText(1, vx::kTessmarTablesMissing, text);
    EXPECT_EQ(text, "M60346 %% %%");
    // Input faults are still named before the tables are needed.
    EXPECT_EQ(f_TessmarEvaluate(1, 2, 'D', 5, 150, 8000, 130, 100, 30000, 1, 160, 0, smallest, largest), -12);
}

// ---- evaluation -----------------------------------------------------------------------

struct EvalCase {
    // Inputs of one evaluation: pressure in Pa, temperature in degC, lengths in mm and the gap in
    // mm2. Shape 1 is round and 2 is square.
    std::int32_t strands, fuel, pw, tw, height, c1, c2, gap, shape, liner;
    // A nonzero ratio is used as given; 0 makes the evaluation divide the gap area by the liner
    // area.
    double ratio;
    std::int32_t code;
    // Expected classes when the code is 0: the lookups the evaluation must use.
    std::int32_t ratioClass, p1, p2, draught, dLo, dHi;
    const char* why;
};

double round_liner_area(int d) { return d * d * 0.25 * std::numbers::pi; }

TEST(TessmarEvaluate, ClassingOfTheInputs)
{
    use_sample_tables();
    // The area of a round 160 is 20106.19 mm2, so the gap becomes 28148 after truncation and the
    // ratio is just under 1.4.
    const int g160 = static_cast<int>(1.4 * round_liner_area(160)); // ratio class 13 for a round 160
    // Many rows sit at or just past a limit: 149 and 401 degC, a pressure of 0 or 16, a second
    // dimension of 99, a connecting piece of 201. The strand count changes the outcome for equal
    // inputs: 5 Pa falls into draught class 9 for one strand but 6 for two, and ratio 1.25 or a
    // round 250 is accepted only for one. A square 170 has the neighbours 160 and 200, a round one
    // 160 and 180.
    const EvalCase cases[] = {
        {1, 2, 5, 200, 8000, 130, 100, 30000, 1, 160, 0, -12, 0, 0, 0, 0, 0, 0, "fuel group other than wood"},
        {1, 4, 5, 200, 8000, 130, 100, 0, 1, 160, 0, -2, 0, 0, 0, 0, 0, 0, "no air gap"},
        {1, 4, 5, 200, 8000, 130, 100, 30000, 1, 0, 0, -3, 0, 0, 0, 0, 0, 0, "no liner dimension"},
        {1, 4, 5, 200, 8000, 130, 100, 30000, 5, 160, 0, -4, 0, 0, 0, 0, 0, 0, "liner neither round nor square"},
        {2, 4, 5, 200, 8000, 130, 100, 30000, 1, 160, 1.25, -16, 0, 0, 0, 0, 0, 0, "ratio 1.25 with two strands"},
        {1, 4, 5, 200, 8000, 130, 100, 30000, 1, 160, 1.25, 0, 11, 130, 100, 9, 160, 160, "ratio 1.25, one strand"},
        {1, 4, 5, 200, 8000, 130, 100, 30000, 1, 160, 5.1, -5, 0, 0, 0, 0, 0, 0, "ratio above 5"},
        {1, 4, 5, 200, 8000, 130, 100, g160, 1, 160, 0, 0, 13, 130, 100, 9, 160, 160, "ratio from the areas"},
        {1, 4, 5, 200, 8000, 150, 100, g160, 1, 160, 0, 0, 13, 130, 100, 9, 160, 160, "150 & 100 is (130, 100)"},
        {1, 4, 5, 200, 8000, 150, 120, g160, 1, 160, 0, 0, 13, 150, 120, 9, 160, 160, "150 & 120"},
        {1, 4, 5, 200, 8000, 201, 120, g160, 1, 160, 0, -6, 0, 0, 0, 0, 0, 0, "connecting piece too large"},
        {1, 4, 5, 200, 8000, 130, 99, g160, 1, 160, 0, -7, 0, 0, 0, 0, 0, 0, "second dimension too small"},
        {2, 4, 5, 200, 8000, 130, 100, g160, 1, 160, 0, 0, 13, 130, 100, 6, 160, 160, "PW 5, two strands: 6"},
        {1, 4, 13, 200, 8000, 130, 100, g160, 1, 160, 0, 0, 13, 130, 100, 15, 160, 160, "PW 13: class 15"},
        {1, 4, 16, 200, 8000, 130, 100, g160, 1, 160, 0, -11, 0, 0, 0, 0, 0, 0, "PW above 15"},
        {1, 4, 0, 200, 8000, 130, 100, g160, 1, 160, 0, -11, 0, 0, 0, 0, 0, 0, "PW 0"},
        {1, 4, 5, 401, 8000, 130, 100, g160, 1, 160, 0, -8, 0, 0, 0, 0, 0, 0, "401 degC"},
        {1, 4, 5, 149, 8000, 130, 100, g160, 1, 160, 0, -8, 0, 0, 0, 0, 0, 0, "149 degC"},
        {1, 4, 5, 200, 8000, 130, 100, static_cast<int>(1.4 * round_liner_area(170)), 1, 170, 0, 0, 13, 130, 100,
         9, 160, 180, "round 170"},
        {1, 4, 5, 200, 8000, 130, 100, 40000, 2, 170, 0, 0, 13, 130, 100, 9, 160, 200, "square 170"},
        {1, 4, 5, 200, 8000, 130, 100, 90000, 2, 250, 0, -9, 0, 0, 0, 0, 0, 0, "square 250"},
        {1, 4, 5, 200, 8000, 130, 100, static_cast<int>(1.4 * round_liner_area(250)), 1, 250, 0, 0, 13, 130, 100,
         9, 250, 250, "round 250, one strand"},
        {2, 4, 5, 200, 8000, 130, 100, static_cast<int>(1.4 * round_liner_area(250)), 1, 250, 0, -9, 0, 0, 0, 0, 0,
         0, "round 250, two strands"},
        {4, 4, 5, 200, 8000, 130, 100, g160, 1, 160, 0, -1, 0, 0, 0, 0, 0, 0, "four strands"},
        {1, 4, 5, 200, 3600, 130, 100, g160, 1, 160, 0, -13, 0, 0, 0, 0, 0, 0, "height in the zero run"},
        {1, 4, 5, 150, 4500, 130, 100, 18000, 1, 140, 0, -13, 0, 0, 0, 0, 0, 0,
         "one strand, round 140 mm, gap 18 000 mm2, 4.5 m: below the permitted heights"},
    };
    for (const auto& c : cases) {
        double smallest = -1, largest = -1;
        const std::int32_t code = f_TessmarEvaluate(c.strands, c.fuel, 'W', c.pw, c.tw, c.height, c.c1, c.c2, c.gap,
                                                    c.shape, c.liner, c.ratio, smallest, largest);
        EXPECT_EQ(code, c.code) << c.why;
        if (code != 0) {
            EXPECT_EQ(smallest, 0) << c.why;
            EXPECT_EQ(largest, 0) << c.why;
            continue;
        }
        // 200 degC lies between the keys 190 and 240.
        auto wide = c.strands == 1 ? f_TessmarLookup1 : f_TessmarLookup4;
        // The wet tables match the 'W' passed to the evaluation above.
        auto wet = c.strands == 1 ? f_TessmarLookup2 : f_TessmarLookup5;
        // The lookups fill y0..m1 first: the values are read after them.
        std::int32_t y0 = 0, y1 = 0, m0 = 0, m1 = 0, big = 0, small = 0;
        const std::int32_t wide0 = wide(c.ratioClass, c.p1, c.p2, c.draught, 190, c.height, c.dLo, y0);
        const std::int32_t wide1 = wide(c.ratioClass, c.p1, c.p2, c.draught, 240, c.height, c.dLo, y1);
        // Repeats the evaluation's own path from the expected keys: two lookups at the
        // neighbouring temperatures, then one step between them. A wrong class in the evaluation
        // would therefore show up as a different flow.
        f_TessmarInterp2(200, 190, y0, 240, y1, wide0, wide1, big);
        const std::int32_t wet0 = wet(c.height, 190, c.dHi, m0);
        const std::int32_t wet1 = wet(c.height, 240, c.dHi, m1);
        f_TessmarInterp2(200, 190, m0, 240, m1, wet0, wet1, small);
        // The tables hold whole numbers in thousandths of the result unit: 5093 becomes 5.093.
        EXPECT_DOUBLE_EQ(largest, big * 0.001) << c.why;
        EXPECT_DOUBLE_EQ(smallest, small * 0.001) << c.why;
    }
}

// The expert opinion's worked case: two strands, round 160 mm, gap
// 28 000 mm2, connecting piece 130/100, 5 Pa, 150 degC, 4 m, wet.
TEST(TessmarEvaluate, WorkedCaseOfTwoStrands)
{
    use_sample_tables();
    double smallest = 0, largest = 0;
    // The ratio is 28000 / 20106 = 1.39, which falls into class 13. Both 150 degC and 4000 mm are
    // table keys, so no interpolation takes part and the results are plain table values: 5093 for
    // the largest flow and 4680 for the smallest. Switching to dry operation raises the smallest
    // to 4767.
    ASSERT_EQ(f_TessmarEvaluate(2, 4, 'W', 5, 150, 4000, 130, 100, 28000, 1, 160, 0, smallest, largest), 0);
    EXPECT_DOUBLE_EQ(largest, 5.093);
    EXPECT_DOUBLE_EQ(smallest, 4.680);
    ASSERT_EQ(f_TessmarEvaluate(2, 4, 'D', 5, 150, 4000, 130, 100, 28000, 1, 160, 0, smallest, largest), 0);
    EXPECT_DOUBLE_EQ(smallest, 4.767);
}

// ---- the module on a project -------------------------------------------------------

class TessmarProject : public ::testing::Test {
protected:
    // Builds a complete project with two strands and one heat generator whose values lead to the
    // worked case above: 423 K is 150 degC, 5 Pa, and a connecting piece of 130 and 100 mm. Tests
    // that need a fresh project call it again.
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).strand(1).chimney(1);
        use_sample_tables();
        UserCfg.Sprache.Code = 1;
        UserCfg.TessmarImmerAnwenden.Code = 2;
        TKonzepE& k = EDaten.KonzepE;
        k.Luftversorgung = vx::test::sel(2);
        k.Luftfuehrung = vx::test::sel(21);
        k.BetriebsweiseW = vx::test::sel(1);
        // With State 1 the calculation may replace the mode set here; the first test finds code 2
        // and the letter W afterwards.
        k.BetriebsweiseW.State = 1; // the program sets the mode
        b.heater(1, 10, 423, 5, 30, 80);
        // Index 2 holds the nominal load and index 1 the minimal load. The 0.005 appears as 5 g/s
        // in the results.
        EDaten.WerzE[1].mW[2] = vx::test::num(0.005);
        // With 1 no separate minimal load is given, so the nominal flow of 5 is compared with the
        // smallest permitted flow as well. Code 2 brings the values of index 1 into play.
        EDaten.WerzE[1].QNminAngegeben = vx::test::code(1);
        EDaten.WerzE[1].MitGeblaese = vx::test::no();
        // Chimney: a round ceramic liner of 160 mm in a square shaft of
        // 220 mm whose corner radius the program sets.
        b.chimney_product(1, [](TAKManE& p) {
            p.Kategorie = vx::test::sel(36001);
            p.Hersteller = vx::test::sel(203);
            p.Typ = vx::test::sel(9011000);
            p.FU = vx::test::sel(2);
            p.QS[1] = vx::test::round_section(0.16);
            // A round section has no corners; the value is set on purpose so that the test can see
            // the calculation clear it.
            p.QS[1].EckenRadius = vx::test::num(0.01);
            p.QS[2].QForm = vx::test::sel(3);
            p.QS[2].QX = vx::test::num(0.22);
            p.QS[2].QZ = vx::test::sel(1);
            p.QS[2].EckenRadius.State = 1;
            for (int s = 1; s <= 2; ++s)
                for (int i = 1; i <= 6; ++i) p.Schicht(s, i).Mat = vx::test::sel(-1);
        });
        // These 3.5 m and the 0.5 m of the connecting piece make up the effective height of 4000
        // mm.
        b.chimney_geometry(1, [](TAKGeoE& g) { g.H = vx::test::num(3.5); });
        b.verb_product(1, [](TAKManE& p) {
            p.QS[1] = vx::test::round_section(0.13);
            p.QS[2] = vx::test::round_section(0.10);
        });
        b.verb_geometry(1, [](TAKGeoE& g) { g.H = vx::test::num(0.5); });
        b.finish();
        // Clears the notices last, after the project is finished, so that none from building it
        // are mixed with those of the calculation.
        vx::reset_notices_state();
    }
};

TEST_F(TessmarProject, InputsResultsAndNotices)
{
    P_TessmarCalculate();
    const TTessmar& t = TessmarObject;
    EXPECT_EQ(t.StrandCount, 2);
    EXPECT_EQ(t.ModeLetter, 'W');
    EXPECT_EQ(EDaten.KonzepE.BetriebsweiseW.Code, 2);
    EXPECT_EQ(t.FuelGroup, 4);
    EXPECT_EQ(t.PWNom, 5);
    EXPECT_EQ(t.TWNom, 150);
    EXPECT_EQ(t.EffHeight, 4000);
    EXPECT_EQ(t.ConnDim1, 130);
    EXPECT_EQ(t.ConnDim2, 100);
    EXPECT_EQ(t.LinerShape, 1);
    EXPECT_EQ(t.LinerDim, 160);
    // The liner's corner radius is cleared, the shaft's set to its default
    // (0.4 x side, rounded, halved); both stay in the project.
    EXPECT_EQ(EDaten.AKManE[1].QS[1].EckenRadius.Value, 0);
    // 0.4 x 0.22 = 0.088, rounded to 0.09 and halved to 0.045.
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].QS[2].EckenRadius.Value, 0.045);
    const double shaft = 0.22 * 0.22 - (4 - std::numbers::pi) * 0.045 * 0.045;
    // Each area is rounded to whole mm2 before the subtraction: 46662 - 20106 = 26556. Subtracting
    // first and rounding once could differ by 1.
    EXPECT_EQ(t.GapArea, std::lround(shaft * 1e6) - std::lround(round_liner_area(160)));

    ASSERT_EQ(t.ResultCode, 1);
    // The limits are rounded to one decimal, 5.093 to 5.1 and 4.680 to 4.7, and the reserves
    // follow from the rounded limits: 5.1 - 5 = 0.1 and 5 - 4.7 = 0.3. Unrounded limits would give
    // 0.093 and 0.32.
    EXPECT_DOUBLE_EQ(t.MassFlowMaxLimit, 5.1);
    EXPECT_DOUBLE_EQ(t.MassFlowMinLimit, 4.7);
    EXPECT_NEAR(t.ReserveNom, 0.1, 1e-12);
    EXPECT_NEAR(t.ReserveMin, 0.3, 1e-12);
    EXPECT_TRUE(t.NomOK);
    EXPECT_TRUE(t.MinOK);
    for (int id : {92221, 92222, 92223})
        EXPECT_NE(f_HinweisText(0, false).find("M" + std::to_string(id)), std::string::npos) << id;

    P_TessmarResultLines();
    // The result lines are semicolon-separated fields with a decimal comma. The row with 5,1
    // carries the largest flow and its reserve, the row with 4,7 the smallest. Both reserves are
    // positive, so each row and the closing verdict carry the mark #+1.
    const std::vector<std::string> expected{
        "KL1;T50 (g/s);;T1606;T1756;T1576;T624", "N;T658;;-;5;5,1;0,1;#+1", "Y;10", "N;T2373;;4,7;5;-;0,3;#+1",
        "L1", "T;;#+1;M92120 %% %%"};
    EXPECT_EQ(TessmarResultList, expected);
}

// The pressure is rounded to a whole number before it is classed. The ties tell the rule apart
// from ordinary rounding, which would turn 6.5 into 7.
TEST_F(TessmarProject, DraughtRoundsHalfToEven)
{
    const std::pair<double, std::int32_t> cases[] = {{6.4, 6}, {6.5, 6}, {7.5, 8}, {5.5, 6}};
    for (const auto& [pw, rounded] : cases) {
        EDaten.WerzE[1].PW[2].Value = pw;
        P_TessmarCalculate();
        EXPECT_EQ(TessmarObject.PWNom, rounded) << pw;
    }
}

// The nominal load alone would pass, but the minimal load at 410 - 273 = 137 degC lies below the
// smallest table temperature of 150. Its error becomes the overall result and NomOK is false too.
// Raising it to 433 K, or 160 degC, makes the same project pass.
TEST_F(TessmarProject, FailingMinimalLoadDecides)
{
    TWerzE& w = EDaten.WerzE[1];
    w.QNminAngegeben = vx::test::code(2);
    w.mW[1] = vx::test::num(0.003);
    w.PW[1] = vx::test::num(3);
    w.TW[1] = vx::test::num(410); // 137 degC: below the tables
    P_TessmarCalculate();
    EXPECT_EQ(TessmarObject.ResultCode, -8);
    EXPECT_FALSE(TessmarObject.NomOK);
    EXPECT_NE(f_HinweisText(5, false).find("M92222"), std::string::npos); // notices also on an error

    w.TW[1] = vx::test::num(433);
    P_TessmarCalculate();
    EXPECT_EQ(TessmarObject.ResultCode, 1);
    EXPECT_EQ(TessmarObject.MassFlowMinLoad, 3);
}

// A missing data set never becomes an index: its values stay 0 and the
// evaluation names the input.
TEST_F(TessmarProject, MissingSetsGiveTheirErrors)
{
    EDaten.E2B.VManEN = 0;
    // The entry texts are emptied along with the count, so that no trace of a connecting piece
    // product is left to be found.
    for (int i = 1; i <= 62; ++i) EDaten.E2B.VManES[i].Text.clear();
    P_TessmarCalculate();
    EXPECT_EQ(TessmarObject.ResultCode, -6);

    // Rebuilds the project so that the next missing input is the only one; otherwise the earlier
    // error would still be reported.
    SetUp();
    EDaten.E2B.SGeoEN = 0;
    for (int i = 1; i <= 33; ++i) EDaten.E2B.SGeoES[i].Text.clear();
    P_TessmarCalculate();
    EXPECT_EQ(TessmarObject.ResultCode, -13);

    SetUp();
    EDaten.WerzE[1].TW[2].Value = Undefiniert;
    P_TessmarCalculate();
    EXPECT_EQ(TessmarObject.ResultCode, -8);
}

// Message numbers come in pairs: mode 1 gives the title and mode 2 the explanation, numbered one
// higher. The call also fills the global target: page, field, letter and help number. Codes -15
// and -17 belong to no input, so their page is 0 and their field None.
TEST_F(TessmarProject, ErrorTextsAndTheirTargets)
{
    struct Case {
        std::int32_t code, strands;
        std::int64_t message;
        std::uint8_t page;
        TessmarField field;
    } cases[] = {
        {-1, 2, 60300, 35, TessmarField::StrandCount},  {-2, 2, 60302, 103, TessmarField::ProductDim2},
        {-6, 2, 60312, 87, TessmarField::ProductDim1},  {-8, 2, 60318, 61, TessmarField::HeaterTW},
        {-9, 1, 60310, 103, TessmarField::ProductDim1}, {-9, 2, 60342, 103, TessmarField::ProductDim1},
        {-11, 2, 60320, 61, TessmarField::HeaterPWX},   {-13, 2, 60324, 113, TessmarField::GeometryHX},
        {-15, 2, 60328, 0, TessmarField::None},         {-16, 2, 60344, 103, TessmarField::ProductDim1},
        {-17, 2, 60330, 0, TessmarField::None},
    };
    for (const auto& c : cases) {
        // The strand count is read from the project while the text is chosen: code -9 gives
        // message 60310 for one strand and 60342 for two.
        EDaten.KonzepE.xAnzE.Code = c.strands;
        std::string title, explanation;
        P_TessmarErrorText(1, c.code, title);
        EXPECT_EQ(title, "M" + std::to_string(c.message) + " %% %%") << c.code;
        EXPECT_EQ(TessmarErrorText, title);
        EXPECT_EQ(TessmarErrorHelpId, c.message + 1);
        EXPECT_EQ(TessmarErrorPage, c.page) << c.code;
        EXPECT_EQ(TessmarErrorField.Field, c.field) << c.code;
        P_TessmarErrorText(2, c.code, explanation);
        EXPECT_EQ(explanation, "M" + std::to_string(c.message + 1) + " %% %%") << c.code;
    }
    // The target resolves to the value record of the data set of letter 1.
    std::string text;
    P_TessmarErrorText(1, -13, text);
    EXPECT_EQ(f_TessmarFieldTarget(TessmarErrorField).Number, &EDaten.AKGeoE[1].HX);
    EXPECT_EQ(TessmarErrorLetter, 1);
    P_TessmarErrorText(1, -6, text);
    // The connecting piece's product is in set 34, although the letter is 1 as for the chimney,
    // whose geometry is found in set 1.
    EXPECT_EQ(f_TessmarFieldTarget(TessmarErrorField).Number, &EDaten.AKManE[34].QS[1].QX);
    // A letter without a data set yields a null pointer, so callers have to test the target before
    // using it.
    EXPECT_EQ(f_TessmarFieldTarget({TessmarField::HeaterTW, 31}).Number, nullptr);

    // Code 0 clears the text and the target, so nothing remains of the error reported before it.
    P_TessmarErrorText(1, 0, text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(TessmarErrorPage, 0);
    EXPECT_EQ(TessmarErrorLetter, -1);
    EXPECT_EQ(TessmarErrorField.Field, TessmarField::None);
}

// ---- applicability ------------------------------------------------------------------

TEST(TessmarArticles, ListAndKeys)
{
    // The list is one string in which each key starts with a slash, followed by the maker, a dot
    // and six digits of the type. Counting the slashes therefore counts the keys.
    const std::string& list = f_TessmarArticleList();
    EXPECT_EQ(list.rfind("/203.901100/203.901101", 0), 0u);
    EXPECT_EQ(list.substr(list.size() - 10), "/27.901521");
    EXPECT_EQ(std::count(list.begin(), list.end(), '/'), 89);

    // The type loses its last digit and the final six of the remaining digits are compared:
    // 9011000 and 9011009 both become 901100, and 19011000 does so as well. Maker and number must
    // match as a whole, which is why maker 20 does not match an entry of 203.
    struct Case {
        std::int32_t maker, type;
        bool listed;
        const char* why;
    } cases[] = {
        {203, 9011000, true, "the first key"},
        {203, 9011009, true, "the last digit of the type is not part of the key"},
        {27, 9015210, true, "the last key"},
        {88, 9008960, true, "makers 60, 88 and 90 share their numbers"},
        {203, 90110, false, "a shorter number is not a key, though the list holds it as a prefix"},
        {20, 9011000, false, "maker 20 is not maker 203"},
        {203, 19011000, true, "the last six digits count"},
        {-1, 9011000, false, "no maker"},
    };
    for (const auto& c : cases) EXPECT_EQ(f_TessmarArticleListed(c.maker, c.type), c.listed) << c.why;
}

class TessmarApplicability : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::reset_engine_project();
        vx::reset_ceramic_liner_state();
        vx::reset_progress();
        vx::test::set_ceramic_liner_applicable(true, 2);
    }
};

TEST_F(TessmarApplicability, EveryConditionCounts)
{
    // Proves that the base project is applicable. Without this, a false answer further down could
    // have some cause other than the row's own change.
    ASSERT_TRUE(f_TessmarApplicable());
    struct Case {
        std::function<void()> change;
        const char* why;
    } cases[] = {
        {[] { UserCfg.Sprache.Code = 2; }, "program language not German"},
        {[] { StartingUp = true; }, "while the program starts"},
        {[] { EDaten.AKManE[1].Kategorie.Code = 31001; }, "not a ceramic air-flue-gas product"},
        {[] { EDaten.AKManE[1].Typ.Code = 90110; }, "type not listed"},
        {[] { EDaten.KonzepE.AnzWiE[2].Code = 102; }, "a strand with two heat generators"},
        {[] { EDaten.KonzepE.xAnzE.Code = 4; }, "four strands"},
        {[] { EDaten.KonzepE.Luftversorgung.Code = 1; }, "air from the room"},
        {[] { EDaten.KonzepE.Luftfuehrung.Code = 22; }, "another air routing"},
        {[] { EDaten.WerzE[1].Brennstoff.Code = 81; }, "fuel 81"},
        {[] { EDaten.WerzE[1].MitGeblaese.Code = 2; }, "with a fan"},
        {[] { EDaten.WerzE[1].PW[2].Value = -1e-8; }, "a negative draught requirement"},
        {[] { EDaten.KonzepE.HausIndustrie.Code = 2; }, "industrial"},
        {[] { EDaten.KonzepE.LageVerlauf.Code = 2; }, "another position"},
    };
    for (const auto& c : cases) {
        // Returns to the applicable project before each change, so that the conditions are tested
        // one at a time.
        SetUp();
        c.change();
        EXPECT_FALSE(f_TessmarApplicable()) << c.why;
        // This flag is global as well; if it stayed true, the rows after it would be refused
        // whatever they change.
        StartingUp = false;
    }
    SetUp();
    EDaten.WerzE[1].Brennstoff.Code = 85;
    // Together with the -1e-8 row above this brackets the tolerance: a requirement of -1e-10 still
    // counts as 0, one of -1e-8 as negative.
    EDaten.WerzE[1].PW[2].Value = -1e-10;
    EXPECT_TRUE(f_TessmarApplicable()) << "pellets, a draught requirement of 0 within the tolerance";
}

// The last answer is kept in TessmarObject.Applicable, and pages are rebuilt only when a new
// answer differs from it. The first call turns it true, which costs one rebuild and shows a
// message; the second call changes nothing.
TEST_F(TessmarApplicability, AChangeRebuildsPagesOnce)
{
    auto& pages = vx::gPageGeometry;
    EXPECT_TRUE(f_TessmarApplicable());
    EXPECT_EQ(pages.PageTableRebuilds, 1);
    EXPECT_NE(MeldRec.text.find("M92240"), std::string::npos);
    EXPECT_EQ(MeldRec.title, "T502");
    // Empties the message record so that a message from the second call could be told from the
    // first one.
    MeldRec = TMeldRec{};
    EXPECT_TRUE(f_TessmarApplicable());
    EXPECT_EQ(pages.PageTableRebuilds, 1);
    EXPECT_TRUE(MeldRec.text.empty());

    // The option off answers false and keeps the last answer.
    UserCfg.TessmarImmerAnwenden.Code = 1;
    // With the option off the function answers before touching the stored state, so it returns
    // false while Applicable stays true and the rebuild count stays at 1.
    EXPECT_FALSE(f_TessmarApplicable());
    EXPECT_TRUE(TessmarObject.Applicable);
    EXPECT_EQ(pages.PageTableRebuilds, 1);

    // A language switch makes it inapplicable: pages rebuilt, no message.
    UserCfg.TessmarImmerAnwenden.Code = 2;
    UserCfg.Sprache.Code = 2;
    EXPECT_FALSE(f_TessmarApplicable());
    EXPECT_FALSE(TessmarObject.Applicable);
    EXPECT_EQ(pages.PageTableRebuilds, 2);
    EXPECT_TRUE(MeldRec.text.empty());
}

TEST_F(TessmarApplicability, ToCalculateAndGradeMarks)
{
    TessmarState = 2;
    EXPECT_TRUE(f_TessmarToCalculate()); // the option alone asks for it
    UserCfg.Sprache.Code = 2;
    EXPECT_FALSE(f_TessmarToCalculate());
    // A reserve may fall slightly below 0 through floating-point error: -1e-10 still earns the
    // good mark, while -2e-9 does not.
    EXPECT_EQ(f_TessmarGradeMark(-2e-9), "#-1");
    EXPECT_EQ(f_TessmarGradeMark(-1e-10), "#+1");
    EXPECT_EQ(f_TessmarGradeMark(0), "#+1");
}

TEST_F(TessmarApplicability, VerdictFollowsBothReserves)
{
    // Sets the flags directly instead of calculating. One failed load is enough for the bad mark
    // and message 92122, even though the nominal load passes.
    TessmarObject.NomOK = true;
    TessmarObject.MinOK = false;
    P_TessmarResultLines();
    EXPECT_EQ(TessmarResultList.back(), "T;;#-1;M92122 %% %%");
}

} // namespace
