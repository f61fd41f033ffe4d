// User accounts: the user list file and its first start, the last user,
// registering and renaming, the current user at start, the password hashes
// and the migration of clear passwords, and the login check over hashed
// fixtures of both lists.
#include "core/ids/page_ids.h"
#include "shell/users/users.h"
#include "shell/users/users_page.h"

#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "shell/window/actions.h"
#include "support/env_testing.h"
#include "core/environment/environment_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "texts/texts_state.h"
#include "shell/run/installation.h"
#include "texts/testing/synthetic_texts.h"
#include "core/state/reset_all_state.h"
#include "core/environment/folders.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

// The commands the dispatcher received, in order.
std::vector<std::int32_t> action_codes()
{
    std::vector<std::int32_t> out;
    for (const auto& c : vx::gActions.Trace) out.push_back(c.Code);
    return out;
}

using vx::testing::slurp;

class Users : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::use_cheapest_password_hash(true);
        P_StartLog(true);
    }
    std::string list_path() { return f_CommonUserPath("vbx_USR.csv"); }
    void write_list(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        ASSERT_TRUE(vx::sys::write_file_atomic(list_path(), text));
    }
    // The administration file of customer 4711 written from plain lines.
    void write_admin_file(const std::vector<std::string>& lines)
    {
        vx::gEdition.CustomerNo = "4711";
        ASSERT_TRUE(vx::sys::write_file_atomic(vx::user_admin_file_path(), vx::make_user_admin_file(lines)));
    }
    std::string protocol() { return slurp(vx::protocol_file_path()); }
};

TEST_F(Users, FirstStartCreatesTheListAndReadsTheLastUser)
{
    ASSERT_FALSE(vx::sys::is_file(list_path()));
    EXPECT_TRUE(f_SetCurrentUser());
    EXPECT_EQ(slurp(list_path()), "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;\r\n");
    // "LastUser" is empty: user 1, whose line does not exist, falls back to 0.
    EXPECT_EQ(UserNo, 0);
    EXPECT_EQ(UserName, "");
    EXPECT_NE(protocol().find("P_ReadLocalUser=\r\nP_ReadLocalUser Zahl=1\r\n"), std::string::npos) << protocol();

    const std::pair<const char*, std::int32_t> cases[] = {{"", 1}, {"abc", 0}, {"3", 3}, {" 7 ", 7}};
    for (const auto& [text, n] : cases) {
        ASSERT_TRUE(f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LastUser", text));
        EXPECT_EQ(P_ReadLocalUser(), n) << text;
    }
    P_WriteLastUser(12);
    EXPECT_EQ(P_ReadLocalUser(), 12);
}

TEST_F(Users, AListThatCannotBeCreatedStopsTheStart)
{
    // A folder where the list should be: the list cannot be written.
    std::filesystem::create_directories(list_path());
    EXPECT_FALSE(f_SetCurrentUser());
    EXPECT_TRUE(vx::gUsers.UserListCreateFailed) << "stage 0a shows no second message";
}

TEST_F(Users, CurrentUserAtStart)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;ANNA;[1];;", "4;;00;Aw_User;;;BERT;[4];;"});
    struct Case {
        std::int32_t mode;
        const char* param;
        const char* lastUser;
        bool ok;
        std::int32_t no;
        const char* name;
    };
    const Case cases[] = {
        {0, "", "4", true, 4, "BERT"},    // the number of the line, not its position
        {0, "", "2", true, 0, ""},        // no such user
        {0, "/U1", "4", true, 1, "ANNA"}, // "/U" wins over the last user
        {0, "/U4", "", true, 4, "BERT"},
        {0, "/U0", "", false, 0, ""},
        {0, "/U2", "", false, 0, ""},
        {8, "/U4", "4", true, 1, "AUTO_1"},
        {9, "", "", true, 1, "AUTO_1"},
    };
    for (const Case& c : cases) {
        ParameterAutomat = c.mode;
        ParamTable[1] = c.param;
        f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LastUser", c.lastUser);
        EXPECT_EQ(f_SetCurrentUser(), c.ok) << c.param << " " << c.lastUser;
        if (!c.ok) continue;
        EXPECT_EQ(UserNo, c.no) << c.param << " " << c.lastUser;
        EXPECT_EQ(UserName, c.name) << c.param << " " << c.lastUser;
        if (c.no != 0) {
            EXPECT_EQ(f_UserName(), c.name) << c.param;
        }
    }

    // Where a login is required, "/U" and the last user only preselect the name.
    ParameterAutomat = 0;
    EditionCode = 160;
    ParamTable[1] = "/U4";
    EXPECT_TRUE(f_SetCurrentUser());
    EXPECT_EQ(UserName, "");
    EXPECT_EQ(vx::gUsers.PreselectedName, "BERT");
    // A run without interface may start as that user only when he has no password.
    EXPECT_TRUE(f_LoginWithoutInterface());
    EXPECT_EQ(UserName, "BERT");
    EXPECT_EQ(UserNo, 4);
    vx::gUsers.PreselectedName.clear();
    UserName.clear();
    EXPECT_FALSE(f_LoginWithoutInterface());
}

