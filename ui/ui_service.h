#pragma once
// The operations of the forms and page framework that the lower subsystems
// call through a service of their own. Declarations only; the state behind
// them stays with the forms, and this header includes nothing above the core.
//
// The element-assignment host form (gForms.E2BHostForm) as the engine asks
// it: whether it exists and is shown, the page it shows, its last active
// element and its ticked choice elements.
#include "core/values/value_rec.h"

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

// The page switch (ui/page_switch.cpp). A notice waits to be shown with the
// next page (NoticePending) or after the running calculation (NoticePending2).
extern std::uint8_t& NoticePending;
extern std::uint8_t& NoticePending2;
void P_GotoPage(std::uint8_t page, bool commit = false, bool direct = false, TValueRec valueRec = {},
                int activate = 0, int element = -1, int opening = -1, int room = -1);
void P_RefreshPage(bool commit, TValueRec valueRec);

// The progress window (ui/progress.cpp).
// False (and nothing changed) while a run is active. Otherwise starts a run
// of the kind with the bar range 0..maximum and returns true; the window is
// shown only when show is set, the maximum is not negative, the program has
// its user interface, the run is no report output and no automation job is
// being calculated.
bool f_ProgressStart(int kind, int maximum, int number, bool show);
// While a run is active: the text line becomes message id with its first
// three "%%" replaced by a, b and c in turn.
void P_ProgressText(std::int64_t id, const std::string& a = "", const std::string& b = "",
                    const std::string& c = "");
// While a run is active and flag is set (and the run is no report output):
// the bar advances by n. In every case the message loop runs once.
void P_ProgressStep(int n, bool flag);
// The step callback form: one step.
void P_ProgressStep();
// Ends the active run: closes the window when close is set; with
// showClosing, a maximum above 0 and a closing message (and no cancel) the
// message is shown. The run's record is cleared; the cancel mark stays.
void P_ProgressEnd(bool showClosing, bool close);
// Cancels a run that can be cancelled: the window closes, with report the
// cancel text is shown as a warning, a printer job of the run is aborted
// and the run is marked cancelled (see above).
void P_ProgressCancel(bool report);
bool f_ProgressActive();
bool f_ProgressBusy();
// The active run was cancelled (or, with no run active, the last one was).
bool f_ProgressCancelled();
// The run kind while a run is active and not cancelled (the running output
// kind of the print engine); 0 otherwise.
int f_ProgressKind();
// Clears the run record (kind 0, empty texts, maximum 0, not cancelled).
void P_ProgressReset();
