// The login dialog on the recording backend: its texts in both languages,
// the names it offers, the answers of the check in the status line, the
// password cleared by choosing another user, and the modal loop of the
// start-up over hashed fixtures.
#include "shell/users/login_dialog.h"

#include "core/environment/environment_state.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/editions/editions.h"
#include "shell/window/actions.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "support/env_testing.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The commands the dispatcher received, in order.
std::vector<std::int32_t> action_codes()
{
    std::vector<std::int32_t> out;
    for (const auto& c : vx::gActions.Trace) out.push_back(c.Code);
    return out;
}

using namespace vx::widgets;

class LoginDialog : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::use_cheapest_password_hash(true);
        reset_application_state();
        set_backend(&backend);
    }
    void TearDown() override
    {
        vx::reset_login_state(); // the form goes while the backend is still set
        set_backend(nullptr);
        reset_application_state();
        ProgramRootTest::TearDown();
    }
    void plain_list(const std::vector<std::string>& users)
    {
        std::string text = "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;\r\n";
        for (const std::string& u : users) text += u + "\r\n";
        ASSERT_TRUE(vx::sys::write_file_atomic(f_CommonUserPath("vbx_USR.csv"), text));
        ASSERT_TRUE(f_LoadUserList());
    }
    TLoginPWForm& form()
    {
        P_CreateLoginForm();
        return *vx::gLogin.LoginPWForm;
    }
    static void type(TControl& target, const std::string& text)
    {
        for (char ch : text) deliver_key_press(target, ch);
    }
    TRecordingBackend backend;
};

TEST_F(LoginDialog, AFreshHomeSpeaksTheSystemsLanguage)
{
    // Without a user administration the dialog follows the system's language
    // found at the start, which is German unless the locale names another.
    struct Case {
        const char* lang;
        const char* code;
        const char* caption;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "DE", "tolm-vorbex - Anmeldung"},
        {"C", "DE", "tolm-vorbex - Anmeldung"},
        {"en_GB.UTF-8", "EN", "tolm-vorbex - Login"},
    };
    const auto kept = [](const char* name) {
        const char* v = std::getenv(name);
        return std::pair<bool, std::string>(v != nullptr, v ? v : "");
    };
    const auto restore = [](const char* name, const std::pair<bool, std::string>& v) {
        if (v.first)
            ::setenv(name, v.second.c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto all = kept("LC_ALL"), messages = kept("LC_MESSAGES"), lang = kept("LANG");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    plain_list({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ::setenv("LANG", c.lang, 1);
        vx::gUsers.LoginLanguage2.clear();
        ASSERT_TRUE(f_ProgrammStart0a());
        EXPECT_EQ(vx::gUsers.LoginLanguage2, c.code);
        TLoginPWForm& f = form();
        f.Activate();
        EXPECT_EQ(f.Caption(), c.caption);
        vx::reset_login_state();
    }
    restore("LC_ALL", all);
    restore("LC_MESSAGES", messages);
    restore("LANG", lang);
}

// Without users yet there is nothing to choose: the dialog says that a name
// is typed to set one up, in the language of the login.
TEST_F(LoginDialog, WithoutUsersItAsksForANewName)
{
    plain_list({});
    const std::pair<const char*, const char*> cases[] = {
        {"DE", "Noch ist kein Benutzer angelegt. Geben Sie Ihren\n\rNamen ein; mit OK wird er neu angelegt."},
        {"EN", "No user has been set up yet. Type your name:\n\rOK sets it up as a new user."},
    };
    for (const auto& [language, intro] : cases) {
        vx::gUsers.LoginLanguage2 = language;
        TLoginPWForm& f = form();
        f.Activate();
        EXPECT_EQ(f.StIntro.Caption(), intro) << language;
        EXPECT_FALSE(f.CbUserDrop.Enabled()) << "no list to open";
        // The drop button is drawn as the arrow of every drop-down box, not
        // as a letter.
        const auto calls = vx::widgets::TRecordingBackend::paint(f.CbUserDrop);
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.rfind("Polygon", 0) == 0; }))
            << ::testing::PrintToString(calls);
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                                 [](const std::string& c) { return c.rfind("TextOut", 0) == 0; }));
    }
}

