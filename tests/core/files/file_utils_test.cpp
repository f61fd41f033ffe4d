#include "platform/system/files.h"
#include "core/files/file_utils.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "platform/system/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using vx::testing::ProgramRootTest;

namespace {

using vx::testing::slurp;

TEST(FileNames, PartsOfAFileName)
{
    const std::pair<const char*, const char*> ext[] = {
        {"C:\\Daten.neu\\Plan", ""}, {"/daten.neu/Plan", ""}, {"Plan.tar.gz", "gz"},
        {"Plan.", ""},               {"Plan", ""},            {"a+b.c+d", ""},
        {"x/Plan.VBQ", "VBQ"},
    };
    for (const auto& [in, out] : ext) EXPECT_EQ(f_FileExt(in), out) << in;

    EXPECT_EQ(f_FileBaseName("C:\\x\\Anlage 3.vbq"), "Anlage 3");
    EXPECT_EQ(f_FileBaseName("/x/a.b.c"), "a.b");
    EXPECT_EQ(f_FileBaseName("/x.y/abc"), "abc");
    EXPECT_EQ(f_ProjectName("/p/Plan.VBQ"), "Plan.VBQ");
    EXPECT_EQ(f_ProjectName("/p/a.vbq.b.vbq"), "a.b.vbq");
    EXPECT_EQ(f_UrlFileName("https://h.example/dl/v3.zip"), "v3.zip");
    EXPECT_EQ(f_UrlFileName("v3.zip"), "v3.zip");
}

TEST_F(ProgramRootTest, WildcardsMatchFilesAndFolders)
{
    fs::create_directories(root + "/x/Daten");
    std::ofstream(root + "/x/b.vbq") << "1";
    std::ofstream(root + "/x/A.VBQ") << "2";
    EXPECT_TRUE(f_FileExists(root + "/x/*.vbq"));
    EXPECT_TRUE(f_FileExists(root + "\\x\\*.vbq"));
    EXPECT_TRUE(f_FileExists(root + "/x/Dat?n"));  // folders match a pattern
    EXPECT_FALSE(f_FileExists(root + "/x/*.pdf"));
    EXPECT_FALSE(f_FileExists(root + "/x/Daten"));  // without a pattern: files only
    EXPECT_TRUE(f_FileExists(root + "/x/b.vbq"));
    EXPECT_FALSE(f_FileExists(""));
}

TEST_F(ProgramRootTest, ReadWholeFileOrPartOrNothing)
{
    const std::string f = root + "/data.bin";
    const std::string bytes("a\0b\xFF\r\n", 6);
    std::ofstream(f, std::ios::binary) << bytes;
    std::string text = "unchanged";
    EXPECT_TRUE(f_ReadFileToString(f, text, true));
    EXPECT_EQ(text, bytes);
    EXPECT_TRUE(f_ReadFileToString(f, text, true, 3));
    EXPECT_EQ(text, std::string("a\0b", 3));
    EXPECT_TRUE(f_ReadFileToString(f, text, true, 0));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(vx::gTexts.MeldLog.empty() && !vx::gTexts.MeldRec.pending);

    text = "unchanged";
    EXPECT_FALSE(f_ReadFileToString(f, text, false, 7));  // more than the file holds
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(vx::gTexts.MeldRec.pending);
    EXPECT_FALSE(f_ReadFileToString(root + "/missing.vbq", text, true));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(vx::gTexts.MeldRec.pending);
    EXPECT_EQ(vx::gTexts.MeldRec.kind, 3);
    EXPECT_EQ(vx::gTexts.MeldRec.title, "missing.vbq");
    EXPECT_EQ(vx::gTexts.MeldRec.text, "M20040 missing.vbq %%");
}

TEST_F(ProgramRootTest, WholeFileWriteReplacesAtomically)
{
    const std::string f = root + "/plan.vbq";
    const std::string bytes("\x00\x01\xFE\xFFtext", 8);
    EXPECT_TRUE(f_WriteStringToFile(f, bytes, true));
    EXPECT_EQ(slurp(f), bytes);
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(f_WriteStringToFile(f, "", true));  // an empty text gives an empty file
    EXPECT_EQ(fs::file_size(f), 0u);
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // A link is followed only where the caller asks for it (the user's own
    // file saved through his link): the file it names gets the new content.
    fs::create_symlink(f, root + "/link.vbq");
    EXPECT_FALSE(f_WriteStringToFile(root + "/link.vbq", "via link", false));
    EXPECT_EQ(fs::file_size(f), 0u);
    EXPECT_TRUE(f_WriteStringToFile(root + "/link.vbq", "via link", false, true));
    EXPECT_TRUE(fs::is_symlink(root + "/link.vbq"));
    EXPECT_EQ(slurp(f), "via link");
    // No temporary file stays behind.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(root)) entries += e.path().filename().string()[0] == '.';
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(vx::gTexts.MeldRec.pending);
}

// A cause that may pass is tried again, 300 ms after each try; one that no
// further try can remove (a folder that does not exist, a folder or a link
// in the file's place) is answered at once, with the message that says why.
TEST_F(ProgramRootTest, FailedWriteRetriesOnlyWhileTheCauseMayPass)
{
    fs::create_directories(root + "/busy.vbq/keep");
    fs::create_symlink(root + "/elsewhere.vbq", root + "/linked.vbq");
    fs::create_directories(root + "/held");
    struct Case {
        std::string file;
        bool retried;
        std::string message;
    };
    // A file name longer than any folder allows stands for a cause the
    // system names; a folder that does not exist is said with its name.
    const std::string longName = root + "/held/" + std::string(300, 'x') + ".vbq";
    const Case cases[] = {
        {root + "/nofolder/x.vbq", false, "M96600 x.vbq " + root + "/nofolder"},
        {root + "/busy.vbq", false, "M20052 " + root + "/busy.vbq %%"},
        {root + "/linked.vbq", false, "M20052 " + root + "/linked.vbq %%"},
        {longName, false, "M96605 " + std::string(300, 'x') + ".vbq " + root + "/held"},
    };
    int pumped = 0;
    vx::sys::gSystemPlatform.MessagePump = [&pumped] { ++pumped; };
    UiVisible = true; // the waits between tries let the message loop run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        pumped = 0;
        vx::gTexts.MeldRec = {};
        const auto t0 = vx::sys::tick_count();
        EXPECT_FALSE(f_WriteStringToFile(c.file, "new", true));
        if (c.retried) {
            EXPECT_GE(vx::sys::tick_count() - t0, 900u); // four tries, 300 ms between them
        }
        EXPECT_EQ(pumped > 0, c.retried);
        EXPECT_TRUE(vx::gTexts.MeldRec.pending);
        EXPECT_EQ(vx::gTexts.MeldRec.title, c.file);
        EXPECT_EQ(vx::gTexts.MeldRec.text, c.message);
    }
    vx::sys::gSystemPlatform.MessagePump = nullptr;
    UiVisible = false;
    EXPECT_TRUE(fs::is_directory(root + "/busy.vbq/keep"));
    EXPECT_FALSE(fs::exists(root + "/nofolder"));
    EXPECT_FALSE(fs::exists(root + "/elsewhere.vbq"));
}

