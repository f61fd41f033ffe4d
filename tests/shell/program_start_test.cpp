// The program binary started on a fixture program folder (the data files of
// the built program folder, linked): the protocol of the start-up in the run
// modes, its stops and exit codes, and the headless run without a display.
#include "core/base/cp1252.h"
#include "core/environment/system_errors.h"
#include "shell/start/startup.h"
#include "shell/editions/default_program_settings.h"
#include "core/environment/folders.h"
#include "core/records/read_bounds.h"
#include "core/records/working_records.h"
#include "platform/system/system.h"
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "calc/run/run_projects.h"
#include "platform/ini/ini_file.h"
#include "support/boiler_families.h"
#include "support/damaged_projects.h"
#include "support/env_testing.h"
#include "support/fixtures_x99a.h"
#include "support/immutable_file.h"
#include "support/loopback_http_server.h"

#include "core/numbers/undefined.h"
#include "core/values/value_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vx::testing::slurp;

struct TRun {
    int exitCode = -1;   // -1: still running when stopped
    std::string out, err;
    std::vector<std::string> protocol;
};

class ProgramStartTest : public ::testing::Test {
protected:
    std::string root, prog;
    // The user's home of the next run; the registry file of the next run
    // (empty: the program's own place in the home's configuration folder).
    std::string home, registry;
    // The command the next run is started through (empty: none), and the
    // largest file it may write (0: no limit).
    std::vector<std::string> wrapper;
    rlim_t fileSizeLimit = 0;
    // The umask the next run is started with (-1: the test's own).
    int runUmask = -1;
    // The portal address of the next run.
    std::string portal = vx::testing::kClosedPortalUrl;

    void SetUp() override
    {
        root = vx::testing::make_temp_root();
        prog = root + "/prog/";
        home = root + "/home";
        registry = root + "/registry.ini";
        fs::create_directories(root + "/home/.config");
        fs::create_directories(root + "/run");
        fs::permissions(root + "/run", fs::perms::owner_all);
        make_program_folder(prog);
    }
    // A program folder with the built data files.
    static void make_program_folder(const std::string& folder)
    {
        fs::create_directories(folder);
        for (const auto& e : fs::directory_iterator(VX_PROG_DIR_BUILT)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name == "vorbex" || name.rfind("vbx_Protokoll", 0) == 0) continue;
            fs::create_symlink(e.path(), folder + name);
        }
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The start protocol of the next run: beside its own registry file, else
    // in the home's state folder.
    std::string protocol_path() const
    {
        return (registry.empty() ? home + "/.state/vorbex" : root) + "/vbx_ProtokollBericht.txt";
    }

    // Runs the program with the arguments; with stopAfter the run is ended
    // once the protocol holds that line (an interactive run never ends by
    // itself). offscreen: the Qt platform without a display.
    TRun run(const std::vector<std::string>& args, bool offscreen = false, const char* stopAfter = nullptr)
    {
        return finish(start(args, offscreen), stopAfter);
    }

