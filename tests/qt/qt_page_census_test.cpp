// The layout census on the real Qt widgets: every page that can be opened,
// and the help window, is opened on three projects (the computed example house, the boiler and
// stove on one chimney, three boilers on one chimney with a network of
// installation rooms), in German and in English, with the texts, lists and
// catalogues of the built program folder, on a screen of 1280 x 800, with
// the graphics window beside the pages as the program shows it. It
// fails on
// - two visible widgets of a page that cover each other (a label counts with
//   the part its text takes), but for the few placed one on the other on
//   purpose (kPlacedOnEachOther);
// - a label, a button or the caption of an input element whose text,
//   measured with its own font, is wider than the widget;
// - a widget outside its window, and a window outside the screen;
// - the left band of a page running under a field;
// - a label of a page beneath a stacked window (a sub-page, a result, check
//   or print page) left in sight beside it while the window covers the
//   field it names or most of the label: it would read as a label of the
//   window's own rows; and a label hidden there although it and what it
//   names stay in sight;
// - a text that still holds markup of the text table ("|", "~", "((", "))",
//   "$$"), a placeholder ("%s", "%%") or a text key ("S0384"), and the same
//   over every entry of the main menu, every caption of the main window's
//   bars and every window title.
// The findings still open are listed in kOpenFindings (CENSUS_OPEN=1 prints
// them whole); every other finding fails. The census prints how many pages
// it opened on each project and language.
#include "calc/run/compute_all.h"
#include "core/base/cp1252.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "pages/input_check.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/window_moves.h"
#include "shell/editions/default_program_settings.h"
#include "shell/help/help_form.h"
#include "shell/help/topic_guide.h"
#include "texts/info/help_texts.h"
#include "shell/project/project_reset.h"
#include "shell/project/start_project.h"
#include "shell/shell_service.h"
#include "shell/start/start_pages.h"
#include "shell/start/startup.h"
#include "shell/users/users.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/boiler_installations.h"
#include "support/env_testing.h"
#include "support/fixtures_x99a.h"
#include "support/nine_room_network.h"
#include "support/registered_pages.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_program_windows.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vx_page_census {
using namespace vx::widgets;
namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 800;
constexpr int kGerman = 1, kEnglish = 2;

// The Qt widgets on a screen of the size the census asks for.
class CensusBackend : public vx::qt::TQtBackend {
public:
    TPoint screen_size() override { return {kScreenWidth, kScreenHeight}; }
};

// What a text must not hold once it is on the screen; empty when clean.
std::string markup_in(const std::string& text)
{
    for (const char* bad : {"|", "~", "((", "))", "$$", "%s", "%%"})
        if (text.find(bad) != std::string::npos) return bad;
    // A key of the text table: "S" and four digits standing alone.
    for (std::size_t i = 0; i + 5 <= text.size(); ++i) {
        if (text[i] != 'S' || (i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1])))) continue;
        bool digits = true;
        for (std::size_t k = 1; k <= 4; ++k) digits = digits && std::isdigit(static_cast<unsigned char>(text[i + k]));
        if (digits && (i + 5 == text.size() || !std::isalnum(static_cast<unsigned char>(text[i + 5]))))
            return "text key";
    }
    return {};
}

struct Box {
    int l = 0, t = 0, r = 0, b = 0;
    bool meets(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

// A visible control of a window with its rectangle in the window's client
// coordinates.
struct Seen {
    const TControl* c = nullptr;
    Box box;
};

std::string utf8(const std::string& cp1252) { return vx::cp1252_to_utf8(cp1252); }

// The control's own name for the findings: kind and text.
std::string named(const TControl& c)
{
    static const char* const kinds[] = {"form", "label", "panel", "shape", "button", "picture", "progress bar",
                                        "grid", "edit", "memo", "list", "check box", "rich edit", "combo box"};
    std::string s = kinds[static_cast<int>(c.Kind)];
    if (!c.Caption().empty()) s += " \"" + utf8(c.Caption()) + "\"";
    return s + " at " + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
           std::to_string(c.Width()) + "x" + std::to_string(c.Height());
}

void collect(const TControl& c, int dx, int dy, std::vector<Seen>& out)
{
    for (const TControl* k : c.Children()) {
        if (!k->Visible() || k->Kind == TControlKind::Form) continue;
        const int l = dx + k->Left(), t = dy + k->Top();
        out.push_back({k, {l, t, l + k->Width(), t + k->Height()}});
        collect(*k, l, t, out);
    }
}

bool is_ancestor(const TControl* a, const TControl* c)
{
    for (const TControl* p = c->Parent(); p; p = p->Parent())
        if (p == a) return true;
    return false;
}

// The lines of a control's text (labels of pages may hold several).
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char ch : strip_accelerator(text)) {
        if (ch == '\r') continue;
        if (ch == '\n') lines.emplace_back();
        else lines.back() += ch;
    }
    return lines;
}

