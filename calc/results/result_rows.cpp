/*
 * Builds result table rows as text lines, keeps the grades of the cells shown and writes the
 * verdict under a table. The row builders fill a string owned by the caller and, where a row is
 * graded, fold its grades into a running verdict that one failure settles. The status lines turn
 * the grade stored for a table into a message, unless the table shows a case without a result,
 * which overrides that grade. The lists, table grades and shown grades are shared state that
 * clear_result_tables resets, so a table's grade must be stored before its status lines are
 * written.
 */
#include "calc/results/result_rows.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/list_numbers.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/captions/mode_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

using namespace std::string_view_literals;

namespace vx {

std::int32_t result_tables_today()
{
    return gResultTables.DateOverride != 0 ? gResultTables.DateOverride : f_TodayYYYYMMDD();
}

// Bit t of keep spares the lines of table t: keep = 5 (binary 101) spares tables 0 and 2. The
// table grades and the shown grades are reset for spared tables as well.
void clear_result_tables(std::uint64_t keep)
{
    for (int t = 0; t <= 40; ++t) {
        if ((keep >> t & 1) == 0) {
            ResultLists[t][0].clear();
            ResultLists[t][1].clear();
        }
        ResultGrades[t] = 0;
    }
    gResultTables.ShownGrades.clear();
}

// The first grade noted for a combination of type, case, condition and item stays; a later call
// with a different grade changes nothing until the list is cleared.
void note_shown_grade(int type, int c, int condition, int item, int grade)
{
    auto& shown = gResultTables.ShownGrades;
    // A table that shows a cell twice (the temperature row of the overview
    // under the cold-length rule) keeps it once.
    for (const TShownGrade& g : shown)
        if (g.Type == type && g.Case == c && g.Condition == condition && g.Item == item) return;
    shown.push_back({type, c, condition, item, grade});
}

// Gives at most one cell per quantity: among the failed cells of table t, the one with the lowest
// stored value, not the lowest grade. Of two failed cells with 3.0 and 1.5 the second is returned;
// on a tie the one noted first stays.
std::vector<TShownGrade> not_met_cells(int t)
{
    std::vector<TShownGrade> out;
    for (const result_index::TResultQuantity& q : result_index::kResultQuantities) {
        if (q.Grade < 0) continue;
        const TShownGrade* worst = nullptr;
        double lowest = 0.0;
        for (const TShownGrade& g : gResultTables.ShownGrades) {
            if (g.Type != t || g.Condition != q.Grade || g.Grade >= 0) continue;
            const double v = std::as_const(BDaten.Ber)[g.Case].ItemErg[q.Value][g.Item];
            // A NaN held as the lowest value gives way to the next failed cell, while a NaN that
            // comes later does not displace a number, since the comparison is false.
            if (worst == nullptr || v < lowest || std::isnan(lowest)) {
                worst = &g;
                lowest = v;
            }
        }
        if (worst != nullptr) out.push_back(*worst);
    }
    return out;
}

// Searches across the tables without regard to type and takes the first match. Without a match,
// grade keeps the value the caller gave it.
bool shown_condition_grade(int c, int condition, int item, int& grade)
{
    for (const TShownGrade& g : gResultTables.ShownGrades)
        if (g.Case == c && g.Condition == condition && g.Item == item) {
            grade = g.Grade;
            return true;
        }
    return false;
}

const std::string& TModeHintsOnce::get()
{
    // The flag, not an empty text, tells whether the hints were collected, so a mode without hints
    // is not collected again on each call.
    if (!collected_) {
        P_CollectModeHints(hints_);
        collected_ = true;
    }
    return hints_;
}

std::vector<TModeHint> result_mode_hints()
{
    TModeHintsOnce hints;
    return result_mode_hints(hints);
}

// Reads entries of the form "number,rest" separated by ";": "123,a;45" gives 123 with "a" and 45
// with an empty text. Entries without a positive number are dropped.
std::vector<TModeHint> result_mode_hints(TModeHintsOnce& once)
{
    const std::string& hints = once.get();
    std::vector<TModeHint> out;
    std::size_t from = 0;
    while (!hints.empty() && from <= hints.size()) {
        std::size_t end = hints.find(';', from);
        if (end == std::string::npos) end = hints.size();
        const std::string entry = hints.substr(from, end - from);
        const std::size_t comma = entry.find(',');
        // The list opens with the mode's own name ("DIN EN 13384-2"), whose
        // digits are no message number.
        const std::string number = entry.substr(0, comma);
        const std::int32_t id = f_IsDigitString(number) ? f_StrToIntDef(number, -1) : -1;
        if (id > 0) out.push_back({id, comma == std::string::npos ? std::string{} : entry.substr(comma + 1)});
        // After the last entry this is one past the size, which ends the loop.
        from = end + 1;
    }
    return out;
}

} // namespace vx

