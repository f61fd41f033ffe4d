// The graphics window on real Qt widgets: its views are made when it is
// first shown, and one heat generator's picture is dragged onto the other's
// with the mouse. Under xvfb-run, start page 17 with its notice panel beside
// the graphics window is saved as xvfb_start_page.png.
#include "calc/topology/letter_sets.h"
#include "core/environment/settings.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/registry/registry.h"
#include "platform/widgets/application.h"
#include "shell/graphics/graf_form.h"
#include "shell/run/run_mode.h"
#include "shell/start/start_pages.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Drags one picture onto another by mouse events and checks that their letters end up in one set,
// then checks the start page by counting pixels in a screen grab. SetUp gives the tests their own
// settings file and creates the graphics form without showing it. The tests set the form's bounds
// and LayoutDone themselves before ShowForm. The screen test reuses this fixture and is skipped
// where the platform is not xcb.
class QtGrafWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(VX_TEST_TMP);
        ::setenv("VX_REGISTRY_FILE", VX_TEST_TMP "/graf_window_registry.ini", 1);
        // Removes settings left by an earlier run, such as the Seminar day that the start page
        // test writes.
        std::filesystem::remove(VX_TEST_TMP "/graf_window_registry.ini");
        {
            vx::test::ProjectBuilder b;
            b.strand(2);
            // Letters 1 and 2 start in separate sets, so finding both in one set later shows that
            // the drop joined them.
            b.sets(60, {vx::test::letters({1}), vx::test::letters({2})}).finish();
        }
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        UserCfg.Sprache.Code = 1;
        vx::test::make_host_forms_on(backend);
        P_CreateGrafForm();
        P_RegisterStartPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_all_state();
        reset_application_state();
        ::unsetenv("VX_REGISTRY_FILE");
        QCoreApplication::processEvents();
    }
    // The position is in the widget's own coordinates. The button is the one that changed and held
    // is what is down afterwards: left and left for a press, none and left for a move, left and
    // none for a release. Events go directly to the widget, so the source gets the whole drag even
    // when the point lies outside it.
    static void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    TQtBackend backend;
};

TEST_F(QtGrafWindow, AHeatGeneratorIsDraggedOntoTheOther)
{
    TGrafForm& g = *f_GrafForm();
    EXPECT_EQ(TQtBackend::view_of(g), nullptr) << "no view before the window is shown";
    g.SetBounds(40, 40, 600, 400);
    g.LayoutDone = true; // no main window to stand beside
    g.DrawPanel->SetBounds(0, 0, 600, 400);
    TGrafImage* from = g.Pools[13].take();
    TGrafImage* onto = g.Pools[13].take();
    from->LetterIndex = 2;
    onto->LetterIndex = 1;
    from->SetBounds(20, 20, 42, 52);
    onto->SetBounds(300, 20, 42, 52);
    from->Show();
    onto->Show();
    g.ShowForm();
    process_messages();
    // The form has no view before ShowForm, so the widgets are fetched only after it.
    QWidget* src = TQtBackend::view_of(*from);
    QWidget* dst = TQtBackend::view_of(*onto);
    ASSERT_NE(src, nullptr);
    ASSERT_NE(dst, nullptr);
    ASSERT_NE(TQtBackend::view_of(g), nullptr);

    // The point (10, 10) of the target in the source's coordinates. With the bounds above in one
    // common parent, that is x = 300 + 10 - 20 = 290 and y = 20 + 10 - 20 = 10.
    const QPoint over = src->mapFromGlobal(dst->mapToGlobal(QPoint(10, 10)));
    send(src, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    send(src, QEvent::MouseMove, QPoint(20, 5), Qt::NoButton, Qt::LeftButton);
    send(src, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(g.NoticePanel->Visible());
    send(src, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    process_messages();

    std::string set;
    P_WerzSetLetters(f_WerzSetOfLetter(1), set);
    EXPECT_EQ(set, vx::test::letters({1, 2}));
    QWidget* notice = TQtBackend::view_of(*g.NoticePanel);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
}

class XvfbStartPage : public QtGrafWindow {};

TEST_F(XvfbStartPage, StartPageWithItsNoticeBesideTheGraphicsWindowIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    // The first day of spring, the seminar notice shown today already.
    vx::gStartPages.TodayYear = 2026;
    vx::gStartPages.TodayMonth = 3;
    vx::gStartPages.TodayDay = 21;
    StartRandom = 0.5;
    // The stored day must match the TodayYear, TodayMonth and TodayDay set above; changing the
    // date means changing both, and perhaps the expected picture too.
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "Seminar", std::to_string(f_JulianDayNumber(2026, 3, 21)));
    StartFile = std::string(VX_PROG_DIR_BUILT) + "/Beispielprojekt.vbq";
    ProjectOpenedAtStart = true;
    P_GotoPage(page_id::StartProject, false, true);
    TvxForm& f = *FormTable[fkDat1];
    f.Show();
    // Without the main window the graphics window stands right of the page.
    TGrafForm& g = *f_GrafForm();
    g.SetBounds(f.Left() + f.Width() + 8, f.Top(), vx::gForms.Metrics.GrafWidth, vx::gForms.Metrics.GrafHeight);
    g.LayoutDone = true;
    g.ShowForm();
    process_messages();
    ASSERT_EQ(StartNotice.Picture, "jz_fruehling");
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    // The grab copies what is on the screen at that moment, so the page must be painted first.
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_start_page.png"), "PNG"));
    // The notice panel at the page's foot: its white band and the dark
    // letters of the notice on it.
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    const int h = w->height();
    int white = 0, dark = 0;
    std::set<QRgb> colours;
    for (int y = h - 190; y < h - 5; ++y)
        for (int x = 0; x < w->width(); ++x) {
            // The grab covers the whole screen, so the window's origin is added to each point. For
            // a page 700 high, y runs from 510 to 694.
            const QColor c = screen.pixelColor(origin.x() + x, origin.y() + y);
            colours.insert(c.rgb());
            // All three channels must pass: (250, 250, 250) counts as white, (80, 80, 80) as dark,
            // and (200, 80, 80) as neither.
            if (c.red() > 245 && c.green() > 245 && c.blue() > 245) ++white;
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++dark;
        }
    EXPECT_GT(colours.size(), 1u) << "the start page is one colour";
    EXPECT_GT(white, 1000) << "the notice band";
    EXPECT_GT(dark, 20) << "the notice's text";
}

} // namespace
