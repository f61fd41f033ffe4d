#pragma once
// The start parameters and the run mode. Up to fifteen parameters come from
// the command line, or from the first line of "vbx_par.txt" in the program
// folder; ParameterAutomatAuswerten derives the run mode from them right
// after they are read (before any window or toolkit object exists), and
// ParameterAuswerten reads the other switches inside start stage 0a.
//
// Run modes: 0 interactive, 1 interactive with the automation command,
// 2 and 3 the folder loop, 7 the engine set-up, 8 the web engine started
// with a caller token, 9 the web engine of a named instance. Modes 2, 3, 7,
// 8 and 9 show no window and no message.
//
// A parameter that names an existing file or folder is a path, never a
// switch: "/keep/a.vbq" is not the switch "/K", "/home/..." not "/H".
#include "shell/shell_service.h"
#include "core/base/arr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TRunModeState {
    // The command line as main() received it, without the program name.
    std::vector<std::string> CommandLine;
    std::int32_t ParamCount = 0;       // parameters given (may exceed 15)
    std::int32_t ParameterAutomat = 0; // run mode
    std::string AutomatMarker;         // instance name of the web engine
    bool ShowMainFormValue = false;    // handed to the application at the end of start-up
    // The switches, each with its default.
    std::int32_t UserParam = -1;       // "/U"
    std::int32_t LanguageParam = -1;   // "/L"
    std::int32_t DialectParam = -1;    // "/D"
    std::int32_t TestFlags = 0;        // "/T": bit 0 diagnostic boxes, bit 1 test options
    std::int32_t HelpIdParam = 0;      // "/H"
    bool LiveUpdateParam = true;       // "/E"
    std::string StartFile;             // "/F", or a single path parameter
    std::string StartFileNamed;        // the project named at the start, also when it does not exist
    std::string JobFile;               // "/I" or "/J"
    bool JobFileFromJ = false;         // the job file came with "/J" (messages on)
    std::int32_t ExportParam = 0;      // "/X"
    // The calculation switches: no start parameter names them, so they keep
    // their default (off) in every run; the engine reads them.
    std::uint8_t AirFlueAirSide = 0;     // the air side of air-flue systems inside the iteration
    std::uint8_t RecalcMainCase = 0;     // the main case a second time with re-derived walls
    std::uint8_t SupplyAirCondition = 0; // the draught graded against the supply-air pressure too
    std::uint8_t AllCaseDetails = 0;     // the detail values of every single-appliance case of a type
};
inline TRunModeState gRunMode;
inline void reset_run_mode_state() { gRunMode = TRunModeState{}; }

// Stores the command line (argv[1..]) for ParameterEinlesen.
void set_command_line(const std::vector<std::string>& args);
// True when the text names an existing file or folder.
bool names_existing_path(const std::string& text);
} // namespace vx

inline std::int32_t& ParamCount = vx::gRunMode.ParamCount;
inline std::string& AutomatMarker = vx::gRunMode.AutomatMarker;
inline bool& ShowMainFormValue = vx::gRunMode.ShowMainFormValue;
inline std::int32_t& UserParam = vx::gRunMode.UserParam;
inline std::int32_t& LanguageParam = vx::gRunMode.LanguageParam;
inline std::int32_t& DialectParam = vx::gRunMode.DialectParam;
inline std::int32_t& HelpIdParam = vx::gRunMode.HelpIdParam;
inline bool& LiveUpdateParam = vx::gRunMode.LiveUpdateParam;
inline std::string& StartFile = vx::gRunMode.StartFile;
inline bool& JobFileFromJ = vx::gRunMode.JobFileFromJ;
inline std::int32_t& ExportParam = vx::gRunMode.ExportParam;

// Fills ParamTable and ParamCount from the parameter file or the stored
// command line.
void ParameterEinlesen();
// The value of a switch: the first parameter that begins with it (letter
// case ignored) less the switch, trimmed; empty when none. Parameters that
// name an existing file or folder are not switches.
std::string f_StartParamValue(const std::string& paramSwitch);
// The run mode, the engine marker and the visibility flags; false only when
// a caller token was refused.
bool ParameterAutomatAuswerten();
// The switch globals and the partner-interface mode; always true.
bool ParameterAuswerten();
