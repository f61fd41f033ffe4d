/*
 * Runs one input element through its life, with the letter in Kind choosing the controls it
 * consists of. P_BuildParts takes those controls from the element's slots and fills them, P_Show
 * arranges them for the active or inactive state, and P_ReleaseParts parks them hidden for reuse.
 * Text, value and flags are stored in the element, so they can be set before the controls exist
 * and are read when these are built. User input comes back through the OnChange and OnClick
 * handlers; Updating is raised while the program fills the controls, so that its own changes are
 * not reported as typing.
 */
#include "ui/forms/widgets/input_element.h"

#include "core/numbers/undefined.h"
#include "platform/widgets/application.h"
#include "ui/context_menu.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <string_view>

using namespace vx::widgets;

namespace {
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kGrey = 0x808080;

// Captions treat "&" as the accelerator mark, so "A & B" is passed on as "A && B" to keep the sign
// visible.
std::string doubled_ampersands(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

void hide(TControl* c)
{
    if (c) c->Hide();
}

// Creates the control at first use and hands out the same one afterwards, so the constructor
// arguments count only at creation. A reused control still has its former text and colours, which
// the caller must set anew. The slot keeps ownership.
template <typename T, typename... A>
T& take(TPartSlot<T>& slot, A&&... args)
{
    if (!slot.Obj) {
        slot.Obj = std::make_unique<T>(std::forward<A>(args)...);
        slot.Obj->Hide();
        slot.Obj->PopupMenu = &KontextMenu();
    }
    slot.Taken = true;
    return *slot.Obj;
}

// Top and Left are places in the page's content; on a scrolled form the
// content lies moved by the scroll positions.
void place(TControl& c, int top, int left, int height, int width)
{
    // With the form scrolled down by 120, a place at 300 becomes 180. A control whose parent is a
    // panel is not shifted.
    if (const auto* form = dynamic_cast<const TForm*>(c.Parent())) {
        top -= form->ScrollBar(TScrollKind::Vertical).Position;
        left -= form->ScrollBar(TScrollKind::Horizontal).Position;
    }
    c.SetBounds(left, top, width, height);
}

void load_glyph(TvxBitmapList* bitmaps, const std::string& name, TSpeedButton& button)
{
    // The empty bitmap removes the previous picture, which a reused button would otherwise keep
    // when the name is not found.
    if (!bitmaps || !bitmaps->f_SetGlyph(name, button)) button.SetGlyph(TBitmap{});
}

// A button's text "/name/" names the picture it shows rather than words to
// print beside it; the picture itself is the button's glyph.
std::string button_caption(const std::string& text)
{
    // "//" is too short to name a picture and a blank makes the text ordinary words, so both are
    // returned as captions.
    if (text.size() > 2 && text.front() == '/' && text.back() == '/' && text.find(' ') == std::string::npos)
        return {};
    return text;
}
} // namespace

// ---- creation -----------------------------------------------------------------------

TvxMultiEdit::TvxMultiEdit(TForm* owner) : Owner(owner)
{
    if (owner) {
        CaptionColour = CaptionHoverColour = EditColour = ActiveColour = DisabledFontColour = owner->Color();
        CaptionFont = EditFont = owner->Font();
        DisabledFontStyle = owner->Font().Style;
    }
    DropWidth = Width;
    struct TInit {
        int State;
        TColor Back;
        TColor Text;
        std::uint8_t Style;
    };
    const std::uint8_t italic = static_cast<std::uint8_t>(TFontStyle::Italic);
    // The sign of a state tells the selected look from the plain one, matching the -s that
    // f_ValueState returns. The fonts are copies of EditFont, so a later change of EditFont does
    // not reach them.
    for (const TInit& i : {TInit{1, clWhite, clBlack, 0}, TInit{-1, 0xFF0000, clWhite, 0},
                           TInit{2, clWhite, kGrey, 0}, TInit{-2, kGrey, clWhite, 0},
                           TInit{3, clWhite, 0xFF0000, italic}, TInit{-3, kYellow, 0xFF0000, italic},
                           TInit{4, clWhite, kGrey, 0}, TInit{-4, clWhite, kGrey, 0}}) {
        StateColour[i.State] = i.Back;
        StateFont[i.State] = EditFont;
        StateFont[i.State].Color = i.Text;
        StateFont[i.State].Style = i.Style;
    }
    StateColour[0] = 0;
    // An entry without value (state 0) draws with the font of state 1.
    StateFont[0] = StateFont[1];
}

TvxMultiEdit::~TvxMultiEdit()
{
    // The search form is fetched by host and not owned here, so the element is detached from every
    // host list present. Kind 'L' is tested as well because P_ReleaseParts clears the flag.
    if (has_search_form_ || Kind == 'L') {
        for (auto& h : vx::gInputElements.HostLists)
            if (h) search_form_detach(*h, this);
    }
}

TListBoxForm* TvxMultiEdit::DropForm() const { return has_drop_form_ ? &drop_form_of(Host) : nullptr; }

TvxMultiEditSForm* TvxMultiEdit::SearchForm() const
{
    return has_search_form_ ? &search_form_of(Host, const_cast<TvxMultiEdit&>(*this)) : nullptr;
}

bool TvxMultiEdit::ui_visible() const { return vx::gForms.HasUserInterface; }

// ---- set-up -------------------------------------------------------------------------

void TvxMultiEdit::P_SetKind(char kind)
{
    if (kind == Kind) return;
    // The old kind's controls are cleared away while Kind still names it; the next P_Show(true)
    // builds those of the new kind.
    P_ReleaseParts();
    Kind = kind;
}

// Parks the controls instead of destroying them: they are hidden, the glyphs and the mark picture
// are dropped, and the slots are marked as not taken, while the objects stay there for take().
void TvxMultiEdit::P_ReleaseParts()
{
    Active = Shown = Dropped = false;
    if (auto* c = CaptionPart()) {
        c->Hide();
        c->P_SetHover(false);
    }
    for (TControl* c : std::initializer_list<TControl*>{EditPart(), MemoPart(), MarkImage(), DropButton(), WinButton(),
                                                         OptionButton(), ButtonPanel(), CheckBox(), CheckBoxPanel()})
        hide(c);
    if (auto* b = DropButton()) b->SetGlyph(TBitmap{});
    if (auto* b = OptionButton()) b->SetGlyph(TBitmap{});
    if (auto* m = MarkImage()) m->SetPicture(TBitmap{});
    // This has to run before has_drop_form_ and has_search_form_ are cleared, because DropForm()
    // and SearchForm() give null from then on.
    P_HideLists();
    caption_.Taken = edit_.Taken = memo_.Taken = mark_.Taken = drop_button_.Taken = win_button_.Taken = false;
    option_button_.Taken = button_panel_.Taken = check_box_.Taken = check_panel_.Taken = false;
    list_box_.Taken = drop_list_.Taken = false;
    has_drop_form_ = has_search_form_ = false;
    PartsBuilt = false;
}

void TvxMultiEdit::P_SetButtonGlyph(const std::string& glyph)
{
    if (Kind != 'B') return;
    ButtonGlyph = glyph;
    if (auto* b = OptionButton()) load_glyph(Bitmaps, ButtonGlyph, *b);
}

// ---- content ------------------------------------------------------------------------

void TvxMultiEdit::P_SetText(const std::string& text)
{
    Text = text;
    // The former flag is put back at the end, so a call made while another update is running does
    // not end that update's protection.
    const bool was = Updating;
    Updating = true;
    switch (Kind) {
    case 'A': case 'D': case 'L': case 'R':
        if (CaptionPart()) P_SetCaption(text);
        if (auto* e = EditPart()) e->SetText(text);
        break;
    case 'B':
        if (auto* b = OptionButton()) b->SetCaption(button_caption(text));
        break;
    case 'C': case 'F':
        if (CaptionPart()) P_SetCaption(text);
        break;
    case 'E': case 'M': case 'S':
        if (CaptionPart()) P_SetCaption(text);
        if (auto* e = EditPart()) e->SetText(text);
        if (auto* m = MemoPart()) m->SetText(text);
        break;
    default: break;
    }
    Updating = was;
}

void TvxMultiEdit::f_SetValue(double x)
{
    Value = x;
    if (Kind == 'C' && CheckBox()) {
        const bool was = Updating;
        Updating = true;
        // A value of 2 is the ticked state; 1 and other values show an empty box.
        CheckBox()->SetChecked(x == 2.0);
        Updating = was;
    }
}

bool TvxMultiEdit::f_Choosable(double x) const
{
    // Here -1 and above and -4 and below can be chosen, while values between them, such as -2 and
    // -3, cannot. Kind R instead refuses an undefined value and the three marker numbers to which
    // f_ValueState gives states 2 to 4.
    if (Kind == 'A' || Kind == 'L') return x >= -1 || x <= -4;
    if (Kind == 'R')
        return !f_IsUndefined(x) && !f_RealEQ(x, -999994) && !f_RealEQ(x, -999993) && !f_RealEQ(x, -999992);
    return true;
}

void TvxMultiEdit::P_DeleteItem(int i)
{
    // A wrong index throws here, before the list box is touched.
    Items.P_Delete(i);
    if (auto* l = ListBox(); l && l->Count() > i) l->DeleteLine(i);
}

void TvxMultiEdit::P_SyncListBox()
{
    auto* l = ListBox();
    if (!l) return;
    l->Invalidate();
    while (l->Count() < Items.Count()) l->AddLine();
    while (l->Count() > Items.Count()) l->DeleteLine(l->Count() - 1);
    // With 300 pixels of rows, a DropHeight of 200 and a DropWidth of 150 the list becomes 134
    // wide; rows that fit with 4 pixels to spare get the full 150.
    ListWidth = Items.TotalHeight + 4 > DropHeight ? DropWidth - 16 : DropWidth;
    ResetTop = true;
}

void TvxMultiEdit::P_SelectedIndexes(TIndArray& out) const
{
    out.clear();
    if (Kind != 'L' || !ListBox()) return;
    for (int i = 0; i < ListBox()->Count(); ++i)
        if (ListBox()->Selected(i)) out.push_back(i);
}

// ---- building the parts ----------------------------------------------------------------

void TvxMultiEdit::caption_font()
{
    auto* c = CaptionPart();
    if (!c) return;
    TFont f = CaptionFont;
    if (!InputEnabled) {
        f.Color = DisabledFontColour;
        f.Style = DisabledFontStyle;
    }
    c->SetFont(f);
}

void TvxMultiEdit::take_edit()
{
    auto& e = take(edit_, Host, *this);
    // One pixel is added above and below: Top 100 and Height 20 give 99 and 22.
    place(e, Top - 1, Left, Height + 2, Width);
    e.SetColor(EditColour);
    e.SetFont(EditFont);
    e.SetText(Text);
}

void TvxMultiEdit::take_caption(int top, int height, TColor normal, TColor hover, TColor active, bool keepFontColour)
{
    // Read before take(), which fills an empty slot. A reused caption can still be in its hover or
    // active look, and an active look would block the hover colour.
    const bool parked = caption_.Obj != nullptr;
    auto& c = take(caption_, Host, *this);
    if (parked) {
        c.P_SetHover(false);
        c.P_SetActiveLook(false);
    }
    place(c, top, Left, height, Width);
    c.NormalColour = normal;
    c.SetColor(normal);
    c.HoverColour = hover;
    c.ActiveLookColour = active;
    caption_font();
    // caption_font() may have put in the disabled colour; this brings back the normal one but
    // leaves the disabled style.
    if (keepFontColour) {
        TFont f = c.Font();
        f.Color = CaptionFont.Color;
        c.SetFont(f);
    }
}

void TvxMultiEdit::take_win_button(int left)
{
    auto& b = take(win_button_, Host, *this);
    // The flag must agree with the "WIN" glyph loaded next, because P_SetWinMark does nothing when
    // the flag already has the wanted value.
    WinMark = false;
    load_glyph(Bitmaps, "WIN", b);
    place(b, Top + WinButtonDY, left, WinButtonHeight, WinButtonWidth);
    b.SetFont(CaptionFont);
}

void TvxMultiEdit::take_search_form()
{
    has_search_form_ = true;
    auto& s = search_form_of(Host, *this);
    s.SetColor(f_StateColour(1));
    s.SetFont(f_StateFont(1));
    s.StayOnTop = Kind == 'L';
    // The form may come from an earlier use, so old search text and the not-found state are
    // cleared.
    s.P_SetSearchText("");
    s.P_SetNotFound(false);
}

void TvxMultiEdit::build_choice_parts()
{
    take_edit();
    take_caption(Top, Height, CaptionColour, CaptionHoverColour, ActiveColour, false);
    P_SetCaption(doubled_ampersands(Text));
    auto& b = take(drop_button_, Host, *this);
    // The picture for disabled input takes precedence over the warning.
    load_glyph(Bitmaps, !InputEnabled ? "DROPSPERR" : DropWarn ? "DROPWARN" : "DROP", b);
    place(b, Top + DropButtonDY, Left + DropButtonDX, DropButtonHeight, DropButtonWidth);
    b.SetFont(CaptionFont);
    if (Kind == 'D' || IsDialog) return;
    P_MeasureDropDown();
    // Set before the form is placed, since DropForm() returns null until then.
    has_drop_form_ = true;
    P_PlaceDropForm();
    const bool parked = drop_list_.Obj != nullptr;
    auto& l = take(drop_list_, &drop_form_of(Host), *this);
    if (parked) l.Clear();
    P_FillListBox();
    l.SetColor(f_StateColour(1));
    l.SetFont(EditFont);
    l.SetItemIndex(l.Count() > 0 ? 0 : -1);
    take_search_form();
    P_PlaceSearchForm();
}

void TvxMultiEdit::build_button_parts()
{
    const TColor page = vx::gForms.Colours.Page;
    auto& p = take(button_panel_, Host, *this);
    p.SetFont(CaptionFont);
    place(p, Top, Left, 2 * PanelMarginTop + ButtonHeight, 2 * PanelMarginLeft + ButtonWidth);
    p.SetColor(page);
    auto& b = take(option_button_, &p, *this);
    b.LeaveClears = false;
    b.SetCaption(button_caption(Text));
    load_glyph(Bitmaps, ButtonGlyph, b);
    place(b, PanelMarginTop, PanelMarginLeft, ButtonHeight, ButtonWidth);
    b.SetFont(CaptionFont);
    b.SetColor(page);
}

void TvxMultiEdit::build_check_parts()
{
    const TColor page = vx::gForms.Colours.Page;
    const bool made = check_panel_.Obj == nullptr;
    auto& p = take(check_panel_, Host, *this);
    if (made) p.SetBounds(0, 0, 17, 17);
    p.SetBounds(Left, Top, p.Width(), p.Height());
    p.SetColor(page);
    auto& c = take(check_box_, &p, *this);
    place(c, 2, 2, 13, 13);
    c.SetFont(CaptionFont);
    c.SetChecked(Value == 2.0);
    c.SetColor(page);
    c.SetEnabled(InputEnabled);
    take_caption(Top, Height, page, page, page, true);
    // Moves the caption clear of the box: 17 pixels for the panel and 4 of gap.
    CaptionPart()->SetBounds(Left + 21, Top, Width, Height);
    P_SetCaption(doubled_ampersands(Text));
}

void TvxMultiEdit::P_BuildParts()
{
    // P_Show(true) calls this each time; the controls are built again only after P_ReleaseParts
    // has cleared the flag.
    if (PartsBuilt) return;
    Updating = true;
    switch (Kind) {
    case 'A': case 'D': case 'R': build_choice_parts(); break;
    case 'B': build_button_parts(); break;
    case 'C': build_check_parts(); break;
    case 'E': case 'S': {
        take_edit();
        take_caption(Top - 1, Height + 2, CaptionColour, CaptionHoverColour, ActiveColour, false);
        // The alternative caption of kind E is not passed through the doubling, so an "&" in it
        // still marks an accelerator.
        P_SetCaption(Kind == 'E' && !AltCaption.empty() ? AltCaption : doubled_ampersands(Text));
        if (Kind == 'E') take_win_button(Left + Width + 5);
        break;
    }
    case 'F':
        take_caption(Top - 1, Height + 2, CaptionColour, CaptionHoverColour, ActiveColour, false);
        P_SetCaption(doubled_ampersands(Text));
        take_win_button(Left + WinButtonDX);
        break;
    case 'L': {
        const bool parked = list_box_.Obj != nullptr;
        auto& l = take(list_box_, Host, *this);
        if (parked) l.Clear();
        l.MultiSelect = true;
        l.SetColor(f_StateColour(1));
        l.SetFont(EditFont);
        l.SetItemIndex(l.Count() > 0 ? 0 : -1);
        place(l, Top, Left, Height, Width);
        // Kind L has no drop-down to measure, so its own size supplies the limits P_SyncListBox
        // works with.
        DropHeight = l.Height();
        DropWidth = l.Width();
        take_search_form();
        break;
    }
    case 'M': {
        auto& m = take(memo_, Host, *this);
        m.SetText(Text);
        m.SelStart = m.SelLength = 0;
        place(m, Top, Left, Height, Width);
        m.SetColor(CaptionColour);
        m.SetFont(CaptionFont);
        break;
    }
    default: break;
    }
    // The mark occupies the place of the drop button, so kinds A, D and R, which have one, and E
    // and F with their WIN button go without it; B, C, L, M and S get it.
    if (!DropButton() && !WinButton() && std::string_view("ABCDEFLMRS").find(Kind) != std::string_view::npos) {
        auto& m = take(mark_, Host);
        m.SetTransparent(true);
        if (!Bitmaps || !Bitmaps->f_SetPicture(Kind == 'B' ? "MARKBUTTON" : "MARK", m)) m.SetPicture(TBitmap{});
        place(m, Top + DropButtonDY, Left + DropButtonDX, DropButtonHeight, DropButtonWidth);
    }
    Updating = false;
    PartsBuilt = true;
}

// ---- display state ----------------------------------------------------------------------

bool TvxMultiEdit::f_EditVisible() const { return EditPart() && InputEnabled && EditAllowed; }

// Showing also serves as the refresh after a change of Active, InputEnabled or EditAllowed, so it
// works both ways: what the new state needs is shown and what it does not need is hidden.
void TvxMultiEdit::P_Show(bool on)
{
    const bool ui = ui_visible();
    // Without a user interface nothing is made visible here, yet hiding and the Shown flag still
    // work.
    auto show = [ui](TControl* c) {
        if (c && ui) c->Show();
    };
    if (on) {
        P_BuildParts();
        if (Active) {
            if (DropListBox() && !Dropped) P_HideLists();
            // Edit field and caption cover the same place, so one gives way to the other.
            if (f_EditVisible()) {
                if (auto* c = CaptionPart()) {
                    c->Hide();
                    c->P_SetHover(false);
                }
                show(EditPart());
            } else {
                hide(EditPart());
                show(CaptionPart());
            }
            if (ListBox()) P_OpenList();
            for (TControl* c : std::initializer_list<TControl*>{MemoPart(), CheckBox(), CheckBoxPanel(), OptionButton(),
                                                                 ButtonPanel()})
                show(c);
            if (Dropped) P_OpenList();
            show(DropButton());
            show(WinButton());
            // An element at the window's left edge (a list across the page)
            // has no room for its mark.
            if (Left + DropButtonDX >= 0) show(MarkImage());
            else hide(MarkImage());
        } else {
            hide(MarkImage());
            hide(EditPart());
            // An inline list is the element itself, not a drop-down: shown
            // again as inactive it keeps its lines (its page fills them only
            // when it asks for a refill), so leaving the row does not empty
            // the list.
            if (Kind == 'L') {
                if (auto* s = SearchForm()) {
                    s->P_SetSearchText("");
                    s->P_SetNotFound(false);
                }
            } else {
                P_HideLists();
            }
            hide(DropButton());
            hide(WinButton());
            for (TControl* c : std::initializer_list<TControl*>{CheckBox(), CheckBoxPanel(), OptionButton(),
                                                                 ButtonPanel(), CaptionPart(), MemoPart()})
                show(c);
            if (ListBox()) P_OpenList();
        }
        Shown = true;
    } else if (Shown) {
        for (TControl* c : std::initializer_list<TControl*>{MarkImage(), CheckBoxPanel(), CheckBox(), ButtonPanel(),
                                                             OptionButton(), EditPart()})
            hide(c);
        P_HideLists();
        hide(DropButton());
        hide(WinButton());
        if (auto* c = CaptionPart()) {
            c->Hide();
            c->P_SetHover(false);
        }
        hide(MemoPart());
        hide(ListBox());
        Shown = false;
        P_SetHover(false);
    }
}

void TvxMultiEdit::P_SetActive(bool on)
{
    DropJustClosed = false;
    if (Active == on) return;
    if (auto* m = MemoPart()) m->SelStart = m->SelLength = 0;
    if (on) {
        Active = true;
        // Kinds A, D, E, F, R and S mark the active state on the caption, and only while the edit
        // field is not the part in use.
        if (Kind != 'C' && Kind != 'M' && Kind != 'L' && Kind != 'B' && !f_EditVisible() && CaptionPart())
            CaptionPart()->P_SetActiveLook(true);
        if (auto* m = MemoPart()) m->SetColor(ActiveColour);
        if (Shown) P_Show(true);
    } else {
        Active = false;
        if (auto* c = CaptionPart()) c->P_SetActiveLook(false);
        if (auto* p = CheckBoxPanel()) p->BevelOuter = TBevel::None;
        if (auto* p = ButtonPanel()) p->BevelOuter = TBevel::None;
        if (auto* m = MemoPart()) m->SetColor(CaptionColour);
        Dropped = false;
        if (ListBox() && SearchForm()) {
            SearchForm()->P_SetSearchText("");
            SearchForm()->P_SetNotFound(false);
        }
        if (Shown) {
            P_Show(true);
            P_UpdateParts();
        }
    }
    P_SetHover(false);
    P_ClearCaptionHover();
}

void TvxMultiEdit::P_SetInputEnabled(bool on)
{
    if (InputEnabled == on) return;
    InputEnabled = on;
    if (auto* c = CheckBox()) c->SetEnabled(on);
    // The caption's font depends on InputEnabled, and so does f_EditVisible(), which is why the
    // parts are arranged again below.
    caption_font();
    if (Shown) P_Show(true);
}

void TvxMultiEdit::P_SetEditAllowed(bool on)
{
    if (EditAllowed == on) return;
    EditAllowed = on;
    if (Shown) P_Show(true);
}

void TvxMultiEdit::P_SetDropWarn(bool on)
{
    if (DropWarn == on) return;
    DropWarn = on;
    if (auto* b = DropButton()) load_glyph(Bitmaps, on ? "DROPWARN" : "DROP", *b);
}

void TvxMultiEdit::P_SetWinMark(bool on)
{
    if (WinMark == on) return;
    WinMark = on;
    if (auto* b = WinButton()) load_glyph(Bitmaps, on ? "WIN2" : "WIN", *b);
}

void TvxMultiEdit::P_UpdateParts()
{
    for (TControl* c : std::initializer_list<TControl*>{CaptionPart(), MemoPart(), ListBox()})
        if (c && c->Visible()) {
            c->Invalidate();
            vx::widgets::sync_view(*c);
        }
}

bool TvxMultiEdit::f_SetFocus()
{
    if (!Shown) return false;
    auto focus = [](TControl* c) { return c && c->SetFocus(); };
    switch (Kind) {
    case 'A': case 'D': case 'E': case 'R': case 'S':
        if (DropListBox() && Active && Dropped) {
            if (!focus(DropListBox())) return false;
            P_KeepHostActive();
            return true;
        }
        if (Active && f_EditVisible()) return focus(EditPart());
        return focus(CaptionPart());
    case 'B': return focus(ButtonPanel());
    // A disabled check box cannot take the focus, so its caption does.
    case 'C': return CheckBox() && CheckBox()->Enabled() ? focus(CheckBox()) : focus(CaptionPart());
    case 'F': return focus(CaptionPart());
    case 'L': return focus(ListBox());
    case 'M': return focus(MemoPart());
    default: return false;
    }
}

void TvxMultiEdit::P_SetCaption(const std::string& text)
{
    auto* c = CaptionPart();
    if (!c) return;
    // The uncut text is kept, because the caption shown may be shortened. A text without a blank
    // is passed whole, however wide.
    c->FullCaption = text;
    c->SetCaption(text.find(' ') != std::string::npos ? f_FitText(text, c->ClientWidth(), c->Font()) : text);
}

std::string TvxMultiEdit::f_FitText(const std::string& text, int width, const TFont& font) const
{
    // Without an owner or a usable width the text stays uncut. Otherwise characters go from the
    // end until it fits, which can leave it empty; the accelerator mark does not count towards the
    // width.
    if (!Owner || width <= 0) return text;
    std::string s = text;
    while (!s.empty() && text_width(font, strip_accelerator(s)) > width) s.pop_back();
    return s;
}

int TvxMultiEdit::f_ValueState(bool selected, double x) const
{
    int s;
    if (Kind == 'R') {
        s = f_IsUndefined(x)               ? 0
            : f_RealEQ(x, -999994)         ? 2
            : f_RealEQ(x, -999993)         ? 3
            : f_RealEQ(x, -999992)         ? 4
                                           : 1;
    } else {
        // A value of -7 gives state 2, -3 gives 3, -2 gives 4 and 0 gives 1; for a selected entry
        // the sign of the state is turned, so -3 then gives -3.
        s = f_RealLE(x, -4) ? 2 : f_RealEQ(x, -3) ? 3 : f_RealEQ(x, -2) ? 4 : 1;
    }
    return selected ? -s : s;
}

void TvxMultiEdit::f_StateColours(bool selected, double value, TColor& colour, TFont& font)
{
    const int s = f_ValueState(selected, value);
    colour = StateColour[s];
    font = StateFont[s];
}

void TvxMultiEdit::P_Highlight(TvxMultiEditItem& item) { HighlightIndex = Items.IndexOf(&item); }

// ---- part classes ------------------------------------------------------------------------

TvxMultiEditEdit::TvxMultiEditEdit(TControl* parent, TvxMultiEdit& element) : TEdit(parent), E(element)
{
    Border = true;
    OnChange = [this] {
        if (E.Updating) return;
        // The new text is stored before the reports go out, so that P_ContentChanged() and
        // P_FollowTypedValue() find it in place.
        E.Text = Text();
        E.P_SetCaption(Text());
        E.P_ContentChanged();
        E.P_FollowTypedValue();
    };
}

TvxMultiEditMemo::TvxMultiEditMemo(TControl* parent, TvxMultiEdit& element) : TMemo(parent), E(element)
{
    Border = false;
    OnChange = [this] {
        if (E.Updating) return;
        const std::string& t = Text();
        if (t.size() < 2 || t.compare(t.size() - 2, 2, "\r\n") != 0) {
            // A note always ends with a line break; the caret stays before it.
            // Appended in place: the user's undo history stays.
            const int caret = SelStart;
            text_ += "\r\n";
            Invalidate();
            // For "ab" with the caret at 2 the text grows to four characters and the caret stays
            // at 2, in front of the new break.
            SelStart = std::min(caret, static_cast<int>(Text().size()) - 2);
            SelLength = 0;
        }
        E.Text = Text();
        E.P_ContentChanged();
    };
}

TvxMultiEditCheckBox::TvxMultiEditCheckBox(TControl* parent, TvxMultiEdit& element) : TCheckBox(parent), E(element)
{
    OnClick = [this] {
        // Comes ahead of the Updating test, which holds back the entering and the report but not
        // the value.
        E.Value = Checked() ? 2 : 1;
        if (E.Updating) return;
        if (!E.Active) E.P_Enter();
        E.P_ContentChanged();
    };
}

void TvxMultiEditText::P_SetHover(bool on)
{
    if (Hover == on) return;
    Hover = on;
    if (on) E.P_MarkHover();
    E.P_UpdateHoverLook();
}

void TvxMultiEditText::P_SetHoverColour(bool on)
{
    // The active look takes precedence, so a hover cannot recolour the caption while it lasts.
    if (ActiveLook) return;
    SetColor(on ? HoverColour : NormalColour);
    HoverColoured = on;
}

void TvxMultiEditText::P_SetActiveLook(bool on)
{
    if (on) {
        if (ActiveLook || E.Kind == 'C') return;
        // Hover has to end before ActiveLook is set, because P_SetHoverColour() ignores calls from
        // then on.
        P_SetHover(false);
        SetColor(ActiveLookColour);
        ActiveLook = true;
    } else if (ActiveLook) {
        SetColor(NormalColour);
        ActiveLook = false;
    }
}

void TvxMultiEditText::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    // A field is framed as the desktop's line edits are: its fill may be
    // close to the page's colour, the frame sets it off (contrast 3:1 and
    // more against every page colour of the schemes).
    if (E.Kind != 'C') {
        canvas.PenColor = kFieldFrame;
        canvas.FrameRect({0, 0, Width(), Height()});
    }
    canvas.Font = Font();
    // "Xg" measures a tall letter and one with a descender, so the line sits at the same height
    // whatever the text: a field of 20 and a text height of 14 give 3. The limit of 0 keeps the
    // top of the text visible in a low field.
    const int y = std::max(0, (Height() - canvas.TextHeight("Xg")) / 2);
    canvas.TextOut(2, y, strip_accelerator(Caption()));
}
