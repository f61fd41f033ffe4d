// Jobs that would make an unattended run stick: a job the engine cannot
// remove from its folder is answered once, set aside for the engine's life,
// and the jobs after it run at normal speed in /A2, /A3 and /A9; the
// temporary files of answers cut off by an interruption are removed in every
// folder the runs write; a file handed over unread is never deleted.
#include "core/records/working_records.h"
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
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vx::gAutomation;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

using Undeletable = vx::testing::Immutable;

class StuckJobs : public vx::testing::ProgramRootTest {
protected:
    std::string common() const { return root + "/Common Automat"; }
    std::string transit() const { return root + "/WebAutomat/Transit"; }
};

TEST_F(StuckJobs, AJobThatStaysIsAnsweredOnceAndTheNextJobsRun)
{
    const std::string check = "[Program]\nAUTOCHECKONLY=1\n";
    for (int mode : {2, 3, 9}) {
        SCOPED_TRACE(mode);
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        fs::remove_all(root + "/Common Automat");
        fs::remove_all(root + "/WebAutomat");
        const bool web = mode == 9;
        const std::string folder = web ? transit() : common();
        const std::string in = web ? "vbx_impWEB" : "vbx_autoimp";
        const std::string out = web ? "vbx_expWEB" : "vbx_autoexp";
        const std::string stop = web ? "" : "[Program]\nAUTO=0\n";
        ParameterAutomat = static_cast<std::uint8_t>(mode);
        AutomatMarker = "WEB";
        if (web) P_WebEngineStart();
        fs::create_directories(folder);
        write_whole(folder + "/" + in + "1.txt", check);
        write_whole(folder + "/" + in + "2.txt", check);
        if (mode == 3) write_whole(folder + "/" + in + "3.txt", stop);
        const Undeletable stuck(folder + "/" + in + "1.txt");
        if (!stuck.set()) GTEST_SKIP() << "no immutable files here";

        const auto t0 = std::chrono::steady_clock::now();
        auto run = [&] {
            if (!web) return P_AutomatLoop();
            for (int i = 0; i < 8; ++i) P_WebEngineTick();
        };
        run();
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5)) << "no job held the run up";
        const std::string first = slurp(folder + "/" + out + "1.txt");
        EXPECT_NE(first.find("NOTICE=M95614 " + in + "1.txt\r\n"), std::string::npos) << first;
        EXPECT_TRUE(fs::exists(folder + "/" + out + "2.txt")) << "the next job ran";
        EXPECT_FALSE(fs::exists(folder + "/" + in + "2.txt"));

        // Answered once: the same engine never answers it again, nor does a
        // later run (the jobs set aside are kept in the state folder).
        fs::remove(folder + "/" + out + "1.txt");
        if (!web) gAutomation.SetAsideJobs.clear();
        if (mode == 3) write_whole(folder + "/" + in + "4.txt", stop);
        if (web) write_whole(folder + "/" + in + "5.txt", check);
        run();
        EXPECT_FALSE(fs::exists(folder + "/" + out + "1.txt"));
        EXPECT_TRUE(fs::exists(folder + "/" + in + "1.txt"));
        if (web) {
            EXPECT_TRUE(fs::exists(folder + "/" + out + "5.txt")) << "the engine goes on";
        }
        if (web) P_WebEngineStop();
    }
}

// What a write cut off by an interruption left: gone at the start of a run
// in every folder the runs write, the transit folder, its "Imp" and the
// store included; a young one may belong to a write still running.
TEST_F(StuckJobs, CutOffAnswerFilesAreRemovedInEveryFolder)
{
    const std::string folders[] = {common(), transit(), transit() + "/Imp", root + "/WebAutomat/Halde"};
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(25);
    for (const std::string& f : folders) {
        write_whole(f + "/.vbx_expWEB1.txt.tmpAbc123", "half");
        fs::last_write_time(f + "/.vbx_expWEB1.txt.tmpAbc123", old);
        write_whole(f + "/.vbx_expWEB2.txt.tmpXyz789", "being written");
    }
    ParameterAutomat = 9;
    AutomatMarker = "WEB";
    P_WebEngineStart();
    P_WebEngineStop();
    AutomatRunning = 0;
    ParameterAutomat = 2;
    P_AutomatLoop();
    for (const std::string& f : folders) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(fs::exists(f + "/.vbx_expWEB1.txt.tmpAbc123"));
        EXPECT_TRUE(fs::exists(f + "/.vbx_expWEB2.txt.tmpXyz789"));
    }
}

