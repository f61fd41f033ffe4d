// Section titles and pictures on the recording printer (300 dpi unless a
// test says otherwise), in report output and on the clipboard.
#include "print_test_support.h"

#include "core/environment/environment_state.h"
#include "platform/widgets/jpeg.h"
#include "print/engine/rich_output.h"
#include "print/engine/titles.h"
#include "print/results/printed_result_lines.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

using vx::printing::TPrintCall;
using vx::widgets::TBitmap;

// Builds a picture of one background colour with a single ink pixel at index size/2 in both
// directions: (8,8) for size 16, (1,1) for size 3. The corners keep the background colour, which
// the whitening test at the end relies on.
TBitmap square(int size, std::uint32_t background, std::uint32_t ink)
{
    TBitmap b;
    b.Width = b.Height = size;
    b.Pixels.assign(std::size_t(size) * size, background);
    b.Pixels[std::size_t(size / 2) * size + size / 2] = ink;
    return b;
}

// Fixture that runs a block through a real print job and hands back what the printer recorded.
// Positions are checked relative to top and endY, which each call of drawn() overwrites, so a test
// reads them before it draws again.
class Titles : public vx::testing::PrintEngineTest {
protected:
    void SetUp() override
    {
        PrintEngineTest::SetUp();
        TDrucker& L = UserCfg.Drucker[1];
        // Code 2 turns pictograms on, in general and in titles; tests set either to 1 to turn them
        // off. Design 22 gives the title band its grey fill.
        L.PictoGenerell.Code = 2;
        L.PictoInTitel.Code = 2;
        L.TitelDesign.Code = 22;
        std::string bytes;
        // An entry of the library file is the name padded with spaces to 16 characters, followed
        // directly by the BMP data. The entries stand one after another without a header.
        for (const char* name : {"A", "B", "C"}) {
            std::string n = name;
            n.resize(16, ' ');
            bytes += n + vx::widgets::encode_bmp24(square(16, 0x00FF00, 0x000000));
        }
        std::filesystem::create_directories(VX_TEST_TMP);
        const std::string path = std::string(VX_TEST_TMP) + "/titles.bms";
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the next line opens it. Binary mode keeps newline bytes in the pictures from
        // being translated.
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        BitmapList = std::make_unique<TvxBitmapList>(path, 10);
    }
    // The calls of one drawn block.
    std::vector<TPrintCall> drawn(const std::function<void(int&)>& body)
    {
        // Earlier calls are dropped first, so the result holds this job only, including whatever
        // starting and finishing it records.
        printer.Calls.clear();
        int y = 0;
        EXPECT_TRUE(f_StartPrintJob(2, y, "Job", false, 1));
        top = y;
        // The body is offered both passes: pass 1 measures the block and pass 2 draws it. Bodies
        // that must act in one of them only test DruCtrl.PassNo themselves. y is taken after the
        // second pass, and the tests expect it to have advanced by one block, not two.
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) body(y);
        endY = y;
        P_FinishPrintJob();
        return printer.Calls;
    }
    // Picks the calls of one kind and keeps their order, so an index into the result is the order
    // of drawing.
    static std::vector<TPrintCall> of(const std::vector<TPrintCall>& calls, const std::string& what)
    {
        std::vector<TPrintCall> out;
        for (const TPrintCall& c : calls)
            if (c.What == what) out.push_back(c);
        return out;
    }
    // Where the line printer sets the text of a line at y0 with the tags
    // (a size tag moves it), relative to y0.
    int text_shift(const std::string& tags)
    {
        // Measured by printing a line instead of being calculated, so that the expected positions
        // don't depend on font metrics. This runs a job of its own and replaces top and endY, so
        // call it before the drawn() whose positions are to be checked.
        int shift = 0;
        drawn([&](int& y) {
            const int y0 = y;
            P_PrintLine(y, tags + "x");
            // back() needs a recorded text, so it is read in the drawing pass only.
            if (DruCtrl.PassNo == 2) shift = of(printer.Calls, "Text").back().Y - y0;
        });
        return shift;
    }
    int top = 0, endY = 0;
};

