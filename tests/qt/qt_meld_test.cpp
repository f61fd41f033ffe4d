// The message window on real Qt widgets: offscreen, a two-button message is
// answered by a mouse click on its OK button, and a caption of a language in
// code page 1251 reaches the window in Unicode; under xvfb-run a modal
// message is saved as a PNG while it waits for its answer.
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "tests/support/language_files.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/testing/synthetic_texts.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/message/meld_form.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// A failing ASSERT only returns from this helper: the failure is recorded, but the calling timer
// or test body carries on.
void click(TControl& c) { ASSERT_TRUE(vx::test::left_click(c)); }

class QtMeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        reset_application_state();
        set_backend(&backend);
        UserCfg.BSchriftgrad.Value = 9; // the program font: Arial 9
        P_InitScreen();
        P_InitColours();
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
        P_CreateMeldForm();
        // A fatal failure here keeps the test body from running, so the tests may dereference
        // MeldForm unchecked; TearDown still runs.
        ASSERT_NE(MeldForm, nullptr);
    }
    void TearDown() override
    {
        vx::reset_meld_window(); // its views go while the backend is still set
        vx::reset_forms_state();
        vx::reset_all_state();
        reset_application_state();
        // Events still posted are delivered here, while the fixture and its backend exist, and not
        // in the middle of the next test.
        QCoreApplication::processEvents();
    }
    // SetUp hands out this member's address; as part of the fixture it is destroyed only after
    // TearDown has run.
    TQtBackend backend;
};

TEST_F(QtMeld, TwoButtonMessageIsAnsweredByClickingOK)
{
    bool clicked = false;
    bool modalWindow = false;
    int timer = 0;
    // f_MeldOKCancel returns only once the message is answered, so the click must come from a
    // timer set up before the call and firing while it waits.
    timer = add_timer(50, [&] {
        QWidget* w = TQtBackend::view_of(*MeldForm);
        // The timer keeps firing: rounds before the window shows do nothing, and after the click
        // the flag prevents a second one.
        if (clicked || !w || !w->isVisible()) return;
        // Read while the window is up and checked after the call, when it is hidden again.
        modalWindow = w->isModal() && (w->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(TQtBackend::view_of(MeldForm->CancelButton)->isVisible());
        clicked = true;
        click(MeldForm->OKButton);
    });
    EXPECT_TRUE(f_MeldOKCancel(mkAttention, "Frage", 4711));
    // The callback holds references to this test's locals, so it must be gone before they are.
    remove_timer(timer);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(modalWindow);
    EXPECT_FALSE(TQtBackend::view_of(*MeldForm)->isVisible());
    EXPECT_EQ(TQtBackend::view_of(*MeldForm)->windowTitle(), QString::fromUtf8(" T113"));
}

TEST_F(QtMeld, CyrillicCaptionReachesTheWindowInUnicode)
{
    const std::filesystem::path dir = std::filesystem::path(VX_BUILD_DIR) / "test-tmp" / "qt_meld_language";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ProgramFolder = dir.string() + "/";
    std::string error;
    ASSERT_TRUE(vx::test::compile_language_files(dir.string(), vx::test::foreign_cells(), error)) << error;
    // The text constants and the message catalogue are read under language 1; only then is
    // language 15 selected and loaded over them.
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_message_catalogue());
    vx::gTexts.SyntheticMessages = false;
    UserCfg.Sprache.Code = 15;
    P_LoadLanguage(false);
    P_SetMeld(mkError, "", "x", {}, "");
    // With false the call does not wait for an answer, so no timer has to click; pending events
    // are then processed before the title is read.
    f_ShowMeld(false, 1);
    process_messages();
    QWidget* w = TQtBackend::view_of(*MeldForm);
    ASSERT_NE(w, nullptr);
    // The expected title is spelled as UTF-8 bytes after a blank: D0 9E, for example, is U+041E,
    // the Cyrillic capital O, which code page 1251 stores as the single byte CE.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" \xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0"));
    // Not reached when an ASSERT above fails; the remove_all at the start of the test then clears
    // the leftovers on the next run.
    std::filesystem::remove_all(dir);
}

// On a real X server: a modal warning with two buttons, saved as
// xvfb_meldform.png in the build tree while it waits; then OK is clicked.
class XvfbMeld : public QtMeld {};

TEST_F(XvfbMeld, ModalMessageOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    st[2604] = "Warnung";
    st[1281] = "Ja";
    st[1746] = "Nein";
    QImage screen;
    struct {
        int Left = 0, Top = 0, Width = 0, Height = 0;
    } window;
    int rounds = 0;
    const int timer = add_timer(50, [&] {
        QWidget* w = TQtBackend::view_of(*MeldForm);
        // A visible window need not be on the screen yet; only an exposed one is worth a picture.
        if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
        // Counts only rounds with the window exposed: five pass, the sixth takes the picture.
        if (++rounds < 6) return; // a few rounds to paint
        // Once the picture exists, later rounds neither replace it nor click again.
        if (screen.isNull()) {
            // Window 0 means the whole screen, so the form's own Left and Top serve as pixel
            // positions in the image below; that needs a screen starting at 0,0 and one image
            // pixel per unit.
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            window = {MeldForm->Left(), MeldForm->Top(), MeldForm->Width(), MeldForm->Height()};
            click(MeldForm->OKButton);
        }
    });
    P_SetMeld(mkWarning, "Hinweis zur Abgasanlage",
              "Die Abgasanlage wurde mit den Werten des Herstellers berechnet. Bitte pruefen Sie die "
              "Angaben zur Hoehe und zum Querschnitt, bevor Sie das Ergebnis ausdrucken.",
              {}, "");
    EXPECT_TRUE(f_ShowMeld(true, 2));
    remove_timer(timer);
    ASSERT_FALSE(screen.isNull());
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_meldform.png"), "PNG"));
    // Integer division rounds down: a screen 1281 wide and a window 500 wide would give 390.
    EXPECT_EQ(window.Left, (ScreenWidth - window.Width) / 2) << "centred";
    EXPECT_EQ(window.Width, kMeldWidth);
    int dark = 0;
    std::set<QRgb> colours;
    for (int y = window.Top; y < window.Top + window.Height; ++y)
        for (int x = window.Left; x < window.Left + window.Width; ++x) {
            const QColor c = screen.pixelColor(x, y);
            colours.insert(c.rgb());
            // All three channels must be below 80: 79,79,79 counts as dark, while 80,0,0 does not.
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++dark;
        }
    EXPECT_GT(dark, 200) << "title, text and button captions are drawn";
    EXPECT_GT(colours.size(), 4u) << "the icon is drawn";
}

} // namespace
