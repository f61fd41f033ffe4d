// The page windows stand below the main window's menus and key rows in the
// started program under a window manager, which draws a title bar and
// borders around each window: the first-level pages, the graphics window
// and the result window right below the main window's frame with no strip
// between, the stacked pages further down, and every window where the
// program placed it. Pages whose windows change their title-bar icons
// (an overview's child page after a page without icons, and back), the
// result, check, print and language pages, in German, then after a switch
// to English.
#include "core/ids/page_ids.h"
#include "pages/pages_service.h"
#include "qt/qt_window_manager_program.h"
#include "ui/ui_service.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRect>
#include <QWidget>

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
    // the printout's) stands below the key rows too.
    if (QWidget* notice = MeldForm && MeldForm->Visible() ? view(MeldForm.get()) : nullptr; notice && notice->isVisible())
        EXPECT_GT(frame_of(notice).top(), mainFrame.bottom()) << "the notice stands over the key rows";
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
