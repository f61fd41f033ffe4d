#include "shell/interim_login.h"

#include "shell/interim_current_items.h"
#include "shell/interim_startup.h"
#include "shell/run_mode.h"

bool f_SetCurrentUser()
{
    if (ParameterAutomat == 8 || ParameterAutomat == 9) {
        UserNo = 1;
        UserName = "AUTO_1";
        return true;
    }
    UserNo = 0;
    UserName.clear();
    return UserParam < 0;
}

bool f_LoginRequired() { return false; }

std::int32_t f_LoginLanguageAnswer() { return 0; }

bool f_LoginDialogCancelled()
{
    ++vx::gInterimLogin.LoginDialogShown;
    return false;
}
