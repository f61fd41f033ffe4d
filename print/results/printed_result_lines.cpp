#include "print/results/printed_result_lines.h"

#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/topology/installation_topology.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The grade of a mark: true and n when the mark ("#" optional) is an integer.
bool grade_of(const std::string& mark, int& n)
{
    std::string_view text = mark;
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// An integer field; 0 when it is none.
int int_of(const std::string& text)
{
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

int grade_or(const std::string& mark, int otherwise)
{
    int n = 0;
    return grade_of(mark, n) ? n : otherwise;
}

bool pictures_in_results() { return f_PrintLayout().PictoInErgebnis.Code == 2; }

std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = line.find(';', pos);
        out.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos || out.size() >= 3 + vx::kResultCellsMax) break;
        pos = end + 1;
    }
    return out;
}

std::string field(const std::vector<std::string>& f, std::size_t i) { return i < f.size() ? f[i] : std::string(); }

enum class Output : unsigned char { Printed, Screen };

// The row's fields and kind after the common reading; false when the row
// is skipped by this output.
bool read_row(const std::string& line, Output output, std::vector<std::string>& fields, std::string& kind)
{
    if (!line.empty() && line.front() == '$') return false;
    fields = fields_of(line);
    kind = f_Text1(fields[0]);
    if (kind.empty()) return false;
    if (kind.front() == '*') {
        const std::string prefix = kind.substr(0, 2);
        kind = kind.substr(std::min<std::size_t>(2, kind.size()));
        if (prefix == "*D") return output == Output::Printed && !kind.empty();
        if (prefix == "*B") return output == Output::Screen && !kind.empty();
        return false;
    }
    return true;
}

int tab_column(int j) { return static_cast<int>(std::lround(ResultTabs[j])); }

bool has_bold_mark(const std::string& text) { return vx::cp1252_upper(text).find("[@F+]") != std::string::npos; }

// On paper a position of the result tabs counts in millimetres, and the
// screen's label column is narrower than the printed one: a mark or the text
// of a titled row stands no further left than the printout's own column, or
// it would print over the label (or left of the margin when no result page
// has set the tabs).
double paper_tab(int j) { return std::max(ResultTabs[j], DruCtrl.TabStopsMm[j]); }

// A row label broken into lines that end before the column of the row's
// first cell.
std::vector<std::string> label_lines(const std::string& label)
{
    return f_BreakToWidth(label,
                          DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[1]) - f_TextLeftX() - f_MmToPixX(2, 1.0));
}

// The printed outputs' walk: X ends the list, U and V suppress and resume.
template <typename Row>
void walk_printed(const std::vector<std::string>& list, Row&& row)
{
    bool suppressed = false;
    std::vector<std::string> fields;
    std::string kind;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!read_row(list[i], Output::Printed, fields, kind)) continue;
        if (kind == "X") return;
        if (kind == "U" || kind == "V") {
            suppressed = kind == "U";
            continue;
        }
        if (!suppressed) row(kind, fields, i);
    }
}

bool is_value_row(const std::string& kind)
{
    return kind == "N" || kind == "G" || kind == "K" || kind == "KL0" || kind == "KL1";
}

void remove_bold_marks(std::string& text)
{
    vx::replace_all_nocase(text, "[@F+]", "");
    vx::replace_all_nocase(text, "[@F-]", "");
}


// The width rule of a report value: fit (cut with ".") or pad, in screen
// pixels.
struct Width {
    bool Fit;
    int Pixels;
};

Width report_width(bool multiple, int listCode, const std::string& kind, int valueNo)
{
    const bool v2 = valueNo == 2, v46 = valueNo == 4 || valueNo == 6;
    if (listCode == 888) return {true, v2 ? 110 : 80};
    if (multiple) return {false, listCode == 0 ? 5 : 60};
    if (listCode >= 11 && listCode <= 99) return {false, 60};
    if (listCode >= 100) return {true, 60};
    if (kind == "G" || kind == "KL0" || kind == "KL1") return {false, v2 ? 80 : v46 ? 50 : 40};
    return {true, 40};
}

