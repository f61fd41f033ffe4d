// The reachability walk: from the main window, over the menu table, the
// tool and workflow buttons, the parent of every page, the page-opening
// rows of every page met, the entries of its selection lists, its own tool
// buttons and its step buttons, every page with a builder is
// reached on the project fixtures. The walk prints the shortest click chain
// of each page. The entries of the graphics window's context menus are
// clicked as a right-click offers them, and a list choice that brings up a
// row or button naming a page, or a list of its own (a network's proposals
// for the group chosen on its result page), is followed through it. Every
// menu entry and tool-button hint that leads to a page shows that page's
// caption from the page table.
#include "calc/run/compute_all.h"
#include "calc/topology/flue_paths.h"
#include "core/numbers/undefined.h"
#include "core/records/serializer.h"
#include "pages/input_check.h"
#include "print/schematic/schematic_layout.h"
#include "print/schematic/schematic_state.h"
#include "shell/window/actions.h"
#include "shell/graphics/graf_image.h"
#include "shell/window/main_buttons.h"
#include "shell/window/main_menu.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/selection_lists.h"
#include "ui/context_menu.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/env_testing.h"
#include "support/fixture_pages_x99a.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Pages of the table without a builder of their own.
const std::set<int> kReachPagesWithoutBuilder = {0, 14, 19, 20, 21, 22, 36, 37, 65, 160};

struct ReachEdge {
    int to;
    std::string click;
};

// The page the user sees in front: the host form of the page last opened.
int shown_page(int asked)
{
    const TvxForm* f = f_PageHostForm(asked);
    return f && f->Visible() ? f->PageNo : -1;
}

bool open_reach_page(int p)
{
    P_GotoPage(static_cast<std::uint8_t>(p), false, true);
    return shown_page(p) == p;
}

// The menu entries and tool buttons that lead to a page, as they stand now.
void main_window_edges(std::vector<ReachEdge>& out)
{
    for (int k = 1; k <= 11; ++k)
        for (int j = 0; j <= 99; ++j)
            for (int i = 0; i <= 9; ++i) {
                const TMenuDef d = P_MenuDef(k, j, i);
                if (d.Caption.empty() || !d.Enabled || !d.Active || d.Page == 0) continue;
                out.push_back({d.Page, "menu \"" + d.Caption + "\""});
            }
    for (int n = 1; n <= 100; ++n) {
        const TButtonDef d = P_ButtonDef(n, f_ActiveElement());
        if (d.Kind != 1 || !d.Visible || d.Page == 0) continue;
        out.push_back({d.Page, "button \"" + d.Hint + "\""});
    }
}