TEST_F(Titles, BandTitlesSitAtTheirShareOfTheBandInTheirSize)
{
    struct Case {
        int level;
        int size;
        int offset; // of the text below the band's top
    };
    // Level 0 prints at size 11 with its text 9 px below the band's top, level 1 at size 10 and 19
    // px. The tags given to text_shift() must match the title's own bold and size, or the shift
    // would belong to another font.
    for (const Case c : {Case{0, 11, 9}, Case{1, 10, 19}}) {
        const int shift = text_shift("[@F+][@G" + std::to_string(c.size) + "]");
        const auto calls = drawn([&](int& y) { P_PrintTitle(y, "Chimney|Chimneys", {}, c.level); });
        // 8 mm x 300 / 25.4 = 94.5, cut to 94.
        const int band = f_MmToPixY(2, 8); // 94 px at 300 dpi
        const auto texts = of(calls, "Text");
        ASSERT_EQ(texts.size(), 1u) << c.level;
        EXPECT_EQ(texts[0].Text, "Chimneys"); // the plural form
        EXPECT_EQ(texts[0].Font.Size, c.size);
        EXPECT_TRUE(texts[0].Font.bold());
        EXPECT_EQ(texts[0].Y, top + c.offset + shift) << c.level;
        // Below the band the title leaves half a line free.
        EXPECT_EQ(endY, top + band + DruCtrl.LineHeight / 2);
    }
}

TEST_F(Titles, TheTitleDesignFramesTheBand)
{
    // Design 22 fills the band with grey, 21 with white, and 0 draws no rectangle but a line at
    // the top and one at the bottom of the 8 mm band.
    auto calls = drawn([](int& y) { P_PrintTitle1(y, "T", {}); });
    auto rects = of(calls, "Rectangle");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Brush, vx::widgets::rgb(224, 224, 224));
    // The same grey as a plain number: 224 is 0xE0, and 0xE0E0E0 is 14737632.
    EXPECT_EQ(rects[0].Brush, 14737632u);
    UserCfg.Drucker[1].TitelDesign.Code = 21;
    rects = of(drawn([](int& y) { P_PrintTitle1(y, "T", {}); }), "Rectangle");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Brush, vx::widgets::clWhite);
    UserCfg.Drucker[1].TitelDesign.Code = 0;
    calls = drawn([](int& y) { P_PrintTitle1(y, "T", {}); });
    EXPECT_TRUE(of(calls, "Rectangle").empty());
    const auto lines = of(calls, "Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Y, top);
    EXPECT_EQ(lines[1].Y, top + f_MmToPixY(2, 8));
}

TEST_F(Titles, PictogramsStandRightAlignedTheFirstWithAWiderGap)
{
    // The empty name takes no place and doesn't end the list: four names give three frames.
    const auto calls = drawn([](int& y) { P_PrintTitle0(y, "T", {"A", "", "B", "C"}); });
    const auto frames = of(calls, "FrameRect");
    ASSERT_EQ(frames.size(), 3u);
    // 7 mm = 83 px: each 16 px picture 5 times enlarged in a box 82 px wide.
    const int box = 82;
    // The box's width is turned back into millimetres because the positions are reckoned in
    // millimetres from the right edge at 170 and only then rounded to pixels. 82 px are about 6.94
    // mm.
    const double boxMm = f_DevToMmX(box, 2);
    const int right = DruCtrl.LeftX + f_MmToPixX(2, 170);
    // The gap after the first box is 7.5 mm, the next one 0.5 mm. The second box therefore ends at
    // 170 - 6.94 - 7.5 = 155.56 mm and the third at 170 - 13.89 - 8.0 = 148.11 mm.
    const int expected[] = {right, DruCtrl.LeftX + f_MmToPixX(2, 170 - boxMm - 7.5),
                            DruCtrl.LeftX + f_MmToPixX(2, 170 - 2 * boxMm - 8.0)};
    for (int i = 0; i < 3; ++i) {
        // X2 is the last pixel inside the box, hence the 1 less; X and X2 together span 82 px.
        EXPECT_EQ(frames[std::size_t(i)].X2, expected[i] - 1) << i;
        EXPECT_EQ(frames[std::size_t(i)].X, expected[i] - box) << i;
        EXPECT_EQ(frames[std::size_t(i)].Y, top + f_MmToPixY(2, 0.5)) << i;
    }
    // Without pictograms in titles the band stays bare.
    UserCfg.Drucker[1].PictoInTitel.Code = 1;
    EXPECT_TRUE(of(drawn([](int& y) { P_PrintTitle0(y, "T", {"A"}); }), "Bitmap").empty());
}

