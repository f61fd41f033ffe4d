#pragma once
// Copies of the shared settings between the working copies CommonData0..3,
// the user configuration and the project. The working copies are the
// settings in force; the user's and the project's copies are only filled
// from them and read back into them at fixed moments, so a project keeps the
// settings under which it was computed and a new project starts from the
// user's current settings. Every copy is a whole-record (deep) copy.
//
// The copy of all four parts into the user configuration is the shell's
// P_StoreCommonData, the copy of one part into both places P_CommonDataApply.
#include "core/records/working_records.h"

namespace vx {

// The user configuration was read: only part 0 is taken over, after the tree
// display of the graphic window is switched off in the user's copy (the tree
// is never restored from a stored configuration).
void take_user_cfg_common_data0();

// The user configuration is about to be written: only part 0 goes into it;
// parts 1..3 reach it only through P_StoreCommonData and P_CommonDataApply.
void store_common_data0_in_user_cfg();

// The industrial single-inlet norm in force is always that of the second
// series (list 1321, code 221): the first series' 121 is withdrawn, and a
// stored 121 (or a code outside the list) is taken as 221. Applied wherever
// settings enter the working copies: the user's and the project's settings
// taken over and the norm chosen on the settings page; the engine's norm
// predicates only read the code.
void take_industrial_single_inlet_norm(TCommonData2& c);

// Start stages 0b and 2 after the user's file was read: all four parts, the
// industrial single-inlet norm taken as above.
void take_user_cfg_common_data();

// A project was opened: its four parts replace the working copies (before the
// version migration, which may change parts 0 and 3), the industrial
// single-inlet norm taken as above; the project's own copy keeps what the
// file holds until the project is stored.
void take_project_common_data();

// A project is about to be stored (save, recovery copy, packed copy) or a new
// project is made: the working copies go into the project.
void store_common_data_in_project();

} // namespace vx
