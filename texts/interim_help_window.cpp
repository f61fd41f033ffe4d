/*
 * Logs requests for the manufacturer sheet and the field help in one list, in call order, and
 * expands message references in texts.
 */
#include "texts/interim_help_window.h"

#include <algorithm>
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

void P_ShowInfoTemplate600(char kind, const std::string& makerLine, const std::string& remark)
{
    // The kind letter is kept as its character code, so 'A' is stored as Id 65.
    vx::gInterimHelpWindow.Calls.push_back({"600", kind, makerLine, remark});
}

void P_ShowFieldHelp(std::int32_t fieldId, const std::string& helpText, const std::string& makerLine, char,
                     std::int32_t, const std::string&)
{
    vx::gInterimHelpWindow.Calls.push_back({"field", fieldId, helpText, makerLine});
}

void f_ExpandTextRefs(const std::string& text, bool paragraphs, std::string& out)
{
    out = text;
    // Each round searches from the start again, so references inside inserted messages are
    // expanded too; 64 rounds bound a message that names itself.
    for (int guard = 0; guard < 64; ++guard) {
        const auto at = out.find("[M#");
        if (at == std::string::npos) break;
        const auto close = out.find(']', at + 3);
        if (close == std::string::npos) break;
        const std::string ref = out.substr(at + 3, close - at - 3);
        if (ref.empty() || ref.size() > 12 || !std::all_of(ref.begin(), ref.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            break;
        out.replace(at, close - at + 1, f_MeldText(std::stoll(ref)));
    }
    // Quotes are dropped only as a pair; the length test keeps a single quote from counting as
    // both.
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"') out = out.substr(1, out.size() - 2);
    // The search resumes five characters on, just behind the inserted "\par ".
    if (paragraphs)
        for (auto p = out.find("\r\n"); p != std::string::npos; p = out.find("\r\n", p + 5)) out.replace(p, 2, "\\par ");
}
