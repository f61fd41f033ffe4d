#include "shell/users/login_dialog.h"

#include "core/environment/environment_state.h"
#include "core/ids/action_codes.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/widgets/application.h"
#include "shell/editions/editions.h"
#include "shell/window/actions.h"
#include "shell/window/main_buttons.h"
#include "shell/users/users.h"
#include "texts/languages/languages.h"
#include "ui/forms/forms_state.h"
#include "ui/page_switch.h"

#include <algorithm>

using namespace vx::widgets;

namespace vx {

TLoginState gLogin;

void reset_login_state()
{
    gLogin.LoginPWForm.reset();
    gLogin.LoginNames.clear();
}

int login_name_position(const std::string& name)
{
    for (std::size_t i = 0; i < gLogin.LoginNames.size(); ++i)
        if (same_user_name(gLogin.LoginNames[i], name)) return static_cast<int>(i);
    return -1;
}

} // namespace vx

namespace {

constexpr int kMaxDropDownLines = 16;
constexpr int kListLineHeight = 17;

struct TLoginTexts {
    const char* caption;
    const char* intro;
    // The intro of an installation without users yet: a name is typed.
    const char* introFirst;
    const char* user;
    const char* password;
    const char* ok;
    const char* cancel;
    const char* nameMissing;
    const char* nameWrong;
    const char* passwordWrong;
    const char* bothWrong;
};

// The dialog's own texts (CP1252).
constexpr TLoginTexts kGerman{"tolm-vorbex - Anmeldung",
                              "Bitte w\xE4hlen Sie einen Benutzernamen aus der Liste\n\r"
                              "und geben Sie das zugeh\xF6rige Kennwort an.",
                              "Noch ist kein Benutzer angelegt. Geben Sie Ihren\n\r"
                              "Namen ein; mit OK wird er neu angelegt.",
                              "Benutzername",
                              "Kennwort",
                              "OK",
                              "Abbrechen",
                              "Der Benutzername muss angegeben werden.",
                              "Der Benutzername ist falsch.",
                              "Das Kennwort ist falsch.",
                              "Der Benutzername oder Kennwort ist falsch."};
constexpr TLoginTexts kEnglish{"tolm-vorbex - Login",
                               "Select a user name from the dropdown list\n\r"
                               "and specify the appropriate password.",
                               "No user has been set up yet. Type your name:\n\r"
                               "OK sets it up as a new user.",
                               "User Name",
                               "Password",
                               "OK",
                               "Cancel",
                               "You must specify a user name.",
                               "User name is not correct.",
                               "Password is not correct.",
                               "User name or Password is not correct."};

TFont dialog_font()
{
    TFont f;
    f.Name = "Tahoma";
    f.Size = 10; // 13 pixels
    return f;
}

bool german() { return vx::gUsers.LoginLanguage2 == "DE"; }

void rebuild_current_page() { P_RefreshPage(false, {}); }

} // namespace

// ---- controls ---------------------------------------------------------------------------

void TLoginPasswordEdit::Paint(TCanvas& canvas)
{
    const std::string typed = text_;
    text_.assign(typed.size(), '*');
    TEdit::Paint(canvas);
    text_ = typed;
    std::string wiped = typed;
    vx::wipe_text(wiped);
}

namespace {
// Return confirms and Escape cancels the dialog from either field.
bool dialog_key(TLoginPWForm& form, int& key)
{
    if (key != kKeyReturn && key != kKeyEscape) return false;
    const bool ok = key == kKeyReturn;
    key = 0;
    if (ok)
        form.BtOkClick();
    else
        form.BtCancelClick();
    return true;
}
} // namespace

void TLoginPasswordEdit::KeyDown(int& key, std::uint8_t shift)
{
    if (dialog_key(Form, key)) return;
    if (key == kKeyTab) {
        key = 0;
        if (!Form.CbUser.SetFocus()) return;
        Form.Invalidate();
        return;
    }
    TEdit::KeyDown(key, shift);
}

