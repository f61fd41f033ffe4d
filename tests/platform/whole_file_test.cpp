// The whole-file writer and reader of platform/system and the layer rule of
// platform/: it builds on nothing above core/base.
#include "platform/system/files.h"
#include "platform/system/folder_watch.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vx::testing::ProgramRootTest;
using vx::testing::slurp;

TEST_F(ProgramRootTest, ReadsAreCappedBeforeReading)
{
    const std::string f = root + "/gross.ini";
    std::ofstream(f, std::ios::binary) << std::string(5000, 'x');
    std::string out = "vorher";
    EXPECT_FALSE(vx::sys::read_file_whole(f, out, -1, 4999));
    EXPECT_EQ(out, "vorher");
    EXPECT_TRUE(vx::sys::read_file_whole(f, out, -1, 5000));
    EXPECT_EQ(out.size(), 5000u);
    // A count within the cap reads the start of a larger file.
    EXPECT_TRUE(vx::sys::read_file_whole(f, out, 10, 100));
    EXPECT_EQ(out, std::string(10, 'x'));
}

// Pieces of a kept-open file: what lies at the offset, cut at the end of
// the file; nothing before its start, at or past its end, or from a file
// that is missing or no file.
TEST_F(ProgramRootTest, PieceReaderReadsWhatLiesAtTheOffset)
{
    const std::string f = root + "/bilder.bms";
    std::ofstream(f, std::ios::binary) << "0123456789";
    const vx::sys::TPieceReader file(f);
    ASSERT_TRUE(file.is_open());
    EXPECT_EQ(file.size(), 10);
    const struct {
        std::int64_t offset;
        std::size_t count;
        const char* piece;
    } rows[] = {{0, 4, "0123"}, {6, 4, "6789"}, {8, 100, "89"}, {10, 1, ""}, {11, 1, ""}, {-1, 3, ""}, {3, 0, ""}};
    for (const auto& r : rows) {
        std::string out = "vorher";
        EXPECT_EQ(file.read_at(r.offset, r.count, out), std::string(r.piece).size()) << r.offset << "+" << r.count;
        EXPECT_EQ(out, r.piece) << r.offset << "+" << r.count;
    }
    std::string out;
    for (const std::string& none : {root + "/fehlt.bms", root}) {
        const vx::sys::TPieceReader missing(none);
        EXPECT_FALSE(missing.is_open()) << none;
        EXPECT_EQ(missing.read_at(0, 4, out), 0u) << none;
    }
}

// Past a file-size limit the system sends SIGXFSZ, whose default action ends
// the program: the save must fail and say so instead, the old file intact.
TEST_F(ProgramRootTest, FileSizeLimitMakesTheWriteFail)
{
    const std::string f = root + "/projekt.vbq";
    std::ofstream(f, std::ios::binary) << "alter Stand";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = vx::sys::write_file_atomic(f, std::string(100000, 'y'));
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
    EXPECT_EQ(slurp(f), "alter Stand");
    for (const auto& e : std::filesystem::directory_iterator(root))
        EXPECT_FALSE(vx::sys::is_atomic_temp_name(e.path().filename().string())) << e.path();
}

