#pragma once
// Interim: showing an info text in the help window, until the info-text
// Part lands here under the same name. It records what was asked.
#include <cstdint>
#include <string>

namespace vx {
struct TInterimHelp {
    std::int32_t InfoId = 0; // last info text asked for, 0 none
    std::string Title;
    std::int32_t FromButton = -1;
    bool Visible = false; // the help window is shown
    std::int32_t ContextHelps = 0; // context help asked for the current element
};
inline TInterimHelp gInterimHelp;
inline void reset_interim_help() { gInterimHelp = TInterimHelp{}; }
} // namespace vx

// Shows info text id in the help window under the title; fromButton tells
// whether a button (1) or the F1 key (0) asked.
void P_ShowInfoText(std::int32_t id, const std::string& title, std::int32_t fromButton);
// Shows the help texts of the current input element in the help window
// (counted).
void P_ShowContextHelp(bool fromButton, bool fromLabel);
// Closes the help window when it is visible.
void P_CloseHelpWindow();
