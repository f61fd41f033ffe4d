#pragma once
// Interim: the workflow list of the page steps, until the row builders
// provide it under the same names. The pages asked are recorded so that the
// page switch can be followed in tests.
#include <cstdint>
#include <vector>

namespace vx {
struct TInterimWorkflow {
    std::vector<int> Built;     // pages P_BuildWorkflow was asked for, in order
    std::vector<int> Positions; // pages P_SetWorkflowPos was asked for, in order
};
inline TInterimWorkflow gInterimWorkflow;
inline void reset_interim_workflow() { gInterimWorkflow = TInterimWorkflow{}; }
} // namespace vx

// Builds the workflow list for the page about to be opened.
inline void P_BuildWorkflow(std::uint8_t page) { vx::gInterimWorkflow.Built.push_back(page); }
// Sets the workflow position to the page.
inline void P_SetWorkflowPos(std::uint8_t page) { vx::gInterimWorkflow.Positions.push_back(page); }
