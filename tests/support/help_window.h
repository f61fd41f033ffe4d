#pragma once
// Test aid: the help window on a recording backend of its own, with the
// user interface switched on while the object lives.
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/help/help_form.h"
#include "shell/shell_service.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

namespace vx::test {

class HelpWindow {
public:
    explicit HelpWindow(bool ownBackend = true)
    {
        if (ownBackend) {
            vx::widgets::reset_application_state();
            vx::widgets::set_backend(&backend_);
            P_InitScreen();
            P_InitColours();
        }
        savedUi_ = UiVisible;
        savedHas_ = vx::gForms.HasUserInterface;
        UiVisible = true;
        vx::gForms.HasUserInterface = true;
        P_CreateHilfeForm();
    }
    ~HelpWindow()
    {
        vx::reset_help_window_state();
        UiVisible = savedUi_;
        vx::gForms.HasUserInterface = savedHas_;
    }
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;
    THilfeForm& form() { return *vx::gHelpWindow.Form; }

private:
    vx::widgets::TRecordingBackend backend_;
    bool savedUi_ = false, savedHas_ = false;
};

} // namespace vx::test
