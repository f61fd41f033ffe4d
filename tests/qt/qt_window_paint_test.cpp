// What the X server shows of each window a command opens is what the window
// paints: over the example house, the topic guide (which takes the graphics
// window's place and size), the result, check, print, help, language and
// approval-search windows, the language page's open drop-down list and the
// save dialog's question before it writes over a file are each read back
// from the server's screen and compared with the window's own rendering.
// A window mapped but not painted, painted before it was mapped, or
// covered by another of the program's windows would differ. Needs an X
// server (run under xvfb-run).
#include "calc/run/compute_all.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "pages/input_check.h"
#include "platform/dialogs/file_dialog.h"
#include "shell/shell_service.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

#include "support/env_testing.h"
// The project's headers before Qt's: Qt's keyword macros would take their
// names.
#include "qt/qt_program_windows.h"

#include "qt/qt_click.h"
#include "qt/qt_exposed.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using vx::qt::TQtBackend;

namespace {

QWidget *paint_key_view(const vx::widgets::TControl *c) {
  return c ? TQtBackend::view_of(*c) : nullptr;
}

using vx::test::compare_with_screen;
using vx::test::kMayDiffer;
using vx::test::matches;
using vx::test::ScreenMatch;

// Runs the program's loop until the X server has exposed the window.
bool settled(QWidget *w) { return vx::test::wait_until_exposed(w->window()); }

ScreenMatch shown_as_painted(QWidget *w) {
  return vx::test::wait_until_shown_as_painted(w);
}

class XvfbWindowPaint : public vx::testing::ProgramRootTest {
protected:
  void SetUp() override {
    ProgramRootTest::SetUp();
    if (QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    ASSERT_TRUE(
        vx::test::open_program_windows(backend, 1, "example_house.vbq"));
    ASSERT_EQ(f_CheckInput(true, true), 0);
    ASSERT_TRUE(f_ComputeAll(false, ""));
  }
  void TearDown() override {
    vx::test::close_program_windows();
    ProgramRootTest::TearDown();
  }
  static TvxForm *page_form(int page) {
    P_GotoPage(static_cast<std::uint8_t>(page), false, true);
    vx::widgets::process_messages();
    vx::gTexts.MeldRec.pending = false;
    TvxForm *f = f_PageHostForm(page);
    return f && f->PageNo == page ? f : nullptr;
  }
  static void press(QWidget *w, int key) {
    w->activateWindow();
    vx::widgets::process_messages();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    vx::widgets::process_messages();
    vx::gTexts.MeldRec.pending = false;
  }
  TQtBackend backend;
};

TEST_F(XvfbWindowPaint, EveryWindowACommandOpensIsOnTheScreenAsItPaintsItself) {
  struct Kind {
    const char *name;
    std::function<TvxForm *()> open;
  };
  const std::vector<Kind> kinds = {
      // The guide stands exactly over the graphics window.
      {"topic guide",
       [] {
         page_form(page_id::AddressOverview);
         // As a user meets it: the graphics window stands on the screen
         // before F12 is pressed, so the guide is mapped over it, not under.
         if (f_GrafForm()) {
           f_GrafForm()->ShowForm();
           settled(paint_key_view(f_GrafForm()));
         }
         press(paint_key_view(HauptForm()), Qt::Key_F12);
         return FormTable[fkGuide];
       }},
      {"result", [] { return page_form(page_id::Results); }},
      {"check", [] { return page_form(page_id::Check); }},
      {"print", [] { return page_form(page_id::Print); }},
      {"help",
       [] {
         page_form(page_id::AddressOverview);
         press(paint_key_view(HauptForm()), Qt::Key_F1);
         return FormTable[fkHelp];
       }},
      {"language", [] { return page_form(page_id::LanguageSettings); }},
      {"approval search", [] { return page_form(page_id::ApprovalSearch); }},
  };
  for (const Kind &k : kinds) {
    TvxForm *f = k.open();
    ASSERT_NE(f, nullptr) << k.name;
    QWidget *w = paint_key_view(f);
    ASSERT_NE(w, nullptr) << k.name;
    ASSERT_TRUE(settled(w)) << k.name << " is not shown";
    const ScreenMatch m = shown_as_painted(w);
    EXPECT_FALSE(m.oneColour) << k.name << " shows in one colour";
    EXPECT_LE(m.differing, kMayDiffer)
        << k.name << " differs on the screen from what it paints";
    if (f_HelpWindowVisible())
      P_CloseHelpWindow();
  }
}

// The language page's drop-down list, open over the rows below it, and the
// save dialog's question before it writes over a file that is there (it
// runs a loop of its own).
TEST_F(XvfbWindowPaint,
       DropDownListAndOverwriteQuestionAreOnTheScreenAsTheyPaintThemselves) {
  // From the project page, as the user comes to the settings.
  ASSERT_NE(page_form(page_id::AddressOverview), nullptr);
  TvxForm *language = page_form(page_id::LanguageSettings);
  ASSERT_NE(language, nullptr);
  TMV *row = nullptr;
  for (int i = 1; i <= language->Rows.Used && !row; ++i)
    if (language->Rows[i].ValueRec == TValueRec(&UserCfg.Sprache))
      row = &language->Rows[i];
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(settled(paint_key_view(language)));
  row->P_EnterRow();
  vx::widgets::process_messages();
  press(vx::test::row_key_widget(*row), Qt::Key_F2);
  ASSERT_TRUE(row->Dropped);
  QWidget *drop = paint_key_view(row->DropListBox());
  ASSERT_NE(drop, nullptr);
  ASSERT_TRUE(drop->isVisible() && settled(drop));
  const ScreenMatch list = shown_as_painted(drop);
  EXPECT_FALSE(list.oneColour) << "the drop-down list shows in one colour";
  EXPECT_LE(list.differing, kMayDiffer)
      << "the drop-down list differs on the screen from what it paints";
  press(drop, Qt::Key_Escape);

  const std::string dir =
      std::string(VX_BUILD_DIR) + "/test-tmp/qt_window_paint";
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/Haus.vbq";
  std::ofstream(file) << "x";
  // Return in the dialog, its name field holding the name of the file that
  // is there, asks; the question is compared and answered No, then the
  // dialog is cancelled. Each tick of the poll looks again: the question is
  // answered once the screen shows what it paints, Return is pressed once
  // the dialog's name field has the focus and the name.
  bool asked = false;
  ScreenMatch question;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    const bool late = clock.elapsed() > vx::test::kExposeTimeoutMs;
    if (late && modal && !qobject_cast<QMessageBox *>(modal)) {
      if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
      return;
    }
    if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
      return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      asked = true;
      question = compare_with_screen(box);
      if (matches(question) || late)
        box->reject();
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
      if (asked) {
        dialog->reject();
        return;
      }
      auto *name = qobject_cast<QLineEdit *>(dialog->focusWidget());
      if (dialog->property("vx_named").toBool() || !name ||
          !name->text().endsWith(QStringLiteral("Haus.vbq")))
        return;
      dialog->setProperty("vx_named", true);
      // Out of the poll's own tick: the question runs a loop of its own,
      // in which this poll must tick again.
      QTimer::singleShot(0, name, [name] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &enter);
      });
    }
  });
  poll.start(50);
  TFileDialog d;
  d.DialogKind = TFileDialog::Kind::Save;
  d.Filter = "Projekt (*.vbq)|*.vbq";
  d.DefaultExt = "vbq";
  d.InitialDir = dir;
  d.FileName = file;
  d.OverwritePrompt = true;
  EXPECT_FALSE(backend.file_dialog(d));
  poll.stop();
  ASSERT_TRUE(asked)
      << "the save dialog did not ask before writing over the file";
  EXPECT_FALSE(question.oneColour)
      << "the overwrite question shows in one colour";
  EXPECT_LE(question.differing, kMayDiffer)
      << "the overwrite question differs on the screen from what it paints";
}

} // namespace

