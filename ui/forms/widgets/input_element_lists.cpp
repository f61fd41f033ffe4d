// The drop-down list, the inline list and the search window of the input
// element: opening and closing, geometry, filling, paging and searching, and
// the drawing of the entries.
#include "core/numbers/undefined.h"
#include "platform/widgets/application.h"
#include "core/text/text_case.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/widgets/input_row.h"
#include "core/text/text_helpers.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/forms/widgets/input_row_state.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace vx::widgets;

namespace vx {
struct THostLists {
    TControl* Form = nullptr;
    std::unique_ptr<TListBoxForm> Drop;
    std::unique_ptr<TvxMultiEditSForm> Search;
};
} // namespace vx

namespace {

// The screen point of the top left corner of the host's content: the
// client origin, less the scroll positions on a scrolled form (the
// element's Top and Left are places in the content).
TPoint content_origin(const TControl* host)
{
    if (!host) return {};
    TPoint o = host->ClientToScreen({0, 0});
    if (const auto* form = dynamic_cast<const TForm*>(host)) {
        o.X -= form->ScrollBar(TScrollKind::Horizontal).Position;
        o.Y -= form->ScrollBar(TScrollKind::Vertical).Position;
    }
    return o;
}
TControl* form_of(TControl* host)
{
    TControl* c = host;
    while (c && c->Parent()) c = c->Parent();
    return c;
}

vx::THostLists& lists_of(TControl* host)
{
    TControl* form = form_of(host);
    for (auto& h : vx::gInputElements.HostLists)
        if (h->Form == form) return *h;
    auto h = std::make_shared<vx::THostLists>();
    h->Form = form;
    vx::gInputElements.HostLists.push_back(h);
    return *h;
}

// The search text split into words as a comma text: commas and blanks
// separate, double quotes group; each word becomes its search key.
std::vector<std::string> search_words(const std::string& text)
{
    std::vector<std::string> words;
    std::string w;
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ',' || c == ' ')) {
            if (any) words.push_back(f_SearchKey(w));
            w.clear();
            any = false;
        } else {
            w += c;
            any = true;
        }
    }
    if (any) words.push_back(f_SearchKey(w));
    return words;
}

// Every typed word occurs in the entry's search key, with the umlauts and
// the sharp s written any of the ways a keyboard without them leaves:
// "Oel-Heiz" or "Ol-Heiz" finds the oil boiler spelt with one, "Nurnberg"
// and "Nuernberg" the place, a typed sharp s a name spelt with "ss". Each
// spelling applied to both sides keeps a substring a substring, so nothing
// the plain match finds is lost.
bool matches_typed_words(const TvxMultiEditItem& item, const std::vector<std::string>& words)
{
    if (f_MatchesWords(item, words)) return true;
    for (int spelling = 1; spelling < vx::kUmlautSpellings; ++spelling) {
        const std::string key = vx::umlaut_spelling(item.SearchText, spelling);
        bool all = true;
        for (const std::string& w : words)
            if (!w.empty() && key.find(vx::umlaut_spelling(w, spelling)) == std::string::npos) all = false;
        if (all) return true;
    }
    return false;
}

// The search prompt: the singular form of the text of the search command.
constexpr int kSearchPromptText = 701;

// The width of the scroll bar an inline list draws when its entries are
// taller than the list; a wrapping list keeps it free from the start, so
// that its lines do not change when the bar comes.
constexpr int kListScrollBarWidth = 16;
// Blank pixels between a wrapped text and the list's right edge.
constexpr int kWrapMargin = 4;

// A text broken at blanks into lines no wider than room by width; a word
// wider than room alone is broken where the room ends. An empty text is
// one empty line.
std::vector<std::string> wrap_words(const std::string& text, int room,
                                    const std::function<int(const std::string&)>& width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (width(longer) <= room) {
            line = longer;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        while (word.size() > 1 && width(word) > room) {
            std::size_t n = word.size() - 1;
            while (n > 1 && width(word.substr(0, n)) > room) --n;
            lines.push_back(word.substr(0, n));
            word.erase(0, n);
        }
        line = word;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}
} // namespace

TListBoxForm& drop_form_of(TControl* host)
{
    auto& h = lists_of(host);
    if (!h.Drop) h.Drop = std::make_unique<TListBoxForm>();
    return *h.Drop;
}

