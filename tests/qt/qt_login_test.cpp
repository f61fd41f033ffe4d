// The login dialog on real Qt widgets: offscreen, a name and a password are
// typed into the dialog through Qt key events and OK is clicked; under
// xvfb-run the dialog is saved as a PNG while it waits for its answer.
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "shell/editions/editions.h"
#include "shell/users/login_dialog.h"
#include "shell/users/users.h"
#include "texts/testing/synthetic_texts.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

void login_click(TControl& c) { ASSERT_TRUE(vx::test::left_click(c)); }

// Types the text into the window as the keyboard would.
void type(QWidget* window, const QString& text)
{
    for (QChar ch : text) {
        const int key = ch.isLetterOrNumber() ? ch.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(window, &release);
    }
}

class QtLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        reset_application_state();
        set_backend(&backend);
        vx::use_cheapest_password_hash(true);
        dir = std::filesystem::path(VX_BUILD_DIR) / "test-tmp" / "qt_login";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ProgramFolder = dir.string() + "/";
        // An installation that requires a login, with two users.
        EditionCode = 160;
        vx::gUsers.LoginLanguage2 = "DE";
        const std::string list = std::string("0;;00;Aw_User;;;$$NeuerBenutzer$$;;;\r\n") + "1;;00;Aw_User;;;ANNA;[1];;;" +
                                 vx::hash_password("Sonne42") + "\r\n2;;00;Aw_User;;;BERT;[2];;;\r\n";
        ASSERT_TRUE(vx::sys::write_file_atomic(f_CommonUserPath("vbx_USR.csv"), list));
        ASSERT_TRUE(f_LoadUserList());
        P_CreateLoginForm();
    }
    void TearDown() override
    {
        vx::reset_login_state(); // its views go while the backend is still set
        vx::reset_all_state();
        reset_application_state();
        QCoreApplication::processEvents();
        std::filesystem::remove_all(dir);
    }
    TQtBackend backend;
    std::filesystem::path dir;
};

TEST_F(QtLogin, NameAndPasswordAreTypedIntoTheDialog)
{
    TLoginPWForm& form = *vx::gLogin.LoginPWForm;
    int round = 0;
    bool sawStars = false;
    const int timer = add_timer(50, [&] {
        QWidget* w = TQtBackend::view_of(form);
        if (!w || !w->isVisible()) return;
        switch (++round) {
        case 1:
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8("tolm-vorbex - Anmeldung"));
            type(w, "Anna"); // the name in any case; the focus moves on to the password box
            break;
        case 2:
            EXPECT_EQ(form.CbUser.Text(), "Anna");
            type(w, "Sonne42");
            sawStars = form.EdPW.Text() == "Sonne42";
            login_click(form.BtOk);
            break;
        default: break;
        }
    });
    EXPECT_TRUE(f_ShowLoginDialog());
    remove_timer(timer);
    EXPECT_TRUE(sawStars) << "the password box received the typed password";
    EXPECT_EQ(UserName, "ANNA"); // the list keeps names in upper case
    EXPECT_EQ(UserNo, 1);
    EXPECT_EQ(PasswordInput.Text, "");
    EXPECT_FALSE(TQtBackend::view_of(form)->isVisible());
}

TEST_F(QtLogin, AWrongPasswordKeepsTheDialogOpen)
{
    TLoginPWForm& form = *vx::gLogin.LoginPWForm;
    int round = 0;
    std::string status;
    const int timer = add_timer(50, [&] {
        QWidget* w = TQtBackend::view_of(form);
        if (!w || !w->isVisible()) return;
        ++round;
        if (round == 1) {
            type(w, "ANNA");
            type(w, "Mond");
            login_click(form.BtOk);
        } else if (round == 2) {
            status = form.StStatus.Caption();
            login_click(form.BtCancel);
        }
    });
    EXPECT_FALSE(f_ShowLoginDialog());
    remove_timer(timer);
    EXPECT_EQ(status, "Der Benutzername oder Kennwort ist falsch."); // one text for every refusal
    EXPECT_TRUE(form.Cancelled);
}

class XvfbLogin : public QtLogin {};

// On a real X server: the dialog waiting for its answer, saved as
// xvfb_login.png in the build tree.
TEST_F(XvfbLogin, LoginDialogOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TLoginPWForm& form = *vx::gLogin.LoginPWForm;
    QImage screen;
    int rounds = 0;
    const int timer = add_timer(50, [&] {
        QWidget* w = TQtBackend::view_of(form);
        if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
        ++rounds;
        if (rounds == 2) {
            type(w, "ANNA");
            type(w, "Mond");
            login_click(form.BtOk); // refused: the status line shows why
        }
        if (rounds == 8 && screen.isNull()) {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            login_click(form.BtCancel);
        }
    });
    f_ShowLoginDialog();
    remove_timer(timer);
    ASSERT_FALSE(screen.isNull());
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_login.png"), "PNG"));
    int dark = 0;
    for (int y = form.Top(); y < form.Top() + form.Height(); ++y)
        for (int x = form.Left(); x < form.Left() + form.Width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++dark;
        }
    EXPECT_GT(dark, 300) << "labels, boxes and buttons are drawn";
}

} // namespace
