/*
 * Checks the forms layer's screen measurement, colour scheme and font choice against tables of
 * expected numbers. Apart from the darken and lighten checks, which compare return values
 * directly, the tests write their input into global state (the backend's screen size,
 * gForms.ScreenHeightParam or UserCfg), call P_InitScreen, P_InitColours or P_SetFont, and read
 * the result from gForms or the font. An input therefore has to be set before the call that reads
 * it, and the fixture resets the shared state around each test so that no case depends on an
 * earlier test.
 */
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/input_element.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace vx::widgets;

namespace {

class ScreenAndColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_forms_state();
        vx::reset_working_records();
        reset_application_state();
        // Installed after the resets, so that nothing they do to the application state can
        // displace it. The backend is a fixture member, so it lives until after TearDown has run.
        set_backend(&backend);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    TRecordingBackend backend;
};

// The layout switches at 768 px: 768 still gets the large one, 767 the small one. A start
// parameter other than 0 replaces the screen height in this choice, so 600 on a 1080 px screen
// gives the 600 layout.
TEST_F(ScreenAndColours, LayoutMetricsFollowTheScreenHeightOrTheStartParameter)
{
    struct Case {
        int screen, param;
        int layout, line, pageRows, mainClient, grafHeight, barHeight, statusHeight, inputRows, resultRows;
        const char* source;
    } cases[] = {
        {1024, 0, 768, 19, 27, 113, 570, 35, 21, 30, 26, "768 layout, metrics table"},
        {768, 0, 768, 19, 27, 113, 570, 35, 21, 30, 26, "exactly 768 px"},
        {767, 0, 600, 18, 24, 61, 486, 27, 3, 27, 27, "one pixel less"},
        {600, 0, 600, 18, 24, 61, 486, 27, 3, 27, 27, "600 layout, metrics table"},
        {1080, 600, 600, 18, 24, 61, 486, 27, 3, 27, 27, "/S600 on a 1080 px screen"},
        {1080, 0, 768, 19, 27, 113, 570, 35, 21, 30, 26, "/S0 or no number: the real screen"},
    };
    for (const Case& c : cases) {
        backend.Screen = {1920, c.screen};
        // Written in every pass, including the zeros, because the value stays in gForms and the
        // 600 of one case would otherwise decide the layout of the next.
        vx::gForms.ScreenHeightParam = c.param;
        P_InitScreen();
        const vx::TScreenMetrics& m = vx::gForms.Metrics;
        EXPECT_EQ(LayoutHeight, c.layout) << c.source;
        EXPECT_EQ(f_SmallLayout(), c.layout == 600) << c.source;
        EXPECT_EQ(f_LineHeight(), c.line) << c.source;
        EXPECT_EQ(m.PageRows, c.pageRows) << c.source;
        // The sum of three metrics is checked, not a field of its own: 57 + 35 + 21 = 113 in the
        // 768 layout and 31 + 27 + 3 = 61 in the 600 layout.
        EXPECT_EQ(m.WorkflowBarTop + m.BarHeight + m.StatusHeight, c.mainClient) << c.source;
        EXPECT_EQ(m.GrafHeight, c.grafHeight) << c.source;
        EXPECT_EQ(m.BarHeight, c.barHeight) << c.source;
        EXPECT_EQ(m.StatusHeight, c.statusHeight) << c.source;
        EXPECT_EQ(m.InputRows, c.inputRows) << c.source;
        EXPECT_EQ(m.ResultRows, c.resultRows) << c.source;
        EXPECT_EQ(ScreenWidth, 1920) << c.source;
        // The editor limit follows the height actually given, not the layout chosen from it: a
        // 1080 px screen uses the 768 layout but keeps 1080 here, while the parameter 600 lowers
        // it to 600.
        EXPECT_EQ(m.EditorMaxHeight, c.param ? c.param : c.screen) << c.source;
    }
}

