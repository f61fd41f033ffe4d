/*
 * Turns the measured screen into the one set of layout metrics in gForms.Metrics. P_InitScreen
 * picks the 768 or the 600 layout from the screen height, then derives further metrics from that
 * choice and from each other, so the order of its assignments matters. The line height follows
 * LayoutHeight, which refers into the same metrics.
 */
#include "ui/forms/screen_metrics.h"

#include "platform/widgets/application.h"
#include "ui/forms/forms_state.h"

bool f_SmallLayout() { return LayoutHeight <= 600; }

int f_LineHeight() { return f_SmallLayout() ? 18 : 19; }

void P_InitScreen()
{
    vx::TScreenMetrics& m = vx::gForms.Metrics;
    const TPoint screen = vx::widgets::screen_size();
    m.ScreenWidth = screen.X;
    // The override can select the layout: 700 gives the 600 layout even on a taller screen.
    m.ScreenHeight = vx::gForms.ScreenHeightParam != 0 ? vx::gForms.ScreenHeightParam : screen.Y;
    m.LayoutWidth = 1024;
    m.E2BWidth = 50;
    m.ResultWidth = 56;
    // LayoutHeight first: the row counts below divide by the line height it
    // selects.
    if (m.ScreenHeight >= 768) {
        m.LayoutHeight = 768;
        // The line height is 19 here: 576 / 19 gives 30 rows, the partial row dropped. The small
        // layout gets 486 / 18 = 27.
        m.E2BRows = 576 / f_LineHeight();
        m.ResultRows = 504 / f_LineHeight();
        m.BarHeight = 35;
        m.StatusHeight = 21;
    } else {
        m.LayoutHeight = 600;
        m.E2BRows = 486 / f_LineHeight();
        m.ResultRows = 486 / f_LineHeight();
        m.BarHeight = 27;
        m.StatusHeight = 3;
    }
    m.ResultTabUnit = 10;
    m.Dat0IndentLeft = 7;
    m.PageTop = 2;
    m.WidTableLeft = 8;
    m.LayerTableLeft = 5;
    m.HintFontSize = 9;
    m.HelpWidth = 480;
    m.HelpMinWidth = 240;
    m.HelpWideWidth = 600;
    m.PageLeft = 6;
    m.HelpHeight = m.LayoutHeight * 2 / 3;
    m.HelpMinHeight = m.LayoutHeight / 4 + 50;
    // Integer steps: 768 * 2 / 3 = 512, then 512 * 125 / 100 = 640.
    m.HelpWideHeight = m.HelpHeight * 125 / 100;
    m.MainWidth = m.LayoutWidth;
    m.ToolBarTop = 1;
    m.WorkflowBarTop = m.ToolBarTop + m.BarHeight + m.StatusHeight;
    m.Status1Top = m.ToolBarTop + m.BarHeight;
    m.Status2Top = m.WorkflowBarTop + m.BarHeight;
    m.Dat0Left = m.E2BLeft;
    m.InputColumns = m.E2BWidth;
    m.InputRows = m.E2BRows;
    m.Dat0IndentWidth = m.E2BWidth;
    m.PageWidth = m.E2BWidth;
    m.PageRows = m.E2BRows - 3;
    m.CheckPageWidth = m.ResultWidth;
    m.CheckPageRows = m.ResultRows;
    // Columns are 12 pixels, so 1024 - 50 * 12 leaves 424.
    m.GrafWidth = m.LayoutWidth - m.E2BWidth * 12;
    m.GrafHeight = f_LineHeight() * m.InputRows;
    // Without a form of kind 13 in the table the two minimums keep their former values.
    if (FormTable[13] != nullptr) {
        m.GrafMinWidth = m.GrafWidth;
        m.GrafMinHeight = m.GrafHeight;
    }
    m.EditorMaxHeight = m.ScreenHeight;
}

std::int32_t f_ResultTabUnit() { return vx::gForms.Metrics.ResultTabUnit; }
