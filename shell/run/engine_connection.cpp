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

void connect_core_context()
{
    TCoreContext& c = gCoreContext;
    c.P_LoadEditionStartProject = P_LoadEditionStartProject;
    c.P_RefreshMainCaption = [] { P_SetMainCaption(f_UserProductLine()); };
    c.P_ResetPageVisits = P_ResetPageVisits;
    c.P_ClearDataClip = P_ClearDataClip;
    c.P_InitPagesAndMenus = P_InitPagesAndMenus;
    c.gotoStartPage = [] { P_GotoPage(f_StartPage()); };
    c.P_UpdateHauptButtons = P_UpdateHauptButtons;
    c.P_SetClickModes = P_SetClickModes;

    c.P_InvalidateResults = P_InvalidateResults;
    c.P_ClearResultFlags = P_ClearResultFlags;
    c.P_ClearModuleResults = P_ClearModuleResults;
    c.P_ResetIvs = P_ResetIvs;
    c.P_ResetInputPart1 = P_ResetInputPart1;
    c.P_ResetInputPart2 = P_ResetInputPart2;

    c.readJobFile = [] { return std::int32_t{f_ReadJobFile(JobFile, "", "", 0)}; };
    c.f_TellJobFindings = f_TellJobFindings;
    c.f_ActiveAddressNo = f_ActiveAddressNo;
    c.P_SetActiveNoteText = P_SetActiveNoteText;
    c.f_LoadPaneText = f_LoadPaneText;

    c.ParameterAutomat = [] { return ParameterAutomat; };
    c.JobEngineMode = [] { return JobEngineMode; };
    c.f_AutomatNachSetupStarten = f_AutomatNachSetupStarten;
    c.CurrentWerz = [] { return CurrentWerz; };
    c.CurrentAKItem = [] { return CurrentAKItem; };
    c.f_CurrentItemKind = f_CurrentItemKind;
    c.f_ShowMarkedListEntries = f_ShowMarkedListEntries;
    c.UserNo = [] { return UserNo; };
    c.f_ProgramTitle = f_ProgramTitle;

    c.raiseNoticeSignal = [] {
        HinweisSignal |= 1;
        NoticePending = 1;
    };

    c.f_HelpWindowVisible = f_HelpWindowVisible;
    c.f_HelpIdSwitch = f_HelpIdSwitch;
    c.P_HelpWindowShow = P_HelpWindowShow;
    c.P_CloseHelpWindow = P_CloseHelpWindow;
    c.P_HelpArrange = P_HelpArrange;
    c.P_HelpSetCaption = P_HelpSetCaption;
    c.P_HelpSetTitle = P_HelpSetTitle;
    c.P_HelpSetMail = P_HelpSetMail;
    c.P_HelpSetLinks = P_HelpSetLinks;
    c.P_HelpLoadPicture = P_HelpLoadPicture;
    c.P_HelpLoadText = P_HelpLoadText;
    c.P_HelpSetPaneWhite = P_HelpSetPaneWhite;
    c.P_HelpSetPlacement = P_HelpSetPlacement;
    c.P_HelpSetView = P_HelpSetView;
    c.P_HelpSetIdButton = P_HelpSetIdButton;
    c.P_HelpPortalDocuments = P_HelpPortalDocuments;
    c.P_StoreMakerPicKey = P_StoreMakerPicKey;
    c.f_ProjectTextHasLines = f_ProjectTextHasLines;
    c.f_ExpandMaterialCodes = f_ExpandMaterialCodes;
    c.f_ExpandProductCodes = f_ExpandProductCodes;
    c.f_AblaCaption = f_AblaCaption;
    c.UiVisible = [] { return UiVisible; };
    c.f_MainFormExists = f_MainFormExists;
    c.P_CloseMainForm = P_CloseMainForm;
    c.P_CreateMainMenu = P_CreateMainMenu;
    c.P_FreeMainMenu = P_FreeMainMenu;
    c.P_RefreshCurrentPage = P_RefreshCurrentPage;
    c.P_RefreshEditorButtons = P_RefreshEditorButtons;
    c.P_EditionLogoAndLetter = P_EditionLogoAndLetter;
    c.P_PaneSaved = P_PaneSaved;
    c.f_PaneText = f_PaneText;
    c.f_ActiveNoteText = f_ActiveNoteText;
    c.f_IsProjectIndexFile = f_IsProjectIndexFile;
    c.main_window_sound = main_window_sound;
    c.P_FatalStop = P_FatalStop;
    c.P_TerminateApplication = P_TerminateApplication;
    c.f_Edition40 = f_Edition40;
    c.f_Edition90 = f_Edition90;
    c.f_Edition100 = f_Edition100;
    c.f_Edition110 = f_Edition110;
    c.f_Edition120 = f_Edition120;
    c.f_Edition150 = f_Edition150;
    c.f_EditionWosk = f_EditionWosk;
    c.f_OemEdition = f_OemEdition;
    c.edition_in = edition_in;
    c.f_EditionTextNo = f_EditionTextNo;
    c.f_ProductListId = f_ProductListId;
    c.f_SystemCombination = f_SystemCombination;
    c.CountryEdition = [] { return CountryEdition; };
    c.TestFlags = [] { return TestFlags; };
    c.UserName = [] { return UserName; };
    c.f_UserAdminFile = f_UserAdminFile;
    c.f_UserAdminSharedList = f_UserAdminSharedList;
    c.f_UserAdminLanguage = [] { return f_UserAdminLanguage(); };
    c.f_UserAdminAddressFolder = [] { return f_UserAdminAddressFolder(); };
    c.EditionFileList = [] { return EditionFileList; };

    c.f_ProgressStart = f_ProgressStart;
    c.P_ProgressStep = [](int n, bool flag) { ::P_ProgressStep(n, flag); };
    c.P_ProgressText = P_ProgressText;
    c.P_ProgressEnd = P_ProgressEnd;
    c.P_UpdateProjectIndex = P_UpdateProjectIndex;
    c.refreshPage = [] { P_RefreshPage(0, 0); };

    c.f_ActiveInfoElement = f_ActiveInfoElement;
    c.f_ListItemCount = f_ListItemCount;
    c.f_ListItemValue = f_ListItemValue;
    c.P_DeleteListItem = P_DeleteListItem;
    c.P_ClearListItems = P_ClearListItems;
    c.P_SortListItems = P_SortListItems;
    c.f_NewListItem = f_NewListItem;
}

} // namespace

