#pragma once
// Interim: the print pages that the context menu calls (the content of a
// rich-text editor or a memo into the running output job), until the print engine provides them under the
// same names. Each records its call so that callers can be followed in
// tests.
#include <string>
#include <vector>

namespace vx::widgets {
class TRichEdit;
}

namespace vx {
struct TInterimPrintPages {
    std::vector<std::string> Calls;
};
inline TInterimPrintPages gInterimPrintPages;
inline void reset_interim_print_pages() { gInterimPrintPages = TInterimPrintPages{}; }
} // namespace vx

// The editor's content from its start into the running output job.
void P_PrintRichEditFrom(int& y, const vx::widgets::TRichEdit& editor);
// Plain text lines into the running output job.
void P_PrintEditorText(int& y, const std::vector<std::string>& lines);
