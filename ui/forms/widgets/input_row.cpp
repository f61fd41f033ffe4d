#include "ui/forms/widgets/input_row.h"
#include "texts/info/help_texts.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "platform/widgets/application.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "shell/shell_service.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/progress.h"
#include "ui/user_lists.h"

#include <cctype>

using namespace vx::widgets;

void NoCallback() {}

namespace {

// Appended to the warning of a locked row that F4 releases.
constexpr std::int64_t kMeldF4Releases = 96321;
// Appended to the warning of a locked row where neither F4 nor the page
// says how it is released: a default value in force (the caption of the
// check box that keeps the defaults), a value the program computes, a row
// the page greys because the choices before it leave it without meaning.
constexpr std::int64_t kMeldDefaultInForce = 98420;
constexpr std::int64_t kMeldComputedFromOthers = 98421;
constexpr std::int64_t kMeldGreyedByChoice = 98422;
// A character typed into a window row, which only shows its value: where
// the value is entered (the caption and the page it opens; without a page,
// the button beside the field).
constexpr std::int64_t kMeldShownOnlyEnteredOnPage = 98560;
constexpr std::int64_t kMeldShownOnlyEnteredBehindButton = 98561;
// A search typed into a list that takes only its entries (a roof pitch in
// steps of 5 degrees) and matches none of them: the typed text, the row's
// caption and, where they are few, the entries.
constexpr std::int64_t kMeldNotAnEntry = 98280, kMeldNotAnEntryLongList = 98281;
constexpr int kMostEntriesNamed = 16;
// "Input not possible", the title of the warnings on rows that take no typing.
constexpr int kTextInputNotPossible = 725;
// "Default values", the caption of the check box that keeps them.
constexpr int kTextDefaultValues = 342;
// State words: a value the program set (bit 0), a default value (bit 1),
// one it computes or keeps as the default in force (bit 7), one that
// follows from other inputs (bit 8, whose warning already says so).
constexpr std::int32_t kStateSetByProgram = 1;
constexpr std::int32_t kStateDefault = 2;
constexpr std::int32_t kStateComputed = 128;
constexpr std::int32_t kStateFollowsOthers = 256;

// How the user releases a locked row whose page says nothing of it: empty
// where the warning itself says it.
std::string lock_way(std::int32_t state)
{
    if ((state & kStateSetByProgram) == 0) return f_MeldText(kMeldGreyedByChoice);
    if ((state & kStateFollowsOthers) != 0 || (state & kStateComputed) == 0) return {};
    if ((state & kStateDefault) != 0) return f_MeldTextFilled(kMeldDefaultInForce, {f_Text1(st[kTextDefaultValues])});
    return f_MeldText(kMeldComputedFromOthers);
}
const vx::TColourScheme& scheme() { return vx::gForms.Colours; }

// Publishes a list entry as the chosen row and the highlighted entry.
void publish_entry(const TvxMultiEditItem& item)
{
    ChosenRowNumber = item.Value;
    for (int c = 0; c <= 2; ++c) ChosenRowColumns[static_cast<std::size_t>(c)] = item.Column[c];
    ChosenRowTags = item.Extra1;
    ChosenRowExtraInfo = item.Extra2;
    ChosenRowInfo = item.Rest;

    TAuswRec& h = HighlightedEntry;
    h = TAuswRec{};
    h.Value = item.Value;
    h.CodeSet = item.Field2;
    h.Code = item.Field3;
    h.Codes[1] = vx::cp1252_upper(item.PictureName1);
    h.Codes[2] = vx::cp1252_upper(item.PictureName2);
    h.Codes[3] = vx::cp1252_upper(item.PictureNames);
    for (int t = 1; t <= 3; ++t) h.Texts[t] = item.Column[t - 1];
    h.Mark2 = item.Order2;
    h.Mark3 = item.Order3;
    h.SourceTag = item.Extra1;
    h.Remark = item.Extra2;
    const std::string remark = item.Extra1.empty() ? item.Extra2 : "[" + item.Extra1 + "]" + item.Extra2;
    const auto marked = [](char mark, const std::string& text) { return mark == 'X' ? text : mark + text; };
    h.Line = f_RealToStr(item.Value) + ";" + item.Field2 + ";" + item.Field3 + ";" + item.PictureName1 + ";" +
             item.PictureName2 + ";" + item.PictureNames + ";" + item.Column[0] + ";" +
             marked(item.Order2, item.Column[1]) + ";" + marked(item.Order3, item.Column[2]) + ";" + remark +
             (item.Rest.empty() ? "" : ";" + item.Rest);
}

TFont program_font(TColor colour)
{
    TFont f{};
    P_SetFont(f, -1);
    f.Color = colour;
    f.Style = 0;
    return f;
}
} // namespace

