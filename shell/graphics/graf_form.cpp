/*
 * Builds the drawing window and handles the mouse on its pictures. The constructor creates every
 * picture in advance, in one pool per kind; take hands them out one by one and clear hides them
 * for the next round. Mouse events either open the input page of the picture's element or go to
 * the drop rules in graf_drop, whose texts appear in the notice panel. The state object gGrafForm
 * owns the single window, and f_GrafForm lends it out.
 */
#include "shell/graphics/graf_form.h"

#include "calc/topology/installation_topology.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "platform/widgets/application.h"
#include "platform/widgets/rich_edit.h"
#include "shell/graphics/graf_drop.h"
#include "shell/graphics/graf_timer.h"
#include "shell/window/main_buttons.h"
#include "shell/start/startup.h"
#include "ui/context_menu.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/message/meld_form.h"
#include "print/print_service.h"
#include "ui/page_switch.h"

using namespace vx::widgets;

namespace {
constexpr TColor kPoolGrey = rgb(160, 160, 160);
} // namespace

// Each entry gives kind, number of pictures, width and height. The pictures are created in this
// order, which differs from the order of the kinds. Width 0 means the picture gets no size in the
// constructor. Each kind from 1 to 17 appears once; the same range is checked in
// P_CreateGrafImage.
const std::array<TGrafPoolEntry, 17> kGrafPoolOrder{{
    {1, 1, 1236, 3500},
    {14, 30, 1236, 161},
    {15, 30, 41, 161},
    {16, 30, 41, 161},
    {17, 30, 1236, 21},
    {2, 30, 1336, 238},
    {6, 1, 0, 0},
    {7, 33, 61, 421},
    {8, 30, 0, 0},
    {5, 1, 0, 0},
    {4, 1, 0, 0},
    {3, 1, 0, 0},
    {10, 30, 21, 476},
    {9, 32, 501, 21},
    {11, 30, 0, 0},
    {12, 30, 0, 0},
    {13, 30, 41, 51},
}};

// --- Picture pool ----------------------------------------------------------

TGrafImage* TGrafImagePool::take()
{
    // The pool does not grow here: a kind with 30 pictures returns null on the 31st call, so the
    // caller must check. The pool keeps ownership of the picture.
    if (Used >= Size()) return nullptr;
    return Items[static_cast<std::size_t>(Used++)].get();
}

void TGrafImagePool::clear()
{
    // The pictures are hidden but not destroyed. Pointers taken earlier stay valid, yet the next
    // calls of take hand out the same objects again from the first.
    for (auto& p : Items) p->SetVisible(false);
    Used = 0;
}

TGrafImage::TGrafImage(TControl* parent, std::uint8_t kind) : TImage(parent), Kind(kind) {}

bool f_GrafPictureOf(const TControl* c, int& kind, std::int32_t& letterIndex)
{
    // The cast yields null for a null pointer as well as for another control; in both cases kind
    // and letterIndex stay unchanged.
    const auto* p = dynamic_cast<const TGrafImage*>(c);
    if (p == nullptr) return false;
    kind = p->Kind;
    letterIndex = p->LetterIndex;
    return true;
}

TGrafImage* P_CreateGrafImage(TGrafForm& form, std::uint8_t kind, TControl& parent)
{
    // The kind is used below as the index into Pools, so other values are turned away before
    // anything is created.
    if (kind < 1 || kind > 17) return nullptr;
    auto p = std::make_unique<TGrafImage>(&parent, kind);
    p->SetTransparent(true);
    p->SetVisible(false);
    p->SetHint(parent.Hint());
    p->SetFont(form.Font());
    p->PopupMenu = &KontextMenu();
    // Fetched before the move empties p. The pointer stays good when the vector grows, because the
    // vector moves only the owning pointers, not the pictures.
    TGrafImage* raw = p.get();
    form.Pools[kind].Items.push_back(std::move(p));
    return raw;
}

void P_SizeGrafImage(TGrafImage& image, int width, int height)
{
    // The grey shows as the picture's background until the drawing loads a
    // picture into it: no canvas is allocated for the empty pictures.
    image.SetBounds(image.Left(), image.Top(), width + 1, height + 1);
    image.SetColor(kPoolGrey);
}

// --- The window ------------------------------------------------------------

namespace {
std::unique_ptr<TGrafPanel> make_panel(TGrafForm& f)
{
    auto p = std::make_unique<TGrafPanel>(&f);
    p->BevelOuter = TBevel::None;
    p->SetBounds(0, 0, 0, 0);
    p->SetColor(vx::gForms.Colours.GrafBack);
    p->SetFont(f.Font());
    p->SetShowHint(true);
    return p;
}
} // namespace