void TLoginPasswordEdit::KeyPress(char& ch)
{
    if (ch == '\r' || ch == 27 || ch == '\t') return; // handled as keys
    TEdit::KeyPress(ch);
}

void TLoginPasswordEdit::MouseDown(TMouseButton, std::uint8_t, int, int) { SetFocus(); }

void TLoginNameEdit::KeyDown(int& key, std::uint8_t shift)
{
    if (dialog_key(Form, key)) return;
    if (key == kKeyTab) {
        key = 0;
        if (Form.EdPW.Visible()) Form.EdPW.SetFocus();
        return;
    }
    if (key == kKeyDown && (shift & ssAlt)) {
        key = 0;
        Form.ToggleUserList();
        return;
    }
    TEdit::KeyDown(key, shift);
}

void TLoginNameEdit::KeyPress(char& ch)
{
    if (ch == '\r' || ch == 27 || ch == '\t') return;
    TEdit::KeyPress(ch);
}

void TLoginNameEdit::MouseDown(TMouseButton, std::uint8_t, int, int) { SetFocus(); }

void TLoginStaticText::Paint(TCanvas& canvas)
{
    canvas.Font = Font();
    std::string rest = Caption();
    int y = 0;
    const int h = canvas.TextHeight("Xg");
    while (true) {
        const std::size_t lf = rest.find('\n');
        std::string line = rest.substr(0, lf);
        std::erase(line, '\r');
        canvas.TextOut(0, y, line);
        if (lf == std::string::npos) break;
        rest.erase(0, lf + 1);
        y += h;
    }
    TControl::Paint(canvas);
}

// ---- form ---------------------------------------------------------------------------------

TLoginPWForm::TLoginPWForm()
{
    BorderStyle = TBorderStyle::Dialog;
    SetCaption("Login");
    SetBounds(0, 0, 503, 335);
    SetVisible(false);
    const TFont font = dialog_font();
    for (TControl* c : std::initializer_list<TControl*>{this, &Image1, &StIntro, &LbUser, &CbUser, &CbUserDrop,
                                                        &CbUserList, &LbPW, &EdPW, &BtOk, &BtCancel, &StStatus})
        c->SetFont(font);
    PnTop.SetBounds(0, 0, 503, 73);
    PnTop.SetColor(clWhite);
    TFont title = font;
    title.Size = 18;
    title.Style = static_cast<std::uint8_t>(TFontStyle::Bold);
    Image1.SetFont(title);
    Image1.SetBounds(24, 15, 281, 50);
    Image1.SetCaption(f_ProgramTitle(1));
    StIntro.SetBounds(166, 88, 315, 58);
    LbUser.SetBounds(8, 155, 151, 21);
    LbUser.Alignment = TAlignment::Right;
    CbUser.SetBounds(168, 152, 225 - 18, 24);
    CbUserDrop.SetBounds(168 + 225 - 18, 152, 18, 24);
    CbUserDrop.Flat = false;
    // The drop button shows the downward arrow of every drop-down box.
    CbUserDrop.OnPaint = [this](TCanvas& canvas) {
        const int cx = CbUserDrop.Width() / 2, cy = CbUserDrop.Height() / 2;
        canvas.PenColor = CbUserDrop.Enabled() ? clBtnText : clGrayText;
        canvas.BrushColor = canvas.PenColor;
        canvas.Polygon({{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}});
    };
    CbUserDrop.OnClick = [this] { ToggleUserList(); };
    CbUserList.SetVisible(false);
    CbUserList.OnMeasureItem = [](int) { return kListLineHeight; };
    CbUserList.OnDrawItem = [this](TCanvas& canvas, int index, const TRect& rect, bool selected) {
        canvas.BrushColor = selected ? clHighlight : clWindow;
        canvas.FillRect(rect);
        canvas.Font = CbUserList.Font();
        if (selected) canvas.Font.Color = clHighlightText;
        if (index >= 0 && static_cast<std::size_t>(index) < Items.size())
            canvas.TextOut(rect.Left + 3, rect.Top + 1, Items[std::size_t(index)]);
    };
    CbUserList.OnClick = [this] { ChooseUser(CbUserList.ItemIndex()); };
    CbUser.OnChange = [this] { CbUserChange(); };
    LbPW.SetBounds(8, 197, 151, 21);
    LbPW.Alignment = TAlignment::Right;
    EdPW.SetBounds(168, 195, 225, 22);
    EdPW.OnChange = [this] { EdPWChange(); };
    BtOk.SetBounds(166, 251, 75, 25);
    BtOk.Flat = false;
    BtOk.OnClick = [this] { BtOkClick(); };
    BtCancel.SetBounds(247, 251, 75, 25);
    BtCancel.Flat = false;
    BtCancel.OnClick = [this] { BtCancelClick(); };
    StStatus.SetBounds(166, 302, 329, 35);
    ActiveControl = &CbUser;
}

