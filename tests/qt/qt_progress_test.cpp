// The progress window and the context menu on real Qt widgets. Offscreen the
// window of a compute-all run is shown and its cancel button pressed through
// Qt's own mouse events; the context menu of an input element opens as a Qt
// menu on a right click and its chosen item runs. Under xvfb-run the progress
// window is saved as xvfb_progress.png in the build tree.
#include "calc/run/compute_all.h"
#include "calc/run/run_projects.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "ui/context_menu.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/progress.h"
#include "shell/start/startup.h"
#include "qt/qt_exposed.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtProgress : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        reset_application_state();
        set_backend(&backend);
        UiVisible = true;
        UserCfg.BSchriftgrad.Value = 8; // the configured program font size
        P_InitScreen();
        P_InitColours();
    }
    void TearDown() override
    {
        vx::reset_progress();
        vx::reset_input_element_state();
        vx::reset_forms_state();
        UiVisible = false;
        vx::test::reset_engine_project();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    static TRect native(const TControl& c)
    {
        const QWidget* w = TQtBackend::view_of(c);
        if (!w) return {-1, -1, -1, -1};
        return {w->geometry().x(), w->geometry().y(), w->geometry().width(), w->geometry().height()};
    }
    static TRect model(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    // A left click of the mouse as the window system sends it.
    static void post_click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF at(5, 5);
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button,
                                                       button, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button,
                                                       Qt::NoButton, Qt::NoModifier));
    }
    static void gas_boiler()
    {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        EDaten.WerzE[1].mW[2] = vx::test::num(0.01);
        EDaten.WerzE[1].Co2W[2] = vx::test::num(0.09);
        EDaten.WerzE[1].QSAuto = vx::test::yes();
    }
    TQtBackend backend;
};

TEST_F(QtProgress, TheWindowShowsWithTheModelsGeometry)
{
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, true));
    TProzessForm& f = *vx::gProgress.Form;
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "T399");
    for (const TControl* c : {static_cast<const TControl*>(&f.Bar), static_cast<const TControl*>(&f.TextLabel),
                              static_cast<const TControl*>(&f.CancelButton)})
        EXPECT_EQ(native(*c), model(*c));
    EXPECT_EQ(native(f).Right, 360);
    P_ProgressStep(5, true);
    EXPECT_EQ(f.Bar.Position(), 5);
    P_ProgressEnd(false, true);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(QtProgress, TheCancelButtonPressedInTheFirstStepStopsTheComputeAllRun)
{
    gas_boiler();
    // The project builder starts from a fresh program state.
    UiVisible = true;
    P_InitColours();
    set_backend(&backend);
    int passes = 0;
    vx::gProgress.PendingInput = [&] {
        // The first pass of the loop is the one the start makes, the second
        // the run's first step: the user clicks the button then; the click
        // arrives at the next pass.
        ASSERT_TRUE(vx::gProgress.Form);
        if (++passes == 2) post_click(TQtBackend::view_of(vx::gProgress.Form->CancelButton));
    };
    EXPECT_TRUE(f_ComputeAll(false, ""));
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(f_ProgressCancelled());
    EXPECT_FALSE(f_ProgressActive());
    EXPECT_LE(vx::gRun.CasesComputed, 2);
    const TMeldRec& m = vx::gTexts.MeldRec;
    EXPECT_TRUE(m.pending);
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.text, "T400");
    EXPECT_EQ(m.soundCodes, "00030");
    EXPECT_FALSE(TQtBackend::view_of(*vx::gProgress.Form)->isVisible());
}

TEST_F(QtProgress, ARightClickOpensTheContextMenuAndRunsTheChosenItem)
{
    TvxForm host;
    host.SetBounds(50, 50, 400, 200);
    host.ShowForm();
    TMV e(&host);
    e.P_SetHost(&host);
    e.P_SetKind('S');
    e.P_Show(true);
    TEdit& edit = *e.EditPart();
    edit.SetText("Kassel");
    edit.Show();
    sync_views();
    QWidget* w = TQtBackend::view_of(edit);
    ASSERT_NE(w, nullptr);
    set_clipboard("Nord-");
    QStringList shown;
    // Runs inside the menu's own loop, once the menu is up.
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QMenu* menu = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "vx_popup_menu" && top->isVisible()) menu = qobject_cast<QMenu*>(top);
        if (!menu) return;
        timer.stop();
        for (QAction* a : menu->actions()) shown << (a->isSeparator() ? "-" : a->text());
        // The user moves to the item and presses Return.
        for (QAction* a : menu->actions())
            if (a->text() == "T723") menu->setActiveAction(a);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    });
    timer.start();
    post_click(w, Qt::RightButton);
    vx::test::wait_until([&shown] { return !shown.isEmpty(); });
    EXPECT_EQ(shown, (QStringList{"T316", "T1400", "T723", "-", "F&1 - T1385", "-", "-"}));
    EXPECT_NE(edit.Text().find("Nord-"), std::string::npos) << edit.Text(); // pasted at the caret
}

// On a real X server: the progress window of a calculation, saved as
// xvfb_progress.png in the build tree.
class XvfbProgress : public QtProgress {};

TEST_F(XvfbProgress, TheProgressWindowOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    st[399] = "Calculation";
    st[412] = "Calculating ...";
    st[30] = "&Cancel";
    ASSERT_TRUE(f_ProgressStart(6, 10, 0, true));
    TProzessForm& f = *vx::gProgress.Form;
    P_ProgressStep(4, true);
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_progress.png"), "PNG"));
    // The bar's filled part (the highlight colour) is on the screen.
    int highlight = 0;
    const QRgb bar = qRgb(red_of(resolve_color(clHighlight)), green_of(resolve_color(clHighlight)),
                          blue_of(resolve_color(clHighlight)));
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((screen.pixel(x, y) | 0xFF000000u) == bar) ++highlight;
    EXPECT_GT(highlight, 4 * 8 * 4) << "the bar shows four tenths of 180 pixels";
    P_ProgressEnd(false, true);
}

} // namespace
