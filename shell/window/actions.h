#pragma once
// The command dispatcher: every command that is not a plain page change runs
// through P_AktiviereAktion with its action code. Small commands are done
// here, bigger ones are handed to the subsystem that owns them, and every
// code without a command of its own goes to the document opener.
//
// The open and save codes double as file kinds: the code read as a
// character is the kind the file layer reads or writes, so that each
// open/save pair names one kind of file:
//
//   open save  kinds     file                          read into / written from
//   45   46    "-" "."   project (.vbq; open also .axp) the project
//   48   -     "0"       project from the user folder  the project
//   62   63    ">" "?"   heat-generator template       the current heat generator
//   64   65    "@" "A"   connecting-piece template     the current flue item's product
//   66   67    "B" "C"   chimney template              the current flue item's product
//   68   69    "D" "E"   soot-fire data                the soot-fire data
//   70   71    "F" "G"   note (.txt)                   the note of the page's note row
//   72   73    "H" "I"   rich text                     the result-text pane
//   74   75    "J" "K"   rich text                     the remarks pane
//   76   77    "L" "M"   rich text                     the letterhead pane
//   80   81    "P" "Q"   as last set up                the result-text pane
//   83   84    "S" "T"   rich text                     the screen-text pane
//
// The choose codes 78 (letterhead "N"), 79 (logo picture "O") and 82
// (attachment "R") only put the chosen file name into ChosenFileName.
#include "core/ids/action_codes.h"
#include "shell/shell_service.h"

#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vx {
// One command as it reached the dispatcher.
struct TActionCall {
    std::uint8_t Code = 0;
    bool Commit = false;
};
inline constexpr std::size_t kActionTraceLength = 64;

struct TActionsState {
    std::string ChosenFileName;        // the file of the last choose command; empty none
    std::int32_t CurrentAddressNo = -1; // the project address of the address commands; -1 none
    bool WorkBegun = false;
    bool UserCfgLoaded = false;        // the user configuration file existed and was read
    bool LastSaveOk = false;           // the last save road wrote its file
    // The latest commands handed in from outside, oldest first, for the
    // diagnosis of what led to a state (at most kActionTraceLength).
    std::vector<TActionCall> Trace;
};
inline TActionsState gActions;
inline void reset_actions() { gActions = TActionsState{}; }
} // namespace vx

inline std::string& ChosenFileName = vx::gActions.ChosenFileName;
inline std::int32_t& CurrentAddressNo = vx::gActions.CurrentAddressNo;
inline bool& WorkBegun = vx::gActions.WorkBegun;
inline bool& UserCfgLoaded = vx::gActions.UserCfgLoaded;


// Before a command replaces or ends what the user edited: asks message id
// (Yes, No, Cancel) under the command's title whether to save first and, on
// Yes, runs the save code. False when the user went back (Cancel, Escape)
// or the save he asked for wrote nothing: the command then stops and the
// edits stay. True on No (the user drops the edits) and after a save.
// announce, when given, runs just before the save.
bool f_SaveBeforeGoingOn(const std::string& title, std::int64_t id, std::uint8_t saveCode,
                         const std::function<void()>& announce = {});

namespace vx {
// The name a save dialog's chosen file gets: a trailing extension (also a
// lone ".") becomes "." + ext, a name without one gets "." + ext.
std::string with_save_extension(const std::string& fileName, const std::string& ext);
// The file name of the copy for the common project store:
// "123456789_<customer>_<YYYYMMDD>_<HHMMSS>_<user>_<title>.vbq", every part
// cleaned of what a file name cannot hold (folder separators included).
std::string common_store_name(const std::string& customer, std::int32_t yyyymmdd, std::int32_t hhmmss,
                              const std::string& user, const std::string& title);
} // namespace vx
