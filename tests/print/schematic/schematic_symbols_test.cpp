// The symbols of the schematic drawing, probed on their pictures: layer
// widths by product category, flue count marks, flow arrows, the head's
// caps, wall brackets, the air ways of a room, junctions and wall flues with
// their air, the once-only accessory pictures and their notes, the
// crossed-out heat generator, the landscape and a drawing that leaves the
// project alone.
#include "print/schematic/schematic_symbols.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "print/schematic/schematic_state.h"
#include "shell/run/run_mode.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A bitmap library of 8 px squares, one colour each; the bottom-left pixel
// has the background colour, which marks the transparent parts.
void write_square_library(const std::string& path,
                          std::initializer_list<std::pair<std::string, std::uint32_t>> pictures,
                          std::uint32_t background)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const auto& [picture, colour] : pictures) {
        vx::widgets::TBitmap b;
        b.Width = b.Height = 8;
        b.Pixels.assign(64, colour);
        b.Pixels[56] = background;
        std::string name = picture;
        name.resize(16, ' ');
        out << name << vx::widgets::encode_bmp24(b);
    }
}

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
    // A pixel by element coordinates: y counts up from the image's bottom row.
    static std::uint32_t at_elem(const TRaster& r, int x, int y) { return r.at(x, r.Height - 1 - y); }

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
        // A small library: the second fan, an 8 px red square, and the
        // draught stabiliser, an 8 px square in kStabiliser.
        path = std::string(VX_TEST_TMP) + "/schematic_pictures.bms";
        write_square_library(path, {{"G_VEV", 0xFF0000}, {"NLV", 0x123456}}, 0x00FF00);
    }
    static constexpr std::uint32_t kStabiliser = 0xFF123456u;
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

TEST_F(SchematicPictures, StabiliserInAChimneySectionStandsByTheConnectingPieces)
{
    // With connecting pieces the picture is centred 17 px below the top of
    // section 1, without them 206 px below the top of the drawing's
    // chimney; the note goes to the hint either way.
    for (bool verbst : {true, false}) {
        ProjectBuilder().strand(1).connecting_pieces(verbst).chimney_product(1, [](TAKManE& p) { p.Kategorie = sel(1); }).finish();
        auto& k = EDaten.KonzepE;
        k.NLVVorh = vx::test::yes();
        k.NLV.EinbauOrt = sel(2);
        k.NLV.EinbauAbsNr = sel(1);
        install();
        draw();
        const TRaster& r = image(gkSection, 1);
        const int row = verbst ? r.Height - 17 : 205;
        EXPECT_EQ(r.at(30, row), kStabiliser) << verbst;
        EXPECT_EQ(count(r, kStabiliser), 63) << verbst;
        EXPECT_NE(layout.Items[std::size_t(index_of(gkSection, 1))].Hint.find("T1744"), std::string::npos) << verbst;
    }
}

