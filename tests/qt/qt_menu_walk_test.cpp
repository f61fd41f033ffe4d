// Every entry of every menu and submenu of the main window, chosen in the
// started program on the example project, in German and in English. An
// entry must show the window it names at its first selection: its page;
// for a command, the page, file dialog, question, editor or help window of
// that command, or its document. Dialogs and questions are closed at once
// (Escape: no, cancel, back), so that nothing waits on a modal box. The
// entries that do nothing on this system are listed with their reason.
#include "core/ids/page_ids.h"
#include "qt/qt_program_script.h"

#include "core/records/working_records.h"
#include "pages/pages_service.h"
#include "platform/system/system.h"
#include "shell/shell_service.h"
#include "ui/editor/text_editor.h"

#include <QDialog>
#include <QFileDialog>
#include <QMetaObject>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>

using namespace vx::test::program_run;

namespace {

// Entries that do nothing here, by action code, with the reason.
const std::map<int, const char*> kQuietHere = {
    {144, "the program update needs the downloader in the program folder's LiveUpdate folder"},
    {143, "the program update needs the downloader in the program folder's LiveUpdate folder"},
    {59, "the address page opens for the address whose field has the focus; the walk's focus is on the project name"},
};

// The window an entry that runs a command names: a page of its own, the
// open or the save dialog, a question, the text editor, the help window, or
// a document (an outside program, or the message that it is missing).
enum class TShows { Page, OpenDialog, SaveDialog, Question, Editor, Help };
struct TNamedWindow {
    TShows Kind;
    int Page = 0;
};
// The window the command of an entry names; none for a code the walk does
// not know.
std::optional<TNamedWindow> command_window(int action)
{
    switch (action) {
    // The program's info, the terms and the licence conditions are
    // installed with it and read in the help window.
    case 2: case 7: case 156: return TNamedWindow{TShows::Help};
    case 22: return TNamedWindow{TShows::Page, page_id::Check};
    case 23: return TNamedWindow{TShows::Page, page_id::Results};
    case 25: return TNamedWindow{TShows::Page, page_id::Optimisation};
    case 36: return TNamedWindow{TShows::Page, page_id::NetworkCheck};
    case 37: return TNamedWindow{TShows::Page, page_id::NetworkResults};
    case 58: return TNamedWindow{TShows::Page, page_id::AddressList};
    case 45: case 62: case 64: case 66: case 68: return TNamedWindow{TShows::OpenDialog};
    case 46: case 57: case 63: case 65: case 67: case 69: return TNamedWindow{TShows::SaveDialog};
    case 54: case 55: return TNamedWindow{TShows::Question};
    case 150: case 151: case 152: case 153: return TNamedWindow{TShows::Editor};
    default: return std::nullopt;
    }
}
// The codes the document opener takes (menus 1, 8 and 10).
bool opens_document(int action)
{
    return action == 4 || action == 98 || (action >= 100 && action <= 118);
}

constexpr std::uint8_t kProjectPage = page_id::AddressOverview;
constexpr std::uint8_t kOutletPage = page_id::OutletPosition;

// What the screen shows: the visible, exposed top-level windows by title,
// the page of each page form, and the outside programs started.
struct TScreen {
    std::set<std::string> Windows;
    std::set<std::pair<int, int>> Pages; // (form kind, page)
    std::size_t Launches = 0;
    std::size_t Boxes = 0;
    bool operator==(const TScreen&) const = default;
};

TScreen screen_now()
{
    TScreen s;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        if (!w->windowHandle() || !w->windowHandle()->isExposed()) continue;
        s.Windows.insert(w->windowTitle().toStdString() + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(w)));
    }
    for (int k = fkDat0; k <= fkDat4; ++k)
        if (FormTable[k] && FormTable[k]->Visible()) s.Pages.insert({k, FormTable[k]->PageNo});
    s.Launches = vx::sys::gSystemPlatform.Launches.size();
    s.Boxes = vx::sys::gSystemPlatform.BoxLog.size();
    return s;
}

