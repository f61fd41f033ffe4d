// The symbols of the schematic drawing, probed on their pictures: layer
// widths by product category, flue count marks, flow arrows, the once-only
// accessory pictures and their notes, the crossed-out heat generator, the
// landscape and a drawing that leaves the project alone.
#include "print/schematic/schematic_symbols.h"

#include "core/records/working_records.h"
#include "print/schematic/schematic_state.h"
#include "support/project_builder.h"
#include "ui/forms/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vx::schematic;
using vx::test::ProjectBuilder;
using vx::test::sel;
using vx::widgets::opaque_argb;
using vx::widgets::TRaster;

class SchematicSymbols : public ::testing::Test {
protected:
    void TearDown() override { vx::reset_all_state(); }

    // The layout of the project with every image drawn.
    void draw()
    {
        P_InitColours();
        layout = f_GrafLayout(0);
        P_DrawGrafElements(layout, images);
    }
    int index_of(int kind, int elem = -1) const
    {
        for (std::size_t i = 0; i < layout.Items.size(); ++i)
            if (layout.Items[i].Kind == kind && (elem < 0 || layout.Items[i].ElemNo == elem)) return int(i);
        return -1;
    }
    const TRaster& image(int kind, int elem = -1) const { return images.at(std::size_t(index_of(kind, elem))); }

    // Leftmost to rightmost pixel of the colour in row y (0 when absent).
    static int span(const TRaster& r, int y, std::uint32_t argb)
    {
        int lo = -1, hi = -1;
        for (int x = 0; x < r.Width; ++x)
            if (r.at(x, y) == argb) {
                if (lo < 0) lo = x;
                hi = x;
            }
        return lo < 0 ? 0 : hi - lo + 1;
    }
    static int count(const TRaster& r, std::uint32_t argb)
    {
        int n = 0;
        for (std::uint32_t p : r.Pixels) n += p == argb;
        return n;
    }
    static std::uint32_t scheme(vx::widgets::TColor c) { return opaque_argb(c); }

    TGrafLayout layout;
    std::vector<TRaster> images;
};

TEST_F(SchematicSymbols, ChimneyLayersByCategoryKey)
{
    struct Case {
        int category;
        int flue, casing, insulation;
    };
    // Key 1: the casing is as wide as the flue and disappears under it;
    // key 800: casing 18, insulation 10 with its 1-px outline of the same
    // colour, flue 4 with a black outline, no air gap.
    for (const Case c : {Case{1, 4, 0, 0}, Case{8000, 4, 18, 12}, Case{2, 4, 0, 0}}) {
        ProjectBuilder().strand(1).chimney(2).chimney_product(1, [&](TAKManE& p) { p.Kategorie = sel(c.category); }).finish();
        draw();
        const TRaster& r = image(gkSection, 1);
        const int y = r.Height / 2 + 20;
        const auto& s = vx::gForms.Colours;
        EXPECT_EQ(span(r, y, scheme(s.InfoFill)), c.flue) << c.category;
        EXPECT_EQ(span(r, y, 0xFF808080u), c.casing) << c.category;
        EXPECT_EQ(span(r, y, scheme(s.DrawBandFill)), c.insulation) << c.category;
        // Left and right of the layers the image stays transparent.
        EXPECT_EQ(r.at(1, y) >> 24, 0u) << c.category;
        EXPECT_EQ(r.at(58, y) >> 24, 0u) << c.category;
    }
}

TEST_F(SchematicSymbols, FlueCountMarksAcrossTheCasing)
{
    for (int qz : {1, 3}) {
        ProjectBuilder().strand(1).chimney(2).chimney_product(1, [&](TAKManE& p) {
            p.Kategorie = sel(8000);
            p.QS[1].QZ = p.QS[2].QZ = sel(qz);
        }).finish();
        draw();
        const TRaster& r = image(gkSection, 1);
        // The strokes start 6 px left of the flue axis, inside the casing.
        int marks = 0;
        for (int y = 0; y < r.Height; ++y) marks += r.at(24, y) == 0xFF000000u;
        EXPECT_EQ(marks, qz == 3 ? 3 : 0) << qz;
    }
}

