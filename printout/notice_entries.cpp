/*
 * Builds the text of one notice and leaves it empty for an entry outside the list or a suppressed
 * one.
 */
#include "printout/notice_entries.h"

#include "core/text/text_helpers.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

#include <algorithm>

namespace vx::printout {

bool notice_entry_text(const THinweis& list, int n, std::string& text)
{
    text.clear();
    if (n < 1 || n > std::min<int>(list.Count, kHinweisMax)) return false;
    const std::string number = std::to_string(list.Numbers[n]);
    // The slashes make the whole number match: "/12/" is not found in "/112/".
    if (find_nocase(list.Suppressed, "/" + number + "/") != std::string::npos) return false;
    text = f_MeldText(list.Numbers[n]);
    std::string arguments = list.Arguments[n];
    // Surplus arguments are dropped; a "%%" without one stays.
    while (!arguments.empty() && text.find("%%") != std::string::npos) {
        const std::string value = f_CutToken(arguments, ";");
        replace_first(text, "%%", value);
    }
    return true;
}

} // namespace vx::printout