TEST_F(Users, RegisteringFillsTheFirstGap)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;OTTO;[1];;", "2;;00;Aw_User;;;PAUL;[2];;",
                "4;;00;Aw_User;;;BERT;[4];;"});
    ASSERT_TRUE(f_LoadUserList());
    UserName = "anna";
    EXPECT_TRUE(f_AddUser(false, 0));
    ASSERT_EQ(UserList.size(), 5u);
    EXPECT_EQ(UserList[3], "3;;00;Aw_User;;;ANNA;[3];;");
    EXPECT_EQ(UserNo, 3);
    EXPECT_NE(slurp(list_path()).find("\r\n3;;00;Aw_User;;;ANNA;[3];;\r\n4;"), std::string::npos);
    EXPECT_EQ(action_codes(), std::vector<std::int32_t>{40}) << "a new user gets his configuration";

    // A listed name in any case selects that user and adds nothing.
    for (const char* name : {"Anna", "ANNA", " bert"}) {
        UserName = name;
        EXPECT_TRUE(f_AddUser(false, 0)) << name;
        EXPECT_EQ(UserList.size(), 5u) << name;
    }
    EXPECT_EQ(UserNo, 4);
    // Names that cannot be a user's: nothing is registered.
    for (const char* name : {"", "   ", "A;B", "../X", "A/B", "A\\B", "A\tB"}) {
        UserName = name;
        EXPECT_FALSE(f_AddUser(true, 0)) << name;
    }
    EXPECT_EQ(UserList.size(), 5u);
    EXPECT_EQ(vx::gTexts.MeldLog.size(), 7u);

    // Numbers out of order: the new user gets a number nobody has.
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "5;;00;Aw_User;;;EVA;[5];;", "1;;00;Aw_User;;;OTTO;[1];;"});
    ASSERT_TRUE(f_LoadUserList());
    UserName = "Udo";
    EXPECT_TRUE(f_AddUser(false, 0));
    EXPECT_EQ(UserNo, 2);
    EXPECT_EQ(UserList[1], "2;;00;Aw_User;;;UDO;[2];;");

    // Where a login is required, only the administrator registers.
    EditionCode = 160;
    UserName = "Ida";
    EXPECT_FALSE(f_AddUser(false, 0));
    EXPECT_EQ(UserList.size(), 4u);
}

TEST_F(Users, RenamingOnTheUsersPage)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;OTTO;[1];;;$argon2id$x",
                "2;;00;Aw_User;;;PAUL;[2];;"});
    ASSERT_TRUE(f_LoadUserList());
    P_FillUserChoice();
    EXPECT_EQ(AwWorkList, UserList);
    UserPageChoice.Code = 1;
    P_UserPageChoose();
    EXPECT_EQ(UserPageName.Text, "OTTO");
    UserPageName.Text = "Otto Maier";
    P_UserPageName();
    UserChanged = false;
    P_RenameUser();
    EXPECT_TRUE(UserChanged);
    EXPECT_EQ(UserList[1], "1;;00;Aw_User;;;OTTO MAIER;[1];;;$argon2id$x") << "the other fields are kept";
    EXPECT_NE(slurp(list_path()).find("OTTO MAIER"), std::string::npos);
    // Another user's name or the new-user line: nothing changes.
    UserPageName.Text = "PAUL";
    P_RenameUser();
    UserPageChoice.Code = 0;
    UserPageName.Text = "NIEMAND";
    P_RenameUser();
    EXPECT_EQ(f_SemiField(UserList[1], 7), "OTTO MAIER");
    EXPECT_EQ(f_SemiField(UserList[0], 7), "$$NeuerBenutzer$$");
}