// Files staged together replace their targets only at the commit, each
// whole, in the order written; a write that cannot be staged stages
// nothing, and what is left staged is committed at the end.
TEST_F(ProgramRootTest, StagedWritesReplaceTheirTargetsOnlyAtTheCommit)
{
    const std::string a = root + "/antwort1.txt", b = root + "/antwort2.txt", dir = root + "/ordner";
    std::ofstream(a, std::ios::binary) << "alt";
    std::filesystem::create_directory(dir);
    const auto temps = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(root))
            n += vx::sys::is_atomic_temp_name(e.path().filename().string()) ? 1 : 0;
        return n;
    };
    {
        vx::sys::TStagedWrites batch;
        EXPECT_TRUE(batch.write(a, "neu 1"));
        EXPECT_TRUE(batch.write(b, "neu 2"));
        EXPECT_FALSE(batch.write(dir, "kein Ordner"));
        EXPECT_EQ(batch.staged(), 2u);
        EXPECT_EQ(slurp(a), "alt");
        EXPECT_FALSE(std::filesystem::exists(b));
        EXPECT_EQ(batch.commit(), 2);
        EXPECT_EQ(slurp(a), "neu 1");
        EXPECT_EQ(slurp(b), "neu 2");
        EXPECT_EQ(temps(), 0);
        EXPECT_TRUE(batch.write(a, "zuletzt"));
        EXPECT_EQ(slurp(a), "neu 1");
    }
    EXPECT_EQ(slurp(a), "zuletzt");
    EXPECT_EQ(temps(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(AtomicTempName, OnlyTheWritersForm)
{
    const std::pair<const char*, bool> rows[] = {
        {".a.vbq.tmpAbC123", true}, {".x.tmp000000", true},  {"a.vbq.tmpAbC123", false},
        {".a.vbq.tmp", false},      {".a.vbq.tmpABC12", false}, {".tmpAbC123", false},
    };
    for (const auto& [name, is] : rows) EXPECT_EQ(vx::sys::is_atomic_temp_name(name), is) << name;
}

// Nothing is written through a link unless the caller asks for it (the
// user's own project saved through his link), and nothing but a regular
// file is replaced: each refusal names its cause and leaves everything as
// it was.
TEST_F(ProgramRootTest, WritesRefuseLinksAndSpecialFiles)
{
    using vx::sys::TWriteFailure;
    const std::string victim = root + "/victim.txt";
    std::ofstream(victim, std::ios::binary) << "keep";
    std::filesystem::create_symlink(victim, root + "/link.txt");
    std::filesystem::create_symlink(root + "/nowhere.txt", root + "/dangling.txt");
    ASSERT_EQ(::mkfifo((root + "/fifo.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(root + "/folder.txt");
    const std::pair<const char*, TWriteFailure> rows[] = {
        {"/link.txt", TWriteFailure::Link},
        {"/dangling.txt", TWriteFailure::Link},
        {"/fifo.txt", TWriteFailure::NotAFile},
        {"/folder.txt", TWriteFailure::NotAFile},
    };
    for (const auto& [name, cause] : rows) {
        TWriteFailure why = TWriteFailure::None;
        EXPECT_FALSE(vx::sys::write_file_atomic(root + name, "new", {}, &why)) << name;
        EXPECT_EQ(why, cause) << name;
        EXPECT_TRUE(vx::sys::is_permanent_write_failure(why)) << name;
    }
    EXPECT_FALSE(vx::sys::write_file_atomic(root + "/link.txt", "new"));
    EXPECT_FALSE(vx::sys::copy_file(victim, root + "/link.txt"));
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_FALSE(std::filesystem::exists(root + "/nowhere.txt"));
    // Asked to, the writer follows the link and replaces the file it names.
    vx::sys::TWriteOptions follow;
    follow.FollowLink = true;
    EXPECT_TRUE(vx::sys::write_file_atomic(root + "/link.txt", "new", follow));
    EXPECT_EQ(slurp(victim), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(root + "/link.txt"));
    for (const auto& e : std::filesystem::directory_iterator(root))
        EXPECT_FALSE(vx::sys::is_atomic_temp_name(e.path().filename().string())) << e.path();
}

TEST_F(ProgramRootTest, OwnerOnlyWritesGiveTheFileToItsOwnerAlone)
{
    const std::string f = root + "/list.csv";
    std::ofstream(f) << "old";
    ::chmod(f.c_str(), 0644);
    vx::sys::TWriteOptions owner;
    owner.OwnerOnly = true;
    ASSERT_TRUE(vx::sys::write_file_atomic(f, "new", owner));
    struct stat st{};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Every reader of a named file refuses a FIFO, a device and a folder at
// once: none of them waits for a writer or reads without end.
TEST_F(ProgramRootTest, ReadsRefuseSpecialFilesWithoutWaiting)
{
    ASSERT_EQ(::mkfifo((root + "/fifo.vbq").c_str(), 0600), 0);
    std::filesystem::create_directory(root + "/folder.vbq");
    std::filesystem::create_symlink("/dev/zero", root + "/device.vbq");
    std::ofstream(root + "/plain.vbq") << "0123456789";
    const std::pair<const char*, bool> rows[] = {
        {"/fifo.vbq", false}, {"/folder.vbq", false}, {"/device.vbq", false}, {"/plain.vbq", true}};
    for (const auto& [name, ok] : rows) {
        SCOPED_TRACE(name);
        std::string out = "before";
        vx::sys::TReadFailure why = vx::sys::TReadFailure::None;
        EXPECT_EQ(vx::sys::read_file_whole(root + name, out, -1, 1000, &why), ok);
        EXPECT_EQ(why, ok ? vx::sys::TReadFailure::None : vx::sys::TReadFailure::NotAFile);
        EXPECT_EQ(out, ok ? "0123456789" : "before");
        std::string head;
        EXPECT_EQ(vx::sys::read_file_head(root + name, head, 4), ok);
        if (ok) {
            EXPECT_EQ(head, "0123");
        }
        const int fd = vx::sys::open_regular_file(root + name);
        EXPECT_EQ(fd >= 0, ok);
        if (fd >= 0) ::close(fd);
    }
    vx::sys::TReadFailure why = vx::sys::TReadFailure::None;
    std::string out;
    EXPECT_FALSE(vx::sys::read_file_whole(root + "/plain.vbq", out, -1, 9, &why));
    EXPECT_EQ(why, vx::sys::TReadFailure::TooLarge);
}

// The temporary files an interrupted save of one file left are removed by
// the next save or open of that file whatever their age; those of other
// files stay (their writes may still run).
TEST_F(ProgramRootTest, TempFilesOfOneTargetAreRemoved)
{
    for (const char* n : {"/.a.vbq.tmp123456", "/.a.vbq.tmpAbCdEf", "/.b.vbq.tmp123456", "/a.vbq"})
        std::ofstream(root + n) << "x";
    std::filesystem::create_directory(root + "/.a.vbq.tmpFOLDER");
    EXPECT_EQ(vx::sys::remove_temp_files_of(root + "/a.vbq"), 2);
    EXPECT_TRUE(std::filesystem::exists(root + "/.b.vbq.tmp123456"));
    EXPECT_TRUE(std::filesystem::exists(root + "/a.vbq"));
    EXPECT_TRUE(std::filesystem::exists(root + "/.a.vbq.tmpFOLDER"));
}

// A save into a shared project folder by a second member of its group: the
// file keeps its group and mode, so the owner still saves it afterwards; a
// save that would take the write permission from the file's group is
// refused. Needs the administrator to act as two users (uids without an
// account, inside this test's own folder only); skipped otherwise.
TEST_F(ProgramRootTest, SavesKeepTheGroupSoBothMembersStillSave)
{
    if (::geteuid() != 0) GTEST_SKIP() << "acting as two users needs the administrator";
    // The two users reach the test's folder only when every folder above it
    // lets others pass (a clone below /root does not); the folder itself is
    // opened below.
    for (auto p = std::filesystem::path(root).parent_path(); p != p.parent_path(); p = p.parent_path()) {
        struct stat up{};
        if (::stat(p.c_str(), &up) != 0 || (up.st_mode & S_IXOTH) == 0)
            GTEST_SKIP() << p << " is closed to other users";
    }
    constexpr uid_t kOwner = 61001, kMember = 61002;
    constexpr gid_t kShared = 61003, kOther = 61004;
    const std::string folder = root + "/shared";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), kOwner, kShared), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    ::chmod(root.c_str(), 0755);
    const std::string f = folder + "/project.vbq";
    std::ofstream(f) << "owner";
    ASSERT_EQ(::chown(f.c_str(), kOwner, kShared), 0);
    ASSERT_EQ(::chmod(f.c_str(), 0664), 0);
    // A child acting as the user (with the shared group) writes the text;
    // its exit code is the cause of a failure (0: written).
    const auto save_as = [&](uid_t uid, const std::string& path, const std::string& text) {
        const pid_t child = ::fork();
        if (child == 0) {
            const gid_t groups[] = {kShared};
            if (::setgroups(1, groups) != 0 || ::setgid(kShared) != 0 || ::setuid(uid) != 0) ::_exit(99);
            vx::sys::TWriteFailure why = vx::sys::TWriteFailure::None;
            const bool ok = vx::sys::write_file_atomic(path, text, {}, &why);
            ::_exit(ok ? 0 : static_cast<int>(why) + 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(save_as(kMember, f, "member"), 0);
    struct stat st{};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, kShared);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(save_as(kOwner, f, "owner again"), 0) << "the owner still saves his project";
    EXPECT_EQ(slurp(f), "owner again");
    EXPECT_EQ(save_as(kMember, f, "member again"), 0);
    EXPECT_EQ(slurp(f), "member again");
    // A file of a group the member is not in, writable by everybody: its
    // group cannot be kept, so the save is refused and the file stays.
    const std::string g = folder + "/other.vbq";
    std::ofstream(g) << "theirs";
    ASSERT_EQ(::chown(g.c_str(), kOwner, kOther), 0);
    ASSERT_EQ(::chmod(g.c_str(), 0666), 0);
    EXPECT_EQ(save_as(kMember, g, "mine"), static_cast<int>(vx::sys::TWriteFailure::Ownership) + 1);
    EXPECT_EQ(slurp(g), "theirs");
    ASSERT_EQ(::stat(g.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, kOther);
}

// platform/ stands below every subsystem: its files include only platform/
// and core/base/ headers (and system headers). The one exception is the
// core's service header with the dispatcher of the last-resort handler,
// through which the window layer runs every event handler.
// The folder watch ends a wait for a wanted name, whether it came before the
// wait or during it, and only for such a name; a folder that cannot be
// watched makes every wait last its timeout.
TEST_F(ProgramRootTest, FolderWatchWakesOnlyForWantedEntries)
{
    using namespace std::chrono_literals;
    const std::string folder = root + "/jobs";
    std::filesystem::create_directories(folder);
    const auto wanted = [](std::string_view n) { return n.starts_with("job") && n.ends_with(".txt"); };
    vx::sys::TFolderWatch watch(folder);
    ASSERT_TRUE(watch.notified());
    // Written aside and renamed in, before the wait.
    std::ofstream(folder + "/job1.tmp") << "x";
    EXPECT_FALSE(watch.wait(50ms, wanted)) << "a name not wanted";
    std::filesystem::rename(folder + "/job1.tmp", folder + "/job1.txt");
    EXPECT_TRUE(watch.wait(60s, wanted));
    EXPECT_FALSE(watch.wait(50ms, wanted)) << "a notice counts once";
    // Written in place while the wait runs.
    std::thread writer([&] {
        std::this_thread::sleep_for(20ms);
        std::ofstream(folder + "/other.txt") << "x";
        std::ofstream(folder + "/job2.txt") << "x";
    });
    EXPECT_TRUE(watch.wait(60s, wanted));
    writer.join();

    vx::sys::TFolderWatch gone(root + "/missing");
    EXPECT_FALSE(gone.notified());
    std::ofstream(root + "/missing") << "x"; // now a file
    EXPECT_FALSE(gone.wait(20ms, wanted));
}

TEST(PlatformLayer, IncludesNothingAboveCoreBase)
{
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(VX_SOURCE_DIR) + "/platform")) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        if (e.path().string().find("/platform/qt/") != std::string::npos) continue; // the Qt backend sits in app/'s layer
        ++files;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string h = m[1];
            EXPECT_TRUE(h.rfind("platform/", 0) == 0 || h.rfind("core/base/", 0) == 0 ||
                        h == "core/core_service.h")
                << e.path() << ": " << h;
        }
    }
    EXPECT_GT(files, 5);
}

} // namespace
