// Start parameters and run modes: the parameter table from the command line
// or the parameter file, the run mode and its visibility flags, the switch
// values, Linux paths among the parameters, and the version gate of the
// unattended runs.
#include "core/environment/protocol.h"
#include "exchange/engine_version.h"
#include "exchange/automation.h"
#include "exchange/partner_interface.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "support/caller_token.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/forms/forms_state.h"

#include "exchange/automation_runs.h"

#include <gtest/gtest.h>
#include <ctime>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using vx::testing::ProgramRootTest;

// The start writes its results into globals, so a second start inside one test would see what the
// first left behind. Tests that start more than once therefore call fresh() in between. fresh()
// resets program state but not the disk: files made with touch() or written beside the program
// stay until a test removes them.
class RunModeTest : public ProgramRootTest {
protected:
    // A fresh start in the same program folder.
    void fresh()
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        // Set after the reset and before P_SetProgramFolder(), so that the folder is set up again
        // for the test's own program path.
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
    }
    // Reads the parameters as the start does: table, run mode, switches.
    bool start_with(const std::vector<std::string>& args)
    {
        vx::set_command_line(args);
        ParameterEinlesen();
        // The run mode comes before the switches because it can refuse the start. On false,
        // ParameterAuswerten() is skipped and the switch variables keep their earlier values, so
        // tests wrap this call in ASSERT_TRUE before they check any of them.
        const bool accepted = ParameterAutomatAuswerten();
        if (accepted) ParameterAuswerten();
        return accepted;
    }
    std::string touch(const std::string& name)
    {
        const std::string path = root + "/" + name;
        // Creates missing parent folders, so a name such as "jobs/i.txt" works; folders that
        // already exist are no error.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk when its path is returned.
        std::ofstream(path) << "x";
        return path;
    }
};

TEST_F(RunModeTest, RunModeAndVisibilityFollowTheSwitches)
{
    struct Case {
        std::vector<std::string> args;
        int mode;
        std::string marker;
    };
    // The rows fix how "/A" is read: upper or lower case, at any position, with blanks around it.
    // "/A7x" gives 7 because the rest is ignored, while "/A5" falls back to 0. After a 9 the rest
    // becomes the marker in capitals, so "/a9Web" yields mode 9 and "WEB".
    const Case cases[] = {
        {{}, 0, ""},
        {{"/A9abc"}, 9, "ABC"},
        {{"/a9Web"}, 9, "WEB"},
        {{"/A5"}, 0, ""},
        {{"/A0"}, 0, ""},
        {{"/A1"}, 1, ""},
        {{"/A2"}, 2, ""},
        {{"/T1", " /a3 "}, 3, ""},
        {{"/A7x"}, 7, ""},
        {{"/Ax9"}, 0, ""}, // only the first character counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        fresh();
        ASSERT_TRUE(start_with(c.args));
        EXPECT_EQ(ParameterAutomat, c.mode);
        EXPECT_EQ(AutomatMarker, c.marker);
        // The four visibility flags move together: on for modes 0 and 1, off for the other modes
        // in the table.
        const bool shown = c.mode == 0 || c.mode == 1;
        EXPECT_EQ(UiVisible, shown);
        EXPECT_EQ(ShowMainFormValue, shown);
        EXPECT_EQ(MeldAllowed, shown);
        EXPECT_EQ(vx::gForms.HasUserInterface, shown);
        // The engine mode predicate follows the run mode.
        EXPECT_EQ(f_AutomatNachSetupStarten(), c.mode == 7);
    }
}

TEST_F(RunModeTest, RefusedCallerTokenStopsTheEvaluation)
{
    P_StartLog(true);
    // Preset to off because an ordinary start in mode 0 switches both on. If they are still off
    // afterwards, the refused start did not reach that step.
    UiVisible = false;
    MeldAllowed = false;
    EXPECT_FALSE(start_with({"/K1234567", "/A2"}));
    EXPECT_EQ(ParameterAutomat, 0); // "/A" is not read either
    EXPECT_FALSE(UiVisible);
    EXPECT_FALSE(MeldAllowed);
    const std::string protocol = vx::testing::slurp(vx::protocol_file_path());
    EXPECT_EQ(protocol.find("ParameterAutomat = "), std::string::npos);
    EXPECT_NE(protocol.find("f_CheckCallerToken nicht OK"), std::string::npos);
}

