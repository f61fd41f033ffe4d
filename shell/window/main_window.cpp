#include "shell/window/main_window.h"

#include "core/datafiles/data_file_table.h"
#include "core/datafiles/data_files.h"
#include "core/environment/folders.h"
#include "core/ids/action_codes.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "platform/sound/sound.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_moves.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/window/main_buttons.h"
#include "shell/start/program_end.h"
#include "shell/start/startup.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/context_menu.h"
#include "ui/editor/editor_pane.h"
#include "ui/editor/pane_helpers.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <vector>

namespace {
// The texts used here, by their number in the text table.
namespace main_window_text {
constexpr int EndProgram = 165; // End the program
} // namespace main_window_text
} // namespace

using namespace vx::widgets;

namespace vx {
TMainFormState gMainForm;
TMainWindowSoundState gMainWindowSound;

TMainFormState::TMainFormState()
    : PrintBuffer(std::make_shared<MemoryEditor>()), HiddenMemo(std::make_shared<vx::widgets::TMemo>(nullptr))
{
}
TMainFormState::~TMainFormState() = default;
TMainFormState::TMainFormState(TMainFormState&&) noexcept = default;
TMainFormState& TMainFormState::operator=(TMainFormState&&) noexcept = default;

void reset_main_form_state()
{
    // The buttons are the window's children but owned by their own state:
    // they go first, while their parent and its view still exist. The window
    // goes before its state: its destructor clears FormTable.
    reset_main_buttons_state();
    gMainForm.PrintBuffer.reset();
    gMainForm.HiddenMemo.reset();
    gMainForm.HauptForm.reset();
    gMainForm = TMainFormState{};
}

void reset_main_window_sound() { gMainWindowSound = TMainWindowSoundState{}; }
} // namespace vx

std::shared_ptr<TEditor>& PrintBuffer = vx::gMainForm.PrintBuffer;

namespace {
// The nine parts of the signal sound file: start and length in ms.
struct TSoundPart {
    std::int64_t Start, Length;
};
constexpr TSoundPart kSoundParts[10] = {
    {0, 0}, {1, 180}, {180, 20}, {200, 50}, {250, 210}, {460, 300}, {760, 520}, {1280, 420}, {2000, 2200}, {6000, 3500},
};

// The user setting that switches the part on (value 2).
int sound_setting(int part)
{
    if (part == 8) return UserCfg.StartSound.Code;
    if (part == 9) return UserCfg.EndSound.Code;
    return UserCfg.KlickSound.Code;
}

std::string language_code() { return std::string(LanguageCodes[vx::selected_language()]); }
} // namespace

// ---- status bars --------------------------------------------------------------

THauptStatusPanel::THauptStatusPanel(TControl* parent) : TPanel(parent)
{
    BevelOuter = TBevel::Lowered;
    for (int i = 1; i <= 20; ++i) {
        auto p = std::make_unique<TLabel>(this);
        p->Alignment = TAlignment::Left;
        p->SetCaption("");
        Panels[i] = std::move(p);
    }
}

THauptStatusPanel::~THauptStatusPanel()
{
    for (auto& p : Panels) p.reset();
}

void THauptStatusPanel::MouseUp(TMouseButton, std::uint8_t, int, int)
{
    P_RestoreFocus();
    if (THauptForm* f = HauptForm()) flash_caption(*f);
}

void P_CreateStatusBars()
{
    THauptForm* f = HauptForm();
    if (!f) return;
    for (int b = 1; b <= 2; ++b) {
        f->StatusBars[b] = std::make_unique<THauptStatusPanel>(f);
        f->StatusBars[b]->SetVisible(true);
    }
    P_LayoutStatusBars();
}

