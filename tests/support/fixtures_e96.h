#pragma once
// The address pages on a recording backend: the host forms, the address
// pages registered in a filled page table, in a program root of its own.
#include "exchange/address_pages.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_table.h"

namespace vx::test {

class AddressPagesTest : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterAddressPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
        ProgramRootTest::TearDown();
    }
    vx::widgets::TRecordingBackend backend;
};

} // namespace vx::test