    // The program started in the background; finish waits for it.
    pid_t start(const std::vector<std::string>& args, bool offscreen = false)
    {
        const std::string out = root + "/out.txt", err = root + "/err.txt";
        std::vector<std::string> env = {
            "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
            "XDG_STATE_HOME=" + home + "/.state", "XDG_RUNTIME_DIR=" + root + "/run",
            "VX_PROGRAM_DIR=" + prog, "VX_PORTAL_URL=" + portal, "LANG=C",
        };
        if (!registry.empty()) env.push_back("VX_REGISTRY_FILE=" + registry);
        if (offscreen) env.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<std::string> argv = wrapper;
        argv.push_back(VX_PROGRAM_BINARY);
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv, cenv;
        for (auto& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        for (auto& e : env) cenv.push_back(e.data());
        cenv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            if (fileSizeLimit > 0) {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (runUmask >= 0) ::umask(static_cast<mode_t>(runUmask));
            ::execve(cargv[0], cargv.data(), cenv.data());
            ::_exit(127);
        }
        return pid;
    }

    TRun finish(pid_t pid, const char* stopAfter = nullptr)
    {
        TRun r;
        int status = 0;
        bool stopped = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (true) {
            if (::waitpid(pid, &status, WNOHANG) == pid) break;
            if (std::chrono::steady_clock::now() > deadline ||
                (stopAfter && slurp(protocol_path()).find(stopAfter) != std::string::npos)) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                stopped = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!stopped && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        r.out = slurp(root + "/out.txt");
        r.err = slurp(root + "/err.txt");
        std::string line;
        std::istringstream in(slurp(protocol_path()));
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            r.protocol.push_back(line);
        }
        return r;
    }
};

// The lines appear in this order, others may stand between them.
::testing::AssertionResult has_subsequence(const std::vector<std::string>& protocol,
                                           const std::vector<std::string>& lines)
{
    std::size_t at = 0;
    for (const std::string& want : lines) {
        while (at < protocol.size() && protocol[at] != want) ++at;
        if (at == protocol.size()) {
            std::string all;
            for (const auto& l : protocol) all += "\n  " + l;
            return ::testing::AssertionFailure() << "missing in order: \"" << want << "\"; protocol:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

bool has_line(const std::vector<std::string>& protocol, const std::string& line)
{
    return std::find(protocol.begin(), protocol.end(), line) != protocol.end();
}

TEST_F(ProgramStartTest, InteractiveStartOnTheExampleProject)
{
    // A user is known already: a fresh installation would first ask for the
    // user's name.
    const std::string users = root + "/Vorbex User";
    fs::create_directories(users);
    std::ofstream(users + "/vbx_USR.csv", std::ios::binary) << "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;\r\n"
                                                                 "1;;00;Aw_User;;;MEIER;;;\r\n";
    // The start page of the opened project asks the user to take note of
    // the privacy notice first: the start waits there for its user.
    const TRun r = run({prog + "Beispielprojekt.vbq"}, true, "P_ProgrammStart3 OK");
    EXPECT_TRUE(has_subsequence(
        r.protocol, {"Start Programm", "ParameterEinlesen OK", "ParameterAutomat = 0", "ParameterAutomatAuswerten OK",
                     "UserCanWriteToProgPfad OK", "DE Start0a OK", "Start0a ParameterAuswerten Start",
                     "Start0a ParameterAuswerten Stop", "f_ProgrammStart0a OK", "P_InitScreen OK",
                     "f_ProgrammStart0b OK", "P_RegFiles OK", "FormVis OK", "P_ProgrammStart1 OK",
                     "nicht f_AutomatNachSetupStarten OK", "CreateForm OK", "P_ProgrammStart2 Start",
                     "P_ProgrammStart2 Stop", "P_ProgrammStart2 OK", "P_ProgrammStart3 OK"}));
    // The interactive program waits for its user.
    EXPECT_EQ(r.exitCode, -1);
}

// The window start loads the portal index from the portal's address after
// the second stage; unreachable, the start goes on to its user all the same.
// Without a display nothing is fetched.
TEST_F(ProgramStartTest, TheWindowStartLoadsThePortalIndexOrGoesOnWithoutIt)
{
    const std::string users = root + "/Vorbex User";
    fs::create_directories(users);
    std::ofstream(users + "/vbx_USR.csv", std::ios::binary) << "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;\r\n"
                                                                 "1;;00;Aw_User;;;MEIER;;;\r\n";
    vx::testing::LoopbackHttpServer server;
    server.set("/portal/portalindex.txt", {200, "2005ALLGEMEIN;docs/a.pdf\r\n" + std::string(100, '#') + "\r\n", 0});
    const std::string served = server.url("/portal");
    const std::string closed = vx::testing::kClosedPortalUrl;
    const struct {
        std::string portal;
        bool windows;
        std::string line; // the protocol's line of the portal index (its start)
    } cases[] = {
        {served, true, "Portal: Index geladen, 2 Zeilen"},
        {closed, true, "Portal: Index nicht geladen " + closed + "/portalindex.txt"},
        {served, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portal + (c.windows ? " with windows" : " without a display"));
        portal = c.portal;
        const std::size_t asked = server.requests().size();
        fs::remove(protocol_path()); // the run before ended at the same line
        const TRun r = run({prog + "Beispielprojekt.vbq"}, c.windows, c.windows ? "P_ProgrammStart3 OK" : nullptr);
        if (!c.windows) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(server.requests().size(), asked);
            continue;
        }
        const auto at = std::find_if(r.protocol.begin(), r.protocol.end(),
                                     [&](const std::string& l) { return l.rfind(c.line, 0) == 0; });
        ASSERT_NE(at, r.protocol.end()) << c.line;
        EXPECT_TRUE(has_subsequence(r.protocol, {"P_ProgrammStart2 OK", "P_ProgrammStart3 Start", *at,
                                                 "P_ProgrammStart3 Stop", "P_ProgrammStart3 OK"}));
        EXPECT_EQ(server.requests().size(), asked + (c.portal == served ? 1 : 0));
        // Not stopped: the program waits for its user on the start page.
        EXPECT_EQ(r.exitCode, -1);
    }
}

TEST_F(ProgramStartTest, UnattendedModesEndByThemselves)
{
    // Each run finds its job (if any), answers it and ends: /A7 leaves the
    // web engine's heartbeat, /A2 answers the first loop job, /A9web answers
    // a job that asks the engine to stop.
    struct Case {
        const char* arg;
        std::vector<std::string> lines;
        const char* job;    // written before the run; nullptr none
        const char* jobText;
        const char* answer; // must exist after the run
        const char* answerHolds;
    };
    const Case cases[] = {
        {"/A7", {"ParameterAutomat = 7", "f_AutomatNachSetupStarten OK", "CreateForm OK", "FormVis nicht OK",
                 "Report OK"}, nullptr, nullptr, "/WebAutomat/Transit/checkengine.txt", "TOLM-VORBEX-ENGINE"},
        {"/A2", {"ParameterAutomat = 2", "nicht f_AutomatNachSetupStarten OK", "FormVis nicht OK", "Report OK"},
         "/Common Automat/vbx_autoimp1.txt", "[Program]\nAUTOCHECKONLY=1\n", "/Common Automat/vbx_autoexp1.txt",
         "[Automat-Ergebnis]\r\n\r\nCOMMENT="},
        {"/A9web", {"ParameterAutomat = 9", "Report OK"}, "/WebAutomat/Transit/vbx_impWEB1.txt",
         "[Program]\nWEBAUTO=0\n", "/WebAutomat/Transit/vbx_expWEB1.txt", "COMMENT=stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        if (c.job) {
            fs::create_directories(fs::path(root + c.job).parent_path());
            std::ofstream(root + c.job, std::ios::binary) << c.jobText;
        }
        const TRun r = run({c.arg});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(has_subsequence(r.protocol, c.lines));
        EXPECT_FALSE(has_line(r.protocol, "FormVis OK"));
        EXPECT_FALSE(has_line(r.protocol, "P_ProgrammStart2 Start"));
        EXPECT_NE(slurp(root + c.answer).find(c.answerHolds), std::string::npos);
        if (c.job) {
            EXPECT_FALSE(fs::exists(root + c.job));
        }
    }
}

// The repeating loop: a job dropped into the common folder while the program
// runs is computed and answered in the numbered layout, the program goes on
// waiting, and a job asking to stop is answered and ends it.
TEST_F(ProgramStartTest, LoopOfModeThreeAnswersDroppedJobsUntilAStop)
{
    const std::string common = root + "/Common Automat";
    fs::create_directories(common);
    fs::copy_file(prog + "Beispielprojekt.vbq", common + "/example.vbq");
    // Producers write aside and rename.
    const auto drop = [&](const std::string& name, const std::string& text) {
        std::ofstream(common + "/" + name + ".tmp", std::ios::binary) << text;
        fs::rename(common + "/" + name + ".tmp", common + "/" + name);
    };
    // Waits up to 30 s until the file is there (or gone): answers are
    // renamed into place whole, and a job leaves only once its answer is on
    // the disk, so it may stay a moment after the answer has appeared.
    const auto wait_until = [](const std::string& path, bool there) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (fs::exists(path) != there && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fs::exists(path) == there;
    };
    const auto wait_for = [&](const std::string& path) { return wait_until(path, true); };
    const auto wait_gone = [&](const std::string& path) { return wait_until(path, false); };
    const pid_t pid = start({"/A3"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    drop("vbx_autoimp1.txt", "[Project]\nNEW=1\nREAD=example.vbq\n");
    ASSERT_TRUE(wait_for(common + "/vbx_autoexp1.txt")) << finish(pid, "").err; // "": stopped at once
    const std::string answer = slurp(common + "/vbx_autoexp1.txt");
    EXPECT_EQ(answer.rfind("[Automat-Ergebnis]\r\n1;ERG;", 0), 0u) << answer;
    EXPECT_NE(answer.find("\r\n1;ERGP;"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\r\n2;"), std::string::npos) << answer; // the conditions, numbered
    EXPECT_EQ(answer.find("COMMENT="), std::string::npos) << answer;
    EXPECT_TRUE(wait_gone(common + "/vbx_autoimp1.txt"));
    // A loop that ended after this job would have closed the program by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the loop ended after a job that did not ask to stop";

    drop("vbx_autoimp2.txt", "[Program]\nAUTO=-1\n");
    const TRun r = finish(pid);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(slurp(common + "/vbx_autoexp2.txt"), "[Automat-Ergebnis]\r\n1;ERG;0\r\n");
    EXPECT_FALSE(fs::exists(common + "/vbx_autoimp2.txt"));
    EXPECT_TRUE(has_subsequence(r.protocol, {"ParameterAutomat = 3", "FormVis nicht OK", "Report OK", "P_AutomatLoop",
                                             "P_ProgrammEnde Start"}));
    EXPECT_FALSE(has_line(r.protocol, "FormVis OK"));
}

TEST_F(ProgramStartTest, StopsEndWithTheirLineAndAnExitCode)
{
    // The user 0 stops stage 0a, and so does "/U" without a number.
    TRun r = run({"/U0"});
    EXPECT_NE(r.exitCode, 0);
    ASSERT_FALSE(r.protocol.empty());
    EXPECT_EQ(r.protocol.back(), "f_ProgrammStart0a nicht OK");
    EXPECT_NE(r.err.find(vx::cp1252_to_utf8(vx::system_error_box_text(34, "0"))), std::string::npos) << r.err;
    r = run({"/U "});
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.protocol.empty());
    EXPECT_EQ(r.protocol.back(), "f_ProgrammStart0a nicht OK");

    // A refused caller token ends the run before anything else.
    r = run({"/K123456789"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(has_subsequence(r.protocol, {"Start Programm", "ParameterEinlesen OK", "f_CheckCallerToken nicht OK"}));
    EXPECT_FALSE(has_line(r.protocol, "f_ProgrammStart0a OK"));

    // Without the language file the start stops with system error 100.
    fs::remove(prog + "vbx_LNG.TX$");
    r = run({});
    EXPECT_NE(r.exitCode, 0);
    ASSERT_FALSE(r.protocol.empty());
    EXPECT_EQ(r.protocol.back(), "f_ReadTextkonstanten nicht OK");
    EXPECT_NE(r.err.find(vx::cp1252_to_utf8(vx::system_error_box_text(100, ""))), std::string::npos) << r.err;
}

// What the manual promises of the command line: the version, a project named
// among switches as when it stands alone, and a project that is not there
// said to be missing, in the language the switches chose.
TEST_F(ProgramStartTest, CommandLineAsTheManualSaysIt)
{
    TRun r = run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Vorbex 3.0.0\n");
    EXPECT_TRUE(r.protocol.empty()) << "answered without starting the program";

    const std::string missing = root + "/run/Hsu.vbq", damaged = root + "/run/Haus.vbq";
    std::ofstream(damaged, std::ios::binary) << "no project";
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{missing}, "Die Projektdatei " + missing + " gibt es nicht.\n"},
        {{"/L2", missing}, "The project file " + missing + " does not exist.\n"},
        {{"/L2", "/F" + missing}, "The project file " + missing + " does not exist.\n"},
        {{"/L2", damaged}, "The project " + damaged + " could not be opened.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        r = run(c.args);
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_EQ(r.out.rfind(c.says, 0), 0u) << r.out;
    }
}

// Whatever umask the program is started with, what it makes is its user's
// alone: the settings, the protocol, a job's answer, a project it saved and
// the folders it made.
TEST_F(ProgramStartTest, FilesTheProgramMakesAreOwnerOnly)
{
    const std::string common = root + "/Common Automat";
    fs::create_directories(common);
    std::ofstream(common + "/vbx_autoimp1.txt", std::ios::binary) << "[Project]\nSAVE=gespeichert.vbq\n";
    runUmask = 0;
    const TRun r = run({"/A2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(fs::exists(common + "/gespeichert.vbq"));
    const std::set<std::string> ours = {root + "/out.txt", root + "/err.txt", common + "/vbx_autoimp1.txt"};
    int checked = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string path = it->path().string();
        if (path.rfind(prog, 0) == 0 || path + "/" == prog || path.rfind(root + "/run", 0) == 0 || path.rfind(home, 0) == 0 ||
            ours.count(path) || it->is_symlink() || path == common)
            continue;
        struct stat st{};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_mode & 077, 0u) << path;
        ++checked;
    }
    EXPECT_GE(checked, 4); // the answer, the saved project, the settings, the protocol
}

// Every example of the manual page and of the job reference is what the
// program answers: the example job, with the example project copied into
// the common folder as "beispiel.vbq", run by /A2 gives the answer printed
// beside it.
TEST_F(ProgramStartTest, ManualExamplesAreWhatTheProgramAnswers)
{
    struct Example {
        std::string where, job, answer;
    };
    std::vector<Example> examples;
    // The text between the marks: roff lines with their escapes read, or
    // markdown code between the fences.
    const auto collect = [&](const std::string& doc, const std::string& open, const std::string& close, bool roff) {
        std::istringstream in(slurp(std::string(VX_SOURCE_DIR) + "/docs/" + doc));
        std::string line, *into = nullptr;
        int n = 0;
        for (Example e; std::getline(in, line);) {
            if (line == open + " job begin" + close) into = &e.job;
            else if (line == open + " answer begin" + close) into = &e.answer;
            else if (line == open + " job end" + close || line == open + " answer end" + close) {
                if (into == &e.answer) {
                    e.where = doc + " example " + std::to_string(++n);
                    examples.push_back(e);
                    e = Example{};
                }
                into = nullptr;
            } else if (into && !(roff ? line.rfind(".", 0) == 0 : line.rfind("```", 0) == 0)) {
                if (roff)
                    for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.replace(at, 2, "-");
                *into += line + "\n";
            }
        }
    };
    collect("vorbex.1", ".\\\"", "", true);
    collect("jobs.md", "<!--", " -->", false);
    ASSERT_EQ(examples.size(), 3u);
    const std::string common = root + "/Common Automat";
    for (const Example& e : examples) {
        SCOPED_TRACE(e.where);
        fs::remove_all(common);
        fs::create_directories(common);
        fs::copy_file(prog + "Beispielprojekt.vbq", common + "/beispiel.vbq");
        std::ofstream(common + "/vbx_autoimp1.txt", std::ios::binary) << e.job;
        const TRun r = run({"/A2"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // Answers are code page 1252, the documents UTF-8.
        std::string answer = vx::cp1252_to_utf8(slurp(common + "/vbx_autoexp1.txt"));
        for (std::size_t at; (at = answer.find("\r\n")) != std::string::npos;) answer.replace(at, 2, "\n");
        EXPECT_EQ(answer, e.answer);
    }
}

TEST_F(ProgramStartTest, UnwritableDataFolderIsReportedAndTheStartGoesOn)
{
    // A data folder below a plain file can be neither made nor written.
    std::ofstream(root + "/blocker") << "x";
    const std::string data = root + "/blocker/data";
    std::ofstream(root + "/Tolm.ini", std::ios::binary) << "[Vorbex]\r\nCommonData=" << data << "\r\n";
    const TRun r = run({"/A2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(has_subsequence(r.protocol, {"f_UserCanWriteToPath " + data + " nicht OK",
                                             data + "f_UserCanWriteToPath OK", "Report OK"}));
}

// A user folder nothing can be written to ends the start with a failure,
// said on the error output, in the unattended modes as in the others: no
// run goes on as if the user's files could be kept.
TEST_F(ProgramStartTest, UnwritableUserFolderEndsTheStartWithItsReason)
{
    const std::string users = root + "/users";
    fs::create_directories(users);
    std::ofstream(root + "/Tolm.ini", std::ios::binary) << "[Vorbex]\r\nCommonUser=" << users << "\r\n";
    const vx::testing::Immutable fixed(users);
    if (!fixed.set()) GTEST_SKIP() << "no immutable folders here";
    for (const char* mode : {"/A2", "/A3"}) {
        SCOPED_TRACE(mode);
        const TRun r = run({mode});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("FEHLER / PROGRAMMABBRUCH"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(users), std::string::npos) << r.err;
    }
}

// Every regular file below the folder with its content.
std::map<std::string, std::string> files_below(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !e.is_symlink()) files[e.path().string()] = slurp(e.path().string());
    return files;
}

TEST_F(ProgramStartTest, TwoCopiesSideBySideWithTheirOwnHomesShareNothing)
{
    // Two program folders in one parent folder, each run by its own user.
    const std::string progs[2] = {root + "/prog/", root + "/prog2/"};
    const std::string homes[2] = {root + "/home", root + "/home2"};
    make_program_folder(progs[1]);
    registry.clear();
    for (int i = 0; i < 2; ++i) {
        prog = progs[i];
        home = homes[i];
        fs::create_directories(home);
        const TRun r = run({"/A2"});
        EXPECT_EQ(r.exitCode, 0) << i << r.err;
    }
    // Nothing beside the program folders: only what the test made.
    std::set<std::string> top;
    for (const auto& e : fs::directory_iterator(root)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"prog", "prog2", "home", "home2", "run", "out.txt", "err.txt"}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(homes[i]);
        const std::string ini = homes[i] + "/.config/vorbex/Tolm.ini";
        ASSERT_TRUE(fs::is_regular_file(ini));
        std::string user, data;
        ASSERT_TRUE(vx::ini::read_value(ini, "Vorbex", "CommonUser", user));
        ASSERT_TRUE(vx::ini::read_value(ini, "Vorbex", "CommonData", data));
        EXPECT_EQ(user.rfind(homes[i] + "/.local/share/vorbex/", 0), 0u) << user;
        EXPECT_EQ(data.rfind(homes[i] + "/.local/share/vorbex/", 0), 0u) << data;
        EXPECT_TRUE(fs::is_directory(data));
        // One data folder, whatever languages the start went through.
        int dataFolders = 0;
        for (const auto& e : fs::directory_iterator(homes[i] + "/.local/share/vorbex"))
            if (e.path().filename().string().rfind("Vorbex D", 0) == 0) ++dataFolders;
        EXPECT_EQ(dataFolders, 1);
        // No file of one home names the other home or the other copy, and
        // no stored setting keeps an unexpanded folder macro.
        for (const auto& [path, text] : files_below(homes[i])) {
            EXPECT_EQ(text.find(homes[1 - i] + "/"), std::string::npos) << path;
            EXPECT_EQ(text.find(progs[1 - i]), std::string::npos) << path;
            if (path.ends_with(".ini")) {
                EXPECT_EQ(text.find("$$"), std::string::npos) << path;
            }
        }
    }
}

TEST_F(ProgramStartTest, HeadlessRunWithoutDisplay)
{
    // The project lies in a folder of the user's, not in the program folder.
    const std::string projects = home + "/Projekte/";
    fs::create_directories(projects);
    fs::copy_file(prog + "Beispielprojekt.vbq", projects + "Beispielprojekt.vbq");
    TRun r = run({projects + "Beispielprojekt.vbq"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(has_line(r.protocol, "FormVis nicht OK"));
    // The frame speaks the program's language (German here) and writes its
    // numbers as the tables do.
    EXPECT_NE(r.out.find("Fall 0:"), std::string::npos) << r.out;
    for (const char* condition : {"Druck: P_Z 21,2 Pa", "Temperatur:", "Geschwindigkeit:"})
        EXPECT_NE(r.out.find(condition), std::string::npos) << condition;
    EXPECT_NE(r.out.find(": erf\xC3\xBCllt"), std::string::npos) << r.out;
    // What the terminal shows is worded: no language-file key, no unfilled
    // placeholder, no "?" for a list text, no empty message.
    EXPECT_FALSE(std::regex_search(r.out, std::regex("(^|[^A-Za-z0-9])S[0-9]{4}($|[^0-9])"))) << r.out;
    for (const char* hole : {"%%", "%s", "(?)", " ?\n", "Meldung: \n", "message:"})
        EXPECT_EQ(r.out.find(hole), std::string::npos) << hole << "\n" << r.out;
    // The printout comes from the Qt module the run loads beside its start.
    // It lands beside the project; the program folder stays as it was.
    EXPECT_NE(r.out.find("Ausdruck: " + projects + "Beispielprojekt.pdf\n"), std::string::npos) << r.out << r.err;
    EXPECT_EQ(slurp(projects + "Beispielprojekt.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(fs::exists(prog + "Beispielprojekt.pdf"));

    // Nothing to compute is no success.
    r = run({});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(has_line(r.protocol, "Report OK"));

    // A project without a valid result says why, as a job on it would hear.
    vx::reset_all_state();
    vx::test::gas_boiler_20kw();
    EDaten.WerzE[1].xDispQN.Code = 2; // sized by its heat output, which is missing
    EDaten.WerzE[1].QN[2].Value = Undefiniert;
    ASSERT_TRUE(f_SaveFile(root + "/run/leer.vbq", '.', false));
    r = run({root + "/run/leer.vbq"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("KEINE g\xC3\xBCltigen Ergebnisse\n"), std::string::npos) << r.out;
    // Refused by the check, nothing was computed, and the run says so.
    EXPECT_NE(r.out.find("\nNicht berechnet (Einfachbelegung, DIN EN 13384-1), die Eingabepr\xC3\xBC" "fung hat Fehler "
                         "gefunden: KEINE"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("\nBerechnet ("), std::string::npos) << r.out;
    // The input check's error with its place, as the check window lists
    // it, and once: the job's reason that says the same is not repeated.
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\n  Grund: [^\n]+: Die Nennw\xC3\xA4rmeleistung fehlt\\.\n"))) << r.out;
    EXPECT_EQ(r.out.find("Nennw\xC3\xA4rmeleistung fehlt"), r.out.rfind("Nennw\xC3\xA4rmeleistung fehlt")) << r.out;
    for (const char* hole : {"%%", "%s", " ?\n", "? %", "Grund: \n"})
        EXPECT_EQ(r.out.find(hole), std::string::npos) << hole << "\n" << r.out;
}

} // namespace

namespace {

// A project whose cases with one boiler firing do not balance (its outlet
// fan cuts out above a flow that its pressure drives them past): the
// headless run prints every active case, beyond case 15 as well, names the
// cases without a result and ends with an error status.
TEST_F(ProgramStartTest, HeadlessRunNamesACaseThatDoesNotBalance)
{
    vx::test::boilers_with_a_fan_that_cuts_out(250);
    const std::string file = prog + "Unbalanced.vbq";
    ASSERT_TRUE(f_SaveFile(file, '.', false));
    vx::test::reset_engine_project();
    TRun r = run({file});
    EXPECT_NE(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("KEINE g\xC3\xBCltigen Ergebnisse"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Fall 0:\n  Druck:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Fall 4:\n  nicht berechnet: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Fall 16:\n  nicht berechnet: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("%%"), std::string::npos) << r.out;
    // Each reason reads as sentences: the run's message, then the case.
    EXPECT_NE(r.out.find("erneut. Lastfall 4 (in Betrieb: W\xC3\xA4rmeerzeuger 1): "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(".:"), std::string::npos) << r.out;
    // Its proof is printed all the same, with every case without a result
    // named on the first page; the run stays a failure.
    EXPECT_EQ(r.exitCode, 6);
    const std::size_t printed = r.out.find("Ausdruck: ");
    ASSERT_NE(printed, std::string::npos) << r.out;
    const std::string pdf = r.out.substr(printed + 10, r.out.find('\n', printed) - printed - 10);
    ASSERT_TRUE(fs::exists(pdf)) << r.out;
    std::string page1;
    if (FILE* p = popen(("pdftotext -f 1 -l 1 '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) page1.append(buf, n);
        pclose(p);
    }
    page1 = std::regex_replace(page1, std::regex("\\s+"), " ");
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    // Each case the terminal names as not computed, the proof names with
    // the same reason ("Lastfall N (in Betrieb: Wärmeerzeuger ...): ...").
    const std::size_t notComputed = count(r.out, "\n  nicht berechnet");
    ASSERT_GT(notComputed, 0u);
    EXPECT_GE(count(page1, " (in Betrieb: W\xC3\xA4rmeerzeuger "), notComputed) << page1;
    EXPECT_EQ(count(r.out, "\n  nicht berechnet: Lastfall "), notComputed) << r.out;
}

} // namespace

namespace {

// How a run is kept from writing into one folder although the tests run as
// root, who writes through permissions: as an unprivileged user to whom the
// folder does not belong, or with the folder mounted read-only in a mount
// namespace of its own.
enum class TConfinement { None, OtherUser, ReadOnlyMount };

constexpr uid_t kNobody = 65534;

bool succeeds(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

TConfinement available_confinement()
{
    const std::string binary = VX_PROGRAM_BINARY;
    if (fs::exists("/usr/bin/setpriv") &&
        succeeds("/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups /bin/test -x '" + binary + "'"))
        return TConfinement::OtherUser;
    if (fs::exists("/usr/bin/unshare") && fs::exists("/usr/bin/mount") &&
        succeeds("/usr/bin/unshare -m --propagation private /bin/true"))
        return TConfinement::ReadOnlyMount;
    return TConfinement::None;
}

// Everything below the folder (the folder too) given to the user.
void give_to(const std::string& folder, uid_t user)
{
    ::lchown(folder.c_str(), user, user);
    for (const auto& e : fs::recursive_directory_iterator(folder)) ::lchown(e.path().c_str(), user, user);
}

class ConfinedStartTest : public ProgramStartTest {
protected:
    TConfinement how = TConfinement::None;

    void SetUp() override
    {
        ProgramStartTest::SetUp();
        how = available_confinement();
        // The run keeps its settings in the home, as a user's program does.
        registry.clear();
    }

    // The next run cannot write into the folder (which exists); everything
    // else below the root is the run's own.
    void confine(const std::string& readOnly)
    {
        if (how == TConfinement::OtherUser) {
            fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
            give_to(home, kNobody);
            give_to(root + "/run", kNobody);
            give_to(readOnly, 0);
            fs::permissions(readOnly, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
            wrapper = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        } else {
            wrapper = {"/usr/bin/unshare", "-m", "--propagation", "private", "/bin/sh", "-c",
                       "/usr/bin/mount --bind \"$0\" \"$0\" && /usr/bin/mount -o remount,bind,ro \"$0\" \"$0\" && "
                       "exec \"$@\"",
                       readOnly};
        }
    }
};

// A start that cannot keep the user's files ends with a failure and says on
// the error output which folder it could not write: a read-only home (no
// folder of the program can be made), a read-only data folder of the
// program's (its user folder cannot be made in it). Where only the folder
// of the projects is read-only the start says so and goes on.
TEST_F(ConfinedStartTest, AStartThatCannotKeepItsFilesSaysWhyAndFails)
{
    if (how == TConfinement::None)
        GTEST_SKIP() << "neither setpriv to an unprivileged user nor a read-only mount in a namespace works here";
    struct Row {
        const char* what;
        const char* readOnly; // below the home ("" the home itself)
        bool ends;            // the start ends with a failure
    };
    const Row rows[] = {
        {"read-only home", "", true},
        {"read-only data folder", "/.local/share/vorbex", true},
        {"read-only folder of the projects", "/.local/share/vorbex/Vorbex Daten", false},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        home = root + "/home" + std::to_string(++n);
        const std::string readOnly = home + r.readOnly;
        fs::create_directories(readOnly);
        confine(readOnly);
        for (const std::vector<std::string>& args : {std::vector<std::string>{"/A2"},
                                                     std::vector<std::string>{prog + "Beispielprojekt.vbq"}}) {
            SCOPED_TRACE(args[0]);
            if (!r.ends && args[0] != "/A2") continue; // its printout could not land beside the project
            const TRun run = finish(start(args));
            EXPECT_TRUE(fs::is_empty(readOnly)) << "written into the read-only folder";
            // The folder is named, with why.
            EXPECT_NE(run.err.find(r.ends ? home : readOnly), std::string::npos) << run.err;
            if (r.ends) {
                EXPECT_GT(run.exitCode, 0) << run.out << run.err;
            } else {
                EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
                EXPECT_NE(run.err.find("FEHLER"), std::string::npos) << run.err;
            }
        }
    }
}

// A printout that cannot be written whole (a file-size limit stands for a
// full disk) keeps the one before as it was, says why on the error output
// and ends the headless run with a failure.
TEST_F(ProgramStartTest, HeadlessPrintoutOnAFullDiskKeepsTheOneBefore)
{
    const std::string projects = home + "/Projekte/";
    fs::create_directories(projects);
    fs::copy_file(prog + "Beispielprojekt.vbq", projects + "Beispielprojekt.vbq");
    const std::string pdf = projects + "Beispielprojekt.pdf";
    TRun r = run({projects + "Beispielprojekt.vbq"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string before = slurp(pdf);
    ASSERT_GT(before.size(), 20000u);
    fileSizeLimit = before.size() / 2;
    r = run({projects + "Beispielprojekt.vbq"});
    // Ended by itself, its results valid and its printout not made.
    EXPECT_EQ(r.exitCode, vx::kExitPrintoutNotMade) << r.out << r.err;
    EXPECT_EQ(slurp(pdf), before);
    EXPECT_NE(r.err.find("Der Ausdruck \xC2\xBB" + pdf + "\xC2\xAB lie\xC3\x9F sich nicht vollst\xC3\xA4ndig schreiben"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("Ausdruck: " + pdf), std::string::npos) << r.out;
    for (const auto& e : fs::directory_iterator(projects))
        EXPECT_NE(e.path().filename().string().rfind(".Beispielprojekt.pdf", 0), 0u) << "left beside: " << e.path();
}

// A printout the print command refuses (here the user's print setting asks
// for the attachments only, and there are none) says the command's reason,
// not a write failure, and the run with valid results ends with exit code 9.
TEST_F(ProgramStartTest, HeadlessPrintoutRefusedSaysItsReason)
{
    const std::string projects = home + "/Projekte/";
    fs::create_directories(projects);
    fs::copy_file(prog + "Beispielprojekt.vbq", projects + "Beispielprojekt.vbq");
    // The user's settings as the program's defaults make them, the
    // attachments only: written where the run reads them.
    ::setenv("VX_REGISTRY_FILE", registry.c_str(), 1);
    vx::reset_all_state();
    vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
    P_SetProgramFolder();
    P_DefaultProgramSettings();
    UserCfg.AusdruckArt.Code = 8;
    fs::create_directories(fs::path(f_UserPath("vbx_USR.cfg")).parent_path());
    ASSERT_TRUE(f_SaveFile(f_UserPath("vbx_USR.cfg"), ')', false));
    ::unsetenv("VX_REGISTRY_FILE");
    vx::reset_all_state();
    vx::sys::reset_system_platform();
    const TRun r = run({projects + "Beispielprojekt.vbq"});
    EXPECT_EQ(r.exitCode, vx::kExitPrintoutNotMade) << r.out << r.err;
    EXPECT_NE(r.out.find("Ausdruck: FEHLGESCHLAGEN\n  Ausdruck nicht erstellt: "), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("lie\xC3\x9F sich nicht vollst\xC3\xA4ndig schreiben"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(projects + "Beispielprojekt.pdf"));
}

// A settings file whose print layout holds nonsense in every number (NaN,
// infinities, 1E308, a negative value, 21 digits, text over the bytes) in
// the layout the headless printout takes: the reader keeps the program's
// defaults in their place and names each in the start protocol, and the
// printout is made as with an undamaged layout.
TEST_F(ProgramStartTest, HeadlessPrintoutWithADamagedPrintLayoutPrintsWithTheDefaults)
{
    const std::string projects = home + "/Projekte/";
    fs::create_directories(projects);
    fs::copy_file(prog + "Beispielprojekt.vbq", projects + "Beispielprojekt.vbq");
    // The pages of the printout with the program's own layout.
    const auto pages = [](const std::string& pdf) {
        const std::string text = slurp(pdf);
        std::size_t n = 0;
        for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos; at = text.find("/Type /Page\n", at + 1))
            ++n;
        return n;
    };
    ASSERT_EQ(run({projects + "Beispielprojekt.vbq"}).exitCode, 0);
    const std::size_t undamaged = pages(projects + "Beispielprojekt.pdf");
    ::setenv("VX_REGISTRY_FILE", registry.c_str(), 1);
    vx::reset_all_state();
    vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
    P_SetProgramFolder();
    P_DefaultProgramSettings();
    std::uint64_t text = 0;
    for (const char c : std::string("mm  10,5")) text = text << 8 | static_cast<unsigned char>(c);
    const double kinds[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e308, -1, 123456789012345678901.0,
                            std::bit_cast<double>(text)};
    std::size_t n = 0;
    std::vector<std::string> named;
    TDrucker::visit_fields(UserCfg.Drucker[1], [&](vx::FieldName f, auto& m) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, TZahl>) {
            m.Value = kinds[n++ % std::size(kinds)];
            const vx::TLayoutRange range = vx::print_layout_range(1, f.name);
            if (!vx::in_bounds(m.Value, range.Min, range.Max)) named.push_back(f.name);
        }
    });
    ASSERT_GE(named.size(), 16u);
    fs::create_directories(fs::path(f_UserPath("vbx_USR.cfg")).parent_path());
    ASSERT_TRUE(f_SaveFile(f_UserPath("vbx_USR.cfg"), ')', false));
    ::unsetenv("VX_REGISTRY_FILE");
    vx::reset_all_state();
    vx::sys::reset_system_platform();
    const TRun r = run({projects + "Beispielprojekt.vbq"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Ausdruck: " + projects + "Beispielprojekt.pdf\n"), std::string::npos) << r.out << r.err;
    EXPECT_EQ(slurp(projects + "Beispielprojekt.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_GT(undamaged, 1u);
    EXPECT_EQ(pages(projects + "Beispielprojekt.pdf"), undamaged);
    for (const std::string& field : named)
        EXPECT_TRUE(std::any_of(r.protocol.begin(), r.protocol.end(), [&](const std::string& line) {
            return line.rfind("Print layout 1: " + field + " ", 0) == 0;
        })) << field;
}

// A job handed over with /I to the program without a display is computed and
// answered beside itself, and leaves its folder once answered.
TEST_F(ProgramStartTest, HandedOverJobWithoutADisplayIsComputedAndAnswered)
{
    const std::string jobs = home + "/Auftraege/";
    fs::create_directories(jobs);
    fs::copy_file(prog + "Beispielprojekt.vbq", jobs + "haus.vbq");
    std::ofstream(jobs + "auftrag.txt", std::ios::binary) << "[Project]\r\nREAD=haus.vbq\r\n";
    const TRun r = run({"/I" + jobs + "auftrag.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string answer = slurp(jobs + "auftrag_exp.txt");
    EXPECT_NE(answer.find("\r\nERG=1\r\n"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("ERROR="), std::string::npos) << answer;
    EXPECT_FALSE(fs::exists(jobs + "auftrag.txt"));
    EXPECT_NE(r.out.find("Der Auftrag wurde beantwortet: " + jobs + "auftrag_exp.txt"), std::string::npos) << r.out;
}

// Every reason the headless run gives for a damaged project (why it has no
// valid result, the messages of the run, the cases without a result) is
// clean text in the program's language, German and English. Every damaged
// project is run once (each start of the program costs about half a second
// of a core), in German and English by turns, the turn shifted from fixture
// to fixture, so that every damage is read in both languages.
TEST_F(ProgramStartTest, HeadlessReasonsOfDamagedProjectsAreCleanText)
{
    struct DamagedRun {
        std::string file;
        bool german;
    };
    std::vector<DamagedRun> runs;
    const auto& damages = vx::test::project_damages();
    for (std::size_t f = 0; f < vx::test::kProjectFixtures.size(); ++f) {
        for (std::size_t d = 0; d < damages.size(); ++d) {
            vx::test::reset_engine_project();
            const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[f];
            ASSERT_TRUE(vx::test::open_project_fixture(fixture, std::string(VX_FIXTURES_DIR) + "/projects"));
            damages[d].apply();
            runs.push_back({root + "/run/" + damages[d].name + "_" + fixture.file, (f + d) % 2 == 0});
            ASSERT_TRUE(f_SaveFile(runs.back().file, '.', false));
        }
    }
    vx::test::reset_engine_project();
    std::size_t reasons = 0;
    for (const auto& [file, german] : runs) {
        SCOPED_TRACE(german ? "German" : "English");
        SCOPED_TRACE(file);
        const TRun r = run({"/F" + file, german ? "/L1" : "/L2"});
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            std::string reason;
            EXPECT_EQ(line.find("message:"), std::string::npos) << "a frame word not in the run's language";
            for (const char* mark : {"  Grund: ", "  Reason: ", "  Meldung: ", "  Message: ", "nicht berechnet: ",
                                     "not computed: "}) {
                const std::size_t at = line.find(mark);
                if (at != std::string::npos) reason = line.substr(at + std::string(mark).size());
            }
            if (reason.empty()) continue;
            ++reasons;
            EXPECT_EQ(vx::test::reason_fault(reason, german), "") << reason;
            EXPECT_EQ(reason.find(';'), std::string::npos) << "a raw field mark: " << reason;
        }
    }
    EXPECT_GE(reasons, runs.size());
}

} // namespace
