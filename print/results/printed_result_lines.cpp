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
#include "ui/forms/screen_metrics.h"
#include "ui/result_page_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

using namespace vx::result_list;

bool pictures_in_results() { return f_PrintLayout().PictoInErgebnis.Code == 2; }

bool has_bold_mark(const std::string& text) { return vx::cp1252_upper(text).find("[@F+]") != std::string::npos; }

// On paper a position of the result tabs counts in millimetres, and the
// screen's label column is narrower than the printed one: a mark or the text
// of a titled row stands no further left than the printout's own column, or
// it would print over the label (or left of the margin when no result page
// has set the tabs).
double paper_tab(int j) { return std::max(ResultTabs[j], DruCtrl.TabStopsMm[j]); }

// Text broken into lines of the width, where a bracket the break would cut
// ("(to junction / 8)") goes whole onto the next line.
std::vector<std::string> break_keeping_brackets(const std::string& text, int width)
{
    std::vector<std::string> out;
    std::string rest = text;
    while (!rest.empty()) {
        const std::vector<std::string> lines = f_BreakToWidth(rest, width);
        if (lines.size() < 2 || lines[0].empty() || rest.compare(0, lines[0].size(), lines[0]) != 0) {
            out.insert(out.end(), lines.begin(), lines.end());
            break;
        }
        std::string first = lines[0];
        const std::size_t open = first.rfind(" (");
        if (open != std::string::npos && open > 0 && first.find(')', open) == std::string::npos) first.resize(open);
        out.push_back(first);
        rest.erase(0, first.size());
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    }
    return out;
}

// A row label broken into lines that end before the column of the row's
// first cell. The lines after the first are indented, so that a wrapped word
// ("Innenwandtemperatur / Mündung") reads as the label's end, not as a
// heading of the rows below; a bracket is not cut.
std::vector<std::string> label_lines(const std::string& label)
{
    const int width = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[1]) - f_TextLeftX() - f_MmToPixX(2, 1.0);
    std::vector<std::string> lines = break_keeping_brackets(label, width);
    if (lines.size() < 2) return lines;
    const std::string indent = "   ";
    std::string rest;
    for (std::size_t k = 1; k < lines.size(); ++k) rest += (rest.empty() ? "" : " ") + lines[k];
    lines.resize(1);
    for (const std::string& l : break_keeping_brackets(rest, width - f_PrintTextWidth(indent)))
        lines.push_back(indent + l);
    return lines;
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

// The printed cells of a value row, each broken into lines that end before
// the next filled cell's column, or before the right edge for the last one,
// so that a long column heading ("Zulaessiger Ueberdruck eingehalten") stands
// in lines over its own column instead of over its neighbour. A cell runs on
// over empty neighbours as before; grade marks stay whole.
std::vector<std::vector<std::string>> cell_lines(const std::vector<std::string>& f)
{
    constexpr std::size_t kLastTab = 31; // the engine's last tab stop
    std::vector<std::vector<std::string>> cells;
    for (std::size_t j = 3; j < f.size() && j < 3 + vx::kResultCellsMax; ++j) {
        const std::string& v = f[j];
        cells.push_back({!v.empty() && v.front() == '#' ? f_GradeMarks(v, true) : f_PrintText1(v)});
    }
    if (DruCtrl.DrawCanvas == nullptr) return cells;
    const auto column_x = [](std::size_t tab) { return DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[tab]); };
    const int right = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string text = cells[c].front();
        const std::size_t tab = c + 2; // the label and the grade come first
        if (text.empty() || f[c + 3].front() == '#' || tab > kLastTab) continue;
        if (DruCtrl.TabStopsMm[tab] <= DruCtrl.TabStopsMm[tab - 1]) continue;
        int end = right;
        for (std::size_t n = c + 1; n < cells.size() && n + 2 <= kLastTab; ++n) {
            if (DruCtrl.TabStopsMm[n + 2] <= DruCtrl.TabStopsMm[tab]) break;
            if (!cells[n].front().empty()) {
                end = column_x(n + 2);
                break;
            }
        }
        const int room = end - column_x(tab) - f_MmToPixX(2, 1.0);
        // A single word wider than its column (a German compound in a
        // heading, the backflow preventer's column) is broken before the head
        // of the compound, as a label is, instead of running into the next
        // column.
        if (room > 0 && f_PrintTextWidth(text) > room) cells[c] = f_BreakToWidth(text, room);
    }
    return cells;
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

