// The nozzle and fan pages on real Qt widgets: the nozzle is ticked with a
// click and its cone angle typed; a fan type is chosen from the maker's
// catalogue with the keyboard and its curve lands in the project.
#include "chimney/pages/concept_pages.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_click.h"
#include "qt/qt_exposed.h"
#include "qt/qt_window_events.h"
#include "qt/qt_window_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

class QtC88Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        // The product catalogues of the built program folder (the fans among them).
        for (int file = 3; file <= 12; ++file) ASSERT_TRUE(f_OpenDataFile(file)) << file;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterConceptAccessoryPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_datafiles_state();
        QCoreApplication::processEvents();
    }
    static TMV* row_on(int page, TValueRec rec)
    {
        TvxForm& f = *f_PageHostForm(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static void key(QWidget* w, int qtKey)
    {
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey);
    }
    TQtBackend backend;
};

TEST_F(QtC88Pages, NozzleTickedAndItsConeAngleTyped)
{
    TKonzepE& k = EDaten.KonzepE;
    k.DueseVorh = vx::test::no();
    // As the user goes: the accessory overview first, then its nozzle row.
    P_GotoPage(page_id::AccessoryList);
    process_messages();
    P_GotoPage(page_id::AccessoryOutletNozzle, false, true);
    process_messages();
    ASSERT_EQ(row_on(42, &k.Duese.KonusWin), nullptr) << "no cone angle without a nozzle";
    TMV* present = row_on(42, &k.DueseVorh);
    ASSERT_NE(present, nullptr);
    ASSERT_NE(present->CheckBox(), nullptr);
    ASSERT_TRUE(vx::test::left_click(*present->CheckBox()));
    process_messages();
    EXPECT_EQ(k.DueseVorh.Code, 2) << "the click ticks the nozzle";

    TMV* cone = row_on(42, &k.Duese.KonusWin);
    ASSERT_NE(cone, nullptr) << "the ticked nozzle asks its cone angle";
    cone->P_EnterRow();
    process_messages();
    ASSERT_NE(cone->EditPart(), nullptr);
    QWidget* edit = TQtBackend::view_of(*cone->EditPart());
    ASSERT_NE(edit, nullptr);
    cone->EditPart()->SelStart = 0;
    cone->EditPart()->SelLength = static_cast<int>(cone->EditPart()->Text().size());
    for (char c : std::string("45")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(edit, &e);
    }
    process_messages();
    key(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(k.Duese.KonusWin.Value, 45.0);
}

TEST_F(QtC88Pages, FanTypeChosenByKeysBringsItsCurve)
{
    TKonzepE& k = EDaten.KonzepE;
    k.SKVVorh = vx::test::yes();
    k.SKV.Hersteller = sel(5);
    k.SKV.Typ = sel(0);
    k.SKV.a[0] = vx::test::num(0);
    P_GotoPage(page_id::AccessoryList);
    process_messages();
    P_GotoPage(page_id::AccessoryFans, false, true);
    process_messages();
    TMV* type = row_on(43, &k.SKV.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListIds[1], 800005);
    // Entering commits the row that was active; its callback may rebuild the
    // page, so the row is looked up again.
    type->P_EnterRow();
    process_messages();
    type = row_on(43, &k.SKV.Typ);
    ASSERT_NE(type, nullptr);
    P_ActivateElement(type->f_Form(), type);
    process_messages();
    ASSERT_EQ(f_FormActiveElement(type->f_Form()), type);
    key(vx::test::row_key_widget(*type), Qt::Key_F2);
    ASSERT_TRUE(type->Dropped) << "F2 opens the maker's types";
    ASSERT_NE(type->DropListBox(), nullptr);
    QWidget* list = TQtBackend::view_of(*type->DropListBox());
    // The first catalogue type below the none rows.
    for (int i = 0; i < 6; ++i) {
        key(list, Qt::Key_Down);
        const int at = type->DropListBox()->ItemIndex();
        if (at >= 0 && type->Items.f_Item(at).Value > 0) break;
    }
    key(list, Qt::Key_Return);
    EXPECT_FALSE(type->Dropped);
    EXPECT_GT(k.SKV.Typ.Code, 0) << "a type was chosen";
    EXPECT_GT(k.SKV.a[0].Value, 0) << "the catalogue line fills the curve";
    EXPECT_GT(k.SKV.Vmax0.Value, k.SKV.Vmin0.Value);
}

TEST_F(QtC88Pages, OutletFittingChosenByKeysBringsItsShapeAndCoefficient)
{
    TKonzepE& k = EDaten.KonzepE;
    k.MuendWid.Art = sel(90);
    P_GotoPage(page_id::AccessoryList);
    process_messages();
    P_GotoPage(page_id::AccessoryOutletFittings, false, true);
    process_messages();
    TMV* kind = row_on(41, &k.MuendWid.Art);
    ASSERT_NE(kind, nullptr);
    kind->P_EnterRow();
    process_messages();
    kind = row_on(41, &k.MuendWid.Art);
    ASSERT_NE(kind, nullptr);
    P_ActivateElement(kind->f_Form(), kind);
    process_messages();
    key(vx::test::row_key_widget(*kind), Qt::Key_F2);
    ASSERT_TRUE(kind->Dropped) << "F2 opens the outlet fittings";
    QWidget* list = TQtBackend::view_of(*kind->DropListBox());
    // Down to the cover plate.
    for (int i = 0; i < 8; ++i) {
        const int at = kind->DropListBox()->ItemIndex();
        if (at >= 0 && kind->Items.f_Item(at).Value == 91) break;
        key(list, Qt::Key_Down);
    }
    key(list, Qt::Key_Return);
    process_messages();
    EXPECT_EQ(k.MuendWid.Art.Code, 91);
    EXPECT_DOUBLE_EQ(k.MuendWid.Win.Value, 0.5) << "the list line gives the plate's shape value";
    // The coefficient is the program's: 0.5 x (1 + 1 / 0.5) for a plate.
    EXPECT_DOUBLE_EQ(k.MuendWid.Zeta.Value, 1.5);
    EXPECT_NE(row_on(41, &k.MuendWid.Win), nullptr) << "the plate asks its shape value";
}

// Under a window manager that gives each window it maps the keys (openbox,
// where it is installed): the main menu opens the fan page with its parent,
// the accessory list, both closed before, so that the two windows map only
// after the program asked for both. The fan page stays in front, active,
// with the list beneath it; before, the list's window took the keys once
// more after the fan page's, as if clicked, and closed the page on it (the
// manager gave the list's window the keys as it mapped it, up to three
// times, also after the fan page's answer). A failure prints the order of
// the manager's answers.
class XvfbWindowManager : public QtC88Pages {
protected:
    void TearDown() override
    {
        manager_.stop();
        QtC88Pages::TearDown();
    }
    vx::test::WindowManager manager_;
};

TEST_F(XvfbWindowManager, AFanPageOpenedFromTheMenuWithItsParentStaysInFront)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    if (vx::test::WindowManager::program().isEmpty()) GTEST_SKIP() << "no openbox to stand for the desktop's window manager";
    ASSERT_TRUE(manager_.start());
    TKonzepE& k = EDaten.KonzepE;
    k.SKVVorh = vx::test::yes();
    TvxForm& list = *f_PageHostForm(page_id::AccessoryList);
    TvxForm& fans = *f_PageHostForm(page_id::AccessoryFans);
    // The visit before leaves both windows made and closed, as the user
    // left them.
    P_GotoPage(page_id::AccessoryList);
    P_GotoPage(page_id::AccessoryFans, false, true);
    ASSERT_TRUE(vx::test::wait_until_exposed(TQtBackend::view_of(fans)));
    fans.Close();
    list.Close();
    process_messages();
    ASSERT_FALSE(list.Visible());
    // Both windows off the screen, and the keys gone from them, before the
    // menu opens them again: a manager that handles the closing only then
    // (a busy machine) passes the keys of the closed fan page on to the
    // list, reopened meanwhile, which closes the reopened fan page; a user
    // reopens them long after the manager has handled their closing.
    QWidget* listView = TQtBackend::view_of(list);
    QWidget* fansView = TQtBackend::view_of(fans);
    ASSERT_TRUE(vx::test::wait_until([listView, fansView] {
        const QWidget* active = QApplication::activeWindow();
        return !listView->windowHandle()->isExposed() && !fansView->windowHandle()->isExposed() &&
               active != listView && active != fansView;
    }));

    vx::test::WindowEvents events;
    events.watch(list, "list");
    events.watch(fans, "fan page");
    events.note("menu opens the fan page");
    P_GotoPage(page_id::AccessoryFans, false, false);
    events.note("program asked");
    ASSERT_TRUE(list.Visible());
    ASSERT_TRUE(fans.Visible());
    vx::test::wait_until([&fans, fansView] { return QApplication::activeWindow() == fansView || !fans.Visible(); });
    // What the window manager still has to say comes within a moment.
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 1000) handle_message(20);
    EXPECT_TRUE(fans.Visible()) << "no late activation of the list closes the page on it\n" << events.log();
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(CurrentForm, &fans);
    EXPECT_EQ(QApplication::activeWindow(), fansView) << events.log();
    EXPECT_EQ(fans.PageNo, page_id::AccessoryFans);
    // The list's request was replaced before its window mapped: no answer
    // for it is awaited, so that the user's own click on the list later
    // is the user's and not taken for that answer.
    EXPECT_EQ(list.ActivationAnswerDue, 0u) << events.log();
    // The manager gives the keys only to the window the program asks for.
    EXPECT_EQ(events.keys_given("list"), 0) << events.log();
}

} // namespace
