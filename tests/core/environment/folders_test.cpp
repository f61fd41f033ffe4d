#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "support/env_testing.h"
#include "shell/users.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(ProgramRootTest, ParentFolderOfProgramFolder)
{
    ProgramFolder = "/A/B/";
    EXPECT_EQ(f_ParentFolderFile("Tolm.ini"), "/A/Tolm.ini");
    EXPECT_EQ(f_ProgramParentFolder(), "/A");
    ProgramFolder = "/B/";
    EXPECT_EQ(f_ParentFolderFile("Tolm.ini"), "/Tolm.ini");
    P_SetProgramFolder();
    EXPECT_EQ(ProgramFolder, prog);
    EXPECT_EQ(f_ExeFolder(), prog);
    EXPECT_EQ(f_ParentFolderFile("Tolm.ini"), root + "/Tolm.ini");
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
    EXPECT_EQ(path, prog + "Vorbex User/a.txt");
    EXPECT_TRUE(fs::is_directory(prog + "Vorbex User"));
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser"), prog + "Vorbex User");
    EXPECT_EQ(f_SettingsRead("Vorbex", "CommonUser"), prog + "Vorbex User");
}

TEST_F(ProgramRootTest, UnreachableCommonUserIsReplacedForThisRunOnly)
{
    ShowSystemErrors = true;
    const std::string configured = root + "/share/users";
    ASSERT_TRUE(f_SetSetting(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser", configured));

    EXPECT_EQ(f_CommonUserPath("x"), prog + "Vorbex User/x");
    ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);
    EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog[0].Title, "FEHLER");
    EXPECT_NE(vx::sys::gSystemPlatform.BoxLog[0].Text.find("CommonUser = " + configured), std::string::npos);
    // The stored setting is kept for the next run.
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser"), configured);
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm\\Vorbex", "CommonUser"), configured);

    // The share comes back within the same run: the run stays with the folder
    // it started to use, and the error is not repeated.
    fs::create_directories(configured);
    EXPECT_EQ(f_CommonUserPath("x"), prog + "Vorbex User/x");
    EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);

    // The next run finds it again.
    vx::gEnvironment.CommonUserUnreachable.clear();
    EXPECT_EQ(f_CommonUserPath("x"), configured + "/x");
}

TEST_F(ProgramRootTest, CommonDataStoresMacroAndReturnsExpandedPath)
{
    const std::string path = f_CommonDataPath("$$PROJEKT$$", true);
    EXPECT_EQ(path, prog + "Vorbex T631/T634");
    EXPECT_EQ(f_SettingsRead("Vorbex", "CommonData"), prog + "Vorbex $$DATEN$$");
    EXPECT_TRUE(fs::is_directory(prog + "Vorbex T631"));
    EXPECT_FALSE(fs::exists(prog + "Vorbex T631/T634"));  // subfolders only on demand

    EXPECT_EQ(f_CommonDataPath("$$PROJEKT$$", false), prog + "Vorbex T631/$$PROJEKT$$");
    UserCfg.ForceDatSubDirs.Code = 2;
    f_CommonDataPath("", false);
    for (int e = 632; e <= 639; ++e) EXPECT_TRUE(fs::is_directory(prog + "Vorbex T631/T" + std::to_string(e))) << e;
    EXPECT_EQ(f_FirmaPath("logo.bmp"), prog + "Vorbex T631/T632/logo.bmp");
}

TEST_F(ProgramRootTest, UserFolderAndAutoSaveName)
{
    UserNo = -1;
    EXPECT_EQ(f_UserPath("u.cfg"), prog + "Vorbex User/User_0/u.cfg");
    EXPECT_TRUE(fs::is_directory(prog + "Vorbex User/User_0"));
    UserNo = 7;
    EXPECT_EQ(f_AutoSaveFileName(3), prog + "Vorbex User/User_7/T889 3.vbq");
    EXPECT_EQ(f_OemPath("OEM_FileList.csv"), prog + "Vorbex OEM/OEM_FileList.csv");
    EXPECT_TRUE(fs::is_directory(prog + "Vorbex OEM"));
    EXPECT_EQ(f_LiveUpdatePath("u.zip"), prog + "LiveUpdate/u.zip");
    EXPECT_FALSE(fs::exists(prog + "LiveUpdate"));
    UserCfg.AdrUeNaPfad.Text = "/srv/transfer/";
    UserCfg.AdrUeNaFile.Text = "adr.csv";
    EXPECT_EQ(f_ConfiguredFilePath(), "/srv/transfer/adr.csv");
}

TEST_F(ProgramRootTest, PathInFolderCreatesOrGivesEmpty)
{
    EXPECT_EQ(f_PathInFolder(root + "/a/b/c", "f"), root + "/a/b/c/f");
    EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
    std::ofstream(root + "/plain") << "x";
    EXPECT_EQ(f_PathInFolder(root + "/plain/sub", "f"), "");  // a file stands in the way
}

TEST_F(ProgramRootTest, WriteTestLeavesNothingBehind)
{
    EXPECT_TRUE(f_UserCanWriteToPath(root));
    EXPECT_FALSE(fs::exists(root + "/vbx_writetest.txt"));
    EXPECT_FALSE(f_UserCanWriteToPath(root + "/missing"));
    if (::geteuid() != 0) {
        fs::create_directories(root + "/ro");
        fs::permissions(root + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(f_UserCanWriteToPath(root + "/ro"));
        EXPECT_FALSE(fs::exists(root + "/ro/vbx_writetest.txt"));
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

TEST(DocumentPaths, NamesFromDataStayInsideTheirFolder)
{
    EXPECT_EQ(vx::document_in_folder("/docs", "sheet.pdf"), "/docs/sheet.pdf");
    EXPECT_EQ(vx::document_in_folder("/docs", "maker\\sheet.pdf"), "/docs/maker\\sheet.pdf");
    for (const char* bad : {"", "../x.pdf", "a/../../x.pdf", "a\\..\\x.pdf", "/etc/passwd", "\\x.pdf", "C:x.pdf", ".."})
        EXPECT_EQ(vx::document_in_folder("/docs", bad), "") << bad;
}

TEST_F(ProgramRootTest, FolderErrorExitEndsBeforeMainWindowElseClosesIt)
{
    EXPECT_EXIT(P_FolderErrorExit("/x", "f.txt"), ::testing::ExitedWithCode(1), "");
    UiVisible = true;
    P_SetMainFormExists(true);
    P_FolderErrorExit("/x", "f.txt");
    EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 1);
    ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);
    const std::string& t = vx::sys::gSystemPlatform.BoxLog[0].Text;
    EXPECT_EQ(t.rfind("/x\r\n" + std::string(44, '_') + "\r\n\r\ntolm-vorbex kann diesen Ordner", 0), 0u);
    EXPECT_NE(t.find("cannot save the file f.txt there."), std::string::npos);
}

} // namespace
