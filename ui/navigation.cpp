#include "ui/navigation.h"

#include "air/air_service.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "platform/widgets/controls.h"
#include "shell/shell_service.h"
#include "texts/info/help_texts.h"
#include "ui/context_menu.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/progress.h"
#include "ui/workflow.h"

#include <cstdlib>
#include <iterator>
#include <span>

using namespace vx::widgets;
using vx::gNavigation;

namespace {

bool on(const TAuswahlCode& c) { return c.Code == 2; }

// The row may take part in a move: it is used by the page and shown.
bool candidate(const TMV& row) { return row.RowVisible != 0; }

// The element-assignment form or the first input page form: the forms whose
// first and last rows step to the neighbouring page.
bool first_level(const TvxForm* form)
{
    return form && (form->FormKind == fkE2B || form->FormKind == fkDat0);
}

void activate(TMV* target)
{
    if (target && CurrentForm) P_ActivateElement(CurrentForm, target);
}

// The settings topic of a settings page is offered by the edition (the
// first page of the group always is).
bool settings_feature(std::uint8_t page)
{
    switch (page) {
    case page_id::LanguageSettings: return f_Feature2();
    case page_id::UserDataSettings: return f_Feature3();
    case page_id::ProgramOptions: return f_Feature4();
    case page_id::UserAddressSettings: return f_Feature5();
    case page_id::NormSettings: return f_Feature9();
    case page_id::LimitSettings: return f_Feature10();
    case page_id::CalculationSwitches: return f_Feature12();
    case page_id::CalculationOptions: return f_Feature13();
    default: return false;
    }
}

template <std::size_t N>
int group_index(const std::uint8_t (&group)[N], int page)
{
    for (std::size_t i = 0; i < N; ++i)
        if (group[i] == page) return static_cast<int>(i) + 1;
    return 0;
}

// Address and masonry-heater groups: one page further while the group has one.
template <std::size_t N>
bool plain_group_step(const std::uint8_t (&group)[N], std::int32_t& pos, int dir, bool go, std::int32_t arg)
{
    const bool exists = dir < 0 ? pos > 1 : pos < static_cast<int>(N);
    if (exists && go) {
        pos += dir;
        P_GotoPage(group[pos - 1], true, false, {}, arg);
    }
    return exists;
}

bool settings_group_step(int dir, bool go, std::int32_t arg)
{
    std::int32_t& pos = gNavigation.SettingsPageGroupPos;
    constexpr int n = static_cast<int>(std::size(kSettingsPageGroup));
    const bool exists = dir < 0 ? pos > 1 : pos < n;
    if (!exists || !go) return exists;
    int p = pos + dir;
    while (p > 1 && p <= n && !settings_feature(kSettingsPageGroup[p - 1])) p += dir;
    // Going back always ends at the first page; going on past the last
    // offered page opens nothing.
    if (p < 1) p = 1;
    if (p <= n) {
        pos = p;
        P_GotoPage(kSettingsPageGroup[p - 1], true, false, {}, arg);
    }
    return exists;
}

// The result pages with a list value: the value moves to the neighbouring
// positive entry and the page is built with it.
bool list_value_step(int dir, bool go)
{
    if (go && gNavigation.PageListValue && !gNavigation.PageListValues.empty()) {
        std::int32_t v = gNavigation.PageListValue->Code;
        const std::span<const std::int32_t> list(gNavigation.PageListValues);
        if (dir < 0)
            P_PrevPositive(list, v);
        else
            P_NextPositive(list, v);
        gNavigation.PageListValue->Code = v;
        P_RefreshPage(false, nullptr);
    }
    return true;
}

bool sub_record_or_assignment_step(TvxForm* form, int dir, bool go, std::int32_t arg)
{
    bool exists = false;
    TAuswahl* count = vx::gPageSwitch.SubRecordCount;
    TAuswahl* index = gNavigation.SubRecordIndex;
    if (count && index && count->Code > 1) {
        exists = dir < 0 ? index->Code > 1 : index->Code < count->Code;
        if (go) {
            if (exists) index->Code += dir;
            const TMV* active = f_FormActiveElement(form);
            if (active && active->ValueRec == TValueRec(index))
                P_RefreshPage(false, index);
            else
                P_GotoPage(form->PageNo, false, true);
        }
    }
    if (exists || !f_E2BFieldActive() || arg != 0) return exists;
    TvxForm* e2b = FormTable[fkE2B];
    TMV* active = f_FormActiveElement(e2b);
    if (!e2b || !active) return false;
    TMV* next = e2b->f_NearestElement(active, 2 * dir);
    if (next == active) return false;
    if (go) {
        Abla[e2b->PageNo].ActiveElement = next;
        P_RefreshPage(false, nullptr);
    }
    return true;
}

bool page_step(TvxForm* form, bool go, std::int32_t arg, int dir)
{
    if (!form || form->PageNo == 0 || form->PageNo > 179) return false;
    const int page = form->PageNo;
    if (group_index(kAddressPageGroup, page))
        return plain_group_step(kAddressPageGroup, gNavigation.AddressPageGroupPos, dir, go, arg);
    // Page 6 hangs under page 5 and steps on from its place.
    if (group_index(kSettingsPageGroup, page) || page == page_id::LogoSettings)
        return settings_group_step(dir, go, arg);
    if (group_index(kTrolPageGroup, page))
        return plain_group_step(kTrolPageGroup, gNavigation.TrolPageGroupPos, dir, go, arg);
    if (dir > 0 && page == page_id::OutletPosition) return false;
    if (page == page_id::NetworkResults || page == page_id::NetworkResultDetails || page == page_id::Results ||
        page == page_id::ResultDimensions)
        return list_value_step(dir, go);
    const int pos = Workflow.WorkflowPos;
    const bool workflowPage = pos >= 1 && pos <= 30 && Workflow.Steps[pos].Page == page && Abla[page].StepPage;
    if (Abla[page].Parent == 0 || workflowPage) return dir < 0 ? P_WorkflowBack(go, arg) : P_WorkflowForward(go, arg);
    return sub_record_or_assignment_step(form, dir, go, arg);
}

bool workflow_step(int dir, bool go, std::int32_t arg)
{
    const int last = dir < 0 ? 1 : 30;
    for (int i = Workflow.WorkflowPos + dir; dir < 0 ? i >= last : i <= last; i += dir) {
        if (i < 1 || i > 30) break;
        const TWorkflowStep s = Workflow.Steps[i];
        if (!((s.Page != 0 && s.Enabled) || s.Action != 0)) continue;
        if (go) {
            Workflow.WorkflowPos = i;
            if (s.Action != 0)
                P_AktiviereAktion(s.Action, true);
            else
                P_GotoPage(s.Page, true, false, {}, arg);
        }
        return true;
    }
    return false;
}

// F2 and the keys that act like it.
bool execute(TMV* element)
{
    if (f_RowLocked(element) && element->Kind != 'E') {
        element->P_SetInputStateMeld();
        return false;
    }
    P_CommitActiveElement(true);
    switch (element->Kind) {
    case 'A': case 'D': case 'L': case 'R': element->P_DropDown(!element->Dropped); break;
    case 'B': element->P_Execute(); break;
    case 'C':
        element->f_SetValue(f_RealEQ(element->Value, 2.0) ? 1.0 : 2.0);
        element->P_Enter();
        // The record takes the toggled value over as from a click: a tick
        // set by key must not stay on the box alone.
        element->P_ContentChanged();
        break;
    case 'E': case 'F':
        if (element->LinkedPage != 0)
            P_GotoPage(element->LinkedPage, false, true, element->PageArgPtr, 0, element->PageArg1,
                       element->PageArg2, element->PageArg3);
        else
            element->P_Execute();
        break;
    default: element->P_Execute(); break;
    }
    return true;
}

// Escape on the form; element is the active row, null when there is none.
void escape_on(TvxForm* form, const TMV* element)
{
    if (!form) return;
    const bool dropped = element && element->Dropped;
    switch (form->FormKind) {
    case fkHelp: case fkMessage: case fkGuide: form->Close(); break;
    case fkDat0:
        if (f_IsE2BPageOrChild(form->PageNo) && !dropped) form->Close();
        break;
    case fkDat1: case fkDat2: case fkDat3: case fkDat4: case fkErg0: case fkErg1:
        if (!dropped) form->Close();
        break;
    case fkMain: case fkGraf: P_RefreshPage(false, nullptr); break;
    default: break;
    }
}

void escape(const TMV* element) { escape_on(LastActiveForm, element); }

void key_f6(int page)
{
    if (page == page_id::AddressOverview) {
        P_NextAddressView();
    } else if ((page == page_id::Heater || page == page_id::ChimneyProduct) && !f_OemEdition()) {
        // The search page opens with the user's search text as its row.
        if (page == page_id::Heater)
            P_GotoPage(page_id::HeaterProductSearch, false, false, &UserCfg.WerzSuchFabrikat);
        else
            P_GotoPage(page_id::ProductSearchResults, false, false, &UserCfg.SchoSuchFabrikat);
    } else if (page == page_id::Results && f_IsEFBCalc()) {
        P_GotoPage(page_id::ResultDimensions);
    } else if (page == page_id::NetworkResults && f_IsLvbKategorie3(EDaten.LvbAuswahl.Code) &&
               gNavigation.PageListValue && gNavigation.PageListValue->Code / 100 != 0) {
        P_GotoPage(page_id::NetworkResultDetails);
    } else if (page == page_id::CombustionAirOverview || page == page_id::NetworkResultDetails) {
        P_AktiviereAktion(action_code::NetworkViewMode);
    } else if (CurrentForm && f_IsE2BPageOrChild(page)) {
        P_GotoPage(page_id::AssignmentButtons);
    } else if (page == page_id::MasonryHeaterFireChamber) {
        P_AktiviereAktion(action_code::ProposeFireChamber);
    } else if (page == page_id::MasonryHeaterPasses) {
        P_AktiviereAktion(action_code::ProposeFluePasses);
    }
}

void key_f7(int page)
{
    if (page == page_id::Results) {
        P_AktiviereAktion(action_code::Optimise);
    } else if (page == page_id::NetworkResults) {
        P_AktiviereAktion(action_code::NetworkSizeOpenings);
    } else if (f_WerzIsGrundofen(CurrentWerz) && f_TrolGOAOffered() &&
               (page == page_id::Heater || page == page_id::MasonryHeaterFuel ||
                page == page_id::MasonryHeaterFireChamber || page == page_id::MasonryHeaterPasses)) {
        P_AktiviereAktion(action_code::MasonryHeaterProposals);
    } else if (CurrentForm && f_IsE2BPageOrChild(page)) {
        // The assignment button of the main window names F7 in its hint:
        // the key does what the button does (as F6).
        P_GotoPage(page_id::AssignmentButtons);
    }
}

// Ctrl+S saves the project, as in every program: from the main window, the
// graphics window and every page form, also while a row is being edited
// (its text is committed first). True when the key was it.
constexpr int kKeyS = 'S';
bool save_key(int key, std::uint8_t shift)
{
    if (key != kKeyS || (shift & (ssCtrl | ssAlt | ssShift)) != ssCtrl) return false;
    P_AktiviereAktion(action_code::SaveProject, true);
    return true;
}

// The command keys that act on the page on screen, whatever row is active.
void page_command_key(int key, std::uint8_t shift, int page)
{
    const bool ctrl = (shift & ssCtrl) != 0;
    const bool plain = (shift & (ssShift | ssAlt | ssCtrl)) == 0;
    switch (key) {
    case kKeyF1 + 5: key_f6(page); break;
    case kKeyF1 + 6: key_f7(page); break;
    case kKeyF1 + 7:
        if (plain) P_AktiviereAktion(action_code::Calculate, true);
        else if (ctrl) P_AktiviereAktion(action_code::CheckAfreshAndCompute, true);
        break;
    case kKeyF1 + 8:
        if (plain) P_AktiviereAktion(action_code::NetworkCompute, true);
        else if (ctrl) P_AktiviereAktion(action_code::NetworkCheck, true);
        break;
    case kKeyF12:
        // The key of the guide's button: nothing where the guide is not offered.
        if (f_GuideEntryShown()) P_GotoPage(page_id::TopicGuide);
        break;
    default: break;
    }
}

// The element a key moves on from; null when there is none, or when a
// choice was just made on the assignment form, which then goes back to the
// page's active element.
TMV* element_to_move_from(int page)
{
    TMV* active = f_ActiveElement();
    if (active && CurrentForm->FormKind == fkE2B && JustChosen) {
        activate(Abla[page].ActiveElement);
        return nullptr;
    }
    return active;
}

// Up: the row above, the previous page step from the first row, or the
// form closes when the configuration asks for it.
void key_up(TMV* element, std::int32_t arg)
{
    P_CommitActiveElement(true);
    const int page = f_CurrentPageNo();
    TMV* active = element_to_move_from(page);
    if (!active) return;
    if (active == Abla[page].FirstElement) {
        const bool stepped = first_level(CurrentForm) && f_PrevStep(CurrentForm, true, 2);
        if (!stepped && on(UserCfg.CloseSubFOnFirstMV) && !JustChosen) escape(element);
    } else if (JustChosen) {
        JustChosen = false;
    } else {
        activate(CurrentForm->f_NearestElement(active, -2));
    }
    (void)arg;
}

void key_forward(TMV* element, int key, std::uint8_t shift, std::int32_t arg)
{
    const bool shifted = (shift & ssShift) != 0;
    const bool enter = key == kKeyReturn && !shifted;
    const bool tab = key == kKeyTab && !shifted;
    const bool down = key == kKeyDown;
    const void* from = element->ValueRec.address();
    const int pageBefore = f_CurrentPageNo();
    P_CommitActiveElement(true);
    // A refused text stays in its field to be put right.
    if (vx::gInputRows.LastCommitRefused) return;
    // The commit led the user to another row of the same page (a value it
    // asks for): he stays there.
    if (const TMV* now = f_ActiveElement();
        from && now && f_CurrentPageNo() == pageBefore && now->ValueRec.address() != from)
        return;
    if (down && (shift & ssAlt)) {
        execute(element);
        return;
    }
    const int page = f_CurrentPageNo();
    TMV* active = element_to_move_from(page);
    if (!active) return;
    if (active == Abla[page].LastElement && (enter || tab || down)) {
        const bool stepped = first_level(CurrentForm) && f_NextStep(CurrentForm, true, 1);
        if (!stepped && on(UserCfg.CloseSubFOnLastMV) && !JustChosen) escape(element);
        return;
    }
    if (active == Abla[page].FirstElement && shifted && !down) {
        if (first_level(CurrentForm)) f_PrevStep(CurrentForm, true, 2);
        return;
    }
    if (JustChosen && enter && UserCfg.Eingabetaste.Code == 1) return;
    activate(CurrentForm->f_NearestElement(active, down ? 2 : shifted ? -3 : 3));
    (void)arg;
}

void key_delete(TMV* element)
{
    const TAuswahl* a = element->ValueRec.auswahl();
    if ((element->OffersNone || f_IsClearableRecord(element)) && element->Kind == 'A' && a && a->Code != 0 &&
        !element->ReadOnly) {
        P_AktiviereAktion(action_code::ChoiceToNone);
        P_RefreshPage(false, nullptr);
    }
}

void key_context_menu(TMV* element)
{
    TControl* part = element->CaptionPart() ? static_cast<TControl*>(element->CaptionPart())
                                            : static_cast<TControl*>(element->EditPart());
    if (!part) return;
    KontextMenu().Popup(*part, part->ClientToScreen({0, part->Height()}));
}

} // namespace