TEST_F(RunModeTest, AnAcceptedCallerTokenBeatsTheAutomationSwitch)
{
    // The key file has to exist before caller_token() is called, and the token is built with the
    // current time.
    const std::string key = root + "/vbx_engine.key";
    std::ofstream(key) << "0123456789abcdef0123456789abcdef\n";
    ::chmod(key.c_str(), 0600);
    const std::string token = vx::testing::caller_token(static_cast<long long>(std::time(nullptr)), "nonce-start-1");
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(start_with({"/K" + token, "/A2"}));
    // "/A2" alone would give mode 2. Mode 8 shows that the accepted token decides and the later
    // switch does not replace it.
    EXPECT_EQ(ParameterAutomat, 8);
    EXPECT_FALSE(UiVisible);
}

TEST_F(RunModeTest, SwitchValues)
{
    // These files must really exist: a path that names no file is dropped, as the "missing.vbq"
    // and "none.txt" rows show.
    const std::string project = touch("projects/a.vbq");
    const std::string jobI = touch("jobs/i.txt");
    const std::string jobJ = touch("jobs/j.txt");
    struct Case {
        std::vector<std::string> args;
        int user, language, dialect, testFlags, helpId, screenHeight, exportParam;
        bool liveUpdate, systemBoxes;
        std::string startFile, jobFile;
        bool fromJ;
    };
    // User, language and dialect stay at -1 when absent or not a number; the other numbers stay at
    // 0, also for "/H2.5". Live update is on unless the value begins with 0, so "/E0x" turns it
    // off and "/Efoo" does not. "/J" wins over "/I" if its file exists; otherwise the "/I" file is
    // taken and the flag for "/J" stays false.
    const Case cases[] = {
        {{}, -1, -1, -1, 0, 0, 0, 0, true, false, "", "", false},
        {{"/U3", "/L2", "/D1", "/T3", "/H1", "/S700", "/X1"}, 3, 2, 1, 3, 1, 700, 1, true, false, "", "", false},
        {{"/Ux", "/L", "/D-", "/T", "/Tx", "/H2.5"}, -1, -1, -1, 0, 0, 0, 0, true, false, "", "", false},
        {{"/E"}, -1, -1, -1, 0, 0, 0, 0, true, false, "", "", false},
        {{"/E0x"}, -1, -1, -1, 0, 0, 0, 0, false, false, "", "", false},
        {{"/Efoo"}, -1, -1, -1, 0, 0, 0, 0, true, false, "", "", false},
        {{"/M1"}, -1, -1, -1, 0, 0, 0, 0, true, true, "", "", false},
        {{"/M0"}, -1, -1, -1, 0, 0, 0, 0, true, false, "", "", false},
        {{"/F" + root + "/missing.vbq", "/T1"}, -1, -1, -1, 1, 0, 0, 0, true, false, "", "", false},
        {{"/F" + project, "/T1"}, -1, -1, -1, 1, 0, 0, 0, true, false, project, "", false},
        {{"/I" + jobI, "/T1"}, -1, -1, -1, 1, 0, 0, 0, true, false, "", jobI, false},
        {{"/J" + jobJ, "/I" + jobI}, -1, -1, -1, 0, 0, 0, 0, true, false, "", jobJ, true},
        {{"/J" + root + "/none.txt", "/I" + jobI}, -1, -1, -1, 0, 0, 0, 0, true, false, "", jobI, false},
        // A single parameter that names an existing file is the file to open.
        {{project}, -1, -1, -1, 0, 0, 0, 0, true, false, project, "", false},
        {{"/T2"}, -1, -1, -1, 2, 0, 0, 0, true, false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        fresh();
        ASSERT_TRUE(start_with(c.args));
        EXPECT_EQ(UserParam, c.user);
        EXPECT_EQ(LanguageParam, c.language);
        EXPECT_EQ(DialectParam, c.dialect);
        EXPECT_EQ(TestFlags, c.testFlags);
        EXPECT_EQ(HelpIdParam, c.helpId);
        EXPECT_EQ(vx::gForms.ScreenHeightParam, c.screenHeight);
        EXPECT_EQ(ExportParam, c.exportParam);
        EXPECT_EQ(LiveUpdateParam, c.liveUpdate);
        EXPECT_EQ(ShowSystemErrors, c.systemBoxes);
        EXPECT_EQ(StartFile, c.startFile);
        EXPECT_EQ(JobFile, c.jobFile);
        EXPECT_EQ(JobFileFromJ, c.fromJ);
    }
}

// The calculation switches have no start parameter of their own: every
// evaluation of the parameters sets them back to off, also after an earlier
// run switched them on, whatever the parameters hold.
TEST_F(RunModeTest, CalculationSwitchesAreOffInEveryStart)
{
    const std::string project = touch("projects/b.vbq");
    const std::vector<std::vector<std::string>> starts = {
        {}, {"/T7", "/A1"}, {"/R1", "/C1", "/Z1", "/W1"}, {project}, {"/A2"},
    };
    for (const auto& args : starts) {
        SCOPED_TRACE(args.empty() ? std::string("(none)") : args[0]);
        fresh();
        // Switched on after fresh(), so the zeros below can only come from the evaluation and not
        // from the reset.
        AirFlueAirSide = RecalcMainCase = SupplyAirCondition = AllCaseDetails = 1;
        ASSERT_TRUE(start_with(args));
        EXPECT_EQ(AirFlueAirSide, 0);
        EXPECT_EQ(RecalcMainCase, 0);
        EXPECT_EQ(SupplyAirCondition, 0);
        EXPECT_EQ(AllCaseDetails, 0);
    }
}

TEST_F(RunModeTest, LinuxPathsAreNeverSwitches)
{
    // A single absolute path that names a project opens it.
    const std::string project = touch("keep/a.vbq");
    ASSERT_TRUE(start_with({project}));
    EXPECT_EQ(StartFile, project);
    EXPECT_EQ(ParameterAutomat, 0);

    // The desktop entry passes the file behind "/F".
    fresh();
    ASSERT_TRUE(start_with({"/F" + project}));
    EXPECT_EQ(StartFile, project);
    // The starter replaces %f with the chosen file, so "/F%f" arrives as one parameter, the form
    // tested just above. The line breaks in the search text make it match the whole line.
    const std::string desktop = vx::testing::slurp(std::string(VX_SOURCE_DIR) + "/data/desktop/vorbex.desktop");
    EXPECT_NE(desktop.find("\nExec=vorbex /F%f\n"), std::string::npos);

    // An existing system folder whose name begins like a switch ("/mnt" is
    // "/M" followed by "nt", which would switch the system boxes on) is a
    // path among the other parameters too.
    std::string folder;
    for (const char* f : {"/mnt", "/media"})
        if (std::filesystem::is_directory(f)) folder = f;
    // Skipping leaves the test here; the checks above have already run.
    if (folder.empty()) GTEST_SKIP() << "no folder /mnt or /media on this system";
    fresh();
    ASSERT_TRUE(start_with({folder, "/T1"}));
    EXPECT_FALSE(ShowSystemErrors);
    EXPECT_EQ(TestFlags, 1);
    // An empty value means that the folder was not taken for "/M" in the lookup either.
    EXPECT_EQ(f_StartParamValue("/M"), "");
}

TEST_F(RunModeTest, ParameterFileOrCommandLine)
{
    struct Case {
        const char* fileLine; // nullptr: no parameter file
        std::vector<std::string> args;
        std::string first;
        int count;
        int testFlags;
    };
    // A usable file replaces the command line completely. In the second row only the first line
    // counts: it is split at semicolons, blanks are trimmed and empty parts dropped, leaving "/T2"
    // and "/Q12", so the count is 2. In the last four rows the first line does not begin with a
    // slash, and the command line applies.
    const Case cases[] = {
        {nullptr, {"/T1", "/A0"}, "/T1", 2, 1},
        {" /T2 ; /Q12;;\r\nignored", {"/T1"}, "/T2", 2, 2},
        {"x /T2\r\n", {"/T1"}, "/T1", 1, 1},
        {"X;/T2", {"/T1"}, "/T1", 1, 1},
        {"\r\n/T2", {"/T1"}, "/T1", 1, 1},
        {"", {"/T1"}, "/T1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileLine ? c.fileLine : "(no file)");
        fresh();
        // The file of the previous case would otherwise still be there for the nullptr case.
        // Removing a missing file is no error.
        std::filesystem::remove(prog + "vbx_par.txt");
        if (c.fileLine) std::ofstream(prog + "vbx_par.txt", std::ios::binary) << c.fileLine;
        ASSERT_TRUE(start_with(c.args));
        // The table counts from 1, not from 0.
        EXPECT_EQ(ParamTable[1], c.first);
        EXPECT_EQ(ParamCount, c.count);
        EXPECT_EQ(TestFlags, c.testFlags);
    }
    // The parameter file is found in any letter case.
    fresh();
    // Without this, the lower-case file of the last case would lie beside the new one where file
    // names are case-sensitive.
    std::filesystem::remove(prog + "vbx_par.txt");
    std::ofstream(prog + "VBX_PAR.TXT", std::ios::binary) << "/T2";
    ASSERT_TRUE(start_with({"/T1"}));
    EXPECT_EQ(TestFlags, 2);
}

TEST_F(RunModeTest, ParametersPastTheFifteenthAreCountedNotRead)
{
    // Fills places 1 to 15, so "/T5" is the 16th parameter and "/A2" the 17th. Both are counted
    // but have no effect, which means ParamCount can be larger than the last place that was read.
    std::vector<std::string> args(15, "/Z");
    args.push_back("/T5");
    args.push_back("/A2");
    ASSERT_TRUE(start_with(args));
    EXPECT_EQ(ParamCount, 17);
    EXPECT_EQ(ParamTable[15], "/Z");
    EXPECT_EQ(TestFlags, 0);
    EXPECT_EQ(ParameterAutomat, 0);
}

TEST_F(RunModeTest, FirstParameterChoosesThePartnerInterface)
{
    // The whole name must match, in any letter case: "olk" gives 1, but "OLKX" gives 0 although it
    // begins the same way.
    const std::pair<const char*, int> cases[] = {{"olk", 1}, {"KALDERUNE", 11}, {"Wosk", 9}, {"OLKX", 0}};
    for (const auto& [param, mode] : cases) {
        SCOPED_TRACE(param);
        fresh();
        ASSERT_TRUE(start_with({param, "/T1"}));
        EXPECT_EQ(InterfaceMode, mode);
    }
}

TEST(EngineVersion, AboveTwoTwelveNumberByNumber)
{
    // The version must be above 2.12.0, compared part by part. The weighted sum would make
    // 2.11.150 into 21250, more than the 21200 of 2.12.0. A text comparison would fail too,
    // placing "2.9.9" above "2.12". Missing parts do not hinder "3", while "2.12" counts as equal
    // and is refused, as are empty and non-numeric texts.
    const std::pair<const char*, bool> cases[] = {
        {"2.12.00", false}, {"2.12.0", false},  {"2.9.9", false},   {"2.12.01", true},
        {"2.13.0", true},   {"3.0.0", true},    {"2.11.150", false}, // a × 10000 + b × 100 + c would pass it
        {"", false},        {"x.y.z", false},   {"3", true},        {"2.12", false},
    };
    for (const auto& [version, ok] : cases) EXPECT_EQ(vx::engine_version_ok(version), ok) << version;
}

} // namespace
