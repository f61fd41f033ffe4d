// The page windows stand below the main window's menus and key rows in the
// started program under a window manager, which draws a title bar and
// borders around each window: the first-level pages, the graphics window
// and the result window right below the main window's frame with no strip
// between, the stacked pages further down, and every window where the
// program placed it. Pages whose windows change their title-bar icons
// (an overview's child page after a page without icons, and back), the
// result, check, print and language pages, and the printout's wait notice
// while the printout is written, in German, then after a switch to English.
#include "core/ids/page_ids.h"
#include "pages/pages_service.h"
#include "platform/qt/qt_printing.h"
#include "printout/print_command.h"
#include "qt/qt_window_manager_program.h"
#include "ui/ui_service.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::test::program_run;

namespace {

// Checks every page window the program shows against the main window's
// frame, as the window manager has framed them (steps call it once
// windows_framed()).
void expect_page_windows_clear_of_the_key_rows(const std::string& where)
{
    SCOPED_TRACE(where);
    QWidget* main = view(vx::gMainForm.HauptForm.get());
    ASSERT_NE(main, nullptr);
    const QRect mainFrame = frame_of(main);
    ASSERT_GT(main->windowHandle()->frameMargins().top(), 0) << "the window manager frames the windows";
    int pages = 0;
    for (int kind : {fkGraf, fkE2B, fkDat0, fkDat1, fkDat2, fkDat3, fkDat4, fkErg0, fkErg1}) {
        const TvxForm* f = FormTable[kind];
        QWidget* w = f && f->Visible() ? view(f) : nullptr;
        if (!w || !w->isVisible()) continue;
        ++pages;
        const std::string name = f->Caption();
        EXPECT_EQ(w->geometry(), QRect(f->Left(), f->Top(), f->Width(), f->Height()))
            << name << ": the window stands where the program placed it";
        const QRect frame = frame_of(w);
        const bool beside = frame.right() < mainFrame.left() || frame.left() > mainFrame.right();
        EXPECT_TRUE(beside || frame.top() > mainFrame.bottom())
            << name << ": its frame starts at y " << frame.top() << ", over the main window, whose frame ends at y "
            << mainFrame.bottom();
        const bool directlyBelow = kind == fkGraf || kind == fkE2B || kind == fkDat0 || kind == fkErg0;
        if (directlyBelow)
            EXPECT_EQ(frame.top(), mainFrame.bottom() + 1) << name << ": stands right below the main window's frame";
    }
    EXPECT_GT(pages, 1) << "a page and the graphics window are shown";
    // A notice that stays while the program works (the language switch's,
    // the printout's) stands below the key rows too, at the right of the
    // program over the graphics window's lower part: below its title bar,
    // its frame 20 px in from the main window's right edge and ending 40 px
    // above the graphics window's foot, whose scroll bar and status strip
    // stay in sight.
    QWidget* notice = MeldForm && MeldForm->Visible() ? view(MeldForm.get()) : nullptr;
    if (!notice || !notice->isVisible()) return;
    const QRect noticeFrame = frame_of(notice);
    EXPECT_GT(noticeFrame.top(), mainFrame.bottom()) << "the notice stands over the key rows";
    const TvxForm* graf = FormTable[fkGraf];
    if (!graf || !graf->Visible() || !view(graf)->isVisible()) return;
    const QRect grafArea = view(graf)->geometry();
    constexpr int kInFromTheRight = 20, kAboveTheFoot = 40;
    EXPECT_GE(noticeFrame.top(), grafArea.top()) << "the notice stands over the graphics window's title bar";
    EXPECT_EQ(noticeFrame.right(), mainFrame.right() - kInFromTheRight) << "the notice's right edge";
    EXPECT_EQ(noticeFrame.bottom(), grafArea.bottom() - kAboveTheFoot) << "the notice's foot";
}

// A printer into a PDF file that holds the printout at its first page until
// the window manager has framed the program's windows, the wait notice
// among them, and looks at the screen then. While it holds, it lets the
// window system's events in as the program's own passes of the message
// loop do while a printout is written: marked as work in progress, so that
// the script takes the program for busy and acts on none of its next steps
// inside the printout (with the loop run bare, the steps after the print
// step went on under load, left the print page, switched the language and
// ended the program while the first page was held).
class TPrinterHoldingTheFirstPage : public vx::qt::TQtPrinter {
public:
    explicit TPrinterHoldingTheFirstPage(std::function<void()> look) : look_(std::move(look)) {}
    void BeginDoc() override
    {
        TQtPrinter::BeginDoc();
        constexpr qint64 kHoldLimitMs = 10000;
        QElapsedTimer clock;
        clock.start();
        while (!(notice_shown() && windows_framed()) && clock.elapsed() < kHoldLimitMs) {
            vx::widgets::process_messages();
            QThread::msleep(2);
        }
        look_();
    }
    static bool notice_shown()
    {
        QWidget* w = MeldForm && MeldForm->Visible() ? view(MeldForm.get()) : nullptr;
        return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    }

private:
    std::function<void()> look_;
};

// Prints the project into a file from the print page and, while the first
// page is held, checks the wait notice: shown with its whole text, below the
// key rows like the page windows, and shot.
void print_and_look_at_the_wait_notice(const std::string& where, const std::string& text)
{
    const std::string shot = std::string(VX_BUILD_DIR) + "/screens/window_places_" + where + ".png";
    bool looked = false;
    TPrinterHoldingTheFirstPage printer([&] {
        looked = true;
        SCOPED_TRACE(where);
        ASSERT_TRUE(TPrinterHoldingTheFirstPage::notice_shown()) << "the wait notice stands while the printout is written";
        ASSERT_TRUE(windows_framed()) << "the window manager framed the windows while the printout was held";
        const TvxForm* printHost = f_PageHostForm(page_id::Print);
        EXPECT_TRUE(printHost && printHost->Visible() && printHost->PageNo == page_id::Print)
            << "the print page stays in view while its printout is written";
        vx::test::save_whole_screen(QString::fromStdString(shot));
        expect_page_windows_clear_of_the_key_rows(where);
        // The notice's text whole: every line within its label, the label
        // within the window.
        const TMeldLabel& label = MeldForm->TextLabel;
        std::string joined = label.Caption();
        for (std::size_t at; (at = joined.find("\r\n")) != std::string::npos;) joined.replace(at, 2, " ");
        EXPECT_EQ(joined, text);
        const QWidget* lw = view(&label);
        ASSERT_NE(lw, nullptr);
        const QFontMetrics metrics(lw->font());
        const QStringList lines = QString::fromStdString(label.Caption()).split("\r\n");
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), lw->width()) << line.toStdString() << ": cut at the label's edge";
        EXPECT_GE(lw->height(), static_cast<int>(lines.size()) * label.LineHeight) << "lines cut at the label's foot";
        EXPECT_TRUE(view(MeldForm.get())->rect().contains(lw->geometry())) << "the text stands inside the notice";
    });
    vx::printing::TPrinter* before = &vx::printing::Printer();
    vx::printing::set_printer(&printer);
    std::error_code ec;
    std::filesystem::create_directories(VX_TEST_TMP, ec);
    const std::string pdf = std::string(VX_TEST_TMP) + "/window_places_" + where + ".pdf";
    EXPECT_TRUE(f_PrintProjectToPdf(pdf)) << where;
    vx::printing::set_printer(before);
    std::filesystem::remove(pdf, ec);
    EXPECT_TRUE(looked) << where << ": the printout never began its first page";
}