TEST_F(LoginDialog, TextsInBothLanguages)
{
    struct Case {
        const char* language;
        const char* caption;
        const char* intro;
        const char* user;
        const char* password;
        const char* cancel;
        const char* missing;
        const char* nameWrong;
        const char* passwordWrong;
        const char* bothWrong;
    };
    const Case cases[] = {
        {"DE", "tolm-vorbex - Anmeldung",
         "Bitte w\xE4hlen Sie einen Benutzernamen aus der Liste\n\rund geben Sie das zugeh\xF6rige Kennwort an.",
         "Benutzername", "Kennwort", "Abbrechen", "Der Benutzername muss angegeben werden.",
         "Der Benutzername ist falsch.", "Das Kennwort ist falsch.", "Der Benutzername oder Kennwort ist falsch."},
        {"EN", "tolm-vorbex - Login",
         "Select a user name from the dropdown list\n\rand specify the appropriate password.", "User Name",
         "Password", "Cancel", "You must specify a user name.", "User name is not correct.",
         "Password is not correct.", "User name or Password is not correct."},
        {"FR", "tolm-vorbex - Login",
         "Select a user name from the dropdown list\n\rand specify the appropriate password.", "User Name",
         "Password", "Cancel", "You must specify a user name.", "User name is not correct.",
         "Password is not correct.", "User name or Password is not correct."},
    };
    plain_list({vx::user_list_line(1, "ANNA")});
    for (const Case& c : cases) {
        vx::gUsers.LoginLanguage2 = c.language;
        TLoginPWForm& f = form();
        f.Activate();
        EXPECT_EQ(f.Caption(), c.caption) << c.language;
        EXPECT_EQ(f.StIntro.Caption(), c.intro);
        EXPECT_TRUE(f.CbUserDrop.Enabled()) << "a name to choose";
        EXPECT_EQ(f.LbUser.Caption(), c.user);
        EXPECT_EQ(f.LbPW.Caption(), c.password);
        EXPECT_EQ(f.BtOk.Caption(), "OK");
        EXPECT_EQ(f.BtCancel.Caption(), c.cancel);
        EXPECT_EQ(f.StatusNameMissing, c.missing);
        EXPECT_EQ(f.StatusNameWrong, c.nameWrong);
        EXPECT_EQ(f.StatusPasswordWrong, c.passwordWrong);
        EXPECT_EQ(f.StatusBothWrong, c.bothWrong);
        EXPECT_EQ(f.Width(), 503);
        EXPECT_EQ(f.Height(), 335);
        EXPECT_EQ(f.Left(), (1280 - 503) / 2) << "centred";
    }
}

TEST_F(LoginDialog, OffersTheListsNamesAtMostSixteenAtOnce)
{
    std::vector<std::string> users;
    for (int n = 1; n <= 20; ++n) users.push_back(vx::user_list_line(n, "U" + std::to_string(n)));
    plain_list(users);
    TLoginPWForm& f = form();
    f.Activate();
    EXPECT_EQ(f.Items.size(), 20u);
    EXPECT_EQ(f.DropDownCount, 16);
    f.ToggleUserList();
    EXPECT_TRUE(f.CbUserList.Visible());
    EXPECT_EQ(f.CbUserList.Height(), 16 * 17 + 2);
    f.ChooseUser(2);
    EXPECT_EQ(f.CbUser.Text(), "U3");
    EXPECT_FALSE(f.CbUserList.Visible());

    plain_list({vx::user_list_line(1, "ANNA"), vx::user_list_line(2, "BERT")});
    vx::gLogin.LoginNames.clear();
    f.Activate();
    EXPECT_EQ(f.DropDownCount, 2);

    // With the administration file the box offers the active names only when
    // the option asks for the list; typed names are still checked.
    vx::gEdition.CustomerNo = "4711";
    ASSERT_TRUE(vx::sys::write_file_atomic(vx::user_admin_file_path(),
                                           vx::make_user_admin_file({"0;ADMIN;chef", "1;1;ANNA;", "0;2;BERT;"})));
    ASSERT_TRUE(f_LoadUserList());
    vx::gLogin.LoginNames.clear();
    f.Activate();
    EXPECT_TRUE(f.Items.empty());
    EXPECT_EQ(vx::gLogin.LoginNames, (std::vector<std::string>{"ANNA", "BERT"}));
    EXPECT_FALSE(f.EdPW.Visible()) << "no passwords asked";
    vx::gUsers.MitBenutzerlisteCopy.Code = 2;
    f.Activate();
    EXPECT_EQ(f.Items, std::vector<std::string>{"ANNA"});
}