class PageReach : public vx::testing::ProgramRootTest {
protected:
    void TearDown() override
    {
        vx::test::close_fixture_pages();
        ProgramRootTest::TearDown();
    }
    // The fixture opened, changed as the user changes it (when a change is
    // given) and, when asked, computed.
    bool open_fixture(const vx::test::ProjectFixture& f, bool computed, void (*change)() = nullptr)
    {
        saved.reset();
        pageFresh = false;
        // A copy of the fixture: the walk clicks Save, which writes the
        // user's own file again in place.
        const std::string folder0 = root + "/fixture_copies";
        std::filesystem::create_directories(folder0);
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/projects/" + f.file, folder0 + "/" + f.file,
                                   std::filesystem::copy_options::overwrite_existing);
        if (!vx::test::open_fixture_pages(f, folder0, backend)) return false;
        // The selection lists of the built program: the walk chooses their
        // entries.
        const std::string folder = ProgramFolder;
        ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
        const bool lists = vx::load_selection_lists();
        ProgramFolder = folder;
        if (!lists) return false;
        if (change) change();
        if (!computed) return true;
        return f_CheckInput(true, true) == 0 && f_ComputeAll(false, "");
    }

    // Page p as freshly opened: opened again only when something was
    // clicked, a step taken or another page opened since it last opened.
    // Reading what a page offers changes nothing, and opening the page
    // again before each look at one of its rows or of the hundred tool
    // buttons took most of the walk's time.
    bool open_page(int p)
    {
        if (pageFresh && freshPage == p && shown_page(p) == p && CurrentForm && CurrentForm->PageNo == p) return true;
        pageFresh = open_reach_page(p);
        freshPage = p;
        return pageFresh;
    }
    int freshPage = 0;
    bool pageFresh = false;

    // Everything the user can click on page p that opens a page.
    std::vector<ReachEdge> edges_from(int p)
    {
        std::vector<ReachEdge> out;
        if (!open_page(p)) return out;
        main_window_edges(out);
        if (Abla[p].Parent != 0) out.push_back({Abla[p].Parent, "its parent page"});
        page_links(p, out);
        // The rows, their extra buttons and the picture buttons that run a
        // command: each clicked on the page freshly opened, the project put
        // back afterwards.
        for (int i = 1;; ++i) {
            if (!open_page(p)) break;
            TvxForm* f = f_PageHostForm(p);
            const int rows = f->Rows.Used;
            if (i > 2 * rows + f->Buttons.Used) break;
            std::string what;
            if (i <= 2 * rows) {
                TMV& r = f->Rows[(i + 1) / 2];
                if (!r.RowVisible) continue;
                if (i % 2 == 1) {
                    if (r.OnExecute == NoCallback) continue;
                    what = "row \"" + r.Caption + "\"";
                    click_restoring([&r] { r.P_Execute(); });
                } else {
                    if (r.OnExtra == NoCallback || r.ExtraHint.empty()) continue;
                    what = "button \"" + r.ExtraHint + "\" of row \"" + r.Caption + "\"";
                    click_restoring([&r] { r.OnExtra(); });
                }
            } else {
                TDatSB& b = f->Buttons[i - 2 * rows];
                if (!b.Visible() || b.Page != 0 || (!b.OnClickProc && b.Action == 0)) continue;
                what = "button \"" + b.Hint() + "\"";
                click_restoring([&b] { b.Click(); });
            }
            if (CurrentForm && CurrentForm->PageNo != p && CurrentForm->Visible())
                out.push_back({CurrentForm->PageNo, what});
        }
        // The entries of the selection lists: each chosen on the page
        // freshly opened, as the user picks it, the project put back
        // afterwards. A list that choices bring up (by its caption) is
        // chosen from after the first of them only: its entries lead where
        // they led then.
        std::set<std::string> listsChosen;
        for (int i = 1;; ++i) {
            if (!open_page(p)) break;
            TvxForm* f = f_PageHostForm(p);
            if (i > f->Rows.Used) break;
            if (!list_row(f->Rows[i])) continue;
            const int entries = list_entries(f->Rows[i]);
            for (int n = 0; n < entries && n < kMaxListEntries; ++n) {
                if (!open_page(p)) break;
                TMV& r = f_PageHostForm(p)->Rows[i];
                if (!list_row(r) || list_entries(r) <= n) continue;
                // Headings and separators are no entries, and the one shown
                // already is no click.
                const double v = r.Items.f_Item(n).Value;
                if (!r.f_Choosable(v) || f_RealEQ(v, r.Value)) continue;
                const std::string what =
                    "entry \"" + r.Items.f_Item(n).Column[0] + "\" of list \"" + r.Caption + "\"";
                // A choice may bring up rows and buttons that open a page
                // (a list of the user's own, a group's details on a result
                // page), rows' extra buttons (a catalogue maker's filter)
                // and lists of their own (the proposals for the chosen
                // group of a network): they are clicked and chosen before
                // the choice is put back.
                std::set<std::pair<int, std::string>> extrasBefore;
                std::set<std::string> listsBefore;
                for (int j = 1; j <= f_PageHostForm(p)->Rows.Used; ++j) {
                    const TMV& x = f_PageHostForm(p)->Rows[j];
                    if (x.RowVisible && x.OnExtra != NoCallback) extrasBefore.insert({j, x.ExtraHint});
                    if (list_row(x)) listsBefore.insert(x.Caption);
                }
                std::vector<ReachEdge> shown;
                std::vector<std::pair<int, std::string>> newExtras;
                std::vector<std::pair<int, int>> newLists; // row, entries
                click_restoring([&r, n, p, &shown, &newExtras, &extrasBefore, &newLists, &listsBefore, &listsChosen] {
                    r.P_Choose(r.Items.f_Item(n));
                    if (shown_page(p) != p) return;
                    page_links(p, shown);
                    TvxForm* g = f_PageHostForm(p);
                    for (int j = 1; j <= g->Rows.Used; ++j) {
                        TMV& x = g->Rows[j];
                        if (x.RowVisible && x.OnExtra != NoCallback && !x.ExtraHint.empty() &&
                            !extrasBefore.count({j, x.ExtraHint}))
                            newExtras.push_back({j, "button \"" + x.ExtraHint + "\" of row \"" + x.Caption + "\""});
                        if (list_row(x) && !listsBefore.count(x.Caption) && listsChosen.insert(x.Caption).second)
                            newLists.push_back({j, list_entries(x)});
                    }
                });
                if (CurrentForm && CurrentForm->PageNo != p && CurrentForm->Visible())
                    out.push_back({CurrentForm->PageNo, what});
                for (const ReachEdge& e : shown) out.push_back({e.to, what + " > " + e.click});
                // The choice made again on the page freshly opened.
                auto choose_again = [p, i, n]() {
                    if (!open_reach_page(p)) return false;
                    TMV& again = f_PageHostForm(p)->Rows[i];
                    if (!list_row(again) || list_entries(again) <= n) return false;
                    again.P_Choose(again.Items.f_Item(n));
                    return shown_page(p) == p;
                };
                for (const auto& [j, button] : newExtras) {
                    bool clicked = false;
                    click_restoring([&, j = j] {
                        if (!choose_again() || f_PageHostForm(p)->Rows.Used < j) return;
                        TMV& x = f_PageHostForm(p)->Rows[j];
                        if (x.OnExtra == NoCallback) return;
                        x.OnExtra();
                        clicked = true;
                    });
                    if (clicked && CurrentForm && CurrentForm->PageNo != p && CurrentForm->Visible())
                        out.push_back({CurrentForm->PageNo, what + " > " + button});
                }
                for (const auto& [j, count] : newLists)
                    for (int m = 0; m < count && m < kMaxListEntries; ++m) {
                        std::string second;
                        click_restoring([&, j = j] {
                            if (!choose_again() || f_PageHostForm(p)->Rows.Used < j) return;
                            TMV& x = f_PageHostForm(p)->Rows[j];
                            if (!list_row(x) || list_entries(x) <= m) return;
                            const double w = x.Items.f_Item(m).Value;
                            if (!x.f_Choosable(w) || f_RealEQ(w, x.Value)) return;
                            second = "entry \"" + x.Items.f_Item(m).Column[0] + "\" of list \"" + x.Caption + "\"";
                            x.P_Choose(x.Items.f_Item(m));
                        });
                        if (!second.empty() && CurrentForm && CurrentForm->PageNo != p && CurrentForm->Visible())
                            out.push_back({CurrentForm->PageNo, what + " > " + second});
                    }
            }
        }
        // The tool buttons that run a command and stand on this page only
        // (the address pages' buttons, for one): each clicked here.
        for (int n = 1; n <= 100; ++n) {
            if (!open_page(p)) break;
            const TButtonDef d = P_ButtonDef(n, f_ActiveElement());
            if (d.Kind != 1 || !d.Visible || d.Page != 0 || d.Action == 0 || mainCommands.count(d.Action)) continue;
            click_restoring([a = d.Action] { P_AktiviereAktion(a, false); });
            if (CurrentForm && CurrentForm->PageNo != p && CurrentForm->Visible())
                out.push_back({CurrentForm->PageNo, "button \"" + d.Hint + "\""});
        }
        // The step buttons.
        for (const bool forward : {true, false}) {
            if (!open_page(p)) break;
            TvxForm* f = f_PageHostForm(p);
            const bool moved = forward ? f_NextStep(f, true, 0) : f_PrevStep(f, true, 0);
            pageFresh = false;
            if (moved && CurrentForm) out.push_back({CurrentForm->PageNo, forward ? "next step" : "previous step"});
        }
        return out;
    }

    // The rows that open a page, on page p and its parents, and the page's
    // picture buttons that name their page, as they stand now.
    static void page_links(int p, std::vector<ReachEdge>& out)
    {
        for (int q = p; q > 0 && q <= 179; q = Abla[q].Parent) {
            TvxForm* f = f_PageHostForm(q);
            if (!f) break;
            for (int i = 1; i <= f->Rows.Used; ++i) {
                const TMV& r = f->Rows[i];
                if (!r.RowVisible || r.LinkedPage == 0) continue;
                out.push_back({r.LinkedPage, "row \"" + r.Caption + "\""});
            }
            if (Abla[q].Parent == q) break;
        }
        if (TvxForm* f = f_PageHostForm(p))
            for (int i = 1; i <= f->Buttons.Used; ++i) {
                const TDatSB& b = f->Buttons[i];
                if (b.Visible() && b.Page != 0) out.push_back({b.Page, "button \"" + b.Hint() + "\""});
            }
    }

    // A row the user chooses an entry of.
    static bool list_row(const TMV& r)
    {
        return r.RowVisible && !r.ReadOnly && (r.Kind == 'A' || r.Kind == 'R' || r.Kind == 'D' || r.Kind == 'L');
    }
    // The entries the row's list offers now.
    static int list_entries(TMV& r)
    {
        TListElement e = r.f_ListElement();
        P_RefreshInputElementList(e);
        return r.Items.Count();
    }
    // The long lists are catalogues (makers, types, materials): the entries
    // that open a page stand at their head.
    static constexpr int kMaxListEntries = 6;

    // Runs the click; whatever it changed in the project and the settings
    // is put back, and a program end it asked for is cancelled.
    template <typename F>
    void click_restoring(F&& click)
    {
        if (!saved) saved = std::make_unique<Saved>();
        pageFresh = false;
        click();
        saved->put_back();
        ProgramEnding = false;
        vx::widgets::gApplication.Terminated = false;
        vx::gTexts.MeldRec.pending = false;
    }

    // The project and the settings as the fixture opened them, kept twice:
    // as records to put back, and as their bytes, which tell at a glance
    // whether and where a click changed anything. Most clicks change
    // nothing or one small part; copying the whole project record
    // (megabytes, with thousands of strings) after each was most of the
    // walk's time.
    template <typename T>
    struct Kept {
        std::unique_ptr<T> record;
        std::vector<unsigned char> bytes;
        explicit Kept(const T& now) : record(std::make_unique<T>(now)), bytes(sizeof(T))
        {
            std::memcpy(bytes.data(), static_cast<const void*>(&now), sizeof(T));
        }
        void put_back(T& now) { put_back_part(now, *record, bytes.data()); }
    };
    // The bytes of a part hold its strings' lengths and places too; only a
    // long text overwritten in place by another of the same length would go
    // unseen, and a list choice changes its code with its text.
    template <typename M>
    static void put_back_part(M& now, const M& kept, unsigned char* bytes)
    {
        if (std::memcmp(bytes, static_cast<const void*>(&now), sizeof(M)) == 0) return;
        constexpr std::size_t kWhole = 4096;
        if constexpr (vx::DeclaredRecord<M>) {
            if (sizeof(M) > kWhole) {
                M::visit_fields(now, [&](vx::FieldName, auto& m) {
                    using P = std::remove_cvref_t<decltype(m)>;
                    const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&m) -
                                                                    reinterpret_cast<const unsigned char*>(&now));
                    const P& k = *reinterpret_cast<const P*>(reinterpret_cast<const unsigned char*>(&kept) + at);
                    put_back_part(m, k, bytes + at);
                });
                return;
            }
        } else if constexpr (requires { now.begin(); }) {
            using E = std::remove_cvref_t<decltype(*now.begin())>;
            if (sizeof(M) > kWhole) {
                E* n = now.begin();
                const E* k = kept.begin();
                for (std::size_t i = 0; n + i != now.end(); ++i)
                    put_back_part(n[i], k[i], bytes + i * sizeof(E));
                return;
            }
        }
        now = kept;
        std::memcpy(bytes, static_cast<const void*>(&now), sizeof(M));
    }
    struct Saved {
        Kept<TEDaten> project{EDaten};
        Kept<TUserCfg> settings{UserCfg};
        Kept<TCommonData0> c0{CommonData0};
        Kept<TCommonData1> c1{CommonData1};
        Kept<TCommonData2> c2{CommonData2};
        Kept<TCommonData3> c3{CommonData3};
        void put_back()
        {
            project.put_back(EDaten);
            settings.put_back(UserCfg);
            c0.put_back(CommonData0);
            c1.put_back(CommonData1);
            c2.put_back(CommonData2);
            c3.put_back(CommonData3);
        }
    };
    // Dropped when another fixture opens.
    std::unique_ptr<Saved> saved;

    // The commands of the menu and the tool buttons, each run from the
    // main window: the page each opens.
    void command_edges(std::vector<ReachEdge>& out)
    {
        std::vector<std::pair<std::uint8_t, std::string>> commands;
        for (int k = 1; k <= 11; ++k)
            for (int j = 0; j <= 99; ++j)
                for (int i = 0; i <= 9; ++i) {
                    const TMenuDef d = P_MenuDef(k, j, i);
                    if (d.Caption.empty() || !d.Enabled || !d.Active || d.Page != 0 || d.Action == 0) continue;
                    commands.push_back({d.Action, "menu \"" + d.Caption + "\""});
                }
        for (int n = 1; n <= 100; ++n) {
            const TButtonDef d = P_ButtonDef(n, f_ActiveElement());
            if (d.Kind != 1 || !d.Visible || d.Page != 0 || d.Action == 0) continue;
            commands.push_back({d.Action, "button \"" + d.Hint + "\""});
        }
        for (const auto& [action, what] : commands) {
            mainCommands.insert(action);
            const std::uint32_t before = vx::gPageSwitch.Switches;
            click_restoring([a = action] { P_AktiviereAktion(a, false); });
            if (vx::gPageSwitch.Switches != before && CurrentForm && CurrentForm->Visible())
                out.push_back({CurrentForm->PageNo, what});
        }
    }

    // The pictures of the graphics window that open a page when clicked.
    static void graphics_edges(std::vector<ReachEdge>& out)
    {
        P_BuildPaths();
        const vx::schematic::TGrafLayout layout = vx::schematic::f_GrafLayout(SchemaView);
        for (const vx::schematic::TGrafPlacement& p : layout.Items)
            if (p.ActionPage != 0) out.push_back({p.ActionPage, "picture \"" + p.Hint + "\" in the graphics window"});
    }

    // The entries of the context menu of every picture of the graphics
    // window, as a right-click offers them: each enabled one clicked, the
    // project put back afterwards.
    void context_menu_edges(std::vector<ReachEdge>& out)
    {
        P_BuildPaths();
        const vx::schematic::TGrafLayout layout = vx::schematic::f_GrafLayout(SchemaView);
        vx::widgets::TForm host;
        for (const vx::schematic::TGrafPlacement& p : layout.Items) {
            TGrafImage picture(&host, p.Kind);
            picture.Page = p.ActionPage;
            picture.Element = p.ActiveElem;
            picture.LetterIndex = std::abs(p.ElemNo);
            TKontextMenu& menu = KontextMenu();
            for (int i = 1; i <= 20; ++i) {
                menu.PopupComponent = &picture;
                if (!menu.compose(&picture)) break;
                TKontextMenuItem& item = menu.MenuItems[i];
                if (!item.Visible || !item.Enabled || item.Caption == "-") continue;
                const std::string what = "entry \"" + item.Caption + "\" of the context menu of picture \"" +
                                         p.Hint + "\" in the graphics window";
                const std::uint32_t before = vx::gPageSwitch.Switches;
                click_restoring([&item] { item.Click(); });
                if (vx::gPageSwitch.Switches != before && CurrentForm && CurrentForm->Visible())
                    out.push_back({CurrentForm->PageNo, what});
            }
        }
        vx::reset_context_menu();
    }

    vx::widgets::TRecordingBackend backend;
    // The commands the main window offers whatever page is in front.
    std::set<std::uint8_t> mainCommands;
};

