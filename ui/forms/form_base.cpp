#include "ui/forms/form_base.h"

#include "calc/topology/letter_sets.h"
#include "core/ids/action_codes.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_moves.h"
#include "texts/table/markup.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/navigation.h"
#include "ui/workflow.h"
#include "shell/shell_service.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <vector>

using namespace vx::widgets;
using vx::gForms;

namespace {
template <typename T, int N>
void fill_pool(TPool<T, N>& pool, int count, TvxForm& owner)
{
    pool.Used = 0;
    pool.Size = 0;
    for (int i = 1; i <= count; ++i) {
        if (i > N) {
            // A pool larger than its limit is a fault of the form's
            // constructor: the program cannot go on without its elements.
            message_box("Fehler bei der Komponentenerzeugung P_CreateKomps in Unit U_Forms", "");
            std::exit(1);
        }
        pool.Items[i] = std::make_unique<T>(&owner);
        if constexpr (!std::is_same_v<T, TMV>) pool.Items[i]->SetVisible(false); // no view until a page uses it
        pool.Size = i;
    }
}

struct TMainRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
TMainRect main_rect()
{
    const TvxForm* m = FormTable[fkMain];
    return m ? TMainRect{m->Left(), m->Top(), m->Width(), m->Height()} : TMainRect{};
}
int form_height(int kind) { return FormTable[kind] ? FormTable[kind]->Height() : 0; }

// Every window, its frame included, stays on the screen's usable area: one
// wider or taller than the room left gives up size (a page form scrolls),
// keeping its top where it can, so that a window placed below another does
// not climb over it. A form that only moves is sized too when it does not
// fit at all.
void keep_on_screen(TvxForm& f, bool& withSize, const TWindowFrame& frame, const TMainRect& main, int belowMain)
{
    const int sw = gForms.Metrics.ScreenWidth, sh = gForms.Metrics.ScreenHeight;
    if (sw <= 0 || sh <= 0) return;
    const int w0 = withSize ? f.TargetWidth : f.Width(), h0 = withSize ? f.TargetHeight : f.Height();
    // The page forms, the graphics window and the text window never cover
    // the main window's menus and tool rows: one that would (a tall text
    // window centred on the screen) goes below the main window.
    const bool keepsBelow = (f.FormKind >= fkE2B && f.FormKind <= fkErg1) || f.FormKind == fkGraf ||
                            f.FormKind == fkEditor;
    if (keepsBelow && main.Height > 0 && f.TargetTop - frame.Top < belowMain - frame.Top &&
        f.TargetTop + h0 + frame.Bottom > main.Top - frame.Top && f.TargetLeft - frame.Left < main.Left + main.Width &&
        f.TargetLeft + w0 + frame.Right > main.Left)
        f.TargetTop = belowMain;
    const int right = sw - frame.Right, bottom = sh - frame.Bottom;
    // A size not yet known is left as it is.
    const int w = w0 > 0 ? std::max(1, std::min(w0, right - frame.Left)) : w0;
    const int minH = std::clamp(h0, 0, 120);
    int top = std::clamp(f.TargetTop, frame.Top, std::max(frame.Top, bottom - minH));
    const int h = h0 > 0 ? std::max(1, std::min(h0, bottom - top)) : h0;
    if (f.CentreOnScreen && h != h0 && top < belowMain) top = std::max(frame.Top, (sh - h) / 2);
    f.TargetLeft = std::clamp(f.TargetLeft, frame.Left, std::max(frame.Left, right - w));
    f.TargetTop = top;
    if (w != w0 || h != h0) {
        f.TargetWidth = w;
        f.TargetHeight = h;
        withSize = true;
    }
}

// What of a field must show before a window for its name to stay: a few
// characters, or all of a small field (a check box).
constexpr int kReadable = 24; // about three digits of the program font
// Room a message leaves above the foot of the program's area: the graphics
// window's scroll bar and status strip stay in sight.
constexpr int kAboveAreaFoot = 40;

// A page form stacked over other pages (the check and result pages, the
// print, settings and search pages a command opens) leaves the row names of
// the pages below it readable, and with them the start of their fields: it
// starts right of the widest name and a few characters of the fields beside
// the names, or where the screen leaves no room for that right of the
// names alone, or on a screen too narrow for that as far right as the
// screen allows. A result form (the result, check, print and settings
// windows the commands open) goes no further right than the main window's
// right edge: it stays over the program rather than beside it, and pressing
// F8 from a deeper page does not carry it off the program.
void clear_row_names_below(TvxForm& f, bool withSize, const TWindowFrame& frame, const TMainRect& main)
{
    const bool stacked = (f.FormKind >= fkDat1 && f.FormKind <= fkErg1);
    if (!stacked || f.PageNo == 0) return;
    const int w = withSize ? f.TargetWidth : f.Width();
    if (w <= 0) return;
    int namesRight = 0, fieldsRight = 0;
    for (int k = fkE2B; k < f.FormKind; ++k) {
        const TvxForm* below = FormTable[k];
        if (!below || !below->Visible() || below->PageNo == 0) continue;
        int right = 0, fields = 0;
        for (int i = 1; i <= below->Rows.Used; ++i) {
            const TMV& r = below->Rows[i];
            // The names the page shows, also those a window standing
            // beside them hides for now.
            if (!r.RowVisible || !r.NameShown || r.NameLabel.Caption().empty()) continue;
            right = std::max(right, r.NameLabel.Left() + r.NameLabel.Width());
            if (r.Shown && r.Width > 0) fields = std::max(fields, r.Left + std::min(r.Width, kReadable));
        }
        if (right > 0) namesRight = std::max(namesRight, below->Left() + right);
        if (fields > 0) fieldsRight = std::max(fieldsRight, below->Left() + fields);
    }
    // A window beside the names keeps a gap to them, so that the longest
    // does not run into its edge.
    constexpr int kGap = 8;
    const int natural = f.TargetLeft - frame.Left;
    if (namesRight == 0 || std::max(namesRight, fieldsRight) + kGap <= natural) return;
    const bool resultForm = f.FormKind == fkErg0 || f.FormKind == fkErg1;
    const int screenRight = resultForm && main.Width > 0
                                ? std::min(gForms.Metrics.ScreenWidth - frame.Right, main.Left + main.Width)
                                : gForms.Metrics.ScreenWidth - frame.Right;
    const int withFields = std::max(namesRight, fieldsRight) + kGap + frame.Left;
    if (fieldsRight > 0 && screenRight - withFields >= w) {
        f.TargetLeft = withFields;
        return;
    }
    if (namesRight + kGap <= natural) return;
    const int left = namesRight + kGap + frame.Left;
    f.TargetLeft = screenRight - left >= w ? left : std::max(f.TargetLeft, screenRight - w);
}

bool stacked_kind(int kind) { return kind >= fkDat1 && kind <= fkErg1; }

// The page form above `below` (a higher kind, up to the second result form)
// that a line of `below` running right from screen point (x, y) meets
// first, frame and title bar included; `at` is where it meets it. nullptr
// when the line stays on `below` to its right edge.
const TvxForm* first_form_on_line(const TvxForm& below, int x, int y, int& at)
{
    const TWindowFrame& frame = window_frame();
    const int end = below.Left() + below.Width();
    const TvxForm* first = nullptr;
    for (int k = below.FormKind + 1; k <= fkErg1; ++k) {
        const TvxForm* f = FormTable[k];
        if (!f || !f->Visible()) continue;
        const int l = f->Left() - frame.Left, r = f->Left() + f->Width() + frame.Right;
        const int t = f->Top() - frame.Top, b = f->Top() + f->Height() + frame.Bottom;
        if (y < t || y >= b || r <= x || l >= end) continue;
        const int meets = std::max(l, x);
        if (!first || meets < at) first = f, at = meets;
    }
    return first;
}

// A field starting at screen column `left` is in sight before a window at
// `at` while a few characters of it show, or all of a small one (a check
// box): a stub at the window's edge shows no value the user can read, and
// a label beside it would name nothing.
bool field_in_sight(int left, int width, int at)
{
    return at - left >= std::min(width, kReadable);
}

// Whether the window at `at` covers more than half of a text from l to r.
bool mostly_covered(int l, int r, int at) { return 2 * (r - std::max(l, at)) > r - l; }

// A label the pass hid beside a window: it still stands on its line.
bool hidden_beside_window(const TControl& c)
{
    if (const auto* label = dynamic_cast<const TTextLabel*>(&c)) return label->HiddenBesideWindow != 0;
    if (const auto* name = dynamic_cast<const TMVName*>(&c)) return name->Row.NameShown && !name->Visible();
    return false;
}

// What a label on line y ending at x0 names right of it on its line (a
// field, a check box, a value, a picture, another label), seen against the
// window the line meets at `at`.
enum class TLineContent { None, InSight, Covered };
TLineContent line_content(const TvxForm& below, const TControl& label, int y, int x0, int at)
{
    bool any = false;
    for (const TControl* c : below.Children()) {
        if (c == &label || c->Kind == TControlKind::Shape || c->Kind == TControlKind::Form) continue;
        if (c->Kind == TControlKind::Label && c->Caption().empty()) continue;
        const bool hidden = hidden_beside_window(*c);
        if (!c->Visible() && !hidden) continue;
        const int l = below.Left() + c->Left(), t = below.Top() + c->Top();
        if (y < t || y >= t + c->Height() || l < x0 - 2) continue;
        any = true;
        if (!hidden && field_in_sight(l, c->Width(), at)) return TLineContent::InSight;
    }
    return any ? TLineContent::Covered : TLineContent::None;
}

// The screen columns a label's text takes, by its alignment.
std::pair<int, int> text_columns(const TvxForm& below, const TLabel& label)
{
    int w = 0;
    std::size_t from = 0;
    const std::string& text = label.Caption();
    while (from <= text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        w = std::max(w, text_width(label.Font(), text.substr(from, to - from)));
        from = to + 1;
    }
    w = std::min(w, label.Width());
    int l = below.Left() + label.Left();
    if (label.Alignment == TAlignment::Right) l += label.Width() - w;
    else if (label.Alignment == TAlignment::Center) l += (label.Width() - w) / 2;
    return {l, l + w};
}
} // namespace