TEST_F(XvfbWindowManagerProgram, EveryPageWindowStandsBelowTheKeyRowsInBothLanguages)
{
    std::vector<TStep> steps = opening_steps();
    // Each page in turn, as its own window kind or with another set of
    // title-bar icons than the page before it in the same window.
    const std::vector<std::pair<std::string, int>> pages = {
        {"site", page_id::Site},
        {"heaters", page_id::HeaterAssignment},
        {"heater", page_id::Heater},
        {"concept", page_id::Concept},
        {"connector_products", page_id::ConnectorProductAssignment},
        {"chimney_geometry", page_id::ChimneyGeometry},
        {"results", page_id::Results},
        {"check", page_id::Check},
        {"print", page_id::Print},
        {"language", page_id::LanguageSettings},
        {"site_again", page_id::Site},
    };
    for (const bool english : {false, true}) {
        const std::string language = english ? "en" : "de";
        if (english)
            steps.push_back({"switch_to_english", [] { return idle(); },
                             [] {
                                 UserCfg.Sprache.Code = 2;
                                 P_LanguageChanged();
                             }});
        if (english)
            steps.push_back({"switch_notice", [] { return (meld_waiting() || idle()) && windows_framed(); },
                             [] {
                                 expect_page_windows_clear_of_the_key_rows("switch_notice");
                                 answer_messages();
                             }});
        int before = 0;
        for (const auto& [name, page] : pages) {
            const std::string where = language + "_" + name;
            if (page == page_id::Results) {
                steps.push_back({where + "_calculate", [before] { return on_page(before) && calc_button(); },
                                 [] { post_click(view(calc_button())); }});
                steps.push_back({where + "_calc_message", [] { return meld_waiting() || on_page(page_id::Results); },
                                 answer_messages});
            } else {
                steps.push_back({where + "_open", [before] { return before == 0 ? idle() : on_page(before); },
                                 [page] { P_GotoPage(static_cast<std::uint8_t>(page)); }});
            }
            steps.push_back({where, [page] { return on_page(page) && windows_framed(); },
                             [where] { expect_page_windows_clear_of_the_key_rows(where); }});
            // The printout started from the print page, once the notice of
            // the language switch before it has closed itself.
            if (page == page_id::Print)
                steps.push_back({where + "_printout_notice",
                                 [] {
                                     return on_page(page_id::Print) && windows_framed() &&
                                            !TPrinterHoldingTheFirstPage::notice_shown();
                                 },
                                 [where, english] {
                                     print_and_look_at_the_wait_notice(
                                         where + "_printout_notice", english
                                                                         ? "Creating the printout - Please wait"
                                                                         : "Ausdruck wird erstellt - Bitte warten");
                                 }});
            before = page;
        }
    }
    steps.push_back({"end", [] { return idle(); },
                     [] { QCoreApplication::postEvent(view(main_form()), new QCloseEvent); }});
    append_end_refusing_save(steps);
    EXPECT_EQ(run_program("window_places", std::move(steps)), 0);
}