void P_LayoutStatusBars()
{
    THauptForm* f = HauptForm();
    if (!f) return;
    const vx::TScreenMetrics& m = vx::gForms.Metrics;
    for (int b = 1; b <= 2; ++b) {
        THauptStatusPanel* bar = f->StatusBars[b].get();
        if (!bar) continue;
        TFont font = bar->Font();
        font.Size = 9;
        bar->SetFont(font);
        bar->SetBounds(0, b == 1 ? m.Status1Top : m.Status2Top, LayoutWidth - 8, m.StatusHeight);
        for (auto& p : bar->Panels) {
            p->SetFont(font);
            p->SetBounds(p->Left(), 2, 200, m.StatusHeight - 3);
        }
    }
    f->TopLine.SetBounds(0, 0, LayoutWidth - 8, 2);
    const int h = m.ToolBarTop + 2 * m.BarHeight + 2 * m.StatusHeight;
    f->LeftLine1.SetBounds(22 + 87, 2, 2, h);
    f->LeftLine2.SetBounds(12 * m.E2BWidth - 5, 2, 2, h);
}

void P_HideEmptyStatusPanels()
{
    THauptForm* f = HauptForm();
    if (!f) return;
    for (auto& bar : f->StatusBars) {
        if (!bar) continue;
        std::vector<TLabel*> shown;
        for (auto& p : bar->Panels) {
            p->SetVisible(!p->Caption().empty());
            if (p->Visible()) shown.push_back(p.get());
        }
        // A text ends where the next one in its bar begins: the labels are
        // transparent, and a long caption ("Oberfl\xE4chentemperatur")
        // would run into its neighbour's.
        std::sort(shown.begin(), shown.end(), [](TLabel* a, TLabel* b) { return a->Left() < b->Left(); });
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int room = i + 1 < shown.size() ? shown[i + 1]->Left() - shown[i]->Left() - 4 : 200;
            shown[i]->SetWidth(std::clamp(room, 0, 200));
            // A caption that does not fit before its neighbour stays away
            // rather than showing its first letters; the button's hint
            // names it.
            if (vx::widgets::text_width(shown[i]->Font(), shown[i]->Caption()) > shown[i]->Width())
                shown[i]->SetVisible(false);
        }
    }
}

TLabel* f_StatusPanel(int position)
{
    THauptForm* f = HauptForm();
    const int b = position / 100, n = position % 100;
    if (!f || b < 1 || b > 2 || n < 1 || n > 20 || !f->StatusBars[b]) return nullptr;
    return f->StatusBars[b]->Panels[n].get();
}

// ---- the window ---------------------------------------------------------------

THauptForm::THauptForm()
{
    enter_form(fkMain, 0);
    BackColour = vx::gForms.Colours.MainBack;
    SetColor(vx::gForms.Colours.MainBack);
    BorderIcons = biSystemMenu | biMinimize;
    BorderStyle = TvxForm::f_BorderStyle(this) == 2 ? TBorderStyle::Sizeable : TBorderStyle::Single;
    TFont font = Font();
    P_SetFont(font, -1);
    SetFont(font);
    Menu = &MainMenu;
    Button1.SetCaption("Blinde Komponente");
    Button1.SetBounds(0, 0, 0, 0);
    for (TPanel* line : {&TopLine, &LeftLine1, &LeftLine2}) line->BevelOuter = TBevel::Lowered;
    OpenDialog.NoValidate = true;
    SaveDialog.DialogKind = TFileDialog::Kind::Save;
    OpenDialog.Position = SaveDialog.Position = vx::place_below_main_window;
}

void vx::place_below_main_window(const TRect& rectangle, int& left, int& top)
{
    const THauptForm* main = HauptForm();
    if (!main || !main->Visible()) {
        f_CentreOnScreen(rectangle, left, top);
        return;
    }
    // The bounds of a form are its client area; the window system's frame
    // lies around them, and the dialog is placed by its frame.
    const TWindowFrame& frame = window_frame();
    const int width = rectangle.Right - rectangle.Left + frame.Left + frame.Right;
    left = main->Left() - frame.Left + (main->Width() + frame.Left + frame.Right - width) / 2;
    left = std::clamp(left, 0, std::max(0, ScreenWidth - width));
    top = main->Top() + main->Height() + window_frame_of(*main).Bottom;
}

THauptForm::~THauptForm()
{
    for (auto& bar : StatusBars) bar.reset();
}

bool THauptForm::CanResize(int, int) const { return StartingUp || ResizeLocked; }