TEST_F(Titles, ReportAndClipboardOutputCarryTheTitleAsText)
{
    // Band titles become a data set line followed by their pictogram names. With an empty first
    // name the later "B" is left out as well, unlike on paper, where an empty name is just
    // skipped. Lower levels become a bold line and a separate spacing line.
    ASSERT_TRUE(run_job(5, [](int& y) {
        P_PrintTitle1(y, "Results", {"A", "B"});
        P_PrintTitle1(y, "Plain", {"", "B"});
        P_PrintTitle2(y, "Sub");
        P_PrintTitle3(y, "Minor");
    }));
    EXPECT_EQ(vx::print::rich_output_lines(),
              (std::vector<std::string>{"<<<DataSet>>>;Results;A;B", "<<<DataSet>>>;Plain", "<<<Bold>>>Sub", "<<<1>>>",
                                        "<<<Bold>>>Minor", "<<<1>>>"}));
    // With output 3 the title stands alone: no data set mark and no pictogram name, and its square
    // brackets come through unchanged.
    ASSERT_TRUE(run_job(3, [](int& y) { P_PrintTitle0(y, "[Title]", {"A"}); }));
    EXPECT_EQ(vx::print::rich_output_lines(), (std::vector<std::string>{"[Title]"}));
}

// A title's element letters are the schematic's badges: a run prints as a
// range, and a letter past 9 carries its number, also in a list; letters
// inside words or other text stay as they are.
TEST_F(Titles, LetterListsPrintAsRangesWithTheNumbersOfLettersPastNine)
{
    // The word that joins the last item of a list, which the titles below write in lower case.
    // Letters count on from 9: A is 10, Z is 35, a is 36, so y is 60. The \x96 is the Windows-1252
    // en dash; the literals are split after it where a digit or a letter A to F follows, because
    // the escape would otherwise swallow that character.
    st[2465] = "And";
    const struct {
        const char* title;
        const char* printed;
    } cases[] = {
        {"Sections 1...4 - Products", "Sections 1\x96" "4 - Products"},
        {"Sections 1...y - Products", "Sections 1\x96y (1\x96" "60) - Products"},
        {"Junctions A...C", "Junctions A\x96" "C (10\x96" "12)"},
        {"Heat generators 1, 4 and A", "Heat generators 1, 4 and A (10)"},
        {"Heat generator U - Products", "Heat generator U (30) - Products"},
        {"Heat generators 1...3, 5 and Z", "Heat generators 1\x96" "3, 5 and Z (35)"},
        {"Section 2", "Section 2"},
        {"Flue gas - Results of a", "Flue gas - Results of a"},
        {"Height 1...2 m", "Height 1\x96" "2 m"},
    };
    // Each title gets its own job, and the whole output is compared, so a stray extra line fails
    // too.
    for (const auto& c : cases) {
        ASSERT_TRUE(run_job(5, [&](int& y) { P_PrintTitle1(y, c.title, {}); }));
        EXPECT_EQ(vx::print::rich_output_lines(), (std::vector<std::string>{std::string("<<<DataSet>>>;") + c.printed}))
            << c.title;
    }
}

