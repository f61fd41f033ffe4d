#include "shell/window/actions.h"

#include "air/air_service.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/heaters/heater_value_states.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "chimney/chimney_service.h"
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

#include <random>
#include <string_view>

namespace {

constexpr std::uint8_t kProjectSearchPage = 161;
constexpr const char* kUserCfgFile = "vbx_USR.cfg";
constexpr int kKeyF2 = 113;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
// Pages on which the ceramic-liner module blocks the program-set marks.
constexpr std::int32_t kTessmarPages[] = {103, 105, 106, 108, 109, 110};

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
    if (c.code == 45 || c.code == 48) {
        WorkBegun = false;
        if (ProjectModified && !f_SaveBeforeGoingOn(c.code == 45 ? st[1972] : st[1449], 10020, 46)) return;
        process_messages();
    } else if (c.code == 72 || c.code == 80) {
        if (pane_has_modified_text(0) && !f_SaveBeforeGoingOn(st[2383], 10002, Ac_TextSpeichern)) return;
    } else if (c.code == 76) {
        if (pane_has_modified_text(2) && !f_SaveBeforeGoingOn(st[876], 10010, Ac_FirKoSpeichern)) return;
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
            if (c.code == 45) UserCfg.ProjektSuchOrdner.Text = folder_part(d.FileName);
        }
    }
    remember_dialog(kind, d.FileName, true);
    button_up(c);
    if (f_CurrentPageNo() != kProjectSearchPage) rebuild_page();
}

bool save_road(const TContext& c)
{
    vx::gActions.LastSaveOk = false;
    if (f_ProgressActive()) return false;
    const char kind = static_cast<char>(c.code);
    button_down(c);
    TFileDialog local;
    TFileDialog& d = main_file_dialog(TFileDialog::Kind::Save, local);
    P_SetupFileDialog(d, kind);
    const std::string bare = name_part(d.FileName);
    bool going = true;
    if (is_edition_file(bare)) {
        P_SetMeldById(mkError, "", 20070, {bare});
        d.FileName = folder_part(d.FileName) + "XXX " + bare;
    } else if (c.code == 46 && !UserName.empty() && !ProjectFileUser.empty() && UserName != ProjectFileUser &&
               vx::cp1252_upper(ProjectFileUser) != "TOLM" && MeldAllowed) {
        // Another user's project is saved under a name of its own.
        if (f_MeldOKCancel(mkAttention, st[1983], 10900, {ProjectFileUser}))
            d.FileName = d.FileName + " - " + UserName;
        else
            going = false;
    }
    bool written = false;
    if (going && run_dialog(d)) {
        const std::string file = f_CleanFileName(vx::with_save_extension(d.FileName, d.DefaultExt), false);
        // The user chose the file himself: a link of his is followed.
        vx::gProjectFile.SaveFollowsLink = true;
        written = f_SaveFile(file, kind, false);
        vx::gProjectFile.SaveFollowsLink = false;
        if (!written) P_SetMeldById(mkError, file, f_LastWriteMessage(), {file});
        remember_dialog(kind, file, true);
        if (c.code == 46) {
            UserCfg.ProjektSuchOrdner.Text = folder_part(file);
            if (written) run_code(51, c);
        }
    }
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
        if (c.code == 14) {
            // The pictures take the hint setting of their panels.
            for (TGrafPanel* p : {graf->DrawPanel.get(), graf->LandscapePanel.get(), graf->GroundStrip.get()})
                if (p) p->SetShowHint(value.Code == 2);
        } else {
            P_UpdateGrafForm();
        }
        if (c.code == 17) P_UpdateHauptButtons(6);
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
    P_GotoCheckPage(122);
}

void network_check()
{
    if (f_CheckLvb(f_CurrentLvb()) > 0)
        P_SetCheckShown(2, 1);
    else
        P_SetCheckShown(0, 2);
    P_GotoCheckPage(124);
}

void user_page()
{
    UserPageChoice = CurrentUser;
    UserPageName.Text = CurrentUser.Text;
    P_GotoPage(18, true, true, &UserPageName);
}