// ---- creation -----------------------------------------------------------------------

TMV::TMV(TvxForm* owner)
    : TvxMultiEdit(owner), NameLabel(owner, *this), UnitLabel(owner, *this), form_(owner)
{
    ListIds[1] = -1;
    EditAllowed = true;
    Host = owner;
    const vx::TColourScheme& c = scheme();
    EditFont = program_font(c.FieldText);
    CaptionFont = EditFont;
    CaptionColour = c.FocusedFieldBack != 0 ? c.FocusedFieldBack : (owner ? owner->Color() : clBtnFace);
    CaptionHoverColour = c.FieldUnderMouse;
    EditColour = c.FieldBack;
    ActiveColour = clWhite;
    DisabledFontColour = 0x0000AA; // RGB 170,0,0
    DisabledFontStyle = 0;
    struct TInit {
        int State;
        TColor Back;
        TColor Text;
        bool Italic;
    };
    const TColor page = c.Page;
    for (const TInit& i : {TInit{1, clWhite, clWindowText, false}, TInit{-1, clHighlight, clHighlightText, false},
                           TInit{2, clWhite, clGrayText, true}, TInit{-2, clHighlight, clGrayText, true},
                           TInit{3, page, clBtnText, true}, TInit{-3, page, clBtnText, true},
                           TInit{4, clWhite, clHighlight, false}, TInit{-4, clWhite, clHighlight, false}}) {
        StateColour[i.State] = i.Back;
        StateFont[i.State] = EditFont;
        StateFont[i.State].Color = i.Text;
        StateFont[i.State].Style = i.Italic ? static_cast<std::uint8_t>(TFontStyle::Italic) : 0;
    }
    StateFont[0] = StateFont[1];
    RowVisible = 0;
    P_Show(false);
    Bitmaps = BitmapList.get();

    NameLabel.Alignment = TAlignment::Right;
    NameLabel.SetTransparent(true);
    NameLabel.SetFont(program_font(c.RowNameText));
    NameLabel.Hide();
    NameShown = 0;

    UnitLabel.Alignment = TAlignment::Left;
    UnitLabel.SetTransparent(true);
    UnitLabel.SetFont(program_font(c.UnitText));
    UnitLabel.SetHint(f_Text2(st[1548]) + "\r\n" + f_Text2(st[2460]));
    UnitLabel.Hide();
    UnitShown = 0;
}

TMV::~TMV()
{
    if (auto* f = f_Form()) {
        if (f->HoverRow == this) f->HoverRow = nullptr;
        if (f->FocusRow == this) f->FocusRow = nullptr;
    }
}

// ---- binding ------------------------------------------------------------------------

