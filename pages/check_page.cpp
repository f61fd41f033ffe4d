#include "pages/check_page.h"

#include "calc/run/compute_all.h"
#include "core/environment/protocol.h"
#include "core/ids/page_ids.h"
#include "core/text/text_helpers.h"
#include "modules/modules_service.h"
#include "pages/after_calculation_check.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "pages/result_invalidation.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// The texts of the page, by their number in the text table.
namespace check_page_text {
constexpr int NoErrors = 825;       // No errors
constexpr int NoErrorsFound = 1329; // No errors found
constexpr int NoWarnings = 1333;    // No warnings
constexpr int Warnings = 2603;      // Warnings
} // namespace check_page_text

// The messages used here.
namespace check_page_message {
constexpr std::int64_t NoErrorsFound = 30008;        // The check found no errors.
constexpr std::int64_t NoWarningsFound = 30010;      // The check found no warnings.
constexpr std::int64_t OutsideExpertOpinion = 60360; // The input lies outside the expert opinion. Calculate without...
} // namespace check_page_message

std::vector<std::string> split_fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string rest = line;
    while (!rest.empty()) fields.push_back(f_CutToken(rest, ";"));
    return fields;
}

std::int32_t to_int(const std::string& s, std::int32_t fallback)
{
    try {
        std::size_t used = 0;
        const long v = std::stol(s, &used);
        return used == s.size() ? static_cast<std::int32_t>(v) : fallback;
    } catch (...) {
        return fallback;
    }
}

// The kind of a check-list line: the number in its first two characters,
// divided by 10 when positive; false for a line that does not begin so.
bool line_kind(const std::string& line, std::int32_t& kind)
{
    if (line.size() < 2) return false;
    const std::string head = line.substr(0, 2);
    const bool digits = (std::isdigit(static_cast<unsigned char>(head[0])) || head[0] == '-') &&
                        std::isdigit(static_cast<unsigned char>(head[1]));
    if (!digits) return false;
    kind = to_int(head, 0);
    if (kind > 0) kind /= 10;
    return true;
}

// A finding in words: its place (the list's first column, with its colon),
// the message with its values filled, and the note, when there is one.
std::string finding_words(const std::string& place, const std::string& message, const std::string& note)
{
    const std::string text = vx::trim_blanks(message);
    if (text.empty()) return {};
    std::string words = vx::trim_blanks(place);
    if (!words.empty()) words += ' ';
    words += text;
    const std::string extra = vx::trim_blanks(note);
    if (!extra.empty()) words += ' ' + extra;
    return words;
}

void add_page_line(const std::string& line, std::int32_t style)
{
    vx::gCheck.CheckPageLines.push_back(line);
    vx::gCheck.CheckPageStyles.push_back(style);
}

void select_first()
{
    if (!vx::gCheck.CheckPageLines.empty()) vx::gCheck.CheckPageChosen = 0;
}

void fill_pass(std::int32_t passKind)
{
    for (const std::string& line : CheckList) {
        std::int32_t kind = 0;
        if (!line_kind(line, kind)) {
            // Every finding begins with its code; a line that does not is
            // left out of the page and noted.
            P_Log("check page: line without a code skipped: " + line.substr(0, 40));
            continue;
        }
        if (kind != passKind && kind > 1) continue;
        if (kind == -1) continue;
        add_page_line(line, kind == -3 ? 16 : kind == -2 ? 3 : -1);
    }
}

} // namespace

void P_AddCheckPageLine(std::int32_t code, const std::string& icon, const std::string& field6,
                        const std::string& field7, std::int32_t messageId, const std::string& title)
{
    const std::string line = std::to_string(code) + ";;00;" + icon + ";;;" + f_Text1(field6) + ";" +
                              f_Text1(field7) + ";;;;0;0;-1;-1;0;;" + std::to_string(code / 100000) + ";" +
                              std::to_string(messageId) + ";" + f_Text1(title) + ";";
    add_page_line(line, -1);
}

void P_FillCheckPageList()
{
    vx::gCheck.CheckPageLines.clear();
    vx::gCheck.CheckPageStyles.clear();
    vx::gCheck.CheckPageChosen = -1;
    if (CheckShowErrors.Code == 2) {
        if (ErrorCount == 0 && TessmarErrorCount == 0)
            P_AddCheckPageLine(986, "Aw_OK", st[check_page_text::NoErrorsFound], "", check_page_message::NoErrorsFound,
                               st[check_page_text::NoErrors]);
        else
            fill_pass(3);
        select_first();
    }
    if (CheckShowWarnings.Code == 2) {
        if (WarningCount == 0)
            P_AddCheckPageLine(987, "Aw_OK", st[check_page_text::NoWarnings], "", check_page_message::NoWarningsFound,
                               st[check_page_text::Warnings]);
        else
            fill_pass(2);
        select_first();
    }
}

void P_CheckErrorsToggled()
{
    if (CheckShowErrors.Code == 1 && CheckShowWarnings.Code == 1) CheckShowWarnings.Code = 2;
}

