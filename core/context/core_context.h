#pragma once
// What loading a project, the notices, the protocol and the texts need of
// the program around them: the refresh of the window after a load, the
// result flags the pages keep, the other file kinds the window and the job
// reader take, the run mode, the current items, the user and the program's
// title. Core and texts reach these routines of the upper subsystems through
// this one context, so that the engine (core, texts, calc and the domain
// subsystems) links and runs without the window.
//
// From the program's start on the context holds plain stand-ins: no window,
// no job file, no current item, user 0, the title of the standard edition,
// of invalidating the results only the engine's own part (calc's
// P_InvalidateRunResults);
// the core reset puts them back. The shell connects the program's own
// routines with the engine's context (vx::connect_engine_context,
// shell/run/engine_connection.h), at its start and after every reset of the
// whole state. A program that links the engine alone keeps the stand-ins.
//
// Each field is named after the routine or value it stands for, without its
// P_ or f_ and with a small first letter (P_InvalidateResults stands behind
// invalidateResults), so that a name means one thing: the routine where it
// is defined, the field where it is called through the context.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/values/value_records.h"

class TvxMultiEditItemList;

namespace vx {

struct TInfoElement;

struct TCoreContext {
    // ---- the window after a project was read ----
    void (*loadEditionStartProject)();
    // The main window's caption shows the user's product line anew.
    void (*refreshMainCaption)();
    void (*resetPageVisits)();
    void (*clearDataClip)();
    void (*initPagesAndMenus)(bool full);
    // The start page of the project is shown.
    void (*gotoStartPage)();
    void (*updateHauptButtons)(int group);
    void (*setClickModes)(std::int32_t click, std::int32_t listClick);

    // ---- results and input groups the pages keep ----
    void (*invalidateResults)();
    void (*clearResultFlags)(std::int32_t index);
    void (*clearModuleResults)(bool withModuleState);
    void (*resetIvs)();
    void (*resetInputPart1)();
    void (*resetInputPart2)();

    // ---- the other file kinds: job, address, note and editor panes ----
    // Reads the job file of the start switches (f_ReadJobFile of JobFile);
    // above 0 when it was read.
    std::int32_t (*readJobFile)();
    bool (*tellJobFindings)(bool show);
    std::int32_t (*activeAddressNo)();
    void (*setActiveNoteText)(const std::string& text);
    bool (*loadPaneText)(int index, const std::string& text);

    // ---- run mode, current items, user and title ----
    std::int32_t (*parameterAutomat)();
    // A job computes for another program (JobEngineMode).
    bool (*jobEngineMode)();
    bool (*automatNachSetupStarten)();
    int (*currentWerz)();
    int (*currentAKItem)();
    int (*currentItemKind)();
    // The lists of the page show only their marked entries.
    bool (*showMarkedListEntries)();
    std::int32_t (*userNo)();
    std::string (*programTitle)(int sign);

    // ---- notices ----
    // A flagged notice lights the notice signal and the result page's info
    // button (HinweisSignal, NoticePending).
    void (*raiseNoticeSignal)();

    // ---- the help window and the codes it expands ----
    bool (*helpWindowVisible)();
    std::int32_t (*helpIdSwitch)();
    void (*helpWindowShow)();
    void (*closeHelpWindow)();
    void (*helpArrange)();
    void (*helpSetCaption)(const std::string&);
    void (*helpSetTitle)(const std::string&);
    void (*helpSetMail)(const std::string&);
    std::string (*helpSetLinks)(const std::string&);
    void (*helpLoadPicture)(const std::string&);
    void (*helpLoadText)(const std::string&, int);
    void (*helpSetPaneWhite)(bool);
    void (*helpSetPlacement)(int);
    void (*helpSetView)(int);
    void (*helpSetIdButton)(bool, std::int32_t);
    void (*helpPortalDocuments)(char, std::int32_t, bool, const std::string&);
    void (*storeMakerPicKey)(const std::string&);
    bool (*projectTextHasLines)();
    std::string (*expandMaterialCodes)(const std::string&);
    std::string (*expandProductCodes)(const std::string&);
    std::string (*ablaCaption)(int);

    // ---- the main window, its menus and panes, the end of the program ----
    bool (*uiVisible)();
    bool (*mainFormExists)();
    void (*closeMainForm)();
    void (*createMainMenu)();
    void (*freeMainMenu)();
    void (*refreshCurrentPage)();
    void (*refreshEditorButtons)();
    bool (*editionLogoAndLetter)();
    void (*paneSaved)(int);
    bool (*paneText)(int, std::string&);
    bool (*activeNoteText)(std::string&);
    bool (*isProjectIndexFile)(const std::string&);
    void (*main_window_sound)(int);
    void (*fatalStop)(const std::string&);
    void (*terminateApplication)();

    // ---- edition, test switches and the user ----
    bool (*edition40)();
    bool (*edition90)();
    bool (*edition100)();
    bool (*edition110)();
    bool (*edition120)();
    bool (*edition150)();
    bool (*editionWosk)();
    bool (*oemEdition)();
    bool (*edition_in)(std::initializer_list<std::int32_t>);
    std::int32_t (*editionTextNo)();
    std::int32_t (*productListId)();
    bool (*systemCombination)();
    std::uint8_t (*countryEdition)();
    std::int32_t (*testFlags)();
    std::string (*userName)();
    bool (*userAdminFile)();
    bool (*userAdminSharedList)();
    TAuswahl (*userAdminLanguage)();
    TAuswahl (*userAdminAddressFolder)();
    // The files of the edition that are copied into the user's folders.
    std::vector<std::string> (*editionFileList)();

    // ---- the progress of saving and the folder's project index ----
    bool (*progressStart)(int kind, int maximum, int number, bool show);
    void (*progressStep)(int n, bool flag);
    void (*progressText)(std::int64_t id, const std::string& a, const std::string& b, const std::string& c);
    void (*progressEnd)(bool showClosing, bool close);
    void (*updateProjectIndex)(std::vector<std::string>& list, const std::string& folder, bool show,
                                 void (*step)());
    // The current page shows the values anew (P_RefreshPage without commit).
    void (*refreshPage)();

    // ---- the info element and the entries of a list on a page ----
    bool (*activeInfoElement)(TInfoElement& out);
    int (*listItemCount)(const TvxMultiEditItemList& list);
    double (*listItemValue)(const TvxMultiEditItemList& list, int index);
    void (*deleteListItem)(TvxMultiEditItemList& list, int index);
    void (*clearListItems)(TvxMultiEditItemList& list);
    void (*sortListItems)(TvxMultiEditItemList& list, int column);
    int (*newListItem)(TvxMultiEditItemList& list, const std::string& field2, const std::string& field3, double value,
                         const std::string& pictureName1, const std::string& pictureName2,
                         const std::string& pictureNames, const std::string& column0, const std::string& column1,
                         const std::string& column2, int searchMode, char order2, char order3,
                         const std::string& extra1, const std::string& extra2, const std::string& rest, int height);
};

extern TCoreContext gCoreContext;

// Puts the stand-ins back (see above); called by the core reset.
void reset_core_context();

} // namespace vx
