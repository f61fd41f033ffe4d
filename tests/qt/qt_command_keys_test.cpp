// The command keys from every window on real Qt widgets: over the example
// house, each key of the F-key row and the compute keys, pressed with the
// focus in the main window, on an input row of a page, in the graphics
// window, on the result page and on the check page, run the command the key
// names; the mouse resting on each tool button shows that button's hint;
// printing after saving marks the project only when it changes it.
// Under xvfb-run each window kind is saved as a PNG in German and English.
#include "calc/run/compute_all.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "pages/input_check.h"
#include "shell/shell_service.h"
#include "shell/window/actions.h"
#include "core/base/cp1252.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "platform/printing/printer.h"
#include "platform/qt/qt_printing.h"
#include "printout/print_command.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/popups/popups.h"

#include "support/env_testing.h"
// The project's headers before Qt's: Qt's keyword macros would take their names.
#include "qt/qt_program_windows.h"
#include "qt/qt_click.h"
#include "qt/qt_exposed.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QScreen>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using vx::qt::TQtBackend;

namespace {

QWidget* key_view(const vx::widgets::TControl* c) { return c ? TQtBackend::view_of(*c) : nullptr; }

// A window kind and how the user brings the focus into it; the widget the
// keys then go to.
struct KeyWindowKind {
    const char* name;
    std::function<QWidget*()> focus;
};

// A key and what it must have done.
struct CommandKeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    std::function<bool()> done;
};

bool key_ran_first(std::uint8_t code)
{
    return !vx::gActions.Trace.empty() && vx::gActions.Trace.front().Code == code;
}

class QtCommandKeys : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        ASSERT_TRUE(vx::test::open_program_windows(backend, 1, "example_house.vbq"));
        ASSERT_EQ(f_CheckInput(true, true), 0);
        ASSERT_TRUE(f_ComputeAll(false, ""));
    }
    void TearDown() override
    {
        vx::test::close_program_windows();
        ProgramRootTest::TearDown();
    }
    static QWidget* page_form(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        vx::widgets::process_messages();
        vx::gTexts.MeldRec.pending = false;
        TvxForm* f = f_PageHostForm(page);
        return f && f->PageNo == page ? key_view(f) : nullptr;
    }
    static void press(QWidget* w, int key, Qt::KeyboardModifiers mods)
    {
        // The window the user presses a key in is the active one.
        w->activateWindow();
        vx::widgets::process_messages();
        QKeyEvent down(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(w, &up);
        vx::widgets::process_messages();
        vx::gTexts.MeldRec.pending = false;
    }
    TQtBackend backend;
};

TEST_F(QtCommandKeys, EveryCommandKeyActsFromEveryWindow)
{
    const std::vector<KeyWindowKind> windows = {
        {"main window", [] { return page_form(page_id::AddressOverview) ? key_view(HauptForm()) : nullptr; }},
        {"input row",
         [] {
             if (!page_form(page_id::AddressOverview) || !f_ActiveElement()) return static_cast<QWidget*>(nullptr);
             return vx::test::row_key_widget(*f_ActiveElement());
         }},
        {"graphics window",
         [] {
             if (!page_form(page_id::AddressOverview) || !f_GrafForm()) return static_cast<QWidget*>(nullptr);
             f_GrafForm()->ShowForm();
             vx::widgets::process_messages();
             return key_view(f_GrafForm());
         }},
        {"result page", [] { return page_form(page_id::Results); }},
        {"check page", [] { return page_form(page_id::Check); }},
    };
    const std::vector<CommandKeyCase> keys = {
        {"F8", Qt::Key_F8, Qt::NoModifier, [] { return key_ran_first(action_code::Calculate); }},
        {"Ctrl+F8", Qt::Key_F8, Qt::ControlModifier, [] { return key_ran_first(action_code::CheckAfreshAndCompute); }},
        {"F9", Qt::Key_F9, Qt::NoModifier, [] { return key_ran_first(action_code::NetworkCompute); }},
        {"Ctrl+F9", Qt::Key_F9, Qt::ControlModifier, [] { return key_ran_first(action_code::NetworkCheck); }},
        {"F12", Qt::Key_F12, Qt::NoModifier, [] { return f_CurrentPageNo() == page_id::TopicGuide; }},
        {"F1", Qt::Key_F1, Qt::NoModifier, [] { return f_HelpWindowVisible(); }},
    };
    for (const KeyWindowKind& w : windows)
        for (const CommandKeyCase& k : keys) {
            if (f_HelpWindowVisible()) P_CloseHelpWindow();
            QWidget* target = w.focus();
            ASSERT_NE(target, nullptr) << w.name;
            vx::gActions.Trace.clear();
            press(target, k.key, k.mods);
            EXPECT_TRUE(k.done()) << k.name << " pressed in the " << w.name;
        }
}

