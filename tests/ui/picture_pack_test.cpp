/*
 * Tests reading JPEG pictures from a pack, an index text with lines of the form
 * "name;offset;length" beside one data file of joined images, and showing them on form panels. The
 * index lookup and the JPEG coder are checked alone first. The fixture then writes a sound pack of
 * two pictures into the program folder, which later tests read, replace with damaged data or draw
 * from. A lookup that fails must give an empty picture and not a null pointer, and the panel tests
 * follow how the running x position moves on from panel to panel.
 */
#include "platform/widgets/application.h"
#include "platform/widgets/jpeg.h"
#include "platform/widgets/recording_backend.h"
#include "support/env_testing.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"

#include <gtest/gtest.h>

#include <random>

using namespace vx::widgets;

namespace {

// A flat colour in 0xRRGGBB form. Without edges a JPEG round trip changes it very little, so a
// decoded pixel can be compared within a few units.
TBitmap tile(int w, int h, std::uint32_t colour)
{
    TBitmap b;
    b.Width = w;
    b.Height = h;
    b.Pixels.assign(std::size_t(w) * h, colour);
    return b;
}

// Binary mode keeps "\r\n" and image bytes exactly as given. The temporary stream closes at the
// end of the statement, so the file is complete before the caller reads it.
void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The expected value is the byte offset into the data file, or -1 when the name is not found or
// its line holds no usable offset.
TEST(PackIndex, TheFirstLineWhoseWholeNameMatchesDecides)
{
    struct Case {
        const char* index;
        const char* name;
        std::int64_t offset;
    } cases[] = {
        {"A;0;10\r\nB;10;20\r\n", "B", 10},
        {"AB;0;10\nA;7;3\n", "A", 7},          // a longer name is no match
        {"PORTAL_NOPICX\nPORTAL_NOPIC;5;1", "PORTAL_NOPIC", 5}, // no ";": the whole line is the name
        {"PORTAL_NOPIC\nPORTAL_NOPIC;5;1", "PORTAL_NOPIC", -1}, // ... and it may match, without offset
        {"X;3;1\nX;9;1\n", "X", 3},            // the first duplicate wins
        {"X;bad;1\nX;9;1\n", "X", -1},         // even when its offset is unusable
        {"X;-4;1\n", "X", -1},
        {"x;4;1\n", "X", -1},                  // compared case-sensitively
        {"X; 12 ;1\n", "X", 12},
        {"X;12", "X", 12},                     // length missing, last line without break
        {"", "X", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::pack_offset(c.index, c.name), c.offset) << c.index << " / " << c.name;
}

TEST(Jpeg, EncodedPicturesDecodeAndDamageGivesAnEmptyPicture)
{
    const std::string jpg = encode_jpeg(tile(40, 30, 0x3080C0), 90);
    TBitmap out;
    ASSERT_TRUE(decode_jpeg(reinterpret_cast<const unsigned char*>(jpg.data()), jpg.size(), out));
    EXPECT_EQ(out.Width, 40);
    EXPECT_EQ(out.Height, 30);
    // The middle of the picture. JPEG is lossy, so each channel may differ from the source by up
    // to 4.
    const std::uint32_t p = out.pixel(20, 15);
    EXPECT_NEAR(int(p >> 16), 0x30, 4);
    EXPECT_NEAR(int((p >> 8) & 255), 0x80, 4);
    EXPECT_NEAR(int(p & 255), 0xC0, 4);

    // out still holds the 40 x 30 picture from the first call, so empty() shows that a failed
    // decode also clears its result.
    const std::string cut = jpg.substr(0, jpg.size() / 2);
    EXPECT_FALSE(decode_jpeg(reinterpret_cast<const unsigned char*>(cut.data()), cut.size(), out));
    EXPECT_TRUE(out.empty());
    const std::string bmp = encode_bmp24(tile(2, 2, 0));
    EXPECT_FALSE(decode_jpeg(reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size(), out));
    EXPECT_TRUE(out.empty());
}

// Gives a test a program folder with a fresh two-picture pack. PIC_A is 30 x 20 and PIC_B is 12 x
// 8, so the size alone tells which one was found.
class PicturePack : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        reset_application_state();
        // Only the address is handed over, so the backend is a member and lives through TearDown.
        set_backend(&backend);
        a = encode_jpeg(tile(30, 20, 0xFF0000), 85);
        b = encode_jpeg(tile(12, 8, 0x00FF00), 85);
        // The data is a followed directly by b, so PIC_B starts at a.size(). If the order of the
        // images changes, these offsets must change too.
        write_pack("PIC_A;0;" + std::to_string(a.size()) + "\r\nPIC_B;" + std::to_string(a.size()) + ";" +
                       std::to_string(b.size()) + "\r\n",
                   a + b);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        ProgramRootTest::TearDown();
    }
    // Replaces both files together, so an index never meets the data of an earlier call.
    void write_pack(const std::string& index, const std::string& data)
    {
        write(prog + "vbx_JPG.idx", index);
        write(prog + "vbx_JPG.jps", data);
    }
    TRecordingBackend backend;
    std::string a, b;
};

