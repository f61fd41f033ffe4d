#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/environment/folders.h"
#include "support/env_testing.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <ctime>

namespace fs = std::filesystem;
using vx::testing::ProgramRootTest;

namespace {

using vx::testing::slurp;

TEST_F(ProgramRootTest, ProtocolIsRecreatedAndAppendedWithCrLf)
{
    // The protocol lives in the user's state folder (here beside the run's
    // own registry file), never in the program folder.
    const std::string state = user_data();
    EXPECT_EQ(vx::protocol_file_path(), state + "vbx_ProtokollBericht.txt");
    std::ofstream(state + "vbx_ProtokolBericht.txt") << "old misspelt";
    std::ofstream(state + "vbx_ProtokollBericht.txt") << "last run\r\n";
    P_StartLog(true);
    EXPECT_FALSE(fs::exists(state + "vbx_ProtokolBericht.txt"));
    EXPECT_EQ(slurp(state + "vbx_ProtokollBericht.txt"), "");
    P_Log("Start Programm");
    P_Log("P_InitScreen OK", true);
    EXPECT_EQ(slurp(state + "vbx_ProtokollBericht.txt"), "Start Programm\r\nP_InitScreen OK\r\n");
    EXPECT_TRUE(fs::is_empty(prog));
}

// Without a registry file of its own the protocol goes to $XDG_STATE_HOME,
// else to ~/.local/state; with no home at all nothing is written anywhere
// (not relative to the folder the run was started in).
TEST_F(ProgramRootTest, ProtocolFolderFollowsTheStateHome)
{
    ::unsetenv("VX_REGISTRY_FILE");
    const char* oldHome = std::getenv("HOME");
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const std::string savedHome = oldHome ? oldHome : "", savedState = oldState ? oldState : "";
    struct Case {
        const char* home;
        const char* state;
        std::string folder;
    };
    const Case cases[] = {
        {"/h", "/s/t", "/s/t/vorbex/"},
        {"/h", "", "/h/.local/state/vorbex/"},
        {"/h", "relative", "/h/.local/state/vorbex/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        *c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        *c.state ? ::setenv("XDG_STATE_HOME", c.state, 1) : ::unsetenv("XDG_STATE_HOME");
        EXPECT_EQ(vx::protocol_folder(), c.folder) << c.home << " " << c.state;
    }
    const std::string cwd = fs::current_path();
    fs::current_path(prog);
    P_StartLog(true);
    P_Log("no home");
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_empty(prog));
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    oldState ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
}

TEST_F(ProgramRootTest, ProtocolWritesNeverCreateOrFail)
{
    P_Log("nobody created the protocol");
    EXPECT_FALSE(fs::exists(vx::protocol_file_path()));

    // The print protocol is written only once somebody created it.
    P_Log("f_PrinterExists Start", false);
    const std::string prn = f_UserPath("vbx_PrnBericht.txt");
    EXPECT_FALSE(fs::exists(prn));
    std::ofstream(prn).close();
    P_Log("f_PrinterExists Stop", false);
    EXPECT_EQ(slurp(prn), "f_PrinterExists Stop\r\n");

    // A user folder that cannot be made neither ends the program nor
    // leaves anything behind.
    fs::remove_all(user_data() + "Vorbex User");
    std::ofstream(user_data() + "Vorbex User") << "a file in the way";
    P_Log("f_PrinterExists Start", false);
    EXPECT_TRUE(fs::is_regular_file(user_data() + "Vorbex User"));

    // A state folder that is gone swallows the line.
    ::setenv("VX_REGISTRY_FILE", (root + "/gone/registry.ini").c_str(), 1);
    P_Log("lost");
    EXPECT_FALSE(fs::exists(root + "/gone"));
}

// A link or a FIFO put in the protocol's place receives nothing, and no
// line waits for a reader; the writability probe never writes through a
// link either.
TEST_F(ProgramRootTest, ProtocolNeverWritesThroughALinkOrIntoAFifo)
{
    const std::string protocol = vx::protocol_file_path();
    const std::string victim = root + "/victim.txt";
    std::ofstream(victim) << "keep";
    P_StartLog(true);
    fs::remove(protocol);
    fs::create_symlink(victim, protocol);
    P_Log("through the link");
    EXPECT_EQ(slurp(victim), "keep");
    fs::remove(protocol);
    ASSERT_EQ(::mkfifo(protocol.c_str(), 0600), 0);
    P_Log("into the FIFO"); // returns at once
    fs::remove(protocol);
    fs::create_symlink(victim, prog + "vbx_writetest.txt");
    EXPECT_TRUE(f_UserCanWriteToPath(prog));
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(prog + "vbx_writetest.txt"));
}

