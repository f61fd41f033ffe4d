/*
 * Builds the program's opening pages: the start page, the page for a project file handed over at
 * start, and the page for beginning a new project. P_RegisterStartPages enters the builders under
 * their page ids, and a builder lays its rows downwards by handing a running y from one row helper
 * to the next. Clicks run in the handlers above, which switch pages, run action codes or change
 * user and language. The notice panel calls f_SelectStartNotice, which picks a number and fills
 * the shared StartNotice record; the panel's buttons read that record again when clicked.
 */
#include "shell/start/start_pages.h"

#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/datafiles/data_file_table.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/program_version.h"
#include "core/environment/settings.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "pages/pages_service.h"
#include "platform/registry/registry.h"
#include "platform/widgets/application.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/window/main_buttons.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"
#include "shell/project/start_project.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "texts/captions/composite_texts.h"
#include "shell/help/help_window.h"
#include "texts/languages/languages.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/workflow.h"
#include "ui/progress.h"

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace {
// The texts used here, by their number in the text table.
namespace start_text {
constexpr int Note = 113;            // Note
constexpr int User = 384;            // User
constexpr int Users = 388;           // Users
constexpr int Information = 1253;    // Information
constexpr int NewUser = 1760;        // New user
constexpr int NewProject = 1761;     // New project|New project
constexpr int OpenProject = 1968;    // Open the project
constexpr int FileHandedOver = 1970; // File handed over:
} // namespace start_text

// The messages used here.
namespace start_message {
constexpr std::int64_t NewOrSavedProject = 40024;   // Begin a new project or open a saved project.
constexpr std::int64_t NewVersionAvailable = 42102; // A new program version is available. You will find more informa...
constexpr std::int64_t UpdateAtNextStart = 42110;   // The program update is downloaded and installed at the next start.
} // namespace start_message
} // namespace

namespace vx {
// The fresh state also takes back the privacy confirmation and a preset date, both of which
// f_SelectStartNotice depends on.
void reset_start_pages_state() { gStartPages = TStartPagesState{}; }
} // namespace vx

namespace {

using vx::widgets::clWhite;

// The languages offered by flags.
constexpr std::array<int, 15> kFlagLanguages{1, 2, 3, 4, 5, 8, 11, 12, 13, 14, 15, 17, 18, 20, 21};

using vx::text1;
using vx::text2;

// Days are stored as text holding a number of f_JulianDayNumber. Text that is no number gives 0,
// which lies so far back that a waiting time counted from it has long run out.
std::int32_t setting_day(const char* name)
{
    return f_StrToIntDef(f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, name), 0);
}
void set_setting_day(const char* name, std::int32_t day)
{
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, name, std::to_string(day));
}

