#include "core/context/core_context.h"

#include "calc/calc_service.h"
#include "modules/modules_service.h"

namespace vx {

namespace {

constexpr void nothing() {}

// The project, the run, the jobs and the items: what the engine asks of
// the program around it.
constexpr void project_stand_ins(TCoreContext& c)
{
    c.loadEditionStartProject = nothing;
    c.refreshMainCaption = nothing;
    c.resetPageVisits = nothing;
    c.clearDataClip = nothing;
    c.initPagesAndMenus = [](bool) {};
    c.gotoStartPage = nothing;
    c.updateHauptButtons = [](int) {};
    c.setClickModes = [](std::int32_t, std::int32_t) {};

    // The engine's own part of invalidating the results; the pages add theirs.
    c.invalidateResults = P_InvalidateRunResults;
    c.clearResultFlags = [](std::int32_t) {};
    c.clearModuleResults = P_ClearRunResults;
    c.resetIvs = P_ClearIvsState;
    c.resetInputPart1 = nothing;
    c.resetInputPart2 = nothing;

    c.readJobFile = [] { return std::int32_t{0}; };
    c.tellJobFindings = [](bool) { return false; };
    c.activeAddressNo = [] { return std::int32_t{-1}; };
    c.setActiveNoteText = [](const std::string&) {};
    c.loadPaneText = [](int, const std::string&) { return false; };

    c.parameterAutomat = [] { return std::int32_t{0}; };
    c.jobEngineMode = [] { return false; };
    c.automatNachSetupStarten = [] { return false; };
    // No current item: the templates of one item have no place.
    c.currentWerz = [] { return 0; };
    c.currentAKItem = [] { return -1; };
    c.currentItemKind = [] { return 0; };
    c.showMarkedListEntries = [] { return false; };
    c.userNo = [] { return std::int32_t{0}; };
    // The standard edition's title.
    c.programTitle = [](int sign) { return std::string(sign != 0 ? "tolm-vorbex \xAE" : "tolm-vorbex"); };

    c.raiseNoticeSignal = nothing;
}

// The help window and the texts it fills in: nothing to show.
constexpr void help_stand_ins(TCoreContext& c)
{
    c.helpWindowVisible = [] { return false; };
    c.helpIdSwitch = [] { return std::int32_t{0}; };
    c.helpWindowShow = nothing;
    c.closeHelpWindow = nothing;
    c.helpArrange = nothing;
    c.helpSetCaption = [](const std::string&) {};
    c.helpSetTitle = [](const std::string&) {};
    c.helpSetMail = [](const std::string&) {};
    c.helpSetLinks = [](const std::string&) { return std::string(); };
    c.helpLoadPicture = [](const std::string&) {};
    c.helpLoadText = [](const std::string&, int) {};
    c.helpSetPaneWhite = [](bool) {};
    c.helpSetPlacement = [](int) {};
    c.helpSetView = [](int) {};
    c.helpSetIdButton = [](bool, std::int32_t) {};
    c.helpPortalDocuments = [](char, std::int32_t, bool, const std::string&) {};
    c.storeMakerPicKey = [](const std::string&) {};
    c.projectTextHasLines = [] { return false; };
    c.expandMaterialCodes = [](const std::string& a0) { return std::string(a0); };
    c.expandProductCodes = [](const std::string& a0) { return std::string(a0); };
    c.ablaCaption = [](int) { return std::string(); };
}

// The main window, the sounds and the edition: the standard edition without
// a window.
constexpr void window_stand_ins(TCoreContext& c)
{
    c.uiVisible = [] { return false; };
    c.mainFormExists = [] { return false; };
    c.closeMainForm = nothing;
    c.createMainMenu = nothing;
    c.freeMainMenu = nothing;
    c.refreshCurrentPage = nothing;
    c.refreshEditorButtons = nothing;
    c.editionLogoAndLetter = [] { return false; };
    c.paneSaved = [](int) {};
    c.paneText = [](int, std::string&) { return false; };
    c.activeNoteText = [](std::string&) { return false; };
    c.isProjectIndexFile = [](const std::string&) { return false; };
    c.main_window_sound = [](int) {};
    c.fatalStop = [](const std::string&) {};
    c.terminateApplication = nothing;
    c.edition40 = [] { return false; };
    c.edition90 = [] { return false; };
    c.edition100 = [] { return false; };
    c.edition110 = [] { return false; };
    c.edition120 = [] { return false; };
    c.edition150 = [] { return false; };
    c.editionWosk = [] { return false; };
    c.oemEdition = [] { return false; };
    c.edition_in = [](std::initializer_list<std::int32_t>) { return false; };
    c.editionTextNo = [] { return std::int32_t{20}; };
    c.productListId = [] { return std::int32_t{200000}; };
    c.systemCombination = [] { return false; };
    c.countryEdition = [] { return std::uint8_t{0}; };
    c.testFlags = [] { return std::int32_t{0}; };
    c.userName = [] { return std::string(); };
    c.userAdminFile = [] { return false; };
    c.userAdminSharedList = [] { return false; };
    c.userAdminLanguage = [] { return TAuswahl{}; };
    c.userAdminAddressFolder = [] { return TAuswahl{}; };
    c.editionFileList = [] { return std::vector<std::string>{}; };
}

// The progress of a save and the lists of a page.
constexpr void progress_stand_ins(TCoreContext& c)
{
    // Without a window a save runs to its end.
    c.progressStart = [](int, int, int, bool) { return true; };
    c.progressStep = [](int, bool) {};
    c.progressText = [](std::int64_t, const std::string&, const std::string&, const std::string&) {};
    c.progressEnd = [](bool, bool) {};
    c.updateProjectIndex = [](std::vector<std::string>&, const std::string&, bool, void (*)()) {};
    c.refreshPage = nothing;

    // No page: no info element, and a list has no entries.
    c.activeInfoElement = [](TInfoElement&) { return false; };
    c.listItemCount = [](const TvxMultiEditItemList&) { return 0; };
    c.listItemValue = [](const TvxMultiEditItemList&, int) { return 0.0; };
    c.deleteListItem = [](TvxMultiEditItemList&, int) {};
    c.clearListItems = [](TvxMultiEditItemList&) {};
    c.sortListItems = [](TvxMultiEditItemList&, int) {};
    c.newListItem = [](TvxMultiEditItemList&, const std::string&, const std::string&, double, const std::string&,
                         const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, int, char, char, const std::string&, const std::string&,
                         const std::string&, int) { return -1; };
}

constexpr TCoreContext stand_ins()
{
    TCoreContext c{};
    project_stand_ins(c);
    help_stand_ins(c);
    window_stand_ins(c);
    progress_stand_ins(c);
    return c;
}

} // namespace

// The stand-ins from the start of the program on, before any reset.
constinit TCoreContext gCoreContext = stand_ins();

void reset_core_context() { gCoreContext = stand_ins(); }

} // namespace vx
