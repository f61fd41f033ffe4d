#pragma once
// Interim: the status bars of the main window and its unit selector, until
// the main window provides them under the same names. The sub-panels exist
// as plain panels without a parent.
#include "platform/widgets/controls.h"
#include "platform/widgets/input_controls.h"

#include <array>
#include <memory>

// The unit selector of the active number field.
class TEinheitComboBox : public vx::widgets::TEdit {
public:
    using vx::widgets::TEdit::TEdit;
};

namespace vx {
struct TInterimStatusBars {
    // Sub-panel n of bar b at index (b - 1) * 20 + n - 1.
    std::array<std::unique_ptr<vx::widgets::TPanel>, 40> Panels;
};
inline TInterimStatusBars gInterimStatusBars;
inline void reset_interim_status_bars() { gInterimStatusBars = TInterimStatusBars{}; }
} // namespace vx

// Sub-panel n (1..20) of status bar b (1, 2); nullptr outside.
vx::widgets::TPanel* f_StatusSubPanel(int bar, int n);
// Every sub-panel is visible exactly when its text is not empty.
void P_HideEmptyStatusPanels();
// Gives the focus back to where the user was working.
void P_RestoreFocus();
