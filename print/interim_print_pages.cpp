/*
 * Records each print call with its line count in one shared list, so "P_PrintEditorText 3" means
 * three lines; y stays unchanged.
 */
#include "print/interim_print_pages.h"

#include "platform/widgets/rich_edit.h"

void P_PrintRichEditFrom(int&, const vx::widgets::TRichEdit& editor)
{
    vx::gInterimPrintPages.Calls.push_back("P_PrintRichEditFrom " + std::to_string(editor.Lines().size()));
}

void P_PrintEditorText(int&, const std::vector<std::string>& lines)
{
    vx::gInterimPrintPages.Calls.push_back("P_PrintEditorText " + std::to_string(lines.size()));
}