// The rule a user reads by: a label beside a window stacked over its page
// goes only when the window covers what it names (the field of its row, or
// everything on its line right of it for a label of the label column) or
// more than half of the label itself. A heading with nothing on its line
// stays while most of it shows; a name whose field shows a few characters
// stays with it. A label wholly under the window is out of sight anyway.
void vx::hide_names_beside_stacked_forms()
{
    if (gForms.FormsCreating || gForms.ProgramEnding) return;

    for (int k = fkE2B; k < fkErg1; ++k) {
        TvxForm* below = FormTable[k];
        if (!below || !below->Visible() || below->PageNo == 0) continue;
        const TScrollBar& h = below->ScrollBar(TScrollKind::Horizontal);
        const int scrolledX = h.Visible ? h.Position : 0;
        for (int i = 1; i <= below->Rows.Used; ++i) {
            TMV& row = below->Rows[i];
            if (!row.NameShown) continue;
            TLabel& name = row.NameLabel;
            const auto [l, r] = text_columns(*below, name);
            int at = 0;
            const TvxForm* over = first_form_on_line(*below, l, below->Top() + name.Top() + name.Height() / 2, at);
            bool hide = false;
            if (over && stacked_kind(over->FormKind)) {
                const bool field = row.RowVisible && row.Shown && row.Width > 0;
                hide = at <= l || mostly_covered(l, r, at) ||
                       (field && !field_in_sight(below->Left() + row.Left - scrolledX, row.Width, at));
            }
            name.SetVisible(!hide);
        }
        // The page's own labels: a heading or note of the label column
        // whose line shows nothing in sight right of it but what the window
        // covers, and any text the window covers for the most part, go for
        // now.
        // The label column: the band (its place also while a background
        // pattern stands in for it) and the names of the rows, which end
        // where the fields begin on a page without a band.
        int bandRight = below->ColShapes.Used >= 1
                            ? below->Left() + below->ColShapes[1].Left() + below->ColShapes[1].Width()
                            : below->Left();
        for (int i = 1; i <= below->Rows.Used; ++i) {
            const TLabel& name = below->Rows[i].NameLabel;
            if (below->Rows[i].NameShown && !name.Caption().empty())
                bandRight = std::max(bandRight, below->Left() + name.Left() + name.Width());
        }
        // Whether a label stays depends on what shows right of it, the
        // labels there included: those are decided first, so that a heading
        // never stays for one beside it that goes in the same pass.
        std::vector<int> rightToLeft(static_cast<std::size_t>(below->Labels.Used));
        for (int i = 1; i <= below->Labels.Used; ++i) rightToLeft[static_cast<std::size_t>(i - 1)] = i;
        std::stable_sort(rightToLeft.begin(), rightToLeft.end(),
                         [below](int a, int b) { return below->Labels[a].Left() > below->Labels[b].Left(); });
        for (const int i : rightToLeft) {
            TTextLabel& label = below->Labels[i];
            if (!label.HiddenBesideWindow && !label.Visible()) continue; // hidden by its page
            bool hide = false;
            if (!label.Caption().empty()) {
                const auto [l, r] = text_columns(*below, label);
                const int y = below->Top() + label.Top() + label.Height() / 2;
                int at = 0;
                const TvxForm* over = first_form_on_line(*below, l, y, at);
                if (over && stacked_kind(over->FormKind) && at > l)
                    hide = mostly_covered(l, r, at) ||
                           (l < bandRight && line_content(*below, label, y, r, at) == TLineContent::Covered);
            }
            label.SetVisible(!hide);
            label.HiddenBesideWindow = hide ? 1 : 0;
        }
    }
}

