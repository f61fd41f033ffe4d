#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "support/env_testing.h"
#include "shell/users/users.h"
#include "shell/window/main_window.h"
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vx::testing::ProgramRootTest;

namespace {

struct JoinCase {
    const char* folder;
    const char* name;
    const char* expected;
};

TEST(PathHelpers, JoinPathNormalisesFolderAndName)
{
    const JoinCase cases[] = {
        {"  /data//  ", "x.txt", "/data/x.txt"},  // blanks and doubled separators
        {"/data", "", "/data"},                   // empty name: folder without separator
        {"", "sub\\", "sub"},                     // empty folder: the name, trailing separator removed
        {"C:\\Data\\", "x.txt", "C:\\Data/x.txt"}, // "\" accepted as separator
        {"/data/", "sub/", "/data/sub"},
    };
    for (const auto& c : cases) EXPECT_EQ(f_JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
    EXPECT_EQ(f_NoTrailingBackslash("/a/b\\/"), "/a/b");
    EXPECT_EQ(f_NoTrailingBackslash("/"), "/");  // the root keeps its separator
    EXPECT_EQ(f_WithTrailingBackslash(""), "");
    EXPECT_EQ(f_WithTrailingBackslash("/a//"), "/a/");
}

TEST_F(ProgramRootTest, ProgramFolderIsTheFolderOfTheRunningProgram)
{
    ProgramFolder = "/A/B/";
    P_SetProgramFolder();
    EXPECT_EQ(ProgramFolder, prog);
    EXPECT_EQ(f_ExeFolder(), prog);
}

TEST_F(ProgramRootTest, FolderMacrosExpandFirstOccurrenceIgnoringCase)
{
    EXPECT_EQ(f_ExpandFolderMacros("$$prog$$/x"), root + "/prog/x");
    EXPECT_EQ(f_ExpandFolderMacros("$$WERZ$$/$$WERZ$$"), "T639/$$WERZ$$");
    EXPECT_EQ(f_ExpandFolderMacros("$$DATEN$$|$$FIRMA$$|$$RUB$$|$$TEXT$$"), "T631|T632|T636|T637");
    st[631] = "";
    st[636] = "";
    EXPECT_EQ(f_ExpandFolderMacros("$$DATEN$$-$$RUB$$"), "DATA-");
    st[631] = "Daten|Datenordner";  // the singular part names the folder
    EXPECT_EQ(f_ExpandFolderMacros("$$DATEN$$"), "Daten");
}

TEST_F(ProgramRootTest, EmptyCommonUserGetsDefaultWrittenToBothStores)
{
    const std::string path = f_CommonUserPath("a.txt");
    EXPECT_EQ(path, user_data() + "Vorbex User/a.txt");
    EXPECT_TRUE(fs::is_directory(user_data() + "Vorbex User"));
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser"), user_data() + "Vorbex User");
    EXPECT_EQ(f_SettingsRead("Vorbex", "CommonUser"), user_data() + "Vorbex User");
}

TEST_F(ProgramRootTest, UnreachableCommonUserIsReplacedForThisRunOnly)
{
    ShowSystemErrors = true;
    const std::string configured = root + "/share/users";
    ASSERT_TRUE(f_SetSetting(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser", configured));

    EXPECT_EQ(f_CommonUserPath("x"), user_data() + "Vorbex User/x");
    ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);
    EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog[0].Title, "FEHLER");
    EXPECT_NE(vx::sys::gSystemPlatform.BoxLog[0].Text.find("CommonUser = " + configured), std::string::npos);
    // The stored setting is kept for the next run.
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser"), configured);
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser"), configured);

    // The share comes back within the same run: the run stays with the folder
    // it started to use, and the error is not repeated.
    fs::create_directories(configured);
    EXPECT_EQ(f_CommonUserPath("x"), user_data() + "Vorbex User/x");
    EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);

    // The next run finds it again.
    vx::gEnvironment.CommonUserUnreachable.clear();
    EXPECT_EQ(f_CommonUserPath("x"), configured + "/x");
}

TEST_F(ProgramRootTest, CommonDataIsStoredExpandedAndKeepsItsNameAcrossLanguages)
{
    const std::string data = user_data() + "Vorbex T631";
    const std::string path = f_CommonDataPath("$$PROJEKT$$", true);
    EXPECT_EQ(path, data + "/T634");
    EXPECT_EQ(f_SettingsRead("Vorbex", "CommonData"), data);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_FALSE(fs::exists(data + "/T634"));  // subfolders only on demand

    EXPECT_EQ(f_CommonDataPath("$$PROJEKT$$", false), data + "/$$PROJEKT$$");
    UserCfg.ForceDatSubDirs.Code = 2;
    f_CommonDataPath("", false);
    for (int e = 632; e <= 639; ++e) EXPECT_TRUE(fs::is_directory(data + "/T" + std::to_string(e))) << e;
    EXPECT_EQ(f_FirmaPath("logo.bmp"), data + "/T632/logo.bmp");

    // Another language later: the folder stays the one already named.
    st[631] = "Data";
    EXPECT_EQ(f_CommonDataPath("x", false), data + "/x");
    EXPECT_FALSE(fs::exists(user_data() + "Vorbex Data"));
    // A macro written by an older version is expanded once and stored so.
    ASSERT_TRUE(f_SetSetting(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonData", root + "/d/$$DATEN$$"));
    EXPECT_EQ(f_CommonDataPath("x", false), root + "/d/Data/x");
    EXPECT_EQ(f_SettingsRead("Vorbex", "CommonData"), root + "/d/Data");
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonData"), root + "/d/Data");
}

TEST_F(ProgramRootTest, AnInstalledRunKeepsItsSettingsAndFoldersInTheUsersFolders)
{
    // As installed: no registry file of its own, the user's XDG folders.
    ::unsetenv("VX_REGISTRY_FILE");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "", savedData = oldData ? oldData : "";
    ::setenv("XDG_CONFIG_HOME", (root + "/home/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/home/data").c_str(), 1);
    StartupPrepared = true;
    EXPECT_EQ(f_CommonUserPath("x"), root + "/home/data/vorbex/Vorbex User/x");
    EXPECT_EQ(f_CommonDataPath("y", false), root + "/home/data/vorbex/Vorbex T631/y");
    std::string stored;
    ASSERT_TRUE(vx::ini::read_value(root + "/home/config/vorbex/Tolm.ini", "Vorbex", "CommonData", stored));
    EXPECT_EQ(stored, root + "/home/data/vorbex/Vorbex T631");
    EXPECT_TRUE(fs::is_regular_file(root + "/home/config/vorbex/registry.ini"));
    // Nothing beside the program folder.
    std::vector<std::string> beside;
    for (const auto& e : fs::directory_iterator(root)) beside.push_back(e.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"home", "prog"}));
    oldConfig ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

TEST_F(ProgramRootTest, UserFolderAndAutoSaveName)
{
    UserNo = -1;
    EXPECT_EQ(f_UserPath("u.cfg"), user_data() + "Vorbex User/User_0/u.cfg");
    EXPECT_TRUE(fs::is_directory(user_data() + "Vorbex User/User_0"));
    UserNo = 7;
    EXPECT_EQ(f_AutoSaveFileName(3), user_data() + "Vorbex User/User_7/T889 3.vbq");
    UserCfg.AdrUeNaPfad.Text = "/srv/transfer/";
    UserCfg.AdrUeNaFile.Text = "adr.csv";
    EXPECT_EQ(f_ConfiguredFilePath(), "/srv/transfer/adr.csv");
}

// The edition folder: what the user added in his data folder comes before
// what the edition shipped in the program folder; a name in neither points
// into the user's folder, and neither folder is ever made.
TEST_F(ProgramRootTest, EditionFolderUserBeforeShipped)
{
    const std::string shipped = prog + "Vorbex OEM/", added = user_data() + "Vorbex OEM/";
    EXPECT_EQ(f_OemPath("OEM_FileList.csv"), added + "OEM_FileList.csv");
    EXPECT_FALSE(fs::exists(shipped));
    EXPECT_FALSE(fs::exists(added));
    fs::create_directories(shipped);
    std::ofstream(shipped + "OEM_FileList.csv") << ";a;b";
    std::ofstream(shipped + "logo.bmp") << "shipped";
    fs::create_directories(added);
    std::ofstream(added + "logo.bmp") << "added";
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"OEM_FileList.csv", shipped + "OEM_FileList.csv"},
        {"logo.bmp", added + "logo.bmp"},
        {"missing.rtf", added + "missing.rtf"},
    };
    for (const Case& c : cases) EXPECT_EQ(f_OemPath(c.name), c.path) << c.name;
}

