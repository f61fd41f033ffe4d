// Automation jobs answered one after the other, as the folder loop does
// them without its pacing: a one-boiler job is written, read, put into the
// project, checked, calculated for all cases and answered with its result
// file (bytes synced before it appears); the folder entries are synced once
// per run of jobs, as the loop does when the folder holds no further job.
// Counter "jobs/s" is the figure to watch (goal: at least 100).
//   KeptProject: the job names its template with READX, so the project of
//   the previous job stays in memory and the job's values are laid over it.
//   ReadProject: every job reads its template project file anew.
//   The argument is the number of jobs in a run (1: every job alone, its
//   own folder sync; 10: a burst of ten jobs and one folder sync).
//   DroppedAtOnce: the jobs of a run are dropped into the folder together
//   and answered by the loop's own passes, settle wait included (a job is
//   taken only when it held still over a look); the argument is the number
//   of jobs dropped.
// Everything happens in a temporary folder ($TMPDIR; TMPDIR=/dev/shm leaves
// out the disk's sync time); HOME and the settings point there as well.
//   SingleJobRun: the program itself started with "/A2" on one job dropped
//   into the common folder (read the example project, lay one heat
//   generator's values over it, check, calculate, answer), from the start to
//   the program's end; ProcessStart, a program that does nothing started the
//   same way, is its baseline. The goal: a single job under 0.25 s.
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "exchange/automat_result.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "platform/system/files.h"
#include "shell/run/run_mode.h"
#include "tests/support/boiler_installations.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

std::string temp_root()
{
    std::string tmpl = (fs::temp_directory_path() / "vbx-bench-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* made = ::mkdtemp(buf.data());
    return made ? made : std::string();
}

// The temporary folder with its template project "boiler.vbq" in the common
// automation folder; empty when it could not be made.
std::string prepare_common(benchmark::State& state, std::string& root)
{
    root = temp_root();
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return {};
    }
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);
    ::setenv("VX_REGISTRY_FILE", (root + "/registry.ini").c_str(), 1);
    const std::string common = root + "/Common Automat";
    fs::create_directories(common);
    vx::test::gas_boiler_strands(1, 1, 0.15, 8.0);
    if (!f_SaveFile(common + "/boiler.vbq", '.', false)) {
        state.SkipWithError("template not written");
        return {};
    }
    vx::reset_all_state();
    vx::gAutomation.CommonFolder = common;
    return common;
}

void run_jobs(benchmark::State& state, const std::string& text)
{
    std::string root;
    const std::string common = prepare_common(state, root);
    if (common.empty()) return;
    ParameterAutomat = 2;
    const auto batch = static_cast<int>(state.range(0));
    std::vector<std::string> jobs;
    for (int i = 0; i < batch; ++i) jobs.push_back(common + "/vbx_autoimp" + std::to_string(100 + i) + ".txt");
    std::int64_t answered = 0, positive = 0;
    for (auto _ : state) {
        for (const std::string& job : jobs) std::ofstream(job, std::ios::binary) << text;
        for (const std::string& job : jobs) {
            answered += f_AnswerLoopJob(job) ? 1 : 0;
            positive += AutomatGrades[kErg] != 0 ? 1 : 0;
        }
        vx::sys::sync_folder(common);
    }
    state.counters["jobs/s"] = benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kIsRate);
    state.counters["graded"] = static_cast<double>(positive) / static_cast<double>(std::max<std::int64_t>(1, answered));
    std::error_code ec;
    fs::remove_all(root, ec);
}
void BM_AutomationKeptProject(benchmark::State& state)
{
    run_jobs(state, "[Project]\nREADX=boiler.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n");
}
BENCHMARK(BM_AutomationKeptProject)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutomationReadProject(benchmark::State& state)
{
    run_jobs(state, "[Project]\nNEW=1\nREAD=boiler.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n");
}
BENCHMARK(BM_AutomationReadProject)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutomationDroppedAtOnce(benchmark::State& state)
{
    std::string root;
    const std::string common = prepare_common(state, root);
    if (common.empty()) return;
    ParameterAutomat = 3;
    const auto batch = static_cast<int>(state.range(0));
    const std::string text = "[Project]\nREADX=boiler.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n";
    std::int64_t answered = 0, passes = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            std::ofstream(common + "/vbx_autoimp" + std::to_string(100 + i) + ".txt", std::ios::binary) << text;
        AutomatRunning = 1;
        int left = batch;
        // A pass that answers nothing would be a fault here: nothing changes
        // the jobs after they are written.
        for (int n; left > 0 && (n = f_AutomatLoopPass(common)) > 0; ++passes) left -= n;
        if (left != 0) {
            state.SkipWithError("jobs left unanswered");
            break;
        }
        answered += batch;
        vx::sys::sync_folder(common);
    }
    state.counters["jobs/s"] = benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kIsRate);
    state.counters["passes"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_AutomationDroppedAtOnce)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Starts the program with its arguments and the environment, waits for its