TEST_F(Users, ClearPasswordsAreHashedAtTheFirstRead)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;ANNA;[1];;;Sonne42",
                "2;;00;Aw_User;;;BERT;[2];;", "3;;00;Aw_User;;;CARL;[3];;;  Mond7  "});
    ASSERT_TRUE(f_LoadUserList());
    const std::string file = slurp(list_path());
    EXPECT_EQ(file.find("Sonne42"), std::string::npos);
    EXPECT_EQ(file.find("Mond7"), std::string::npos);
    EXPECT_TRUE(vx::is_password_hash(f_SemiField(UserList[1], 11)));
    EXPECT_TRUE(vx::password_matches(f_SemiField(UserList[1], 11), "Sonne42"));
    EXPECT_TRUE(vx::password_matches(f_SemiField(UserList[3], 11), "Mond7"));
    EXPECT_EQ(UserList[2], "2;;00;Aw_User;;;BERT;[2];;");
    const std::string log = protocol();
    EXPECT_NE(log.find("f_LoadUserList Kennw\xF6rter verschl\xFCsselt: 2"), std::string::npos) << log;
    EXPECT_EQ(log.find("Sonne42"), std::string::npos);
    // A second read finds nothing to do.
    const std::string hashed = UserList[1];
    ASSERT_TRUE(f_LoadUserList());
    EXPECT_EQ(UserList[1], hashed);
    EXPECT_EQ(slurp(list_path()), file);

    struct Match {
        const char* stored;
        const char* typed;
        bool match;
    };
    const std::string h = vx::hash_password("abc");
    for (const Match& m : {Match{"", "", true}, Match{"", "x", false}, Match{"abc", "abc", false},
                           Match{h.c_str(), "abc", true}, Match{h.c_str(), "ABC", false},
                           Match{"$argon2id$broken", "", false}})
        EXPECT_EQ(vx::password_matches(m.stored, m.typed), m.match) << m.stored << " / " << m.typed;
    std::string typed = "geheim";
    vx::wipe_text(typed);
    EXPECT_TRUE(typed.empty());
}

TEST_F(Users, LoginCheckWithTheAdministrationFile)
{
    write_admin_file({"1;ADMIN;chef", "1;1;ANNA;anna1", "0;2;BERT;bert2", "true;3;CARL;"});
    const std::string raw = slurp(vx::user_admin_file_path());
    EXPECT_EQ(raw.find("anna1"), std::string::npos);
    EXPECT_EQ(raw.find("ANNA"), std::string::npos) << "the lines are scrambled";
    ASSERT_TRUE(f_UserAdminFile());
    ASSERT_TRUE(f_LoginRequired());
    ASSERT_TRUE(f_SetCurrentUser());
    EXPECT_EQ(UserNo, -1) << "the login decides";
    EXPECT_TRUE(AdminFlagOfList);
    EXPECT_EQ(AdminName, "ADMIN");
    EXPECT_TRUE(vx::is_password_hash(AdminPassword));
    EXPECT_EQ(UserList[0].rfind("1;0;ADMIN;$argon2id$", 0), 0u);

    struct Case {
        const char* name;
        const char* password;
        std::int32_t answer;
        bool admin;
    };
    const Case asked[] = {
        {"ANNA", "anna1", 0, false},  {"anna", "anna1", 0, false},  {"ANNA", "Anna1", -2, false},
        {"ANNA", "", -2, false},      {"HANNAH", "anna1", -3, false}, {"HANNAH", "chef", -1, false},
        {"ADMIN", "chef", 0, true},   {"admin", "chef", 0, true},   {"ADMIN", "x", -2, false},
        {"BERT", "bert2", -3, false}, // not active
        {"CARL", "", 0, false},       {"", "chef", -1, false},      {"AN;NA", "anna1", -1, false},
        {"ANN", "anna1", -3, false},  // never a part of a name
    };
    for (const Case& c : asked) {
        UserName = c.name;
        PasswordInput.Text = c.password;
        EXPECT_EQ(f_CheckLogin(), c.answer) << c.name << " / " << c.password;
        EXPECT_EQ(AdminLoggedIn, c.admin) << c.name;
    }

    // Without passwords asked only the name counts.
    write_admin_file({"0;ADMIN;chef", "1;1;ANNA;anna1"});
    ASSERT_TRUE(f_LoadUserList());
    EXPECT_FALSE(AdminFlagOfList);
    const Case notAsked[] = {{"ANNA", "", 0, false}, {"ANNA", "falsch", 0, false}, {"HANNAH", "", -1, false}};
    for (const Case& c : notAsked) {
        UserName = c.name;
        PasswordInput.Text = c.password;
        EXPECT_EQ(f_CheckLogin(), c.answer) << c.name;
    }
    // The user number is field 2 of the line.
    UserNo = 1;
    EXPECT_EQ(f_UserName(), "ANNA");
}

