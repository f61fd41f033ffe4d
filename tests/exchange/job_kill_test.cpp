// Unattended runs killed at random moments (SIGKILL, so nothing of the run
// gets to tidy up): afterwards every job is either still in its folder,
// taken with its answer ready for the next run, or answered with a whole
// answer; never is a job in its folder whose answer is there too (the next
// run would answer it twice); and a project a job saved is whole or absent.
// Each of the three run modes is killed many times over a stock of jobs that
// it works off between the kills; a last run, not killed, then answers every
// job left, each once.
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/job_reader.h"
#include "platform/system/files.h"
#include "shell/run/run_mode.h"
#include "support/env_testing.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

// Kills per run mode; the bench script bench/job_kills.sh runs many more.
int kills_per_mode()
{
    const char* env = std::getenv("VX_JOB_KILLS_PER_MODE");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 100;
}

class JobKillTest : public vx::testing::ProgramRootTest {
protected:
    int mode = 2;
    std::string folder, in, out, projects;
    int written = 0;

    void start(int m)
    {
        mode = m;
        const bool web = mode == 9;
        folder = web ? root + "/WebAutomat/Transit" : root + "/Common Automat";
        projects = web ? root + "/WebAutomat/Halde" : folder;
        in = web ? "vbx_impWEB" : "vbx_autoimp";
        out = web ? "vbx_expWEB" : "vbx_autoexp";
        written = 0;
        // Each mode starts on a folder of its own jobs: the answers of the
        // mode before bear the same names.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (web) fs::create_directories(folder + "/Imp");
    }
    std::string job(int n) const { return folder + "/" + in + number(n) + ".txt"; }
    std::string answer(int n) const { return folder + "/" + out + number(n) + ".txt"; }
    std::string project(int n) const
    {
        return mode == 9 ? projects + "/" + out + number(n) + ".vbq" : projects + "/p" + number(n) + ".vbq";
    }
    static std::string number(int n)
    {
        std::string s = std::to_string(n);
        return std::string(5 - s.size(), '0') + s; // name order is number order
    }
    // Jobs that each save a project; written whole (as a producer does) and
    // older than the settle time by the time a run looks at them.
    void add_jobs(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int n = ++written;
            const std::string text = mode == 9 ? "[Program]\nWEBAUTOCHECKONLY=1\nWEBAUTOSAVE=1\n"
                                               : "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=p" + number(n) + ".vbq\n";
            write_whole(folder + "/job.tmp", text);
            fs::rename(folder + "/job.tmp", job(n));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    int pending() const
    {
        int n = 0;
        for (int i = 1; i <= written; ++i) n += fs::exists(job(i)) || fs::exists(taken(i)) ? 1 : 0;
        return n;
    }
    // A job taken out of its folder whose answer waits beside its place.
    std::string taken(int n) const { return folder + "/.vbx_taken/" + in + number(n) + ".txt"; }
    // The run of the mode, for good (a child process the test kills).
    [[noreturn]] void run_forever()
    {
        ParameterAutomat = static_cast<std::uint8_t>(mode);
        if (mode == 9) {
            AutomatMarker = "WEB";
            P_WebEngineStart();
            for (;;) {
                P_WebEngineTick();
                AutomatRunning = 1;
                ::usleep(1000);
            }
        }
        for (;;) {
            AutomatRunning = 0;
            P_AutomatLoop();
        }
    }
    // Every job is in its folder, taken, or answered whole, and none is both
    // in its folder and answered; every saved project reads back. Returns
    // the jobs lost; twice counts the jobs a later run would answer again.
    int lost_jobs(int* twice = nullptr)
    {
        int lost = 0;
        for (int n = 1; n <= written; ++n) {
            const bool there = fs::exists(job(n));
            const bool answered = fs::exists(answer(n));
            if (there && answered) {
                if (twice) ++*twice;
                ADD_FAILURE() << "job " << n << " in its folder and answered";
            }
            const std::string a = !there && answered ? slurp(answer(n)) : std::string();
            if (!there && a.empty() && !fs::exists(taken(n))) {
                ++lost;
                ADD_FAILURE() << "job " << n << " gone without an answer";
            }
            if (!a.empty()) {
                EXPECT_EQ(a.substr(a.size() - 2), "\r\n") << "answer " << n << " cut short";
            }
            if (fs::exists(project(n))) {
                EXPECT_TRUE(f_JobProjectHasHeader(project(n))) << project(n);
                std::string bytes;
                EXPECT_TRUE(vx::sys::read_file_whole(project(n), bytes)) << project(n);
            }
        }
        return lost;
    }
};

TEST_F(JobKillTest, KilledRunsLoseNoJob)
{
    std::mt19937 random(20261215u);
    int kills = 0, lost = 0, twice = 0;
    for (int m : {2, 3, 9}) {
        SCOPED_TRACE(m);
        start(m);
        add_jobs(30);
        for (int k = 0; k < kills_per_mode(); ++k) {
            if (pending() < 10) add_jobs(20);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) run_forever();
            // From before the first job is read to well into a run of jobs.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 25000));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ++kills;
            lost += lost_jobs(&twice);
        }
        // A run that is not killed answers every job left, each once.
        const int left = pending();
        ParameterAutomat = static_cast<std::uint8_t>(m);
        if (m == 9) {
            AutomatMarker = "WEB";
            P_WebEngineStart();
            for (int i = 0; i < 4 * left + 8 && pending() > 0; ++i) P_WebEngineTick();
            P_WebEngineStop();
        } else {
            for (int i = 0; i < left + 2 && pending() > 0; ++i) {
                ParameterAutomat = 2;
                AutomatRunning = 0;
                P_AutomatLoop();
            }
        }
        EXPECT_EQ(pending(), 0);
        for (int n = 1; n <= written; ++n) EXPECT_TRUE(fs::exists(answer(n))) << n;
        lost += lost_jobs();
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(twice, 0);
    RecordProperty("kills", kills);
    std::printf("kills: %d, jobs lost: %d, jobs that would be answered twice: %d\n", kills, lost, twice);
}

} // namespace
