/*
 * Exercises the settings, registry and system layers against real files, environment variables and
 * child processes. The ini tests work on files under the fixture's root and compare raw bytes as
 * well as returned values, so line ends, key order and spelling count as part of the result. The
 * registry tests go through the public calls, except for one machine entry that is appended to the
 * store by hand. Environment variables and gSystemPlatform outlive a single test, so the tests
 * that change them also put them back.
 */
#include "platform/system/files.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "platform/system/system.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using vx::testing::ProgramRootTest;

namespace {

using vx::testing::slurp;

TEST_F(ProgramRootTest, IniValuesBySectionAndKeyIgnoringCase)
{
    const std::string f = root + "/a.ini";
    std::string v;
    // No file exists yet: read_value reports failure, while read_string hands back the caller's
    // default.
    EXPECT_FALSE(vx::ini::read_value(f, "S", "K", v));
    EXPECT_EQ(vx::ini::read_string(f, "S", "K", "def"), "def");
    ASSERT_TRUE(vx::ini::write_value(f, "Vorbex", "CommonUser", "/srv/u"));  // created on first write
    ASSERT_TRUE(vx::ini::write_value(f, "PRINTER", "PDF_PRINTER", "PDF24 PDF"));
    // The second write replaces the line and takes over the new key spelling, but the section
    // header keeps its first one, hence [Vorbex] above commonuser in the bytes below.
    ASSERT_TRUE(vx::ini::write_value(f, "vorbex", "commonuser", "/srv/v"));  // same key, other case
    // An empty value is still stored, as "LastUser=", and the line goes to the end of its own
    // section, before [PRINTER], not to the end of the file.
    ASSERT_TRUE(vx::ini::write_value(f, "VORBEX", "LastUser", ""));
    EXPECT_EQ(slurp(f), "[Vorbex]\r\ncommonuser=/srv/v\r\nLastUser=\r\n[PRINTER]\r\nPDF_PRINTER=PDF24 PDF\r\n");
    EXPECT_EQ(vx::ini::read_string(f, " VORBEX ", "CommonUser", ""), "/srv/v");
    // CP1252 letters fold too: o-umlaut small and capital.
    ASSERT_TRUE(vx::ini::write_value(f, "Gr\xF6\xDF" "e", "\xE4", "1"));
    // 0xF6 folds to 0xD6 and 0xE4 to 0xC4, while 0xDF stays as it is. The literals are split after
    // \xDF because a following e or E is a hex digit and would be taken into the escape.
    EXPECT_EQ(vx::ini::read_string(f, "GR\xD6\xDF" "E", "\xC4", ""), "1");
    // Values that would break the line format are refused, the file stays.
    const std::string before = slurp(f);
    EXPECT_FALSE(vx::ini::write_value(f, "S", "K", "a\r\nb"));
    EXPECT_FALSE(vx::ini::write_value(f, "S]", "K", "a"));
    // Written as a line this would be "K=1=a", which splits at the first equals sign into key K
    // and value 1=a.
    EXPECT_FALSE(vx::ini::write_value(f, "S", "K=1", "a"));
    EXPECT_FALSE(vx::ini::write_value(f, "S", " ", "a"));
    EXPECT_EQ(slurp(f), before);
}

TEST_F(ProgramRootTest, IniReadsForeignFilesWithComments)
{
    const std::string f = root + "/b.ini";
    // Bare LF line ends, blanks around the equals sign and a quoted value: none of them come from
    // write_value, whose own lines look different.
    std::ofstream(f, std::ios::binary) << "; comment\n[A]\nx = \" padded \"\n\n[B]\ny=2\n";
    EXPECT_EQ(vx::ini::read_string(f, "A", "X", ""), " padded ");
    ASSERT_TRUE(vx::ini::write_value(f, "A", "z", "3"));
    // The write turns every line end into CRLF but leaves the comment, the quotes and the spacing
    // of x alone. The new key follows the last entry of [A], ahead of the blank line that
    // separates it from [B].
    EXPECT_EQ(slurp(f), "; comment\r\n[A]\r\nx = \" padded \"\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

// A settings file is kept in memory once read; every way another writer
// can change it is seen by the next read. The file's time is first set well
// into the past, so that the cache trusts it, and each change below keeps
// what the cache could otherwise still match on.
TEST_F(ProgramRootTest, IniCacheSeesEveryChangeOnDisk)
{
    namespace fs = std::filesystem;
    const std::string f = root + "/c.ini";
    const auto aged = [&] { fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::hours(1)); };
    struct Change {
        const char* what;
        std::function<void()> apply;
        const char* want;
    };
    // The order matters, because each change starts from the file the one before it left.
    // "longer", "second" and "thirds" have six letters each, so those three files are all 15 bytes
    // long and size alone cannot tell them apart.
    const Change changes[] = {
        {"rewritten in place, other size",
         [&] { std::ofstream(f, std::ios::binary | std::ios::trunc) << "[S]\r\nK=longer\r\n"; }, "longer"},
        {"rewritten in place, same size, time moved on",
         [&] {
             std::ofstream(f, std::ios::binary | std::ios::trunc) << "[S]\r\nK=second\r\n";
             // The temporary stream has closed by the end of its statement, so no late flush can
             // overwrite the time set here.
             fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::minutes(30));
         },
         "second"},
        {"replaced by another file of the same size and time",
         [&] {
             // Taken before the swap and given to the new file, so that neither size nor write
             // time reveals the replacement.
             const auto t = fs::last_write_time(f);
             std::ofstream(f + ".new", std::ios::binary) << "[S]\r\nK=thirds\r\n";
             fs::last_write_time(f + ".new", t);
             fs::rename(f + ".new", f);
         },
         "thirds"},
        {"written through the ini layer", [&] { ASSERT_TRUE(vx::ini::write_value(f, "S", "K", "own")); }, "own"},
        {"removed", [&] { fs::remove(f); }, "gone"},
        {"created again", [&] { std::ofstream(f, std::ios::binary) << "[S]\r\nK=back\r\n"; }, "back"},
    };
    std::ofstream(f, std::ios::binary) << "[S]\r\nK=first\r\n";
    aged();
    ASSERT_EQ(vx::ini::read_string(f, "S", "K", "gone"), "first");
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Makes sure the current content has been read before it changes, and that both spellings
        // of section and key lead to the same value.
        ASSERT_EQ(vx::ini::read_string(f, "S", "K", "gone"), vx::ini::read_string(f, "s", "k", "gone"));
        c.apply();
        EXPECT_EQ(vx::ini::read_string(f, "S", "K", "gone"), c.want);
        // After the "removed" step there is no file, and setting the time of a missing one would
        // throw.
        if (fs::exists(f)) aged();
        EXPECT_EQ(vx::ini::read_string(f, "S", "K", "gone"), c.want) << "again from memory";
    }
}

