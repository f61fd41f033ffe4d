#pragma once
// The reset routine of each subsystem: each sets the globals of its
// subsystem's state structs back to their start values and is defined in
// that subsystem's folder. vx::reset_all_state() (reset_all_state.h,
// defined with the shell) calls them all; a program that links the engine
// alone calls those of the engine's subsystems itself.

namespace vx {

void reset_core_subsystem();
void reset_texts_subsystem();
void reset_calc_subsystem();
void reset_ui_subsystem();
void reset_shell_subsystem();
void reset_pages_subsystem();
void reset_heaters_subsystem();
void reset_chimney_subsystem();
void reset_air_subsystem();
void reset_modules_subsystem();
// The page parts of the domains (heaters/pages, chimney/pages, air/pages).
void reset_heaters_pages();
void reset_chimney_pages();
void reset_air_pages();
void reset_print_subsystem();
void reset_printout_subsystem();
void reset_exchange_subsystem();
// The user interface's picture library, freed once every window holding its
// pictures is gone.
void release_ui_pictures();

} // namespace vx