// ---- neighbours ---------------------------------------------------------------------

TMV* TvxForm::f_NearestElement(TMV* p, int d)
{
    if (!p) return p;
    TMV* best = nullptr;
    int bestV = 0, bestH = 0;
    auto dv = [p](const TMV& c) { return std::abs(c.Top - p->Top); };
    auto dh = [p](const TMV& c) { return std::abs(c.Left - p->Left); };
    auto take = [&](TMV& c) {
        best = &c;
        bestV = dv(c);
        bestH = dh(c);
    };
    const int sign = d < 0 ? -1 : 1;
    auto beyond = [p, sign](const TMV& c) { return sign > 0 ? c.Top > p->Top : c.Top < p->Top; };
    for (int i = 1; i <= Rows.Used; ++i) {
        TMV& c = Rows[i];
        if (&c == p || !candidate(c)) continue;
        switch (d) {
        case 1: case -1:
            if (c.Top == p->Top && (sign > 0 ? c.Left > p->Left : c.Left < p->Left) && (!best || dh(c) < bestH))
                take(c);
            break;
        case 2: case -2: {
            const bool inBand = c.Kind == 'B' ? c.Left == p->Left : dh(c) <= 240;
            if (beyond(c) && inBand && (!best || dv(c) < bestV || (dv(c) == bestV && dh(c) < bestH))) take(c);
            break;
        }
        case 3: case -3: {
            const bool sameLine = c.Top == p->Top && (sign > 0 ? c.Left > p->Left : c.Left < p->Left);
            const bool bestSameLine = best && best->Top == p->Top;
            if (sameLine) {
                if (!bestSameLine || dh(c) < bestH) take(c);
            } else if (beyond(c) && !bestSameLine && (!best || dv(c) < bestV)) {
                take(c);
            }
            break;
        }
        default: break;
        }
    }
    if (!best && (d == 2 || d == -2)) {
        // Nothing in the band: any row below (above); a later row wins when
        // it is not further away vertically and nearer horizontally.
        for (int i = 1; i <= Rows.Used; ++i) {
            TMV& c = Rows[i];
            if (&c == p || !candidate(c) || !beyond(c)) continue;
            if (!best || (dv(c) <= bestV && dh(c) < bestH)) take(c);
        }
    }
    return best ? best : p;
}

