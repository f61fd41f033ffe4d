// The graphic window without a window system: the drawing area sized into
// the window with its two scroll bars, the template picture's panel, and
// the drawing held back while a job file is read.
#include "exchange/automation.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "print/schematic/graf_window.h"
#include "shell/graphics/graf_form.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

namespace {

using vx::widgets::TScrollKind;

// Each test starts from a one-strand project with the window created but nothing sized. The state
// lives in globals, so TearDown resets all of it. The fixture only points at the window and never
// deletes it.
class GrafWindowArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder().strand(1).finish();
        UiVisible = true;
        TessmarState = 2; // no template waiting: the drawing is shown
        form = &P_CreateGrafForm();
    }
    void TearDown() override { vx::reset_all_state(); }
    // A window of the client size and a drawing of w x h, bars hidden.
    void window(int width, int height, int w, int h)
    {
        // One window serves all cases of a table. A bar left over from the previous case would
        // take 16 px off the client area, so both are hidden before the new size is set.
        form->SetScrollBar(TScrollKind::Horizontal, false, 0);
        form->SetScrollBar(TScrollKind::Vertical, false, 0);
        form->SetBounds(0, 0, width, height);
        // The size is written straight into the window's state, so the sizing can be tested
        // without drawing anything first.
        vx::gGrafWindow.DrawnWidth = w;
        vx::gGrafWindow.DrawnHeight = h;
    }
    const vx::widgets::TScrollBar& hbar() const { return form->ScrollBar(TScrollKind::Horizontal); }
    const vx::widgets::TScrollBar& vbar() const { return form->ScrollBar(TScrollKind::Vertical); }
    TGrafForm* form = nullptr;
};