// The keys that belong to the page on screen reach it from the main
// window too: F7 on the result page runs the optimisation.
TEST_F(QtCommandKeys, APageKeyPressedInTheMainWindowActsOnThePageOnScreen)
{
    ASSERT_NE(page_form(page_id::Results), nullptr);
    vx::gActions.Trace.clear();
    press(key_view(HauptForm()), Qt::Key_F7, Qt::NoModifier);
    EXPECT_TRUE(key_ran_first(action_code::Optimise));
}

// The rest of the F-key row: F2 and F5 act on the active row of the page on
// screen, F6 and F7 on the page; pressed in the main window, on the row
// itself and in the graphics window, each does what its entry says.
TEST_F(QtCommandKeys, TheRowAndPageKeysOfTheFKeyRowActFromEveryWindow)
{
    // The first shown row of the page that answers the question.
    const auto first_row = [](int page, const std::function<bool(const TMV&)>& wanted) -> TMV* {
        TvxForm* f = f_PageHostForm(page);
        if (!f) return nullptr;
        for (int i = 1; i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && wanted(f->Rows[i])) return &f->Rows[i];
        return nullptr;
    };
    const auto row_of = [&](int page, TValueRec rec) {
        return first_row(page, [rec](const TMV& r) { return r.ValueRec == rec; });
    };
    struct RowKeyCase {
        const char* name;
        int page;
        std::function<TMV*()> row; // the row made active before the key
        int key;
        Qt::KeyboardModifiers mods;
        std::function<bool(TMV*)> done;
    };
    TWerzE& heater = EDaten.WerzE[1];
    const std::vector<RowKeyCase> keys = {
        {"F2 opens the row's list", page_id::Heater, [&] { return row_of(page_id::Heater, &heater.KategorieVorwahl); },
         Qt::Key_F2, Qt::NoModifier, [](TMV* row) { return row->Dropped; }},
        {"F5 runs the row's extra command", page_id::Heater,
         [&] { return row_of(page_id::Heater, &heater.KategorieVorwahl); }, Qt::Key_F5, Qt::NoModifier,
         [](TMV*) { return key_ran_first(action_code::RowExtraCommand); }},
        {"F6 opens the product search", page_id::Heater,
         [&] { return row_of(page_id::Heater, &heater.KategorieVorwahl); }, Qt::Key_F6, Qt::NoModifier,
         [](TMV*) { return f_CurrentPageNo() == page_id::HeaterProductSearch; }},
    };
    struct FromWindow {
        const char* name;
        std::function<QWidget*(TMV&)> widget;
    };
    const std::vector<FromWindow> windows = {
        {"main window", [](TMV&) { return key_view(HauptForm()); }},
        {"row", [](TMV& row) { return vx::test::row_key_widget(row); }},
        {"graphics window",
         [](TMV&) {
             if (!f_GrafForm()) return static_cast<QWidget*>(nullptr);
             f_GrafForm()->ShowForm();
             vx::widgets::process_messages();
             return key_view(f_GrafForm());
         }},
    };
    for (const FromWindow& w : windows)
        for (const RowKeyCase& k : keys) {
            SCOPED_TRACE(std::string(k.name) + ", pressed in the " + w.name);
            ASSERT_NE(page_form(k.page), nullptr);
            TMV* row = k.row();
            ASSERT_NE(row, nullptr);
            // As the user enters the row; entering may lay the page out anew.
            row->P_EnterRow();
            vx::widgets::process_messages();
            row = k.row();
            ASSERT_NE(row, nullptr);
            ASSERT_EQ(f_ActiveElement(), row);
            QWidget* target = w.widget(*row);
            ASSERT_NE(target, nullptr);
            vx::gActions.Trace.clear();
            press(target, k.key, k.mods);
            EXPECT_TRUE(k.done(row));
            if (row->Dropped) row->P_DropDown(false);
        }
    // F7 on the result page runs the optimisation, pressed in each window.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> resultWindows = {
        {"main window", [] { return key_view(HauptForm()); }},
        {"result page", [] { return key_view(f_PageHostForm(page_id::Results)); }},
        {"graphics window",
         [] {
             f_GrafForm()->ShowForm();
             vx::widgets::process_messages();
             return key_view(f_GrafForm());
         }},
    };
    for (const auto& [name, widget] : resultWindows) {
        ASSERT_NE(page_form(page_id::Results), nullptr);
        QWidget* target = widget();
        ASSERT_NE(target, nullptr) << name;
        vx::gActions.Trace.clear();
        press(target, Qt::Key_F7, Qt::NoModifier);
        EXPECT_TRUE(key_ran_first(action_code::Optimise)) << "F7 pressed in the " << name;
    }
}

