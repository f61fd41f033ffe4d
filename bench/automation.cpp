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
//   LoopRealProgram: the program itself started with "/A3" on the common
//   folder; each iteration is a round of 20 jobs dropped at once (written
//   aside and renamed) into the idle folder, timed from the first drop to the
//   last answer. Counters: jobs/s of the median and of the worst round (goal:
//   at least 150 in every round), and the first answer's delay after the drop;
//   each round's rate on stderr.
//   SingleJobRun: the program itself started with "/A2" on one job dropped
//   into the common folder (read the example project, lay one heat
//   generator's values over it, check, calculate, answer), from the start to
//   the program's end; ProcessStart, a program that does nothing started the
//   same way, is its baseline. The goal: a single job under 0.25 s.
// VX_BENCH_PROGRAM=path starts another build of the program in the two
// end-to-end benchmarks (its own folder's files beside it), to compare.
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "exchange/automat_result.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "platform/system/files.h"
#include "shell/run/run_mode.h"
#include "tests/support/boiler_installations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The program the end-to-end benchmarks start: the one built here, or the
// one VX_BENCH_PROGRAM names (another build of it, to compare).
std::string program_binary()
{
    const char* other = std::getenv("VX_BENCH_PROGRAM");
    return other && *other ? std::string(other) : std::string(VX_PROGRAM_BINARY);
}

// The temporary folder with the program's own folder, home, settings and
// common folder ("common"), the way a user's are set out, and the program's
// environment; false (the benchmark skipped) when it could not be made. The
// program folder's files link to the program's own (its protocol and example
// left out).
bool program_sandbox(benchmark::State& state, std::string& root, std::string& common, std::vector<std::string>& env)
{
    root = temp_root();
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return false;
    }
    common = root + "/common";
    const std::string prog = root + "/prog/";
    fs::create_directories(prog);
    fs::create_directories(root + "/home/.config");
    fs::create_directories(common);
    fs::create_directories(root + "/run");
    fs::permissions(root + "/run", fs::perms::owner_all);
    for (const auto& e : fs::directory_iterator(fs::path(program_binary()).parent_path())) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name == "vorbex" || name.rfind("vbx_Protokoll", 0) == 0) continue;
        fs::create_symlink(e.path(), prog + name);
    }
    std::ofstream(root + "/registry.ini", std::ios::binary)
        << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolm\\Vorbex]\r\nCommonAutomat=" << common << "\r\n";
    env = {"HOME=" + root + "/home", "XDG_CONFIG_HOME=" + root + "/home/.config",
           "XDG_STATE_HOME=" + root + "/home/.state", "XDG_RUNTIME_DIR=" + root + "/run",
           "VX_PROGRAM_DIR=" + prog, "VX_REGISTRY_FILE=" + root + "/registry.ini", "LANG=C"};
    return true;
}

// Starts the program without waiting for it; its process id, or -1.
// Spawned, not forked: a fork would copy this process's page tables and
// measure them too.
pid_t start_program(const std::vector<std::string>& args, std::vector<std::string> env)
{
    std::vector<std::string> argv = args;
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int made = ::posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    return made == 0 ? pid : -1;
}

// Starts the program with its arguments and the environment, waits for its
// end; its exit code, or -1.
int run_program(const std::vector<std::string>& args, std::vector<std::string> env)
{
    const pid_t pid = start_program(args, std::move(env));
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

using TBenchClock = std::chrono::steady_clock;

// Waits until the answers named come into the folder (told by inotify; they
// are renamed into place whole); the time the last of them came, or nothing
// after 10 s. first: when the first came.
std::optional<TBenchClock::time_point> wait_for_answers(int watch, const std::string& folder,
                                                        std::vector<std::string> names,
                                                        TBenchClock::time_point& first)
{
    const auto deadline = TBenchClock::now() + std::chrono::seconds(10);
    bool any = false;
    const auto take = [&](const std::string& name) {
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) return;
        names.erase(it);
        if (!any) first = TBenchClock::now();
        any = true;
    };
    // Answers already there before the watch saw them.
    for (const std::string& n : std::vector<std::string>(names))
        if (fs::exists(folder + "/" + n)) take(n);
    alignas(struct inotify_event) char buf[8192];
    while (!names.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TBenchClock::now()).count();
        if (left <= 0) return std::nullopt;
        struct pollfd p{watch, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = ::read(watch, buf, sizeof buf);
        for (ssize_t at = 0; n > 0 && at < n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(buf + at);
            if (e->len > 0) take(std::string(e->name, ::strnlen(e->name, e->len)));
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
        }
    }
    return TBenchClock::now();
}