// Folds one grade into a running verdict, where 0 means nothing graded yet and -1 stays once
// reached. Starting from 0, the grades 2, -3 and 1 give 1, -1 and -1. A g of 0 counts as not met,
// so the value rows below leave out grade 0 before they call this.
int f_GradeSign(int old, int g)
{
    const int s = g > 0 ? 1 : -1;
    if (old == 0) return s;
    return s == -1 ? -1 : old;
}

// The label "a", symbol "b" and unit "c" give "G;a;;b;c;", with the grade field empty. The texts
// must not be views into row, which is overwritten before they are copied.
void P_ResultValueRowHead(std::string_view label, std::string_view symbol, std::string_view unit,
                          std::string& row)
{
    // Formed in one piece, with room for the values that follow.
    const std::size_t n = label.size() + symbol.size() + unit.size() + 6;
    row.clear();
    row.reserve(n + 48);
    // The size has to match the put calls exactly: the three texts plus six fixed characters.
    // Writing more would run past the end of the string, writing less would leave zero characters
    // in the row.
    row.resize(n);
    char* p = row.data();
    const auto put = [&p](std::string_view s) {
        // An empty view may hold a null pointer, which memcpy must not be given even for length 0.
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
        p += s.size();
    };
    put("G;");
    put(label);
    put(";;");
    put(symbol);
    put(";");
    put(unit);
    put(";");
}

void P_ResultValueRow(std::string_view label, std::string_view symbol, std::string_view unit, std::string& row,
                      bool twoLoads, const std::array<double, 2>& values)
{
    P_ResultValueRowHead(label, symbol, unit, row);
    vx::append_real_text(row, values[1]);
    // The empty field stands where the graded row has its grade mark, so values[0] lands in the
    // same column in both kinds of row.
    row += ";;"sv;
    if (twoLoads) vx::append_real_text(row, values[0]);
}

void P_ResultValueRowMulti(std::string_view label, std::string_view symbol, std::string_view unit,
                           std::string& row, int& overall, bool twoLoads, const std::array<int, 2>& grades,
                           const std::array<double, 2>& values)
{
    P_ResultValueRowHead(label, symbol, unit, row);
    // Grade 0 for values[1] puts a text in place of the figures and ends the row; overall stays as
    // it was, and values[0] is not shown either.
    if (grades[1] == 0) {
        row += f_LowerFirst(f_Text1(st[761]));
        return;
    }
    const auto graded = [&row](double value, int grade) {
        vx::append_real_text(row, value);
        row += ";#"sv;
        // Twelve characters hold the longest 32-bit int, ten digits and a sign, so the result of
        // to_chars needs no check.
        char buf[12];
        row.append(buf, std::to_chars(buf, buf + sizeof buf, grade).ptr);
    };
    graded(values[1], grades[1]);
    row += ';';
    overall = f_GradeSign(overall, grades[1]);
    if (twoLoads && grades[0] != 0) {
        graded(values[0], grades[0]);
        overall = f_GradeSign(overall, grades[0]);
    }
}

namespace {

// The layout metric of the screen set-up: overviews of more heat
// generators show only the sign of a grade.
int layout_metric() { return vx::gEngineContext.resultTabUnit(); }

bool column_shown(char kind, int m)
{
    if (kind == 'W') return f_WerzIsConnected(m);
    if (kind == 'E' || kind == 'S') {
        if (m < 0 || m > 95) return false;
        // A mean velocity of 0 in case 0 leaves the column blank. The range test above has to come
        // first because m is the index here.
        return !f_RealEQ(std::as_const(BDaten.Ber)[0].ItemErg[result_index::MeanVelocity][m], 0.0);
    }
    return true;
}

} // namespace

