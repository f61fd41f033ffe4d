/*
 * Checks that settings are kept in two stores, the registry and the settings file, and that each
 * can fill the other. Reads prefer the file and fall back to the registry; writes go to both,
 * except in shared mode without an administrator, where the registry is left alone. The tests seed
 * or inspect one store directly and use the settings functions for the other side. Mode, path and
 * start parameters are global state, so they must be set before the call that depends on them.
 */
#include "core/environment/settings.h"
#include "platform/ini/ini_file.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using vx::testing::ProgramRootTest;

namespace {

// The settings under this key appear in the file's section "Vorbex".
const std::string kKey = "SOFTWARE\\Tolm\\Vorbex";

class SettingsTest : public ProgramRootTest {
protected:
    std::string ini() const { return settings_ini(); }
    // Reads the file directly, because f_GetSetting would itself copy values between the stores.
    // An entry with an empty value counts as present: the result is true and value becomes "".
    bool file_has(const std::string& name, std::string& value) const
    {
        return vx::ini::read_value(ini(), "Vorbex", name, value);
    }
};

TEST_F(SettingsTest, RegistryOnlyValueIsCopiedIntoTheFile)
{
    // Written past f_SetSetting, which would have filled the file as well and left nothing to
    // copy.
    ASSERT_TRUE(vx::registry::write_string(HKEY_CURRENT_USER, kKey, "LastUser", "4"));
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "LastUser"), "4");
    std::string v;
    ASSERT_TRUE(file_has("LastUser", v));
    EXPECT_EQ(v, "4");
}

TEST_F(SettingsTest, FileOnlyValueIsCopiedIntoTheRegistry)
{
    ASSERT_TRUE(vx::ini::write_value(ini(), "Vorbex", "Portal", "ja"));
    // The file wins without a registry lookup.
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "Portal"), "ja");
    // The fallback fills the registry from the file.
    EXPECT_EQ(P_SettingFromRegistry(HKEY_CURRENT_USER, kKey, "Portal"), "ja");
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, kKey, "Portal"), "ja");
}

TEST_F(SettingsTest, SettingInNeitherStoreLeavesEmptyEntry)
{
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "Seminar"), "");
    // The "x" shows that the empty text was really read and is not just an untouched variable.
    std::string v = "x";
    ASSERT_TRUE(file_has("Seminar", v));
    EXPECT_EQ(v, "");
}

TEST_F(SettingsTest, SettingClearedToEmptyReadsBackEmpty)
{
    ASSERT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "BackupDir", "/old/backup"));
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "BackupDir"), "/old/backup");
    // Both stores must be emptied. If an empty file entry were taken as missing, a read would
    // bring "/old/backup" back from the registry.
    EXPECT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "BackupDir", ""));
    std::string v = "x";
    ASSERT_TRUE(file_has("BackupDir", v));
    EXPECT_EQ(v, "");
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, kKey, "BackupDir"), "");
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "BackupDir"), "");

    // The same in the shared mode, where the registry keeps its old value.
    ASSERT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "Other", "1"));
    // The registry still holds "1" from the normal mode, so the empty result below proves that the
    // file's empty entry is final.
    SharedSettingsMode = true;
    SettingsPath = ini();
    EXPECT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "Other", ""));
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "Other"), "");
}

TEST_F(SettingsTest, SharedModeWithoutAdministratorKeepsOffTheRegistry)
{
    SharedSettingsMode = true;
    SettingsPath = ini();
    EXPECT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "LastRun", "2026-12-13"));
    std::string v;
    ASSERT_TRUE(file_has("LastRun", v));
    EXPECT_EQ(v, "2026-12-13");
    // Not even the key may be made, which is stricter than finding the value missing.
    EXPECT_FALSE(vx::registry::key_exists(HKEY_CURRENT_USER, kKey));
    EXPECT_FALSE(f_RegistryWritable(HKEY_CURRENT_USER));

    // The same call now reaches the registry too; only the administrator flag has changed.
    AdminLoggedIn = true;
    EXPECT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "LastRun", "2026-12-14"));
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, kKey, "LastRun"), "2026-12-14");
}

TEST_F(SettingsTest, RegistryWritableTests)
{
    // Machine-wide keys count as writable only on the oldest systems; this
    // system is above that limit and nothing is written.
    EXPECT_FALSE(f_RegistryWritable(HKEY_LOCAL_MACHINE));
    EXPECT_FALSE(vx::registry::key_exists(HKEY_LOCAL_MACHINE, kKey));
    EXPECT_FALSE(f_RegistryWritable(0));
    EXPECT_TRUE(f_RegistryWritableHKCU());
    // The write probe leaves its CheckWrite value behind, which shows that it really wrote.
    EXPECT_FALSE(f_RegReadString(HKEY_CURRENT_USER, kKey, "CheckWrite").empty());
    EXPECT_FALSE(f_RegWriteString(HKEY_LOCAL_MACHINE, kKey, "CommonAutomat", "/x"));
    // A value without a name is refused even under the writable root.
    EXPECT_FALSE(f_RegWriteString(HKEY_CURRENT_USER, kKey, "", "v"));
}

