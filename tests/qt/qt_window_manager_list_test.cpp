// A drop-down list in the started program under a window manager, clicked
// with the X server's own mouse as a user clicks it: the manager sees each
// click and gives the keys to the window clicked. A line clicked in the
// heat generator's category list is chosen (marked, Return takes it); a
// click on the page beside the open list closes the list and chooses
// nothing. In German, then on the page reached after a switch to English.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "pages/pages_service.h"
#include "qt/qt_click.h"
#include "qt/qt_real_input.h"
#include "qt/qt_window_manager_program.h"
#include "shell/project/current_items.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::test::program_run;

namespace {

TMV* category_row()
{
    TvxForm* f = f_PageHostForm(page_id::Heater);
    const TValueRec rec(&EDaten.WerzE[CurrentWerz].KategorieVorwahl);
    for (int i = 1; f && f->Visible() && f->PageNo == page_id::Heater && i <= f->Rows.Used; ++i)
        if (f->Rows[i].RowVisible && f->Rows[i].ValueRec == rec) return &f->Rows[i];
    return nullptr;
}

// The open list's window, shown on the screen with the keys: the window
// manager has raised it over its page.
QWidget* shown_list()
{
    TMV* row = category_row();
    if (!row || !row->Dropped || !row->DropListBox() || !row->DropForm() || !row->DropForm()->Visible())
        return nullptr;
    QWidget* list = view(row->DropListBox());
    QWidget* form = view(row->DropForm());
    const bool up = form && form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed() &&
                    QApplication::activeWindow() == form;
    return list && up ? list : nullptr;
}

// F2 on the category row opens its list.
void open_category_list()
{
    TMV* row = category_row();
    ASSERT_NE(row, nullptr);
    row->P_EnterRow();
    vx::widgets::sync_views();
    QWidget* w = vx::test::row_key_widget(*row);
    ASSERT_NE(w, nullptr);
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier));
}

// The screen point in the middle of the list's line.
QPoint line_centre(QWidget* listView, const TvxMultiEditListBox& list, int line)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < listView->height(); ++y)
        if (list.ItemAtY(y) == line) {
            if (top < 0) top = y;
            bottom = y;
        }
    return listView->mapToGlobal(QPoint(listView->width() / 2, (top + bottom) / 2));
}

// What a run in one language found, kept between its steps.
struct TListRun {
    int line = -1;         // the line clicked
    double chosen = 0;     // its value
    int before = 0;        // the category before the click beside the list
    QElapsedTimer clicked; // a click answered by nothing fails after a while
};

constexpr qint64 kAnswerMs = 3000;

} // namespace

TEST_F(XvfbWindowManagerProgram, AClickedListLineIsChosenAndAClickBesideTheListClosesIt)
{
    vx::test::TRealInput input;
    if (!input.ready()) GTEST_SKIP() << "no test extension of the X server to click with";
    std::vector<TStep> steps = opening_steps();
    TListRun runs[2];
    for (const bool english : {false, true}) {
        const std::string language = english ? "en_" : "de_";
        TListRun& r = runs[english ? 1 : 0];
        if (english) {
            steps.push_back({"switch_to_english", [] { return idle(); },
                             [] {
                                 UserCfg.Sprache.Code = 2;
                                 P_LanguageChanged();
                             }});
            steps.push_back({"switch_notice", [] { return meld_waiting() || idle(); }, answer_messages});
        }
        steps.push_back({language + "heater_open", [] { return idle(); },
                         [] { P_GotoPage(static_cast<std::uint8_t>(page_id::Heater)); }});
        steps.push_back({language + "heater", [] { return on_page(page_id::Heater) && category_row(); },
                         open_category_list});
        steps.push_back({language + "list_open", [] { return shown_list() != nullptr; },
                         [&r, &input] {
                             TMV* row = category_row();
                             TvxMultiEditListBox& list = *row->DropListBox();
                             // A line that is not the current one, near the top.
                             r.line = list.ItemIndex() == 1 ? 2 : 1;
                             r.chosen = row->Items.f_Item(r.line).Value;
                             ASSERT_NE(r.chosen, EDaten.WerzE[CurrentWerz].KategorieVorwahl.Code);
                             const QPoint at = line_centre(shown_list(), list, r.line);
                             r.clicked.start();
                             input.click(at.x(), at.y());
                         }});
        steps.push_back({language + "line_clicked",
                         [&r] {
                             TMV* row = category_row();
                             const bool marked = row && row->Dropped && row->DropListBox()->ItemIndex() == r.line;
                             return marked || (row && !row->Dropped) || r.clicked.elapsed() > kAnswerMs;
                         },
                         [&r, &input, language] {
                             TMV* row = category_row();
                             ASSERT_NE(row, nullptr);
                             if (!row->Dropped) return; // the click chose the line at once
                             EXPECT_EQ(row->DropListBox()->ItemIndex(), r.line)
                                 << language << "the clicked line is marked";
                             r.clicked.start();
                             input.key("Return");
                         }});
        steps.push_back({language + "line_chosen",
                         [&r] {
                             TMV* row = category_row();
                             return (row && !row->Dropped) || r.clicked.elapsed() > kAnswerMs;
                         },
                         [&r, language] {
                             TMV* row = category_row();
                             ASSERT_NE(row, nullptr);
                             EXPECT_FALSE(row->Dropped) << language << "Return closes the list";
                             EXPECT_EQ(EDaten.WerzE[CurrentWerz].KategorieVorwahl.Code, r.chosen)
                                 << language << "the clicked line is the heat generator's category";
                             r.before = EDaten.WerzE[CurrentWerz].KategorieVorwahl.Code;
                             open_category_list();
                         }});
        steps.push_back({language + "list_open_again", [] { return shown_list() != nullptr; },
                         [&r, &input] {
                             // Low on the page's left margin, below the list's
                             // top and clear of it.
                             QWidget* page = view(f_PageHostForm(page_id::Heater));
                             const QRect list(shown_list()->mapToGlobal(QPoint(0, 0)), shown_list()->size());
                             const QPoint at = page->mapToGlobal(QPoint(4, page->height() - 40));
                             ASSERT_LT(at.x(), list.left());
                             r.clicked.start();
                             input.click(at.x(), at.y());
                         }});
        steps.push_back({language + "clicked_beside",
                         [&r] {
                             TMV* row = category_row();
                             return (row && !row->Dropped) || r.clicked.elapsed() > kAnswerMs;
                         },
                         [&r, language] {
                             TMV* row = category_row();
                             ASSERT_NE(row, nullptr);
                             EXPECT_FALSE(row->Dropped) << language << "a click beside the list closes it";
                             EXPECT_FALSE(row->DropForm() && row->DropForm()->Visible())
                                 << language << "the list's window is hidden";
                             EXPECT_EQ(EDaten.WerzE[CurrentWerz].KategorieVorwahl.Code, r.before)
                                 << language << "and chooses nothing";
                             // Left open, it is closed here, so that the run goes on.
                             if (row->Dropped) row->P_DropDown(false);
                         }});
    }
    steps.push_back({"end", [] { return idle(); },
                     [] { QCoreApplication::postEvent(view(main_form()), new QCloseEvent); }});
    append_end_refusing_save(steps);
    EXPECT_EQ(run_program("list_click", std::move(steps)), 0);
}
