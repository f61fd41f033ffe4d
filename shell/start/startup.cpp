#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "shell/help/help_form.h"
#include "shell/window/main_window.h"
#include "shell/help/topic_guide.h"
#include "shell/start/startup.h"

#include "core/base/version.h"
#include "core/datafiles/compiler.h"
#include "core/datafiles/data_file_table.h"
#include "core/datafiles/data_files.h"
#include "core/edition/edition_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/exception_handler.h"
#include "core/environment/folders.h"
#include "core/environment/program_version.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/environment/system_errors.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/records/settings_copy.h"
#include "exchange/exchange_service.h"
#include "pages/pages_service.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "shell/graphics/graf_timer.h"
#include "shell/run/engine_connection.h"
#include "shell/run/installation.h"
#include "shell/start/key_filter.h"
#include "shell/window/actions.h"
#include "shell/graphics/graf_form.h"
#include "shell/users/login_dialog.h"
#include "shell/users/users.h"
#include "shell/window/main_buttons.h"
#include "shell/run/run_mode.h"
#include "shell/project/start_project.h"
#include "texts/captions/composite_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/hover_button.h"
#include "ui/forms/screen_metrics.h"
#include "ui/builders/page_geometry.h"
#include "ui/workflow.h"
#include "ui/message/meld_form.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/popups/popups.h"
#include "ui/progress.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

namespace {

// A fresh installation: the user list holds no user beside its new-user
// line, none is named on the command line, and no shared settings decide.
bool first_start()
{
    return UserList.size() <= 1 && UserParam < 0 && !SharedSettingsMode && UserName.empty();
}

// Bounds of the edition file list read at start.
constexpr std::size_t kMaxEditionFileLines = 10000;
constexpr std::size_t kMaxEditionFileLine = 4096;

// The lines of a text file, each cut to max characters, at most maxLines.
std::vector<std::string> bounded_lines(const std::string& path, std::size_t maxLines, std::size_t max)
{
    std::vector<std::string> lines;
    std::ifstream in(vx::sys::os_path(path), std::ios::binary);
    std::string line;
    while (lines.size() < maxLines && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > max) line.resize(max);
        lines.push_back(line);
    }
    return lines;
}

// The system's language as a two-letter code: "DE" unless the locale
// variables name another language.
std::string system_language_code()
{
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string v = vx::sys::get_env(var);
        if (v.size() >= 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
            std::isalpha(static_cast<unsigned char>(v[1])) && v != "C" && v.rfind("POSIX", 0) != 0)
            return vx::cp1252_upper(v.substr(0, 2));
    }
    return "DE";
}

void language_preset_file()
{
    const std::string path = vx::program_file_any_case("vbx_lng.txt");
    if (!vx::sys::is_file(path)) return;
    const auto lines = bounded_lines(path, 1, 64);
    if (lines.empty()) return;
    const std::string code = vx::cp1252_upper(lines[0].substr(0, 3));
    for (int i = 1; i <= kLanguageCount; ++i) {
        if (code != LanguageCodes[i]) continue;
        UserCfg.Sprache.Code = i;
        // The map file marks a maintenance installation that keeps its preset.
        if (!vx::sys::is_file(vx::program_file_any_case("Vorbex.map"))) vx::sys::remove_file(path);
        return;
    }
}

// Steps 4 to 13: the settings file, the title, the exception handler, the
// screen, the data files and the texts; 0, or the exit code of the step
// that failed.
int settings_screen_and_texts()
{
    // 4.
    P_InitSettingsFile();
    SettingsReady = true;
    // 5.
    vx::gStartup.ApplicationTitle = NeutralTitle ? "Berechnung von Abgasanlagen" : vx::kProgramName;
    P_SetEditionIcon();
    // 6.
    StartingUp = true;
    ResizeLocked = true;
    vx::gForms.StartingUp = true;
    ProgramFolderWritable = f_UserCanWriteToPath(ProgramFolder);
    P_Log("UserCanWriteToProgPfad OK");
    // 7.
    vx::install_app_exception_handler(&vx::gStartup.ExceptionEvent);
    // 8.
    if (!f_ProgrammStart0a()) {
        P_Log("f_ProgrammStart0a nicht OK");
        return vx::kExitStageFailed;
    }
    P_Log("f_ProgrammStart0a OK");
    // 9.-11.
    P_InitScreen();
    P_Log("P_InitScreen OK");
    ScreenReady = true;
    P_CompileDataSources();
    if (!f_ReadTextkonstanten()) {
        P_Log("f_ReadTextkonstanten nicht OK");
        P_SystemError(3, 100, "");
        return vx::kExitNoTexts;
    }
    P_ApplyLanguageToWindows();
    // 12.-13.
    if (!f_ProgrammStart0b()) {
        P_Log("f_ProgrammStart0b nicht OK");
        return vx::kExitStageFailed;
    }
    P_Log("f_ProgrammStart0b OK");
    P_RegFiles(false);
    P_Log("P_RegFiles OK");
    return 0;
}

