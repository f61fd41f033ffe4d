/*
 * Loads the seven mass-flow tables, checks them against a key grid built in code, and answers
 * lookups by interpolating between two heights. The first lookup triggers the load through
 * tessmar_tables_ready, which keeps the set in gCeramicLiner.Tables; later lookups use that copy.
 * Each public lookup only picks a table and passes its keys to lookup_wide or lookup_narrow, which
 * find the neighbouring heights and leave the arithmetic to f_TessmarInterp. These searches rely
 * on the order and the zero rules that load_table enforces. f_TessmarInterp2 then joins two such
 * results over the temperature.
 */
#include "modules/ceramic_liner/tessmar_tables.h"

#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>

namespace vx {
namespace {

// Integers per row including the value itself, so a wide row has 8 keys and a narrow row 3.
constexpr int kWide = 9;
constexpr int kNarrow = 4;
// Larger files are not tables of the expert opinion (the largest has 2880 rows).
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

constexpr std::array<std::int32_t, 4> kTemps{150, 190, 240, 300};
// The two classes occur only in these pairs: 130 goes with 100 and 150 with 120, while 130 with
// 120 is not on the grid.
constexpr std::array<std::array<std::int32_t, 2>, 2> kPairs{{{130, 100}, {150, 120}}};

// The key grid of one table, in the order of its rows.
struct TableGrid {
    const char* File;
    int Width;
    std::int32_t Strands;                // wide only
    std::vector<std::int32_t> Ratios;    // wide only
    std::vector<std::int32_t> Draughts;  // wide only
    std::vector<std::int32_t> Dims;
    std::vector<std::int32_t> Heights;
    std::vector<std::array<std::int32_t, 3>> Absent; // narrow: (height, temperature, dimension)
};

// The entries must stand in the order of the TessmarTable enumerators, because the enum value is
// the index. The row count follows from the lists: the first table has 3 ratios x 2 pairs x 3
// draughts x 5 dimensions x 4 temperatures x 8 heights = 2880 rows.
const TableGrid& grid(TessmarTable t)
{
    static const std::vector<std::int32_t> h1{3500, 4000, 5000, 6000, 8000, 10000, 12000, 16000};
    static const std::vector<std::int32_t> h23{4000, 5000, 6000, 8000, 10000, 12000};
    static const std::vector<std::int32_t> d1{140, 160, 180, 200, 250};
    static const std::vector<std::int32_t> d23{160, 180, 200};
    static const std::array<TableGrid, kTessmarTableCount> grids{{
        {"TessmarMaxFlowTable1.tab", kWide, 1, {11, 13, 15}, {9, 12, 15}, d1, h1, {}},
        {"TessmarMinFlowWetTable1.tab", kNarrow, 0, {}, {}, d1, h1, {{3500, 150, 140}}},
        {"TessmarMinFlowDryTable1.tab", kNarrow, 0, {}, {}, d1, h1, {}},
        {"TessmarMaxFlowTable2.tab", kWide, 2, {13, 15}, {6, 9, 12}, d23, h23, {}},
        {"TessmarMinFlowWetTable23.tab", kNarrow, 0, {}, {}, d23, h23, {}},
        {"TessmarMinFlowDryTable23.tab", kNarrow, 0, {}, {}, d23, h23, {}},
        {"TessmarMaxFlowTable3.tab", kWide, 3, {13, 15}, {6, 9, 12}, d23, h23, {}},
    }};
    return grids[static_cast<std::size_t>(t)];
}

// The key fields every row of the table must carry, in file order (the
// value field is left out).
std::vector<std::int32_t> expected_keys(const TableGrid& g)
{
    // Height is the innermost loop, so rows that differ only in height lie next to each other,
    // although the dimension is written after the height. The first wide table starts with
    // 1,11,130,100,9,150,3500,140 and goes on with the same keys at height 4000.
    std::vector<std::int32_t> keys;
    if (g.Width == kWide) {
        for (auto r : g.Ratios)
            for (const auto& p : kPairs)
                for (auto dr : g.Draughts)
                    for (auto d : g.Dims)
                        for (auto t : kTemps)
                            for (auto h : g.Heights) keys.insert(keys.end(), {g.Strands, r, p[0], p[1], dr, t, h, d});
    } else {
        for (auto d : g.Dims)
            for (auto t : kTemps)
                for (auto h : g.Heights) {
                    // A combination listed as absent gets no row at all, so a file that contains
                    // it is refused. The first wet table therefore starts at height 4000, not
                    // 3500, for temperature 150 and dimension 140.
                    bool absent = false;
                    for (const auto& a : g.Absent) absent = absent || (a[0] == h && a[1] == t && a[2] == d);
                    if (!absent) keys.insert(keys.end(), {h, t, d});
                }
    }
    return keys;
}

// Accepts exactly width integers with blanks around them and no separator after the last. With
// width 4, "4000; 150;140;7" is read, while "4000;150;140;7;" fails at the final comparison. On
// failure out may already hold some of the values, so the caller must discard it.
bool parse_row(const std::string& line, int width, std::vector<std::int32_t>& out)
{
    const char* p = line.data();
    const char* end = p + line.size();
    while (end > p && (end[-1] == '\r' || end[-1] == ' ')) --end;
    for (int i = 0; i < width; ++i) {
        while (p < end && *p == ' ') ++p;
        std::int32_t v = 0;
        auto [q, ec] = std::from_chars(p, end, v);
        // Also catches a number too large for 32 bits and an empty field.
        if (ec != std::errc{}) return false;
        p = q;
        while (p < end && *p == ' ') ++p;
        if (i + 1 < width) {
            if (p >= end || *p != ';') return false;
            ++p;
        }
        out.push_back(v);
    }
    return p == end;
}

// Reads and checks one table; an empty text on success, else the fault.
std::string load_table(const std::string& folder, TessmarTable t, std::vector<std::int32_t>& rows)
{
    const TableGrid& g = grid(t);
    const std::string path = f_JoinPath(folder, g.File);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::string(g.File) + ": missing";
    // Checked before anything is read, so an oversized file costs neither time nor memory.
    if (size > kMaxFileBytes) return std::string(g.File) + ": too large";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string(g.File) + ": cannot be read";

    const std::vector<std::int32_t> keys = expected_keys(g);
    const int keyWidth = g.Width - 1;
    const std::size_t expectedRows = keys.size() / static_cast<std::size_t>(keyWidth);
    rows.clear();
    rows.reserve(expectedRows * static_cast<std::size_t>(g.Width));

    std::string line;
    int lineNo = 0;
    std::size_t row = 0;
    auto fault = [&](const std::string& what) { return std::string(g.File) + " line " + std::to_string(lineNo) + ": " + what; };
    while (std::getline(in, line)) {
        ++lineNo;
        // Only a "#" in the first column marks a comment. A line holding nothing but blanks is not
        // skipped and fails as a row.
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        // Must precede the access to keys below, which has no entry for a row beyond the grid.
        if (row >= expectedRows) return fault("more rows than the key grid has");
        std::vector<std::int32_t> f;
        f.reserve(static_cast<std::size_t>(g.Width));
        if (!parse_row(line, g.Width, f)) return fault("not a row of " + std::to_string(g.Width) + " integers");
        // Wide rows hold the value last with the dimension before it; the
        // keys are compared in file order.
        const std::int32_t* k = &keys[row * static_cast<std::size_t>(keyWidth)];
        // The value is the last field in both layouts, index 8 or 3, so the remaining fields match
        // the expected keys one to one.
        const int valueField = g.Width == kWide ? 8 : 3;
        for (int i = 0, j = 0; i < g.Width; ++i) {
            if (i == valueField) continue;
            if (f[static_cast<std::size_t>(i)] != k[j++]) return fault("keys off the grid or out of order");
        }
        const std::int32_t v = f[static_cast<std::size_t>(valueField)];
        if (v < 0) return fault("negative value");
        if (g.Width == kNarrow && v == 0) return fault("value 0 in a table of smallest flows");
        // Within a key group the values never decrease with height, and a
        // wide group's zeros stand only at its lowest heights. A group starts
        // where the height is the grid's first or the previous row's key
        // differs.
        if (row > 0) {
            // The group is judged by the expected keys, which the current and the previous row
            // have both been shown to match.
            const std::int32_t* pk = &keys[(row - 1) * static_cast<std::size_t>(keyWidth)];
            bool sameGroup = true;
            const int heightKey = g.Width == kWide ? 6 : 0;
            for (int j = 0; j < keyWidth; ++j)
                if (j != heightKey && pk[j] != k[j]) sameGroup = false;
            if (sameGroup) {
                const std::int32_t prev = rows[(row - 1) * static_cast<std::size_t>(g.Width) + valueField];
                // This also keeps zeros at the start of a wide group: 0, 0, 5, 7 passes, but 5
                // followed by 0 is a decrease.
                if (v < prev) return fault("value decreases with height");
            }
        }
        rows.insert(rows.end(), f.begin(), f.end());
        ++row;
    }
    // Catches a file that ends early; surplus rows were already refused in the loop.
    if (row != expectedRows)
        return std::string(g.File) + ": " + std::to_string(row) + " rows, the key grid has " +
               std::to_string(expectedRows);
    return {};
}

// The rows of a table as (height, value, keys...) for the lookup; a view of
// the loaded data.
std::span<const std::int32_t> table_rows(TessmarTable t)
{
    if (!tessmar_tables_ready()) return {};
    // The span owns nothing. It points into the stored vector and is good only until the table set
    // is replaced, so each lookup asks for it anew.
    return gCeramicLiner.Tables.Rows[static_cast<std::size_t>(t)];
}

// Scans the whole table for rows with the given keys and keeps the nearest heights on both sides
// of a. The strand count in r[0] is not compared because the table already fixes it. Keys that are
// not on the grid match no row, leave everything at 0 and end in code -13.
std::int32_t lookup_wide(TessmarTable t, std::int32_t ratio, std::int32_t class1, std::int32_t class2,
                         std::int32_t draught, std::int32_t temperature, std::int32_t a, std::int32_t dimension,
                         std::int32_t& value)
{
    value = 0;
    if (!tessmar_tables_ready()) return kTessmarTablesMissing;
    const auto rows = table_rows(t);
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i + kWide <= rows.size(); i += kWide) {
        const std::int32_t* r = &rows[i];
        if (r[1] != ratio || r[2] != class1 || r[3] != class2 || r[4] != draught || r[5] != temperature ||
            r[7] != dimension)
            continue;
        const std::int32_t x = r[6], v = r[8];
        // Heights ascend within a group, so the last row at or below a wins here, and the next
        // line keeps the first one at or above a that has a value. For a = 4500 in the first table
        // these are 4000 and 5000; for a = 5000 both are 5000.
        if (x <= a) x0 = x, y0 = v;
        if (x >= a && y1 == 0) x1 = x, y1 = v;
    }
    return f_TessmarInterp(a, x0, x1, y0, y1, value);
}

// Works like lookup_wide with the height in field 0 and the value in field 3. Narrow values are
// never 0, so a 0 left in y0 or y1 means that no row was found on that side.
std::int32_t lookup_narrow(TessmarTable t, std::int32_t a, std::int32_t temperature, std::int32_t dimension,
                           std::int32_t& value)
{
    value = 0;
    if (!tessmar_tables_ready()) return kTessmarTablesMissing;
    const auto rows = table_rows(t);
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i + kNarrow <= rows.size(); i += kNarrow) {
        const std::int32_t* r = &rows[i];
        if (r[1] != temperature || r[2] != dimension) continue;
        const std::int32_t x = r[0], v = r[3];
        if (x <= a) x0 = x, y0 = v;
        if (x >= a && y1 == 0) x1 = x, y1 = v;
    }
    return f_TessmarInterp(a, x0, x1, y0, y1, value);
}

} // namespace

