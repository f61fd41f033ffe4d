// Clicks, keys and hovers of the input element's parts, turned into the
// element's virtual operations.
#include "ui/forms/widgets/input_element.h"

#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/choice_list.h"
#include "texts/texts_state.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"

using namespace vx::widgets;

// ---- click action and hover -----------------------------------------------------------

void TvxMultiEdit::P_ClickAction()
{
    switch (Kind) {
    case 'A': case 'D': case 'R':
        EditableAtClick = f_Editable();
        if (!Dropped && EditableAtClick) {
            if (InputEnabled) {
                if (!DropJustClosed) P_DropDown(true);
            } else {
                P_SetInputStateMeld();
            }
        }
        DropJustClosed = false;
        break;
    case 'E': case 'F': P_Execute(); break;
    default: break;
    }
}

void TvxMultiEdit::P_SetHover(bool on)
{
    if (Hover == on) return;
    Hover = on;
    if (on) P_MarkFocus();
    P_UpdateHoverLook();
}

void TvxMultiEdit::P_ClearCaptionHover()
{
    if (auto* c = CaptionPart()) c->P_SetHover(false);
}

void TvxMultiEdit::P_UpdateHoverLook() { P_ShowHoverLook(Hover || (CaptionPart() && CaptionPart()->Hover)); }

void TvxMultiEdit::P_ShowHoverLook(bool on)
{
    if (on == HoverShown) return;
    HoverShown = on;
    if (auto* c = CaptionPart(); c && !c->ActiveLook) c->P_SetHoverColour(on);
    if (Active) return;
    for (TControl* b : std::initializer_list<TControl*>{DropButton(), WinButton()}) {
        if (!b) continue;
        if (on && vx::gForms.HasUserInterface)
            b->Show();
        else if (!on)
            b->Hide();
    }
}

TControl* TvxMultiEdit::column_part() const
{
    if (DropButton()) return DropButton();
    if (WinButton()) return WinButton();
    return MarkImage();
}

bool TvxMultiEdit::f_InButtonColumn(int x, int y) const
{
    if (!PartsBuilt || Active) return false;
    const TControl* p = column_part();
    if (!p) return false;
    int e = 0;
    if (Kind == 'B' && ButtonPanel()) e = ButtonPanel()->Height();
    if (Kind == 'L' && ListBox()) e = ListBox()->Height();
    if (Kind == 'M' && MemoPart()) e = MemoPart()->Height();
    return !p->Visible() && p->Left() <= x && x < p->Left() + p->Width() && p->Top() <= y &&
           y < p->Top() + std::max(e, p->Height());
}

bool TvxMultiEdit::f_MouseMoveAt(std::uint8_t, int x, int y)
{
    const bool in = f_InButtonColumn(x, y);
    P_SetHover(in);
    return in;
}

bool TvxMultiEdit::f_MouseDownAt(TMouseButton, std::uint8_t, int x, int y)
{
    const bool in = f_InButtonColumn(x, y);
    if (in) P_Enter();
    return in;
}

void TvxMultiEdit::list_key_press(char& ch)
{
    if (auto* l = List()) l->KeyPress(ch);
}

// ---- caption ---------------------------------------------------------------------------

void TvxMultiEditText::MouseEnter()
{
    if (Visible() && !ActiveLook) P_SetHover(true);
}

void TvxMultiEditText::MouseLeave() { P_SetHover(false); }

void TvxMultiEditText::MouseDown(TMouseButton, std::uint8_t, int, int)
{
    switch (ClickMode) {
    case 1:
        E.DropJustClosed = false;
        if (!E.Active) E.P_Enter();
        break;
    case 2:
        if (E.Active)
            E.P_ClickAction();
        else
            E.P_Enter();
        break;
    case 3:
        if (!E.Active) E.P_Enter();
        break;
    default: break;
    }
}

void TvxMultiEditText::MouseUp(TMouseButton, std::uint8_t, int, int)
{
    if (ClickMode == 3 && E.Kind != 'E') E.P_ClickAction();
}

void TvxMultiEditText::DblClick()
{
    if (ClickMode == 1 && E.Active) {
        E.DropJustClosed = false;
        E.P_ClickAction();
    }
}

bool TvxMultiEdit::f_TypeIntoEdit(char ch)
{
    // A number, or the text of a choice whose list follows what is typed in
    // its field: typed into the field while its list is open.
    if ((Kind != 'R' && !(Kind == 'A' && Suggesting)) || static_cast<unsigned char>(ch) < 32) return false;
    if (!f_EditVisible()) return false;
    TvxMultiEditEdit* edit = EditPart();
    if (!Active) P_Enter();
    // Entering may rebuild the page: the element keeps its parts only when
    // it is still the active one.
    if (!Active || !PartsBuilt || EditPart() != edit || !edit->Showing()) return false;
    if (!edit->Focused() && !edit->SetFocus()) return false;
    if (ListTypeReplaces && Kind == 'R' && !Suggesting) edit->SelectAll();
    ListTypeReplaces = false;
    char typed = ch;
    edit->KeyPress(typed);
    return true;
}

