// The outlet position sketches on the recording canvas (panel, 72 dpi) and
// on the recording printer (300 dpi).
#include "chimney/pages/outlet_sketches.h"

#include "print/print_test_support.h"

#include "chimney/chimney_state.h"
#include "core/records/working_records.h"
#include "platform/widgets/recording_backend.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Values of StaubereichEingabe. With 1 the sketch goes by the answer codes; the tests in dimension
// mode also enter a length in mueL.
constexpr int kAnswerMode = 1;
constexpr int kDimensionMode = 2;

TMuendung& answers() { return EDaten.KonzepE.MuendungE; }

// Panel pixels of a length in mm (72 dpi).
int pix(double mm) { return f_MmToPixX(1, mm); }

// A new canvas for each call keeps the calls of one paint apart from the next. The list is in
// drawing order, which the checks on the first call and on the two chimneys rely on.
std::vector<std::string> panel(void (*paint)(vx::widgets::TCanvas&))
{
    vx::widgets::TRecordingCanvas canvas;
    paint(canvas);
    return canvas.Calls;
}

// The recorded calls that begin with the prefix.
std::vector<std::string> calls_starting(const std::vector<std::string>& calls, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// The texts drawn, without their positions and colours.
std::vector<std::string> texts(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (const auto& c : calls_starting(calls, "TextOut ")) {
        // "TextOut x y #RRGGBB text"
        std::size_t at = 0;
        // Skips the four leading fields, so "TextOut 40 6 #000080 d" yields "d"; the remainder is
        // kept whole, blanks included.
        for (int field = 0; field < 4; ++field) at = c.find(' ', at) + 1;
        out.push_back(c.substr(at));
    }
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

std::string rect(double l, double t, double r, double b)
{
    // Each edge is converted by itself: the pixel width is the difference of two converted edges,
    // not a converted width.
    return std::to_string(pix(l)) + " " + std::to_string(pix(t)) + " " + std::to_string(pix(r)) + " " +
           std::to_string(pix(b));
}

class OutletSketches : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        CommonData0.StaubereichEingabe.Code = kAnswerMode;
        // Nine answers start at 1, so a test states its situation by raising single answers to 2.
        for (TAuswahlCode* a : {&answers().H_GE_40, &answers().D_GE_230, &answers().W_GT_40, &answers().W_GT_25,
                                &answers().M_First_VBR, &answers().S_GT_100, &answers().L_GT_15,
                                &answers().HW_GT_10, &answers().BW_GT_30})
            a->Code = 1;
    }
    // The answers live in the global project, so they are reset for the next test.
    void TearDown() override { vx::test::reset_engine_project(); }
};

struct TOwnBuildingCase {
    const char* name;
    int lageVerlauf;
    int heightAbove40; // H_GE_40
    // Millimetres from the sketch origin, with the base line at 40: a chimney 26 mm high has its
    // top at 14, one of 35 mm at 5. planLeft belongs to the plan view; both views shift by 7 mm
    // between inside and outside the wall.
    double chimneyLeft, chimneyTop, planLeft;
    const char* dimension; // "h" or "d"
};

class OwnBuildingSketch : public OutletSketches, public ::testing::WithParamInterface<TOwnBuildingCase> {};

// The chimney 26 mm high without the 40 cm answer, 35 mm with it (its top
// 5 mm below the origin); inside the gable wall for LageVerlauf 1.
const TOwnBuildingCase kOwnBuildingCases[] = {
    {"InsideTheWallWithTheHeight", 1, 2, 9, 5, 59, "h"},
    {"InsideTheWallAskingTheDistance", 1, 1, 9, 14, 59, "d"},
    {"OutsideTheWallWithTheHeight", 2, 2, 2, 5, 52, "h"},
};

TEST_P(OwnBuildingSketch, PlacesTheChimneyAndItsDimension)
{
    const TOwnBuildingCase& c = GetParam();
    EDaten.KonzepE.LageVerlauf.Code = c.lageVerlauf;
    answers().H_GE_40.Code = c.heightAbove40;
    const auto calls = panel(P_PaintMuendSketch1);
    const auto grey = calls_starting(calls, "Rectangle ");
    std::vector<std::string> chimneys;
    // The grey #808080 picks the chimneys out of the rectangles; the elevation comes first and the
    // plan second.
    for (const auto& g : grey)
        if (g.find(" #808080 ") != std::string::npos) chimneys.push_back(g);
    ASSERT_EQ(chimneys.size(), 2u);
    // Just the start of the call is compared, so the colours after the four edges stay open.
    EXPECT_EQ(chimneys[0].rfind("Rectangle " + rect(c.chimneyLeft, c.chimneyTop, c.chimneyLeft + 3, 40), 0), 0u)
        << chimneys[0];
    EXPECT_EQ(chimneys[1].rfind("Rectangle " + rect(c.planLeft, 18, c.planLeft + 3, 21), 0), 0u) << chimneys[1];
    const auto t = texts(calls);
    EXPECT_TRUE(has(t, c.dimension));
    EXPECT_FALSE(has(t, std::string(c.dimension) == "h" ? "d" : "h"));
}