struct TToday {
    int Y, M, D;
};
TToday today()
{
    const auto& s = vx::gStartPages;
    // A year above 0 in the state replaces the clock, so the date-dependent notices can be run for
    // a chosen day.
    if (s.TodayYear > 0) return {s.TodayYear, s.TodayMonth, s.TodayDay};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1. The notice
    // dates below rely on calendar months 1 to 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The welcome text: the message with its first blank line made a line
// break (page 16 only).
std::string welcome(std::int64_t id, bool squeeze)
{
    std::string text = f_MeldText(id);
    if (squeeze) {
        const std::size_t at = text.find("\r\n\r\n");
        if (at != std::string::npos) text.replace(at, 4, "\r\n");
    }
    return text;
}

// --- click handlers --------------------------------------------------------

// The project's first page opens with its first field's text selected, so
// that a typed name replaces the default. Its host form keeps its edit
// between pages and remembers which control had the keys when it was last
// shown: that is given up first, or taking the same edit again would select
// nothing.
void goto_project_start_page()
{
    if (TvxForm* host = f_PageHostForm(f_StartPage())) host->ActiveControl = nullptr;
    P_GotoPage(f_StartPage(), false, false, f_StartPageArg());
}

void goto_start_page()
{
    goto_project_start_page();
    P_SetMainCaption(f_UserProductLine());
    WorkBegun = true;
}

// Goes on with the project already in memory: nothing is asked or loaded, and just the results are
// given up.
void new_project_from_start() // page 16
{
    P_InvalidateResults();
    goto_start_page();
}

void new_project_from_menu() // page 23
{
    // The changed project is replaced only when the user saved it or chose
    // to drop it; his way back leaves it on this page.
    if (ProjectModified && !f_SaveBeforeGoingOn(st[start_text::NewProject], 10020, 46)) return;
    // Messages still waiting after the question are handled before the project they may refer to
    // is replaced.
    vx::widgets::process_messages();
    P_LoadStartProject();
    // The new project no longer belongs to an exchange. With a mode above 0 and an exchange file
    // named, P_ProgrammEnde would save it into that file instead of asking the user.
    InterfaceMode = 0;
    P_UpdateHauptButtons(1); // the save button of the unchanged project
    P_UpdateHauptButtons(3);
    P_SetMainCaption(f_UserProductLine());
    goto_project_start_page();
    WorkBegun = true;
}

void close_current_and(std::uint8_t action)
{
    // The page is closed before the action runs, as the action may open another one; without a
    // current form the action runs alone.
    if (CurrentForm) CurrentForm->Close();
    P_AktiviereAktion(action);
}
void open_project() { close_current_and(45); }
void open_auto_saved() { close_current_and(48); }

void continue_with_project() // page 17
{
    WorkBegun = true;
    if (CurrentForm) CurrentForm->Close();
    // The conditions run from left to right, so the calculation starts only when the partner
    // interface is in use, the input check returns 0 and no progress is active. The results page
    // opens only after a successful calculation.
    if (f_WoskInterface() && f_CheckInput(true, true) == 0 && !f_ProgressActive() && f_ComputeAll(true, ""))
        P_GotoPage(page_id::Results, true, true);
}

// For both codes 0 means none. The page is switched first, so an action given along with it runs
// with the new page open.
void notice_button(std::uint8_t page, std::uint8_t action)
{
    if (page != 0) P_GotoPage(page, false, true);
    if (action != 0) P_AktiviereAktion(action, false);
}
// The codes are read at the click, not when the button is made, so StartNotice has to stay as
// filled while the panel is shown.
void notice_button1() { notice_button(StartNotice.Button1Page, StartNotice.Button1Action); }
void notice_button2() { notice_button(StartNotice.Button2Page, StartNotice.Button2Action); }

void flag_clicked(TDatSB&)
{
    const std::int32_t tag = LastButtonTag;
    // The tag is the language code that P_LanguageFlagsRow gave the button. The language already
    // in use is ignored, which spares a reload.
    if (tag <= 0 || tag == UserCfg.Sprache.Code) return;
    UserCfg.Sprache.Code = tag;
    P_LanguageChanged();
    // The rebuild comes after the language change, so that the captions and the choice of flags
    // follow the new code.
    P_RefreshPage(false, {});
}

void user_list()
{
    // The work list is a copy: the mark stays in UserList and can be replaced again after a change
    // of language.
    AwWorkList = UserList;
    if (!AwWorkList.empty()) {
        std::string& first = AwWorkList.front();
        const std::string mark = "$$NeuerBenutzer$$";
        // Each search starts at the front again, so the text put in must not contain the mark
        // itself.
        for (std::size_t at = first.find(mark); at != std::string::npos; at = first.find(mark))
            first.replace(at, mark.size(), text1(start_text::NewUser));
    }
}

void user_committed()
{
    // Stays set until PA_StartPage has handed it to f_AddUser and cleared it, so the next build of
    // that page knows of the change.
    UserChanged = true;
    if (!f_AddUser(true, 0)) return;
    // Noted before the two actions read the new user's configuration into UserCfg. Comparing
    // afterwards shows whether the language has to be loaded again; with both codes unchanged the
    // load is skipped.
    const std::int32_t language = UserCfg.Sprache.Code, dialect = UserCfg.Dialekt.Code;
    P_WriteLastUser(UserNo);
    P_AktiviereAktion(action_code::ReadUserConfig);
    P_AktiviereAktion(action_code::ReadUserConfigAgain);
    if (UserCfg.Sprache.Code != language || UserCfg.Dialekt.Code != dialect) P_LoadLanguage(true);
    P_SetMainCaption(f_UserProductLine());
}

void user_button(TvxForm& form, std::int32_t y, std::uint8_t action)
{
    // y comes by value, so the button leaves the caller's position alone and sits beside the user
    // row that is laid next, 4 pixels above its top and near the right edge.
    P_SpeedButton(&form, {.Top = y - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "Aw_User",
                          .Hint = st[start_text::Users],
                          .Action = action});
}

// The greetings of the feasts and the seasons among the notices.
void fill_greeting(vx::TStartNotice& n, std::int32_t no, int year, const std::string& product)
{
    switch (no) {
    case 311:
        n.Picture = "weihnacht";
        n.Text = "//Ein frohes und besinnliches Weihnachtsfest " + std::to_string(year) + " w\xFCnscht Ihnen//" +
                 "Ihr " + product + " Team";
        break;
    case 312:
        n.Picture = "neujahr";
        // The greeting is chosen on the last two days of December, so it names the coming year: on
        // 31 December 2024 it wishes well for 2025.
        n.Text = "//Einen guten Rutsch und ein erfolgreiches neues Jahr " + std::to_string(year + 1) +
                 " w\xFCnscht Ihnen//" + "Ihr " + product + " Team";
        break;
    // Numbers 301 to 304 are made in f_SelectStartNotice as 300 plus a third of the month, so
    // their order here has to follow March, June, September, December.
    case 301:
        n.Picture = "jz_fruehling";
        n.Text = "//Der Winter ist vorbei.//Jetzt kann es Fr\xFChling werden!";
        break;
    case 302:
        n.Picture = "jz_sommer";
        n.Text = "//Der Sommer hat begonnen!//L\xE4nger als heute werden die Tage nicht.";
        break;
    case 303:
        n.Picture = "jz_herbst";
        n.Text = "//Der Herbst hat begonnen,//und das Jahr ist schon fast wieder vorbei!";
        break;
    case 304:
        n.Picture = "jz_winter";
        n.Text = "//Der Winter hat begonnen!//Wir w\xFCnschen Ihnen: Schnee und Rodel gut!";
        break;
    default: break;
    }
}

// The notice record of a number.
void fill_notice(std::int32_t no, int year)
{
    // Only the fields a notice needs are set here. The caller has to clear the record first, or
    // buttons and logo of an earlier notice would stay.
    vx::TStartNotice& n = StartNotice;
    const std::string product = f_ProgramTitle(0);
    switch (no) {
    case 111:
        n.Picture = "liveupdate1";
        n.Title = "[@F+]" + text2(1465) + " - " + text2(1332);
        n.Text = f_MeldText(start_message::NewVersionAvailable);
        // The message carries %% where the web address belongs. The maker's own address goes
        // before the general homepage, and a text without the mark stays as it is.
        if (const std::size_t at = n.Text.find("%%"); at != std::string::npos)
            n.Text.replace(at, 2, vx::gEdition.MakerWeb.empty() ? f_HomepageURL() : vx::gEdition.MakerWeb);
        break;
    case 113:
        n.Picture = "liveupdate3";
        n.Title = "[@F+]" + text2(1465);
        n.Text = f_MeldText(start_message::UpdateAtNextStart);
        n.Button1Glyph = "SB_LiveUpdate";
        n.Button1Caption = text2(1466);
        n.Button1Action = action_code::ProgramUpdate;
        break;
    case 450:
        n.Picture = "PDF_ausdrucken";
        n.Title = "[@F+]Neu im Programm tolm-vorbex:";
        n.Text = "//Sie k\xF6nnen nach Abschluss einer Berechnung das Ergebnis direkt aus dem Programm als "
                 "PDF-Dokument erzeugen unabh\xE4ngig von einem PDF-Druckertreiber.//Dazu w\xE4hlen Sie im "
                 "Men\xFCpunkt \x84" "Drucken\x93 unter dem Punkt \x84" "Ausgabe\x93 in der Liste \x84PDF\x93 aus.";
        break;
    case 211:
        n.Picture = "portal";
        n.Logo = "tolm_portal";
        n.Title = "[@F+]NEU! Produktinformationen";
        n.Text = "Nutzen Sie die zus\xE4tzlichen Produktinformationen der Hersteller,//die  jetzt auch im "
                 "tolm-vorbex-Portal bereitstehen!";
        n.Button1Glyph = "SB_LoginInfo";
        n.Button1Caption = "Mehr Informationen f\xFCr Sie als Anwender...";
        n.Button1Action = action_code::PortalUserInfo;
        n.Button2Glyph = "SB_LoginBulb";
        n.Button2Caption = "Ein Beispiel...";
        n.Button2Action = action_code::PortalExample;
        break;
    case 201:
        n.Picture = "seminar";
        n.Logo = "tolm_seminare";
        n.Title = "[@F+]Alt gewohnt und doch ganz neu ...";
        n.Text = "Unsere Referenten bieten Grund-, Aufbau- und Erweiterungsseminare zur//"
                 "Schornsteinberechnung nach EN 13384 an - auch in Ihrer N\xE4he.";
        // With just the second button's caption set, the panel keeps the first button hidden.
        n.Button2Glyph = "SB_Internet";
        n.Button2Caption = "Aktuelle Termine im Internet";
        n.Button2Action = action_code::SeminarPage;
        break;
    case 202:
        n.Picture = "WQ_Seminare";
        n.Title = "[@F+]AKTUELLE SCHULUNGEN";
        n.Text = "Zweit\xE4giges Seminar zur EN 13384-1 und -2//am 27. und 28. Juli in M\xFCnchen mit unserem "
                 "Referenten.";
        n.Button2Glyph = "SB_Internet";
        n.Button2Caption = "Aktuelle Termine im Internet";
        n.Button2Action = action_code::SeminarDates;
        break;
    case 11:
        n.Picture = "pevra";
        n.Logo = "tolm_vorbex";
        n.Title = "[@F+]Gl\xFC" "ckwunsch!";
        n.Text = "Hier ist " + product + " in der neuen Version " + ProgramVersion + ".";
        n.Button1Glyph = "SB_Info";
        n.Button1Caption = "Versionsprotokoll ansehen";
        n.Button1Action = action_code::UpdateInfo;
        break;
    case 500:
        n.Picture = "noserv1";
        n.Title = "[@F+]Staubminderungseinrichtung";
        n.Text = "Wenn Sie eine Staubminderungseinrichtung in der Berechnung ber\xFC" "cksichtigen m\xF6"
                 "chten,//finden Sie neu dazu im Programm ein Dokument mit Hinweisen unter den "
                 "Men\xFCpunkten//\x84Konzeption der Anlage \x96 Zus\xE4tzliche Komponenten\x93 oder//"
                 "\x84Hilfe \x96 Wo finde ich\x93//oder direkt hier:";
        n.Button1Glyph = "SB_Internet";
        // The panel takes an empty caption as no button at all. The dot keeps the button visible,
        // and the panel then prints no text beside it.
        n.Button1Caption = ".";
        n.Button1Action = action_code::FineDustFilterInfo;
        break;
    default: fill_greeting(n, no, year, product); break;
    }
}

} // namespace

