#include "texts/interim_text_services.h"

#include "shell/interim_shell_notices.h"

std::string f_AuswahlText(const TAuswahl&, std::initializer_list<std::int32_t>) { return {}; }

std::int32_t f_AwlIdWerzCategory() { return 6010; }
std::int32_t f_AwlId4142() { return 4142; }
std::int32_t f_AwlId8014() { return 8014; }
std::int32_t f_AwlId8634A() { return EditionCode == 90 ? 38634 : 8634; }
std::int32_t f_AwlId8636(std::int32_t) { return EditionCode == 90 ? 38636 : 8636; }
std::string f_LetterTitleA(std::int32_t n) { return std::to_string(n); }

#include "shell/interim_current_items.h"
#include "shell/interim_shell.h"

std::string f_UserProductLine()
{
    std::string line = f_ProgramTitle(0);
    if (!UserName.empty()) line += " (" + UserName + ")";
    return line;
}

std::string f_CatalogueLineByNumber(std::int32_t, std::int32_t) { return {}; }

void P_ParseCatalogueLine(const std::string& line, int, bool, TAuswRec& rec)
{
    rec.RemarkTag.clear();
    const std::size_t open = line.rfind('[');
    if (open == std::string::npos) return;
    const std::size_t close = line.find(']', open);
    if (close == std::string::npos) return;
    rec.RemarkTag = line.substr(open + 1, close - open - 1);
}

bool f_UpdateApprovalTexts(int) { return false; }

std::string f_CapConnectorRead() { return {}; }
std::string f_CapConnectorSave() { return {}; }
std::string f_CapConnectorData() { return {}; }
std::string f_CapFlueRead() { return {}; }
std::string f_CapFlueSave() { return {}; }
std::string f_CapFlueData() { return {}; }
std::string f_WerzSizeText(int) { return {}; }
std::string f_ProductSectionText(int, int, int) { return {}; }
