#include "ui/page_switch.h"

#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "shell/shell_service.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/forms/widgets/value_commit.h"
#include "pages/pages_service.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/number_text.h"
#include "core/files/project_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_history.h"
#include "ui/page_table.h"
#include "ui/workflow.h"
#include "ui/popups/popups.h"
#include "platform/widgets/application.h"
#include "print/print_service.h"

#include <algorithm>

using vx::gPageSwitch;

std::uint8_t& NoticePending = vx::gPageSwitch.NoticePending;
std::uint8_t& NoticePending2 = vx::gPageSwitch.NoticePending2;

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

// The element-assignment form after a committed change: the first linked
// row whose text holds the first character of the new text becomes active.
void assignment_follow_up(std::uint8_t page, int element)
{
    TAblaRec& a = Abla[page];
    TvxForm* form = f_PageHostForm(page);
    if (a.HostForm != vx::THostForm::E2BForm || !form || !LastCommitChanged || element != -1) return;
    if (NewValue.Text.empty()) return;
    const char first = NewValue.Text.front();
    for (int i = 1; i <= form->Rows.Used; ++i) {
        TMV& row = form->Rows[i];
        if (row.LinkId > 0 && row.Text.find(first) != std::string::npos) {
            a.ActiveElement = &row;
            return;
        }
    }
}

// After a build: on the element-assignment form the row of the element
// chosen, else the row bound to the record that was active before.
void restore_active_row(TvxForm& form, std::uint8_t page, const TValueRec& keep)
{
    TAblaRec& a = Abla[page];
    if (a.HostForm == vx::THostForm::E2BForm && SelectedElement > -1) {
        const char mark = f_DigitChar(SelectedElement);
        for (int i = 1; i <= form.Rows.Size; ++i) {
            TMV& row = form.Rows[i];
            if (!row.RowVisible) continue;
            if (page == page_id::InstallationRoomAssignment ? row.LinkId == SelectedElement
                                                            : row.Text.find(mark) != std::string::npos) {
                a.ActiveElement = &row;
                return;
            }
        }
        return;
    }
    if (!keep || (a.ActiveElement && a.ActiveElement->ValueRec == keep)) return;
    for (int i = 1; i <= form.Rows.Size; ++i) {
        TMV& row = form.Rows[i];
        if (row.RowVisible && row.ValueRec == keep) {
            a.ActiveElement = &row;
            return;
        }
    }
}

// The page whose workflow button carries the marker: the element-assignment
// page (its paired page) while an assignment field is active, else the page
// of the first input form; 0 when it is no workflow page.
std::int32_t marker_page()
{
    static constexpr int kMarked[] = {24, 31, 35, 50, 61, 85, 87, 95, 101, 103, 113, 117, 119, 128, 145, 152};
    const TvxForm* e2b = FormTable[fkE2B];
    const TvxForm* dat0 = FormTable[fkDat0];
    int m = 0;
    if (f_E2BFieldActive())
        m = e2b ? f_PairedPage(e2b->PageNo) : 0;
    else
        m = dat0 ? dat0->PageNo : 0;
    return std::find(std::begin(kMarked), std::end(kMarked), m) != std::end(kMarked) ? m : 0;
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

namespace {
// The standard after-build hook: each button of the current page form is
// shown or hidden by its own shown flag.
void show_buttons_by_flag()
{
    TvxForm* form = CurrentForm;
    if (!form) return;
    for (int i = 1; i <= std::min(20, form->Buttons.Size); ++i)
        form->Buttons[i].SetVisible(form->Buttons[i].ShownFlag != 0);
}
} // namespace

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
    // The builder places its elements from the top of the content.
    form->ScrollPos = 0;
    form->P_ApplyScrollPos();
    a.ContentHeight = 0;
    form->AfterBuild = show_buttons_by_flag;
    for (int i = 1; i <= form->Buttons.Size; ++i) form->Buttons[i].ShownFlag = 0;
    const TMV* active = f_FormActiveElement(form);
    const TValueRec keep = active ? active->ValueRec : depth == 1 ? gPageSwitch.KeepRec : TValueRec{};
    a.Builder(*form);
    ListRefillRequest = false;
    ListCommitOnLeave = false;
    form->ScrollRange = a.ContentHeight + (form->FormKind == fkE2B ? 3 : 1) * f_LineHeight();
    form->P_ApplyScroll();
    restore_active_row(*form, page, keep);
    std::string over = PageCaptionOverride;
    for (std::size_t i; (i = over.find("\r\n")) != std::string::npos;) over.replace(i, 2, " ");
    PageCaptionOverride = over;
    form->SetCaption(" " + (over.empty() ? a.Caption : over));
    if (parent_available(page)) P_BuildPage(a.Parent, depth);
    if (a.NavTop > 0) P_NavButtons(form, a.NavTop, a.NavLeft, true);
}

