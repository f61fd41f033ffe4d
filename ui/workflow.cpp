/*
 * Fills the global step list in Workflow according to the kind of the page opened, and finds a
 * page's position in it. P_BuildWorkflow clears the list and appends steps through
 * P_AddWorkflowStep, which applies the page filters. Rebuilding leaves WorkflowPos alone, so
 * P_SetWorkflowPos has to run afterwards for the position to match the new list. f_StartPageArg is
 * independent of the list and picks the start page's active value.
 */
#include "ui/workflow.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/records/working_records.h"
#include "core/files/project_state.h"
#include "exchange/exchange_service.h"
#include "ui/builders/page_geometry.h"
#include "ui/page_table.h"

namespace {

bool visited(int page) { return Abla[page].Visits > 0; }

void build_input_workflow()
{
    // Steps are released one by one as the user reaches them, unless the
    // configuration frees them all.
    const bool free = UserCfg.AblaBlaetterFolge.Code == 2;
    const bool e24 = free || f_StartPage() == 24 || visited(24);
    // The last two conditions sit outside the "or" group, so they block page 85 even when the
    // configuration frees all steps.
    const bool e85 = (free || f_IsMultiWerz() || visited(85) || visited(84)) && !f_AllWerzSolidFuel() &&
                     f_HasVerbst();
    const bool e50 = free || f_IsMultiWerz() || visited(50) || visited(49);
    P_AddWorkflowStep(24, e24, 0);
    P_AddWorkflowStep(35, true, 0);
    P_AddWorkflowStep(31, true, 0);
    P_AddWorkflowStep(61, true, 0);
    P_AddWorkflowStep(85, e85, 0);
    P_AddWorkflowStep(50, e50, 0);
    if (f_HasVerbst() && !f_AllWerzC10BW()) {
        P_AddWorkflowStep(87, true, 0);
        P_AddWorkflowStep(95, true, 0);
    }
    P_AddWorkflowStep(103, true, 0);
    P_AddWorkflowStep(113, true, 0);
    if (f_HasVerbst()) P_AddWorkflowStep(101, true, 0);
    P_AddWorkflowStep(119, true, 0);
    P_AddWorkflowStep(117, true, 0);
    P_AddWorkflowStep(125, true, 23);
}

} // namespace

void P_AddWorkflowStep(std::uint8_t page, bool enabled, std::uint8_t action)
{
    const bool pageOk = f_PageAllowedInMode1(page);
    const bool actionOk = f_PageAllowedInMode1b(action);
    if (!pageOk && !actionOk) return;
    // Steps is indexed 1 to 30 and the count is incremented before use; a step beyond the
    // thirtieth is dropped silently.
    if (Workflow.WorkflowCount >= 30) return;
    TWorkflowStep& s = Workflow.Steps[++Workflow.WorkflowCount];
    if (pageOk) {
        s.Page = page;
        s.Enabled = enabled;
    }
    // With the page filtered out but the action allowed, the step keeps Page 0 and Enabled false
    // and counts through its action alone.
    if (actionOk) s.Action = action;
}

void P_BuildWorkflow(std::uint8_t page)
{
    if (f_AutomatNachSetupStarten()) return;
    const int kind = page == 0 ? 0 : Abla[page].WorkflowKind;
    if (kind == 0 || kind == 5) return;
    // All slots must be blanked, as P_SetWorkflowPos searches all 30 regardless of WorkflowCount
    // and would otherwise find pages of the previous list.
    Workflow.Steps.fill(TWorkflowStep{});
    Workflow.WorkflowCount = 0;
    switch (kind) {
    case 1: build_input_workflow(); break;
    case 2:
        P_AddWorkflowStep(24, true, 0);
        P_AddWorkflowStep(128, true, 0);
        P_AddWorkflowStep(143, true, 37);
        break;
    case 3:
        P_AddWorkflowStep(24, true, 0);
        P_AddWorkflowStep(145, true, 0);
        P_AddWorkflowStep(148, true, 29);
        break;
    case 4:
        for (std::uint8_t p : {152, 153, 154, 155}) P_AddWorkflowStep(p, true, 0);
        break;
    default: break;
    }
}

void P_SetWorkflowPos(std::uint8_t page)
{
    // Unused slots hold page 0, so searching for it would match one of them.
    if (page == 0) return;
    for (int i = 1; i <= 30; ++i) {
        if (Workflow.Steps[i].Page == page) {
            Workflow.WorkflowPos = i;
            return;
        }
    }
}

TValueRec f_StartPageArg()
{
    // An active page filter overrides the configured start page.
    if (f_PageFilterMode() > 0) return &ProjectTitle;
    switch (UserCfg.StartAbla.Code) {
    case 2: return &EDaten.ComData0.GeoOrt;
    case 3: return &EDaten.KonzepE.xAnzE;
    default: return &ProjectTitle;
    }
}