// A file handed over with "/I", "/J" or by a partner program that cannot be
// read as a job (too large, no job in it) stays as it is, whatever its size.
TEST_F(StuckJobs, NothingHandedOverIsDeletedUnread)
{
    const std::string own = root + "/handed";
    const std::string big = own + "/big.txt";
    write_whole(big, std::string(5 * 1024 * 1024, 'x'));
    write_whole(own + "/small.txt", "Einkaufsliste\n");
    for (const std::string& f : {big, own + "/small.txt"}) {
        SCOPED_TRACE(f);
        const auto size = fs::file_size(f);
        EXPECT_EQ(f_ReadJobFile(f, "", "", 3), 0);
        ASSERT_TRUE(fs::exists(f));
        EXPECT_EQ(fs::file_size(f), size);
    }
}

// A full disk (here a file-size limit far below an answer) is said, never
// hidden: in every mode the job stays where it is, no answer appears, the
// reason reaches the error output and the run ends with its exit code.
TEST_F(StuckJobs, AnAnswerThatCannotBeWrittenLeavesTheJob)
{
    for (int mode : {2, 3, 9}) {
        SCOPED_TRACE(mode);
        const bool web = mode == 9;
        const std::string folder = web ? transit() : common();
        const std::string in = web ? "vbx_impWEB" : "vbx_autoimp";
        const std::string out = web ? "vbx_expWEB" : "vbx_autoexp";
        ParameterAutomat = static_cast<std::uint8_t>(mode);
        AutomatMarker = "WEB";
        if (web) P_WebEngineStart();
        fs::create_directories(folder);
        fs::remove(folder + "/" + out + "1.txt");
        write_whole(folder + "/" + in + "1.txt", "[Program]\nAUTOCHECKONLY=1\n");
        const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(5);
        fs::last_write_time(folder + "/" + in + "1.txt", old);
        // The error output goes through a pipe, which no file-size limit holds.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(pipeFds[1], 2);
            const struct rlimit limit{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            AutomatRunning = 1;
            if (web) {
                for (int i = 0; i < 6 && AutomatRunning; ++i) P_WebEngineTick();
            } else {
                gAutomation.CommonFolder = folder;
                f_AutomatLoopPass(folder);
            }
            ::_exit(vx::gStartup.ExitCode);
        }
        ::close(pipeFds[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string err(4096, '\0');
        const ssize_t got = ::read(pipeFds[0], err.data(), err.size());
        err.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), vx::kExitAnswerNotWritten);
        EXPECT_TRUE(fs::exists(folder + "/" + in + "1.txt")) << "the job stays";
        EXPECT_FALSE(fs::exists(folder + "/" + out + "1.txt"));
        EXPECT_EQ(err, "M95625 " + out + "1.txt\n");
        if (web) P_WebEngineStop();
        // With room on the disk the job is answered as any other.
        AutomatRunning = 1;
        if (web) {
            P_WebEngineStart();
            for (int i = 0; i < 4; ++i) P_WebEngineTick();
            P_WebEngineStop();
        } else {
            gAutomation.CommonFolder = folder;
            f_AutomatLoopPass(folder);
        }
        EXPECT_FALSE(fs::exists(folder + "/" + in + "1.txt"));
        EXPECT_TRUE(fs::exists(folder + "/" + out + "1.txt"));
    }
}

} // namespace
