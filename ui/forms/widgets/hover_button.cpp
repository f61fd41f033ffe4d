#include "ui/forms/widgets/hover_button.h"

#include "platform/widgets/application.h"
#include "ui/forms/forms_state.h"

TvxSpeedButton::~TvxSpeedButton()
{
    if (HoverButton == this) HoverButton = nullptr;
}

void TvxSpeedButton::MouseEnter()
{
    if (HoverButton && HoverButton != this) HoverButton->MouseLeave();
    HoverButton = this;
    vx::widgets::TSpeedButton::MouseEnter();
}

void P_CheckHoverButton()
{
    if (!HoverButton) return;
    const vx::widgets::TControl* under = vx::widgets::find_control_at(vx::widgets::cursor_pos());
    if (under == HoverButton) return;
    // The leave message goes to the raised button itself: the control under
    // the cursor never was raised.
    HoverButton->MouseLeave();
    HoverButton = nullptr;
}

bool TSBCDummy::P_Idle()
{
    P_CheckHoverButton();
    return true;
}

void P_InstallHoverHook() { vx::widgets::gApplication.OnIdle = &TSBCDummy::P_Idle; }