// The windows the commands open: each has the platform's close button, one
// Escape pressed in it closes it, and the command given again shows the one
// window again rather than another.
TEST_F(QtCommandKeys, EveryWindowACommandOpensClosesWithOneEscapeAndOpensOnce)
{
    // The guide and the help window are toggled by their keys: a second
    // press closes them.
    struct Opened {
        const char* name;
        std::function<TvxForm*()> open;
        bool toggles = false;
    };
    const std::vector<Opened> windows = {
        {"result page", [] { return page_form(page_id::Results) ? f_PageHostForm(page_id::Results) : nullptr; }},
        {"check page", [] { return page_form(page_id::Check) ? f_PageHostForm(page_id::Check) : nullptr; }},
        {"print page", [] { return page_form(page_id::Print) ? f_PageHostForm(page_id::Print) : nullptr; }},
        {"printer setup",
         [] { return page_form(page_id::PrinterSetup) ? f_PageHostForm(page_id::PrinterSetup) : nullptr; }},
        {"topic guide",
         [] {
             page_form(page_id::AddressOverview);
             press(key_view(HauptForm()), Qt::Key_F12, Qt::NoModifier);
             return FormTable[fkGuide];
         },
         true},
        {"help window",
         [] {
             page_form(page_id::AddressOverview);
             press(key_view(HauptForm()), Qt::Key_F1, Qt::NoModifier);
             return FormTable[fkHelp];
         },
         true},
    };
    const auto shown_windows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
        return n;
    };
    for (const Opened& o : windows) {
        TvxForm* f = o.open();
        ASSERT_NE(f, nullptr) << o.name;
        ASSERT_TRUE(f->Visible()) << o.name;
        QWidget* w = key_view(f);
        ASSERT_NE(w, nullptr) << o.name;
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint) << o.name << " has no close button";
        if (!o.toggles) {
            const int count = shown_windows();
            EXPECT_EQ(o.open(), f) << o.name;
            EXPECT_EQ(shown_windows(), count) << o.name << " opened a second window";
        }
        press(w, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_FALSE(f->Visible()) << o.name << " stays open after Escape";
    }
}

// Printing right after saving: the changed flag tells the truth. The first
// print takes the surface temperature into the project (the example holds
// 273 K from before; its inputs give none), so the stored project changes
// and the flag says so. Saved again, printing changes nothing and the
// project stays unchanged.
TEST_F(QtCommandKeys, PrintingAfterSavingMarksTheProjectOnlyWhenItChangesIt)
{
    const std::string dir = std::string(VX_BUILD_DIR) + "/test-tmp/qt_save_print";
    std::filesystem::create_directories(dir);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(page_form(page_id::AddressOverview), nullptr);
        ASSERT_TRUE(f_SaveFile(dir + "/Haus.vbq", '.', false));
        ASSERT_FALSE(ProjectModified);
        const std::string saved = f_SaveRec_TEDaten(EDaten);
        // The print page, then the printout.
        ASSERT_NE(page_form(page_id::Print), nullptr);
        vx::qt::TQtPrinter printer;
        vx::printing::set_printer(&printer);
        const bool printed = f_PrintProjectToPdf(dir + "/Haus.pdf");
        vx::printing::set_printer(nullptr);
        ASSERT_TRUE(printed);
        ASSERT_NE(page_form(page_id::AddressOverview), nullptr);
        const bool changed = f_SaveRec_TEDaten(EDaten) != saved;
        EXPECT_EQ(ProjectModified, changed);
        if (round == 2) {
            EXPECT_FALSE(changed) << "a second print changed the saved project";
        }
    }
}

} // namespace

