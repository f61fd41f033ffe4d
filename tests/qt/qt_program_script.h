#pragma once
// The started program driven as a user drives it: the program's own start-up
// with the Qt backend on an X server (xvfb-run), a fresh home folder and a
// project, and a script of steps that runs from a timer inside the program's
// message loop (and inside the loops of its modal windows). Each step waits
// until the program is ready for it and has settled, saves the whole screen
// under build/screens/ and acts through key, mouse and close events.
#include "shell/start/start_pages.h"
#include "app/program_main.h"
#include "qt_screen_shot.h"
#include "core/base/cp1252.h"
#include "core/state/reset_all_state.h"
#include "exchange/online_services.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "platform/widgets/backend.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/message_loop.h"
#include "shell/users/login_dialog.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/message/meld_form.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vx::test::program_run {

namespace fs = std::filesystem;
using vx::qt::TQtBackend;

inline std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline QWidget* view(const vx::widgets::TControl* c) { return c ? TQtBackend::view_of(*c) : nullptr; }

// The events the window system gives: posted, so that a modal window the
// event opens runs its loop outside the script.
inline void post_click(QWidget* w, QPoint at)
{
    const QPointF p(at);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}
inline void post_click(QWidget* w) { post_click(w, QPoint(w->width() / 2, w->height() / 2)); }

// A key goes where the keyboard focus is: the focus widget, else the active
// (modal) window.
inline QWidget* key_receiver()
{
    if (QWidget* f = QApplication::focusWidget()) return f;
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    return QApplication::activeWindow();
}
inline void post_key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = key_receiver();
    if (!w) {
        // A step that types before the window system gave a window of the
        // program the keys: the key would reach none of them.
        ADD_FAILURE() << "key " << key << " typed while no window of the program has the keys";
        return;
    }
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, mods, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}
// The key that types a digit, a letter, a comma or (any other) a point.
inline int key_of(char c)
{
    return c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0')
           : c >= 'A' && c <= 'Z' ? Qt::Key_A + (c - 'A')
           : c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a')
           : c == ','             ? Qt::Key_Comma
           : c == ' '             ? Qt::Key_Space
                                  : Qt::Key_Period;
}
inline void post_text(const std::string& text)
{
    for (char c : text) post_key(key_of(c), QString(QChar(c)));
}

// The message window while it waits for an answer.
inline bool meld_waiting()
{
    return MeldForm && MeldForm->Visible() && vx::gTexts.MeldRec.modal && view(MeldForm.get()) &&
           view(MeldForm.get())->isVisible();
}

// The real menu bar's entry of each menu item: the bar lists the visible
// items of the model in their order, separators included.
inline void map_menu(const std::vector<vx::widgets::TMenuItem*>& items, const QList<QAction*>& actions,
              std::vector<std::pair<const vx::widgets::TMenuItem*, QAction*>>& out)
{
    int at = 0;
    for (const vx::widgets::TMenuItem* item : items) {
        if (!item->Visible) continue;
        if (at >= actions.size()) return;
        QAction* a = actions[at++];
        out.emplace_back(item, a);
        if (!item->Items.empty() && a->menu()) map_menu(item->Items, a->menu()->actions(), out);
    }
}

// The real menu bar's entry of a menu item of the main window.
inline QAction* menu_action(int k, int j, int i)
{
    QWidget* mainView = view(vx::gMainForm.HauptForm.get());
    auto* bar = mainView ? mainView->findChild<QMenuBar*>() : nullptr;
    const THauptMenuItem* item = f_MenuItem(k, j, i);
    if (!bar || !item) return nullptr;
    std::vector<std::pair<const vx::widgets::TMenuItem*, QAction*>> shown;
    map_menu(vx::gMainForm.HauptForm->Menu->Items, bar->actions(), shown);
    for (const auto& [m, a] : shown)
        if (m == item) return a;
    return nullptr;
}

struct TStep {
    std::string Name;
    std::function<bool()> Ready;
    std::function<void()> Act;
    bool Optional = false; // the program may end without it
};