void TMV::P_BindValue(TValueRec rec)
{
    ValueRec = rec;
    double value = 0;
    std::string text;
    std::int32_t state = 0;
    Quantity = 0;
    UnitIndex = 1;
    std::string unitText;
    switch (Kind) {
    case 'A': case 'D': case 'L':
        if (TAuswahl* a = rec.auswahl()) {
            value = a->Code;
            // A catalogue name reads in the window's language.
            text = f_CatalogueNameInLanguage(a->Text);
            state = a->State;
        }
        break;
    case 'C':
        if (TAuswahlCode* a = rec.code()) {
            value = a->Code;
            state = a->State;
        } else if (TAuswahl* s = rec.auswahl()) {
            value = s->Code;
            state = s->State;
        }
        break;
    case 'E': case 'M': case 'S':
        if (std::string* t = rec.text(); t && !rec.auswahl()) {
            text = *t;
            state = *rec.state();
        }
        break;
    case 'R':
        if (TZahl* z = rec.zahl()) {
            value = z->Value;
            Quantity = z->Quantity;
            UnitIndex = z->Unit >= 1 && z->Unit <= 4 ? z->Unit : 1;
            text = f_NumberText(value);
            unitText = f_UnitName(Quantity, UnitIndex);
            state = z->State;
        }
        break;
    default: break;
    }
    f_SetValue(value);
    P_SetText(text);
    UnitLabel.SetCaption(unitText);
    // A unit longer than its columns ("Pa(s/kg)²") is shown whole.
    if (const int w = text_width(UnitLabel.Font(), unitText); w > UnitLabel.Width() && UnitLabel.Width() > 0)
        UnitLabel.SetBounds(UnitLabel.Left(), UnitLabel.Top(), w, UnitLabel.Height());
    State = state;
    ReadOnly = (state & 1) != 0;
}

void TMV::P_SetNameCaption(const std::string& text)
{
    const vx::TColourScheme& c = scheme();
    TFont f = program_font(c.RowNameText);
    if (text.rfind("[@F+]", 0) == 0) {
        f.Color = c.HeadingText;
        f.Style = static_cast<std::uint8_t>(TFontStyle::Bold);
    }
    NameLabel.SetFont(f);
    std::string shown = text;
    P_NormalizeText(shown, 1);
    NameLabel.SetCaption(f_StripMarkup(shown));
}

bool TMV::f_ShowsNotGiven(double x) const
{
    return f_IsUndefined(x) || (ZeroNotGiven != 0 && f_NumberNotGiven(x, Quantity));
}

std::string TMV::f_NumberText(double x) const
{
    // A value not given shows an empty field, not the "?" of a number text.
    if (f_ShowsNotGiven(x)) return {};
    return f_RealToStr(f_ToDisplayUnit(Quantity, UnitIndex, x));
}

std::string TMV::f_EditText() const { return NameLabel.Caption(); }

std::string TMV::f_CaptionText() const
{
    std::string caption = vx::trim_text(f_EditText());
    if (caption.empty()) caption = f_StripMarkup(f_Text1(Caption));
    return caption;
}

TListElement TMV::f_ListElement()
{
    TListElement e;
    e.Kind = Kind;
    e.Selection = ValueRec.auswahl();
    e.ListIds = ListIds;
    e.CodeFilter = ListFilter;
    e.Minimum = RangeLow;
    e.Maximum = RangeHigh;
    if (OnList != NoCallback) {
        const TRowProc list = OnList;
        e.ListRoutine = [list](TListElement&) { list(); };
    }
    for (int i = 0; i <= 100; ++i) {
        const TValueRec& r = FillRecs[i];
        if (TZahl* z = r.zahl()) e.Links.emplace_back(z);
        else if (TAuswahl* a = r.auswahl()) e.Links.emplace_back(a);
        else if (TAuswahlCode* c = r.code()) e.Links.emplace_back(c);
        else if (TString* s = r.string()) e.Links.emplace_back(s);
        else if (TNotiz* n = r.notiz()) e.Links.emplace_back(n);
        else break;
    }
    e.Items = &Items;
    e.LabelText = f_EditText();
    e.Text = Text;
    return e;
}

// ---- operations -----------------------------------------------------------------------

void TMV::P_EnterRow()
{
    P_CommitActiveElement(true);
    P_ActivateElement(f_Form(), this);
}

void TMV::P_Enter() { P_EnterRow(); }

void TMV::P_Execute()
{
    if (OnExecute != NoCallback) {
        OnExecute();
    } else if (LinkedPage != 0) {
        P_GotoPage(LinkedPage, false, true, PageArgPtr, 0, PageArg1, PageArg2, PageArg3);
    }
}