TEST_F(GrafWindowArea, TheDrawingFitsOrGetsBarsWithTheGroundLineInView)
{
    struct Case {
        const char* name;
        int width, height;
        bool hbar, vbar;
        // The strip is as wide as the drawing or the client area, whichever is wider. In "too low"
        // the vertical bar leaves 600 - 16 = 584, more than 330. With both bars only 284 is left,
        // so the strip takes the drawing's 330.
        int vpos, stripWidth;
    };
    // A drawing of 330 x 447 (with the 16 px ground strip 463 high).
    const Case cases[] = {
        {"room enough", 600, 700, false, false, 0, 600},
        {"too narrow", 300, 700, true, false, 0, 330},
        {"too low", 600, 400, false, true, 463 - 400, 584},
        {"too small both ways", 300, 400, true, true, 463 - 384, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window(c.width, c.height, 330, 447);
        P_SizeDrawingArea(true);
        EXPECT_EQ(hbar().Visible, c.hbar);
        EXPECT_EQ(hbar().Range, c.hbar ? 330 : 0);
        EXPECT_EQ(hbar().Position, 0);
        EXPECT_EQ(vbar().Visible, c.vbar);
        EXPECT_EQ(vbar().Range, c.vbar ? 463 : 0);
        // The first sizing scrolls to the bottom. With both bars the client height is 400 - 16 =
        // 384, so the position is 463 - 384 = 79.
        EXPECT_EQ(vbar().Position, c.vpos);
        const TGrafPanel& panel = *form->DrawPanel;
        EXPECT_EQ(panel.Left(), 0);
        EXPECT_EQ(panel.Width(), 330);
        EXPECT_EQ(panel.Height(), 447);
        // The panel hangs on the ground strip, not on the window's top. At 600 x 700 the strip
        // starts at 684 and the panel at 684 - 447 = 237; when the drawing is too high the panel's
        // top turns negative.
        EXPECT_EQ(form->GroundStrip->Top(), panel.Top() + 447);
        EXPECT_EQ(form->GroundStrip->Top() + 16, form->ClientHeight()) << "the ground line is in view";
        EXPECT_EQ(form->GroundStrip->Width(), c.stripWidth);
        EXPECT_EQ(form->LandscapePanel->Left(), 330);
        EXPECT_EQ(form->LandscapePanel->Top(), form->ClientHeight() - 216);
        EXPECT_EQ(form->LandscapePanel->Width(), c.stripWidth);
    }
}

TEST_F(GrafWindowArea, TheUsersPositionStaysUntilAResetOrAChangedDrawing)
{
    window(300, 400, 330, 447);
    P_SizeDrawingArea(true);
    // Both positions differ from what a reset gives (0 across, 79 down), so a reset by mistake
    // would show.
    form->SetScrollPosition(TScrollKind::Horizontal, 20);
    form->SetScrollPosition(TScrollKind::Vertical, 10);
    const int top = form->DrawPanel->Top();
    EXPECT_EQ(form->DrawPanel->Left(), -20);
    P_SizeDrawingArea(false);
    EXPECT_EQ(hbar().Position, 20);
    EXPECT_EQ(vbar().Position, 10);
    EXPECT_EQ(form->DrawPanel->Left(), -20);
    EXPECT_EQ(form->DrawPanel->Top(), top);
    // A higher drawing brings its bottom back into view; the horizontal
    // position stays, the width being the same.
    vx::gGrafWindow.DrawnHeight = 500;
    P_SizeDrawingArea(false);
    // The range grows to 500 + 16 = 516, which puts the bottom at position 132 even though no
    // reset was asked for.
    EXPECT_EQ(vbar().Position, 516 - 384);
    EXPECT_EQ(form->GroundStrip->Top() + 16, form->ClientHeight());
    EXPECT_EQ(hbar().Position, 20);
    EXPECT_EQ(form->DrawPanel->Left(), -20);
    // Resizing the window resets both.
    P_RedrawGrafForm();
    EXPECT_EQ(hbar().Position, 0);
    EXPECT_EQ(form->DrawPanel->Left(), 0);
    EXPECT_EQ(form->GroundStrip->Left(), 0);
    EXPECT_EQ(vbar().Position, 516 - 384);
}

TEST_F(GrafWindowArea, ThePicturePanelIsScrolledToItsBottom)
{
    struct Case {
        int width, height;
        bool hbar, vbar;
        // The picture has no ground strip under it, so its top is the client height less 400: 600
        // - 400 = 200, or 584 - 400 = 184 once the horizontal bar takes its 16 px.
        int top;
    };
    // A picture of 300 x 400.
    for (const Case c : {Case{500, 600, false, false, 200}, Case{250, 600, true, false, 184},
                         Case{500, 300, false, true, -100}, Case{250, 300, true, true, 284 - 400}}) {
        // Width and height are packed into one number to name the failing case: 250 x 600 reads
        // 250600.
        SCOPED_TRACE(c.width * 1000 + c.height);
        window(c.width, c.height, 0, 0);
        P_SizePicturePanel(true, 1, 300, 400);
        const TDatPanel& panel = form->Panels[1];
        EXPECT_EQ(hbar().Visible, c.hbar);
        EXPECT_EQ(vbar().Visible, c.vbar);
        EXPECT_EQ(vbar().Position, c.vbar ? 400 - form->ClientHeight() : 0);
        EXPECT_EQ(panel.Left(), 0);
        EXPECT_EQ(panel.Top(), c.top);
        EXPECT_EQ(panel.Width(), 300);
        EXPECT_EQ(panel.Height(), 400);
    }
}

TEST_F(GrafWindowArea, NothingIsDrawnOrSizedWhileAJobFileIsRead)
{
    // The window is smaller than the drawing both ways, so a sizing that wrongly ran during the
    // reading would show a vertical bar.
    window(200, 200, 330, 447);
    ParsingJob = true;
    P_UpdateGrafForm();
    EXPECT_EQ(form->Pools[1].Used, 0);
    P_RedrawGrafForm();
    EXPECT_FALSE(vbar().Visible);
    // The same call that did nothing before must now both draw and size the window, without a
    // separate P_RedrawGrafForm.
    ParsingJob = false;
    P_UpdateGrafForm();
    EXPECT_EQ(form->Pools[1].Used, 1);
    EXPECT_EQ(form->Pools[13].Used, 1);
    EXPECT_TRUE(vbar().Visible) << "the drawing is higher than the window";
    EXPECT_EQ(form->GroundStrip->Top() + 16, form->ClientHeight());
}

} // namespace