TEST_F(ScreenAndColours, DerivedMetricsOfBothLayouts)
{
    // Values of the metrics table for the 768 and the 600 layout.
    struct Row {
        const char* name;
        // A pointer to member lets one loop read a different metric for each row, so a further
        // metric needs only a new table line.
        int vx::TScreenMetrics::*field;
        int v768, v600;
    } rows[] = {
        {"Status1Top", &vx::TScreenMetrics::Status1Top, 36, 28},
        {"WorkflowBarTop", &vx::TScreenMetrics::WorkflowBarTop, 57, 31},
        {"Status2Top", &vx::TScreenMetrics::Status2Top, 92, 58},
        {"E2BRows", &vx::TScreenMetrics::E2BRows, 30, 27},
        {"CheckPageRows", &vx::TScreenMetrics::CheckPageRows, 26, 27},
        {"HelpHeight", &vx::TScreenMetrics::HelpHeight, 512, 400},
        {"HelpMinHeight", &vx::TScreenMetrics::HelpMinHeight, 242, 200},
        {"HelpWideHeight", &vx::TScreenMetrics::HelpWideHeight, 640, 500},
        {"GrafWidth", &vx::TScreenMetrics::GrafWidth, 424, 424},
        {"Dat0IndentLeft", &vx::TScreenMetrics::Dat0IndentLeft, 7, 7},
        {"GrafMinWidth (no graphics window yet)", &vx::TScreenMetrics::GrafMinWidth, 0, 0},
    };
    for (int height : {768, 600}) {
        backend.Screen = {1024, height};
        P_InitScreen();
        for (const Row& r : rows)
            EXPECT_EQ(vx::gForms.Metrics.*r.field, height == 768 ? r.v768 : r.v600) << r.name << " at " << height;
    }
    // A run without a window system measures the layer's 1280 x 1024 screen:
    // the defaults are exactly that.
    set_backend(nullptr);
    P_InitScreen();
    const vx::TScreenMetrics fresh{};
    EXPECT_EQ(vx::gForms.Metrics.PageRows, fresh.PageRows);
    EXPECT_EQ(vx::gForms.Metrics.GrafHeight, fresh.GrafHeight);
    EXPECT_EQ(vx::gForms.Metrics.EditorMaxHeight, fresh.EditorMaxHeight);
}

// Amounts are subtracted from or added to each channel named in the string and limited to 0 to
// 255. An amount of 255 means no change, not black or white.
TEST_F(ScreenAndColours, DarkenAndLightenWorkOnChannels)
{
    const TColor face = clBtnFace; // a system face of 240, 240, 240
    EXPECT_EQ(vx::darken(face, 15, "RGB"), rgb(225, 225, 225));
    EXPECT_EQ(vx::darken(rgb(10, 20, 30), 255, "RGB"), rgb(10, 20, 30)) << "amount 255: unchanged";
    // Green is not named but still moves by two thirds of the amount: 30 * 2 / 3 = 20, so 100
    // becomes 80.
    EXPECT_EQ(vx::darken(rgb(100, 100, 100), 30, "RB"), rgb(70, 80, 70)) << "green follows at 2/3";
    EXPECT_EQ(vx::darken(rgb(10, 10, 10), 30, "RGB"), rgb(0, 0, 0)) << "never below 0";
    EXPECT_EQ(vx::lighten(rgb(250, 100, 0), 10, "RGB"), rgb(255, 110, 10)) << "saturates at 255";
    // The boundary gives 255 by adding or by limiting alike. Unlike the "RB" case of darken, the
    // channels not named stay as they are.
    EXPECT_EQ(vx::lighten(rgb(245, 100, 0), 10, "R"), rgb(255, 100, 0)) << "245 is not below 255 - 10";
    EXPECT_EQ(vx::lighten(face, 255, "RGB"), rgb(240, 240, 240));
}

// The set number is read by digits. In 1205 the thousands digit 1 makes the bands white and the
// last digit 5 falls back to the first value, so the row expects the same colours as 1001.
TEST_F(ScreenAndColours, ColourSetNumberPicksBandsAndPalette)
{
    struct Case {
        int set;
        TColor band, bandText, graphicsPanel;
        const char* source;
    } cases[] = {
        {1, rgb(225, 225, 225), clBtnText, rgb(210, 210, 210), "system-based pair"},
        {2, rgb(225, 225, 225), clBtnText, rgb(192, 192, 192), "fixed palette"},
        {1001, clWhite, clWhite, rgb(240, 240, 240), "thousands digit: white bands"},
        {1205, clWhite, clWhite, rgb(240, 240, 240), "last digit 5 takes the first value"},
        {7, rgb(225, 225, 225), clBtnText, rgb(210, 210, 210), "last digit 7 takes the first value"},
    };
    for (const Case& c : cases) {
        UserCfg.Farbsatz.Code = c.set;
        P_InitColours();
        const vx::TColourScheme& s = vx::gForms.Colours;
        EXPECT_EQ(s.Band, c.band) << c.source;
        EXPECT_EQ(s.BandLabelText, c.bandText) << c.source;
        EXPECT_EQ(s.LeftHeadingText, c.bandText) << c.source;
        EXPECT_EQ(s.TableBand, s.Band) << c.source;
        EXPECT_EQ(s.GrafPanel, c.graphicsPanel) << c.source;
    }
    UserCfg.HighlightFeld.Code = 20;
    UserCfg.Farbsatz.Code = 1;
    P_InitColours();
    EXPECT_EQ(vx::gForms.Colours.FocusedFieldBack, rgb(255, 255, 255)) << "240 + 20 saturates";
}