int widest_line(const TControl& c)
{
    int w = 0;
    for (const std::string& line : lines_of(c.Caption())) w = std::max(w, text_width(c.Font(), line));
    return w;
}

// The part of a control that shows something: a label's text where its
// alignment puts it, the whole rectangle of the other content; an empty box
// for backgrounds, frames and empty labels.
Box shown_part(const Seen& s)
{
    const TControl& c = *s.c;
    switch (c.Kind) {
    case TControlKind::Shape:
    case TControlKind::Panel:
    case TControlKind::Form: return {};
    case TControlKind::Label: {
        if (c.Caption().empty()) return {};
        const int w = std::min(widest_line(c), c.Width());
        const int h = std::min(static_cast<int>(lines_of(c.Caption()).size()) * text_height(c.Font()), c.Height());
        const auto* label = static_cast<const TLabel*>(&c);
        int l = s.box.l;
        if (label->Alignment == TAlignment::Right) l = s.box.r - w;
        else if (label->Alignment == TAlignment::Center) l = s.box.l + (c.Width() - w) / 2;
        return {l, s.box.t, l + w, s.box.t + h};
    }
    default: return s.box;
    }
}

bool shows_text(const TControl& c)
{
    if (c.Caption().empty()) return false;
    return c.Kind == TControlKind::Label || c.Kind == TControlKind::SpeedButton ||
           c.Kind == TControlKind::CheckBox || dynamic_cast<const TvxMultiEditText*>(&c) != nullptr;
}

// What a control needs beside its text: the margins a button and the
// caption of an input element paint around it, the box of a check box.
int text_margin(const TControl& c)
{
    if (c.Kind == TControlKind::SpeedButton) return 4;
    if (c.Kind == TControlKind::CheckBox) return 18;
    if (c.Kind == TControlKind::Panel) return 2;
    return 0;
}

// Pairs placed one on the other on purpose, by page and a part of the text
// of each (empty: a button without a caption): the second of two button
// rows stands 6 pixels closer than a row.
struct Placed {
    int page;
    const char* a;
    const char* b;
};
const std::vector<Placed> kPlacedOnEachOther = {
    {47, "Kennlinien", "Gehe zu"},   {47, "Characteristic curves", "Go to"}, {47, "", ""},
    {148, "Kennlinien", "Tabelle"}, {148, "Characteristics", "Table"},     {148, "", ""},
};

bool matches(const TControl& c, const char* part)
{
    if (!*part) return c.Kind == TControlKind::SpeedButton && c.Caption().empty();
    return utf8(c.Caption()).find(part) != std::string::npos;
}

// Findings kept open, as the census words them without places and sizes
// ("page 128: label \"Raum\" is narrower than its text"), each with the
// reason it is kept: they are printed, and every other finding fails the
// census. None is kept.
const std::set<std::string> kOpenFindings = {};

// A finding without the project, the page's title, places and sizes.
std::string finding_key(const std::string& finding)
{
    // A text of several lines counts with its first.
    std::string s = std::regex_replace(finding.substr(0, finding.find('\n')), std::regex("^(example house|boiler and stove|three boilers) (de|en) "), "");
    s = std::regex_replace(s, std::regex("page ([0-9]+) \"[^\"]*\""), "page $1");
    s = std::regex_replace(s, std::regex(" at -?[0-9]+,-?[0-9]+ [0-9]+x[0-9]+"), "");
    s = std::regex_replace(s, std::regex(" \\([0-9]+x[0-9]+\\)"), "");
    return std::regex_replace(s, std::regex(" \\([0-9]+\\)"), "");
}

class PageCensus : public vx::testing::ProgramRootTest {
protected:
    void TearDown() override
    {
        close_program();
        QCoreApplication::processEvents();
        UiVisible = false;
        ProgramRootTest::TearDown();
    }