// The end of a run: the main window's end query is confirmed and the offer
// to save the changed project refused (Tab to "No", Return); a run without
// changes ends without the offer.
inline void append_end_refusing_save(std::vector<TStep>& steps)
{
    steps.push_back({"end_query", [] { return meld_waiting(); }, [] { post_key(Qt::Key_Return, "\r"); }});
    steps.push_back({"save_offered", [] { return meld_waiting(); },
                     [] {
                         post_key(Qt::Key_Tab, "\t");
                         post_key(Qt::Key_Return, "\r");
                     },
                     true});
}

// Whether the program has settled after what it was last asked to do: its
// message loop waits for input (no handler at work, no timer due), every
// window it shows is exposed on the X server, and the window system has
// answered each activation the program asked for. An activation the window
// system leaves unanswered counts for as long as the program itself waits
// for its answer.
inline bool windows_settled()
{
    if (vx::widgets::gApplication.Backend && !vx::widgets::gMessageLoop.AwaitingInput) return false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && (!w->windowHandle() || !w->windowHandle()->isExposed()))
            return false;
    const vx::widgets::TApplicationState& app = vx::widgets::gApplication;
    if (!app.Backend) return true;
    constexpr std::int64_t kAnswerWaitMs = 1000; // as the window layer's own wait for the answer
    const std::int64_t now = app.Backend->now_ms();
    for (const vx::widgets::TForm* f : app.Forms)
        if (f->ActivationAnswerDue != 0 && f->Visible() && f->Handle && now - f->ActivationAskedAt < kAnswerWaitMs)
            return false;
    // A dialog of Qt's own (file, print, message box) takes keys only once
    // the window system has given it the focus.
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && QApplication::activeWindow() != dialog) {
        bool programs = false;
        for (const vx::widgets::TForm* f : app.Forms) programs = programs || view(f) == dialog;
        if (!programs) return false;
    }
    return true;
}

// Watches the program settle after what it was last asked to do. Look()
// runs the owner's look whenever a window is shown, hidden, activated,
// moved or painted, and on a short timer for what waits on the program's
// data or on the clock. Begin() starts a quiet round: an event posted at
// the lowest priority, so that it comes after the paints and the program's
// own posted work already queued; RoundOver runs when it comes, with
// whether no window event came meanwhile and the windows are settled.
class TSettleWatch : public QObject {
public:
    std::function<void()> Look;
    std::function<void(bool quiet)> RoundOver;