void connect_engine_context()
{
    connect_core_context();

    TEngineContext& c = gEngineContext;
    c.f_ProgressStart = f_ProgressStart;
    c.P_ProgressStep = [](int n, bool flag) { ::P_ProgressStep(n, flag); };
    c.P_ProgressEnd = P_ProgressEnd;
    c.f_ProgressCancelled = f_ProgressCancelled;
    c.clearPendingNotices = [] {
        NoticePending = 0;
        NoticePending2 = 0;
    };
    c.refreshPage = [] { P_RefreshPage(0, 0); };
    c.f_LineHeight = f_LineHeight;
    c.f_ResultTabUnit = f_ResultTabUnit;

    c.f_E2BFormExists = f_E2BFormExists;
    c.f_E2BFormLastActiveSet = f_E2BFormLastActiveSet;
    c.f_E2BFormActiveSet = f_E2BFormActiveSet;
    c.f_E2BFormTickedLetters = f_E2BFormTickedLetters;
    c.f_PageOnE2BForm = f_PageOnE2BForm;
    c.P_SnapDimensionToList = P_SnapDimensionToList;
    c.f_PageParent = f_PageParent;
    c.f_CurrentPageNo = f_CurrentPageNo;
    c.f_CurrentHeaterPageWerz = f_CurrentHeaterPageWerz;

    c.f_Edition31 = f_Edition31;
    c.f_Edition90 = f_Edition90;
    c.f_Edition100 = f_Edition100;
    c.f_Edition110 = f_Edition110;
    c.f_Edition120 = f_Edition120;
    c.f_Edition150 = f_Edition150;
    c.f_Edition160 = f_Edition160;
    c.f_EditionWosk = f_EditionWosk;
    c.f_OemEdition = f_OemEdition;
    c.CountryEdition = [] { return CountryEdition; };
    c.P_EditionFuel = P_EditionFuel;
    c.f_LanguageGerman = f_LanguageGerman;

    c.TestFlags = [] { return TestFlags; };
    c.AirFlueAirSide = [] { return AirFlueAirSide; };
    c.RecalcMainCase = [] { return RecalcMainCase; };
    c.SupplyAirCondition = [] { return SupplyAirCondition; };
    c.AllCaseDetails = [] { return AllCaseDetails; };
    c.StartingUp = [] { return StartingUp; };

    c.AutomatRunning = [] { return AutomatRunning; };
    c.JobDraft2013 = [] { return JobDraft2013; };
    c.P_ClearJobListTexts = P_ClearJobListTexts;

    c.f_CheckInput = f_CheckInput;
    c.f_CheckAfterCalculation = f_CheckAfterCalculation;
    c.f_OverpressureCheckCase = f_OverpressureCheckCase;

    c.P_AktiviereAktion = P_AktiviereAktion;
    c.P_RunListTarget = P_RunListTarget;

    c.EditOldCode = [] { return EditOldCode; };
    c.EditNewCode = [] { return EditNewCode; };
    c.EditRowTag = [] { return EditRowTag; };
    c.ChosenRowInfo = [] { return ChosenRowInfo; };
    c.ChosenRowExtraInfo = [] { return ChosenRowExtraInfo; };
    c.f_CurrentLvb = f_CurrentLvb;
    c.f_CurrentRaum = f_CurrentRaum;
    c.P_ResetE2BPage = P_ResetE2BPage;
    c.chooseChimneyType = P_ChooseChimneyType;

    c.f_DefaultKnoCode = f_DefaultKnoCode;
    c.f_EditionMaker = f_EditionMaker;
    c.P_InitValueRecord = P_InitValueRecord;
    c.P_ClearIvsResults = P_ClearIvsResults;
}

} // namespace vx
