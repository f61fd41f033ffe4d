// The headless run of the interactive program: started without a display,
// the program computes the project it was started with and prints, per
// active load case, the pressure, temperature and velocity conditions at the
// chimney with their grades, then the main table of every active result
// type as the result page reads it.
#include "app/headless_run.h"
#include "app/qt_ui_loader.h"
#include "calc/record/result_index.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_types.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "calc/topology/installation_topology.h"
#include "core/base/cp1252.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/environment/folders.h"
#include "core/text/text_helpers.h"
#include "exchange/automat_answer.h"
#include "exchange/job_reader.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "pages/check_list.h"
#include "platform/regional/regional.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "ui/forms/screen_metrics.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Texts are CP1252; the terminal reads UTF-8.
std::string utf8(const std::string& text) { return vx::cp1252_to_utf8(text); }

// A text of the run's frame in the program's language.
std::string frame(std::int32_t id, const std::vector<std::string>& values = {})
{
    return utf8(f_JobMessage(id, values));
}

// The frame's messages (catalogue ids).
constexpr std::int32_t kOpened = 95630, kOpenFailed = 95631, kNoProject = 95632, kComputed = 95633,
                       kSingleInlet = 95634, kSeveralInlets = 95635, kValid = 95636, kNotValid = 95637,
                       kReason = 95638, kCase = 95639, kPressure = 95640, kTemperature = 95641, kVelocity = 95642,
                       kMet = 95643, kNotMet = 95644, kNotGraded = 95645, kResultType = 95646, kPrintout = 95647,
                       kFailed = 95648, kNotComputed = 95649, kNotComputedWhy = 95650, kMessage = 96706,
                       kNoSuchProject = 96707, kPrintoutNotMade = 96708, kRefusedByCheck = 97120;

// A grade as a word of the frame (program text, not yet UTF-8).
std::string grade_text(std::int32_t grade) { return f_JobMessage(grade > 0 ? kMet : grade < 0 ? kNotMet : kNotGraded, {}); }

void report_messages()
{
    for (const auto& m : vx::gTexts.MeldLog) std::printf("  %s\n", frame(kMessage, {m.text}).c_str());
    if (vx::gTexts.MeldRec.pending) std::printf("  %s\n", frame(kMessage, {vx::gTexts.MeldRec.text}).c_str());
}

// The input check's errors that refused the run, one reason line each with
// its place ("Feuerstätte A: ..."), as the check window lists them: a job
// leaves the installation rooms to the user and may compute the same
// project, so its reasons alone would not say what to mend.
// The messages so printed are handed back, so that a job's reason that
// says the same is not printed twice.
std::vector<std::string> report_check_errors(const std::vector<std::string>& findings)
{
    // A finding's kind is its code div 100000; 3 is an error.
    constexpr int kErrorKind = 3;
    std::vector<std::string> said;
    for (const std::string& f : findings) {
        if (f_StrToIntDef(f_SemiField(f, 1), 0) / 100000 != kErrorKind) continue;
        const std::string place = f_SemiField(f, 7);
        const std::string message = f_StripMarkup(f_SemiField(f, 8));
        std::printf("  %s\n", frame(kReason, {(place.empty() ? "" : place + " ") + message}).c_str());
        said.push_back(message);
    }
    return said;
}

// A reason as one line of text: the fields of a message line ("text;values")
// read as the text and its values; a field that ends a sentence is followed
// by the next one as the next sentence ("... erneut. Lastfall 4 ...", not
// "erneut.: Lastfall 4").
std::string reason_text(std::string reason)
{
    for (std::size_t at; (at = reason.find(';')) != std::string::npos;) {
        const bool sentence = at > 0 && (reason[at - 1] == '.' || reason[at - 1] == '!' || reason[at - 1] == '?');
        reason.replace(at, 1, sentence ? " " : ": ");
    }
    return reason;
}

// A field as the screen shows it: the first part of a two-part text, without
// print markup, in UTF-8; a grade mark as its signs.
std::string shown(const std::string& field)
{
    if (vx::is_grade_mark(field)) return vx::grade_mark_signs(field);
    const std::string plain = f_StripMarkup(field);
    return utf8(plain.substr(0, plain.find('|')));
}