// ---- keys ---------------------------------------------------------------------------

bool f_GlobalKey(int key, std::uint8_t shift)
{
    (void)key;
    (void)shift;
    return false;
}

bool f_CommandKey(TvxForm& form, int key, std::uint8_t shift)
{
    // Escape closes the window it was pressed in (or refreshes the page from
    // the main and graphics windows), also one whose page has no active row.
    if (key == kKeyEscape) {
        TMV* active = f_ActiveElement();
        escape_on(&form, active && active->f_Form() == &form ? active : nullptr);
        return true;
    }
    if (save_key(key, shift)) return true;
    if (key < kKeyF1 || key > kKeyF12) return false;
    if (TMV* active = f_ActiveElement(); active && CurrentForm) {
        f_NavigateKey(active, key, shift, 0);
        return true;
    }
    // No row is active (a result or check page, the program's first moments):
    // the keys that need none still act.
    if (key == kKeyF1) P_ShowContextHelp(true, true);
    else page_command_key(key, shift, f_CurrentPageNo());
    return true;
}

bool f_NavigateKey(TMV* element, int key, std::uint8_t shift, std::int32_t arg)
{
    if (!element || !f_ActiveElement() || !CurrentForm) return false;
    const bool ctrl = (shift & ssCtrl) != 0;
    const bool inFront = LastActiveForm == CurrentForm && !element->Dropped;
    const int page = f_CurrentPageNo();
    switch (key) {
    case kKeyF1: P_ShowContextHelp(true, true); return true;
    case kKeyF1 + 1: return execute(element);
    case kKeyF1 + 2:
        if (element->Kind != 'R') return false;
        P_CycleUnit();
        return true;
    case kKeyF1 + 3:
        if (ctrl)
            P_AktiviereAktion(action_code::HeaterValuesSetByProgram);
        else if ((element->State & (2 | 4)) || f_RowLockState(element->State) != 0)
            P_AktiviereAktion(action_code::ToggleProgramMark);
        return false;
    case kKeyF1 + 4: P_AktiviereAktion(action_code::RowExtraCommand, true); return false;
    case kKeyF1 + 5: case kKeyF1 + 6: case kKeyF1 + 7: case kKeyF1 + 8: case kKeyF12:
        page_command_key(key, shift, page);
        return false;
    case kKeySpace:
        if (element->Kind == 'B' || element->Kind == 'C' || element->Kind == 'F') return execute(element);
        return false;
    case kKeyAdd:
        if (on(UserCfg.OpenSubFOnNumPlus) && element->Kind == 'F') return execute(element);
        return false;
    case kKeyLeft: case kKeyRight:
        activate(CurrentForm->f_NearestElement(element, key == kKeyLeft ? -1 : 1));
        return false;
    case kKeyUp:
        if (!inFront) return false;
        key_up(element, arg);
        return true;
    case kKeyDown: case kKeyTab: case kKeyReturn:
        if (!inFront) return false;
        key_forward(element, key, shift, arg);
        return true;
    case kKeyPrior: case kKeyNext:
        if (!inFront) return false;
        return key == kKeyPrior ? f_PrevStep(CurrentForm, true, arg) : f_NextStep(CurrentForm, true, arg);
    case kKeyEscape: escape(element); return true;
    case kKeyDelete: key_delete(element); return false;
    case kKeyApps: key_context_menu(element); return false;
    default: return save_key(key, shift);
    }
}