TEST_F(SchematicSymbols, FlueGasDamperMarksTheOwnPieceOfItsHeatGenerator)
{
    // Heat generator 1 (the farther one, k = 2) has a damper, 2 has none.
    ProjectBuilder().strand(2).sets(84, {"1", "2"}).finish();
    EDaten.WAKE[f_WAKESetOfLetter(1)].Vorh = vx::test::yes();
    EDaten.WAKE[f_WAKESetOfLetter(2)].Vorh = vx::test::no();
    draw();
    for (int k = 1; k <= 2; ++k) {
        const TRaster& r = image(gkVerbVertical, f_WerzOwnVerbNumber(1, k));
        EXPECT_EQ(at_elem(r, 2, 19) == 0xFF000000u, f_WerzNumber(1, k) == 1) << k;
    }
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

TEST_F(SchematicSymbols, CategoryPictureOfAHeatGenerator)
{
    // A library with the pictures of categories 70 and 71, each an 8 px
    // square of its own colour.
    const std::string path = std::string(VX_TEST_TMP) + "/schematic_categories.bms";
    write_square_library(path, {{"WKAT_BW", 0x0000FF}, {"WKAT_C10BW", 0x00FF00}}, 0xFF0000);
    constexpr std::uint32_t kBw = 0xFF0000FFu, kC10 = 0xFF00FF00u;
    struct Case {
        const char* what;
        std::int32_t category;
        // Two heat generators, each on a strand of its own straight into
        // the chimney, on one room-sealed air-flue system.
        bool oneSharedSystem;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {"70", 70, false, kBw},
        {"71 where it is not allowed is shown as 70", 71, false, kBw},
        {"71 where it is allowed", 71, true, kC10},
    };
    for (const Case& c : cases) {
        ProjectBuilder b;
        if (c.oneSharedSystem)
            b.air(2, 21).strand(1, 2).strand(1, 2).heater(1, 20, 400, 5, c.category).heater(2, 20, 400, 5, c.category);
        else
            b.strand(1).heater(1, 20, 400, 5, c.category);
        b.finish();
        ASSERT_EQ(f_WerzKategorie71Allowed(), c.oneSharedSystem) << c.what;
        BitmapList = std::make_unique<TvxBitmapList>(path, 10);
        draw();
        const TRaster& r = image(gkWerz, 1);
        EXPECT_EQ(count(r, c.shown), 63) << c.what;
        EXPECT_EQ(count(r, c.shown == kBw ? kC10 : kBw), 0) << c.what;
    }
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

TEST_F(SchematicSymbols, HeadEndsByCategory)
{
    struct Probe {
        int x, y;
        char colour; // 'k' black, 'f' flue gas, 'c' casing, '-' transparent
    };
    struct Case {
        int category;
        std::vector<Probe> probes;
    };
    // Units digit 6..8 without a thousands digit: the top 6 rows are
    // cleared and a 4-px cap with its top at y 15 closes the pipe. A
    // thousands digit puts a cap across the casing on the top row (key 701:
    // casing 20 wide, key 102: 12 wide); the flue runs to the top row
    // through it.
    const Case cases[] = {
        {6, {{30, 19, '-'}, {30, 16, '-'}, {30, 15, 'k'}, {30, 12, 'k'}, {30, 11, '-'}}},
        {8, {{30, 17, '-'}, {30, 14, 'k'}}},
        {7001, {{21, 19, 'k'}, {21, 18, 'c'}, {30, 19, 'f'}}},
        {1002, {{23, 19, 'k'}, {23, 18, '-'}, {30, 19, 'f'}}},
        {1, {{30, 19, 'f'}, {30, 13, 'f'}}},
    };
    for (const Case& c : cases) {
        ProjectBuilder().strand(1).chimney_product(1, [&](TAKManE& p) { p.Kategorie = sel(c.category); }).finish();
        draw();
        const TRaster& r = image(gkHead);
        ASSERT_EQ(r.Height, 20);
        for (const Probe& p : c.probes) {
            const std::uint32_t px = at_elem(r, p.x, p.y);
            switch (p.colour) {
            case 'k': EXPECT_EQ(px, 0xFF000000u) << c.category << " " << p.x << "," << p.y; break;
            case 'f': EXPECT_EQ(px, scheme(vx::gForms.Colours.InfoFill)) << c.category << " " << p.x << "," << p.y; break;
            case 'c': EXPECT_EQ(px, 0xFF808080u) << c.category << " " << p.x << "," << p.y; break;
            default: EXPECT_EQ(px >> 24, 0u) << c.category << " " << p.x << "," << p.y; break;
            }
        }
    }
}

TEST_F(SchematicSymbols, WallBracketsHoldTheChimneyOnTheOuterWall)
{
    struct Case {
        int lage, strands, section;
        std::vector<int> ys; // element rows of the brackets' upper pixel
    };
    // One strand: wall height 10 + 160 = 170, section 1 from y 106, so the
    // upper bracket is 170 - 106 - 9 = 55. Two strands in two rooms: the
    // last section at 30, the other at 10 and 100. Three: 8 and 10, 75.
    const Case cases[] = {
        {2, 1, 1, {8, 55}}, {12, 1, 1, {8, 55}}, {1, 1, 1, {}},   {2, 2, 1, {10, 100}},
        {2, 2, 2, {30}},    {2, 3, 1, {10, 75}}, {2, 3, 2, {10, 75}}, {2, 3, 3, {8}},
    };
    for (const Case& c : cases) {
        ProjectBuilder b;
        for (int s = 1; s <= c.strands; ++s) b.strand(1);
        if (c.strands == 2) b.sets(49, {"1", "2"});
        if (c.strands == 3) b.sets(49, {"1", "2", "3"});
        b.finish();
        EDaten.KonzepE.LageVerlauf = sel(c.lage);
        draw();
        const TRaster& r = image(gkSection, c.section);
        std::vector<int> rows;
        for (int y = r.Height - 1; y >= 0; --y)
            if (at_elem(r, 45, y) == 0xFF000000u) rows.push_back(y);
        std::vector<int> expected;
        for (int y : c.ys) {
            expected.push_back(y);
            expected.push_back(y - 1);
        }
        std::sort(expected.rbegin(), expected.rend());
        EXPECT_EQ(rows, expected) << c.lage << "/" << c.strands << "/" << c.section;
        // From the casing to the building's wall, 52 px into the image.
        if (!c.ys.empty()) {
            EXPECT_EQ(at_elem(r, 31, c.ys[0]), 0xFF000000u);
            EXPECT_EQ(at_elem(r, 52, c.ys[0]), 0xFF000000u);
            EXPECT_EQ(at_elem(r, 54, c.ys[0]) >> 24, 0u);
        }
    }
}

TEST_F(SchematicSymbols, RoomShowsItsAirWays)
{
    struct Probe {
        int dx, y; // dx from the right edge of the band
        char colour; // 'r' room colour, 'b' background, 'a' accent, '-' transparent
    };
    struct Case {
        const char* name;
        int supply, exhaust;
        bool inlet;
        std::vector<Probe> probes;
    };
    // Band 0..160 of one strand: inner height 154, window 26 wide, so the
    // openings stand at x W - 35 .. W - 23; supply near the floor (y 19),
    // exhaust under the ceiling (y 122).
    const Case cases[] = {
        {"none", -1, -1, false, {{29, 25, '-'}, {29, 128, '-'}, {48, 23, '-'}}},
        {"supply opening", 2, -1, false, {{29, 25, 'r'}, {3, 25, '-'}, {29, 128, '-'}}},
        {"supply duct", 13, -1, false, {{29, 25, 'r'}, {3, 25, 'b'}, {3, 19, 'r'}, {3, 31, 'r'}}},
        {"exhaust opening", -1, 12, false, {{29, 128, 'r'}, {3, 128, '-'}, {29, 25, '-'}}},
        {"exhaust duct", -1, 13, false, {{29, 128, 'r'}, {3, 128, 'b'}, {29, 150, '-'}}},
        {"exhaust shaft", -1, 23, false, {{29, 128, 'r'}, {3, 128, '-'}, {29, 150, 'b'}, {33, 150, 'r'}, {25, 150, 'r'}}},
        {"exhaust fan", -1, 14, false, {{27, 128, 'r'}, {29 - 7, 128, 'a'}, {29, 128, 'b'}}},
        {"outside-air inlet", -1, -1, true, {{48, 23, 'r'}, {48, 25, 'b'}, {56, 19, 'r'}}},
    };
    for (const Case& c : cases) {
        ProjectBuilder().strand(1).finish();
        TRaumE& room = EDaten.LvbE[1].RaumE[1];
        room.RZulArtE = sel(c.supply);
        room.RAblArtE = sel(c.exhaust);
        EDaten.LvbE[1].RALDVorhE = c.inlet ? vx::test::yes() : vx::test::no();
        draw();
        const TRaster& r = image(gkRoom, 1);
        ASSERT_EQ(r.Height, 160);
        const auto& s = vx::gForms.Colours;
        for (const Probe& p : c.probes) {
            const std::uint32_t px = at_elem(r, r.Width - p.dx, p.y);
            switch (p.colour) {
            case 'r': EXPECT_EQ(px, 0xFF8F97C7u) << c.name << " " << p.dx << "," << p.y; break;
            case 'b': EXPECT_EQ(px, scheme(s.DrawBack)) << c.name << " " << p.dx << "," << p.y; break;
            case 'a': EXPECT_EQ(px, 0xFFFFFFFFu) << c.name << " " << p.dx << "," << p.y; break;
            default: EXPECT_EQ(px >> 24, 0u) << c.name << " " << p.dx << "," << p.y; break;
            }
        }
    }
}

TEST_F(SchematicSymbols, JunctionEndsItsStrandAndNamesItsSectionsInTestMode)
{
    // Two heat generators on a kind-1 strand: junction 1 (node 3) lies on
    // the common line, junction 2 (node 2) is the strand's end.
    ProjectBuilder().strand(2).finish();
    TestFlags = 1;
    draw();
    const std::uint32_t flue = scheme(vx::gForms.Colours.InfoFill);
    struct Case {
        int node;
        bool end;
        const char* note; // sections after, before and into the node
    };
    for (const Case c : {Case{3, false, "3-2-4"}, Case{2, true, "3-1-3"}}) {
        const TRaster& r = image(gkJunction, c.node);
        const int y = r.Height - 9;
        EXPECT_EQ(at_elem(r, 5, y), flue) << c.node;
        EXPECT_EQ(at_elem(r, 9, 3), flue) << c.node;
        EXPECT_EQ(at_elem(r, r.Width - 3, y) == flue, !c.end) << c.node;
        EXPECT_EQ(at_elem(r, 11, y + 3) == 0xFF000000u, c.end) << c.node;
        const std::string& hint = layout.Items[std::size_t(index_of(gkJunction, c.node))].Hint;
        EXPECT_EQ(hint.substr(hint.size() - std::string(c.note).size()), c.note) << c.node;
    }
    TestFlags = 0;
    draw();
    EXPECT_EQ(layout.Items[std::size_t(index_of(gkJunction, 3))].Hint.find("3-2-4"), std::string::npos);
}

TEST_F(SchematicSymbols, ChimneyJunctionTakesTheConnectingPiecesAir)
{
    struct Case {
        int fitting;  // of node 1: 41 a junction, 0 a bend
        int verbKat;  // connecting-piece category: 6001 air path 1, 1100 path 2
        bool verbAir; // the piece has its air path
        bool wideBranch, narrowBranch, gapLow;
    };
    // Key 601: casing 20, gap 12 at x 24..35, flue 4. Not a bend: the
    // full-height gap gets the piece's branch (10 wide at H - 9, 4 wide at
    // H - 17). A bend: air path 2 runs the gap from y 8 with the narrow
    // branch, otherwise (also without air) only the top 8 px with the wide
    // one.
    const Case cases[] = {
        {41, 6001, true, true, false, true},  {41, 1100, true, false, true, true},
        {41, 6001, false, false, false, true}, {0, 6001, true, true, false, false},
        {0, 1100, true, false, true, false},  {0, 6001, false, true, false, false},
    };
    for (const Case& c : cases) {
        ProjectBuilder()
            .strand(1)
            .junction(1, c.fitting)
            .chimney_product(1, [](TAKManE& p) { p.Kategorie = sel(6001); })
            .verb_product(1, [&](TAKManE& p) { p.Kategorie = sel(c.verbKat); })
            .finish();
        EDaten.xLRVorhB[f_StrandVerbNumber(1, 1) + 33] = c.verbAir ? 1 : 0;
        draw();
        const TRaster& r = image(gkChimneyJunction);
        const std::uint32_t gap = scheme(vx::gForms.Colours.DrawBandFill);
        const int h = r.Height;
        EXPECT_EQ(at_elem(r, r.Width - 3, h - 5) == gap, c.wideBranch) << c.fitting << "/" << c.verbKat;
        EXPECT_EQ(at_elem(r, r.Width - 3, h - 17) == gap, c.narrowBranch) << c.fitting << "/" << c.verbKat;
        EXPECT_EQ(at_elem(r, 25, 1) == gap, c.gapLow) << c.fitting << "/" << c.verbKat;
    }
}

TEST_F(SchematicSymbols, WallFlueTakesTheAirOfItsChimneyItem)
{
    struct Case {
        int category;
        bool xlr; // the item's own air path
        int gapKind, luft;
        bool wide, narrow, blueArrow;
    };
    // The elbow rises at W - 182 and turns left at H - 10; the air path of
    // chimney item 1 decides the gap around it (12 wide, or 4 wide at
    // H - 18 / x W - 174), Luftfuehrung 23 without one a 4-wide gap from x 17.
    const Case cases[] = {
        {1001, false, 530, 11, true, false, true},
        {1000, false, 0, 11, false, false, false},
        {1000, true, 0, 11, false, true, false},
        {2000, false, 0, 23, false, false, false},
    };
    for (const Case& c : cases) {
        ProjectBuilder().strand(1).air(1, c.luft).chimney_product(1, [&](TAKManE& p) { p.Kategorie = sel(c.category); }).finish();
        EDaten.KonzepE.LageVerlauf = sel(4);
        EDaten.RiSpaMatB[1] = c.gapKind;
        EDaten.xLRVorhB[1] = c.xlr ? 1 : 0;
        draw();
        const TRaster& r = image(gkWallFlue, 1);
        const std::uint32_t flue = scheme(vx::gForms.Colours.InfoFill);
        const int w = r.Width, h = r.Height;
        EXPECT_EQ(at_elem(r, w - 182, h / 2), flue) << c.category;
        EXPECT_EQ(at_elem(r, 100, h - 10), flue) << c.category;
        const std::uint32_t gap = c.gapKind == 530 ? scheme(vx::gForms.Colours.DrawBack) : scheme(vx::gForms.Colours.DrawBandFill);
        EXPECT_EQ(at_elem(r, 100, h - 15) == gap, c.wide) << c.category;
        EXPECT_EQ(at_elem(r, w - 182 + 5, h / 2) == gap, c.wide) << c.category;
        EXPECT_EQ(at_elem(r, 100, h - 18) == gap, c.narrow) << c.category;
        EXPECT_EQ(at_elem(r, w - 174, h / 2) == gap, c.narrow) << c.category;
        EXPECT_EQ(count(r, 0xFF0000FFu) > 0, c.blueArrow) << c.category;
        if (c.luft == 23) {
            EXPECT_EQ(at_elem(r, 17, 5), gap) << c.category;
            EXPECT_EQ(at_elem(r, w - 3, h - 10), gap) << c.category;
        }
    }
}

} // namespace

namespace {

// Element numbers run to 62 (connecting-piece sections) and 60 (nodes). On
// paper no two badge labels may look alike, which letters differing only in
// case do (c and C, s and S ...); the labels up to "Z" are the letters the
// result tables name the elements by. On screen the badges keep the letters
// the element assignment is typed with.
TEST(SchematicBadges, LabelsOnPaperNeverLookAlike)
{
    for (const int view : {1, 2}) {
        std::vector<std::string> seen;
        for (std::int32_t n = 1; n <= 62; ++n) {
            const std::string label = f_BadgeLabel(n, view);
            if (n <= 35) {
                EXPECT_EQ(label, std::string(1, f_DigitChar(n))) << n;
            }
            std::string folded = label;
            for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(std::find(seen.begin(), seen.end(), folded), seen.end()) << "view " << view << ": " << n;
            seen.push_back(folded);
        }
        EXPECT_EQ(f_BadgeLabel(38, view), "38");
        EXPECT_EQ(f_BadgeLabel(47, view), "47") << "l, which reads as I";
        EXPECT_LE(f_BadgeLabel(62, view).size(), 2u) << "two digits fit a badge";
    }
    EXPECT_EQ(f_BadgeLabel(38, 0), "c");
    EXPECT_EQ(f_BadgeLabel(12, 0), "C");
}

// On paper the badges of one kind follow one counting: a kind that runs past
// "Z" (sixty connecting pieces) is numbered from 1, where A ... Z followed by
// 36 ... 60 read as two; a kind that ends at "Z" or before keeps the letters
// its tables name it by (heat generator U). The screen keeps the letters.
TEST(SchematicBadges, OnPaperAKindPastZIsNumberedThroughout)
{
    struct Case {
        std::int32_t number, count;
        const char* paper;
        const char* screen;
    };
    const Case cases[] = {
        {9, 62, "9", "9"},  {10, 62, "10", "A"}, {18, 62, "18", "I"}, {35, 62, "35", "Z"}, {36, 62, "36", "a"},
        {10, 36, "10", "A"}, {10, 35, "A", "A"},  {30, 30, "U", "U"},   {35, 35, "Z", "Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " of " + std::to_string(c.count));
        for (const int view : {1, 2}) EXPECT_EQ(f_BadgeLabel(c.number, view, c.count), c.paper) << "view " << view;
        EXPECT_EQ(f_BadgeLabel(c.number, 0, c.count), c.screen);
    }
    // Sixty connecting pieces on paper: 1, 2, ... 60, each its own number.
    for (std::int32_t n = 1; n <= 60; ++n) EXPECT_EQ(f_BadgeLabel(n, 2, 60), std::to_string(n));
}

// What a label's character looks like at 2 mm: in the bold sans face 0, O
// and o are one ring, 1, I and l one bar, and a capital whose small letter
// has its shape (c, k, o, p, s, u, v, w, x, z) reads as it. The typewriter
// face sets a dotted 0, a serifed I and a tailed l. (5 and S, 2 and Z, 8 and
// B keep apart by their corners and straight strokes.)
std::string shape_of(char c, const std::string& face)
{
    const bool typewriter = face == kBadgeTypewriterFace;
    if (typewriter && c == '0') return "dotted 0";
    if (typewriter && c == 'I') return "serifed I";
    if (typewriter && c == 'l') return "tailed l";
    if (std::string_view("0Oo").find(c) != std::string_view::npos) return "ring";
    if (std::string_view("1Il").find(c) != std::string_view::npos) return "bar";
    if (std::string_view("CKPSUVWXZ").find(c) != std::string_view::npos) return std::string(1, static_cast<char>(c + 32));
    return std::string(1, c);
}

// The labels of the element numbers where the alphabet turns (9/10 digits
// to capitals, 35/36 capitals to small letters or numbers, 61/62 the last
// small letter to the first accented one), and the look-alikes of each
// stretch: the capital I and O, the small l and o, the numbers with a 0.
TEST(SchematicBadges, LabelSequenceAcrossTheTurnsOfTheAlphabet)
{
    struct Row {
        std::int32_t number;
        const char* screen;
        bool screenTypewriter;
        const char* paper;
        bool paperTypewriter;
    };
    const Row rows[] = {
        {1, "1", false, "1", false},    {9, "9", false, "9", false},     {10, "A", false, "A", false},
        {18, "I", true, "I", true},     {24, "O", false, "O", false},    {35, "Z", false, "Z", false},
        {36, "a", false, "36", true},   {40, "e", false, "40", true},    {47, "l", true, "47", true},
        {50, "o", false, "50", true},   {60, "y", false, "60", true},    {61, "z", false, "61", true},
        {62, "\xFC", false, "62", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        const std::string screen = f_BadgeLabel(r.number, 0);
        EXPECT_EQ(screen, r.screen);
        EXPECT_EQ(f_BadgeFace(screen, 0) == std::string(kBadgeTypewriterFace), r.screenTypewriter);
        for (const int view : {1, 2}) {
            const std::string paper = f_BadgeLabel(r.number, view);
            EXPECT_EQ(paper, r.paper) << "view " << view;
            EXPECT_EQ(f_BadgeFace(paper, view) == std::string(kBadgeTypewriterFace), r.paperTypewriter)
                << "view " << view;
        }
    }
    // On paper, as set, no two characters of the 62 labels share a shape (a
    // reader who sees the badges 40 and O takes the ring for one character).
    // On screen the labels are the letters typed in the element assignment,
    // where a small letter is told from its capital by its size (o and O);
    // but the sans I, l and 1 are one bar, which may stand for one only.
    for (const int view : {0, 1, 2}) {
        std::map<std::string, char> seen;
        for (std::int32_t n = 1; n <= 62; ++n) {
            const std::string label = f_BadgeLabel(n, view);
            for (const char c : label) {
                const std::string shape = shape_of(c, f_BadgeFace(label, view));
                if (view == 0 && shape != "bar") continue;
                const auto [it, fresh] = seen.emplace(shape, c);
                EXPECT_EQ(it->second, c) << "view " << view << ": " << c << " of " << n << " looks like " << it->second;
            }
        }
    }
}

} // namespace
