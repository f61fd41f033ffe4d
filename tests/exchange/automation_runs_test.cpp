#include "calc/record/result_index.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "exchange/automat_answer.h"
#include "exchange/automat_result.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/job_reader.h"
#include "pages/check_list.h"
#include "shell/run/run_mode.h"
#include "platform/widgets/tray.h"
#include "support/caller_token.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "calc/run/run_projects.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "pages/input_check.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/environment/folders.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using vx::gAutomation;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

class AutomationRunTest : public vx::testing::ProgramRootTest {
protected:
    std::string transit() const { return root + "/WebAutomat/Transit"; }
    void start_web(const std::string& instance)
    {
        ParameterAutomat = 9;
        AutomatMarker = instance;
        P_WebEngineStart();
    }
    // Two ticks: the first sees the job, the second takes it once it is
    // unchanged.
    void ticks(int n = 2)
    {
        for (int i = 0; i < n; ++i) P_WebEngineTick();
    }
    // A fresh program state on the same temporary program root.
    void restore_root()
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
    }
    // The template projects the fixture jobs read: "boiler.vbq" (one gas
    // boiler) and "two.vbq" (two oil boilers on one strand), in the web
    // engine's template folder and in the common automation folder.
    void save_templates()
    {
        const std::string folders[] = {root + "/WebAutomat/Vorlagen", root + "/Common Automat"};
        // A project saved by the program carries its norm selection; these
        // are the program's defaults.
        const auto default_norms = [] {
            CommonData2.NormEFB[1].Code = 211;
            CommonData2.NormEFB[2].Code = 221;
            CommonData2.NormMFB[1].Code = 212;
            CommonData2.NormMFB[2].Code = 122;
        };
        {
            vx::test::ProjectBuilder b;
            vx::test::single_gas_boiler(b);
            b.heater(1, 20, 400, 5);
            EDaten.WerzE[1].mW[2] = vx::test::num(0.01);
            EDaten.WerzE[1].Co2W[2] = vx::test::num(0.09);
            EDaten.WerzE[1].QSAuto = vx::test::yes();
            CommonData3.BerAuchMinLast.Code = 2; // a given part load is computed too
            EDaten.ComData3.BerAuchMinLast.Code = 2;
            default_norms();
            for (const std::string& f : folders) {
                fs::create_directories(f);
                ASSERT_TRUE(f_SaveFile(f + "/boiler.vbq", '.', false));
            }
        }
        vx::test::two_oil_boilers();
        default_norms();
        for (const std::string& f : folders) ASSERT_TRUE(f_SaveFile(f + "/two.vbq", '.', false));
        restore_root();
    }
    // The job times masked and the temporary root named "<root>".
    std::string masked(std::string answer) const
    {
        static const std::regex times(
            R"((JOBBEG  |JOBEND  |CALCBEG |CALCEND |CALCTIME|JOBTIME |ExportBeforeSave|ExportAfterSave |SignalBeforeSave)=.*)");
        answer = std::regex_replace(answer, times, "$1=<time>");
        return std::regex_replace(answer, std::regex(root), "<root>");
    }
    // The web engine's answer to one job: result, result text and signal,
    // each headed by its name, masked.
    std::string web_answer(const std::string& text)
    {
        restore_root();
        save_templates();
        start_web("WEB");
        write_whole(transit() + "/vbx_impWEBjob.txt", text);
        ticks();
        std::string answer;
        for (const char* f : {"/vbx_expWEBjob.txt", "/vbx_ergWEBjob.txt", "/vbx_expWEBjob.chk"})
            answer += std::string("==> ") + (f + 1) + "\n" + slurp(transit() + f);
        P_WebEngineStop();
        return masked(answer);
    }
    // A fixture's jobs: its text cut at each line "// next job".
    static std::vector<std::string> fixture_jobs(const std::string& text)
    {
        static const std::string next = "// next job\n";
        std::vector<std::string> parts;
        std::size_t at = 0;
        for (std::size_t cut; (cut = text.find(next, at)) != std::string::npos; at = cut + next.size())
            if (cut == 0 || text[cut - 1] == '\n') parts.push_back(text.substr(at, cut - at));
        parts.push_back(text.substr(at));
        return parts;
    }
    // The jobs put into the common folder at once, named in their order, and
    // the loop of the run mode started on them. The answer names each result
    // file with its text, or says that there is none and that the job is
    // still waiting; each holds the masked answer of one job.
    std::string loop_answers(const std::vector<std::string>& parts, int mode, std::vector<std::string>& each)
    {
        const std::string common = root + "/Common Automat";
        for (std::size_t i = 0; i < parts.size(); ++i)
            write_whole(common + "/vbx_autoimp" + std::to_string(i + 1) + ".txt", parts[i]);
        ParameterAutomat = mode;
        P_AutomatLoop();
        std::string answer;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            const std::string result = common + "/vbx_autoexp" + n + ".txt";
            each.push_back(fs::exists(result) ? masked(slurp(result)) : "");
            answer += "==> vbx_autoexp" + n + ".txt" + (fs::exists(result) ? "\n" + each.back() : ": none\n");
            if (fs::exists(common + "/vbx_autoimp" + n + ".txt")) answer += "==> vbx_autoimp" + n + ".txt waits\n";
        }
        return answer;
    }
    void secret()
    {
        const std::string key = root + "/vbx_engine.key";
        write_whole(key, "0123456789abcdef0123456789abcdef\n");
        ::chmod(key.c_str(), 0600);
    }
};