TvxMultiEditSForm& search_form_of(TControl* host, TvxMultiEdit& element)
{
    auto& h = lists_of(host);
    if (!h.Search) h.Search = std::make_unique<TvxMultiEditSForm>(element);
    h.Search->E = &element;
    return *h.Search;
}

void search_form_detach(vx::THostLists& h, const TvxMultiEdit* element)
{
    if (h.Search && h.Search->E == element) h.Search->E = nullptr;
}

// ---- forms -------------------------------------------------------------------------

TListBoxForm::TListBoxForm()
{
    BorderStyle = TBorderStyle::None;
    ToolWindow = true;
    KeyPreview = true;
    HorzScrollBarVisible = VertScrollBarVisible = false;
    Hide();
}

TvxMultiEditSForm::TvxMultiEditSForm(TvxMultiEdit& element)
    : E(&element), Frame(this), PromptLabel(&Frame), TextLabel(&Frame), HintLabel(&Frame), PrevButton(&Frame),
      NextButton(&Frame)
{
    BorderStyle = TBorderStyle::None;
    ToolWindow = true;
    StayOnTop = element.Kind == 'L';
    HorzScrollBarVisible = VertScrollBarVisible = false;
    Hide();
    SetBounds(0, 0, 200, 60);
    SetColor(element.f_StateColour(1));
    SetFont(element.f_StateFont(1));
    Frame.SetBounds(0, 0, 200, 60);
    Frame.BevelOuter = TBevel::Lowered;
    Frame.SetColor(Color());
    Frame.SetFont(Font());
    PromptLabel.SetBounds(10, 10, 60, 13);
    PromptLabel.SetCaption(f_Text1(st[kSearchPromptText]) + ":");
    TextLabel.SetBounds(70, 10, 125, 13);
    PrevButton.SetBounds(10, 35, 18, 18);
    NextButton.SetBounds(30, 35, 18, 18);
    HintLabel.SetBounds(70, 35, 125, 13);
    for (TLabel* l : {&PromptLabel, &TextLabel, &HintLabel}) l->SetFont(Font());
    if (element.Bitmaps) {
        element.Bitmaps->f_SetGlyph("LEFT", PrevButton);
        element.Bitmaps->f_SetGlyph("RIGHT", NextButton);
        for (TSpeedButton* b : {&PrevButton, &NextButton})
            if (!b->Glyph().empty()) b->SetBounds(b->Left(), b->Top(), b->Glyph().Width + 2, b->Glyph().Height + 2);
    }
    auto step = [this](int key) {
        if (!E || !E->List()) return;
        E->List()->SetFocus();
        E->List()->KeyDown(key, 0);
        sync_views();
    };
    PrevButton.OnClick = [step] { step(kKeyLeft); };
    NextButton.OnClick = [step] { step(kKeyRight); };
}

void TvxMultiEditSForm::MouseUp(TMouseButton, std::uint8_t, int, int)
{
    if (E && E->List()) E->List()->SetFocus();
}

void TvxMultiEditSForm::show_text() { TextLabel.SetCaption(SearchText + (NotFound ? "  (?)" : "")); }

void TvxMultiEditSForm::P_SetSearchText(const std::string& text)
{
    if (text == SearchText) return;
    const bool wasEmpty = SearchText.empty();
    SearchText = text;
    show_text();
    if (wasEmpty && !text.empty()) {
        // The window outlives a change of language: its prompt is read
        // again each time it shows.
        PromptLabel.SetCaption(f_Text1(st[kSearchPromptText]) + ":");
        if (vx::gForms.HasUserInterface) {
            const int l = Left(), t = Top();
            Show();
            SetBounds(l, t, Width(), Height());
        }
        if (E && E->DropListBox()) E->DropListBox()->SetFocus();
        if (E && E->ListBox()) E->ListBox()->SetFocus();
    }
    if (text.empty()) Hide();
}

void TvxMultiEditSForm::P_SetNotFound(bool on)
{
    if (on == NotFound) return;
    NotFound = on;
    show_text();
}

// ---- opening and closing -------------------------------------------------------------------