// Steps 14 and 15: the common data and user folders must be writable. A
// data folder that is not goes on with a warning; without a writable user
// folder nothing the user does could be kept, and the start ends (false).
bool check_data_folders()
{
    const std::string dataFolder = f_CommonDataPath("", true);
    if (!f_UserCanWriteToPath(dataFolder)) {
        P_Log("f_UserCanWriteToPath " + dataFolder + " nicht OK");
        P_SystemError(3, 32, dataFolder);
    }
    P_Log(dataFolder + "f_UserCanWriteToPath OK");
    const std::string userFolder = f_ExpandFolderMacros(f_CommonUserPath(""));
    if (!f_UserCanWriteToPath(userFolder)) {
        P_Log("f_UserCanWriteToPath " + userFolder + " nicht OK");
        P_SystemError(4, 33, userFolder);
        return false;
    }
    P_Log(userFolder + "f_UserCanWriteToPath OK");
    return true;
}

// Step 16: the splash window with the edition's lines.
void show_splash()
{
    // 16. Live update is off: updates come with the system's packages.
    LiveUpdateResult = 0;
    if (UiVisible) {
        P_ShowSplash(vx::gStartup.ApplicationTitle, f_StartPictureHeight(), f_StartLabelTop(),
                     f_ProgramPath(f_StartPicture()));
        if (TStartForm* s = vx::gForms.StartForm.get()) {
            s->Line1.SetCaption(f_StartSubtitle());
            s->Line2.SetCaption(f_StartFormLine1());
            s->Line3.SetCaption(f_StartFormLine2());
        }
        P_SplashStep(1);
        P_Log("FormVis OK");
    }
}

// Steps 17 to 21: the programme's data, pictures and colours, then its
// windows.
void create_forms()
{
    // 17.-18.
    P_ProgrammStart1();
    P_Log("P_ProgrammStart1 OK");
    P_SplashStep(1);
    if (!f_AutomatNachSetupStarten()) P_LoadBitmapList();
    P_SplashStep(1);
    P_InstallHoverHook();
    P_InitColours();
    P_SplashStep(1);
    // 19.-20.
    CreatingForms = true;
    vx::gForms.FormsCreating = true;
    P_CreateMainForm();
    if (f_AutomatNachSetupStarten()) {
        P_CreateGrafForm();
        P_CreateVCLForm();
        P_Log("f_AutomatNachSetupStarten OK");
    } else {
        P_CreateHostForms();
        P_CreateGrafForm();
        P_CreateMeldForm();
        P_CreateHilfeForm();
        P_CreateWoFiForm();
        if (!vx::gPopups.KalForm) vx::gPopups.KalForm = std::make_unique<TKalForm>();
        // Every hint of the program is drawn by its own hint window.
        P_InstallHintWindow();
        P_CreateVCLForm();
        P_CreateSchoInfoForm();
        P_Log("nicht f_AutomatNachSetupStarten OK");
    }
    P_Log("CreateForm OK");
    CreatingForms = false;
    vx::gForms.FormsCreating = false;
    if (StartingUp) vx::widgets::process_messages();
    // 21.
    if (const auto* d = vx::gForms.Dat0Form.get()) {
        FormFrameWidth = d->Width() - d->ClientWidth();
        FormFrameHeight = d->Height() - d->ClientHeight();
    }
}

// Steps 22 to 27: the last start stages, the splash closed, the work flow
// and the main window in its place.
void settle_main_window()
{
    // 22.-23.
    P_SplashStep(1);
    vx::main_window_sound(8);
    P_SplashStep(1);
    P_ProgrammStart2();
    P_Log("P_ProgrammStart2 OK");
    P_ProgrammStart3();
    P_Log("P_ProgrammStart3 OK");
    // 24.-26.
    {
        std::random_device seed;
        std::mt19937_64 gen(seed());
        StartRandom = std::uniform_real_distribution<double>(0.0, 1.0)(gen);
    }
    if (UiVisible) vx::gForms.StartForm.reset();
    P_SplashStep(1);
    ResizeLocked = false;
    ArrangeAllowed = true;
    if (UiVisible && StartingUp) vx::widgets::process_messages();
    // 27.
    P_BuildWorkflow(page_id::Concept);
    P_SetWorkflowPos(1);
    // The main window takes its place before any window is placed beside or
    // below it (it shows only at the end of the start).
    if (UiVisible)
        if (THauptForm* main = HauptForm()) main->Ausrichten();
}

