/*
 * Builds the window caption, adding the user name only when there is one; the other services
 * answer with plain fixed results or the number itself.
 */
#include "texts/interim_text_services.h"

#include "shell/interim_current_items.h"
#include "shell/interim_shell.h"

std::string f_LetterTitleA(std::int32_t n) { return std::to_string(n); }

std::string f_UserProductLine()
{
    std::string line = f_ProgramTitle(0);
    if (!UserName.empty()) line += " (" + UserName + ")";
    return line;
}

bool f_UpdateApprovalTexts(int) { return false; }
std::string f_WerzSizeText(int) { return {}; }
std::string f_ProductSectionText(int, int, int) { return {}; }