INSTANTIATE_TEST_SUITE_P(Answers, OwnBuildingSketch, ::testing::ValuesIn(kOwnBuildingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutletSketches, TheDistanceDEndsOnTheRoofLineInWholePixels)
{
    // Pitch at most 40 and 25 degrees: eaves 17 mm and ridge 28 mm above the
    // base; the outlet 26 mm up meets the roof line at 5 mm + (40 - 65) x 57 /
    // (34 - 65) = 14 + 45 pixels (the quotient 45.97 cut).
    const auto calls = panel(P_PaintMuendSketch1);
    // The label stands halfway between the chimney axis at 10.5 mm and the roof line at pixel 59,
    // moved left by 1 mm.
    EXPECT_TRUE(has(calls, "TextOut " + std::to_string((pix(10.5) + 59) / 2 - pix(1)) + " " +
                               std::to_string(pix(2)) + " #000080 d"));
}

TEST_F(OutletSketches, ThePanelIsFilledAndSplitInTheSystemColours)
{
    const auto calls = panel(P_PaintMuendSketch2);
    ASSERT_FALSE(calls.empty());
    // The background has to be the first call, since a fill drawn later would cover the sketch.
    EXPECT_EQ(calls.front(), "Rectangle 0 0 284 120 " + vx::widgets::color_text(vx::widgets::clInfoBk) + " " +
                                 vx::widgets::color_text(vx::widgets::clInfoBk) + " 1");
    // The dividing line overshoots the panel at both ends, from -100 to 100 pixels past 40 mm.
    EXPECT_TRUE(has(calls, "Line " + std::to_string(pix(50)) + " -100 " + std::to_string(pix(50)) + " " +
                               std::to_string(pix(40) + 100) + " " +
                               vx::widgets::color_text(vx::widgets::clBtnFace)));
}

TEST_F(OutletSketches, TheWindArrowPointsToTheRidgeSideAsAnswered)
{
    // With W_GT_25 at 2 the arrow appears with its two texts; "s" needs M_First_VBR at 2 as well.
    answers().W_GT_25.Code = 2;
    const auto right = texts(panel(P_PaintMuendSketch1));
    EXPECT_TRUE(has(right, "T2765"));
    EXPECT_TRUE(has(right, "t2555"));
    EXPECT_FALSE(has(right, "s"));
    answers().M_First_VBR.Code = 2;
    // T2765 has five characters of 6 px, which is the 30 subtracted from the tip position.
    const auto calls = panel(P_PaintMuendSketch1);
    // Pointing left, the text ends at the tip (6 px a character).
    EXPECT_TRUE(has(calls, "TextOut " + std::to_string(pix(91) - 30) + " " + std::to_string(pix(28.5)) +
                               " #000080 T2765"));
    EXPECT_TRUE(has(texts(calls), "s"));
}

struct TNeighbourCase {
    const char* name;
    int mode;       // 1 panel, 2 printer
    int entryMode;  // StaubereichEingabe
    int farAway;    // L_GT_15
    // Sight lines need a neighbour that is not far away; the distances s0, s1 and s2 also need the
    // panel and dimension mode.
    bool sightLines, distances;
};

class NeighbourSketch : public OutletSketches, public ::testing::WithParamInterface<TNeighbourCase> {};

const TNeighbourCase kNeighbourCases[] = {
    {"PanelInDimensionMode", 1, kDimensionMode, 1, true, true},
    {"PanelInAnswerMode", 1, kAnswerMode, 1, true, false},
    {"PrinterInDimensionMode", 2, kDimensionMode, 1, true, false},
    {"PanelFarAway", 1, kDimensionMode, 2, false, false},
};

TEST_P(NeighbourSketch, LabelsTheAnglesAndDistancesItCanShow)
{
    const TNeighbourCase& c = GetParam();
    CommonData0.StaubereichEingabe.Code = c.entryMode;
    answers().L_GT_15.Code = c.farAway;
    // In dimension mode the entered length must match the answer: 20 for a neighbour farther than
    // 15, otherwise 10.
    if (c.entryMode == kDimensionMode) EDaten.KonzepE.MuendungE.mueL.Value = c.farAway == 2 ? 20 : 10;
    vx::widgets::TRecordingCanvas canvas;
    int y = 0, x = 0;
    P_MuendSketch2(c.mode, canvas, y, x, true);
    const auto t = texts(canvas.Calls);
    EXPECT_EQ(has(t, "beta"), c.sightLines);
    EXPECT_EQ(has(t, "alfa"), c.sightLines);
    for (const char* s : {"s0", "s1", "s2"}) EXPECT_EQ(has(t, s), c.distances) << s;
    EXPECT_EQ(std::count(t.begin(), t.end(), "T1674"), 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, NeighbourSketch, ::testing::ValuesIn(kNeighbourCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PrintedSketches : public vx::testing::PrintEngineTest {};

TEST_F(PrintedSketches, OnlyTheDrawingPassDrawsAndNeitherMovesY)
{
    std::vector<int> moved;
    // Both passes run both sketches, giving four entries in moved. draw receives y by reference,
    // so a sketch that advanced it would show a difference.
    ASSERT_TRUE(run_job(2, [&](int& y) {
        for (int pass = 1; pass <= 2; ++pass) {
            if (!f_BlockPass(pass, y)) continue;
            for (void (*draw)(int&, int) : {P_DrawMuendSketch1, P_DrawMuendSketch2}) {
                const int y0 = y;
                draw(y, DruCtrl.LeftX);
                moved.push_back(y - y0);
            }
        }
    }, false));
    EXPECT_EQ(moved, (std::vector<int>{0, 0, 0, 0}));
    // Two sketches with two grey rectangles each: a count of 8 would mean that both passes had
    // drawn.
    int grey = 0;
    for (const auto& call : printer.Calls)
        if (call.What == "Rectangle" && call.Brush == vx::widgets::rgb(128, 128, 128)) ++grey;
    // The two chimneys of sketch 1 and the two outlets of sketch 2, once.
    EXPECT_EQ(grey, 4);
}

} // namespace