    // Every window gone and every global afresh.
    static void close_program() { vx::test::close_program_windows(); }

    // The program's data in the language, the project built by `load`, the
    // windows of the program over it.
    bool start(int language, const std::function<bool()>& load)
    {
        // The pages with the graphics window beside them, as the program
        // shows them.
        return vx::test::open_program_windows(backend, language, load, true);
    }

    static bool load_fixture(const char* file) { return vx::test::load_project_fixture(file); }

    // Three boilers on one chimney, standing in a network of nine rooms that
    // brings their combustion air.
    static bool load_multi_inlet()
    {
        vx::test::gas_boiler_strands(1, 3, 0.25, 6.0);
        vx::test::nine_room_network(1, true);
        return true;
    }

    // One window: inside the screen, a clean title, its widgets inside it,
    // clean and wide enough, none over another.
    void check_window(const std::string& at, const TForm& form, int page)
    {
        if (form.Left() < 0 || form.Top() < 0 || form.Left() + form.Width() > kScreenWidth ||
            form.Top() + form.Height() > kScreenHeight)
            finding(at, "window outside the screen: " + named(form));
        if (const std::string bad = markup_in(form.Caption()); !bad.empty())
            finding(at, "title holds " + bad + ": \"" + utf8(form.Caption()) + "\"");
        std::vector<Seen> seen;
        collect(form, 0, 0, seen);
        const vx::widgets::TScrollBar& v = form.ScrollBar(TScrollKind::Vertical);
        const vx::widgets::TScrollBar& h = form.ScrollBar(TScrollKind::Horizontal);
        const int right = std::max(form.ClientWidth(), h.Visible ? h.Range : 0);
        const int bottom = std::max(form.ClientHeight() - form.MenuBarHeight(), v.Visible ? v.Range : 0);
        const int scrolledY = v.Visible ? v.Position : 0, scrolledX = h.Visible ? h.Position : 0;
        std::vector<std::pair<Seen, Box>> content;
        for (const Seen& s : seen) {
            const TControl& c = *s.c;
            if (!c.Showing()) continue;
            if (const std::string bad = markup_in(c.Caption()); !bad.empty())
                finding(at, named(c) + " holds " + bad);
            if (c.Width() <= 0 || c.Height() <= 0) continue;
            if (shows_text(c) && widest_line(c) + text_margin(c) > c.Width())
                finding(at, named(c) + " is narrower than its text (" + std::to_string(widest_line(c)) + ")");
            // Only what lies in the window itself: the children of a panel
            // are inside the panel, which is checked here.
            const Box part = shown_part(s);
            // A label shows only its text: where that lies counts.
            Box where = c.Kind == TControlKind::Label ? part : s.box;
            // The caption of an input element paints its text from the
            // left and the rest in the page's colour.
            if (dynamic_cast<const TvxMultiEditText*>(&c))
                where.r = std::min(where.r, where.l + 2 + widest_line(c) + text_margin(c));
            // Backgrounds, frames and rules reach to the edges and are cut
            // there on purpose.
            // So are the two upright lines of the main window, which are as
            // high as its bars and start below its top line.
            const bool uprightLine = &form == HauptForm() && c.Width() <= 2;
            if (c.Parent() == &form && where.r > where.l && c.Kind != TControlKind::Shape && !uprightLine) {
                const int l = where.l + scrolledX, t = where.t + scrolledY;
                if (l < 0 || t < 0 || where.r + scrolledX > right || where.b + scrolledY > bottom)
                    finding(at, named(c) + " lies outside its window (" + std::to_string(right) + "x" +
                                    std::to_string(bottom) + ")");
            }
            if (part.r > part.l && part.b > part.t) content.emplace_back(s, part);
        }
        for (std::size_t i = 0; i < content.size(); ++i)
            for (std::size_t j = i + 1; j < content.size(); ++j) {
                const TControl* a = content[i].first.c;
                const TControl* b = content[j].first.c;
                if (is_ancestor(a, b) || is_ancestor(b, a)) continue;
                if (!content[i].second.meets(content[j].second)) continue;
                if (placed_on_purpose(page, *a, *b)) continue;
                finding(at, named(*a) + " and " + named(*b) + " cover each other");
            }
    }

