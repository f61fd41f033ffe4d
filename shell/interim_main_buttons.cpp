#include "shell/interim_main_buttons.h"
#include "shell/main_form.h"

#include "shell/startup.h"

vx::TActionButton* f_ActionButton(std::uint8_t code)
{
    if (!f_MainFormExists()) return nullptr;
    return &vx::gInterimMainButtons.Buttons[code];
}
