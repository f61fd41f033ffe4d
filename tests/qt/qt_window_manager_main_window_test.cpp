// The main window in the started program under a window manager (openbox),
// clicked with the X server's own mouse: its size is fixed once the program
// has started, so neither the title bar's maximize button nor a double
// click on the title bar makes it larger, and the keys typed after such a
// click still reach the field of the page that had them.
#include "core/ids/page_ids.h"
#include "pages/pages_service.h"
#include "qt/qt_real_input.h"
#include "qt/qt_window_manager_program.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::test::program_run;

namespace {

// What the window manager does with a click comes within this time.
constexpr qint64 kManagerAnswerMs = 1500;

// The field of the page that has the keys.
TMV* keyed_field()
{
    TMV* row = f_ActiveElement();
    return row && row->EditPart() ? row : nullptr;
}

struct TMaximizeRun {
    QRect frame;         // the main window's frame before the clicks
    QSize size;          // and its client area
    std::string before;  // the field's text before the keys
    QElapsedTimer clicked;
};

} // namespace

TEST_F(XvfbWindowManagerProgram, TheMainWindowKeepsItsSizeAndTheKeysAfterATitleBarClickReachTheField)
{
    vx::test::TRealInput input;
    if (!input.ready()) GTEST_SKIP() << "no test extension of the X server to click with";
    TMaximizeRun r;
    QWidget* mainView = nullptr;
    // Where a click on the title bar lands: the maximize button (second
    // from the right of the manager's buttons) and the middle of the bar.
    enum class Click { MaximizeButton, DoubleClickOnTitle };
    const auto click_title = [&r, &input](Click c) {
        const QWindow* w = view(main_form())->windowHandle();
        const int y = r.frame.top() + w->frameMargins().top() / 2;
        r.clicked.start();
        if (c == Click::MaximizeButton) {
            input.click(r.frame.right() - 26, y);
        } else {
            input.click(r.frame.center().x(), y);
            input.click(r.frame.center().x(), y);
        }
    };
    std::vector<TStep> steps = opening_steps();
    steps.push_back({"address_page", [] { return idle(); },
                     [] { P_GotoPage(static_cast<std::uint8_t>(page_id::AddressOverview)); }});
    steps.push_back({"field", [] { return on_page(page_id::AddressOverview) && keyed_field(); },
                     [&] {
                         mainView = view(main_form());
                         ASSERT_NE(mainView, nullptr);
                         ASSERT_FALSE(mainView->windowHandle()->frameMargins().isNull()) << "the manager framed it";
                         r.frame = frame_of(mainView);
                         r.size = mainView->size();
                         EXPECT_EQ(mainView->minimumSize(), mainView->maximumSize()) << "the size is fixed";
                         click_title(Click::MaximizeButton);
                     }});
    for (const Click c : {Click::MaximizeButton, Click::DoubleClickOnTitle}) {
        const std::string name = c == Click::MaximizeButton ? "maximize_button" : "title_double_click";
        steps.push_back({name, [&r] { return r.clicked.elapsed() > kManagerAnswerMs && idle(); },
                         [&, name] {
                             EXPECT_EQ(mainView->size(), r.size) << name;
                             EXPECT_EQ(frame_of(mainView), r.frame) << name;
                             EXPECT_FALSE(mainView->windowState() & Qt::WindowMaximized) << name;
                             TMV* field = keyed_field();
                             ASSERT_NE(field, nullptr) << name;
                             r.before = field->EditPart()->Text();
                             r.clicked.start();
                             input.key("7");
                         }});
        steps.push_back({name + "_typed",
                         [&r] {
                             TMV* field = keyed_field();
                             const bool typed = field && field->EditPart()->Text() != r.before;
                             return (typed && idle()) || r.clicked.elapsed() > kManagerAnswerMs * 2;
                         },
                         [&, c, name] {
                             TMV* field = keyed_field();
                             ASSERT_NE(field, nullptr) << name;
                             const std::string text = field->EditPart()->Text();
                             EXPECT_TRUE(text != r.before && text.find('7') != std::string::npos)
                                 << name << ": the key after the click reaches the field, which holds " << text;
                             if (c == Click::MaximizeButton) click_title(Click::DoubleClickOnTitle);
                         }});
    }
    steps.push_back({"end", [] { return idle(); },
                     [] { QCoreApplication::postEvent(view(main_form()), new QCloseEvent); }});
    append_end_refusing_save(steps);
    EXPECT_EQ(run_program("main_window_size", std::move(steps)), 0);
}
