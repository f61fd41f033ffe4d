#pragma once
// The one reset of the whole program state. Every subsystem keeps its
// globals in state structs and offers one routine that sets them all back to
// their start values; reset_all_state() calls those routines and is the only
// list of subsystems. It is defined with the shell (shell/run/), above every
// subsystem it resets: the engine (core, platform, texts, calc and the
// domains' engine parts) links without the window side, and a program that
// links the engine alone resets those subsystems itself. Tests call it so
// that every test, and every second project computed in one process, starts
// from the state of a fresh start.

namespace vx {

// Every global of every subsystem back to its value at program start.
void reset_all_state();

// The routine of each subsystem, defined in that subsystem's folder.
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
