#pragma once
// The operations of modules/ that the lower subsystems call. Declarations
// only: the state stays in the headers of modules/, and this header includes
// nothing above the core.
#include <cstdint>
#include <string>

// The masonry heater (modules/masonry/masonry_state.cpp).
// Module A is offered: the program language has the index 1, 2 or 4.
bool f_TrolGOAOffered();
// Module B is offered: the same condition; only callers outside the module ask.
bool f_TrolGOBOffered();
// Module A is offered and TrolSwitch is on.
bool f_TrolGOAActive();
// One of the heat generators 1..E2B.WerzEN is a masonry heater.
bool f_TrolAnyHeater();
// The help-topic number of an input row of the module, unchanged.
int f_TrolTopicId(int n);

namespace vx {
// The dispatcher's masonry-heater commands, headless: 87 toggles TrolSwitch;
// 88, 89 and 90 set the surface, fire-chamber and pass request while module
// A is active. True when the current page is to be rebuilt (87 always, 88 to
// 90 only while module A is active); any other code does nothing.
bool trol_run_action(int actionCode);
// Asks every masonry heater's proposals anew (after a project of an older
// file version has been read).
void trol_request_all_proposals();
} // namespace vx

// The ceramic-liner module (modules/ceramic_liner/tessmar.cpp).
// The module state shared with the check-and-calculate command: 0 to be
// computed, 1 the user asked for the computation, 2 done with or skipped.
extern std::uint8_t& TessmarState;
// The result code of the last computation: 0 not computed, 1 computed,
// negative an error.
std::int32_t f_TessmarResultCode();
// Marks the last computation as not computed.
void P_ClearTessmarResult();
// The last answer of f_TessmarApplicable, without asking again.
bool f_TessmarLastApplicable();
// The module's block flag: while set, the program-set marks of its pages
// cannot be switched by hand.
bool f_TessmarBlocked();

// The soot-fire module (modules/soot_fire/soot_fire.cpp).
// The result state of check 1..3: >0 passed, <0 failed, 0 not computed; 0
// for any other index.
std::int32_t f_IvsState(std::int32_t index);
// Sets the three result states to not computed.
void P_ClearIvsState();
// The designation of the chosen soot-fire product; empty when none is chosen.
std::string f_IvsDesignation();
