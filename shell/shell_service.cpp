/*
 * Gives the shell's global names their storage by binding them as references to the notice,
 * current-item, run-mode and start-up structs. A write through either name changes the same
 * object.
 */
#include "shell/shell_service.h"

#include <algorithm>

#include "shell/project/current_items.h"
#include "shell/window/notice_signal.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"

// The shell values of shell_service.h, bound to their state structs.
std::uint8_t& HinweisSignal = vx::gNoticeSignal.HinweisSignal;
int& CurrentWerz = vx::gCurrentItems.CurrentWerz;
int& CurrentAKItem = vx::gCurrentItems.CurrentAKItem;
int& CurrentKnoSet = vx::gCurrentItems.CurrentKnoSet;
std::uint8_t& AirFlueAirSide = vx::gRunMode.AirFlueAirSide;
std::uint8_t& RecalcMainCase = vx::gRunMode.RecalcMainCase;
std::uint8_t& SupplyAirCondition = vx::gRunMode.SupplyAirCondition;
std::uint8_t& AllCaseDetails = vx::gRunMode.AllCaseDetails;
std::int32_t& TestFlags = vx::gRunMode.TestFlags;
std::string& JobFile = vx::gRunMode.JobFile;
std::int32_t& ParameterAutomat = vx::gRunMode.ParameterAutomat;
bool& UiVisible = vx::gStartup.UiVisible;
bool& StartingUp = vx::gStartup.StartingUp;
bool& ArrangeAllowed = vx::gStartup.ArrangeAllowed;
bool& ProgramEnding = vx::gStartup.ProgramEnding;

// CurrentWerz keeps its own value; the returned number alone is held in range, so 0 gives 1 and 31
// gives 30.
int f_CurrentWerzNo() { return std::clamp(CurrentWerz, 1, 30); }