TEST_F(PicturePack, PicturesAreFoundByTheirUpperCasedName)
{
    auto pa = f_PackPicture("pic_a");
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->Width, 30);
    auto pb = f_PackPicture("PIC_B");
    EXPECT_EQ(pb->Width, 12);
    EXPECT_EQ(pb->Height, 8);
    EXPECT_TRUE(f_PackPicture("")->empty());
    EXPECT_TRUE(f_PackPicture("PIC_C")->empty());
    // PIC_A was read successfully above. An empty picture now shows that the reader goes back to
    // the data file and does not answer from an earlier result.
    std::filesystem::remove(prog + "vbx_JPG.jps");
    EXPECT_TRUE(f_PackPicture("PIC_A")->empty());
}

// Damaged packs: offsets past the end or into the middle of an image, images
// cut short or with flipped bits, and headers declaring huge pictures give
// an empty picture (or, for a flip the decoder cannot notice, a whole one).
TEST_F(PicturePack, DamagedPacksNeverBreakTheReader)
{
    const std::string good = encode_jpeg(tile(64, 48, 0x808080), 75);
    write_pack("P;999999;1\n", good);
    EXPECT_TRUE(f_PackPicture("P")->empty());
    write_pack("P;7;1\n", good);
    EXPECT_TRUE(f_PackPicture("P")->empty());
    write_pack("P;0;1\n", good.substr(0, good.size() - 40));
    EXPECT_TRUE(f_PackPicture("P")->empty());

    // The frame header (SOF0) declares 65535 x 65535 pixels.
    std::string huge = good;
    // After the two marker bytes come two bytes of length and one of precision, so the height is
    // at sof + 5 and + 6 and the width at + 7 and + 8.
    const std::size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    huge[sof + 5] = huge[sof + 6] = huge[sof + 7] = huge[sof + 8] = '\xFF';
    write_pack("P;0;1\n", huge);
    EXPECT_TRUE(f_PackPicture("P")->empty());

    // The fixed seed gives the same 300 damaged packs on every run, so a failure can be repeated.
    std::mt19937 rng(4711);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        // Flips one bit of one byte. Two flips may hit the same bit and cancel out, which leaves a
        // good image and is allowed for below.
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] ^= static_cast<char>(1u << (rng() % 8));
        // Every third round also cuts the file, to a length from 0 to one byte less than the
        // whole.
        if (round % 3 == 0) bytes.resize(rng() % bytes.size());
        write_pack("P;0;1\n", bytes);
        auto p = f_PackPicture("P");
        if (!p->empty()) {
            // Widened before multiplying, since two large int sides could overflow.
            EXPECT_LE(static_cast<long long>(p->Width) * p->Height, kMaxJpegPixels);
            EXPECT_EQ(p->Pixels.size(), std::size_t(p->Width) * p->Height);
        }
    }
}