// Every refusal of a given name shows one status text, whatever was wrong:
// the line never tells a wrong name from a wrong password, nor whether a
// password typed with an unknown name is the administrator's. A name that
// shows nothing (blanks, a tab, control characters) was not given: the line
// asks for it and the name box has the focus again. Neither logs in, with
// either list.
TEST_F(LoginDialog, EveryRefusalShowsOneStatusTextAndAMissingNameIsAskedFor)
{
    const std::string refused = "Der Benutzername oder Kennwort ist falsch.";
    const std::string missing = "Der Benutzername muss angegeben werden.";
    struct Case {
        const char* list; // "admin": the administration file, else the plain list
        std::string name;
        const char* password;
        const std::string* status; // nullptr: logs in
    };
    const Case cases[] = {
        {"admin", "ANNA", "falsch", &refused},         // a wrong password
        {"admin", "HANNAH", "falsch", &refused},       // an unknown name, another password
        {"admin", "HANNAH", "chef", &refused},         // an unknown name with the administrator's password
        {"admin", "", "chef", &missing},               // nothing typed
        {"admin", " ", "", &missing},                  // blank
        {"admin", "\t", "chef", &missing},             // a tab
        {"admin", std::string("\x01\x1F", 2), "", &missing}, // control characters only
        {"admin", "ANNA", "anna1", nullptr},
        {"plain", "", "", &missing},
        {"plain", " ", "", &missing},
        {"plain", "  \t ", "", &missing},
        {"plain", std::string("\x7F", 1), "", &missing},
        {"plain", "AN\nNA", "", &refused},             // a control character inside a listed name
        {"plain", "AN;NA", "", &refused},              // the list's field separator
        {"plain", "BERT", "nein", &refused},           // a valid name, a wrong password
        {"plain", "CARL", "x", &refused},              // no password set, one typed
        {"plain", "CARL", "", nullptr},                // no password set, none typed
        {"plain", "BERT", "bert1", nullptr},
    };
    vx::gEdition.CustomerNo = "4711";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " [" + c.name + "] / " + c.password);
        const bool admin = std::string(c.list) == "admin";
        const std::string adminFile = vx::user_admin_file_path();
        std::filesystem::remove(adminFile);
        if (admin) {
            ASSERT_TRUE(vx::sys::write_file_atomic(
                adminFile, vx::make_user_admin_file({"1;ADMIN;chef", "1;1;ANNA;anna1"})));
            ASSERT_TRUE(f_LoadUserList());
            vx::gUsers.MitBenutzerlisteCopy.Code = 2;
        } else {
            EditionCode = 160;
            plain_list({vx::user_list_line(1, "ANNA"), vx::user_list_line(2, "BERT") + ";" + vx::hash_password("bert1"),
                        vx::user_list_line(3, "CARL") + ";"});
        }
        vx::gUsers.LoginLanguage2 = "DE";
        vx::gLogin.LoginNames.clear();
        UserName.clear();
        TLoginPWForm& f = form();
        f.Activate();
        f.CbUser.SetText(c.name);
        f.EdPW.SetText(c.password);
        f.EdPW.SetFocus(); // as after typing the password
        f.BtOkClick();
        EXPECT_EQ(PasswordInput.Text, "") << "the typed password is wiped";
        EXPECT_EQ(f.EdPW.Text(), "");
        if (c.status == nullptr) {
            EXPECT_EQ(f.ModalResult, 1);
            EXPECT_EQ(UserName, c.name);
            continue;
        }
        EXPECT_EQ(f.ModalResult, 0) << "the dialog stays open";
        EXPECT_EQ(f.StStatus.Caption(), *c.status);
        EXPECT_EQ(UserName, "") << "a refused name is nobody's login";
        if (c.status == &missing) {
            EXPECT_EQ(f.ActiveControl, &f.CbUser) << "the name is typed next";
        }
    }
    EditionCode = 0;
}

TEST_F(LoginDialog, StatusLineClearsAndTheAdministrationLineNumbersTheUser)
{
    vx::gEdition.CustomerNo = "4711";
    ASSERT_TRUE(vx::sys::write_file_atomic(vx::user_admin_file_path(),
                                           vx::make_user_admin_file({"1;ADMIN;chef", "1;1;ANNA;anna1"})));
    ASSERT_TRUE(f_LoadUserList());
    vx::gUsers.LoginLanguage2 = "DE";
    vx::gUsers.MitBenutzerlisteCopy.Code = 2;
    TLoginPWForm& f = form();
    f.Activate();
    f.CbUser.SetText("ANNA");
    f.EdPW.SetText("falsch");
    f.BtOkClick();
    EXPECT_EQ(f.ModalResult, 0);
    // Typing clears the status line.
    type(f.EdPW, "x");
    EXPECT_EQ(f.StStatus.Caption(), "");

    f.CbUser.SetText("anna");
    f.EdPW.SetText("anna1");
    f.BtOkClick();
    EXPECT_EQ(f.ModalResult, 1);
    EXPECT_EQ(UserName, "anna");
    EXPECT_EQ(UserNo, 1) << "field 2 of the user's line";
    EXPECT_EQ(PasswordInput.Text, "");
    const auto& asked = action_codes();
    EXPECT_NE(std::find(asked.begin(), asked.end(), 39), asked.end());
    EXPECT_EQ(asked.back(), 41);
}

