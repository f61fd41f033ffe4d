// What a job, a handed-over file or a partner program may reach: READ and
// SAVE confined to their folders with an error naming each refused file,
// special files and links refused without waiting, jobs that cannot be taken
// or are too large answered once, the heartbeat gone with the engine,
// downloads bounded in time and mail recipients that are plain addresses.
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "exchange/automat_answer.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/job_reader.h"
#include "exchange/online_services.h"
#include "exchange/partner_interface.h"
#include "exchange/web_documents.h"
#include "pages/check_list.h"
#include "platform/http/http.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "shell/run/run_mode.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <cstdlib>
#include <sstream>
#include <set>

namespace fs = std::filesystem;
using vx::gAutomation;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

class JobConfinementTest : public vx::testing::ProgramRootTest {
protected:
    std::string common() const { return root + "/Common Automat"; }
    std::string transit() const { return root + "/WebAutomat/Transit"; }
    std::string exe; // the program file; empty: the fixture's
    // A project file the program wrote, at the path; then a fresh program
    // state on the program folder.
    void save_project(const std::string& path)
    {
        fs::create_directories(fs::path(path).parent_path());
        {
            vx::test::ProjectBuilder b;
            vx::test::single_gas_boiler(b);
            ASSERT_TRUE(f_SaveFile(path, '.', false));
        }
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.ProgramFileOverride = exe.empty() ? prog + "vorbex" : exe;
        P_SetProgramFolder();
    }
    // One pass of the loop of mode 2 over the common folder: the answer of
    // its first job.
    std::string loop_once(const std::string& name, const std::string& text)
    {
        write_whole(common() + "/vbx_autoimp" + name + ".txt", text);
        ParameterAutomat = 2;
        P_AutomatLoop();
        return slurp(common() + "/vbx_autoexp" + name + ".txt");
    }
    void start_web()
    {
        ParameterAutomat = 9;
        AutomatMarker = "WEB";
        P_WebEngineStart();
    }
};

// A refused READ or SAVE is answered with an error that names the file;
// nothing is read or written outside the folder, and the loop goes on.
TEST_F(JobConfinementTest, RefusedNamesAreAnsweredWithTheirFile)
{
    save_project(common() + "/boiler.vbq");
    save_project(root + "/outside.vbq");
    ASSERT_EQ(::mkfifo((common() + "/fifo.vbq").c_str(), 0600), 0);
    fs::create_directories(common() + "/folder.vbq");
    fs::create_symlink(root + "/outside.vbq", common() + "/link.vbq");
    fs::create_symlink(root, common() + "/up");
    std::ofstream(common() + "/notes.vbq") << "just text";
    struct Case {
        std::string line;
        std::string error; // the answer's error line; empty: the project file was taken
    };
    const Case cases[] = {
        // (the messages: 95601 no project file, 95602 outside the folders,
        // 95603 reached through a link, 95605/95606 the same for SAVE)
        {"READ=fifo.vbq", "ERROR=M95601 fifo.vbq"},
        {"READ=folder.vbq", "ERROR=M95601 folder.vbq"},
        {"READ=notes.vbq", "ERROR=M95601 notes.vbq"},
        {"READ=link.vbq", "ERROR=M95603 link.vbq"},
        {"READ=../outside.vbq", "ERROR=M95602 ../outside.vbq"},
        {"LOAD=up/outside.vbq", "ERROR=M95603 up/outside.vbq"},
        {"SAVE=" + root + "/outside-new.vbq", "ERROR=M95605 " + root + "/outside-new.vbq"},
        {"SAVE=up/new.vbq", "ERROR=M95606 up/new.vbq"},
        {"READ=boiler.vbq", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string answer = loop_once(std::to_string(++n), "[Program]\nAUTOCHECKONLY=1\n[Project]\n" +
                                                                     c.line + "\n");
        if (!c.error.empty()) {
            EXPECT_NE(answer.find("[ERROR]\r\n" + c.error + "\r\n"), std::string::npos) << answer;
        } else {
            EXPECT_EQ(answer.find("ERROR=M956"), std::string::npos) << answer;
        }
    }
    EXPECT_FALSE(fs::exists(root + "/outside-new.vbq"));
    EXPECT_FALSE(fs::exists(root + "/new.vbq"));
    EXPECT_EQ(n, static_cast<int>(std::size(cases))) << "every job was answered";
}

// A job swapped for something else between the loop's looks, or one beyond
// the size limit, is answered with an error at once, never waited for and
// never cut; the loop goes on with the next job.
TEST_F(JobConfinementTest, SpecialAndOversizedJobsAreAnsweredAndTheLoopGoesOn)
{
    fs::create_directories(common());
    const std::string fifo = common() + "/vbx_autoimpF.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", common() + "/vbx_autoimpD.txt");
    write_whole(common() + "/vbx_autoimpL.txt", "[Project]\nOfficial=" + std::string(4 * 1024 * 1024, 'x') + "\n");
    struct Case {
        const char* name;
        const char* error;
    } const cases[] = {
        {"F", "ERROR=M95610 vbx_autoimpF.txt"},
        {"D", "ERROR=M95610 vbx_autoimpD.txt"},
        {"L", "ERROR=M95611 vbx_autoimpL.txt 4"},
    };
    ParameterAutomat = 1; // a repeating loop answering in the key layout
    gAutomation.CommonFolder = common();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutomatRunning = 1;
        const auto t0 = std::chrono::steady_clock::now();
        f_AnswerLoopJob(common() + "/vbx_autoimp" + c.name + ".txt");
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3)) << "nothing was waited for";
        EXPECT_EQ(AutomatRunning, 1) << "the loop goes on";
        const std::string answer = slurp(common() + "/vbx_autoexp" + c.name + ".txt");
        EXPECT_NE(answer.find(c.error), std::string::npos) << answer;
    }
    EXPECT_EQ(EDaten.AdrE.Sachbearbeiter.Text, "") << "the large job was not read in part";
}

