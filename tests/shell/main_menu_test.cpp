// The main menu: the table's answers under several editions, languages and
// installations, the bar built from it (absent parents take no children),
// the refresh that changes states but never items, and the two roads of a
// click.
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "shell/window/main_menu.h"

#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/window/main_window.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace vx::widgets;

namespace {

class MainMenu : public ::testing::Test {
protected:
    TRecordingBackend backend;

    // A fresh program in the edition and language with heaters heat
    // generators on one strand, with its forms and the main window.
    void start(int edition, int language, int heaters)
    {
        vx::test::ProjectBuilder b;
        b.strand(heaters).finish();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        EditionCode = edition;
        UserCfg.Sprache.Code = language;
        UiVisible = true;
        P_CreateHostForms();
        P_CreateVCLForm();
        P_FillPageTable(true);
        P_CreateMainForm();
    }
    void TearDown() override { vx::reset_all_state(); }

    // Every item under the bar, depth first.
    static void walk(const TMenuItem* item, const std::function<void(const TMenuItem*)>& f)
    {
        f(item);
        for (const TMenuItem* c : item->Items) walk(c, f);
    }
    int items_in_bar()
    {
        int n = 0;
        for (const TMenuItem* t : HauptForm()->MainMenu.Items) walk(t, [&](const TMenuItem*) { ++n; });
        return n;
    }
    bool in_bar(const TMenuItem* wanted)
    {
        bool found = false;
        for (const TMenuItem* t : HauptForm()->MainMenu.Items)
            walk(t, [&](const TMenuItem* i) { found = found || i == wanted; });
        return found;
    }
};

TEST_F(MainMenu, TableAnswersUnderEditionsLanguagesAndInstallations)
{
    struct Context {
        const char* name;
        int edition, language, heaters;
    };
    const Context contexts[] = {
        {"standard German", 0, 1, 1},
        {"standard English", 0, 2, 1},
        {"edition 90 German one heater", 90, 1, 1},
        {"edition 90 German two heaters", 90, 1, 2},
        {"standard German two heaters", 0, 1, 2},
    };
    // Expected caption per context ("" = no item), with page and action.
    struct Row {
        int k, j, i;
        const char* caption[5];
        int page, action;
    };
    const Row rows[] = {
        {1, 0, 0, {"T1960", "T1960", "T1960", "T1960", "T1960"}, 0, 0},
        // The about page: a submenu in German outside the customer editions.
        {1, 6, 0, {"T1963", "T1963", "T1963", "T1963", "T1963"}, -1, 0},
        {1, 6, 1, {"T1963", "", "", "", "T1963"}, 15, 0},
        {1, 6, 2, {"T2535 (T1895)", "", "", "", "T2535 (T1895)"}, 0, 4},
        // The guide: outside the customer editions (German and English), or
        // in German with one heater.
        {1, 2, 0, {"T2675", "T2675", "T2675", "", "T2675"}, 179, 0},
        {1, 11, 0, {"T366", "T366", "T366", "T366", "T366"}, 0, 1},
        {2, 0, 0, {"", "", "", "", ""}, 0, 0},
        {3, 4, 4, {"*", "*", "", "", "*"}, 43, 0},
        {3, 19, 0, {"T785 (F7)", "T785 (F7)", "", "", "T785 (F7)"}, 0, 25},
        {5, 4, 0, {"T2627", "T2627", "T2627", "T2626", "T2626"}, 0, 0},
        {6, 3, 0, {"T673", "T673", "", "", "T673"}, 165, 0},
        {7, 4, 0, {"T873", "T873", "", "", "T873"}, 0, 152},
        {8, 2, 0, {"T753", "T753", "", "", "T753"}, 173, 0},
        {8, 31, 1, {"T722 (1) (T1895)", "", "", "", "T722 (1) (T1895)"}, 0, 103},
        {8, 31, 4, {"T2641 (Excel) (T1895)", "T2641 (Excel) (T1895)", "", "", "T2641 (Excel) (T1895)"}, 0, 105},
        // The slide show needs a viewer that does not exist here.
        {8, 41, 3, {"", "", "", "", ""}, 0, 0},
        // Nor do the downloads of Windows PDF printers: the program writes
        // PDF itself.
        {8, 10, 0, {"", "", "", "", ""}, 0, 0},
        {8, 11, 0, {"", "", "", "", ""}, 0, 0},
        {8, 11, 2, {"", "", "", "", ""}, 0, 0},
        {10, 14, 0, {"*", "", "", "", "*"}, 0, 118},
        {10, 21, 9, {"*", "*", "*", "*", "*"}, 0, 112},
        {11, 0, 0, {"", "", "", "", ""}, 0, 0},
    };
    for (int c = 0; c < 5; ++c) {
        const Context& x = contexts[c];
        start(x.edition, x.language, x.heaters);
        for (const Row& r : rows) {
            const TMenuDef d = P_MenuDef(r.k, r.j, r.i);
            const std::string where = std::string(x.name) + " " + std::to_string(r.k) + "." + std::to_string(r.j) +
                                      "." + std::to_string(r.i);
            const std::string want = r.caption[c];
            if (want.empty()) {
                EXPECT_EQ(d.Caption, "") << where;
                continue;
            }
            if (want != "*") {
                EXPECT_EQ(d.Caption, want) << where;
            }
            EXPECT_FALSE(d.Caption.empty()) << where;
            if (r.page >= 0) {
                EXPECT_EQ(d.Page, r.page) << where;
            }
            EXPECT_EQ(d.Action, r.action) << where;
            EXPECT_EQ(d.Active, d.Page != 0 || d.Action != 0) << where;
        }
        // The about entry is a plain page entry in English and in the
        // customer editions.
        EXPECT_EQ(P_MenuDef(1, 6, 0).Page, c == 0 || c == 4 ? 0 : 15) << x.name;
        EXPECT_EQ(P_MenuDef(8, 2, 0).PageArg, x.edition == 90 ? TValueRec{} : TValueRec(&UserCfg.eMailBetrifft));
    }
}

// The entries whose command a key runs as well show that key; Save as sits
// under Save and has none.
TEST_F(MainMenu, EntriesShowTheKeysThatRunThem)
{
    start(0, 1, 1);
    P_CreateMainMenu();
    const struct {
        int k, j, i;
        int action, page;
        const char* key;
    } rows[] = {
        {5, 1, 2, action_code::SaveProject, 0, "T2323+S"},
        {5, 1, 3, action_code::SaveProjectAs, 0, ""},
        {3, 15, 0, action_code::CheckAfreshAndCompute, 0, "T2323+F8"},
        {3, 16, 0, action_code::Calculate, 0, "F8"},
        {4, 3, 0, action_code::NetworkCheck, 0, "T2323+F9"},
        {4, 4, 0, action_code::NetworkCompute, 0, "F9"},
        {1, 2, 0, 0, page_id::TopicGuide, "F12"},
        {5, 1, 1, action_code::OpenProject, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.k) + "." + std::to_string(r.j) + "." + std::to_string(r.i));
        const TMenuDef d = P_MenuDef(r.k, r.j, r.i);
        EXPECT_EQ(d.Action, r.action);
        EXPECT_EQ(d.Page, r.page);
        EXPECT_EQ(d.ShortCut, r.key);
        ASSERT_NE(f_MenuItem(r.k, r.j, r.i), nullptr);
        EXPECT_EQ(f_MenuItem(r.k, r.j, r.i)->ShortCut, r.key);
    }
}

