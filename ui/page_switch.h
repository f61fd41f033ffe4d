#pragma once
// Opening a page: the page really shown is decided, built with its parent
// pages into their host forms (child first) and shown (parents first), the
// pool elements a page did not use are hidden and an input row becomes
// active. Refreshing rebuilds the current page in place.
#include "core/values/value_rec.h"
#include "core/values/value_records.h"
#include "ui/ui_service.h"

#include <cstdint>
#include <string>

class TvxForm;
class TMV;

namespace vx {
// A check a builder registers; called after the page was shown, true asks
// for one more build.
using TAfterPageCheck = bool (*)(double);

struct TPageSwitchState {
    TAfterPageCheck AfterPageCheck = nullptr;
    std::string PageCaptionOverride; // set by a builder to replace the form caption
    std::string UserListFile;        // the user list shown by the current page
    // The selections of the two list elements of a favourites page: the
    // catalogue or country list and the user's own list.
    TAuswahl CatalogueListSel{'L', 0, 0, {}};
    TAuswahl FavouritesListSel{'L', 0, 0, {}};
    // The choices one page switch hands to the page it opens (-1 none): the
    // letter index of the element chosen in the graphics or a list, the
    // opening, and the room for the room pages of a network.
    std::int32_t SelectedElement = -1;
    std::int32_t SelectedOpening = -1;
    std::int32_t SelectedRaum = -1;
    bool PageMarksModified = false;
    // The page is being built anew around its active row (a refresh), not
    // opened.
    bool PageRebuiltInPlace = false;
    // The sub-record count of a multi-record page (its code); nil after
    // every switch.
    TAuswahl* SubRecordCount = nullptr;
    bool BuildingParent = false;
    bool ShowingParent = false;
    bool TopPageShown = false;
    bool FormsSettled = true;
    bool PageSoundOn = false;
    bool ToggleDown1 = false, ToggleDown2 = false;
    TValueRec KeepRec; // record of the row active before the page's build
    std::uint32_t Switches = 0; // page switches so far, to see one opened by a commit
    // The notice flags: set when a notice that asks for attention was
    // given; the result page shows its info button from them.
    std::uint8_t NoticePending = 0;
    std::uint8_t NoticePending2 = 0;
};
inline TPageSwitchState gPageSwitch;
inline void reset_page_switch() { gPageSwitch = TPageSwitchState{}; }
} // namespace vx

inline vx::TAfterPageCheck& AfterPageCheck = vx::gPageSwitch.AfterPageCheck;
inline std::string& PageCaptionOverride = vx::gPageSwitch.PageCaptionOverride;
inline std::int32_t& SelectedElement = vx::gPageSwitch.SelectedElement;
inline TAuswahl& CatalogueListSel = vx::gPageSwitch.CatalogueListSel;
inline TAuswahl& FavouritesListSel = vx::gPageSwitch.FavouritesListSel;
inline std::int32_t& SelectedRaum = vx::gPageSwitch.SelectedRaum;

// The host form that shows the page; nullptr when it has none or it does not exist.
TvxForm* f_PageHostForm(int page);
// The back (back true) or forward command: moves in the history and opens the
// page of the entry reached with its record; false when there is none.
bool P_HistoryGo(bool back);
void P_ShowPage(std::uint8_t& page, bool commit, bool direct, TValueRec valueRec, int activate, int element,
                int opening, int room);
void P_BuildPage(std::uint8_t page, int depth);
void P_ShowPageForm(std::uint8_t page, TValueRec valueRec, int activate, int depth);
void P_MarkPageChain(std::uint8_t page);
void P_ActivateElement(TvxForm* form, TMV* element);
// Scrolls the form so that the row is in view, at most four rows below the
// top margin.
void P_ScrollToElement(TvxForm* form, const TMV* element);
TvxForm* f_VisibleHostForm();
bool f_IsVisibleHostForm(const TvxForm* form);
void P_SetCurrentForm(TvxForm* form);
void P_ClearFormPools(TvxForm& form);
