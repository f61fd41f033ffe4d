#pragma once
// Test aid: a bare page form that is the current form and shows the given
// page, for routines that ask which page is being edited.
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"

#include <cstdint>

namespace vx::test {

class CurrentPage {
public:
    explicit CurrentPage(std::uint8_t page)
    {
        form.PageNo = page;
        CurrentForm = &form;
    }
    ~CurrentPage()
    {
        if (CurrentForm == &form) CurrentForm = nullptr;
        if (LastActiveForm == &form) LastActiveForm = nullptr;
    }
    CurrentPage(const CurrentPage&) = delete;
    CurrentPage& operator=(const CurrentPage&) = delete;
    TvxForm form;
};

} // namespace vx::test