// The window system tells its frame only once its first decorated window
// stands, after the main window, the graphics window and the first page
// were placed without it: placed again, the pages' title bars go below the
// main window's key rows instead of over them.
void vx::place_forms_again()
{
    if (gForms.FormsCreating || gForms.ProgramEnding || !gForms.HasUserInterface) return;
    // The windows are placed by the main window: without one there is
    // nothing to place them by.
    if (!FormTable[fkMain]) return;
    for (TvxForm* f : FormTable)
        if (f) f->LayoutDone = false;
    for (TvxForm* f : FormTable)
        if (f && f->Visible()) f->Ausrichten();
}

TvxForm::TvxForm()
{
    SetVisible(false);
    CentreOnScreen = false;
    LayoutDone = false;
    DropDownElement = nullptr;
    KeyPreview = true;
    P_SplashStep(1);
    if (!window_move_handler_set())
        set_window_move_handler([](TForm& f) {
            if (auto* form = dynamic_cast<TvxForm*>(&f)) form->WMMove();
        });
    if (!window_frame_handler_set()) set_window_frame_handler(vx::place_forms_again);
}

TvxForm::~TvxForm()
{
    if (dropDownTimer_ != 0) remove_timer(dropDownTimer_);
    for (TvxForm*& f : FormTable)
        if (f == this) f = nullptr;
    if (CurrentForm == this) CurrentForm = nullptr;
    if (LastActiveForm == this) LastActiveForm = nullptr;
}

