// Pieces of the start-up that run without the program binary: the
// installation settings, program-folder files in any letter case, the
// language preset file of stage 0a and the unattended start at the first
// tick of the graphics window's timer.
#include "core/environment/protocol.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/run/installation.h"
#include "shell/graphics/graf_timer.h"
#include "shell/window/main_window.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "support/env_testing.h"
#include "ui/forms/widgets/input_element_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using vx::testing::ProgramRootTest;
using vx::testing::slurp;

TEST_F(ProgramRootTest, InstallationSettings)
{
    struct Case {
        const char* fileName; // nullptr: no file
        const char* text;
        int edition, customer;
        bool neutral, force2013, altermLV;
    };
    const Case cases[] = {
        {nullptr, "", 0, 0, false, false, false},
        {"vbx_install.ini",
         "[Installation]\r\nEdition=160\r\nCustomer=4711\r\nNeutralTitle=1\r\nForceEntwurf2013=yes\r\n"
         "AltermLVDefault=true\r\n",
         160, 4711, true, true, true},
        // Found in any letter case; values out of range or no number count
        // as missing.
        {"VBX_Install.INI", "[installation]\r\nedition=-3\r\nCustomer=123456789\r\nNeutralTitle=0\r\n", 0, 0, false,
         false, false},
        {"vbx_install.ini", "[Installation]\r\nEdition=12x\r\nCustomer=99999999\r\nAltermLVDefault=1\r\n", 0,
         99999999, false, false, true},
        {"vbx_install.ini", "[Other]\r\nEdition=31\r\n", 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const auto& e : std::filesystem::directory_iterator(prog))
            if (e.path().filename().string().size() == 15) std::filesystem::remove(e.path());
        if (c.fileName) std::ofstream(prog + c.fileName, std::ios::binary) << c.text;
        EditionCode = 77;
        vx::read_installation_settings();
        EXPECT_EQ(vx::gInstallation.EditionCode, c.edition);
        EXPECT_EQ(EditionCode, c.edition);
        EXPECT_EQ(vx::gInstallation.CustomerNumber, c.customer);
        EXPECT_EQ(vx::gInputElements.CustomerNumber, c.customer);
        EXPECT_EQ(NeutralTitle, c.neutral);
        EXPECT_EQ(ForceEntwurf2013, c.force2013);
        EXPECT_EQ(AltermLVDefault, c.altermLV);
    }
}

TEST_F(ProgramRootTest, ProgramFolderFilesInAnyCase)
{
    std::ofstream(prog + "vorbex.MAP") << "x";
    EXPECT_EQ(vx::program_file_any_case("Vorbex.map"), prog + "vorbex.MAP");
    EXPECT_EQ(vx::program_file_any_case("missing.txt"), prog + "missing.txt");
    // A name with wildcards is never a pattern.
    EXPECT_EQ(vx::program_file_any_case("*.MAP"), prog + "*.MAP");
}

TEST_F(ProgramRootTest, LanguagePresetFile)
{
    struct Case {
        const char* line;
        bool mapFile;
        int language; // UserCfg.Sprache afterwards (the default settings give 1)
        bool kept;    // the preset file stays
    };
    const Case cases[] = {
        {"eng\r\n", false, 2, false}, // "ENG" is the second language code
        {"ENGLISH", true, 2, true},   // the map file keeps the preset
        {"xyz", false, 1, true},
        {"", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        std::filesystem::remove(prog + "Vorbex.map");
        if (c.mapFile) std::ofstream(prog + "Vorbex.map") << "x";
        std::ofstream(prog + "vbx_lng.txt", std::ios::binary) << c.line;
        ASSERT_TRUE(f_ProgrammStart0a());
        EXPECT_EQ(UserCfg.Sprache.Code, c.language);
        EXPECT_EQ(std::filesystem::exists(prog + "vbx_lng.txt"), c.kept);
    }
}

// "/L2" on the first start of a fresh home: the user registered at the
// login keeps the language the program speaks (the default settings of his
// new configuration would turn it back to German), and later starts without
// the switch follow his stored setting; a switch overrides it for its start.
TEST_F(ProgramRootTest, TheLanguageSwitchHoldsForTheFirstUserAndLaterStartsFollowHisSetting)
{
    const struct {
        std::vector<std::string> args;
        int language;
    } starts[] = {
        {{"/L2"}, 2}, // the fresh home: MEIER is registered
        {{}, 2},
        {{"/L1"}, 1},
        {{}, 2}, // a switch alone stores nothing
    };
    bool first = true;
    for (const auto& s : starts) {
        SCOPED_TRACE(s.args.empty() ? "no switch" : s.args[0]);
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        vx::set_command_line(s.args);
        ParameterEinlesen();
        ASSERT_TRUE(ParameterAutomatAuswerten());
        ASSERT_TRUE(f_ProgrammStart0a());
        EXPECT_EQ(UserCfg.Sprache.Code, s.language);
        // The login dialog speaks the switch's language, else the system's.
        EXPECT_EQ(vx::gUsers.LoginLanguage2, s.args.empty() ? vx::gStartup.SystemLanguage
                                                            : s.language == 2 ? "EN" : "DE");
        if (!first) continue;
        first = false;
        // What the login dialog does with the name typed on a first start.
        UserName = "MEIER";
        ASSERT_TRUE(f_AddUser(false, 0));
        P_WriteLastUser(UserNo);
        P_AktiviereAktion(action_code::ReadUserConfig);
        EXPECT_EQ(UserCfg.Sprache.Code, s.language) << "after the registration";
    }
}

TEST_F(ProgramRootTest, StageZeroBSilencesTheSoundsOfEveryStart)
{
    // Whatever the user configuration says, every start begins without the
    // start, end and click sounds; an empty project search folder becomes
    // the program folder.
    const struct {
        int sounds;
        const char* searchFolder;
        std::string folderAfter;
    } cases[] = {
        {2, "", prog},
        {1, "/daten/projekte/", "/daten/projekte/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sounds);
        UserCfgLoaded = true;
        UserCfg.StartSound.Code = UserCfg.EndSound.Code = UserCfg.KlickSound.Code = c.sounds;
        UserCfg.ProjektSuchOrdner.Text = c.searchFolder;
        ASSERT_TRUE(f_ProgrammStart0b());
        EXPECT_EQ(UserCfg.StartSound.Code, 0);
        EXPECT_EQ(UserCfg.EndSound.Code, 0);
        EXPECT_EQ(UserCfg.KlickSound.Code, 0);
        EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, c.folderAfter);
    }
}

TEST_F(ProgramRootTest, UserZeroStopsStageZeroA)
{
    vx::set_command_line({"/U0"});
    ParameterEinlesen();
    ASSERT_TRUE(ParameterAutomatAuswerten());
    EXPECT_FALSE(f_ProgrammStart0a());
    ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u);
    EXPECT_NE(vx::sys::gSystemPlatform.BoxLog[0].Text.find('0'), std::string::npos);
}

