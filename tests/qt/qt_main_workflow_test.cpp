// The main piece of work as a user does it in the started program's real
// windows: a new project from the start page, a heat generator chosen from
// the catalogue by keys, a connecting piece and a chimney given their sizes,
// "check and calculate", the result page, the project saved through the
// file dialog, the printout into a PDF file, a new project and the saved
// file opened again. Every step is saved as a whole-screen picture under
// build/screens/ (run "x99b").
#include "core/ids/page_ids.h"
#include "qt/qt_program_script.h"
#include "qt/qt_command.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "shell/project/current_items.h"
#include "texts/lists/element_lists.h"
#include "ui/progress.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include <algorithm>
#include <set>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vx::test::program_run;

namespace {

// A picture of one colour shows nothing a user could read.
bool one_colour(const std::string& file)
{
    const QImage image(QString::fromStdString(file));
    if (image.isNull()) return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first) return false;
    return true;
}

// The widgets of the windows shown: no text a user must not read.
void widget_text_faults(std::vector<std::string>& faults, const std::string& when)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        for (QWidget* w : all) {
            if (!w->isVisible()) continue;
            QStringList texts{w->windowTitle(), w->toolTip()};
            if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
            if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
            if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->text();
            for (const QString& t : texts)
                if (unreadable_text(vx::utf8_to_cp1252(t.toStdString())))
                    faults.push_back(when + ": \"" + t.toStdString() + "\"");
        }
    }
}

// The row of the page shown with the id its info text is kept under (the
// `nth` of them, counted from 1, where parts of a page share their rows).
TMV* row_with_id(int page, std::int32_t id, int nth = 1)
{
    TvxForm* f = f_PageHostForm(page);
    for (int i = 1; f && f->Visible() && f->PageNo == page && i <= f->Rows.Used; ++i)
        if (f->Rows[i].RowVisible && f->Rows[i].InfoIds[1] == id && --nth == 0) return &f->Rows[i];
    return nullptr;
}

THauptButton* button_with_action(int action)
{
    for (int i = 1; i <= 50; ++i) {
        THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
        if (b && b->Visible() && b->Action == action && view(b) && view(b)->isVisible()) return b;
    }
    return nullptr;
}

// What the walk met that a user would see as wrong.
struct TWalk {
    std::vector<std::string> Faults;
    TMV* Row = nullptr; // the row being entered
    std::string Expected; // the message the next step waits for, by its start
};

// A message nobody asked for ends the walk at once with its text.
std::function<bool()> without_surprise(std::function<bool()> ready, const char* step)
{
    return [ready, step] {
        if (meld_waiting()) {
            std::fprintf(stderr, "main workflow, step %s: unexpected message \"%s\"\n", step,
                         vx::cp1252_to_utf8(vx::gTexts.MeldRec.text).c_str());
            std::fflush(stderr);
            std::_Exit(5);
        }
        return ready();
    };
}

} // namespace