    static bool placed_on_purpose(int page, const TControl& a, const TControl& b)
    {
        for (const Placed& p : kPlacedOnEachOther)
            if (p.page == page && ((matches(a, p.a) && matches(b, p.b)) || (matches(a, p.b) && matches(b, p.a))))
                return true;
        return false;
    }

    // The rows of a page: what their elements show.
    void check_rows(const std::string& at, TvxForm& form)
    {
        // The darker left band is the captions' background: it ends before
        // the fields.
        const TColShape* band = form.ColShapes.Used >= 1 ? &form.ColShapes[1] : nullptr;
        if (band && (!band->Visible() || band->Width() <= 0)) band = nullptr;
        for (int i = 1; i <= form.Rows.Used; ++i) {
            const TMV& r = form.Rows[i];
            if (!r.RowVisible) continue;
            if (const std::string bad = markup_in(r.Text); !bad.empty())
                finding(at, "row \"" + utf8(r.NameLabel.Caption()) + "\" shows " + bad + ": \"" + utf8(r.Text) + "\"");
            if (band && r.Shown && r.Width > 0 && r.Left < band->Left() + band->Width() &&
                r.Left + r.Width > band->Left())
                finding(at, "the left band runs under the field of row \"" + utf8(r.NameLabel.Caption()) + "\"");
        }
    }

    // The labels of the pages beneath the stacked windows, read as a user
    // reads them: a label goes only when the window covers what it names
    // (its row's field, or everything right of it on its line for a label
    // of the label column: the page's left band and the names of its rows)
    // or more than half of its own text; every other label beside a window
    // shows. A field is in sight while a few characters of it show. A text
    // wholly under a window is out of sight either way.
    void check_labels_beside_windows(const std::string& at)
    {
        // A few characters of a field, about three digits, or all of a
        // small one.
        const auto in_sight = [](int left, int width, int meets) { return meets - left >= std::min(width, 24); };
        const TWindowFrame& frame = window_frame();
        for (int k = fkE2B; k < fkErg1; ++k) {
            const TvxForm* below = FormTable[k];
            if (!below || !below->Visible() || below->PageNo == 0) continue;
            const TColShape* band = below->ColShapes.Used >= 1 ? &below->ColShapes[1] : nullptr;
            // The label column: the band and the names of the rows.
            int bandRight = below->Left() + (band ? band->Left() + band->Width() : 0);
            for (int i = 1; i <= below->Rows.Used; ++i) {
                const TMV& r = below->Rows[i];
                if (r.NameShown && !r.NameLabel.Caption().empty())
                    bandRight = std::max(bandRight, below->Left() + r.NameLabel.Left() + r.NameLabel.Width());
            }
            std::vector<Seen> seen;
            collect(*below, below->Left(), below->Top(), seen);
            // The labels the page shows and those it hides beside a window.
            std::vector<std::pair<const TLabel*, bool>> labels; // label, hidden beside a window
            for (int i = 1; i <= below->Rows.Used; ++i) {
                const TMV& r = below->Rows[i];
                if (r.NameShown && !r.NameLabel.Caption().empty())
                    labels.emplace_back(&r.NameLabel, !r.NameLabel.Visible());
            }
            for (int i = 1; i <= below->Labels.Used; ++i) {
                const TTextLabel& l = below->Labels[i];
                if (!l.Caption().empty() && (l.Visible() || l.HiddenBesideWindow))
                    labels.emplace_back(&l, l.HiddenBesideWindow != 0);
            }
            // The first window of a higher kind a line of the page meets
            // right of x, and where.
            const auto window_on_line = [&](int x, int y, int& meets) {
                const TvxForm* first = nullptr;
                for (int j = k + 1; j <= fkErg1; ++j) {
                    const TvxForm* f = FormTable[j];
                    if (!f || !f->Visible()) continue;
                    const int l = f->Left() - frame.Left, r = f->Left() + f->Width() + frame.Right;
                    if (y < f->Top() - frame.Top || y >= f->Top() + f->Height() + frame.Bottom) continue;
                    if (r <= x || l >= below->Left() + below->Width()) continue;
                    if (!first || std::max(l, x) < meets) first = f, meets = std::max(l, x);
                }
                return first;
            };
            for (const auto& [label, hidden] : labels) {
                const TControl& c = *label;
                if (!hidden && !c.Showing()) continue;
                const Box text = shown_part({&c, {below->Left() + c.Left(), below->Top() + c.Top(),
                                                  below->Left() + c.Left() + c.Width(),
                                                  below->Top() + c.Top() + c.Height()}});
                const int y = below->Top() + c.Top() + c.Height() / 2;
                const std::string where = "page " + std::to_string(below->PageNo) + " " +
                                          (hidden ? "hides " : "shows ") + named(c);
                int meets = 0;
                const TvxForm* w = window_on_line(text.l, y, meets);
                if (!w || w->FormKind < fkDat1) {
                    if (hidden) finding(at, where + " with no window on its line");
                    continue;
                }
                if (meets <= text.l) continue;
                const std::string window = " the window of page " + std::to_string(w->PageNo);
                const bool mostly = 2 * (text.r - meets) > text.r - text.l;
                // What the label names: its row's field, or what stands right
                // of a label of the label column on its line.
                bool named_covered = false;
                if (const auto* name = dynamic_cast<const TMVName*>(&c)) {
                    const TMV& row = name->Row;
                    named_covered = row.RowVisible && row.Shown && row.Width > 0 &&
                                    !in_sight(below->Left() + row.Left, row.Width, meets);
                } else if (text.l < bandRight) {
                    bool any = false, inSight = false;
                    for (const auto& [other, otherHidden] : labels)
                        if (other != label && otherHidden && y >= below->Top() + other->Top() &&
                            y < below->Top() + other->Top() + other->Height() &&
                            below->Left() + other->Left() >= text.r - 2)
                            any = true;
                    for (const Seen& o : seen)
                        if (o.c != &c && o.c->Parent() == below && o.c->Showing() &&
                            o.c->Kind != TControlKind::Shape &&
                            !(o.c->Kind == TControlKind::Label && o.c->Caption().empty()) && y >= o.box.t &&
                            y < o.box.b && o.box.l >= text.r - 2) {
                            any = true;
                            inSight = inSight || in_sight(o.box.l, o.box.r - o.box.l, meets);
                        }
                    named_covered = any && !inSight;
                }
                if (!hidden && mostly) finding(at, where + " cut by" + window);
                else if (!hidden && named_covered) finding(at, where + " beside" + window + ", which covers what it names");
                else if (hidden && !mostly && !named_covered)
                    finding(at, where + " beside" + window + ", which leaves it and what it names in sight");
            }
        }
    }