struct TEntry {
    int k = 0, j = 0, i = 0;
    std::string Caption;
    int Page = 0;
    int Action = 0;
};

// The entries a user can choose: shown, enabled, with somewhere to go.
std::vector<TEntry> choosable_entries()
{
    std::vector<TEntry> out;
    for (int k = 1; k <= 11; ++k)
        for (int j = 1; j <= 99; ++j)
            for (int i = 0; i <= 9; ++i) {
                const THauptMenuItem* item = f_MenuItem(k, j, i);
                if (!item || !item->Visible || !item->Enabled || !item->Active) continue;
                if (item->Page == 0 && item->Action == 0) continue;
                // Beenden is the walk's last entry.
                if (item->Action == 1) continue;
                out.push_back({k, j, i, vx::cp1252_to_utf8(item->Caption), item->Page, item->Action});
            }
    return out;
}

// The walk through the entries, driven by a timer of its own inside the
// program's loops.
class TMenuWalker {
public:
    std::vector<std::string> Faults;
    std::vector<std::string> Quiet;
    std::vector<std::string> Disabled; // not enabled where the walk met them
    std::vector<std::string> Replaced; // another page shown in the entry's place
    bool Done = false;
    std::size_t At = 0;
    std::string Language;

    void Start(std::string language)
    {
        Language = std::move(language);
        entries_ = choosable_entries();
        At = 0;
        prepared_ = static_cast<std::size_t>(-1);
        Done = false;
        phase_ = Phase::Choose;
        watch_ = std::make_unique<TSettleWatch>();
        watch_->Look = [this] { tick(); };
        watch_->RoundOver = [this](bool quiet) {
            if (quiet && phase_ == Phase::Settle) settled();
        };
    }
    std::size_t Count() const { return entries_.size(); }

private:
    enum class Phase { Choose, Settle, Clear };
    void tick()
    {
        switch (phase_) {
        case Phase::Choose: {
            if (At >= entries_.size()) {
                watch_->Stop();
                Done = true;
                return;
            }
            if (!quiet_now() || !windows_settled()) return;
            const TEntry& e = entries_[At];
            // The template and address entries work on their data page:
            // it is opened first.
            if (const int page = data_page(e); page != 0 && f_DataPageCode() != page) {
                if (prepared_ == At) {
                    Faults.push_back(Language + " " + where(e) + ": its data page " + std::to_string(page) +
                                     " does not open");
                    ++At;
                    return;
                }
                prepared_ = At;
                P_GotoPage(static_cast<std::uint8_t>(page), false, false);
                vx::widgets::sync_views();
                return;
            }
            QAction* a = menu_action(e.k, e.j, e.i);
            if (a && !a->isEnabled()) {
                Disabled.push_back(Language + " " + where(e));
                ++At;
                return;
            }
            before_ = screen_now();
            modalSeen_ = false;
            modalKinds_.clear();
            if (!a) {
                Faults.push_back(Language + " " + where(e) + ": not in the menu bar");
                ++At;
                return;
            }
            QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
            // As when the menu closes: the window system makes the main
            // window active again after the entry's command ran.
            QTimer::singleShot(0, [] {
                if (QWidget* w = view(vx::gMainForm.HauptForm.get())) w->activateWindow();
            });
            phase_ = Phase::Settle;
            return;
        }
        case Phase::Settle:
            // What the entry opened is judged once the program has settled
            // after it: a quiet round with its windows exposed and activated.
            watch_->Begin();
            return;
        case Phase::Clear:
            // Windows the entry opened beside the pages (the editor, the help
            // window) go again; after a
            // choice page the project page comes back, so that the next
            // entry leading to the same choice page is seen to open it.
            if (FormTable[fkEditor] && FormTable[fkEditor]->Visible()) FormTable[fkEditor]->Close();
            if (FormTable[fkHelp] && FormTable[fkHelp]->Visible()) P_CloseHelpWindow();
            if (Replaced.size() != replacedSeen_) {
                replacedSeen_ = Replaced.size();
                P_GotoPage(kProjectPage, false, false);
            }
            ++At;
            phase_ = Phase::Choose;
            // As after a handler of the program's: the windows show the change.
            vx::widgets::sync_views();
            return;
        }
    }
    // The program settled after the entry: a question or dialog is what
    // the entry shows and is closed; else the screen is judged.
    void settled()
    {
        if (meld_waiting() || QApplication::activeModalWidget()) {
            // A question may come before the dialog (unsaved changes, another user's project).
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                modalKinds_.insert(d->acceptMode() == QFileDialog::AcceptSave ? TShows::SaveDialog
                                                                               : TShows::OpenDialog);
            else
                modalKinds_.insert(TShows::Question);
            modalSeen_ = true;
            close_modal();
            return;
        }
        phase_ = judge() ? Phase::Clear : Phase::Choose;
    }
    // The data page a files-menu entry needs on screen (0 none).
    static int data_page(const TEntry& e)
    {
        if (e.k != 5 || e.i == 0) return 0;
        switch (e.j) {
        case 3: return 24;
        case 4: return 61;
        case 5: return 87;
        case 6: return 103;
        case 7: return 145;
        default: return 0;
        }
    }
    static bool quiet_now() { return !meld_waiting() && !QApplication::activeModalWidget() && !StartingUp; }
    static void close_modal()
    {
        if (QWidget* m = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(m)) {
                d->reject();
                return;
            }
        }
        post_key(Qt::Key_Escape);
    }
    static std::string where(const TEntry& e)
    {
        return std::to_string(e.k) + "." + std::to_string(e.j) + "." + std::to_string(e.i) + " \"" + e.Caption + "\"";
    }
    // The whole screen under build/screens/, for the entries looked at and
    // for every entry that failed.
    void shoot(const TEntry& e) const
    {
        char file[200];
        std::snprintf(file, sizeof file, "%s/screens/menu_walk_%s_%d_%d_%d.png", VX_BUILD_DIR, Language.c_str(), e.k,
                      e.j, e.i);
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(QString::fromUtf8(file), "PNG");
    }
    // False when the entry is to be chosen once more.
    bool judge()
    {
        const TEntry& e = entries_[At];
        const std::size_t faultsBefore = Faults.size();
        judge_entry(e);
        if (again_) {
            again_ = false;
            second_ = true;
            return false;
        }
        second_ = false;
        if (Faults.size() != faultsBefore || e.k == 7 || e.k == 6 || e.Action == 25 || e.Page == page_id::TopicGuide)
            shoot(e);
        return true;
    }
    void judge_entry(const TEntry& e)
    {
        const TScreen after = screen_now();
        bool shown = modalSeen_ || !(after == before_);
        // The help window the entry opened (the walk closes it after each
        // entry): it may stand where an earlier one stood, with no other
        // change of the screen.
        shown = shown || (FormTable[fkHelp] && FormTable[fkHelp]->Visible());
        if (e.Page != 0) {
            TvxForm* f = f_PageHostForm(static_cast<std::uint8_t>(e.Page));
            QWidget* w = f ? view(f) : nullptr;
            shown = f && f->Visible() && f->PageNo == e.Page && w && w->isVisible() && w->windowHandle() &&
                    w->windowHandle()->isExposed();
            if (shown) {
                if (second_)
                    Faults.push_back(Language + " " + where(e) + ": page " + std::to_string(e.Page) +
                                     " shows only at the second selection");
                return;
            }
            // Another page in its place: the entry is chosen once more. A
            // page that needs a choice first shows the page of that choice
            // again; one that shows now needed a second try.
            if (!second_ && !(after == before_)) {
                again_ = true;
                return;
            }
            if (second_) {
                Replaced.push_back(Language + " " + where(e) + ": page " + std::to_string(e.Page) +
                                   " shows its choice page first");
                return;
            }
            Faults.push_back(Language + " " + where(e) + ": page " + std::to_string(e.Page) + " not shown");
            return;
        }
        if (shown) {
            judge_named_window(e, after);
            return;
        }
        if (const auto q = kQuietHere.find(e.Action); q != kQuietHere.end()) {
            Quiet.push_back(Language + " " + where(e) + ": " + q->second);
            return;
        }
        Faults.push_back(Language + " " + where(e) + " (action " + std::to_string(e.Action) + "): nothing shown");
    }

    // An entry that runs a command: the window it showed is the one it names.
    void judge_named_window(const TEntry& e, const TScreen& after)
    {
        std::string named, seen;
        if (kQuietHere.count(e.Action)) return;
        const auto page_shown_now = [](int page) {
            TvxForm* f = f_PageHostForm(static_cast<std::uint8_t>(page));
            return f && f->Visible() && f->PageNo == page;
        };
        // The open and save roads may ask first (unsaved changes, another
        // user's project); the walk declines the question, which ends the road.
        const bool asked = modalKinds_.count(TShows::Question) != 0;
        const bool editor = FormTable[fkEditor] && FormTable[fkEditor]->Visible();
        const bool help = FormTable[fkHelp] && FormTable[fkHelp]->Visible();
        bool ok = false;
        if (const auto n = command_window(e.Action)) {
            switch (n->Kind) {
            case TShows::Page: ok = page_shown_now(n->Page); named = "page " + std::to_string(n->Page); break;
            case TShows::OpenDialog:
                ok = asked || modalKinds_.count(TShows::OpenDialog) != 0;
                named = "the open dialog";
                break;
            case TShows::SaveDialog:
                ok = asked || modalKinds_.count(TShows::SaveDialog) != 0;
                named = "the save dialog";
                break;
            case TShows::Question: ok = asked; named = "a question"; break;
            case TShows::Editor: ok = editor; named = "the text editor"; break;
            case TShows::Help: ok = help; named = "the help window"; break;
            }
        } else if (opens_document(e.Action)) {
            ok = after.Launches > before_.Launches || after.Boxes > before_.Boxes || asked;
            named = "its document";
        } else {
            Faults.push_back(Language + " " + where(e) + " (action " + std::to_string(e.Action) +
                             "): the walk names no window for it");
            return;
        }
        if (ok) return;
        if (modalKinds_.count(TShows::Question)) seen = "a question";
        if (modalKinds_.count(TShows::OpenDialog) || modalKinds_.count(TShows::SaveDialog))
            seen += seen.empty() ? "a file dialog" : ", a file dialog";
        for (const auto& [kind, p] : after.Pages)
            if (!before_.Pages.count({kind, p})) seen += (seen.empty() ? "page " : ", page ") + std::to_string(p);
        if (editor) seen += seen.empty() ? "the text editor" : ", the text editor";
        if (help) seen += seen.empty() ? "the help window" : ", the help window";
        seen += (seen.empty() ? "page " : ", page ") + std::to_string(f_CurrentPageNo()) + " in front";
        Faults.push_back(Language + " " + where(e) + " (action " + std::to_string(e.Action) + "): shows " +
                         seen + ", not " + named);
    }

    std::vector<TEntry> entries_;
    std::size_t prepared_ = static_cast<std::size_t>(-1);
    std::size_t replacedSeen_ = 0;
    Phase phase_ = Phase::Choose;
    TScreen before_;
    bool modalSeen_ = false;
    std::set<TShows> modalKinds_; // the questions and dialogs the entry showed
    bool again_ = false;  // the entry is to be chosen once more
    bool second_ = false; // the entry is chosen the second time
    std::unique_ptr<TSettleWatch> watch_;
};

