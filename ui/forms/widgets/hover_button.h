#pragma once
// The flat speed button of the program. Flat buttons show a raised frame
// while the mouse is over them, and the window system does not always report
// that the mouse has left one; so the button under the mouse is kept in
// HoverButton and an idle check lowers it as soon as the mouse is elsewhere.
#include "platform/widgets/controls.h"

class TvxSpeedButton : public vx::widgets::TSpeedButton {
public:
    using vx::widgets::TSpeedButton::TSpeedButton;
    ~TvxSpeedButton() override;
    // The mouse-enter message: the previous hover button is sent the leave
    // message first, so that only one button is raised.
    void MouseEnter() override;
};

// Lowers HoverButton when the control under the cursor is another one.
void P_CheckHoverButton();
// The application's idle handler.
struct TSBCDummy {
    static bool P_Idle();
};
void P_InstallHoverHook();