namespace {

// The overview of several heat generators is a grid of one-letter columns
// (the heat generators' and sections' letters over their grade marks), up
// to thirty of them 3.7 mm apart: set flush left, a narrow "I" or "J" beside
// a wide "M" makes the spacing look uneven and runs "M" into "N". Its cells
// stand centred in their columns instead; the tab stops of the line are
// moved by half of each cell's room and restored after it.
constexpr int kOverviewList = 0;

class CentredCells {
public:
    CentredCells() : saved_(DruCtrl.TabStopsMm) {}
    ~CentredCells() { DruCtrl.TabStopsMm = saved_; }
    CentredCells(const CentredCells&) = delete;
    CentredCells& operator=(const CentredCells&) = delete;
    // The stops for one printed line of the cells' k-th lines.
    void set_for(const std::vector<std::vector<std::string>>& cells, std::size_t k)
    {
        DruCtrl.TabStopsMm = saved_;
        const double pxPerMm = f_MmToPixX(2, 100.0) / 100.0;
        if (pxPerMm <= 0) return;
        constexpr long kLastTab = 31;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const long tab = static_cast<long>(c) + 2; // the label and the grade come first
            if (tab > kLastTab || k >= cells[c].size() || cells[c][k].empty()) continue;
            const double from = saved_[tab];
            // The thirtieth column has no stop after it: it is as wide as
            // the one before.
            double to = tab < kLastTab ? saved_[tab + 1] : 0.0;
            if (to <= from && saved_[tab - 1] > 0) to = from + (from - saved_[tab - 1]);
            if (from <= 0 || to <= from) continue;
            const double room = to - from - f_PrintTextWidth(cells[c][k]) / pxPerMm;
            DruCtrl.TabStopsMm[tab] = from + room / 2;
        }
    }

private:
    vx::Arr<double, 0, 31> saved_;
};

void print_canvas(const std::vector<std::string>& list, int& y, int pass, bool centred);

} // namespace

void P_PrintResultLines(const std::vector<std::string>& list, int& y, int pass, int listCode)
{
    if (f_IsReportOutput(0))
        P_PrintResultLinesReport(list, y, pass, listCode);
    else if (listCode == kOverviewList && f_IsMFBCalc())
        print_canvas(list, y, pass, true);
    else
        P_PrintResultLinesCanvas(list, y, pass);
}

void P_PrintResultLinesCanvas(const std::vector<std::string>& list, int& y, int pass)
{
    print_canvas(list, y, pass, false);
}

namespace {

void print_canvas(const std::vector<std::string>& list, int& y, int pass, bool centred)
{
    int lowest = 0;
    walk_printed(list, [&](const std::string& kind, const std::vector<std::string>& f, std::size_t) {
        const int d = y;
        if (is_value_row(kind)) {
            y = d;
            const std::vector<std::string> labels = label_lines(f_PrintText1(field(f, 1)));
            const std::vector<std::vector<std::string>> cells = cell_lines(f);
            std::size_t rows = labels.size();
            for (const auto& c : cells) rows = std::max(rows, c.size());
            P_PrintGradeIcon(d, f_Text1(field(f, 2)), paper_tab(1));
            for (std::size_t k = 0; k < rows; ++k) {
                std::string line = (k < labels.size() ? labels[k] : std::string()) + "\t";
                bool filled = k == 0;
                for (const auto& c : cells) {
                    line += "\t" + (k < c.size() ? c[k] : std::string());
                    filled = filled || (k < c.size() && !c[k].empty());
                }
                if (centred) {
                    CentredCells stops;
                    stops.set_for(cells, k);
                    P_PrintLine(y, filled || k >= labels.size() ? line : labels[k]);
                } else {
                    P_PrintLine(y, filled || k >= labels.size() ? line : labels[k]);
                }
            }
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

} // namespace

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