void print_rule_lines(int& y, bool fromValues)
{
    P_PrintLine(y, "<<<1>>>");
    if (fromValues)
        P_PrintRow1(y, "", "<<<Line>>>", 1, false);
    else
        P_PrintLine(y, "<<<Line>>>");
    P_PrintLine(y, "<<<0>>>");
}

} // namespace

std::string f_GradeIconName(const std::string& mark)
{
    int n = 0;
    if (!grade_of(mark, n) || n == 0) return {};
    return n < 0 ? "Aw_ErgNOK" + std::to_string(-static_cast<long long>(n)) : "Aw_ErgOK" + std::to_string(n);
}

std::string f_GradeMarks(const std::string& mark, bool bold)
{
    int n = 0;
    std::string marks;
    if (grade_of(mark, n) && n != 0)
        marks = std::string(static_cast<std::size_t>(std::min(3LL, std::llabs(static_cast<long long>(n)))),
                            n < 0 ? '-' : '+');
    return bold ? "[@F+]" + marks + "[@F-]" : marks;
}

std::string f_GradeOkIconName(const std::string& mark)
{
    if (!pictures_in_results()) return {};
    const int n = grade_or(mark, 0);
    return n < 0 ? "ErgNOK" : n > 0 ? "ErgOK" : "";
}

void P_PrintGradeIcon(int y, const std::string& mark, double xMm)
{
    if (!pictures_in_results() || mark.empty()) return;
    const int n = grade_or(mark, 0);
    if (n == 0) return;
    double x = xMm;
    f_PrintPicto(y, x, n < 0 ? "ErgNOK" : "ErgOK", 7.0, true, true, 2);
}

void P_PrintGradeIconN(int y, const std::string& mark, double xMm)
{
    if (!pictures_in_results()) return;
    const std::string name = f_GradeIconName(mark);
    if (name.empty()) return;
    double x = xMm;
    f_PrintPicto(y, x, name, 3.5, false, false, 1);
}

void P_ShowGradeIcon(TvxForm* form, int y, int x, const std::string& mark)
{
    // A row without a mark shows no picture; a mark that is no number
    // counts as failed.
    if (vx::trim_blanks(mark).empty()) return;
    const int n = grade_or(mark, -1);
    if (n == 0) return;
    std::int32_t px = x;
    P_AddPicture(form, px, y, 19, 19, n < 0 ? "ErgNOK" : "ErgOK", f_Text2(st[n < 0 ? 1772 : 1886]), false,
                 vx::widgets::clWhite);
}

void P_ShowGradeIconN(TvxForm* form, int y, int x, const std::string& mark)
{
    const std::string name = f_GradeIconName(mark);
    if (name.empty()) return;
    static constexpr int kHints[7] = {2227, 2168, 1772, 0, 1886, 1142, 2226};
    const int n = std::clamp(grade_or(mark, 0), -3, 3);
    std::int32_t px = x;
    P_AddPicture(form, px, y, 15, 15, name, f_Text2(st[kHints[n + 3]]), false, vx::gForms.Colours.Page);
}

void P_PrintResultLines(const std::vector<std::string>& list, int& y, int pass, int listCode)
{
    if (f_IsReportOutput(0))
        P_PrintResultLinesReport(list, y, pass, listCode);
    else
        P_PrintResultLinesCanvas(list, y, pass);
}