// The host form of the start page shows even while its page has no builder
// yet, and the graphics window takes its place beside the main window.
void show_start_page_form()
{
    TvxForm* pageForm = CurrentForm ? CurrentForm : f_PageHostForm(f_StartPage());
    if (!UiVisible || !pageForm) return;
    if (!CurrentForm) {
        // Without a built page the form takes the input area
        // below the main window.
        const auto& m = vx::gForms.Metrics;
        pageForm->TargetWidth = m.MainWidth;
        pageForm->TargetHeight = f_LineHeight() * m.InputRows;
        pageForm->LayoutDone = false;
        pageForm->Ausrichten();
    }
    if (TGrafForm* g = f_GrafForm()) {
        // Placed at its creation, before the main window had
        // its place: it takes its place beside it now.
        g->LayoutDone = false;
        g->Ausrichten();
        g->ShowForm();
    }
    pageForm->Show();
    vx::widgets::sync_views();
}

// Step 28: the files named at the start, the login and the start page;
// true when the user cancelled the login.
bool open_start_files_and_page()
{
    if (f_AutomatNachSetupStarten()) return false;
    ProjectOpenedAtStart = !StartFile.empty() && f_LoadFile(StartFile, '-', InterfaceMode == 0);
    JobFileOpenedAtStart = !JobFile.empty() && f_LoadFile(JobFile, '9', JobFileFromJ);
    // No login dialog without a user interface.
    if (UiVisible && f_LoginRequired() && !f_ShowLoginDialog()) {
        ProgramEndKind = -1;
        P_CloseMainForm();
        return true;
    }
    if (UiVisible && first_start()) {
        // Nobody has used this installation yet: the user names himself
        // in the login dialog's name field (his folder and configuration
        // follow). Without a name the program starts all the same.
        (void)f_ShowLoginDialog();
    }
    P_GotoPage(f_StartPage(), false, false, {}, -1, -1, -1, 0);
    show_start_page_form();
    if ((TestFlags & 1) != 0 && ParamCount > 0) {
        std::string text;
        for (int i = 1; i <= 15; ++i) text += (i > 1 ? "//" : "") + ParamTable[i];
        f_MeldTextOK(mkInformation, "Parameter", text, "00070");
    }
    P_DetectPartnerPrograms();
    if (UiVisible)
        P_GotoPage(f_PartnerInterfaceSucceeded() || ProjectOpenedAtStart ? page_id::StartProject : page_id::Start,
                   false, false, {}, -1, -1, -1, 0);
    return false;
}

// Steps 29 to 31: the start is over, the main window shows.
void end_start(bool loginCancelled)
{
    // 29.-31.
    StartingUp = false;
    ResizeLocked = false;
    vx::gForms.StartingUp = false;
    P_UpdateHauptButtons(4);
    P_Log("P_UpdateHauptButtons OK");
    P_CopyOEMFiles();
    P_Log("P_CopyOEMFiles OK");
    ShowMainFormValue = ShowMainFormValue && UiVisible;
    if (UiVisible) {
        // The main window shows once the start page is open.
        if (THauptForm* main = HauptForm(); main && !loginCancelled) {
            main->Ausrichten();
            main->Show();
            vx::widgets::sync_views();
        }
        P_Log("FormVis OK");
        P_Log("KomProgWirdGestartet nicht OK");
    } else {
        P_Log("FormVis nicht OK");
    }
}

// Step 32: the report of the system the program runs on.
void log_system()
{
    P_Log("Report OK");
    P_StartLog(false);
    P_Log("Bericht gestartet!", false);
    TOSVersionInfoEx os;
    P_GetOSVersionInfo(os);
    P_Log("Windows-Version Nr: " + std::to_string(os.dwMajorVersion), false);
    P_Log("Minor Nr: " + std::to_string(os.dwMinorVersion), false);
    P_Log("Platform Nr: " + std::to_string(os.dwPlatformId), false);
    P_Log("Build Nr: " + std::to_string(os.dwBuildNumber), false);
}

