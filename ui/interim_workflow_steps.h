#pragma once
// Interim: the steps back and forward in the workflow list, until the
// workflow list provides them under the same names. The steps asked are
// recorded (-1 back, +1 forward); no step exists.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimWorkflowSteps {
    std::vector<int> Steps;
};
inline TInterimWorkflowSteps gInterimWorkflowSteps;
inline void reset_interim_workflow_steps() { gInterimWorkflowSteps = TInterimWorkflowSteps{}; }
} // namespace vx

// Whether an enabled entry exists before (after) the workflow position; with
// go, steps to it.
inline bool P_WorkflowBack(bool go, std::int32_t)
{
    if (go) vx::gInterimWorkflowSteps.Steps.push_back(-1);
    return false;
}
inline bool P_WorkflowForward(bool go, std::int32_t)
{
    if (go) vx::gInterimWorkflowSteps.Steps.push_back(1);
    return false;
}