// The web engine never writes through a link in "Imp": the job whose copy is
// refused is answered once with an error, set aside, and the jobs after it
// run. The heartbeat goes when the engine ends.
TEST_F(JobConfinementTest, WebJobThatCannotBeTakenIsSetAside)
{
    start_web();
    const std::string victim = root + "/victim.txt";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, transit() + "/Imp/vbx_impWEB1.txt");
    // A link where the store keeps the next job's project: replaced, never followed.
    fs::create_symlink(victim, root + "/WebAutomat/Halde/vbx_expWEB2.vbq");
    write_whole(transit() + "/vbx_impWEB1.txt", "[Program]\nWEBAUTOCHECKONLY=1\n");
    write_whole(transit() + "/vbx_impWEB2.txt", "[Program]\nWEBAUTOCHECKONLY=1\nWEBAUTOSAVE=1\n");
    for (int i = 0; i < 8; ++i) P_WebEngineTick();
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_TRUE(fs::exists(transit() + "/vbx_impWEB1.txt")) << "set aside where it lies";
    const std::string first = slurp(transit() + "/vbx_expWEB1.txt");
    EXPECT_NE(first.find("ERROR=M95613 vbx_impWEB1.txt"),
              std::string::npos)
        << first;
    EXPECT_TRUE(fs::exists(transit() + "/vbx_expWEB1.chk"));
    EXPECT_TRUE(fs::exists(transit() + "/vbx_expWEB2.txt")) << "the next job ran";
    EXPECT_TRUE(fs::exists(transit() + "/Imp/vbx_impWEB2.txt"));
    EXPECT_FALSE(fs::is_symlink(root + "/WebAutomat/Halde/vbx_expWEB2.vbq"));
    EXPECT_EQ(slurp(victim), "keep");
    // Answered once: a later answer would be written anew.
    fs::remove(transit() + "/vbx_expWEB1.txt");
    for (int i = 0; i < 4; ++i) P_WebEngineTick();
    EXPECT_FALSE(fs::exists(transit() + "/vbx_expWEB1.txt"));
    EXPECT_TRUE(fs::exists(transit() + "/checkengine.txt"));

    // A stop request ends the engine, and its heartbeat goes with it.
    write_whole(transit() + "/vbx_impWEB3.txt", "[Program]\nWEBAUTO=0\n");
    for (int i = 0; i < 3 && AutomatRunning; ++i) P_WebEngineTick();
    EXPECT_EQ(AutomatRunning, 0);
    EXPECT_TRUE(fs::exists(transit() + "/vbx_expWEB3.txt"));
    EXPECT_FALSE(fs::exists(transit() + "/checkengine.txt"));
}

