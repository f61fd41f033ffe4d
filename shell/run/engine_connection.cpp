/*
 * Hooks the program's own routines and globals into two tables of callable entries, gCoreContext
 * and gEngineContext, through which lower layers can reach the window, the editions and the run
 * state. connect_engine_context is the entry point: it has connect_core_context fill the core
 * table through four helpers, then fills the engine table itself. Connecting stores callables and
 * runs none of them. A second call simply assigns the same entries again, so it can follow every
 * reset that has emptied the tables.
 */
#include "shell/run/engine_connection.h"

#include "air/air_service.h"
#include "calc/context/engine_context.h"
#include "chimney/chimney_service.h"
#include "core/context/core_context.h"
#include "exchange/exchange_service.h"
#include "pages/pages_service.h"
#include "shell/shell_service.h"
#include "texts/texts_service.h"
#include "ui/forms/widgets/dimension_snap.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/ui_service.h"

namespace vx {

namespace {

// The project, the run, the jobs and the items.
void connect_project(TCoreContext& c)
{
    // A routine named without parentheses is stored, not run. Its parameters and result must fit
    // the entry, so a changed signature shows up here when compiling.
    c.loadEditionStartProject = P_LoadEditionStartProject;
    // The product line is asked for at each refresh, so the caption follows a change made after
    // connecting.
    c.refreshMainCaption = [] { P_SetMainCaption(f_UserProductLine()); };
    c.resetPageVisits = P_ResetPageVisits;
    c.clearDataClip = P_ClearDataClip;
    c.initPagesAndMenus = P_InitPagesAndMenus;
    // f_StartPage is evaluated when the jump happens, not while the entry is being filled.
    c.gotoStartPage = [] { P_GotoPage(f_StartPage()); };
    c.updateHauptButtons = P_UpdateHauptButtons;
    c.setClickModes = P_SetClickModes;

    c.invalidateResults = P_InvalidateResults;
    c.clearResultFlags = P_ClearResultFlags;
    c.clearModuleResults = P_ClearModuleResults;
    c.resetIvs = P_ResetIvs;
    c.resetInputPart1 = P_ResetInputPart1;
    c.resetInputPart2 = P_ResetInputPart2;

    // JobFile is read at the call, so a name that ParameterAuswerten sets after connecting is
    // still used. The braces make a result type that would narrow to 32 bits a compile error.
    c.readJobFile = [] { return std::int32_t{f_ReadJobFile(JobFile, "", "", 0)}; };
    c.tellJobFindings = f_TellJobFindings;
    c.activeAddressNo = f_ActiveAddressNo;
    c.setActiveNoteText = P_SetActiveNoteText;
    c.loadPaneText = f_LoadPaneText;

    // Plain variables are wrapped in a lambda that returns their value at the moment of the call.
    // Storing the value itself would freeze it at what it was while connecting.
    c.parameterAutomat = [] { return ParameterAutomat; };
    c.jobEngineMode = [] { return JobEngineMode; };
    c.automatNachSetupStarten = f_AutomatNachSetupStarten;
    c.currentWerz = [] { return CurrentWerz; };
    c.currentAKItem = [] { return CurrentAKItem; };
    c.currentItemKind = f_CurrentItemKind;
    c.showMarkedListEntries = f_ShowMarkedListEntries;
    c.userNo = [] { return UserNo; };
    c.programTitle = f_ProgramTitle;

    // Sets bit 0 of HinweisSignal and keeps its other bits, for example 4 becomes 5, while
    // NoticePending is simply set to 1. The engine's clearPendingNotices takes back NoticePending
    // but leaves HinweisSignal as it is.
    c.raiseNoticeSignal = [] {
        HinweisSignal |= 1;
        NoticePending = 1;
    };
}

// The help window and the texts it fills in.
void connect_help(TCoreContext& c)
{
    c.helpWindowVisible = f_HelpWindowVisible;
    c.helpIdSwitch = f_HelpIdSwitch;
    c.helpWindowShow = P_HelpWindowShow;
    c.closeHelpWindow = P_CloseHelpWindow;
    c.helpArrange = P_HelpArrange;
    c.helpSetCaption = P_HelpSetCaption;
    c.helpSetTitle = P_HelpSetTitle;
    c.helpSetMail = P_HelpSetMail;
    c.helpSetLinks = P_HelpSetLinks;
    c.helpLoadPicture = P_HelpLoadPicture;
    c.helpLoadText = P_HelpLoadText;
    c.helpSetPaneWhite = P_HelpSetPaneWhite;
    c.helpSetPlacement = P_HelpSetPlacement;
    c.helpSetView = P_HelpSetView;
    c.helpSetIdButton = P_HelpSetIdButton;
    c.helpPortalDocuments = P_HelpPortalDocuments;
    c.storeMakerPicKey = P_StoreMakerPicKey;
    c.projectTextHasLines = f_ProjectTextHasLines;
    c.expandMaterialCodes = f_ExpandMaterialCodes;
    c.expandProductCodes = f_ExpandProductCodes;
    c.ablaCaption = f_AblaCaption;
}

// The main window, the sounds, the edition and the user.
void connect_window(TCoreContext& c)
{
    c.uiVisible = [] { return UiVisible; };
    c.mainFormExists = f_MainFormExists;
    c.closeMainForm = P_CloseMainForm;
    c.createMainMenu = P_CreateMainMenu;
    c.freeMainMenu = P_FreeMainMenu;
    c.refreshCurrentPage = P_RefreshCurrentPage;
    c.refreshEditorButtons = P_RefreshEditorButtons;
    c.editionLogoAndLetter = P_EditionLogoAndLetter;
    c.paneSaved = P_PaneSaved;
    c.paneText = f_PaneText;
    c.activeNoteText = f_ActiveNoteText;
    c.isProjectIndexFile = f_IsProjectIndexFile;
    c.main_window_sound = main_window_sound;
    c.fatalStop = P_FatalStop;
    c.terminateApplication = P_TerminateApplication;
    c.edition40 = f_Edition40;
    c.edition90 = f_Edition90;
    c.edition100 = f_Edition100;
    c.edition110 = f_Edition110;
    c.edition120 = f_Edition120;
    c.edition150 = f_Edition150;
    c.editionWosk = f_EditionWosk;
    c.oemEdition = f_OemEdition;
    c.edition_in = edition_in;
    c.editionTextNo = f_EditionTextNo;
    c.productListId = f_ProductListId;
    c.systemCombination = f_SystemCombination;
    c.countryEdition = [] { return CountryEdition; };
    c.testFlags = [] { return TestFlags; };
    c.userName = [] { return UserName; };
    c.userAdminFile = f_UserAdminFile;
    c.userAdminSharedList = f_UserAdminSharedList;
    c.userAdminLanguage = [] { return f_UserAdminLanguage(); };
    c.userAdminAddressFolder = [] { return f_UserAdminAddressFolder(); };
    c.editionFileList = [] { return EditionFileList; };
}

// The progress of a save and the lists of a page.
void connect_progress(TCoreContext& c)
{
    c.progressStart = f_ProgressStart;
    // The leading :: picks the global routine although this code stands inside namespace vx. The
    // lambda passes both arguments on and drops any result.
    c.progressStep = [](int n, bool flag) { ::P_ProgressStep(n, flag); };
    c.progressText = P_ProgressText;
    c.progressEnd = P_ProgressEnd;
    c.updateProjectIndex = P_UpdateProjectIndex;
    // Both page arguments are fixed at 0 here and in the engine's entry of the same name, so
    // callers through the tables cannot choose others.
    c.refreshPage = [] { P_RefreshPage(0, 0); };

    c.activeInfoElement = f_ActiveInfoElement;
    c.listItemCount = f_ListItemCount;
    c.listItemValue = f_ListItemValue;
    c.deleteListItem = P_DeleteListItem;
    c.clearListItems = P_ClearListItems;
    c.sortListItems = P_SortListItems;
    c.newListItem = f_NewListItem;
}

// The four helpers fill different entries of the same table, so their order is free. A new core
// entry belongs in one of them, or a later helper would overwrite it.
void connect_core_context()
{
    // It has to be a reference: with a copy the helpers would fill a local table and gCoreContext
    // would stay unconnected.
    TCoreContext& c = gCoreContext;
    connect_project(c);
    connect_help(c);
    connect_window(c);
    connect_progress(c);
}

} // namespace

// The two tables are separate objects. An entry both have, such as testFlags, edition90 or
// progressStart, is assigned once for each, and a change to one does not reach the other.
void connect_engine_context()
{
    connect_core_context();

    TEngineContext& c = gEngineContext;
    // The same progress routines as in the core table, so a calculation and a save report through
    // the same code. The engine also gets progressCancelled, which the core table is not given
    // here.
    c.progressStart = f_ProgressStart;
    c.progressStep = [](int n, bool flag) { ::P_ProgressStep(n, flag); };
    c.progressEnd = P_ProgressEnd;
    c.progressCancelled = f_ProgressCancelled;
    // Resets both pending marks together. A notice raised afterwards through the core's
    // raiseNoticeSignal sets NoticePending again.
    c.clearPendingNotices = [] {
        NoticePending = 0;
        NoticePending2 = 0;
    };
    c.refreshPage = [] { P_RefreshPage(0, 0); };
    c.lineHeight = f_LineHeight;
    c.resultTabUnit = f_ResultTabUnit;

    c.e2BFormExists = f_E2BFormExists;
    c.e2BFormLastActiveSet = f_E2BFormLastActiveSet;
    c.e2BFormActiveSet = f_E2BFormActiveSet;
    c.e2BFormTickedLetters = f_E2BFormTickedLetters;
    c.pageOnE2BForm = f_PageOnE2BForm;
    c.snapDimensionToList = P_SnapDimensionToList;
    c.pageParent = f_PageParent;
    c.currentPageNo = f_CurrentPageNo;
    c.currentHeaterPageWerz = f_CurrentHeaterPageWerz;

    // The edition checks differ from the core's list: 31 and 160 are connected for the engine
    // alone, 40 for the core alone.
    c.edition31 = f_Edition31;
    c.edition90 = f_Edition90;
    c.edition100 = f_Edition100;
    c.edition110 = f_Edition110;
    c.edition120 = f_Edition120;
    c.edition150 = f_Edition150;
    c.edition160 = f_Edition160;
    c.editionWosk = f_EditionWosk;
    c.oemEdition = f_OemEdition;
    c.countryEdition = [] { return CountryEdition; };
    c.editionFuel = P_EditionFuel;
    c.languageGerman = f_LanguageGerman;

    // These switches are read at each call, so the values ParameterAuswerten assigns count without
    // connecting again. A switch that changes during a calculation would be seen by the calls
    // after it.
    c.testFlags = [] { return TestFlags; };
    c.airFlueAirSide = [] { return AirFlueAirSide; };
    c.recalcMainCase = [] { return RecalcMainCase; };
    c.supplyAirCondition = [] { return SupplyAirCondition; };
    c.allCaseDetails = [] { return AllCaseDetails; };
    c.startingUp = [] { return StartingUp; };

    c.automatRunning = [] { return AutomatRunning; };
    c.jobDraft2013 = [] { return JobDraft2013; };
    c.clearJobListTexts = P_ClearJobListTexts;

    c.checkInput = f_CheckInput;
    c.checkAfterCalculation = f_CheckAfterCalculation;
    c.overpressureCheckCase = f_OverpressureCheckCase;

    c.aktiviereAktion = P_AktiviereAktion;
    c.runListTarget = P_RunListTarget;

    // The engine gets the edit state by result, through getters. Nothing in this group hands it a
    // setter, so the variables themselves are changed elsewhere.
    c.editOldCode = [] { return EditOldCode; };
    c.editNewCode = [] { return EditNewCode; };
    c.editRowTag = [] { return EditRowTag; };
    c.chosenRowInfo = [] { return ChosenRowInfo; };
    c.chosenRowExtraInfo = [] { return ChosenRowExtraInfo; };
    c.currentLvb = f_CurrentLvb;
    c.currentRaum = f_CurrentRaum;
    c.resetE2BPage = P_ResetE2BPage;
    c.chooseChimneyType = P_ChooseChimneyType;

    c.defaultKnoCode = f_DefaultKnoCode;
    c.editionMaker = f_EditionMaker;
    c.initValueRecord = P_InitValueRecord;
    c.clearIvsResults = P_ClearIvsResults;

    c.portalIndexLoaded = f_PortalIndexLoaded;
    c.portalKey = P_PortalKey;
    c.portalGeneralEntry = P_PortalGeneralEntry;
    c.portalPictureUrl = P_PortalPictureUrl;
}

} // namespace vx