namespace {

// The entry of the element's list that what is typed in its field points
// to: the entry of exactly the typed number (a number between two entries
// is meant as typed, not as the nearer entry), or the first whose text
// begins with the typed text (else contains it), compared as the list's
// search does; -1 for none.
int typed_entry(const TvxMultiEdit& e)
{
    if (e.Kind == 'R') {
        const double x = e.f_TypedValue();
        if (f_IsUndefined(x)) return -1;
        for (int i = 0; i < e.Items.Count(); ++i)
            if (f_RealEQ(e.Items.f_Item(i).Value, x)) return i;
        return -1;
    }
    if (e.Kind != 'A' || e.Text.empty()) return -1;
    // As typed first; then with the umlauts and the sharp s spelt out, then
    // as plain vowels, on both sides, for a text typed on a keyboard
    // without them.
    for (int spelling = 0; spelling < vx::kUmlautSpellings; ++spelling) {
        auto key = [spelling](const std::string& text) { return vx::umlaut_spelling(f_SearchKey(text), spelling); };
        const std::string typed = key(e.Text);
        int containing = -1;
        for (int i = 0; i < e.Items.Count(); ++i)
            for (const std::string& column : e.Items.f_Item(i).Column) {
                const std::size_t at = key(column).find(typed);
                if (at == 0) return i;
                if (at != std::string::npos && containing < 0) containing = i;
            }
        if (containing >= 0) return containing;
    }
    return -1;
}

} // namespace

void TvxMultiEdit::P_FollowTypedValue()
{
    // A choice whose field takes typed text opens its list beside it as a
    // suggestion; the keys stay in the field.
    if (Kind == 'A' && !Dropped && !Text.empty() && DropListBox() && EditPart() && EditPart()->Focused()) {
        TvxMultiEditEdit* edit = EditPart();
        const int caret = edit->SelStart;
        // A list with no entries suggests nothing: its note ("choose the
        // maker first") waits for the list to be opened, and does not come
        // up between two typed letters to take the keys meant for the field.
        const bool pendingBefore = MeldRec.pending;
        P_DropDown(true);
        Suggesting = Dropped;
        if (!Dropped && !pendingBefore) MeldRec.pending = false;
        if (EditPart() != edit || !edit->Showing()) return;
        edit->SetFocus();
        edit->SelStart = caret;
        edit->SelLength = 0;
    }
    if ((Kind != 'R' && Kind != 'A') || !Dropped || !DropListBox() || !DropListBox()->Visible()) return;
    // The highlight follows what is typed: with no entry that matches,
    // none is highlighted, so that Return takes the typed text and never an
    // entry an earlier letter pointed to.
    const int n = typed_entry(*this);
    if (n >= 0) {
        P_ShowItem(n);
    } else {
        DropListBox()->SetItemIndex(-1);
        HighlightIndex = -1;
    }
}

double TvxMultiEdit::f_TypedValue() const { return f_StrToReal(Text); }

bool TvxMultiEdit::f_EditKeyWhileDropped(int& key, std::uint8_t shift)
{
    if (!Dropped || !DropListBox() || !DropListBox()->Visible()) return false;
    switch (key) {
    case kKeyEscape:
        P_DropDown(false);
        key = 0;
        return true;
    case kKeyReturn:
    case kKeyTab:
        // The typed text is taken, not the entry the list shows.
        P_DropDown(false);
        return false;
    case kKeyUp: case kKeyDown: case kKeyPrior: case kKeyNext:
        if (shift & ssAlt) return false;
        if (!DropListBox()->SetFocus()) return false;
        DropListBox()->KeyDown(key, shift);
        key = 0;
        return true;
    default: return false;
    }
}

void TvxMultiEditText::KeyPress(char& ch)
{
    const bool printable = static_cast<unsigned char>(ch) >= 32;
    if (printable && E.Kind == 'R' && E.DropButton()) {
        // A number is typed, not searched for.
        if (!E.f_TypeIntoEdit(ch) && !E.InputEnabled) E.P_SetInputStateMeld();
        return;
    }
    if (printable && !E.Dropped && E.DropButton() && E.DropListBox() && E.SearchForm()) {
        E.P_DropDown(true);
        if (E.DropListBox() && E.DropListBox()->Visible()) E.list_key_press(ch);
        return;
    }
    // Letters typed fast reach the field before the window system has given
    // the keys to the list its first letter opened: they go on to the search
    // ("Hamburg" stays "HAMBURG", not "HMBURG").
    if (printable && E.Dropped && E.DropListBox() && E.DropListBox()->Visible() && E.SearchForm()) {
        E.list_key_press(ch);
        return;
    }
    E.P_CharHook(ch);
}

void TvxMultiEditText::KeyDown(int& key, std::uint8_t shift) { E.P_KeyHook(key, shift); }
void TvxMultiEditText::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }

// ---- edit and memo ----------------------------------------------------------------------

void TvxMultiEditEdit::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    if (E.Kind != 'E') E.DropJustClosed = false;
    SetFocus();
    TEdit::MouseDown(button, shift, x, y);
}