std::string tessmar_table_file(TessmarTable t) { return grid(t).File; }

TTessmarTables tessmar_load_tables(const std::string& folder)
{
    TTessmarTables tables;
    tables.Tried = true;
    for (int i = 0; i < kTessmarTableCount; ++i) {
        const std::string fault = load_table(folder, static_cast<TessmarTable>(i), tables.Rows[static_cast<std::size_t>(i)]);
        // The first fault drops the tables already loaded by returning a fresh, empty set. Tried
        // is set there too, so that the refusal counts as an attempt.
        if (!fault.empty()) {
            TTessmarTables refused;
            refused.Tried = true;
            refused.Error = fault;
            return refused;
        }
    }
    // Only the first line of the first table's file decides about the sample mark. The loader
    // itself skips that line as a comment.
    std::ifstream first(f_JoinPath(folder, grid(TessmarTable::MaxFlow1).File), std::ios::binary);
    std::string line;
    std::getline(first, line);
    tables.Sample = line.rfind("# SAMPLE", 0) == 0;
    tables.Ok = true;
    return tables;
}

bool tessmar_tables_ready()
{
    TTessmarTables& t = gCeramicLiner.Tables;
    // One attempt is made, whether it succeeds or not. A later change of TablesFolder or of the
    // files has no effect until Tried is false again.
    if (!t.Tried) {
        const std::string folder =
            gCeramicLiner.TablesFolder.empty() ? f_ProgramPath("Tessmar") : gCeramicLiner.TablesFolder;
        t = tessmar_load_tables(folder);
        if (!t.Ok)
            P_Log("Tessmar-Tabellen nicht OK: " + t.Error);
        else if (t.Sample)
            P_Log("Tessmar-Tabellen OK (Beispieldaten)");
    }
    return t.Ok;
}

} // namespace vx