void TvxMultiEdit::P_DropDown(bool on)
{
    if (Dropped != on) {
        DropJustClosed = Dropped;
        if (on) {
            P_SetActive(true);
            if (DropListBox()) {
                if (Shown) P_OpenList();
                if (!DropListBox() || DropListBox()->Count() == 0) return; // closed again: nothing to show
                Dropped = true;
                ListTypeReplaces = true;
                P_KeepHostActive();
            } else if ((Kind == 'D' || IsDialog) && DialogProc && Shown) {
                DialogProc(*this);
                if (DialogKeepsDropped) {
                    Dropped = true;
                    P_KeepHostActive();
                }
            }
        } else {
            if (DropListBox() && Shown) P_HideLists();
            Dropped = false;
            ListTypeReplaces = false;
            Suggesting = false;
            if (DropListBox() && Shown) f_SetFocus();
        }
    } else if (!on && ListBox() && SearchForm() && SearchForm()->Visible()) {
        SearchForm()->P_SetSearchText("");
        SearchForm()->P_SetNotFound(false);
    }
}

void TvxMultiEdit::P_OpenList()
{
    const bool ui = ui_visible();
    if (DropForm() && DropListBox()) {
        auto& l = *DropListBox();
        if (!l.Visible() || !DropForm()->Visible()) {
            Items.P_ClearItems();
            P_RefillList();
            P_MeasureDropDown();
            l.Hide();
            P_PlaceDropForm();
            P_FillListBox();
            P_PlaceSearchForm();
        }
        if (l.Count() == 0) {
            P_DropDown(false);
            Dropped = false;
            return;
        }
        if (ui) {
            l.Show();
            auto& f = *DropForm();
            const int left = f.Left(), top = f.Top();
            f.ShowForm();
            if (f.Left() != left || f.Top() != top) f.SetBounds(left, top, f.Width(), f.Height());
            l.SetFocus();
        }
    }
    if (auto* l = ListBox()) {
        if (!l->Visible()) {
            Items.P_ClearItems();
            P_RefillList();
            ListWidth = Items.TotalHeight + 4 > DropHeight ? DropWidth - 16 : DropWidth;
            P_FillListBox();
            P_PlaceSearchForm();
        }
        if (ui) l->Show();
    }
}

void TvxMultiEdit::P_HideLists()
{
    if (auto* f = DropForm(); f && DropListBox()) {
        // The shared form is hidden only when it carries this element's list.
        // It had the keys: they go back to the page the list was opened on,
        // not to whichever window the window system picks.
        if (DropListBox()->Visible()) {
            f->Hide();
            TControl* host = form_of(Host);
            if (host && host->Kind == TControlKind::Form && host->Handle && vx::widgets::backend())
                vx::widgets::backend()->activate(*host);
        }
    }
    for (TvxMultiEditListBox* l : {DropListBox(), ListBox()}) {
        if (!l) continue;
        if (auto* s = SearchForm()) {
            s->P_SetSearchText("");
            s->P_SetNotFound(false);
        }
        l->Hide();
        l->Clear();
        Items.P_ClearItems();
    }
}

// ---- geometry -------------------------------------------------------------------------

void TvxMultiEdit::P_MeasureDropDown()
{
    const TPoint screen = screen_size();
    int T = 0, B = screen.Y;
    const auto& st = vx::gInputElements;
    if (std::find(st.BoundedCustomerNumbers.begin(), st.BoundedCustomerNumbers.end(), st.CustomerNumber) !=
        st.BoundedCustomerNumbers.end()) {
        T = st.MainWindowTop;
        B = st.GraphicsWindowBottom;
    }
    DropTop = Height + 1;
    const TPoint o = content_origin(Host);
    const int above = o.Y + Top - 4 - T - 15;
    const int below = B - (o.Y + Top + DropTop) - 4 - 15;
    const int need = std::max(Items.TotalHeight, 50);
    const bool up = need > below && (Items.TotalHeight <= above || 2 * below < above);
    if (up) {
        const int h = std::max(std::min(Items.TotalHeight, above), 20);
        DropHeight = h + 4;
        DropTop = -DropHeight - 1;
    } else {
        const int h = std::max(std::min(Items.TotalHeight, below), 20);
        DropHeight = h + 4;
    }
    // One monitor, from x = 0: a list wider than the screen is cut to it.
    const int right = screen.X;
    DropWidth = std::max(ListWidth + (Items.TotalHeight + 4 > DropHeight ? 16 : 0), Width);
    if (right > 0) DropWidth = std::min(DropWidth, std::max(right, Width));
    DropLeft = 0;
    if (right > o.X + Left && o.X + Left + DropWidth > right) DropLeft = right - (o.X + Left + DropWidth);
}