// ---- steps --------------------------------------------------------------------------

bool f_PrevStep(TvxForm* form, bool go, std::int32_t arg) { return page_step(form, go, arg, -1); }
bool f_NextStep(TvxForm* form, bool go, std::int32_t arg) { return page_step(form, go, arg, 1); }
bool P_WorkflowBack(bool go, std::int32_t arg) { return workflow_step(-1, go, arg); }
bool P_WorkflowForward(bool go, std::int32_t arg) { return workflow_step(1, go, arg); }

void P_CycleUnit()
{
    TMV* row = f_ActiveElement();
    if (!row || !row->Shown || !f_UnitSwitchable(row)) return;
    std::uint8_t next = 1;
    if (row->UnitIndex <= 3 && !f_UnitName(row->Quantity, static_cast<std::uint8_t>(row->UnitIndex + 1)).empty())
        next = static_cast<std::uint8_t>(row->UnitIndex + 1);
    P_SetUnitIndex(row, next);
}

bool f_IsClearableRecord(const TMV* element)
{
    (void)element;
    return false;
}

// ---- form events --------------------------------------------------------------------

bool TvxForm::MouseWheel(bool up, std::uint8_t shift)
{
    if (this != CurrentForm) return false;
    TMV* active = f_ActiveElement();
    if (!active) return false;
    const bool page = (shift & (ssShift | ssCtrl)) != 0;
    if (up) return page ? f_NavigateKey(active, kKeyPrior, 0, 0) : f_NavigateKey(active, kKeyReturn, ssShift, 0);
    return page ? f_NavigateKey(active, kKeyNext, 0, 0) : f_NavigateKey(active, kKeyReturn, 0, 0);
}