// Turns a valid calendar date into a running day number, so that differences count whole days
// across months and years: 1 January 1970 gives 2440587 and 29 April 2024 gives 2460429.
std::int32_t f_JulianDayNumber(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days d = sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                std::chrono::day{static_cast<unsigned>(day)}};
    // The Unix epoch is the Julian date 2440587.5: a day at 00:00 has the
    // integer part 2440587 + its days since the epoch.
    return static_cast<std::int32_t>(d.time_since_epoch().count() + 2440587);
}

std::int32_t f_LastRun()
{
    const std::string v = f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LastRun");
    // A missing value gives 1 and an unreadable one 0. Both lie far before any present day number,
    // so f_SelectStartNotice treats such a start as the first of the day.
    return v.empty() ? 1 : f_StrToIntDef(v, 0);
}

void P_SetLastRun(std::int32_t day) { set_setting_day("LastRun", day); }

// Needed before each filling, because fill_notice leaves the fields a notice does not use
// untouched.
void P_ClearStartNotice() { StartNotice = vx::TStartNotice{}; }

// Picks the notice for this start and fills StartNotice; 0 means none. The call has lasting
// effects: it stores the day of the run and of some notices and may show messages, so a second
// call on the same day can give another result.
std::int32_t f_SelectStartNotice()
{
    // Here the record is not cleared, so callers must go by the returned 0 and not by the content
    // of StartNotice.
    if (vx::edition_in({90, 100, 160, 31, 70, 110, 150}) || f_OemEdition() || ProgramEnding) return 0;
    P_ClearStartNotice();
    const TToday t = today();
    const int mmdd = t.M * 100 + t.D;
    // Dates become plain integers that compare in calendar order: 24 December 2024 gives mmdd 1224
    // and ymd 20241224.
    const int ymd = t.Y * 10000 + mmdd;
    const std::int32_t day = f_JulianDayNumber(t.Y, t.M, t.D);
    // Read before the new day is stored; the other way round the difference would be 0 on every
    // start.
    const bool firstOfDay = day - f_LastRun() > 0;
    if (firstOfDay) P_SetLastRun(day);

    auto& s = vx::gStartPages;
    bool interfaceAnswer = false;
    if (WoskIniMissing)
        interfaceAnswer = f_MeldOK(mkInformation, f_LanguageGerman() ? "Wosk-Kalkulation" : "Wosk Calculation", 10600);
    // An agreed interface message takes the place of the privacy message for this call. The
    // confirmation is kept in the state, so the question returns until it is agreed to and then
    // stays away until the state is reset.
    if (!interfaceAnswer && !s.PrivacyConfirmed && !f_Edition120())
        s.PrivacyConfirmed = f_MeldOK(mkInformation, text1(start_text::Information), 40006);

    // One number serves all the chances below; it is not drawn anew for each branch.
    const double r = StartRandom;
    std::int32_t no = 0;
    const std::int32_t portalDay = setting_day("Portal");
    const std::int32_t d = day - (portalDay == 0 ? day : portalDay);
    // The first branch that holds wins, so the order is the priority: update results come before
    // dated notices, and the greetings get their turn only when nothing above applies. A branch
    // that is passed over stores no day.
    if (LiveUpdateResult == 1) {
        no = 111;
    } else if (LiveUpdateResult == 3) {
        no = 113;
    } else if (firstOfDay && ymd > 20240429 && ymd <= 20240630 && r < 0.3) {
        no = 450;
    } else if (firstOfDay && f_LanguageGerman() && f_WerzCount() == 1 &&
               ((ymd <= 20141130 && d > 2) || (ymd <= 20141231 && d > 7) || (ymd <= 20151231 && d > 30))) {
        no = 211;
        set_setting_day("Portal", day);
    } else if (day - setting_day("Seminar") > 14) {
        no = 201;
        // Storing the day starts the wait again. Shown on day 2460429, the notice is due again
        // from day 2460444, the first with a difference above 14. With no day stored it is due at
        // once.
        set_setting_day("Seminar", day);
    } else if (day - setting_day("SeminarWQ") > 2 && ymd <= 20230726) {
        no = 202;
        set_setting_day("SeminarWQ", day);
    } else if (f_NewVersionInstalled()) {
        no = 11;
    } else if (r < 0.8 && mmdd >= 1223 && mmdd <= 1225) {
        no = 311;
    } else if (r < 0.8 && mmdd >= 1230 && mmdd <= 1231) {
        no = 312;
    } else if (r < 0.8 && t.M % 3 == 0 && (t.D == 21 || t.D == 22)) {
        // Integer division maps the month to the season: 21 June gives 6 / 3 = 2 and so 302, while
        // 21 December gives 304.
        no = 300 + t.M / 3;
    } else if (f_LanguageGerman() && firstOfDay && ymd > 20240800 && ymd <= 20241231 && r < 0.4) {
        // No date has the value 20240800, so the lower bound means from 1 August 2024 on.
        no = 500;
    }
    // Apart from the two update notices the texts are fixed German, so these editions drop them in
    // other languages. A day stored by the chosen branch stays stored.
    if (f_Edition120() && !f_LanguageGerman() && no != 111 && no != 113) no = 0;
    fill_notice(no, t.Y);
    return no;
}

