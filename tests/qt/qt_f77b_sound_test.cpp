// The sound player is a module loaded with the first sound: the program and
// this test program start without Qt Multimedia, and a loader whose module
// is missing leaves the program silent instead of failing.
#include "platform/qt/qt_sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

bool multimedia_mapped()
{
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find("libQt6Multimedia") != std::string::npos;
}

vx::sound::TPlayRange range_of(const std::string& file)
{
    vx::sound::TPlayRange r;
    r.File = file;
    r.StartMs = 0;
    r.EndMs = 100;
    return r;
}

TEST(QtSoundModule, LoadedWithTheFirstSoundOnly)
{
    ASSERT_FALSE(multimedia_mapped()) << "Qt Multimedia was loaded before any sound";
    vx::qt::TQtSoundLoader sound(std::string(VX_PROG_DIR_BUILT) + "/vx_qt_sound.so");
    EXPECT_EQ(sound.length_ms("x.wav"), -1);
    EXPECT_FALSE(sound.playing());
    sound.stop();
    EXPECT_FALSE(sound.loaded());
    EXPECT_FALSE(multimedia_mapped()) << "asking about sounds must not load the player";

    // The test machine has no sound device, so no range is played: loading is
    // what the first sound does before it plays.
    EXPECT_TRUE(sound.load());
    EXPECT_TRUE(sound.loaded());
    EXPECT_TRUE(multimedia_mapped());
    EXPECT_FALSE(sound.playing());
    sound.stop();
}

TEST(QtSoundModule, MissingModuleLeavesTheProgramSilent)
{
    vx::qt::TQtSoundLoader sound(std::string(VX_TEST_TMP) + "/no_such_module.so");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(sound.start(range_of("a.wav")));
        EXPECT_FALSE(sound.load());
        EXPECT_FALSE(sound.loaded());
        EXPECT_FALSE(sound.playing());
        EXPECT_EQ(sound.length_ms("a.wav"), -1);
        sound.stop();
    }
}

} // namespace