// Contrast ratio of two colours as the accessibility guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter above.
double contrast_ratio(TColor a, TColor b)
{
    // System colours are resolved first, because the channel arithmetic needs real red, green and
    // blue bytes. Red is in the lowest byte, which is why the weight 0.2126 goes with the
    // unshifted value.
    const auto luminance = [](TColor c) {
        c = resolve_color(c);
        const auto channel = [](unsigned v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger luminance as numerator makes the argument order irrelevant and the result
    // at least 1. White on a band of 225, 225, 225 gives only about 1.05 / 0.80 = 1.3, so fill
    // alone would miss the 1.5 asked for below.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An input field is set off by its frame from every surface a page puts it
// on, in every colour set, also where its fill is as light as the page: at
// least 1.5 : 1 (the frame gives more than 3 : 1).
TEST_F(ScreenAndColours, EveryFieldStandsOutFromThePageItStandsOn)
{
    for (const int set : {1, 2, 1001, 1002, 1205}) {
        UserCfg.Farbsatz.Code = set;
        P_InitColours();
        const vx::TColourScheme& s = vx::gForms.Colours;
        const std::pair<const char*, TColor> surfaces[] = {
            {"page", s.Page}, {"band", s.Band}, {"table band", s.TableBand}, {"panel", s.PanelBack},
            {"main window", s.MainBack}, {"field", s.FieldBack}};
        for (const auto& [name, colour] : surfaces)
            EXPECT_GE(contrast_ratio(kFieldFrame, colour), 1.5) << "set " << set << ", " << name;
    }
}

// A size of -1 means the configured one; another size replaces it. Both end up between 1 and 9 pt:
// 14 is shown as 9, -3 as 1, and 8.6 as 9. An undefined setting gives 8. Code 0 or the name "Ar"
// leads to Arial.
TEST_F(ScreenAndColours, ProgramFontIsArialUnlessAUsableFaceIsConfigured)
{
    struct Case {
        int code;
        const char* name;
        double configured;
        int size;
        const char* face;
        int shown;
    } cases[] = {
        {1, "Ar", 8, -1, "Arial", 8},          {1, "Tahoma", 8, -1, "Tahoma", 8},
        {0, "Tahoma", 8, -1, "Arial", 8},      {1, "Tahoma", 12, -1, "Tahoma", 9},
        {1, "Tahoma", 8.6, -1, "Tahoma", 9},   {1, "Tahoma", 8, 7, "Tahoma", 7},
        {1, "Tahoma", 8, 14, "Tahoma", 9},
        // a damaged settings file: beyond an int either way, or below the row's 1 pt
        {1, "Tahoma", 1e308, -1, "Tahoma", 9}, {1, "Tahoma", -1e308, -1, "Tahoma", 1},
        {1, "Tahoma", -3, -1, "Tahoma", 1},    {1, "Tahoma", Undefiniert, -1, "Tahoma", 8},
    };
    for (const Case& c : cases) {
        UserCfg.BSchrift.Code = c.code;
        UserCfg.BSchrift.Text = c.name;
        UserCfg.BSchriftgrad.Value = c.configured;
        TFont f;
        // Starts bold so that the style check below proves P_SetFont clears the style, which a
        // fresh font could not show.
        f.Style = static_cast<std::uint8_t>(TFontStyle::Bold);
        P_SetFont(f, c.size);
        EXPECT_EQ(f.Name, c.face) << c.name << " " << c.configured;
        EXPECT_EQ(f.Size, c.shown) << c.name << " " << c.configured;
        EXPECT_EQ(f.Style, 0) << "plain";
    }
}

} // namespace
