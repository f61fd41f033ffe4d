/*
 * Resets the calculation engine by calling the reset of each listed part in turn, the engine
 * context first and the formula symbols last.
 */
#include "calc/detail/detail_lists.h"
#include "calc/context/engine_context.h"
#include "calc/heaters/heater_limits.h"
#include "calc/record/calc_data.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/run/iteration.h"
#include "calc/run/pressure_balance.h"
#include "calc/run/section_thermal.h"
#include "calc/symbols/formula_symbols.h"
#include "core/state/subsystem_resets.h"

namespace vx {

// Engine state added elsewhere needs its reset called here too, or it survives this function.
void reset_calc_subsystem()
{
    reset_engine_context();
    reset_calc_state();
    reset_run_state();
    reset_iteration_state();
    reset_balance_state();
    reset_section_thermal_state();
    reset_heater_limit_settings();
    reset_detail_state();
    reset_result_tables_state();
    reset_formula_symbols_state();
}

} // namespace vx