class MenuWalk : public XvfbProgram {};

TEST_F(MenuWalk, EveryEntryOfEveryMenuShowsTheWindowItNamesInGermanAndEnglish)
{
    TMenuWalker walker;
    std::size_t german = 0, english = 0;
    std::vector<TStep> steps = {login_step(), privacy_notice_step(),
                                {"start", [] { return idle(); },
                                 [&] {
                                     // Outside programs are recorded, not started.
                                     vx::sys::gSystemPlatform.RecordLaunches = true;
                                     walker.Start("de");
                                     german = walker.Count();
                                 }}};
    // The walk reports its progress through steps of its own, so that a
    // long walk is not taken for a hang.
    const auto walk_parts = [&steps, &walker](const std::string& language) {
        for (std::size_t part = 1; part <= 8; ++part)
            steps.push_back({language + "_walk_" + std::to_string(part),
                             [&walker, part] { return walker.Done || walker.At >= part * 12; }, {}});
    };
    walk_parts("de");
    steps.push_back({"english", [&] { return walker.Done && idle(); },
                     [&] {
                         UserCfg.Sprache.Code = 2;
                         P_LanguageChanged();
                     }});
    steps.push_back({"en_start", [] { return idle() && vx::gMainMenu.Built; },
                     [&] {
                         walker.Start("en");
                         english = walker.Count();
                     }});
    walk_parts("en");
    // Back in German, a new project carries today's date the German way,
    // whatever the system's locale and the language before.
    steps.push_back({"german_again", [&] { return walker.Done && idle(); },
                     [] {
                         UserCfg.Sprache.Code = 1;
                         P_LanguageChanged();
                     }});
    steps.push_back({"new_project_page", [] { return idle() && menu_action(3, 1, 0); },
                     [] { QMetaObject::invokeMethod(menu_action(3, 1, 0), "trigger", Qt::QueuedConnection); }});
    steps.push_back({"new_project", page_shown(23), [] {
                         TvxForm* f = f_PageHostForm(page_id::NewProject);
                         for (int i = 1; i <= f->Rows.Used; ++i)
                             if (f->Rows[i].LinkId == 2110 && f->Rows[i].OptionButton())
                                 post_click(view(f->Rows[i].OptionButton()));
                     }});
    // The walk changed the project: its changes are dropped.
    steps.push_back({"changes_dropped",
                     [] { return meld_waiting() || (idle() && f_CurrentPageNo() != page_id::NewProject); },
                     [] {
                         if (!meld_waiting()) return;
                         post_key(Qt::Key_Tab, "\t");
                         post_key(Qt::Key_Return, "\r");
                     }});
    std::string dated;
    steps.push_back({"new_project_date", [] { return idle() && f_CurrentPageNo() != page_id::NewProject; },
                     [&] { dated = EDaten.AdrE.Tagesdatum.Text; }});
    // The outlet-height page of the 1. BImSchV, for the look at its values
    // and pictures (its screen is saved by the next step).
    steps.push_back({"outlet_page", [] { return idle(); }, [] { P_GotoPage(kOutletPage, false, false); }});
    steps.push_back({"outlet_page_shown", page_shown(kOutletPage), {}});
    steps.push_back({"beenden", [&] { return walker.Done && idle(); },
                     [] { QMetaObject::invokeMethod(menu_action(1, 11, 0), "trigger", Qt::QueuedConnection); }});
    append_end_refusing_save(steps);
    EXPECT_EQ(run_program("menu_walk", std::move(steps)), 0);
    EXPECT_TRUE(std::regex_match(dated, std::regex(R"(\d\d\.\d\d\.\d{4})"))) << "date \"" << dated << "\"";
    std::printf("menu entries walked: %zu German, %zu English\n", german, english);
    EXPECT_GT(german, 40u) << "the German menus are walked";
    EXPECT_GT(english, 30u) << "the English menus are walked";
    for (const std::string& f : walker.Faults) ADD_FAILURE() << f;
    for (const std::string& q : walker.Quiet) std::printf("does nothing here: %s\n", q.c_str());
    for (const std::string& d : walker.Disabled) std::printf("disabled here: %s\n", d.c_str());
    for (const std::string& r : walker.Replaced) std::printf("%s\n", r.c_str());
}

} // namespace
