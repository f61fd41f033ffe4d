// The whole-file writer and reader of platform/system and the layer rule of
// platform/: it builds on nothing above core/base.
#include "platform/system/files.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <sys/resource.h>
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

TEST(AtomicTempName, OnlyTheWritersForm)
{
    const std::pair<const char*, bool> rows[] = {
        {".a.vbq.tmpAbC123", true}, {".x.tmp000000", true},  {"a.vbq.tmpAbC123", false},
        {".a.vbq.tmp", false},      {".a.vbq.tmpABC12", false}, {".tmpAbC123", false},
    };
    for (const auto& [name, is] : rows) EXPECT_EQ(vx::sys::is_atomic_temp_name(name), is) << name;
}

// platform/ stands below every subsystem: its files include only platform/
// and core/base/ headers (and system headers). The one exception is the
// dispatcher of the last-resort handler, through which the window layer runs
// every event handler.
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
                        h == "core/environment/exception_handler.h")
                << e.path() << ": " << h;
        }
    }
    EXPECT_GT(files, 5);
}

} // namespace