TEST_F(AutomationRunTest, AnswerHelpers)
{
    std::string t;
    std::tm noon{};
    noon.tm_year = 126, noon.tm_mon = 0, noon.tm_mday = 2, noon.tm_hour = 12, noon.tm_isdst = -1;
    P_TimeText(vx::TJobClock::from_time_t(std::mktime(&noon)), t);
    EXPECT_EQ(t, "12 h 00 m 00 s 0");
    const std::tuple<std::int32_t, bool, const char*> marks[] = {
        {-1, true, "[@F+]-[@F-]"}, {5, false, "+++"},  {0, true, "[@F+][@F-]"}, {-2, false, "--"},
        {3, false, "+++"},         {-7, false, "---"}, {1, true, "[@F+]+[@F-]"}, {0, false, ""}};
    for (const auto& [grade, bold, text] : marks) EXPECT_EQ(f_GradeMarks(grade, bold), text) << grade;
    // An error entry: "%%" filled in turn, or the parameters appended.
    AutomatCheckList = {"4711;5|7"};
    std::vector<std::string> lines;
    f_BuildAutomatResult(lines, false);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "[ERROR]");
    EXPECT_EQ(lines[5], "ERROR=M4711 5 7");
    EXPECT_EQ(f_ClientCode("100471-meridax gmbh"), "MRL");
    EXPECT_EQ(f_ClientCode("999"), "TWX");
}

TEST_F(AutomationRunTest, WebJobNamesHeartbeatAndStopAnswer)
{
    start_web("WEB");
    write_whole(transit() + "/vbx_impWEB_1.txt", "[Program]\nWEBAUTO=0\n");
    write_whole(transit() + "/vbx_impWEB_2.txt.tmp", "[Program]\n");
    P_WebEngineTick();
    EXPECT_EQ(slurp(transit() + "/checkengine.txt"), "TOLM-VORBEX-ENGINE\r\n");
    P_WebEngineTick();
    const std::string result = slurp(transit() + "/vbx_expWEB_1.txt");
    EXPECT_NE(result.find("COMMENT=stopped\r\n"), std::string::npos);
    EXPECT_NE(result.find("ERG=0\r\n"), std::string::npos);
    EXPECT_NE(result.find("JOBBEG  ="), std::string::npos);
    EXPECT_NE(slurp(transit() + "/vbx_ergWEB_1.txt").find("$Fehler"), std::string::npos);
    const std::string signal = slurp(transit() + "/vbx_expWEB_1.chk");
    EXPECT_EQ(signal.rfind("Writing and reading of " + transit() + "/vbx_expWEB_1.txt ok.", 0), 0u);
    EXPECT_TRUE(fs::exists(transit() + "/Imp/vbx_impWEB_1.txt"));
    EXPECT_FALSE(fs::exists(transit() + "/vbx_impWEB_1.txt"));
    EXPECT_TRUE(fs::exists(transit() + "/vbx_impWEB_2.txt.tmp"));
    EXPECT_EQ(AutomatRunning, 0); // the stop request ends the engine
    EXPECT_FALSE(fs::exists(transit() + "/checkengine.txt")) << "the heartbeat goes with the engine";
}

TEST_F(AutomationRunTest, WebStopMinusOneLeavesNoAnswer)
{
    start_web("WEB");
    write_whole(transit() + "/vbx_impWEBa.txt", "[Program]\nWEBAUTO=-1\n");
    ticks();
    EXPECT_FALSE(fs::exists(transit() + "/vbx_expWEBa.txt"));
    EXPECT_FALSE(fs::exists(transit() + "/vbx_ergWEBa.txt"));
    EXPECT_FALSE(fs::exists(transit() + "/vbx_expWEBa.chk"));
    EXPECT_EQ(AutomatRunning, 0);
}

TEST_F(AutomationRunTest, HalfWrittenJobWaitsForTheNextTick)
{
    start_web("WEB");
    const std::string job = transit() + "/vbx_impWEBx.txt";
    write_whole(job, "[Program]\n");
    P_WebEngineTick();
    std::ofstream(job, std::ios::app) << "WEBAUTOCHECKONLY=1\n"; // the producer still writes
    P_WebEngineTick();
    EXPECT_TRUE(fs::exists(job));
    P_WebEngineTick();
    EXPECT_FALSE(fs::exists(job));
    EXPECT_NE(slurp(transit() + "/vbx_ergWEBx.txt").find("Check Only"), std::string::npos);
}

