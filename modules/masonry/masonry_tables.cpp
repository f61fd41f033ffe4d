/*
 * Loads the design tables from text files, checks them and answers interpolated lookups of
 * pressure loss and pass heat. A lookup fetches its table through trol_design_table, which reads
 * the whole set on first use and keeps it in the shared module state. Parsing accepts a file only
 * if its size and keys match the shape expected for its number, so the interpolation can rely on
 * ascending keys. A table that failed stays marked as not Ok, and lookups in it yield the
 * undefined value.
 */
#include "modules/masonry/masonry_tables.h"

#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The keys every file must carry: tables 1 to 5 by mass flow (columns) and
// cross-section (rows), tables 6 and 7 by cross-section and pass length.
struct table_shape {
    // Both counts include the key row and key column, so there are NR - 1 data rows and NC - 1
    // data columns.
    int NR, NC;
    double colFirst, colStep; // column keys colFirst, colFirst + colStep, ...
    double rowFirst, rowStep; // row keys likewise
};

// The last column key is 10 + 6 x 5 = 40 and the last row key 100 + 16 x 50 = 900.
constexpr table_shape kPressureShape{18, 8, 10.0, 5.0, 100.0, 50.0};
// The last column key is 100 + 8 x 100 = 900 and the last row key 2 + 12 x 1 = 14.
constexpr table_shape kHeatShape{14, 10, 100.0, 100.0, 2.0, 1.0};

const table_shape& shape_of(int n) { return n <= 5 ? kPressureShape : kHeatShape; }

// Also strips a trailing carriage return, which remains when a file with CR LF line ends is split
// at the line feed.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A finite number with "." or "," as the decimal separator and nothing else.
bool parse_cell(std::string_view s, double& v)
{
    s = trim(s);
    if (s.empty() || s.size() > 40) return false;
    std::string t(s);
    // std::from_chars knows only the point. A cell with both marks, such as "1,234.5", becomes
    // "1.234.5" and is refused by the end check below.
    for (char& c : t)
        if (c == ',') c = '.';
    const char* first = t.data();
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    // The end check refuses trailing text such as "12 Pa"; the finite check refuses "inf" and
    // "nan", which from_chars would accept.
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(v);
}

std::string line_reason(int line, const std::string& what) { return "Zeile " + std::to_string(line) + ": " + what; }

const TTrolTable kNoTable{};

} // namespace

int f_TrolTableIndex(int NC, int i, int j) { return i * NC + j; }

double f_TrolInterpolate2D(const TTrolTable& t, double X, double Y)
{
    // The size check keeps each cell access below inside the vector, even for a table filled in by
    // hand.
    if (!t.Ok || t.NR < 2 || t.NC < 2 || t.Cells.size() != static_cast<std::size_t>(t.NR) * t.NC ||
        f_IsUndefined(X) || f_IsUndefined(Y))
        return Undefiniert;
    auto cell = [&t](int i, int j) { return t.Cells[static_cast<std::size_t>(f_TrolTableIndex(t.NC, i, j))]; };
    // The first key >= the value and the one before it; one bracket at the ends.
    auto brackets = [](int n, double v, auto key, int& lo, int& hi) {
        // Starts at 1 because index 0 is the corner cell, not a key. With the column keys 10, 15,
        // 20, 25 and so on, X = 22 gives lo = 3 and hi = 4, X = 5 gives 1 and 1, and X = 50 falls
        // through to the last column twice.
        for (int k = 1; k < n; ++k) {
            if (f_RealGE(key(k), v)) {
                lo = k == 1 ? 1 : k - 1;
                hi = k;
                return;
            }
        }
        lo = hi = n - 1;
    };
    int c1 = 0, c2 = 0, r1 = 0, r2 = 0;
    brackets(t.NC, X, [&](int j) { return cell(0, j); }, c1, c2);
    brackets(t.NR, Y, [&](int i) { return cell(i, 0); }, r1, r2);
    auto in_row = [&](int i) {
        const double x1 = cell(0, c1), x2 = cell(0, c2);
        // At the ends both brackets are the same column; interpolating over a zero-width interval
        // is avoided and the edge value is taken, which is what clamps X.
        if (f_RealEQ(x1, x2)) return cell(i, c2);
        return f_Interpolate(X, x1, x2, cell(i, c1), cell(i, c2));
    };
    // First along X in both bracket rows, then along Y between the two results.
    const double v1 = in_row(r1), v2 = in_row(r2);
    const double y1 = cell(r1, 0), y2 = cell(r2, 0);
    if (f_RealEQ(y1, y2)) return v1;
    return f_Interpolate(Y, y1, y2, v1, v2);
}

namespace {
double pressure_lookup(int n, double m, double A)
{
    // Rounds once, after the interpolation, so the table cells enter with their full precision.
    return f_RoundDecimals(1, f_TrolInterpolate2D(vx::trol_design_table(n), m, A));
}
} // namespace

double f_TrolDpStraight(double m, double A) { return pressure_lookup(1, m, A); }
double f_TrolDpK90(double m, double A) { return pressure_lookup(2, m, A); }
double f_TrolDpB90(double m, double A) { return pressure_lookup(3, m, A); }
double f_TrolDpK180(double m, double A) { return pressure_lookup(4, m, A); }
double f_TrolDpT90(double m, double A) { return pressure_lookup(5, m, A); }
double f_TrolDpBaffle(double m, double A) { return f_TrolDpT90(m, A); }

