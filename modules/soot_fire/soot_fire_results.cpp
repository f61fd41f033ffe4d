// What the user reads of a soot-fire course: verdict sentences, the
// temperature and material-value tables, the list of wall positions and the
// temperature-time diagram.
#include "modules/soot_fire/soot_fire.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "calc/results/result_rows.h"
#include "core/units/units.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool valid_row(std::int32_t row) { return row >= 0 && row <= 120; }

std::string whole(double x) { return f_FmtFloat(f_RoundDecimals(0, x)); }
std::string celsius(double T) { return whole(T - vx::kCelsiusZero); }

// Lists the faces of the wall as 10 * cell, plus 1 for an outer face; v / 10 and v % 10 take them
// apart again. Consecutive cells of one material form one run: cells 1 to 3 of one code and 4 to 5
// of another give 10, 31, 40, 51. Neighbouring layers of the same material therefore appear as
// one.
std::vector<std::int32_t> row_marks()
{
    std::vector<std::int32_t> marks;
    const std::int32_t m = std::clamp(IvsCellCount, 0, kIvsMaxCells);
    std::int32_t last = -1, code = 0;
    for (std::int32_t r = 1; r <= m; ++r) {
        const std::int32_t c = IvsCells[r].Mat;
        if (c <= 0) continue;
        // Cells without a material are not wall positions; the first listed
        // cell opens the first run.
        if (last < 0) {
            marks.push_back(10 * r);
        } else if (c != code) {
            marks.push_back(10 * last + 1);
            marks.push_back(10 * r);
        }
        code = c;
        last = r;
    }
    // The last run has no successor to close it; without a material cell the list stays empty.
    if (last > 0) marks.push_back(10 * last + 1);
    return marks;
}

// Replaces the first "%%<n>" of the text.
void fill(std::string& text, const std::string& placeholder, const std::string& value)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

std::string header(std::int32_t a, std::int32_t b, std::int32_t c = -1)
{
    std::string h = "K;" + f_BoldStartText(st[2163]) + " " + f_EncloseText(st[1555], "(", ")") + ";;" +
                    f_JoinTexts({f_Text1(st[1259]), " / ", f_Text1(st[317])}) + ";" + st[a] + ";" + st[b] + ";";
    if (c >= 0) h += st[c] + ";";
    return h;
}

std::string side_label(std::int32_t mark) { return f_Text1(st[mark % 10 == 0 ? 1259 : 317]); }

} // namespace

// Reads a cell's course text back and interpolates linearly at time x: the text 1;40;2;50; gives
// 45 at 1.5 min. Up to the first entry its temperature is returned, after the last one 0, as for
// an empty course or a row out of range. The text is parsed anew at every call.
double f_IvsCourseValue(std::int32_t row, double x)
{
    if (!valid_row(row)) return 0;
    const std::string& course = IvsCells[row].Verlauf;
    std::vector<double> values;
    std::size_t at = 0;
    while (at < course.size()) {
        const std::size_t end = course.find(';', at);
        const std::size_t stop = end == std::string::npos ? course.size() : end;
        values.push_back(f_StrToReal(std::string_view(course).substr(at, stop - at)));
        at = stop + 1;
    }
    for (std::size_t j = 0; j + 1 < values.size(); j += 2) {
        const double t = values[j], T = values[j + 1];
        if (t >= x) {
            if (j == 0) return T;
            // The earlier times were below x and t is not, so t - t0 is greater than 0.
            const double t0 = values[j - 2], T0 = values[j - 1];
            return T0 + (x - t0) / (t - t0) * (T - T0);
        }
    }
    return 0;
}

double f_IvsGasCourse(double time) { return f_IvsCourseValue(0, time); }
// The row is taken from IvsDiagRow, which must be set before the call.
double f_IvsRowCourse(double time) { return f_IvsCourseValue(IvsDiagRow, time); }