void P_ActivateElement(TvxForm* form, TMV* element)
{
    if (!form || !form->Visible()) return;
    if (!element || !element->Shown) {
        element = nullptr;
        for (int i = 1; i <= form->Rows.Used && !element; ++i)
            if (form->Rows[i].Shown) element = &form->Rows[i];
    }
    if (element) {
        Abla[form->PageNo].ActiveElement = element;
        for (int i = 1; i <= form->Rows.Size; ++i) form->Rows[i].P_SetActive(false);
        P_HistorySetValue(form->PageNo, element->ValueRec);
        element->P_SetActive(true);
        if (!gPageSwitch.ShowingParent) (void)element->f_SetFocus();
        // A value not given, which the row shows as an empty field, is no
        // value outside the range: entering the row (a check line's jump
        // lands on it) leaves it empty for the user to type, where the
        // bound put in would stand unseen behind the jump's own message.
        if (element->Kind == 'R' && element->f_ShowsNotGiven(element->Value))
            element->P_SetDropWarn(false);
        else
            f_CheckFieldRange(element);
        P_ScrollToElement(form, element);
        P_ArmGrafSubFormMark();
    }
    if (f_IsVisibleHostForm(form)) {
        P_UpdateHauptButtons(5);
        if (form->AfterBuild) form->AfterBuild();
    }
}

void P_ScrollToElement(TvxForm* form, const TMV* element)
{
    if (!form || !element || !form->ScrollBarVisible || form->Rows.Size < 2) return;
    const int margin = 2 * f_LineHeight() + f_RowHeight();
    const int pitch = form->Rows[2].RowTop - form->Rows[1].RowTop;
    const int y = element->RowTop;
    if (y < form->ClientHeight() * 2 / 3) {
        form->ScrollPos = 0;
        form->P_ApplyScrollPos();
        return;
    }
    // Rows of equal top give no pitch: the position stays.
    if (pitch == 0) return;
    // Between 0 and 4 rows below the margin: an element above the view is
    // brought back into it, never pushed further out.
    const int n = std::clamp((y - form->ScrollPos - margin) / pitch, 0, 4);
    form->ScrollPos = std::max(0, y - (n * pitch + margin));
    form->P_ApplyScrollPos();
}

namespace {

// The left band is the background of the captions: it ends before the first
// field a row shows to the right of its left edge, also where the page asks
// for a wider band, so that it never runs under a field.
int band_width(const TvxForm& form, int bandLeft)
{
    int width = std::max(0, 12 * form.BandColumns - 16);
    constexpr int kGap = 4; // pixels between the band and a field
    for (int i = 1; i <= form.Rows.Used; ++i) {
        const TMV& row = form.Rows[i];
        if (!row.RowVisible || row.Width <= 0) continue;
        if (row.Left + row.Width <= bandLeft) continue;
        width = std::min(width, std::max(0, row.Left - kGap - bandLeft));
    }
    return width;
}

} // namespace