// Counts the flag buttons the row will show: 14 of the 15 when the current language is among them,
// otherwise 15. PA_StartPage derives the page width from it.
std::int32_t f_OtherLanguageCount()
{
    std::int32_t n = 0;
    for (int l : kFlagLanguages)
        if (l != UserCfg.Sprache.Code) ++n;
    return n;
}

namespace {
constexpr std::int32_t kStartButtonHeight = 21; // px
} // namespace

void P_StartButtons(TvxForm& form, std::int32_t& y, std::int32_t column, bool startPage)
{
    bool autoSaved = false;
    // One existing file among the ten numbers is enough, and the search stops there.
    for (int i = 0; i <= 9 && !autoSaved; ++i) autoSaved = f_FileExists(f_AutoSaveFileName(i));
    struct Row {
        const char* Glyph;
        int Caption;
        std::int32_t Id;
        bool Shown;
        TRowProc Click;
    };
    // The new-project row differs by page: the start page keeps the project in memory, the menu
    // page first offers to save it and then loads the start project.
    const Row rows[] = {
        {"SB_Neu", 1761, 2110, true, startPage ? new_project_from_start : new_project_from_menu},
        {"SB_Open", 1972, 2120, true, open_project},
        {"SB_OpenLast", 1449, 2130, autoSaved, open_auto_saved},
    };
    for (const Row& r : rows) {
        // A row that is not shown takes no height, so the rows close up without a gap.
        if (!r.Shown) continue;
        // As high as the buttons' pictures: the rows, 4 pixels closer than
        // their height, stay apart.
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[r.Caption], .LinkId = r.Id},
                    {.Height = kStartButtonHeight, .OnExecute = r.Click, .Glyph = r.Glyph});
        y -= 4;
    }
}