// The first character of letters gives the column kind, each later one a column. With base 1,
// letters whose digit values are 1 and 2 take grades[0] and grades[1]; grades 2 and -3 then give
// "#2;#-3;", or "#1;#-1;" when signs alone are shown.
void P_ResultValueRowTexts(const std::string& label, const std::vector<int>& grades, std::string& row,
                           const std::string& filter, int& overall, const std::string& letters, int base,
                           const std::function<void(int)>& onShown)
{
    row = "G;" + label + ";;";
    if (letters.empty()) return;
    const char kind = vx::cp_upper(letters[0]);
    const bool signOnly = f_WerzCount() > layout_metric();
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const char c = letters[i];
        if (!filter.empty() && vx::find_nocase(filter, std::string(1, c)) == std::string::npos) {
            // A column left out still writes its ";", otherwise the columns after it would move to
            // the left.
            row += ";";
            continue;
        }
        const int m = f_DigitValue(c);
        const long k = static_cast<long>(m) - base;
        if (!column_shown(kind, m) || k < 0 || k >= static_cast<long>(grades.size())) {
            row += ";";
            continue;
        }
        const int stored = grades[static_cast<std::size_t>(k)];
        const int shown = signOnly ? (stored > 0) - (stored < 0) : stored;
        row += shown != 0 ? "#" + std::to_string(shown) + ";" : ";";
        overall = f_GradeSign(overall, stored);
        // The callback gets the column's own number m, not the index k into grades.
        if (onShown) onShown(m);
    }
}

void P_ResultValueRowList(const std::string& label, bool show, const std::vector<double>& values,
                          std::string& row, int& overall, int grade)
{
    std::vector<std::string> texts;
    for (double v : values) texts.push_back(f_RealToStr(v));
    P_ResultTextRow(label, show, texts, row, overall, grade);
}

// One grade mark closes the whole row: texts "x" and "y" with grade 1 give "G;a;;x;y;#1". With
// show false the row ends after its head and overall stays unchanged. A ";" inside a text would
// split it into two cells, as the readers know no quoting.
void P_ResultTextRow(const std::string& label, bool show, const std::vector<std::string>& texts, std::string& row,
                     int& overall, int grade)
{
    row = "G;" + label + ";;";
    if (!show) return;
    for (const std::string& t : texts) row += t + ";";
    row += "#" + std::to_string(grade);
    overall = f_GradeSign(overall, grade);
}

void P_ResultStatusLines(int type, bool withReference)
{
    vx::TModeHintsOnce hints;
    // Starting at the present size makes the status lines follow the lines already in the list.
    std::size_t n = ResultLists[type][0].size();
    vx::result_status_lines(type, withReference, n, hints);
}

namespace vx {

// Here n counts the lines in use: a line already there is emptied and used again, and the list
// grows when n reaches its end, so n must not exceed the size. Callers finish one line before they
// ask for the next, as growing the list may move its strings.
std::string& next_result_line(TResultList& list, std::size_t& n)
{
    if (n == list.size()) list.emplace_back();
    std::string& s = list[n++];
    s.clear();
    return s;
}

bool case_not_computed(int c)
{
    // The range test guards both arrays, so a case number outside 0 to 123 gives false.
    return c >= 0 && c <= 123 && (gRun.Unbalanced[c] != 0 || gRun.NotFinite[c] != 0);
}

std::vector<int> cases_not_computed()
{
    std::vector<int> cases;
    for (int c = 0; c <= 123; ++c)
        if (f_CaseActive(c) && case_not_computed(c)) cases.push_back(c);
    return cases;
}

// Outside an EFB calculation the overview is affected by each active case without a result; other
// tables are affected when result_types_of_case names them for such a case.
bool type_shows_case_not_computed(int t)
{
    for (const int c : cases_not_computed()) {
        if (!f_IsEFBCalc() && t == result_type::Overview) return true;
        const std::vector<int> types = result_types_of_case(c);
        if (std::find(types.begin(), types.end(), t) != types.end()) return true;
    }
    return false;
}

std::string not_computed_words()
{
    constexpr std::int64_t kWords = 95649; // "not computed"
    return f_MeldText(kWords);
}

void result_status_lines(int type, bool withReference, std::size_t& n, TModeHintsOnce& hints)
{
    vx::TResultList& list = ResultLists[type][0];
    next_result_line(list, n) += "*DL1"sv;
    // A table that shows a case without a result proves nothing of it: its
    // verdict says so and names the cases, whatever the computed cells say.
    if (type_shows_case_not_computed(type)) {
        std::string cases;
        for (const int c : cases_not_computed()) {
            const std::vector<int> types = result_types_of_case(c);
            // This repeats the rule of type_shows_case_not_computed and must stay in step with it,
            // or the verdict could appear without naming a case.
            if (f_IsEFBCalc() || type != result_type::Overview)
                if (std::find(types.begin(), types.end(), type) == types.end()) continue;
            cases += (cases.empty() ? "" : ", ") + std::to_string(c);
        }
        std::string& verdict = next_result_line(list, n);
        // A printout line of kind T: empty label, grade mark, then the text as field 3, where
        // read_result_rows takes it from.
        verdict += "*DT;;#-1;"sv;
        verdict += f_MeldTextFilled(kNotComputedVerdict, {f_ModeSelectionText(), cases});
        if (withReference) next_result_line(list, n) += "$T_" + std::to_string(kNotComputedVerdict);
        return;
    }
    const int grade = ResultGrades[type];
    // Grade 0 means the table was not graded: it gets the rule line above but no verdict.
    if (grade == 0) return;
    const bool empty = hints.get().empty();
    const bool met = grade > 0;
    // Mode hints add 10 to the message number and a failure adds 2, so a failed table with hints
    // uses 92112.
    const std::int64_t number = met ? (empty ? 92100 : 92110) : (empty ? 92102 : 92112);
    std::string text = f_MeldText(number);
    vx::replace_first(text, "%%", f_ModeSelectionText());
    std::string& verdict = next_result_line(list, n);
    verdict += met ? "*DT;;#+1;"sv : "*DT;;#-1;"sv;
    verdict += text;
    if (withReference) {
        std::string& reference = next_result_line(list, n);
        // The export reader recognises this prefix and hands the reference on as a memo.
        reference += "$T_"sv;
        reference += std::to_string(number);
    }
}

} // namespace vx