using vx::TessmarTable;

// Ratio, classes, draught, temperature and dimension must be exact grid keys; only the height is
// interpolated. Between two temperature keys the caller needs two lookups and f_TessmarInterp2.
std::int32_t f_TessmarLookup1(std::int32_t ratio, std::int32_t class1, std::int32_t class2, std::int32_t draught,
                              std::int32_t temperature, std::int32_t height, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_wide(TessmarTable::MaxFlow1, ratio, class1, class2, draught, temperature, height, dimension,
                           value);
}

// This grid is smaller than that of the first table: ratio 11 or a height of 3500 has no row here
// and gives -13.
std::int32_t f_TessmarLookup4(std::int32_t ratio, std::int32_t class1, std::int32_t class2, std::int32_t draught,
                              std::int32_t temperature, std::int32_t height, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_wide(TessmarTable::MaxFlow2, ratio, class1, class2, draught, temperature, height, dimension,
                           value);
}

std::int32_t f_TessmarLookup7(std::int32_t ratio, std::int32_t class1, std::int32_t class2, std::int32_t draught,
                              std::int32_t temperature, std::int32_t height, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_wide(TessmarTable::MaxFlow3, ratio, class1, class2, draught, temperature, height, dimension,
                           value);
}

// Height 3500 with temperature 150 and dimension 140 is absent from this table, so heights below
// 4000 give -13 for that pair.
std::int32_t f_TessmarLookup2(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_narrow(TessmarTable::MinFlowWet1, height, temperature, dimension, value);
}