void P_LanguageFlagsRow(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    // The row sets its own top and does not use the y it was given; on return y lies below the
    // separator.
    y = f_RowHeight();
    const int current = UserCfg.Sprache.Code;
    // The current flag stands left of the column and the buttons start at the column. For column
    // 16 the flag is at 120 and the buttons follow at 192, 228, 264.
    std::int32_t x = column * 12 - 72;
    // The code indexes the picture and name tables, so one outside the known languages shows no
    // current flag; the buttons still appear.
    if (current >= 1 && current <= kLanguageCount)
        P_AddPicture(&form, x, y, 32, 17, std::string(LanguageFlagPics[current]),
                     std::string(LanguageCodes[current]), false, vx::gForms.Colours.Page);
    // Counts the buttons placed, not the languages passed, so leaving out the current one makes no
    // gap.
    int k = 0;
    for (int i : kFlagLanguages) {
        if (i == current) continue;
        P_SpeedButton(&form, {.Top = y, .Left = column * 12 + 36 * k, .Glyph = std::string(LanguageFlagPics[i]),
                              .Hint = std::string(LanguageCodes[i]), .OnClick = flag_clicked, .Tag = i,
                              .Width = 36, .Height = 21});
        ++k;
    }
    y += f_LineHeight();
    P_NextRow(y);
    P_SeparatorRow(&form, y, column);
    P_HalfRow(y);
}