namespace {

// The fan's operating volume flow against the end of its map it passed, in
// every language: the short texts without values would leave their
// placeholder in the printout.
void fan_notice(std::int32_t status, const std::string& value, const std::string& limit, std::int64_t number)
{
    // Status 1 uses the given message number and status 2 the one two higher, 92510 or 92512 for
    // the first caller; other values add no notice.
    if (status != 1 && status != 2) return;
    const std::int64_t step = status == 2 ? 2 : 0;
    P_AddHinweis(number + step, {notice_list::All}, {value, limit}, true, 0);
}

} // namespace

void P_ResultFanMessage() { fan_notice(BDaten.SKVStatus, BDaten.SKVWert, BDaten.SKVGrenze, 92510); }

void P_ResultSecondDeviceMessage()
{
    fan_notice(BDaten.VEVStatus, BDaten.VEVWert, BDaten.VEVGrenze, 92530);
}

void P_ResultTabStops(double a)
{
    ResultTabs.fill(0);
    ResultTabs[0] = ResultTabs[1] = ResultTabs[2] = a;
    // Distances from a, not widths: with a = 10 the tabs after the first three stand at 16, 21,
    // 25, 30, 34 and 36.
    const double steps[] = {6, 11, 15, 20, 24, 26};
    for (int i = 0; i < 6; ++i) ResultTabs[3 + i] = a + steps[i];
}

// Type 0 spreads n columns evenly, while other types get fixed tabs that do not depend on n.
void P_ResultTabStopsByType(double a, int type, int n)
{
    ResultTabs.fill(0);
    if (type != 0) {
        ResultTabs[0] = ResultTabs[1] = ResultTabs[2] = a;
        const bool narrow = type == 10 || type == 11;
        const double steps[] = {narrow ? 4.0 : 6.0, narrow ? 13.0 : 12.0, narrow ? 24.0 : 21.0, narrow ? 30.0 : 24.0};
        for (int i = 0; i < 4; ++i) ResultTabs[3 + i] = a + steps[i];
        return;
    }
    // Integer division shares the width among the columns: a metric of 10 gives 31 / 10 = 3 for
    // ten columns, and 31 / 40 = 0 for forty, which the clamp raises to 1. An n of 0 or less takes
    // 3 and avoids the division.
    int c = n > 0 ? (3 * layout_metric() + 1) / n : 3;
    c = std::clamp(c, 1, 5);
    ResultTabs[0] = ResultTabs[1] = a;
    // Entries 2 .. n + 2; an overview of more columns than the tabs hold
    // keeps the tabs it has.
    for (int i = 0; i <= n && i + 2 <= ResultTabs.hi; ++i) ResultTabs[i + 2] = a + (i < n ? i : n + 1) * c;
}