void BM_AutomationLoopRealProgram(benchmark::State& state)
{
    std::string root, common;
    std::vector<std::string> env;
    if (!program_sandbox(state, root, common, env)) return;
    ::setenv("HOME", (root + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/home/.config").c_str(), 1);
    ::setenv("VX_REGISTRY_FILE", (root + "/registry.ini").c_str(), 1);
    vx::test::gas_boiler_strands(1, 1, 0.15, 8.0);
    if (!f_SaveFile(common + "/boiler.vbq", '.', false)) {
        state.SkipWithError("template not written");
        return;
    }
    vx::reset_all_state();
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(watch, common.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    const auto drop = [&](const std::string& name, const std::string& text) {
        std::ofstream(common + "/" + name + ".tmp", std::ios::binary) << text;
        std::error_code ec;
        fs::rename(common + "/" + name + ".tmp", common + "/" + name, ec);
    };
    const std::string job = "[Project]\nREADX=boiler.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n";
    const pid_t pid = start_program({program_binary(), "/A3"}, env);
    TBenchClock::time_point first;
    // The first job reads the template; the rounds keep it.
    drop("vbx_autoimp0.txt", job);
    if (pid < 0 || !wait_for_answers(watch, common, {"vbx_autoexp0.txt"}, first)) state.SkipWithError("the program answers no job");
    constexpr int kJobs = 20;
    std::vector<double> rates, firsts;
    for (auto _ : state) {
        // The loop idles, as between a caller's bursts.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        std::vector<std::string> answers;
        const auto t0 = TBenchClock::now();
        for (int i = 1; i <= kJobs; ++i) {
            drop("vbx_autoimp" + std::to_string(100 + i) + ".txt", job);
            answers.push_back("vbx_autoexp" + std::to_string(100 + i) + ".txt");
        }
        const auto last = wait_for_answers(watch, common, answers, first);
        if (!last) {
            state.SkipWithError("jobs left unanswered");
            break;
        }
        const double s = std::chrono::duration<double>(*last - t0).count();
        state.SetIterationTime(s);
        rates.push_back(kJobs / s);
        firsts.push_back(std::chrono::duration<double, std::milli>(first - t0).count());
        std::error_code ec;
        for (const std::string& a : answers) fs::remove(common + "/" + a, ec);
    }
    drop("vbx_autoimp999.txt", "[Program]\nAUTO=-1\n");
    int status = 0;
    if (pid > 0) {
        const auto end = TBenchClock::now() + std::chrono::seconds(10);
        while (::waitpid(pid, &status, WNOHANG) == 0 && TBenchClock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
        }
    }
    ::close(watch);
    if (!rates.empty()) {
        // Every round's rate, in the order run, to see a slow round's place.
        std::string each;
        for (double r : rates) each += " " + std::to_string(static_cast<int>(r + 0.5));
        std::fprintf(stderr, "LoopRealProgram rounds, jobs/s:%s\n", each.c_str());
        std::vector<double> sorted = rates;
        std::sort(sorted.begin(), sorted.end());
        state.counters["jobs/s median"] = sorted[sorted.size() / 2];
        state.counters["jobs/s worst"] = sorted.front();
        std::sort(firsts.begin(), firsts.end());
        state.counters["first answer ms"] = firsts[firsts.size() / 2];
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_AutomationLoopRealProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_AutomationProcessStart(benchmark::State& state)
{
    for (auto _ : state)
        if (run_program({"/bin/true"}, {}) != 0) state.SkipWithError("/bin/true failed");
}
BENCHMARK(BM_AutomationProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_AutomationSingleJobRun(benchmark::State& state)
{
    std::string root, common;
    std::vector<std::string> env;
    if (!program_sandbox(state, root, common, env)) return;
    std::error_code ec;
    fs::copy_file(fs::path(program_binary()).parent_path() / "Beispielprojekt.vbq", common + "/beispiel.vbq", ec);
    const std::vector<std::string> args = {program_binary(), "/A2"};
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
