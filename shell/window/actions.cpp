#include "shell/window/actions.h"

#include "air/air_service.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/heaters/heater_value_states.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/files/project_file_format.h"
#include "core/files/project_state.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/pages_service.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/system/system.h"
#include "print/print_service.h"
#include "shell/graphics/graf_form.h"
#include "shell/graphics/graf_timer.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "shell/run/installation.h"
#include "shell/window/main_window.h"
#include "ui/builders/page_geometry.h"
#include "shell/start/startup.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "shell/project/project_index.h"
#include "shell/users/users.h"
#include "texts/info/help_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/navigation.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_history.h"
#include "ui/workflow.h"
#include "ui/page_switch.h"
#include "ui/popups/popups.h"
#include "ui/progress.h"

#include <array>
#include <random>
#include <string_view>

namespace {

// The texts used here, by their number in the text table.
namespace actions_text {
constexpr int Optimisation = 785;          // Optimisation
constexpr int LicenceConditions = 837;     // Licence conditions
constexpr int OpenFile = 876;              // Open file
constexpr int OpenAutoSavedProject = 1449; // Open an auto-saved project
constexpr int ProgramUpdate = 1465;        // Program update|Program update
constexpr int OptimisationQuestion = 1896; // Optimisation
constexpr int Example = 1941;              // Example
constexpr int Distance = 1942;             // Distance
constexpr int Open = 1972;                 // Open|Open project
constexpr int SaveProject = 1983;          // Save project
constexpr int OpenText = 2383;             // Open text
constexpr int InputNotPossible = 725;      // Input not possible
} // namespace actions_text

// The help topics (F1) of the rows.
namespace actions_help {
constexpr std::int32_t LicenceConditions = 720;
constexpr std::int32_t OpenDoorsNotice = 12300;
constexpr std::int32_t OperatingModeHints = 13310;
} // namespace actions_help

// The messages used here.
namespace actions_message {
constexpr std::int64_t FileOfOtherEdition = 20070;      // The file %% belongs to the edition of the program and is n...
constexpr std::int64_t CeramicLinerBlocked = 60350;     // While the ceramic-liner calculation is blocked, this mark...
constexpr std::int64_t NoPortalExample = 78100;         // No example was found in the portal.
constexpr std::int64_t PortalExample = 78110;           // Example from the portal: %% %%
constexpr std::int64_t PortalFlueSystemExample = 78120; // Flue-system example from the portal: %% %%
constexpr std::int64_t AirSupplyNotSizable = 200302;    // The combustion-air supply cannot be sized for this room ne...
} // namespace actions_message

constexpr std::uint8_t kProjectSearchPage = page_id::ProjectSearch;
constexpr const char* kUserCfgFile = "vbx_USR.cfg";
constexpr int kKeyF2 = 113;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
// The info texts of the terms and of the licence conditions.
constexpr std::int32_t kTermsInfo = 96620;
constexpr std::int32_t kLicenceInfo = 96621;
// The title of the file dialog of Save as (message).
constexpr std::int32_t kSaveAsTitle = 97610;
// Pages on which the ceramic-liner module blocks the program-set marks.
constexpr std::int32_t kTessmarPages[] = {page_id::ChimneyProduct,     page_id::ChimneyFilter,
                                          page_id::ChimneyProductData, page_id::ChimneyFlueGasPath,
                                          page_id::ChimneyAirPath,     page_id::ChimneyThermalResistance};

// What a command works on: the page, its active input row and the main
// window's button of the code.
struct TContext {
    std::uint8_t code = 0;
    std::int32_t page = 0;
    TMV* element = nullptr;
    THauptButton* button = nullptr;
};

void click_sound() { vx::main_window_sound(2); }

void button_down(const TContext& c)
{
    if (!c.button) return;
    c.button->Down = true;
    c.button->Invalidate();
}

void button_up(const TContext& c)
{
    if (!c.button) return;
    c.button->Down = false;
    c.button->Invalidate();
}

void rebuild_page() { P_RefreshPage(false, nullptr); }

void process_messages()
{
    if (UiVisible) vx::sys::process_messages();
}

std::string folder_part(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string{} : path.substr(0, cut + 1);
}

std::string name_part(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The dialog group's last file and folder follow the dialog, also after a
// cancel (the preset name then stays).
void remember_dialog(char kind, const std::string& fileName, bool skipRemovable)
{
    const int group = f_FileKindFolderIndex(kind);
    if (group <= 0) return;
    if (skipRemovable && f_IsRemovableDrive(fileName)) return;
    UserCfg.LastDialog[group].FileName.Text = fileName;
    const std::string folder = folder_part(fileName);
    if (!folder.empty()) UserCfg.LastDialog[group].InitialDir.Text = folder;
}

// The main window's open or save dialog; local (of that kind) where no main
// window is made.
TFileDialog& main_file_dialog(TFileDialog::Kind kind, TFileDialog& local)
{
    if (THauptForm* f = HauptForm()) return kind == TFileDialog::Kind::Open ? f->OpenDialog : f->SaveDialog;
    local.DialogKind = kind;
    return local;
}

// Qt's dialogs report no error of their own: a dialog that returns without a
// file was cancelled, and nothing is retried.
bool run_dialog(TFileDialog& d)
{
    click_sound();
    const bool chosen = vx::dialogs::execute(d) && !d.FileName.empty();
    process_messages();
    return chosen;
}

bool pane_has_modified_text(int pane)
{
    const TEditor* p = f_PaneOfIndex(pane);
    return p && p->Modified != 0 && f_EditorHasText(*p);
}

// Whether the bare file name is one of the files that the edition installs:
// the second or third field of a line of its file list, from the second line.
bool is_edition_file(const std::string& bare)
{
    const std::string upper = vx::cp1252_upper(bare);
    if (upper.empty()) return false;
    for (std::size_t i = 1; i < EditionFileList.size(); ++i) {
        for (int f = 2; f <= 3; ++f) {
            const std::string listed = name_part(f_SemiField(EditionFileList[i], f));
            if (!listed.empty() && vx::cp1252_upper(listed) == upper) return true;
        }
    }
    return false;
}

void run(const TContext& c);

void run_code(std::uint8_t code, const TContext& from)
{
    TContext c = from;
    c.code = code;
    c.button = f_HauptButtonByAction(code);
    run(c);
}

// ---- the open, save and choose roads ------------------------------------------------

bool save_road(const TContext& c);

void open_road(const TContext& c)
{
    if (f_ProgressActive()) return;
    const char kind = static_cast<char>(c.code);
    // What the user edited is not replaced unless he saved it or chose to
    // drop it.
    if (c.code == action_code::OpenProject || c.code == action_code::OpenRecoveryCopy) {
        WorkBegun = false;
        if (ProjectModified && !f_SaveBeforeGoingOn(c.code == action_code::OpenProject ? st[actions_text::Open] : st[actions_text::OpenAutoSavedProject], 10020,
                                                     action_code::SaveProject)) return;
        process_messages();
    } else if (c.code == action_code::OpenResultText || c.code == action_code::OpenResultTextAs) {
        if (pane_has_modified_text(0) && !f_SaveBeforeGoingOn(st[actions_text::OpenText], 10002,
            Ac_TextSpeichern)) return;
    } else if (c.code == action_code::OpenLetterhead) {
        if (pane_has_modified_text(2) && !f_SaveBeforeGoingOn(st[actions_text::OpenFile], 10010,
            Ac_FirKoSpeichern)) return;
    }

    button_down(c);
    TFileDialog local;
    TFileDialog& d = main_file_dialog(TFileDialog::Kind::Open, local);
    P_SetupFileDialog(d, kind);
    if (run_dialog(d)) {
        if (f_IsProjectIndexFile(d.FileName)) {
            UserCfg.ProjektSuchOrdner.Text = folder_part(d.FileName);
            P_GotoPage(kProjectSearchPage, false, false);
        } else {
            f_LoadFile(d.FileName, kind, true);
            if (c.code == action_code::OpenProject) UserCfg.ProjektSuchOrdner.Text = folder_part(d.FileName);
        }
    }
    remember_dialog(kind, d.FileName, true);
    button_up(c);
    if (f_CurrentPageNo() != kProjectSearchPage) rebuild_page();
}

// The project's file is the user's own, to be written again in place without
// a file dialog: a file he opened or saved in this run, that carries his
// name (or none), lies outside the program folder (whose shipped projects
// are never written over) and is no file of the edition.
bool project_saves_in_place()
{
    if (ProjectFilePath.empty() || ProjectFileName.Text.empty()) return false;
    if (!ProjectFileUser.empty() && ProjectFileUser != UserName) return false;
    if (is_edition_file(name_part(ProjectFilePath))) return false;
    const std::string programFolder = f_WithTrailingBackslash(f_ProgramPath(""));
    return folder_part(ProjectFilePath) != programFolder;
}

// Writes the file of the kind; a file that was not written is said with the
// file system's reason. The dialog group remembers it; a written project
// goes on to the common store.
bool write_chosen(const TContext& c, char kind, const std::string& file, bool userChoseIt)
{
    // The user chose the file himself: a link of his is followed.
    vx::gProjectFile.SaveFollowsLink = userChoseIt;
    const bool written = f_SaveFile(file, kind, false);
    vx::gProjectFile.SaveFollowsLink = false;
    if (!written) P_SetLastWriteMeld(file);
    remember_dialog(kind, file, true);
    if (kind == static_cast<char>(action_code::SaveProject)) {
        UserCfg.ProjektSuchOrdner.Text = folder_part(file);
        if (written) run_code(action_code::CopyToCommonStore, c);
    }
    return written;
}

// The save road. Save (46) writes a project file of the user's own again in
// place; every other project, and Save as (57), asks for the file. A
// project that another user saved is offered a name of its own first
// (message 10900); declined, nothing is saved.
bool save_road(const TContext& c)
{
    vx::gActions.LastSaveOk = false;
    if (f_ProgressActive()) return false;
    const bool project = c.code == action_code::SaveProject || c.code == action_code::SaveProjectAs;
    const char kind = project ? static_cast<char>(action_code::SaveProject) : static_cast<char>(c.code);
    button_down(c);
    bool written = false;
    if (c.code == action_code::SaveProject && project_saves_in_place()) {
        written = write_chosen(c, kind, ProjectFilePath, true);
        button_up(c);
        vx::gActions.LastSaveOk = written;
        return written;
    }
    TFileDialog local;
    TFileDialog& d = main_file_dialog(TFileDialog::Kind::Save, local);
    P_SetupFileDialog(d, kind);
    // Save as says so in its title: the user sees he saves under a new name.
    if (c.code == action_code::SaveProjectAs) d.Title = f_MeldText(kSaveAsTitle);
    const std::string bare = name_part(d.FileName);
    bool going = true;
    if (is_edition_file(bare)) {
        P_SetMeldById(mkError, "", actions_message::FileOfOtherEdition, {bare});
        d.FileName = folder_part(d.FileName) + "XXX " + bare;
    } else if (c.code == action_code::SaveProject && !UserName.empty() && !ProjectFileUser.empty() &&
               UserName != ProjectFileUser && vx::cp1252_upper(ProjectFileUser) != "TOLM" && MeldAllowed) {
        // Another user's project (or one the program shipped) is saved under
        // a name of its own; declined, nothing is saved.
        if (f_MeldOKCancel(mkAttention, st[actions_text::SaveProject], 10900, {ProjectFileUser}))
            d.FileName = d.FileName + " - " + UserName;
        else
            going = false;
    }
    if (going && run_dialog(d))
        written = write_chosen(c, kind, f_CleanFileName(vx::with_save_extension(d.FileName, d.DefaultExt), false), true);
    button_up(c);
    vx::gActions.LastSaveOk = written;
    return written;
}

void choose_road(const TContext& c)
{
    if (f_ProgressActive()) return;
    const char kind = static_cast<char>(c.code);
    button_down(c);
    TFileDialog local;
    TFileDialog& d = main_file_dialog(TFileDialog::Kind::Open, local);
    P_SetupFileDialog(d, kind);
    ChosenFileName = run_dialog(d) ? d.FileName : std::string{};
    remember_dialog(kind, d.FileName, false);
    button_up(c);
    rebuild_page();
}

// ---- commands ------------------------------------------------------------------------

void read_user_config()
{
    const std::string file = f_UserPath(kUserCfgFile);
    const bool existed = f_FileExists(file);
    UserCfgLoaded = existed && f_LoadFile(file, '\'', false);
    if (existed && ForceEntwurf2013) CommonData2.UseEN133842Entwurf2013.Code = 2;
    if (vx::trim_blanks(UserCfg.ProjektSuchOrdner.Text).empty())
        UserCfg.ProjektSuchOrdner.Text = f_CommonDataPath("$$PROJEKT$$", true);
    if (NeutralTitle) UserCfg.DruDIN.Code = 1;
}

void copy_to_common_store()
{
    const std::string store = f_SettingsRead(vx::kSettingsSection, "CommonProjectData");
    if (vx::trim_blanks(store).empty()) return;
    const std::string name = vx::common_store_name(vx::gEdition.CustomerNo, f_TodayYYYYMMDD(),
                                                   f_NowHHMMSS(), UserName, ProjectTitle.Text);
    f_SaveProjectPacked(f_WithTrailingBackslash(store) + name, false);
}

void arrange_forms()
{
    for (int k = 1; k <= 17; ++k) {
        TvxForm* f = FormTable[k];
        if (!f || (k == 1 && !ArrangeAllowed)) continue;
        f->LayoutDone = false;
        f->Ausrichten();
    }
    // The graphics window the user closed comes back in its place: nothing
    // else opens it again while the program runs.
    if (TGrafForm* graf = vx::gGrafForm.GrafForm.get(); graf && UiVisible && !graf->Visible()) graf->ShowForm();
    if (ArrangeAllowed) {
        ArrangeAllowed = false;
    } else {
        // A second press while the graphics window's timer still runs
        // arranges the main window too.
        ArrangeAllowed = true;
        P_StartGrafAlignWait();
    }
}

// The graphics switches 13 to 17: 2 becomes 1, anything else 2.
void graphics_switch(const TContext& c, TAuswahlCode& value)
{
    TGrafForm* graf = vx::gGrafForm.GrafForm.get();
    if (graf && graf->Visible()) {
        click_sound();
        value.Code = value.Code == 2 ? 1 : 2;
        if (c.code == action_code::GraphicsHints) {
            // The pictures take the hint setting of their panels.
            for (TGrafPanel* p : {graf->DrawPanel.get(), graf->LandscapePanel.get(), graf->GroundStrip.get()})
                if (p) p->SetShowHint(value.Code == 2);
        } else {
            P_UpdateGrafForm();
        }
        if (c.code == action_code::GraphicsTree) P_UpdateHauptButtons(6);
    }
    if (c.button) {
        c.button->Down = value.Code == 2;
        c.button->Invalidate();
    }
}

void check_and_compute(bool clearNotices, bool withTessmar)
{
    P_SetCheckShown(2, 2);
    if (f_CheckInput(true, clearNotices) == 0) f_ComputeAll(true, "");
    if (withTessmar) {
        if (f_TessmarToCalculate()) f_CheckTessmarLimits();
        P_ClearCheckWarningsFound();
    }
    P_GotoCheckPage(page_id::Check);
}

void network_check()
{
    if (f_CheckLvb(f_CurrentLvb()) > 0)
        P_SetCheckShown(2, 1);
    else
        P_SetCheckShown(0, 2);
    P_GotoCheckPage(page_id::NetworkCheck);
}

void user_page()
{
    UserPageChoice = CurrentUser;
    UserPageName.Text = CurrentUser.Text;
    P_GotoPage(page_id::Users, true, true, &UserPageName);
}

void toggle_program_mark(const TContext& c)
{
    TMV* e = c.element;
    if (!e || f_ProgressActive()) return;
    // F4 does what the F4 entry of the main window offers: in every lock
    // state it shows, not only for the rows whose options name it.
    if ((e->DialogFlag & 6) == 0 && f_RowLockState(e->State) == 0) return;
    if (f_TessmarBlocked()) {
        for (const std::int32_t p : kTessmarPages) {
            if (p == c.page) {
                P_SetMeldById(mkError, "", actions_message::CeramicLinerBlocked);
                return;
            }
        }
    }
    click_sound();
    std::int32_t* state = e->ValueRec.state();
    if (!state) return;
    *state ^= 1;
    if (std::int32_t* second = e->LinkedRec.state()) *second = *state;
    P_CommitElement(e, true);
    // A value released for typing is typed over, as when its field is
    // entered: the keys after F4 replace it instead of running on behind it.
    if (TMV* now = f_ActiveElement(); now && now->Shown)
        if (auto* edit = now->EditPart(); edit && edit->Visible()) edit->SelectAll();
}

void set_choice(const TContext& c, std::int32_t value)
{
    TMV* e = c.element;
    if (!e || f_ProgressActive()) return;
    if (e->Kind != 'A' && e->Kind != 'L') return;
    TAuswahl* a = e->ValueRec.auswahl();
    if (!a) return;
    a->Code = value;
    P_CommitElement(e, true);
}

void portal_example()
{
    const std::string title = "tolm-vorbex - " + f_Text1(st[actions_text::Example]);
    std::int32_t a = 0, b = 0, v = 0;
    std::random_device device;
    if (std::uniform_real_distribution<double>(0.0, 1.0)(device) < 0.8) {
        if (f_RandomPortalHeater(a, b, v)) {
            P_SetMeldById(mkInformation, title, actions_message::PortalExample, {EDaten.WerzE[1].Hersteller.Text,
                          EDaten.WerzE[1].Typ.Text});
            return;
        }
    } else if (f_RandomPortalChimney(a, b, v)) {
        P_SetMeldById(mkInformation, title, actions_message::PortalFlueSystemExample,
                      {EDaten.AKManE[1].Hersteller.Text, EDaten.AKManE[1].Typ.Text});
        return;
    }
    P_SetMeldById(mkInformation, title + " - " + f_Text1(st[actions_text::Distance]), actions_message::NoPortalExample);
}

void start_page(bool resetFilter)
{
    if (resetFilter) P_SetPageFilterMode(0);
    P_BuildWorkflow(page_id::Concept);
    P_RefreshMainMenu();
    for (int g = 1; g <= 6; ++g) P_UpdateHauptButtons(g);
    P_GotoPage(f_StartPage(), false, false);
}

void show_pane(std::uint8_t code)
{
    if (f_ProgressActive()) return;
    TVCLForm& f = P_CreateVCLForm();
    switch (code) {
    case action_code::RemarksPane: f.P_ShowRemarks(); break;
    case action_code::ResultTextPane: f.P_ShowResultText(); break;
    case action_code::LetterheadPane: f.P_ShowLetterhead(); break;
    case action_code::ScreenTextPane: f.P_ShowScreenText(); break;
    default: f.P_ShowCaseText(DetailCases); break;
    }
}

void effective_height_search()
{
    if (!f_ProgressActive()) f_SearchEffectiveHeight();
}

void soot_fire_calculate()
{
    if (f_IvsCalculate(1) != 0)
        P_GotoPage(page_id::SootFireResults);
    else
        rebuild_page();
}

void network_compute(const TContext&)
{
    if (!f_ProgressActive() && f_LvbCalcOne(f_CurrentLvb())) P_GotoPage(page_id::NetworkResults, true, true);
}

void network_size_openings(const TContext& c)
{
    if (c.page != page_id::NetworkResults || f_ProgressActive()) return;
    if (f_IsLvbKategorie3(f_CurrentLvb())) {
        P_SetMeldById(mkError, f_Text1(st[actions_text::Optimisation]),
                      actions_message::AirSupplyNotSizable);
    } else if (f_MeldOKCancel(mkAttention, f_Text1(st[actions_text::OptimisationQuestion]), 10300)) {
        P_LvbPrepare(f_CurrentLvb());
        // The sized openings are a change of the project.
        P_SetModified(true);
        ProjectAutoSaved = false;
        run_code(action_code::NetworkCompute, c);
        rebuild_page();
    }
}

void save_last_session()
{
    if (f_ProgressActive() || !f_ProjectNeedsAutoSave()) return;
    const std::string title = "U_Aktion.P_AktiviereAktion(Ac_LetzteSitzungSpeichern)";
    P_DebugMessage(1, title, "Vor der Ausf\xFChrung");
    const bool saved = f_AutoSaveProject();
    P_DebugMessage(0, title, "Nach der Ausf\xFChrung");
    if (UiVisible && !saved) {
        f_ShowMeld(false, 0);
        process_messages();
        P_Wait(3000);
    }
}

void address_list(const TContext& c)
{
    CurrentAddressNo = f_ActiveAddressNo();
    if (CurrentAddressNo < 0 && (c.page == page_id::AddressOverview || c.page == page_id::AddressClient))
        CurrentAddressNo = 1;
    if (CurrentAddressNo >= 0) P_GotoPage(page_id::AddressList, true, true);
    button_up(c);
}

void address_entry(const TContext& c)
{
    CurrentAddressNo = f_ActiveAddressNo();
    if (CurrentAddressNo >= 1 && CurrentAddressNo <= 4)
        P_GotoPage(page_id::AddressEntry, true, true, &EDaten.AdrE.SubAdresse[CurrentAddressNo].Id);
    button_up(c);
}

void clear_address(const TContext& c)
{
    CurrentAddressNo = f_ActiveAddressNo();
    if (CurrentAddressNo >= 0) {
        P_ClearAddress(CurrentAddressNo);
        rebuild_page();
    }
    button_up(c);
}

void heater_values_set_by_program(const TContext& c)
{
    if (c.page != page_id::HeaterData || f_WerzHasMakerType(CurrentWerz)) return;
    click_sound();
    P_SetHeaterValueFlag1(CurrentWerz);
    P_ResetDerivedHeaterValues();
    P_PWToMagnitudeAndSign(CurrentWerz);
    P_CommitActiveElement(true);
}

void row_extra_command(const TContext& c)
{
    if (!c.element || f_ProgressActive()) return;
    // A row whose switch waits for its value to be released says so.
    if (c.element->OnExtra == NoCallback) {
        if (!c.element->ExtraLockNote.empty())
            P_SetMeld(mkWarning, f_Text(st[actions_text::InputNotPossible]), c.element->ExtraLockNote, {}, "");
        return;
    }
    click_sound();
    c.element->OnExtra();
}

void operating_mode_hints()
{
    std::string hints;
    P_ModeHintTexts(hints);
    // The hints are the text of the window under its own heading, each
    // hint a paragraph of its own; the window's title stays free of them.
    if (!hints.empty()) P_ShowInfoText(actions_help::OperatingModeHints, "", hints);
}

// Updates come with the packages of the system: nothing is downloaded or
// started here. The menu's update entry tells the user so.
void program_update(const TContext& c)
{
    P_Log("LiveUpdate: Aktion " + std::to_string(c.code) + " - Updates kommen mit den Paketen des Systems");
    if (c.code == action_code::ProgramUpdateFromMenu) f_MeldOK(mkInformation,
        f_Text1(st[actions_text::ProgramUpdate]), 10910);
}

void masonry_heater_action(const TContext& c)
{
    if (vx::trol_run_action(c.code)) rebuild_page();
}

// A command of the dispatcher: what it does with the code, the page, the
// active input row and the button it came from.
using THandler = void (*)(const TContext& c);

struct TActionEntry {
    std::uint8_t Code;
    THandler Handler;
};

// The commands of the dispatcher by action code; every code not listed here
// names a document of the document opener.
constexpr TActionEntry kActionTable[] = {
    {action_code::CloseProgram, [](const TContext&) { P_CloseMainForm(); }},
    {action_code::ProgramInfo, [](const TContext&) { P_ShowInfoText(actions_help::LicenceConditions, ""); }},
    // The terms and the licence conditions come with the program: they are
    // read also without an Internet connection.
    {action_code::TermsOfUse, [](const TContext&) { P_ShowInfoText(kTermsInfo, f_Text1(f_TermsTitle())); }},
    {action_code::LicenceConditions, [](const TContext&) { P_ShowInfoText(kLicenceInfo,
                                        f_Text1(st[actions_text::LicenceConditions])); }},
    {action_code::UserPage, [](const TContext&) { user_page(); }},
    {action_code::ArrangeForms, [](const TContext&) { arrange_forms(); }},
    {action_code::GraphicsMirror, [](const TContext& c) { graphics_switch(c, UserCfg.GrafikSpiegeln); }},
    {action_code::GraphicsHints, [](const TContext& c) { graphics_switch(c, UserCfg.GrafikHints); }},
    {action_code::GraphicsMarkers, [](const TContext& c) { graphics_switch(c, CommonData0.DispGrafikMarker); }},
    {action_code::GraphicsNumbers, [](const TContext& c) { graphics_switch(c, CommonData0.DispGrafikNummern); }},
    {action_code::GraphicsTree, [](const TContext& c) { graphics_switch(c, CommonData0.DispGrafikTree); }},
    {action_code::HistoryBack, [](const TContext&) { P_HistoryGo(true); }},
    {action_code::HistoryForward, [](const TContext&) { P_HistoryGo(false); }},
    {action_code::CheckAndCompute, [](const TContext&) { check_and_compute(false, true); }},
    {action_code::CheckAfreshAndCompute,
     [](const TContext&) {
         if (!f_ProgressActive()) check_and_compute(true, false);
     }},
    {action_code::Calculate, [](const TContext&) { f_CheckBeforeCalculation(6); }},
    {action_code::ComputeAll,
     [](const TContext&) {
         if (!f_ProgressActive()) f_ComputeAll(true, "");
     }},
    {action_code::Optimise,
     [](const TContext&) {
         if (!f_ProgressActive() && f_SimultanCalculate()) P_GotoPage(page_id::Optimisation, false, false);
     }},
    {action_code::EffectiveHeightSearch, [](const TContext&) { effective_height_search(); }},
    {action_code::EffectiveHeightSearchMax, [](const TContext&) { effective_height_search(); }},
    {action_code::AutomationLoop, [](const TContext&) { P_AutomatLoop(); }},
    {action_code::SootFireCalculate, [](const TContext&) { soot_fire_calculate(); }},
    {action_code::SootFireCalculateMore, [](const TContext&) { soot_fire_calculate(); }},
    {action_code::SootFireIndustrialPipe, [](const TContext&) { P_GotoPage(page_id::SootFireIndustrialPipe); }},
    {action_code::NetworkViewMode,
     [](const TContext&) {
         LvbViewMode = 3 - LvbViewMode;
         rebuild_page();
     }},
    {action_code::NextAddressView, [](const TContext&) { P_NextAddressView(); }},
    {action_code::CycleRoomLink1, [](const TContext&) { P_CycleRaumLinkState(1); }},
    {action_code::CycleRoomLink2, [](const TContext&) { P_CycleRaumLinkState(2); }},
    {action_code::NetworkCheck,
     [](const TContext&) {
         if (!f_ProgressActive()) network_check();
     }},
    {action_code::NetworkCompute, network_compute},
    {action_code::NetworkSizeOpenings, network_size_openings},
    {action_code::ReadUserConfig, [](const TContext&) { read_user_config(); }},
    {action_code::ReadUserConfigAgain, [](const TContext&) { read_user_config(); }},
    {action_code::SaveUserConfig,
     [](const TContext&) {
         if (f_CheckLogin() == 0) f_SaveFile(f_UserPath(kUserCfgFile), '(', true);
     }},
    {action_code::SaveUserConfigSilently,
     [](const TContext&) {
         if (f_CheckLogin() == 0) f_SaveFile(f_UserPath(kUserCfgFile), ')', false);
     }},
    {action_code::OpenProject, open_road},
    {action_code::OpenRecoveryCopy, open_road},
    {action_code::OpenHeaterTemplate, open_road},
    {action_code::OpenConnectorProduct, open_road},
    {action_code::OpenChimneyProduct, open_road},
    {action_code::OpenSootFireData, open_road},
    {action_code::OpenNoteText, open_road},
    {action_code::OpenResultText, open_road},
    {action_code::OpenRemarks, open_road},
    {action_code::OpenLetterhead, open_road},
    {action_code::OpenResultTextAs, open_road},
    {action_code::OpenScreenText, open_road},
    {action_code::SaveProject, [](const TContext& c) { save_road(c); }},
    {action_code::SaveProjectAs, [](const TContext& c) { save_road(c); }},
    {action_code::SaveHeaterTemplate, [](const TContext& c) { save_road(c); }},
    {action_code::SaveConnectorProduct, [](const TContext& c) { save_road(c); }},
    {action_code::SaveChimneyProduct, [](const TContext& c) { save_road(c); }},
    {action_code::SaveSootFireData, [](const TContext& c) { save_road(c); }},
    {action_code::SaveNoteText, [](const TContext& c) { save_road(c); }},
    {action_code::SaveResultText, [](const TContext& c) { save_road(c); }},
    {action_code::SaveRemarks, [](const TContext& c) { save_road(c); }},
    {action_code::SaveLetterhead, [](const TContext& c) { save_road(c); }},
    {action_code::SaveResultTextAs, [](const TContext& c) { save_road(c); }},
    {action_code::SaveScreenText, [](const TContext& c) { save_road(c); }},
    {action_code::SaveLastSession, [](const TContext&) { save_last_session(); }},
    {action_code::SavePackedCopy,
     [](const TContext&) {
         if (!f_ProgressActive()) f_SaveProjectPacked(f_UserPath("vbx_ACT.vbq"), false);
     }},
    {action_code::CopyToCommonStore,
     [](const TContext&) {
         if (!f_ProgressActive()) copy_to_common_store();
     }},
    {action_code::SaveStartProject,
     [](const TContext&) {
         if (f_MeldOKCancel(mkAttention, "", 10024)) f_SaveFile(f_UserPath("vbx_INI.vbq"), '6', true);
     }},
    {action_code::DeleteStartProject,
     [](const TContext&) {
         if (f_MeldOKCancel(mkAttention, "", 10026)) f_DeleteFileRetry(f_UserPath("vbx_INI.vbq"), 4);
     }},
    {action_code::AddressList, address_list},
    {action_code::AddressEntry, address_entry},
    {action_code::SaveAddressToList,
     [](const TContext&) {
         if (CurrentAddressNo >= 0) P_SaveAddressToUserList(CurrentAddressNo);
     }},
    {action_code::ClearAddress, clear_address},
    {action_code::ChooseLetterheadFile, choose_road},
    {action_code::ChooseLogo, choose_road},
    {action_code::ChooseAttachment, choose_road},
    {action_code::ToggleProgramMark, toggle_program_mark},
    {action_code::HeaterValuesSetByProgram, heater_values_set_by_program},
    {action_code::MasonryHeaterProposals, masonry_heater_action},
    {action_code::ProposeMasonryHeaterDimensions, masonry_heater_action},
    {action_code::ProposeFireChamber, masonry_heater_action},
    {action_code::ProposeFluePasses, masonry_heater_action},
    {action_code::RowExtraCommand, row_extra_command},
    {action_code::ChoiceToZero, [](const TContext& c) { set_choice(c, 0); }},
    {action_code::ChoiceToNone, [](const TContext& c) { set_choice(c, -1); }},
    {action_code::OperatingModeHints, [](const TContext&) { operating_mode_hints(); }},
    {action_code::OpenDoorsNotice, [](const TContext&) { P_ShowInfoText(actions_help::OpenDoorsNotice, ""); }},
    {action_code::ContextHelp, [](const TContext&) { P_ShowContextHelp(true, true); }},
    {action_code::PortalExample, [](const TContext&) { portal_example(); }},
    {action_code::RemoteSupport, [](const TContext&) { f_StartRemoteSupport(); }},
    {action_code::Din18160Slides, [](const TContext&) { f_ShowDin18160Slides(); }},
    {action_code::Din18160Pdf, [](const TContext&) { f_ShowDin18160Pdf(); }},
    {action_code::StartPage, [](const TContext&) { start_page(false); }},
    {action_code::StartPageAllPages, [](const TContext&) { start_page(true); }},
    {action_code::ProgramUpdate, program_update},
    {action_code::ProgramUpdateFromMenu, program_update},
    {action_code::KeyF2,
     [](const TContext& c) {
         if (c.element) f_NavigateKey(c.element, kKeyF2, 0, 1);
     }},
    {action_code::KeyPageUp, [](const TContext& c) { f_NavigateKey(c.element, kKeyPageUp, 0, 1); }},
    {action_code::KeyPageDown, [](const TContext& c) { f_NavigateKey(c.element, kKeyPageDown, 0, 1); }},
    {action_code::WorkflowBack, [](const TContext&) { P_WorkflowBack(true, 1); }},
    {action_code::WorkflowForward, [](const TContext&) { P_WorkflowForward(true, 1); }},
    {action_code::RemarksPane, [](const TContext& c) { show_pane(c.code); }},
    {action_code::ResultTextPane, [](const TContext& c) { show_pane(c.code); }},
    {action_code::LetterheadPane, [](const TContext& c) { show_pane(c.code); }},
    {action_code::ScreenTextPane, [](const TContext& c) { show_pane(c.code); }},
    {action_code::CaseResultTextPane, [](const TContext& c) { show_pane(c.code); }},
    {action_code::Calendar,
     [](const TContext&) {
         if (!f_ProgressActive()) P_ShowCalendar();
     }},
};

// The table by code, for one look-up per command.
constexpr std::array<THandler, 256> handlers_by_code()
{
    std::array<THandler, 256> byCode{};
    for (const TActionEntry& e : kActionTable) {
        // A code listed twice would lose its first command: refused at compile time.
        if (byCode[e.Code] != nullptr) throw "action code listed twice in kActionTable";
        byCode[e.Code] = e.Handler;
    }
    return byCode;
}

constexpr std::array<THandler, 256> kHandlers = handlers_by_code();

void run(const TContext& c)
{
    if (const THandler handler = kHandlers[c.code])
        handler(c);
    else
        f_OpenWebDocument(c.code, "", true); // every other code names a document
}

} // namespace

namespace vx {

std::string with_save_extension(const std::string& fileName, const std::string& ext)
{
    const std::size_t nameStart = fileName.find_last_of("/\\") == std::string::npos
                                      ? 0
                                      : fileName.find_last_of("/\\") + 1;
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return fileName + "." + ext;
    return fileName.substr(0, dot) + "." + ext;
}

std::string common_store_name(const std::string& customer, std::int32_t yyyymmdd, std::int32_t hhmmss,
                              const std::string& user, const std::string& title)
{
    const auto clean = [](std::string part) {
        for (char& ch : part) {
            const unsigned char u = static_cast<unsigned char>(ch);
            if (u < 32 || std::string_view("\\/:?*\"<>|;").find(ch) != std::string_view::npos) ch = '_';
        }
        return part;
    };
    const auto digits = [](std::int32_t v, int width) {
        std::string s = std::to_string(v < 0 ? 0 : v);
        if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
        return s;
    };
    return "123456789_" + clean(customer) + "_" + digits(yyyymmdd, 8) + "_" + digits(hhmmss, 6) +
           "_" + clean(user) + "_" + clean(title) + ".vbq";
}

} // namespace vx

void P_AktiviereAktion(std::uint8_t code, bool commit)
{
    P_Log("P_AktiviereAktion Start");
    // A series of calculation runs works on the project between its runs;
    // a command meanwhile could change the project under it.
    if (vx::gRun.VariantRunning) return;
    auto& trace = vx::gActions.Trace;
    if (trace.size() >= vx::kActionTraceLength) trace.erase(trace.begin());
    trace.push_back({code, commit});
    if (commit) P_CommitActiveElement(true);
    TContext c;
    c.code = code;
    c.page = f_CurrentPageNo();
    c.element = f_ActiveElement();
    c.button = f_HauptButtonByAction(code);
    run(c);
}

bool f_SaveBeforeGoingOn(const std::string& title, std::int64_t id, std::uint8_t saveCode,
                         const std::function<void()>& announce)
{
    switch (f_MeldYesNoBack(mkAttention, title, id)) {
    case TMeldChoice::Back: return false;
    case TMeldChoice::No: return true;
    case TMeldChoice::Yes: break;
    }
    if (announce) announce();
    vx::gActions.LastSaveOk = false;
    P_AktiviereAktion(saveCode, true);
    if (UiVisible) vx::sys::process_messages();
    return vx::gActions.LastSaveOk;
}