// One pass of the steps 4 to 32; the exit code. Exceptions go to the caller.
int start_steps()
{
    if (const int failed = settings_screen_and_texts(); failed != 0) return failed;
    if (!check_data_folders()) return vx::kExitStageFailed;
    show_splash();
    create_forms();
    settle_main_window();
    const bool loginCancelled = open_start_files_and_page();
    end_start(loginCancelled);
    log_system();
    if (loginCancelled) return vx::kExitLoginCancelled;
    if (vx::gStartup.Headless) {
        const auto& run = vx::gStartup.HeadlessRun;
        return run ? run() : vx::kExitHeadlessFailed;
    }
    P_BringGrafFirstTickForward();
    vx::widgets::run();
    return vx::gStartup.ExitCode;
}

} // namespace

namespace vx {

void reset_startup_state() { gStartup = TStartupState{}; }

void set_headless_run(THeadlessRun run) { gStartup.HeadlessRun = std::move(run); }

void set_headless_mode()
{
    gStartup.Headless = true;
    UiVisible = false;
    ShowMainFormValue = false;
    gForms.HasUserInterface = false;
}

bool start_program_begin(const std::vector<std::string>& args)
{
    // The engine computes with the program's window, edition and checks.
    connect_engine_context();
    // 1.-2.
    P_SetProgramFolder();
    P_StartLog(true);
    P_Log("Start Programm");
    ProgramVersion = f_ProgramFileVersion(sys::program_file_path());
    ProgramBuild = f_ProgramBuildNumber(sys::program_file_path());
    // 3.
    set_command_line(args);
    ParameterEinlesen();
    P_Log("ParameterEinlesen OK");
    if (!ParameterAutomatAuswerten()) {
        // A refused caller token: nobody is there to see a window, and
        // nobody may use the run; it ends at once.
        P_Log("ParameterAutomatAuswerten nicht OK");
        gStartup.ExitCode = kExitTokenRefused;
        return false;
    }
    P_Log("ParameterAutomatAuswerten OK");
    // The installation settings are fixed before the settings store is chosen.
    read_installation_settings();
    return true;
}

int start_program_finish()
{
    int code = kExitNormal;
    try {
        code = start_steps();
    } catch (...) {
        try {
            P_FatalStop("Start Ende");
        } catch (...) {
        }
        code = kExitFatalStop;
    }
    // 33.
    if (code == kExitNormal && gStartup.ExitCode != kExitNormal) code = gStartup.ExitCode;
    return code;
}

} // namespace vx

bool f_ProgrammStart0a()
{
    // 1. The global lists live in the state of the subsystems that fill them.
    // 2.
    vx::gStartup.SystemLanguage = system_language_code();
    // The login dialog speaks the system's language until the user
    // administration names the user's own.
    vx::gUsers.LoginLanguage2 = vx::gStartup.SystemLanguage;
    P_Log(vx::gStartup.SystemLanguage + " Start0a OK");
    // 3.-4.
    ParameterAuswerten();
    if (f_AutomatNachSetupStarten()) return true;
    // 5.
    if (!f_SetCurrentUser()) {
        // A user list that could not be created has shown its own error.
        if (!vx::gUsers.UserListCreateFailed) P_SystemError(4, 34, std::to_string(UserParam));
        return false;
    }
    // Where a login is required, a run without interface starts only as a
    // user who needs no password; the list that says so is loaded now.
    if (!UiVisible && f_LoginRequired() && !f_LoginWithoutInterface()) {
        P_Log("f_LoginWithoutInterface nicht OK");
        return false;
    }
    // 6.
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_AktiviereAktion(action_code::ReadUserConfig);
    // 7.
    P_KeepUserAdminCopies();
    // 8.-9.
    if (f_LoginLanguage() > 0) UserCfg.Sprache.Code = f_LoginLanguage();
    if (LanguageParam >= 0) UserCfg.Sprache.Code = LanguageParam;
    // The language asked for at the start is spoken from the first window
    // on: the login dialog too.
    if (LanguageParam >= 1 && LanguageParam <= kLanguageCount)
        vx::gUsers.LoginLanguage2 = std::string(LanguageCodes[LanguageParam].substr(0, 2));
    if (DialectParam >= 0) UserCfg.Dialekt.Code = DialectParam;
    language_preset_file();
    return true;
}