    // Every entry of the main menu, every caption of the main window's bars.
    void check_menu(const std::string& at, const std::vector<TMenuItem*>& items, const std::string& path)
    {
        for (const TMenuItem* m : items) {
            if (!m) continue;
            const std::string here = path + "/" + utf8(m->Caption);
            if (const std::string bad = markup_in(m->Caption); !bad.empty()) finding(at, "menu " + here + " holds " + bad);
            check_menu(at, m->Items, here);
        }
    }

    void finding(const std::string& at, const std::string& what) { findings.push_back(at + ": " + what); }

    // Opens every page the project offers and checks each; the count opened.
    int census(const std::string& project, int language)
    {
        const std::string lang = language == kGerman ? "de" : "en";
        const std::string base = project + " " + lang;
        check_window(base + " main window", *HauptForm(), 0);
        if (HauptForm()->Menu) check_menu(base, HauptForm()->Menu->Items, "");
        int opened = 0;
        P_FillPageTable(false);
        for (int p = 1; p <= 179; ++p) {
            if (!f_PageCanOpen(p)) continue;
            P_GotoPage(static_cast<std::uint8_t>(p), false, true);
            process_messages();
            vx::gTexts.MeldRec.pending = false;
            TvxForm* shown = f_PageHostForm(p);
            if (!shown || shown->PageNo != p || !shown->Visible()) continue;
            ++opened;
            const std::string at = base + " page " + std::to_string(p) + " \"" + utf8(shown->Caption()) + "\"";
            check_window(at, *shown, p);
            check_rows(at, *shown);
            check_labels_beside_windows(at);
            // The bars of the main window follow the page.
            check_window(base + " main window", *HauptForm(), 0);
        }
        // The help window the release-notes command opens.
        P_ShowInfoText(720, "", "");
        process_messages();
        if (TvxForm* help = FormTable[fkHelp]; help && help->Visible()) {
            ++opened;
            check_window(base + " help window", *help, 0);
        } else {
            finding(base, "the help window did not open");
        }
        P_CloseHelpWindow();
        std::printf("[census] %s: %d pages opened\n", base.c_str(), opened);
        return opened;
    }

