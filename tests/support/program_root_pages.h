#pragma once
// Test aid for page tests in a temporary program root: a project of one
// strand, the program folder of the root, the host forms on a recording
// backend and a filled page table with the pages of `register_pages`.
#include "platform/system/system.h"
#include "platform/widgets/recording_backend.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "ui/page_table.h"

#include <string>

namespace vx::test {

inline void pages_in_program_root(vx::widgets::TRecordingBackend& backend, const std::string& prog,
                                  void (*register_pages)())
{
    ProjectBuilder b;
    b.strand(1);
    b.finish();
    // The builder starts every global afresh, the program folder too.
    vx::sys::gSystemPlatform.RecordLaunches = true;
    vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
    P_SetProgramFolder();
    recording_host_forms(backend);
    register_pages();
    P_FillPageTable(true);
    UiVisible = true;
}

} // namespace vx::test
