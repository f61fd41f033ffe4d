#pragma once
// Reading result tables. A result table is a list of text lines: display
// lines (a kind, then fields separated by ";") for the result page and the
// printout, and export lines beginning with "$" for the automation result
// file. A display line whose kind begins with "*B" is for the screen only,
// "*D" for the printout only, any other "*" prefix for nobody.
//
// The readers here walk a list as the result page, the printout and the
// export do and hand back what each of them takes, without drawing it.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// Fields of a line split at every ";" (there is no quoting).
std::vector<std::string> result_line_fields(const std::string& line);
// Field i (0 = the kind) of a split line; a missing field reads empty.
const std::string& result_field(const std::vector<std::string>& fields, std::size_t i);

// A cell is a grade mark when it begins with "#": the signed number after
// it (0 when there is none or it is not a number).
bool is_grade_mark(const std::string& cell);
int grade_mark_value(const std::string& cell);
// The printed form of a grade mark: as many "+" (met) or "-" (not met) as
// the magnitude, at most three; empty for 0.
std::string grade_mark_signs(const std::string& cell);

enum class ResultMedium { Screen, Printout };

// At most this many cells per row (tab columns 2 .. 31): one per heat
// generator of the overview of thirty.
inline constexpr std::size_t kResultCellsMax = 30;

// One display line as a reader takes it.
struct TResultRow {
    std::string Kind;               // G, N, K, KL0, KL1, T, L0, L1, Y, Z or "-"
    std::string Label;              // G, N, K, KL0, KL1, T
    std::string Grade;              // the row grade field, as written
    std::vector<std::string> Cells; // G, N, K, KL0, KL1: at most 29; T: the text
    double Height = 0;              // Y: vertical space (screen pixels or printed units)
    int Position = 0;               // Z: vertical pixel position on the screen
};

// The display lines of a list for one medium. The screen keeps "*B" lines,
// reads "Z" and "-" and ignores "U", "V" and "X"; the printout keeps "*D"
// lines, ignores "Z" and "-", leaves out what stands between "U" and "V",
// stops at "X" and turns
// the pixels of a "Y" line into its own units (pixels / screenRowHeight x
// printRowHeight).
struct TResultReadOptions {
    ResultMedium Medium = ResultMedium::Screen;
    int ScreenRowHeight = 19;   // pixels of one screen row
    double PrintRowHeight = 1;  // height of one printed row in the printout's units
};
std::vector<TResultRow> read_result_rows(const std::vector<std::string>& list, const TResultReadOptions& options);

// The export lines of a list, converted for the automation result file.
enum class ResultExportKind { Tab, Block, Rule, Memo, End, Empty, Heading, ColumnHeading, Text };
struct TResultExportLine {
    ResultExportKind Kind = ResultExportKind::Empty;
    // Tab: the positions ("0|37.5|50"); Block and Rule: the digit; Memo: the
    // message reference ("$T_92100"); keyed rows: the key with its "$".
    std::string Value;
    // Keyed rows: the display row's fields after its kind, each cut before
    // its first "|", grade marks as their signs; empty otherwise.
    std::vector<std::string> Fields;
    // Value and fields joined with "|".
    std::string joined() const;
};
std::vector<TResultExportLine> export_result_lines(const std::vector<std::string>& list);

} // namespace vx