int TvxForm::f_BorderStyle(const TvxForm*) { return 2; }

void TvxForm::enter_form(std::uint8_t kind, std::uint32_t stackedOn)
{
    FormTable[kind] = this;
    FormKind = kind;
    StackedOn = stackedOn;
    PageNo = 0;
}

void TvxForm::P_CreateKomps(int colShapes, int rowShapes, int frames, int labels, int panels, int buttons, int rows,
                            int grids)
{
    fill_pool(ColShapes, colShapes, *this);
    fill_pool(RowShapes, rowShapes, *this);
    fill_pool(Frames, frames, *this);
    fill_pool(Labels, labels, *this);
    fill_pool(Panels, panels, *this);
    fill_pool(Buttons, buttons, *this);
    fill_pool(Rows, rows, *this);
    fill_pool(Grids, grids, *this);
}

void TvxForm::clear_pools()
{
    Rows.Used = ColShapes.Used = RowShapes.Used = Frames.Used = Labels.Used = Panels.Used = Buttons.Used =
        Grids.Used = 0;
    Rows.Refused = ColShapes.Refused = RowShapes.Refused = Frames.Refused = Labels.Refused = Panels.Refused =
        Buttons.Refused = Grids.Refused = 0;
    // The next page places its labels itself.
    for (int i = 1; i <= Labels.Size; ++i) Labels[i].HiddenBesideWindow = 0;
}

