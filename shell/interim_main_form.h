#pragma once
// Interim: the main window's title and its output pane PrintBuffer, as far
// as the print engine uses them, until the application shell provides them
// under the same names.
#include "ui/editor/editor_pane.h"

#include <memory>
#include <string>

namespace vx {
struct TInterimMainForm {
    // The hidden output pane that collects clipboard, screen and report
    // output; never on a window.
    std::shared_ptr<TEditor> PrintBuffer = std::make_shared<MemoryEditor>();
};
inline TInterimMainForm gInterimMainForm;
inline void reset_interim_main_form() { gInterimMainForm = TInterimMainForm{}; }
} // namespace vx

inline std::shared_ptr<TEditor>& PrintBuffer = vx::gInterimMainForm.PrintBuffer;
