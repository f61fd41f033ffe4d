#pragma once
// The page forms on the real Qt widgets: the window layer on the Qt backend,
// the screen metrics, the colours of the user settings already made, the
// bitmap library of the built program folder and the three host forms.
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "ui/forms/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"

#include <memory>
#include <string>

namespace vx::test {

inline void make_host_forms_on(vx::qt::TQtBackend& backend)
{
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
    P_CreateHostForms();
}

} // namespace vx::test