TEST_F(ProgramRootTest, RegistryStoreRoundTripsAndGuardsMachineKeys)
{
    const std::string key = "SOFTWARE\\Tolm\\Vorbex";
    // Values that a plain ini line would alter: outer blanks and quotes are stripped on reading,
    // as the x entry of b.ini shows.
    for (const std::string& value : {std::string(" blanks "), std::string("\"quoted\""), std::string(""),
                                    std::string("C:\\a=b;c")}) {
        ASSERT_TRUE(vx::registry::write_string(HKEY_CURRENT_USER, key, "V", value)) << value;
        std::string back;
        // Case and a trailing backslash in the key path make no difference to the lookup.
        ASSERT_TRUE(vx::registry::read_string(HKEY_CURRENT_USER, "software\\tolm\\VORBEX\\", "v", back));
        EXPECT_EQ(back, value);
    }
    EXPECT_TRUE(vx::registry::key_exists(HKEY_CURRENT_USER, key));
    EXPECT_FALSE(vx::registry::key_exists(HKEY_CURRENT_USER, "SOFTWARE\\Other"));
    EXPECT_FALSE(vx::registry::write_string(HKEY_CURRENT_USER, key, "V", "line\nbreak"));
    EXPECT_FALSE(vx::registry::write_string(0, key, "V", "x"));

    // Machine keys come from the administrator and are never written.
    EXPECT_FALSE(vx::registry::write_string(HKEY_LOCAL_MACHINE, key, "CommonAutomat", "/x"));
    // Appending keeps the user entries written above. The section name is the root's name and the
    // key path joined by a backslash.
    std::ofstream(vx::registry::store_path(), std::ios::app)
        << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolm\\Vorbex]\r\nCommonAutomat=/srv/automat\r\n";
    std::string v;
    ASSERT_TRUE(vx::registry::read_string(HKEY_LOCAL_MACHINE, key, "CommonAutomat", v));
    EXPECT_EQ(v, "/srv/automat");
    // The roots are kept apart: the same path under the current user does not see the machine
    // value.
    EXPECT_FALSE(vx::registry::read_string(HKEY_CURRENT_USER, key, "CommonAutomat", v));
}

