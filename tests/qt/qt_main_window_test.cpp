// The main window on real Qt widgets: a menu entry chosen through the menu
// bar's own actions opens its page or runs its command, the unit selector's
// list opens as a pop-up and its choice switches the active row; under
// xvfb-run the main window with the unit selector and the page form below
// it is saved as xvfb_main_window.png.
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/window/actions.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "shell/start/startup.h"
#include "texts/testing/synthetic_texts.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_exposed.h"

#include <QAction>
#include <QGuiApplication>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// The one row of the page: a length, so that the unit selector shows.
TZahl gMainWindowLength;

void main_window_site_page(TvxForm& form)
{
    form.TargetWidth = 600;
    form.TargetHeight = 300;
    TMV* row = form.Rows.take();
    row->P_SetKind('R');
    row->RowKind = 'R';
    row->P_BindValue(&gMainWindowLength);
    row->RowVisible = row->NameShown = 1;
    row->RowTop = 0;
}

class QtMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        gMainWindowLength = TZahl{};
        gMainWindowLength.Value = 2.5;
        gMainWindowLength.Quantity = vx::qLength;
        gMainWindowLength.Unit = 1;
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
        UiVisible = true;
        P_CreateHostForms();
        P_RegisterPageBuilder(page_id::Site, main_window_site_page);
        P_FillPageTable(true);
        P_CreateMainForm();
        P_CreateMainMenu();
        P_RefreshMainMenu();
        f_StatusPanel(101)->SetCaption("Eingabe");
        P_HideEmptyStatusPanels();
        THauptForm& f = *HauptForm();
        f.Ausrichten();
        f.Show();
        process_messages();
    }
    void TearDown() override
    {
        // The windows go while the backend can still release their views.
        vx::reset_main_menu_state();
        vx::reset_main_form_state();
        vx::reset_forms_state();
        vx::reset_all_state();
        QCoreApplication::processEvents();
    }
    // The action of the menu bar entry whose text is caption, searched
    // through every menu.
    static QAction* find_action(QWidget* view, const std::string& caption)
    {
        auto* bar = view->findChild<QMenuBar*>();
        if (!bar) return nullptr;
        const QString want = QString::fromUtf8(caption.c_str());
        std::vector<QMenu*> menus;
        for (QAction* a : bar->actions())
            if (a->menu()) menus.push_back(a->menu());
        while (!menus.empty()) {
            QMenu* m = menus.back();
            menus.pop_back();
            for (QAction* a : m->actions()) {
                if (a->menu()) menus.push_back(a->menu());
                else if (a->text() == want) return a;
            }
        }
        return nullptr;
    }
    TQtBackend backend;
};

TEST_F(QtMainWindow, MenuEntriesOpenThePageOrRunTheCommand)
{
    QWidget* view = TQtBackend::view_of(*HauptForm());
    ASSERT_NE(view, nullptr);
    auto* bar = view->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> titles;
    for (QAction* a : bar->actions()) titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"T1960", "T33", "T2492", "T574", "T663", "T2385", "T805", "T1178"}));

    QAction* site = find_action(view, f_MenuItem(3, 5, 1)->Caption);
    ASSERT_NE(site, nullptr);
    site->trigger();
    process_messages();
    EXPECT_EQ(f_FormPageNo(vx::gForms.Dat0Form.get()), 31);

    vx::gActions.Trace.clear();
    QAction* remarks = find_action(view, "T380");
    ASSERT_NE(remarks, nullptr);
    remarks->trigger();
    process_messages();
    ASSERT_FALSE(vx::gActions.Trace.empty());
    EXPECT_EQ(vx::gActions.Trace.front().Code, 150);
}

TEST_F(QtMainWindow, ChildrenStandBelowTheMenuBar)
{
    THauptForm& f = *HauptForm();
    QWidget* view = TQtBackend::view_of(f);
    QWidget* bar1 = TQtBackend::view_of(*f.StatusBars[1]);
    ASSERT_NE(bar1, nullptr);
    EXPECT_EQ(bar1->mapTo(view, QPoint(0, 0)).y(), f.MenuBarHeight() + f.StatusBars[1]->Top());
    EXPECT_EQ(view->height(), f.MenuBarHeight() + f.TargetClientHeight);
}

