// The example house drawn as a picture: written as PNG, read back and
// probed where the building, the flue gas and the open sky are; the print
// views show their badges in black.
#include "print/schematic/schematic_symbols.h"

#include "../printout/example_house.h"
#include "print/schematic/schematic_state.h"
#include "support/project_builder.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "core/records/working_records.h"
#include "core/environment/environment_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace vx::schematic;
using vx::widgets::opaque_argb;
using vx::widgets::TRaster;

class SchematicPicture : public ::testing::Test {
protected:
    void TearDown() override { vx::reset_all_state(); }
    static TRaster round_trip(const TRaster& picture, const std::string& name)
    {
        std::filesystem::create_directories(VX_TEST_TMP);
        const std::string path = std::string(VX_TEST_TMP) + "/" + name;
        EXPECT_TRUE(vx::widgets::save_png(picture, path));
        std::ifstream in(path, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), {});
        TRaster back;
        EXPECT_TRUE(vx::widgets::decode_png(data, back));
        return back;
    }
};

TEST_F(SchematicPicture, ExampleHouseAsPng)
{
    ASSERT_TRUE(vx::testing::computed_example_house());
    P_InitColours();
    const auto& s = vx::gForms.Colours;
    for (int view : {0, 1, 2}) {
        TGrafLayout layout = f_GrafLayout(view);
        const TRaster picture = round_trip(f_GrafDrawingPicture(layout, true), "example_house_" + std::to_string(view) + ".png");
        ASSERT_EQ(picture.Width, layout.DrawingWidth);
        ASSERT_EQ(picture.Height, layout.DrawingHeight);
        // Above the roof's eaves at the right edge: open sky.
        EXPECT_EQ(picture.at(picture.Width - 1, 0) >> 24, 0u) << view;
        // Inside the building, right of the rooms' strip.
        const TGrafPlacement* building = nullptr;
        const TGrafPlacement* section = nullptr;
        for (const TGrafPlacement& p : layout.Items) {
            if (p.Kind == gkBuilding) building = &p;
            if (p.Kind == gkSection && p.ElemNo == 1) section = &p;
        }
        ASSERT_NE(building, nullptr);
        ASSERT_NE(section, nullptr);
        const int midY = section->Screen.Top + section->H / 2;
        // The chimney's flue axis 30 px into its image carries the flue gas.
        EXPECT_EQ(picture.at(section->Screen.Left + 30, midY), opaque_argb(s.InfoFill)) << view;
        // 50 px above the ground between chimney and heat generator: the
        // room band's image leaves the building's fill.
        EXPECT_EQ(picture.at(building->Screen.Left + 75, building->Screen.Bottom - 51), opaque_argb(s.DrawFace)) << view;
    }
}

TEST_F(SchematicPicture, PrintViewsShowBlackBadges)
{
    vx::test::ProjectBuilder().strand(2).finish();
    P_InitColours();
    TGrafLayout layout = f_GrafLayout(1);
    const TRaster picture = f_GrafDrawingPicture(layout, true);
    for (const TGrafPlacement& p : layout.Items)
        if (p.Kind == gkWerz) {
            // The badge spans 18 × 15 around (28, 28) of the image.
            const int x = p.Screen.Left + 28, y = p.Screen.Top + (p.H - 1 - 28);
            EXPECT_EQ(picture.at(x + 6, y), 0xFF000000u) << p.ElemNo;
        }
    // The screen view without numbers switched on shows none.
    TGrafLayout screen = f_GrafLayout(0);
    const TRaster plain = f_GrafDrawingPicture(screen, true);
    for (const TGrafPlacement& p : screen.Items) {
        if (p.Kind != gkWerz) continue;
        EXPECT_NE(plain.at(p.Screen.Left + 34, p.Screen.Top + (p.H - 1 - 28)), 0xFF000000u);
    }
}

// On paper a heat generator's category picture is drawn from the print
// library at the drawing's resolution: inside the picture's place the fine
// drawing is not the screen picture's pixels blown up into blocks.
TEST_F(SchematicPicture, PrintedHeatGeneratorPicturesAreDrawnFine)
{
    vx::test::ProjectBuilder().strand(2).finish();
    // An atmospheric gas boiler and a condensing boiler: two pictures.
    EDaten.WerzE[1].Kategorie.Code = 30;
    EDaten.WerzE[2].Kategorie.Code = 60;
    P_InitColours();
    ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
    P_LoadBitmapList();
    ASSERT_NE(BitmapList, nullptr);
    constexpr int k = 4;
    SchemaView = 1;
    TGrafLayout layout = f_GrafLayout(1);
    const TRaster fine = f_GrafDrawingPicture(layout, false, k);
    SchemaView = 0;
    int pictures = 0;
    for (const TGrafPlacement& p : layout.Items) {
        if (p.Kind != gkWerz) continue;
        // The picture stands from (1, 10) of the image, 24 px below the
        // image's top row; inside the body's box and below the badge.
        int dark = 0, mixedBlocks = 0;
        for (int sy = 17; sy < 34; ++sy)
            for (int sx = 11; sx < 25; ++sx) {
                const int x0 = (p.Screen.Left + sx) * k, y0 = (p.Screen.Top + sy) * k;
                const std::uint32_t first = fine.at(x0, y0);
                bool mixed = false;
                for (int j = 0; j < k; ++j)
                    for (int i = 0; i < k; ++i) {
                        const std::uint32_t c = fine.at(x0 + i, y0 + j);
                        mixed = mixed || c != first;
                        const int luma = ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
                        if (luma < 3 * 96) ++dark;
                    }
                if (mixed) ++mixedBlocks;
            }
        ++pictures;
        EXPECT_GT(dark, 0) << "no picture in heat generator " << p.ElemNo;
        EXPECT_GT(mixedBlocks, 0) << "heat generator " << p.ElemNo << ": screen pixels enlarged";
    }
    EXPECT_EQ(pictures, 2);
    BitmapList.reset();
}

} // namespace
