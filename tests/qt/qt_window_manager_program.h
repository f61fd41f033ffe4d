#pragma once
// The started program under a window manager (openbox), as on a user's
// desktop: the manager frames the program's windows, stacks them and gives
// them the keys. Skipped where no openbox is installed.
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "pages/check_list.h"
#include "qt/qt_program_script.h"
#include "qt/qt_window_manager.h"

#include <QApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vx::test::program_run {

// Every decorated window the program shows has its frame from the window
// manager and stands, as the window system reports it, where its form asks.
// A window mapped again reaches the screen before the manager frames it;
// steps that measure frames wait for this.
inline bool windows_framed()
{
    for (const vx::widgets::TForm* f : vx::widgets::gApplication.Forms) {
        QWidget* w = f->Visible() ? view(f) : nullptr;
        if (!w || !w->isWindow() || !w->isVisible() || (w->windowFlags() & Qt::FramelessWindowHint)) continue;
        const QWindow* window = w->windowHandle();
        if (!window || window->frameMargins().isNull() ||
            window->geometry() != QRect(f->Left(), f->Top(), f->Width(), f->Height()))
            return false;
    }
    return true;
}
// A window's frame as the window system reports it now: its place and the
// manager's frame extents. Not the widget's frameGeometry(): the toolkit's
// widget takes in the manager's frame only some time after the map, so the
// result window mapped again at its old place still showed no frame at all
// (a title bar lower and narrower than the frame the manager drew) while
// the window system already reported that frame.
inline QRect frame_of(const QWidget* w) { return w->windowHandle()->frameGeometry(); }

class XvfbWindowManagerProgram : public XvfbProgram {
protected:
    void SetUp() override
    {
        XvfbProgram::SetUp();
        if (IsSkipped()) return;
        if (vx::test::WindowManager::program().isEmpty()) GTEST_SKIP() << "no openbox to stand for the desktop's window manager";
        ASSERT_TRUE(manager_.start());
    }
    void TearDown() override
    {
        manager_.stop();
        XvfbProgram::TearDown();
    }
    static THauptButton* calc_button()
    {
        for (int i = 1; i <= 50; ++i) {
            THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
            if (b && b->Visible() && b->Action == action_code::Calculate && view(b) && view(b)->isVisible()) return b;
        }
        return nullptr;
    }

    // The result page's button of its first reason, and its row's button
    // that shows the input check.
    static QWidget* reason_button()
    {
        TvxForm* f = FormTable[fkErg0];
        for (int i = 1; f && i <= f->Buttons.Used; ++i)
            if (f->Buttons[i].Visible() && f->Buttons[i].GlyphName == "SB_GoTo" && f->Buttons[i].Tag == 0)
                return view(&f->Buttons[i]);
        return nullptr;
    }
    static QWidget* check_button()
    {
        TvxForm* f = FormTable[fkErg0];
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            if (f->Rows[i].Shown && f->Rows[i].LinkedPage == page_id::Check && f->Rows[i].OptionButton())
                return view(f->Rows[i].OptionButton());
        return nullptr;
    }

    static bool on_page(int page)
    {
        TvxForm* f = f_PageHostForm(page);
        return idle() && f && f->Visible() && f->PageNo == page && view(f) && view(f)->isVisible() &&
               windows_settled();
    }

    static void answer_messages()
    {
        if (meld_waiting()) post_key(Qt::Key_Return, "\r");
    }

    // The first steps of every start: the login (as user MEIER) or the
    // start's messages, then the privacy notice, until the main window
    // offers its compute button.
    static std::vector<TStep> opening_steps()
    {
        return {
            {"start",
             [] {
                 return meld_waiting() || idle() ||
                        (vx::gLogin.LoginPWForm && vx::gLogin.LoginPWForm->Visible() &&
                         QApplication::activeModalWidget());
             },
             [] {
                 if (vx::gLogin.LoginPWForm && vx::gLogin.LoginPWForm->Visible()) {
                     post_text("MEIER");
                     post_key(Qt::Key_Return, "\r");
                 } else {
                     answer_messages();
                 }
             }},
            {"privacy_notice", [] { return meld_waiting() || (idle() && calc_button()); }, answer_messages},
        };
    }

    // The program's form whose window is the active one, by its caption.
    static std::string active_form_caption()
    {
        for (const vx::widgets::TForm* f : vx::widgets::gApplication.Forms)
            if (view(f) && view(f) == QApplication::activeWindow()) return f->Caption();
        return QApplication::activeWindow() ? "a window not the program's forms'" : "none";
    }

    // The check page's line that leads to the page (field 11 of a line).
    static int check_line_to(int page)
    {
        const std::vector<std::string>& lines = vx::gCheck.CheckPageLines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::size_t at = 0;
            for (int field = 0; field < 11 && at != std::string::npos; ++field) at = lines[i].find(';', at) + 1;
            if (at != 0 && std::atoi(lines[i].c_str() + at) == page) return static_cast<int>(i);
        }
        return -1;
    }

    vx::test::WindowManager manager_;
};

} // namespace vx::test::program_run
