/*
 * Turns the state left by an automated job into answer files: a key=value layout, a numbered
 * layout split by ";", a [RESULT] section of report lines and an optional signal file. The
 * builders read shared globals (AutomatGrades, AutomatCheckList, BDaten, ResultLists), so those
 * must be filled first. Check errors take the place of the result, and an overall grade of 0 means
 * there is no result to detail. f_IsEFBCalc chooses between the single-inlet and the multi-inlet
 * content. Finished lines go through f_WriteAnswerFile, to the disk or into
 * gAutomation.AnswerBatch, with the signal after the result.
 */
#include "exchange/automat_answer.h"

#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/results/result_tables_single.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/results/result_types.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/letter_sets.h"
#include "calc/topology/installation_topology.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/automat_result.h"
#include "exchange/job_keys.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "platform/regional/regional.h"
#include "platform/system/files.h"
#include "shell/run/run_mode.h"
#include "texts/table/grammar.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <ctime>
#include <utility>
#include <filesystem>

using vx::gAutomation;

namespace {

// Keeps just the sign of a grade: -3 becomes "-1", 2 becomes "1" and 0 stays "0". Readers of these
// keys learn met, failed or not evaluated, while f_GradeMarks shows up to three steps.
std::string grade_text(std::int32_t g) { return g < 0 ? "-1" : g > 0 ? "1" : "0"; }
void add_grade(std::vector<std::string>& l, const std::string& key, std::int32_t g)
{
    l.push_back(P_ExpKeyValue(key, grade_text(g)));
}
std::string num2(double x) { return f_RealToStr(f_RoundDecimals(2, x)); }
// The undefined marker becomes "?" instead of being printed as a number. The PZW values of both
// layouts go through here for that reason.
std::string num1(double x) { return f_IsUndefined(x) ? "?" : f_RealToStr(f_RoundDecimals(1, x)); }

// The argument note is a grade index, not a row of ItemErg; value_of_grade finds the row of the
// quantity that the grade judges.
double value(int note, int item, int c)
{
    // Items run from 0 to 95 and cases from 0 to 123; anything outside reads as 0. Callers can
    // therefore fetch the part-load value before they know whether the part load will be written.
    if (item < 0 || item > 95 || c < 0 || c > 123) return 0;
    return BDaten.Ber[c].ItemErg[result_index::value_of_grade(note)][item];
}

// These are grade indices for value(). To index ItemErg directly they must first go through
// result_index::value_of_grade, as the multi-inlet lines do.
constexpr int kPressureNote = grade_index::PressureCondition, kNegativeNote = grade_index::DraughtOverRoomPressure,
              kMaxPressureNote = grade_index::PressureReserve, kTemperatureNote = grade_index::TemperatureCondition;

// The key of value v's line in the answer, with the field separator.
std::string key_of(int v) { return std::string(result_index::quantity(v).Key) + ";"; }

std::string symbol(int id, bool singular)
{
    std::string t;
    P_FormulaSymbol(id, 1, t);
    t = f_StripMarkup(t);
    // A symbol text holding "~" keeps what stands before it, so "A~B" gives "A". Without "~" find
    // returns npos and substr keeps the whole text.
    if (singular) t = t.substr(0, t.find('~'));
    return t;
}

// The mean flue-gas velocity of the top chimney section: the velocity at
// the outlet.
double outlet_velocity(int c)
{
    if (c < 0 || c > 123) return 0;
    const int top = f_TopSchoSection();
    // The top section is tested against the item table before it is used as an index, so a project
    // without a valid top section gives 0 and no read outside the array.
    return vx::flue_items::in_table(top) ? BDaten.Ber[c].ItemErg[result_index::MeanVelocity][top] : 0.0;
}

// The pressure the heat generator actually delivers, as its result row and
// its proof show it: the drop of its heat exchanger at that load with the
// part of its fan's pressure the case uses, or with the case's draught.
double pw_actual(int load, int c)
{
    if (c < 0 || c > 123) return Undefiniert;
    // The argument order turns round here: load first in this helper, case first in the called
    // function. Both are plain int, so the compiler would not notice a swap. The callers pass load
    // 2 for full and 1 for part load.
    return f_HeaterActualPressure(c, load);
}

// Writes one condition as consecutive keys built from the prefix: "DBED_" gives DBED_LBL,
// DBED_FOR, DBED_VAL2 and, with part load, DBED_VAL1. The suffix 2 stands for full load and 1 for
// part load, the same codes that f_CaseFromTypeLoad takes.
void condition_block(std::vector<std::string>& l, const std::string& block, const std::string& label,
                     const std::string& formula, double full, double part, bool partLoad)
{
    l.push_back(P_ExpKeyValue(block + "LBL", label));
    l.push_back(P_ExpKeyValue(block + "FOR", formula));
    l.push_back(P_ExpKeyValue(block + "VAL2", num2(full)));
    if (partLoad) l.push_back(P_ExpKeyValue(block + "VAL1", num2(part)));
}

std::string seconds_between(vx::TJobClock::time_point a, vx::TJobClock::time_point b)
{
    // The difference is b minus a, so the earlier time goes first. An elapsed 1.234 s is rounded
    // to 1.23 before the unit is added.
    const double s = std::chrono::duration<double>(b - a).count();
    return f_RealToStr(f_RoundDecimals(2, s)) + " s";
}

void job_times(std::vector<std::string>& l)
{
    // Stamping JobEnd is a lasting side effect: JOBEND and JOBTIME below need it, and
    // f_WriteAutomatResult prints the same field in the signal file. This function must therefore
    // run before the signal is built.
    gAutomation.JobEnd = vx::TJobClock::now();
    l.push_back("");
    l.push_back(P_ExpKeyValue("JOBBEG  ", f_JobTimeText(gAutomation.JobBegin)));
    l.push_back(P_ExpKeyValue("CALCBEG ", f_JobTimeText(gAutomation.CalcBegin)));
    l.push_back(P_ExpKeyValue("CALCEND ", f_JobTimeText(gAutomation.CalcEnd)));
    l.push_back(P_ExpKeyValue("JOBEND  ", f_JobTimeText(gAutomation.JobEnd)));
    l.push_back("");
    l.push_back(P_ExpKeyValue("CALCTIME", seconds_between(gAutomation.CalcBegin, gAutomation.CalcEnd)));
    l.push_back(P_ExpKeyValue("JOBTIME ", seconds_between(gAutomation.JobBegin, gAutomation.JobEnd)));
}

std::string error_line(const std::string& entry)
{
    // The "!" test comes before the engine-mode test, so such an entry becomes an ERROR line in
    // both modes. Other entries pass through unchanged in engine mode.
    if (!entry.empty() && entry[0] == '!') return P_ExpKeyValue("ERROR", entry.substr(1)); // the engine's own error
    if (JobEngineMode) return entry;
    // What remains has the form "id;value|value": the number selects the message text and the
    // values fill it. An id that is no number falls back to message 0.
    std::string rest = entry;
    const std::string id = f_CutToken(rest, ";");
    std::string text = f_MeldText(f_StrToIntDef(id, 0));
    std::vector<std::string> params;
    // At most 11 values are taken, and the first empty one ends the list, so a value after an
    // empty one is not read.
    while (params.size() < 11) {
        const std::string p = f_CutToken(rest, "|");
        if (p.empty()) break;
        params.push_back(p);
    }
    // Placeholders are filled from the left, one value each: "x %% y %%" with the values a and b
    // gives "x a y b". Surplus values are dropped. A text without placeholders gets them appended
    // instead, as "text;a, b".
    if (text.find("%%") != std::string::npos) {
        for (const std::string& p : params) {
            const std::size_t at = text.find("%%");
            if (at == std::string::npos) break;
            text.replace(at, 2, p);
        }
    } else if (!params.empty()) {
        std::string joined;
        for (const std::string& p : params) joined += (joined.empty() ? "" : ", ") + p;
        text += ";" + joined;
    }
    // A term the message or its values name ("((Werz1S))") reads as the
    // word of the program's language, never as its key.
    P_ExpandTerms(text);
    return P_ExpKeyValue("ERROR", text);
}

// What the job's check leaves to the sender and the check window refuses
// (a type not chosen from the list, a plain appliance's draught): a
// computed job is no project the program computes, and a portal is not
// told "met" without hearing why the window would refuse it.
constexpr std::int32_t kMsgNotCheckedInJob = 97110;

// The job's lines that were not taken, then the errors its check left out,
// one notice each.
void notice_lines(std::vector<std::string>& l)
{
    // Both builders call this before they look at the errors, so a refused or merely checked job
    // gets its notices too.
    for (const std::string& n : gAutomation.JobNotices) l.push_back(P_ExpKeyValue("NOTICE", n));
    for (const std::string& finding : AutomatUncheckedList) {
        std::string text = f_MeldTextFilled(kMsgNotCheckedInJob, {finding});
        P_ExpandTerms(text);
        l.push_back(P_ExpKeyValue("NOTICE", text));
    }
}

// A job computes by its own switch of the 2013 draft of the multi-inlet
// method (VBXFUNC1), not by the project it read: where the two differ, the
// answer says which rule it computed by, since the limit temperature and
// with it the verdict may differ from the project's own.
void rule_line(std::vector<std::string>& l)
{
    constexpr std::int32_t kByDraft = 96102, kWithoutDraft = 96103;
    // Only a project the job read has a setting of its own to differ from.
    if (JobProjectPath.empty()) return;
    // This is the switch in force for the job, while the line below asks for the project's own
    // setting. The message names the rule the job used: kByDraft when the job computed by the
    // draft, kWithoutDraft when it did not.
    const bool job = f_UseEN133842Draft();
    if (job == f_ProjectUsesEN133842Draft()) return;
    l.push_back(P_ExpKeyValue("NOTICE", f_MeldText(job ? kByDraft : kWithoutDraft)));
}

void error_block(std::vector<std::string>& l)
{
    l.push_back("");
    l.push_back("[ERROR]");
    for (const std::string& e : AutomatCheckList) l.push_back(error_line(e));
}

// The reason an error entry gives, as plain text: the value of its ERROR
// line, or the two texts of an engine line.
std::string error_reason(const std::string& entry)
{
    std::string line = error_line(entry);
    // The 6 is the length of "ERROR=", so both must change together. Lines without that start are
    // engine lines: their first two fields are cut and the remaining ";" become blanks, so
    // "12;x;title;body" gives "title body".
    if (line.rfind("ERROR=", 0) == 0) return line.substr(6);
    std::string rest = line;
    f_CutToken(rest, ";");
    f_CutToken(rest, ";");
    for (char& c : rest)
        if (c == ';') c = ' ';
    return rest;
}

// A line of the numbered layout: title (with its kind and closing ";"),
// formula, unit and value, each followed by ";".
void numbered_line(std::vector<std::string>& l, const std::string& title, const std::string& formula,
                   const std::string& unit, const std::string& v)
{
    // The title brings its own kind and closing ";", so none is added between title and formula. A
    // full-load velocity of 2.5 m/s gives "2;Abgasgeschwindigkeit (Vollast);WM;m/s;2,5;".
    l.push_back(title + formula + ";" + unit + ";" + v + ";");
}

// Kind 2: the conditions of the single-inlet method, each part-load line
// only when the part load was computed.
void single_inlet_lines(std::vector<std::string>& l)
{
    // Load 2 is full load and load 1 part load. The part case has a number even when it was not
    // computed, so f_CaseActive decides whether its lines appear.
    const int full = f_CaseFromTypeLoad(0, 2), part = f_CaseFromTypeLoad(0, 1);
    const bool partLoad = f_CaseActive(part);
    // The conditions are read at different places: pressures at item 1, the temperature at the top
    // section and at the one below it, and the connector's maximum pressure at the item of
    // connector 1.
    const int s1 = 1, top = f_TopSchoSection(), below = f_SchoSectionBelowTop(), c1 = f_VerbToAKItem(1);
    // The literal is split because a hex escape takes as many hex digits as follow: "\xB0C" would
    // be read as one escape. The same holds for "\xE4" before "chlicher" further down.
    const std::string degrees = "\xB0" "C";
    std::string caption;
    P_PressureCaption3(caption);
    caption = f_StripMarkup(caption);
    numbered_line(l, "2;Druckbedingung (Vollast);", caption, "Pa", num2(value(kPressureNote, s1, full)));
    if (partLoad)
        numbered_line(l, "2;Druckbedingung (Teillast);", caption, "Pa", num2(value(kPressureNote, s1, part)));
    // The positive-pressure test has precedence. The lines for negative pressure come only when it
    // fails, so one answer holds either the maximum-pressure lines or the negative-pressure lines.
    if (f_PosPressureNormSeries2()) {
        const std::string f = symbol(16124, false);
        const bool connector = f_HasVerbst();
        numbered_line(l, "2;MaxDruckbedingungScho (Vollast);", f, "Pa", num2(value(kMaxPressureNote, s1, full)));
        if (connector)
            numbered_line(l, "2;MaxDruckbedingungVerb (Vollast);", f, "Pa", num2(value(kMaxPressureNote, c1, full)));
        if (partLoad) {
            numbered_line(l, "2;MaxDruckbedingungScho (Teillast);", f, "Pa", num2(value(kMaxPressureNote, s1, part)));
            if (connector)
                numbered_line(l, "2;MaxDruckbedingungVerb (Teillast);", f, "Pa",
                              num2(value(kMaxPressureNote, c1, part)));
        }
    } else if (f_NegativePressureSystem()) {
        const std::string f = symbol(16210, false);
        numbered_line(l, "2;Unterdruckbedingung (Vollast);", f, "Pa", num2(value(kNegativeNote, s1, full)));
        if (partLoad)
            numbered_line(l, "2;Unterdruckbedingung (Teillast);", f, "Pa", num2(value(kNegativeNote, s1, part)));
    }
    // Full and part load are tested separately for each temperature rule, so one load can have its
    // line while the other has none.
    if (f_ColdLengthRuleOK(full))
        numbered_line(l, "2;Temperaturbedingung (Vollast);", symbol(20044, false), degrees,
                      num2(value(kTemperatureNote, top, full)));
    if (partLoad && f_ColdLengthRuleOK(part))
        numbered_line(l, "2;Temperaturbedingung (Teillast);", symbol(20044, false), degrees,
                      num2(value(kTemperatureNote, top, part)));
    if (f_ColdLengthRuleShown(full))
        numbered_line(l, "2;Temperaturbedingung f\xFCr Tirb (Vollast);", symbol(20054, false), degrees,
                      num2(value(kTemperatureNote, below, full)));
    if (partLoad && f_ColdLengthRuleShown(part))
        numbered_line(l, "2;Temperaturbedingung f\xFCr Tirb (Teillast);", symbol(20054, false), degrees,
                      num2(value(kTemperatureNote, below, part)));
    numbered_line(l, "2;Abgasgeschwindigkeit (Vollast);", "WM", "m/s", num2(outlet_velocity(full)));
    if (partLoad) numbered_line(l, "2;Abgasgeschwindigkeit (Teillast);", "WM", "m/s", num2(outlet_velocity(part)));
    const bool pos = f_WerzActualValuesPos();
    if (pos || f_WerzActualValuesNeg()) {
        // The used draught comes from f_CaseValueA in the positive-pressure variant and from
        // f_CaseValueB in the negative one. Their first argument is 0 for full and 1 for part
        // load, unlike the load codes 2 and 1 above.
        const double pzwFull = pos ? f_CaseValueA(0, false) : f_CaseValueB(0, false);
        numbered_line(l, "2;Tats\xE4" "chlicher (genutzter) F\xF6rderdruck (Vollast);", "PZW", "Pa", num1(pzwFull));
        if (partLoad) {
            const double pzwPart = pos ? f_CaseValueA(1, false) : f_CaseValueB(1, false);
            numbered_line(l, "2;Tats\xE4" "chlicher (genutzter) F\xF6rderdruck (Teillast);", "PZW", "Pa",
                          num1(pzwPart));
        }
    }
    if (pos) {
        std::string f;
        P_FormulaSymbol(16169, 1, f);
        f = f_StripMarkup(f);
        numbered_line(l, "2;Tats\xE4" "chlicher F\xF6rderdruck (Vollast);", f, "Pa", num2(pw_actual(2, full)));
        // The part-load title is the one the partners' readers know.
        if (partLoad)
            numbered_line(l, "2;Tats\xE4" "chlicher F\xF6rderdruck (Tallast);", f, "Pa", num2(pw_actual(1, part)));
    }
}

std::string table_text(int n) { return f_StripMarkup(f_Text(st[n])); }
// Values of the pressure checks per heat generator: "?" when undefined.
std::string check_value(double v) { return f_IsUndefined(v) ? "?" : f_RealToStr(f_RoundDecimals(2, v)); }
std::string heater_path_title(int w) { return f_StripMarkup(f_SectionRangeTitle(w, f_PathEntryNode(w))); }

// The head of a line of kind 3: "3;title;formula;unit;".
std::string multi_inlet_head(const std::string& title, const std::string& formula, const std::string& unit)
{
    // The head ends with ";", so callers append just "label;value;". The unit must be passed even
    // when it is blank, as the slenderness line does, or the fields of the line would shift.
    return "3;" + title + ";" + formula + ";" + unit + ";";
}

std::string multi_inlet_item_label(int i)
{
    // Items above 33 are counted anew from 1, so item 35 is labelled with the digit for 2. Item 33
    // has a caption of its own, and lower items show their own number after a common word.
    if (i > 33) return f_StripMarkup(f_CaptionSection(table_text(2488), std::string(1, f_DigitChar(i - 33))));
    return i == 33 ? table_text(2525) : table_text(94) + " " + std::string(1, f_DigitChar(i));
}

// The rows of condition value k per item, under the value's symbol and unit,
// each from the case its row of the result table shows (the base case unless
// another fails the condition worse there).
void multi_inlet_per_item(std::vector<std::string>& l, const std::string& title, const std::vector<int>& items,
                          int baseCase, int k)
{
    const result_index::TResultQuantity& q = result_index::quantity(k);
    const std::string h = multi_inlet_head(title, symbol(q.Symbol, false), q.Unit);
    for (const int i : items) {
        // The case is looked up for each item anew, so neighbouring lines of one block may come
        // from different load cases. baseCase is just the starting choice.
        const int c = f_ItemConditionCase(i, q.Grade, baseCase);
        l.push_back(h + multi_inlet_item_label(i) + ";" + num2(std::as_const(BDaten.Ber)[c].ItemErg[k][i]) + ";");
    }
}

// Each heat generator's flow in the case its row of the mass-flow table t shows.
void multi_inlet_mass_flows(std::vector<std::string>& l, int t, int heaters)
{
    // The letter and the title number are two parallel chains over the same five types; a new type
    // needs an entry in both. The last branch takes whatever is left, which is the one-backflow
    // type among those the caller passes.
    const char* letter = t == result_type::MassFlowAll                   ? " (a) "
                         : t == result_type::MassFlowAllMinimalLoad      ? " (b) "
                         : t == result_type::MassFlowOneAlone            ? " (c) "
                         : t == result_type::MassFlowOneAloneMinimalLoad ? " (d) "
                                                                         : " (e) ";
    const int title = t == result_type::MassFlowAll                   ? 191
                      : t == result_type::MassFlowAllMinimalLoad      ? 184
                      : t == result_type::MassFlowOneAlone            ? 1808
                      : t == result_type::MassFlowOneAloneMinimalLoad ? 1807
                                                                      : 189;
    const std::string h = multi_inlet_head(table_text(660) + letter + table_text(title), symbol(13060, true), "g/s");
    // Lines run from the last heat generator down to the first. The flow is multiplied by 1000 to
    // match the unit g/s in the head, so 0.0125 is written as 12,5.
    for (int w = heaters; w >= 1; --w)
        l.push_back(h + table_text(2644) + " " + std::to_string(w) + ";" +
                    num2(std::as_const(BDaten.Ber)[vx::mass_flow_case(t, w)].MWerzTat[w] * 1000) + ";");
}

void multi_inlet_backflow(std::vector<std::string>& l, int t, int heaters)
{
    // The second backflow check has its own title. For the first one the title depends on whether
    // f_AllWerzC10BW holds.
    const int title = t == result_type::BackflowSecond ? 189 : f_AllWerzC10BW() ? 188 : 2120;
    const std::string h = multi_inlet_head(table_text(title), symbol(16200, false), "Pa");
    for (int w = heaters; w >= 1; --w) {
        // The value is rounded before its sign is tested, so the note agrees with the printed
        // number: -0.004 becomes 0 and gets the favourable note, while -0.006 becomes -0.01 and
        // gets the warning.
        const double v = f_RoundDecimals(2, BDaten.Rueckstrom(w, t == result_type::Backflow ? 0 : 1));
        const std::string note = v < 0 ? f_TextExclaim(table_text(2425)) : table_text(2471);
        l.push_back(h + heater_path_title(w) + " (" + note + ");" + check_value(v) + ";");
    }
}

// The operating pressure per heat generator at position 2 (type 12) or 1.
void multi_inlet_operating_pressure(std::vector<std::string>& l, int t, int heaters)
{
    const int pos = t == 12 ? 2 : 1;
    const std::string h = multi_inlet_head(table_text(t == 12 ? 432 : 431), symbol(16211, false), "Pa");
    for (int w = heaters; w >= 1; --w) {
        const double v = f_RoundDecimals(2, BDaten.BetrDruck(w, pos));
        std::string note;
        // Three outcomes: a negative value with a negative reserve names the allowed limit in its
        // note, a negative value alone gets the plain warning, and zero or more gets the
        // favourable text. The inner test must come first, because the second branch would also
        // match it.
        if (v < 0 && BDaten.BetrReserve(w, pos) < 0) {
            std::string limit = f_LowerFirst(table_text(1127));
            vx::replace_first(limit, "%%", f_FmtValueUnit(14, 1, f_GutachterMaxPressure()));
            note = f_TextExclaim(table_text(2425) + " " + limit);
        } else if (v < 0) {
            note = f_TextExclaim(table_text(2424));
        } else {
            note = table_text(2470);
        }
        l.push_back(h + heater_path_title(w) + " (" + note + ");" + check_value(v) + ";");
    }
}

// The negative pressure at each heat generator's entry into the flue system.
void multi_inlet_entry_pressure(std::vector<std::string>& l, const TBer& case1, int heaters)
{
    const std::string h = multi_inlet_head(table_text(2470), symbol(16190, false), "Pa");
    for (int w = heaters; w >= 1; --w) {
        const int item = f_PathEntryItem(w);
        // An entry item outside the table gives 0.0 instead of an out-of-range read. The heat
        // generator keeps its line, so the number of lines still equals the number of heat
        // generators.
        const double v = vx::flue_items::in_table(item)
                             ? case1.ItemErg[result_index::value_of_grade(kNegativeNote)][item]
                             : 0.0;
        l.push_back(h + heater_path_title(w) + ";" + num2(v) + ";");
    }
}

// Kind 3: per active result type of the multiple-inlet method a line per
// chimney item or heat generator, the last first.
void multi_inlet_lines(std::vector<std::string>& l)
{
    // The active types arrive as a string with one character per type, and their order there sets
    // the order of the blocks in the answer.
    std::string active;
    P_ActiveResultTypes(active);
    Arr<std::int32_t, 0, 33> listed{};
    P_ListSchoSections(listed);
    std::vector<int> chimney;
    // The list has fixed bounds and may hold entries that are no chimney items, so it is filtered
    // before the order is reversed for output.
    for (int i = listed.lo; i <= listed.hi; ++i)
        if (vx::flue_items::chimney(listed[i])) chimney.push_back(listed[i]);
    // The count is held within 0 to 30 before it serves as an index into per-generator values.
    // With 0 the loops that count down to 1 write nothing.
    const int heaters = std::clamp(static_cast<int>(f_WerzCount()), 0, 30);
    const TBer& case1 = std::as_const(BDaten.Ber)[1];
    const std::vector<int> chimneyDown(chimney.rbegin(), chimney.rend());
    for (char c : active) {
        // One character has to carry types above 9 as well, since 12, 13 and 14 are handled below.
        // Subtracting '0' would not do; f_DigitValue is needed.
        const int t = f_DigitValue(c);
        switch (t) {
        case result_type::MassFlowAll:
        case result_type::MassFlowAllMinimalLoad:
        case result_type::MassFlowOneAlone:
        case result_type::MassFlowOneAloneMinimalLoad:
        case result_type::MassFlowOneBackflow: multi_inlet_mass_flows(l, t, heaters); break;
        // The temperature rows start from case 0, while the inlet pressure and velocity rows start
        // from case 1. f_ItemConditionCase may replace either by another case for an item.
        case result_type::TemperatureCondition:
            multi_inlet_per_item(l, table_text(2370), chimneyDown, 0, result_index::value_of_grade(kTemperatureNote));
            break;
        case result_type::InletNegativePressure:
            // The rows of the table: the inlets.
            multi_inlet_per_item(l, table_text(2470), vx::inlet_pressure_items(), 1,
                                 result_index::value_of_grade(kNegativeNote));
            break;
        case result_type::VelocityCondition:
            multi_inlet_per_item(l, table_text(40), chimneyDown, 1, result_index::VelocityCondition);
            break;
        case result_type::Slenderness:
            l.push_back(multi_inlet_head(table_text(2167), symbol(19060, false), " ") +
                        f_StripMarkup(f_Text(f_CapFlueVertical(2))) + ";" + num2(case1.EvalSDiff) + ";");
            break;
        case result_type::Backflow:
        case result_type::BackflowSecond: multi_inlet_backflow(l, t, heaters); break;
        case 12: case 13: multi_inlet_operating_pressure(l, t, heaters); break;
        case 14: multi_inlet_entry_pressure(l, case1, heaters); break;
        default: break; // the overview and type 9 have no lines here
        }
    }
}

bool is_link(const std::string& path)
{
    std::error_code ec;
    // symlink_status looks at the link itself and does not follow it. For a missing path it
    // reports "not found", which is no link, so an answer can be written for the first time.
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

} // namespace

std::string f_GradeMarks(std::int32_t grade, bool bold)
{
    std::string s;
    // The strength is capped at three marks: -5 gives "---" and 2 gives "++". Grade 0 gives no
    // marks, though with bold the two font tags still surround the empty text.
    const int n = std::min(3, grade < 0 ? -grade : grade);
    if (grade < 0) s.assign(static_cast<std::size_t>(n), '-');
    if (grade > 0) s.assign(static_cast<std::size_t>(n), '+');
    return bold ? "[@F+]" + s + "[@F-]" : s;
}

void P_TimeText(vx::TJobClock::time_point t, std::string& out)
{
    const std::time_t tt = vx::TJobClock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // The remainder after whole seconds, in microseconds. It would be negative for a time before
    // 1970, which is why 1000000 is added when printing.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count() % 1000000;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d h %02d m %02d s %lld", tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<long long>(us < 0 ? us + 1000000 : us));
    out = buf;
}

std::string f_JobTimeText(vx::TJobClock::time_point t)
{
    const std::time_t tt = vx::TJobClock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[64];
    // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and + 1900. localtime_r fills the
    // caller's own tm, so no shared buffer is involved.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool P_ExpWarnings(std::vector<std::string>& list)
{
    // Warnings belong to engine jobs outside the PHP form. Both the count and the list are tested,
    // so the heading does not appear without lines below it. The return value tells whether a
    // block was added.
    if (!JobEngineMode || JobPhpForm || WarningCount <= 0 || CheckList.empty()) return false;
    list.push_back("");
    list.push_back("[Warnungen]");
    for (const std::string& l : CheckList) list.push_back(l);
    return true;
}

bool P_ExpNotes(std::vector<std::string>& list)
{
    if (JobPhpForm) return false;
    bool open = false;
    // The notes are gathered in this one string and pushed as a single list entry at the end, with
    // "\r\n" inside it. Code that walks the list must not take one entry for one line here.
    std::string t;
    if (f_AnyHinweis()) {
        list.push_back("");
        list.push_back("[Hinweise]");
        t = f_HinweisExportText(UserCfg.DruErgAuchVorhS.Code == 1 ? 92360 : 0);
        open = true;
    }
    // The first hint opens the block and its heading if f_AnyHinweis has not done so; later ones
    // are appended to the same text. In engine mode the wording comes from the message table,
    // otherwise the plain argument with its "$T_" names is used.
    auto hint = [&](int title, int body, const char* plain) {
        const std::string text = JobEngineMode ? f_MeldText(title) + ";" + f_MeldText(body) : std::string(plain);
        if (!open) {
            list.push_back("");
            list.push_back("[Hinweise]");
            open = true;
            t = text;
        } else {
            t += "\r\n" + text;
        }
    };
    if (f_PrintHintMoisture()) {
        if (f_AnyWerzPelletKategorie())
            hint(700030, 700031, "$T_Hinweis_DurchfeuchtungPellets_Titel;$T_Hinweis_DurchfeuchtungPellets;EN 13384");
        else
            hint(700020, 700021, "$T_Hinweis_Durchfeuchtung_Titel;$T_Hinweis_Durchfeuchtung;EN 13384");
    }
    if (f_PrintHintIcing()) hint(700010, 700011, "$T_Hinweis_Vereisung_Titel;$T_Hinweis_Vereisung;EN 13384");
    if (open) list.push_back(t);
    return open;
}

bool f_BuildAutomatResult(std::vector<std::string>& l, bool checkOnly)
{
    // Job answers keep their "," whatever the reader's convention.
    const vx::FixedDecimalSeparator fixedFormat(',');
    l.push_back("[Automat-Ergebnis]");
    l.push_back("");
    l.push_back(P_ExpKeyValue("COMMENT", gAutomation.JobComment));
    notice_lines(l);
    // Errors, a mere check and a computed result exclude one another. With errors the grades are
    // left out entirely, and a check without errors ends after the comment and the notices.
    if (!AutomatCheckList.empty()) {
        error_block(l);
    } else if (!checkOnly) {
        rule_line(l);
        const bool single = f_IsEFBCalc();
        add_grade(l, "ERG", AutomatGrades[kErg]);
        // An overall grade of 0 means that no verdict exists, so ERG=0 stands without partial
        // grades, values, warnings or notes.
        if (AutomatGrades[kErg] != 0) {
            if (single) {
                for (auto [k, g] : {std::pair{"ERGP", kErgP}, {"ERGPU", kErgPU}, {"ERGPV", kErgPV}, {"ERGPS", kErgPS},
                                    {"ERGPRSS", kErgPRSS}, {"ERGPRSS1", kErgPRSS1}, {"ERGTIO", kErgTIO},
                                    {"ERGTIR", kErgTIR}})
                    add_grade(l, k, AutomatGrades[g]);
            } else {
                for (auto [k, g] : {std::pair{"ERGP", kErgP}, {"ERGPMA", kErgPMA}, {"ERGPMB", kErgPMB},
                                    {"ERGPMC", kErgPMC}, {"ERGPMD", kErgPMD}, {"ERGPME", kErgPME}, {"ERGPU", kErgPU},
                                    {"ERGPV", kErgPV}, {"ERGPS", kErgPS}, {"ERGPRSS", kErgPRSS},
                                    {"ERGPRSS1", kErgPRSS1}, {"ERGTIO", kErgTIO}, {"ERGTIR", kErgTIR}})
                    add_grade(l, k, AutomatGrades[g]);
            }
            l.push_back("");
            if (JobDiameterOptimize) {
                // Empty slots are skipped but the numbers are kept, so DOPT2 can appear without
                // DOPT1. A reader has to go by the key, not by the position.
                for (int i = 1; i <= 3; ++i)
                    if (!AutomatDOpt[i].empty()) l.push_back(P_ExpKeyValue("DOPT" + std::to_string(i), AutomatDOpt[i]));
                l.push_back("");
            }
            if (single) {
                const int full = f_CaseFromTypeLoad(0, 2), part = f_CaseFromTypeLoad(0, 1);
                const bool partLoad = f_CaseActive(part);
                const int s1 = 1, top = f_TopSchoSection(), below = f_SchoSectionBelowTop();
                const int c1 = f_VerbToAKItem(1);
                // The section number is limited to the range of the table before it is used as an
                // index. A cross-section text is made just for flue 1 or 2; otherwise SQS is still
                // written, with an empty value.
                const int sman = std::clamp(EDaten.E2B.SManEN, 0, 95);
                const int flue = f_AKManFlueSection(sman);
                const bool named = flue >= 1 && flue <= 2;
                l.push_back(P_ExpKeyValue(
                    "SQS", named ? f_CrossSectionText(EDaten.AKManE[sman].QS[flue], true, false) : std::string()));
                // The height is multiplied by 1000 and the fraction cut off, not rounded: 12.5
                // gives 12500.
                const auto height = static_cast<long long>(f_SchoTotalHeightExt(0) * 1000);
                l.push_back(P_ExpKeyValue("HGESAMT", std::to_string(height)));
                l.push_back("");
                if (f_WerzActualValuesPos()) {
                    std::string f;
                    P_FormulaSymbol(16169, 1, f);
                    condition_block(l, "PWTAT_", "Tats\xE4" "chlicher F\xF6rderdruck", f_StripMarkup(f),
                                    pw_actual(2, full), pw_actual(1, part), partLoad);
                    l.push_back("");
                }
                std::string caption;
                P_PressureCaption3(caption);
                condition_block(l, "DBED_", "Druckbedingung", f_StripMarkup(caption), value(kPressureNote, s1, full),
                                value(kPressureNote, s1, part), partLoad);
                if (f_PosPressureNormSeries2()) {
                    condition_block(l, "SDBED_", "MaxDruckbedingungScho", symbol(16124, false),
                                    value(kMaxPressureNote, s1, full), value(kMaxPressureNote, s1, part), partLoad);
                    if (f_HasVerbst())
                        condition_block(l, "VDBED_", "MaxDruckbedingungVerb", symbol(16124, false),
                                        value(kMaxPressureNote, c1, full), value(kMaxPressureNote, c1, part),
                                        partLoad);
                } else if (f_NegativePressureSystem()) {
                    condition_block(l, "SDBED_", "Unterdruckbedingung", symbol(16210, true),
                                    value(kNegativeNote, s1, full), value(kNegativeNote, s1, part), partLoad);
                    // For negative pressure the connector keys are written with empty values, so
                    // the block has the same value keys as with positive pressure and a connector.
                    for (const char* key : {"VDBED_LBL", "VDBED_FOR", "VDBED_VAL2"}) l.push_back(P_ExpKeyValue(key, ""));
                    if (partLoad) l.push_back(P_ExpKeyValue("VDBED_VAL1", ""));
                }
                // In this layout the full-load case alone decides whether a temperature block
                // appears; the part-load value is then added inside it. The numbered layout tests
                // the two loads separately.
                if (f_ColdLengthRuleOK(full))
                    condition_block(l, "TBED_", "Temperaturbedingung", symbol(20044, true),
                                    value(kTemperatureNote, top, full), value(kTemperatureNote, top, part), partLoad);
                // The second temperature condition reports the part-load value
                // of the section below the top under its part-load key.
                if (f_ColdLengthRuleShown(full))
                    condition_block(l, "ZTBED_", "Temperaturbedingung", symbol(20054, true),
                                    value(kTemperatureNote, below, full), value(kTemperatureNote, below, part),
                                    partLoad);
                l.push_back("");
                l.push_back(P_ExpKeyValue("WM2", num2(outlet_velocity(full))));
                if (partLoad) l.push_back(P_ExpKeyValue("WM1", num2(outlet_velocity(part))));
                if (f_WerzActualValuesPos()) {
                    l.push_back(P_ExpKeyValue("PZW2", num1(f_CaseValueA(0, false))));
                    if (partLoad) l.push_back(P_ExpKeyValue("PZW1", num1(f_CaseValueA(1, false))));
                } else if (f_WerzActualValuesNeg()) {
                    l.push_back(P_ExpKeyValue("PZW2", num1(f_CaseValueB(0, false))));
                    if (partLoad) l.push_back(P_ExpKeyValue("PZW1", num1(f_CaseValueB(1, false))));
                }
            }
            P_ExpWarnings(l);
            P_ExpNotes(l);
        }
    }
    // Standing outside the result branches, this also adds the times to refused and checked jobs.
    // Other values of ParameterAutomat get no times in their answer.
    if (ParameterAutomat == 8 || ParameterAutomat == 9) job_times(l);
    return true;
}

bool f_BuildAutomatResultMode3(std::vector<std::string>& l, bool checkOnly)
{
    // Job answers keep their "," whatever the reader's convention.
    const vx::FixedDecimalSeparator fixedFormat(',');
    l.push_back("[Automat-Ergebnis]");
    notice_lines(l);
    // The numbered layout has no kind of its own for errors: they follow
    // in the block of the key layout, so that a refused job says why.
    if (!AutomatCheckList.empty()) error_block(l);
    // Errors or a mere check end the answer before the first numbered line, so a reader finds no
    // "1;ERG;" line in such an answer.
    if (!AutomatCheckList.empty() || checkOnly) return true;
    auto grade = [&](const char* k, int g) { l.push_back(std::string("1;") + k + ";" + grade_text(AutomatGrades[g])); };
    grade("ERG", kErg);
    // The rule the job computed by follows the numbered lines, which a
    // reader of this layout expects first.
    if (AutomatGrades[kErg] == 0) {
        rule_line(l);
        return true;
    }
    grade("ERGP", kErgP);
    // The five mass-flow grades belong to the multi-inlet method. They stand between ERGP and
    // ERGPU, the same place as in the key layout.
    if (!f_IsEFBCalc())
        for (auto [k, g] : {std::pair{"ERGPMA", kErgPMA}, {"ERGPMB", kErgPMB}, {"ERGPMC", kErgPMC},
                            {"ERGPMD", kErgPMD}, {"ERGPME", kErgPME}})
            grade(k, g);
    for (auto [k, g] : {std::pair{"ERGPU", kErgPU}, {"ERGPV", kErgPV}, {"ERGPS", kErgPS}, {"ERGPRSS", kErgPRSS},
                        {"ERGPRSS1", kErgPRSS1}, {"ERGTIO", kErgTIO}, {"ERGTIR", kErgTIR}})
        grade(k, g);
    if (f_IsEFBCalc()) single_inlet_lines(l);
    else multi_inlet_lines(l);
    rule_line(l);
    return true;
}

std::vector<std::string> f_NoResultReasons()
{
    // As a job is put through: the input check in the automation's form
    // (no engine output), then the calculation's own reason.
    const std::uint8_t running = AutomatRunning;
    const bool engine = JobEngineMode;
    // The destructor puts both flags back on every way out, including an exception from the check.
    // It runs after the reasons are collected, which matters because error_line reads
    // JobEngineMode while formatting.
    struct Restore {
        std::uint8_t running;
        bool engine;
        ~Restore()
        {
            AutomatRunning = running;
            JobEngineMode = engine;
        }
    } restore{running, engine};
    AutomatRunning = 1;
    JobEngineMode = false;
    // The list is emptied here and again at the end, so entries a caller still needs must be
    // copied beforehand. The reasons returned are plain texts, independent of the list.
    AutomatCheckList.clear();
    // The calculation's own reason is asked for only when the input check returned 0, left no
    // entry and there is still no valid result. Otherwise the check's findings already explain the
    // refusal.
    if (f_CheckInput(true, true) == 0 && AutomatCheckList.empty() && !ResultsValid) P_AutomatNoValidResult();
    std::vector<std::string> reasons;
    for (const std::string& e : AutomatCheckList) reasons.push_back(error_reason(e));
    AutomatCheckList.clear();
    return reasons;
}

bool f_WriteAnswerFile(const std::string& path, const std::vector<std::string>& lines)
{
    // An empty path or a symbolic link is refused before anything is touched, so neither the
    // clean-up nor the write below acts through a link.
    if (path.empty() || is_link(path)) return false;
    // What a cut-off earlier write of this answer left beside it goes now:
    // the engine writes each answer once at a time.
    vx::sys::remove_temp_files_of(path);
    std::string text;
    for (const std::string& s : lines) text += s + "\r\n";
    // With a batch the text is handed over for staging, and a true return then does not yet mean
    // that the file is in place. Without one the file is written at once, but its folder entry is
    // synced later, by the caller.
    if (gAutomation.AnswerBatch) return gAutomation.AnswerBatch->write(path, text);
    return vx::sys::write_file_atomic_folder_later(path, text);
}

bool f_WriteAutomatResult(const std::string& resultPath, const std::string& signalPath,
                          const std::string& firstFile, bool checkOnly)
{
    std::vector<std::string> lines;
    if (ParameterAutomat == 3) f_BuildAutomatResultMode3(lines, checkOnly);
    else f_BuildAutomatResult(lines, checkOnly);
    // Taken after the lines are built and before they are saved, so the difference to t2 is the
    // time for writing alone. Both values end up in the signal file.
    const auto t1 = vx::TJobClock::now();
    if (!f_WriteAnswerFile(resultPath, lines)) return false;
    const auto t2 = vx::TJobClock::now();
    // Without a signal path or a file to verify, the job is done once the result is written. From
    // here on a false return can leave a written or staged result that has no signal.
    if (signalPath.empty() || firstFile.empty()) return true;
    // The signal follows only an answer that reads back whole. A result
    // staged in a batch is whole on the disk before any file of the batch
    // appears, and the batch puts the signal in place after it.
    const bool staged = gAutomation.AnswerBatch != nullptr;
    std::string back;
    // A staged result is not yet at its final path, so reading it back is skipped when it is
    // itself the file to verify. Any other first file must be readable in full; its content is not
    // compared.
    if (!(staged && firstFile == resultPath) && !vx::sys::read_file_whole(firstFile, back)) return false;
    // The result's entry is on the disk before the signal's can be.
    if (!staged && !vx::sys::sync_folder(std::filesystem::path(resultPath).parent_path().string())) return false;
    std::vector<std::string> s{"Writing and reading of " + firstFile + " ok.", ""};
    s.push_back(P_ExpKeyValue("JOBBEG  ", f_JobTimeText(gAutomation.JobBegin)));
    s.push_back(P_ExpKeyValue("JOBEND  ", f_JobTimeText(gAutomation.JobEnd)));
    s.push_back(P_ExpKeyValue("CALCBEG ", f_JobTimeText(gAutomation.CalcBegin)));
    s.push_back(P_ExpKeyValue("CALCEND ", f_JobTimeText(gAutomation.CalcEnd)));
    s.push_back("");
    s.push_back(P_ExpKeyValue("CALCTIME", seconds_between(gAutomation.CalcBegin, gAutomation.CalcEnd)));
    s.push_back(P_ExpKeyValue("JOBTIME ", seconds_between(gAutomation.JobBegin, gAutomation.JobEnd)));
    s.push_back("");
    // This time must be taken before the signal is written, since it is part of the signal's own
    // text.
    const auto t3 = vx::TJobClock::now();
    std::string a, b, c;
    P_TimeText(t1, a);
    P_TimeText(t2, b);
    P_TimeText(t3, c);
    s.push_back(P_ExpKeyValue("ExportBeforeSave", a));
    s.push_back(P_ExpKeyValue("ExportAfterSave ", b));
    s.push_back(P_ExpKeyValue("SignalBeforeSave", c));
    return f_WriteAnswerFile(signalPath, s);
}

// Rewrites one report line "title;kind;x;y;..." into the form "word = title|field|field". With
// single set, unit and value follow the two skipped fields. Example: "$$p;;x;y;Pa;3,5;7" becomes
// "txt = $p (Pa)|3,5|7".
void P_ResultLinesToJobForm(const std::string& line0, bool single, std::string& out)
{
    std::string rest = f_StripMarkup(line0);
    std::string c = f_CutToken(rest, ";");
    // The search starts over after each replacement, so a longer run shrinks too: "$$$$" ends as a
    // single "$".
    for (std::size_t p; (p = c.find("$$")) != std::string::npos;) c.replace(p, 2, "$");
    const std::string k = f_CutToken(rest, ";");
    f_CutToken(rest, ";");
    f_CutToken(rest, ";");
    if (single) {
        std::string u = f_CutToken(rest, ";");
        std::string v = f_CutToken(rest, ";");
        // Whatever follows "|" in unit and value is dropped. A unit that still holds "$" is a
        // placeholder and is left out, so no brackets are added to the title.
        u = u.substr(0, u.find('|'));
        v = v.substr(0, v.find('|'));
        if (u.find('$') != std::string::npos) u.clear();
        // A value that is present goes back in front as the first field. An empty one is not put
        // back, so the next field moves up; the status lines of P_WriteResultSection rely on this.
        if (!v.empty()) rest = rest.empty() ? v : v + ";" + rest;
        if (!u.empty()) c += " (" + u + ")";
    }
    static constexpr std::pair<const char*, const char*> prefixes[] = {
        {"$Tab", "tab = "}, {"$Beg", "beg = "}, {"$End", "end"}, {"$Lin", "lin = "}, {"$T_", "mem = $T_"}};
    bool done = false;
    // Layout commands are recognised by their start and ignore kind and fields: "$Tab0|50" becomes
    // "tab = 0|50", "$Beg1" becomes "beg = 1" and "$End" becomes "end".
    for (auto [from, to] : prefixes) {
        const std::string f = from;
        if (c.rfind(f, 0) == 0) {
            out = to + c.substr(f.size());
            done = true;
            break;
        }
    }
    if (!done) {
        // A lone "$" marks an empty line and becomes "txt = " with nothing after it. For other
        // lines the kind picks the word: H a title, K, KL0 or KL1 a column head, anything else
        // plain text.
        if (c == "$") c.clear();
        out = (k == "H" ? "tit = " : (k == "K" || k == "KL0" || k == "KL1") ? "tko = " : "txt = ") + c;
        std::vector<std::string> fields;
        while (!rest.empty()) fields.push_back(f_CutToken(rest, ";"));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Counting starts at 0 after the value was put back, so the third and fifth fields of
            // a single-inlet line are left out.
            if (single && (i == 2 || i == 4)) continue;
            std::string f = fields[i].substr(0, fields[i].find('|'));
            // In multi-inlet lines a field starting with "#" carries a grade: "#-2" becomes "--".
            // Text that is no number counts as 0 and gives no marks.
            if (!single && !f.empty() && f[0] == '#') f = f_GradeMarks(f_StrToIntDef(f.substr(1), 0), false);
            out += "|" + f;
        }
    }
    // Runs over the finished line, so these two names vanish from the title as well as from the
    // fields.
    for (const char* drop : {"$Einheit", "$FormelzeichenAbk"})
        for (std::size_t p; (p = out.find(drop)) != std::string::npos;) out.erase(p, std::string(drop).size());
}

bool P_WriteResultSection(const std::string& path, bool checkOnly)
{
    // Job answers keep their "," whatever the reader's convention.
    const vx::FixedDecimalSeparator fixedFormat(',');
    std::vector<std::string> l{"[RESULT]"};
    const bool single = f_IsEFBCalc();
    // Without a verdict the section holds just its frame and the reasons. These lines go straight
    // into the list and do not pass through convert.
    if (AutomatGrades[kErg] == 0) {
        l.push_back("$Beg1");
        l.push_back(checkOnly ? "Check Only" : "$Fehler");
        // What kept the job from its result, one reason a line.
        for (const std::string& e : AutomatCheckList) l.push_back("txt = " + error_reason(e));
        for (const char* s : {"$", "$End"}) l.push_back(s);
    } else {
        // The separators skip the fields that P_ResultLinesToJobForm cuts before the first output
        // field: two unused ones plus, for single inlet, unit and value. "key;" with five more ";"
        // and a status thus gives "key|status". The count must follow any change there.
        const std::string prefix = single ? ";;;;;" : ";;;";
        const bool mrl = EngineClientCode == "MRL" || EngineClientCode == "JVR";
        // For the two client codes tested above the status is a word, and a grade of 0 gives an
        // empty text. Other clients get plus or minus marks.
        auto status = [&](std::int32_t g) {
            if (mrl) return std::string(g > 0 ? "$ErgOK" : g < 0 ? "$ErgNOK" : "");
            return f_GradeMarks(g, true);
        };
        std::vector<std::string> raw;
        auto conditions = [&]() {
            if (single) {
                if (AutomatGrades[kErgP] != 0)
                    raw.push_back(key_of(result_index::PressureCondition) + prefix + status(AutomatGrades[kErgP]));
            } else {
                // The loop relies on kErgPMA to kErgPME being consecutive indices in the order of
                // the letters a to e. Conditions with grade 0 were not evaluated and get no line.
                for (int i = 0; i < 5; ++i)
                    if (AutomatGrades[kErgPMA + i] != 0)
                        raw.push_back(std::string("$Massenstrombedingung (") + "abcde"[i] + ");" + prefix +
                                      status(AutomatGrades[kErgPMA + i]));
                raw.push_back("$");
            }
            // The string needs a name of its own because the table below stores a bare pointer
            // into it; a temporary would be gone before the loop reads it.
            const std::string temperatureKey = key_of(result_index::TemperatureCondition);
            const std::pair<const char*, int> rows[] = {
                {"$Unterdruck;", kErgPU}, {"$BetriebsdruckPlurBeiVollast;", kErgPV},
                {"$RueckstromBeiVollast;", kErgPRSS}, {mrl ? "$Rueckstrom1;" : "$RueckstromBeiVollast;", kErgPRSS1},
                {temperatureKey.c_str(), kErgTIO}, {"$ZweiteTemperaturbedingung;", kErgTIR}};
            for (auto [t, g] : rows)
                if (AutomatGrades[g] != 0) raw.push_back(t + prefix + status(AutomatGrades[g]));
        };
        if (!mrl) {
            for (const char* s : {"$Beg1", "$Tab0|50", "$Bedingung;K", "$"}) raw.push_back(s);
            conditions();
            raw.push_back("$");
            // Grade 0 was handled by the branch above, so "not negative" means fulfilled here.
            raw.push_back("$AbgasanlageKonformZurNormFrage;K" + prefix + (AutomatGrades[kErg] < 0 ? "$Nein" : "$Ja"));
            raw.push_back("$");
            raw.push_back("$End");
        } else {
            for (const char* s : {"$Beg1", "$Tab0|50", "$Lin0", "$Ergebnis;H", "$", "$Lin1"}) raw.push_back(s);
            raw.push_back("$Normkonformitaet;K" + prefix + status(AutomatGrades[kErg]));
            for (const char* s : {"$Lin0", "$", "$Lin1"}) raw.push_back(s);
            conditions();
            for (const char* s : {"$Lin0", "$", "$End"}) raw.push_back(s);
        }
        auto convert = [&](const std::string& s) {
            // Lines that do not start with "$" are taken over unchanged; the others are rewritten
            // for the job form.
            if (s.empty() || s[0] != '$') return s;
            std::string o;
            P_ResultLinesToJobForm(s, single, o);
            return o;
        };
        for (const std::string& s : raw) l.push_back(convert(s));
        if (single) {
            // The single-inlet method writes both lists of its first active type, one after the
            // other.
            const int t0 = f_FirstActiveResultType();
            for (int j = 0; j <= 1; ++j)
                for (const std::string& s : ResultLists[t0][j]) l.push_back(convert(s));
        } else {
            // The order of this list is the order in the file: type 15 stands between 4 and 5.
            // Types not named here are not written, and an empty list adds nothing.
            for (int t : {0, 1, 2, 3, 4, 15, 5, 6, 7, 8})
                for (const std::string& s : ResultLists[t][0]) l.push_back(convert(s));
        }
    }
    return f_WriteAnswerFile(path, l);
}