namespace {

// The window kinds a command opens, in German and in English, saved as
// whole-screen PNGs under build/screens/ (xvfb_windows_<language>_<kind>.png)
// to be looked at; each window stands inside the screen's free area.
class XvfbCommandWindows : public QtCommandKeys {};

TEST_F(XvfbCommandWindows, EachWindowKindIsSavedInGermanAndEnglish)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    std::filesystem::create_directories(VX_BUILD_DIR "/screens");
    for (const int language : {1, 2}) {
        if (language == 2) {
            ASSERT_TRUE(vx::test::open_program_windows(backend, 2, "example_house.vbq"));
            ASSERT_EQ(f_CheckInput(true, true), 0);
            ASSERT_TRUE(f_ComputeAll(false, ""));
        }
        const std::string lang = language == 1 ? "de" : "en";
        struct Shot {
            const char* kind;
            std::function<TvxForm*()> open;
        };
        const std::vector<Shot> shots = {
            {"project_page", [] { return page_form(page_id::AddressOverview) ? f_PageHostForm(page_id::AddressOverview) : nullptr; }},
            {"graphics",
             [] {
                 page_form(page_id::AddressOverview);
                 f_GrafForm()->ShowForm();
                 return static_cast<TvxForm*>(f_GrafForm());
             }},
            {"result", [] { return page_form(page_id::Results) ? f_PageHostForm(page_id::Results) : nullptr; }},
            {"check", [] { return page_form(page_id::Check) ? f_PageHostForm(page_id::Check) : nullptr; }},
            {"print", [] { return page_form(page_id::Print) ? f_PageHostForm(page_id::Print) : nullptr; }},
            {"help",
             [] {
                 page_form(page_id::AddressOverview);
                 press(key_view(HauptForm()), Qt::Key_F1, Qt::NoModifier);
                 return FormTable[fkHelp];
             }},
        };
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        for (const Shot& s : shots) {
            TvxForm* f = s.open();
            ASSERT_NE(f, nullptr) << s.kind;
            QWidget* w = key_view(f);
            ASSERT_NE(w, nullptr) << s.kind;
            const std::string file = std::string(VX_BUILD_DIR) + "/screens/xvfb_windows_" + lang + "_" + s.kind + ".png";
            EXPECT_TRUE(vx::test::save_screen_when_shown(w, QString::fromStdString(file))) << s.kind;
            EXPECT_TRUE(free.contains(w->frameGeometry())) << s.kind << " " << lang << " stands outside the free area";
            if (f_HelpWindowVisible()) P_CloseHelpWindow();
        }
    }
}

// The mouse as the user moves it, on an X server: after a click on the tool
// bar, resting on each tool button in turn shows that button's own hint in
// the program's hint window, not only on every other button hovered.
class XvfbToolHints : public QtCommandKeys {};

// What the pointer did to the watched widgets, for the report of a hint that
// never came, and whether the window has had a move of the pointer.
class PointerEvents : public QObject {
public:
    std::string Log;
    QElapsedTimer Clock;
    bool Moved = false;
    PointerEvents() { Clock.start(); }
    void note(const std::string& what) { Log += std::to_string(Clock.elapsed()) + " ms " + what + "\n"; }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const char* name = nullptr;
        switch (e->type()) {
        case QEvent::Enter: name = "enter"; break;
        case QEvent::Leave: name = "leave"; break;
        case QEvent::MouseMove:
            name = "move";
            Moved = true;
            break;
        case QEvent::ToolTip: name = "tooltip"; break;
        case QEvent::Show: name = "show"; break;
        case QEvent::Hide: name = "hide"; break;
        case QEvent::Move: name = "moved"; break;
        case QEvent::WindowActivate: name = "activated"; break;
        case QEvent::WindowDeactivate: name = "deactivated"; break;
        default: break;
        }
        if (name) note(watched->objectName().toStdString() + " " + name);
        return false;
    }
};

