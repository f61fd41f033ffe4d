#pragma once
// The approval search (page 178): a maker and/or approval numbers filter
// the approvals list; the approvals found are listed with a mark where a
// document lies in the approval-documents folder. Also the expanders of the
// coded material and product columns of an approval.
#include "core/values/value_records.h"
#include "shell/shell_service.h"

#include <string>
#include <vector>

namespace vx {
struct TApprovalSearchState {
    // The filters survive leaving and re-entering the page.
    TAuswahl ApprovalMaker{};
    TAuswahl ApprovalNumber{};
    TAuswahl ApprovalChoice{};
    // The result lines of the last fill, for the document button.
    std::vector<std::string> Results{};
};
inline TApprovalSearchState gApprovalSearch;
inline void reset_approval_search_state() { gApprovalSearch = TApprovalSearchState{}; }
} // namespace vx

inline TAuswahl& ApprovalMaker = vx::gApprovalSearch.ApprovalMaker;
inline TAuswahl& ApprovalNumber = vx::gApprovalSearch.ApprovalNumber;
inline TAuswahl& ApprovalChoice = vx::gApprovalSearch.ApprovalChoice;

// Fills the working list with the approvals that match the filters (one
// entry reporting an empty result when none does).
void P_FillApprovalList();
// True when the approval-documents folder holds approval documents.
bool f_ApprovalDocsAvailable();
// Opens the document of the chosen approval; a missing one is reported.
void P_OpenApprovalDocument();