TEST_F(Titles, LowerLevelsAreBoldLinesWithTheirSpacing)
{
    // Both levels print bold at size 10, so one measured shift serves for both.
    const int shift = text_shift("[@F+][@G10]");
    const auto calls = drawn([](int& y) {
        P_PrintTitle2(y, "Two");
        P_PrintTitle3(y, "Three");
    });
    const auto texts = of(calls, "Text");
    ASSERT_EQ(texts.size(), 2u);
    // The fractions of the line height are separate integer divisions and must stay so: for a
    // height of 47, h/2 + h/6 is 23 + 7 = 30, while 2h/3 would be 31.
    const int h = DruCtrl.LineHeight;
    EXPECT_EQ(texts[0].Y, top + h / 6 + shift);
    // The size tag lifts each line by the same shift.
    EXPECT_EQ(texts[1].Y, texts[0].Y + shift + h + h / 2 + h / 6);
    EXPECT_EQ(endY, texts[1].Y + h + h / 6);
    EXPECT_EQ(texts[1].Font.Size, 10);
}

TEST_F(Titles, APictogramIsEnlargedByAWholeFactorInItsBox)
{
    // Set before the job starts, so that every millimetre in it converts at 600 dpi. 7 mm are then
    // 165 px, and 165 / 16 allows a whole factor of 10.
    printer.Device.DpiX = printer.Device.DpiY = 600;
    double x = 50;
    const auto calls = drawn([&x](int& y) {
        if (DruCtrl.PassNo == 2) {
            // The name is found regardless of case: the library holds "A".
            EXPECT_TRUE(f_PrintPicto(y, x, "a", 7, true, true, 2));
        }
    });
    const auto bitmaps = of(calls, "Bitmap");
    const auto frames = of(calls, "FrameRect");
    ASSERT_EQ(bitmaps.size(), 1u);
    ASSERT_EQ(frames.size(), 1u);
    const int xp = DruCtrl.LeftX + f_MmToPixX(2, 50);
    // Right-aligned, x is the box's right edge. The box is 160 + 2 + 2 = 164 px wide but keeps the
    // full 165 px of height, so the odd pixel goes below the picture.
    EXPECT_EQ(frames[0].X, xp - 164);
    EXPECT_EQ(frames[0].X2, xp - 1);
    EXPECT_EQ(frames[0].Y2 - frames[0].Y, 165 - 1);
    EXPECT_EQ(bitmaps[0].X, xp - 164 + 2);        // 2 px at the sides
    EXPECT_EQ(bitmaps[0].Y, top + 2);             // 2 px above
    EXPECT_EQ(bitmaps[0].X2 - bitmaps[0].X, 160); // 16 px x 10
    EXPECT_EQ(top + 165 - bitmaps[0].Y2, 3);      // 3 px below
    // x moves left by the box's width, ready for the next pictogram.
    EXPECT_DOUBLE_EQ(x, 50 - f_DevToMmX(164, 2));

    // Left-aligned: the box starts at x.
    double left = 20;
    const auto leftCalls = drawn([&left](int& y) {
        if (DruCtrl.PassNo == 2) f_PrintPicto(y, left, "A", 7, true, false, 1);
    });
    EXPECT_EQ(of(leftCalls, "FrameRect")[0].X, DruCtrl.LeftX + f_MmToPixX(2, 20));
    EXPECT_EQ(of(leftCalls, "FrameRect")[0].X2, DruCtrl.LeftX + f_MmToPixX(2, 20) + 164);
}

