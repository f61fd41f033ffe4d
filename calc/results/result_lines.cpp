/*
 * Turns the lines of a result table into records for whoever shows or exports them. Both readers
 * split a line at its semicolons and branch on the first field; the display reader passes over
 * lines that begin with "$" and the export reader takes just those, so one list serves both. The
 * display reader also filters by medium and carries a skip state from line to line, so the order
 * of lines matters to it, while the export reader converts each line on its own.
 */
#include "calc/results/result_lines.h"

#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <cstdlib>

namespace vx {

// A line with n semicolons gives n + 1 fields, empty ones included: "G;a;;" gives "G", "a", "" and
// "". The result therefore has at least one field, and the readers below take f[0] without a
// check.
std::vector<std::string> result_line_fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find(';', from);
        if (at == std::string::npos) {
            fields.push_back(line.substr(from));
            return fields;
        }
        fields.push_back(line.substr(from, at - from));
        from = at + 1;
    }
}

const std::string& result_field(const std::vector<std::string>& fields, std::size_t i)
{
    // The static string lets a missing field be returned by reference too. A reference to a
    // present field lasts no longer than the vector it comes from.
    static const std::string empty;
    return i < fields.size() ? fields[i] : empty;
}

bool is_grade_mark(const std::string& cell) { return !cell.empty() && cell[0] == '#'; }

int grade_mark_value(const std::string& cell)
{
    if (!is_grade_mark(cell)) return 0;
    return f_StrToIntDef(std::string_view(cell).substr(1), 0);
}

std::string grade_mark_signs(const std::string& cell)
{
    const int g = grade_mark_value(cell);
    // "#-5" gives "---" and "#2" gives "++". For 0 the count is 0, so the sign picked below does
    // not show.
    const int n = std::min(std::abs(g), 3);
    return std::string(static_cast<std::size_t>(n), g > 0 ? '+' : '-');
}

namespace {

bool is_cell_row(const std::string& kind)
{
    return kind == "G" || kind == "N" || kind == "K" || kind == "KL0" || kind == "KL1";
}

// The kind of a display line for the medium; empty when the medium does
// not show the line.
std::string kind_for(const std::string& field, ResultMedium medium)
{
    std::string kind = f_Text1(field);
    if (kind.empty() || kind[0] != '*') return kind;
    // On the screen "*BG" becomes "G" and "*DG" becomes empty; on the printout it is the other way
    // round.
    const char* own = medium == ResultMedium::Screen ? "*B" : "*D";
    if (kind.compare(0, 2, own) != 0) return {};
    return kind.substr(2);
}

} // namespace

std::vector<TResultRow> read_result_rows(const std::vector<std::string>& list, const TResultReadOptions& options)
{
    const bool screen = options.Medium == ResultMedium::Screen;
    std::vector<TResultRow> rows;
    bool leftOut = false; // the printout between "U" and "V"
    for (const std::string& line : list) {
        if (line.empty() || line[0] == '$') continue;
        const std::vector<std::string> f = result_line_fields(line);
        const std::string kind = kind_for(f[0], options.Medium);
        if (kind.empty()) continue;
        // These marks are handled before the leftOut test, so that "V" can end a left-out stretch
        // and "X" stops the printout even inside one.
        if (kind == "U" || kind == "V" || kind == "X") {
            if (screen) continue;
            if (kind == "X") break;
            leftOut = kind == "U";
            continue;
        }
        if (leftOut) continue;
        TResultRow row;
        row.Kind = kind;
        if (is_cell_row(kind)) {
            row.Label = result_field(f, 1);
            row.Grade = result_field(f, 2);
            // Cells start at field 3: "G;a;;x;y" gives the cells "x" and "y". A trailing ";" adds
            // an empty cell, and cells past the limit are dropped.
            for (std::size_t i = 3; i < f.size() && row.Cells.size() < kResultCellsMax; ++i) row.Cells.push_back(f[i]);
        } else if (kind == "T") {
            row.Label = result_field(f, 1);
            row.Grade = result_field(f, 2);
            row.Cells.push_back(result_field(f, 3));
        } else if (kind == "Y") {
            const double px = f_StrToIntDef(result_field(f, 1), 0);
            // 38 pixels at 19 per screen row and a printed row height of 1 give 2. A screen row
            // height of 0 or less gives height 0 instead of a division by zero.
            row.Height = screen ? px
                                : (options.ScreenRowHeight > 0 ? px / options.ScreenRowHeight * options.PrintRowHeight
                                                               : 0.0);
        } else if (kind == "Z" || kind == "-") {
            // Screen only: the row position, and the split of an overview
            // into two grids.
            if (!screen) continue;
            if (kind == "Z") row.Position = f_StrToIntDef(result_field(f, 1), 0);
        } else if (kind != "L0" && kind != "L1") {
            continue; // a kind no reader knows
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string TResultExportLine::joined() const
{
    std::string s = Value;
    for (const std::string& f : Fields) s += "|" + f;
    return s;
}

namespace {

std::string first_part(const std::string& field)
{
    const std::string plain = f_StripMarkup(field);
    return plain.substr(0, plain.find('|'));
}

} // namespace

std::vector<TResultExportLine> export_result_lines(const std::vector<std::string>& list)
{
    std::vector<TResultExportLine> out;
    for (const std::string& line : list) {
        if (line.empty() || line[0] != '$') continue;
        const std::vector<std::string> f = result_line_fields(line);
        const std::string& command = f[0];
        TResultExportLine e;
        // rfind from position 0 can match at the start alone, which makes it a prefix test.
        const auto starts = [&](const char* p) { return command.rfind(p, 0) == 0; };
        // The fixed commands come before the keyed rows, so a key that begins with one of them is
        // taken as that command. Fields after the first ";" are not kept here.
        if (starts("$Tab")) {
            e.Kind = ResultExportKind::Tab;
            e.Value = command.substr(4);
        } else if (starts("$Beg")) {
            e.Kind = ResultExportKind::Block;
            e.Value = command.substr(4);
        } else if (starts("$End")) {
            e.Kind = ResultExportKind::End;
        } else if (starts("$Lin")) {
            e.Kind = ResultExportKind::Rule;
            e.Value = command.substr(4);
        } else if (starts("$T_")) {
            e.Kind = ResultExportKind::Memo;
            e.Value = command;
        } else if (command == "$" && f.size() == 1) {
            e.Kind = ResultExportKind::Empty;
        } else {
            const std::string& kind = result_field(f, 1);
            e.Kind = kind == "H"                                        ? ResultExportKind::Heading
                     : kind == "K" || kind == "KL0" || kind == "KL1" ? ResultExportKind::ColumnHeading
                                                                      : ResultExportKind::Text;
            e.Value = command;
            // "$a;G;x;#-2" gives the value "$a" and the fields "x" and "--"; field 1, the kind, is
            // used up in choosing Kind.
            for (std::size_t i = 2; i < f.size(); ++i)
                e.Fields.push_back(is_grade_mark(f[i]) ? grade_mark_signs(f[i]) : first_part(f[i]));
        }
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace vx