void TvxMultiEdit::P_PlaceDropForm()
{
    auto* f = DropForm();
    if (!f || f->Visible()) return;
    const TPoint o = content_origin(Host);
    f->SetBounds(o.X + Left + DropLeft, o.Y + Top + DropTop, DropWidth, DropHeight);
}

void TvxMultiEdit::P_FillListBox()
{
    auto* l = List();
    if (!l || l->Visible()) return;
    l->Clear();
    l->OnMeasureItem = [this](int i) { return P_MeasureEntry(i); };
    l->OnDrawItem = [this](TCanvas& c, int i, const TRect& r, bool sel) { P_DrawEntry(c, i, r, sel); };
    for (int i = 0; i < Items.Count(); ++i) l->AddLine();
    if (DropListBox() && l == DropListBox()) l->SetBounds(0, 0, DropWidth, DropHeight);
    int shown = Items.f_IndexOfValue(Kind != 'R', Value);
    if (ClickChooses)
        for (int i = 0; i < shown; ++i)
            if (Items.f_Item(i).Value == Items.f_Item(shown).Value) {
                shown = i;
                break;
            }
    P_ShowItem(shown);
}

void TvxMultiEdit::P_PlaceSearchForm()
{
    auto* s = SearchForm();
    if (!s) return;
    const int W = 200;
    const TPoint screen = screen_size();
    const int L = 0, R = screen.X;
    const TPoint o = content_origin(Host);
    const TControl* f = DropForm();
    int roomRight, roomLeft;
    if (Kind == 'L' || !f) {
        roomRight = R - (o.X + Left + ListWidth);
        roomLeft = o.X + Left - L;
    } else {
        roomRight = R - (f->Left() + f->Width());
        roomLeft = f->Left() - L;
    }
    int left, width;
    if (W <= roomRight || roomLeft < roomRight) {
        width = std::min(W, roomRight);
        left = Kind == 'L' || !f ? o.X + Left + DropWidth : f->Left() + f->Width();
    } else {
        width = std::min(W, roomLeft);
        left = (Kind == 'L' || !f ? o.X + Left : f->Left()) - width;
    }
    const int top = Kind == 'L' || !f ? std::min(o.Y + Top, screen.Y - 60) : std::min(f->Top(), screen.Y - 60);
    s->SetBounds(left, top, width, s->Height());
}

// ---- showing and paging ------------------------------------------------------------------

void TvxMultiEdit::P_ShowItem(int n)
{
    auto* l = List();
    if (!l) return;
    if (n < 0 || n >= Items.Count()) {
        l->SetTopIndex(0);
        l->SetItemIndex(-1);
        return;
    }
    const int H = DropHeight - 4;
    int prev = l->TopIndex();
    if (ResetTop) {
        prev = 0;
        ResetTop = false;
    }
    auto top = [this](int i) { return Items.f_Item(i).Top; };
    auto height = [this](int i) { return Items.f_Item(i).Height; };
    const int free = H - height(n);
    int t = n;
    while (t > 0) {
        if ((top(n) - top(t - 1)) * 2 > free && Items.TotalHeight - top(t - 1) > H) break;
        --t;
    }
    if (l->Visible() && n >= prev - 1) {
        if (n == prev - 1) {
            t = n;
        } else if (top(n) + height(n) - top(prev) <= H) {
            t = prev;
        } else if (top(n) - top(prev) <= H) {
            t = std::min(prev + 1, n);
            while (t < n && top(n) + height(n) - top(t) > H) ++t;
        }
    }
    l->SetTopIndex(t);
    l->SetItemIndex(n);
    P_Highlight(Items.f_Item(n));
    l->SetTopIndex(t);
    if (l->MultiSelect) P_SelectOnly(n);
}