double f_TrolPassHeat(int code, double A, double L)
{
    const int n = (code == 10 || code == 20 || code == 30) ? 7 : 6;
    return f_RoundDecimals(-1, f_TrolInterpolate2D(vx::trol_design_table(n), A, L));
}

namespace vx {

std::string trol_table_file_name(int n) { return "vbx_TROL" + std::to_string(n) + ".TAB"; }

bool trol_parse_table(int n, const std::string& text, TTrolTable& table, std::string& reason)
{
    // Clears the target first, so a refusal at any later point leaves an unusable table rather
    // than the previous contents.
    table = TTrolTable{};
    if (n < 1 || n > kTrolTableCount) {
        reason = "keine Tabelle " + std::to_string(n);
        return false;
    }
    const table_shape& s = shape_of(n);
    std::vector<double> cells;
    cells.reserve(static_cast<std::size_t>(s.NR * s.NC));
    int row = 0;
    int lineNo = 0;
    std::size_t pos = 0;
    // Each pass moves pos beyond the line feed, or to size + 1 after an unterminated last line,
    // which ends the loop. A final line feed yields one more empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        // Counts skipped lines as well, so the number in a message matches the line in the file;
        // row counts table rows only.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        if (row >= s.NR) {
            reason = line_reason(lineNo, "mehr als " + std::to_string(s.NR) + " Zeilen");
            return false;
        }
        std::vector<std::string_view> parts;
        std::size_t from = 0;
        while (true) {
            const std::size_t semi = line.find(';', from);
            parts.push_back(line.substr(from, semi == std::string_view::npos ? std::string_view::npos : semi - from));
            if (semi == std::string_view::npos) break;
            from = semi + 1;
        }
        // A spreadsheet may end every line with a separator.
        if (parts.size() == static_cast<std::size_t>(s.NC) + 1 && trim(parts.back()).empty()) parts.pop_back();
        if (parts.size() != static_cast<std::size_t>(s.NC)) {
            reason = line_reason(lineNo, std::to_string(parts.size()) + " statt " + std::to_string(s.NC) + " Spalten");
            return false;
        }
        for (int j = 0; j < s.NC; ++j) {
            double v = 0;
            if (!parse_cell(parts[static_cast<std::size_t>(j)], v)) {
                reason = line_reason(lineNo, "Spalte " + std::to_string(j + 1) + " ist keine Zahl");
                return false;
            }
            // The keys are fixed by the guideline; a file with other keys
            // belongs to another table or edition.
            double expected = Undefiniert;
            // Stays undefined for value cells, which are therefore not compared. In table 1, row 3
            // must start with 100 + 2 x 50 = 200.
            if (row == 0) expected = j == 0 ? 0.0 : s.colFirst + (j - 1) * s.colStep;
            else if (j == 0) expected = s.rowFirst + (row - 1) * s.rowStep;
            if (!f_IsUndefined(expected) && !f_RealEQ(v, expected)) {
                reason = line_reason(lineNo, "Schluessel " + f_RealToStr(v) + " statt " + f_RealToStr(expected));
                return false;
            }
            cells.push_back(v);
        }
        ++row;
    }
    // Surplus rows were refused inside the loop, so this catches a file that ends too early,
    // including an empty one.
    if (row != s.NR) {
        reason = std::to_string(row) + " statt " + std::to_string(s.NR) + " Zeilen";
        return false;
    }
    // The table is filled only after the whole text has passed, with Ok set last.
    table.NR = s.NR;
    table.NC = s.NC;
    table.Cells = std::move(cells);
    table.Ok = true;
    return true;
}

namespace {
void load_one(int n, const std::string& path)
{
    TTrolTable& t = gMasonryHeater.Tables[n];
    std::string bytes, reason;
    if (!read_whole_file(path, bytes)) {
        // The parser, which would clear the table, does not run here, so old contents are dropped
        // by hand.
        t = TTrolTable{};
        reason = "nicht lesbar";
    } else if (trol_parse_table(n, bytes, t, reason)) {
        return;
    }
    P_Log("Grundofentabelle " + trol_table_file_name(n) + " nicht OK: " + reason);
}
} // namespace

bool trol_load_design_tables(const std::string& folder)
{
    // A failed table does not stop the loop; the others are still loaded and each failure gets its
    // own log line.
    for (int n = 1; n <= kTrolTableCount; ++n) load_one(n, f_JoinPath(folder, trol_table_file_name(n)));
    // Must be set before the availability check: that calls trol_design_table, which would
    // otherwise start this load again without end. It is set after failures too, so bad files are
    // not read again at each lookup.
    gMasonryHeater.TablesRead = true;
    return trol_design_tables_available();
}

const TTrolTable& trol_design_table(int n)
{
    if (n < 1 || n > kTrolTableCount) return kNoTable;
    // Tables already loaded from another folder count as read and are not replaced here.
    if (!gMasonryHeater.TablesRead) trol_load_design_tables(ProgramFolder);
    return gMasonryHeater.Tables[n];
}

bool trol_design_tables_available()
{
    // May itself trigger the first load through trol_design_table.
    for (int n = 1; n <= kTrolTableCount; ++n)
        if (!trol_design_table(n).Ok) return false;
    return true;
}

} // namespace vx