// Terminal columns of a UTF-8 text.
std::size_t columns(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string padded(const std::string& text, std::size_t width)
{
    const std::size_t n = columns(text);
    return n >= width ? text : text + std::string(width - n, ' ');
}

// Prints a result table as the result page reads it: labels left, the
// cells at the tab stops of the result page (one tab unit of 12 pixels is
// two characters here), "+" / "-" for the grade marks. A rule marks where
// the page draws one.
void print_table(const vx::TResultList& list)
{
    const auto rows = vx::read_result_rows(list, {vx::ResultMedium::Screen, f_LineHeight(), 1.0});
    std::size_t labelWidth = 0;
    for (const auto& r : rows)
        if (r.Kind != "T") labelWidth = std::max(labelWidth, columns(shown(r.Label)) + 6);
    const char* const rule = "\x01";
    std::vector<std::string> lines;
    for (const auto& r : rows) {
        if (r.Kind == "L0" || r.Kind == "L1") {
            lines.push_back(rule);
        } else if (r.Kind == "Y") {
            if (r.Height * 2 >= f_LineHeight()) lines.emplace_back();
        } else if (r.Kind == "T") {
            lines.push_back(padded(shown(r.Grade), 4) + shown(r.Label) + " " +
                            shown(r.Cells.empty() ? std::string() : r.Cells[0]));
        } else if (r.Kind != "Z" && r.Kind != "-") {
            std::string line = padded(shown(r.Grade), 4) + shown(r.Label);
            for (std::size_t i = 0; i < r.Cells.size(); ++i) {
                const std::string cell = shown(r.Cells[i]);
                if (cell.empty()) continue;
                const auto at = labelWidth + static_cast<std::size_t>(
                                                 2 * (ResultTabs[static_cast<int>(i) + 2] - ResultTabs[2]));
                line = padded(line, std::max(at, columns(line) + 1)) + cell;
            }
            lines.push_back(line);
            if (r.Kind == "KL0" || r.Kind == "KL1") lines.push_back(rule);
        }
    }
    std::size_t width = 0;
    for (const auto& l : lines) width = std::max(width, columns(l));
    for (const auto& l : lines) std::printf("  %s\n", l == rule ? std::string(width, '-').c_str() : l.c_str());
}

// The main table of every active result type, as the result page shows it.
void print_result_tables()
{
    P_ResultTabStops(0);
    std::string types;
    P_ActiveResultTypes(types);
    for (const char digit : types) {
        const int t = f_DigitValue(digit);
        if (t < 0 || t > 40) continue;
        std::printf("\n%s\n", frame(kResultType, {std::to_string(t), grade_text(ResultGrades[t])}).c_str());
        print_table(ResultLists[t][0]);
    }
    std::printf("\n");
}

// A number with the program's decimal separator.
std::string number(double x, int decimals)
{
    if (!(x == x) || f_IsUndefined(x)) return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = vx::decimal_separator();
    return s;
}

// The grade the result tables show for the condition at the item in case
// c, as a word; a condition that no table grades there is not graded here
// either, whatever the case's own evaluation says (the multi-inlet tables,
// for instance, grade no case by its pressure condition).
std::string shown_grade_text(int c, int condition, int item)
{
    int g = 0;
    return grade_text(vx::shown_condition_grade(c, condition, item, g) ? g : 0);
}

// The three conditions of the chimney's first section (item 1) per active
// case, graded as the result tables grade them; a case without a result
// says so.
void print_conditions()
{
    constexpr int item = 1;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        std::printf("%s\n", frame(kCase, {std::to_string(c)}).c_str());
        if (!b.Berechnet) {
            // The sentence the result page, the proof and a job's answer
            // give for the case.
            std::string why = vx::unbalanced_case_text(c);
            for (const vx::TRunReason& reason : vx::invalid_run_reasons())
                if (reason.Case == c) why = vx::run_reason_text(reason);
            std::printf("  %s\n", frame(why.empty() ? kNotComputed : kNotComputedWhy, {why}).c_str());
            continue;
        }
        std::printf("  %s\n", frame(kPressure, {number(b.ItemErg[result_index::Draught][item], 1),
                                                number(b.ItemErg[result_index::RequiredDraught][item], 1),
                                                shown_grade_text(c, grade_index::PressureCondition, item)})
                                  .c_str());
        std::printf("  %s\n", frame(kTemperature, {number(b.ItemErg[result_index::InnerWallTemperatureTop][item], 1),
                                                   number(b.ItemErg[result_index::LimitTemperature][item], 1),
                                                   shown_grade_text(c, grade_index::TemperatureCondition, item)})
                                  .c_str());
        std::printf("  %s\n", frame(kVelocity, {number(b.ItemErg[result_index::MeanVelocity][item], 2),
                                                number(b.ItemErg[result_index::MinimumVelocity][item], 2),
                                                shown_grade_text(c, grade_index::VelocityCondition, item)})
                                  .c_str());
    }
}

