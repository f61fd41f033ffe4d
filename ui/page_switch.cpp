#include "ui/page_switch.h"

#include "calc/topology/letter_sets.h"
#include "shell/interim_startup.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/interim_page_selection.h"
#include "ui/interim_main_window.h"
#include "ui/page_history.h"
#include "ui/page_table.h"

#include <algorithm>

using vx::gPageSwitch;

namespace {

int form_kind_of(vx::THostForm h)
{
    switch (h) {
    case vx::THostForm::E2BForm: return fkE2B;
    case vx::THostForm::Dat0Form: return fkDat0;
    case vx::THostForm::Dat1Form: return fkDat1;
    case vx::THostForm::Dat2Form: return fkDat2;
    case vx::THostForm::Dat3Form: return fkDat3;
    case vx::THostForm::Dat4Form: return fkDat4;
    case vx::THostForm::Erg0Form: return fkErg0;
    case vx::THostForm::Erg1Form: return fkErg1;
    case vx::THostForm::WoFiForm: return fkGuide;
    default: return 0;
    }
}

bool parent_available(std::uint8_t page)
{
    const std::uint8_t p = Abla[page].Parent;
    return p != 0 && Abla[p].Available;
}

template <typename Pool>
void hide_unused(Pool& pool)
{
    for (int i = pool.Used + 1; i <= pool.Size; ++i) pool[i].Hide();
}

} // namespace

TvxForm* f_PageHostForm(int page)
{
    if (page <= 0 || page > 179) return nullptr;
    const int kind = form_kind_of(Abla[page].HostForm);
    return kind ? FormTable[kind] : nullptr;
}

TvxForm* f_VisibleHostForm()
{
    for (int kind : {fkErg1, fkErg0, fkDat4, fkDat3, fkDat2, fkDat1, fkDat0, fkE2B})
        if (FormTable[kind] && FormTable[kind]->Visible()) return FormTable[kind];
    return nullptr;
}

bool f_IsVisibleHostForm(const TvxForm* form) { return form && form == f_VisibleHostForm(); }

void P_SetCurrentForm(TvxForm* form)
{
    LastActiveForm = form;
    if (form && form->Rows.Size > 0) CurrentForm = form;
}

void P_ClearFormPools(TvxForm& form) { form.clear_pools(); }

void P_MarkPageChain(std::uint8_t page)
{
    // A chain longer than the table is a broken table: it ends.
    for (int guard = 0; page != 0 && Abla[page].Available && guard <= 179; ++guard) {
        if (TvxForm* f = f_PageHostForm(page)) {
            f->PrevPageNo = f->PageNo;
            f->PageNo = page;
            f->PageChanged = f->PrevPageNo != f->PageNo;
        }
        page = Abla[page].Parent;
    }
}

void P_BuildPage(std::uint8_t page, int depth)
{
    if (page == 0 || depth > 179) return;
    ++depth;
    TvxForm* form = f_PageHostForm(page);
    if (!form || !Abla[page].Builder) return;
    P_SetCurrentForm(form);
    gPageSwitch.BuildingParent = depth > 1;
    TAblaRec& a = Abla[page];
    P_ClearFormPools(*form);
    a.NavLeft = a.NavTop = 0;
    PageCaptionOverride.clear();
    a.ContentHeight = 0;
    a.Builder(*form);
    std::string over = PageCaptionOverride;
    for (std::size_t i; (i = over.find("\r\n")) != std::string::npos;) over.replace(i, 2, " ");
    PageCaptionOverride = over;
    form->SetCaption(" " + (over.empty() ? a.Caption : over));
    if (parent_available(page)) P_BuildPage(a.Parent, depth);
}

void P_ActivateElement(TvxForm* form, TMV* element)
{
    if (!form || !form->Visible()) return;
    if (!element || !element->Visible()) {
        element = nullptr;
        for (int i = 1; i <= form->Rows.Used && !element; ++i)
            if (form->Rows[i].Visible()) element = &form->Rows[i];
    }
    if (!element) return;
    // The newest history entry takes the element's value record once rows
    // are bound to their records.
    Abla[form->PageNo].ActiveElement = element;
}

