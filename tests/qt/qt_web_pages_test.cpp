// The contact page on real Qt widgets: a fresh start shows the prefilled
// message in the tall message box. Under xvfb-run the contact page is saved
// as xvfb_contact_page.png.
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "exchange/web_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/start/startup.h"
#include "texts/lists/selection_lists.h"
#include "texts/testing/synthetic_texts.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Runs the contact page on real Qt widgets, from global state that is set up afresh for each test.
// SetUp loads texts and lists, sets the user's colour and font values, creates the host forms on
// the Qt backend and then fills the page table; contact_page() relies on all of that. The tests
// read both the program's records and the Qt widgets behind them, and TearDown resets the shared
// globals.
class QtWebPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        vx::install_synthetic_texts();
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterWebPages();
        P_FillPageTable(true);
        UiVisible = true;
        // Has to be set before contact_page() opens the page, since the prefilled message belongs
        // to a fresh start.
        vx::gWebPages.ContactFreshStart = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_web_pages_state();
        QCoreApplication::processEvents();
    }
    static TvxForm& contact_page()
    {
        P_GotoPage(page_id::Support);
        // Handles the queued messages first, so the form is looked up after the page switch has
        // been worked through.
        process_messages();
        TvxForm* f = f_PageHostForm(page_id::Support);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // As a fixture member it outlives TearDown, so the forms are reset while their backend still
    // exists.
    TQtBackend backend;
};

TEST_F(QtWebPages, FreshContactPageShowsThePrefilledMessage)
{
    TvxForm& f = contact_page();
    ASSERT_EQ(f.PageNo, 173);
    ASSERT_GE(f.Rows.Used, 2);
    TMV& message = f.Rows[2];
    ASSERT_EQ(message.ValueRec, TValueRec(&UserCfg.eMailNachricht));
    ASSERT_NE(message.MemoPart(), nullptr);
    QWidget* box = TQtBackend::view_of(*message.MemoPart());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // One line of slack: with a line height of 16, 144 pixels pass.
    EXPECT_GE(box->height(), 9 * f_LineHeight()) << "the message box is about ten lines high";
    EXPECT_NE(message.MemoPart()->Text().find("M1223000200"), std::string::npos);
    EXPECT_EQ(UserCfg.eMailBetrifft.Code, 200);
}

// Its own suite name lets a filter such as XvfbWebPages.* pick the screen test alone.
class XvfbWebPages : public QtWebPages {};

TEST_F(XvfbWebPages, ContactPageOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TvxForm& f = contact_page();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    // Window 0 means the whole screen, so the page must already be exposed and painted.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_contact_page.png"), "PNG"));
    // Checked after saving, so a wrong row count still leaves the picture to look at.
    EXPECT_EQ(f.Rows.Used, 4);
}

} // namespace
