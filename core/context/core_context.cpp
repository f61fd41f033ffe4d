#include "core/context/core_context.h"

namespace vx {

namespace {

constexpr void nothing() {}

constexpr TCoreContext stand_ins()
{
    TCoreContext c{};
    c.P_LoadEditionStartProject = nothing;
    c.P_RefreshMainCaption = nothing;
    c.P_ResetPageVisits = nothing;
    c.P_ClearDataClip = nothing;
    c.P_InitPagesAndMenus = [](bool) {};
    c.gotoStartPage = nothing;
    c.P_UpdateHauptButtons = [](int) {};
    c.P_SetClickModes = [](std::int32_t, std::int32_t) {};

    c.P_InvalidateResults = nothing;
    c.P_ClearResultFlags = [](std::int32_t) {};
    c.P_ClearModuleResults = [](bool) {};
    c.P_ResetIvs = nothing;
    c.P_ResetInputPart1 = nothing;
    c.P_ResetInputPart2 = nothing;

    c.readJobFile = [] { return std::int32_t{0}; };
    c.f_TellJobFindings = [](bool) { return false; };
    c.f_ActiveAddressNo = [] { return std::int32_t{-1}; };
    c.P_SetActiveNoteText = [](const std::string&) {};
    c.f_LoadPaneText = [](int, const std::string&) { return false; };

    c.ParameterAutomat = [] { return std::int32_t{0}; };
    c.JobEngineMode = [] { return false; };
    c.f_AutomatNachSetupStarten = [] { return false; };
    // No current item: the templates of one item have no place.
    c.CurrentWerz = [] { return 0; };
    c.CurrentAKItem = [] { return -1; };
    c.f_CurrentItemKind = [] { return 0; };
    c.f_ShowMarkedListEntries = [] { return false; };
    c.UserNo = [] { return std::int32_t{0}; };
    // The standard edition's title.
    c.f_ProgramTitle = [](int sign) { return std::string(sign != 0 ? "tolm-vorbex \xAE" : "tolm-vorbex"); };

    c.raiseNoticeSignal = nothing;

    c.f_HelpWindowVisible = [] { return false; };
    c.f_HelpIdSwitch = [] { return std::int32_t{0}; };
    c.P_HelpWindowShow = nothing;
    c.P_CloseHelpWindow = nothing;
    c.P_HelpArrange = nothing;
    c.P_HelpSetCaption = [](const std::string&) {};
    c.P_HelpSetTitle = [](const std::string&) {};
    c.P_HelpSetMail = [](const std::string&) {};
    c.P_HelpSetLinks = [](const std::string&) { return std::string(); };
    c.P_HelpLoadPicture = [](const std::string&) {};
    c.P_HelpLoadText = [](const std::string&, int) {};
    c.P_HelpSetPaneWhite = [](bool) {};
    c.P_HelpSetPlacement = [](int) {};
    c.P_HelpSetView = [](int) {};
    c.P_HelpSetIdButton = [](bool, std::int32_t) {};
    c.P_HelpPortalDocuments = [](char, std::int32_t, bool, const std::string&) {};
    c.P_StoreMakerPicKey = [](const std::string&) {};
    c.f_ProjectTextHasLines = [] { return false; };
    c.f_ExpandMaterialCodes = [](const std::string& a0) { return std::string(a0); };
    c.f_ExpandProductCodes = [](const std::string& a0) { return std::string(a0); };
    c.f_AblaCaption = [](int) { return std::string(); };
    c.UiVisible = [] { return false; };
    c.f_MainFormExists = [] { return false; };
    c.P_CloseMainForm = nothing;
    c.P_CreateMainMenu = nothing;
    c.P_FreeMainMenu = nothing;
    c.P_RefreshCurrentPage = nothing;
    c.P_RefreshEditorButtons = nothing;
    c.P_EditionLogoAndLetter = [] { return false; };
    c.P_PaneSaved = [](int) {};
    c.f_PaneText = [](int, std::string&) { return false; };
    c.f_ActiveNoteText = [](std::string&) { return false; };
    c.f_IsProjectIndexFile = [](const std::string&) { return false; };
    c.main_window_sound = [](int) {};
    c.P_FatalStop = [](const std::string&) {};
    c.P_TerminateApplication = nothing;
    c.f_Edition40 = [] { return false; };
    c.f_Edition90 = [] { return false; };
    c.f_Edition100 = [] { return false; };
    c.f_Edition110 = [] { return false; };
    c.f_Edition120 = [] { return false; };
    c.f_Edition150 = [] { return false; };
    c.f_EditionWosk = [] { return false; };
    c.f_OemEdition = [] { return false; };
    c.edition_in = [](std::initializer_list<std::int32_t>) { return false; };
    c.f_EditionTextNo = [] { return std::int32_t{20}; };
    c.f_ProductListId = [] { return std::int32_t{200000}; };
    c.f_SystemCombination = [] { return false; };
    c.CountryEdition = [] { return std::uint8_t{0}; };
    c.TestFlags = [] { return std::int32_t{0}; };
    c.UserName = [] { return std::string(); };
    c.f_UserAdminFile = [] { return false; };
    c.f_UserAdminSharedList = [] { return false; };
    c.f_UserAdminLanguage = [] { return TAuswahl{}; };
    c.f_UserAdminAddressFolder = [] { return TAuswahl{}; };
    c.EditionFileList = [] { return std::vector<std::string>{}; };

    // Without a window a save runs to its end.
    c.f_ProgressStart = [](int, int, int, bool) { return true; };
    c.P_ProgressStep = [](int, bool) {};
    c.P_ProgressText = [](std::int64_t, const std::string&, const std::string&, const std::string&) {};
    c.P_ProgressEnd = [](bool, bool) {};
    c.P_UpdateProjectIndex = [](std::vector<std::string>&, const std::string&, bool, void (*)()) {};
    c.refreshPage = nothing;

    // No page: no info element, and a list has no entries.
    c.f_ActiveInfoElement = [](TInfoElement&) { return false; };
    c.f_ListItemCount = [](const TvxMultiEditItemList&) { return 0; };
    c.f_ListItemValue = [](const TvxMultiEditItemList&, int) { return 0.0; };
    c.P_DeleteListItem = [](TvxMultiEditItemList&, int) {};
    c.P_ClearListItems = [](TvxMultiEditItemList&) {};
    c.P_SortListItems = [](TvxMultiEditItemList&, int) {};
    c.f_NewListItem = [](TvxMultiEditItemList&, const std::string&, const std::string&, double, const std::string&,
                         const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, int, char, char, const std::string&, const std::string&,
                         const std::string&, int) { return -1; };
    return c;
}

} // namespace

// The stand-ins from the start of the program on, before any reset.
constinit TCoreContext gCoreContext = stand_ins();

void reset_core_context() { gCoreContext = stand_ins(); }

} // namespace vx