namespace {

// The main window: as wide as the layout and as high as its bars, centred
// across the screen; it and the input rows below it are centred down it.
void place_main_form(TvxForm& f, const TWindowFrame& frame)
{
    const vx::TScreenMetrics& m = gForms.Metrics;
    f.AutoScroll = false;
    f.HorzScrollBarVisible = f.VertScrollBarVisible = false;
    f.TargetWidth = m.MainWidth;
    f.TargetClientWidth = f.TargetWidth;
    f.TargetInnerWidth = f.TargetClientWidth - 8;
    f.TargetLeft = std::max(frame.Left, (m.ScreenWidth - f.TargetWidth) / 2);
    f.TargetClientHeight = m.WorkflowBarTop + m.BarHeight + m.StatusHeight;
    f.TargetHeight = f.TargetClientHeight + f.MenuBarHeight();
    f.TargetTop = std::max(frame.Top, (m.ScreenHeight - (f_LineHeight() * m.InputRows + f.TargetHeight)) / 2);
}

// Where a form of each kind stands on the screen, and its size for those
// the placement sizes; false for a form that keeps its own size (a
// message, the guide). Frame allowances exist only for the frames of two
// Windows versions; the window systems here draw their frame outside the
// target rectangle.
bool place_by_kind(TvxForm& f, const TMainRect& main, const TWindowFrame& frame, int belowMain)
{
    const int ah = 0, av = 0;
    const vx::TScreenMetrics& m = gForms.Metrics;
    const TAblaRec& page = Abla[f.PageNo];
    switch (f.FormKind) {
    case fkMain: place_main_form(f, frame); break;
    case fkVariant: f.Hide(); break;
    case fkGraf:
        f.TargetLeft = main.Left + main.Width - m.GrafWidth - ah;
        f.TargetTop = belowMain - av;
        f.TargetWidth = m.GrafWidth + ah;
        f.TargetHeight = m.GrafHeight;
        break;
    case fkE2B:
        f.TargetLeft = main.Left + m.E2BLeft * 12;
        f.TargetTop = belowMain - av;
        break;
    case fkDat0:
        f.TargetLeft = main.Left + (f_IsE2BPageOrChild(f.PageNo) ? m.Dat0IndentLeft : m.Dat0Left) * 12;
        f.TargetTop = belowMain - av;
        break;
    case fkDat1:
    case fkDat2:
    case fkDat3:
    case fkDat4:
        for (int k = f.FormKind - 1; k >= 1; --k) {
            const TvxForm* below = FormTable[k];
            if (!below || !below->Visible()) continue;
            f.TargetLeft = below->Left() + page.Left;
            f.TargetTop = below->Top() + page.Top;
            f.TargetWidth = page.Width;
            f.TargetHeight = page.Height;
            break;
        }
        break;
    case fkErg0:
        f.TargetWidth = page.Width;
        f.TargetHeight = page.Height;
        f.TargetTop = belowMain;
        f.TargetLeft = main.Left + (main.Width - f.TargetWidth) / 2;
        break;
    case fkErg1:
        f.TargetWidth = page.Width;
        f.TargetHeight = page.Height;
        if (const TvxForm* first = FormTable[fkErg0]) {
            f.TargetLeft = first->Left() + page.Left;
            f.TargetTop = first->Top() + page.Top;
        }
        break;
    case fkHelp:
        if (f.help_placement_mode() == 1) {
            f.TargetWidth = f.help_view() == 2 ? m.HelpWideWidth : m.HelpWidth;
            f.TargetHeight = f.help_view() == 2 ? m.HelpWideHeight : m.HelpHeight;
            f.TargetLeft = main.Left + m.LayoutWidth - f.TargetWidth - 16;
            f.TargetTop = main.Top + main.Height + f_LineHeight() * m.InputRows - f.TargetHeight - 16;
        } else {
            f.TargetWidth = main.Width * 2 / 3;
            f.TargetHeight = main.Height + form_height(fkDat0) - 40;
            f.TargetLeft = main.Left + 20;
            f.TargetTop = main.Top + 20;
        }
        break;
    case fkMessage:
        // Bottom right of the program, over the lower part of the
        // graphics window: a message that stays while the user works
        // (the printout's wait notice) stands over neither the main
        // window's menus and key rows nor the graphics window's title bar
        // and the chimney's mouth at its top, and leaves the graphics
        // window's lower strip free, whatever frame the window manager
        // adds. A short screen keeps it below the key rows.
        f.TargetLeft = main.Left + main.Width - f.Width() - 20;
        f.TargetTop = main.Height > 0
                        ? std::max(belowMain, belowMain + m.GrafHeight - f.Height() - frame.Bottom - kAboveAreaFoot)
                        : main.Top + 20;
        return false;
    case fkGuide:
        f.TargetLeft = main.Left + main.Width - f.Width();
        f.TargetTop = belowMain;
        f.TargetHeight = form_height(fkDat0);
        return false;
    default: break;
    }
    return true;
}

} // namespace

