#pragma once
// The user page (page 18): one user of the user list chosen and renamed.
// Where the installation requires a login it is the administrator's only:
// anyone else sees the page without its rows.
class TvxForm;

// The builder registered for page 18.
void PA_Users(TvxForm& form);
// Registers the builder of the user page in the page table.
void P_RegisterUserPages();