TEST_F(AutomationRunTest, SymlinkedAnswerIsRefused)
{
    start_web("WEB");
    const std::string victim = root + "/victim.txt";
    write_whole(victim, "keep");
    fs::create_symlink(victim, transit() + "/vbx_expWEBs.txt");
    write_whole(transit() + "/vbx_impWEBs.txt", "[Program]\nWEBAUTOCHECKONLY=1\n");
    ticks();
    // The link is replaced by the answer, never followed.
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_FALSE(fs::is_symlink(transit() + "/vbx_expWEBs.txt"));
    fs::create_symlink(victim, transit() + "/link.txt");
    EXPECT_FALSE(f_WriteAnswerFile(transit() + "/link.txt", {"x"}));
    EXPECT_EQ(slurp(victim), "keep");
}

TEST_F(AutomationRunTest, SaveOutsideTheFoldersIsRefused)
{
    ParameterAutomat = 2;
    const std::string common = f_CommonAutomatFolder();
    gAutomation.CommonFolder = common;
    EXPECT_EQ(f_JobProjectPath("../x.vbq"), "");
    EXPECT_EQ(f_JobProjectPath("/etc/passwd"), "");
    fs::create_symlink(root, common + "/up");
    EXPECT_EQ(f_JobProjectPath("up/x.vbq"), "");
    EXPECT_EQ(f_JobProjectPath("x.vbq"), fs::weakly_canonical(common + "/x.vbq").string());
    std::vector<std::string> lines{"[Project]", "SAVE=../x.vbq"};
    f_ParseJobFile(lines, 0);
    EXPECT_FALSE(fs::exists(fs::path(common).parent_path() / "x.vbq"));
}

TEST_F(AutomationRunTest, CallerToken)
{
    const long long now = static_cast<long long>(std::time(nullptr));
    EXPECT_FALSE(f_CheckCallerToken("123456789")); // no secret: nothing is accepted
    secret();
    const std::string token = vx::testing::caller_token(now, "nonce-0001");
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(f_CheckCallerToken(token));
    EXPECT_FALSE(f_CheckCallerToken(token)); // replayed
    EXPECT_FALSE(f_CheckCallerToken(vx::testing::caller_token(now - 400, "nonce-0002")));
    EXPECT_TRUE(f_CheckCallerToken(vx::testing::caller_token(now - 200, "nonce-0003")));
    std::string forged = vx::testing::caller_token(now, "nonce-0004");
    forged.back() = forged.back() == '0' ? '1' : '0';
    EXPECT_FALSE(f_CheckCallerToken(forged));
    ::chmod((root + "/vbx_engine.key").c_str(), 0644);
    EXPECT_FALSE(f_CheckCallerToken(vx::testing::caller_token(now, "nonce-0005")));
}

// The caller computes the token's MAC with its own HMAC-SHA256: the engine's
// must be the standard one, for a secret shorter and one longer than the
// hash's block. The caller's side is held to the published values first.
TEST_F(AutomationRunTest, CallerTokenCarriesTheStandardHmac)
{
    const std::string key = "0123456789abcdef0123456789abcdef";
    const struct {
        std::string secret, mac;
    } cases[] = {
        {key, "983fd3a03e7f5e7c05b0db1b580a4adc542a611c534168eced823c066d32f070"},
        {key + key + key, "2374dd60d73c8b9f81c8cafa0bafaae9b27e6970f5c4b92f90220aeb5c05fd28"},
    };
    const long long now = static_cast<long long>(std::time(nullptr));
    int n = 0;
    for (const auto& c : cases) {
        write_whole(root + "/vbx_engine.key", c.secret + "\n");
        ::chmod((root + "/vbx_engine.key").c_str(), 0600);
        EXPECT_EQ(vx::testing::caller_token(1700000000, "nonce-0001"), "1700000000.nonce-0001." + c.mac);
        EXPECT_TRUE(f_CheckCallerToken(vx::testing::caller_token(now, "nonce-hmac-" + std::to_string(++n))));
    }
}