void TvxForm::Ausrichten()
{
    if (!gForms.HasUserInterface) return;
    // A reset of the program's state forgets the frame and its handler: a
    // window placed without a frame is placed again once the frame is told.
    if (!window_frame_handler_set()) set_window_frame_handler(vx::place_forms_again);
    const vx::TScreenMetrics& m = gForms.Metrics;
    if (FormKind == fkHelp && help_placement_mode() == 1 &&
        TargetHeight != (help_view() == 2 ? m.HelpWideHeight : m.HelpHeight))
        LayoutDone = false;
    // The window system changes the main window's lower border when the
    // window no longer may be resized (after the start): the windows placed
    // by the old border are placed again, this one with them.
    const int mainBorder = FormTable[fkMain] ? window_frame_of(*FormTable[fkMain]).Bottom : window_frame().Bottom;
    if (FormKind != fkMain && gForms.MainBorderPlacedBy != mainBorder) {
        const bool placedBefore = gForms.MainBorderPlacedBy >= 0;
        gForms.MainBorderPlacedBy = mainBorder;
        if (placedBefore) vx::place_forms_again();
    }
    if (LayoutDone) return;

    bool withSize = true;
    const TMainRect main = main_rect();
    // The window system's frame lies outside the bounds: a window below the
    // main window starts past the main window's own lower border (one that
    // cannot be resized may have a thinner one) and its own title bar, so
    // that the main window's tool rows stay in sight.
    const TWindowFrame& frame = window_frame();
    const int belowMain = main.Top + main.Height + mainBorder + frame.Top;
    if (CentreOnScreen) {
        TargetLeft = (m.ScreenWidth - Width()) / 2;
        TargetTop = (m.ScreenHeight - Height()) / 2;
        withSize = false;
    } else {
        withSize = place_by_kind(*this, main, frame, belowMain);
    }
    clear_row_names_below(*this, withSize, frame, main);
    keep_on_screen(*this, withSize, frame, main, belowMain);
    apply_targets(withSize);
    if (gForms.StartingUp) process_messages(); // keeps the splash window drawn
}

void TvxForm::apply_targets(bool withSize)
{
    const int oldW = Width(), oldH = Height();
    // A window that shrinks or moves up is sized first, one that grows is
    // moved first, so that it never reaches past its target on the way; the
    // view follows each step. A window about to be shown takes its whole
    // place before it maps: mapped by the first step, it stood at its last
    // place's left edge (the centre of the screen after a centred notice)
    // until the next step moved it, and under load the window system's
    // report of that first place came after the move and kept it there.
    const bool mapping = Visible() && (Dirty & DirtyVisible) != 0;
    auto step = [this, mapping](auto&& set) {
        set();
        if (mapping) return;
        sync_view(*this);
    };
    if (withSize && (TargetHeight < Height() || Top() + Height() > TargetTop + TargetHeight)) {
        step([this] { SetHeight(TargetHeight); });
        step([this] { SetTop(TargetTop); });
    } else {
        step([this] { SetTop(TargetTop); });
        if (withSize) step([this] { SetHeight(TargetHeight); });
    }
    if (withSize && (TargetWidth < Width() || Left() + Width() > TargetLeft + TargetWidth)) {
        step([this] { SetWidth(TargetWidth); });
        step([this] { SetLeft(TargetLeft); });
    } else {
        step([this] { SetLeft(TargetLeft); });
        if (withSize) step([this] { SetWidth(TargetWidth); });
    }
    if (mapping) sync_view(*this);
    if (Width() != oldW || Height() != oldH) Resize();
    vx::hide_names_beside_stacked_forms();
}

