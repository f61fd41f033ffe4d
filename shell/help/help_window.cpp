/*
 * Forwards help-window calls to the one form that vx::gHelpWindow owns, looking it up afresh each
 * time, so no pointer outlives the form. Callers set captions, text, links, view and placement
 * first; P_HelpWindowShow then places, arranges and shows the window with that state. The
 * remaining functions answer questions or store data without needing the form.
 */
#include "shell/help/help_window.h"

#include "ui/editor/pane_helpers.h"
#include "core/environment/environment_state.h"
#include "core/environment/settings.h"
#include "shell/editions/editions.h"
#include "shell/help/help_form.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/forms_state.h"
#include "ui/page_switch.h"

namespace {
THilfeForm* form() { return vx::gHelpWindow.Form.get(); }
// The text window's pane of the project text.
constexpr int kProjectTextPane = 0;
} // namespace

bool f_HelpWindowVisible() { return form() != nullptr && form()->Visible(); }

void P_HelpWindowShow()
{
    THilfeForm* f = form();
    if (f == nullptr) return;
    // The reset comes before Ausrichten, so that call starts with the layout marked as not done.
    // Both layout steps precede ShowForm, so the window appears already arranged.
    f->LayoutDone = false;
    f->Ausrichten();
    f->P_Arrange();
    f->ShowForm();
    // Disabled and enabled again, the pane forgets a selection of the text
    // shown before.
    f->HelpText.SetEnabled(false);
    f->HelpText.SetEnabled(true);
}

void P_CloseHelpWindow()
{
    if (THilfeForm* f = form(); f && f->Visible()) f->Close();
}

void P_HelpSetCaption(const std::string& caption)
{
    if (THilfeForm* f = form()) f->SetCaption(caption);
}

void P_HelpSetTitle(const std::string& text)
{
    if (THilfeForm* f = form()) {
        // Works on a copy of the label's font, so only the colour changes and the other font
        // attributes stay.
        vx::widgets::TFont font = f->TitleLabel.Font();
        font.Color = 0x000000;
        f->TitleLabel.SetFont(font);
        f->TitleLabel.SetColor(0xFFFFFF);
        f->TitleLabel.SetCaption(text);
    }
}

void P_HelpSetPaneWhite(bool white)
{
    if (THilfeForm* f = form()) {
        // Pane and margin strip share one colour; setting only one would leave a visible edge
        // between them.
        const vx::widgets::TColor c = white ? 0xFFFFFF : vx::gForms.Colours.HelpBack;
        f->HelpText.SetColor(c);
        f->MarginStrip.SetColor(c);
    }
}

void P_HelpLoadText(const std::string& text, int mode)
{
    if (THilfeForm* f = form()) f_LoadRtf(text, f->HelpText, mode);
}

void P_HelpSetPlacement(int mode)
{
    if (THilfeForm* f = form()) {
        // Must compare before the assignment below; repeating the current mode keeps the finished
        // layout.
        if (f->PlacementMode != mode) f->LayoutDone = false;
        f->PlacementMode = static_cast<std::uint8_t>(mode);
    }
}

void P_HelpSetView(int view)
{
    if (THilfeForm* f = form()) f->View = static_cast<std::uint8_t>(view);
}

void P_HelpSetMail(const std::string& address)
{
    if (THilfeForm* f = form()) {
        f->MailAddress = address;
        f->MailButton.SetVisible(!address.empty());
    }
}

std::string P_HelpSetLinks(const std::string& list)
{
    THilfeForm* f = form();
    if (f == nullptr) return "";
    f->P_SetLinks(list);
    // Link counts from 1, so this reads LinkButtons[0] without a null test; that button must
    // exist.
    return f->Link(1).URL;
}

void P_HelpLoadPicture(const std::string& name)
{
    if (THilfeForm* f = form()) f->P_LoadPicture(name);
}

void P_HelpPortalDocuments(char kind, std::int32_t index, bool pictureOnly, const std::string& name)
{
    if (THilfeForm* f = form()) f->P_PortalDocuments(kind, index, pictureOnly, name);
}

void P_HelpArrange()
{
    if (THilfeForm* f = form()) f->P_Arrange();
}

void P_HelpSetIdButton(bool visible, std::int32_t id)
{
    if (THilfeForm* f = form()) {
        f->IdButton.SetVisible(visible);
        // Hiding also empties the caption, so no earlier id lingers.
        f->IdButton.SetCaption(visible ? std::to_string(id) : "");
    }
}

std::int32_t f_HelpIdSwitch() { return HelpIdParam; }

void P_StoreMakerPicKey(const std::string& key)
{
    // The key's index is the generator number itself: 1 and 30 are stored, 0 and 31 are dropped.
    // Works without a window too.
    if (CurrentWerz >= 1 && CurrentWerz <= 30) vx::gHelpWindow.WerzMakerPicKeys[static_cast<std::size_t>(CurrentWerz)] = key;
}

void P_RefreshCurrentPage()
{
    if (vx::gForms.HasUserInterface) P_RefreshPage(false, {});
}

bool f_ProjectTextHasLines()
{
    const TEditor* pane = f_PaneOfIndex(kProjectTextPane);
    return pane != nullptr && f_EditorHasText(*pane);
}

bool f_NewVersionInstalled()
{
    if (!UiVisible || !f_RegistryWritableHKCU()) return false;
    // Nothing here writes the setting, so the answer stays true on repeated calls until the stored
    // version equals ProgramVersion.
    if (f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "Version") == ProgramVersion) return false;
    return !f_OemEdition();
}