void P_ShowPageForm(std::uint8_t page, TValueRec valueRec, int activate, int depth)
{
    if (page == 0 || !UiVisible || depth > 179) return;
    ++depth;
    if (parent_available(page)) P_ShowPageForm(Abla[page].Parent, nullptr, activate, depth);
    TvxForm* form = f_PageHostForm(page);
    if (!form) return;
    P_SetCurrentForm(form);
    gPageSwitch.ShowingParent = depth > 1;
    gPageSwitch.TopPageShown = !gPageSwitch.ShowingParent;
    try {
        for (int i = 1; i <= form->Rows.Size; ++i) {
            TMV& row = form->Rows[i];
            const bool used = i <= form->Rows.Used;
            row.NameLabel.SetVisible(used && row.NameShown);
            row.P_Show(used && row.RowVisible);
            row.UnitLabel.SetVisible(used && row.UnitShown);
            // The start page appears while the program starts: the window
            // system keeps painting row by row.
            if (StartingUp) vx::widgets::process_messages();
        }
    } catch (...) {
        // A row that cannot be shown ends the showing; the page stays usable.
    }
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
            band.SetBounds(band.Left(), band.Top(), band_width(*form, band.Left()), 600);
            band.Show();
        }
    }
    // Lay the form out in the size the builder asked for (a builder that
    // set no size keeps the form's size).
    if (form->TargetWidth > 0 && form->TargetHeight > 0) {
        if (form->Width() == form->TargetWidth && form->Height() == form->TargetHeight) {
            form->Resize();
            if (StartingUp) vx::widgets::process_messages();
        } else {
            form->SetBounds(form->Left(), form->Top(), form->TargetWidth, form->TargetHeight);
            form->Resize(); // as the window system does when the size changes
            // Grown past the screen's edge: placed anew, as a form that
            // is shown is, which keeps it on the screen.
            const vx::TScreenMetrics& m = vx::gForms.Metrics;
            if (form->Visible() && (form->Top() + form->Height() > m.ScreenHeight ||
                                    form->Left() + form->Width() > m.ScreenWidth)) {
                form->LayoutDone = false;
                form->Ausrichten();
            }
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
    if (depth == 1) {
        // The first-level page forms have no title-bar icons; the others
        // only the close box.
        const bool bare = form == e2b || (form == dat0 && !assignmentChain);
        form->BorderIcons = bare ? 0 : vx::widgets::biSystemMenu;
    }
    if (form->PageChanged) form->LayoutDone = false;
    if (!form->Visible()) {
        if (!LoginDialogUp) form->ShowForm();
    } else if (closeE2B) {
        form->Ausrichten();
    }
    form->LayoutDone = true;
    if (closeE2B) {
        e2b->Close();
    } else if (closeDat0) {
        dat0->Close();
    }
    gPageSwitch.FormsSettled = true;
    TAblaRec& a = Abla[page];
    TMV* element = a.ActiveElement;
    if (valueRec) {
        element = nullptr;
        for (int i = 1; i <= form->Rows.Used && !element; ++i)
            if (form->Rows[i].ValueRec == valueRec) element = &form->Rows[i];
    } else if (activate == 1) {
        element = a.FirstElement;
    } else if (activate == 2) {
        element = a.LastElement;
    }
    P_ActivateElement(form, element);
}

void P_ShowPage(std::uint8_t& page, bool commit, bool direct, TValueRec valueRec, int activate, int element,
                int opening, int room)
{
    if (!f_PageCanOpen(page)) return;
    P_HideInfoPopups();
    TAblaRec& a = Abla[page];
    // The language page is the settings overview's while the overview is
    // on screen. Opened from the menu over another page it stands over that
    // page as the print page does: the page beneath stays as the user left
    // it, also while the language it is shown in changes.
    const vx::TPageRow* row = vx::f_PageTableRow(page);
    if (page == page_id::LanguageSettings && row && row->Parent == page_id::SettingsOverview) {
        const auto shows_page = [](int kind) {
            const TvxForm* f = FormTable[kind];
            return f && f->Visible() && f->PageNo != 0;
        };
        const bool overview = shows_page(fkDat0) && FormTable[fkDat0]->PageNo == page_id::SettingsOverview;
        a.Parent = page_id::SettingsOverview;
        a.Attached = !overview && (shows_page(fkDat0) || shows_page(fkE2B));
    }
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
    if (commit) P_CommitActiveElement(true);
    P_SetWorkflowPos(page);
    // The commit may have opened another page; this switch goes on.
    if (!direct && a.Parent != 0 && Abla[a.Parent].HostForm == vx::THostForm::E2BForm) page = a.Parent;
    P_MarkPageChain(page);
    if (Abla[page].Visits < 1000000) ++Abla[page].Visits;
    // The record of the row active before: the build binds the rows anew
    // and the row bound to it becomes active again.
    gPageSwitch.KeepRec = Abla[page].ActiveElement ? Abla[page].ActiveElement->ValueRec : TValueRec{};
    Abla[page].ActiveElement = nullptr;
    P_BuildPage(page, 0);
    gPageSwitch.KeepRec = {};
    assignment_follow_up(page, element);
    P_ShowPageForm(page, valueRec, activate, 0);
    // Showing the chain shows every name of its pages; those beside the
    // windows now stacked over them go again.
    vx::hide_names_beside_stacked_forms();
    gPageSwitch.TopPageShown = true;
    gPageSwitch.BuildingParent = gPageSwitch.ShowingParent = false;
    SelectedElement = -1;
    gPageSwitch.SelectedOpening = -1;
    SelectedRaum = -1;
}

namespace {
// The after-page check of the page just shown; true asks for one more build
// (never on the two product-search pages).
// The build again shows the element, opening and room the page was opened
// for (an element that no letter set holds, such as the extension piece,
// is not the page's own choice).
void after_page_check(std::uint8_t& page, bool commit, TValueRec valueRec, bool t1, bool t2, int element = -1,
                      int opening = -1, int room = -1)
{
    if (!AfterPageCheck) return;
    if (AfterPageCheck(1.0) && page != page_id::HeaterProductSearch && page != page_id::ProductSearchResults) {
        gPageSwitch.ToggleDown1 = t1;
        gPageSwitch.ToggleDown2 = t2;
        P_ShowPage(page, commit, true, valueRec, 0, element, opening, room);
    }
}
} // namespace

void P_GotoPage(std::uint8_t page, bool commit, bool direct, TValueRec valueRec, int activate, int element,
                int opening, int room)
{
    if (vx::gForms.ProgramEnding) return;
    // The guide's button toggles it.
    if (page == page_id::TopicGuide && FormTable[fkGuide] && FormTable[fkGuide]->Visible()) {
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
    const std::uint32_t switchNo = ++gPageSwitch.Switches;
    P_BuildWorkflow(page);
    const bool t1 = gPageSwitch.ToggleDown1, t2 = gPageSwitch.ToggleDown2;
    // Edits count as project changes again; the builders of the settings,
    // print and search pages switch this off for their own values.
    ProjectPageActive = true;
    P_ShowPage(shown, commit, direct, valueRec, activate, element, opening, room);
    after_page_check(shown, commit, valueRec, t1, t2, element, opening, room);
    // A commit callback opened another page on the way: this page is shown
    // now, so the history names it again.
    if (gPageSwitch.Switches != switchNo) P_HistoryRecord(page, valueRec);
    // The page's element has the focus, and the window system brings the
    // form of a focused control to the front: a page opened on a form that
    // was already shown becomes the active window, as a form shown anew does.
    if (CurrentForm && CurrentForm->Visible() && !LoginDialogUp &&
        vx::widgets::gApplication.ActiveForm != CurrentForm)
        vx::widgets::activate_form(*CurrentForm);
    P_UpdateHauptButtons(2);
    P_UpdateHauptButtons(6);
    if (gPageSwitch.PageSoundOn) vx::main_window_sound(2);
    gPageSwitch.PageSoundOn = true;
    P_UpdateGrafForm();
    P_RefreshMainMenu();
    P_PlaceButtonMarker(marker_page());
    // The windows the switch activated, closed or placed stand where they
    // end up only now.
    vx::hide_names_beside_stacked_forms();
}

void P_RefreshPage(bool commit, TValueRec valueRec)
{
    if (vx::gForms.ProgramEnding || !CurrentForm) return;
    std::uint8_t page = CurrentForm->PageNo;
    if (commit) {
        // A commit callback that opened another page has shown it fresh:
        // the refresh ends there.
        const std::uint32_t switchNo = gPageSwitch.Switches;
        P_CommitActiveElement(true);
        if (gPageSwitch.Switches != switchNo || !CurrentForm) return;
        page = CurrentForm->PageNo;
        commit = false;
    }
    const bool t1 = gPageSwitch.ToggleDown1, t2 = gPageSwitch.ToggleDown2;
    gPageSwitch.PageRebuiltInPlace = true;
    P_ShowPage(page, commit, true, valueRec, 0, -1, -1, -1);
    gPageSwitch.PageRebuiltInPlace = false;
    after_page_check(page, commit, valueRec, t1, t2);
    P_UpdateGrafForm();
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