bool f_ProgrammStart0b()
{
    if (f_AutomatNachSetupStarten()) return true;
    P_EditionLogoAndLetter();
    vx::load_selection_lists();
    // The job answers and the terminal run word their errors from the
    // catalogue too, so it is loaded with or without windows.
    vx::load_message_catalogue();
    if (UiVisible) {
        const std::string list = f_OemPath("OEM_FileList.csv");
        if (!list.empty() && vx::sys::is_file(list))
            EditionFileList = bounded_lines(list, kMaxEditionFileLines, kMaxEditionFileLine);
    }
    auto& norm = UserCfg.ComData2.NormEFB[1].Code;
    if (norm != 111 && norm != 211) norm = 211;
    if (AltermLVDefault && UserCfg.ComData1.AltermLV.Code == 0)
        UserCfg.ComData1.AltermLV.Code = CommonData1.AltermLV.Code;
    if (UserCfgLoaded) vx::take_user_cfg_common_data();
    UserCfg.StartSound.Code = 0;
    UserCfg.EndSound.Code = 0;
    UserCfg.KlickSound.Code = 0;
    if (UserCfg.ProjektSuchOrdner.Text.empty()) UserCfg.ProjektSuchOrdner.Text = ProgramFolder;
    return true;
}

void P_RegFiles(bool withFileType)
{
    // The desktop file of the package registers the project file type
    // ("/F%f"); the program keeps only where it lives and its version.
    const std::string key = vx::kVorbexKey;
    if (withFileType) return;
    f_SetSetting(HKEY_CURRENT_USER, key, "ProgDir", f_NoTrailingBackslash(ProgramFolder));
    f_SetSetting(HKEY_CURRENT_USER, key, "ProgExe", vx::sys::program_file_path());
    f_SetSetting(HKEY_CURRENT_USER, key, "Version", ProgramVersion);
}

void P_CompileDataSources()
{
    if (!UiVisible || !ProgramFolderWritable) return;
    for (int row = 1; row <= kDataFileRows; ++row) {
        const auto& r = DataFileTable[row];
        const std::string name(r.Name);
        std::string source = name + std::string(r.SourceExt);
        if (!vx::sys::is_file(f_ProgramPath(source))) {
            const std::size_t xxx = name.find("XXX");
            if (xxx == std::string::npos) continue;
            source.clear();
            for (int i = 1; i <= kLanguageCount && source.empty(); ++i) {
                std::string candidate = name;
                candidate.replace(xxx, 3, std::string(LanguageCodes[i]));
                candidate += std::string(r.SourceExt);
                if (vx::sys::is_file(f_ProgramPath(candidate))) source = candidate;
            }
            if (source.empty()) continue;
        }
        vx::sys::message_box("", "Using language file " + source + "!");
        const std::string base = source.substr(0, source.find_last_of('.'));
        std::string message;
        P_CompileDataFiles(row, base, ProgramFolder, ProgramFolder, message);
    }
}

void P_ProgrammStart1()
{
    if (f_AutomatNachSetupStarten()) return;
    P_InvalidateResults();
    P_LoadStartProject();
}

void P_ProgrammStart2()
{
    if (f_AutomatNachSetupStarten() || !UiVisible) return;
    P_Log("P_ProgrammStart2 Start");
    // The catalogues (heat generators, flue products, accessories) that the
    // pages' maker and type lists read; a file that fails leaves its lists
    // empty and the others open.
    f_OpenAllDataFiles();
    P_CreateKeyFilter();
    // Without a print layer the printers take the branch of a system
    // without printers; the screen fonts are those of the colour scheme.
    P_InitPagesAndMenus(true);
    if (UserCfgLoaded) vx::take_user_cfg_common_data();
    P_Log("P_ProgrammStart2 Stop");
}

void P_ProgrammStart3()
{
    P_Log("P_ProgrammStart3 Start");
    // The portal index for the portal texts of the product selections and
    // the help window's portal buttons. Without it (offline, no answer in
    // time) the start goes on and those stay inactive: the program must
    // start on a computer without internet.
    if (UiVisible) f_LoadPortalIndex();
    P_Log("P_ProgrammStart3 Stop");
}

void P_FatalStop(const std::string& reason)
{
    ProgramEnding = true;
    vx::gForms.ProgramEnding = true;
    if (f_ProgressActive()) P_ProgressCancel(false);
    f_MeldOK(mkError, "", 20180, {reason});
    if (UiVisible) vx::sys::process_messages();
    if (f_ProjectNeedsAutoSave()) f_AutoSaveProject();
    if (f_MainFormExists()) P_CloseMainForm();
    vx::gStartup.ExitCode = vx::kExitFatalStop;
}