#ifdef VX_SCREEN_GRAB
namespace {

// The whole-screen shots of the started program (bench/window_day_screens.sh)
// are taken by another process: they show the topic guide, which lies
// exactly over the graphics window, as the guide paints itself.
TEST_F(XvfbWindowPaint,
       TheWindowShotsOfTheStartedProgramShowTheGuideAsItPaintsItself) {
  ASSERT_NE(page_form(page_id::AddressOverview), nullptr);
  ASSERT_NE(f_GrafForm(), nullptr);
  f_GrafForm()->ShowForm();
  ASSERT_TRUE(settled(paint_key_view(f_GrafForm())));
  press(paint_key_view(HauptForm()), Qt::Key_F12);
  ASSERT_NE(FormTable[fkGuide], nullptr);
  QWidget *guide = paint_key_view(FormTable[fkGuide]);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(matches(shown_as_painted(guide)))
      << "the guide is not on the screen as it paints itself";
  ASSERT_EQ(guide->geometry(), paint_key_view(f_GrafForm())->geometry())
      << "the guide no longer lies over the graphics window";
  const std::string dir =
      std::string(VX_BUILD_DIR) + "/test-tmp/qt_window_paint";
  std::filesystem::create_directories(dir);
  const QString file = QString::fromStdString(dir + "/guide_shot.png");
  QFile::remove(file);
  QProcess grab;
  grab.start(QStringLiteral(VX_SCREEN_GRAB), {file});
  ASSERT_TRUE(grab.waitForFinished(20000));
  ASSERT_EQ(grab.exitCode(), 0) << grab.readAllStandardError().toStdString();
  const QImage shot(file);
  ASSERT_FALSE(shot.isNull());
  const ScreenMatch m = compare_with_screen(guide, shot);
  EXPECT_FALSE(m.oneColour) << "the shot shows the guide in one colour";
  EXPECT_LE(m.differing, kMayDiffer)
      << "the shot differs from what the guide paints";
}

} // namespace
#endif