bool THauptForm::CloseQuery()
{
    if (ProgramEnding) return false;
    if (AutomatRunning != 0) P_AktiviereAktion(action_code::AutomationLoop);
    bool answer = false;
    if (!UiVisible || f_EditionWosk() || f_WoskInterface()) {
        answer = true;
    } else {
        switch (ProgramEndKind) {
        case 0:
            ProgramEndKind = 1;
            answer = true;
            break;
        case 1: answer = f_MeldOKCancel(mkAttention, f_Text1(st[main_window_text::EndProgram]), 10080); break;
        case 2:
        case 3: answer = true; break;
        default: answer = false; break;
        }
    }
    ProgramEnding = answer;
    vx::gForms.ProgramEnding = answer;
    if (!answer) P_RefreshPage(false, {});
    return answer;
}

bool THauptForm::FormClose()
{
    if (!P_ProgrammEnde()) {
        // The user went back at a question of the end: the program runs on.
        ProgramEnding = false;
        vx::gForms.ProgramEnding = false;
        P_RefreshPage(false, {});
        return false;
    }
    vx::sound::stop();
    PlayerMade = false;
    vx::widgets::terminate();
    return true;
}

void THauptForm::DoClose(bool& allow)
{
    allow = CloseQuery() && FormClose();
}

void THauptForm::Activate()
{
    TvxForm::Activate();
    ActiveControl = &Button1;
}

namespace {
// The page form whose active row takes the keys the main window got: the
// focus goes back to that row first; null when no row stands on a page
// shown.
TvxForm* row_form_taking_keys()
{
    TMV* e = f_ActiveElement();
    TvxForm* to = e ? e->f_Form() : nullptr;
    if (!e || !e->Shown || !to || !to->Visible() || to == HauptForm() || !CurrentForm || !CurrentForm->Visible())
        return nullptr;
    P_RestoreFocus();
    return to;
}
} // namespace

void THauptForm::KeyDown(int& key, std::uint8_t shift)
{
    TvxForm::KeyDown(key, shift);
    // Only a key that no control of the window takes (the blind button
    // hands its keys on itself; the unit selector keeps its own).
    if (key == 0 || &vx::widgets::key_target(*this) != this) return;
    if (TvxForm* to = row_form_taking_keys()) {
        const int k = key;
        key = 0;
        vx::widgets::deliver_key_down(*to, k, shift);
    }
}

void THauptForm::KeyPress(char& ch)
{
    if (ch == 0 || &vx::widgets::key_target(*this) != this) return;
    if (TvxForm* to = row_form_taking_keys()) {
        const char c = ch;
        ch = 0;
        vx::widgets::deliver_key_press(*to, c);
    }
}

void THauptKeyButton::KeyDown(int& key, std::uint8_t shift)
{
    if (key == 0) return;
    if (TvxForm* to = row_form_taking_keys()) {
        const int k = key;
        key = 0;
        vx::widgets::deliver_key_down(*to, k, shift);
    }
}

void THauptKeyButton::KeyPress(char& ch)
{
    if (ch == 0) return;
    if (TvxForm* to = row_form_taking_keys()) {
        const char c = ch;
        ch = 0;
        vx::widgets::deliver_key_press(*to, c);
    }
}

void THauptForm::MouseUp(TMouseButton, std::uint8_t, int, int)
{
    P_RestoreFocus();
    flash_caption(*this);
}

void THauptForm::Ausrichten() { TvxForm::Ausrichten(); }

void THauptForm::PlayWav(const std::string& file, std::int64_t startMs, std::int64_t endMs, bool wait)
{
    // The player never holds up the window: a sound asked for while another
    // plays waits its turn in the sound layer, whatever the wait flag says.
    (void)wait;
    if (!UiVisible || !PlayerMade || !vx::sys::is_file(file)) return;
    vx::sound::play(file, startMs, endMs);
}

void THauptForm::Sound(int part)
{
    if (!UiVisible || part < 1 || part > 9 || sound_setting(part) != 2) return;
    const TSoundPart& p = kSoundParts[part];
    PlayWav(f_ProgramPath("vbx_SND.wav"), p.Start, p.Start + p.Length, true);
}