void TMV::P_SayNotAnEntry(const std::string& typed)
{
    const std::string text = vx::trim_blanks(typed);
    if (text.empty()) return;
    std::vector<std::string> entries;
    for (int i = 0; i < Items.Count(); ++i) {
        const TvxMultiEditItem& item = Items.f_Item(i);
        const std::string shown = vx::trim_blanks(item.Column[0]);
        if (!shown.empty() && f_Choosable(item.Value)) entries.push_back(shown);
    }
    const std::string title = f_Text(st[kTextInputNotPossible]);
    if (entries.empty() || static_cast<int>(entries.size()) > kMostEntriesNamed) {
        P_SetMeldById(mkWarning, title, kMeldNotAnEntryLongList, {text, f_CaptionText()});
        return;
    }
    std::string named;
    for (const std::string& entry : entries) named += (named.empty() ? "" : ", ") + entry;
    P_SetMeldById(mkWarning, title, kMeldNotAnEntry, {text, f_CaptionText(), named});
}

void TMV::P_CharHook(char& ch)
{
    // A window row shows a value that is entered elsewhere: a character
    // typed into it is not lost without a word. A blank opens the page.
    if (Kind != 'F' || static_cast<unsigned char>(ch) <= 32) return;
    const std::string caption = f_CaptionText();
    const std::string page = LinkedPage != 0 ? f_AblaCaption(LinkedPage) : std::string();
    if (page.empty())
        P_SetMeldById(mkWarning, f_Text(st[kTextInputNotPossible]), kMeldShownOnlyEnteredBehindButton, {caption});
    else
        P_SetMeldById(mkWarning, f_Text(st[kTextInputNotPossible]), kMeldShownOnlyEnteredOnPage, {caption, page});
    ch = 0;
}

void TMV::P_Choose(TvxMultiEditItem& item)
{
    if (f_RowLocked(this)) return;
    // The take-over may refill the element's entries: what the chosen one
    // says is read before.
    publish_entry(item);
    const std::string chosenRow = item.Rest, chosenRemark = item.Extra2;
    const int index = Items.IndexOf(&item);
    bool changed = false;
    bool refresh = false;
    if (Kind == 'A' || Kind == 'R') {
        P_TakeOverValue(this, changed, &item);
        refresh = true;
    } else if (Kind == 'D' || Kind == 'L') {
        P_TakeOverValue(this, changed, &item);
    }
    TListElement e = f_ListElement();
    e.ChosenRow = chosenRow;
    e.ChosenRemark = chosenRemark;
    f_ApplyListRowToElement(e, index);
    TMV* row = this;
    CommitFromChoice = true;
    P_CommitElement(row, refresh);
    CommitFromChoice = false;
    LastCommitChanged = true;
}

void TMV::P_Highlight(TvxMultiEditItem& item)
{
    TvxMultiEdit::P_Highlight(item);
    publish_entry(item);
    // An open help window follows the highlighted entry.
    if (f_HelpWindowVisible() && f_ActiveElement() == this) P_ShowContextHelp(false, false);
    if (Kind == 'L' && f_ActiveElement() == this) {
        OnExecute();
        TvxForm* f = f_Form();
        if (f && f_IsVisibleHostForm(f)) (void)f_SetFocus();
    }
}

void TMV::P_ContentChanged()
{
    if (f_RowLocked(this)) return;
    bool committed = false;
    if (Kind == 'C') {
        const std::int32_t code = f_RealToInt(Value);
        if (TAuswahlCode* c = ValueRec.code()) c->Code = code;
        else if (TAuswahl* a = ValueRec.auswahl()) a->Code = code;
        vx::main_window_sound(2);
        TMV* row = this;
        P_CommitElement(row, true);
        committed = true;
    } else if (Kind == 'E') {
        std::string upper = Text;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (upper != Text) {
            Text = upper;
            if (auto* e = EditPart()) {
                const int caret = e->SelStart;
                Updating = true;
                e->SetText(upper);
                Updating = false;
                e->SelStart = caret;
            }
        }
    }
    LastCommitChanged = committed;
}