// An engine ended by SIGTERM or SIGINT takes its heartbeat with it, so that
// the portal does not wait for it; the folders it makes are its user's
// alone whatever the umask.
TEST_F(JobConfinementTest, HeartbeatGoesWithAnEngineEndedBySignal)
{
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove_all(root + "/WebAutomat");
        const mode_t umaskBefore = ::umask(0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            start_web();
            for (;;) {
                P_WebEngineTick();
                ::usleep(2000);
            }
        }
        ::umask(umaskBefore);
        const std::string heartbeat = transit() + "/checkengine.txt";
        for (int i = 0; i < 2000 && !fs::exists(heartbeat); ++i) ::usleep(1000);
        ASSERT_TRUE(fs::exists(heartbeat));
        for (const std::string& f : {root + "/WebAutomat", transit(), transit() + "/Imp", root + "/WebAutomat/Halde"})
            EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_all) << f;
        ::kill(child, sig);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        EXPECT_FALSE(fs::exists(heartbeat));
    }
}

// A file handed over with "/I" or by a partner program reaches only its own
// folder; a file that holds no job is left as it is.
TEST_F(JobConfinementTest, HandedOverJobsStayInTheirOwnFolder)
{
    const std::string own = root + "/jobs";
    save_project(own + "/boiler.vbq");
    save_project(root + "/outside.vbq");
    write_whole(own + "/job.txt", "[Project]\nREAD=../outside.vbq\nSAVE=" + root + "/elsewhere/x.vbq\nSAVE=sub/../kept.vbq\n");
    EXPECT_EQ(f_ReadJobFile(own + "/job.txt", "", "", 0), 1);
    EXPECT_FALSE(fs::exists(own + "/job.txt")) << "a job leaves once read";
    EXPECT_FALSE(fs::exists(root + "/elsewhere"));
    EXPECT_TRUE(fs::exists(own + "/kept.vbq"));
    ASSERT_EQ(gAutomation.JobRefusals.size(), 2u);
    EXPECT_EQ(gAutomation.JobRefusals[0], "!M95602 ../outside.vbq");
    EXPECT_EQ(gAutomation.JobRefusals[1], "!M95605 " + root + "/elsewhere/x.vbq");
    EXPECT_EQ(gAutomation.JobOwnFolder, "") << "the confinement ends with the job";
    EXPECT_EQ(f_JobProjectPath("boiler.vbq"), "") << "nothing is open without a job";

    // Opened with "/J": the user is told which named file was not used.
    write_whole(own + "/job2.txt", "[Project]\nREAD=../outside.vbq\n");
    JobFile = own + "/job2.txt";
    vx::gTexts.MeldRec = {};
    EXPECT_TRUE(f_LoadFile(JobFile, '9', true));
    EXPECT_TRUE(vx::gTexts.MeldRec.pending);
    EXPECT_EQ(vx::gTexts.MeldRec.text, "M95602 ../outside.vbq");

    // Not a job: nothing is read and the file stays.
    write_whole(own + "/notes.txt", "Einkaufsliste\nMilch\n");
    EXPECT_EQ(f_ReadJobFile(own + "/notes.txt", "", "", 0), 0);
    EXPECT_EQ(slurp(own + "/notes.txt"), "Einkaufsliste\nMilch\n");
}

