// The roads that end or replace a changed project, in the started program:
// Beenden from the menu, the window's close box, Neues Projekt (page 23)
// and Projekt öffnen. Every answer of every question on each road is given
// once, with the project changed; afterwards the project is saved, or the
// user chose to drop it, or the program still runs with the change in
// place. Each question carries the title of the command that asked it.
#include "core/ids/page_ids.h"
#include "qt/qt_program_script.h"

#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>

using namespace vx::test::program_run;

namespace {

// End and CloseBox finish the program, while NewProject and Open leave it running with another
// project or page. This split decides which title a question must carry, which cases can share one
// run, and how the run is closed.
enum class TRoad { End, CloseBox, NewProject, Open };
// The questions, in the order a road asks them.
enum class TQuestion { EndProgram, SaveFirst, OtherUsersFile, SaveDialog, OpenDialog };
// The answer that is meant, not a physical key; press() turns it into key strokes that depend on
// how many answers the question has.
enum class TKey { Yes, No, Cancel, Escape };
// What must hold once the last answer of a case is given. After Stays the next case can follow in
// the same run; on the two ending roads any other outcome finishes the program.
enum class TOutcome {
    Stays,      // no window left open, the program runs with the change
    Dropped,    // the user chose to drop the change: the road went on
    Saved,      // the change went into a file of the user's own
};

struct TAnswer {
    TQuestion Question;
    TKey Key;
};
// One pass along a road: the answers stand in the order the questions appear, and What prefixes
// the names of the steps and the fault reports.
struct TRoadCase {
    const char* What;
    std::vector<TAnswer> Answers;
    TOutcome Outcome;
};
// All cases of one road, played one after another in a single start of the program; Name
// identifies that start.
struct TRoadRun {
    const char* Name;
    TRoad Road;
    std::vector<TRoadCase> Cases;
};

constexpr TAnswer kEndYes{TQuestion::EndProgram, TKey::Yes};
constexpr TAnswer kSaveYes{TQuestion::SaveFirst, TKey::Yes};
constexpr TAnswer kOtherYes{TQuestion::OtherUsersFile, TKey::Yes};

// The answers before the question the road ends in, for the roads that
// end the program and for those that replace the project.
std::vector<TRoadCase> ways_back(bool endQuery)
{
    // The answers that lead up to the save question: Yes to the end query on the ending roads,
    // nothing on the others.
    std::vector<TAnswer> pre;
    if (endQuery) pre.push_back(kEndYes);
    // Works on a copy of the prefix, so the calls do not affect each other. With the end query, a
    // cancelled save question becomes EndProgram Yes, then SaveFirst Cancel.
    const auto with = [&pre](std::vector<TAnswer> more) {
        std::vector<TAnswer> all = pre;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    std::vector<TRoadCase> cases;
    if (endQuery) {
        // These two stop at the very first question and so take no prefix. They make seven ways
        // back with the end query against five without it.
        cases.push_back({"end refused", {{TQuestion::EndProgram, TKey::No}}, TOutcome::Stays});
        cases.push_back({"end query escaped", {{TQuestion::EndProgram, TKey::Escape}}, TOutcome::Stays});
    }
    cases.push_back({"save question cancelled", with({{TQuestion::SaveFirst, TKey::Cancel}}), TOutcome::Stays});
    cases.push_back({"save question escaped", with({{TQuestion::SaveFirst, TKey::Escape}}), TOutcome::Stays});
    cases.push_back({"own name refused", with({kSaveYes, {TQuestion::OtherUsersFile, TKey::No}}), TOutcome::Stays});
    cases.push_back({"own name escaped", with({kSaveYes, {TQuestion::OtherUsersFile, TKey::Escape}}), TOutcome::Stays});
    cases.push_back({"save dialog cancelled", with({kSaveYes, kOtherYes, {TQuestion::SaveDialog, TKey::Cancel}}),
                     TOutcome::Stays});
    return cases;
}

std::vector<TRoadRun> road_runs()
{
    std::vector<TRoadRun> runs;
    TRoadRun end{"exit_end", TRoad::End, ways_back(true)};
    // The case that ends the program has to stand last, as nothing can be played after it. That
    // leaves room for one such case per ending road: dropping is tried from the menu, saving from
    // the close box.
    end.Cases.push_back({"dropped", {kEndYes, {TQuestion::SaveFirst, TKey::No}}, TOutcome::Dropped});
    runs.push_back(end);
    TRoadRun box{"exit_closebox", TRoad::CloseBox, ways_back(true)};
    box.Cases.push_back(
        {"saved", {kEndYes, kSaveYes, kOtherYes, {TQuestion::SaveDialog, TKey::Yes}}, TOutcome::Saved});
    runs.push_back(box);
    for (TRoadRun run : {TRoadRun{"exit_new", TRoad::NewProject, ways_back(false)},
                         TRoadRun{"exit_open", TRoad::Open, ways_back(false)}}) {
        // The replacing roads survive both outcomes, so saved and dropped follow each other in one
        // run.
        std::vector<TAnswer> saved = {kSaveYes, kOtherYes, {TQuestion::SaveDialog, TKey::Yes}};
        std::vector<TAnswer> dropped = {{TQuestion::SaveFirst, TKey::No}};
        // On the Open road the file dialog comes up once the old project is dealt with. It is
        // cancelled, so no other project is loaded.
        if (run.Road == TRoad::Open) {
            saved.push_back({TQuestion::OpenDialog, TKey::Cancel});
            dropped.push_back({TQuestion::OpenDialog, TKey::Cancel});
        }
        run.Cases.push_back({"saved", saved, TOutcome::Saved});
        run.Cases.push_back({"dropped", dropped, TOutcome::Dropped});
        runs.push_back(run);
    }
    return runs;
}

// The title a question of the road must carry (code page 1252).
std::string expected_title(TRoad road, TQuestion q)
{
    // This question belongs to the save command and carries its title whichever road led there.
    if (q == TQuestion::OtherUsersFile) return "Projekt speichern";
    switch (road) {
    case TRoad::End:
    case TRoad::CloseBox: return "Programm beenden";
    case TRoad::NewProject: return "Neues Projekt";
    // The literal is split after \xF6 because the "f" that follows is a hex digit.
    case TRoad::Open: return "Projekt \xF6" "ffnen";
    }
    return {};
}
// The catalogue message the question asks, up to its first placeholder.
std::string expected_text_start(TQuestion q)
{
    // The last number also stands for every remaining value, but the two file dialogs do not come
    // here: add_case handles them before it compares texts.
    const std::int64_t id = q == TQuestion::EndProgram ? 10080 : q == TQuestion::SaveFirst ? 10020 : 10900;
    const std::string text = f_MeldText(id);
    // Without a placeholder find() gives npos and the whole text is kept.
    return text.substr(0, text.find("%%"));
}

// Null when no modal window is open and also when the modal one is not a file dialog, so steps can
// use it as a waiting condition.
QFileDialog* file_dialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

// Return takes the first answer, one Tab leads to the second and two Tabs to the third. A question
// without a third answer has no button for Cancel, so Escape stands in for it. A change in the
// buttons' tab order would make this give the wrong answers.
void press(TKey key, bool threeAnswers)
{
    switch (key) {
    case TKey::Yes: post_key(Qt::Key_Return, "\r"); break;
    case TKey::No:
        post_key(Qt::Key_Tab, "\t");
        post_key(Qt::Key_Return, "\r");
        break;
    case TKey::Cancel:
        if (threeAnswers) {
            post_key(Qt::Key_Tab, "\t");
            post_key(Qt::Key_Tab, "\t");
            post_key(Qt::Key_Return, "\r");
        } else {
            post_key(Qt::Key_Escape);
        }
        break;
    case TKey::Escape: post_key(Qt::Key_Escape); break;
    }
}

// The chimney height of the project, raised by the test as the user does.
double& edited_height() { return EDaten.AKGeoE[1].HX.Value; }

class ExitRoads : public XvfbProgram {
protected:
    // Collected while the steps run inside the program; drive() reports them as test failures
    // after the program has ended, then empties the list.
    std::vector<std::string> faults;
    // Read from the project by the "start" step. The case steps are built before that, so they
    // reach it through this and must not capture its value, which is still 0 then.
    double height0 = 0.0;

    void fault(const std::string& where, const std::string& what) { faults.push_back(where + ": " + what); }

    // The queued call runs from the event loop after the step has returned, so a modal question
    // opened by the action does not hold the step up. A missing action is passed over silently;
    // the steps therefore wait for the action to exist first.
    static void trigger_menu(int k, int j, int i)
    {
        if (QAction* a = menu_action(k, j, i)) QMetaObject::invokeMethod(a, "trigger", Qt::QueuedConnection);
    }

    // Only appends steps, each with a name, a condition to wait for and an action; nothing is
    // played here. The lambdas run later and so copy the answer, the case and the names instead of
    // referring to the loop's variables.
    void add_case(std::vector<TStep>& steps, TRoad road, const TRoadCase& c, const std::string& original)
    {
        const std::string at = c.What;
        steps.push_back({at + "_edit", [] { return idle(); },
                         [this] {
                             // Set from the starting value and not added to the present one, so
                             // repeated cases do not pile up: each leaves height0 + 2.0, the
                             // figure compared later. The flags are set again because the case
                             // before may have cleared them.
                             edited_height() = height0 + 2.0;
                             ProjectModified = true;
                             ProjectAutoSaved = false;
                         }});
        switch (road) {
        case TRoad::End:
            steps.push_back({at + "_beenden", [] { return idle() && menu_action(1, 11, 0); },
                             [] { trigger_menu(1, 11, 0); }});
            break;
        case TRoad::CloseBox:
            // postEvent takes ownership of the event, which must therefore come from the heap. The
            // main window handles it from the event loop after the step is over.
            steps.push_back({at + "_close_box", [] { return idle(); },
                             [] { QCoreApplication::postEvent(view(main_form()), new QCloseEvent); }});
            break;
        case TRoad::NewProject:
            steps.push_back({at + "_page_23", [] { return idle() && menu_action(3, 1, 0); },
                             [] { trigger_menu(3, 1, 0); }});
            steps.push_back({at + "_new_button", page_shown(23), [this, at] {
                                 TvxForm* f = f_PageHostForm(page_id::NewProject);
                                 // The button is found by its row's link id among rows 1 to Used.
                                 // If none is there a fault is noted, which names the cause when
                                 // the questions then fail to appear.
                                 for (int i = 1; i <= f->Rows.Used; ++i)
                                     if (f->Rows[i].LinkId == 2110 && f->Rows[i].OptionButton()) {
                                         post_click(view(f->Rows[i].OptionButton()));
                                         return;
                                     }
                                 fault(at, "page 23 has no new-project button");
                             }});
            break;
        case TRoad::Open:
            steps.push_back({at + "_open", [] { return idle() && menu_action(5, 1, 1); },
                             [] { trigger_menu(5, 1, 1); }});
            break;
        }
        for (const TAnswer& a : c.Answers) {
            const bool dialog = a.Question == TQuestion::SaveDialog || a.Question == TQuestion::OpenDialog;
            // File dialogs are accepted or escaped, so every answer other than Yes is sent as
            // Escape. They skip the title and text checks further down.
            if (dialog) {
                const bool save = a.Question == TQuestion::SaveDialog;
                steps.push_back({at + (save ? "_save_dialog" : "_open_dialog"),
                                 [save] {
                                     // The accept mode tells the two dialogs apart, so a save step
                                     // cannot act on the open dialog or the other way round.
                                     QFileDialog* d = file_dialog();
                                     return d && (d->acceptMode() == QFileDialog::AcceptSave) == save;
                                 },
                                 [a] { press(a.Key == TKey::Yes ? TKey::Yes : TKey::Escape, false); }});
                // A file of that name from an earlier answer is replaced.
                if (save && a.Key == TKey::Yes)
                    steps.push_back({at + "_replace",
                                     [] {
                                         // True as soon as the save dialog is no longer the active
                                         // modal window, whether a replace question has come up or
                                         // the file was simply written. In the second case the
                                         // action finds no message box and does nothing.
                                         QFileDialog* d = file_dialog();
                                         return !d || d->acceptMode() != QFileDialog::AcceptSave;
                                     },
                                     [] {
                                         if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                                             post_click(box->button(QMessageBox::Yes));
                                     },
                                     true});
                continue;
            }
            steps.push_back({at + "_question", [] { return meld_waiting(); }, [this, a, road, at] {
                                 const auto& m = vx::gTexts.MeldRec;
                                 // A wrong title or text is noted but the key is still pressed, so
                                 // the road goes on and one run can report several faults. The
                                 // strings are compared in code page 1252 and converted only for
                                 // the report.
                                 if (m.title != expected_title(road, a.Question))
                                     fault(at, "question titled \"" + vx::cp1252_to_utf8(m.title) + "\"");
                                 if (m.text.rfind(expected_text_start(a.Question), 0) != 0)
                                     fault(at, "asked \"" + vx::cp1252_to_utf8(m.text) + "\"");
                                 // Only the save question has a third answer. The same value
                                 // checks that the back button shows exactly then, and tells
                                 // press() whether Cancel has a button.
                                 const bool three = a.Question == TQuestion::SaveFirst;
                                 const bool backShown = MeldForm->BackButton.Visible();
                                 if (backShown != three) fault(at, "the way back is offered wrongly");
                                 press(a.Key, three);
                             }});
        }
        const bool ends = road == TRoad::End || road == TRoad::CloseBox;
        // Left out when an ending road has dropped or saved: the program is finishing, and an idle
        // state to check would not come.
        if (c.Outcome == TOutcome::Stays || !ends) {
            steps.push_back({at + "_after", [] { return idle(); },
                             [this, c, road, at, original] {
                                 if (c.Outcome == TOutcome::Stays) {
                                     if (!ProjectModified) fault(at, "the project no longer counts as changed");
                                     // An exact comparison of doubles is right here, as the value
                                     // was set by the same sum and must not have been touched
                                     // since.
                                     if (edited_height() != height0 + 2.0) fault(at, "the change is gone");
                                     if (slurp(project) != original) fault(at, "the file was touched");
                                     if (road == TRoad::NewProject && f_CurrentPageNo() != page_id::NewProject)
                                         fault(at, "page 23 was left");
                                 } else if (road == TRoad::NewProject) {
                                     // Leaving page 23 is the sign that the new project was begun.
                                     // For Open no such check is made after saving or dropping;
                                     // there the files tell the outcome after the run.
                                     if (f_CurrentPageNo() == page_id::NewProject) fault(at, "the new project was not begun");
                                     // Saved or dropped, the old project's changes are not the new one's.
                                     if (ProjectModified) fault(at, "the untouched new project counts as changed");
                                 }
                             }});
        }
    }

    // The road's run in a fresh home (the user's name is asked first).
    void drive_road(TRoad road)
    {
        bool found = false;
        for (const TRoadRun& run : road_runs())
            if (run.Road == road) {
                drive(run);
                found = true;
            }
        // Without this a road missing from the table would play nothing and still pass.
        EXPECT_TRUE(found);
    }

    // The program's run on the road's cases, and what the files hold after.
    void drive(const TRoadRun& run)
    {
        SCOPED_TRACE(run.Name);
        // Read before the program starts; the file must still have these very bytes after each
        // refused case and after the run.
        const std::string original = slurp(project);
        std::vector<TStep> steps = {login_step(), privacy_notice_step()};
        // Comes after the login and the notice and before the first case, so the height is the
        // loaded project's own, before any edit.
        steps.push_back({"start", [] { return idle(); }, [this] { height0 = edited_height(); }});
        for (const TRoadCase& c : run.Cases) add_case(steps, run.Road, c, original);
        const bool ends = run.Road == TRoad::End || run.Road == TRoad::CloseBox;
        // The replacing roads leave the program running, so the run closes the main window itself
        // and appends the steps that refuse the save.
        if (!ends) {
            steps.push_back({"end", [] { return idle(); },
                             [] { QCoreApplication::postEvent(view(main_form()), new QCloseEvent); }});
            append_end_refusing_save(steps);
        }
        // The steps are moved in, so the vector must not be used afterwards. Faults are reported
        // only once the program has returned.
        EXPECT_EQ(run_program(run.Name, std::move(steps)), 0);
        for (const std::string& f : faults) ADD_FAILURE() << run.Name << ": " << f;
        faults.clear();

        // True for every road but End, whose cases never save; for that road a file under the
        // user's name is itself a failure.
        const bool savedCase = std::any_of(run.Cases.begin(), run.Cases.end(),
                                           [](const TRoadCase& c) { return c.Outcome == TOutcome::Saved; });
        EXPECT_EQ(slurp(project), original) << "the other user's file is never overwritten";
        std::string own;
        // Searches the whole tree under the root by file name, so the folder the save dialog chose
        // does not matter.
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.path().filename() == "Projekt - MEIER.vbq") own = e.path().string();
        if (savedCase) {
            ASSERT_FALSE(own.empty()) << "Yes saves under the user's own name";
            // The height of the finished run may still be in memory. Clearing it first makes sure
            // that the value compared below comes from the file.
            vx::reset_all_state();
            ASSERT_TRUE(f_LoadFile(own, static_cast<char>(45), false));
            EXPECT_DOUBLE_EQ(edited_height(), height0 + 2.0) << "the saved file holds the change";
            fs::remove(own);
        } else {
            EXPECT_TRUE(own.empty()) << "nothing was saved: " << own;
        }
    }
};

// Every answer of every question on one road, with the project changed;
// one road a test, so that the roads can run side by side.
TEST_F(ExitRoads, EndFromTheMenuSavesDropsByChoiceOrKeepsTheProgramRunning)
{
    // Eight cases in one start: the seven ways back, then the drop that ends the program.
    drive_road(TRoad::End);
}
TEST_F(ExitRoads, TheWindowsCloseBoxSavesDropsByChoiceOrKeepsTheProgramRunning)
{
    drive_road(TRoad::CloseBox);
}
TEST_F(ExitRoads, NewProjectSavesDropsByChoiceOrKeepsTheOldProject)
{
    drive_road(TRoad::NewProject);
}
TEST_F(ExitRoads, OpenProjectSavesDropsByChoiceOrKeepsTheOldProject)
{
    // Seven cases in one start: five ways back, then saving and dropping, each followed by a
    // cancelled open dialog.
    drive_road(TRoad::Open);
}

} // namespace