TEST_F(Users, LoginCheckWithThePlainList)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;ANNA;[1];;;anna1", "2;;00;Aw_User;;;CARL;[2];;"});
    ASSERT_TRUE(f_LoadUserList());
    struct Case {
        int edition;
        const char* name;
        const char* password;
        std::int32_t answer;
    };
    const Case cases[] = {
        {160, "ANNA", "anna1", 0}, {160, "anna", "anna1", 0}, {160, "ANNA", "x", -1},
        {160, "CARL", "", 0},      {160, "HANNAH", "", -1},   // unknown names are refused
        {0, "HANNAH", "x", 0},     {0, "ANNA", "x", 0},       // without a required login passwords do nothing
        {0, "", "", -1},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        UserName = c.name;
        PasswordInput.Text = c.password;
        EXPECT_EQ(f_CheckLogin(), c.answer) << c.edition << " " << c.name << " / " << c.password;
    }
}

TEST_F(Users, LoginRequiredAndItsLanguage)
{
    struct Case {
        int edition;
        const char* customer;
        const char* loginCustomer;
        bool required;
        std::int32_t language;
    };
    const Case cases[] = {
        {0, "", "", false, 0},         {160, "", "", true, 1},       {0, "815", "815", true, 1},
        {0, "815", "4711", false, 0},  {90, "", "", false, 0},
    };
    for (const Case& c : cases) {
        EditionCode = c.edition;
        vx::gEdition.CustomerNo = c.customer;
        vx::gEdition.LoginCustomerNo = c.loginCustomer;
        EXPECT_EQ(f_LoginRequired(), c.required) << c.edition << " " << c.customer;
        EXPECT_EQ(f_LoginLanguage(), c.language) << c.edition << " " << c.customer;
    }
    // With the administration file: its own language setting, kept in stage 0a.
    EditionCode = 0;
    write_admin_file({"1;ADMIN;chef"});
    UserCfg.AnwSprache.Code = 2;
    UserCfg.MitBenutzerliste.Code = 2;
    P_KeepUserAdminCopies();
    UserCfg.AnwSprache.Code = 1;
    EXPECT_TRUE(f_LoginRequired());
    EXPECT_EQ(f_LoginLanguage(), 2);
    EXPECT_EQ(vx::gUsers.LoginLanguage2, "EN");
    EXPECT_EQ(vx::gUsers.MitBenutzerlisteCopy.Code, 2);
    // A customer number that is no plain word names no file.
    vx::gEdition.CustomerNo = "../4711";
    EXPECT_EQ(vx::user_admin_file_path(), "");
    EXPECT_FALSE(f_UserAdminFile());
}

} // namespace

namespace {

// Page 18 over the recording backend.
class UsersPage : public Users {
protected:
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
        Users::TearDown();
    }
    TvxForm& open()
    {
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterUserPages();
        P_FillPageTable(true);
        UiVisible = true;
        P_GotoPage(page_id::Users, false, true);
        TvxForm* f = f_PageHostForm(page_id::Users);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static std::vector<std::string> labels(TvxForm& f)
    {
        std::vector<std::string> out;
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Visible()) out.push_back(f.Labels[i].Caption());
        return out;
    }
    static TMV* row(TvxForm& f, char kind)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == kind && f.Rows[i].RowVisible) return &f.Rows[i];
        return nullptr;
    }
    vx::widgets::TRecordingBackend backend;
};

