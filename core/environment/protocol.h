#pragma once
// Diagnostic channels: the protocol file "vbx_ProtokollBericht.txt" in the
// user's state folder (recreated at every start, one line per event: "X Start",
// "X Stop", "... OK", "... nicht OK"), the print protocol "vbx_PrnBericht.txt"
// in the user's folder (written only when somebody created it), the debug box
// and test flags of "/T", and the wait that keeps window messages flowing.
//
// Each line is the caller's text followed by CR LF, in CP1252, without time
// stamp or prefix. A protocol write never fails loudly: a missing or
// unwritable file simply receives nothing.
#include <cstdint>
#include <string>

// Recreates the protocol file (true) or the print protocol (false) empty.
void P_StartLog(bool toProgramFolder);

// Appends the text as one line to the protocol file (true) or the print
// protocol (false). The file is not created when it is missing.
void P_Log(const std::string& text, bool toProgramFolder = true);

// Shows a debug box when bit 0 of TestFlags is set.
void P_DebugMessage(std::int32_t kind, const std::string& title, const std::string& text);

// Bit 1 of TestFlags: extra test options of the variant calculation
// (f_TestFlagBit1) and the database note of the heat-generator page
// (f_TestFlagBit1W, the same bit).
bool f_TestFlagBit1();
bool f_TestFlagBit1W();


// Returns after the milliseconds have passed. While the user interface runs
// the window messages are handled meanwhile; the wait sleeps in short slices
// so that it never keeps the processor busy.
void P_Wait(std::int64_t milliseconds);

namespace vx {
// The folder of the protocol file: the user's state folder
// "$XDG_STATE_HOME/vorbex/" (beside the registry file VX_REGISTRY_FILE names,
// when it names one), never the program folder; empty without a home.
std::string protocol_folder();
// Full names of the two protocol files.
std::string protocol_file_path();
std::string print_protocol_file_path();

// The protocol file stays open from its first line to the end of the run
// (one open per line cost more than the lines themselves).
struct TProtocolState {
    int Fd = -1;
};
inline TProtocolState gProtocol;
// Closes the protocol file.
void reset_protocol_state();
} // namespace vx
