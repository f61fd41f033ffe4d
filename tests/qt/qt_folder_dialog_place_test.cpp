// The folder dialogs of the program (the exchange folder of the settings,
// the folder the project search looks in) stand where the open and save
// dialogs stand: below the main window, so that they cover none of its key
// row, also on a screen lower than the main window and a centred dialog
// need.
#include "pages/project_search.h"
#include "platform/widgets/window_moves.h"
#include "shell/window/main_window.h"

#include "support/env_testing.h"
// The project's headers before Qt's: Qt's keyword macros would take their names.
#include "qt/qt_program_windows.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class FolderDialogPlace : public vx::testing::ProgramRootTest {
protected:
    void TearDown() override
    {
        vx::test::close_program_windows();
        ProgramRootTest::TearDown();
    }
    vx::qt::TQtBackend backend;
};

// On the screen of the test and on one of 600 pixels (the height the
// program measured at its start): a centred dialog would cover the key row
// of the main window there.
TEST_F(FolderDialogPlace, TheSearchFolderDialogStandsBelowTheMainWindow)
{
    ASSERT_TRUE(vx::test::open_program_windows(
        backend, 1, [] { return vx::test::load_project_fixture("example_house.vbq"); }, false));
    const THauptForm* main = HauptForm();
    ASSERT_TRUE(main && main->Visible());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const vx::widgets::TWindowFrame& decor = vx::widgets::window_frame();
    const int mainBottom = main->Top() + main->Height() + decor.Bottom;
    for (const int screen : {room.bottom() + 1, 600}) {
        SCOPED_TRACE(screen);
        vx::gForms.Metrics.ScreenHeight = screen;
        const std::string start = UserCfg.ProjektSuchOrdner.Text;
        QRect frame;
        QSize least;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            shown = true;
            frame = d->frameGeometry();
            least = d->minimumSizeHint();
            d->reject();
        });
        P_CbChooseProjectFolder();
        ASSERT_TRUE(shown);
        EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, start) << "cancelled: the folder stays";
        // Where the open and save dialogs go, inside the screen.
        EXPECT_LE(frame.bottom(), std::min(room.bottom(), screen - 1));
        ASSERT_GE(screen - mainBottom, least.height() + decor.Top + decor.Bottom) << "room below the main window";
        EXPECT_GE(frame.top(), mainBottom) << "the dialog covers the main window's key row";
        int left = 0, top = 0;
        vx::place_below_main_window({0, 0, frame.width() - decor.Left - decor.Right, 100}, left, top);
        EXPECT_EQ(frame.left(), left);
    }
}

} // namespace
