// The graphic window on real Qt widgets: the schematic drawing of a two-
// strand installation as clickable pictures, the drawing's bottom in view,
// a click that opens the element's page, and the scroll bars of a window
// smaller than the drawing. Under xvfb-run the window is saved as
// xvfb_schematic_window.png, and a small one with its bars as
// xvfb_schematic_window_bars.png.
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "heaters/heater_page.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "print/schematic/graf_window.h"
#include "shell/graf_form.h"
#include "shell/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtSchematicWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1).chimney(2).heater(1, 20, 400, 5).heater(2, 20, 400, 5).heater(3, 20, 400, 5);
        // A chimney of pipes with insulation and casing, so that its layers show.
        b.chimney_product(1, [](TAKManE& p) { p.Kategorie = vx::test::sel(8000); });
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        UserCfg.Farbsatz.Code = 1;
        UserCfg.GrafikHints.Code = 2;
        P_InitColours();
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
        P_CreateHostForms();
        P_RegisterHeaterPages();
        P_FillPageTable(true);
        UiVisible = true;
        // No ceramic-liner template waiting: the window shows the drawing.
        TessmarState = 2;
        TGrafForm& f = P_CreateGrafForm();
        f.SetBounds(600, 0, 420, 400);
        f.ShowForm();
        process_messages();
    }
    void TearDown() override
    {
        if (TGrafForm* f = f_GrafForm()) f->SetVisible(false);
        process_messages();
        vx::reset_graf_form_state();
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_all_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    TQtBackend backend;
};

TEST_F(QtSchematicWindow, DrawingPicturesOpenTheirPages)
{
    TGrafForm& f = *f_GrafForm();
    P_UpdateGrafForm();
    process_messages();
    ASSERT_EQ(f.Pools[13].Used, 3);
    TGrafImage& werz = *f.Pools[13].Items[0];
    EXPECT_TRUE(werz.Visible());
    EXPECT_EQ(werz.Page, 61);
    EXPECT_EQ(werz.Hint().rfind("#G0", 0), 0u);
    EXPECT_TRUE(werz.Picture().Alpha);
    // The ground strip stays at the bottom of the window, under the drawing.
    EXPECT_EQ(f.GroundStrip->Top() + 16, f.ClientHeight());
    EXPECT_EQ(f.DrawPanel->Top() + f.DrawPanel->Height(), f.GroundStrip->Top());
    // A double click opens a page of the heat generator.
    werz.DblClick();
    process_messages();
    EXPECT_NE(f_CurrentPageNo(), 0);
}

TEST_F(QtSchematicWindow, ScrollBarsOfASmallWindowMoveTheDrawing)
{
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(600, 0, 200, 250);
    P_UpdateGrafForm();
    process_messages();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    QScrollBar* hbar = nullptr;
    QScrollBar* vbar = nullptr;
    for (QScrollBar* b : w->findChildren<QScrollBar*>()) (b->orientation() == Qt::Horizontal ? hbar : vbar) = b;
    ASSERT_NE(hbar, nullptr);
    ASSERT_NE(vbar, nullptr);
    EXPECT_TRUE(hbar->isVisibleTo(w));
    EXPECT_TRUE(vbar->isVisibleTo(w));
    EXPECT_EQ(hbar->geometry(), QRect(0, f.ClientHeight(), f.ClientWidth(), kScrollBarSize));
    EXPECT_EQ(vbar->geometry(), QRect(f.ClientWidth(), 0, kScrollBarSize, f.ClientHeight()));
    EXPECT_EQ(hbar->maximum(), f.MaxScrollPosition(TScrollKind::Horizontal));
    EXPECT_EQ(vbar->value(), f.ScrollBar(TScrollKind::Vertical).Position);
    EXPECT_EQ(vbar->value(), vbar->maximum()) << "the ground line is in view";
    // The bars lie above the drawing's pictures.
    EXPECT_EQ(w->childAt(hbar->geometry().center()), hbar);
    // The user drags the horizontal bar: the drawing follows.
    hbar->setValue(30);
    process_messages();
    EXPECT_EQ(f.ScrollBar(TScrollKind::Horizontal).Position, 30);
    EXPECT_EQ(f.DrawPanel->Left(), -30);
    EXPECT_EQ(TQtBackend::view_of(*f.DrawPanel)->x(), -30);
    // A window large enough has no bars.
    f.SetBounds(600, 0, 700, 700);
    P_RedrawGrafForm();
    process_messages();
    EXPECT_FALSE(hbar->isVisibleTo(w));
    EXPECT_FALSE(vbar->isVisibleTo(w));
    EXPECT_EQ(TQtBackend::view_of(*f.DrawPanel)->x(), 0);
}

class XvfbSchematicWindow : public QtSchematicWindow {};

TEST_F(XvfbSchematicWindow, GrafWindowOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(0, 0, 420, 560);
    P_UpdateGrafForm();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 100 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i) handle_message(20);
    for (int i = 0; i < 10; ++i) handle_message(20);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_schematic_window.png"), "PNG"));
    EXPECT_GT(f.Pools[7].Used, 0);
}

TEST_F(XvfbSchematicWindow, SmallGrafWindowWithItsScrollBarsIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(0, 0, 260, 300);
    P_UpdateGrafForm();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 100 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i) handle_message(20);
    for (int i = 0; i < 10; ++i) handle_message(20);
    EXPECT_TRUE(f.ScrollBar(TScrollKind::Horizontal).Visible);
    EXPECT_TRUE(f.ScrollBar(TScrollKind::Vertical).Visible);
    const QImage shot = w->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_schematic_window_bars.png"), "PNG"));
}

} // namespace