// The page chooses a line of the list, also when the user numbers have a
// gap, and the rename button renames that user and builds the page anew.
TEST_F(UsersPage, ChoosesALineAndRenamesIt)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;OTTO;[1];;",
                "4;;00;Aw_User;;;PAUL;[4];;"});
    ASSERT_TRUE(f_LoadUserList());
    P_FillUserChoice();
    ASSERT_EQ(AwWorkList.size(), 3u);
    EXPECT_EQ(AwWorkList[2], "2;;00;Aw_User;;;PAUL;[4];;");
    UserPageChoice.Code = 2;
    TvxForm& f = open();
    EXPECT_EQ(f.PageNo, 18);
    EXPECT_EQ(labels(f), (std::vector<std::string>{"T1966 4", "T1170"}));
    TMV* choice = row(f, 'A');
    TMV* name = row(f, 'S');
    TMV* button = row(f, 'B');
    ASSERT_TRUE(choice && name && button);
    EXPECT_TRUE(choice->ValueRec == TValueRec(&UserPageChoice));
    EXPECT_EQ(choice->OnList, P_FillUserChoice);
    EXPECT_EQ(choice->OnCommit, P_UserPageChoose);
    EXPECT_EQ(choice->InfoIds[1], 2150);
    EXPECT_TRUE(name->ValueRec == TValueRec(&UserPageName));
    EXPECT_EQ(name->OnCommit, P_UserPageName);
    EXPECT_EQ(button->RowGlyph, "SB_Rename");
    EXPECT_EQ(button->InfoIds[1], 2154);

    P_UserPageChoose();
    EXPECT_EQ(UserPageName.Text, "PAUL");
    UserPageName.Text = "Paula";
    P_UserPageName();
    button->OnExecute();
    EXPECT_EQ(UserList[2], "4;;00;Aw_User;;;PAULA;[4];;");
    EXPECT_EQ(UserList[1], "1;;00;Aw_User;;;OTTO;[1];;");
    EXPECT_EQ(labels(*f_PageHostForm(page_id::Users)), (std::vector<std::string>{"T1966 4", "T1170"}));
}

// Where a login is required the page and the renaming are the administrator's.
TEST_F(UsersPage, OnlyTheAdministratorRenamesWhereALoginIsRequired)
{
    write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;OTTO;[1];;"});
    ASSERT_TRUE(f_LoadUserList());
    EditionCode = 160;
    AdminLoggedIn = false;
    UserPageChoice.Code = 1;
    P_UserPageChoose();
    UserPageName.Text = "EVE";
    TvxForm& f = open();
    EXPECT_EQ(row(f, 'A'), nullptr);
    EXPECT_EQ(row(f, 'S'), nullptr);
    EXPECT_EQ(row(f, 'B'), nullptr);
    P_RenameUser();
    EXPECT_EQ(f_SemiField(UserList[1], 7), "OTTO");

    AdminLoggedIn = true;
    TvxForm& g = open();
    EXPECT_NE(row(g, 'B'), nullptr);
    P_RenameUser();
    EXPECT_EQ(f_SemiField(UserList[1], 7), "EVE");
}

} // namespace

