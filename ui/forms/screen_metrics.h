#pragma once
// Screen layout metrics. Every window is laid out on a fixed logical layout
// of 1024 pixels width and 768 or 600 pixels height, whatever the real
// screen is. P_InitScreen measures the screen once at start-up; nothing
// changes the metrics afterwards. "Columns" are 12 px, "rows" are
// f_LineHeight() px; all other metrics are pixels.
//
// The defaults are what P_InitScreen gives on the screen of a run without a
// window system (1280 x 1024), so unattended runs and tests lay out alike.
#include "ui/ui_service.h"

#include <cstdint>

namespace vx {
struct TScreenMetrics {
    std::int32_t ScreenWidth = 1280, ScreenHeight = 1024;
    std::int32_t LayoutWidth = 1024, LayoutHeight = 768, MainWidth = 1024;
    std::int32_t ToolBarTop = 1, BarHeight = 35, StatusHeight = 21, Status1Top = 36, WorkflowBarTop = 57,
                 Status2Top = 92;
    std::int32_t E2BLeft = 0, E2BTop = 0; // never assigned
    std::int32_t E2BWidth = 50, E2BRows = 30;
    std::int32_t Dat0Left = 0, InputColumns = 50, InputRows = 30;
    std::int32_t Dat0IndentLeft = 7, Dat0IndentTop = 0 /* never assigned */, Dat0IndentWidth = 50;
    std::int32_t PageLeft = 6, PageTop = 2, PageWidth = 50, PageRows = 27;
    std::int32_t ResultWidth = 56, ResultRows = 26, CheckPageWidth = 56, CheckPageRows = 26;
    std::int32_t ResultTabUnit = 10, WidTableLeft = 8, LayerTableLeft = 5;
    std::int32_t HelpWidth = 480, HelpHeight = 512, HelpMinWidth = 240, HelpMinHeight = 242;
    std::int32_t HelpWideWidth = 600, HelpWideHeight = 640;
    std::int32_t GrafWidth = 424, GrafHeight = 570, GrafMinWidth = 0, GrafMinHeight = 0;
    std::int32_t HintFontSize = 9;
    std::int32_t EditorMaxHeight = 1024;
    // Outer size less client size of the first input page form, measured
    // once the forms exist; the page geometry takes it off a page's size.
    std::int32_t FormFrameWidth = 0, FormFrameHeight = 0;
};
} // namespace vx

// Measures the screen (the window layer's screen size, or the height of the
// start parameter "/S" when that is non-zero) and fills every metric.
void P_InitScreen();
// The 600 layout (LayoutHeight at most 600).
bool f_SmallLayout();