void TMV::P_KeyHook(int& key, std::uint8_t shift)
{
    if (f_NavigateKey(this, key, shift, 0))
        key = 0;
    else
        TvxMultiEdit::P_KeyHook(key, shift);
}

namespace {
// The length of the number a list text starts with ("0.25" of "0.25 m").
std::size_t list_text_number_length(const std::string& t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.' || t[i] == ',')) ++i;
    return i > digits ? i : 0;
}
} // namespace

void TMV::number_entries_as_shown()
{
    const std::string unit = f_UnitName(Quantity, UnitIndex);
    for (int i = 0; i < Items.Count(); ++i) {
        TvxMultiEditItem& item = Items.f_Item(i);
        if (!f_Choosable(item.Value)) continue;
        std::string& t = item.Column[0];
        const std::size_t n = list_text_number_length(t);
        if (n == 0) continue;
        // Only a text that states the entry's own value is rewritten.
        if (!f_RealEQ(f_StrToReal(t.substr(0, n)), item.Value)) continue;
        std::string tail = vx::trim_text(t.substr(n));
        if (!tail.empty() && !unit.empty()) tail = unit;
        t = f_RealToStr(f_ToDisplayUnit(Quantity, UnitIndex, item.Value)) + (tail.empty() ? "" : " " + tail);
    }
}

void TMV::P_RefillList()
{
    if (!(Kind == 'L' && !RefillList)) {
        TListElement e = f_ListElement();
        const bool pendingBefore = MeldRec.pending;
        P_OpenOrShowSelection(e, true);
        // An empty list the page can explain says what leads to entries.
        if (!pendingBefore && MeldRec.pending && Items.Count() == 0 && !EmptyListNote.empty())
            MeldRec.text = EmptyListNote;
        // The entries of a number row read as the row does: in its unit
        // and with the decimal sign it writes.
        if (Kind == 'R') number_entries_as_shown();
        // A drop-down list is as wide as its texts, so that no name in it
        // is cut; an inline list keeps the columns its page gave it.
        if (Kind != 'L') P_FitListColumns(this);
        if (Kind == 'L' && WrapLastColumn) P_WrapEntries();
    }
    RefillList = 0;
}

int f_RowLockState(std::int32_t state)
{
    if (state & ((1 << 9) | (1 << 8) | (1 << 7) | (1 << 6) | (1 << 5))) return 0;
    const bool bit4 = (state & (1 << 4)) != 0;
    switch (state & 7) {
    case 1:
    case 5:
    case 7: return 1;
    case 3: return 3;
    case 2: return 2;
    case 4: return bit4 ? 4 : 0;
    case 6: return bit4 ? 4 : 2;
    default: return 0;
    }
}

bool f_RowLockReleasable(std::int32_t state)
{
    const int lock = f_RowLockState(state);
    return (state & 1) != 0 && (lock == 1 || lock == 3);
}

void TMV::P_SetInputStateMeld()
{
    // A row its page greys keeps no lock of its own: its state word says
    // nothing of why it takes no typing.
    ::P_SetInputStateMeld((State & kStateSetByProgram) != 0 ? State : kStateSetByProgram);
    if (!MeldRec.pending) return;
    // The general warning says that the value cannot be typed; the page adds
    // what it follows from, and F4 releases it where the lock allows.
    std::string more = LockNote;
    if (f_RowLockReleasable(State)) more += (more.empty() ? "" : " ") + f_MeldText(kMeldF4Releases);
    else if (more.empty()) more = lock_way(State);
    if (!more.empty()) MeldRec.text += " " + more;
}

double TMV::f_TypedValue() const { return f_FromDisplayUnit(Quantity, UnitIndex, f_StrToReal(Text)); }

void TMV::P_MarkHover()
{
    TvxForm* f = f_Form();
    if (!f) return;
    if (f->HoverRow && f->HoverRow != this) f->HoverRow->P_ClearCaptionHover();
    if (f->FocusRow) f->FocusRow->P_ClearHover();
    f->HoverRow = this;
}