void P_ShowPageForm(std::uint8_t page, const void* valueRec, int activate, int depth)
{
    if (page == 0 || !UiVisible || depth > 179) return;
    ++depth;
    if (parent_available(page)) P_ShowPageForm(Abla[page].Parent, nullptr, activate, depth);
    TvxForm* form = f_PageHostForm(page);
    if (!form) return;
    P_SetCurrentForm(form);
    gPageSwitch.ShowingParent = depth > 1;
    gPageSwitch.TopPageShown = !gPageSwitch.ShowingParent;
    for (int i = 1; i <= form->Rows.Size; ++i) form->Rows[i].SetVisible(i <= form->Rows.Used);
    hide_unused(form->Grids);
    hide_unused(form->Buttons);
    hide_unused(form->Panels);
    hide_unused(form->Labels);
    hide_unused(form->Frames);
    hide_unused(form->RowShapes);
    hide_unused(form->ColShapes);
    // The left band.
    if (form->ColShapes.Size >= 1) {
        form->ColShapes.Used = std::max(form->ColShapes.Used, 1);
        TColShape& band = form->ColShapes[1];
        if (form->BandColumns >= 0) {
            band.SetBounds(band.Left(), band.Top(), std::max(0, 12 * form->BandColumns - 16), 600);
            band.Show();
        }
    }
    gPageSwitch.FormsSettled = false;
    // The two first-level forms take turns: a page of the first input form
    // closes the element-assignment form and the other way round.
    TvxForm* e2b = FormTable[fkE2B];
    TvxForm* dat0 = FormTable[fkDat0];
    const bool assignmentChain = f_IsE2BPageOrChild(page);
    const bool closeE2B = form == dat0 && !assignmentChain && e2b && e2b->Visible();
    const bool closeDat0 = form == e2b && assignmentChain && !e2b->Visible() && dat0 && dat0->Visible();
    if (form->PageChanged) form->LayoutDone = false;
    if (!form->Visible()) form->ShowForm();
    form->LayoutDone = true;
    if (closeE2B) {
        e2b->Close();
    } else if (closeDat0) {
        dat0->Close();
    }
    gPageSwitch.FormsSettled = true;
    TAblaRec& a = Abla[page];
    TMV* element = a.ActiveElement;
    if (activate == 1) element = a.FirstElement;
    if (activate == 2) element = a.LastElement;
    (void)valueRec; // rows bound to value records come with the input rows
    P_ActivateElement(form, element);
}

void P_ShowPage(std::uint8_t& page, bool commit, bool direct, const void* valueRec, int activate, int element,
                int opening, int room)
{
    (void)commit; // taking over the active row comes with the input rows
    if (!f_PageCanOpen(page)) return;
    TAblaRec& a = Abla[page];
    if (a.Attached) {
        direct = true;
        const int own = form_kind_of(a.HostForm);
        for (int k = own - 1; k >= 2; --k) {
            if (!((k >= 2 && k <= 9) || k == 16)) continue;
            if (FormTable[k] && FormTable[k]->Visible()) {
                a.Parent = FormTable[k]->PageNo;
                break;
            }
        }
    }
    gPageSwitch.UserListFile.clear();
    SelectedElement = element;
    gPageSwitch.SelectedOpening = opening;
    SelectedRaum = room;
    gPageSwitch.PageMarksModified = true;
    AfterPageCheck = nullptr;
    if (!direct && a.Parent != 0 && Abla[a.Parent].HostForm == vx::THostForm::E2BForm) page = a.Parent;
    P_MarkPageChain(page);
    if (Abla[page].Visits < 1000000) ++Abla[page].Visits;
    Abla[page].ActiveElement = nullptr;
    P_BuildPage(page, 0);
    P_ShowPageForm(page, valueRec, activate, 0);
    gPageSwitch.TopPageShown = true;
    gPageSwitch.BuildingParent = gPageSwitch.ShowingParent = false;
    SelectedElement = -1;
    gPageSwitch.SelectedOpening = -1;
    SelectedRaum = -1;
}

namespace {
// The after-page check of the page just shown; true asks for one more build
// (never on the two product-search pages).
void after_page_check(std::uint8_t& page, bool commit, const void* valueRec, bool t1, bool t2)
{
    if (!AfterPageCheck) return;
    if (AfterPageCheck(1.0) && page != 83 && page != 111) {
        gPageSwitch.ToggleDown1 = t1;
        gPageSwitch.ToggleDown2 = t2;
        P_ShowPage(page, commit, true, valueRec, 0, -1, -1, -1);
    }
}
} // namespace

void P_GotoPage(std::uint8_t page, bool commit, bool direct, const void* valueRec, int activate, int element,
                int opening, int room)
{
    if (vx::gForms.ProgramEnding) return;
    // The guide's button toggles it.
    if (page == 179 && FormTable[fkGuide] && FormTable[fkGuide]->Visible()) {
        FormTable[fkGuide]->Close();
        return;
    }
    if (HistorySkip) {
        HistorySkip = false;
    } else {
        P_HistoryRecord(page, valueRec);
    }
    std::uint8_t shown = page;
    gPageSwitch.SubRecordCount = nullptr;
    const bool t1 = gPageSwitch.ToggleDown1, t2 = gPageSwitch.ToggleDown2;
    P_ShowPage(shown, commit, direct, valueRec, activate, element, opening, room);
    after_page_check(shown, commit, valueRec, t1, t2);
    if (gPageSwitch.PageSoundOn) vx::main_window_sound(2);
    gPageSwitch.PageSoundOn = true;
}

void P_RefreshPage(bool commit, const void* valueRec)
{
    if (vx::gForms.ProgramEnding || !CurrentForm) return;
    std::uint8_t page = CurrentForm->PageNo;
    const bool t1 = gPageSwitch.ToggleDown1, t2 = gPageSwitch.ToggleDown2;
    P_ShowPage(page, commit, true, valueRec, 0, -1, -1, -1);
    after_page_check(page, commit, valueRec, t1, t2);
}

bool P_HistoryGo(bool back)
{
    HistorySkip = true;
    const bool moved = back ? f_HistoryBack(true) : f_HistoryForward(true);
    if (!moved) {
        HistorySkip = false;
        return false;
    }
    const vx::THistoryEntry e = vx::gPageHistory.Entries[HistoryPos];
    P_GotoPage(e.Page, true, true, e.Rec, 0, -1, -1, -1);
    return true;
}
