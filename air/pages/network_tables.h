#pragma once
// The result tables of a combustion-air network in the result-line
// language, and the two calculation commands: calculate the current network
// and calculate every network that is due. Row i = 1 is the supply groups
// (values in kW), i = 2 the appliance groups (values shown in m3/h: the kW
// value rounded to two decimals, times 1.6, rounded again).
#include "air/air_service.h"
#include "core/base/arr.h"

#include <string>
#include <vector>

namespace vx {
// [network 1..30] (row 0..2, group 1..9): [a](0, 1) the summary table,
// [a](i, j) the table of group j of row i.
using TLvbResultList = std::vector<std::string>;
struct TNetworkTablesState {
    Arr<Arr2<TLvbResultList, 0, 2, 1, 9>, 1, 30> LvbResultLists{};
};
inline TNetworkTablesState gNetworkTables;
inline void reset_network_tables() { gNetworkTables = TNetworkTablesState{}; }
} // namespace vx

inline Arr<Arr2<vx::TLvbResultList, 0, 2, 1, 9>, 1, 30>& LvbResultLists = vx::gNetworkTables.LvbResultLists;

// Verdict message of the supply groups: kind is the volume code of the
// network (0..3); empty for grade 0.
void P_LvbSupplyVerdictText(int category, int kind, int grade, std::string& out);
// Verdict message of the appliance groups: count the number of appliances.
void P_LvbApplianceVerdictText(int category, int count, int grade, std::string& out);
void P_LvbSummaryTable(int a);
void P_LvbGroupTable(int a, int i, int j);
// Checks and calculates every network that is due; false when a check
// found errors, or the progress run could not start or was cancelled.
bool f_LvbCalcAll();