void TvxForm::DoClose(bool& allow)
{
    if (PageNo == page_id::ProgramSettings || PageNo == page_id::ProgramSettingsMore)
        P_AktiviereAktion(action_code::SaveProgramSettings);
    // Forms closed while a page is being shown do not go back to parents.
    if (!vx::gPageSwitch.FormsSettled) return;
    if (FormKind == fkHelp) {
        TvxForm* editor = FormTable[fkEditor];
        if (editor && editor->Visible()) (void)editor->SetFocus();
    }
    if (this == CurrentForm) {
        if (TMV* active = f_ActiveElement()) {
            P_CommitActiveElement(false);
            active->P_DropDown(false);
        }
    }
    if (!vx::gForms.ClosingWithoutReturn && PageNo != 0 && PageNo <= 179 && f_PageHostForm(PageNo) == this &&
        Visible()) {
        const std::uint8_t parent = Abla[PageNo].Parent;
        if (parent != 0) {
            TvxForm* parentForm = f_PageHostForm(parent);
            if (parentForm && parentForm->Visible()) {
                P_ActivateElement(parentForm, Abla[parent].ActiveElement);
                if (FormKind != fkHelp && FormKind != fkProgress && FormKind != fkEditor) {
                    vx::gPageSwitch.PageSoundOn = false;
                    P_GotoPage(parent);
                }
            }
        } else {
            // No parent: the nearest visible page form below takes the
            // focus (the element-assignment and first input forms are
            // first-level pages of their own).
            for (int k = FormKind - 1; k >= 1; --k) {
                if (k == fkE2B || k == fkDat0) continue;
                TvxForm* f = FormTable[k];
                if (f && f->Visible() && f->PageNo != 0) {
                    P_ActivateElement(f, Abla[f->PageNo].ActiveElement);
                    break;
                }
            }
        }
    }
    (void)allow;
}