TEST_F(SchematicSymbols, GapKindsDrawTheirFlowArrows)
{
    struct Case {
        int gap;
        bool blue, green;
    };
    for (const Case c : {Case{530, true, false}, Case{520, false, true}, Case{500, false, false}}) {
        ProjectBuilder().strand(1).chimney(2).chimney_product(1, [&](TAKManE& p) { p.Kategorie = sel(6001); }).finish();
        EDaten.RiSpaMatB[1] = c.gap;
        draw();
        const TRaster& r = image(gkSection, 1);
        EXPECT_EQ(count(r, 0xFF0000FFu) > 0, c.blue) << c.gap;
        EXPECT_EQ(count(r, 0xFF008000u) > 0, c.green) << c.gap;
        if (c.blue) {
            // Down-arrows right of the casing (x 45): the tip lies 6 px
            // below the middle, the shaft rises 12 px above it.
            int lowest = -1, highest = -1;
            for (int y = 0; y < r.Height; ++y)
                if (r.at(45, y) == 0xFF0000FFu) {
                    if (highest < 0) highest = y;
                    lowest = y;
                }
            EXPECT_EQ(lowest, r.Height - 1 - (r.Height / 2 - 6)) << c.gap;
            EXPECT_EQ(lowest - highest, 12) << c.gap;
        }
    }
}

class SchematicPictures : public SchematicSymbols {
protected:
    void SetUp() override
    {
        // A one-picture library: the second fan, an 8 px red square.
        vx::widgets::TBitmap b;
        b.Width = b.Height = 8;
        b.Pixels.assign(64, 0xFF0000);
        b.Pixels[56] = 0x00FF00; // the bottom-left pixel marks the background
        std::string name = "G_VEV";
        name.resize(16, ' ');
        path = std::string(VX_TEST_TMP) + "/schematic_pictures.bms";
        std::filesystem::create_directories(VX_TEST_TMP);
        std::ofstream(path, std::ios::binary) << name << vx::widgets::encode_bmp24(b);
    }
    void install() { BitmapList = std::make_unique<TvxBitmapList>(path, 10); }
    std::string path;
};

TEST_F(SchematicPictures, SecondFanNotesEveryPieceAndIsDrawnOnce)
{
    ProjectBuilder().strand(2).finish();
    auto& k = EDaten.KonzepE;
    k.VEVVorh = vx::test::yes();
    k.VEV.Hersteller = sel(1);
    k.VEV.Typ = sel(1);
    install();
    draw();
    std::vector<int> redPixels;
    for (std::size_t i = 0; i < layout.Items.size(); ++i)
        if (layout.Items[i].Kind == gkVerbHorizontal) {
            EXPECT_NE(layout.Items[i].Hint.find("T55"), std::string::npos);
            redPixels.push_back(count(images[i], 0xFFFF0000u));
        }
    ASSERT_EQ(redPixels.size(), 2u);
    EXPECT_GT(redPixels[0], 0);
    EXPECT_EQ(redPixels[1], 0);
    // A new drawing starts afresh.
    draw();
    EXPECT_GT(count(image(gkVerbHorizontal), 0xFFFF0000u), 0);
}

TEST_F(SchematicSymbols, HeatGeneratorsCrossedOutWhenNotConnected)
{
    ProjectBuilder().strand(2).connected(1, false).finish();
    draw();
    const TRaster& off = image(gkWerz, 1);
    const TRaster& on = image(gkWerz, 2);
    EXPECT_GT(count(off, 0xFFFF0000u), 40);
    EXPECT_EQ(count(on, 0xFFFF0000u), 0);
    EXPECT_EQ(on.at(0, 0) >> 24, 0u);               // transparent round the box
    EXPECT_EQ(on.at(20, 20), scheme(vx::gForms.Colours.DrawBackShade)); // the body
}

TEST_F(SchematicSymbols, DrawingLeavesTheCategoryOfTheProjectAlone)
{
    ProjectBuilder().strand(1).heater(1, 20, 400, 5, 71).finish();
    ASSERT_FALSE(f_WerzKategorie71Allowed());
    draw();
    EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, 71);
    EXPECT_EQ(EDaten.WerzE[1].KategorieVorwahl.Code, 71);
}

TEST_F(SchematicSymbols, LandscapeFollowsItsGeneratorAndKeepsItsTrees)
{
    const std::vector<TLandscapeTree>& trees = f_LandscapeTrees();
    ASSERT_EQ(trees.size(), 10u);
    // Seed 4, state x 134775813 + 1: the first trees by hand.
    EXPECT_EQ(trees[0].Crown, (TRect{10, 46, 95, 131}));
    EXPECT_EQ(trees[0].Trunk, (TRect{51, 88, 53, 200}));
    EXPECT_EQ(trees[0].CrownColour, 4);
    EXPECT_EQ(trees[1].Crown.Left, 114 - 99 / 2);
    EXPECT_EQ(trees[1].Crown.Top, 129 - 99 / 2);
    EXPECT_EQ(trees[2].Trunk.Left, 165);
    EXPECT_EQ(&f_LandscapeTrees(), &trees);
    const TLandscapeTree first = trees[0];
    vx::reset_all_state();
    EXPECT_EQ(f_LandscapeTrees()[0].Crown, first.Crown);
}

} // namespace