void THauptForm::Talk(const std::string& codes)
{
    if (!UiVisible) return;
    std::string rest = vx::trim_blanks(codes);
    if (rest != "19999" && rest != "19998" && !f_SpeechOn()) return;
    const std::string lang = language_code();
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string code = vx::trim_blanks(rest.substr(0, comma));
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        // Every recording comes from the program folder, never from the
        // current folder of the process.
        std::string file;
        if (code == "19999") file = f_ProgramPath("vbx_sp1_" + lang + ".mp3");
        else if (code == "19998") file = f_ProgramPath("vbx_sp2_" + lang + ".mp3");
        else file = f_ProgramPath("DSpeech/" + lang + "/" + code + ".mp3");
        PlayWav(file, 0, 0, false);
    }
}

// ---- the program's access to the window ----------------------------------------

THauptForm* HauptForm() { return vx::gMainForm.HauptForm.get(); }

void P_CreateMainForm()
{
    vx::gMainForm.HauptFormExists = true;
    if (vx::gMainForm.HauptForm) return;
    vx::gMainForm.HauptForm = std::make_unique<THauptForm>();
    THauptForm& f = *vx::gMainForm.HauptForm;
    P_CreateStatusBars();
    P_CreateHauptButtons(f);
    // The output pane and the memo lie hidden over the client area.
    auto buffer = std::make_shared<TEditor>(&f);
    auto memo = std::make_shared<TMemo>(&f);
    for (TControl* c : {static_cast<TControl*>(buffer.get()), static_cast<TControl*>(memo.get())}) {
        c->SetVisible(false);
        c->SetBounds(0, 0, f.ClientWidth(), f.ClientHeight());
    }
    vx::gMainForm.PrintBuffer = std::move(buffer);
    vx::gMainForm.HiddenMemo = std::move(memo);
    // The one context menu of the page elements opens by itself on a right
    // click; it starts with its 20 items hidden and no component.
    KontextMenu().AutoPopup = true;
    vx::reset_context_menu();
    // The player: only with a user interface and a sound output.
    f.PlayerMade = UiVisible && vx::sound::sound_backend() != nullptr;
}

bool f_MainFormExists() { return vx::gMainForm.HauptFormExists; }

TMemo& f_HiddenMemo() { return *vx::gMainForm.HiddenMemo; }

void P_CloseMainForm()
{
    ++vx::gMainForm.HauptFormCloseRequests;
    THauptForm* f = HauptForm();
    // An orderly stop has already marked the program as ending: the loop
    // ends without another question.
    if (!f || ProgramEnding) {
        vx::widgets::terminate();
        return;
    }
    f->Close();
}

void P_TerminateApplication()
{
    vx::gMainForm.ApplicationTerminateRequested = true;
    vx::widgets::terminate();
}

void P_SetMainCaption(const std::string& caption)
{
    vx::gMainForm.MainCaption = caption;
    if (THauptForm* f = HauptForm()) f->SetCaption(caption);
}

void P_RestoreFocus()
{
    const auto& editor = vx::gEditor.VCLForm;
    if (editor && editor->Visible() && editor->ActiveControl) {
        for (const auto& pane : vx::gEditor.Panes)
            if (pane && editor->ActiveControl == pane.get()) {
                pane->SetFocus();
                return;
            }
    }
    TMV* e = f_ActiveElement();
    if (e && CurrentForm && CurrentForm->Visible()) e->f_SetFocus();
}

// ---- sounds and speech ---------------------------------------------------------

bool f_LanguageGerman() { return UserCfg.Sprache.Code == 1; }
bool f_LanguageEnglish() { return UserCfg.Sprache.Code == 2; }
bool f_SpeechAvailable() { return !f_OemEdition(); }
bool f_SpeechOn() { return f_SpeechAvailable() && f_LanguageGerman() && UserCfg.MeldungSprachausgabe.Code == 2; }

namespace vx {
void main_window_sound(int part)
{
    gMainWindowSound.SoundRequests.push_back(part);
    if (THauptForm* f = HauptForm()) f->Sound(part);
}

void main_window_speak(const std::string& codes)
{
    gMainWindowSound.SpeechRequests.push_back(codes);
    if (THauptForm* f = HauptForm()) f->Talk(codes);
}

bool main_window_speech_on() { return f_SpeechOn(); }

bool main_window_playing()
{
    const THauptForm* f = HauptForm();
    return f && f->PlayerMade && sound::playing();
}

void main_window_stop_sound() { sound::stop(); }
} // namespace vx