void TvxForm::Resize()
{
    if (gForms.FormsCreating || gForms.ProgramEnding) return;
    if (FormKind == fkGraf || FormKind == fkEditor) return;
    // The band starts at the top of the content, which lies above the
    // client area by the scroll position.
    const int shift = ScrollBar(TScrollKind::Vertical).Position;
    for (int i = 1; i <= ColShapes.Used; ++i) {
        TColShape& s = ColShapes[i];
        s.SetBounds(s.Left(), -shift, s.Width(), 5 * ClientHeight() + 1 + shift);
    }
    for (int i = 1; i <= RowShapes.Used; ++i) {
        TRowShape& s = RowShapes[i];
        s.SetBounds(0, s.Top(), ClientWidth() + 1, s.Height());
    }
    for (int i = 1; i <= Frames.Used; ++i) {
        TRahmen& f = Frames[i];
        if (f.Stretch) f.SetWidth(ClientWidth() - f.Left());
    }
    if (Rows.Size > 0) P_ApplyScroll();
}

void TvxForm::P_ApplyScroll()
{
    ScrollBarVisible = VertScrollBarVisible && ScrollRange > ClientHeight();
    SetScrollBar(TScrollKind::Vertical, ScrollBarVisible, ScrollRange);
    P_ApplyScrollPos();
}

void TvxForm::P_ApplyScrollPos()
{
    if (!ScrollBar(TScrollKind::Vertical).Visible) return;
    SetScrollPosition(TScrollKind::Vertical, ScrollPos);
    ScrollPos = ScrollBar(TScrollKind::Vertical).Position;
}

void TvxForm::Scrolled(TScrollKind kind)
{
    if (kind == TScrollKind::Vertical) ScrollPos = ScrollBar(kind).Position;
    // The rows move past the windows stacked over the page.
    vx::hide_names_beside_stacked_forms();
}

void TvxForm::Activate()
{
    TFont font = Font();
    P_SetFont(font, -1);
    SetFont(font);
    Ausrichten();
    if (gForms.FormsCreating) return;
    if (FormKind == fkEditor) return;
    // The main window comes active again when its own menu closes, after
    // the menu's command opened the editor: that keeps the editor (its
    // page commands close it themselves).
    if (TvxForm* editor = FormTable[fkEditor];
        editor && editor != this && FormKind != fkMain && editor->Visible() && !editor->keep_open())
        editor->Close();
    // An open drop-down of the current page closes; a list that was open
    // keeps its element read-only until this form's queue is worked off, so
    // that the click that activated the form does not edit it.
    if (TMV* active = current_active_element(); active && !main_help_or_message()) {
        if (active->Dropped) {
            DropDownElement = active;
            active->Editable = 0;
            if (dropDownTimer_ == 0) dropDownTimer_ = add_timer(0, [this] { reenable_drop_down(); });
        }
        active->DropJustClosed = false;
        active->P_DropDown(false);
    }
    if (!gForms.ParentRebuild && Rows.Size > 0) {
        const bool saved = gForms.ClosingWithoutReturn;
        gForms.ClosingWithoutReturn = true;
        const std::vector<TForm*> forms = gApplication.Forms;
        for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
            auto* f = dynamic_cast<TvxForm*>(*it);
            if (!f || f == this || !f->Visible() || (f->StackedOn & kind_bit(FormKind)) == 0) continue;
            if (f->FormKind == fkHelp && gForms.HelpLinkPageShown) continue;
            f->Close();
        }
        gForms.ClosingWithoutReturn = saved;
        CurrentForm = this;
        if (TMV* active = current_active_element()) {
            active->P_DropDown(false);
            (void)active->f_SetFocus();
        }
        gForms.HelpLinkPageShown = false;
    }
    if (FormKind != fkMessage && !gForms.MessageShownModally) LastActiveForm = this;
    LayoutDone = true;
    P_UpdateHauptButtons(5);
    P_SetWorkflowPos(static_cast<std::uint8_t>(f_CurrentPageNo()));
}

