#pragma once
// Page tests of the element-assignment, junction, check and variant pages:
// the host forms on a recording backend with every page of the program
// registered in a filled page table.
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "support/heater_page_forms.h"
#include "support/registered_pages.h"
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

namespace vx::test {

class ProgramPagesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    // After the project is built: forms, pages and page table.
    void forms()
    {
        recording_host_forms(backend);
        register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    vx::widgets::TRecordingBackend backend;
};

} // namespace vx::test