TLoginPWForm::~TLoginPWForm() = default;

void TLoginPWForm::Activate()
{
    // 1. Centre the form; the texts of the login language.
    const TPoint screen = backend() ? backend()->screen_size() : TPoint{1280, 1024};
    SetBounds((screen.X - Width()) / 2, (screen.Y - Height()) / 2, Width(), Height());
    const TLoginTexts& t = german() ? kGerman : kEnglish;
    SetCaption(t.caption);
    StIntro.SetCaption(t.intro);
    LbUser.SetCaption(t.user);
    LbPW.SetCaption(t.password);
    BtOk.SetCaption(t.ok);
    BtCancel.SetCaption(t.cancel);
    StatusNameMissing = t.nameMissing;
    StatusNameWrong = t.nameWrong;
    StatusPasswordWrong = t.passwordWrong;
    StatusBothWrong = t.bothWrong;
    // 2. Empty boxes and status line.
    CbUser.OnChange = nullptr;
    CbUser.SetText(vx::gUsers.PreselectedName);
    CbUser.OnChange = [this] { CbUserChange(); };
    EdPW.SetText("");
    StStatus.SetCaption("");
    Items.clear();
    CbUserList.Clear();
    CbUserList.SetVisible(false);
    // 3./4. The names offered.
    const bool admin = f_UserAdminFile();
    for (std::size_t i = 1; i < UserList.size(); ++i) {
        const std::string& line = UserList[i];
        const std::string name = f_SemiField(line, admin ? 3 : 7);
        if (name.empty()) continue;
        LoginNames.push_back(name);
        if (admin) {
            const std::string active = vx::trim_blanks(f_SemiField(line, 1));
            const bool on = active == "1" || f_SameTextUpper(active, "TRUE");
            if (vx::gUsers.MitBenutzerlisteCopy.Code == 2 && on) Items.push_back(name);
        } else {
            Items.push_back(name);
        }
    }
    // Nothing to choose from: the box is for typing a new name.
    if (Items.empty()) StIntro.SetCaption(t.introFirst);
    CbUserDrop.SetEnabled(!Items.empty());
    EdPW.SetVisible(!admin || AdminFlagOfList);
    LbPW.SetVisible(EdPW.Visible());
    // 5. Lines of the drop-down list, focus, cancelled flag.
    DropDownCount = std::min<int>(static_cast<int>(LoginNames.size()), kMaxDropDownLines);
    for (std::size_t i = 0; i < Items.size(); ++i) CbUserList.AddLine();
    CbUser.SetFocus();
    Cancelled = false;
    ModalResult = 0;
}

void TLoginPWForm::ToggleUserList()
{
    if (CbUserList.Visible() || Items.empty()) {
        CbUserList.SetVisible(false);
        return;
    }
    const int lines = std::max(1, std::min<int>(DropDownCount, static_cast<int>(Items.size())));
    CbUserList.SetBounds(CbUser.Left(), CbUser.Top() + CbUser.Height(), 225, lines * kListLineHeight + 2);
    CbUserList.SetVisible(true);
    CbUserList.SetFocus();
}

