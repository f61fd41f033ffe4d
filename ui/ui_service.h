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

// ---- the page table and the page forms (ui/page_table.cpp, ui/builders) ------------
// The page (0..179) is shown on the element-assignment form.
bool f_PageOnE2BForm(int page);
// The caption the page table holds for a page; empty outside 0..179.
std::string f_AblaCaption(int page);
// The parent of a page in the page table (0 ends a chain); 0 outside 0..179.
std::uint8_t f_PageParent(int page);
// The page of CurrentForm.
std::int32_t f_CurrentPageNo();
// The page forms' geometry and captions, the main menu (made anew when full)
// and the main window's button groups: after start-up, a language switch or
// a change of the project's shape.
void P_InitPagesAndMenus(bool full);
// The first page of the input workflow: 35 while the page filter is on,
// otherwise 24, 31 or 35 as the user's start-page setting says.
std::uint8_t f_StartPage();
// Sets the visit count of every page to 0.
void P_ResetPageVisits();

// ---- current items and the active row (ui/current_item.cpp, ui/forms) --------------
// What the page being edited shows, for the lower subsystems that answer
// differently on some pages: the catalogue rows pick the product search
// filter by the item kind, the heater predicates look at the heat generator
// of an open heater page. Both follow the page the user edits (the current
// form's page and the pages it hangs under); nothing is stored.
//
// The item kind of the page being edited: 1 on the connecting-piece product
// pages, 2 on the chimney product pages, 0 on every other page and while no
// page is open.
int f_CurrentItemKind();
// The heat-generator data set of the heater page being edited (CurrentWerz),
// 0 while no heater page is open.
int f_CurrentHeaterPageWerz();
// The project address 1..4 one of whose 20 items the active row of the
// current page edits; -1 when none.
std::int32_t f_ActiveAddressNo();
// The text of the active row of the current form when it is a note row;
// false (text untouched) otherwise.
bool f_ActiveNoteText(std::string& text);
// Puts the text into the active row of the current form when it is a note row.
void P_SetActiveNoteText(const std::string& text);
// The click modes of the input rows and of the lists (the user's settings).
void P_SetClickModes(std::int32_t click, std::int32_t listClick);
// Empties the data clipboard of the context menu.
void P_ClearDataClip();

// The active element of the current page as the info texts read it
// (texts/info/info_element.h); false (and out untouched) when there is none.
namespace vx {
struct TInfoElement;
}
bool f_ActiveInfoElement(vx::TInfoElement& out);

// ---- the text panes of the editor (ui/editor/text_editor.cpp) ---------------------
// Pane index 0..3. Loads a rich text into the pane (f_LoadRtf, mode 0) and
// marks it unmodified; false without the pane.
bool f_LoadPaneText(int index, const std::string& text);
// The pane's rich text; false without the pane.
bool f_PaneText(int index, std::string& text);
// Marks the pane unmodified (its text stands in a file now).
void P_PaneSaved(int index);
// Sets the buttons of the editor window, when it exists, for its current pane.
void P_RefreshEditorButtons();

// ---- screen metrics (ui/forms/screen_metrics.cpp) ---------------------------------
// The screen size measured at start-up (px).
extern std::int32_t& ScreenWidth;
extern std::int32_t& ScreenHeight;
// Height of one layout row: 18 px on the small layout, 19 otherwise.
int f_LineHeight();
// The layout metric of the result columns.
std::int32_t f_ResultTabUnit();

// ---- the entries of a list control (ui/forms/widgets/choice_list.cpp) -------------
// What the element lists of the texts do with the entries they fill.
class TvxMultiEditItemList;
int f_ListItemCount(const TvxMultiEditItemList& list);
// The value of entry index (0-based; std::out_of_range outside the list).
double f_ListItemValue(const TvxMultiEditItemList& list, int index);
void P_DeleteListItem(TvxMultiEditItemList& list, int index);
void P_ClearListItems(TvxMultiEditItemList& list);
// Sorts by one column key (0..2), as a list control sorts on its column.
void P_SortListItems(TvxMultiEditItemList& list, int column);
// Makes an entry from its parts and appends it; returns its index. Search
// mode 1 keys column 0, 2 columns 0 and 1, any other all three.
int f_NewListItem(TvxMultiEditItemList& list, const std::string& field2, const std::string& field3, double value,
                  const std::string& pictureName1, const std::string& pictureName2, const std::string& pictureNames,
                  const std::string& column0, const std::string& column1, const std::string& column2,
                  int searchMode, char order2, char order3, const std::string& extra1, const std::string& extra2,
                  const std::string& rest, int height);
