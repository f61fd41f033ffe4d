#include "exchange/automat_result.h"
#include "exchange/job_lists.h"
#include "exchange/job_reader.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/topology/installation_topology.h"
#include "pages/check_list.h"
#include "core/text/text_helpers.h"
#include "calc/run/run_reasons.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string_view>

Arr<std::int32_t, 1, 14>& AutomatGrades = vx::gAutomatResult.Grades;
Arr<std::string, 1, 3>& AutomatDOpt = vx::gAutomatResult.DOpt;
Arr<std::string, 1, 3>& JobDiameterList = vx::gJobLists.DiameterList;
Arr<std::string, 1, 3>& JobThicknessList = vx::gJobLists.ThicknessList;
Arr<std::string, 1, 3>& JobThermalResList = vx::gJobLists.ThermalResList;
Arr<std::string, 1, 3>& JobRugosityList = vx::gJobLists.RugosityList;

void P_ClearJobListTexts()
{
    for (auto* list : {&JobDiameterList, &JobThicknessList, &JobThermalResList, &JobRugosityList, &AutomatDOpt})
        for (auto& s : *list) s.clear();
}

namespace {

// The grade rows of a case's evaluation that the result keys read.
constexpr int kPressureNote = 0;    // pressure condition
constexpr int kNegativeNote = 1;    // negative pressure against the installation room
constexpr int kMaxPressureNote = 4; // pressure reserve against the permitted positive pressure
constexpr int kTemperatureNote = 5; // temperature condition

std::int32_t grade(int note, int item, int c)
{
    if (item < 0 || item > 95 || c < 0 || c > 123) return 0;
    return BDaten.Ber[c].ItemNote[note][item];
}

void collect_single()
{
    const int t0 = f_FirstActiveResultType();
    if (ResultGrades[t0] == 0) return;
    const int full = f_CaseFromTypeLoad(0, 2), part = f_CaseFromTypeLoad(0, 1);
    const bool partLoad = f_CaseActive(part);
    const int s1 = 1, top = f_TopSchoSection(), below = f_SchoSectionBelowTop();
    const int c1 = f_VerbToAKItem(1);
    auto combined = [&](int note, int item) {
        return f_CombineGrades(grade(note, item, full), grade(note, item, part), partLoad);
    };
    AutomatGrades[kErgP] = combined(kPressureNote, s1);
    if (f_PosPressureNormSeries2()) {
        AutomatGrades[kErgPS] = combined(kMaxPressureNote, s1);
        if (f_HasVerbst()) AutomatGrades[kErgPV] = combined(kMaxPressureNote, c1);
    } else if (f_NegativePressureSystem()) {
        AutomatGrades[kErgPU] = combined(kNegativeNote, s1);
    }
    if (f_ColdLengthRuleOK(full)) AutomatGrades[kErgTIO] = combined(kTemperatureNote, top);
    // The second temperature condition is a full-load rule only.
    if (f_ColdLengthRuleShown(full)) {
        const std::int32_t g = grade(kTemperatureNote, below, full);
        AutomatGrades[kErgTIR] = f_CombineGrades(g, g, partLoad);
    }
}

bool chimney_side_flue_item(int a) { return f_ItemIsFlue(a) && f_AKItemKind(a) == 2; }

// The grade of condition `note` at item a as the overview shows it: from the
// case with the worst grade of that condition, base case c.
std::int32_t shown_grade(int note, int a, int c) { return grade(note, a, f_ItemConditionCase(a, note, c)); }

void collect_multi()
{
    const int full = 0, part = 1;
    const bool partLoad = f_CaseActive(part);
    AutomatGrades[kErgP] = 1;
    const int massFlowTypes[] = {result_type::MassFlowAll, result_type::MassFlowAllMinimalLoad,
                                 result_type::MassFlowOneAlone, result_type::MassFlowOneAloneMinimalLoad,
                                 result_type::MassFlowOneBackflow};
    for (int i = 0; i < 5; ++i) {
        AutomatGrades[kErgPMA + i] = ResultGrades[massFlowTypes[i]];
        if (ResultGrades[massFlowTypes[i]] < 0) AutomatGrades[kErgP] = -1;
    }
    const bool positive = f_PositivePressureOperation();
    // The negative pressure against the installation room is graded where
    // the table of result type 6 grades it, at the inlets: a section above
    // the last inlet takes in no flue gas and is no row of the table.
    AutomatGrades[kErgPU] = 0;
    if (!positive) AutomatGrades[kErgPU] = ResultGrades[result_type::InletNegativePressure] < 0 ? -1 : 1;
    AutomatGrades[kErgPV] = 0;
    AutomatGrades[kErgPS] = 0;
    if (positive) {
        AutomatGrades[kErgPV] = 1;
        AutomatGrades[kErgPS] = 1;
        for (int a = 1; a <= 95; ++a)
            if (chimney_side_flue_item(a) && grade(kMaxPressureNote, a, part) < 0) AutomatGrades[kErgPS] = -1;
    }
    if (f_ResultTypeActive(result_type::Backflow))
        AutomatGrades[kErgPRSS] = ResultGrades[result_type::Backflow] < 0 ? -1 : 1;
    if (f_ResultTypeActive(result_type::BackflowSecond))
        AutomatGrades[kErgPRSS1] = ResultGrades[result_type::BackflowSecond] < 0 ? -1 : 1;
    AutomatGrades[kErgTIO] = 0;
    AutomatGrades[kErgTIR] = 0;
    const int top = f_TopSchoSection(), below = f_SchoSectionBelowTop();
    // The temperature rows of the overview show the case with the worst
    // grade; the answer reports what they show.
    auto combined = [&](int item) { return shown_grade(kTemperatureNote, item, full); };
    if (f_ColdLengthRuleOK(full)) {
        if (f_WetOperation(full)) {
            AutomatGrades[kErgTIO] = combined(top);
        } else {
            // Dry operation: every section up to the top must stay above the
            // limit temperature; the first one that does not decides.
            const int count = f_SchoSectionCount();
            for (int a = 1; a <= count + 1; ++a) {
                const int item = a <= count ? a : top;
                if (a > count && top != 33) break; // the extension piece is the last one
                AutomatGrades[kErgTIO] = combined(item);
                if (AutomatGrades[kErgTIO] <= 0) break;
            }
        }
    }
    if (f_ColdLengthRuleShown(full)) {
        const std::int32_t g = shown_grade(kTemperatureNote, below, full);
        AutomatGrades[kErgTIR] = f_CombineGrades(g, g, partLoad);
    }
}

} // namespace