TEST(RegistryStore, PlaceFollowsEnvironment)
{
    ::unsetenv("VX_REGISTRY_FILE");
    const std::string xdg = vx::sys::get_env("XDG_CONFIG_HOME");
    if (!xdg.empty()) {
        // Checked only where XDG_CONFIG_HOME has a value, since the expected path is built from
        // it.
        EXPECT_EQ(vx::registry::store_path(), xdg + "/vorbex/registry.ini");
    }
    ::setenv("VX_REGISTRY_FILE", "/tmp/x/reg.ini", 1);
    EXPECT_EQ(vx::registry::store_path(), "/tmp/x/reg.ini");
    ::unsetenv("VX_REGISTRY_FILE");
}

TEST(Launcher, ArgumentsReachTheProgramUnchanged)
{
    vx::sys::reset_system_platform();
    // "test" compares its arguments: shell characters arrive as written.
    EXPECT_EQ(vx::sys::spawn_and_wait({"test", "a; b $(c)", "=", "a; b $(c)"}), 0);
    // The asterisk is not expanded to file names, and the program's own exit status 1 comes
    // through, distinct from the -1 for a program that could not be started.
    EXPECT_EQ(vx::sys::spawn_and_wait({"test", "*", "=", "x"}), 1);
    EXPECT_EQ(vx::sys::spawn_and_wait({"vx-no-such-program-here"}), -1);
    EXPECT_EQ(vx::sys::spawn_and_wait({}), -1);
    EXPECT_TRUE(vx::sys::spawn_detached({"true"}));

    vx::sys::gSystemPlatform.RecordLaunches = true;
    EXPECT_TRUE(vx::sys::open_document("/d/a b.pdf"));
    ASSERT_EQ(vx::sys::gSystemPlatform.Launches.size(), 1u);
    // The blank in the path does not split it: the document stays one argument.
    EXPECT_EQ(vx::sys::gSystemPlatform.Launches[0], (std::vector<std::string>{"xdg-open", "/d/a b.pdf"}));
    vx::sys::reset_system_platform();
}

TEST(SystemInfo, TickCountAndProgramFile)
{
    vx::sys::reset_system_platform();
    const auto t0 = vx::sys::tick_count();
    vx::sys::sleep_ms(20);
    EXPECT_GE(vx::sys::tick_count() - t0, 20u);
    EXPECT_FALSE(vx::sys::program_file_path().empty());
    ::setenv("VX_PROGRAM_DIR", "/opt/vx/", 1);
    // The folder's trailing slash is not doubled, and the names are joined to it without such
    // files having to exist.
    EXPECT_EQ(vx::sys::program_file_path(), "/opt/vx/vorbex");
    EXPECT_EQ(vx::sys::program_folder(), "/opt/vx/");
    EXPECT_EQ(vx::sys::module_file_path("vx_none.so"), "/opt/vx/vx_none.so");
    ::unsetenv("VX_PROGRAM_DIR");
    // A program file outside an installed layout is its own program folder.
    const std::string self = vx::sys::program_file_path();
    EXPECT_EQ(vx::sys::program_folder(), self.substr(0, self.rfind('/') + 1));
    EXPECT_GT(vx::sys::os_release().major, 0);
}

} // namespace