void TLoginPWForm::ChooseUser(int index)
{
    CbUserList.SetVisible(false);
    CbUser.SetFocus();
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) return;
    CbUser.SetText(Items[std::size_t(index)]);
}

void TLoginPWForm::BtOkClick()
{
    ModalResult = 1;
    UserName = CbUser.Text();
    UserNo = vx::login_name_position(UserName) + 1;
    PasswordInput.Text = EdPW.Text();
    // A name that shows nothing was not given: the status line asks for it.
    // One that holds a control character or a field separator of the list is
    // nobody's: it is refused like a wrong name.
    const bool missing = !vx::user_name_shows(UserName);
    const std::int32_t answer = !missing && vx::user_name_allowed(UserName) ? f_CheckLogin() : -1;
    // The typed password is not kept beyond its check.
    vx::wipe_text(PasswordInput.Text);
    EdPW.OnChange = nullptr;
    EdPW.SetText("");
    EdPW.OnChange = [this] { EdPWChange(); };
    if (answer < 0) {
        ModalResult = 0;
        UserName.clear(); // a refused name is nobody's login
        // One text for every refusal: the status line never tells which
        // half was wrong, nor whether a password is the administrator's.
        StStatus.SetCaption(missing ? StatusNameMissing : StatusBothWrong);
        if (missing) CbUser.SetFocus();
        return;
    }
    const std::int32_t language = UserCfg.Sprache.Code;
    // The user number is the number of the user's line, never its position.
    for (std::size_t i = 1; i < UserList.size(); ++i) {
        const bool admin = f_UserAdminFile();
        if (!vx::same_user_name(f_SemiField(UserList[i], admin ? 3 : 7), UserName)) continue;
        UserNo = f_StrToIntDef(vx::trim_blanks(f_SemiField(UserList[i], admin ? 2 : 1)), UserNo);
        break;
    }
    f_AddUser(false, 0);
    P_AktiviereAktion(action_code::ReadUserConfig);
    if (UserCfg.Sprache.Code != language || AdminLoggedIn) P_LoadLanguage(true);
    P_AktiviereAktion(action_code::SaveUserConfigSilently);
    for (int g = 1; g <= 6; ++g) P_UpdateHauptButtons(g);
    rebuild_current_page();
    Close();
}

void TLoginPWForm::BtCancelClick()
{
    Cancelled = true;
    ModalResult = 2;
    Close();
}

void TLoginPWForm::CbUserChange()
{
    UserName = CbUser.Text();
    if (!vx::trim_blanks(EdPW.Text()).empty()) {
        UserNo = vx::login_name_position(UserName) + 1;
        EdPW.SetText("");
        StStatus.SetCaption("");
        rebuild_current_page();
    }
    if (vx::login_name_position(UserName) >= 0 && !f_UserAdminFile() && EdPW.Visible()) EdPW.SetFocus();
}

void TLoginPWForm::EdPWChange() { StStatus.SetCaption(""); }

void TLoginPWForm::DoClose(bool& allow)
{
    (void)allow;
    // Closed by the window system without an answer: as Cancel.
    if (ModalResult == 0) Cancelled = true;
}

// ---- start-up -------------------------------------------------------------------------------

void P_CreateLoginForm()
{
    if (!vx::gLogin.LoginPWForm) vx::gLogin.LoginPWForm = std::make_unique<TLoginPWForm>();
}

bool f_ShowLoginDialog()
{
    P_CreateLoginForm();
    TLoginPWForm& form = *vx::gLogin.LoginPWForm;
    form.Cancelled = false;
    form.Shown = true;
    LoginDialogUp = true; // page forms wait until the dialog is done
    // Without a window system nobody could answer: nobody logs in.
    if (!backend()) {
        form.Shown = false;
        LoginDialogUp = false;
        return false;
    }
    do {
        show_modal(form);
        if (form.Visible()) form.Hide();
    } while (!vx::user_name_allowed(UserName) && !form.Cancelled && !gApplication.Terminated);
    form.Shown = false;
    LoginDialogUp = false;
    return !form.Cancelled && vx::user_name_allowed(UserName);
}