void P_PrintResultLinesCanvas(const std::vector<std::string>& list, int& y, int pass)
{
    int lowest = 0;
    walk_printed(list, [&](const std::string& kind, const std::vector<std::string>& f, std::size_t) {
        const int d = y;
        if (is_value_row(kind)) {
            y = d;
            const std::vector<std::string> labels = label_lines(f_PrintText1(field(f, 1)));
            std::string line = labels.front() + "\t";
            P_PrintGradeIcon(d, f_Text1(field(f, 2)), paper_tab(1));
            for (std::size_t j = 3; j < f.size() && j < 3 + vx::kResultCellsMax; ++j) {
                const std::string& v = f[j];
                line += "\t" + (!v.empty() && v.front() == '#' ? f_GradeMarks(v, true) : f_PrintText1(v));
            }
            P_PrintLine(y, line);
            for (std::size_t k = 1; k < labels.size(); ++k) P_PrintLine(y, labels[k]);
            lowest = std::max(lowest, y);
            y = std::max(y, lowest);
            if (kind == "KL0") P_PrintRule(y, 0, DruCtrl.PrintWidthMm - 7.0);
            if (kind == "KL1") P_PrintRule(y, DruCtrl.TabStopsMm[2], DruCtrl.PrintWidthMm - 7.0);
        } else if (kind == "T") {
            if (f.size() < 2) return;
            const std::string title = f_PrintText1(field(f, 1)), mark = f_PrintText1(field(f, 2));
            const std::string text = f_PrintText1(field(f, 3));
            int top = d;
            if (!mark.empty()) top += DruCtrl.LineHeight / 2;
            int titleY = top;
            P_PrintLine(titleY, title);
            P_PrintGradeIcon(top, mark, paper_tab(1));
            // A title reaching into the text's column puts the text below it.
            const double indent = paper_tab(2);
            const bool below = !title.empty() && DruCtrl.DrawCanvas != nullptr &&
                               f_TextLeftX() + f_PrintTextWidth(title) > DruCtrl.LeftX + f_MmToPixX(2, indent);
            y = below ? titleY : top;
            P_PrintParagraph(y, text, pass, indent);
            lowest = std::max(lowest, y);
        } else if (kind == "Y") {
            const int h = int_of(field(f, 1));
            const int lh = std::max(1, f_LineHeight());
            y += static_cast<int>(std::lround(static_cast<double>(h) / lh * DruCtrl.LineHeight));
        } else if (kind == "L0") {
            P_PrintRule(y, 0, DruCtrl.PrintWidthMm - 7.0);
        } else if (kind == "L1") {
            P_PrintRule(y, DruCtrl.TabStopsMm[2], DruCtrl.PrintWidthMm - 7.0);
        }
    });
}

void P_PrintResultLinesReport(const std::vector<std::string>& list, int& y, int, int listCode)
{
    const bool multiple = f_IsMFBCalc();
    walk_printed(list, [&](const std::string& kind, const std::vector<std::string>& f, std::size_t index) {
        if (kind == "T") {
            std::string title = f_PrintText1(field(f, 1));
            const std::string mark = f_PrintText1(field(f, 2));
            std::string text = f_PrintText1(field(f, 3));
            const std::string icon = f_GradeOkIconName(mark);
            if (!icon.empty()) text = f_JoinTexts({text, ";", "<<<BildK>>>", ";", icon});
            for (std::string* s : {&title, &text}) {
                if (s->rfind("[@F+]", 0) == 0 && s->find("<<<Bold>>>") == std::string::npos) *s = "<<<Bold>>>" + *s;
            }
            if (multiple && listCode >= 2 && listCode <= 99 && index > 0) print_rule_lines(y, false);
            if (listCode > 100) vx::replace_all(text, "\r\n", " ");
            if (text.empty())
                P_PrintLine(y, title);
            else
                P_PrintRow1(y, title, text, 255, true);
            P_PrintLine(y, "<<<0>>>");
        } else if (is_value_row(kind)) {
            std::string label = f_PrintText1(field(f, 1));
            const bool labelBold = has_bold_mark(label);
            if (labelBold) remove_bold_marks(label);
            std::vector<std::string> values;
            for (std::size_t j = 3; j < f.size() && j <= 31; ++j) values.push_back(f[j]);
            bool valuesBold = multiple && listCode == 0;
            for (const std::string& v : values) valuesBold = valuesBold || has_bold_mark(v);
            std::string line;
            for (std::size_t k = 0; k < values.size(); ++k) {
                std::string v = values[k];
                remove_bold_marks(v);
                v = f_PrintText1(f_StripTHMarkers(v));
                if (!v.empty() && v.front() == '#') v = f_GradeMarks(v, valuesBold);
                const Width w = report_width(multiple, listCode, kind, static_cast<int>(k) + 2);
                line += (w.Fit ? f_FitToWidth(v, w.Pixels) : f_PadToWidth(v, w.Pixels)) + "\t";
            }
            if (labelBold) label = "<<<Bold>>>" + label;
            if (vx::trim_blanks(line).empty()) {
                P_PrintLine(y, label);
            } else {
                if (valuesBold) line = "<<<Bold>>>" + line;
                P_PrintRow1(y, label, line, 1, false);
            }
            if (kind == "KL0") print_rule_lines(y, false);
            if (kind == "KL1") print_rule_lines(y, true);
        } else if (kind == "Y") {
            P_PrintLine(y, "<<<2>>>");
        } else if (kind == "L0") {
            print_rule_lines(y, false);
        } else if (kind == "L1") {
            print_rule_lines(y, true);
        }
    });
}

