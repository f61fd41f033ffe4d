#pragma once
// Interim: the least of the element-assignment host form that the engine's
// letter-set routines ask (the page it shows, its choice elements and its
// last active element), until the element-assignment pages fill the real
// form. Nothing here needs a window: the form is a plain record of what it
// shows, and the host form of a page comes from the page table.
#include "ui/page_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// One choice element of the element-assignment form.
struct TInterimE2BChoice {
    bool Ticked = false;
    bool Enabled = true;
    std::string Letter; // the element letter it stands for
    std::int32_t DataSet = 0;
};

struct TInterimE2BForm {
    bool Exists = false;
    bool Visible = false;
    std::uint8_t Page = 0; // the page it shows
    std::vector<TInterimE2BChoice> Choices;
    bool HasLastActive = false;     // it has a last active element
    std::int32_t LastActiveSet = 0; // the data-set number of that element
};

struct TInterimPages {
    TInterimE2BForm E2BForm{};
};
inline TInterimPages gInterimPages;
inline void reset_interim_pages() { gInterimPages = TInterimPages{}; }

} // namespace vx

inline vx::TInterimE2BForm& E2BForm = vx::gInterimPages.E2BForm;