void TvxMultiEdit::P_SelectOnly(int n)
{
    auto* l = List();
    if (!l || n < 0 || n >= l->Count()) return;
    const int count = l->SelCount();
    if (count == 0) {
        l->SetSelected(n, true);
        SelectAnchor = n;
        return;
    }
    if (count == 1 && SelectAnchor >= 0 && SelectAnchor < l->Count()) {
        if (l->Selected(SelectAnchor)) {
            if (SelectAnchor != n) {
                l->SetSelected(SelectAnchor, false);
                l->SetSelected(n, true);
            }
            SelectAnchor = n;
            return;
        }
        if (l->Selected(n)) {
            SelectAnchor = n;
            return;
        }
    }
    for (int i = 0; i < l->Count(); ++i) l->SetSelected(i, i == n);
    SelectAnchor = n;
}

void TvxMultiEdit::P_ListHome()
{
    auto* l = List();
    if (!l || Items.Count() == 0) return;
    l->SetTopIndex(0);
    f_SearchItem("", 0);
}

void TvxMultiEdit::P_ListEnd()
{
    auto* l = List();
    if (!l || Items.Count() == 0) return;
    const int H = DropHeight - 4;
    int t = Items.Count() - 1;
    while (t > 0 && Items.TotalHeight - Items.f_Item(t - 1).Top <= H) --t;
    l->SetTopIndex(t);
    f_SearchItem("", 2);
}

void TvxMultiEdit::P_ListPageDown()
{
    auto* l = List();
    if (!l) return;
    const int H = DropHeight - 4;
    for (int guard = 0; guard < Items.Count() + 1; ++guard) {
        const int p = l->TopIndex();
        if (p < 0 || p >= Items.Count()) return;
        const int sel = l->ItemIndex();
        const int pTop = Items.f_Item(p).Top;
        int last = -1, firstHidden = Items.Count();
        for (int i = p; i < Items.Count(); ++i) {
            const auto& e = Items.f_Item(i);
            if (e.Top + e.Height - pTop > H) {
                firstHidden = i;
                break;
            }
            if (i >= std::max(sel, p) && f_Choosable(e.Value)) last = i;
        }
        if (last > sel) {
            P_ShowItem(last);
            return;
        }
        if (firstHidden >= Items.Count()) return;
        int t = firstHidden;
        while (t > 0 && Items.TotalHeight - Items.f_Item(t - 1).Top <= H) --t;
        if (t <= p) return;
        l->SetTopIndex(t);
    }
}

void TvxMultiEdit::P_ListPageUp()
{
    auto* l = List();
    if (!l) return;
    const int H = DropHeight - 4;
    const int p = l->TopIndex();
    if (p <= 0) {
        P_ListHome();
        return;
    }
    const int sel = l->ItemIndex();
    bool keep = false;
    for (int i = p; i < sel; ++i)
        if (f_Choosable(Items.f_Item(i).Value)) keep = true;
    if (!keep) {
        int t = p - 1;
        const int pTop = Items.f_Item(p).Top;
        while (t > 0 && pTop - Items.f_Item(t - 1).Top <= H) --t;
        l->SetTopIndex(t);
    }
    f_SearchItem("", 1, l->TopIndex());
}

bool TvxMultiEdit::f_SearchItem(const std::string& text, int direction, int start)
{
    auto* l = List();
    if (!l) return false;
    const std::vector<std::string> words = search_words(text);
    const int sel = l->ItemIndex();
    int i, step;
    switch (direction) {
    case -1: i = start >= 0 ? start : sel - 1, step = -1; break;
    case 1: i = start >= 0 ? start : sel + 1, step = 1; break;
    case 2: i = Items.Count() - 1, step = -1; break;
    default: i = 0, step = 1; break;
    }
    for (; i >= 0 && i < Items.Count(); i += step) {
        TvxMultiEditItem& e = Items.f_Item(i);
        if (f_Choosable(e.Value) && matches_typed_words(e, words)) {
            P_ShowItem(i);
            P_Highlight(e);
            return true;
        }
    }
    return false;
}

void TvxMultiEdit::P_KeepHostActive()
{
    // The host form keeps the active look while the drop form has the keys:
    // one flash of its title bar, and a second one when the first took the
    // active look away.
    if (TControl* f = form_of(Host); f && f->Kind == TControlKind::Form) {
        auto* form = static_cast<TForm*>(f);
        gApplication.ActiveForm = form;
        if (vx::widgets::flash_caption(*form)) vx::widgets::flash_caption(*form);
    }
}

// ---- drawing ------------------------------------------------------------------------

