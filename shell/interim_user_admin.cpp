#include "shell/interim_user_admin.h"

bool f_UserAdminFile() { return vx::gInterimUserAdmin.FilePresent; }