// F8 again and again, as a user presses it after each correction: the input
// check looked at in between, then the heat generator's pages opened from
// the overview (the flue outlet's page stacked over the heat generator's,
// beside whose wide row names the result window gives way), or F8 on the
// result page itself. The result window stands inside the main window's
// width every time, and where it stood the first time whenever it is
// called over the same pages.
TEST_F(XvfbWindowManagerProgram, TheResultWindowStaysOverTheProgramOnEveryF8)
{
    std::vector<TStep> steps = opening_steps();
    struct TRound {
        std::vector<int> open; // the pages opened before F8, the last one in view
        QRect frame;
    };
    const std::vector<int> site = {page_id::Check, page_id::Site};
    const std::vector<int> outlet = {page_id::Check, page_id::HeaterAssignment, page_id::Heater,
                                     page_id::HeaterAuxiliary};
    std::vector<TRound> rounds = {{site, {}}, {outlet, {}}, {outlet, {}}, {{}, {}}, {outlet, {}}};
    for (std::size_t n = 0; n < rounds.size(); ++n) {
        TRound& r = rounds[n];
        const std::string name = "f8_" + std::to_string(n + 1);
        int before = page_id::Results;
        for (const int page : r.open) {
            steps.push_back({name + "_open_" + std::to_string(page),
                             [before, n] { return n == 0 && before == page_id::Results ? idle() : on_page(before); },
                             [page] { P_GotoPage(static_cast<std::uint8_t>(page)); }});
            before = page;
        }
        steps.push_back({name + "_key", [before] { return on_page(before); }, [] { post_key(Qt::Key_F8); }});
        steps.push_back({name + "_calc_message", [] { return meld_waiting() || on_page(page_id::Results); },
                         answer_messages});
        steps.push_back({name, [] { return on_page(page_id::Results) && windows_framed(); },
                         [&r, n] {
                             r.frame = frame_of(view(FormTable[fkErg0]));
                             const QRect mainFrame = frame_of(view(vx::gMainForm.HauptForm.get()));
                             EXPECT_GE(r.frame.left(), mainFrame.left()) << "F8 number " << n + 1;
                             EXPECT_LE(r.frame.right(), mainFrame.right()) << "F8 number " << n + 1;
                         }});
    }
    steps.push_back({"end", [] { return idle(); },
                     [] { QCoreApplication::postEvent(view(main_form()), new QCloseEvent); }});
    append_end_refusing_save(steps);
    EXPECT_EQ(run_program("result_window_f8", std::move(steps)), 0);
    for (const std::size_t i : {2, 3, 4})
        EXPECT_EQ(rounds[i].frame, rounds[1].frame) << "F8 number " << i + 1 << " moved the result window";
}

} // namespace
