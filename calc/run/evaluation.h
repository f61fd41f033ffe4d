#pragma once
// Evaluation and grading of a computed case: the state of the sections after
// the iteration becomes, item by item, the values that the result tables and
// the printout show (draught or positive pressure, required draught,
// permitted positive pressure, room pressures, upper flue-gas and inner-wall
// temperatures, dew point and limit temperature, velocities) and the
// condition values of DIN EN 13384 (pressure, temperature and velocity
// conditions, slenderness, outlet velocity), each with its grade.
//
// A grade is an integer: above 0 the condition is met, below 0 it fails, 0
// it is not graded; its magnitude 1..3 is the distance class.
//
// c is the case 0..123. Pressures Pa (stored to 1 decimal), temperatures K
// (1 decimal), velocities m/s (2 decimals), mass flows kg/s (4 decimals).
#include <cstdint>
#include <string>
#include <vector>

// Called in this order by the per-case drivers.
void P_EvaluateCaseVelocityLimits(int c);
void P_EvaluateCasePressures(int c);
void P_EvaluateCaseConditions(int c);
// Operating-pressure and backflow checks per heat generator, once after all
// cases of a multi-inlet run.
void P_EvaluateInletConditions();

// kind "P", "A", "T", "S", "W", "V", "M" or "X"; 0 when grading is off or
// for any other kind.
int f_GradeOfValue(char kind, bool on, double x);

namespace vx {
// True when a graded pressure, temperature or velocity condition of a flue
// item in use is undefined or not finite in case c: the case has no result
// that could be shown as met or failed.
bool case_has_undefined_condition(int c);
// The first such condition of case c: its flue item and the result index
// of its value (result_index::PressureCondition, ...); Item -1 when there
// is none.
struct TUndefinedCondition {
    int Item = -1;
    int Value = -1;
};
TUndefinedCondition case_undefined_condition(int c);
// The same as "item a: pressure condition" for the protocol; empty when
// there is none.
std::string case_undefined_condition_text(int c);

// The flue items 1..95 (chimney sections and connecting pieces) that carry
// calculation sections, in ascending order; listed once per compute-all run
// (TRunCaches::FlueItemsInUse). Each item's room and product are kept the
// same way for the evaluation (ItemFactsKept).
const std::vector<std::int32_t>& flue_items_in_use();

// The minimum velocity stored for the multi-inlet flue items: 1.45 m/s as
// the result tables hold it, bit for bit, so that results compare with
// those stored by earlier versions.
inline constexpr double kMultiInletMinVelocity = 1.4500003814697266;

// A heat generator that fires in a computed multi-inlet case and passes no
// flue gas: it cannot discharge it. Residual (Pa) at its first section,
// available minus required draught.
struct TBlockedHeater {
    std::int32_t Case = 0;
    std::int32_t Heater = 0;
    double Residual = 0;
};
// Every such heat generator of the last run, case by case, whether or not a
// result table shows the case.
std::vector<TBlockedHeater> blocked_firing_heaters();
// The result types whose tables or rows show case c (single-inlet: c div 2;
// multi-inlet: 0 -> 5, 1 -> 1, 6, 7, 8, 12, 2 -> 2, 4k -> 3, 9, 4k + 1 -> 4,
// 9, 4k + 2 -> 10, 4k + 3 -> 11, 15): the notice lists a notice on the
// case goes to.
std::vector<int> result_types_of_case(int c);
// The verdict of the run, the one every reader reports: above 0 met, below
// 0 not met, 0 not graded. Multi-inlet: the grade of the overview (result
// type 0), which a heat generator that cannot discharge its flue gas in any
// computed case turns to not met (see blocked_firing_heaters); single-inlet:
// the grade of the first active result type.
std::int32_t run_verdict();
// The overview's grade made final: not met where a heat generator that
// fires cannot discharge its flue gas. Called by the overview writer
// before its verdict line.
void settle_overview_grade();
} // namespace vx