TEST_F(MainMenu, TwoRowsDecideTheirOwnActiveState)
{
    // The draught stabiliser page is offered only where a stabiliser is
    // possible; the project search not in the automation modes 8 and 9,
    // where it is greyed out as well. Both have a page all the same.
    start(0, 1, 1);
    const struct {
        const char* what;
        int airSupply, automation;
        bool stabiliser, search;
    } cases[] = {
        {"air from the room, interactive", 1, 0, true, true},
        {"air from outside", 2, 0, false, true},
        {"automation mode 8", 1, 8, true, false},
        {"automation mode 9", 1, 9, true, false},
        {"automation mode 3", 1, 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EDaten.KonzepE.Luftversorgung.Code = c.airSupply;
        ParameterAutomat = c.automation;
        const TMenuDef stabiliser = P_MenuDef(3, 4, 6);
        EXPECT_EQ(stabiliser.Page, 47);
        EXPECT_EQ(stabiliser.Active, c.stabiliser);
        const TMenuDef search = P_MenuDef(5, 1, 5);
        EXPECT_EQ(search.Page, 161);
        EXPECT_EQ(search.Active, c.search);
        EXPECT_EQ(search.Enabled, c.search);
    }
}

TEST_F(MainMenu, PageEntriesTakeThePageCaptionAndJoinedCaptionsTheProgramTitle)
{
    start(0, 1, 1);
    EXPECT_EQ(P_MenuDef(3, 3, 1).Caption, "T1984") << "the page table's caption of page 24";
    EXPECT_EQ(P_MenuDef(3, 3, 0).Caption, "T1984") << "the submenu head is named after its page";
    EXPECT_EQ(P_MenuDef(3, 3, 0).Page, 0);
    EXPECT_EQ(P_MenuDef(10, 14, 0).Caption, f_ProgramTitle(0) + " - T1155 (T1895)");
    EXPECT_EQ(P_MenuDef(8, 4, 0).Caption, f_ProgramTitle(0) + " - T1465");
    // Outside the table's range nothing is asked.
    for (const auto& [k, j, i] : {std::tuple{0, 0, 0}, std::tuple{12, 0, 0}, std::tuple{1, 100, 0}, std::tuple{1, 1, 10}})
        EXPECT_EQ(P_MenuDef(k, j, i).Caption, "");
}

TEST_F(MainMenu, BarIsBuiltInMenuOrderAndAbsentParentsTakeNoChildren)
{
    start(90, 1, 1);
    P_CreateMainMenu();
    std::vector<std::string> titles;
    for (const TMenuItem* t : HauptForm()->MainMenu.Items) titles.push_back(t->Caption);
    EXPECT_EQ(titles, (std::vector<std::string>{"T1960", "T33", "T2492", "T574", "T663", "T2385", "T805", "T1178"}));
    // Entries enter their menu in item order.
    const auto& program = f_MenuItem(1, 0, 0)->Items;
    ASSERT_GE(program.size(), 3u);
    EXPECT_EQ(program[0], f_MenuItem(1, 1, 0));
    EXPECT_EQ(f_MenuItem(1, 1, 0)->Items.front(), f_MenuItem(1, 1, 1));
    // In a customer edition 8.31.0 is absent: its separator 8.31.3 is made
    // but hangs nowhere.
    EXPECT_EQ(f_MenuItem(8, 31, 0), nullptr);
    ASSERT_NE(f_MenuItem(8, 31, 3), nullptr);
    EXPECT_FALSE(in_bar(f_MenuItem(8, 31, 3)));
    EXPECT_TRUE(in_bar(f_MenuItem(3, 4, 1)));
    // Every item starts enabled until the first refresh.
    EXPECT_TRUE(f_MenuItem(5, 3, 1)->Enabled);
    P_RefreshMainMenu();
    EXPECT_FALSE(f_MenuItem(5, 3, 1)->Enabled);
    P_FreeMainMenu();
    EXPECT_TRUE(HauptForm()->MainMenu.Items.empty());
    EXPECT_EQ(f_MenuItem(1, 0, 0), nullptr);
}

TEST_F(MainMenu, TemplatesFollowTheDataPageAndRefreshKeepsTheItems)
{
    start(0, 1, 1);
    P_CreateMainMenu();
    const int before = items_in_bar();
    struct Case {
        int page;
        bool addresses, heaters;
    };
    for (const Case c : {Case{24, true, false}, Case{61, false, true}, Case{31, false, false}}) {
        vx::gForms.Dat0Form->PageNo = static_cast<std::uint8_t>(c.page);
        P_RefreshMainMenu();
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(f_MenuItem(5, 3, i)->Enabled, c.addresses) << c.page << " 5.3." << i;
            EXPECT_EQ(f_MenuItem(5, 4, i)->Enabled, c.heaters) << c.page << " 5.4." << i;
        }
    }
    // The element-assignment form on top hides the data page.
    vx::gForms.Dat0Form->PageNo = 24;
    CurrentForm = vx::gForms.E2BHostForm.get();
    EXPECT_EQ(f_DataPageCode(), 0);
    CurrentForm = vx::gForms.Dat0Form.get();
    EXPECT_EQ(f_DataPageCode(), 24);
    // A change of language or edition re-reads captions but never adds or
    // removes an item, and an item keeps the page it was built with.
    UserCfg.Sprache.Code = 2;
    EditionCode = 90;
    P_RefreshMainMenu();
    EXPECT_EQ(items_in_bar(), before);
    EXPECT_NE(f_MenuItem(1, 6, 1), nullptr);
    EXPECT_EQ(f_MenuItem(1, 6, 0)->Page, 0);
}

TEST_F(MainMenu, ClickOpensThePageOrRunsTheActionAndHeadsDoNothing)
{
    start(0, 1, 1);
    P_CreateMainMenu();
    vx::gActions.Trace.clear();
    f_MenuItem(1, 6, 0)->Click(); // a submenu head
    f_MenuItem(1, 3, 0)->Click(); // a separator
    EXPECT_TRUE(vx::gActions.Trace.empty());
    EXPECT_EQ(f_VisibleHostForm(), nullptr);

    f_MenuItem(7, 1, 0)->Click();
    ASSERT_FALSE(vx::gActions.Trace.empty());
    EXPECT_EQ(vx::gActions.Trace.back().Code, 150);
    EXPECT_TRUE(vx::gActions.Trace.back().Commit);
    // With the text editor window open a page entry closes it first.
    ASSERT_TRUE(vx::gEditor.VCLForm);
    P_RegisterPageBuilder(page_id::Site, [](TvxForm&) {});
    vx::gEditor.VCLForm->Show();
    f_MenuItem(3, 5, 1)->Click();
    EXPECT_FALSE(vx::gEditor.VCLForm->Visible());
    EXPECT_EQ(f_FormPageNo(vx::gForms.Dat0Form.get()), 31);
}

} // namespace