// A partner program's project file lies in the folder of the exchange file
// it hands over; elsewhere it is refused with message 20053 naming it, and
// no folder is made for it.
TEST_F(JobConfinementTest, PartnerProjectFilesStayBesideTheExchangeFile)
{
    const std::string dir = root + "/partner";
    const struct {
        std::string project;
        bool taken;
    } cases[] = {
        {root + "/other/newdir/proj.vbq", false},
        {dir + "/../other/proj.vbq", false},
        {dir + "/newdir/proj.vbq", true},
        {"proj.vbq", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        vx::gTexts.MeldRec = {};
        ExchangeProjectFile.clear();
        write_whole(dir + "/exchange.txt", "[Adresse1]\nNAME1=Partner\n");
        ParamCount = 3;
        ParamTable[1] = "PLOVAN";
        ParamTable[2] = dir + "/exchange.txt";
        ParamTable[3] = c.project;
        InterfaceMode = 3;
        ASSERT_TRUE(f_RunInterfaceMode());
        EXPECT_EQ(EDaten.AdrE.SubAdresse[1].Item[1].Text, "Partner");
        EXPECT_EQ(!ExchangeProjectFile.empty(), c.taken);
        if (c.taken) {
            EXPECT_EQ(fs::path(ExchangeProjectFile).parent_path().string().rfind(fs::canonical(dir).string(), 0), 0u);
            continue;
        }
        EXPECT_TRUE(vx::gTexts.MeldRec.pending);
        EXPECT_EQ(vx::gTexts.MeldRec.text.rfind("M20053 " + c.project, 0), 0u) << vx::gTexts.MeldRec.text;
    }
    EXPECT_FALSE(fs::exists(root + "/other"));
}

// The common folder below a linked path (the program folder reached through
// a link): the jobs run as from the real path; links below the folder are
// still refused.
TEST_F(JobConfinementTest, LinkedProgramFolderStillTakesJobs)
{
    fs::create_directories(root + "/real/prog");
    fs::create_symlink(root + "/real", root + "/linked");
    exe = root + "/linked/prog/vorbex";
    // The user's folders lie beside the settings file: reach them through the
    // link too.
    ::setenv("VX_REGISTRY_FILE", (root + "/linked/registry.ini").c_str(), 1);
    const std::string folder = root + "/linked/Common Automat";
    save_project(folder + "/boiler.vbq");
    ASSERT_EQ(ProgramFolder, root + "/linked/prog/");
    fs::create_symlink(root, folder + "/up");
    write_whole(folder + "/vbx_autoimp1.txt", "[Program]\nAUTOCHECKONLY=1\n[Project]\nREAD=boiler.vbq\nSAVE=copy.vbq\n");
    write_whole(folder + "/vbx_autoimp2.txt", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=up/copy.vbq\n");
    ParameterAutomat = 2;
    P_AutomatLoop();
    EXPECT_EQ(slurp(folder + "/vbx_autoexp1.txt").find("ERROR=M956"), std::string::npos);
    EXPECT_TRUE(fs::exists(root + "/real/Common Automat/copy.vbq"));
    P_AutomatLoop();
    EXPECT_NE(slurp(folder + "/vbx_autoexp2.txt").find("ERROR=M95606 up/copy.vbq"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(root + "/copy.vbq"));
}

// What a job says is read whole or refused: no silent cut after 100,000
// lines, "//" inside a value is part of it, the names of jobs, answers and
// signal files are not saved over, and a job naming more files than it may
// is refused whole.
TEST_F(JobConfinementTest, JobsAreReadWholeOrRefused)
{
    save_project(common() + "/boiler.vbq");
    std::string many = "[Program]\nAUTOCHECKONLY=1\n[Project]\n";
    for (int i = 0; i < 100000; ++i) many += "Official=x\n";
    many += "SAVE=../../../outside.vbq\n";
    std::string reads = "[Program]\nAUTOCHECKONLY=1\n[Project]\n";
    for (int i = 0; i < 40; ++i) reads += "READ=boiler.vbq\n";
    struct Case {
        std::string name, text;
        std::string error;       // the answer's error line; empty: none
        std::string saved;       // a file the job saved; empty: none
    };
    const Case cases[] = {
        {"long", many, "ERROR=M95609 vbx_autoimplong.txt 100000", ""},
        {"twoslash", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=a//b.vbq\n", "ERROR=M95607 a//b.vbq", ""},
        {"url", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=file:///etc/x.vbq\n", "ERROR=M95607 file:///etc/x.vbq", ""},
        {"rootslash", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=//x.vbq\n", "ERROR=M95605 //x.vbq", ""},
        // Saved all the same; the check refuses the record the job left as
        // it was, never given its defaults (a safety coefficient of 0).
        {"remark", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=kept.vbq // the copy\n", "ERROR=M96420 0 1;T2247, 0",
         "kept.vbq"},
        {"asjob", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=vbx_autoimp9.txt\n", "ERROR=M95619 vbx_autoimp9.txt", ""},
        {"asanswer", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=VBX_AUTOEXP1.txt\n", "ERROR=M95619 VBX_AUTOEXP1.txt", ""},
        {"assignal", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=x.chk\n", "ERROR=M95619 x.chk", ""},
        {"control", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=a\x01.vbq\n", "ERROR=M95618 a .vbq", ""},
        // Refused whole, before its first READ is carried out.
        {"reads", reads, "ERROR=M96702 vbx_autoimpreads.txt 16", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t0 = std::chrono::steady_clock::now();
        const std::string answer = loop_once(c.name, c.text);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
        if (c.error.empty()) {
            EXPECT_EQ(answer.find("ERROR="), std::string::npos) << answer;
        } else {
            EXPECT_NE(answer.find(c.error + "\r\n"), std::string::npos) << answer;
        }
        if (!c.saved.empty()) {
            EXPECT_TRUE(f_JobProjectHasHeader(common() + "/" + c.saved));
        }
    }
    EXPECT_FALSE(fs::exists(root + "/outside.vbq"));
    EXPECT_FALSE(fs::exists(common() + "/vbx_autoimp9.txt")) << "no project stands as a job";
    EXPECT_FALSE(fs::exists(common() + "/a"));
}

// Thousands of hand-made names, as job file names and as the files a job
// reads and saves: nothing outside the common folder is read into an
// answer, written, renamed or removed, and the loop never ends on one of
// them. The tree around the folder holds folders named like the folder
// loop's stems, where a name read as a path would land.
TEST_F(JobConfinementTest, FuzzedNamesStayInsideTheFolder)
{
    // Where strace is at hand the traced test below runs this one under it;
    // run it alone with VX_TRACED_FUZZ=1 to see its own findings.
    if (fs::exists("/usr/bin/strace") && !std::getenv("VX_TRACED_FUZZ"))
        GTEST_SKIP() << "run under strace by JobConfinementTrace.FuzzedNamesTouchNothingOutsideTheFolders";
    const std::string zone = root + "/zone";
    const std::string folder = zone + "/Common Automat";
    fs::create_directories(folder);
    for (const char* d : {"/vbx_autoimp", "/vbx_autoexp", "/Common Automat/vbx_autoimp", "/Common Automat/vbx_autoexp"})
        fs::create_directories(zone + d);
    save_project(zone + "/outside.vbq");
    write_whole(zone + "/vbx_autoimp/x.txt", "[Program]\nAUTO=0\n");
    write_whole(zone + "/secret.txt", "secret");
    // Every entry outside the common folder with its size and time.
    const auto snapshot = [&] {
        std::vector<std::string> entries;
        for (auto it = fs::recursive_directory_iterator(zone); it != fs::recursive_directory_iterator(); ++it) {
            if (it->path() == folder) {
                it.disable_recursion_pending();
                continue;
            }
            const auto st = fs::symlink_status(it->path());
            std::string e = it->path().string() + " " + std::to_string(static_cast<int>(st.type()));
            if (fs::is_regular_file(st))
                e += " " + std::to_string(fs::file_size(it->path())) + " " +
                     std::to_string(fs::last_write_time(it->path()).time_since_epoch().count());
            entries.push_back(e);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const auto before = snapshot();

    std::mt19937 random(125u);
    const std::vector<std::string> pieces = {"\\", "..", ".", "..\\..\\", "../", "/", "\x01", "\x1f", "\x7f", "\x81",
                                             "\x9d", "\xc3\xa4", "\xe4", "\xff", "\xc3", " ", "a", "vbx_autoexp",
                                             "outside.vbq", "secret.txt", "zone", "Common Automat", "x", "%s", "*"};
    const auto fuzz = [&](int parts, bool fileName) {
        std::string s;
        for (int i = 0; i < parts; ++i) s += pieces[random() % pieces.size()];
        if (fileName) std::erase(s, '/');
        return s;
    };
    int names = 0;
    // Job file names.
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "vbx_autoimp" + std::to_string(i) + fuzz(1 + static_cast<int>(random() % 4), true) + ".txt";
        write_whole(folder + "/" + name, "[Program]\nAUTOCHECKONLY=1\n[Project]\nREAD=../outside.vbq\nSAVE=../secret.txt\n");
        ++names;
    }
    // Names of the files jobs read and save.
    const char* const keys[] = {"READ", "LOAD", "OPENX", "SAVE"};
    for (int j = 0; j < 100; ++j) {
        std::string text = "[Program]\nAUTOCHECKONLY=1\n[Project]\n";
        for (int i = 0; i < 10; ++i) {
            std::string value = fuzz(1 + static_cast<int>(random() % 5), false);
            std::erase(value, '\n');
            std::erase(value, '\r');
            text += std::string(keys[random() % 4]) + "=" + value + (random() % 2 ? ".vbq" : "") + "\n";
            ++names;
        }
        write_whole(folder + "/vbx_autoimpv" + std::to_string(j) + ".txt", text);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ParameterAutomat = 3;
    gAutomation.CommonFolder = folder;
    AutomatRunning = 1;
    int passes = 0;
    // The marks a trace of this test finds the loop's own calls between.
    ::access((zone + "/.loop-begins").c_str(), F_OK);
    while (f_AutomatLoopPass(folder) > 0 && passes < 100) {
        ++passes;
        ASSERT_EQ(AutomatRunning, 1) << "the loop goes on";
    }
    ::access((zone + "/.loop-ends").c_str(), F_OK);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(slurp(zone + "/secret.txt"), "secret");
    // Every job was answered: a plain name left its folder, any other (or one
    // too long for an answer beside it) stays set aside.
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("vbx_autoimp", 0) != 0 || !e.is_regular_file()) continue;
        EXPECT_TRUE(n.find_first_of("\\%\x01\x1f\x7f") != std::string::npos || n.find("..") != std::string::npos ||
                    n.size() > 244 ||
                    std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            << "a plain job was left: " << n;
    }
    EXPECT_GE(names, 2000);
    std::printf("names fuzzed: %d\n", names);
}

// The file calls of a trace (strace -f -y -xx) that the loop of the fuzz
// test makes: each with the paths it names, resolved, and whether it writes.
struct TFileCall {
    std::string line;
    std::vector<std::string> paths;
    bool writes = false;
    bool makesFolder = false;
};

std::string unhex(const std::string& s, std::size_t& at, char end)
{
    std::string out;
    while (at + 3 < s.size() && s[at] == '\\' && s[at + 1] == 'x') {
        out += static_cast<char>(std::stoi(s.substr(at + 2, 2), nullptr, 16));
        at += 4;
    }
    if (at < s.size() && s[at] == end) ++at;
    return out;
}

std::vector<TFileCall> traced_calls(const std::string& log, const std::string& begin, const std::string& end)
{
    static const std::set<std::string> kNamed = {"open", "openat", "openat2", "creat", "rename", "renameat",
                                                 "renameat2", "unlink", "unlinkat", "mkdir", "mkdirat", "rmdir",
                                                 "link", "linkat", "symlink", "symlinkat", "truncate"};
    std::vector<TFileCall> calls;
    std::istringstream in(log);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find_first_not_of("0123456789 ");
        if (at == std::string::npos) continue;
        const std::size_t paren = line.find('(', at);
        if (paren == std::string::npos) continue;
        const std::string name = line.substr(at, paren - at);
        std::vector<std::string> strings;
        std::string dir;
        TFileCall call{line, {}, false, name == "mkdir" || name == "mkdirat"};
        for (at = paren + 1; at < line.size();) {
            if (line[at] == '<') {
                ++at;
                dir = unhex(line, at, '>');
            } else if (line[at] == '"') {
                ++at;
                const std::string p = unhex(line, at, '"');
                const fs::path resolved = !p.empty() && p[0] == '/' ? fs::path(p) : fs::path(dir) / p;
                call.paths.push_back(resolved.lexically_normal().string());
                dir.clear();
            } else if (line.compare(at, 3, ") =") == 0) {
                break;
            } else {
                ++at;
            }
        }
        if (name == "access" && !call.paths.empty()) {
            if (call.paths[0] == begin) inside = true;
            if (call.paths[0] == end) inside = false;
            continue;
        }
        if (!inside || !kNamed.count(name) || call.paths.empty()) continue;
        // A new link names its target first, which it does not touch.
        if (name == "symlink" || name == "symlinkat") call.paths.erase(call.paths.begin());
        const bool open = name.rfind("open", 0) == 0 || name == "creat";
        call.writes = !open || name == "creat" || line.find("O_WRONLY") != std::string::npos ||
                      line.find("O_RDWR") != std::string::npos || line.find("O_CREAT") != std::string::npos ||
                      line.find("O_TRUNC") != std::string::npos;
        calls.push_back(std::move(call));
    }
    return calls;
}

bool below(const std::string& path, const std::string& folder)
{
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The fuzz test again, traced: between its marks the loop opens nothing in
// the tree around the common folder (the folders on the way to it aside),
// and writes, renames, removes or makes nothing outside the common folder
// and the program's own files of the run.
TEST(JobConfinementTrace, FuzzedNamesTouchNothingOutsideTheFolders)
{
    if (!fs::exists("/usr/bin/strace")) GTEST_SKIP() << "strace is not installed";
    if (std::getenv("VX_TRACED_FUZZ")) GTEST_SKIP() << "the traced run itself";
    const std::string work = vx::testing::make_temp_root();
    const std::string log = work + "/trace.txt";
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The traced run runs the fuzz test alone, whatever shard this is.
        ::unsetenv("GTEST_TOTAL_SHARDS");
        ::unsetenv("GTEST_SHARD_INDEX");
        ::setenv("VX_TRACED_FUZZ", "1", 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        // --seccomp-bpf: the run stops only at the calls traced, not at
        // every one (the same trace in about a third less time).
        ::execl("/usr/bin/strace", "strace", "--seccomp-bpf", "-f", "-y", "-xx", "-o", log.c_str(), "-e",
                "trace=access,open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,"
                "rmdir,link,linkat,symlink,symlinkat,truncate",
                self.c_str(), "--gtest_filter=JobConfinementTest.FuzzedNamesStayInsideTheFolder", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the traced fuzz test failed";
    const std::string text = slurp(log);
    // The marks name the test's zone: hex of "/.loop-begins".
    std::string zone;
    {
        std::istringstream in(text);
        for (std::string line; zone.empty() && std::getline(in, line);) {
            if (line.find("access(") == std::string::npos) continue;
            std::size_t at = line.find('"');
            if (at == std::string::npos) continue;
            ++at;
            const std::string p = unhex(line, at, '"');
            if (fs::path(p).filename() == ".loop-begins") zone = fs::path(p).parent_path().string();
        }
    }
    ASSERT_FALSE(zone.empty()) << "no mark in the trace";
    const std::string root = fs::path(zone).parent_path().string();
    const std::string folder = zone + "/Common Automat";
    const auto calls = traced_calls(text, zone + "/.loop-begins", zone + "/.loop-ends");
    ASSERT_GT(calls.size(), 2000u);
    std::size_t outside = 0;
    for (const TFileCall& c : calls) {
        for (const std::string& p : c.paths) {
            // A folder on the way to the common folder may be opened, and made
            // where it is missing.
            const bool onTheWay = below(folder, p);
            const bool ownFile = below(p, root) && !below(p, zone);
            const bool fine = below(p, folder) || (onTheWay && (!c.writes || c.makesFolder)) ||
                              (c.writes ? ownFile || p == "/dev/null" : !below(p, zone));
            if (!fine && ++outside <= 20) ADD_FAILURE() << "outside the folders: " << p << "\n  " << c.line;
        }
    }
    EXPECT_EQ(outside, 0u);
    std::printf("file calls traced: %zu\n", calls.size());
    std::error_code ec;
    fs::remove_all(work, ec);
}

// A server that takes the connection and never answers holds a document
// download no longer than the window's limit, over all its tries.
TEST_F(JobConfinementTest, SilentServerHoldsTheDownloadOnlyForTheLimit)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 16), 0); // connections wait unanswered in the backlog
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    const std::string base = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    vx::gOnline.HomepageBase = base;
    vx::gWebDocuments.DownloadLimitMs = 600;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(f_UrlDocumentDownloadOpen(base + "/docs/sheet.pdf", ".pdf"));
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(waited, std::chrono::seconds(5)) << "five tries of 30 s each would be 150 s";
    ::close(listener);
}

// A mail recipient from a setting is a plain address: text that would add
// attachments or recipients makes the contact mail refuse it, and the mailer
// is never started with it.
TEST_F(JobConfinementTest, MailRecipientsArePlainAddresses)
{
    const struct {
        const char* recipient;
        bool plain;
    } cases[] = {
        {"service@tolm.example", true},
        {"service@tolm.example?attach=/etc/passwd", false},
        {"mailto:service@tolm.example", false},
        {"a@b.example&attach=/home/x/.ssh/id_rsa", false},
        {"a@b.example,c@d.example", false},
        {"--attach=/etc/passwd@x", false},
        {"a b@c.example", false},
    };
    vx::sys::gSystemPlatform.RecordLaunches = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipient);
        EXPECT_EQ(vx::sys::is_plain_mail_address(c.recipient), c.plain);
        EXPECT_EQ(f_ContactMailFinding(c.recipient, "Betreff", std::string(40, 'x'), "") == 0, c.plain);
        vx::sys::gSystemPlatform.Launches.clear();
        vx::sys::TMailRequest mail;
        mail.Recipient = c.recipient;
        EXPECT_EQ(vx::sys::send_mail(mail), c.plain);
        EXPECT_EQ(vx::sys::gSystemPlatform.Launches.size(), c.plain ? 1u : 0u);
    }
}

} // namespace