TEST_F(PicturePack, PanelsStandInARowAndTakeTheirPictureByReference)
{
    // The 4 matches the four panels placed below, which are numbered from 1.
    TvxForm form;
    form.P_CreateKomps(0, 0, 0, 0, 4, 0, 0, 0);
    std::string lib;
    TBitmap glyph = tile(9, 7, 0x123456);
    // The name is padded with blanks to 16 characters (5 + 11), and the bitmap follows directly.
    lib += std::string("GLYPH") + std::string(11, ' ') + encode_bmp24(glyph);
    write(prog + "lib.bms", lib);
    BitmapList = std::make_unique<TvxBitmapList>(prog + "lib.bms", 10);

    std::int32_t x = 10;
    P_AddPicture(&form, x, 5, 0, 0, "glyph", "", false, clWhite);
    TDatPanel& p1 = form.Panels[1];
    // Sizes of 0 give an inner area of 21 and a border of 1 on each side, so 23. The next panel
    // starts one pixel further: 10 + 23 + 1 = 34.
    EXPECT_EQ(x, 34);
    EXPECT_EQ((TRect{p1.Left(), p1.Top(), p1.Width(), p1.Height()}), (TRect{10, 5, 23, 23}));
    EXPECT_TRUE(p1.Visible());
    EXPECT_EQ(p1.Image.Picture().Width, 9);
    EXPECT_EQ(p1.Image.Left(), 1 + (21 - 9) / 2); // centred by the bitmap's size
    EXPECT_EQ(p1.Image.Top(), 1 + (21 - 7) / 2);
    EXPECT_EQ(p1.Hint(), "T2338");

    // A negative x is an absolute position: the panel stands at 10 and x is not moved on. The
    // width is 40 plus the two borders.
    x = -10;
    P_AddPicture(&form, x, 0, 40, 30, ".Lpic_a", "H|plural", true, clWhite);
    TDatPanel& p2 = form.Panels[2];
    EXPECT_EQ(x, -10);
    EXPECT_EQ(p2.Left(), 10);
    EXPECT_EQ(p2.Width(), 42);
    EXPECT_EQ(p2.Image.Picture().Width, 30);
    EXPECT_FALSE(p2.Image.Center);
    EXPECT_EQ((TPoint{p2.Image.Left(), p2.Image.Top()}), (TPoint{1, 1}));
    EXPECT_TRUE(p2.Image.Transparent());
    // Only the part of the hint after the bar is shown, on a second line.
    EXPECT_EQ(p2.Hint(), "T2338\nplural");

    x = 0;
    // The negative width turns on stretching, with 40 as the image width. An x of 0 is left as it
    // is.
    P_AddPicture(&form, x, 0, -40, 30, ".Cpic_b", "", false, clWhite);
    TDatPanel& p3 = form.Panels[3];
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(p3.Image.Center);
    EXPECT_TRUE(p3.Image.Stretch);
    EXPECT_EQ(p3.Image.Width(), 40);
    EXPECT_EQ(p3.Image.Picture().Width, 12);

    x = 1;
    P_AddPicture(&form, x, 0, 0, 0, "NOT_IN_LIBRARY", "", false, clWhite);
    EXPECT_FALSE(form.Panels[4].Visible());
    // The panel is hidden because its picture was not found, yet its room in the row is kept: 1 +
    // 23 + 1 = 25.
    EXPECT_EQ(x, 25);

    // An empty reference takes no panel; an exhausted pool places nothing.
    form.clear_pools();
    P_AddPicture(&form, x, 0, 0, 0, "", "", false, clWhite);
    EXPECT_EQ(form.Panels.Used, 0);
    // Marks the pool as full without placing panels, so the next call finds none free and must
    // leave x alone.
    form.Panels.Used = form.Panels.Size;
    x = 5;
    P_AddPicture(&form, x, 0, 0, 0, "GLYPH", "", false, clWhite);
    EXPECT_EQ(x, 5);
    P_AddPicture(nullptr, x, 0, 0, 0, "GLYPH", "", false, clWhite);
    EXPECT_EQ(x, 5);
}

TEST_F(PicturePack, APaintPanelDrawsThroughItsCallback)
{
    TvxForm form;
    form.P_CreateKomps(0, 0, 0, 0, 1, 0, 0, 0);
    std::int32_t x = 4;
    int painted = 0;
    P_AddPaintPanel(
        &form, x, 2, 50, 20, [&](TCanvas& c) { ++painted, c.FillRect({0, 0, 5, 5}); }, "", clWhite);
    TDatPanel& p = form.Panels[1];
    // The drawing area of 50 x 20 gets a border of 1 on each side, so x becomes 4 + 52 + 1 = 57.
    EXPECT_EQ(x, 57);
    EXPECT_EQ((TRect{p.Left(), p.Top(), p.Width(), p.Height()}), (TRect{4, 2, 52, 22}));
    EXPECT_EQ((TRect{p.Image.Left(), p.Image.Top(), p.Image.Width(), p.Image.Height()}), (TRect{1, 1, 50, 20}));
    // The line break stays although the hint is empty, unlike the hint of a picture panel.
    EXPECT_EQ(p.Hint(), "T2338\n");
    TRecordingCanvas canvas;
    p.Image.Paint(canvas);
    EXPECT_EQ(painted, 1);
}

} // namespace
