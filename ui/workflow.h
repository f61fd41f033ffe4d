#pragma once
// The workflow list: the ordered steps the previous/next step commands walk
// (the input workflow of a project or one of the short workflows of the
// special modules). Opening a page of workflow kind 1..4 rebuilds it; the
// position follows the page shown. A step counts for navigation when it has
// a page and is enabled, or when it carries an action code (which then runs
// instead of opening its page).
#include "core/base/arr.h"
#include "core/values/value_rec.h"

#include <cstdint>

struct TWorkflowStep {
    std::uint8_t Page = 0; // 0: none
    bool Enabled = false;
    std::uint8_t Action = 0; // command of the dispatcher; 0: none
};

struct TWorkflow {
    std::int32_t WorkflowPos = 1; // index of the step of the page shown
    std::int32_t WorkflowCount = 0;
    Arr<TWorkflowStep, 1, 30> Steps{};
};

namespace vx {
struct TWorkflowState {
    TWorkflow Workflow{};
};
inline TWorkflowState gWorkflow;
inline void reset_workflow() { gWorkflow = TWorkflowState{}; }
} // namespace vx

inline TWorkflow& Workflow = vx::gWorkflow.Workflow;

// Rebuilds the list for the workflow kind of the page; pages of kind 0 or 5
// (and page 0) leave it as it is. Nothing in the calculation-engine mode.
void P_BuildWorkflow(std::uint8_t page);
// Appends a step; the page filter may drop its page, its action or both
// (then nothing is appended).
void P_AddWorkflowStep(std::uint8_t page, bool enabled, std::uint8_t action);
// WorkflowPos := the first step showing the page; unchanged for page 0 or a
// page not in the list.
void P_SetWorkflowPos(std::uint8_t page);
// The value record whose row is active when the start page opens.
TValueRec f_StartPageArg();