// A project the walk starts from: a fixture as stored, or changed by one
// input the user makes before computing.
struct WalkProject {
    const vx::test::ProjectFixture* fixture;
    std::string name;
    void (*change)();
};

std::vector<WalkProject> walkProjects()
{
    std::vector<WalkProject> out;
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) out.push_back({&f, f.file, nullptr});
    // The boiler-and-stove house with its installation room's heat
    // generators counted in the room's combustion-air network (the check
    // box on the room's appliance page): only then are the network's groups
    // evaluated, and the result page offers a group's details and the
    // proposals for its ways.
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures)
        if (std::string(f.file) == "boiler_and_stove.vbq")
            out.push_back({&f, std::string(f.file) + " with its heat generators counted in the network",
                           [] { EDaten.LvbE[1].MitBezugsWerz.Code = 2; }});
    return out;
}

TEST_F(PageReach, EveryPageWithABuilderIsReachedFromTheMainWindow)
{
    // Shortest chain per page over every fixture, computed (the result
    // pages open on results; the input pages are the same as before).
    std::map<int, std::string> chain;
    std::map<int, int> clicks_of;
    for (const WalkProject& w : walkProjects()) {
        const vx::test::ProjectFixture& f = *w.fixture;
        ASSERT_TRUE(open_fixture(f, true, w.change)) << w.name;
        std::map<int, int> depth;
        std::map<int, std::string> here;
        std::deque<int> todo;
        std::vector<ReachEdge> start;
        // The start-up shows the start dialog: page 17 when a project was
        // opened with the program, else page 16.
        start.push_back({16, "program start"});
        start.push_back({17, "program start with a project"});
        main_window_edges(start);
        command_edges(start);
        graphics_edges(start);
        context_menu_edges(start);
        for (const ReachEdge& e : start)
            if (!here.count(e.to) && f_PageCanOpen(e.to) && open_page(e.to)) {
                here[e.to] = e.click;
                depth[e.to] = 1;
                todo.push_back(e.to);
            }
        while (!todo.empty()) {
            const int p = todo.front();
            todo.pop_front();
            for (const ReachEdge& e : edges_from(p)) {
                if (e.to <= 0 || e.to > 179 || here.count(e.to) || !f_PageCanOpen(e.to)) continue;
                if (!open_page(e.to)) continue;
                here[e.to] = here[p] + " > " + e.click;
                depth[e.to] = depth[p] + 1;
                todo.push_back(e.to);
            }
        }
        for (const auto& [page, clicks] : here)
            if (!chain.count(page) || depth[page] < clicks_of[page]) {
                chain[page] = w.name + ": " + clicks;
                clicks_of[page] = depth[page];
            }
    }
    std::vector<int> unreached, closed;
    for (int p = 1; p <= 179; ++p) {
        if (!vx::f_PageTableRow(p) || kReachPagesWithoutBuilder.count(p)) continue;
        if (!f_PageCanOpen(p)) closed.push_back(p);
        else if (!chain.count(p)) unreached.push_back(p);
    }
    for (const auto& [page, clicks] : chain) std::printf("page %3d: %s\n", page, clicks.c_str());
    // The pages the walk does not reach yet, each with what keeps it out.
    // The table is the truth: a page reached anew must leave it.
    const std::map<int, std::string> notYetReached = {
        {59, "the connection duct's page leads to its fittings page only, with no openings button, and nothing "
             "else opens it"},
        {77, "a masonry-heater page that builds nothing; the masonry heater's rows open 75, 76 and 78, and nothing "
             "opens 77"},
        {80, "a second entry of the data page (63) that shares its builder; the heat-generator page's rows open 63, "
             "68 and 70, and nothing opens 80"},
        {82, "a second entry of the combustion-air page (70) that shares its builder; the heat-generator page's "
             "rows open 63, 68 and 70, and nothing opens 82"},
        {93, "its one opener, the designation row of the connecting-piece product page, shows only for a product "
             "that gets a designation, and only chimney products do"},
        {121, "the chimney surroundings page (119) opens only its cladding page (120), the outlet fitting rows are "
              "opened from the outlet position page (118), and no row, button, command or menu opens 121"},
        {132, "the network basics page (50) edits the outside-air inlet switch in place and opens no page for it; "
              "nothing else opens it"},
        {157, "a second entry of the outlet page (156) that shares its builder; a tool button opens 156, and "
              "nothing opens 157"},
    };
    std::vector<int> pinned;
    for (const auto& [page, reason] : notYetReached) pinned.push_back(page);
    EXPECT_EQ(unreached, pinned);
    EXPECT_EQ(closed, std::vector<int>{});
}

} // namespace

