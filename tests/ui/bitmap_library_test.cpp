/*
 * The tests write small picture libraries to a temporary folder and read them back with
 * TvxBitmapList. A library is a plain row of records, each a 16-character name followed directly
 * by a bitmap file, so the reader must find each record's end from the bitmap itself. Reading
 * stops at the first record that is not whole and keeps those before it. Bitmaps are handed out
 * shared and counted: f_Bitmap adds a user, P_ReleaseBitmap takes one away.
 */
#include "platform/widgets/controls.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace vx::widgets;

namespace {

std::string tmp_path(const std::string& name)
{
    std::filesystem::create_directories(VX_TEST_TMP);
    return std::string(VX_TEST_TMP) + "/" + name;
}

std::string bmp_of(int w, int h, std::uint32_t fill)
{
    TBitmap b;
    b.Width = w;
    b.Height = h;
    b.Pixels.assign(std::size_t(w) * h, fill);
    return encode_bmp24(b);
}

std::string record(std::string name, int w = 2, int h = 2, std::uint32_t fill = 0x102030)
{
    // Short names are filled with blanks and longer ones cut, so the bitmap starts at byte 16.
    name.resize(16, ' ');
    return name + bmp_of(w, h, fill);
}

std::string write(const std::string& file, const std::string& bytes)
{
    const std::string path = tmp_path(file);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a list opens it. Binary mode keeps line-end bytes in the pictures unchanged.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

class BitmapLibrary : public ::testing::Test {
protected:
    void SetUp() override { vx::reset_forms_state(); }
    void TearDown() override { vx::reset_forms_state(); }
};

TEST_F(BitmapLibrary, ReadingStopsAtTheCapacityOrAtARecordCutShort)
{
    std::string bytes;
    // One record more than the capacity: P0 to P999 take the indexes 0 to 999, and P1000 is left
    // out.
    for (int i = 0; i < 1001; ++i) bytes += record("P" + std::to_string(i));
    TvxBitmapList full(write("pics1001.bms", bytes), 1000);
    EXPECT_EQ(full.Count(), 1000);
    EXPECT_EQ(full.f_IndexOf("P999"), 999);
    EXPECT_EQ(full.f_IndexOf("P1000"), -1);

    struct Case {
        const char* what;
        std::string tail;
        int count;
    } cases[] = {
        {"cut inside the name", std::string("ZZ", 2), 3},
        {"name without picture", std::string("ZZZZZZZZZZZZZZZZ"), 3},
        {"picture cut short", record("Z").substr(0, 40), 3},
        {"size field one too large", [] {
             std::string r = record("Z");
             // A bitmap file holds its own size from byte 2 on, here byte 18 of the record. The
             // extra bytes returned below make sure that the wrong size is what fails, not the end
             // of the file.
             r[16 + 2] = static_cast<char>(r[16 + 2] + 1);
             return r + "xxxx";
         }(), 3},
        {"not a bitmap", std::string("ZZZZZZZZZZZZZZZZ") + std::string(80, 'x'), 3},
        {"complete", record("Z"), 4},
    };
    for (const Case& c : cases) {
        // The three whole records in front must survive whatever follows them, with C still at
        // index 2.
        const std::string head = record("A") + record("B") + record("C");
        TvxBitmapList list(write("cut.bms", head + c.tail), 1000);
        EXPECT_EQ(list.Count(), c.count) << c.what;
        EXPECT_EQ(list.f_IndexOf("C"), 2) << c.what;
    }
    // A missing file is an error, not an empty list.
    EXPECT_THROW(TvxBitmapList(tmp_path("missing.bms"), 10), std::runtime_error);
}

TEST_F(BitmapLibrary, NamesAreSixteenCharactersAndOnlyFBitmapUpperCases)
{
    TvxBitmapList list(write("names.bms", record("SB_OPEN") + record("ABCDEFGHIJKLMNOP") + record("WIN")), 10);
    EXPECT_EQ(list.f_IndexOf("ABCDEFGHIJKLMNOP"), 1) << "16 characters";
    // The first 16 characters match a stored name, but a longer name is not cut to fit. The next
    // line shows the same for a trailing blank.
    EXPECT_EQ(list.f_IndexOf("ABCDEFGHIJKLMNOPQ"), -1) << "17 characters never";
    EXPECT_EQ(list.f_IndexOf("ABCDEFGHIJKLMNOP "), -1);
    EXPECT_EQ(list.f_IndexOf("WI"), -1) << "no prefix matches";
    EXPECT_NE(list.f_Bitmap("sb_open"), nullptr);
    TSpeedButton button(nullptr);
    // f_SetGlyph looks the name up as written, so small letters fail and the button keeps its
    // empty glyph.
    EXPECT_FALSE(list.f_SetGlyph("sb_open", button));
    EXPECT_TRUE(button.Glyph().empty());
    EXPECT_TRUE(list.f_SetGlyph("SB_OPEN", button));
    EXPECT_EQ(button.Glyph().Width, 2);
    EXPECT_TRUE(button.Glyph().Transparent) << "glyphs leave out their bottom-left colour";
    EXPECT_EQ(list.f_Bitmap("nothing"), nullptr);
}

TEST_F(BitmapLibrary, OneSharedBitmapWhileUsed)
{
    TvxBitmapList list(write("shared.bms", record("A", 3, 2, 0x00FF00) + record("B")), 10);
    TvxBitmap* first = list.f_Bitmap("A");
    // The same picture under a name in small letters: no second bitmap is made, the count just
    // rises to 2.
    TvxBitmap* second = list.f_Bitmap("a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(list.entry(0).UseCount, 2);
    EXPECT_EQ(first->Width, 3);
    // The last column of the last row in a picture 3 wide and 2 high.
    EXPECT_EQ(first->pixel(2, 1), 0x00FF00u);
    TImage image(nullptr);
    EXPECT_TRUE(list.f_SetPicture("A", image)); // takes and releases
    EXPECT_EQ(list.entry(0).UseCount, 2);
    // The call also sets the caller's pointer to null, so a pointer that was given back cannot be
    // used by mistake.
    P_ReleaseBitmap(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(list.entry(0).Bitmap, nullptr) << "one user left";
    P_ReleaseBitmap(second);
    EXPECT_EQ(list.entry(0).Bitmap, nullptr) << "freed with the last user";
    EXPECT_EQ(list.entry(0).UseCount, 0);
    P_ReleaseBitmap(second); // nil: nothing happens
    // The entry stays in the list after its bitmap is freed, and asking again builds a new one
    // from the stored bytes.
    TvxBitmap* third = list.f_Bitmap("A");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->pixel(0, 0), 0x00FF00u) << "made again from the store";
}

TEST_F(BitmapLibrary, DamagedFilesLoadWhatIsWholeAndNeverMore)
{
    // Every byte of a small library flipped in turn, and random damage: the
    // reader keeps the records before the damage and every picture it keeps
    // decodes (run with SAN=1 to have the sanitizers watch it).
    const std::string good = record("A", 3, 3, 0x123456) + record("BB", 5, 1) + record("CCC", 1, 4);
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 rng(13);
    for (std::size_t i = 0; i < good.size() + 400; ++i) {
        std::string bad = good;
        if (i < good.size()) {
            // One bit is flipped per round, chosen by the position: byte 10 has bit 2 flipped,
            // since 10 % 8 is 2.
            bad[i] = static_cast<char>(bad[i] ^ (1 << (i % 8)));
        } else {
            const int flips = 1 + static_cast<int>(rng() % 6);
            for (int f = 0; f < flips; ++f) bad[rng() % bad.size()] = static_cast<char>(rng());
            // About a third of the random rounds also cut the file, possibly down to nothing.
            if (rng() % 3 == 0) bad.resize(rng() % bad.size());
        }
        TvxBitmapList list(write("fuzz.bms", bad), 1000);
        ASSERT_LE(list.Count(), 3);
        for (int e = 0; e < list.Count(); ++e) {
            // Builds the names of the good file from the index: "A", "BB", "CCC". If the damage
            // hit a name, the lookup gives null, which is allowed.
            TvxBitmap* b = list.f_Bitmap(std::string(1, "ABC"[e]) + std::string(e, "ABC"[e]));
            if (b) {
                EXPECT_EQ(b->Pixels.size(), std::size_t(b->Width) * b->Height);
            }
        }
    }
}

TEST_F(BitmapLibrary, TheBuiltLibraryHoldsEveryNamedPicture)
{
    // The build packs it into the program folder beside the test folder.
    const std::string file = (std::filesystem::path(VX_TEST_TMP).parent_path() / "prog" / "vbx_PIC.bms").string();
    TvxBitmapList list(file, 1000);
    std::ifstream table(std::string(VX_SOURCE_DIR) + "/data/pictures/pictures.lst");
    std::string line;
    int names = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        // A line without a semicolon is taken whole as the name.
        const std::string name = line.substr(0, line.find(';'));
        TvxBitmap* b = list.f_Bitmap(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->empty()) << name;
        ++names;
    }
    // Each listed name was found above, so equal counts mean that the library holds no picture
    // missing from the list.
    EXPECT_EQ(list.Count(), names);
    // The step buttons of a page stacked over another are 25 pixels wide and
    // 12 high, one above the other: a taller glyph shows a cut arrow.
    for (const char* name : {"SB_PGUP", "SB_PGUPOFF", "SB_PGDN", "SB_PGDNOFF"}) {
        const TvxBitmap* b = list.f_Bitmap(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_LE(b->Width, 25) << name;
        EXPECT_LE(b->Height, 12) << name;
    }
    // These names are checked apart from the list, so dropping one from both list and library
    // still fails here.
    for (const char* name : {"WIN", "LEFT", "RIGHT", "WKAT_GEBL", "SB_OPEN", "VBX_HG20"})
        EXPECT_GE(list.f_IndexOf(name), 0) << name;
}

} // namespace
