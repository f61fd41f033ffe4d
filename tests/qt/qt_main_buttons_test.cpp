// The tool buttons and the key-repeat filter on real Qt widgets: a button
// clicked through its widget runs its command, and the keys that reach a
// window pass the application's message event, which can drop them.
#include "core/ids/action_codes.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/window/actions.h"
#include "shell/start/key_filter.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_window.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// A form that counts the keys it is handed.
class KeyCountingForm : public TForm {
public:
    int Keys = 0;
    void KeyDown(int& key, std::uint8_t shift) override
    {
        ++Keys;
        TForm::KeyDown(key, shift);
    }
};

class QtMainButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
        window = std::make_unique<KeyCountingForm>();
        window->SetBounds(0, 0, 1000, 120);
        vx::gMainForm.HauptFormExists = true;
        P_CreateHauptButtons(*window);
        window->ShowForm();
        process_messages();
    }
    void TearDown() override
    {
        // The views go with their controls while the backend is still set.
        vx::reset_main_buttons_state();
        window.reset();
        vx::reset_all_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    static void click(const TControl& c)
    {
        ASSERT_TRUE(vx::test::left_click(c, QPointF(5, 5)));
        process_messages();
    }
    void key(QEvent::Type type, int k, bool autoRepeat = false)
    {
        QWindow* handle = TQtBackend::view_of(*window)->windowHandle();
        ASSERT_NE(handle, nullptr);
        QKeyEvent e(type, k, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(handle, &e);
    }
    // Lets the event loop work off the key events held back behind a repeat.
    static void settle()
    {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    TQtBackend backend;
    std::unique_ptr<KeyCountingForm> window;
};

TEST_F(QtMainButtons, AClickOnTheButtonWidgetRunsItsAction)
{
    THauptButton* numbers = f_HauptButtonByAction(action_code::GraphicsNumbers);
    ASSERT_NE(numbers, nullptr);
    QWidget* w = TQtBackend::view_of(*numbers);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry().x(), numbers->Left());
    vx::gActions.Trace.clear();
    click(*numbers);
    ASSERT_EQ(vx::gActions.Trace.size(), 1u);
    EXPECT_EQ(vx::gActions.Trace[0].Code, 16);
}

TEST_F(QtMainButtons, KeysPassTheMessageEventFirstAndAreDroppedThere)
{
    std::vector<TMessage> seen;
    bool drop = false;
    set_message_event([&](const TMessage& m, bool& handled) {
        seen.push_back(m);
        handled = drop;
    });
    key(QEvent::KeyPress, Qt::Key_Down);
    // The release-and-press pair of a held key: only the press is a message.
    key(QEvent::KeyRelease, Qt::Key_Down, true);
    key(QEvent::KeyPress, Qt::Key_Down, true);
    key(QEvent::KeyRelease, Qt::Key_Down);
    settle();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Msg, WM_KEYDOWN);
    EXPECT_EQ(seen[1].Msg, WM_KEYDOWN);
    EXPECT_EQ(seen[2].Msg, WM_KEYUP);
    EXPECT_EQ(seen[0].WParam, seen[2].WParam);
    EXPECT_EQ(window->Keys, 2);
    // A dropped key never reaches the form.
    drop = true;
    key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(window->Keys, 2);
    // Removed from the application, the filter sees nothing more.
    set_message_event({});
    key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(window->Keys, 3);
}

TEST_F(QtMainButtons, TheKeyFilterOfTheProgramLeavesSinglePressesAlone)
{
    P_CreateKeyFilter();
    key(QEvent::KeyPress, Qt::Key_Down);
    key(QEvent::KeyRelease, Qt::Key_Down);
    key(QEvent::KeyPress, Qt::Key_Down);
    EXPECT_EQ(window->Keys, 2);
    P_FreeKeyFilter();
    EXPECT_FALSE(static_cast<bool>(message_event()));
}

TEST_F(QtMainButtons, RepeatsOfAHeldKeyWithItsReleaseBehindThemAreDropped)
{
    P_CreateKeyFilter();
    // The page was busy while the key was held: two repeats and the release
    // arrived behind the first press. Only that press reaches the form.
    key(QEvent::KeyPress, Qt::Key_Down);
    key(QEvent::KeyPress, Qt::Key_Down, true);
    key(QEvent::KeyPress, Qt::Key_Down, true);
    key(QEvent::KeyRelease, Qt::Key_Down);
    settle();
    EXPECT_EQ(window->Keys, 1);
    // A repeat with nothing behind it is a key still held: it passes.
    key(QEvent::KeyPress, Qt::Key_Down);
    key(QEvent::KeyPress, Qt::Key_Down, true);
    settle();
    EXPECT_EQ(window->Keys, 3);
    // Another key's press behind the repeat keeps the order of the two.
    key(QEvent::KeyPress, Qt::Key_Down, true);
    key(QEvent::KeyPress, Qt::Key_Up);
    settle();
    EXPECT_EQ(window->Keys, 5);
    key(QEvent::KeyRelease, Qt::Key_Up);
    settle();
    P_FreeKeyFilter();
}

} // namespace