void P_StartNoticePanel(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    // This call also fills StartNotice, so it has to come before the record is read. Without a
    // notice nothing is drawn and y stays as it was.
    if (f_SelectStartNotice() <= 0) return;
    const vx::TStartNotice& n = StartNotice;
    // The panel hangs on the page's bottom edge. With h = 600 the picture starts at 408, the logo
    // at 410 and the text area at 430, whatever y the caller passes.
    const std::int32_t h = form.TargetClientHeight, w = form.TargetClientWidth;
    P_RowBand(&form, h - 193, h, clWhite, false);
    std::int32_t x = 0;
    // The picture and its frame end at the page's bottom.
    P_AddPicture(&form, x, h - 192, (column - 1) * 12 - 5, 190, ".L" + n.Picture, n.Picture, false, clWhite);
    x = column * 12;
    P_AddPicture(&form, x, h - 190, w - column * 12 - 2, 20, ".L" + n.Logo, "", false, clWhite);
    y = h - 170;
    if (!n.Title.empty()) {
        P_HalfRow(y);
        P_LabelRight(&form, y, column, n.Title);
        P_QuarterRow(y);
    } else {
        P_NextRow(y);
    }
    P_LabelRight(&form, y, column, n.Text);
    // The button rows have a fixed place three lines above the bottom, so the length of the notice
    // text does not move them.
    y = h - 3 * f_LineHeight() - 4;
    P_QuarterRow(y);
    const bool shown1 = !n.Button1Caption.empty();
    const std::string caption1 = n.Button1Caption == "." ? "" : n.Button1Caption;
    // The button gets a position of its own, 6 pixels higher, so that laying it leaves y where the
    // caption beside it belongs.
    std::int32_t by = y - 6;
    P_RowButton(&form, by, column,
                {.Layout = "0.P25", .Visible = shown1, .LinkId = n.Button1Id},
                {.OnExecute = notice_button1, .Glyph = n.Button1Glyph});
    P_LabelRight(&form, y, column + 3, caption1, shown1);
    P_HalfRow(y);
    P_QuarterRow(y);
    const bool shown2 = !n.Button2Caption.empty();
    by = y - 6;
    P_RowButton(&form, by, column,
                {.Layout = "0.P25", .Visible = shown2, .LinkId = n.Button2Id},
                {.OnExecute = notice_button2, .Glyph = n.Button2Glyph});
    P_LabelRight(&form, y, column + 3, n.Button2Caption, shown2);
}