TGrafForm::TGrafForm()
{
    P_CreateKomps(0, 0, 0, 0, 3, 0, 0, 1);
    enter_form(fkGraf, 0);
    PageNo = 0;
    SetCaption("GrafForm");
    BorderIcons = biMaximize;
    BorderStyle = f_BorderStyle(this) == 2 ? TBorderStyle::Sizeable : TBorderStyle::Single;
    BackColour = vx::gForms.Colours.GrafBack;
    SetColor(BackColour);
    // Done before the panels and pictures are made, because make_panel and P_CreateGrafImage take
    // over the form's font at that moment.
    TFont font = Font();
    P_SetFont(font, -1);
    SetFont(font);
    AutoScroll = false;
    HorzScrollBarVisible = false;
    VertScrollBarVisible = false;

    // The panels come before the pools, since DrawPanel is the parent of every picture created
    // below.
    DrawPanel = make_panel(*this);
    LandscapePanel = make_panel(*this);
    GroundStrip = make_panel(*this);
    GroundStrip->SetHeight(16);
    GroundStrip->SetColor(vx::gForms.Colours.GrafPanel);

    for (const TGrafPoolEntry& e : kGrafPoolOrder) {
        Pools[e.Kind].Items.reserve(static_cast<std::size_t>(e.Count));
        for (int i = 0; i < e.Count; ++i) P_CreateGrafImage(*this, e.Kind, *DrawPanel);
    }
    // Runs after all pictures exist. Entries of width 0 are skipped and so do not get the grey
    // background either.
    for (const TGrafPoolEntry& e : kGrafPoolOrder)
        if (e.Width > 0)
            for (auto& p : Pools[e.Kind].Items) P_SizeGrafImage(*p, e.Width, e.Height);

    NoticePanel = std::make_unique<TPanel>(this);
    NoticePanel->SetBounds(0, 0, 200, 50);
    NoticePanel->SetColor(clInfoBk);
    NoticePanel->SetVisible(false);
    NoticeTop = std::make_unique<TLabel>(NoticePanel.get());
    NoticeBottom = std::make_unique<TLabel>(NoticePanel.get());
    for (TLabel* l : {NoticeTop.get(), NoticeBottom.get()}) {
        l->Alignment = TAlignment::Center;
        TFont lf = l->Font();
        lf.Size = 8;
        l->SetFont(lf);
    }
    // Copied after the loop above, so the bold font keeps size 8; only the upper line becomes
    // bold.
    TFont bold = NoticeTop->Font();
    bold.Style |= static_cast<std::uint8_t>(TFontStyle::Bold);
    NoticeTop->SetFont(bold);
    NoticeTop->SetBounds(0, 0, 200, 25);
    NoticeBottom->SetBounds(0, 25, 200, 25);

    TextPane = std::make_unique<TRichEdit>(this);
    TextPane->SetColor(clWhite);
    TextPane->SetVisible(false);
    TextPane->ReadOnly = true;

    GrafTreeView = P_CreateGrafTreeView(*this);
}

TGrafForm::~TGrafForm() = default;

void TGrafForm::ShowForm()
{
    // Brings the buttons in line with the stored settings before the window appears.
    P_SyncGrafButtons();
    TvxForm::ShowForm();
}

void TGrafForm::Resize()
{
    P_RedrawGrafForm();
    // The text pane is kept at the full client size even while hidden, so it fits whenever it is
    // made visible.
    TextPane->SetBounds(0, 0, ClientWidth(), ClientHeight());
    TvxForm::Resize();
}

void TGrafForm::P_ShowNotice(const std::string& first, const std::string& second)
{
    // Placed anew at each call because the window may have been resized: at a client width of 800
    // the 200 wide panel starts at 590, 10 from the right edge.
    NoticePanel->SetBounds(ClientWidth() - NoticePanel->Width() - 10, 10, NoticePanel->Width(),
                           NoticePanel->Height());
    NoticeTop->SetCaption(first);
    NoticeBottom->SetCaption(second);
    NoticePanel->SetVisible(true);
}

void TGrafForm::P_HideNotice() { NoticePanel->SetVisible(false); }

namespace vx {
TGrafFormState gGrafForm;
// The special members are defaulted here, where TGrafForm is a complete type, as destroying the
// owned form requires.
TGrafFormState::TGrafFormState() = default;
TGrafFormState::~TGrafFormState() = default;
TGrafFormState::TGrafFormState(TGrafFormState&&) noexcept = default;
TGrafFormState& TGrafFormState::operator=(TGrafFormState&&) noexcept = default;
// Assigning a fresh state destroys the window, so pointers obtained from f_GrafForm are invalid
// afterwards.
void reset_graf_form_state() { gGrafForm = TGrafFormState{}; }
} // namespace vx