bool TvxForm::main_help_or_message() const
{
    return FormKind == fkMain || FormKind == fkHelp || FormKind == fkMessage;
}

TMV* TvxForm::current_active_element()
{
    const std::int32_t page = f_CurrentPageNo();
    return page >= 1 && page <= 179 ? Abla[page].ActiveElement : nullptr;
}

void TvxForm::WMMove()
{
    if (gForms.FormsCreating || gForms.ProgramEnding) return;
    if (TMV* active = current_active_element(); active && !main_help_or_message()) active->P_DropDown(false);
    if (FormKind == fkMain) {
        P_AktiviereAktion(action_code::ArrangeForms, false);
        ArrangeAllowed = false;
    }
    vx::hide_names_beside_stacked_forms();
}

void TvxForm::Closed() { vx::hide_names_beside_stacked_forms(); }

void TvxForm::reenable_drop_down()
{
    remove_timer(dropDownTimer_);
    dropDownTimer_ = 0;
    if (DropDownElement) DropDownElement->Editable = 1;
    DropDownElement = nullptr;
}

void TvxForm::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    const int n = UserCfg.Farbsatz.Code;
    TColShape* band = ColShapes.Size >= 1 ? &ColShapes[1] : nullptr;
    if (n / 10 == 0) {
        if (band) band->Show();
    } else if (FormKind >= fkE2B && FormKind <= fkErg1) {
        char name[16];
        std::snprintf(name, sizeof name, "VBX_HG%02d", (std::abs(n) / 10) % 100);
        if (band) band->Hide();
        TvxBitmap* pattern = BitmapList ? BitmapList->f_Bitmap(name) : nullptr;
        // A missing pattern paints nothing; a pattern of height 1 still
        // advances, so the tiling always ends.
        if (pattern && band) {
            const int w = std::min(pattern->Width, band->Width() - 1);
            for (int y = 0; y < band->Height(); y += std::max(1, pattern->Height - 1))
                canvas.DrawPart(0, y, *pattern, w, pattern->Height);
        }
    }
    if (OnPaint) OnPaint(canvas);
}

void TvxForm::MouseMove(std::uint8_t shift, int x, int y)
{
    for (int i = 1; i <= Rows.Used; ++i) Rows[i].f_MouseMoveAt(shift, x, y);
    if (HoverElement) HoverElement->Invalidate();
    HoverElement = nullptr;
}

void TvxForm::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    TForm::MouseDown(button, shift, x, y);
    if (TMV* active = current_active_element()) active->DropJustClosed = false;
    for (int i = 1; i <= Rows.Used; ++i)
        if (Rows[i].RowVisible && Rows[i].f_MouseDownAt(button, shift, x, y)) break;
}

void TvxForm::KeyDown(int& key, std::uint8_t shift)
{
    // The command keys and Escape work from the main window, the graphics
    // window, the guide and every page form, wherever the focus is there: a
    // key pressed on an input row is handled by that row, every other one
    // here. The help, message, progress and editor windows keep their own
    // keys.
    constexpr std::uint32_t kCommandKeyForms =
        kind_range(fkMain, fkErg1) | kind_bit(fkGraf) | kind_bit(fkGuide) | kind_bit(fkVariant);
    if (!(kind_bit(FormKind) & kCommandKeyForms)) return;
    const TControl* target = ActiveControl && ActiveControl->Showing() ? ActiveControl : nullptr;
    if (target && f_OwningRow(target)) return;
    // A page whose active row stands on this form hands the key to its rows.
    if (const TMV* active = f_ActiveElement(); active && active->f_Form() == this) return;
    if (f_CommandKey(*this, key, shift)) key = 0;
}

std::string f_FitTextWidth(const TvxForm& form, const std::string& text, int width)
{
    const TFont font = form.Font();
    return vx::fit_text_width([&font](const std::string& s) { return text_width(font, s); }, text, width);
}

std::int32_t f_FormPageNo(const TvxForm* form) { return form ? form->PageNo : 0; }

std::int32_t f_CurrentPageNo()
{
    return f_FormPageNo(CurrentForm);
}