void P_CheckWarningsToggled()
{
    if (CheckShowErrors.Code == 1 && CheckShowWarnings.Code == 1) CheckShowErrors.Code = 2;
}

void P_CheckEntryChosen(std::int32_t entry)
{
    auto& lines = vx::gCheck.CheckPageLines;
    if (entry < 0 || entry >= static_cast<std::int32_t>(lines.size())) return;
    vx::gCheck.CheckPageChosen = entry;
    const std::vector<std::string> f = split_fields(lines[static_cast<std::size_t>(entry)]);
    auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    if (to_int(field(0), 0) == 0) {
        CheckList.clear();
        return;
    }
    std::string values = field(16);
    TMeldArgs args;
    for (int i = 0; i < 3; ++i) args.push_back(f_CutToken(values, "|"));
    // The message that goes with the jump begins with the finding's own
    // words as the list shows them (where, what is missing or wrong, with
    // its values); the explanation follows. Many explanations only ask to
    // check the input: alone they would not say what to look for once the
    // list is out of sight.
    std::string explanation, sound;
    P_MeldLookup(to_int(field(18), 0), explanation, sound);
    const std::string words = finding_words(field(6), field(7), field(10));
    if (!words.empty()) {
        std::string plain = explanation;
        for (const std::string& a : args) {
            const std::size_t at = plain.find("%%");
            if (at == std::string::npos) break;
            plain.replace(at, 2, a);
        }
        if (vx::trim_blanks(plain) == vx::trim_blanks(field(7)) || vx::trim_blanks(plain).empty())
            explanation.clear();
        explanation = explanation.empty() ? words : words + "\r\n" + explanation;
    }
    P_SetMeld(to_int(field(17), 0), field(19), explanation, args, sound);
    const std::int32_t page = to_int(field(11), 0);
    vx::gCheck.GotoElements[1] = to_int(field(12), -1);
    vx::gCheck.GotoElements[2] = to_int(field(13), -1);
    vx::gCheck.GotoElements[3] = to_int(field(14), -1);
    vx::gCheck.GotoRecord = field(15);
    if (page > 0 && page <= 179) {
        vx::gCheck.GotoPage = page;
        P_GotoPage(static_cast<std::uint8_t>(page), false, true, {}, 0, vx::gCheck.GotoElements[1],
                   vx::gCheck.GotoElements[2], vx::gCheck.GotoElements[3]);
        // The row of the finding's value comes into view.
        TvxForm* form = f_PageHostForm(static_cast<std::uint8_t>(page));
        if (form && form->PageNo == page && vx::gCheck.GotoRecord != f_CheckRecordIdentity(nullptr))
            for (int i = 1; i <= form->Rows.Used; ++i)
                if (f_CheckRecordIdentity(form->Rows[i].ValueRec.address()) == vx::gCheck.GotoRecord) {
                    P_ActivateElement(form, &form->Rows[i]);
                    break;
                }
    }
}

bool f_CheckBeforeCalculation(std::int32_t mode)
{
    if (mode != 1 && mode != 6) return false;
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    bool failed = false;
    if (f_TessmarToCalculate()) {
        f_CheckInput(true, true);
        f_CheckTessmarLimits();
        failed = ErrorCount > 0 || TessmarErrorCount > 0;
        if (ErrorCount > 0) P_GotoPage(page_id::Check);
    } else {
        TessmarState = 2;
    }
    if (f_TessmarSelected() && TessmarState < 2 && TessmarErrorCount > 0) {
        if (f_MeldOKCancel(mkAttention, "Tessmar-Gutachten", check_page_message::OutsideExpertOpinion))
            TessmarState = 2;
    }
    // The module never runs on input with errors: the check page stays in
    // front.
    if (TessmarState < 2 && ErrorCount == 0) {
        P_TessmarCalculate();
        if (f_TessmarResultCode() > 0) {
            f_CheckAfterCalculation(true);
            failed = ErrorCount > 0 || TessmarErrorCount > 0;
            if (failed) {
                ResultsValid = 0;
                SimultanState = 0;
                HeightSearchState = 0;
                P_GotoPage(page_id::Check);
            } else {
                P_GotoPage(page_id::CeramicLinerResults);
            }
        } else {
            P_GotoPage(page_id::CeramicLinerResults);
            failed = true;
        }
    }
    if (TessmarState == 2) {
        const bool computed = f_ComputeAll(mode == 6, "");
        failed = !computed;
        if (mode == 6 || !computed) P_GotoPage(page_id::Results);
    }
    return !failed;
}

std::int32_t f_CheckWarningCount() { return WarningCount; }

void P_SetCheckShown(std::int32_t errors, std::int32_t warnings)
{
    if (errors >= 1) CheckShowErrors.Code = errors;
    if (warnings >= 1) CheckShowWarnings.Code = warnings;
}

void P_ClearCheckWarningsFound() { CheckWarningsFound = false; }

void P_GotoCheckPage(std::uint8_t page) { P_GotoPage(page, true, true, &vx::gCheck.CheckPageSelection); }