std::int32_t f_CombineGrades(std::int32_t full, std::int32_t part, bool partLoad)
{
    if (full < 0 || (partLoad && part < 0)) return -1;
    if (full > 0 || (partLoad && part > 0)) return 1;
    return 0;
}

void P_ResetAutomatResult() { AutomatGrades.fill(0); }

void P_CollectAutomatResult()
{
    if (!AutomatCheckList.empty()) return;
    if (f_IsEFBCalc()) {
        // A run that graded nothing has no result to report: ERG stays 0.
        if (ResultGrades[f_FirstActiveResultType()] == 0) return;
        collect_single();
    } else {
        collect_multi();
    }
    // The reverse-flow check of the second heat generator is reported but
    // does not decide the overall result.
    std::int32_t erg = 1;
    for (int k = kErgP; k <= kErgTIR; ++k)
        if (k != kErgPRSS1 && AutomatGrades[k] < 0) erg = -1;
    // Multi-inlet: the verdict of the overview, which the result page, the
    // printout and the headless output report; a heat generator that fires
    // and cannot discharge its flue gas fails the pressure condition.
    if (!f_IsEFBCalc()) {
        const std::int32_t verdict = vx::run_verdict();
        if (verdict != 0) erg = verdict;
        if (!vx::blocked_firing_heaters().empty()) AutomatGrades[kErgP] = -1;
    }
    AutomatGrades[kErg] = erg;
}

namespace {
constexpr std::int32_t kMsgResultsNotValid = 10200, kMsgNoValidValue = 95615, kMsgSectionWord = 95616;

// Where and what case c lacks, in the program's language: the section and
// the symbol of a quantity that is not a number ("Abschnitt 3: T_m"), or the
// section and the caption of a graded condition without a value
// ("Abschnitt 34: Temperaturbedingung").
std::string invalid_value_text(int c)
{
    const std::string section = f_JobMessage(kMsgSectionWord, {});
    const std::string what = c == vx::gRun.InvalidCase ? vx::gRun.InvalidWhat : vx::case_first_non_finite(c);
    if (vx::gRun.NotFinite[c]) {
        constexpr std::string_view kSection = "section ";
        return what.rfind(kSection, 0) == 0 ? section + " " + what.substr(kSection.size()) : what;
    }
    const vx::TUndefinedCondition u = vx::case_undefined_condition(c);
    if (u.Item < 0) return what;
    const int caption = result_index::quantity(u.Value).Caption;
    return section + " " + std::to_string(u.Item) + ": " + f_StripMarkup(f_Text(st[caption]));
}

// Why case c has no result: a pressure balance that does not close names
// its heat generators and the difference left.
std::string case_reason(int c)
{
    if (vx::gRun.Unbalanced[c]) return vx::unbalanced_case_text(c);
    return f_JobMessage(kMsgNoValidValue, {std::to_string(c), invalid_value_text(c)});
}
} // namespace

void P_AutomatNoValidResult()
{
    P_ResetAutomatResult();
    // Every case without a result has a line of its own, so that a caller
    // learns all that the run could not compute, not only the first. Where
    // the run names a case's reason (what it lacks and the input it comes
    // from), the line says it as the result page and the check page do.
    const std::vector<vx::TRunReason> named = vx::invalid_run_reasons();
    std::vector<int> cases = vx::cases_not_computed();
    for (const vx::TRunReason& r : named)
        if (std::find(cases.begin(), cases.end(), r.Case) == cases.end()) cases.push_back(r.Case);
    std::sort(cases.begin(), cases.end());
    if (cases.empty() && vx::gRun.InvalidCase >= 0) cases.push_back(vx::gRun.InvalidCase);
    std::vector<std::string> reasons;
    for (const int c : cases) {
        const auto r = std::find_if(named.begin(), named.end(), [c](const vx::TRunReason& n) { return n.Case == c; });
        reasons.push_back(r != named.end() ? vx::run_reason_text(*r) : case_reason(c));
    }
    if (reasons.empty()) reasons.emplace_back();
    for (const std::string& reason : reasons) {
        std::string text = f_MeldText(kMsgResultsNotValid);
        // The reason fills the message's places, or follows it as the
        // parameters of a finding do.
        if (text.find("%%") != std::string::npos) text = f_JobMessage(kMsgResultsNotValid, {reason});
        else if (!reason.empty()) text += ";" + reason;
        // "!" marks an error of the engine: the answer writes it as it stands.
        AutomatCheckList.push_back("!" + text);
    }
}
