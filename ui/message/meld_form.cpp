#include "ui/message/meld_form.h"

#include "core/text/text_helpers.h"
#include "platform/widgets/application.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "shell/shell_service.h"

#include <algorithm>
#include <vector>

using namespace vx::widgets;
using vx::gMeldWindow;
using vx::gTexts;

namespace vx {
TMeldWindowState gMeldWindow;
void reset_meld_window() { gMeldWindow = TMeldWindowState{}; }
} // namespace vx

namespace {
constexpr int kIconSize = 25;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kTitleHeight = 17;

// The message window closes while it has the keys: without a window
// manager nobody hands them back. When they had come to it from the page of
// the active row, or from a window that has closed since (a row's list
// window after a name typed into it, the check page after the jump of one
// of its lines), they go to the page of
// the active row, the row a question leads to (without an active row, back
// to the page); not when a window stands stacked on that page (it keeps its
// place). A modal window underneath keeps them.
void give_keys_back(const TForm& meld)
{
    TForm* before = gMeldWindow.KeysBefore;
    gMeldWindow.KeysBefore = nullptr;
    if (TForm* m = modal_form(); m && m != &meld) return;
    const auto& forms = gApplication.Forms;
    if (!before || std::find(forms.begin(), forms.end(), before) == forms.end()) return;
    TMV* row = f_ActiveElement();
    TvxForm* to = row ? row->f_Form() : dynamic_cast<TvxForm*>(before);
    if (!to || !to->Visible()) return;
    // Another window that still stands keeps its keys; one that went while
    // the message stood (a list, the check page after its line's jump)
    // leaves them to the row.
    if (before != to && before->Visible()) return;
    for (TForm* f : forms)
        if (auto* v = dynamic_cast<TvxForm*>(f);
            v && v != to && v != &meld && v->Visible() && (v->StackedOn & kind_bit(to->FormKind)))
            return;
    activate_form(*to);
}

// The window that has the keys as the message is shown.
void note_keys_before(const TForm& meld)
{
    if (gApplication.ActiveForm != &meld) gMeldWindow.KeysBefore = gApplication.ActiveForm;
}

// The caption text entry of a kind; 0 for an empty caption, -1 when the
// caption stays as it is.
int caption_entry(std::int32_t kind)
{
    switch (kind) {
    case mkInformation: return 1681;
    case mkAttention: return 113;
    case mkWarning: return 2604;
    case mkError: return 827;
    case mkWait: return 482;
    case mkEdition: return 0;
    default: return -1;
    }
}

int line_count(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string normalised(std::string text)
{
    P_NormalizeText(text, 1);
    return text;
}
} // namespace

std::string f_MeldIconName(std::int32_t kind)
{
    switch (kind) {
    case mkInformation: return "Meld_OK";
    case mkAttention: return "Meld_Achtung";
    case mkWarning: return "Meld_Warnung";
    case mkError: return "Meld_Fehler";
    case mkWait: return "Meld_Warten";
    case mkEdition: return "Meld_Wosk";
    default: return "";
    }
}

TMeldLayout f_MeldLayout(const TMeldRec& m, int buttons, int width, int iconHeight, bool iconLoaded, int fontSize)
{
    TMeldLayout l;
    if (m.kind == mkWait) buttons = 0;
    const int entry = caption_entry(m.kind);
    if (entry >= 0) {
        l.SetCaption = true;
        l.Caption = entry == 0 ? std::string() : " " + f_Text1(st[entry]);
    }
    int y = 5;
    if (m.kind >= 0) {
        l.SetIcon = true;
        l.IconName = f_MeldIconName(m.kind);
        l.IconTop = 5;
        if (iconLoaded) y = 5 + iconHeight + 5;
    }
    if (m.title.empty()) {
        y += 2;
    } else {
        l.Title = normalised(m.title);
        l.TitleTop = y;
        l.TitleHeight = kTitleHeight;
        y += kTitleHeight + 2;
    }
    if (!m.text.empty()) {
        l.Text = f_WrapText(m.textExpanded ? m.text : normalised(m.text), width / 7);
        l.TextLines = line_count(l.Text);
        l.TextTop = y;
        l.TextHeight = l.TextLines * fontSize * 18 / 10;
        y += l.TextHeight;
    }
    l.Buttons = std::clamp(buttons, 0, 3);
    if (l.Buttons > 0) {
        l.ButtonTop = y + 16;
        y += 16 + kButtonHeight;
    }
    l.ClientHeight = y + 16;
    if (l.Buttons == 1) {
        l.OKLeft = (width - kButtonWidth) / 2;
        l.OKCaption = f_Text1(st[1886]);
    } else if (l.Buttons == 2) {
        l.OKLeft = width / 2 - 84;
        l.OKCaption = "&" + f_TextYes();
        l.CancelLeft = width / 2 + 4;
        l.CancelCaption = "&" + f_TextNo();
    } else if (l.Buttons == 3) {
        constexpr int gap = 6;
        l.OKLeft = (width - 3 * kButtonWidth - 2 * gap) / 2;
        l.OKCaption = "&" + f_TextYes();
        l.CancelLeft = l.OKLeft + kButtonWidth + gap;
        l.CancelCaption = "&" + f_TextNo();
        l.BackLeft = l.CancelLeft + kButtonWidth + gap;
        l.BackCaption = f_Text1(st[30]);
    }
    l.Centred = m.modal || m.kind == mkWait;
    return l;
}

void TMeldLabel::Paint(TCanvas& canvas)
{
    canvas.Font = Font();
    const std::string& text = Caption();
    std::size_t start = 0;
    for (int y = 0; start <= text.size(); y += LineHeight) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        canvas.TextOut((Width() - canvas.TextWidth(line)) / 2, y, line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    TControl::Paint(canvas);
}

namespace {
// The keys of a dialog's push buttons, used up here: Escape closes the
// window, Return and Space press the button that has the focus (OK, the
// default, until Tab moves the focus on), Tab and Shift+Tab move the focus
// to the other button shown.
bool button_key(TSpeedButton& button, int& key, std::uint8_t shift)
{
    auto* form = dynamic_cast<TMeldForm*>(button.OwnerForm());
    if (!form) return false;
    switch (key) {
    case kKeyEscape: form->Close(); break;
    case kKeySpace:
        // A message that waits for no answer may come up while a name is
        // typed ("Blue 35"): its space is a character for the row, as the
        // letters are (KeyPress), not a press of OK.
        if (!gTexts.MeldRec.modal) return false;
        button.Click();
        break;
    case kKeyReturn: button.Click(); break;
    case kKeyTab: {
        // The buttons shown, in their order; Tab goes to the next one,
        // Shift+Tab to the one before, round.
        TSpeedButton* const order[] = {&form->OKButton, &form->CancelButton, &form->BackButton};
        std::vector<TSpeedButton*> shown;
        for (TSpeedButton* b : order)
            if (b->Visible()) shown.push_back(b);
        const auto at = std::find(shown.begin(), shown.end(), &button);
        if (shown.size() > 1 && at != shown.end()) {
            const std::size_t i = static_cast<std::size_t>(at - shown.begin());
            const bool backwards = (shift & vx::widgets::ssShift) != 0;
            TSpeedButton* other = shown[(i + (backwards ? shown.size() - 1 : 1)) % shown.size()];
            form->ActiveControl = other;
            button.Invalidate();
            other->Invalidate();
        }
        break;
    }
    default: return false;
    }
    key = 0;
    return true;
}

// The focused push button shows a dotted frame inside its edge.
void paint_focus(TSpeedButton& button, TCanvas& canvas)
{
    const TForm* form = button.OwnerForm();
    if (!form || form->ActiveControl != &button) return;
    canvas.PenColor = clBlack;
    canvas.FrameRect({4, 4, button.Width() - 4, button.Height() - 4});
}
} // namespace

void TMeldOKButton::Click()
{
    TSpeedButton::Click();
    gTexts.MeldRec.answer = true;
    gTexts.MeldRec.back = false;
    if (TForm* form = OwnerForm()) form->Close();
}

void TMeldOKButton::KeyDown(int& key, std::uint8_t shift)
{
    if (!button_key(*this, key, shift)) TSpeedButton::KeyDown(key, shift);
}

// A message that waits for no answer has the keys while it stands, but what
// is typed then is meant for the row it speaks of (the height it asks for):
// the message closes and the character goes on to the active row, so that
// no typed digit is lost.
void TMeldOKButton::KeyPress(char& ch)
{
    auto* form = dynamic_cast<TMeldForm*>(OwnerForm());
    if (!form || gTexts.MeldRec.modal || static_cast<unsigned char>(ch) < ' ') return;
    if (form->Visible()) form->Close();
    TMV* row = f_ActiveElement();
    if (!row || !row->Active || !row->Shown) return;
    if (auto* edit = row->EditPart(); edit && edit->Visible() && edit->SetFocus())
        edit->KeyPress(ch);
    else if (auto* caption = row->CaptionPart(); caption && caption->Visible())
        caption->KeyPress(ch);
    ch = 0;
}

void TMeldOKButton::Paint(TCanvas& canvas)
{
    TSpeedButton::Paint(canvas);
    paint_focus(*this, canvas);
}

void TMeldCancelButton::Paint(TCanvas& canvas)
{
    TSpeedButton::Paint(canvas);
    paint_focus(*this, canvas);
}

void TMeldCancelButton::Click()
{
    TSpeedButton::Click();
    gTexts.MeldRec.answer = false;
    gTexts.MeldRec.back = false;
    if (TForm* form = OwnerForm()) form->Close();
}

void TMeldCancelButton::KeyDown(int& key, std::uint8_t shift)
{
    if (!button_key(*this, key, shift)) TSpeedButton::KeyDown(key, shift);
}

// The message record still says "back" (set when the question was shown).
void TMeldBackButton::Click()
{
    TSpeedButton::Click();
    gTexts.MeldRec.answer = false;
    gTexts.MeldRec.back = true;
    if (TForm* form = OwnerForm()) form->Close();
}


TMeldForm::TMeldForm()
{
    SetVisible(false);
    StayOnTop = true;
    CentreOnScreen = false;
    SetBounds(Left(), Top(), kMeldWidth, kMeldHeight);
    TargetWidth = kMeldWidth;
    TargetHeight = kMeldHeight;

    timer_ = add_timer(100, [this] { MeldTimerEreignis(); });
    gMeldWindow.MeldShowTicks = 50;
    gMeldWindow.MeldAutoCloseOn = false;

    Image.SetBounds((ClientWidth() - kIconSize) / 2, 20, kIconSize, kIconSize);
    Image.SetTransparent(true);

    TFont font = Font();
    P_SetFont(font, -1);
    for (TMeldLabel* label : {&TitleLabel, &TextLabel}) {
        label->SetBounds(0, 0, ClientWidth(), 0);
        label->SetTransparent(true);
        label->Alignment = TAlignment::Center;
        label->SetFont(font);
    }
    TFont bold = font;
    bold.Style |= static_cast<std::uint8_t>(TFontStyle::Bold);
    TitleLabel.SetFont(bold);

    for (TSpeedButton* button : {static_cast<TSpeedButton*>(&OKButton), static_cast<TSpeedButton*>(&CancelButton),
                                 static_cast<TSpeedButton*>(&BackButton)}) {
        button->Flat = false;
        button->SetBounds((ClientWidth() - kButtonWidth) / 2, 0, kButtonWidth, kButtonHeight);
        button->SetCaption("");
        button->Hide();
    }

    enter_form(fkMessage, kind_range(fkE2B, fkErg1) | kind_bit(fkProgress));
    BackColour = vx::gForms.Colours.Page;
    SetColor(BackColour);
    BorderStyle = TBorderStyle::Dialog;
    SetCaption(f_Text2(st[1590]));
    SetFont(font);
    ClearMeldRec();
    gTexts.MeldDisplay = [this](TMeldRec& m, int buttons) { return ShowMeld(m, buttons); };
}

TMeldForm::~TMeldForm()
{
    remove_timer(timer_);
    gTexts.MeldDisplay = nullptr;
}

void TMeldForm::ClearMeldRec() { gTexts.MeldRec = TMeldRec{}; }

namespace {
bool blank(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}
} // namespace

bool TMeldForm::ShowMeld(TMeldRec& m, int buttons)
{
    auto& g = gMeldWindow;
    m.answer = false;
    // A question with a way back goes back unless a button says otherwise
    // (Escape and the close box go back).
    m.back = buttons == 3 && m.kind != mkWait;
    // A message whose catalogue entry is missing or empty would show a box
    // with nothing to read: it is left out, unanswered.
    if (blank(m.text)) return false;
    bool iconLoaded = false;
    if (m.kind >= 0) {
        const std::string icon = f_MeldIconName(m.kind);
        Image.SetPicture(TBitmap{});
        iconLoaded = icon.empty() || (BitmapList && BitmapList->f_SetPicture(vx::cp_upper(icon), Image));
    }
    const TMeldLayout l = f_MeldLayout(m, buttons, ClientWidth(), Image.Height(), iconLoaded, TextLabel.Font().Size);
    if (l.SetCaption) SetCaption(l.Caption);
    if (l.SetIcon) Image.SetTop(l.IconTop);
    TitleLabel.SetCaption(l.Title);
    TitleLabel.SetBounds(0, l.TitleTop, ClientWidth(), l.TitleHeight);
    TextLabel.SetCaption(l.Text);
    TextLabel.SetBounds(0, l.TextTop, ClientWidth(), l.TextHeight);
    TextLabel.LineHeight = l.TextLines > 0 ? l.TextHeight / l.TextLines : TextLabel.LineHeight;
    for (TSpeedButton* button : {static_cast<TSpeedButton*>(&OKButton), static_cast<TSpeedButton*>(&CancelButton),
                                 static_cast<TSpeedButton*>(&BackButton)}) {
        TFont font = button->Font();
        font.Charset = f_LanguageCharset();
        button->SetFont(font);
        button->SetTop(l.ButtonTop);
    }
    OKButton.SetLeft(l.OKLeft);
    OKButton.SetCaption(l.OKCaption);
    OKButton.SetVisible(l.Buttons >= 1);
    CancelButton.SetLeft(l.CancelLeft);
    CancelButton.SetCaption(l.CancelCaption);
    CancelButton.SetVisible(l.Buttons >= 2);
    BackButton.SetLeft(l.BackLeft);
    BackButton.SetCaption(l.BackCaption);
    BackButton.SetVisible(l.Buttons == 3);
    SetHeight(l.ClientHeight);
    CentreOnScreen = l.Centred;
    LayoutDone = false;

    if (m.modal) {
        g.MeldShowTicks = 0;
        if (Visible()) Close();
        ActiveControl = OKButton.Visible() ? &OKButton : nullptr;
        Hide();
        if (!vx::main_window_speech_on()) vx::main_window_sound(7);
        vx::main_window_speak(m.soundCodes);
        if (MeldAllowed) {
            note_keys_before(*this);
            show_modal(*this);
        }
    } else {
        g.MeldShowTicks = static_cast<int>(m.text.size() / 2);
        if (Visible()) Close();
        ActiveControl = OKButton.Visible() ? &OKButton : nullptr;
        if (!vx::main_window_speech_on()) vx::main_window_sound(6);
        if (MeldAllowed) {
            note_keys_before(*this);
            ShowForm();
        }
    }
    Invalidate();
    if (!m.modal) vx::main_window_speak(m.soundCodes);
    return m.answer;
}

void TMeldForm::Ausrichten() { TvxForm::Ausrichten(); }

void TMeldForm::Activate()
{
    TvxForm::Activate();
    gMeldWindow.MeldShowTicks = std::max(gMeldWindow.MeldShowTicks, 50);
    gMeldWindow.MeldAutoCloseOn = true;
}

void TMeldForm::DoClose(bool& allow)
{
    TvxForm::DoClose(allow);
    if (allow && gApplication.ActiveForm == this) give_keys_back(*this);
    if (vx::gForms.HasUserInterface) {
        if (vx::main_window_playing() && gMeldWindow.MeldStopSound) vx::main_window_stop_sound();
        gMeldWindow.MeldStopSound = true;
    }
    gMeldWindow.MeldAutoCloseOn = false;
}

void TMeldForm::MeldTimerEreignis()
{
    auto& g = gMeldWindow;
    if (gTexts.MeldRec.modal) return;
    // A deferred message is shown by its own rule only.
    if (!gTexts.MeldDeferred) f_ShowMeld(false, 1);
    f_ShowDeferredMeld();
    if (g.MeldAutoCloseOn) {
        if (++g.MeldTickCount > g.MeldShowTicks) {
            g.MeldStopSound = false;
            Close();
            g.MeldAutoCloseOn = false;
        }
    } else {
        g.MeldTickCount = 0;
    }
}

void P_CreateMeldForm()
{
    if (!vx::gForms.HasUserInterface || MeldForm) return;
    MeldForm = std::make_unique<TMeldForm>();
}