std::int32_t f_TessmarLookup3(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_narrow(TessmarTable::MinFlowDry1, height, temperature, dimension, value);
}

// Serves two and three strands alike, unlike the largest flows, which have a table for each.
std::int32_t f_TessmarLookup5(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_narrow(TessmarTable::MinFlowWet23, height, temperature, dimension, value);
}

std::int32_t f_TessmarLookup6(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value)
{
    return vx::lookup_narrow(TessmarTable::MinFlowDry23, height, temperature, dimension, value);
}

// The order of the tests fixes the code: a missing lower value gives -13 even if the upper one is
// missing too. An exact hit has equal heights and returns before the division. The quotient is cut
// off, not rounded: a = 4500 between (4000, 100) and (5000, 105) gives 500 * 5 / 1000 = 2 and thus
// 102.
std::int32_t f_TessmarInterp(std::int32_t a, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                             std::int32_t& value)
{
    value = 0;
    if (y0 == 0) return -13;
    if (y1 == 0) return -14;
    if (x0 == x1) {
        value = y0;
        return 0;
    }
    if (x1 - x0 <= 0) return -15;
    // 32-bit arithmetic as in the expert opinion's own program; the product
    // is formed wider so that no height from a damaged project can overflow
    // it (with heights inside the tables the result is the same).
    const std::int64_t q = (static_cast<std::int64_t>(a) - x0) * (static_cast<std::int64_t>(y1) - y0) / (x1 - x0);
    value = static_cast<std::int32_t>(y0 + q);
    return 0;
}

// Failed lookups are passed on before any value is used, the first code ahead of the second: -13
// and -14 give -13. The temperature t is not limited to t0..t1; outside that range the straight
// line is continued.
std::int32_t f_TessmarInterp2(std::int32_t t, std::int32_t t0, std::int32_t y0, std::int32_t t1, std::int32_t y1,
                              std::int32_t code0, std::int32_t code1, std::int32_t& value)
{
    value = 0;
    if (code0 != 0 || code1 != 0) return code0 < 0 ? code0 : code1;
    if (y0 == 0 || y1 == 0) return -1;
    if (t0 == t1) {
        value = y0;
        return 0;
    }
    if (t1 - t0 <= 0) return -3;
    // Only the step is rounded, not the sum. From 101 at 150 to 106 at 190, t = 170 gives a step
    // of 2.5, rounded to 2, and the result 103.
    const double q = static_cast<double>((static_cast<std::int64_t>(t) - t0) * (static_cast<std::int64_t>(y1) - y0)) /
                     static_cast<double>(t1 - t0);
    // Halves go to the even neighbour: the default rounding mode.
    value = static_cast<std::int32_t>(y0 + static_cast<std::int64_t>(std::nearbyint(q)));
    return 0;
}