    void run(const std::string& project, const std::function<bool()>& load, bool compute)
    {
        for (int language : {kGerman, kEnglish}) {
            ASSERT_TRUE(start(language, load)) << project << " " << language;
            if (compute) {
                ASSERT_EQ(f_CheckInput(true, true), 0) << project;
                ASSERT_TRUE(f_ComputeAll(false, "")) << project;
            }
            EXPECT_GT(census(project, language), 20) << project << " " << language;
        }
        std::set<std::string> unique(findings.begin(), findings.end());
        std::string all;
        int open = 0;
        for (const std::string& s : unique) {
            if (kOpenFindings.count(finding_key(s))) {
                ++open;
                if (std::getenv("CENSUS_OPEN")) std::printf("[census] open: %s\n", s.c_str());
            } else {
                all += s + "\n";
            }
        }
        std::printf("[census] %s: %d findings still open\n", project.c_str(), open);
        EXPECT_EQ(all, "");
    }

    CensusBackend backend;
    std::vector<std::string> findings;
};

// What the input pages beneath a window show: each page's place, title,
// rows (name, whether it shows, value, place of the field) and labels, one
// line each.
std::string pages_beneath(int upToKind)
{
    std::string s;
    for (int k = fkE2B; k <= upToKind; ++k) {
        const TvxForm* f = FormTable[k];
        if (!f || !f->Visible() || f->PageNo == 0) continue;
        s += "page " + std::to_string(f->PageNo) + " \"" + utf8(f->Caption()) + "\" " + named(*f) + "\n";
        for (int i = 1; i <= f->Rows.Used; ++i) {
            const TMV& r = f->Rows[i];
            s += " row \"" + utf8(r.NameLabel.Caption()) + (r.NameLabel.Visible() ? "\" shown" : "\" hidden") +
                 " \"" + utf8(r.Text) + "\" " + std::to_string(r.RowVisible) + " " + std::to_string(r.Left) + "+" +
                 std::to_string(r.Width) + "\n";
        }
        for (int i = 1; i <= f->Labels.Used; ++i)
            s += " " + named(f->Labels[i]) + (f->Labels[i].Visible() ? " shown\n" : " hidden\n");
    }
    return s;
}