TEST_F(QtMainWindow, TheUnitSelectorsListOpensAsAPopupAndItsChoiceSwitchesTheRow)
{
    P_GotoPage(page_id::Site);
    ASSERT_NE(f_ActiveElement(), nullptr);
    P_UpdateHauptButtons(5);
    process_messages();
    TEinheitComboBox& selector = *vx::gMainButtons.UnitSelector;
    ASSERT_TRUE(selector.Visible());
    QWidget* view = TQtBackend::view_of(selector);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());

    std::vector<std::string> shown;
    QTimer::singleShot(0, [&shown] {
        QListWidget* list = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "vx_drop_down_list" && w->isVisible()) list = qobject_cast<QListWidget*>(w);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text().toStdString());
        Q_EMIT list->itemClicked(list->item(1));
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    process_messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], " " + f_UnitName(vx::qLength, 1));
    EXPECT_EQ(gMainWindowLength.Unit, 2);
    EXPECT_EQ(selector.Text(), " " + f_UnitName(vx::qLength, 2));
}

TEST_F(QtMainWindow, AToolButtonOfTheWindowOpensItsPageOrRunsItsCommand)
{
    // The buttons of the window the program makes, clicked through their
    // widgets: a page button and a command button.
    auto click = [](const TControl& c) {
        QWidget* w = TQtBackend::view_of(c);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        vx::test::left_click(c, QPointF(5, 5));
        process_messages();
    };
    const THauptButton* site = nullptr;
    for (const auto& b : vx::gMainButtons.HauptButtons)
        if (b && b->Page == page_id::Site) site = b.get();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->Parent(), HauptForm());
    click(*site);
    EXPECT_EQ(f_FormPageNo(vx::gForms.Dat0Form.get()), 31);

    const THauptButton* numbers = f_HauptButtonByAction(action_code::GraphicsNumbers);
    ASSERT_NE(numbers, nullptr);
    vx::gActions.Trace.clear();
    click(*numbers);
    ASSERT_FALSE(vx::gActions.Trace.empty());
    EXPECT_EQ(vx::gActions.Trace.front().Code, 16);
}

TEST_F(QtMainWindow, TheFrameCanBeDraggedOnlyDuringTheStart)
{
    THauptForm& f = *HauptForm();
    QWidget* view = TQtBackend::view_of(f);
    ASSERT_NE(view, nullptr);
    // Shown after the start: the window's size is fixed.
    EXPECT_EQ(view->minimumSize(), view->size());
    EXPECT_EQ(view->maximumSize(), view->size());
    EXPECT_EQ(view->width(), f.Width());
    // During the start the frame is free, and the program's own sizes
    // reach the window either way.
    StartingUp = true;
    f.SetBounds(f.Left(), f.Top(), f.Width() - 40, f.Height());
    process_messages();
    EXPECT_EQ(view->minimumSize(), QSize(0, 0));
    EXPECT_EQ(view->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(view->width(), f.Width());
    StartingUp = false;
    ResizeLocked = false;
    f.SetBounds(f.Left(), f.Top(), 900, f.Height());
    process_messages();
    EXPECT_EQ(view->size(), QSize(900, f.Height()));
    EXPECT_EQ(view->minimumSize(), view->size());
    EXPECT_EQ(view->maximumSize(), view->size());
}

// On a real X server: the main window and the page form below it.
// The bar is refreshed after every page switch and every run: it keeps its
// menus and entries and only takes the new captions and states; built anew
// (another language, another edition), it releases the old ones.
TEST_F(QtMainWindow, TheMenuBarIsUpdatedInPlaceAndABuildReleasesTheOldMenus)
{
    QWidget* view = TQtBackend::view_of(*HauptForm());
    ASSERT_NE(view, nullptr);
    const auto objects = [view] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view->findChildren<QObject*>().size();
    };
    const qsizetype before = objects();
    QAction* site = find_action(view, f_MenuItem(3, 5, 1)->Caption);
    ASSERT_NE(site, nullptr);
    for (int i = 0; i < 20; ++i) {
        P_RefreshMainMenu();
        process_messages();
    }
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(find_action(view, f_MenuItem(3, 5, 1)->Caption), site) << "the entry is the same action";
    // A state that changes shows on the same action.
    f_MenuItem(3, 5, 1)->Enabled = false;
    HauptForm()->MenuChanged();
    process_messages();
    EXPECT_FALSE(site->isEnabled());
    for (int i = 0; i < 5; ++i) {
        P_CreateMainMenu();
        P_RefreshMainMenu();
        process_messages();
    }
    EXPECT_EQ(objects(), before);
    QAction* again = find_action(view, f_MenuItem(3, 5, 1)->Caption);
    ASSERT_NE(again, nullptr);
    again->trigger();
    process_messages();
    EXPECT_EQ(f_FormPageNo(vx::gForms.Dat0Form.get()), 31) << "the rebuilt entry opens its page";
}