// Null before P_CreateGrafForm has finished and after a reset, so callers must check; ownership
// stays with gGrafForm.
TGrafForm* f_GrafForm() { return vx::gGrafForm.GrafForm.get(); }

TGrafForm& P_CreateGrafForm()
{
    auto& s = vx::gGrafForm;
    // Destroys an earlier window before the new one is built, so two never exist together. While
    // the new constructor runs, f_GrafForm returns null.
    s.GrafForm.reset();
    s.GrafForm = std::make_unique<TGrafForm>();
    TGrafForm& f = *s.GrafForm;
    // The smallest size: the main window less the input columns, and the
    // input rows.
    const auto& m = vx::gForms.Metrics;
    // With a main width of 1000 and 20 input columns this gives 1000 - 240 = 760; a line height of
    // 16 and 25 rows give a height of 400.
    vx::gForms.Metrics.GrafMinWidth = m.MainWidth - 12 * m.InputColumns;
    vx::gForms.Metrics.GrafMinHeight = f_LineHeight() * m.InputRows;
    P_CreateGrafTimer();
    return f;
}

void P_SyncGrafButtons()
{
    struct Switch {
        std::uint8_t Action;
        const TAuswahlCode& Value;
    };
    // Pairs a button's action number with the setting it shows. The settings are held by
    // reference, so nothing is copied.
    const Switch switches[] = {
        {13, UserCfg.GrafikSpiegeln},
        {14, UserCfg.GrafikHints},
        {15, CommonData0.DispGrafikMarker},
        {16, CommonData0.DispGrafikNummern},
        {17, CommonData0.DispGrafikTree},
    };
    // A button is down exactly when its setting is 2, yes. Actions without a button at present are
    // passed over.
    for (const Switch& s : switches)
        if (THauptButton* b = f_HauptButtonByAction(s.Action)) b->Down = s.Value.Code == 2;
}

// --- Picture events --------------------------------------------------------

void TGrafImage::Click()
{
    // Only click mode 3 opens the input page on a single click; in the other modes that takes a
    // double click.
    if (ClickMode == 3) P_GotoPage(static_cast<std::uint8_t>(Page), false, false, {}, 0, Element);
    TImage::Click();
}

void TGrafImage::DblClick()
{
    P_GotoPage(static_cast<std::uint8_t>(Page), false, false, {}, 0, Element);
    TImage::DblClick();
}

void TGrafImage::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    // With a single heat generator no assignment can be changed, so neither a drag nor a detach
    // begins.
    if (button == TMouseButton::Left && f_IsMultiWerz()) {
        // Compares the whole shift mask, so Ctrl together with another bit starts a drag instead
        // of detaching.
        if (shift == ssCtrl) {
            P_DetachElement(*this);
        } else {
            // The drag carries the picture itself; the clipboard stays
            // untouched.
            BeginDrag(false);
            // A countdown started by an earlier drop must not run on into this drag, which shows
            // notices of its own.
            P_StopGrafNoticeCountdown();
        }
    }
    if (MeldForm && MeldForm->Visible()) MeldForm->Close();
    TImage::MouseDown(button, shift, x, y);
}

void TGrafImage::DragOver(TControl& source, TDragState state, bool& accept)
{
    // Refused unless proven otherwise, so the early return below also rejects sources that are not
    // pictures.
    accept = false;
    auto* from = dynamic_cast<TGrafImage*>(&source);
    TGrafForm* g = f_GrafForm();
    if (!UiVisible || !from || !g) return;
    std::string first, second;
    accept = f_DropInfo(*from, *this, first, second);
    // The rules are asked on every call, but the notice is written only on entering an accepting
    // picture and hidden on leaving.
    if (state == TDragState::Enter && accept) g->P_ShowNotice(first, second);
    else if (state == TDragState::Leave) g->P_HideNotice();
}

void TGrafImage::DragDrop(TControl& source, int, int)
{
    auto* from = dynamic_cast<TGrafImage*>(&source);
    TGrafForm* g = f_GrafForm();
    if (!UiVisible || !from || !g) return;
    std::string first, second;
    P_DropElement(*from, *this, first, second);
    // Both texts stay empty when the drop changed nothing or was a room move, and then no
    // countdown starts.
    if (!first.empty() || !second.empty()) {
        g->P_ShowNotice(first, second);
        P_StartGrafNoticeCountdown();
    }
}