TEST_F(SettingsTest, ParamValueFindsPrefixIgnoringCase)
{
    ParamTable[1] = "/A2";
    // Slot 2 stays empty, so the search must not stop at the first gap. The prefix "/q" is cut off
    // and the blank after it trimmed, which leaves the path.
    ParamTable[3] = "/q /srv/share/Tolm.ini";
    EXPECT_EQ(f_ParamValue("/Q"), "/srv/share/Tolm.ini");
    EXPECT_EQ(f_ParamValue("/A"), "2");
    EXPECT_EQ(f_ParamValue("/X"), "");
    // An empty prefix would match any parameter, so it has to give an empty result.
    EXPECT_EQ(f_ParamValue(""), "");
}

TEST_F(SettingsTest, SharedSettingsFileChosenAtStart)
{
    struct Case {
        std::string param;
        bool shared;
        std::string path;
    };
    const std::string server = root + "/server/Vorbex.ini";
    fs::create_directories(root + "/server");
    std::ofstream(server) << "[Vorbex]\r\nCommonUser=/srv/u\r\n";
    // A bare "/Q" does not switch to shared mode; any text after it does, even a path that leads
    // nowhere.
    const Case cases[] = {
        {"", false, ini()},
        {"/Q", false, ini()},      // "/Q" without a value
        {"/Q12", true, ini()},     // digits: the parent folder's file
        {"/QQ", true, ini()},
        {"/Q" + server, true, server},
        {"/Q/nowhere/x.ini", true, ini()},  // nothing found: the parent folder's file
    };
    for (const Case& c : cases) {
        // P_InitSettingsFile leaves its result in globals, so without the reset a row could pass
        // on the mode and path of the row before. The program folder is set again afterwards,
        // since the settings file is located from it.
        vx::reset_environment_state();
        P_SetProgramFolder();
        ParamTable[1] = c.param;
        P_InitSettingsFile();
        EXPECT_EQ(SharedSettingsMode, c.shared) << c.param;
        EXPECT_EQ(SettingsPath, c.path) << c.param;
        if (c.shared) {
            EXPECT_TRUE(fs::exists(ini())) << c.param;
        }
    }
    vx::reset_environment_state();
    P_SetProgramFolder();
    ParamTable[1] = "/Q" + server;
    P_InitSettingsFile();
    // The value stands only in the server's file, so reading it proves that lookups follow the
    // chosen path.
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "CommonUser"), "/srv/u");
}

TEST_F(SettingsTest, StampsCreatedThenModified)
{
    P_StampSettingsFile("Tolm.ini");
    std::string created, by, modified;
    ASSERT_TRUE(file_has("Created", created));
    ASSERT_TRUE(file_has("CreatedBy", by));
    EXPECT_EQ(by, "tolm-vorbex");
    EXPECT_FALSE(file_has("Modified", modified));
    // With this flag set, preparing the file stamps it again, this time as modified; the creation
    // stamp must survive unchanged.
    StartupPrepared = true;
    EXPECT_EQ(f_PrepareSettingsFile("Tolm.ini"), ini());
    EXPECT_TRUE(file_has("Modified", modified));
    EXPECT_TRUE(file_has("ModifiedBy", by));
    std::string again;
    ASSERT_TRUE(file_has("Created", again));
    EXPECT_EQ(again, created);
    // The file's path and folder are also recorded in the registry, under the parent key and not
    // under kKey.
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm", "TolmIni"), ini());
    EXPECT_EQ(f_RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Tolm", "TolmDir"), root);
}

TEST_F(SettingsTest, UnusableSettingsFileIsReportedOnceAndTheRunGoesOn)
{
    // A directory at this path makes opening the file for writing fail for every user, root
    // included, which removed permissions would not.
    fs::create_directories(ini());  // a folder where the file should be
    StartupPrepared = true;
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "LastUser"), "");
    // One store that accepts the value is enough for success.
    EXPECT_TRUE(f_SetSetting(HKEY_CURRENT_USER, kKey, "LastUser", "3"));  // the registry took it
    EXPECT_EQ(f_SettingsRead("Vorbex", "LastUser"), "");
    P_InitSettingsFile();
    // Several calls above run into the unusable file, yet only one box may appear.
    ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);
    EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog[0].Title, "FEHLER / PROGRAMMABBRUCH");
    EXPECT_NE(vx::sys::gSystemPlatform.BoxLog[0].Text.find("Datei " + ini() + " fehlt."), std::string::npos);
    // The registry still serves the settings.
    EXPECT_EQ(f_GetSetting(HKEY_CURRENT_USER, kKey, "LastUser"), "3");
}

TEST(SettingsHelpers, WinDirIsTheEnvironmentValue)
{
    ::setenv("windir", "/w", 1);
    EXPECT_EQ(f_WinDir(), "/w");
    ::unsetenv("windir");
    // The variable is looked up on each call and not remembered, so removing it takes effect at
    // once.
    EXPECT_EQ(f_WinDir(), "");
    EXPECT_TRUE(f_IsVistaOrLater());
}

} // namespace