int TvxMultiEdit::P_MeasureEntry(int index) const
{
    return index >= 0 && index < Items.Count() ? Items.f_Item(index).Height : 16;
}

std::vector<std::string> TvxMultiEdit::f_EntryLines(const TvxMultiEditItem& e, int& column) const
{
    column = 2;
    while (column >= 0 && e.Column[column].empty()) --column;
    if (column < 0) return {};
    std::string t = e.Column[column];
    std::erase(t, '\xAB');
    const int room = Width - kListScrollBarWidth - ColumnX[column] - 1 - kWrapMargin;
    if (!WrapLastColumn || Kind != 'L' || room <= 0) return {t};
    // Broken by the widest font an entry is drawn in (bold when chosen), so
    // that choosing an entry never moves its lines.
    return wrap_words(t, room, [this](const std::string& text) {
        int widest = 0;
        for (int s = -4; s <= 4; ++s) widest = std::max(widest, vx::widgets::text_width(StateFont[s], text));
        return widest;
    });
}

void TvxMultiEdit::P_WrapEntries()
{
    int step = 0;
    for (int s = -4; s <= 4; ++s) step = std::max(step, vx::widgets::text_height(StateFont[s]));
    for (int i = 0; i < Items.Count(); ++i) {
        TvxMultiEditItem& e = Items.f_Item(i);
        int column = -1;
        const int lines = static_cast<int>(f_EntryLines(e, column).size());
        e.Height -= e.WrapGrowth;
        e.WrapGrowth = lines > 1 ? (lines - 1) * step : 0;
        e.Height += e.WrapGrowth;
    }
    Items.P_RecalcTops();
}

void TvxMultiEdit::P_DrawEntry(TCanvas& canvas, int index, const TRect& r, bool selected)
{
    if (vx::gForms.ProgramEnding || index < 0 || index >= Items.Count()) return;
    const TvxMultiEditItem& e = Items.f_Item(index);
    TColor colour = 0;
    TFont font;
    f_StateColours(selected, e.Value, colour, font);
    const TColor brush = canvas.BrushColor;
    const TFont oldFont = canvas.Font;
    canvas.BrushColor = colour == 0 && f_ValueState(selected, e.Value) == 0 ? clNone : colour;
    canvas.FillRect(r);
    int v = 0;
    canvas.Font = font;
    const int fontHeight = canvas.TextHeight("Xg");
    for (int p = 0; p <= 8; ++p) {
        if (!e.Pictures[p]) continue;
        canvas.Draw(PictureX[p] + r.Left + 1, r.Top + 1, *e.Pictures[p]);
        v = std::max(v, (e.Pictures[p]->Height - fontHeight) / 2);
    }
    const double sep = Kind == 'R' ? -999992 : -2;
    if ((Kind == 'A' || Kind == 'L' || Kind == 'R') && f_RealEQ(e.Value, sep)) {
        canvas.PenColor = font.Color;
        const int y = r.Top + e.Height / 2;
        canvas.Line(r.Left + 1, y, r.Right - 2, y);
    } else {
        int last = -1;
        const std::vector<std::string> lines = f_EntryLines(e, last);
        for (int c = 0; c <= 2; ++c) {
            if (e.Column[c].empty()) continue;
            if (c == last && lines.size() > 1 && e.WrapGrowth > 0) {
                const int step = e.WrapGrowth / static_cast<int>(lines.size() - 1);
                for (std::size_t k = 0; k < lines.size(); ++k)
                    canvas.TextOut(ColumnX[c] + r.Left + 1, r.Top + v + 1 + static_cast<int>(k) * step, lines[k]);
                continue;
            }
            std::string t = e.Column[c];
            std::erase(t, '\xAB');
            // A text longer than its column is cut before the next column's
            // text begins; run into it, both would be unreadable.
            int next = c + 1;
            while (next <= 2 && e.Column[next].empty()) ++next;
            const int room = next <= 2 ? ColumnX[next] - ColumnX[c] - 4 : 0;
            if (room > 0 && canvas.TextWidth(t) > room) {
                while (!t.empty() && canvas.TextWidth(t + "...") > room) t.pop_back();
                t += "...";
            }
            canvas.TextOut(ColumnX[c] + r.Left + 1, r.Top + v + 1, t);
        }
    }
    canvas.BrushColor = brush;
    canvas.Font = oldFont;
}