TEST_F(ProgramRootTest, StartParametersSetTestFlagsAndSystemErrorSwitch)
{
    struct Case {
        std::vector<std::string> args;
        int testFlags;
        bool debugBox;
        bool bit1;
        bool showSystemErrors;
    };
    const Case cases[] = {
        {{}, 0, false, false, false},
        {{"/T1"}, 1, true, false, false},
        {{"/A2", " /t2 "}, 2, false, true, false},
        {{"/Tx"}, 0, false, false, false},
        {{"/M1"}, 0, false, false, true},
        {{"/M0"}, 0, false, false, false},
        {{"/Mja", "/T3"}, 3, true, true, true},
    };
    for (const Case& c : cases) {
        vx::sys::gSystemPlatform.BoxLog.clear();
        vx::set_command_line(c.args);
        ParameterEinlesen();
        ParameterAuswerten();
        EXPECT_EQ(TestFlags, c.testFlags);
        EXPECT_EQ(f_TestFlagBit1(), c.bit1);
        EXPECT_EQ(f_TestFlagBit1W(), c.bit1);
        EXPECT_EQ(ShowSystemErrors, c.showSystemErrors);
        P_DebugMessage(1, "Titel", "Text");
        ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), c.debugBox ? 1u : 0u);
        if (c.debugBox) {
            EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog[0].Text,
                      "ERROR * FEHLER\r\n" + std::string(40, '_') + "\r\n\r\nTitel\r\n\r\nText");
        }
    }
    EXPECT_EQ(ParamTable[0], prog + "vorbex");
}

TEST_F(ProgramRootTest, ParameterFileReplacesTheCommandLine)
{
    std::ofstream(prog + "vbx_par.txt") << " /T2 ; /Q12\r\nignored\r\n";
    vx::set_command_line({"/T1"});
    ParameterEinlesen();
    ParameterAuswerten();
    EXPECT_EQ(ParamTable[1], "/T2");
    EXPECT_EQ(ParamTable[2], "/Q12");
    EXPECT_EQ(TestFlags, 2);
    std::ofstream(prog + "vbx_par.txt") << "X /T2\r\n";
    ParameterEinlesen();
    ParameterAuswerten();
    EXPECT_EQ(TestFlags, 1);
}

double thread_cpu_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

TEST_F(ProgramRootTest, WaitSleepsInSlicesAndPumpsMessages)
{
    int pumped = 0;
    vx::sys::gSystemPlatform.MessagePump = [&pumped] { ++pumped; };
    const auto t0 = vx::sys::tick_count();
    const double cpu0 = thread_cpu_ms();
    P_Wait(200);
    const auto waited = vx::sys::tick_count() - t0;
    EXPECT_GE(waited, 200u);
    // A spinning wait would use the whole 200 ms of processor time.
    EXPECT_LT(thread_cpu_ms() - cpu0, 100.0);
    EXPECT_EQ(pumped, 0);  // no window messages without a user interface

    UiVisible = true;
    P_Wait(50);
    EXPECT_GE(pumped, 2);
    pumped = 0;
    P_Wait(0);
    P_Wait(-5);
    EXPECT_EQ(pumped, 0);
}

} // namespace
