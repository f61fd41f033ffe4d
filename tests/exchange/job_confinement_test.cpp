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
// signal files are not saved over, and a job names only so many files.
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
        {"remark", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=kept.vbq // the copy\n", "", "kept.vbq"},
        {"asjob", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=vbx_autoimp9.txt\n", "ERROR=M95619 vbx_autoimp9.txt", ""},
        {"asanswer", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=VBX_AUTOEXP1.txt\n", "ERROR=M95619 VBX_AUTOEXP1.txt", ""},
        {"assignal", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=x.chk\n", "ERROR=M95619 x.chk", ""},
        {"control", "[Program]\nAUTOCHECKONLY=1\n[Project]\nSAVE=a\x01.vbq\n", "ERROR=M95618 a .vbq", ""},
        {"reads", reads, "ERROR=M95624 16", ""},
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
    while (f_AutomatLoopPass(folder) > 0 && passes < 100) {
        ++passes;
        ASSERT_EQ(AutomatRunning, 1) << "the loop goes on";
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(slurp(zone + "/secret.txt"), "secret");
    // Every job was answered: a plain name left its folder, any other stays set aside.
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("vbx_autoimp", 0) != 0 || !e.is_regular_file()) continue;
        EXPECT_TRUE(n.find_first_of("\\\x01\x1f\x7f") != std::string::npos || n.find("..") != std::string::npos ||
                    std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            << "a plain job was left: " << n;
    }
    EXPECT_GE(names, 2000);
    std::printf("names fuzzed: %d\n", names);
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
