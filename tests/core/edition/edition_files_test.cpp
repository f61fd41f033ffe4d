#include "core/edition/edition_files.h"

#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "shell/run/engine_connection.h"
#include "shell/run/run_mode.h"
#include "shell/editions/editions.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
class EditionFiles : public ::testing::Test {
protected:
    fs::path root, prog;

    void SetUp() override
    {
        root = fs::path(VX_TEST_TMP) / "edition" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        prog = root / "prog";
        fs::create_directories(prog / "Vorbex OEM");
        // Settings file and registry of this test only.
        setenv("VX_REGISTRY_FILE", (root / "registry.ini").c_str(), 1);
        vx::reset_environment_state();
        ProgramFolder = prog.string() + "/";
        vx::reset_texts_state();
        vx::install_synthetic_texts();
        UserCfg = TUserCfg{};
        UserCfg.Sprache.Code = 1;
        EditionFileList.clear();
        EditionCode = 0;
        WoskInterfaceActive = false;
        ParameterAutomat = 0;
        // The copy asks the run mode through core's context, as in the program.
        vx::connect_engine_context();
    }
    void TearDown() override
    {
        vx::reset_environment_state();
        vx::reset_texts_state();
        EditionFileList.clear();
        unsetenv("VX_REGISTRY_FILE");
    }

    void put_source(const std::string& name, const std::string& bytes)
    {
        std::ofstream(prog / "Vorbex OEM" / name, std::ios::binary) << bytes;
    }
    static std::string slurp(const std::string& path)
    {
        std::string s;
        return f_FileExists(path) && f_ReadFileToString(path, s, false, -1) ? s : std::string("<missing>");
    }
    std::string record() { return slurp(f_UserPath("OEM_FileListDone.csv")); }
    std::string firm_logo() { return f_CommonDataPath("$$FIRMA$$\\logo.bmp", true); }
};
} // namespace

TEST_F(EditionFiles, InstallsDueFilesAndRecordsThem)
{
    put_source("logo.bmp", "v3");
    EditionFileList = {"Edition files;Quelle;Ziel", ";logo.bmp;$$FIRMA$$\\logo.bmp;/ALL;/STD;;;3"};
    P_CopyOEMFiles();
    const std::string target = firm_logo();
    EXPECT_EQ(slurp(target), "v3");
    EXPECT_EQ(record(), target + ";3\r\n");
    // An equal version is installed again at the next start.
    put_source("logo.bmp", "v3 again");
    P_CopyOEMFiles();
    EXPECT_EQ(slurp(target), "v3 again");
    EXPECT_EQ(record(), target + ";3\r\n");
}

TEST_F(EditionFiles, LowerVersionOnlyReplacesAMissingTarget)
{
    put_source("a.txt", "new");
    const std::string target = f_CommonDataPath("a.txt", true);
    std::ofstream(target, std::ios::binary) << "installed";
    std::ofstream(f_UserPath("OEM_FileListDone.csv"), std::ios::binary) << "other;1\r\n" << target << ";5\r\n";
    EditionFileList = {";a.txt;a.txt;/ALL;/STD;;;4"};
    P_CopyOEMFiles();
    EXPECT_EQ(slurp(target), "installed");
    fs::remove(target);
    P_CopyOEMFiles();
    EXPECT_EQ(slurp(target), "new");
    EXPECT_EQ(record(), "other;1\r\n" + target + ";4\r\n");
}

TEST_F(EditionFiles, LanguageAndEditionFilters)
{
    put_source("x.txt", "x");
    struct Case {
        int language, edition;
        bool wosk;
        std::string languages, sets;
        bool copied;
    } cases[] = {
        {1, 0, false, "/ENG/FRA", "/STD", false},
        {3, 0, false, "/eng/fra", "/STD", true},
        {1, 0, false, "/all", "/std", true},
        {1, 10, false, "/ALL", "/STD", false},
        {1, 10, false, "/ALL", "/STD/WOSK", true},
        {1, 40, true, "/ALL", "/WOSK", false}, // QIV comes before WOSK
        {1, 40, true, "/ALL", "/QIV", true},
    };
    for (const auto& c : cases) {
        const std::string target = f_CommonDataPath("x.txt", true);
        fs::remove(target);
        fs::remove(f_UserPath("OEM_FileListDone.csv"));
        UserCfg.Sprache.Code = c.language;
        EditionCode = c.edition;
        WoskInterfaceActive = c.wosk;
        EditionFileList = {";x.txt;x.txt;" + c.languages + ";" + c.sets + ";;;1"};
        P_CopyOEMFiles();
        EXPECT_EQ(fs::exists(target), c.copied) << c.languages << " " << c.sets << " edition " << c.edition;
    }
}

TEST_F(EditionFiles, BadLinesAreSkippedAndTheRunGoesOn)
{
    put_source("ok.txt", "ok");
    EditionFileList = {"", ";ok.txt;bad.txt;/ALL;/STD;;;x", ";../../escape.txt;e.txt;/ALL;/STD;;;1",
                       ";ok.txt;../outside.txt;/ALL;/STD;;;1", ";missing.txt;gone.txt;/ALL;/STD;;;2",
                       ";ok.txt;ok.txt;/ALL;/STD;;;1"};
    P_CopyOEMFiles();
    EXPECT_FALSE(fs::exists(f_CommonDataPath("bad.txt", true)));
    EXPECT_FALSE(fs::exists(f_CommonDataPath("e.txt", true)));
    EXPECT_EQ(slurp(f_CommonDataPath("ok.txt", true)), "ok");
    // A missing source is recorded all the same.
    EXPECT_EQ(record(), f_CommonDataPath("gone.txt", true) + ";2\r\n" + f_CommonDataPath("ok.txt", true) + ";1\r\n");
}

TEST_F(EditionFiles, NothingInEngineModeOrWithoutDataFolderName)
{
    put_source("x.txt", "x");
    EditionFileList = {";x.txt;x.txt;/ALL;/STD;;;1"};
    ParameterAutomat = 7;
    P_CopyOEMFiles();
    ParameterAutomat = 0;
    st[631].clear();
    P_CopyOEMFiles();
    EXPECT_EQ(record(), "<missing>");
}