class XvfbMainWindow : public QtMainWindow {};

TEST_F(XvfbMainWindow, MainWindowWithThePageBelowIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    P_GotoPage(page_id::Site);
    THauptForm& f = *HauptForm();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_main_window.png"), "PNG"));
    // The strip is not one colour: the menu titles, the status bars and
    // their lines are drawn on it.
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    std::set<QRgb> colours;
    for (int y = origin.y(); y < origin.y() + w->height(); y += 2)
        for (int x = origin.x(); x < origin.x() + w->width(); x += 2) colours.insert(screen.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the main window strip is drawn";
    // Each row of buttons shows its glyphs: the buttons' own areas on the
    // screen (nothing between them) are not of one colour.
    for (const bool lower : {false, true}) {
        std::set<QRgb> rowColours;
        int buttons = 0;
        for (const auto& b : vx::gMainButtons.HauptButtons) {
            if (!b || !b->Visible() || (b->Group >= 5) != lower) continue;
            QWidget* bv = TQtBackend::view_of(*b);
            ASSERT_NE(bv, nullptr);
            const QPoint at = bv->mapToGlobal(QPoint(0, 0));
            for (int y = at.y(); y < at.y() + bv->height(); ++y)
                for (int x = at.x(); x < at.x() + bv->width(); ++x) rowColours.insert(screen.pixel(x, y));
            ++buttons;
        }
        EXPECT_GT(buttons, 3) << (lower ? "lower" : "upper") << " row";
        EXPECT_GT(rowColours.size(), 3u) << (lower ? "lower" : "upper") << " button row is drawn";
    }
    // The unit selector of the active length stands in the lower row, drawn
    // with its text and its arrow.
    P_UpdateHauptButtons(5);
    const TEinheitComboBox& selector = *vx::gMainButtons.UnitSelector;
    QWidget* sv = TQtBackend::view_of(selector);
    ASSERT_NE(sv, nullptr);
    ASSERT_TRUE(sv->isVisible());
    // The selector itself on the screen as it paints itself: it is too small
    // a part of the main window for the window's comparison to wait for it.
    EXPECT_TRUE(vx::test::matches(vx::test::wait_until_shown_as_painted(sv))) << "the unit selector is shown";
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(shot.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_main_window.png"), "PNG"));
    const QPoint so = sv->mapToGlobal(QPoint(0, 0));
    std::set<QRgb> selectorColours;
    for (int y = so.y(); y < so.y() + sv->height(); ++y)
        for (int x = so.x(); x < so.x() + sv->width(); ++x) selectorColours.insert(shot.pixel(x, y));
    EXPECT_GT(selectorColours.size(), 3u) << "the unit selector is drawn";
    const TvxForm* page = vx::gForms.Dat0Form.get();
    EXPECT_GE(page->Top(), f.Top() + f.Height()) << "the page form stands below the main window";
}

} // namespace