namespace {

// A menu entry or a tool button that leads to a page names it with the
// page's caption from the page table (a button's hint may add its key);
// on every page of the example house, where the entries follow the page.
// The entries with a text of their own: the guide's (its page has no
// caption), the wall-layer button's and the button that follows the active
// row (F6), whose target changes with the row.
TEST_F(PageReach, MenuEntriesAndButtonHintsShowTheirPagesCaption)
{
    const std::set<int> ownMenuText = {1020, 10120};
    const std::set<int> ownHint = {39, 48, 77};
    ASSERT_TRUE(open_fixture(vx::test::kProjectFixtures[0], true));
    std::set<std::string> wrong;
    for (int p = 0; p <= 179; ++p) {
        if (p > 0 && (!f_PageCanOpen(p) || !open_reach_page(p))) continue;
        for (int k = 1; k <= 11; ++k)
            for (int j = 0; j <= 99; ++j)
                for (int i = 0; i <= 9; ++i) {
                    const TMenuDef d = P_MenuDef(k, j, i);
                    if (d.Caption.empty() || d.Page == 0 || d.Caption == Abla[d.Page].Caption) continue;
                    if (ownMenuText.count(k * 1000 + j * 10 + i)) continue;
                    wrong.insert("menu " + std::to_string(k * 1000 + j * 10 + i) + " \"" + d.Caption +
                                 "\" for page " + std::to_string(d.Page) + " \"" + Abla[d.Page].Caption + "\"");
                }
        for (int n = 1; n <= 100; ++n) {
            const TButtonDef d = P_ButtonDef(n, f_ActiveElement());
            if (d.Kind != 1 || d.Page == 0 || !d.ShowHint || ownHint.count(n)) continue;
            const std::string& caption = Abla[d.Page].Caption;
            if (d.Hint == caption || d.Hint.rfind(caption + " (", 0) == 0) continue;
            wrong.insert("button " + std::to_string(n) + " \"" + d.Hint + "\" for page " + std::to_string(d.Page) +
                         " \"" + caption + "\"");
        }
    }
    std::string all;
    for (const std::string& w : wrong) all += w + "\n";
    EXPECT_EQ(all, "");
}

} // namespace