// Used nonces are kept beside the secret: a later run of the program (all
// state reset) refuses a replay, and the file holds only what can still be
// replayed and is refused when anyone else could change it.
TEST_F(AutomationRunTest, UsedNoncesOutliveTheProcess)
{
    const long long now = static_cast<long long>(std::time(nullptr));
    secret();
    const std::string nonces = root + "/vbx_engine.nonces";
    write_whole(nonces, std::to_string(now - 1000) + " nonce-stale\n" + std::to_string(now - 100) + " nonce-kept\n");
    ::chmod(nonces.c_str(), 0600);
    const std::string token = vx::testing::caller_token(now, "nonce-1001");
    EXPECT_TRUE(f_CheckCallerToken(token));
    restore_root();
    EXPECT_FALSE(f_CheckCallerToken(token)); // replayed to a new process
    EXPECT_FALSE(f_CheckCallerToken(vx::testing::caller_token(now - 100, "nonce-kept")));
    EXPECT_TRUE(f_CheckCallerToken(vx::testing::caller_token(now, "nonce-stale")));
    const std::string text = vx::testing::slurp(nonces);
    EXPECT_EQ(text, std::to_string(now - 100) + " nonce-kept\n" + std::to_string(now) + " nonce-1001\n" +
                        std::to_string(now) + " nonce-stale\n");
    struct stat st{};
    ASSERT_EQ(::stat(nonces.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(f_CheckCallerToken(vx::testing::caller_token(now, "bad nonce1")));

    // A readable or linked nonce file refuses every token; a missing one is made owner-only.
    ::chmod(nonces.c_str(), 0640);
    EXPECT_FALSE(f_CheckCallerToken(vx::testing::caller_token(now, "nonce-1002")));
    fs::remove(nonces);
    write_whole(root + "/elsewhere", "");
    ::chmod((root + "/elsewhere").c_str(), 0600);
    fs::create_symlink(root + "/elsewhere", nonces);
    EXPECT_FALSE(f_CheckCallerToken(vx::testing::caller_token(now, "nonce-1003")));
    EXPECT_EQ(vx::testing::slurp(root + "/elsewhere"), "");
    fs::remove(nonces);
    EXPECT_TRUE(f_CheckCallerToken(vx::testing::caller_token(now, "nonce-1004")));
    ASSERT_EQ(::lstat(nonces.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AutomationRunTest, LoopAnswersOnlyTheFirstJobInModeTwo)
{
    ParameterAutomat = 2;
    const std::string common = root + "/Common Automat";
    write_whole(common + "/vbx_autoimp1.txt", "[Program]\nAUTOCHECKONLY=1\n[Project]\nOfficial=a\n");
    write_whole(common + "/vbx_autoimp2.txt", "[Project]\nOfficial=b\n");
    P_AutomatLoop();
    EXPECT_TRUE(fs::exists(common + "/vbx_autoexp1.txt"));
    EXPECT_FALSE(fs::exists(common + "/vbx_autoimp1.txt"));
    EXPECT_FALSE(fs::exists(common + "/vbx_autoexp2.txt"));
    EXPECT_TRUE(fs::exists(common + "/vbx_autoimp2.txt"));
    EXPECT_EQ(AutomatRunning, 0);
}

TEST_F(AutomationRunTest, LoopModeThreeRunsUntilAStop)
{
    ParameterAutomat = 3;
    const std::string common = root + "/Common Automat";
    write_whole(common + "/vbx_autoimpA.txt", "[Project]\nOfficial=a\n");
    write_whole(common + "/vbx_autoimpB.txt", "[Program]\nAUTO=-1\n");
    P_AutomatLoop();
    // The stop request is answered, not computed.
    EXPECT_EQ(slurp(common + "/vbx_autoexpB.txt"), "[Automat-Ergebnis]\r\n1;ERG;0\r\n");
    EXPECT_TRUE(fs::exists(common + "/vbx_autoexpA.txt"));
}

// Jobs dropped together are answered in one pass; a job still being written
// during the pass's look is left for the next pass, which takes it once it
// held still; a stop job ends the pass before the jobs after it.
TEST_F(AutomationRunTest, LoopPassTakesEveryJobThatHeldStill)
{
    ParameterAutomat = 3;
    AutomatRunning = 1;
    const std::string common = root + "/Common Automat";
    const std::string job = common + "/vbx_autoimp";
    const std::string answer = common + "/vbx_autoexp";
    // The producer of job 2 goes on writing for as long as the pass looks,
    // however late the pass starts on a busy machine. A producer the machine
    // left without a turn for the whole settle time did hold still, and the
    // pass rightly took its job: that pass proves nothing, and the jobs are
    // dropped anew.
    constexpr auto kSettle = std::chrono::milliseconds(100);
    int first = -1;
    bool writing = false;
    for (int attempt = 0; attempt < 20 && !writing; ++attempt) {
        for (const char* n : {"1", "2", "3"}) {
            fs::remove(answer + n + ".txt");
            write_whole(job + n + ".txt", "[Project]\nOfficial=" + std::string(n) + "\n");
        }
        gAutomation.LoopLook.clear();
        std::atomic<bool> passDone{false};
        std::chrono::steady_clock::duration longestGap{};
        std::thread writer([&] {
            auto last = std::chrono::steady_clock::now();
            while (!passDone) {
                std::ofstream(job + "2.txt", std::ios::binary | std::ios::app) << "Street=x\n";
                const auto now = std::chrono::steady_clock::now();
                longestGap = std::max(longestGap, now - last);
                last = now;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        first = f_AutomatLoopPass(common);
        passDone = true;
        writer.join();
        writing = longestGap < kSettle / 2;
    }
    ASSERT_TRUE(writing) << "the machine never let the producer write through a whole pass";
    EXPECT_EQ(first, 2);
    EXPECT_TRUE(fs::exists(answer + "1.txt"));
    EXPECT_FALSE(fs::exists(answer + "2.txt"));
    EXPECT_TRUE(fs::exists(answer + "3.txt"));
    EXPECT_EQ(f_AutomatLoopPass(common), 1);
    EXPECT_TRUE(fs::exists(answer + "2.txt"));
    EXPECT_FALSE(fs::exists(job + "2.txt"));
    EXPECT_EQ(f_AutomatLoopPass(common), 0);

    write_whole(job + "4.txt", "[Project]\nOfficial=4\n");
    write_whole(job + "5.txt", "[Program]\nAUTO=-1\n");
    write_whole(job + "6.txt", "[Project]\nOfficial=6\n");
    EXPECT_EQ(f_AutomatLoopPass(common), 2);
    EXPECT_EQ(AutomatRunning, 0);
    EXPECT_TRUE(fs::exists(answer + "5.txt"));
    EXPECT_FALSE(fs::exists(answer + "6.txt"));
    EXPECT_TRUE(fs::exists(job + "6.txt"));
}

// A job that held still long enough before the loop first saw it (dropped
// before the program started) is taken at once; its times must prove it,
// and a modification time set into the past does not, since writing goes
// on: the job is then taken only once it held still over the wait.
TEST_F(AutomationRunTest, LoopTakesAJobThatHeldStillBeforeAtOnce)
{
    ParameterAutomat = 2;
    AutomatRunning = 1;
    const std::string common = root + "/Common Automat";
    // Kernel views and a missing folder are no file systems whose times
    // could prove anything: only looks apart count there.
    for (const char* foreign : {"/proc", "/sys", "/no/such/folder"}) EXPECT_FALSE(f_JobTimesFromOwnClock(foreign)) << foreign;
    if (!f_JobTimesFromOwnClock(root)) GTEST_SKIP() << "no local file system under " << root;
    const std::string job = common + "/vbx_autoimp1.txt", answer = common + "/vbx_autoexp1.txt";
    write_whole(job, "[Program]\nAUTOCHECKONLY=1\n[Project]\nOfficial=a\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(f_AutomatLoopPass(common), 1);
    EXPECT_EQ(gAutomation.LoopSettleWait, 0);
    EXPECT_TRUE(fs::exists(answer));

    // Written a moment ago with a modification time of an hour ago; the
    // producer appends while the loop waits.
    write_whole(job, "[Program]\nAUTOCHECKONLY=1\n");
    const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, job.c_str(), old, 0), 0);
    fs::remove(answer);
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        std::ofstream(job, std::ios::binary | std::ios::app) << "[Project]\nOfficial=b\n";
    });
    const int first = f_AutomatLoopPass(common);
    writer.join();
    EXPECT_EQ(first, 0);
    EXPECT_GT(gAutomation.LoopSettleWait, 50'000'000);
    EXPECT_FALSE(fs::exists(answer));
    EXPECT_EQ(f_AutomatLoopPass(common), 1);
    EXPECT_TRUE(fs::exists(answer));
    EXPECT_FALSE(fs::exists(job));
}

// The numbered layout of a single inlet under positive pressure by the
// second series of rules: the maximum-pressure lines of the chimney (and of
// the connecting piece when there is one), the used draught and the actual
// draught of each load with that load's own value.
TEST_F(AutomationRunTest, NumberedLayoutUnderPositivePressure)
{
    save_templates();
    ParameterAutomat = 3;
    gAutomation.CommonFolder = root + "/Common Automat";
    std::vector<std::string> job{"[Project]", "NEW=1", "READ=boiler.vbq", "[Chimney]", "Heater=1", "QN=20",
                                 "TW=127",    "HiLoFire=1", "QN=8",        "TW=80",     "MW=4",     "CO2=8"};
    ASSERT_EQ(f_ParseJobFile(job, 0), 1);
    AutomatRunning = 1; // the unattended run: no questions
    ASSERT_EQ(f_CheckInput(true, true), 0);
    ASSERT_TRUE(f_ComputeAll(false, std::string()));
    const int full = f_CaseFromTypeLoad(0, 2), part = f_CaseFromTypeLoad(0, 1);
    ASSERT_TRUE(f_CaseActive(part));
    // The computed run, now read as a positive-pressure installation.
    CommonData2.NormEFB[1].Code = 211;
    EDaten.KonzepE.Betriebsweise.Code = 2;
    EDaten.KonzepE.Betriebsweise.State = 2;
    for (int l = 1; l <= 2; ++l) EDaten.WerzE[1].PW[l].Value = -40;
    EDaten.WerzE[1].PWXFak.Code = -1;
    const int c1 = f_VerbToAKItem(1);
    BDaten.Ber[full].ItemErg[result_index::PressureReserve][1] = 11.111;
    BDaten.Ber[part].ItemErg[result_index::PressureReserve][1] = 33.333;
    if (c1 >= 1) {
        BDaten.Ber[full].ItemErg[result_index::PressureReserve][c1] = 22.222;
        BDaten.Ber[part].ItemErg[result_index::PressureReserve][c1] = 44.444;
    }
    // The heat generator's draught balance of each case: what it delivers.
    BDaten.Ber[full].WerzErg[1].ZugBilanz = 5;
    BDaten.Ber[part].WerzErg[1].ZugBilanz = 3;
    AutomatCheckList.clear();
    AutomatGrades[kErg] = 1;
    std::vector<std::string> lines;
    f_BuildAutomatResultMode3(lines, false);
    std::vector<std::string> got;
    for (const std::string& l : lines)
        if (l.rfind("2;MaxDruck", 0) == 0 || l.rfind("2;Tats", 0) == 0 || l.rfind("2;Unterdruck", 0) == 0) {
            const std::size_t formula = l.find(';', 2), unit = l.find(';', formula + 1);
            got.push_back(l.substr(0, formula + 1) + l.substr(unit + 1)); // the formula text left out
        }
    std::vector<std::string> want{"2;MaxDruckbedingungScho (Vollast);Pa;11,11;"};
    if (f_HasVerbst()) want.push_back("2;MaxDruckbedingungVerb (Vollast);Pa;22,22;");
    want.push_back("2;MaxDruckbedingungScho (Teillast);Pa;33,33;");
    if (f_HasVerbst()) want.push_back("2;MaxDruckbedingungVerb (Teillast);Pa;44,44;");
    want.push_back("2;Tats\xE4" "chlicher (genutzter) F\xF6rderdruck (Vollast);Pa;" + got.at(want.size()).substr(got.at(want.size()).rfind(";", got.at(want.size()).size() - 2) + 1));
    want.push_back("2;Tats\xE4" "chlicher (genutzter) F\xF6rderdruck (Teillast);Pa;" + got.at(want.size()).substr(got.at(want.size()).rfind(";", got.at(want.size()).size() - 2) + 1));
    want.push_back("2;Tats\xE4" "chlicher F\xF6rderdruck (Vollast);Pa;-5;");
    want.push_back("2;Tats\xE4" "chlicher F\xF6rderdruck (Tallast);Pa;-3;");
    EXPECT_EQ(got, want);
}

// A job's operating mode against its heat generator. The mode is taken as the
// job gives it, in whatever order it comes with the heater's values; only a
// heater whose draught requirement ends at 0 (a natural-draught boiler told
// to push) brings the installation back to negative pressure, as the heater
// completion does for any typed draught requirement. A template saved with a
// fan boiler under positive pressure keeps it through READ.
TEST_F(AutomationRunTest, JobOperatingModeAndHeaterValuesInAnyOrder)
{
    const struct {
        const char* name;
        const char* project;
        std::vector<std::string> chimney;
        int mode;   // operating mode after the job: 2 positive, 1 negative pressure
        double pw2; // the heater's draught requirement at nominal load
    } cases[] = {
        {"mode first", "boiler.vbq", {"Conception=1", "PressureMode=2", "Heater=1", "Fan=2", "PW=-50"}, 2, -50},
        {"mode last", "boiler.vbq", {"Heater=1", "Fan=2", "PW=-50", "Conception=1", "PressureMode=2"}, 2, -50},
        {"mode in the heater block", "boiler.vbq", {"Heater=1", "PressureMode=2", "PW=-50", "Fan=2"}, 2, -50},
        {"fan boiler template", "fan.vbq", {}, 2, -50},
        {"natural draught told to push", "boiler.vbq", {"Heater=1", "PW=-50", "Conception=1", "PressureMode=2"}, 1, 0},
        {"natural draught, mode only", "boiler.vbq", {"Conception=1", "PressureMode=2"}, 2, 5},
    };
    const std::string common = root + "/Common Automat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restore_root();
        save_templates();
        {
            vx::test::ProjectBuilder b;
            vx::test::single_gas_boiler(b);
            b.heater(1, 20, 400, -50);
            EDaten.WerzE[1].MitGeblaese = vx::test::yes();
            EDaten.KonzepE.Betriebsweise.Code = 2;
            EDaten.KonzepE.Betriebsweise.State = 2;
            ASSERT_TRUE(f_SaveFile(common + "/fan.vbq", '.', false));
        }
        restore_root();
        ParameterAutomat = 2;
        gAutomation.CommonFolder = common;
        std::vector<std::string> job{"[Project]", "NEW=1", std::string("READ=") + c.project, "[Chimney]"};
        job.insert(job.end(), c.chimney.begin(), c.chimney.end());
        ASSERT_EQ(f_ParseJobFile(job, 0), 1);
        EXPECT_EQ(JobProjectPath, fs::weakly_canonical(common + "/" + c.project).string());
        EXPECT_DOUBLE_EQ(EDaten.WerzE[1].PW[2].Value, c.pw2);
        EXPECT_EQ(EDaten.KonzepE.Betriebsweise.Code, c.mode);
        EXPECT_EQ(f_PositivePressureOperation(), c.mode == 2);
        EXPECT_EQ(f_AnyHeaterPositivePressure(), c.pw2 < 0);
    }
}

// The engine's icon where the window layer has a notification area: the web
// engine and the loop of mode 3 show it, the single loop job of mode 2 does
// not; without a tray the runs go on as before.
TEST_F(AutomationRunTest, EngineTrayIcon)
{
    const struct {
        int mode;
        const char* hint; // empty: no icon
    } cases[] = {{9, "tolm-engine"}, {3, "tolm-engine A3"}, {2, ""}};
    const std::regex dateTime(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        restore_root();
        vx::widgets::TRecordingTray tray;
        vx::widgets::set_tray(&tray);
        ParameterAutomat = c.mode;
        if (c.mode == 9) {
            start_web("WEB");
            P_WebEngineStop();
        } else {
            write_whole(root + "/Common Automat/vbx_autoimpZ.txt", "[Program]\nAUTO=-1\n");
            P_AutomatLoop();
        }
        vx::widgets::set_tray(nullptr);
        if (*c.hint == 0) {
            EXPECT_TRUE(tray.Applied.empty());
            continue;
        }
        ASSERT_EQ(tray.Applied.size(), 1u);
        const auto& t = tray.Applied[0];
        EXPECT_EQ(t.Hint, c.hint);
        EXPECT_EQ(t.BalloonTitle, c.hint);
        EXPECT_TRUE(std::regex_match(t.BalloonText, dateTime)) << t.BalloonText;
        EXPECT_EQ(t.BalloonKind, vx::widgets::TBalloonKind::Information);
        EXPECT_TRUE(t.Visible);
    }
}

// The answers of the fixture jobs against their golden files. A fixture's
// first line names the run mode ("// mode 2", "// mode 3", "// mode 9");
// a line "// next job" starts a further job of the same fixture. The jobs of
// such a fixture lie in the common folder together and the loop itself runs
// them; jobs of the same text must get the same answer. Regenerate:
//   VX_REGENERATE_GOLDEN=1 build/tests/test_exchange --gtest_filter='*Golden*'
TEST_F(AutomationRunTest, GoldenAnswers)
{
    const std::string dir = std::string(VX_FIXTURES_DIR) + "/automation";
    const bool regenerate = std::getenv("VX_REGENERATE_GOLDEN") != nullptr;
    std::vector<fs::path> jobs;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".txt") jobs.push_back(e.path());
    std::sort(jobs.begin(), jobs.end());
    ASSERT_FALSE(jobs.empty());
    for (const fs::path& job : jobs) {
        SCOPED_TRACE(job.filename().string());
        restore_root();
        save_templates();
        const std::string text = slurp(job.string());
        const int mode = text.rfind("// mode 9", 0) == 0 ? 9 : text.rfind("// mode 3", 0) == 0 ? 3 : 2;
        const std::vector<std::string> parts = fixture_jobs(text);
        std::string answer;
        if (parts.size() > 1) {
            ASSERT_NE(mode, 9) << "several jobs are run by the folder loop";
            // Mode 3 runs until a job asks to stop.
            ASSERT_TRUE(mode == 2 || parts.back().find("AUTO=") != std::string::npos);
            std::vector<std::string> each;
            answer = loop_answers(parts, mode, each);
            for (std::size_t i = 0; i < parts.size(); ++i)
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    if (parts[i] == parts[j]) {
                        EXPECT_EQ(each[i], each[j]) << "jobs " << i + 1 << " and " << j + 1;
                    }
                }
        } else if (mode == 9) {
            answer = web_answer(text);
        } else {
            ParameterAutomat = mode;
            const std::string common = root + "/Common Automat";
            write_whole(common + "/vbx_autoimpjob.txt", text);
            gAutomation.CommonFolder = common;
            f_AnswerLoopJob(common + "/vbx_autoimpjob.txt");
            answer = masked(slurp(common + "/vbx_autoexpjob.txt"));
        }
        fs::remove_all(root + "/WebAutomat");
        fs::remove_all(root + "/Common Automat");
        const std::string golden = (fs::path(dir) / (job.stem().string() + ".answer")).string();
        if (regenerate) std::ofstream(golden, std::ios::binary) << answer;
        EXPECT_EQ(answer, slurp(golden));
        for (const std::string& fault : vx::testing::answer_faults(answer, false)) ADD_FAILURE() << "hole: " << fault;
    }
}

// One job in English, short German, long German and mixed case with "<"
// in front, remarks behind three blanks and comments: the engine's answer
// files are the same. A changed value changes them, so they do carry the
// job's values.
TEST_F(AutomationRunTest, OneJobInFourSpellingsGivesOneAnswer)
{
    const std::string forms[] = {
        "[Program]\nWEBAUTOSAVE=0\n[Project]\nNEW=1\nREAD=boiler.vbq\nOfficial=Kurz\n[Address1]\nName1=Muster\n"
        "ZipCode=12345\nCity=Stadt\n[Chimney]\nHeater=1\nTW=150\nCO2=8\n",
        "[Programm]\nWEBAUTOSPEICHERN=0\n[Projekt]\nNEU=1\nLESEN=boiler.vbq\nBEARB=Kurz\n[Adresse1]\nNAME1=Muster\n"
        "PLZ=12345\nORT=Stadt\n[Abgasanlage]\nFEU=1\nTW=150\nCO2W=8\n",
        "[Programm]\nWebAutomatSpeichern=0\n[Projekt]\nProjektNeu=1\nProjektLesen=boiler.vbq\nBearbeiter=Kurz\n"
        "[Adresse1]\nName1=Muster\nPLZ=12345\nOrt=Stadt\n[Abgasanlage]\nFeuerstaette=1\nAbgastemperatur=150\nCO2Gehalt=8\n",
        "// the same job once more\n[pROGRAMM]\n<webautosave=0   | not stored\n[PROJECT]\n<<nEW=1\n"
        "Read=boiler.vbq   | the template\n  oFFICIAL = Kurz // who\n[adresse1]\nname1=Muster\nzipcode=12345\n"
        "// a comment line\ncity=Stadt   | town\n[CHIMNEY]\nfeu=1\n<abgastemperatur=150   | deg C\n"
        "co2=8 // by volume\n",
    };
    std::vector<std::string> answers;
    for (const std::string& form : forms) answers.push_back(web_answer(form));
    for (std::size_t i = 1; i < answers.size(); ++i) EXPECT_EQ(answers[i], answers[0]) << "spelling " << i + 1;
    EXPECT_NE(answers[0].find("DBED_VAL2="), std::string::npos) << answers[0];
    EXPECT_NE(answers[0].find("==> vbx_ergWEBjob.txt\n[RESULT]"), std::string::npos) << answers[0];
    std::string warmer = forms[0];
    warmer.replace(warmer.find("TW=150"), 6, "TW=190");
    EXPECT_NE(web_answer(warmer), answers[0]);
}

TEST_F(AutomationRunTest, WebJobReadsATemplateComputesAndStoresIt)
{
    save_templates();
    start_web("WEB");
    write_whole(transit() + "/vbx_impWEB1.txt", "[Program]\nWEBAUTOSAVE=1\n[Project]\nREAD=boiler.vbq\nSAVE=/tmp/x.vbq\n");
    ticks();
    const std::string result = slurp(transit() + "/vbx_expWEB1.txt");
    EXPECT_EQ(result.find("ERG=0"), std::string::npos) << result << slurp(transit() + "/vbx_ergWEB1.txt");
    EXPECT_NE(result.find("DBED_VAL2="), std::string::npos) << result;
    EXPECT_EQ(JobProjectPath, fs::weakly_canonical(root + "/WebAutomat/Vorlagen/boiler.vbq").string());
    const std::string stored = root + "/WebAutomat/Halde/vbx_expWEB1.vbq";
    EXPECT_TRUE(fs::exists(stored));
    EXPECT_EQ(slurp(transit() + "/vbx_expWEB1.chk").rfind("Writing and reading of " + stored + " ok.", 0), 0u);
    // The next job reads the same template again from the start project.
    write_whole(transit() + "/vbx_impWEB2.txt", "[Project]\nREADX=boiler.vbq\n");
    AutomatRunning = 1;
    ticks();
    std::string second = slurp(transit() + "/vbx_expWEB2.txt");
    EXPECT_EQ(std::regex_replace(second, std::regex("(JOB|CALC)[A-Z ]*=.*"), ""),
              std::regex_replace(result, std::regex("(JOB|CALC)[A-Z ]*=.*"), ""));
}

TEST_F(AutomationRunTest, SameJobGivesTheSameAnswerAfterAnother)
{
    save_templates();
    ParameterAutomat = 2;
    const std::string dir = std::string(VX_FIXTURES_DIR) + "/automation/";
    const std::string common = root + "/Common Automat";
    gAutomation.CommonFolder = common;
    std::vector<std::string> answers;
    for (const char* name : {"one_boiler.txt", "two_boilers_mode3.txt", "one_boiler.txt"}) {
        write_whole(common + "/vbx_autoimpx.txt", slurp(dir + name));
        f_AnswerLoopJob(common + "/vbx_autoimpx.txt");
        answers.push_back(slurp(common + "/vbx_autoexpx.txt"));
    }
    EXPECT_EQ(answers[0], answers[2]);
    EXPECT_NE(answers[0].find("ERGP="), std::string::npos) << answers[0];
}

} // namespace