// The windows the commands open stand inside the screen, leave the label
// column of the input page they are opened over readable, and leave that
// page as it was once Escape closes them.
TEST_F(PageCensus, CommandWindowsLeaveThePageLabelsReadable)
{
    struct Command {
        const char* name;
        std::function<void()> open;
        std::function<TvxForm*()> window;
    };
    const auto page = [](int p) { return [p] { P_GotoPage(static_cast<std::uint8_t>(p), false, true); }; };
    const auto host = [](int p) { return [p]() -> TvxForm* { return f_PageHostForm(p); }; };
    const std::vector<Command> commands = {
        {"result", page(page_id::Results), host(page_id::Results)},
        {"input check", page(page_id::Check), host(page_id::Check)},
        {"print", page(page_id::Print), host(page_id::Print)},
        {"language", page(page_id::LanguageSettings), host(page_id::LanguageSettings)},
        {"approval search", page(page_id::ApprovalSearch), host(page_id::ApprovalSearch)},
        {"topic guide", page(page_id::TopicGuide), host(page_id::TopicGuide)},
        {"help", [] { P_ShowInfoText(720, "", ""); }, [] { return FormTable[fkHelp]; }},
    };
    for (int language : {kGerman, kEnglish}) {
        ASSERT_TRUE(start(language, [] { return load_fixture("example_house.vbq"); }));
        ASSERT_EQ(f_CheckInput(true, true), 0);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        P_FillPageTable(false);
        for (int input : {page_id::Heater, page_id::AddressOverview}) {
            for (const Command& c : commands) {
                P_GotoPage(static_cast<std::uint8_t>(input), false, true);
                process_messages();
                TvxForm* under = f_PageHostForm(input);
                ASSERT_TRUE(under && under->Visible() && under->PageNo == input) << input;
                const std::string beneath = pages_beneath(under->FormKind);
                c.open();
                process_messages();
                vx::gTexts.MeldRec.pending = false;
                TvxForm* w = c.window();
                const std::string at = std::string(language == kGerman ? "de " : "en ") + c.name + " over page " +
                                       std::to_string(input);
                if (!w || !w->Visible()) {
                    finding(at, "did not open");
                    continue;
                }
                const Box box{w->Left(), w->Top(), w->Left() + w->Width(), w->Top() + w->Height()};
                if (box.l < 0 || box.t < 0 || box.r > kScreenWidth || box.b > kScreenHeight)
                    finding(at, "window outside the screen: " + named(*w));
                // The row names of every page left beneath the window: from
                // the page's left edge to the end of its widest name.
                for (int k = fkE2B; k < w->FormKind && w->FormKind <= fkErg1; ++k) {
                    const TvxForm* below = FormTable[k];
                    if (!below || !below->Visible() || below->PageNo == 0) continue;
                    Box names{below->Left(), below->Top(), below->Left(), below->Top() + below->Height()};
                    for (int i = 1; i <= below->Rows.Used; ++i) {
                        const TMV& r = below->Rows[i];
                        // The names the page shows, also those hidden while
                        // the window stands beside them.
                        if (!r.RowVisible || !r.NameShown || r.NameLabel.Caption().empty()) continue;
                        names.r = std::max(names.r, below->Left() + r.NameLabel.Left() + r.NameLabel.Width());
                    }
                    if (names.r > names.l && box.meets(names))
                        finding(at, named(*w) + " covers the row names of page " + std::to_string(below->PageNo) +
                                        " up to " + std::to_string(names.r));
                }
                check_labels_beside_windows(at);
                // A second call raises the window it opened and opens no
                // other (the guide's command closes the guide instead).
                if (c.name != std::string("topic guide")) {
                    const auto shown = [] {
                        int n = 0;
                        for (const TForm* f : gApplication.Forms) n += f->Visible() ? 1 : 0;
                        return n;
                    };
                    const int before = shown();
                    activate_form(*HauptForm());
                    c.open();
                    process_messages();
                    vx::gTexts.MeldRec.pending = false;
                    if (c.window() != w || !w->Visible() || shown() != before)
                        finding(at, "a second call opened another window");
                    else if (gApplication.ActiveForm != w)
                        finding(at, "a second call left the window beneath another");
                }
                // Escape closes the window (the guide's command closes the
                // guide); the pages beneath show what they showed before.
                if (c.name == std::string("topic guide")) c.open();
                else f_CommandKey(*w, kKeyEscape, 0);
                process_messages();
                if (w->Visible()) finding(at, "Escape left the window open");
                const std::string after = pages_beneath(under->FormKind);
                if (after != beneath) finding(at, "the page beneath changed:\n" + beneath + "--- after:\n" + after);
            }
        }
    }
    std::string all;
    for (const std::string& s : findings) all += s + "\n";
    EXPECT_EQ(all, "");
}

// A new project the user has not touched stays unchanged whatever page he
// looks at; every page that marks it is named.
TEST_F(PageCensus, ANewProjectStaysUnchangedOnEveryPage)
{
    for (int language : {kGerman, kEnglish}) {
        ASSERT_TRUE(start(language, [] {
            P_LoadStartProject();
            return true;
        }));
        EXPECT_FALSE(ProjectModified) << "a new project";
        P_FillPageTable(false);
        std::vector<int> marking;
        for (int p = 1; p <= 179; ++p) {
            if (!f_PageCanOpen(p)) continue;
            P_GotoPage(static_cast<std::uint8_t>(p), false, true);
            process_messages();
            vx::gTexts.MeldRec.pending = false;
            if (!ProjectModified) continue;
            marking.push_back(p);
            ProjectModified = false;
        }
        EXPECT_EQ(marking, std::vector<int>{}) << "language " << language;
    }
}

TEST_F(PageCensus, ComputedExampleHouse)
{
    run("example house", [] { return load_fixture("example_house.vbq"); }, true);
}

TEST_F(PageCensus, BoilerAndStove)
{
    run("boiler and stove", [] { return load_fixture("boiler_and_stove.vbq"); }, false);
}

TEST_F(PageCensus, ThreeBoilersWithRoomNetwork)
{
    run("three boilers", load_multi_inlet, false);
}

} // namespace
} // namespace vx_page_census