void TvxMultiEditEdit::DblClick()
{
    TEdit::DblClick();
    if (!E.Active || !E.InputEnabled) return;
    if (E.Kind == 'A' || E.Kind == 'D' || E.Kind == 'R') {
        E.DropJustClosed = false;
        E.P_DropDown(true);
    } else if (E.Kind == 'E' || E.Kind == 'F') {
        E.P_Execute();
    }
}

void TvxMultiEditEdit::KeyPress(char& ch)
{
    if (ch == '\t' || ch == '\r' || ch == 27) {
        ch = 0;
        return;
    }
    TEdit::KeyPress(ch);
}

void TvxMultiEditEdit::KeyDown(int& key, std::uint8_t shift)
{
    if (E.f_EditKeyWhileDropped(key, shift) || key == 0) return;
    const int n = static_cast<int>(Text().size());
    if (key == kKeyLeft || key == kKeyRight) {
        // Only a plain arrow leaves the field; with Shift or Ctrl it selects
        // or jumps by words inside it.
        const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
        const bool atEdge = plain && SelLength == 0 &&
                            ((key == kKeyLeft && SelStart == 0) || (key == kKeyRight && SelStart >= n));
        if (!atEdge) {
            TEdit::KeyDown(key, shift);
            return;
        }
        E.P_KeyHook(key, shift);
        key = 0;
        return;
    }
    E.P_KeyHook(key, shift);
    if (key == kKeyTab) key = 0;
    if (key != 0) TEdit::KeyDown(key, shift);
}

void TvxMultiEditEdit::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }

void TvxMultiEditMemo::MouseUp(TMouseButton button, std::uint8_t shift, int x, int y)
{
    TMemo::MouseUp(button, shift, x, y);
    SetFocus();
    if (!E.Active) E.P_Enter();
}

void TvxMultiEditMemo::KeyPress(char& ch)
{
    if (ch == '\t') {
        ch = 0;
        return;
    }
    TMemo::KeyPress(ch);
}

void TvxMultiEditMemo::KeyDown(int& key, std::uint8_t shift)
{
    const bool up = key == kKeyUp, down = key == kKeyDown;
    if (up || down) {
        // Up in the first line, Down on the line after the last line's text.
        const int line = CaretLine(), last = LineCount() - 1;
        const bool plain = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
        if (plain && ((up && line == 0) || (down && line >= last))) {
            E.P_KeyHook(key, shift);
            key = 0;
            return;
        }
        TMemo::KeyDown(key, shift);
        return;
    }
    if (key == kKeyLeft || key == kKeyRight || key == kKeyHome || key == kKeyEnd || key == kKeyPrior ||
        key == kKeyNext || key == kKeyReturn) {
        TMemo::KeyDown(key, shift);
        return;
    }
    E.P_KeyHook(key, shift);
    if (key == kKeyTab) key = 0;
    if (key != 0) TMemo::KeyDown(key, shift);
}

void TvxMultiEditMemo::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }

// ---- buttons, panels, check box ----------------------------------------------------------------

void TvxMultiEditDropButton::Click()
{
    if (!E.Active) E.P_Enter();
    E.P_ClickAction();
    if (ClickMode == 1) E.DropJustClosed = false;
    TSpeedButton::Click();
}

void TvxMultiEditDropButton::MouseLeave()
{
    TSpeedButton::MouseLeave();
    E.P_ClearHover();
}

void TvxMultiEditDropButton::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }

void TvxMultiEditWinButton::Click()
{
    if (!E.Active) E.P_Enter();
    E.P_Execute();
}

void TvxMultiEditWinButton::MouseUp(TMouseButton, std::uint8_t, int, int)
{
    if (!E.Active) E.P_Enter();
}

void TvxMultiEditWinButton::MouseLeave()
{
    TSpeedButton::MouseLeave();
    if (LeaveClears) E.P_ClearHover();
}

void TvxMultiEditWinButton::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }

void TvxMultiEditButtonPanel::KeyPress(char& ch) { E.P_CharHook(ch); }
void TvxMultiEditButtonPanel::KeyDown(int& key, std::uint8_t shift) { E.P_KeyHook(key, shift); }
void TvxMultiEditButtonPanel::KeyUp(int& key, std::uint8_t shift) { E.P_KeyHook2(key, shift); }

void TvxMultiEditCheckBox::MouseUp(TMouseButton, std::uint8_t, int, int)
{
    if (!E.Active) E.P_Enter();
}

void TvxMultiEditCheckBox::KeyPress(char& ch) { E.P_CharHook(ch); }

// The row acts on Space itself (it toggles its value once); only a key the
// row left alone reaches the box's own handling.
void TvxMultiEditCheckBox::KeyDown(int& key, std::uint8_t shift)
{
    E.P_KeyHook(key, shift);
    if (key != 0) TCheckBox::KeyDown(key, shift);
}

void TvxMultiEditCheckBox::KeyUp(int& key, std::uint8_t shift)
{
    E.P_KeyHook2(key, shift);
    if (key != 0) TCheckBox::KeyUp(key, shift);
}

void P_SetClickModes(std::int32_t click, std::int32_t listClick)
{
    ClickMode = click;
    ListClickMode = listClick;
}