TEST_F(ProgramRootTest, DeleteAndCopyFiles)
{
    EXPECT_FALSE(f_DeleteFileRetry(root + "/missing", 3));
    std::ofstream(root + "/d.txt") << "x";
    EXPECT_TRUE(f_DeleteFileRetry(root + "/d.txt", 0));  // at least one try
    EXPECT_FALSE(fs::exists(root + "/d.txt"));

    std::ofstream(root + "/t.txt") << "abc\r\n";
    std::ofstream(root + "/target.txt") << "old";
    EXPECT_TRUE(f_CopyFile(root + "/t.txt", root + "/target.txt"));
    EXPECT_EQ(slurp(root + "/target.txt"), "abc\r\n");
    EXPECT_FALSE(f_CopyFile(root + "/missing", root + "/target.txt"));
    EXPECT_EQ(slurp(root + "/target.txt"), "abc\r\n");
}

TEST_F(ProgramRootTest, RemovableDrivesFromTheMountTable)
{
    // A fake system block-device tree: sdb is a removable stick, sda a disk.
    const std::string sys = root + "/sys";
    fs::create_directories(sys + "/devices/sdb/sdb1");
    fs::create_directories(sys + "/devices/sda/sda1");
    std::ofstream(sys + "/devices/sdb/removable") << "1\n";
    std::ofstream(sys + "/devices/sda/removable") << "0\n";
    fs::create_directories(sys + "/dev/block");
    fs::create_directory_symlink("../../devices/sdb/sdb1", sys + "/dev/block/8:17");
    fs::create_directory_symlink("../../devices/sda/sda1", sys + "/dev/block/8:1");
    const std::string mounts =
        "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "30 20 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
        "31 20 11:0 / /media/cdrom ro - iso9660 /dev/sr0 ro\n"
        "32 20 0:45 / /mnt/share rw - nfs4 srv:/x rw\n"
        "33 20 0:46 / /mnt/ram rw - tmpfs tmpfs rw\n";
    const std::pair<const char*, bool> cases[] = {
        {"/media/usb stick/plan.vbq", true}, {"/media/cdrom/x", true},    {"/mnt/share/plan.vbq", false},
        {"/mnt/ram/x", true},                {"/home/u/plan.vbq", false}, {"/media/usb", false},
    };
    for (const auto& [path, removable] : cases)
        EXPECT_EQ(vx::sys::is_removable_path(path, mounts, sys), removable) << path;
}

} // namespace
