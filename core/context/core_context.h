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
// no job file, no current item, user 0, the title of the standard edition;
// the core reset puts them back. The shell connects the program's own
// routines with the engine's context (vx::connect_engine_context,
// shell/run/engine_connection.h), at its start and after every reset of the
// whole state. A program that links the engine alone keeps the stand-ins.
//
// Each field is named after the routine or value it stands for.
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
    void (*P_LoadEditionStartProject)();
    // The main window's caption shows the user's product line anew.
    void (*P_RefreshMainCaption)();
    void (*P_ResetPageVisits)();
    void (*P_ClearDataClip)();
    void (*P_InitPagesAndMenus)(bool full);
    // The start page of the project is shown.
    void (*gotoStartPage)();
    void (*P_UpdateHauptButtons)(int group);
    void (*P_SetClickModes)(std::int32_t click, std::int32_t listClick);

    // ---- results and input groups the pages keep ----
    void (*P_InvalidateResults)();
    void (*P_ClearResultFlags)(std::int32_t index);
    void (*P_ClearModuleResults)(bool withModuleState);
    void (*P_ResetIvs)();
    void (*P_ResetInputPart1)();
    void (*P_ResetInputPart2)();

    // ---- the other file kinds: job, address, note and editor panes ----
    // Reads the job file of the start switches (f_ReadJobFile of JobFile);
    // above 0 when it was read.
    std::int32_t (*readJobFile)();
    bool (*f_TellJobFindings)(bool show);
    std::int32_t (*f_ActiveAddressNo)();
    void (*P_SetActiveNoteText)(const std::string& text);
    bool (*f_LoadPaneText)(int index, const std::string& text);

    // ---- run mode, current items, user and title ----
    std::int32_t (*ParameterAutomat)();
    // A job computes for another program (JobEngineMode).
    bool (*JobEngineMode)();
    bool (*f_AutomatNachSetupStarten)();
    int (*CurrentWerz)();
    int (*CurrentAKItem)();
    int (*f_CurrentItemKind)();
    // The lists of the page show only their marked entries.
    bool (*f_ShowMarkedListEntries)();
    std::int32_t (*UserNo)();
    std::string (*f_ProgramTitle)(int sign);

    // ---- notices ----
    // A flagged notice lights the notice signal and the result page's info
    // button (HinweisSignal, NoticePending).
    void (*raiseNoticeSignal)();

    // ---- the help window and the codes it expands ----
    bool (*f_HelpWindowVisible)();
    std::int32_t (*f_HelpIdSwitch)();
    void (*P_HelpWindowShow)();
    void (*P_CloseHelpWindow)();
    void (*P_HelpArrange)();
    void (*P_HelpSetCaption)(const std::string&);
    void (*P_HelpSetTitle)(const std::string&);
    void (*P_HelpSetMail)(const std::string&);
    std::string (*P_HelpSetLinks)(const std::string&);
    void (*P_HelpLoadPicture)(const std::string&);
    void (*P_HelpLoadText)(const std::string&, int);
    void (*P_HelpSetPaneWhite)(bool);
    void (*P_HelpSetPlacement)(int);
    void (*P_HelpSetView)(int);
    void (*P_HelpSetIdButton)(bool, std::int32_t);
    void (*P_HelpPortalDocuments)(char, std::int32_t, bool, const std::string&);
    void (*P_StoreMakerPicKey)(const std::string&);
    bool (*f_ProjectTextHasLines)();
    std::string (*f_ExpandMaterialCodes)(const std::string&);
    std::string (*f_ExpandProductCodes)(const std::string&);
    std::string (*f_AblaCaption)(int);

    // ---- the main window, its menus and panes, the end of the program ----
    bool (*UiVisible)();
    bool (*f_MainFormExists)();
    void (*P_CloseMainForm)();
    void (*P_CreateMainMenu)();
    void (*P_FreeMainMenu)();
    void (*P_RefreshCurrentPage)();
    void (*P_RefreshEditorButtons)();
    bool (*P_EditionLogoAndLetter)();
    void (*P_PaneSaved)(int);
    bool (*f_PaneText)(int, std::string&);
    bool (*f_ActiveNoteText)(std::string&);
    bool (*f_IsProjectIndexFile)(const std::string&);
    void (*main_window_sound)(int);
    void (*P_FatalStop)(const std::string&);
    void (*P_TerminateApplication)();

    // ---- edition, test switches and the user ----
    bool (*f_Edition40)();
    bool (*f_Edition90)();
    bool (*f_Edition100)();
    bool (*f_Edition110)();
    bool (*f_Edition120)();
    bool (*f_Edition150)();
    bool (*f_EditionWosk)();
    bool (*f_OemEdition)();
    bool (*edition_in)(std::initializer_list<std::int32_t>);
    std::int32_t (*f_EditionTextNo)();
    std::int32_t (*f_ProductListId)();
    bool (*f_SystemCombination)();
    std::uint8_t (*CountryEdition)();
    std::int32_t (*TestFlags)();
    std::string (*UserName)();
    bool (*f_UserAdminFile)();
    bool (*f_UserAdminSharedList)();
    TAuswahl (*f_UserAdminLanguage)();
    TAuswahl (*f_UserAdminAddressFolder)();
    // The files of the edition that are copied into the user's folders.
    std::vector<std::string> (*EditionFileList)();

    // ---- the progress of saving and the folder's project index ----
    bool (*f_ProgressStart)(int kind, int maximum, int number, bool show);
    void (*P_ProgressStep)(int n, bool flag);
    void (*P_ProgressText)(std::int64_t id, const std::string& a, const std::string& b, const std::string& c);
    void (*P_ProgressEnd)(bool showClosing, bool close);
    void (*P_UpdateProjectIndex)(std::vector<std::string>& list, const std::string& folder, bool show,
                                 void (*step)());
    // The current page shows the values anew (P_RefreshPage without commit).
    void (*refreshPage)();

    // ---- the info element and the entries of a list on a page ----
    bool (*f_ActiveInfoElement)(TInfoElement& out);
    int (*f_ListItemCount)(const TvxMultiEditItemList& list);
    double (*f_ListItemValue)(const TvxMultiEditItemList& list, int index);
    void (*P_DeleteListItem)(TvxMultiEditItemList& list, int index);
    void (*P_ClearListItems)(TvxMultiEditItemList& list);
    void (*P_SortListItems)(TvxMultiEditItemList& list, int column);
    int (*f_NewListItem)(TvxMultiEditItemList& list, const std::string& field2, const std::string& field3, double value,
                         const std::string& pictureName1, const std::string& pictureName2,
                         const std::string& pictureNames, const std::string& column0, const std::string& column1,
                         const std::string& column2, int searchMode, char order2, char order3,
                         const std::string& extra1, const std::string& extra2, const std::string& rest, int height);
};

extern TCoreContext gCoreContext;

// Puts the stand-ins back (see above); called by the core reset.
void reset_core_context();

} // namespace vx