// end; its exit code, or -1.
int run_program(const std::vector<std::string>& args, std::vector<std::string> env)
{
    std::vector<std::string> argv = args;
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);
    // Spawned, not forked: a fork would copy this process's page tables and
    // measure them too.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int made = ::posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (made != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_AutomationProcessStart(benchmark::State& state)
{
    for (auto _ : state)
        if (run_program({"/bin/true"}, {}) != 0) state.SkipWithError("/bin/true failed");
}
BENCHMARK(BM_AutomationProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_AutomationSingleJobRun(benchmark::State& state)
{
    const std::string root = temp_root();
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string prog = root + "/prog/", common = root + "/common";
    fs::create_directories(prog);
    fs::create_directories(root + "/home/.config");
    fs::create_directories(common);
    fs::create_directories(root + "/run");
    fs::permissions(root + "/run", fs::perms::owner_all);
    for (const auto& e : fs::directory_iterator(VX_PROG_DIR_BUILT)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name == "vorbex" || name.rfind("vbx_Protokoll", 0) == 0) continue;
        fs::create_symlink(e.path(), prog + name);
    }
    std::error_code ec;
    fs::copy_file(std::string(VX_PROG_DIR_BUILT) + "/Beispielprojekt.vbq", common + "/beispiel.vbq", ec);
    std::ofstream(root + "/registry.ini", std::ios::binary)
        << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolm\\Vorbex]\r\nCommonAutomat=" << common << "\r\n";
    const std::vector<std::string> env = {
        "HOME=" + root + "/home", "XDG_CONFIG_HOME=" + root + "/home/.config",
        "XDG_STATE_HOME=" + root + "/home/.state", "XDG_RUNTIME_DIR=" + root + "/run",
        "VX_PROGRAM_DIR=" + prog, "VX_REGISTRY_FILE=" + root + "/registry.ini", "LANG=C"};
    const std::vector<std::string> args = {VX_PROGRAM_BINARY, "/A2"};
    run_program(args, env); // the first run makes the folders and settings
    const std::string job = common + "/vbx_autoimp1.txt", answer = common + "/vbx_autoexp1.txt";
    for (auto _ : state) {
        state.PauseTiming();
        // Written whole and renamed, as a caller should.
        std::ofstream(job + ".tmp", std::ios::binary)
            << "[Project]\nREAD=beispiel.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n";
        fs::rename(job + ".tmp", job, ec);
        fs::remove(answer, ec);
        state.ResumeTiming();
        const int rc = run_program(args, env);
        state.PauseTiming();
        if (rc != 0 || !fs::exists(answer) || fs::exists(job)) {
            state.SkipWithError("the job was not answered");
            break;
        }
        state.ResumeTiming();
    }
    fs::remove_all(root, ec);
}
BENCHMARK(BM_AutomationSingleJobRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