void TMV::P_MarkFocus()
{
    TvxForm* f = f_Form();
    if (!f) return;
    if (f->FocusRow && f->FocusRow != this) f->FocusRow->P_ClearHover();
    if (f->HoverRow) f->HoverRow->P_ClearCaptionHover();
    f->FocusRow = this;
}

// ---- labels ---------------------------------------------------------------------------

void TMVName::Click() { Row.P_EnterRow(); }
void TMVName::DblClick() {}
void TMVEinh::Click() { Row.P_EnterRow(); }

void TMVEinh::DblClick() { P_CycleUnit(); }

// ---- queries --------------------------------------------------------------------------

bool f_RowLocked(const TMV* row) { return row && (row->ReadOnly != 0 || f_ProgressActive()); }

TMV* f_OwningRow(const TControl* control)
{
    // The labels know their row; the element's parts know their element.
    if (const auto* n = dynamic_cast<const TMVName*>(control)) return &n->Row;
    if (const auto* u = dynamic_cast<const TMVEinh*>(control)) return &u->Row;
    if (const auto* c = dynamic_cast<const TvxMultiEditText*>(control)) return dynamic_cast<TMV*>(&c->E);
    if (const auto* e = dynamic_cast<const TvxMultiEditEdit*>(control)) return dynamic_cast<TMV*>(&e->E);
    if (const auto* m = dynamic_cast<const TvxMultiEditMemo*>(control)) return dynamic_cast<TMV*>(&m->E);
    if (const auto* b = dynamic_cast<const TvxMultiEditWinButton*>(control)) return dynamic_cast<TMV*>(&b->E);
    if (const auto* d = dynamic_cast<const TvxMultiEditDropButton*>(control)) return dynamic_cast<TMV*>(&d->E);
    if (const auto* p = dynamic_cast<const TvxMultiEditButtonPanel*>(control)) return dynamic_cast<TMV*>(&p->E);
    if (const auto* x = dynamic_cast<const TvxMultiEditCheckBox*>(control)) return dynamic_cast<TMV*>(&x->E);
    if (const auto* l = dynamic_cast<const TvxMultiEditListBox*>(control)) return dynamic_cast<TMV*>(&l->E);
    return nullptr;
}

TMV* f_FindElement(TValueRec rec)
{
    if (!CurrentForm || !rec) return nullptr;
    for (int i = 1; i <= CurrentForm->Rows.Used; ++i)
        if (CurrentForm->Rows[i].ValueRec == rec) return &CurrentForm->Rows[i];
    return nullptr;
}

TMV* f_FormActiveElement(const TvxForm* form)
{
    if (!form || form->PageNo == 0 || form->PageNo > 179) return nullptr;
    return Abla[form->PageNo].ActiveElement;
}

TMV* f_ActiveElement() { return f_FormActiveElement(CurrentForm); }

bool f_ActiveNoteText(std::string& text)
{
    const TMV* row = f_ActiveElement();
    if (!row || row->Kind != 'M') return false;
    text = row->Text;
    return true;
}

void P_SetActiveNoteText(const std::string& text)
{
    if (TMV* row = f_ActiveElement(); row && row->Kind == 'M') row->P_SetText(text);
}

bool f_IsActiveValue(TValueRec rec)
{
    const TMV* row = f_ActiveElement();
    return row && rec && row->ValueRec == rec;
}

bool f_SelectListValue(TAuswahl* value, TvxForm* form, bool focus, double x)
{
    if (!value || !form) return false;
    TMV* row = nullptr;
    for (int i = 1; i <= form->Rows.Used && !row; ++i)
        if (form->Rows[i].ValueRec == TValueRec(value)) row = &form->Rows[i];
    if (!row) return false;
    TListElement e = row->f_ListElement();
    P_RefreshInputElementList(e);
    int found = -1;
    for (int i = 0; i < row->Items.Count() && found < 0; ++i)
        if (f_RealEQ(row->Items.f_Item(i).Value, x)) found = i;
    if (found < 0) return false;
    if (focus) {
        P_ActivateElement(form, row);
        row->P_ShowItem(found);
    } else {
        row->P_Choose(row->Items.f_Item(found));
    }
    return true;
}