// A printout derived from a project goes beside it, but never into the
// program folder nor into a folder that cannot be written.
TEST_F(ProgramRootTest, DerivedFileBesideItsSourceOrInTheUserFolder)
{
    UserNo = 0;
    fs::create_directories(root + "/work");
    fs::create_directories(root + "/locked");
    const std::string user = user_data() + "Vorbex User/User_0/";
    EXPECT_EQ(vx::derived_file_path(root + "/work/House.vbq", ".pdf"), root + "/work/House.pdf");
    EXPECT_EQ(vx::derived_file_path(prog + "Beispielprojekt.vbq", ".pdf"), user + "Beispielprojekt.pdf");
    EXPECT_EQ(vx::derived_file_path(root + "/gone/House.vbq", ".pdf"), user + "House.pdf");
    if (::geteuid() != 0) {
        fs::permissions(root + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(vx::derived_file_path(root + "/locked/House.vbq", ".pdf"), user + "House.pdf");
        fs::permissions(root + "/locked", fs::perms::owner_all);
    }
}

TEST_F(ProgramRootTest, PathInFolderCreatesOrGivesEmpty)
{
    EXPECT_EQ(f_PathInFolder(root + "/a/b/c", "f"), root + "/a/b/c/f");
    EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
    std::ofstream(root + "/plain") << "x";
    EXPECT_EQ(f_PathInFolder(root + "/plain/sub", "f"), "");  // a file stands in the way
}

// The write test asks the file system and leaves the folder as it was: no
// file made or removed (a file of the old test file's name stays), the
// folder's time unchanged.
TEST_F(ProgramRootTest, WriteTestAsksWithoutWriting)
{
    std::ofstream(root + "/vbx_writetest.txt") << "keep";
    std::ofstream(root + "/plain") << "x";
    struct stat before {};
    ASSERT_EQ(::stat(root.c_str(), &before), 0);
    EXPECT_TRUE(f_UserCanWriteToPath(root));
    EXPECT_TRUE(f_UserCanWriteToPath(root + "/"));
    EXPECT_FALSE(f_UserCanWriteToPath(root + "/missing"));
    EXPECT_FALSE(f_UserCanWriteToPath(root + "/plain"));  // a file, no folder
    std::ifstream kept(root + "/vbx_writetest.txt");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    struct stat after {};
    ASSERT_EQ(::stat(root.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    if (::geteuid() != 0) {
        fs::create_directories(root + "/ro");
        fs::permissions(root + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(f_UserCanWriteToPath(root + "/ro"));
        fs::permissions(root + "/ro", fs::perms::owner_all);
    }
}

TEST_F(ProgramRootTest, OpenPdfUsesArgumentVector)
{
    EXPECT_FALSE(f_OpenPdf(root + "/missing.pdf"));
    EXPECT_TRUE(vx::sys::gSystemPlatform.Launches.empty());
    // Blanks, quotes and shell characters stay inside the one argument.
    const std::string odd = root + "/a b; rm -rf x $(y) \"q\".pdf";
    std::ofstream(odd) << "%PDF";
    EXPECT_TRUE(f_OpenPdf(odd));
    ASSERT_EQ(vx::sys::gSystemPlatform.Launches.size(), 1u);
    EXPECT_EQ(vx::sys::gSystemPlatform.Launches[0], (std::vector<std::string>{"xdg-open", odd}));
}

TEST_F(ProgramRootTest, FolderErrorExitEndsBeforeMainWindowElseClosesIt)
{
    EXPECT_EXIT(P_FolderErrorExit("/x", "f.txt"), ::testing::ExitedWithCode(1), "");
    UiVisible = true;
    vx::gMainForm.HauptFormExists = true;
    P_FolderErrorExit("/x", "f.txt");
    EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 1);
    ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);
    const std::string& t = vx::sys::gSystemPlatform.BoxLog[0].Text;
    EXPECT_EQ(t.rfind("/x\r\n" + std::string(44, '_') + "\r\n\r\ntolm-vorbex kann diesen Ordner", 0), 0u);
    EXPECT_NE(t.find("cannot save the file f.txt there."), std::string::npos);
}

} // namespace