namespace {

// The user list holds the password hashes: it is written for its owner
// alone, also when an older list was readable by everybody.
TEST_F(Users, TheListIsWrittenForItsOwnerAlone)
{
    const auto mode = [&](const std::string& path) {
        struct stat st{};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 0777;
    };
    const std::string folder = std::filesystem::path(list_path()).parent_path().string();
    const mode_t umaskBefore = ::umask(0);
    ASSERT_TRUE(f_LoadUserList()); // the first start creates it, under umask 000
    EXPECT_EQ(mode(list_path()), 0600u);
    EXPECT_EQ(mode(folder), 0700u);
    ::chmod(list_path().c_str(), 0644);
    UserName = "anna";
    ASSERT_TRUE(f_AddUser(false, 0));
    EXPECT_EQ(mode(list_path()), 0600u);
    // A list an older version left open, with nothing to re-hash: reading it
    // closes it and its folder.
    ::chmod(list_path().c_str(), 0644);
    ::chmod(folder.c_str(), 0777);
    ASSERT_TRUE(f_LoadUserList());
    EXPECT_EQ(mode(list_path()), 0600u);
    EXPECT_EQ(mode(folder), 0700u);
    ::umask(umaskBefore);
}

// A list entry whose name is blanks only (or no-break spaces and soft
// hyphens, which show nothing either), with no password, is nobody's:
// no road logs in by it, neither the login check (the dialog's and the menu
// commands'), nor the headless "/U" start, nor the users page.
TEST_F(Users, ABlankNameLogsInOnNoRoad)
{
    const std::vector<std::string> list = {"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;", "1;;00;Aw_User;;;ANNA;[1];;",
                                           "2;;00;Aw_User;;;   ;[2];;", "3;;00;Aw_User;;;\t;[3];;",
                                           "4;;00;Aw_User;;; \xA0 ;[4];;", "5;;00;Aw_User;;;\xA0\xAD;[5];;"};
    for (const char* blank : {"", "   ", "\t", " \t ", " \xA0 ", "\xA0\xAD"}) {
        SCOPED_TRACE(std::string("[") + blank + "]");
        // The login check, with and without a required login.
        for (int edition : {0, 160}) {
            write_list(list);
            ASSERT_TRUE(f_LoadUserList());
            EditionCode = edition;
            UserName = blank;
            PasswordInput.Text.clear();
            EXPECT_EQ(f_CheckLogin(), -1) << edition;
        }
        // The users page: no user of that name is made, none renamed to it.
        EditionCode = 0;
        UserName = blank;
        EXPECT_FALSE(f_AddUser(false, 0));
        UserPageChoice.Code = 1;
        P_UserPageChoose();
        UserPageName.Text = blank;
        P_RenameUser();
        ASSERT_TRUE(f_LoadUserList());
        EXPECT_EQ(UserList.size(), list.size());
        EXPECT_NE(UserList[1].find(";ANNA;"), std::string::npos) << UserList[1];
    }
    // The headless start with "/U" of the blank entries.
    std::ofstream(prog + "vbx_install.ini", std::ios::binary) << "[Installation]\r\nEdition=160\r\n";
    for (const char* param : {"/U2", "/U3", "/U4", "/U5"}) {
        SCOPED_TRACE(param);
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        vx::read_installation_settings();
        write_list(list);
        vx::set_command_line({param});
        ParameterEinlesen();
        ASSERT_TRUE(ParameterAutomatAuswerten());
        UiVisible = false;
        EXPECT_FALSE(f_ProgrammStart0a());
        EXPECT_EQ(UserName, "");
    }
}

// A run without interface where a login is required starts as the "/U"
// user only when he has no password; the list that says so is loaded
// first. The customer number that names the administration file and the
// configured login comes from the installation settings.
TEST_F(Users, HeadlessUserStartAndTheInstallationsCustomerNumber)
{
    std::ofstream(prog + "vbx_install.ini", std::ios::binary) << "[Installation]\r\nEdition=160\r\nCustomer=4711\r\n";
    const struct {
        const char* param;
        bool ok;
        const char* name;
    } cases[] = {{"/U2", true, "BERT"}, {"/U1", false, ""}, {"/U9", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        vx::use_cheapest_password_hash(true);
        vx::read_installation_settings();
        EXPECT_EQ(vx::gEdition.CustomerNo, "4711");
        write_list({"0;;00;Aw_User;;;$$NeuerBenutzer$$;;;",
                    "1;;00;Aw_User;;;ANNA;[1];;;" + vx::hash_password("anna1"), "2;;00;Aw_User;;;BERT;[2];;"});
        vx::set_command_line({c.param});
        ParameterEinlesen();
        ASSERT_TRUE(ParameterAutomatAuswerten());
        UiVisible = false; // no display: nobody could answer a login dialog
        EXPECT_EQ(f_ProgrammStart0a(), c.ok);
        EXPECT_EQ(UserName, c.name);
    }
    // The administration file is the one of the installation's customer.
    vx::read_installation_settings();
    EXPECT_EQ(vx::user_admin_file_path(), prog + "vbx_ULNBV_4711.TX$");
    std::ofstream(prog + "vbx_install.ini", std::ios::binary) << "[Installation]\r\nEdition=0\r\n";
    vx::read_installation_settings();
    EXPECT_EQ(vx::gEdition.CustomerNo, "");
}

} // namespace
