#pragma once
// State of the print settings and print layout pages: the fax number the
// print page offers, the attachment last loaded into the document pane and
// which logo dimension the user gave last.
#include "core/values/value_records.h"

#include <cstdint>

namespace vx {
struct TPrintPagesState {
    // Its text is the fax number a fax printer dials; the state bit 0 marks
    // a number the program took from the recipient's address.
    TAuswahl PrintFaxNumber{'A', 1, 0, ""};
    // Index of the attachment document last loaded into the document pane.
    std::int32_t EditedAttachment = 0;
    // 1: the logo's width was given last, 2: its height.
    std::int32_t LogoSizeMode = 1;
};
inline TPrintPagesState gPrintPages;
inline void reset_print_pages_state() { gPrintPages = TPrintPagesState{}; }
} // namespace vx

inline TAuswahl& PrintFaxNumber = vx::gPrintPages.PrintFaxNumber;
inline std::int32_t& EditedAttachment = vx::gPrintPages.EditedAttachment;
inline std::int32_t& LogoSizeMode = vx::gPrintPages.LogoSizeMode;