    explicit TSettleWatch(int lookMs = 20)
    {
        QCoreApplication::instance()->installEventFilter(this);
        timer_.setInterval(lookMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    ~TSettleWatch() override
    {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    }
    // Starts a quiet round unless one is under way.
    void Begin()
    {
        if (roundQueued_) return;
        changed_ = false;
        roundQueued_ = true;
        QCoreApplication::postEvent(this, new QEvent(kRound), Qt::LowEventPriority);
    }
    bool RoundUnderWay() const { return roundQueued_; }
    void Stop() { timer_.stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != this && changes_windows(e->type())) {
            changed_ = true;
            if (!lookQueued_) {
                lookQueued_ = true;
                QCoreApplication::postEvent(this, new QEvent(kLook));
            }
        }
        return false;
    }
    void customEvent(QEvent* e) override
    {
        if (e->type() == kLook) {
            lookQueued_ = false;
            look();
        } else if (e->type() == kRound) {
            roundQueued_ = false;
            if (RoundOver) RoundOver(!changed_ && windows_settled());
        }
    }

private:
    static inline const QEvent::Type kLook = static_cast<QEvent::Type>(QEvent::User + 421);
    static inline const QEvent::Type kRound = static_cast<QEvent::Type>(QEvent::User + 422);
    static bool changes_windows(QEvent::Type t)
    {
        switch (t) {
        case QEvent::Show: case QEvent::Hide: case QEvent::Expose: case QEvent::Paint: case QEvent::UpdateRequest:
        case QEvent::WindowActivate: case QEvent::WindowDeactivate: case QEvent::ActivationChange:
        case QEvent::FocusIn: case QEvent::FocusOut: case QEvent::Move: case QEvent::Resize:
        case QEvent::ZOrderChange: case QEvent::WindowStateChange: case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
    void look()
    {
        if (!roundQueued_ && Look) Look();
    }
    bool changed_ = false;     // a window event came since the round was posted
    bool lookQueued_ = false;  // a look after a window event is posted
    bool roundQueued_ = false; // the quiet round is under way
    QTimer timer_;
};

// Runs the steps in turn inside the program's message loop; a step that is
// not ready within the time limit ends the process with its name. A step
// acts as soon as it is ready and a quiet round passed with the program
// settled (TSettleWatch), not after a fixed pause.
class TScript {
public:
    TScript(std::string run, std::vector<TStep> steps) : run_(std::move(run)), steps_(std::move(steps))
    {
        watch_.Look = [this] { look(); };
        watch_.RoundOver = [this](bool quiet) { round_over(quiet); };
        stepClock_.start();
    }
    bool Finished() const
    {
        for (std::size_t i = at_; i < steps_.size(); ++i)
            if (!steps_[i].Optional) return false;
        return true;
    }
    std::vector<std::string> Shots;

private:
    static constexpr qint64 kStepLimitMs = 30000;

    // Optional steps at the end still act when they become ready: the
    // program may end before them.
    void look()
    {
        if (at_ >= steps_.size()) return;
        TStep& s = steps_[at_];
        if (s.Ready() && windows_settled()) {
            watch_.Begin();
            return;
        }
        if (stepClock_.elapsed() > kStepLimitMs) {
            shoot("timeout_" + s.Name);
            std::fprintf(stderr, "program run %s: step \"%s\" never became ready%s\n", run_.c_str(), s.Name.c_str(),
                         s.Ready() ? " (its windows never settled)" : "");
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
    void round_over(bool quiet)
    {
        if (at_ >= steps_.size()) return;
        TStep& s = steps_[at_];
        // Not yet: the next window event or the timer looks again.
        if (!quiet || !s.Ready()) return;
        stepClock_.restart();
        ++at_;
        shoot(s.Name);
        if (!s.Act) return;
        // The step's action is a handler of the program's: as after each
        // handler, the windows show what it changed before anything else
        // comes, so that no event meets a window the model has left behind.
        s.Act();
        vx::widgets::sync_views();
    }
    void shoot(const std::string& name)
    {
        char file[160];
        std::snprintf(file, sizeof file, "%s/screens/%s_%02zu_%s.png", VX_BUILD_DIR, run_.c_str(), at_, name.c_str());
        save_whole_screen(QString::fromUtf8(file));
        Shots.push_back(file);
    }
    std::string run_;
    std::vector<TStep> steps_;
    std::size_t at_ = 0;
    QElapsedTimer stepClock_;
    TSettleWatch watch_;
};

// A text a user must not read: a language-file key ("S" and four digits),
// an unfilled placeholder or a line that is only "?" (a list text not found).
inline bool unreadable_text(const std::string& t)
{
    if (t.find("%%") != std::string::npos || t.find("%s") != std::string::npos) return true;
    std::size_t from = 0;
    for (std::size_t end; from <= t.size(); from = end + 1) {
        end = t.find('\n', from);
        if (end == std::string::npos) end = t.size();
        std::string line = t.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "?") return true;
    }
    for (std::size_t i = 0; i + 4 < t.size(); ++i)
        if (t[i] == 'S' && std::all_of(t.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       t.begin() + static_cast<std::ptrdiff_t>(i) + 5,
                                       [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    return false;
}

class XvfbProgram : public ::testing::Test {
protected:
    std::string root, prog, home, project;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        // Entries run side by side: each works in a folder of its own, named
        // by the entry (VX_RUN_FOLDER) or by its shard.
        const char* own = std::getenv("VX_RUN_FOLDER");
        const char* shard = std::getenv("GTEST_SHARD_INDEX");
        root = std::string(VX_TEST_TMP) + "/program_run" + (own ? own : shard ? shard : "");
        fs::remove_all(root);
        prog = root + "/prog/";
        home = root + "/home";
        fs::create_directories(prog);
        fs::create_directories(home);
        fs::create_directories(std::string(VX_BUILD_DIR) + "/screens");
        for (const auto& e : fs::directory_iterator(VX_PROG_DIR_BUILT)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name == "vorbex" || name.rfind("vbx_Protokoll", 0) == 0) continue;
            fs::create_symlink(e.path(), prog + name);
        }
        project = root + "/Projekt.vbq";
        fs::copy_file(std::string(VX_PROG_DIR_BUILT) + "/Beispielprojekt.vbq", project);
        set_env("HOME", home);
        set_env("XDG_CONFIG_HOME", home + "/.config");
        set_env("XDG_DATA_HOME", home + "/.local/share");
        set_env("XDG_STATE_HOME", home + "/.local/state");
        set_env("VX_PROGRAM_DIR", prog);
        set_env("VX_REGISTRY_FILE", std::nullopt);
        set_env(vx::kPortalAddressVariable, vx::testing::kClosedPortalUrl);
    }
    void TearDown() override
    {
        for (auto it = savedEnv.rbegin(); it != savedEnv.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        vx::reset_all_state();
    }
    void set_env(const std::string& name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name.c_str());
        savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }

    // The program's run on the project with the script; its exit code.
    int run_program(const std::string& name, std::vector<TStep> steps)
    {
        vx::reset_all_state();
        TScript script(name, std::move(steps));
        std::string a0 = prog + "vorbex", a1 = project;
        char* argv[] = {a0.data(), a1.data(), nullptr};
        const int code = vx::program_main(2, argv);
        EXPECT_TRUE(script.Finished()) << name << ": the program ended before its script";
        return code;
    }

    // --- What the steps look at ---------------------------------------------
    static THauptForm* main_form() { return vx::gMainForm.HauptForm.get(); }
    static bool main_shown()
    {
        QWidget* w = main_form() ? view(main_form()) : nullptr;
        return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    }
    // The program is idle on a page: main window up, no modal window.
    // Idle also means that no modal loop of the program runs: an answered
    // question is hidden a moment before its loop returns and the program
    // goes on with the answer.
    static bool idle()
    {
        return main_shown() && !QApplication::activeModalWidget() && !meld_waiting() && !vx::widgets::modal_form() &&
               !StartingUp;
    }
    // The first start of a fresh home: the user's name asked in the login
    // dialog, then the privacy notice confirmed (a start without it goes on).
    static TStep login_step()
    {
        return {"user_name_asked",
                [] { return vx::gLogin.LoginPWForm && vx::gLogin.LoginPWForm->Visible() && QApplication::activeModalWidget(); },
                [] {
                    post_text("MEIER");
                    post_key(Qt::Key_Return, "\r");
                }};
    }
    // The notice is asked while the start page is built, and the program can
    // stand idle on a page before that: the step waits for the notice, or
    // for the run's own mark that it was confirmed.
    static TStep privacy_notice_step()
    {
        return {"privacy_notice",
                [] { return meld_waiting() || (idle() && page_form() && vx::gStartPages.PrivacyConfirmed); },
                [] {
                    if (meld_waiting()) post_key(Qt::Key_Return, "\r");
                }};
    }
    static TvxForm* page_form()
    {
        for (int k = fkDat0; k <= fkDat4; ++k)
            if (FormTable[k] && FormTable[k]->Visible() && FormTable[k]->PageNo != 0) return FormTable[k];
        return FormTable[fkE2B] && FormTable[fkE2B]->Visible() ? FormTable[fkE2B] : nullptr;
    }
    static THauptButton* button_of_page(int page)
    {
        for (int i = 1; i <= 50; ++i) {
            THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
            if (b && b->Visible() && b->Page == page) return b;
        }
        return nullptr;
    }
    // The tool button that runs the action, shown.
    static THauptButton* button_of_action(int action)
    {
        for (int i = 1; i <= 50; ++i) {
            THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
            if (b && b->Visible() && b->Action == action && view(b) && view(b)->isVisible()) return b;
        }
        return nullptr;
    }
    // The "new project" button of the start or new-project page shown.
    static QWidget* new_project_button(int page)
    {
        TvxForm* f = f_PageHostForm(page);
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            if (f->Rows[i].LinkId == 2110 && f->Rows[i].OptionButton()) return view(f->Rows[i].OptionButton());
        return nullptr;
    }
    // The widget of a row that a click enters: its edit field when it shows
    // one, else the text that shows its value.
    static QWidget* row_widget(const TMV& r)
    {
        for (const vx::widgets::TControl* part :
             {static_cast<const vx::widgets::TControl*>(r.EditPart()), static_cast<const vx::widgets::TControl*>(r.CaptionPart())})
            if (QWidget* w = view(part); w && w->isVisible()) return w;
        return nullptr;
    }
    // The fuel row of the heat-generator page: its fourth selection row (the
    // category, maker and type rows come first), else its last one.
    static TMV* choice_row(TvxForm& form)
    {
        std::vector<TMV*> rows;
        for (int i = 1; i <= form.Rows.Used; ++i) {
            TMV& r = form.Rows[i];
            if (r.RowKind == 'A' && r.Shown && r.RowVisible && r.f_Editable() && r.ValueRec.auswahl() && row_widget(r))
                rows.push_back(&r);
        }
        if (rows.empty()) return nullptr;
        return rows.size() >= 4 ? rows[3] : rows.back();
    }

    // Every window inside the screen's usable area, and none but the message
    // and progress windows over the main window's strip of menus and buttons.
    static void expect_windows_on_screen(const std::string& when)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget* mainView = view(main_form());
        ASSERT_NE(mainView, nullptr);
        const QRect strip = mainView->frameGeometry();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
            const QRect g = w->frameGeometry();
            EXPECT_TRUE(screen.contains(g)) << when << ": \"" << w->windowTitle().toStdString() << "\" at "
                                           << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            if (w == mainView || w == view(MeldForm.get()) || w == view(FormTable[fkProgress])) continue;
            EXPECT_FALSE(strip.intersects(g)) << when << ": \"" << w->windowTitle().toStdString() << "\" at " << g.x()
                                              << "," << g.y() << " " << g.width() << "x" << g.height()
                                              << " covers the main window's tool rows at " << strip.x() << ","
                                              << strip.y() << " " << strip.width() << "x" << strip.height();
        }
    }

    // --- Pages of a product run ------------------------------------------
    // The page shown on its form, on the screen, with readable rows and
    // labels; what is wrong goes into faults.
    static void check_shown_page(std::vector<std::string>& faults, int page)
    {
        TvxForm* f = f_PageHostForm(page);
        if (!f || !f->Visible() || f->PageNo != page) {
            faults.push_back("page " + std::to_string(page) + " not shown");
            return;
        }
        QWidget* w = view(f);
        if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed())
            faults.push_back("page " + std::to_string(page) + " hidden on the screen");
        expect_windows_on_screen("page " + std::to_string(page));
        for (int i = 1; i <= f->Rows.Used; ++i) {
            const TMV& r = f->Rows[i];
            if (!r.RowVisible) continue;
            for (const std::string& t : {r.f_EditText(), r.Text, r.UnitLabel.Caption(), r.NameLabel.Caption()})
                if (unreadable_text(t)) faults.push_back(std::to_string(page) + ": row \"" + vx::cp1252_to_utf8(t) + "\"");
        }
        for (int i = 1; i <= f->Labels.Used; ++i)
            if (f->Labels[i].Visible() && unreadable_text(f->Labels[i].Caption()))
                faults.push_back(std::to_string(page) + ": label \"" + vx::cp1252_to_utf8(f->Labels[i].Caption()) + "\"");
    }
    static void expect_page_in_front(std::vector<std::string>& faults, int page)
    {
        QWidget* w = view(f_PageHostForm(page));
        if (!w || QApplication::activeWindow() != w) faults.push_back("page " + std::to_string(page) + " not in front");
    }
    static std::function<bool()> page_shown(int page)
    {
        return [page] {
            TvxForm* f = f_PageHostForm(page);
            return idle() && f && f->Visible() && f->PageNo == page;
        };
    }
    // The page shown and the window system's active window. On a loaded
    // machine the window system's answer to the program's activation may
    // come well after the program asked for it: a step that looks at the
    // page in front waits for it.
    static std::function<bool()> page_in_front(int page)
    {
        return [page] { return page_shown(page)() && QApplication::activeWindow() == view(f_PageHostForm(page)); };
    }
    static TMV* visible_row_of(int page, const TValueRec& value)
    {
        TvxForm* f = f_PageHostForm(page);
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].ValueRec == value) return &f->Rows[i];
        return nullptr;
    }
};

} // namespace vx::test::program_run