// ---- list handlers ---------------------------------------------------------------------

TvxMultiEditListBox::TvxMultiEditListBox(TControl* parent, TvxMultiEdit& element) : TListBox(parent), E(element) {}

int TvxMultiEditListBox::f_ListIndex() const { return MultiSelect && Count() == 0 ? -1 : ItemIndex(); }

void TvxMultiEditListBox::P_ChooseLine(int i)
{
    if (!Visible() || i < 0 || i >= E.Items.Count()) return;
    if (auto* s = E.SearchForm()) {
        s->P_SetSearchText("");
        s->P_SetNotFound(false);
    }
    TvxMultiEditItem& e = E.Items.f_Item(i);
    if (E.f_Choosable(e.Value)) E.P_Choose(e);
}

void TvxMultiEditListBox::P_HighlightLine(int i)
{
    if (i < 0 || i >= E.Items.Count()) return;
    if (auto* s = E.SearchForm()) {
        s->P_SetSearchText("");
        s->P_SetNotFound(false);
    }
    TvxMultiEditItem& e = E.Items.f_Item(i);
    if (E.f_Choosable(e.Value)) E.P_Highlight(e);
}

void TvxMultiEditListBox::MouseUp(TMouseButton button, std::uint8_t, int, int)
{
    if (!E.Active) E.P_Enter();
    const int prev = E.HighlightIndex;
    const int i = f_ListIndex();
    if (!Visible() || i < 0 || button != TMouseButton::Left) return;
    switch (E.ClickChooses ? 3 : ListClickMode) {
    case 1: P_HighlightLine(i); break;
    case 2:
        if (i == prev)
            P_ChooseLine(i);
        else
            P_HighlightLine(i);
        break;
    case 3:
        P_HighlightLine(i);
        P_ChooseLine(i);
        break;
    default: break;
    }
}

void TvxMultiEditListBox::DblClick() { P_ChooseLine(f_ListIndex()); }

bool TvxMultiEditListBox::MouseWheel(bool up, std::uint8_t shift)
{
    int key = (shift & (ssShift | ssCtrl)) ? (up ? kKeyPrior : kKeyNext) : (up ? kKeyUp : kKeyDown);
    KeyDown(key, 0);
    return !(up && E.Kind == 'L' && Selected(0));
}

namespace {

// Return on a search that found nothing: a selection row that admits a text
// of its own (code 0, "other") takes the words as typed, so that a place or
// a maker missing from the list is not replaced by the entry the list
// happened to show. Any other row keeps the highlighted entry as the choice.
bool take_typed_search(TvxMultiEdit& element, const std::string& typed)
{
    auto* row = dynamic_cast<TMV*>(&element);
    const std::string text = vx::trim_blanks(typed);
    if (!row || row->Kind != 'A' || text.empty() || row->RangeLow > 0 || row->RangeHigh < 0 || !row->f_Editable())
        return false;
    row->P_DropDown(false);
    row->f_SetValue(0);
    row->P_SetText(text);
    P_CommitActiveElement(true);
    return true;
}

// Return on the open list with no entry highlighted (a number typed into
// the field, a search that found nothing) takes the field's text, or the
// typed words where the row admits a text of its own; never an entry an
// earlier key pointed to. Returns false when an entry is highlighted and is
// to be chosen. An inline list keeps its line: highlighting one acts at once.
bool take_unhighlighted(TvxMultiEditListBox& list)
{
    TvxMultiEdit& e = list.E;
    auto* s = e.SearchForm();
    if (e.DropListBox() != &list) return s && s->NotFound && take_typed_search(e, vx::gInputRows.SearchTyped);
    if (s && s->NotFound) {
        if (!take_typed_search(e, vx::gInputRows.SearchTyped)) {
            // Said while the list still holds the entries it names.
            if (auto* row = dynamic_cast<TMV*>(&e)) row->P_SayNotAnEntry(vx::gInputRows.SearchTyped);
            e.P_DropDown(false);
        }
        return true;
    }
    if (list.f_ListIndex() >= 0 || !(e.Suggesting || e.Kind == 'R')) return false;
    e.P_DropDown(false);
    P_CommitActiveElement(true);
    return true;
}

} // namespace