TEST_F(Titles, APictogramIsMadeOncePerJobAndHeightAndTheNextJobTakesTheLibraryAsItIsThen)
{
    std::size_t made = 0;
    auto calls = drawn([&made](int& y) {
        if (DruCtrl.PassNo != 2) return;
        // Four pictures at two heights: the repeated 7 mm must reuse the first one, and the 14 mm
        // in between must not replace it.
        for (const double mm : {7.0, 7.0, 14.0, 7.0}) {
            double x = 100;
            EXPECT_TRUE(f_PrintPicto(y, x, "A", mm, true, true, 2));
        }
        // Counted inside the job, because finishing it empties the store.
        made = vx::gPrintEngine.Pictos.size();
    });
    EXPECT_EQ(made, 2u);
    EXPECT_TRUE(vx::gPrintEngine.Pictos.empty());
    auto bitmaps = of(calls, "Bitmap");
    ASSERT_EQ(bitmaps.size(), 4u);
    EXPECT_EQ(bitmaps[0].X2 - bitmaps[0].X, 80); // 16 px x 5 in 83 px
    EXPECT_EQ(bitmaps[3].X2 - bitmaps[3].X, 80);
    // The library now holds a smaller "A": 12 px x 6.
    std::string n = "A";
    n.resize(16, ' ');
    const std::string bytes = n + vx::widgets::encode_bmp24(square(12, 0x00FF00, 0x000000));
    const std::string path = std::string(VX_TEST_TMP) + "/titles12.bms";
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    // Swapped between two jobs. Had the first job's pictures been kept, "A" would still come out
    // 80 px wide instead of 72.
    BitmapList = std::make_unique<TvxBitmapList>(path, 10);
    calls = drawn([](int& y) {
        double x = 100;
        if (DruCtrl.PassNo == 2) {
            EXPECT_TRUE(f_PrintPicto(y, x, "A", 7.0, true, true, 2));
        }
    });
    bitmaps = of(calls, "Bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    // 83 / 12 allows a factor of 6, so 12 x 6 = 72 px.
    EXPECT_EQ(bitmaps[0].X2 - bitmaps[0].X, 72);
}

TEST_F(Titles, PicturesThatCannotBePlacedLeaveEverythingAsItWas)
{
    double x = 30;
    int y = 500;
    // No job runs: not the drawing pass.
    EXPECT_FALSE(f_PrintPicto(y, x, "A", 7, true, true, 2));
    // A name the library lacks fails even in the drawing pass, and x stays at 30.
    drawn([&x](int& yy) {
        if (DruCtrl.PassNo == 2) {
            EXPECT_FALSE(f_PrintPicto(yy, x, "missing", 7, true, true, 2));
        }
    });
    EXPECT_EQ(x, 30);
    // The general switch turns off a pictogram that does exist.
    UserCfg.Drucker[1].PictoGenerell.Code = 1;
    drawn([&x](int& yy) {
        if (DruCtrl.PassNo == 2) {
            EXPECT_FALSE(f_PrintPicto(yy, x, "A", 7, true, true, 2));
        }
    });
    EXPECT_EQ(x, 30);
}

TEST_F(Titles, APackPictureReservesItsHeightWhileTheBlockIsMeasured)
{
    double x = 10;
    int measured = 0;
    const auto calls = drawn([&](int& y) {
        // Only the measuring pass is looked at. The call succeeds and adds 20 mm, 236 px, to y,
        // though no pack with this name was set up; x stays and nothing is drawn.
        if (DruCtrl.PassNo != 1) return;
        const int before = y;
        EXPECT_TRUE(f_PrintPicture(y, x, "anything", 20));
        measured = y - before;
    });
    EXPECT_EQ(measured, f_MmToPixY(2, 20));
    EXPECT_EQ(x, 10);
    EXPECT_TRUE(of(calls, "Bitmap").empty());
    int y = 0;
    EXPECT_FALSE(f_PrintPicture(y, x, "anything", 0));
}

TEST_F(Titles, APackPictureIsDrawnAtItsHeightAndMovesXAndY)
{
    // The folder keeps its closing slash because file names are appended to it directly.
    const std::string folder = std::string(VX_TEST_TMP) + "/titles-pack/";
    std::filesystem::create_directories(folder);
    TBitmap tile;
    tile.Width = 40;
    tile.Height = 20;
    tile.Pixels.assign(800, 0x3080C0);
    const std::string jpg = vx::widgets::encode_jpeg(tile, 90);
    std::ofstream(folder + "vbx_JPG.jps", std::ios::binary).write(jpg.data(), std::streamsize(jpg.size()));
    // An index line holds the name, the offset in the .jps file and the length in bytes. This
    // picture is the only one, so it starts at 0 and is as long as the file.
    std::ofstream(folder + "vbx_JPG.idx", std::ios::binary) << "WIDE;0;" << jpg.size() << "\r\n";
    ProgramFolder = folder;
    double x = 10;
    int start = 0, end = 0;
    // Starts as true so that the check below fails if the drawing pass never runs.
    bool missing = true;
    const auto calls = drawn([&](int& y) {
        if (DruCtrl.PassNo != 2) return;
        start = y;
        EXPECT_TRUE(f_PrintPicture(y, x, "wide", 10));
        end = y;
        // An unknown name returns false and moves neither y nor x.
        double x2 = 0;
        missing = f_PrintPicture(y, x2, "unknown", 10);
        EXPECT_EQ(y, end);
        EXPECT_EQ(x2, 0);
    });
    EXPECT_FALSE(missing);
    const auto bitmaps = of(calls, "Bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    const int h = f_MmToPixY(2, 10); // 118 px
    EXPECT_EQ(bitmaps[0].X, DruCtrl.LeftX + f_MmToPixX(2, 10));
    EXPECT_EQ(bitmaps[0].Y, start);
    // The width follows the picture's proportions: 40 x 118 / 20 = 236 px. x then advances by
    // these 236 px, about 19.98 mm, and y by the 118 px of height.
    EXPECT_EQ(bitmaps[0].X2 - bitmaps[0].X, 40 * h / 20);
    EXPECT_EQ(bitmaps[0].Y2 - bitmaps[0].Y, h);
    EXPECT_EQ(end - start, h);
    EXPECT_DOUBLE_EQ(x, 10 + f_DevToMmX(40 * h / 20, 2));
}

TEST_F(Titles, ABitmapFileIsPlacedOnThePaperScaledToItsHeight)
{
    const std::string path = std::string(VX_TEST_TMP) + "/logo.bmp";
    const std::string bytes = vx::widgets::encode_bmp24(square(20, 0xFFFFFF, 0));
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    const std::string broken = std::string(VX_TEST_TMP) + "/broken.bmp";
    // Begins with the BMP signature, but no valid header follows.
    std::ofstream(broken, std::ios::binary) << "BM not really";
    // The body runs in both passes without a check of its own, yet one bitmap is expected: the
    // file is drawn in one pass only, and the broken and the missing file record nothing.
    const auto calls = drawn([&](int&) {
        P_PrintBitmapFile(path, false, 10, 150, 25.4);
        P_PrintBitmapFile(broken, false, 10, 150, 25.4);
        P_PrintBitmapFile(path + ".missing", false, 10, 150, 25.4);
    });
    const auto bitmaps = of(calls, "Bitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    // Measured on the sheet: neither LeftX nor the block's top goes into the position, and both
    // coordinates lie 50 px before the converted millimetres. 25.4 mm are exactly 300 px at 300
    // dpi.
    EXPECT_EQ(bitmaps[0].X, f_MmToPixX(2, 150) - 50);
    EXPECT_EQ(bitmaps[0].Y, f_MmToPixY(2, 10) - 50);
    EXPECT_EQ(bitmaps[0].X2 - bitmaps[0].X, 300);
    EXPECT_EQ(bitmaps[0].Y2 - bitmaps[0].Y, 300);
}

TEST(PicturePixels, BoxFilterAveragesAndTheCornerColourTurnsWhite)
{
    TBitmap b;
    b.Width = 2;
    b.Height = 2;
    b.Pixels = {0x000000, 0xFFFFFF, 0x0000FF, 0x0000FF};
    const TBitmap one = vx::print::box_resample(b, 1, 1);
    ASSERT_EQ(one.Pixels.size(), 1u);
    // Each channel is averaged by itself and cut to a whole number: red and green 255 / 4 = 63
    // (0x3F), blue 765 / 4 = 191 (0xBF).
    EXPECT_EQ(one.Pixels[0], 0x3F3FBFu);
    const TBitmap big = vx::print::box_resample(b, 4, 4);
    EXPECT_EQ(big.pixel(3, 0), 0xFFFFFFu);
    EXPECT_EQ(big.pixel(0, 3), 0x0000FFu);
    // Any size, whole-number enlargements and reductions alike: each target
    // pixel is the mean of the source pixels its box covers, without alpha.
    // A picture of the print library's size (100 x 90) is reduced in boxes
    // of up to a few pixels, and to one pixel with all 9,000 in one box;
    // its bright channels fill every sum as far as it goes.
    const auto check = [](const TBitmap& src, std::initializer_list<std::pair<int, int>> sizes) {
        for (const auto& [w, h] : sizes) {
            const TBitmap out = vx::print::box_resample(src, w, h);
            ASSERT_EQ(out.Pixels.size(), static_cast<std::size_t>(w * h));
            int wrong = 0;
            for (int ty = 0; ty < h; ++ty)
                for (int tx = 0; tx < w; ++tx) {
                    // Boxes may differ in size: 5 px onto 3 gives the columns 0, 1-2 and 3-4. In
                    // an enlargement start and end can coincide (5 onto 10, tx = 0: both 0); the
                    // minimum of one pixel then keeps n from being 0 in the division below.
                    const int x0 = tx * src.Width / w, x1 = std::max(x0 + 1, (tx + 1) * src.Width / w);
                    const int y0 = ty * src.Height / h, y1 = std::max(y0 + 1, (ty + 1) * src.Height / h);
                    std::uint32_t want = 0;
                    for (int shift : {16, 8, 0}) {
                        std::uint32_t sum = 0, n = 0;
                        for (int sy = y0; sy < y1; ++sy)
                            for (int sx = x0; sx < x1; ++sx, ++n) sum += (src.pixel(sx, sy) >> shift) & 255;
                        want |= (sum / n) << shift;
                    }
                    // Reports at most three wrong pixels for each size, so that one fault doesn't
                    // flood the log.
                    if (out.pixel(tx, ty) != want && ++wrong <= 3)
                        ADD_FAILURE() << w << "x" << h << " at " << tx << "," << ty;
                }
        }
    };
    TBitmap src;
    src.Width = 5;
    src.Height = 3;
    // The top byte 0xA0 is an alpha value that must not reach the result. The largest colour, 14 x
    // 0x0A1B2C, still fits in 24 bits, so it never carries into that byte.
    for (int i = 0; i < 15; ++i) src.Pixels.push_back(0xA0000000u + static_cast<std::uint32_t>(i) * 0x0A1B2Cu);
    check(src, {{5, 3}, {15, 3}, {10, 9}, {25, 12}, {7, 4}, {3, 2}, {1, 1}, {20, 6}});
    TBitmap large;
    large.Width = 100;
    large.Height = 90;
    // A fixed seed gives the same pixels in every run. Every third pixel is white and the others
    // have channels of at least 240, so a sum over all 9,000 pixels goes far beyond 16 bits.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 100 * 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        large.Pixels.push_back(i % 3 == 0 ? 0xFFFFFFu : (seed >> 8) | 0xF0F0F0u);
    }
    check(large, {{80, 72}, {112, 112}, {33, 7}, {1, 1}, {2, 90}, {100, 1}, {25, 45}, {50, 45}});
    // Boxes of a power of two pixels up to 4,096 in one, the bright channels
    // filling their sums: the means come from the sums shifted.
    TBitmap bright;
    bright.Width = bright.Height = 64;
    for (int i = 0; i < 64 * 64; ++i) bright.Pixels.push_back(i % 5 == 0 ? 0xFFFEFDu : 0xF0FFF8u - static_cast<std::uint32_t>(i % 7));
    // The box sizes run from 4 pixels (32 x 32) to 4,096 (1 x 1). 3 x 64 is the exception, with
    // boxes of 21 and 22 pixels that need a real division.
    check(bright, {{1, 1}, {2, 4}, {16, 1}, {32, 32}, {3, 64}, {8, 8}, {16, 4}, {4, 64}});
    TBitmap c = square(3, 0x00FF00, 0x000000);
    // The colour of the corner counts as background and turns white; the black centre stays.
    vx::print::whiten_background(c);
    EXPECT_EQ(c.pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(c.pixel(1, 1), 0x000000u);
}

} // namespace