void PA_StartPage(TvxForm& form)
{
    const bool flags = !f_Edition30() && !f_Edition31() && !f_SmallLayout();
    const std::int32_t lh = f_LineHeight();
    // The user row has a fixed top, three lines lower when the flags are shown, and does not
    // depend on the length of the welcome text.
    const std::int32_t userTop = flags ? 7 * lh : 4 * lh;
    std::int32_t column = 16;
    // Beyond eight other languages the page grows by 2 units for each: 14 of them give 12. With
    // eight or fewer, max keeps the width from shrinking.
    const std::int32_t extra = 2 * std::max(0, f_OtherLanguageCount() - 8);
    P_PageGeometry(form, -1, -1, vx::gForms.Metrics.PageWidth + 1 + extra, 27, column, true);
    std::int32_t y = 0;
    if (flags) P_LanguageFlagsRow(form, y, column);
    for (int g = 1; g <= 6; ++g) P_UpdateHauptButtons(g);
    ProjectPageActive = false;

    std::int64_t id;
    // The administration file decides first. Without it, number 0 means that no user is known and
    // the name is emptied; with shared settings the login of the administrator chooses the message
    // instead.
    if (f_UserAdminFile()) {
        id = 40005;
        UserName = f_UserName();
    } else if (!SharedSettingsMode) {
        id = UserNo == 0 ? 40001 : 40002;
        UserName = UserNo == 0 ? "" : f_UserName();
    } else {
        id = AdminLoggedIn ? 40001 : 40002;
        UserName = f_UserName();
    }
    // The text runs on a copy of y, since the next row is placed by userTop.
    std::int32_t wy = y;
    P_LabelRight(&form, wy, column, welcome(id, true));
    // When the user cannot be taken over, the number falls back to 0, and the checks below go by
    // that.
    if (!f_AddUser(UserChanged, 0)) UserNo = 0;

    y = userTop;
    if ((!SharedSettingsMode || AdminLoggedIn) && !f_LoginRequired() && UserNo >= 0) user_button(form, y, 8);
    CurrentUser.State = UserParam >= 0 || f_LoginRequired() ? 129 : 0;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[start_text::User], .Value = &CurrentUser, .OnCommit = user_committed,
                 .OnList = user_list, .LinkId = 2100});
    P_SeparatorRow(&form, y, column);
    P_StartButtons(form, y, column, true);
    P_StartNoticePanel(form, y, column);
    // Cleared at the end because f_AddUser above still needed it; a later build without a new
    // choice then passes false.
    UserChanged = false;
}