// Whether the program's windows stand still: each one shown is exposed on
// the X server and every activation asked for is answered (or the program
// no longer waits for it, after a second).
bool windows_stand_still()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && (!w->windowHandle() || !w->windowHandle()->isExposed()))
            return false;
    const std::int64_t now = vx::widgets::now_ms();
    for (const vx::widgets::TForm* f : vx::widgets::gApplication.Forms)
        if (f->ActivationAnswerDue != 0 && f->Visible() && f->Handle && now - f->ActivationAskedAt < 1000) return false;
    return true;
}

TEST_F(XvfbToolHints, EachToolButtonShowsItsOwnHintUnderTheMouse)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TvxHintWindowClass& hint = P_InstallHintWindow();
    // The page opens and the main window is asked for at once, before the
    // window system has answered the page's activation (as it answers late
    // on a busy machine).
    P_GotoPage(static_cast<std::uint8_t>(page_id::AddressOverview), false, true);
    const TvxForm* pageForm = f_PageHostForm(page_id::AddressOverview);
    ASSERT_TRUE(pageForm && pageForm->PageNo == page_id::AddressOverview);
    QWidget* page = key_view(pageForm);
    ASSERT_NE(page, nullptr);
    std::vector<THauptButton*> buttons;
    for (int i = 1; i <= 50 && buttons.size() < 8; ++i) {
        THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
        if (b && b->Visible() && b->ShowHint() && b->Hint().size() > 3 && key_view(b)) buttons.push_back(b);
    }
    ASSERT_GE(buttons.size(), 4u);
    QWidget* bar = key_view(HauptForm());
    PointerEvents events;
    bar->setObjectName("main window");
    bar->installEventFilter(&events);
    page->setObjectName("page");
    page->installEventFilter(&events);
    for (THauptButton* b : buttons) {
        key_view(b)->setObjectName(QString::fromStdString(vx::cp1252_to_utf8(b->Hint())));
        key_view(b)->installEventFilter(&events);
    }
    // Asked through the program, as the program asks for its windows: the
    // program takes an activation it did not ask for, coming while the
    // page's answer is still due, for the window system's own and gives the
    // keys back to the page.
    vx::widgets::activate_form(*HauptForm());
    // The user's mouse comes to the buttons over windows that stand: on a
    // busy machine the window system answers the page's and the main
    // window's activation late, and a window the program places anew on
    // that answer moves its buttons away from under a pointer that rests.
    ASSERT_TRUE(vx::test::wait_until([bar] { return windows_stand_still() && bar->isActiveWindow(); }))
        << events.Log << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    vx::gTexts.MeldRec.pending = false;
    // A click on the bar beside the buttons, the pointer resting there: the
    // way onto the first button is a move the window system reports, as it
    // is onto every other one (a pointer already where the button appears
    // would give no move and no hint).
    const QPoint beside = key_view(buttons.front())->mapTo(bar, QPoint(-3, 2));
    if (QWidget* under = bar->childAt(beside)) {
        under->setObjectName("beside the buttons");
        under->installEventFilter(&events);
    }
    QCursor::setPos(bar->mapToGlobal(beside));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, beside);
    ASSERT_TRUE(vx::test::wait_until([&events] { return events.Moved; })) << "no move of the pointer reached the window\n"
                                                                          << events.Log;
    vx::widgets::process_messages();
    std::vector<std::string> missed;
    for (THauptButton* b : buttons) {
        QWidget* w = key_view(b);
        const QPoint middle(w->width() / 2, w->height() / 2);
        events.note("pointer to " + vx::cp1252_to_utf8(b->Hint()));
        // The pointer of the window system moves there, and the window gets
        // the move.
        QCursor::setPos(w->mapToGlobal(middle));
        QTest::mouseMove(w, middle);
        // The hint's own delay, on two busy cores beside the other window
        // tests, may take seconds: waited for as long as every window test
        // waits for its window.
        const bool shown = QTest::qWaitFor([&] { return hint.Visible() && hint.Caption() == b->Hint(); },
                                           vx::test::kExposeTimeoutMs);
        if (!shown) missed.push_back(vx::cp1252_to_utf8(b->Hint()) + " (shown: \"" + vx::cp1252_to_utf8(hint.Caption()) + "\")");
    }
    std::string all;
    for (const std::string& m : missed) all += m + "\n";
    EXPECT_EQ(all, "") << events.Log;
}

} // namespace