void toggle_program_mark(const TContext& c)
{
    TMV* e = c.element;
    if (!e || f_ProgressActive()) return;
    if ((e->DialogFlag & 6) == 0) return;
    if (f_TessmarBlocked()) {
        for (const std::int32_t p : kTessmarPages) {
            if (p == c.page) {
                P_SetMeldById(mkError, "", 60350);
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
    const std::string title = "tolm-vorbex - " + f_Text1(st[1941]);
    std::int32_t a = 0, b = 0, v = 0;
    std::random_device device;
    if (std::uniform_real_distribution<double>(0.0, 1.0)(device) < 0.8) {
        if (f_RandomPortalHeater(a, b, v)) {
            P_SetMeldById(mkInformation, title, 78110, {EDaten.WerzE[1].Hersteller.Text, EDaten.WerzE[1].Typ.Text});
            return;
        }
    } else if (f_RandomPortalChimney(a, b, v)) {
        P_SetMeldById(mkInformation, title, 78120, {EDaten.AKManE[1].Hersteller.Text, EDaten.AKManE[1].Typ.Text});
        return;
    }
    P_SetMeldById(mkInformation, title + " - " + f_Text1(st[1942]), 78100);
}

void start_page(bool resetFilter)
{
    if (resetFilter) P_SetPageFilterMode(0);
    P_BuildWorkflow(35);
    P_RefreshMainMenu();
    for (int g = 1; g <= 6; ++g) P_UpdateHauptButtons(g);
    P_GotoPage(f_StartPage(), false, false);
}

void show_pane(std::uint8_t code)
{
    if (f_ProgressActive()) return;
    TVCLForm& f = P_CreateVCLForm();
    switch (code) {
    case 150: f.P_ShowRemarks(); break;
    case 151: f.P_ShowResultText(); break;
    case 152: f.P_ShowLetterhead(); break;
    case 153: f.P_ShowScreenText(); break;
    default: f.P_ShowCaseText(DetailCases); break;
    }
}

void run(const TContext& c)
{
    const bool busy = f_ProgressActive();
    switch (c.code) {
    case 1: P_CloseMainForm(); break;
    case 7: P_ShowInfoText(720, ""); break;
    case 8: user_page(); break;
    case 12: arrange_forms(); break;
    case 13: graphics_switch(c, UserCfg.GrafikSpiegeln); break;
    case 14: graphics_switch(c, UserCfg.GrafikHints); break;
    case 15: graphics_switch(c, CommonData0.DispGrafikMarker); break;
    case 16: graphics_switch(c, CommonData0.DispGrafikNummern); break;
    case 17: graphics_switch(c, CommonData0.DispGrafikTree); break;
    case 18: P_HistoryGo(true); break;
    case 19: P_HistoryGo(false); break;
    case 20: check_and_compute(false, true); break;
    case 22:
        if (!busy) check_and_compute(true, false);
        break;
    case 23: f_CheckBeforeCalculation(6); break;
    case 24:
        if (!busy) f_ComputeAll(true, "");
        break;
    case 25:
        if (!busy && f_SimultanCalculate()) P_GotoPage(123, false, false);
        break;
    case 26:
    case 27:
        if (!busy) f_SearchEffectiveHeight();
        break;
    case 28: P_AutomatLoop(); break;
    case 29:
    case 30:
        if (f_IvsCalculate(1) != 0)
            P_GotoPage(148);
        else
            rebuild_page();
        break;
    case 31: P_GotoPage(151); break;
    case 32:
        LvbViewMode = 3 - LvbViewMode;
        rebuild_page();
        break;
    case 33: P_NextAddressView(); break;
    case 34: P_CycleRaumLinkState(1); break;
    case 35: P_CycleRaumLinkState(2); break;
    case 36:
        if (!busy) network_check();
        break;
    case 37:
        if (!busy && f_LvbCalcOne(f_CurrentLvb())) P_GotoPage(143, true, true);
        break;
    case 38:
        if (c.page != 143 || busy) break;
        if (f_IsLvbKategorie3(f_CurrentLvb())) {
            P_SetMeldById(mkError, f_Text1(st[785]), 200302);
        } else if (f_MeldOKCancel(mkAttention, f_Text1(st[1896]), 10300)) {
            P_LvbPrepare(f_CurrentLvb());
            // The sized openings are a change of the project.
            P_SetModified(true);
            ProjectAutoSaved = false;
            run_code(37, c);
            rebuild_page();
        }
        break;
    case 39:
    case 42: read_user_config(); break;
    case 40:
        if (f_CheckLogin() == 0) f_SaveFile(f_UserPath(kUserCfgFile), '(', true);
        break;
    case 41:
        if (f_CheckLogin() == 0) f_SaveFile(f_UserPath(kUserCfgFile), ')', false);
        break;
    case 45:
    case 48:
    case 62:
    case 64:
    case 66:
    case 68:
    case 70:
    case 72:
    case 74:
    case 76:
    case 80:
    case 83: open_road(c); break;
    case 46:
    case 63:
    case 65:
    case 67:
    case 69:
    case 71:
    case 73:
    case 75:
    case 77:
    case 81:
    case 84: save_road(c); break;
    case 49:
        if (busy || !f_ProjectNeedsAutoSave()) break;
        {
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
        break;
    case 50:
        if (!busy) f_SaveProjectPacked(f_UserPath("vbx_ACT.vbq"), false);
        break;
    case 51:
        if (!busy) copy_to_common_store();
        break;
    case 54:
        if (f_MeldOKCancel(mkAttention, "", 10024)) f_SaveFile(f_UserPath("vbx_INI.vbq"), '6', true);
        break;
    case 55:
        if (f_MeldOKCancel(mkAttention, "", 10026)) f_DeleteFileRetry(f_UserPath("vbx_INI.vbq"), 4);
        break;
    case 58:
        CurrentAddressNo = f_ActiveAddressNo();
        if (CurrentAddressNo < 0 && (c.page == 24 || c.page == 25)) CurrentAddressNo = 1;
        if (CurrentAddressNo >= 0) P_GotoPage(29, true, true);
        button_up(c);
        break;
    case 59:
        CurrentAddressNo = f_ActiveAddressNo();
        if (CurrentAddressNo >= 1 && CurrentAddressNo <= 4)
            P_GotoPage(30, true, true, &EDaten.AdrE.SubAdresse[CurrentAddressNo].Id);
        button_up(c);
        break;
    case 60:
        if (CurrentAddressNo >= 0) P_SaveAddressToUserList(CurrentAddressNo);
        break;
    case 61:
        CurrentAddressNo = f_ActiveAddressNo();
        if (CurrentAddressNo >= 0) {
            P_ClearAddress(CurrentAddressNo);
            rebuild_page();
        }
        button_up(c);
        break;
    case 78:
    case 79:
    case 82: choose_road(c); break;
    case 85: toggle_program_mark(c); break;
    case 86:
        if (c.page == 63 && !f_WerzHasMakerType(CurrentWerz)) {
            click_sound();
            P_SetHeaterValueFlag1(CurrentWerz);
            P_ResetDerivedHeaterValues();
            P_PWToMagnitudeAndSign(CurrentWerz);
            P_CommitActiveElement(true);
        }
        break;
    case 87:
    case 88:
    case 89:
    case 90:
        if (vx::trol_run_action(c.code)) rebuild_page();
        break;
    case 91:
        if (c.element && !busy) {
            click_sound();
            c.element->OnExtra();
        }
        break;
    case 92: set_choice(c, 0); break;
    case 93: set_choice(c, -1); break;
    case 94: {
        std::string hints;
        P_ModeHintTexts(hints);
        if (!hints.empty()) P_ShowInfoText(13310, hints);
        break;
    }
    case 95: P_ShowInfoText(12300, ""); break;
    case 96: P_ShowContextHelp(true, true); break;
    case 97: portal_example(); break;
    case 99: f_StartRemoteSupport(); break;
    case 100: f_ShowDin18160Slides(); break;
    case 101: f_ShowDin18160Pdf(); break;
    case 139: start_page(false); break;
    case 140: start_page(true); break;
    case 143:
    case 144:
        // Updates come with the packages of the system: nothing is
        // downloaded or started here. The menu's update entry (144) tells
        // the user so.
        P_Log("LiveUpdate: Aktion " + std::to_string(c.code) + " - Updates kommen mit den Paketen des Systems");
        if (c.code == 144) f_MeldOK(mkInformation, f_Text1(st[1465]), 10910);
        break;
    case 145:
        if (c.element) f_NavigateKey(c.element, kKeyF2, 0, 1);
        break;
    case 146: f_NavigateKey(c.element, kKeyPageUp, 0, 1); break;
    case 147: f_NavigateKey(c.element, kKeyPageDown, 0, 1); break;
    case 148: P_WorkflowBack(true, 1); break;
    case 149: P_WorkflowForward(true, 1); break;
    case 150:
    case 151:
    case 152:
    case 153:
    case 154: show_pane(c.code); break;
    case 155:
        if (!busy) P_ShowCalendar();
        break;
    default:
        // Every other code (4, 43 and 44 among them) names a document.
        f_OpenWebDocument(c.code, "", true);
        break;
    }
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