class FirstTickTest : public ProgramRootTest {
protected:
    std::string protocol() { return slurp(vx::protocol_file_path()); }
    void start(int mode, const char* version)
    {
        P_StartLog(true);
        ParameterAutomat = mode;
        UiVisible = mode == 0 || mode == 1;
        ProgramVersion = version;
        P_CreateGrafTimer();
    }
};

TEST_F(FirstTickTest, UnattendedModesStartAtTheFirstTickOnly)
{
    struct Case {
        int mode;
        const char* version;
        const char* line; // protocol line of the start; nullptr: none
        int closes;       // the run ends (the web engine runs on at its own ticks)
        int exitCode;
    };
    const Case cases[] = {
        {2, "3.0.0", "P_AutomatLoop", 1, 0},
        {3, "2.13.0", "P_AutomatLoop", 1, 0},
        {7, "3.0.0", "P_WebEngineStart", 0, 0},
        {8, "3.0.0", "P_WebEngineStart", 0, 0},
        {9, "3.0.0", "P_WebEngineStart", 0, 0},
        {1, "3.0.0", nullptr, 0, 0},
        {0, "3.0.0", nullptr, 0, 0},
        {2, "2.12.00", "f_EngineVersionOk nicht OK", 1, vx::kExitVersionRefused},
        {1, "2.9.9", nullptr, 0, 0}, // with a user interface the program stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.version);
        vx::reset_all_state();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        // The repeating loop ends at a job that asks it to stop.
        if (c.mode == 3) {
            std::filesystem::create_directories(root + "/Common Automat");
            std::ofstream(root + "/Common Automat/vbx_autoimp1.txt") << "[Program]\nAUTO=-1\n";
        }
        start(c.mode, c.version);
        GrafTimerEreignis();
        GrafTimerEreignis(); // the start runs once
        const std::string p = protocol();
        for (const char* l : {"P_AutomatLoop", "P_WebEngineStart", "f_EngineVersionOk nicht OK"}) {
            const std::size_t at = p.find(l);
            if (c.line && std::string(c.line) == l) {
                ASSERT_NE(at, std::string::npos);
                EXPECT_EQ(p.find(l, at + 1), std::string::npos);
            } else {
                EXPECT_EQ(at, std::string::npos) << l;
            }
        }
        EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, c.closes);
        EXPECT_EQ(vx::gStartup.ExitCode, c.exitCode);
        EXPECT_FALSE(vx::gGrafTimer.FirstTickPending);
    }
}

TEST_F(FirstTickTest, NothingStartsWhileTheProgramEndsOrTheAutomationRuns)
{
    for (const bool ending : {true, false}) {
        vx::reset_all_state();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        start(2, "3.0.0");
        if (ending) ProgramEnding = true;
        else AutomatRunning = 1;
        GrafTimerEreignis();
        EXPECT_EQ(protocol().find("P_AutomatLoop"), std::string::npos) << ending;
        EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 0) << ending;
    }
}

} // namespace

namespace {

TEST_F(FirstTickTest, TheWebEngineStepsEverySecondTickAndARunWithoutWindowsEndsWhenItStops)
{
    start(8, "3.0.0");
    GrafTimerEreignis(); // starts the engine
    const std::string beat = vx::gAutomation.HeartbeatPath;
    ASSERT_FALSE(beat.empty());
    // A step writes the missing heartbeat file.
    std::string steps;
    for (int tick = 2; tick <= 9; ++tick) {
        std::filesystem::remove(beat);
        if (tick == 7) {
            EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 0);
            ParameterAutomat = 7; // the engine stops at its next step
        }
        GrafTimerEreignis();
        steps += std::filesystem::exists(beat) ? 'S' : '-';
    }
    EXPECT_EQ(steps, "-S-S-S--");
    EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 1);
    EXPECT_EQ(ProgramEndKind, 0);
    EXPECT_FALSE(vx::gGrafTimer.WebEngineTicking);
}

} // namespace