void TvxMultiEditListBox::KeyPress(char& ch)
{
    auto* s = E.SearchForm();
    const unsigned char u = static_cast<unsigned char>(ch);
    std::string& typed = vx::gInputRows.SearchTyped;
    if (s && s->SearchText.empty()) typed.clear();
    if (ch == '\b') {
        if (!s) return;
        std::string t = s->SearchText;
        if (!t.empty()) t.pop_back();
        if (!typed.empty()) typed.pop_back();
        const bool found = E.f_SearchItem(t, 0);
        s->P_SetSearchText(t);
        s->P_SetNotFound(!found && !t.empty());
    } else if (ch == '\r') {
        if (take_unhighlighted(*this)) return;
        DblClick();
    } else if (ch == 27) {
        E.P_DropDown(false);
    } else if (u < 32) {
        E.P_CharHook(ch);
    } else if (ch == ' ' && E.Kind == 'L' && (!s || s->SearchText.empty())) {
        // the list's own selection toggling; once words are being searched
        // for, the space parts them ("KERA 4711", "BAD KREUZNACH")
    } else if (E.f_TypeIntoEdit(ch)) {
        // a number typed while its list is open goes to the field
    } else if (s) {
        if (E.Kind == 'L') E.P_PlaceSearchForm();
        const std::string t = s->SearchText + static_cast<char>(vx::kCp1252Upper[u]);
        typed += ch;
        const bool found = E.f_SearchItem(t, 0);
        // Words that match no entry leave none highlighted: Return must
        // not take the entry the earlier letters found.
        if (!found && E.DropListBox() == this) {
            SetItemIndex(-1);
            E.HighlightIndex = -1;
        }
        s->P_SetSearchText(t);
        s->P_SetNotFound(!found);
    }
}

void TvxMultiEditListBox::KeyDown(int& key, std::uint8_t shift)
{
    auto* s = E.SearchForm();
    const std::string text = s ? s->SearchText : std::string{};
    auto clear = [s] {
        if (s) {
            s->P_SetSearchText("");
            s->P_SetNotFound(false);
        }
    };
    switch (key) {
    case kKeyPrior: clear(); E.P_ListPageUp(); break;
    case kKeyNext: clear(); E.P_ListPageDown(); break;
    case kKeyEnd: clear(); E.P_ListEnd(); break;
    case kKeyHome: clear(); E.P_ListHome(); break;
    case kKeyLeft:
    case kKeyRight: {
        const bool found = E.f_SearchItem(text, key == kKeyLeft ? -1 : 1);
        if (s) s->P_SetNotFound(!found && !text.empty());
        if (!found && text.empty()) key == kKeyLeft ? E.P_ListHome() : E.P_ListEnd();
        break;
    }
    case kKeyReturn:
        // The list follows what is typed in its field, and the window
        // system may have given the keys to the list when it opened: with
        // no entry highlighted the typed text is taken, as a search that
        // found nothing takes it.
        if ((E.Suggesting || E.Kind == 'R') && f_ListIndex() < 0 && take_unhighlighted(*this)) {
            key = 0;
            return;
        }
        E.P_KeyHook(key, shift);
        return;
    case kKeyTab: {
        // Tab on a drop-down list takes what Return takes and then moves
        // on, as it does from the field with the list closed. The choice
        // may rebuild the page and this list with it: the row to move on
        // from is looked up afterwards.
        if (E.DropListBox() != this) {
            E.P_KeyHook(key, shift);
            return;
        }
        TvxMultiEdit* element = &E;
        const bool row = dynamic_cast<TMV*>(element) != nullptr;
        if (!take_unhighlighted(*this)) P_ChooseLine(f_ListIndex());
        if (row) element = f_ActiveElement();
        if (element && element->Dropped) element->P_DropDown(false);
        if (element) element->P_KeyHook(key, shift);
        key = 0;
        return;
    }
    case kKeyUp:
    case kKeyDown:
        clear();
        if (MultiSelect && (shift & ssShift)) {
            TListBox::KeyDown(key, shift); // extends the selection
            return;
        }
        if (!E.f_SearchItem("", key == kKeyUp ? -1 : 1)) key == kKeyUp ? E.P_ListHome() : E.P_ListEnd();
        break;
    default: E.P_KeyHook(key, shift); return;
    }
    key = 0;
}

void TvxMultiEditListBox::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }
