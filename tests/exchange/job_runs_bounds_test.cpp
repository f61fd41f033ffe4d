// What the unattended runs owe every job whatever other jobs do: an answer
// under a name no other job's name can take, one answer only (also when a
// run is stopped between marking a job taken and putting its answer in
// place), no eviction from the jobs set aside, an answer for a job the
// folder could not take at first, no project store failure passed over, a
// job beyond a limit refused before it acts, and a heartbeat that goes with
// the engine whatever signal ends it.
#include "core/environment/user_folders.h"
#include "core/state/reset_all_state.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/job_reader.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "support/immutable_file.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vx::gAutomation;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

class JobRunBounds : public vx::testing::ProgramRootTest {
protected:
    std::string common() const { return root + "/Common Automat"; }
    std::string transit() const { return root + "/WebAutomat/Transit"; }
    // The loop of mode 3 over the common folder, as a running loop has it.
    void loop_mode(int mode = 3)
    {
        ParameterAutomat = static_cast<std::uint8_t>(mode);
        AutomatRunning = 1;
        fs::create_directories(common());
        gAutomation.CommonFolder = common();
    }
    // A job file written long enough ago to have held still.
    void old_job(const std::string& path, const std::string& text)
    {
        write_whole(path, text);
        const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(5);
        fs::last_write_time(path, old);
    }
};

// Names that made plain would meet, that differ only in the case of their
// stem or extension, or that one escape could turn into the other: each job
// gets an answer of its own, which speaks of that job. A name too long for an
// answer beside it is set aside unanswered.
TEST_F(JobRunBounds, NoTwoJobNamesShareAnAnswer)
{
    loop_mode();
    const std::string longName = "vbx_autoimp" + std::string(229, 'x') + ".txt"; // 244 characters
    const std::string tooLong = "vbx_autoimp" + std::string(230, 'x') + ".txt";
    const struct {
        std::string job, answer, says; // says: what the answer holds of its own job
    } jobs[] = {
        {"vbx_autoimpA_.txt", "vbx_autoexpA_.txt", "M95600 A_.vbq"},
        {"vbx_autoimpA\xE9.txt", "vbx_autoexpA%E9.txt", "M95618 vbx_autoimpA%E9.txt"},
        {"vbx_autoimp__.txt", "vbx_autoexp__.txt", "M95600 __.vbq"},
        {"vbx_autoimp\xFF\xFE.txt", "vbx_autoexp%FF%FE.txt", "M95618 vbx_autoimp%FF%FE.txt"},
        {"vbx_autoimp\xC3\xA4.txt", "vbx_autoexp%C3%A4.txt", "M95618 vbx_autoimp%C3%A4.txt"},
        {"vbx_autoimp_.txt", "vbx_autoexp_.txt", "M95600 _.vbq"},
        {"vbx_autoimp\t.txt", "vbx_autoexp%09.txt", "M95618 vbx_autoimp%09.txt"},
        {"vbx_autoimp\r.txt", "vbx_autoexp%0D.txt", "M95618 vbx_autoimp%0D.txt"},
        {"vbx_autoimpe.txt", "vbx_autoexpe.txt", "M95600 e.vbq"},
        {"VBX_AUTOIMPe.txt", "VBX_AUTOEXPe.txt", "M95600 E.vbq"},
        {"vbx_autoimpe.TXT", "vbx_autoexpe.TXT", "M95600 e-TXT.vbq"},
        {"vbx_autoimpp%41.txt", "vbx_autoexpp%2541.txt", "M95618 vbx_autoimpp%2541.txt"},
        {"vbx_autoimppA.txt", "vbx_autoexppA.txt", "M95600 pA.vbq"},
        {"vbx_autoimpx..txt", "vbx_autoexpx%2E.txt", "M95618 vbx_autoimpx%2E.txt"},
        {"vbx_autoimpx.txt", "vbx_autoexpx.txt", "M95600 x.vbq"},
        {longName, "vbx_autoexp" + std::string(229, 'x') + ".txt", "M95600 long.vbq"},
    };
    for (const auto& j : jobs) {
        // A plain job reads a project named after it that is not there: its
        // answer names that project.
        const std::string says = j.says.substr(7);
        old_job(common() + "/" + j.job, "[Project]\nREAD=" + says + "\n");
    }
    old_job(common() + "/" + tooLong, "[Project]\nREAD=x.vbq\n");
    std::set<std::string> answers;
    for (int pass = 0; pass < 3; ++pass) f_AutomatLoopPass(common());
    for (const auto& e : fs::directory_iterator(common()))
        if (e.path().filename().string().rfind("vbx_autoexp", 0) == 0 || e.path().filename().string().rfind("VBX_AUTOEXP", 0) == 0)
            answers.insert(e.path().filename().string());
    EXPECT_EQ(answers.size(), std::size(jobs)) << "each job answered once, under a name of its own";
    for (const auto& j : jobs) {
        SCOPED_TRACE(j.answer);
        const std::string answer = slurp(common() + "/" + j.answer);
        EXPECT_NE(answer.find("ERROR=" + j.says + "\r\n"), std::string::npos) << answer;
    }
    EXPECT_TRUE(fs::exists(common() + "/" + tooLong)) << "set aside, not taken";
    // Answered once: the jobs that stay are not answered again.
    for (const auto& j : jobs) fs::remove(common() + "/" + j.answer);
    EXPECT_EQ(f_AutomatLoopPass(common()), 0);
    for (const auto& j : jobs) EXPECT_FALSE(fs::exists(common() + "/" + j.answer)) << j.answer;
}

// The web engine's names follow the job's case as well: two jobs that differ
// only in it keep their result, result text, signal and stored project apart.
TEST_F(JobRunBounds, WebJobsThatDifferInCaseKeepTheirAnswers)
{
    ParameterAutomat = 9;
    AutomatMarker = "WEB";
    P_WebEngineStart();
    old_job(transit() + "/vbx_impWEBa.txt", "[Program]\nWEBAUTOCHECKONLY=1\nWEBAUTOSAVE=1\n");
    old_job(transit() + "/VBX_IMPWEBa.TXT", "[Program]\nWEBAUTOCHECKONLY=1\nWEBAUTOSAVE=1\n");
    for (int i = 0; i < 6; ++i) P_WebEngineTick();
    for (const char* f : {"vbx_expWEBa.txt", "vbx_ergWEBa.txt", "vbx_expWEBa.chk", "VBX_EXPWEBa.TXT",
                                "VBX_ERGWEBa.TXT", "VBX_EXPWEBa.CHK"})
        EXPECT_TRUE(fs::exists(transit() + "/" + f)) << f;
    EXPECT_EQ(slurp(transit() + "/VBX_EXPWEBa.CHK").rfind("Writing and reading of " + root + "/WebAutomat/Halde/VBX_EXPWEBa.VBQ ok.", 0), 0u);
    EXPECT_TRUE(fs::exists(root + "/WebAutomat/Halde/vbx_expWEBa.vbq"));
    P_WebEngineStop();
}

// Jobs set aside (here 1,200 names that are not plain, answered by an
// earlier run) are never let go of for a later one: no run answers them
// again, and a new one joins them without evicting any.
TEST_F(JobRunBounds, AnyNumberOfJobsSetAsideStayAnsweredOnce)
{
    loop_mode();
    constexpr int kAside = 1200;
    std::string list;
    static constexpr char hex[] = "0123456789abcdef";
    for (int i = 0; i < kAside; ++i) {
        const std::string job = common() + "/vbx_autoimp" + std::to_string(i) + "\xE9.txt";
        write_whole(job, "[Project]\n");
        struct stat st{};
        ASSERT_EQ(::lstat(job.c_str(), &st), 0);
        list += std::to_string(st.st_size) + " " +
                std::to_string(static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec) + " ";
        for (unsigned char c : job) list += std::string{hex[c >> 4], hex[c & 15]};
        list += "\n";
    }
    const std::string file = vx::user_state_path("vbx_setaside.txt");
    fs::create_directories(fs::path(file).parent_path());
    write_whole(file, list);
    const auto answers = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(common())) n += e.path().filename().string().rfind("vbx_autoexp", 0) == 0;
        return n;
    };
    const auto run = [&] {
        gAutomation.SetAsideJobs.clear();
        AutomatRunning = 0;
        ParameterAutomat = 2;
        P_AutomatLoop(); // loads the list; one job per start
    };
    run();
    EXPECT_EQ(answers(), 0);
    old_job(common() + "/vbx_autoimpNEW\xE9.txt", "[Project]\n");
    run();
    EXPECT_EQ(answers(), 1);
    EXPECT_EQ(gAutomation.SetAsideJobs.size(), static_cast<std::size_t>(kAside + 1));
    run();
    EXPECT_EQ(answers(), 1);
    EXPECT_EQ(gAutomation.SetAsideJobs.size(), static_cast<std::size_t>(kAside + 1));
}

// A folder that takes no writes (here an immutable one): the job can be
// neither answered nor removed, and the run ends with its failure without
// setting the job aside. Once the folder takes writes the job is answered.
TEST_F(JobRunBounds, AJobNotAnsweredIsAnsweredOnceTheFolderTakesWrites)
{
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        loop_mode(mode);
        const std::string job = common() + "/vbx_autoimp1.txt", answer = common() + "/vbx_autoexp1.txt";
        fs::remove(answer);
        old_job(job, "[Program]\nAUTOCHECKONLY=1\n");
        {
            const vx::testing::Immutable frozen(common());
            if (!frozen.set()) GTEST_SKIP() << "no immutable folders here";
            AutomatRunning = 0;
            P_AutomatLoop();
            EXPECT_EQ(vx::gStartup.ExitCode, vx::kExitAnswerNotWritten);
        }
        EXPECT_FALSE(fs::exists(answer));
        EXPECT_TRUE(fs::exists(job));
        vx::gStartup.ExitCode = vx::kExitNormal;
        gAutomation.AnswerNotWritten = false;
        AutomatRunning = 0;
        ParameterAutomat = 2;
        P_AutomatLoop();
        EXPECT_TRUE(fs::exists(answer));
        EXPECT_FALSE(fs::exists(job));
    }
}

// A settings file that takes no writes (here a write-protected one) cannot
// record the folder in use for the callers that read it there: the run says
// so on the error output, and answers its job all the same.
TEST_F(JobRunBounds, ASettingsFileThatTakesNoWritesIsSaid)
{
    write_whole(settings_ini(), "[vorbex]\r\n");
    ::chmod(settings_ini().c_str(), 0444);
    fs::create_directories(common());
    old_job(common() + "/vbx_autoimp1.txt", "[Program]\nAUTOCHECKONLY=1\n");
    ParameterAutomat = 2;
    ::testing::internal::CaptureStderr();
    P_AutomatLoop();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "M96709 CommonAutomat " + common() + "\n");
    EXPECT_TRUE(fs::exists(common() + "/vbx_autoexp1.txt"));
}

// A web job asks for its project to be stored and it cannot be (here a
// folder stands where the file would go): the answer is an error naming it,
// not a result as if it had been stored.
TEST_F(JobRunBounds, AWebProjectNotStoredIsAnError)
{
    ParameterAutomat = 9;
    AutomatMarker = "WEB";
    P_WebEngineStart();
    fs::create_directories(root + "/WebAutomat/Halde/vbx_expWEB1.vbq/taken");
    old_job(transit() + "/vbx_impWEB1.txt", "[Program]\nWEBAUTOSAVE=1\n");
    for (int i = 0; i < 3; ++i) P_WebEngineTick();
    const std::string result = slurp(transit() + "/vbx_expWEB1.txt");
    EXPECT_NE(result.find("\r\nERROR=M96701 vbx_expWEB1.vbq\r\n"), std::string::npos) << result;
    EXPECT_EQ(slurp(transit() + "/vbx_expWEB1.chk").rfind("Writing and reading of " + transit() + "/vbx_expWEB1.txt ok.", 0), 0u);
    EXPECT_FALSE(fs::exists(transit() + "/vbx_impWEB1.txt"));
    P_WebEngineStop();
}

// A job beyond a limit is refused before any of its lines acts: the project
// its first line saves is not saved. One at the limits runs.
TEST_F(JobRunBounds, AJobBeyondALimitIsRefusedBeforeItActs)
{
    loop_mode(2);
    const auto lines = [](const std::string& line, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += line + "\n";
        return s;
    };
    const std::string save = "[Project]\nSAVE=first.vbq\n";
    const struct {
        const char* name;
        std::string job;
        const char* error; // empty: the job runs
    } cases[] = {
        {"17 project files with NEW", save + lines("NEW=1", 16), "ERROR=M96702 vbx_autoimp1.txt"},
        {"17 project files with READ", save + lines("READ=x.vbq", 16), "ERROR=M96702 vbx_autoimp1.txt"},
        {"a key 1,001 times", save + "[Chimney]\nHeater=1\n" + lines("TW=100", 1001), "ERROR=M96703 vbx_autoimp1.txt"},
        {"VBXLNG 17 times", save + "[Program]\n" + lines("VBXLNG=1", 17), "ERROR=M96703 vbx_autoimp1.txt"},
        {"a strand's heat generators 1,001 times", save + "[Chimney]\nConception=1\n" + lines("FAB1=2", 1001),
         "ERROR=M96703 vbx_autoimp1.txt"},
        {"at the limits", save + lines("NEW=1", 15) + "[Chimney]\nHeater=1\n" + lines("TW=100", 1000), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(common() + "/first.vbq");
        write_whole(common() + "/vbx_autoimp1.txt", c.job);
        f_AnswerLoopJob(common() + "/vbx_autoimp1.txt");
        const std::string answer = slurp(common() + "/vbx_autoexp1.txt");
        if (*c.error) {
            EXPECT_NE(answer.find(c.error), std::string::npos) << answer;
            EXPECT_FALSE(fs::exists(common() + "/first.vbq"));
        } else {
            EXPECT_EQ(answer.find("M9670"), std::string::npos) << answer;
            EXPECT_TRUE(fs::exists(common() + "/first.vbq"));
        }
    }
    // 99,990 times NEW, which would each load the start project, are refused
    // in the time one look at the lines takes.
    write_whole(common() + "/vbx_autoimp2.txt", "[Project]\n" + lines("NEW=1", 99990));
    const auto t0 = std::chrono::steady_clock::now();
    f_AnswerLoopJob(common() + "/vbx_autoimp2.txt");
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_NE(slurp(common() + "/vbx_autoexp2.txt").find("ERROR=M96702"), std::string::npos);
}

// A run stopped after it marked its jobs taken and before their answers
// appeared: the next run puts those answers in place, whole, and answers
// none of the jobs again. An answer that a run stopped before marking left
// half-done goes, and its job is answered anew.
TEST_F(JobRunBounds, AnswersLeftReadyByAStoppedRunAppearOnce)
{
    for (int mode : {2, 9}) {
        SCOPED_TRACE(mode);
        const bool web = mode == 9;
        const std::string folder = web ? transit() : common();
        fs::create_directories(folder + "/.vbx_taken");
        const std::string in = web ? "vbx_impWEB" : "vbx_autoimp";
        const std::vector<std::string> files =
            web ? std::vector<std::string>{"vbx_ergWEB7.txt", "vbx_expWEB7.txt", "vbx_expWEB7.chk"}
                : std::vector<std::string>{"vbx_autoexp7.txt"};
        write_whole(folder + "/.vbx_taken/" + in + "7.txt", "[Program]\nAUTOCHECKONLY=1\n");
        for (const std::string& f : files) write_whole(folder + "/." + f + ".tmpAbc123", "ready " + f + "\r\n");
        // Stopped before marking: the job is still there, its answer half-made.
        old_job(folder + "/" + in + "8.txt", "[Program]\nAUTOCHECKONLY=1\nWEBAUTOCHECKONLY=1\n");
        write_whole(folder + "/." + files.back().substr(0, files.back().size() - 5) + "8" +
                        files.back().substr(files.back().size() - 4) + ".tmpXyz789",
                    "half");
        ParameterAutomat = static_cast<std::uint8_t>(mode);
        AutomatRunning = 0;
        if (web) {
            AutomatMarker = "WEB";
            P_WebEngineStart();
            for (int i = 0; i < 3; ++i) P_WebEngineTick();
            P_WebEngineStop();
        } else {
            P_AutomatLoop();
        }
        for (const std::string& f : files) EXPECT_EQ(slurp(folder + "/" + f), "ready " + f + "\r\n");
        EXPECT_FALSE(fs::exists(folder + "/.vbx_taken/" + in + "7.txt"));
        EXPECT_FALSE(fs::exists(folder + "/" + in + "7.txt")) << "not answered again";
        EXPECT_FALSE(fs::exists(folder + "/" + in + "8.txt"));
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
    }
}

// Whatever signal ends the web engine takes its heartbeat with it: the
// portal's stop signals (SIGQUIT also when the starter left it ignored, as a
// shell does for a job in the background) and the others that end a process.
TEST_F(JobRunBounds, EverySignalThatEndsTheEngineRemovesItsHeartbeat)
{
    const std::string heartbeat = transit() + "/checkengine.txt";
    // SIGTERM and SIGINT: JobConfinementTest.HeartbeatGoesWithAnEngineEndedBySignal.
    for (int sig : {SIGQUIT, SIGUSR1, SIGPIPE}) {
        SCOPED_TRACE(sig);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::signal(SIGQUIT, SIG_IGN);
            ParameterAutomat = 9;
            AutomatMarker = "WEB";
            P_WebEngineStart();
            P_WebEngineTick();
            (void)!::write(ready[1], "r", 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        EXPECT_TRUE(fs::exists(heartbeat));
        ::kill(child, sig);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_FALSE(fs::exists(heartbeat));
    }
}

} // namespace