void PA_StartPageProject(TvxForm& form)
{
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, 64, 27, column, true);
    ProjectPageActive = false;
    const std::filesystem::path handed(StartFile);
    // The caption shows the name without folder and extension, while the label below keeps the
    // extension: for Haus.abc they show Haus and Haus.abc.
    PageCaptionOverride = text2(1967) + ": " + handed.stem().string();

    std::int64_t id;
    if (!SharedSettingsMode) {
        id = UserNo == 0 ? 40001 : 40002;
        UserName = UserNo == 0 ? "" : f_UserName();
    } else {
        // Here the administration file counts only with shared settings, unlike on PA_StartPage,
        // where it is asked first.
        id = f_UserAdminFile() ? 40005 : AdminLoggedIn ? 40001 : 40002;
        UserName = f_UserName();
    }
    std::int32_t y = 0;
    P_LabelRight(&form, y, column, welcome(id, false));
    y = 5 * f_LineHeight();
    if (!SharedSettingsMode || AdminLoggedIn) user_button(form, y, 0);
    CurrentUser.State =
        UserParam < 0 || vx::edition_in({90, 100, 110, 120, 121, 122, 150, 160}) ? 0 : 129;
    P_RowSelect(&form, y, column,
                {.Layout = "N.12", .Caption = st[start_text::User], .Value = &CurrentUser, .OnCommit = user_committed,
                 .OnList = user_list, .LinkId = 2100});
    P_HalfRow(y);
    P_SeparatorRow(&form, y, column);
    std::string file = handed.filename().string();
    if (InterfaceMode > 0) file += " (" + f_InterfaceKeyword(InterfaceMode) + ")";
    // The left label moves a copy of y, so the file name is laid on the same line.
    std::int32_t ly = y;
    P_LabelLeft(&form, ly, column, st[start_text::FileHandedOver]);
    P_LabelRight(&form, y, column, file);
    // Caption and picture tell whether a project was opened or a new one is begun; the click runs
    // continue_with_project in both cases.
    P_RowButton(&form, y, column,
                {.Layout = "N.P26",
                 .Caption = st[ProjectOpenedAtStart ? start_text::OpenProject : start_text::NewProject],
                 .LinkId = 2112},
                {.OnExecute = continue_with_project, .Glyph = ProjectOpenedAtStart ? "SB_Open" : "SB_Neu"});
    y -= 4;
    y = 13 * f_LineHeight();
    P_StartNoticePanel(form, y, column);
}

// Building this page already changes the project in memory: it writes the outlet preset and gives
// up the results.
void PA_NewProjectPage(TvxForm& form)
{
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 15, column, true);
    ProjectPageActive = false;
    std::int32_t y = 0;
    P_StartButtons(form, y, column, false);
    // The user's preset of the outlet regulation, as for the start project.
    TAuswahl& b = EDaten.KonzepE.BImSchVE.BImSchV_2010;
    b.Kind = UserCfg.BImSchV_Neu.Kind;
    b.State = UserCfg.BImSchV_Neu.State;
    b.Text = UserCfg.BImSchV_Neu.Text;
    // The two settings count in opposite directions: the user's code 2 becomes 1 in the project,
    // and any other code becomes 2. The record therefore cannot be copied whole.
    b.Code = UserCfg.BImSchV_Neu.Code == 2 ? 1 : 2;
    P_SeparatorRow(&form, y, column);
    P_LabelRight(&form, y, column, st[start_text::Note]);
    P_LabelRight(&form, y, column, f_MeldText(start_message::NewOrSavedProject));
    // The preset above may differ from what was calculated; with the mark at 0 the export at the
    // program end hands over no grade.
    ResultsValid = 0;
}

void P_RegisterStartPages()
{
    P_RegisterPageBuilder(page_id::Start, PA_StartPage);
    P_RegisterPageBuilder(page_id::StartProject, PA_StartPageProject);
    P_RegisterPageBuilder(page_id::NewProject, PA_NewProjectPage);
}
