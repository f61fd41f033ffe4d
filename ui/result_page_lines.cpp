#include "ui/result_page_lines.h"

#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "core/text/text_helpers.h"
#include "print/print_service.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vx::result_list {

bool grade_of(const std::string& mark, int& n)
{
    std::string_view text = mark;
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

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

} // namespace vx::result_list

namespace {

using namespace vx::result_list;

int tab_column(int j) { return static_cast<int>(std::lround(ResultTabs[j])); }

// Columns this narrow (the overview of many heat generators) centre their
// marks and one-letter heads, so that each mark stands under its letter.
constexpr int kNarrowColumn = 36;
constexpr int kMarkSize = 15;

// The pixels of value column pos: from its tab to the next one (the last
// column as wide as the one before it).
std::pair<int, int> value_column(int pos)
{
    const auto px = [](int j) { return static_cast<int>(std::lround(ResultTabs[j] * 12)); };
    const int left = px(pos);
    int width = pos < ResultTabs.hi ? px(pos + 1) - left : 0;
    // The tab after the last column of the overview's narrow columns stands
    // one column further: that column is as wide as the one before it.
    const int before = pos > 2 ? left - px(pos - 1) : 0;
    if (before > 0 && before <= kNarrowColumn && (width <= 0 || width > before)) width = before;
    return {left, std::max(width, 0)};
}

// The last field of a row that holds a value: the tabs end at entry 32, the
// right edge of column 31 (field 32, the 30th heat generator).
constexpr std::size_t kLastValueField = 3 + vx::kResultCellsMax - 1;


} // namespace

void P_WidenOverviewColumns(const TvxForm& form, double label, int columns)
{
    if (columns <= 0) return;
    const double step = ResultTabs[3] - ResultTabs[2];
    if (!(step > 0)) return;
    // The page's inner width within the screen, less a column's room to the
    // right of the grid.
    const vx::TScreenMetrics& m = vx::gForms.Metrics;
    int inner = form.TargetInnerWidth;
    if (m.ScreenWidth > 0) inner = std::min(inner, m.ScreenWidth - m.FormFrameWidth - 8);
    const int room = inner - static_cast<int>(std::lround(label * 12)) - 12;
    // The edges span the columns and one step beyond the last.
    const int widest = std::min(kNarrowColumn, room / (columns + 1));
    const double wider = widest / 12.0;
    if (wider <= step) return;
    for (int j = 2; j <= ResultTabs.hi; ++j)
        if (ResultTabs[j] > label) ResultTabs[j] = label + (ResultTabs[j] - label) * wider / step;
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

void P_ShowGradeIconN(TvxForm* form, int y, int x, const std::string& mark, int size)
{
    const std::string name = f_GradeIconName(mark);
    if (name.empty()) return;
    static constexpr int kHints[7] = {2227, 2168, 1772, 0, 1886, 1142, 2226};
    const int n = std::clamp(grade_or(mark, 0), -3, 3);
    std::int32_t px = x;
    // A picture smaller than its 15 pixels is drawn to that size.
    const int side = size >= 15 ? 15 : -size;
    P_AddPicture(form, px, y, side, side, name, f_Text2(st[kHints[n + 3]]), false, vx::gForms.Colours.Page);
}

void P_ShowResultLines(TvxForm* form, const std::vector<std::string>& list, std::int32_t& y, int gridNo)
{
    TDGrid* grid = form != nullptr && gridNo >= 1 && gridNo <= form->Grids.Size ? &form->Grids[gridNo] : nullptr;
    TDGrid* cells = grid;
    int rowIndex = -1, gridTop = -1, gridWidth = 0, gridHeight = 0;
    std::int32_t lowest = 0;
    std::vector<std::string> f;
    std::string kind;
    // A grid row is as tall as the row it stands beside: a label that wraps
    // onto more lines makes its values' row taller, so that the labels
    // below stay beside their values.
    const auto grid_row = [&](int height) {
        rowIndex = std::min(rowIndex + 1, TDGrid::kLastRow);
        gridHeight += height;
        if (cells) {
            cells->RowCount = std::max(cells->RowCount, rowIndex + 1);
            cells->RowHeights[rowIndex] = height;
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
            for (std::size_t j = 3; j < f.size() && j <= kLastValueField; ++j) {
                const int pos = static_cast<int>(j) - 1;
                const auto [left, width] = value_column(pos);
                const bool narrow = width > 0 && width <= kNarrowColumn;
                if (!f[j].empty() && f[j].front() == '#') {
                    // In a narrow column the mark keeps a pixel to each
                    // neighbour and stands in the middle.
                    const int size = narrow ? std::clamp(width - 2, 9, kMarkSize) : kMarkSize;
                    P_ShowGradeIconN(form, d - 2, narrow ? left + (width - size) / 2 : left, f[j], size);
                } else {
                    std::int32_t yy = d;
                    const int used = form ? form->Labels.Used : 0;
                    P_LabelRight(form, yy, tab_column(pos), f[j]);
                    lowest = std::max(lowest, yy);
                    if (narrow && form && form->Labels.Used == used + 1) {
                        // The head's box is centred on its column and the
                        // label centres its letter in it when it paints, with
                        // the metrics it draws with: a letter wider than the
                        // column ("M" in a large font), or drawn narrower than
                        // measured ("I"), still stands over its marks.
                        TTextLabel& head = form->Labels[form->Labels.Used];
                        const int box = std::max(head.Width(), width);
                        head.Alignment = vx::widgets::TAlignment::Center;
                        head.SetBounds(left + (width - box) / 2, head.Top(), box, head.Height());
                    }
                }
            }
            y = std::max(y, lowest);
            if (kind != "N" && kind != "T") y -= 4;
            if (kind == "KL0") P_SeparatorRow(form, y, 1, true);
            if (kind == "KL1") P_SeparatorRow(form, y, tab_column(1), true);
        } else if (kind == "G" || kind == "L0" || kind == "L1") {
            if (gridTop < 0) gridTop = d;
            int rowWidth = 0;
            if (kind == "G") {
                label_and_mark(d, tab_column(1) * 12 - 45);
                y = std::max({y, lowest, d + f_LineHeight()});
                grid_row(y - d);
                int colIndex = -1;
                for (std::size_t j = 3; j < f.size() && j <= kLastValueField; ++j) {
                    const int pos = static_cast<int>(j) - 1;
                    colIndex = std::min(colIndex + 1, TDGrid::kLastColumn);
                    const int width = value_column(pos).second;
                    rowWidth += width;
                    if (cells) {
                        cells->ColCount = std::max(cells->ColCount, colIndex + 1);
                        cells->ColWidths[colIndex] = width;
                        cells->Cells[colIndex][rowIndex].Text = f[j];
                    }
                }
            } else {
                P_SeparatorRow(form, y, kind == "L0" ? 1 : tab_column(1), true);
                y = std::max({y, lowest, d + 1});
                grid_row(y - d);
            }
            gridWidth = std::max(gridWidth, rowWidth);
        } else if (kind == "Y") {
            const int h = int_of(field(f, 1));
            // Space above the first value row only moves the rows down.
            if (gridTop >= 0 && h > 0) grid_row(h);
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