void P_ShowResultLines(TvxForm* form, const std::vector<std::string>& list, std::int32_t& y, int gridNo)
{
    TDGrid* grid = form != nullptr && gridNo >= 1 && gridNo <= form->Grids.Size ? &form->Grids[gridNo] : nullptr;
    TDGrid* cells = grid;
    int rowIndex = -1, gridTop = -1, gridWidth = 0, gridHeight = 0;
    std::int32_t lowest = 0;
    std::vector<std::string> f;
    std::string kind;
    const auto grow_rows = [&](int height) {
        rowIndex = std::min(rowIndex + 1, 20);
        if (cells) {
            cells->RowCount = std::max(cells->RowCount, rowIndex + 1);
            if (height >= 0) cells->RowHeights[rowIndex] = height;
        }
    };
    const auto label_and_mark = [&](int d, int markX) {
        std::int32_t yy = d;
        P_LabelLeft(form, yy, tab_column(0), field(f, 1));
        lowest = std::max(lowest, yy);
        P_ShowGradeIcon(form, d, markX, field(f, 2));
    };
    for (const std::string& line : list) {
        if (!read_row(line, Output::Screen, f, kind)) continue;
        const std::int32_t d = y;
        if (kind == "N" || kind == "T" || kind == "K" || kind == "KL0" || kind == "KL1") {
            label_and_mark(d, static_cast<int>(std::lround(ResultTabs[1] * 12 - 45)));
            for (std::size_t j = 3; j < f.size() && j <= 31; ++j) {
                const int pos = static_cast<int>(j) - 1;
                if (!f[j].empty() && f[j].front() == '#') {
                    P_ShowGradeIconN(form, d - 2, static_cast<int>(std::lround(ResultTabs[pos] * 12)), f[j]);
                } else {
                    std::int32_t yy = d;
                    P_LabelRight(form, yy, tab_column(pos), f[j]);
                    lowest = std::max(lowest, yy);
                }
            }
            y = std::max(y, lowest);
            if (kind != "N" && kind != "T") y -= 4;
            if (kind == "KL0") P_SeparatorRow(form, y, 1, true);
            if (kind == "KL1") P_SeparatorRow(form, y, tab_column(1), true);
        } else if (kind == "G" || kind == "L0" || kind == "L1") {
            if (gridTop < 0) gridTop = d;
            grow_rows(-1);
            gridHeight += f_LineHeight();
            if (kind == "G") {
                label_and_mark(d, tab_column(1) * 12 - 45);
                int colIndex = -1;
                for (std::size_t j = 3; j < f.size() && j <= 31; ++j) {
                    const int pos = static_cast<int>(j) - 1;
                    colIndex = std::min(colIndex + 1, 20);
                    const int width =
                        std::max(0, static_cast<int>(std::lround(ResultTabs[pos + 1] - ResultTabs[pos]))) * 12;
                    gridWidth += width;
                    if (cells) {
                        cells->ColCount = std::max(cells->ColCount, colIndex + 1);
                        cells->ColWidths[colIndex] = width;
                        cells->Cells[colIndex][rowIndex].Text = f[j];
                    }
                }
            } else {
                P_SeparatorRow(form, y, kind == "L0" ? 1 : tab_column(1), true);
            }
            y = std::max(y, lowest);
        } else if (kind == "Y") {
            const int h = int_of(field(f, 1));
            grow_rows(h);
            gridHeight += h;
            y += h;
        } else if (kind == "Z") {
            y = int_of(field(f, 1));
        }
    }
    if (grid != nullptr && gridTop >= 0) {
        grid->SetBounds(grid->Left(), gridTop, gridWidth, gridHeight);
        grid->Show();
    }
}