// Kinds 0 to 2 depend on the verdict of the user's course and stay empty without one; -1, 3 and 4
// have a text in either case, and an unknown kind gives none. A row out of range leaves the
// placeholders that need a cell unfilled.
void P_IvsResultText(std::int32_t kind, std::int32_t row, std::string& text)
{
    text.clear();
    const std::int32_t verdict = IvsState[1];
    std::int64_t id = 0;
    switch (kind) {
    case -1: id = 40400; break;
    case 0: id = verdict == -1 ? 40410 : verdict == 1 ? 40414 : 0; break;
    case 1: id = verdict == -1 ? 40412 : verdict == 1 ? 40416 : 0; break;
    case 2: id = verdict == -1 ? 40420 : verdict == 1 ? 40430 : 0; break;
    case 3: id = 40440; break;
    case 4: id = 40442; break;
    default: break;
    }
    if (id == 0) return;
    text = f_MeldText(id);
    fill(text, "%%1", "EN 13084, Teil 6");
    const TRubLayer* r = valid_row(row) ? &IvsCells[row] : nullptr;
    const double krit = EDaten.RuBE.KriTempE.Value;
    if ((kind == 1 || kind == 3 || kind == 4) && r) fill(text, "%%2", celsius(r->TMax));
    if (kind == 1 || kind == 2) fill(text, "%%3", celsius(krit));
    // tUeber is kept in s, so 1500 is shown as 25 min.
    if (kind == 2 && r) fill(text, "%%4", whole(r->tUeber / 60));
}

// Turns the cells of a finished course into two lists of text rows, temperatures first and
// material values second. The lists hold text, so refilling the cells later does not change them
// by itself.
void P_IvsResultTables()
{
    const std::int32_t m = std::clamp(IvsCellCount, 0, kIvsMaxCells);
    const std::vector<std::int32_t> marks = row_marks();
    auto& temps = IvsResultLists[0];
    temps.clear();
    temps.push_back(header(439, 1572));
    temps.push_back("KL0;;;;\xB0" "C;\xB0" "C;");
    const auto node = [&](const TRubLayer& r) {
        return "G;" + r.MatName + ";;;" + celsius(r.TStart) + ";" + celsius(r.TMax) + ";";
    };
    temps.push_back(node(IvsCells[0]));
    for (std::int32_t v : marks) {
        // A face shows the temperature of the cell next to it, which belongs to the middle of that
        // cell.
        const TRubLayer& r = IvsCells[v / 10];
        temps.push_back("G;" + r.MatName + ";;" + side_label(v) + ";" + celsius(r.TStart) + ";" + celsius(r.TMax) + ";");
    }
    temps.push_back(node(IvsCells[m + 1]));

    auto& values = IvsResultLists[1];
    values.clear();
    values.push_back(header(609, 2579, 2583));
    values.push_back("KL0;;;;kg/m\xB3;J/kgK;W/mK;");
    const auto sig = [](double x) { return f_FmtFloat(f_RoundSignificant(3, x)); };
    for (std::int32_t v : marks) {
        const TRubLayer& r = IvsCells[v / 10];
        // These material values date from the last time step of the course, not from its hottest
        // moment.
        values.push_back("G;" + r.MatName + ";;" + side_label(v) + ";" + sig(r.Rho) + ";" + sig(r.Cp) + ";" +
                         sig(r.Lam) + ";");
    }
}

void P_IvsFillRowList()
{
    AwWorkList.clear();
    // Each entry opens with the face number from row_marks, so its cell can be found again as v /
    // 10.
    for (std::int32_t v : row_marks())
        AwWorkList.push_back(std::to_string(v) + ";;00;;;;" + IvsCells[v / 10].MatName + ";" + ">" +
                             f_Text1(st[v % 10 == 0 ? 1260 : 326]) + ";;");
}

void P_IvsTableColumns(std::int32_t c, std::int32_t table)
{
    // Cleared first, because table 0 sets six positions and the other table seven; the seventh
    // would otherwise remain.
    ResultTabs.fill(0);
    const std::vector<std::int32_t> offsets =
        table == 0 ? std::vector<std::int32_t>{0, 0, 0, 10, 18, 26} : std::vector<std::int32_t>{0, 0, 0, 10, 15, 20, 25};
    for (std::size_t i = 0; i < offsets.size(); ++i) ResultTabs[static_cast<int>(i)] = c + offsets[i];
}
