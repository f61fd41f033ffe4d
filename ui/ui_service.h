#pragma once
// The operations of the forms and page framework that the lower subsystems
// call through a service of their own. Declarations only; the state behind
// them stays with the forms, and this header includes nothing above the core.
//
// The element-assignment host form (gForms.E2BHostForm) as the engine asks
// it: whether it exists and is shown, the page it shows, its last active
// element and its ticked choice elements.
#include <cstdint>
#include <string>

// The form has been created.
bool f_E2BFormExists();
// The form exists and is shown.
bool f_E2BFormVisible();
// The page the form shows; 0 without the form.
std::int32_t f_E2BFormPage();
// The data-set number of the form's last active element; false (and set
// untouched) when it has none or shows no page.
bool f_E2BFormLastActiveSet(std::int32_t& set);
// The data-set number of the letter-set row active on the form's page;
// false (and set untouched) when no such row is active.
bool f_E2BFormActiveSet(std::int32_t& set);
// The letters of the ticked, enabled choice elements of the shown form and
// of its letter-set rows, in the order of the form; empty when the form is
// hidden.
std::string f_E2BFormTickedLetters();