// The printout of the computed project through the print command, as a PDF
// named after the project, beside it or in the user's folder. A printout
// the print command refused (no part of it chosen, for example) says the
// command's reason; one that could not be written says so itself.
bool print_pdf(vx::TQtUiLoader& qt)
{
    // As the check before the calculation leaves it when no ceramic liner is
    // to be designed first.
    if (!f_TessmarToCalculate()) TessmarState = 2;
    const std::string pdf = vx::derived_file_path(StartFile, ".pdf");
    const vx::TQtUi* ui = qt.get();
    const std::size_t shownBefore = vx::gTexts.MeldLog.size();
    const bool done = ui && ui->print_pdf(pdf);
    std::printf("%s\n", frame(kPrintout, {done ? pdf : f_JobMessage(kFailed, {})}).c_str());
    if (!done)
        for (std::size_t i = shownBefore; i < vx::gTexts.MeldLog.size(); ++i)
            std::printf("  %s\n", frame(kPrintoutNotMade, {vx::gTexts.MeldLog[i].text}).c_str());
    return done;
}

} // namespace

namespace vx {

int headless_run(TQtUiLoader& qt)
{
    if (StartFile.empty()) {
        const std::string& named = gRunMode.StartFileNamed;
        std::printf("%s\n", named.empty() ? frame(kNoProject).c_str() : frame(kNoSuchProject, {named}).c_str());
        return kExitHeadlessFailed;
    }
    if (!ProjectOpenedAtStart) {
        std::printf("%s\n", frame(kOpenFailed, {StartFile}).c_str());
        report_messages();
        return kExitHeadlessFailed;
    }
    std::printf("%s\n", frame(kOpened, {StartFile}).c_str());
    const bool run = f_ComputeAll(false, "");
    const std::vector<std::string> refusedBy = run ? std::vector<std::string>() : CheckList;
    const std::string kind = f_JobMessage(f_IsEFBCalc() ? kSingleInlet : kSeveralInlets, {});
    // A project the check refused (or one without a heat generator) was not
    // computed at all: the line says so rather than "computed, 0 cases".
    if (!run)
        std::printf("%s\n", frame(kRefusedByCheck, {kind, f_JobMessage(kNotValid, {})}).c_str());
    else
        std::printf("%s\n", frame(kComputed, {kind, std::to_string(gRun.CasesComputed), std::to_string(gRun.Iterations),
                                              f_JobMessage(run && ResultsValid ? kValid : kNotValid, {})})
                              .c_str());
    if (!run || !ResultsValid) {
        // A run that got to its cases shows each of them, those without a
        // result among them.
        if (run && gRun.InvalidCase >= 0) print_conditions();
        report_messages();
        // Refused by the input check: its errors first.
        const std::vector<std::string> said = run ? std::vector<std::string>() : report_check_errors(refusedBy);
        // The reasons a job on this project would be answered with.
        for (const std::string& r : f_NoResultReasons()) {
            const std::string text = reason_text(r);
            // a job's reason begins with the check's message, its values after it
            if (std::none_of(said.begin(), said.end(), [&text](const std::string& m) { return text.rfind(m, 0) == 0; }))
                std::printf("  %s\n", frame(kReason, {text}).c_str());
        }
        // A run that got to its cases still prints its proof: the user who
        // must find out what is wrong reads the cases without a result on its
        // first page. The run stays a failure.
        if (run && gRun.InvalidCase >= 0) print_pdf(qt);
        return kExitHeadlessFailed;
    }
    print_conditions();
    print_result_tables();
    const bool complete = vx::results_complete();
    if (!print_pdf(qt)) return complete ? kExitPrintoutNotMade : kExitHeadlessFailed;
    return complete ? kExitNormal : kExitHeadlessFailed;
}

} // namespace vx