TEST_F(XvfbProgram, MainWorkflowFromANewProjectToTheSavedPrintedAndReopenedFile)
{
    TWalk walk;
    const auto on_page = [](int page) {
        return [page] {
            TvxForm* f = f_PageHostForm(page);
            return idle() && f && f->Visible() && f->PageNo == page;
        };
    };
    // A page the walk looks at in front: its step waits until the window
    // system has made it the active window.
    const auto in_front = [](int page) { return page_in_front(page); };
    // Every page: shown in front, inside the screen, readable.
    // (The window that had the keys before a closed notice is not made
    // active again on a server without a window manager: `active` false.)
    const auto look_at = [&walk](int page, bool active = true) {
        check_shown_page(walk.Faults, page);
        if (active) expect_page_in_front(walk.Faults, page);
        widget_text_faults(walk.Faults, "page " + std::to_string(page));
    };
    std::vector<TStep> steps;
    const auto add = [&steps](const char* name, std::function<bool()> ready, std::function<void()> act) {
        steps.push_back({name, without_surprise(std::move(ready), name), std::move(act)});
    };
    // A selection row entered by a click, its list opened with F2, the
    // line that shows `wanted` (the last line when empty) reached with the
    // arrow keys and chosen with Return.
    const auto choose_by_keys = [&](const char* name, int page, std::int32_t id, std::string wanted) {
        add(name, on_page(page), [&walk, page, id] {
            walk.Row = row_with_id(page, id);
            if (!walk.Row) {
                walk.Faults.push_back(std::to_string(page) + ": no row " + std::to_string(id));
                return;
            }
            post_click(row_widget(*walk.Row));
        });
        add("row_entered", [&walk] { return idle() && (!walk.Row || f_ActiveElement() == walk.Row); },
            [&walk] {
                if (!walk.Row) return;
                if (QWidget* drop = view(walk.Row->DropButton()); drop && drop->isVisible()) post_click(drop);
                else post_key(Qt::Key_F2);
            });
        add("list_open", [&walk] { return !walk.Row || (walk.Row->Dropped && walk.Row->DropListBox()); },
            [&walk, page, id, wanted] {
                if (!walk.Row) return;
                const TvxMultiEditItemList& items = walk.Row->Items;
                int to = items.Count() - 1;
                if (!wanted.empty()) {
                    to = -1;
                    const std::string w = vx::utf8_to_cp1252(wanted);
                    for (int i = 0; i < items.Count() && to < 0; ++i)
                        for (int c = 0; c <= 2; ++c)
                            if (items.f_Item(i).Column[c].find(w) != std::string::npos) to = i;
                }
                if (to < 0) {
                    walk.Faults.push_back(std::to_string(page) + ": row " + std::to_string(id) + " offers no \"" +
                                          wanted + "\"");
                    to = 0;
                }
                // The arrow keys pass over the separator lines; from no line
                // the first Down goes to the first.
                const auto line = [&items](int i) {
                    const double v = items.f_Item(i).Value;
                    return !f_IsRowMinus2('A', v) && !f_IsRowMinus3('A', v);
                };
                const int at = walk.Row->DropListBox()->ItemIndex();
                for (int i = at; i < to; ++i)
                    if (line(i + 1)) post_key(Qt::Key_Down);
                for (int i = std::max(at, 0); i > to; --i)
                    if (line(i - 1)) post_key(Qt::Key_Up);
                post_key(Qt::Key_Return, "\r");
            });
    };
    steps.push_back(login_step());
    steps.push_back(privacy_notice_step());
    add("start_page", in_front(16), [&] {
        look_at(16);
        TvxForm* f = f_PageHostForm(page_id::Start);
        for (int i = 1; i <= f->Rows.Used; ++i)
            if (f->Rows[i].LinkId == 2110 && f->Rows[i].OptionButton()) {
                post_click(view(f->Rows[i].OptionButton()));
                return;
            }
        walk.Faults.push_back("16: no new-project button");
    });
    add("new_project", [] { return idle() && button_of_page(61) && page_form() && QApplication::activeWindow() == view(page_form()); }, [&] {
        if (TvxForm* f = page_form()) look_at(f->PageNo);
        EXPECT_FALSE(ProjectModified) << "a new project starts unmodified";
        post_click(view(button_of_page(61)));
    });
    choose_by_keys("page_61", 61, 6010, "Gas-Gebl\u00e4sebrenner");
    choose_by_keys("category_chosen", 61, 6020, "");
    add("maker_chosen", in_front(61), [&] {
        look_at(61);
        EXPECT_TRUE(ProjectModified) << "the first edit marks the project";
    });
    choose_by_keys("page_61_type", 61, 6030, "30 kW");
    add("type_chosen", in_front(61), [&] {
        look_at(61);
        if (THauptButton* b = button_of_page(87)) post_click(view(b));
        else walk.Faults.push_back("no tool button of the connecting piece");
    });
    // A number typed into the row entered by a click, Return takes it over.
    const auto type_into = [&](const char* name, int page, std::int32_t id, std::string text, int nth = 1) {
        add(name, in_front(page), [&walk, &look_at, page, id, nth] {
            look_at(page);
            walk.Row = row_with_id(page, id, nth);
            if (!walk.Row) walk.Faults.push_back(std::to_string(page) + ": no row " + std::to_string(id));
            else post_click(row_widget(*walk.Row));
        });
        add("row_entered", [&walk] { return idle() && (!walk.Row || f_ActiveElement() == walk.Row); },
            [&walk, text] {
                if (!walk.Row) return;
                post_text(text);
                post_key(Qt::Key_Return, "\r");
            });
    };
    type_into("page_87", 87, 8210, "100");
    add("diameter_typed", in_front(87), [&] {
        look_at(87);
        if (THauptButton* b = button_of_page(95)) post_click(view(b));
        else walk.Faults.push_back("no tool button of the connecting piece's geometry");
    });
    type_into("page_95", 95, 8705, "2,5");
    add("length_typed", in_front(95), [&] {
        look_at(95);
        if (THauptButton* b = button_of_page(103)) post_click(view(b));
        else walk.Faults.push_back("no tool button of the chimney");
    });
    choose_by_keys("page_103", 103, 8020, "");
    choose_by_keys("chimney_maker_chosen", 103, 8050, "WS 200");
    // The shaft around the flue pipe, wide enough for its ring gap.
    type_into("chimney_type_chosen", 103, 8210, "200", 2);
    add("shaft_typed", in_front(103), [&] {
        look_at(103);
        if (THauptButton* b = button_of_page(113)) post_click(view(b));
        else walk.Faults.push_back("no tool button of the chimney's geometry");
    });
    type_into("page_113", 113, 8700, "9");
    add("height_typed", in_front(113), [&] {
        look_at(113);
        if (THauptButton* b = button_with_action(23)) post_click(view(b));
        else walk.Faults.push_back("no calculate button");
    });
    std::vector<std::string> results, reopenedResults;
    // The main tables of the result types as the result page reads them:
    // label, grade and every cell of each row.
    const auto result_texts = [] {
        std::vector<std::string> out;
        for (int t = 0; t <= 3; ++t) {
            if (!f_ResultTypeActive(t)) continue;
            for (const auto& r : vx::read_result_rows(ResultLists[t][0], {vx::ResultMedium::Screen, f_LineHeight(), 1.0})) {
                std::string line = r.Kind + "|" + r.Grade + "|" + r.Label;
                for (const std::string& c : r.Cells) line += "|" + c;
                out.push_back(vx::cp1252_to_utf8(line));
            }
        }
        return out;
    };
    const auto file_dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; };
    std::string savedAs;
    bool graded = false;
    // The calculation's notice that the check after the run found warnings
    // (the walk leaves the installation room as a new project has it) is read
    // and confirmed with Return.
    const auto notice_shown = [] { return MeldForm && MeldForm->Visible() && view(MeldForm.get()) && view(MeldForm.get())->isVisible(); };
    std::string notice;
    add("calculation_notice", [&] { return on_page(125)() && notice_shown(); }, [&] {
        notice = vx::cp1252_to_utf8(MeldForm->TextLabel.Caption());
        widget_text_faults(walk.Faults, "calculation notice");
        post_key(Qt::Key_Return, "\r");
    });
    add("result_page", [&] { return on_page(125)() && !notice_shown(); }, [&] {
        look_at(125, false);
        graded = ResultsValid != 0;
        results = result_texts();
        if (THauptButton* b = button_with_action(46)) post_click(view(b));
        else walk.Faults.push_back("no save button");
    });
    add("save_dialog", file_dialog, [] {
        post_text("walk");
        post_key(Qt::Key_Return, "\r");
    });
    bool modifiedAfterSave = true;
    add("saved", [] { return idle() && !ProjectFileName.Text.empty(); }, [&] {
        modifiedAfterSave = ProjectModified;
        savedAs = ProjectFileName.Text;
        if (THauptButton* b = button_of_page(162)) post_click(view(b));
        else walk.Faults.push_back("no tool button of the print page");
    });
    // The printout as a PDF file: the PDF printer chosen by keys, the print
    // button pressed, the file named in its dialog.
    choose_by_keys("page_162", 162, 9100, "PDF");
    add("pdf_printer_chosen", in_front(162), [&] {
        look_at(162);
        TMV* print = row_with_id(162, 9060);
        if (print && print->OptionButton()) post_click(view(print->OptionButton()));
        else walk.Faults.push_back("162: no print button");
    });
    // The print dialog (shown as the user's settings ask) shows the PDF
    // printer with its file; the file is named there and printed with Return.
    const std::string pdf = home + "/walk.pdf";
    add("print_dialog", [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto* file = QApplication::activeModalWidget()->findChild<QLineEdit*>("filename");
            if (!file || !file->isEnabled()) walk.Faults.push_back("print dialog: no file for the PDF printer");
            else file->setText(QString::fromStdString(pdf));
            post_key(Qt::Key_Return, "\r");
        });
    add("printed", [&] { return idle() && !f_ProgressActive() && fs::exists(pdf) && fs::file_size(pdf) > 0; }, [&] {
        if (THauptButton* b = button_of_page(23)) post_click(view(b));
        else walk.Faults.push_back("no new-project button");
    });

    add("new_project_page", in_front(23), [&] {
        look_at(23);
        TvxForm* f = f_PageHostForm(page_id::NewProject);
        for (int i = 1; i <= f->Rows.Used; ++i)
            if (f->Rows[i].LinkId == 2110 && f->Rows[i].OptionButton()) {
                post_click(view(f->Rows[i].OptionButton()));
                return;
            }
        walk.Faults.push_back("23: no new-project button");
    });
    // The printout may have written its values into the project (the surface
    // temperature): the new project then offers to save it; Tab to "No" and
    // Return leave the saved file as it is.
    steps.push_back({"save_offered_for_new", [] { return meld_waiting() || (idle() && ProjectFileName.Text.empty()); },
                     [] {
                         if (!meld_waiting()) return;
                         post_key(Qt::Key_Tab, "\t");
                         post_key(Qt::Key_Return, "\r");
                     }});
    add("second_new_project", [] { return idle() && ProjectFileName.Text.empty() && button_with_action(45); }, [&] {
        post_click(view(button_with_action(45)));
    });
    // The flag stays as the print page left it while the new project came
    // (it changes only on project pages): the open offers to save first.
    steps.push_back({"save_offered_for_open", [&] { return meld_waiting() || file_dialog(); }, [] {
                         if (!meld_waiting()) return;
                         post_key(Qt::Key_Tab, "\t");
                         post_key(Qt::Key_Return, "\r");
                     }});
    add("open_dialog", file_dialog, [] {
        post_text("walk.vbq");
        post_key(Qt::Key_Return, "\r");
    });
    add("reopened", [&] { return idle() && !savedAs.empty() && ProjectFileName.Text == savedAs; }, [&] {
        if (THauptButton* b = button_with_action(23)) post_click(view(b));
    });
    add("calculation_notice_again", [&] { return on_page(125)() && notice_shown(); },
        [] { post_key(Qt::Key_Return, "\r"); });
    add("result_page_again", [&] { return on_page(125)() && !notice_shown(); }, [&] {
        look_at(125, false);
        reopenedResults = result_texts();
        QCoreApplication::postEvent(view(main_form()), new QCloseEvent);
    });
    steps.push_back({"end_query", [] { return meld_waiting(); }, [] { post_key(Qt::Key_Return, "\r"); }});

    vx::reset_all_state();
    TScript script("x99b", std::move(steps));
    std::string a0 = prog + "vorbex";
    char* argv[] = {a0.data(), nullptr};
    EXPECT_EQ(vx::program_main(1, argv), 0);
    EXPECT_TRUE(script.Finished()) << "the program ended before its script";
    for (const std::string& f : walk.Faults) std::fprintf(stderr, "main workflow: %s\n", f.c_str());
    EXPECT_EQ(walk.Faults, std::vector<std::string>{});
    for (const std::string& shot : script.Shots) EXPECT_FALSE(one_colour(shot)) << shot;
    EXPECT_TRUE(graded) << "the result page shows the conditions with their grades";
    EXPECT_NE(notice.find("Strg+F8"), std::string::npos) << "the notice leads to the check page: " << notice;
    EXPECT_FALSE(results.empty());
    // The chimney's products all carry the wet class, so the project runs wet
    // on both sides of the save and its temperature condition is compared too.
    EXPECT_TRUE(std::ranges::any_of(results, [](const std::string& r) {
        return r.find("|Temperaturbedingung|") != std::string::npos;
    })) << "the results show the temperature condition";
    EXPECT_EQ(reopenedResults, results) << "the reopened project computes the same results";
    EXPECT_EQ(reopenedResults.size(), results.size());
    EXPECT_NE(savedAs.find("walk"), std::string::npos) << savedAs;
    EXPECT_FALSE(modifiedAfterSave) << "a saved project counts as unmodified";
    // What the printout says: the project, the heat generator's type and the
    // conditions with their grades.
    const std::string text = vx::test::command_output("pdftotext -layout '" + pdf + "' -");
    for (const char* wanted : {"Projekt walk", "Gebl\u00e4sebrenner 30 kW", "WS 200 \u00dcberdruck", "Druckbedingung",
                               "Unterdruckbedingung", "Temperaturbedingung", "+++"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " not in the printout:\n" << text.substr(0, 3000);
}

// --- The program as `make run` starts it ----------------------------------
// The started program is another process on the same X server: its windows
// are found, closed and answered through the X protocol, as a desktop does.
namespace x11 {
struct TWindow {
    unsigned long Id = 0;
    std::string Title;
    int Width = 0;
};
bool open();
void close();
std::vector<TWindow> shown_windows_of(long pid);
// Whether the window (or one inside it) holds the keyboard focus: the
// program gives it to a window once the window takes keys.
bool has_focus(unsigned long window);
void send_close(unsigned long window);
// Keys by their names ("Return", "Tab", "m") to the window, given the focus.
void send_keys(unsigned long window, const std::vector<std::string>& keys);
} // namespace x11

namespace {

bool child_ended(pid_t pid, int& status)
{
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

// Waits up to `seconds` for the condition, letting this process's own
// events run.
bool wait_for(const std::function<bool()>& condition, int seconds)
{
    for (int i = 0; i < seconds * 20; ++i) {
        if (condition()) return true;
        QCoreApplication::processEvents();
        ::usleep(50000);
    }
    return condition();
}

std::string titles(const std::vector<x11::TWindow>& windows)
{
    std::string out;
    for (const x11::TWindow& w : windows) out += "\"" + w.Title + "\" ";
    return out;
}

} // namespace

// `make run` on a display: the built program on the bundled example opens
// its main window, the graphics window and the start page; it ends through
// the main window's close query, answered from the keyboard, with exit code 0.
TEST_F(XvfbProgram, MakeRunOpensTheExampleInItsWindowsAndEndsThroughTheCloseQuery)
{
    ASSERT_TRUE(x11::open());
    const std::string exe = VX_PROGRAM_BINARY;
    ASSERT_TRUE(fs::exists(exe)) << "build the program first";
    std::vector<std::string> args = {exe, std::string(VX_PROG_DIR_BUILT) + "/Beispielprojekt.vbq"};
    // The example stays as it is: the program gets a copy of it under the
    // same name in its own program folder.
    fs::remove(prog + "Beispielprojekt.vbq");
    fs::copy_file(std::string(VX_PROG_DIR_BUILT) + "/Beispielprojekt.vbq", prog + "Beispielprojekt.vbq");
    args[1] = prog + "Beispielprojekt.vbq";
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    bool ended = false;
    const auto shown = [pid] { return x11::shown_windows_of(pid); };
    const auto answer = [&](const std::vector<std::string>& keys) {
        const std::vector<x11::TWindow> w = shown();
        if (!w.empty()) x11::send_keys(w.back().Id, keys);
    };
    // A fresh home: the user's name is asked first (in the system's
    // language), then the privacy notice.
    const auto topmost_is = [&](const char* title) {
        const std::vector<x11::TWindow> w = shown();
        return !w.empty() && w.back().Title.find(title) != std::string::npos;
    };
    ASSERT_TRUE(wait_for([&] { return topmost_is("Anmeldung") || topmost_is("Login") || (ended = child_ended(pid, status)); }, 30))
        << "no login window";
    ASSERT_FALSE(ended) << "the program ended at once";
    // Typed once the program has given its dialog the focus.
    const auto topmost_has_focus = [&] {
        const std::vector<x11::TWindow> w = shown();
        return !w.empty() && x11::has_focus(w.back().Id);
    };
    wait_for(topmost_has_focus, 10);
    answer({"m", "e", "i", "e", "r", "Return"});
    // The start: main window, graphics window and the start page.
    // Started: no message waits (the topmost window is not one), and the
    // main window, the graphics window and the start page are up, the
    // main window naming the example (the project is open). A message
    // that comes up after the start page (on a busy machine the privacy
    // notice can follow it) is answered as a user answers it.
    const auto started = [&] {
        const std::vector<x11::TWindow> w = shown();
        return w.size() >= 3 && w.back().Title.find("Information") == std::string::npos &&
               titles(w).find("vorbex [Beispielprojekt]") != std::string::npos;
    };
    for (int i = 0; i < 20 && !wait_for(started, 3); ++i)
        if (shown().size() < 3 || topmost_is("Information")) answer({"Return"});
    const std::vector<x11::TWindow> windows = shown();
    EXPECT_GE(windows.size(), 3u) << titles(windows);
    EXPECT_NE(titles(windows).find("vorbex [Beispielprojekt]"), std::string::npos)
        << "the main window names the example: " << titles(windows);
    const std::string shot = std::string(VX_BUILD_DIR) + "/screens/x99b_make_run.png";
    // Shot once the windows have been drawn: the screen shows more than its
    // background.
    wait_for([&] {
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(QString::fromStdString(shot), "PNG");
        return !one_colour(shot);
    }, 10);
    EXPECT_FALSE(one_colour(shot)) << shot;

    // The close of the main window (the widest), the end query confirmed
    // with Return; a save question is refused by Tab to "No" and Return.
    unsigned long mainWindow = 0;
    int widest = 0;
    for (const x11::TWindow& w : shown())
        if (w.Width > widest) {
            widest = w.Width;
            mainWindow = w.Id;
        }
    ASSERT_NE(mainWindow, 0u);
    x11::send_close(mainWindow);
    const std::size_t before = windows.size();
    ASSERT_TRUE(wait_for([&] { return shown().size() > before || (ended = child_ended(pid, status)); }, 10));
    ASSERT_FALSE(ended) << "the program ended without its close query";
    wait_for(topmost_has_focus, 10);
    answer({"Return"});
    if (!wait_for([&] { return (ended = child_ended(pid, status)); }, 5)) {
        answer({"Tab", "Return"});
        wait_for([&] { return (ended = child_ended(pid, status)); }, 10);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the program did not end";
    }
    x11::close();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Xlib last: its macros (KeyPress, None, Status, ...) would hide names above.
#include <dlfcn.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11 {
namespace {
Display* gDisplay = nullptr; // the test's own connection, open for one test
long property_long(Window w, const char* name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(gDisplay, w, XInternAtom(gDisplay, name, False), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        value = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return value;
}
std::string title_of(Window w)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(gDisplay, w, XInternAtom(gDisplay, "_NET_WM_NAME", False), 0, 256, False,
                           XInternAtom(gDisplay, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return title;
}
} // namespace

bool open()
{
    // A window that went away between the look and the event is no fault:
    // the next look finds the windows as they are.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    gDisplay = XOpenDisplay(nullptr);
    return gDisplay != nullptr;
}
void close()
{
    if (gDisplay) XCloseDisplay(gDisplay);
    gDisplay = nullptr;
}

// The viewable top-level windows of the process, the topmost last.
std::vector<TWindow> shown_windows_of(long pid)
{
    std::vector<std::pair<int, TWindow>> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(gDisplay, DefaultRootWindow(gDisplay), &root, &parent, &children, &count)) return {};
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(gDisplay, children[i], &a) || a.map_state != IsViewable) continue;
        if (property_long(children[i], "_NET_WM_PID") != pid) continue;
        found.push_back({a.width, {children[i], title_of(children[i])}});
    }
    if (children) XFree(children);
    std::vector<TWindow> out;
    for (auto& f : found) out.push_back({f.second.Id, f.second.Title, f.first});
    return out;
}

void send_close(unsigned long window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(gDisplay, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(gDisplay, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(gDisplay, window, False, NoEventMask, &e);
    XFlush(gDisplay);
}

bool has_focus(unsigned long window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(gDisplay, &focus, &revert);
    // The focus may rest on a window inside the top-level one.
    for (int depth = 0; focus != 0 && focus != PointerRoot && depth < 16; ++depth) {
        if (focus == window) return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(gDisplay, focus, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (parent == root) return false;
        focus = parent;
    }
    return false;
}

void send_keys(unsigned long window, const std::vector<std::string>& keys)
{
    // The keyboard as the X server's test extension gives it: to the window
    // with the input focus, which the program gives its waiting window.
    using TFake = int (*)(Display*, unsigned int, int, unsigned long);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    auto fake = xtst ? reinterpret_cast<TFake>(dlsym(xtst, "XTestFakeKeyEvent")) : nullptr;
    XSetInputFocus(gDisplay, window, RevertToParent, CurrentTime);
    for (const std::string& name : keys) {
        const unsigned int code = XKeysymToKeycode(gDisplay, XStringToKeysym(name.c_str()));
        if (fake) {
            fake(gDisplay, code, True, 0);
            fake(gDisplay, code, False, 0);
        }
        // In the server's order: the program reads each key after the one
        // before.
        XSync(gDisplay, False);
    }
    // The library stays: it hooked itself into the display's closing.
}
} // namespace x11