TEST_F(LoginDialog, ChoosingAnotherUserClearsThePassword)
{
    EditionCode = 160;
    plain_list({vx::user_list_line(1, "ANNA") + ";", vx::user_list_line(2, "BERT") + ";"});
    TLoginPWForm& f = form();
    f.ShowForm(); // activates it
    f.ChooseUser(0);
    EXPECT_EQ(UserName, "ANNA");
    EXPECT_EQ(f.ActiveControl, &f.EdPW) << "a listed name moves on to the password";
    type(f, "geheim");
    EXPECT_EQ(f.EdPW.Text(), "geheim");
    f.StStatus.SetCaption("Das Kennwort ist falsch.");
    f.ChooseUser(1);
    EXPECT_EQ(UserName, "BERT");
    EXPECT_EQ(f.EdPW.Text(), "");
    EXPECT_EQ(f.StStatus.Caption(), "");
    EXPECT_EQ(UserNo, 2);
    // The password box shows stars only.
    f.EdPW.SetText("abc");
    bool clear = false;
    for (const std::string& call : TRecordingBackend::paint(f.EdPW)) clear = clear || call.find("abc") != std::string::npos;
    EXPECT_FALSE(clear);
}

TEST_F(LoginDialog, StartUpShowsTheDialogUntilSomebodyLogsIn)
{
    EditionCode = 160;
    plain_list({vx::user_list_line(1, "ANNA") + ";" + vx::hash_password("anna1")});
    // First a wrong password, then the right one, typed into the boxes.
    backend.ModalSteps = {
        [](TForm& f) {
            EXPECT_TRUE(LoginDialogUp) << "page forms wait while the dialog is up";
            type(f, "ANNA"); // a listed name moves the focus on to the password
            type(f, "nein");
            deliver_key_down(f, kKeyReturn, 0);
        },
        [](TForm& f) {
            EXPECT_EQ(static_cast<TLoginPWForm&>(f).StStatus.Caption(), "User name or Password is not correct.");
            type(f, "anna1");
            deliver_key_down(f, kKeyReturn, 0);
        },
    };
    EXPECT_TRUE(f_ShowLoginDialog());
    EXPECT_EQ(UserName, "ANNA");
    EXPECT_EQ(UserNo, 1);
    EXPECT_FALSE(form().Shown);
    EXPECT_FALSE(LoginDialogUp);

    // Return on an empty name: the dialog stays, asks for the name and the
    // keys go on into the name box.
    UserName.clear();
    backend.ModalSteps = {
        [](TForm& f) {
            auto& login = static_cast<TLoginPWForm&>(f);
            deliver_key_down(f, kKeyReturn, 0);
            EXPECT_EQ(login.ModalResult, 0);
            EXPECT_EQ(login.StStatus.Caption(), "You must specify a user name.");
            type(f, "ANNA");
            EXPECT_EQ(login.CbUser.Text(), "ANNA");
            type(f, "anna1");
            deliver_key_down(f, kKeyReturn, 0);
        },
    };
    EXPECT_TRUE(f_ShowLoginDialog());
    EXPECT_EQ(UserName, "ANNA");

    // A blank name is refused and the dialog comes back; nobody logs in.
    UserName.clear();
    backend.ModalSteps = {
        [](TForm& f) {
            type(f, " ");
            deliver_key_down(f, kKeyReturn, 0);
            EXPECT_EQ(static_cast<TLoginPWForm&>(f).ModalResult, 0);
            deliver_click(static_cast<TLoginPWForm&>(f).BtCancel);
        },
    };
    EXPECT_FALSE(f_ShowLoginDialog());
    EXPECT_EQ(UserName, "");

    // Cancel ends the start.
    UserName.clear();
    backend.ModalSteps = {[](TForm& f) { deliver_click(static_cast<TLoginPWForm&>(f).BtCancel); }};
    EXPECT_FALSE(f_ShowLoginDialog());
    EXPECT_TRUE(form().Cancelled);
    // Closed by the window system: as Cancel, never an endless loop.
    backend.ModalSteps.clear();
    EXPECT_FALSE(f_ShowLoginDialog());
    // Without a window system nobody logs in.
    set_backend(nullptr);
    EXPECT_FALSE(f_ShowLoginDialog());
    set_backend(&backend);
}

} // namespace
